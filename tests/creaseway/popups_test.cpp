// The information pop-up over the pages: a rotation lays it out for the new
// screen and keeps it in front with its text and its keys, and a tap on the
// page's reading view, which brings the main window forward, leaves it in
// front.
#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

class PopupFixture : public CreasewayTest {
protected:
    // The top-level window in front of all the others.
    HWND Front() const {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.depth == 0 && w.visible) return w.hwnd;
        return nullptr;
    }
    // Where the pop-up belongs in the current mode (screen pixels).
    RECT ExpectedPopup() const {
        const int top = IsTallMode() ? 38 : 0;
        return RECT{0, ScaledY(top), ScaledX(240), ScaledY(top) + ScaledY(240)};
    }
    static int FirstLine(HWND view) { return int(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0)); }
    // Down twice and up once leave the view one line further on.
    static void ExpectTheKeysScroll(HWND view) {
        const int line = FirstLine(view);
        for (UINT key : {VK_DOWN, VK_DOWN, VK_UP}) hl::Key(key);
        hl::RunUntilIdle();
        EXPECT_EQ(FirstLine(view), line + 1);
    }
};

class PopupTest : public PopupFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PopupTest, ARotationLaysTheOpenPopupOutAnewInFrontWithItsText) {
    Start(GetParam());
    ToSectionMenu(1);
    TapInfoIcon(1);
    ASSERT_EQ(PopupPage, InformationPopup);
    HWND popup = PopupWindow;
    HWND view = Control(IdText1, popup);
    const std::u16string text = TextOf(view);
    ASSERT_FALSE(text.empty());

    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        hl::Rotate();
        hl::RunUntilIdle();
        EXPECT_EQ(Front(), popup);
        EXPECT_EQ(PopupPage, InformationPopup);
        const RECT at = RectOf(popup), want = ExpectedPopup();
        EXPECT_TRUE(EqualRect(&at, &want)) << "(" << at.left << "," << at.top << ")-(" << at.right << ","
                                           << at.bottom << ")";
        EXPECT_EQ(CountControls(IdText1, popup), 1);
        EXPECT_EQ(TextOf(Control(IdText1, popup)), text);
        // The OK button stands inside the pop-up, on the screen.
        const RECT ok = RectOf(Control(IdButton1, popup));
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &ok, &at) && EqualRect(&inside, &ok));
        EXPECT_EQ(TextViewWindow, view);
        ExpectTheKeysScroll(view);
    }
    Click(IdButton1, popup);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(CurrentPage, PalmLinesMenuPage);
    EXPECT_EQ(Front(), Main());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupTest, ::testing::Values(kPortrait, kLandscape, kLarge, kSquare),
                         ScreenCaseName);

// In landscape the pop-up leaves the right of the page uncovered: a topic
// started there runs under the pop-up, and a tap on its reading view keeps
// the pop-up in front, with the keys, through the rotation that follows.
// Closed, it gives the keys back to the reading view.
TEST_F(PopupFixture, ATapOnTheReadingViewLeavesThePopupInFrontWithItsKeys) {
    Start(kLandscape);
    SetRawAnswer(1, 1, 2);
    ToSectionMenu(1);
    TapInfoIcon(1);
    ASSERT_EQ(PopupPage, InformationPopup);
    HWND popup = PopupWindow;
    TapAt(250, PageLayout.OriginY + 16);  // row 1, right of the pop-up
    ASSERT_EQ(CurrentPage, QuestionPage);
    EXPECT_EQ(Front(), popup);
    TapNext();
    ASSERT_EQ(ReadingMode, 1);
    HWND view = Control(IdText1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Front(), popup);

    HWND popupView = Control(IdText1, popup);
    EXPECT_EQ(TextViewWindow, popupView);
    ExpectTheKeysScroll(popupView);

    hl::Tap(280, 120);  // on the view, beside the pop-up
    hl::RunUntilIdle();
    EXPECT_EQ(Front(), popup);
    EXPECT_EQ(PopupPage, InformationPopup);
    EXPECT_EQ(Control(IdText1), view) << "the same view";
    ExpectTheKeysScroll(popupView);
    EXPECT_EQ(FirstLine(view), 0);

    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 1);
    EXPECT_EQ(Front(), popup);
    const RECT at = RectOf(popup), want = ExpectedPopup();
    EXPECT_TRUE(EqualRect(&at, &want));
    view = Control(IdText1);  // the reading, laid out again for the new screen
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextViewWindow, popupView);
    ExpectTheKeysScroll(popupView);
    EXPECT_EQ(FirstLine(view), 0);

    Click(IdButton1, popup);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_EQ(Front(), Main());
    EXPECT_EQ(TextViewWindow, view);
}

}  // namespace
}  // namespace cwtest
