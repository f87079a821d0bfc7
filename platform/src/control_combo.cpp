// "COMBOBOX" with CBS_DROPDOWNLIST: a closed box showing the selection, and
// a drop list opened by a tap, a topmost window that takes no activation and
// holds the pen until it closes.
#include "controls_theme.h"

namespace lf::controls {

namespace {

constexpr const char16_t* kListClass = u"ComboDropList";

// Owns the items and the selection; the open list holds no copy and looks this up by handle on
// every message. sel is either CB_ERR or an index into items.
struct ComboState {
    std::vector<std::u16string> items;
    int sel = CB_ERR;
    int given = 0;        // the height given at creation: the dropped-down total
    HWND list = nullptr;  // the open drop list
    bool swallowUp = false;  // a tap outside the list closed it: eat its pen-up
};

// Exists only while a list window does. At most one of trackingItems and trackingBar is set,
// depending on where the pen went down.
struct ListState {
    HWND combo = nullptr;
    // The first row shown. It can be out of range after the items change, so Geometry clamps it
    // before use.
    int top = 0;
    int hot = -1;  // the item under the pen while it is down on the items
    bool trackingItems = false;
    bool trackingBar = false;
    // Set before the list gives up the pen, so that the resulting WM_CAPTURECHANGED does not start
    // a second close.
    bool closing = false;
    ScrollTracker tracker;
};

StateMap<ComboState>& Combos() {
    static StateMap<ComboState> map;
    return map;
}
StateMap<ListState>& Lists() {
    static StateMap<ListState> map;
    return map;
}

// One row plus scaled padding and both borders: a row of 20, padding of 4 and a border of 1 make
// 26.
int BoxHeight() {
    Metrics m = Current();
    return m.itemHeight + Scaled(Theme().itemPadding) + 2 * m.border;
}

// The parent's handler runs inside this call and may destroy the combo, so callers make it their
// last step and touch no state afterwards.
void Notify(HWND combo, WORD code) {
    HWND parent = GetParent(combo);
    if (parent)
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code),
                     reinterpret_cast<LPARAM>(combo));
}

// ---------------------------------------------------------------------------
// The drop list
// ---------------------------------------------------------------------------
struct ListGeometry {
    RECT items;  // the item rows (inside the border, left of the bar)
    VScrollBar bar;
    bool hasBar = false;
};

// Worked out anew at each use instead of being stored, so it follows changes of items, size and
// metrics. With an inner height of 100 and rows of 20, five rows show, and a sixth item brings the
// bar.
ListGeometry Geometry(HWND list, const ListState& ls, const ComboState& cs) {
    Metrics m = Current();
    RECT rc{};
    GetClientRect(list, &rc);
    RECT inner{rc.left + m.border, rc.top + m.border, rc.right - m.border, rc.bottom - m.border};
    ListGeometry g{};
    // Counts whole rows only; a row cut off at the bottom does not count as visible. The test
    // keeps a zero row height from dividing.
    int visible = m.itemHeight > 0 ? int(inner.bottom - inner.top) / m.itemHeight : 0;
    int n = int(cs.items.size());
    g.hasBar = n > visible;
    g.items = inner;
    if (g.hasBar) {
        g.items.right = inner.right - m.scrollWidth;
        // In a list narrower than its bar the item area becomes empty instead of turning inside
        // out.
        if (g.items.right < g.items.left) g.items.right = g.items.left;
        g.bar.rect = RECT{g.items.right, inner.top, inner.right, inner.bottom};
    }
    g.bar.total = n;
    g.bar.visible = visible;
    g.bar.pos = Clamp(ls.top, 0, g.bar.MaxPos());
    return g;
}

// Gives -1 outside the rows and also in the blank space below the last item. With the first row at
// 2, rows of 20 and the pen 45 pixels down, 45 / 20 is 2 and the result is item 4.
int ItemAt(const ListGeometry& g, const ComboState& cs, POINT p) {
    if (!Inside(g.items, p)) return -1;
    int i = g.bar.pos + int(p.y - g.items.top) / Current().itemHeight;
    return i < int(cs.items.size()) ? i : -1;
}

