// The numbers of a numerology reading and the texts of its pages.  Every
// number is worked out from the birth date that the date entry stored; each
// page's builder composes its text in TextBuffer ("Birthday: D/M/Y", the
// page's fixed lead-in, age range and note, then its passage) and leaves the
// page's number in NumerologyNumber for the number line.
#include "skyloom.h"
#include "skyloom_texts.h"

namespace skyloom {

namespace {

// Works out the numbers of a birth date and composes the text of the numerology page on show. A
// Build function first asks BuilderRuns, which checks that its topic is showing, reads the date
// and calls ComputeNumerology; then it sets NumerologyNumber, restarts TextBuffer with the
// birthday line and appends the rest in reading order. All six write to and return the same
// TextBuffer, so the next build replaces the text. When its topic is not the one showing, a
// builder returns the buffer untouched.
static_assert(LifePathTextCount == 11);
static_assert(BirthDayTextCount == 31);
static_assert(ChallengeTextCount == 9);
static_assert(PinnacleTextCount == 11);
static_assert(PeriodTextCount == 11);
static_assert(PersonalYearTextCount == 9);
static_assert(PinnacleNoteTextCount == 3);
static_assert(PeriodNoteTextCount == 3);

int DigitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

int Difference(int a, int b) { return a > b ? a - b : b - a; }

// The entry of a number 1..9, 11 or 22 in the tables that hold those
// eleven; -1 for any other number.
int MasterEntry(int n) {
    if (n >= 1 && n <= 9) return n - 1;
    if (n == 11) return 9;
    if (n == 22) return 10;
    return -1;
}

// StringCchCatW cuts text that does not fit and keeps the buffer terminated, so a long passage is
// shortened rather than written past the end. A null passage adds EmptyText instead.
void Append(LPCWSTR text) { StringCchCatW(TextBuffer, TextBufferSize, text ? text : EmptyText); }

void AppendNumber(int n) {
    WCHAR digits[16];
    wsprintfW(digits, u"%d", n);
    Append(digits);
}

void AppendChallengeText(int n) {
    // Differences of digits 1 to 9 run from 0 to 8, so 0 is a real challenge number with its own
    // text, and the number itself is the index.
    if (n >= 0 && n <= 8) Append(ChallengeText[n]);
}
void AppendPinnacleText(int n) {
    if (int entry = MasterEntry(n); entry >= 0) Append(PinnacleText[entry]);
}
void AppendPeriodText(int n) {
    if (int entry = MasterEntry(n); entry >= 0) Append(PeriodText[entry]);
}

void AppendAgeRange(int from, int to) {
    Append(u"age ");
    AppendNumber(from);
    Append(u" - ");
    AppendNumber(to);
    Append(u".\r\n\r\n");
}

void AppendOpenAgeRange(int from) {
    Append(u"age ");
    AppendNumber(from);
    Append(u" and above.\r\n\r\n");
}

struct BirthDate {
    int day, month, year;
};

// The stored date, when the three selections are inside their lists.
bool StoredBirthDate(BirthDate* date) {
    // Checked before use because the indexes turn straight into the date: year index 0 is 2007, 20
    // is 1987 and 82 is 1925.
    if (BirthDayIndex < 0 || BirthDayIndex > 30 || BirthMonthIndex < 0 || BirthMonthIndex > 11 ||
        BirthYearIndex < 0 || BirthYearIndex > 82)
        return false;
    *date = {BirthDayIndex + 1, BirthMonthIndex + 1, 2007 - BirthYearIndex};
    return true;
}

// "Birthday: D/M/Y" and an empty line.
void BuildBirthDatePrefix(const BirthDate& date) {
    // Copies rather than appends, which drops the previous page's text; it has to come before any
    // Append of a page.
    StringCchCopyW(TextBuffer, TextBufferSize, u"Birthday: ");
    AppendNumber(date.day);
    Append(u"/");
    AppendNumber(date.month);
    Append(u"/");
    AppendNumber(date.year);
    Append(u"\r\n\r\n");
}

// Whether a builder of this topic runs: the numerology reading shows the
// topic (and a sub-page up to `pages`).  Outside the reading it changes
// nothing; a date outside the lists gives an empty page.
bool BuilderRuns(int topic, int pages, BirthDate* date, NumerologyNumbers* numbers) {
    if (MenuSubPage != MenuNumerologyTopics || ReadingKind != KindNumerology || ReadingPageNumber != topic)
        return false;
    // Topics with a single page ignore NumerologySubPage; for the others this check keeps sub - 1
    // inside the builders' arrays.
    if (pages > 1 && (NumerologySubPage < 1 || NumerologySubPage > pages)) return false;
    if (!StoredBirthDate(date)) {
        NumerologyNumber = 0;
        TextBuffer[0] = 0;
        return false;
    }
    *numbers = ComputeNumerology(date->day, date->month, date->year);
    return true;
}

}  // namespace

// Repeats the digit sum until one digit is left: 1987 gives 25, then 7. A positive number never
// ends at 0.
int ReduceToDigit(int n) {
    while (n > 9) n = DigitSum(n);
    return n;
}

// Stops early at 11 or 22: 29 gives 11 here, while ReduceToDigit goes on to 2.
int ReduceKeepingMasters(int n) {
    while (n > 9 && n != 11 && n != 22) n = DigitSum(n);
    return n;
}

// Traced for 29/11/1987: d = 11, m = 11, y = 7 and d1 = 2, m1 = 2, y1 = 7. The life path is 29,
// then 11; the challenges are 0, 5, 5, 5; the pinnacles 22, 9, 4, 9; the personal year 4 + 8 = 12,
// then 3.
NumerologyNumbers ComputeNumerology(int day, int month, int year) {
    const int d = ReduceKeepingMasters(day), m = ReduceKeepingMasters(month),
              y = ReduceKeepingMasters(year);
    const int d1 = ReduceToDigit(day), m1 = ReduceToDigit(month), y1 = ReduceToDigit(year);
    NumerologyNumbers n{};
    n.lifePath = ReduceKeepingMasters(d + m + y);
    // The age base needs a single digit, so 11 counts as 2 and 22 as 4; the base lies between 27
    // and 35, for example 36 - 2 = 34.
    const int l = n.lifePath == 11 ? 2 : n.lifePath == 22 ? 4 : n.lifePath;
    n.ageBase = 36 - l;
    n.birthDay = day;
    n.challenges[0] = Difference(m1, d1);
    n.challenges[1] = Difference(d1, y1);
    // Built from the first two challenges, so it has to follow them; the third pinnacle depends on
    // its first two in the same way.
    n.challenges[2] = Difference(n.challenges[0], n.challenges[1]);
    n.challenges[3] = Difference(m1, y1);
    n.pinnacles[0] = ReduceKeepingMasters(d + m);
    n.pinnacles[1] = ReduceKeepingMasters(d + y);
    n.pinnacles[2] = ReduceKeepingMasters(n.pinnacles[0] + n.pinnacles[1]);
    n.pinnacles[3] = ReduceKeepingMasters(m + y);
    n.periods[0] = m;
    n.periods[1] = d;
    n.periods[2] = y;
    // The personal year of 2007 adds 8 to the month and the day.
    n.personalYear = ReduceToDigit(ReduceToDigit(m1 + d1) + 8);
    return n;
}

LPCWSTR BuildLifePathText() {
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(1, 1, &date, &n)) return TextBuffer;
    NumerologyNumber = n.lifePath;
    BuildBirthDatePrefix(date);
    Append(u"Your Life path is the road you are traveling. It reveals the opportunities and "
           u"challenges you will face in life:\r\n\r\n");
    if (int entry = MasterEntry(n.lifePath); entry >= 0) Append(LifePathText[entry]);
    return TextBuffer;
}

