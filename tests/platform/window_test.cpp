// The window manager: message order, the paint model, activation and focus,
// stale handles, rotation, and the layer's small process services.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "internal.h"

namespace {

// A host with a virtual clock and no input of its own.
class QuietHost : public lf::Host {
public:
    DWORD Tick() override { return now; }
    // Sleeping moves the clock on instead of blocking, so timed code runs at once and repeatably.
    void Sleep(DWORD ms) override { now += ms; }
    // Returning at once keeps a wait from blocking when no input is coming.
    void WaitForInput(int) override {}
    DWORD now = 1000;
};

// The log is global because a window procedure is a plain function that cannot see the fixture.
// Tests clear it after set-up, so that it holds just the messages they are about.
std::vector<std::string> g_log;
// The window that destroys itself on a pen-down, or null for none. Start sets it back to null.
HWND g_destroyOnClick = nullptr;

std::string Name(HWND h) {
    WCHAR buf[64];
    int n = GetWindowTextW(h, buf, 64);
    // The returned length bounds the copy, so the uninitialised buffer is not read when there is
    // no text.
    return lf::ToUtf8(std::u16string(buf, buf + n));
}

// Entries have the form "name:event". Most logged messages end here with 0, while erasing and
// messages not listed go on to DefWindowProcW.
LRESULT LoggingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ACTIVATE:
            g_log.push_back(Name(h) + (LOWORD(wp) == WA_INACTIVE  ? ":deactivate"
                                       : LOWORD(wp) == WA_CLICKACTIVE ? ":clickactivate"
                                                                      : ":activate"));
            return 0;
        case WM_SETFOCUS: g_log.push_back(Name(h) + ":setfocus"); return 0;
        case WM_KILLFOCUS: g_log.push_back(Name(h) + ":killfocus"); return 0;
        case WM_ERASEBKGND:
            // Breaking out passes the message to DefWindowProcW, which fills with the class brush.
            // Returning 0 here would leave the background unerased.
            g_log.push_back(Name(h) + ":erase");
            break;
        case WM_PAINT: {
            // Logged ahead of BeginPaint, which sends the erase message from inside. That is why
            // "paint" precedes "erase" in the expected lists.
            g_log.push_back(Name(h) + ":paint");
            PAINTSTRUCT ps;
            // BeginPaint validates the window. Without it the paint message would come back on the
            // next peek, and Pump would spin up to its guard.
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            // Positions are signed 16-bit client coordinates, so the cast turns 0xFFFB into -5
            // rather than 65531.
            g_log.push_back(Name(h) + ":down " + std::to_string(short(LOWORD(lp))) + "," +
                            std::to_string(short(HIWORD(lp))));
            // Destruction comes after logging, because the name can be read only while the window
            // exists.
            if (h == g_destroyOnClick) DestroyWindow(h);
            return 0;
        case WM_LBUTTONUP: g_log.push_back(Name(h) + ":up"); return 0;
        case WM_KEYUP: g_log.push_back(Name(h) + ":keyup " + std::to_string(wp)); return 0;
        case WM_USER: g_log.push_back(Name(h) + ":user"); return 0;
        case WM_DESTROY: g_log.push_back(Name(h) + ":destroy"); return 0;
        case WM_SETTINGCHANGE: g_log.push_back(Name(h) + ":setting"); return 0;
        case WM_SIZE:
            g_log.push_back(Name(h) + ":size " + std::to_string(LOWORD(lp)) + "x" +
                            std::to_string(HIWORD(lp)));
            return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start(240, 320, 96); }
    // A test may call this again halfway to get a fresh platform with another screen. Handles made
    // earlier are stale afterwards.
    void Start(int w, int h, int dpi) {
        lf::PlatformConfig c;
        c.width = w;
        c.height = h;
        c.dpiX = c.dpiY = dpi;
        c.dataDir = ::testing::TempDir() + "/lumenfold-window-test";
        c.programName = "window_test";
        lf::ResetPlatform(c, &host);
        WNDCLASSW wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = LoggingProc;
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = u"Probe";
        // Registration has to succeed on a second Start as well, so the reset must have forgotten
        // the class.
        ASSERT_NE(RegisterClassW(&wc), 0);
        g_log.clear();
        g_destroyOnClick = nullptr;
    }
    void Pump() {
        MSG m;
        // Peeking does not wait, so the loop ends when the queue is empty. The guard ends it for a
        // window that keeps asking to be painted.
        for (int guard = 0; guard < 10000 && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
            if (m.message == WM_QUIT) return;
            DispatchMessageW(&m);
        }
    }
    // Creating a visible top-level window also activates it, so activation and focus entries reach
    // the log before any Pump.
    HWND Top(const char16_t* name, int x, int y, int w, int h) {
        return CreateWindowExW(0, u"Probe", name, WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                               nullptr, nullptr);
    }
    // For a child window the menu parameter carries its control id, the number GetDlgItem looks
    // up. The position is relative to the parent.
    HWND Child(HWND parent, const char16_t* name, int id, int x, int y, int w, int h) {
        return CreateWindowExW(0, u"Probe", name, WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                               (HMENU)(uintptr_t)id, nullptr, nullptr);
    }
    // Coordinates are screen pixels. The event is just queued here, and windows see it during the
    // next Pump.
    void Input(lf::InputEvent::Type t, int x, int y) {
        lf::InputEvent e;
        e.type = t;
        e.x = x;
        e.y = y;
        lf::PushInput(e);
    }
    // Screen pixels read as 0xRRGGBB, the reverse of a COLORREF's byte order: RGB(255, 0, 0)
    // appears as 0xFF0000.
    uint32_t Pixel(int x, int y) { return lf::Screen().Row(y)[x]; }
    QuietHost host;
};

