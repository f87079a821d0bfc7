// The birthday analyses of the analysis pop-up: the tree and the colour of a
// birthday from the tree calendar's date bands, and the Chinese sign of the
// birth year as the Chinese calendar counts it.
#include "games.h"
#include "innerscope_texts.h"

namespace innerscope {

int ChosenDay;
int ChosenMonth;
int ChosenYearIndex;
int AnalysisKind = TreeAnalysis;

const LPCWSTR MonthNames[12] = {u"January", u"February", u"March",     u"April",
                                u"May",     u"June",     u"July",      u"August",
                                u"September", u"October", u"November", u"December"};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool DateExists(int day, int month, int year) {
    static const int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    int length = Lengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= length;
}

namespace {

const LPCWSTR TreeTitles[21] = {
    u"APPLE TREE (Love) -",         u"FIR TREE (Mysterious) -",
    u"ELM TREE (Noble-Minded) -",   u"CYPRESS TREE (Faithfulness) -",
    u"POPLAR TREE (Uncertainty) -", u"CEDAR TREE (Confidence) -",
    u"PINE TREE (Particular) -",    u"WEEPING WILLOW (Melancholy) -",
    u"LIME TREE (Doubt) -",         u"OAK TREE (Brave) -",
    u"HAZELNUT TREE (Extraordinary) -", u"ROWAN TREE (Sensitivity) -",
    u"MAPLE TREE (Independent) -",  u"WALNUT TREE (Passion) -",
    u"CHESTNUT TREE (Honesty) -",   u"ASH TREE (Ambition) -",
    u"HORNBEAM TREE (Good Taste) -", u"FIG TREE (Sensibility) -",
    u"BIRCH TREE (Inspiration) -",  u"OLIVE TREE (Wisdom) -",
    u"BEECH TREE (Creative) -",
};

const LPCWSTR ColourNames[20] = {
    u"RED",   u"ORANGE", u"YELLOW", u"PINK",  u"BLUE",   u"GREEN", u"BROWN",
    u"AQUA",  u"LIME",   u"BLACK",  u"PURPLE", u"NAVY",  u"SILVER", u"WHITE",
    u"GOLD",  u"CREAM",  u"GREY",   u"MAROON", u"OLIVE", u"TEAL",
};

// The signs as a sentence names them.
const LPCWSTR SignNames[12] = {u"Pig",   u"Dog",   u"Rooster", u"Monkey", u"Goat", u"Horse",
                               u"Snake", u"Dragon", u"Rabbit", u"Tiger",  u"Ox",   u"Rat"};

const LPCWSTR SignHeadings[12] = {
    u"THE PIG:",   u"THE DOG:",    u"THE ROOSTER:", u"THE MONKEY:",
    u"THE GOAT:",  u"THE HORSE:",  u"THE SNAKE:",   u"THE DRAGON:",
    u"THE RABBIT:", u"THE TIGER:", u"THE OX:",      u"THE RAT:",
};

enum Tree {
    Apple = 1, Fir, Elm, Cypress, Poplar, Cedar, Pine, Willow, Lime, Oak, Hazelnut, Rowan, Maple,
    Walnut, Chestnut, Ash, Hornbeam, Fig, Birch, Olive, Beech
};
enum Colour {
    Red = 1, Orange, Yellow, Pink, Blue, Green, Brown, Aqua, LimeGreen, Black, Purple, Navy,
    Silver, White, Gold, Cream, Grey, Maroon, OliveGreen, Teal
};

// One band of a month: the days up to `lastDay` that follow the previous band.
struct Band {
    int lastDay, tree, colour;
};

// The tree calendar, month by month.  Apple runs from 23 December to
// 1 January (Fir starts on 2 January), and 29 February belongs to Pine, as
// the days before it.  A month's bands end at its last covered day.
const Band January[] = {{1, Apple, Red}, {11, Fir, Orange}, {24, Elm, Yellow}, {31, Cypress, Pink}};
const Band February[] = {{3, Cypress, Pink}, {8, Poplar, Blue}, {18, Cedar, Green}, {29, Pine, Brown}};
const Band March[] = {{10, Willow, Aqua}, {20, Lime, LimeGreen}, {21, Oak, Black}, {31, Hazelnut, Purple}};
const Band April[] = {{10, Rowan, Navy}, {20, Maple, Silver}, {30, Walnut, White}};
const Band May[] = {{14, Poplar, Blue}, {24, Chestnut, Gold}, {31, Ash, Cream}};
const Band June[] = {{3, Ash, Cream}, {13, Hornbeam, Grey}, {23, Fig, Maroon}, {24, Birch, Grey},
                     {31, Apple, Red}};
const Band July[] = {{4, Apple, Red}, {14, Fir, Orange}, {25, Elm, Yellow}, {31, Cypress, Pink}};
const Band August[] = {{4, Cypress, Pink}, {13, Poplar, Blue}, {23, Cedar, Green}, {31, Pine, Brown}};
const Band September[] = {{2, Pine, Brown}, {12, Willow, Aqua}, {22, Lime, LimeGreen},
                          {23, Olive, OliveGreen}, {31, Hazelnut, Purple}};
const Band October[] = {{3, Hazelnut, Purple}, {13, Rowan, Navy}, {23, Maple, Silver}, {31, Walnut, White}};
const Band November[] = {{11, Walnut, White}, {21, Chestnut, Gold}, {31, Ash, Cream}};
const Band December[] = {{1, Ash, Cream}, {11, Hornbeam, Grey}, {21, Fig, Maroon}, {22, Beech, Teal},
                         {31, Apple, Red}};

struct Month {
    const Band* bands;
    int count;
};
#define LF_MONTH(m) {m, int(sizeof m / sizeof m[0])}
const Month Calendar[12] = {LF_MONTH(January), LF_MONTH(February), LF_MONTH(March),
                            LF_MONTH(April),   LF_MONTH(May),      LF_MONTH(June),
                            LF_MONTH(July),    LF_MONTH(August),   LF_MONTH(September),
                            LF_MONTH(October), LF_MONTH(November), LF_MONTH(December)};
#undef LF_MONTH

const Band* BandOf(int day, int month) {
    if (month < 1 || month > 12 || day < 1) return nullptr;
    const Month& m = Calendar[month - 1];
    for (int i = 0; i < m.count; ++i)
        if (day <= m.bands[i].lastDay) return &m.bands[i];
    return nullptr;
}

// The first day of the Chinese year, 1925 to 2007 (month, day): the second
// new moon after the one that opens the month of the winter solstice, in
// China standard time (UTC+8).  Produced once with PyEphem (Debian's
// python3-ephem 4.1.4) from its new-moon and solstice times:
//   ws = next_solstice(Date('<year-1>/12/1')); m11 = previous_new_moon(ws),
//   or the next new moon when it falls on the solstice's own day (UTC+8);
//   new year = the second new moon after m11, as a UTC+8 date.
// No leap month falls between the eleventh and the first month in these years.
struct MonthDay {
    int month, day;
};
const MonthDay NewYearDays[83] = {
    {1, 24}, {2, 13}, {2, 2}, {1, 23}, {2, 10}, {1, 30},  // 1925
    {2, 17}, {2, 6}, {1, 26}, {2, 14}, {2, 4}, {1, 24},   // 1931
    {2, 11}, {1, 31}, {2, 19}, {2, 8}, {1, 27}, {2, 15},  // 1937
    {2, 5}, {1, 25}, {2, 13}, {2, 2}, {1, 22}, {2, 10},   // 1943
    {1, 29}, {2, 17}, {2, 6}, {1, 27}, {2, 14}, {2, 3},   // 1949
    {1, 24}, {2, 12}, {1, 31}, {2, 18}, {2, 8}, {1, 28},  // 1955
    {2, 15}, {2, 5}, {1, 25}, {2, 13}, {2, 2}, {1, 21},   // 1961
    {2, 9}, {1, 30}, {2, 17}, {2, 6}, {1, 27}, {2, 15},   // 1967
    {2, 3}, {1, 23}, {2, 11}, {1, 31}, {2, 18}, {2, 7},   // 1973
    {1, 28}, {2, 16}, {2, 5}, {1, 25}, {2, 13}, {2, 2},   // 1979
    {2, 20}, {2, 9}, {1, 29}, {2, 17}, {2, 6}, {1, 27},   // 1985
    {2, 15}, {2, 4}, {1, 23}, {2, 10}, {1, 31}, {2, 19},  // 1991
    {2, 7}, {1, 28}, {2, 16}, {2, 5}, {1, 24}, {2, 12},   // 1997
    {2, 1}, {1, 22}, {2, 9}, {1, 29}, {2, 18},            // 2003
};

void AppendHeading(LPCWSTR heading) {
    AppendText(TextBuffer, u"\r\n");
    AppendText(TextBuffer, heading);
    AppendText(TextBuffer, u"\r\n");
}

// The heading, then the title and the passage of entry `n` (1..), or the
// heading once more for a day the calendar does not cover (n 0).
void AppendCalendarText(LPCWSTR heading, int n, const LPCWSTR* titles, const WCHAR* const* passages) {
    AppendHeading(heading);
    if (n == 0) {
        AppendHeading(heading);
        return;
    }
    AppendHeading(titles[n - 1]);
    AppendText(TextBuffer, passages[n - 1]);
}

// A birthday before its year's new year takes the sign of the year before,
// which looks wrong to whoever picked the year; one sentence says why.
void AppendBeforeNewYearNote(int day, int month, int year, int sign) {
    int newYearMonth = 0, newYearDay = 0;
    if (!ChineseNewYear(year, &newYearMonth, &newYearDay)) return;
    if (month > newYearMonth || (month == newYearMonth && day >= newYearDay)) return;
    WCHAR note[200];
    wsprintfW(note,
              u"The Chinese year %d began on %d %s, so a birth on %d %s %d belongs to the year of "
              u"the %s.\r\n\r\n",
              year, newYearDay, MonthNames[newYearMonth - 1], day, MonthNames[month - 1], year,
              SignNames[sign]);
    AppendText(TextBuffer, note);
}

}  // namespace

int BirthdayTree(int day, int month) {
    const Band* band = BandOf(day, month);
    return band ? band->tree : 0;
}

int BirthdayColour(int day, int month) {
    const Band* band = BandOf(day, month);
    return band ? band->colour : 0;
}

bool ChineseNewYear(int year, int* month, int* day) {
    if (year < 1925 || year > 2007) return false;
    *month = NewYearDays[year - 1925].month;
    *day = NewYearDays[year - 1925].day;
    return true;
}

int ChineseSignOf(int day, int month, int year) {
    int newYearMonth = 0, newYearDay = 0;
    if (ChineseNewYear(year, &newYearMonth, &newYearDay) &&
        (month < newYearMonth || (month == newYearMonth && day < newYearDay)))
        --year;
    // 2007 is a Pig year; the signs run backwards from it, a year at a time.
    int index = (FirstListYear - year) % 12;
    return index < 0 ? index + 12 : index;
}

LPCWSTR BuildBirthdayAnalysisText() {
    int day = ChosenDay + 1, month = ChosenMonth + 1;
    switch (AnalysisKind) {
    case TreeAnalysis:
        AppendCalendarText(u"What Tree Did You Fall From?", BirthdayTree(day, month), TreeTitles,
                           TreeText);
        break;
    case ColourAnalysis:
        AppendCalendarText(u"Your birthday colour:", BirthdayColour(day, month), ColourNames,
                           BirthdayColourText);
        break;
    case ChineseSignAnalysis: {
        AppendHeading(u"Your Chinese Sign is:");
        if (ChosenYearIndex < 0 || ChosenYearIndex >= ListYearCount) {
            AppendHeading(u"Your Chinese Sign is:");
            break;
        }
        int sign = ChineseSignOf(day, month, FirstListYear - ChosenYearIndex);
        AppendText(TextBuffer, u"\r\n");
        AppendText(TextBuffer, SignHeadings[sign]);
        AppendText(TextBuffer, u"\r\n\r\n");
        AppendBeforeNewYearNote(day, month, FirstListYear - ChosenYearIndex, sign);
        AppendText(TextBuffer, ChineseSignText[sign * 2]);
        AppendText(TextBuffer, u"\r\n\r\n");
        AppendText(TextBuffer, ChineseSignText[sign * 2 + 1]);
        break;
    }
    default:
        break;
    }
    return TextBuffer;
}

}  // namespace innerscope
