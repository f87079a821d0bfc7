// The games' shared state and controls: the entry slots, the start of a
// game, the control forms of the game steps, which fields each step reads,
// and the teardown of a step's controls.
#include <cstring>

#include "gamesteps.h"

namespace innerscope {

// Slots are handed out from 14 downwards by FieldsOfStep, and ReadEntryField is what fills them.
// Three steps of five fields use all fifteen.
WCHAR EntryTexts[EntrySlots][EntryLength];

// The order carries meaning: SelectedOption returns a position in this array plus one, so moving
// an id changes the stored answer. Shorter groups use a prefix, seven ids for the colours and four
// for the stories.
const int OptionIds[8] = {IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305, 1306};
const int SecondOptionIds[2] = {1307, 1308};

void ClearEntryTexts() { std::memset(EntryTexts, 0, sizeof EntryTexts); }

// The buffer must already hold a terminated text and have room for TextBufferSize units, since the
// append begins at the terminator it finds.
void AppendText(WCHAR* buffer, LPCWSTR text) { StringCchCatW(buffer, TextBufferSize, text); }

bool IsFourPromptStory(int type) { return type == 20 || type == 21 || type == 24 || type == 29; }

bool IsOneQuestionStory(int type) {
    return type >= FirstStory && type <= LastStory && !IsFourPromptStory(type);
}

// SubMenu is another name for CurrentGroup, so the 0 also replaces the trait group the test pages
// had selected.
void OpenGamesMenu(HWND window) {
    SubMenu = 0;
    ShowPage(window, GamesMenuPage);
}

void OpenAnalysisMenu(HWND window) {
    SubMenu = 0;
    ShowPage(window, AnalysisMenuPage);
}

// CurrentGame and GameStep share storage with CurrentTest and CurrentQuestion, so starting a game
// overwrites the selected test and question. They are set before ShowPage so that the game page
// opens on the new type.
void StartGame(HWND window, int type) {
    // Nothing left from a test or an earlier game counts as an answer here.
    ClearTestAnswers();
    ClearEntryTexts();
    CurrentGame = type;
    GameStep = 1;
    ShowPage(window, GamePage);
}

StepFields FieldsOfStep(int type, int step) {
    switch (type) {
    case QuorvaneGame:
        if (step >= 1 && step <= 3) {
            // Step 1 gives slots 14 to 10, step 2 gives 9 to 5 and step 3 gives 4 to 0, so no step
            // overwrites the texts of another.
            int first = 14 - 5 * (step - 1);
            return {IdText1, 5, {first, first - 1, first - 2, first - 3, first - 4}};
        }
        break;
    case StoryOrderGame:
        if (step == 1) return {IdText1, 5, {14, 13, 12, 11, 10}};
        break;
    case FuneralGame:
        // The only field read here has the second text id, so the slot goes with IdText2 and not
        // IdText1.
        if (step == 1) return {IdText2, 1, {14}};
        break;
    case AnimalOrderGame:
        if (step == 1) return {IdText1, 3, {14, 13, 12}};
        break;
    case ChineseTestGame:
        if (step == 1) return {IdText1, 2, {14, 13}};
        if (step == 2) return {IdText1, 5, {12, 11, 10, 9, 8}};
        if (step == 3) return {IdText1, 4, {7, 6, 5, 4}};
        break;
    default:
        // The four prompts reuse one control id but get different slots: step 1 reads into 14,
        // step 4 into 11.
        if (IsFourPromptStory(type) && step >= 1 && step <= 4) return {IdText1, 1, {15 - step}};
        break;
    }
    // A count of 0 makes ReadStepFields do nothing, which covers steps without fields and unknown
    // types.
    return {IdText1, 0, {}};
}

// Call it while GameStep still names the step on screen and its controls exist; after a step
// change the texts would go to the wrong slots or not be read.
void ReadStepFields(HWND window) {
    const StepFields fields = FieldsOfStep(CurrentGame, GameStep);
    for (int i = 0; i < fields.count; ++i)
        ReadEntryField(window, fields.firstId + i, fields.slots[i]);
}

void ReadStepOptions(HWND window) {
    // SelectedOption answers 1 even when the buttons are gone, so reading at a later step would
    // replace the real choice with the first option.
    if (GameStep != 1) return;
    if (CurrentGame == AnimalChoiceGame) {
        TestAnswers[1] = SelectedOption(window, OptionIds, 8);
        TestAnswers[2] = SelectedOption(window, SecondOptionIds, 2);
    } else if (CurrentGame == ColourChoiceGame) {
        TestAnswers[1] = SelectedOption(window, OptionIds, 7);
    } else if (IsOneQuestionStory(CurrentGame)) {
        TestAnswers[1] = SelectedOption(window, OptionIds, 4);
    }
}

// The ids are chosen by CurrentGame, so this has to run before that changes.
void DestroyTypeControls(HWND window) {
    auto destroy = [window](std::initializer_list<int> ids) {
        for (int id : ids) DestroyPageControl(window, id);
    };
    switch (CurrentGame) {
    case PaintTestGame:
    case AnimalOrderGame:
        destroy({IdText1, IdText2, IdText3});
        break;
    case QuorvaneGame:
    case StoryOrderGame:
    case ChineseTestGame:
        destroy({IdText1, IdText2, IdText3, IdText4, IdText5});
        break;
    case AnimalChoiceGame:
        // These are the ids of OptionIds and SecondOptionIds written out; an id added there has to
        // be added here too.
        destroy({IdText1, IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308});
        break;
    case ColourChoiceGame:
        destroy({IdText1, IdButton1, IdButton2, 1301, 1302, 1303, 1304, 1305});
        break;
    case FuneralGame:
        destroy({IdText1, IdText2});
        break;
    default:
        if (IsOneQuestionStory(CurrentGame))
            destroy({IdText1, IdButton1, IdButton2, 1301, 1302});
        else if (CurrentGame == ImageTestGame || CurrentGame == ColourTestGame ||
                 IsFourPromptStory(CurrentGame))
            destroy({IdText1});
        break;
    }
}

// The list handles are only forgotten here; destroying the windows is left to
// DestroyBirthDateLists.
void ResetGameState() {
    ClearEntryTexts();
    ChosenDay = ChosenMonth = ChosenYearIndex = 0;
    AnalysisKind = TreeAnalysis;
    DayList = MonthList = YearList = nullptr;
}

// ---------------------------------------------------------------------------
// Control forms
// ---------------------------------------------------------------------------
namespace {

HWND CreateChild(HWND window, LPCWSTR className, LPCWSTR text, DWORD style, int id, int x, int y,
                 int width, int height) {
    // Positions and sizes are scaled here, so callers pass logical units; scaling them beforehand
    // would apply the factor twice.
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, ScaledX(x),
                           ScaledY(y), ScaledX(width), ScaledY(height), window, ControlId(id),
                           AppInstance, nullptr);
}

}  // namespace

