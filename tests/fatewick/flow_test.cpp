// Whole flows through Fatewick's pages, as a person taps them, on the three
// kinds of screen: portrait, landscape, and the large portrait at 192 dpi.
#include <cstring>

#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

class FlowTest : public FatewickTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        FatewickTest::SetUp();
        Start(GetParam());
    }

    // Logical positions of the reading pages' lower bar.

    void TapNextArrow() { TapAt(HomeX() + 52, HomeY() + 14); }
    void TapBackArrow() { TapAt(HomeX() + 16, HomeY() + 14); }
    void TapAbandonBox() { TapAt(2 * Shift() + 230, 18); }
    void TapTab(int j) {
        const int n = CurrentPosition;
        const int left = j <= n ? 1 + 15 * (j - 1) : 70 + 15 * (j - 1);
        TapAt(Shift() + left + (j == n ? 42 : 7), 16);
    }
    void TapExitBox() { TapAt(Shift() + 229, 12); }
    void TapInformationIcon() { TapAt((IsLandscapeMode() ? 190 : 150) + 50, 14); }

    std::u16string PositionViewText() { return TextOf(Control(IdText1)); }

    // Expects page 4 at position n with its text at the level.
    void ExpectPositionPage(int n, int level) {
        ASSERT_EQ(CurrentPage, PositionPage);
        ASSERT_EQ(CurrentPosition, n);
        EXPECT_EQ(CountControls(IdText1), 1);
        EXPECT_EQ(PositionViewText(), std::u16string(PositionDetail(n, level)));
        EXPECT_EQ(TextViewWindow, Control(IdText1));
    }
};

// Ten zeros (every position starts as card 0), flags 0 1 0 1 ..., then the
// redraws position by position: 1 gets 0 (again a collision) and then 5; 2
// gets 5 (position 1's card), 0, then 7; 3..9 get 9, 10, ... 15; position 10
// keeps its 0, which no other position holds by then.
std::vector<int> CollidingDraw() {
    std::vector<int> numbers = {0, 100, 200, 300, 400, 420, 0, 1, 2, 3};
    for (int p = 0; p < 10; ++p) numbers.push_back(p % 2 ? 16384 : 16383);
    for (int card : {0, 5, 5, 0, 7, 9, 10, 11, 12, 13, 14, 15})
        numbers.push_back(RandomForCard(card));
    return numbers;
}
constexpr int kCollidingCards[10] = {5, 7, 9, 10, 11, 12, 13, 14, 15, 0};

TEST_P(FlowTest, AReadingFromTheMainPageToTheConclusionAndBack) {
    // First run: Advanced is the level, so its radio starts checked.
    EXPECT_EQ(Level(), 2);
    EXPECT_TRUE(Checked(IdOption1));
    EXPECT_FALSE(Checked(IdButton3));

    // Simple, then Next: the level is read from the radios.
    Click(IdButton3);
    EXPECT_TRUE(Checked(IdButton3));
    EXPECT_FALSE(Checked(IdOption1));
    ScriptRandom(CollidingDraw());
    NextToProfiles();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Control(IdButton3), nullptr);
    EXPECT_EQ(Control(IdOption1), nullptr);
    EXPECT_EQ(TextOf(Control(IdButton2)), u"Start");

    // Start: the thinking page draws ten distinct cards on its first paint.
    StartToThinking();
    EXPECT_EQ(ScriptedNumbersUsed(), int(CollidingDraw().size()));
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(DrawnCards[p], kCollidingCards[p]) << "position " << p + 1;
        EXPECT_EQ(ReversedFlags[p], p % 2) << "position " << p + 1;
    }
    EXPECT_EQ(CountControls(IdButton2), 1);
    // Later paints of the visit draw nothing new.
    InvalidateRect(Main(), nullptr, FALSE);
    hl::RunUntilIdle();
    EXPECT_EQ(ScriptedNumbersUsed(), int(CollidingDraw().size()));

    // OK opens position 1; the arrows walk the ten positions and their cards.
    OkToPosition();
    for (int n = 1; n <= 10; ++n) {
        ExpectPositionPage(n, 1);
        TapNextArrow();
        ASSERT_EQ(CurrentPage, CardPage);
        EXPECT_EQ(CurrentPosition, n);
        EXPECT_EQ(Control(IdText1), nullptr);
        TapNextArrow();
    }
    EXPECT_EQ(CurrentPage, ConclusionPage);

    // "Back" shows the card of position 10 again, the next arrow the conclusion.
    EXPECT_EQ(TextOf(Control(IdButton2)), u"Back");
    Click(IdButton2);
    EXPECT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(CurrentPosition, 10);
    EXPECT_EQ(Control(IdButton2), nullptr);
    EXPECT_EQ(Control(IdButton3), nullptr);
    TapNextArrow();
    EXPECT_EQ(CurrentPage, ConclusionPage);

    // "Finish" ends on the main page, which starts a fresh reading with the
    // level now checked on Simple.
    CardScores[3] = 7;
    EXPECT_EQ(TextOf(Control(IdButton3)), u"Finish");
    Click(IdButton3);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(CurrentPosition, 1);
    EXPECT_EQ(CardScores[3], 0);
    EXPECT_TRUE(Checked(IdButton3));
    EXPECT_FALSE(Checked(IdOption1));
    // The cards of the last reading stay until the next draw.
    EXPECT_EQ(DrawnCards[0], 5);
}

