// The three pop-ups over their pages: a rotation takes an open pop-up to its
// place in the new mode, in front with its one view and text; the up and
// down keys scroll that view and its OK closes it.  In landscape the page
// shows beside the pop-up, and a tap there (on a drawn button, on the year
// list's edge) leaves the pop-up in front.
#include "games_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class PopupFixture : public GamesTest {
protected:
    void Open(int page) {
        switch (page) {
        case ProfileSummaryPopup:
            StatisticsMode = 1;
            CurrentGroup = 1;
            ShowPage(StatisticsPage);
            TapAt(PageLayout.LandscapeShift + 210, 30);  // the page's info box
            break;
        case ConclusionPopup:
            SetProfileScore(1, 1, 20.0f);
            CurrentTest = 1;
            CurrentGroup = GroupOfTest(1);
            StatisticsMode = 1;
            ShowPage(TestResultPage);
            Click(IdButton1);  // Details
            break;
        default:
            OpenAnalysisMenu();
            TapAnalysisRow(0);
            ASSERT_EQ(CurrentPage, BirthDatePage);
            TapChineseSign();
            break;
        }
        ASSERT_EQ(PopupPage, page);
        popup_ = PopupWindow;
        view_ = Control(IdText1, popup_);
        ASSERT_NE(view_, nullptr);
        text_ = TextOf(view_);
        page_ = CurrentPage;
    }
    // The birth-date page's third button, "Find your Chinese Sign".
    void TapChineseSign() {
        const int shift = IsLandscapeMode() ? 40 : 0;
        TapAt(shift + 52 + 68 * 2, Tall() ? 225 : 185);
    }
    bool Tall() const { return IsTallMode(); }

    static HWND Front() {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.depth == 0 && w.visible) return w.hwnd;
        return nullptr;
    }
    // 240 x 240, at y 80 on the tall screens (the profile summary at the top).
    static RECT ExpectedPopup(int page) {
        const int top = IsTallMode() && page != ProfileSummaryPopup ? 80 : 0;
        return RECT{0, ScaledY(top), ScaledX(240), ScaledY(top) + ScaledY(240)};
    }
    static int FirstLine(HWND view) { return int(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0)); }

    // The open pop-up in front, where the mode puts it, with its one view and
    // its text; down twice and up once leave that view a line further on.
    void ExpectInFront(int page) {
        EXPECT_EQ(PopupPage, page);
        EXPECT_EQ(PopupWindow, popup_);
        EXPECT_EQ(Front(), popup_);
        const RECT at = RectOf(popup_), want = ExpectedPopup(page);
        EXPECT_TRUE(EqualRect(&at, &want)) << "(" << at.left << "," << at.top << ")-(" << at.right
                                           << "," << at.bottom << ")";
        EXPECT_EQ(CountControls(IdText1, popup_), 1);
        EXPECT_EQ(Control(IdText1, popup_), view_);
        EXPECT_EQ(TextOf(view_), text_);
        const RECT ok = RectOf(Control(IdButton1, popup_));
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &ok, &at) && EqualRect(&inside, &ok));
        const int line = FirstLine(view_);
        for (UINT key : {VK_DOWN, VK_DOWN, VK_UP}) hl::Key(key);
        hl::RunUntilIdle();
        EXPECT_EQ(FirstLine(view_), line + 1);
    }
    void CloseWithOk() {
        Click(IdButton1, popup_);
        EXPECT_EQ(PopupPage, 0);
        EXPECT_FALSE(IsWindow(popup_));
        EXPECT_EQ(CurrentPage, page_);
        EXPECT_EQ(Front(), Main());
    }

    HWND popup_ = nullptr, view_ = nullptr;
    std::u16string text_;
    int page_ = 0;
};

class PopupTest : public PopupFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PopupTest, ARotationTakesTheOpenPopupToItsPlaceInFrontAndItsKeysScrollIt) {
    for (int page : {ProfileSummaryPopup, ConclusionPopup, AnalysisPopup}) {
        SCOPED_TRACE(page);
        Start(GetParam());
        Open(page);
        ExpectInFront(page);
        if (IsLandscapeMode()) {
            // The page beside the pop-up: its tap brings the main window
            // forward, does nothing under the pop-up, and leaves it in front.
            TapAt(280, 170);
            EXPECT_EQ(CurrentPage, page_);
            ExpectInFront(page);
        }
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            hl::Rotate();
            hl::RunUntilIdle();
            ExpectInFront(page);
        }
        CloseWithOk();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupTest, ::testing::Values(kMode1, kMode2, kMode5, kMode3),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// In landscape the year list's right edge stands beside the analysis
// pop-up: the list opens and chooses there, the pop-up stays in front with
// its keys, and follows the rotation that comes next.
TEST_F(PopupFixture, TheYearListBesideTheAnalysisPopupLeavesItInFront) {
    Start(kMode2);
    Open(AnalysisPopup);
    ASSERT_EQ(SendMessageW(YearList, CB_GETCURSEL, 0, 0), 0);
    const RECT list = RectOf(YearList);
    ASSERT_GT(list.right, ExpectedPopup(AnalysisPopup).right);
    hl::Tap(list.right - 1, (list.top + list.bottom) / 2);
    auto drop = hl::FindByClass(u"ComboDropList");
    ASSERT_TRUE(drop);
    const RECT r = drop->screenRect;
    hl::Tap((r.left + r.right) / 2, r.top + (r.bottom - r.top) / 3);  // a year
    EXPECT_FALSE(hl::FindByClass(u"ComboDropList"));
    EXPECT_GT(SendMessageW(YearList, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(CurrentPage, BirthDatePage);
    ExpectInFront(AnalysisPopup);

    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 1);
    ExpectInFront(AnalysisPopup);
    CloseWithOk();
}

}  // namespace
}  // namespace istest
