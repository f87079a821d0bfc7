// Page 6, the statistics: the selected profile's results group by group on
// ruled lavender paper, each taken test with its verdict and deviation bar,
// the profile's name at the foot, and the info box that opens the profile
// summary.
#include "innerscope.h"

namespace innerscope {

void PaintStatisticsPage(HWND, HDC dc) {
    if (!SupportedMode()) return;
    StoreRowsPageLayout();
    RowTextColor = Colour{156, 154, 156};
    BarOriginX = IsLandscapeMode() ? 224 : 184;
    BarOriginY = 96;
    DrawRowsPaper(dc, 388);
    DrawRowsTitle(dc, 398, 154);

    const int s = PageLayout.LandscapeShift;
    const bool tall = IsTallMode();
    const int infoX = tall ? 199 : s + 199;
    const int infoY = tall ? 13 : (ScreenMode == 2 || ScreenMode == 5 ? 6 : 5);
    if (IsLargeMode())
        DrawBitmap(dc, 397, 64, 50, infoX, infoY);
    else
        DrawBitmap(dc, 396, 32, 25, infoX, infoY);

    DrawTraitRows(dc);
    DrawGroupArrows(dc);

    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Profile:", 0, 0, 0, 255, 255, 255, s + 52, 296, s + 100, 320, 1, 0);
    DrawWrappedText(dc, SelectedProfileRecord().Name, 153, 0, 51, 255, 255, 255, s + 100, 296,
                    s + 240, 320, 1, 0);
    SelectObject(dc, previous);
}

void OpenTestOrResult(HWND window, int test) {
    const int profile = SelectedProfile();
    if (profile < 1 || profile > 3) return;
    const float score = ProfileScore(profile, test);
    if (score > 0.0f) {
        StatisticsMode = 1;
        CurrentTest = test;
        ChromePainted = 0;
        ShowPage(window, TestResultPage);
    } else if (score == 0.0f) {
        StatisticsMode = 0;
        StartTest(window, test);
    }
}

void OnStatisticsPageTap(HWND window, int x, int y) {
    if (TapOnGroupButtons(window, x, y)) return;
    const int test = RowsPageTest(x, y);
    if (test > 0) {
        OpenTestOrResult(window, test);
        return;
    }
    if (test < 0) return;  // a row that group D does not have
    const int s = PageLayout.LandscapeShift;
    if (x >= s + 199 && x <= s + 231 && y >= 13 && y <= 38) OpenPopup(ProfileSummaryPopup);
}

void PaintProfileSummaryPopup(HWND popup, HDC dc) {
    PaintInfoPopup(popup, dc, u"PROFILE SUMMARY:", BuildProfileSummaryText);
}

}  // namespace innerscope
