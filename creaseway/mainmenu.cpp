// Page 0: the main menu.  Every paint of it stores both records and forgets
// the position in the questionnaire (never an answer).
#include "creaseway.h"

namespace creaseway {

namespace {

// The five rows of the menu: offsets from (OriginX, OriginY) that match the
// labels of the menu picture, and where each leads.
struct MainMenuRow {
    // Right edge and the vertical span; every row starts at OriginX itself, so no left offset is
    // kept.
    int right, top, bottom;
    // 0 leaves CurrentSection as it stands; the statistics row carries 1, so the results open with
    // section A.
    int section;
    int page;
};
constexpr MainMenuRow MainMenuRows[5] = {
    {118, 0, 21, 0, ProfilesPage},
    {115, 26, 43, 1, PalmLinesMenuPage},
    {91, 47, 63, 2, FingersMenuPage},
    {85, 67, 84, 3, ExtrasMenuPage},
    {124, 88, 105, 1, StatisticsPage},
};

void DrawMenuBackground(HDC dc) {
    const bool large = IsLargeMode();
    switch (ScreenMode) {
    case 1: DrawBitmap(dc, 439, 240, 320, 0, 0); break;
    case 3: DrawBitmap(dc, 444, 480, 640, 0, 0); break;
    case 2:
    case 4:
        DrawFilledRect(dc, 0, 0, 0, 0, 0, 320, 240);
        if (large) {
            // The 240-unit-wide picture is centred in 320 units: (320 - 240) / 2 = 40. Bitmap 570
            // fills the 40-unit strips on both sides, here doubled to pixels, so the right one
            // starts at 2 x 280 = 560.
            DrawBitmap(dc, 444, 480, 640, 40, -30);
            StretchBitmap(dc, 570, 40, 240, 0, 0, 80, 480);
            StretchBitmap(dc, 570, 40, 240, 560, 0, 80, 480);
        } else {
            DrawBitmap(dc, 439, 240, 320, 40, -30);
            DrawBitmap(dc, 570, 40, 240, 0, 0);
            DrawBitmap(dc, 570, 40, 240, 280, 0);
        }
        break;
    default:  // 5, 6
        if (large)
            DrawBitmap(dc, 444, 480, 640, 0, -30);
        else
            DrawBitmap(dc, 439, 240, 320, 0, -30);
        break;
    }
}

}  // namespace

void PaintMainMenuPage(HWND, HDC dc) {
    StartPageNotPainted = 0;
    StoreChangedRecords();
    ResetQuestionnaire();
    if (SupportedMode()) {
        const bool landscape = IsLandscapeMode();
        PageLayout.OriginX = landscape ? 112 : 72;
        // The 30 units less match the -30 at which the picture is drawn outside the tall modes,
        // keeping the rows on their labels.
        PageLayout.OriginY = IsTallMode() ? 154 : 124;
        PageLayout.LandscapeShift = landscape ? 40 : 0;
        DrawMenuBackground(dc);
        DrawKeyedPair(dc, 347, 348, 17, 17, landscape ? 302 : 222, 1, TransparentRed,
                      TransparentGreen, TransparentBlue);

        const int profile = PickedProfile();
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        CreatePageFont(u"Tahoma", 13, 700);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        DrawWrappedText(dc, PrefsData.Profiles[profile - 1].Name, 128, 0, 0, 0, 0, 0, ox + 12,
                        oy + 2, ox + 154, oy + 18, 1, 0);
        SelectObject(dc, previous);
    }
    ResetQuestionnaire();
}

// Uses the layout left by the last paint, so the tap areas follow what was drawn.
void OnMainMenuPageTap(HWND window, int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY, s = PageLayout.LandscapeShift;
    for (const MainMenuRow& row : MainMenuRows) {
        if (!Inside(x, y, ox, oy + row.top, ox + row.right, oy + row.bottom)) continue;
        // Set before the page opens, because IsTopicComplete and the answer hit tests work only
        // for CurrentSection, which painting this menu reset to 0.
        if (row.section) CurrentSection = row.section;
        ShowPage(window, row.page);
        return;
    }
    // The shift counts double here: 2 x (0 + 111) = 222, or 2 x (40 + 111) = 302 in landscape, the
    // x where the paint puts the button.
    if (Inside(x, y, 2 * (s + 111), 0, 2 * (s + 120), 17)) {
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

}  // namespace creaseway
