// The window manager and the message queue: classes, the window tree,
// z-order, activation, focus and capture, posted and input messages, the
// paint model (update regions, erase, synthesised WM_PAINT), rotation.
//
// Windows have no backing store: a window DC draws straight onto the screen,
// clipped to the window's visible region.  A parent's DC never covers its
// visible child controls.
#include <algorithm>
#include <deque>
#include <poll.h>

#include "internal.h"

namespace lf {

namespace {

// Keeps one process's windows in a handle table and runs their messages on the caller's own stack.
// Hosts push input events, GetMessageW and PeekMessageW pull them through NextMessage, and
// DispatchMessageW hands the result to the window's procedure by way of SendMessageW. Changes to
// position, visibility or z-order collect update regions through Expose and InvalidateTree, which
// later surface as WM_PAINT and are consumed by BeginPaint. The tree, z-order, activation, focus,
// capture and queues are file globals without locking. Since a procedure may destroy windows while
// it runs, code that sends a message looks its handles up again before touching the window.
struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    HINSTANCE instance = nullptr;
};

// Record behind an HWND. There is no non-client area: the client rectangle is the size of `rect`
// with its origin moved to 0,0. A window has either a parent (WS_CHILD, listed in the parent's
// children) or a place in g_zorder with an optional owner, and the code tells the two apart by the
// style bit.
struct Window {
    HWND self = nullptr;
    const WindowClass* cls = nullptr;  // classes are never removed while windows live
    std::u16string className;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows created with a parent
    std::vector<HWND> children;  // creation order; later ones lie on top
    RECT rect{};                 // screen coordinates (top-level) or parent client
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    std::u16string text;
    LONG_PTR userData = 0;
    // Holds the shown state in place of the WS_VISIBLE style bit, which is stripped from `style`
    // on creation and in SetWindowLongW and added back when GetWindowLongW reports the style.
    bool visible = false;
    // Set on the whole subtree before any WM_DESTROY goes out. It makes a nested DestroyWindow
    // return FALSE and takes the window out of hit testing, painting and exposure while its handle
    // still resolves for its own procedure.
    bool destroying = false;
    Region update;  // client coordinates
    // Remembers that some invalidation since the last paint asked for an erase; one such request
    // makes the next BeginPaint erase its whole clip.
    bool erase = false;
    uint64_t paintSerial = 0;  // bumped whenever the window validates
    uint64_t created = 0;      // creation sequence
};

HandleTable<Window> g_windows(Kind::Window);
// Classes that can be looked up by name. The pointers are borrowed from g_classStore, which keeps
// the objects until ResetWindows, so a Window's `cls` does not dangle when a class is
// unregistered.
std::vector<WindowClass*> g_classes;
std::vector<std::unique_ptr<WindowClass>> g_classStore;
std::vector<HWND> g_zorder;  // top-level windows, front first
HWND g_active = nullptr;
HWND g_focus = nullptr;
HWND g_capture = nullptr;
// Posted messages, plus input that a peek has already converted; NextMessage drains this queue
// before it looks at raw input.
std::deque<MSG> g_posted;
std::deque<InputEvent> g_input;
bool g_quitPosted = false;
int g_quitCode = 0;
// Becomes true once WM_QUIT has been taken out of the queue, not when it is merely posted or
// peeked at.
bool g_quitSeen = false;
uint64_t g_createSeq = 0;
bool g_penDown = false;

// Turns a handle into its record, or null when the handle is null, stale or belongs to another
// instance. The pointer is good only until a message is sent, because the receiver may destroy the
// window.
Window* W(HWND h) { return g_windows.Get(Raw(h)); }

// Class names compare without regard to case, as lstrcmpiW does; a null name matches nothing.
bool SameName(const std::u16string& a, LPCWSTR b) { return b && lstrcmpiW(a.c_str(), b) == 0; }

const WindowClass* FindClass(LPCWSTR name) {
    if (!name) return nullptr;
    for (WindowClass* c : g_classes)
        if (SameName(c->name, name)) return c;
    return nullptr;
}

bool IsTopLevel(const Window* w) { return !(w->style & WS_CHILD); }

// Climbs parent links to the first window without WS_CHILD. Gives null when the handle, or a
// parent on the way, no longer resolves.
HWND TopLevelOf(HWND h) {
    Window* w = W(h);
    while (w && !IsTopLevel(w)) {
        h = w->parent;
        w = W(h);
    }
    return w ? h : nullptr;
}

// A window counts as its own descendant. The walk ends at the top-level window, so an owner is not
// an ancestor of the windows it owns.
bool IsDescendant(HWND h, HWND ancestor) {
    for (Window* w = W(h); w; w = W(w->parent)) {
        if (h == ancestor) return true;
        // The test comes after the comparison, so that the top-level window itself can still match
        // `ancestor`.
        if (IsTopLevel(w)) break;
        h = w->parent;
    }
    return false;
}

// Visible on screen: it and all its ancestors are shown.
bool Shown(const Window* w) {
    while (w) {
        if (!w->visible || w->destroying) return false;
        if (IsTopLevel(w)) return true;
        w = W(w->parent);
    }
    return false;
}

bool Enabled(const Window* w) { return w && !(w->style & WS_DISABLED); }

// The window's rectangle in screen coordinates.
RECT ScreenRect(const Window* w) {
    RECT r = w->rect;
    const Window* p = w;
    while (!IsTopLevel(p)) {
        p = W(p->parent);
        if (!p) break;
        // Child rectangles are relative to the parent's client area, so each ancestor's origin is
        // added in turn: a child at 5,5 in a child at 10,20 of a window at 0,26 ends up at 15,51.
        OffsetRect(&r, p->rect.left, p->rect.top);
    }
    return r;
}

RECT ScreenBounds() { return RECT{0, 0, ScreenSize().cx, ScreenSize().cy}; }

// The part of the screen where this window's own pixels show: its rectangle
// within its ancestors', minus top-level windows above it, minus siblings
// lying above it, minus its own visible children.
Region VisibleRegion(HWND h) {
    Region out;
    Window* w = W(h);
    if (!w || !Shown(w)) return out;
    // Starts from the window's full on-screen rectangle; each later step can only take area away.
    out.Set(RectIntersect(ScreenRect(w), ScreenBounds()));
    // Clip by ancestors and siblings above, walking up.
    HWND cur = h;
    Window* cw = w;
    while (!IsTopLevel(cw)) {
        Window* p = W(cw->parent);
        if (!p) break;
        out.Intersect(ScreenRect(p));
        // Children are stored bottom to top, so the siblings covering `cur` are the ones after it
        // in the list. The same test is repeated for every ancestor, since a sibling of the parent
        // can hide this window too.
        auto it = std::find(p->children.begin(), p->children.end(), cur);
        if (it != p->children.end())
            for (++it; it != p->children.end(); ++it) {
                Window* s = W(*it);
                if (s && s->visible && !s->destroying) out.Subtract(ScreenRect(s));
            }
        cur = cw->parent;
        cw = p;
    }
    // cur is the top-level window now: clip by the ones above it.
    for (HWND t : g_zorder) {
        // g_zorder runs front to back, so the windows met before `cur` are those above it; those
        // behind it cannot hide it.
        if (t == cur) break;
        Window* tw = W(t);
        if (tw && tw->visible && !tw->destroying) out.Subtract(tw->rect);
    }
    for (HWND c : w->children) {
        Window* cwin = W(c);
        if (cwin && cwin->visible && !cwin->destroying) out.Subtract(ScreenRect(cwin));
    }
    return out;
}

// Clips the area to the client rectangle before adding it, so a request wholly outside the window
// leaves nothing pending. `erase` only ever sets the flag: a later request without erase does not
// cancel an earlier one with it.
void AddUpdate(Window* w, const Region& clientArea, bool erase) {
    RECT client{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    Region r = clientArea;
    r.Intersect(client);
    if (r.Empty()) return;
    w->update.Add(r);
    if (erase) w->erase = true;
}

// Invalidates, with erase, whatever of `area` (screen coordinates) shows
// window h or its descendants.
void InvalidateTree(HWND h, const Region& area) {
    Window* w = W(h);
    if (!w || !Shown(w)) return;
    RECT sr = ScreenRect(w);
    Region part = area;
    part.Intersect(sr);
    if (part.Empty()) return;
    Region client = part;
    client.Offset(-sr.left, -sr.top);
    // The window gets the whole part, including what its children cover; BeginPaint later clips
    // that away through VisibleRegion.
    AddUpdate(w, client, true);
    std::vector<HWND> kids = w->children;
    // Children receive only what lies inside their parent, so a child reaching past its parent's
    // edge is not invalidated out there.
    for (HWND c : kids) InvalidateTree(c, part);
}

// A part of the screen was uncovered: the windows now showing there repaint
// it, and the desktop shows where none covers.
void Expose(const Region& area) {
    if (area.Empty()) return;
    Region rest = area;
    for (HWND t : g_zorder) {
        Window* tw = W(t);
        if (!tw || !tw->visible || tw->destroying) continue;
        InvalidateTree(t, rest);
        // What this window covers is taken off before going further back, so hidden windows are
        // not asked to repaint it. For two overlapping windows, only the front one is invalidated
        // in the overlap.
        rest.Subtract(tw->rect);
        if (rest.Empty()) break;
    }
    rest.Intersect(ScreenBounds());
    // Painted at once, because the desktop has no window that could receive a WM_PAINT.
    if (!rest.Empty()) FillScreenRegion(rest, RGB(0, 128, 128));
}

// Moves a top-level window as far forward as its kind allows: index 0 for a topmost one, otherwise
// just behind the leading topmost windows. With z-order T1, T2, A, B, raising B inserts it at
// index 2 and gives T1, T2, B, A.
void RaiseTopLevel(HWND h) {
    Window* w = W(h);
    if (!w || !IsTopLevel(w)) return;
    auto it = std::find(g_zorder.begin(), g_zorder.end(), h);
    if (it == g_zorder.end()) return;
    bool topmost = w->exStyle & WS_EX_TOPMOST;
    // Where it goes: the front, or behind the topmost windows.
    size_t pos = 0;
    if (!topmost)
        while (pos < g_zorder.size()) {
            Window* o = W(g_zorder[pos]);
            if (g_zorder[pos] != h && o && (o->exStyle & WS_EX_TOPMOST)) {
                ++pos;
                continue;
            }
            break;
        }
    size_t cur = size_t(it - g_zorder.begin());
    if (cur == pos) return;
    // What the windows now behind it covered of it becomes visible.
    Region before = VisibleRegion(h);
    g_zorder.erase(g_zorder.begin() + cur);
    if (pos > cur) --pos;
    g_zorder.insert(g_zorder.begin() + pos, h);
    if (Shown(w)) {
        Region after;
        after.Set(RectIntersect(w->rect, ScreenBounds()));
        after.Subtract(before);
        // Only the parts not already visible need painting.
        InvalidateTree(h, after);
    }
}

// Tells the loser first, then the winner. The caller has already stored the new g_focus, and if
// the WM_KILLFOCUS handler moves the focus elsewhere, the check against g_focus holds back a
// WM_SETFOCUS that is no longer true.
void SendFocusChange(HWND oldFocus, HWND newFocus) {
    if (oldFocus && W(oldFocus)) SendMessageW(oldFocus, WM_KILLFOCUS, WPARAM(Raw(newFocus)), 0);
    if (newFocus && W(newFocus) && g_focus == newFocus)
        SendMessageW(newFocus, WM_SETFOCUS, WPARAM(Raw(oldFocus)), 0);
}

// Makes a top-level window active: the old one hears WA_INACTIVE, then the z-order changes, then
// the new one hears `how`. Windows with WS_EX_NOACTIVATE are refused without notice, so callers
// that need to know must look at g_active afterwards.
void Activate(HWND h, int how) {
    Window* w = W(h);
    if (!w || !IsTopLevel(w) || (w->exStyle & WS_EX_NOACTIVATE)) return;
    // An already active window is only raised; it gets no second WM_ACTIVATE.
    if (g_active == h) {
        RaiseTopLevel(h);
        return;
    }
    HWND old = g_active;
    if (old && W(old)) SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, LPARAM(Raw(h)));
    // The old window's handler may have destroyed the one being activated.
    if (!W(h)) return;
    g_active = h;
    RaiseTopLevel(h);
    SendMessageW(h, WM_ACTIVATE, MAKEWPARAM(how, 0), LPARAM(Raw(old)));
    // The focus follows the activation even when the window procedure does
    // not pass WM_ACTIVATE on, so that keys keep arriving.
    if (W(h) && g_active == h && !(g_focus && IsDescendant(g_focus, h))) {
        HWND oldFocus = g_focus;
        g_focus = h;
        SendFocusChange(oldFocus, h);
    }
}

// The next window to activate when the active one goes away.
void ActivateNext(HWND leaving) {
    for (HWND t : g_zorder) {
        if (t == leaving) continue;
        Window* tw = W(t);
        if (tw && tw->visible && !tw->destroying && Enabled(tw) &&
            !(tw->exStyle & WS_EX_NOACTIVATE)) {
            // Cleared first so that Activate sends no WA_INACTIVE to the leaving window; the
            // callers have dealt with that themselves.
            g_active = nullptr;
            Activate(t, WA_ACTIVE);
            return;
        }
    }
    g_active = nullptr;
}

// Finds the deepest visible window under a screen point, or null over the bare desktop. Disabled
// windows are still hit and so block what lies beneath them; it is ConvertInput that then drops
// the event.
HWND HitTest(int x, int y) {
    for (HWND t : g_zorder) {
        Window* tw = W(t);
        if (!tw || !tw->visible || tw->destroying) continue;
        const RECT& r = tw->rect;
        // Right and bottom edges are exclusive: a window from 0 to 240 contains x = 239 but not
        // 240.
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        HWND hit = t;
        for (;;) {
            Window* hw = W(hit);
            RECT hs = ScreenRect(hw);
            HWND next = nullptr;
            // Walked backwards because later children lie on top.
            for (auto it = hw->children.rbegin(); it != hw->children.rend(); ++it) {
                Window* c = W(*it);
                if (!c || !c->visible || c->destroying) continue;
                RECT cr = c->rect;
                OffsetRect(&cr, hs.left, hs.top);
                if (x >= cr.left && x < cr.right && y >= cr.top && y < cr.bottom) {
                    next = *it;
                    break;
                }
            }
            if (!next) break;
            hit = next;
        }
        return hit;
    }
    return nullptr;
}

// True only if the window and all its ancestors up to the top-level one are enabled, so disabling
// a dialog also blocks its controls. A dead handle also gives true, hence callers check the handle
// separately.
bool EnabledChain(HWND h) {
    for (Window* w = W(h); w; w = W(w->parent)) {
        if (!Enabled(w)) return false;
        if (IsTopLevel(w)) break;
    }
    return true;
}

LPARAM ClientPoint(HWND h, int x, int y) {
    Window* w = W(h);
    RECT sr = ScreenRect(w);
    // Each coordinate is packed into 16 bits. Under capture the pen may be left of or above the
    // window, and the value wraps: for a window at 10,26 and the pen at 5,30, x is -5 and travels
    // as 0xFFFB, which the receiver must read as signed.
    return MAKELPARAM(x - sr.left, y - sr.top);
}

// Turns one input event into a message; false when it produced none.
bool ConvertInput(const InputEvent& e, MSG* out) {
    *out = MSG{};
    out->time = GetTickCount();
    out->pt = POINT{e.x, e.y};
    switch (e.type) {
        case InputEvent::PenDown:
        case InputEvent::PenMove:
        case InputEvent::PenUp: {
            if (e.type == InputEvent::PenDown) g_penDown = true;
            if (e.type == InputEvent::PenUp) g_penDown = false;
            // A live capture window takes pen events wherever they fall, without hit testing,
            // enabled checks or click activation.
            HWND target = g_capture && W(g_capture) ? g_capture : HitTest(e.x, e.y);
            if (!target) return false;
            if (!g_capture || !W(g_capture)) {
                if (!EnabledChain(target)) return false;
                if (e.type == InputEvent::PenDown) {
                    // Click activation: an inactive window comes to the front
                    // before its pen-down is delivered.
                    HWND top = TopLevelOf(target);
                    Window* tw = W(top);
                    if (tw && top != g_active && !(tw->exStyle & WS_EX_NOACTIVATE))
                        Activate(top, WA_CLICKACTIVE);
                    // Activation runs window procedures, which may have destroyed the target.
                    if (!W(target)) return false;
                }
            }
            out->hwnd = target;
            out->message = e.type == InputEvent::PenDown   ? WM_LBUTTONDOWN
                           : e.type == InputEvent::PenMove ? WM_MOUSEMOVE
                                                           : WM_LBUTTONUP;
            out->wParam = e.type == InputEvent::PenUp ? 0 : MK_LBUTTON;
            out->lParam = ClientPoint(target, e.x, e.y);
            return true;
        }
        case InputEvent::KeyDown:
        case InputEvent::KeyUp:
        case InputEvent::Char: {
            // Keys fall back to the active window when nothing has the focus, for example after
            // the focused control was destroyed.
            HWND target = g_focus && W(g_focus) ? g_focus : g_active;
            if (!target || !W(target)) return false;
            out->hwnd = target;
            out->message = e.type == InputEvent::KeyDown ? WM_KEYDOWN
                           : e.type == InputEvent::KeyUp ? WM_KEYUP
                                                         : WM_CHAR;
            out->wParam = e.type == InputEvent::Char ? WPARAM(e.ch) : WPARAM(e.vk);
            // Follows the Win32 key layout: a repeat count of 1 in the low word, and for a key-up
            // the two top bits, previous state and transition. LF_KEY_CTRL is added on top, and
            // TranslateAcceleratorW reads it.
            LPARAM lp = 1;
            if (e.type == InputEvent::KeyUp) lp |= LPARAM(0xC0000000u);
            if (e.ctrl) lp |= LPARAM(LF_KEY_CTRL);
            out->lParam = lp;
            return true;
        }
        case InputEvent::Rotate:
            // Rotation is carried out at this point, in its turn in the input queue, and sends its
            // own messages, so there is nothing left to return.
            RotateScreen();
            return false;
        case InputEvent::Close: {
            HWND main = MainTopLevel();
            if (!main) return false;
            out->hwnd = main;
            out->message = WM_CLOSE;
            return true;
        }
    }
    return false;
}

// The window that should get the next WM_PAINT: top-level windows from the
// front, a parent before its children.
HWND FindPaintIn(HWND h) {
    Window* w = W(h);
    // Only this window's own flag is tested; hidden ancestors are ruled out because the search
    // comes down from the top-level window.
    if (!w || !w->visible || w->destroying) return nullptr;
    if (!w->update.Empty()) return h;
    for (HWND c : w->children)
        if (HWND p = FindPaintIn(c)) return p;
    return nullptr;
}

HWND FindPaint() {
    for (HWND t : g_zorder)
        if (HWND p = FindPaintIn(t)) return p;
    return nullptr;
}

void ServeInstanceRequests() {
    int fd = instance::PollFd();
    if (fd < 0) return;
    pollfd p{fd, POLLIN, 0};
    // A zero timeout only asks whether a request is waiting, so this never holds up the message
    // loop.
    if (::poll(&p, 1, 0) > 0) instance::Serve();
}

// Takes the next message in the platform's order; false when there is none.
bool NextMessage(MSG* msg, bool remove) {
    // Requests from other instances are served on each pass, before any local message is chosen.
    ServeInstanceRequests();
    if (!g_posted.empty()) {
        *msg = g_posted.front();
        if (remove) g_posted.pop_front();
        return true;
    }
    // Loops because some events yield no message, such as a rotation or a tap on the desktop;
    // those are used up and the next one is tried.
    while (!g_input.empty()) {
        InputEvent e = g_input.front();
        g_input.pop_front();
        MSG m;
        if (ConvertInput(e, &m)) {
            *msg = m;
            // Conversion has side effects such as click activation, so a peeked event must not be
            // converted twice. The finished message waits at the front of the posted queue, and
            // the next call returns that same one.
            if (!remove) g_posted.push_front(m);
            return true;
        }
    }
    // Quit is reported only after posted messages and input have run out, so work queued before
    // PostQuitMessage is still delivered.
    if (g_quitPosted) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = WPARAM(g_quitCode);
        if (remove) {
            g_quitPosted = false;
            g_quitSeen = true;
        }
        return true;
    }
    // WM_PAINT is made up on demand and comes last. It is not stored, so it keeps coming back
    // until the update region is cleared by BeginPaint, ValidateRect or DispatchMessageW.
    if (HWND p = FindPaint()) {
        *msg = MSG{};
        msg->hwnd = p;
        msg->message = WM_PAINT;
        return true;
    }
    return false;
}

