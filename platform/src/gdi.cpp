// GDI: the object table, device contexts, pens and brushes, bitmaps, and the
// rasteriser.  Window DCs draw straight onto the screen; memory DCs onto the
// surface of their selected bitmap.  All coordinates are device pixels, right
// and bottom edges exclusive, colours exact.
#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "gdi_private.h"

namespace lf {

namespace {

// Keeps each GDI object in one handle table and turns drawing calls into writes of 32-bit pixels.
// A public call resolves its handle to a DC, MakeCanvas turns that DC into a surface, an origin
// and a list of clip rectangles, and the drawing helpers write through that canvas in logical
// coordinates. Selection is counted, so deleting an object still held by a DC waits until the last
// holder lets go. Bitmaps may share pixels until one is opened for writing. Background erases from
// a paint DC can be held back in a shared record, so a fill that covers one has to cancel it
// before opening its canvas.
constexpr int kNullRegion = 1;
constexpr int kSimpleRegion = 2;
constexpr int kComplexRegion = 3;
// Sizes the array that stock constants index directly, so it relies on SYSTEM_FONT being the
// largest index that CreateStock fills.
constexpr int kStockCount = SYSTEM_FONT + 1;
constexpr int kSystemFontCell = 13;
// 1 << 26 is 67,108,864 pixels, or 256 MiB at 4 bytes each; an 8192 x 8192 bitmap just fits.
constexpr long long kMaxBitmapPixels = 1LL << 26;

// One level of SaveDC. The handles are plain copies that add nothing to any selectedCount, so a
// saved object can be deleted while its level is still on the stack; RestoreDC has to cope with
// that.
struct SavedDc {
    HGDIOBJ pen, brush, font, bitmap;
    COLORREF textColor, bkColor;
    int bkMode;
    POINT position;
    Region clip;
    bool clipSet;
};

// Every DC in the table is one of these.
struct GdiDc : DcObject {
    bool clipSet = false;  // memory DCs: `clip` narrows the bitmap bounds
    // A stack with the oldest save first; the number SaveDC returns is a 1-based position in it.
    std::vector<SavedDc> saved;
};

struct GdiState {
    HandleTable<GdiObject> table{Kind::Gdi};
    // Indexed by the stock constants. Indices that CreateStock doesn't fill stay null, and
    // GetStockObject hands that null out.
    HGDIOBJ stock[kStockCount] = {};
    HGDIOBJ noBitmap = nullptr;  // what a fresh memory DC has selected
};

// The stock flag must be set before the object moves into the table. It makes DeleteObject a
// successful no-op and keeps Release from freeing the object.
template <class T>
HGDIOBJ AddStock(GdiState& s, std::unique_ptr<T> obj) {
    obj->stock = true;
    return As<HGDIOBJ>(s.table.Add(std::move(obj)));
}

// Takes the state as a parameter because its first run happens while the static in G() is still
// being initialised, and calling G() from here would re-enter that initialisation. ResetGdi runs
// it again to replace the stock handles it has removed.
void CreateStock(GdiState& s) {
    auto brush = [&](int index, COLORREF c, bool hollow) {
        auto b = std::make_unique<BrushObject>();
        b->color = c;
        b->hollow = hollow;
        s.stock[index] = AddStock(s, std::move(b));
    };
    brush(WHITE_BRUSH, RGB(255, 255, 255), false);
    brush(LTGRAY_BRUSH, RGB(192, 192, 192), false);
    brush(GRAY_BRUSH, RGB(128, 128, 128), false);
    brush(DKGRAY_BRUSH, RGB(64, 64, 64), false);
    brush(BLACK_BRUSH, RGB(0, 0, 0), false);
    brush(NULL_BRUSH, RGB(0, 0, 0), true);
    auto pen = [&](int index, int style, COLORREF c) {
        auto p = std::make_unique<PenObject>();
        p->style = style;
        p->color = c;
        s.stock[index] = AddStock(s, std::move(p));
    };
    pen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
    pen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
    pen(NULL_PEN, PS_NULL, RGB(0, 0, 0));
    auto font = std::make_unique<FontObject>();
    // In a LOGFONT a positive height asks for a cell height, a negative one for a character
    // height.
    font->log.lfHeight = kSystemFontCell;
    font->log.lfWeight = FW_NORMAL;
    const char16_t face[] = u"Tahoma";
    // std::end covers the terminating zero too, so the face name is copied complete.
    std::copy(std::begin(face), std::end(face), font->log.lfFaceName);
    s.stock[SYSTEM_FONT] = AddStock(s, std::move(font));  // the face is resolved on first use
    // This bitmap is given no surface. MakeCanvas therefore fails for a fresh memory DC, and its
    // drawing calls change nothing until a real bitmap is selected.
    auto none = std::make_unique<BitmapObject>();
    s.noBitmap = AddStock(s, std::move(none));
}

GdiState& G() {
    // Never destroyed: fonts hold FreeType faces that must not outlive the library.
    static GdiState* state = [] {
        auto* s = new GdiState;
        CreateStock(*s);
        return s;
    }();
    return *state;
}

GdiObject* Obj(HGDIOBJ h) { return G().table.Get(Raw(h)); }

// The type tag is what makes the static_cast valid, so T and `type` must name the same class. A
// stale handle and a handle of another type both give null, and callers don't tell the two apart.
template <class T>
T* ObjAs(HGDIOBJ h, GdiObject::Type type) {
    GdiObject* o = Obj(h);
    return o && o->type == type ? static_cast<T*>(o) : nullptr;
}

// The downcast from DcObject holds because NewDc, which creates the DCs here, always builds a
// GdiDc.
GdiDc* Dc(HDC h) { return static_cast<GdiDc*>(ObjAs<DcObject>(h, GdiObject::Dc)); }

// Counts one selection by one DC. Each call needs a matching Release, or a deleted object would
// never leave the table.
void Acquire(HGDIOBJ h) {
    if (GdiObject* o = Obj(h)) ++o->selectedCount;
}

// A DC lets go of an object; one whose deletion was deferred is freed now.
void Release(HGDIOBJ h) {
    GdiObject* o = Obj(h);
    if (!o) return;
    if (--o->selectedCount <= 0) {
        o->selectedCount = 0;
        // After this the handle no longer resolves, so a caller must not use an object pointer it
        // fetched before the Release.
        if (o->deletePending && !o->stock) G().table.Remove(Raw(h));
    }
}

// Maps an object type to the DC field that holds it. Null means the object can't be selected here:
// a bitmap fits only a memory DC, since a window DC draws on the screen, and a DC fits nowhere.
HGDIOBJ* SlotFor(GdiDc* dc, GdiObject::Type type) {
    switch (type) {
    case GdiObject::Pen: return &dc->pen;
    case GdiObject::Brush: return &dc->brush;
    case GdiObject::Font: return &dc->font;
    case GdiObject::Bitmap: return dc->dcType == DcObject::MemoryDc ? &dc->bitmap : nullptr;
    default: return nullptr;
    }
}

// Swaps an object into its slot and returns the one it replaces, or null if nothing was changed.
// An object waiting for deletion is refused, because a new selection would keep it alive. If the
// previous object was itself waiting and this was its last holder, Release frees it, and the
// returned handle is already stale.
HGDIOBJ Select(GdiDc* dc, HGDIOBJ h) {
    GdiObject* o = Obj(h);
    if (!o || o->deletePending) return nullptr;
    HGDIOBJ* slot = SlotFor(dc, o->type);
    if (!slot) return nullptr;
    HGDIOBJ previous = *slot;
    // Selecting what is already selected must leave the count alone.
    if (previous == h) return previous;
    Acquire(h);
    *slot = h;
    Release(previous);
    return previous;
}

// Builds a DC with the default pen, brush and font and enters it in the table. The raw pointer is
// taken before the unique_ptr moves away; from then on the table owns the DC, and the pointer is
// good until FreeDc or ResetGdi.
GdiDc* NewDc(DcObject::DcType type, HDC* handle) {
    auto dc = std::make_unique<GdiDc>();
    GdiDc* raw = dc.get();
    dc->dcType = type;
    GdiState& s = G();
    dc->pen = s.stock[BLACK_PEN];
    dc->brush = s.stock[WHITE_BRUSH];
    dc->font = s.stock[SYSTEM_FONT];
    // A window DC has no bitmap slot to fill, so its handle stays null and Acquire finds nothing
    // to count.
    dc->bitmap = type == DcObject::MemoryDc ? s.noBitmap : nullptr;
    for (HGDIOBJ h : {dc->pen, dc->brush, dc->font, dc->bitmap}) Acquire(h);
    *handle = As<HDC>(s.table.Add(std::move(dc)));
    return raw;
}

// Removing the DC destroys it, so its handles are copied out first and released afterwards. The
// saved levels need no release because they hold no counts.
void FreeDc(HDC h, GdiDc* dc) {
    HGDIOBJ held[] = {dc->pen, dc->brush, dc->font, dc->bitmap};
    G().table.Remove(Raw(h));
    for (HGDIOBJ o : held) Release(o);
}

// Falls back to the stock black pen if the selected handle no longer resolves, so callers can use
// the result without a null check. BrushOf does the same with the white brush.
PenObject* PenOf(GdiDc* dc) {
    PenObject* p = ObjAs<PenObject>(dc->pen, GdiObject::Pen);
    return p ? p : ObjAs<PenObject>(G().stock[BLACK_PEN], GdiObject::Pen);
}
BrushObject* BrushOf(GdiDc* dc) {
    BrushObject* b = ObjAs<BrushObject>(dc->brush, GdiObject::Brush);
    return b ? b : ObjAs<BrushObject>(G().stock[WHITE_BRUSH], GdiObject::Brush);
}
// Raises a width below 1 to one pixel, which covers pens whose width was never set, such as the
// stock ones.
int PenWidth(const PenObject* p) { return p->width < 1 ? 1 : p->width; }

RECT SurfaceBounds(const Surface& s) { return RECT{0, 0, s.width, s.height}; }

// Resolves a DC into a surface, the offset from logical to surface pixels, and clip rectangles
// that lie wholly inside the surface. Later code writes through raw row pointers and relies on
// that last point. False means there is nothing to draw on, which most callers treat as success.
// With forWrite false the surface may be shared with other bitmaps, so it must only be read.
bool MakeCanvas(GdiDc* dc, Canvas& out, bool forWrite) {
    out = Canvas{};
    if (dc->dcType == DcObject::WindowDc) {
        out.surface = &Screen();
        // The origin shifts logical (0, 0) to the DC's place on the screen. The clip rectangles
        // are already in screen pixels and are not shifted.
        out.ox = dc->origin.x;
        out.oy = dc->origin.y;
        RECT bounds = SurfaceBounds(*out.surface);
        for (const RECT& r : dc->clip.rects) {
            RECT c = RectIntersect(r, bounds);
            if (!RectEmpty(c)) out.clip.push_back(c);
        }
    } else {
        BitmapObject* bmp = ObjAs<BitmapObject>(dc->bitmap, GdiObject::Bitmap);
        if (!bmp || !bmp->surface || bmp->surface->width <= 0 || bmp->surface->height <= 0)
            return false;
        // Opening for write may replace the bitmap's surface with a private copy. A surface
        // pointer taken from this bitmap earlier then refers to the old pixels.
        out.surface = forWrite ? bmp->Writable() : bmp->surface.get();
        RECT bounds = SurfaceBounds(*out.surface);
        // Without clipSet the region holds nothing meaningful, and the whole bitmap is open. With
        // it, an empty region means that nothing may be drawn.
        if (!dc->clipSet) {
            out.clip.push_back(bounds);
        } else {
            for (const RECT& r : dc->clip.rects) {
                RECT c = RectIntersect(r, bounds);
                if (!RectEmpty(c)) out.clip.push_back(c);
            }
        }
    }
    return !out.clip.empty();
}

// A read-only view of where a blit's source pixels come from.
struct Source {
    // Null stands for a source without pixels, for which CopyPixels returns at once.
    const Surface* surface = nullptr;
    int ox = 0;
    int oy = 0;
};

// False means only that the handle is not a DC. The surface is taken without detaching it, since a
// source is just read.
bool SourceOfDc(HDC h, Source& out) {
    GdiDc* dc = Dc(h);
    if (!dc) return false;
    if (dc->dcType == DcObject::WindowDc) {
        out.surface = &Screen();
        out.ox = dc->origin.x;
        out.oy = dc->origin.y;
        return true;
    }
    BitmapObject* bmp = ObjAs<BitmapObject>(dc->bitmap, GdiObject::Bitmap);
    out.surface = bmp ? bmp->surface.get() : nullptr;
    return true;  // no bitmap: a valid source that has no pixels
}

// Accepts either a DC or a bitmap handle. A bitmap used directly has no origin, so source
// coordinates count from its top left corner.
bool SourceOfHandle(HANDLE h, Source& out) {
    GdiObject* o = Obj(h);
    if (!o) return false;
    if (o->type == GdiObject::Dc) return SourceOfDc(As<HDC>(Raw(h)), out);
    if (o->type != GdiObject::Bitmap) return false;
    out.surface = static_cast<BitmapObject*>(o)->surface.get();
    return true;
}

// Copying within one surface reads a snapshot of the source rectangle, so an
// overlapping copy behaves like memmove whatever the clip looks like.
struct Snapshot {
    Surface copy;
    // Does nothing unless source and destination are the same surface. Otherwise it redirects
    // `src` to the copy held here, so the Snapshot must outlive every read through `src`.
    void Take(Source& src, const Surface* dst, int sx, int sy, int sw, int sh) {
        if (!src.surface || src.surface != dst) return;
        RECT want{sx + src.ox, sy + src.oy, sx + src.ox + sw, sy + src.oy + sh};
        RECT r = RectIntersect(want, SurfaceBounds(*src.surface));
        // The snapshot keeps the source's coordinates: pixels outside `r`
        // stay outside the snapshot's bounds by shifting the origin.
        copy.Resize(r.right - r.left, r.bottom - r.top);
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(copy.Row(y - r.top), src.surface->Row(y) + r.left,
                        size_t(r.right - r.left) * 4);
        src.surface = &copy;
        // Reading at column 10 with origin 0 copies from r.left = 10 and makes the origin -10, so
        // 10 + -10 finds column 0 of the copy. A read starting at -5 has r.left = 0, keeps its
        // origin, and still lands at -5, outside the copy.
        src.ox -= r.left;
        src.oy -= r.top;
    }
};

// The nearest-neighbour mapping: destination offset i of n maps to source
// offset floor((2i + 1) * m / (2n)) of m.
inline int MapOffset(int i, int n, int m) {
    // Samples at pixel centres in integer arithmetic. Doubling 2 pixels to 4 gives offsets 0, 0,
    // 1, 1; halving 4 to 2 gives 1 and 3. The products are 64-bit so that large sizes don't
    // overflow, and n must not be zero.
    return int(((2LL * i + 1) * m) / (2LL * n));
}

// Copies the pixels of a row that differ from the key (in RGB).
void KeyedRow(uint32_t* to, const uint32_t* from, int n, uint32_t key) {
    // The key must have its top byte clear, because each source pixel is masked to 24 bits before
    // the comparison. The top byte of a pixel that is copied goes along unchanged.
    int i = 0;
#ifdef __SSE2__
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF), k = _mm_set1_epi32(int(key));
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        // Lanes that match the key become all ones. They select the old destination pixel, and the
        // other lanes take the source pixel.
        __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(p, rgb), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(keep, t), _mm_andnot_si128(keep, p)));
    }
