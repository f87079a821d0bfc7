// Whole flows through Innerscope's tests as a person taps them, in modes 1
// and 3: a first test from a fresh registry to its stored score, its result,
// explanation and statistics; and the question page's answers, arrows and
// boxes.
#include "innerscope_fixture.h"
#include "innerscope_texts.h"

namespace istest {
namespace {

using namespace innerscope;

class FlowTest : public InnerscopeTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        InnerscopeTest::SetUp();
        Start(GetParam());
    }
    // The main menu's tests row, then a row of the test menu (group A).
    void OpenTestMenu() {
        TapAt(PageLayout.OriginX + 30, PageLayout.OriginY + 30);
        ASSERT_EQ(CurrentPage, TestMenuPage);
    }
    void StartRow(int row) {
        TapAt(60, 48 + 24 * (row + 1) + 10);
        ASSERT_EQ(CurrentPage, QuestionPage);
        ASSERT_EQ(CurrentQuestion, 1);
    }
    // The middle of an answer cell of the question page (1 YES, 2 MAYBE, 3 NO).
    int CellX(int answer) const { return 8 + 78 * (answer - 1) + 34; }
    static constexpr int kCellY = 240;
    void TapNext() { TapAt(216, 302); }
    void TapPrevious() { TapAt(182, 302); }
    void TapHome() { TapAt(31, 302); }
    // The pixel of a bitmap drawn at a logical point, at an offset in the bitmap.
    void ExpectBitmapAt(int id, int x, int y, int bx, int by) {
        EXPECT_EQ(At(Device(x) + bx, Device(y) + by), BitmapPixel(id, bx, by))
            << "bitmap " << id << " at " << x << "," << y;
    }
    int Small(int smallId) const { return IsLargeMode() ? smallId + 1 : smallId; }
};

INSTANTIATE_TEST_SUITE_P(Screens, FlowTest, ::testing::Values(kMode1, kMode3));

