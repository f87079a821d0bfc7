// Shared pieces of the standard controls: the theme, the scale, the control
// font and its measuring, plain drawing helpers and the vertical scroll bar.
#include <cstring>

#include "controls_theme.h"

namespace lf::controls {

namespace {

// Index 0 is the normal font and 1 the bold one. The widths belong to exactly these fonts, so both
// must be reset together.
struct FontCache {
    HFONT font[2] = {nullptr, nullptr};
    // The widths measured so far: Latin-1 in a table (the width plus one,
    // 0 while not yet measured), the other characters in a map.
    int latin[2][256] = {};
    std::unordered_map<char16_t, int> widths[2];
};
FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

}  // namespace

const ThemeTable& Theme() {
    static const ThemeTable table;
    return table;
}

double UiScale() {
    int dpi = ScreenDpiY();
    // An unusable DPI counts as unscaled, as does 131. Otherwise 144 gives 1.5 and 192 gives 2.0.
    if (dpi == 96 || dpi == 131 || dpi <= 0) return 1.0;
    return double(dpi) * (1.0 / 96.0);
}

int Scaled(int v) {
    int s = int(double(v) * UiScale());
    // Fractions are cut off, so 3 at a scale of 1.5 becomes 4. A positive size stays at least 1,
    // which keeps thin borders from vanishing at small scales; 0 stays 0.
    return (v > 0 && s < 1) ? 1 : s;
}

// Computed anew from the screen DPI on each call, unlike the fonts and character widths, which
// stay as first made until ResetThemeCaches.
Metrics Current() {
    const ThemeTable& t = Theme();
    Metrics m{};
    m.cell = Scaled(t.fontCell);
    m.border = Scaled(t.borderWidth);
    m.scrollWidth = Scaled(t.scrollWidth);
    m.minThumb = Scaled(t.minThumb);
    m.textMargin = Scaled(t.textMargin);
    m.radioDiameter = Scaled(t.radioDiameter);
    m.radioGap = Scaled(t.radioGap);
    m.itemHeight = m.cell + Scaled(t.itemPadding);
    m.itemTextMargin = Scaled(t.itemTextMargin);
    return m;
}

// The font is created on first use and the cache keeps the handle, so callers must not delete it.
HFONT ControlFont(bool bold) {
    FontCache& c = Fonts();
    HFONT& f = c.font[bold ? 1 : 0];
    if (!f) {
        LOGFONTW lf{};
        // A positive lfHeight asks for the full cell height, which is what the line spacing uses;
        // a negative one would mean the character height.
        lf.lfHeight = Current().cell;
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        static const char16_t face[] = u"Tahoma";
        // sizeof includes the terminating zero, so the name is properly ended.
        std::memcpy(lf.lfFaceName, face, sizeof face);
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

void ResetThemeCaches() {
    // The GDI table is reset with the platform, so the old handles are gone.
    Fonts() = FontCache{};
}

// Wrapping, caret placement and drawing all take their widths from here, one character at a time,
// so they agree with each other.
int CharWidth(bool bold, char16_t ch) {
    FontCache& cache = Fonts();
    int* latin = ch < 256 ? &cache.latin[bold ? 1 : 0][ch] : nullptr;
    // Table entries are stored plus one: a width of 7 is kept as 8, and a true width of 0 as 1,
    // which is distinct from "not measured".
    if (latin && *latin) return *latin - 1;
    auto& widths = cache.widths[bold ? 1 : 0];
    if (!latin) {
        auto it = widths.find(ch);
        if (it != widths.end()) return it->second;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, ControlFont(bold));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, &ch, 1, &size);
    // The cached font outlives this DC, so it is deselected before the DC is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    if (latin)
        *latin = int(size.cx) + 1;
    else
        widths[ch] = int(size.cx);
    return int(size.cx);
}

// Entry i is the x of the boundary before character i, and the last entry is the total width.
// Widths 5 and 7 give 0, 5, 12; an empty text gives a single 0, so back() is valid.
std::vector<int> PrefixWidths(bool bold, const char16_t* text, int n) {
    std::vector<int> w(size_t(n) + 1, 0);
    for (int i = 0; i < n; ++i) w[size_t(i) + 1] = w[size_t(i)] + CharWidth(bold, text[i]);
    return w;
}

void DrawLine(HDC dc, int x, int y, bool bold, const char16_t* text, int n, COLORREF color) {
    // Has to come first: a negative n would turn into a huge vector size.
    if (n <= 0) return;
    std::vector<int> dx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) dx[size_t(i)] = CharWidth(bold, text[i]);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(bold));
    COLORREF oldColor = SetTextColor(dc, color);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    // Passing dx forces the advances measured by CharWidth, so the glyphs land where PrefixWidths
    // puts the caret.
    ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(n), dx.data());
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColor);
    SelectObject(dc, oldFont);
}

