// The games menu and the eight psychological games through the headless
// host: each game played from its menu row to its result in several screen
// modes, the input errors, previous, abandoning, rotations, and the pixels
// of the paint test.
#include <algorithm>
#include <string>

#include "games_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

const ScreenCase* const kFlowModes[] = {&kMode1, &kMode2, &kMode3, &kMode5};

std::u16string Paint(int table, int pot) { return PaintTestText[table * 5 + pot - 1]; }

class GameFlowTest : public GamesTest, public ::testing::WithParamInterface<const ScreenCase*> {};

// One row per game 1 to 8: played from the menu to its result, compared
// exactly, then abandoned back to the games level.
TEST_P(GameFlowTest, EveryGamePlaysToItsResult) {
    Start(*GetParam());
    const int picks[7] = {0, 2, 5, 1, 3, 4, 5};

    struct Row {
        int type;
        bool keyboard;  // the input step shows the keyboard area
    };
    for (Row row : {Row{1, false}, Row{2, false}, Row{3, true}, Row{4, true}, Row{5, false},
                    Row{6, false}, Row{7, true}, Row{8, true}}) {
        SCOPED_TRACE("game " + std::to_string(row.type));
        StartFromMenu(row.type);
        std::u16string expected;
        switch (row.type) {
        case 1: {
            for (int step = 1; step <= 6; ++step) {
                const int potCentres[6] = {0, 24, 72, 120, 168, 216};
                TapAt(PageLayout.OriginX + potCentres[picks[step]], PageLayout.OriginY + 25);
                EXPECT_EQ(TestAnswers[step], picks[step]);
                TapNext(false);
            }
            ASSERT_EQ(GameStep, 7);
            for (int view = 0; view < 3; ++view)
                EXPECT_EQ(TextOf(Control(IdText1 + view)),
                          Paint(0, picks[view + 1]) + Paint(1, picks[view + 1]) + Paint(2, picks[view + 1]));
            TapNext(false);
            ASSERT_EQ(GameStep, 8);
            for (int view = 0; view < 3; ++view)
                EXPECT_EQ(TextOf(Control(IdText1 + view)),
                          Paint(3, picks[view + 4]) + Paint(4, picks[view + 4]) + Paint(5, picks[view + 4]));
            TapPrevious(false);
            ASSERT_EQ(GameStep, 7);
            EXPECT_EQ(TextOf(Control(IdText2)), Paint(0, 5) + Paint(1, 5) + Paint(2, 5));
            expected = Paint(0, 2) + Paint(1, 2) + Paint(2, 2);
            break;
        }
        case 2: {
            // Picture 5, the middle of the grid.
            const int a = IsTallMode() ? 0 : 10;
            TapAt(PageLayout.LandscapeShift + 87 + 30, 121 - 2 * a + 30);
            EXPECT_EQ(GameStep, 2);
            expected = ImageTestText[4];
            break;
        }
        case 3:
            FillAll(IdText1, {u"3", u"1", u"5", u"2", u"4"});
            TapNext(true);
            FillAll(IdText1, {u"lively", u"cunning", u"deep", u"free", u"bitter"});
            TapNext(true);
            FillAll(IdText1, {u"Anna", u"Bruno", u"Carla", u"Dario", u"Elena"});
            TapNext(true);
            expected = u"Your priorities in life are:\r\n1) Love\r\n2) Pride\r\n3) Career\r\n4) Family\r\n"
                       u"5) Money\r\n\r\nYOUR DESCRIPTIONS:\r\n1) Your own personality:\r\n      lively"
                       u"\r\n2) Personality of your partner:\r\n      cunning\r\n3) Personality of your "
                       u"enemies:\r\n      deep\r\n4) How you interpret SEX:\r\n      free\r\n5) Your own "
                       u"life:\r\n      bitter\r\n\r\nCOLOURS & PERSONS:\r\n1) Someone you will never "
                       u"forget:\r\n      Anna\r\n2) Som. who is your true friend :\r\n      Bruno\r\n3) "
                       u"Someone that you really love:\r\n      Carla\r\n4) Your twin soul:\r\n      Dario"
                       u"\r\n5) Someone you will remember for the rest of your life:\r\n      Elena";
            break;
        case 4:
            // The fields start with 1 to 5; baby fourth, phone first.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(TextOf(Control(IdText1 + i)), std::u16string(1, char16_t(u'1' + i)));
            FillAll(IdText1, {u"4", u"5", u"3", u"2", u"1"});
            TapNext(true);
            expected = u"Each action reflects your priorities that you have set in your life:\r\n\r\n"
                       u"YOUR PRIORITIES IN LIFE:\r\n1st) Career & Job\r\n2nd) Friends & Relatives\r\n"
                       u"3rd) Wealth\r\n4th) Family\r\n5th) Sex\r\n" +
                       std::u16string(ChoiceGameText[29]);
            break;
        case 5:
            EXPECT_TRUE(SendMessageW(Control(IdButton1), BM_GETCHECK, 0, 0) == BST_CHECKED);
            EXPECT_TRUE(SendMessageW(Control(1307), BM_GETCHECK, 0, 0) == BST_CHECKED);
            Choose(1303);  // Bird
            Choose(1308);  // another person
            TapNext(false);
            expected = u"\r\nWHAT YOU FEEL ABOUT THE PERSON YOU THOUGHT OF:\r\n\r\n" +
                       std::u16string(ChoiceGameText[8 + 4]);
            break;
        case 6:
            Choose(1302);  // Silver
            TapNext(false);
            expected = u"\r\nWHAT KIND OF PERSON YOU ARE:\r\n\r\n" + std::u16string(ChoiceGameText[19]);
            break;
        case 7:
            EXPECT_EQ(TextOf(Control(IdText1)), std::u16string(ChoiceGameText[23]));
            Fill(IdText2, Letters(39));
            TapNext(true);
            expected = u"\r\nWRONG ANSWER:\r\n" + std::u16string(ChoiceGameText[24]) + u"YOUR ANSWER:\r\n" +
                       Letters(39) + ChoiceGameText[25];
            break;
        case 8:
            FillAll(IdText1, {u"Cat - playful", u"Dog - loyal", u"Owl - wise"});
            TapNext(true);
            expected = u"\r\n1st ANIMAL: Cat - playful" + std::u16string(ChoiceGameText[26]) +
                       u"\r\n\r\n2nd ANIMAL: Dog - loyal" + ChoiceGameText[27] +
                       u"\r\n\r\n3rd ANIMAL: Owl - wise" + ChoiceGameText[28];
            break;
        }
        EXPECT_EQ(ResultText(), expected);
        EXPECT_EQ(TextViewWindow, Control(IdText1));
        // Next at a result step changes nothing (game 1 goes on to step 8).
        if (row.type != 1) {
            const int step = GameStep;
            TapNext(false);
            EXPECT_EQ(GameStep, step);
        }
        Abandon(false);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        EXPECT_EQ(SubMenu, 0);
        EXPECT_EQ(CurrentGame, 0);
        EXPECT_EQ(Control(IdText1), nullptr);
        EXPECT_EQ(TextViewWindow, nullptr);
        TapMenuHome();  // back to the main menu
        EXPECT_EQ(CurrentPage, MainMenuPage);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GameFlowTest, ::testing::ValuesIn(kFlowModes),
                         [](const ::testing::TestParamInfo<const ScreenCase*>& param) {
                             return "mode" + std::string(1, param.param->name[5]);
                         });

class GamesPageTest : public GamesTest {};

TEST_F(GamesPageTest, InputErrorsKeepTheStepAndWhatWasTyped) {
    Start();
    struct Case {
        int type;
        int step;  // the step the error is raised at
        std::vector<std::u16string> fields;
        const char16_t* message;
    } cases[] = {
        {3, 1, {u"6", u"1", u"2", u"3", u"4"}, u"You can only use number 1 to 5 for your inputs.\nJust plain numbers."},
        {3, 1, {u"1", u"", u"2", u"3", u"4"}, u"You can only use number 1 to 5 for your inputs.\nJust plain numbers."},
        {3, 1, {u"1", u"1", u"2", u"3", u"4"}, u"You can only use number 1 to 5 for your inputs.\nJust plain numbers."},
        {3, 1, {u" 1", u"2", u"3", u"4", u"5"}, u"You can only use number 1 to 5 for your inputs.\nJust plain numbers."},
        {3, 2, {u"a", u"b", u"", u"d", u"e"}, u"You must write something in all fields."},
        {4, 1, {u"2", u"2", u"3", u"4", u"5"}, u"You can only use number 1 to 5 for your inputs.\nJust plain numbers."},
        {7, 1, {u""}, u"You must write something in the field."},
        {8, 1, {u"Cat", u"", u"Owl"}, u"You must write something in all fields."},
        {20, 1, {u""}, u"You must write something in the field."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.type) + " step " + std::to_string(c.step));
        StartFromMenu(c.type);
        if (c.step == 2) {
            FillAll(IdText1, {u"1", u"2", u"3", u"4", u"5"});
            TapNext(true);
            ASSERT_EQ(GameStep, 2);
        }
        const int firstId = c.type == 7 ? IdText2 : IdText1;
        FillAll(firstId, c.fields);
        const size_t boxes = BoxCount();
        hl::QueueAnswer(IDOK);
        TapNext(true);
        ASSERT_EQ(BoxCount(), boxes + 1);
        EXPECT_EQ(LastBoxText(), c.message);
        EXPECT_EQ(hl::Boxes().back().caption, u"Please answer..");
        EXPECT_EQ(hl::Boxes().back().type & MB_ICONERROR, UINT(MB_ICONERROR));
        EXPECT_EQ(GameStep, c.step);
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(TextOf(Control(firstId + int(i))), c.fields[i]);
        // What was read stays in the slots.
        if (c.type == 3 && c.step == 1) {
            EXPECT_EQ(std::u16string(EntryTexts[14]), c.fields[0]);
        }
        Abandon(true);
        ASSERT_EQ(CurrentPage, GamesMenuPage);
        TapMenuHome();
    }
}

