// Page 8, the game page: the frame of every step's paint, and its taps: the
// picks on pictures, next with its checks, previous, and abandoning the game.
#include <algorithm>

#include "gamesteps.h"

namespace innerscope {
namespace {

// Controls and step stay as they are, so the user can correct the input in place. The page is
// repainted once the box is closed.
void ShowInputError(HWND window, LPCWSTR message) {
    MessageBoxW(window, message, u"Please answer..", MB_ICONERROR | MB_OK);
    InvalidateScreen(window, ScreenMode);
}

// Callers read the fields or options first, since the controls are gone after the first line.
// Clearing PageControlsCreated lets the next paint create the controls of the new step.
void Advance(HWND window) {
    DestroyTypeControls(window);
    ++GameStep;
    PageControlsCreated = 0;
    InvalidateScreen(window, ScreenMode);
}

// Keeps what was typed without checking it, so half-filled steps can be left backwards. The read
// has to come before the decrement: on step 3 of the Chinese test it fills slots 7 to 4, while
// step 2 would name slots 12 to 8.
void StepBack(HWND window) {
    PageControlsCreated = 0;
    ReadStepFields(window);
    DestroyTypeControls(window);
    --GameStep;
    InvalidateScreen(window, ScreenMode);
}

// Looks at the stored texts and not at the controls, so ReadStepFields has to run first. A single
// space counts as filled, and a step without fields gives false.
bool AnyFieldEmpty() {
    const StepFields fields = FieldsOfStep(CurrentGame, GameStep);
    for (int i = 0; i < fields.count; ++i)
        if (EntryTexts[fields.slots[i]][0] == 0) return true;
    return false;
}

// The ordering steps: the five fields hold the numbers 1 to 5, each once.
bool IsOrdering() {
    const StepFields fields = FieldsOfStep(CurrentGame, GameStep);
    bool seen[6] = {};
    for (int i = 0; i < fields.count; ++i) {
        const WCHAR* entry = EntryTexts[fields.slots[i]];
        // Just one character from 1 to 5 passes; "12", " 3" and an empty field fail. This check
        // also keeps the index into seen within its bounds.
        if (entry[0] < u'1' || entry[0] > u'5' || entry[1] != 0) return false;
        // Five entries in range with no repeat can only be a full ordering: 2, 1, 3, 5, 4 passes,
        // while 2, 1, 3, 3, 4 stops at the fourth.
        if (seen[entry[0] - u'0']) return false;
        seen[entry[0] - u'0'] = true;
    }
    return true;
}

// Puts three consecutive results into the three existing views: 1 to 3 for a first index of 1, and
// 4 to 6 for a first index of 4. The views are reused, so steps 7 and 8 need no new controls.
void SetPaintViews(HWND window, int firstIndex) {
    for (int i = 0; i < 3; ++i)
        SetWindowTextW(GetDlgItem(window, IdText1 + i), BuildPaintTestResultText(firstIndex + i));
    TextBuffer[0] = 0;
}

// Each case acts just on the steps that have a next step and ignores others, because a tap can
// land on the box position even when no box is drawn there.
void OnNext(HWND window) {
    const int type = CurrentGame, step = GameStep;
    switch (type) {
    case PaintTestGame:
        if (step >= 1 && step <= 6) {
            // Pots are numbered from 1, so 0 means that no pot was picked for this object.
            if (TestAnswers[step] == 0) {
                ShowInputError(window, u"Before you move to the next question please answer this one!");
                return;
            }
            ++GameStep;
            InvalidateScreen(window, ScreenMode);
        } else if (step == 7) {
            GameStep = 8;
            SetPaintViews(window, 4);
            InvalidateScreen(window, ScreenMode);
        }
        return;
    case QuorvaneGame:
    case StoryOrderGame:
        if (step == 1) {
            // The texts are stored before the check, so even rejected input is what a later layout
            // change starts from.
            ReadStepFields(window);
            if (!IsOrdering()) {
                ShowInputError(window,
                               u"You can only use number 1 to 5 for your inputs.\nJust plain numbers.");
                return;
            }
            Advance(window);
        } else if (type == QuorvaneGame && (step == 2 || step == 3)) {
            ReadStepFields(window);
            if (AnyFieldEmpty()) {
                ShowInputError(window, u"You must write something in all fields.");
                return;
            }
            Advance(window);
        }
        return;
    case AnimalChoiceGame:
    case ColourChoiceGame:
        if (step == 1) {
            // No check is needed here: SelectedOption gives at least 1, so there is an answer in
            // any case.
            ReadStepOptions(window);
            Advance(window);
        }
        return;
    case FuneralGame:
    case AnimalOrderGame:
        if (step == 1) {
            ReadStepFields(window);
            if (AnyFieldEmpty()) {
                ShowInputError(window, type == FuneralGame
                                           ? u"You must write something in the field."
                                           : u"You must write something in all fields.");
                return;
            }
            Advance(window);
        }
        return;
    case ChineseTestGame:
        if (step >= 1 && step <= 3) {
            ReadStepFields(window);
            if (AnyFieldEmpty()) {
                ShowInputError(window, u"You must write something in all the fields.");
                return;
            }
            Advance(window);
        }
        return;
    default:
        // Four-prompt stories have one field on each of steps 1 to 4, so the result is step 5. The
        // one-question stories below go straight from step 1 to step 2.
        if (IsFourPromptStory(type) && step >= 1 && step <= 4) {
            ReadStepFields(window);
            if (AnyFieldEmpty()) {
                ShowInputError(window, u"You must write something in the field.");
                return;
            }
            Advance(window);
        } else if (IsOneQuestionStory(type) && step == 1) {
            ReadStepOptions(window);
            Advance(window);
        }
        return;
    }
}

// Result steps offer no way back to the questions. The exception is step 8 of the paint test,
// which returns to step 7, the other half of its results.
void OnPrevious(HWND window) {
    const int type = CurrentGame, step = GameStep;
    if (type == PaintTestGame) {
        if (step >= 2 && step <= 6) {
            --GameStep;
            InvalidateScreen(window, ScreenMode);
        } else if (step == 8) {
            GameStep = 7;
            SetPaintViews(window, 1);
            InvalidateScreen(window, ScreenMode);
        }
        return;
    }
    if ((type == QuorvaneGame || type == ChineseTestGame) && (step == 2 || step == 3))
        StepBack(window);
    else if (IsFourPromptStory(type) && step >= 2 && step <= 4)
        StepBack(window);
}

// Declining leaves the step and its controls alone. Otherwise the controls have to be destroyed
// while CurrentGame still names the game, because DestroyTypeControls picks its ids by it. The
// type is saved before it is cleared, as it also decides the menu: types below ChineseTestGame
// return to the games menu, the others to the analysis menu.
void Abandon(HWND window) {
    if (MessageBoxW(window, u"Do you want to abandon and go back to the FUN/GAMES menu?",
                    u"Abandon this page", MB_ICONWARNING | MB_YESNO) != IDYES) {
        InvalidateScreen(window, ScreenMode);
        return;
    }
    DestroyTypeControls(window);
    SHFullScreen(MainWindow, SHFS_HIDESIPBUTTON);
    const int type = CurrentGame;
    CurrentGame = 0;
    GameStep = 0;
    ShowPage(window, type < ChineseTestGame ? GamesMenuPage : AnalysisMenuPage);
}

}  // namespace

void PaintGamePage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    PageLayout.OriginX = PageLayout.LandscapeShift = IsLandscapeMode() ? LandscapeShift : 0;
    PageLayout.OriginY = IsTallMode() ? 160 : 144;
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    switch (CurrentGame) {
    case PaintTestGame: PaintPaintTestGame(window, dc); break;
    case ImageTestGame: PaintImageTestGame(window, dc); break;
    case QuorvaneGame: PaintQuorvaneTestGame(window, dc); break;
    case StoryOrderGame: PaintStoryOrderGame(window, dc); break;
    case AnimalChoiceGame: PaintAnimalChoiceGame(window, dc); break;
    case ColourChoiceGame: PaintColourChoiceGame(window, dc); break;
    case FuneralGame: PaintFuneralQuestionGame(window, dc); break;
    case AnimalOrderGame: PaintAnimalOrderGame(window, dc); break;
    case ChineseTestGame: PaintChineseTestGame(window, dc); break;
    case ColourTestGame: PaintColourTestGame(window, dc); break;
    default:
        if (CurrentGame >= FirstStory && CurrentGame <= LastStory) PaintStoryGame(window, dc);
        break;
    }
    SelectObject(dc, previous);
}

