// The questionnaire page as a person uses it: a whole topic answered by taps
// from the first run to a restart, backward navigation and abandon, the
// multi-select questions with None, the large, landscape and square screens,
// and C1 q1's None button.
#include <algorithm>

#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

constexpr uint32_t kBar = Rgb(220, 220, 220);

class QuestionnaireTest : public CreasewayTest {
protected:
    // A tap at a device point, handled first alone: the repaint it asks
    // for, then everything runs.
    RECT TapDevice(int x, int y) {
        SendTap(Main(), x, y);
        RECT r{};
        GetUpdateRect(Main(), &r, FALSE);
        hl::RunUntilIdle();
        return r;
    }
    RECT Tap(int x, int y) { return TapDevice(Device(x), Device(y)); }
    int TickAt(int x, int y, int w = 40, int h = 34) { return CountColour(kTickGreen, x, y, x + w, y + h); }
    // Whether a bottom-bar button's place shows the bar alone.
    bool BarOnly(int x) { return CountColour(kBar, x, 288, x + 32, 316) == 32 * 28; }
    size_t Boxes() const { return hl::Boxes().size(); }
};

TEST_F(QuestionnaireTest, AWholeTopicFromTheFirstRunToARestart) {
    Start(kPortrait);
    EXPECT_GT(CountColour(Rgb(128, 0, 0), 84, 156, 226, 172), 10) << "the name \"Nobody\"";

    TapAt(100, 188);
    ASSERT_EQ(CurrentPage, PalmLinesMenuPage);
    TapAt(120, 265);  // row 6, the Mercury Line
    ASSERT_EQ(CurrentPage, QuestionPage);
    ASSERT_EQ(CurrentTopic, 6);
    EXPECT_TRUE(PictureOnScreen(516, 10, 57, 220, 220));
    EXPECT_GT(CountColour(Rgb(180, 0, 0), 70, 9, 99, 23), 5) << "the question number";
    EXPECT_GT(CountColour(0, 112, 9, 139, 23), 5) << "the count";
    EXPECT_TRUE(BarOnly(166)) << "no previous button on question 1";
    EXPECT_FALSE(BarOnly(200));
    EXPECT_FALSE(BarOnly(15));

    hl::QueueAnswer(IDOK);
    TapAt(215, 300);
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(ReadingMode, 0);

    const RECT area{0, 60, 240, 279};
    RECT asked = Tap(60, 160);
    EXPECT_TRUE(EqualRect(&asked, &area));
    EXPECT_EQ(GetAnswer(23), 1);
    EXPECT_GT(TickAt(10, 189), 40);
    asked = Tap(170, 160);
    EXPECT_TRUE(EqualRect(&asked, &area));
    EXPECT_EQ(GetAnswer(23), 2);
    EXPECT_GT(TickAt(140, 187), 40);
    EXPECT_EQ(TickAt(10, 189), 0);

    TapAt(215, 300);
    ASSERT_EQ(ReadingMode, 1);
    const RECT view = RectOf(Control(IdText1));
    EXPECT_TRUE(EqualRect(&view, &(const RECT&)RECT{10, 44, 230, 264}));
    EXPECT_FALSE(BarOnly(166));
    EXPECT_FALSE(BarOnly(200));

    TapAt(215, 300);  // question 2
    Tap(60, 160);
    EXPECT_EQ(GetAnswer(24), 1);
    TapAt(215, 300);
    TapAt(215, 300);  // question 3, the arc
    ASSERT_EQ(CurrentQuestion, 3);
    EXPECT_TRUE(PictureOnScreen(518, 10, 57, 220, 220, {RECT{170, 242, 224, 274}}));  // the None button over it
    Tap(100, 120);
    EXPECT_EQ(GetMark(33), 1);
    EXPECT_EQ(GetAnswer(25), 1);
    Tap(100, 120);
    EXPECT_EQ(GetMark(33), 0);
    EXPECT_EQ(GetAnswer(25), 0);
    Tap(190, 255);  // None
    EXPECT_EQ(GetAnswer(25), 2);
    EXPECT_GT(TickAt(170, 242), 40);

    TapAt(215, 300);
    TapAt(215, 300);  // the summary: the menu button alone
    ASSERT_EQ(CurrentQuestion, 4);
    EXPECT_TRUE(BarOnly(166));
    EXPECT_TRUE(BarOnly(200));
    EXPECT_FALSE(BarOnly(15));
    TapAt(30, 300);
    EXPECT_EQ(Boxes(), 1u);
    ASSERT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_GT(TickAt(202, 251, 23, 32), 20);

    TapAt(230, 8);
    ASSERT_EQ(CurrentPage, MainMenuPage);
    std::vector<BYTE> stored = StoredValue(GameStatusValueName);
    ASSERT_EQ(stored.size(), size_t(PalmRecord::Size));
    EXPECT_EQ(ReadRecordInt(stored.data(), 112), 2);
    EXPECT_EQ(ReadRecordInt(stored.data(), 116), 1);
    EXPECT_EQ(ReadRecordInt(stored.data(), 120), 2);
    EXPECT_EQ(ReadRecordInt(stored.data(), 552), 0);
    TapAt(230, 8);
    EXPECT_TRUE(hl::QuitPosted());

    Boot(kPortrait);
    Launch();
    TapAt(100, 188);
    EXPECT_GT(TickAt(202, 251, 23, 32), 20);
}

