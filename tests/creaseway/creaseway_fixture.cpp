#include "creaseway_fixture.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

namespace cwtest {

using namespace creaseway;

const ScreenCase kPortrait{"mode 1", 240, 320, 96};
const ScreenCase kLandscape{"mode 2", 320, 240, 96};
const ScreenCase kLarge{"mode 3 at 192 dpi", 480, 640, 192};
const ScreenCase kSquare{"mode 5", 240, 240, 96};
const ScreenCase kLargeLandscape{"mode 4 at 192 dpi", 640, 480, 192};
const ScreenCase kLargeSquare{"mode 6 at 192 dpi", 480, 480, 192};

namespace {
int g_run = 0;
}  // namespace

SIZE BitmapSize(int bitmapId) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    BITMAP info{};
    SIZE size{0, 0};
    if (bitmap && GetObjectW(bitmap, sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
    if (bitmap) DeleteObject(bitmap);
    return size;
}

::testing::AssertionResult PictureOnScreen(int bitmapId, int x, int y, int width, int height,
                                           const std::vector<RECT>& covered) {
    HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(bitmapId));
    if (!bitmap) return ::testing::AssertionFailure() << "no bitmap " << bitmapId;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    int wrong = 0, compared = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int j = 1; j < 16; ++j)
        for (int i = 1; i < 16; ++i) {
            const int dx = width * i / 16, dy = height * j / 16;
            // The source pixel a nearest-neighbour stretch shows there.
            const int sx = int((2LL * dx + 1) * info.bmWidth / (2LL * width));
            const int sy = int((2LL * dy + 1) * info.bmHeight / (2LL * height));
            const COLORREF c = GetPixel(memory, sx, sy);
            const uint32_t want = Rgb(GetRValue(c), GetGValue(c), GetBValue(c));
            if (want == 0xFFCCFF) continue;
            const POINT at{x + dx, y + dy};
            bool hidden = false;
            for (const RECT& r : covered) hidden = hidden || PtInRect(&r, at);
            if (hidden) continue;
            ++compared;
            const uint32_t got = hl::Pixel(x + dx, y + dy);
            if (got != want && ++wrong <= 3)
                result << "(" << x + dx << ", " << y + dy << "): " << std::hex << got << " not " << want << std::dec << "; ";
        }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    if (wrong == 0 && compared > 0) return ::testing::AssertionSuccess();
    return result << wrong << " of " << compared << " pixels of bitmap " << bitmapId << " differ";
}

int CountColour(uint32_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (hl::Pixel(x, y) == colour) ++n;
    return n;
}

int32_t RawAnswer(int profile, int slot) {
    return ReadRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot));
}
int32_t RawMark(int profile, int mark) {
    return ReadRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark));
}
void SetRawAnswer(int profile, int slot, int32_t value) {
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot), value);
}
void SetRawMark(int profile, int mark, int32_t value) {
    WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark), value);
}

std::vector<BYTE> SeededRecord(int selectedProfile) {
    std::vector<BYTE> record(PalmRecord::Size, 0);
    record[0] = 1;
    WriteRecordInt(record.data(), 8, 7);
    WriteRecordInt(record.data(), PalmRecord::SelectedProfile, selectedProfile);
    return record;
}

void AnswerTopic(int profile, int topicNumber, bool none) {
    const TopicEntry& topic = Topics[topicNumber];
    for (int slot = topic.firstSlot; slot < topic.firstSlot + topic.questionCount; ++slot) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        if (q.kind == SingleChoice) {
            SetRawAnswer(profile, slot, 1);
        } else if (none) {
            SetRawAnswer(profile, slot, 2);
        } else {
            SetRawMark(profile, q.firstMark, 1);
            SetRawAnswer(profile, slot, 1);
        }
    }
}

std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void CreasewayTest::SetUp() {
    dataDir_ = (std::filesystem::temp_directory_path() /
                ("creaseway_tests_" + std::to_string(getpid()) + "_" + std::to_string(++g_run)))
                   .string();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
}

