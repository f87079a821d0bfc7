// State shared between the shell's own sources.
#pragma once

#include "shell.h"

// Depth of the paint dispatchers (OnMainWindowPaint, OnPopupPaint) now running.
extern int PaintDepth;
// "Cannot read values" was shown in this process.
extern bool RegistryFailureReported;
// The store's file that this process kept aside because the saved data could
// not be read whole (empty when none was).
extern std::string KeptStoreFile;
// Tells the user, once the main window is up, that the saved data could not
// be read whole and was kept aside.
void ReportKeptStoreFile();

// The fonts CreatePageFont replaced, freed when the outermost paint ends.
void ClearRetiredFonts();

// The page's view that an open pop-up's view took the keys from; it has them
// back when the pop-up closes.
extern HWND PageViewBehindPopup;
// An open pop-up comes in front of the main window with the focus, and its
// view takes the keys.  Nothing while a message box is up (the box has
// disabled both windows): the box stays in front of them.
void KeepPopupInFront();

// Adds a rectangle (device pixels) to what the pages of `window` asked to
// repaint in part since its last paint.
void RememberPartialRect(HWND window, const RECT& rect);

// The place of a pop-up in the current mode from its entry; false when its
// entry gives none.
bool PlaceFromTable(int popup, PopupPlace* place);

// The main window's shared rules, which DefMainWindowProc applies.
// Fits the main window to the screen in full screen and clears FocusLost.
void EnterFullScreen(HWND window);
// WM_ACTIVATE: nothing before the main menu was painted; otherwise re-enter
// full screen when the window comes back after a focus loss, then repaint
// the current page.  An open pop-up stays in front of the main window: when
// the main window comes forward the pop-up is brought in front of it again,
// with the focus, and its text view keeps the up and down keys (unless a
// message box is up, which stays in front of both).
void OnMainWindowActivate(HWND window, WPARAM wParam);
// WM_WININICHANGE: the input panel (224) changes nothing; any other change
// rebuilds the shell's own page controls for the new layout, re-enters full
// screen, and places an open pop-up for the new mode in front.
void OnMainWindowSettingChange(HWND window, WPARAM wParam);
// WM_CLOSE from the desktop: the records are saved as the exit box saves
// them, then the window is destroyed (WM_DESTROY ends the program).
void OnMainWindowClose(HWND window);
// Moves the open pop-up to a new logical position and size (its panel height
// follows); its next paint lays out its controls.
void MovePopupWindow(int x, int y, int width, int height);
// Re-creates Profile Setup's fields at the current layout, keeping their text.
void RebuildProfileSetupControls(HWND window);
