// The top of the two reading pages: the dark blue title bar, the strip of ten
// tabs with the current position's tab open, and the abandon box; and the
// two bitmap copies Fatewick has beside the kit's.
#include "fatewick.h"

namespace fatewick {
namespace {

// Paints the top of the two reading pages, finds which part of it a tap hits, and copies bitmaps
// or parts of them. DrawReadingFrame lays down the background and the title bar, then the open
// tab, the plain tabs with their numbers, and the abandon box. TabLeft and TabWidth give the
// strip's geometry to the painting and to TabStripHit alike, so a change there moves both. The
// page has to store PageLayout.LandscapeShift before the frame is drawn or tapped. A tap on a tab
// changes CurrentPosition and leads to the position page.
int Doubled(int value) { return IsLargeMode() ? 2 * value : value; }

// Tab j's logical left edge before the shift, with position n open.
int TabLeft(int j, int n) { return j <= n ? 1 + 15 * (j - 1) : 70 + 15 * (j - 1); }
// With position 3 open, tabs 1 to 3 start at 1, 16 and 31; the open one is 84 wide and ends at
// 115, exactly where tab 4 starts (70 + 45). Tab 10 then ends at 220, just before the abandon box
// at 222.
int TabWidth(int j, int n) { return j == n ? 84 : 15; }

constexpr LPCWSTR TabTitles[PositionCount] = {
    u"Card 1/10", u"Card 2/10", u"Card 3/10", u"Card 4/10", u"Card 5/10",
    u"Card 6/10", u"Card 7/10", u"Card 8/10", u"Card 9/10", u"Card 10/10",
};
constexpr LPCWSTR TabLabels[PositionCount] = {u"1", u"2", u"3", u"4", u"5",
                                              u"6", u"7", u"8", u"9", u"10"};

// The nine plain tabs: one bitmap, one memory context, nine copies placed by
// the display's scale factors.
void DrawPlainTabs(HDC dc, int n, int shift) {
    HBITMAP bitmap = IsLargeMode() ? LoadBitmapW(AppInstance, MAKEINTRESOURCEW(567))
                                   : LoadBitmapW(AppInstance, MAKEINTRESOURCEW(566));
    TileDC = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(TileDC, bitmap);
    for (int j = 1; j <= PositionCount; ++j) {
        if (j == n) continue;
        // BitBlt doesn't stretch, so the large modes need their own, bigger bitmap to fill the
        // scaled size.
        BitBlt(dc, ScaledX(shift + TabLeft(j, n)), ScaledY(4), ScaledX(15), ScaledY(24), TileDC, 0,
               0, SRCCOPY);
    }
    // GDI doesn't delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(TileDC, previous);
    DeleteObject(bitmap);
    DeleteDC(TileDC);
    TileDC = nullptr;
}

// Copies width x height pixels from (sourceX, sourceY) of a bitmap to the
// device point (x, y), unchanged.
void CopyBitmapPart(HDC dc, int bitmapId, int width, int height, int sourceX, int sourceY, int x,
                    int y) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, width, height, memory, sourceX, sourceY, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace

// Tabs count from 1, which leaves 0 free for a miss.
int TabStripHit(int x, int y, int position, int shift) {
    if (position < 1 || position > PositionCount || y < 4 || y > 28) return 0;
    for (int j = 1; j <= PositionCount; ++j) {
        int left = shift + TabLeft(j, position);
        // The right edge is excluded, so a point on the border of two tabs belongs to the right
        // one only.
        if (x >= left && x < left + TabWidth(j, position)) return j;
    }
    return 0;
}

void DrawSelectedTab(HDC dc, LPCWSTR title, int left) {
    WCHAR text[256]{};
    // A null title becomes the empty text, and a long one is cut to 255 characters and the
    // terminator.
    StringCchCopyW(text, 256, title ? title : u"");
    const int l = PageLayout.LandscapeShift + left;
    if (IsLargeMode()) {
        // The edge bitmaps are 4 logical pixels wide in either size. With the 76 between them they
        // make up the 84 of TabWidth.
        DrawTransparentBitmap(dc, 565, 8, 60, l, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, 569, 8, 60, l + 80, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    } else {
        DrawTransparentBitmap(dc, 564, 4, 30, l, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, 568, 4, 30, l + 80, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    }
    DrawLine(dc, 0, 0, 49, l + 4, 1, l + 80, 1);
    if (IsLargeMode()) DrawLine(dc, 0, 0, 49, l + 4, 2, l + 80, 2);
    DrawFilledRect(dc, 119, 119, 119, l + 4, 2, l + 80, 4);
    // Reaches to 32, past the bar's lower edge at 31, so the open tab runs into the white page
    // below it.
    DrawFilledRect(dc, 255, 255, 255, l + 4, 4, l + 80, 32);
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, text, 70, 70, 70, 255, 255, 255, l, 9, l + 84, 23, 1, DT_CENTER);
    SelectObject(dc, previous);
}

void DrawReadingFrame(HDC dc) {
    if (!SupportedMode()) return;
    const bool landscape = IsLandscapeMode();
    const int shift = PageLayout.LandscapeShift;
    if (landscape)
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 240, 320);
    DrawFilledRect(dc, 0, 48, 99, 0, 0, 240, 31);
    if (landscape) DrawFilledRect(dc, 0, 48, 99, 240, 0, 320, 31);
    const int ruleY = IsLargeMode() ? 29 : 28;
    DrawLine(dc, 0, 0, 0, 0, ruleY, 320, ruleY);
    DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);

