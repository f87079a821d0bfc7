// Page and pop-up dispatch: the paint dispatchers, the pop-up window and the
// information pop-up.
#include "shell_internal.h"

int CurrentPage = 0;
int PopupPage = 0;
int PopupControlsCreated = 0;
int PageControlsCreated = 0;
HWND PopupWindow = nullptr;
HWND TextViewWindow = nullptr;
SHACTIVATEINFO PopupActivateInfo{};
WCHAR TextBuffer[TextBufferSize]{};
WCHAR ResultTextBuffer[TextBufferSize]{};
PageLayoutRecord PageLayout{};
int PaintDepth = 0;
HWND PageViewBehindPopup = nullptr;

namespace {

// What the pages asked to repaint through InvalidatePageRect since the main
// window's last paint (device pixels, the bounds of it all).
RECT PartialArea{};
// The main window's paint now running covers the whole page.
bool PaintingWhole = false;

const PopupEntry* FindPopup(int popup) {
    for (int i = 0; i < Program->popupCount; ++i)
        if (Program->popups[i].popup == popup) return &Program->popups[i];
    return nullptr;
}

void Dispatch(HWND window, PagePainter painter) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window, &ps);
    ++PaintDepth;
    ReclassifyScreen();
    if (painter) painter(window, dc);
    EndPaint(window, &ps);
    if (--PaintDepth == 0) ReleaseRetiredFonts();
}

bool IsOrInside(HWND child, HWND window) {
    for (HWND w = child; w; w = GetParent(w))
        if (w == window) return true;
    return false;
}

bool PopupOpen() { return PopupPage != 0 && PopupWindow && IsWindow(PopupWindow); }

// While a pop-up with a text view is open, its view is the one the keys
// scroll, whatever a page painted under it put in TextViewWindow; `shown` is
// what the page had there, which it gets back when the pop-up closes.
void KeepPopupTextView(HWND shown) {
    HWND view = PopupOpen() ? GetDlgItem(PopupWindow, IdText1) : nullptr;
    if (!view) return;
    if (shown && shown != view && IsWindow(shown) && !IsOrInside(shown, PopupWindow))
        PageViewBehindPopup = shown;
    TextViewWindow = view;
}

}  // namespace

const PageEntry* FindPage(int page) {
    for (int i = 0; i < Program->pageCount; ++i)
        if (Program->pages[i].page == page) return &Program->pages[i];
    return nullptr;
}

void RememberPartialRect(HWND window, const RECT& rect) {
    if (window != MainWindow) return;
    RECT both{};
    UnionRect(&both, &PartialArea, &rect);
    PartialArea = both;
}

bool WholePagePaint() { return PaintingWhole; }

void OnMainWindowPaint(HWND window) {
    // Anything that invalidated more than the pages' own partial requests
    // (a message box that closed over the page, a return to full screen, a
    // page change) may have left any part of the page erased or covered: the
    // page paints whole.
    RECT update{};
    const bool pending = GetUpdateRect(window, &update, FALSE);
    RECT reach{};
    UnionRect(&reach, &PartialArea, &update);
    const bool whole = pending && !EqualRect(&reach, &PartialArea);
    if (window == MainWindow) PartialArea = RECT{};
    if (whole) InvalidateRect(window, nullptr, FALSE);
    const bool outer = PaintingWhole;
    PaintingWhole = whole;
    const PageEntry* entry = FindPage(CurrentPage);
    Dispatch(window, entry ? entry->painter : nullptr);
    PaintingWhole = outer;
    KeepPopupTextView(TextViewWindow);
}

void OnPopupPaint(HWND popup) {
    const HWND shown = TextViewWindow;
    const PopupEntry* entry = FindPopup(PopupPage);
    Dispatch(popup, entry ? entry->painter : nullptr);
    if (popup == PopupWindow) KeepPopupTextView(shown);
}

void ShowPage(HWND window, int page) {
    CurrentPage = page;
    PageControlsCreated = 0;
    InvalidateScreen(window, ScreenMode);
}

bool PlaceFromTable(int popup, PopupPlace* place) {
    const PopupEntry* entry = FindPopup(popup);
    if (!entry) return false;
    const PopupPlace& p = IsTallMode() ? entry->tall : entry->other;
    if (p.right <= p.left || p.bottom <= p.top) return false;
    *place = p;
    return true;
}

void OpenPopup(int popup) {
    PopupPage = popup;
    PopupControlsCreated = 0;
    PopupPlace p{0, 0, 240, 240};
    PlaceFromTable(popup, &p);
    CreatePopupWindow(AppInstance, p.left, p.top, p.right - p.left, p.bottom - p.top);
}

void KeepPopupInFront() {
    // A disabled pop-up is left alone, as it is while a message box it owns is up.
    if (!PopupOpen() || !IsWindowVisible(PopupWindow) || !IsWindowEnabled(PopupWindow)) return;
    // Activation raises it and gives it the focus.
    ShowWindow(PopupWindow, SW_SHOWNORMAL);
    KeepPopupTextView(TextViewWindow);
}

ATOM RegisterPopupWindowClass(HINSTANCE instance, LPCWSTR className) {
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PopupWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = className;
    return RegisterClassW(&wc);
}

