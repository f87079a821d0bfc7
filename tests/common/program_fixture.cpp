/*
 * Boots a program on the headless host, drives it with taps and keys, and compares the screen's
 * pixels with bitmaps and text drawn afresh through GDI. SetUp makes the data directory, Boot
 * starts the host on it and installs the parameters, and Launch opens the main page; the input
 * helpers work on what is then running. Input helpers take logical units and convert them with
 * Device, while the pixel and window helpers work in device pixels. The directory outlives a Boot,
 * which is how Restart finds the stored values again.
 */
#include "program_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lftest {

namespace {
// Counts the tests set up in this process, so that each gets a data directory name of its own.
int g_run = 0;
}  // namespace

std::string TestNameOf(const char* name) {
    std::string text = name;
    // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

SIZE BitmapSize(int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    BITMAP info{};
    SIZE size{0, 0};
    if (bitmap && GetObjectW(bitmap, sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
    if (bitmap) DeleteObject(bitmap);
    return size;
}

// Loads the bitmap anew at each call, so BitmapPixels is the cheaper way to read many pixels. A
// result of 0 may also be a black pixel.
uint32_t BitmapPixel(int bitmapId, int x, int y) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    if (!bitmap) return 0;
    BITMAP info{};
    uint32_t pixel = 0;
    if (GetObjectW(bitmap, sizeof info, &info) && x >= 0 && y >= 0 && x < info.bmWidth &&
        y < info.bmHeight) {
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        const COLORREF c = GetPixel(memory, x, y);
        // A COLORREF keeps red in its low byte, so the components are repacked to 0xRRGGBB before
        // they can be compared with screen pixels.
        pixel = Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
        // GDI does not delete a bitmap that is still selected into a DC, so the previous one goes
        // back first.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    DeleteObject(bitmap);
    return pixel;
}

BitmapPixels::BitmapPixels(int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    width = info.bmWidth;
    height = info.bmHeight;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // Pixels are stored row by row, at y * width + x, which is the index that At computes.
    pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = GetPixel(memory, x, y);
            pixels[size_t(y) * size_t(width) + size_t(x)] = Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

::testing::AssertionResult StretchedOnScreen(int bitmapId, int x, int y, int width, int height,
                                             const std::vector<int>& columns,
                                             const std::vector<int>& rows, bool keyed,
                                             const std::vector<RECT>& covered) {
    // Read once for the whole comparison. A width of 0 means the resource did not load.
    const BitmapPixels bitmap(bitmapId);
    if (bitmap.width == 0) return ::testing::AssertionFailure() << "no bitmap " << bitmapId;
    int compared = 0, wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int j : rows)
        for (int i : columns) {
            // The colour is taken from the source pixel that the stretch shows here. With 240
            // source pixels on 480, offset 5 gives (11 * 240) / 960 = 2.
            const uint32_t want = bitmap.At(StretchSource(i, width, bitmap.width),
                                            StretchSource(j, height, bitmap.height));
            if (keyed && want == KeyColour) continue;
            const POINT at{x + i, y + j};
            if (at.x < 0 || at.y < 0) continue;
            bool hidden = false;
            for (const RECT& r : covered) hidden = hidden || PtInRect(&r, at);
            if (hidden) continue;
            ++compared;
            const uint32_t got = hl::Pixel(at.x, at.y);
            // Each wrong pixel is counted, but the first three alone are described, to keep the
            // message short. The text gathers in a success result and is moved into the failure at
            // the end.
            if (got != want && ++wrong <= 3)
                result << "bitmap " << bitmapId << " at device (" << at.x << ", " << at.y
                       << "): " << std::hex << got << " instead of " << want << std::dec << "; ";
        }
    // With every point keyed, covered or off the screen, nothing was tested, and that must not
    // pass as a match.
    if (compared == 0)
        return ::testing::AssertionFailure() << "bitmap " << bitmapId << " shows nothing to compare";
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message() << wrong << " of " << compared
                                         << " pixels differ";
}

::testing::AssertionResult BitmapOnScreen(int bitmapId, int x, int y, int width, int height,
                                          bool keyed, int step) {
    std::vector<int> columns, rows;
    // The step must be positive or the loop would not end. Width 10 with step 3 samples columns 0,
    // 3, 6 and 9.
    for (int i = 0; i < width; i += step) columns.push_back(i);
    for (int j = 0; j < height; j += step) rows.push_back(j);
    return StretchedOnScreen(bitmapId, x, y, width, height, columns, rows, keyed);
}

int CountColour(uint32_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (hl::Pixel(x, y) == colour) ++n;
    return n;
}

int CountDark(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t p = hl::Pixel(x, y);
            // Dark means that the three components add up to less than 240: 0x404040 (192) counts,
            // 0x505050 (240) does not.
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 240) ++n;
        }
    return n;
}

std::vector<uint32_t> ScreenPixels() {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(hl::Pixel(x, y));
    return pixels;
}

std::string ScreenDifference(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& whole) {
    if (shown.size() != whole.size()) return "the screens differ in size";
    const size_t width = size_t(GetSystemMetrics(SM_CXSCREEN));
    size_t count = 0, first = 0;
    // The post-increment is evaluated for differing pixels alone, so `first` keeps the index of
    // the first difference while `count` goes on.
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != whole[i] && count++ == 0) first = i;
    if (count == 0) return "";
    char text[120];
    // The index is turned back into a point: on a screen 240 wide, index 485 is (5, 2).
    snprintf(text, sizeof text, "%zu pixels differ, the first at (%zu, %zu): %06X, whole %06X", count,
             first % width, first / width, shown[first], whole[first]);
    return text;
}

