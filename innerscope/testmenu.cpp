// Page 3, the test menu: the tests of one group on ruled yellow paper, each
// row starting its test, and the arrows stepping through groups A to E.  The
// statistics page is drawn on the same paper and layout.
#include "innerscope.h"

namespace innerscope {
namespace {

struct RowsPageLayout {
    int originX, originY, shift;
    int homeX, homeY, nextX, nextY, prevX, prevY;
};

// The modes with the short page have originY 0 instead of 48, which moves the rows up by two
// pitches of 24. The arrows move from 288 to 212 to stay on the page.
RowsPageLayout LayoutOfMode() {
    switch (ScreenMode) {
    case 2:
    case 4:
        return {58, 0, 40, 55, 212, 240, 212, 206, 212};
    case 5:
    case 6:
        return {18, 0, 0, 15, 212, 200, 212, 166, 212};
    default:
        return {18, 48, 0, 15, 288, 200, 288, 166, 288};
    }
}

// The paper tile twice, one above the other, copied five times down the page.
void DrawPaperTiles(HDC dc, int tileId, int shift) {
    // BitBlt works here in device pixels, so tile size, top and shift are doubled by hand for the
    // large modes. In small modes the five blocks of 60 start at 10 and end at 310; on a shorter
    // screen the rest is clipped.
    const bool large = IsLargeMode();
    const int width = large ? 480 : 240, height = large ? 60 : 30;
    HBITMAP tile = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(tileId));
    HDC tileDc = CreateCompatibleDC(dc);
    HGDIOBJ previousTile = SelectObject(tileDc, tile);
    HDC blockDc = CreateCompatibleDC(dc);
    // The block is made compatible with dc and not with blockDc: a new memory DC holds a
    // monochrome bitmap, and a bitmap made from it would lose the colours.
    HBITMAP block = CreateCompatibleBitmap(dc, width, 2 * height);
    HGDIOBJ previousBlock = SelectObject(blockDc, block);
    BitBlt(blockDc, 0, 0, width, height, tileDc, 0, 0, SRCCOPY);
    BitBlt(blockDc, 0, height, width, height, tileDc, 0, 0, SRCCOPY);
    const int x = large ? 2 * shift : shift, top = large ? 20 : 10;
    for (int i = 0; i < 5; ++i) BitBlt(dc, x, top + 2 * height * i, width, 2 * height, blockDc, 0, 0, SRCCOPY);
    // Each bitmap is taken out of its DC before it is deleted, and the block is released before
    // the tile it was copied from.
    SelectObject(blockDc, previousBlock);
    DeleteObject(block);
    DeleteDC(blockDc);
    SelectObject(tileDc, previousTile);
    DeleteObject(tile);
    DeleteDC(tileDc);
}

// A grey rule two pixels high just above a row line y.
void DrawRule(HDC dc, int left, int right, int y) {
    DrawFilledRect(dc, 156, 156, 156, left, y - 5, right, y - 3);
}

}  // namespace

// The one place that fills the arrow layout for the question page, the test menu and the
// statistics. Painting calls it, and the tap handlers then read PageLayout, so a page must be
// painted before its taps are tested.
void StoreArrowLayout(int originX, int originY, int shift, int homeX, int homeY, int nextX,
                      int nextY, int prevX, int prevY) {
    PageLayout.OriginX = originX;
    PageLayout.OriginY = originY;
    PageLayout.LandscapeShift = shift;
    PageLayout.HomeX = homeX;
    PageLayout.HomeY = homeY;
    PageLayout.NextX = nextX;
    PageLayout.NextY = nextY;
    PageLayout.PrevX = prevX;
    PageLayout.PrevY = prevY;
}

void StoreRowsPageLayout() {
    const RowsPageLayout l = LayoutOfMode();
    StoreArrowLayout(l.originX, l.originY, l.shift, l.homeX, l.homeY, l.nextX, l.nextY, l.prevX,
                     l.prevY);
    // The rules in DrawRowsPaper and the bands in RowsPageTest have 24 written out, so a new pitch
    // must be changed there too.
    PageLayout.RowPitch = 24;
}

void DrawRowsPaper(HDC dc, int paperId) {
    const bool large = IsLargeMode();
    const int s = PageLayout.LandscapeShift, y0 = PageLayout.OriginY;
    if (IsLandscapeMode()) DrawFilledRect(dc, 0, 0, 0, 0, 0, 320, 240);
    // Six consecutive bitmaps make up one paper: top, tile and bottom, each as a small and a large
    // version. For paper 380 the top is 380 or 381, the tile 382 or 383 and the bottom 384 or 385.
    if (large)
        DrawBitmap(dc, paperId + 1, 480, 20, s, 0);
    else
        DrawBitmap(dc, paperId, 240, 10, s, 0);
    DrawPaperTiles(dc, paperId + (large ? 3 : 2), s);
    const int bottomX = IsTallMode() ? 0 : s, bottomY = IsTallMode() ? 310 : 230;
    if (large)
        DrawBitmap(dc, paperId + 5, 480, 20, bottomX, bottomY);
    else
        DrawBitmap(dc, paperId + 4, 240, 10, bottomX, bottomY);

    // The first two rules and the last belong to the tall page only. With originY 0 the first two
    // would fall into the title, and the last, at 240, onto the bottom edge.
    if (IsTallMode()) {
        DrawRule(dc, 18, 232, y0);
        DrawRule(dc, 18, 232, y0 + 24);
    }
    for (int k = 2; k <= 9; ++k) DrawRule(dc, s + 18, s + 232, y0 + 24 * k);
    if (IsTallMode()) {
        DrawRule(dc, 18, 232, y0 + 240);
        DrawFilledRect(dc, 156, 156, 156, 180, y0 + 19, 182, y0 + 237);
    } else {
        DrawFilledRect(dc, 156, 156, 156, s + 180, y0 + 43, s + 182, y0 + 213);
    }
}

