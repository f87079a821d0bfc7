// Text output: ExtTextOutW and DrawTextW (alignment, word wrap at spaces,
// hard line breaks, '&' prefixes, clipping to the rectangle, opaque or
// transparent backgrounds).
#include <algorithm>
#include <string>

#include "gdi_private.h"

namespace lf {

void Glyph::Bound() {
    if (runs.empty()) return;
    left = runs[0].x0, right = runs[0].x1, top = runs[0].y, bottom = int16_t(runs[0].y + 1);
    for (const Run& r : runs) {
        left = std::min(left, r.x0);
        right = std::max(right, r.x1);
        top = std::min(top, r.y);
        bottom = std::max(bottom, int16_t(r.y + 1));
    }
}

void DrawGlyph(Canvas& canvas, const Glyph& g, FontFace&, int x, int baseline, uint32_t pixel) {
    if (g.runs.empty()) return;
    // A glyph wholly inside one clip rectangle goes straight onto the
    // surface, as the clipped fills would put it: the rectangles do not
    // overlap, so no other one holds a pixel of it.
    const int sx = x + canvas.ox, sy = baseline + canvas.oy;
    for (const RECT& c : canvas.clip) {
        if (sx + g.left < c.left || sx + g.right > c.right || sy + g.top < c.top ||
            sy + g.bottom > c.bottom)
            continue;
        uint32_t* const pixels = canvas.surface->pixels.data();
        const ptrdiff_t stride = canvas.surface->width, pen = sy * stride + sx;
        for (const Glyph::Run& r : g.runs) {
            uint32_t* p = pixels + (pen + r.y * stride + r.x0);
            for (int n = r.x1 - r.x0; n > 0; --n) *p++ = pixel;
        }
        return;
    }
    for (const Glyph::Run& r : g.runs)
        canvas.Fill(x + r.x0, baseline + r.y, x + r.x1, baseline + r.y + 1, pixel);
}

namespace {

inline int FloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// Draws characters with the top of the cell at y; returns the pen's end.
// `underline` (optional) marks characters drawn with the prefix underline.
int DrawRun(Canvas& cv, FontFace& face, const char16_t* s, const uint8_t* underline, size_t n,
            int x, int y, uint32_t pixel, const int* dx) {
    const RECT b = cv.Bounds();
    const int left = b.left - cv.ox, right = b.right - cv.ox;
    const int baseline = y + face.ascent;
    const int underRow = y + std::min(face.ascent + 1, face.cell - 1);
    const int margin = face.cell;  // glyphs may reach a little outside their advance
    int pen = x;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& g = face.Get(s[i]);
        int advance = dx ? dx[i] : g.advance;
        if (pen + advance + margin > left && pen - margin < right) {
            DrawGlyph(cv, g, face, pen, baseline, pixel);
            if (underline && underline[i]) cv.Span(underRow, pen, pen + g.advance, pixel);
        }
        pen += advance;
    }
    return pen;
}

struct Line {
    size_t begin;
    size_t end;
    int width;
};

// Breaks one paragraph [begin, end) into lines no wider than `width` where
// possible: words (runs of non-spaces) move to the next line when they do not
// fit, dropping the space run at the break; a word too wide for any line
// stays whole on its own line.
void WrapParagraph(FontFace& face, const std::u16string& s, size_t begin, size_t end, int width,
                   std::vector<Line>& lines) {
    Line cur{begin, begin, 0};
    bool hasWord = false;
    for (size_t i = begin; i < end;) {
        const bool space = s[i] == u' ';
        size_t j = i;
        int w = 0;
        while (j < end && (s[j] == u' ') == space) w += face.Advance(s[j++]);
        if (space || !hasWord || cur.width + w <= width) {
            cur.end = j;
            cur.width += w;
            hasWord = hasWord || !space;
        } else {
            while (cur.end > cur.begin && s[cur.end - 1] == u' ') cur.width -= face.Advance(s[--cur.end]);
            lines.push_back(cur);
            cur = Line{i, j, w};
        }
        i = j;
    }
    lines.push_back(cur);
}

}  // namespace

}  // namespace lf

