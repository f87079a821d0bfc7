// The pages of the tests one by one: the test menu's rows, marks and groups,
// the result page in its two roles, the statistics page's rows and info box,
// the Profiles page's "Stats", and what a rotation does to them.
#include "innerscope_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class PagesTest : public InnerscopeTest {
protected:
    int Small(int smallId) const { return IsLargeMode() ? smallId + 1 : smallId; }
    // The first pixel of an arrow's glyph-free corner area: the arrow's own
    // edge colour when it is drawn.
    bool ArrowShown(int smallId, int x, int y) {
        return AtLogical(x + 16, y + 3) == BitmapPixel(Small(smallId), Device(16), Device(3));
    }
    void ShowGroup(int page, int statisticsMode, int group) {
        StatisticsMode = statisticsMode;
        CurrentGroup = group;
        ShowPage(page);
    }
};

TEST_F(PagesTest, TheTestMenuStepsThroughTheGroupsAndStartsItsRows) {
    Start();
    SetProfileScore(1, 1, 12.0f);
    SetProfileScore(1, 3, 0.5f);
    ShowGroup(TestMenuPage, 0, 1);
    // Ticks on the taken tests 1 and 3, Start marks on the others.
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(AtLogical(185 + 20, 48 + 24 * (row + 1) + 8),
                  BitmapPixel(row == 1 || row == 3 ? 402 : 400, 20, 8))
            << row;
    EXPECT_FALSE(ArrowShown(320, 166, 288));
    EXPECT_TRUE(ArrowShown(324, 200, 288));

    TapAt(180, 300);  // the previous box in group A: nothing
    EXPECT_EQ(CurrentGroup, 1);
    for (int group = 2; group <= 5; ++group) {
        TapAt(210, 300);
        EXPECT_EQ(CurrentGroup, group);
        EXPECT_EQ(CurrentPage, TestMenuPage);
    }
    EXPECT_FALSE(ArrowShown(324, 200, 288));
    EXPECT_TRUE(ArrowShown(320, 166, 288));
    TapAt(210, 300);  // the next box in group E: nothing
    EXPECT_EQ(CurrentGroup, 5);

    // Group D has four rows: the fifth does nothing.
    TapAt(180, 300);
    ASSERT_EQ(CurrentGroup, 4);
    TapAt(60, 48 + 24 * 6 + 5);
    EXPECT_EQ(CurrentPage, TestMenuPage);
    TapAt(60, 48 + 24 * 5 + 5);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentTest, 25);
    EXPECT_EQ(CurrentGroup, 4);

    // Rows' bands start 2 pixels above them; x0 + 214 is the last column.
    ShowGroup(TestMenuPage, 0, 1);
    struct Tap {
        int x, y, test;
    } taps[] = {{60, 93, 0}, {60, 94, 1}, {60, 117, 1}, {60, 118, 2}, {18 + 214, 250, 7},
                {18 + 215, 250, 0}, {17, 100, 0}};
    for (const Tap& t : taps) {
        ShowGroup(TestMenuPage, 0, 1);
        TapAt(t.x, t.y);
        EXPECT_EQ(CurrentPage, t.test ? QuestionPage : TestMenuPage) << t.x << "," << t.y;
        if (t.test) {
            EXPECT_EQ(CurrentTest, t.test);
        }
    }

    // Home: the main menu, which opens group A again.
    ShowGroup(TestMenuPage, 0, 3);
    TapAt(30, 300);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(CurrentGroup, 1);
}