void DrawLineClipped(HDC dc, const RECT& clip, int x, int y, bool bold, const char16_t* text, int n,
                     COLORREF color) {
    int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    DrawLine(dc, x, y, bold, text, n, color);
    RestoreDC(dc, saved);
}

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    if (RectEmpty(r)) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void FrameSolid(HDC dc, const RECT& r, int width, COLORREF color) {
    if (width <= 0 || RectEmpty(r)) return;
    // The top and bottom strips take the corners; the side strips run only between them.
    FillSolid(dc, RECT{r.left, r.top, r.right, r.top + width}, color);
    FillSolid(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, color);
    FillSolid(dc, RECT{r.left, r.top + width, r.left + width, r.bottom - width}, color);
    FillSolid(dc, RECT{r.right - width, r.top + width, r.right, r.bottom - width}, color);
}

void DrawArrow(HDC dc, const RECT& r, bool up, COLORREF color) {
    int w = int(r.right - r.left), h = int(r.bottom - r.top);
    // The arrow is a third of the shorter side high, but at least 2 rows. In a 17 by 17 box it has
    // 5 rows, 1, 3, 5, 7 and 9 pixels wide from the tip.
    int rows = (w < h ? w : h) / 3;
    if (rows < 2) rows = 2;
    int cx = int(r.left) + w / 2;
    int top = int(r.top) + (h - rows) / 2;
    for (int k = 0; k < rows; ++k) {
        int half = up ? k : rows - 1 - k;
        int y = top + k;
        FillSolid(dc, RECT{cx - half, y, cx + half + 1, y + 1}, color);
    }
}

void DrawPushFace(HDC dc, const RECT& r, LPCWSTR caption, int captionLen, bool pressed) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    FrameSolid(dc, r, m.border, t.border);
    RECT face{r.left + m.border, r.top + m.border, r.right - m.border, r.bottom - m.border};
    FillSolid(dc, face, pressed ? t.buttonPressed : t.buttonFace);
    if (!caption || captionLen <= 0) return;
    std::vector<int> w = PrefixWidths(true, caption, captionLen);
    // A caption wider than the face gives an x left of it, so the clip cuts both ends about
    // equally. It is measured in bold because it is drawn in bold.
    int x = int(face.left) + (int(face.right - face.left) - w.back()) / 2;
    int y = int(face.top) + (int(face.bottom - face.top) - m.cell) / 2;
    DrawLineClipped(dc, face, x, y, true, caption, captionLen, t.buttonText);
}

// ---------------------------------------------------------------------------
// Vertical scroll bar
// ---------------------------------------------------------------------------
RECT VScrollBar::UpArrow() const {
    int w = int(rect.right - rect.left);
    int h = int(rect.bottom - rect.top);
    // Normally a square as wide as the bar. In a short bar each arrow gets half the height, so the
    // two cannot overlap; DownArrow uses the same rule.
    int a = w < h / 2 ? w : h / 2;
    return RECT{rect.left, rect.top, rect.right, rect.top + a};
}

RECT VScrollBar::DownArrow() const {
    int w = int(rect.right - rect.left);
    int h = int(rect.bottom - rect.top);
    int a = w < h / 2 ? w : h / 2;
    return RECT{rect.left, rect.bottom - a, rect.right, rect.bottom};
}

RECT VScrollBar::Track() const {
    return RECT{rect.left, UpArrow().bottom, rect.right, DownArrow().top};
}

RECT VScrollBar::ThumbRect() const {
    if (!Active()) return RECT{0, 0, 0, 0};
    RECT tr = Track();
    int len = int(tr.bottom - tr.top);
    // The thumb's share of the track equals the visible share of the lines: a track of 100 with 5
    // of 20 visible gives 25. The 64-bit product avoids overflow.
    int thumb = int((long long)len * visible / total);
    int minThumb = Current().minThumb;
    if (thumb < minThumb) thumb = minThumb;
    // Applied after the minimum, so on a very short track the thumb fills it instead of sticking
    // out.
    if (thumb > len) thumb = len;
    int span = len - thumb;
    // The top moves over the remaining span. With span 75, pos 3 and MaxPos() 15, it lies 15 below
    // the track's start.
    int top = int(tr.top) + (MaxPos() > 0 ? int((long long)span * pos / MaxPos()) : 0);
    return RECT{tr.left, top, tr.right, top + thumb};
}

VScrollBar::Hit VScrollBar::HitTest(POINT p) const {
    if (!Inside(rect, p)) return None;
    if (Inside(UpArrow(), p)) return LineUp;
    if (Inside(DownArrow(), p)) return LineDown;
    // The arrows are tested before this, so they are still reported on an inactive bar; PenDown's
    // clamping limits the result.
    if (!Active()) return None;
    RECT th = ThumbRect();
    if (p.y < th.top) return PageUp;
    if (p.y >= th.bottom) return PageDown;
    return Thumb;
}

