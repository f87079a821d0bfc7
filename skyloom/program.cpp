// Skyloom's parameters for the shell and its main window procedure.  Skyloom
// keeps no profiles and opens no pop-up.
#include "skyloom.h"

namespace skyloom {
namespace {

constexpr StatusSeed Seeds[] = {{12, 4, 0}, {40, 4, 7}, {47, 1, 0}, {46, 1, 0}};

}  // namespace

const ShellParameters Parameters = {
    .kind = ProgramSkyloom,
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
    .pages = nullptr,
    .pageCount = 0,
    .popups = nullptr,
    .popupCount = 0,
    .popupOkId = 0,
    .popupShellCalls = false,
};

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        OnMainWindowTap(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_KEYUP:
        // The keys act on the reading page only.
        if (CurrentPage == 6) ScrollTextView(wParam);
        return 0;
    case WM_COMMAND:
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefMainWindowProc(window, message, wParam, lParam);
    }
}

void OnMainWindowTap(HWND, int, int) {}

}  // namespace skyloom
