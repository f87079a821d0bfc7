// The standard controls on the headless host: the entry field and the text
// view, push and radio buttons, and the drop-down list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_theme.h"
#include "lumenfold/headless.h"

namespace hl = lf::headless;

namespace {

// TestProc unpacks each WM_COMMAND into one of these: the control id from the low word of wParam,
// the notification code from the high word, the sender's handle from lParam. The handle may
// already be dead when a test looks at it, so it serves only for comparison.
struct Command {
    int id;
    int code;
    HWND from;
};

// Lets a test destroy the button that sent a notification, or the window that received it, while
// that notification is still being handled.
enum class OnClick { Nothing, DestroySender, DestroyParent };

// Globals, because a window procedure has no way to the fixture. Entries stay in order of arrival,
// and Start empties them before the main window exists.
std::vector<Command> g_commands;
std::vector<std::string> g_pen;  // pen messages that reached the test's windows
int g_killFocus = 0;
OnClick g_onClick = OnClick::Nothing;

// Serves the main window and the pop-up alike, so both feed the same records. The messages handled
// here return 0 without reaching DefWindowProcW.
LRESULT CALLBACK TestProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            g_commands.push_back(Command{LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)});
            // The command was recorded above, before the sender goes, so the entry exists even
            // when the click ends the window it came from.
            if (g_onClick == OnClick::DestroySender) DestroyWindow(reinterpret_cast<HWND>(lp));
            if (g_onClick == OnClick::DestroyParent) DestroyWindow(h);
            return 0;
        case WM_LBUTTONDOWN: g_pen.push_back("down"); return 0;
        case WM_LBUTTONUP: g_pen.push_back("up"); return 0;
        case WM_KILLFOCUS: ++g_killFocus; return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Gives each test a started host and one white main window that covers the screen from (0, 0). The
// positions passed to Child for that window can therefore be used as screen coordinates too.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(240, 320); }

    // The order matters: the host comes up before the class and window calls that run on it, and
    // the records are cleared before the window is created, so that nothing from an earlier test
    // is counted.
    void Start(int w, int h) {
        hl::Start(hl::Options{
            .width = w, .height = h, .dpi = 96, .dataDir = ::testing::TempDir() + "/lumenfold-controls-test"});
        g_commands.clear();
        g_pen.clear();
        g_killFocus = 0;
        g_onClick = OnClick::Nothing;
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestProc;
        // Tests read 0xFFFFFF where a control or a list used to be, as the sign that the page was
        // repainted there.
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = u"TestMain";
        RegisterClassW(&wc);
        main = CreateWindowExW(0, u"TestMain", u"main", WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                               nullptr, nullptr);
        hl::RunUntilIdle();
    }

    // A child window's menu argument carries its control id, which returns in the low word of
    // WM_COMMAND's wParam. Without a parent the control goes on the main window; with one, x and y
    // are relative to that parent.
    HWND Child(LPCWSTR cls, LPCWSTR text, DWORD style, int x, int y, int w, int h, int id,
               HWND parent = nullptr) {
        HWND c = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                                 parent ? parent : main, reinterpret_cast<HMENU>(intptr_t(id)),
                                 nullptr, nullptr);
        hl::RunUntilIdle();
        return c;
    }

    // Takes the length from the returned count, not from a terminator. The buffer holds more than
    // the 2048 units a text view keeps, so it does not cut a view's text.
    static std::u16string Text(HWND h) {
        WCHAR buf[4096];
        int n = int(SendMessageW(h, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buf)));
        return std::u16string(buf, buf + n);
    }
    static RECT Rect(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        return r;
    }
    // Reads the rectangle at the time of the call, in screen coordinates: a 40 by 70 button at
    // (100, 100) is tapped at (120, 135).
    static void TapCentre(HWND h) {
        RECT r = Rect(h);
        hl::Tap(int(r.left + r.right) / 2, int(r.top + r.bottom) / 2);
    }
    static int Checked(HWND h) { return int(SendMessageW(h, BM_GETCHECK, 0, 0)); }
    static int TopLine(HWND h) { return int(SendMessageW(h, EM_GETFIRSTVISIBLELINE, 0, 0)); }
    static int Lines(HWND h) { return int(SendMessageW(h, EM_GETLINECOUNT, 0, 0)); }
    // An open list is a window of its own and not a child handle the combo hands out, so it is
    // looked up by class. Null is how the tests recognise that the list is closed.
    static HWND DropList() {
        auto w = hl::FindByClass(u"ComboDropList");
        return w ? w->hwnd : nullptr;
    }

    HWND main = nullptr;
};

