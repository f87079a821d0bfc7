// The conclusion: the points of the ten cards, the Outcome card's
// adjustment held to the scale of 100, the verdict bands, and the page in
// the screen modes.
#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;
using std::u16string;

void SetScores(const std::vector<int>& scores) {
    for (int p = 0; p < 10; ++p) CardScores[p] = scores[size_t(p)];
}

TEST(VerdictBands, EdgesPicturesAndPlaces) {
    const struct {
        int total;
        const char16_t* verdict;
        int picture, pictureX, textX;
    } cases[] = {
        {0, u"The worst!", 563, 48, 112},      {14, u"The worst!", 563, 48, 112},
        {15, u"Very bad!", 563, 48, 112},      {29, u"Very bad!", 563, 48, 112},
        {30, u"Quite bad", 562, 48, 112},      {35, u"Not Good", 562, 48, 112},
        {40, u"Not quite good", 561, 32, 96},  {49, u"Okey (Medium)", 561, 32, 96},
        {50, u"Okey!", 560, 76, 140},          {54, u"Okey!", 560, 76, 140},
        {55, u"Quite Good", 560, 48, 112},     {60, u"Good", 559, 74, 138},
        {65, u"Really Good", 559, 48, 112},    {70, u"Very Good", 558, 52, 116},
        {79, u"Very Good", 558, 52, 116},      {80, u"Almost Excellent", 558, 26, 90},
        {90, u"Excellent!", 557, 52, 116},     {94, u"Excellent!", 557, 52, 116},
        {95, u"Perfect!!!", 557, 52, 116},     {100, u"Perfect!!!", 557, 52, 116},
    };
    for (const auto& c : cases) {
        const VerdictBand* band = VerdictFor(c.total);
        ASSERT_NE(band, nullptr) << c.total;
        EXPECT_EQ(u16string(band->verdict), c.verdict) << c.total;
        EXPECT_EQ(band->picture, c.picture) << c.total;
        EXPECT_EQ(band->pictureX, c.pictureX) << c.total;
        EXPECT_EQ(band->textX, c.textX) << c.total;
    }
    // Every total of the scale has exactly one band; nothing outside it.
    for (int total = 0; total <= 100; ++total) {
        const VerdictBand* band = VerdictFor(total);
        ASSERT_NE(band, nullptr) << total;
        EXPECT_TRUE(total >= band->low && total <= band->high);
    }
    EXPECT_EQ(VerdictFor(-1), nullptr);
    EXPECT_EQ(VerdictFor(101), nullptr);
}

TEST(OutcomeRule, TheTenthCardRaisesOrLowersTheSumWithinTheScale) {
    const struct {
        std::vector<int> scores;  // position 10 last
        int raw, total;
    } cases[] = {
        // A raw sum of 13: under 4 points at the Outcome takes 10 off.
        {{1, 1, 1, 1, 1, 1, 1, 1, 5, 0}, 3, 3},
        {{1, 1, 1, 1, 1, 1, 1, 1, 2, 3}, 3, 3},
        // 4 to 9 leave it.
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 4}, 13, 13},
        {{0, 0, 0, 0, 0, 0, 0, 0, 4, 9}, 13, 13},
        // 10 adds 8.
        {{10, 10, 10, 10, 10, 10, 10, 10, 2, 10}, 100, 100},
        {{10, 10, 10, 10, 10, 10, 10, 1, 1, 10}, 90, 90},
        // The ten lowest cards with a low Outcome: below the scale, held at 0.
        {{0, 0, 0, 1, 1, 1, 1, 1, 2, 0}, -3, 0},
        {{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}, -3, 0},
        {{0, 0, 0, 1, 1, 1, 1, 2, 2, 1}, -1, 0},
        {{0, 0, 0, 1, 1, 1, 1, 2, 2, 2}, 0, 0},
        // The ten highest with a top Outcome: above it, held at 100.
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 108, 100},
        {{10, 10, 10, 10, 10, 10, 10, 10, 3, 10}, 101, 100},
    };
    for (const auto& c : cases) {
        SetScores(c.scores);
        EXPECT_EQ(RawReadingTotal(), c.raw);
        EXPECT_EQ(ReadingTotal(), c.total);
        EXPECT_NE(VerdictFor(ReadingTotal()), nullptr);
    }
    SetScores({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(Scores, TakenFromTheDrawnCards) {
    const int cards[10] = {0, 1, 19, 38, 42, 57, 70, 76, 77, 5};
    for (int p = 0; p < 10; ++p) DrawnCards[p] = cards[p];
    ComputeCardScores();
    const int expected[10] = {8, 10, 0, 0, 10, 7, 0, 10, 7, 1};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(CardScores[p], expected[p]) << p;
    // A card the draw cannot give scores nothing and reads no table.
    DrawnCards[3] = 78;
    DrawnCards[4] = -5;
    ComputeCardScores();
    EXPECT_EQ(CardScores[3], 0);
    EXPECT_EQ(CardScores[4], 0);
    for (int p = 0; p < 10; ++p) DrawnCards[p] = CardScores[p] = 0;
}

// The conclusion page drawn on a screen for a spread of cards.
class ConclusionPageTest : public FatewickTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        FatewickTest::SetUp();
        Start(GetParam());
    }
    void ShowConclusion(const std::vector<int>& cards) {
        for (int p = 0; p < 10; ++p) DrawnCards[p] = cards[size_t(p)];
        CurrentPage = ConclusionPage;
        PageControlsCreated = 0;
        DestroyPageControl(MainWindow, IdButton2);
        DestroyPageControl(MainWindow, IdButton3);
        InvalidateScreen(MainWindow, ScreenMode);
        hl::RunUntilIdle();
    }
    int S() const { return IsLargeMode() ? 2 : 1; }
    // Pixels of the verdict's dark blue in its line, and of the total's.
    int VerdictInk(int textX) { return CountColour(0x000063, S() * textX, S() * 112, S() * 240, S() * 132); }
    int TotalInk() { return CountColour(0x000063, S() * 204, S() * 170, S() * 240, S() * 190); }
};

