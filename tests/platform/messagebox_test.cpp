// Message boxes: answers from the headless queue, the modal loop with its
// activation and enable states, nesting inside a paint, keys and the pen on a
// box a person answers, and the framework's box.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls_theme.h"
#include "lumenfold/headless.h"

namespace hl = lf::headless;

namespace {

// TestProc appends one entry per message it handles, headed by the window's title. The log
// outlives a test, so fixtures that read it clear it in SetUp, and again once the main window has
// settled, which leaves only what the test itself caused.
std::vector<std::string> g_log;
// Boxes the window titled main still has to open from its paint handler. It is lowered before the
// box opens, so with 2 the first paint opens the outer box, a paint inside that box's loop opens
// the inner one, and later paints open none.
int g_boxesInPaint = 0;

bool IsBox(const lf::WindowSnapshot& w) { return w.className == u"MessageBox"; }

std::vector<lf::WindowSnapshot> OpenBoxes() {
    std::vector<lf::WindowSnapshot> out;
    for (const lf::WindowSnapshot& w : lf::SnapshotWindows())
        if (IsBox(w)) out.push_back(w);
    return out;
}

std::string Flag(bool b) { return b ? "1" : "0"; }

// One procedure serves main and popup, so it asks for the title at each message. It asks
// DefWindowProcW directly; sending WM_GETTEXT to the window would enter this procedure again,
// which would ask again without end.
LRESULT CALLBACK TestProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    WCHAR name[32];
    int n = int(DefWindowProcW(h, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(name)));
    // The returned count leaves out the terminator, so name + n is the end of the title. The
    // buffer of 32 cuts longer titles to 31 characters.
    std::string who = lf::ToUtf8(std::u16string(name, name + n));
    switch (msg) {
        case WM_ACTIVATE:
            // The state is in the low word only; the high word tells whether the window is
            // minimised, so comparing the whole of wp could miss WA_INACTIVE.
            g_log.push_back(who + (LOWORD(wp) == WA_INACTIVE ? ":deactivate" : ":activate"));
            return 0;
        case WM_SETFOCUS: g_log.push_back(who + ":setfocus"); return 0;
        case WM_KILLFOCUS: g_log.push_back(who + ":killfocus"); return 0;
        case WM_LBUTTONDOWN: g_log.push_back(who + ":down"); return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint validates the update region before a box can open, so a paint that
            // arrives in the box's loop is a new one and not this one delivered again.
            HDC dc = BeginPaint(h, &ps);
            g_log.push_back(who + ":paint enabled=" + Flag(IsWindowEnabled(h)));
            if (who == "main" && g_boxesInPaint > 0) {
                // A painter that asks a question, the way a save failure does.
                --g_boxesInPaint;
                // Taken before the new box exists: empty for the outer box, one entry for the
                // inner box, whose paint runs while the outer one is up.
                std::vector<lf::WindowSnapshot> before = OpenBoxes();
                std::string state = "before:";
                for (const auto& b : before) state += " box enabled=" + Flag(b.enabled);
                g_log.push_back(state);
                int r = MessageBoxW(h, u"Cannot save", u"main", MB_OK | MB_ICONEXCLAMATION);
                // Read after the box has returned. When the inner box of two closes, main is still
                // held disabled by the outer one, so this gives 0 there and 1 after the outer box.
                std::string after = "after " + std::to_string(r) + ": main enabled=" + Flag(IsWindowEnabled(h));
                for (const auto& b : OpenBoxes())
                    after += " box enabled=" + Flag(b.enabled) + " active=" + Flag(b.active);
                g_log.push_back(after);
            }
            EndPaint(h, &ps);
            (void)dc;
            return 0;
        }
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Has to run after the platform is started and before MakeWindow, which names this class.
void RegisterTestClass() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = TestProc;
    // The background is erased with this brush, which is why a repainted area reads as 0xFFFFFF.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = u"TestMain";
    RegisterClassW(&wc);
}

