// The drawing kit: logical positions doubled in the large modes, bitmap
// sizes in device pixels, fonts, text, and the page chrome (tab header and
// framed panel) of each program.
#include "gdi_private.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using KitTest = ShellTest;

// The description of a live font; null once it was freed.
const LOGFONTW* FontOf(HFONT font) {
    // The type is checked before the cast, because the lookup covers every kind of drawing object.
    // The result points into the live object, so it must not be used after the font is freed.
    lf::GdiObject* object = lf::GetGdiObject(font);
    if (!object || object->type != lf::GdiObject::Font) return nullptr;
    return &static_cast<lf::FontObject*>(object)->log;
}

constexpr uint32_t kGround = 0x102030;  // what the screen shows before a drawing

// A position in device pixels, not doubled in the large modes, and the colour expected there.
struct Probe {
    int x, y;
    uint32_t colour;
};

// Uses EXPECT, so one run reports every wrong pixel with its position rather than just the first.
void ExpectPixels(const std::vector<Probe>& probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(hl::Pixel(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
}

// Starts a program in a mode and draws on a blanked screen.
struct Drawing {
    const char* what;
    int width, height;
    std::function<void(HDC)> draw;
    std::vector<Probe> probes;
};

class PrimitivesTest : public ShellTest {
protected:
    // Boots the program afresh for each drawing, so the mode follows from the size given and
    // nothing carries over from the drawing before.
    void Run(const ShellParameters& program, const std::vector<Drawing>& drawings) {
        for (const Drawing& d : drawings) {
            SCOPED_TRACE(std::string(d.what) + " on " + std::to_string(d.width) + "x" +
                         std::to_string(d.height));
            Boot(program, d.width, d.height);
            ASSERT_TRUE(Launch());
            // Comes after the launch because the program may paint while it starts; only then is
            // the rest of the screen known to be ground.
            Blank(kGround);
            DrawNow(d.draw);
            ExpectPixels(d.probes);
        }
    }
};

TEST_F(PrimitivesTest, PositionsAreDoubledInTheLargeModesAndBitmapSizesNever) {
    const uint32_t red = Rgb(200, 10, 20);
    const uint32_t opaque = BitmapColour(902), keyed = BitmapColour(901);
    // After the colour come the edges, not a size: 10, 20, 30, 40 fills 10 to 29 across and 20 to
    // 39 down. Doubled, that is 20 to 59 and 40 to 79.
    auto fill = [](HDC dc) { DrawFilledRect(dc, 200, 10, 20, 10, 20, 30, 40); };
    // Here the size 20 x 10 comes before the position 5, 6. In a large mode the position becomes
    // 10, 12 but the size stays, so the last pixel is 29, 21.
    auto bitmap = [](HDC dc) { DrawBitmap(dc, 902, 20, 10, 5, 6); };
    // Neither position nor size is doubled by this call: at 480 x 640 the 40 x 20 result still
    // starts at 5, 6 and ends at 44, 25.
    auto stretch = [](HDC dc) { StretchBitmap(dc, 902, 20, 10, 5, 6, 40, 20); };
    // Unlike the whole stretch, this one doubles its position: 5, 6 becomes 10, 12, and the 30 x
    // 30 result ends at 39, 41.
    auto part = [](HDC dc) { StretchBitmapPart(dc, 902, 10, 10, 0, 0, 5, 6, 30, 30); };
    // The last three numbers are the colour left out. The right half of the 20 x 10 bitmap shows
    // the ground, so at 5, 6 the picture ends at pixel 14 and not at 24.
    auto keyedBitmap = [](HDC dc) { DrawTransparentBitmap(dc, 901, 20, 10, 5, 6, 255, 204, 255); };
    Run(innerscope::Parameters,
        {
            {"fill", 240, 320, fill, {{10, 20, red}, {29, 39, red}, {30, 39, kGround}, {29, 40, kGround}, {9, 20, kGround}}},
            {"fill", 480, 640, fill, {{20, 40, red}, {59, 79, red}, {60, 79, kGround}, {59, 80, kGround}, {19, 40, kGround}}},
            {"fill", 640, 480, fill, {{20, 40, red}, {59, 79, red}, {60, 80, kGround}}},
            {"whole page", 480, 640,
             [](HDC dc) { DrawFilledRect(dc, 1, 2, 3, 0, 0, 240, 320); },
             {{0, 0, Rgb(1, 2, 3)}, {479, 639, Rgb(1, 2, 3)}}},
            {"colours modulo 256", 240, 320,
             [](HDC dc) { DrawFilledRect(dc, 256 + 5, 512 + 6, 7, 0, 0, 10, 10); },
             {{5, 5, Rgb(5, 6, 7)}}},
            {"bitmap", 240, 320, bitmap, {{5, 6, opaque}, {24, 15, opaque}, {25, 15, kGround}, {24, 16, kGround}}},
            {"bitmap", 480, 480, bitmap, {{10, 12, opaque}, {29, 21, opaque}, {30, 21, kGround}, {9, 12, kGround}}},
            {"stretch in device pixels", 480, 640, stretch,
             {{5, 6, opaque}, {44, 25, opaque}, {45, 25, kGround}, {44, 26, kGround}}},
            {"stretched part", 480, 640, part, {{10, 12, opaque}, {39, 41, opaque}, {40, 41, kGround}}},
            {"keyed bitmap", 240, 320, keyedBitmap, {{5, 6, keyed}, {14, 15, keyed}, {15, 6, kGround}, {24, 15, kGround}}},
            {"keyed bitmap", 640, 480, keyedBitmap, {{10, 12, keyed}, {19, 21, keyed}, {20, 12, kGround}}},
        });
}

TEST_F(PrimitivesTest, LinesAreOnePixelInTheSmallModesAndTwoInTheLargeOnes) {
    // The rule runs to 320 in every mode and is simply clipped on a narrower screen. In the large
    // modes 28 becomes 56, and the two-pixel line covers rows 55 and 56.
    auto rule = [](HDC dc) { DrawLine(dc, 0, 0, 0, 0, 28, 320, 28); };
    Run(fatewick::Parameters,
        {
            {"rule", 240, 320, rule, {{0, 28, kBlack}, {239, 28, kBlack}, {5, 27, kGround}, {5, 29, kGround}}},
            {"rule", 320, 240, rule, {{319, 28, kBlack}, {5, 29, kGround}}},
            {"rule", 640, 480, rule,
             {{0, 55, kBlack}, {639, 56, kBlack}, {5, 54, kGround}, {5, 57, kGround}}},
            {"rule", 480, 480, rule, {{479, 56, kBlack}, {479, 55, kBlack}, {5, 57, kGround}}},
        });
}

TEST_F(KitTest, FontHeightsBecomeTwiceLessOneInTheLargeModes) {
    // Twice less one: 15 becomes 29 and 13 becomes 25. The small modes keep the requested height.
    struct Case {
        int width, height, requested, expected;
    } cases[] = {{240, 320, 15, 15}, {320, 240, 13, 13}, {480, 480, 15, 29}, {640, 480, 13, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Boot(creaseway::Parameters, c.width, c.height);
        ASSERT_TRUE(Launch());
        CreatePageFont(u"Tahoma", c.requested, 700);
        const LOGFONTW* font = FontOf(PageFont);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->lfHeight, c.expected);
        EXPECT_EQ(font->lfWeight, 700);
        EXPECT_EQ(std::u16string(font->lfFaceName), u"Tahoma");
        // Width 0 lets the system pick the width that suits the height.
        EXPECT_EQ(font->lfWidth, 0);
        EXPECT_EQ(font->lfItalic, 0);
    }
}

TEST_F(KitTest, AReplacedFontStaysUsableUntilThePaintEnds) {
    Boot(fatewick::Parameters);
    ASSERT_TRUE(Launch());
    HFONT first = nullptr, second = nullptr;
    bool reselected = false;
    TestPainter = [&](HWND, HDC dc) {
        CreatePageFont(u"Tahoma", 18, 900);
        first = PageFont;
        // The original font is kept so that the painter can put it back before the paint ends.
        HGDIOBJ original = SelectObject(dc, first);
        CreatePageFont(u"Tahoma", 15, 400);  // the painter still has `first` selected
        second = PageFont;
        SelectObject(dc, second);
        // SelectObject returns the object it replaces, so getting `second` back shows that `first`
        // was accepted. A freed handle would have given null.
        reselected = SelectObject(dc, first) == second;  // a header re-selects its font
        ASSERT_NE(FontOf(first), nullptr);
        EXPECT_EQ(FontOf(first)->lfHeight, 18);
        // Leaves neither page font selected, so the replaced one can be freed once the paint is
        // over.
        SelectObject(dc, original);
    };
    // The handles are set inside the painter, so the checks below rely on the page having been
    // painted by the time this returns.
    ShowPage(kDrawPage);
    EXPECT_TRUE(reselected);
    EXPECT_EQ(FontOf(first), nullptr);   // freed after the paint
    EXPECT_NE(FontOf(second), nullptr);  // the current one lives on
}

// Renders a text both ways on one screen and compares the two bands.
bool SameBands(int top1, int top2, int height, int width) {
    // Both bands start at x 0 and have the same height; the first differing pixel settles the
    // result.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (hl::Pixel(x, top1 + y) != hl::Pixel(x, top2 + y)) return false;
    return true;
}

TEST_F(KitTest, TextIsDrawnAsWrittenInTheDoubledRectangle) {
    struct Case {
        const char* what;
        int width, height;
        std::function<void(HDC)> kit;       // draws in logical band 0..40
        std::function<void(HDC)> platform;  // the same straight through the platform, device band 100..
        // False marks a pair that has to differ, which shows that the comparison can tell two
        // drawings apart.
        bool same;
    } cases[] = {
        {"ampersand", 240, 320,
         [](HDC dc) { DrawWrappedText(dc, u"SOCIAL & POLITICAL", 0, 0, 0, 255, 255, 255, 0, 0, 240, 40, 0, 0); },
         [](HDC dc) {
             RECT r{0, 100, 240, 140};
             DrawTextW(dc, u"SOCIAL & POLITICAL", -1, &r, DT_WORDBREAK | DT_NOPREFIX);
         },
         true},
        {"ampersand is no prefix", 240, 320,
         [](HDC dc) { DrawWrappedText(dc, u"SOCIAL & POLITICAL", 0, 0, 0, 255, 255, 255, 0, 0, 240, 40, 0, 0); },
         [](HDC dc) {
             RECT r{0, 100, 240, 140};
             // Without DT_NOPREFIX the platform takes the ampersand as a mark for the next
             // character and does not draw it, so this band must not match the kit's.
             DrawTextW(dc, u"SOCIAL & POLITICAL", -1, &r, DT_WORDBREAK);
         },
         false},
        {"centred and wrapped, doubled", 480, 640,
         [](HDC dc) {
             // The numbers after the two colours are edges 10, 0, 90, 40, which become 20, 0, 180,
             // 80 when doubled. The final 0 and 1 ask for an opaque background and centring.
             DrawWrappedText(dc, u"one two three four five six", 255, 0, 0, 0, 0, 255, 10, 0, 90, 40, 0, 1);
         },
         [](HDC dc) {
             SetTextColor(dc, RGB(255, 0, 0));
             SetBkColor(dc, RGB(0, 0, 255));
             SetBkMode(dc, OPAQUE);
             // The doubled rectangle moved down by 100, to the band that SameBands compares with
             // the kit's.
             RECT r{20, 100, 180, 180};
             DrawTextW(dc, u"one two three four five six", -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
         },
         true},
        {"a negative number", 240, 320,
         [](HDC dc) { DrawWrappedNumber(dc, -5, 0, 0, 0, 255, 255, 255, 0, 0, 100, 40, 1, 2); },
         [](HDC dc) {
             // The kit call passes 1 and 2 at its end, which match a transparent background and
             // right alignment here.
             SetBkMode(dc, TRANSPARENT);
             RECT r{0, 100, 100, 140};
             DrawTextW(dc, u"-5", -1, &r, DT_RIGHT | DT_WORDBREAK);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot(innerscope::Parameters, c.width, c.height);
        ASSERT_TRUE(Launch());
        // Both bands need the same ground, or pixels without text would already differ.
        Blank(kWhite);
        DrawNow([&](HDC dc) {
            CreatePageFont(u"Tahoma", 15, 700);
            HGDIOBJ previous = SelectObject(dc, PageFont);
            c.kit(dc);
            // The kit may have left its own colours in the device context. Resetting them keeps
            // the second drawing independent of the first.
            SetTextColor(dc, 0);
            SetBkColor(dc, RGB(255, 255, 255));
            c.platform(dc);
            SelectObject(dc, previous);
        });
        // The logical band of 40 is 80 device pixels high in the large mode.
        int band = c.width == 480 ? 80 : 40;
        EXPECT_EQ(SameBands(0, 100, band, c.width), c.same);
        // Two empty bands would be equal too, so at least one pixel of the kit's band must not be
        // white.
        bool inked = false;
        for (int x = 0; x < c.width && !inked; ++x)
            for (int y = 0; y < band && !inked; ++y) inked = hl::Pixel(x, y) != kWhite;
        EXPECT_TRUE(inked);
    }
}

// ---------------------------------------------------------------------------
// Tab header and framed panel
// ---------------------------------------------------------------------------
TEST_F(KitTest, TheFramedPanelInEachMode) {
    struct Case {
        ProgramKind kind;
        int width, height, panelHeight;
        std::vector<Probe> probes;
    };
    // The first group is for the small modes and the names ending in L for the large ones;
    // Fatewick has a set of its own.
    const auto top = BitmapColour(436), left = BitmapColour(426), right = BitmapColour(428),
               bottom = BitmapColour(424);
    const auto topL = BitmapColour(319), leftL = BitmapColour(427), rightL = BitmapColour(429),
               bottomL = BitmapColour(425);
    const auto fTop = BitmapColour(578), fLeft = BitmapColour(574), fBottom = BitmapColour(572);
    const auto fTopL = BitmapColour(437), fRightL = BitmapColour(577), fBottomL = BitmapColour(573);
    const Case cases[] = {
        // A 240 x 240 pop-up at 96 dpi: eight tiles a side from y 26, the bottom strip at 236.
        {ProgramInnerscope, 240, 320, 240,
         {{100, 0, top}, {100, 25, top}, {0, 26, left}, {3, 26, left}, {4, 26, kWhite}, {236, 100, right},
          {239, 235, right}, {0, 265, left}, {0, 266, kWhite}, {100, 236, bottom}, {100, 239, bottom},
          {100, 100, kWhite}, {100, 300, kWhite}}},
        // Innerscope fills 320 wide in the landscape modes, the others 240.
        {ProgramInnerscope, 320, 240, 240, {{300, 100, kWhite}}},
        {ProgramCreaseway, 320, 240, 240, {{300, 100, kGround}, {100, 100, kWhite}}},
        // Mode 3 at 192 dpi, a 240 x 240 pop-up: sixteen 60-pixel tiles from y 52, the strip at 472.
        {ProgramCreaseway, 480, 640, 480,
         {{200, 51, topL}, {0, 52, leftL}, {7, 52, leftL}, {8, 52, kWhite}, {472, 52, rightL},
          {479, 400, rightL}, {0, 1011, leftL}, {200, 472, bottomL}, {200, 479, bottomL},
          {200, 300, kWhite}}},
        {ProgramFatewick, 240, 240, 240, {{10, 10, fTop}, {1, 200, fLeft}, {10, 237, fBottom}}},
        {ProgramFatewick, 480, 480, 480, {{10, 10, fTopL}, {475, 300, fRightL}, {10, 475, fBottomL}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " " + std::to_string(c.width));
        Boot(ProgramByKind(c.kind), c.width, c.height);
        ASSERT_TRUE(Launch());
        Blank(kGround);
        // Set by hand because no pop-up is created here. The value is in device pixels, so a
        // 240-high pop-up is 480 in the large modes.
        PanelHeight = c.panelHeight;
        DrawNow([](HDC dc) { DrawFramedPanel(dc, u""); });
        for (const Probe& p : c.probes) {
            // Skips probes below the visible screen, such as row 1011 on the 640-high one, where
            // there is no pixel to read.
            if (p.y >= c.height) continue;
            EXPECT_EQ(hl::Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
        }
    }
}

TEST_F(KitTest, ThePanelTitleIsWhiteAndCentredOnTheBar) {
    Boot(innerscope::Parameters);
    ASSERT_TRUE(Launch());
    PanelHeight = 240;
    DrawNow([](HDC dc) { DrawFramedPanel(dc, u"INFORMATION:"); });
    // The start values lie outside the range, so the first white pixel sets both, and a rightmost
    // of -1 afterwards means that no title was found.
    int leftmost = 240, rightmost = -1;
    // These rows lie inside the title bar, which ends at row 25; the white panel below it would
    // spoil the measurement.
    for (int y = 7; y < 25; ++y)
        for (int x = 0; x < 240; ++x)
            if (hl::Pixel(x, y) == kWhite) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    ASSERT_GE(rightmost, 0);
    // The middle of the white pixels may be up to 2 pixels from 120, as letter shapes need not
    // fill their cells evenly.
    EXPECT_LE(std::abs((leftmost + rightmost) / 2 - 120), 2);
}

TEST_F(KitTest, TheTabHeaderInEachMode) {
    struct Case {
        ProgramKind kind;
        int width, height;
        // Positions are device pixels. In the large modes the rule at 28 turns up around row 57,
        // with the grey bar below it.
        std::vector<Probe> probes;
    };
    const uint32_t grey = Rgb(119, 119, 119), blue = Rgb(0, 48, 99);
    const Case cases[] = {
        // Innerscope, mode 1: banner 326, the rule at 28, the grey bar, the tab ending at 54.
        {ProgramInnerscope, 240, 320,
         {{200, 5, BitmapColour(326)}, {200, 27, BitmapColour(326)}, {200, 28, kBlack}, {200, 29, grey},
          {200, 30, grey}, {200, 31, kWhite}, {300 - 100, 300, kWhite}, {4, 10, BitmapColour(414)},
          {54, 10, BitmapColour(416)}, {55, 10, BitmapColour(416)}, {56, 10, BitmapColour(326)},
          {20, 1, kBlack}, {20, 2, grey}, {20, 3, grey}, {53, 20, kWhite}}},
        // Mode 4: the banner in two rows, the rule at 29 two pixels high under the bar.
        {ProgramInnerscope, 640, 480,
         {{600, 5, BitmapColour(326)}, {600, 40, BitmapColour(326)},
          {200, 57, kBlack}, {200, 58, grey}, {200, 61, grey}, {200, 62, kWhite}, {600, 300, kWhite},
          {8, 20, BitmapColour(415)}, {108, 20, BitmapColour(417)}, {107, 30, kWhite}}},
        // Creaseway: banner 447, 240 x 32 in the small modes, 480 x 64 twice across in mode 4.
        {ProgramCreaseway, 320, 240,
         {{100, 5, BitmapColour(447)}, {300, 5, BitmapColour(447)}, {200, 28, kBlack}}},
        {ProgramCreaseway, 640, 480,
         {{300, 50, BitmapColour(447)}, {600, 50, BitmapColour(447)}, {200, 57, kBlack}}},
        {ProgramCreaseway, 480, 640, {{300, 50, BitmapColour(447)}, {470, 50, BitmapColour(447)}}},
        // Fatewick: the blue band, the tab ending at 14 + 6 x 8 + 6 = 68 for "Profiles".
        {ProgramFatewick, 240, 320,
         {{200, 10, blue}, {200, 28, kBlack}, {68, 10, BitmapColour(568)}, {70, 10, blue},
          {4, 10, BitmapColour(564)}, {60, 20, kWhite}}},
        {ProgramFatewick, 320, 240, {{300, 10, blue}, {300, 100, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " " + std::to_string(c.width));
        Boot(ProgramByKind(c.kind), c.width, c.height);
        ASSERT_TRUE(Launch());
        // Blanking first makes a part of the header that was not drawn show up as ground instead
        // of something painted at the start.
        Blank(kGround);
        DrawNow([&](HDC dc) {
            // The two overloads differ in argument order: Fatewick passes the text and then the
            // tab's start, the others a number and then the text.
            if (c.kind == ProgramFatewick)
                DrawTabHeader(dc, u"Profiles", 14);
            else
                DrawTabHeader(dc, 48, u"");
        });
        ExpectPixels(c.probes);
    }
}

TEST_F(KitTest, ChromeDrawsNothingOutsideTheSixModes) {
    Boot(innerscope::Parameters);
    ASSERT_TRUE(Launch());
    Blank(kGround);
    // Changed after the launch, since starting the program sets the mode from the screen size.
    ScreenMode = 7;
    DrawNow([](HDC dc) { DrawTabHeader(dc, 48, u"Profiles"); });
    // The header does not even fill the page in such a mode, so the ground stays.
    EXPECT_EQ(hl::Pixel(100, 100), kGround);
    PanelHeight = 240;
    DrawNow([](HDC dc) { DrawFramedPanel(dc, u"Profile Setup"); });
    EXPECT_EQ(hl::Pixel(100, 100), kWhite);  // only the fill
    EXPECT_EQ(hl::Pixel(100, 5), kWhite);
}

}  // namespace
}  // namespace shelltest
