// Checks that a bitmap resource stands on the screen where a page drew it,
// copied or stretched, plainly or with the colour key.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "fatewick_fixture.h"
#include "lumenfold/headless.h"
#include "shell.h"

namespace fwtest {

// The pixels of a bitmap resource, 0xRRGGBB, read once.
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    explicit BitmapPixels(int bitmapId) {
        HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
        if (!bitmap) return;
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        width = info.bmWidth;
        height = info.bmHeight;
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        pixels.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = GetPixel(memory, x, y);
                pixels[size_t(y) * size_t(width) + size_t(x)] =
                    uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
            }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

constexpr uint32_t KeyColour = 0xFFCCFF;

// The source pixel that a nearest-neighbour stretch of m pixels onto n shows
// at offset i.
inline int StretchSource(int i, int n, int m) { return int(((2LL * i + 1) * m) / (2LL * n)); }

// The bitmap, stretched onto the device rectangle (x, y, width, height), is on
// the screen: every `step`-th pixel of it, key pixels skipped when keyed.
inline ::testing::AssertionResult BitmapOnScreen(int bitmapId, int x, int y, int width, int height,
                                                 bool keyed = false, int step = 3) {
    const BitmapPixels bitmap(bitmapId);
    if (bitmap.width == 0) return ::testing::AssertionFailure() << "no bitmap " << bitmapId;
    int compared = 0, wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int j = 0; j < height; j += step)
        for (int i = 0; i < width; i += step) {
            const uint32_t want = bitmap.At(StretchSource(i, width, bitmap.width),
                                            StretchSource(j, height, bitmap.height));
            if (keyed && want == KeyColour) continue;
            ++compared;
            const uint32_t got = lf::headless::Pixel(x + i, y + j);
            if (got != want && ++wrong <= 3)
                result << "bitmap " << bitmapId << " at device (" << x + i << ", " << y + j
                       << "): " << std::hex << got << " instead of " << want << std::dec << "; ";
        }
    if (compared == 0) return ::testing::AssertionFailure() << "bitmap " << bitmapId << " is all key";
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message() << wrong << " of " << compared
                                         << " pixels differ";
}

// How many pixels of a device rectangle have this colour.
inline int CountColour(uint32_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (lf::headless::Pixel(x, y) == colour) ++n;
    return n;
}

// How many pixels of a device rectangle are dark (text), of any hue.
inline int CountDark(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t p = lf::headless::Pixel(x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 240) ++n;
        }
    return n;
}

// A test name of a screen case: "mode 3 at 192 dpi" gives "mode_3_at_192_dpi".
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace fwtest