TEST_F(GamesPageTest, ThePaintTestNeedsAPickAtEachObjectAndNotOneLeftFromBefore) {
    Start();
    // Game 6 leaves its choice in the first answer slot...
    StartFromMenu(6);
    Choose(1304);
    TapNext(false);
    ASSERT_EQ(TestAnswers[1], 6);
    Abandon(false);
    TapMenuHome();
    // ... which does not count as a pick of the paint test's first object.
    StartFromMenu(1);
    EXPECT_EQ(TestAnswers[1], 0);
    hl::QueueAnswer(IDOK);
    TapNext(false);
    EXPECT_EQ(LastBoxText(), u"Before you move to the next question please answer this one!");
    EXPECT_EQ(GameStep, 1);
    // Previous at step 1 does nothing; a pick and next go on.
    TapPrevious(false);
    EXPECT_EQ(GameStep, 1);
    TapAt(120, 185);
    EXPECT_EQ(TestAnswers[1], 3);
    TapNext(false);
    EXPECT_EQ(GameStep, 2);
    TapAt(24, 185);
    TapPrevious(false);
    EXPECT_EQ(GameStep, 1);
    EXPECT_EQ(TestAnswers[2], 1);
    Abandon(false);
}

TEST_F(GamesPageTest, ThePaintTestShowsTheObjectInThePickedPotsColour) {
    for (const ScreenCase* screen : {&kMode1, &kMode3, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        StartFromMenu(1);
        const int c = IsTallMode() ? 0 : 16;
        // The piggy bank's body, unpainted, then in pot 3's brown.
        EXPECT_EQ(AtLogical(80 + 38, 56 - c + 48), Rgb(255, 255, 255));
        TapAt(120, PageLayout.OriginY + 25);
        EXPECT_EQ(AtLogical(80 + 38, 56 - c + 48), Rgb(153, 51, 0));
        // The pots show their swatches through the paint bands.
        EXPECT_EQ(AtLogical(24, PageLayout.OriginY + 33), Rgb(255, 0, 0));
        EXPECT_EQ(AtLogical(216, PageLayout.OriginY + 33), Rgb(153, 255, 204));
        EXPECT_EQ(AtLogical(45, PageLayout.OriginY + 33), Rgb(255, 255, 255));
        Abandon(false);
    }
}

// A pot tap repaints only the object, and all of it: wherever the landscape
// shift or a display scale other than the doubling moves the object, the
// screen afterwards is the one a whole repaint draws.
TEST_F(GamesPageTest, APotTapRepaintsTheWholeObject) {
    for (const ScreenCase* screen : {&kMode2, &kMode3At96, &kMode4}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        StartFromMenu(1);
        for (int step = 1; step <= 3; ++step) {
            TapAt(PageLayout.OriginX + 24, PageLayout.OriginY + 25);
            TapNext(false);
        }
        ASSERT_EQ(GameStep, 4);  // the house, the widest object
        TapAt(PageLayout.OriginX + 120, PageLayout.OriginY + 25);
        ASSERT_EQ(TestAnswers[4], 3);
        std::vector<uint32_t> shown;
        for (int y = 0; y < screen->height; ++y)
            for (int x = 0; x < screen->width; ++x) shown.push_back(At(x, y));
        Repaint();
        int stale = 0;
        for (int y = 0, i = 0; y < screen->height; ++y)
            for (int x = 0; x < screen->width; ++x, ++i) stale += shown[i] != At(x, y);
        EXPECT_EQ(stale, 0);
        Abandon(false);
    }
}

TEST_F(GamesPageTest, ARotationKeepsThePaintTestsResultsAndTheTypedAndChosenAnswers) {
    Start();
    StartFromMenu(1);
    for (int step = 1; step <= 6; ++step) {
        TapAt(72, 185);
        TapNext(false);
    }
    TapNext(false);
    ASSERT_EQ(GameStep, 8);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    for (int view = 0; view < 3; ++view) {
        HWND control = Control(IdText1 + view);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(TextOf(control), Paint(3, 2) + Paint(4, 2) + Paint(5, 2));
        EXPECT_EQ(CountControls(IdText1 + view), 1);
    }
    // The views follow the landscape layout: 244 wide, 65 high.
    RECT r = RectOf(Control(IdText1));
    EXPECT_EQ(r.right - r.left, 244);
    EXPECT_EQ(r.bottom - r.top, 65);
    TapPrevious(false);
    EXPECT_EQ(TextOf(Control(IdText1)), Paint(0, 2) + Paint(1, 2) + Paint(2, 2));
    Abandon(false);
    TapMenuHome();

    // Option choices and typed texts survive a rotation at an input step.
    StartFromMenu(5);
    Choose(1303);
    Choose(1308);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 1);
    EXPECT_TRUE(SendMessageW(Control(1303), BM_GETCHECK, 0, 0) == BST_CHECKED);
    EXPECT_FALSE(SendMessageW(Control(IdButton1), BM_GETCHECK, 0, 0) == BST_CHECKED);
    EXPECT_TRUE(SendMessageW(Control(1308), BM_GETCHECK, 0, 0) == BST_CHECKED);
    EXPECT_EQ(CountControls(1303), 1);
    TapNext(false);
    EXPECT_EQ(ResultText(), u"\r\nWHAT YOU FEEL ABOUT THE PERSON YOU THOUGHT OF:\r\n\r\n" +
                                std::u16string(ChoiceGameText[12]));
    Abandon(false);
    TapMenuHome();

    StartFromMenu(3);
    TapNext(true);
    FillAll(IdText1, {u"lively", u"cunning"});
    hl::Rotate();
    hl::RunUntilIdle();
    EXPECT_EQ(TextOf(Control(IdText1)), u"lively");
    EXPECT_EQ(TextOf(Control(IdText2)), u"cunning");
    EXPECT_EQ(TextOf(Control(IdText3)), u"");
    hl::Rotate();
    hl::RunUntilIdle();
    Abandon(true);
}

