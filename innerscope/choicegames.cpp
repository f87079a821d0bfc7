// Games 5 to 8: the animal chosen for oneself or another, the car colour, the
// funeral question and the three animals in order.
#include "gamesteps.h"

namespace innerscope {
namespace {

// Paints four short games that each ask on step 1 and show a composed text on step 2. The painters
// create controls once per step, guarded by PageControlsCreated, and fill them from the stored
// answers. When the user moves on, choices have gone to TestAnswers and typed words to EntryTexts,
// and the compose functions read them from there. PaintResultStep calls those functions with an
// emptied buffer, so they only append. All four games share one text table, split by fixed index
// ranges.
void ComposeAnimalChoice(WCHAR* out) {
    const int animal = TestAnswers[1];
    const bool other = TestAnswers[2] == 2;
    AppendText(out, other ? u"\r\nWHAT YOU FEEL ABOUT THE PERSON YOU THOUGHT OF:\r\n\r\n"
                                       : u"\r\nHOW YOU FEEL ABOUT YOURSELF:\r\n\r\n");
    // Texts 0 to 7 speak of oneself and 8 to 15 of another person. Animal 3 chosen for another
    // gives 8 + 3 - 1 = 10. An animal outside 1 to 8 leaves just the heading.
    if (animal >= 1 && animal <= 8) AppendText(out, ChoiceGameText[(other ? 8 : 0) + animal - 1]);
}

// The seven colour texts follow the sixteen animal texts, so colour 1 reads index 16 and colour 7
// reads index 22.
void ComposeColourChoice(WCHAR* out) {
    AppendText(out, u"\r\nWHAT KIND OF PERSON YOU ARE:\r\n\r\n");
    const int colour = TestAnswers[1];
    if (colour >= 1 && colour <= 7) AppendText(out, ChoiceGameText[16 + colour - 1]);
}

// Sets the typed answer from slot 14 between two fixed passages, 24 and 25. Text 23 of the same
// table is the story shown on step 1.
void ComposeFuneral(WCHAR* out) {
    AppendText(out, u"\r\nWRONG ANSWER:\r\n");
    AppendText(out, ChoiceGameText[24]);
    AppendText(out, u"YOUR ANSWER:\r\n");
    AppendText(out, EntryTexts[14]);
    AppendText(out, ChoiceGameText[25]);
}

void ComposeAnimalOrder(WCHAR* out) {
    const LPCWSTR headings[3] = {u"\r\n1st ANIMAL: ", u"\r\n\r\n2nd ANIMAL: ", u"\r\n\r\n3rd ANIMAL: "};
    for (int i = 0; i < 3; ++i) {
        AppendText(out, headings[i]);
        // The first animal is in slot 14 and the third in slot 12, the order in which step 1 fills
        // them.
        AppendText(out, EntryTexts[14 - i]);
        AppendText(out, ChoiceGameText[26 + i]);
    }
}

// Each label gets a box 20 high whatever the pitch, so at a pitch of 18 neighbouring boxes overlap
// by 2. The right edge stays at 230.
void DrawRowLabels(HDC dc, const LPCWSTR* labels, int count, int left, int firstTop, int pitch = 20) {
    for (int i = 0; i < count; ++i)
        DrawPageText(dc, labels[i], 0, 0, 0, left, firstTop + pitch * i, 230,
                     firstTop + pitch * i + 20);
}

}  // namespace

void PaintAnimalChoiceGame(HWND window, HDC dc) {
    if (GameStep == 2) {
        PaintResultStep(window, dc, ResultTextBuffer, ComposeAnimalChoice);
        return;
    }
    if (GameStep != 1) return;
    DrawNavigationHeader(dc, u"Choose Animal:", 20, false, 0, 0, 0, 1);
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    // Three lines of the page font reach down to the first animal's row.
    DrawPageText(dc, u"Select one of the following animals for yourself or for another person.", 255,
                 0, 0, 10, 46, 230, 100);
    // The eight animals take rows 20 apart from y 100 on the tall screens;
    // on the screens 240 high the last of them would fall below the screen,
    // so there they start at 96, 18 apart.
    const int first = IsTallMode() ? 100 : 96, pitch = IsTallMode() ? 20 : 18;
    if (PageControlsCreated == 0) {
        int tops[8];
        for (int i = 0; i < 8; ++i) tops[i] = first + pitch * i;
        const int secondTops[2] = {tops[1], tops[2]};
        CreateOptionGroup(window, OptionIds, 8, u"OK", 10, tops, TestAnswers[1]);
        CreateOptionGroup(window, SecondOptionIds, 2, u"OK2", 100, secondTops, TestAnswers[2]);
        PageControlsCreated = 1;
    }
    static const LPCWSTR Animals[8] = {u"Ox",  u"Cat",   u"Dog",   u"Bear",
                                       u"Bird", u"Tiger", u"Horse", u"Rat"};
    SelectPageFont(dc, 15, 900);
    DrawRowLabels(dc, Animals, 8, 30, first, pitch);
    SelectPageFont(dc, 15, 700);
    DrawPageText(dc, u"It is for myseft.", 0, 0, 0, 120, first + pitch, 230, first + pitch + 20);
    DrawPageText(dc, u"It is for another person close to me. (Think of one)", 0, 0, 0, 120,
                 first + 2 * pitch, 230, 1200);
    SelectObject(dc, previous);
}

void PaintColourChoiceGame(HWND window, HDC dc) {
    if (GameStep == 2) {
        PaintResultStep(window, dc, ResultTextBuffer, ComposeColourChoice);
        return;
    }
    if (GameStep != 1) return;
    const int a = IsTallMode() ? 0 : 20;
    DrawNavigationHeader(dc, u"Choose Colour:", 20, false, 0, 0, 0, 1);
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    DrawPageText(dc, u"Select your car colour and find out what kind of person you are.", 255, 0, 0,
                 10, 56, 230, 106);
    if (PageControlsCreated == 0) {
        int tops[7];
        for (int i = 0; i < 7; ++i) tops[i] = 110 - a + 20 * i;
        CreateOptionGroup(window, OptionIds, 7, u"OK", 10, tops, TestAnswers[1]);
        PageControlsCreated = 1;
    }
    static const LPCWSTR Colours[7] = {u"Red",   u"White",  u"Blue", u"Silver",
                                       u"Green", u"Yellow", u"Black"};
    SelectPageFont(dc, 15, 900);
    DrawRowLabels(dc, Colours, 7, 40, 110 - a);
    SelectObject(dc, previous);
}

void PaintFuneralQuestionGame(HWND window, HDC dc) {
    if (GameStep == 2) {
        PaintResultStep(window, dc, ResultTextBuffer, ComposeFuneral);
        return;
    }
    if (GameStep != 1) return;
    DrawNavigationHeader(dc, u"Funeral:", 20, false, 0, 0, 1, 1);
    if (PageControlsCreated == 0) {
        // With no landscape shift this is 220, which leaves margins of 10 on a page 240 wide. Each
        // unit of shift adds two units of width, so the margins stay equal.
        const int width = 2 * (PageLayout.LandscapeShift + 110);
        // The result buffer serves as scratch space for the story. It is emptied before appending
        // and again afterwards, since the edit control keeps its own copy.
        ResultTextBuffer[0] = 0;
        AppendText(ResultTextBuffer, ChoiceGameText[23]);
        CreateTextView(window, IdText1, 10, 60, width, 106, ResultTextBuffer);
        ResultTextBuffer[0] = 0;
        // The answer takes IdText2 because the story view already holds IdText1. FieldsOfStep
        // names the same id and slot 14, so the two have to change together.
        CreateEntryField(window, IdText2, 10, 190, width, 16, EntryTexts[14]);
        PageControlsCreated = 1;
    }
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    DrawPageText(dc, u"This is a story about a girl:", 255, 0, 0, 10, 40, 230, 60);
    SelectPageFont(dc, 13, 700);
    DrawPageText(dc, u"What was her motive for the murder?", 255, 0, 0, 10, 170, 230, 190);
    SelectObject(dc, previous);
}

void PaintAnimalOrderGame(HWND window, HDC dc) {
    if (GameStep == 2) {
        PaintResultStep(window, dc, ResultTextBuffer, ComposeAnimalOrder);
        return;
    }
    if (GameStep != 1) return;
    DrawNavigationHeader(dc, u"Animal Order:", 20, false, 0, 0, 1, 1);
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    DrawPageText(dc,
                 u"Please write 3 animals you like a lot, (beginning from what you like most) "
                 u"attributing at them characterizations that come spontaneously in your mind.",
                 255, 0, 0, 10, 40, 230, 144);
    if (PageControlsCreated == 0) {
        // Field i pairs control IdText1 + i with slot 14 - i, just as FieldsOfStep lists them for
        // reading back.
        for (int i = 0; i < 3; ++i)
            CreateEntryField(window, IdText1 + i, 50, 146 + 20 * i, 160, 16, EntryTexts[14 - i]);
        PageControlsCreated = 1;
    }
    DrawPageText(dc, u"E.g: Cat - playful", 0, 0, 0, 10, 120, 230, 150);
    static const LPCWSTR Labels[3] = {u"1st:", u"2nd:", u"3rd:"};
    for (int i = 0; i < 3; ++i) DrawPageText(dc, Labels[i], 0, 0, 0, 10, 146 + 20 * i, 100, 166 + 20 * i);
    SelectObject(dc, previous);
}

}  // namespace innerscope
