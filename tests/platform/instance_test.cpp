// The single running copy across processes, and the shell calls.
//
// Each test forks the "running copy" as a child process that owns a main
// window and serves requests in a small loop, driven through pipes; the test
// process plays the second start.  Children leave with _exit.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "internal.h"
#include "pipes.h"

namespace {

// A host without a clock or any waiting, which only counts requests to be raised. The running copy
// sends its count back in a Report.
struct CountingHost : lf::Host {
    DWORD Tick() override { return 0; }
    void Sleep(DWORD) override {}
    void WaitForInput(int) override {}
    void RaiseRequested() override { ++raised; }
    int raised = 0;
};

const WCHAR kClass[] = u"LumenfoldTest";

LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Used by the test process and by the forked copy. The platform keeps working with the host passed
// in, so that must live as long as the platform uses it. The default configuration gives both
// sides the same data folder, without which they would not find each other.
void StartPlatform(CountingHost& host, LPCWSTR className) {
    lf::ResetPlatform(lf::PlatformConfig{}, &host);
    WNDCLASSW wc{};
    wc.lpfnWndProc = TestProc;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
}

// What the running copy tells about itself.
struct Report {
    // A Report crosses the pipe as raw bytes. That works because both ends are forks of one
    // program and so agree on its layout; keep pointers out of it.
    RECT rect;
    DWORD shellFlags;
    int raised;
    int foreground;
};

// 200 wide and 300 high. The test process places no window of its own there, so reading this
// rectangle through a handle shows that the answer came from the running copy.
constexpr RECT kOwnerRect{10, 20, 210, 320};

enum class Mode {
    Serving,    // window at once, serves requests
    NoWindow,   // serves, creates its window on 'c'
    Busy,       // window at once, serves nothing until 's'
};

using lftest::ReadAll;

// The running copy's loop, in the child.  Commands: 'c' create the window
// once the next request has been read, 's' start serving, 'r' report, 'q'
// (or the pipe closing) quit.
[[noreturn]] void RunOwner(std::u16string className, std::u16string title, Mode mode, int ctl,
                           int out) {
    CountingHost host;
    StartPlatform(host, className.c_str());
    // Finding nothing is also what makes this process take the name, so the call is needed even
    // though a match is not expected. Exit code 3 means that another copy was already there.
    if (FindWindowW(className.c_str(), title.c_str()) != nullptr) _exit(3);
    HWND main = nullptr;
    auto create = [&] {
        main = CreateWindowExW(0, className.c_str(), title.c_str(), WS_VISIBLE, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               nullptr, nullptr);
        MoveWindow(main, kOwnerRect.left, kOwnerRect.top, kOwnerRect.right - kOwnerRect.left,
                   kOwnerRect.bottom - kOwnerRect.top, TRUE);
    };
    if (mode != Mode::NoWindow) create();
    bool serving = mode != Mode::Busy;
    char ready = 'R';
    // Sent only once the name is taken and, except in NoWindow mode, the window is in place.
    // StartOwner waits for this byte, so a test cannot look for the copy too early.
    if (write(out, &ready, 1) != 1) _exit(4);
    for (;;) {
        // poll skips a negative descriptor, so a Busy copy leaves requests unread in its socket
        // until 's' arrives.
        pollfd fds[2] = {{ctl, POLLIN, 0}, {serving ? lf::instance::PollFd() : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // A closed pipe with nothing in it may report only POLLHUP. Testing for that too lets the
        // read below see the end and the child quit, instead of spinning here.
        if (!(fds[0].revents & (POLLIN | POLLHUP))) {
            if (fds[1].revents & POLLIN) lf::instance::Serve();
            continue;
        }
        // Commands first: 'c' is sent before the request it waits for.
        char c = 'q';
        if (read(ctl, &c, 1) != 1 || c == 'q') _exit(0);
        if (c == 's') serving = true;
        if (c == 'c') {
            // Blocks until the test's next request arrives, which is why 'c' must be followed by
            // one.
            pollfd p{lf::instance::PollFd(), POLLIN, 0};
            while (poll(&p, 1, -1) < 0) {
            }
            lf::instance::Serve();  // reads the request: no window yet, so it is held
            create();
        }
        if (c == 'r') {
            Report r{};
            GetWindowRect(main, &r.rect);
            r.shellFlags = lf::ShellFlags(main);
            r.raised = host.raised;
            r.foreground = GetForegroundWindow() == main;
            // The rectangle, flags and counters are read at the moment of the command, so the
            // report covers the requests served before it.
            if (write(out, &r, sizeof r) != sizeof r) _exit(4);
        }
    }
}

// The test's handle on a forked copy. Copying or dropping an Owner closes nothing; only Kill ends
// the process and closes the two pipe ends.
struct Owner {
    pid_t pid = -1;
    int ctl = -1;
    int out = -1;

    void Send(char c) const { ASSERT_EQ(write(ctl, &c, 1), 1); }
    Report Ask() const {
        Send('r');
        Report r{};
        EXPECT_TRUE(ReadAll(out, &r, sizeof r));
        return r;
    }
    void Kill() {
        // Makes a second call harmless, as when a test kills its copy and TearDown goes over all
        // owners again. It also keeps a pid of -1 away from kill, which would signal every process
        // it is allowed to.
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        // Waiting does more than reap the child: once it returns, the kernel has closed the copy's
        // sockets, so a test can check at once that the name is free.
        waitpid(pid, nullptr, 0);
        pid = -1;
        close(ctl);
        close(out);
    }
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartPlatform(host_, kClass);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id make the title unique, so test runs going on side by
        // side do not find each other's copies.
        title_ = lf::ToU16((std::string("Instance ") + info->name() + " " +
                            std::to_string(getpid())).c_str());
    }
    void TearDown() override {
        for (Owner& o : owners_) o.Kill();
        lf::ResetInstance();
    }

    // Forks a running copy and waits until it holds the name.
    Owner& StartOwner(std::u16string className, std::u16string title, Mode mode = Mode::Serving) {
        lf::ResetInstance();  // the child must share no sockets with this process
        int ctl[2], out[2];
        EXPECT_EQ(pipe(ctl), 0);
        EXPECT_EQ(pipe(out), 0);
        pid_t pid = fork();
        if (pid == 0) {
            // The child has to drop its own copy of the write end, or it would never see the
            // control pipe close.
            close(ctl[1]);
            close(out[0]);
            RunOwner(className, title, mode, ctl[0], out[1]);
        }
        close(ctl[0]);
        // With the parent's copy of the write end closed, a child that dies before reporting ends
        // the read below instead of blocking it for good.
        close(out[1]);
        owners_.push_back(Owner{pid, ctl[1], out[0]});
        char ready = 0;
        EXPECT_TRUE(ReadAll(out[0], &ready, 1));
        EXPECT_EQ(ready, 'R');
        // The reference points into owners_ and may dangle after another StartOwner makes the
        // vector grow. Tests that start several copies do not keep it.
        return owners_.back();
    }

    CountingHost host_;
    std::u16string title_;
    std::vector<Owner> owners_;
};

TEST_F(InstanceTest, SecondStartActsOnTheRunningCopy) {
    Owner& owner = StartOwner(kClass, title_);
    HWND h = FindWindowW(kClass, title_.c_str());
    ASSERT_NE(h, nullptr);
    // The handle stands for a window in another process; the ordinary window calls below take it
    // and pass the request on to the copy.
    EXPECT_TRUE(lf::instance::IsRemote(h));
    EXPECT_EQ(FindWindowW(kClass, title_.c_str()), h);  // one connection per running copy

    // The start-up sequence of a second start.
    EXPECT_TRUE(SetForegroundWindow(h));
    RECT rc{};
    ASSERT_TRUE(GetWindowRect(h, &rc));
    EXPECT_TRUE(SameRect(rc, kOwnerRect));
    EXPECT_TRUE(SHFullScreen(h, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON));
    EXPECT_TRUE(MoveWindow(h, 0, 0, 480, 640, TRUE));
    ASSERT_TRUE(GetWindowRect(h, &rc));
    EXPECT_TRUE(SameRect(rc, RECT{0, 0, 480, 640}));

    // Asks the copy over its pipe, so the results are checked on the real window and not only
    // through the answers given to the remote handle.
    Report r = owner.Ask();
    EXPECT_TRUE(SameRect(r.rect, RECT{0, 0, 480, 640}));
    // The three hide flags together: 2 + 8 + 32 = 42.
    EXPECT_EQ(r.shellFlags, DWORD(42));
    // Only SetForegroundWindow raises the copy; the full-screen and move requests add nothing to
    // the count.
    EXPECT_EQ(r.raised, 1);
    EXPECT_TRUE(r.foreground);
}

TEST_F(InstanceTest, ACopyOnAnotherDataFolderIsNoRunningCopy) {
    StartOwner(kClass, title_);  // on the default data folder
    lf::PlatformConfig elsewhere;
    elsewhere.dataDir = "/tmp/lumenfold-instance-test-" + std::to_string(getpid());
    lf::ResetPlatform(elsewhere, &host_);
    EXPECT_EQ(FindWindowW(kClass, title_.c_str()), nullptr);
    lf::ResetPlatform(lf::PlatformConfig{}, &host_);
    // The copy was there all along, so the null above came from the other data folder alone.
    EXPECT_NE(FindWindowW(kClass, title_.c_str()), nullptr);
}

TEST_F(InstanceTest, OnlyTheSameClassAndTitleFindEachOther) {
    // "Alpha" + "Beta/Gamma" and "Alpha/Beta" + "Gamma" must stay apart, and
    // so must two titles too long for a socket name that differ at the end.
    std::u16string pid = lf::ToU16(std::to_string(getpid()).c_str());
    std::u16string slashTitle = u"Beta/Gamma " + pid;
    // The 150 letters take two bytes each in UTF-8, so 300 bytes before the process id, far beyond
    // the 108 that a Linux socket path can hold.
    std::u16string longTitle = std::u16string(150, u'\u00e9') + pid;
    StartOwner(u"Alpha", slashTitle);
    StartOwner(kClass, longTitle);
    StartOwner(kClass, title_);

    struct Case {
        std::u16string className;
        std::u16string title;
        bool found;
    };
    // The changed titles differ by as little as possible: a trailing space, the case of the first
    // letter (substr(8) keeps all after "Instance"), or the last character, where x cannot equal a
    // digit of the process id. "Alpha/Beta" with "Gamma" would match the running "Alpha" copy if
    // class and title were simply joined by a slash.
    const Case cases[] = {
        {kClass, title_, true},
        {u"LUMENFOLDTEST", title_, true},  // class names ignore case
        {kClass, title_ + u" ", false},
        {kClass, u"instance" + title_.substr(8), false},  // titles do not
        {u"Other", title_, false},
        {u"Alpha", slashTitle, true},
        {u"Alpha/Beta", u"Gamma " + pid, false},
        {kClass, longTitle, true},
        {kClass, longTitle.substr(0, longTitle.size() - 1) + u"x", false},
    };
    for (const Case& c : cases) {
        HWND h = FindWindowW(c.className.c_str(), c.title.c_str());
        EXPECT_EQ(h != nullptr, c.found) << lf::ToUtf8(c.className) << " / " << lf::ToUtf8(c.title);
        if (h) {
            RECT rc{};
            EXPECT_TRUE(GetWindowRect(h, &rc));
            EXPECT_TRUE(SameRect(rc, kOwnerRect));
        }
        lf::ResetInstance();  // give back a name taken by a start that found nothing
    }
}

TEST_F(InstanceTest, OfStartsAtTheSameMomentExactlyOneRuns) {
    constexpr int kStarts = 8;
    // Repeats the race to give a bad ordering more chances to show. The round number in the title
    // keeps one round's name apart from the next.
    for (int round = 0; round < 4; ++round) {
        lf::ResetInstance();
        std::u16string title = title_ + u" " + lf::ToU16(std::to_string(round).c_str());
        // One pipe to release the starts, one to collect a letter from each, and one to end the
        // winner. Nothing is ever written to go or stop; closing them is the signal.
        int go[2], results[2], stop[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(results), 0);
        ASSERT_EQ(pipe(stop), 0);
        std::vector<pid_t> pids;
        for (int i = 0; i < kStarts; ++i) {
            pid_t pid = fork();
            if (pid == 0) {
                // The read on go ends only when the last write end is closed, so a child that kept
                // this one would hold back all the starts, itself included.
                close(go[1]);
                close(results[0]);
                close(stop[1]);
                char c;
                if (read(go[0], &c, 1) != 0) _exit(2);  // all leave together when it closes
                HWND h = lf::instance::Find(kClass, title.c_str());
                // N is a start that found no copy and so took the name, R one that found another
                // process. A question mark would be a window that is not remote, which the counts
                // below reject.
                char verdict = h == nullptr ? 'N' : lf::instance::IsRemote(h) ? 'R' : '?';
                if (write(results[1], &verdict, 1) != 1) _exit(4);
                // The winner answers the others' greetings until told to stop.
                while (verdict == 'N') {
                    pollfd fds[2] = {{stop[0], POLLIN, 0}, {lf::instance::PollFd(), POLLIN, 0}};
                    poll(fds, 2, -1);
                    // Reacts to the hang-up that follows when the test process closes its end of
                    // stop.
                    if (fds[0].revents) _exit(0);
                    lf::instance::Serve();
                }
                _exit(0);
            }
            pids.push_back(pid);
        }
        close(go[0]);
        close(results[1]);
        close(stop[0]);
        // Fires the starting shot. The parent's end of results was closed before, so the read
        // below ends even if a child dies without a verdict.
        close(go[1]);
        std::string verdicts(kStarts, '\0');
        bool complete = ReadAll(results[0], verdicts.data(), verdicts.size());
        // Only after all the verdicts are in: until then the winner must go on serving, because
        // the others may still be waiting for its greeting.
        close(stop[1]);
        close(results[0]);
        for (pid_t pid : pids) waitpid(pid, nullptr, 0);
        // Checked after the children have been waited for, so that a failure leaves no processes
        // behind.
        ASSERT_TRUE(complete);
        EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), 'N'), 1) << verdicts;
        // One N and seven R account for all eight letters, which leaves no room for any other
        // verdict.
        EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), 'R'), kStarts - 1) << verdicts;
    }
}