#endif
    for (; i < n; ++i)
        if ((from[i] & 0xFFFFFF) != key) to[i] = from[i];
}

// Fills n pixels with each source pixel twice over, the first one once
// when `odd`.
void DoubledRow(uint32_t* to, const uint32_t* from, int n, bool odd) {
    int i = 0;
    // A clip edge can cut a pair in half, leaving one copy of the first source pixel. From a, b, c
    // with n = 5 and `odd` set, the row becomes a, b, b, c, c.
    if (odd && n > 0) to[i++] = *from++;
#ifdef __SSE2__
    // Each round reads four source pixels and writes eight. The low unpack gives a, a, b, b and
    // the high one c, c, d, d.
    for (; i + 8 <= n; i += 8, from += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi32(p, p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), _mm_unpackhi_epi32(p, p));
    }
#endif
    for (; i + 1 < n; i += 2, ++from) to[i] = to[i + 1] = *from;
    // The far edge may cut a pair too, leaving one pixel to write.
    if (i < n) to[i] = *from;
}

// Copies (and scales) source [sx, sx+sw) x [sy, sy+sh) onto destination
// [x, x+w) x [y, y+h).  Source pixels outside the source surface leave the
// destination unchanged; with `keyed`, pixels equal to the key do too.
void CopyPixels(Canvas& dst, int x, int y, int w, int h, Source src, int sx, int sy, int sw,
                int sh, bool keyed, uint32_t key) {
    // Zero or negative sizes draw nothing; there is no mirroring. The check also keeps zero
    // divisors away from MapOffset.
    if (!src.surface || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    Snapshot snapshot;
    // `src` is a by-value parameter, so redirecting it to the snapshot doesn't affect the caller's
    // Source.
    snapshot.Take(src, dst.surface, sx, sy, sw, sh);
    const Surface& s = *src.surface;
    const int dx0 = x + dst.ox, dy0 = y + dst.oy;  // destination origin in surface pixels
    const int sx0 = sx + src.ox, sy0 = sy + src.oy;
    // Equal sizes map every offset to itself, which allows whole rows to be copied instead of
    // looking up columns.
    const bool scaled = w != sw || h != sh;
    RECT target{dx0, dy0, dx0 + w, dy0 + h};
    if (!scaled) {
        // Keep only what has source pixels behind it.
        RECT have{dx0 - sx0, dy0 - sy0, dx0 - sx0 + s.width, dy0 - sy0 + s.height};
        target = RectIntersect(target, have);
    }
    std::vector<int> columns;
    for (const RECT& c : dst.clip) {
        RECT r = RectIntersect(target, c);
        if (RectEmpty(r)) continue;
        const int n = r.right - r.left;
        if (!scaled) {
            for (int ty = r.top; ty < r.bottom; ++ty) {
                const uint32_t* from = s.Row(ty - dy0 + sy0) + (r.left - dx0 + sx0);
                uint32_t* to = dst.surface->Row(ty) + r.left;
                if (!keyed) {
                    std::memcpy(to, from, size_t(n) * 4);
                } else {
                    KeyedRow(to, from, n, key);
                }
            }
            continue;
        }
        // The column mapping is the same for every row, so it is worked out once per clip
        // rectangle. -1 marks a column whose source lies outside the surface.
        columns.resize(size_t(n));
        bool everyColumn = true;
        for (int i = 0; i < n; ++i) {
            // The offset counts from the unclipped destination edge, not from the clip. A picture
            // drawn in several clipped pieces therefore samples the same pixels as one drawn
            // whole.
            int u = sx0 + MapOffset(r.left + i - dx0, w, sw);
            columns[size_t(i)] = u >= 0 && u < s.width ? u : -1;
            everyColumn = everyColumn && columns[size_t(i)] >= 0;
        }
        // A plain copy whose every column has a source: a destination row
        // that maps to the same source row as the one above is that row.
        const bool plain = !keyed && everyColumn;
        // A plain doubling across: column i shows source column
        // first + (i + odd) / 2, each source pixel twice.
        const int first = everyColumn ? columns[0] : 0;
        // If the second column already shows a different source pixel, the clip began on the
        // second half of a pair. For columns 4, 5, 5, 6, 6 `first` is 4 and `odd` is 1, and (i +
        // 1) >> 1 gives 0, 1, 1, 2, 2.
        const int odd = n > 1 && everyColumn && columns[1] != first ? 1 : 0;
        bool doubled = plain;
        // Checks the guess against every column, so a scale that merely starts like a doubling
        // falls back to the general loop.
        for (int i = 0; doubled && i < n; ++i) doubled = columns[size_t(i)] == first + ((i + odd) >> 1);
        // Reset for each clip rectangle, because a row remembered from another one has a different
        // left edge and width.
        int lastV = -1;
        const uint32_t* lastRow = nullptr;
        for (int ty = r.top; ty < r.bottom; ++ty) {
            int v = sy0 + MapOffset(ty - dy0, h, sh);
            if (v < 0 || v >= s.height) continue;
            const uint32_t* from = s.Row(v);
            uint32_t* to = dst.surface->Row(ty) + r.left;
            if (plain) {
                // When enlarging vertically, successive rows often share a source row. The
                // finished destination row is then copied, which is valid only because a plain
                // copy writes every pixel of it.
                if (v == lastV && lastRow) {
                    std::memcpy(to, lastRow, size_t(n) * 4);
                } else if (doubled) {
                    DoubledRow(to, from + first, n, odd);
                } else {
                    for (int i = 0; i < n; ++i) to[i] = from[columns[size_t(i)]];
                }
                lastV = v;
                lastRow = to;
                continue;
            }
            for (int i = 0; i < n; ++i) {
                int u = columns[size_t(i)];
                if (u < 0) continue;
                uint32_t p = from[u];
                if (!keyed || (p & 0xFFFFFF) != key) to[i] = p;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Lines and shapes
// ---------------------------------------------------------------------------

// A line from (x0, y0) to (x1, y1), the end point excluded.  Horizontal and
// vertical lines of width w cover w rows (columns) from y - w/2: width 2 is
// rows y-1 and y.  Other lines stamp a w x w square at every Bresenham step.
void DrawLine(Canvas& cv, int x0, int y0, int x1, int y1, int w, uint32_t px) {
    // With the end point excluded, a line of zero length has no pixels at all.
    if (x0 == x1 && y0 == y1) return;
    const int lo = w / 2;
    if (y0 == y1) {
        // Drawn right to left, the excluded end is on the left, so the range moves up by one: from
        // 5 to 2 it becomes [3, 6), pixels 3, 4 and 5.
        int a = x1 > x0 ? x0 : x1 + 1, b = x1 > x0 ? x1 : x0 + 1;
        cv.Fill(a, y0 - lo, b, y0 - lo + w, px);
        return;
    }
    if (x0 == x1) {
        int a = y1 > y0 ? y0 : y1 + 1, b = y1 > y0 ? y1 : y0 + 1;
        cv.Fill(x0 - lo, a, x0 - lo + w, b, px);
        return;
    }
    // dy is kept negative, so a single error term serves all slopes. From (0, 0) to (3, 1), dx =
    // 3, dy = -1 and err starts at 2; the loop stamps (0, 0), (1, 0) and (2, 1), then stops on
    // reaching (3, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        cv.Fill(x - lo, y - lo, x - lo + w, y - lo + w, px);
        int e2 = 2 * err;
        // Both tests use the same e2, taken before err changes, so one step can move in x and y
        // together for a diagonal.
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// The pixels of row y inside the box [l, r) x [t, b) with elliptic corners of
// radii rx, ry: a pixel belongs when its centre lies inside the shape.
bool RoundRow(int l, int t, int r, int b, double rx, double ry, int y, int& xl, int& xr) {
    // Returns the half-open span [xl, xr) for the row, or false if the row has no pixels. In a 10
    // x 10 box with radii 5, row 0 has its centre 4.5 above the corner centre, the inset is about
    // 2.82, and the span is [3, 7).
    if (y < t || y >= b || r <= l) return false;
    double inset = 0;
    if (rx > 0 && ry > 0) {
        double cy = y + 0.5, dy = 0;
        if (cy < t + ry)
            dy = t + ry - cy;
        else if (cy > b - ry)
            dy = cy - (b - ry);
        if (dy > 0) {
            // The ellipse equation solved for x at this row. Clamping k at zero keeps rounding
            // from passing a negative number to sqrt.
            double k = 1.0 - (dy * dy) / (ry * ry);
            inset = rx - rx * std::sqrt(k > 0 ? k : 0);
        }
    }
    // Rounds to pixel centres: the first centre at or right of the left edge, the last at or left
    // of the right edge. With no inset this gives exactly l and r.
    xl = int(std::ceil(l + inset - 0.5));
    xr = int(std::floor(r - inset - 0.5)) + 1;
    return xr > xl;
}

// A box with elliptic corners (ew x eh): the pen's outline inside the box,
// `width` pixels thick, and the brush inside the outline.
void DrawRoundShape(GdiDc* dc, int l, int t, int r, int b, int ew, int eh) {
    // Works row by row. RoundRow gives the outer span, a second call on the box shrunk by the pen
    // width gives the inner one, the brush fills the inner span, and the pen takes what lies
    // between them.
    if (r <= l || b <= t) return;
    Canvas cv;
    if (!MakeCanvas(dc, cv, true)) return;
    PenObject* pen = PenOf(dc);
    BrushObject* brush = BrushOf(dc);
    const bool outline = pen->style != PS_NULL;
    const uint32_t penPx = PixelFromColor(pen->color), brushPx = PixelFromColor(brush->color);
    const int w = outline ? PenWidth(pen) : 0;
    // ew and eh are full corner diameters, limited to the box and then halved. An ew of 50 on a
    // box 20 wide gives rx = 10, so the corners meet in the middle.
    double rx = std::min(std::max(ew, 0), r - l) / 2.0, ry = std::min(std::max(eh, 0), b - t) / 2.0;
    RECT bounds = cv.Bounds();
    // Bounds are in surface pixels, so the origin is subtracted to compare them with logical rows.
    // Rows that no clip rectangle can show are skipped.
    int y0 = std::max(t, int(bounds.top) - cv.oy), y1 = std::min(b, int(bounds.bottom) - cv.oy);
    for (int y = y0; y < y1; ++y) {
        int ol, orr;
        if (!RoundRow(l, t, r, b, rx, ry, y, ol, orr)) continue;
        int il = 0, ir = 0;
        bool inner = !outline || RoundRow(l + w, t + w, r - w, b - w, std::max(rx - w, 0.0),
                                          std::max(ry - w, 0.0), y, il, ir);
        if (!outline) {
            il = ol;
            ir = orr;
        }
        if (inner) {
            // Keeps the inner span within the outer one, so brush pixels can't stick out past the
            // outline.
            il = std::max(il, ol);
            ir = std::min(ir, orr);
            if (!brush->hollow) cv.Span(y, il, ir, brushPx);
            if (outline) {
                cv.Span(y, ol, il, penPx);
                cv.Span(y, ir, orr, penPx);
            }
        } else {
            // This row crosses only the top or bottom band of the outline, or the pen is too thick
            // to leave an interior.
            cv.Span(y, ol, orr, penPx);
        }
    }
}

void DrawPolyline(Canvas& cv, PenObject* pen, const POINT* pts, int count, bool close) {
    if (pen->style == PS_NULL) return;
    const int w = PenWidth(pen);
    const uint32_t px = PixelFromColor(pen->color);
    // Each segment leaves out its end point and the next one starts there, so a joint is not lost.
    // The last point of an open polyline stays undrawn.
    for (int i = 0; i + 1 < count; ++i)
        DrawLine(cv, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, w, px);
    // With two points the closing edge would only run back over the first one.
    if (close && count > 2)
        DrawLine(cv, pts[count - 1].x, pts[count - 1].y, pts[0].x, pts[0].y, w, px);
}

// Even-odd fill: a pixel is inside when its centre is.
void FillPolygon(Canvas& cv, const POINT* pts, int count, uint32_t px) {
    // Reads pts[0] without a check, so count must be at least 1; Polygon ensures 2.
    int top = pts[0].y, bottom = pts[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, int(pts[i].y));
        bottom = std::max(bottom, int(pts[i].y));
    }
    RECT bounds = cv.Bounds();
    top = std::max(top, int(bounds.top) - cv.oy);
    bottom = std::min(bottom, int(bounds.bottom) - cv.oy);
    std::vector<double> xs;
    for (int y = top; y < bottom; ++y) {
        double cy = y + 0.5;
        xs.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& a = pts[i];
            const POINT& b = pts[(i + 1) % count];
            // A horizontal edge never crosses a row centre, and skipping it also avoids dividing
            // by zero below.
            if (a.y == b.y) continue;
            double ya = a.y, yb = b.y;
            // The interval is half-open, so a closed outline gives an even number of crossings per
            // row. Vertices have whole coordinates and cy ends in .5, so a scan never passes
            // exactly through a vertex.
            if (cy < std::min(ya, yb) || cy >= std::max(ya, yb)) continue;
            xs.push_back(a.x + (cy - ya) * (b.x - a.x) / (yb - ya));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up into inside spans. Crossings at 2.3 and 5.7 become [2, 6):
        // pixels 2 to 5, with centres from 2.5 to 5.5. Both ends round the same way, so shapes
        // sharing an edge neither overlap nor leave a gap there.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            cv.Span(y, int(std::ceil(xs[i] - 0.5)), int(std::ceil(xs[i + 1] - 0.5)), px);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Layer-internal interface
// ---------------------------------------------------------------------------

void Canvas::Restrict(const RECT& logical) {
    // Takes logical coordinates, while the clip is stored in surface pixels.
    RECT r{logical.left + ox, logical.top + oy, logical.right + ox, logical.bottom + oy};
    size_t n = 0;
    for (const RECT& c : clip) {
        RECT i = RectIntersect(c, r);
        // Compacts the list in place. The write index never passes the rectangle being read, so
        // nothing unread is overwritten. If no rectangle survives, later drawing has no effect.
        if (!RectEmpty(i)) clip[n++] = i;
    }
    clip.resize(n);
}

// The smallest box around all clip rectangles, in surface pixels. Callers use it to limit their
// loops; it may cover areas that the clip itself excludes.
RECT Canvas::Bounds() const {
    if (clip.empty()) return RECT{0, 0, 0, 0};
    RECT b = clip[0];
    for (const RECT& c : clip) {
        b.left = std::min(b.left, c.left);
        b.top = std::min(b.top, c.top);
        b.right = std::max(b.right, c.right);
        b.bottom = std::max(b.bottom, c.bottom);
    }
    return b;
}

namespace {

// Fills n pixels: a few one by one, then block copies of what is filled
// already, doubling each time (the library's copy is the fastest store).
void FillRow(uint32_t* row, int n, uint32_t pixel) {
    constexpr int kSeed = 16;
    // Short rows aren't worth the block copies and are filled directly.
    if (n <= 2 * kSeed) {
        for (int i = 0; i < n; ++i) row[i] = pixel;
        return;
    }
    for (int i = 0; i < kSeed; ++i) row[i] = pixel;
    for (int done = kSeed; done < n;) {
        // Source and destination never overlap, since at most `done` pixels are copied. For n =
        // 100 the filled part grows 16, 32, 64, 100, the last step copying just 36.
        const int step = std::min(done, n - done);
        std::memcpy(row + done, row, size_t(step) * 4);
        done += step;
    }
}

}  // namespace

// Takes logical coordinates and clips them, so callers may pass rectangles that lie partly or
// wholly outside the surface. Empty and reversed rectangles draw nothing.
void Canvas::Fill(int l, int t, int r, int b, uint32_t pixel) {
    if (r <= l || b <= t) return;
    RECT want{l + ox, t + oy, r + ox, b + oy};
    for (const RECT& c : clip) {
        RECT i = RectIntersect(want, c);
        if (RectEmpty(i)) continue;
        const int n = i.right - i.left;
        // Only the top row is filled pixel by pixel; the rows below it are copied from it.
        const uint32_t* first = surface->Row(i.top) + i.left;
        FillRow(surface->Row(i.top) + i.left, n, pixel);
        for (int y = i.top + 1; y < i.bottom; ++y)
            std::memcpy(surface->Row(y) + i.left, first, size_t(n) * 4);
    }
}

bool CanvasFor(DcObject* dc, Canvas& out) {
    return dc && MakeCanvas(static_cast<GdiDc*>(dc), out, true);
}

GdiObject* GetGdiObject(HGDIOBJ h) { return Obj(h); }

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> obj) { return As<HGDIOBJ>(G().table.Add(std::move(obj))); }

Surface* BitmapObject::Writable() {
    // Copies the pixels only if another owner shares them, which is what lets LoadBitmapW hand out
    // a decoded surface without duplicating it. Call this before any write, and don't keep the
    // pointer across another call.
    if (surface && surface.use_count() > 1) surface = std::make_shared<Surface>(*surface);
    return surface.get();
}

// The origin and clip are both in screen pixels. The caller gives the DC back through
// FreeWindowDc, since DeleteDC refuses window DCs.
HDC NewWindowDc(HWND hwnd, POINT origin, const Region& clip, bool fromBeginPaint) {
    HDC h = nullptr;
    GdiDc* dc = NewDc(DcObject::WindowDc, &h);
    dc->hwnd = hwnd;
    dc->origin = origin;
    dc->clip = clip;
    dc->fromBeginPaint = fromBeginPaint;
    return h;
}

void FreeWindowDc(HDC h) {
    // An erase held back for this DC must reach the screen before the DC goes; otherwise the
    // background would be left unpainted if nothing had covered it.
    if (WaitingErase().pending && WaitingErase().dc == h) FinishErase();
    GdiDc* dc = Dc(h);
    if (dc && dc->dcType == DcObject::WindowDc) FreeDc(h, dc);
}

DcObject* GetDc(HDC h) { return Dc(h); }

// Paints without a DC: the region is already in screen pixels, so no origin is applied, and it is
// cut to the screen before anything is written.
void FillScreenRegion(const Region& region, COLORREF color) {
    Canvas cv;
    cv.surface = &Screen();
    RECT bounds = SurfaceBounds(*cv.surface);
    for (const RECT& r : region.rects) {
        RECT c = RectIntersect(r, bounds);
        if (!RectEmpty(c)) cv.clip.push_back(c);
    }
    for (const RECT& c : cv.clip) cv.Fill(c.left, c.top, c.right, c.bottom, PixelFromColor(color));
}

void ResetGdi() {
    GdiState& s = G();
    // Remove one by one (rather than clearing) so that every old handle goes stale.
    std::vector<uintptr_t> handles;
    // Handles are gathered first so that the table isn't changed while it is being walked.
    s.table.ForEach([&](uintptr_t h, GdiObject*) { handles.push_back(h); });
    for (uintptr_t h : handles) s.table.Remove(h);
    CreateStock(s);
}

}  // namespace lf

using namespace lf;

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------

HGDIOBJ GetStockObject(int index) {
    // A valid index may still give null if no stock object was made for it.
    if (index < 0 || index >= kStockCount) return nullptr;
    return G().stock[index];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    GdiDc* d = Dc(dc);
    return d ? Select(d, object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = Obj(object);
    // A DC isn't deleted here but through DeleteDC or FreeWindowDc, which also release its
    // selected objects. A second delete of a waiting object fails as well.
    if (!o || o->type == GdiObject::Dc || o->deletePending) return FALSE;
    if (o->stock) return TRUE;
    if (o->selectedCount > 0) {
        o->deletePending = true;  // freed when the last DC lets go of it
        return TRUE;
    }
    G().table.Remove(Raw(object));
    return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
    if (FontObject* font = ObjAs<FontObject>(object, GdiObject::Font)) {
        // A null buffer asks only for the size needed. A buffer that is too small gets nothing and
        // returns 0, never a partial copy.
        if (!out) return int(sizeof(LOGFONTW));
        if (size < int(sizeof(LOGFONTW))) return 0;
        std::memcpy(out, &font->log, sizeof(LOGFONTW));
        return int(sizeof(LOGFONTW));
    }
    BitmapObject* bmp = ObjAs<BitmapObject>(object, GdiObject::Bitmap);
    if (!bmp) return 0;
    if (!out) return int(sizeof(BITMAP));
    if (size < int(sizeof(BITMAP))) return 0;
    BITMAP info{};
    info.bmWidth = bmp->surface ? bmp->surface->width : 0;
    info.bmHeight = bmp->surface ? bmp->surface->height : 0;
    // Rows are reported as 4 bytes per pixel without padding. bmBits stays null from the zero
    // initialisation, so callers get no direct access to the pixels.
    info.bmWidthBytes = info.bmWidth * 4;
    info.bmPlanes = 1;
    info.bmBitsPixel = 32;
    std::memcpy(out, &info, sizeof info);
    return int(sizeof(BITMAP));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto b = std::make_unique<BrushObject>();
    b->color = color & 0xFFFFFF;
    return As<HBRUSH>(Raw(AddGdiObject(std::move(b))));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    auto p = std::make_unique<PenObject>();
    // Any style but PS_NULL is drawn as a solid line, so dashed styles lose their pattern.
    p->style = style == PS_NULL ? PS_NULL : PS_SOLID;
    p->width = width < 1 ? 1 : width;
    p->color = color & 0xFFFFFF;
    return As<HPEN>(Raw(AddGdiObject(std::move(p))));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    // Only the x part of the width point is used.
    return pen ? CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

// The reference DC is ignored, since all surfaces share one pixel format. The new DC needs a
// bitmap selected before it can draw.
HDC CreateCompatibleDC(HDC) {
    HDC h = nullptr;
    NewDc(DcObject::MemoryDc, &h);
    return h;
}

BOOL DeleteDC(HDC dc) {
    GdiDc* d = Dc(dc);
    // Window DCs are refused because FreeWindowDc has to settle a waiting erase first.
    if (!d || d->dcType != DcObject::MemoryDc) return FALSE;
    FreeDc(dc, d);
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // The cast comes before the multiplication, so 70000 x 70000 is computed in 64 bits and
    // rejected instead of overflowing an int.
    if (width <= 0 || height <= 0 || (long long)width * height > kMaxBitmapPixels) return nullptr;
    auto b = std::make_unique<BitmapObject>();
    b->surface = std::make_shared<Surface>();
    b->surface->Resize(width, height, 0);
    return As<HBITMAP>(Raw(AddGdiObject(std::move(b))));
}

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
    // Only integer resource ids are supported; a name given as a string yields null.
    if (!IS_INTRESOURCE(name)) return nullptr;
    std::shared_ptr<Surface> pixels = DecodedBitmap(int(Raw(name)));
    if (!pixels) return nullptr;
    auto b = std::make_unique<BitmapObject>();
    b->surface = std::move(pixels);  // shared until first written
    return As<HBITMAP>(Raw(AddGdiObject(std::move(b))));
}

// ---------------------------------------------------------------------------
// Blits
// ---------------------------------------------------------------------------

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    GdiDc* d = Dc(dst);
    Source source;
    // The source is resolved before the canvas is opened, so a bad handle fails before the
    // destination is touched. SRCCOPY is the only raster operation accepted.
    if (!d || rop != SRCCOPY || !SourceOfDc(src, source)) return FALSE;
    Canvas cv;
    // A fully clipped destination counts as success, because the arguments were valid and there
    // was just nothing to draw.
    if (!MakeCanvas(d, cv, true)) return TRUE;
    SourceOfDc(src, source);  // again: the destination may have just detached a shared surface
    CopyPixels(cv, x, y, width, height, source, srcX, srcY, srcWidth, srcHeight, false, 0);
    return TRUE;
}

BOOL TransparentImage(HDC dst, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX,
                      LONG srcY, LONG srcWidth, LONG srcHeight, COLORREF transparent) {
    GdiDc* d = Dc(dst);
    Source source;
    // Unlike StretchBlt, this takes a bitmap handle as well as a DC. It is resolved twice for the
    // same reason: opening the canvas may replace the surface of the bitmap being read.
    if (!d || !SourceOfHandle(src, source)) return FALSE;
    Canvas cv;
    if (!MakeCanvas(d, cv, true)) return TRUE;
    SourceOfHandle(src, source);
    CopyPixels(cv, x, y, width, height, source, srcX, srcY, srcWidth, srcHeight, true,
               PixelFromColor(transparent));
    return TRUE;
}

// ---------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------

namespace lf {
namespace {

// Compares in order, so the same area cut up differently counts as different. That errs on the
// careful side: the erase is then carried out rather than dropped.
bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right ||
            a[i].bottom != b[i].bottom)
            return false;
    return true;
}

// A fill of the whole of `logical` through this DC is about to be drawn:
// when it writes every pixel of the waiting erase (the same DC, clip and
// origin, and a rectangle around all of the erase), the erase is dropped.
void DropCoveredErase(HDC h, const GdiDc* d, const RECT& logical) {
    PendingErase& e = WaitingErase();
    // The clip must match because the coming fill is clipped by it. Had it been narrowed since the
    // erase was recorded, the fill would miss part of the erased area even with a rectangle large
    // enough.
    if (!e.pending || e.dc != h || d->origin.x != e.origin.x || d->origin.y != e.origin.y ||
        !SameRects(d->clip.rects, e.clip))
        return;
    const RECT r{logical.left + d->origin.x, logical.top + d->origin.y, logical.right + d->origin.x,
                 logical.bottom + d->origin.y};
    // Comparing with the bounding box is enough: each erased piece lies inside both the box and
    // the common clip, so the fill writes all of it.
    if (r.left <= e.bounds.left && r.top <= e.bounds.top && r.right >= e.bounds.right &&
        r.bottom >= e.bounds.bottom)
        e.pending = false;
}

}  // namespace

// Records the erase instead of painting it when the DC comes from BeginPaint, in the hope that a
// later fill covers it. Any other DC is filled at once.
void EraseBackground(HDC dc, const RECT& rect, HBRUSH brush) {
    GdiDc* d = Dc(dc);
    BrushObject* b = ObjAs<BrushObject>(brush, GdiObject::Brush);
    if (!d || !b) return;
    if (d->dcType != DcObject::WindowDc || !d->fromBeginPaint || b->hollow) {
        FillRect(dc, &rect, brush);
        return;
    }
    Canvas cv;
    // This must come before the record below is rewritten, or the earlier erase would be lost.
    if (!MakeCanvas(d, cv, true)) return;  // an erase still waiting is done here
    PendingErase& e = WaitingErase();
    e.rects.clear();
    const RECT want{rect.left + cv.ox, rect.top + cv.oy, rect.right + cv.ox, rect.bottom + cv.oy};
    for (const RECT& c : cv.clip) {
        const RECT i = RectIntersect(want, c);
        if (RectEmpty(i)) continue;
        // The first piece seeds the box, so stale bounds from an earlier erase don't widen it.
        if (e.rects.empty()) e.bounds = i;
        e.bounds = RECT{std::min(e.bounds.left, i.left), std::min(e.bounds.top, i.top),
                        std::max(e.bounds.right, i.right), std::max(e.bounds.bottom, i.bottom)};
        e.rects.push_back(i);
    }
    if (e.rects.empty()) return;
    e.pending = true;
    e.dc = dc;
    e.origin = d->origin;
    // Clip, origin and colour are stored by value, so later changes to the DC or deletion of the
    // brush don't alter what is waiting.
    e.clip = d->clip.rects;
    e.pixel = PixelFromColor(b->color);
}

}  // namespace lf

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    // Every pixel of the rectangle is written when the brush is solid.
    if (right > left && bottom > top && !BrushOf(d)->hollow)
        DropCoveredErase(dc, d, RECT{left, top, right, bottom});
    Canvas cv;
    if (right <= left || bottom <= top || !MakeCanvas(d, cv, true)) return TRUE;
    PenObject* pen = PenOf(d);
    BrushObject* brush = BrushOf(d);
    int w = pen->style == PS_NULL ? 0 : PenWidth(pen);
    // The pen lies wholly inside the box. A width of 2 on (0, 0, 10, 8) leaves (2, 2, 8, 6) for
    // the brush: rows 0-1 and 6-7 are full bands, and the sides cover rows 2 to 5 so that no
    // corner is drawn twice.
    int il = left + w, it = top + w, ir = right - w, ib = bottom - w;
    if (w > 0) {
        uint32_t px = PixelFromColor(pen->color);
        // The pen bands meet or overlap, so no interior is left and the box is all pen.
        if (ir <= il || ib <= it) {
            cv.Fill(left, top, right, bottom, px);
            return TRUE;
        }
        cv.Fill(left, top, right, it, px);
        cv.Fill(left, ib, right, bottom, px);
        cv.Fill(left, it, il, ib, px);
        cv.Fill(ir, it, right, ib, px);
    }
    if (!brush->hollow) cv.Fill(il, it, ir, ib, PixelFromColor(brush->color));
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    GdiDc* d = Dc(dc);
    BrushObject* b = ObjAs<BrushObject>(brush, GdiObject::Brush);
    if (!d || !rect || !b) return 0;
    // A hollow brush writes nothing, so it must not cancel the erase.
    if (!b->hollow) DropCoveredErase(dc, d, *rect);
    Canvas cv;
    if (!b->hollow && MakeCanvas(d, cv, true))
        cv.Fill(rect->left, rect->top, rect->right, rect->bottom, PixelFromColor(b->color));
    // Valid arguments succeed even when the brush is hollow or everything is clipped away.
    return 1;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    DrawRoundShape(d, left, top, right, bottom, ellipseWidth, ellipseHeight);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    // Passing the full width and height as corner sizes makes the radii half the box, so the four
    // corners join into an ellipse with no straight sides.
    DrawRoundShape(d, left, top, right, bottom, right - left, bottom - top);
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    GdiDc* d = Dc(dc);
    if (!d || !points || count < 2) return FALSE;
    Canvas cv;
    // Polyline neither reads nor moves the DC's current position, unlike LineTo.
    if (MakeCanvas(d, cv, true)) DrawPolyline(cv, PenOf(d), points, count, false);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    GdiDc* d = Dc(dc);
    if (!d || !points || count < 2) return FALSE;
    Canvas cv;
    if (!MakeCanvas(d, cv, true)) return TRUE;
    BrushObject* brush = BrushOf(d);
    // The fill goes first so that the outline, which extends to both sides of the edges, stays on
    // top.
    if (!brush->hollow) FillPolygon(cv, points, count, PixelFromColor(brush->color));
    DrawPolyline(cv, PenOf(d), points, count, true);
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    if (previous) *previous = d->position;
    d->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    POINT pts[2] = {d->position, POINT{x, y}};
    Canvas cv;
    if (MakeCanvas(d, cv, true)) DrawPolyline(cv, PenOf(d), pts, 2, false);
    // The position moves even when nothing was visible. The end pixel is left undrawn, and a
    // following LineTo starts on it.
    d->position = pts[1];
    return TRUE;
}

namespace {
// Takes surface pixels, not logical ones. SetPixel and GetPixel index a row directly and depend on
// this test to stay inside the surface.
bool PixelVisible(const Canvas& cv, int sx, int sy) {
    for (const RECT& c : cv.clip)
        if (sx >= c.left && sx < c.right && sy >= c.top && sy < c.bottom) return true;
    return false;
}
}  // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    GdiDc* d = Dc(dc);
    Canvas cv;
    if (!d || !MakeCanvas(d, cv, true) || !PixelVisible(cv, x + cv.ox, y + cv.oy)) return CLR_INVALID;
    cv.surface->Row(y + cv.oy)[x + cv.ox] = PixelFromColor(color);
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    GdiDc* d = Dc(dc);
    Canvas cv;
    // Opened for reading, so looking at a pixel doesn't make a shared bitmap copy its surface.
    if (!d || !MakeCanvas(d, cv, false) || !PixelVisible(cv, x + cv.ox, y + cv.oy)) return CLR_INVALID;
    return ColorFromPixel(cv.surface->Row(y + cv.oy)[x + cv.ox]);
}

// ---------------------------------------------------------------------------
// DC state
// ---------------------------------------------------------------------------

namespace {
// One body serves both colours through a pointer to member. The top byte is dropped on the way in,
// so a colour set here can't be mistaken for CLR_INVALID when it is read back.
COLORREF SwapColor(HDC dc, COLORREF DcObject::*field, COLORREF color) {
    GdiDc* d = Dc(dc);
    if (!d) return CLR_INVALID;
    COLORREF old = d->*field;
    d->*field = color & 0xFFFFFF;
    return old;
}
COLORREF ColorOf(HDC dc, COLORREF DcObject::*field) {
    GdiDc* d = Dc(dc);
    return d ? d->*field : CLR_INVALID;
}
}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return SwapColor(dc, &DcObject::textColor, color); }
COLORREF GetTextColor(HDC dc) { return ColorOf(dc, &DcObject::textColor); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return SwapColor(dc, &DcObject::bkColor, color); }
COLORREF GetBkColor(HDC dc) { return ColorOf(dc, &DcObject::bkColor); }

