// The in-process headless host (lumenfold/headless.h), the device settings
// read from the environment, and the desktop host's input translation.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "lumenfold/headless.h"
#include "sdl_host.h"
#include "settings.h"

namespace hl = lf::headless;

namespace {

// Written by BoxProc and compared literally in the tests, so the wording of an entry is part of
// the expected results. Begin and Open both empty it, which leaves a test with only what happened
// after its last Open.
std::vector<std::string> g_log;
// Makes BoxProc invalidate its window after painting, so another WM_PAINT is due at once. Begin
// turns it off again for the next test.
bool g_repaintForever = false;

LRESULT BoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // The casts through short keep the sign of the 16-bit halves: 0xFFFF becomes -1, not 65535.
    // The values mean a position only in the mouse cases.
    int x = short(LOWORD(lp)), y = short(HIWORD(lp));
    switch (msg) {
    case WM_LBUTTONDOWN: g_log.push_back("down " + std::to_string(x) + "," + std::to_string(y)); return 0;
    case WM_MOUSEMOVE: g_log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); return 0;
    case WM_LBUTTONUP: g_log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Key codes are logged in decimal, so VK_UP reads 38 and 'Q' reads 81. The Ctrl state
        // comes from a bit in lParam, not from a keystroke of its own.
        g_log.push_back(std::string(msg == WM_KEYDOWN ? "keydown " : "keyup ") + std::to_string(wp) +
                        ((lp & LF_KEY_CTRL) ? " ctrl" : ""));
        return 0;
    case WM_CHAR: {
        char buf[16];
        // wParam holds one UTF-16 unit, so a character beyond U+FFFF arrives as two messages and
        // gives two entries.
        std::snprintf(buf, sizeof buf, "char %04x", unsigned(wp));
        g_log.push_back(buf);
        return 0;
    }
    case WM_SETTINGCHANGE: g_log.push_back("setting"); return 0;
    case WM_PAINT: {
        // Red 20x10 at (10, 10) of the client area, over the class's white.
        PAINTSTRUCT ps;
        // BeginPaint validates the window; without it WM_PAINT would stay due and RunUntilIdle
        // could not come to rest. It also has the background erased with the class brush, which
        // gives the white around the red box.
        HDC dc = BeginPaint(h, &ps);
        RECT r{10, 10, 30, 20};
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &r, red);
        DeleteObject(red);
        EndPaint(h, &ps);
        // Has to follow BeginPaint, which would otherwise clear the new update region together
        // with the old one.
        if (g_repaintForever) InvalidateRect(h, nullptr, FALSE);
        return 0;
    }
    // The 3 comes back through hl::QuitExitCode, where it can be told from a default of 0.
    // Destroying a child window of this class posts the quit as well.
    case WM_DESTROY: PostQuitMessage(3); return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Gives each test a newly started platform with BoxProc's class registered, but no window yet;
// tests create theirs through Open.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { Begin(hl::Options()); }
    // A test that leaves a message box without a queued answer fails here, unless it restarts the
    // platform before it ends.
    void TearDown() override { EXPECT_EQ(hl::UnansweredBoxes(), 0); }

    // May be called again inside a test to restart with other options, as the clock test does. The
    // class is registered after the start so that it belongs to the platform then running.
    void Begin(const hl::Options& options) {
        hl::Start(options);
        g_log.clear();
        g_repaintForever = false;
        WNDCLASSW wc{};
        wc.lpfnWndProc = BoxProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = u"HeadlessBox";
        RegisterClassW(&wc);
    }
    HWND Open(int x, int y, int w, int h) {
        HWND hwnd = CreateWindowExW(0, u"HeadlessBox", u"box", WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                                    nullptr, nullptr);
        // Pumps the creation messages and the first paint before the log is cleared. Afterwards
        // the window needs no paint and the log holds nothing the test did not cause.
        hl::RunUntilIdle();
        g_log.clear();
        return hwnd;
    }
};

TEST_F(HeadlessTest, StylusReachesTheWindowInClientCoordinates) {
    Open(40, 60, 200, 100);
    hl::Tap(50, 75);
    // Queued back to back, as a quick stroke.
    hl::Down(41, 61);
    hl::Move(45, 70);
    hl::Up(45, 70);
    hl::RunUntilIdle();
    // Client positions are screen positions less the window's origin (40, 60): the tap at (50, 75)
    // gives 10,15 and the move to (45, 70) gives 5,10. A tap is a down and an up with no move
    // between, and the stroke's move is kept although the up follows it directly.
    EXPECT_EQ(g_log, (std::vector<std::string>{"down 10,15", "up 10,15", "down 1,1", "move 5,10", "up 5,10"}));
}

