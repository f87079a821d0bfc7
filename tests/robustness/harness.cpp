#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "internal.h"
#include "records.h"

extern char** environ;

namespace robust {

namespace fs = std::filesystem;

const Screen kScreens[6] = {{240, 320}, {320, 240}, {480, 640}, {640, 480}, {240, 240}, {480, 480}};

namespace {

constexpr unsigned kShort = Landscape | Square;
constexpr unsigned kAll = Tall | Landscape | Square;

// The bar of the back, previous and next buttons of the pages: along the
// foot of the tall screens, at the top right of the others.
const std::vector<Box> kButtonBars = {
    {Tall, 0, 284, 239, 319},
    {Landscape, 200, 0, 319, 70},
    {Square, 120, 0, 239, 70},
};

// What each program keeps (the records under its key), where its main menu
// has its exit box and where its main menu and its busiest pages have their
// rows, as its tap handlers read them.
struct Known {
    const char* name;
    const char16_t* keyWord;
    bool hasPrefs;
    int statusSize;
    std::vector<Box> exitBoxes;
    std::vector<Box> rows;
};
const Known kKnown[] = {
    // The exit box is tested at both corners whatever the layout; in the
    // landscape one the logo covers the lower part of the portrait one.
    {"innerscope", u"Innerscope", true, TestStatusRecordSize,
     {{kAll & ~Landscape, 222, 0, 240, 17}, {kAll, 302, 0, 320, 17}, {Landscape, 222, 0, 240, 9}},
     // The main menu's rows, and the answer row of the question pages.
     {{Tall, 50, 172, 192, 267}, {Landscape, 90, 120, 232, 215}, {Square, 50, 120, 192, 215},
      {Tall, 8, 220, 232, 259}, {Landscape, 48, 190, 272, 229}, {Square, 8, 190, 232, 229}}},
    {"creaseway", u"Creaseway", true, PalmStatusRecordSize,
     {{Tall | Square, 222, 0, 240, 17}, {Landscape, 302, 0, 320, 17}},
     {{Tall, 72, 154, 196, 259}, {Landscape, 112, 124, 236, 229}, {Square, 72, 124, 196, 229}}},
    {"skyloom", u"Skyloom", false, ZodiacStatusRecordSize,
     {{Tall | Square, 222, 0, 240, 17}, {Landscape, 302, 0, 320, 17}},
     {{Tall, 32, 230, 208, 294}, {Landscape, 72, 168, 248, 232}, {Square, 32, 168, 208, 232}}},
    // The start page's buttons are controls; its information box is drawn.
    {"fatewick", u"Fatewick", true, ReadingStatusRecordSize,
     {{Tall | Square, 220, 4, 238, 21}, {Landscape, 260, 4, 278, 21}},
     {{Tall | Square, 184, 4, 216, 24}, {Landscape, 224, 4, 256, 24}}},
};

std::vector<ProgramCase> ParsePrograms() {
    // "name=path,name=path", from the build.
    std::vector<ProgramCase> out;
    std::stringstream list(LF_PROGRAMS);
    for (std::string item; std::getline(list, item, ',');) {
        size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        ProgramCase p;
        p.name = item.substr(0, eq);
        p.binary = item.substr(eq + 1);
        for (const Known& k : kKnown)
            if (p.name == k.name) {
                p.keyWord = k.keyWord;
                p.hasPrefs = k.hasPrefs;
                p.statusSize = k.statusSize;
                p.exitBoxes = k.exitBoxes;
                p.targets = k.rows;
                p.targets.insert(p.targets.end(), kButtonBars.begin(), kButtonBars.end());
                out.push_back(p);
            }
    }
    return out;
}

int Pick(std::mt19937& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

// Text a person might type, some of it beyond ASCII (accents, Greek, CJK and
// a character outside the basic plane, which is two UTF-16 units).
std::string RandomText(std::mt19937& random) {
    static const char* const kPieces[] = {
        "a", "e", "n", "o", "s", "t", "M", "Q", "Z", "0", "1", "2", "7", "9", " ", ":", "-",
        ".", "'", "\"", "&", "%", "#", "\\", "/", "\xc3\xa9", "\xc3\x9f", "\xce\xa9",
        "\xe6\xbc\xa2", "\xf0\x9f\x98\x80", "14:28", "Nobody", "2005"};
    std::string text;
    const int n = Pick(random, 1, 14);
    for (int i = 0; i < n; ++i) text += kPieces[Pick(random, 0, int(std::size(kPieces)) - 1)];
    return text;
}

std::string RandomKey(std::mt19937& random) {
    static const char* const kNames[] = {"up", "down", "up", "down", "left", "right", "enter",
                                         "escape", "backspace", "delete", "home", "end"};
    const int r = Pick(random, 0, 9);
    if (r < 7) return kNames[Pick(random, 0, int(std::size(kNames)) - 1)];
    std::string letter(1, char('a' + Pick(random, 0, 25)));
    return r < 9 ? letter : "ctrl+" + letter;
}

}  // namespace

const std::vector<ProgramCase>& Programs() {
    static const std::vector<ProgramCase> programs = ParsePrograms();
    return programs;
}

Layout LayoutOf(Screen screen) {
    return screen.width > screen.height ? Landscape : screen.width == screen.height ? Square : Tall;
}

std::vector<Box> ScreenBoxes(const std::vector<Box>& boxes, Screen screen) {
    const int k = std::max(screen.width, screen.height) >= 480 ? 2 : 1;
    const Layout layout = LayoutOf(screen);
    std::vector<Box> out;
    for (const Box& b : boxes) {
        if (!(b.layouts & layout)) continue;
        Box s{b.layouts, k * b.left, k * b.top, k * b.right + k - 1, k * b.bottom + k - 1};
        s.right = std::min(s.right, screen.width - 1);
        s.bottom = std::min(s.bottom, screen.height - 1);
        if (s.left <= s.right && s.top <= s.bottom) out.push_back(s);
    }
    return out;
}

namespace {

bool InAny(const std::vector<Box>& boxes, int x, int y) {
    for (const Box& b : boxes)
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    return false;
}

}  // namespace

std::string RandomScript(std::mt19937& random, const ProgramCase& program, Screen screen, int commands) {
    std::ostringstream out;
    int w = screen.width, h = screen.height;
    std::vector<Box> exits, targets;
    auto turned = [&] {
        exits = ScreenBoxes(program.exitBoxes, Screen{w, h});
        targets = ScreenBoxes(program.targets, Screen{w, h});
    };
    turned();
    // A point anywhere, or in one of the targets, but out of the exit box.
    auto point = [&](bool targeted) {
        for (;;) {
            int x = Pick(random, 0, w - 1), y = Pick(random, 0, h - 1);
            if (targeted && !targets.empty()) {
                const Box& b = targets[size_t(Pick(random, 0, int(targets.size()) - 1))];
                x = Pick(random, b.left, b.right);
                y = Pick(random, b.top, b.bottom);
            }
            if (!InAny(exits, x, y)) return std::pair(x, y);
        }
    };
    for (int i = 0; i + 1 < commands; ++i) {
        const int r = Pick(random, 0, 99);
        if (r < 30) {
            // Half of the taps anywhere, half where the rows and buttons are.
            const auto [x, y] = point(r < 15);
            out << "tap " << x << ' ' << y << '\n';
        } else if (r < 48) {
            // The page's buttons, radios and fields, which plain taps seldom hit.
            out << "tapcontrol " << Pick(random, 0, 40) << '\n';
        } else if (r < 54) {
            auto [px, py] = point(false);
            out << "down " << px << ' ' << py << '\n';
            for (int m = Pick(random, 1, 4); m > 0; --m) {
                px = std::clamp(px + Pick(random, -60, 60), 0, w - 1);
                py = std::clamp(py + Pick(random, -60, 60), 0, h - 1);
                out << "move " << px << ' ' << py << '\n';
            }
            out << "up " << px << ' ' << py << '\n';
        } else if (r < 68) {
            out << "key " << RandomKey(random) << '\n';
        } else if (r < 76) {
            out << "type " << RandomText(random) << '\n';
        } else if (r < 89) {
            static const char* const kAnswers[] = {"yes", "no", "ok"};
            out << "answer " << kAnswers[Pick(random, 0, 2)] << '\n';
        } else if (r < 94) {
            out << "rotate\n";
            std::swap(w, h);
            turned();
        } else {
            out << "wait " << Pick(random, 1, 30) << '\n';
        }
    }
    if (commands > 0 && !exits.empty()) {
        const Box& b = exits.front();
        out << "tap " << (b.left + b.right) / 2 << ' ' << (b.top + b.bottom) / 2 << '\n';
    }
    return out.str();
}

uint32_t Seed(const std::string& program, int a, int b) {
    return uint32_t(std::hash<std::string>{}(program + "/" + std::to_string(a) + "/" + std::to_string(b)) &
                    0xFFFFFFFFu);
}

std::string FuzzScript(const ProgramCase& program, int mode, int segment, int commands, int series) {
    std::mt19937 random(Seed(program.name, mode, segment + kFuzzSegments * series));
    return RandomScript(random, program, kScreens[mode - 1], commands);
}

// ---------------------------------------------------------------------------
// Running a program
// ---------------------------------------------------------------------------
namespace {

using Clock = std::chrono::steady_clock;

int64_t MicrosSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t).count();
}

std::string KeyFolder(const std::string& dataHome) {
    return dataHome + "/lumenfold/registry/HKEY_CURRENT_USER/Software/tidewell/Lumenfold";
}

// A commit held part of the way through writing the key's temporary file.
// The file is made a pipe before the run; the harness holds it open for
// reading and writing (so the program's open of it does not wait) and fills
// it to within `room` bytes of its capacity, so the program's writes stop
// for good once they have used the room.  The room is half the key file as
// it stands, and a new key file is about as long as the old (the records
// have fixed sizes), so the program writes part of the new file, never the
// whole: it cannot flush it nor rename it over the key until it is killed.
class HeldCommit {
public:
    explicit HeldCommit(const std::string& keyFile) : path_(keyFile + ".tmp") {
        if (!Make(keyFile)) Drop();
    }
    ~HeldCommit() { Drop(); }
    HeldCommit(const HeldCommit&) = delete;
    HeldCommit& operator=(const HeldCommit&) = delete;