TEST_F(QuestionnaireTest, BackwardNavigationAndAbandon) {
    Start(kPortrait);
    ToTopic(1, 2);  // the Head Line
    Tap(199, 144);  // origin 3
    EXPECT_EQ(GetAnswer(7), 3);
    TapAt(215, 300);
    ASSERT_EQ(ReadingMode, 1);
    TapAt(180, 300);  // previous: the question again, with its tick
    ASSERT_EQ(ReadingMode, 0);
    ASSERT_EQ(CurrentQuestion, 1);
    EXPECT_GT(TickAt(176, 127), 40);
    TapAt(180, 300);  // nothing before question 1
    EXPECT_EQ(ReadingMode, 0);
    EXPECT_EQ(CurrentQuestion, 1);
    TapAt(215, 300);
    TapAt(215, 300);
    ASSERT_EQ(CurrentQuestion, 2);
    TapAt(180, 300);  // the reading of question 1
    EXPECT_EQ(CurrentQuestion, 1);
    EXPECT_EQ(ReadingMode, 1);
    TapAt(215, 300);
    ASSERT_EQ(CurrentQuestion, 2);
    hl::QueueAnswer(IDNO);
    TapAt(30, 300);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentQuestion, 2);
    hl::QueueAnswer(IDYES);
    TapAt(30, 300);
    ASSERT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(GetAnswer(7), 3);
    EXPECT_EQ(TickAt(202, 91 + 32, 23, 32), 0);
}

