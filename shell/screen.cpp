// Screen modes, the two scalings and the invalidation helpers.
#include "shell_internal.h"

int ScreenMode = 0;
double ScaleX = 0.0;
double ScaleY = 0.0;

namespace {
struct ModeSize {
    int width;
    int height;
};
// Device size of modes 1..6.
constexpr ModeSize ModeSizes[7] = {{0, 0},     {240, 320}, {320, 240}, {480, 640},
                                   {640, 480}, {240, 240}, {480, 480}};
}  // namespace

// Width and height must match exactly, so orientation counts: 240 x 320 is mode 1, 320 x 240 is
// mode 2.
int ClassifyScreen(int width, int height) {
    for (int mode = 1; mode <= 6; ++mode)
        if (ModeSizes[mode].width == width && ModeSizes[mode].height == height) return mode;
    return UnsupportedScreenMode;
}

double ScaleForDpi(int dpi) {
    if (dpi == 96 || dpi == 131) return 1.0;
    // 192 gives 2.0; without the case above, 131 would give about 1.36.
    return double(dpi) * (1.0 / 96.0);
}

void ReclassifyScreen() {
    int mode = ClassifyScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // An unsupported size keeps the previous mode.
    if (mode != UnsupportedScreenMode) ScreenMode = mode;
}

bool IsLargeMode() { return ScreenMode == 3 || ScreenMode == 4 || ScreenMode == 6; }
bool IsLandscapeMode() { return ScreenMode == 2 || ScreenMode == 4; }
bool SupportedMode() { return ScreenMode >= 1 && ScreenMode <= 6; }
bool IsTallMode() { return ScreenMode == 1 || ScreenMode == 3; }

int ScaledX(int value) { return int(double(value) * ScaleX); }
int ScaledY(int value) { return int(double(value) * ScaleY); }

void InvalidateScreen(HWND window, int mode) {
    // Mode 7 would index past the table's last entry, 6.
    if (mode < 1 || mode > 6) return;
    RECT rect{0, 0, ScaledX(ModeSizes[mode].width), ScaledY(ModeSizes[mode].height)};
    InvalidateRect(window, &rect, FALSE);
}

void InvalidatePageRect(HWND window, int left, int top, int right, int bottom) {
    const RECT scaled{ScaledX(left), ScaledY(top), ScaledX(right), ScaledY(bottom)};
    InvalidateRect(window, &scaled, FALSE);
    RememberPartialRect(window, scaled);
    // The kit draws at twice the logical position in the large modes whatever
    // the scale: at a scale that is not that doubling, the drawn place
    // differs from the scaled one and repaints too.
    const int k = IsLargeMode() ? 2 : 1;
    const RECT drawn{k * left, k * top, k * right, k * bottom};
    if (!EqualRect(&scaled, &drawn)) {
        InvalidateRect(window, &drawn, FALSE);
        RememberPartialRect(window, drawn);
    }
}