// ---------------------------------------------------------------------------
// Entry field
// ---------------------------------------------------------------------------
TEST_F(ControlsTest, TypedTextReadsBackCutToCapacity) {
    HWND edit = Child(u"EDIT", u"", WS_BORDER, 10, 10, 150, 20, 1310);
    TapCentre(edit);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(g_killFocus, 1);  // the tap took the focus from the main window
    hl::Type(u"Hello world, again");
    hl::RunUntilIdle();
    EXPECT_EQ(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 18);

    // The capacity in wParam includes the terminator, so at most capacity - 1 characters come
    // back: 11 yields the 10 of "Hello worl". The text has 18 characters, so 19 just holds it and
    // 18 loses the last one.
    struct Case {
        WPARAM capacity;
        LRESULT count;
        std::u16string text;
    };
    for (const Case& c : {Case{11, 10, u"Hello worl"}, Case{3, 2, u"He"}, Case{40, 18, u"Hello world, again"},
                          Case{19, 18, u"Hello world, again"}, Case{18, 17, u"Hello world, agai"}}) {
        // Longer than the largest capacity, 40, so that the element just past the capacity can be
        // read for every case. The '#' filling shows whether it was overwritten.
        WCHAR buf[64];
        std::fill(std::begin(buf), std::end(buf), u'#');
        LRESULT n = SendMessageW(edit, WM_GETTEXT, c.capacity, reinterpret_cast<LPARAM>(buf));
        EXPECT_EQ(n, c.count) << c.capacity;
        EXPECT_EQ(std::u16string(buf), c.text) << c.capacity;
        EXPECT_EQ(buf[c.capacity], u'#') << "wrote past the capacity " << c.capacity;
    }
    // With a capacity of 0 there is not even room for a terminator, so the first character must
    // survive as well.
    WCHAR untouched[4] = {u'#', u'#', u'#', 0};
    EXPECT_EQ(SendMessageW(edit, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(untouched)), 0);
    EXPECT_EQ(std::u16string(untouched), u"###");
}

TEST_F(ControlsTest, EditingKeysAndTheCaretWhereTapped) {
    HWND edit = Child(u"EDIT", u"abcdef", WS_BORDER | WS_VSCROLL, 10, 10, 150, 20, 1);
    TapCentre(edit);  // the caret goes near the middle; End puts it back
    hl::Key(VK_END);
    hl::Key(VK_BACK);
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"abcde");
    // Delete at the start turns "abcde" into "bcde", Right moves past the b, and the X lands
    // there: "bXcde".
    hl::Key(VK_HOME);
    hl::Key(VK_DELETE);
    hl::Key(VK_RIGHT);
    hl::Type(u"X");
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"bXcde");
    // The Z makes it "bXcdeZ". Two steps left put the caret between d and e, so Backspace takes
    // the d and leaves "bXceZ".
    hl::Key(VK_END);
    hl::Type(u"Z\r\t");  // Enter and Tab type nothing
    hl::Key(VK_LEFT);
    hl::Key(VK_LEFT);
    hl::Key(VK_BACK);
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"bXceZ");
    hl::Key(VK_HOME);
    hl::Key(VK_BACK);  // nothing before the caret
    hl::Key(VK_END);
    hl::Key(VK_DELETE);  // nothing after it
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"bXceZ");

    // A tap between the third and the fourth character puts the caret there.
    SetWindowTextW(edit, u"abcdef");
    using namespace lf::controls;
    // Entry 3 is the width of "abc". Added to the border and the text margin, it gives the
    // boundary between c and d in screen pixels.
    std::vector<int> w = PrefixWidths(false, u"abcdef", 6);
    RECT r = Rect(edit);
    int x = int(r.left) + Current().border + Current().textMargin + w[3];
    hl::Tap(x, int(r.top + r.bottom) / 2);
    hl::Type(u"-");
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"abc-def");
    // WM_SETTEXT puts the caret at the end.
    SetWindowTextW(edit, u"xy");
    // No new tap is needed, since the field kept the focus while its text was replaced. The z ends
    // up last only if the caret moved to the end.
    hl::Type(u"z");
    hl::RunUntilIdle();
    EXPECT_EQ(Text(edit), u"xyz");
}

