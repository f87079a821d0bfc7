// Start-up and the message loop.
#include <cstring>

#include "shell_internal.h"

// Brings the program up, runs its message loop and can put the shell's shared state back to its
// starting values. RunProgram stores the parameter block first, because InitInstance and
// RunMessageLoop read through Program; the loop starts when InitInstance returns TRUE.
// InitInstance settles the scale and ScreenMode, then loads the records, then creates and shows
// the window, so the first paint finds all three ready.
const ShellParameters* Program = nullptr;
HINSTANCE AppInstance = nullptr;
HWND MainWindow = nullptr;

// Keeps the pointer, not a copy, so the parameter block has to outlive the run.
void InstallProgram(const ShellParameters* program) {
    Program = program;
    RegistryKeyPath = program->registryKeyPath;
}

ATOM RegisterMainWindowClass(HINSTANCE instance, LPCWSTR className) {
    WNDCLASSW wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = Program->mainWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(Program->iconId));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = className;
    return RegisterClassW(&wc);
}

BOOL InitInstance(HINSTANCE instance, int showCommand) {
    const ShellParameters& p = *Program;
    HDC screen = GetDC(nullptr);
    ScaleX = ScaleForDpi(GetDeviceCaps(screen, LOGPIXELSX));
    ScaleY = ScaleForDpi(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    AppInstance = instance;

    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    ScreenMode = ClassifyScreen(width, height);
    if (ScreenMode == UnsupportedScreenMode) {
        MessageBoxW(nullptr, p.unsupportedScreenText, u"Warning!", MB_ICONWARNING);
        return FALSE;
    }

    // A copy already running comes to the front, fitted to the screen.
    if (HWND running = FindWindowW(p.className, p.windowTitle)) {
        SetForegroundWindow(running);
        SHFullScreen(running, 42);
        MoveWindow(running, 0, 0, width, height, TRUE);
        return FALSE;
    }

    // The records are in place before the window exists, so no paint (not
    // even one run by a message box during the load) sees them unloaded.
    LoadStoredRecords();

    RegisterMainWindowClass(instance, p.className);
    HWND window = CreateWindowExW(0, p.className, p.windowTitle, WS_VISIBLE, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return FALSE;
    MainWindow = window;
    SHFullScreen(window, 42);
    MoveWindow(window, 0, 0, width, height, TRUE);

    if (p.startupPauseMs) Sleep(p.startupPauseMs);
    ShowWindow(window, showCommand);
    // UpdateWindow sends a pending WM_PAINT straight to the window procedure, so the first page is
    // painted before ReportKeptStoreFile speaks to the user.
    UpdateWindow(window);
    ReportKeptStoreFile();
    return TRUE;
}

int RunMessageLoop(HINSTANCE instance) {
    HACCEL table = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(Program->acceleratorId));
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        // A translated key has already been sent as a command, so passing it on as well would
        // handle it twice.
        if (!TranslateAcceleratorW(msg.hwnd, table, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // WM_QUIT ended the loop; its wParam is the code given to PostQuitMessage, 0 from the main
    // menu's exit box.
    return int(msg.wParam);
}

int RunProgram(const ShellParameters* program, HINSTANCE instance, int showCommand) {
    InstallProgram(program);
    // An unsupported screen, a copy already running and a failed window creation all end here with
    // exit code 0.
    if (!InitInstance(instance, showCommand)) return 0;
    return RunMessageLoop(instance);
}

void ResetShell() {
    Program = nullptr;
    AppInstance = nullptr;
    MainWindow = nullptr;
    ScreenMode = 0;
    ScaleX = ScaleY = 0.0;
    PrefsData = PrefsRecord{};
    std::memset(GameStatusData, 0, sizeof GameStatusData);
    RegistryKeyPath = nullptr;
    SettingsKey = nullptr;
    RegistryFailureReported = false;
    KeptStoreFile.clear();
    ForgetStoredRecords();
    PageFont = nullptr;
    ClearRetiredFonts();
    TileDC = nullptr;
    PanelHeight = 0;
    CurrentPage = PopupPage = PopupControlsCreated = PageControlsCreated = 0;
    PopupWindow = TextViewWindow = PageViewBehindPopup = nullptr;
    PopupActivateInfo = SHACTIVATEINFO{};
    std::memset(TextBuffer, 0, sizeof TextBuffer);
    std::memset(ResultTextBuffer, 0, sizeof ResultTextBuffer);
    PageLayout = PageLayoutRecord{};
    PaintDepth = 0;
    FocusLost = 0;
    // Starts at 1, not 0: until PaintMainMenuPage clears it, the main menu counts as not yet
    // painted.
    StartPageNotPainted = 1;
}
