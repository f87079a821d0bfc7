// "button": push buttons and auto radio buttons.  Both act on the pen-up
// inside and then tell the parent with WM_COMMAND / BN_CLICKED; the parent may
// destroy the button (or itself) while handling it.
#include "controls_theme.h"

namespace lf::controls {

namespace {

// One per live button. A pointer to it dies when WM_DESTROY erases the entry, so code that has
// called out to other windows must fetch it again.
struct ButtonState {
    bool radio = false;
    bool checked = false;
    bool tracking = false;  // the pen went down on us and we hold the capture
    bool pressed = false;   // ... and it is inside
    std::u16string caption;
};

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialized.
StateMap<ButtonState>& States() {
    static StateMap<ButtonState> map;
    return map;
}

bool IsAutoRadio(DWORD style) { return (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON; }

// Window class names ignore case, so "BUTTON" and "Button" must match as well; only ASCII letters
// are folded.
bool IsButtonClass(const std::u16string& name) {
    static const char16_t kName[] = u"button";
    if (name.size() != 6) return false;
    for (size_t i = 0; i < 6; ++i) {
        char16_t c = name[i];
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
        if (c != kName[i]) return false;
    }
    return true;
}

// Unchecks the other auto radio buttons of hwnd's group: from the nearest
// preceding sibling with WS_GROUP (inclusive), or the first child, up to the
// next sibling with WS_GROUP, in creation order.
void UncheckGroup(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    std::vector<WindowSnapshot> siblings;
    for (WindowSnapshot& w : SnapshotWindows())
        if (w.parent == parent) siblings.push_back(std::move(w));
    // The size serves as "not found": if the snapshot does not list hwnd, nothing is unchecked.
    size_t self = siblings.size();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].hwnd == hwnd) self = i;
    if (self == siblings.size()) return;
    size_t first = self;
    while (first > 0 && !(siblings[first].style & WS_GROUP)) --first;
    // With WS_GROUP on siblings 1 and 4 and hwnd at 3, first goes back to 1 and last stops at 4,
    // so 1 and 2 are candidates. If hwnd carries WS_GROUP itself, first stays on it.
    size_t last = self + 1;
    while (last < siblings.size() && !(siblings[last].style & WS_GROUP)) ++last;
    std::vector<HWND> others;
    for (size_t i = first; i < last; ++i)
        if (i != self && IsButtonClass(siblings[i].className) && IsAutoRadio(siblings[i].style))
            others.push_back(siblings[i].hwnd);
    // BM_SETCHECK neither notifies the parent nor walks the group, so this cannot recurse.
    for (HWND h : others) SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
}

void Paint(HWND hwnd, ButtonState& st, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    RECT rc{};
    GetClientRect(hwnd, &rc);
    if (!st.radio) {
        DrawPushFace(dc, rc, st.caption.data(), int(st.caption.size()), st.pressed);
        return;
    }
    FillSolid(dc, rc, t.radioBack);
    int d = m.radioDiameter;
    int top = int(rc.top) + (int(rc.bottom - rc.top) - d) / 2;
    HPEN pen = CreatePen(PS_SOLID, m.border, t.radioMark);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HBRUSH back = CreateSolidBrush(t.radioBack);
    HGDIOBJ oldBrush = SelectObject(dc, back);
    Ellipse(dc, rc.left, top, rc.left + d, top + d);
    HBRUSH mark = nullptr;
    if (st.checked) {
        mark = CreateSolidBrush(t.radioMark);
        SelectObject(dc, mark);
        // A quarter on each side leaves a centred mark of half the diameter: 16 gives an inset of
        // 4 and a mark 8 wide.
        int inset = d / 4;
        Ellipse(dc, rc.left + inset, top + inset, rc.left + d - inset, top + d - inset);
    }
    // Only the first SelectObject results are kept, so this restores what was there before. It
    // must come before the deletes, as both brushes and the pen have been in use by dc.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(back);
    if (mark) DeleteObject(mark);
    DeleteObject(pen);
    if (!st.caption.empty()) {
        int x = int(rc.left) + d + m.radioGap;
        int y = int(rc.top) + (int(rc.bottom - rc.top) - m.cell) / 2;
        DrawLineClipped(dc, rc, x, y, true, st.caption.data(), int(st.caption.size()), t.buttonText);
    }
}

void SetPressed(HWND hwnd, ButtonState& st, bool pressed) {
    if (st.pressed == pressed) return;
    st.pressed = pressed;
    // A pressed radio button is drawn no differently, so only push buttons repaint.
    if (!st.radio) InvalidateRect(hwnd, nullptr, FALSE);
}

bool PenInside(HWND hwnd, LPARAM lp) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return Inside(rc, PointFromLParam(lp));
}

