// The fixed tables of the readings: the three compatibility tables and the
// forecast ratings, row by row as the readings rate them; what the summary
// pages show when pages were skipped; and the numbers of numerology over
// a few dozen birth dates.
#include <sstream>

#include "skyloom_fixture.h"

namespace sltest {
namespace {

using namespace skyloom;

// Splits on whitespace and stops at the first token that is not a number, so a mistyped row comes
// back short and is caught by the callers' checks for 12 entries.
std::vector<int> Numbers(const char* row) {
    std::istringstream in(row);
    std::vector<int> v;
    for (int n; in >> n;) v.push_back(n);
    return v;
}

// Stored from index 0, while the aspects and signs passed to the lookup count from 1. The order of
// a pair matters: in the first table sign 1 with sign 2 is 8, but sign 2 with sign 1 is 10.
constexpr const char* CompatibilityRows[3][12] = {
    // Relationship, I-am sign by row, lover sign by column
    {
        "8 8 9 5 5 2 8 7 8 2 4 7",
        "10 6 9 4 7 6 7 5 4 6 6 9",
        "10 10 7 1 6 8 8 9 9 2 4 5",
        "8 5 3 9 9 9 7 8 5 9 8 10",
        "8 2 4 9 3 9 6 7 6 8 7 4",
        "3 2 3 10 10 5 4 5 3 5 9 9",
        "9 9 7 6 4 4 5 7 10 6 6 6",
        "7 8 7 9 4 7 10 6 9 2 7 4",
        "9 3 8 1 4 5 10 8 7 3 3 5",
        "2 4 3 8 8 8 7 7 3 10 10 7",
        "2 5 4 8 8 10 9 6 3 10 10 10",
        "8 6 4 7 5 9 6 7 4 10 9 10",
    },
    // Sex, I-am sign by row, lover sign by column
    {
        "7 8 8 8 8 7 6 5 6 1 7 7",
        "8 10 9 7 7 7 8 6 8 10 7 8",
        "9 10 9 7 6 7 9 6 9 9 3 8",
        "9 6 4 6 9 8 4 6 4 10 9 10",
        "9 3 3 7 6 9 5 7 6 8 9 10",
        "4 7 4 8 9 1 9 7 5 8 9 10",
        "9 8 7 9 6 7 9 9 10 7 8 6",
        "8 8 8 8 4 6 9 4 6 6 8 8",
        "7 5 8 3 2 3 7 8 8 4 6 5",
        "3 8 4 8 7 10 4 6 9 10 9 10",
        "4 7 4 9 8 7 6 9 6 10 10 10",
        "5 9 6 4 6 8 7 9 6 9 9 10",
    },
    // Life, I-am sign by row, lover sign by column
    {
        "10 4 6 4 3 4 4 6 7 7 3 7",
        "5 5 7 5 5 7 4 8 3 8 5 8",
        "5 8 7 2 2 3 8 7 7 7 1 6",
        "8 3 2 4 8 7 2 6 4 6 4 8",
        "6 2 6 9 4 7 5 7 4 5 5 9",
        "4 4 2 8 10 7 4 5 4 5 6 9",
        "5 7 7 2 5 7 7 8 9 5 5 5",
        "8 8 3 2 5 2 10 2 4 3 4 6",
        "8 2 4 2 8 4 10 7 8 7 7 7",
        "2 3 2 7 6 8 6 3 4 8 6 9",
        "3 6 2 4 8 9 8 3 1 5 5 7",
        "2 6 5 6 4 6 7 6 7 7 7 7",
    },
};

// One row per aspect, 1 to 4 in the order named below, with the sign as the column. Sign 6 reads
// 3, 9, 10 and 8 down the rows, the four numbers the summary test expects.
constexpr const char* ForecastRows[4] = {
    // Life, Love, Loot, Luck; signs by column
    "9 6 9 8 6 3 7 9 10 7 8 10",
    "9 7 9 9 8 9 8 5 9 9 8 7",
    "10 8 6 7 8 10 6 10 10 7 6 6",
    "9 10 10 10 10 8 9 3 9 8 6 10",
};

TEST(TablesTest, TheRatingsOfEveryPairAndSign) {
    for (int aspect = 1; aspect <= 3; ++aspect)
        for (int iAm = 1; iAm <= 12; ++iAm) {
            const std::vector<int> row = Numbers(CompatibilityRows[aspect - 1][iAm - 1]);
            // An ASSERT rather than an EXPECT, because the loop below indexes 12 entries and would
            // read past the end of a short row.
            ASSERT_EQ(row.size(), 12u);
            for (int lover = 1; lover <= 12; ++lover)
                EXPECT_EQ(CompatibilityRating(aspect, iAm, lover), row[lover - 1])
                    << "aspect " << aspect << ", " << iAm << " with " << lover;
        }
    for (int aspect = 1; aspect <= 4; ++aspect) {
        const std::vector<int> row = Numbers(ForecastRows[aspect - 1]);
        ASSERT_EQ(row.size(), 12u);
        for (int sign = 1; sign <= 12; ++sign)
            EXPECT_EQ(ForecastRating(aspect, sign), row[sign - 1]) << aspect << ", " << sign;
    }
    // Outside the tables there is no rating.
    for (int bad : {0, 13, -1}) {
        // The values just outside 1 to 12 and a negative one are tried in each sign position.
        // Every table cell is at least 1, so 0 cannot be mistaken for a rating.
        EXPECT_EQ(CompatibilityRating(1, bad, 1), 0);
        EXPECT_EQ(CompatibilityRating(2, 1, bad), 0);
        EXPECT_EQ(ForecastRating(1, bad), 0);
    }
    // Compatibility has three aspects and the forecast four, so 4 and 5 are the first aspects past
    // each table.
    EXPECT_EQ(CompatibilityRating(4, 1, 1), 0);
    EXPECT_EQ(ForecastRating(5, 1), 0);
}

class SummaryTest : public SkyloomTest {};

// Keys pressed faster than the pages paint: the rated pages in between are
// never painted, yet the summary shows the pair's or the sign's ratings.
TEST_F(SummaryTest, TheSummariesShowTheTablesWhenPagesWereSkipped) {
    Start();
    TapMenuRow(1);
    TapChooserCell(1, 11);
    TapChooserCell(2, 4);
    TapGo();
    // Pins the starting page, so that the three keys below must end on page 4.
    ASSERT_EQ(ReadingPageNumber, 1);
    // The keys are sent without running the loop in between. Calling RunUntilIdle after each key
    // would give the rated pages a chance to paint, and the case under test would be lost.
    for (int i = 0; i < 3; ++i) hl::Key(VK_RIGHT);
    hl::RunUntilIdle();
    ASSERT_EQ(ReadingPageNumber, 4);
    // The counts are row 11, column 4 of the three compatibility tables: 8, 9 and 4, for the two
    // signs chosen above.
    EXPECT_EQ(FullPictures(375, 376, 62), 8);
    EXPECT_EQ(FullPictures(373, 374, 117), 9);
    EXPECT_EQ(FullPictures(371, 372, 172), 4);

    TapBack();
    TapExitBox();
    TapMenuRow(2);
    TapGridSign(6);
    // Four keys this time, as the forecast has four rated aspects: from page 1 they lead to the
    // summary on page 5.
    for (int i = 0; i < 4; ++i) hl::Key(VK_RIGHT);
    hl::RunUntilIdle();
    ASSERT_EQ(ReadingPageNumber, 5);
    // Column 6 of the forecast rows, top to bottom: 3, 9, 10, 8.
    EXPECT_EQ(FullPictures(371, 372, 62), 3);
    EXPECT_EQ(FullPictures(373, 374, 138), 9);
    EXPECT_EQ(FullPictures(400, 402, 214), 10);
    EXPECT_EQ(FullPictures(394, 396, 290), 8);
}

// Both functions add up decimal digits until one digit is left, but the second stops early at 11
// or 22. So 1993 gives 1+9+9+3 = 22, kept as 22 by one and reduced to 4 by the other. 33 and 44
// are not kept: they become 6 and 8 in both.
TEST(NumbersTest, TheReductions) {
    struct {
        int n, digit, master;
    } cases[] = {{1, 1, 1},   {9, 9, 9},     {10, 1, 1},    {11, 2, 11},   {19, 1, 1},  {22, 4, 22},
                 {29, 2, 11}, {33, 6, 6},    {38, 2, 11},   {44, 8, 8},    {47, 2, 11}, {55, 1, 1},
                 {1930, 4, 4}, {1993, 4, 22}, {2007, 9, 9}, {1925, 8, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReduceToDigit(c.n), c.digit) << c.n;
        EXPECT_EQ(ReduceKeepingMasters(c.n), c.master) << c.n;
    }
}

// One birth date with the results expected for it. The arrays are in page order, so entry 0 is the
// first challenge, pinnacle or period.
struct DateCase {
    int day, month, year;
    int lifePath, ageBase;
    int challenges[4], pinnacles[4], periods[3];
    int personalYear;
};

// Take 22/7/1993. Its parts with masters kept are 22, 7 and 22, which are also the periods, in the
// order month, day, year. The life path is 22+7+22 = 51, so 6, and the age base is 36-6 = 30.
// Challenges are differences of the single digits 4, 7 and 4: day and month 3, day and year 0,
// those two 3, month and year 3. Pinnacles add the same pairs: 29 gives 11, 44 gives 8, 11+8 = 19
// gives 1, and 29 gives 11.
TEST(NumbersTest, TheNumbersOfBirthDates) {
    // day, month, year; life path and age base; challenges; pinnacles;
    // periods; personal year of 2007
    static const DateCase cases[] = {
        {22, 7, 1993, 6, 30, {3, 0, 3, 3}, {11, 8, 1, 11}, {7, 22, 22}, 1},
        {8, 11, 1993, 5, 31, {6, 4, 2, 2}, {1, 3, 4, 6}, {11, 8, 22}, 9},
        {29, 8, 1984, 5, 31, {6, 2, 4, 4}, {1, 6, 7, 3}, {8, 11, 22}, 9},
        {1, 10, 2002, 6, 30, {0, 3, 3, 3}, {2, 5, 7, 5}, {1, 1, 4}, 1},
        {1, 1, 2007, 11, 34, {0, 8, 8, 8}, {2, 1, 3, 1}, {1, 1, 9}, 1},
        {11, 11, 2007, 4, 32, {0, 7, 7, 7}, {22, 2, 6, 2}, {11, 11, 9}, 3},
        {29, 11, 1939, 8, 28, {0, 2, 2, 2}, {22, 6, 1, 6}, {11, 11, 22}, 3},
        {31, 12, 1925, 6, 30, {1, 4, 3, 5}, {7, 3, 1, 11}, {3, 4, 8}, 6},
        {1, 1, 1925, 1, 35, {0, 7, 7, 7}, {2, 9, 11, 9}, {1, 1, 8}, 1},
        {30, 6, 1926, 9, 27, {3, 6, 3, 3}, {9, 3, 3, 6}, {6, 3, 9}, 8},
        {15, 3, 1960, 7, 29, {3, 1, 2, 4}, {9, 4, 4, 1}, {3, 6, 7}, 8},
        {5, 3, 1960, 6, 30, {2, 2, 0, 4}, {8, 3, 11, 1}, {3, 5, 7}, 7},
        {9, 9, 1999, 1, 35, {0, 8, 8, 8}, {9, 1, 1, 1}, {9, 9, 1}, 8},
        {2, 2, 1966, 8, 28, {0, 2, 2, 2}, {4, 6, 1, 6}, {2, 2, 22}, 3},
        {19, 12, 1975, 8, 28, {2, 3, 1, 1}, {4, 5, 9, 7}, {3, 1, 22}, 3},
        {28, 10, 1948, 6, 30, {0, 3, 3, 3}, {2, 5, 7, 5}, {1, 1, 22}, 1},
        {13, 5, 1957, 4, 32, {1, 0, 1, 1}, {9, 8, 8, 9}, {5, 4, 22}, 8},
        {31, 1, 1987, 3, 33, {3, 3, 0, 6}, {5, 11, 7, 8}, {1, 4, 7}, 4},
        {18, 4, 2000, 6, 30, {5, 7, 2, 2}, {4, 11, 6, 6}, {4, 9, 2}, 3},
        {27, 9, 1929, 3, 33, {0, 6, 6, 6}, {9, 3, 3, 3}, {9, 9, 3}, 8},
        {4, 2, 1930, 1, 35, {2, 0, 2, 2}, {6, 8, 5, 6}, {2, 4, 4}, 5},
        {20, 8, 1991, 3, 33, {6, 0, 6, 6}, {1, 4, 5, 1}, {8, 2, 2}, 9},
        {7, 12, 1963, 11, 34, {4, 6, 2, 2}, {1, 8, 9, 4}, {3, 7, 1}, 9},
        {11, 2, 1980, 22, 32, {0, 7, 7, 7}, {4, 2, 6, 11}, {2, 11, 9}, 3},
        {22, 11, 1944, 6, 30, {2, 5, 3, 7}, {6, 4, 1, 2}, {11, 22, 9}, 5},
        {25, 5, 1974, 6, 30, {2, 4, 2, 2}, {3, 1, 4, 8}, {5, 7, 3}, 2},
        {16, 6, 1935, 22, 32, {1, 2, 1, 3}, {4, 7, 11, 6}, {6, 7, 9}, 3},
        {3, 3, 2003, 11, 34, {0, 2, 2, 2}, {6, 8, 5, 8}, {3, 3, 5}, 5},
    };
    for (const DateCase& c : cases) {
        // Puts the date into the message of any failure below, since the checks themselves do not
        // name it.
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" +
                     std::to_string(c.year));
        const NumerologyNumbers n = ComputeNumerology(c.day, c.month, c.year);
        EXPECT_EQ(n.lifePath, c.lifePath);
        EXPECT_EQ(n.ageBase, c.ageBase);
        // The birth day is kept unreduced: 29 stays 29, although it counts as 11 in the life path.
        EXPECT_EQ(n.birthDay, c.day);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(n.challenges[i], c.challenges[i]) << "challenge " << i + 1;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(n.pinnacles[i], c.pinnacles[i]) << "pinnacle " << i + 1;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(n.periods[i], c.periods[i]) << "period " << i + 1;
        EXPECT_EQ(n.personalYear, c.personalYear);
    }
}

// Calls the page builders directly instead of tapping through the menus. The builders take no
// arguments: the tests set the page, sub-page and date as shared state, then read the results from
// TextBuffer and NumerologyNumber.
class BuildersTest : public SkyloomTest {
protected:
    void SetUp() override {
        SkyloomTest::SetUp();
        Boot();
        MenuSubPage = MenuNumerologyTopics;
        ReadingKind = KindNumerology;
    }
    // Stores the date as list positions counted from 0, with the years running backwards from
    // 2007: 22/7/1993 becomes 21, 6 and 14.
    void Date(int day, int month, int year) {
        BirthDayIndex = day - 1;
        BirthMonthIndex = month - 1;
        BirthYearIndex = 2007 - year;
    }
};

// The third challenge and the third pinnacle come from the date itself,
// whatever sub-pages one and two left behind (or another topic did).
TEST_F(BuildersTest, TheThirdNumbersDoNotDependOnEarlierPages) {
    Date(22, 7, 1993);
    ReadingPageNumber = 3;
    // NumerologyNumber is checked once the loop ends, so it shows what sub-page 3 produced after 1
    // and 2 had run. For this date the third challenge is 3 and the third pinnacle 1, as in the
    // table of dates above.
    for (int sub : {1, 2, 3}) {
        NumerologySubPage = sub;
        BuildChallengeText();
    }
    EXPECT_EQ(NumerologyNumber, 3);
    ReadingPageNumber = 4;
    for (int sub : {1, 2, 3}) {
        NumerologySubPage = sub;
        BuildPinnacleText();
    }
    EXPECT_EQ(NumerologyNumber, 1);
    // The ages follow from the age base of 30 for this date: 30+9 = 39 and 39+9 = 48.
    EXPECT_NE(std::u16string(TextBuffer).find(u"age 39 - 48."), std::u16string::npos);
}

TEST_F(BuildersTest, BuildersOutsideTheirPageChangeNothing) {
    Date(1, 1, 2007);
    // Marker values that a builder would overwrite if it ran: the text is no reading, and 99 is
    // not a number the reductions can give.
    StringCchCopyW(TextBuffer, TextBufferSize, u"kept");
    NumerologyNumber = 99;
    ReadingPageNumber = 2;
    EXPECT_EQ(BuildLifePathText(), TextBuffer);
    ReadingPageNumber = 3;
    // There are four challenges and three periods, so 5 here and 4 below are each one past the
    // last sub-page.
    NumerologySubPage = 5;
    BuildChallengeText();
    ReadingPageNumber = 5;
    NumerologySubPage = 4;
    BuildPeriodText();
    // Here the menu state is what does not match, so it must be set back before the last case,
    // which needs the builder to act.
    MenuSubPage = MenuTopicList;
    ReadingPageNumber = 6;
    BuildPersonalYearText();
    EXPECT_EQ(std::u16string(TextBuffer), u"kept");
    EXPECT_EQ(NumerologyNumber, 99);
    // A stored date outside the lists gives an empty page, never a read
    // outside a table.
    MenuSubPage = MenuNumerologyTopics;
    ReadingPageNumber = 2;
    // Positions run from 0 to 30, so 31 is the first one past the list. Page and menu now match,
    // so the builder does run: it replaces the kept text with an empty one and 99 with 0.
    BirthDayIndex = 31;
    BuildBirthDayText();
    EXPECT_EQ(std::u16string(TextBuffer), u"");
    EXPECT_EQ(NumerologyNumber, 0);
}

}  // namespace
}  // namespace sltest