// Scrolls the list so that item i shows, as the top row where possible.
void ScrollListTo(HWND list, ListState& ls, const ComboState& cs, int top) {
    ListGeometry g = Geometry(list, ls, cs);
    top = Clamp(top, 0, g.bar.MaxPos());
    if (top != ls.top) {
        ls.top = top;
        InvalidateRect(list, nullptr, FALSE);
    }
}

// Scrolls no further than needed. With five rows showing from 2 (items 2 to 6), item 8 moves the
// top to 8 - 5 + 1 = 4, item 1 moves it to 1, and item 4 changes nothing.
void ShowItem(HWND list, ListState& ls, const ComboState& cs, int i) {
    if (i < 0) return;
    ListGeometry g = Geometry(list, ls, cs);
    int top = ls.top;
    if (i < top) top = i;
    if (g.bar.visible > 0 && i >= top + g.bar.visible) top = i - g.bar.visible + 1;
    ScrollListTo(list, ls, cs, top);
}

void PaintList(HWND list, ListState& ls, const ComboState& cs, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    RECT rc{};
    GetClientRect(list, &rc);
    FrameSolid(dc, rc, m.border, t.border);
    ListGeometry g = Geometry(list, ls, cs);
    // Writes the clamped position back, which repairs a top left too large by a shortened list.
    ls.top = g.bar.pos;
    FillSolid(dc, g.items, t.listBack);
    // While the pen is down on the rows the highlight follows it; off the rows hot is -1 and the
    // highlight returns to the real selection, which changes only on pen-up.
    int mark = ls.trackingItems && ls.hot >= 0 ? ls.hot : cs.sel;
    // The clip keeps a partly visible last row and long texts inside the item area. It is undone
    // before the bar is drawn, because the bar lies outside it.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, g.items.left, g.items.top, g.items.right, g.items.bottom);
    int y = int(g.items.top);
    for (int i = ls.top; i < int(cs.items.size()) && y < g.items.bottom; ++i, y += m.itemHeight) {
        bool selected = i == mark;
        if (selected)
            FillSolid(dc, RECT{g.items.left, y, g.items.right, y + m.itemHeight}, t.listSelBack);
        const std::u16string& s = cs.items[size_t(i)];
        DrawLine(dc, int(g.items.left) + m.itemTextMargin, y + (m.itemHeight - m.cell) / 2, false,
                 s.data(), int(s.size()), selected ? t.listSelText : t.listText);
    }
    RestoreDC(dc, saved);
    if (g.hasBar) g.bar.Draw(dc);
}

void CloseList(HWND combo) {
    ComboState* cs = Combos().Get(combo);
    if (!cs || !cs->list) return;
    HWND list = cs->list;
    // Forgotten first, because releasing the capture and destroying the window send messages that
    // can lead back here; the nested call then finds no list and returns. For the same reason
    // closing an already closed combo does nothing.
    cs->list = nullptr;
    if (ListState* ls = Lists().Get(list)) ls->closing = true;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
}