// Where the buttons stand at y 212, row 7's hit band reaches 2 pixels under
// their tops: a tap there is the button's, and a button that is not drawn
// leaves the row its tap.
TEST_F(PagesTest, TheTopRowsOfTheButtonsAreTheButtons) {
    for (const ScreenCase* screen : {&kMode5, &lftest::kMode6, &kMode2}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        SetProfileScore(1, 21, 20.0f);
        for (int page : {TestMenuPage, StatisticsPage}) {
            SCOPED_TRACE(page);
            const int mode = page == StatisticsPage ? 1 : 0;
            for (int d = 0; d < Device(2); ++d) {
                ShowGroup(page, mode, 3);
                hl::Tap(Device(PageLayout.NextX + 16), Device(PageLayout.NextY) + d);
                EXPECT_EQ(CurrentPage, page) << d;
                EXPECT_EQ(CurrentGroup, 4) << d;
                ShowGroup(page, mode, 3);
                hl::Tap(Device(PageLayout.PrevX + 16), Device(PageLayout.PrevY) + d);
                EXPECT_EQ(CurrentPage, page) << d;
                EXPECT_EQ(CurrentGroup, 2) << d;
                ShowGroup(page, mode, 3);
                hl::Tap(Device(PageLayout.HomeX + 16), Device(PageLayout.HomeY) + d);
                EXPECT_EQ(CurrentPage, MainMenuPage) << d;
            }
            // Group E draws no next arrow: its last row keeps the spot.
            ShowGroup(page, mode, 5);
            TapAt(PageLayout.NextX + 16, PageLayout.NextY);
            EXPECT_EQ(CurrentPage, QuestionPage);
            EXPECT_EQ(CurrentTest, 32);
        }
    }
}

// A name or verdict too long for its line starts 2 pixels further left than
// the others, so that it stays on its line whole and 3 pixels clear of the
// column's rule.
TEST_F(PagesTest, TheLongestRowTextsStayOnTheirLines) {
    for (const ScreenCase* screen : {&kMode1, &kMode3, &kMode2}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        SetProfileScore(1, 8, 31.0f);
        struct Row {
            int page, group, row;
            LPCWSTR text;
        } rows[] = {{TestMenuPage, 3, 7, u"7) Masculinity/Femininity"},
                    {TestMenuPage, 4, 3, u"3) Sexual Permissiveness"},
                    {StatisticsPage, 2, 1, u"1) You have Self-Esteem"}};
        for (const Row& r : rows) {
            ShowGroup(r.page, r.page == StatisticsPage ? 1 : 0, r.group);
            const int x0 = PageLayout.OriginX, top = PageLayout.OriginY + 24 * (r.row + 1);
            auto shownFrom = [&](int left) {
                return bool(ShowsText(r.text, 15, 700, Rgb(68, 68, 68),
                                      RECT{x0 + left, top, x0 + 162, top + 24}, 0));
            };
            EXPECT_TRUE(shownFrom(4) || shownFrom(2)) << r.row;
            for (int y = top; y < top + 24; ++y)
                for (int x = x0 + 159; x < x0 + 162; ++x)
                    EXPECT_NE(AtLogical(x, y), Rgb(68, 68, 68)) << x << "," << y;
        }
    }
}

TEST_F(PagesTest, TheTestMenuInLandscape) {
    Start(kMode2);
    ShowGroup(TestMenuPage, 0, 1);
    EXPECT_EQ(AtLogical(20, 100), Rgb(0, 0, 0));   // black beside the paper
    EXPECT_EQ(AtLogical(300, 100), Rgb(0, 0, 0));
    TapAt(58 + 215, 60);
    EXPECT_EQ(CurrentPage, TestMenuPage);
    TapAt(58 + 214, 60);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentTest, 1);
    ShowGroup(TestMenuPage, 0, 1);
    TapAt(70, 230);  // the home box at (55, 212)
    EXPECT_EQ(CurrentPage, MainMenuPage);
}

