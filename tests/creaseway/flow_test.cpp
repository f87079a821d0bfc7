// Whole flows through Creaseway's pages as a person taps them: the
// questionnaire's navigation over stored answers with its two questions, the
// ticks and badges of stored answers across a restart, the profiles, the
// exit box, closing from the desktop and a rotation in reading mode.
#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

class FlowTest : public ScreenTest {
protected:
    size_t BoxCount() const { return hl::Boxes().size(); }

    // Tick pixels in the box of menu row k.
    int MenuTickPixels(int k) {
        const int x = Device(Shift() + 202), y = Device(PageLayout.OriginY + 32 * (k - 1));
        return CountColour(kTickGreen, x, y, x + Device(23), y + Device(32));
    }
    // Pixels of one colour on the badge of results row k.
    int BadgePixels(int k, uint32_t colour) {
        const int x = Device(PageLayout.OriginX + 110);
        const int y = Device(PageLayout.OriginY + (k + 1) * PageLayout.RowPitch - 1);
        return CountColour(colour, x, y, x + Device(104), y + Device(18));
    }
    void ExpectQuestion(int q) {
        EXPECT_EQ(CurrentPage, QuestionPage);
        EXPECT_EQ(CurrentQuestion, q);
        EXPECT_EQ(ReadingMode, 0);
        EXPECT_EQ(CountControls(IdText1), 0);
        EXPECT_EQ(ReadingViewCreated, 0);
    }
    void ExpectReading(int q) {
        EXPECT_EQ(CurrentPage, QuestionPage);
        EXPECT_EQ(CurrentQuestion, q);
        EXPECT_EQ(ReadingMode, 1);
        EXPECT_EQ(CountControls(IdText1), 1);
        EXPECT_EQ(TextViewWindow, Control(IdText1));
        EXPECT_EQ(ReadingViewCreated, 1);
        EXPECT_EQ(ResultTextBuffer[0], 0);
    }
};

TEST_P(FlowTest, TheQuestionnaireWalksQuestionsReadingsAndTheSummary) {
    // The Mercury Line, three questions, answered before.
    SetRawAnswer(1, 23, 2);
    SetRawAnswer(1, 24, 1);
    SetRawAnswer(1, 25, 2);
    ToTopic(1, 6);
    ExpectQuestion(1);

    TapPrevious();  // not on question 1
    ExpectQuestion(1);
    TapNext();
    ExpectReading(1);
    TapPrevious();  // the question again, with its answer
    ExpectQuestion(1);
    EXPECT_EQ(GetAnswer(23), 2);
    TapNext();
    TapNext();
    ExpectQuestion(2);
    TapPrevious();  // the reading of question 1
    ExpectReading(1);
    TapNext();
    ExpectQuestion(2);
    TapNext();
    ExpectReading(2);
    TapNext();
    ExpectQuestion(3);
    TapNext();
    ExpectReading(3);
    TapNext();
    ExpectReading(4);  // the summary
    const HWND summary = Control(IdText1);

    // On the summary next and previous do nothing, and the menu button
    // leaves without a question.
    TapNext();
    TapPrevious();
    ExpectReading(4);
    EXPECT_EQ(Control(IdText1), summary);
    const size_t boxes = BoxCount();
    TapMenuButton();
    EXPECT_EQ(BoxCount(), boxes);
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(CountControls(IdText1), 0);
    EXPECT_EQ(CurrentQuestion, 1);
    EXPECT_EQ(ReadingViewCreated, 0);
}

