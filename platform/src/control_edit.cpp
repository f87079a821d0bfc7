// "EDIT": the single-line entry field, and the read-only multi-line text view
// with its vertical scroll bar.
#include "controls_theme.h"

namespace lf::controls {

namespace {

// Counted in UTF-16 units. SetText cuts longer text to this length, and EntryChar refuses further
// characters once it is reached.
constexpr size_t kEntryLimit = 32767;  // single-line fields
// Text past this length is dropped when it is set, so WM_GETTEXT and WM_GETTEXTLENGTH report the
// shortened copy.
constexpr size_t kViewLimit = 2048;    // the view keeps its own copy of this much

// One wrapped line, held as an offset and a count into EditState::text. It owns no characters, so
// it is meaningless once that text changes.
struct Line {
    int start;
    int length;
};

struct EditState {
    bool multiline = false;
    bool readOnly = false;
    bool border = false;
    bool focused = false;
    std::u16string text;
    // Single line.
    int caret = 0;
    // Pixels of text hidden past the left edge. The caret above is an index from 0 to text.size()
    // and stands before the character at that index.
    int scrollX = 0;
    // View: the wrapped layout, valid for `layoutWidth` until the text changes.
    std::vector<Line> lines;
    // -1 makes the next Layout call wrap again. SetText needs this, because `lines` holds offsets
    // into the text it has just replaced.
    int layoutWidth = -1;
    // Index into `lines` of the first line shown, not a pixel offset.
    int top = 0;
    ScrollTracker tracker;
    // True from a press anywhere on the bar until the button is released or the capture is lost.
    // tracker.dragging is narrower: only a press on the thumb sets it.
    bool trackingBar = false;
};

StateMap<EditState>& States() {
    static StateMap<EditState> map;
    return map;
}

std::u16string FromPointer(LPCWSTR s, size_t limit) {
    std::u16string out;
    // A null pointer counts as empty text, which lets WM_CREATE pass on a missing window name.
    if (!s) return out;
    while (*s && out.size() < limit) out.push_back(*s++);
    return out;
}

// The rectangle inside the border.
RECT Inner(HWND hwnd, const EditState& st) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    if (st.border) {
        int b = Current().border;
        rc = RECT{rc.left + b, rc.top + b, rc.right - b, rc.bottom - b};
        // A window smaller than its two borders gives an empty rectangle here, not an inverted one
        // with negative sizes.
        if (rc.right < rc.left) rc.right = rc.left;
        if (rc.bottom < rc.top) rc.bottom = rc.top;
    }
    return rc;
}

// Draws the border (with WS_BORDER) and returns the rectangle inside it.
RECT DrawBorder(HWND hwnd, const EditState& st, HDC dc) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    if (st.border) FrameSolid(dc, rc, Current().border, Theme().border);
    return Inner(hwnd, st);
}

// ---------------------------------------------------------------------------
// The view's layout
// ---------------------------------------------------------------------------
RECT ViewScrollRect(const RECT& inner) {
    int w = Current().scrollWidth;
    int left = int(inner.right) - w;
    // In a view narrower than the bar, the bar takes the whole width and ViewTextRect becomes
    // empty.
    if (left < inner.left) left = inner.left;
    return RECT{left, inner.top, inner.right, inner.bottom};
}

RECT ViewTextRect(const RECT& inner) {
    RECT sb = ViewScrollRect(inner);
    return RECT{inner.left, inner.top, sb.left, inner.bottom};
}

// Can be zero or negative in a very narrow view. WrapParagraph copes, since it puts at least one
// character on each line it fills.
int WrapWidth(const RECT& inner) {
    RECT tr = ViewTextRect(inner);
    return int(tr.right - tr.left) - 2 * Current().textMargin;
}

// Length of a line break starting at i ("\r\r\n", "\r\n", "\r", "\n"), or 0.
int BreakLength(const std::u16string& t, size_t i) {
    if (t[i] == u'\n') return 1;
    if (t[i] != u'\r') return 0;
    // The longest form is tested first. Otherwise "\r\r\n" would be read as "\r" followed by
    // "\r\n" and show an extra empty line.
    if (i + 2 < t.size() && t[i + 1] == u'\r' && t[i + 2] == u'\n') return 3;
    if (i + 1 < t.size() && t[i + 1] == u'\n') return 2;
    return 1;
}

