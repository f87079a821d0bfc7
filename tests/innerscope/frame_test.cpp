// Innerscope's frame: the main menu and its saves, the page machine's taps,
// the exit box, the pop-up rule and the settings-change teardown.
#include <cstring>

#include "games.h"
#include "innerscope_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class FrameTest : public InnerscopeTest {};

std::u16string FieldText(const std::vector<BYTE>& prefs, int offset) {
    std::u16string text;
    for (size_t i = size_t(offset); i + 1 < prefs.size(); i += 2) {
        char16_t c = char16_t(prefs[i] | prefs[i + 1] << 8);
        if (!c) break;
        text += c;
    }
    return text;
}

TEST_F(FrameTest, TheFirstMainMenuPaintStoresTheSeededRecordsAndSetsTheTables) {
    Start();
    EXPECT_EQ(StartPageNotPainted, 0);
    std::vector<BYTE> prefs = StoredValue(u"Prefs");
    std::vector<BYTE> status = StoredValue(u"GameStatus");
    ASSERT_EQ(prefs.size(), 242u);
    ASSERT_EQ(status.size(), 416u);
    for (int p = 0; p < 3; ++p) {
        const int base = 2 + 80 * p;
        EXPECT_EQ(FieldText(prefs, base), u"Nobody");
        EXPECT_EQ(FieldText(prefs, base + 22), u"");
        EXPECT_EQ(FieldText(prefs, base + 44), u"30");
        EXPECT_EQ(FieldText(prefs, base + 50), u"1");
        EXPECT_EQ(FieldText(prefs, base + 56), u"2007");
        EXPECT_EQ(FieldText(prefs, base + 66), u"Male");
    }
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(ReadRecordInt(status.data(), 8), 7);
    EXPECT_EQ(ReadRecordInt(status.data(), 16), 1);
    for (int offset = 20; offset < 416; offset += 4) EXPECT_EQ(FloatAt(status, offset), 0.0f);

    EXPECT_EQ(QuestionCounts[29], 50);
    EXPECT_EQ(QuestionCounts[13], 25);
    EXPECT_EQ(Norms[1], 16.5f);
    EXPECT_EQ(Norms[22], 27.5f);
    EXPECT_EQ(CurrentGroup, 1);
    EXPECT_EQ(CurrentTest, 1);
    // CurrentGame shares CurrentTest's storage, SubMenu CurrentGroup's.
    EXPECT_EQ(CurrentGame, 1);
    EXPECT_EQ(SubMenu, 1);
}

TEST_F(FrameTest, AMainMenuPaintStoresWhatChangedAndTriesAgainAfterAFailedSave) {
    Start();
    SetProfileScore(2, 9, 14.5f);
    lf::registry::FailSet(ERROR_ACCESS_DENIED, true);
    SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
    hl::RunUntilIdle();
    lf::registry::ClearFailures();
    EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 152 + 4 * 9), 0.0f);
    // Nothing changed since, but the last save did not go through.
    Repaint();
    EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 152 + 4 * 9), 14.5f);
    // A change made anywhere reaches the store at the next paint.
    StoreProfileText(PrefsData.Profiles[2], 0, u"Ilona");
    Repaint();
    EXPECT_EQ(StoredValue(u"Prefs")[162], 'I');
}

// The white of the name drawn over the dark field of the menu's first row.
int WhitePixelsOfName(int menuX, int menuY) {
    int white = 0;
    const int k = IsLargeMode() ? 2 : 1;
    for (int y = k * (menuY + 2); y < k * (menuY + 16); ++y)
        for (int x = k * (menuX + 57); x < k * (menuX + 140); ++x)
            if (hl::Pixel(x, y) == 0xFFFFFFu) ++white;
    return white;
}