HWND CreateEntryField(HWND window, int id, int x, int y, int width, int height, LPCWSTR text) {
    return CreateChild(window, u"EDIT", text, WS_BORDER | WS_VSCROLL, id, x, y, width, height);
}

HWND CreateTextView(HWND window, int id, int x, int y, int width, int height, LPCWSTR text) {
    HWND view = CreateChild(window, u"EDIT", text,
                            WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE,
                            id, x, y, width, height);
    TextViewWindow = view;
    return view;
}

HWND CreateResultView(HWND window, LPCWSTR text) {
    if (IsTallMode()) return CreateTextView(window, IdText1, 10, 44, 220, 220, text);
    // The view widens by the shift on both sides, so a shift of 40 would give a width of 300.
    // PageLayout must therefore be set for the current mode first.
    return CreateTextView(window, IdText1, 10, 44, 220 + 2 * PageLayout.LandscapeShift, 185, text);
}

void CreateOptionGroup(HWND window, const int* ids, int count, LPCWSTR caption, int x,
                       const int* tops, int checked) {
    // An unset answer of 0 falls back to the first option, so the group never starts without a
    // selection.
    if (checked < 1 || checked > count) checked = 1;
    for (int i = 0; i < count; ++i) {
        // WS_GROUP on the first button ends the previous group. Without it, the automatic buttons
        // of two groups on one page would clear each other's choice.
        HWND option = CreateChild(window, u"button", caption,
                                  BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), ids[i], x, tops[i],
                                  16, 16);
        if (i + 1 == checked) SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
    }
}

// Position is counted from 1: with the third button checked, i is 2 and the result is 3. A missing
// button reads as unchecked.
int SelectedOption(HWND window, const int* ids, int count) {
    int selected = 1;
    for (int i = 0; i < count; ++i)
        if (SendMessageW(GetDlgItem(window, ids[i]), BM_GETCHECK, 0, 0) == BST_CHECKED)
            selected = i + 1;
    return selected;
}

void ReadEntryField(HWND window, int id, int slot) {
    if (slot < 0 || slot >= EntrySlots) return;
    HWND field = GetDlgItem(window, id);
    // Without the control the slot keeps its earlier text, because the emptying comes after this
    // check.
    if (!field) return;
    EntryTexts[slot][0] = 0;
    SendMessageW(field, WM_GETTEXT, EntryLength, reinterpret_cast<LPARAM>(EntryTexts[slot]));
    EntryTexts[slot][EntryLength - 1] = 0;
}

// The caller has to select the returned font back when done, since GDI does not delete a font that
// is still selected into a DC.
HGDIOBJ SelectPageFont(HDC dc, int height, int weight) {
    CreatePageFont(u"Tahoma", height, weight);
    return SelectObject(dc, PageFont);
}

void DrawPageText(HDC dc, LPCWSTR text, int red, int green, int blue, int left, int top,
                  int right, int bottom) {
    DrawWrappedText(dc, text, red, green, blue, 255, 255, 255, left, top, right, bottom, 1, DT_LEFT);
}

void DrawResultHeader(HDC dc) { DrawNavigationHeader(dc, u"User Profile:", 8, false, 0, 0, 0, 0); }

void PaintResultStep(HWND window, HDC dc, WCHAR* buffer, void (*compose)(WCHAR* buffer)) {
    DrawResultHeader(dc);
    // Painting can happen many times in a visit; the header is redrawn each time, but a second
    // pass beyond this point would stack another view on the first.
    if (PageControlsCreated != 0) return;
    // AppendText continues from the existing terminator, so leftovers in the buffer would
    // otherwise come before the composed text.
    buffer[0] = 0;
    compose(buffer);
    CreateResultView(window, buffer);
    // The edit control keeps its own copy of the text, so the buffer can be emptied at once.
    buffer[0] = 0;
    PageControlsCreated = 1;
}

}  // namespace innerscope
