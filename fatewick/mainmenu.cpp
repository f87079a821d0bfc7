// Page 0: the start page with the choice of the level of detail; every paint
// of it starts a fresh reading.
#include "fatewick.h"

namespace fatewick {

// Paints the start page, builds its "Next" button and two radios, and stores the chosen level when
// "Next" is pressed. Each paint resets the reading at its start and again at its end.
// PendingDetailLevel carries the radios over a teardown: TearDownMainMenuPage saves the checked
// level, CreateMainPageControls prefers it to the stored one, and "Next" clears it. The paint also
// stores the header's origin and the shift in PageLayout, and the taps are tested against those
// values, so a paint has to come before them.
int CurrentPosition = 0;
int CardScores[PositionCount]{};
int PendingDetailLevel = 0;

namespace {

// The panel of the level choice: a white rounded box with a grey border.
void DrawChoicePanel(HDC dc, int left, int top, int right, int bottom, int penWidth, int corner,
                     int cornerHeight) {
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
    HPEN pen = CreatePen(PS_SOLID, penWidth, RGB(160, 160, 160));
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    // RoundRect takes device coordinates, which is why the paint scales the corners itself in the
    // large modes.
    RoundRect(dc, left, top, right, bottom, corner, cornerHeight);
    // The previous brush and pen go back before the deletes, since GDI objects must not be deleted
    // while they are selected.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// Selects a fresh page font; the first call keeps the font it replaced.
void UseFont(HDC dc, int height, int weight, HGDIOBJ* first) {
    CreatePageFont(u"Tahoma", height, weight);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    // Later calls only replace another page font, so the first replaced one is all the paint needs
    // to restore the device context.
    if (!*first) *first = previous;
}

void CreateMainPageControls(HWND window, int s, int d) {
    CreateWindowExW(0, u"button", u"Next", WS_CHILD | WS_VISIBLE, ScaledX(s + 186),
                    ScaledY(230 - d), ScaledX(40), ScaledY(70), window, ControlId(IdButton2),
                    AppInstance, nullptr);
    // The radio ends at s + 176 and the paint draws its word from s + 178, so the two have to be
    // moved together.
    HWND simple = CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
                                  ScaledX(s + 160), ScaledY(170 - d), ScaledX(16), ScaledY(16),
                                  window, ControlId(IdButton3), AppInstance, nullptr);
    TextViewWindow = simple;
    HWND advanced = CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
                                    ScaledX(s + 160), ScaledY(190 - d), ScaledX(16), ScaledY(16),
                                    window, ControlId(IdOption1), AppInstance, nullptr);
    // A choice that "Next" hasn't stored yet wins over the stored level. A level other than 1 or 2
    // leaves both radios unchecked.
    const int level = PendingDetailLevel != 0 ? PendingDetailLevel : DetailLevel();
    if (level == 2)
        SendMessageW(advanced, BM_SETCHECK, BST_CHECKED, 0);
    else if (level == 1)
        SendMessageW(simple, BM_SETCHECK, BST_CHECKED, 0);
}

bool IsChecked(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    // A control that doesn't exist counts as unchecked, so the level can be asked for before the
    // radios are built.
    return control && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The level the radios show, read as "Next" reads them; 0 when neither is
// checked.
int CheckedLevel(HWND window) {
    int level = 0;
    if (IsChecked(window, IdButton3)) level = 1;
    if (IsChecked(window, IdOption1)) level = 2;
    return level;
}

}  // namespace

// Goes back to position 1 and clears the scores, but leaves DrawnCards and ReversedFlags as they
// are: the thinking page draws those anew.
void ResetReading() {
    lf::srand(GetTickCount());
    CurrentPosition = 1;
    for (int& score : CardScores) score = 0;
}

void PaintMainMenuPage(HWND window, HDC dc) {
    StartPageNotPainted = 0;
    ResetReading();
    const bool landscape = IsLandscapeMode();
    const bool square = ScreenMode == 5 || ScreenMode == 6;
    const int s = landscape ? 40 : 0;
    // On a screen 240 high the "Next" button would reach from 230 to 300; lifted by 70 it ends at
    // 230.
    const int d = (landscape || square) ? 70 : 0;  // the lift of the lower half
    const int t = (landscape || square) ? 10 : 0;  // the lift of the heading

    if (SupportedMode()) {
        // Stored before any drawing, because the information and close boxes are placed and later
        // hit-tested from these values.
        PageLayout.HeaderX = landscape ? 190 : 150;
        PageLayout.HeaderY = 4;
        PageLayout.LandscapeShift = s;
        // 2 * (s + 120) is the screen's logical width: 240 without the shift, 320 with 40.
        DrawFilledRect(dc, 0, 51, 102, 0, 0, 2 * (s + 120), 28);
        DrawFilledRect(dc, 153, 204, 255, 0, 28, 2 * (s + 120), 320);
        const int hx = PageLayout.HeaderX, hy = PageLayout.HeaderY;
        if (!IsLargeMode()) {
            // Starts 32 pixels into the bitmap. The 32 x 20 picture at hx + 34 covers the
            // rectangle that OnMainMenuPageTap tests.
            DrawBitmapPart(dc, 548, 32, 20, 32, 0, hx + 34, hy);
            DrawChoicePanel(dc, s + 158, 130 - d, s + 236, 216 - d, 1, 5, 5);
            DrawTransparentBitmap(dc, 551, 174, 176, s, 134 - d, TransparentRed, TransparentGreen,
                                  TransparentBlue);
            DrawTransparentBitmap(dc, 542, 17, 17, s + 220, 5, TransparentRed, TransparentGreen,
                                  TransparentBlue);
        } else {
            DrawBitmapPart(dc, 549, 64, 40, 32, 0, hx + 34, hy);
            DrawTransparentBitmap(dc, 552, 348, 352, s, 134 - d, TransparentRed, TransparentGreen,
                                  TransparentBlue);
            DrawChoicePanel(dc, ScaledX(s + 158), ScaledY(130 - d), ScaledX(s + 236),
                            ScaledY(216 - d), 2, ScaledX(5), ScaledY(5));
            DrawTransparentBitmap(dc, 543, 34, 34, s + 220, 5, TransparentRed, TransparentGreen,
                                  TransparentBlue);
        }

        // Repaints keep the controls, and with them the user's choice; only a cleared flag builds
        // them again.
        if (PageControlsCreated == 0) {
            CreateMainPageControls(window, s, d);
            PageControlsCreated = 1;
        }

        HGDIOBJ first = nullptr;
        UseFont(dc, 18, 900, &first);
        DrawWrappedText(dc, u"Fatewick Maxa", 255, 255, 255, 0, 0, 0, s + 10, 5, s + 200, 25, 1, 0);
        UseFont(dc, 15, 900, &first);
        DrawWrappedText(dc, u"Question Tarot reading.", 0, 0, 0, 0, 0, 0, s, 44 - t, s + 240,
                        64 - t, 1, DT_CENTER);
        // On lower screens the lifted panel already starts at 60, so there is no room for these
        // lines.
        if (IsTallMode()) {
            UseFont(dc, 15, 700, &first);
            DrawWrappedText(dc,
                            u"The Celtic Cross is probably the oldest and most popular pattern for "
                            u"reading the tarot.",
                            0, 0, 0, 0, 0, 0, 10, 64, 230, 124, 1, DT_CENTER);
        }
        UseFont(dc, 13, 700, &first);
        DrawWrappedText(dc, u"Simple", 143, 0, 45, 0, 0, 0, s + 178, 170 - d, s + 240, 190 - d, 1,
                        0);
        DrawWrappedText(dc, u"Advanced", 143, 0, 45, 0, 0, 0, s + 178, 190 - d, s + 240, 210 - d, 1,
                        0);
        UseFont(dc, 13, 900, &first);
        DrawWrappedText(dc, u"Card readings:", 143, 0, 45, 0, 0, 0, s + 164, 134 - d, s + 234,
                        180 - d, 1, 0);
        // Takes PageFont out of the device context and puts back the font that the paint found
        // there.
        SelectObject(dc, first);
    }

    // The seed is the tick count at the end of the paint.
    ResetReading();
}

void OnMainMenuPageTap(HWND, int x, int y) {
    const int hx = PageLayout.HeaderX, hy = PageLayout.HeaderY, s = PageLayout.LandscapeShift;
    if (Inside(x, y, hx + 34, hy, hx + 66, hy + 20)) {
        OpenPopup(InformationPopup);
        return;
    }
    if (Inside(x, y, s + 220, 4, s + 238, 21)) {
        // Saved before the quit message is posted, as that message ends the message loop.
        SaveStoredRecords();
        PostQuitMessage(0);
    }
}

void OnMainMenuPageCommand(HWND window, int id) {
    if (id != IdButton2) return;
    // The radios have to be read before they are destroyed below. With neither checked the stored
    // level stays.
    if (int level = CheckedLevel(window)) SetDetailLevel(level);
    // The choice is settled now, so the next visit shows the stored level again.
    PendingDetailLevel = 0;
    DestroyPageControl(window, IdButton3);
    DestroyPageControl(window, IdOption1);
    DestroyPageControl(window, IdButton2);
    ShowPage(window, ProfilesPage);
}

void TearDownMainMenuPage(HWND window) {
    // Read while the radios still exist. If neither is checked, an earlier pending level is kept.
    if (int level = CheckedLevel(window)) PendingDetailLevel = level;
    DestroyPageControl(window, IdButton2);
    DestroyPageControl(window, IdButton3);
    DestroyPageControl(window, IdOption1);
    PageControlsCreated = 0;
}

}  // namespace fatewick
