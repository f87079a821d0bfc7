// Text: font metrics and weights, DrawTextW's layout (wrapping at spaces,
// hard breaks, alignment, prefixes, vertical centring), clipping, and the
// opaque and transparent backgrounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gdi_private.h"
#include "internal.h"

namespace {

// The tests draw into small off-screen pages and then read the pixels back or compare measured
// sizes, so no reference images are needed. A Page owns a DC, a bitmap and a font. Drawing and
// measuring go through the DC, while pixel reads go straight to the bitmap. Expected positions are
// mostly computed from the font's own widths and cell height, so they follow the font rather than
// fixed pixel counts. The fixture resets GDI and the fonts first, so pages have to be created
// inside a test body, after that reset.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(10, 20, 30);

// A positive height asks for the cell height, a negative one for the em. The caller owns the
// returned font and must delete it.
HFONT MakeFont(int height, int weight, const char16_t* face = u"Tahoma") {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    // Copying stops at LF_FACESIZE - 1 characters. The zeroed structure then supplies the
    // terminator, also for a name that is cut short.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// A white memory DC with a Tahoma font selected and ink-coloured text.
class Page {
public:
    // The bitmap has to be selected before Clear runs, because the fill goes wherever the DC
    // points. The default height of 15 is a cell height, not an em.
    Page(int w, int h, int height = 15, int weight = FW_NORMAL) : w_(w), h_(h) {
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateCompatibleBitmap(dc_, w, h);
        SelectObject(dc_, bmp_);
        font_ = MakeFont(height, weight);
        SelectObject(dc_, font_);
        SetTextColor(dc_, kInk);
        SetBkMode(dc_, TRANSPARENT);
        Clear();
    }
    ~Page() {
        // The DC goes first, so the bitmap and the font are no longer selected when they are
        // deleted. A font deleted while selected lives on until it is deselected.
        DeleteDC(dc_);
        DeleteObject(bmp_);
        DeleteObject(font_);
    }
    HDC dc() const { return dc_; }
    // The fill goes through the DC and obeys its clip, so a test that narrows the clip has to
    // clear the page beforehand.
    void Clear() {
        RECT r{0, 0, w_, h_};
        FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // The rectangle is a copy, so whatever DrawTextW writes back to it is lost. Tests that need
    // the DT_CALCRECT result call DrawTextW themselves.
    int Draw(const std::u16string& text, RECT r, UINT format) {
        return DrawTextW(dc_, text.c_str(), -1, &r, format);
    }
    // This measures the raw characters on one line. An ampersand counts as a character here, which
    // lets the prefix tests compare it with what DrawTextW lays out.
    int Width(const std::u16string& text) const {
        SIZE s{};
        GetTextExtentPoint32W(dc_, text.c_str(), int(text.size()), &s);
        return s.cx;
    }
    int Cell() const {
        TEXTMETRICW tm{};
        GetTextMetricsW(dc_, &tm);
        return tm.tmHeight;
    }
    // Read from the bitmap itself, whatever the DC's clip.
    COLORREF At(int x, int y) const {
        // The coordinates are not checked, so x and y must lie inside the page. The stored pixel
        // is converted to a COLORREF to make it comparable with RGB values.
        auto* b = static_cast<lf::BitmapObject*>(lf::GetGdiObject(bmp_));
        return lf::ColorFromPixel(b->surface->Row(y)[x]);
    }
    // Pixels come row by row from the top, so two results can be compared position by position
    // when their pages have the same size.
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> out;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) out.push_back(At(x, y));
        return out;
    }
    // The bounding box of everything that is not white (empty if none).
    RECT Ink() const {
        // The box starts inside out, so the first inked pixel sets all four sides. Right and
        // bottom are exclusive: a single dot at (3, 4) gives {3, 4, 4, 5}. A blank page keeps
        // right and bottom at 0, which callers use as the sign that nothing was drawn.
        RECT r{w_, h_, 0, 0};
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (At(x, y) != kWhite) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
    bool RowHasInk(int y, int x0, int x1) const {
        for (int x = x0; x < x1; ++x)
            if (At(x, y) != kWhite) return true;
        return false;
    }

private:
    int w_, h_;
    HDC dc_;
    HBITMAP bmp_;
    HFONT font_;
};

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        lf::ResetGdi();
        lf::ResetFonts();
    }
};

