// The application shell and drawing kit shared by the four programs:
// start-up and the message loop, screen modes and scaling, the stored
// records, the drawing primitives, the tab header and framed panel, page and
// pop-up dispatch, and the profile pages.
//
// A program describes itself with a ShellParameters table (names, resources,
// records, bitmaps, page and pop-up tables, its window procedure) and calls
// RunProgram from its WinMain.  Everything else is plain globals and
// functions, shared by the program's own pages.
#pragma once

#include "lumenfold/platform.h"
#include "records.h"

// ---------------------------------------------------------------------------
// What a program hands the shell
// ---------------------------------------------------------------------------
using PagePainter = void (*)(HWND window, HDC dc);
// A tap or a pen-up on a page: logical position (already halved in the large modes).
using PageTap = void (*)(HWND window, int x, int y);
// A child control's WM_COMMAND on a page: the control's id.
using PageCommand = void (*)(HWND window, int id);
// A key released on a page (WM_KEYUP's virtual key).
using PageKey = void (*)(HWND window, WPARAM key);
// A settings change (a rotation): the page drops the controls it lays out by
// mode, so that its next paint builds them again for the new layout.
using PageTeardown = void (*)(HWND window);

// One page of a program.  The shell dispatches the main window's messages to
// the entry of CurrentPage; a null handler means the page takes no such input
// (for keys: the shell's own, which scroll TextViewWindow).
struct PageEntry {
    int page;
    PagePainter painter;            // paints the page, whole or in part
    PageTap tap = nullptr;          // WM_LBUTTONDOWN
    bool tapsUnderPopup = false;    // taps and pen-ups reach it while a pop-up is open
    PageCommand command = nullptr;  // WM_COMMAND
    PageTap penUp = nullptr;        // WM_LBUTTONUP
    PageKey keyUp = nullptr;        // WM_KEYUP
    PageTeardown teardown = nullptr;  // WM_WININICHANGE, before the shell's own rules
};

// Where a pop-up stands, in logical units of the 240-wide frame.
struct PopupPlace {
    int left, top, right, bottom;
};

// One pop-up of a program: its painter and its place, one for the tall
// modes (1 and 3) and one for the others.  OpenPopup opens it there, and a
// rotation moves it to the place of the new mode.  A place left empty (all
// zero) opens it at 240 x 240 at the top, and a rotation leaves it there.
struct PopupEntry {
    int popup;
    PagePainter painter;
    PopupPlace tall = {};
    PopupPlace other = {};
};

// The two profile pages that the shell draws and drives for the programs
// with profiles; their page tables list them under these numbers.
constexpr int ProfilesPage = 1;
constexpr int ProfileSetupPage = 2;

// A first-run value written into the status record: a byte or a 32-bit word.
struct StatusSeed {
    int offset;
    int size;  // 1 or 4
    int32_t value;
};

struct FramePanelBitmapSet {
    int top;     // 240 x 26 / 480 x 52, with the close box
    int left;    // 4 x 30 / 8 x 60 tiles
    int right;
    int bottom;  // 240 x 4 / 480 x 8
};

struct TabCornerBitmaps {
    int leftSmall, rightSmall;  // 4 x 30
    int leftLarge, rightLarge;  // 8 x 60
};

enum TabHeaderStyle {
    TabBannerStrip,  // the banner bitmap (480 x 32) twice across, twice down in the large modes
    TabBannerTall,   // the banner bitmap (480 x 64, drawn 240 x 32 in the small modes)
    TabBlueBand,     // a dark blue band, the tab sized by its title
};

enum ProfileSetupBackground {
    SetupBannerRows,     // rows of setupBitmap (640 x 32)
    SetupPicture,        // setupBitmap (240 x 320), and setupSideBitmap (40 x 240) at the right in landscape
    SetupSolidBlue,      // a dark blue ground
};

struct ProfileDefaults {
    LPCWSTR fields[6];  // Name, Surname, BirthDay, BirthMonth, BirthYear, GenderOrBirthTime
};

