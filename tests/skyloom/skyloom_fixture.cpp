#include "skyloom_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace sltest {

const ScreenCase kMode1{"mode 1", 240, 320, 96};
const ScreenCase kMode2{"mode 2", 320, 240, 96};
const ScreenCase kMode3{"mode 3 at 192 dpi", 480, 640, 192};
const ScreenCase kMode5{"mode 5", 240, 240, 96};

std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

namespace {

int g_run = 0;

// The pixels of a bitmap resource, 0xRRGGBB.
struct BitmapPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    explicit BitmapPixels(int bitmapId) {
        HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
        if (!bitmap) return;
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        width = info.bmWidth;
        height = info.bmHeight;
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        pixels.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = GetPixel(memory, x, y);
                pixels[size_t(y) * size_t(width) + size_t(x)] =
                    uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
            }
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The screen shows the bitmap, scaled from its size onto the device
// rectangle by nearest neighbour; key pixels are skipped when keyed.
::testing::AssertionResult Compare(int bitmapId, int x, int y, int width, int height, bool keyed) {
    const BitmapPixels bitmap(bitmapId);
    if (bitmap.width == 0) return ::testing::AssertionFailure() << "no bitmap " << bitmapId;
    int compared = 0, wrong = 0;
    for (int j = 0; j < height; j += 2)
        for (int i = 0; i < width; i += 2) {
            const int sx = int((2LL * i + 1) * bitmap.width / (2LL * width));
            const int sy = int((2LL * j + 1) * bitmap.height / (2LL * height));
            const uint32_t want = bitmap.At(sx, sy);
            if ((keyed && want == KeyColour) || x + i < 0 || y + j < 0) continue;
            ++compared;
            if (hl::Pixel(x + i, y + j) != want) ++wrong;
        }
    if (compared == 0) return ::testing::AssertionFailure() << "bitmap " << bitmapId << " shows nothing";
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bitmap " << bitmapId << " at device (" << x << ", " << y
                                         << "): " << wrong << " of " << compared << " pixels differ";
}

}  // namespace

SIZE BitmapSize(int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    BITMAP info{};
    SIZE size{0, 0};
    if (bitmap && GetObjectW(bitmap, sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
    if (bitmap) DeleteObject(bitmap);
    return size;
}

uint32_t BitmapPixel(int bitmapId, int x, int y) {
    const BitmapPixels bitmap(bitmapId);
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return 0;
    return bitmap.At(x, y);
}

void SkyloomTest::SetUp() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("skyloom_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void SkyloomTest::TearDown() {
    // A box that came with no queued answer is a fault of the flow under test.
    EXPECT_EQ(hl::UnansweredBoxes(), 0) << "a message box came with no queued answer";
    lf::registry::ClearFailures();
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    skyloom::ResetProgramState();
    std::filesystem::remove_all(dataDir_);
}

void SkyloomTest::Boot(const ScreenCase& screen) {
    ResetShell();
    hl::Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi,
               .startTick = 1000, .dataDir = dataDir_, .programName = "skyloomtest"});
    skyloom::ResetProgramState();
    program_ = skyloom::Parameters;
    std::string tag = "-" + std::to_string(getpid());
    className_ = std::u16string(program_.className) + std::u16string(tag.begin(), tag.end());
    program_.className = className_.c_str();
    InstallProgram(&program_);
}

void SkyloomTest::Launch() {
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    hl::RunUntilIdle();
    ASSERT_EQ(CurrentPage, skyloom::PageMainMenu);
    ASSERT_EQ(StartPageNotPainted, 0);
}

void SkyloomTest::TapAt(int x, int y) { hl::Tap(Device(x), Device(y)); }

void SkyloomTest::Press(UINT vk) {
    hl::Key(vk);
    hl::RunUntilIdle();
}

HWND SkyloomTest::Control(int id) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == MainWindow && w.id == id) return w.hwnd;
    return nullptr;
}

int SkyloomTest::CountControls(int id) const {
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == MainWindow && w.id == id) ++n;
    return n;
}

std::vector<HWND> SkyloomTest::Lists() const {
    std::vector<HWND> lists;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == MainWindow && w.className == u"COMBOBOX") lists.push_back(w.hwnd);
    std::sort(lists.begin(), lists.end(),
              [this](HWND a, HWND b) { return RectOf(a).left < RectOf(b).left; });
    return lists;
}

