// GDI: the rasteriser's integer edges, clipping, blits (colour key, stretch
// mapping, overlapping copies, sources outside the bitmap), object lifetime
// (deferred and double deletes, stale handles) and DC state.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gdi_private.h"
#include "internal.h"

namespace {

// Colours here are COLORREF values, with red in the low byte, while a surface stores 0xRRGGBB.
// Expectations on raw surface rows therefore need the other byte order or lf::PixelFromColor.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Mostly the background of copy targets: its blue of 0 can't be mistaken for a Pattern pixel,
// whose blue is 7, so a pixel that still reads kGreen was not written.
constexpr COLORREF kGreen = RGB(0, 160, 0);

// A memory DC with a bitmap of its own, filled with one colour.
struct MemDc {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    // A new memory DC has no bitmap to draw on, so the bitmap must be selected before FillRect can
    // colour it. What the DC held before is kept in `old` for the destructor.
    MemDc(int w, int h, COLORREF fill = kWhite) {
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateCompatibleBitmap(dc, w, h);
        old = SelectObject(dc, bmp);
        HBRUSH b = CreateSolidBrush(fill);
        RECT r{0, 0, w, h};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    // The bitmap is deselected first, because deleting a selected object is put off until a DC
    // lets go of it. With this order DeleteObject frees the bitmap at once.
    ~MemDc() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
    // Read from the bitmap itself, whatever the DC's clip.
    COLORREF At(int x, int y) const {
        // GetPixel would answer CLR_INVALID for a pixel outside the clip. Going through the
        // bitmap's surface shows whether such a pixel was left alone. Coordinates must lie within
        // the bitmap.
        auto* b = static_cast<lf::BitmapObject*>(lf::GetGdiObject(bmp));
        return lf::ColorFromPixel(b->surface->Row(y)[x]);
    }
};

class Gdi : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the handles of the preceding test stale, so objects it left selected or undeleted
        // can't affect the next one.
        lf::ResetGdi();
        lf::ResetFonts();
    }
};

// Selects a new pen and deletes the one it replaces. The selection happens first, so the old pen
// is no longer in use by this DC when it is deleted. On a new DC the old pen is the stock one,
// which survives deletion. Don't call this while the caller still needs the pen it had selected.
void UsePen(HDC dc, int style, int width, COLORREF c) {
    LOGPEN lp{UINT(style), POINT{width, 0}, c};
    DeleteObject(SelectObject(dc, CreatePenIndirect(&lp)));
}
// Works as UsePen does, so a brush the caller selected earlier is deleted here too.
void UseBrush(HDC dc, COLORREF c) { DeleteObject(SelectObject(dc, CreateSolidBrush(c))); }

// A pixel to read after drawing, in bitmap coordinates, and the colour it must have.
struct Probe {
    int x, y;
    COLORREF expected;
};
// `draw` receives a white 20 by 20 DC with the stock black pen and white brush, and the probes are
// checked once it returns. Probes sit on both sides of an edge, so a shape one pixel too large or
// too small fails.
struct RasterCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::vector<Probe> probes;
};