// The windows have no parent or owner, so popup is a second top-level window beside main and not
// one that follows it. WS_VISIBLE shows the window during creation.
HWND MakeWindow(LPCWSTR name, int x, int y, int w, int h) {
    return CreateWindowExW(0, u"TestMain", name, WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

// Matches by substring and keeps the log's order. "activate" also finds "deactivate", and "focus"
// finds both setfocus and killfocus. An entry that holds two of the words is returned twice, so
// the words given should not overlap.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& keep) {
    std::vector<std::string> out;
    for (const std::string& s : log)
        for (const std::string& k : keep)
            if (s.find(k) != std::string::npos) out.push_back(s);
    return out;
}

// ---------------------------------------------------------------------------
// Headless: the host answers
// ---------------------------------------------------------------------------
class HeadlessBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count boxes and answers from zero, so each one starts the host anew before it
        // registers a class or creates a window.
        hl::Start(hl::Options{.width = 240,
                              .height = 320,
                              .dpi = 96,
                              .dataDir = ::testing::TempDir() + "/lumenfold-messagebox-test",
                              .programName = "fatewick"});
        g_log.clear();
        g_boxesInPaint = 0;
        RegisterTestClass();
    }
    HWND MakeMain() {
        HWND h = MakeWindow(u"main", 0, 0, 240, 320);
        // Creation leaves activation, focus and paint messages behind. They are drained first and
        // the log is cleared afterwards; the other way round they would show up in the test's
        // entries.
        hl::RunUntilIdle();
        g_log.clear();
        return h;
    }
};

