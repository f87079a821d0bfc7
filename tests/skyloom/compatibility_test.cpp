// The love compatibility and the 2007 forecast read through as a person taps
// them, in several screen modes: the chooser and its rings, the rated pages
// with their pictures and texts, the outcome pages, paging, and the way back.
#include "skyloom_fixture.h"
#include "skyloom_texts.h"

namespace sltest {
namespace {

using namespace skyloom;

constexpr int Leo = 2, Libra = 8, Scorpio = 11;

class CompatibilityTest : public SkyloomTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        SkyloomTest::SetUp();
        Start(GetParam());
    }

    int Large(int small, int large) const { return IsLargeMode() ? large : small; }
    // The ring of the chooser sits on a sign's cell of grid 1 or 2.
    bool RingOn(int grid, int sign) const {
        static constexpr int Columns[6] = {3, 44, 84, 125, 165, 204};
        const int x = grid == 1 ? PageLayout.OriginX : PageLayout.SecondOriginX;
        const int y = grid == 1 ? PageLayout.OriginY : PageLayout.SecondOriginY;
        return BitmapAt(Large(344, 343), x + Columns[(sign - 1) % 6], y + (sign <= 6 ? 0 : 43), true);
    }
    // The lone back button of a page without paging, at the top right.
    void ExpectLoneBack() const {
        EXPECT_EQ(PageLayout.HomeX, IsLandscapeMode() ? 286 : 206);
        EXPECT_EQ(PageLayout.HomeY, 0);
        EXPECT_TRUE(BitmapAt(Large(386, 387), PageLayout.HomeX, 0, true));
    }
    int Cut(int page) const { return Tall() ? 0 : page >= 4 ? 70 : 40; }
};

TEST_P(CompatibilityTest, LeoWithAScorpioLoverFromTheChooserToTheOutcomeAndBack) {
    TapMenuRow(1);
    ASSERT_EQ(CurrentPage, CompatibilityChooserPage);
    ASSERT_EQ(MenuSubPage, MenuChooser);
    // Both rings start on Aries, and the painter copied the pair.
    EXPECT_TRUE(RingOn(1, 1));
    EXPECT_TRUE(RingOn(2, 1));
    EXPECT_EQ(IAmSign, 1);
    EXPECT_EQ(LoverSign, 1);

    // A cell tap repaints its grid alone: a mark outside it survives.
    DrawNow([](HDC dc) { DrawFilledRect(dc, 1, 2, 3, 2, 2, 4, 4); });
    TapChooserCell(1, Leo);
    EXPECT_EQ(At(Device(3), Device(3)), Rgb(1, 2, 3));
    EXPECT_TRUE(RingOn(1, Leo));
    EXPECT_FALSE(RingOn(1, 1));
    EXPECT_TRUE(RingOn(2, 1));
    TapChooserCell(2, Scorpio);
    EXPECT_TRUE(RingOn(2, Scorpio));
    EXPECT_TRUE(RingOn(1, Leo));
    EXPECT_EQ(IAmSign, Leo);
    EXPECT_EQ(LoverSign, Scorpio);

    // The three rated pages: Relationship 6, Sex 7, Life 5.
    TapGo();
    ASSERT_EQ(CurrentPage, ReadingPage);
    ASSERT_EQ(ReadingKind, KindCompatibility);
    ASSERT_EQ(ReadingPageNumber, 1);
    EXPECT_EQ(ViewText().rfind(u"I am Leo, My Lover is Scorpio\r\n\r\n", 0), 0u);
    EXPECT_EQ(ViewText(), std::u16string(CompatibilityLeoText[(Scorpio - 1) * 4]));
    ExpectViewAt(10, 100, 220 + 2 * Shift(), 170 - Cut(1));
    EXPECT_EQ(FullPictures(Large(375, 369), Large(376, 370), 62), 6);
    EXPECT_TRUE(BitmapAt(Large(361, 362), 2, 39));
    EXPECT_EQ(TextViewWindow, Control(IdText1));

    // Page 1 has no previous button: neither the box nor the left key moves.
    Press(VK_LEFT);
    EXPECT_EQ(ReadingPageNumber, 1);
    TapNext();
    ASSERT_EQ(ReadingPageNumber, 2);
    EXPECT_EQ(CountControls(IdText1), 1);
    EXPECT_EQ(ViewText(), std::u16string(CompatibilityScorpioText[(Leo - 1) * 4 + 1]));
    EXPECT_EQ(FullPictures(Large(373, 367), Large(374, 368), 62), 7);
    EXPECT_TRUE(BitmapAt(Large(378, 366), 2, 39));
    Press(VK_RIGHT);
    ASSERT_EQ(ReadingPageNumber, 3);
    EXPECT_EQ(FullPictures(Large(371, 364), Large(372, 365), 62), 5);
    EXPECT_EQ(ViewText(), std::u16string(CompatibilityLeoText[(Scorpio - 1) * 4 + 2]));

    // The outcome: three rows, a short view, and the back button alone.
    TapNext();
    ASSERT_EQ(ReadingPageNumber, 4);
    EXPECT_EQ(FullPictures(Large(375, 369), Large(376, 370), 62), 6);
    EXPECT_EQ(FullPictures(Large(373, 367), Large(374, 368), 117), 7);
    EXPECT_EQ(FullPictures(Large(371, 364), Large(372, 365), 172), 5);
    EXPECT_TRUE(BitmapAt(Large(377, 363), 2, 149));
    ExpectViewAt(10, 205, 220 + 2 * Shift(), 105 - Cut(4));
    EXPECT_EQ(ViewText(), std::u16string(CompatibilityLeoText[(Scorpio - 1) * 4 + 3]));
    ExpectLoneBack();
    Press(VK_LEFT);
    Press(VK_RIGHT);
    EXPECT_EQ(ReadingPageNumber, 4);

    // Back from the outcome asks nothing; the chooser keeps both signs.
    TapBack();
    EXPECT_TRUE(hl::Boxes().empty());
    ASSERT_EQ(CurrentPage, CompatibilityChooserPage);
    EXPECT_EQ(ReadingKind, KindNone);
    EXPECT_EQ(Control(IdText1), nullptr);
    EXPECT_TRUE(RingOn(1, Leo));
    EXPECT_TRUE(RingOn(2, Scorpio));

    // Back from a rated page asks: No keeps the page, Yes leaves.
    TapGo();
    ASSERT_EQ(ReadingPageNumber, 1);
    TapNext();
    ASSERT_EQ(ReadingPageNumber, 2);
    hl::QueueAnswer(IDNO);
    TapBack();
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Do you want to abandon and go back to the previous screen?");
    EXPECT_EQ(hl::Boxes()[0].caption, u"Abandon this page");
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(CurrentPage, ReadingPage);
    EXPECT_EQ(ReadingPageNumber, 2);
    EXPECT_EQ(CountControls(IdText1), 1);
    hl::QueueAnswer(IDYES);
    TapBack();
    EXPECT_EQ(CurrentPage, CompatibilityChooserPage);
    EXPECT_EQ(Control(IdText1), nullptr);

    // Only the main menu puts both rings back on Aries.
    TapExitBox();
    ASSERT_EQ(CurrentPage, MainMenuPage);
    TapMenuRow(1);
    EXPECT_TRUE(RingOn(1, 1));
    EXPECT_TRUE(RingOn(2, 1));
}