    bool ready() const { return watch_ >= 0; }
    int watch() const { return watch_; }

    // True once the program has opened the temporary file.
    bool Entered() {
        alignas(inotify_event) char buffer[4096];
        const std::string name = fs::path(path_).filename().string();
        for (ssize_t n; !entered_ && (n = read(watch_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t off = 0; off < n;) {
                auto* e = reinterpret_cast<inotify_event*>(buffer + off);
                if (e->len && name == e->name) entered_ = true;
                off += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return entered_;
    }

    // After the run: the pipe gives way to a plain file of what the program
    // wrote, if it entered the commit, or to nothing.  True when the commit
    // was held to the end of the run (the program never got past its write
    // to remove or rename the file).
    bool Release() {
        if (pipe_ < 0) return false;
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = read(pipe_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(n));
        const bool held = Ours();
        Drop();
        if (!held || !entered_) return false;
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::string_view part = std::string_view(bytes).substr(std::min(filler_, bytes.size()));
        const bool written = write(fd, part.data(), part.size()) == ssize_t(part.size());
        close(fd);
        return written && bytes.size() >= filler_;
    }

private:
    bool Make(const std::string& keyFile) {
        const std::string folder = fs::path(keyFile).parent_path().string();
        std::error_code ec;
        fs::create_directories(folder, ec);  // as the first save would
        struct stat key;
        const size_t room = stat(keyFile.c_str(), &key) == 0 ? size_t(key.st_size) / 2 : 0;
        unlink(path_.c_str());  // what an earlier kill left
        struct stat made;
        if (mkfifo(path_.c_str(), 0600) != 0 || lstat(path_.c_str(), &made) != 0) return false;
        inode_ = made.st_ino;
        pipe_ = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (pipe_ < 0) return false;
        fcntl(pipe_, F_SETPIPE_SZ, 1);  // the smallest it can be: one page
        const int capacity = fcntl(pipe_, F_GETPIPE_SZ);
        if (capacity <= 0) return false;
        const std::string filler(size_t(capacity) - std::min(room, size_t(capacity)), '\0');
        if (!filler.empty() && write(pipe_, filler.data(), filler.size()) != ssize_t(filler.size()))
            return false;
        filler_ = filler.size();
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return watch_ >= 0 && inotify_add_watch(watch_, folder.c_str(), IN_OPEN) >= 0;
    }

    // The temporary file is still the pipe the harness made.
    bool Ours() const {
        struct stat now;
        return inode_ != 0 && lstat(path_.c_str(), &now) == 0 && S_ISFIFO(now.st_mode) && now.st_ino == inode_;
    }

    // Gives the pipe up and removes it, unless the program removed it.
    void Drop() {
        if (Ours()) unlink(path_.c_str());
        inode_ = 0;
        if (pipe_ >= 0) close(pipe_);
        if (watch_ >= 0) close(watch_);
        pipe_ = watch_ = -1;
    }

    std::string path_;
    int pipe_ = -1;
    int watch_ = -1;
    ino_t inode_ = 0;
    size_t filler_ = 0;  // the harness's own bytes, ahead of the program's
    bool entered_ = false;
};

// The environment of a run: ours, with the device and the data folder set.
std::vector<std::string> RunEnvironment(const std::string& scriptPath, Screen screen,
                                        const std::string& dataHome) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (v.rfind("LUMENFOLD_", 0) == 0 || v.rfind("XDG_DATA_HOME=", 0) == 0) continue;
        env.emplace_back(v);
    }
    env.push_back("LUMENFOLD_HOST=headless");
    env.push_back("LUMENFOLD_SCRIPT=" + scriptPath);
    env.push_back("LUMENFOLD_SCREEN=" + std::to_string(screen.width) + "x" +
                  std::to_string(screen.height));
    env.push_back("XDG_DATA_HOME=" + dataHome);
    // Leaks the layer does not own (fontconfig's), as the test command sets it.
    if (!std::getenv("LSAN_OPTIONS")) env.push_back(std::string("LSAN_OPTIONS=suppressions=") + LF_LSAN_SUPPRESSIONS);
    return env;
}

}  // namespace

RunResult RunProgram(const ProgramCase& program, const std::string& script, Screen screen,
                     const std::string& dataHome, const KillPlan& plan, int timeoutMs) {
    RunResult result;
    static std::atomic<int> runs{0};
    const std::string tag = dataHome + "/run" + std::to_string(++runs);
    const std::string scriptPath = tag + ".script", errorsPath = tag + ".stderr";
    std::ofstream(scriptPath, std::ios::binary) << script;

    std::unique_ptr<HeldCommit> held;
    if (plan.kind == KillPlan::AtCommit) held = std::make_unique<HeldCommit>(KeyFile(program, dataHome));

    std::vector<std::string> env = RunEnvironment(scriptPath, screen, dataHome);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = program.binary;
    char* argv[] = {binary.data(), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDWR);
        int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
        }
        if (errors >= 0) dup2(errors, 2);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    if (pid < 0) return result;
    result.started = true;