TEST_F(HeadlessBoxTest, AnswersComeFromTheQueueAndEveryBoxIsLogged) {
    HWND main = MakeMain();
    // Each box takes one answer, in the order queued: the three boxes below use up all three, and
    // the fourth finds the queue empty.
    hl::QueueAnswer(IDYES);
    hl::QueueAnswer(IDNO);
    hl::QueueAnswer(IDOK);
    EXPECT_EQ(MessageBoxW(main, u"Clear the profile?", u"Fatewick", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(MessageBoxW(main, u"Leave the test?", u"Fatewick", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(main, u"Done", u"Fatewick", MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_EQ(hl::Boxes().size(), 3u);
    EXPECT_EQ(hl::Boxes()[0].owner, main);
    EXPECT_EQ(hl::Boxes()[0].text, u"Clear the profile?");
    EXPECT_EQ(hl::Boxes()[0].caption, u"Fatewick");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
    // An unanswered box takes the safe answer, and the host counts it.
    EXPECT_EQ(MessageBoxW(main, u"Again?", u"Fatewick", MB_YESNO), IDNO);
    EXPECT_EQ(hl::UnansweredBoxes(), 1);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(HeadlessBoxTest, TheOwnerIsDeactivatedDisabledThenActivatedAgain) {
    HWND main = MakeMain();
    hl::QueueAnswer(IDOK);
    EXPECT_EQ(MessageBoxW(main, u"Cannot read values", u"x", MB_OK), IDOK);
    // The two words catch every activation and focus entry, so this fixes the order and also shows
    // that the owner got no extra ones.
    EXPECT_EQ(Only(g_log, {"activate", "focus"}),
              (std::vector<std::string>{"main:deactivate", "main:killfocus", "main:activate", "main:setfocus"}));
    // The pump while the box was up painted the disabled owner.
    EXPECT_EQ(Only(g_log, {"paint"}).front(), "main:paint enabled=0");
    EXPECT_EQ(GetFocus(), main);
    // The area the box covered is repainted by messages, so the pixel is read only after they have
    // run. The point 120, 160 is the middle of the 240 by 320 screen, where the box stood.
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Pixel(120, 160), 0xFFFFFFu) << "the box's area was repainted";
}

// The popup is in front and active when the box opens, but the box belongs to main. Activation
// must therefore go to the owner, and not to the topmost window or the one active before.
TEST_F(HeadlessBoxTest, TheOwnerIsActivatedEvenBelowAnotherWindow) {
    HWND main = MakeMain();
    HWND popup = MakeWindow(u"popup", 20, 20, 100, 100);
    hl::RunUntilIdle();
    ASSERT_EQ(GetActiveWindow(), popup);
    hl::QueueAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(main, u"Leave?", u"x", MB_YESNO), IDNO);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_TRUE(IsWindowEnabled(popup));
}

TEST_F(HeadlessBoxTest, BoxesNestedInAPaintRestoreTheSavedEnableStates) {
    HWND main = MakeMain();
    HWND popup = MakeWindow(u"popup", 20, 20, 100, 100);
    // Gives the box a window that was already disabled. Enabling everything when the box closes
    // would wrongly enable this one too.
    EnableWindow(popup, FALSE);
    SetActiveWindow(main);
    hl::RunUntilIdle();
    g_log.clear();
    // Set only after the queue is idle. Set earlier, a paint left over from creating the windows
    // would open boxes before their answers are queued.
    g_boxesInPaint = 2;
    // Both answers are the same, so it does not matter which of the two nested boxes takes which.
    hl::QueueAnswer(IDOK);
    hl::QueueAnswer(IDOK);
    InvalidateRect(main, nullptr, FALSE);
    hl::RunUntilIdle();
    EXPECT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
    EXPECT_EQ(Only(g_log, {"before", "after"}),
              (std::vector<std::string>{
                  "before:",                    // the outer box opens from the first paint
                  "before: box enabled=1",      // the inner one from a paint inside its loop
                  "after 1: main enabled=0 box enabled=1 active=1",  // the outer box is back
                  "after 1: main enabled=1",
              }));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_FALSE(IsWindowEnabled(popup)) << "a window disabled before the box stays disabled";
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(HeadlessBoxTest, NoOwnerAndNoWindowYet) {
    hl::QueueAnswer(IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, u"This screen is not supported.", u"x", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].owner, nullptr);
    // No window was created by the test, so an empty list also shows that the box's own window is
    // gone.
    EXPECT_TRUE(hl::Windows().empty());
}

TEST_F(HeadlessBoxTest, TheFrameworkBoxNamesTheProgramAndWarns) {
    hl::QueueAnswer(IDOK);
    // With no window to own it, the box is recorded below with a null owner; the two after
    // MakeMain are owned by main.
    EXPECT_EQ(AfxMessageBox(u"Cannot read values"), IDOK);  // before any window
    HWND main = MakeMain();
    hl::QueueAnswer(IDOK);
    hl::QueueAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox(u"Cannot read values", MB_OK, 0), IDOK);
    EXPECT_EQ(AfxMessageBox(u"Start again?", MB_YESNO | MB_ICONQUESTION), IDYES);
    ASSERT_EQ(hl::Boxes().size(), 3u);
    EXPECT_EQ(hl::Boxes()[0].owner, nullptr);
    EXPECT_EQ(hl::Boxes()[1].owner, main);
    EXPECT_EQ(hl::Boxes()[1].caption, u"fatewick");
    // The call passed MB_OK without an icon and the warning icon was added. The next box brought
    // its own question icon and keeps it unchanged.
    EXPECT_EQ(hl::Boxes()[1].type, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(hl::Boxes()[2].type, UINT(MB_YESNO | MB_ICONQUESTION));
}

// ---------------------------------------------------------------------------
// An open box across a turn of the screen
// ---------------------------------------------------------------------------
struct TurnCase {
    const char* name;
    // The screen before any turn; each turn swaps width and height.
    int width, height, dpi;
    int turns;  // 2: turned and turned back while the box is open
};
// GoogleTest finds this overload by the parameter's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class TurnedBoxTest : public ::testing::TestWithParam<TurnCase> {
protected:
    // A fresh process on a screen of this size with a full-screen main window.
    HWND Boot(int width, int height) {
        hl::Start(hl::Options{.width = width, .height = height, .dpi = GetParam().dpi, .programName = "fatewick"});
        RegisterTestClass();
        HWND h = MakeWindow(u"main", 0, 0, width, height);
        hl::RunUntilIdle();
        return h;
    }
    // A step of the person: a tap on button i of the box in front.
    static void TapButton(int i) {
        // The point is asked for at the moment of the tap, so after a turn it is the button's
        // place in the new layout.
        POINT p = hl::OpenBoxButton(i);
        hl::Down(p.x, p.y);
        hl::Up(p.x, p.y);
    }
    static constexpr LPCWSTR kText = u"Would you like to abandon the reading and go back to the main screen? "
                                     u"The cards drawn so far are put back in the deck.";
};

// First records the geometry of a box opened directly on the final screen, then, once for each
// answer, opens the box on the starting screen, turns it and compares.
TEST_P(TurnedBoxTest, IsLaidOutForTheNewScreenAndAnswers) {
    const TurnCase& c = GetParam();
    // The same box opened afresh on the screen the turns end on.
    const bool turned = c.turns % 2 == 1;
    // One turn of the 240 by 320 case ends at 320 by 240, so that is the size booted here. Two
    // turns of 480 by 640 end where they began, and the sides are not swapped.
    Boot(turned ? c.height : c.width, turned ? c.width : c.height);
    lf::BoxGeometry fresh;
    hl::QueuePerson({[&] {
        // Copied while the box is up; once it has closed, OpenBox has nothing to give.
        fresh = *hl::OpenBox();
        TapButton(1);
    }});
    ASSERT_EQ(MessageBoxW(nullptr, kText, u"Abandon Reading", MB_YESNO | MB_ICONWARNING), IDNO);

    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        HWND main = Boot(c.width, c.height);
        std::vector<std::function<void()>> steps(size_t(c.turns), [] { hl::Rotate(); });
        // The step runs inside the MessageBoxW call below, so answer and fresh, captured by
        // reference, are still alive. It comes after all the turns.
        steps.push_back([&] {
            EXPECT_EQ(hl::BoxOutOfPlace(), "");
            EXPECT_TRUE(hl::SameLayout(*hl::OpenBox(), fresh)) << "not laid out as a box opened afresh";
            TapButton(answer == IDYES ? 0 : 1);
        });
        hl::QueuePerson(steps);
        EXPECT_EQ(MessageBoxW(main, kText, u"Abandon Reading", MB_YESNO | MB_ICONWARNING), answer);
        ASSERT_EQ(hl::Boxes().size(), 1u);
        EXPECT_EQ(hl::Boxes()[0].answer, answer);
        EXPECT_FALSE(hl::OpenBox());
        EXPECT_EQ(GetActiveWindow(), main);
    }
}

// The suite uses the names as test names, so they may hold only letters, digits and underscores.
// The square cases turn without changing size.
INSTANTIATE_TEST_SUITE_P(Screens, TurnedBoxTest,
                         ::testing::Values(TurnCase{"portrait_to_landscape", 240, 320, 96, 1},
                                           TurnCase{"landscape_to_portrait", 320, 240, 96, 1},
                                           TurnCase{"small_square", 240, 240, 96, 1},
                                           TurnCase{"large_square", 480, 480, 192, 1},
                                           TurnCase{"large_portrait_to_landscape", 480, 640, 192, 1},
                                           TurnCase{"large_landscape_to_portrait", 640, 480, 192, 1},
                                           TurnCase{"large_portrait_and_back", 480, 640, 192, 2}),
                         [](const ::testing::TestParamInfo<TurnCase>& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// A person answers: the box's own loop, keys and the pen
// ---------------------------------------------------------------------------
class PersonHost : public lf::Host {
public:
    // The clock stands still and Sleep returns at once, so no test on this host depends on elapsed
    // time.
    DWORD Tick() override { return 0; }
    void Sleep(DWORD) override {}
    // The box waits for the person: the next step of the script gives input.
    void WaitForInput(int) override {
        // A box that waits longer than the script lasts ends the test with an exception instead of
        // hanging it.
        if (next >= script.size()) throw std::runtime_error("the box waits for input the test never gives");
        // The index moves on before the step runs, so a wait caused by the step itself would take
        // the following step.
        script[next++]();
    }
    std::vector<std::function<void()>> script;
    // Also tells how many waits the box needed. Whoever replaces the script must set this back to
    // 0.
    size_t next = 0;
};

void Push(lf::InputEvent::Type type, int x = 0, int y = 0, UINT vk = 0) {
    lf::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.vk = vk;
    lf::PushInput(e);
}

class PersonBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.width = 240;
        config.height = 320;
        config.dpiX = config.dpiY = 96;
        config.dataDir = ::testing::TempDir() + "/lumenfold-messagebox-test";
        config.programName = "innerscope";
        // The platform keeps the host's address, so the host is a member that lives as long as the
        // windows made below.
        lf::ResetPlatform(config, &host);
        g_log.clear();
        g_boxesInPaint = 0;
        RegisterTestClass();
        main = MakeWindow(u"main", 0, 0, 240, 320);
        Pump();
        g_log.clear();
    }
    // The platform must not keep pointing at this fixture's host.
    void TearDown() override { lf::ResetPlatform(config, nullptr); }
    // PeekMessageW does not wait, so pumping never asks the host for a step; SetUp relies on this,
    // as its script is still empty.
    static void Pump() {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }
    // The centre of button i of n on the open box.
    static POINT ButtonCentre(int i, int n) {
        std::vector<lf::WindowSnapshot> boxes = OpenBoxes();
        EXPECT_EQ(boxes.size(), 1u);
        // A failed EXPECT does not stop the function, so this keeps boxes[0] from being read when
        // no box is open.
        if (boxes.empty()) return POINT{0, 0};
        const RECT& r = boxes[0].screenRect;
        const lf::controls::ThemeTable& t = lf::controls::Theme();
        int bw = lf::controls::Scaled(t.boxButtonWidth), bh = lf::controls::Scaled(t.boxButtonHeight);
        int gap = lf::controls::Scaled(t.boxMargin), border = lf::controls::Current().border;
        // Centres the row of n buttons and n - 1 gaps in the box. If a button were 60 wide and the
        // gap 8, two buttons would take 128; in a box from 8 to 232 the row would start at 8 +
        // (224 - 128) / 2 = 56, and button 1 would have its centre at 56 + 68 + 30 = 154.
        int x0 = int(r.left) + (int(r.right - r.left) - (n * bw + (n - 1) * gap)) / 2;
        // Measured up from the bottom edge: the border, one margin, then the button's height.
        int top = int(r.bottom) - border - gap - bh;
        return POINT{x0 + i * (bw + gap) + bw / 2, top + bh / 2};
    }
    lf::PlatformConfig config;
    PersonHost host;
    HWND main = nullptr;
};

// A box with only OK has no refusing button, so Escape gives IDOK there.
TEST_F(PersonBoxTest, EnterIsTheFirstButtonAndEscapeIsNoInAYesNoBox) {
    struct Case {
        UINT type;
        UINT vk;
        int answer;
    };
    for (const Case& c : {Case{MB_YESNO, VK_ESCAPE, IDNO}, Case{MB_YESNO, VK_RETURN, IDYES},
                          Case{MB_OK, VK_ESCAPE, IDOK}, Case{MB_OK, VK_RETURN, IDOK}}) {
        host.script = {[&] {
            Push(lf::InputEvent::KeyDown, 0, 0, c.vk);
            Push(lf::InputEvent::KeyUp, 0, 0, c.vk);
        }};
        // Without this the second case would start at step 1 of a script with one step, and the
        // wait would throw.
        host.next = 0;
        EXPECT_EQ(MessageBoxW(main, u"Leave?", u"innerscope", c.type | MB_ICONQUESTION), c.answer)
            << c.type << " " << c.vk;
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(GetActiveWindow(), main);
        Pump();
    }
}

TEST_F(PersonBoxTest, ButtonsActOnPenUpAndTheWindowsBelowIgnoreThePen) {
    RECT boxRect{};
    uint32_t captionPixel = 0;
    host.script = {
        [&] {
            boxRect = OpenBoxes().at(0).screenRect;
            // Two pixels in from the corner lies in the caption, past the frame. The mask drops
            // the top byte, which is not colour.
            captionPixel = lf::Screen().Row(boxRect.top + 2)[boxRect.left + 2] & 0xFFFFFF;
            POINT yes = ButtonCentre(0, 2);
            // The point 4, 4 lies left of the box, whose left edge is at 8, so these two events
            // fall on main.
            Push(lf::InputEvent::PenDown, 4, 4);  // the disabled main window
            Push(lf::InputEvent::PenUp, 4, 4);
            Push(lf::InputEvent::PenDown, yes.x, yes.y);  // Yes pressed, then slid off
            Push(lf::InputEvent::PenMove, 4, 4);
            Push(lf::InputEvent::PenUp, 4, 4);
        },
        [&] {
            POINT no = ButtonCentre(1, 2);
            Push(lf::InputEvent::PenDown, no.x, no.y);
            Push(lf::InputEvent::PenUp, no.x, no.y);
        },
    };
    EXPECT_EQ(MessageBoxW(main, u"Abandon the test?\nYour answers are lost.", u"innerscope",
                          MB_YESNO | MB_ICONWARNING),
              IDNO);
    // Two waits show that the slid-off press on Yes did not answer the box: it was still open and
    // asked for the second step.
    EXPECT_EQ(host.next, 2u);
    // Centred, eight units from the screen's sides, under a caption bar.
    EXPECT_EQ(boxRect.left, 8);
    // 240 - 8 = 232, so both sides keep the same distance.
    EXPECT_EQ(boxRect.right, 232);
    // An odd height cannot be centred exactly, hence the tolerance of one around 320 / 2 = 160.
    EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, 160, 1);
    EXPECT_EQ(captionPixel, 0x000080u);
    EXPECT_TRUE(Only(g_log, {":down"}).empty()) << "a tap reached the disabled window";
    EXPECT_TRUE(IsWindowEnabled(main));
}

TEST_F(PersonBoxTest, AQuitSeenInTheLoopIsPostedAgainAfterTheBox) {
    // The quit is in the queue before the box opens. The script is empty, so the box has to end on
    // the quit itself; waiting for input would throw.
    PostQuitMessage(3);
    EXPECT_EQ(MessageBoxW(main, u"Leave?", u"innerscope", MB_YESNO), IDNO);
    EXPECT_TRUE(OpenBoxes().empty());
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, UINT(WM_QUIT));
    // The exit code has to survive the second posting, since the program's outer loop reads it
    // from here.
    EXPECT_EQ(m.wParam, 3u);
}

}  // namespace
