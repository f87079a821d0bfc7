// Readings through the headless host with the program's own texts, in four
// screen modes: a whole topic answered by taps with its reading after every
// answer and its summary at the end, going back through the readings, the
// multi-select readings, the information pop-up from the results page and
// the section menu, and the no-ring answer of the gifts topic.
#include <string>

#include "creaseway_fixture.h"
#include "creaseway_texts.h"
#include "reading_texts.h"

namespace cwtest {
namespace {

using namespace creaseway;

Text Reading(int slot, int v) { return ReadingAnswerText[AnswerTextIndex(slot, v)]; }
Text Sentence(int slot, int v) { return SummaryAnswerText[AnswerTextIndex(slot, v)]; }

class ReadingFlowTest : public CreasewayTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(GetParam());
    }

    // Taps a choice of the question where its picture draws it.
    void TapCell(int slot, int cell) {
        const auto& choices = DrawnChoices(slot);
        const auto found = choices.find(cell);
        ASSERT_NE(found, choices.end()) << "slot " << slot << " cell " << cell;
        TapAt(PictureOriginX + found->second[0].x, PictureOriginY + found->second[0].y);
    }
    void TapNone() { TapAt(NoneButtonX + 26, NoneButtonY + 16); }

    // The reading view of the page, and its text.
    HWND View() const { return Control(IdText1); }
    Text ViewText() const { return TextOf(View()); }