TEST_F(Gdi, RasteriserCases) {
    const RasterCase cases[] = {
        {"null-pen rectangle fills exactly [l,r)x[t,b)",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kRed);
             // The null pen costs the shape no row or column: the brush fills x 2 to 5 and y 3 to
             // 7, the full 4 by 5 pixels.
             Rectangle(dc, 2, 3, 6, 8);
         },
         {{2, 3, kRed}, {5, 7, kRed}, {6, 7, kWhite}, {5, 8, kWhite}, {1, 3, kWhite}, {2, 2, kWhite}}},
        {"1x1 null-pen rectangle is one pixel",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kRed);
             Rectangle(dc, 4, 4, 5, 5);
         },
         {{4, 4, kRed}, {5, 4, kWhite}, {4, 5, kWhite}, {3, 4, kWhite}}},
        {"inverted rectangle draws nothing",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kRed);
             // Both edge pairs are reversed here, and the next call has a width of zero. The edges
             // are not swapped into order, so neither call leaves a pixel.
             Rectangle(dc, 6, 6, 2, 2);
             Rectangle(dc, 2, 2, 2, 9);
         },
         {{4, 4, kWhite}, {2, 4, kWhite}, {5, 5, kWhite}}},
        {"negative coordinates are clipped, not rejected",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kRed);
             // Only the part from 0 up to, but not including, 2 lies on the bitmap, which leaves
             // the four pixels (0,0) to (1,1).
             Rectangle(dc, -5, -5, 2, 2);
         },
         {{0, 0, kRed}, {1, 1, kRed}, {2, 1, kWhite}, {1, 2, kWhite}}},
        {"pen rectangle: outline inside the box, brush within",
         [](HDC dc) {
             UsePen(dc, PS_SOLID, 1, kBlack);
             UseBrush(dc, kRed);
             // The outline takes columns 2 and 7 and rows 3 and 8, the outermost pixels inside the
             // box. The brush gets what remains, x 3 to 6 and y 4 to 7.
             Rectangle(dc, 2, 3, 8, 9);
         },
         {{2, 3, kBlack}, {7, 8, kBlack}, {7, 5, kBlack}, {3, 4, kRed}, {6, 7, kRed}, {8, 5, kWhite}, {5, 9, kWhite}}},
        {"FillRect is right/bottom exclusive",
         [](HDC dc) {
             HBRUSH b = CreateSolidBrush(kGreen);
             RECT r{1, 1, 4, 3};
             FillRect(dc, &r, b);
             DeleteObject(b);
         },
         {{1, 1, kGreen}, {3, 2, kGreen}, {4, 2, kWhite}, {3, 3, kWhite}, {0, 1, kWhite}}},
        {"width-1 horizontal line excludes its end point",
         [](HDC dc) {
             POINT p[2] = {{0, 5}, {10, 5}};
             // No pen was chosen, so this draws with the DC's initial black pen of width 1.
             Polyline(dc, p, 2);
         },
         {{0, 5, kBlack}, {9, 5, kBlack}, {10, 5, kWhite}, {5, 4, kWhite}, {5, 6, kWhite}}},
        {"width-2 horizontal line covers rows y-1 and y",
         [](HDC dc) {
             UsePen(dc, PS_SOLID, 2, kBlack);
             POINT p[2] = {{2, 5}, {10, 5}};
             // A pen of even width has no middle row, so the extra row goes to the smaller
             // coordinate: y = 5 gives rows 4 and 5. The ends get no caps, so the line covers x 2
             // to 9 only.
             Polyline(dc, p, 2);
         },
         {{2, 4, kBlack}, {9, 5, kBlack}, {5, 3, kWhite}, {5, 6, kWhite}, {10, 5, kWhite}, {1, 5, kWhite}}},
        {"width-2 vertical line covers columns x-1 and x",
         [](HDC dc) {
             UsePen(dc, PS_SOLID, 2, kBlack);
             POINT p[2] = {{5, 2}, {5, 9}};
             Polyline(dc, p, 2);
         },
         {{4, 2, kBlack}, {5, 8, kBlack}, {3, 5, kWhite}, {6, 5, kWhite}, {5, 9, kWhite}, {5, 1, kWhite}}},
        {"a null pen draws no line",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             POINT p[2] = {{0, 5}, {10, 5}};
             Polyline(dc, p, 2);
         },
         {{0, 5, kWhite}, {5, 5, kWhite}}},
        {"MoveToEx/LineTo diagonal, end point excluded",
         [](HDC dc) {
             MoveToEx(dc, 1, 1, nullptr);
             // Stops at (5,5) but moves the current position to (6,6). That pixel is black only
             // because the next line starts there.
             LineTo(dc, 6, 6);
             LineTo(dc, 6, 10);  // continues from the new position
         },
         {{1, 1, kBlack}, {5, 5, kBlack}, {6, 6, kBlack}, {6, 9, kBlack}, {6, 10, kWhite}, {2, 1, kWhite}}},
        {"round rectangle: outline inside the box, corners cut",
         [](HDC dc) {
             UseBrush(dc, kRed);
             // The box covers x 2 to 13 and y 2 to 11. The outline touches each side at its
             // middle, while the corner pixels (2,2) and (13,11) keep the background.
             RoundRect(dc, 2, 2, 14, 12, 5, 5);
         },
         {{2, 2, kWhite}, {8, 2, kBlack}, {2, 7, kBlack}, {13, 7, kBlack}, {8, 11, kBlack},
          {8, 7, kRed}, {8, 3, kRed}, {14, 7, kWhite}, {8, 12, kWhite}, {13, 11, kWhite}}},
        {"width-2 round rectangle outline is two pixels thick",
         [](HDC dc) {
             UsePen(dc, PS_SOLID, 2, kBlack);
             UseBrush(dc, kRed);
             // Both outline pixels lie inside the box: rows 2 and 3 at the top, columns 14 and 15
             // at the right. The brush therefore starts at row 4 and ends at column 13.
             RoundRect(dc, 2, 2, 16, 14, 5, 5);
         },
         {{9, 2, kBlack}, {9, 3, kBlack}, {9, 4, kRed}, {15, 8, kBlack}, {14, 8, kBlack}, {13, 8, kRed}, {16, 8, kWhite}}},
        {"ellipse fills its middle and leaves the corners",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kGreen);
             // The shape reaches the first and last column of its box, 0 and 9, but not column 10.
             Ellipse(dc, 0, 0, 10, 10);
         },
         {{5, 5, kGreen}, {0, 5, kGreen}, {9, 4, kGreen}, {0, 0, kWhite}, {9, 9, kWhite}, {10, 5, kWhite}}},
        {"polygon fills its inside",
         [](HDC dc) {
             UsePen(dc, PS_NULL, 1, kBlack);
             UseBrush(dc, kGreen);
             // A pixel belongs to the shape by its centre, and the long side is x + y = 10. Pixel
             // (7,1) has its centre at 7.5 + 1.5 = 9 and is filled. Pixel (8,1) gives exactly 10,
             // on the edge, and is left out.
             POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
             Polygon(dc, tri, 3);
         },
         {{0, 0, kGreen}, {4, 4, kGreen}, {7, 1, kGreen}, {8, 1, kWhite}, {6, 6, kWhite}, {10, 0, kWhite}}},
        {"IntersectClipRect limits every primitive",
         [](HDC dc) {
             // The clip stays on the DC for both calls below. It cuts the fill down to x and y 5
             // to 9, and the line on row 12 falls wholly outside it.
             IntersectClipRect(dc, 5, 5, 10, 10);
             HBRUSH b = CreateSolidBrush(kRed);
             RECT r{0, 0, 20, 20};
             FillRect(dc, &r, b);
             DeleteObject(b);
             POINT p[2] = {{0, 12}, {20, 12}};
             Polyline(dc, p, 2);
         },
         {{4, 5, kWhite}, {5, 5, kRed}, {9, 9, kRed}, {10, 9, kWhite}, {9, 10, kWhite}, {7, 12, kWhite}}},
        {"SetPixel writes the exact colour",
         [](HDC dc) { SetPixel(dc, 3, 4, RGB(1, 2, 3)); },
         {{3, 4, RGB(1, 2, 3)}, {4, 4, kWhite}}},
    };
    for (const RasterCase& c : cases) {
        // Each case gets a DC of its own, so pens, brushes, clips and the current position don't
        // carry over to the next.
        MemDc m(20, 20);
        c.draw(m.dc);
        for (const Probe& p : c.probes)
            EXPECT_EQ(m.At(p.x, p.y), p.expected) << c.name << " at (" << p.x << "," << p.y << ")";
    }
}

