// Page 5, the way into numerology: the date entry, where the birth date is
// picked in three drop-down lists and Next is tapped, and the numerology
// topic list.  The lists are created once per visit of the date entry; the
// page's tap handler checks the date and leads on.
#include "skyloom.h"

namespace skyloom {

namespace {

// Paints and answers taps for two sub-pages of one page entry, with MenuSubPage deciding which.
// The painters leave the position of the Next button or the topic picture in PageLayout, and the
// tap handler tests against that record, so a tap relies on the paint before it.
// PageControlsCreated keeps repaints from building the date lists twice. A teardown saves the
// chosen rows, and the next creation of the lists takes them up again. Selections travel as
// zero-based rows and become calendar values just where the date is checked.
constexpr int FillRed = 255, FillGreen = 153, FillBlue = 255;

// What a settings change kept of the lists it tore down, for the lists the
// next paint builds.
int KeptSelection[3] = {0, 0, 0};
// True from a teardown that found lists until the lists are built again or destroyed on purpose.
// While it is set, DateListSelection answers from KeptSelection if the list window is gone.
bool SelectionsKept = false;

// Rows of the day, month and year lists. The year list runs backwards from 2007, so its 83 rows
// end at 2007 - 82 = 1925. DateListSelection uses the same counts as its range check.
constexpr int ListCounts[3] = {31, 12, 83};

// The three lists share this one id, so they can be told apart by window handle but not by control
// id.
HMENU ListId() { return ControlId(1); }

HWND ListWindow(int list) {
    switch (list) {
    // The day list has no handle of its own; it lives in TextViewWindow.
    case 0: return TextViewWindow;
    case 1: return MonthListWindow;
    case 2: return YearListWindow;
    default: return nullptr;
    }
}

// One drop-down list of the date entry, filled and positioned.
HWND CreateDateList(HWND window, int x, int y, int width, int height, int list) {
    HWND combo = CreateWindowExW(0, u"COMBOBOX", u"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                     WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST,
                                 x, y, width, height, window, ListId(), AppInstance, nullptr);
    if (!combo) return nullptr;
    static constexpr LPCWSTR Months[12] = {u"January", u"February", u"March",     u"April",
                                           u"May",     u"June",     u"July",      u"August",
                                           u"September", u"October", u"November", u"December"};
    WCHAR item[8];
    for (int i = 0; i < ListCounts[list]; ++i) {
        if (list == 0)
            wsprintfW(item, u"%02d", i + 1);
        else if (list == 2)
            wsprintfW(item, u"%d", 2007 - i);
        // The list box copies the string, so one item buffer serves all rows. Without CBS_SORT the
        // rows stay in the order added, which is what lets a row number stand for a day, month or
        // year.
        SendMessageW(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(list == 1 ? Months[i] : static_cast<LPCWSTR>(item)));
    }
    // Kept rows came through DateListSelection, so they are already within this list's range.
    const int selection = SelectionsKept ? KeptSelection[list] : 0;
    SendMessageW(combo, CB_SETCURSEL, WPARAM(selection), 0);
    return combo;
}

void CreateDateLists(HWND window, int shift, int v) {
    // For a drop-down list the height given at creation includes the part that drops down, hence
    // far more than the box behind it.
    const int y = ScaledY(186 - v), height = ScaledY(200 - v);
    TextViewWindow = CreateDateList(window, ScaledX(shift + 36), y, ScaledX(34), height, 0);
    MonthListWindow = CreateDateList(window, ScaledX(shift + 76), y, ScaledX(70), height, 1);
    YearListWindow = CreateDateList(window, ScaledX(shift + 152), y, ScaledX(50), height, 2);
    // Cleared after the third list, since all three read their kept row while being created. Left
    // set, it would bring old choices back on a later visit.
    SelectionsKept = false;
}

// The white box with rounded corners behind the lists.
void DrawDateBox(HDC dc, int shift, int v) {
    const bool large = IsLargeMode();
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    LOGPEN penStyle{PS_SOLID, {large ? 2 : 1, 0}, RGB(119, 119, 119)};
    HPEN pen = CreatePenIndirect(&penStyle);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    if (large)
        RoundRect(dc, ScaledX(shift + 20), ScaledY(170 - v), ScaledX(shift + 220), ScaledY(220 - v),
                  ScaledX(5), ScaledY(5));
    else
        RoundRect(dc, shift + 20, 170 - v, shift + 220, 220 - v, 5, 5);
    // The old objects go back into the dc first, because a brush or pen must not be deleted while
    // it is selected.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void DrawPageText(HDC dc, LPCWSTR text, int left, int top, int right, int bottom) {
    DrawWrappedText(dc, text, 142, 4, 4, 0, 0, 0, left, top, right, bottom, 1, DT_CENTER);
}

void PaintDateEntry(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    const int shift = IsLandscapeMode() ? 40 : 0;
    // Without the tall layout everything moves up by 30: the box, for example, starts at 140
    // instead of 170.
    const int v = IsTallMode() ? 0 : 30;
    PageLayout.LandscapeShift = shift;
    if (IsTallMode()) {
        PageLayout.OriginX = 50;
        PageLayout.OriginY = 260;
    } else {
        PageLayout.OriginX = shift + 53;
        PageLayout.OriginY = 200;
    }

    FillPage(dc, FillRed, FillGreen, FillBlue);
    switch (ScreenMode) {
    case 1: DrawBitmap(dc, 358, 222, 90, 9, 35); break;
    case 5: DrawBitmap(dc, 358, 222, 90, 9, 20); break;
    case 2: DrawBitmap(dc, 358, 222, 90, 49, 20); break;
    case 3: StretchBitmap(dc, 358, 222, 90, 18, 70, 444, 180); break;
    case 6: StretchBitmap(dc, 358, 222, 90, 18, 40, 444, 180); break;
    case 4: StretchBitmap(dc, 358, 222, 90, 98, 40, 444, 180); break;
    default: break;
    }
    DrawPageText(dc, u"Please input your birth date:", shift, 150 - v, shift + 240, 170 - v);
    DrawDateBox(dc, shift, v);
    // The large modes draw in device pixels at twice the stored origin: mode 3 uses 100, 520 for
    // 50, 260, and mode 4 uses 186, 400 for 93, 200. The origin itself stays unscaled for the tap
    // handler, so change both together.
    switch (ScreenMode) {
    case 3: StretchBitmap(dc, 357, 140, 36, 100, 520, 280, 72); break;
    case 6: StretchBitmap(dc, 357, 140, 36, 106, 400, 280, 72); break;
    case 4: StretchBitmap(dc, 357, 140, 36, 186, 400, 280, 72); break;
    default: DrawBitmap(dc, 357, 140, 36, PageLayout.OriginX, PageLayout.OriginY); break;
    }
    DrawMenuExitBox(dc);

    if (PageControlsCreated == 0) {
        CreateDateLists(window, shift, v);
        PageControlsCreated = 1;
    }
}

void PaintTopicList(HWND window, HDC dc) {
    // Destroying the lists does not clear this flag. The date entry and the reading page both
    // build their controls only while it is 0, and either may come next.
    PageControlsCreated = 0;
    if (!SupportedMode()) return;
    const int shift = IsLandscapeMode() ? 40 : 0;
    const bool portrait = IsTallMode();
    PageLayout.LandscapeShift = shift;
    PageLayout.OriginX = shift + 10;
    PageLayout.OriginY = portrait ? 108 : 32;

    FillPage(dc, FillRed, FillGreen, FillBlue);
    if (ScreenMode == 1)
        DrawBitmap(dc, 358, 222, 90, 9, 15);
    else if (ScreenMode == 3)
        StretchBitmap(dc, 358, 222, 90, 18, 30, 444, 180);
    else
        DrawPageText(dc, u"NUMEROLOGY:", shift, 10, shift + 240, 25);
    switch (ScreenMode) {
    case 3: StretchBitmap(dc, 356, 220, 202, 20, 216, 440, 404); break;
    case 6: StretchBitmap(dc, 356, 220, 202, 20, 64, 440, 404); break;
    case 4: StretchBitmap(dc, 356, 220, 202, 100, 64, 440, 404); break;
    default: DrawBitmap(dc, 356, 220, 202, PageLayout.OriginX, PageLayout.OriginY); break;
    }
    DrawMenuExitBox(dc);

    // The first paint after the lists went is followed by one more.
    if (TopicListRefreshed < 1) {
        InvalidateScreen(window, ScreenMode);
        // Stops the extra paint from asking for another one. Accepting a date sets it back to 0.
        TopicListRefreshed = 1;
    }
}

}  // namespace

void PaintNumerologyMenuPage(HWND window, HDC dc) {
    NumerologySubPage = 0;
    HGDIOBJ previous = nullptr;
    UsePageFont(dc, 13, 700, &previous);
    if (MenuSubPage == MenuDateEntry)
        PaintDateEntry(window, dc);
    else if (MenuSubPage == MenuNumerologyTopics)
        PaintTopicList(window, dc);
    SelectObject(dc, previous);
}

namespace {

LPCWSTR MonthName(int month) {
    static constexpr LPCWSTR Names[12] = {u"January",   u"February", u"March",    u"April",
                                          u"May",       u"June",     u"July",     u"August",
                                          u"September", u"October",  u"November", u"December"};
    return month >= 1 && month <= 12 ? Names[month - 1] : EmptyText;
}

// The box for a date that no calendar has; the lists keep what was chosen.
void RefuseDate(HWND window, int day, int month, int year) {
    WCHAR text[160];
    WCHAR number[16];
    wsprintfW(number, u"%d ", day);
    StringCchCopyW(text, 160, u"There is no ");
    StringCchCatW(text, 160, number);
    StringCchCatW(text, 160, MonthName(month));
    // The year is named just for 29 February, the one date whose existence depends on it: "There
    // is no 29 February in 1999." A date such as 31 April is missing from every year.
    if (month == 2 && day == 29) {
        wsprintfW(number, u" in %d", year);
        StringCchCatW(text, 160, number);
    }
    StringCchCatW(text, 160, u".\nPlease choose a birth date that exists.");
    MessageBoxW(window, text, u"Birth date", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void OnNumerologyMenuPageTap(HWND window, int x, int y) {
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    if (MenuSubPage == MenuDateEntry) {
        if (x >= ox && x <= ox + 140 && y >= oy && y < oy + 36) {
            const int day = DateListSelection(0);
            const int month = DateListSelection(1);
            const int year = DateListSelection(2);
            // Rows become calendar values here. Rows 28, 1 and 7 give 29 February 2000, which
            // passes; with year row 8 it is 1999 and is refused, leaving the lists open.
            if (!DateExists(day + 1, month + 1, 2007 - year)) {
                RefuseDate(window, day + 1, month + 1, 2007 - year);
            } else {
                BirthDayIndex = day;
                BirthMonthIndex = month;
                BirthYearIndex = year;
                DestroyDateLists();
                // The focus may have been in a list that is now destroyed, so the page window
                // takes it back.
                SetFocus(window);
                TopicListRefreshed = 0;
                MenuSubPage = MenuNumerologyTopics;
                ShowPage(window, NumerologyMenuPage);
            }
        }
        if (InExitBox(x, y)) {
            DestroyDateLists();
            SetFocus(window);
            MenuSubPage = 0;
            ShowPage(window, MainMenuPage);
        }
    } else if (MenuSubPage == MenuNumerologyTopics) {
        // Top (inclusive) and bottom (exclusive) of the topic rows, relative to the picture's
        // origin. With the tall origin of 108, a tap at y 180 is 72 down and falls in 68..100,
        // topic 3. Taps in the gaps between rows choose nothing.
        static constexpr int Rows[6][2] = {{0, 30},   {34, 66},   {68, 100},
                                           {102, 134}, {136, 168}, {170, 202}};
        if (x >= ox && x <= ox + 220)
            for (int topic = 1; topic <= 6; ++topic)
                if (y >= oy + Rows[topic - 1][0] && y < oy + Rows[topic - 1][1]) {
                    // Sub-pages count from 1; the reading subtracts 1 to find its caption, so 0
                    // would show no number line for a topic with several pages.
                    NumerologySubPage = 1;
                    ReadingPageNumber = topic;
                    ReadingKind = KindNumerology;
                    ShowPage(window, ReadingPage);
                    break;
                }
        if (InExitBox(x, y)) {
            MenuSubPage = MenuDateEntry;
            ShowPage(window, NumerologyMenuPage);
        }
    }
}

void DestroyDateLists() {
    HWND lists[3] = {TextViewWindow, MonthListWindow, YearListWindow};
    // The globals are cleared before the windows go, so code that runs during DestroyWindow finds
    // no half-destroyed list.
    TextViewWindow = MonthListWindow = YearListWindow = nullptr;
    for (HWND list : lists)
        if (list && IsWindow(list)) DestroyWindow(list);
    SelectionsKept = false;
}

// Order matters: the rows are read while the lists still exist, and SelectionsKept is set last
// because DestroyDateLists clears it. If no list was open, nothing is kept.
void TearDownNumerologyMenuPage(HWND) {
    int kept[3];
    for (int list = 0; list < 3; ++list) kept[list] = DateListSelection(list);
    const bool anyList = TextViewWindow || MonthListWindow || YearListWindow;
    DestroyDateLists();
    PageControlsCreated = 0;
    if (!anyList) return;
    for (int list = 0; list < 3; ++list) KeptSelection[list] = kept[list];
    SelectionsKept = true;
}

int DateListSelection(int list) {
    if (list < 0 || list > 2) return 0;
    HWND window = ListWindow(list);
    int index = 0;
    if (window && IsWindow(window))
        index = int(SendMessageW(window, CB_GETCURSEL, 0, 0));
    else if (SelectionsKept)
        index = KeptSelection[list];
    // CB_GETCURSEL gives -1 when no row is selected; that and anything past the end become row 0,
    // so callers can use the result as an index.
    return index >= 0 && index < ListCounts[list] ? index : 0;
}

bool DateExists(int day, int month, int year) {
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // Century years are leap years only when divisible by 400: 2000 is, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace skyloom