LPCWSTR BuildBirthDayText() {
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(2, 1, &date, &n)) return TextBuffer;
    // The day goes in unreduced, since the table has a passage for each of the 31 days.
    NumerologyNumber = n.birthDay;
    BuildBirthDatePrefix(date);
    Append(u"The day of birth indicates some special talent you possess:\r\n\r\n");
    if (n.birthDay >= 1 && n.birthDay <= 31) Append(BirthDayText[n.birthDay - 1]);
    return TextBuffer;
}

LPCWSTR BuildChallengeText() {
    static constexpr LPCWSTR Headings[4] = {
        u"About your First Challenge:\r\n\r\nThe duration of the First Challenge usually lasts "
        u"from birth until approximately the age of 30 to 35.\r\n\r\n",
        u"About your Second Challenge:\r\n\r\nThe duration of the Second Challenge usually lasts "
        u"from age 30/35 to around age 55/60.\r\n\r\n",
        u"About your Third Challenge:\r\n\r\nThe duration of the Third Challenge is felt "
        u"throughout your life.\r\n\r\n",
        u"About your Fourth Challenge:\r\n\r\nYour Fourth Challenge is also your final Challenge "
        u"and starts at age 60/65.\r\n\r\n",
    };
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(3, 4, &date, &n)) return TextBuffer;
    const int sub = NumerologySubPage;
    const int number = n.challenges[sub - 1];
    NumerologyNumber = number;
    BuildBirthDatePrefix(date);
    Append(Headings[sub - 1]);
    AppendChallengeText(number);
    return TextBuffer;
}