TEST_F(Gdi, PixelsOutsideTheSurfaceAreInvalid) {
    MemDc m(4, 4);
    EXPECT_EQ(GetPixel(m.dc, 4, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(m.dc, -1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(m.dc, 0, 4, kRed), CLR_INVALID);
    // Reading obeys the clip as well: (2,1) is still on the 4 by 4 bitmap, but the clip's right
    // edge of 2 is exclusive.
    IntersectClipRect(m.dc, 0, 0, 2, 2);
    EXPECT_EQ(GetPixel(m.dc, 1, 1), kWhite);
    EXPECT_EQ(GetPixel(m.dc, 2, 1), CLR_INVALID) << "outside the clip";
}

TEST_F(Gdi, CompatibleBitmapIs32BitAndZeroFilled) {
    HBITMAP b = CreateCompatibleBitmap(nullptr, 7, 3);
    ASSERT_NE(b, nullptr);
    BITMAP info{};
    // On success the call returns the number of bytes it filled in.
    ASSERT_EQ(GetObjectW(b, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 32);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, b);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(GetPixel(dc, x, y), kBlack);
    // The bitmap is still selected, so the DC goes first and releases it.
    DeleteDC(dc);
    DeleteObject(b);
    // An empty size yields no handle at all, not an empty bitmap.
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
}

// A source whose pixel (x, y) has the colour RGB(x, y, 7).
struct Pattern : MemDc {
    // Each pixel's colour records its own position, so a copied pixel tells which source pixel it
    // came from. A colour component is one byte, so width and height may not exceed 256.
    Pattern(int w, int h) : MemDc(w, h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) SetPixel(dc, x, y, RGB(x, y, 7));
    }
};

TEST_F(Gdi, FillsOfEveryWidthCoverExactlyTheirRectangle) {
    // Short rows are stored one by one, long ones by block copies: both end
    // at the rectangle's edges, inside the clip.
    for (int width : {1, 31, 32, 33, 77, 300}) {
        MemDc m(320, 6, kGreen);
        // The clip ends at row 4 while the rectangle runs to row 6, so only rows 1 to 3 may turn
        // red. The widest fill ends at column 305, which leaves background to check on its right.
        IntersectClipRect(m.dc, 0, 0, 320, 4);
        RECT r{5, 1, 5 + width, 6};
        HBRUSH b = CreateSolidBrush(kRed);
        FillRect(m.dc, &r, b);
        DeleteObject(b);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inside = x >= 5 && x < 5 + width && y >= 1 && y < 4;
                ASSERT_EQ(m.At(x, y), inside ? kRed : kGreen) << width << ": " << x << "," << y;
            }
    }
}

