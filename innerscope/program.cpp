// Innerscope's parameters for the shell, its main window procedure and its
// page machine: the page and pop-up tables, the frame of the stylus handler,
// the commands of the child controls, the settings-change teardown and the
// question page's pen-up advance.
#include "games.h"
#include "innerscope.h"

namespace innerscope {
namespace {

// What "Stats" on the Profiles page leads to; the shell has already taken
// the button away and asked for a repaint.
void ShowStatistics() {
    StatisticsMode = 1;
    ClearTestAnswers();
    CurrentGroup = 1;
    CurrentPage = StatisticsPage;
}

constexpr StatusSeed Seeds[] = {
    {4, 4, 0}, {8, 4, 7}, {12, 1, 0}, {13, 1, 0}, {TestStatus::SelectedProfile, 4, 1}};

constexpr PageEntry Pages[] = {
    {MainMenuPage, PaintMainMenuPage},
    {ProfilesPage, PaintProfilesPage},
    {ProfileSetupPage, PaintProfileSetupPage},
    {TestMenuPage, PaintTestMenuPage},
    {QuestionPage, PaintQuestionPage},
    {TestResultPage, PaintTestResultPage},
    {StatisticsPage, PaintStatisticsPage},
    {GamesMenuPage, PaintGamesMenuPage},
    {GamePage, PaintGamePage},
    {AnalysisMenuPage, PaintAnalysisMenuPage},
    {BirthDatePage, PaintBirthDatePage},
};

void PaintProfileSummaryPopup(HWND popup, HDC dc) {
    PaintInfoPopup(popup, dc, u"PROFILE SUMMARY:", BuildProfileSummaryText);
}

// The pop-ups stand 240 x 240, at y 80 on the tall screens; the profile
// summary always at the top.
constexpr PopupEntry Popups[] = {
    {ProfileSummaryPopup, PaintProfileSummaryPopup, {0, 0, 240, 240}, {0, 0, 240, 240}},
    {ConclusionPopup, PaintConclusionPopup, {0, 80, 240, 320}, {0, 0, 240, 240}},
    {AnalysisPopup, PaintAnalysisPopup, {0, 80, 240, 320}, {0, 0, 240, 240}},
};

// WM_WININICHANGE other than the input panel's: the controls of the pages
// that lay them out by mode go, so that their painters build them again.
void TearDownPageControls(HWND window) {
    switch (CurrentPage) {
    case GamePage:
        DestroyGameControls(window);
        PageControlsCreated = 0;
        break;
    case BirthDatePage:
        DestroyBirthDateLists(window);
        PageControlsCreated = 0;
        break;
    case QuestionPage:
        ChromePainted = 0;
        break;
    default:
        break;
    }
}

}  // namespace

const ShellParameters Parameters = {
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
    .popups = Popups,
    .popupCount = int(sizeof Popups / sizeof Popups[0]),
    .popupOkId = IdButton1,
    .popupShellCalls = true,
    .placePopup = nullptr,
    .panelSmall = {436, 426, 428, 424},
    .panelLarge = {319, 427, 429, 425},
    .panelWideInLandscape = true,
    .tabStyle = TabBannerStrip,
    .tabBanner = 326,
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
    .setupBitmap = 326,
    .setupSideBitmap = 0,
};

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

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HOTKEY:
        return 0;
    case WM_LBUTTONDOWN:
        OnMainWindowTap(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (CurrentPage == QuestionPage) OnQuestionPagePenUp(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        if (OnMainWindowCommand(window, message, wParam, lParam) == 0) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_WININICHANGE:
        if (wParam == SPI_SETSIPINFO) return 0;
        TearDownPageControls(window);
        // Profile Setup keeps its fields and what was typed in them; every
        // page re-enters full screen and is painted in the new layout.
        OnMainWindowSettingChange(window, wParam);
        OnMainWindowPaint(window);
        return 0;
    default:
        // Creation, paint, activation, focus, the up and down keys, closing
        // from the desktop (which saves both records as the exit box does)
        // and destruction.
        return DefMainWindowProc(window, message, wParam, lParam);
    }
}

void OnMainWindowTap(HWND window, int x, int y) {
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    // While a pop-up is open a press only brings it to the front (the shell
    // brought it back when the press brought this window forward): no page
    // acts under it, so no second pop-up can open over the first.
    if (PopupPage != 0) return;
    switch (CurrentPage) {
    case MainMenuPage:
        OnMainMenuTap(window, x, y);
        break;
    case ProfilesPage:
    case ProfileSetupPage:
        OnProfilePagesTap(window, x, y);
        break;
    case TestMenuPage:
        OnTestMenuTap(window, x, y);
        break;
    case QuestionPage:
        OnQuestionPageTap(window, x, y);
        break;
    case TestResultPage:
        OnTestResultTap(window, x, y);
        break;
    case StatisticsPage:
        OnStatisticsTap(window, x, y);
        break;
    case GamesMenuPage:
        OnGamesMenuTap(window, x, y);
        break;
    case GamePage:
        OnGamePageTap(window, x, y);
        break;
    case AnalysisMenuPage:
        OnAnalysisMenuTap(window, x, y);
        break;
    case BirthDatePage:
        OnBirthDatePageTap(window, x, y);
        break;
    default:
        break;
    }
}

int OnMainWindowCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id != IdButton1 && id != IdButton2 && id != IdOption1)
        return int(DefWindowProcW(window, message, wParam, lParam));
    switch (CurrentPage) {
    case ProfilesPage:
    case ProfileSetupPage:
        if (id == IdButton1) OnProfilePagesCommand(window, id);
        break;
    case TestResultPage:
        // The page's buttons act only while no pop-up is open over it.
        if (PopupPage == 0) OnTestResultCommand(window, id);
        break;
    default:
        break;
    }
    return 1;
}

}  // namespace innerscope