TEST_F(FrameTest, TheMenuShowsTheSelectedProfilesNameInEveryMode) {
    struct Case {
        const ScreenCase* screen;
        int logoX, logoY, menuX, menuY;
    } cases[] = {{&kMode1, 30, 38, 50, 172}, {&kMode2, 70, 10, 90, 120},
                 {&kMode3, 30, 38, 50, 172}, {&kMode5, 30, 10, 50, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen->name);
        Start(*c.screen);
        SetSelectedProfile(1);  // the last case stored profile 2
        Repaint();
        EXPECT_EQ(PageLayout.HeaderX, c.logoX);
        EXPECT_EQ(PageLayout.HeaderY, c.logoY);
        EXPECT_EQ(PageLayout.OriginX, c.menuX);
        EXPECT_EQ(PageLayout.OriginY, c.menuY);
        // The menu's pills and the logo's ring are where the layout puts them.
        EXPECT_EQ(AtLogical(c.menuX + 70, c.menuY + 26), BitmapPixel(IsLargeMode() ? 328 : 327,
                                                                       IsLargeMode() ? 140 : 70,
                                                                       IsLargeMode() ? 52 : 26));
        EXPECT_GT(WhitePixelsOfName(c.menuX, c.menuY), 20);

        // Profile 2 with an empty name: nothing white in the field.
        StoreProfileText(PrefsData.Profiles[1], 0, u"");
        SetSelectedProfile(2);
        Repaint();
        EXPECT_EQ(WhitePixelsOfName(c.menuX, c.menuY), 0);
    }
}

TEST_F(FrameTest, RowOneOpensTheProfilesAndTheirBackArrowReturns) {
    Start();
    TapAt(60, 180);
    EXPECT_EQ(CurrentPage, ProfilesPage);
    EXPECT_NE(Control(IdButton1), nullptr);
    TapAt(20, 300);  // the back arrow at (6, 286)
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(Control(IdButton1), nullptr);

    // Between two rows nothing happens.
    TapAt(60, 172 + 20);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    EXPECT_FALSE(hl::QuitPosted());
}

TEST_F(FrameTest, TheExitBoxSavesAndQuitsAndTheLogoCoversItInLandscape) {
    Start(kMode2);
    SetProfileScore(1, 4, 12.5f);
    TapAt(230, 12);  // on the logo: nothing
    EXPECT_FALSE(hl::QuitPosted());
    TapAt(250, 12);  // neither box nor logo
    EXPECT_FALSE(hl::QuitPosted());
    TapAt(310, 12);
    EXPECT_TRUE(hl::QuitPosted());
    EXPECT_EQ(FloatAt(StoredValue(u"GameStatus"), 20 + 4 * 4), 12.5f);

    Start(kMode2);
    TapAt(230, 5);
    EXPECT_TRUE(hl::QuitPosted());

    Start(kMode1);
    TapAt(230, 5);
    EXPECT_TRUE(hl::QuitPosted());
}

TEST_F(FrameTest, NoPageActsUnderAnOpenPopup) {
    Start();
    OpenPopup(AnalysisPopup);
    hl::RunUntilIdle();
    ASSERT_NE(PopupPage, 0);
    TapAt(230, 5);  // the exit box, under nothing but ignored all the same
    EXPECT_FALSE(hl::QuitPosted());
    TapAt(60, 180);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    ClosePopupWindow(PopupWindow);
    TapAt(60, 180);
    EXPECT_EQ(CurrentPage, ProfilesPage);
}

TEST_F(FrameTest, ASettingsChangeTakesTheGamePagesControlsAwayForTheirPainter) {
    Start();
    CurrentPage = GamePage;
    CurrentGame = 7;
    for (int id : {IdText1, IdText2, IdText3})
        CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, Main(), ControlId(id),
                        AppInstance, nullptr);
    PageControlsCreated = 1;
    SendMessageW(Main(), WM_WININICHANGE, SPI_SETSIPINFO, 0);
    EXPECT_NE(Control(IdText1), nullptr);
    EXPECT_EQ(PageControlsCreated, 1);
    SendMessageW(Main(), WM_WININICHANGE, 0, 0);
    hl::RunUntilIdle();
    EXPECT_EQ(Control(IdText1), nullptr);
    EXPECT_EQ(Control(IdText2), nullptr);
    EXPECT_NE(Control(IdText3), nullptr);  // not a control of game 7
    EXPECT_EQ(PageControlsCreated, 0);
}

}  // namespace
}  // namespace istest
