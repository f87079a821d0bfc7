// Lumenfold platform layer: the one header the programs include.
//
// It declares, with our own declarations, the handheld platform names the
// programs are written against (windows and messages, GDI, standard controls,
// registry, shell calls, message boxes, time, the pseudo-random generator),
// with the platform's numeric values, so that literals such as 42, 224, 38
// and 40 keep their meaning.  The implementation lives in platform/src.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Basic types
// ---------------------------------------------------------------------------
typedef char16_t WCHAR;  // UTF-16 code unit: records and 2048-unit buffers are exact
// A plain pointer to mutable code units that carries no length, so a call that writes through one
// takes a capacity beside it where the write is to be bounded.
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef uint8_t BYTE;
typedef BYTE* LPBYTE;
typedef uint16_t WORD;
// Fixed at 32 bits instead of being built on `long`, which has 64 bits on many hosts. Tick counts,
// colours and masks therefore wrap and compare alike everywhere.
typedef uint32_t DWORD;
typedef DWORD* LPDWORD;
typedef uint32_t UINT;
// Also exactly 32 bits, so RECT takes 16 bytes and POINT 8, whatever the host's own `long` is.
typedef int32_t LONG;
typedef int BOOL;
typedef int INT;
typedef uint32_t COLORREF;
typedef uint16_t ATOM;
typedef void* LPVOID;
typedef void* HANDLE;
// As wide as a pointer, because messages carry handles and addresses in these parameters. The
// controls pass their own HWND to the parent in an LPARAM, and a 32-bit type would cut it on a
// 64-bit host.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t LONG_PTR;
typedef uintptr_t UINT_PTR;
typedef DWORD REGSAM;
typedef long HRESULT;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef WINAPI
#define WINAPI
#endif

// Gives each handle kind its own struct tag, so the compiler rejects an HDC where an HWND is
// wanted. The structs get no body here, so a handle can be stored, compared and tested for null
// but not dereferenced. The macro leaves out the last semicolon, which the line using it supplies.
#define LF_DECLARE_HANDLE(name) \
    struct name##__;            \
    typedef struct name##__* name
LF_DECLARE_HANDLE(HWND);
LF_DECLARE_HANDLE(HDC);
LF_DECLARE_HANDLE(HFONT);
LF_DECLARE_HANDLE(HPEN);
LF_DECLARE_HANDLE(HBRUSH);
LF_DECLARE_HANDLE(HBITMAP);
LF_DECLARE_HANDLE(HINSTANCE);
LF_DECLARE_HANDLE(HICON);
LF_DECLARE_HANDLE(HCURSOR);
LF_DECLARE_HANDLE(HMENU);
LF_DECLARE_HANDLE(HACCEL);
LF_DECLARE_HANDLE(HKEY);
// Untyped on purpose of use: a pen, brush, font or bitmap converts to it implicitly, so one
// SelectObject and one DeleteObject serve them all. In C++ the way back to HPEN or HBRUSH needs a
// cast.
typedef void* HGDIOBJ;
typedef HKEY* PHKEY;

// A bare function pointer with no room for an object, so a procedure has to find its per-window
// state from the HWND. The button and the combo box do so with a map keyed by the handle.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// By convention right and bottom lie just outside the area, so width is right - left with no + 1.
// A rectangle with left 10 and right 30 is 20 pixels wide and covers columns 10 to 29.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// Filled by BeginPaint and handed unchanged to EndPaint; one belongs to one paint cycle and should
// not be reused across windows.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

// WM_CREATE passes a pointer to this in lParam. Take what is needed during that message and keep
// no pointer to the struct: the combo box reads its full height from cy, and its drop list reads
// its owner from lpCreateParams.
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Height stands before width, and y before x, the reverse of CreateWindowExW's parameters.
    // Fill or read these by name, since a positional initializer in the usual order would swap
    // them without a compiler error.
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// Counts the terminating zero, so a face name has at most 31 code units.
#define LF_FACESIZE 32
struct LOGFONTW {
    // The sign matters: a negative height asks for that character height, a positive one for that
    // cell height, which includes the internal leading. Minus 20 therefore gives larger glyphs
    // than plus 20.
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};

struct LOGPEN {
    UINT lopnStyle;
    // A POINT although a pen has one width: x holds it and y is ignored.
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    // Part of tmHeight already, whereas tmExternalLeading is extra space to be added between
    // lines.
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

// What key means depends on fVirt: with FVIRTKEY it is a virtual key code, without it a character
// code. The value 0x28 is the Down key in the first case and an opening parenthesis in the second.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct SHACTIVATEINFO {
    // Holds the size of the struct in bytes, which the caller sets before handing it to the shell
    // calls.
    DWORD cbSize;
    HWND hwndLastFocus;
    UINT fSipUp : 1;
    UINT fSipOnDeactivation : 1;
    UINT fActive : 1;
    UINT fReserved : 29;
};

