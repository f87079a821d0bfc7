// The profile pages: page 1 lists the three profiles and picks one, page 2
// edits the picked profile in six fields.
#include "shell_internal.h"

namespace {

// Paints the two profile pages and handles their taps and commands, with PrefsData as the store
// both work on. Painting the list copies the mode's positions into PageLayout and the tap code
// tests against those, so a paint has to come before the first tap. The setup page keeps edits in
// child controls until OK copies them to the record. PageControlsCreated tells its painter whether
// those controls exist, and ShowPage clears it. Child windows outlive a page change, so the
// handlers destroy them before calling ShowPage.
struct ProfilesLayout {
    int headerX, headerY;
    int originX, originY;
    int homeX, homeY;
    int buttonX, buttonY;  // device pixels, not scaled
    int buttonWidth, buttonHeight;
};
// Indexed by ScreenMode. Rows 3, 4 and 6 repeat the logical positions of rows 1, 2 and 5, but
// their button columns are doubled by hand: 144, 287, 90, 24 becomes 288, 574, 180, 48.
constexpr ProfilesLayout ProfilesLayouts[7] = {
    {},
    {0, 50, 10, 140, 6, 286, 144, 287, 90, 24},
    {40, 40, 50, 100, 46, 210, 184, 211, 90, 24},
    {0, 50, 10, 140, 6, 286, 288, 574, 180, 48},
    {40, 40, 50, 100, 46, 210, 368, 422, 180, 48},
    {0, 40, 10, 100, 6, 210, 144, 211, 90, 24},
    {0, 40, 10, 100, 6, 210, 288, 422, 180, 48},
};

struct SetupField {
    int x, y, width, height;
};
// Logical positions; entry f belongs to control IdText1 + f and to profile field f, so the order
// matters. Entries 2 to 4 share the birthdate row and leave gaps at 110 to 125 and 155 to 170 for
// the slashes.
constexpr SetupField SetupFields[6] = {
    {80, 44, 140, 22}, {80, 72, 140, 22}, {80, 100, 30, 22},
    {125, 100, 30, 22}, {170, 100, 50, 22}, {80, 128, 80, 22},
};

// Room for whatever a field holds while it is rebuilt; the OK command cuts
// each text to its record field.
constexpr int FieldTextRoom = 256;

// ScreenMode must lie within the table; PaintProfilesPage tests SupportedMode before it gets here.
const ProfilesLayout& CurrentProfilesLayout() { return ProfilesLayouts[ScreenMode]; }

void StoreProfilesLayout() {
    const ProfilesLayout& l = CurrentProfilesLayout();
    PageLayout.HeaderX = l.headerX;
    PageLayout.HeaderY = l.headerY;
    PageLayout.OriginX = l.originX;
    PageLayout.OriginY = l.originY;
    PageLayout.HomeX = l.homeX;
    PageLayout.HomeY = l.homeY;
    // These two are device pixels, unlike the logical positions stored above them.
    PageLayout.NextX = l.buttonX;
    PageLayout.NextY = l.buttonY;
}

void SelectPageFont(HDC dc, int height, int weight, HGDIOBJ* first) {
    CreatePageFont(u"Tahoma", height, weight);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    // Only the first call records the font that the context came with; later calls would see one
    // of the page's own. The caller starts with a null *first and selects it back at the end.
    if (!*first) *first = previous;
}

void DrawTransparent(HDC dc, int bitmapId, int width, int height, int x, int y) {
    DrawTransparentBitmap(dc, bitmapId, width, height, x, y, TransparentRed, TransparentGreen,
                          TransparentBlue);
}

// Creates, moves or removes the action button so that it matches the mode.
void PlaceActionButton(HWND window) {
    const ShellParameters& p = *Program;
    const ProfilesLayout& l = CurrentProfilesLayout();
    // Without actionInLandscape the button goes away on the first landscape paint and comes back
    // on the next portrait one.
    bool wanted = p.actionInLandscape || !IsLandscapeMode();
    HWND button = GetDlgItem(window, p.actionId);
    if (wanted && !button)
        CreateWindowExW(0, u"button", p.actionLabel, WS_CHILD | WS_VISIBLE, l.buttonX, l.buttonY,
                        l.buttonWidth, l.buttonHeight, window, ControlId(p.actionId), AppInstance,
                        nullptr);
    else if (wanted)
        MoveWindow(button, l.buttonX, l.buttonY, l.buttonWidth, l.buttonHeight, TRUE);
    else if (button)
        DestroyWindow(button);
    PageControlsCreated = 1;
}

// Does not look for existing controls, so a second call without a destroy in between would leave
// two controls under each id, and GetDlgItem finds just one of them.
void CreateProfileSetupControls(HWND window, LPCWSTR const texts[6]) {
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(80), ScaledY(176),
                    ScaledX(80), ScaledY(22), window, ControlId(Program->setupOkId), AppInstance,
                    nullptr);
    for (int f = 0; f < 6; ++f) {
        const SetupField& field = SetupFields[f];
        CreateWindowExW(0, u"EDIT", texts[f], WS_CHILD | WS_VISIBLE | WS_BORDER, ScaledX(field.x),
                        ScaledY(field.y), ScaledX(field.width), ScaledY(field.height), window,
                        ControlId(IdText1 + f), AppInstance, nullptr);
    }
}

