// Creaseway's parameters for the shell and its main window procedure.
#include "creaseway.h"

namespace creaseway {
namespace {

void ShowStatistics() { CurrentPage = 6; }

constexpr StatusSeed Seeds[] = {
    {4, 4, 0}, {8, 4, 7}, {12, 1, 0}, {13, 1, 0}, {PalmStatus::SelectedProfile, 4, 1}};

constexpr PageEntry Pages[] = {
    {1, PaintProfilesPage},
    {2, PaintProfileSetupPage},
};

}  // namespace

const ShellParameters Parameters = {
    .kind = ProgramCreaseway,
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
    .popups = nullptr,
    .popupCount = 0,
    .popupOkId = IdButton1,
    .popupShellCalls = true,
    .panelSmall = {436, 426, 428, 424},
    .panelLarge = {319, 427, 429, 425},
    .panelWideInLandscape = false,
    .tabStyle = TabBannerTall,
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
    .setupBackground = SetupPalmPicture,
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

}  // namespace creaseway