// Declared without a body, so programs can pass only a pointer to it, in practice nullptr, to
// RegCreateKeyExW.
struct SECURITY_ATTRIBUTES;

// ---------------------------------------------------------------------------
// Macros
// ---------------------------------------------------------------------------
#define RGB(r, g, b) \
    ((COLORREF)(((BYTE)(r)) | ((DWORD)((BYTE)(g)) << 8) | ((DWORD)((BYTE)(b)) << 16)))
// Red sits in the lowest byte, the reverse of the usual RRGGBB notation: RGB(255, 128, 0) is
// 0x000080FF, from which this gives 255 and GetBValue gives 0.
#define GetRValue(c) ((BYTE)((c)&0xFF))
#define GetGValue(c) ((BYTE)(((c) >> 8) & 0xFF))
#define GetBValue(c) ((BYTE)(((c) >> 16) & 0xFF))
// The result is unsigned. A coordinate of -5 packed into a message comes out as 65531, so signed
// values must go through a 16-bit signed type before use.
#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xFFFF))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xFFFF))
// Each half is masked to 16 bits before they are joined, so a negative low half cannot spill into
// the high one: MAKELONG(-1, 2) is 0x0002FFFF.
#define MAKELONG(a, b) ((LONG)(((WORD)(((uintptr_t)(a)) & 0xFFFF)) | ((DWORD)((WORD)(((uintptr_t)(b)) & 0xFFFF))) << 16))
// The step through DWORD stops sign extension. MAKELONG(1, 0x8000) is a negative LONG, and widened
// directly to 64 bits it would fill the upper half with ones; this way it stays 0x80000001.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// Carries a 16-bit number in a pointer parameter. The result is not an address and must not be
// read through; IS_INTRESOURCE tells the two apart.
#define MAKEINTRESOURCEW(i) ((LPWSTR)((uintptr_t)((WORD)(i))))
// A null pointer passes this test too, so a caller that treats null differently must check for it
// first.
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------
#define WM_NULL 0x0000
// Arrives while CreateWindowExW is still running, so the creator has no handle yet. The controls
// build their state here; messages that come earlier find none and go to DefWindowProcW.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
// A nonzero answer says that the background needs no more erasing. The button and combo windows
// answer 1 and cover their area in WM_PAINT instead, which avoids a flash of background.
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_WININICHANGE 0x001A
// The same number as WM_WININICHANGE, so one switch cannot have a case for both.
#define WM_SETTINGCHANGE WM_WININICHANGE
#define WM_CANCELMODE 0x001F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
// Goes to the window that loses the pen, even when it let go itself with ReleaseCapture. The
// controls clear their tracking flag or set a closing flag before releasing, so that this message
// does not cancel or repeat work.
#define WM_CAPTURECHANGED 0x0215
#define WM_HOTKEY 0x0312
#define WM_USER 0x0400
#define WM_APP 0x8000

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

#define MK_LBUTTON 0x0001

#define SIZE_RESTORED 0

// ---------------------------------------------------------------------------
// Window styles, classes, creation
// ---------------------------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
// Made of two bits, one of which is WS_BORDER. To test for a caption, compare (style & WS_CAPTION)
// with WS_CAPTION itself; a plain nonzero test also accepts a window with just a border.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
// Marks the first control of a group, which runs until the next sibling with this bit. The radio
// buttons use it to find whom to uncheck.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_NOACTIVATE 0x08000000L

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002

#define CW_USEDEFAULT ((int)0x80000000)

// Negative indexes name the window's built-in fields; zero and up are byte offsets into the extra
// space asked for with cbWndExtra.
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)
#define GWL_USERDATA (-21)
#define GWLP_USERDATA GWL_USERDATA
#define GWL_WNDPROC (-4)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_SHOWNA 8

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYCAPTION 4

#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_READONLY 0x0800L
// Notification codes travel in the high half of WM_COMMAND's wParam, with the control's id in the
// low half and its handle in lParam.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EM_SETSEL 0x00B1
#define EM_GETLINECOUNT 0x00BA
#define EM_GETFIRSTVISIBLELINE 0x00CE

#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_AUTORADIOBUTTON 0x00000009L
// The button kinds are numbers in the low four bits, not separate flags. BS_AUTORADIOBUTTON is 9,
// binary 1001, and shares a bit with BS_DEFPUSHBUTTON, so mask first and then compare for
// equality.
#define BS_TYPEMASK 0x0000000FL
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_PUSHED 0x0004
// Being zero, it looks the same as the high half of a menu command. The control's handle in lParam
// tells the two apart.
#define BN_CLICKED 0

