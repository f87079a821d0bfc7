// Skyloom's test fixture: a fresh process on the headless host with Skyloom's
// parameters installed (under a window class of this test process, so that
// no other running copy is ever found) and a registry of its own; taps and
// positions in the page's logical units; and checks of the screen's pixels
// against the program's bitmaps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "lumenfold/headless.h"
#include "registry.h"
#include "shell.h"
#include "skyloom.h"

namespace sltest {

namespace hl = lf::headless;

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(uintptr_t(1));

// A screen the tests run on.
struct ScreenCase {
    const char* name;
    int width, height, dpi;
};
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }
// Modes 1, 2, 3 (at 192 pixels per inch, so that the scale factors are 2) and 5.
extern const ScreenCase kMode1, kMode2, kMode3, kMode5;
std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param);

constexpr uint32_t KeyColour = 0xFFCCFF;
constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The size of a bitmap resource (0 x 0 when it is missing), and one of its pixels.
SIZE BitmapSize(int bitmapId);
uint32_t BitmapPixel(int bitmapId, int x, int y);

class SkyloomTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh process on this screen with Skyloom installed; nothing runs yet.
    void Boot(const ScreenCase& screen = kMode1);
    // InitInstance, then the queue runs until idle: the main menu is up.
    void Launch();
    void Start(const ScreenCase& screen = kMode1) {
        Boot(screen);
        Launch();
    }

    // A tap at a logical point of the current page (doubled in the large modes).
    void TapAt(int x, int y);
    // A key, pressed and released, then the queue runs.
    void Press(UINT vk);

    // The device length of a logical one, and the scaled ones of child windows.
    int Device(int logical) const { return IsLargeMode() ? 2 * logical : logical; }
    bool Portrait() const { return ScreenMode == 1 || ScreenMode == 3; }
    int Shift() const { return IsLandscapeMode() ? 40 : 0; }

    // Child controls of the main window.
    HWND Control(int id) const;
    int CountControls(int id) const;
    std::vector<HWND> Lists() const;  // the date entry's drop-down lists, in order
    std::u16string TextOf(HWND window) const;
    RECT RectOf(HWND window) const;  // screen pixels
    std::u16string ViewText() const { return TextOf(Control(IdText1)); }
    // The reading's text view is where the page puts it: a logical rectangle,
    // scaled by the display's factors.
    void ExpectViewAt(int x, int y, int width, int height) const;

    // The flows up to a page, as a person taps them.
    void TapMenuRow(int row);                 // 1..4 on the main menu
    void TapChooserCell(int grid, int sign);  // grid 1 (I am) or 2 (My lover is)
    void TapGo();
    void TapGridSign(int sign);  // the forecast or sign-profile grid
    void TapTopicRow(int row);   // 1..11 on the sign-profile topic list
    void TapNumerologyTopic(int topic);
    void TapNext() { TapAt(PageLayout.NextX + 16, PageLayout.NextY + 10); }
    void TapPrevious() { TapAt(PageLayout.PrevX + 16, PageLayout.PrevY + 10); }
    void TapBack() { TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 10); }
    void TapExitBox() { TapAt(2 * (Shift() + 111) + 9, 8); }
    // The date entry's three lists set to a day 1..31, a month 1..12 and a
    // year, then Next.
    void ChooseDate(int day, int month, int year);
    void TapDateNext() { TapAt(PageLayout.OriginX + 70, PageLayout.OriginY + 18); }

    std::vector<BYTE> StoredValue(LPCWSTR name);
    void StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes);

    // Draws with a window DC of the main window (outside any paint).
    void DrawNow(const std::function<void(HDC)>& draw);
    void Repaint();  // the whole page, as after a reactivation
    uint32_t At(int x, int y) const { return hl::Pixel(x, y); }

    // A bitmap stands on the screen with its top left corner at a logical
    // point, copied as it is, or keyed (its key pixels show what lies under).
    ::testing::AssertionResult BitmapAt(int bitmapId, int x, int y, bool keyed = false) const;
    // ... or stretched onto a device rectangle.
    ::testing::AssertionResult BitmapStretched(int bitmapId, int x, int y, int width,
                                               int height) const;
    // How many of the ten pictures of a rating row at logical y are full.
    int FullPictures(int emptyId, int fullId, int y) const;

    HWND Main() const { return MainWindow; }

private:
    std::string dataDir_;
    ShellParameters program_{};
    std::u16string className_;
};

}  // namespace sltest
