// Game types 33 and 34, started from the analysis menu: the Chinese test
// (eleven numbered entries over three steps, each placed under its meaning)
// and the colour test (nine swatches and the evaluation of the one tapped).
#include "gamesteps.h"

namespace innerscope {
namespace {

// Paints games 33 and 34 and finds which colour swatch was tapped. The Chinese test asks for
// eleven entries over steps 1 to 3, with layout from one table and controls from FieldsOfStep, and
// at step 4 joins the stored texts into a result. The colour test shows nine swatches at step 1
// and the text for the chosen one at step 2. Painter and hit test share the swatch table and the
// origin in PageLayout, so a paint has to come before a tap is looked up.
struct ChineseStep {
    LPCWSTR instruction;
    int instructionTop, instructionBottom;
    int firstField;  // 1..11
    int fieldCount;
    // Steps with fewer than five fields leave the rest zero; only the first fieldCount tops are
    // read.
    int fieldTops[5];
    int labelHeight;
};

const ChineseStep ChineseSteps[3] = {
    {u"Just go with your first instincts! Besides the numbers 1 and 2 write down any 2 numbers you want.",
     54, 110, 1, 2, {140, 160}, 20},
    {u"Besides the numbers 3 & 7 write down the names of two members of the opposite sex. Write "
     u"anyone's name next to 4,5 and 6.",
     40, 106, 3, 5, {108, 128, 148, 168, 188}, 18},
    {u"Write down four song titles in 8,9,10 and 11.\nAnd finally, MAKE A WISH", 44, 106, 8, 4,
     {110, 130, 150, 170}, 16},
};

void BuildChineseResult(WCHAR* out) {
    // Entry n of the test lies in slot 15 - n, as FieldsOfStep hands the slots out from 14
    // downwards. So slot 13 is entry 2, slot 12 is entry 3 and slot 4 is entry 11. A change of
    // slots there has to be matched here.
    const struct {
        LPCWSTR text;
        int slot;
    } parts[] = {
        {u"\r\nINTERPRETATION:\r\n\r\nThe number of people you must show this game for your wish to come true: ", 13},
        {u"\r\n\r\nThe person YOU LOVE is: ", 12},
        {u"\r\n\r\nThe person you LIKE but your relationship cannot work is: ", 8},
        {u"\r\n\r\nThe person you CARE MOST about is: ", 11},
        {u"\r\n\r\nThe person who KNOWS YOU very well is: ", 10},
        {u"\r\n\r\nThe person who is your LUCKY STAR is: ", 9},
        {u"\r\n\r\nThis song: ", 7},
        {u"\r\nMatches with: ", 12},
        {u"\r\n\r\nThis song: ", 6},
        {u"\r\nMatches with: ", 8},
        {u"\r\n\r\nThe song that tells you most about your MIND is: ", 5},
        {u"\r\n\r\nThe song that tells you about YOUR LIFE is: ", 4},
        {u"\r\n\r\nYou LUCKY NUMBER is: ", 14},
    };
    // Every piece is appended, so the caller has to hand over an emptied buffer, as
    // PaintResultStep does.
    for (const auto& part : parts) {
        AppendText(out, part.text);
        AppendText(out, EntryTexts[part.slot]);
    }
}

struct Swatch {
    int red, green, blue;
    int x, y;
};
// Offsets from the origin; each swatch is 65 x 40.  White (8) is a grey frame.
const Swatch Swatches[9] = {
    {255, 0, 0, 0, 0},      {255, 127, 0, 75, 0},    {255, 255, 0, 150, 0},
    {0, 150, 90, 0, 50},    {0, 144, 211, 75, 50},   {104, 74, 144, 150, 50},
    {248, 180, 203, 0, 100}, {255, 255, 255, 75, 100}, {0, 0, 0, 150, 100},
};

void SetColourTestOrigin() {
    PageLayout.OriginX = 15 + PageLayout.LandscapeShift;
    PageLayout.OriginY = IsTallMode() ? 110 : 90;
}

}  // namespace

void PaintChineseTestGame(HWND window, HDC dc) {
    const int step = GameStep;
    if (step == 4) {
        PaintResultStep(window, dc, ResultTextBuffer, BuildChineseResult);
        return;
    }
    if (step < 1 || step > 3) return;
    const ChineseStep& s = ChineseSteps[step - 1];
    DrawNavigationHeader(dc, u"Chinese Test:", 14, true, step, 3, 1, 1);
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    DrawPageText(dc, s.instruction, 255, 0, 0, 10, s.instructionTop, 230, s.instructionBottom);
    // The field counts here (2, 5 and 4) have to agree with fieldCount in the table, which drives
    // the labels below.
    const StepFields fields = FieldsOfStep(ChineseTestGame, step);
    // The fields are made once per step and filled from EntryTexts, so going back shows what was
    // typed before. The labels are painted, not controls, and are drawn on each paint.
    if (PageControlsCreated == 0) {
        for (int i = 0; i < fields.count; ++i)
            CreateEntryField(window, fields.firstId + i, 40, s.fieldTops[i], 180, 16,
                             EntryTexts[fields.slots[i]]);
        PageControlsCreated = 1;
    }
    SelectPageFont(dc, 15, 900);
    for (int i = 0; i < s.fieldCount; ++i) {
        WCHAR label[8];
        wsprintfW(label, u"%d)", s.firstField + i);
        DrawPageText(dc, label, 0, 0, 0, 10, s.fieldTops[i], 230, s.fieldTops[i] + s.labelHeight);
    }
    SelectObject(dc, previous);
}

// Returns 1 to 9, or 0 for a miss. Edges count as inside, and the gaps of 10 keep swatches from
// overlapping. With the origin at (15, 110), a tap at (100, 170) falls in x 90 to 155 and y 160 to
// 200, which is index 4, so the answer is 5.
int ColourSwatchAt(int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    for (int n = 0; n < 9; ++n) {
        const Swatch& s = Swatches[n];
        if (x >= ox + s.x && x <= ox + s.x + 65 && y >= oy + s.y && y <= oy + s.y + 40) return n + 1;
    }
    return 0;
}

void PaintColourTestGame(HWND window, HDC dc) {
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    SetColourTestOrigin();
    const int a = IsTallMode() ? 0 : 10;
    const int shift = PageLayout.LandscapeShift;
    if (GameStep == 1) {
        DrawNavigationHeader(dc, u"Choose a Color:", 24, false, 0, 0, 0, 0);
        SelectPageFont(dc, 15, 700);
        DrawWrappedText(dc, u"Quickly choose your favorite\r\ncolor by clicking on it.", 0, 0, 0, 255,
                        255, 255, shift + 10, 54 - a, shift + 230, 110 - a, 1, DT_CENTER);
        const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
        for (int n = 0; n < 9; ++n) {
            const Swatch& s = Swatches[n];
            if (n == 7) {
                DrawFilledRect(dc, 220, 220, 220, ox + 75, oy + 100, ox + 140, oy + 101);
                DrawFilledRect(dc, 220, 220, 220, ox + 75, oy + 139, ox + 140, oy + 140);
                DrawFilledRect(dc, 220, 220, 220, ox + 75, oy + 100, ox + 76, oy + 140);
                DrawFilledRect(dc, 220, 220, 220, ox + 139, oy + 100, ox + 140, oy + 140);
            } else {
                DrawFilledRect(dc, s.red, s.green, s.blue, ox + s.x, oy + s.y, ox + s.x + 65,
                               oy + s.y + 40);
            }
        }
    } else if (GameStep == 2) {
        PaintResultStep(window, dc, TextBuffer, [](WCHAR* out) {
            AppendText(out, u"\r\nPERSONALITY EVALUATION:\r\n\r\n");
            const int colour = TestAnswers[1];
            if (colour >= 1 && colour <= 9) AppendText(out, ColourTestText[colour - 1]);
        });
    }
    SelectObject(dc, previous);
}

}  // namespace innerscope