TEST_F(InstanceTest, RequestsBeforeTheWindowExistsAreHeldUntilItDoes) {
    Owner& owner = StartOwner(kClass, title_, Mode::NoWindow);
    HWND h = FindWindowW(kClass, title_.c_str());
    // The copy is found although it has no window, because the name is taken at its start and not
    // when the window is created.
    ASSERT_NE(h, nullptr);
    // Must come before MoveWindow, which waits for an answer that the copy can give only once its
    // window exists.
    owner.Send('c');
    EXPECT_TRUE(MoveWindow(h, 1, 2, 100, 100, TRUE));
    RECT rc{};
    ASSERT_TRUE(GetWindowRect(h, &rc));
    // The edges are 1 + 100 and 2 + 100. The copy first places its new window at kOwnerRect, so
    // this result means the held move was applied after that.
    EXPECT_TRUE(SameRect(rc, RECT{1, 2, 101, 102}));
    EXPECT_TRUE(SameRect(owner.Ask().rect, RECT{1, 2, 101, 102}));
}

TEST_F(InstanceTest, AKilledCopyLeavesTheNameFree) {
    Owner& owner = StartOwner(kClass, title_);
    HWND h = FindWindowW(kClass, title_.c_str());
    ASSERT_NE(h, nullptr);
    owner.Kill();
    // The handle is still the old one, but its requests fail now that the other end is gone.
    EXPECT_FALSE(SetForegroundWindow(h));
    RECT rc{};
    EXPECT_FALSE(GetWindowRect(h, &rc));
    EXPECT_EQ(FindWindowW(kClass, title_.c_str()), nullptr);  // this start runs now
    // Having found nothing, this process has taken the name itself and has a socket to listen on.
    EXPECT_NE(lf::instance::PollFd(), -1);
}