// Wraps one paragraph [start, end) into lines no wider than `width`: at
// spaces, or inside a word longer than a line at the last character that fits.
void WrapParagraph(const std::u16string& t, int start, int end, int width, std::vector<Line>& out) {
    // An empty paragraph still takes up a line, so consecutive breaks appear as blank lines.
    if (start == end) {
        out.push_back(Line{start, 0});
        return;
    }
    int pos = start;
    while (pos < end) {
        // i: the first character that does not fit (a line holds at least one).
        int x = 0;
        int i = pos;
        while (i < end) {
            int w = CharWidth(false, t[size_t(i)]);
            // The i > pos test lets the first character through even when it is too wide. Without
            // it pos would not advance and the outer loop would not end.
            if (x + w > width && i > pos) break;
            x += w;
            ++i;
        }
        if (i >= end) {
            out.push_back(Line{pos, end - pos});
            break;
        }
        int brk = i;
        if (t[size_t(i)] != u' ') {
            // Looks back for the last space on this line. With characters 10 wide and width 40,
            // "ab cde" stops at i = 4 ('d'), finds the space at 2, and gives the lines "ab" and
            // "cde". Stopping before pos keeps brk greater than pos; with no space found, the word
            // is cut at i.
            for (int k = i - 1; k > pos; --k) {
                if (t[size_t(k)] == u' ') {
                    brk = k;
                    break;
                }
            }
        }
        // The blanks at the break belong to neither line.
        int lineEnd = brk;
        while (lineEnd > pos && t[size_t(lineEnd) - 1] == u' ') --lineEnd;
        int next = brk;
        while (next < end && t[size_t(next)] == u' ') ++next;
        // The length can be 0 when the stretch before the break is all blanks. next is at least
        // brk, which is past pos, so each round moves forward.
        out.push_back(Line{pos, lineEnd - pos});
        pos = next;
    }
}

// Rebuilds `lines` by cutting the text at hard breaks and wrapping each piece. Code that reads
// st.lines has to come through here first, which ViewBar does.
void Layout(EditState& st, int width) {
    if (st.layoutWidth == width) return;
    st.lines.clear();
    const std::u16string& t = st.text;
    size_t start = 0;
    size_t i = 0;
    while (i < t.size()) {
        int br = BreakLength(t, i);
        if (br) {
            WrapParagraph(t, int(start), int(i), width, st.lines);
            i += size_t(br);
            start = i;
        } else {
            ++i;
        }
    }
    // The piece after the last break is added even when empty, so empty text has one line and
    // "a\n" has two.
    WrapParagraph(t, int(start), int(t.size()), width, st.lines);
    st.layoutWidth = width;
}

int VisibleLines(const RECT& inner) {
    int lineH = Current().cell;
    int h = int(inner.bottom - inner.top);
    // Counts whole lines only: a height of 50 with 16-pixel lines gives 3. PaintView still draws
    // the cut-off fourth line.
    return lineH > 0 && h > 0 ? h / lineH : 0;
}

// Builds the bar afresh from the window size and the text on each call; only st.top persists.
// Layout has to run before bar.total is read. bar.pos is copied unclamped, so PaintView corrects
// it itself.
VScrollBar ViewBar(HWND hwnd, EditState& st) {
    RECT inner = Inner(hwnd, st);
    Layout(st, WrapWidth(inner));
    VScrollBar bar;
    bar.rect = ViewScrollRect(inner);
    bar.total = int(st.lines.size());
    bar.visible = VisibleLines(inner);
    bar.pos = st.top;
    return bar;
}