// The new check state is set before the parent hears of the click, so a handler asking with
// BM_GETCHECK gets the new answer. Tapping a radio button that is already checked still notifies.
LRESULT Click(HWND hwnd, ButtonState& st) {
    if (st.radio) {
        if (!st.checked) {
            st.checked = true;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        UncheckGroup(hwnd);
        // The messages sent to the group may have led to our destruction; st must not be used past
        // this point.
        if (!IsWindow(hwnd)) return 0;
    }
    HWND parent = GetParent(hwnd);
    int id = GetDlgCtrlID(hwnd);
    // Nothing of ours is touched after this: the handler may destroy us.
    if (parent) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
    return 0;
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ButtonState* st = States().Get(hwnd);
    if (msg == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        st = States().Create(hwnd);
        DWORD style = cs ? DWORD(cs->style) : DWORD(GetWindowLongW(hwnd, GWL_STYLE));
        st->radio = IsAutoRadio(style);
        if (cs && cs->lpszName) st->caption = cs->lpszName;
        return 0;
    }
    if (!st) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
        case WM_DESTROY:
            // Must precede the erase: releasing sends WM_CAPTURECHANGED back here, and st has to
            // be alive when that is handled.
            if (GetCapture() == hwnd) ReleaseCapture();
            States().Erase(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return PaintWith(hwnd, [&](HDC dc) { Paint(hwnd, *st, dc); });
        case WM_SETTEXT:
            st->caption = lp ? reinterpret_cast<LPCWSTR>(lp) : u"";
            InvalidateRect(hwnd, nullptr, FALSE);
            return DefWindowProcW(hwnd, msg, wp, lp);
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) SetFocus(hwnd);
            st = States().Get(hwnd);  // the focus change may have destroyed us
            if (!st) return 0;
            st->tracking = true;
            SetCapture(hwnd);
            SetPressed(hwnd, *st, true);
            return 0;
        case WM_MOUSEMOVE:
            // The capture brings moves from outside too. Sliding off lifts the face and sliding
            // back presses it again, while tracking stays set.
            if (st->tracking) SetPressed(hwnd, *st, PenInside(hwnd, lp));
            return 0;
        case WM_LBUTTONUP: {
            if (!st->tracking) return 0;
            bool inside = PenInside(hwnd, lp);
            // Cleared before the release below, whose WM_CAPTURECHANGED then finds no press left
            // to cancel.
            st->tracking = false;
            SetPressed(hwnd, *st, false);
            if (GetCapture() == hwnd) ReleaseCapture();
            st = States().Get(hwnd);
            if (!st || !inside) return 0;
            return Click(hwnd, *st);
        }
        case WM_CAPTURECHANGED:
            // Losing the pen abandons the press: a later pen-up finds tracking off and clicks
            // nothing.
            st->tracking = false;
            SetPressed(hwnd, *st, false);
            return 0;
        case BM_GETCHECK:
            return st->checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK: {
            if (!st->radio) return 0;
            // Any value other than BST_CHECKED unchecks. The rest of the group is left alone, so a
            // program that checks one radio button by message has to uncheck the others itself.
            bool checked = wp == BST_CHECKED;
            if (checked != st->checked) {
                st->checked = checked;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_VSCROLL:
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

void RegisterButtonClass() {
    // Starts with no state, so a handle value used again cannot meet an old entry.
    States().Clear();
    RegisterControlClass(u"button", ButtonProc);
}

}  // namespace lf::controls
