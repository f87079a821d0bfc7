// The analysis menu, the birth-date page and the analysis pop-up through the
// headless host: dates chosen in the lists, the texts the pop-up shows, the
// refusal of dates that do not exist, and the page under an open pop-up.
#include <string>

#include "games_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

// Walks the birth-date page by taps and list messages, then reads the result back from the
// pop-up's controls and the program's globals. A test opens the page first, because the lists
// belong to it; then a date is set, an analysis button tapped, and the pop-up read and closed,
// which Analysis does in one go. CurrentPage, CurrentGame, PopupPage and PopupWindow tell which
// step the program has reached. The pop-up has to be closed before the next button, since the page
// takes no taps under it.
class AnalysisFlowTest : public GamesTest {
protected:
    // From the main menu to the birth-date page of a kind (0 birthday, 1 past life).
    void OpenBirthDatePage(int kind) {
        OpenAnalysisMenu();
        TapAnalysisRow(kind == 0 ? 0 : 2);
        ASSERT_EQ(CurrentPage, BirthDatePage);
        ASSERT_EQ(CurrentGame, kind);
    }
    // Days and months are sent as list positions from 0, and the years run backwards from
    // FirstListYear: 24 June 1980 becomes 23, 5 and FirstListYear - 1980. The birth-date page must
    // be open, as DayList is null without it.
    void ChooseDate(int day, int month, int year) {
        SendMessageW(DayList, CB_SETCURSEL, day - 1, 0);
        SendMessageW(MonthList, CB_SETCURSEL, month - 1, 0);
        SendMessageW(YearList, CB_SETCURSEL, FirstListYear - year, 0);
    }
    // A tap on an analysis button: 0 tree, 1 colour, 2 sign (kind 0), 3 past life.
    void TapButton(int kind) {
        const int shift = IsLandscapeMode() ? 40 : 0;
        const int s = IsTallMode() ? 0 : 40;
        // The three birthday buttons stand 68 apart, and past life is tapped at 120. For the sign
        // in landscape x is 40 + 52 + 136 = 228, the middle of the 196..260 that the third button
        // covers.
        const int x = kind == 3 ? 120 : 52 + 68 * kind;
        TapAt(shift + x, 225 - s);
    }
    // The pop-up's text, and its OK button.
    std::u16string PopupText() { return PopupWindow ? TextOf(Control(IdText1, PopupWindow)) : u""; }
    void ClosePopup() {
        ASSERT_NE(PopupWindow, nullptr);
        Click(IdButton1, PopupWindow);
        ASSERT_EQ(PopupPage, 0);
    }
    // Gives an empty string when no pop-up opened, as after a refused date. The text is read
    // before the close because its control belongs to the pop-up's window.
    std::u16string Analysis(int kind, int day, int month, int year) {
        ChooseDate(day, month, year);
        TapButton(kind);
        std::u16string text = PopupText();
        if (PopupWindow) ClosePopup();
        return text;
    }
};

