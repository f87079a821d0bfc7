// Helpers of the games' flow tests: the menus' rows and the game page's boxes
// at the positions each mode gives them, fields filled in, the result view.
#pragma once

#include <string>
#include <vector>

#include "games.h"
#include "innerscope_fixture.h"
#include "innerscope_texts.h"

namespace istest {

class GamesTest : public InnerscopeTest {
protected:
    // From the main menu to the games menu (games level) or the analysis menu.
    void OpenGamesMenu();
    void OpenAnalysisMenu();
    // A row of the games level (1..9), of the stories level (0..12) and of the
    // analysis menu (0..3), tapped in its middle.
    void TapGameRow(int row);
    void TapStoryRow(int k);
    void TapAnalysisRow(int k);
    // From the main menu: game type 1..8 or 20..32 started from its row.
    void StartFromMenu(int type);

    // The game page's boxes where the header puts them in this mode.
    void TapNext(bool keyboardArea);
    void TapPrevious(bool keyboardArea);
    void TapHome(bool keyboardArea);
    // The home boxes of the games menu, the analysis menu and the birth-date page.
    void TapMenuHome();
    void TapAnalysisHome();
    void TapBirthDateHome();
    // Home, and the abandon box answered Yes.
    void Abandon(bool keyboardArea);

    // Sets the text of a field, as typing it would.
    void Fill(int id, const std::u16string& text);
    void FillAll(int firstId, const std::vector<std::u16string>& texts);
    void Choose(int id);  // a click on an option button
    std::u16string ResultText() const { return TextOf(Control(IdText1)); }
    // The last message box and the number shown so far.
    std::u16string LastBoxText() const;
    size_t BoxCount() const { return hl::Boxes().size(); }

    // The main menu's games and analysis rows in this mode (logical).
    static int MenuX();
    static int MenuY();
};

// A text of n characters (letters in turn), for the fields' limit.
std::u16string Letters(int n);

}  // namespace istest