void HeadlessTest::SetUp() {
    // The process id keeps test programs that run side by side apart, and the run number keeps the
    // tests of one process apart.
    dataDir_ = (std::filesystem::temp_directory_path() /
                (name_ + "_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    // Process ids are reused, so a directory left by a run that was cut short could have the same
    // name; its stored values must not leak into this test.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void HeadlessTest::TearDown() {
    EXPECT_EQ(hl::UnansweredBoxes(), 0) << "a message box came with no queued answer";
    lf::registry::ClearFailures();
    // This start still uses the data directory, so the directory is removed last.
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    ResetProgram();
    std::filesystem::remove_all(dataDir_);
}

std::u16string HeadlessTest::OfThisProcess(LPCWSTR name) {
    const std::string tag = "-" + std::to_string(getpid());
    return std::u16string(name) + std::u16string(tag.begin(), tag.end());
}

// The key path comes from Program, so a program has to be installed first. An absent key, an
// absent value and an empty value all give an empty vector.
std::vector<BYTE> HeadlessTest::StoredValue(LPCWSTR name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return {};
    // A value longer than 4096 bytes makes the query fail and is reported as empty.
    std::vector<BYTE> bytes(4096);
    DWORD type = 0, size = DWORD(bytes.size());
    LONG rc = RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return {};
    bytes.resize(size);
    return bytes;
}

void HeadlessTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes, DWORD type) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, bytes.data(), DWORD(bytes.size())), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

float HeadlessTest::FloatAt(const std::vector<BYTE>& bytes, int offset) {
    // All four bytes must lie inside the value: in one of 10 bytes, 6 is the last offset that can
    // be read.
    if (offset < 0 || size_t(offset) + 4 > bytes.size()) return -1.0f;
    return ReadRecordFloat(bytes.data(), offset);
}

void HeadlessTest::DrawNow(const std::function<void(HDC)>& draw) {
    HDC dc = GetDC(MainWindow);
    draw(dc);
    ReleaseDC(MainWindow, dc);
}

void ProgramTest::Boot(const ScreenCase& screen) {
    ResetShell();
    hl::Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi,
               .startTick = 1000, .dataDir = dataDir_, .programName = name_ + "test"});
    ResetProgram();
    // The class name is changed in a copy, which leaves the caller's parameters as they were. The
    // copy holds just a pointer to the name, so the string is kept in className_, a member that
    // lives as long as program_.
    program_ = parameters_;
    className_ = OfThisProcess(program_.className);
    program_.className = className_.c_str();
    InstallProgram(&program_);
}

void ProgramTest::Launch() {
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    hl::RunUntilIdle();
    ASSERT_EQ(CurrentPage, mainPage_);
    ASSERT_EQ(StartPageNotPainted, 0);
}

// No TearDown runs in between, so the data directory and the values stored in it carry over to the
// new start.
void ProgramTest::Restart(const ScreenCase& screen) {
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
    Start(screen);
}

void ProgramTest::TapAt(int x, int y) { hl::Tap(Device(x), Device(y)); }

void ProgramTest::PressAt(int x, int y) {
    hl::Down(Device(x), Device(y));
    hl::RunUntilIdle();
}

void ProgramTest::LiftAt(int x, int y) {
    hl::Up(Device(x), Device(y));
    hl::RunUntilIdle();
}

namespace {
// The button's point goes to the host as it comes, without the doubling of Device.
void TapBoxButton(int button) {
    POINT p = hl::OpenBoxButton(button);
    hl::Down(p.x, p.y);
    hl::Up(p.x, p.y);
}
}  // namespace