TEST_F(Gdi, BitBltCopiesAndClipsToTheDestination) {
    Pattern src(8, 8);
    MemDc dst(6, 6, kGreen);
    // The target offset shifts the source: target (x, y) shows source (x + 2, y - 1). So (0,1)
    // gets source (2,0), (5,5) gets (7,4), and row 0 stays untouched.
    ASSERT_TRUE(BitBlt(dst.dc, -2, 1, 8, 8, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(0, 1), RGB(2, 0, 7));
    EXPECT_EQ(dst.At(5, 5), RGB(7, 4, 7));
    EXPECT_EQ(dst.At(0, 0), kGreen);
    IntersectClipRect(dst.dc, 0, 0, 3, 6);
    // Now target (x, y) shows source (x + 1, y + 1), up to the clip's edge at column 3. Row 0 was
    // not written by the first copy, so (3,0) must still be the background.
    BitBlt(dst.dc, 0, 0, 6, 6, src.dc, 1, 1, SRCCOPY);
    EXPECT_EQ(dst.At(2, 0), RGB(3, 1, 7));
    EXPECT_EQ(dst.At(3, 0), kGreen);
}

TEST_F(Gdi, SourceOutsideTheBitmapLeavesTheTargetUnchanged) {
    Pattern src(4, 4);
    MemDc dst(10, 10, kGreen);
    BitBlt(dst.dc, 0, 0, 10, 10, src.dc, -2, 0, SRCCOPY);
    EXPECT_EQ(dst.At(1, 0), kGreen);   // source x -1
    EXPECT_EQ(dst.At(2, 0), RGB(0, 0, 7));
    EXPECT_EQ(dst.At(5, 3), RGB(3, 3, 7));
    EXPECT_EQ(dst.At(6, 3), kGreen);   // source x 4
    EXPECT_EQ(dst.At(5, 4), kGreen);   // source y 4
    // Scaled copies follow the same rule.
    MemDc dst2(10, 10, kGreen);
    // Each source pixel becomes 2 by 2, starting from source (2,2). Target (3,3) shows source 2 +
    // 3/2 = 3, the last one in the bitmap. Target 4 would need source 4, so it is not written.
    StretchBlt(dst2.dc, 0, 0, 8, 8, src.dc, 2, 2, 4, 4, SRCCOPY);
    EXPECT_EQ(dst2.At(0, 0), RGB(2, 2, 7));
    EXPECT_EQ(dst2.At(3, 3), RGB(3, 3, 7));
    EXPECT_EQ(dst2.At(4, 4), kGreen);
}

TEST_F(Gdi, OverlappingCopyWithinOneSurfaceActsLikeMemmove) {
    // The two directions need opposite row orders. For -4, rows 0 to 7 move to rows 4 to 11. Going
    // from the top down, row 4 would be overwritten by row 0 before it was copied to row 8.
    for (int shift : {4, -4}) {
        Pattern m(6, 12);
        // Move everything `shift` rows up (or down) within the same bitmap.
        int from = shift > 0 ? shift : 0, to = shift > 0 ? 0 : -shift;
        BitBlt(m.dc, 0, to, 6, 12 - 4, m.dc, 0, from, SRCCOPY);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(m.At(x, to + y), RGB(x, from + y, 7)) << shift << " " << x << "," << y;
    }
    // Sideways overlap, too.
    Pattern m(12, 2);
    // A plain copy from left to right would put column 0 into column 3 and then repeat it in
    // column 6, which must show the old column 3.
    BitBlt(m.dc, 3, 0, 9, 2, m.dc, 0, 0, SRCCOPY);
    for (int x = 3; x < 12; ++x) EXPECT_EQ(m.At(x, 1), RGB(x - 3, 1, 7));
}

TEST_F(Gdi, StretchDuplicatesPixelsAtTwiceTheSize) {
    Pattern src(3, 2);
    MemDc dst(6, 4);
    StretchBlt(dst.dc, 0, 0, 6, 4, src.dc, 0, 0, 3, 2, SRCCOPY);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.At(x, y), RGB(x / 2, y / 2, 7)) << x << "," << y;
    // A wider row, whole and clipped to begin in the middle of a doubled pixel.
    Pattern wide(13, 2);
    // A clip starting at 3 begins on the second half of source pixel 1, which covers columns 2 and
    // 3. The right edge of 25 likewise splits the last pair, 24 and 25, in both runs.
    for (int left : {0, 3}) {
        MemDc out(26, 4, kGreen);
        IntersectClipRect(out.dc, left, 0, 25, 4);
        StretchBlt(out.dc, 0, 0, 26, 4, wide.dc, 0, 0, 13, 2, SRCCOPY);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 26; ++x)
                EXPECT_EQ(out.At(x, y), x >= left && x < 25 ? RGB(x / 2, y / 2, 7) : kGreen)
                    << left << ": " << x << "," << y;
    }
}