int CreatePopupWindow(HINSTANCE instance, int x, int y, int width, int height) {
    // One pop-up at a time: an open one goes before the next one opens.
    if (PopupWindow && IsWindow(PopupWindow)) {
        HWND open = PopupWindow;
        PopupWindow = nullptr;
        DestroyWindow(open);
    }
    PanelHeight = ScaledY(height);
    RegisterPopupWindowClass(instance, u"PopUp");
    PopupWindow = CreateWindowExW(0, u"PopUp", u"PopUp", WS_VISIBLE, ScaledX(x), ScaledY(y),
                                  ScaledX(width), ScaledY(height), nullptr, nullptr, instance,
                                  nullptr);
    if (!PopupWindow) {
        PopupPage = 0;
        PopupControlsCreated = 0;
        return 0;
    }
    ShowWindow(PopupWindow, SW_SHOW);
    UpdateWindow(PopupWindow);
    return 1;
}

void MovePopupWindow(int x, int y, int width, int height) {
    if (!PopupWindow || !IsWindow(PopupWindow)) return;
    PanelHeight = ScaledY(height);
    MoveWindow(PopupWindow, ScaledX(x), ScaledY(y), ScaledX(width), ScaledY(height), TRUE);
    // The panel is drawn to PanelHeight: all of it repaints.
    InvalidateRect(PopupWindow, nullptr, FALSE);
}

void ClosePopupWindow(HWND popup) {
    if (popup == PopupWindow) {
        PopupControlsCreated = 0;
        PopupPage = 0;
    }
    DestroyWindow(popup);
}

void OnPopupTap(HWND popup, int x, int y) {
    // The close box is in logical units: in a large mode a tap at device 440, 20 becomes 220, 10
    // and closes the pop-up.
    if (IsLargeMode()) {
        x /= 2;
        y /= 2;
    }
    if (PopupPage != 0 && x >= 218 && x <= 236 && y >= 5 && y <= 22) ClosePopupWindow(popup);
}

LRESULT PopupWindowProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (Program->popupShellCalls) SHHandleWMActivate(popup, wParam, lParam, &PopupActivateInfo, 0);
        return 0;
    case WM_PAINT:
        OnPopupPaint(popup);
        return 0;
    case WM_WININICHANGE:
        if (Program->popupShellCalls) SHHandleWMSettingChange(popup, wParam, lParam, &PopupActivateInfo);
        return 0;
    case WM_KILLFOCUS:
        return 0;
    case WM_KEYUP:
        ScrollTextView(wParam);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == Program->popupOkId && PopupPage != 0) ClosePopupWindow(popup);
        return 0;
    case WM_CREATE:
        return 0;
    // The children still exist while their parent handles WM_DESTROY, so the walk up the parents
    // still works here.
    case WM_DESTROY:
        // The keys go back to the page's view, when it still stands.
        if (TextViewWindow && IsOrInside(TextViewWindow, popup)) {
            const HWND page = PageViewBehindPopup;
            TextViewWindow = page && IsWindow(page) && IsOrInside(page, MainWindow) ? page : nullptr;
        }
        PageViewBehindPopup = nullptr;
        return 0;
    case WM_LBUTTONDOWN:
        OnPopupTap(popup, LOWORD(lParam), HIWORD(lParam));
        return 0;
    default:
        return DefWindowProcW(popup, message, wParam, lParam);
    }
}

void PaintInfoPopup(HWND popup, HDC dc, LPCWSTR title, LPCWSTR (*buildText)()) {
    if (!SupportedMode()) return;
    DrawFramedPanel(dc, title);
    if (PopupControlsCreated != 0) return;
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(80), ScaledY(206),
                    ScaledX(80), ScaledY(22), popup, ControlId(Program->popupOkId), AppInstance,
                    nullptr);
    LPCWSTR text = buildText ? buildText() : TextBuffer;
    TextViewWindow = CreateWindowExW(
        0, u"EDIT", text,
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE,
        ScaledX(10), ScaledY(34), ScaledX(220), ScaledY(160), popup, ControlId(IdText1), AppInstance,
        nullptr);
    TextBuffer[0] = 0;
    PopupControlsCreated = 1;
}

void DestroyPageControl(HWND parent, int id) {
    HWND control = GetDlgItem(parent, id);
    if (!control) return;
    // Handles to the control or to something inside it are dropped first, so that neither shared
    // view keeps pointing at a destroyed window.
    if (TextViewWindow && IsOrInside(TextViewWindow, control)) TextViewWindow = nullptr;
    if (PageViewBehindPopup && IsOrInside(PageViewBehindPopup, control)) PageViewBehindPopup = nullptr;
    DestroyWindow(control);
}

void ScrollTextView(WPARAM key) {
    if (TextViewWindow && !IsWindow(TextViewWindow)) TextViewWindow = nullptr;
    if (!TextViewWindow) return;
    if (key == VK_UP)
        SendMessageW(TextViewWindow, WM_VSCROLL, SB_LINEUP, 0);
    else if (key == VK_DOWN)
        SendMessageW(TextViewWindow, WM_VSCROLL, SB_LINEDOWN, 0);
}
