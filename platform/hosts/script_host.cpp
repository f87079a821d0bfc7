/*
 * Reads a script into a list of commands and plays them to the program as its host, in real time.
 * Parsing finishes before play begins, so a malformed line is reported with its number before the
 * program runs. After that, calls to WaitForInput drive everything: each hands over a held
 * release, sits out part of a wait, or lets Step play commands up to the next one that yields
 * input or a pause. Message boxes take answers queued by earlier commands, so an answer must stand
 * before the command that opens its box. After the last command Finish closes the program and ends
 * the process if it lingers.
 */
#include "script_host.h"

#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host_util.h"

namespace lf::hosts {

namespace {

constexpr DWORD kCloseGraceMs = 500;
constexpr int kMaxWaitSliceMs = 50;  // instance requests are served at least this often

struct KeyName {
    const char* name;
    UINT vk;
};
constexpr KeyName kKeys[] = {
    {"up", VK_UP},         {"down", VK_DOWN},     {"left", VK_LEFT},
    {"right", VK_RIGHT},   {"enter", VK_RETURN},  {"escape", VK_ESCAPE},
    {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"home", VK_HOME},
    {"end", VK_END},
};

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Letter(const std::string& s, UINT* vk) {
    if (s.size() != 1 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    *vk = UINT(std::toupper(static_cast<unsigned char>(s[0])));
    return true;
}

// "Ctrl+S" is lowered, loses its first five characters and gives the code of 'S' with ctrl set.
// Ctrl goes with a single letter only, so "ctrl+up" is refused.
bool ParseKey(const std::string& raw, UINT* vk, bool* ctrl) {
    std::string name = Lower(raw);
    *ctrl = false;
    if (name.rfind("ctrl+", 0) == 0) {
        *ctrl = true;
        return Letter(name.substr(5), vk);
    }
    for (const KeyName& k : kKeys)
        if (name == k.name) {
            *vk = k.vk;
            return true;
        }
    return Letter(name, vk);
}

// The first character must be a digit because strtol alone would accept leading blanks and signs,
// and the end test refuses tails such as "12px". A number too big for a long comes back as
// LONG_MAX, which exceeds the limits used here, so it is refused too.
bool ParseNumber(const std::string& s, long lo, long hi, long* out) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Parses one non-blank line; returns an empty string or the reason it is bad.
std::string ParseLine(const std::string& raw, ScriptCommand* c) {
    std::string line = raw;
    // A CRLF file leaves the CR on each line; it goes first, as the control character test would
    // refuse it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A control character (a NUL above all) would cut a name or a number
    // short where the line goes on.
    for (unsigned char ch : line)
        if (ch < 0x20 && ch != '\t') return "a command line holds no control characters";
    size_t start = line.find_first_not_of(" \t");
    size_t wordEnd = line.find_first_of(" \t", start);
    std::string word = line.substr(start, wordEnd == std::string::npos ? std::string::npos : wordEnd - start);

    if (word == "type") {
        c->op = ScriptCommand::Type;
        // Taken before comments are cut and without trimming. Just one blank separates the word
        // from the text, so a second blank, a # and trailing blanks are all typed.
        std::string text = wordEnd == std::string::npos ? std::string() : line.substr(wordEnd + 1);
        if (text.empty()) return "type needs a text";
        c->text = ToU16(text.c_str());
        return std::string();
    }

    std::string rest = wordEnd == std::string::npos ? std::string() : line.substr(wordEnd);
    // A # starts a comment even in the middle of a word, so "tap 10 20#ok" reads as 10 and 20, and
    // a screenshot's file name cannot hold one.
    if (size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
    rest = Trim(rest);
    std::vector<std::string> args;
    {
        std::istringstream in(rest);
        for (std::string a; in >> a;) args.push_back(a);
    }

    struct Pointer {
        const char* name;
        ScriptCommand::Op op;
    };
    static constexpr Pointer kPointer[] = {{"tap", ScriptCommand::Tap},
                                           {"down", ScriptCommand::Down},
                                           {"move", ScriptCommand::Move},
                                           {"up", ScriptCommand::Up}};
    for (const Pointer& p : kPointer) {
        if (word != p.name) continue;
        long x = 0, y = 0;
        if (args.size() != 2 || !ParseNumber(args[0], 0, 1000000, &x) ||
            !ParseNumber(args[1], 0, 1000000, &y))
            return word + " needs two pixel coordinates X Y, each from 0 to 1000000";
        c->op = p.op;
        c->x = int(x);
        c->y = int(y);
        return std::string();
    }
    if (word == "tapcontrol") {
        long n = 0;
        if (args.size() != 1 || !ParseNumber(args[0], 0, 1000000, &n))
            return "tapcontrol needs the number of a control, from 0 to 1000000";
        c->op = ScriptCommand::TapControl;
        c->x = int(n);
        return std::string();
    }
    if (word == "key") {
        c->op = ScriptCommand::Key;
        if (args.size() != 1 || !ParseKey(args[0], &c->vk, &c->ctrl))
            return "key needs one key name (up, down, left, right, enter, escape, backspace, "
                   "delete, home, end, a letter, ctrl+<letter>)";
        return std::string();
    }
    if (word == "answer") {
        c->op = ScriptCommand::Answer;
        std::string a = args.size() == 1 ? Lower(args[0]) : std::string();
        if (a == "ok") c->answer = IDOK;
        else if (a == "yes") c->answer = IDYES;
        else if (a == "no") c->answer = IDNO;
        else return "answer needs ok, yes or no";
        return std::string();
    }
    if (word == "wait") {
        c->op = ScriptCommand::Wait;
        long ms = 0;
        // The limit, 24 hours, fits an int, which Step's conversion and the signed time difference
        // in WaitForInput rely on.
        if (args.size() != 1 || !ParseNumber(args[0], 0, 86400000, &ms))
            return "wait needs a time in milliseconds, from 0 to 86400000";
        c->ms = DWORD(ms);
        return std::string();
    }
    if (word == "screenshot") {
        c->op = ScriptCommand::Screenshot;
        if (rest.empty()) return "screenshot needs a file name";
        // The whole rest is used, not the split words, so a file name may contain blanks.
        c->path = rest;
        return std::string();
    }
    if (word == "rotate" || word == "close") {
        c->op = word == "rotate" ? ScriptCommand::Rotate : ScriptCommand::Close;
        if (!args.empty()) return word + " takes nothing after it";
        return std::string();
    }
    return "unknown command \"" + word + "\"";
}

InputEvent Event(InputEvent::Type type, int x = 0, int y = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

// Stops at the first bad line, leaving the commands before it in out. Blank and comment lines are
// skipped but still counted, so the numbers match the file. A source with no commands succeeds
// with an empty list.
bool ParseScript(const std::string& source, const std::string& fileName,
                 std::vector<ScriptCommand>* out, std::string* error) {
    out->clear();
    std::istringstream in(source);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // The trimmed copy only decides whether to skip; ParseLine gets the raw line because the
        // text of a type command may end in blanks.
        std::string content = Trim(line);
        if (content.empty() || content[0] == '#') continue;
        ScriptCommand c{};
        c.line = number;
        if (std::string why = ParseLine(line, &c); !why.empty()) {
            *error = fileName + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        out->push_back(std::move(c));
    }
    return true;
}

bool ReadScript(const std::string& path, std::vector<ScriptCommand>* out, std::string* error) {
    struct stat st;
    // Opening a folder as a stream can succeed on some systems and fail only on reading, so a
    // folder is told apart first.
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = "LUMENFOLD_SCRIPT must name a script file, and \"" + path + "\" is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it passes as an empty script.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        *error = "cannot read the script \"" + path + "\"";
        return false;
    }
    return ParseScript(text.str(), path, out, error);
}

ScriptHost::ScriptHost(std::vector<ScriptCommand> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

DWORD ScriptHost::Tick() { return BootMillis(); }

void ScriptHost::Sleep(DWORD ms) { RealSleep(ms); }

int ScriptHost::AnswerMessageBox(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    std::fprintf(stderr, "messagebox %s\n", BoxLine(caption, text).c_str());
    int answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else {
        answer = SafeAnswer(type);
        std::fprintf(stderr, "messagebox had no queued answer: took %s\n", answer == IDNO ? "No" : "OK");
    }
    std::fflush(stderr);
    return answer;
}

// Does not return, which is why callers go on without a return after it. _Exit runs no destructors
// and need not flush open streams, hence the explicit flushes.
void ScriptHost::Fail(const ScriptCommand& c, const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", fileName_.c_str(), c.line, why.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(2);
}

// Waits up to `ms` (-1: the longest slice), serving requests of other starts
// of the program meanwhile.
static void IdleFor(int ms) {
    // Longer waits are cut into slices and the caller comes back for the rest: a wait of 3000 ms
    // spends about 50 of them here.
    if (ms < 0 || ms > kMaxWaitSliceMs) ms = kMaxWaitSliceMs;
    int fd = instance::PollFd();
    if (fd < 0) {
        RealSleep(DWORD(ms));
        return;
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, ms) > 0 && (p.revents & POLLIN)) instance::Serve();
}

void ScriptHost::ServeInstance() { IdleFor(0); }

void ScriptHost::WaitForInput(int timeoutMs) {
    ServeInstance();
    // The release goes out on a later call than its press, so the program gets to handle the press
    // first. It also precedes any new command.
    if (releasePending_) {
        releasePending_ = false;
        PushInput(release_);
        return;
    }
    if (waiting_) {
        // The signed difference stays right when the clock wraps: an end at 100 seen from
        // 4294967290 leaves 106 ms. A wait that has run out falls through to the next command in
        // the same call.
        int left = int(int32_t(waitUntil_ - BootMillis()));
        if (left > 0) {
            IdleFor(timeoutMs < 0 ? left : std::min(left, timeoutMs));
            return;
        }
        waiting_ = false;
    }
    Step(timeoutMs);
}

// Commands that give the program nothing to handle, such as answer, screenshot and a wait of 0,
// continue the loop; the others return so that the program can react before the next command
// plays.
void ScriptHost::Step(int timeoutMs) {
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        switch (c.op) {
        case ScriptCommand::Tap:
        case ScriptCommand::Down:
        case ScriptCommand::Move:
        case ScriptCommand::Up: {
            const Surface& screen = Screen();
            if (c.x >= screen.width || c.y >= screen.height)
                Fail(c, "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is outside the " +
                            std::to_string(screen.width) + "x" + std::to_string(screen.height) + " screen");
            InputEvent::Type type = c.op == ScriptCommand::Move ? InputEvent::PenMove
                                    : c.op == ScriptCommand::Up ? InputEvent::PenUp
                                                                : InputEvent::PenDown;
            PushInput(Event(type, c.x, c.y));
            if (c.op == ScriptCommand::Tap) {
                release_ = Event(InputEvent::PenUp, c.x, c.y);
                releasePending_ = true;
            }
            return;
        }
        case ScriptCommand::TapControl: {
            const Surface& screen = Screen();
            std::vector<POINT> middles;
            for (const WindowSnapshot& w : SnapshotWindows()) {
                if (w.depth == 0 || !w.visible || !w.enabled) continue;
                POINT p{(w.screenRect.left + w.screenRect.right) / 2,
                        (w.screenRect.top + w.screenRect.bottom) / 2};
                if (p.x >= 0 && p.y >= 0 && p.x < screen.width && p.y < screen.height)
                    middles.push_back(p);
            }
            // With no control to tap, the command is passed over without an error.
            if (middles.empty()) continue;
            // The number wraps round the list of visible, enabled windows below the top level
            // whose middle is on the screen: with five of them, 7 taps index 2.
            const POINT p = middles[size_t(c.x) % middles.size()];
            PushInput(Event(InputEvent::PenDown, p.x, p.y));
            release_ = Event(InputEvent::PenUp, p.x, p.y);
            releasePending_ = true;
            return;
        }
        case ScriptCommand::Key: {
            InputEvent e = Event(InputEvent::KeyDown);
            e.vk = c.vk;
            e.ctrl = c.ctrl;
            PushInput(e);
            e.type = InputEvent::KeyUp;
            release_ = e;
            releasePending_ = true;
            return;
        }
        case ScriptCommand::Type:
            for (char16_t ch : c.text) {
                InputEvent e = Event(InputEvent::Char);
                e.ch = ch;
                PushInput(e);
            }
            return;
        case ScriptCommand::Answer:
            answers_.push_back(c.answer);
            continue;
        case ScriptCommand::Wait:
            if (c.ms == 0) continue;
            waiting_ = true;
            waitUntil_ = BootMillis() + c.ms;
            // At most one slice is spent here; waiting_ makes later WaitForInput calls sit out the
            // rest before any further command.
            IdleFor(timeoutMs < 0 ? int(c.ms) : std::min(int(c.ms), timeoutMs));
            return;
        case ScriptCommand::Rotate:
            PushInput(Event(InputEvent::Rotate));
            return;
        case ScriptCommand::Screenshot:
            if (!WritePng(c.path, Screen())) Fail(c, "cannot write the screenshot \"" + c.path + "\"");
            continue;
        case ScriptCommand::Close:
            PushInput(Event(InputEvent::Close));
            return;
        }
    }
    Finish(timeoutMs);
}

// The first call pushes Close, and later ones give the program kCloseGraceMs from then to quit. A
// close command in the script does not set closed_, so if the program is still running another
// Close follows.
void ScriptHost::Finish(int timeoutMs) {
    if (!closed_) {
        closed_ = true;
        closedAt_ = BootMillis();
        PushInput(Event(InputEvent::Close));
        return;
    }
    DWORD elapsed = BootMillis() - closedAt_;
    if (elapsed >= kCloseGraceMs) {
        std::fprintf(stderr, "%s: the script ended and the program did not quit when closed; ending it\n",
                     fileName_.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        // Ending the program by force still counts as success, unlike Fail, which exits with 2.
        std::_Exit(0);
    }
    int left = int(kCloseGraceMs - elapsed);
    IdleFor(timeoutMs < 0 ? left : std::min(left, timeoutMs));
}

}  // namespace lf::hosts
