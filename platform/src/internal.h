// Internal interfaces between the parts of the platform layer: handles,
// surfaces, regions, device contexts, the host, resources, and the services.
// Nothing here is seen by the programs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumenfold/platform.h"
#include "lumenfold/snapshots.h"

namespace lf {

// ---------------------------------------------------------------------------
// Handles: kind in the top byte, a 24-bit generation, a 32-bit table index.
// A handle whose slot was freed (or reused) no longer resolves, so every call
// on a stale handle fails harmlessly.
// ---------------------------------------------------------------------------
enum class Kind : uint8_t {
    None = 0,
    Window = 1,
    Gdi = 2,      // DCs, pens, brushes, fonts, bitmaps (one table)
    Key = 3,      // open registry keys
    Accel = 4,
    Icon = 5,
    Remote = 6,   // a window of another process (single running copy)
};

inline uintptr_t MakeHandle(Kind kind, uint32_t gen, uint32_t index) {
    return (uint64_t(kind) << 56) | (uint64_t(gen & 0xFFFFFF) << 32) | index;
}
inline Kind HandleKind(uintptr_t h) { return Kind(h >> 56); }

template <class T>
class HandleTable {
public:
    explicit HandleTable(Kind kind) : kind_(kind) {}
    uintptr_t Add(std::unique_ptr<T> obj) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = uint32_t(slots_.size());
            slots_.push_back(Slot{});
            if (index == 0) {  // index 0 stays unused, so no handle is ever 0-based
                slots_.push_back(Slot{});
                index = 1;
            }
        }
        Slot& s = slots_[index];
        s.obj = std::move(obj);
        return MakeHandle(kind_, s.gen, index);
    }
    T* Get(uintptr_t h) const {
        if (HandleKind(h) != kind_) return nullptr;
        uint32_t index = uint32_t(h & 0xFFFFFFFF);
        uint32_t gen = uint32_t((h >> 32) & 0xFFFFFF);
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        if (s.gen != gen || !s.obj) return nullptr;
        return s.obj.get();
    }
    // Frees the object and invalidates every copy of its handle.
    std::unique_ptr<T> Remove(uintptr_t h) {
        if (!Get(h)) return nullptr;
        uint32_t index = uint32_t(h & 0xFFFFFFFF);
        Slot& s = slots_[index];
        std::unique_ptr<T> out = std::move(s.obj);
        s.gen = (s.gen + 1) & 0xFFFFFF;
        if (s.gen == 0) s.gen = 1;
        free_.push_back(index);
        return out;
    }
    // Frees every object; the slots keep counting generations, so a handle
    // taken before the clear never resolves to a later object.
    void Clear() {
        for (uint32_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].obj) Remove(MakeHandle(kind_, slots_[i].gen, i));
    }
    template <class F>
    void ForEach(F f) const {
        for (uint32_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].obj) f(MakeHandle(kind_, slots_[i].gen, i), slots_[i].obj.get());
    }
    size_t Live() const {
        size_t n = 0;
        for (auto& s : slots_) n += s.obj ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        uint32_t gen = 1;
        std::unique_ptr<T> obj;
    };
    Kind kind_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

template <class H>
inline uintptr_t Raw(H h) {
    return reinterpret_cast<uintptr_t>(h);
}
template <class H>
inline H As(uintptr_t v) {
    return reinterpret_cast<H>(v);
}

// ---------------------------------------------------------------------------
// Pixels: 0x00RRGGBB in a 32-bit word.  COLORREF is 0x00BBGGRR.
// ---------------------------------------------------------------------------
inline uint32_t PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ColorFromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major, width * height
    void Resize(int w, int h, uint32_t fill = 0) {
        width = w;
        height = h;
        pixels.assign(size_t(w) * size_t(h), fill);
    }
    uint32_t* Row(int y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
};

// ---------------------------------------------------------------------------
// Regions: a set of disjoint rectangles (right and bottom exclusive).
// ---------------------------------------------------------------------------
struct Region {
    std::vector<RECT> rects;

    bool Empty() const { return rects.empty(); }
    void Clear() { rects.clear(); }
    void Set(const RECT& r);
    void Add(const RECT& r);        // union
    void Add(const Region& r);
    void Subtract(const RECT& r);
    void Subtract(const Region& r);
    void Intersect(const RECT& r);
    void Intersect(const Region& r);
    void Offset(int dx, int dy);
    bool Contains(int x, int y) const;
    RECT Bounds() const;            // empty rectangle when empty
};

inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT RectIntersect(const RECT& a, const RECT& b) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
    return r;
}

// ---------------------------------------------------------------------------
// GDI objects (one handle table for DCs, pens, brushes, fonts and bitmaps)
// ---------------------------------------------------------------------------
struct FontFace;  // owned by the font cache (font.cpp)

