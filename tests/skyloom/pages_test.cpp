// Skyloom's pages one by one: the edges of their tap areas, the keys, the
// title tab of the reading page, what a rotation or another settings change
// keeps and rebuilds, a text view that cannot be made, the providers outside
// their readings, and the pictures the tables name.
#include "skyloom_fixture.h"
#include "skyloom_texts.h"

namespace sltest {
namespace {

using namespace skyloom;

// Drives the running program by taps, keys and window messages, then checks the page globals, the
// child controls and the screen's pixels. Most tests begin with Start() for one screen mode and
// reach a page through the fixture's tap helpers, so a tap's result depends on the page the tap
// before it left open. Tests that loop over cases in one run return to a known page after each
// case. A few set the globals by hand or call only Boot(), to reach states no tap leads to or to
// look at texts and bitmaps alone.
class PagesTest : public SkyloomTest {};

// ---------------------------------------------------------------------------
// Tap areas at their edges
// ---------------------------------------------------------------------------
TEST_F(PagesTest, TheMainMenuRowsAndItsExitBox) {
    // First and last offset of each row. The rows touch but differ in height: 0 to 17, 18 to 32,
    // 33 to 48 and 49 to 64. Offset 65 is one below the last, so the menu must stay.
    struct Case {
        int dy, page;
    } rows[] = {{0, CompatibilityChooserPage},       {17, CompatibilityChooserPage},     {18, ForecastMenuPage},
                {32, ForecastMenuPage}, {33, SignProfileMenuPage}, {48, SignProfileMenuPage},
                {49, NumerologyMenuPage},   {64, NumerologyMenuPage},  {65, MainMenuPage}};
    for (const ScreenCase& screen : {kMode1, kMode2}) {
        Start(screen);
        for (const Case& c : rows) {
            SCOPED_TRACE(std::string(screen.name) + ", row offset " + std::to_string(c.dy));
            TapAt(PageLayout.OriginX + 100, PageLayout.OriginY + c.dy);
            EXPECT_EQ(CurrentPage, c.page);
            // The tap is made only when a page has opened, since on the main menu itself the exit
            // box would quit the program.
            if (CurrentPage != MainMenuPage) TapExitBox();
            ASSERT_EQ(CurrentPage, MainMenuPage);
        }
        // Beside the rows nothing happens; the exit box saves and quits.
        TapAt(PageLayout.OriginX + 177, PageLayout.OriginY + 5);
        // The exit box begins at x 2 * (Shift() + 111). This tap is one unit to its left, and the
        // one that quits is on its first column. Quitting comes last because it ends the run for
        // this screen.
        TapAt(2 * (Shift() + 111) - 1, 8);
        EXPECT_EQ(CurrentPage, MainMenuPage);
        EXPECT_FALSE(hl::QuitPosted());
        TapAt(2 * (Shift() + 111), 17);
        EXPECT_TRUE(hl::QuitPosted());
    }
}

TEST_F(PagesTest, TheGridsRowsHaveGapsOnTheForecastAndTouchOnTheSignProfile) {
    Start();
    // A 0 means the tap hits no sign. Signs run four to a row, so 5 lies under 1. The first column
    // covers 0 to 50 and the second starts at 60. The forecast's rows cover 0 to 69, 74 to 145 and
    // 150 to 217; on the sign profile the units 70 to 73 already belong to the second row, and 146
    // to 149 to the third.
    struct Case {
        int dx, dy, forecast, profile;
    } cases[] = {
        {0, 0, 1, 1},      {50, 69, 1, 1},    {51, 10, 0, 0},    {59, 10, 0, 0},   {60, 10, 2, 2},
        {232, 10, 4, 4},   {233, 10, 0, 0},   {25, 70, 0, 5},    {25, 72, 0, 5},   {25, 73, 0, 5},
        {25, 74, 5, 5},    {25, 145, 5, 5},   {25, 146, 0, 9},   {25, 149, 0, 9},  {25, 150, 9, 9},
        {207, 217, 12, 12}, {207, 218, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        TapMenuRow(2);
        TapAt(PageLayout.OriginX + c.dx, PageLayout.OriginY + c.dy);
        if (c.forecast) {
            EXPECT_EQ(ReadingKind, KindForecast);
            EXPECT_EQ(ChosenSign, c.forecast);
            // Leaving a forecast on its first page asks a question, so the answer has to be
            // waiting before the back button is tapped.
            hl::QueueAnswer(IDYES);
            TapBack();
            TapExitBox();
        } else {
            EXPECT_EQ(CurrentPage, ForecastMenuPage);
            TapExitBox();
        }
        ASSERT_EQ(CurrentPage, MainMenuPage);
        TapMenuRow(3);
        TapAt(PageLayout.OriginX + c.dx, PageLayout.OriginY + c.dy);
        if (c.profile) {
            EXPECT_EQ(MenuSubPage, MenuTopicList);
            EXPECT_EQ(ChosenSign, c.profile);
            // The topic list's exit box leads only to the sign grid. A hit therefore takes two
            // exit taps to reach the main menu and a miss takes one.
            TapExitBox();
        } else {
            EXPECT_EQ(MenuSubPage, MenuSignGrid);
        }
        TapExitBox();
        ASSERT_EQ(CurrentPage, MainMenuPage);
    }
}

TEST_F(PagesTest, TheChooserCellsAndTheTopicRowsAtTheirEdges) {
    Start(kMode2);
    TapMenuRow(1);
    // Six signs to a row, with no gap between 40 and 41 in either direction. The columns are not
    // all 41 wide: dividing 122 by 41 would give the third column and 201 the fifth, yet they
    // belong to signs 10 and 12, the fourth and sixth.
    struct Cell {
        int dx, dy, sign;
    } cells[] = {{0, 0, 1},   {40, 40, 1},  {41, 0, 2},    {240, 0, 6},
                 {0, 41, 7},  {201, 83, 12}, {122, 50, 10}};
    for (const Cell& c : cells) {
        TapAt(PageLayout.OriginX + c.dx, PageLayout.OriginY + c.dy);
        EXPECT_EQ(ChooserIAmSign, c.sign) << c.dx << ", " << c.dy;
        EXPECT_EQ(IAmSign, c.sign);
        // The second grid has the same cells from its own origin, so one table serves both. Each
        // tap sets the chooser's sign and the reading's sign together, without waiting for the go
        // button.
        TapAt(PageLayout.SecondOriginX + c.dx, PageLayout.SecondOriginY + c.dy);
        EXPECT_EQ(ChooserLoverSign, c.sign) << c.dx << ", " << c.dy;
        EXPECT_EQ(LoverSign, c.sign);
    }
    TapExitBox();
    TapMenuRow(3);
    TapGridSign(1);
    // Row 1 covers 0 to 19, row 2 starts at 22, and row 11 covers 210 to 229. Topic 0 marks the
    // gaps. Row 11 is no topic of its own: it reads all ten, starting at page 1.
    struct Row {
        int dy, topic;
    } rows[] = {{0, 1}, {19, 1}, {20, 0}, {21, 0}, {22, 2}, {208, 0}, {209, 0}, {210, 11}, {229, 11}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dy);
        TapAt(PageLayout.OriginX + 110, PageLayout.OriginY + r.dy);
        if (r.topic) {
            EXPECT_EQ(ReadingKind, KindSignProfile);
            EXPECT_EQ(ReadAllTopics, r.topic == 11 ? 1 : 0);
            EXPECT_EQ(ReadingPageNumber, r.topic == 11 ? 1 : r.topic);
            // Only a reading of all topics asks before it is left. A single topic leaves at once,
            // so an answer queued for it would find no box to take it.
            if (r.topic == 11) hl::QueueAnswer(IDYES);
            TapBack();
        }
        ASSERT_EQ(CurrentPage, SignProfileMenuPage);
        ASSERT_EQ(MenuSubPage, MenuTopicList);
    }
}

// ---------------------------------------------------------------------------
// Keys
// In the landscape and square modes the back and previous buttons stand side
// by side: the pixel where they meet belongs to the previous button, the one
// before it to the back button, and a tap on either does one thing.
TEST_F(PagesTest, WhereTheBackAndPreviousButtonsMeetATapDoesOneThing) {
    const ScreenCase mode4{"mode 4", 640, 480, 192}, mode6{"mode 6", 480, 480, 192};
    for (const ScreenCase& screen : {kMode2, kMode5, mode4, mode6}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        TapMenuRow(1);
        TapGo();
        TapNext();
        ASSERT_EQ(ReadingPageNumber, 2);
        // The back button is 32 units wide, so PrevX is the first column of the previous button
        // and PrevX - 1 the last of the back button. Were there a gap, the taps below would not
        // test the shared edge.
        ASSERT_EQ(PageLayout.PrevX, PageLayout.HomeX + 32);
        // Counted afresh for each screen, so that the checks below depend only on boxes shown from
        // here on.
        const size_t boxes = hl::Boxes().size();
        TapAt(PageLayout.PrevX, PageLayout.PrevY + 10);
        EXPECT_EQ(ReadingPageNumber, 1);
        EXPECT_EQ(hl::Boxes().size(), boxes) << "the back button asked as well";
        TapNext();
        // No keeps the reading open on page 2. Had the same tap also reached the previous button,
        // the page would be 1.
        hl::QueueAnswer(IDNO);
        TapAt(PageLayout.PrevX - 1, PageLayout.PrevY + 10);
        EXPECT_EQ(hl::Boxes().size(), boxes + 1);
        EXPECT_EQ(ReadingPageNumber, 2) << "the previous button stepped as well";
        EXPECT_EQ(CurrentPage, ReadingPage);
    }
}

TEST_F(PagesTest, TheKeysActOnTheReadingPageOnly) {
    Start();
    TapMenuRow(3);
    TapGridSign(5);
    // On the menu pages the keys change nothing.
    for (UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) Press(key);
    EXPECT_EQ(CurrentPage, SignProfileMenuPage);
    EXPECT_EQ(MenuSubPage, MenuTopicList);
    // On a long topic up and down scroll the text view a line.
    TapTopicRow(10);
    HWND view = Control(IdText1);
    ASSERT_NE(view, nullptr);
    // The text has to be longer than the view, or the keys would have nothing to scroll and the
    // line numbers below would prove nothing.
    ASSERT_GT(SendMessageW(view, EM_GETLINECOUNT, 0, 0), 20);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
    Press(VK_UP);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    // A repaint keeps the view, its text and where it is scrolled to.
    Repaint();
    EXPECT_EQ(Control(IdText1), view);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
}

// ---------------------------------------------------------------------------
// The title tab of the reading page
// ---------------------------------------------------------------------------
TEST_F(PagesTest, TheTitleTabIsAsWideAsItsTitle) {
    for (const ScreenCase& screen : {kMode1, kMode3}) {
        Start(screen);
        // The tab's right end is a bitmap of its own, one for the large modes and one for the
        // others. Where it stands gives the tab's width, so each check below looks for it at the x
        // its title calls for. The mode is known only after Start().
        const int corner = IsLargeMode() ? 319 : 326;
        TapMenuRow(1);
        TapGo();
        EXPECT_TRUE(BitmapAt(corner, 140, 1, true)) << "explanation of a rated page";
        Press(VK_RIGHT);
        Press(VK_RIGHT);
        Press(VK_RIGHT);
        EXPECT_TRUE(BitmapAt(corner, 80, 1, true)) << "outcome";
        // Three steps from page 1 lead to page 4, the last one, which is left without a question;
        // no answer is queued.
        TapBack();
        TapExitBox();
        TapMenuRow(3);
        TapGridSign(9);
        TapTopicRow(1);
        EXPECT_TRUE(BitmapAt(corner, 140, 1, true)) << "the sign's title";
        TapBack();
        TapTopicRow(11);
        EXPECT_TRUE(BitmapAt(corner, 160, 1, true)) << "explanation of ten topics";
    }
}

// ---------------------------------------------------------------------------
// Rotations and other settings changes
// ---------------------------------------------------------------------------
TEST_F(PagesTest, ARotationOnTheDateEntryKeepsWhatWasChosen) {
    Start();
    TapMenuRow(4);
    std::vector<HWND> lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    // The lists count from 0: 28 is the 29th and 1 is February. The years run downwards from 2007,
    // so 82 is 2007 - 82 = 1925 and 3 is 2004.
    SendMessageW(lists[0], CB_SETCURSEL, 28, 0);
    SendMessageW(lists[1], CB_SETCURSEL, 1, 0);
    SendMessageW(lists[2], CB_SETCURSEL, 82, 0);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    // The lists are made anew for the new layout, so their handles must be fetched again; the old
    // ones no longer name a window.
    lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    const int selections[3] = {28, 1, 82};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SendMessageW(lists[i], CB_GETCURSEL, 0, 0), selections[i]);
        EXPECT_EQ(RectOf(lists[i]).top, 156);
    }
    EXPECT_EQ(RectOf(lists[0]).left, 76);
    // A settings change that keeps the screen rebuilds them all the same.
    SendMessageW(Main(), WM_WININICHANGE, SETTINGCHANGE_RESET, 0);
    hl::RunUntilIdle();
    lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(SendMessageW(lists[2], CB_GETCURSEL, 0, 0), 82);
    // The input panel changes nothing.
    SendMessageW(Main(), WM_WININICHANGE, SPI_SETSIPINFO, 0);
    hl::RunUntilIdle();
    // Comparing the handles, not just the selections, shows that the lists were left alone and not
    // rebuilt with the same choice.
    EXPECT_EQ(Lists(), lists);
    // Next reads the date: 29 February 1925 does not exist.
    hl::QueueAnswer(IDOK);
    TapDateNext();
    EXPECT_EQ(hl::Boxes().size(), 1u);
    SendMessageW(Lists()[2], CB_SETCURSEL, 3, 0);  // 2004
    TapDateNext();
    EXPECT_EQ(MenuSubPage, MenuNumerologyTopics);
    // The birth date is kept as list indexes, not as calendar numbers: 28, 1, 3 stands for 29
    // February 2004.
    EXPECT_EQ(BirthDayIndex, 28);
    EXPECT_EQ(BirthMonthIndex, 1);
    EXPECT_EQ(BirthYearIndex, 3);
    // A later visit of the date entry starts afresh.
    TapExitBox();
    EXPECT_EQ(SendMessageW(Lists()[0], CB_GETCURSEL, 0, 0), 0);
}

