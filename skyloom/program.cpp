// Skyloom's parameters for the shell, its main window procedure and its page
// machine: the taps of the menu pages and the reading page, the keys, the
// steps through a reading, the reset every main-menu paint performs, the
// settings-change teardown and the exit save.  Skyloom keeps no profiles and
// opens no pop-up.
#include "skyloom.h"

namespace skyloom {

int MenuSubPage = 0;
int ReadingKind = KindNone;
int ReadingPage = 0;
int NumerologySubPage = 0;
int ReadingPageCount[6] = {0, 3, 4, 0, 10, 4};
int ChosenSign = 0;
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
    {PageMainMenu, PaintMainMenuPage},
    {PageChooser, PaintCompatibilityChooserPage},
    {PageForecastGrid, PaintForecastMenuPage},
    {PageSignProfile, PaintSignProfileMenuPage},
    {PageNumerology, PaintNumerologyMenuPage},
    {PageReading, PaintReadingPage},
};

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

// The close box in the top right corner of the menu pages.
bool InExitBox(int x, int y) {
    const int s = PageLayout.LandscapeShift;
    return Inside(x, y, 2 * (s + 111), 0, 2 * (s + 120), 17);
}

void Repaint(HWND window) { InvalidateScreen(window, ScreenMode); }

// The count of content pages of the current menu (0 for an index outside).
int PageCountOf(int menu) { return menu >= 0 && menu < 6 ? ReadingPageCount[menu] : 0; }

// ---------------------------------------------------------------------------
// Page 0, the main menu
// ---------------------------------------------------------------------------
void OnMainMenuTap(int x, int y, HWND window) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (x >= ox && x <= ox + 176) {
        struct Row {
            int top, bottom, page, menu;
        };
        static constexpr Row Rows[] = {{0, 17, PageChooser, MenuChooser},
                                       {18, 32, PageForecastGrid, MenuForecastGrid},
                                       {33, 48, PageSignProfile, MenuSignGrid},
                                       {49, 64, PageNumerology, MenuDateEntry}};
        for (const Row& row : Rows)
            if (y >= oy + row.top && y <= oy + row.bottom) {
                CurrentPage = row.page;
                MenuSubPage = row.menu;
                Repaint(window);
                return;
            }
    }
    if (InExitBox(x, y)) {
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

// ---------------------------------------------------------------------------
// Page 1, the compatibility chooser: two grids of 6 x 2 signs
// ---------------------------------------------------------------------------
// The sign of a chooser cell at an offset from the grid's corner, 0 for none.
int ChooserCell(int dx, int dy) {
    static constexpr int Columns[6][2] = {{0, 40},    {41, 80},   {81, 121},
                                          {122, 161}, {162, 200}, {201, 240}};
    int row = dy >= 0 && dy <= 40 ? 0 : dy >= 41 && dy <= 83 ? 1 : -1;
    if (row < 0) return 0;
    for (int c = 0; c < 6; ++c)
        if (dx >= Columns[c][0] && dx <= Columns[c][1]) return row * 6 + c + 1;
    return 0;
}

void OnChooserTap(int x, int y, HWND window) {
    const PageLayoutRecord& l = PageLayout;
    if (int sign = ChooserCell(x - l.OriginX, y - l.OriginY)) {
        ChooserIAmSign = sign;
        InvalidatePageRect(window, l.OriginX, l.OriginY, l.OriginX + 240, l.OriginY + 83);
    } else if (int lover = ChooserCell(x - l.SecondOriginX, y - l.SecondOriginY)) {
        ChooserLoverSign = lover;
        InvalidatePageRect(window, l.SecondOriginX, l.SecondOriginY, l.SecondOriginX + 240,
                             l.SecondOriginY + 83);
    }
    if (InExitBox(x, y)) {
        CurrentPage = PageMainMenu;
        ReadingKind = KindNone;
        Repaint(window);
    } else if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 90, l.HomeY + 15)) {
        // The chooser's paint set ReadingPage to 1 and copied the pair.
        ReadingKind = KindCompatibility;
        CurrentPage = PageReading;
        Repaint(window);
    }
}

