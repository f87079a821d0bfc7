// The main window's shared rules: full screen, activation and focus,
// settings changes, and closing from the desktop.
#include "shell_internal.h"

BYTE FocusLost = 0;
BYTE StartPageNotPainted = 1;

void EnterFullScreen(HWND window) {
    // While a message box is up the window is disabled, and the box keeps
    // the foreground.
    if (IsWindowEnabled(window)) SetForegroundWindow(window);
    SHFullScreen(window, 42);
    // Fitted to the screen, never grown past it.
    MoveWindow(window, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
    FocusLost = 0;
}

void OnMainWindowActivate(HWND window, WPARAM wParam) {
    if (StartPageNotPainted) return;
    // Only a window that comes back to the front takes the foreground again;
    // taking it while being deactivated would fight the window that is
    // coming up (a message box or the pop-up).
    if (LOWORD(wParam) != WA_INACTIVE) {
        if (FocusLost) EnterFullScreen(window);
        // Whatever brought the main window forward (a tap on the page or on
        // one of its controls, a closed message box, a settings change), an
        // open pop-up goes in front of it again.  The pop-up's activation
        // only deactivates this window, so this runs once.
        KeepPopupInFront();
    }
    OnMainWindowPaint(window);
}

void OnMainWindowSettingChange(HWND window, WPARAM wParam) {
    if (wParam == SPI_SETSIPINFO) return;
    if (Program->hasPrefs && CurrentPage == 2) RebuildProfileSetupControls(window);
    EnterFullScreen(window);
    // An open pop-up goes to its place in the new mode, in front.
    if (PopupPage != 0 && PopupWindow && IsWindow(PopupWindow)) {
        ReclassifyScreen();
        if (Program->placePopup) Program->placePopup();
        KeepPopupInFront();
    }
}

void OnMainWindowClose(HWND window) {
    SaveStoredRecords();
    DestroyWindow(window);
}

LRESULT DefMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        OnMainWindowPaint(window);
        return 0;
    case WM_ACTIVATE:
        OnMainWindowActivate(window, wParam);
        return 0;
    case WM_KILLFOCUS:
        FocusLost = 1;
        return 0;
    case WM_WININICHANGE:
        OnMainWindowSettingChange(window, wParam);
        return 0;
    case WM_KEYUP:
        ScrollTextView(wParam);
        return 0;
    case WM_CLOSE:
        OnMainWindowClose(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