TEST_F(PagesTest, ARotationOnAReadingBuildsItsViewOnceInTheNewLayout) {
    Start();
    TapMenuRow(1);
    TapChooserCell(1, 4);
    TapChooserCell(2, 9);
    // The chooser keeps its signs through a rotation.
    hl::Rotate();
    hl::RunUntilIdle();
    EXPECT_EQ(CurrentPage, CompatibilityChooserPage);
    EXPECT_EQ(IAmSign, 4);
    EXPECT_EQ(LoverSign, 9);
    // A second rotation brings back the first layout, so the reading opens upright and the next
    // rotation happens with its view already on the screen.
    hl::Rotate();
    hl::RunUntilIdle();
    TapGo();
    TapNext();
    ASSERT_EQ(ReadingPageNumber, 2);
    ExpectViewAt(10, 100, 220, 170);
    hl::Rotate();
    hl::RunUntilIdle();
    ASSERT_EQ(ScreenMode, 2);
    EXPECT_EQ(CurrentPage, ReadingPage);
    EXPECT_EQ(ReadingPageNumber, 2);
    // The old view must be gone, not left beneath the new one with the same id.
    EXPECT_EQ(CountControls(IdText1), 1);
    ExpectViewAt(10, 100, 300, 130);
    // Each lover sign has four texts, one per page: sign 9, page 2 is (9 - 1) * 4 + 1 = 33. The
    // table itself belongs to the chosen sign 4.
    EXPECT_EQ(ViewText(), std::u16string(CompatibilityTaurusText[(9 - 1) * 4 + 1]));
    EXPECT_EQ(TextViewWindow, Control(IdText1));
    // The buttons follow the new layout.
    TapNext();
    EXPECT_EQ(ReadingPageNumber, 3);
}

