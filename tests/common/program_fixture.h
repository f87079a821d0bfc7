// The test fixture that the programs' tests share: a fresh process on the
// headless host with a program's parameters installed (under a window class
// of this test process, so that no other running copy is ever found), a
// registry of its own for each test, the screens the tests run on, taps in
// the pages' logical units, the controls and their texts and rectangles, and
// checks of the screen's pixels against the program's bitmaps.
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

namespace lftest {

namespace hl = lf::headless;

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(uintptr_t(1));

// A screen the tests run on.
struct ScreenCase {
    const char* name;
    int width, height, dpi;
};
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

// The screen modes; the large ones at 192 pixels per inch, where the scale
// factors are 2, and mode 3 on a 96 dpi display too, where the scale factors
// (1.0) differ from the doubling.
inline constexpr ScreenCase kMode1{"mode 1", 240, 320, 96};
inline constexpr ScreenCase kMode2{"mode 2", 320, 240, 96};
inline constexpr ScreenCase kMode3{"mode 3 at 192 dpi", 480, 640, 192};
inline constexpr ScreenCase kMode4{"mode 4 at 192 dpi", 640, 480, 192};
inline constexpr ScreenCase kMode5{"mode 5", 240, 240, 96};
inline constexpr ScreenCase kMode6{"mode 6 at 192 dpi", 480, 480, 192};
inline constexpr ScreenCase kMode3At96{"mode 3 at 96 dpi", 480, 640, 96};

// A screen and how often it turns while a message box is open.
struct TurnCase {
    ScreenCase screen;
    int turns;
};
inline void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.screen.name << " turned " << c.turns; }
// Every screen mode turned once, and mode 3 turned and turned back.
inline const std::vector<TurnCase>& AllTurns() {
    static const std::vector<TurnCase> turns = {{kMode1, 1}, {kMode2, 1}, {kMode3, 1}, {kMode4, 1},
                                                {kMode5, 1}, {kMode6, 1}, {kMode3, 2}};
    return turns;
}

// A test name of a case's name: "mode 3 at 192 dpi" gives "mode_3_at_192_dpi".
std::string TestNameOf(const char* name);
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param) {
    return TestNameOf(param.param.name);
}
inline std::string TurnCaseName(const ::testing::TestParamInfo<TurnCase>& param) {
    return TestNameOf(param.param.screen.name) + "_turned_" + std::to_string(param.param.turns);
}

// 0xRRGGBB of three components.
constexpr uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
// The colour that a keyed bitmap leaves transparent.
constexpr uint32_t KeyColour = 0xFFCCFF;

// The size of a bitmap resource (0 x 0 when it is missing).
SIZE BitmapSize(int bitmapId);
// The pixel at (x, y) of a bitmap resource, 0xRRGGBB (0 outside it, or when it is missing).
uint32_t BitmapPixel(int bitmapId, int x, int y);

// The pixels of a bitmap resource, 0xRRGGBB, read once (none when it is missing).
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    explicit BitmapPixels(int bitmapId);
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The source pixel that a nearest-neighbour stretch of m pixels onto n shows
// at offset i.
inline int StretchSource(int i, int n, int m) { return int(((2LL * i + 1) * m) / (2LL * n)); }

// The bitmap, stretched onto the device rectangle (x, y, width, height), is on
// the screen at the given offsets into the rectangle: key pixels are skipped
// when keyed, and so are the device points under `covered` and those left
// or above the screen.
::testing::AssertionResult StretchedOnScreen(int bitmapId, int x, int y, int width, int height,
                                             const std::vector<int>& columns,
                                             const std::vector<int>& rows, bool keyed,
                                             const std::vector<RECT>& covered = {});
// ... at every `step`-th pixel of the rectangle.
::testing::AssertionResult BitmapOnScreen(int bitmapId, int x, int y, int width, int height,
                                          bool keyed = false, int step = 3);

// How many pixels of a device rectangle (right and bottom excluded) have this colour.
int CountColour(uint32_t colour, int left, int top, int right, int bottom);
// How many pixels of a device rectangle are dark (text), of any hue.
int CountDark(int left, int top, int right, int bottom);

// Every pixel of the screen, row by row, 0xRRGGBB.
std::vector<uint32_t> ScreenPixels();
// How two screens differ: "" when they are the same, else how many pixels
// and the first of them.
std::string ScreenDifference(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& whole);

