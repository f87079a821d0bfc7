// Skyloom's test fixture: the shared program fixture with Skyloom's
// parameters and its state reset; the taps of its menus, grids and date
// entry in the pages' logical units; and its bitmaps on the screen.
#pragma once

#include <string>
#include <vector>

#include "program_fixture.h"
#include "skyloom.h"

namespace sltest {

namespace hl = lf::headless;

using lftest::BitmapPixel;
using lftest::BitmapSize;
using lftest::kInstance;
using lftest::KeyColour;
using lftest::Rgb;
using lftest::ScreenCase;
using lftest::ScreenCaseName;

// Modes 1, 2, 3 (at 192 pixels per inch, so that the scale factors are 2) and 5.
using lftest::kMode1;
using lftest::kMode2;
using lftest::kMode3;
using lftest::kMode5;

class SkyloomTest : public lftest::ProgramTest {
protected:
    SkyloomTest() : ProgramTest("skyloom", skyloom::Parameters, skyloom::MainMenuPage) {}

    void ResetProgram() override { skyloom::ResetProgramState(); }

    std::vector<HWND> Lists() const;  // the date entry's drop-down lists, in order
    std::u16string ViewText() const { return TextOf(Control(IdText1)); }
    // The reading's text view is where the page puts it: a logical rectangle,
    // scaled by the display's factors.
    void ExpectViewAt(int x, int y, int width, int height) const;

    // The flows up to a page, as a person taps them.
    void TapMenuRow(int row);                 // 1..4 on the main menu
    void TapChooserCell(int grid, int sign);  // grid 1 (I am) or 2 (My lover is)
    void TapGo();
    void TapGridSign(int sign);  // the forecast or sign-profile grid
    void TapTopicRow(int row);   // 1..11 on the sign-profile topic list
    void TapNumerologyTopic(int topic);
    void TapNext() { TapAt(PageLayout.NextX + 16, PageLayout.NextY + 10); }
    void TapPrevious() { TapAt(PageLayout.PrevX + 16, PageLayout.PrevY + 10); }
    void TapBack() { TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 10); }
    void TapExitBox() { TapAt(2 * (Shift() + 111) + 9, 8); }
    // The date entry's three lists set to a day 1..31, a month 1..12 and a
    // year, then Next.
    void ChooseDate(int day, int month, int year);
    void TapDateNext() { TapAt(PageLayout.OriginX + 70, PageLayout.OriginY + 18); }

    // A bitmap stands on the screen with its top left corner at a logical
    // point, copied as it is, or keyed (its key pixels show what lies under).
    ::testing::AssertionResult BitmapAt(int bitmapId, int x, int y, bool keyed = false) const;
    // ... or stretched onto a device rectangle.
    ::testing::AssertionResult BitmapStretched(int bitmapId, int x, int y, int width,
                                               int height) const;
    // How many of the ten pictures of a rating row at logical y are full.
    int FullPictures(int emptyId, int fullId, int y) const;
};

}  // namespace sltest
