// Skyloom: its shell parameters and page table, its pages, and the reading
// state that the pages share.
//
// Signs are numbered 1..12 in the order of every Skyloom table, grid and
// text group: 1 Aries, 2 Leo, 3 Sagittarius, 4 Taurus, 5 Virgo, 6 Capricorn,
// 7 Gemini, 8 Libra, 9 Aquarius, 10 Cancer, 11 Scorpio, 12 Pisces.
#pragma once

#include "shell.h"

namespace skyloom {

extern const ShellParameters Parameters;

// ---------------------------------------------------------------------------
// Pages, menus and readings
// ---------------------------------------------------------------------------
// CurrentPage: there is no page 4.
constexpr int MainMenuPage = 0;
constexpr int CompatibilityChooserPage = 1;
constexpr int ForecastMenuPage = 2;
constexpr int SignProfileMenuPage = 3;  // the sign grid, then the topic list
constexpr int NumerologyMenuPage = 5;   // the date entry, then the topic list
constexpr int ReadingPage = 6;

// MenuSubPage: the menu the user came through (0 after an exit box).
constexpr int MenuChooser = 1;
constexpr int MenuForecastGrid = 2;
constexpr int MenuSignGrid = 3;
constexpr int MenuTopicList = 4;
constexpr int MenuDateEntry = 5;
constexpr int MenuNumerologyTopics = 6;

// ReadingKind.
constexpr int KindNone = 0;
constexpr int KindCompatibility = 1;
constexpr int KindForecast = 2;
constexpr int KindSignProfile = 4;
constexpr int KindNumerology = 5;

constexpr int SignCount = 12;

// ---------------------------------------------------------------------------
// The page state (program.cpp)
// ---------------------------------------------------------------------------
extern int MenuSubPage;
extern int ReadingKind;
// The page of a compatibility (1..4) or forecast (1..5) reading shown on
// ReadingPage, the sign-profile topic (1..10) or the numerology topic (1..6).
extern int ReadingPageNumber;
// The page within numerology topics 3 and 4 (1..4) and 5 (1..3).
extern int NumerologySubPage;
// Content pages before the summary, by MenuSubPage: [1] 3, [2] 4, [4] 10
// (the sign-profile topics), [5] 4 (numerology topics 3 and 4).
extern int ReadingPageCount[6];
// The sign of a forecast or sign profile.
extern int ChosenSign;
// The number of the numerology page shown (its number line), 0 for none.
extern int NumerologyNumber;
extern int ChooserIAmSign, ChooserLoverSign;  // the chooser's highlighted cells
extern int IAmSign, LoverSign;                // the pair a compatibility reading reads
extern int ReadAllTopics;                     // 1: the sign profile steps through all ten topics
// The date entry's selections: day 0..30 (day = index + 1), month 0..11,
// year 0..82 (year = 2007 - index).
extern int BirthDayIndex, BirthMonthIndex, BirthYearIndex;
// 0 after Next on the date entry: the topic list repaints once more.
extern int TopicListRefreshed;
// The date entry's month and year lists (the day list is TextViewWindow).
extern HWND MonthListWindow, YearListWindow;

// Skyloom's one empty text, returned wherever no text is selected.
extern const WCHAR EmptyText[1];

// "About Aries:" .. "About Pisces:"; the empty text outside 1..12.
LPCWSTR SignTitle(int sign);

// Every paint of the main menu starts the next reading afresh.
void ResetReadingState();
// The page state of a program that has just started.
void ResetProgramState();

// ---------------------------------------------------------------------------
// Menu and sign-grid pages (menus.cpp)
// ---------------------------------------------------------------------------
void PaintMainMenuPage(HWND window, HDC dc);
// A row opens its menu page; the close box saves the records and quits.
void OnMainMenuPageTap(HWND window, int x, int y);
void PaintCompatibilityChooserPage(HWND window, HDC dc);
// A cell rings its sign, the close box leads home, the button to the reading.
void OnCompatibilityChooserPageTap(HWND window, int x, int y);
// Redraw one chooser grid with the ring on a sign's cell and store the sign
// in IAmSign or LoverSign.
void DrawIAmHighlight(HDC dc, int sign);
void DrawLoverHighlight(HDC dc, int sign);
void PaintForecastMenuPage(HWND window, HDC dc);
// A sign opens its forecast; the close box leads home.
void OnForecastMenuPageTap(HWND window, int x, int y);
void PaintSignProfileMenuPage(HWND window, HDC dc);
// A sign opens its topic list, a topic its reading; the close box goes back.
void OnSignProfileMenuPageTap(HWND window, int x, int y);
// The page's fill over the whole screen: 240 x 320, or 320 x 240 in landscape.
void FillPage(HDC dc, int red, int green, int blue);
// The exit box of a menu page other than the main menu, at its fixed place.
void DrawMenuExitBox(HDC dc);
// Whether a logical point lies in the close box at the top right of the menu
// pages, the main menu's included.
bool InExitBox(int x, int y);
// Selects a fresh page font of "Tahoma"; the first call of a paint keeps the
// font it replaced in *first.
void UsePageFont(HDC dc, int height, int weight, HGDIOBJ* first);

// ---------------------------------------------------------------------------
// The numerology date entry and topic list (numerologymenu.cpp)
// ---------------------------------------------------------------------------
void PaintNumerologyMenuPage(HWND window, HDC dc);
// Next takes an existing date to the topic list, a topic opens its reading.
void OnNumerologyMenuPageTap(HWND window, int x, int y);
// Destroys the three date lists where they exist; the next lists start on
// their first items.
void DestroyDateLists();
// A settings change: the lists go, and the lists the next paint builds
// show what was chosen in them.
void TearDownNumerologyMenuPage(HWND window);
// The selection of list 0 (day, 0..30), 1 (month, 0..11) or 2 (year, 0..82):
// of the list while it exists, else what a teardown kept, else 0.
int DateListSelection(int list);
// Whether day 1..31 exists in month 1..12 of the year.
bool DateExists(int day, int month, int year);

// ---------------------------------------------------------------------------
// The reading page frame (readingpage.cpp)
// ---------------------------------------------------------------------------
// Logical units taken off the height of the page's text view.
extern int TextViewHeightCut;
// Extra gap before each further row of the forecast summary.
extern int SummaryRowGap;

void PaintReadingPage(HWND window, HDC dc);
// The previous, next and back buttons; back asks in the middle of a reading.
void OnReadingPageTap(HWND window, int x, int y);
// Left and right step through the reading, up and down scroll its text.
void OnReadingPageKeyUp(HWND window, WPARAM key);
// A settings change: the reading's text view goes, and the next paint
// builds it in the new layout.
void TearDownReadingPage(HWND window);
// One step back or on through the reading, where the reading has one.
void ShowPreviousReadingPage(HWND window);
void ShowNextReadingPage(HWND window);
// Destroys the reading's text view, if there is one.
void DestroyTextView();
void LayoutCompatibilityReading(HWND window, HDC dc);
void LayoutForecastReading(HWND window, HDC dc);
void LayoutSignProfileReading(HWND window, HDC dc);
void LayoutNumerologyReading(HWND window, HDC dc);
void DrawReadingHeader(HDC dc, int shown, int count);
void DrawReadingNavigationBar(HDC dc, int shown, int count);
// 0 the grey bar, 1 previous, 2 next, 3 back.
void DrawReadingNavButton(int element, HDC dc);
// One line of dark red, left-aligned in the rectangle, in the font selected
// into dc (the page font of "Tahoma" of this height and weight); a line
// wider than `room` logical units is set a size smaller, down to 12, until it
// fits, so that it neither wraps out of its row nor runs under what stands
// beside it.
void DrawFittedLine(HDC dc, LPCWSTR text, int height, int weight, int room, int left, int top,
                    int right, int bottom);
// The read-only text view of a reading page at a logical rectangle (scaled,
// not doubled).  The created flag is set only when the view exists.
void CreateReadingTextView(HWND window, LPCWSTR text, int x, int y, int width, int height);

// ---------------------------------------------------------------------------
// Rating bars (ratings.cpp)
// ---------------------------------------------------------------------------
extern int FirstPageRating, SecondPageRating, ThirdPageRating, FourthPageRating;

constexpr int BarRelationship = 1;
constexpr int BarHeart = 2;  // "Sex: " in a compatibility reading, "Love: " in a forecast
constexpr int BarLife = 3;
constexpr int BarCompatibilitySummary = 4;
constexpr int BarLoot = 5;
constexpr int BarLuck = 6;
constexpr int BarForecastSummary = 7;

void DrawRatingBar(HDC dc, int barType, int rating);

// ---------------------------------------------------------------------------
// Compatibility and forecast pages (readings.cpp)
// ---------------------------------------------------------------------------
// Aspect 1 Relationship, 2 Sex, 3 Life of I-am sign with lover sign; 0 for
// anything outside the tables.
int CompatibilityRating(int aspect, int iAmSign, int loverSign);
// Aspect 1 Life, 2 Love, 3 Loot, 4 Luck of a sign; 0 outside the table.
int ForecastRating(int aspect, int sign);

void PaintCompatibilityReading(HWND window, HDC dc);
void PaintForecastReading(HWND window, HDC dc);

// The texts of a compatibility or forecast page for the reading state
// (texts.cpp); EmptyText outside the reading.
LPCWSTR GetCompatibilityText();
LPCWSTR GetForecastText();

// ---------------------------------------------------------------------------
// The sign profile (profile.cpp)
// ---------------------------------------------------------------------------
constexpr int TopicCount = 10;

void PaintSignProfileReading(HWND window, HDC dc);
// The text of topic 1..10 for the reading state; topic 5 is composed in
// TextBuffer with its introduction.  EmptyText outside the reading.
LPCWSTR GetSignProfileText(int topic);

// ---------------------------------------------------------------------------
// Numerology (numbers.cpp, numerology.cpp)
// ---------------------------------------------------------------------------

int ReduceToDigit(int n);
int ReduceKeepingMasters(int n);

// The numbers of a birth date, worked out from the date alone.
struct NumerologyNumbers {
    int lifePath;          // 1..9, 11, 22
    int ageBase;           // 36 - the life path (11 counts 2, 22 counts 4)
    int birthDay;          // 1..31
    int challenges[4];     // 0..8
    int pinnacles[4];      // 1..9, 11, 22
    int periods[3];        // 1..9, 11, 22
    int personalYear;      // 1..9
};
NumerologyNumbers ComputeNumerology(int day, int month, int year);

// The six page builders: each composes its page in TextBuffer, stores the
// page's number in NumerologyNumber and returns TextBuffer.
LPCWSTR BuildLifePathText();
LPCWSTR BuildBirthDayText();
LPCWSTR BuildChallengeText();
LPCWSTR BuildPinnacleText();
LPCWSTR BuildPeriodText();
LPCWSTR BuildPersonalYearText();

void PaintNumerologyReading(HWND window, HDC dc);

}  // namespace skyloom
