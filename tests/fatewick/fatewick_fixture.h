// Fatewick's test fixture: a fresh process on the headless host with
// Fatewick's parameters installed (under a window class of this test process,
// so that no other running copy is ever found), a registry of its own, a
// scripted random source for the card draw, and taps in the page's logical
// units.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cards.h"
#include "fatewick.h"
#include "lumenfold/headless.h"
#include "registry.h"
#include "shell.h"

namespace fwtest {

namespace hl = lf::headless;

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(uintptr_t(1));

// A screen the tests run on.
struct ScreenCase {
    const char* name;
    int width, height, dpi;
};
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }
// Mode 1, mode 2, and mode 3 at 192 pixels per inch.
extern const ScreenCase kPortrait, kLandscape, kLarge;
// Mode 3 on a 96 dpi display: the scale factors (1.0) differ from the doubling.
extern const ScreenCase kLargeAt96;

// The random source of the draw: the scripted numbers in order; once they
// run out every further number is a failure of the test (and 0).
void ScriptRandom(const std::vector<int>& numbers);
int ScriptedNumbersUsed();
// A random number that the draw turns into `card`.
int RandomForCard(int card);

// 0xRRGGBB of three components.
constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
// The pixel at (x, y) of a bitmap resource, 0xRRGGBB.
uint32_t BitmapPixel(int bitmapId, int x, int y);
// The size of a bitmap resource (0 x 0 when it is missing).
SIZE BitmapSize(int bitmapId);

class FatewickTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh process on this screen with Fatewick installed; nothing runs yet.
    void Boot(const ScreenCase& screen = kPortrait);
    // InitInstance, then the queue runs until idle: the main page is up.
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
    std::u16string TextOf(HWND window) const;
    RECT RectOf(HWND window) const;  // screen pixels
    bool Checked(int id) const;

    // The flow up to a page, as a person taps it.
    void NextToProfiles();
    void StartToThinking();  // from the Profiles page
    void OkToPosition();     // from the thinking page
    // From the main page to position 1 with the scripted cards.
    void ToFirstPosition(const std::vector<int>& numbers);

    // The current mode's shapes: a tall screen (modes 1 and 3), the landscape
    // shift, and the reading pages' lower bar (logical units).
    bool Tall() const { return ScreenMode == 1 || ScreenMode == 3; }
    int Shift() const { return IsLandscapeMode() ? 40 : 0; }
    int HomeX() const { return IsLandscapeMode() ? 206 : 166; }
    int HomeY() const { return Tall() ? 286 : 212; }

    // The device point of a logical one in the current mode.
    int Device(int logical) const { return IsLargeMode() ? 2 * logical : logical; }

    std::vector<BYTE> StoredValue(LPCWSTR name);
    void StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes);

    // Draws with a window DC of the main window (outside any paint).
    void DrawNow(const std::function<void(HDC)>& draw);
    // Shows a page as the page machine does (controls created afresh) and paints it.
    void ShowPage(int page);
    // The screen's pixel at a device point, 0xRRGGBB.
    uint32_t At(int x, int y) const { return hl::Pixel(x, y); }

    HWND Main() const { return MainWindow; }
    int Level() const { return fatewick::DetailLevel(); }

private:
    std::string dataDir_;
    ShellParameters program_{};
    std::u16string className_;
};

// Ten cards that never collide, and ten flags (the first 20 numbers of a draw).
std::vector<int> PlainDraw(const std::vector<int>& cards, const std::vector<int>& flags);

}  // namespace fwtest
