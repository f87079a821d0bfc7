/*
 * Drives a program in-process for tests: queues pen, key and text input, pumps the message queue
 * and reads back the screen, the windows and the message boxes. The functions share one
 * VirtualHost, reached through Current, which starts a platform with default options if the test
 * has not called Start. Queued input has no effect until RunUntilIdle dispatches it, and the clock
 * moves only through Advance or Sleep. Answers and persons must be queued before the box they are
 * meant for opens, and Start discards what the previous run left.
 */
#include "lumenfold/headless.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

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
    void Sleep(DWORD ms) override { now_ += ms; }
    // A finite timeout returns at once and leaves the clock alone. An endless wait with no input
    // runs one step of the innermost open box's person and returns, so that the box's loop can
    // handle what the step queued; with no step left it throws.
    void WaitForInput(int timeoutMs) override {
        if (timeoutMs < 0 && !InputPending() && !persons_.empty() && !persons_.back().empty()) {
            // A box a person answers waits: the person's next step.
            std::function<void()> step = std::move(persons_.back().front());
            // The step leaves the queue before it runs, because it may pump messages that open or
            // close a box and so change persons_ beneath it.
            persons_.back().pop_front();
            step();
            return;
        }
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
        if (!answers_.empty() && answers_.front() == kPerson) {
            // The box runs its own loop on the person's steps; its answer is
            // written in when it closes.
            answers_.pop_front();
            // QueuePerson adds one steps_ entry with each kPerson it puts in answers_, so front()
            // has something to take here.
            persons_.push_back(std::move(steps_.front()));
            steps_.pop_front();
            boxes_.push_back(box);
            // An index stays good when a nested box makes boxes_ grow, where a pointer or
            // reference might not.
            open_.push_back(boxes_.size() - 1);
            return 0;
        }
        if (!answers_.empty()) {
            box.answer = answers_.front();
            answers_.pop_front();
        } else {
            box.answer = hosts::SafeAnswer(type);
            ++unanswered_;
            std::fprintf(stderr, "headless: message box with no queued answer (took %s): %s\n",
                         box.answer == IDNO ? "No" : "OK", hosts::BoxLine(caption, text).c_str());
        }
        boxes_.push_back(box);
        return box.answer;
    }

    // Boxes close innermost first, so the backs of open_ and persons_ belong to the closing box.
    // If a step of box 0 opens box 1, closing box 1 fills boxes_[1] and box 0 goes on with its own
    // steps. Steps the closed box did not use are dropped.
    void MessageBoxClosed(int answer) override {
        if (open_.empty()) return;
        boxes_[open_.back()].answer = answer;
        open_.pop_back();
        persons_.pop_back();
    }

    void AdvanceBy(DWORD ms) { now_ += ms; }

    static constexpr int kPerson = -1;  // in answers_: the next steps_ entry answers
    std::deque<int> answers_;
    std::deque<std::deque<std::function<void()>>> steps_;     // queued for boxes to come
    std::vector<std::deque<std::function<void()>>> persons_;  // of the boxes open now, innermost last
    std::vector<size_t> open_;                                // their records in boxes_
    std::vector<BoxRecord> boxes_;
    int unanswered_ = 0;
    bool quit_ = false;
    int quitCode_ = 0;

private:
    DWORD now_;
};

std::unique_ptr<VirtualHost> g_host;

VirtualHost& Current() {
    if (!g_host) Start();
    return *g_host;
}

void Push(InputEvent::Type type, int x = 0, int y = 0) {
    Current();
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    PushInput(e);
}

constexpr int kMaxMessagesPerRun = 200000;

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
    e.type = InputEvent::KeyUp;
    PushInput(e);
}

void Type(const std::u16string& text) {
    Current();
    for (char16_t ch : text) {
        InputEvent e;
        e.type = InputEvent::Char;
        e.ch = ch;
        PushInput(e);
    }
}

void Rotate() { Push(InputEvent::Rotate); }
void Close() { Push(InputEvent::Close); }

// The press is pumped until the queue is idle before the release is queued, so the program handles
// them as two separate moments.
void Tap(int x, int y) {
    Down(x, y);
    RunUntilIdle();
    Up(x, y);
    RunUntilIdle();
}