void DrawRowsTitle(HDC dc, int smallId, int width) {
    const int x = IsTallMode() ? 15 : PageLayout.LandscapeShift + 15, y = IsTallMode() ? 16 : 9;
    if (IsLargeMode())
        DrawTransparentBitmap(dc, smallId + 1, 2 * width, 34, x, y, 255, 255, 206);
    else
        DrawTransparentBitmap(dc, smallId, width, 17, x, y, 255, 255, 206);
}

void DrawGroupArrows(HDC dc) {
    const bool large = IsLargeMode();
    auto arrow = [&](int smallId, int x, int y) {
        if (large)
            DrawTransparentBitmap(dc, smallId + 1, 64, 56, x, y, TransparentRed, TransparentGreen,
                                  TransparentBlue);
        else
            DrawTransparentBitmap(dc, smallId, 32, 28, x, y, TransparentRed, TransparentGreen,
                                  TransparentBlue);
    };
    arrow(322, PageLayout.HomeX, PageLayout.HomeY);
    // The arrows appear only where there is a group to go to. TapOnGroupButtons repeats these two
    // conditions, so a missing arrow does not react either.
    if (CurrentGroup < GroupCount) arrow(324, PageLayout.NextX, PageLayout.NextY);
    if (CurrentGroup > 1) arrow(320, PageLayout.PrevX, PageLayout.PrevY);
}

// Gives a test number, 0 outside the rows, or -1 on a row the current group does not fill. With
// originY 48 the second row runs from 118 to 141, so y 120 gives 2 plus the group's offset,
// provided the group has two tests.
int RowsPageTest(int x, int y) {
    const int x0 = PageLayout.OriginX, y0 = PageLayout.OriginY;
    if (x < x0 || x > x0 + 214) return 0;
    for (int k = 1; k <= 7; ++k) {
        if (y >= y0 + 24 * (k + 1) - 2 && y < y0 + 24 * (k + 2) - 2)
            return k <= GroupSize(CurrentGroup) ? k + GroupOffset(CurrentGroup) : -1;
    }
    return 0;
}

// The box has the size of an arrow, 32 by 28 logical units, with both edges counted in.
bool InBox(int x, int y, int left, int top) {
    return x >= left && x <= left + 32 && y >= top && y <= top + 28;
}

// True means the tap was used up and the caller must stop. Both group steps go on to the repaint
// at the end, while home returns early because it has already changed the page.
bool TapOnGroupButtons(HWND window, int x, int y) {
    if (CurrentGroup < GroupCount && InBox(x, y, PageLayout.NextX, PageLayout.NextY)) {
        ++CurrentGroup;
    } else if (CurrentGroup > 1 && InBox(x, y, PageLayout.PrevX, PageLayout.PrevY)) {
        --CurrentGroup;
    } else if (InBox(x, y, PageLayout.HomeX, PageLayout.HomeY)) {
        CurrentGroup = 0;
        ShowPage(window, MainMenuPage);
        return true;
    } else {
        return false;
    }
    InvalidateScreen(window, ScreenMode);
    return true;
}

void PaintTestMenuPage(HWND, HDC dc) {
    if (!SupportedMode()) return;
    // The layout must be stored before the drawing calls, since paper, title and arrows take their
    // places from PageLayout.
    StoreRowsPageLayout();
    RowTextColor = Colour{68, 68, 68};
    DrawRowsPaper(dc, 380);
    DrawRowsTitle(dc, 386, 200);
    DrawTraitRows(dc);
    DrawGroupArrows(dc);
}

// Used by the test menu and by the statistics for a test without a score. All the state is set
// before ShowPage, and the zeroed ChromePainted makes the question page paint its whole
// background.
void StartTest(HWND window, int test) {
    CurrentTest = test;
    CurrentQuestion = 1;
    ChromePainted = 0;
    // A test starts with no answers given, whatever was answered before.
    ClearTestAnswers();
    ShowPage(window, QuestionPage);
}

void OnTestMenuPageTap(HWND window, int x, int y) {
    if (TapOnGroupButtons(window, x, y)) return;
    const int test = RowsPageTest(x, y);
    // Both 0 and -1 are ignored, so a tap on an empty row starts nothing.
    if (test > 0) StartTest(window, test);
}

}  // namespace innerscope