struct ShellParameters {
    // Start-up
    LPCWSTR className;
    LPCWSTR windowTitle;
    int iconId;
    int acceleratorId;
    LPCWSTR unsupportedScreenText;
    LPCWSTR registryKeyPath;
    DWORD startupPauseMs;
    WNDPROC mainWindowProc;
    // Records
    bool hasPrefs;
    ProfileDefaults profileDefaults;
    int gameStatusSize;
    int statusInitialisedOffset;
    const StatusSeed* statusSeeds;
    int statusSeedCount;
    int statusZeroFrom, statusZeroTo;  // bytes zeroed at the first run ([from, to))
    int selectedProfileOffset;         // -1: no profiles
    int detailLevelOffset;             // -1: none
    void (*sanitizeGameStatus)(BYTE* record);  // the program's own checks, or null
    // What a cleared profile also loses: `clearSize` bytes at
    // clearOffset + (profile - 1) * clearStride (0 bytes: nothing).
    int clearOffset, clearStride, clearSize;
    // Pages and pop-ups
    const PageEntry* pages;
    int pageCount;
    const PopupEntry* popups;
    int popupCount;
    int popupOkId;             // the pop-up's OK button
    bool popupShellCalls;      // the pop-up forwards activation and settings to the shell library
    // Chrome
    FramePanelBitmapSet panelSmall, panelLarge;
    bool panelWideInLandscape;  // the panel's white fill is 320 wide in modes 2 and 4
    TabHeaderStyle tabStyle;
    int tabBanner;              // the banner bitmap of the two banner styles
    TabCornerBitmaps tabCorners;
    // Profile pages
    int profileTabWidth;     // tab width (banner styles) or title offset (blue band)
    bool headerRightFollowsHeaderX;
    int iconPairSmall, iconPairLarge;  // 50 x 29 / 100 x 58: edit above, clear below
    int arrowSmall, arrowLarge;        // 28 x 14 / 56 x 28
    int backSmall, backLarge;          // 32 x 28 / 64 x 56
    LPCWSTR actionLabel;
    int actionId;
    bool actionInLandscape;
    void (*profilesAction)();  // what the action button leads to (page and state)
    int setupOkId;
    LPCWSTR lastFieldLabel;
    LPCWSTR lastFieldHint;
    ProfileSetupBackground setupBackground;
    int setupBitmap, setupSideBitmap;  // what the setup background draws
};

// The running program's parameters (set by RunProgram or InstallProgram).
extern const ShellParameters* Program;

// Installs a program's parameters without starting it (tests, and RunProgram).
void InstallProgram(const ShellParameters* program);
// WinMain's body for the installed program: start-up, then the message loop.
int RunProgram(const ShellParameters* program, HINSTANCE instance, int showCommand);
// Puts every global of the shell back to its state at process start.
void ResetShell();

// ---------------------------------------------------------------------------
// Start-up and the message loop
// ---------------------------------------------------------------------------
extern HINSTANCE AppInstance;
extern HWND MainWindow;

BOOL InitInstance(HINSTANCE instance, int showCommand);
ATOM RegisterMainWindowClass(HINSTANCE instance, LPCWSTR className);
int RunMessageLoop(HINSTANCE instance);

// ---------------------------------------------------------------------------
// Screen modes and scaling
// ---------------------------------------------------------------------------
extern int ScreenMode;      // 1..6, 7 unsupported, 0 before start-up
extern double ScaleX;
extern double ScaleY;

constexpr int UnsupportedScreenMode = 7;
constexpr int LandscapeShift = 40;

// The mode of a screen size: 1..6, or 7 for any unsupported size.
int ClassifyScreen(int width, int height);
// ScaleX / ScaleY of a dots-per-inch value (96 and 131 give exactly 1.0).
double ScaleForDpi(int dpi);
// Reads the screen size again and follows it when it is a supported one.
void ReclassifyScreen();
bool IsLargeMode();
bool IsLandscapeMode();
// ScreenMode is one of the six supported modes (1..6).
bool SupportedMode();
// The tall screens, 240 x 320 and 480 x 640 (modes 1 and 3).
bool IsTallMode();
// trunc(value x ScaleX) and trunc(value x ScaleY).
int ScaledX(int value);
int ScaledY(int value);

void InvalidateScreen(HWND window, int mode);
// A page's partial repaint: asks for a repaint of a rectangle given in
// logical units, scaled by the display's factors and, where those are not
// the doubling of the large modes, also where the kit draws it.  The shell
// remembers the area, so that a paint of no more than what the pages asked
// for this way is a partial one (see WholePagePaint).
void InvalidatePageRect(HWND window, int left, int top, int right, int bottom);

// ---------------------------------------------------------------------------
// Small questions every page asks
// ---------------------------------------------------------------------------
// (x, y) lies in the box, edges included.
bool Inside(int x, int y, int left, int top, int right, int bottom);
// A child control's id in the form CreateWindowExW takes it.
HMENU ControlId(int id);

