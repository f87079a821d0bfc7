// The birth-date analyses: the tree calendar's bands, the Chinese new year
// and sign, the past-life chain, and the texts they compose.
#include <gtest/gtest.h>

#include <string>

#include "games.h"
#include "innerscope_texts.h"

namespace {

using namespace innerscope;

// Calls the lookups and text builders directly, without a window, and compares them with fixed
// rows and with rules that hold over whole years. The lookups take day, month and year as people
// write them, while the builders take no arguments and read globals. Composed bridges the two: it
// turns a date into those globals, runs the builder for the kind, and returns the text as a string
// of its own, so that a later call writing to the shared TextBuffer cannot change it.
std::u16string Composed(int kind, int day, int month, int year) {
    ChosenDay = day - 1;
    ChosenMonth = month - 1;
    ChosenYearIndex = FirstListYear - year;
    AnalysisKind = kind;
    // A builder that does not know the kind leaves the buffer alone, so without this the text of
    // an earlier call would come back as the result.
    TextBuffer[0] = 0;
    return kind == PastLifeAnalysis ? BuildPastLifeText() : BuildBirthdayAnalysisText();
}

// Tree and colour count from 1; 0 in both means that no band holds the day, as for 30 February.
struct TreeCase {
    int day, month;
    int tree, colour;
};

TEST(BirthdayTest, TreesAndColoursOfTheNamedDays) {
    // Trees 1 Apple 2 Fir ... 10 Oak ... 19 Birch 20 Olive 21 Beech; colours
    // 1 RED 2 ORANGE ... 10 BLACK ... 17 GREY 19 OLIVE 20 TEAL.
    const TreeCase cases[] = {
        {1, 1, 1, 1},    // Apple runs to 1 January, with its colour
        {2, 1, 2, 2},    // Fir from 2 January
        {31, 12, 1, 1},  {23, 12, 1, 1}, {22, 12, 21, 20}, {21, 12, 18, 18},
        {24, 6, 19, 17},  // Birch with the Hornbeam's grey
        {23, 9, 20, 19}, {21, 3, 10, 10}, {29, 2, 7, 7},  // 29 February is Pine, as 19-28 are
        {28, 2, 7, 7},   {19, 2, 7, 7},  {18, 2, 6, 6},   {30, 2, 0, 0}, {31, 2, 0, 0},
        {31, 4, 0, 0},   {30, 4, 14, 14}, {14, 5, 5, 5},  {31, 6, 1, 1}, {4, 7, 1, 1},
        {5, 7, 2, 2},
    };
    // Apple's band crosses the year's end: 23 and 31 December give 1 as 1 January does, and 2
    // January starts Fir.
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month));
        EXPECT_EQ(BirthdayTree(c.day, c.month), c.tree);
        EXPECT_EQ(BirthdayColour(c.day, c.month), c.colour);
    }
}

TEST(BirthdayTest, EveryRealDayHasATreeAndItsColour) {
    // The colour of each tree; 24 June alone gives another (Birch with grey).
    const int colourOfTree[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20};
    // 2000 is a leap year, so 29 February is among the days tried. Entry 19 of the colours, Birch,
    // is 0 because 24 June is skipped below, and after it tree and colour are one apart: tree 20
    // has colour 19.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (!DateExists(day, month, 2000)) continue;
            SCOPED_TRACE(std::to_string(day) + "." + std::to_string(month));
            int tree = BirthdayTree(day, month);
            // These two checks stop the test before the tree is used as an index into the 22
            // colours. They come before the skip, so 24 June still needs a valid tree.
            ASSERT_GE(tree, 1);
            ASSERT_LE(tree, 21);
            if (day == 24 && month == 6) continue;
            EXPECT_EQ(BirthdayColour(day, month), colourOfTree[tree]);
        }
    }
}

TEST(BirthdayTest, WhichDatesExist) {
    EXPECT_TRUE(DateExists(29, 2, 1960));
    EXPECT_TRUE(DateExists(29, 2, 2000));
    // A century year is a leap year when 400 divides it, so 1900 has no 29 February and 2000 has
    // one.
    EXPECT_FALSE(DateExists(29, 2, 1900));
    EXPECT_FALSE(DateExists(29, 2, 2007));
    EXPECT_FALSE(DateExists(30, 2, 2004));
    for (int month : {4, 6, 9, 11}) EXPECT_FALSE(DateExists(31, month, 1990));
    for (int month : {1, 3, 5, 7, 8, 10, 12}) EXPECT_TRUE(DateExists(31, month, 1990));
}

