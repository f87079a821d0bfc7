// Creaseway's test fixture: a fresh process on the headless host with
// Creaseway's parameters installed (under a window class of this test
// process, so that no other running copy is ever found), a registry of its
// own, taps in the page's logical units, and the answers of the status record
// read and written as raw words.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "creaseway.h"
#include "lumenfold/headless.h"
#include "registry.h"
#include "shell.h"

namespace cwtest {

namespace hl = lf::headless;

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(uintptr_t(1));

// A screen the tests run on.
struct ScreenCase {
    const char* name;
    int width, height, dpi;
};
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }
// Mode 1, mode 2, mode 3 at 192 pixels per inch, mode 5, mode 4 at 192, mode 6 at 192.
extern const ScreenCase kPortrait, kLandscape, kLarge, kSquare, kLargeLandscape, kLargeSquare;

// 0xRRGGBB of three components.
constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
constexpr uint32_t kWhite = 0xFFFFFF;

// The size of a bitmap resource (0 x 0 when it is missing).
SIZE BitmapSize(int bitmapId);
// Whether a bitmap stands on the screen stretched onto a device rectangle:
// a grid of its pixels (keyed ones, and those under `covered` in device
// pixels, skipped) compared with the screen.
::testing::AssertionResult PictureOnScreen(int bitmapId, int x, int y, int width, int height,
                                           const std::vector<RECT>& covered = {});
// How many pixels of a device rectangle (right and bottom excluded) have this colour.
int CountColour(uint32_t colour, int left, int top, int right, int bottom);

// Colours of the art that the tests look for.
constexpr uint32_t kTickGreen = 0x1D6B35;      // the ticks' check mark
constexpr uint32_t kCompletedGreen = 0x3D8A4C; // the completed badge
constexpr uint32_t kOpenCream = 0xFFF4E2;      // the open badge
constexpr uint32_t kSkin = 0xF6D5B3;           // the hands of the answer pictures

// Raw words of the status record in memory: profile 1..3, slot or mark.
int32_t RawAnswer(int profile, int slot);
int32_t RawMark(int profile, int mark);
void SetRawAnswer(int profile, int slot, int32_t value);
void SetRawMark(int profile, int mark, int32_t value);
// A status record as the first run leaves it, with SelectedProfile.
std::vector<BYTE> SeededRecord(int selectedProfile = 1);
// Every slot of a topic answered with its first choice (None for the
// multi-select questions when `none`, else their first mark), in memory.
void AnswerTopic(int profile, int topicNumber, bool none = false);

class CreasewayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh process on this screen with Creaseway installed; nothing runs yet.
    void Boot(const ScreenCase& screen = kPortrait);
    // InitInstance, then the queue runs until idle: the main menu is up.
    void Launch();
    void Start(const ScreenCase& screen = kPortrait) {
        Boot(screen);
        Launch();
    }

    // A tap at a logical point of the current page (doubled in the large modes).
    void TapAt(int x, int y);
    // A tap in the middle of a child control of `parent` (the main window by default).
    void Click(int id, HWND parent = nullptr);
    // The child control of `parent` with this id, or null.
    HWND Control(int id, HWND parent = nullptr) const;
    int CountControls(int id, HWND parent = nullptr) const;
    int CountWindows(const std::u16string& className) const;
    std::u16string TextOf(HWND window) const;
    RECT RectOf(HWND window) const;  // screen pixels

    // From the main menu, by taps: a section's menu, the results page, the
    // Profiles page; from a section menu, a topic's first question.
    void TapMainMenuRow(int row);
    void ToSectionMenu(int section);
    void ToTopic(int section, int topic);
    void TapMenuRow(int row);
    void TapInfoIcon(int row);
    // The buttons of page 7 at their middle.
    void TapPrevious();
    void TapNext();
    void TapMenuButton();

    // The device point of a logical one in the current mode.
    int Device(int logical) const { return IsLargeMode() ? 2 * logical : logical; }

    std::vector<BYTE> StoredValue(LPCWSTR name);
    void StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes);

    // Shows a page as the page machine does (controls created afresh) and paints it.
    void ShowPage(int page);
    // Paints the whole screen again.
    void Repaint();
    // The screen's pixel at a device point, 0xRRGGBB.
    uint32_t At(int x, int y) const { return hl::Pixel(x, y); }

    HWND Main() const { return MainWindow; }

private:
    std::string dataDir_;
    ShellParameters program_{};
    std::u16string className_;
};

// A test run on each of several screens: the program is up on its main menu.
class ScreenTest : public CreasewayTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(GetParam());
    }
    int Shift() const { return IsLandscapeMode() ? 40 : 0; }
    // The exit box of the main menu and of the section menus.
    void TapExitBox() { TapAt(2 * Shift() + 230, 8); }
};

// A test name of a screen case: "mode 3 at 192 dpi" gives "mode_3_at_192_dpi".
std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param);

}  // namespace cwtest