TEST_P(FlowTest, AFirstTestFromAFreshRegistryToItsStoredScoreResultAndStatistics) {
    OpenTestMenu();
    EXPECT_EQ(StatisticsMode, 0);
    EXPECT_EQ(CurrentGroup, 1);
    // Seven rows, each with the Start mark.
    for (int row = 1; row <= 7; ++row) ExpectBitmapAt(Small(400), 18 + 167, 48 + 24 * (row + 1), 30, 8);

    StartRow(1);
    EXPECT_EQ(CurrentTest, 1);
    // The header reads whole: "Question:", its number, "of" and the count;
    // then the group, the test and the question.
    const bool large = IsLargeMode();
    const uint32_t grey = Rgb(119, 119, 119);
    EXPECT_TRUE(ShowsText(u"Question:       of", 15, 700, grey, RECT{12, 9, 240, 23}, 0,
                          RECT{12, 9, large ? 70 : 74, 23}));
    EXPECT_TRUE(ShowsText(u"1", 15, 900, grey, RECT{large ? 70 : 74, 9, large ? 94 : 99, 23},
                          DT_CENTER));
    EXPECT_TRUE(ShowsText(u"30", 15, 700, grey, RECT{large ? 106 : 118, 9, 139, 23}, DT_CENTER,
                          RECT{large ? 108 : 118, 9, 139, 23}));
    EXPECT_TRUE(ShowsText(u"INTROVERSION/EXTRAVERSION", large ? 15 : 16, 700, Rgb(153, 0, 51),
                          RECT{26, 54, 240, 78}, 0));
    EXPECT_TRUE(ShowsText(u"Activity", 16, 700, grey, RECT{70, 80, 240, 100}, 0));
    EXPECT_TRUE(ShowsText(QuestionText(1, 1), 16, 700, 0, RECT{8, 114, 232, 198}, 0));
    // Question 1 has no previous arrow: the bottom bar shows where it would be.
    EXPECT_EQ(AtLogical(182, 300), Rgb(220, 220, 220));

    // 30 presses and lifts on YES: each first answer leads on by itself after
    // a pause of 200 ms, the last one scores without a pause.
    for (int q = 1; q <= 30; ++q) {
        ASSERT_EQ(CurrentPage, QuestionPage);
        ASSERT_EQ(CurrentQuestion, q);
        PressAt(CellX(AnswerYes), kCellY);
        EXPECT_EQ(TestAnswers[q], AnswerYes);
        const DWORD before = GetTickCount();
        LiftAt(CellX(AnswerYes), kCellY);
        EXPECT_EQ(GetTickCount() - before, q < 30 ? 200u : 0u) << "question " << q;
    }
    ASSERT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(CurrentQuestion, 30);
    EXPECT_EQ(StatisticsMode, 0);
    EXPECT_EQ(ProfileScore(1, 1), 20.0f);
    // Stored at once: byte 24 is test 1 of profile 1.
    EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 24), 20.0f);

    // The result page: three buttons in device pixels, the norm at 16.5 and
    // the score at 20.
    struct Button {
        int id;
        const char16_t* label;
        int y;
    } buttons[] = {{IdButton1, u"Details", large ? 436 : 218},
                   {IdButton2, u"Statistics", large ? 504 : 252},
                   {IdOption1, u"Back", large ? 572 : 286}};
    for (const Button& b : buttons) {
        HWND button = Control(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(TextOf(button), b.label);
        const RECT r = RectOf(button);
        EXPECT_EQ(r.left, large ? 328 : 164);
        EXPECT_EQ(r.top, b.y);
        EXPECT_EQ(r.right - r.left, large ? 136 : 68);
        EXPECT_EQ(r.bottom - r.top, large ? 48 : 24);
    }
    // The page's texts: the title, the three lines above the scale, the score
    // box and the labels at the scale's two ends.
    EXPECT_TRUE(ShowsText(u"Conclusion:", 15, 900, Rgb(255, 255, 255),
                          RECT{0, large ? 6 : 7, 240, 25}, DT_CENTER, RECT{40, 6, 200, 25}));
    EXPECT_TRUE(ShowsText(u"You just completed the test:", 15, 700, 0, RECT{10, 34, 232, 50}, 0));
    EXPECT_TRUE(ShowsText(u"1) Activity", 15, 900, Rgb(153, 0, 51), RECT{10, 52, 232, 70}, 0));
    EXPECT_TRUE(ShowsText(u"You are Active", 15, 900, 0, RECT{10, 70, 232, 90}, 0));
    EXPECT_TRUE(ShowsText(u"You scored:", 15, 700, 0, RECT{164, 98, 232, 130}, DT_CENTER));
    EXPECT_TRUE(ShowsText(u"20.0", 22, 700, Rgb(156, 0, 49), RECT{164, 140, 232, 170}, DT_CENTER));
    EXPECT_TRUE(ShowsText(u"Activity", 15, 900, Rgb(51, 0, 102), RECT{42, 98, 232, 120}, 0));
    EXPECT_TRUE(ShowsText(u"Inactivity", 15, 900, Rgb(51, 0, 102), RECT{42, 292, 232, 310}, 0));
    EXPECT_FALSE(ShowsText(u"You are Inactive", 15, 900, 0, RECT{10, 70, 232, 90}, 0));

    // The arrow heads of the two markers, where the score and the norm put them.
    const int normY = large ? 2 * 280 - 132 : 280 - 4 * 16;
    const int scoreY = large ? 2 * 280 - 160 : 280 - 4 * 20;
    const int k = large ? 2 : 1;
    EXPECT_EQ(At(k * 8 + k * 28, normY + k * 6), BitmapPixel(Small(410), k * 28, k * 6));
    EXPECT_EQ(At(k * 8 + k * 28, scoreY + k * 6), BitmapPixel(Small(412), k * 28, k * 6));
    EXPECT_EQ(BitmapPixel(Small(412), k * 28, k * 6), Rgb(0xd0, 0x14, 0x14));

    // Details: the explanation of test 1 in a pop-up over the lower part.
    Click(IdButton1);
    ASSERT_EQ(PopupPage, ConclusionPopup);
    const RECT popup = RectOf(PopupWindow);
    EXPECT_EQ(popup.top, large ? 160 : 80);
    EXPECT_EQ(popup.right - popup.left, large ? 480 : 240);
    HWND view = Control(IdText1, PopupWindow);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextViewWindow, view);
    std::u16string explanation = std::u16string(ExplanationText[0]) + ExplanationText[1] +
                                 ExplanationText[2] + CompareClosingText[0];
    EXPECT_EQ(TextOf(view), explanation);
    EXPECT_EQ(TextBuffer[0], 0);
    // The page's buttons do nothing under the pop-up, even where it leaves them bare.
    SendMessageW(Main(), WM_COMMAND, IdOption1, 0);
    SendMessageW(Main(), WM_COMMAND, IdButton1, 0);
    hl::RunUntilIdle();
    EXPECT_EQ(CurrentPage, TestResultPage);
    EXPECT_EQ(CountControls(IdText1, PopupWindow), 1);
    Click(IdButton1, PopupWindow);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_EQ(TextViewWindow, nullptr);

    // Statistics: group A with the verdict and an orange bar 10 wide.
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(StatisticsMode, 1);
    EXPECT_EQ(CurrentGroup, 1);
    EXPECT_EQ(Control(IdButton1), nullptr);
    EXPECT_EQ(Control(IdButton2), nullptr);
    EXPECT_EQ(Control(IdOption1), nullptr);
    EXPECT_EQ(AtLogical(184, 100), Rgb(255, 153, 51));
    EXPECT_EQ(AtLogical(193, 100), Rgb(255, 153, 51));
    EXPECT_EQ(AtLogical(194, 100), Rgb(0, 0, 0));
    EXPECT_EQ(AtLogical(223, 100), Rgb(0, 0, 0));
    // No bar on the rows not taken: their names and "not yet" in grey.
    EXPECT_NE(AtLogical(186, 124), Rgb(0, 0, 0));
    EXPECT_TRUE(ShowsText(u"1) You are Active", 15, 700, Rgb(68, 68, 68), RECT{22, 96, 176, 120}, 0));
    EXPECT_TRUE(ShowsText(u"2) Sociability", 15, 700, Rgb(156, 154, 156), RECT{22, 120, 176, 144}, 0));
    for (int row = 2; row <= 7; ++row)
        EXPECT_TRUE(ShowsText(u"not yet", 15, 700, Rgb(156, 154, 156),
                              RECT{184, 72 + 24 * row, 234, 92 + 24 * row}, DT_CENTER));
    EXPECT_TRUE(ShowsText(u"Nobody", 15, 700, Rgb(153, 0, 51), RECT{100, 296, 240, 320}, 0));

    // Home, and the score survives a restart.
    TapAt(31, 302);
    ASSERT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 24), 20.0f);
    Restart(GetParam());
    EXPECT_EQ(ProfileScore(1, 1), 20.0f);
    OpenTestMenu();
    ExpectBitmapAt(Small(402), 18 + 167, 48 + 48, 20, 8);
    ExpectBitmapAt(Small(400), 18 + 167, 48 + 72, 30, 8);
}