TEST_F(AnalysisFlowTest, TheAnalysisMenuOpensEachRow) {
    for (const ScreenCase* screen : {&kMode1, &kMode2, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        OpenAnalysisMenu();
        // Between rows nothing happens; each row leads to its page.
        TapAt(60, 66 + 17);
        EXPECT_EQ(CurrentPage, AnalysisMenuPage);
        TapAnalysisRow(0);
        EXPECT_EQ(CurrentPage, BirthDatePage);
        EXPECT_EQ(CurrentGame, 0);
        TapBirthDateHome();
        EXPECT_EQ(CurrentPage, AnalysisMenuPage);
        EXPECT_EQ(DayList, nullptr);
        TapAnalysisRow(2);
        EXPECT_EQ(CurrentGame, 1);
        TapBirthDateHome();
        TapAnalysisHome();
        EXPECT_EQ(CurrentPage, MainMenuPage);
    }
}

TEST_F(AnalysisFlowTest, BirthdayAnalysesOfTheChosenDates) {
    Start();
    OpenBirthDatePage(0);
    ASSERT_NE(DayList, nullptr);
    // The kind picks both the button to tap and the entry of headings, so it must stay within 0 to
    // 2 here. The sign rows fall on both sides of a new year: 1 January 2007 is still Dog, 1 June
    // is Pig.
    struct Case {
        int kind, day, month, year;
        const char16_t* heading;  // what follows the analysis heading
    } cases[] = {
        {0, 1, 1, 1980, u"APPLE TREE (Love) -"},  {1, 1, 1, 1980, u"RED"},
        {0, 2, 1, 1980, u"FIR TREE (Mysterious) -"}, {1, 2, 1, 1980, u"ORANGE"},
        {0, 24, 6, 1980, u"BIRCH TREE (Inspiration) -"}, {1, 24, 6, 1980, u"GREY"},
        {0, 22, 12, 1980, u"BEECH TREE (Creative) -"}, {1, 22, 12, 1980, u"TEAL"},
        {0, 29, 2, 1960, u"PINE TREE (Particular) -"}, {1, 29, 2, 1960, u"BROWN"},
        {2, 1, 6, 2007, u"THE PIG:"},  {2, 1, 1, 2007, u"THE DOG:"},  {2, 1, 6, 1925, u"THE OX:"},
        {2, 1, 1, 1925, u"THE RAT:"},  {2, 5, 2, 2000, u"THE DRAGON:"},
    };
    const char16_t* headings[3] = {u"\r\nWhat Tree Did You Fall From?\r\n\r\n",
                                   u"\r\nYour birthday colour:\r\n\r\n", u"\r\nYour Chinese Sign is:\r\n\r\n"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.day) + "." +
                     std::to_string(c.month) + "." + std::to_string(c.year));
        std::u16string text = Analysis(c.kind, c.day, c.month, c.year);
        std::u16string start = std::u16string(headings[c.kind]) + c.heading;
        // The passage that follows is left out of the comparison. A text shorter than the expected
        // start fails instead of throwing, since substr from 0 cuts to what there is.
        EXPECT_EQ(text.substr(0, start.size()), start);
    }
    // The lists keep their selections from one analysis to the next.
    EXPECT_EQ(SendMessageW(YearList, CB_GETCURSEL, 0, 0), FirstListYear - 2000);
    // No date is chosen before this tap, so it reads what the last case left: 5 February, held
    // from 0 as day 4 and month 1.
    TapButton(0);
    EXPECT_EQ(ChosenDay, 4);
    EXPECT_EQ(ChosenMonth, 1);
    ClosePopup();
    // Home and back: new lists on their first entries.
    TapBirthDateHome();
    TapAnalysisRow(0);
    EXPECT_EQ(SendMessageW(DayList, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageW(YearList, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(AnalysisFlowTest, ADateThatDoesNotExistIsRefused) {
    Start();
    OpenBirthDatePage(0);
    struct Case {
        int day, month, year;
        const char16_t* text;
    } cases[] = {
        {29, 2, 2007, u"There is no 29 February in 2007.\nPlease choose a date that exists."},
        {30, 2, 1960, u"There is no 30 February in 1960.\nPlease choose a date that exists."},
        {31, 6, 1990, u"There is no 31 June in 1990.\nPlease choose a date that exists."},
    };
    for (const Case& c : cases) {
        ChooseDate(c.day, c.month, c.year);
        // The answer has to be queued before the tap, because the message box opens and closes
        // within it.
        hl::QueueAnswer(IDOK);
        TapButton(0);
        EXPECT_EQ(LastBoxText(), c.text);
        EXPECT_EQ(hl::Boxes().back().caption, u"Birth date");
        EXPECT_EQ(PopupPage, 0);
        EXPECT_EQ(PopupWindow, nullptr);
        EXPECT_EQ(CurrentPage, BirthDatePage);
    }
}

TEST_F(AnalysisFlowTest, PastLifeReadingsOfTheChosenDates) {
    for (const ScreenCase* screen : {&kMode1, &kMode3, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        OpenBirthDatePage(1);
        struct Case {
            int day, month, year;
            const char16_t* sex;
            const char16_t* place;
            const char16_t* profession;
        } cases[] = {
            {1, 1, 2007, u"male", u"Greece approximately on 1075", u"monk, bee-keeper, lone gunman"},
            {29, 2, 1960, u"male", u"Austria approximately on 1675", u"dramatist, director, musician, bard"},
            {31, 12, 1925, u"female", u"Oceania approximately on 1400", u"jeweler, watch-maker"},
            {15, 6, 2000, u"male", u"South of Latin America approximately on 1125", u"dancer, singer, actor"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
            // The program's own lookup supplies the profile and lesson to search for, so those two
            // checks show that the pop-up prints what the lookup found; sex, place and profession
            // are held against fixed words.
            PastLife life = FindPastLife(c.day, c.month, c.year);
            std::u16string text = Analysis(PastLifeAnalysis, c.day, c.month, c.year);
            EXPECT_NE(text.find(u"you were " + std::u16string(c.sex) + u" in your last"), std::u16string::npos);
            EXPECT_NE(text.find(u"territory of modern " + std::u16string(c.place) + u"."), std::u16string::npos);
            EXPECT_NE(text.find(u"Your profession was " + std::u16string(c.profession) + u"."),
                      std::u16string::npos);
            // The profile and the lesson are real sentences, also for 2000.
            EXPECT_NE(text.find(u"that past life:\r\n" + std::u16string(life.profile) + u"\r\n"),
                      std::u16string::npos);
            EXPECT_NE(text.find(u"brought to present:\r\n" + std::u16string(life.lesson) + u"\r\n"),
                      std::u16string::npos);
            // The searches above would also succeed with an empty passage, so its length is
            // checked separately.
            EXPECT_GT(std::u16string(life.profile).size(), 40u);
            EXPECT_GT(std::u16string(life.lesson).size(), 30u);
        }
    }
}

TEST_F(AnalysisFlowTest, ThePageIgnoresTapsWhileThePopupIsOpen) {
    Start(kMode2);
    OpenBirthDatePage(0);
    ChooseDate(10, 10, 1990);
    TapButton(2);
    ASSERT_EQ(PopupPage, AnalysisPopup);
    HWND popup = PopupWindow;
    // The pop-up covers x 0..240; the third button (x 196..260) and home
    // (246..278) stick out to its right.
    TapAt(250, 170);
    TapAt(262, 14);
    EXPECT_EQ(PopupWindow, popup);
    EXPECT_EQ(PopupPage, AnalysisPopup);
    EXPECT_EQ(CurrentPage, BirthDatePage);
    EXPECT_NE(DayList, nullptr);
    int popups = 0;
    for (const auto& w : hl::Windows())
        if (w.className == u"PopUp") ++popups;
    EXPECT_EQ(popups, 1);
    ClosePopup();
    TapButton(2);
    EXPECT_EQ(PopupPage, AnalysisPopup);
    ClosePopup();
}

TEST_F(AnalysisFlowTest, TheListsFollowARotation) {
    Start(kMode1);
    OpenBirthDatePage(0);
    // Mode 1: the lists at y 126, x 36, 76, 152.
    EXPECT_EQ(RectOf(DayList).left, 36);
    EXPECT_EQ(RectOf(MonthList).top, 126);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    ASSERT_NE(DayList, nullptr);
    // The handle may be the old one or a new one; what counts is that it names a living window.
    EXPECT_TRUE(IsWindow(DayList));
    // The three lists move 40 to the right, from 36, 76 and 152 to 76, 116 and 192, and 20 up.
    EXPECT_EQ(RectOf(DayList).left, 76);
    EXPECT_EQ(RectOf(MonthList).left, 116);
    EXPECT_EQ(RectOf(YearList).left, 192);
    EXPECT_EQ(RectOf(YearList).top, 106);
    int lists = 0;
    for (const auto& w : hl::Windows())
        if (w.className == u"COMBOBOX") ++lists;
    // Three means one set: lists made anew without destroying the old ones would count six.
    EXPECT_EQ(lists, 3);
    // The buttons follow too: a tap at (250, 160) is the Chinese sign.
    ChooseDate(1, 3, 1990);
    // The point lies within 196..260, where the sign button stands in mode 2. The new years fall
    // on 20 February at the latest, so 1 March 1990 belongs to 1990 itself, the Horse.
    TapAt(250, 160);
    EXPECT_EQ(PopupControlsCreated, 1);
    EXPECT_NE(PopupText().find(u"THE HORSE:"), std::u16string::npos);
    ClosePopup();
}

}  // namespace
}  // namespace istest
