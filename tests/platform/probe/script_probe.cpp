// A tiny program for the script test: it logs what reaches it on standard
// output (and each paint that follows a pen-down), draws a red square where
// it is tapped, shows a message box when M
// is released (and paints a band in the colour of the answer), logs the
// clock when T is released, ignores the close request once I was
// released, and logs the commands of its two buttons (11 and 12).
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "lumenfold/platform.h"

namespace {

// The client position of one release. Painting draws it as a square of 10 by 10 pixels reaching 5
// to each side.
struct Mark {
    int x, y;
};
// Grows with each release and is never cleared. Every paint starts from white and draws the whole
// list again, so earlier squares survive a repaint.
std::vector<Mark> g_marks;
// White at first, the same as the background, so the band can't be seen until a box has been
// answered.
COLORREF g_band = RGB(255, 255, 255);
bool g_ignoreClose = false;
// Set by a pen-down and cleared by the next paint, so one press yields one "paint" line however
// many paints follow.
bool g_logPaint = false;

// Ends each entry with a newline and flushes it. Output to a pipe is normally buffered in blocks,
// and a reader waiting for a line would otherwise not get it in time.
void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

// The right and bottom edges are not filled, as usual for FillRect. The brush is made and deleted
// within the call.
void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT r{left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The casts to short keep the sign of coordinates left of or above the client area: a low word
    // of 0xFFFB becomes -5. Only the mouse cases use the two values.
    int x = short(LOWORD(lp)), y = short(HIWORD(lp));
    switch (msg) {
    case WM_LBUTTONDOWN:
        Log("down %d %d", x, y);
        g_logPaint = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE: Log("move %d %d", x, y); return 0;
    case WM_LBUTTONUP:
        Log("up %d %d", x, y);
        g_marks.push_back({x, y});
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_KEYDOWN: Log("keydown %u%s", unsigned(wp), (lp & 0x20000000) ? " ctrl" : ""); return 0;
    case WM_KEYUP:
        Log("keyup %u%s", unsigned(wp), (lp & 0x20000000) ? " ctrl" : "");
        if (wp == 'M') {
            // The handler stays inside this call until the box is answered, so "answer" comes
            // after every line logged while the box was up.
            int answer = MessageBoxW(hwnd, u"Line one\nLine two", u"Probe", MB_YESNO);
            Log("answer %d", answer);
            // Green for Yes, and the other colour for any other answer.
            g_band = answer == IDYES ? RGB(0, 160, 0) : RGB(0, 0, 200);
            InvalidateRect(hwnd, nullptr, TRUE);
        } else if (wp == 'T') {
            Log("tick %u", unsigned(GetTickCount()));
        } else if (wp == 'I') {
            g_ignoreClose = true;
        }
        return 0;
    case WM_CHAR: Log("char %04x", unsigned(wp)); return 0;
    case WM_COMMAND: Log("command %d", int(LOWORD(wp))); return 0;
    case WM_SETTINGCHANGE:
        Log("setting %dx%d", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (g_logPaint) Log("paint");
        g_logPaint = false;
        RECT client;
        GetClientRect(hwnd, &client);
        // White first, then the band over the top 20 pixels, then the marks, so a square near the
        // top edge lies over the band.
        Fill(dc, 0, 0, client.right, client.bottom, RGB(255, 255, 255));
        Fill(dc, 0, 0, client.right, 20, g_band);
        for (const Mark& m : g_marks) Fill(dc, m.x - 5, m.y - 5, m.x + 5, m.y + 5, RGB(255, 0, 0));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        if (g_ignoreClose) {
            Log("close ignored");
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(7);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = u"ScriptProbe";
    RegisterClassW(&wc);
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HWND hwnd = CreateWindowExW(0, u"ScriptProbe", u"Probe", WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                                instance, nullptr);
    // For a child window the menu argument carries its id, which comes back in the low word of
    // WM_COMMAND.
    for (int id : {11, 12})
        CreateWindowExW(0, u"button", id == 11 ? u"One" : u"Two", WS_CHILD | WS_VISIBLE, 150,
                        id == 11 ? 150 : 260, 40, 20, hwnd, reinterpret_cast<HMENU>(uintptr_t(id)),
                        instance, nullptr);
    HDC dc = GetDC(hwnd);
    Log("start %dx%d dpi %d", w, h, GetDeviceCaps(dc, LOGPIXELSX));
    ReleaseDC(hwnd, dc);
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    // The loop ends on WM_QUIT, for which GetMessageW returns 0. TranslateMessage is what turns
    // key messages into the WM_CHAR that the probe logs.
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Log("quit %d", int(msg.wParam));
    return int(msg.wParam);
}
