// Innerscope's games, stories and analyses: pages 7 to 10 and pop-up page 4,
// as the main window's page machine reaches them.
//
// The page table routes every paint, tap and settings change of these pages
// here; the main menu's games and analyses rows open the two menus through
// OpenGamesMenu and OpenAnalysisMenu.  Taps arrive in logical units (already
// halved in the large modes) and never while a pop-up is open.
#pragma once

#include "innerscope.h"

namespace innerscope {

// The main menu's rows 3 and 4: the games menu (games level) and the analyses
// menu, with the state they start from.
void OpenGamesMenu(HWND window);
void OpenAnalysisMenu(HWND window);

// The settings-change teardowns below drop the game page's controls of the
// current game type, or the birth-date page's three lists, and clear
// PageControlsCreated, so that the painter creates them again.  What was
// typed and chosen at an input step is kept for the new controls.

// Page 7, the games menu (gamesmenu.cpp).
void PaintGamesMenuPage(HWND window, HDC dc);
void OnGamesMenuPageTap(HWND window, int x, int y);
// Page 8, the game page (gamepage.cpp).
void PaintGamePage(HWND window, HDC dc);
void OnGamePageTap(HWND window, int x, int y);
void TearDownGamePage(HWND window);
// Page 9, the analysis menu, page 10, the birth-date page, and pop-up page 4
// (analysis.cpp).
void PaintAnalysisMenuPage(HWND window, HDC dc);
void OnAnalysisMenuPageTap(HWND window, int x, int y);
void PaintBirthDatePage(HWND window, HDC dc);
void OnBirthDatePageTap(HWND window, int x, int y);
void TearDownBirthDatePage(HWND window);
// The birth-date page's three lists go (null afterwards).
void DestroyBirthDateLists(HWND window);
void PaintAnalysisPopup(HWND popup, HDC dc);

// The state of the games back to its state at process start.
void ResetGameState();

// ---------------------------------------------------------------------------
// Game types (CurrentGame on page 8)
// ---------------------------------------------------------------------------
constexpr int PaintTestGame = 1;
constexpr int ImageTestGame = 2;
constexpr int QuorvaneGame = 3;
constexpr int StoryOrderGame = 4;
constexpr int AnimalChoiceGame = 5;
constexpr int ColourChoiceGame = 6;
constexpr int FuneralGame = 7;
constexpr int AnimalOrderGame = 8;
constexpr int FirstStory = 20;   // 20..32, the stories menu's rows 0..12
constexpr int LastStory = 32;
constexpr int ChineseTestGame = 33;
constexpr int ColourTestGame = 34;

bool IsFourPromptStory(int type);  // 20, 21, 24, 29
bool IsOneQuestionStory(int type); // 22, 23, 25-28, 30-32

// What the user typed into a game step's fields, kept between steps:
// fifteen texts of 39 characters and the terminator.
constexpr int EntrySlots = 15;
constexpr int EntryLength = 40;
extern WCHAR EntryTexts[EntrySlots][EntryLength];
void ClearEntryTexts();

// Starts a game type on its first step, with no answers and no entries left
// from before.
void StartGame(HWND window, int type);

// The one way the games and analyses compose a text: appends to a 2048-unit
// buffer, cutting what does not fit, always terminated.
void AppendText(WCHAR* buffer, LPCWSTR text);

// ---------------------------------------------------------------------------
// The game page's frame (gamepage.cpp, gameheader.cpp)
// ---------------------------------------------------------------------------
// Title tab (with "N of M" when showCounter), home, next and previous boxes
// for the mode (stored in PageLayout), the bottom bar or the keyboard area,
// and the input-panel button shown with the keyboard area.
void DrawNavigationHeader(HDC dc, LPCWSTR title, int tabMargin, bool showCounter, int n, int m,
                          BYTE keyboardArea, BYTE alwaysShowNext);

// The controls of the game steps (logical positions and sizes, scaled).
HWND CreateEntryField(HWND window, int id, int x, int y, int width, int height, LPCWSTR text);
HWND CreateTextView(HWND window, int id, int x, int y, int width, int height, LPCWSTR text);
// The result view of every result step, holding `text`; it becomes TextViewWindow.
HWND CreateResultView(HWND window, LPCWSTR text);
// A group of option buttons, `ids` in order, the first with WS_GROUP; the
// option `checked` (1..count) starts selected (the first when out of range).
void CreateOptionGroup(HWND window, const int* ids, int count, LPCWSTR caption, int x,
                       const int* tops, int checked);
// The selected option of a group (1..count), 1 when none is.
int SelectedOption(HWND window, const int* ids, int count);
// Reads a field into an entry slot (39 characters at most).
void ReadEntryField(HWND window, int id, int slot);

// The result step's header: "User Profile:" and the home box only.
void DrawResultHeader(HDC dc);
// A result step: the header, and once a visit the result view holding what
// `compose` appends to `buffer` (emptied before and after).
void PaintResultStep(HWND window, HDC dc, WCHAR* buffer, void (*compose)(WCHAR* buffer));
// Draws a text in the page font's colour rules: transparent, left-aligned.
void DrawPageText(HDC dc, LPCWSTR text, int red, int green, int blue, int left, int top,
                  int right, int bottom);
// CreatePageFont and select it; returns the font it replaced in the DC.
HGDIOBJ SelectPageFont(HDC dc, int height, int weight);

// The paint test's result text of object `index` (1..6) for the current step.
LPCWSTR BuildPaintTestResultText(int index);

// The step painters (games 1-8, stories, Chinese and colour tests).
void PaintPaintTestGame(HWND window, HDC dc);
void PaintImageTestGame(HWND window, HDC dc);
void PaintQuorvaneTestGame(HWND window, HDC dc);
void PaintStoryOrderGame(HWND window, HDC dc);
void PaintAnimalChoiceGame(HWND window, HDC dc);
void PaintColourChoiceGame(HWND window, HDC dc);
void PaintFuneralQuestionGame(HWND window, HDC dc);
void PaintAnimalOrderGame(HWND window, HDC dc);
void PaintStoryGame(HWND window, HDC dc);
void PaintChineseTestGame(HWND window, HDC dc);
void PaintColourTestGame(HWND window, HDC dc);

// The colour test's swatch under a logical point (1..9), 0 for none.
int ColourSwatchAt(int x, int y);
// The paint test's pot under a logical point (1..5), 0 for none.
int PaintPotAt(int x, int y);
// The image test's picture under a logical point (1..9), 0 for none.
int ImageAt(int x, int y);

// The option-button ids of the game steps, in order.
extern const int OptionIds[8];
extern const int SecondOptionIds[2];

// ---------------------------------------------------------------------------
// The analyses (analysis.cpp, birthday.cpp, pastlife.cpp)
// ---------------------------------------------------------------------------
// The analysis kinds of the pop-up, and the one it shows (set when it opens).
constexpr int TreeAnalysis = 0;
constexpr int ColourAnalysis = 1;
constexpr int ChineseSignAnalysis = 2;
constexpr int PastLifeAnalysis = 3;
extern int AnalysisKind;

constexpr int FirstListYear = 2007;  // ChosenYearIndex 0
constexpr int ListYearCount = 83;    // 2007 down to 1925

// The date chosen on the birth-date page: day 0..30 (day 1..31), month
// 0..11, year index 0..82 (year 2007 - index).
extern int ChosenDay;
extern int ChosenMonth;
extern int ChosenYearIndex;

// The birth-date page's three lists, null while the page has none.
extern HWND DayList;
extern HWND MonthList;
extern HWND YearList;

// "January" .. "December", as the month list offers them.
extern const LPCWSTR MonthNames[12];

bool IsLeapYear(int year);
// Whether a day 1..31 exists in a month 1..12 of a year.
bool DateExists(int day, int month, int year);

// The tree (1..21) and the birthday colour (1..20) of a day 1..31 of a month
// 1..12; 0 for a day the calendar does not cover (30 and 31 February,
// 31 April).  29 February reads as 19 to 28 February.
int BirthdayTree(int day, int month);
int BirthdayColour(int day, int month);
// The Chinese new-year day of a year 1925..2007 (month 1..2, day), false
// outside those years.
bool ChineseNewYear(int year, int* month, int* day);
// The Chinese sign of a birthday, 0 Pig, 1 Dog, 2 Rooster, 3 Monkey, 4 Goat,
// 5 Horse, 6 Snake, 7 Dragon, 8 Rabbit, 9 Tiger, 10 Ox, 11 Rat: by the
// year, and by the year before when the day comes before its new year.
int ChineseSignOf(int day, int month, int year);

// Appends the tree, colour or Chinese-sign text of the chosen date to
// TextBuffer for AnalysisKind 0, 1 or 2; any other kind appends nothing.
LPCWSTR BuildBirthdayAnalysisText();

// The parts of a past-life reading of a date (day 1..31, month 1..12).
struct PastLife {
    bool male;
    int position;  // 1..7 in the month's row, 8 when the row lacks the year's letter
    int region;    // 1..74
    LPCWSTR regionName;
    LPCWSTR profession;
    WCHAR year[5];
    LPCWSTR profile;
    LPCWSTR lesson;
};
PastLife FindPastLife(int day, int month, int year);
// With AnalysisKind 3: the past-life reading of the chosen date in
// TextBuffer (emptied first); otherwise TextBuffer is left as it is.
LPCWSTR BuildPastLifeText();

// Covers the page with copies of a 64 x 64 pattern bitmap (device pixels).
void DrawTiledBackground(HDC dc, int bitmapId);

}  // namespace innerscope