struct GdiObject {
    enum Type { Dc, Pen, Brush, Font, Bitmap } type;
    explicit GdiObject(Type t) : type(t) {}
    virtual ~GdiObject() = default;
    bool stock = false;          // stock objects are never freed
    int selectedCount = 0;       // DCs that have it selected
    bool deletePending = false;  // DeleteObject while selected: freed when deselected
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(Pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(Brush) {}
    bool hollow = false;
    COLORREF color = 0;
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(Font) {}
    LOGFONTW log{};
    std::shared_ptr<FontFace> face;  // resolved face at the cell height
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(Bitmap) {}
    // Shared with the resource cache until first written (copy on write).
    std::shared_ptr<Surface> surface;
    Surface* Writable();  // detaches a shared surface before a write
};

struct DcObject : GdiObject {
    DcObject() : GdiObject(Dc) {}
    enum DcType { WindowDc, MemoryDc } dcType = MemoryDc;
    HWND hwnd = nullptr;        // window DCs
    bool fromBeginPaint = false;
    // Window DCs draw straight onto the screen: logical (0,0) is the client
    // origin at `origin` on the screen, and `clip` (screen coordinates) is the
    // window's visible region, intersected with the update region for paints.
    POINT origin{0, 0};
    Region clip;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;   // memory DCs: the selected bitmap (none: draws nothing)
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position{0, 0};
};

// Creates a window DC with the default state (black pen, white brush, system
// font, black text on white, opaque).  Implemented by the GDI part.
HDC NewWindowDc(HWND hwnd, POINT origin, const Region& clip, bool fromBeginPaint);
// Frees a DC created by NewWindowDc (deselecting its objects).
void FreeWindowDc(HDC dc);
// WM_ERASEBKGND's fill of a window: within BeginPaint and with a solid
// brush it waits, and a paint that begins by filling all of it through the
// same DC and clip saves it (the pixels come out the same); anything else
// that reaches the screen, or EndPaint, does it first.
void EraseBackground(HDC dc, const RECT& rect, HBRUSH brush);
DcObject* GetDc(HDC dc);
// Fills a region of the screen (screen coordinates) with a colour.
void FillScreenRegion(const Region& region, COLORREF color);

// ---------------------------------------------------------------------------
// The screen and the core's process-wide state
// ---------------------------------------------------------------------------
// The screen.  An erase that BeginPaint asked for may still be waiting
// (see EraseBackground): Screen() does it first, so that whatever reads or
// draws the screen finds it done.
Surface& Screen();
// The erase that waits on the screen, if any: its pixels, and the DC, clip
// and origin of the paint that asked for it.
struct PendingErase {
    bool pending = false;
    HDC dc = nullptr;
    POINT origin{0, 0};
    std::vector<RECT> clip;   // the DC's clip when the erase was asked for
    std::vector<RECT> rects;  // what it fills, in screen pixels
    RECT bounds{0, 0, 0, 0};
    uint32_t pixel = 0;
};
PendingErase& WaitingErase();
// The screen's size, which a waiting erase does not change.
SIZE ScreenSize();
// Does the waiting erase now (nothing when none waits).
void FinishErase();
int ScreenDpiX();
int ScreenDpiY();

// ---------------------------------------------------------------------------
// Hosts
// ---------------------------------------------------------------------------
// Key messages carry the Ctrl state in lParam: the bit is set when Ctrl was
// held as the key went down (what accelerator translation tests).
#define LF_KEY_CTRL 0x20000000

struct InputEvent {
    enum Type { PenDown, PenMove, PenUp, KeyDown, KeyUp, Char, Rotate, Close } type;
    int x = 0;  // screen pixels
    int y = 0;
    UINT vk = 0;
    bool ctrl = false;
    char16_t ch = 0;
};

class Host {
public:
    virtual ~Host() = default;
    virtual DWORD Tick() = 0;                 // GetTickCount
    virtual void Sleep(DWORD ms) = 0;         // blocks the user-interface thread
    // Called when the queue is empty and a message is wanted: deliver input
    // through PushInput, waiting up to timeoutMs (-1: until something comes).
    virtual void WaitForInput(int timeoutMs) = 0;
    virtual void Present() {}                 // the queue went idle: show the screen
    virtual void ScreenResized() {}           // rotation changed the screen size
    // A message box is about to run.  Return IDOK/IDYES/IDNO to answer it at
    // once (headless), or 0 to let the user answer it on screen.
    virtual int AnswerMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
        (void)owner, (void)text, (void)caption, (void)type;
        return 0;
    }
    // A box that was left to the user (0 above) closed with this answer.
    virtual void MessageBoxClosed(int answer) { (void)answer; }
    // The main window of this process was asked to come to the front by
    // another start of the same program.
    virtual void RaiseRequested() {}
};

