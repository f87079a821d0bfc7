// Numerology read through as a person taps it: the date entry and its lists,
// dates that do not exist, the topic list, and every topic's pages with their
// numbers and texts for 22 July 1993.
#include "skyloom_fixture.h"
#include "skyloom_texts.h"

namespace sltest {
namespace {

using namespace skyloom;

// Each test runs once per screen case and begins with TapMenuRow(4), which leads to the date
// entry. From there control goes through ChooseDate or TapDateNext to the topic list, then into a
// topic and back with TapBack. Checks read the program's own globals, such as BirthDayIndex and
// NumerologyNumber, next to the windows and pixels on show, so both must agree.
class NumerologyTest : public SkyloomTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        SkyloomTest::SetUp();
        Start(GetParam());
    }
    // Gives the zero-based choices in the order of Lists(): day, month, year. A list with nothing
    // chosen would give CB_ERR, which is -1, and the result is empty when no lists are up.
    std::vector<int> Selections() const {
        std::vector<int> s;
        for (HWND list : Lists()) s.push_back(int(SendMessageW(list, CB_GETCURSEL, 0, 0)));
        return s;
    }
    bool ViewHas(const std::u16string& piece) const {
        return ViewText().find(piece) != std::u16string::npos;
    }
};

TEST_P(NumerologyTest, TheDateEntryHasItsThreeListsOnTheirFirstItems) {
    TapMenuRow(4);
    ASSERT_EQ(CurrentPage, NumerologyMenuPage);
    ASSERT_EQ(MenuSubPage, MenuDateEntry);
    const std::vector<HWND> lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    // The years run downwards from 2007, so a year's index is 2007 minus the year: 1993 is at 14,
    // and 1925 is at 82, the last of 83.
    const int counts[3] = {31, 12, 83};
    const char16_t* first[3] = {u"01", u"January", u"2007"};
    const char16_t* last[3] = {u"31", u"December", u"1925"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SendMessageW(lists[i], CB_GETCOUNT, 0, 0), counts[i]);
        EXPECT_EQ(SendMessageW(lists[i], CB_GETCURSEL, 0, 0), 0);
        // CB_GETLBTEXT takes no buffer length, so the array must hold the longest item read here,
        // "December", with its terminator.
        WCHAR item[16]{};
        SendMessageW(lists[i], CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(std::u16string(item), first[i]);
        SendMessageW(lists[i], CB_GETLBTEXT, WPARAM(counts[i] - 1), reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(std::u16string(item), last[i]);
        EXPECT_EQ(RectOf(lists[i]).top, ScaledY(186 - (Tall() ? 0 : 30)));
    }
    EXPECT_EQ(RectOf(lists[0]).left, ScaledX(Shift() + 36));
    EXPECT_EQ(RectOf(lists[2]).left, ScaledX(Shift() + 152));
    // While the date entry is up, TextViewWindow holds the day list's handle.
    EXPECT_EQ(TextViewWindow, lists[0]);
    // A repaint keeps them.
    Repaint();
    // This compares window handles, order included, so lists rebuilt with the same contents would
    // normally not pass.
    EXPECT_EQ(Lists(), lists);

    // Next without touching them is 1 January 2007.
    TapDateNext();
    ASSERT_EQ(MenuSubPage, MenuNumerologyTopics);
    EXPECT_TRUE(Lists().empty());
    EXPECT_EQ(BirthDayIndex, 0);
    EXPECT_EQ(BirthMonthIndex, 0);
    EXPECT_EQ(BirthYearIndex, 0);
    // The topic list repainted once more after the lists went.
    EXPECT_EQ(TopicListRefreshed, 1);

    // Its exit box gives fresh lists on their first items.
    TapExitBox();
    ASSERT_EQ(MenuSubPage, MenuDateEntry);
    EXPECT_EQ(Selections(), (std::vector<int>{0, 0, 0}));
    TapExitBox();
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_TRUE(Lists().empty());
}

TEST_P(NumerologyTest, ADateThatDoesNotExistIsRefused) {
    TapMenuRow(4);
    // The refused cases stand first on purpose of the check on BirthDayIndex below. 30 February is
    // tried in a leap year, and its text leaves out the year since no year has that day, while 29
    // February names the year.
    struct Case {
        int day, month, year;
        bool exists;
        const char16_t* text;
    } cases[] = {
        {31, 4, 1993, false, u"There is no 31 April.\nPlease choose a birth date that exists."},
        {30, 2, 2000, false, u"There is no 30 February.\nPlease choose a birth date that exists."},
        {29, 2, 1993, false,
         u"There is no 29 February in 1993.\nPlease choose a birth date that exists."},
        {29, 2, 1992, true, nullptr},
        {29, 2, 2000, true, nullptr},
        {31, 12, 1925, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 10000 + c.month * 100 + c.year % 100);
        // The box opens inside ChooseDate, so its answer has to be queued beforehand.
        if (!c.exists) hl::QueueAnswer(IDOK);
        // Boxes add up over the loop, so each case compares with the count just before it.
        const size_t boxes = hl::Boxes().size();
        ChooseDate(c.day, c.month, c.year);
        if (c.exists) {
            EXPECT_EQ(hl::Boxes().size(), boxes);
            ASSERT_EQ(MenuSubPage, MenuNumerologyTopics);
            EXPECT_EQ(BirthDayIndex, c.day - 1);
            EXPECT_EQ(BirthMonthIndex, c.month - 1);
            EXPECT_EQ(BirthYearIndex, 2007 - c.year);
            TapExitBox();
            ASSERT_EQ(MenuSubPage, MenuDateEntry);
        } else {
            ASSERT_EQ(hl::Boxes().size(), boxes + 1);
            EXPECT_EQ(hl::Boxes().back().text, c.text);
            EXPECT_EQ(hl::Boxes().back().caption, u"Birth date");
            // The page stays as it was, with what was chosen.
            EXPECT_EQ(MenuSubPage, MenuDateEntry);
            EXPECT_EQ(Selections(), (std::vector<int>{c.day - 1, c.month - 1, 2007 - c.year}));
            // Still the starting value, as no accepted date has come before: after 29 February
            // 1992 the index would have been set to 28.
            EXPECT_EQ(BirthDayIndex, 0);
        }
    }
}

TEST_P(NumerologyTest, TwentySecondOfJuly1993TopicByTopic) {
    TapMenuRow(4);
    ChooseDate(22, 7, 1993);
    ASSERT_EQ(MenuSubPage, MenuNumerologyTopics);
    // Day and month appear here without leading zeros, unlike the day list's "01".
    const std::u16string prefix = u"Birthday: 22/7/1993\r\n\r\n";

    TapNumerologyTopic(1);
    ASSERT_EQ(ReadingKind, KindNumerology);
    // By digit sums, 22 gives 4, 7 stays 7 and 1993 gives 22, then 4; 4 + 7 + 4 = 15, and 1 + 5 =
    // 6. The text for a number n from 1 to 9 is at n - 1, hence LifePathText[5].
    EXPECT_EQ(NumerologyNumber, 6);
    EXPECT_EQ(ViewText(), prefix +
                              u"Your Life path is the road you are traveling. It reveals the "
                              u"opportunities and challenges you will face in life:\r\n\r\n" +
                              LifePathText[5]);
    ExpectViewAt(10, 67, 220 + 2 * Shift(), 203 - (Tall() ? 0 : 40));
    // Topic 1 has a single sub-page, so the right key must leave it at 1.
    Press(VK_RIGHT);
    EXPECT_EQ(NumerologySubPage, 1);
    TapBack();
    ASSERT_EQ(MenuSubPage, MenuNumerologyTopics);

    TapNumerologyTopic(2);
    // The birth day is kept whole, not reduced to 4, and its text is at day - 1.
    EXPECT_EQ(NumerologyNumber, 22);
    EXPECT_EQ(ViewText(), prefix + u"The day of birth indicates some special talent you possess:\r\n\r\n" +
                              BirthDayText[21]);
    TapBack();

    // Entry sub - 1 of both vectors belongs to sub-page sub. Challenges are differences of 4, 7
    // and 4: 7 - 4 = 3, 4 - 4 = 0, 3 - 0 = 3 and 7 - 4 = 3. Pinnacles are sums in which 11 is not
    // reduced: 7 + 4 = 11, 4 + 4 = 8, 11 + 8 = 19 to 1, and 7 + 4 = 11. The first age limit fits
    // 36 less the life path 6, which is 30; pinnacles then add 9 years, and the second period adds
    // 27.
    struct Topic {
        int topic, pages;
        std::vector<int> numbers;
        std::vector<std::u16string> pieces;
    } topics[] = {
        {3, 4, {3, 0, 3, 3}, {u"About your First Challenge:", u"About your Second Challenge:",
                              u"About your Third Challenge:", u"About your Fourth Challenge:"}},
        {4, 4, {11, 8, 1, 11}, {u"Your 1st Pinnacle Cycle runs from: age 0 - 30.\r\n\r\n",
                                u"Your 2nd Pinnacle Cycle runs from: age 30 - 39.\r\n\r\n",
                                u"Your 3rd Pinnacle Cycle runs from: age 39 - 48.\r\n\r\n",
                                u"Your 4th Pinnacle Cycle runs from: age 48 and above.\r\n\r\n"}},
        {5, 3, {7, 22, 22}, {u"Your 1st Period Cycle runs from: age 0 - 30.\r\n\r\n",
                             u"Your 2nd Period Cycle runs from: age 30 - 57.\r\n\r\n",
                             u"Your 3rd Period Cycle runs from: age 57 and above.\r\n\r\n"}},
    };
    for (const Topic& t : topics) {
        SCOPED_TRACE(t.topic);
        TapNumerologyTopic(t.topic);
        ASSERT_EQ(ReadingPageNumber, t.topic);
        for (int sub = 1; sub <= t.pages; ++sub) {
            SCOPED_TRACE(sub);
            ASSERT_EQ(NumerologySubPage, sub);
            EXPECT_EQ(NumerologyNumber, t.numbers[sub - 1]);
            // With position 0, rfind can match at the very start alone, so this tests for a prefix
            // and leaves the passage after it open.
            EXPECT_EQ(ViewText().rfind(prefix + t.pieces[sub - 1], 0), 0u);
            // Exactly one text control means the previous sub-page's view is gone once the next is
            // built.
            EXPECT_EQ(CountControls(IdText1), 1);
            TapNext();  // past the last sub-page nothing moves
        }
        EXPECT_EQ(NumerologySubPage, t.pages);
        // Back through the sub-pages; the numbers are worked out again.
        for (int sub = t.pages - 1; sub >= 1; --sub) {
            Press(VK_LEFT);
            EXPECT_EQ(NumerologyNumber, t.numbers[sub - 1]);
        }
        Press(VK_LEFT);
        EXPECT_EQ(NumerologySubPage, 1);
        TapBack();
        EXPECT_TRUE(hl::Boxes().empty());
        ASSERT_EQ(MenuSubPage, MenuNumerologyTopics);
    }
    // The notes and passages of the cycles.
    TapNumerologyTopic(4);
    // The first pinnacle is 11, whose text follows the nine single digits at index 9.
    EXPECT_TRUE(ViewHas(std::u16string(PinnacleNoteText[0]) + PinnacleText[9]));
    TapBack();
    TapNumerologyTopic(5);
    Press(VK_RIGHT);
    // The second period is 22, which comes after 11 at index 10.
    EXPECT_TRUE(ViewHas(std::u16string(PeriodNoteText[1]) + PeriodText[10]));
    TapBack();

    TapNumerologyTopic(6);
    EXPECT_EQ(NumerologyNumber, 1);
    EXPECT_EQ(ViewText(), prefix + u"About the year 2007:\r\n\r\n" + PersonalYearText[0]);
    TapBack();
    // A new topic uses the date entered before.
    TapNumerologyTopic(1);
    EXPECT_EQ(NumerologyNumber, 6);
}

// The number line stands on its one row above the text view, whole: the
// longest caption with a two-digit day must not wrap its number away (two
// days that show only the caption would look alike).
TEST_P(NumerologyTest, TheNumberLineKeepsItsNumberOnItsRow) {
    constexpr uint32_t DarkRed = Rgb(142, 4, 4);
    const int width = IsLandscapeMode() ? Device(320) : Device(240);
    TapMenuRow(4);
    std::vector<std::vector<bool>> rows;
    // Both days fit January, so month and year stay equal and the two pictures can differ just by
    // the number.
    for (int day : {22, 31}) {
        SCOPED_TRACE(day);
        ChooseDate(day, 1, 1990);
        TapNumerologyTopic(2);
        ASSERT_EQ(NumerologyNumber, day);
        std::vector<bool> row;
        int bottom = -1;
        // The scan goes on past the row's end at 59 down to the text view's top at 67, so that a
        // wrapped second line is seen.
        for (int y = Device(30); y < Device(67); ++y)
            for (int x = 0; x < width; ++x) {
                // Only the exact colour counts; blended edge pixels are passed over.
                const bool inked = At(x, y) == DarkRed;
                if (inked) bottom = y;
                row.push_back(inked);
            }
        // With no ink found, bottom is still -1 and this fails.
        EXPECT_GE(bottom, Device(39)) << "no number line";
        EXPECT_LT(bottom, Device(59)) << "the line ran below its row";
        rows.push_back(row);
        TapBack();
        // Leaves the topic list for the date entry, where the next ChooseDate needs to start.
        TapExitBox();
    }
    // Both vectors cover the same area and have equal length, so a difference can come from ink
    // alone.
    EXPECT_NE(rows[0], rows[1]) << "the number is not on the line";
}

INSTANTIATE_TEST_SUITE_P(Screens, NumerologyTest, ::testing::Values(kMode1, kMode2, kMode3, kMode5),
                         ScreenCaseName);

}  // namespace
}  // namespace sltest