TEST_F(Gdi, StretchSqueezes212RowsTo168Deterministically) {
    MemDc src(1, 212);
    // The row number is stored in the colour, low byte in red and high byte in green, and is put
    // together again below.
    for (int y = 0; y < 212; ++y) SetPixel(src.dc, 0, y, RGB(y & 0xFF, y >> 8, 0));
    MemDc dst(1, 168);
    StretchBlt(dst.dc, 0, 0, 1, 168, src.dc, 0, 0, 1, 212, SRCCOPY);
    std::vector<int> rows;
    for (int y = 0; y < 168; ++y) {
        COLORREF c = dst.At(0, y);
        rows.push_back(GetRValue(c) | (GetGValue(c) << 8));
    }
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(rows[1], 1);
    EXPECT_EQ(rows[2], 3);   // (2*2+1)*212/336 = 3.15: source row 2 is dropped
    EXPECT_EQ(rows.back(), 211);
    for (size_t i = 1; i < rows.size(); ++i) {
        int step = rows[i] - rows[i - 1];
        // 212/168 is about 1.26, so successive target rows advance by one source row or skip one.
        // No row repeats, and the 168 distinct rows leave 44 source rows unused.
        EXPECT_TRUE(step == 1 || step == 2) << i;
    }
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), 168u);
}