TEST_F(PagesTest, TheResultPageOpenedFromTheStatisticsOffersDetailsAndBack) {
    Start();
    SetProfileScore(1, 13, 9.5f);
    ShowGroup(StatisticsPage, 1, 2);
    // "6) You feel ill" with a one-pixel green bar.
    EXPECT_EQ(AtLogical(184, 96 + 24 * 5 + 8), Rgb(51, 153, 51));
    EXPECT_EQ(AtLogical(185, 96 + 24 * 5 + 8), Rgb(0, 0, 0));

    TapAt(60, 48 + 24 * 7 + 5);
    ASSERT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(StatisticsMode, 1);
    EXPECT_EQ(CurrentTest, 13);
    EXPECT_EQ(Control(IdButton2), nullptr);
    ASSERT_NE(Control(IdButton1), nullptr);
    EXPECT_EQ(RectOf(Control(IdButton1)).top, 252);
    EXPECT_EQ(RectOf(Control(IdOption1)).top, 286);
    // "Statistics" arriving anyway does nothing.
    SendMessageW(Main(), WM_COMMAND, IdButton2, 0);
    EXPECT_EQ(CurrentPage, TestResultPage);
    // Both markers on the 9 tick, 280 - 36: the score's drawn over the norm's.
    EXPECT_EQ(AtLogical(36, 244 + 6), BitmapPixel(412, 28, 6));
    // The norm's caption shows where the score's marker leaves it bare.
    int shown = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 36; x < 75; ++x)
            if (BitmapPixel(410, x, y) != Rgb(255, 204, 255) &&
                BitmapPixel(412, x, y) == Rgb(255, 204, 255)) {
                EXPECT_EQ(AtLogical(8 + x, 244 + y), BitmapPixel(410, x, y));
                ++shown;
            }
    EXPECT_GT(shown, 20);

    Click(IdOption1);
    EXPECT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(CurrentGroup, 2);
    EXPECT_EQ(Control(IdButton1), nullptr);
    EXPECT_EQ(Control(IdOption1), nullptr);

    // The close box leads back the same way; a tap under the open pop-up is ignored.
    TapAt(60, 48 + 24 * 7 + 5);
    ASSERT_EQ(CurrentPage, TestResultPage);
    Click(IdButton1);
    ASSERT_EQ(PopupPage, ConclusionPopup);
    SendMessageW(Main(), WM_LBUTTONDOWN, 0, MAKELPARAM(227, 10));
    hl::RunUntilIdle();
    EXPECT_EQ(CurrentPage, TestResultPage);
    ClosePopupWindow(PopupWindow);
    TapAt(227, 10);
    EXPECT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(StatisticsMode, 1);
}

TEST_F(PagesTest, TheResultPageAfterATestReviewsAndClosesToTheTestMenu) {
    Start();
    CurrentGroup = 5;
    StatisticsMode = 0;
    CurrentTest = 29;
    CurrentQuestion = 50;
    for (int q = 1; q <= 50; ++q) TestAnswers[q] = AnswerYes;
    ShowPage(QuestionPage);
    TapAt(216, 302);
    ASSERT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(ProfileScore(1, 29), 27.0f);

    // Back: the last question with its answers; MAYBE there and next again
    // scores anew, half a point less (question 50 of test 29 is keyed YES).
    Click(IdOption1);
    ASSERT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentQuestion, 50);
    EXPECT_EQ(TestAnswers[1], AnswerYes);
    EXPECT_EQ(Control(IdButton2), nullptr);
    TapAt(8 + 78 + 30, 240);
    EXPECT_EQ(CurrentPage, QuestionPage);
    TapAt(216, 302);
    ASSERT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(ProfileScore(1, 29), 26.5f);

    TapAt(227, 10);
    EXPECT_EQ(CurrentPage, TestMenuPage);
    EXPECT_EQ(CurrentGroup, 5);
    EXPECT_EQ(CurrentTest, 0);
    EXPECT_EQ(Control(IdButton1), nullptr);
    EXPECT_EQ(Control(IdButton2), nullptr);
    EXPECT_EQ(Control(IdOption1), nullptr);
}

TEST_F(PagesTest, TheScoreTextAndTheMarkersAtTheScalesEnds) {
    struct Case {
        int test;
        float score;
        const char16_t* text;
        int markerY;  // mode 1
    } cases[] = {
        {29, 45.0f, u"45.0", 112}, {29, 41.0f, u"41.0", 116}, {13, 0.5f, u"0.5", 280},
        {1, 16.5f, u"16.5", 216},  {1, 0.0f, u"0.0", 280},    {2, 99.0f, u"30.0", 160},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        WCHAR text[16];
        FormatScore(c.score, c.test, text, 16);
        EXPECT_EQ(std::u16string(text), c.text);
        SetProfileScore(1, c.test, c.score);
        CurrentTest = c.test;
        CurrentGroup = GroupOfTest(c.test);
        StatisticsMode = 1;
        ShowPage(TestResultPage);
        EXPECT_EQ(AtLogical(36, c.markerY + 6), BitmapPixel(412, 28, 6));
        DestroyPageControl(Main(), IdButton1);
        DestroyPageControl(Main(), IdOption1);
    }
}