// The caret is a full-cell black column inside the border; glyphs of "o"
// are shorter.
int CaretColumn(const RECT& r) {
    // Walks the columns from left to right and returns the screen x of the first one with an
    // unbroken black run at least one cell high, or -1 if there is none. The border is left out of
    // the scan, so its pixels cannot count as a caret.
    int cell = lf::controls::Current().cell;
    int b = lf::controls::Current().border;
    for (int x = int(r.left) + b; x < r.right - b; ++x) {
        int run = 0;
        for (int y = int(r.top) + b; y < r.bottom - b; ++y) {
            // Only pure black extends the run; a pixel of any other shade starts it over.
            run = hl::Pixel(x, y) == 0 ? run + 1 : 0;
            if (run >= cell) return x;
        }
    }
    return -1;
}

TEST_F(ControlsTest, LongEntriesScrollSidewaysToKeepTheCaretVisible) {
    HWND edit = Child(u"EDIT", u"", WS_BORDER | WS_VSCROLL, 20, 20, 60, 20, 1);
    RECT r = Rect(edit);
    TapCentre(edit);
    // The caret's place in an empty field is the baseline: after Home it must be back on exactly
    // this column, which shows that the sideways scroll was undone.
    int empty = CaretColumn(r);
    EXPECT_GE(empty, r.left);
    hl::Type(u"oooooooooooooooooooooooooooooooooooooo");  // 38 characters, far wider
    hl::RunUntilIdle();
    int end = CaretColumn(r);
    // A caret outside the visible part makes CaretColumn return -1, which fails here too.
    EXPECT_GT(end, r.left + (r.right - r.left) / 2) << "the caret left the field";
    EXPECT_LT(end, r.right);
    EXPECT_EQ(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 38);
    hl::Key(VK_HOME);
    hl::RunUntilIdle();
    EXPECT_EQ(CaretColumn(r), empty);
    // No scroll bar despite WS_VSCROLL: the right edge inside the border is white.
    EXPECT_EQ(hl::Pixel(int(r.right) - 3, int(r.bottom) - 3), 0xFFFFFFu);
}

// ---------------------------------------------------------------------------
// Read-only text view
// ---------------------------------------------------------------------------
constexpr DWORD kViewStyle = WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE;

std::u16string Numbered(int n) {
    std::u16string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += u"\r\n";
        s += u"line " + lf::ToU16(std::to_string(i).c_str());
    }
    return s;
}

// CR LF, CR CR LF, a lone CR and a lone LF each count as one break, while CR CR without a LF
// counts as two. A break at the end opens an empty last line, and an empty text still has one
// line. The summary texts expected in summary_test.cpp contain CR CR LF.
TEST_F(ControlsTest, ViewLineBreaks) {
    HWND view = Child(u"EDIT", u"", kViewStyle, 10, 10, 200, 100, 1310);
    struct Case {
        std::u16string text;
        int lines;
    };
    for (const Case& c : {Case{u"", 1}, Case{u"a\r\nb", 2}, Case{u"a\r\r\nb", 2}, Case{u"a\nb\rc", 3},
                          Case{u"a\r\rb", 3}, Case{u"a\r\n\r\nb", 3}, Case{u"a\r\n", 2},
                          Case{u"Sum\r\r\nup\r\r\n", 3}}) {
        SetWindowTextW(view, c.text.c_str());
        EXPECT_EQ(Lines(view), c.lines) << lf::ToUtf8(c.text);
    }
}

