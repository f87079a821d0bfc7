// The repaint rules of the shell over the pages of the four programs: after a
// message box closes over a page the screen is what a whole paint of the same
// state shows, in every screen mode and at 480 x 640 on a 96 dpi display.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using lftest::ScreenCase;

constexpr ScreenCase kScreens[] = {lftest::kMode1, lftest::kMode2,     lftest::kMode3,
                                   lftest::kMode4, lftest::kMode5,     lftest::kMode6,
                                   lftest::kMode3At96};

using lftest::ScreenDifference;
using lftest::ScreenPixels;

// A page of a program and the state it is shown in.
struct PageCase {
    const char* name;
    ProgramKind program;
    int page;
    void (*prepare)();  // the state before the page shows (null: a fresh start)
};

void FirstQuestionOfTest1() {
    innerscope::CurrentGroup = 1;
    innerscope::CurrentTest = 1;
    innerscope::CurrentQuestion = 1;
    innerscope::ChromePainted = 0;
}

const PageCase kPages[] = {
    {"Innerscope main menu", ProgramInnerscope, innerscope::MainMenuPage, nullptr},
    {"Innerscope profiles", ProgramInnerscope, ProfilesPage, nullptr},
    {"Innerscope test menu", ProgramInnerscope, innerscope::TestMenuPage, nullptr},
    {"Innerscope question", ProgramInnerscope, innerscope::QuestionPage, FirstQuestionOfTest1},
    {"Creaseway main menu", ProgramCreaseway, creaseway::MainMenuPage, nullptr},
    {"Creaseway profiles", ProgramCreaseway, ProfilesPage, nullptr},
    {"Creaseway palm lines", ProgramCreaseway, creaseway::PalmLinesMenuPage, nullptr},
    {"Skyloom main menu", ProgramSkyloom, skyloom::MainMenuPage, nullptr},
    {"Skyloom chooser", ProgramSkyloom, skyloom::CompatibilityChooserPage, nullptr},
    {"Skyloom forecast grid", ProgramSkyloom, skyloom::ForecastMenuPage, nullptr},
    {"Fatewick main page", ProgramFatewick, fatewick::MainMenuPage, nullptr},
    {"Fatewick profiles", ProgramFatewick, ProfilesPage, nullptr},
    {"Fatewick thinking", ProgramFatewick, fatewick::ThinkingPage, nullptr},
    {"Fatewick position", ProgramFatewick, fatewick::PositionPage, nullptr},
};

void ResetPrograms() {
    innerscope::ResetInnerscope();
    creaseway::ResetCreaseway();
    skyloom::ResetProgramState();
    fatewick::ResetReading();
}

class RepaintTest : public ShellTest {
protected:
    // The program on a screen with the page up and painted whole.
    void Show(const PageCase& c, const ScreenCase& screen) {
        ResetPrograms();
        LaunchOn(ProgramByKind(c.program), kMenuPage, screen.width, screen.height, screen.dpi);
        if (c.prepare) c.prepare();
        ShowPage(c.page);
    }

    // The screen after the whole page is painted again, erased first.
    std::vector<uint32_t> WholePaint() {
        InvalidateRect(Main(), nullptr, TRUE);
        hl::RunUntilIdle();
        return ScreenPixels();
    }
};

TEST_F(RepaintTest, AfterAMessageBoxThePageIsWhole) {
    for (const ScreenCase& screen : kScreens) {
        for (const PageCase& c : kPages) {
            SCOPED_TRACE(std::string(c.name) + " in " + screen.name);
            Show(c, screen);
            const std::vector<uint32_t> before = ScreenPixels();
            hl::QueueAnswer(IDOK);
            MessageBoxW(Main(), u"Please answer the question before going on.", u"Note", MB_OK);
            hl::RunUntilIdle();
            ASSERT_EQ(hl::UnansweredBoxes(), 0);
            const std::vector<uint32_t> after = ScreenPixels();
            EXPECT_EQ(ScreenDifference(after, before), "");
            EXPECT_EQ(ScreenDifference(after, WholePaint()), "");
        }
    }
}

}  // namespace
}  // namespace shelltest
