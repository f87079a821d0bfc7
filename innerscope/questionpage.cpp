// Page 4, the question page: one question of the current test in a yellow
// box, the YES, MAYBE and NO cells with the chosen one in green, and the
// home, next and previous arrows.  The page's background is painted once a
// visit; an answer repaints only the answer row.
#include "innerscope.h"

namespace innerscope {
namespace {

// All values are logical units. originX and originY mark the top left corner of the answer row,
// and shift widens the yellow question box in the modes with the wider page.
struct QuestionLayout {
    int originX, originY;
    int homeX, homeY, nextX, nextY, prevX, prevY;
    int shift;
};

// Every mode not listed falls into the default layout, so callers check SupportedMode first. Modes
// 2, 4, 5 and 6 put next and previous at y 0, on the banner; the default keeps the arrows in the
// strip at the foot.
QuestionLayout LayoutOfMode() {
    switch (ScreenMode) {
    case 2:
    case 4:
        return {48, 190, 222, 2, 288, 0, 254, 0, 40};
    case 5:
    case 6:
        return {8, 190, 142, 2, 208, 0, 174, 0, 0};
    default:
        return {8, 220, 15, 288, 200, 288, 166, 288, 0};
    }
}

// The three answer cells, each 68 wide, 10 apart, and the answer each stores.
constexpr int CellOffsets[3] = {0, 78, 156};
constexpr LPCWSTR CellLabels[3] = {u"YES", u"MAYBE", u"NO"};

// The answer of the cell under a logical point, 0 for none: x within a cell
// (both ends), y from the row's top to 39 below it.
int CellAt(int x, int y) {
    // The origin comes from PageLayout, which PaintQuestionPage stores, so the hit areas follow
    // the last paint. With originX 8 the middle cell spans 86 to 154: x 90 gives 2, while x 80
    // falls in the gap after the first cell and gives 0.
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (y < oy || y >= oy + 40) return 0;
    for (int cell = 0; cell < 3; ++cell)
        if (x >= ox + CellOffsets[cell] && x <= ox + CellOffsets[cell] + 68) return cell + 1;
    return 0;
}

// The large version of an arrow is the next bitmap id, with twice the pixels in each direction; x
// and y stay logical in both cases.
void DrawArrow(HDC dc, int smallId, int x, int y) {
    if (IsLargeMode())
        DrawTransparentBitmap(dc, smallId + 1, 64, 56, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
    else
        DrawTransparentBitmap(dc, smallId, 32, 28, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
}

// The answer must be 1 to 3, since answer - 1 indexes both cell tables. With originX 8, answer 3
// is drawn from 8 + 156 = 164 to 232.
void DrawCell(HDC dc, int answer, bool chosen) {
    const int x = PageLayout.OriginX + CellOffsets[answer - 1], y = PageLayout.OriginY;
    if (IsLargeMode())
        DrawBitmap(dc, chosen ? 344 : 342, 136, 80, x, y);
    else
        DrawBitmap(dc, chosen ? 343 : 341, 68, 40, x, y);
    const int shade = chosen ? 255 : 0;
    DrawWrappedText(dc, CellLabels[answer - 1], shade, shade, shade, 255, 255, 255, x, y + 12,
                    x + 68, y + 30, 1, DT_CENTER);
}

void DrawChrome(HDC dc) {
    if (IsLandscapeMode())
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 240, 320);
    DrawBitmap(dc, 326, 480, 32, 0, -1);
    DrawBitmap(dc, 326, 480, 32, 240, -1);
    // A strip of 32 bitmap rows covers only 16 logical units in the large modes, so a second pair
    // starts at -1 + 16 = 15 to fill the banner.
    if (IsLargeMode()) {
        DrawBitmap(dc, 326, 480, 32, 0, 15);
        DrawBitmap(dc, 326, 480, 32, 240, 15);
    }
    const int ruleY = IsLargeMode() ? 29 : 28;
    DrawLine(dc, 0, 0, 0, 0, ruleY, 320, ruleY);
    DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);
    if (IsLargeMode()) {
        DrawTransparentBitmap(dc, 415, 8, 60, 4, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, 417, 8, 60, 138, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    } else {
        DrawTransparentBitmap(dc, 414, 4, 30, 4, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
        DrawTransparentBitmap(dc, 416, 4, 30, 138, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    }
    DrawLine(dc, 0, 0, 0, 8, 1, 138, 1);
    DrawFilledRect(dc, 119, 119, 119, 8, 2, 138, 4);
    // Drawn last on purpose: the white body from 4 to 32 covers the banner's rule at 29 to 31
    // between x 8 and 138, which makes the tab open into the page.
    DrawFilledRect(dc, 255, 255, 255, 8, 4, 138, 32);
}

void DrawGroupQuestionOf(HDC dc, int group) {
    switch (group) {
    case 1: DrawGroupAQuestion(dc); break;
    case 2: DrawGroupBQuestion(dc); break;
    case 3: DrawGroupCQuestion(dc); break;
    case 4: DrawGroupDQuestion(dc); break;
    case 5: DrawGroupEQuestion(dc); break;
    default: break;
    }
}

// Stores an answer for the shown question and repaints the answer row.
void StoreAnswer(HWND window, int answer) {
    const int question = CurrentQuestion;
    // The question number is used directly as the array index. Numbers below 1 or from AnswerSlots
    // on are dropped before anything is written.
    if (question < 1 || question >= AnswerSlots) return;
    // This must be tested before the store below. Only a first answer sets the flag that lets the
    // pen-up handler move on; changing an earlier answer stays on the question.
    if (TestAnswers[question] == 0) AnswerTapped = 1;
    TestAnswers[question] = answer;
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    // The width 224 is the last cell's offset 156 plus its width 68, so the rectangle covers the
    // three cells exactly.
    InvalidatePageRect(window, ox, oy, ox + 224, oy + 40);
}

}  // namespace

void PaintQuestionPage(HWND, HDC dc) {
    if (!SupportedMode()) return;
    const QuestionLayout l = LayoutOfMode();
    // Storing the layout on each paint keeps the tap handlers on the places drawn here, also after
    // a change of mode.
    StoreArrowLayout(l.originX, l.originY, l.shift, l.homeX, l.homeY, l.nextX, l.nextY, l.prevX,
                     l.prevY);
    const int test = CurrentTest;
    // The header goes first because it may fill the whole page white, which would wipe out
    // anything drawn before it.
    DrawQuestionHeader(dc, CurrentQuestion, TestQuestionCount(test));

    CreatePageFont(u"Tahoma", 16, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    // Outside the tall modes the right edge depends on shift: 2 * (0 + 118) = 236 or 2 * (40 +
    // 118) = 316. Both leave 4 units to the edge of a 240 or 320 wide page.
    if (IsTallMode())
        DrawFilledRect(dc, 255, 255, 100, 4, 110, 236, 198);
    else
        DrawFilledRect(dc, 255, 255, 100, 4, 80, 2 * (l.shift + 118), 178);
    DrawGroupQuestionOf(dc, CurrentGroup);

    CreatePageFont(u"Tahoma", 16, 700);
    SelectObject(dc, PageFont);
    // All cells are drawn plain before the chosen one goes on top, so a changed answer loses its
    // old green without separate erasing. An answer of 0 leaves all three plain.
    for (int answer = 1; answer <= 3; ++answer) DrawCell(dc, answer, false);
    const int chosen = AnswerOf(CurrentQuestion);
    if (chosen >= 1 && chosen <= 3) DrawCell(dc, chosen, true);
    SelectObject(dc, previous);

    if (IsTallMode()) {
        DrawFilledRect(dc, 220, 220, 220, 0, 280, 240, 320);
        DrawFilledRect(dc, 170, 170, 170, 0, 280, 240, 282);
    }
    DrawArrow(dc, 322, l.homeX, l.homeY);
    DrawArrow(dc, 324, l.nextX, l.nextY);
    if (CurrentQuestion >= 2) DrawArrow(dc, 320, l.prevX, l.prevY);
}

void DrawQuestionHeader(HDC dc, int question, int count) {
    if (!SupportedMode()) return;
    // The counter is 0 after a teardown or an explicit reset. Raising it here lets later partial
    // paints skip the background and leave the rest of the page standing.
    if (ChromePainted == 0 || WholePagePaint()) {
        DrawChrome(dc);
        ++ChromePainted;
    }
    const bool large = IsLargeMode();
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Question:       of", 119, 119, 119, 255, 255, 255, 12, 9, 240, 23, 0, 0);
    // The two numbers' boxes start where "Question:" and "of" end, so that
    // every word and number reads whole.
    DrawWrappedNumber(dc, count, 119, 119, 119, 255, 255, 255, large ? 106 : 118, 9, 139, 23, 0,
                      DT_CENTER);
    // CreatePageFont puts another font in PageFont, so it has to be selected again before the
    // heavier question number is drawn.
    CreatePageFont(u"Tahoma", 15, 900);
    SelectObject(dc, PageFont);
    DrawWrappedNumber(dc, question, 119, 119, 119, 255, 255, 255, large ? 70 : 74, 9,
                      large ? 94 : 99, 23, 0, DT_CENTER);
    SelectObject(dc, previous);
}

void FinishTest(HWND window) {
    ScoreTest(CurrentTest);
    // The new score is stored at once, not only at the next main-menu paint.
    SaveStoredRecords();
    // Mode 0 makes the result page show its conclusion form, whose Back button returns to the
    // questions. CurrentTest and CurrentQuestion are left as they are for that.
    StatisticsMode = 0;
    ShowPage(window, TestResultPage);
}

void OnQuestionPageTap(HWND window, int x, int y) {
    const int count = TestQuestionCount(CurrentTest);
    // CellAt gives 0 away from the cells, and only then are the arrows tried. Storing the answer
    // does not change the question; that is left to the pen-up handler or the next arrow.
    if (int answer = CellAt(x, y)) {
        StoreAnswer(window, answer);
    } else if (InBox(x, y, PageLayout.NextX, PageLayout.NextY)) {
        // An unanswered question cannot be passed. On the last question the same arrow finishes
        // the test instead of stepping.
        if (AnswerOf(CurrentQuestion) == 0) {
            MessageBoxW(window, u"Before you move to the next question please answer this one!",
                        u"Please answer..", MB_ICONERROR);
            InvalidateScreen(window, ScreenMode);
        } else if (CurrentQuestion < count) {
            ++CurrentQuestion;
            InvalidateScreen(window, ScreenMode);
        } else if (CurrentQuestion == count) {
            FinishTest(window);
        }
    } else if (InBox(x, y, PageLayout.PrevX, PageLayout.PrevY)) {
        // The box is tested even on question 1, where no previous arrow is drawn, so this check
        // keeps the number from falling to 0.
        if (CurrentQuestion >= 2) {
            --CurrentQuestion;
            // Back on question 1 the previous arrow goes, also where it sits
            // on the banner, which only a fresh background paints over.
            if (CurrentQuestion == 1) ChromePainted = 0;
            InvalidateScreen(window, ScreenMode);
        }
    } else if (InBox(x, y, PageLayout.HomeX, PageLayout.HomeY)) {
        if (MessageBoxW(window, u"Do you want to abandon and go back to the main menu?",
                        u"Abandon this page", MB_ICONWARNING | MB_YESNO) == IDYES) {
            CurrentTest = 0;
            CurrentQuestion = 0;
            ShowPage(window, TestMenuPage);
        }
        InvalidateScreen(window, ScreenMode);
    }
}

// Second half of an answer tap: if the tap gave a question its first answer and the pen also lifts
// on a cell, the test moves on by itself. Sliding off the cells keeps the answer but stays on the
// question.
void OnQuestionPagePenUp(HWND window, int x, int y) {
    if (AnswerTapped != 1) {
        AnswerTapped = 0;
        return;
    }
    // Cleared before anything else happens, so one tap can advance the test by one question at
    // most.
    AnswerTapped = 0;
    if (CellAt(x, y) == 0 || AnswerOf(CurrentQuestion) == 0) return;
    const int count = TestQuestionCount(CurrentTest);
    if (CurrentQuestion < count) {
        // The 200 ms wait blocks this thread, so no other message is handled before the question
        // changes.
        Sleep(200);
        ++CurrentQuestion;
        InvalidateScreen(window, ScreenMode);
    } else if (CurrentQuestion == count) {
        FinishTest(window);
    }
}

void TearDownQuestionPage(HWND) { ChromePainted = 0; }

}  // namespace innerscope
