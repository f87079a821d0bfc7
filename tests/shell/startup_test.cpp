// Start-up, screen modes, the two scalings and the invalidation helpers.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "internal.h"
#include "pipes.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using StartupTest = ShellTest;

// Modes go by the exact width and height pair. The last rows reuse sides that occur in supported
// sizes, such as 240x400, 480x320 or 640x640, and must still give 7, so a classifier that looked
// at one side alone, or at the aspect ratio, would fail here.
TEST(ScreenModes, ClassifiesTheSixSizesAndRefusesTheRest) {
    struct Case {
        int width, height, mode;
    } cases[] = {
        {240, 320, 1}, {320, 240, 2}, {480, 640, 3}, {640, 480, 4}, {240, 240, 5}, {480, 480, 6},
        {800, 480, 7}, {800, 600, 7}, {240, 400, 7}, {320, 320, 7}, {480, 320, 7}, {640, 640, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ClassifyScreen(c.width, c.height), c.mode);
    }
}

// The expected scale is the dots per inch over 96: 192 gives 2.0 and 120 gives 1.25. The exception
// is 240x320 at 131, which stays at 1.0 instead of about 1.36. The factors are compared exactly,
// which works because 1.0, 1.25 and 2.0 have exact binary forms.
TEST_F(StartupTest, ScaleFactorsFollowThePixelsPerInch) {
    struct Case {
        int width, height, dpi;
        double scale;
    } cases[] = {{240, 320, 96, 1.0}, {240, 320, 131, 1.0}, {480, 640, 192, 2.0}, {480, 640, 120, 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Boot(innerscope::Parameters, c.width, c.height, c.dpi);
        ASSERT_TRUE(Launch());
        EXPECT_EQ(ScaleX, c.scale);
        EXPECT_EQ(ScaleY, c.scale);
    }
}

// A whole-screen rectangle is the mode's size times the scale: mode 1 at 120 gives 240 x 1.25 =
// 300 by 320 x 1.25 = 400. Modes 7 and 0 have no size and invalidate nothing. A partial rectangle
// takes its left and top from the scaled corner, cut to whole pixels (10 x 1.25 = 12.5, so 12),
// and its right and bottom from the doubled one (31 x 2 = 62, 41 x 2 = 82).
TEST_F(StartupTest, InvalidationRectanglesUseTheModeSizeAndTheScale) {
    struct Case {
        const char* what;
        int dpi;
        // The table is built before the first Boot, so these functions capture nothing and read
        // MainWindow when they are called; a handle captured here would not be the window of the
        // case being run.
        std::function<void()> invalidate;
        RECT expected;
    } cases[] = {
        {"mode 1 at 120", 120, [] { InvalidateScreen(MainWindow, 1); }, {0, 0, 300, 400}},
        // A page's partial repaint: the scaled rectangle and the doubled one the kit draws.
        {"part at 120", 120, [] { InvalidatePageRect(MainWindow, 10, 21, 31, 41); }, {12, 26, 62, 82}},
        {"mode 2 at 72", 72, [] { InvalidateScreen(MainWindow, 2); }, {0, 0, 240, 180}},
        {"mode 3 at 72", 72, [] { InvalidateScreen(MainWindow, 3); }, {0, 0, 360, 480}},
        {"mode 4 at 72", 72, [] { InvalidateScreen(MainWindow, 4); }, {0, 0, 480, 360}},
        {"mode 6 at 72", 72, [] { InvalidateScreen(MainWindow, 6); }, {0, 0, 360, 360}},
        {"mode 7 at 72", 72, [] { InvalidateScreen(MainWindow, 7); }, {0, 0, 0, 0}},
        {"mode 0 at 72", 72, [] { InvalidateScreen(MainWindow, 0); }, {0, 0, 0, 0}},
        {"part at 72", 72, [] { InvalidatePageRect(MainWindow, 10, 21, 31, 41); }, {7, 15, 62, 82}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is portrait at 120 and landscape at 72, large enough in both cases to hold
        // each expected rectangle. Mode 3 at 72, for instance, needs 360x480 and just fits the
        // height of 640x480.
        Boot(creaseway::Parameters, c.dpi == 120 ? 480 : 640, c.dpi == 120 ? 640 : 480, c.dpi);
        ASSERT_TRUE(Launch());
        // Anything still invalid after start-up would join the rectangle under test, so the window
        // is validated first.
        ValidateRect(Main(), nullptr);
        c.invalidate();
        EXPECT_TRUE(SameRect(UpdateRect(Main()), c.expected)) << RectText(UpdateRect(Main()));
    }
}

// Boot gets no dpi here, so the host's default for the width applies, and the invalid area must
// come out as the screen itself with no strip left over at the right or bottom.
TEST_F(StartupTest, AtTheDeviceScaleTheScreenIsInvalidatedWhole) {
    struct Case {
        int width, height, mode;
    } cases[] = {{240, 320, 1}, {480, 640, 3}, {240, 240, 5}, {480, 480, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Boot(fatewick::Parameters, c.width, c.height);
        ASSERT_TRUE(Launch());
        ValidateRect(Main(), nullptr);
        InvalidateScreen(Main(), ScreenMode);
        EXPECT_TRUE(SameRect(UpdateRect(Main()), RECT{0, 0, c.width, c.height}));
    }
}

TEST_F(StartupTest, EveryProgramOpensItsFullScreenWindowInEveryMode) {
    // The order of the sizes must follow the mode numbers, since row mode - 1 is both the screen
    // that is booted and the mode that is expected.
    const int sizes[][2] = {{240, 320}, {320, 240}, {480, 640}, {640, 480}, {240, 240}, {480, 480}};
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick}) {
        for (int mode = 1; mode <= 6; ++mode) {
            SCOPED_TRACE(std::string(ProgramName(kind)) + " mode " + std::to_string(mode));
            const int w = sizes[mode - 1][0], h = sizes[mode - 1][1];
            Boot(ProgramByKind(kind), w, h);
            ASSERT_TRUE(Launch());
            EXPECT_EQ(ScreenMode, mode);
            ASSERT_NE(Main(), nullptr);
            EXPECT_TRUE(IsWindowVisible(Main()));
            EXPECT_TRUE(SameRect(ScreenRect(Main()), RECT{0, 0, w, h})) << RectText(ScreenRect(Main()));
            // The mask demands the bits 2, 8 and 32 together and ignores the others, so further
            // flags may be set without failing the test.
            EXPECT_EQ(lf::ShellFlags(Main()) & 42u, 42u);
            EXPECT_TRUE(hl::Boxes().empty());
        }
    }
}

// 800x480 is mode 7, which ends start-up with code 0 after one warning. Creaseway's text lists six
// sizes and the other three programs' text lists four; the comparison is exact, down to the single
// line feed.
TEST_F(StartupTest, AnUnsupportedScreenShowsTheProgramsWarningAndReadsNothing) {
    const LPCWSTR shortText =
        u"This screen is not supported.\n240x320, 240x240, 480x640, 480x480 screens are only supported!";
    const LPCWSTR longText =
        u"This screen is not supported.\n240x320, 320x240, 240x240, 480x640, 640x480, 480x480 screens "
        u"are only supported!";
    struct Case {
        ProgramKind kind;
        LPCWSTR text;
    } cases[] = {{ProgramInnerscope, shortText},
                 {ProgramCreaseway, longText},
                 {ProgramSkyloom, shortText},
                 {ProgramFatewick, shortText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        Boot(ProgramByKind(c.kind), 800, 480);
        // The warning comes up inside RunProgram, so its answer has to be queued before the call.
        hl::QueueAnswer(IDOK);
        EXPECT_EQ(RunProgram(Program, kInstance, SW_SHOW), 0);
        EXPECT_EQ(ScreenMode, 7);
        ASSERT_EQ(hl::Boxes().size(), 1u);
        // The box has no owner because it appears before a main window exists; the empty window
        // list below shows that none is made afterwards either.
        EXPECT_EQ(hl::Boxes()[0].owner, nullptr);
        EXPECT_EQ(hl::Boxes()[0].caption, u"Warning!");
        EXPECT_EQ(hl::Boxes()[0].text, c.text);
        EXPECT_EQ(hl::Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
        EXPECT_TRUE(hl::Windows().empty());
        HKEY key = nullptr;
        // Each test has a registry of its own and the four programs use different key paths, so
        // the key could be opened only if this start had created it.
        EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, Program->registryKeyPath, 0, KEY_READ, &key),
                  ERROR_SUCCESS);
    }
}

// Returning -1 from WM_CREATE makes the system destroy the window and the creating call return
// null. The other messages need the default handling, since WM_NCCREATE must succeed before
// WM_CREATE is sent at all.
LRESULT RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(StartupTest, AMainWindowThatCannotBeCreatedEndsStartUpWithCodeZero) {
    Boot(innerscope::Parameters);
    // A class of the same name that refuses its windows.
    WNDCLASSW wc{};
    wc.lpfnWndProc = RefuseCreation;
    // The class name has to be taken after Boot, which installs the name belonging to this test
    // process. Registered before RunProgram, this class supplies the procedure for the window that
    // start-up tries to create.
    wc.lpszClassName = Program->className;
    ASSERT_NE(RegisterClassW(&wc), 0);
    EXPECT_EQ(RunProgram(Program, kInstance, SW_SHOW), 0);
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_TRUE(hl::Windows().empty());
}

TEST_F(StartupTest, TheMessageLoopEndsWithTheQuitCode) {
    Boot(skyloom::Parameters);
    ASSERT_TRUE(InitInstance(kInstance, SW_SHOW));
    // The close message is posted before the loop starts, because RunMessageLoop returns only when
    // it meets the quit message and nothing else in this test would lead to one.
    PostMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(RunMessageLoop(kInstance), 0);
    EXPECT_FALSE(IsWindow(MainWindow));
}

// The parameters are read from ProgramByKind and not from the installed Program, whose class and
// title the fixture replaces with names for this process.
TEST_F(StartupTest, TheParametersOfTheFourPrograms) {
    struct Case {
        ProgramKind kind;
        LPCWSTR className, title, key;
        int icon, accelerator, statusSize;
        bool prefs;
        DWORD pause;
    } cases[] = {
        {ProgramInnerscope, u"Innerscope", u"Innerscope Maxa", u"Software\\tidewell\\Lumenfold\\Innerscope",
         431, 431, 416, true, 50},
        {ProgramCreaseway, u"Creaseway", u"Creaseway Maxa", u"Software\\tidewell\\Lumenfold\\Creaseway",
         431, 32649, 2420, true, 0},
        {ProgramSkyloom, u"Skyloom", u"Skyloom", u"Software\\tidewell\\Lumenfold\\Skyloom", 133, 2, 64,
         false, 0},
        {ProgramFatewick, u"Fatewick", u"Fatewick Maxa", u"Software\\tidewell\\Lumenfold\\Fatewick", 580,
         580, 24, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        const ShellParameters& p = ProgramByKind(c.kind);
        // Both sides are wide string pointers, so one is turned into a string object; otherwise
        // the addresses would be compared instead of the characters.
        EXPECT_EQ(std::u16string(p.className), c.className);
        EXPECT_EQ(std::u16string(p.windowTitle), c.title);
        EXPECT_EQ(std::u16string(p.registryKeyPath), c.key);
        EXPECT_EQ(p.iconId, c.icon);
        EXPECT_EQ(p.acceleratorId, c.accelerator);
        EXPECT_EQ(p.gameStatusSize, c.statusSize);
        EXPECT_EQ(p.hasPrefs, c.prefs);
        EXPECT_EQ(p.startupPauseMs, c.pause);
    }
}

// The clock is compared exactly, 50 ticks for Innerscope and 0 for Creaseway, so nothing but the
// pause may move it during Launch. The first reading comes after Boot to keep Boot out of the
// difference.
TEST_F(StartupTest, InnerscopePausesFiftyMillisecondsAfterLoading) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        DWORD before = GetTickCount();
        ASSERT_TRUE(Launch());
        EXPECT_EQ(GetTickCount() - before, kind == ProgramInnerscope ? 50u : 0u);
    }
}