TEST(BirthdayTest, ChineseNewYearDaysAgreeWithPublishedDates) {
    // Dates as printed in the usual almanacs, known apart from the table.
    struct Known {
        int year, month, day;
    } known[] = {{1925, 1, 24}, {1949, 1, 29}, {1960, 1, 28}, {1966, 1, 21}, {1985, 2, 20},
                 {1996, 2, 19}, {2000, 2, 5},  {2004, 1, 22}, {2007, 2, 18}};
    for (const Known& k : known) {
        // Set to 0 for each year, so a call that fills in nothing cannot pass with the values of
        // the year before.
        int month = 0, day = 0;
        ASSERT_TRUE(ChineseNewYear(k.year, &month, &day)) << k.year;
        EXPECT_EQ(month * 100 + day, k.month * 100 + k.day) << k.year;
    }
    int month = 0, day = 0;
    // 1924 and 2008 lie just outside the years 1925 to 2007 that the function answers for; it
    // reports this by returning false.
    EXPECT_FALSE(ChineseNewYear(1924, &month, &day));
    EXPECT_FALSE(ChineseNewYear(2008, &month, &day));
    // Every new year falls between 21 January and 20 February.
    for (int year = 1925; year <= 2007; ++year) {
        ASSERT_TRUE(ChineseNewYear(year, &month, &day));
        int md = month * 100 + day;
        EXPECT_TRUE(md >= 121 && md <= 220) << year;
    }
}