TEST_P(FlowTest, TabsAndArrowsMoveBetweenPositions) {
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ExpectPositionPage(1, 2);

    // At position 1 the back arrow does nothing.
    HWND view = Control(IdText1);
    TapBackArrow();
    ExpectPositionPage(1, 2);
    EXPECT_EQ(Control(IdText1), view);

    // A tab on the position page, the open one included, rebuilds the view.
    TapTab(7);
    ExpectPositionPage(7, 2);
    view = Control(IdText1);
    TapTab(7);
    ExpectPositionPage(7, 2);
    EXPECT_NE(Control(IdText1), view);
    TapTab(10);
    ExpectPositionPage(10, 2);
    TapTab(1);
    ExpectPositionPage(1, 2);

    // From the card page a tab opens that position's page.
    TapNextArrow();
    ASSERT_EQ(CurrentPage, CardPage);
    TapTab(3);
    ExpectPositionPage(3, 2);

    // The position page's back arrow shows the previous position's card, and
    // the card page's back arrow that position's page.
    TapBackArrow();
    ASSERT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(CurrentPosition, 2);
    EXPECT_EQ(Control(IdText1), nullptr);
    TapBackArrow();
    ExpectPositionPage(2, 2);

    // The card page's own tab returns to its position page.
    TapNextArrow();
    TapTab(2);
    ExpectPositionPage(2, 2);
}

TEST_P(FlowTest, TheAbandonQuestionAnsweredNoThenYes) {
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    TapTab(4);
    for (int page : {PositionPage, CardPage}) {
        SCOPED_TRACE(page);
        if (page == CardPage) {
            TapNextArrow();
            ASSERT_EQ(CurrentPage, CardPage);
        }
        hl::QueueAnswer(IDNO);
        TapAbandonBox();
        ASSERT_EQ(hl::Boxes().size(), page == PositionPage ? 1u : 2u);
        const hl::BoxRecord& box = hl::Boxes().back();
        EXPECT_EQ(box.text, u"Would you like to abandon to the main screen?");
        EXPECT_EQ(box.caption, u"Abandon Reading");
        EXPECT_EQ(box.type, UINT(MB_ICONWARNING | MB_YESNO));
        EXPECT_EQ(CurrentPage, page);
        EXPECT_EQ(CurrentPosition, 4);
        EXPECT_EQ(CountControls(IdText1), page == PositionPage ? 1 : 0);
    }
    hl::QueueAnswer(IDYES);
    TapAbandonBox();
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(CurrentPosition, 1);
    EXPECT_EQ(Control(IdText1), nullptr);
    EXPECT_NE(Control(IdButton2), nullptr);

    // And from the position page straight to the main page.
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    hl::QueueAnswer(IDYES);
    TapAbandonBox();
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(CountControls(IdText1), 0);
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
}

