// The interactive stories, the Chinese test and the colour test through the
// headless host, and the fit of the stories' texts on their steps.
#include <string>

#include "games_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class StoriesTest : public GamesTest {};

// Builds the expected result of a four-prompt story. story counts from 0 and owns four consecutive
// paragraphs, so story 2 reads StoryParagraphText[8] to [11]. The answers are quoted as given, so
// a caller passes them already cut to the length it expects.
std::u16string FourPromptResult(int story, const std::u16string answers[4]) {
    std::u16string text = u"\r\nINTERPRETATION:\r\n";
    for (int i = 0; i < 4; ++i) {
        // The heading already ends its own line, so one break leaves a blank line before the first
        // paragraph. An answer ends without a break, so the later paragraphs need two.
        text += i == 0 ? u"\r\n" : u"\r\n\r\n";
        text += StoryParagraphText[story * 4 + i];
        text += u"\r\nYOU SAID: " + answers[i];
    }
    return text;
}

TEST_F(StoriesTest, AFourPromptStoryQuotesEachAnswerCutTo39) {
    for (const ScreenCase* screen : {&kMode1, &kMode3, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        StartFromMenu(20);
        EXPECT_NE(Control(IdText1), nullptr);
        // Six letters over the 39 that the result is expected to quote.
        Fill(IdText1, Letters(45));
        TapNext(true);
        ASSERT_EQ(GameStep, 2);
        Fill(IdText1, u"all night");
        TapNext(true);
        // Next is not tapped after this entry, so it can survive only if going back stores the
        // field too.
        Fill(IdText1, u"Wheee!");
        // Back to step 2: its answer is shown again; forward again keeps step 3's.
        TapPrevious(true);
        ASSERT_EQ(GameStep, 2);
        EXPECT_EQ(TextOf(Control(IdText1)), u"all night");
        TapNext(true);
        EXPECT_EQ(TextOf(Control(IdText1)), u"Wheee!");
        TapNext(true);
        Fill(IdText1, u"Go on, old horse");
        TapNext(true);
        // Steps 1 to 4 each take one answer, and step 5 is the result.
        ASSERT_EQ(GameStep, 5);
        const std::u16string answers[4] = {Letters(39), u"all night", u"Wheee!", u"Go on, old horse"};
        EXPECT_EQ(ResultText(), FourPromptResult(0, answers));
        Abandon(false);
        EXPECT_EQ(CurrentPage, GamesMenuPage);
        EXPECT_EQ(SubMenu, 1);
    }
}

TEST_F(StoriesTest, TheStoriesAnswersAreTypedIntoTheirField) {
    Start();
    StartFromMenu(24);
    // The click comes first because typed keys go to the window with the focus.
    Click(IdText1);
    hl::Type(u"Walk on, friend");
    hl::RunUntilIdle();
    TapNext(true);
    // Reads the stored entry rather than the field, which belongs to the following step once next
    // is taken.
    EXPECT_EQ(std::u16string(EntryTexts[14]), u"Walk on, friend");
    // A rotation keeps what was typed and not yet taken by next.
    Click(IdText1);
    hl::Type(u"a stranger");
    hl::RunUntilIdle();
    hl::Rotate();
    hl::RunUntilIdle();
    EXPECT_EQ(TextOf(Control(IdText1)), u"a stranger");
    hl::Rotate();
    hl::RunUntilIdle();
    // The story is left here with an answer given and no result reached, unlike the runs that pass
    // false.
    Abandon(true);
}

TEST_F(StoriesTest, AOneQuestionStoryInterpretsTheChosenOption) {
    for (const ScreenCase* screen : {&kMode1, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        // Confirmed without touching the options: option 1.
        StartFromMenu(22);
        EXPECT_EQ(TextOf(Control(IdText1)), u"THE BLUE BIRD:\r\n" + std::u16string(StoryText[0]));
        EXPECT_EQ(TextViewWindow, Control(IdText1));
        TapNext(false);
        // The interpretations are indexed from 0, so option 1 reads entry 0 and the third option,
        // further down, reads entry 2.
        EXPECT_EQ(ResultText(), u"\r\nINTERPRETATION:\r\n\r\n" + std::u16string(StoryInterpretationText[0]));
        // No previous from the result.
        TapPrevious(false);
        EXPECT_EQ(GameStep, 2);
        Abandon(false);
        // Row 7 below starts game 27, so row 2 is game 22 again: the same story, this time with an
        // option chosen. The submenu is still open after Abandon, so the row can be tapped
        // directly.
        TapStoryRow(2);
        Choose(1301);  // the third option
        TapNext(false);
        EXPECT_EQ(ResultText(), u"\r\nINTERPRETATION:\r\n\r\n" + std::u16string(StoryInterpretationText[2]));
        Abandon(false);
        // The story view and the options sit where the story's table puts them.
        TapStoryRow(7);  // Volcanic Explosion: a short view, option 1 of three lines
        ASSERT_EQ(CurrentGame, 27);
        // Outside mode 1 the view loses 30 from its height and the options move up by the same 30,
        // which keeps the gap between them: 72 and 190 become 42 and 160.
        const int lift = ScreenMode == 1 ? 0 : 30;
        RECT view = RectOf(Control(IdText1));
        EXPECT_EQ(view.bottom - view.top, 72 - lift);
        EXPECT_EQ(RectOf(Control(IdButton2)).top, 190 - lift);
        Abandon(false);
    }
}

TEST_F(StoriesTest, TheMountainsTitleFollowsTheMode) {
    // The tab's grey title pixels reach further right with the longer title.
    auto rightmostTitleInk = []() {
        int right = 0;
        // Scans only the title's band, rows 9 to 22, for the exact grey. The result is the largest
        // matching column, or 0 when no pixel matches.
        for (int y = 9; y < 23; ++y)
            for (int x = 12; x < 240; ++x)
                if (hl::Pixel(x, y) == Rgb(119, 119, 119)) right = x > right ? x : right;
        return right;
    };
    Start(kMode1);
    StartFromMenu(29);
    const int portrait = rightmostTitleInk();
    Start(kMode5);
    StartFromMenu(29);
    const int square = rightmostTitleInk();
    // The margin of 20 pixels asks for a clearly longer title, not one shifted by a pixel or two.
    EXPECT_GT(portrait, square + 20);
}

TEST_F(StoriesTest, EveryStoryTextFitsItsPlace) {
    Start();
    HDC dc = GetDC(MainWindow);
    auto height = [&](LPCWSTR text, int fontHeight, int weight, int width) {
        // CreatePageFont leaves its font in PageFont. The DC gets its previous font back after
        // measuring, so PageFont is not still selected when the next call makes another.
        CreatePageFont(u"Tahoma", fontHeight, weight);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        RECT r{0, 0, width, 0};
        // DT_CALCRECT draws nothing and sets the bottom of r to the height of the text wrapped at
        // the given width. DT_NOPREFIX keeps an ampersand as an ordinary character.
        DrawTextW(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, previous);
        return int(r.bottom - r.top);
    };
    // Intros and prompts end above their fields (story 0 Luna Park ... 3 The Mountain).
    const int introHeight[4] = {56, 76, 76, 50};
    // The differences leave 70, 60, 50 and 70 pixels for the first prompts.
    const int firstRoom[4] = {180 - 110, 180 - 120, 180 - 130, 180 - 110};
    const int laterRoom[4][3] = {{90, 90, 90}, {90, 90, 90}, {120, 120, 120}, {90, 90, 100}};
    for (int story = 0; story < 4; ++story) {
        SCOPED_TRACE("story " + std::to_string(story));
        // Each story has five strings in a row, its intro and then four prompts: story 2 has its
        // intro at 10 and its prompts at 11 to 14.
        EXPECT_LE(height(StoryPromptText[story * 5], 15, 700, 220), introHeight[story]);
        EXPECT_LE(height(StoryPromptText[story * 5 + 1], 15, 700, 200), firstRoom[story]);
        for (int k = 2; k <= 4; ++k)
            EXPECT_LE(height(StoryPromptText[story * 5 + k], 15, 700, 200), laterRoom[story][k - 2]) << k;
    }
    // Each option has its story's number of lines, the first numbered, and
    // no line wraps.
    const int lines[9][4] = {{2, 1, 1, 1}, {1, 1, 1, 2}, {2, 2, 1, 1}, {1, 1, 1, 2}, {3, 1, 1, 2},
                             {1, 1, 1, 1}, {1, 1, 1, 2}, {1, 1, 2, 1}, {1, 1, 1, 2}};
    for (int story = 0; story < 9; ++story) {
        for (int option = 0; option < 4; ++option) {
            SCOPED_TRACE("story " + std::to_string(story) + " option " + std::to_string(option + 1));
            std::u16string label = StoryOptionText[story * 4 + option];
            EXPECT_EQ(label.substr(0, 2), std::u16string(1, char16_t(u'1' + option)) + u")");
            int count = 1;
            size_t from = 0;
            // Cuts the label at each line feed. The last piece has none after it, so find gives
            // npos, substr takes the rest and the loop ends; a label without a line feed counts as
            // one line.
            for (;;) {
                size_t at = label.find(u'\n', from);
                std::u16string line = label.substr(from, at == std::u16string::npos ? at : at - from);
                // First lines start at 30 and later ones at 48, except in stories 2 and 4, where
                // they stay at 30. That leaves a width of 220 or 202.
                const int x = count == 1 || story == 2 || story == 4 ? 30 : 48;
                // A wrapped line would measure at least two font heights, so staying within one
                // proves that it fits. Story 7 is measured with the smaller font, 13 instead of
                // 15.
                EXPECT_LE(height(line.c_str(), story == 7 ? 13 : 15, 700, 250 - x),
                          story == 7 ? 13 : 15) << "line " << count;
                if (at == std::u16string::npos) break;
                from = at + 1;
                ++count;
            }
            EXPECT_EQ(count, lines[story][option]);
        }
    }
    ReleaseDC(MainWindow, dc);
}

// Every entry is different, so a result that puts one under the wrong meaning cannot match. The
// walk also goes back and forth between steps to check that the entries are kept.
TEST_F(StoriesTest, TheChineseTestPlacesEachEntryUnderItsMeaning) {
    for (const ScreenCase* screen : {&kMode1, &kMode3, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        OpenAnalysisMenu();
        TapAnalysisRow(1);
        ASSERT_EQ(CurrentGame, ChineseTestGame);
        FillAll(IdText1, {u"7", u"3"});
        TapNext(true);
        FillAll(IdText1, {u"Paul", u"Mum", u"Jo", u"Dan", u"Rick"});
        // An empty field blocks next and keeps every name typed.
        Fill(IdText4, u"");
        // The message box opens during the tap on next, so its answer has to be waiting
        // beforehand.
        hl::QueueAnswer(IDOK);
        TapNext(true);
        EXPECT_EQ(LastBoxText(), u"You must write something in all the fields.");
        EXPECT_EQ(GameStep, 2);
        EXPECT_EQ(TextOf(Control(IdText1)), u"Paul");
        Fill(IdText4, u"Dan");
        TapNext(true);
        FillAll(IdText1, {u"Yesterday", u"Fever", u"Imagine", Letters(39)});
        // The songs are left through previous without a next, so seeing the fourth one whole on
        // return shows that going back stores them.
        TapPrevious(true);
        EXPECT_EQ(TextOf(Control(IdText5)), u"Rick");
        TapNext(true);
        EXPECT_EQ(TextOf(Control(IdText4)), Letters(39));
        TapNext(true);
        ASSERT_EQ(GameStep, 4);
        // The result does not follow the typing order: the second number, 3, comes first and the
        // first, 7, last. The fifth name, Rick, moves up to second place, and the first two songs
        // are paired with Paul and Rick.
        EXPECT_EQ(ResultText(),
                  u"\r\nINTERPRETATION:\r\n"
                  u"\r\nThe number of people you must show this game for your wish to come true: 3"
                  u"\r\n\r\nThe person YOU LOVE is: Paul"
                  u"\r\n\r\nThe person you LIKE but your relationship cannot work is: Rick"
                  u"\r\n\r\nThe person you CARE MOST about is: Mum"
                  u"\r\n\r\nThe person who KNOWS YOU very well is: Jo"
                  u"\r\n\r\nThe person who is your LUCKY STAR is: Dan"
                  u"\r\n\r\nThis song: Yesterday\r\nMatches with: Paul"
                  u"\r\n\r\nThis song: Fever\r\nMatches with: Rick"
                  u"\r\n\r\nThe song that tells you most about your MIND is: Imagine"
                  u"\r\n\r\nThe song that tells you about YOUR LIFE is: " +
                      Letters(39) + u"\r\n\r\nYou LUCKY NUMBER is: 7");
        Abandon(false);
        EXPECT_EQ(CurrentPage, AnalysisMenuPage);
    }
}

TEST_F(StoriesTest, TheColourTestPicksTheTappedSwatch) {
    for (const ScreenCase* screen : {&kMode1, &kMode2, &kMode5}) {
        SCOPED_TRACE(screen->name);
        Start(*screen);
        OpenAnalysisMenu();
        TapAnalysisRow(3);
        ASSERT_EQ(CurrentGame, ColourTestGame);
        // Origin of the swatches in logical units: (15, 110) in mode 1, (55, 90) in mode 2 and
        // (15, 90) in mode 5. The samples and taps below are offsets from it.
        const int ox = 15 + (ScreenMode == 2 ? 40 : 0), oy = ScreenMode == 1 ? 110 : 90;
        EXPECT_EQ(AtLogical(ox + 30, oy + 20), Rgb(255, 0, 0));
        EXPECT_EQ(AtLogical(ox + 180, oy + 120), Rgb(0, 0, 0));
        EXPECT_EQ(AtLogical(ox + 75, oy + 120), Rgb(220, 220, 220));
        EXPECT_EQ(AtLogical(ox + 100, oy + 120), Rgb(255, 255, 255));
        // The gaps select nothing; the white swatch's inside selects white.
        TapAt(ox + 70, oy + 20);
        TapAt(ox + 100, oy + 45);
        EXPECT_EQ(GameStep, 1);
        TapAt(ox + 100, oy + 120);
        ASSERT_EQ(GameStep, 2);
        EXPECT_EQ(ResultText(), u"\r\nPERSONALITY EVALUATION:\r\n\r\n" + std::u16string(ColourTestText[7]));
        Abandon(false);
        EXPECT_EQ(CurrentPage, AnalysisMenuPage);
        // A swatch's border line belongs to it.
        TapAnalysisRow(3);
        TapAt(ox + 215, oy + 140);
        // The answer is stored counting from 1, while ColourTestText is indexed from 0.
        EXPECT_EQ(TestAnswers[1], 9);
        Abandon(false);
    }
}

TEST_F(StoriesTest, EveryComposedResultKeepsLongEntriesWhole) {
    Start();
    const std::u16string long39 = Letters(39);
    for (int type : {20, 21, 24, 29}) {
        SCOPED_TRACE("story " + std::to_string(type));
        StartFromMenu(type);
        for (int step = 1; step <= 4; ++step) {
            Fill(IdText1, long39);
            TapNext(true);
        }
        const std::u16string text = ResultText();
        // Four answers at full length are the longest case, and the composed text must still stay
        // under 2048 characters.
        EXPECT_LT(text.size(), 2048u);
        size_t found = 0;
        // The prefix and all 39 letters must match, so a shortened answer is not counted and the
        // total falls below 4.
        for (size_t at = text.find(u"YOU SAID: " + long39); at != std::u16string::npos;
             at = text.find(u"YOU SAID: " + long39, at + 1))
            ++found;
        EXPECT_EQ(found, 4u);
        Abandon(false);
        // Abandon returns to the submenu; the two taps climb out of it so that the next
        // StartFromMenu begins where the first one did.
        TapMenuHome();
        TapMenuHome();
    }
    StartFromMenu(3);
    TapNext(true);
    for (int step = 2; step <= 3; ++step) {
        FillAll(IdText1, {long39, long39, long39, long39, long39});
        TapNext(true);
    }
    const std::u16string text = ResultText();
    // Six spaces and 39 letters make the 45 characters compared. The last entry is checked because
    // a text cut short would lose its end first.
    EXPECT_EQ(text.substr(text.size() - 45), u"      " + long39);
    Abandon(false);
}

}  // namespace
}  // namespace istest
