// Fonts: every face name maps to the layer's Tahoma (fontconfig's, else
// Wine's free one, else DejaVu Sans), rendered by FreeType hinted and
// monochrome.  Faces are cached by weight class and cell height; each face
// caches its glyphs as horizontal runs and its integer advances.  Bold stays
// bold at every size: embedded strikes or hinted outlines whose strokes are
// no heavier than the regular ones are overstruck, and large outlines are
// thickened.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <strings.h>
#include <tuple>

#include "gdi_private.h"

namespace lf {

namespace {

constexpr int kDefaultCell = 13;  // lfHeight 0
constexpr int kMaxCell = 512;
constexpr int kBoldWeight = 600;
constexpr int kBoldStrikeLimit = 16;  // the largest em size with embedded strikes
constexpr int kOverstrikeFrom = 10;   // the smallest em size a bold overstrike suits

struct FontFile {
    std::shared_ptr<std::vector<unsigned char>> data;
    int upem = 2048;
    int winAscent = 0;
    int winDescent = 0;
};

struct FontState {
    bool searched = false;
    FontFile files[2];  // regular, bold
    std::map<std::tuple<bool, int, int>, std::shared_ptr<FontFace>> faces;
};

FT_Library Library() {
    // Lives for the whole process: faces may be held by objects until exit.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return library;
}

FontState& F() {
    static FontState* state = new FontState;
    return *state;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// The file fontconfig gives for `family` at a weight, only when the match
// really is that family in the weight class asked for.
std::string FontconfigFile(FcConfig* config, const char* family, bool bold) {
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    if (match) {
        bool sameFamily = false;
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) sameFamily = true;
        int weight = 0, width = FC_WIDTH_NORMAL;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_WIDTH, 0, &width);
        bool rightWeight = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
        FcChar8* file = nullptr;
        if (sameFamily && rightWeight && width == FC_WIDTH_NORMAL &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    return path;
}

bool LoadFontFile(const std::string& path, FontFile& out) {
    auto data = std::make_shared<std::vector<unsigned char>>();
    if (path.empty() || !Library() || !ReadFile(path, *data)) return false;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(Library(), data->data(), FT_Long(data->size()), 0, &face) != 0)
        return false;
    bool ok = FT_IS_SCALABLE(face) && face->units_per_EM > 0;
    if (ok) {
        out.data = data;
        out.upem = face->units_per_EM;
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
            out.winAscent = os2->usWinAscent;
            out.winDescent = os2->usWinDescent;
        } else {
            out.winAscent = face->ascender;
            out.winDescent = -face->descender;
        }
        ok = out.winAscent + out.winDescent > 0;
    }
    FT_Done_Face(face);
    return ok;
}

// Finds the regular and bold files once: a pair from one source.
void Search(FontState& s) {
    if (s.searched) return;
    s.searched = true;
    const std::string wine = "/usr/share/wine/fonts/";
    FcConfig* config = FcInitLoadConfigAndFonts();
    const std::pair<std::string, std::string> sources[] = {
        {FontconfigFile(config, "Tahoma", false), FontconfigFile(config, "Tahoma", true)},
        {wine + "tahoma.ttf", wine + "tahomabd.ttf"},
        {FontconfigFile(config, "DejaVu Sans", false), FontconfigFile(config, "DejaVu Sans", true)},
    };
    if (config) FcConfigDestroy(config);
    for (const auto& [regular, bold] : sources) {
        FontFile r, b;
        if (LoadFontFile(regular, r) && LoadFontFile(bold, b)) {
            s.files[0] = r;
            s.files[1] = b;
            return;
        }
    }
}

// A hollow box for characters the font lacks.
void MissingGlyph(const FontFace& face, Glyph& g) {
    g.missing = true;
    int w = std::max(3, int(std::lround(face.ppem * 0.6)));
    int h = std::max(3, int(std::lround(face.ppem * 0.7)));
    g.advance = w + 1;
    auto run = [&](int y, int x0, int x1) { g.runs.push_back(Glyph::Run{int16_t(y), int16_t(x0), int16_t(x1)}); };
    run(-h, 1, w);
    for (int y = -h + 1; y < -1; ++y) {
        run(y, 1, 2);
        run(y, w - 1, w);
    }
    run(-1, 1, w);
}

}  // namespace

FontFace::~FontFace() {
    if (ftFace) FT_Done_Face(static_cast<FT_Face>(ftFace));
}

void FontFace::Load(char16_t ch, Glyph& g) {
    g.loaded = true;
    auto face = static_cast<FT_Face>(ftFace);
    FT_UInt index = FT_Get_Char_Index(face, ch);
    // Embedded monochrome strikes are used where the font has them.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) {
        MissingGlyph(*this, g);
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    // Wine's bold face has heavy strikes for the small sizes, but its outlines
    // are hardly heavier than the regular ones: above the strikes, thicken
    // the strokes so that bold text stays bold in the large modes.
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE && ppem > kBoldStrikeLimit)
        FT_Outline_EmboldenXY(&slot->outline, FT_Pos(ppem * 64 / 12), 0);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
        MissingGlyph(*this, g);
        return;
    }
    // An overstruck glyph is one pixel wider, and so is its advance.
    g.advance = int((slot->advance.x + 32) >> 6) + (overstrike_ ? 1 : 0);
    const FT_Bitmap& bm = slot->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* line = bm.buffer + ptrdiff_t(row) * bm.pitch;
        auto on = [&](unsigned c) {
            return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[c >> 3] >> (7 - (c & 7))) & 1) != 0
                                                       : line[c] >= 128;
        };
        int y = int(row) - slot->bitmap_top;
        for (unsigned c = 0; c < bm.width;) {
            if (!on(c)) {
                ++c;
                continue;
            }
            unsigned start = c;
            while (c < bm.width && on(c)) ++c;
            int x0 = slot->bitmap_left + int(start);
            int x1 = slot->bitmap_left + int(c) + (overstrike_ ? 1 : 0);
            // An overstruck run may now touch the one before it: one run.
            if (overstrike_ && !g.runs.empty() && g.runs.back().y == y && g.runs.back().x1 >= x0)
                g.runs.back().x1 = int16_t(x1);
            else
                g.runs.push_back(Glyph::Run{int16_t(y), int16_t(x0), int16_t(x1)});
        }
    }
}

