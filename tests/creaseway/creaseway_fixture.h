// Creaseway's test fixture: the shared program fixture with Creaseway's
// parameters and its state reset, taps on its menus and question page, and
// the answers of the status record read and written as raw words.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "creaseway.h"
#include "program_fixture.h"

namespace cwtest {

namespace hl = lf::headless;

using lftest::BitmapSize;
using lftest::CountColour;
using lftest::kInstance;
using lftest::Rgb;
using lftest::ScreenCase;
using lftest::ScreenCaseName;

// Mode 1, mode 2, mode 3 at 192 pixels per inch, mode 5, mode 4 at 192, mode 6 at 192.
inline constexpr const ScreenCase& kPortrait = lftest::kMode1;
inline constexpr const ScreenCase& kLandscape = lftest::kMode2;
inline constexpr const ScreenCase& kLarge = lftest::kMode3;
inline constexpr const ScreenCase& kSquare = lftest::kMode5;
inline constexpr const ScreenCase& kLargeLandscape = lftest::kMode4;
inline constexpr const ScreenCase& kLargeSquare = lftest::kMode6;

constexpr uint32_t kWhite = 0xFFFFFF;

// Whether a bitmap stands on the screen stretched onto a device rectangle:
// a grid of its pixels (keyed ones, and those under `covered` in device
// pixels, skipped) compared with the screen.
::testing::AssertionResult PictureOnScreen(int bitmapId, int x, int y, int width, int height,
                                           const std::vector<RECT>& covered = {});

// A stylus press at a device point of the main window, handled at once
// (as the host delivers it) with nothing run after it: the repaint it asks
// for is still pending.
inline void SendTap(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

// Colours of the art that the tests look for.
constexpr uint32_t kTickGreen = 0x1D6B35;      // the ticks' check mark
constexpr uint32_t kCompletedGreen = 0x3D8A4C; // the completed badge
constexpr uint32_t kOpenCream = 0xFFF4E2;      // the open badge
constexpr uint32_t kSkin = 0xF6D5B3;           // the hands of the answer pictures

// Where the answer pictures draw their choices, read from the pictures'
// tables: bitmap -> cell -> its points (logical units from the picture
// origin; a mark drawn twice has two).
using Anchors = std::map<int, std::map<int, std::vector<POINT>>>;
Anchors ReadAnchors();
// The drawn choices of a question's picture (empty for an unknown one).
const std::map<int, std::vector<POINT>>& DrawnChoices(int slot);

// Raw words of the status record in memory: profile 1..3, slot or mark.
int32_t RawAnswer(int profile, int slot);
int32_t RawMark(int profile, int mark);
void SetRawAnswer(int profile, int slot, int32_t value);
void SetRawMark(int profile, int mark, int32_t value);
// A status record as the first run leaves it, with SelectedProfile.
std::vector<BYTE> SeededRecord(int selectedProfile = 1);
// Every slot of a topic answered with its first choice (None for the
// multi-select questions when `none`, else their first mark), in memory.
void AnswerTopic(int profile, int topicNumber, bool none = false);

class CreasewayTest : public lftest::ProgramTest {
protected:
    CreasewayTest() : ProgramTest("creaseway", creaseway::Parameters, creaseway::MainMenuPage) {}

    void ResetProgram() override { creaseway::ResetCreaseway(); }

    // From the main menu, by taps: a section's menu, the results page, the
    // Profiles page; from a section menu, a topic's first question.
    void TapMainMenuRow(int row);
    void ToSectionMenu(int section);
    void ToTopic(int section, int topic);
    void TapMenuRow(int row);
    void TapInfoIcon(int row);
    // The buttons of page 7 at their middle.
    void TapPrevious();
    void TapNext();
    void TapMenuButton();
};

// A test run on each of several screens: the program is up on its main menu.
class ScreenTest : public CreasewayTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(GetParam());
    }
    // The exit box of the main menu and of the section menus.
    void TapExitBox() { TapAt(2 * Shift() + 230, 8); }
};

}  // namespace cwtest
