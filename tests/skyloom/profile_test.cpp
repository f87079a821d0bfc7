// The sign profile read through as a person taps it: the sign grid, the
// topic list, all ten topics in turn with their bands, pictures and swatches,
// the back question, and a single topic.
#include "skyloom_fixture.h"
#include "skyloom_texts.h"

namespace sltest {
namespace {

using namespace skyloom;

constexpr int Virgo = 5;

class ProfileTest : public SkyloomTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        SkyloomTest::SetUp();
        Start(GetParam());
    }
    std::u16string Entry(int sign, int topic) const {
        return SignProfileText[(sign - 1) * 10 + topic - 1];
    }
    int Cut(int topic) const { return Tall() ? 0 : topic >= 6 && topic <= 9 ? 31 : 40; }
    void ExpectBand(int topic) const {
        if (topic >= 6 && topic <= 9)
            ExpectViewAt(10, 190, 220 + 2 * Shift(), 80 - Cut(topic));
        else
            ExpectViewAt(10, 67, 220 + 2 * Shift(), 203 - Cut(topic));
    }
    uint32_t LogicalPixel(int x, int y) const { return At(Device(x), Device(y)); }
};

class ProfileRowTest : public SkyloomTest {};

TEST_P(ProfileTest, VirgoFromTheGridEdgeThroughAllTenTopics) {
    TapMenuRow(3);
    ASSERT_EQ(CurrentPage, SignProfileMenuPage);
    ASSERT_EQ(MenuSubPage, MenuSignGrid);
    // 72 below the grid's top is the upper edge of the second row.
    TapAt(PageLayout.OriginX + 25, PageLayout.OriginY + 72);
    ASSERT_EQ(MenuSubPage, MenuTopicList);
    EXPECT_EQ(ChosenSign, Virgo);

    TapTopicRow(11);
    ASSERT_EQ(CurrentPage, ReadingPage);
    ASSERT_EQ(ReadingKind, KindSignProfile);
    ASSERT_EQ(ReadAllTopics, 1);
    for (int topic = 1; topic <= 10; ++topic) {
        SCOPED_TRACE(topic);
        ASSERT_EQ(ReadingPageNumber, topic);
        EXPECT_EQ(CountControls(IdText1), 1);
        ExpectBand(topic);
        if (topic == 5)
            EXPECT_EQ(ViewText(), std::u16string(ProblemsIntroText[0]) + Entry(Virgo, 5));
        else
            EXPECT_EQ(ViewText(), Entry(Virgo, topic));
        TapNext();  // on topic 10 there is no next button: the tap changes nothing
    }
    EXPECT_EQ(ReadingPageNumber, 10);
    // ... and the previous button walks back.
    TapPrevious();
    EXPECT_EQ(ReadingPageNumber, 9);
    Press(VK_RIGHT);
    EXPECT_EQ(ReadingPageNumber, 10);

    // Back leaves topic 10 at once, for the topic list of the same sign.
    TapBack();
    EXPECT_TRUE(hl::Boxes().empty());
    ASSERT_EQ(CurrentPage, SignProfileMenuPage);
    EXPECT_EQ(MenuSubPage, MenuTopicList);
    EXPECT_EQ(ChosenSign, Virgo);
    EXPECT_EQ(Control(IdText1), nullptr);
}

TEST_P(ProfileTest, ThePictureTopicsOfVirgo) {
    TapMenuRow(3);
    TapGridSign(Virgo);
    // Mercury, the virgin and the sardonyx, at twice their size in the large modes.
    struct Picture {
        int topic, bitmap, x, y, size;
    } pictures[] = {{6, 408, 90, 39, 142}, {7, 418, 90, 39, 142}, {9, 430, 120, 60, 100}};
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.topic);
        TapTopicRow(p.topic);
        ASSERT_EQ(ReadingPageNumber, p.topic);
        if (IsLargeMode())
            EXPECT_TRUE(BitmapStretched(p.bitmap, ScaledX(p.x), ScaledY(p.y), 2 * p.size, 2 * p.size));
        else
            EXPECT_TRUE(BitmapAt(p.bitmap, p.x, p.y));
        ExpectBand(p.topic);
        TapBack();
    }
    // Two swatches, green over dark brown.
    TapTopicRow(8);
    ASSERT_EQ(ReadingPageNumber, 8);
    EXPECT_EQ(LogicalPixel(95, 52), Rgb(0, 255, 0));
    EXPECT_EQ(LogicalPixel(228, 102), Rgb(0, 255, 0));
    EXPECT_EQ(LogicalPixel(95, 110), Rgb(102, 0, 0));
    EXPECT_EQ(LogicalPixel(228, 158), Rgb(102, 0, 0));
    TapBack();
    // Every other sign has one swatch.
    TapExitBox();
    TapGridSign(3);
    TapTopicRow(8);
    EXPECT_EQ(LogicalPixel(95, 52), Rgb(147, 74, 183));
    EXPECT_EQ(LogicalPixel(228, 158), Rgb(147, 74, 183));
}

