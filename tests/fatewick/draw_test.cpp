// The card draw: ten distinct cards and their reversed flags, taken from the
// random numbers in a fixed order.
#include <algorithm>
#include <set>

#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

class DrawTest : public FatewickTest {};

TEST_F(DrawTest, RandomNumbersMapEvenlyOntoCardsAndFlags) {
    struct Case {
        int r, card, flag;
    } cases[] = {
        {0, 0, 0},         {420, 0, 0},       {421, 1, 0},      {16383, 38, 0},
        {16384, 39, 1},    {32347, 76, 1},    {32348, 77, 1},   {32767, 77, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardIndexOfRandom(c.r), c.card) << c.r;
        EXPECT_EQ(ReversedFlagOfRandom(c.r), c.flag) << c.r;
    }
    // Every card gets the same share of the 32768 numbers, give or take one.
    int counts[CardCount]{};
    for (int r = 0; r <= 32767; ++r) ++counts[CardIndexOfRandom(r)];
    EXPECT_EQ(*std::min_element(counts, counts + CardCount), 420);
    EXPECT_EQ(*std::max_element(counts, counts + CardCount), 421);
    for (int card = 0; card < CardCount; ++card)
        EXPECT_EQ(CardIndexOfRandom(RandomForCard(card)), card);
}

TEST_F(DrawTest, TenCardsThenTenFlagsWithoutCollisions) {
    ScriptRandom(PlainDraw({77, 3, 60, 14, 15, 42, 44, 57, 0, 30}, {1, 0, 0, 1, 1, 0, 1, 0, 0, 1}));
    DrawReadingCards();
    EXPECT_EQ(ScriptedNumbersUsed(), 20);
    const int cards[10] = {77, 3, 60, 14, 15, 42, 44, 57, 0, 30};
    const int flags[10] = {1, 0, 0, 1, 1, 0, 1, 0, 0, 1};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(DrawnCards[p], cards[p]) << p;
        EXPECT_EQ(ReversedFlags[p], flags[p]) << p;
    }
}

TEST_F(DrawTest, CollisionsAreRedrawnPositionByPositionAgainstAllTheOthers) {
    // Positions 3 and 8 start on the same card; position 3 is redrawn until
    // it differs from every other position (9 first collides with position
    // 9's card), position 8 then keeps its card.
    std::vector<int> numbers =
        PlainDraw({1, 2, 8, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    numbers.push_back(RandomForCard(9));
    numbers.push_back(RandomForCard(1));
    numbers.push_back(RandomForCard(33));
    ScriptRandom(numbers);
    DrawReadingCards();
    EXPECT_EQ(ScriptedNumbersUsed(), 23);
    const int cards[10] = {1, 2, 33, 4, 5, 6, 7, 8, 9, 10};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(DrawnCards[p], cards[p]) << p;
        EXPECT_EQ(ReversedFlags[p], p % 2) << "a redraw keeps the position's flag";
    }
}

TEST_F(DrawTest, TenCardsBelow421AllStartAsTheWorld) {
    // Numbers below 421 all give card 0.  Position 1 is redrawn against nine
    // zeros, position 2 against position 1's new card and eight zeros, and
    // so on; the last position is left with the only 0.
    std::vector<int> numbers = {0, 1, 50, 99, 200, 301, 400, 419, 420, 7};
    for (int p = 0; p < 10; ++p) numbers.push_back(32767);
    for (int card : {0, 0, 77, 77, 0, 76, 75, 74, 73, 72, 71, 70, 69})
        numbers.push_back(RandomForCard(card));
    ScriptRandom(numbers);
    DrawReadingCards();
    EXPECT_EQ(ScriptedNumbersUsed(), int(numbers.size()));
    const int cards[10] = {77, 76, 75, 74, 73, 72, 71, 70, 69, 0};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(DrawnCards[p], cards[p]) << p;
        EXPECT_EQ(ReversedFlags[p], 1);
    }
}

TEST_F(DrawTest, OneSeedAlwaysGivesOneReadingAndEveryReadingIsDistinct) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        lf::srand(seed);
        DrawReadingCards();
        std::vector<int> first(DrawnCards, DrawnCards + 10);
        std::vector<int> firstFlags(ReversedFlags, ReversedFlags + 10);
        std::set<int> distinct(first.begin(), first.end());
        EXPECT_EQ(distinct.size(), 10u) << "seed " << seed;
        for (int card : first) EXPECT_TRUE(card >= 0 && card < CardCount);

        lf::srand(seed);
        DrawReadingCards();
        EXPECT_EQ(std::vector<int>(DrawnCards, DrawnCards + 10), first) << "seed " << seed;
        EXPECT_EQ(std::vector<int>(ReversedFlags, ReversedFlags + 10), firstFlags);
    }
}

TEST_F(DrawTest, TheDrawTakesTheLayersNumbersInOrder) {
    // With the layer's generator the draw is the first twenty numbers after
    // the seed (ten cards, ten flags), plus the redraws.
    for (unsigned seed : {1u, 4242u, 65535u}) {
        lf::srand(seed);
        std::vector<int> numbers;
        for (int i = 0; i < 200; ++i) numbers.push_back(lf::rand());
        ScriptRandom(numbers);
        DrawReadingCards();
        std::vector<int> scripted(DrawnCards, DrawnCards + 10);
        ReadingRandom = lf::rand;
        lf::srand(seed);
        DrawReadingCards();
        EXPECT_EQ(std::vector<int>(DrawnCards, DrawnCards + 10), scripted);
        for (int p = 0; p < 10; ++p) EXPECT_EQ(ReversedFlags[p], ReversedFlagOfRandom(numbers[10 + p]));
    }
}

}  // namespace
}  // namespace fwtest
