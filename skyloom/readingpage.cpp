// Page 6, the reading page: one painter for the four readings.  It stores
// the layout of the screen mode and hands over to the body of the current
// reading, which draws the frame's header first and its navigation bar last.
// The page's taps and keys step through the reading and leave it; a settings
// change drops its text view.
#include "skyloom.h"

namespace skyloom {

int TextViewHeightCut = 0;
int SummaryRowGap = 0;

namespace {

// The button positions of the mode; false in an unsupported mode.
bool StoreButtonPositions() {
    struct Buttons {
        int homeX, homeY, nextX, nextY, prevX, prevY;
    };
    static constexpr Buttons Portrait{15, 288, 200, 288, 166, 288};
    static constexpr Buttons Landscape{222, 5, 288, 5, 254, 5};
    static constexpr Buttons Square{142, 5, 208, 5, 174, 5};
    if (!SupportedMode()) return false;
    const Buttons& b = IsTallMode() ? Portrait : IsLandscapeMode() ? Landscape : Square;
    PageLayout.HomeX = b.homeX;
    PageLayout.HomeY = b.homeY;
    PageLayout.NextX = b.nextX;
    PageLayout.NextY = b.nextY;
    PageLayout.PrevX = b.prevX;
    PageLayout.PrevY = b.prevY;
    return true;
}

void StoreSummaryRowGap() { SummaryRowGap = IsTallMode() ? 26 : 0; }

// The back button alone at the top right, for a page without paging.
void DrawSingleBackButton(HDC dc) {
    PageLayout.HomeX = IsLandscapeMode() ? 286 : 206;
    PageLayout.HomeY = 0;
    if (IsLargeMode())
        DrawKeyed(dc, 387, 64, 56, PageLayout.HomeX, 0);
    else
        DrawKeyed(dc, 386, 32, 28, PageLayout.HomeX, 0);
}

// A single-page reading: the bar and the back button in the portrait
// modes, the back button alone at the top right in the others.
void DrawBackOnly(HDC dc) {
    DrawReadingNavButton(0, dc);
    if (IsTallMode())
        DrawReadingNavButton(3, dc);
    else
        DrawSingleBackButton(dc);
}

void DrawExplanationTitle(HDC dc, int shown, int count, int d) {
    DrawWrappedText(dc, u"Explanation:", 0, 0, 0, 255, 255, 255, 15, 9, 200, 23, 0, 0);
    DrawWrappedNumber(dc, shown, 180, 0, 0, 255, 255, 255, 96, 9, 200, 23, 0, 0);
    DrawWrappedText(dc, u"of", 0, 0, 0, 255, 255, 255, d, 9, 200, 23, 0, 0);
    DrawWrappedNumber(dc, count, 0, 0, 0, 255, 255, 255, d + 18, 9, 200, 23, 0, 0);
}

}  // namespace

void DrawFittedLine(HDC dc, LPCWSTR text, int height, int weight, int room, int left, int top,
                    int right, int bottom) {
    const int width = IsLargeMode() ? 2 * room : room;
    for (;;) {
        SIZE size{};
        if (!GetTextExtentPoint32W(dc, text, lstrlenW(text), &size) || size.cx <= width ||
            height <= 12)
            break;
        CreatePageFont(u"Tahoma", --height, weight);
        SelectObject(dc, PageFont);
    }
    DrawWrappedText(dc, text, 142, 4, 4, 255, 255, 255, left, top, right, bottom, 1, 0);
}

void CreateReadingTextView(HWND window, LPCWSTR text, int x, int y, int width, int height) {
    TextViewWindow = CreateWindowExW(
        0, u"EDIT", text ? text : EmptyText,
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE,
        ScaledX(x), ScaledY(y), ScaledX(width), ScaledY(height), window, ControlId(IdText1),
        AppInstance, nullptr);
    // A view that could not be made is tried again on the next paint.
    PageControlsCreated = TextViewWindow ? 1 : 0;
}

void PaintReadingPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    PageLayout.LandscapeShift = IsLandscapeMode() ? 40 : 0;
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    switch (ReadingKind) {
    case KindCompatibility: LayoutCompatibilityReading(window, dc); break;
    case KindForecast: LayoutForecastReading(window, dc); break;
    case KindSignProfile: LayoutSignProfileReading(window, dc); break;
    case KindNumerology: LayoutNumerologyReading(window, dc); break;
    default: break;
    }
    SelectObject(dc, previous);
}

