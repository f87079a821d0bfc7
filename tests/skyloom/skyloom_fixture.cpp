/*
 * Turns logical page coordinates into taps on Skyloom's menus, grids and date lists, and compares
 * the text view and bitmaps with what the display shows. The tap helpers add a fixed offset to an
 * origin in the shared PageLayout, so the page they aim at must already be the current one.
 * ChooseDate finds its drop-downs through Lists and finishes with a tap on Next. FullPictures
 * reads a rating by calling BitmapAt for each place in a row.
 */
#include "skyloom_fixture.h"

#include <algorithm>

namespace sltest {

namespace {

// Every second pixel of the bitmap is compared with the screen.
constexpr int kStep = 2;

}  // namespace

std::vector<HWND> SkyloomTest::Lists() const {
    std::vector<HWND> lists;
    for (const lf::WindowSnapshot& w : hl::Windows())
        if (w.parent == MainWindow && w.className == u"COMBOBOX") lists.push_back(w.hwnd);
    // ChooseDate takes the lists by position, so they are put in order from left to right,
    // whatever order the windows are listed in.
    std::sort(lists.begin(), lists.end(),
              [this](HWND a, HWND b) { return RectOf(a).left < RectOf(b).left; });
    return lists;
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
    // Signs run six to a row: sign 8 gives column (8 - 1) % 6 = 1, offset 60, in the lower row at
    // 60.
    TapAt(x + Columns[(sign - 1) % 6], y + (sign <= 6 ? 20 : 60));
}

void SkyloomTest::TapGo() { TapAt(PageLayout.HomeX + 45, PageLayout.HomeY + 7); }

void SkyloomTest::TapGridSign(int sign) {
    static constexpr int Columns[4] = {25, 85, 145, 207};
    static constexpr int Rows[3] = {35, 110, 184};
    // Four signs to a row: sign 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, so offsets 85 and 110.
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
    // The year list counts down from 2007, so 1993 is entry 14.
    SendMessageW(lists[2], CB_SETCURSEL, WPARAM(2007 - year), 0);
    TapDateNext();
}

::testing::AssertionResult SkyloomTest::BitmapAt(int bitmapId, int x, int y, bool keyed) const {
    const SIZE size = BitmapSize(bitmapId);
    return lftest::BitmapOnScreen(bitmapId, Device(x), Device(y), size.cx, size.cy, keyed, kStep);
}

::testing::AssertionResult SkyloomTest::BitmapStretched(int bitmapId, int x, int y, int width,
                                                        int height) const {
    return lftest::BitmapOnScreen(bitmapId, x, y, width, height, false, kStep);
}

int SkyloomTest::FullPictures(int emptyId, int fullId, int y) const {
    int full = 0;
    // Places are 18 logical units apart, from 55 to 217. A place showing neither picture makes the
    // result -1, which no expected rating equals.
    for (int i = 0; i < 10; ++i) {
        if (BitmapAt(fullId, 55 + 18 * i, y))
            ++full;
        else if (!BitmapAt(emptyId, 55 + 18 * i, y))
            return -1;
    }
    return full;
}

}  // namespace sltest