TEST_F(WindowTest, DefaultTopLevelIsTheWorkAreaAndStartUpMoveFillsTheScreen) {
    // The bar is the strip left free at both the top and the bottom. A 240 by 320 screen with bars
    // of 26 has a work area from row 26 to row 294.
    struct Case { int w, h, bar; };
    for (Case c : {Case{240, 320, 26}, Case{320, 240, 26}, Case{480, 640, 52}, Case{640, 480, 52},
                   Case{240, 240, 26}, Case{480, 480, 52}}) {
        Start(c.w, c.h, c.w >= 480 ? 192 : 96);
        HWND h = CreateWindowExW(0, u"Probe", u"Main", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        RECT r;
        ASSERT_TRUE(GetWindowRect(h, &r));
        EXPECT_EQ(r.top, c.bar);
        EXPECT_EQ(r.bottom, c.h - c.bar);
        // MoveWindow takes a size, not a far corner. The right edge serves as the width because
        // left is 0, and 294 + 26 gives the full height of 320.
        MoveWindow(h, r.left, r.top - c.bar, r.right, r.bottom + c.bar, TRUE);
        GetWindowRect(h, &r);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, c.w);
        EXPECT_EQ(r.bottom, c.h);
        // Entering full screen again never grows the window past the screen.
        MoveWindow(h, r.left, r.top, r.right, r.bottom + c.bar, TRUE);
        GetWindowRect(h, &r);
        // On the 240 by 320 screen the request was for 320 + 26 = 346 rows, and the window stays
        // at 320.
        EXPECT_EQ(r.bottom, c.h);
    }
}

TEST_F(WindowTest, PostedAndInputComeBeforePaintsAndPaintsComeTopDown) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND kid = Child(main, u"kid", 5, 10, 10, 50, 50);
    HWND pop = Top(u"pop", 0, 80, 240, 100);
    Pump();
    g_log.clear();
    InvalidateRect(main, nullptr, FALSE);
    InvalidateRect(kid, nullptr, FALSE);
    // The pop-up is invalidated last yet paints first: paints go from the front window back, with
    // a parent before its child. No erase was requested, so the log has no erase entries.
    InvalidateRect(pop, nullptr, FALSE);
    PostMessageW(main, WM_USER, 0, 0);
    Input(lf::InputEvent::PenDown, 100, 100);  // on the pop-up, already active
    Pump();
    // The pen-down at screen (100, 100) reaches the pop-up as (100, 20), since its top is at row
    // 80.
    std::vector<std::string> want{"main:user", "pop:down 100,20", "pop:paint", "main:paint",
                                  "kid:paint"};
    EXPECT_EQ(g_log, want);
}

TEST_F(WindowTest, BeginPaintErasesOnceValidatesAndNests) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    Pump();
    g_log.clear();
    InvalidateRect(main, nullptr, TRUE);
    PAINTSTRUCT outer, inner;
    HDC a = BeginPaint(main, &outer);
    EXPECT_NE(a, nullptr);
    // The test calls BeginPaint itself instead of dispatching a paint message, so the erase is the
    // sole entry.
    EXPECT_EQ(g_log, std::vector<std::string>{"main:erase"});
    EXPECT_FALSE(outer.fErase);  // the class brush erased it
    EXPECT_EQ(outer.rcPaint.right, 240);
    // The outer call has already validated the window, so the inner one gets its own DC but an
    // empty paint rectangle, and sends no second erase.
    HDC b = BeginPaint(main, &inner);  // nested, nothing left to paint
    EXPECT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(IsRectEmpty(&inner.rcPaint));
    EndPaint(main, &inner);
    EndPaint(main, &outer);
    EXPECT_FALSE(lf::QueueBusy());
}

