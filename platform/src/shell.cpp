// Shell calls.  There is no taskbar, start icon or input panel on our screen,
// so SHFullScreen only records, per window, the last state asked for each of
// the three.  The desktop host takes typed text for the focused field at all
// times, so it needs no input panel whether or not the button is shown.
#include <unordered_map>

#include "internal.h"

namespace lf {

namespace {

std::unordered_map<uintptr_t, DWORD>& Flags() {
    static std::unordered_map<uintptr_t, DWORD> flags;
    return flags;
}

struct Pair {
    DWORD show;
    DWORD hide;
};
constexpr Pair kPairs[] = {
    {SHFS_SHOWTASKBAR, SHFS_HIDETASKBAR},
    {SHFS_SHOWSIPBUTTON, SHFS_HIDESIPBUTTON},
    {SHFS_SHOWSTARTICON, SHFS_HIDESTARTICON},
};

}  // namespace

DWORD ShellFlags(HWND hwnd) {
    auto it = Flags().find(Raw(hwnd));
    return it == Flags().end() ? 0 : it->second;
}

bool InputPanelButtonShown(HWND hwnd) { return (ShellFlags(hwnd) & SHFS_SHOWSIPBUTTON) != 0; }

void ResetShell() { Flags().clear(); }

}  // namespace lf

BOOL SHFullScreen(HWND hwnd, DWORD state) {
    using namespace lf;
    if (instance::IsRemote(hwnd)) return instance::FullScreen(hwnd, state);
    if (!IsWindow(hwnd)) return FALSE;
    auto& flags = Flags();
    for (auto it = flags.begin(); it != flags.end();)  // forget destroyed windows
        it = IsWindow(As<HWND>(it->first)) ? std::next(it) : flags.erase(it);
    DWORD& f = flags[Raw(hwnd)];
    for (const Pair& p : kPairs) {
        if (state & p.show) f = (f & ~p.hide) | p.show;
        if (state & p.hide) f = (f & ~p.show) | p.hide;
    }
    return TRUE;
}

BOOL SHHandleWMActivate(HWND, WPARAM, LPARAM, SHACTIVATEINFO*, DWORD) { return TRUE; }

BOOL SHHandleWMSettingChange(HWND, WPARAM, LPARAM, SHACTIVATEINFO*) { return TRUE; }
