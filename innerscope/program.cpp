// Innerscope's parameters for the shell: its page and pop-up tables, its
// records and its bitmaps.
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

// No page takes taps while a pop-up is open: a press then only brings the
// pop-up to the front, so no second pop-up can open over the first.
constexpr PageEntry Pages[] = {
    {.page = MainMenuPage, .painter = PaintMainMenuPage, .tap = OnMainMenuPageTap},
    {.page = ProfilesPage, .painter = PaintProfilesPage, .tap = OnProfilesPageTap,
     .command = OnProfilesPageCommand},
    {.page = ProfileSetupPage, .painter = PaintProfileSetupPage, .tap = OnProfileSetupPageTap,
     .command = OnProfileSetupPageCommand},
    {.page = TestMenuPage, .painter = PaintTestMenuPage, .tap = OnTestMenuPageTap},
    {.page = QuestionPage, .painter = PaintQuestionPage, .tap = OnQuestionPageTap,
     .penUp = OnQuestionPagePenUp, .teardown = TearDownQuestionPage},
    {.page = TestResultPage, .painter = PaintTestResultPage, .tap = OnTestResultPageTap,
     .command = OnTestResultPageCommand},
    {.page = StatisticsPage, .painter = PaintStatisticsPage, .tap = OnStatisticsPageTap},
    {.page = GamesMenuPage, .painter = PaintGamesMenuPage, .tap = OnGamesMenuPageTap},
    {.page = GamePage, .painter = PaintGamePage, .tap = OnGamePageTap,
     .teardown = TearDownGamePage},
    {.page = AnalysisMenuPage, .painter = PaintAnalysisMenuPage, .tap = OnAnalysisMenuPageTap},
    {.page = BirthDatePage, .painter = PaintBirthDatePage, .tap = OnBirthDatePageTap,
     .teardown = TearDownBirthDatePage},
};

// The pop-ups stand 240 x 240, at y 80 on the tall screens; the profile
// summary always at the top.
constexpr PopupEntry Popups[] = {
    {ProfileSummaryPopup, PaintProfileSummaryPopup, {0, 0, 240, 240}, {0, 0, 240, 240}},
    {ConclusionPopup, PaintConclusionPopup, {0, 80, 240, 320}, {0, 0, 240, 240}},
    {AnalysisPopup, PaintAnalysisPopup, {0, 80, 240, 320}, {0, 0, 240, 240}},
};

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
    .mainWindowProc = DefMainWindowProc,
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

}  // namespace innerscope