TEST_F(Text, MetricsFollowTheCellHeight) {
    // The taller fonts do not fit the 10 by 10 page, which does not matter because the test reads
    // metrics and draws nothing.
    for (int height : {11, 15, 21, 29, 43}) {
        Page p(10, 10, height);
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(p.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, height);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
        EXPECT_GT(tm.tmAscent, tm.tmDescent);
        SIZE s{};
        GetTextExtentPoint32W(p.dc(), u"x", 1, &s);
        EXPECT_EQ(s.cy, height);
    }
    Page em(10, 10, -12);
    EXPECT_GT(em.Cell(), 12) << "a negative height is the em, smaller than the cell";
}

TEST_F(Text, AdvancesAreIntegerAndAddUpWithoutKerning) {
    Page p(10, 10);
    const std::u16string word = u"AVATAR To Question:";
    int sum = 0;
    // Pairs such as "AV" and "To" are ones that kerning would tighten. Kerned or fractional
    // advances would make the whole word differ from the sum of its letters.
    for (char16_t c : word) sum += p.Width(std::u16string(1, c));
    EXPECT_EQ(p.Width(word), sum);
    EXPECT_GT(sum, 0);
}

TEST_F(Text, BoldFromWeight600AndHeavierRendersLikeBold) {
    Page regular(120, 20, 15, 400), semibold(120, 20, 15, 600), bold(120, 20, 15, 700),
        heavy(120, 20, 15, 900);
    EXPECT_GT(bold.Width(u"Question:"), regular.Width(u"Question:"));
    EXPECT_EQ(semibold.Width(u"Question:"), bold.Width(u"Question:"));
    for (Page* p : {&bold, &heavy}) p->Draw(u"Question:", RECT{0, 0, 120, 20}, DT_LEFT);
    EXPECT_EQ(bold.Pixels(), heavy.Pixels());
    TEXTMETRICW tm{};
    // The font was requested at 900 but reports 700, the weight it is really drawn with.
    // GetObjectW, in contrast, returns the requested weight.
    GetTextMetricsW(heavy.dc(), &tm);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
}