// ---------------------------------------------------------------------------
// Pages 2 and 3: the sign grids of 4 x 3 signs, and the topic list
// ---------------------------------------------------------------------------
int GridColumn(int dx) {
    static constexpr int Columns[4][2] = {{0, 50}, {60, 110}, {120, 170}, {182, 232}};
    for (int c = 0; c < 4; ++c)
        if (dx >= Columns[c][0] && dx <= Columns[c][1]) return c + 1;
    return 0;
}

// The forecast grid: its rows have gaps between them.
int ForecastGridSign(int dx, int dy) {
    static constexpr int Rows[3][2] = {{0, 70}, {74, 146}, {150, 218}};
    const int column = GridColumn(dx);
    if (!column) return 0;
    for (int r = 0; r < 3; ++r)
        if (dy >= Rows[r][0] && dy < Rows[r][1]) return r * 4 + column;
    return 0;
}

// The sign-profile grid: its rows are tested in sign order and overlap, so
// the upper row wins where they meet.
int SignProfileGridSign(int dx, int dy) {
    static constexpr int Rows[3][2] = {{0, 70}, {37, 146}, {75, 218}};
    const int column = GridColumn(dx);
    if (!column) return 0;
    for (int r = 0; r < 3; ++r)
        if (dy >= Rows[r][0] && dy < Rows[r][1]) return r * 4 + column;
    return 0;
}

void OnForecastGridTap(int x, int y, HWND window) {
    if (int sign = ForecastGridSign(x - PageLayout.OriginX, y - PageLayout.OriginY)) {
        ReadingPage = 1;
        ChosenSign = sign;
        ReadingKind = KindForecast;
        CurrentPage = PageReading;
        Repaint(window);
    }
    if (InExitBox(x, y)) {
        CurrentPage = PageMainMenu;
        MenuSubPage = 0;
        Repaint(window);
    }
}

// The topic of a row of the sign-profile topic list: 1..10, 11 for "Show
// Everything!", 0 for none.
int TopicListRow(int dy) {
    static constexpr int Rows[11][2] = {{0, 20},    {22, 40},   {42, 62},   {64, 82},
                                        {84, 102},  {104, 124}, {126, 144}, {146, 166},
                                        {168, 186}, {188, 208}, {210, 230}};
    for (int r = 0; r < 11; ++r)
        if (dy >= Rows[r][0] && dy < Rows[r][1]) return r + 1;
    return 0;
}

void OnSignProfileMenuTap(int x, int y, HWND window) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (MenuSubPage == MenuSignGrid) {
        if (int sign = SignProfileGridSign(x - ox, y - oy)) {
            ChosenSign = sign;
            MenuSubPage = MenuTopicList;
            Repaint(window);
        } else if (InExitBox(x, y)) {
            CurrentPage = PageMainMenu;
            MenuSubPage = 0;
            Repaint(window);
        }
    } else if (MenuSubPage == MenuTopicList) {
        const int row = x >= ox && x <= ox + 220 ? TopicListRow(y - oy) : 0;
        if (row) {
            ReadAllTopics = row == 11 ? 1 : 0;
            ReadingPage = row == 11 ? 1 : row;
            ReadingKind = KindSignProfile;
            CurrentPage = PageReading;
            Repaint(window);
        } else if (InExitBox(x, y)) {
            MenuSubPage = MenuSignGrid;
            Repaint(window);
        }
    }
}

// ---------------------------------------------------------------------------
// Page 5: the date entry and the numerology topic list
// ---------------------------------------------------------------------------
LPCWSTR MonthName(int month) {
    static constexpr LPCWSTR Names[12] = {u"January",   u"February", u"March",    u"April",
                                          u"May",       u"June",     u"July",     u"August",
                                          u"September", u"October",  u"November", u"December"};
    return month >= 1 && month <= 12 ? Names[month - 1] : EmptyText;
}

// The box for a date that no calendar has; the lists keep what was chosen.
void RefuseDate(HWND window, int day, int month, int year) {
    WCHAR text[160];
    WCHAR number[16];
    wsprintfW(number, u"%d ", day);
    StringCchCopyW(text, 160, u"There is no ");
    StringCchCatW(text, 160, number);
    StringCchCatW(text, 160, MonthName(month));
    if (month == 2 && day == 29) {
        wsprintfW(number, u" in %d", year);
        StringCchCatW(text, 160, number);
    }
    StringCchCatW(text, 160, u".\nPlease choose a birth date that exists.");
    MessageBoxW(window, text, u"Birth date", MB_OK | MB_ICONEXCLAMATION);
}

