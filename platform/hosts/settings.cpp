/*
 * Turns environment variables into checked settings, with defaults for those unset or empty.
 * ReadSettings takes them in a fixed order: the width comes before the density, whose default and
 * permitted values depend on it, and the script before the host, which it can override. The
 * remaining functions tell whether a desktop can be expected and word the message for when there
 * is none.
 */
#include "settings.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace lf::hosts {

namespace {

// A whole number in [lo, hi] that fills the text exactly.
bool ParseInt(const std::string& text, int lo, int hi, int* out) {
    // The first character must be a digit because strtol would also take leading blanks and signs,
    // such as " 5" or "+5".
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // errno catches numbers too large for a long, and the range is checked before narrowing to
    // int. Trailing text fails at *end, as in "96dpi".
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = int(v);
    return true;
}

// Unset and empty variables both come back as an empty string, so callers treat them alike.
std::string Value(const EnvLookup& env, const char* name) {
    const char* v = env(name);
    return v ? std::string(v) : std::string();
}

// Falls back from HOME to the user's entry in the password database, then to the root, so the
// result is never null.
std::string HomeDir(const EnvLookup& env) {
    std::string home = Value(env, "HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

constexpr int kMaxSide = 8192;

}  // namespace

int DefaultDpi(int width) {
    return (width == 480 || width == 640) ? 192 : 96;
}

// "/usr/bin/notes" gives "notes"; a null argv0 or one ending in a slash leaves nothing and takes
// the default.
std::string ProgramName(const char* argv0) {
    std::string name = argv0 ? argv0 : "";
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    return name.empty() ? "lumenfold" : name;
}

bool DpiFits(int width, int dpi) {
    return dpi == 96 || dpi == 131 || (DefaultDpi(width) == 192 && dpi == 192);
}

// Works on a local copy and moves it to `out` at the end, so a bad value leaves the caller's
// settings untouched.
bool ReadSettings(const EnvLookup& env, const char* argv0, Settings* out, std::string* error) {
    Settings s;

    if (std::string screen = Value(env, "LUMENFOLD_SCREEN"); !screen.empty()) {
        // Splits at the first x, so "480x640x2" fails on its second part, "640x2".
        size_t x = screen.find_first_of("xX");
        int w = 0, h = 0;
        if (x == std::string::npos || !ParseInt(screen.substr(0, x), 1, kMaxSide, &w) ||
            !ParseInt(screen.substr(x + 1), 1, kMaxSide, &h)) {
            *error = "LUMENFOLD_SCREEN must be WIDTHxHEIGHT in pixels, each side from 1 to " +
                     std::to_string(kMaxSide) +
                     " (the programs run on 240x320, 320x240, 480x640, 640x480, 240x240 and 480x480), not \"" +
                     screen + "\"";
            return false;
        }
        s.config.width = w;
        s.config.height = h;
    }

    // The default stands unless the variable is set. ParseInt has to run before DpiFits, which
    // tests the value it just stored: 192 passes on a width of 480 and is refused on 240.
    int dpi = DefaultDpi(s.config.width);
    if (std::string text = Value(env, "LUMENFOLD_DPI"); !text.empty() &&
        (!ParseInt(text, 1, 1000, &dpi) || !DpiFits(s.config.width, dpi))) {
        *error = "LUMENFOLD_DPI on a " + std::to_string(s.config.width) + "x" + std::to_string(s.config.height) +
                 " screen must be " + (DefaultDpi(s.config.width) == 192 ? "96, 131 or 192" : "96 or 131") +
                 " pixels per inch, what its page layouts are drawn for, not \"" + text + "\"";
        return false;
    }
    s.config.dpiX = s.config.dpiY = dpi;

    // Unset leaves zoom at 0, which asks for the largest fit; writing "0" explicitly is refused.
    if (std::string text = Value(env, "LUMENFOLD_ZOOM"); !text.empty() && !ParseInt(text, 1, 64, &s.zoom)) {
        *error = "LUMENFOLD_ZOOM must be a whole factor from 1 to 64, not \"" + text + "\"";
        return false;
    }

    s.script = Value(env, "LUMENFOLD_SCRIPT");
    std::string host = Value(env, "LUMENFOLD_HOST");
    if (host.empty()) {
        s.headless = !s.script.empty();
    } else if (host == "headless") {
        s.headless = true;
    } else if (host == "sdl") {
        s.headless = !s.script.empty();  // a script always runs on the headless host
    } else {
        *error = "LUMENFOLD_HOST must be \"sdl\" or \"headless\", not \"" + host + "\"";
        return false;
    }

    // Relative paths in XDG_DATA_HOME are ignored, as the base directory rules say.
    std::string data = Value(env, "XDG_DATA_HOME");
    if (data.empty() || data[0] != '/') data = HomeDir(env) + "/.local/share";
    s.config.dataDir = data + "/lumenfold";

    s.config.programName = ProgramName(argv0);

    *out = std::move(s);
    return true;
}

// Looks only at whether the variables have a value and contacts no display; one that is named but
// does not answer is found later, in SdlHost::Open.
bool DesktopNamed(const EnvLookup& env, std::string* error) {
    if (!Value(env, "DISPLAY").empty() || !Value(env, "WAYLAND_DISPLAY").empty() ||
        !Value(env, "SDL_VIDEODRIVER").empty())
        return true;
    *error = NoDesktopLine("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
}

bool ShowsNothing(const std::string& driver) {
    return strcasecmp(driver.c_str(), "offscreen") == 0 || strcasecmp(driver.c_str(), "dummy") == 0;
}

std::string NoDesktopLine(const std::string& why) {
    return "there is no desktop to open a window on (" + why +
           "); to run without a window set LUMENFOLD_HOST=headless, or LUMENFOLD_SCRIPT=FILE to drive "
           "the program by a script";
}

}  // namespace lf::hosts
