#include "shell_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace shelltest {

std::function<void(HWND, HDC)> TestPainter;

namespace {

void PaintTestMenu(HWND, HDC dc) {
    StartPageNotPainted = 0;
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
}

void PaintTestPage(HWND window, HDC dc) {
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
            int id = std::stoi(line);
            size_t hash = line.rfind('#');
            colours[id] = uint32_t(std::stoul(line.substr(hash + 1), nullptr, 16));
        }
    }
    return colours;
}

int g_run = 0;

}  // namespace

uint32_t BitmapColour(int id) {
    static const std::map<int, uint32_t> colours = ReadColours();
    auto it = colours.find(id);
    if (it == colours.end()) ADD_FAILURE() << "no test bitmap " << id;
    return it == colours.end() ? 0 : it->second;
}

uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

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

void ShellTest::SetUp() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("shell_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void ShellTest::TearDown() {
    // A box that came with no queued answer is a fault of the flow under test.
    EXPECT_EQ(hl::UnansweredBoxes(), 0) << "a message box came with no queued answer";
    TestPainter = nullptr;
    lf::registry::ClearFailures();
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    std::filesystem::remove_all(dataDir_);
}

void ShellTest::Boot(const ShellParameters& program, int width, int height, int dpi) {
    TestPainter = nullptr;
    ResetShell();
    hl::Start({.width = width, .height = height, .dpi = dpi, .dataDir = dataDir_,
               .programName = "shelltest"});
    program_ = program;
    // A class and title of this test process alone.
    std::string tag = "-" + std::to_string(getpid());
    className_ = std::u16string(program.className) + std::u16string(tag.begin(), tag.end());
    title_ = std::u16string(program.windowTitle) + std::u16string(tag.begin(), tag.end());
    program_.className = className_.c_str();
    program_.windowTitle = title_.c_str();
    pages_ = {{kMenuPage, PaintTestMenu}, {kDrawPage, PaintTestPage}};
    pages_.insert(pages_.end(), program.pages, program.pages + program.pageCount);
    popups_ = {{kDrawPage, PaintTestPage}};
    popups_.insert(popups_.end(), program.popups, program.popups + program.popupCount);
    program_.pages = pages_.data();
    program_.pageCount = int(pages_.size());
    program_.popups = popups_.data();
    program_.popupCount = int(popups_.size());
    InstallProgram(&program_);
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

std::vector<BYTE> ShellTest::StoredValue(LPCWSTR name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(4096);
    DWORD type = 0, size = DWORD(bytes.size());
    LONG rc = RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return {};
    bytes.resize(size);
    return bytes;
}

void ShellTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes, DWORD type) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, bytes.data(), DWORD(bytes.size())), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

void ShellTest::DrawNow(const std::function<void(HDC)>& draw) {
    HDC dc = GetDC(MainWindow);
    draw(dc);
    ReleaseDC(MainWindow, dc);
}

void ShellTest::Blank(uint32_t rgb) {
    DrawNow([&](HDC dc) {
        HBRUSH brush = CreateSolidBrush(RGB(rgb >> 16, rgb >> 8, rgb));
        RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    });
}

RECT UpdateRect(HWND window) {
    RECT r{};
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