// The erase of BeginPaint may wait for the paint and be saved when the paint
// covers it; the screen must come out as if the erase had been done first.
TEST_F(WindowTest, APaintAfterAnEraseShowsWhatAnEraseDoneFirstWouldShow) {
    constexpr uint32_t White = 0xFFFFFF, Blue = 0x0000FF, Black = 0x000000;
    struct Point {
        int x, y;
        uint32_t colour;
    };
    struct Case {
        const char* paint;
        std::function<void(HWND, HDC)> draw;
        std::vector<Point> expected;
    };
    auto fill = [](HDC dc, RECT r) {
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        FillRect(dc, &r, blue);
        DeleteObject(blue);
    };
    const std::vector<Case> cases = {
        {"nothing", [](HWND, HDC) {}, {{10, 10, White}, {239, 319, White}}},
        {"a fill of it all", [&](HWND, HDC dc) { fill(dc, {0, 0, 240, 320}); }, {{10, 10, Blue}, {239, 319, Blue}}},
        {"a fill of half", [&](HWND, HDC dc) { fill(dc, {0, 0, 120, 320}); }, {{10, 10, Blue}, {200, 10, White}}},
        {"a clipped fill of it all",
         [&](HWND, HDC dc) {
             IntersectClipRect(dc, 0, 0, 50, 50);
             fill(dc, {0, 0, 240, 320});
         },
         {{10, 10, Blue}, {100, 100, White}}},
        {"a pixel", [](HWND, HDC dc) { SetPixel(dc, 200, 10, RGB(0, 0, 0)); }, {{200, 10, Black}, {10, 10, White}}},
        {"a pixel, then a fill of it all",
         [&](HWND, HDC dc) {
             SetPixel(dc, 200, 10, RGB(0, 0, 0));
             fill(dc, {0, 0, 240, 320});
         },
         {{200, 10, Blue}, {10, 10, Blue}}},
        {"a rectangle of it all with a solid brush",
         [](HWND, HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Rectangle(dc, 0, 0, 240, 320);
         },
         {{0, 0, Black}, {100, 100, Black}}},
        {"a hollow rectangle of it all",
         [](HWND, HDC dc) {
             SelectObject(dc, GetStockObject(NULL_BRUSH));
             Rectangle(dc, 0, 0, 240, 320);
         },
         {{0, 0, Black}, {100, 100, White}}},
        {"a copy of the window read back, then a fill of it all",
         [&](HWND, HDC dc) {
             HDC memory = CreateCompatibleDC(dc);
             HBITMAP bitmap = CreateCompatibleBitmap(dc, 240, 320);
             HGDIOBJ previous = SelectObject(memory, bitmap);
             BitBlt(memory, 0, 0, 240, 320, dc, 0, 0, SRCCOPY);
             fill(dc, {0, 0, 240, 320});
             BitBlt(dc, 0, 0, 120, 320, memory, 0, 0, SRCCOPY);
             SelectObject(memory, previous);
             DeleteObject(bitmap);
             DeleteDC(memory);
         },
         {{10, 10, White}, {200, 10, Blue}}},
        {"a fill of it all through another DC",
         [&](HWND main, HDC) {
             HDC other = GetDC(main);
             fill(other, {0, 0, 240, 320});
             ReleaseDC(main, other);
         },
         {{10, 10, Blue}, {239, 319, Blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paint);
        Start(240, 320, 96);
        HWND main = Top(u"main", 0, 0, 240, 320);
        Pump();
        HDC dc = GetDC(main);
        RECT all{0, 0, 240, 320};
        HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
        FillRect(dc, &all, green);
        ReleaseDC(main, dc);
        DeleteObject(green);
        InvalidateRect(main, nullptr, TRUE);
        PAINTSTRUCT ps;
        dc = BeginPaint(main, &ps);
        c.draw(main, dc);
        EndPaint(main, &ps);
        for (const Point& p : c.expected) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceAndMoveToSameRectangleDoesNothing) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND button = Child(main, u"btn", 1309, 80, 100, 80, 22);
    Pump();
    g_log.clear();
    MoveWindow(button, 80, 100, 80, 22, TRUE);
    // Moving a window to where it already is must not invalidate anything, or this check would
    // find a paint waiting.
    EXPECT_FALSE(lf::QueueBusy());
    InvalidateRect(main, nullptr, FALSE);
    // UpdateWindow sends the paint directly, without a Pump. The button was not invalidated, so it
    // stays out of the log.
    UpdateWindow(main);
    EXPECT_EQ(g_log, std::vector<std::string>{"main:paint"});
    // The button goes from columns 80-159 to 10-89, which uncovers columns 90 to 159 of the
    // parent.
    MoveWindow(button, 10, 100, 80, 22, TRUE);
    EXPECT_TRUE(lf::QueueBusy());
    g_log.clear();
    Pump();
    // The uncovered area repaints in the parent (erased), the button where it is now.
    EXPECT_EQ(g_log, (std::vector<std::string>{"main:paint", "main:erase", "btn:paint", "btn:erase"}));
}

TEST_F(WindowTest, ParentPaintLeavesChildrenAloneAndDestroyingAChildExposesTheParent) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND kid = Child(main, u"kid", 1310, 20, 20, 40, 40);
    Pump();
    // This DC's origin is the child's corner at screen (20, 20), so the screen pixel (30, 30) is
    // the child's (10, 10).
    HDC dc = GetDC(kid);
    RECT all{0, 0, 40, 40};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    ReleaseDC(kid, dc);
    EXPECT_EQ(Pixel(30, 30), 0xFF0000u);
    dc = GetDC(main);
    RECT screen{0, 0, 240, 320};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // The fill spans the parent's whole client area, and the child's square has to be cut out of
    // it.
    FillRect(dc, &screen, blue);
    ReleaseDC(main, dc);
    EXPECT_EQ(Pixel(30, 30), 0xFF0000u);  // the child keeps its pixels
    EXPECT_EQ(Pixel(10, 10), 0x0000FFu);
    // Just the child's 40 by 40 square becomes invalid in the parent. A repaint of the full window
    // would turn (10, 10) white too.
    DestroyWindow(kid);
    Pump();
    EXPECT_EQ(Pixel(30, 30), 0xFFFFFFu);  // erased with the parent's white brush
    EXPECT_EQ(Pixel(10, 10), 0x0000FFu);  // outside the child nothing was touched
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(WindowTest, ClosingAPopupActivatesAndRepaintsTheWindowBelow) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    Pump();
    HWND pop = Top(u"pop", 0, 80, 240, 240);
    Pump();
    g_log.clear();
    DestroyWindow(pop);
    Pump();
    // The pop-up is deactivated while it still exists, and the main window is activated after the
    // destruction. No killfocus is expected from the pop-up.
    std::vector<std::string> want{"pop:deactivate", "pop:destroy", "main:activate",
                                  "main:setfocus", "main:paint", "main:erase"};
    EXPECT_EQ(g_log, want);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(WindowTest, ActivationSequenceAroundASecondWindow) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    // These entries are there without a Pump, so activation messages are sent during creation
    // rather than posted.
    EXPECT_EQ(g_log, (std::vector<std::string>{"main:activate", "main:setfocus"}));
    g_log.clear();
    HWND pop = Top(u"pop", 0, 80, 240, 100);
    // Both activation messages come before the focus pair, and in each pair the window that loses
    // out hears first.
    std::vector<std::string> want{"main:deactivate", "pop:activate", "main:killfocus",
                                  "pop:setfocus"};
    EXPECT_EQ(g_log, want);
    // Already in front: nothing is sent.
    g_log.clear();
    EXPECT_TRUE(SetForegroundWindow(pop));
    EXPECT_TRUE(g_log.empty());
    // A pen-down on the inactive main window raises it before the pen-down arrives.
    Pump();
    g_log.clear();
    // Row 10 lies above the pop-up, which starts at row 80, so the pen hits the main window.
    Input(lf::InputEvent::PenDown, 5, 10);
    Pump();
    want = {"pop:deactivate", "main:clickactivate", "pop:killfocus", "main:setfocus",
            "main:down 5,10"};
    // The size is checked before five entries are copied out. Repaints of the raised window may
    // follow them and are not compared.
    ASSERT_GE(g_log.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 5), want);
    EXPECT_EQ(GetActiveWindow(), main);
    // The pop-up is now behind the main window; ShowWindow brings it back.
    ShowWindow(pop, SW_SHOWNORMAL);
    EXPECT_EQ(GetActiveWindow(), pop);
}

