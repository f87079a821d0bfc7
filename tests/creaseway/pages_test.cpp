// Creaseway's pages reached by taps in several screen modes: the main menu,
// the three section menus with their ticks, the results page with its
// badges and arrows, the information pop-up, and the exit boxes.
#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

class PagesTest : public ScreenTest {
protected:
    // The badge of results row k.
    void TapBadge(int k) {
        TapAt(PageLayout.OriginX + 160, PageLayout.OriginY + (k + 1) * PageLayout.RowPitch + 8);
    }
    void TapResultsButton(int x, int y) { TapAt(x + 16, y + 14); }
};

TEST_P(PagesTest, EveryPageIsReachedByTaps) {
    // Each section menu and back through its exit box.
    for (int section = 1; section <= 3; ++section) {
        ToSectionMenu(section);
        TapExitBox();
        ASSERT_EQ(CurrentPage, MainMenuPage);
        EXPECT_EQ(CurrentSection, 0);
    }
    // Every topic of every section starts at question 1 and its menu button
    // (asked, then Yes) leads back to the section's menu.
    for (int section = 1; section <= 3; ++section) {
        ToSectionMenu(section);
        for (int topic = 1; topic <= (section == 3 ? 3 : 6); ++topic) {
            TapMenuRow(topic);
            ASSERT_EQ(CurrentPage, QuestionPage) << section << "/" << topic;
            EXPECT_EQ(CurrentTopic, topic);
            EXPECT_EQ(CurrentQuestion, 1);
            hl::QueueAnswer(IDYES);
            TapMenuButton();
            ASSERT_EQ(CurrentPage, PalmLinesMenuPage + section - 1);
            EXPECT_EQ(CurrentTopic, 0);
        }
        TapExitBox();
    }
    // The results page steps A, B, C and back, and home leads to page 0.
    TapMainMenuRow(5);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(CurrentSection, 1);
    const int px = PageLayout.PrevX, py = PageLayout.PrevY;
    const int nx = PageLayout.NextX, ny = PageLayout.NextY;
    TapResultsButton(px, py);  // not drawn in section A: nothing
    EXPECT_EQ(CurrentSection, 1);
    TapResultsButton(nx, ny);
    EXPECT_EQ(CurrentSection, 2);
    TapResultsButton(nx, ny);
    EXPECT_EQ(CurrentSection, 3);
    TapResultsButton(nx, ny);  // not drawn in section C: nothing
    EXPECT_EQ(CurrentSection, 3);
    TapResultsButton(px, py);
    EXPECT_EQ(CurrentSection, 2);
    TapResultsButton(PageLayout.HomeX, PageLayout.HomeY);
    EXPECT_EQ(CurrentPage, MainMenuPage);

    // The Profiles page and its "Stats" button: the results of section A.
    TapMainMenuRow(1);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    Click(IdButton1);
    EXPECT_EQ(CurrentPage, StatisticsPage);
    EXPECT_EQ(CurrentSection, 1);
    EXPECT_EQ(Control(IdButton1), nullptr);
}

TEST_P(PagesTest, AnOpenTopicsBadgeStartsItAndACompleteOnesOpensItsSummary) {
    AnswerTopic(1, 2);
    AnswerTopic(1, 3);
    TapMainMenuRow(5);
    TapBadge(2);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    ASSERT_EQ(PopupPage, InformationPopup);
    EXPECT_EQ(PopupTopic, 2);
    EXPECT_EQ(PopupShowsSummary, 0);  // used and cleared by the text
    EXPECT_EQ(CountWindows(u"PopUp"), 1);
    const int popupTop = IsTallMode() ? 38 : 0;
    if (IsLandscapeMode()) {
        // The badges reach past the pop-up: another one replaces it, and the
        // one left closes with its close box.
        TapAt(PageLayout.OriginX + 200, PageLayout.OriginY + 4 * PageLayout.RowPitch + 8);
        EXPECT_EQ(CountWindows(u"PopUp"), 1);
        EXPECT_EQ(PopupTopic, 3);
    }
    TapAt(227, popupTop + 12);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_EQ(CountWindows(u"PopUp"), 0);
    // An open topic's badge starts its questionnaire.
    TapBadge(1);
    EXPECT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(CurrentSection, 1);
    EXPECT_EQ(CurrentTopic, 1);
    EXPECT_EQ(CurrentQuestion, 1);
}

TEST_P(PagesTest, TapsBetweenAndBeyondTheRowsDoNothing) {
    // Beside the exit box of the other modes: nothing in landscape, the end
    // of the program elsewhere.
    if (IsLandscapeMode()) {
        TapAt(230, 5);
        EXPECT_FALSE(hl::QuitPosted());
        EXPECT_EQ(CurrentPage, MainMenuPage);
    }
    // The single lines between the rows of a section menu belong to no row,
    // and section C has no rows 4 to 6.
    ToSectionMenu(1);
    for (int line : {63, 95, 126, 158}) {
        TapAt(PageLayout.OriginX + 120, PageLayout.OriginY + line);
        EXPECT_EQ(CurrentPage, PalmLinesMenuPage) << line;
    }
    TapExitBox();
    ToSectionMenu(3);
    for (int row = 4; row <= 6; ++row) {
        TapMenuRow(row);
        TapInfoIcon(row);
        EXPECT_EQ(CurrentPage, ExtrasMenuPage) << row;
        EXPECT_EQ(PopupPage, 0) << row;
    }
    TapExitBox();
    // On the results page of section C the rows 4 to 6 have no badge.
    TapMainMenuRow(5);
    TapAt(PageLayout.NextX + 16, PageLayout.NextY + 14);
    TapAt(PageLayout.NextX + 16, PageLayout.NextY + 14);
    ASSERT_EQ(CurrentSection, 3);
    for (int k = 4; k <= 6; ++k) {
        TapBadge(k);
        EXPECT_EQ(CurrentPage, StatisticsPage) << k;
        EXPECT_EQ(PopupPage, 0) << k;
    }
}

TEST_P(PagesTest, AProfileOutsideTheThreeShowsNoAnswers) {
    AnswerTopic(1, 1);
    TapMainMenuRow(5);
    ASSERT_EQ(CurrentPage, StatisticsPage);
    WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 7);
    Repaint();
    const int x = Device(PageLayout.OriginX + 110), y = Device(PageLayout.OriginY + 2 * PageLayout.RowPitch - 1);
    EXPECT_EQ(CountColour(kCompletedGreen, x, y, x + Device(104), y + Device(18)), 0);
    EXPECT_GT(CountColour(Rgb(153, 0, 51), Device(PageLayout.HomeX + 80), Device(PageLayout.HomeY + 8),
                          Device(PageLayout.HomeX + 220), Device(PageLayout.HomeY + 24)), 5)
        << "\"Unfiled\"";
    // Its badge starts the topic; next on an unanswered question does nothing.
    TapBadge(1);
    ASSERT_EQ(CurrentPage, QuestionPage);
    TapNext();
    EXPECT_EQ(ReadingMode, 0);
    EXPECT_TRUE(hl::Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PagesTest,
                         ::testing::Values(kPortrait, kLandscape, kLarge, kSquare),
                         ScreenCaseName);

}  // namespace
}  // namespace cwtest
