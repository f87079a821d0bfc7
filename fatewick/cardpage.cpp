// Page 5: the card of the current position under the reading frame, with
// the back and next arrows and the "more" button of the Card Details.
#include "cards.h"

namespace fatewick {
namespace {

struct CardPageLayout {
    int shift;
    int cardX, cardY;   // picture, label and meaning
    int homeX, homeY;   // back arrow; next arrow at +36, "more" at -72
    int iconX, iconY;   // reversed icon; pair icon at +36
};
constexpr CardPageLayout Tall = {0, 4, 60, 166, 286, 2, 286};       // modes 1, 3
constexpr CardPageLayout Square = {0, 4, 44, 166, 212, 2, 212};     // modes 5, 6
constexpr CardPageLayout Landscape = {40, 44, 44, 206, 212, 42, 212};  // modes 2, 4

const CardPageLayout& LayoutOfMode() {
    if (ScreenMode == 2 || ScreenMode == 4) return Landscape;
    if (ScreenMode == 5 || ScreenMode == 6) return Square;
    return Tall;
}

constexpr ModeBitmap NextArrow = {522, 523, 32, 28};
constexpr ModeBitmap BackArrow = {516, 517, 32, 28};
constexpr ModeBitmap MoreButton = {520, 521, 68, 28};

}  // namespace

void PaintCardPage(HWND, HDC dc) {
    if (!SupportedMode()) return;
    const CardPageLayout& layout = LayoutOfMode();
    PageLayout.HeaderX = layout.cardX;
    PageLayout.HeaderY = layout.cardY;
    PageLayout.LandscapeShift = layout.shift;
    PageLayout.HomeX = layout.homeX;
    PageLayout.HomeY = layout.homeY;
    PageLayout.NextX = layout.iconX;
    PageLayout.NextY = layout.iconY;

    DrawReadingFrame(dc);
    DrawCardView(dc);

    DrawModeBitmap(dc, NextArrow, layout.homeX + 36, layout.homeY, true);
    DrawModeBitmap(dc, BackArrow, layout.homeX, layout.homeY, true);
    DrawModeBitmap(dc, MoreButton, layout.homeX - 72, layout.homeY, true);
}

namespace {

// The reversed and pair icons: a box when the card is reversed or pairs
// with another, and a whole repaint after it.
void OnCardIconTap(HWND window, int x, int y) {
    const int nx = PageLayout.NextX, ny = PageLayout.NextY;
    if (y < ny || y > ny + 28) return;
    if (x >= nx && x <= nx + 36) {
        if (ShownReversed == 1)
            MessageBoxW(
                window,
                u"This card is REVERSED.\nIf you don't know what this means, click on 'more'.",
                u"Reversed Card", MB_ICONINFORMATION);
        InvalidateScreen(window, ScreenMode);
    } else if (x > nx + 36 && x <= nx + 72) {
        if (PairFound != 0)
            MessageBoxW(window,
                        u"This CARD MATCHES with another card, according the Celtic Cross Spread "
                        u"rules. \nTo read about it click on 'more'.",
                        u"Pair of Cards", MB_ICONINFORMATION);
        InvalidateScreen(window, ScreenMode);
    }
}

}  // namespace

void OnCardPageTap(HWND window, int x, int y) {
    if (OnReadingFrameTap(window, x, y)) return;
    const int n = CurrentPosition;
    const int s = PageLayout.LandscapeShift;
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    if (Inside(x, y, hx, hy, hx + 32, hy + 28)) {
        ShowPage(window, PositionPage);
    } else if (Inside(x, y, hx + 36, hy, hx + 68, hy + 28)) {
        if (n < PositionCount) {
            CurrentPosition = n + 1;
            ShowPage(window, PositionPage);
        } else {
            ShowPage(window, ConclusionPage);
        }
    } else if (Inside(x, y, s + 94, hy, s + 162, hy + 28)) {
        OpenPopup(CardDetailsPopup);
    } else {
        OnCardIconTap(window, x, y);
    }
}

}  // namespace fatewick
