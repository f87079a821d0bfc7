// Page 0, the main menu: the logo and the five rows over a background of
// banner rows, the exit box and the selected profile's name.  Every paint of
// it saves both records and sets the tests' tables afresh.
#include <cstring>

#include "games.h"
#include "innerscope.h"

namespace innerscope {
namespace {

struct MenuLayout {
    int logoX, logoY;
    int menuX, menuY;
};

MenuLayout LayoutOfMode() {
    switch (ScreenMode) {
    case 2:
    case 4:
        return {70, 10, 90, 120};
    case 5:
    case 6:
        return {30, 10, 50, 120};
    default:
        return {30, 38, 50, 172};
    }
}

// Three rows of the banner in a memory strip, copied down the screen in
// device pixels (and down the right part in landscape).
void DrawBannerBackground(HDC dc) {
    const bool large = IsLargeMode();
    const int width = large ? 480 : 240;
    HDC strip = CreateCompatibleDC(dc);
    HBITMAP stripBitmap = CreateCompatibleBitmap(dc, width, 96);
    HGDIOBJ previousStrip = SelectObject(strip, stripBitmap);
    HBITMAP banner = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(326));
    HDC tile = CreateCompatibleDC(dc);
    HGDIOBJ previousTile = SelectObject(tile, banner);
    for (int row = 0; row < 3; ++row) BitBlt(strip, 0, 32 * row, width, 32, tile, 0, 0, SRCCOPY);
    SelectObject(tile, previousTile);
    DeleteObject(banner);
    DeleteDC(tile);

    const int down = large ? 7 : 4;
    for (int k = 0; k < down; ++k) BitBlt(dc, 0, 96 * k, width, 96, strip, 0, 0, SRCCOPY);
    if (ScreenMode == 2)
        for (int k = 0; k < 3; ++k) BitBlt(dc, 240, 96 * k, width, 96, strip, 0, 0, SRCCOPY);
    if (ScreenMode == 4)
        for (int k = 0; k < 5; ++k) BitBlt(dc, 240, 96 * k, width, 96, strip, 0, 0, SRCCOPY);

    SelectObject(strip, previousStrip);
    DeleteObject(stripBitmap);
    DeleteDC(strip);
}

// The records as the main menu last stored them.  A paint finds them mostly
// unchanged; what it would write is then in the store already, and the
// commit (most of the paint's time) is left out.
struct SavedRecords {
    bool valid = false;
    PrefsRecord prefs{};
    BYTE status[TestStatusRecordSize]{};
};
SavedRecords LastSaved;

void SaveChangedRecords() {
    if (LastSaved.valid && std::memcmp(&LastSaved.prefs, &PrefsData, sizeof PrefsData) == 0 &&
        std::memcmp(LastSaved.status, GameStatusData, sizeof LastSaved.status) == 0)
        return;
    LastSaved.valid = SaveStoredRecords();
    LastSaved.prefs = PrefsData;
    std::memcpy(LastSaved.status, GameStatusData, sizeof LastSaved.status);
}

}  // namespace

void ForgetSavedRecords() { LastSaved = SavedRecords{}; }

void PaintMainMenuPage(HWND, HDC dc) {
    StartPageNotPainted = 0;
    SaveChangedRecords();
    if (SupportedMode()) {
        const MenuLayout l = LayoutOfMode();
        PageLayout.HeaderX = l.logoX;
        PageLayout.HeaderY = l.logoY;
        PageLayout.OriginX = l.menuX;
        PageLayout.OriginY = l.menuY;

        DrawBannerBackground(dc);
        if (IsLargeMode()) {
            DrawTransparentBitmap(dc, 330, 358, 170, l.logoX, l.logoY, 0, 0, 0);
            DrawTransparentBitmap(dc, 328, 290, 199, l.menuX, l.menuY, 0, 0, 0);
        } else {
            DrawTransparentBitmap(dc, 329, 179, 85, l.logoX, l.logoY, 0, 0, 0);
            DrawTransparentBitmap(dc, 327, 145, 99, l.menuX, l.menuY, 0, 0, 0);
        }
        DrawKeyedPair(dc, 347, 348, 17, 17, IsLandscapeMode() ? 302 : 222, 1, TransparentRed,
                      TransparentGreen, TransparentBlue);

        CreatePageFont(u"Tahoma", 13, 700);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        DrawWrappedText(dc, SelectedProfileRecord().Name, 255, 255, 255, 0, 0, 0, l.menuX + 57,
                        l.menuY + 2, l.menuX + 154, l.menuY + 18, 1, 0);
        SelectObject(dc, previous);
    }
    ResetTestTables();
}

namespace {

// The tests and statistics rows: group A of the test menu or of the
// statistics, with no answers left from before.
void OpenRowsPage(HWND window, int statisticsMode, int page) {
    StatisticsMode = statisticsMode;
    ClearTestAnswers();
    CurrentGroup = 1;
    ShowPage(window, page);
}

}  // namespace

void OnMainMenuPageTap(HWND window, int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (x >= ox && x <= ox + 142) {
        if (y >= oy && y <= oy + 16) {
            ShowPage(window, ProfilesPage);
            return;
        }
        if (y >= oy + 24 && y <= oy + 36) {
            OpenRowsPage(window, 0, TestMenuPage);
            return;
        }
        if (y >= oy + 44 && y <= oy + 57) {
            OpenGamesMenu(window);
            return;
        }
        if (y >= oy + 64 && y <= oy + 75) {
            OpenAnalysisMenu(window);
            return;
        }
        if (y >= oy + 85 && y <= oy + 95) {
            OpenRowsPage(window, 1, StatisticsPage);
            return;
        }
    }
    const int hx = PageLayout.HeaderX, hy = PageLayout.HeaderY;
    if (Inside(x, y, hx, hy, hx + 179, hy + 85)) return;
    if ((Inside(x, y, 222, 0, 240, 17) || Inside(x, y, 302, 0, 320, 17))) {
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

}  // namespace innerscope