    int64_t killAt = plan.kind == KillPlan::AtTime ? plan.microseconds : -1;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        const int64_t now = MicrosSince(start);
        if (killAt >= 0 && now >= killAt) {
            kill(pid, SIGKILL);
            result.killed = true;
            killAt = -1;
        } else if (now > int64_t(timeoutMs) * 1000) {
            kill(pid, SIGKILL);
            result.timedOut = true;
        }
        const bool watching = held && held->ready() && killAt < 0 && !result.killed;
        if (watching && held->Entered()) killAt = MicrosSince(start) + plan.microseconds;
        // Close to a kill: spin; otherwise sleep a little.
        if (killAt < 0 || killAt - MicrosSince(start) > 2000) {
            pollfd p{watching ? held->watch() : -1, POLLIN, 0};
            poll(&p, 1, 1);
        }
    }
    result.microseconds = MicrosSince(start);
    if (held) result.killedInCommit = held->Release() && result.killed;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    result.errors = ReadBytes(errorsPath);
    return result;
}

std::string RunFault(const RunResult& run) {
    if (!run.started) return "the program could not be started";
    for (const char* mark : {"Sanitizer", "runtime error:"})
        if (run.errors.find(mark) != std::string::npos)
            return "a sanitizer report:\n" + run.errors;
    if (run.timedOut) return "the program did not end in time (a hang?)\n" + run.errors;
    if (!run.exited)
        return "the program died of signal " + std::to_string(run.signal) + " (" +
               strsignal(run.signal) + ")\n" + run.errors;
    if (run.exitCode != 0)
        return "the program exited with " + std::to_string(run.exitCode) + "\n" + run.errors;
    return std::string();
}

