// Creaseway's parameters for the shell: its page and pop-up tables, its
// records and its bitmaps, and the information pop-up that the section menus
// and the results page open.
#include "creaseway.h"

namespace creaseway {

namespace {

// "Stats" on the Profiles page shows the results of section A; the shell has
// already taken the button away and asked for a repaint.
void ShowStatistics() {
    CurrentPage = StatisticsPage;
    CurrentSection = 1;
}

HWND InformationWindow = nullptr;
LPCWSTR ComposeInformationText() { return BuildInformationText(InformationWindow); }

void PaintInformationPopup(HWND popup, HDC dc) {
    InformationWindow = popup;
    PaintInfoPopup(popup, dc, u"Information:", ComposeInformationText);
}

// A first run writes these besides zeroing the answer blocks, so a record
// whose flag byte is 0 holds nothing of what it held before.
constexpr StatusSeed Seeds[] = {{1, 1, 0},  {2, 1, 0},  {3, 1, 0},  {4, 4, 0},
                                {8, 4, 7},  {12, 1, 0}, {13, 1, 0}, {14, 1, 0},
                                {15, 1, 0}, {PalmStatus::SelectedProfile, 4, 1}};

// Every page takes its taps while the information pop-up is open: the
// pop-up is in front again (the shell brought it back when the press brought
// the main window forward), and the tap still works on the page.  The
// Profiles page moves its button on its next paint after a rotation.
constexpr PageEntry Pages[] = {
    {.page = MainMenuPage, .painter = PaintMainMenuPage, .tap = OnMainMenuPageTap,
     .tapsUnderPopup = true},
    {.page = ProfilesPage, .painter = PaintProfilesPage, .tap = OnProfilesPageTap,
     .tapsUnderPopup = true, .command = OnProfilesPageCommand},
    {.page = ProfileSetupPage, .painter = PaintProfileSetupPage, .tap = OnProfileSetupPageTap,
     .tapsUnderPopup = true, .command = OnProfileSetupPageCommand},
    {.page = PalmLinesMenuPage, .painter = PaintPalmLinesMenuPage, .tap = OnPalmLinesMenuPageTap,
     .tapsUnderPopup = true},
    {.page = FingersMenuPage, .painter = PaintFingersMenuPage, .tap = OnFingersMenuPageTap,
     .tapsUnderPopup = true},
    {.page = ExtrasMenuPage, .painter = PaintExtrasMenuPage, .tap = OnExtrasMenuPageTap,
     .tapsUnderPopup = true},
    {.page = StatisticsPage, .painter = PaintStatisticsPage, .tap = OnStatisticsPageTap,
     .tapsUnderPopup = true},
    {.page = QuestionPage, .painter = PaintQuestionPage, .tap = OnQuestionPageTap,
     .tapsUnderPopup = true, .teardown = TearDownQuestionPage},
};

// The information pop-up stands 240 x 240 below the page's heading on the
// tall screens and at the top of the others.
constexpr PopupEntry Popups[] = {
    {InformationPopup, PaintInformationPopup, {0, 38, 240, 278}, {0, 0, 240, 240}},
};

}  // namespace

const ShellParameters Parameters = {
    .className = u"Creaseway",
    .windowTitle = u"Creaseway Maxa",
    .iconId = 431,
    .acceleratorId = 32649,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 320x240, 240x240, 480x640, 640x480, 480x480 "
        u"screens are only supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Creaseway",
    .startupPauseMs = 0,
    .mainWindowProc = DefMainWindowProc,
    .hasPrefs = true,
    .profileDefaults = {{u"Nobody", u"", u"30", u"1", u"2005", u"Male"}},
    .gameStatusSize = PalmStatusRecordSize,
    .statusInitialisedOffset = PalmStatus::Initialised,
    .statusSeeds = Seeds,
    .statusSeedCount = int(sizeof Seeds / sizeof Seeds[0]),
    .statusZeroFrom = PalmStatus::ProfileAnswers,
    .statusZeroTo = PalmStatusRecordSize,
    .selectedProfileOffset = PalmStatus::SelectedProfile,
    .detailLevelOffset = -1,
    .sanitizeGameStatus = nullptr,
    .clearOffset = PalmStatus::ProfileAnswers,
    .clearStride = PalmStatus::ProfileAnswersStride,
    .clearSize = PalmStatus::ProfileAnswersStride,
    .pages = Pages,
    .pageCount = int(sizeof Pages / sizeof Pages[0]),
    .popups = Popups,
    .popupCount = int(sizeof Popups / sizeof Popups[0]),
    .popupOkId = IdButton1,
    .popupShellCalls = true,
    .panelSmall = {436, 426, 428, 424},
    .panelLarge = {319, 427, 429, 425},
    .panelWideInLandscape = false,
    .tabStyle = TabBannerTall,
    .tabBanner = 447,
    .tabCorners = {414, 416, 415, 417},
    .profileTabWidth = 48,
    .headerRightFollowsHeaderX = true,
    .iconPairSmall = 406,
    .iconPairLarge = 407,
    .arrowSmall = 404,
    .arrowLarge = 405,
    .backSmall = 320,
    .backLarge = 321,
    .actionLabel = u"Stats",
    .actionId = IdButton1,
    .actionInLandscape = true,
    .profilesAction = ShowStatistics,
    .setupOkId = IdButton1,
    .lastFieldLabel = u"Gender:",
    .lastFieldHint = u"or: Female",
    .setupBackground = SetupPicture,
    .setupBitmap = 437,
    .setupSideBitmap = 570,
};

void ResetCreaseway() {
    ResetQuestionnaire();
    ReadingViewCreated = 0;
    PictureOriginX = 10;
    PictureOriginY = 57;
    NoneButtonX = 0;
    NoneButtonY = 0;
}

}  // namespace creaseway