TEST_F(HeadlessTest, KeysWithCtrlAndTypedTextReachTheFocus) {
    Open(0, 0, 480, 640);
    hl::Key(VK_UP);
    // The flag marks both the down and the up message; no separate message for the Ctrl key is
    // expected.
    hl::Key('Q', true);
    // Three characters but four WM_CHAR messages: U+1F600 is split into the surrogates d83d and
    // de00. From 0x1F600 - 0x10000 = 0xF600, the upper ten bits 0x3D are added to 0xD800 and the
    // lower ten, 0x200, to 0xDC00.
    hl::Type(u"a\u00e9\U0001F600");
    EXPECT_TRUE(g_log.empty());  // queued only
    hl::RunUntilIdle();
    EXPECT_EQ(g_log, (std::vector<std::string>{"keydown 38", "keyup 38", "keydown 81 ctrl", "keyup 81 ctrl",
                                               "char 0061", "char 00e9", "char d83d", "char de00"}));
}

TEST_F(HeadlessTest, PixelsAndPngShowThePaintedWindow) {
    Open(40, 60, 200, 100);
    // The red box starts at client (10, 10), which is screen (50, 70). With exclusive edges its
    // last pixel is (40 + 29, 60 + 19) = (69, 79), checked next.
    EXPECT_EQ(hl::Pixel(50, 70), 0xFF0000u);
    EXPECT_EQ(hl::Pixel(69, 79), 0xFF0000u);
    EXPECT_EQ(hl::Pixel(70, 70), 0xFFFFFFu);  // right edge exclusive
    EXPECT_EQ(hl::Pixel(50, 80), 0xFFFFFFu);
    EXPECT_EQ(hl::Pixel(39, 70), 0x008080u);  // the desktop
    // Reading outside the screen gives 0 instead of failing. Column 480 is the first one past a
    // screen 480 wide.
    EXPECT_EQ(hl::Pixel(-1, 0), 0u);
    EXPECT_EQ(hl::Pixel(480, 0), 0u);

    std::string path = ::testing::TempDir() + "/headless_test_screen.png";
    ASSERT_TRUE(hl::WritePng(path));
    png_image image{};
    // libpng's simplified reader wants a zeroed structure with the version filled in before the
    // first call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The format must be chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on it:
    // 480 * 640 * 3 = 921600 bytes here.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which the index calculation below
    // relies on.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 480u);
    ASSERT_EQ(image.height, 640u);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 480; ++x) {
            // Three bytes a pixel, row by row: pixel (1, 2) starts at (2 * 480 + 1) * 3 = 2883.
            // The asserts on width and height above keep this index inside the buffer.
            const uint8_t* p = &rgb[(size_t(y) * 480 + size_t(x)) * 3];
            uint32_t v = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            // An assert, so that a wrong picture stops at its first differing pixel instead of
            // reporting up to 307200 of them.
            ASSERT_EQ(v, hl::Pixel(x, y)) << x << "," << y;
        }
    std::remove(path.c_str());
    EXPECT_FALSE(hl::WritePng(::testing::TempDir() + "/no/such/dir/x.png"));
}

TEST_F(HeadlessTest, RotateSwapsTheScreenAndRefitsFullScreenWindows) {
    // This window covers the whole 480x640 screen, which is what makes the rotation resize it; the
    // 50x50 one keeps its size.
    HWND full = Open(0, 0, 480, 640);
    HWND small = Open(10, 10, 50, 50);
    hl::Rotate();
    hl::RunUntilIdle();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    RECT r;
    GetWindowRect(full, &r);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    GetWindowRect(small, &r);
    EXPECT_EQ(r.right - r.left, 50);
    // One WM_SETTINGCHANGE for each of the two windows. The second Open cleared the log, so
    // nothing older is counted.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "setting"), 2);
    // Column 639 did not exist before the rotation. White there, not the desktop colour, shows
    // that the full-screen window was both resized and painted again.
    EXPECT_EQ(hl::Pixel(639, 479), 0xFFFFFFu);  // repainted at the new size
}