LPCWSTR BuildPinnacleText() {
    static constexpr LPCWSTR LeadIns[4] = {
        u"Your 1st Pinnacle Cycle runs from: ", u"Your 2nd Pinnacle Cycle runs from: ",
        u"Your 3rd Pinnacle Cycle runs from: ", u"Your 4th Pinnacle Cycle runs from: "};
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(4, 4, &date, &n)) return TextBuffer;
    const int sub = NumerologySubPage, a = n.ageBase;
    const int number = n.pinnacles[sub - 1];
    NumerologyNumber = number;
    BuildBirthDatePrefix(date);
    Append(LeadIns[sub - 1]);
    // With an age base of 34 the cycles run 0 - 34, 34 - 43, 43 - 52, and 52 and above.
    switch (sub) {
    case 1: AppendAgeRange(0, a); break;
    case 2: AppendAgeRange(a, a + 9); break;
    case 3: AppendAgeRange(a + 9, a + 18); break;
    default: AppendOpenAgeRange(a + 18); break;
    }
    // The third and fourth cycles share the last of the three notes.
    Append(PinnacleNoteText[sub <= 2 ? sub - 1 : 2]);
    AppendPinnacleText(number);
    return TextBuffer;
}

LPCWSTR BuildPeriodText() {
    static constexpr LPCWSTR LeadIns[3] = {u"Your 1st Period Cycle runs from: ",
                                           u"Your 2nd Period Cycle runs from: ",
                                           u"Your 3rd Period Cycle runs from: "};
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(5, 3, &date, &n)) return TextBuffer;
    const int sub = NumerologySubPage, a = n.ageBase;
    const int number = n.periods[sub - 1];
    NumerologyNumber = number;
    BuildBirthDatePrefix(date);
    Append(LeadIns[sub - 1]);
    // Here the middle cycle lasts 27 years: with an age base of 34, 0 - 34, 34 - 61, and 61 and
    // above.
    switch (sub) {
    case 1: AppendAgeRange(0, a); break;
    case 2: AppendAgeRange(a, a + 27); break;
    default: AppendOpenAgeRange(a + 27); break;
    }
    Append(PeriodNoteText[sub - 1]);
    AppendPeriodText(number);
    return TextBuffer;
}

LPCWSTR BuildPersonalYearText() {
    BirthDate date;
    NumerologyNumbers n;
    if (!BuilderRuns(6, 1, &date, &n)) return TextBuffer;
    NumerologyNumber = n.personalYear;
    BuildBirthDatePrefix(date);
    Append(u"About the year 2007:\r\n\r\n");
    if (n.personalYear >= 1 && n.personalYear <= 9) Append(PersonalYearText[n.personalYear - 1]);
    return TextBuffer;
}

}  // namespace skyloom