// "Please answer.." over the question page: when it closes, the page is
// whole again, its banner, title tab and rule with it.
TEST_P(FlowTest, TheQuestionPageIsWholeAfterABox) {
    OpenTestMenu();
    StartRow(1);
    const std::vector<uint32_t> shown = lftest::ScreenPixels();
    hl::QueueAnswer(IDOK);
    TapNext();
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(lftest::ScreenDifference(lftest::ScreenPixels(), shown), "");
}

TEST_P(FlowTest, TheQuestionPagesAnswersArrowsAndBoxes) {
    OpenTestMenu();
    StartRow(1);

    // Next on an unanswered question: the error box, and the page stays.
    hl::QueueAnswer(IDOK);
    TapNext();
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Before you move to the next question please answer this one!");
    EXPECT_EQ(hl::Boxes()[0].caption, u"Please answer..");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_ICONERROR));
    EXPECT_EQ(CurrentQuestion, 1);

    // Pressed on YES and lifted on NO: YES is stored and the page leads on.
    PressAt(CellX(AnswerYes), kCellY);
    DWORD before = GetTickCount();
    LiftAt(CellX(AnswerNo), kCellY);
    EXPECT_EQ(GetTickCount() - before, 200u);
    EXPECT_EQ(TestAnswers[1], AnswerYes);
    ASSERT_EQ(CurrentQuestion, 2);

    // Lifted off the cells: the answer stays and so does the question.
    PressAt(CellX(AnswerNo), kCellY);
    before = GetTickCount();
    LiftAt(120, 150);
    EXPECT_EQ(GetTickCount(), before);
    EXPECT_EQ(CurrentQuestion, 2);
    EXPECT_EQ(TestAnswers[2], AnswerNo);
    EXPECT_EQ(AnswerTapped, 0);

    // A changed answer only changes the choice: the cell turns green.
    TapAt(CellX(AnswerMaybe), kCellY);
    EXPECT_EQ(CurrentQuestion, 2);
    EXPECT_EQ(TestAnswers[2], AnswerMaybe);
    const int maybeX = 8 + 78;
    EXPECT_EQ(AtLogical(maybeX + 4, 220 + 36), BitmapPixel(Small(343), Device(4), Device(36)));
    EXPECT_EQ(AtLogical(8 + 4, 220 + 36), BitmapPixel(Small(341), Device(4), Device(36)));

    // The cells' edges: x + 68 is YES, the gap and the row's 41st line nothing.
    TapNext();
    ASSERT_EQ(CurrentQuestion, 3);
    TapAt(8 + 70, kCellY);
    TapAt(8 + 30, 220 + 40);
    EXPECT_EQ(TestAnswers[3], 0);
    PressAt(8 + 68, kCellY);
    EXPECT_EQ(TestAnswers[3], AnswerYes);
    LiftAt(8 + 68, 220 + 39);
    EXPECT_EQ(CurrentQuestion, 4);

    // Back to question 1: its answer shows, and the previous arrow is gone.
    TapPrevious();
    TapPrevious();
    TapPrevious();
    ASSERT_EQ(CurrentQuestion, 1);
    TapPrevious();
    EXPECT_EQ(CurrentQuestion, 1);
    EXPECT_EQ(AtLogical(182, 300), Rgb(220, 220, 220));
    EXPECT_EQ(AtLogical(8 + 4, 220 + 36), BitmapPixel(Small(343), Device(4), Device(36)));

    // Home: No keeps the question, Yes leaves for the test menu unscored.
    hl::QueueAnswer(IDNO);
    TapHome();
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[1].text, u"Do you want to abandon and go back to the main menu?");
    EXPECT_EQ(hl::Boxes()[1].caption, u"Abandon this page");
    EXPECT_EQ(hl::Boxes()[1].type, UINT(MB_ICONWARNING | MB_YESNO));
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentQuestion, 1);
    hl::QueueAnswer(IDYES);
    TapHome();
    EXPECT_EQ(CurrentPage, TestMenuPage);
    EXPECT_EQ(CurrentTest, 0);
    EXPECT_EQ(CurrentGroup, 1);
    EXPECT_EQ(ProfileScore(1, 1), 0.0f);

    // A second test in the same visit starts with no answers.
    StartRow(2);
    EXPECT_EQ(CurrentTest, 2);
    for (int q = 0; q < AnswerSlots; ++q) EXPECT_EQ(TestAnswers[q], 0) << q;
    EXPECT_EQ(AtLogical(8 + 4, 220 + 36), BitmapPixel(Small(341), Device(4), Device(36)));
    PressAt(CellX(AnswerNo), kCellY);
    LiftAt(CellX(AnswerNo), kCellY);
    EXPECT_EQ(CurrentQuestion, 2);
}

