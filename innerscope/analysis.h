// Innerscope's birth-date analyses: the analysis menu (page 9), the
// birth-date page (page 10), the analysis pop-up (pop-up page 4) and the
// builders of its texts (tree, birthday colour, Chinese sign, past life).
#pragma once

#include "shell.h"

namespace innerscope {

constexpr int AnalysisMenuPage = 9;
constexpr int BirthDatePage = 10;
constexpr int AnalysisPopup = 4;

// The analysis kinds of the pop-up (PopupSubState when it opens), and the
// value it takes once the pop-up's controls exist.
constexpr int TreeAnalysis = 0;
constexpr int ColourAnalysis = 1;
constexpr int ChineseSignAnalysis = 2;
constexpr int PastLifeAnalysis = 3;
constexpr int AnalysisControlsBuilt = 10;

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

// The one way the analyses and games compose a text: appends to a
// 2048-unit buffer, cutting what does not fit, always terminated.
void AppendText(WCHAR* buffer, LPCWSTR text);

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
// TextBuffer for PopupSubState 0, 1 or 2; any other kind appends nothing.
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
// With PopupSubState 3: the past-life reading of the chosen date in
// TextBuffer (emptied first); otherwise TextBuffer is left as it is.
LPCWSTR BuildPastLifeText();

// Pages 9 and 10 and the pop-up.
void PaintAnalysisMenuPage(HWND window, HDC dc);
void PaintBirthDatePage(HWND window, HDC dc);
void PaintAnalysisPopup(HWND popup, HDC dc);
// Their taps, in logical units.
void OnAnalysisMenuTap(HWND window, int x, int y);
void OnBirthDatePageTap(HWND window, int x, int y);
// Destroys the birth-date page's lists (home, and a settings change).
void DestroyBirthDateLists();

}  // namespace innerscope
