/*
 * Runs a program of the shell under test with two extra pages, one that paints plain white and one
 * that hands its painting to a function the test supplies. Boot resets the shell, starts the
 * headless system and installs a private copy of the program's parameters; Launch then creates the
 * window, and ShowPage switches pages. The order matters, since Boot also drops the test's
 * painter. The remaining helpers look up bitmap colours and program names, and read or print
 * rectangles.
 */
#include "shell_fixture.h"

#include <fstream>
#include <sstream>

namespace shelltest {

std::function<void(HWND, HDC)> TestPainter;

namespace {

void PaintTestMenu(HWND, HDC dc) {
    // LaunchOn checks this flag after the launch to make sure that the start page was painted.
    StartPageNotPainted = 0;
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
}

void PaintTestPage(HWND window, HDC dc) {
    // Calling an empty std::function throws, so a page without a painter paints nothing.
    if (TestPainter) TestPainter(window, dc);
}

std::map<int, uint32_t> ReadColours() {
    std::map<int, uint32_t> colours;
    for (const char* name : {"solid.tsv", "keyed.tsv"}) {
        std::ifstream in(std::string(LF_SHELL_TEST_RESOURCES) + "/families/" + name);
        std::string line;
        std::getline(in, line);  // the column names; the colour is the last column
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            // Reads the leading digits and stops at the tab. A line starting with 12 and ending in
            // #FF8000 gives colour 0xFF8000 for id 12.
            int id = std::stoi(line);
            size_t hash = line.rfind('#');
            colours[id] = uint32_t(std::stoul(line.substr(hash + 1), nullptr, 16));
        }
    }
    return colours;
}

}  // namespace

uint32_t BitmapColour(int id) {
    static const std::map<int, uint32_t> colours = ReadColours();
    auto it = colours.find(id);
    // An unknown id fails the test but does not stop it; the caller gets 0.
    if (it == colours.end()) ADD_FAILURE() << "no test bitmap " << id;
    return it == colours.end() ? 0 : it->second;
}

const ShellParameters& ProgramByKind(ProgramKind kind) {
    switch (kind) {
    case ProgramInnerscope: return innerscope::Parameters;
    case ProgramCreaseway: return creaseway::Parameters;
    case ProgramSkyloom: return skyloom::Parameters;
    default: return fatewick::Parameters;
    }
}

const char* ProgramName(ProgramKind kind) {
    static const char* names[] = {"Innerscope", "Creaseway", "Skyloom", "Fatewick"};
    return names[kind];
}

void ShellTest::TearDown() {
    // A painter may hold references to locals of the finished test, so it must not outlive it.
    TestPainter = nullptr;
    HeadlessTest::TearDown();
}

void ShellTest::Boot(const ShellParameters& program, int width, int height, int dpi) {
    TestPainter = nullptr;
    ResetShell();
    hl::Start({.width = width, .height = height, .dpi = dpi, .dataDir = dataDir_,
               .programName = "shelltest"});
    // The copy's pointers are redirected to members of the fixture, which have to live as long as
    // the program is installed.
    program_ = program;
    className_ = OfThisProcess(program.className);
    title_ = OfThisProcess(program.windowTitle);
    program_.className = className_.c_str();
    program_.windowTitle = title_.c_str();
    pages_ = {{kMenuPage, PaintTestMenu}, {kDrawPage, PaintTestPage}};
    pages_.insert(pages_.end(), program.pages, program.pages + program.pageCount);
    // The test popup must stay first: PlaceTestPopupAs changes entry 0.
    popups_ = {{kDrawPage, PaintTestPage}};
    popups_.insert(popups_.end(), program.popups, program.popups + program.popupCount);
    // Taken only after the inserts, which may move the vector's storage.
    program_.pages = pages_.data();
    program_.pageCount = int(pages_.size());
    program_.popups = popups_.data();
    program_.popupCount = int(popups_.size());
    InstallProgram(&program_);
}

void ShellTest::PlaceTestPopupAs(int popup) {
    for (const PopupEntry& entry : popups_)
        if (entry.popup == popup) {
            popups_[0].tall = entry.tall;
            popups_[0].other = entry.other;
        }
}

void ShellTest::GiveTestPageHandlers(const PageEntry& handlers) {
    for (PageEntry& entry : pages_)
        if (entry.page == kDrawPage) {
            // The assignment below overwrites the whole entry, so the painter is saved first and
            // put back.
            const PagePainter painter = entry.painter;
            entry = handlers;
            entry.page = kDrawPage;
            entry.painter = painter;
        }
}

BOOL ShellTest::Launch() {
    BOOL ok = InitInstance(kInstance, SW_SHOW);
    hl::RunUntilIdle();
    return ok;
}

void ShellTest::LaunchOn(const ShellParameters& program, int page, int width, int height, int dpi) {
    Boot(program, width, height, dpi);
    ASSERT_TRUE(Launch());
    ASSERT_EQ(StartPageNotPainted, 0);
    ShowPage(page);
}

void ShellTest::ShowPage(int page) {
    CurrentPage = page;
    PageControlsCreated = 0;
    InvalidateRect(MainWindow, nullptr, TRUE);
    hl::RunUntilIdle();
}

void ShellTest::Blank(uint32_t rgb) {
    DrawNow([&](HDC dc) {
        // RGB keeps the low byte of each argument: 0x112233 gives 0x11, 0x22 and 0x33.
        HBRUSH brush = CreateSolidBrush(RGB(rgb >> 16, rgb >> 8, rgb));
        RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    });
}

RECT UpdateRect(HWND window) {
    RECT r{};
    // FALSE leaves the background unerased, and the update region stays pending.
    GetUpdateRect(window, &r, FALSE);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string RectText(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return out.str();
}

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace shelltest