using namespace lf;

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* dx) {
    DcObject* d = GetDc(dc);
    FontFace* face = d ? FaceOfDc(d) : nullptr;
    if (!face || (count > 0 && !text)) return FALSE;
    Canvas cv;
    if (!CanvasFor(d, cv)) return TRUE;
    const uint32_t bk = PixelFromColor(d->bkColor);
    if (rect && (options & ETO_CLIPPED)) cv.Restrict(*rect);
    if (rect && (options & ETO_OPAQUE)) cv.Fill(rect->left, rect->top, rect->right, rect->bottom, bk);
    if (d->bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE))) {
        int width = 0;
        for (UINT i = 0; i < count; ++i) width += dx ? dx[i] : face->Advance(text[i]);
        cv.Fill(x, y, x + width, y + face->cell, bk);
    }
    DrawRun(cv, *face, text, nullptr, count, x, y, PixelFromColor(d->textColor), dx);
    return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    DcObject* d = GetDc(dc);
    FontFace* face = d ? FaceOfDc(d) : nullptr;
    if (!face || !text || !rect) return 0;
    if (count < 0) {
        count = 0;
        while (text[count]) ++count;
    }

    // Prefixes: "&&" shows one '&', "&x" underlines x, a final '&' is dropped.
    std::u16string s;
    std::vector<uint8_t> underline;
    s.reserve(size_t(count));
    underline.reserve(size_t(count));
    const bool prefixes = !(format & DT_NOPREFIX);
    bool marked = false;
    for (int i = 0; i < count; ++i) {
        char16_t c = text[i];
        if (prefixes && c == u'&') {
            if (i + 1 < count && text[i + 1] == u'&') {
                ++i;
            } else {
                marked = true;
                continue;
            }
        }
        s.push_back(c);
        underline.push_back(marked ? 1 : 0);
        marked = false;
    }

    // Lines: a single line, or paragraphs ended by "\r\n", "\r" or "\n",
    // each wrapped at spaces with DT_WORDBREAK.
    std::vector<Line> lines;
    const int width = rect->right - rect->left;
    auto paragraph = [&](size_t begin, size_t end) {
        if (format & DT_WORDBREAK) {
            WrapParagraph(*face, s, begin, end, width, lines);
            return;
        }
        int w = 0;
        for (size_t i = begin; i < end; ++i) w += face->Advance(s[i]);
        lines.push_back(Line{begin, end, w});
    };
    const size_t n = s.size();
    if (format & DT_SINGLELINE) {
        if (n > 0) paragraph(0, n);
    } else {
        size_t begin = 0;
        for (size_t k = 0; k < n;) {
            if (s[k] != u'\r' && s[k] != u'\n') {
                ++k;
                continue;
            }
            paragraph(begin, k);
            k += (s[k] == u'\r' && k + 1 < n && s[k + 1] == u'\n') ? 2 : 1;
            begin = k;
        }
        if (begin < n) paragraph(begin, n);
    }

    const int cell = face->cell;
    int top = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect->top + (rect->bottom - rect->top - cell) / 2;
        else if (format & DT_BOTTOM)
            top = rect->bottom - cell;
    }
    const int height = (top - rect->top) + int(lines.size()) * cell;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + int(lines.size()) * cell;
        return height;
    }

    Canvas cv;
    if (!CanvasFor(d, cv)) return height;
    if (!(format & DT_NOCLIP)) cv.Restrict(*rect);
    if (cv.Empty()) return height;
    const RECT b = cv.Bounds();
    const int clipTop = b.top - cv.oy, clipBottom = b.bottom - cv.oy;
    const uint32_t ink = PixelFromColor(d->textColor), bk = PixelFromColor(d->bkColor);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const int y = top + int(i) * cell;
        if (y - cell >= clipBottom) break;
        if (y + 2 * cell <= clipTop) continue;
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + FloorHalf(width - l.width);
        else if (format & DT_RIGHT)
            x = rect->right - l.width;
        if (d->bkMode == OPAQUE) cv.Fill(x, y, x + l.width, y + cell, bk);
        DrawRun(cv, *face, s.data() + l.begin, underline.data() + l.begin, l.end - l.begin, x, y,
                ink, nullptr);
    }
    return height;
}
