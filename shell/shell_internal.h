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
// After a settings change: the open pop-up goes to its entry's place in the
// new mode, or where the program's placePopup hook puts it.
void PlaceOpenPopup();
