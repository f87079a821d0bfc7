// Innerscope's page paints on the headless host, each beside a plain
// full-screen copy of the same screen: a whole page painted from its state,
// as after a page change.  A page joins with one row of kPages.
#include <filesystem>
#include <string>

#include "bench_programs.h"
#include "games.h"
#include "innerscope.h"
#include "lumenfold/headless.h"
#include "shell.h"

namespace {

using namespace innerscope;

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {{"480x640", 480, 640}, {"240x320", 240, 320}};

// A fresh process with Innerscope on its main menu, on a data folder of its own.
void Boot(const Screen& screen) {
    static const std::string data =
        (std::filesystem::temp_directory_path() / "lumenfold_innerscope_bench").string();
    std::filesystem::remove_all(data);
    lf::RegisterResources(LfResourceSet_innerscope());
    ResetShell();
    ResetInnerscope();
    lf::headless::Start({.width = screen.width, .height = screen.height, .dataDir = data,
                         .programName = "innerscopebench"});
    InstallProgram(&Parameters);
    InitInstance(reinterpret_cast<HINSTANCE>(uintptr_t(1)), SW_SHOW);
    lf::headless::RunUntilIdle();
}

// Scores of a profile that has taken every test of groups A and B.
void TakeGroupsAAndB() {
    for (int test = 1; test <= 14; ++test) SetProfileScore(1, test, float(test % 4 ? 20 : 6));
}

// A game on one of its steps, with the picks that step shows.
void EnterGame(int type, int step) {
    CurrentGame = type;
    GameStep = step;
    for (int slot = 1; slot <= 6; ++slot) TestAnswers[slot] = slot % 5 + 1;
    CurrentPage = GamePage;
}

struct Page {
    const char* name;
    void (*enter)();  // the state the page is shown with
    void (*eachPaint)();  // what a fresh visit resets before each paint, or null
};

const Page kPages[] = {
    {"MainMenu", [] { CurrentPage = MainMenuPage; }, nullptr},
    {"TestMenu",
     [] {
         TakeGroupsAAndB();
         StatisticsMode = 0;
         CurrentGroup = 1;
         CurrentPage = TestMenuPage;
     },
     nullptr},
    {"QuestionPage",
     [] {
         CurrentGroup = 5;
         CurrentTest = 29;
         CurrentQuestion = 12;
         TestAnswers[12] = AnswerMaybe;
         CurrentPage = QuestionPage;
     },
     [] { ChromePainted = 0; }},
    {"TestResult",
     [] {
         SetProfileScore(1, 1, 20.0f);
         CurrentGroup = 1;
         CurrentTest = 1;
         StatisticsMode = 0;
         CurrentPage = TestResultPage;
     },
     nullptr},
    {"Statistics",
     [] {
         TakeGroupsAAndB();
         StatisticsMode = 1;
         CurrentGroup = 1;
         CurrentPage = StatisticsPage;
     },
     nullptr},
    {"GamesMenu", [] { SubMenu = 0; CurrentPage = GamesMenuPage; }, nullptr},
    {"PaintTestObject", [] { EnterGame(PaintTestGame, 3); }, nullptr},
    {"PaintTestResults", [] { EnterGame(PaintTestGame, 7); }, nullptr},
    {"ImageTestGrid", [] { EnterGame(ImageTestGame, 1); }, nullptr},
    {"AnimalChoice", [] { EnterGame(AnimalChoiceGame, 1); }, nullptr},
    {"StoryQuestion", [] { EnterGame(27, 1); }, nullptr},
    {"ColourTest", [] { EnterGame(ColourTestGame, 1); }, nullptr},
    {"BirthDatePage", [] { CurrentGame = 0; CurrentPage = BirthDatePage; }, nullptr},
};

void PaintPage(benchmark::State& state, const Screen& screen, const Page& page) {
    Boot(screen);
    page.enter();
    PageControlsCreated = 0;
    for (auto _ : state) {
        if (page.eachPaint) page.eachPaint();
        InvalidateRect(MainWindow, nullptr, FALSE);
        OnMainWindowPaint(MainWindow);
        benchmark::ClobberMemory();
    }
    lf::headless::Start({.width = 240, .height = 320});
    ResetShell();
    ResetInnerscope();
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(
            (std::string("Innerscope/PlainScreenCopy/") + screen.name).c_str(),
            [screen](benchmark::State& state) {
                lfbench::PlainScreenCopy(state, screen.width, screen.height);
            });
        for (const Page& page : kPages)
            benchmark::RegisterBenchmark(
                (std::string("Innerscope/") + page.name + "/" + screen.name).c_str(),
                [screen, page](benchmark::State& state) { PaintPage(state, screen, page); });
    }
    return true;
}();

}  // namespace