void FreeWindow(HWND h) {
    Window* w = W(h);
    if (!w) return;
    // Copied because the list lives in the record that is about to be removed; children go first,
    // and no messages are sent.
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) FreeWindow(c);
    g_windows.Remove(Raw(h));
}

void SendDestroy(HWND h) {
    if (!W(h)) return;
    // The parent hears WM_DESTROY before its children, while their handles still work, so it can
    // still read its controls.
    SendMessageW(h, WM_DESTROY, 0, 0);
    Window* w = W(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) SendDestroy(c);
}

void MarkDestroying(HWND h) {
    Window* w = W(h);
    if (!w) return;
    w->destroying = true;
    for (HWND c : w->children) MarkDestroying(c);
}

}  // namespace

// ---------------------------------------------------------------------------
// Internal interface
// ---------------------------------------------------------------------------
void ResetWindows() {
    g_windows.Clear();
    g_classes.clear();
    g_classStore.clear();
    g_zorder.clear();
    g_active = g_focus = g_capture = nullptr;
    g_posted.clear();
    g_input.clear();
    g_quitPosted = false;
    g_quitSeen = false;
    g_quitCode = 0;
    g_createSeq = 0;
    g_penDown = false;
}

// Only queues the event; hit testing and focus are decided when NextMessage takes it out, against
// the window state of that moment.
void PushInput(const InputEvent& e) { g_input.push_back(e); }
bool InputPending() { return !g_input.empty(); }
bool QuitSeen() { return g_quitSeen; }
int QuitCode() { return g_quitCode; }

