// Page 7: the questionnaire page.  In question mode it shows the header tab
// with the question number and count, the question text, the answer picture
// with its ticks and the buttons; in reading mode the same frame holds the
// read-only view of the question's reading or the topic summary.  After an
// answer tap only the answer area is repainted.
#include "creaseway.h"

#include <algorithm>

namespace creaseway {

int ReadingViewCreated = 0;

namespace {

struct QuestionLayout {
    int homeX, homeY, prevX, prevY, nextX, nextY;
    int shift;
    int pictureX, pictureY;
};
// Modes 1..6: the buttons in a bar at the foot of the portrait page, in a
// row at the top right of the others.
constexpr QuestionLayout QuestionLayouts[7] = {
    {},
    {15, 288, 166, 288, 200, 288, 0, 10, 57},
    {222, 0, 254, 0, 288, 0, 40, 50, 20},
    {15, 288, 166, 288, 200, 288, 0, 10, 57},
    {222, 0, 254, 0, 288, 0, 40, 50, 20},
    {142, 0, 174, 0, 208, 0, 0, 10, 20},
    {142, 0, 174, 0, 208, 0, 0, 10, 20},
};

// The mode the pending partial repaint was asked in.
int AnswerAreaMode = 0;

void StoreQuestionLayout() {
    const QuestionLayout& l = QuestionLayouts[ScreenMode];
    PageLayout.HomeX = l.homeX;
    PageLayout.HomeY = l.homeY;
    PageLayout.PrevX = l.prevX;
    PageLayout.PrevY = l.prevY;
    PageLayout.NextX = l.nextX;
    PageLayout.NextY = l.nextY;
    PageLayout.LandscapeShift = l.shift;
    PictureOriginX = l.pictureX;
    PictureOriginY = l.pictureY;
}

// The banner, the grey rule and the empty tab of the header.
void DrawHeaderTab(HDC dc) {
    switch (ScreenMode) {
    case 1: StretchBitmap(dc, 477, 240, 30, 0, 0, 240, 30); break;
    case 3: StretchBitmap(dc, 477, 240, 30, 0, 0, 480, 60); break;
    case 2:
        StretchBitmap(dc, 477, 240, 30, 0, -10, 240, 30);
        StretchBitmap(dc, 477, 240, 30, 240, -10, 240, 30);
        break;
    case 5: StretchBitmap(dc, 477, 240, 30, 0, -10, 240, 30); break;
    case 4:
        StretchBitmap(dc, 477, 240, 30, 0, -20, 480, 60);
        StretchBitmap(dc, 477, 240, 30, 480, -20, 480, 60);
        break;
    default: StretchBitmap(dc, 477, 240, 30, 0, -20, 480, 60); break;
    }
    if (IsTallMode())
        DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);
    else
        DrawFilledRect(dc, 119, 119, 119, 0, 18, 320, 20);
    switch (ScreenMode) {
    case 1:
        DrawKeyed(dc, 414, 4, 30, 4, 1);
        DrawKeyed(dc, 416, 4, 30, 138, 1);
        break;
    case 3:
        DrawKeyed(dc, 415, 8, 60, 4, 1);
        DrawKeyed(dc, 417, 8, 60, 138, 1);
        break;
    case 2:
    case 5:
        DrawKeyed(dc, 483, 4, 20, 4, 1);
        DrawKeyed(dc, 485, 4, 20, 138, 1);
        break;
    default:
        DrawKeyed(dc, 484, 8, 40, 4, 1);
        DrawKeyed(dc, 482, 8, 40, 138, 1);
        break;
    }
    DrawLine(dc, 0, 0, 0, 8, 1, 138, 1);
    DrawFilledRect(dc, 119, 119, 119, 8, 2, 138, 4);
    DrawFilledRect(dc, 255, 255, 255, 8, 4, 138, IsTallMode() ? 32 : 20);
}

}  // namespace

void PaintQuestionPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    StoreQuestionLayout();
    if (AnswerAreaOnly && AnswerAreaMode == ScreenMode && !WholePagePaint()) {
        PaintAnswerArea(dc);
        AnswerAreaOnly = 0;
    } else {
        AnswerAreaOnly = 0;
        PaintQuestionnaire(window, dc);
    }
}

