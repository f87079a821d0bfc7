// Page 9, the analysis menu, and page 10, the birth-date page with its day,
// month and year lists and its analysis buttons; and pop-up page 4, which
// shows the analysis of the chosen date.
#include "gamesteps.h"

namespace innerscope {

// Leads from the analysis menu through a chosen birth date to a pop-up with the text of the
// analysis. Painting a page stores its geometry in PageLayout and the tap handlers read it back,
// so the paint has to come first. The menu sets CurrentGame, 0 for the birthday analyses and 1 for
// the past life, and the birth-date page picks its pictures and boxes by it. A tapped box copies
// the list selections into the Chosen values, checks the date, sets AnalysisKind and opens the
// pop-up, whose first paint builds the text.
HWND DayList;
HWND MonthList;
HWND YearList;

namespace {

// OnAnalysisMenuPageTap goes by row number, so the order here must match its cases: rows 1 and 3
// start games, rows 0 and 2 open the birth-date page.
const LPCWSTR AnalysisRows[4] = {u"Birthday Analysis", u"Chinese test", u"Past Life Analysis",
                                 u"The Color Test"};

// The layout both pages share, and their homes and logos.
void StoreAnalysisLayout(bool birthDatePage) {
    const bool landscape = IsLandscapeMode();
    PageLayout.LandscapeShift = landscape ? LandscapeShift : 0;
    PageLayout.LogoX = PageLayout.OriginX = landscape ? 50 : 10;
    PageLayout.LogoY = birthDatePage ? 30 : 10;
    PageLayout.OriginY = 66;
    PageLayout.RowPitch = 18;
    if (IsTallMode()) {
        PageLayout.HomeX = 15;
        PageLayout.HomeY = 288;
    } else if (birthDatePage) {
        PageLayout.HomeX = landscape ? 246 : 206;
        PageLayout.HomeY = 0;
    } else {
        PageLayout.HomeX = landscape ? 55 : 15;
        PageLayout.HomeY = 212;
    }
}

void DrawHome(HDC dc) {
    DrawKeyedPair(dc, 322, 323, 32, 28, PageLayout.HomeX, PageLayout.HomeY, TransparentRed,
                  TransparentGreen, TransparentBlue);
}

// A frame with rounded corners, in logical units (scaled unless `plain`).
void DrawRoundFrame(HDC dc, int left, int top, int right, int bottom, int red, int green, int blue,
                    bool plain) {
    HPEN pen = CreatePen(PS_SOLID, plain ? 1 : 2, RGB(119, 119, 119));
    HBRUSH brush = CreateSolidBrush(RGB(red, green, blue));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    if (plain)
        RoundRect(dc, left, top, right, bottom, 5, 5);
    else
        RoundRect(dc, ScaledX(left), ScaledY(top), ScaledX(right), ScaledY(bottom), ScaledX(5),
                  ScaledY(5));
    // Both old objects go back first, because GDI does not delete a pen or brush that is still
    // selected into a device context.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// All three lists share control id 1, so only their handles tell them apart. For a drop-down list
// the height covers the opened list too.
HWND CreateList(HWND window, int x, int y, int width, int height) {
    return CreateWindowExW(0, u"COMBOBOX", u"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL |
                               WS_TABSTOP | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST,
                           ScaledX(x), ScaledY(y), ScaledX(width), ScaledY(height), window,
                           ControlId(1), AppInstance, nullptr);
}

void CreateBirthDateLists(HWND window) {
    const int shift = PageLayout.LandscapeShift;
    const int a = IsTallMode() ? 0 : 20;
    const int y = 126 - a, height = 180 - 2 * a;
    DayList = CreateList(window, shift + 36, y, 34, height);
    MonthList = CreateList(window, shift + 76, y, 70, height);
    YearList = CreateList(window, shift + 152, y, 50, height);
    WCHAR item[8];
    // Items are added in index order with no sorting style, so an index maps straight to its
    // value: day index 0 is 1, year index 0 is FirstListYear and year index 82 is 1925.
    for (int day = 1; day <= 31; ++day) {
        wsprintfW(item, u"%02d", day);
        SendMessageW(DayList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    for (LPCWSTR month : MonthNames) SendMessageW(MonthList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(month));
    for (int year = FirstListYear; year > FirstListYear - ListYearCount; --year) {
        wsprintfW(item, u"%d", year);
        SendMessageW(YearList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    for (HWND list : {DayList, MonthList, YearList}) SendMessageW(list, CB_SETCURSEL, 0, 0);
}

// A null list, no selection (CB_ERR, -1) and an index past the end all give 0, the first item, so
// callers can index MonthNames with the result.
int Selection(HWND list, int count) {
    const int index = list ? int(SendMessageW(list, CB_GETCURSEL, 0, 0)) : 0;
    return index >= 0 && index < count ? index : 0;
}

// The chosen date must exist; otherwise the user is told and nothing opens.
bool ChosenDateExists(HWND window) {
    // Turns indices into calendar numbers: day index 30 and month index 1 mean 31 February, which
    // DateExists refuses in every year.
    const int day = ChosenDay + 1, month = ChosenMonth + 1, year = FirstListYear - ChosenYearIndex;
    if (DateExists(day, month, year)) return true;
    WCHAR text[160];
    wsprintfW(text, u"There is no %d %s in %d.\nPlease choose a date that exists.", day,
              MonthNames[ChosenMonth], year);
    MessageBoxW(window, text, u"Birth date", MB_ICONERROR | MB_OK);
    return false;
}

// The selections are stored even if the date is refused, but AnalysisKind changes only once it has
// passed.
void OpenAnalysis(HWND window, int kind) {
    ChosenDay = Selection(DayList, 31);
    ChosenMonth = Selection(MonthList, 12);
    ChosenYearIndex = Selection(YearList, ListYearCount);
    if (!ChosenDateExists(window)) return;
    // The pop-up's first paint, as it opens, composes the text of this kind.
    AnalysisKind = kind;
    OpenPopup(AnalysisPopup);
}

}  // namespace

void PaintAnalysisMenuPage(HWND, HDC dc) {
    if (SupportedMode()) {
        StoreAnalysisLayout(false);
        DrawTiledBackground(dc, 419);
        const int shift = PageLayout.LandscapeShift;
        DrawKeyedPair(dc, 420, 421, 104, 22, PageLayout.LogoX, PageLayout.LogoY, 252, 252, 203);
        DrawHome(dc);
        DrawKeyedPair(dc, 422, 423, 174, 26, shift + 10, 40, 255, 255, 206);
        HGDIOBJ previous = SelectPageFont(dc, 13, 700);
        for (int k = 0; k < 4; ++k) {
            const int top = PageLayout.OriginY + k * PageLayout.RowPitch;
            DrawKeyedPair(dc, 351, 352, 220, 16, PageLayout.OriginX, top, TransparentRed,
                          TransparentGreen, TransparentBlue);
            DrawWrappedText(dc, AnalysisRows[k], 0, 0, 153, 255, 255, 255, shift + 28, top + 1,
                            shift + 220, top + 17, 1, DT_LEFT);
        }
        SelectObject(dc, previous);
    }
    ClearEntryTexts();
}

void OnAnalysisMenuPageTap(HWND window, int x, int y) {
    const PageLayoutRecord& l = PageLayout;
    if (x >= l.OriginX && x <= l.OriginX + 220) {
        for (int k = 0; k < 4; ++k) {
            const int top = l.OriginY + k * l.RowPitch;
            // The tops are 66, 84, 102 and 120, and a row reaches 16 units below its top, so a tap
            // at y 83 falls between rows 0 and 1 and goes on to the home test.
            if (y < top || y > top + 16) continue;
            if (k == 1 || k == 3) {
                StartGame(window, k == 1 ? ChineseTestGame : ColourTestGame);
            } else {
                CurrentGame = k == 0 ? 0 : 1;
                GameStep = 0;
                ShowPage(window, BirthDatePage);
            }
            return;
        }
    }
    if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28)) {
        SubMenu = 0;
        ShowPage(window, MainMenuPage);
    }
}

void PaintBirthDatePage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    StoreAnalysisLayout(true);
    DrawTiledBackground(dc, 419);
    const int shift = PageLayout.LandscapeShift;
    // Outside the tall layout the upper parts move up by 20 and the boxes by 40, so the boxes span
    // 150..220 rather than 190..260.
    const int a = IsTallMode() ? 0 : 20;
    const bool pastLife = CurrentGame == 1;
    if (pastLife)
        DrawKeyedPair(dc, 378, 379, 204, 38, PageLayout.LogoX, PageLayout.LogoY, 252, 252, 203);
    else
        DrawKeyedPair(dc, 337, 338, 220, 19, PageLayout.LogoX, PageLayout.LogoY, 252, 252, 203);
    DrawHome(dc);
    DrawKeyedPair(dc, 335, 336, 206, 26, shift + 17, 78 - a, 204, 255, 204);

    // Only the birthday analyses in the small modes use the unscaled frame; the past-life page
    // gets the scaled one in every mode.
    const bool plain = !IsLargeMode() && !pastLife;
    DrawRoundFrame(dc, shift + 20, 110 - a, shift + 220, 160 - a, 255, 255, 255, plain);
    const int top = 190 - 2 * a, bottom = 260 - 2 * a;
    HGDIOBJ previous = SelectPageFont(dc, 12, 400);
    if (!pastLife) {
        static const int Lefts[3] = {20, 88, 156};
        static const int Icons[3][2] = {{339, 340}, {333, 334}, {331, 332}};
        static const LPCWSTR Captions[3] = {u"What tree did you fall from?", u"Your birthday color codes.",
                                            u" Find your Chinese Sign."};
        for (int i = 0; i < 3; ++i) {
            DrawRoundFrame(dc, shift + Lefts[i], top, shift + Lefts[i] + 64, bottom, 252, 252, 203, plain);
            if (IsLargeMode())
                DrawBitmap(dc, Icons[i][1], 40, 40, shift + Lefts[i] + 22, 198 - 2 * a);
            else
                DrawBitmap(dc, Icons[i][0], 20, 20, shift + Lefts[i] + 22, 198 - 2 * a);
            DrawWrappedText(dc, Captions[i], 0, 0, 130, 255, 255, 255, shift + Lefts[i] + 2,
                            220 - 2 * a, shift + Lefts[i] + 62, 270 - 2 * a, 1, DT_CENTER);
        }
    } else {
        DrawRoundFrame(dc, shift + 60, top, shift + 180, bottom, 252, 252, 203, false);
        if (IsLargeMode())
            DrawBitmap(dc, 377, 72, 72, shift + 64, 208 - 2 * a);
        else
            DrawBitmap(dc, 376, 36, 36, shift + 64, 208 - 2 * a);
        DrawWrappedText(dc, u"Who were you in your past life?", 0, 0, 130, 255, 255, 255, shift + 98,
                        214 - 2 * a, shift + 178, 270 - 2 * a, 1, DT_CENTER);
    }
    SelectObject(dc, previous);

    // Building the lists on every repaint would put new windows over the old ones and set the
    // user's choice back to the first items.
    if (PageControlsCreated == 0) {
        CreateBirthDateLists(window);
        PageControlsCreated = 1;
    }
}

void OnBirthDatePageTap(HWND window, int x, int y) {
    const PageLayoutRecord& l = PageLayout;
    const int shift = l.LandscapeShift;
    // Equals twice the `a` of the paint, which keeps the tap band on the drawn boxes; Lefts below
    // repeats the painted left edges for the same reason.
    const int s = IsTallMode() ? 0 : 40;
    if (y >= 190 - s && y <= 260 - s) {
        if (CurrentGame == 1) {
            if (x >= shift + 60 && x <= shift + 180) {
                OpenAnalysis(window, PastLifeAnalysis);
                return;
            }
        } else {
            static const int Lefts[3] = {20, 88, 156};
            // The box number doubles as the analysis kind: 0 tree, 1 colour, 2 Chinese sign. With
            // no shift the boxes span 20..84, 88..152 and 156..220, so x 86 hits none.
            for (int kind = 0; kind < 3; ++kind) {
                if (x >= shift + Lefts[kind] && x <= shift + Lefts[kind] + 64) {
                    OpenAnalysis(window, kind);
                    return;
                }
            }
        }
    }
    if (Inside(x, y, l.HomeX, l.HomeY, l.HomeX + 32, l.HomeY + 28)) {
        DestroyBirthDateLists(window);
        SubMenu = 0;
        ShowPage(window, AnalysisMenuPage);
    }
}

// Clearing each handle leaves a second call nothing to do, and Selection reads a null list as item
// 0. IsWindow skips a window that is already gone.
void DestroyBirthDateLists(HWND) {
    for (HWND* list : {&DayList, &MonthList, &YearList}) {
        if (*list && IsWindow(*list)) DestroyWindow(*list);
        *list = nullptr;
    }
}

// With the flag cleared the next paint builds new lists, which start again at 1 January 2007.
void TearDownBirthDatePage(HWND window) {
    DestroyBirthDateLists(window);
    PageControlsCreated = 0;
}

void PaintAnalysisPopup(HWND popup, HDC dc) {
    if (!SupportedMode()) return;
    DrawFramedPanel(dc, u"Conclusion Details:");
    if (PopupControlsCreated != 0) return;
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(80), ScaledY(206),
                    ScaledX(80), ScaledY(22), popup, ControlId(IdButton1), AppInstance, nullptr);
    // The birthday builder appends, so leftovers of an earlier text would show in front of the new
    // one.
    TextBuffer[0] = 0;
    LPCWSTR text =
        AnalysisKind == PastLifeAnalysis ? BuildPastLifeText() : BuildBirthdayAnalysisText();
    CreateWindowExW(0, u"EDIT", text,
                    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL |
                        ES_MULTILINE,
                    ScaledX(10), ScaledY(34), ScaledX(220), ScaledY(160), popup, ControlId(IdText1),
                    AppInstance, nullptr);
    // The edit control keeps its own copy of the text, so the shared buffer can be emptied at
    // once.
    TextBuffer[0] = 0;
    PopupControlsCreated = 1;
}

}  // namespace innerscope
