// The robustness harness: each program's real binary of this build tree run
// headless on seeded random scripts, killed at random instants while it
// saves, and its stored records read back afterwards.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace robust {

struct Screen {
    int width, height;
};

// The three layouts of the screens, as the programs lay their pages out:
// tall (240x320, 480x640), landscape (320x240, 640x480) and square.
enum Layout { Tall = 1, Landscape = 2, Square = 4 };
Layout LayoutOf(Screen screen);

// A box in a program's own pixels, both edges included, in the layouts of
// the mask: the pixels of the small screens, which the large ones double.
struct Box {
    unsigned layouts;
    int left, top, right, bottom;
};

// The boxes of the screen's layout, in the screen's own pixels (a large
// screen's taps are halved, so each pixel of a box is two of the screen's).
std::vector<Box> ScreenBoxes(const std::vector<Box>& boxes, Screen screen);

// A program of this build tree: its name, its binary, and what it stores
// under HKEY_CURRENT_USER\Software\tidewell\Lumenfold\<key word>.
struct ProgramCase {
    std::string name;       // "fatewick"
    std::string binary;     // the executable
    std::u16string keyWord; // u"Fatewick"
    bool hasPrefs = true;   // "Prefs", 242 bytes
    int statusSize = 0;     // "GameStatus"
    // Where a tap on the main menu quits: its exit box (the first of a
    // layout is the one it draws).
    std::vector<Box> exitBoxes;
    // Where its pages' rows and buttons mostly are: the main menu's rows (and
    // those of its busiest pages) and the bar of the back, previous and next
    // buttons.
    std::vector<Box> targets;
};
// The programs the build tree holds (from the build, in their order).
const std::vector<ProgramCase>& Programs();

// The six screens the programs support, modes 1 to 6.
extern const Screen kScreens[6];

// A seeded, reproducible random script of `commands` lines on a screen that
// starts at `screen` (rotations are followed): taps anywhere, on the
// program's targets and on the page's controls, drags, keys, typed text
// (with letters beyond ASCII), box answers, rotations and short waits.  No
// tap or drag begins in the program's exit box but the last line, a tap
// there that closes the program when the main menu is up, so that the runs
// go on to the end of their scripts and deep into the pages.
std::string RandomScript(std::mt19937& random, const ProgramCase& program, Screen screen, int commands);

// The random runs of the tests: for each program and mode, kFuzzSegments
// processes in a row on one data folder, each on a script of
// kFuzzSegmentCommands lines.  Series 0 is what the tests run; the other
// series are more of the same, for longer runs by hand.
constexpr int kFuzzSegments = 4;
constexpr int kFuzzSegmentCommands = 150;
uint32_t Seed(const std::string& program, int a, int b);
std::string FuzzScript(const ProgramCase& program, int mode, int segment, int commands = kFuzzSegmentCommands,
                       int series = 0);

// One run of a program.
struct RunResult {
    bool started = false;
    bool exited = false;   // ended by itself (else by a signal)
    int exitCode = -1;
    int signal = 0;
    bool killed = false;   // by the harness
    // Killed inside a commit of its key: it had begun writing the key's
    // temporary file and had got no further (see KillPlan::AtCommit).
    bool killedInCommit = false;
    bool timedOut = false;
    int64_t microseconds = 0;  // from the start to the end
    std::string errors;    // standard error
};

// When to kill the program: never, at a time since its start, or inside
// its first commit of its key, `microseconds` after the commit opened the
// key's temporary file.  That commit is held there, whatever the load: the
// temporary file is made a pipe before the run and kept nearly full, so the
// program's writing of the new key file stops part of the way (with up to
// half of it written) and goes no further until it is killed.  The pipe then
// gives way to a plain file of the bytes the program wrote, as a kill in the
// middle of writing leaves them.  A run that never commits is not held.
struct KillPlan {
    enum Kind { Never, AtTime, AtCommit } kind = Never;
    int64_t microseconds = 0;
};

// Runs a binary on the headless host with the script, the screen and the
// data folder (XDG_DATA_HOME) given, until it ends, the plan kills it, or
// `timeoutMs` passes (then it is killed and the run times out).
RunResult RunProgram(const ProgramCase& program, const std::string& script, Screen screen,
                     const std::string& dataHome, const KillPlan& plan, int timeoutMs);

// The bytes of a file (none when there is none).
std::string ReadBytes(const std::string& path);

// The file of the program's key under dataHome.
std::string KeyFile(const ProgramCase& program, const std::string& dataHome);

// What is wrong with a run that had to end by itself with exit code 0 and
// no sanitizer report; empty when nothing is.
std::string RunFault(const RunResult& run);

// What is wrong with the store under dataHome after a run: a file kept aside
// as damaged, a key file the layer cannot read whole (reading repairs it), a
// value of the program's key missing, of the wrong type or size, or a value
// it does not own; empty when the store is sound.  `mustExist`: the records
// must be there.
std::string StoreFault(const ProgramCase& program, const std::string& dataHome, bool mustExist);

// A fresh folder of its own under the temporary folder, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Where a failing script is kept for a developer to run again.
std::string KeepScript(const std::string& name, const std::string& script);

}  // namespace robust