TEST_F(GamesPageTest, TheQuorvaneTestGoesBackWithWhatWasTyped) {
    Start();
    StartFromMenu(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(Control(IdText1 + i)), std::u16string(1, char16_t(u'1' + i)));
    FillAll(IdText1, {u"5", u"4", u"3", u"2", u"1"});
    TapNext(true);
    FillAll(IdText1, {u"a", u"b"});
    TapPrevious(true);
    ASSERT_EQ(GameStep, 1);
    // Step 1 shows the entries as typed, not the first-run defaults.
    EXPECT_EQ(TextOf(Control(IdText1)), u"5");
    EXPECT_EQ(TextOf(Control(IdText5)), u"1");
    TapNext(true);
    EXPECT_EQ(TextOf(Control(IdText1)), u"a");
    EXPECT_EQ(TextOf(Control(IdText2)), u"b");
    // A text longer than 39 characters is cut to 39 when it is read.
    Fill(IdText3, Letters(45));
    TapPrevious(true);
    EXPECT_EQ(std::u16string(EntryTexts[7]), Letters(39));
    Abandon(true);
}

TEST_F(GamesPageTest, AbandonAsksAndReturnsToTheLevelTheGameCameFrom) {
    Start();
    StartFromMenu(2);
    hl::QueueAnswer(IDNO);
    TapHome(false);
    EXPECT_EQ(CurrentPage, GamePage);
    EXPECT_EQ(hl::Boxes().back().text, u"Do you want to abandon and go back to the FUN/GAMES menu?");
    EXPECT_EQ(hl::Boxes().back().caption, u"Abandon this page");
    EXPECT_EQ(hl::Boxes().back().type, UINT(MB_ICONWARNING | MB_YESNO));
    Abandon(false);
    EXPECT_EQ(CurrentPage, GamesMenuPage);
    EXPECT_EQ(SubMenu, 0);
    TapGameRow(9);
    TapStoryRow(2);
    ASSERT_EQ(CurrentGame, 22);
    Abandon(false);
    EXPECT_EQ(CurrentPage, GamesMenuPage);
    EXPECT_EQ(SubMenu, 1);
    // The stories level's home box keeps the page and shows the games level.
    TapMenuHome();
    EXPECT_EQ(CurrentPage, GamesMenuPage);
    EXPECT_EQ(SubMenu, 0);
}

