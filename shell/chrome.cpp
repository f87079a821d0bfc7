// Page chrome: the tab header of the Profiles page and the framed panel of
// the pop-ups and of Profile Setup.
#include "shell_internal.h"

// Paints the fixed surroundings of a page before its own contents: either a band with a tab that
// holds the title, or a frame as tall as PanelHeight. Drawing runs from back to front, white page
// first, then band or frame, then title, so later calls cover what earlier ones spilled. The kit
// doubles most positions for the large modes, but PanelHeight is in device pixels and must be set
// before the frame is drawn.
int PanelHeight = 0;

namespace {

void FillPageWhite(HDC dc, bool wideInLandscape) {
    if (wideInLandscape && IsLandscapeMode())
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 240, 320);
}

// The rule, the grey bar, the tab corners and the tab body, the tab ending at r.
void DrawRuleAndTab(HDC dc, int r) {
    int ruleY = IsLargeMode() ? 29 : 28;
    DrawLine(dc, 0, 0, 0, 0, ruleY, 320, ruleY);
    DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);
    const TabCornerBitmaps& corners = Program->tabCorners;
    if (IsLargeMode()) {
        DrawTransparentBitmap(dc, corners.leftLarge, 8, 60, 4, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, corners.rightLarge, 8, 60, r, 1, TransparentRed,
                              TransparentGreen, TransparentBlue);
    } else {
        DrawTransparentBitmap(dc, corners.leftSmall, 4, 30, 4, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, corners.rightSmall, 4, 30, r, 1, TransparentRed,
                              TransparentGreen, TransparentBlue);
    }
    DrawLine(dc, 0, 0, 0, 8, 1, r, 1);
    DrawFilledRect(dc, 119, 119, 119, 8, 2, r, 4);
    // Painted last and down to 32, past the grey bar's 31, so the white body covers the rule and
    // the bar between 8 and r and the tab opens onto the page.
    DrawFilledRect(dc, 255, 255, 255, 8, 4, r, 32);
}

void DrawBanner(HDC dc) {
    if (Program->tabStyle == TabBannerStrip) {
        // Positions double in a large mode but bitmap sizes do not: the rows land at -2 and 30,
        // which is 32 apart, and the second copy starts at 480, where the first one ends.
        DrawBitmap(dc, Program->tabBanner, 480, 32, 0, -1);
        DrawBitmap(dc, Program->tabBanner, 480, 32, 240, -1);
        if (IsLargeMode()) {
            DrawBitmap(dc, Program->tabBanner, 480, 32, 0, 15);
            DrawBitmap(dc, Program->tabBanner, 480, 32, 240, 15);
        }
        return;
    }
    // The tall banner covers the doubled band on its own in the large modes.
    if (IsLargeMode()) {
        DrawBitmap(dc, Program->tabBanner, 480, 64, 0, -1);
        if (ScreenMode == 4) DrawBitmap(dc, Program->tabBanner, 480, 64, 240, -1);
    } else {
        DrawBitmap(dc, Program->tabBanner, 240, 32, 0, -1);
        if (ScreenMode == 2) DrawBitmap(dc, Program->tabBanner, 240, 32, 240, -1);
    }
}

int TextLength(LPCWSTR text) { return text ? lstrlenW(text) : 0; }

}  // namespace

void DrawTabHeader(HDC dc, int tabWidth, LPCWSTR title) {
    if (!SupportedMode()) return;
    FillPageWhite(dc, true);
    DrawBanner(dc);
    DrawRuleAndTab(dc, tabWidth + 6);
    CreatePageFont(u"Tahoma", 15, 400);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, title, 0, 0, 0, 255, 255, 255, 12, 9, 100, 23, 0, 0);
    SelectObject(dc, previous);
}

// Argument order alone picks the overload: title first gives the solid blue band and a tab sized
// from the text, width first gives the bitmap banner.
void DrawTabHeader(HDC dc, LPCWSTR title, int offset) {
    if (!SupportedMode()) return;
    FillPageWhite(dc, true);
    DrawFilledRect(dc, 0, 48, 99, 0, 0, 240, 31);
    if (IsLandscapeMode()) DrawFilledRect(dc, 0, 48, 99, 240, 0, 320, 31);
    // A title of 8 characters with offset 10 ends the tab at 10 + 48 + 6 = 64; a null title counts
    // as 0 characters.
    DrawRuleAndTab(dc, offset + 6 * TextLength(title) + 6);
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, title, 70, 70, 70, 255, 255, 255, 16, 9, 240, 23, 0, 0);
    SelectObject(dc, previous);
}

void DrawFramedPanel(HDC dc, LPCWSTR title) {
    FillPageWhite(dc, Program->panelWideInLandscape);
    if (!SupportedMode()) return;
    // Counts steps of 30 device pixels even where the tiles are 60 high, so the side columns can
    // run past the panel: height 210 gives 7 tiles, from 26 to 236. A page with more below the
    // panel paints there afterwards.
    int tiles = PanelHeight / 30;
    HGDIOBJ previous = nullptr;
    if (IsLargeMode()) {
        const FramePanelBitmapSet& set = Program->panelLarge;
        DrawBitmap(dc, set.top, 480, 52, 0, 0);
        TileColumn(dc, set.left, 8, 60, 0, 52, tiles);
        TileColumn(dc, set.right, 8, 60, 472, 52, tiles);
        // DrawBitmap doubles y, so the device height is halved first: 420 / 2 - 4 = 206 lands at
        // 412, and the 8-pixel edge ends at 420.
        DrawBitmap(dc, set.bottom, 480, 8, 0, PanelHeight / 2 - 4);
        CreatePageFont(u"Tahoma", 15, 900);
        previous = SelectObject(dc, PageFont);
        DrawWrappedText(dc, title, 255, 255, 255, 0, 0, 0, 0, 6, 240, 25, 1, DT_CENTER);
    } else {
        const FramePanelBitmapSet& set = Program->panelSmall;
        DrawBitmap(dc, set.top, 240, 26, 0, 0);
        TileColumn(dc, set.left, 4, 30, 0, 26, tiles);
        TileColumn(dc, set.right, 4, 30, 236, 26, tiles);
        DrawBitmap(dc, set.bottom, 240, 4, 0, PanelHeight - 4);
        CreatePageFont(u"Tahoma", 15, 900);
        previous = SelectObject(dc, PageFont);
        DrawWrappedText(dc, title, 255, 255, 255, 0, 0, 0, 0, 7, 240, 25, 1, DT_CENTER);
    }
    SelectObject(dc, previous);
}
