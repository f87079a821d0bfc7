// The pop-ups and the level choice across settings changes and page changes:
// a rotation lays an open pop-up out for the new mode and keeps it in front
// with its keys, a click on a page's button leaves it in front, and a level
// chosen but not yet confirmed survives the rebuilt radios.
#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

const ScreenCase kSquare{"mode 5", 240, 240, 96};
const ScreenCase kLargeSquare{"mode 6 at 192 dpi", 480, 480, 192};

class PopupFixture : public FatewickTest {
protected:

    void OpenInformation() {
        TapAt((IsLandscapeMode() ? 190 : 150) + 50, 14);
        ASSERT_EQ(PopupPage, InformationPopup);
    }
    void OpenCardDetails() {
        ToFirstPosition(PlainDraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        TapAt(HomeX() + 52, HomeY() + 14);
        ASSERT_EQ(CurrentPage, CardPage);
        TapAt(Shift() + 128, HomeY() + 14);
        ASSERT_EQ(PopupPage, CardDetailsPopup);
    }

    // The top-level window in front of all the others.
    HWND Front() const {
        for (const lf::WindowSnapshot& w : hl::Windows())
            if (w.depth == 0 && w.visible) return w.hwnd;
        return nullptr;
    }

    // Where the pop-up and its OK button belong in the current mode (screen pixels).
    RECT ExpectedPopup(int page) const {
        int top = 0, height = 240;
        if (Tall()) {
            top = page == CardDetailsPopup ? 60 : 80;
            height = page == CardDetailsPopup ? 260 : 240;
        }
        return RECT{0, ScaledY(top), ScaledX(240), ScaledY(top) + ScaledY(height)};
    }
    RECT ExpectedOk(int page) const {
        const RECT p = ExpectedPopup(page);
        const int x = page == CardDetailsPopup ? 85 : 80;
        const int y = page == CardDetailsPopup && Tall() ? 226 : 206;
        return RECT{p.left + ScaledX(x), p.top + ScaledY(y), p.left + ScaledX(x) + ScaledX(80),
                    p.top + ScaledY(y) + ScaledY(22)};
    }

    static uint32_t Centre(const RECT& r) {
        return hl::Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // The up and down keys scroll the view: down three times, up once.
    static void ExpectTheKeysScroll(HWND view) {
        const int line = int(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0));
        for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) hl::Key(key);
        hl::RunUntilIdle();
        EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), line + 2);
    }
};

class PopupTest : public PopupFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Start(GetParam());
    }
};

#define EXPECT_SAME_RECT(actual, expected)                                                 \
    do {                                                                                   \
        const RECT a_ = (actual), e_ = (expected);                                         \
        EXPECT_TRUE(a_.left == e_.left && a_.top == e_.top && a_.right == e_.right &&      \
                    a_.bottom == e_.bottom)                                                \
            << "(" << a_.left << "," << a_.top << ")-(" << a_.right << "," << a_.bottom    \
            << ") instead of (" << e_.left << "," << e_.top << ")-(" << e_.right << ","   \
            << e_.bottom << ")";                                                           \
    } while (0)