// ---------------------------------------------------------------------------
// The store after a run
// ---------------------------------------------------------------------------
namespace {

// Every file of the store and its bytes; `damaged` collects the ones the
// layer kept aside.
std::map<std::string, std::string> StoreFiles(const std::string& store, std::vector<std::string>& damaged) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    if (!fs::exists(store, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(store, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().string();
        if (path.find(".damaged-") != std::string::npos) damaged.push_back(path);
        if (entry.path().extension() == ".reg") files[path] = ReadBytes(path);
    }
    return files;
}

// The names of the values a key file lists ("Name"=...).
std::set<std::string> ListedValues(const std::string& text) {
    std::set<std::string> names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '"') continue;
        size_t end = line.find("\"=");
        names.insert(end == std::string::npos ? line : line.substr(1, end - 1));
    }
    return names;
}

}  // namespace

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string KeyFile(const ProgramCase& program, const std::string& dataHome) {
    return KeyFolder(dataHome) + "/" + lf::ToUtf8(program.keyWord) + ".reg";
}

std::string StoreFault(const ProgramCase& program, const std::string& dataHome, bool mustExist) {
    const std::string store = dataHome + "/lumenfold/registry";
    const std::string keyFile = KeyFile(program, dataHome);
    std::vector<std::string> damaged;
    const std::map<std::string, std::string> before = StoreFiles(store, damaged);
    if (!damaged.empty()) return "a key file was found damaged and kept aside: " + damaged[0];
    auto key = before.find(keyFile);
    if (key == before.end()) return mustExist ? "no key file " + keyFile : std::string();

    std::set<std::string> owned = {"GameStatus"};
    if (program.hasPrefs) owned.insert("Prefs");
    const std::set<std::string> listed = ListedValues(key->second);
    for (const std::string& name : listed)
        if (!owned.count(name)) return "the key holds a value it does not own: " + name;
    if (mustExist && listed != owned) return "the key lacks one of its records:\n" + key->second;

    // Read back through the layer, as the program's next start does.
    lf::ResetRegistry(dataHome + "/lumenfold");
    HKEY handle = nullptr;
    const std::u16string path = u"Software\\tidewell\\Lumenfold\\" + program.keyWord;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return "the key cannot be opened";
    std::string fault;
    for (const std::string& name : listed) {
        std::vector<BYTE> data(8192);
        DWORD type = 0, size = DWORD(data.size());
        const std::u16string wide = lf::ToU16(name.c_str());
        const int expected = name == "Prefs" ? PrefsRecordSize : program.statusSize;
        if (RegQueryValueExW(handle, wide.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            fault = "the value " + name + " cannot be read";
        else if (type != REG_BINARY)
            fault = "the value " + name + " is not binary";
        else if (int(size) != expected)
            fault = "the value " + name + " holds " + std::to_string(size) + " bytes, not " +
                    std::to_string(expected);
        else if (name == "Prefs" && data[0] != 1)
            fault = "the stored Prefs are not initialised";
        if (!fault.empty()) break;
    }
    RegCloseKey(handle);
    lf::ResetRegistry(std::string());
    if (!fault.empty()) return fault + "\n" + key->second;

    // Reading must not have had to repair anything.
    const std::map<std::string, std::string> after = StoreFiles(store, damaged);
    if (!damaged.empty()) return "reading the store found a damaged file: " + damaged[0];
    if (after != before) return "reading the store changed it (a repair)";
    return std::string();
}

TempFolder::TempFolder(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("lumenfold-" + tag + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::string KeepScript(const std::string& name, const std::string& script) {
    std::error_code ec;
    fs::create_directories(LF_ROBUSTNESS_KEEP, ec);
    const std::string path = std::string(LF_ROBUSTNESS_KEEP) + "/" + name + ".script";
    std::ofstream(path, std::ios::binary) << script;
    return path;
}

}  // namespace robust
