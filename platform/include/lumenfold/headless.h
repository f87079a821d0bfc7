// The headless host for in-process tests: a fresh platform on a virtual
// clock, input pushed by the test, the queue pumped until idle, and the
// screen, the window tree and the message boxes open to inspection.
//
//   lf::headless::Start({.width = 240, .height = 320});
//   HWND w = CreateWindowExW(...);
//   lf::headless::RunUntilIdle();
//   lf::headless::Tap(10, 20);
//   EXPECT_EQ(lf::headless::Pixel(10, 20), 0xFF0000u);
//
// Input functions only queue input; Tap also pumps (press, idle, release,
// idle) the way a person taps.  Message boxes are answered from the queue of
// QueueAnswer; a box that finds the queue empty is a fault of the test: it is
// counted in UnansweredBoxes() and takes the safe answer (No or OK).  A box
// can also be left to a person (QueuePerson): it stays open, runs its own
// loop, and takes what the test's steps give it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lumenfold/platform.h"
#include "lumenfold/snapshots.h"

namespace lf::headless {

struct Options {
    int width = 480;
    int height = 640;
    int dpi = 0;  // 0: 96 for screens 240 or 320 wide, 192 for 480 or 640 wide, else 96
    DWORD startTick = 0;
    std::string dataDir;
    std::string programName = "test";
};

// Resets the whole platform to a fresh process with this screen and clock.
void Start(const Options& options = Options());

// Stylus and keys, in screen pixels.  They queue input; nothing runs yet.
void Down(int x, int y);
void Move(int x, int y);
void Up(int x, int y);
void Key(UINT vk, bool ctrl = false);  // key down, then key up
void Type(const std::u16string& text);  // characters to the focused window
void Rotate();                          // the screen turns: width and height swap
void Close();                           // the desktop close button
// Down, run until idle, up, run until idle.
void Tap(int x, int y);

// The virtual clock: GetTickCount() is startTick plus everything advanced;
// Sleep advances it too, without waiting.
void Advance(DWORD ms);

// Pumps the queue (PeekMessageW, TranslateAcceleratorW on the main window
// when `accel` is given, TranslateMessageW, DispatchMessageW) until nothing
// is left.  Stops at WM_QUIT, which is remembered; once it was seen this does
// nothing.  Throws std::runtime_error when the queue never goes idle.
void RunUntilIdle(HACCEL accel = nullptr);
bool QuitPosted();
int QuitExitCode();

// The screen.
uint32_t Pixel(int x, int y);  // 0xRRGGBB; 0 outside the screen
bool WritePng(const std::string& path);

// The window tree (top-level windows from the top down, each followed by its
// descendants), and the first window matching a class, a control id or a text.
std::vector<WindowSnapshot> Windows();
std::optional<WindowSnapshot> FindByClass(const std::u16string& className);
std::optional<WindowSnapshot> FindById(int id);
std::optional<WindowSnapshot> FindByText(const std::u16string& text);

// Message boxes.
void QueueAnswer(int id);  // IDOK, IDYES, IDNO, IDCANCEL
struct BoxRecord {
    HWND owner = nullptr;
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
    int answer = 0;
};
const std::vector<BoxRecord>& Boxes();
int UnansweredBoxes();

// The next box, in the place of a queued answer, waits for a person: it
// opens and runs its own loop, and each time that loop waits for input the
// next step runs.  Steps only queue input (Down, Up, Key, Rotate: no Tap);
// the box's answer is what that input gives, and goes into its BoxRecord.
// A box that waits when no step is left is a fault of the test (it throws).
void QueuePerson(std::vector<std::function<void()>> steps);
// The message box in front, as laid out now; none when no box is open.
std::optional<BoxGeometry> OpenBox();
// The centre of button i of the box in front (0, 0 when there is none).
POINT OpenBoxButton(int i);
// What is wrong with the box in front: empty when a box is open, in front
// and active, lies on the screen with its frame drawn on all four sides, and
// shows its text whole.
std::string BoxOutOfPlace();
// Whether two boxes have one layout: window, text and buttons.
bool SameLayout(const BoxGeometry& a, const BoxGeometry& b);

}  // namespace lf::headless