TEST_P(FlowTest, TheCardPageIconsAndMore) {
    // Position 1 the Ten of Pentacles, reversed, with The World at position
    // 2: a pair; position 2 upright.
    ToFirstPosition(PlainDraw({24, 0, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    TapNextArrow();
    ASSERT_EQ(CurrentPage, CardPage);
    ASSERT_EQ(ShownReversed, 1);
    ASSERT_NE(PairFound, 0);
    const int nx = Shift() + 2, ny = HomeY();

    // The reversed icon, its right edge included; then the pair icon.
    hl::QueueAnswer(IDOK);
    TapAt(nx + 36, ny + 14);
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].caption, u"Reversed Card");
    EXPECT_EQ(hl::Boxes()[0].text,
              u"This card is REVERSED.\nIf you don't know what this means, click on 'more'.");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_ICONINFORMATION));
    hl::QueueAnswer(IDOK);
    TapAt(nx + 37, ny + 14);
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[1].caption, u"Pair of Cards");
    EXPECT_EQ(hl::Boxes()[1].text,
              u"This CARD MATCHES with another card, according the Celtic Cross Spread rules. "
              u"\nTo read about it click on 'more'.");
    EXPECT_EQ(CurrentPage, CardPage);

    // "more" opens the Card Details over the page; while it is open the
    // page's taps do nothing.
    TapAt(Shift() + 94 + 34, ny + 14);
    ASSERT_EQ(PopupPage, CardDetailsPopup);
    RECT r = RectOf(PopupWindow);
    const bool tall = IsTallMode();
    EXPECT_EQ(r.top, tall ? Device(60) : 0);
    EXPECT_EQ(r.bottom - r.top, Device(tall ? 260 : 240));
    TapNextArrow();
    EXPECT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(CurrentPosition, 1);
    Click(IdButton2, PopupWindow);
    EXPECT_EQ(PopupPage, 0);

    // An upright card without a pair (a Cups card at position 3): no boxes.
    TapTab(3);
    TapNextArrow();
    ASSERT_EQ(CurrentPage, CardPage);
    ASSERT_EQ(CurrentPosition, 3);
    ASSERT_EQ(ShownReversed, 0);
    ASSERT_EQ(PairFound, 0);
    TapAt(nx + 10, ny + 14);
    TapAt(nx + 50, ny + 14);
    EXPECT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
}

// The tap rectangles include both of their edges, and a point just
// outside them does nothing.
TEST_P(FlowTest, TheTapRectanglesEndAtTheirEdges) {
    const int s = Shift(), hx = PageLayout.HeaderX, hy = PageLayout.HeaderY;
    for (auto [x, y] : {std::pair{hx + 33, hy + 10}, {hx + 50, hy + 21}, {s + 239, 12},
                        {s + 229, 3}, {s + 229, 22}})
        TapAt(x, y);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_FALSE(hl::QuitPosted());
    TapAt(hx + 66, hy + 20);
    ASSERT_EQ(PopupPage, InformationPopup);
    Click(IdButton2, PopupWindow);
    ASSERT_EQ(PopupPage, 0);

    // The arrows, between them and at their far corners, from position 2.
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    TapTab(2);
    const int bx = HomeX(), by = HomeY();
    const int bottom = by + (IsLandscapeMode() ? 27 : 28);  // y 240 is off the landscape screen
    for (int x : {bx - 1, bx + 33, bx + 35, bx + 69}) TapAt(x, by + 14);
    EXPECT_EQ(CurrentPage, PositionPage);
    EXPECT_EQ(CurrentPosition, 2);
    TapAt(bx + 32, bottom);
    EXPECT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(CurrentPosition, 1);
    TapAt(bx + 36, by);
    EXPECT_EQ(CurrentPage, PositionPage);
    EXPECT_EQ(CurrentPosition, 2);
    TapAt(bx + 68, bottom);
    ASSERT_EQ(CurrentPage, CardPage);

    // The abandon box, twice the shift from 222 to 239, y 10 to 27.
    for (auto [x, y] : {std::pair{2 * s + 221, 18}, {2 * s + 230, 9}, {2 * s + 230, 28}})
        TapAt(x, y);
    EXPECT_TRUE(hl::Boxes().empty());
    hl::QueueAnswer(IDNO);
    TapAt(2 * s + 239, 27);
    hl::QueueAnswer(IDYES);
    TapAt(2 * s + 222, 10);
    EXPECT_EQ(hl::Boxes().size(), 2u);
    ASSERT_EQ(CurrentPage, MainMenuPage);

    // The exit box's far corner.
    TapAt(s + 238, 21);
    EXPECT_TRUE(hl::QuitPosted());
}

