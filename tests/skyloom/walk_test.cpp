// A long seeded walk through Skyloom: taps aimed at the current page's areas
// and anywhere, the keys, dates chosen in the lists, rotations and settings
// changes, and every kind of answer to the boxes.  After each step the page
// holds at most the controls it may hold, and every handle kept names a
// live window.
#include <random>

#include "skyloom_fixture.h"

namespace sltest {
namespace {

using namespace skyloom;

class WalkTest : public SkyloomTest {
protected:
    std::mt19937 random_{20070101};

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

    // A point on the current page, most often inside one of its areas.
    POINT Aim() {
        const PageLayoutRecord& l = PageLayout;
        switch (Pick(0, 7)) {
        case 0: return {l.OriginX + Pick(-5, 245), l.OriginY + Pick(-5, 235)};
        case 1: return {l.SecondOriginX + Pick(0, 240), l.SecondOriginY + Pick(0, 83)};
        case 2: return {l.HomeX + Pick(0, 90), l.HomeY + Pick(0, 28)};
        case 3: return {l.NextX + Pick(0, 32), l.NextY + Pick(0, 28)};
        case 4: return {l.PrevX + Pick(0, 32), l.PrevY + Pick(0, 28)};
        case 5: return {2 * (Shift() + 111) + Pick(0, 18), Pick(0, 17)};
        default: return {Pick(0, IsLandscapeMode() ? 319 : 239), Pick(0, Tall() ? 319 : 239)};
        }
    }

    void Step() {
        static constexpr int Answers[] = {IDYES, IDNO, IDOK, IDCANCEL};
        hl::QueueAnswer(Answers[Pick(0, 3)]);
        const int what = Pick(0, 99);
        if (what < 70) {
            const POINT p = Aim();
            if (p.x >= 0 && p.y >= 0) TapAt(p.x, p.y);
        } else if (what < 85) {
            static constexpr UINT Keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN};
            Press(Keys[Pick(0, 4)]);
        } else if (what < 92) {
            const std::vector<HWND> lists = Lists();
            if (lists.size() == 3) {
                static constexpr int Counts[3] = {31, 12, 83};
                const int list = Pick(0, 2);
                SendMessageW(lists[list], CB_SETCURSEL, WPARAM(Pick(0, Counts[list] - 1)), 0);
            }
        } else if (what < 96) {
            hl::Rotate();
            hl::RunUntilIdle();
        } else if (what < 98) {
            SendMessageW(Main(), WM_WININICHANGE, SETTINGCHANGE_RESET, 0);
            hl::RunUntilIdle();
        } else {
            SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
            hl::RunUntilIdle();
        }
    }

    void ExpectSound() {
        ASSERT_TRUE(CurrentPage == MainMenuPage || CurrentPage == CompatibilityChooserPage ||
                    CurrentPage == ForecastMenuPage || CurrentPage == SignProfileMenuPage ||
                    CurrentPage == NumerologyMenuPage || CurrentPage == ReadingPage)
            << CurrentPage;
        const int views = CountControls(IdText1);
        const size_t lists = Lists().size();
        ASSERT_LE(views, 1);
        ASSERT_TRUE(lists == 0 || lists == 3) << lists;
        if (lists == 3) {
            ASSERT_EQ(CurrentPage, NumerologyMenuPage);
        }
        if (views == 1) {
            ASSERT_EQ(CurrentPage, ReadingPage);
        }
        for (HWND kept : {TextViewWindow, MonthListWindow, YearListWindow})
            ASSERT_TRUE(kept == nullptr || IsWindow(kept));
        ASSERT_FALSE(hl::QuitPosted() && CurrentPage != MainMenuPage);
    }
};

TEST_F(WalkTest, ThreeThousandStepsLeaveEveryPageSound) {
    int readings = 0, quits = 0;
    Start();
    for (int step = 0; step < 3000; ++step) {
        if (hl::QuitPosted()) {
            ++quits;
            static const ScreenCase Screens[] = {kMode1, kMode2, kMode3, kMode5,
                                                 {"mode 4", 640, 480, 192}, {"mode 6", 480, 480, 192}};
            Start(Screens[Pick(0, 5)]);
        }
        Step();
        ExpectSound();
        if (HasFatalFailure()) {
            ADD_FAILURE() << "at step " << step;
            return;
        }
        if (CurrentPage == ReadingPage && ReadingKind != KindNone) ++readings;
    }
    // The walk went deep: it read, and it left by the exit box.
    EXPECT_GT(readings, 100);
    EXPECT_GT(quits, 0);
}

}  // namespace
}  // namespace sltest
