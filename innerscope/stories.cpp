// The thirteen interactive stories (game types 20 to 32): four stories told
// in four prompts that the user answers in words, and nine scenes with one
// question and four answers to choose from.
#include "gamesteps.h"

namespace innerscope {
namespace {

struct Rect {
    int left, top, right, bottom;
};

// A story's place in the table, not its type, selects its texts: five entries of StoryPromptText
// (the introduction and four prompts) and four of StoryParagraphText.
struct FourPromptStory {
    int type;
    LPCWSTR title;
    // In the landscape and square modes, where the arrows sit on the banner
    // beside the tab, the longer titles drop their "Story" to stay clear of
    // the previous arrow.
    LPCWSTR squareTitle;
    int tabMargin;
    Rect intro;
    int firstPromptTop, firstPromptBottom;
    // Step 1 has its own top and bottom, so step n reads promptTops[n - 2].
    int promptTops[3], promptBottom;  // steps 2..4
    int firstFieldY, fieldY;
};

// The order must match the text tables. Type 24 is at index 2, so its introduction is
// StoryPromptText[10] and its prompts are 11 to 14.
const FourPromptStory FourPromptStories[4] = {
    {20, u"Luna Park Story:", u"Luna Park Story:", 16, {10, 44, 230, 100}, 110, 200, {70, 70, 70}, 180, 180, 160},
    {21, u"Strawberries Story:", u"Strawberries:", 16, {10, 44, 230, 120}, 120, 200, {70, 70, 70}, 180, 180, 160},
    {24, u"Camel Story:", u"Camel Story:", 16, {10, 44, 230, 120}, 130, 210, {50, 50, 50}, 200, 180, 170},
    {29, u"The Mountain Story:", u"The Mountain:", 24, {10, 54, 230, 104}, 110, 200, {70, 70, 60}, 180, 180, 160},
};

struct OneQuestionStory {
    int type;
    LPCWSTR title;
    int tabMargin;
    LPCWSTR heading;
    int viewHeight;
    int optionTops[4];
    // Only a value of 3 has an effect in the drawing: it widens the gap before the third line. How
    // many lines appear depends on the newlines in the text.
    int lines[4];
    int fontHeight;
    int moreLinesX;  // x of an option's second and third lines
};

// The row order must match StoryText, StoryOptionText and StoryInterpretationText, which are
// indexed by position. Adding or moving a row means changing those tables as well.
const OneQuestionStory OneQuestionStories[9] = {
    {22, u"Blue Bird:", 12, u"THE BLUE BIRD:", 106, {170, 210, 230, 250}, {2, 1, 1, 1}, 15, 48},
    {23, u"The Bat:", 14, u"THE BAT:", 106, {170, 190, 210, 230}, {1, 1, 1, 2}, 15, 48},
    {25, u"Sudden Rain:", 22, u"SUDDEN RAIN:", 92, {150, 190, 230, 250}, {2, 2, 1, 1}, 15, 30},
    {26, u"The Museum:", 26, u"THE MUSEUM:", 106, {170, 190, 210, 230}, {1, 1, 1, 2}, 15, 48},
    {27, u"Volcanic Explosion:", 18, u"VOLCANIC EXPLOSION:", 72, {130, 190, 210, 230}, {3, 1, 1, 2}, 15, 30},
    {28, u"The Concert:", 20, u"THE CONCERT:", 106, {170, 190, 210, 230}, {1, 1, 1, 1}, 15, 48},
    {30, u"Blue Sky:", 16, u"UNDER THE BLUE SKY:", 106, {170, 190, 210, 230}, {1, 1, 1, 2}, 15, 48},
    {31, u"The Garbage:", 18, u"THE GARBAGE:", 106, {170, 190, 210, 250}, {1, 1, 2, 1}, 13, 48},
    {32, u"Soap Bubbles:", 20, u"SOAP BUBBLES:", 106, {170, 190, 210, 230}, {1, 1, 1, 2}, 15, 48},
};

// Turns the game type into a table index. The -1 for a type of the other family is what lets
// PaintStoryGame choose between the two painters.
int FourPromptIndex(int type) {
    for (int i = 0; i < 4; ++i)
        if (FourPromptStories[i].type == type) return i;
    return -1;
}

int OneQuestionIndex(int type) {
    for (int i = 0; i < 9; ++i)
        if (OneQuestionStories[i].type == type) return i;
    return -1;
}

void BuildFourPromptResult(WCHAR* out) {
    const int story = FourPromptIndex(CurrentGame);
    if (story < 0) return;
    AppendText(out, u"\r\nINTERPRETATION:\r\n");
    for (int prompt = 0; prompt < 4; ++prompt) {
        AppendText(out, prompt == 0 ? u"\r\n" : u"\r\n\r\n");
        AppendText(out, StoryParagraphText[story * 4 + prompt]);
        AppendText(out, u"\r\nYOU SAID: ");
        // The answers lie in reverse order: prompt 0 is in slot 14 and prompt 3 in slot 11. This
        // matches the entry field, which uses slot 15 - step for steps 1 to 4.
        AppendText(out, EntryTexts[14 - prompt]);
    }
}

void BuildOneQuestionResult(WCHAR* out) {
    const int story = OneQuestionIndex(CurrentGame);
    AppendText(out, u"\r\nINTERPRETATION:\r\n\r\n");
    const int option = TestAnswers[1];
    // Options count from 1 and 0 means none was chosen; then only the heading is written. For
    // story 3 and option 2 the text is entry 3 * 4 + 2 - 1 = 13.
    if (story >= 0 && option >= 1 && option <= 4)
        AppendText(out, StoryInterpretationText[story * 4 + option - 1]);
}

void PaintFourPromptStory(HWND window, HDC dc, int story) {
    const FourPromptStory& s = FourPromptStories[story];
    const int step = GameStep;
    // Steps 1 to 4 ask the prompts and step 5 shows the interpretation built from the four
    // entries. Any other step draws nothing.
    if (step == 5) {
        PaintResultStep(window, dc, ResultTextBuffer, BuildFourPromptResult);
        return;
    }
    if (step < 1 || step > 4) return;
    DrawNavigationHeader(dc, IsTallMode() ? s.title : s.squareTitle, s.tabMargin, true, step, 4, 1,
                         1);
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    if (step == 1)
        DrawPageText(dc, StoryPromptText[story * 5], 255, 0, 0, s.intro.left, s.intro.top,
                     s.intro.right, s.intro.bottom);
    // The entry field is created only while the flag is 0, so an ordinary repaint leaves the
    // existing field and what is typed in it alone.
    if (PageControlsCreated == 0) {
        CreateEntryField(window, IdText1, 30, step == 1 ? s.firstFieldY : s.fieldY, 190, 18,
                         EntryTexts[15 - step]);
        PageControlsCreated = 1;
    }
    static const LPCWSTR Numbers[4] = {u"1)", u"2)", u"3)", u"4)"};
    const int top = step == 1 ? s.firstPromptTop : s.promptTops[step - 2];
    const int bottom = step == 1 ? s.firstPromptBottom : s.promptBottom;
    SelectPageFont(dc, 15, 900);
    DrawPageText(dc, Numbers[step - 1], 0, 0, 0, 10, top, 230, step == 1 ? top + 20 : 90);
    SelectPageFont(dc, 15, 700);
    // Entry 0 of each group of five is the introduction, so the step itself is the offset: story 1
    // at step 3 reads entry 8.
    DrawPageText(dc, StoryPromptText[story * 5 + step], 0, 0, 0, 30, top, 230, bottom);
    SelectObject(dc, previous);
}

// An option's label, one drawn line per line of its text.
void DrawOptionLabel(HDC dc, const OneQuestionStory& s, int option, int lift) {
    const WCHAR* text = StoryOptionText[OneQuestionIndex(s.type) * 4 + option];
    int top = s.optionTops[option] - lift;
    for (int line = 0; line < 3 && *text; ++line) {
        WCHAR buffer[64];
        int n = 0;
        // The limit of 63 leaves room for the terminator. The rest of a longer line is not drawn:
        // the loop after the drawing skips to the newline, so the next line still starts in the
        // right place.
        while (text[n] && text[n] != u'\n' && n < 63) {
            buffer[n] = text[n];
            ++n;
        }
        buffer[n] = 0;
        const int x = line == 0 ? 30 : s.moreLinesX;
        DrawPageText(dc, buffer, 255, 0, 0, x, top, 250, top + (line == 0 ? 20 : 22));
        text += n;
        while (*text && *text != u'\n') ++text;
        if (*text == u'\n') ++text;
        // Lines are 18 apart, with 20 before the third line of a three-line option. An option
        // starting at 130 therefore has its lines at 130, 148 and 168.
        top += line == 1 && s.lines[option] == 3 ? 20 : 18;
    }
}

void PaintOneQuestionStory(HWND window, HDC dc, int story) {
    const OneQuestionStory& s = OneQuestionStories[story];
    // Outside the tall modes the options move up by 30 and the text view loses the same height. A
    // view of 106 from y 44 ends at 120 instead of 150, still 20 above a first option that moves
    // from 170 to 140.
    const int lift = IsTallMode() ? 0 : 30;
    if (GameStep == 2) {
        PaintResultStep(window, dc, ResultTextBuffer, BuildOneQuestionResult);
        return;
    }
    if (GameStep != 1) return;
    DrawNavigationHeader(dc, s.title, s.tabMargin, false, 0, 0, 0, 1);
    if (PageControlsCreated == 0) {
        // The result buffer is borrowed to join heading and story. It is emptied first because
        // AppendText adds to what is there, and again after the view is created so that no story
        // text is left for the result step.
        ResultTextBuffer[0] = 0;
        AppendText(ResultTextBuffer, s.heading);
        AppendText(ResultTextBuffer, u"\r\n");
        AppendText(ResultTextBuffer, StoryText[story]);
        HWND view = CreateTextView(window, IdText1, 10, 44, 220 + 2 * PageLayout.LandscapeShift,
                                   s.viewHeight - lift, ResultTextBuffer);
        ResultTextBuffer[0] = 0;
        int tops[4];
        // The option controls get the same lift as the labels drawn below; changing only one of
        // the two would separate the buttons from their texts.
        for (int i = 0; i < 4; ++i) tops[i] = s.optionTops[i] - lift;
        CreateOptionGroup(window, OptionIds, 4, u"OK", 10, tops, TestAnswers[1]);
        TextViewWindow = view;
        PageControlsCreated = 1;
    }
    HGDIOBJ previous = SelectPageFont(dc, s.fontHeight, 700);
    for (int option = 0; option < 4; ++option) DrawOptionLabel(dc, s, option, lift);
    SelectObject(dc, previous);
}

}  // namespace

void PaintStoryGame(HWND window, HDC dc) {
    if (int story = FourPromptIndex(CurrentGame); story >= 0)
        PaintFourPromptStory(window, dc, story);
    else if (int index = OneQuestionIndex(CurrentGame); index >= 0)
        PaintOneQuestionStory(window, dc, index);
}

}  // namespace innerscope