TEST_F(HeadlessTest, VirtualClockMovesOnlyWhenTold) {
    // Starts 0x100 ticks before the 32-bit counter wraps. Adding 0x80 gives 0xFFFFFF80, and the
    // 0x100 of Sleep then gives 0x100000080, of which 0x80 remains.
    Begin({.startTick = 0xFFFFFF00u});
    EXPECT_EQ(GetTickCount(), 0xFFFFFF00u);
    hl::Advance(0x80);
    EXPECT_EQ(GetTickCount(), 0xFFFFFF80u);
    Sleep(0x100);  // returns at once, the clock wraps like the device's
    EXPECT_EQ(GetTickCount(), 0x80u);
    hl::Start();
    EXPECT_EQ(GetTickCount(), 0u);
}

TEST_F(HeadlessTest, PixelsPerInchFollowTheScreenUnlessGiven) {
    // Without a dpi the value comes from the screen size and is the same in both orientations. It
    // does not simply grow with the width: 640x480 gives 192 but 800x480 gives 96. The last case
    // shows a given dpi replacing the 96 its size would yield.
    const std::pair<hl::Options, int> cases[] = {
        {{.width = 240, .height = 320}, 96}, {{.width = 320, .height = 240}, 96},
        {{.width = 480, .height = 640}, 192}, {{.width = 640, .height = 480}, 192},
        {{.width = 800, .height = 480}, 96}, {{.width = 240, .height = 320, .dpi = 131}, 131},
    };
    for (const auto& [options, dpi] : cases) {
        hl::Start(options);
        EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), dpi) << options.width;
        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), options.width);
    }
}

