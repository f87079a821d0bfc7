// Shared between the GDI parts (gdi.cpp, font.cpp, text.cpp): the drawing
// target of a DC, and the rasterised font faces.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "internal.h"

namespace lf {

// Where a DC draws: a surface, the logical origin on it, and the clip as
// disjoint rectangles in surface pixels (always inside the surface).
struct Canvas {
    Surface* surface = nullptr;
    int ox = 0;
    int oy = 0;
    std::vector<RECT> clip;

    bool Empty() const { return clip.empty(); }
    // Narrows the clip to a rectangle in logical coordinates.
    void Restrict(const RECT& logical);
    RECT Bounds() const;  // surface coordinates
    // Fills [l, r) x [t, b) in logical coordinates, clipped.
    void Fill(int l, int t, int r, int b, uint32_t pixel);
    void Span(int y, int x0, int x1, uint32_t pixel) { Fill(x0, y, x1, y + 1, pixel); }
};

// The canvas of a DC.  False when the DC draws nothing (a memory DC without
// a bitmap, an empty clip).  Memory DCs get a writable bitmap surface.
bool CanvasFor(DcObject* dc, Canvas& out);

// The object behind a GDI handle (null when stale), and adding a new one.
GdiObject* GetGdiObject(HGDIOBJ h);
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> obj);

// ---------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------
struct Glyph {
    struct Run {
        int16_t y;   // relative to the baseline (negative: above)
        int16_t x0;  // relative to the pen position
        int16_t x1;  // exclusive
    };
    bool loaded = false;
    bool missing = false;  // drawn as a hollow box
    int advance = 0;
    std::vector<Run> runs;
    // The smallest box around the runs, as the runs count (empty: no runs).
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    void Bound();
};

struct FontFace {
    ~FontFace();
    bool bold = false;
    int cell = 0;     // tmHeight
    int ppem = 0;     // em height in pixels
    int ascent = 0;
    int descent = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    void* ftFace = nullptr;                 // FT_Face
    std::shared_ptr<std::vector<unsigned char>> file;  // the font file, kept for FreeType

    const Glyph& Get(char16_t ch) {
        Glyph& g = ch < 256 ? latin_[ch] : other_[ch];
        if (!g.loaded) {
            Load(ch, g);
            g.Bound();
        }
        return g;
    }
    int Advance(char16_t ch) { return Get(ch).advance; }
    // Draws every glyph a second time one pixel to the right, from now on.
    void Overstrike();

private:
    bool overstrike_ = false;
    void Load(char16_t ch, Glyph& g);
    Glyph latin_[256];
    std::unordered_map<char16_t, Glyph> other_;
};

// The face of a logical font (any face name maps to the layer's Tahoma),
// shared through the cache by (bold, cell height).  Null when no font file
// could be found.
std::shared_ptr<FontFace> FaceForLogFont(const LOGFONTW& lf);
// The face a DC draws with: its selected font, else the system font.
FontFace* FaceOfDc(DcObject* dc);

// Draws one glyph with its pen position at x and its baseline at y (logical).
void DrawGlyph(Canvas& canvas, const Glyph& g, FontFace& face, int x, int baseline, uint32_t pixel);

}  // namespace lf
