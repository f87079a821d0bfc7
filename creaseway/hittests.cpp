// The answer hit tests of the questionnaire page: a tap on the current
// question's picture chooses an answer, toggles a mark or chooses None, in
// the selected profile's block, and asks for a repaint of the answer area.
#include "creaseway.h"

namespace creaseway {

namespace {

// One cell of a question's picture: the answer or mark it stands for (1..k,
// in the question's order) and its rectangle relative to the picture origin,
// both ends included.  A cell may have more than one rectangle.
struct Cell {
    int number;
    int left, top, right, bottom;
};

struct CellList {
    const Cell* cells;
    int count;
};

template <int N>
constexpr CellList Cells(const Cell (&cells)[N]) {
    return CellList{cells, N};
}

constexpr Cell Halves[] = {{1, 0, 0, 109, 219}, {2, 110, 0, 219, 219}};
constexpr Cell Rows[] = {{1, 0, 0, 219, 109}, {2, 0, 110, 219, 219}};
constexpr Cell Quadrants[] = {
    {1, 0, 0, 109, 109}, {2, 110, 0, 219, 109}, {3, 0, 110, 109, 219}, {4, 110, 110, 219, 219}};
constexpr Cell ThreeQuadrants[] = {{1, 0, 0, 109, 109}, {2, 110, 0, 219, 109}, {3, 0, 110, 109, 219}};
constexpr Cell Grid6[] = {{1, 0, 0, 79, 109},    {2, 80, 0, 159, 109},   {3, 160, 0, 239, 109},
                          {4, 0, 110, 79, 219},  {5, 80, 110, 159, 219}, {6, 160, 110, 239, 219}};
constexpr Cell Grid5[] = {{1, 0, 0, 79, 109},   {2, 80, 0, 159, 109}, {3, 160, 0, 239, 109},
                          {4, 0, 110, 79, 219}, {5, 80, 110, 159, 219}};
constexpr Cell Whole[] = {{1, 0, 0, 219, 219}};
constexpr Cell FourSpots[] = {
    {1, 24, 110, 36, 124}, {2, 16, 130, 30, 142}, {3, 18, 152, 32, 164}, {4, 30, 170, 44, 184}};

// The questions whose choices are spots on one drawing.
constexpr Cell A2Q1[] = {{1, 170, 44, 186, 58}, {2, 184, 62, 194, 74}, {3, 184, 82, 194, 92}, {4, 184, 96, 196, 106}, {5, 170, 106, 182, 118}, {6, 140, 118, 152, 132}};
constexpr Cell A3Q2[] = {{1, 52, 184, 74, 206}, {2, 74, 192, 96, 214}, {3, 100, 192, 122, 214}};
constexpr Cell A4Q1[] = {{1, 32, 168, 52, 184}, {2, 40, 188, 60, 212}, {3, 68, 200, 88, 218}, {4, 92, 192, 110, 210}, {5, 58, 134, 78, 154}};
constexpr Cell C1Q2[] = {{1, 56, 108, 75, 125}, {2, 82, 94, 95, 119}, {3, 106, 82, 115, 109}, {4, 128, 92, 141, 117}, {5, 70, 162, 89, 189}, {6, 116, 154, 145, 181}};
constexpr Cell C1Q5[] = {{1, 36, 100, 43, 109}, {1, 100, 188, 107, 199}, {2, 48, 142, 59, 153}, {2, 120, 180, 129, 191}, {3, 42, 160, 51, 169}, {3, 142, 170, 153, 179}, {4, 144, 150, 155, 159}, {4, 54, 160, 63, 169}, {5, 72, 170, 83, 181}};
constexpr Cell C1Q6[] = {{1, 114, 42, 133, 59}, {2, 70, 60, 91, 79}, {3, 48, 90, 67, 103}, {4, 46, 110, 63, 123}, {5, 52, 130, 71, 145}, {6, 90, 154, 103, 171}, {7, 54, 176, 71, 189}};

// Index = slot - 1.
constexpr CellList QuestionCells[QuestionCount] = {
    Cells(Quadrants),  // A1 q1
    Cells(Grid6),  // A1 q2
    Cells(Quadrants),  // A1 q3
    Cells(Quadrants),  // A1 q4
    Cells(Quadrants),  // A1 q5
    Cells(Halves),  // A1 q6
    Cells(A2Q1),  // A2 q1
    Cells(FourSpots),  // A2 q2
    Cells(Halves),  // A2 q3
    Cells(Quadrants),  // A2 q4
    Cells(Quadrants),  // A2 q5
    Cells(ThreeQuadrants),  // A3 q1
    Cells(A3Q2),  // A3 q2
    Cells(Halves),  // A3 q3
    Cells(Quadrants),  // A3 q4
    Cells(A4Q1),  // A4 q1
    Cells(ThreeQuadrants),  // A4 q2
    Cells(Grid6),  // A4 q3
    Cells(Quadrants),  // A4 q4
    Cells(ThreeQuadrants),  // A5 q1
    Cells(ThreeQuadrants),  // A5 q2
    Cells(Quadrants),  // A5 q3
    Cells(Halves),  // A6 q1
    Cells(Halves),  // A6 q2
    Cells(Whole),  // A6 q3
    Cells(Halves),  // B1 q1
    Cells(Halves),  // B1 q2
    Cells(Halves),  // B1 q3
    Cells(Quadrants),  // B1 q4
    Cells(ThreeQuadrants),  // B2 q1
    Cells(ThreeQuadrants),  // B2 q2
    Cells(ThreeQuadrants),  // B2 q3
    Cells(ThreeQuadrants),  // B2 q4
    Cells(Rows),  // B2 q5
    Cells(Quadrants),  // B2 q6
    Cells(Quadrants),  // B2 q7
    Cells(ThreeQuadrants),  // B2 q8
    Cells(ThreeQuadrants),  // B3 q1
    Cells(ThreeQuadrants),  // B3 q2
    Cells(Quadrants),  // B3 q3
    Cells(Quadrants),  // B3 q4
    Cells(Halves),  // B3 q5
    Cells(Halves),  // B4 q1
    Cells(Halves),  // B4 q2
    Cells(Quadrants),  // B4 q3
    Cells(Halves),  // B4 q4
    Cells(Halves),  // B4 q5
    Cells(Halves),  // B5 q1
    Cells(Halves),  // B5 q2
    Cells(Halves),  // B5 q3
    Cells(Halves),  // B5 q4
    Cells(ThreeQuadrants),  // B6 q1
    Cells(Halves),  // B6 q2
    Cells(Halves),  // B6 q3
    Cells(Quadrants),  // B6 q4
    Cells(Halves),  // B6 q5
    Cells(ThreeQuadrants),  // C1 q1
    Cells(C1Q2),  // C1 q2
    Cells(Quadrants),  // C1 q3
    Cells(Quadrants),  // C1 q4
    Cells(C1Q5),  // C1 q5
    Cells(C1Q6),  // C1 q6
    Cells(Grid6),  // C2 q1
    Cells(Quadrants),  // C2 q2
    Cells(Grid5),  // C2 q3
    Cells(ThreeQuadrants),  // C3 q1
    Cells(ThreeQuadrants),  // C3 q2
    Cells(Grid6),  // C3 q3
    Cells(Grid6),  // C3 q4
    Cells(ThreeQuadrants),  // C3 q5
    Cells(ThreeQuadrants),  // C3 q6
    Cells(FourSpots),  // C3 q7
    Cells(FourSpots),  // C3 q8
};

const CellList* CellsOf(int slot) {
    if (slot < 1 || slot > QuestionCount) return nullptr;
    return &QuestionCells[slot - 1];
}

bool InNoneButton(int x, int y) {
    return x >= NoneButtonX && x <= NoneButtonX + 52 && y >= NoneButtonY && y <= NoneButtonY + 31;
}

// The hit test of one section, for a point in logical units.
void HitTestAnswers(HWND window, int section, int x, int y) {
    if (CurrentSection != section || ReadingMode != 0) return;
    const QuestionEntry* q = CurrentQuestionEntry();
    if (!q) return;
    const AnswerPicture& picture = AnswerPictures[q->slot - 1];
    if (picture.hasNone && InNoneButton(x, y)) {
        if (q->kind == MultiSelect) {
            SetAnswer(q->slot, 2);
            for (int mark = q->firstMark; mark <= q->lastMark; ++mark) SetMark(mark, 0);
        } else {
            SetAnswer(q->slot, q->noneAnswer);
        }
        InvalidateAnswerArea(window);
        return;
    }
    const int cell = AnswerCellAt(q->slot, x - PictureOriginX, y - PictureOriginY);
    if (cell == 0) return;
    if (q->kind == MultiSelect) {
        const int mark = q->firstMark + cell - 1;
        SetMark(mark, GetMark(mark) == 1 ? 0 : 1);
        UpdateSlotFromMarks(q->slot);
    } else {
        SetAnswer(q->slot, cell);
    }
    InvalidateAnswerArea(window);
}

}  // namespace

int AnswerCellAt(int slot, int x, int y) {
    const CellList* list = CellsOf(slot);
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i) {
        const Cell& c = list->cells[i];
        if (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) return c.number;
    }
    return 0;
}

void HitTestPalmLinesAnswers(HWND window, int x, int y) { HitTestAnswers(window, 1, x, y); }
void HitTestFingersAnswers(HWND window, int x, int y) { HitTestAnswers(window, 2, x, y); }
void HitTestExtrasAnswers(HWND window, int x, int y) { HitTestAnswers(window, 3, x, y); }

}  // namespace creaseway