void OpenList(HWND combo, ComboState& cs) {
    Metrics m = Current();
    RECT wr{};
    GetWindowRect(combo, &wr);
    int box = int(wr.bottom - wr.top);
    int rows = cs.items.empty() ? 1 : int(cs.items.size());
    int natural = rows * m.itemHeight + 2 * m.border;
    // The height given at creation covers box and list together. With 150 given and a box of 26,
    // 124 remain; ten rows of 20 want 202 with their borders, so the list is 124 high and scrolls.
    int room = cs.given - box;
    int h = natural < room ? natural : room;
    int minimum = m.itemHeight + 2 * m.border;
    // One row shows even when the given height leaves little or no room.
    if (h < minimum) h = minimum;
    int screenH = GetSystemMetrics(SM_CYSCREEN);
    int top = int(wr.bottom);
    if (top + h > screenH) {
        top = int(wr.top) - h;  // no room below: open above the box
        // A list too tall for the space above starts at the top edge and may then cover the box.
        if (top < 0) top = 0;
    }
    HWND list = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kListClass, u"", WS_POPUP | WS_VISIBLE,
                                wr.left, top, int(wr.right - wr.left), h, nullptr, nullptr, nullptr,
                                combo);
    // cs may be dead after the window was created, so only this fresh pointer is used from here
    // on.
    ComboState* again = Combos().Get(combo);
    if (!again) {  // the combo went away while the list was being made
        if (list) DestroyWindow(list);
        return;
    }
    ListState* ls = Lists().Get(list);
    // Also ends here when no list window could be made, leaving the combo closed.
    if (!ls) return;
    again->list = list;
    if (again->sel >= 0) ScrollListTo(list, *ls, *again, again->sel);  // selection on top
    // From now on the list receives every pen message, even outside itself, which is how it
    // notices a tap elsewhere. The pen-up of the opening tap comes here too and is ignored, since
    // no tracking has begun.
    SetCapture(list);
}

// Makes `item` the selection, shows it, and tells the parent.
void Select(HWND combo, ComboState& cs, int item) {
    // Set before the notification, so a handler asking with CB_GETCURSEL gets the new item. Notify
    // comes last because cs may not survive it.
    cs.sel = item;
    InvalidateRect(combo, nullptr, FALSE);
    if (cs.list) {
        InvalidateRect(cs.list, nullptr, FALSE);
        if (ListState* ls = Lists().Get(cs.list)) ShowItem(cs.list, *ls, cs, item);
    }
    Notify(combo, CBN_SELCHANGE);
}

// A tap on an item: close the list, then select it.
void Choose(HWND combo, int item) {
    CloseList(combo);
    ComboState* cs = Combos().Get(combo);
    // Looked up and range-checked again, as closing the list sends messages that can change or
    // remove the combo. Choosing the item already selected still sends CBN_SELCHANGE.
    if (cs && item >= 0 && item < int(cs->items.size())) Select(combo, *cs, item);
}