TEST_F(HeadlessTest, CloseEndsTheLoopAtQuit) {
    HWND w = Open(0, 0, 480, 640);
    hl::Close();
    hl::RunUntilIdle();
    EXPECT_TRUE(hl::QuitPosted());
    // The 3 is what BoxProc posts on WM_DESTROY, so the close went through the window's
    // destruction and was not just a flag set by the host.
    EXPECT_EQ(hl::QuitExitCode(), 3);
    EXPECT_FALSE(IsWindow(w));
    // Nothing is pumped after the program's loop would have ended.
    Open(0, 0, 100, 100);
    hl::Tap(5, 5);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(HeadlessTest, QueueThatNeverIdlesIsAnError) {
    Open(0, 0, 40, 40);
    // Set only after Open, whose own RunUntilIdle would otherwise never find the queue idle.
    g_repaintForever = true;
    hl::Tap(1, 1);  // no paint needed yet
    // Starts the endless chain: this first paint invalidates the window, which makes the next
    // paint due, and so on until RunUntilIdle gives up with an exception.
    InvalidateRect(hl::Windows().front().hwnd, nullptr, FALSE);
    EXPECT_THROW(hl::RunUntilIdle(), std::runtime_error);
}

TEST_F(HeadlessTest, FindsWindowsByClassIdAndText) {
    HWND top = Open(0, 0, 480, 640);
    // For a child window the menu argument carries the control id, here the 42 that FindById looks
    // for.
    HWND child = CreateWindowExW(0, u"HeadlessBox", u"inner", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, top,
                                 reinterpret_cast<HMENU>(uintptr_t(42)), nullptr, nullptr);
    auto byText = hl::FindByText(u"inner");
    ASSERT_TRUE(byText);
    EXPECT_EQ(byText->hwnd, child);
    EXPECT_EQ(byText->parent, top);
    ASSERT_TRUE(hl::FindById(42));
    EXPECT_EQ(hl::FindById(42)->hwnd, child);
    ASSERT_TRUE(hl::FindByClass(u"HeadlessBox"));
    // Both windows have this class; the parent is the one returned.
    EXPECT_EQ(hl::FindByClass(u"HeadlessBox")->hwnd, top);
    EXPECT_FALSE(hl::FindByText(u"nothing"));
    // Children are listed along with top-level windows.
    EXPECT_EQ(hl::Windows().size(), 2u);
}

TEST_F(HeadlessTest, MessageBoxesAreAnsweredFromTheQueue) {
    lf::Host* host = lf::CurrentHost();
    // Answers are used up in the order they were queued: IDYES goes to the first box, IDOK to the
    // second.
    hl::QueueAnswer(IDYES);
    hl::QueueAnswer(IDOK);
    EXPECT_EQ(host->AnswerMessageBox(nullptr, u"Sure?", u"Ask", MB_YESNO), IDYES);
    EXPECT_EQ(host->AnswerMessageBox(nullptr, u"Done", u"Tell", MB_OK), IDOK);
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Sure?");
    EXPECT_EQ(hl::Boxes()[0].caption, u"Ask");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_YESNO));
    EXPECT_EQ(hl::Boxes()[0].answer, IDYES);
    EXPECT_EQ(hl::UnansweredBoxes(), 0);

    // With the queue empty the safe answer is taken and the fault counted.
    EXPECT_EQ(host->AnswerMessageBox(nullptr, u"Delete?", u"Ask", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The fallback is not simply the refusing button: a yes/no box gets IDNO, while OK/Cancel gets
    // IDOK.
    EXPECT_EQ(host->AnswerMessageBox(nullptr, u"Go on?", u"Ask", MB_OKCANCEL), IDOK);
    EXPECT_EQ(hl::UnansweredBoxes(), 2);
    hl::Start();  // a fresh platform forgets them (and satisfies TearDown)
    EXPECT_TRUE(hl::Boxes().empty());
}

// --- Device settings from the environment -------------------------------------------------

bool Read(const std::map<std::string, std::string>& env, lf::hosts::Settings* s, std::string* error) {
    return lf::hosts::ReadSettings(
        [&](const char* name) -> const char* {
            // The returned text belongs to the map, which outlives the call. A missing name gives
            // null as getenv does, but an empty value is passed on as an empty string, so treating
            // it as unset is left to ReadSettings.
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        },
        "/opt/x/bin/innerscope", s, error);
}

TEST(HostSettings, DefaultsAndValues) {
    lf::hosts::Settings s;
    std::string error;
    ASSERT_TRUE(Read({{"HOME", "/home/u"}}, &s, &error)) << error;
    EXPECT_EQ(s.config.width, 480);
    EXPECT_EQ(s.config.height, 640);
    EXPECT_EQ(s.config.dpiX, 192);
    EXPECT_EQ(s.config.dpiY, 192);
    EXPECT_EQ(s.zoom, 0);
    EXPECT_FALSE(s.headless);
    EXPECT_EQ(s.config.dataDir, "/home/u/.local/share/lumenfold");
    // The last component of the program path that Read passes in.
    EXPECT_EQ(s.config.programName, "innerscope");

    ASSERT_TRUE(Read({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/data"}, {"LUMENFOLD_SCREEN", "240X320"},
                      {"LUMENFOLD_ZOOM", "3"}, {"LUMENFOLD_SCRIPT", "s.txt"}},
                     &s, &error));
    EXPECT_EQ(s.config.width, 240);
    // The resolution follows the chosen screen; the capital X in 240X320 is accepted as the
    // separator.
    EXPECT_EQ(s.config.dpiX, 96);
    EXPECT_EQ(s.zoom, 3);
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.script, "s.txt");
    EXPECT_EQ(s.config.dataDir, "/data/lumenfold");

    // A relative XDG_DATA_HOME is ignored; empty values count as unset.
    ASSERT_TRUE(Read({{"HOME", "/h"}, {"XDG_DATA_HOME", "rel"}, {"LUMENFOLD_SCREEN", ""}}, &s, &error));
    EXPECT_EQ(s.config.dataDir, "/h/.local/share/lumenfold");
    // The read before left 240 in the same structure, so 480 shows that defaults are put back and
    // not merely left alone.
    EXPECT_EQ(s.config.width, 480);
}

// --- The desktop host's input -------------------------------------------------------------

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events use different members of the SDL_Event union, so the position has
    // to be stored through the one that matches the type. The button argument has no effect on a
    // motion.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// Turns a list of events into one string, such as "pendown 50,25;", so a step can be checked with
// a single comparison and an ignored event is the empty string.
std::string Describe(const std::vector<lf::InputEvent>& events) {
    std::string out;
    for (const lf::InputEvent& e : events) {
        // Indexed by the event type, so the order must match the enumerators of lf::InputEvent.
        // The pen test below likewise relies on the pen types coming first.
        static const char* names[] = {"pendown", "penmove", "penup", "keydown", "keyup", "char", "rotate", "close"};
        out += names[e.type];
        if (e.type <= lf::InputEvent::PenUp) out += " " + std::to_string(e.x) + "," + std::to_string(e.y);
        if (e.type == lf::InputEvent::KeyDown || e.type == lf::InputEvent::KeyUp)
            out += " " + std::to_string(e.vk) + (e.ctrl ? "+ctrl" : "");
        if (e.type == lf::InputEvent::Char) out += " " + std::to_string(unsigned(e.ch));
        out += ";";
    }
    return out;
}

