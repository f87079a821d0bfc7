// The repaint rules of the shell over the pages of the four programs: after a
// message box closes over a page, and after a page repaints part of itself,
// the screen is what a whole paint of the same state shows, in every screen
// mode and at 480 x 640 on a 96 dpi display.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using lftest::ScreenCase;

constexpr ScreenCase kScreens[] = {lftest::kMode1, lftest::kMode2,     lftest::kMode3,
                                   lftest::kMode4, lftest::kMode5,     lftest::kMode6,
                                   lftest::kMode3At96};

std::vector<uint32_t> Screen() {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(hl::Pixel(x, y));
    return pixels;
}

// Where two screens first differ ("" when they are the same).
std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    if (a.size() != b.size()) return "the screens differ in size";
    int count = 0;
    size_t first = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0) first = i;
    if (count == 0) return "";
    char text[120];
    snprintf(text, sizeof text, "%d pixels differ, the first at (%d, %d): %06X, whole %06X", count,
             int(first % size_t(width)), int(first / size_t(width)), a[first], b[first]);
    return text;
}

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
    {"Skyloom main menu", ProgramSkyloom, skyloom::PageMainMenu, nullptr},
    {"Skyloom chooser", ProgramSkyloom, skyloom::PageChooser, nullptr},
    {"Skyloom forecast grid", ProgramSkyloom, skyloom::PageForecastGrid, nullptr},
    {"Fatewick main page", ProgramFatewick, fatewick::MainPage, nullptr},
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
        return Screen();
    }
};

TEST_F(RepaintTest, AfterAMessageBoxThePageIsWhole) {
    for (const ScreenCase& screen : kScreens) {
        for (const PageCase& c : kPages) {
            SCOPED_TRACE(std::string(c.name) + " in " + screen.name);
            Show(c, screen);
            const std::vector<uint32_t> before = Screen();
            hl::QueueAnswer(IDOK);
            MessageBoxW(Main(), u"Please answer the question before going on.", u"Note", MB_OK);
            hl::RunUntilIdle();
            ASSERT_EQ(hl::UnansweredBoxes(), 0);
            const std::vector<uint32_t> after = Screen();
            EXPECT_EQ(FirstDifference(after, before), "");
            EXPECT_EQ(FirstDifference(after, WholePaint()), "");
        }
    }
}

// A tap on a sign moves the chooser's selection ring: the old ring goes
// wherever the scaling puts it.
TEST_F(RepaintTest, TheChooserAfterASignTapIsWhole) {
    static constexpr int Columns[6] = {20, 60, 100, 141, 181, 220};
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Show({"Skyloom chooser", ProgramSkyloom, skyloom::PageChooser, nullptr}, screen);
        const int k = IsLargeMode() ? 2 : 1;
        for (int grid = 1; grid <= 2; ++grid) {
            for (int sign : {1, 8, 12}) {
                SCOPED_TRACE("grid " + std::to_string(grid) + " sign " + std::to_string(sign));
                const int x = grid == 1 ? PageLayout.OriginX : PageLayout.SecondOriginX;
                const int y = grid == 1 ? PageLayout.OriginY : PageLayout.SecondOriginY;
                hl::Tap(k * (x + Columns[(sign - 1) % 6]), k * (y + (sign <= 6 ? 20 : 60)));
                const std::vector<uint32_t> after = Screen();
                EXPECT_EQ(FirstDifference(after, WholePaint()), "");
            }
        }
    }
}

}  // namespace
}  // namespace shelltest