// Changes nothing: unlike NextMessage, it neither converts input nor serves other instances.
bool QueueBusy() { return !g_posted.empty() || !g_input.empty() || g_quitPosted || FindPaint(); }

// Picks the oldest remaining top-level window by creation number, not the front one, leaving out
// topmost and no-activate windows. Hidden windows qualify as well.
HWND MainTopLevel() {
    HWND best = nullptr;
    uint64_t seq = UINT64_MAX;
    for (HWND t : g_zorder) {
        Window* w = W(t);
        if (!w || w->destroying || (w->exStyle & (WS_EX_TOPMOST | WS_EX_NOACTIVATE))) continue;
        if (w->created < seq) {
            seq = w->created;
            best = t;
        }
    }
    return best;
}

void RotateScreen() {
    Surface& s = Screen();
    int oldW = s.width, oldH = s.height;
    // Width and height swap, so a 240x320 screen becomes 320x240, and all pixels are reset to the
    // desktop colour.
    s.Resize(oldH, oldW, PixelFromColor(RGB(0, 128, 128)));
    if (Host* h = CurrentHost()) h->ScreenResized();
    if (g_capture && W(g_capture)) SendMessageW(g_capture, WM_CANCELMODE, 0, 0);
    // A copy, because the messages sent below can create, destroy or reorder windows.
    std::vector<HWND> tops = g_zorder;
    for (HWND t : tops) {
        Window* w = W(t);
        if (!w || w->destroying) continue;
        const RECT& r = w->rect;
        // Only windows that covered the whole old screen are refitted and sent WM_SIZE; smaller
        // ones keep their rectangle and learn of the change from WM_SETTINGCHANGE.
        if (r.left <= 0 && r.top <= 0 && r.right >= oldW && r.bottom >= oldH) {
            w->rect = RECT{0, 0, s.width, s.height};
            SendMessageW(t, WM_SIZE, SIZE_RESTORED, MAKELPARAM(s.width, s.height));
        }
    }
    // The screen was cleared: everything repaints.
    Region all;
    all.Set(ScreenBounds());
    Expose(all);
    tops = g_zorder;
    for (HWND t : tops)
        if (W(t)) SendMessageW(t, WM_SETTINGCHANGE, SETTINGCHANGE_RESET, 0);
}

