// Fatewick's parameters for the shell, its information pop-up and its main
// window procedure.
#include "fatewick.h"

namespace fatewick {
namespace {

// The reading starts on a full-page panel.
void StartReading() {
    PanelHeight = IsLargeMode() ? 640 : 320;
    CurrentPage = 3;
}

constexpr LPCWSTR HelpText =
    u"A tarot reading looks at a question from many sides: what lies behind it, what "
    u"helps and what stands in the way, how others see it and where it is heading. It "
    u"cannot tell a fixed future, but it can show the forces at work and point to a "
    u"way forward.\r\n\r\n"
    u"Fatewick lays out the Celtic Cross, the best known of all spreads, with the "
    u"standard deck of 78 cards: the 22 cards of the major arcana and the 56 cards of "
    u"the minor arcana in the four suits of Cups, Pentacles, Swords and Wands.\r\n\r\n"
    u"A reading goes in five steps:\r\n"
    u"1. Choose 'Simple' for short explanations or 'Detailed' for the full ones.\r\n"
    u"2. Make a profile or choose one of yours, then press 'Start'.\r\n"
    u"3. Think of your question and keep it in mind while the cards are drawn.\r\n"
    u"4. See the ten cards one by one: first what the next position of the cross "
    u"will be about, then the card that fell on it.\r\n"
    u"5. See the conclusion: the points of your cards and what they say about your "
    u"question.";

LPCWSTR CopyHelpText() {
    StringCchCopyW(TextBuffer, TextBufferSize, HelpText);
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
    {1, PaintProfilesPage},
    {2, PaintProfileSetupPage},
};

constexpr PageEntry Popups[] = {
    {11, PaintInformationPopup},
};

}  // namespace

const ShellParameters Parameters = {
    .kind = ProgramFatewick,
    .className = u"Fatewick",
    .windowTitle = u"Fatewick Maxa",
    .iconId = 580,
    .acceleratorId = 580,
    .unsupportedScreenText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only supported!",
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
    .profilesAction = StartReading,
    .setupOkId = IdButton2,
    .lastFieldLabel = u"Birth time:",
    .lastFieldHint = u"eg: 14:28",
    .setupBackground = SetupSolidBlue,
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

}  // namespace fatewick