TEST_F(Text, BoldIsHeavierThanRegularAtEveryHeightThePagesUse) {
    // The small modes use cells 13 to 18, the large modes ask for 2h - 1: at
    // each of them bold must carry clearly more ink, and its plainest stem
    // must be at least two pixels wide.
    for (int height : {13, 14, 15, 16, 17, 18, 25, 27, 29, 31, 33, 35}) {
        Page regular(480, 40, height, FW_NORMAL), bold(480, 40, height, FW_BOLD),
            heavy(480, 40, height, 900);
        for (Page* p : {&regular, &bold, &heavy}) p->Draw(u"Fatewick Maxa: Profiles", RECT{0, 0, 480, 40}, DT_LEFT);
        auto ink = [](const Page& p) {
            int n = 0;
            for (COLORREF c : p.Pixels()) n += c != kWhite;
            return n;
        };
        // This is bold / regular > 1.3 in whole numbers. With 200 inked pixels in regular, 260 in
        // bold fails (2600 > 2600) and 261 passes.
        EXPECT_GT(ink(bold) * 10, ink(regular) * 13) << "cell " << height;
        EXPECT_EQ(heavy.Pixels(), bold.Pixels()) << "cell " << height;

        // The letter "l" is a plain vertical stroke, so its longest horizontal run of ink is the
        // stem width. The run restarts on each row and after a white pixel.
        Page stem(40, 40, height, FW_BOLD);
        stem.Draw(u"l", RECT{0, 0, 40, 40}, DT_LEFT);
        int widest = 0;
        for (int y = 0; y < 40; ++y) {
            int run = 0;
            for (int x = 0; x < 40; ++x) {
                run = stem.At(x, y) != kWhite ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        EXPECT_GE(widest, 2) << "cell " << height;
    }
}

TEST_F(Text, AnyFaceNameMapsToTheSameFont) {
    Page p(10, 10);
    HFONT other = MakeFont(15, 400, u"Courier New");
    HGDIOBJ old = SelectObject(p.dc(), other);
    int w = p.Width(u"Profiles");
    // The page's own font goes back in before the measurement it is compared with, and before the
    // other font is deleted.
    SelectObject(p.dc(), old);
    EXPECT_EQ(w, p.Width(u"Profiles"));
    DeleteObject(other);
}

TEST_F(Text, GetObjectDescribesAFontAsItWasCreated) {
    HFONT f = MakeFont(29, FW_BLACK);
    LOGFONTW lf{};
    EXPECT_EQ(GetObjectW(f, 0, nullptr), int(sizeof lf));
    // A null buffer asks for the size needed, while a buffer one byte too small gets 0 instead of
    // a partial copy.
    EXPECT_EQ(GetObjectW(f, int(sizeof lf) - 1, &lf), 0);
    ASSERT_EQ(GetObjectW(f, int(sizeof lf), &lf), int(sizeof lf));
    EXPECT_EQ(lf.lfHeight, 29);
    EXPECT_EQ(lf.lfWeight, FW_BLACK);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"Tahoma");
    DeleteObject(f);
    EXPECT_EQ(GetObjectW(f, int(sizeof lf), &lf), 0);  // stale
}

TEST_F(Text, GlyphsTakeTheExactTextColour) {
    Page p(100, 20);
    p.Draw(u"Ink Jq", RECT{0, 0, 100, 20}, DT_LEFT);
    int ink = 0;
    // Glyph edges are not smoothed: a blended shade between ink and white would fail here.
    for (COLORREF c : p.Pixels()) {
        ASSERT_TRUE(c == kWhite || c == kInk) << std::hex << c;
        ink += c == kInk;
    }
    // The loop above would also pass on a blank page, so a minimum amount of ink is required.
    EXPECT_GT(ink, 20);
}

// Layout measured with DT_CALCRECT: the number of lines and the widest line.
TEST_F(Text, LayoutCases) {
    Page p(10, 10);
    const int cell = p.Cell();
    const int aaabbb = p.Width(u"aaa bbb");
    const int word = p.Width(u"supercalifragilistic");
    const int ab = std::max(p.Width(u"a"), p.Width(u"b"));
    const int threeWords = std::max({p.Width(u"aaa"), p.Width(u"bbb"), p.Width(u"ccc")});
    // Here width is the room offered, and lines and widest are the expected result. With exactly
    // the width of "aaa bbb", the first line holds two words and "ccc" wraps, giving 2 lines. One
    // pixel less leaves one word per line, giving 3.
    struct Case {
        const char* name;
        std::u16string text;
        int width;
        UINT format;
        int lines;
        int widest;
    } cases[] = {
        {"fits exactly", u"aaa bbb ccc", aaabbb, DT_WORDBREAK, 2, std::max(aaabbb, p.Width(u"ccc"))},
        {"one pixel short", u"aaa bbb ccc", aaabbb - 1, DT_WORDBREAK, 3, threeWords},
        {"space run at a break is dropped", u"aaa   bbb", p.Width(u"aaa"), DT_WORDBREAK, 2,
         std::max(p.Width(u"aaa"), p.Width(u"bbb"))},
        {"leading spaces kept", u"  lead", 200, DT_WORDBREAK, 1, p.Width(u"  lead")},
        {"inner spaces kept", u"a    b", 200, DT_WORDBREAK, 1, p.Width(u"a    b")},
        {"a long word stays whole", u"supercalifragilistic", 30, DT_WORDBREAK, 1, word},
        {"a long word gets its own line", u"x supercalifragilistic y", 30, DT_WORDBREAK, 3, word},
        {"CR", u"a\rb", 200, DT_WORDBREAK, 2, ab},
        {"LF", u"a\nb", 200, DT_WORDBREAK, 2, ab},
        {"CRLF counts once", u"a\r\nb", 200, DT_WORDBREAK, 2, ab},
        {"empty paragraph is an empty line", u"a\n\nb", 200, DT_WORDBREAK, 3, ab},
        {"a final break adds no line", u"ab\r\n", 200, DT_WORDBREAK, 1, p.Width(u"ab")},
        {"breaks without word wrap", u"aaa bbb\nccc", 5, DT_LEFT, 2, aaabbb},
        {"no wrap without DT_WORDBREAK", u"aaa bbb ccc", 5, DT_LEFT, 1, p.Width(u"aaa bbb ccc")},
        {"empty text", u"", 200, DT_WORDBREAK, 0, 0},
    };
    for (const Case& c : cases) {
        // The rectangle starts away from the origin, so results must be measured from its own
        // corner. DT_CALCRECT may shrink it or widen it: a long word offered 30 pixels reports its
        // full width.
        RECT r{7, 3, 7 + c.width, 500};
        int height = DrawTextW(p.dc(), c.text.c_str(), -1, &r, c.format | DT_CALCRECT);
        EXPECT_EQ(height, c.lines * cell) << c.name;
        EXPECT_EQ(r.bottom - r.top, c.lines * cell) << c.name;
        EXPECT_EQ(r.right - r.left, c.widest) << c.name;
    }
    EXPECT_EQ(p.Ink().right, 0) << "DT_CALCRECT draws nothing";
}

TEST_F(Text, WrappedLineStartsAtTheLeftWithoutTheBreakSpaces) {
    Page wrapped(100, 40), alone(100, 40);
    const int cell = wrapped.Cell();
    // The drawing rectangle is just as wide as "bbb", so "aaa" must be narrower to fit on the
    // second line unclipped.
    ASSERT_GT(wrapped.Width(u"bbb"), wrapped.Width(u"aaa"));
    wrapped.Draw(u"bbb   aaa", RECT{0, 0, wrapped.Width(u"bbb"), 40}, DT_WORDBREAK);
    alone.Draw(u"aaa", RECT{0, cell, 100, 40}, DT_WORDBREAK);
    for (int y = cell; y < 2 * cell; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(wrapped.At(x, y), alone.At(x, y)) << x << "," << y;
}

TEST_F(Text, AlignmentShiftsTheSameLine) {
    Page left(140, 20), center(140, 20), right(140, 20), narrow(140, 20);
    // The box is 100 pixels wide, the 100 in the sums below. If the word were 41 wide, centring
    // would shift it by 59 / 2 = 29 and right alignment by 59. Comparing ink positions cancels the
    // blank column a glyph may start with.
    const RECT box{10, 0, 110, 20};
    const int w = left.Width(u"Profiles");
    left.Draw(u"Profiles", box, DT_LEFT);
    center.Draw(u"Profiles", box, DT_CENTER);
    right.Draw(u"Profiles", box, DT_RIGHT);
    EXPECT_EQ(center.Ink().left - left.Ink().left, (100 - w) / 2);
    EXPECT_EQ(right.Ink().left - left.Ink().left, 100 - w);
    EXPECT_EQ(right.Ink().right, left.Ink().right + 100 - w);
    // Centred lines keep their leading space.
    narrow.Draw(u" Profiles", box, DT_CENTER);
    // For a word of 41 and a space of 3, the line is 44 wide and starts at 28. The first letter
    // then lands at 28 + 3 = 31.
    EXPECT_EQ(narrow.Ink().left - left.Ink().left, (100 - w - narrow.Width(u" ")) / 2 + narrow.Width(u" "));
}

TEST_F(Text, ClipsToTheRectangleAndTheDcClip) {
    Page p(200, 80);
    const int cell = p.Cell();
    // The box is one and a half lines high. With a cell of 15 it ends at 5 + 15 + 7 = 27, so 7
    // rows of the second line can show and the third line falls outside.
    const RECT box{5, 5, 45, 5 + cell + cell / 2};
    p.Draw(u"supercalifragilistic\nline two\nline three", box, DT_WORDBREAK);
    RECT ink = p.Ink();
    EXPECT_GE(ink.left, box.left);
    EXPECT_LE(ink.right, box.right);
    // The edge may fall in the gap between two letters, hence the tolerance of two pixels.
    EXPECT_GE(ink.right, box.right - 2) << "the long word is clipped at the edge";
    EXPECT_LE(ink.bottom, box.bottom);
    EXPECT_GT(ink.bottom, box.top + cell) << "the second line shows partly";

    p.Clear();
    IntersectClipRect(p.dc(), 0, 0, 20, 80);
    // The rectangle covers the whole page, so the DC's clip is what must stop the text at x = 20.
    p.Draw(u"Question: Profiles", RECT{0, 0, 200, 80}, DT_LEFT);
    ink = p.Ink();
    EXPECT_GT(ink.right, 0);
    EXPECT_LE(ink.right, 20);
}

TEST_F(Text, OpaqueFillsEachLineBoxTransparentDoesNot) {
    const COLORREF blue = RGB(0, 0, 200);
    Page p(200, 60);
    const int cell = p.Cell();
    SetBkColor(p.dc(), blue);
    SetBkMode(p.dc(), OPAQUE);
    const int wide = p.Width(u"ab cd"), narrow = p.Width(u"e");
    p.Draw(u"ab cd\ne", RECT{5, 5, 150, 60}, DT_WORDBREAK);
    EXPECT_EQ(p.At(5, 5), blue);
    EXPECT_EQ(p.At(5 + wide - 1, 5), blue);
    EXPECT_EQ(p.At(5 + wide, 5), kWhite);
    EXPECT_EQ(p.At(5, 4), kWhite);
    // This is the last pixel of the second line's box. With a cell of 15 that box covers rows 20
    // to 34, and row 35 is white again.
    EXPECT_EQ(p.At(5 + narrow - 1, 5 + 2 * cell - 1), blue);
    EXPECT_EQ(p.At(5 + narrow, 5 + cell), kWhite) << "the second line's box is its own width";
    EXPECT_EQ(p.At(5, 5 + 2 * cell), kWhite);

    p.Clear();
    // The background colour stays blue, so the mode alone has to keep it from being painted.
    SetBkMode(p.dc(), TRANSPARENT);
    p.Draw(u"ab cd", RECT{5, 5, 150, 60}, DT_WORDBREAK);
    for (COLORREF c : p.Pixels()) ASSERT_NE(c, blue);
}

TEST_F(Text, AmpersandPrefixes) {
    Page a(100, 20), b(100, 20);
    a.Draw(u"a&&b", RECT{0, 0, 100, 20}, DT_LEFT);
    b.Draw(u"a&b", RECT{0, 0, 100, 20}, DT_LEFT | DT_NOPREFIX);
    EXPECT_EQ(a.Pixels(), b.Pixels()) << "\"&&\" shows one ampersand";

    Page marked(100, 20), plain(100, 20);
    TEXTMETRICW tm{};
    GetTextMetricsW(marked.dc(), &tm);
    marked.Draw(u"&x", RECT{0, 0, 100, 20}, DT_LEFT);
    plain.Draw(u"x", RECT{0, 0, 100, 20}, DT_LEFT);
    // The underline is one row high, one row below the ascent, and as wide as the letter's
    // advance. With an ascent of 12 it is row 13. The other pixels must match the unmarked letter.
    const int underline = tm.tmAscent + 1, adv = plain.Width(u"x");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            if (y == underline && x < adv)
                ASSERT_EQ(marked.At(x, y), kInk) << "underline at " << x;
            else
                ASSERT_EQ(marked.At(x, y), plain.At(x, y)) << x << "," << y;
        }

    // The laid-out width must equal the raw width of shown. A marking ampersand takes up no room,
    // and neither does one at the very end of the text.
    struct Case {
        std::u16string text;
        UINT format;
        std::u16string shown;
    } cases[] = {
        {u"&x", DT_NOPREFIX, u"&x"},
        {u"3 & 7", DT_NOPREFIX, u"3 & 7"},
        {u"ab&", 0, u"ab"},
        {u"S&OCIAL", 0, u"SOCIAL"},
    };
    for (const Case& c : cases) {
        RECT r{0, 0, 300, 20};
        DrawTextW(a.dc(), c.text.c_str(), -1, &r, c.format | DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(r.right, a.Width(c.shown)) << std::string(c.shown.begin(), c.shown.end());
    }
}

TEST_F(Text, SingleLineVerticalCentre) {
    Page top(100, 40), centred(100, 40);
    const int cell = top.Cell();
    top.Draw(u"Mid", RECT{0, 0, 100, cell}, DT_SINGLELINE);
    // DT_SINGLELINE keeps the newline from starting a second line. The returned height runs from
    // the rectangle's top to the text's bottom: for a cell of 15, 12 + 15 = 27.
    int h = centred.Draw(u"Mid\nnext", RECT{0, 0, 100, 40}, DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(h, (40 - cell) / 2 + cell);
    EXPECT_EQ(centred.Ink().top - top.Ink().top, (40 - cell) / 2);
}

TEST_F(Text, MissingGlyphDrawsAHollowBox) {
    Page p(40, 20);
    EXPECT_GT(p.Width(u"\uE000"), 2);
    p.Draw(u"\uE000", RECT{0, 0, 40, 20}, DT_LEFT);
    RECT ink = p.Ink();
    ASSERT_GT(ink.right - ink.left, 2);
    ASSERT_GT(ink.bottom - ink.top, 2);
    // An inked corner with a white centre tells an outlined box from a filled one.
    EXPECT_EQ(p.At(ink.left, ink.top), kInk);
    EXPECT_EQ(p.At((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2), kWhite);
}

TEST_F(Text, ExtTextOutDrawsLikeASingleLine) {
    Page a(120, 20), b(120, 20);
    // DT_NOPREFIX matches ExtTextOutW, which gives ampersands no special meaning. The count of 12
    // passed there is the full length of the text.
    a.Draw(u"Question: 12", RECT{3, 2, 120, 20}, DT_SINGLELINE | DT_NOPREFIX);
    ExtTextOutW(b.dc(), 3, 2, 0, nullptr, u"Question: 12", 12, nullptr);
    EXPECT_EQ(a.Pixels(), b.Pixels());
}

TEST_F(Text, DeletedSelectedFontStaysUsableUntilDeselected) {
    Page p(100, 20);
    HFONT bold = MakeFont(15, FW_BOLD);
    HGDIOBJ old = SelectObject(p.dc(), bold);
    const int w = p.Width(u"Question:");
    EXPECT_TRUE(DeleteObject(bold));
    EXPECT_EQ(p.Width(u"Question:"), w);
    // The old handle value is still returned after the deletion. This deselection is what finally
    // frees the font.
    EXPECT_EQ(SelectObject(p.dc(), old), bold);
    EXPECT_EQ(SelectObject(p.dc(), bold), nullptr) << "freed once deselected";
    // The failed selection left the regular font in place, so the text is narrower than in bold.
    EXPECT_LT(p.Width(u"Question:"), w);
}

}  // namespace