TEST_F(Gdi, TransparentImageSkipsExactlyTheKey) {
    const COLORREF key = RGB(255, 204, 255);
    MemDc src(3, 1);
    SetPixel(src.dc, 0, 0, key);
    SetPixel(src.dc, 1, 0, RGB(255, 204, 254));  // key - 1 in blue: drawn
    SetPixel(src.dc, 2, 0, RGB(254, 204, 255));  // key - 1 in red: drawn
    // From the DC, then from the bitmap handle, then stretched x2.
    MemDc a(3, 1, kGreen), b(3, 1, kGreen), c(6, 2, kGreen);
    ASSERT_TRUE(TransparentImage(a.dc, 0, 0, 3, 1, src.dc, 0, 0, 3, 1, key));
    ASSERT_TRUE(TransparentImage(b.dc, 0, 0, 3, 1, src.bmp, 0, 0, 3, 1, key));
    ASSERT_TRUE(TransparentImage(c.dc, 0, 0, 6, 2, src.bmp, 0, 0, 3, 1, key));
    for (MemDc* m : {&a, &b}) {
        EXPECT_EQ(m->At(0, 0), kGreen);
        EXPECT_EQ(m->At(1, 0), RGB(255, 204, 254));
        EXPECT_EQ(m->At(2, 0), RGB(254, 204, 255));
    }
    // At double size the keyed pixel covers columns 0 and 1, source pixel 1 covers columns 2 and
    // 3, and source pixel 2 covers columns 4 and 5.
    EXPECT_EQ(c.At(1, 1), kGreen);
    EXPECT_EQ(c.At(2, 0), RGB(255, 204, 254));
    EXPECT_EQ(c.At(5, 1), RGB(254, 204, 255));
    // The source may be a DC or a bitmap, and a handle of another type is refused.
    EXPECT_FALSE(TransparentImage(a.dc, 0, 0, 3, 1, GetStockObject(WHITE_BRUSH), 0, 0, 3, 1, key));

    // A long row: keyed pixels at every position of a block of four.
    MemDc row(11, 1), target(11, 1, kGreen);
    // The key falls on columns 0, 3, 6 and 9, which are places 0, 3, 2 and 1 within their blocks
    // of four. The 11 columns also leave three over after two whole blocks. The other pixels
    // differ from the key in blue alone.
    auto colour = [&](int x) { return x % 3 == 0 ? key : RGB(255, 204, 250 + x % 3); };
    for (int x = 0; x < 11; ++x) SetPixel(row.dc, x, 0, colour(x));
    TransparentImage(target.dc, 0, 0, 11, 1, row.dc, 0, 0, 11, 1, key);
    for (int x = 0; x < 11; ++x) EXPECT_EQ(target.At(x, 0), x % 3 == 0 ? kGreen : colour(x)) << x;
}

