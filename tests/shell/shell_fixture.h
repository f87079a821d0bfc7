// The shell's test fixture: the shared headless test (a registry of its own
// for each test) with one of the four programs' parameters installed under a
// window class and title of this test process, so that no other running copy
// is ever found, and a small test page table where a test needs a page the
// shell does not own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "creaseway.h"
#include "fatewick.h"
#include "innerscope.h"
#include "program_fixture.h"
#include "skyloom.h"

namespace shelltest {

namespace hl = lf::headless;

using lftest::kInstance;
using lftest::Rgb;

// The page numbers of the test page table.
constexpr int kMenuPage = 0;   // clears StartPageNotPainted, like every program's main menu
constexpr int kDrawPage = 99;  // runs the test's painter (also as a pop-up page)

// What the test's page (and pop-up page kDrawPage) paints; empty: nothing.
extern std::function<void(HWND, HDC)> TestPainter;

// The colour of a test bitmap (tests/shell/resources), 0xRRGGBB.
uint32_t BitmapColour(int id);

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// The four programs, for tables of cases.
enum ProgramKind { ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick };

const ShellParameters& ProgramByKind(ProgramKind kind);
const char* ProgramName(ProgramKind kind);

class ShellTest : public lftest::HeadlessTest {
protected:
    ShellTest() : HeadlessTest("shell") {}

    void TearDown() override;

    // A fresh process: the platform on a screen of this size (dpi 0: the
    // host's default for the width) and `program` installed, with the test
    // pages added to its page and pop-up tables.
    void Boot(const ShellParameters& program, int width = 240, int height = 320, int dpi = 0);
    // InitInstance, then the queue runs until idle.
    BOOL Launch();
    // Boot and Launch, then shows `page` (after the test menu page was painted once).
    void LaunchOn(const ShellParameters& program, int page, int width = 240, int height = 320,
                  int dpi = 0);
    // Switches to a page as the programs' handlers do, and paints it.
    void ShowPage(int page);

    // Fills the whole screen with one colour through the main window's DC.
    void Blank(uint32_t rgb);
    // The test's pop-up page stands where the program's pop-up `popup` stands.
    void PlaceTestPopupAs(int popup);
    // The test page (kDrawPage) takes these handlers (its painter stays).
    void GiveTestPageHandlers(const PageEntry& handlers);

private:
    ShellParameters program_{};
    std::u16string className_;
    std::u16string title_;
    std::vector<PageEntry> pages_;
    std::vector<PopupEntry> popups_;
};

// The update rectangle of a window (empty when nothing is invalid).
RECT UpdateRect(HWND window);
bool SameRect(const RECT& a, const RECT& b);
std::string RectText(const RECT& r);
RECT ScreenRect(HWND window);

}  // namespace shelltest