hl::BoxRecord ProgramTest::AnswerAcrossTurns(int turns, int button, const std::function<void()>& open) {
    lf::BoxGeometry turned;
    // The steps are queued before the box opens because MessageBoxW does not return until it is
    // answered. With two turns there are three steps: turn, turn, then check the place, note the
    // layout and tap.
    std::vector<std::function<void()>> steps(size_t(turns), [] { hl::Rotate(); });
    steps.push_back([&] {
        EXPECT_EQ(hl::BoxOutOfPlace(), "");
        if (std::optional<lf::BoxGeometry> box = hl::OpenBox()) turned = *box;
        TapBoxButton(button);
    });
    hl::QueuePerson(steps);
    // The new box's record will stand at this index, and exactly one box must be added.
    const size_t before = hl::Boxes().size();
    open();
    if (hl::Boxes().size() != before + 1) {
        ADD_FAILURE() << "no box opened";
        return hl::BoxRecord{};
    }
    // A copy, since the second box below adds a record of its own.
    const hl::BoxRecord box = hl::Boxes()[before];
    // The same box opened afresh on the turned screen, answered the same way.
    lf::BoxGeometry fresh;
    hl::QueuePerson({[&] {
        if (std::optional<lf::BoxGeometry> b = hl::OpenBox()) fresh = *b;
        TapBoxButton(button);
    }});
    MessageBoxW(MainWindow, box.text.c_str(), box.caption.c_str(), box.type);
    hl::RunUntilIdle();
    EXPECT_TRUE(hl::SameLayout(turned, fresh)) << "the turned box is not laid out as one opened afresh";
    return box;
}

void ProgramTest::Press(UINT vk) {
    hl::Key(vk);
    hl::RunUntilIdle();
}

// Matches direct children of the parent and returns the first with this id; CountControls shows
// whether there are several.
HWND ProgramTest::Control(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) return w.hwnd;
    return nullptr;
}

int ProgramTest::CountControls(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) ++n;
    return n;
}

int ProgramTest::CountWindows(const std::u16string& className) const {
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows()) n += w.className == className;
    return n;
}

std::u16string ProgramTest::TextOf(HWND window) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.hwnd == window) return w.text;
    return {};
}

RECT ProgramTest::RectOf(HWND window) const {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Looks among the main window's own children; a missing control counts as not checked.
bool ProgramTest::Checked(int id) const {
    HWND control = Control(id);
    return control && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ProgramTest::Click(int id, HWND parent) {
    HWND control = Control(id, parent);
    ASSERT_NE(control, nullptr) << "no control " << id;
    RECT r = RectOf(control);
    // RectOf gives screen pixels, so the middle is tapped directly; TapAt would double it in the
    // large modes.
    hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

::testing::AssertionResult ProgramTest::ShowsText(LPCWSTR text, int height, int weight, uint32_t rgb,
                                                  RECT logical, UINT format, RECT compare) {
    // The default RECT{} is empty, which selects the whole logical rectangle.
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
    // Large modes use twice the height less one: 12 becomes 23, and -12 becomes -25.
    font.lfHeight = IsLargeMode() ? 2 * height - 1 : height;
    font.lfWeight = weight;
    std::u16string face = u"Tahoma";
    std::copy(face.begin(), face.end(), font.lfFaceName);
    HFONT handle = CreateFontIndirectW(&font);
    HGDIOBJ previousFont = SelectObject(dc, handle);
    // The reference is black on white whatever the colour on screen, so ink is told by pure black
    // here and by `rgb` there.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text, -1, &all, format | DT_WORDBREAK | DT_NOPREFIX);
    int covered = 0, wrong = 0;
    for (int y = Device(compare.top); y < Device(compare.bottom); ++y)
        for (int x = Device(compare.left); x < Device(compare.right); ++x) {
            const bool ink = GetPixel(dc, x - device.left, y - device.top) == RGB(0, 0, 0);
            covered += ink;
            // Both kinds of mismatch count: ink without the text colour on screen, and the text
            // colour where there is no ink. Other background colours do not matter.
            if (ink != (hl::Pixel(x, y) == rgb)) ++wrong;
        }
    SelectObject(dc, previousFont);
    DeleteObject(handle);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // Some ink is required, so a text that draws nothing cannot pass.
    if (covered > 0 && wrong == 0) return ::testing::AssertionSuccess();
    std::string narrow;
    for (const char16_t* c = text; *c; ++c) narrow += char(*c);
    return ::testing::AssertionFailure()
           << "\"" << narrow << "\": " << wrong << " pixels differ, " << covered << " inked";
}

void ProgramTest::ShowPage(int page) {
    CurrentPage = page;
    // Cleared before the repaint so that the page's controls are made afresh for the new page.
    PageControlsCreated = 0;
    Repaint();
}

void ProgramTest::Repaint() {
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

}  // namespace lftest
