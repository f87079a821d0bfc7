// Message boxes: MessageBoxW and the framework's AfxMessageBox.
//
// A box is a topmost top-level window centred on the screen with a caption
// bar, an icon, the text and its buttons.  When the screen turns (a settings
// change) an open box is laid out again for the new screen, as if it had
// been opened there.  It runs its own message loop
// (paints and activation go on underneath), with every other top-level
// window of the process disabled until it closes.  A host may answer the box
// itself (the headless host does): the box still opens, one pump runs, and it
// closes with that answer.
#include "controls_theme.h"

namespace lf::controls {

namespace {

constexpr const char16_t* kBoxClass = u"MessageBox";

// The rectangle is in the box's client coordinates and stays empty until PlaceButtons fills it.
struct BoxButton {
    RECT rect;
    int id;
    const char16_t* caption;
};

// Lives on the stack of RunMessageBox for as long as the box is open. The window map holds only a
// pointer to it, so the box must be gone, and its entry erased, before that call returns.
struct BoxState {
    std::u16string text;
    std::u16string caption;
    UINT icon = 0;  // MB_ICON* bits
    std::vector<BoxButton> buttons;
    // Also the answer when the box is destroyed from outside or WM_QUIT ends its loop.
    int cancelId = IDOK;  // Escape
    bool hostAnswered = false;  // the host gave the answer: the pen and keys do nothing
    int tracking = -1;          // the button the pen went down on
    // True while the pen is over the tracked button. It drops to false when the pen slides off,
    // while tracking keeps the button.
    bool pressed = false;
    // Zero means still open; the first nonzero value ends the loop in RunMessageBox.
    int result = 0;
};

StateMap<BoxState*>& Boxes() {
    static StateMap<BoxState*> map;
    return map;
}

// Null for a window that is not an open box, which BoxProc and MessageBoxGeometry both test for.
BoxState* StateOf(HWND box) {
    BoxState** p = Boxes().Get(box);
    return p ? *p : nullptr;
}

struct BoxLayout {
    int width, height;
    int captionH;
    RECT icon;      // empty when no icon
    RECT text;
    int buttonTop;
    bool textCut;   // the text is taller than the screen allows
};

int Unit(int v) { return Scaled(v); }

// DT_CALCRECT draws nothing and only sets the rectangle to the wrapped text's size. The font and
// the wrapping flags must match those in Paint, or the height reserved here would not fit the text
// drawn there.
RECT MeasureText(const std::u16string& text, int width) {
    RECT r{0, 0, width, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, ControlFont(false));
    DrawTextW(dc, text.c_str(), -1, &r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteDC(dc);
    return r;
}

// Computes everything afresh from the state, the theme and the screen size, in client coordinates.
// Nothing is cached, so placing, painting and MessageBoxGeometry agree as long as the screen has
// not changed between them. On a screen 480 wide with a margin of 16 the box is 448 wide.
BoxLayout Layout(const BoxState& st) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    int margin = Unit(t.boxMargin);
    BoxLayout l{};
    l.width = GetSystemMetrics(SM_CXSCREEN) - 2 * margin;
    if (l.width < 4 * margin) l.width = 4 * margin;
    l.captionH = m.cell + 2 * Unit(t.boxCaptionPad);
    int top = m.border + l.captionH + margin;
    int left = m.border + margin;
    int iconSize = st.icon ? Unit(t.boxIcon) : 0;
    l.icon = st.icon ? RECT{left, top, left + iconSize, top + iconSize} : RECT{0, 0, 0, 0};
    int textLeft = st.icon ? left + iconSize + margin : left;
    int textWidth = l.width - m.border - margin - textLeft;
    if (textWidth < 1) textWidth = 1;
    RECT measured = MeasureText(st.text, textWidth);
    int textH = int(measured.bottom - measured.top);
    // The taller of icon and text sets the height of the row, so the buttons clear both. With an
    // icon of 64 and text of 24, the text starts 20 below the top of the row; with taller text the
    // offset is 0.
    int body = textH > iconSize ? textH : iconSize;
    // Text shorter than the icon is centred beside it.
    int textTop = top + (body - textH) / 2;
    l.text = RECT{textLeft, textTop, textLeft + textWidth, textTop + textH};
    l.buttonTop = top + body + margin;
    l.height = l.buttonTop + Unit(t.boxButtonHeight) + margin + m.border;
    // For a screen 640 high and a margin of 16 the limit is 608. A box that needs 700 is then 92
    // over, and its button row and the bottom of its text both move up by 92.
    int maxH = GetSystemMetrics(SM_CYSCREEN) - 2 * margin;
    if (l.height > maxH && maxH > 0) {
        // Too much text for the screen: the text is cut, the buttons stay.
        int over = l.height - maxH;
        l.height = maxH;
        l.buttonTop -= over;
        // Paint hands this rectangle to DrawTextW without DT_NOCLIP, so lines below the new bottom
        // are not drawn over the buttons.
        l.text.bottom -= over;
        l.textCut = true;
    }
    return l;
}

// Centres the row and stores the rectangles in the state, where painting and hit testing read
// them, so it must run again whenever the layout changes. Two buttons of 100 with a gap of 16 take
// 216; in a box 448 wide they start at 116 and 232.
void PlaceButtons(BoxState& st, const BoxLayout& l) {
    const ThemeTable& t = Theme();
    int bw = Unit(t.boxButtonWidth), bh = Unit(t.boxButtonHeight), gap = Unit(t.boxMargin);
    int n = int(st.buttons.size());
    int total = n * bw + (n - 1) * gap;
    int x = (l.width - total) / 2;
    for (BoxButton& b : st.buttons) {
        b.rect = RECT{x, l.buttonTop, x + bw, l.buttonTop + bh};
        x += bw + gap;
    }
}

// The box's size and place on the screen as it is now; its buttons placed.
RECT PlaceBox(BoxState& st) {
    BoxLayout l = Layout(st);
    PlaceButtons(st, l);
    int x = (GetSystemMetrics(SM_CXSCREEN) - l.width) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - l.height) / 2;
    // Layout leaves the height uncut when the screen is no taller than two margins; the caption
    // then stays at the top edge instead of going above it.
    if (y < 0) y = 0;
    return RECT{x, y, x + l.width, y + l.height};
}

// Puts the font back but leaves its text colour and background mode in the DC, so Paint sets its
// own after the icon is drawn.
void DrawGlyph(HDC dc, const RECT& r, const char16_t* glyph, COLORREF color) {
    HGDIOBJ old = SelectObject(dc, ControlFont(true));
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    RECT rr = r;
    DrawTextW(dc, glyph, -1, &rr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void DrawIcon(HDC dc, const RECT& r, UINT icon) {
    const ThemeTable& t = Theme();
    if (RectEmpty(r)) return;
    HPEN pen = CreatePen(PS_SOLID, Current().border, t.border);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // RunMessageBox lets through four icon values or 0, so the last case here is MB_ICONASTERISK.
    COLORREF fill = icon == MB_ICONHAND          ? t.iconError
                    : icon == MB_ICONEXCLAMATION ? t.iconWarning
                    : icon == MB_ICONQUESTION    ? t.iconQuestion
                                                 : t.iconInformation;
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    if (icon == MB_ICONEXCLAMATION) {
        POINT tri[3] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        Polygon(dc, tri, 3);
    } else {
        Ellipse(dc, r.left, r.top, r.right, r.bottom);
    }
    // The old objects go back in first, because an object that is deleted while selected is freed
    // only once it is deselected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    if (icon == MB_ICONHAND) {
        // A white cross.
        int w = int(r.right - r.left);
        int inset = w * 3 / 10;
        HPEN cross = CreatePen(PS_SOLID, Unit(2), t.iconGlyph);
        HGDIOBJ o = SelectObject(dc, cross);
        MoveToEx(dc, r.left + inset, r.top + inset, nullptr);
        LineTo(dc, r.right - inset, r.bottom - inset);
        // LineTo leaves out its end point, so this stroke is shifted by one to cover the same
        // columns as the first. In an icon 64 wide the inset is 19, and both strokes run over
        // columns 19 to 44.
        MoveToEx(dc, r.right - inset - 1, r.top + inset, nullptr);
        LineTo(dc, r.left + inset - 1, r.bottom - inset);
        SelectObject(dc, o);
        DeleteObject(cross);
    } else if (icon == MB_ICONEXCLAMATION) {
        // Skips the top quarter, where the triangle is narrow, so the mark sits in its wide part.
        // In an icon 64 high its centre is at 40, not 32.
        RECT g{r.left, r.top + (r.bottom - r.top) / 4, r.right, r.bottom};
        DrawGlyph(dc, g, u"!", t.iconWarningGlyph);
    } else {
        DrawGlyph(dc, r, icon == MB_ICONQUESTION ? u"?" : u"i", t.iconGlyph);
    }
}

void Paint(HWND box, BoxState& st, HDC dc) {
    const ThemeTable& t = Theme();
    Metrics m = Current();
    // The layout is worked out again here, but the buttons are drawn from the rectangles that
    // PlaceBox last stored.
    BoxLayout l = Layout(st);
    RECT rc{};
    GetClientRect(box, &rc);
    FrameSolid(dc, rc, m.border, t.border);
    RECT cap{m.border, m.border, rc.right - m.border, m.border + l.captionH};
    FillSolid(dc, cap, t.boxCaptionBack);
    RECT body{m.border, cap.bottom, rc.right - m.border, rc.bottom - m.border};
    FillSolid(dc, body, t.boxBack);
    int pad = Unit(t.boxCaptionPad);
    DrawLineClipped(dc, RECT{cap.left + pad, cap.top, cap.right - pad, cap.bottom}, int(cap.left) + pad,
                    int(cap.top) + pad, true, st.caption.data(), int(st.caption.size()), t.boxCaptionText);
    DrawIcon(dc, l.icon, st.icon);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(false));
    SetTextColor(dc, t.editText);
    SetBkMode(dc, TRANSPARENT);
    RECT tr = l.text;
    DrawTextW(dc, st.text.c_str(), -1, &tr, DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    for (size_t i = 0; i < st.buttons.size(); ++i) {
        const BoxButton& b = st.buttons[i];
        DrawPushFace(dc, b.rect, b.caption, lstrlenW(b.caption), st.pressed && st.tracking == int(i));
    }
}

// Gives the button's index, or -1 for a point in a gap or elsewhere in the box.
int ButtonAt(const BoxState& st, POINT p) {
    for (size_t i = 0; i < st.buttons.size(); ++i)
        if (Inside(st.buttons[i].rect, p)) return int(i);
    return -1;
}

// Keeps the first answer, so the call from WM_DESTROY cannot replace a button already chosen. It
// does not close the window: the loop in RunMessageBox sees the result after the dispatch and does
// that.
void Finish(BoxState& st, int id) {
    if (!st.result) st.result = id;
}

LRESULT CALLBACK BoxProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        // The state arrives as the last argument of CreateWindowExW. Messages that come before
        // this is stored, or after WM_DESTROY erased it, go to the default procedure.
        if (cs && cs->lpCreateParams) *Boxes().Create(box) = static_cast<BoxState*>(cs->lpCreateParams);
        return 0;
    }
    BoxState* st = StateOf(box);
    if (!st) return DefWindowProcW(box, msg, wp, lp);
    switch (msg) {
        case WM_DESTROY:
            if (GetCapture() == box) ReleaseCapture();
            // When something other than RunMessageBox destroys the box, this leaves the cancel
            // answer as its result.
            Finish(*st, st->cancelId);
            Boxes().Erase(box);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as done, since Paint covers the frame, the caption and the
            // body itself.
            return 1;
        case WM_PAINT:
            return PaintWith(box, [&](HDC dc) { Paint(box, *st, dc); });
        case WM_LBUTTONDOWN: {
            if (st->hostAnswered) return 0;
            int i = ButtonAt(*st, PointFromLParam(lp));
            if (i < 0) return 0;
            st->tracking = i;
            st->pressed = true;
            // With the capture, the moves and the release still arrive when the pen leaves the
            // box, so a press cannot stay stuck.
            SetCapture(box);
            InvalidateRect(box, &st->buttons[size_t(i)].rect, FALSE);
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (st->tracking < 0) return 0;
            bool inside = ButtonAt(*st, PointFromLParam(lp)) == st->tracking;
            if (inside != st->pressed) {
                st->pressed = inside;
                InvalidateRect(box, &st->buttons[size_t(st->tracking)].rect, FALSE);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            if (st->tracking < 0) return 0;
            int i = st->tracking;
            bool inside = ButtonAt(*st, PointFromLParam(lp)) == i;
            // Cleared before the capture is released, because the release brings
            // WM_CAPTURECHANGED, which would otherwise treat the press as cancelled.
            st->tracking = -1;
            st->pressed = false;
            InvalidateRect(box, &st->buttons[size_t(i)].rect, FALSE);
            if (GetCapture() == box) ReleaseCapture();
            if (inside) Finish(*st, st->buttons[size_t(i)].id);
            return 0;
        }
        // Losing the capture to another window in mid-press lifts the button and gives no answer.
        case WM_CAPTURECHANGED:
            if (st->tracking >= 0) {
                InvalidateRect(box, &st->buttons[size_t(st->tracking)].rect, FALSE);
                st->tracking = -1;
                st->pressed = false;
            }
            return 0;
        case WM_KEYDOWN:
            if (st->hostAnswered) return 0;
            // Return takes the first button, so it means Yes in a Yes/No box.
            if (wp == VK_RETURN) Finish(*st, st->buttons.front().id);
            if (wp == VK_ESCAPE) Finish(*st, st->cancelId);
            return 0;
        // Must not reach the default procedure, which would destroy the box at once, before
        // RunMessageBox has enabled the other windows and activated one of them.
        case WM_CLOSE:
            if (!st->hostAnswered) Finish(*st, st->cancelId);
            return 0;
        case WM_SETTINGCHANGE: {
            // Moves the button rectangles too. The whole box is then redrawn, since the text may
            // wrap differently at the new width.
            RECT r = PlaceBox(*st);
            MoveWindow(box, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
            InvalidateRect(box, nullptr, FALSE);
            return 0;
        }
        default:
            return DefWindowProcW(box, msg, wp, lp);
    }
}

HWND TopLevelOf(HWND h) {
    while (h && (GetWindowLongW(h, GWL_STYLE) & WS_CHILD)) h = GetParent(h);
    return h;
}

struct SavedEnable {
    HWND hwnd;
    bool enabled;
};

// The topmost enabled top-level window, other than `except`.
HWND TopEnabled(HWND except) {
    // The snapshot runs from the top of the z-order down, so the first match is the topmost; depth
    // 0 leaves out child windows.
    for (const WindowSnapshot& w : SnapshotWindows())
        if (w.depth == 0 && w.hwnd != except && w.visible && w.enabled &&
            !(w.exStyle & WS_EX_NOACTIVATE))
            return w.hwnd;
    return nullptr;
}

}  // namespace

// Returns only when the box is closed. Calls may nest: each one saves and restores the enable
// states it found.
int RunMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    BoxState st;
    st.text = text ? text : u"";
    st.caption = caption ? caption : u"";
    st.icon = type & MB_ICONMASK;
    // An icon value other than these four shows no icon.
    if (st.icon != MB_ICONHAND && st.icon != MB_ICONQUESTION && st.icon != MB_ICONEXCLAMATION &&
        st.icon != MB_ICONASTERISK)
        st.icon = 0;
    if ((type & MB_TYPEMASK) == MB_YESNO) {
        st.buttons = {BoxButton{{}, IDYES, u"Yes"}, BoxButton{{}, IDNO, u"No"}};
        st.cancelId = IDNO;
    } else {
        st.buttons = {BoxButton{{}, IDOK, u"OK"}};
        st.cancelId = IDOK;
    }
    // A child is replaced by its top-level window, and a dead handle by null. Null matters at the
    // close, where the previously active window is then considered.
    owner = IsWindow(owner) ? TopLevelOf(owner) : nullptr;