TEST_P(FlowTest, TheInformationPopupClosesByOkAndByItsCloseBox) {
    for (bool byOk : {true, false}) {
        SCOPED_TRACE(byOk ? "OK" : "close box");
        TapInformationIcon();
        ASSERT_EQ(PopupPage, InformationPopup);
        ASSERT_TRUE(IsWindow(PopupWindow));
        HWND popup = PopupWindow;
        HWND view = Control(IdText1, popup);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(TextOf(view).find(u"Celtic Cross"), std::u16string::npos);
        EXPECT_NE(TextOf(view).find(u"'Simple'"), std::u16string::npos);
        EXPECT_NE(TextOf(view).find(u"'Advanced'"), std::u16string::npos);
        EXPECT_EQ(TextOf(view).find(u"\r\n\r\n") != std::u16string::npos, true);
        RECT r = RectOf(popup);
        EXPECT_EQ(r.top, IsTallMode() ? Device(80) : 0);

        // While it is open the main page's icons only bring it to the front.
        TapExitBox();
        EXPECT_FALSE(hl::QuitPosted());
        TapInformationIcon();
        EXPECT_EQ(PopupWindow, popup);

        if (byOk)
            Click(IdButton2, popup);
        else
            hl::Tap(r.left + Device(227), r.top + Device(12));
        EXPECT_EQ(PopupPage, 0);
        EXPECT_FALSE(IsWindow(popup));
        EXPECT_EQ(CurrentPage, MainMenuPage);
    }
    // The main page still has its controls and works.
    NextToProfiles();
}

TEST_P(FlowTest, AProfileEditedAndCleared) {
    NextToProfiles();
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    // Row 2 is selected; the edit icon of row 3 edits the selected profile.
    TapAt(ox + 80, oy + 50);
    EXPECT_EQ(SelectedProfile(), 2);
    TapAt(ox + 190, oy + 3 + 68 + 7);
    ASSERT_EQ(CurrentPage, ProfileSetupPage);
    HWND name = Control(IdText1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(TextOf(name), u"Nobody");
    SetWindowTextW(name, u"Abcdefghijkl");
    SetWindowTextW(Control(IdText6), u"14:28");
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Abcdefghij");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].GenderOrBirthTime), u"14:28");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[2].Name), u"Nobody");
    for (int id = IdText1; id <= IdText6; ++id) EXPECT_EQ(Control(id), nullptr);

    // The close box of Profile Setup drops what was typed.
    TapAt(ox + 190, oy + 3 + 7);
    ASSERT_EQ(CurrentPage, ProfileSetupPage);
    SetWindowTextW(Control(IdText1), u"Dropped");
    TapAt(227, 12);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Abcdefghij");

    // Clearing: No keeps the profile, Yes gives it the defaults; the selection stays.
    const int clearY = oy + 34 + 19 + 6;
    hl::QueueAnswer(IDNO);
    TapAt(ox + 190, clearY);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Abcdefghij");
    hl::QueueAnswer(IDYES);
    TapAt(ox + 190, clearY);
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[1].text, u"Would you like to delete the 2nd profile?");
    EXPECT_EQ(hl::Boxes()[1].caption, u"Clear Profile");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].Name), u"Nobody");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].GenderOrBirthTime), u"");
    EXPECT_EQ(std::u16string(PrefsData.Profiles[1].BirthYear), u"2005");
    EXPECT_EQ(SelectedProfile(), 2);

    // The back arrow returns to the main page.
    TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 14);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(Control(IdButton2) != nullptr, true);
}

