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
    if (Program->hasPrefs && CurrentPage == ProfileSetupPage) RebuildProfileSetupControls(window);
    EnterFullScreen(window);
    // An open pop-up goes to its place in the new mode (one without places
    // stays where it is), in front.
    if (PopupPage != 0 && PopupWindow && IsWindow(PopupWindow)) {
        ReclassifyScreen();
        PopupPlace p{};
        if (PlaceFromTable(PopupPage, &p))
            MovePopupWindow(p.left, p.top, p.right - p.left, p.bottom - p.top);
        KeepPopupInFront();
    }
}

void OnMainWindowClose(HWND window) {
    SaveStoredRecords();
    DestroyWindow(window);
}

namespace {

// A tap or a pen-up for the current page's handler (`which` picks it from
// the entry), at its logical position.  Not while a pop-up is open in front
// (the shell brought it back when the press brought this window forward),
// unless the page takes taps under it.
void SendToPage(HWND window, LPARAM lParam, PageTap PageEntry::*which) {
    const PageEntry* entry = FindPage(CurrentPage);
    if (!entry || !(entry->*which) || (PopupPage != 0 && !entry->tapsUnderPopup)) return;
    int x = LOWORD(lParam), y = HIWORD(lParam);
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    (entry->*which)(window, x, y);
}

}  // namespace

LRESULT DefMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        SendToPage(window, lParam, &PageEntry::tap);
        return 0;
    case WM_LBUTTONUP:
        SendToPage(window, lParam, &PageEntry::penUp);
        return 0;
    case WM_COMMAND:
        // A command is the page's or nobody's: nothing is passed on.
        if (const PageEntry* entry = FindPage(CurrentPage); entry && entry->command)
            entry->command(window, LOWORD(wParam));
        return 0;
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
        if (wParam == SPI_SETSIPINFO) return 0;
        if (const PageEntry* entry = FindPage(CurrentPage); entry && entry->teardown)
            entry->teardown(window);
        OnMainWindowSettingChange(window, wParam);
        OnMainWindowPaint(window);
        return 0;
    case WM_KEYUP:
        if (const PageEntry* entry = FindPage(CurrentPage); entry && entry->keyUp)
            entry->keyUp(window, wParam);
        else
            ScrollTextView(wParam);
        return 0;
    case WM_CLOSE:
        OnMainWindowClose(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