    int hostAnswer = 0;
    if (Host* host = CurrentHost()) hostAnswer = host->AnswerMessageBox(owner, text, caption, type);
    st.hostAnswered = hostAnswer != 0;

    // Both the active window and the enable states are read before the box exists; otherwise the
    // box would count as the previous window and be disabled with the rest.
    HWND previous = GetActiveWindow();
    std::vector<SavedEnable> saved;
    for (const WindowSnapshot& w : SnapshotWindows())
        if (w.depth == 0) saved.push_back(SavedEnable{w.hwnd, w.enabled});
    if (GetCapture()) ReleaseCapture();

    RECT place = PlaceBox(st);
    HWND box = CreateWindowExW(WS_EX_TOPMOST, kBoxClass, st.caption.c_str(), WS_POPUP | WS_VISIBLE,
                               place.left, place.top, place.right - place.left,
                               place.bottom - place.top, owner, nullptr, nullptr, &st);
    for (const SavedEnable& s : saved)
        if (IsWindow(s.hwnd)) EnableWindow(s.hwnd, FALSE);

    bool quit = false;
    int quitCode = 0;
    MSG msg{};
    if (st.hostAnswered) {
        // One pump: what the box's opening set off (activation, paints) runs.
        for (int n = 0; n < 100000 && box && IsWindow(box); ++n) {
            // Never waits, so an empty queue ends the pump; the count ends it when messages keep
            // producing new ones.
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) break;
            if (msg.message == WM_QUIT) {
                // The quit message is now off the queue, so it is remembered and posted again
                // after the box has closed, for the outer loop to find.
                quit = true;
                quitCode = int(msg.wParam);
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // The host's answer stands even if the box was destroyed during the pump and recorded its
        // cancel answer.
        st.result = hostAnswer;
    } else {
        // GetMessageW returns zero only for WM_QUIT. The window test also ends the loop when the
        // box was destroyed by someone else or could not be created.
        while (box && IsWindow(box) && !st.result) {
            if (!GetMessageW(&msg, nullptr, 0, 0)) {
                quit = true;
                quitCode = int(msg.wParam);
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // No answer was given if WM_QUIT came first or the box was never created; this counts as
    // cancelling.
    int result = st.result ? st.result : st.cancelId;

    // Close: the saved enable states come back (an outer box's disabling
    // stays), then the owner, or what was active before, is activated while
    // the box still stands, so that its going needs no second activation.
    for (const SavedEnable& s : saved)
        if (IsWindow(s.hwnd)) EnableWindow(s.hwnd, s.enabled ? TRUE : FALSE);
    if (box && IsWindow(box)) {
        // A usable owner comes first. The previous window is tried only when there is no owner; an
        // owner that is hidden, disabled or gone leads to the topmost enabled window.
        HWND target = nullptr;
        if (owner && IsWindow(owner) && IsWindowEnabled(owner) && IsWindowVisible(owner))
            target = owner;
        else if (!owner && previous && previous != box && IsWindow(previous) &&
                 IsWindowEnabled(previous) && IsWindowVisible(previous))
            target = previous;
        else
            target = TopEnabled(box);
        // If another window became active in the meantime, it keeps the activation.
        if (target && GetActiveWindow() == box) SetActiveWindow(target);
        DestroyWindow(box);
    }
    if (quit) PostQuitMessage(quitCode);
    if (!st.hostAnswered)
        if (Host* host = CurrentHost()) host->MessageBoxClosed(result);
    return result;
}

void RegisterMessageBoxClass() {
    // Starts with no states, so a handle from before the registration finds none.
    Boxes().Clear();
    RegisterControlClass(kBoxClass, BoxProc);
}

}  // namespace lf::controls

bool lf::MessageBoxGeometry(HWND box, BoxGeometry* out) {
    controls::BoxState* st = controls::StateOf(box);
    if (!st || !out) return false;
    RECT w{};
    GetWindowRect(box, &w);
    controls::BoxLayout l = controls::Layout(*st);
    // The box draws its own border inside the client area, so adding the window's corner gives
    // screen coordinates: a button at 116 in a box whose left edge is 16 lies at 132.
    auto onScreen = [&](RECT r) {
        return RECT{r.left + w.left, r.top + w.top, r.right + w.left, r.bottom + w.top};
    };
    out->window = w;
    out->text = onScreen(l.text);
    out->textCut = l.textCut;
    out->buttons.clear();
    for (const controls::BoxButton& b : st->buttons) out->buttons.push_back(onScreen(b.rect));
    return true;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    return lf::controls::RunMessageBox(owner, text, caption, type);
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
    (void)helpId;
    // Only a type with no icon bits gets the exclamation mark; an icon that the caller chose is
    // kept.
    if (!(type & MB_ICONMASK)) type |= MB_ICONEXCLAMATION;
    // Held in a local that outlives the call below, which does not return until the box has
    // closed.
    std::u16string caption = lf::ToU16(lf::Config().programName.c_str());
    return MessageBoxW(lf::MainTopLevel(), text, caption.c_str(), type);
}