// The inverse of ThumbRect, used while dragging. With span 75 and MaxPos() 15 a position is 5
// pixels, so offset 17 gives 3 and offset 18 gives 4.
int VScrollBar::PosFromThumbTop(int thumbTop) const {
    RECT tr = Track();
    RECT th = ThumbRect();
    int span = int(tr.bottom - tr.top) - int(th.bottom - th.top);
    // Without room to move or positions to choose from there is nothing to map, and a span of 0
    // would be a divisor below.
    if (span <= 0 || MaxPos() == 0) return 0;
    int offset = Clamp(thumbTop - int(tr.top), 0, span);
    // Nearest position to the thumb's place.
    return Clamp(int(((long long)offset * MaxPos() * 2 + span) / (2LL * span)), 0, MaxPos());
}

void VScrollBar::Draw(HDC dc) const {
    const ThemeTable& t = Theme();
    int b = Current().border;
    if (RectEmpty(rect)) return;
    FillSolid(dc, rect, t.scrollTrack);
    // The separating line on the left edge.
    FillSolid(dc, RECT{rect.left, rect.top, rect.left + b, rect.bottom}, t.border);
    COLORREF arrow = Active() ? t.scrollArrow : t.scrollArrowInactive;
    for (int i = 0; i < 2; ++i) {
        RECT a = i == 0 ? UpArrow() : DownArrow();
        // Starts b pixels in, so the separating line on the left stays visible.
        RECT face{a.left + b, a.top, a.right, a.bottom};
        FillSolid(dc, face, t.scrollFace);
        if (i == 0)
            FillSolid(dc, RECT{face.left, a.bottom - b, face.right, a.bottom}, t.border);
        else
            FillSolid(dc, RECT{face.left, a.top, face.right, a.top + b}, t.border);
        DrawArrow(dc, face, i == 0, arrow);
    }
    if (Active()) {
        RECT th = ThumbRect();
        RECT face{th.left + b, th.top, th.right, th.bottom};
        FillSolid(dc, face, t.scrollFace);
        FrameSolid(dc, face, b, t.border);
    }
}

// Returns the position the bar should move to and leaves applying it to the caller. Only a press
// on the thumb starts a drag.
int ScrollTracker::PenDown(const VScrollBar& bar, POINT p) {
    dragging = false;
    switch (bar.HitTest(p)) {
        case VScrollBar::LineUp: return Clamp(bar.pos - 1, 0, bar.MaxPos());
        case VScrollBar::LineDown: return Clamp(bar.pos + 1, 0, bar.MaxPos());
        case VScrollBar::PageUp: return Clamp(bar.pos - bar.visible, 0, bar.MaxPos());
        case VScrollBar::PageDown: return Clamp(bar.pos + bar.visible, 0, bar.MaxPos());
        case VScrollBar::Thumb:
            dragging = true;
            // Remembers how far below the thumb's top it was grabbed. Pressed at 46 on a thumb
            // starting at 40, grab is 6, and moving to 60 puts the top at 54, so the thumb does
            // not jump.
            grab = int(p.y) - int(bar.ThumbRect().top);
            return bar.pos;
        case VScrollBar::None: break;
    }
    return bar.pos;
}

int ScrollTracker::PenMove(const VScrollBar& bar, POINT p) const {
    if (!dragging) return bar.pos;
    return bar.PosFromThumbTop(int(p.y) - grab);
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------
LRESULT CopyTextOut(const std::u16string& text, WPARAM capacity, LPARAM buffer) {
    // Also guards the subtraction below: capacity is unsigned, so 0 - 1 would wrap to a huge
    // value.
    if (capacity == 0 || buffer == 0) return 0;
    size_t n = text.size();
    // The capacity includes the terminating zero. A buffer of 5 takes 4 characters of a longer
    // text, and the result is 4.
    if (n > capacity - 1) n = capacity - 1;
    auto* out = reinterpret_cast<WCHAR*>(buffer);
    if (n) std::memcpy(out, text.data(), n * sizeof(WCHAR));
    out[n] = 0;
    return LRESULT(n);
}

void RegisterControlClass(LPCWSTR name, WNDPROC proc) {
    WNDCLASSW wc{};
    // Any change in size repaints the whole window, which the controls need because their layout
    // depends on it.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

}  // namespace lf::controls

void lf::RegisterBuiltinClasses() {
    using namespace lf::controls;
    // Runs before the classes are registered, so no control can draw with a font handle or width
    // kept in the static cache from an earlier start.
    ResetThemeCaches();
    RegisterEditClass();
    RegisterButtonClass();
    RegisterComboClasses();
    RegisterMessageBoxClass();
}
