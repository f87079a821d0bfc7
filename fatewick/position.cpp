// Page 4: what a position of the Celtic Cross is about, before its card is
// shown: the spread with the position highlighted, the position's four
// aspects, and a scrollable explanation at the chosen level of detail.
#include "fatewick.h"
#include "fatewick_texts.h"

namespace fatewick {
namespace {

// Explains the current position before its card is shown: the spread with that position marked,
// four short aspects and a longer text to scroll. PaintPositionPage chooses a layout for the
// screen mode, stores it in PageLayout and draws from it; its first paint also creates the text
// view. The tap handler takes the arrows' place from the same PageLayout values, so drawing and
// tapping agree. The view belongs to one position, so the ways out destroy it before they show
// another page. The check here guards the two texts per position that PositionDetail's index
// relies on.
static_assert(PositionDetailTextCount == 2 * PositionCount);

constexpr LPCWSTR Summaries[PositionCount] = {
    u"1)Heart of the matter\n2)Outer environment\n3)Inner environment\n4)Primary Factor",
    u"1)Opposing factor\n2)Factor for change\n3)Secondary factor\n4)Reinforcing factor",
    u"1)Root cause\n2)Unconscious influence\n3)Deeper meaning\n4)Unknown factor",
    u"1)Past\n2)Receding influence\n3)Resolved factor\n4)Quality to let go",
    u"1)Attitudes and beliefs\n2)Conscious influence\n3)Goal or purpose\n4)Alternate future",
    u"1)Future\n2)Approaching influence\n3)Unresolved factor\n4)Quality to embrace",
    u"1)You as you are\n2)You as you could be\n3)You as you present yourself\n4)You as you see "
    u"yourself (traditional)",
    u"1)Outside env/ment\n2)Another's point\nof view\n3)Another's\nexpectations\n4)You as "
    u"others\nsee you",
    u"1)Guidance\n2)Key factor\n3)Hopes and fears\n4)Overlooked factor",
    u"1)Outcome (overall)\n2)Outcome (inner st.)\n3)Outcome (actions)\n4)Outcome (effects)",
};

// Small modes: the spread with the position highlighted, one bitmap each.
constexpr int HighlightedSpreads[PositionCount] = {527, 529, 531, 533, 534,
                                                   535, 536, 537, 538, 539};

// Large modes: the plain spread 526 and an overlay on the position's card,
// offset in device pixels from the spread's corner.
struct Overlay {
    int bitmap, width, height, dx, dy;
};
// From position 3 on the entries share one bitmap and differ only in their offset.
constexpr Overlay Overlays[PositionCount] = {
    {528, 28, 64, 69, 79},   {530, 49, 27, 59, 99},   {532, 28, 49, 69, 168},
    {532, 28, 49, 11, 87},   {532, 28, 49, 69, 10},   {532, 28, 49, 125, 87},
    {532, 28, 49, 183, 172}, {532, 28, 49, 183, 117}, {532, 28, 49, 183, 61},
    {532, 28, 49, 183, 5},
};

struct PositionLayout {
    int shift, headerX, headerY, homeX, homeY, viewY, viewHeight;
};
// The layouts are static, so the returned reference stays valid. In each of them the text view
// ends at or above the arrows: 170 + 110 = 280 against 286, and 150 + 62 = 212 against 212.
const PositionLayout& LayoutForMode() {
    static constexpr PositionLayout Portrait{0, 4, 48, 166, 286, 170, 110};
    static constexpr PositionLayout Square{0, 4, 35, 166, 212, 150, 62};
    static constexpr PositionLayout Landscape{40, 44, 35, 206, 212, 150, 62};
    if (IsLandscapeMode()) return Landscape;
    if (ScreenMode == 5 || ScreenMode == 6) return Square;
    return Portrait;
}

void DrawSpread(HDC dc, int n) {
    // Keeps n - 1 inside both tables below.
    if (n < 1 || n > PositionCount) return;
    const int x = PageLayout.HeaderX, y = PageLayout.HeaderY;
    if (!IsLargeMode()) {
        DrawBitmap(dc, HighlightedSpreads[n - 1], 112, 112, x, y);
        return;
    }
    DrawBitmap(dc, 526, 224, 224, x, y);
    const Overlay& o = Overlays[n - 1];
    // DrawBitmapUnscaled takes device pixels, so the logical corner is doubled here before the
    // offset is added. For position 1 in portrait that gives 2 * 4 + 69 = 77 and 2 * 48 + 79 =
    // 175.
    DrawBitmapUnscaled(dc, o.bitmap, o.width, o.height, 2 * x + o.dx, 2 * y + o.dy);
}

void CreatePositionView(HWND window, int n, const PositionLayout& l) {
    // A level or position without a text leaves the view empty.
    LPCWSTR text = PositionDetail(n, DetailLevel());
    // A text longer than the shared buffer is cut at its end; a null one becomes the empty text.
    StringCchCopyW(TextBuffer, TextBufferSize, text ? text : u"");
    TextViewWindow =
        CreateWindowExW(0, u"EDIT", TextBuffer,
                        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY |
                            ES_AUTOVSCROLL | ES_MULTILINE,
                        ScaledX(l.shift + 4), ScaledY(l.viewY), ScaledX(232), ScaledY(l.viewHeight),
                        window, ControlId(IdText1), AppInstance, nullptr);
    // The edit control holds its own copy by now, so the shared buffer can be emptied.
    TextBuffer[0] = 0;
}

}  // namespace

LPCWSTR PositionSummary(int position) {
    if (position < 1 || position > PositionCount) return u"";
    return Summaries[position - 1];
}

// Answers null where PositionSummary answers the empty text, so a caller has to check before it
// copies.
LPCWSTR PositionDetail(int position, int level) {
    if (position < 1 || position > PositionCount || level < 1 || level > 2) return nullptr;
    // The texts lie in pairs, Simple before Advanced: position 3 at level 2 is entry 2 * 2 + 1 =
    // 5.
    return PositionDetailText[(position - 1) * 2 + (level - 1)];
}

void PaintPositionPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    const int n = CurrentPosition;
    const PositionLayout& l = LayoutForMode();
    // Has to be stored before DrawReadingFrame, which places the tabs and the abandon box by it.
    PageLayout.LandscapeShift = l.shift;
    PageLayout.HeaderX = l.headerX;
    PageLayout.HeaderY = l.headerY;
    PageLayout.HomeX = l.homeX;
    PageLayout.HomeY = l.homeY;