LRESULT CALLBACK ListProc(HWND list, UINT msg, WPARAM wp, LPARAM lp) {
    ListState* ls = Lists().Get(list);
    if (msg == WM_CREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        ls = Lists().Create(list);
        ls->combo = create ? static_cast<HWND>(create->lpCreateParams) : nullptr;
        return 0;
    }
    if (!ls) return DefWindowProcW(list, msg, wp, lp);
    ComboState* cs = Combos().Get(ls->combo);
    if (msg == WM_DESTROY) {
        // Covers a list destroyed by something other than CloseList, so that the combo does not
        // keep a dead handle.
        if (cs && cs->list == list) cs->list = nullptr;
        Lists().Erase(list);
        return 0;
    }
    // The combo is gone but its list is not: apart from painting, messages are dropped, because
    // every case below needs cs.
    if (!cs) {
        if (msg == WM_PAINT || msg == WM_ERASEBKGND) return DefWindowProcW(list, msg, wp, lp);
        return 0;
    }
    HWND combo = ls->combo;
    switch (msg) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return PaintWith(list, [&](HDC dc) { PaintList(list, *ls, *cs, dc); });
        case WM_LBUTTONDOWN: {
            POINT p = PointFromLParam(lp);
            RECT rc{};
            GetClientRect(list, &rc);
            if (!Inside(rc, p)) {
                // A tap outside closes the list; the combo takes the pen so
                // that neither half of the tap reaches what lies beneath.
                ls->closing = true;
                cs->swallowUp = true;
                // Moving the capture sends WM_CAPTURECHANGED to the list, which is why closing is
                // already set. CloseList then sees that the list no longer holds the pen and
                // leaves it with the combo until the pen-up.
                SetCapture(combo);
                CloseList(combo);
                return 0;
            }
            ListGeometry g = Geometry(list, *ls, *cs);
            if (g.hasBar && Inside(g.bar.rect, p)) {
                ls->trackingBar = true;
                ScrollListTo(list, *ls, *cs, ls->tracker.PenDown(g.bar, p));
                return 0;
            }
            ls->trackingItems = true;
            ls->hot = ItemAt(g, *cs, p);
            InvalidateRect(list, nullptr, FALSE);
            return 0;
        }
        case WM_MOUSEMOVE: {
            POINT p = PointFromLParam(lp);
            ListGeometry g = Geometry(list, *ls, *cs);
            if (ls->trackingBar && ls->tracker.dragging) {
                ScrollListTo(list, *ls, *cs, ls->tracker.PenMove(g.bar, p));
            } else if (ls->trackingItems) {
                int hot = ItemAt(g, *cs, p);
                if (hot != ls->hot) {
                    ls->hot = hot;
                    InvalidateRect(list, nullptr, FALSE);
                }
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            POINT p = PointFromLParam(lp);
            if (ls->trackingBar) {
                ls->trackingBar = false;
                ls->tracker.PenUp();
                return 0;
            }
            if (!ls->trackingItems) return 0;  // the pen-up of the tap that opened us
            ls->trackingItems = false;
            // Decided by where the pen comes up, not where it went down. Lifting it off the rows
            // chooses nothing and leaves the list open.
            int item = ItemAt(Geometry(list, *ls, *cs), *cs, p);
            ls->hot = -1;
            InvalidateRect(list, nullptr, FALSE);
            // Choose destroys this window and ls with it, so the tracking fields are reset
            // beforehand and nothing is read afterwards.
            if (item >= 0) Choose(combo, item);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Without the pen the list could not notice a tap outside, so losing it to another
            // window closes the list.
            if (!ls->closing) CloseList(combo);
            return 0;
        case WM_CANCELMODE:  // the screen turns
            CloseList(combo);
            return 0;
        default:
            return DefWindowProcW(list, msg, wp, lp);
    }
}

// ---------------------------------------------------------------------------
// The closed box
// ---------------------------------------------------------------------------
void PaintBox(HWND combo, const ComboState& cs, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    RECT rc{};
    GetClientRect(combo, &rc);
    FrameSolid(dc, rc, m.border, t.border);
    RECT inner{rc.left + m.border, rc.top + m.border, rc.right - m.border, rc.bottom - m.border};
    RECT arrow{inner.right - m.scrollWidth, inner.top, inner.right, inner.bottom};
    // In a box narrower than the arrow, the arrow takes all the room and the text area is empty.
    if (arrow.left < inner.left) arrow.left = inner.left;
    RECT text{inner.left, inner.top, arrow.left, inner.bottom};
    FillSolid(dc, text, t.editBack);
    if (cs.sel >= 0 && cs.sel < int(cs.items.size())) {
        const std::u16string& s = cs.items[size_t(cs.sel)];
        DrawLineClipped(dc, text, int(text.left) + m.itemTextMargin,
                        int(text.top) + (int(text.bottom - text.top) - m.cell) / 2, false, s.data(),
                        int(s.size()), t.editText);
    }
    FillSolid(dc, RECT{arrow.left, arrow.top, arrow.left + m.border, arrow.bottom}, t.border);
    RECT face{arrow.left + m.border, arrow.top, arrow.right, arrow.bottom};
    FillSolid(dc, face, t.scrollFace);
    DrawArrow(dc, face, false, t.scrollArrow);
}

void Refresh(HWND combo, ComboState& cs) {
    InvalidateRect(combo, nullptr, FALSE);
    if (cs.list) InvalidateRect(cs.list, nullptr, FALSE);
}

void StepSelection(HWND combo, ComboState& cs, int delta) {
    int n = int(cs.items.size());
    if (n == 0) return;
    // With nothing selected, either direction picks the first item. At the ends the clamp gives
    // the same index, so no CBN_SELCHANGE is sent: with three items, Down on item 2 does nothing.
    int next = cs.sel < 0 ? 0 : Clamp(cs.sel + delta, 0, n - 1);
    if (next != cs.sel) Select(combo, cs, next);
}

LRESULT CALLBACK ComboProc(HWND combo, UINT msg, WPARAM wp, LPARAM lp) {
    ComboState* cs = Combos().Get(combo);
    if (msg == WM_CREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        cs = Combos().Create(combo);
        if (create) {
            cs->given = create->cy;
            // The closed box's height comes from the font; the given height
            // bounds the open list.
            MoveWindow(combo, create->x, create->y, create->cx, BoxHeight(), FALSE);
        }
        return 0;
    }
    if (!cs) return DefWindowProcW(combo, msg, wp, lp);
    switch (msg) {
        case WM_DESTROY:
            // Has to run before the erase, since CloseList finds the list through this combo's
            // state.
            CloseList(combo);
            if (GetCapture() == combo) ReleaseCapture();
            Combos().Erase(combo);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return PaintWith(combo, [&](HDC dc) { PaintBox(combo, *cs, dc); });
        case WM_LBUTTONDOWN:
            if (GetFocus() != combo) SetFocus(combo);
            // The focus change runs other handlers, which may have destroyed the combo.
            cs = Combos().Get(combo);
            if (!cs) return 0;
            if (cs->list)
                CloseList(combo);
            else
                OpenList(combo, *cs);
            return 0;
        case WM_LBUTTONUP:
            if (cs->swallowUp) {
                cs->swallowUp = false;
                if (GetCapture() == combo) ReleaseCapture();
            }
            return 0;
        case WM_MOUSEMOVE:
            return 0;
        case WM_CAPTURECHANGED:
            // The pen-up will now go elsewhere; a flag left set would make the combo wait for it.
            cs->swallowUp = false;
            return 0;
        case WM_KILLFOCUS:
            CloseList(combo);
            return 0;
        case WM_KEYDOWN:
            switch (wp) {
                // Works with the list closed or open; when it is open, Select also scrolls the new
                // item into view.
                case VK_UP: StepSelection(combo, *cs, -1); return 0;
                case VK_DOWN: StepSelection(combo, *cs, +1); return 0;
                case VK_RETURN:
                case VK_ESCAPE: CloseList(combo); return 0;
                default: return 0;
            }
        case WM_VSCROLL:
            return 0;
        case CB_ADDSTRING:
            // A null text is stored as an empty item, so the count and the returned index stay in
            // step with the calls.
            cs->items.push_back(lp ? std::u16string(reinterpret_cast<LPCWSTR>(lp)) : std::u16string());
            Refresh(combo, *cs);
            return LRESULT(cs->items.size() - 1);
        case CB_RESETCONTENT:
            cs->items.clear();
            cs->sel = CB_ERR;
            Refresh(combo, *cs);
            return 0;
        case CB_GETCOUNT:
            return LRESULT(cs->items.size());
        case CB_SETCURSEL: {
            // WPARAM is unsigned, so -1 arrives as a huge number; going through intptr_t makes it
            // -1 again, which clears the selection.
            int i = int(intptr_t(wp));
            cs->sel = (i >= 0 && i < int(cs->items.size())) ? i : CB_ERR;
            Refresh(combo, *cs);
            // Gives the index now selected, or CB_ERR if it was out of range. The parent gets no
            // CBN_SELCHANGE, unlike for a choice made by pen or key.
            return cs->sel;
        }
        case CB_GETCURSEL:
            return cs->sel;
        case CB_GETLBTEXT: {
            int i = int(intptr_t(wp));
            if (i < 0 || i >= int(cs->items.size()) || !lp) return CB_ERR;
            const std::u16string& s = cs->items[size_t(i)];
            // The message carries no buffer size, so the caller must provide room for the whole
            // text and its terminator.
            return CopyTextOut(s, s.size() + 1, lp);
        }
        default:
            return DefWindowProcW(combo, msg, wp, lp);
    }
}

}  // namespace

void RegisterComboClasses() {
    // Both maps are emptied together, because a list's state refers to its combo by handle.
    Combos().Clear();
    Lists().Clear();
    RegisterControlClass(u"COMBOBOX", ComboProc);
    RegisterControlClass(kListClass, ListProc);
}

}  // namespace lf::controls