TEST_F(GamesPageTest, TheGamesMenuRowsAndTheGapsBetweenThem) {
    for (const ScreenCase* screen : {&kMode1, &kMode2, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        OpenGamesMenu();
        const int b = ScreenMode == 1 ? 0 : 3;
        const int originY = ScreenMode == 1 ? 66 : 24;
        const int originX = ScreenMode == 2 ? 50 : 10;
        // Between rows 1 and 2, and between "Image Test" and the next heading.
        TapAt(originX + 50, originY + 17);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        TapAt(originX + 50, originY + 40);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        // Row 8's last line and More's first.
        TapAt(originX + 220, originY - b + 64 + 18 * 5 + 16);
        EXPECT_EQ(CurrentGame, 8);
        Abandon(true);
        TapAt(originX, originY - b + 200);
        EXPECT_EQ(SubMenu, 1);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        // The stories level's last row.
        TapStoryRow(12);
        EXPECT_EQ(CurrentGame, 32);
        Abandon(false);
        if (ScreenMode == 1) continue;
        // Where the stories level has a close box against the first row's
        // end, a tap on its left edge closes the level and starts no story;
        // a tap just left of it is on the row.
        const int shift = ScreenMode == 2 ? 40 : 0;
        const int rowX = ScreenMode == 2 ? 43 : 3;
        ASSERT_EQ(rowX + 220, shift + 223);
        TapAt(shift + 223, 10);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        EXPECT_EQ(SubMenu, 0);
        TapGameRow(9);
        TapAt(shift + 222, 10);
        EXPECT_EQ(CurrentGame, 20);
        Abandon(true);
    }
}

// Every step reads whole on every screen: the header's tab holds its title
// and counter, no instruction runs into the rows under it, and every option
// of game 5 is on the screen and can be chosen.
TEST_F(GamesPageTest, TheStepsReadWholeOnEveryScreen) {
    // The title's last grey pixel; the tab's white body reaches five pixels
    // past it under the text (else the tab's corner or the banner is there).
    auto titleInkRight = [&]() {
        int right = 0;
        for (int y = Device(9); y < Device(23); ++y)
            for (int x = Device(12); x < Device(240); ++x)
                if (At(x, y) == Rgb(119, 119, 119)) right = std::max(right, x);
        return right;
    };
    struct Tab {
        const ScreenCase* screen;
        int type, steps;  // the step shown: next pressed steps - 1 times
    } tabs[] = {
        {&kMode1, 1, 1}, {&kMode1, 3, 3}, {&kMode1, 21, 1}, {&kMode3, 21, 2},
        {&kMode1, 29, 4}, {&kMode5, 21, 2}, {&kMode5, 3, 3},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(std::string(t.screen->name) + " game " + std::to_string(t.type) + " step " +
                     std::to_string(t.steps));
        Start(*t.screen);
        StartFromMenu(t.type);
        for (int step = 1; step < t.steps; ++step) {
            if (t.type == 1) TapAt(PageLayout.OriginX + 24, PageLayout.OriginY + 25);
            else if (t.type == 3 && step == 1) FillAll(IdText1, {u"1", u"2", u"3", u"4", u"5"});
            else if (t.type == 3) FillAll(IdText1, {u"a", u"b", u"c", u"d", u"e"});
            else Fill(IdText1, u"a");
            TapNext(t.type != 1);
        }
        ASSERT_EQ(GameStep, t.steps);
        const int right = titleInkRight();
        ASSERT_GT(right, Device(40));
        for (int x = right + 1; x <= right + Device(5); ++x)
            EXPECT_EQ(At(x, Device(26)), Rgb(255, 255, 255)) << x;
        // Nor does the title run under a box the header draws beside the tab.
        if (ScreenMode == 5 && t.steps > 1) {
            EXPECT_LT(right, Device(PageLayout.PrevX));
        }
        Abandon(t.type != 1);
    }

    // Quorvane's colours and fields start below its five-line instruction.
    for (const ScreenCase* screen : {&kMode1, &kMode2, &kMode3}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        StartFromMenu(3);
        FillAll(IdText1, {u"1", u"2", u"3", u"4", u"5"});
        TapNext(true);
        FillAll(IdText1, {u"a", u"b", u"c", u"d", u"e"});
        TapNext(true);
        ASSERT_EQ(GameStep, 3);
        const int fieldTop = RectOf(Control(IdText1)).top;
        int redBottom = 0;
        for (int y = 0; y < fieldTop + Device(20); ++y)
            for (int x = 0; x < Device(240); ++x)
                if (At(x, y) == Rgb(255, 0, 0)) redBottom = y;
        EXPECT_LT(redBottom, fieldTop);
        const int top = fieldTop / (IsLargeMode() ? 2 : 1);
        EXPECT_TRUE(ShowsText(u"Yellow", 15, 900, 0, RECT{10, top, 88, top + 20}, DT_LEFT));
        Abandon(true);
    }

    // Game 5's eight animals on the screens 240 high: the last one, the rat,
    // is on the screen, labelled beside its button, and can be chosen.
    for (const ScreenCase* screen : {&kMode2, &kMode5, &kMode4}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        StartFromMenu(5);
        const int buttons[8] = {IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305, 1306};
        for (int i = 0; i < 8; ++i) {
            const RECT r = RectOf(Control(buttons[i]));
            EXPECT_LE(r.bottom, screen->height) << i;
            if (i > 0) {
                EXPECT_GE(r.top, RectOf(Control(buttons[i - 1])).bottom) << i;
            }
        }
        const int ratTop = RectOf(Control(1306)).top / (IsLargeMode() ? 2 : 1);
        EXPECT_TRUE(ShowsText(u"Rat", 15, 900, 0, RECT{30, ratTop, 230, ratTop + 20}, DT_LEFT,
                              RECT{30, ratTop, 230, 240}));
        Choose(1306);
        TapNext(false);
        EXPECT_EQ(ResultText(), u"\r\nHOW YOU FEEL ABOUT YOURSELF:\r\n\r\n" + std::u16string(ChoiceGameText[7]));
        Abandon(false);
    }
}

TEST_F(GamesPageTest, TheHeaderPlacesItsBoxesForTheMode) {
    struct Case {
        const ScreenCase* screen;
        int type;
        int homeX, homeY, nextX, nextY, prevX, prevY;
    } cases[] = {
        {&kMode1, 2, 15, 288, 200, 288, 166, 288},   {&kMode1, 3, 15, 220, 200, 220, 166, 220},
        {&kMode3, 3, 15, 220, 200, 220, 166, 220},   {&kMode2, 3, 222, 2, 288, 0, 254, 0},
        {&kMode5, 7, 142, 2, 208, 0, 174, 0},        {&kMode5, 20, 2, 212, 208, 0, 174, 0},
        {&kMode5, 22, 142, 2, 208, 0, 174, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen->name) + " game " + std::to_string(c.type));
        Start(*c.screen);
        StartFromMenu(c.type);
        EXPECT_EQ(PageLayout.HomeX, c.homeX);
        EXPECT_EQ(PageLayout.HomeY, c.homeY);
        EXPECT_EQ(PageLayout.NextX, c.nextX);
        EXPECT_EQ(PageLayout.NextY, c.nextY);
        EXPECT_EQ(PageLayout.PrevX, c.prevX);
        EXPECT_EQ(PageLayout.PrevY, c.prevY);
        // The home box's house is drawn where it is hit.
        EXPECT_NE(AtLogical(c.homeX + 3, c.homeY + 20), Rgb(255, 255, 255));
    }
}

