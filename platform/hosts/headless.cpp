/*
 * Lets a test drive a program inside its own process, with a clock and message-box answers that
 * the test controls. Start builds a virtual host and resets the platform around it; the other
 * entry points reach that host through Current. Input calls queue events, and the program handles
 * them when RunUntilIdle pumps the message queue; Tap does both. The clock, queued answers,
 * recorded boxes and quit state live in the host, so a new Start begins with fresh ones.
 */
#include "lumenfold/headless.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>

#include "host_util.h"
#include "settings.h"

namespace lf::headless {

namespace {

// The host of an in-process test: a clock that only moves when told, and
// message boxes answered from the test's queue.
class VirtualHost : public Host {
public:
    explicit VirtualHost(DWORD start) : now_(start) {}

    DWORD Tick() override { return now_; }
    // Returns at once and moves the clock instead: after Sleep(500), Tick is 500 higher.
    void Sleep(DWORD ms) override { now_ += ms; }
    void WaitForInput(int timeoutMs) override {
        // Tests pump with PeekMessageW; a blocking wait here would never end.
        if (timeoutMs < 0 && !InputPending())
            throw std::runtime_error("headless: the program waits for input that the test never gives");
    }
    int AnswerMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override {
        BoxRecord box;
        box.owner = owner;
        box.text = text ? text : u"";
        box.caption = caption ? caption : u"";
        box.type = type;
        if (!answers_.empty()) {
            box.answer = answers_.front();
            answers_.pop_front();
        } else {
            box.answer = hosts::SafeAnswer(type);
            ++unanswered_;
            std::fprintf(stderr, "headless: message box with no queued answer (took %s): %s\n",
                         box.answer == IDNO ? "No" : "OK", hosts::BoxLine(caption, text).c_str());
        }
        // Queued and fallback answers are both recorded, so boxes_ lists the boxes in the order
        // they were answered.
        boxes_.push_back(box);
        return box.answer;
    }

    void AdvanceBy(DWORD ms) { now_ += ms; }

    std::deque<int> answers_;
    std::vector<BoxRecord> boxes_;
    int unanswered_ = 0;
    // Latched when RunUntilIdle takes WM_QUIT; from then on that function returns at once, until
    // Start replaces the host.
    bool quit_ = false;
    int quitCode_ = 0;

private:
    DWORD now_;
};

std::unique_ptr<VirtualHost> g_host;

// Starts a default host on first use, so a test may skip Start. The reference is good only until
// the next Start, which destroys this host.
VirtualHost& Current() {
    if (!g_host) Start();
    return *g_host;
}

void Push(InputEvent::Type type, int x = 0, int y = 0) {
    // The platform must be started before the event is queued, because a later Start would reset
    // it.
    Current();
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    PushInput(e);
}

constexpr int kMaxMessagesPerRun = 200000;

// Returns a copy of the first match in snapshot order; it does not follow later changes to the
// window.
template <class Match>
std::optional<WindowSnapshot> Find(Match match) {
    for (WindowSnapshot& w : Windows())
        if (match(w)) return w;
    return std::nullopt;
}

}  // namespace

void Start(const Options& options) {
    PlatformConfig config;
    config.width = options.width;
    config.height = options.height;
    // A dpi of zero or less counts as unset, and the screen width then picks the density.
    config.dpiX = config.dpiY = options.dpi > 0 ? options.dpi : hosts::DefaultDpi(options.width);
    config.dataDir = options.dataDir;
    config.programName = options.programName;
    auto host = std::make_unique<VirtualHost>(options.startTick);
    ResetPlatform(config, host.get());
    g_host = std::move(host);  // the previous host goes only after the platform left it
}

void Down(int x, int y) { Push(InputEvent::PenDown, x, y); }
void Move(int x, int y) { Push(InputEvent::PenMove, x, y); }
void Up(int x, int y) { Push(InputEvent::PenUp, x, y); }

void Key(UINT vk, bool ctrl) {
    Current();
    InputEvent e;
    e.type = InputEvent::KeyDown;
    e.vk = vk;
    e.ctrl = ctrl;
    PushInput(e);
    // The same event is reused, so the release carries the same key and ctrl state as the press.
    e.type = InputEvent::KeyUp;
    PushInput(e);
}

void Type(const std::u16string& text) {
    Current();
    // One event goes out per UTF-16 unit, so a character outside the basic plane arrives as two.
    for (char16_t ch : text) {
        InputEvent e;
        e.type = InputEvent::Char;
        e.ch = ch;
        PushInput(e);
    }
}

void Rotate() { Push(InputEvent::Rotate); }
void Close() { Push(InputEvent::Close); }

void Tap(int x, int y) {
    Down(x, y);
    RunUntilIdle();
    Up(x, y);
    RunUntilIdle();
}

// Moves the clock without dispatching anything; the program can react in the next RunUntilIdle.
void Advance(DWORD ms) { Current().AdvanceBy(ms); }

void RunUntilIdle(HACCEL accel) {
    VirtualHost& host = Current();
    for (int n = 0; n < kMaxMessagesPerRun; ++n) {
        if (host.quit_) return;
        MSG msg{};
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // An empty peek alone does not end the run. While QueueBusy holds, the loop peeks
            // again, and each retry counts towards kMaxMessagesPerRun, so a queue that stays busy
            // ends in the exception.
            if (!QueueBusy()) return;
            continue;
        }
        if (msg.message == WM_QUIT) {
            host.quit_ = true;
            host.quitCode_ = int(msg.wParam);
            return;
        }
        // A message taken as an accelerator is finished here and must not be dispatched as well.
        if (accel && TranslateAcceleratorW(MainTopLevel(), accel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    throw std::runtime_error("headless: the queue never went idle");
}

bool QuitPosted() { return Current().quit_; }
int QuitExitCode() { return Current().quitCode_; }

uint32_t Pixel(int x, int y) {
    Current();
    const Surface& s = Screen();
    // Outside the screen the result is 0, the same value as a black pixel.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.Row(y)[x] & 0xFFFFFF;
}

bool WritePng(const std::string& path) {
    Current();
    return hosts::WritePng(path, Screen());
}

std::vector<WindowSnapshot> Windows() {
    Current();
    return SnapshotWindows();
}

std::optional<WindowSnapshot> FindByClass(const std::u16string& className) {
    return Find([&](const WindowSnapshot& w) { return w.className == className; });
}
std::optional<WindowSnapshot> FindById(int id) {
    return Find([&](const WindowSnapshot& w) { return w.id == id; });
}
std::optional<WindowSnapshot> FindByText(const std::u16string& text) {
    return Find([&](const WindowSnapshot& w) { return w.text == text; });
}

void QueueAnswer(int id) { Current().answers_.push_back(id); }
const std::vector<BoxRecord>& Boxes() { return Current().boxes_; }
int UnansweredBoxes() { return Current().unanswered_; }

}  // namespace lf::headless