// ---------------------------------------------------------------------------
// A text view that cannot be made
// ---------------------------------------------------------------------------
WNDPROC g_editProc = nullptr;
bool g_refuseViews = false;

// Stands in for the edit control's window procedure. Returning -1 from WM_CREATE makes
// CreateWindowEx destroy the window and return null. All other messages, and creation while the
// flag is off, go to the real procedure, so g_editProc must be set before a window of this class
// is made.
LRESULT RefusingEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE && g_refuseViews) return -1;
    return g_editProc(hwnd, message, wParam, lParam);
}

TEST_F(PagesTest, AViewThatCannotBeMadeIsTriedAgainOnTheNextPaint) {
    Start();
    // The probe exists only to read the real procedure from it. It must be destroyed before the
    // class is unregistered, which fails while a window of the class exists. The new class then
    // takes the same name, so the page's own request for an EDIT reaches RefusingEdit.
    HWND probe = CreateWindowExW(0, u"EDIT", u"", WS_CHILD, 0, 0, 10, 10, Main(), nullptr, kInstance, nullptr);
    g_editProc = reinterpret_cast<WNDPROC>(GetWindowLongW(probe, GWL_WNDPROC));
    DestroyWindow(probe);
    ASSERT_TRUE(UnregisterClassW(u"EDIT", kInstance));
    WNDCLASSW wc{};
    wc.lpfnWndProc = RefusingEdit;
    wc.lpszClassName = u"EDIT";
    ASSERT_NE(RegisterClassW(&wc), 0);

    g_refuseViews = true;
    TapMenuRow(2);
    TapGridSign(7);
    ASSERT_EQ(CurrentPage, ReadingPage);
    EXPECT_EQ(Control(IdText1), nullptr);
    // The flag stays 0 after a failed attempt, and that is what makes the next paint try again.
    // Set too early, it would leave the page without its text.
    EXPECT_EQ(PageControlsCreated, 0);
    EXPECT_EQ(TextViewWindow, nullptr);
    Press(VK_DOWN);  // nothing to scroll
    g_refuseViews = false;
    Repaint();
    EXPECT_EQ(PageControlsCreated, 1);
    EXPECT_EQ(CountControls(IdText1), 1);
    EXPECT_EQ(ViewText(), std::u16string(ForecastText[(7 - 1) * 4]));
}

