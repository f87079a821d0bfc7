// Innerscope: its shell parameters, its pages and main menu, the status
// record and the state the pages pass to each other, the catalogue of the 32
// trait tests with their keys and norms, and the pages of the tests.
#pragma once

#include <cstdint>

#include "shell.h"

namespace innerscope {

extern const ShellParameters Parameters;

// ---------------------------------------------------------------------------
// The pages of the main window (program.cpp's tables, mainmenu.cpp)
// ---------------------------------------------------------------------------
// The shell hands each page its taps and pen-ups in logical units (already
// halved in the large modes), never while a pop-up is open.
// Pages of the main window.
constexpr int MainMenuPage = 0;
constexpr int TestMenuPage = 3;
constexpr int QuestionPage = 4;
constexpr int TestResultPage = 5;
constexpr int StatisticsPage = 6;
constexpr int GamesMenuPage = 7;
constexpr int GamePage = 8;
constexpr int AnalysisMenuPage = 9;
constexpr int BirthDatePage = 10;
// Pages of the pop-up window.
constexpr int ProfileSummaryPopup = 2;
constexpr int ConclusionPopup = 3;
constexpr int AnalysisPopup = 4;

// Page 0.  Its paint stores both records when they changed since it last
// stored them.
void PaintMainMenuPage(HWND window, HDC dc);
void ForgetSavedRecords();
void OnMainMenuPageTap(HWND window, int x, int y);

// ---------------------------------------------------------------------------
// The status record and the shared state (status.cpp)
// ---------------------------------------------------------------------------
// The state the pages pass to each other; all zero at start.  Three pairs
// share their storage: each page sets the member it reads when it is entered.
extern int CurrentGroup;     // trait group 1..5 on pages 3, 5, 6
extern int& SubMenu;         // page 7: 0 games, 1 stories (CurrentGroup)
extern int CurrentTest;      // test 1..32 on pages 4 and 5
extern int& CurrentGame;     // game type on page 8, analysis kind on page 10 (CurrentTest)
extern int CurrentQuestion;  // question 1..count of CurrentTest
extern int& GameStep;        // step of the current game (CurrentQuestion)
extern int StatisticsMode;   // 1: reached from the statistics page; 0: a test was just taken
constexpr int AnswerSlots = 52;
constexpr int AnswerYes = 1, AnswerMaybe = 2, AnswerNo = 3;
extern int32_t TestAnswers[AnswerSlots];  // by question number; games reuse the first slots
extern int ChromePainted;  // the question page's background is painted once a visit
extern int AnswerTapped;   // a stylus-down gave the shown question its first answer

void ClearTestAnswers();
// The answer of a question, 0 for none or for a question outside the slots.
int AnswerOf(int question);

// A profile's score of a test (0.0 also for a profile or test out of range),
// and the score of the selected profile.  0.0 means "not taken".
float ProfileScore(int profile, int test);
void SetProfileScore(int profile, int test, float score);
float SelectedScore(int test);
// The selected profile's record (profile 1 when the selection is out of range).
const ProfileRecord& SelectedProfileRecord();

// A stored score that is not a number of the test's range reads as "not taken".
void SanitizeScores(BYTE* record);
// Every Innerscope global back to its state at process start.
void ResetInnerscope();

// ---------------------------------------------------------------------------
// The catalogue of the tests and their norms (catalogue.cpp)
// ---------------------------------------------------------------------------
constexpr int GroupCount = 5;
constexpr int TestCount = 32;
constexpr int MostQuestions = 50;

struct TestGroup {
    LPCWSTR letter;   // "A:" .. "E:"
    LPCWSTR heading;  // on the question page
    int firstTest, lastTest;
};

struct TestEntry {
    int group;           // 1..5
    LPCWSTR label;       // "Test 1:" .. "Test 7:", the number within the group
    LPCWSTR traitName;
    int questions;       // also the highest score
    float norm;          // a score at or above it is the high pole
    float femaleNorm;    // 0: the same for every profile
};
// Groups 1..5 and tests 1..32 (row 0 unused).
inline constexpr TestGroup TestGroups[GroupCount + 1] = {
    {nullptr, nullptr, 0, 0},
    {u"A:", u"INTROVERSION/EXTRAVERSION", 1, 7},
    {u"B:", u"EMOTIONAL STABILITY", 8, 14},
    {u"C:", u"MASTERY/SYMPATHY", 15, 21},
    {u"D:", u"SEXUALITY", 22, 25},
    {u"E:", u"SOCIAL & POLITICAL ATTITUDES", 26, 32},
};

inline constexpr TestEntry TestCatalogue[TestCount + 1] = {
    {0, nullptr, nullptr, 0, 0.0f, 0.0f},
    {1, u"Test 1:", u"Activity", 30, 16.5f, 0.0f},
    {1, u"Test 2:", u"Sociability", 30, 16.5f, 0.0f},
    {1, u"Test 3:", u"Risk-Taking", 31, 15.5f, 0.0f},
    {1, u"Test 4:", u"Impulsiveness", 31, 17.5f, 0.0f},
    {1, u"Test 5:", u"Expressiveness", 31, 11.5f, 0.0f},
    {1, u"Test 6:", u"Reflectiveness", 31, 17.5f, 0.0f},
    {1, u"Test 7:", u"Responsibility", 31, 14.5f, 0.0f},
    {2, u"Test 1:", u"Self-Esteem", 31, 18.5f, 0.0f},
    {2, u"Test 2:", u"Happiness", 31, 18.5f, 0.0f},
    {2, u"Test 3:", u"Anxiety", 31, 15.5f, 0.0f},
    {2, u"Test 4:", u"Obsessiveness", 31, 10.5f, 0.0f},
    {2, u"Test 5:", u"Independence", 31, 15.5f, 0.0f},
    {2, u"Test 6:", u"Hypochondria", 25, 9.5f, 0.0f},
    {2, u"Test 7:", u"Guilt", 31, 12.5f, 0.0f},
    {3, u"Test 1:", u"Aggressiveness", 31, 12.5f, 0.0f},
    {3, u"Test 2:", u"Assertiveness", 31, 15.5f, 0.0f},
    {3, u"Test 3:", u"Ambition", 31, 14.5f, 0.0f},
    {3, u"Test 4:", u"Manipulation", 31, 12.5f, 0.0f},
    {3, u"Test 5:", u"Sensation", 31, 15.5f, 0.0f},
    {3, u"Test 6:", u"Dogmatism", 31, 15.5f, 0.0f},
    {3, u"Test 7:", u"Masculinity/Femininity", 31, 13.5f, 0.0f},
    {4, u"Test 1:", u"Sexual Libido", 42, 27.5f, 21.5f},
    {4, u"Test 2:", u"Sexual Satiscation", 35, 21.5f, 0.0f},
    {4, u"Test 3:", u"Sexual Permissiveness", 34, 16.5f, 0.0f},
    {4, u"Test 4:", u"Sexual Stereotype", 35, 24.5f, 16.5f},
    {5, u"Test 1:", u"Social Permissiveness", 29, 15.5f, 0.0f},
    {5, u"Test 2:", u"Racism", 24, 11.5f, 0.0f},
    {5, u"Test 3:", u"Belief", 24, 15.5f, 0.0f},
    {5, u"Test 4:", u"Socialism/Capitalism", 50, 23.5f, 0.0f},
    {5, u"Test 5:", u"Libertarianism", 27, 11.5f, 0.0f},
    {5, u"Test 6:", u"Reactionism", 27, 16.5f, 0.0f},
    {5, u"Test 7:", u"Pacifism", 26, 10.5f, 0.0f},
};

// Filled by ResetTestTables; element 0 is never used.
extern int32_t QuestionCounts[TestCount + 1];
extern float Norms[TestCount + 1];

// The counts and norms, CurrentGroup and CurrentTest 1, StatisticsMode and
// ChromePainted 0 (at the end of every main-menu paint).
void ResetTestTables();
// A gender text that selects the female norms: "female" in any case, with
// blanks around it.
bool IsFemaleGender(LPCWSTR gender);
// The norm of a test as it stands now: tests 22 and 25 follow the gender of
// the profile selected at this moment.  0 for a test out of range.
float TestNorm(int test);
// The question count of a test from the catalogue, 0 out of range.
int TestQuestionCount(int test);
// The group of a test, 0 out of range; a test's number within its group.
int GroupOfTest(int test);
int RowOfTest(int test);
// The first test of a group minus one (0, 7, 14, 21, 25), and its test count.
int GroupOffset(int group);
int GroupSize(int group);
// The text of a question 1..count of a test; null outside.
LPCWSTR QuestionText(int test, int question);

// The question box and the two header lines of the question page.
void DrawGroupAQuestion(HDC dc);
void DrawGroupBQuestion(HDC dc);
void DrawGroupCQuestion(HDC dc);
void DrawGroupDQuestion(HDC dc);
void DrawGroupEQuestion(HDC dc);
void DrawQuestionText(HDC dc, LPCWSTR text);
void DrawTestHeader(HDC dc, LPCWSTR letterLabel, LPCWSTR heading, LPCWSTR testLabel,
                    LPCWSTR traitName);

// ---------------------------------------------------------------------------
// Answer keys and scoring (scoring.cpp)
// ---------------------------------------------------------------------------
extern int32_t AnswerKey[AnswerSlots];
// The keyed answers of a test, 'Y' and 'N' in question order (null out of range).
const char* TestKey(int test);
// Scores TestAnswers against the test's key into the selected profile.
void ScoreTest(int test);
// High pole: a score at or above the test's norm.
bool IsHighPole(float score, int test);

// ---------------------------------------------------------------------------
// The pages of the tests
// ---------------------------------------------------------------------------
// Page 3 (testmenu.cpp).
void PaintTestMenuPage(HWND window, HDC dc);
void OnTestMenuPageTap(HWND window, int x, int y);
// Stores a page's layout: the origin, the landscape shift and the home, next
// and previous arrow boxes.
void StoreArrowLayout(int originX, int originY, int shift, int homeX, int homeY, int nextX,
                      int nextY, int prevX, int prevY);
// Starts a test on question 1 with no answers given yet.
void StartTest(HWND window, int test);
// What the test menu and the statistics page share: their layout, the ruled
// paper (the top strip's small id; the large one, the tiles and the bottom
// strip follow it), the title picture (small id and width), the home, next
// and previous arrows, and the test of a row under a point (0 for none, -1
// for a row the group does not have).
void StoreRowsPageLayout();
void DrawRowsPaper(HDC dc, int paperId);
void DrawRowsTitle(HDC dc, int smallId, int width);
void DrawGroupArrows(HDC dc);
int RowsPageTest(int x, int y);
// A 32 x 28 arrow box at (left, top), both ends included.
bool InBox(int x, int y, int left, int top);
// The buttons of the two pages: the next and previous arrows step the group
// within A..E and repaint, the home button returns to the main menu; false
// when the point is on no button that is drawn.  The pages test them before
// their rows, whose last hit band reaches under the buttons' top rows in the
// modes whose buttons stand at y 212.
bool TapOnGroupButtons(HWND window, int x, int y);

// Page 4 (questionpage.cpp).
void PaintQuestionPage(HWND window, HDC dc);
void DrawQuestionHeader(HDC dc, int question, int count);
void OnQuestionPageTap(HWND window, int x, int y);
// The stylus lift: a first answer leads on by itself.
void OnQuestionPagePenUp(HWND window, int x, int y);
// A settings change: the background is painted again in the new layout.
void TearDownQuestionPage(HWND window);
// After the last question: the score is taken and stored, the result page opens.
void FinishTest(HWND window);

// The rows of pages 3 and 6 (traitrows.cpp).
struct Colour {
    int red, green, blue;
};
extern Colour RowTextColor;
extern int BarOriginX, BarOriginY;
void DrawTraitRows(HDC dc);
void DrawTestStatusMark(HDC dc, int row, int taken);
void DrawDeviationBar(HDC dc, float score, int test);
// The deviation of a score from the norm (0..20 and more) and the bar's width
// in logical pixels and colour band.
float ScoreDeviation(float score, int test);
int DeviationBarWidth(float deviation);
Colour DeviationBarColour(float deviation);
// The row texts of a test: its name, and its verdicts at the two poles.
struct TraitRowText {
    LPCWSTR name, high, low;
};
extern const TraitRowText TraitRowTexts[TestCount + 1];

// Page 5 (resultpage.cpp).
void PaintTestResultPage(HWND window, HDC dc);
void DrawScoreScale(HDC dc, int a);
void OnTestResultPageTap(HWND window, int x, int y);
// Its buttons act only while no pop-up is open over it.
void OnTestResultPageCommand(HWND window, int id);
struct ResultPageText {
    LPCWSTR high, low;   // the verdicts
    LPCWSTR top, bottom; // the labels at the scale's two ends
};
extern const ResultPageText ResultPageTexts[TestCount + 1];
// A score as the pages show and measure it: a stored score outside the test's
// range counts as its nearest end.
float ClampedScore(float score, int test);
// "16.5" or "20.0": the whole points and the half point of a score.
void FormatScore(float score, int test, WCHAR* out, int room);

// Page 6 (statistics.cpp).
void PaintStatisticsPage(HWND window, HDC dc);
void OnStatisticsPageTap(HWND window, int x, int y);
// Pop-up page 2, which the page's info box opens.
void PaintProfileSummaryPopup(HWND popup, HDC dc);
// A row of the statistics page: the result of a taken test, or the test itself.
void OpenTestOrResult(HWND window, int test);

// Pop-up page 3, the trait explanations (explanations.cpp).
LPCWSTR BuildGroupAExplanation();
LPCWSTR BuildGroupBExplanation();
LPCWSTR BuildGroupCExplanation();
LPCWSTR BuildGroupDExplanation();
LPCWSTR BuildGroupEExplanation();
void PaintConclusionPopup(HWND popup, HDC dc);

// Pop-up page 2, the profile summary (summary.cpp).
extern float SummaryScores[TestCount + 1];
LPCWSTR BuildProfileSummaryText();

}  // namespace innerscope
