// Skyloom's parameters for the shell, its main window procedure and the page
// state the pages share: the window procedure hands each tap to the handler
// of the current page and each key to the reading page, and tears the page's
// controls down on a settings change; every main-menu paint resets the
// reading.  Skyloom keeps no profiles and opens no pop-up.
#include "skyloom.h"

namespace skyloom {

int MenuSubPage = 0;
int ReadingKind = KindNone;
int ReadingPageNumber = 0;
int NumerologySubPage = 0;
int ReadingPageCount[6] = {0, 3, 4, 0, 10, 4};
int ChosenSign = 0;
int NumerologyNumber = 0;
int ChooserIAmSign = 1;
int ChooserLoverSign = 1;
int IAmSign = 0;
int LoverSign = 0;
int ReadAllTopics = 0;
int BirthDayIndex = 0;
int BirthMonthIndex = 0;
int BirthYearIndex = 0;
int TopicListRefreshed = 0;
HWND MonthListWindow = nullptr;
HWND YearListWindow = nullptr;

namespace {

constexpr StatusSeed Seeds[] = {{12, 4, 0}, {40, 4, 7}, {47, 1, 0}, {46, 1, 0}};

constexpr PageEntry Pages[] = {
    {MainMenuPage, PaintMainMenuPage},
    {CompatibilityChooserPage, PaintCompatibilityChooserPage},
    {ForecastMenuPage, PaintForecastMenuPage},
    {SignProfileMenuPage, PaintSignProfileMenuPage},
    {NumerologyMenuPage, PaintNumerologyMenuPage},
    {ReadingPage, PaintReadingPage},
};

// WM_WININICHANGE: the controls of the page go, so that its painter builds
// them again in the new layout.  The date lists keep what was chosen.
void TearDownPageControls(HWND window) {
    if (CurrentPage == NumerologyMenuPage) {
        TearDownDateLists();
        PageControlsCreated = 0;
    } else if (CurrentPage == ReadingPage &&
               (ReadingKind == KindCompatibility || ReadingKind == KindForecast ||
                ReadingKind == KindSignProfile || ReadingKind == KindNumerology)) {
        DestroyPageControl(window, IdText1);
        PageControlsCreated = 0;
    }
}

}  // namespace

void Repaint(HWND window) { InvalidateScreen(window, ScreenMode); }

const ShellParameters Parameters = {
    .className = u"Skyloom",
    .windowTitle = u"Skyloom",
    .iconId = 133,
    .acceleratorId = 2,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Skyloom",
    .startupPauseMs = 0,
    .mainWindowProc = MainWindowProc,
    .hasPrefs = false,
    .profileDefaults = {},
    .gameStatusSize = ZodiacStatusRecordSize,
    .statusInitialisedOffset = ZodiacStatus::Initialised,
    .statusSeeds = Seeds,
    .statusSeedCount = int(sizeof Seeds / sizeof Seeds[0]),
    .statusZeroFrom = 0,
    .statusZeroTo = 0,
    .selectedProfileOffset = -1,
    .detailLevelOffset = -1,
    .sanitizeGameStatus = nullptr,
    .clearOffset = 0,
    .clearStride = 0,
    .clearSize = 0,
    .pages = Pages,
    .pageCount = int(sizeof Pages / sizeof Pages[0]),
    .popups = nullptr,
    .popupCount = 0,
    .popupOkId = 0,
    .popupShellCalls = false,
};

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_TIMER:
        return 0;
    case WM_WININICHANGE:
        if (wParam == SPI_SETSIPINFO) return 0;
        TearDownPageControls(window);
        OnMainWindowSettingChange(window, wParam);
        return 0;
    case WM_KEYUP:
        OnMainWindowKeyUp(window, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnMainWindowTap(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        // Creation, destruction, paint, activation, the focus loss and
        // closing from the desktop are the shell's shared rules.
        return DefMainWindowProc(window, message, wParam, lParam);
    }
}

void OnMainWindowTap(HWND window, int x, int y) {
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    switch (CurrentPage) {
    case MainMenuPage: OnMainMenuTap(window, x, y); break;
    case CompatibilityChooserPage: OnCompatibilityChooserTap(window, x, y); break;
    case ForecastMenuPage: OnForecastMenuTap(window, x, y); break;
    case SignProfileMenuPage: OnSignProfileMenuTap(window, x, y); break;
    case NumerologyMenuPage: OnNumerologyMenuTap(window, x, y); break;
    case ReadingPage: OnReadingPageTap(window, x, y); break;
    default: break;
    }
}

void OnMainWindowKeyUp(HWND window, WPARAM key) {
    if (CurrentPage == ReadingPage) OnReadingPageKeyUp(window, key);
}

void ResetReadingState() {
    ReadingPageCount[1] = 3;
    ReadingPageCount[2] = 4;
    ReadingPageCount[4] = 10;
    ReadingPageCount[5] = 4;
    IAmSign = 0;
    LoverSign = 0;
    ChosenSign = 0;
    NumerologyNumber = 0;
    ReadAllTopics = 0;
    TextBuffer[0] = 0;
    ChooserIAmSign = 1;
    ChooserLoverSign = 1;
    BirthDayIndex = 0;
    BirthMonthIndex = 0;
    BirthYearIndex = 0;
    FirstPageRating = 0;
    SecondPageRating = 0;
    ThirdPageRating = 0;
    FourthPageRating = 0;
    ReadingPageNumber = 1;
    TextViewHeightCut = 0;
    PageControlsCreated = 0;
    NumerologySubPage = 0;
}

void ResetProgramState() {
    ResetReadingState();
    CurrentPage = MainMenuPage;
    MenuSubPage = 0;
    ReadingKind = KindNone;
    ReadingPageNumber = 0;
    TopicListRefreshed = 0;
    SummaryRowGap = 0;
    DestroyDateLists();
}

}  // namespace skyloom