void LayoutCompatibilityReading(HWND window, HDC dc) {
    if (!StoreButtonPositions()) return;
    TextViewHeightCut = IsTallMode() ? 0 : ReadingPageNumber == 4 ? 70 : 40;
    PaintCompatibilityReading(window, dc);
}

void LayoutForecastReading(HWND window, HDC dc) {
    if (!StoreButtonPositions()) return;
    TextViewHeightCut = IsTallMode() ? 0 : ReadingPageNumber == 5 ? 70 : 40;
    StoreSummaryRowGap();
    PaintForecastReading(window, dc);
}

void LayoutSignProfileReading(HWND window, HDC dc) {
    if (!StoreButtonPositions()) return;
    TextViewHeightCut = IsTallMode() ? 0 : ReadingPageNumber >= 6 && ReadingPageNumber <= 9 ? 31 : 40;
    StoreSummaryRowGap();
    // Reading all topics: the back button goes below the next button.
    if (ReadAllTopics == 1 && !IsTallMode()) {
        PageLayout.HomeX = IsLandscapeMode() ? 288 : 208;
        PageLayout.HomeY = 39;
    }
    PaintSignProfileReading(window, dc);
}

void LayoutNumerologyReading(HWND window, HDC dc) {
    if (!StoreButtonPositions()) return;
    TextViewHeightCut = IsTallMode() ? 0 : 40;
    StoreSummaryRowGap();
    PaintNumerologyReading(window, dc);
}

void DrawReadingHeader(HDC dc, int shown, int count) {
    if (!SupportedMode()) return;
    const bool large = IsLargeMode();
    if (IsLandscapeMode())
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 240, 320);
    if (large)
        DrawBitmap(dc, 359, 480, 60, 0, 0);
    else
        DrawBitmap(dc, 360, 240, 30, 0, 0);
    if (large)
        DrawLine(dc, 0, 0, 0, 0, 29, 320, 29);
    else
        DrawLine(dc, 0, 0, 0, 0, 28, 320, 28);
    if (ScreenMode == 2) DrawBitmap(dc, 439, 80, 28, 240, 0);
    if (ScreenMode == 4) StretchBitmap(dc, 439, 80, 28, 480, 0, 160, 57);
    DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);

    // The title tab: its right edge, and what it holds.
    enum Title { SignTitleTab, ExplanationTab, OutcomeTab };
    int right = 140, d = 108;
    Title title = ExplanationTab;
    if (count >= 10 && ReadAllTopics == 0) {
        title = SignTitleTab;
    } else if (count >= 10) {
        right = 160;
        d = 117;
    } else if (shown > count) {
        right = 80;
        title = OutcomeTab;
    }
    if (large) {
        DrawKeyed(dc, 323, 8, 60, 4, 1);
        DrawKeyed(dc, 319, 8, 60, right, 1);
    } else {
        DrawKeyed(dc, 322, 4, 30, 4, 1);
        DrawKeyed(dc, 326, 4, 30, right, 1);
    }
    DrawLine(dc, 0, 0, 0, 8, 1, right, 1);
    if (large) DrawLine(dc, 0, 0, 0, 8, 2, right, 2);
    DrawFilledRect(dc, 119, 119, 119, 8, 2, right, 4);
    DrawFilledRect(dc, 255, 255, 255, 8, 4, right, 32);

    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    switch (title) {
    case SignTitleTab:
        DrawWrappedText(dc, SignTitle(ChosenSign), 0, 0, 255, 255, 255, 255, 10, 9, 140, 23, 0,
                        DT_CENTER);
        break;
    case OutcomeTab:
        DrawWrappedText(dc, u"Outcome:", 0, 0, 0, 255, 255, 255, 15, 9, 200, 23, 0, 0);
        break;
    default:
        DrawExplanationTitle(dc, shown, count, d);
        break;
    }
    SelectObject(dc, previous);
}

