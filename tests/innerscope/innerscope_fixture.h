// Innerscope's test fixture: a fresh process on the headless host with
// Innerscope's parameters installed (under a window class of this test
// process, so that no other running copy is ever found), a registry of its
// own, and taps in the pages' logical units.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "innerscope.h"
#include "lumenfold/headless.h"
#include "registry.h"
#include "shell.h"

namespace istest {

namespace hl = lf::headless;

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(uintptr_t(1));

// A screen the tests run on.
struct ScreenCase {
    const char* name;
    int width, height, dpi;
};
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }
// Modes 1, 2, 3 (at 192 pixels per inch), 4 and 5, and mode 3 on a 96 dpi
// display, where the scale factors (1.0) differ from the doubling.
extern const ScreenCase kMode1, kMode2, kMode3, kMode4, kMode5, kMode3At96;

// 0xRRGGBB of three components.
constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
// The pixel at (x, y) of a bitmap resource, 0xRRGGBB, and its size.
uint32_t BitmapPixel(int bitmapId, int x, int y);
SIZE BitmapSize(int bitmapId);

class InnerscopeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh process on this screen with Innerscope installed; nothing runs yet.
    void Boot(const ScreenCase& screen = kMode1);
    // InitInstance, then the queue runs until idle: the main menu is up.
    void Launch();
    void Start(const ScreenCase& screen = kMode1) {
        Boot(screen);
        Launch();
    }
    // The process ends (as a kill would) and starts again on the same registry.
    void Restart(const ScreenCase& screen = kMode1);

    // Stylus at a logical point of the current page (doubled in the large modes).
    void TapAt(int x, int y);
    void PressAt(int x, int y);  // down, then idle
    void LiftAt(int x, int y);   // up, then idle
    // A tap in the middle of a child control of `parent` (the main window by default).
    void Click(int id, HWND parent = nullptr);
    // The child control of `parent` with this id, or null.
    HWND Control(int id, HWND parent = nullptr) const;
    int CountControls(int id, HWND parent = nullptr) const;
    std::u16string TextOf(HWND window) const;
    RECT RectOf(HWND window) const;  // screen pixels

    // The device point of a logical one in the current mode.
    int Device(int logical) const { return IsLargeMode() ? 2 * logical : logical; }
    uint32_t At(int x, int y) const { return hl::Pixel(x, y); }
    // The pixel at a logical point (its top-left device pixel).
    uint32_t AtLogical(int x, int y) const { return hl::Pixel(Device(x), Device(y)); }

    // Whether the screen shows `text` as DrawWrappedText draws it in "Tahoma"
    // of this height and weight into a logical rectangle: within `compare`
    // (the whole rectangle by default), the pixels of the text's colour are
    // exactly those the text covers.
    ::testing::AssertionResult ShowsText(LPCWSTR text, int height, int weight, uint32_t rgb,
                                         RECT logical, UINT format, RECT compare = RECT{});

    std::vector<BYTE> StoredValue(LPCWSTR name);
    void StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes);
    // The float stored at a byte offset of a stored value.
    static float FloatAt(const std::vector<BYTE>& bytes, int offset);

    // Shows a page as the page machine does (controls created afresh) and paints it.
    void ShowPage(int page);
    // Repaints the whole screen.
    void Repaint();
    // Draws with a window DC of the main window (outside any paint).
    void DrawNow(const std::function<void(HDC)>& draw);

    HWND Main() const { return MainWindow; }

private:
    std::string dataDir_;
    ShellParameters program_{};
    std::u16string className_;
};

}  // namespace istest