    // The view shows its text: dark pixels inside it, white around them.
    void ExpectTextDrawnIn(HWND view) {
        ASSERT_NE(view, nullptr);
        const RECT r = RectOf(view);
        int dark = 0, white = 0;
        for (int y = r.top + 2; y < r.bottom - 2; y += 2)
            for (int x = r.left + 2; x < r.right - 20; x += 2) {
                const uint32_t p = At(x, y);
                dark += (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80;
                white += p == kWhite;
            }
        EXPECT_GT(dark, 40);
        EXPECT_GT(white, 10 * dark / 4);
    }

    // From the topic's first question to its question q, through the
    // readings of the questions before it (they must be answered).
    void ForwardTo(int q) {
        for (int i = 1; i < q; ++i) {
            TapNext();
            TapNext();
        }
        ASSERT_EQ(CurrentQuestion, q);
        ASSERT_EQ(ReadingMode, 0);
    }
};

TEST_P(ReadingFlowTest, AWholeTopicReadsAfterEveryAnswerAndEndsInItsSummary) {
    ToTopic(1, 6);  // the Mercury Line: questions 23, 24 and the arc
    EXPECT_EQ(View(), nullptr);
    TapCell(23, 1);
    TapCell(23, 2);
    EXPECT_EQ(RawAnswer(1, 23), 2);
    TapNext();
    ASSERT_EQ(ReadingMode, 1);
    EXPECT_EQ(ViewText(), Reading(23, 2));
    ExpectTextDrawnIn(View());
    EXPECT_EQ(ResultTextBuffer[0], 0);
    // A repaint keeps the view and its text.
    HWND view = View();
    Repaint();
    EXPECT_EQ(View(), view);
    EXPECT_EQ(ViewText(), Reading(23, 2));
    EXPECT_EQ(ResultTextBuffer[0], 0);

    TapNext();
    EXPECT_EQ(View(), nullptr);
    TapCell(24, 1);
    TapNext();
    EXPECT_EQ(ViewText(), Reading(24, 1));
    TapNext();
    // The arc: ticked, unticked, then None.
    TapCell(25, 1);
    EXPECT_EQ(RawMark(1, 33), 1);
    TapNext();
    EXPECT_EQ(ViewText(), ReadingMarkText[32]);
    TapPrevious();
    TapCell(25, 1);
    EXPECT_EQ(RawAnswer(1, 25), 0);
    TapNone();
    EXPECT_EQ(RawAnswer(1, 25), 2);
    TapNext();
    EXPECT_EQ(ViewText(), u"\r\nYour dont have the arc.");

    TapNext();
    ASSERT_EQ(CurrentQuestion, 4);
    EXPECT_EQ(ViewText(), Sentence(23, 2) + EL + Sentence(24, 1) + LB);
    ExpectTextDrawnIn(View());
    EXPECT_EQ(ReadingViewCreated, 1);
    EXPECT_EQ(CountControls(IdText1), 1);

    // The menu button leaves without asking; the topic is ticked as done.
    TapMenuButton();
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(IsTopicComplete(6), 1);
    // The main menu saves: the three answers and the arc's cleared mark.
    TapAt(2 * (IsLandscapeMode() ? 40 : 0) + 230, 8);
    ASSERT_EQ(CurrentPage, MainMenuPage);
    const std::vector<BYTE> stored = StoredValue(u"GameStatus");
    ASSERT_EQ(stored.size(), size_t(PalmRecord::Size));
    EXPECT_EQ(ReadRecordInt(stored.data(), 112), 2);
    EXPECT_EQ(ReadRecordInt(stored.data(), 116), 1);
    EXPECT_EQ(ReadRecordInt(stored.data(), 120), 2);
    EXPECT_EQ(ReadRecordInt(stored.data(), 552), 0);
}

TEST_P(ReadingFlowTest, GoingBackShowsTheQuestionAgainOrTheReadingBefore) {
    ToTopic(1, 2);  // the Head Line
    TapCell(7, 3);
    TapNext();
    EXPECT_EQ(ViewText(), Reading(7, 3));
    TapPrevious();
    EXPECT_EQ(ReadingMode, 0);
    EXPECT_EQ(View(), nullptr);
    TapNext();
    EXPECT_EQ(ViewText(), Reading(7, 3));
    TapNext();
    ASSERT_EQ(CurrentQuestion, 2);
    TapPrevious();  // from question 2 back to the reading of question 1
    EXPECT_EQ(CurrentQuestion, 1);
    EXPECT_EQ(ReadingMode, 1);
    EXPECT_EQ(ViewText(), Reading(7, 3));
    // A new answer to question 1 is read afresh.
    TapPrevious();
    TapCell(7, 6);
    TapNext();
    EXPECT_EQ(ViewText(), Reading(7, 6));
    TapNext();
    hl::QueueAnswer(IDYES);
    TapMenuButton();
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(RawAnswer(1, 7), 6);
}

// A multi-select question (or a None answer) tapped on its picture, and the
// reading it gives.
struct MarkCase {
    const char* name;
    int section, topic, question, slot;
    std::vector<int> cells;  // tapped in this order; 0 is the None button
    Text (*expected)();
};

const MarkCase kMarkCases[] = {
    {"breaks 3 then 1 are read 1 then 3", 1, 1, 3, 3, {3, 1},
     [] { return Text(ReadingMarkText[0]) + ReadingMarkText[2]; }},
    {"saturn line none after its age scale", 1, 4, 3, 18, {2, 0},
     [] { return Text(SaturnAgePreamble) + u"\r\nYou have nothing extra in your Saturn Line."; }},
    {"saturn line marks after its age scale", 1, 4, 4, 19, {4, 1},
     [] { return Text(SaturnAgePreamble) + ReadingMarkText[24] + ReadingMarkText[27]; }},
    {"no fork", 1, 1, 5, 5, {2, 0}, [] { return Text(u"You have no fork marks in your Heart Line."); }},
    {"an escape line with two places", 3, 1, 5, 61, {1, 5},
     [] { return Text(ReadingMarkText[65]) + ReadingMarkText[69]; }},
    {"every opportunity line", 3, 1, 6, 62, {7, 6, 5, 4, 3, 2, 1},
     [] {
         Text t;
         for (int m = 71; m <= 77; ++m) t += ReadingMarkText[m - 1];
         return t;
     }},
};

TEST_P(ReadingFlowTest, MultiSelectReadingsFollowTheMarksNotTheTaps) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        const int topicNumber = TopicNumberOf(c.section, c.topic);
        AnswerTopic(1, topicNumber);
        const QuestionEntry& q = QuestionCatalogue[c.slot - 1];
        SetRawAnswer(1, c.slot, 0);
        for (int m = q.firstMark; m != 0 && m <= q.lastMark; ++m) SetRawMark(1, m, 0);
        ToTopic(c.section, c.topic);
        ForwardTo(c.question);
        for (int cell : c.cells) {
            if (cell == 0) TapNone();
            else TapCell(c.slot, cell);
        }
        TapNext();
        ASSERT_EQ(ReadingMode, 1);
        EXPECT_EQ(ViewText(), c.expected());
        hl::QueueAnswer(IDYES);
        TapMenuButton();
        ASSERT_EQ(CurrentPage, PalmLinesMenuPage + c.section - 1);
        TapAt(2 * (IsLandscapeMode() ? 40 : 0) + 230, 8);  // the exit box, to the main menu
        ASSERT_EQ(CurrentPage, MainMenuPage);
    }
}