TEST_P(ConclusionPageTest, TheLowestCardsAreJudgedAtZero) {
    // Four cards of 0 points, five of 1 and one of 2 = 7; the Outcome card
    // (the Five of Pentacles, 0 points) takes 10 off: -3, held at 0.
    ShowConclusion({38, 70, 72, 5, 30, 31, 37, 75, 36, 19});
    EXPECT_EQ(RawReadingTotal(), -3);
    EXPECT_EQ(ReadingTotal(), 0);
    EXPECT_TRUE(BitmapOnScreen(563, ScaledX(48), ScaledY(92), ScaledX(56), ScaledY(56)));
    EXPECT_GT(VerdictInk(112), 20);
    EXPECT_GT(TotalInk(), 5);
}

TEST_P(ConclusionPageTest, TheHighestCardsAreJudgedAtAHundred) {
    // Ten cards of 10 points, the Outcome card among them: 108, held at 100.
    ShowConclusion({1, 9, 13, 29, 42, 43, 55, 63, 65, 76});
    EXPECT_EQ(RawReadingTotal(), 108);
    EXPECT_EQ(ReadingTotal(), 100);
    EXPECT_TRUE(BitmapOnScreen(557, ScaledX(52), ScaledY(92), ScaledX(56), ScaledY(56)));
    EXPECT_GT(VerdictInk(116), 20);
    // "100" is wider than "0": the number shown is the held one, and no "108".
    const int hundred = TotalInk();
    ShowConclusion({38, 70, 72, 5, 30, 31, 37, 75, 36, 19});
    EXPECT_GT(hundred, TotalInk());
}

TEST_P(ConclusionPageTest, PanelTextsAndButtonsOfTheMode) {
    ShowConclusion({24, 0, 5, 1, 57, 56, 34, 38, 71, 18});
    EXPECT_EQ(ReadingTotal(), 50);
    EXPECT_TRUE(BitmapOnScreen(560, ScaledX(76), ScaledY(92), ScaledX(56), ScaledY(56)));
    // The heading in (156, 0, 49), the line "Out of 100 points, you got:" in black.
    EXPECT_GT(CountColour(0x9C0031, S() * 10, S() * 42, S() * 230, S() * 84), 50);
    EXPECT_GT(CountDark(S() * 14, S() * 170, S() * 200, S() * 190), 100);
    // The closing sentence in grey on the tall screens only.
    const int grey = CountColour(0x888888, S() * 14, S() * 208, S() * 230, S() * 300);
    if (Tall()) {
        EXPECT_GT(grey, 100);
    } else {
        EXPECT_EQ(grey, 0);
    }
    // Right of the panel the landscape screens are black.
    if (IsLandscapeMode()) {
        EXPECT_EQ(CountColour(0x000000, S() * 240, 0, S() * 320, S() * 240), S() * 80 * S() * 240);
    }

    // Buttons once per visit; a repaint keeps them and the scores.
    EXPECT_EQ(CountControls(IdButton2), 1);
    EXPECT_EQ(CountControls(IdButton3), 1);
    const RECT back = RectOf(Control(IdButton2));
    EXPECT_EQ(back.left, ScaledX(50));
    EXPECT_EQ(back.top, ScaledY(Tall() ? 278 : 206));
    DrawnCards[0] = 76;  // not read again within the visit
    InvalidateScreen(MainWindow, ScreenMode);
    hl::RunUntilIdle();
    EXPECT_EQ(CountControls(IdButton2), 1);
    EXPECT_EQ(CardScores[0], 7);
    EXPECT_EQ(ReadingTotal(), 50);
}

const ScreenCase kSquare{"mode 5", 240, 240, 96};
const ScreenCase kLandscapeLarge{"mode 4 at 192 dpi", 640, 480, 192};

INSTANTIATE_TEST_SUITE_P(Screens, ConclusionPageTest,
                         ::testing::Values(kPortrait, kLandscape, kLarge, kSquare, kLandscapeLarge),
                         ScreenCaseName);

}  // namespace
}  // namespace fwtest