TEST_F(WindowTest, DisabledWindowsIgnoreThePenAndGetNoActivation) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND box = CreateWindowExW(WS_EX_TOPMOST, u"Probe", u"box", WS_VISIBLE, 10, 100, 220, 100,
                               main, nullptr, nullptr, nullptr);
    EnableWindow(main, FALSE);
    Pump();
    g_log.clear();
    // The point lies outside the box, over the disabled main window. The pen events are dropped,
    // not passed on to the box.
    Input(lf::InputEvent::PenDown, 5, 5);
    Input(lf::InputEvent::PenUp, 5, 5);
    Pump();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(GetActiveWindow(), box);
    // The owner is enabled before the box goes, the usual order for a modal dialog, since a
    // disabled window cannot take over the activation.
    EnableWindow(main, TRUE);
    DestroyWindow(box);
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(WindowTest, StaleHandlesFailHarmlessly) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND kid = Child(main, u"kid", 1310, 0, 0, 10, 10);
    DestroyWindow(kid);
    // The slot is reused by a new window; the old handle must not reach it.
    HWND other = Child(main, u"other", 1311, 0, 0, 10, 10);
    ASSERT_NE(other, kid);
    RECT r;
    // Messages to a dead handle return 0, the same as to a null one, and the window now using the
    // slot must not receive them.
    EXPECT_EQ(SendMessageW(kid, WM_USER, 0, 0), 0);
    EXPECT_FALSE(IsWindow(kid));
    EXPECT_FALSE(DestroyWindow(kid));
    EXPECT_FALSE(GetWindowRect(kid, &r));
    EXPECT_FALSE(ShowWindow(kid, SW_SHOW));
    EXPECT_FALSE(MoveWindow(kid, 1, 1, 1, 1, TRUE));
    EXPECT_FALSE(PostMessageW(kid, WM_USER, 0, 0));
    // The old id went away with its window, and the new child is found under its own id.
    EXPECT_EQ(GetDlgItem(main, 1310), nullptr);
    EXPECT_EQ(GetDlgItem(main, 1311), other);
    EXPECT_EQ(SendMessageW(nullptr, WM_USER, 0, 0), 0);
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(kid, &ps), nullptr);
}

