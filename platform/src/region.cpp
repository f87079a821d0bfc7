// Regions as sets of disjoint rectangles.  Update regions and visible
// regions stay small (a handful of rectangles), so plain splitting is enough.
#include "internal.h"

namespace lf {

namespace {

// Appends the parts of `a` that lie outside `b` (up to four rectangles).
void SubtractInto(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    RECT i = RectIntersect(a, b);
    if (RectEmpty(i)) {
        out.push_back(a);
        return;
    }
    if (a.top < i.top) out.push_back(RECT{a.left, a.top, a.right, i.top});
    if (i.bottom < a.bottom) out.push_back(RECT{a.left, i.bottom, a.right, a.bottom});
    if (a.left < i.left) out.push_back(RECT{a.left, i.top, i.left, i.bottom});
    if (i.right < a.right) out.push_back(RECT{i.right, i.top, a.right, i.bottom});
}

}  // namespace

void Region::Set(const RECT& r) {
    rects.clear();
    if (!RectEmpty(r)) rects.push_back(r);
}

void Region::Add(const RECT& r) {
    if (RectEmpty(r)) return;
    // Keep the rectangles disjoint: add only the parts of r not yet covered.
    std::vector<RECT> pieces{r};
    for (const RECT& existing : rects) {
        std::vector<RECT> next;
        for (const RECT& p : pieces) SubtractInto(p, existing, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    rects.insert(rects.end(), pieces.begin(), pieces.end());
    // A region that covers its bounds exactly collapses to one rectangle.
    if (rects.size() > 1) {
        RECT b = Bounds();
        long long area = 0;
        for (const RECT& x : rects) area += (long long)(x.right - x.left) * (x.bottom - x.top);
        if (area == (long long)(b.right - b.left) * (b.bottom - b.top)) Set(b);
    }
}

void Region::Add(const Region& r) {
    for (const RECT& x : r.rects) Add(x);
}

void Region::Subtract(const RECT& r) {
    if (RectEmpty(r) || rects.empty()) return;
    std::vector<RECT> out;
    for (const RECT& x : rects) SubtractInto(x, r, out);
    rects.swap(out);
}

void Region::Subtract(const Region& r) {
    for (const RECT& x : r.rects) Subtract(x);
}

void Region::Intersect(const RECT& r) {
    std::vector<RECT> out;
    for (const RECT& x : rects) {
        RECT i = RectIntersect(x, r);
        if (!RectEmpty(i)) out.push_back(i);
    }
    rects.swap(out);
}

void Region::Intersect(const Region& r) {
    std::vector<RECT> out;
    for (const RECT& x : rects)
        for (const RECT& y : r.rects) {
            RECT i = RectIntersect(x, y);
            if (!RectEmpty(i)) out.push_back(i);
        }
    rects.swap(out);
}

void Region::Offset(int dx, int dy) {
    for (RECT& x : rects) {
        x.left += dx;
        x.right += dx;
        x.top += dy;
        x.bottom += dy;
    }
}

bool Region::Contains(int x, int y) const {
    for (const RECT& r : rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

RECT Region::Bounds() const {
    if (rects.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects[0];
    for (const RECT& r : rects) {
        if (r.left < b.left) b.left = r.left;
        if (r.top < b.top) b.top = r.top;
        if (r.right > b.right) b.right = r.right;
        if (r.bottom > b.bottom) b.bottom = r.bottom;
    }
    return b;
}

}  // namespace lf
