/*
 * Drives the program inside a headless window system and reads back what it shows and stores.
 * SetUp gives each test an empty data directory; Boot resets the global state, starts the display
 * and installs the parameters, which has to happen before Launch creates the instance and expects
 * the main menu. The tap helpers take logical coordinates and convert them to device pixels, while
 * window rectangles are already in device pixels. The current page is a global shared with the
 * program, so ShowPage can jump to a page without taps.
 */
#include "innerscope_fixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace istest {

const ScreenCase kMode1{"mode 1", 240, 320, 96};
const ScreenCase kMode2{"mode 2", 320, 240, 96};
const ScreenCase kMode3{"mode 3 at 192 dpi", 480, 640, 192};
const ScreenCase kMode4{"mode 4 at 192 dpi", 640, 480, 192};
const ScreenCase kMode5{"mode 5", 240, 240, 96};
const ScreenCase kMode3At96{"mode 3 at 96 dpi", 480, 640, 96};

namespace {
// Together with the process id this keeps the directory names of tests apart, within one process
// and between processes running side by side.
int g_run = 0;
}  // namespace

uint32_t BitmapPixel(int bitmapId, int x, int y) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    COLORREF c = GetPixel(memory, x, y);
    // GDI does not delete a bitmap that is still selected into a DC, so the old object goes back
    // first.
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

void InnerscopeTest::SetUp() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("innerscope_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void InnerscopeTest::TearDown() {
    // A box that came with no queued answer is a fault of the flow under test.
    EXPECT_EQ(hl::UnansweredBoxes(), 0) << "a message box came with no queued answer";
    lf::registry::ClearFailures();
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    innerscope::ResetInnerscope();
    std::filesystem::remove_all(dataDir_);
}

void InnerscopeTest::Boot(const ScreenCase& screen) {
    ResetShell();
    innerscope::ResetInnerscope();
    hl::Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi,
               .startTick = 1000, .dataDir = dataDir_, .programName = "innerscopetest"});
    program_ = innerscope::Parameters;
    // With process id 4711 the class name ends in "-4711". program_.className points into
    // className_, so that string must stay unchanged while program_ is in use.
    std::string tag = "-" + std::to_string(getpid());
    className_ = std::u16string(program_.className) + std::u16string(tag.begin(), tag.end());
    program_.className = className_.c_str();
    InstallProgram(&program_);
}

void InnerscopeTest::Launch() {
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    hl::RunUntilIdle();
    ASSERT_EQ(CurrentPage, innerscope::MainMenuPage);
}

// Unlike SetUp, this does not empty dataDir_ itself before starting again.
void InnerscopeTest::Restart(const ScreenCase& screen) {
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
    Start(screen);
}

void InnerscopeTest::TapAt(int x, int y) { hl::Tap(Device(x), Device(y)); }

void InnerscopeTest::PressAt(int x, int y) {
    hl::Down(Device(x), Device(y));
    hl::RunUntilIdle();
}

void InnerscopeTest::LiftAt(int x, int y) {
    hl::Up(Device(x), Device(y));
    hl::RunUntilIdle();
}

// A null parent means the main window. Only direct children are searched, the first match wins,
// and null means there is no such control.
HWND InnerscopeTest::Control(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) return w.hwnd;
    return nullptr;
}

// Finds duplicates, which Control would hide by returning the first match.
int InnerscopeTest::CountControls(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) ++n;
    return n;
}

std::u16string InnerscopeTest::TextOf(HWND window) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.hwnd == window) return w.text;
    return {};
}

RECT InnerscopeTest::RectOf(HWND window) const {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Taps the centre of the control without Device, since its rectangle is already in device pixels.
void InnerscopeTest::Click(int id, HWND parent) {
    HWND control = Control(id, parent);
    ASSERT_NE(control, nullptr) << "no control " << id;
    RECT r = RectOf(control);
    hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

::testing::AssertionResult InnerscopeTest::ShowsText(LPCWSTR text, int height, int weight,
                                                     uint32_t rgb, RECT logical, UINT format,
                                                     RECT compare) {
    // An empty compare rectangle stands for the whole of logical. The text is drawn black on white
    // into a bitmap of that size, which then serves as the mask for the screen: the inked pixels
    // must have the colour rgb there and the bare ones must not.
    if (compare.right <= compare.left) compare = logical;
    const RECT device{Device(logical.left), Device(logical.top), Device(logical.right),
                      Device(logical.bottom)};
    const int width = device.right - device.left, tall = device.bottom - device.top;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, tall);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    RECT all{0, 0, width, tall};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    DeleteObject(white);
    LOGFONTW font{};
    // Large modes use one less than double the height: 15 becomes 29, 16 becomes 31.
    font.lfHeight = IsLargeMode() ? 2 * height - 1 : height;
    font.lfWeight = weight;
    std::u16string face = u"Tahoma";
    std::copy(face.begin(), face.end(), font.lfFaceName);
    HFONT handle = CreateFontIndirectW(&font);
    HGDIOBJ previousFont = SelectObject(dc, handle);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, -1, &all, format | DT_WORDBREAK | DT_NOPREFIX);
    int covered = 0, wrong = 0;
    for (int y = Device(compare.top); y < Device(compare.bottom); ++y)
        for (int x = Device(compare.left); x < Device(compare.right); ++x) {
            const bool ink = GetPixel(dc, x - device.left, y - device.top) == RGB(0, 0, 0);
            covered += ink;
            // Counts both kinds of difference: ink missing from the screen, and rgb where the mask
            // is bare.
            if (ink != (hl::Pixel(x, y) == rgb)) ++wrong;
        }
    SelectObject(dc, previousFont);
    DeleteObject(handle);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // Without the check on covered, a text that draws nothing would pass wherever rgb is absent.
    if (covered > 0 && wrong == 0) return ::testing::AssertionSuccess();
    std::string narrow;
    for (const char16_t* c = text; *c; ++c) narrow += char(*c);
    return ::testing::AssertionFailure()
           << "\"" << narrow << "\": " << wrong << " pixels differ, " << covered << " inked";
}

// A missing key, a missing value and a value above 4096 bytes all come back as an empty vector.
std::vector<BYTE> InnerscopeTest::StoredValue(LPCWSTR name) {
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

void InnerscopeTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), DWORD(bytes.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

float InnerscopeTest::FloatAt(const std::vector<BYTE>& bytes, int offset) {
    // The sign is tested first because a negative offset would wrap in the cast. In 8 bytes,
    // offset 4 is the last that fits; offset 5 gives -1.
    if (offset < 0 || size_t(offset) + 4 > bytes.size()) return -1.0f;
    return ReadRecordFloat(bytes.data(), offset);
}

void InnerscopeTest::ShowPage(int page) {
    // Both globals must be set before Repaint, which draws the page before it returns. Controls of
    // the page being left are not destroyed here, so a caller that needs them gone removes them
    // itself.
    CurrentPage = page;
    PageControlsCreated = 0;
    Repaint();
}

void InnerscopeTest::Repaint() {
    // This only marks the window as needing paint; the drawing happens while the queue is run
    // until idle.
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

// Draws outside any paint message. The DC is released right after the call, so draw must not keep
// it.
void InnerscopeTest::DrawNow(const std::function<void(HDC)>& draw) {
    HDC dc = GetDC(MainWindow);
    draw(dc);
    ReleaseDC(MainWindow, dc);
}

}  // namespace istest
