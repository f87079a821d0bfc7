// The standard controls' look: one table of colours and metrics, the scale
// they are drawn at, and the small drawing, measuring and scroll-bar helpers
// the controls and the message box share.  Everything is drawn through the
// layer's own public GDI calls.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "internal.h"

namespace lf::controls {

// Colours and metrics at 96 pixels per inch (metrics are multiplied by the
// UI scale u and truncated).
struct ThemeTable {
    COLORREF editBack = RGB(255, 255, 255);
    COLORREF editText = RGB(0, 0, 0);
    COLORREF border = RGB(0, 0, 0);
    COLORREF caret = RGB(0, 0, 0);
    COLORREF buttonFace = RGB(224, 224, 224);
    COLORREF buttonPressed = RGB(160, 160, 160);
    COLORREF buttonText = RGB(0, 0, 0);
    COLORREF radioBack = RGB(255, 255, 255);
    COLORREF radioMark = RGB(0, 0, 0);
    COLORREF scrollTrack = RGB(240, 240, 240);
    COLORREF scrollFace = RGB(224, 224, 224);
    COLORREF scrollArrow = RGB(0, 0, 0);
    COLORREF scrollArrowInactive = RGB(160, 160, 160);
    COLORREF listBack = RGB(255, 255, 255);
    COLORREF listText = RGB(0, 0, 0);
    COLORREF listSelBack = RGB(0, 0, 128);
    COLORREF listSelText = RGB(255, 255, 255);
    COLORREF boxBack = RGB(255, 255, 255);
    COLORREF boxCaptionBack = RGB(0, 0, 128);
    COLORREF boxCaptionText = RGB(255, 255, 255);
    COLORREF iconError = RGB(208, 0, 0);
    COLORREF iconWarning = RGB(255, 208, 0);
    COLORREF iconQuestion = RGB(0, 64, 192);
    COLORREF iconInformation = RGB(0, 64, 192);
    COLORREF iconGlyph = RGB(255, 255, 255);
    COLORREF iconWarningGlyph = RGB(0, 0, 0);

    int fontCell = 13;       // control font cell height
    int borderWidth = 1;     // WS_BORDER and the controls' frames
    int scrollWidth = 13;    // vertical scroll bar, and the combo's drop arrow
    int minThumb = 8;        // shortest scroll-bar thumb
    int textMargin = 1;      // EDIT text inset
    int radioDiameter = 12;
    int radioGap = 4;        // circle to caption
    int itemPadding = 2;     // combo item height = cell + padding
    int itemTextMargin = 2;  // combo item text inset
    int boxMargin = 8;       // message box: screen margin and inner spacing
    int boxCaptionPad = 3;   // caption bar = cell + 2 pads
    int boxIcon = 24;
    int boxButtonWidth = 60;
    int boxButtonHeight = 22;
};
const ThemeTable& Theme();

// The UI scale: pixels per inch (vertical) times the double nearest 1/96,
// exactly 1 at 96 and 131.
double UiScale();
// trunc(v * u), never below 1 for positive v.
int Scaled(int v);

// The theme's metrics at the current scale.
struct Metrics {
    int cell;
    int border;
    int scrollWidth;
    int minThumb;
    int textMargin;
    int radioDiameter;
    int radioGap;
    int itemHeight;
    int itemTextMargin;
};
Metrics Current();

// The control font (Tahoma at the scaled cell height), normal or bold.
// Created once per platform reset and never deleted.
HFONT ControlFont(bool bold);

// Width of text in the control font, summed per character, so that drawing
// with PrefixWidths as advances puts every glyph exactly where it was measured.
int CharWidth(bool bold, char16_t ch);
// widths[i] = width of the first i characters; size n + 1.
std::vector<int> PrefixWidths(bool bold, const char16_t* text, int n);
// Draws a single line at (x, y) with the measured advances, transparent.
void DrawLine(HDC dc, int x, int y, bool bold, const char16_t* text, int n, COLORREF color);
// The same, clipped to `clip`.
void DrawLineClipped(HDC dc, const RECT& clip, int x, int y, bool bold, const char16_t* text, int n,
                     COLORREF color);

void FillSolid(HDC dc, const RECT& r, COLORREF color);
// A frame of the given width drawn inside r.
void FrameSolid(HDC dc, const RECT& r, int width, COLORREF color);
// A filled triangle pointing up or down, centred in r, rows of odd width.
void DrawArrow(HDC dc, const RECT& r, bool up, COLORREF color);
// Face, frame and centred bold caption ('&' taken literally, clipped).
void DrawPushFace(HDC dc, const RECT& r, LPCWSTR caption, int captionLen, bool pressed);

// A vertical scroll bar: arrows at both ends and a proportional thumb in the
// track between them.  pos runs over [0, total - visible].
struct VScrollBar {
    RECT rect{};
    int total = 0;
    int visible = 0;
    int pos = 0;

    enum Hit { None, LineUp, LineDown, PageUp, PageDown, Thumb };
    int MaxPos() const { return total > visible ? total - visible : 0; }
    bool Active() const { return total > visible && visible > 0; }
    RECT UpArrow() const;
    RECT DownArrow() const;
    RECT Track() const;
    RECT ThumbRect() const;  // empty when inactive
    Hit HitTest(POINT p) const;
    // The position that puts the thumb's top at `thumbTop`.
    int PosFromThumbTop(int thumbTop) const;
    void Draw(HDC dc) const;
};

// Pen handling for a scroll bar: taps on the arrows step a line, taps on the
// track step a page, and the thumb follows the pen while it is dragged.
struct ScrollTracker {
    bool dragging = false;
    int grab = 0;  // pen y minus thumb top at the pen-down
    // Returns the new position (or the old one when the tap missed).
    int PenDown(const VScrollBar& bar, POINT p);
    int PenMove(const VScrollBar& bar, POINT p) const;
    void PenUp() { dragging = false; }
};

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline POINT PointFromLParam(LPARAM lp) {
    return POINT{LONG(int16_t(LOWORD(lp))), LONG(int16_t(HIWORD(lp)))};
}
inline bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
// WM_GETTEXT's copy: at most capacity - 1 units plus the terminator; returns
// the count; capacity 0 leaves the buffer untouched.
LRESULT CopyTextOut(const std::u16string& text, WPARAM capacity, LPARAM buffer);

// Per-window state of a control class, keyed by handle.  Handles carry
// generations, so a destroyed window's entry is never found by a new window.
template <class T>
class StateMap {
public:
    T* Get(HWND hwnd) const {
        auto it = map_.find(hwnd);
        return it == map_.end() ? nullptr : it->second.get();
    }
    T* Create(HWND hwnd) {
        auto& slot = map_[hwnd];
        slot = std::make_unique<T>();
        return slot.get();
    }
    void Erase(HWND hwnd) { map_.erase(hwnd); }
    void Clear() { map_.clear(); }

private:
    std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

// BeginPaint, draw(dc), EndPaint; the WM_PAINT of every control.
template <class Draw>
LRESULT PaintWith(HWND hwnd, Draw draw) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) draw(dc);
    EndPaint(hwnd, &ps);
    return 0;
}

// Registers a class of the layer's own (no background brush: the controls
// paint every pixel of themselves).
void RegisterControlClass(LPCWSTR name, WNDPROC proc);

// Registration, one per source file (called by RegisterBuiltinClasses, which
// also drops every control's state left from before a reset).
void RegisterEditClass();
void RegisterButtonClass();
void RegisterComboClasses();
void RegisterMessageBoxClass();
void ResetThemeCaches();

}  // namespace lf::controls