    const int n = CurrentPosition;
    // Outside 1..10 the strip stays empty, which also keeps n - 1 inside the title table.
    if (n >= 1 && n <= PositionCount) {
        // Comes after the rule and the grey band, because the open tab has to cover them.
        // DrawSelectedTab adds the shift itself, so it gets the bare TabLeft.
        DrawSelectedTab(dc, TabTitles[n - 1], TabLeft(n, n));
        DrawPlainTabs(dc, n, shift);
        CreatePageFont(u"Tahoma", 11, 400);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        for (int j = 1; j <= PositionCount; ++j) {
            if (j == n) continue;
            const int left = shift + TabLeft(j, n);
            DrawWrappedText(dc, TabLabels[j - 1], 70, 70, 70, 255, 255, 255, left, 12, left + 15,
                            30, 1, DT_CENTER);
        }
        SelectObject(dc, previous);
    }

    // Twice the shift keeps the box at the right edge: 222 of 240 in portrait, 302 of 320 with a
    // shift of 40. OnReadingFrameTap tests the same rectangle.
    DrawKeyedPair(dc, 542, 543, 17, 17, 2 * shift + 222, 10, TransparentRed, TransparentGreen,
                  TransparentBlue);
}

void DrawBitmapUnscaled(HDC dc, int bitmapId, int width, int height, int x, int y) {
    CopyBitmapPart(dc, bitmapId, width, height, 0, 0, x, y);
}

void DrawBitmapPart(HDC dc, int bitmapId, int width, int height, int sourceX, int sourceY, int x,
                    int y) {
    // Width and height are passed on as they are, so a caller in a large mode gives the doubled
    // size itself: 64 x 40 where a small mode has 32 x 20.
    CopyBitmapPart(dc, bitmapId, width, height, Doubled(sourceX), Doubled(sourceY), Doubled(x),
                   Doubled(y));
}

bool InCloseBox(int x, int y) { return Inside(x, y, 218, 5, 236, 22); }

bool OnReadingFrameTap(HWND window, int x, int y) {
    const int s = PageLayout.LandscapeShift;
    int next = -1;
    // The open tab counts too: on the card page it leads back to the explanation of the same
    // position.
    if (int tab = TabStripHit(x, y, CurrentPosition, s)) {
        CurrentPosition = tab;
        next = PositionPage;
    } else if (Inside(x, y, 2 * s + 222, 10, 2 * s + 239, 27)) {
        if (MessageBoxW(window, u"Would you like to abandon to the main screen?",
                        u"Abandon Reading", MB_ICONWARNING | MB_YESNO) != IDYES) {
            // After a "No" the page is painted again, and the tap still counts as handled, so the
            // page doesn't test it against its own arrows.
            InvalidateScreen(window, ScreenMode);
            return true;
        }
        next = MainMenuPage;
    } else {
        return false;
    }
    // The position page's text view goes before another page shows.
    if (CurrentPage == PositionPage) DestroyPageControl(window, IdText1);
    ShowPage(window, next);
    return true;
}

}  // namespace fatewick
