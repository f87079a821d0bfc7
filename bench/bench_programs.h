// What a program's page benchmark needs: the program's own resource set
// registered (the benchmark links all four), and a plain full-screen copy
// of the same screen to compare a page paint with.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "internal.h"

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

}  // namespace lfbench