// Lists the windows depth first, front top-level window first and each parent ahead of its
// children, with `depth` giving the nesting level.
std::vector<WindowSnapshot> SnapshotWindows() {
    std::vector<WindowSnapshot> out;
    std::function<void(HWND, int)> add = [&](HWND h, int depth) {
        Window* w = W(h);
        if (!w) return;
        WindowSnapshot s;
        s.hwnd = h;
        s.parent = w->parent;
        s.depth = depth;
        s.className = w->className;
        WCHAR buf[2049];
        // Goes through WM_GETTEXT, so window procedures run during the snapshot. The text is cut
        // at 2048 characters, as the capacity includes the terminator.
        int n = GetWindowTextW(h, buf, 2049);
        s.text.assign(buf, buf + (n > 0 ? n : 0));
        s.id = w->id;
        s.screenRect = ScreenRect(w);
        s.style = w->style;
        s.exStyle = w->exStyle;
        s.visible = Shown(w);
        s.enabled = Enabled(w);
        s.focused = g_focus == h;
        s.active = g_active == h;
        out.push_back(s);
        std::vector<HWND> kids = w->children;
        for (HWND c : kids) add(c, depth + 1);
    };
    std::vector<HWND> tops = g_zorder;
    for (HWND t : tops) add(t, 0);
    return out;
}

}  // namespace lf