TEST_F(ControlsTest, ViewWrapsAtSpacesAndBreaksLongWords) {
    using namespace lf::controls;
    Metrics m = Current();
    int wm = CharWidth(false, u'm');
    // Room for exactly 6 "m" in a line.
    int width = 6 * wm + 2 * m.textMargin + m.scrollWidth + 2 * m.border;
    // The width above sets aside the scroll bar's room as well as margins and borders, leaving six
    // "m" for text. The second line, "mmm mm", just fits.
    HWND view = Child(u"EDIT", u"mmm mmm mm", kViewStyle, 10, 10, width, 100, 1310);
    EXPECT_EQ(Lines(view), 2);  // "mmm mmm" is 7 wide: the second word moves down
    SetWindowTextW(view, u"mmmmmmmmmmmmmmm");  // 15 in one word: 6 + 6 + 3
    EXPECT_EQ(Lines(view), 3);
    // The ten-letter word does not use the space left after "mm": the lines hold 2, 6 and 4
    // letters.
    SetWindowTextW(view, u"mm mmmmmmmmmm");  // the long word starts its own line
    EXPECT_EQ(Lines(view), 3);
    SetWindowTextW(view, u"mmm mm");  // 6 wide: fits
    EXPECT_EQ(Lines(view), 1);
    // A wider view re-wraps.
    MoveWindow(view, 10, 10, width + 20 * wm, 100, TRUE);
    // The view now has room for 26 "m", so the word that took three lines before fits in one.
    SetWindowTextW(view, u"mmmmmmmmmmmmmmm");
    EXPECT_EQ(Lines(view), 1);
}

TEST_F(ControlsTest, ViewKeepsItsOwnCopyUpTo2048Units) {
    // Longer than the view's limit of 2048 units, so setting it must cut the text.
    std::u16string text(3000, u'x');
    std::u16string buffer = u"first text";
    HWND view = Child(u"EDIT", buffer.c_str(), kViewStyle, 10, 10, 200, 100, 1310);
    // The size stays the same, so the characters are overwritten in place. A view that had kept
    // the caller's pointer would now read back zeros.
    buffer.assign(buffer.size(), u'\0');  // the caller empties its buffer
    EXPECT_EQ(Text(view), u"first text");
    SetWindowTextW(view, text.c_str());
    EXPECT_EQ(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0), 2048);
    // Typing into it does nothing.
    TapCentre(view);
    // Without the focus the keys below would not go to the view, and the unchanged text would
    // prove nothing.
    EXPECT_EQ(GetFocus(), view);
    SetWindowTextW(view, u"abc");
    hl::Type(u"zz");
    hl::Key(VK_BACK);
    hl::RunUntilIdle();
    EXPECT_EQ(Text(view), u"abc");
}