TEST(BirthdayTest, TheSignFollowsTheChineseYear) {
    // The signs run backwards from 2007, so the number is the distance from 2007 to the Chinese
    // year, modulo 12: 1996 gives 11, Rat, and 1925 gives 82 modulo 12 = 10, Ox. A birth before
    // the new year counts one year further back, so 1 January 1925 gives 83 modulo 12 = 11, Rat.
    enum { Pig, Dog, Rooster, Monkey, Goat, Horse, Snake, Dragon, Rabbit, Tiger, Ox, Rat };
    struct Case {
        int day, month, year, sign;
    } cases[] = {
        {18, 2, 2007, Pig}, {31, 12, 2007, Pig}, {17, 2, 2007, Dog}, {1, 1, 2007, Dog},
        {6, 6, 2006, Dog},  {19, 2, 1996, Rat},  {18, 2, 1996, Pig}, {24, 1, 1925, Ox},
        {23, 1, 1925, Rat}, {1, 1, 1925, Rat},   {5, 2, 2000, Dragon}, {4, 2, 2000, Rabbit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChineseSignOf(c.day, c.month, c.year), c.sign)
            << c.day << "." << c.month << "." << c.year;
}

TEST(BirthdayTest, ComposedTextsCarryTheirHeadingsAndPassages) {
    // Trees and colours count from 1 but their passages from 0, so tree 1 takes TreeText[0] and
    // colour 20, teal, takes BirthdayColourText[19].
    EXPECT_EQ(Composed(TreeAnalysis, 1, 1, 1980),
              u"\r\nWhat Tree Did You Fall From?\r\n\r\nAPPLE TREE (Love) -\r\n" +
                  std::u16string(TreeText[0]));
    EXPECT_EQ(Composed(ColourAnalysis, 22, 12, 1980),
              u"\r\nYour birthday colour:\r\n\r\nTEAL\r\n" + std::u16string(BirthdayColourText[19]));
    // A sign has two passages, at twice its number and the one after; Pig is 0 and takes entries 0
    // and 1.
    EXPECT_EQ(Composed(ChineseSignAnalysis, 30, 6, 2007),
              u"\r\nYour Chinese Sign is:\r\n\r\nTHE PIG:\r\n\r\n" + std::u16string(ChineseSignText[0]) +
                  u"\r\n\r\n" + ChineseSignText[1]);
    // The heading with its line breaks is 2 + 21 + 4 = 27 characters long, so the sign's name has
    // to follow it at once.
    EXPECT_EQ(Composed(ChineseSignAnalysis, 1, 1, 1925).find(u"THE RAT:"), 27u);
    // A day the calendar lacks repeats the heading, and a kind past 2 adds nothing.
    EXPECT_EQ(Composed(TreeAnalysis, 31, 2, 1980),
              u"\r\nWhat Tree Did You Fall From?\r\n\r\nWhat Tree Did You Fall From?\r\n");
    EXPECT_EQ(Composed(PastLifeAnalysis + 1, 1, 1, 1980), u"");
}

TEST(BirthdayTest, ABirthBeforeTheNewYearSaysWhyItHasTheYearBefore) {
    struct Case {
        int day, month, year;
        int sign;                  // 1 Dog, 11 Rat
        const char16_t* sentence;  // null: the text has none
    } cases[] = {
        {1, 1, 2007, 1, u"The Chinese year 2007 began on 18 February, so a birth on 1 January 2007 "
                        u"belongs to the year of the Dog."},
        {17, 2, 2007, 1, u"The Chinese year 2007 began on 18 February, so a birth on 17 February "
                         u"2007 belongs to the year of the Dog."},
        {23, 1, 1925, 11, u"The Chinese year 1925 began on 24 January, so a birth on 23 January "
                          u"1925 belongs to the year of the Rat."},
        {18, 2, 2007, 0, nullptr}, {30, 6, 2007, 0, nullptr}, {24, 1, 1925, 10, nullptr},
        {31, 12, 2006, 1, nullptr},
    };
    // Headings are filled in for the signs the cases use. A case with another sign needs its entry
    // filled first, since a std::u16string must not be built from null.
    const char16_t* const headings[12] = {u"THE PIG:", u"THE DOG:", 0, 0, 0, 0, 0, 0, 0, 0, u"THE OX:", u"THE RAT:"};
    // 31 December 2006 and 1 January 2007 are both Dog, but the note belongs to the second alone:
    // its calendar year is 2007 while its Chinese year is still 2006.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
        // The sentence stands under the sign's heading, before its description.
        std::u16string expected = u"\r\nYour Chinese Sign is:\r\n\r\n" + std::u16string(headings[c.sign]) +
                                  u"\r\n\r\n" +
                                  (c.sentence ? std::u16string(c.sentence) + u"\r\n\r\n" : u"") +
                                  ChineseSignText[c.sign * 2] + u"\r\n\r\n" + ChineseSignText[c.sign * 2 + 1];
        EXPECT_EQ(Composed(ChineseSignAnalysis, c.day, c.month, c.year), expected);
    }
}

TEST(BirthdayTest, EveryAnalysisTextFitsItsBuffer) {
    for (int kind : {TreeAnalysis, ColourAnalysis, ChineseSignAnalysis}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                if (!DateExists(day, month, 1992)) continue;
                // 1992's new year fell on 4 February: its January days carry the note.
                std::u16string text = Composed(kind, day, month, 1992);
                EXPECT_LT(text.size(), 1500u);
                // A lost passage shows here: the tree heading is 34 characters, and with the line
                // for the apple tree 55, well under 100.
                EXPECT_GT(text.size(), 100u) << kind << " " << day << "." << month;
            }
        }
    }
}

TEST(BirthdayTest, SignPassagesEndWithTheirBestMatches) {
    const char16_t* const matches[12] = {
        u"the Rabbit and the Goat.", u"the Tiger and the Horse.", u"the Ox and the Snake.",
        u"the Rat and the Dragon.",  u"the Pig and the Rabbit.",  u"the Dog and the Tiger.",
        u"the Rooster and the Ox.",  u"the Monkey and the Rat.",  u"the Goat and the Pig.",
        u"the Horse and the Dog.",   u"the Snake and the Rooster.", u"the Dragon and the Monkey.",
    };
    for (int sign = 0; sign < 12; ++sign) {
        std::u16string second = ChineseSignText[sign * 2 + 1];
        std::u16string end = matches[sign];
        // The sizes are unsigned, so a passage shorter than its ending would wrap the subtraction
        // below and make substr throw.
        ASSERT_GE(second.size(), end.size());
        EXPECT_EQ(second.substr(second.size() - end.size()), end) << sign;
        EXPECT_EQ(std::u16string(ChineseSignText[sign * 2]).find(u'\r'), std::u16string::npos);
    }
}

