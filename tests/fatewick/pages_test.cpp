// The main page, the thinking page and the position page: their controls
// where each kind of screen puts them, what they draw, and the rebuild of
// every page's controls after a settings change.
#include <cstring>

#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

RECT Rect(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}
#define EXPECT_RECT(actual, expected) \
    EXPECT_TRUE(Same(actual, expected)) << Text(actual) << " expected " << Text(expected)

class PagesTest : public FatewickTest {};

TEST_F(PagesTest, MainPageControlsFollowTheScaleFactors) {
    struct Case {
        ScreenCase screen;
        RECT next, simple, advanced;
    } cases[] = {
        {kPortrait, Rect(186, 230, 40, 70), Rect(160, 170, 16, 16), Rect(160, 190, 16, 16)},
        {kLandscape, Rect(226, 160, 40, 70), Rect(200, 100, 16, 16), Rect(200, 120, 16, 16)},
        {{"mode 5", 240, 240, 96}, Rect(186, 160, 40, 70), Rect(160, 100, 16, 16),
         Rect(160, 120, 16, 16)},
        {kLarge, Rect(372, 460, 80, 140), Rect(320, 340, 32, 32), Rect(320, 380, 32, 32)},
        // A large screen whose scale factors are 1.0: the controls follow them.
        {kLargeAt96, Rect(186, 230, 40, 70), Rect(160, 170, 16, 16), Rect(160, 190, 16, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Start(c.screen);
        EXPECT_RECT(RectOf(Control(IdButton2)), c.next);
        EXPECT_RECT(RectOf(Control(IdButton3)), c.simple);
        EXPECT_RECT(RectOf(Control(IdOption1)), c.advanced);
        EXPECT_EQ(TextOf(Control(IdButton2)), u"Next");
        // The keys talk to the Simple radio while the page is up.
        EXPECT_EQ(TextViewWindow, Control(IdButton3));
        EXPECT_EQ(StartPageNotPainted, 0);
        EXPECT_EQ(PageLayout.HeaderX, IsLandscapeMode() ? 190 : 150);
        EXPECT_EQ(PageLayout.LandscapeShift, IsLandscapeMode() ? 40 : 0);
    }
}

TEST_F(PagesTest, MainPagePanelLandsWhereTheDoubledDrawingExpectsIt) {
    // Mode 3 at 192 dpi: the rounded panel spans device (316, 260)-(472, 432).
    Start(kLarge);
    const uint32_t grey = Rgb(160, 160, 160);
    EXPECT_EQ(At(317, 346), grey);
    EXPECT_EQ(At(470, 346), grey);
    EXPECT_EQ(At(394, 431), grey);
    EXPECT_EQ(At(394, 429), Rgb(255, 255, 255));
    // The title bar and the page around it.
    EXPECT_EQ(At(460, 50), Rgb(0, 51, 102));
    EXPECT_EQ(At(470, 600), Rgb(153, 204, 255));
}

TEST_F(PagesTest, TheMainPageChecksNoRadioForAnUnknownLevelAndNextKeepsIt) {
    Start();
    // A level the shell would never hand over still shows no text and no crash.
    DestroyPageControl(Main(), IdButton2);
    DestroyPageControl(Main(), IdButton3);
    DestroyPageControl(Main(), IdOption1);
    SetDetailLevel(7);
    ShowPage(MainMenuPage);
    EXPECT_FALSE(Checked(IdButton3));
    EXPECT_FALSE(Checked(IdOption1));
    ScriptRandom(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    NextToProfiles();
    EXPECT_EQ(Level(), 7);
    StartToThinking();
    OkToPosition();
    EXPECT_EQ(TextOf(Control(IdText1)), u"");
}

TEST_F(PagesTest, EveryPaintOfTheMainPageResetsTheReadingAndReseeds) {
    Start();
    CurrentPosition = 6;
    CardScores[9] = 5;
    hl::Advance(12345);
    HWND next = Control(IdButton2);
    InvalidateRect(Main(), nullptr, FALSE);
    hl::RunUntilIdle();
    EXPECT_EQ(CurrentPosition, 1);
    EXPECT_EQ(CardScores[9], 0);
    EXPECT_EQ(Control(IdButton2), next);  // the controls stay
    // The generator now runs from the tick count of that paint.
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(lf::rand());
    lf::srand(GetTickCount());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lf::rand(), drawn[size_t(i)]);
}

TEST_F(PagesTest, ThinkingPageOkButtonStripAndPanel) {
    struct Case {
        ScreenCase screen;
        RECT ok;
    } cases[] = {
        {kPortrait, Rect(140, 270, 64, 24)},
        {kLandscape, Rect(88, 206, 64, 24)},
        {{"mode 5", 240, 240, 96}, Rect(88, 206, 64, 24)},
        {kLarge, Rect(280, 540, 128, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Start(c.screen);
        ScriptRandom(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        NextToProfiles();
        StartToThinking();
        EXPECT_RECT(RectOf(Control(IdButton2)), c.ok);
        EXPECT_EQ(TextOf(Control(IdButton2)), u"OK");
        EXPECT_EQ(PanelHeight, ScreenMode == 1 ? 320 : ScreenMode == 3 ? 640 : 240);
        // The spread picture at (84, 40).
        const int k = IsLargeMode() ? 2 : 1;
        const int spread = IsLargeMode() ? 541 : 540;
        EXPECT_EQ(At(84 * k + 30, 40 * k + 20), BitmapPixel(spread, 30, 20));
        if (IsLandscapeMode()) {
            EXPECT_EQ(At(300, 120), Rgb(0, 0, 0));
        }
        if (ScreenMode == 1) {
            EXPECT_EQ(At(10 + 50, 166 + 70), BitmapPixel(570, 50, 70));
        }
    }
}

TEST_F(PagesTest, PositionPageViewSpreadAndArrows) {
    struct Case {
        ScreenCase screen;
        RECT view;
    } cases[] = {
        {kPortrait, Rect(4, 170, 232, 110)},
        {kLandscape, Rect(44, 150, 232, 62)},
        {{"mode 5", 240, 240, 96}, Rect(4, 150, 232, 62)},
        {kLarge, Rect(8, 340, 464, 220)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        Start(c.screen);
        ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        HWND view = Control(IdText1);
        EXPECT_RECT(RectOf(view), c.view);
        const DWORD styles = WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE;
        EXPECT_EQ(GetWindowLongW(view, GWL_STYLE) & LONG(styles), LONG(styles));
        EXPECT_EQ(TextBuffer[0], 0);

        const bool large = IsLargeMode();
        const int k = large ? 2 : 1;
        const int homeX = IsLandscapeMode() ? 206 : 166;
        const int homeY = IsTallMode() ? 286 : 212;
        // At position 1 there is no back arrow; from position 2 on there is.
        const int back = large ? 517 : 516, next = large ? 523 : 522;
        const int half = large ? 16 : 8;
        EXPECT_EQ(At(homeX * k + half * 2, homeY * k + half * 2 - 2), Rgb(255, 255, 255));
        EXPECT_EQ(At((homeX + 36) * k + half * 2, homeY * k + half * 2 - 2),
                  BitmapPixel(next, half * 2, half * 2 - 2));
        TapAt((IsLandscapeMode() ? 40 : 0) + 85 + 7, 16);  // tab 2
        ASSERT_EQ(CurrentPosition, 2);
        EXPECT_EQ(At(homeX * k + half * 2, homeY * k + half * 2 - 2),
                  BitmapPixel(back, half * 2, half * 2 - 2));
    }
}

TEST_F(PagesTest, PositionPageSpreadHighlightsThePosition) {
    // The small modes draw the highlighted spread of the position.
    Start();
    constexpr int spreads[10] = {527, 529, 531, 533, 534, 535, 536, 537, 538, 539};
    for (int n = 1; n <= 10; ++n) {
        CurrentPosition = n;
        DestroyPageControl(Main(), IdText1);
        ShowPage(PositionPage);
        for (int y : {10, 56, 101})
            for (int x : {10, 56, 101})
                EXPECT_EQ(At(4 + x, 48 + y), BitmapPixel(spreads[n - 1], x, y)) << n;
    }
    // The large modes draw the plain spread and the position's overlay on its
    // card: position 7 at device (191, 268) in mode 3.
    Start(kLarge);
    CurrentPosition = 7;
    ShowPage(PositionPage);
    EXPECT_EQ(At(8 + 4, 96 + 4), BitmapPixel(526, 4, 4));
    for (int y : {0, 24, 48})
        for (int x : {0, 14, 27}) EXPECT_EQ(At(191 + x, 268 + y), BitmapPixel(532, x, y));
    struct Overlay {
        int n, id, w, h, dx, dy;
    } overlays[] = {{1, 528, 28, 64, 69, 79}, {2, 530, 49, 27, 59, 99}, {3, 532, 28, 49, 69, 168},
                    {10, 532, 28, 49, 183, 5}};
    for (const Overlay& o : overlays) {
        CurrentPosition = o.n;
        DestroyPageControl(Main(), IdText1);
        ShowPage(PositionPage);
        EXPECT_EQ(At(8 + o.dx + o.w / 2, 96 + o.dy + o.h / 2), BitmapPixel(o.id, o.w / 2, o.h / 2))
            << o.n;
    }
}

TEST_F(PagesTest, PositionPageTextsAtBothLevels) {
    Start();
    for (int level : {1, 2}) {
        SetDetailLevel(level);
        for (int n = 1; n <= 10; ++n) {
            CurrentPosition = n;
            DestroyPageControl(Main(), IdText1);
            ShowPage(PositionPage);
            EXPECT_EQ(TextOf(Control(IdText1)), std::u16string(PositionDetail(n, level)));
        }
    }
    EXPECT_EQ(PositionDetail(0, 1), nullptr);
    EXPECT_EQ(PositionDetail(11, 2), nullptr);
    EXPECT_EQ(PositionDetail(1, 0), nullptr);
    EXPECT_EQ(PositionDetail(1, 3), nullptr);
    EXPECT_EQ(std::u16string(PositionSummary(8)),
              u"1)Outside env/ment\n2)Another's point\nof view\n3)Another's\nexpectations\n4)You as "
              u"others\nsee you");
    EXPECT_EQ(std::u16string(PositionSummary(0)), u"");
}

// The pictures and pieces of the pages up to the position page, at the
// sizes their painters copy them with (a smaller bitmap leaves a gap, a
// larger one is cut).
TEST_F(PagesTest, EveryBitmapOfThePagesIsThereAtItsSize) {
    Start();
    struct Size {
        int id, width, height;
    } sizes[] = {
        // The framed panel, small and large.
        {578, 240, 26}, {574, 4, 30}, {576, 4, 30}, {572, 240, 4},
        {437, 480, 52}, {575, 8, 60}, {577, 8, 60}, {573, 480, 8},
        // The tab strip's plain tab and the open tab's corners.
        {566, 15, 24}, {567, 30, 48}, {564, 4, 30}, {568, 4, 30}, {565, 8, 60}, {569, 8, 60},
        // The exit and abandon box, the icon strip, the Profiles page's arrow and icons.
        {542, 17, 17}, {543, 34, 34}, {548, 64, 20}, {549, 128, 40},
        {553, 28, 14}, {554, 56, 28}, {555, 50, 29}, {556, 100, 58},
        // The main page's and the thinking page's pictures.
        {551, 174, 176}, {552, 348, 352}, {540, 146, 112}, {541, 292, 224},
        {570, 100, 140}, {571, 200, 280},
        // The large position page's plain spread and its overlays.
        {526, 224, 224}, {528, 28, 64}, {530, 49, 27}, {532, 28, 49},
    };
    for (const Size& s : sizes) {
        const SIZE size = BitmapSize(s.id);
        EXPECT_EQ(size.cx, s.width) << "bitmap " << s.id;
        EXPECT_EQ(size.cy, s.height) << "bitmap " << s.id;
    }
    for (int id : {527, 529, 531, 533, 534, 535, 536, 537, 538, 539}) {
        const SIZE size = BitmapSize(id);
        EXPECT_EQ(size.cx, 112) << "bitmap " << id;
        EXPECT_EQ(size.cy, 112) << "bitmap " << id;
    }
}

// A settings change (here the screen turning) takes each page's controls
// away and its next paint builds them once, in the new layout.
TEST_F(PagesTest, ARotationRebuildsEachPagesControlsOnce) {
    struct Case {
        int page;
        std::vector<int> ids;
    } cases[] = {
        {MainMenuPage, {IdButton2, IdButton3, IdOption1}},
        {ProfilesPage, {IdButton2}},
        {ProfileSetupPage, {IdButton2, IdText1, IdText2, IdText3, IdText4, IdText5, IdText6}},
        {ThinkingPage, {IdButton2}},
        {PositionPage, {IdText1}},
        {CardPage, {}},
        {ConclusionPage, {IdButton2, IdButton3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Start();
        std::vector<int> numbers;
        for (int visit = 0; visit < 3; ++visit) {
            std::vector<int> draw =
                PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            numbers.insert(numbers.end(), draw.begin(), draw.end());
        }
        ScriptRandom(numbers);
        if (c.page != MainMenuPage) NextToProfiles();
        if (c.page == ProfileSetupPage) TapAt(PageLayout.OriginX + 190, PageLayout.OriginY + 10);
        if (c.page >= ThinkingPage) StartToThinking();
        if (c.page >= PositionPage) OkToPosition();
        if (c.page >= CardPage) TapAt(166 + 52, 286 + 14);
        if (c.page == ConclusionPage) {
            CurrentPosition = 10;
            TapAt(166 + 52, 286 + 14);
        }
        ASSERT_EQ(CurrentPage, c.page);
        if (c.page == ProfileSetupPage) SetWindowTextW(Control(IdText2), u"Typed");
        std::vector<HWND> before;
        for (int id : c.ids) before.push_back(Control(id));
        const int used = ScriptedNumbersUsed();

        hl::Rotate();
        hl::RunUntilIdle();
        ASSERT_EQ(ScreenMode, 2);
        EXPECT_EQ(CurrentPage, c.page);
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(CountControls(c.ids[i]), 1) << c.ids[i];
            EXPECT_NE(Control(c.ids[i]), before[i]) << c.ids[i] << " was not rebuilt";
        }
        // The thinking page draws once more, no other page draws at all.
        EXPECT_EQ(ScriptedNumbersUsed(), used + (c.page == ThinkingPage ? 20 : 0));
        if (c.page == ProfileSetupPage) {
            EXPECT_EQ(TextOf(Control(IdText2)), u"Typed");
        }
        if (c.page == MainMenuPage) {
            EXPECT_TRUE(Checked(IdOption1));
        }
        if (c.page == PositionPage) {
            EXPECT_RECT(RectOf(Control(IdText1)), Rect(44, 150, 232, 62));
            EXPECT_EQ(TextViewWindow, Control(IdText1));
        }
        // A change of the input panel alone rebuilds nothing.
        std::vector<HWND> kept;
        for (int id : c.ids) kept.push_back(Control(id));
        SendMessageW(Main(), WM_WININICHANGE, SPI_SETSIPINFO, 0);
        hl::RunUntilIdle();
        for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(Control(c.ids[i]), kept[i]);
    }
}

}  // namespace
}  // namespace fwtest
