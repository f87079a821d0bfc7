// The numerology reading on the reading page: the frame's header, the page's
// text view (built once per visit), the number line such as "Your Life Path
// is: 11", and the frame's navigation bar.
#include "skyloom.h"

namespace skyloom {

namespace {

struct NumerologyTopic {
    LPCWSTR (*build)();
    LPCWSTR lines[4];  // the number line's caption, by sub-page
    int pages;
};

constexpr NumerologyTopic Topics[6] = {
    {BuildLifePathText, {u"Your Life Path is: "}, 1},
    {BuildBirthDayText, {u"Your Birth Day number is: "}, 1},
    {BuildChallengeText,
     {u"1st Challenge is: ", u"2nd Challenge is: ", u"3rd Challenge is: ", u"4th Challenge is: "},
     4},
    {BuildPinnacleText,
     {u"1st Pinnacle Cycle is: ", u"2nd Pinnacle Cycle is: ", u"3rd Pinnacle Cycle is: ",
      u"4th Pinnacle Cycle is: "},
     4},
    {BuildPeriodText, {u"1st Period Cycle is: ", u"2nd Period Cycle is: ", u"3rd Period Cycle is: "},
     3},
    {BuildPersonalYearText, {u"Your Personal Year is: "}, 1},
};

// Whether the topic's pages can show the number: the life path, the
// pinnacles and the periods are 1..9, 11 or 22; the birth day 1..31; the
// challenges 0..8; the personal year 1..9.
bool HasLine(int topic, int n) {
    switch (topic) {
    case 1:
    case 4:
    case 5: return (n >= 1 && n <= 9) || n == 11 || n == 22;
    case 2: return n >= 1 && n <= 31;
    case 3: return n >= 0 && n <= 8;
    case 6: return n >= 1 && n <= 9;
    default: return false;
    }
}

}  // namespace

void PaintNumerologyReading(HWND window, HDC dc) {
    CreatePageFont(u"Tahoma", 17, 900);
    HGDIOBJ remembered = SelectObject(dc, PageFont);
    if (MenuSubPage != MenuNumerologyTopics || ReadingKind != KindNumerology) {
        SelectObject(dc, remembered);
        return;
    }
    const int topic = ReadingPageNumber;
    if (topic >= 1 && topic <= 6) {
        const NumerologyTopic& t = Topics[topic - 1];
        const int sub = NumerologySubPage;
        if (t.pages == 1)
            DrawReadingHeader(dc, 1, 1);
        else
            DrawReadingHeader(dc, sub, topic == 5 ? 3 : ReadingPageCount[5]);
        if (PageControlsCreated == 0)
            CreateReadingTextView(window, t.build(), 10, 67, 220 + 2 * PageLayout.LandscapeShift,
                                  203 - TextViewHeightCut);
        const int line = t.pages == 1 ? 0 : sub - 1;
        if (line >= 0 && line < t.pages && HasLine(topic, NumerologyNumber)) {
            WCHAR text[64];
            StringCchCopyW(text, 64, t.lines[line]);
            WCHAR number[16];
            wsprintfW(number, u"%d", NumerologyNumber);
            StringCchCatW(text, 64, number);
            // A line too wide for its row, such as the birth day's caption
            // with a two-digit day, is set smaller rather than wrapped.
            DrawFittedLine(dc, text, 17, 900, 230, 10, 39, 240, 59);
        }
    }
    DrawReadingNavigationBar(dc, ReadingPageNumber, ReadingPageCount[5]);
    SelectObject(dc, remembered);
}

}  // namespace skyloom