// ---------------------------------------------------------------------------
// The texts outside their readings
// ---------------------------------------------------------------------------
TEST_F(PagesTest, TheProvidersGiveTheEmptyTextOutsideTheirReadings) {
    Boot();
    // Sets the globals the providers read, with no page opened. The one sign serves as both
    // IAmSign and ChosenSign, so the same helper suits all three kinds of reading.
    auto reading = [](int menu, int kind, int page, int iAm, int lover) {
        MenuSubPage = menu;
        ReadingKind = kind;
        ReadingPageNumber = page;
        IAmSign = iAm;
        LoverSign = lover;
        ChosenSign = iAm;
    };
    reading(MenuChooser, KindCompatibility, 1, 9, 9);
    // A search backwards from position 0 can match only there, so this checks how the text begins,
    // not the whole of it.
    EXPECT_EQ(std::u16string(GetCompatibilityText()).rfind(u"I am Aquarious, My Lover is Aquarious\r\n\r\n", 0), 0u);
    // Each case spoils one thing in a valid reading: the lover's sign (0, 13), the page (0, 5),
    // the own sign (13, -1), or the match between menu and kind.
    const struct {
        int menu, kind, page, iAm, lover;
    } outside[] = {{MenuChooser, KindCompatibility, 1, 1, 0},  {MenuChooser, KindCompatibility, 1, 1, 13},
                   {MenuChooser, KindCompatibility, 0, 1, 1},  {MenuChooser, KindCompatibility, 5, 1, 1},
                   {MenuChooser, KindCompatibility, 1, 13, 1}, {MenuChooser, KindCompatibility, 1, -1, 1},
                   {MenuChooser, KindForecast, 1, 1, 1},       {MenuForecastGrid, KindCompatibility, 1, 1, 1}};
    for (const auto& c : outside) {
        reading(c.menu, c.kind, c.page, c.iAm, c.lover);
        EXPECT_EQ(GetCompatibilityText(), EmptyText);
    }
    reading(MenuForecastGrid, KindForecast, 4, 12, 0);
    // The last entry of the table: (12 - 1) * 4 + 4 - 1 = 47. One page or one sign further would
    // read past its end.
    EXPECT_EQ(GetForecastText(), ForecastText[47]);
    for (const auto& c : {std::pair{MenuChooser, 4}, std::pair{MenuForecastGrid, 5}, std::pair{MenuForecastGrid, 0}}) {
        reading(c.first, KindForecast, c.second, 12, 0);
        EXPECT_EQ(GetForecastText(), EmptyText);
    }
    reading(MenuForecastGrid, KindForecast, 1, 13, 0);
    EXPECT_EQ(GetForecastText(), EmptyText);

    reading(MenuTopicList, KindSignProfile, 3, 2, 0);
    // Ten topics to a sign: (2 - 1) * 10 + 3 - 1 = 12. The topic asked for must also be the page
    // being read, so topic 4 gives the empty text while page 3 is open, though sign 2 has a topic
    // 4.
    EXPECT_EQ(GetSignProfileText(3), SignProfileText[12]);
    EXPECT_EQ(GetSignProfileText(4), EmptyText);
    EXPECT_EQ(GetSignProfileText(0), EmptyText);
    EXPECT_EQ(GetSignProfileText(11), EmptyText);
    reading(MenuTopicList, KindSignProfile, 3, 0, 0);
    EXPECT_EQ(GetSignProfileText(3), EmptyText);
    // Topic 5 of no sign is its introduction alone.
    reading(MenuTopicList, KindSignProfile, 5, 0, 0);
    EXPECT_EQ(std::u16string(GetSignProfileText(5)), std::u16string(ProblemsIntroText[0]));

    EXPECT_EQ(std::u16string(SignTitle(9)), u"About Aquarious:");
    EXPECT_EQ(SignTitle(0), EmptyText);
}