// ---------------------------------------------------------------------------
// Stored records
// ---------------------------------------------------------------------------
extern PrefsRecord PrefsData;
extern BYTE GameStatusData[GameStatusCapacity];
extern LPCWSTR RegistryKeyPath;
// The open key while a load or a save runs; null at any other time.
extern HKEY SettingsKey;
extern const LPCWSTR PrefsValueName;
extern const LPCWSTR GameStatusValueName;

void LoadStoredRecords();
// Writes both records; true when both went through.
bool SaveStoredRecords();
// Writes both records unless they are as this function last wrote them (and
// that write went through): for pages that store on every paint, so that a
// paint is not a commit.  True when the store holds them.
bool StoreChangedRecords();
// Forgets what StoreChangedRecords last wrote, so that it writes next time.
void ForgetStoredRecords();
// Makes loaded records safe: terminated texts, the selection and the detail
// level in range, and the program's own checks.
void SanitizeStoredRecords();
// Writes a text into a profile field: the whole field is cleared first and
// the text cut to the field's capacity.
void StoreProfileText(ProfileRecord& profile, int field, LPCWSTR text);
// Gives a profile the program's default texts.
void SetProfileDefaults(ProfileRecord& profile);
// The stored selection, and the profile it picks (1 when outside 1..3).
int SelectedProfile();
int PickedProfile();
void SetSelectedProfile(int profile);
// Shows "Cannot read values" once per process, and never while a paint runs.
void ReportRegistryFailure();

// ---------------------------------------------------------------------------
// Drawing primitives (logical positions, doubled in the large modes)
// ---------------------------------------------------------------------------
extern HFONT PageFont;
extern HDC TileDC;

constexpr int TransparentRed = 255, TransparentGreen = 204, TransparentBlue = 255;

void CreatePageFont(LPCWSTR face, int height, int weight);
void DrawFilledRect(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom);
void DrawBitmap(HDC dc, int bitmapId, int width, int height, int x, int y);
void StretchBitmapPart(HDC dc, int bitmapId, int sourceWidth, int sourceHeight, int sourceX,
                       int sourceY, int x, int y, int width, int height);
// Device pixels throughout: nothing is doubled.
void StretchBitmap(HDC dc, int bitmapId, int sourceWidth, int sourceHeight, int x, int y,
                   int width, int height);
// Copies a tile bitmap `count` times down one column from (x, y), without
// gaps, through TileDC; device pixels throughout.
void TileColumn(HDC dc, int bitmapId, int width, int height, int x, int y, int count);
void DrawTransparentBitmap(HDC dc, int bitmapId, int width, int height, int x, int y,
                           int keyRed, int keyGreen, int keyBlue);
// DrawTransparentBitmap keyed on the bitmaps' usual transparent colour
// (TransparentRed, TransparentGreen, TransparentBlue).
void DrawKeyed(HDC dc, int bitmapId, int width, int height, int x, int y);
// The small bitmap, or the large one at twice its size in the large modes,
// with the key colour (r, g, b) left transparent.
void DrawKeyedPair(HDC dc, int small, int large, int width, int height, int x, int y, int r, int g,
                   int b);
void DrawWrappedText(HDC dc, LPCWSTR text, int red, int green, int blue, int backRed,
                     int backGreen, int backBlue, int left, int top, int right, int bottom,
                     BYTE transparent, UINT format);
void DrawWrappedNumber(HDC dc, int value, int red, int green, int blue, int backRed,
                       int backGreen, int backBlue, int left, int top, int right, int bottom,
                       BYTE transparent, UINT format);
void DrawLine(HDC dc, int red, int green, int blue, int x1, int y1, int x2, int y2);
// Frees the fonts that CreatePageFont replaced (done when a paint ends).
void ReleaseRetiredFonts();

// ---------------------------------------------------------------------------
// Tab header and framed panel
// ---------------------------------------------------------------------------
extern int PanelHeight;

// Innerscope's and Creaseway's form: the tab ends at tabWidth + 6.
void DrawTabHeader(HDC dc, int tabWidth, LPCWSTR title);
// Fatewick's form: the tab ends at offset + 6 x (characters of the title) + 6.
void DrawTabHeader(HDC dc, LPCWSTR title, int offset);
void DrawFramedPanel(HDC dc, LPCWSTR title);

// ---------------------------------------------------------------------------
// Page and pop-up dispatch
// ---------------------------------------------------------------------------
constexpr int IdOption1 = 1301;
constexpr int IdButton1 = 1309;
constexpr int IdText1 = 1310;
constexpr int IdText2 = 1311;
constexpr int IdText3 = 1312;
constexpr int IdText4 = 1313;
constexpr int IdText5 = 1314;
constexpr int IdText6 = 1315;
constexpr int IdButton2 = 1320;
constexpr int IdButton3 = 1321;