TEST_F(QuestionnaireTest, MarksAndNoneOnTheMultiSelectQuestions) {
    Start(kPortrait);
    const struct {
        int section, topic, question;
        std::vector<POINT> taps;     // logical, mode 1
        int slot, answer;
        std::vector<int> marks;      // set afterwards
        std::vector<POINT> ticks;    // tick corners expected
    } cases[] = {
        // A1 q3: the break below Saturn, then the one below Mercury.
        {1, 1, 3, {{60, 222}, {60, 100}}, 3, 1, {1, 3}, {{18, 107}, {34, 207}}},
        // A1 q5: None is the fifth answer.
        {1, 1, 5, {{114, 172}}, 5, 5, {}, {{87, 156}}},
        // A4 q3: None at the top right, its tick a little lower.
        {1, 4, 3, {{212, 72}}, 18, 2, {}, {{186, 60}}},
        // C1 q5: one escape line, ticked in both of its places.
        {3, 1, 5, {{49, 161}}, 61, 1, {66}, {{32, 145}, {94, 233}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        CurrentSection = c.section;
        CurrentTopic = c.topic;
        CurrentQuestion = c.question;
        ReadingMode = 0;
        ShowPage(QuestionPage);
        for (const POINT& p : c.taps) TapAt(p.x, p.y);
        EXPECT_EQ(GetAnswer(c.slot), c.answer);
        const QuestionEntry& q = QuestionCatalogue[c.slot - 1];
        for (int m = q.firstMark; q.kind == MultiSelect && m <= q.lastMark; ++m) {
            const bool set = std::find(c.marks.begin(), c.marks.end(), m) != c.marks.end();
            EXPECT_EQ(GetMark(m), set ? 1 : 0) << "mark " << m;
        }
        for (const POINT& t : c.ticks) EXPECT_GT(TickAt(t.x, t.y), 40) << t.x << "," << t.y;
    }
}

TEST_F(QuestionnaireTest, TheLargeScreenDoublesEverythingButThePictureIsPlacedByTheScale) {
    Start(kLarge);
    ToTopic(1, 1);
    EXPECT_TRUE(PictureOnScreen(479, 20, 114, 440, 440));
    const RECT asked = TapDevice(40, 300);  // logical (20, 150): answer 1
    EXPECT_EQ(GetAnswer(1), 1);
    EXPECT_TRUE(EqualRect(&asked, &(const RECT&)RECT{0, 120, 480, 558}));
    EXPECT_GT(TickAt(32, 234, 80, 68), 150);
    // The menu button of the bar at device (30, 576).
    hl::QueueAnswer(IDYES);
    hl::Tap(40, 590);
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
}

TEST_F(QuestionnaireTest, LandscapeKeepsTheQuestionOverThePictureAfterAnAnswer) {
    Start(kLandscape);
    SetRawAnswer(1, 16, 1);
    SetRawAnswer(1, 17, 1);
    ToTopic(1, 4);
    for (int i = 0; i < 4; ++i) TapNext();
    ASSERT_EQ(CurrentQuestion, 3);
    ASSERT_EQ(ReadingMode, 0);
    EXPECT_EQ(PictureOriginX, 40);
    // The picture, under its None button and above the question's band.
    EXPECT_TRUE(PictureOnScreen(511, 40, 20, 240, 220, {RECT{226, 20, 280, 52}, RECT{40, 225, 280, 240}}));
    const int red = CountColour(Rgb(255, 0, 0), 40, 225, 280, 240);
    EXPECT_GT(red, 20) << "the question text";
    EXPECT_EQ(CountColour(kSkin, 40, 225, 280, 240), 0) << "the text on a clear band";
    const RECT asked = Tap(240, 45);  // None
    EXPECT_TRUE(EqualRect(&asked, &(const RECT&)RECT{0, 20, 320, 240}));
    EXPECT_EQ(GetAnswer(18), 2);
    EXPECT_EQ(NoneButtonX, 226);
    EXPECT_GT(TickAt(226, 23), 40);
    EXPECT_EQ(CountColour(Rgb(255, 0, 0), 40, 225, 280, 240), red) << "the text after the partial repaint";
    // The buttons stand above the picture: the picture's top row answers
    // and navigates nothing, the buttons navigate and answer nothing.
    Tap(300, 21);
    EXPECT_EQ(CurrentQuestion, 3);
    EXPECT_EQ(GetAnswer(18), 2);
}

TEST_F(QuestionnaireTest, OnTheSquareScreenATapAnswersOrNavigatesNeverBoth) {
    Start(kSquare);
    ToTopic(1, 1);
    Tap(215, 24);  // the picture's top, under the next button's row
    EXPECT_EQ(GetAnswer(1), 2);
    EXPECT_EQ(ReadingMode, 0);
    Tap(224, 9);  // the next button
    ASSERT_EQ(ReadingMode, 1);
    EXPECT_EQ(GetAnswer(1), 2);
    EXPECT_EQ(AnswerAreaOnly, 0);
    EXPECT_EQ(CountControls(IdText1), 1);
    EXPECT_GT(CountColour(Rgb(180, 0, 0), 70, 4, 99, 20), 5) << "the header of the reading";
}

// In the button row of the landscape and square screens the menu button's
// area ends on the column where the previous button is drawn: a tap there
// goes back, and asks nothing.
class ButtonRowTest : public QuestionnaireTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ButtonRowTest, TheColumnWhereMenuAndPreviousMeetWorksOneButton) {
    Start(GetParam());
    SetRawAnswer(1, 26, 1);
    ToTopic(2, 1);
    TapNext();
    ASSERT_EQ(ReadingMode, 1);
    Tap(PageLayout.PrevX, 9);  // the menu button's last column, the previous button's first
    EXPECT_EQ(Boxes(), 0u) << "no question to abandon";
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(ReadingMode, 0) << "the question asked again";
    EXPECT_EQ(CurrentQuestion, 1);
    // The menu button's own columns still ask.
    hl::QueueAnswer(IDYES);
    Tap(PageLayout.PrevX - 1, 9);
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(CurrentPage, FingersMenuPage);
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonRowTest, ::testing::Values(kLandscape, kSquare, kLargeLandscape),
                         ScreenCaseName);

TEST_F(QuestionnaireTest, TheRingOfSolomonHasANoneButtonOfItsOwn) {
    Start(kPortrait);
    ToTopic(3, 1);
    EXPECT_TRUE(PictureOnScreen(NoneButtonBitmap, 148, 206, 54, 32));
    TapAt(175, 222);
    EXPECT_EQ(GetAnswer(57), 4);
    EXPECT_GT(TickAt(148, 206), 40);
    // The button stays in its place after a question with a None of its own.
    CurrentQuestion = 2;
    ShowPage(QuestionPage);
    EXPECT_EQ(NoneButtonX, 0 + 10);
    CurrentQuestion = 1;
    ShowPage(QuestionPage);
    EXPECT_EQ(NoneButtonX, 148);
    EXPECT_EQ(NoneButtonY, 206);
    EXPECT_GT(TickAt(148, 206), 40);
}

}  // namespace
}  // namespace cwtest
