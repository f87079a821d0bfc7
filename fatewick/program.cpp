// Fatewick's parameters for the shell, its main window procedure and its
// page machine: the taps and commands of the seven pages, the settings-change
// teardown, and the exit save.
#include <initializer_list>

#include "cards.h"
#include "fatewick.h"
#include "fatewick_texts.h"

namespace fatewick {
namespace {

static_assert(InfoHelpTextCount == 1);

// What "Start" on the Profiles page leads to; the shell has already taken
// the button away and asked for a repaint.
void ShowThinkingPage() { CurrentPage = ThinkingPage; }

LPCWSTR CopyHelpText() {
    StringCchCopyW(TextBuffer, TextBufferSize, InfoHelpText[0]);
    return TextBuffer;
}

void PaintInformationPopup(HWND popup, HDC dc) {
    PaintInfoPopup(popup, dc, u"INFORMATION:", CopyHelpText);
}

constexpr StatusSeed Seeds[] = {{20, 4, 0},
                                {4, 4, 7},
                                {9, 1, 0},
                                {8, 1, 0},
                                {ReadingStatus::SelectedProfile, 4, 1},
                                {ReadingStatus::DetailLevel, 4, 2}};

constexpr PageEntry Pages[] = {
    {MainPage, PaintMainMenuPage},
    {ProfilesPage, PaintProfilesPage},
    {ProfileSetupPage, PaintProfileSetupPage},
    {ThinkingPage, PaintThinkingPage},
    {PositionPage, PaintPositionPage},
    {CardPage, PaintCardPage},
    {ConclusionPage, PaintConclusionPage},
};

constexpr PageEntry Popups[] = {
    {CardDetailsPopup, PaintCardDetailsPopup},
    {InformationPopup, PaintInformationPopup},
};

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

bool InCloseBox(int x, int y) { return Inside(x, y, 218, 5, 236, 22); }

// A page change: the old page's controls are already gone.
void ShowPage(HWND window, int page) {
    CurrentPage = page;
    PageControlsCreated = 0;
    InvalidateScreen(window, ScreenMode);
}

// Pop-ups open over the lower part of the tall screens and fill the others:
// the Card Details from y 60, 260 high, the information from y 80.
RECT PopupPlace(int page) {
    if (ScreenMode != 1 && ScreenMode != 3) return RECT{0, 0, 240, 240};
    return page == CardDetailsPopup ? RECT{0, 60, 240, 320} : RECT{0, 80, 240, 320};
}

void OpenPopup(int page) {
    PopupSubState = 0;
    PopupPage = page;
    const RECT r = PopupPlace(page);
    CreatePopupWindow(AppInstance, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// After a settings change: the open pop-up where the new mode has it.
void PlaceOpenPopup() {
    const RECT r = PopupPlace(PopupPage);
    MovePopupWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void OnMainPageTap(int x, int y) {
    const int hx = PageLayout.HeaderX, hy = PageLayout.HeaderY, s = PageLayout.LandscapeShift;
    if (Inside(x, y, hx + 34, hy, hx + 66, hy + 20)) {
        OpenPopup(InformationPopup);
        return;
    }
    if (Inside(x, y, s + 220, 4, s + 238, 21)) {
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

void OnCardIconTap(HWND window, int x, int y) {
    const int nx = PageLayout.NextX, ny = PageLayout.NextY;
    if (y < ny || y > ny + 28) return;
    if (x >= nx && x <= nx + 36) {
        if (ShownReversed == 1)
            MessageBoxW(
                window,
                u"This card is REVERSED.\nIf you don't know what this means, click on 'more'.",
                u"Reversed Card", MB_ICONINFORMATION);
        InvalidateScreen(window, ScreenMode);
    } else if (x > nx + 36 && x <= nx + 72) {
        if (PairFound != 0)
            MessageBoxW(window,
                        u"This CARD MATCHES with another card, according the Celtic Cross Spread "
                        u"rules. \nTo read about it click on 'more'.",
                        u"Pair of Cards", MB_ICONINFORMATION);
        InvalidateScreen(window, ScreenMode);
    }
}

// Pages 4 and 5: the tab strip, the abandon box, the arrows, and on the card
// page its icons and "more".  The rectangles do not overlap.
void OnReadingPageTap(HWND window, int x, int y) {
    const bool positionPage = CurrentPage == PositionPage;
    const int n = CurrentPosition;
    const int s = PageLayout.LandscapeShift;
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    if (int tab = TabStripHit(x, y, n, s)) {
        if (positionPage) DestroyPageControl(window, IdText1);
        CurrentPosition = tab;
        ShowPage(window, PositionPage);
    } else if (Inside(x, y, 2 * s + 222, 10, 2 * s + 239, 27)) {
        if (MessageBoxW(window, u"Would you like to abandon to the main screen?",
                        u"Abandon Reading", MB_ICONWARNING | MB_YESNO) == IDYES) {
            if (positionPage) DestroyPageControl(window, IdText1);
            ShowPage(window, MainPage);
        } else {
            InvalidateScreen(window, ScreenMode);
        }
    } else if (Inside(x, y, hx, hy, hx + 32, hy + 28)) {
        if (!positionPage) {
            ShowPage(window, PositionPage);
        } else if (n > 1) {
            DestroyPageControl(window, IdText1);
            CurrentPosition = n - 1;
            ShowPage(window, CardPage);
        }
    } else if (Inside(x, y, hx + 36, hy, hx + 68, hy + 28)) {
        if (positionPage) {
            DestroyPageControl(window, IdText1);
            ShowPage(window, CardPage);
        } else if (n < PositionCount) {
            CurrentPosition = n + 1;
            ShowPage(window, PositionPage);
        } else {
            ShowPage(window, ConclusionPage);
        }
    } else if (!positionPage && Inside(x, y, s + 94, hy, s + 162, hy + 28)) {
        OpenPopup(CardDetailsPopup);
    } else if (!positionPage) {
        OnCardIconTap(window, x, y);
    }
}

bool IsChecked(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    return control && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The level the main page's radios show, read as "Next" reads them; 0 when
// neither is checked.
int CheckedLevel(HWND window) {
    int level = 0;
    if (IsChecked(window, IdButton3)) level = 1;
    if (IsChecked(window, IdOption1)) level = 2;
    return level;
}

// WM_WININICHANGE: the current page's controls go, so that its painter
// builds them again in the new layout.  Profile Setup is the shell's: it
// rebuilds its fields keeping what was typed; the main page keeps the level
// its radios show.
void TearDownPageControls(HWND window) {
    static constexpr int Controls[7][3] = {
        {IdButton2, IdButton3, IdOption1},
        {IdButton2},
        {},
        {IdButton2},
        {IdText1},
        {},
        {IdButton2, IdButton3},
    };
    if (CurrentPage < 0 || CurrentPage > 6 || CurrentPage == ProfileSetupPage ||
        CurrentPage == CardPage)
        return;
    if (CurrentPage == MainPage) {
        if (int level = CheckedLevel(window)) PendingDetailLevel = level;
    }
    for (int id : Controls[CurrentPage])
        if (id) DestroyPageControl(window, id);
    PageControlsCreated = 0;
}

void DestroyControls(HWND window, std::initializer_list<int> ids) {
    for (int id : ids) DestroyPageControl(window, id);
}

}  // namespace

const ShellParameters Parameters = {
    .kind = ProgramFatewick,
    .className = u"Fatewick",
    .windowTitle = u"Fatewick Maxa",
    .iconId = 580,
    .acceleratorId = 580,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only "
        u"supported!",
    .registryKeyPath = u"Software\\tidewell\\Lumenfold\\Fatewick",
    .startupPauseMs = 0,
    .mainWindowProc = MainWindowProc,
    .hasPrefs = true,
    .profileDefaults = {{u"Nobody", u"", u"30", u"1", u"2005", u""}},
    .gameStatusSize = ReadingStatusRecordSize,
    .statusInitialisedOffset = ReadingStatus::Initialised,
    .statusSeeds = Seeds,
    .statusSeedCount = int(sizeof Seeds / sizeof Seeds[0]),
    .statusZeroFrom = 0,
    .statusZeroTo = 0,
    .selectedProfileOffset = ReadingStatus::SelectedProfile,
    .detailLevelOffset = ReadingStatus::DetailLevel,
    .sanitizeGameStatus = nullptr,
    .clearOffset = 0,
    .clearStride = 0,
    .clearSize = 0,
    .pages = Pages,
    .pageCount = int(sizeof Pages / sizeof Pages[0]),
    .popups = Popups,
    .popupCount = int(sizeof Popups / sizeof Popups[0]),
    .popupOkId = IdButton2,
    .popupShellCalls = false,
    .placePopup = PlaceOpenPopup,
    .panelSmall = {578, 574, 576, 572},
    .panelLarge = {437, 575, 577, 573},
    .panelWideInLandscape = false,
    .tabStyle = TabBlueBand,
    .tabCorners = {564, 568, 565, 569},
    .profileTabWidth = 14,
    .headerRightFollowsHeaderX = false,
    .iconPairSmall = 555,
    .iconPairLarge = 556,
    .arrowSmall = 553,
    .arrowLarge = 554,
    .backSmall = 516,
    .backLarge = 517,
    .actionLabel = u"Start",
    .actionId = IdButton2,
    .actionInLandscape = true,
    .profilesAction = ShowThinkingPage,
    .setupOkId = IdButton2,
    .lastFieldLabel = u"Birth time:",
    .lastFieldHint = u"eg: 14:28",
    .setupBackground = SetupSolidBlue,
};

int DetailLevel() { return ReadRecordInt(GameStatusData, ReadingStatus::DetailLevel); }
void SetDetailLevel(int level) {
    WriteRecordInt(GameStatusData, ReadingStatus::DetailLevel, level);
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
        OnMainWindowPaint(window);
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
    // press brought this window forward); the main page and the reading
    // pages ignore the tap under it.
    const bool popupOpen = PopupPage > 0;
    switch (CurrentPage) {
    case MainPage:
        if (!popupOpen) OnMainPageTap(x, y);
        break;
    case ProfilesPage:
    case ProfileSetupPage:
        OnProfilePagesTap(window, x, y);
        break;
    case ThinkingPage:
        if (InCloseBox(x, y)) {
            DestroyPageControl(window, IdButton2);
            ShowPage(window, ProfilesPage);
        }
        break;
    case PositionPage:
    case CardPage:
        if (!popupOpen) OnReadingPageTap(window, x, y);
        break;
    case ConclusionPage:
        if (InCloseBox(x, y)) {
            DestroyControls(window, {IdButton2, IdButton3});
            ShowPage(window, MainPage);
        }
        break;
    default:
        break;
    }
}

int OnMainWindowCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id != IdButton2 && id != IdButton3)
        return int(DefWindowProcW(window, message, wParam, lParam));
    switch (CurrentPage) {
    case MainPage:
        if (id != IdButton2) break;
        if (int level = CheckedLevel(window)) SetDetailLevel(level);
        PendingDetailLevel = 0;
        DestroyControls(window, {IdButton3, IdOption1, IdButton2});
        ShowPage(window, ProfilesPage);
        break;
    case ProfilesPage:
    case ProfileSetupPage:
        OnProfilePagesCommand(window, id);
        break;
    case ThinkingPage:
        if (id != IdButton2) break;
        DestroyPageControl(window, IdButton2);
        ShowPage(window, PositionPage);
        break;
    case ConclusionPage:
        DestroyControls(window, {IdButton2, IdButton3});
        ShowPage(window, id == IdButton2 ? CardPage : MainPage);
        break;
    default:
        break;
    }
    return 1;
}

}  // namespace fatewick