TEST_F(WindowTest, HandlesFromBeforeAResetStayStale) {
    HWND before = Top(u"before", 0, 0, 240, 320);
    Start(240, 320, 96);
    HWND after = Top(u"after", 0, 0, 240, 320);
    // Both are the first window after a reset. Handle numbering that started over would make them
    // equal, and the old handle would then reach the new window.
    EXPECT_NE(before, after);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_TRUE(IsWindow(after));
}

TEST_F(WindowTest, AWindowDestroyedInsideItsOwnPenDownIsNotTouchedAgain) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND pop = Top(u"pop", 0, 80, 240, 100);
    g_destroyOnClick = pop;
    PAINTSTRUCT ps;
    // A paint is left open on purpose, so the pen-down destroys the window while a DC for it is
    // still in use.
    HDC dc = BeginPaint(pop, &ps);
    Input(lf::InputEvent::PenDown, 50, 90);
    Input(lf::InputEvent::PenUp, 50, 90);
    Pump();
    EndPaint(pop, &ps);  // after the window went: only releases the DC
    (void)dc;
    EXPECT_FALSE(IsWindow(pop));
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(WindowTest, RotationFitsFullScreenWindowsThenSendsTheSettingChange) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND pop = Top(u"pop", 0, 80, 240, 100);
    Pump();
    g_log.clear();
    lf::RotateScreen();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r.right, 320);
    EXPECT_EQ(r.bottom, 240);
    GetWindowRect(pop, &r);
    EXPECT_EQ(r.right, 240);  // not full screen: left as it was
    // The log is complete without a Pump, so rotation sends its messages directly. The resize
    // comes first, so handlers of the setting change see the new size. The setting change then
    // goes to the front window first.
    std::vector<std::string> want{"main:size 320x240", "pop:setting", "main:setting"};
    EXPECT_EQ(g_log, want);
}