constexpr int TextBufferSize = 2048;

struct PageLayoutRecord {
    int HeaderX, HeaderY;
    int OriginX, OriginY;
    int HomeX, HomeY;
    int NextX, NextY;
    int PrevX, PrevY;
    int RowPitch;
    int LandscapeShift;
    int LogoX, LogoY;
    int SecondOriginX, SecondOriginY;
};

extern int CurrentPage;
extern int PopupPage;
// 1 once the open pop-up has created its child controls (its painter sets
// it), 0 while it has none yet.
extern int PopupControlsCreated;
extern int PageControlsCreated;
extern HWND PopupWindow;
extern HWND TextViewWindow;
extern SHACTIVATEINFO PopupActivateInfo;
extern WCHAR TextBuffer[TextBufferSize];
extern WCHAR ResultTextBuffer[TextBufferSize];
extern PageLayoutRecord PageLayout;
extern BYTE FocusLost;
extern BYTE StartPageNotPainted;

// WM_PAINT of the main window: the painter of CurrentPage.  A paint whose
// update area reaches past what the pages asked for through
// InvalidatePageRect (a closed message box, a window that came back to the
// front, a page change) is made a whole one: the whole client is repainted
// and WholePagePaint() tells the page so.
void OnMainWindowPaint(HWND window);
// While a page's painter runs: true when this paint covers the whole page, so
// that a page which paints part of itself once a visit paints it again.
bool WholePagePaint();
void OnPopupPaint(HWND popup);
// The entry of a page in the running program's page table (null: none).
const PageEntry* FindPage(int page);
// A page change: CurrentPage, PageControlsCreated 0, the whole screen
// repainted.  The old page's controls are already gone.
void ShowPage(HWND window, int page);
// Opens a pop-up of the pop-up table at the place its entry gives for the
// current mode (an open pop-up is closed first); PopupControlsCreated starts at 0.
void OpenPopup(int popup);
ATOM RegisterPopupWindowClass(HINSTANCE instance, LPCWSTR className);
// Opens the pop-up (logical position and size).  An open pop-up is closed
// first.  Returns 1 when the window exists; on failure PopupPage and
// PopupControlsCreated go back to 0 and it returns 0.
int CreatePopupWindow(HINSTANCE instance, int x, int y, int width, int height);
LRESULT PopupWindowProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);
void OnPopupTap(HWND popup, int x, int y);
// Closes a pop-up window; the pop-up state is cleared when it is the current one.
void ClosePopupWindow(HWND popup);
// The information pop-up: a framed panel with a read-only view of the text
// that `buildText` composes (in TextBuffer), and an OK button.
void PaintInfoPopup(HWND popup, HDC dc, LPCWSTR title, LPCWSTR (*buildText)());
// Destroys a child control of a page by id (TextViewWindow is forgotten with it).
void DestroyPageControl(HWND parent, int id);
// The up and down keys: scroll TextViewWindow one line.
void ScrollTextView(WPARAM key);

// ---------------------------------------------------------------------------
// The main window's shared rules
// ---------------------------------------------------------------------------
// The messages of a main window, by the page table: taps (WM_LBUTTONDOWN) and
// pen-ups (WM_LBUTTONUP) halved in the large modes to the current page's
// handlers (not while a pop-up is open, unless its entry lets them through);
// child commands (WM_COMMAND) to its command handler with the control's id;
// released keys to its key handler, or the up and down keys to the text
// view; a settings change (other than the input panel's) to its teardown,
// then OnMainWindowSettingChange, then a paint of the page.  Also paint,
// activation, focus, close and destroy; anything else goes to DefWindowProcW.
// A program's MainWindowProc keeps only its own messages and hands it the
// rest (it may be DefMainWindowProc itself).
LRESULT DefMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------------------
// Profile pages (pages 1 and 2 of Innerscope, Creaseway and Fatewick)
// ---------------------------------------------------------------------------
void PaintProfilesPage(HWND window, HDC dc);
void PaintProfileSetupPage(HWND window, HDC dc);
// Taps (logical, already halved) and commands of the two pages.
void OnProfilesPageTap(HWND window, int x, int y);
void OnProfilesPageCommand(HWND window, int id);
void OnProfileSetupPageTap(HWND window, int x, int y);
void OnProfileSetupPageCommand(HWND window, int id);
// A settings change on the Profiles page, for a program that places its
// action button by mode: the button goes and the next paint builds it again.
void TearDownProfilesPage(HWND window);