// Every bitmap of the games and analysis pages, at its size.
TEST_F(GamesPageTest, EveryGamesBitmapHasItsSize) {
    Start();
    struct Size {
        int id, width, height;
    } sizes[] = {
        {418, 64, 64},   {419, 64, 64},   {357, 154, 22},  {358, 308, 44},  {349, 164, 26},
        {350, 328, 52},  {355, 132, 22},  {356, 264, 44},  {353, 194, 22},  {354, 388, 44},
        {351, 220, 16},  {352, 440, 32},  {372, 480, 84},  {375, 492, 84},  {374, 480, 84},
        {369, 504, 84},  {373, 480, 84},  {368, 480, 84},  {370, 240, 49},  {371, 480, 98},
        {420, 104, 22},  {421, 208, 44},  {422, 174, 26},  {423, 348, 52},  {337, 220, 19},
        {338, 440, 38},  {378, 204, 38},  {379, 408, 76},  {335, 206, 26},  {336, 412, 52},
        {339, 20, 20},   {340, 40, 40},   {333, 20, 20},   {334, 40, 40},   {331, 20, 20},
        {332, 40, 40},   {376, 36, 36},   {377, 72, 72},
    };
    for (const Size& s : sizes) {
        SIZE got = BitmapSize(s.id);
        EXPECT_EQ(got.cx, s.width) << s.id;
        EXPECT_EQ(got.cy, s.height) << s.id;
    }
    for (int id = 359; id <= 367; ++id) {
        SIZE got = BitmapSize(id);
        EXPECT_EQ(got.cx, 67) << id;
        EXPECT_EQ(got.cy, 67) << id;
    }
    // The pots leave their paint to the key and nothing else.
    EXPECT_EQ(BitmapPixel(370, 24, 33), Rgb(252, 3, 252));
    EXPECT_EQ(BitmapPixel(370, 45, 33), Rgb(255, 255, 255));
    EXPECT_EQ(BitmapPixel(371, 48, 66), Rgb(252, 3, 252));
}

}  // namespace
}  // namespace istest