TEST_F(ControlsTest, ViewScrollingStaysWithinItsBounds) {
    int cell = lf::controls::Current().cell;
    int border = lf::controls::Current().border;
    // Five whole lines and a part of a sixth show.
    HWND view = Child(u"EDIT", Numbered(20).c_str(), kViewStyle, 10, 10, 200, 5 * cell + cell / 2 + 2 * border,
                      1310);
    ASSERT_EQ(Lines(view), 20);
    // The steps run in order on one view, so each expected top line depends on the step before it.
    struct Step {
        WPARAM code;
        int top;
    };
    // Only whole lines count, so a page is 5 lines and the last possible top is 20 - 5 = 15. From
    // 1 a page down gives 6, from 15 a page up gives 10, and moves past either end stay put. The
    // thumb codes carry their position in the high word: 7 is taken as it is, 900 is held to 15.
    // SB_ENDSCROLL moves nothing.
    const Step steps[] = {
        {SB_LINEUP, 0},   {SB_LINEDOWN, 1},          {SB_PAGEDOWN, 6},         {SB_BOTTOM, 15},
        {SB_LINEDOWN, 15}, {SB_PAGEDOWN, 15},        {SB_PAGEUP, 10},          {SB_TOP, 0},
        {SB_PAGEUP, 0},   {MAKEWPARAM(SB_THUMBTRACK, 7), 7}, {MAKEWPARAM(SB_THUMBPOSITION, 900), 15},
        {SB_ENDSCROLL, 15},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(SendMessageW(view, WM_VSCROLL, s.code, 0), 0);
        EXPECT_EQ(TopLine(view), s.top) << "code " << LOWORD(s.code);
    }
    SetWindowTextW(view, Numbered(20).c_str());
    EXPECT_EQ(TopLine(view), 0) << "new text starts at the top";

    // The keys scroll it once it has the focus.
    TapCentre(view);
    hl::Key(VK_DOWN);
    hl::Key(VK_DOWN);
    hl::Key(VK_UP);
    hl::RunUntilIdle();
    EXPECT_EQ(TopLine(view), 1);

    // A text that fits does not scroll.
    SetWindowTextW(view, u"short\r\ntext");
    // Two lines are fewer than the five that show, so the last possible top line is 0.
    SendMessageW(view, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(TopLine(view), 0);
}

TEST_F(ControlsTest, ViewScrollBarArrowsTrackAndThumb) {
    using namespace lf::controls;
    Metrics m = Current();
    // Exactly five lines show here, so the top line runs from 0 to 15 and a tap on the track moves
    // by 5.
    HWND view = Child(u"EDIT", Numbered(20).c_str(), kViewStyle, 10, 10, 200, 5 * m.cell + 2 * m.border, 1310);
    RECT r = Rect(view);
    // The bar lies just inside the right border, with an arrow as high as the bar is wide at each
    // end. These three values are the centres of the bar and of its arrows.
    int x = int(r.right) - m.border - m.scrollWidth / 2;
    int downArrow = int(r.bottom) - m.border - m.scrollWidth / 2;
    int upArrow = int(r.top) + m.border + m.scrollWidth / 2;
    hl::Tap(x, downArrow);
    EXPECT_EQ(TopLine(view), 1);
    hl::Tap(x, downArrow - m.scrollWidth - 1);  // the track below the thumb
    EXPECT_EQ(TopLine(view), 6);
    hl::Tap(x, upArrow);
    EXPECT_EQ(TopLine(view), 5);
    // Drag the thumb to the end of the track, then back to its start.
    SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
    // With the view at its top the thumb starts right under the up arrow, so one pixel further
    // down is on it.
    int thumbTop = int(r.top) + m.border + m.scrollWidth + 1;
    hl::Down(x, thumbTop);
    // The pen goes 40 pixels beyond the view. The drag must continue out there, with the top line
    // held to 15.
    hl::Move(x, int(r.bottom) + 40);
    hl::RunUntilIdle();
    EXPECT_EQ(TopLine(view), 15);
    hl::Move(x, int(r.top) - 40);
    // The pen is lifted outside the view as well, and the capture must still be given up, or later
    // taps would keep going to the view.
    hl::Up(x, int(r.top) - 40);
    hl::RunUntilIdle();
    EXPECT_EQ(TopLine(view), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(g_pen.empty()) << "the drag leaked to the main window";
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------
TEST_F(ControlsTest, PushButtonActsOnPenUpInsideWithAPressedLook) {
    HWND ok = Child(u"button", u"OK", 0, 80, 200, 80, 22, 1309);
    RECT r = Rect(ok);
    // The probe tells the two looks apart by the face colour: 0xE0E0E0 at rest, 0xA0A0A0 while
    // pressed.
    int probeX = int(r.left) + 3, probeY = int(r.top) + 3;  // face, away from the caption
    EXPECT_EQ(hl::Pixel(probeX, probeY), 0xE0E0E0u);
    hl::Down(probeX, probeY);
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(probeX, probeY), 0xA0A0A0u);
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(GetFocus(), ok);
    // Leaving the button only takes the pressed look away. The press itself stays alive, so coming
    // back in restores the look and a pen-up there still clicks.
    hl::Move(10, 10);  // out: unpressed
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(probeX, probeY), 0xE0E0E0u);
    hl::Move(probeX, probeY);  // back in
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(probeX, probeY), 0xA0A0A0u);
    hl::Up(probeX, probeY);
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(probeX, probeY), 0xE0E0E0u);
    // The whole press, including the trip out and back, yields a single command, and it comes at
    // the pen-up.
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0].id, 1309);
    EXPECT_EQ(g_commands[0].code, BN_CLICKED);
    EXPECT_EQ(g_commands[0].from, ok);

    // Released outside: nothing.
    hl::Down(probeX, probeY);
    // The same move out, but with the pen lifted there: the count stays at the one command from
    // before.
    hl::Move(10, 10);
    hl::Up(10, 10);
    hl::RunUntilIdle();
    EXPECT_EQ(g_commands.size(), 1u);
    // The second pen-up happened over the main window, which would have recorded "up" had the
    // button not kept the pen to itself.
    EXPECT_TRUE(g_pen.empty()) << "the button's pen-up reached the page";
    // WM_VSCROLL sent to a button (an aliased view handle) does nothing.
    EXPECT_EQ(SendMessageW(ok, WM_VSCROLL, SB_LINEDOWN, 0), 0);
    EXPECT_EQ(g_commands.size(), 1u);
}