// The one path by which scroll messages, keys and the pen move the view. Callers may pass a
// position out of range, and nothing is repainted when the clamped position is unchanged.
void ScrollViewTo(HWND hwnd, EditState& st, int top) {
    VScrollBar bar = ViewBar(hwnd, st);
    top = Clamp(top, 0, bar.MaxPos());
    if (top != st.top) {
        st.top = top;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

void PaintView(HWND hwnd, EditState& st, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    RECT inner = DrawBorder(hwnd, st, dc);
    VScrollBar bar = ViewBar(hwnd, st);
    // A wider or taller window can leave fewer positions than before, so the stored top is clamped
    // before it is used as an index. bar.pos is then updated to keep the thumb in step with the
    // lines.
    st.top = Clamp(st.top, 0, bar.MaxPos());
    bar.pos = st.top;
    RECT tr = ViewTextRect(inner);
    FillSolid(dc, tr, t.editBack);
    int saved = SaveDC(dc);
    IntersectClipRect(dc, tr.left, tr.top, tr.right, tr.bottom);
    int y = int(tr.top);
    for (size_t i = size_t(st.top); i < st.lines.size() && y < tr.bottom; ++i, y += m.cell) {
        const Line& ln = st.lines[i];
        DrawLine(dc, int(tr.left) + m.textMargin, y, false, st.text.data() + ln.start, ln.length,
                 t.editText);
    }
    RestoreDC(dc, saved);
    // Drawn after RestoreDC, because the clip set above covers only the text area.
    bar.Draw(dc);
}

// ---------------------------------------------------------------------------
// The single-line field
// ---------------------------------------------------------------------------
int EntryVisibleWidth(const RECT& inner) {
    return int(inner.right - inner.left) - 2 * Current().textMargin;
}

// Scrolls sideways so that the caret stays inside the field.
void KeepCaretVisible(HWND hwnd, EditState& st) {
    RECT inner = Inner(hwnd, st);
    int visible = EntryVisibleWidth(inner);
    // Holds text.size() + 1 entries, so indexing with a caret at the very end is valid.
    std::vector<int> w = PrefixWidths(false, st.text.data(), int(st.text.size()));
    int caretX = w[size_t(st.caret)];
    if (visible <= 1) {
        st.scrollX = caretX;
        return;
    }
    // The caret may stand at most visible - 1 pixels in, so that it still has a pixel column
    // inside. With visible 61 and the caret at 100, scrollX becomes at least 40.
    if (caretX - st.scrollX > visible - 1) st.scrollX = caretX - (visible - 1);
    if (caretX < st.scrollX) st.scrollX = caretX;
    // Leave no blank room at the right while the text could fill it.
    int maxScroll = w.back() - (visible - 1);
    // If that text then shrinks to a width of 80, maxScroll is 20 and scrollX drops from 40 to 20.
    // Text that fits entirely gives a negative maxScroll and returns to 0.
    if (st.scrollX > maxScroll) st.scrollX = maxScroll > 0 ? maxScroll : 0;
}

void PaintEntry(HWND hwnd, EditState& st, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    RECT inner = DrawBorder(hwnd, st, dc);
    FillSolid(dc, inner, t.editBack);
    int saved = SaveDC(dc);
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    // Where character 0 would start; it lies left of the field once the text is scrolled.
    int x0 = int(inner.left) + m.textMargin - st.scrollX;
    int y0 = int(inner.top) + m.textMargin;
    // Draw only the characters that can show.
    std::vector<int> w = PrefixWidths(false, st.text.data(), int(st.text.size()));
    // Skips characters that end at or before the left edge; `last` then stops at the first one
    // starting at or beyond the right edge. Characters cut by an edge are kept and left to the
    // clip.
    int first = 0;
    while (first < int(st.text.size()) && x0 + w[size_t(first) + 1] <= inner.left) ++first;
    int last = first;
    while (last < int(st.text.size()) && x0 + w[size_t(last)] < inner.right) ++last;
    DrawLine(dc, x0 + w[size_t(first)], y0, false, st.text.data() + first, last - first,
             t.editText);
    // The caret is painted as part of the field, so a focus change has to invalidate the window to
    // show or hide it.
    if (st.focused) {
        int cx = x0 + w[size_t(st.caret)];
        FillSolid(dc, RECT{cx, y0, cx + m.border, y0 + m.cell}, t.caret);
    }
    RestoreDC(dc, saved);
}

// Converts a client x to the nearest caret index, undoing the margin and scroll that PaintEntry
// applies.
int CaretFromX(HWND hwnd, const EditState& st, int x) {
    RECT inner = Inner(hwnd, st);
    int local = x - int(inner.left) - Current().textMargin + st.scrollX;
    std::vector<int> w = PrefixWidths(false, st.text.data(), int(st.text.size()));
    int best = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        int d = w[i] - local;
        int bd = w[size_t(best)] - local;
        // The strict comparison leaves a tie with the left boundary. With boundaries 0, 10 and 20,
        // x = 14 and x = 15 both give index 1, and 16 gives 2.
        if ((d < 0 ? -d : d) < (bd < 0 ? -bd : bd)) best = int(i);
    }
    return best;
}

void EntryChanged(HWND hwnd, EditState& st) {
    KeepCaretVisible(hwnd, st);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Edits return early through EntryChanged, or without repainting when nothing can be removed.
// Caret moves fall through to the shared code at the end and work in read-only fields too.
void EntryKey(HWND hwnd, EditState& st, UINT vk) {
    int n = int(st.text.size());
    switch (vk) {
        case VK_BACK:
            if (st.readOnly || st.caret == 0) return;
            st.text.erase(size_t(st.caret) - 1, 1);
            --st.caret;
            EntryChanged(hwnd, st);
            return;
        case VK_DELETE:
            if (st.readOnly || st.caret >= n) return;
            st.text.erase(size_t(st.caret), 1);
            EntryChanged(hwnd, st);
            return;
        case VK_LEFT: st.caret = st.caret > 0 ? st.caret - 1 : 0; break;
        case VK_RIGHT: st.caret = st.caret < n ? st.caret + 1 : n; break;
        case VK_HOME: st.caret = 0; break;
        case VK_END: st.caret = n; break;
        default: return;
    }
    KeepCaretVisible(hwnd, st);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void EntryChar(HWND hwnd, EditState& st, char16_t ch) {
    // Control characters (Backspace arrives as a key, Enter and Tab are ignored).
    if (st.readOnly || ch < 0x20 || ch == 0x7F) return;
    if (st.text.size() >= kEntryLimit) return;
    st.text.insert(size_t(st.caret), 1, ch);
    ++st.caret;
    EntryChanged(hwnd, st);
}

// Used for both WM_CREATE and WM_SETTEXT. st.multiline must be set beforehand, as it selects the
// length limit. The read-only flag does not apply here; it blocks only typing and deleting.
void SetText(HWND hwnd, EditState& st, LPCWSTR text) {
    st.text = FromPointer(text, st.multiline ? kViewLimit : kEntryLimit);
    st.caret = int(st.text.size());
    st.scrollX = 0;
    st.layoutWidth = -1;
    st.top = 0;
    if (!st.multiline) KeepCaretVisible(hwnd, st);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Also serves the arrow and page keys, which pass the SB_ code in place of a real wParam. Targets
// are left unclamped because ScrollViewTo limits them.
LRESULT ViewScrollMessage(HWND hwnd, EditState& st, WPARAM wp) {
    VScrollBar bar = ViewBar(hwnd, st);
    int top = st.top;
    switch (LOWORD(wp)) {
        case SB_LINEUP: top -= 1; break;
        case SB_LINEDOWN: top += 1; break;
        case SB_PAGEUP: top -= bar.visible; break;
        case SB_PAGEDOWN: top += bar.visible; break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = bar.MaxPos(); break;
        case SB_THUMBTRACK:
        // The position travels in 16 bits. That is enough: kViewLimit characters can make at most
        // 2049 lines.
        case SB_THUMBPOSITION: top = int(HIWORD(wp)); break;
        default: return 0;
    }
    ScrollViewTo(hwnd, st, top);
    return 0;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    EditState* st = States().Get(hwnd);
    if (msg == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        st = States().Create(hwnd);
        DWORD style = cs ? DWORD(cs->style) : DWORD(GetWindowLongW(hwnd, GWL_STYLE));
        st->multiline = (style & ES_MULTILINE) != 0;
        st->readOnly = (style & ES_READONLY) != 0;
        st->border = (style & WS_BORDER) != 0;
        SetText(hwnd, *st, cs ? cs->lpszName : nullptr);
        return 0;
    }
    // Messages that arrive before WM_CREATE or after WM_DESTROY find no state and get the default
    // handling.
    if (!st) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
        case WM_DESTROY:
            // Released before the state is erased, so that a WM_CAPTURECHANGED sent from here
            // still finds it.
            if (GetCapture() == hwnd) ReleaseCapture();
            States().Erase(hwnd);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as done. The paint routines fill the whole client area, and
            // skipping the erase avoids flicker.
            return 1;
        case WM_PAINT:
            return PaintWith(hwnd, [&](HDC dc) {
                if (st->multiline)
                    PaintView(hwnd, *st, dc);
                else
                    PaintEntry(hwnd, *st, dc);
            });
        case WM_SIZE:
            st->layoutWidth = -1;
            // The visible width has changed, so the old sideways scroll may hide the caret or
            // leave blank room.
            if (!st->multiline) KeepCaretVisible(hwnd, *st);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            st->focused = msg == WM_SETFOCUS;
            // Losing the focus ends a drag; the WM_CAPTURECHANGED case then clears the tracking
            // state.
            if (!st->focused && st->trackingBar && GetCapture() == hwnd) ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETTEXT:
            SetText(hwnd, *st, reinterpret_cast<LPCWSTR>(lp));
            return TRUE;
        case WM_GETTEXT:
            return CopyTextOut(st->text, wp, lp);
        case WM_GETTEXTLENGTH:
            return LRESULT(st->text.size());
        case EM_GETLINECOUNT:
            if (!st->multiline) return 1;
            // Called only for its layout: the lines may be stale, or not yet built if the view was
            // never painted.
            ViewBar(hwnd, *st);
            return LRESULT(st->lines.size());
        case EM_GETFIRSTVISIBLELINE:
            return st->multiline ? st->top : 0;
        case WM_LBUTTONDOWN: {
            POINT p = PointFromLParam(lp);
            if (GetFocus() != hwnd) SetFocus(hwnd);
            st = States().Get(hwnd);  // the focus change may have destroyed us
            if (!st) return 0;
            if (st->multiline) {
                VScrollBar bar = ViewBar(hwnd, *st);
                if (Inside(bar.rect, p)) {
                    // PenDown only computes the new position; ScrollViewTo applies it. An arrow or
                    // page press therefore scrolls once, while a thumb press returns the current
                    // position and starts a drag.
                    ScrollViewTo(hwnd, *st, st->tracker.PenDown(bar, p));
                    st->trackingBar = true;
                    SetCapture(hwnd);
                }
            } else {
                st->caret = CaretFromX(hwnd, *st, int(p.x));
                KeepCaretVisible(hwnd, *st);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            // Capture is also held after an arrow or page press, so dragging has to be checked for
            // moves to be ignored in that case.
            if (st->multiline && st->trackingBar && st->tracker.dragging) {
                VScrollBar bar = ViewBar(hwnd, *st);
                ScrollViewTo(hwnd, *st, st->tracker.PenMove(bar, PointFromLParam(lp)));
            }
            return 0;
        case WM_LBUTTONUP:
            if (st->trackingBar) {
                st->trackingBar = false;
                st->tracker.PenUp();
                if (GetCapture() == hwnd) ReleaseCapture();
            }
            return 0;
        case WM_CAPTURECHANGED:
            st->trackingBar = false;
            st->tracker.PenUp();
            return 0;
        case WM_KEYDOWN:
            if (st->multiline) {
                // Each case returns, so a view never reaches EntryKey, and its text cannot be
                // edited even without ES_READONLY.
                switch (wp) {
                    case VK_UP: return ViewScrollMessage(hwnd, *st, SB_LINEUP);
                    case VK_DOWN: return ViewScrollMessage(hwnd, *st, SB_LINEDOWN);
                    case VK_PRIOR: return ViewScrollMessage(hwnd, *st, SB_PAGEUP);
                    case VK_NEXT: return ViewScrollMessage(hwnd, *st, SB_PAGEDOWN);
                    default: return 0;
                }
            }
            EntryKey(hwnd, *st, UINT(wp));
            return 0;
        case WM_KEYUP:
            return 0;
        case WM_CHAR:
            if (!st->multiline) EntryChar(hwnd, *st, char16_t(wp));
            return 0;
        case WM_VSCROLL:
            return st->multiline ? ViewScrollMessage(hwnd, *st, wp) : 0;
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

// Clearing the map drops state left by windows of an earlier registration, so a reused handle
// cannot pick it up.
void RegisterEditClass() {
    States().Clear();
    RegisterControlClass(u"EDIT", EditProc);
}

}  // namespace lf::controls