TEST_F(PagesTest, TheStatisticsInfoBoxAndRowsUnderThePopup) {
    Start(kMode5);
    ShowGroup(StatisticsPage, 1, 1);
    TapAt(210, 8);  // on the picture, above the tap area
    EXPECT_EQ(PopupPage, 0);
    TapAt(210, 30);
    ASSERT_EQ(PopupPage, ProfileSummaryPopup);
    EXPECT_EQ(RectOf(PopupWindow).top, 0);
    HWND view = Control(IdText1, PopupWindow);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view).substr(0, 8), u"\r\nYou ha");
    // Rows and boxes under the pop-up do nothing; the pop-up comes to the front.
    SendMessageW(Main(), WM_LBUTTONDOWN, 0, MAKELPARAM(60, 55));
    SendMessageW(Main(), WM_LBUTTONDOWN, 0, MAKELPARAM(30, 225));
    hl::RunUntilIdle();
    EXPECT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(CountControls(IdText1, PopupWindow), 1);
    Click(IdButton1, PopupWindow);
    EXPECT_EQ(PopupPage, 0);
    // A row of a test not taken starts it.
    TapAt(60, 55);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentTest, 1);
    EXPECT_EQ(StatisticsMode, 0);

    // With no valid profile every row reads "not yet" and starts nothing.
    SetSelectedProfile(4);
    SetProfileScore(1, 1, 20.0f);
    ShowGroup(StatisticsPage, 1, 1);
    TapAt(60, 55);
    EXPECT_EQ(CurrentPage, StatisticsPage);
}

TEST_F(PagesTest, StatsOnTheProfilesPageShowsTheSelectedProfileWithItsOwnNorms) {
    Start();
    StoreProfileText(PrefsData.Profiles[1], 5, u"female");
    SetProfileScore(2, 22, 21.5f);
    SetProfileScore(1, 22, 21.5f);
    TapAt(60, 180);  // profiles
    ASSERT_EQ(CurrentPage, ProfilesPage);
    TapAt(60, 140 + 34 + 10);  // the second profile's name
    EXPECT_EQ(SelectedProfile(), 2);
    TestAnswers[4] = AnswerYes;
    Click(IdButton1);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(StatisticsMode, 1);
    EXPECT_EQ(CurrentGroup, 1);
    EXPECT_EQ(TestAnswers[4], 0);
    // The main menu was painted with profile 1 (male); the row of test 22 is
    // judged on profile 2's norm all the same: the high verdict.
    TapAt(210, 300);
    TapAt(210, 300);
    TapAt(210, 300);
    ASSERT_EQ(CurrentGroup, 4);
    EXPECT_TRUE(IsHighPole(SelectedScore(22), 22));
    TapAt(60, 48 + 48 + 5);
    ASSERT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(CurrentTest, 22);
}

TEST_F(PagesTest, ARotationRepaintsTheQuestionPageAndMovesTheResultButtons) {
    Start();
    CurrentGroup = 1;
    StartTest(Main(), 1);
    hl::RunUntilIdle();
    EXPECT_EQ(ChromePainted, 1);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    // The chrome runs across the whole landscape width, the answer row moved.
    EXPECT_EQ(AtLogical(285, 29), Rgb(119, 119, 119));
    EXPECT_EQ(AtLogical(260, 40), Rgb(255, 255, 255));
    EXPECT_EQ(PageLayout.OriginX, 48);
    TapAt(48 + 30, 200);
    EXPECT_EQ(TestAnswers[1], AnswerYes);

    // The result page's buttons follow to the mode's places.
    StatisticsMode = 0;
    ShowPage(TestResultPage);
    EXPECT_EQ(RectOf(Control(IdOption1)).top, 206);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 1);
    EXPECT_EQ(CountControls(IdOption1), 1);
    EXPECT_EQ(RectOf(Control(IdOption1)).top, 286);
    EXPECT_EQ(RectOf(Control(IdButton1)).top, 218);
}

TEST_F(PagesTest, EveryGroupsHeadingReadsWholeOnTheQuestionPage) {
    for (const ScreenCase* screen : {&kMode1, &kMode2, &kMode3}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        const bool tall = IsTallMode();
        const RECT line{26, tall ? 54 : 38, 240, tall ? 78 : 58};
        for (int group = 1; group <= GroupCount; ++group) {
            CurrentGroup = group;
            StartTest(Main(), TestGroups[group].firstTest);
            hl::RunUntilIdle();
            // Group E's heading does not fit at 16 in the small modes: it is 15 there.
            const int height = IsLargeMode() || group == 5 ? 15 : 16;
            EXPECT_TRUE(ShowsText(TestGroups[group].heading, height, 700, Rgb(153, 0, 51), line, 0))
                << group;
        }
    }
}

