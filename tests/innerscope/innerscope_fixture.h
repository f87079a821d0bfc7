// Innerscope's test fixture: the shared program fixture with Innerscope's
// parameters and its own state reset.
#pragma once

#include "innerscope.h"
#include "program_fixture.h"

namespace istest {

namespace hl = lf::headless;

using lftest::BitmapPixel;
using lftest::BitmapSize;
using lftest::Rgb;
using lftest::ScreenCase;
using lftest::TestNameOf;

// Modes 1, 2, 3 (at 192 pixels per inch), 4 and 5, and mode 3 on a 96 dpi
// display, where the scale factors (1.0) differ from the doubling.
using lftest::kMode1;
using lftest::kMode2;
using lftest::kMode3;
using lftest::kMode3At96;
using lftest::kMode4;
using lftest::kMode5;

class InnerscopeTest : public lftest::ProgramTest {
protected:
    InnerscopeTest() : ProgramTest("innerscope", innerscope::Parameters, innerscope::MainMenuPage) {}

    void ResetProgram() override { innerscope::ResetInnerscope(); }
};

}  // namespace istest
