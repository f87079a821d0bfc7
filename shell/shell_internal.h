// State shared between the shell's own sources.
#pragma once

#include "shell.h"

// Depth of the paint dispatchers (OnMainWindowPaint, OnPopupPaint) now running.
extern int PaintDepth;
// "Cannot read values" was shown in this process.
extern bool RegistryFailureReported;

// The fonts CreatePageFont replaced, freed when the outermost paint ends.
void ClearRetiredFonts();