struct PlatformConfig {
    int width = 480;
    int height = 640;
    int dpiX = 192;
    int dpiY = 192;
    std::string dataDir;     // $XDG_DATA_HOME/lumenfold by default
    std::string programName; // the executable's file name
};

// Resets every part of the platform to a fresh process state.
void ResetPlatform(const PlatformConfig& config, Host* host);
Host* CurrentHost();
const PlatformConfig& Config();
void PushInput(const InputEvent& e);
bool InputPending();
// Runs the rotation sequence: the screen size swaps, full-screen top-level
// windows are fitted to it, then every top-level window gets WM_SETTINGCHANGE.
void RotateScreen();
// The process's first live top-level window (what the desktop close button closes).
HWND MainTopLevel();
// True once WM_QUIT was taken from the queue; the exit code it carried.
bool QuitSeen();
int QuitCode();

// The window tree as tests see it: top-level windows from the top of the
// z-order down, each followed by its descendants in creation order.
std::vector<WindowSnapshot> SnapshotWindows();

// An open message box as laid out now; false when `box` is no open message box.
bool MessageBoxGeometry(HWND box, BoxGeometry* out);
// True while messages, input or paints are waiting (what "idle" is measured by).
bool QueueBusy();

// Reset hooks, one per part, called by ResetPlatform.
void ResetWindows();
void ResetGdi();
void ResetFonts();
void ResetRegistry(const std::string& dataDir);
void ResetInstance();
void RegisterBuiltinClasses();  // "EDIT", "button", "COMBOBOX", and the box classes

// Recording of shell calls (SHFullScreen flags per window, for tests).
DWORD ShellFlags(HWND hwnd);
// Whether the last SHFullScreen on this window showed the input-panel button.
bool InputPanelButtonShown(HWND hwnd);
void ResetShell();  // called by ResetInstance

// ---------------------------------------------------------------------------
// Resources embedded in the executable
// ---------------------------------------------------------------------------
struct EmbeddedBitmap {
    int id;
    int width;
    int height;
    const unsigned char* png;  // PNG bytes
    unsigned size;
};
struct EmbeddedIcon {
    int id;
    int width;
    int height;
    const unsigned char* png;
    unsigned size;
};
struct EmbeddedAccelTable {
    int id;
    const ACCEL* entries;
    int count;
};
struct ResourceSet {
    const char* name;  // the program
    const EmbeddedBitmap* bitmaps;
    int bitmapCount;
    const EmbeddedIcon* icons;
    int iconCount;
    const EmbeddedAccelTable* accels;
    int accelCount;
};
// Each executable registers its resources before main (a static initialiser
// in its generated resource source).  Later registrations replace earlier ones.
void RegisterResources(const ResourceSet* set);
const ResourceSet* Resources();
// The decoded pixels of an embedded bitmap, decoded once per process; null
// for a missing identifier.
std::shared_ptr<Surface> DecodedBitmap(int id);
std::shared_ptr<Surface> DecodedIcon(int id);

// ---------------------------------------------------------------------------
// Single running copy: windows of other processes of the same user
// ---------------------------------------------------------------------------
namespace instance {
// Finds the main window of another running process with this class and
// title (a Kind::Remote handle), or returns null; when none runs, this
// process takes the name, atomically, so a second start finds it.
HWND Find(LPCWSTR className, LPCWSTR title);
// The name of the socket that the running copy with this class and title
// holds (one per user and data folder).
std::string SocketNameOf(LPCWSTR className, LPCWSTR title);
// A top-level window of this process was created with this class and title.
void WindowCreated(HWND hwnd, LPCWSTR className, LPCWSTR title);
void WindowDestroyed(HWND hwnd);
bool IsRemote(HWND hwnd);
BOOL SetForeground(HWND remote);
BOOL GetRect(HWND remote, RECT* rect);
BOOL FullScreen(HWND remote, DWORD flags);
BOOL Move(HWND remote, int x, int y, int w, int h, BOOL repaint);
// A descriptor that becomes readable when requests are waiting (-1: none),
// and the handler that serves them on the user-interface thread.
int PollFd();
void Serve();
// How long a request waits for the running copy's reply (tests shorten it;
// ResetInstance restores the 2 s).
void SetRequestTimeout(int ms);
}  // namespace instance

// Wide-string helpers for the layer's own use.
std::u16string ToU16(const char* utf8);
std::string ToUtf8(const std::u16string& s);
std::string ToUtf8(LPCWSTR s);

}  // namespace lf
