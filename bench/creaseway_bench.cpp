// Creaseway's page paints on the headless host, each beside a plain
// full-screen copy of the same screen: a whole page painted from its state,
// as after a page change, and the questionnaire's repaint of its answer area
// after a tap.  A page joins with one row of kPages.
#include <filesystem>
#include <string>

#include "bench_programs.h"
#include "creaseway.h"

namespace {

using namespace creaseway;

// A fresh process with Creaseway on its main menu, on a data folder of its own.
void Boot(const lfbench::BenchScreen& screen) {
    static const std::string data =
        (std::filesystem::temp_directory_path() / "lumenfold_creaseway_bench").string();
    std::filesystem::remove_all(data);
    lf::RegisterResources(LfResourceSet_creaseway());
    ResetShell();
    ResetCreaseway();
    lf::headless::Start({.width = screen.width, .height = screen.height, .dataDir = data,
                         .programName = "creasewaybench"});
    InstallProgram(&Parameters);
    InitInstance(reinterpret_cast<HINSTANCE>(uintptr_t(1)), SW_SHOW);
    lf::headless::RunUntilIdle();
}

void SetAnswerOf(int slot, int value) {
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(1, slot), value);
}

// A topic answered whole, so that its menu row and badge are ticked.
void AnswerTopic(int topicNumber) {
    const TopicEntry& topic = Topics[topicNumber];
    for (int slot = topic.firstSlot; slot < topic.firstSlot + topic.questionCount; ++slot) SetAnswerOf(slot, 1);
}

// C1 q6: seven marks set, the most ticks a picture carries.
void ShowOpportunityLines() {
    for (int mark = 71; mark <= 77; ++mark) WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, mark), 1);
    SetAnswerOf(62, 1);
    CurrentSection = 3;
    CurrentTopic = 1;
    CurrentQuestion = 6;
    ReadingMode = 0;
    CurrentPage = QuestionPage;
}

const std::vector<lfbench::BenchPage> kPages = {
    {"MainMenu", [] { CurrentPage = MainMenuPage; }, nullptr},
    {"PalmLinesMenu",
     [] {
         for (int n = 1; n <= 6; n += 2) AnswerTopic(n);
         CurrentSection = 1;
         CurrentPage = PalmLinesMenuPage;
     },
     nullptr},
    {"Results",
     [] {
         for (int n = 7; n <= 12; n += 2) AnswerTopic(n);
         CurrentSection = 2;
         CurrentPage = StatisticsPage;
     },
     nullptr},
    {"Question", ShowOpportunityLines, nullptr},
    {"AnswerArea", ShowOpportunityLines, [] { InvalidateAnswerArea(MainWindow); }},
    {"Reading",
     [] {
         SetAnswerOf(23, 2);
         CurrentSection = 1;
         CurrentTopic = 6;
         CurrentQuestion = 1;
         ReadingMode = 1;
         CurrentPage = QuestionPage;
     },
     nullptr},
};

void Finish() {
    lf::headless::Start({.width = 240, .height = 320});
    ResetShell();
    ResetCreaseway();
}

[[maybe_unused]] const bool kRegistered = lfbench::RegisterPagePaints(
    "Creaseway", {{"480x640", 480, 640}, {"240x320", 240, 320}}, kPages, Boot, Finish);

}  // namespace
