// Innerscope: its shell parameters and its main window.
#pragma once

#include "shell.h"

namespace innerscope {

extern const ShellParameters Parameters;

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void OnMainWindowTap(HWND window, int x, int y);
int OnMainWindowCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace innerscope