#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_AUTOHSCROLL 0x0040L
#define CB_ADDSTRING 0x0143
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETDROPPEDSTATE 0x0157
// Means both failure and no selection. Compare it as a signed value, since -1 turns into a huge
// index once converted to an unsigned type.
#define CB_ERR (-1)
#define CBN_SELCHANGE 1
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8

#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
// Virtual key codes overlap with character codes: 0x21 here is Page Up, but an exclamation mark in
// WM_CHAR. Do not mix the two kinds of message in one table.
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E

#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_YESNO 0x00000004L
// Button sets are numbers within this mask and icons numbers within MB_ICONMASK.
// MB_ICONEXCLAMATION, 0x30, holds the bits of both the hand (0x10) and the question mark (0x20),
// so compare the masked value instead of testing bits.
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0L
#define MB_APPLMODAL 0x00000000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TOPMOST 0x00040000L

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// ---------------------------------------------------------------------------
// Shell library
// ---------------------------------------------------------------------------
#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_SHOWSIPBUTTON 0x0004
#define SHFS_HIDESIPBUTTON 0x0008
#define SHFS_SHOWSTARTICON 0x0010
#define SHFS_HIDESTARTICON 0x0020

#define SPI_SETSIPINFO 224
#define SETTINGCHANGE_RESET 0x3002

// ---------------------------------------------------------------------------
// GDI
// ---------------------------------------------------------------------------
#define SRCCOPY 0x00CC0020UL
#define PS_SOLID 0
#define PS_DASH 1
#define PS_NULL 5
#define TRANSPARENT 1
#define OPAQUE 2

#define DT_TOP 0x00000000
// Zero, like DT_TOP: these are the defaults and cannot be tested for with a bitwise and.
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
// Measures instead of drawing: the rectangle passed in is changed to fit the text, so give it a
// copy if the original is still needed.
#define DT_CALCRECT 0x00000400
// Without it an ampersand is not drawn but underlines the next character, which spoils text typed
// by a user.
#define DT_NOPREFIX 0x00000800
#define DT_EDITCONTROL 0x00002000
#define DT_END_ELLIPSIS 0x00008000

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define FW_BLACK 900

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13

// Cannot clash with a real colour, because RGB leaves the top byte zero.
#define CLR_INVALID 0xFFFFFFFF

// ---------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------
#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000UL)
// A fixed number in a handle's clothing, not the address of anything. The root keys are always
// open and need no RegCloseKey.
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001UL)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002UL)

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_READ 0x20019
// Shares the bit 0x20000 with KEY_READ, so a nonzero (sam & KEY_READ) does not prove read access;
// compare the whole mask.
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#define REG_OPTION_NON_VOLATILE 0x00000000L
#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_MULTI_SZ 7
#define REG_CREATED_NEW_KEY 0x00000001L
#define REG_OPENED_EXISTING_KEY 0x00000002L

// Registry calls return the error code itself, so zero is success. That is the opposite of the
// BOOL calls, and `if (RegOpenKeyExW(...))` takes the failure branch.
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BAD_PATHNAME 161L
#define ERROR_MORE_DATA 234L
#define ERROR_BADKEY 1010L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_REGISTRY_IO_FAILED 1016L

#define S_OK ((HRESULT)0L)
#define STRSAFE_E_INSUFFICIENT_BUFFER ((HRESULT)0x8007007AL)
#define STRSAFE_E_INVALID_PARAMETER ((HRESULT)0x80070057L)

// ---------------------------------------------------------------------------
// Windows and messages
// ---------------------------------------------------------------------------
ATOM RegisterClassW(const WNDCLASSW* wc);
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// WM_DESTROY is handled before this returns, so a pointer to the window's state held by the caller
// may be dead afterwards.
BOOL DestroyWindow(HWND hwnd);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL UpdateWindow(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL ClientToScreen(HWND hwnd, POINT* pt);
BOOL ScreenToClient(HWND hwnd, POINT* pt);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
// The focus messages run inside this call, and their handlers may destroy windows. Look up
// per-window state again afterwards, as the button and the combo box do.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int capacity);
int GetWindowTextLengthW(HWND hwnd);
LONG_PTR GetWindowLongW(HWND hwnd, int index);
LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value);
#define GetWindowLongPtrW GetWindowLongW
#define SetWindowLongPtrW SetWindowLongW
int GetClassNameW(HWND hwnd, LPWSTR buffer, int capacity);