TEST_P(ReadingFlowTest, ThePopUpShowsTheSummaryFromTheResultsAndTheIntroductionFromTheMenu) {
    AnswerTopic(1, 6);
    AnswerTopic(1, 1, true);
    TapMainMenuRow(5);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    const auto badge = [&](int k) {
        TapAt(PageLayout.OriginX + 160, PageLayout.OriginY + (k + 1) * PageLayout.RowPitch + 8);
    };
    const int popupTop = IsTallMode() ? 38 : 0;
    const auto closePopup = [&] {
        TapAt(227, popupTop + 12);
        ASSERT_EQ(PopupPage, 0);
    };

    badge(6);
    ASSERT_EQ(PopupPage, InformationPopup);
    EXPECT_EQ(TextOf(Control(IdText1, PopupWindow)),
              LB + Sentence(23, 1) + EL + Sentence(24, 1) + LB + SummaryMarkText[32]);
    ExpectTextDrawnIn(Control(IdText1, PopupWindow));
    EXPECT_EQ(PopupShowsSummary, 0);
    EXPECT_EQ(CurrentPage, StatisticsPage);
    closePopup();

    // The Heart Line answered with its first choices and None everywhere.
    badge(1);
    ASSERT_EQ(PopupPage, InformationPopup);
    EXPECT_EQ(TextOf(Control(IdText1, PopupWindow)), LB + Sentence(1, 1) + EL + Sentence(2, 1) + LB + LB +
                                                        Sentence(5, 1) + LB);
    closePopup();

    // The section menu's info icons: the introductions.
    TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 14);
    ASSERT_EQ(CurrentPage, MainMenuPage);
    ToSectionMenu(1);
    for (int row : {1, 6}) {
        TapInfoIcon(row);
        ASSERT_EQ(PopupPage, InformationPopup);
        EXPECT_EQ(TextOf(Control(IdText1, PopupWindow)), LB + IntroductionText[row - 1]);
        closePopup();
    }
}

TEST_P(ReadingFlowTest, NoRingOfSolomonRightAfterStartUp) {
    // The gifts topic with its other questions answered: only the girdle of
    // creativity is ticked.
    AnswerTopic(1, 13, true);
    SetRawAnswer(1, 57, 0);
    SetRawMark(1, 60, 1);
    SetRawAnswer(1, 59, 1);
    ToTopic(3, 1);
    TapNone();
    EXPECT_EQ(RawAnswer(1, 57), 4);
    TapNext();
    EXPECT_EQ(ViewText(), u"\r\nYou have no ring of Solomon.");
    for (int q = 2; q <= 6; ++q) {
        TapNext();
        TapNext();
        ASSERT_EQ(CurrentQuestion, q);
    }
    TapNext();
    ASSERT_EQ(CurrentQuestion, 7);
    EXPECT_EQ(ViewText(), LB + SummaryMarkText[59]);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadingFlowTest, ::testing::Values(kPortrait, kLandscape, kLarge, kSquare),
                         ScreenCaseName);

}  // namespace
}  // namespace cwtest
