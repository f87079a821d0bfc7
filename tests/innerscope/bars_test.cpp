// The deviation bars of the statistics page: the deviation of a score from
// its norm, the bar's width and its colour band.
#include <cmath>
#include <limits>

#include "innerscope_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class BarsTest : public InnerscopeTest {};

TEST_F(BarsTest, WidthAndBandOfTheScoresThatMatter) {
    Start();
    constexpr uint32_t kGreen = Rgb(51, 153, 51), kOrange = Rgb(255, 153, 51),
                       kDarkOrange = Rgb(255, 102, 51), kRed = Rgb(255, 0, 0);
    struct Case {
        int test;
        float score;
        int width;
        uint32_t colour;
    } cases[] = {
        {1, 16.5f, 1, kGreen},       // at the norm
        {1, 16.0f, 1, kGreen},       // d 0.606
        {29, 24.0f, 1, kGreen},      // d 0.377: still one pixel, as at the norm
        {22, 27.0f, 1, kGreen},      // d 0.364 below the norm
        {1, 20.0f, 10, kOrange},     // d 5.185
        {1, 19.0f, 7, kGreen},       // d 3.704
        {13, 0.5f, 37, kRed},        // d 18.95
        {29, 50.0f, 40, kRed},       // a full score: d 20
        {1, 0.0f, 40, kRed},         // d 20 below the norm
        {11, 31.0f, 40, kRed},       // full score of a test with norm 10.5
        {12, 8.0f, 19, kOrange},     // d 9.677
        {9, 9.0f, 20, kDarkOrange},  // d 10.27
        {2, 24.5f, 23, kDarkOrange}, // d 11.85
        {2, 9.0f, 18, kOrange},      // d 9.09
        {2, 26.0f, 28, kDarkOrange}, // d 14.07
        {2, 27.0f, 31, kRed},        // d 15.56
        // Stored scores outside the range count as their nearest end.
        {29, 80.0f, 40, kRed},
        {1, -3.0f, 40, kRed},
        {1, std::numeric_limits<float>::quiet_NaN(), 40, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "test " << c.test << " score " << c.score);
        const float d = ScoreDeviation(c.score, c.test);
        EXPECT_EQ(DeviationBarWidth(d), c.width) << "d " << d;
        const Colour colour = DeviationBarColour(d);
        EXPECT_EQ(Rgb(colour.red, colour.green, colour.blue), c.colour) << "d " << d;
    }
    // The band edges themselves.
    struct Edge {
        float d;
        uint32_t colour;
    } edges[] = {{4.99f, kGreen},      {5.0f, kOrange}, {9.99f, kOrange}, {10.0f, kDarkOrange},
                 {14.99f, kDarkOrange}, {15.0f, kRed},  {19.99f, kRed},   {20.0f, kRed}};
    for (const Edge& e : edges) {
        const Colour colour = DeviationBarColour(e.d);
        EXPECT_EQ(Rgb(colour.red, colour.green, colour.blue), e.colour) << e.d;
    }
    EXPECT_EQ(DeviationBarWidth(19.99f), 39);
    EXPECT_EQ(DeviationBarWidth(20.0f), 40);
    EXPECT_EQ(DeviationBarWidth(0.0f), 1);
}

TEST_F(BarsTest, TheBarOnItsRowInTheLargeAndLandscapeModes) {
    for (const ScreenCase* screen : {&kMode2, &kMode3}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        SetProfileScore(1, 13, 0.5f);  // group B row 6: 37 red
        StatisticsMode = 1;
        CurrentGroup = 2;
        ShowPage(StatisticsPage);
        const int x = IsLandscapeMode() ? 224 : 184;
        const int y = 96 + 24 * 5 - (IsLandscapeMode() ? 48 : 0);
        EXPECT_EQ(AtLogical(x, y + 8), Rgb(255, 0, 0));
        EXPECT_EQ(At(Device(x + 37) - 1, Device(y + 8)), Rgb(255, 0, 0));
        EXPECT_EQ(AtLogical(x + 37, y + 8), Rgb(0, 0, 0));
        EXPECT_EQ(AtLogical(x + 39, y + 8), Rgb(0, 0, 0));
        // The cap follows the box.
        EXPECT_EQ(AtLogical(x + 40, y - 1), BitmapPixel(IsLargeMode() ? 395 : 394, 0, 0));
    }
}

}  // namespace
}  // namespace istest