void DestroyProfileSetupControls(HWND window) {
    // DestroyPageControl skips a control that does not exist and drops TextViewWindow if it points
    // into the one being destroyed.
    DestroyPageControl(window, Program->setupOkId);
    for (int f = 0; f < 6; ++f) DestroyPageControl(window, IdText1 + f);
}

void DrawSetupBackground(HDC dc) {
    switch (Program->setupBackground) {
    case SetupBannerRows:
        if (IsLargeMode()) {
            // TileColumn takes device pixels, so PanelHeight goes in as it is: 8 rows of 32 from
            // 420 reach 676, past the bottom of a 640-pixel screen.
            TileColumn(dc, Program->setupBitmap, 640, 32, 0, PanelHeight, 8);
            if (ScreenMode == 4) TileColumn(dc, Program->setupBitmap, 640, 32, 480, 0, 15);
        } else {
            TileColumn(dc, Program->setupBitmap, 240, 32, 0, PanelHeight, 4);
            if (ScreenMode == 2) TileColumn(dc, Program->setupBitmap, 240, 32, 240, 0, 8);
        }
        break;
    case SetupPicture:
        if (IsLargeMode()) {
            // DrawBitmap doubles its position, hence PanelHeight / 2. The second copy at 120 lands
            // at 240, so two 240-pixel pictures fill the 480-pixel width.
            DrawBitmap(dc, Program->setupBitmap, 240, 320, 0, PanelHeight / 2);
            DrawBitmap(dc, Program->setupBitmap, 240, 320, 120, PanelHeight / 2);
        } else {
            DrawBitmap(dc, Program->setupBitmap, 240, 320, 0, PanelHeight);
        }
        if (ScreenMode == 2) {
            DrawBitmap(dc, Program->setupSideBitmap, 40, 240, 240, 0);
            DrawBitmap(dc, Program->setupSideBitmap, 40, 240, 280, 0);
        } else if (ScreenMode == 4) {
            // StretchBitmap takes device pixels: two strips of 80 fill 480 to 640, each one the 40
            // by 240 bitmap at twice its size.
            StretchBitmap(dc, Program->setupSideBitmap, 40, 240, 480, 0, 80, 480);
            StretchBitmap(dc, Program->setupSideBitmap, 40, 240, 560, 0, 80, 480);
        }
        break;
    case SetupSolidBlue:
        // The 210 repeats the panel height that PaintProfileSetupPage sets; the two have to change
        // together.
        DrawFilledRect(dc, 0, 48, 99, 0, 210, 240, 320);
        if (IsLandscapeMode()) DrawFilledRect(dc, 0, 48, 99, 240, 0, 320, 240);
        break;
    }
}

}  // namespace

void PaintProfilesPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    const ShellParameters& p = *Program;
    StoreProfilesLayout();
    const int hx = PageLayout.HeaderX, hy = PageLayout.HeaderY;
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    const int bx = PageLayout.HomeX, by = PageLayout.HomeY;
    const bool large = IsLargeMode();

    if (p.tabStyle == TabBlueBand)
        DrawTabHeader(dc, u"Profiles", p.profileTabWidth);
    else
        DrawTabHeader(dc, p.profileTabWidth, u"Profiles");
    // Shifting the right edge by the same amount keeps the text box 240 wide: with hx 40 it spans
    // 40 to 280 and centres on 160, the middle of a 320-wide page.
    const int right = p.headerRightFollowsHeaderX ? 240 + hx : 240;

    HGDIOBJ first = nullptr;
    SelectPageFont(dc, 15, 700, &first);
    DrawWrappedText(dc, u"Please tell us about yourself.", 0, 0, 0, 255, 255, 255, hx, hy, right, 70,
                    0, DT_CENTER);
    SelectPageFont(dc, 15, 400, &first);
    DrawWrappedText(dc, u"Click and choose your profile.\nIf you don't have any, edit one.", 0, 0, 0,
                    255, 255, 255, hx, hy + 20, right, 110, 0, DT_CENTER);

    // Three rows of 34 make the 102; the lines, icons and tap bands below use the same step.
    DrawFilledRect(dc, 238, 238, 238, ox, oy, ox + 220, oy + 102);
    for (int k = 0; k < 4; ++k) DrawLine(dc, 200, 200, 200, ox, oy + 34 * k, ox + 220, oy + 34 * k);
    for (int i = 0; i < 3; ++i) {
        if (large)
            DrawBitmap(dc, p.iconPairLarge, 100, 58, ox + 164, oy + 3 + 34 * i);
        else
            DrawBitmap(dc, p.iconPairSmall, 50, 29, ox + 164, oy + 3 + 34 * i);
    }
    static constexpr int ArrowRows[3] = {10, 45, 79};
    // PickedProfile counts from 1 and the table from 0, so its result has to be 1 to 3.
    const int arrowY = oy + ArrowRows[PickedProfile() - 1];
    if (large)
        DrawTransparent(dc, p.arrowLarge, 56, 28, ox + 6, arrowY);
    else
        DrawTransparent(dc, p.arrowSmall, 28, 14, ox + 6, arrowY);

    if (large)
        DrawTransparent(dc, p.backLarge, 64, 56, bx, by);
    else
        DrawTransparent(dc, p.backSmall, 32, 28, bx, by);
    SelectPageFont(dc, 15, 700, &first);
    if (!IsLandscapeMode())
        DrawWrappedText(dc, u"Back", 0, 0, 0, 255, 255, 255, bx + 36, by + 6, bx + 100, by + 22, 0, 0);

    SelectPageFont(dc, 15, 900, &first);
    static constexpr int NameRows[3] = {9, 45, 79};
    // The back colour repeats the grey of the list, as the text is drawn opaque. A long name wraps
    // out of the 16-high box and is clipped before it reaches the icons.
    for (int i = 0; i < 3; ++i)
        DrawWrappedText(dc, PrefsData.Profiles[i].Name, 128, 0, 0, 238, 238, 238, ox + 40,
                        oy + NameRows[i], ox + 160, oy + NameRows[i] + 16, 0, 0);
    SelectObject(dc, first);

    PlaceActionButton(window);
}

void PaintProfileSetupPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    const ShellParameters& p = *Program;
    if (p.setupBackground != SetupBannerRows) DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
    // PanelHeight is shared with the pop-ups, which leave their own height in it, so it is set
    // again on each paint before the panel uses it.
    PanelHeight = ScaledY(210);
    DrawFramedPanel(dc, u"Profile Setup");
    // Has to follow the panel: the side tiles run below its bottom edge, and this covers them.
    DrawSetupBackground(dc);

    // Controls are filled from the record once per visit. Creating them on each paint would
    // duplicate them and lose what the user has typed.
    if (PageControlsCreated == 0) {
        ProfileRecord& profile = PrefsData.Profiles[PickedProfile() - 1];
        LPCWSTR texts[6];
        for (int f = 0; f < 6; ++f) texts[f] = ProfileFieldText(profile, f);
        CreateProfileSetupControls(window, texts);
        PageControlsCreated = 1;
    }

    HGDIOBJ first = nullptr;
    SelectPageFont(dc, 15, 700, &first);
    DrawWrappedText(dc, u"Name:", 0, 0, 0, 255, 255, 255, 0, 46, 76, 66, 0, DT_RIGHT);
    DrawWrappedText(dc, u"Surname:", 0, 0, 0, 255, 255, 255, 0, 74, 76, 94, 0, DT_RIGHT);
    DrawWrappedText(dc, u"Birthdate:", 0, 0, 0, 255, 255, 255, 0, 102, 76, 122, 0, DT_RIGHT);
    DrawWrappedText(dc, p.lastFieldLabel, 0, 0, 0, 255, 255, 255, 0, 130, 76, 150, 0, DT_RIGHT);
    DrawWrappedText(dc, u"/", 0, 0, 0, 255, 255, 255, 110, 102, 125, 122, 0, DT_CENTER);
    DrawWrappedText(dc, u"/", 0, 0, 0, 255, 255, 255, 155, 102, 170, 122, 0, DT_CENTER);
    SelectPageFont(dc, 13, 700, &first);
    DrawWrappedText(dc, p.lastFieldHint, 160, 160, 160, 255, 255, 255, 164, 130, 240, 150, 0, 0);
    SelectObject(dc, first);
    // Brings up the input panel button for typing; both ways off this page hide it again.
    SHFullScreen(window, SHFS_SHOWSIPBUTTON);
}

void OnProfilesPageTap(HWND window, int x, int y) {
    const ShellParameters& p = *Program;
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY;
    // Taps arrive in logical units, as SendToPage has already halved them in the large modes. With
    // oy 140, a tap at y 180 lies in 174 to 207 and picks row 2.
    if (x >= ox && x <= ox + 163) {
        int row = 0;
        if (y >= oy && y <= oy + 33)
            row = 1;
        else if (y >= oy + 34 && y <= oy + 67)
            row = 2;
        else if (y >= oy + 68 && y <= oy + 102)
            row = 3;
        if (row) {
            SetSelectedProfile(row);
            // The old arrow has to vanish and the new one appear, so all three arrow cells are
            // requested, each 28 by 14 at the offsets of ArrowRows in the painter.
            InvalidatePageRect(window, ox + 6, oy + 10, ox + 34, oy + 24);
            InvalidatePageRect(window, ox + 6, oy + 45, ox + 34, oy + 59);
            InvalidatePageRect(window, ox + 6, oy + 79, ox + 34, oy + 93);
            return;
        }
    }
    if (x >= ox + 164 && x <= ox + 214) {
        for (int row = 1; row <= 3; ++row) {
            // Each icon pair starts 3 below its row line: the first 16 units are the edit icon,
            // the next 14 the delete icon. For row 2 that is oy + 37 to oy + 52 and oy + 53 to oy
            // + 66.
            const int top = oy + 3 + 34 * (row - 1);
            if (y >= top && y <= top + 15) {
                // Every edit icon opens the selected profile.
                DestroyPageControl(window, p.actionId);
                ShowPage(window, ProfileSetupPage);
                return;
            }
            if (y >= top + 16 && y <= top + 29) {
                static constexpr LPCWSTR Questions[3] = {
                    u"Would you like to delete the 1st profile?",
                    u"Would you like to delete the 2nd profile?",
                    u"Would you like to delete the 3rd profile?"};
                if (MessageBoxW(window, Questions[row - 1], u"Clear Profile",
                                MB_ICONWARNING | MB_YESNO) == IDYES) {
                    // Resets the record of the tapped row, which need not be the selected one; the
                    // selection itself stays.
                    SetProfileDefaults(PrefsData.Profiles[row - 1]);
                    // Each profile has its own block in GameStatusData, clearStride apart: row 3
                    // starts at clearOffset + 2 * clearStride. A clearSize of 0 leaves the data
                    // alone.
                    if (p.clearSize > 0)
                        std::memset(GameStatusData + p.clearOffset + p.clearStride * (row - 1), 0,
                                    size_t(p.clearSize));
                }
                // Runs after a No as well, since the message box has covered part of the page.
                InvalidateScreen(window, ScreenMode);
                return;
            }
        }
    }
    // Here hx and hy are the home position; in PaintProfilesPage the same names hold the header
    // position.
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    if (x >= hx && x <= hx + 32 && y >= hy && y <= hy + 28) {
        DestroyPageControl(window, p.actionId);
        ShowPage(window, 0);
    }
}