TEST_F(InstanceTest, ABusyCopyMakesRequestsFailWithoutHanging) {
    Owner& owner = StartOwner(kClass, title_, Mode::Busy);
    // Shortened before the search, since the greeting sent there also runs into the timeout.
    lf::instance::SetRequestTimeout(200);
    HWND h = FindWindowW(kClass, title_.c_str());  // its greeting goes unanswered
    // A copy that accepts the connection but stays silent still counts as running, so a second
    // start does not take over from it.
    ASSERT_NE(h, nullptr);
    RECT rc{};
    EXPECT_FALSE(GetWindowRect(h, &rc));
    EXPECT_FALSE(MoveWindow(h, 5, 5, 50, 50, TRUE));

    // Once it serves again, each answer goes with its own request: the late
    // answers to the requests that timed out are not taken for new ones.
    owner.Send('s');
    lf::instance::SetRequestTimeout(2000);
    ASSERT_TRUE(GetWindowRect(h, &rc));
    Report r = owner.Ask();
    EXPECT_TRUE(SameRect(rc, r.rect));
    // The MoveWindow above returned false, yet its request was waiting in the socket and is
    // carried out once the copy serves. A timeout therefore does not mean that nothing happened.
    // The unanswered GetWindowRect came before that move, so taking its late answer would have
    // given kOwnerRect here.
    EXPECT_FALSE(SameRect(r.rect, kOwnerRect));
}