// A test of the headless host with a registry of its own: a data directory
// made afresh for each test, and at its end every window dropped, the shell
// and the program's own state reset and the directory removed.  A message
// box that came with no queued answer is a fault of the flow under test.
class HeadlessTest : public ::testing::Test {
protected:
    // `name` names the data directory of the tests ("<name>_tests_...").
    explicit HeadlessTest(std::string name) : name_(std::move(name)) {}

    void SetUp() override;
    void TearDown() override;

    // The program's own globals, back to a fresh process's (at each boot and
    // at the end of the test).
    virtual void ResetProgram() {}

    // A name of this test process alone: the name, a dash and the process id.
    static std::u16string OfThisProcess(LPCWSTR name);

    // The stored value of the program's key; empty when absent.
    std::vector<BYTE> StoredValue(LPCWSTR name);
    void StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes, DWORD type = REG_BINARY);
    // The float stored at a byte offset of a stored value (-1 past its end).
    static float FloatAt(const std::vector<BYTE>& bytes, int offset);

    // Draws with a window DC of the main window (outside any paint).
    void DrawNow(const std::function<void(HDC)>& draw);

    HWND Main() const { return MainWindow; }

    const std::string name_;
    std::string dataDir_;
};

// A program's test: its parameters installed in a fresh process on a screen.
class ProgramTest : public HeadlessTest {
protected:
    // `mainPage` is the page that the program opens on.
    ProgramTest(std::string name, const ShellParameters& parameters, int mainPage)
        : HeadlessTest(std::move(name)), parameters_(parameters), mainPage_(mainPage) {}

    // A fresh process on this screen with the program installed; nothing runs yet.
    void Boot(const ScreenCase& screen = kMode1);
    // InitInstance, then the queue runs until idle: the main page is up and painted.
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
    // A key, pressed and released, then the queue runs.
    void Press(UINT vk);
    // A tap in the middle of a child control of `parent` (the main window by default).
    void Click(int id, HWND parent = nullptr);
    // The child control of `parent` with this id, or null.
    HWND Control(int id, HWND parent = nullptr) const;
    int CountControls(int id, HWND parent = nullptr) const;
    // How many windows of this class there are.
    int CountWindows(const std::u16string& className) const;
    std::u16string TextOf(HWND window) const;
    RECT RectOf(HWND window) const;  // screen pixels
    // Whether the button of the main window with this id is checked.
    bool Checked(int id) const;

    // The device point of a logical one in the current mode.
    int Device(int logical) const { return IsLargeMode() ? 2 * logical : logical; }
    // The shapes of the current mode: a tall screen (modes 1 and 3), and the
    // shift of the pages to the middle of a landscape screen (logical units).
    bool Tall() const { return IsTallMode(); }
    int Shift() const { return IsLandscapeMode() ? 40 : 0; }

    // The screen's pixel at a device point, 0xRRGGBB.
    uint32_t At(int x, int y) const { return hl::Pixel(x, y); }
    // The pixel at a logical point (its top-left device pixel).
    uint32_t AtLogical(int x, int y) const { return hl::Pixel(Device(x), Device(y)); }

    // Whether the screen shows `text` as DrawWrappedText draws it in "Tahoma"
    // of this height and weight into a logical rectangle: within `compare`
    // (the whole rectangle by default), the pixels of the text's colour are
    // exactly those the text covers.
    ::testing::AssertionResult ShowsText(LPCWSTR text, int height, int weight, uint32_t rgb,
                                         RECT logical, UINT format, RECT compare = RECT{});

    // The box that `open` opens (a tap, say) stays open while the screen
    // turns `turns` times; it must then be in place, laid out as the same box
    // opened afresh on the turned screen, and a tap on its button `button`
    // must answer it.  Returns its record, answer included.
    hl::BoxRecord AnswerAcrossTurns(int turns, int button, const std::function<void()>& open);

    // Shows a page as the page machine does (controls created afresh) and paints it.
    void ShowPage(int page);
    // Paints the whole screen again.
    void Repaint();

private:
    const ShellParameters& parameters_;
    const int mainPage_;
    ShellParameters program_{};
    std::u16string className_;
};

}  // namespace lftest