void CreasewayTest::TearDown() {
    // A box that came with no queued answer is a fault of the flow under test.
    EXPECT_EQ(hl::UnansweredBoxes(), 0) << "a message box came with no queued answer";
    lf::registry::ClearFailures();
    hl::Start({.width = 240, .height = 320, .dataDir = dataDir_});  // drops every window
    ResetShell();
    ResetCreaseway();
    std::filesystem::remove_all(dataDir_);
}

void CreasewayTest::Boot(const ScreenCase& screen) {
    ResetShell();
    hl::Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi,
               .startTick = 1000, .dataDir = dataDir_, .programName = "creasewaytest"});
    ResetCreaseway();
    program_ = Parameters;
    std::string tag = "-" + std::to_string(getpid());
    className_ = std::u16string(program_.className) + std::u16string(tag.begin(), tag.end());
    program_.className = className_.c_str();
    InstallProgram(&program_);
}

void CreasewayTest::Launch() {
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    hl::RunUntilIdle();
    ASSERT_EQ(CurrentPage, MainMenuPage);
}

void CreasewayTest::TapAt(int x, int y) { hl::Tap(Device(x), Device(y)); }

HWND CreasewayTest::Control(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) return w.hwnd;
    return nullptr;
}

int CreasewayTest::CountControls(int id, HWND parent) const {
    if (!parent) parent = MainWindow;
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == parent && w.id == id) ++n;
    return n;
}

int CreasewayTest::CountWindows(const std::u16string& className) const {
    int n = 0;
    for (const lf::WindowSnapshot& w : hl::Windows()) n += w.className == className;
    return n;
}

std::u16string CreasewayTest::TextOf(HWND window) const {
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.hwnd == window) return w.text;
    return {};
}

RECT CreasewayTest::RectOf(HWND window) const {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

void CreasewayTest::Click(int id, HWND parent) {
    HWND control = Control(id, parent);
    ASSERT_NE(control, nullptr) << "no control " << id;
    RECT r = RectOf(control);
    hl::Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void CreasewayTest::TapMainMenuRow(int row) {
    static constexpr int RowMiddle[6] = {0, 10, 34, 55, 75, 96};
    TapAt(PageLayout.OriginX + 40, PageLayout.OriginY + RowMiddle[row]);
}

void CreasewayTest::ToSectionMenu(int section) {
    ASSERT_EQ(CurrentPage, MainMenuPage);
    TapMainMenuRow(section + 1);
    ASSERT_EQ(CurrentPage, PalmLinesMenuPage + section - 1);
    ASSERT_EQ(CurrentSection, section);
}

void CreasewayTest::TapMenuRow(int row) {
    TapAt(PageLayout.OriginX + 120, PageLayout.OriginY + 32 * (row - 1) + 16);
}

void CreasewayTest::TapInfoIcon(int row) {
    TapAt(PageLayout.OriginX + 11, PageLayout.OriginY + 32 * (row - 1) + 16);
}

void CreasewayTest::ToTopic(int section, int topic) {
    ToSectionMenu(section);
    TapMenuRow(topic);
    ASSERT_EQ(CurrentPage, QuestionPage);
    ASSERT_EQ(CurrentTopic, topic);
    ASSERT_EQ(CurrentQuestion, 1);
    ASSERT_EQ(ReadingMode, 0);
}

void CreasewayTest::TapPrevious() { TapAt(PageLayout.PrevX + 16, PageLayout.PrevY + 9); }
void CreasewayTest::TapNext() { TapAt(PageLayout.NextX + 16, PageLayout.NextY + 9); }
void CreasewayTest::TapMenuButton() { TapAt(PageLayout.HomeX + 12, PageLayout.HomeY + 9); }

void CreasewayTest::ShowPage(int page) {
    CurrentPage = page;
    PageControlsCreated = 0;
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

void CreasewayTest::Repaint() {
    InvalidateRect(MainWindow, nullptr, FALSE);
    hl::RunUntilIdle();
}

std::vector<BYTE> CreasewayTest::StoredValue(LPCWSTR name) {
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

void CreasewayTest::StoreValue(LPCWSTR name, const std::vector<BYTE>& bytes) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, REG_BINARY, bytes.data(), DWORD(bytes.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

}  // namespace cwtest
