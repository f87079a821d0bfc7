// Creaseway: its shell parameters, its pages with their handlers, and the
// pictures and texts that the questionnaire shares.
#pragma once

#include "catalogue.h"
#include "shell.h"

namespace creaseway {

extern const ShellParameters Parameters;

// Pages and the one pop-up of Creaseway.  The pop-up shows a topic's
// introduction or summary: set PopupTopic (and PopupShowsSummary) before
// OpenPopup(InformationPopup).
constexpr int MainMenuPage = 0;
constexpr int PalmLinesMenuPage = 3;
constexpr int FingersMenuPage = 4;
constexpr int ExtrasMenuPage = 5;
constexpr int StatisticsPage = 6;
constexpr int QuestionPage = 7;
constexpr int InformationPopup = 2;

// ---------------------------------------------------------------------------
// The program (program.cpp)
// ---------------------------------------------------------------------------
// Puts Creaseway's own state back as it is when the program starts.
void ResetCreaseway();

// ---------------------------------------------------------------------------
// Page 0 (mainmenu.cpp)
// ---------------------------------------------------------------------------
// Stores the records (when they changed since it last stored them) and
// resets the questionnaire on every paint.
void PaintMainMenuPage(HWND window, HDC dc);
void OnMainMenuPageTap(HWND window, int x, int y);

// ---------------------------------------------------------------------------
// Pages 3, 4, 5: the section menus (menus.cpp)
// ---------------------------------------------------------------------------
void PaintPalmLinesMenuPage(HWND window, HDC dc);
void OnPalmLinesMenuPageTap(HWND window, int x, int y);
void PaintFingersMenuPage(HWND window, HDC dc);
void OnFingersMenuPageTap(HWND window, int x, int y);
void PaintExtrasMenuPage(HWND window, HDC dc);
void OnExtrasMenuPageTap(HWND window, int x, int y);
// The tick of a completed topic on the menu row at logical y.
void DrawTopicTick(HDC dc, int y);

// ---------------------------------------------------------------------------
// Page 6: the results of one section (statistics.cpp)
// ---------------------------------------------------------------------------
void PaintStatisticsPage(HWND window, HDC dc);
// The section's letter, name, topic labels with their badges, and the buttons.
void DrawSectionResults(HWND window, HDC dc);
void OnStatisticsPageTap(HWND window, int x, int y);

// ---------------------------------------------------------------------------
// Page 7: the questionnaire page (questionpage.cpp)
// ---------------------------------------------------------------------------
// 1 while the questionnaire page's read-only reading view (IdText1) exists.
extern int ReadingViewCreated;

// Stores the layout of the mode, then repaints the answer area alone (after
// an answer tap) or the whole page.
void PaintQuestionPage(HWND window, HDC dc);
// An answer on the picture, or previous, next or the menu button.
void OnQuestionPageTap(HWND window, int x, int y);
// A settings change: the reading view goes and the next paint builds it again.
void TearDownQuestionPage(HWND window);
// The whole page: the question with its picture, or its reading or summary.
void PaintQuestionnaire(HWND window, HDC dc);
// The answer picture of the current question alone.
void PaintAnswerArea(HDC dc);
// The header tab "Question:       of" with the number and count, and the
// question text (empty in the readings).
void DrawQuestionHeader(HDC dc, LPCWSTR text, int number, int count);
// Previous, next and menu as the question number and reading mode allow.
void DrawQuestionnaireButtons(HDC dc, int number);
// The read-only view of ResultTextBuffer; its handle goes to TextViewWindow.
void ShowReadingTextView(HWND window);
// A white page with the "Summary:" tab and the buttons.
void DrawSummaryHeader(HWND window, HDC dc);
// Asks for a repaint of the answer area alone.
void InvalidateAnswerArea(HWND window);
// The question text in the landscape and square modes, over the lower edge
// of the picture (drawn again after a partial repaint).
void DrawQuestionBandText(HDC dc, LPCWSTR text);

// ---------------------------------------------------------------------------
// The answer pictures (pictures.cpp)
// ---------------------------------------------------------------------------
// Logical positions of the picture shown and of its None button.
extern int PictureOriginX, PictureOriginY;
extern int NoneButtonX, NoneButtonY;

constexpr int NoneButtonBitmap = 497;  // 54 x 32
constexpr int PictureHeight = 220;
// Outside portrait the question text stands over the picture's foot, from
// this many units below the picture's top.
constexpr int QuestionBandTop = 205;

// One place of a tick: half logical units from the picture origin.
struct TickOffset {
    int dx, dy;
};
// What the answer area shows for one question.
struct AnswerPicture {
    int bitmap;
    int width;              // 220 or 240
    bool hasNone;
    int noneX, noneY;       // the None button, logical units from the picture origin
    // Single choice: the tick of answer k at ticks[k - 1] (the None answer has
    // none here).  Multi-select: mark firstMark + k at ticks[k]; a mark with
    // a second place has it at secondTicks[k] (0, 0: none).
    TickOffset ticks[7];
    TickOffset secondTicks[7];
};
// Index = slot - 1.
extern const AnswerPicture AnswerPictures[QuestionCount];

// The answer area of the current question with the selected profile's ticks.
void PaintAnswerPicture(HDC dc);
void DrawAnswerTick(HDC dc, int dx, int dy);
void DrawNoneTick(HDC dc, int x, int y);
// Every place where a tick of the question can stand (its answers' or marks'
// places and the None button): the rectangles its check mark can cover,
// absolute logical units of the last paint, right and bottom excluded; at
// most 16.  Returns how many.
int TickPlaces(const QuestionEntry& q, RECT* places);
// The parts of a picture (picture pixels) that are drawn again over its
// ticks: the numbers and spots of close choices.  Returns how many.
int CloseChoicePartCount(int bitmap, RECT* parts, int capacity);

// ---------------------------------------------------------------------------
// The answer hit tests (hittests.cpp); x, y logical
// ---------------------------------------------------------------------------
void HitTestPalmLinesAnswers(HWND window, int x, int y);
void HitTestFingersAnswers(HWND window, int x, int y);
void HitTestExtrasAnswers(HWND window, int x, int y);

// The cell of a question that holds a point relative to the picture origin:
// 1..k in the order of the question's cells, 0 for none.
int AnswerCellAt(int slot, int x, int y);

// ---------------------------------------------------------------------------
// Readings, summaries and the information text (readings.cpp, summaries.cpp)
// ---------------------------------------------------------------------------
// Page 7 in reading mode: the current question's reading, or at question
// N + 1 the topic summary.
void PaintQuestionReading(HWND window, HDC dc);
// Composes a topic's summary (1..15) into ResultTextBuffer and shows it in
// the page's view, or leaves it for the pop-up when PopupShowsSummary is set.
void BuildTopicSummary(HWND window, int topicNumber);
// The information pop-up's text in TextBuffer: a line break, then the
// summary of PopupTopic (from the results page) or its introduction.
LPCWSTR BuildInformationText(HWND popup);

}  // namespace creaseway
