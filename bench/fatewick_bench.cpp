// Fatewick's page paints on the headless host at 480x640 (192 dpi): the
// position page, the card page and the conclusion page, each a whole repaint
// of the screen (the main window and every control on it), beside a plain
// copy of the same screen.  A page paint should cost at most ten such copies.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_programs.h"
#include "cards.h"
#include "fatewick.h"
#include "lumenfold/headless.h"
#include "shell.h"

namespace {

namespace hl = lf::headless;

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// Fatewick started on a fresh headless screen, on a reading of ten cards
// with pairs and reversed cards among them, showing `page` at position 2.
class Reading {
public:
    explicit Reading(int page) {
        lf::RegisterResources(LfResourceSet_fatewick());
        data_ = (std::filesystem::temp_directory_path() /
                 ("fatewick_bench_" + std::to_string(getpid())))
                    .string();
        std::filesystem::create_directories(data_);
        ResetShell();
        hl::Start({.width = kWidth, .height = kHeight, .dpi = 192, .dataDir = data_,
                   .programName = "fatewickbench"});
        InstallProgram(&fatewick::Parameters);
        InitInstance(reinterpret_cast<HINSTANCE>(uintptr_t(1)), SW_SHOW);
        hl::RunUntilIdle();
        constexpr int cards[10] = {24, 0, 57, 56, 5, 1, 38, 34, 12, 70};
        constexpr int flags[10] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
        for (int p = 0; p < fatewick::PositionCount; ++p) {
            fatewick::DrawnCards[p] = cards[p];
            fatewick::ReversedFlags[p] = flags[p];
        }
        fatewick::CurrentPosition = 2;
        for (int id : {IdButton2, IdButton3, IdOption1}) DestroyPageControl(MainWindow, id);
        CurrentPage = page;
        PageControlsCreated = 0;
        Repaint();
    }
    ~Reading() {
        hl::Start({.width = kWidth, .height = kHeight, .dataDir = data_});
        ResetShell();
        std::filesystem::remove_all(data_);
    }

    // Everything on the screen paints again, as a page change asks for it
    // (no erase: the page covers its window).
    void Repaint() {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.visible) InvalidateRect(w.hwnd, nullptr, FALSE);
        hl::RunUntilIdle();
    }

private:
    std::string data_;
};

void PagePaint(benchmark::State& state, int page) {
    Reading reading(page);
    for (auto _ : state) reading.Repaint();
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}

void BM_FatewickPlainScreenCopy(benchmark::State& state) { lfbench::PlainScreenCopy(state, kWidth, kHeight); }
BENCHMARK(BM_FatewickPlainScreenCopy);

void BM_FatewickPositionPage(benchmark::State& state) { PagePaint(state, fatewick::PositionPage); }
BENCHMARK(BM_FatewickPositionPage);

void BM_FatewickCardPage(benchmark::State& state) { PagePaint(state, fatewick::CardPage); }
BENCHMARK(BM_FatewickCardPage);

void BM_FatewickConclusionPage(benchmark::State& state) { PagePaint(state, fatewick::ConclusionPage); }
BENCHMARK(BM_FatewickConclusionPage);

}  // namespace