void FontFace::Overstrike() {
    overstrike_ = true;
    for (Glyph& g : latin_) g = Glyph{};
    other_.clear();
}

namespace {

// The width of the stem of 'l', the plainest vertical stroke of a face.
int StemWidth(FontFace& face) {
    int widest = 0;
    for (const Glyph::Run& r : face.Get(u'l').runs) widest = std::max(widest, r.x1 - r.x0);
    return widest;
}

}  // namespace

std::shared_ptr<FontFace> FaceForLogFont(const LOGFONTW& lf) {
    FontState& s = F();
    Search(s);
    const bool bold = lf.lfWeight >= kBoldWeight;
    const FontFile& file = s.files[bold ? 1 : 0];
    if (!file.data) return nullptr;
    const double sum = file.winAscent + file.winDescent;
    int cell, ppem;
    if (lf.lfHeight < 0) {
        ppem = std::min(-lf.lfHeight, kMaxCell);
        cell = std::max(1, int(std::lround(ppem * sum / file.upem)));
    } else {
        cell = std::min(lf.lfHeight > 0 ? lf.lfHeight : kDefaultCell, kMaxCell);
        ppem = std::max(1, int(std::lround(cell * file.upem / sum)));
    }
    auto key = std::make_tuple(bold, cell, ppem);
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return it->second;

    FT_Face ft = nullptr;
    if (FT_New_Memory_Face(Library(), file.data->data(), FT_Long(file.data->size()), 0, &ft) != 0)
        return nullptr;
    auto face = std::make_shared<FontFace>();
    face->ftFace = ft;
    face->file = file.data;
    if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(ppem)) != 0) return nullptr;
    face->bold = bold;
    face->cell = cell;
    face->ppem = ppem;
    face->ascent = int(std::lround(cell * file.winAscent / sum));
    face->descent = cell - face->ascent;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    int average = os2 ? os2->xAvgCharWidth : ft->max_advance_width / 2;
    face->aveCharWidth = int(std::lround(double(average) * ppem / file.upem));
    face->maxCharWidth = int(std::lround(double(ft->max_advance_width) * ppem / file.upem));
    // At some sizes the bold face's strikes or hinted outlines have strokes
    // one pixel wide, exactly as the regular face draws them; there bold is
    // drawn as the classic overstrike, two pixels wide.  Below 10 pixels to
    // the em an overstrike would close the counters, so small print keeps
    // the face's own drawing.
    if (bold && ppem >= kOverstrikeFrom && StemWidth(*face) < 2) face->Overstrike();
    s.faces.emplace(key, face);
    return face;
}

FontFace* FaceOfDc(DcObject* dc) {
    auto resolve = [](HGDIOBJ h) -> FontFace* {
        GdiObject* o = GetGdiObject(h);
        if (!o || o->type != GdiObject::Font) return nullptr;
        auto* font = static_cast<FontObject*>(o);
        if (!font->face) font->face = FaceForLogFont(font->log);
        return font->face.get();
    };
    FontFace* face = dc ? resolve(dc->font) : nullptr;
    return face ? face : resolve(GetStockObject(SYSTEM_FONT));
}

void ResetFonts() {
    FontState& s = F();
    // Fonts still holding a face keep it alive; the font files found stay.
    s.faces.clear();
}

}  // namespace lf

using namespace lf;

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) return nullptr;
    std::shared_ptr<FontFace> face = FaceForLogFont(*font);
    if (!face) return nullptr;
    auto obj = std::make_unique<FontObject>();
    obj->log = *font;
    obj->face = std::move(face);
    return As<HFONT>(Raw(AddGdiObject(std::move(obj))));
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
    DcObject* d = GetDc(dc);
    FontFace* face = d ? FaceOfDc(d) : nullptr;
    if (!face || !metrics) return FALSE;
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = face->cell;
    metrics->tmAscent = face->ascent;
    metrics->tmDescent = face->descent;
    metrics->tmInternalLeading = std::max(0, face->cell - face->ppem);
    metrics->tmExternalLeading = 0;
    metrics->tmAveCharWidth = face->aveCharWidth;
    metrics->tmMaxCharWidth = face->maxCharWidth;
    metrics->tmWeight = face->bold ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    DcObject* d = GetDc(dc);
    FontFace* face = d ? FaceOfDc(d) : nullptr;
    if (!face || !size || count < 0 || (count > 0 && !text)) return FALSE;
    int width = 0;
    for (int i = 0; i < count; ++i) width += face->Advance(text[i]);
    size->cx = width;
    size->cy = face->cell;
    return TRUE;
}
