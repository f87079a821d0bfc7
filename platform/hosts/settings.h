// Device settings of a run, read from the environment (the programs' command
// line is theirs and carries none):
//   LUMENFOLD_SCREEN  WxH, default 480x640
//   LUMENFOLD_DPI     pixels per inch, default by screen width (see DefaultDpi);
//                     only the densities of DpiFits
//   LUMENFOLD_ZOOM    whole factor of the desktop window, default: what fits
//   LUMENFOLD_HOST    sdl | headless; default sdl, headless with a script
//   LUMENFOLD_SCRIPT  FILE of commands for the headless host
// and the stored data under $XDG_DATA_HOME/lumenfold (~/.local/share/lumenfold).
#pragma once

#include <functional>
#include <string>

#include "internal.h"

namespace lf::hosts {

struct Settings {
    PlatformConfig config;
    int zoom = 0;  // 0: the largest whole factor that fits the desktop
    bool headless = false;
    std::string script;  // empty: none
};

// 96 for screens 240 or 320 wide, 192 for 480 or 640 wide, otherwise 96:
// the two scalings of the programs (by width and by pixels per inch) agree.
int DefaultDpi(int width);
// Whether the programs' layouts are drawn for `dpi` on a screen `width`
// wide.  The pages draw at one scale on the small screens and at twice it on
// the large ones, while their controls, pop-ups and repainted areas follow
// the pixels per inch (96 and 131 give 1, 192 gives 2).  A large screen runs
// at 192, or at 96 or 131 as the handheld's unscaled mode (its controls at
// their logical size); a small screen at 192 would put the controls off the
// screen.  So: 96 or 131 on a screen 240 or 320 wide (and on the sizes the
// programs refuse), 96, 131 or 192 on one 480 or 640 wide.
bool DpiFits(int width, int dpi);

// The executable's file name, "lumenfold" when there is none.
std::string ProgramName(const char* argv0);

using EnvLookup = std::function<const char*(const char*)>;
// Fills `out` from the environment; on a bad value returns false with a
// message naming the variable.
bool ReadSettings(const EnvLookup& env, const char* argv0, Settings* out, std::string* error);

// The desktop window needs a desktop: DISPLAY or WAYLAND_DISPLAY, or a video
// driver asked for by name in SDL_VIDEODRIVER.  Otherwise SDL would fall back
// to a driver that shows nothing and the program would run unseen, so this
// returns false with the line to print.
bool DesktopNamed(const EnvLookup& env, std::string* error);
// SDL's video drivers that draw into memory only.
bool ShowsNothing(const std::string& driver);
// The line for a start that found no desktop; `why` says what was missing.
std::string NoDesktopLine(const std::string& why);

}  // namespace lf::hosts