void OnProfilesPageCommand(HWND window, int id) {
    if (id != Program->actionId) return;
    DestroyPageControl(window, id);
    PageControlsCreated = 0;
    InvalidateScreen(window, ScreenMode);
    // Runs with the button gone and a repaint requested; if the action stays on this page,
    // PlaceActionButton creates the button again.
    if (Program->profilesAction) Program->profilesAction();
}

void OnProfileSetupPageTap(HWND window, int x, int y) {
    if (x < 218 || x > 236 || y < 5 || y > 22) return;
    // The corner box closes without saving: the fields are destroyed unread and the record keeps
    // its old values.
    DestroyProfileSetupControls(window);
    SHFullScreen(window, SHFS_HIDESIPBUTTON);
    ShowPage(window, ProfilesPage);
}

void OnProfileSetupPageCommand(HWND window, int id) {
    if (id != Program->setupOkId) return;
    ProfileRecord& profile = PrefsData.Profiles[PickedProfile() - 1];
    DestroyPageControl(window, Program->setupOkId);
    for (int f = 0; f < 6; ++f) {
        HWND field = GetDlgItem(window, IdText1 + f);
        // A field that does not exist leaves its part of the record unchanged.
        if (!field) continue;
        WCHAR text[FieldTextRoom]{};
        // The count given to WM_GETTEXT includes the terminator, so a capacity of 20 would return
        // at most 19 characters. No capacity may exceed FieldTextRoom, the size of the buffer.
        SendMessageW(field, WM_GETTEXT, WPARAM(ProfileFields[f].capacity),
                     reinterpret_cast<LPARAM>(text));
        StoreProfileText(profile, f, text);
        DestroyWindow(field);
    }
    SHFullScreen(window, SHFS_HIDESIPBUTTON);
    ShowPage(window, ProfilesPage);
}

void TearDownProfilesPage(HWND window) {
    DestroyPageControl(window, Program->actionId);
    PageControlsCreated = 0;
}

void RebuildProfileSetupControls(HWND window) {
    if (!GetDlgItem(window, IdText1)) return;  // not created yet: the painter creates them
    // Zeroed, so a field that cannot be found comes back as an empty text.
    WCHAR texts[6][FieldTextRoom]{};
    LPCWSTR pointers[6];
    for (int f = 0; f < 6; ++f) {
        // Read from the controls and not from the record, so typing that has not been confirmed
        // survives the rebuild. This has to happen before the controls are destroyed.
        if (HWND field = GetDlgItem(window, IdText1 + f))
            SendMessageW(field, WM_GETTEXT, FieldTextRoom, reinterpret_cast<LPARAM>(texts[f]));
        pointers[f] = texts[f];
    }
    DestroyProfileSetupControls(window);
    CreateProfileSetupControls(window, pointers);
    // Keeps the next paint from adding a second set filled from the record.
    PageControlsCreated = 1;
}
