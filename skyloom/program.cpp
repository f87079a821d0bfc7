// Skyloom's parameters for the shell, its page table and the page state the
// pages share; every main-menu paint resets the reading.  Skyloom keeps no
// profiles and opens no pop-up.
#include "skyloom.h"

namespace skyloom {

// Holds the state that the menu and reading pages pass to one another, and the tables that tell
// the shell which functions serve which page. A menu tap records its choice in these globals and
// shows the next page, whose painter reads them back. Two resets restore the starting values, one
// for the reading alone and one for the whole program.
int MenuSubPage = 0;
int ReadingKind = KindNone;
int ReadingPageNumber = 0;
int NumerologySubPage = 0;
// Entry 4 is the sign profile's page count and entry 5 numerology's. Entries 0 and 3 stay 0 and
// are not touched by the reset.
int ReadingPageCount[6] = {0, 3, 4, 0, 10, 4};
int ChosenSign = 0;
int NumerologyNumber = 0;
// The choosers start on sign 1, whereas 0 in ChosenSign means that no sign is chosen.
int ChooserIAmSign = 1;
int ChooserLoverSign = 1;
int IAmSign = 0;
int LoverSign = 0;
int ReadAllTopics = 0;
// Rows of the date lists, not calendar values: 0, 0, 0 stands for 1 January 2007.
int BirthDayIndex = 0;
int BirthMonthIndex = 0;
int BirthYearIndex = 0;
int TopicListRefreshed = 0;
HWND MonthListWindow = nullptr;
HWND YearListWindow = nullptr;

namespace {

constexpr StatusSeed Seeds[] = {{12, 4, 0}, {40, 4, 7}, {47, 1, 0}, {46, 1, 0}};

// Handlers not named in an entry are left at their default.
constexpr PageEntry Pages[] = {
    {.page = MainMenuPage, .painter = PaintMainMenuPage, .tap = OnMainMenuPageTap},
    {.page = CompatibilityChooserPage, .painter = PaintCompatibilityChooserPage,
     .tap = OnCompatibilityChooserPageTap},
    {.page = ForecastMenuPage, .painter = PaintForecastMenuPage, .tap = OnForecastMenuPageTap},
    {.page = SignProfileMenuPage, .painter = PaintSignProfileMenuPage,
     .tap = OnSignProfileMenuPageTap},
    {.page = NumerologyMenuPage, .painter = PaintNumerologyMenuPage, .tap = OnNumerologyMenuPageTap,
     .teardown = TearDownNumerologyMenuPage},
    {.page = ReadingPage, .painter = PaintReadingPage, .tap = OnReadingPageTap,
     .keyUp = OnReadingPageKeyUp, .teardown = TearDownReadingPage},
};

}  // namespace

const ShellParameters Parameters = {
    .className = u"Skyloom",
    .windowTitle = u"Skyloom",
    .iconId = 133,
    .acceleratorId = 2,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Skyloom",
    .startupPauseMs = 0,
    .mainWindowProc = DefMainWindowProc,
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

// Leaves MenuSubPage and ReadingKind as they are.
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
    // Lets the next page that needs controls create them.
    PageControlsCreated = 0;
    NumerologySubPage = 0;
}

void ResetProgramState() {
    ResetReadingState();
    CurrentPage = MainMenuPage;
    MenuSubPage = 0;
    ReadingKind = KindNone;
    // Must follow ResetReadingState, which sets this to 1.
    ReadingPageNumber = 0;
    TopicListRefreshed = 0;
    SummaryRowGap = 0;
    // Also forgets any rows kept by a teardown, so the next date entry starts at the first rows.
    DestroyDateLists();
}

}  // namespace skyloom