// A reading page in a state no reading shows paints its frame or nothing,
// and ignores taps.
TEST_F(PagesTest, AReadingPageOutsideItsRangeDrawsNothingOfTheReading) {
    Start();
    TapMenuRow(3);
    TapGridSign(1);
    TapTopicRow(1);
    TapBack();
    ReadingKind = KindSignProfile;
    // One past the ten topics. Clearing PageControlsCreated below makes the paint try to create
    // the view, so its absence shows that the page number was turned down, not that the step was
    // skipped.
    ReadingPageNumber = 11;
    CurrentPage = ReadingPage;
    PageControlsCreated = 0;
    Repaint();
    EXPECT_EQ(Control(IdText1), nullptr);
    ReadingKind = KindNone;
    Repaint();
    // In the portrait layout a single topic has its back button here, from x 15 and y 288. With no
    // kind of reading set, the tap must not leave the page.
    TapAt(20, 300);
    TapAt(220, 10);
    EXPECT_EQ(CurrentPage, ReadingPage);
    EXPECT_EQ(Control(IdText1), nullptr);
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------
TEST_F(PagesTest, ThePicturesTheTablesNameHaveTheirSizes) {
    Boot();
    // Pictures drawn in the same place share a size. The second group is twice the first each way,
    // 36 by 48 against 18 by 24, and the fourth twice the third.
    struct Group {
        std::vector<int> ids;
        int width, height;
    } groups[] = {
        {{375, 376, 373, 374, 371, 372, 400, 402, 394, 396}, 18, 24},
        {{369, 370, 367, 368, 364, 365, 401, 391, 395, 397}, 36, 48},
        {{361, 378, 377, 398, 392}, 48, 50},
        {{362, 366, 363, 399, 393}, 96, 100},
        {{403, 404, 405, 406, 407, 408, 409, 410, 411, 412}, 142, 142},
        {{413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 424}, 142, 142},
        {{425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 436}, 100, 100},
        {{336, 338}, 480, 166},
    };
    for (const Group& g : groups)
        for (int id : g.ids) {
            const SIZE size = BitmapSize(id);
            EXPECT_EQ(size.cx, g.width) << id;
            EXPECT_EQ(size.cy, g.height) << id;
        }
}

TEST_F(PagesTest, TheLandscapeMainMenuHasItsSideStrips) {
    Start({"mode 4", 640, 480, 192});
    ASSERT_EQ(ScreenMode, 4);
    // The right strip lies under the exit box.
    EXPECT_TRUE(BitmapStretched(438, 0, 0, 80, 480));
    // The exit box covers part of this strip, so single points below it are compared instead of
    // the whole. The strip starts at 640 - 80 = 560 and is stretched twofold: x 570 shows column
    // (570 - 560) / 2 = 5, and y 470 row 235. In mode 2 it is unstretched and starts at 280, so x
    // 285 is column 5 again.
    for (int y : {60, 200, 470}) EXPECT_EQ(At(570, y), BitmapPixel(437, 5, y / 2)) << y;
    // The exit box's picture stands at the left edge of its tap area: Shift() is 40 in landscape,
    // and 2 * (40 + 111) = 302.
    EXPECT_TRUE(BitmapAt(163, 302, 1, true));
    Start(kMode2);
    EXPECT_TRUE(BitmapAt(438, 0, 0));
    for (int y : {30, 100, 235}) EXPECT_EQ(At(285, y), BitmapPixel(437, 5, y)) << y;
    EXPECT_TRUE(BitmapAt(162, 302, 1, true));
}

// In the square and landscape modes the pictures and headings of the menus
// stand close: what one covers of another must not be cut off.
TEST_F(PagesTest, TheShortLayoutsCutNothingOff) {
    // The chooser's title runs under the exit box there (from its x 210 on):
    // its last pixels are the page's fill, as the tall layouts show them.
    for (const ScreenCase& screen : {kMode1, kMode3}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        TapMenuRow(1);
        // Logical columns 220 to 224, turned into device pixels; at a scale of 2 these are 440 to
        // 449. The assertion ends the test at the first wrong pixel instead of reporting hundreds.
        for (int x = Device(12 + 208); x < Device(12 + 213); ++x)
            for (int y = Device(20); y < Device(38); ++y)
                ASSERT_EQ(At(x, y), Rgb(153, 204, 255)) << x << ", " << y;
    }
    // The sign-profile heading's descenders ("About Virgo:") hang below its
    // line, over the topic list's top margin.
    const ScreenCase mode6{"mode 6", 480, 480, 192};
    for (const ScreenCase& screen : {kMode5, kMode2, mode6}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        TapMenuRow(3);
        TapGridSign(5);
        ASSERT_EQ(MenuSubPage, MenuTopicList);
        // Counts pixels in the heading's colour within the list's top two logical rows. If the
        // list's background were painted over the heading, none would be left. One is enough, so
        // the exact shape of the letters does not matter.
        int below = 0;
        for (int y = Device(PageLayout.OriginY); y < Device(PageLayout.OriginY + 2); ++y)
            for (int x = Device(PageLayout.OriginX); x < Device(PageLayout.OriginX + 120); ++x)
                if (At(x, y) == Rgb(142, 4, 4)) ++below;
        EXPECT_GT(below, 0);
    }
}

}  // namespace
}  // namespace sltest