// Every test from the test menu to its score, each on another of the six
// screens: the menu's arrows to its group, its row, every question answered
// YES by a press and a lift on the cell, and the score the key gives.
TEST_F(InnerscopeTest, EveryTestRunsFromTheMenuToItsScoreOnEveryScreen) {
    const ScreenCase kMode6{"mode 6", 480, 480, 192};
    const ScreenCase* screens[] = {&kMode1, &kMode2, &kMode3, &kMode4, &kMode5, &kMode6};
    for (int test = 1; test <= TestCount; ++test) {
        const ScreenCase& screen = *screens[(test - 1) % 6];
        SCOPED_TRACE(testing::Message() << "test " << test << " in " << screen.name);
        Start(screen);
        TapAt(PageLayout.OriginX + 30, PageLayout.OriginY + 30);
        ASSERT_EQ(CurrentPage, TestMenuPage);
        const int group = GroupOfTest(test);
        while (CurrentGroup < group) TapAt(PageLayout.NextX + 16, PageLayout.NextY + 14);
        TapAt(PageLayout.OriginX + 40, PageLayout.OriginY + 24 * (RowOfTest(test) + 1) + 10);
        ASSERT_EQ(CurrentPage, QuestionPage);
        ASSERT_EQ(CurrentTest, test);
        for (int q = 1; q <= TestQuestionCount(test); ++q) {
            ASSERT_EQ(CurrentQuestion, q);
            PressAt(PageLayout.OriginX + 34, PageLayout.OriginY + 20);
            LiftAt(PageLayout.OriginX + 34, PageLayout.OriginY + 20);
        }
        ASSERT_EQ(CurrentPage, TestResultPage);
        int yes = 0;
        for (const char* k = TestKey(test); *k; ++k) yes += *k == 'Y';
        EXPECT_EQ(ProfileScore(1, test), float(yes));
        EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 20 + 4 * test), float(yes));
        EXPECT_NE(Control(IdButton2), nullptr);
    }
}

// "Please answer.." left open while the screen turns follows the screen,
// and its OK still leaves the question page as it was.
class AnswerBoxAcrossTurnsTest : public InnerscopeTest,
                                 public ::testing::WithParamInterface<lftest::TurnCase> {};

TEST_P(AnswerBoxAcrossTurnsTest, TheOpenBoxFollowsTheScreenAndAnswers) {
    Start(GetParam().screen);
    TapAt(PageLayout.OriginX + 30, PageLayout.OriginY + 30);  // the tests row
    TapAt(60, 48 + 24 * 2 + 10);                              // test 1
    ASSERT_EQ(CurrentPage, QuestionPage);
    hl::BoxRecord box = AnswerAcrossTurns(GetParam().turns, 0, [this] { TapAt(216, 302); });  // Next
    EXPECT_EQ(box.caption, u"Please answer..");
    EXPECT_EQ(box.answer, IDOK);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentQuestion, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerBoxAcrossTurnsTest,
                         ::testing::Values(lftest::TurnCase{kMode1, 1}, lftest::TurnCase{kMode3, 1},
                                           lftest::TurnCase{kMode3, 2}),
                         lftest::TurnCaseName);

}  // namespace
}  // namespace istest