// Returns pot 1 to 5, or 0 between pots and outside the row. With the origin at (0, 160), a tap at
// (60, 180) lies in x 55 to 89 and y 160 to 209, so it gives 2.
int PaintPotAt(int x, int y) {
    static const int Pots[5][2] = {{7, 41}, {55, 89}, {103, 137}, {152, 185}, {199, 234}};
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    for (int pot = 0; pot < 5; ++pot)
        if (Inside(x, y, ox + Pots[pot][0], oy, ox + Pots[pot][1], oy + 49)) return pot + 1;
    return 0;
}

int ImageAt(int x, int y) {
    const int a = IsTallMode() ? 0 : 10;
    const int tops[3] = {44 - a, 121 - 2 * a, 198 - 3 * a};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int left = PageLayout.LandscapeShift + 10 + 77 * column;
            if (Inside(x, y, left, tops[row], left + 67, tops[row] + 67)) return row * 3 + column + 1;
        }
    }
    return 0;
}

void OnGamePageTap(HWND window, int x, int y) {
    const int type = CurrentGame;
    if (type == PaintTestGame && GameStep >= 1 && GameStep <= 6) {
        if (int pot = PaintPotAt(x, y)) {
            TestAnswers[GameStep] = pot;
            // The object's area, from 80 to 200 and on to the object's right
            // end, which the landscape shift moves right.
            const int c = IsTallMode() ? 0 : 16;
            InvalidatePageRect(window, 80, 56 - c,
                                  std::max(200, PageLayout.LandscapeShift + 80 + 84), 150 - c);
        }
    } else if ((type == ImageTestGame || type == ColourTestGame) && GameStep == 1) {
        if (int pick = type == ImageTestGame ? ImageAt(x, y) : ColourSwatchAt(x, y)) {
            TestAnswers[1] = pick;
            ++GameStep;
            InvalidateScreen(window, ScreenMode);
        }
    }
    const PageLayoutRecord& l = PageLayout;
    if (Inside(x, y, l.NextX, l.NextY, l.NextX + 32, l.NextY + 28))
        OnNext(window);
    else if (Inside(x, y, l.PrevX, l.PrevY, l.PrevX + 32, l.PrevY + 28))
        OnPrevious(window);
    else if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28))
        Abandon(window);
}

void TearDownGamePage(HWND window) {
    // The new layout's controls start from what was typed and chosen here.
    ReadStepFields(window);
    ReadStepOptions(window);
    DestroyTypeControls(window);
    PageControlsCreated = 0;
}

}  // namespace innerscope