TEST_F(ControlsTest, AButtonDestroyedByItsOwnClick) {
    // The button is gone by the time its notification returns, so its click handling must not rely
    // on the window afterwards.
    g_onClick = OnClick::DestroySender;
    HWND next = Child(u"button", u"Next", 0, 100, 100, 40, 70, 1320);
    TapCentre(next);
    EXPECT_FALSE(IsWindow(next));
    EXPECT_EQ(g_commands.size(), 1u);
    // The page under it repaints.
    EXPECT_EQ(hl::Pixel(120, 135), 0xFFFFFFu);

    // A pop-up whose OK button destroys the pop-up itself.
    g_onClick = OnClick::DestroyParent;
    // This window has the same class as the main one, so its commands also arrive in TestProc,
    // where DestroyParent then destroys the pop-up and not the main window.
    HWND popup = CreateWindowExW(0, u"TestMain", u"PopUp", WS_VISIBLE, 20, 40, 200, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND ok = Child(u"button", u"OK", 0, 60, 160, 80, 22, 1309, popup);
    hl::RunUntilIdle();
    TapCentre(ok);
    EXPECT_FALSE(IsWindow(ok));
    EXPECT_FALSE(IsWindow(popup));
    // The count runs on from the first half of the test: one click on Next, one on OK.
    EXPECT_EQ(g_commands.size(), 2u);
    // Destroying the active pop-up has to hand the activation back to the main window.
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(ControlsTest, RadioGroupsFollowWsGroupInCreationOrder) {
    const DWORD radio = BS_AUTORADIOBUTTON;
    // Two groups: {1309 (WS_GROUP), 1320, 1301..1306} and {1307 (WS_GROUP), 1308}.
    std::vector<int> ids = {1309, 1320, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308};
    // Kept in creation order, which is what decides the groups: r[0] to r[7] form the first and
    // r[8] and r[9] the second. The ids do not follow that order; r[3], for example, is 1302.
    std::vector<HWND> r;
    for (size_t i = 0; i < ids.size(); ++i) {
        DWORD style = radio | ((ids[i] == 1309 || ids[i] == 1307) ? WS_GROUP : 0);
        r.push_back(Child(u"button", ids[i] == 1307 || ids[i] == 1308 ? u"OK2" : u"OK", style,
                          10 + int(i) * 20, 100, 16, 16, ids[i]));
    }
    // One digit for each button in creation order, so a single comparison covers both groups.
    auto checks = [&] {
        std::string s;
        for (HWND h : r) s += Checked(h) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(checks(), "0000000000");
    SendMessageW(r[0], BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(r[8], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(checks(), "1000000010");
    // BM_SETCHECK changes only that button.
    SendMessageW(r[1], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(checks(), "1100000010");
    SendMessageW(r[1], BM_SETCHECK, BST_UNCHECKED, 0);

    // The tap clears r[0] in its own group and leaves r[8] in the other one checked.
    TapCentre(r[3]);
    EXPECT_EQ(checks(), "0001000010");
    TapCentre(r[9]);
    EXPECT_EQ(checks(), "0001000001");
    TapCentre(r[9]);  // a checked radio stays checked and still notifies
    EXPECT_EQ(checks(), "0001000001");
    // Three taps gave three commands, so the BM_SETCHECK messages above notified nobody.
    ASSERT_EQ(g_commands.size(), 3u);
    EXPECT_EQ(g_commands[0].id, 1302);
    EXPECT_EQ(g_commands[2].id, 1308);
    EXPECT_EQ(g_commands[2].code, BN_CLICKED);
    // The dot shows on the checked one only.
    RECT c = Rect(r[9]);
    EXPECT_EQ(hl::Pixel(int(c.left) + 6, int(c.top) + 8), 0x000000u);
    RECT u = Rect(r[8]);
    EXPECT_EQ(hl::Pixel(int(u.left) + 6, int(u.top) + 8), 0xFFFFFFu);
}

TEST_F(ControlsTest, UngroupedRadiosAfterAPushButtonFormOneGroup) {
    // No WS_GROUP at all: {Next, 1321, 1301}; the radios exclude each other
    // and the push button is left alone.
    HWND view = Child(u"EDIT", u"text", kViewStyle, 10, 10, 100, 40, 1310);
    HWND next = Child(u"button", u"Next", 0, 10, 60, 60, 22, 1320);
    HWND simple = Child(u"button", u"OK", BS_AUTORADIOBUTTON, 10, 100, 16, 16, 1321);
    HWND advanced = Child(u"button", u"OK", BS_AUTORADIOBUTTON, 40, 100, 16, 16, 1301);
    // Sets the starting state without a notification; only the two taps below are counted at the
    // end.
    SendMessageW(simple, BM_SETCHECK, BST_CHECKED, 0);
    TapCentre(advanced);
    EXPECT_EQ(Checked(simple), 0);
    EXPECT_EQ(Checked(advanced), 1);
    TapCentre(simple);
    EXPECT_EQ(Checked(simple), 1);
    EXPECT_EQ(Checked(advanced), 0);
    EXPECT_TRUE(IsWindow(next));
    EXPECT_EQ(Text(view), u"text");
    // A radio ignores WM_VSCROLL (it may be what an aliased view handle names).
    EXPECT_EQ(SendMessageW(simple, WM_VSCROLL, SB_LINEDOWN, 0), 0);
    EXPECT_EQ(Checked(simple), 1);
    ASSERT_EQ(g_commands.size(), 2u);
    EXPECT_EQ(g_commands[1].id, 1321);
}

// ---------------------------------------------------------------------------
// Drop-down list
// ---------------------------------------------------------------------------
constexpr DWORD kComboStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP |
                              CBS_AUTOHSCROLL | CBS_DROPDOWNLIST;

// Item i reads i + 1, as the days of a month do. The check on the returned index holds only for a
// combo that starts out empty.
HWND Fill(HWND combo, int n) {
    for (int i = 0; i < n; ++i) {
        std::u16string s = lf::ToU16(std::to_string(i + 1).c_str());
        EXPECT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str())), i);
    }
    return combo;
}

TEST_F(ControlsTest, ComboItemsAndSelection) {
    HWND combo = Child(u"COMBOBOX", u"", kComboStyle, 10, 40, 60, 150, 1);
    using namespace lf::controls;
    Metrics m = Current();
    RECT r = Rect(combo);
    // The 150 asked for at creation does not show in the closed box, whose height follows from one
    // item; it limits the opened list instead.
    EXPECT_EQ(r.bottom - r.top, m.itemHeight + Scaled(2) + 2 * m.border) << "the closed box";
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    Fill(combo, 3);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    // Adding items selects none of them.
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    WCHAR buf[8];
    // The result is the length of the text, and index 1 holds "2".
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buf)), 1);
    EXPECT_EQ(std::u16string(buf), u"2");
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buf)), CB_ERR);
    // Out of range clears the selection.
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 3, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    // A valid selection comes first, so that the clearing below has something to clear. The
    // message for index -1 returns CB_ERR even though it does its work.
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, WPARAM(-1), 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    // WM_VSCROLL sent to it changes nothing.
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessageW(combo, WM_VSCROLL, SB_LINEDOWN, 0), 0);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_TRUE(g_commands.empty()) << "messages notify nothing";
}

