// Innerscope's games, stories and analyses as the main window reaches them.
// Until the games menu, the game page and the analysis pages are built, the
// main menu's rows 3 and 4 open nothing and the pages draw nothing.
#include <initializer_list>

#include "games.h"

namespace innerscope {

void OpenGamesMenu(HWND) {}
void OpenAnalysisMenu(HWND) {}

void PaintGamesMenuPage(HWND, HDC) {}
void PaintGamePage(HWND, HDC) {}
void PaintAnalysisMenuPage(HWND, HDC) {}
void PaintBirthDatePage(HWND, HDC) {}
void PaintAnalysisPopup(HWND, HDC) {}

void OnGamesMenuTap(HWND, int, int) {}
void OnGamePageTap(HWND, int, int) {}
void OnAnalysisMenuTap(HWND, int, int) {}
void OnBirthDatePageTap(HWND, int, int) {}

void DestroyGameControls(HWND window) {
    auto destroy = [window](std::initializer_list<int> ids) {
        for (int id : ids) DestroyPageControl(window, id);
    };
    switch (CurrentGame) {
    case 1:
    case 8:
        destroy({IdText1, IdText2, IdText3});
        break;
    case 2:
    case 20:
    case 21:
    case 24:
    case 29:
    case 34:
        destroy({IdText1});
        break;
    case 3:
    case 4:
    case 33:
        destroy({IdText1, IdText2, IdText3, IdText4, IdText5});
        break;
    case 5:
        destroy({IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, IdText1});
        break;
    case 6:
        destroy({IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305, IdText1});
        break;
    case 7:
        destroy({IdText1, IdText2});
        break;
    case 22:
    case 23:
    case 25:
    case 26:
    case 27:
    case 28:
    case 30:
    case 31:
    case 32:
        destroy({IdText1, IdButton1, IdButton2, 1301, 1302});
        break;
    default:
        break;
    }
}

void DestroyBirthDateLists(HWND) {}

void ResetGameState() {}

}  // namespace innerscope