using namespace lf;

// ---------------------------------------------------------------------------
// Classes and windows
// ---------------------------------------------------------------------------
ATOM RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    if (FindClass(wc->lpszClassName)) return 0;  // already registered
    auto c = std::make_unique<WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->background = wc->hbrBackground;
    c->icon = wc->hIcon;
    c->instance = wc->hInstance;
    g_classes.push_back(c.get());
    g_classStore.push_back(std::move(c));
    return ATOM(0xC000 + g_classes.size());
}

// Refuses while any window still uses the class. Afterwards the name can be registered again.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    const WindowClass* c = FindClass(className);
    if (!c) return FALSE;
    bool inUse = false;
    g_windows.ForEach([&](uintptr_t, Window* w) { inUse |= w->cls == c; });
    if (inUse) return FALSE;
    g_classes.erase(std::find(g_classes.begin(), g_classes.end(), c));
    return TRUE;
}

// Creates the window hidden, links it into its parent or the z-order, and only then sends
// WM_CREATE, so the handler can already use the handle and create children. Showing and activating
// follow once WM_CREATE has succeeded. Returns null if the class or parent is unknown, or if a
// handler destroys the window along the way.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    const WindowClass* cls = FindClass(className);
    if (!cls) return nullptr;
    bool child = style & WS_CHILD;
    if (child && !W(parent)) return nullptr;
    if (parent && !W(parent)) return nullptr;

    auto w = std::make_unique<Window>();
    w->cls = cls;
    w->className = cls->name;
    w->proc = cls->proc;
    w->style = style & ~DWORD(WS_VISIBLE);
    w->exStyle = exStyle;
    w->text = windowName ? windowName : u"";
    w->created = ++g_createSeq;
    if (child) {
        w->parent = parent;
        // For a child, the menu argument carries the control id, as in Win32.
        w->id = int(Raw(menu));
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        w->owner = parent;
        const Surface& s = Screen();
        if (x == CW_USEDEFAULT || width == CW_USEDEFAULT) {
            // The work area between the hidden taskbar and the menu bar.
            int bar = (s.width == 480 || s.width == 640) ? 52 : 26;
            if (x == CW_USEDEFAULT) {
                x = 0;
                y = bar;
            }
            if (width == CW_USEDEFAULT) {
                width = s.width - x;
                height = s.height - bar - y;
            }
        }
    }
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    w->rect = RECT{x, y, x + width, y + height};
    HWND h = As<HWND>(g_windows.Add(std::move(w)));
    Window* win = W(h);
    win->self = h;
    if (child) {
        W(parent)->children.push_back(h);
    } else {
        // New top-level windows go to the front (behind topmost ones).
        size_t pos = 0;
        if (!(exStyle & WS_EX_TOPMOST))
            while (pos < g_zorder.size() && W(g_zorder[pos]) &&
                   (W(g_zorder[pos])->exStyle & WS_EX_TOPMOST))
                ++pos;
        // The position is found by skipping the topmost windows at the front, which keeps them
        // together ahead of ordinary ones.
        g_zorder.insert(g_zorder.begin() + pos, h);
    }

    CREATESTRUCTW cs{param,        instance, menu,       parent,   height,
                     width,        y,        x,          LONG(style), windowName,
                     className,    exStyle};
    // A result of -1 vetoes the creation; the window is then torn down the normal way and does
    // receive WM_DESTROY.
    if (SendMessageW(h, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!W(h)) return nullptr;
    // Announced only for top-level windows that survived WM_CREATE, using the text as it stands
    // after the handler ran.
    if (!child) instance::WindowCreated(h, cls->name.c_str(), W(h)->text.c_str());
    if (style & WS_VISIBLE) {
        W(h)->visible = true;
        Region all;
        all.Set(ScreenRect(W(h)));
        InvalidateTree(h, all);
        if (!child && !(exStyle & WS_EX_NOACTIVATE)) Activate(h, WA_ACTIVE);
    }
    return W(h) ? h : nullptr;
}