TEST_P(ProfileTest, BackAsksOnTopicsOneToNineOfAReadAll) {
    TapMenuRow(3);
    TapGridSign(Virgo);
    TapTopicRow(11);
    for (int topic = 1; topic <= 9; ++topic) {
        SCOPED_TRACE(topic);
        hl::QueueAnswer(IDNO);
        TapBack();
        ASSERT_EQ(hl::Boxes().size(), size_t(topic));
        EXPECT_EQ(CurrentPage, ReadingPage);
        EXPECT_EQ(ReadingPageNumber, topic);
        EXPECT_EQ(CountControls(IdText1), 1);
        Press(VK_RIGHT);
    }
    hl::QueueAnswer(IDYES);
    Press(VK_LEFT);
    TapBack();
    EXPECT_EQ(CurrentPage, SignProfileMenuPage);
    EXPECT_EQ(MenuSubPage, MenuTopicList);
}

// Reading all topics in the square modes, the back button stands at the end
// of the heading's row: the longest headings are set smaller so that they
// end clear of it instead of running under it.
TEST_F(ProfileRowTest, AHeadingEndsClearOfTheBackButtonBesideIt) {
    const ScreenCase mode6{"mode 6", 480, 480, 192};
    for (const ScreenCase& screen : {kMode5, mode6}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        TapMenuRow(3);
        TapGridSign(3);  // "Some Famous Sagittarians:"
        TapTopicRow(11);
        for (int topic = 1; topic < 10; ++topic) Press(VK_RIGHT);
        ASSERT_EQ(ReadingPageNumber, 10);
        ASSERT_EQ(PageLayout.HomeY, 39);
        int right = -1;
        for (int y = Device(39); y < Device(59); ++y)
            for (int x = 0; x < Device(PageLayout.HomeX); ++x)
                if (At(x, y) == Rgb(142, 4, 4)) right = std::max(right, x);
        EXPECT_GT(right, Device(150)) << "no heading";
        EXPECT_LT(right, Device(PageLayout.HomeX - 3)) << "the heading runs under the button";
        hl::QueueAnswer(IDYES);
        TapBack();
        TapExitBox();
        TapExitBox();
    }
}

TEST_P(ProfileTest, ASingleTopicStartsWithItsIntroductionAndDoesNotPage) {
    TapMenuRow(3);
    TapGridSign(Virgo);
    TapTopicRow(5);
    ASSERT_EQ(ReadingKind, KindSignProfile);
    ASSERT_EQ(ReadAllTopics, 0);
    ASSERT_EQ(ReadingPageNumber, 5);
    const std::u16string intro = ProblemsIntroText[0];
    EXPECT_EQ(ViewText().substr(0, intro.size()), intro);
    EXPECT_EQ(ViewText().substr(intro.size()), Entry(Virgo, 5));
    Press(VK_RIGHT);
    Press(VK_LEFT);
    EXPECT_EQ(ReadingPageNumber, 5);
    // The back button: in the grey bar in the portrait modes, alone at the top
    // right in the others; it leaves at once.
    if (Tall()) {
        EXPECT_EQ(PageLayout.HomeX, 15);
        EXPECT_EQ(PageLayout.HomeY, 288);
    } else {
        EXPECT_EQ(PageLayout.HomeX, IsLandscapeMode() ? 286 : 206);
        EXPECT_EQ(PageLayout.HomeY, 0);
    }
    TapBack();
    EXPECT_TRUE(hl::Boxes().empty());
    EXPECT_EQ(MenuSubPage, MenuTopicList);
    // The topic list's exit box goes back to the sign grid, the grid's to the menu.
    TapExitBox();
    EXPECT_EQ(MenuSubPage, MenuSignGrid);
    TapExitBox();
    EXPECT_EQ(CurrentPage, MainMenuPage);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfileTest, ::testing::Values(kMode1, kMode2, kMode3, kMode5),
                         ScreenCaseName);

}  // namespace
}  // namespace sltest
