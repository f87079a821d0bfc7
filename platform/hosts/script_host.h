// The headless host of a real executable, driven by a script file
// (LUMENFOLD_SCRIPT).  One command a line; `#` starts a comment (except in
// the text of `type`, which is the rest of the line as written); blank lines
// are ignored; coordinates are device pixels of the screen.
//   tap X Y | down X Y | move X Y | up X Y
//   tapcontrol N      a tap in the middle of the Nth control on the screen:
//                     the visible, enabled child windows whose middle is on
//                     the screen, in the window tree's order, counted modulo
//                     their number (nothing when there is none)
//   key NAME          up down left right enter escape backspace delete home
//                     end, a letter, ctrl+<letter>
//   type TEXT         UTF-8, reaches the focused window as characters
//   answer ok|yes|no  the answer of the next message box
//   wait MS           real time passes while messages are processed
//   rotate | close | screenshot FILE (PNG, relative to the working directory)
// The program runs until idle between lines (a tap and a key press are
// released only after the press was processed).  When the script ends the
// program is closed as by `close`; if it does not quit, the process ends with
// exit code 0 after a short grace.  The machine's real clock is used.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "internal.h"

namespace lf::hosts {

struct ScriptCommand {
    enum Op { Tap, Down, Move, Up, TapControl, Key, Type, Answer, Wait, Rotate, Screenshot, Close } op;
    int line = 0;
    int x = 0;  // also the N of tapcontrol
    int y = 0;
    UINT vk = 0;
    bool ctrl = false;
    int answer = 0;
    DWORD ms = 0;
    std::u16string text;
    std::string path;
};

// Parses a script; on a bad line returns false with "FILE:LINE: reason".
bool ParseScript(const std::string& source, const std::string& fileName,
                 std::vector<ScriptCommand>* out, std::string* error);
// Reads and parses the script file at `path`; false with the reason when it
// is no readable file (a folder included) or has a bad line.
bool ReadScript(const std::string& path, std::vector<ScriptCommand>* out, std::string* error);

class ScriptHost : public Host {
public:
    ScriptHost(std::vector<ScriptCommand> commands, std::string fileName);

    DWORD Tick() override;
    void Sleep(DWORD ms) override;
    void WaitForInput(int timeoutMs) override;
    int AnswerMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override;

private:
    // Runs commands until one gives the program something to do or a `wait`
    // begins; at the end of the script closes the program.
    void Step(int timeoutMs);
    void Finish(int timeoutMs);
    void ServeInstance();
    void Fail(const ScriptCommand& c, const std::string& why);

    std::vector<ScriptCommand> commands_;
    std::string fileName_;
    size_t next_ = 0;
    // The second half of a tap or key press, given on the next idle round.
    bool releasePending_ = false;
    InputEvent release_{};
    bool waiting_ = false;
    DWORD waitUntil_ = 0;
    bool closed_ = false;
    DWORD closedAt_ = 0;
    std::deque<int> answers_;
};

}  // namespace lf::hosts