int SetBkMode(HDC dc, int mode) {
    GdiDc* d = Dc(dc);
    // 0 is the failure value, so an unknown mode leaves the old one in place.
    if (!d || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = d->bkMode;
    d->bkMode = mode;
    return old;
}

int GetBkMode(HDC dc) {
    GdiDc* d = Dc(dc);
    return d ? d->bkMode : 0;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    GdiDc* d = Dc(dc);
    if (!d) return 0;
    // The clip is kept in surface pixels, so the origin is added here, and MakeCanvas uses the
    // region without shifting it.
    RECT r{left + d->origin.x, top + d->origin.y, right + d->origin.x, bottom + d->origin.y};
    if (d->dcType == DcObject::WindowDc || d->clipSet) {
        d->clip.Intersect(r);
    } else {
        // A memory DC's first clip replaces the region instead of intersecting it, because its
        // unset region is empty and the intersection would block all drawing.
        d->clip.Set(r);
        d->clipSet = true;
    }
    if (d->clip.Empty()) return kNullRegion;
    return d->clip.rects.size() == 1 ? kSimpleRegion : kComplexRegion;
}

int SaveDC(HDC dc) {
    GdiDc* d = Dc(dc);
    if (!d) return 0;
    d->saved.push_back(SavedDc{d->pen, d->brush, d->font, d->bitmap, d->textColor, d->bkColor,
                               d->bkMode, d->position, d->clip, d->clipSet});
    // The new depth doubles as the level number to pass to RestoreDC.
    return int(d->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
    GdiDc* d = Dc(dc);
    if (!d) return FALSE;
    int n = int(d->saved.size());
    // Negative numbers count back from the newest save, positive ones from the oldest. With three
    // saves, -1 gives index 2 and 1 gives index 0; 0 is rejected.
    int index = saved < 0 ? n + saved : saved - 1;
    if (saved == 0 || index < 0 || index >= n) return FALSE;
    // Copied out because the resize below destroys this level along with every newer one.
    SavedDc s = d->saved[size_t(index)];
    d->saved.resize(size_t(index));
    // Objects freed since the save are left as they are now.
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap})
        if (h) Select(d, h);
    d->textColor = s.textColor;
    d->bkColor = s.bkColor;
    d->bkMode = s.bkMode;
    d->position = s.position;
    // Restored together with clipSet, since for a memory DC the region means nothing without the
    // flag.
    d->clip = s.clip;
    d->clipSet = s.clipSet;
    return TRUE;
}