void PaintQuestionnaire(HWND window, HDC dc) {
    if (ReadingMode == 1) {
        PaintQuestionReading(window, dc);
        return;
    }
    const int n = QuestionCountOf(CurrentSection, CurrentTopic);
    if (n == 0) return;
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
    PaintAnswerPicture(dc);
    if (const QuestionEntry* q = CurrentQuestionEntry())
        DrawQuestionHeader(dc, q->text, CurrentQuestion, n);
    DrawQuestionnaireButtons(dc, CurrentQuestion);
}

void PaintAnswerArea(HDC dc) {
    const QuestionEntry* q = CurrentQuestionEntry();
    if (!q) return;
    PaintAnswerPicture(dc);
    // Outside portrait the question text stands over the picture's lower
    // edge: it is drawn again over the new picture.
    if (!IsTallMode()) {
        CreatePageFont(u"Tahoma", 15, 700);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        DrawQuestionBandText(dc, q->text);
        SelectObject(dc, previous);
    }
}

namespace {

bool Crosses(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The widest stretch of the rows top..bottom across the page that no tick
// place reaches into (logical units).
void WidestFreeStretch(const RECT* places, int count, int top, int bottom, int pageWidth, int& left,
                       int& right) {
    left = right = 0;
    for (int from = 0; from < pageWidth;) {
        int to = pageWidth;
        int skip = from;
        for (int i = 0; i < count; ++i) {
            const RECT& p = places[i];
            if (p.top >= bottom || p.bottom <= top) continue;
            if (p.right <= from) continue;
            if (p.left <= from) skip = std::max(skip, static_cast<int>(p.right));
            else to = std::min(to, static_cast<int>(p.left));
        }
        if (skip > from) {
            from = skip;
            continue;
        }
        if (to - from > right - left) left = from, right = to;
        from = to;
    }
}

}  // namespace

// Outside portrait the question stands over the picture's foot, centred
// under it.  Where a tick can stand there, the question goes beside the
// ticks instead: into the widest stretch of the page's foot that no tick
// place reaches, on a white ground and on as many lines as it needs (up to
// three), so that the question and every tick stay readable.
void DrawQuestionBandText(HDC dc, LPCWSTR text) {
    const int s = PageLayout.LandscapeShift;
    const RECT band{s, 225, s + 240, 240};
    RECT places[16];
    const QuestionEntry* q = CurrentQuestionEntry();
    const int count = q ? TickPlaces(*q, places) : 0;
    bool crossed = false;
    for (int i = 0; i < count; ++i) crossed |= Crosses(band, places[i]);
    if (!crossed) {
        DrawWrappedText(dc, text, 255, 0, 0, 255, 255, 255, s, 225, s + 240, 240, 1, DT_CENTER);
        return;
    }
    const int pageWidth = IsLandscapeMode() ? 320 : 240;
    const int device = IsLargeMode() ? 2 : 1;
    for (int lines = 1; lines <= 3; ++lines) {
        const int top = 240 - 15 * lines;
        int left, right;
        WidestFreeStretch(places, count, top, 240, pageWidth, left, right);
        left += 2, right -= 2;
        if (right - left < 40) continue;
        RECT measure{0, 0, device * (right - left), 0};
        DrawTextW(dc, text, -1, &measure, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        const int height = (measure.bottom - measure.top + device - 1) / device;
        if (height > 15 * lines || measure.right - measure.left > device * (right - left)) continue;
        DrawFilledRect(dc, 255, 255, 255, left, top, right, 240);
        DrawWrappedText(dc, text, 255, 0, 0, 255, 255, 255, left, 240 - height, right, 240, 1, DT_CENTER);
        return;
    }
    DrawWrappedText(dc, text, 255, 0, 0, 255, 255, 255, s, 225, s + 240, 240, 1, DT_CENTER);
}

void DrawQuestionHeader(HDC dc, LPCWSTR text, int number, int count) {
    if (!SupportedMode()) return;
    WCHAR numberText[16], countText[16];
    wsprintfW(numberText, u"%d", number);
    wsprintfW(countText, u"%d", count);
    DrawHeaderTab(dc);

    const bool portrait = IsTallMode();
    const bool large = IsLargeMode();
    const int top = portrait ? 9 : 4, bottom = portrait ? 23 : 20;
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Question:       of", 0, 0, 0, 255, 255, 255, 12, top, 240, bottom, 0, 0);
    DrawWrappedText(dc, countText, 0, 0, 0, 255, 255, 255, large ? 106 : 112, top, 139, bottom, 0,
                    DT_CENTER);
    if (portrait)
        DrawWrappedText(dc, text, 255, 0, 0, 255, 255, 255, 6, 37, 240, 57, 0, 0);
    else
        DrawQuestionBandText(dc, text);
    CreatePageFont(u"Tahoma", 15, 900);
    SelectObject(dc, PageFont);
    DrawWrappedText(dc, numberText, 180, 0, 0, 255, 255, 255, large ? 68 : 70, top, large ? 94 : 99,
                    bottom, 0, DT_CENTER);
    SelectObject(dc, previous);
}

void DrawQuestionnaireButtons(HDC dc, int number) {
    if (!SupportedMode()) return;
    const int n = QuestionCountOf(CurrentSection, CurrentTopic);
    if (IsTallMode()) {
        DrawFilledRect(dc, 220, 220, 220, 0, 280, 240, 320);
        DrawFilledRect(dc, 170, 170, 170, 0, 280, 240, 282);
    }
    const bool previous = (number > 1 || ReadingMode == 1) && number != n + 1;
    const bool next = number != n + 1;
    const int px = PageLayout.PrevX, py = PageLayout.PrevY;
    const int nx = PageLayout.NextX, ny = PageLayout.NextY;
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    switch (ScreenMode) {
    case 1:
        if (previous) DrawKeyed(dc, 320, 32, 28, px, py);
        if (next) DrawKeyed(dc, 324, 32, 28, nx, ny);
        DrawKeyed(dc, 322, 32, 28, hx, hy);
        break;
    case 3:
        if (previous) DrawKeyed(dc, 321, 64, 56, px, py);
        if (next) DrawKeyed(dc, 325, 64, 56, nx, ny);
        DrawKeyed(dc, 323, 64, 56, hx, hy);
        break;
    case 2:
    case 5:
        if (previous) DrawKeyed(dc, 486, 32, 18, px, py);
        if (next) DrawKeyed(dc, 488, 32, 18, nx, ny);
        DrawKeyed(dc, 491, 32, 18, hx, hy);
        break;
    default:
        if (previous) DrawKeyed(dc, 487, 64, 36, px, py);
        if (next) DrawKeyed(dc, 489, 64, 36, nx, ny);
        DrawKeyed(dc, 490, 64, 36, hx, hy);
        break;
    }
}

void ShowReadingTextView(HWND window) {
    if (!SupportedMode()) return;
    int x = 10, y = 44, width = 220, height = 220;
    if (!IsTallMode()) {
        y = 30;
        width = 2 * (PageLayout.LandscapeShift + 110);
        height = 200;
    }
    TextViewWindow = CreateWindowExW(0, u"EDIT", ResultTextBuffer,
                                     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY |
                                         ES_AUTOVSCROLL | ES_MULTILINE,
                                     ScaledX(x), ScaledY(y), ScaledX(width), ScaledY(height),
                                     window, ControlId(IdText1), AppInstance, nullptr);
}

void DrawSummaryHeader(HWND, HDC dc) {
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
    if (SupportedMode()) {
        DrawHeaderTab(dc);
        CreatePageFont(u"Tahoma", 15, 700);
        HGDIOBJ previous = SelectObject(dc, PageFont);
        if (IsTallMode())
            DrawWrappedText(dc, u"Summary:", 0, 0, 0, 255, 255, 255, 12, 9, 136, 23, 0, DT_CENTER);
        else
            DrawWrappedText(dc, u"Summary:", 0, 0, 0, 255, 255, 255, 12, 4, 136, 20, 0, DT_CENTER);
        SelectObject(dc, previous);
    }
    DrawQuestionnaireButtons(dc, CurrentQuestion);
}

void InvalidateAnswerArea(HWND window) {
    AnswerAreaOnly = 1;
    AnswerAreaMode = ScreenMode;
    switch (ScreenMode) {
    case 1:
    case 3: InvalidatePageRect(window, 0, 60, 240, 279); break;
    case 2:
    case 4: InvalidatePageRect(window, 0, 20, 320, 250); break;
    case 5:
    case 6: InvalidatePageRect(window, 0, 20, 240, 250); break;
    default: break;
    }
}

namespace {

// The buttons of page 7 as they are drawn: 32 x 28 in the bar at the foot of
// the portrait page, 32 x 18 in the row above the picture in the other modes
// (so that a tap on the picture's top never also works a button).
bool InQuestionButton(int x, int y, int left, int top) {
    const int height = IsTallMode() ? 28 : 18;
    return Inside(x, y, left, top, left + 32, top + height);
}

void DestroyReadingView(HWND window) {
    DestroyPageControl(window, IdText1);
    ReadingViewCreated = 0;
}

// Leaves page 7 for another page: the reading view goes.
void LeaveQuestionPage(HWND window, int page) {
    if (ReadingViewCreated || GetDlgItem(window, IdText1)) DestroyReadingView(window);
    ShowPage(window, page);
}

}  // namespace

// The answer picture first, then previous, else next, else the menu button.
// In the button row of the landscape and square screens the menu button's
// area meets the previous button's on one column, which is drawn as the
// previous button: a tap there works that button alone.
void OnQuestionPageTap(HWND window, int x, int y) {
    switch (CurrentSection) {
    case 1: HitTestPalmLinesAnswers(window, x, y); break;
    case 2: HitTestFingersAnswers(window, x, y); break;
    case 3: HitTestExtrasAnswers(window, x, y); break;
    default: break;
    }
    const int n = QuestionCountOf(CurrentSection, CurrentTopic);
    const int q = CurrentQuestion;

    if (InQuestionButton(x, y, PageLayout.PrevX, PageLayout.PrevY)) {
        if (ReadingMode == 1 && q <= n) {
            ReadingMode = 0;
            DestroyReadingView(window);
            ShowPage(window, QuestionPage);
        } else if (ReadingMode == 0 && q >= 2 && q <= n) {
            CurrentQuestion = q - 1;
            ReadingMode = 1;
            ShowPage(window, QuestionPage);
        }
    } else if (InQuestionButton(x, y, PageLayout.NextX, PageLayout.NextY)) {
        if (ReadingMode == 0) {
            const int slot = AnswerSlotOf();
            if (slot != 0 && AnswerProfile() != 0) {
                if (GetAnswer(slot) == 0) {
                    MessageBoxW(window,
                                u"Before you move to the next question please answer this one by "
                                u"selecting one choice (Minimum)!",
                                u"Please answer..", MB_ICONERROR);
                    InvalidateScreen(window, ScreenMode);
                } else {
                    ReadingMode = 1;
                    ShowPage(window, QuestionPage);
                }
            }
        } else if (q <= n) {
            // The next question, or after the last reading the summary.
            CurrentQuestion = q + 1;
            if (q < n) ReadingMode = 0;
            DestroyReadingView(window);
            ShowPage(window, QuestionPage);
        }
    } else if (InQuestionButton(x, y, PageLayout.HomeX, PageLayout.HomeY)) {
        if (CurrentQuestion > QuestionCountOf(CurrentSection, CurrentTopic) ||
            MessageBoxW(window, u"Do you want to abandon and go back to the previous menu?",
                        u"Abandon this page", MB_ICONWARNING | MB_YESNO) == IDYES) {
            const bool known = CurrentSection >= 1 && CurrentSection <= SectionCount;
            LeaveQuestionPage(window, known ? 2 + CurrentSection : MainMenuPage);
        } else {
            InvalidateScreen(window, ScreenMode);
        }
    }
}

// A settings change: the reading view goes, so that the repaint builds it
// again in the new layout.
void TearDownQuestionPage(HWND window) {
    if (ReadingMode == 1) DestroyReadingView(window);
}

}  // namespace creaseway