void DrawReadingNavButton(int element, HDC dc) {
    const bool large = IsLargeMode();
    const bool tall = IsTallMode();
    switch (element) {
    case 0:
        if (!tall) return;
        DrawFilledRect(dc, 220, 220, 220, 0, 280, 240, 320);
        DrawFilledRect(dc, 170, 170, 170, 0, 280, 240, 282);
        break;
    case 1:
        if (tall && large)
            DrawKeyed(dc, 383, 64, 56, PageLayout.PrevX, PageLayout.PrevY);
        else if (tall)
            DrawKeyed(dc, 382, 32, 28, PageLayout.PrevX, PageLayout.PrevY);
        else if (large)
            DrawKeyed(dc, 381, 64, 36, PageLayout.PrevX, PageLayout.PrevY);
        else
            DrawKeyed(dc, 380, 32, 18, PageLayout.PrevX, PageLayout.PrevY);
        break;
    case 2:
        if (tall && large)
            DrawKeyed(dc, 379, 64, 56, PageLayout.NextX, PageLayout.NextY);
        else if (tall)
            DrawKeyed(dc, 390, 32, 28, PageLayout.NextX, PageLayout.NextY);
        else if (large)
            DrawKeyed(dc, 389, 64, 36, PageLayout.NextX, PageLayout.NextY);
        else
            DrawKeyed(dc, 388, 32, 18, PageLayout.NextX, PageLayout.NextY);
        break;
    case 3:
        if (tall && large)
            DrawKeyed(dc, 387, 64, 56, PageLayout.HomeX, PageLayout.HomeY);
        else if (tall)
            DrawKeyed(dc, 386, 32, 28, PageLayout.HomeX, PageLayout.HomeY);
        else if (large)
            DrawKeyed(dc, 385, 64, 36, PageLayout.HomeX, PageLayout.HomeY);
        else
            DrawKeyed(dc, 384, 32, 18, PageLayout.HomeX, PageLayout.HomeY);
        break;
    default:
        break;
    }
}