TEST_F(Gdi, MemoryDcWithoutBitmapDrawsNothing) {
    HDC empty = CreateCompatibleDC(nullptr);
    MemDc dst(4, 4, kGreen);
    // An empty DC is still a valid handle, so the calls report success though no pixel changes. A
    // deleted DC makes them fail instead.
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 4, 4, empty, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.At(1, 1), kGreen);
    EXPECT_TRUE(Rectangle(empty, 0, 0, 4, 4));
    EXPECT_EQ(GetPixel(empty, 0, 0), CLR_INVALID);
    DeleteDC(empty);
}

TEST_F(Gdi, LoadedBitmapsShareDecodedPixelsUntilWritten) {
    HBITMAP a = LoadBitmapW(nullptr, MAKEINTRESOURCEW(901));
    HBITMAP b = LoadBitmapW(nullptr, MAKEINTRESOURCEW(901));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(905)), nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, a);
    const COLORREF original = GetPixel(dc, 0, 0);
    // The first write must give this bitmap pixels of its own. The other handle and the shared
    // decoded copy are checked afterwards and must still show the original colour.
    SetPixel(dc, 0, 0, kRed);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    SelectObject(dc, b);
    EXPECT_EQ(GetPixel(dc, 0, 0), original);
    EXPECT_EQ(lf::DecodedBitmap(901)->Row(0)[0], lf::PixelFromColor(original));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(a);
    DeleteObject(b);
}

TEST_F(Gdi, SelectObjectReturnsThePreviousOfItsType) {
    MemDc m(4, 4);
    HBRUSH red = CreateSolidBrush(kRed);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    EXPECT_EQ(SelectObject(m.dc, red), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(m.dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(m.dc, GetStockObject(BLACK_BRUSH)), red);
    // Neither a null handle nor a DC can be selected. Both attempts leave the selection as it was,
    // so the last call still gets `pen` back.
    EXPECT_EQ(SelectObject(m.dc, nullptr), nullptr);
    EXPECT_EQ(SelectObject(m.dc, m.dc), nullptr);
    EXPECT_EQ(SelectObject(m.dc, GetStockObject(NULL_PEN)), pen);
    DeleteObject(red);
    DeleteObject(pen);
}

TEST_F(Gdi, DeletingASelectedObjectIsDeferredUntilDeselected) {
    MemDc m(4, 4);
    HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(m.dc, red);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_FALSE(DeleteObject(red)) << "a second delete";
    // Without an outline the rectangle shows the brush alone, so the probed pixel proves that the
    // deleted brush still paints.
    UsePen(m.dc, PS_NULL, 1, kBlack);
    Rectangle(m.dc, 0, 0, 2, 2);
    EXPECT_EQ(m.At(1, 1), kRed) << "still usable while selected";
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, red), nullptr) << "a deleted brush cannot be selected again";
    // The handle is returned as usual, but this same call ends the brush's last use and frees it,
    // so the value may no longer be used.
    EXPECT_EQ(SelectObject(m.dc, GetStockObject(WHITE_BRUSH)), red);
    EXPECT_FALSE(DeleteObject(red)) << "freed on deselection";
    EXPECT_EQ(SelectObject(m.dc, red), nullptr);
    // Deleting the DC lets go of what it had selected.
    HBRUSH green = CreateSolidBrush(kGreen);
    SelectObject(other, green);
    DeleteObject(green);
    // Here the brush is freed by the end of its DC, not by another selection, and the delete that
    // follows finds nothing left.
    DeleteDC(other);
    EXPECT_FALSE(DeleteObject(green));
    // Stock objects survive deletion.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
    EXPECT_NE(SelectObject(m.dc, GetStockObject(BLACK_BRUSH)), nullptr);
}

