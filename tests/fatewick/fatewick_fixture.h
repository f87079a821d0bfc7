// Fatewick's test fixture: the shared program fixture with Fatewick's
// parameters, a scripted random source for the card draw, and the flow up to
// the reading as a person taps it.
#pragma once

#include <vector>

#include "cards.h"
#include "fatewick.h"
#include "program_fixture.h"

namespace fwtest {

namespace hl = lf::headless;

using lftest::BitmapOnScreen;
using lftest::BitmapPixel;
using lftest::BitmapPixels;
using lftest::BitmapSize;
using lftest::CountColour;
using lftest::CountDark;
using lftest::KeyColour;
using lftest::Rgb;
using lftest::ScreenCase;
using lftest::ScreenCaseName;
using lftest::StretchSource;

// Mode 1, mode 2, and mode 3 at 192 pixels per inch.
inline constexpr const ScreenCase& kPortrait = lftest::kMode1;
inline constexpr const ScreenCase& kLandscape = lftest::kMode2;
inline constexpr const ScreenCase& kLarge = lftest::kMode3;
// Mode 3 on a 96 dpi display: the scale factors (1.0) differ from the doubling.
inline constexpr const ScreenCase& kLargeAt96 = lftest::kMode3At96;

// The random source of the draw: the scripted numbers in order; once they
// run out every further number is a failure of the test (and 0).
void ScriptRandom(const std::vector<int>& numbers);
int ScriptedNumbersUsed();
// A random number that the draw turns into `card`.
int RandomForCard(int card);

class FatewickTest : public lftest::ProgramTest {
protected:
    FatewickTest() : ProgramTest("fatewick", fatewick::Parameters, fatewick::MainMenuPage) {}

    void TearDown() override;
    // The reading's position, cards, flags and scores, and the level not yet confirmed.
    void ResetProgram() override;

    // The flow up to a page, as a person taps it.
    void NextToProfiles();
    void StartToThinking();  // from the Profiles page
    void OkToPosition();     // from the thinking page
    // From the main page to position 1 with the scripted cards.
    void ToFirstPosition(const std::vector<int>& numbers);

    // The reading pages' lower bar in the current mode (logical units).
    int HomeX() const { return IsLandscapeMode() ? 206 : 166; }
    int HomeY() const { return Tall() ? 286 : 212; }

    int Level() const { return fatewick::DetailLevel(); }
};

// Ten cards that never collide, and ten flags (the first 20 numbers of a draw).
std::vector<int> PlainDraw(const std::vector<int>& cards, const std::vector<int>& flags);

}  // namespace fwtest
