#include "fatewick_fixture.h"

#include <unistd.h>

#include <filesystem>

namespace fwtest {

const ScreenCase kPortrait{"mode 1", 240, 320, 96};
const ScreenCase kLandscape{"mode 2", 320, 240, 96};
const ScreenCase kLarge{"mode 3 at 192 dpi", 480, 640, 192};
const ScreenCase kLargeAt96{"mode 3 at 96 dpi", 480, 640, 96};

namespace {

std::vector<int> g_script;
size_t g_next = 0;
int g_run = 0;

int ScriptedRandom() {
    if (g_next >= g_script.size()) {
        ADD_FAILURE() << "the draw asked for more than the " << g_script.size()
                      << " scripted numbers";
        return 0;
    }
    return g_script[g_next++];
}

}  // namespace

void ScriptRandom(const std::vector<int>& numbers) {
    g_script = numbers;
    g_next = 0;
    fatewick::ReadingRandom = ScriptedRandom;
}

int ScriptedNumbersUsed() { return int(g_next); }

int RandomForCard(int card) { return (card * 32768 + 77) / 78; }

std::vector<int> PlainDraw(const std::vector<int>& cards, const std::vector<int>& flags) {
    std::vector<int> numbers;
    for (int card : cards) numbers.push_back(RandomForCard(card));
    for (int flag : flags) numbers.push_back(flag ? 32767 : 0);
    return numbers;
}

uint32_t BitmapPixel(int bitmapId, int x, int y) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    COLORREF c = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

SIZE BitmapSize(int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    BITMAP info{};
    SIZE size{0, 0};
    if (bitmap && GetObjectW(bitmap, sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
    if (bitmap) DeleteObject(bitmap);
    return size;
}

void FatewickTest::SetUp() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("fatewick_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void FatewickTest::TearDown() {
    fatewick::ReadingRandom = lf::rand;
    g_script.clear();
    g_next = 0;
    lf::registry::ClearFailures();
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    std::filesystem::remove_all(dataDir_);
}

void FatewickTest::Boot(const ScreenCase& screen) {
    ResetShell();
    hl::Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi,
               .startTick = 1000, .dataDir = dataDir_, .programName = "fatewicktest"});
    fatewick::CurrentPosition = 0;
    for (int p = 0; p < fatewick::PositionCount; ++p) {
        fatewick::DrawnCards[p] = 0;
        fatewick::ReversedFlags[p] = 0;
        fatewick::CardScores[p] = 0;
    }
    fatewick::PendingDetailLevel = 0;
    program_ = fatewick::Parameters;
    std::string tag = "-" + std::to_string(getpid());
    className_ = std::u16string(program_.className) + std::u16string(tag.begin(), tag.end());
    program_.className = className_.c_str();
    InstallProgram(&program_);
}

void FatewickTest::Launch() {
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    hl::RunUntilIdle();
    ASSERT_EQ(CurrentPage, fatewick::MainPage);
}

void FatewickTest::TapAt(int x, int y) { hl::Tap(Device(x), Device(y)); }

HWND FatewickTest::Control(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) return w.hwnd;
    return nullptr;
}

int FatewickTest::CountControls(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) ++n;
    return n;
}

std::u16string FatewickTest::TextOf(HWND window) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.hwnd == window) return w.text;
    return {};
}

RECT FatewickTest::RectOf(HWND window) const {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

bool FatewickTest::Checked(int id) const {
    HWND control = Control(id);
    return control && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void FatewickTest::Click(int id, HWND parent) {
    HWND control = Control(id, parent);
    ASSERT_NE(control, nullptr) << "no control " << id;
    RECT r = RectOf(control);
    hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void FatewickTest::NextToProfiles() {
    ASSERT_EQ(CurrentPage, fatewick::MainPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, fatewick::ProfilesPage);
}

void FatewickTest::StartToThinking() {
    ASSERT_EQ(CurrentPage, fatewick::ProfilesPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, fatewick::ThinkingPage);
}

void FatewickTest::OkToPosition() {
    ASSERT_EQ(CurrentPage, fatewick::ThinkingPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, fatewick::PositionPage);
}

void FatewickTest::ToFirstPosition(const std::vector<int>& numbers) {
    ScriptRandom(numbers);
    NextToProfiles();
    StartToThinking();
    OkToPosition();
}

void FatewickTest::DrawNow(const std::function<void(HDC)>& draw) {
    HDC dc = GetDC(MainWindow);
    draw(dc);
    ReleaseDC(MainWindow, dc);
}

void FatewickTest::ShowPage(int page) {
    CurrentPage = page;
    PageControlsCreated = 0;
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

std::vector<BYTE> FatewickTest::StoredValue(LPCWSTR name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(4096);
    DWORD type = 0, size = DWORD(bytes.size());
    LONG rc = RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return {};
    bytes.resize(size);
    return bytes;
}

void FatewickTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), DWORD(bytes.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

}  // namespace fwtest