void DrawReadingNavigationBar(HDC dc, int shown, int count) {
    switch (ReadingKind) {
    case KindCompatibility: {
        const int c = ReadingPageCount[1];
        if (shown > count) {
            DrawSingleBackButton(dc);
        } else {
            DrawReadingNavButton(0, dc);
            if (shown > 1 && shown != c + 1) DrawReadingNavButton(1, dc);
            if (shown != c + 1) DrawReadingNavButton(2, dc);
            DrawReadingNavButton(3, dc);
        }
        break;
    }
    case KindForecast:
        if (shown > count) {
            DrawSingleBackButton(dc);
        } else {
            DrawReadingNavButton(0, dc);
            if (shown > 1) DrawReadingNavButton(1, dc);
            if (shown != 5) DrawReadingNavButton(2, dc);
            DrawReadingNavButton(3, dc);
        }
        break;
    case KindSignProfile:
        if (ReadAllTopics == 0) {
            DrawBackOnly(dc);
        } else if (ReadAllTopics == 1) {
            DrawReadingNavButton(0, dc);
            if (shown > 1) DrawReadingNavButton(1, dc);
            if (shown < 10) DrawReadingNavButton(2, dc);
            DrawReadingNavButton(3, dc);
        }
        break;
    case KindNumerology: {
        const int topic = ReadingPageNumber, sub = NumerologySubPage;
        if (topic == 1 || topic == 2 || topic == 6) {
            DrawBackOnly(dc);
        } else if (topic >= 3 && topic <= 5) {
            DrawReadingNavButton(0, dc);
            if (sub > 1) DrawReadingNavButton(1, dc);
            if (sub < (topic == 5 ? 3 : 4)) DrawReadingNavButton(2, dc);
            DrawReadingNavButton(3, dc);
        } else {
            DrawReadingNavButton(0, dc);
        }
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// The taps and keys of the reading page
// ---------------------------------------------------------------------------
namespace {

// A button's box is its 32 pixels across and 28 down from its corner.  In
// the landscape and square modes the back, previous and next buttons stand
// side by side, so a box ends where its neighbour begins: the pixel where two
// buttons meet belongs to the one drawn on it, and one tap does one thing.
bool InButtonBox(int x, int y, int left, int top) { return Inside(x, y, left, top, left + 31, top + 28); }

// Whether the page holds one of the four readings.
bool ReadingShown() {
    return ReadingKind == KindCompatibility || ReadingKind == KindForecast ||
           ReadingKind == KindSignProfile || ReadingKind == KindNumerology;
}

// The count of content pages of the current menu (0 for an index outside).
int PageCountOf(int menu) { return menu >= 0 && menu < 6 ? ReadingPageCount[menu] : 0; }

void LeaveReading(HWND window) {
    DestroyTextView();
    const int kind = ReadingKind;
    ReadingKind = KindNone;
    int page = NumerologyMenuPage;
    switch (kind) {
    case KindCompatibility:
        MenuSubPage = MenuChooser;
        page = CompatibilityChooserPage;
        break;
    case KindForecast:
        MenuSubPage = MenuForecastGrid;
        page = ForecastMenuPage;
        break;
    case KindSignProfile:
        MenuSubPage = MenuTopicList;
        ReadingPageNumber = 0;
        page = SignProfileMenuPage;
        break;
    default:
        MenuSubPage = MenuNumerologyTopics;
        break;
    }
    ShowPage(window, page);
}

// Whether the back box asks before it leaves: only in the middle of a
// reading, never on its last page.
bool BackAsks() {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        return ReadingPageNumber <= PageCountOf(MenuSubPage);
    case KindSignProfile:
        return ReadAllTopics == 1 && ReadingPageNumber < ReadingPageCount[4];
    default:
        return false;
    }
}

// A step the reading allows: the page's view goes and the page repaints
// with the view of the new page.
void StepTo(HWND window, int* counter, int by) {
    *counter += by;
    DestroyTextView();
    ShowPage(window, ReadingPage);
}

}  // namespace

void OnReadingPageTap(HWND window, int x, int y) {
    if (!ReadingShown()) return;
    const PageLayoutRecord& l = PageLayout;
    if (InButtonBox(x, y, l.PrevX, l.PrevY))
        ShowPreviousReadingPage(window);
    else if (InButtonBox(x, y, l.NextX, l.NextY))
        ShowNextReadingPage(window);
    if (!InButtonBox(x, y, PageLayout.HomeX, PageLayout.HomeY)) return;
    if (BackAsks() &&
        MessageBoxW(window, u"Do you want to abandon and go back to the previous screen?",
                    u"Abandon this page", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        // The reading stays where it was, its view and the view's scroll
        // with it: the screen repaints over the box.
        InvalidateScreen(window, ScreenMode);
        return;
    }
    LeaveReading(window);
}

void OnReadingPageKeyUp(HWND window, WPARAM key) {
    if (key == VK_LEFT)
        ShowPreviousReadingPage(window);
    else if (key == VK_RIGHT)
        ShowNextReadingPage(window);
    else if (key == VK_UP || key == VK_DOWN)
        ScrollTextView(key);
}

void ShowPreviousReadingPage(HWND window) {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        if (ReadingPageNumber >= 2 && ReadingPageNumber <= PageCountOf(MenuSubPage))
            StepTo(window, &ReadingPageNumber, -1);
        break;
    case KindSignProfile:
        if (ReadAllTopics == 1 && ReadingPageNumber >= 2 && ReadingPageNumber <= ReadingPageCount[4])
            StepTo(window, &ReadingPageNumber, -1);
        break;
    case KindNumerology:
        if (ReadingPageNumber >= 3 && ReadingPageNumber <= 5 && NumerologySubPage > 1)
            StepTo(window, &NumerologySubPage, -1);
        break;
    default:
        break;
    }
}

void ShowNextReadingPage(HWND window) {
    switch (ReadingKind) {
    case KindCompatibility:
    case KindForecast:
        if (ReadingPageNumber >= 1 && ReadingPageNumber <= PageCountOf(MenuSubPage))
            StepTo(window, &ReadingPageNumber, 1);
        break;
    case KindSignProfile:
        if (ReadAllTopics == 1 && ReadingPageNumber >= 1 && ReadingPageNumber < ReadingPageCount[4])
            StepTo(window, &ReadingPageNumber, 1);
        break;
    case KindNumerology:
        if (((ReadingPageNumber == 3 || ReadingPageNumber == 4) && NumerologySubPage < ReadingPageCount[5]) ||
            (ReadingPageNumber == 5 && NumerologySubPage < 3))
            StepTo(window, &NumerologySubPage, 1);
        break;
    default:
        break;
    }
}

void DestroyTextView() {
    HWND view = TextViewWindow;
    TextViewWindow = nullptr;
    if (view && IsWindow(view)) DestroyWindow(view);
}

void TearDownReadingPage(HWND window) {
    if (!ReadingShown()) return;
    DestroyPageControl(window, IdText1);
    PageControlsCreated = 0;
}

}  // namespace skyloom