    DrawReadingFrame(dc);
    DrawSpread(dc, n);
    const int hx = l.headerX, hy = l.headerY;
    if (IsLargeMode()) {
        DrawTransparentBitmap(dc, 523, 64, 56, l.homeX + 36, l.homeY, TransparentRed,
                              TransparentGreen, TransparentBlue);
        // The first position has no previous card, so no back arrow is drawn; the tap handler
        // makes the same test.
        if (n > 1)
            DrawTransparentBitmap(dc, 517, 64, 56, l.homeX, l.homeY, TransparentRed,
                                  TransparentGreen, TransparentBlue);
    } else {
        DrawTransparentBitmap(dc, 522, 32, 28, l.homeX + 36, l.homeY, TransparentRed,
                              TransparentGreen, TransparentBlue);
        if (n > 1)
            DrawTransparentBitmap(dc, 516, 32, 28, l.homeX, l.homeY, TransparentRed,
                                  TransparentGreen, TransparentBlue);
    }

    // The view takes its text from the position and level of this moment, and repaints don't
    // refresh it.
    if (PageControlsCreated == 0) {
        CreatePositionView(window, n, l);
        PageControlsCreated = 1;
    }

    CreatePageFont(u"Tahoma", 15, 900);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    // The text column starts at hx + 118, which leaves 6 pixels beside the spread's 112.
    DrawWrappedText(dc, u"Card is about:", 0, 0, 0, 0, 0, 0, hx + 118, hy, hx + 236, hy + 20, 1, 0);
    CreatePageFont(u"Tahoma", 13, 400);
    SelectObject(dc, PageFont);
    DrawWrappedText(dc, PositionSummary(n), 0, 0, 0, 0, 0, 0, hx + 118, hy + 20, hx + 236, hy + 132,
                    1, 0);
    SelectObject(dc, previous);
}

void OnPositionPageTap(HWND window, int x, int y) {
    // The frame goes first. If the tap was its own, another page may already be showing, so
    // nothing more is tested here.
    if (OnReadingFrameTap(window, x, y)) return;
    const int n = CurrentPosition;
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    if (Inside(x, y, hx, hy, hx + 32, hy + 28)) {
        // Back to the previous position's card.
        if (n > 1) {
            DestroyPageControl(window, IdText1);
            // Set before ShowPage, so that the card page opens on the previous position.
            CurrentPosition = n - 1;
            ShowPage(window, CardPage);
        }
    } else if (Inside(x, y, hx + 36, hy, hx + 68, hy + 28)) {
        // CurrentPosition stays, since the next arrow leads to this position's own card.
        DestroyPageControl(window, IdText1);
        ShowPage(window, CardPage);
    }
}

// Clears the flag as well, so the next paint creates the view again with the size and place of the
// new mode.
void TearDownPositionPage(HWND window) {
    DestroyPageControl(window, IdText1);
    PageControlsCreated = 0;
}

}  // namespace fatewick