void OnNumerologyMenuTap(int x, int y, HWND window) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (MenuSubPage == MenuDateEntry) {
        if (x >= ox && x <= ox + 140 && y >= oy && y < oy + 36) {
            const int day = DateListSelection(0);
            const int month = DateListSelection(1);
            const int year = DateListSelection(2);
            if (!DateExists(day + 1, month + 1, 2007 - year)) {
                RefuseDate(window, day + 1, month + 1, 2007 - year);
            } else {
                BirthDayIndex = day;
                BirthMonthIndex = month;
                BirthYearIndex = year;
                DestroyDateLists();
                SetFocus(window);
                TopicListRefreshed = 0;
                MenuSubPage = MenuNumerologyTopics;
                Repaint(window);
            }
        }
        if (InExitBox(x, y)) {
            DestroyDateLists();
            SetFocus(window);
            MenuSubPage = 0;
            CurrentPage = PageMainMenu;
            Repaint(window);
        }
    } else if (MenuSubPage == MenuNumerologyTopics) {
        static constexpr int Rows[6][2] = {{0, 30},   {34, 66},   {68, 100},
                                           {102, 134}, {136, 168}, {170, 202}};
        if (x >= ox && x <= ox + 220)
            for (int topic = 1; topic <= 6; ++topic)
                if (y >= oy + Rows[topic - 1][0] && y < oy + Rows[topic - 1][1]) {
                    NumerologySubPage = 1;
                    ReadingPage = topic;
                    ReadingKind = KindNumerology;
                    CurrentPage = PageReading;
                    Repaint(window);
                    break;
                }
        if (InExitBox(x, y)) {
            MenuSubPage = MenuDateEntry;
            PageControlsCreated = 0;
            Repaint(window);
        }
    }
}

// ---------------------------------------------------------------------------
// Page 6, the reading page
// ---------------------------------------------------------------------------
// A button's box is its 32 pixels across and 28 down from its corner.  In
// the landscape and square modes the back, previous and next buttons stand
// side by side, so a box ends where its neighbour begins: the pixel where two
// buttons meet belongs to the one drawn on it, and one tap does one thing.
bool InButtonBox(int x, int y, int left, int top) { return Inside(x, y, left, top, left + 31, top + 28); }

void LeaveReading(HWND window) {
    DestroyTextView();
    const int kind = ReadingKind;
    ReadingKind = KindNone;
    switch (kind) {
    case KindCompatibility:
        MenuSubPage = MenuChooser;
        CurrentPage = PageChooser;
        break;
    case KindForecast:
        MenuSubPage = MenuForecastGrid;
        CurrentPage = PageForecastGrid;
        break;
    case KindSignProfile:
        MenuSubPage = MenuTopicList;
        ReadingPage = 0;
        CurrentPage = PageSignProfile;
        break;
    default:
        MenuSubPage = MenuNumerologyTopics;
        CurrentPage = PageNumerology;
        break;
    }
    Repaint(window);
}

// Whether the back box asks before it leaves: only in the middle of a
// reading, never on its last page.
bool BackAsks() {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        return ReadingPage <= PageCountOf(MenuSubPage);
    case KindSignProfile:
        return ReadAllTopics == 1 && ReadingPage < ReadingPageCount[4];
    default:
        return false;
    }
}

