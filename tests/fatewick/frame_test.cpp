// The reading frame: the tab strip's hit table, what the frame draws where in
// each kind of screen, and the two bitmap copies beside the kit's.
#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

constexpr uint32_t kTitleBar = Rgb(0, 48, 99);
constexpr uint32_t kShadow = Rgb(119, 119, 119);
constexpr uint32_t kWhite = Rgb(255, 255, 255);

TEST(TabStripHit, FollowsTheDrawnTabsAtTheirEdges) {
    struct Case {
        int x, y, position, shift, tab;
    } cases[] = {
        // Position 3: left edges 1, 16, 31 (open, to 115), 115, 130 ... 205.
        {0, 16, 3, 0, 0},    {1, 16, 3, 0, 1},     {15, 16, 3, 0, 1},   {16, 16, 3, 0, 2},
        {30, 16, 3, 0, 2},   {31, 16, 3, 0, 3},    {114, 16, 3, 0, 3},  {115, 16, 3, 0, 4},
        {219, 16, 3, 0, 10}, {220, 16, 3, 0, 0},   {31, 4, 3, 0, 3},    {31, 28, 3, 0, 3},
        {31, 3, 3, 0, 0},    {31, 29, 3, 0, 0},
        // Position 1: the open tab spans 1..85, the plain ones start at 85.
        {84, 10, 1, 0, 1},   {85, 10, 1, 0, 2},    {205, 10, 1, 0, 10},
        // Position 10: plain tabs 1 .. 121, the open tab 136..220.
        {135, 10, 10, 0, 9}, {136, 10, 10, 0, 10}, {219, 10, 10, 0, 10}, {220, 10, 10, 0, 0},
        // Landscape: everything 40 to the right.
        {40, 10, 3, 40, 0},  {41, 10, 3, 40, 1},   {71, 10, 3, 40, 3},  {155, 10, 3, 40, 4},
        {259, 10, 3, 40, 10}, {260, 10, 3, 40, 0},
        // A position the page machine never sets has no tabs.
        {31, 10, 0, 0, 0},   {31, 10, 11, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabStripHit(c.x, c.y, c.position, c.shift), c.tab)
            << "x " << c.x << " y " << c.y << " position " << c.position << " shift " << c.shift;
}

class FrameTest : public FatewickTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The position page at position n, painted.
    void ShowPosition(int n) {
        Start(GetParam());
        CurrentPosition = n;
        ShowPage(PositionPage);
    }
    // A logical point through the kit's doubling, and through the scale factors.
    int Doubled(int v) const { return IsLargeMode() ? 2 * v : v; }
    int PlainTabBitmap() const { return IsLargeMode() ? 567 : 566; }
};

TEST_P(FrameTest, TitleBarOpenTabPlainTabsAndAbandonBox) {
    ShowPosition(3);
    const int s = Shift();
    // The title bar above the plain tabs, and right of the strip.
    EXPECT_EQ(At(Doubled(s + 20), Doubled(2)), kTitleBar);
    EXPECT_EQ(At(Doubled(s + 221), Doubled(5)), kTitleBar);
    // The open tab's white body reaches below the shadow strip; beside it the strip shows.
    EXPECT_EQ(At(Doubled(s + 31 + 42), Doubled(30)), kWhite);
    EXPECT_EQ(At(Doubled(s + 31 + 42), Doubled(33)), kWhite);
    EXPECT_EQ(At(Doubled(s + 20), Doubled(30)), kShadow);
    if (!IsLargeMode()) {  // the rule
        EXPECT_EQ(At(s + 230, 28), Rgb(0, 0, 0));
    }
    // In landscape the bar and the strip run to the right edge.
    if (IsLandscapeMode()) {
        EXPECT_EQ(At(Doubled(300), Doubled(2)), kTitleBar);
        EXPECT_EQ(At(Doubled(319), Doubled(30)), kShadow);
    }

    // The plain tabs are placed and sized by the scale factors: tab 4 starts
    // at 115 and tab 1 at 1 (top left corner, clear of the labels).
    for (int left : {1, 16, 115, 205}) {
        SCOPED_TRACE(left);
        const int x = ScaledX(s + left), y = ScaledY(4);
        EXPECT_EQ(At(x + 2, y + 2), BitmapPixel(PlainTabBitmap(), 2, 2));
        EXPECT_EQ(At(x + ScaledX(15) - 2, y + 1), BitmapPixel(PlainTabBitmap(), ScaledX(15) - 2, 1));
    }

    // The abandon box, at twice the shift from 222.
    const int box = IsLargeMode() ? 543 : 542;
    const int half = IsLargeMode() ? 17 : 8;
    EXPECT_EQ(At(Doubled(2 * s + 222) + half, Doubled(10) + half), BitmapPixel(box, half, half));
}

TEST_P(FrameTest, APositionOutsideTheTenDrawsNoTabs) {
    ShowPosition(0);
    const int s = Shift();
    EXPECT_EQ(At(ScaledX(s + 16) + 2, ScaledY(4) + 2), kTitleBar);
    EXPECT_EQ(At(Doubled(s + 73), Doubled(30)), kShadow);
    const int box = IsLargeMode() ? 543 : 542;
    const int half = IsLargeMode() ? 17 : 8;
    EXPECT_EQ(At(Doubled(2 * s + 222) + half, Doubled(10) + half), BitmapPixel(box, half, half));
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameTest,
                         ::testing::Values(kPortrait, kLandscape, kLarge, kLargeAt96),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             switch (param.index) {
                             case 0: return std::string("Mode1");
                             case 1: return std::string("Mode2");
                             case 2: return std::string("Mode3At192Dpi");
                             default: return std::string("Mode3At96Dpi");
                             }
                         });

class BitmapCopyTest : public FatewickTest {};

TEST_F(BitmapCopyTest, APartDoublesItsSourceAndDestinationInTheLargeModes) {
    for (const ScreenCase& screen : {kPortrait, kLarge}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        const bool large = IsLargeMode();
        const int id = large ? 549 : 548, w = large ? 64 : 32, h = large ? 40 : 20;
        DrawNow([&](HDC dc) { DrawBitmapPart(dc, id, w, h, 32, 0, 10, 50); });
        const int k = large ? 2 : 1;
        for (int y : {0, h / 2, h - 1})
            for (int x : {0, w / 3, w - 1})
                EXPECT_EQ(At(10 * k + x, 50 * k + y), BitmapPixel(id, 32 * k + x, y))
                    << x << ", " << y;
    }
}

TEST_F(BitmapCopyTest, UnscaledTakesDevicePixelsInEveryMode) {
    Start(kLarge);
    DrawNow([](HDC dc) { DrawBitmapUnscaled(dc, 532, 28, 49, 191, 268); });
    for (int y : {0, 24, 48})
        for (int x : {0, 14, 27}) EXPECT_EQ(At(191 + x, 268 + y), BitmapPixel(532, x, y));
}

}  // namespace
}  // namespace fwtest