TEST_F(Gdi, StaleHandlesFailHarmlessly) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 4, 4);
    SelectObject(dc, bmp);
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(Rectangle(dc, 0, 0, 2, 2));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(SetTextColor(dc, kRed), CLR_INVALID);
    RECT r{0, 0, 10, 10};
    EXPECT_EQ(DrawTextW(dc, u"x", -1, &r, 0), 0);
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    // The bitmap was never deselected, but DeleteDC released it, so this delete is its first and
    // succeeds.
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_EQ(GetObjectW(bmp, sizeof(BITMAP), nullptr), 0);
    // A reset makes every earlier handle stale, stock objects are new.
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ stock = GetStockObject(WHITE_BRUSH);
    lf::ResetGdi();
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_NE(GetStockObject(WHITE_BRUSH), stock);
}

TEST_F(Gdi, SaveAndRestoreDcState) {
    MemDc m(10, 10);
    int level = SaveDC(m.dc);
    EXPECT_EQ(level, 1);
    // This deletes the brush that the saved state refers to. It is the stock white one, which
    // survives, so RestoreDC can bring it back.
    UseBrush(m.dc, kRed);
    SetTextColor(m.dc, kRed);
    IntersectClipRect(m.dc, 0, 0, 2, 2);
    ASSERT_TRUE(RestoreDC(m.dc, -1));
    EXPECT_EQ(GetTextColor(m.dc), kBlack);
    UsePen(m.dc, PS_NULL, 1, kBlack);
    Rectangle(m.dc, 0, 0, 10, 10);
    EXPECT_EQ(m.At(5, 5), kWhite) << "white brush and the full clip are back";
    // The one saved level was used up by the first restore, so there is nothing left to return to.
    EXPECT_FALSE(RestoreDC(m.dc, -1));
}

TEST_F(Gdi, WindowDcDrawsOnTheScreenAtItsOriginWithinItsClip) {
    lf::Surface& screen = lf::Screen();
    screen.Resize(40, 30, 0);
    lf::Region clip;
    // The clip is in screen coordinates, while drawing calls use logical ones offset by the origin
    // (10,5). It admits columns 12 to 19 and rows 6 to 11.
    clip.Set(RECT{12, 6, 20, 12});
    HDC dc = lf::NewWindowDc(nullptr, POINT{10, 5}, clip, false);
    ASSERT_NE(dc, nullptr);
    HBRUSH red = CreateSolidBrush(kRed);
    // Larger than the screen even after the shift by the origin, so the clip alone decides where
    // the red ends.
    RECT all{-100, -100, 100, 100};
    FillRect(dc, &all, red);
    EXPECT_EQ(screen.Row(6)[12], 0xFF0000u);
    EXPECT_EQ(screen.Row(11)[19], 0xFF0000u);
    EXPECT_EQ(screen.Row(5)[12], 0u);
    EXPECT_EQ(screen.Row(6)[20], 0u);
    EXPECT_EQ(GetPixel(dc, 2, 1), kRed) << "logical (2,1) is screen (12,6)";
    // A window DC as a source reads the screen.
    MemDc m(4, 4, kGreen);
    // Source (1,0) is screen (11,5), so target (1,1) reads the red pixel at (12,6). Target (0,0)
    // reads (11,5), which is outside the window's clip yet still copied: the clip limits drawing,
    // not reading as a source.
    BitBlt(m.dc, 0, 0, 4, 4, dc, 1, 0, SRCCOPY);
    EXPECT_EQ(m.At(1, 1), kRed);
    EXPECT_EQ(m.At(0, 0), kBlack);
    // Filling a screen region.
    lf::Region band;
    band.Set(RECT{0, 0, 40, 2});
    // Takes a COLORREF, in which blue is the high byte, and the screen row then holds it as
    // 0x0000FF.
    lf::FillScreenRegion(band, RGB(0, 0, 255));
    EXPECT_EQ(screen.Row(1)[39], 0x0000FFu);
    EXPECT_EQ(screen.Row(2)[39], 0u);
    // A window DC is given back through this call, after which its handle is stale like that of a
    // deleted memory DC.
    lf::FreeWindowDc(dc);
    EXPECT_EQ(GetPixel(dc, 2, 1), CLR_INVALID);
    DeleteObject(red);
}

}  // namespace
