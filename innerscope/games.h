// Innerscope's games, stories and analyses: pages 7 to 10 and pop-up page 4,
// as the main window's page machine reaches them.
//
// The main window routes every paint, tap and settings change of these pages
// here; the main menu's games and analyses rows open the two menus through
// OpenGamesMenu and OpenAnalysisMenu.  Taps arrive in logical units (already
// halved in the large modes) and never while a pop-up is open.
#pragma once

#include "innerscope.h"

namespace innerscope {

// The main menu's rows 3 and 4: the games menu (games level) and the analyses
// menu, with the state they start from.
void OpenGamesMenu(HWND window);
void OpenAnalysisMenu(HWND window);

// Painters of pages 7, 8, 9, 10 and of pop-up page 4.
void PaintGamesMenuPage(HWND window, HDC dc);
void PaintGamePage(HWND window, HDC dc);
void PaintAnalysisMenuPage(HWND window, HDC dc);
void PaintBirthDatePage(HWND window, HDC dc);
void PaintAnalysisPopup(HWND popup, HDC dc);

// Taps of pages 7, 8, 9 and 10.
void OnGamesMenuTap(HWND window, int x, int y);
void OnGamePageTap(HWND window, int x, int y);
void OnAnalysisMenuTap(HWND window, int x, int y);
void OnBirthDatePageTap(HWND window, int x, int y);

// The settings-change teardown: the game page's controls of the current game
// type, and the birth-date page's three lists.  The caller then clears
// PageControlsCreated, so that the painter creates them again.
void DestroyGameControls(HWND window);
void DestroyBirthDateLists(HWND window);

// The state of the games back to its state at process start.
void ResetGameState();

}  // namespace innerscope