TEST_F(InstanceTest, ASocketOfAnotherUserIsNoRunningCopy) {
    if (geteuid() != 0) GTEST_SKIP() << "needs to start a process as another user";
    lf::ResetInstance();
    // The name a copy of ours would take.
    std::string title = "Squatted" + std::to_string(getpid());
    std::string name = lf::instance::SocketNameOf(kClass, lf::ToU16(title.c_str()).c_str());
    // The name contains our own user id, so the process below takes exactly the name that a copy
    // of ours would use.
    ASSERT_EQ(name.rfind("lumenfold/" + std::to_string(geteuid()) + "/", 0), 0u);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        // The group has to change first, because after setuid the process no longer has the right
        // to do it. Exit code 2 is read below as a reason to skip, not to fail.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Byte 0 of the path stays zero, which on Linux selects the abstract namespace. Such names
        // are not zero-terminated, so the length must count exactly the leading zero and the name;
        // passing the full structure size would bind a different name.
        memcpy(addr.sun_path + 1, name.data(), name.size());
        socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd, 4) != 0) _exit(3);
        char c = 'R';
        if (write(ready[1], &c, 1) != 1) _exit(4);
        // Listens but never accepts. A connection can still succeed through the backlog, so the
        // search has to turn it down by its owner.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    bool started = ReadAll(ready[0], &c, 1);
    close(ready[0]);
    HWND h = started ? FindWindowW(kClass, lf::ToU16(title.c_str()).c_str()) : nullptr;
    kill(pid, SIGKILL);
    int status = 0;
    // Collected before any assertion, so the process is gone on all paths. If it had already
    // exited, the signal changes nothing and the status still holds its exit code.
    waitpid(pid, &status, 0);
    if (!started && WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "this machine cannot switch to another user";
    ASSERT_TRUE(started);
    EXPECT_EQ(h, nullptr);
}