// Runs the receiver's procedure before returning, so the caller can be re-entered or destroyed
// meanwhile; PostMessageW only queues the message.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Zero means WM_QUIT and -1 an error, so a loop that tests merely for nonzero keeps running on
// errors.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
void PostQuitMessage(int exitCode);

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
// Nonzero means that the key was handled as a command; the message must then not be translated or
// dispatched as well.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* msg);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
int GetSystemMetrics(int index);
int GetDeviceCaps(HDC dc, int index);

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
int MessageBeep(UINT type);

// ---------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------
BOOL SetRect(LPRECT r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT r);
BOOL CopyRect(LPRECT dst, const RECT* src);
BOOL IsRectEmpty(const RECT* r);
BOOL PtInRect(const RECT* r, POINT pt);
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b);
BOOL OffsetRect(LPRECT r, int dx, int dy);
// Moves every edge, so the size changes by twice the amount: left 10 and right 20 with dx 3 become
// 7 and 23. Negative amounts shrink.
BOOL InflateRect(LPRECT r, int dx, int dy);
BOOL EqualRect(const RECT* a, const RECT* b);

// ---------------------------------------------------------------------------
// GDI
// ---------------------------------------------------------------------------
HGDIOBJ GetStockObject(int index);
// Returns the object that was selected before. Keep it and select it back before deleting your
// own, because an object must not be deleted while a device context holds it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, LPVOID out);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HFONT CreateFontIndirectW(const LOGFONTW* font);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
BOOL TransparentImage(HDC dst, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX,
                      LONG srcY, LONG srcWidth, LONG srcHeight, COLORREF transparent);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// The end point itself is not drawn, so joined segments do not paint their shared pixel twice.
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const int* dx);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// Can only narrow the clip area. To widen it again, bracket the call with SaveDC and RestoreDC, as
// the drop list's painting does.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// ---------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options,
                     REGSAM sam, SECURITY_ATTRIBUTES* security, PHKEY result,
                     LPDWORD disposition);
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM sam, PHKEY result);
// The size is in bytes and works both ways: the buffer's capacity going in, the length of the data
// coming out. A text of 5 characters with its terminator takes 12 bytes.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD size);
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);
LONG RegCloseKey(HKEY key);

// The store keeps a key's file that it cannot read whole beside the key, as
// "<key>.reg.damaged-<time>", and reads what it can.  RegKeptAside: the path
// of the file kept so when this handle opened the key (empty when the file
// was sound).  RegKeepAside: keeps the key's file as it is now aside in the
// same way, for a value that the program cannot use whole, and gives its
// path (empty when there is no file or it cannot be kept).  A handle keeps
// one file at the most: after the first, both give that one.
namespace lf {
std::string RegKeptAside(HKEY key);
std::string RegKeepAside(HKEY key);
}  // namespace lf

// ---------------------------------------------------------------------------
// Shell library
// ---------------------------------------------------------------------------
BOOL SHFullScreen(HWND hwnd, DWORD state);
BOOL SHHandleWMActivate(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info,
                        DWORD flags);
BOOL SHHandleWMSettingChange(HWND hwnd, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info);

// ---------------------------------------------------------------------------
// Time, strings, the framework's message box
// ---------------------------------------------------------------------------
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
int lstrlenW(LPCWSTR text);
LPWSTR lstrcpynW(LPWSTR dst, LPCWSTR src, int capacity);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
// Bounded copy and append: the result is always terminated within `capacity`
// units; a text that does not fit is cut and STRSAFE_E_INSUFFICIENT_BUFFER returned.
HRESULT StringCchCopyW(LPWSTR dst, size_t capacity, LPCWSTR src);
// The capacity is that of the whole buffer, not of the space left: with "abc" in a buffer of 8,
// pass 8, and 4 more units fit before the terminator.
HRESULT StringCchCatW(LPWSTR dst, size_t capacity, LPCWSTR src);
HRESULT StringCchLengthW(LPCWSTR text, size_t maxLength, size_t* length);

// The framework's modal box: caption is the program's file name, one OK
// button, the exclamation icon unless the type names another.
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);

// The program's entry point, written by each program and called by the host.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

// The classic 15-bit linear congruential generator of the device's C runtime,
// kept apart from the C library's rand.
namespace lf {
// Seeds lf::rand only. Outside this namespace an unqualified srand or rand means the C library's,
// with a separate state, so write the lf:: prefix.
void srand(unsigned int seed);
int rand();
// The largest value, 32767, so there are 32768 different results. The C library's RAND_MAX is a
// macro and may be larger; do not scale by it.
constexpr int RAND_MAX_VALUE = 0x7FFF;
}  // namespace lf
