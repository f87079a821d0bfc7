// A page change as the user makes it, on a heavy page of every program at
// 480x640 (192 dpi): a tap through the headless host's input path (the
// press and the release, each pumped until idle), so the program's own tap
// dispatch runs, its page controls are built again and the page paints.
// Each program's pair of taps goes back and forth between two heavy pages,
// so every iteration is one change onto a full page.
//
// Each page change is set beside a plain copy of the whole screen (a
// 480x640 BitBlt of the screen into a memory bitmap), timed in the same
// iteration so that the load of the machine weighs on both alike; the
// counter "copies" is the page change's time in such copies.  Both are
// timed on the thread's own processor clock, which a loaded machine's
// other work does not run on.  "PageChange/ScreenCopy/480x640" times the
// copy alone.
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "bench_programs.h"
#include "creaseway.h"
#include "fatewick.h"
#include "innerscope.h"
#include "lumenfold/headless.h"
#include "shell.h"
#include "skyloom.h"

namespace {

namespace hl = lf::headless;

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// The screen copied into a memory bitmap of its size.
class ScreenCopy {
public:
    ScreenCopy() {
        screen_ = GetDC(nullptr);
        memory_ = CreateCompatibleDC(screen_);
        bitmap_ = CreateCompatibleBitmap(screen_, kWidth, kHeight);
        previous_ = SelectObject(memory_, bitmap_);
    }
    ~ScreenCopy() {
        SelectObject(memory_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
        ReleaseDC(nullptr, screen_);
    }
    void Copy() {
        BitBlt(memory_, 0, 0, kWidth, kHeight, screen_, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }

private:
    HDC screen_, memory_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

// The processor time of this thread, in nanoseconds.
int64_t ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A program started afresh on the screen, on a data folder of its own.
struct Program {
    const lf::ResourceSet* (*resources)();
    const ShellParameters* parameters;
    void (*reset)();
};

std::string DataFolder() {
    return (std::filesystem::temp_directory_path() /
            ("lumenfold_page_change_bench_" + std::to_string(getpid())))
        .string();
}

void Boot(const Program& program) {
    const std::string data = DataFolder();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    lf::RegisterResources(program.resources());
    ResetShell();
    program.reset();
    hl::Start({.width = kWidth, .height = kHeight, .dpi = 192, .dataDir = data,
               .programName = "pagechangebench"});
    InstallProgram(program.parameters);
    InitInstance(reinterpret_cast<HINSTANCE>(uintptr_t(1)), SW_SHOW);
    hl::RunUntilIdle();
}

void Finish(const Program& program) {
    hl::Start({.width = kWidth, .height = kHeight, .dataDir = DataFolder()});
    ResetShell();
    program.reset();
    std::filesystem::remove_all(DataFolder());
}

// Everything on the screen paints again.
void RepaintAll() {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.visible) InvalidateRect(w.hwnd, nullptr, FALSE);
    hl::RunUntilIdle();
}

// A tap at a logical point of the page (doubled on this screen).
void TapAt(POINT logical) { hl::Tap(2 * logical.x, 2 * logical.y); }

// The timed page change: a function of its own, so that a profiler can
// count it alone (valgrind --toggle-collect='*ChangePage*').
[[gnu::noinline]] void ChangePage(POINT logical) { TapAt(logical); }

// A point inside a 32 x 28 button whose top left corner is (x, y).
POINT InButton(int x, int y) { return POINT{x + 12, y + 12}; }

struct PageChange {
    const char* name;
    Program program;
    // Leads the fresh program to the first of the two pages.
    void (*enter)();
    // The two taps, from the first page to the second and back, read from
    // the page's layout as it is painted.
    POINT (*forth)();
    POINT (*back)();
    // Whether the program shows the first (false) or the second page.
    bool (*shows)(bool second);
};

void ChangePages(benchmark::State& state, const PageChange& change) {
    Boot(change.program);
    change.enter();
    RepaintAll();
    if (!change.shows(false)) {
        state.SkipWithError("the way in did not reach the first page");
        Finish(change.program);
        return;
    }
    const POINT forth = change.forth();
    TapAt(forth);
    const POINT back = change.back();
    TapAt(back);
    if (!change.shows(false)) {
        state.SkipWithError("the taps do not go back and forth");
        Finish(change.program);
        return;
    }
    ScreenCopy copy;
    int64_t changes = 0, copies = 0;
    bool second = false;
    for (auto _ : state) {
        const int64_t start = ThreadNanoseconds();
        ChangePage(second ? back : forth);
        const int64_t changed = ThreadNanoseconds();
        copy.Copy();
        const int64_t copied = ThreadNanoseconds();
        second = !second;
        changes += changed - start;
        copies += copied - changed;
        state.SetIterationTime(double(changed - start) * 1e-9);
    }
    if (!change.shows(second)) state.SkipWithError("a tap missed its page");
    if (copies > 0) state.counters["copies"] = double(changes) / double(copies);
    Finish(change.program);
}

void BM_ScreenCopy(benchmark::State& state) {
    Boot({LfResourceSet_fatewick, &fatewick::Parameters, [] {}});
    ScreenCopy copy;
    for (auto _ : state) copy.Copy();
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
    Finish({LfResourceSet_fatewick, &fatewick::Parameters, [] {}});
}

// Skyloom: a Leo with a Scorpio, the first and second pages of the
// compatibility reading, each with its long text in a view.
void SkyloomCompatibility() {
    TapAt({112, 238});
    TapAt({60, 110});
    TapAt({180, 260});
    TapAt({120, 303});
}
const Program Skyloom{LfResourceSet_skyloom, &skyloom::Parameters, skyloom::ResetProgramState};
bool SkyloomShows(bool second) {
    return CurrentPage == skyloom::ReadingPage && skyloom::ReadingPageNumber == (second ? 2 : 1);
}
POINT SkyloomNext() { return InButton(PageLayout.NextX, PageLayout.NextY); }
POINT SkyloomPrevious() { return InButton(PageLayout.PrevX, PageLayout.PrevY); }

// Skyloom: the first and second pages of Libra's forecast.
void SkyloomForecast() {
    TapAt({112, 255});
    TapAt({211, 194});
}

// Innerscope: a trait test's twelfth and thirteenth questions, both answered.
const Program Innerscope{LfResourceSet_innerscope, &innerscope::Parameters, innerscope::ResetInnerscope};
void InnerscopeQuestions() {
    using namespace innerscope;
    CurrentGroup = 5;
    CurrentTest = 29;
    CurrentQuestion = 12;
    TestAnswers[12] = AnswerMaybe;
    TestAnswers[13] = AnswerMaybe;
    ShowPage(MainWindow, QuestionPage);
}
bool InnerscopeShows(bool second) {
    return CurrentPage == innerscope::QuestionPage && innerscope::CurrentQuestion == (second ? 13 : 12);
}

// Creaseway: C1 q6 with seven marks set, the most ticks a picture carries,
// and its reading.
const Program Creaseway{LfResourceSet_creaseway, &creaseway::Parameters, creaseway::ResetCreaseway};
void CreasewayQuestion() {
    using namespace creaseway;
    for (int mark = 71; mark <= 77; ++mark)
        WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, mark), 1);
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(1, 62), 1);
    CurrentSection = 3;
    CurrentTopic = 1;
    CurrentQuestion = 6;
    ReadingMode = 0;
    PageControlsCreated = 0;
    CurrentPage = QuestionPage;
}
bool CreasewayShows(bool second) {
    return CurrentPage == creaseway::QuestionPage && creaseway::CurrentQuestion == 6 &&
           creaseway::ReadingMode == (second ? 1 : 0);
}

