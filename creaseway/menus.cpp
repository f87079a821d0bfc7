// Pages 3, 4 and 5: the menus of sections A (palm lines), B (fingers) and C
// (extras).  A topic row starts its questionnaire, its info icon opens the
// topic's introduction, and a tick marks every topic the selected profile
// has answered completely.
#include "creaseway.h"

namespace creaseway {

namespace {

// The size is that of the small bitmap in pixels; the large one is drawn at double that, so a 156
// x 36 title becomes 312 x 72 at the same logical position.
struct Picture {
    int small, smallWidth, smallHeight;
    int large;  // twice the size
};

struct SectionMenu {
    int section;
    int rows;
    Picture title;
    int titleX;
    Picture infoIcons, topicNames, tickColumn;
};

// Index = section; entry 0 is empty. The column pictures are 190 high for six rows and 95 for
// three.
constexpr SectionMenu SectionMenus[SectionCount + 1] = {
    {},
    {1, 6, {448, 156, 36, 454}, 45, {449, 53, 190, 455}, {341, 134, 190, 456}, {452, 23, 190, 453}},
    {2, 6, {459, 108, 36, 460}, 65, {461, 53, 190, 462}, {463, 134, 190, 464}, {465, 23, 190, 458}},
    {3, 3, {470, 95, 34, 471}, 75, {472, 53, 95, 473}, {474, 134, 95, 475}, {476, 23, 95, 469}},
};

// The rows' bands below OriginY, both ends included; the lines between them
// belong to no row.
constexpr int RowTop[6] = {0, 33, 64, 96, 127, 159};
// For example, offset 62 is still row 2, 63 is nothing and 64 starts row 3. The extras menu uses
// the first three bands, which end at 94, the last line of its 95-high pictures.
constexpr int RowBottom[6] = {32, 62, 94, 125, 157, 189};

void DrawPicture(HDC dc, const Picture& p, int x, int y) {
    if (IsLargeMode())
        DrawBitmap(dc, p.large, 2 * p.smallWidth, 2 * p.smallHeight, x, y);
    else
        DrawBitmap(dc, p.small, p.smallWidth, p.smallHeight, x, y);
}

void PaintSectionMenu(HDC dc, const SectionMenu& menu) {
    ReadingViewCreated = 0;
    CurrentTopic = 0;
    CurrentQuestion = 1;
    ReadingMode = 0;
    if (!SupportedMode()) return;

    const bool portrait = IsTallMode();
    const int s = IsLandscapeMode() ? 40 : 0;
    const bool extras = menu.section == 3;
    const int originY = portrait ? (extras ? 138 : 91) : (extras ? 93 : 46);
    const int titleY = portrait ? (extras ? 74 : 50) : (extras ? 35 : 5);
    PageLayout.OriginX = s + 13;
    PageLayout.OriginY = originY;
    PageLayout.LandscapeShift = s;

    switch (ScreenMode) {
    case 2: StretchBitmap(dc, 437, 240, 320, 0, 0, 320, 240); break;
    case 3:
    case 6: StretchBitmap(dc, 437, 240, 320, 0, 0, 480, 640); break;
    case 4: StretchBitmap(dc, 437, 240, 320, 0, 0, 640, 480); break;
    default: StretchBitmap(dc, 437, 240, 320, 0, 0, 240, 320); break;
    }

    DrawPicture(dc, menu.title, s + menu.titleX, titleY);
    DrawPicture(dc, menu.infoIcons, PageLayout.OriginX, originY);
    DrawPicture(dc, menu.topicNames, s + 67, originY);
    DrawPicture(dc, menu.tickColumn, s + 202, originY);

    DrawKeyedPair(dc, 467, 466, 17, 17, IsLandscapeMode() ? 302 : 222, 1, TransparentRed,
                  TransparentGreen, TransparentBlue);

    for (int k = 1; k <= menu.rows; ++k)
        if (IsTopicComplete(TopicNumberOf(menu.section, k)) == 1)
            DrawTopicTick(dc, originY + 32 * (k - 1));
}

}  // namespace

void PaintPalmLinesMenuPage(HWND, HDC dc) { PaintSectionMenu(dc, SectionMenus[1]); }
void PaintFingersMenuPage(HWND, HDC dc) { PaintSectionMenu(dc, SectionMenus[2]); }
void PaintExtrasMenuPage(HWND, HDC dc) { PaintSectionMenu(dc, SectionMenus[3]); }

void DrawTopicTick(HDC dc, int y) {
    // Relies on the LandscapeShift that PaintSectionMenu stores before it draws the ticks.
    const int x = PageLayout.LandscapeShift + 202;
    if (IsLargeMode())
        DrawTransparentBitmap(dc, 498, 46, 64, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
    else
        DrawTransparentBitmap(dc, 499, 23, 32, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
}

namespace {

// The exit box leads back to the main menu, a topic's row to its first
// question, its info icon to its introduction; a menu whose section is not
// the current one takes no taps.
void OnSectionMenuTap(HWND window, int x, int y, const SectionMenu& menu) {
    const int section = menu.section;
    if (CurrentSection != section) return;
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY, s = PageLayout.LandscapeShift;

    if (Inside(x, y, 2 * (s + 111), 0, 2 * (s + 120), 17)) {
        ShowPage(window, MainMenuPage);
        return;
    }
    for (int k = 1; k <= menu.rows; ++k) {
        const int top = oy + RowTop[k - 1], bottom = oy + RowBottom[k - 1];
        if (Inside(x, y, ox + 27, top, ox + 213, bottom)) {
            CurrentTopic = k;
            ShowPage(window, QuestionPage);
            return;
        }
        if (Inside(x, y, ox, top, ox + 22, bottom)) {
            PopupTopic = TopicNumberOf(section, k);
            OpenPopup(InformationPopup);
            return;
        }
    }
}

}  // namespace

void OnPalmLinesMenuPageTap(HWND window, int x, int y) { OnSectionMenuTap(window, x, y, SectionMenus[1]); }
void OnFingersMenuPageTap(HWND window, int x, int y) { OnSectionMenuTap(window, x, y, SectionMenus[2]); }
void OnExtrasMenuPageTap(HWND window, int x, int y) { OnSectionMenuTap(window, x, y, SectionMenus[3]); }

}  // namespace creaseway