void Advance(DWORD ms) { Current().AdvanceBy(ms); }

void RunUntilIdle(HACCEL accel) {
    VirtualHost& host = Current();
    for (int n = 0; n < kMaxMessagesPerRun; ++n) {
        if (host.quit_) return;
        MSG msg{};
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // An empty peek ends the run only if nothing is still pending; a busy queue is tried
            // again, and each try counts toward the limit.
            if (!QueueBusy()) return;
            continue;
        }
        if (msg.message == WM_QUIT) {
            host.quit_ = true;
            host.quitCode_ = int(msg.wParam);
            return;
        }
        // A key the accelerator table takes is not dispatched as well, or the program could act on
        // it twice.
        if (accel && TranslateAcceleratorW(MainTopLevel(), accel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    throw std::runtime_error("headless: the queue never went idle");
}

// Turns true when RunUntilIdle takes WM_QUIT off the queue, not when the program posts it, and
// stays so until Start.
bool QuitPosted() { return Current().quit_; }
int QuitExitCode() { return Current().quitCode_; }

// A point off the screen reads as 0, the same as black. The mask drops the top byte so that only
// the 24 colour bits are compared.
uint32_t Pixel(int x, int y) {
    Current();
    const Surface& s = Screen();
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
// Persons and plain answers share one queue, one entry per box: after QueueAnswer(IDYES) and then
// QueuePerson, the first box takes Yes at once and the second stays open for the steps.
void QueuePerson(std::vector<std::function<void()>> steps) {
    VirtualHost& host = Current();
    host.answers_.push_back(VirtualHost::kPerson);
    host.steps_.emplace_back(steps.begin(), steps.end());
}

std::optional<BoxGeometry> OpenBox() {
    for (const WindowSnapshot& w : Windows()) {
        BoxGeometry g;
        if (w.depth == 0 && MessageBoxGeometry(w.hwnd, &g)) return g;
    }
    return std::nullopt;
}

namespace {
bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}  // namespace

std::string BoxOutOfPlace() {
    std::optional<BoxGeometry> open = OpenBox();
    if (!open) return "no message box is open";
    std::vector<WindowSnapshot> tops = Windows();
    if (tops.front().className != u"MessageBox" || !tops.front().active) return "the box is not in front";
    const RECT& w = open->window;
    const Surface& screen = Screen();
    if (!Within(w, RECT{0, 0, screen.width, screen.height})) return "the box runs off the screen";
    if (open->textCut || !Within(open->text, w)) return "the box's text is cut";
    for (const RECT& b : open->buttons)
        if (!Within(b, w)) return "a button lies outside the box";
    const int midX = int(w.left + w.right) / 2, midY = int(w.top + w.bottom) / 2;
    // The frame is sampled at the middle of each side. A RECT's right and bottom lie one past the
    // last pixel, hence the -1: a box from 20 to 220 has its right frame at x 219.
    const POINT frame[4] = {{w.left, midY}, {w.right - 1, midY}, {midX, w.top}, {midX, w.bottom - 1}};
    for (POINT p : frame)
        if (Pixel(p.x, p.y) != 0x000000u)  // the theme's black frame
            return "no frame at " + std::to_string(p.x) + "," + std::to_string(p.y);
    return "";
}

bool SameLayout(const BoxGeometry& a, const BoxGeometry& b) {
    if (!SameRect(a.window, b.window) || !SameRect(a.text, b.text) || a.buttons.size() != b.buttons.size())
        return false;
    for (size_t i = 0; i < a.buttons.size(); ++i)
        if (!SameRect(a.buttons[i], b.buttons[i])) return false;
    return true;
}

// Gives the button's middle, ready for Tap, or (0, 0) when no box is open or it has no button i.
POINT OpenBoxButton(int i) {
    std::optional<BoxGeometry> box = OpenBox();
    if (!box || i < 0 || size_t(i) >= box->buttons.size()) return POINT{0, 0};
    const RECT& r = box->buttons[size_t(i)];
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
// The reference points into the current host and dies with it at the next Start.
const std::vector<BoxRecord>& Boxes() { return Current().boxes_; }
int UnansweredBoxes() { return Current().unanswered_; }

}  // namespace lf::headless
