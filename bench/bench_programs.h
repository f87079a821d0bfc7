// What a program's page benchmark needs: the program's own resource set
// registered (the benchmark links all four), and a plain full-screen copy
// of the same screen to compare a page paint with.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "internal.h"
#include "lumenfold/headless.h"
#include "shell.h"

const lf::ResourceSet* LfResourceSet_innerscope();
const lf::ResourceSet* LfResourceSet_creaseway();
const lf::ResourceSet* LfResourceSet_skyloom();
const lf::ResourceSet* LfResourceSet_fatewick();

namespace lfbench {

// The baseline of every page paint: one memcpy of a width x height 32-bit screen.
inline void PlainScreenCopy(benchmark::State& state, int width, int height) {
    size_t pixels = size_t(width) * size_t(height);
    std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), pixels * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels) * 4);
}

struct BenchScreen {
    const char* name;
    int width, height;
};

struct BenchPage {
    const char* name;
    void (*enter)();      // the state the page is shown with
    void (*eachPaint)();  // what comes before each paint; null: the whole window is invalidated
};

// Registers "<program>/PlainScreenCopy/<screen>" and "<program>/<page>/<screen>"
// for every screen and page: `boot` brings a fresh process of the program up
// on the screen, the page's `enter` sets its state, each iteration asks for a
// repaint and paints it, and `finish` puts the process back.
inline bool RegisterPagePaints(const std::string& program, const std::vector<BenchScreen>& screens,
                               const std::vector<BenchPage>& pages, void (*boot)(const BenchScreen&),
                               void (*finish)()) {
    for (const BenchScreen& screen : screens) {
        benchmark::RegisterBenchmark((program + "/PlainScreenCopy/" + screen.name).c_str(),
                                     [screen](benchmark::State& state) {
                                         PlainScreenCopy(state, screen.width, screen.height);
                                     });
        for (const BenchPage& page : pages)
            benchmark::RegisterBenchmark(
                (program + "/" + page.name + "/" + screen.name).c_str(),
                [screen, page, boot, finish](benchmark::State& state) {
                    boot(screen);
                    page.enter();
                    PageControlsCreated = 0;
                    for (auto _ : state) {
                        if (page.eachPaint)
                            page.eachPaint();
                        else
                            InvalidateRect(MainWindow, nullptr, FALSE);
                        OnMainWindowPaint(MainWindow);
                        benchmark::ClobberMemory();
                    }
                    finish();
                });
    }
    return true;
}

}  // namespace lfbench