TEST(DesktopInput, MouseIsTheStylusKeysAndTextMapToTheDevice) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The bytes C3 A9 are UTF-8 for U+00E9, so three bytes of text must become two characters, 97
    // and 233.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "a\xC3\xA9");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    struct Step {
        SDL_Event event;
        const char* expect;
    };
    // A 240x320 screen in a window zoomed by 2.
    const Step steps[] = {
        {Mouse(SDL_MOUSEMOTION, 10, 10), ""},  // hovering is no stylus
        {Mouse(SDL_MOUSEBUTTONDOWN, 101, 51, SDL_BUTTON_RIGHT), ""},
        {Mouse(SDL_MOUSEBUTTONDOWN, 101, 51), "pendown 50,25;"},
        {Mouse(SDL_MOUSEMOTION, 2000, -9), "penmove 239,0;"},  // the stylus stays on the screen
        {Mouse(SDL_MOUSEBUTTONUP, 479, 639), "penup 239,319;"},
        {Mouse(SDL_MOUSEBUTTONUP, 10, 10), ""},
        {KeyEvent(SDL_KEYDOWN, SDLK_DOWN), "keydown 40;"},
        {KeyEvent(SDL_KEYUP, SDLK_DOWN), "keyup 40;"},
        {KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), "keydown 13;"},
        {KeyEvent(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL), "keydown 81+ctrl;"},
        {KeyEvent(SDL_KEYDOWN, SDLK_F1), ""},
        {KeyEvent(SDL_KEYDOWN, SDLK_r, KMOD_RCTRL), "rotate;"},
        {KeyEvent(SDL_KEYUP, SDLK_r), ""},  // Ctrl already released: still the rotation's key
        {KeyEvent(SDL_KEYDOWN, SDLK_r), "keydown 82;"},
        {text, "char 97;char 233;"},
        {quit, "close;"},
    };
    // One state serves all the steps, so their order matters: a motion counts only while the pen
    // is down, and the release of R is swallowed only because Ctrl+R came before it.
    lf::hosts::SdlInputState state;
    for (const Step& s : steps) {
        // Window positions are scaled down and then held to the screen: 101 * 240 / 480 gives 50,
        // 51 * 320 / 640 gives 25, while 2000 ends at 239 and -9 at 0.
        EXPECT_EQ(Describe(lf::hosts::TranslateSdlEvent(s.event, 240, 320, 480, 640, &state)), s.expect)
            << "event " << (&s - steps);
    }
}

// The desktop host itself, on SDL's window-less video driver.
TEST(DesktopHost, DeliversEventsAndFollowsTheRotation) {
    // Must be set before Open brings up SDL's video, since the driver is chosen then.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    lf::PlatformConfig config;
    config.width = 240;
    config.height = 320;
    config.programName = "desk";
    {
        lf::hosts::SdlHost host;
        std::string error;
        // Skipping returns from the test here, before the platform has been given a pointer to
        // this local host.
        if (!host.Open(config, 2, &error)) GTEST_SKIP() << error;
        lf::ResetPlatform(config, &host);
        SDL_Window* window = host.Window();
        ASSERT_NE(window, nullptr);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 480);
        EXPECT_EQ(h, 640);

        HWND main = CreateWindowExW(0, u"button", u"Main title", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                                    nullptr, nullptr);
        ASSERT_NE(main, nullptr);
        // The main window's title is compared with the SDL window's only after a Present.
        host.Present();
        EXPECT_STREQ(SDL_GetWindowTitle(window), "Main title");

        SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 101, 51);
        SDL_PushEvent(&down);
        // Takes the event from SDL's queue, translates it and puts the result in the platform's
        // queue, where PeekMessageW finds it.
        host.WaitForInput(1000);
        MSG msg{};
        ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, UINT(WM_LBUTTONDOWN));
        EXPECT_EQ(msg.lParam, MAKELPARAM(50, 25));

        SDL_Event rotate = KeyEvent(SDL_KEYDOWN, SDLK_r, KMOD_LCTRL);
        SDL_PushEvent(&rotate);
        host.WaitForInput(1000);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        // The rotated 320x240 screen is still zoomed by 2, hence 640x480. The messages were
        // dispatched first, which also leaves the queue empty for the last check.
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);

        host.WaitForInput(0);  // nothing waiting: returns at once
        EXPECT_FALSE(lf::InputPending());
    }
    hl::Start();  // the platform leaves the closed host
}

}  // namespace
