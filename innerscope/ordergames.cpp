// Games 3 and 4: the Quorvane test (five animals in order, a word for each of
// five things, a person for each of five colours) and the story order (five
// situations numbered by what the user would do first).
#include "gamesteps.h"

namespace innerscope {
namespace {

// The first run of an ordering step offers 1 to 5 in its five fields.
void SeedOrderingSlots() {
    // Slot 14 alone decides: while it holds text, all five slots are left as they are, and when it
    // is empty all five are overwritten.
    if (EntryTexts[14][0] != 0) return;
    static const LPCWSTR Digits[5] = {u"1", u"2", u"3", u"4", u"5"};
    // The slots run downwards, so slot 14 gets 1 and slot 10 gets 5, the same direction in which
    // AppendPriorities reads them.
    for (int i = 0; i < 5; ++i) StringCchCopyW(EntryTexts[14 - i], EntryLength, Digits[i]);
}

// The ids run up from firstId, and each field is handed the text of its own slot, so a slot must
// be filled before this is called. tops needs at least as many entries as the step has fields. The
// callers guard the call with PageControlsCreated, because a paint can come many times.
void CreateStepFields(HWND window, int x, const int* tops, int width, int height) {
    const StepFields fields = FieldsOfStep(CurrentGame, GameStep);
    for (int i = 0; i < fields.count; ++i)
        CreateEntryField(window, fields.firstId + i, x, tops[i], width, height,
                         EntryTexts[fields.slots[i]]);
}

// The three arrays run in parallel and each needs count entries. The right edge is fixed at 230
// for every label.
void DrawLabels(HDC dc, const LPCWSTR* labels, int count, int left, const int* tops,
                const int* bottoms) {
    for (int i = 0; i < count; ++i) DrawPageText(dc, labels[i], 0, 0, 0, left, tops[i], 230, bottoms[i]);
}

// For n = 1..5, the line of the first of slots 14..10 holding the digit n.
void AppendPriorities(WCHAR* buffer, const LPCWSTR (*lines)[5]) {
    // The outer loop goes by rank and the inner one by slot, so the lines come out sorted. With 3,
    // 1, 2, 5, 4 in slots 14 to 10, the Quorvane lines read 1) Love, 2) Money, 3) Career, 4)
    // Family, 5) Pride.
    for (int n = 1; n <= 5; ++n) {
        for (int i = 0; i < 5; ++i) {
            const WCHAR* entry = EntryTexts[14 - i];
            // The entry must be exactly one character long, so a blank or "12" matches no rank. A
            // digit that nobody entered adds no line, and of two equal digits only the one in the
            // higher slot counts.
            if (entry[0] == u'0' + n && entry[1] == 0) {
                AppendText(buffer, lines[i][n - 1]);
                break;
            }
        }
    }
}

// Row i belongs to slot 14 - i and column n - 1 to rank n. Reordering the rows would attach the
// priorities to other answers.
const LPCWSTR QuorvaneLines[5][5] = {
    {u"1) Career\r\n", u"2) Career\r\n", u"3) Career\r\n", u"4) Career\r\n", u"5) Career\r\n"},
    {u"1) Love\r\n", u"2) Love\r\n", u"3) Love\r\n", u"4) Love\r\n", u"5) Love\r\n"},
    {u"1) Money\r\n", u"2) Money\r\n", u"3) Money\r\n", u"4) Money\r\n", u"5) Money\r\n"},
    {u"1) Pride\r\n", u"2) Pride\r\n", u"3) Pride\r\n", u"4) Pride\r\n", u"5) Pride\r\n"},
    {u"1) Family\r\n", u"2) Family\r\n", u"3) Family\r\n", u"4) Family\r\n", u"5) Family\r\n"},
};

// Same indexing as QuorvaneLines, since AppendPriorities reads both tables; each row therefore
// needs exactly five columns.
const LPCWSTR StoryOrderLines[5][5] = {
    {u"1st) Family\r\n", u"2nd) Family\r\n", u"3rd) Family\r\n", u"4th) Family\r\n",
     u"5th) Family\r\n"},
    {u"1st) Sex\r\n", u"2nd) Sex\r\n", u"3rd) Sex\r\n", u"4th) Sex\r\n", u"5th) Sex\r\n"},
    {u"1st) Wealth\r\n", u"2nd) Wealth\r\n", u"3rd) Wealth\r\n", u"4th) Wealth\r\n",
     u"5th) Wealth\r\n"},
    {u"1st) Friends & Relatives\r\n", u"2nd) Friends & Relatives\r\n",
     u"3rd) Friends & Relatives\r\n", u"4th) Friends & Relatives\r\n",
     u"5th) Friends & Relatives\r\n"},
    {u"1st) Career & Job\r\n", u"2nd) Career & Job\r\n", u"3rd) Career & Job\r\n",
     u"4th) Career & Job\r\n", u"5th) Career & Job\r\n"},
};

// Only appends, so the buffer's earlier content would stay in front of the result.
void BuildQuorvaneResult(WCHAR* out) {
    AppendText(out, u"Your priorities in life are:\r\n");
    AppendPriorities(out, QuorvaneLines);
    // The slots fall from 9 to 0: the first five rows quote the words of step 2, the other five
    // the persons of step 3. An empty slot leaves its heading with nothing after it.
    const struct {
        LPCWSTR heading;
        int slot;
    } quoted[] = {
        {u"\r\nYOUR DESCRIPTIONS:\r\n1) Your own personality:\r\n      ", 9},
        {u"\r\n2) Personality of your partner:\r\n      ", 8},
        {u"\r\n3) Personality of your enemies:\r\n      ", 7},
        {u"\r\n4) How you interpret SEX:\r\n      ", 6},
        {u"\r\n5) Your own life:\r\n      ", 5},
        {u"\r\n\r\nCOLOURS & PERSONS:\r\n1) Someone you will never forget:\r\n      ", 4},
        {u"\r\n2) Som. who is your true friend :\r\n      ", 3},
        {u"\r\n3) Someone that you really love:\r\n      ", 2},
        {u"\r\n4) Your twin soul:\r\n      ", 1},
        {u"\r\n5) Someone you will remember for the rest of your life:\r\n      ", 0},
    };
    for (const auto& q : quoted) {
        AppendText(out, q.heading);
        AppendText(out, EntryTexts[q.slot]);
    }
}

}  // namespace

// Steps 1 to 3 collect the entries and step 4 shows the result built from them; at any other step
// nothing is drawn.
void PaintQuorvaneTestGame(HWND window, HDC dc) {
    const int step = GameStep;
    if (step >= 1 && step <= 3) {
        DrawNavigationHeader(dc, u"Quorvane:", 14, true, step, 3, 1, 1);
        HGDIOBJ previous = SelectPageFont(dc, 15, 700);
        static const int RowTops[5] = {92, 114, 136, 158, 180};
        static const int RowBottoms[5] = {114, 134, 156, 178, 200};
        if (step == 1) {
            DrawPageText(dc, u"Put the following 5 animals in the order of your preference.", 255, 0,
                         0, 10, 44, 230, 84);
            // The flag keeps later paints from creating the fields again. Seeding has to come
            // first, because the fields take their text from the slots at creation.
            if (PageControlsCreated == 0) {
                SeedOrderingSlots();
                static const int Tops[5] = {90, 112, 134, 156, 178};
                CreateStepFields(window, 10, Tops, 22, 18);
                PageControlsCreated = 1;
            }
            static const LPCWSTR Labels[5] = {u"Cow", u"Sheep", u"Pig", u"Tiger", u"Horse"};
            // The font returned here is dropped on purpose: previous already holds the one that
            // was selected before the first change, and that is the one to put back at the end.
            SelectPageFont(dc, 15, 900);
            DrawLabels(dc, Labels, 5, 46, RowTops, RowBottoms);
        } else if (step == 2) {
            DrawPageText(dc, u"Write one word that describes each one of the following:", 255, 0, 0,
                         10, 44, 230, 84);
            // No seeding here, so the words start with whatever their slots hold.
            if (PageControlsCreated == 0) {
                static const int Tops[5] = {90, 112, 134, 156, 178};
                CreateStepFields(window, 90, Tops, 140, 18);
                PageControlsCreated = 1;
            }
            static const LPCWSTR Labels[5] = {u"Dog", u"Rat", u"Sea", u"Cat", u"Coffee"};
            SelectPageFont(dc, 15, 900);
            DrawLabels(dc, Labels, 5, 10, RowTops, RowBottoms);
        } else {
            DrawPageText(dc,
                         u"Think someone (who also knows you - is important to you) that you can "
                         u"relate them to these colours: (Do not repeat your answer twice.)",
                         255, 0, 0, 10, 40, 230, 124);
            // The small screens' face wraps the instruction onto a fifth line,
            // which ends at y 115: there the colours and fields start 6 lower.
            const int d = IsLargeMode() ? 0 : 6;
            // Not static like the other steps' arrays, since d depends on the screen mode. Fields
            // and labels share these tops, so both move together.
            const int tops[5] = {110 + d, 130 + d, 150 + d, 170 + d, 190 + d};
            if (PageControlsCreated == 0) {
                CreateStepFields(window, 90, tops, 140, 16);
                PageControlsCreated = 1;
            }
            static const LPCWSTR Labels[5] = {u"Yellow", u"Red", u"Green", u"Orange", u"White"};
            // Each label box is 30 high while the rows are 20 apart, so neighbouring boxes overlap
            // by 10.
            const int bottoms[5] = {140 + d, 160 + d, 180 + d, 200 + d, 220 + d};
            SelectPageFont(dc, 15, 900);
            DrawLabels(dc, Labels, 5, 10, tops, bottoms);
        }
        SelectObject(dc, previous);
    } else if (step == 4) {
        // The builder is passed as a function, and the text goes into TextBuffer.
        PaintResultStep(window, dc, TextBuffer, BuildQuorvaneResult);
    }
}

// Step 1 takes the order and step 2 shows the result; other steps draw nothing.
void PaintStoryOrderGame(HWND window, HDC dc) {
    if (GameStep == 1) {
        DrawNavigationHeader(dc, u"Correct Order:", 12, false, 0, 0, 1, 1);
        HGDIOBJ previous = SelectPageFont(dc, 15, 700);
        DrawPageText(dc, u"What would you do first \nif you are in a situation like:\n(Change the order)",
                     255, 0, 0, 10, 38, 230, 100);
        if (PageControlsCreated == 0) {
            SeedOrderingSlots();
            // Five fields stand beside six label lines. The gap between 110 and 150 skips the line
            // at 130, which continues the second situation.
            static const int Tops[5] = {90, 110, 150, 170, 190};
            CreateStepFields(window, 10, Tops, 22, 16);
            PageControlsCreated = 1;
        }
        // The second and third entries are one sentence split over two lines, so this array has
        // six entries and must keep matching the six tops and bottoms below.
        static const LPCWSTR Labels[6] = {u"The baby is crying.",        u"Clothes have spread out",
                                          u"and it has started raining.", u"Water flowing from the tap",
                                          u"Doorbell is ringing.",       u"Phone bell is ringing."};
        static const int Tops[6] = {90, 110, 130, 150, 170, 190};
        static const int Bottoms[6] = {110, 130, 150, 170, 190, 210};
        SelectPageFont(dc, 13, 900);
        DrawLabels(dc, Labels, 6, 46, Tops, Bottoms);
        SelectObject(dc, previous);
    } else if (GameStep == 2) {
        // Unlike the Quorvane result, this one is built in ResultTextBuffer.
        PaintResultStep(window, dc, ResultTextBuffer, [](WCHAR* out) {
            AppendText(out,
                       u"Each action reflects your priorities that you have set in your life:\r\n\r\n"
                       u"YOUR PRIORITIES IN LIFE:\r\n");
            AppendPriorities(out, StoryOrderLines);
            // This closing text follows the priorities whatever was entered, even if no rank
            // matched.
            AppendText(out, ChoiceGameText[29]);
        });
    }
}

}  // namespace innerscope