// Takes the window and its subtree down in a fixed order: mark, drop capture and focus, destroy
// owned windows, send WM_DESTROY, unlink, free, then repaint what was underneath and activate a
// successor.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w || w->destroying) return FALSE;
    bool top = IsTopLevel(w);
    Region area;
    // Must be taken before MarkDestroying, after which Shown is false and the covered area could
    // no longer be found.
    if (Shown(w)) area.Set(RectIntersect(ScreenRect(w), ScreenBounds()));
    bool wasActiveTree = g_active && (g_active == hwnd);
    MarkDestroying(hwnd);
    // Capture and focus are dropped without WM_CAPTURECHANGED or WM_KILLFOCUS to the dying window.
    if (g_capture && IsDescendant(g_capture, hwnd)) g_capture = nullptr;
    if (g_focus && IsDescendant(g_focus, hwnd)) g_focus = nullptr;
    if (wasActiveTree) {
        SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
        g_active = nullptr;
    }
    // Top-level windows owned by this one go with it.
    std::vector<HWND> owned;
    g_windows.ForEach([&](uintptr_t h, Window* o) {
        if (o->owner == hwnd && !o->destroying) owned.push_back(As<HWND>(h));
    });
    // The list was gathered first because destroying removes entries from the table being walked;
    // one that has gone meanwhile just returns FALSE.
    for (HWND o : owned) DestroyWindow(o);

    SendDestroy(hwnd);
    w = W(hwnd);
    if (!w) return TRUE;
    if (top) {
        g_zorder.erase(std::remove(g_zorder.begin(), g_zorder.end(), hwnd), g_zorder.end());
        instance::WindowDestroyed(hwnd);
    } else if (Window* p = W(w->parent)) {
        p->children.erase(std::remove(p->children.begin(), p->children.end(), hwnd),
                          p->children.end());
    }
    FreeWindow(hwnd);
    // Comes after the window is unlinked and freed, so that only the windows left behind are
    // invalidated.
    Expose(area);
    if (wasActiveTree) ActivateNext(hwnd);
    return TRUE;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = W(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_ERASEBKGND: {
            HBRUSH brush = w->cls ? w->cls->background : nullptr;
            // Returning 0 for a class without a brush makes BeginPaint report fErase, which tells
            // the painter that the background is still untouched.
            if (!brush) return 0;
            RECT rc{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
            EraseBackground(HDC(wParam), rc, brush);
            return 1;
        }
        case WM_PAINT: {
            // An empty paint cycle: it clears the update region and erases if asked, so a window
            // that leaves WM_PAINT alone stops being asked.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SETTEXT:
            // Stores the text only; a window that draws its text must invalidate itself.
            w->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"";
            return TRUE;
        case WM_GETTEXT: {
            int cap = int(wParam);
            LPWSTR buf = reinterpret_cast<LPWSTR>(lParam);
            if (cap <= 0 || !buf) return 0;
            // One place is kept for the terminator: with a capacity of 5, "abcdefg" yields "abcd"
            // and a result of 4.
            int n = std::min<int>(int(w->text.size()), cap - 1);
            std::copy(w->text.begin(), w->text.begin() + n, buf);
            buf[n] = 0;
            return n;
        }
        case WM_GETTEXTLENGTH:
            return LRESULT(w->text.size());
        default:
            return 0;
    }
}

BOOL IsWindow(HWND hwnd) {
    // Windows of other instances count as existing here although W cannot resolve them, so a TRUE
    // result does not mean there is a local record.
    if (instance::IsRemote(hwnd)) return TRUE;
    return W(hwnd) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = W(hwnd);
    return w && Shown(w);
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = W(hwnd);
    return w && Enabled(w);
}

// Returns whether the window was disabled before, as Win32 does, not whether the call worked.
// WM_ENABLE and the repaint happen only on a real change.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        w->style &= ~DWORD(WS_DISABLED);
    else
        w->style |= WS_DISABLED;
    if (wasDisabled == !enable) return wasDisabled;
    // A disabled window must not go on taking pen events through the capture, which skips the
    // enabled check.
    if (!enable && g_capture && IsDescendant(g_capture, hwnd)) g_capture = nullptr;
    SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (Window* again = W(hwnd)) {
        RECT all{0, 0, again->rect.right - again->rect.left, again->rect.bottom - again->rect.top};
        InvalidateRect(hwnd, &all, FALSE);
    }
    return wasDisabled;
}