TEST_F(WindowTest, KeysGoToTheFocusOrTheActiveWindow) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND kid = Child(main, u"kid", 1310, 0, 0, 10, 10);
    SetFocus(kid);
    Pump();
    g_log.clear();
    lf::InputEvent e;
    e.type = lf::InputEvent::KeyUp;
    e.vk = VK_DOWN;
    lf::PushInput(e);
    Pump();
    // The child that had the focus is gone, so the second key falls back to the active main
    // window. VK_DOWN is 40, the number in both key entries.
    DestroyWindow(kid);
    lf::PushInput(e);
    Pump();
    // The destroyed child's area repaints in the parent after the key.
    std::vector<std::string> want{"kid:keyup 40", "kid:destroy", "main:keyup 40", "main:paint",
                                  "main:erase"};
    EXPECT_EQ(g_log, want);
}

TEST_F(WindowTest, FindWindowSearchesThisProcesssTopLevelWindows) {
    HWND main = Top(u"main", 0, 0, 240, 320);
    HWND pop = Top(u"pop", 0, 80, 240, 100);
    Child(main, u"kid", 1310, 0, 0, 10, 10);
    // Class and title must both match, and a null for either one matches anything.
    EXPECT_EQ(FindWindowW(u"Probe", u"main"), main);
    EXPECT_EQ(FindWindowW(u"PROBE", u"pop"), pop);  // class names ignore case
    EXPECT_EQ(FindWindowW(nullptr, u"main"), main);
    EXPECT_EQ(FindWindowW(u"Probe", nullptr), pop);  // the frontmost of the class
    EXPECT_EQ(FindWindowW(nullptr, u"kid"), nullptr);  // children are not searched
    EXPECT_EQ(FindWindowW(u"Other", nullptr), nullptr);
    DestroyWindow(pop);
    EXPECT_EQ(FindWindowW(nullptr, u"pop"), nullptr);
    EXPECT_EQ(FindWindowW(u"Probe", nullptr), main);
}

// The fixture's reset is a fresh process: the generator starts from state 1.
TEST_F(WindowTest, ClassicGeneratorSequence) {
    std::vector<int> fresh;
    for (int i = 0; i < 4; ++i) fresh.push_back(lf::rand());
    // The well-known rand() sequence of the Windows C runtime for seed 1, here without a call to
    // srand. Seeding with 1 below must repeat it.
    EXPECT_EQ(fresh, (std::vector<int>{41, 18467, 6334, 26500}));
    lf::srand(1);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(lf::rand());
    EXPECT_EQ(got, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    lf::srand(12345);
    for (int i = 0; i < 100000; ++i) {
        int r = lf::rand();
        ASSERT_GE(r, 0);
        // Results have 15 bits, so 32767 is the largest one possible.
        ASSERT_LE(r, 32767);
    }
}

TEST(WideStrings, BoundedCopyAppendAndFormat) {
    WCHAR buf[6];
    EXPECT_EQ(StringCchCopyW(buf, 6, u"abc"), S_OK);
    // Six units hold five characters and the terminator. After "abc" there is room for "de", so
    // the text is cut there and the call reports the shortage, yet the buffer stays terminated.
    EXPECT_EQ(StringCchCatW(buf, 6, u"defg"), STRSAFE_E_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::u16string(buf), u"abcde");
    // The count includes the terminator, so 6 copies five characters.
    lstrcpynW(buf, u"Nobody here", 6);
    EXPECT_EQ(std::u16string(buf), u"Nobod");
    EXPECT_EQ(lstrcmpiW(u"PopUp", u"popup"), 0);
    WCHAR out[64];
    wsprintfW(out, u"%d|%d|%03d|%s", -5, 100, 7, u"x");
    EXPECT_EQ(std::u16string(out), u"-5|100|007|x");
}

TEST(Regions, UnionStaysDisjointAndSubtractSplits) {
    lf::Region r;
    r.Add(RECT{0, 0, 10, 10});
    r.Add(RECT{5, 5, 15, 15});
    long long area = 0;
    for (const RECT& x : r.rects) area += (x.right - x.left) * (x.bottom - x.top);
    // Two squares of 100 overlap in 25, so the union is 175. Storing the overlap twice would give
    // 200.
    EXPECT_EQ(area, 175);
    r.Subtract(RECT{0, 0, 15, 15});
    EXPECT_TRUE(r.Empty());
    r.Add(RECT{0, 0, 10, 10});
    // The two rectangles meet at x = 10 and fill the 20 by 10 bounds completely, so one rectangle
    // can stand for both.
    r.Add(RECT{10, 0, 20, 10});
    EXPECT_EQ(r.rects.size(), 1u);  // collapses to its bounds
    EXPECT_TRUE(r.Contains(19, 9));
    // The right edge is exclusive: 19 is the last column inside.
    EXPECT_FALSE(r.Contains(20, 9));
}

}  // namespace
