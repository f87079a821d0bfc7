// Drawing speed: a full-screen bitmap copy, a keyed copy and a long wrapped
// text, each beside a plain memcpy of the same pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "lumenfold/platform.h"

namespace {

// Times two full-screen GDI copies and one wrapped text draw, with a memcpy of the same pixel
// count registered as the yardstick for each size. Surfaces, source pattern, font and text are all
// built before the timed loop, so an iteration holds just the drawing call and its barriers.
constexpr int kWidth = 480;
constexpr int kHeight = 640;

struct Surface {
    HDC dc;
    HBITMAP bmp;
    Surface(int w, int h) {
        // The bitmap becomes the drawing target only once it is selected; until then a new memory
        // DC has a 1x1 bitmap.
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateCompatibleBitmap(dc, w, h);
        SelectObject(dc, bmp);
    }
    ~Surface() {
        // The DC goes first because GDI does not delete a bitmap that is still selected into a DC.
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

// A source with some structure and about a third of its pixels in the key.
void Paint(Surface& s, int w, int h, COLORREF key) {
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8) {
            // Cells of 8x8 fall in diagonal stripes: (8, 16) gives 24 / 8 = 3 and takes the key,
            // (8, 8) gives 2 and takes RGB(8, 8, 90). The blue of 90 keeps the other cells
            // distinct from a key whose blue is 255.
            HBRUSH b = CreateSolidBrush(((x + y) / 8) % 3 == 0 ? key : RGB(x & 0xFF, y & 0xFF, 90));
            RECT r{x, y, x + 8, y + 8};
            FillRect(s.dc, &r, b);
            DeleteObject(b);
        }
}

void PlainCopy(benchmark::State& state, size_t pixels) {
    std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), pixels * 4);
        // Together with the clobber below, this keeps the compiler from dropping a copy whose
        // result is never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels) * 4);
}

void BM_PlainCopyFullScreen(benchmark::State& state) { PlainCopy(state, size_t(kWidth) * kHeight); }
BENCHMARK(BM_PlainCopyFullScreen);

void BM_BitBltFullScreen(benchmark::State& state) {
    Surface src(kWidth, kHeight), dst(kWidth, kHeight);
    Paint(src, kWidth, kHeight, RGB(255, 204, 255));
    for (auto _ : state) {
        BitBlt(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_BitBltFullScreen);

void BM_TransparentImageFullScreen(benchmark::State& state) {
    const COLORREF key = RGB(255, 204, 255);
    Surface src(kWidth, kHeight), dst(kWidth, kHeight);
    Paint(src, kWidth, kHeight, key);
    for (auto _ : state) {
        // Source and target sizes are equal, so no scaling enters the time, and the key must be
        // the one given to Paint or no pixel would be skipped.
        TransparentImage(dst.dc, 0, 0, kWidth, kHeight, src.dc, 0, 0, kWidth, kHeight, key);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 4);
}
BENCHMARK(BM_TransparentImageFullScreen);

constexpr int kTextWidth = 220;
constexpr int kTextHeight = 160;

void BM_PlainCopyTextView(benchmark::State& state) { PlainCopy(state, size_t(kTextWidth) * kTextHeight); }
BENCHMARK(BM_PlainCopyTextView);

void BM_DrawTextWrapped2000(benchmark::State& state) {
    Surface view(kTextWidth, kTextHeight);
    LOGFONTW lf{};
    lf.lfHeight = 15;
    lf.lfWeight = FW_NORMAL;
    const char16_t face[] = u"Tahoma";
    std::memcpy(lf.lfFaceName, face, sizeof face);
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(view.dc, font);
    SetBkMode(view.dc, TRANSPARENT);
    const std::u16string words[] = {u"the ", u"quiet ", u"reader ", u"turns ", u"another ",
                                    u"page, ", u"and ", u"finds ", u"a ", u"question. "};
    std::u16string text;
    // One round of the ten words is 59 characters, so 34 rounds reach 2006 and the resize cuts
    // that to exactly 2000.
    for (size_t i = 0; text.size() < 2000; ++i) text += words[i % 10];
    text.resize(2000);
    for (auto _ : state) {
        RECT r{0, 0, kTextWidth, kTextHeight};
        benchmark::DoNotOptimize(DrawTextW(view.dc, text.c_str(), int(text.size()), &r,
                                           DT_LEFT | DT_WORDBREAK | DT_NOPREFIX));
    }
    DeleteObject(font);
}
BENCHMARK(BM_DrawTextWrapped2000);

}  // namespace