// Returns the previous visibility. SW_HIDE has its own path; every other command shows the window,
// and all but SW_SHOWNA and SW_SHOWNOACTIVATE also bring a top-level one to the front and activate
// it.
BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = W(hwnd);
    if (!w || w->destroying) return FALSE;
    BOOL wasVisible = w->visible ? TRUE : FALSE;
    if (cmd == SW_HIDE) {
        if (!w->visible) return wasVisible;
        Region area;
        // Measured while the window still counts as shown; once `visible` is cleared, Shown gives
        // false.
        if (Shown(w)) area.Set(RectIntersect(ScreenRect(w), ScreenBounds()));
        w->visible = false;
        if (g_focus && IsDescendant(g_focus, hwnd)) g_focus = nullptr;
        Expose(area);
        if (g_active == hwnd) {
            g_active = nullptr;
            SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
            ActivateNext(hwnd);
        }
        return wasVisible;
    }
    if (!w->visible) {
        w->visible = true;
        Region all;
        all.Set(ScreenRect(w));
        // Does nothing for a child whose parent is hidden; showing the parent later invalidates
        // its whole tree, this child included.
        InvalidateTree(hwnd, all);
    }
    if (IsTopLevel(w) && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE) {
        if (g_active == hwnd)
            RaiseTopLevel(hwnd);
        else
            Activate(hwnd, WA_ACTIVE);
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    // Sends WM_PAINT straight to the procedure, ahead of whatever is waiting in the queue.
    if (Shown(w) && !w->update.Empty()) SendMessageW(hwnd, WM_PAINT, 0, 0);
    // Children with pending paints follow their parent.
    if (Window* again = W(hwnd)) {
        std::vector<HWND> kids = again->children;
        for (HWND c : kids) {
            Window* cw = W(c);
            if (cw && Shown(cw) && !cw->update.Empty()) UpdateWindow(c);
        }
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (instance::IsRemote(hwnd)) return instance::Move(hwnd, x, y, width, height, repaint);
    Window* w = W(hwnd);
    if (!w || w->destroying) return FALSE;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    RECT r{x, y, x + width, y + height};
    if (IsTopLevel(w)) {
        // A top-level window never grows past the screen.
        RECT s = ScreenBounds();
        // Each edge is cut on its own, so a window pushed over the border shrinks rather than
        // slides: on a 240-wide screen, x = 200 with width 100 ends as 200 to 240. Children are
        // not limited this way.
        if (r.left < s.left) r.left = s.left;
        if (r.top < s.top) r.top = s.top;
        if (r.right > s.right) r.right = s.right;
        if (r.bottom > s.bottom) r.bottom = s.bottom;
        if (r.right < r.left) r.right = r.left;
        if (r.bottom < r.top) r.bottom = r.top;
    }
    if (EqualRect(&r, &w->rect)) return TRUE;
    bool resized = (r.right - r.left) != (w->rect.right - w->rect.left) ||
                   (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
    Region oldArea;
    bool shown = Shown(w);
    if (shown) oldArea.Set(RectIntersect(ScreenRect(w), ScreenBounds()));
    w->rect = r;
    if (shown) {
        // Windows keep no pixels: the whole window repaints where it now is,
        // and what it uncovered repaints below it.
        Region now;
        now.Set(RectIntersect(ScreenRect(w), ScreenBounds()));
        // Only the strip the window has left needs exposing; where old and new areas overlap, the
        // window itself repaints.
        oldArea.Subtract(now);
        Expose(oldArea);
        InvalidateTree(hwnd, now);
    }
    (void)repaint;
    if (resized) SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    if (!rect) return FALSE;
    if (instance::IsRemote(hwnd)) return instance::GetRect(hwnd, rect);
    Window* w = W(hwnd);
    if (!w) return FALSE;
    *rect = ScreenRect(w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = W(hwnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
    Window* w = W(hwnd);
    if (!w || !pt) return FALSE;
    RECT sr = ScreenRect(w);
    pt->x += sr.left;
    pt->y += sr.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
    Window* w = W(hwnd);
    if (!w || !pt) return FALSE;
    RECT sr = ScreenRect(w);
    pt->x -= sr.left;
    pt->y -= sr.top;
    return TRUE;
}

// Accepts a child too and activates its top-level window. TRUE means the request was taken, not
// that the window is now active, since Activate may decline.
BOOL SetForegroundWindow(HWND hwnd) {
    if (instance::IsRemote(hwnd)) return instance::SetForeground(hwnd);
    Window* w = W(hwnd);
    if (!w || w->destroying) return FALSE;
    HWND top = TopLevelOf(hwnd);
    if (top == g_active) return TRUE;  // already in front: nothing is sent
    Activate(top, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow() { return g_active; }
HWND GetActiveWindow() { return g_active; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = g_active;
    Window* w = W(hwnd);
    if (!w || !IsTopLevel(w)) return nullptr;
    Activate(hwnd, WA_ACTIVE);
    return old;
}

// Moves the keyboard focus, first activating the window's top-level ancestor if necessary. Returns
// the previous focus window, or null when there was none or the request was refused.
HWND SetFocus(HWND hwnd) {
    HWND old = g_focus && W(g_focus) ? g_focus : nullptr;
    if (!hwnd) {
        g_focus = nullptr;
        if (old) SendMessageW(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    Window* w = W(hwnd);
    if (!w || w->destroying || !EnabledChain(hwnd)) return nullptr;
    if (hwnd == g_focus) return old;
    HWND top = TopLevelOf(hwnd);
    if (top != g_active) {
        Activate(top, WA_ACTIVE);
        if (!W(hwnd)) return old;
        // Activate hands the focus to the top-level window itself, so if that was the one asked
        // for, the notifications have already gone out.
        if (g_focus == hwnd) return old;
        // Its activation handler put another window in front: the focus
        // stays in the active window, as on the desktop.
        Window* tw = W(top);
        if (g_active != top && tw && !(tw->exStyle & WS_EX_NOACTIVATE)) return nullptr;
        // Read again because activation has normally moved the focus, and WM_KILLFOCUS must go to
        // whoever holds it now.
        old = g_focus && W(g_focus) ? g_focus : nullptr;
    }
    // Stored before the notifications, so GetFocus inside either handler already reports the new
    // window.
    g_focus = hwnd;
    SendFocusChange(old, hwnd);
    return old;
}

HWND GetFocus() { return g_focus && W(g_focus) ? g_focus : nullptr; }

// Returns the previous capture window, which is not told of the change. A dead handle leaves the
// capture as it is.
HWND SetCapture(HWND hwnd) {
    HWND old = g_capture && W(g_capture) ? g_capture : nullptr;
    if (!W(hwnd)) return old;
    g_capture = hwnd;
    return old;
}

BOOL ReleaseCapture() {
    HWND old = g_capture;
    // Cleared before the message goes out, so the WM_CAPTURECHANGED handler sees no capture and
    // may set a new one.
    g_capture = nullptr;
    if (old && W(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return g_capture && W(g_capture) ? g_capture : nullptr; }

HWND GetParent(HWND hwnd) {
    Window* w = W(hwnd);
    if (!w) return nullptr;
    return IsTopLevel(w) ? w->owner : w->parent;
}

// Searches direct children only, in creation order, so the oldest one wins when ids repeat.
HWND GetDlgItem(HWND parent, int id) {
    Window* p = W(parent);
    if (!p) return nullptr;
    for (HWND c : p->children) {
        Window* w = W(c);
        if (w && !w->destroying && w->id == id) return c;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = W(hwnd);
    return w ? w->id : 0;
}

// Returns the front-most local match; a null name matches anything, and titles must match in case
// while class names need not. Other instances are asked only when both names are given.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    for (HWND t : g_zorder) {
        Window* w = W(t);
        if (!w || w->destroying) continue;
        if (className && !SameName(w->className, className)) continue;
        if (windowName && lstrcmpW(w->text.c_str(), windowName) != 0) continue;
        return t;
    }
    if (!className || !windowName) return nullptr;
    return instance::Find(className, windowName);
}

// Goes through WM_SETTEXT rather than writing the record, so control procedures can react to it or
// keep the text themselves.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!W(hwnd)) return FALSE;
    return SendMessageW(hwnd, WM_SETTEXT, 0, LPARAM(text ? text : u"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int capacity) {
    if (!W(hwnd) || !buffer || capacity <= 0) return 0;
    return int(SendMessageW(hwnd, WM_GETTEXT, WPARAM(capacity), LPARAM(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
    if (!W(hwnd)) return 0;
    return int(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR GetWindowLongW(HWND hwnd, int index) {
    Window* w = W(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWL_STYLE: return LONG_PTR(w->style | (w->visible ? WS_VISIBLE : 0));
        case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
        case GWL_ID: return w->id;
        case GWL_USERDATA: return w->userData;
        case GWL_WNDPROC: return LONG_PTR(reinterpret_cast<intptr_t>(w->proc));
        default: return 0;
    }
}

LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value) {
    Window* w = W(hwnd);
    if (!w) return 0;
    // Read through GetWindowLongW so that the old style includes WS_VISIBLE, matching what a
    // caller would have seen.
    LONG_PTR old = GetWindowLongW(hwnd, index);
    switch (index) {
        case GWL_STYLE: w->style = DWORD(value) & ~DWORD(WS_VISIBLE); break;
        case GWL_EXSTYLE: w->exStyle = DWORD(value); break;
        case GWL_ID: w->id = int(value); break;
        case GWL_USERDATA: w->userData = value; break;
        case GWL_WNDPROC:
            // A null procedure is ignored and the current one stays in place; the old value is
            // still returned.
            if (value) w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        default: return 0;
    }
    return old;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int capacity) {
    Window* w = W(hwnd);
    if (!w || !buffer || capacity <= 0) return 0;
    lstrcpynW(buffer, w->className.c_str(), capacity);
    return lstrlenW(buffer);
}

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = W(hwnd);
    if (!w || !w->proc) return 0;
    // Held in a local because the call may replace the window's procedure or free its record.
    WNDPROC proc = w->proc;
    return proc(hwnd, msg, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed: the message reaches the caller's loop, and DispatchMessageW
    // ignores it.
    if (hwnd && !W(hwnd)) return FALSE;
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetTickCount();
    g_posted.push_back(m);
    return TRUE;
}

// Blocks until a message arrives and returns FALSE only for WM_QUIT, a null `msg` or a missing
// host. The window and range filters are ignored.
BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
    if (!msg) return FALSE;
    for (;;) {
        if (NextMessage(msg, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        Host* h = CurrentHost();
        if (!h) {  // no host: nothing will ever come
            *msg = MSG{};
            msg->message = WM_QUIT;
            return FALSE;
        }
        // The screen is presented once nothing is left to process, so all the drawing of a burst
        // of messages appears together, just before the wait.
        h->Present();
        h->WaitForInput(-1);
    }
}

BOOL PeekMessageW(MSG* msg, HWND, UINT, UINT, UINT remove) {
    if (!msg) return FALSE;
    if (NextMessage(msg, (remove & PM_REMOVE) != 0)) return TRUE;
    // Loops that poll and never block in GetMessageW still get their drawing presented this way.
    if (Host* h = CurrentHost()) h->Present();
    return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    // Typed characters arrive from the hosts as their own WM_CHAR input.
    (void)msg;
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    Window* w = W(msg->hwnd);
    // A message may outlive its window in the queue; it is dropped here.
    if (!w || w->destroying) return 0;
    if (msg->message == WM_PAINT) {
        // BeginPaint and ValidateRect both bump this count, so an unchanged value after the call
        // means the procedure did neither.
        uint64_t serial = w->paintSerial;
        LRESULT r = SendMessageW(msg->hwnd, WM_PAINT, 0, 0);
        // A procedure that ignores WM_PAINT would otherwise be asked forever.
        if (Window* again = W(msg->hwnd))
            if (again->paintSerial == serial) {
                again->update.Clear();
                again->erase = false;
            }
        return r;
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
    g_quitPosted = true;
    g_quitCode = exitCode;
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    RECT client{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    Region r;
    r.Set(rect ? *rect : client);
    AddUpdate(w, r, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    if (rect)
        w->update.Subtract(*rect);
    else
        w->update.Clear();
    if (w->update.Empty()) w->erase = false;
    // Counts even when only part of the region was validated, so DispatchMessageW keeps the
    // remainder pending instead of clearing it.
    ++w->paintSerial;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    Window* w = W(hwnd);
    if (!w) return FALSE;
    RECT b = w->update.Bounds();
    if (rect) *rect = b;
    return !w->update.Empty();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = W(hwnd);
    if (!w || !ps) return nullptr;
    *ps = PAINTSTRUCT{};
    RECT sr = ScreenRect(w);
    Region clip = VisibleRegion(hwnd);
    Region upd = w->update;
    // The update region is in client coordinates and the visible region in screen coordinates, so
    // it is shifted before the two are intersected: for a window at 0,26, client row 0 becomes
    // screen row 26.
    upd.Offset(sr.left, sr.top);
    clip.Intersect(upd);
    // Bounds of the full update region, before hidden parts are removed, so it can be larger than
    // what the DC will draw.
    ps->rcPaint = w->update.Bounds();
    bool erase = w->erase;
    // Cleared before the erase message goes out, so anything the handler invalidates stays pending
    // for another WM_PAINT.
    w->update.Clear();
    w->erase = false;
    ++w->paintSerial;
    HDC dc = NewWindowDc(hwnd, POINT{sr.left, sr.top}, clip, true);
    ps->hdc = dc;
    if (erase) {
        LRESULT done = SendMessageW(hwnd, WM_ERASEBKGND, WPARAM(dc), 0);
        ps->fErase = done ? FALSE : TRUE;
    }
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) FreeWindowDc(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) {
        // A null window gives a DC over the whole screen, clipped by no window.
        Region all;
        all.Set(ScreenBounds());
        return NewWindowDc(nullptr, POINT{0, 0}, all, false);
    }
    Window* w = W(hwnd);
    if (!w) return nullptr;
    RECT sr = ScreenRect(w);
    // Clipped to what is visible at this moment; the update region is neither used nor cleared.
    return NewWindowDc(hwnd, POINT{sr.left, sr.top}, VisibleRegion(hwnd), false);
}

int ReleaseDC(HWND, HDC dc) {
    if (!GetDc(dc)) return 0;
    FreeWindowDc(dc);
    return 1;
}

// ---------------------------------------------------------------------------
// Device metrics
// ---------------------------------------------------------------------------
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: return ScreenSize().cx;
        case SM_CYSCREEN: return ScreenSize().cy;
        case SM_CXVSCROLL: return int(13.0 * ScreenDpiX() / 96.0);
        // Scaled from 96 dpi and rounded down: 24 at 96 dpi, 48 at 192 dpi, and 32.75 cut to 32 at
        // 131 dpi.
        case SM_CYCAPTION: return int(24.0 * ScreenDpiY() / 96.0);
        default: return 0;
    }
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
        case LOGPIXELSX: return ScreenDpiX();
        case LOGPIXELSY: return ScreenDpiY();
        case HORZRES: return ScreenSize().cx;
        case VERTRES: return ScreenSize().cy;
        case BITSPIXEL: return 32;
        default: return 0;
    }
}

int MessageBeep(UINT) { return TRUE; }

// ---------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------
BOOL SetRect(LPRECT r, int left, int top, int right, int bottom) {
    if (!r) return FALSE;
    *r = RECT{left, top, right, bottom};
    return TRUE;
}
BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }
BOOL CopyRect(LPRECT dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}
BOOL IsRectEmpty(const RECT* r) { return !r || RectEmpty(*r); }
BOOL PtInRect(const RECT* r, POINT pt) {
    // Left and top edges are inside, right and bottom are not, so adjoining rectangles never both
    // contain a point.
    return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    *dst = RectIntersect(*a, *b);
    return !RectEmpty(*dst);
}
// An empty rectangle is ignored rather than merged, so its position does not stretch the result;
// two empty ones give all zeros and FALSE.
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    if (RectEmpty(*a)) {
        *dst = RectEmpty(*b) ? RECT{0, 0, 0, 0} : *b;
    } else if (RectEmpty(*b)) {
        *dst = *a;
    } else {
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                    std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    }
    return !RectEmpty(*dst);
}
BOOL OffsetRect(LPRECT r, int dx, int dy) {
    if (!r) return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}
// Grows each side, so the width changes by twice dx: 10 to 20 inflated by 3 becomes 7 to 23.
// Negative amounts shrink, and nothing stops the edges from crossing.
BOOL InflateRect(LPRECT r, int dx, int dy) {
    if (!r) return FALSE;
    r->left -= dx;
    r->right += dx;
    r->top -= dy;
    r->bottom += dy;
    return TRUE;
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}