// The two table entries count from 0. In the rows below the profile's entry is twice the position
// less 2: position 6 gives 10, position 8 gives 14.
struct PastLifeCase {
    int day, month, year;
    bool male;
    int position, region;
    const char16_t* regionName;
    const char16_t* profession;
    const char16_t* when;
    int profile, lesson;  // entries of the two tables
};

TEST(PastLifeTest, TheChainOfLookups) {
    const PastLifeCase cases[] = {
        {1, 1, 2007, true, 6, 34, u"Greece", u"monk, bee-keeper, lone gunman", u"1075", 10, 15},
        {29, 2, 1960, true, 4, 26, u"Austria", u"dramatist, director, musician, bard", u"1675", 6, 11},
        {31, 12, 1925, false, 6, 62, u"Oceania", u"jeweler, watch-maker", u"1400", 10, 17},
        // 2000: the letter Z is in no leap row, so the reading takes its fixed place.
        {15, 6, 2000, true, 8, 74, u"South of Latin America", u"dancer, singer, actor", u"1125", 14, 22},
        {1, 1, 2000, false, 8, 74, u"South of Latin America", u"dancer, singer, actor", u"1975", 14, 21},
    };
    // The two dates in 2000 share position, region and profession, yet differ in sex, year and
    // lesson, so the date still counts when the place is fixed.
    for (const PastLifeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
        PastLife life = FindPastLife(c.day, c.month, c.year);
        EXPECT_EQ(life.male, c.male);
        EXPECT_EQ(life.position, c.position);
        EXPECT_EQ(life.region, c.region);
        EXPECT_EQ(std::u16string(life.regionName), c.regionName);
        EXPECT_EQ(std::u16string(life.profession), c.profession);
        EXPECT_EQ(std::u16string(life.year), c.when);
        // Both sides are pointers, so this asks for the table's own entry and not merely for equal
        // words.
        EXPECT_EQ(life.profile, PastLifeProfileText[c.profile]);
        EXPECT_EQ(life.lesson, PastLifeLessonText[c.lesson]);
    }
}

TEST(PastLifeTest, TheReadingOfFirstJanuary2007) {
    std::u16string expected = u"\r\nYOUR PAST LIFE:\r\n"
                              u"\r\nI don't know how you feel about it, but you were male in your last earthly incarnation.\r\n"
                              u"You were born somewhere around territory of modern Greece approximately on 1075.\r\n"
                              u"Your profession was monk, bee-keeper, lone gunman.\r\n"
                              u"\r\nYour brief psychological profile in that past life:\r\n" +
                              std::u16string(PastLifeProfileText[10]) +
                              u"\r\n\r\nLesson, that your last past life brought to present:\r\n" +
                              PastLifeLessonText[15] + u"\r\n\r\nNow you remember?";
    EXPECT_EQ(Composed(PastLifeAnalysis, 1, 1, 2007), expected);
    // Another kind leaves the buffer as it was.
    StringCchCopyW(TextBuffer, TextBufferSize, u"kept");
    AnalysisKind = TreeAnalysis;
    EXPECT_EQ(std::u16string(BuildPastLifeText()), u"kept");
}

TEST(PastLifeTest, EveryOfferedDateFindsItsPlace) {
    for (int year = 1925; year <= 2007; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                // Dates are not checked for existence here, so even 30 February has to find a
                // place.
                PastLife life = FindPastLife(day, month, year);
                // 2000 has a position of its own, 8, beyond the 1 to 7 of the other years.
                if (year == 2000) {
                    ASSERT_EQ(life.position, 8);
                } else {
                    ASSERT_GE(life.position, 1) << day << "." << month << "." << year;
                    ASSERT_LE(life.position, 7) << day << "." << month << "." << year;
                }
                ASSERT_GE(life.region, 1);
                ASSERT_LE(life.region, 74);
                ASSERT_NE(life.profile, nullptr);
                ASSERT_NE(life.lesson, nullptr);
                ASSERT_EQ(life.year[0], u'1');
            }
        }
    }
    // The two cells that share one profile hold it character for character.
    EXPECT_EQ(std::u16string(PastLifeProfileText[4]), PastLifeProfileText[6]);
}

}  // namespace