TEST_P(PopupTest, AnOpenPopupIsLaidOutForTheNewModeStaysInFrontAndItsOkWorks) {
    const int oldMode = ScreenMode;
    for (int page : {InformationPopup, CardDetailsPopup}) {
        SCOPED_TRACE(page);
        if (page == InformationPopup)
            OpenInformation();
        else
            OpenCardDetails();
        const int onPage = CurrentPage;
        HWND popup = PopupWindow;
        HWND view = Control(IdText1, popup);
        const std::u16string text = TextOf(view);
        const uint32_t okFace = Centre(ExpectedOk(page));

        hl::Rotate();
        hl::RunUntilIdle();
        ASSERT_NE(ScreenMode, 0);
        EXPECT_EQ(Front(), popup);
        EXPECT_EQ(PopupPage, page);
        EXPECT_SAME_RECT(RectOf(popup), ExpectedPopup(page));
        EXPECT_EQ(PanelHeight, ExpectedPopup(page).bottom - ExpectedPopup(page).top);
        EXPECT_SAME_RECT(RectOf(Control(IdButton2, popup)), ExpectedOk(page));
        // The same view, text and all, not a second one.
        EXPECT_EQ(CountControls(IdText1, popup), 1);
        EXPECT_EQ(Control(IdText1, popup), view);
        EXPECT_EQ(TextOf(view), text);
        if (page == CardDetailsPopup) {
            EXPECT_EQ(RectOf(view).bottom - RectOf(view).top, ScaledY(Tall() ? 180 : 160));
        }
        // The keys still scroll its text, not the controls rebuilt under it.
        EXPECT_EQ(TextViewWindow, view);
        ExpectTheKeysScroll(view);
        // The button is drawn where it now is, on the screen and uncovered.
        EXPECT_EQ(Centre(ExpectedOk(page)), okFace);

        Click(IdButton2, popup);
        EXPECT_EQ(PopupPage, 0);
        EXPECT_FALSE(IsWindow(popup));
        EXPECT_EQ(CurrentPage, onPage);
        EXPECT_EQ(Front(), Main());

        // The page answers taps again: the pop-up opens at its new place.
        if (page == InformationPopup) {
            OpenInformation();
            EXPECT_SAME_RECT(RectOf(PopupWindow), ExpectedPopup(page));
            Click(IdButton2, PopupWindow);
            ASSERT_EQ(PopupPage, 0);
        } else {
            TapAt(Shift() + 128, HomeY() + 14);
            EXPECT_EQ(PopupPage, CardDetailsPopup);
            EXPECT_SAME_RECT(RectOf(Control(IdButton2, PopupWindow)), ExpectedOk(page));
        }
        // Back to the first mode and the main page for the next pop-up.
        if (PopupPage != 0) Click(IdButton2, PopupWindow);
        hl::Rotate();
        hl::RunUntilIdle();
        ASSERT_EQ(ScreenMode, oldMode);
        if (CurrentPage != MainMenuPage) {
            hl::QueueAnswer(IDYES);
            TapAt(2 * Shift() + 230, 18);
        }
        ASSERT_EQ(CurrentPage, MainMenuPage);
    }
}

// Only in landscape does the pop-up leave "Next" uncovered: the Profiles
// page follows under the pop-up, which stays in front with its keys, also
// through the rotation that comes next.
TEST_F(PopupFixture, NextLeavesTheInformationPopupInFrontOfTheProfilesPage) {
    Start(kLandscape);
    OpenInformation();
    HWND popup = PopupWindow;
    HWND view = Control(IdText1, popup);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, ProfilesPage);
    EXPECT_EQ(PopupPage, InformationPopup);
    EXPECT_EQ(Front(), popup);
    ExpectTheKeysScroll(view);

    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_TRUE(Tall());
    EXPECT_EQ(Front(), popup);
    EXPECT_SAME_RECT(RectOf(popup), ExpectedPopup(InformationPopup));
    EXPECT_SAME_RECT(RectOf(Control(IdButton2, popup)), ExpectedOk(InformationPopup));
    EXPECT_EQ(TextViewWindow, view);
    ExpectTheKeysScroll(view);
    // Its OK answers the first tap.
    Click(IdButton2, popup);
    EXPECT_EQ(PopupPage, 0);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(CurrentPage, ProfilesPage);
}

TEST_P(PopupTest, ALevelChosenButNotConfirmedSurvivesASettingsChange) {
    // First run: Advanced is stored, Simple is chosen; then the other way.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        Click(level == 1 ? IdButton3 : IdOption1);
        hl::Rotate();
        hl::RunUntilIdle();
        EXPECT_EQ(Checked(IdButton3), level == 1);
        EXPECT_EQ(Checked(IdOption1), level == 2);
        EXPECT_EQ(Level(), 3 - level) << "not confirmed yet";
        hl::Rotate();
        hl::RunUntilIdle();
        EXPECT_EQ(Checked(IdButton3), level == 1);

        NextToProfiles();
        EXPECT_EQ(Level(), level);
        // The next visit shows the confirmed level, and a rotation keeps it.
        TapAt(PageLayout.HomeX + 16, PageLayout.HomeY + 14);
        ASSERT_EQ(CurrentPage, MainMenuPage);
        hl::Rotate();
        hl::RunUntilIdle();
        EXPECT_EQ(Checked(IdButton3), level == 1);
        EXPECT_EQ(Checked(IdOption1), level == 2);
        hl::Rotate();
        hl::RunUntilIdle();
    }
    // The exit box stores the confirmed level.
    TapAt(Shift() + 229, 12);
    ASSERT_TRUE(hl::QuitPosted());
    const std::vector<BYTE> status = StoredValue(u"GameStatus");
    ASSERT_EQ(status.size(), 24u);
    EXPECT_EQ(status[12], 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupTest,
                         ::testing::Values(kPortrait, kLandscape, kLarge, kSquare, kLargeSquare),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace fwtest
