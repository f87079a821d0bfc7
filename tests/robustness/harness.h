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

// A program of this build tree: its name, its binary, and what it stores
// under HKEY_CURRENT_USER\Software\tidewell\Lumenfold\<key word>.
struct ProgramCase {
    std::string name;       // "fatewick"
    std::string binary;     // the executable
    std::u16string keyWord; // u"Fatewick"
    bool hasPrefs = true;   // "Prefs", 242 bytes
    int statusSize = 0;     // "GameStatus"
};
// The programs the build tree holds (from the build, in their order).
const std::vector<ProgramCase>& Programs();

struct Screen {
    int width, height;
};
// The six screens the programs support, modes 1 to 6.
extern const Screen kScreens[6];

// A seeded, reproducible random script of `commands` lines on a screen that
// starts at `screen` (rotations are followed): taps anywhere and on the
// page's controls, drags, keys, typed text (with letters beyond ASCII), box
// answers, rotations and short waits.
std::string RandomScript(std::mt19937& random, Screen screen, int commands);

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