// ---------------------------------------------------------------------------
// Shell calls
// ---------------------------------------------------------------------------
TEST_F(InstanceTest, FullScreenKeepsTheLastStateOfEachOfTheThree) {
    HWND w = CreateWindowExW(0, kClass, u"shell", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(lf::ShellFlags(w), DWORD(0));
    // With no flags set yet, the button counts as not shown.
    EXPECT_FALSE(lf::InputPanelButtonShown(w));

    struct Step {
        DWORD flags;
        DWORD state;
    };
    // The three items each have a show bit and a hide bit, and a call replaces only the pair it
    // names. From 42, showing the input button swaps 8 for 4 and gives 38, showing the taskbar
    // swaps 2 for 1 and gives 37, and hiding the button again gives 41.
    const Step steps[] = {
        {42, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON},
        {SHFS_SHOWSIPBUTTON, SHFS_HIDETASKBAR | SHFS_SHOWSIPBUTTON | SHFS_HIDESTARTICON},
        {SHFS_SHOWTASKBAR, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_HIDESTARTICON},
        {SHFS_HIDESIPBUTTON, SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(SHFullScreen(w, s.flags));
        EXPECT_EQ(lf::ShellFlags(w), s.state) << s.flags;
        EXPECT_EQ(lf::InputPanelButtonShown(w), (s.state & SHFS_SHOWSIPBUTTON) != 0);
    }

    DestroyWindow(w);
    // A destroyed window and a null one are both refused, whereas the two message helpers below
    // return true even for the destroyed window.
    EXPECT_FALSE(SHFullScreen(w, SHFS_SHOWSIPBUTTON));
    EXPECT_FALSE(SHFullScreen(nullptr, 42));
    EXPECT_TRUE(SHHandleWMActivate(w, 0, 0, nullptr, 0));
    EXPECT_TRUE(SHHandleWMSettingChange(w, 0, 0, nullptr));
}

}  // namespace