// Having an accelerator id is not enough: Innerscope's 431 must load no table while Skyloom's 2
// must load one. Boot suffices here, as only Program and its resources are needed.
TEST_F(StartupTest, OnlySkyloomsAcceleratorTableTurnsKeysIntoCommands) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramSkyloom}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        EXPECT_EQ(LoadAcceleratorsW(kInstance, MAKEINTRESOURCEW(Program->acceleratorId)) != nullptr,
                  kind == ProgramSkyloom);
    }
}

// ---------------------------------------------------------------------------
// A second start hands over to the running copy: the copy runs in a child
// process (its own platform), the test process is the second start.
// ---------------------------------------------------------------------------
struct CopyReport {
    // The report crosses the pipe as raw bytes. That works because it holds plain values without
    // pointers and both ends are the same binary after fork, with the same layout.
    RECT rect;
    DWORD shellFlags;
    int foreground;
    int alive;
};

using lftest::ReadAll;

// The child sends 'R' once its window stands, then answers each 'r' with a CopyReport and exits on
// 'q'. The parent makes its second start between the ready byte and its request, so the report
// shows what that start did to the copy.
TEST_F(StartupTest, ASecondStartBringsTheRunningCopyToTheFrontAndEndsWithCodeZero) {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    Boot(creaseway::Parameters);  // the class and title both processes use
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child must give up its own write end of this pipe; as long as it held one, the
        // parent's death would never show as a hang-up and the child would wait for ever.
        close(toChild[1]);
        close(fromChild[0]);
        // The child leaves through _exit so that it does not return into the test runner it
        // inherited or run the parent's exit handlers. The codes 3 and 4 tell a failed start from
        // a failed write.
        if (!InitInstance(kInstance, SW_SHOW)) _exit(3);
        hl::RunUntilIdle();
        MoveWindow(MainWindow, 10, 20, 200, 250, TRUE);  // moved off full screen
        hl::RunUntilIdle();
        char ready = 'R';
        if (write(fromChild[1], &ready, 1) != 1) _exit(4);
        for (;;) {
            pollfd fds[2] = {{toChild[0], POLLIN, 0}, {lf::instance::PollFd(), POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) continue;
            // The second start's request is served before the parent's question is read, so when
            // both are waiting in the same round the report already includes the hand-over.
            if (fds[1].revents & POLLIN) {
                lf::instance::Serve();
                hl::RunUntilIdle();
            }
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                char c = 'q';
                // On end of file read gives 0 and on 'q' it gives 1; both end the child with code
                // 0. Any other byte asks for a report.
                if (read(toChild[0], &c, 1) != 1 || c == 'q') _exit(0);
                CopyReport r{};
                GetWindowRect(MainWindow, &r.rect);
                r.shellFlags = lf::ShellFlags(MainWindow);
                r.foreground = GetForegroundWindow() == MainWindow;
                r.alive = IsWindow(MainWindow) && !hl::QuitPosted();
                if (write(fromChild[1], &r, sizeof r) != sizeof r) _exit(4);
            }
        }
    }
    close(toChild[0]);
    // With its own write end closed, the parent sees end of file if the child dies early, and
    // ReadAll can fail instead of blocking.
    close(fromChild[1]);
    char ready = 0;
    ASSERT_TRUE(ReadAll(fromChild[0], &ready, 1));

    // The second start: same program, same screen.
    EXPECT_EQ(RunProgram(Program, kInstance, SW_SHOW), 0);
    // The window list belongs to this process's platform, so it must stay empty: the second start
    // makes no window of its own.
    EXPECT_TRUE(hl::Windows().empty());
    EXPECT_TRUE(hl::Boxes().empty());

    char ask = 'r';
    ASSERT_EQ(write(toChild[1], &ask, 1), 1);
    CopyReport r{};
    ASSERT_TRUE(ReadAll(fromChild[0], &r, sizeof r));
    // The copy was moved to the rectangle 10, 20, 210, 270 before it reported ready, so
    // full-screen bounds here mean the hand-over restored them.
    EXPECT_TRUE(SameRect(r.rect, RECT{0, 0, 240, 320})) << RectText(r.rect);
    EXPECT_EQ(r.shellFlags & 42u, 42u);
    EXPECT_TRUE(r.foreground);
    EXPECT_TRUE(r.alive);

    // On an unsupported screen the warning comes first, although a copy runs.
    Boot(creaseway::Parameters, 800, 600);
    hl::QueueAnswer(IDOK);
    EXPECT_EQ(RunProgram(Program, kInstance, SW_SHOW), 0);
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].caption, u"Warning!");

    char quit = 'q';
    // The quit byte has to go out before waitpid, which would otherwise wait for a child that is
    // itself waiting in poll.
    ASSERT_EQ(write(toChild[1], &quit, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(toChild[1]);
    close(fromChild[0]);
}

}  // namespace
}  // namespace shelltest