TEST_P(FlowTest, NextAsksForAnAnswerAndTheMenuButtonAsksBeforeLeaving) {
    SetRawAnswer(1, 24, 2);
    ToTopic(1, 6);
    hl::QueueAnswer(IDOK);
    TapNext();
    ASSERT_EQ(BoxCount(), 1u);
    EXPECT_EQ(hl::Boxes()[0].caption, u"Please answer..");
    EXPECT_EQ(hl::Boxes()[0].text,
              u"Before you move to the next question please answer this one by selecting one choice "
              u"(Minimum)!");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_ICONERROR));
    ExpectQuestion(1);

    // Question 2 (reached over a stored answer), then the menu button: No
    // keeps the page, Yes leaves and keeps every answer.
    SetRawAnswer(1, 23, 1);
    TapNext();
    TapNext();
    ExpectQuestion(2);
    hl::QueueAnswer(IDNO);
    TapMenuButton();
    ASSERT_EQ(BoxCount(), 2u);
    EXPECT_EQ(hl::Boxes()[1].caption, u"Abandon this page");
    EXPECT_EQ(hl::Boxes()[1].text, u"Do you want to abandon and go back to the previous menu?");
    EXPECT_EQ(hl::Boxes()[1].type, UINT(MB_ICONWARNING | MB_YESNO));
    ExpectQuestion(2);
    hl::QueueAnswer(IDYES);
    TapMenuButton();
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(GetAnswer(23), 1);
    EXPECT_EQ(GetAnswer(24), 2);
    EXPECT_EQ(MenuTickPixels(6), 0);  // question 3 is still open

    // In a reading the menu button asks too, and Yes takes the view away.
    TapMenuRow(6);
    TapNext();
    ExpectReading(1);
    hl::QueueAnswer(IDYES);
    TapMenuButton();
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(CountControls(IdText1), 0);
}

TEST_P(FlowTest, TicksAndBadgesFollowTheStoredAnswersAcrossARestart) {
    std::vector<BYTE> stored = SeededRecord(1);
    auto answer = [&](int slot, int value) {
        WriteRecordInt(stored.data(), PalmRecord::AnswerOffset(1, slot), value);
    };
    for (int slot = 7; slot <= 10; ++slot) answer(slot, 1);  // A2 complete, its extras None
    answer(11, 2);
    for (int slot = 1; slot <= 5; ++slot) answer(slot, 1);   // A1 without its last question
    for (int slot = 30; slot <= 37; ++slot) answer(slot, 1); // B2 complete
    WriteRecordInt(stored.data(), PalmRecord::MarkOffset(1, 36), 1);
    const ScreenCase screen = GetParam();
    Boot(screen);
    StoreValue(GameStatusValueName, stored);
    Launch();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "after a restart");
        ToSectionMenu(1);
        EXPECT_EQ(MenuTickPixels(1), 0);
        EXPECT_GT(MenuTickPixels(2), 20);
        EXPECT_EQ(MenuTickPixels(3), 0);
        TapExitBox();
        ToSectionMenu(2);
        EXPECT_EQ(MenuTickPixels(1), 0);
        EXPECT_GT(MenuTickPixels(2), 20);
        TapExitBox();

        TapMainMenuRow(5);
        ASSERT_EQ(CurrentPage, StatisticsPage);
        EXPECT_EQ(BadgePixels(1, kCompletedGreen), 0);
        EXPECT_GT(BadgePixels(1, kOpenCream), 100);
        EXPECT_GT(BadgePixels(2, kCompletedGreen), 100);
        EXPECT_EQ(BadgePixels(2, kOpenCream), 0);
        TapAt(PageLayout.NextX + 16, PageLayout.NextY + 14);
        EXPECT_EQ(CurrentSection, 2);
        EXPECT_GT(BadgePixels(2, kCompletedGreen), 100);
        EXPECT_EQ(BadgePixels(3, kCompletedGreen), 0);
        TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 14);
        ASSERT_EQ(CurrentPage, MainMenuPage);

        if (run == 0) {
            // The exit box saves and ends the program; the next start reads it.
            TapExitBox();
            EXPECT_TRUE(hl::QuitPosted());
            EXPECT_EQ(StoredValue(GameStatusValueName), stored);
            Boot(screen);
            Launch();
        }
    }
}

TEST_P(FlowTest, ClosingFromTheDesktopKeepsTheAnswersGivenSinceTheMainMenu) {
    ToTopic(3, 2);
    SetAnswer(63, 5);
    hl::Close();
    hl::RunUntilIdle();
    EXPECT_TRUE(hl::QuitPosted());
    const std::vector<BYTE> stored = StoredValue(GameStatusValueName);
    ASSERT_EQ(stored.size(), size_t(PalmRecord::Size));
    EXPECT_EQ(ReadRecordInt(stored.data(), PalmRecord::AnswerOffset(1, 63)), 5);
}

