// Innerscope's parameters for the shell and its main window procedure.
#include <cmath>

#include "innerscope.h"

namespace innerscope {
namespace {

// The highest score of each test (its question count); slot 0 is unused.
constexpr int MaximumScores[TestStatus::ScoreSlots] = {
    0,  30, 30, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 25, 31, 31, 31,
    31, 31, 31, 31, 31, 42, 35, 34, 35, 29, 24, 24, 50, 27, 27, 26};

// A stored score that is not a number within its test's range reads as "not taken".
void SanitizeScores(BYTE* record) {
    for (int profile = 0; profile < 3; ++profile) {
        for (int test = 1; test < TestStatus::ScoreSlots; ++test) {
            int offset = TestStatus::Scores + TestStatus::ScoresStride * profile + 4 * test;
            float score = ReadRecordFloat(record, offset);
            if (!std::isfinite(score) || score < 0.0f || score > float(MaximumScores[test]))
                WriteRecordFloat(record, offset, 0.0f);
        }
    }
}

void ShowStatistics() { CurrentPage = 6; }

constexpr StatusSeed Seeds[] = {
    {4, 4, 0}, {8, 4, 7}, {12, 1, 0}, {13, 1, 0}, {TestStatus::SelectedProfile, 4, 1}};

constexpr PageEntry Pages[] = {
    {1, PaintProfilesPage},
    {2, PaintProfileSetupPage},
};

}  // namespace

const ShellParameters Parameters = {
    .kind = ProgramInnerscope,
    .className = u"Innerscope",
    .windowTitle = u"Innerscope Maxa",
    .iconId = 431,
    .acceleratorId = 431,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Innerscope",
    .startupPauseMs = 50,
    .mainWindowProc = MainWindowProc,
    .hasPrefs = true,
    .profileDefaults = {{u"Nobody", u"", u"30", u"1", u"2007", u"Male"}},
    .gameStatusSize = TestStatusRecordSize,
    .statusInitialisedOffset = TestStatus::Initialised,
    .statusSeeds = Seeds,
    .statusSeedCount = int(sizeof Seeds / sizeof Seeds[0]),
    .statusZeroFrom = TestStatus::Scores,
    .statusZeroTo = TestStatusRecordSize,
    .selectedProfileOffset = TestStatus::SelectedProfile,
    .detailLevelOffset = -1,
    .sanitizeGameStatus = SanitizeScores,
    .clearOffset = TestStatus::Scores,
    .clearStride = TestStatus::ScoresStride,
    .clearSize = TestStatus::ScoresStride,
    .pages = Pages,
    .pageCount = int(sizeof Pages / sizeof Pages[0]),
    .popups = nullptr,
    .popupCount = 0,
    .popupOkId = IdButton1,
    .popupShellCalls = true,
    .panelSmall = {436, 426, 428, 424},
    .panelLarge = {319, 427, 429, 425},
    .panelWideInLandscape = true,
    .tabStyle = TabBannerStrip,
    .tabCorners = {414, 416, 415, 417},
    .profileTabWidth = 48,
    .headerRightFollowsHeaderX = false,
    .iconPairSmall = 406,
    .iconPairLarge = 407,
    .arrowSmall = 404,
    .arrowLarge = 405,
    .backSmall = 320,
    .backLarge = 321,
    .actionLabel = u"Stats",
    .actionId = IdButton1,
    .actionInLandscape = false,
    .profilesAction = ShowStatistics,
    .setupOkId = IdButton1,
    .lastFieldLabel = u"Gender:",
    .lastFieldHint = u"or: Female",
    .setupBackground = SetupBannerRows,
};

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        OnMainWindowTap(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        if (OnMainWindowCommand(window, message, wParam, lParam) == 0) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefMainWindowProc(window, message, wParam, lParam);
    }
}

void OnMainWindowTap(HWND window, int x, int y) {
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    if (PopupPage != 0) ShowWindow(PopupWindow, SW_SHOWNORMAL);
    OnProfilePagesTap(window, x, y);
}

int OnMainWindowCommand(HWND window, UINT, WPARAM wParam, LPARAM) {
    OnProfilePagesCommand(window, LOWORD(wParam));
    return 1;
}

}  // namespace innerscope