void OnReadingPageTap(int x, int y, HWND window) {
    if (ReadingKind != KindCompatibility && ReadingKind != KindForecast &&
        ReadingKind != KindSignProfile && ReadingKind != KindNumerology)
        return;
    const PageLayoutRecord& l = PageLayout;
    if (InButtonBox(x, y, l.PrevX, l.PrevY))
        ShowPreviousReadingPage(window);
    else if (InButtonBox(x, y, l.NextX, l.NextY))
        ShowNextReadingPage(window);
    if (!InButtonBox(x, y, PageLayout.HomeX, PageLayout.HomeY)) return;
    if (BackAsks() &&
        MessageBoxW(window, u"Do you want to abandon and go back to the previous screen?",
                    u"Abandon this page", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        Repaint(window);
        return;
    }
    LeaveReading(window);
}

// WM_WININICHANGE: the controls of the page go, so that its painter builds
// them again in the new layout.  The date lists keep what was chosen.
void TearDownPageControls(HWND window) {
    if (CurrentPage == PageNumerology) {
        TearDownDateLists();
        PageControlsCreated = 0;
    } else if (CurrentPage == PageReading &&
               (ReadingKind == KindCompatibility || ReadingKind == KindForecast ||
                ReadingKind == KindSignProfile || ReadingKind == KindNumerology)) {
        DestroyPageControl(window, IdText1);
        PageControlsCreated = 0;
    }
}

// A step the reading allows: the page's view goes and the page repaints
// with the view of the new page.
void StepTo(HWND window, int* counter, int by) {
    *counter += by;
    PageControlsCreated = 0;
    DestroyTextView();
    Repaint(window);
}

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
        OnMainWindowKeyUp(wParam, window);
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
    case PageMainMenu: OnMainMenuTap(x, y, window); break;
    case PageChooser: OnChooserTap(x, y, window); break;
    case PageForecastGrid: OnForecastGridTap(x, y, window); break;
    case PageSignProfile: OnSignProfileMenuTap(x, y, window); break;
    case PageNumerology: OnNumerologyMenuTap(x, y, window); break;
    case PageReading: OnReadingPageTap(x, y, window); break;
    default: break;
    }
}

void OnMainWindowKeyUp(WPARAM key, HWND window) {
    if (CurrentPage != PageReading) return;
    if (key == VK_LEFT)
        ShowPreviousReadingPage(window);
    else if (key == VK_RIGHT)
        ShowNextReadingPage(window);
    else if (key == VK_UP || key == VK_DOWN)
        ScrollTextView(key);
}

void ShowPreviousReadingPage(HWND window) {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        if (ReadingPage >= 2 && ReadingPage <= PageCountOf(MenuSubPage))
            StepTo(window, &ReadingPage, -1);
        break;
    case KindSignProfile:
        if (ReadAllTopics == 1 && ReadingPage >= 2 && ReadingPage <= ReadingPageCount[4])
            StepTo(window, &ReadingPage, -1);
        break;
    case KindNumerology:
        if (ReadingPage >= 3 && ReadingPage <= 5 && NumerologySubPage > 1)
            StepTo(window, &NumerologySubPage, -1);
        break;
    default:
        break;
    }
}

void ShowNextReadingPage(HWND window) {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        if (ReadingPage >= 1 && ReadingPage <= PageCountOf(MenuSubPage))
            StepTo(window, &ReadingPage, 1);
        break;
    case KindSignProfile:
        if (ReadAllTopics == 1 && ReadingPage >= 1 && ReadingPage < ReadingPageCount[4])
            StepTo(window, &ReadingPage, 1);
        break;
    case KindNumerology:
        if (((ReadingPage == 3 || ReadingPage == 4) && NumerologySubPage < ReadingPageCount[5]) ||
            (ReadingPage == 5 && NumerologySubPage < 3))
            StepTo(window, &NumerologySubPage, 1);
        break;
    default:
        break;
    }
}

void DestroyTextView() {
    HWND view = TextViewWindow;
    TextViewWindow = nullptr;
    if (view && IsWindow(view)) DestroyWindow(view);
}

void ResetReadingState() {
    ReadingPageCount[1] = 3;
    ReadingPageCount[2] = 4;
    ReadingPageCount[4] = 10;
    ReadingPageCount[5] = 4;
    IAmSign = 0;
    LoverSign = 0;
    ChosenSign = 0;
    ReadAllTopics = 0;
    TextBuffer[0] = 0;
    FirstStoredNumber = 0;
    SecondStoredNumber = 0;
    ChooserIAmSign = 1;
    ChooserLoverSign = 1;
    BirthDayIndex = 0;
    BirthMonthIndex = 0;
    BirthYearIndex = 0;
    FirstPageRating = 0;
    SecondPageRating = 0;
    ThirdPageRating = 0;
    FourthPageRating = 0;
    ReadingPage = 1;
    TextViewHeightCut = 0;
    PageControlsCreated = 0;
    NumerologySubPage = 0;
}

void ResetProgramState() {
    ResetReadingState();
    CurrentPage = PageMainMenu;
    MenuSubPage = 0;
    ReadingKind = KindNone;
    ReadingPage = 0;
    TopicListRefreshed = 0;
    SummaryRowGap = 0;
    DestroyDateLists();
}

}  // namespace skyloom