TEST_P(FlowTest, ASettingsChangeRebuildsTheReadingView) {
    SetRawAnswer(1, 26, 1);
    ToTopic(2, 1);
    TapNext();
    ExpectReading(1);
    const std::u16string text = TextOf(Control(IdText1));
    hl::Rotate();
    hl::RunUntilIdle();
    ExpectReading(1);
    EXPECT_EQ(TextOf(Control(IdText1)), text);
    const RECT r = RectOf(Control(IdText1));
    const bool portrait = IsTallMode();
    EXPECT_EQ(r.top, ScaledY(portrait ? 44 : 30));
    EXPECT_EQ(r.right - r.left, ScaledX(portrait ? 220 : 2 * (PageLayout.LandscapeShift + 110)));
    EXPECT_EQ(r.bottom - r.top, ScaledY(portrait ? 220 : 200));
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowTest, ::testing::Values(kPortrait, kLandscape, kLarge),
                         ScreenCaseName);

// The profiles: choosing one shows its answers only, clearing one empties
// its block alone, editing one reaches the registry with the main menu.
class ProfileFlowTest : public CreasewayTest {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(kPortrait);
    }
    // Profiles page rows (origin 10, 140): the name, the edit and clear icons.
    void TapProfileRow(int row) { TapAt(60, 140 + 34 * (row - 1) + 16); }
    void TapEditIcon(int row) { TapAt(190, 140 + 3 + 34 * (row - 1) + 8); }
    void TapClearIcon(int row) { TapAt(190, 140 + 3 + 34 * (row - 1) + 22); }
    void TapBack() { TapAt(22, 300); }
    std::vector<BYTE> Block(int profile) const {
        const BYTE* start = GameStatusData + PalmRecord::ProfileAnswers + PalmRecord::BlockSize * (profile - 1);
        return {start, start + PalmRecord::BlockSize};
    }
};

TEST_F(ProfileFlowTest, SelectClearAndEditWorkOnOneProfileAtATime) {
    AnswerTopic(1, 1);
    AnswerTopic(2, 2);
    AnswerTopic(3, 3);
    const std::vector<BYTE> first = Block(1), third = Block(3);

    // Profile 2 answers only topic 2 of section A.
    TapMainMenuRow(1);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    TapProfileRow(2);
    EXPECT_EQ(ReadRecordInt(GameStatusData, PalmRecord::SelectedProfile), 2);
    TapBack();
    ASSERT_EQ(CurrentPage, MainMenuPage);
    ToSectionMenu(1);
    CurrentSection = 1;
    EXPECT_EQ(IsTopicComplete(1), 0);
    EXPECT_EQ(IsTopicComplete(2), 1);
    TapAt(230, 8);

    // Clearing profile 2: No keeps it, Yes empties its block and its fields.
    TapMainMenuRow(1);
    StoreProfileText(PrefsData.Profiles[1], 0, u"Second");
    hl::QueueAnswer(IDNO);
    TapClearIcon(2);
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Would you like to delete the 2nd profile?");
    EXPECT_EQ(hl::Boxes()[0].caption, u"Clear Profile");
    EXPECT_NE(Block(2), std::vector<BYTE>(PalmRecord::BlockSize, 0));
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Second");
    hl::QueueAnswer(IDYES);
    TapClearIcon(2);
    EXPECT_EQ(Block(2), std::vector<BYTE>(PalmRecord::BlockSize, 0));
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Nobody");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].BirthYear), u"2005");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].GenderOrBirthTime), u"Male");
    EXPECT_EQ(Block(1), first);
    EXPECT_EQ(Block(3), third);

    // Editing: the name is cut to its field and reaches the registry when
    // the main menu is painted next.
    TapEditIcon(2);
    ASSERT_EQ(CurrentPage, ProfileSetupPage);
    HWND name = Control(IdText1);
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"Annabelle Lee"));
    Click(IdButton1);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Annabelle ");
    std::vector<BYTE> prefs = StoredValue(PrefsValueName);
    ASSERT_EQ(prefs.size(), 242u);
    EXPECT_NE(prefs[82], BYTE('A'));
    TapBack();
    prefs = StoredValue(PrefsValueName);
    EXPECT_EQ(prefs[82], BYTE('A'));
    EXPECT_EQ(StoredValue(GameStatusValueName),
              std::vector<BYTE>(GameStatusData, GameStatusData + PalmRecord::Size));
}

}  // namespace
}  // namespace cwtest
