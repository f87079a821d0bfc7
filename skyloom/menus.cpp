// The menu pages: the main menu (page 0), the love-compatibility chooser with
// its two sign grids (page 1), the 2007-forecast sign grid (page 2) and the
// sign-profile pages (page 3: the sign grid, then the ten topics of the chosen
// sign).  Every painter draws its page from bitmaps and a few texts and stores
// the positions of the current screen mode that the page's tap handler,
// beside it, reads.
#include "skyloom.h"

namespace skyloom {

namespace {

// Draws the four menu pages and turns taps on them into page changes. A painter chooses
// coordinates by ScreenMode, puts them in PageLayout and draws; the tap handler subtracts the same
// origin from the tap, so its answers fit the layout painted last. Positions are in units of a
// 240-wide page (320 in landscape) whatever the resolution: the large modes 3, 4 and 6 draw
// bitmaps of about twice the size at the same coordinates. A handler sets the state the new page
// starts from, such as MenuSubPage or ReadingKind, before it calls ShowPage.
constexpr int MenuRed = 142, MenuGreen = 4, MenuBlue = 4;

void DrawMenuText(HDC dc, LPCWSTR text, int left, int top, int right, int bottom, UINT format) {
    DrawWrappedText(dc, text, MenuRed, MenuGreen, MenuBlue, 0, 0, 0, left, top, right, bottom, 1,
                    format);
}

// Has to run before DrawMenuExitBox in a painter, because the exit box is placed from
// LandscapeShift, both when drawn and when tapped.
void StoreOrigin(int shift, int x, int y) {
    PageLayout.LandscapeShift = shift;
    PageLayout.OriginX = x;
    PageLayout.OriginY = y;
}

}  // namespace

void FillPage(HDC dc, int red, int green, int blue) {
    if (IsLandscapeMode())
        DrawFilledRect(dc, red, green, blue, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, red, green, blue, 0, 0, 240, 320);
}

void DrawMenuExitBox(HDC dc) {
    // The left edge is 2 * (0 + 111) = 222 on a 240-wide page and 2 * (40 + 111) = 302 in
    // landscape, which keeps the box in the top right corner.
    DrawKeyedPair(dc, 334, 333, 17, 17, 2 * (PageLayout.LandscapeShift + 111), 1, TransparentRed,
                  TransparentGreen, TransparentBlue);
}

bool InExitBox(int x, int y) {
    const int s = PageLayout.LandscapeShift;
    return Inside(x, y, 2 * (s + 111), 0, 2 * (s + 120), 17);
}

// Selects a new PageFont and remembers in *first the font the DC came with. *first must be null
// before the first call; a later call in the same paint leaves it alone, so the painter can still
// select the original back at its end and PageFont is not left selected in the DC.
void UsePageFont(HDC dc, int height, int weight, HGDIOBJ* first) {
    CreatePageFont(u"Tahoma", height, weight);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    if (!*first) *first = previous;
}

// ---------------------------------------------------------------------------
// Page 0
// ---------------------------------------------------------------------------
void PaintMainMenuPage(HWND, HDC dc) {
    ResetReadingState();
    // From here on the shell's activation handling may act; it ignores WM_ACTIVATE until this page
    // was painted.
    StartPageNotPainted = 0;
    switch (ScreenMode) {
    case 1:
        StoreOrigin(0, 32, 230);
        DrawBitmap(dc, 330, 240, 320, 0, 0);
        DrawKeyed(dc, 332, 176, 63, 32, 230);
        DrawKeyed(dc, 162, 17, 17, 222, 1);
        break;
    case 5:
        StoreOrigin(0, 32, 168);
        // The picture is 320 high and this screen 240, so it starts 50 above the top edge and rows
        // 50 to 289 show; the menu strip moves up from 230 to 168 to stay on the screen.
        DrawBitmap(dc, 330, 240, 320, 0, -50);
        DrawKeyed(dc, 332, 176, 63, 32, 168);
        DrawKeyed(dc, 162, 17, 17, 222, 1);
        break;
    case 2:
        StoreOrigin(40, 72, 168);
        DrawBitmap(dc, 330, 240, 320, 40, -50);
        DrawKeyed(dc, 332, 176, 63, 72, 168);
        DrawBitmap(dc, 438, 40, 240, 0, 0);
        DrawBitmap(dc, 437, 40, 240, 280, 0);
        DrawKeyed(dc, 162, 17, 17, 302, 1);
        break;
    case 3:
        StoreOrigin(0, 32, 230);
        DrawBitmap(dc, 331, 480, 640, 0, 0);
        DrawBitmap(dc, 329, 480, 108, 0, 72);
        DrawKeyed(dc, 328, 351, 126, 32, 230);
        DrawKeyed(dc, 163, 34, 34, 222, 1);
        break;
    case 6:
        StoreOrigin(0, 32, 168);
        DrawBitmap(dc, 331, 480, 640, 0, -50);
        DrawBitmap(dc, 329, 480, 108, 0, 22);
        DrawKeyed(dc, 328, 351, 126, 32, 168);
        DrawKeyed(dc, 163, 34, 34, 222, 1);
        break;
    case 4:
        StoreOrigin(40, 72, 168);
        DrawBitmap(dc, 331, 480, 640, 40, -50);
        DrawBitmap(dc, 329, 480, 108, 40, 22);
        DrawKeyed(dc, 328, 351, 126, 72, 168);
        // StretchBitmap takes its target in device pixels, unlike DrawBitmap: 560 is twice the 280
        // of mode 2, and 80 x 480 twice 40 x 240.
        StretchBitmap(dc, 438, 40, 240, 0, 0, 80, 480);
        StretchBitmap(dc, 437, 40, 240, 560, 0, 80, 480);
        DrawKeyed(dc, 163, 34, 34, 302, 1);
        break;
    default:
        break;
    }
}

void OnMainMenuPageTap(HWND window, int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (x >= ox && x <= ox + 176) {
        struct Row {
            int top, bottom, page, menu;
        };
        // Both ends of a row count, and the rows meet without a gap. With the origin at (32, 230),
        // a tap at (100, 265) has offset 35 and falls in 33 to 48, the sign-profile row.
        static constexpr Row Rows[] = {{0, 17, CompatibilityChooserPage, MenuChooser},
                                       {18, 32, ForecastMenuPage, MenuForecastGrid},
                                       {33, 48, SignProfileMenuPage, MenuSignGrid},
                                       {49, 64, NumerologyMenuPage, MenuDateEntry}};
        for (const Row& row : Rows)
            if (y >= oy + row.top && y <= oy + row.bottom) {
                MenuSubPage = row.menu;
                ShowPage(window, row.page);
                return;
            }
    }
    if (InExitBox(x, y)) {
        // PostQuitMessage ends the message loop without closing the window first, so the WM_CLOSE
        // save does not run on this way out and the records are saved here.
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

// ---------------------------------------------------------------------------
// Page 1
// ---------------------------------------------------------------------------
void PaintCompatibilityChooserPage(HWND, HDC dc) {
    PageControlsCreated = 0;
    ReadingPageNumber = 1;
    HGDIOBJ previous = nullptr;
    UsePageFont(dc, 13, 700, &previous);

    struct ChooserLayout {
        // labelTop and labelBottom are offsets from a grid's top edge. In the portrait layout the
        // label takes the 20 units above the grid; in the short ones it runs from 13 above to 10
        // below that edge, and the grid, drawn after the label, covers the overlap.
        int shift, titleX, titleY, originY, secondOriginY, homeX, homeY, labelTop, labelBottom;
    };
    static constexpr ChooserLayout Portrait{0, 12, 20, 90, 200, 75, 296, -20, 0};
    static constexpr ChooserLayout Square{0, 12, 0, 44, 140, 84, 225, -13, 10};
    static constexpr ChooserLayout Landscape{40, 52, 0, 44, 140, 124, 225, -13, 10};
    // Stays null in a mode without a layout; then nothing is drawn and PageLayout keeps its old
    // values, but the font is still put back.
    const ChooserLayout* l = nullptr;
    if (IsTallMode())
        l = &Portrait;
    else if (ScreenMode == 5 || ScreenMode == 6)
        l = &Square;
    else if (ScreenMode == 2 || ScreenMode == 4)
        l = &Landscape;

    if (l) {
        StoreOrigin(l->shift, l->shift, l->originY);
        PageLayout.SecondOriginX = l->shift;
        PageLayout.SecondOriginY = l->secondOriginY;
        PageLayout.HomeX = l->homeX;
        PageLayout.HomeY = l->homeY;
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        const int sx = PageLayout.SecondOriginX, sy = PageLayout.SecondOriginY;

        FillPage(dc, 153, 204, 255);
        if (IsLargeMode())
            DrawBitmap(dc, 339, 426, 82, l->titleX, l->titleY);
        else
            DrawBitmap(dc, 340, 213, 41, l->titleX, l->titleY);
        DrawMenuText(dc, u"I am:", ox + 5, oy + l->labelTop, ox + 240, oy + l->labelBottom, 0);
        if (IsLargeMode())
            DrawBitmap(dc, 336, 480, 166, ox, oy);
        else
            DrawBitmap(dc, 335, 240, 83, ox, oy);
        DrawMenuText(dc, u"My lover is: (Or someone close to you)", sx + 5, sy + l->labelTop,
                     sx + 240, sy + l->labelBottom, 0);
        if (IsLargeMode())
            DrawBitmap(dc, 338, 480, 166, sx, sy);
        else
            DrawBitmap(dc, 337, 240, 83, sx, sy);
        if (IsLargeMode())
            DrawBitmap(dc, 341, 180, 30, l->homeX, l->homeY);
        else
            DrawBitmap(dc, 342, 90, 15, l->homeX, l->homeY);
        DrawMenuExitBox(dc);

        if (ChooserIAmSign > 0) DrawIAmHighlight(dc, ChooserIAmSign);
        if (ChooserLoverSign > 0) DrawLoverHighlight(dc, ChooserLoverSign);
    }
    SelectObject(dc, previous);
}

namespace {

// One chooser grid with the ring on the sign's cell.
void DrawChooserGrid(HDC dc, int smallGrid, int largeGrid, int x, int y, int sign) {
    if (IsLargeMode())
        DrawBitmap(dc, largeGrid, 480, 166, x, y);
    else
        DrawBitmap(dc, smallGrid, 240, 83, x, y);
    if (sign < 1 || sign > SignCount) return;
    static constexpr int Columns[6] = {3, 44, 84, 125, 165, 204};
    // Six signs to a row: sign 8 gives (8 - 1) % 6 = 1, so dx is 44, and dy is 43 for the second
    // row.
    const int dx = Columns[(sign - 1) % 6];
    const int dy = sign <= 6 ? 0 : 43;
    if (IsLargeMode())
        DrawKeyed(dc, 343, 65, 54, x + dx, y + dy);
    else
        DrawKeyed(dc, 344, 32, 27, x + dx, y + dy);
}

}  // namespace

// Redrawing the whole grid removes the ring of an earlier choice. Painting is also what copies the
// chooser's selection into IAmSign, so a new choice takes effect with the repaint, not with the
// tap.
void DrawIAmHighlight(HDC dc, int sign) {
    DrawChooserGrid(dc, 335, 336, PageLayout.OriginX, PageLayout.OriginY, sign);
    IAmSign = sign;
}

void DrawLoverHighlight(HDC dc, int sign) {
    DrawChooserGrid(dc, 337, 338, PageLayout.SecondOriginX, PageLayout.SecondOriginY, sign);
    LoverSign = sign;
}

namespace {

// The sign of a chooser cell at an offset from the grid's corner, 0 for none.
int ChooserCell(int dx, int dy) {
    // Both ends count and neighbouring columns meet, so no offset from 0 to 240 misses. Offset
    // (130, 50) lies in column 3, counted from 0, and row 1: 1 * 6 + 3 + 1 = 10.
    static constexpr int Columns[6][2] = {{0, 40},    {41, 80},   {81, 121},
                                          {122, 161}, {162, 200}, {201, 240}};
    int row = dy >= 0 && dy <= 40 ? 0 : dy >= 41 && dy <= 83 ? 1 : -1;
    if (row < 0) return 0;
    for (int c = 0; c < 6; ++c)
        if (dx >= Columns[c][0] && dx <= Columns[c][1]) return row * 6 + c + 1;
    return 0;
}

}  // namespace

void OnCompatibilityChooserPageTap(HWND window, int x, int y) {
    const PageLayoutRecord& l = PageLayout;
    if (int sign = ChooserCell(x - l.OriginX, y - l.OriginY)) {
        ChooserIAmSign = sign;
        InvalidatePageRect(window, l.OriginX, l.OriginY, l.OriginX + 240, l.OriginY + 83);
    } else if (int lover = ChooserCell(x - l.SecondOriginX, y - l.SecondOriginY)) {
        ChooserLoverSign = lover;
        InvalidatePageRect(window, l.SecondOriginX, l.SecondOriginY, l.SecondOriginX + 240,
                           l.SecondOriginY + 83);
    }
    if (InExitBox(x, y)) {
        ReadingKind = KindNone;
        ShowPage(window, MainMenuPage);
    } else if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 90, l.HomeY + 15)) {
        // The chooser's paint set ReadingPageNumber to 1 and copied the pair.
        ReadingKind = KindCompatibility;
        ShowPage(window, ReadingPage);
    }
}

// ---------------------------------------------------------------------------
// Page 2
// ---------------------------------------------------------------------------
void PaintForecastMenuPage(HWND, HDC dc) {
    PageControlsCreated = 0;
    HGDIOBJ previous = nullptr;
    UsePageFont(dc, 13, 700, &previous);
    if (SupportedMode()) {
        const bool portrait = IsTallMode();
        const int shift = IsLandscapeMode() ? 40 : 0;
        StoreOrigin(shift, shift + 4, portrait ? 94 : 22);
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        FillPage(dc, 206, 255, 49);
        if (ScreenMode == 1) DrawBitmap(dc, 346, 220, 46, 10, 12);
        if (ScreenMode == 3) DrawBitmap(dc, 348, 440, 91, 10, 18);
        DrawMenuText(dc, u"Click your sign and learn about 2007:", ox + 5, oy - (portrait ? 20 : 18),
                     ox + 240, oy, 0);
        if (IsLargeMode())
            DrawBitmap(dc, 347, 464, 436, ox, oy);
        else
            DrawBitmap(dc, 345, 232, 218, ox, oy);
        DrawMenuExitBox(dc);
    }
    SelectObject(dc, previous);
}

namespace {

// The sign of a cell of a 4 x 3 sign grid at an offset from its corner, 0
// for none.  The rows are tested in sign order, so where two rows overlap
// the upper one wins.
int GridSign(const int (&rows)[3][2], int dx, int dy) {
    // Columns include both ends and leave gaps, so an offset of 55 hits nothing. Rows leave out
    // their end value. In the forecast grid, offset (130, 80) is column 3 of the second row: 1 * 4
    // + 3 = 7.
    static constexpr int Columns[4][2] = {{0, 50}, {60, 110}, {120, 170}, {182, 232}};
    int column = 0;
    for (int c = 0; c < 4 && !column; ++c)
        if (dx >= Columns[c][0] && dx <= Columns[c][1]) column = c + 1;
    if (!column) return 0;
    for (int r = 0; r < 3; ++r)
        if (dy >= rows[r][0] && dy < rows[r][1]) return r * 4 + column;
    return 0;
}

// The forecast grid: its rows have gaps between them.
int ForecastGridSign(int dx, int dy) {
    static constexpr int Rows[3][2] = {{0, 70}, {74, 146}, {150, 218}};
    return GridSign(Rows, dx, dy);
}

}  // namespace

void OnForecastMenuPageTap(HWND window, int x, int y) {
    if (int sign = ForecastGridSign(x - PageLayout.OriginX, y - PageLayout.OriginY)) {
        ReadingPageNumber = 1;
        ChosenSign = sign;
        ReadingKind = KindForecast;
        ShowPage(window, ReadingPage);
    }
    // The exit box ends at y 17 and the grid begins at 22 or 94, so one tap cannot satisfy both
    // tests.
    if (InExitBox(x, y)) {
        MenuSubPage = 0;
        ShowPage(window, MainMenuPage);
    }
}

// ---------------------------------------------------------------------------
// Page 3
// ---------------------------------------------------------------------------
void PaintSignProfileMenuPage(HWND, HDC dc) {
    PageControlsCreated = 0;
    HGDIOBJ previous = nullptr;
    UsePageFont(dc, 13, 700, &previous);
    const bool supported = SupportedMode();
    const bool portrait = IsTallMode();
    const int shift = IsLandscapeMode() ? 40 : 0;

    // The two views share one page number and MenuSubPage tells them apart; the tap handler makes
    // the same choice, and each view stores an origin of its own.
    if (supported && MenuSubPage == MenuSignGrid) {
        StoreOrigin(shift, shift, portrait ? 94 : 20);
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        FillPage(dc, 255, 255, 153);
        if (ScreenMode == 1) DrawBitmap(dc, 350, 240, 57, 0, 12);
        if (ScreenMode == 3) StretchBitmap(dc, 350, 240, 57, 0, 12, 480, 114);
        if (portrait)
            DrawMenuText(dc, u"Click your sign and learn about you:", ox, oy - 20, ox + 240, oy,
                         DT_CENTER);
        else
            DrawMenuText(dc, u"Click your sign and learn about you:", ox + 5, oy - 18, ox + 240, oy,
                         0);
        if (IsLargeMode())
            DrawBitmap(dc, 352, 480, 436, ox, oy);
        else
            DrawBitmap(dc, 351, 240, 218, ox, oy);
        DrawMenuExitBox(dc);
    } else if (supported && MenuSubPage == MenuTopicList) {
        if (portrait)
            StoreOrigin(0, 10, 85);
        else
            StoreOrigin(shift, shift + 3, 10);
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        FillPage(dc, 255, 255, 153);
        if (ScreenMode == 1) DrawBitmap(dc, 350, 240, 57, 0, 5);
        if (ScreenMode == 3) StretchBitmap(dc, 350, 240, 57, 0, 10, 480, 114);
        // One bitmap serves both sizes, so the large modes stretch it to double in device pixels.
        // These corners are twice the origin stored above, for example 2 * (10, 85) = (20, 170) in
        // mode 3; changing one without the other moves the taps off the drawn rows.
        switch (ScreenMode) {
        case 3: StretchBitmap(dc, 349, 220, 230, 20, 170, 440, 460); break;
        case 6: StretchBitmap(dc, 349, 220, 230, 6, 20, 440, 460); break;
        case 4: StretchBitmap(dc, 349, 220, 230, 86, 20, 440, 460); break;
        default: DrawBitmap(dc, 349, 220, 230, ox, oy); break;
        }
        // The heading comes after the list: in the short layouts its line
        // ends where the list begins, and its descenders hang over the
        // list's top margin instead of being cut off at the line's foot.
        if (portrait)
            DrawMenuText(dc, SignTitle(ChosenSign), ox + 10, oy - 18, ox + 240, oy, 0);
        else
            DrawMenuText(dc, SignTitle(ChosenSign), ox + 6, oy - 12, ox + 240, oy, DT_NOCLIP);
        DrawMenuExitBox(dc);
    }
    SelectObject(dc, previous);
}

namespace {

// The sign-profile grid: its rows overlap.
int SignProfileGridSign(int dx, int dy) {
    // Taking the first match makes the rows act as 0 to 69, 70 to 145 and 146 to 217. An offset of
    // 100 lies in the second and third ranges and counts as the second row.
    static constexpr int Rows[3][2] = {{0, 70}, {37, 146}, {75, 218}};
    return GridSign(Rows, dx, dy);
}

// The topic of a row of the sign-profile topic list: 1..10, 11 for "Show
// Everything!", 0 for none.
int TopicListRow(int dy) {
    // A row's end is left out and a 2-unit gap follows it, so 20 and 21 give 0. An offset of 130
    // lies in 126 to 143, the seventh row.
    static constexpr int Rows[11][2] = {{0, 20},    {22, 40},   {42, 62},   {64, 82},
                                        {84, 102},  {104, 124}, {126, 144}, {146, 166},
                                        {168, 186}, {188, 208}, {210, 230}};
    for (int r = 0; r < 11; ++r)
        if (dy >= Rows[r][0] && dy < Rows[r][1]) return r + 1;
    return 0;
}

}  // namespace

void OnSignProfileMenuPageTap(HWND window, int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (MenuSubPage == MenuSignGrid) {
        if (int sign = SignProfileGridSign(x - ox, y - oy)) {
            ChosenSign = sign;
            MenuSubPage = MenuTopicList;
            ShowPage(window, SignProfileMenuPage);
        } else if (InExitBox(x, y)) {
            MenuSubPage = 0;
            ShowPage(window, MainMenuPage);
        }
    } else if (MenuSubPage == MenuTopicList) {
        // TopicListRow looks at the height alone, so the list's width is checked here. In the
        // square layout the list reaches x 223 and the exit box starts at 222; where they overlap
        // the list, tested first, wins.
        const int row = x >= ox && x <= ox + 220 ? TopicListRow(y - oy) : 0;
        if (row) {
            // Row 11 turns the flag on and starts from page 1; row 4 opens page 4 with the flag
            // off. It is written in both cases, so an earlier choice does not carry over.
            ReadAllTopics = row == 11 ? 1 : 0;
            ReadingPageNumber = row == 11 ? 1 : row;
            ReadingKind = KindSignProfile;
            ShowPage(window, ReadingPage);
        } else if (InExitBox(x, y)) {
            MenuSubPage = MenuSignGrid;
            ShowPage(window, SignProfileMenuPage);
        }
    }
}

}  // namespace skyloom
