// Page 7, the games menu: the eight psychological games and "More..." at the
// games level, the thirteen interactive stories at the stories level.
#include "gamesteps.h"

namespace innerscope {
namespace {

// The position decides what a tap starts: row i + 1 is passed to StartGame as the game type, so
// the first eight texts must follow types 1 to 8. The ninth opens the stories level.
const LPCWSTR GameRows[9] = {
    u"Paint Test",
    u"Image Test",
    u"Quorvane personality test",
    u"Put the srory in  the right order",
    u"Choose one animal",
    u"Choose one colour",
    u"Psychological question - funeral",
    u"Psychological question - order",
    u"More...",
};

// Row k starts type FirstStory + k, so "The Bat" at index 3 is type 23. Reordering the texts would
// open other stories than the ones named.
const LPCWSTR StoryRows[13] = {
    u"Luna Park",   u"Stolen Strawberries", u"Blue Bird",         u"The Bat",
    u"The Camel",   u"Sudden Rain",         u"The Museum",        u"Volcano Explosion",
    u"The Concert", u"The Mountain",        u"Under the Blue Sky", u"The Garbage",
    u"Soap Bubbles",
};

// The vertical correction of the games level's lower rows.
int LowerRowsShift() { return IsTallMode() ? 0 : 3; }

// Painting stores this layout and the tap handler reads it back, so hit areas match what was last
// drawn. It depends on SubMenu, and a change of level therefore needs a repaint.
void StoreMenuLayout() {
    PageLayout.RowPitch = 18;
    PageLayout.LogoY = 10;
    switch (ScreenMode) {
    case 2:
    case 4:
        PageLayout.LogoX = 50;
        PageLayout.OriginX = SubMenu == 0 ? 50 : 43;
        // The stories level starts higher to fit its thirteen rows: from 4, the last bar runs from
        // 220 to 236.
        PageLayout.OriginY = SubMenu == 0 ? 24 : 4;
        PageLayout.HomeX = 246;
        PageLayout.HomeY = -2;
        PageLayout.LandscapeShift = LandscapeShift;
        break;
    case 5:
    case 6:
        // Every x position here is 40 less than in modes 2 and 4, and the shift is 0.
        PageLayout.LogoX = 10;
        PageLayout.OriginX = SubMenu == 0 ? 10 : 3;
        PageLayout.OriginY = SubMenu == 0 ? 24 : 4;
        PageLayout.HomeX = 206;
        PageLayout.HomeY = -2;
        PageLayout.LandscapeShift = 0;
        break;
    default:
        PageLayout.LogoX = 10;
        PageLayout.OriginX = 10;
        // In portrait the last story bar starts at 46 + 216 = 262 and ends at 278, above the home
        // box at 288.
        PageLayout.OriginY = SubMenu == 0 ? 66 : 46;
        PageLayout.HomeX = 15;
        PageLayout.HomeY = 288;
        PageLayout.LandscapeShift = 0;
        break;
    }
}

// The top of a games-level row 1..9.
int GameRowTop(int row) {
    // The rows form three blocks with gaps for the heading pictures. With an origin of 66 and no
    // shift, rows 1 and 2 start at 66 and 84, rows 3 to 8 at 130 to 220, and row 9 at 266. With 24
    // and a shift of 3, row 3 starts at 85 and row 9 at 221.
    const int oy = PageLayout.OriginY, b = LowerRowsShift();
    if (row == 1) return oy;
    if (row == 2) return oy + 18;
    if (row <= 8) return oy - b + 64 + 18 * (row - 3);
    return oy - b + 200;
}

// Here k counts from 0, while GameRowTop counts its rows from 1.
int StoryRowTop(int k) { return PageLayout.OriginY + 18 * k; }

void DrawRowBar(HDC dc, int y) {
    DrawKeyedPair(dc, 351, 352, 220, 16, PageLayout.OriginX, y, TransparentRed, TransparentGreen,
                  TransparentBlue);
}

}  // namespace

void DrawTiledBackground(HDC dc, int bitmapId) {
    // A strip of tiles the width of the screen's left part, copied down the
    // screen and again to its right.
    const bool large = IsLargeMode();
    // Neither width is a multiple of 64, so the last tile of a strip is cut: at 240 it starts at
    // 192 and shows 48 pixels.
    const int width = large ? 480 : 240, height = large ? 128 : 64;
    HDC strip = CreateCompatibleDC(dc);
    // The bitmap is made from the target DC, because a new memory DC holds a monochrome bitmap and
    // would give a strip without colours.
    HBITMAP stripBitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previousStrip = SelectObject(strip, stripBitmap);
    HBITMAP tile = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    HDC tileDC = CreateCompatibleDC(dc);
    HGDIOBJ previousTile = SelectObject(tileDC, tile);
    for (int y = 0; y < height; y += 64)
        for (int x = 0; x < width; x += 64) BitBlt(strip, x, y, 64, 64, tileDC, 0, 0, SRCCOPY);
    // The old bitmap goes back in first, as a bitmap should not be deleted while a DC still has it
    // selected. The strip below is released in the same order.
    SelectObject(tileDC, previousTile);
    DeleteObject(tile);
    DeleteDC(tileDC);
    const int bottom = large ? 512 : 256;
    // The end is included, so five strips are drawn in either size, covering 320 or 640 pixels
    // downwards.
    for (int y = 0; y <= bottom; y += height) {
        BitBlt(dc, 0, y, width, height, strip, 0, 0, SRCCOPY);
        BitBlt(dc, width, y, width, height, strip, 0, 0, SRCCOPY);
    }
    SelectObject(strip, previousStrip);
    DeleteObject(stripBitmap);
    DeleteDC(strip);
}

void PaintGamesMenuPage(HWND, HDC dc) {
    if (SupportedMode()) {
        // This comes before any drawing, since GameRowTop, StoryRowTop and the home picture take
        // their positions from PageLayout.
        StoreMenuLayout();
        DrawTiledBackground(dc, 418);
        const int shift = PageLayout.LandscapeShift;
        const bool portrait = IsTallMode();
        const int count = SubMenu == 0 ? 9 : 13;
        if (SubMenu == 0) {
            if (portrait)
                DrawKeyedPair(dc, 357, 358, 154, 22, PageLayout.LogoX, PageLayout.LogoY, 252, 252,
                              203);
            DrawKeyedPair(dc, 322, 323, 32, 28, PageLayout.HomeX, PageLayout.HomeY, TransparentRed,
                          TransparentGreen, TransparentBlue);
            DrawKeyedPair(dc, 349, 350, 164, 26, portrait ? 10 : shift + 10, portrait ? 40 : 0, 255,
                          255, 206);
            DrawKeyedPair(dc, 355, 356, 132, 22, portrait ? 10 : shift + 10, portrait ? 104 : 61,
                          255, 255, 206);
            DrawKeyedPair(dc, 353, 354, 194, 22, portrait ? 10 : shift + 10, portrait ? 240 : 197,
                          255, 255, 206);
            // The bars are drawn before the texts, which lie on top of them.
            for (int row = 1; row <= count; ++row) DrawRowBar(dc, GameRowTop(row));
        } else {
            if (portrait) {
                DrawKeyedPair(dc, 320, 321, 32, 28, PageLayout.HomeX, PageLayout.HomeY,
                              TransparentRed, TransparentGreen, TransparentBlue);
                DrawKeyedPair(dc, 353, 354, 194, 22, 10, 20, 255, 255, 206);
            } else {
                DrawKeyedPair(dc, 347, 348, 17, 17, shift + 223, 1, TransparentRed,
                              TransparentGreen, TransparentBlue);
            }
            for (int k = 0; k < count; ++k) DrawRowBar(dc, StoryRowTop(k));
        }
        HGDIOBJ previous = SelectPageFont(dc, 13, 700);
        for (int i = 0; i < count; ++i) {
            // The loop index starts at 0, so the games level adds 1 for GameRowTop while the
            // stories level uses it directly.
            const int top = SubMenu == 0 ? GameRowTop(i + 1) : StoryRowTop(i);
            DrawWrappedText(dc, SubMenu == 0 ? GameRows[i] : StoryRows[i], 0, 0, 153, 255, 255, 255,
                            shift + 28, top + 1, shift + 220, top + 17, 1, DT_LEFT);
        }
        SelectObject(dc, previous);
    }
    // This stands outside the mode check, so each paint of the menu discards what was typed in a
    // game, even when nothing is drawn.
    ClearEntryTexts();
}

void OnGamesMenuPageTap(HWND window, int x, int y) {
    const PageLayoutRecord& l = PageLayout;
    const bool inRows = x >= l.OriginX && x <= l.OriginX + 220;
    if (SubMenu == 0) {
        if (inRows) {
            for (int row = 1; row <= 9; ++row) {
                const int top = GameRowTop(row);
                // Both ends count, so a band is 17 pixels high in a pitch of 18. Neighbouring
                // bands never overlap, and a tap on the one line between them starts nothing.
                if (y < top || y > top + 16) continue;
                if (row <= 8) {
                    StartGame(window, row);
                } else {
                    // Both levels belong to the same page, so a repaint is enough; it also stores
                    // the layout of the stories level.
                    SubMenu = 1;
                    InvalidateScreen(window, ScreenMode);
                }
                return;
            }
        }
        if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28)) {
            SubMenu = 0;
            ShowPage(window, MainMenuPage);
        }
        return;
    }
    // Where the stories level shows a close box instead of the home arrow, it
    // sits against the first rows' right ends: a tap on it, from its left
    // edge on, closes before any row is tested.
    const bool onCloseBox = !IsTallMode() && x >= l.LandscapeShift + 223 &&
                            Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28);
    // In modes 5 and 6 the rows span x 3 to 223 and the close box begins at 223, so a tap at (223,
    // 10) lies in both and must close. At (210, 10) it is inside the home rectangle too, but left
    // of the box, and starts the first story.
    if (inRows && !onCloseBox) {
        for (int k = 0; k < 13; ++k) {
            const int top = StoryRowTop(k);
            if (y >= top && y <= top + 16) {
                StartGame(window, FirstStory + k);
                return;
            }
        }
    }
    // From the stories this goes back one level to the games, whereas the same rectangle on the
    // games level leads to the main menu.
    if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28)) {
        SubMenu = 0;
        InvalidateScreen(window, ScreenMode);
    }
}

}  // namespace innerscope