TEST_F(PagesTest, AnOpenPopupFollowsARotationToItsPlace) {
    Start();
    SetProfileScore(1, 1, 20.0f);
    CurrentGroup = 1;
    CurrentTest = 1;
    StatisticsMode = 1;
    ShowPage(TestResultPage);
    Click(IdButton1);
    ASSERT_EQ(PopupPage, ConclusionPopup);
    EXPECT_EQ(RectOf(PopupWindow).top, 80);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    EXPECT_EQ(RectOf(PopupWindow).top, 0);
    EXPECT_EQ(CountControls(IdText1, PopupWindow), 1);
    EXPECT_EQ(CountControls(IdButton1, PopupWindow), 1);
}

TEST_F(PagesTest, AnAnswerShowsAtOnceWhereTheScaleIsNotTheDoubling) {
    Start(kMode3At96);
    CurrentGroup = 1;
    StartTest(Main(), 1);
    hl::RunUntilIdle();
    ASSERT_EQ(ScaleX, 1.0);
    PressAt(8 + 30, 240);
    EXPECT_EQ(TestAnswers[1], AnswerYes);
    EXPECT_EQ(AtLogical(8 + 4, 220 + 36), BitmapPixel(344, 8, 72));
    LiftAt(120, 150);
    EXPECT_EQ(CurrentQuestion, 1);
}

TEST_F(PagesTest, EveryBitmapOfTheTestsAtItsSize) {
    Start();
    struct Bitmap {
        int id, width, height;
    } bitmaps[] = {
        {320, 32, 28},   {321, 64, 56},   {322, 32, 28},   {323, 64, 56},   {324, 32, 28},
        {325, 64, 56},   {326, 480, 32},  {327, 145, 99},  {328, 290, 199}, {329, 179, 85},
        {330, 358, 170}, {341, 68, 40},   {342, 136, 80},  {343, 68, 40},   {344, 136, 80},
        {347, 17, 17},   {348, 34, 34},   {380, 240, 10},  {381, 480, 20},  {382, 240, 30},
        {383, 480, 60},  {384, 240, 10},  {385, 480, 20},  {386, 200, 17},  {387, 400, 34},
        {388, 240, 10},  {389, 480, 20},  {390, 240, 30},  {391, 480, 60},  {392, 240, 10},
        {393, 480, 20},  {394, 12, 18},   {395, 24, 36},   {396, 32, 25},   {397, 64, 50},
        {398, 154, 17},  {399, 308, 34},  {400, 44, 16},   {401, 88, 32},   {402, 44, 16},
        {403, 88, 32},   {408, 31, 214},  {409, 62, 428},  {410, 75, 14},   {411, 150, 28},
        {412, 157, 12},  {413, 314, 24},  {414, 4, 30},    {415, 8, 60},    {416, 4, 30},
        {417, 8, 60},    {424, 240, 4},   {425, 480, 8},   {426, 4, 30},    {427, 8, 60},
        {428, 4, 30},    {429, 8, 60},    {436, 240, 26},  {319, 480, 52},
    };
    for (const Bitmap& b : bitmaps) {
        const SIZE size = BitmapSize(b.id);
        EXPECT_EQ(size.cx, b.width) << b.id;
        EXPECT_EQ(size.cy, b.height) << b.id;
    }
    // The keys: black around the menu and the logo, the paper's pale yellow
    // around the marks and the titles, and never inside the marks' plates.
    EXPECT_EQ(BitmapPixel(327, 144, 19), Rgb(0, 0, 0));
    EXPECT_EQ(BitmapPixel(329, 0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(BitmapPixel(400, 0, 15), Rgb(255, 255, 204));
    EXPECT_EQ(BitmapPixel(402, 1, 8), Rgb(255, 255, 204));
    EXPECT_NE(BitmapPixel(402, 10, 4), Rgb(255, 255, 204));
    EXPECT_EQ(BitmapPixel(386, 199, 0), Rgb(255, 255, 206));
}

}  // namespace
}  // namespace istest