TEST_F(ControlsTest, DropListSelectsATappedItem) {
    using namespace lf::controls;
    Metrics m = Current();
    HWND combo = Fill(Child(u"COMBOBOX", u"", kComboStyle, 10, 40, 60, 150, 1), 3);
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    TapCentre(combo);
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(GetActiveWindow(), main) << "the list takes no activation";
    HWND list = DropList();
    ASSERT_NE(list, nullptr);
    RECT box = Rect(combo), lr = Rect(list);
    EXPECT_EQ(lr.top, box.bottom);
    EXPECT_EQ(lr.left, box.left);
    // Three items need less than the height the combo was created with, so the list shrinks to fit
    // them.
    EXPECT_EQ(lr.bottom - lr.top, 3 * m.itemHeight + 2 * m.border) << "as tall as its items";
    // Tap the third item.
    hl::Tap(int(lr.left) + 10, int(lr.top) + m.border + 2 * m.itemHeight + m.itemHeight / 2);
    EXPECT_EQ(DropList(), nullptr);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0].id, 1);
    EXPECT_EQ(g_commands[0].code, CBN_SELCHANGE);
    EXPECT_EQ(g_commands[0].from, combo);
    EXPECT_TRUE(g_pen.empty());
    EXPECT_EQ(GetCapture(), nullptr);

    // Keys while it has the focus step the selection.
    hl::Key(VK_UP);
    hl::RunUntilIdle();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    hl::Key(VK_DOWN);
    hl::Key(VK_DOWN);  // already the last
    hl::RunUntilIdle();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
    // The tap, the Up and the first Down notify once each. The second Down finds the last item
    // already selected and sends nothing.
    EXPECT_EQ(g_commands.size(), 3u);
}

