// Skyloom's page paints on the headless host at 480x640 (192 dpi): the menus,
// the chooser, the grids, the date entry and every kind of reading page, each
// a whole repaint of the screen (the main window and every control on it),
// beside a plain copy of the same screen.  A page paint should cost at most
// ten such copies.
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "bench_programs.h"
#include "lumenfold/headless.h"
#include "shell.h"
#include "skyloom.h"

namespace {

namespace hl = lf::headless;

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// A step of the way to a page: a tap at a logical point (doubled on this
// screen) or a key.
struct Step {
    int x, y;
    UINT key;
};
Step Tap(int x, int y) { return {x, y, 0}; }
Step Key(UINT key) { return {0, 0, key}; }

// Skyloom started on a fresh headless screen and led to a page as a person
// taps to it.
class Page {
public:
    explicit Page(std::initializer_list<Step> steps) {
        lf::RegisterResources(LfResourceSet_skyloom());
        data_ = (std::filesystem::temp_directory_path() /
                 ("skyloom_bench_" + std::to_string(getpid())))
                    .string();
        std::filesystem::create_directories(data_);
        ResetShell();
        skyloom::ResetProgramState();
        hl::Start({.width = kWidth, .height = kHeight, .dpi = 192, .dataDir = data_,
                   .programName = "skyloombench"});
        InstallProgram(&skyloom::Parameters);
        InitInstance(reinterpret_cast<HINSTANCE>(uintptr_t(1)), SW_SHOW);
        hl::RunUntilIdle();
        for (const Step& step : steps) {
            if (step.key) {
                hl::Key(step.key);
                hl::RunUntilIdle();
            } else {
                hl::Tap(2 * step.x, 2 * step.y);
            }
        }
        Repaint();
    }
    ~Page() {
        hl::Start({.width = kWidth, .height = kHeight, .dataDir = data_});
        ResetShell();
        skyloom::ResetProgramState();
        std::filesystem::remove_all(data_);
    }

    // Everything on the screen paints again, as a reactivation asks for it.
    void Repaint() {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.visible) InvalidateRect(w.hwnd, nullptr, FALSE);
        hl::RunUntilIdle();
    }

private:
    std::string data_;
};

// The steps must lead to the page and the reading that the benchmark names.
void PagePaint(benchmark::State& state, int expectedPage, int expectedKind,
               std::initializer_list<Step> steps) {
    Page page(steps);
    if (CurrentPage != expectedPage || skyloom::ReadingKind != expectedKind) {
        state.SkipWithError("the steps did not reach the page");
        return;
    }
    for (auto _ : state) page.Repaint();
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}

// The way to the pages in the portrait modes, in logical units.
const Step Compatibility = Tap(112, 238), Forecast = Tap(112, 255), SignProfile = Tap(112, 270),
           Numerology = Tap(112, 286);
const Step LeoWithScorpio[] = {Tap(60, 110), Tap(180, 260), Tap(120, 303)};
const Step Libra = Tap(211, 194), Virgo = Tap(25, 194);
const Step DateNext = Tap(120, 278);

void BM_SkyloomPlainScreenCopy(benchmark::State& state) { lfbench::PlainScreenCopy(state, kWidth, kHeight); }
BENCHMARK(BM_SkyloomPlainScreenCopy);

void BM_SkyloomMainMenu(benchmark::State& state) { PagePaint(state, skyloom::MainMenuPage, 0, {}); }
BENCHMARK(BM_SkyloomMainMenu);

void BM_SkyloomChooser(benchmark::State& state) { PagePaint(state, skyloom::CompatibilityChooserPage, 0, {Compatibility}); }
BENCHMARK(BM_SkyloomChooser);

void BM_SkyloomForecastGrid(benchmark::State& state) { PagePaint(state, skyloom::ForecastMenuPage, 0, {Forecast}); }
BENCHMARK(BM_SkyloomForecastGrid);

void BM_SkyloomSignProfileTopicList(benchmark::State& state) {
    PagePaint(state, skyloom::SignProfileMenuPage, 0, {SignProfile, Virgo});
}
BENCHMARK(BM_SkyloomSignProfileTopicList);

void BM_SkyloomDateEntry(benchmark::State& state) { PagePaint(state, skyloom::NumerologyMenuPage, 0, {Numerology}); }
BENCHMARK(BM_SkyloomDateEntry);

void BM_SkyloomCompatibilityPage(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindCompatibility, {Compatibility, LeoWithScorpio[0], LeoWithScorpio[1], LeoWithScorpio[2]});
}
BENCHMARK(BM_SkyloomCompatibilityPage);

void BM_SkyloomCompatibilityOutcome(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindCompatibility, {Compatibility, LeoWithScorpio[0], LeoWithScorpio[1], LeoWithScorpio[2],
                      Key(VK_RIGHT), Key(VK_RIGHT), Key(VK_RIGHT)});
}
BENCHMARK(BM_SkyloomCompatibilityOutcome);

void BM_SkyloomForecastSummary(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindForecast, {Forecast, Libra, Key(VK_RIGHT), Key(VK_RIGHT), Key(VK_RIGHT), Key(VK_RIGHT)});
}
BENCHMARK(BM_SkyloomForecastSummary);

void BM_SkyloomSignProfileGeneral(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindSignProfile, {SignProfile, Virgo, Tap(110, 95)});
}
BENCHMARK(BM_SkyloomSignProfileGeneral);

void BM_SkyloomSignProfilePlanet(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindSignProfile, {SignProfile, Virgo, Tap(110, 199)});
}
BENCHMARK(BM_SkyloomSignProfilePlanet);

void BM_SkyloomSignProfileColour(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindSignProfile, {SignProfile, Virgo, Tap(110, 241)});
}
BENCHMARK(BM_SkyloomSignProfileColour);

void BM_SkyloomNumerologyPinnacle(benchmark::State& state) {
    PagePaint(state, skyloom::ReadingPage, skyloom::KindNumerology, {Numerology, DateNext, Tap(110, 226)});
}
BENCHMARK(BM_SkyloomNumerologyPinnacle);

}  // namespace