std::u16string SkyloomTest::TextOf(HWND window) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.hwnd == window) return w.text;
    return {};
}

RECT SkyloomTest::RectOf(HWND window) const {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

void SkyloomTest::ExpectViewAt(int x, int y, int width, int height) const {
    HWND view = Control(IdText1);
    ASSERT_NE(view, nullptr) << "no text view";
    const RECT r = RectOf(view);
    EXPECT_EQ(r.left, ScaledX(x));
    EXPECT_EQ(r.top, ScaledY(y));
    EXPECT_EQ(r.right - r.left, ScaledX(width));
    EXPECT_EQ(r.bottom - r.top, ScaledY(height));
}

void SkyloomTest::TapMenuRow(int row) {
    static constexpr int Rows[4] = {8, 25, 40, 56};
    TapAt(PageLayout.OriginX + 80, PageLayout.OriginY + Rows[row - 1]);
}

void SkyloomTest::TapChooserCell(int grid, int sign) {
    static constexpr int Columns[6] = {20, 60, 100, 141, 181, 220};
    const int x = grid == 1 ? PageLayout.OriginX : PageLayout.SecondOriginX;
    const int y = grid == 1 ? PageLayout.OriginY : PageLayout.SecondOriginY;
    TapAt(x + Columns[(sign - 1) % 6], y + (sign <= 6 ? 20 : 60));
}

void SkyloomTest::TapGo() { TapAt(PageLayout.HomeX + 45, PageLayout.HomeY + 7); }

void SkyloomTest::TapGridSign(int sign) {
    static constexpr int Columns[4] = {25, 85, 145, 207};
    static constexpr int Rows[3] = {35, 110, 184};
    TapAt(PageLayout.OriginX + Columns[(sign - 1) % 4], PageLayout.OriginY + Rows[(sign - 1) / 4]);
}

void SkyloomTest::TapTopicRow(int row) {
    static constexpr int Rows[11] = {10, 31, 52, 73, 93, 114, 135, 156, 177, 198, 220};
    TapAt(PageLayout.OriginX + 100, PageLayout.OriginY + Rows[row - 1]);
}

void SkyloomTest::TapNumerologyTopic(int topic) {
    static constexpr int Rows[6] = {15, 50, 84, 118, 152, 186};
    TapAt(PageLayout.OriginX + 100, PageLayout.OriginY + Rows[topic - 1]);
}

void SkyloomTest::ChooseDate(int day, int month, int year) {
    const std::vector<HWND> lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    SendMessageW(lists[0], CB_SETCURSEL, WPARAM(day - 1), 0);
    SendMessageW(lists[1], CB_SETCURSEL, WPARAM(month - 1), 0);
    SendMessageW(lists[2], CB_SETCURSEL, WPARAM(2007 - year), 0);
    TapDateNext();
}

std::vector<BYTE> SkyloomTest::StoredValue(LPCWSTR name) {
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

void SkyloomTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), DWORD(bytes.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

void SkyloomTest::DrawNow(const std::function<void(HDC)>& draw) {
    HDC dc = GetDC(MainWindow);
    draw(dc);
    ReleaseDC(MainWindow, dc);
}

void SkyloomTest::Repaint() {
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

::testing::AssertionResult SkyloomTest::BitmapAt(int bitmapId, int x, int y, bool keyed) const {
    const SIZE size = BitmapSize(bitmapId);
    return Compare(bitmapId, Device(x), Device(y), size.cx, size.cy, keyed);
}

::testing::AssertionResult SkyloomTest::BitmapStretched(int bitmapId, int x, int y, int width,
                                                        int height) const {
    return Compare(bitmapId, x, y, width, height, false);
}

int SkyloomTest::FullPictures(int emptyId, int fullId, int y) const {
    int full = 0;
    for (int i = 0; i < 10; ++i) {
        if (BitmapAt(fullId, 55 + 18 * i, y))
            ++full;
        else if (!BitmapAt(emptyId, 55 + 18 * i, y))
            return -1;
    }
    return full;
}

}  // namespace sltest
