// Creaseway's parameters for the shell, its main window procedure and its
// page machine: the taps of the eight pages, the questionnaire's navigation,
// the profile pages' commands, the settings-change teardown and the
// information pop-up.
#include "creaseway.h"

namespace creaseway {

int ReadingViewCreated = 0;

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

constexpr PageEntry Pages[] = {
    {MainMenuPage, PaintMainMenuPage},
    {ProfilesPage, PaintProfilesPage},
    {ProfileSetupPage, PaintProfileSetupPage},
    {PalmLinesMenuPage, PaintPalmLinesMenuPage},
    {FingersMenuPage, PaintFingersMenuPage},
    {ExtrasMenuPage, PaintExtrasMenuPage},
    {StatisticsPage, PaintStatisticsPage},
    {QuestionPage, PaintQuestionPage},
};

constexpr PopupEntry Popups[] = {
    {InformationPopup, PaintInformationPopup},
};

// The buttons of page 7 as they are drawn: 32 x 28 in the bar at the foot of
// the portrait page, 32 x 18 in the row above the picture in the other modes
// (so that a tap on the picture's top never also works a button).
bool InQuestionButton(int x, int y, int left, int top) {
    const int height = IsTallMode() ? 28 : 18;
    return Inside(x, y, left, top, left + 32, top + height);
}

void DestroyReadingView(HWND window) {
    DestroyPageControl(window, IdText1);
    ReadingViewCreated = 0;
}

// Page 7: the answer picture first, then previous, else next, else the menu
// button.  In the button row of the landscape and square screens the menu
// button's area meets the previous button's on one column, which is drawn
// as the previous button: a tap there works that button alone.
void OnQuestionPageTap(HWND window, int x, int y) {
    switch (CurrentSection) {
    case 1: HitTestPalmLinesAnswers(window, x, y); break;
    case 2: HitTestFingersAnswers(window, x, y); break;
    case 3: HitTestExtrasAnswers(window, x, y); break;
    default: break;
    }
    const int n = QuestionCountOf(CurrentSection, CurrentTopic);
    const int q = CurrentQuestion;

    if (InQuestionButton(x, y, PageLayout.PrevX, PageLayout.PrevY)) {
        if (ReadingMode == 1 && q <= n) {
            ReadingMode = 0;
            DestroyReadingView(window);
            PageControlsCreated = 0;
            ShowWholePage(window);
        } else if (ReadingMode == 0 && q >= 2 && q <= n) {
            CurrentQuestion = q - 1;
            ReadingMode = 1;
            PageControlsCreated = 0;
            ShowWholePage(window);
        }
    } else if (InQuestionButton(x, y, PageLayout.NextX, PageLayout.NextY)) {
        if (ReadingMode == 0) {
            const int slot = AnswerSlotOf();
            if (slot != 0 && AnswerProfile() != 0) {
                if (GetAnswer(slot) == 0) {
                    MessageBoxW(window,
                                u"Before you move to the next question please answer this one by "
                                u"selecting one choice (Minimum)!",
                                u"Please answer..", MB_ICONERROR);
                    ShowWholePage(window);
                } else {
                    ReadingMode = 1;
                    PageControlsCreated = 0;
                    ShowWholePage(window);
                }
            }
        } else if (q <= n) {
            // The next question, or after the last reading the summary.
            CurrentQuestion = q + 1;
            if (q < n) ReadingMode = 0;
            DestroyReadingView(window);
            PageControlsCreated = 0;
            ShowWholePage(window);
        }
    } else if (InQuestionButton(x, y, PageLayout.HomeX, PageLayout.HomeY)) {
        if (CurrentQuestion > QuestionCountOf(CurrentSection, CurrentTopic) ||
            MessageBoxW(window, u"Do you want to abandon and go back to the previous menu?",
                        u"Abandon this page", MB_ICONWARNING | MB_YESNO) == IDYES) {
            const bool known = CurrentSection >= 1 && CurrentSection <= SectionCount;
            LeaveQuestionPage(window, known ? 2 + CurrentSection : MainMenuPage);
        } else {
            ShowWholePage(window);
        }
    }
}

// WM_WININICHANGE: the reading view goes, so that the repaint builds it again
// in the new layout.  The profile pages are the shell's: the Profiles page
// moves its button on its next paint, Profile Setup rebuilds its fields
// keeping what was typed.
void TearDownPageControls(HWND window) {
    if (CurrentPage == QuestionPage && ReadingMode == 1) DestroyReadingView(window);
}

// The information pop-up stands 240 x 240 below the page's heading on the
// tall screens and at the top of the others.
int InformationPopupTop() { return IsTallMode() ? 38 : 0; }

// After a rotation the open pop-up goes where an opening in the new mode
// would put it.
void PlaceInformationPopup() { MovePopupWindow(0, InformationPopupTop(), 240, 240); }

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
    .mainWindowProc = MainWindowProc,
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
    .placePopup = PlaceInformationPopup,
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

void ShowWholePage(HWND window) {
    AnswerAreaOnly = 0;
    InvalidateScreen(window, ScreenMode);
}

void LeaveQuestionPage(HWND window, int page) {
    if (ReadingViewCreated || GetDlgItem(window, IdText1)) DestroyReadingView(window);
    CurrentPage = page;
    PageControlsCreated = 0;
    ShowWholePage(window);
}

void OpenInformationPopup() {
    PopupPage = InformationPopup;
    PopupControlsCreated = 0;
    CreatePopupWindow(AppInstance, 0, InformationPopupTop(), 240, 240);
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
    case WM_HOTKEY:
        return 0;
    case WM_LBUTTONDOWN:
        OnMainWindowTap(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        if (OnMainWindowCommand(window, message, wParam, lParam) == 0) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_WININICHANGE:
        if (wParam == SPI_SETSIPINFO) return 0;
        TearDownPageControls(window);
        OnMainWindowSettingChange(window, wParam);
        ShowWholePage(window);
        return 0;
    default:
        // Paint, activation, focus, the keys, closing from the desktop (which
        // saves both records as the exit box does) and destruction.
        return DefMainWindowProc(window, message, wParam, lParam);
    }
}

void OnMainWindowTap(HWND window, int x, int y) {
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    // An open pop-up is in front again (the shell brought it back when the
    // press brought this window forward); the tap still works on the page.
    switch (CurrentPage) {
    case MainMenuPage:
        OnMainMenuTap(window, x, y);
        break;
    case ProfilesPage:
    case ProfileSetupPage:
        OnProfilePagesTap(window, x, y);
        break;
    case PalmLinesMenuPage:
    case FingersMenuPage:
    case ExtrasMenuPage:
        OnSectionMenuTap(window, x, y);
        break;
    case StatisticsPage:
        OnStatisticsPageTap(window, x, y);
        break;
    case QuestionPage:
        OnQuestionPageTap(window, x, y);
        break;
    default:
        break;
    }
}

int OnMainWindowCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id != IdButton1 && id != IdOption1 && id != IdButton2)
        return int(DefWindowProcW(window, message, wParam, lParam));
    if (id == IdButton1) OnProfilePagesCommand(window, id);
    return 1;
}

}  // namespace creaseway