TEST_P(CompatibilityTest, TheGoButtonAloneReadsAriesWithAries) {
    TapMenuRow(1);
    TapGo();
    ASSERT_EQ(ReadingKind, KindCompatibility);
    EXPECT_EQ(ViewText().rfind(u"I am Aries, My Lover is Aries\r\n\r\n", 0), 0u);
    EXPECT_EQ(FullPictures(Large(375, 369), Large(376, 370), 62), 8);
}

TEST_P(CompatibilityTest, TheForecastOfLibraPageByPageAndItsSummary) {
    TapMenuRow(2);
    ASSERT_EQ(CurrentPage, ForecastMenuPage);
    TapGridSign(Libra);
    ASSERT_EQ(CurrentPage, ReadingPage);
    ASSERT_EQ(ReadingKind, KindForecast);
    ASSERT_EQ(ChosenSign, Libra);

    struct Page {
        const char16_t* heading;
        int empty, full, large, largeFull, picture, largePicture, rating;
    };
    static constexpr Page Pages[4] = {{u"LIFE:\r\n\r\n", 371, 372, 364, 365, 377, 363, 9},
                                      {u"LOVE:\r\n\r\n", 373, 374, 367, 368, 378, 366, 5},
                                      {u"LOOT:\r\n\r\n", 400, 402, 401, 391, 398, 399, 10},
                                      {u"LUCK:\r\n\r\n", 394, 396, 395, 397, 392, 393, 3}};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const Page& p = Pages[page - 1];
        ASSERT_EQ(ReadingPageNumber, page);
        EXPECT_EQ(ViewText(), std::u16string(ForecastText[(Libra - 1) * 4 + page - 1]));
        EXPECT_EQ(ViewText().rfind(p.heading, 0), 0u);
        EXPECT_EQ(FullPictures(Large(p.empty, p.large), Large(p.full, p.largeFull), 62), p.rating);
        EXPECT_TRUE(BitmapAt(Large(p.picture, p.largePicture), 2, 39));
        ExpectViewAt(10, 100, 220 + 2 * Shift(), 170 - Cut(1));
        if (page > 1) {
            Press(VK_LEFT);
            EXPECT_EQ(ReadingPageNumber, page - 1);
            Press(VK_RIGHT);
        }
        Press(VK_RIGHT);
    }

    // The summary: four rows at the mode's spacing, and no text view.
    ASSERT_EQ(ReadingPageNumber, 5);
    EXPECT_EQ(Control(IdText1), nullptr);
    const int g = Tall() ? 26 : 0;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const Page& p = Pages[row];
        EXPECT_TRUE(BitmapAt(Large(p.picture, p.largePicture), 2, 39 + row * (50 + g)));
        EXPECT_EQ(FullPictures(Large(p.empty, p.large), Large(p.full, p.largeFull),
                               row == 0 ? 62 : 62 + row * (50 + g)),
                  p.rating);
    }
    ExpectLoneBack();
    Press(VK_LEFT);
    EXPECT_EQ(ReadingPageNumber, 5);

    TapBack();
    EXPECT_TRUE(hl::Boxes().empty());
    ASSERT_EQ(CurrentPage, ForecastMenuPage);
    TapExitBox();
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(MenuSubPage, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, CompatibilityTest,
                         ::testing::Values(kMode1, kMode2, kMode3, kMode5), ScreenCaseName);

}  // namespace
}  // namespace sltest