TEST_F(ControlsTest, ATapOutsideTheListClosesItAndIsConsumed) {
    HWND combo = Fill(Child(u"COMBOBOX", u"", kComboStyle, 10, 40, 60, 150, 1), 5);
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    HWND button = Child(u"button", u"Next", 0, 150, 250, 60, 30, 1320);
    TapCentre(combo);
    ASSERT_NE(DropList(), nullptr);
    // This point is clear of the combo, its list and the button, so only the main window lies
    // under it.
    hl::Tap(200, 150);  // the page
    EXPECT_EQ(DropList(), nullptr);
    TapCentre(combo);
    ASSERT_NE(DropList(), nullptr);
    TapCentre(button);  // a button under nothing: still consumed
    EXPECT_EQ(DropList(), nullptr);
    // Neither the page nor the button heard of the taps that closed the list: no pen message and
    // no command was recorded.
    EXPECT_TRUE(g_pen.empty());
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    // A tap on the box itself closes the open list.
    TapCentre(combo);
    ASSERT_NE(DropList(), nullptr);
    TapCentre(combo);
    EXPECT_EQ(DropList(), nullptr);
    // The next tap on the page reaches it again.
    hl::Tap(200, 150);
    // Shows that the closed list no longer holds the pen.
    EXPECT_EQ(g_pen, (std::vector<std::string>{"down", "up"}));
    // The area the list covered was repainted.
    EXPECT_EQ(hl::Pixel(30, 100), 0xFFFFFFu);
    // The screen turning closes an open list.
    TapCentre(combo);
    ASSERT_NE(DropList(), nullptr);
    hl::Rotate();
    hl::RunUntilIdle();
    EXPECT_EQ(DropList(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ControlsTest, LongListsScrollAndFlipAboveNearTheScreenEnd) {
    using namespace lf::controls;
    Metrics m = Current();
    // 31 days in a list 150 high near the bottom of the screen.
    HWND combo = Fill(Child(u"COMBOBOX", u"", kComboStyle, 10, 250, 60, 150, 1), 31);
    SendMessageW(combo, CB_SETCURSEL, 30, 0);
    TapCentre(combo);
    HWND list = DropList();
    ASSERT_NE(list, nullptr);
    RECT box = Rect(combo), lr = Rect(list);
    int boxH = int(box.bottom - box.top);
    EXPECT_EQ(lr.bottom, box.top) << "no room below: opened above";
    // The height given at creation covers the closed box and the list together, so the list gets
    // what the box leaves.
    EXPECT_EQ(lr.bottom - lr.top, 150 - boxH);
    // Whole rows only. Index 30 stands in the last of them, so the first row has index 31 -
    // visible; with 6 rows, say, that would be 25.
    int visible = (int(lr.bottom - lr.top) - 2 * m.border) / m.itemHeight;
    // The selection was scrolled into view: the first row is item 31 - visible.
    hl::Tap(int(lr.left) + 10, int(lr.top) + m.border + m.itemHeight / 2);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 31 - visible);
    // The list's own scroll bar: its up arrow moves the rows by one.
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    TapCentre(combo);
    list = DropList();
    ASSERT_NE(list, nullptr);
    lr = Rect(list);
    // The tap lands at the lower end of the bar. The list opened with index 0 in its first row, so
    // after a move by one the first row holds index 1, which the next tap selects.
    hl::Tap(int(lr.right) - m.border - m.scrollWidth / 2, int(lr.bottom) - m.border - m.scrollWidth / 2);
    ASSERT_NE(DropList(), nullptr) << "a tap on the scroll bar keeps the list open";
    hl::Tap(int(lr.left) + 10, int(lr.top) + m.border + m.itemHeight / 2);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    // Destroying the combo closes an open list.
    TapCentre(combo);
    ASSERT_NE(DropList(), nullptr);
    // The list is a separate window that takes the pen while open. It must go with its combo, or
    // it would stay on screen and keep the capture.
    DestroyWindow(combo);
    hl::RunUntilIdle();
    EXPECT_EQ(DropList(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
