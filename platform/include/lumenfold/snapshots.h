// What the hosts report of the screen's windows and message boxes, for tests
// and scripts.
#pragma once

#include <string>
#include <vector>

#include "lumenfold/platform.h"

namespace lf {

// A window: its place in the tree, its class, text and id, its rectangle on
// the screen and its state.
struct WindowSnapshot {
    HWND hwnd = nullptr;
    HWND parent = nullptr;
    int depth = 0;
    std::u16string className;
    std::u16string text;
    int id = 0;
    RECT screenRect{};
    DWORD style = 0;
    DWORD exStyle = 0;
    bool visible = false;
    bool enabled = false;
    bool focused = false;
    bool active = false;
};

// An open message box as laid out, in screen pixels: its window, its text
// and its buttons in order, and whether the text had to be cut to fit the
// screen.
struct BoxGeometry {
    RECT window{};
    RECT text{};
    std::vector<RECT> buttons;
    bool textCut = false;
};

}  // namespace lf