// Fatewick: a reading of ten cards with reversed ones and pairs among them,
// the third position's page and its card's page.
const Program Fatewick{LfResourceSet_fatewick, &fatewick::Parameters, [] {}};
void FatewickPosition() {
    constexpr int cards[10] = {24, 0, 57, 56, 5, 1, 38, 34, 12, 70};
    constexpr int flags[10] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    for (int p = 0; p < fatewick::PositionCount; ++p) {
        fatewick::DrawnCards[p] = cards[p];
        fatewick::ReversedFlags[p] = flags[p];
    }
    fatewick::CurrentPosition = 3;
    for (int id : {IdButton2, IdButton3, IdOption1}) DestroyPageControl(MainWindow, id);
    PageControlsCreated = 0;
    CurrentPage = fatewick::PositionPage;
}
bool FatewickShows(bool second) {
    return CurrentPage == (second ? fatewick::CardPage : fatewick::PositionPage) &&
           fatewick::CurrentPosition == 3;
}

const PageChange kChanges[] = {
    {"Skyloom/CompatibilityReading", Skyloom, SkyloomCompatibility, SkyloomNext, SkyloomPrevious, SkyloomShows},
    {"Skyloom/ForecastReading", Skyloom, SkyloomForecast, SkyloomNext, SkyloomPrevious, SkyloomShows},
    {"Innerscope/Question", Innerscope, InnerscopeQuestions,
     [] { return InButton(PageLayout.NextX, PageLayout.NextY); },
     [] { return InButton(PageLayout.PrevX, PageLayout.PrevY); }, InnerscopeShows},
    {"Creaseway/QuestionAndReading", Creaseway, CreasewayQuestion,
     [] { return InButton(PageLayout.NextX, PageLayout.NextY); },
     [] { return InButton(PageLayout.PrevX, PageLayout.PrevY); }, CreasewayShows},
    {"Fatewick/PositionAndCard", Fatewick, FatewickPosition,
     [] { return InButton(PageLayout.HomeX + 36, PageLayout.HomeY); },
     [] { return InButton(PageLayout.HomeX, PageLayout.HomeY); }, FatewickShows},
};

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("PageChange/ScreenCopy/480x640", BM_ScreenCopy);
    for (const PageChange& change : kChanges)
        benchmark::RegisterBenchmark((std::string("PageChange/") + change.name + "/480x640").c_str(),
                                     [change](benchmark::State& state) { ChangePages(state, change); })
            ->UseManualTime();
    return true;
}();

}  // namespace