TEST_P(FlowTest, TheThinkingPageCloseBoxLeadsBackToTheProfiles) {
    ScriptRandom(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    NextToProfiles();
    StartToThinking();
    TapAt(227, 12);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    EXPECT_EQ(CountControls(IdButton2), 1);
    EXPECT_EQ(TextOf(Control(IdButton2)), u"Start");
    // Coming back draws again, continuing the same random sequence.
    std::vector<int> twice = PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<int> second = PlainDraw({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    twice.insert(twice.end(), second.begin(), second.end());
    ScriptRandom(twice);
    StartToThinking();
    EXPECT_EQ(DrawnCards[0], 1);
    TapAt(227, 12);
    StartToThinking();
    EXPECT_EQ(DrawnCards[0], 11);
    EXPECT_EQ(ReversedFlags[9], 1);
}

TEST_P(FlowTest, TheExitBoxSavesBothRecordsByteForByte) {
    Click(IdButton3);
    NextToProfiles();
    TapAt(PageLayout.OriginX + 80, PageLayout.OriginY + 80);
    StoreProfileText(PrefsData.Profiles[2], 0, u"Third");
    TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 14);
    ASSERT_EQ(CurrentPage, MainMenuPage);
    EXPECT_TRUE(StoredValue(GameStatusValueName).empty());

    TapExitBox();
    EXPECT_TRUE(hl::QuitPosted());
    const BYTE* prefs = reinterpret_cast<const BYTE*>(&PrefsData);
    EXPECT_EQ(StoredValue(PrefsValueName), std::vector<BYTE>(prefs, prefs + 242));
    std::vector<BYTE> status(GameStatusData, GameStatusData + 24);
    EXPECT_EQ(StoredValue(GameStatusValueName), status);
    // The record as laid out: first-run values, Simple, the third profile.
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(ReadRecordInt(status.data(), 4), 7);
    EXPECT_EQ(ReadRecordInt(status.data(), 12), 1);
    EXPECT_EQ(ReadRecordInt(status.data(), 16), 3);
    EXPECT_EQ(ReadRecordInt(status.data(), 20), 0);

    // The next run starts with them: Simple checked.
    Start(GetParam());
    EXPECT_TRUE(Checked(IdButton3));
    EXPECT_FALSE(Checked(IdOption1));
    EXPECT_EQ(SelectedProfile(), 3);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[2].Name), u"Third");
}

TEST_P(FlowTest, ClosingTheWindowSavesAsTheExitBoxDoes) {
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    SetSelectedProfile(2);
    StoreProfileText(PrefsData.Profiles[0], 1, u"Surname");
    hl::Close();
    hl::RunUntilIdle();
    EXPECT_TRUE(hl::QuitPosted());
    EXPECT_FALSE(IsWindow(Main()));
    const BYTE* prefs = reinterpret_cast<const BYTE*>(&PrefsData);
    EXPECT_EQ(StoredValue(PrefsValueName), std::vector<BYTE>(prefs, prefs + 242));
    EXPECT_EQ(StoredValue(GameStatusValueName),
              std::vector<BYTE>(GameStatusData, GameStatusData + 24));
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowTest, ::testing::Values(kPortrait, kLandscape, kLarge),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             return std::string(param.param.width == 240   ? "Mode1"
                                                : param.param.width == 320 ? "Mode2"
                                                                          : "Mode3At192Dpi");
                         });

// The Abandon Reading box left open while the screen turns follows the
// screen, and its buttons still reach the reading: No keeps it, Yes (asked
// again on the turned screen) leaves it.
class AbandonAcrossTurnsTest : public FatewickTest, public ::testing::WithParamInterface<lftest::TurnCase> {};

TEST_P(AbandonAcrossTurnsTest, TheOpenBoxFollowsTheScreenAndAnswers) {
    Start(GetParam().screen);
    ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    auto tapAbandonBox = [this] { TapAt(2 * Shift() + 230, 18); };
    hl::BoxRecord box = AnswerAcrossTurns(GetParam().turns, 1, tapAbandonBox);
    EXPECT_EQ(box.caption, u"Abandon Reading");
    EXPECT_EQ(box.answer, IDNO);
    EXPECT_EQ(CurrentPage, PositionPage);
    EXPECT_EQ(CurrentPosition, 1);
    EXPECT_EQ(CountControls(IdText1), 1);
    box = AnswerAcrossTurns(GetParam().turns, 0, tapAbandonBox);
    EXPECT_EQ(box.answer, IDYES);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(Control(IdText1), nullptr);
    EXPECT_NE(Control(IdButton2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, AbandonAcrossTurnsTest, ::testing::ValuesIn(lftest::AllTurns()),
                         lftest::TurnCaseName);

}  // namespace
}  // namespace fwtest
