// The top of every game step: the white page, the banner, the title tab
// (with a step counter), the home, next and previous boxes where the mode
// puts them, and at the bottom of the portrait screens either a plain bar
// or the keyboard area that the input panel covers.
#include <algorithm>

#include "gamesteps.h"

namespace innerscope {
namespace {

struct BoxPositions {
    int homeX, homeY, nextX, nextY, prevX, prevY;
};

BoxPositions BoxesOfMode(bool keyboardArea) {
    switch (ScreenMode) {
    case 2:
    case 4:
        return {222, 2, 288, 0, 254, 0};
    case 5:
    case 6:
        // The stories and the Chinese test keep their fields clear of home.
        if (keyboardArea && CurrentGame >= FirstStory && CurrentGame <= ChineseTestGame)
            return {2, 212, 208, 0, 174, 0};
        return {142, 2, 208, 0, 174, 0};
    default:
        if (keyboardArea) return {15, 220, 200, 220, 166, 220};
        return {15, 288, 200, 288, 166, 288};
    }
}

void DrawBox(HDC dc, int small, int large, int x, int y) {
    if (IsLargeMode())
        DrawTransparentBitmap(dc, large, 64, 56, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
    else
        DrawTransparentBitmap(dc, small, 32, 28, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
}

}  // namespace

void DrawNavigationHeader(HDC dc, LPCWSTR title, int tabMargin, bool showCounter, int n, int m,
                          BYTE keyboardArea, BYTE alwaysShowNext) {
    if (!SupportedMode()) return;
    WCHAR shown[256];
    StringCchCopyW(shown, 256, title);
    if (showCounter) {
        WCHAR counter[32];
        wsprintfW(counter, u" %d of %d", n, m);
        StringCchCatW(shown, 256, counter);
    }
    const int length = lstrlenW(shown);
    const bool large = IsLargeMode();

    if (IsLandscapeMode())
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 240);
    else
        DrawFilledRect(dc, 255, 255, 255, 0, 0, 240, 320);
    DrawBitmap(dc, 326, 480, 32, 0, -1);
    DrawBitmap(dc, 326, 480, 32, 240, -1);
    if (large) {
        DrawBitmap(dc, 326, 480, 32, 0, 15);
        DrawBitmap(dc, 326, 480, 32, 240, 15);
    }
    const int rule = large ? 29 : 28;
    DrawLine(dc, 0, 0, 0, 0, rule, 320, rule);
    DrawFilledRect(dc, 119, 119, 119, 0, 29, 320, 31);

    // The tab ends where the title's length puts it, and never before the
    // title as drawn has ended: our face sets some titles and counters wider
    // than six units a character.
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ titleFont = SelectObject(dc, PageFont);
    SIZE drawn{};
    GetTextExtentPoint32W(dc, shown, length, &drawn);
    SelectObject(dc, titleFont);
    const int drawnRight = 12 + (large ? (drawn.cx + 1) / 2 : drawn.cx) + 4;
    const int tabEnd = std::max(tabMargin + 6 * length + 6, drawnRight);
    if (large) {
        DrawTransparentBitmap(dc, 415, 8, 60, 4, 1, TransparentRed, TransparentGreen, TransparentBlue);
        DrawTransparentBitmap(dc, 417, 8, 60, tabEnd, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    } else {
        DrawTransparentBitmap(dc, 414, 4, 30, 4, 1, TransparentRed, TransparentGreen, TransparentBlue);
        DrawTransparentBitmap(dc, 416, 4, 30, tabEnd, 1, TransparentRed, TransparentGreen,
                              TransparentBlue);
    }
    DrawLine(dc, 0, 0, 0, 8, 1, tabEnd, 1);
    DrawFilledRect(dc, 119, 119, 119, 8, 2, tabEnd, 4);
    DrawFilledRect(dc, 255, 255, 255, 8, 4, tabEnd, 32);

    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, shown, 119, 119, 119, 255, 255, 255, 12, 9, 240, 23, 0, DT_LEFT);
    SelectObject(dc, previous);

    const BoxPositions boxes = BoxesOfMode(keyboardArea != 0);
    PageLayout.HomeX = boxes.homeX;
    PageLayout.HomeY = boxes.homeY;
    PageLayout.NextX = boxes.nextX;
    PageLayout.NextY = boxes.nextY;
    PageLayout.PrevX = boxes.prevX;
    PageLayout.PrevY = boxes.prevY;

    if (IsTallMode()) {
        if (keyboardArea) {
            DrawFilledRect(dc, 220, 220, 220, 0, 214, 240, 254);
            DrawFilledRect(dc, 170, 170, 170, 0, 214, 240, 216);
            DrawFilledRect(dc, 170, 170, 170, 0, 254, 240, 256);
            DrawFilledRect(dc, 222, 207, 198, 0, 256, 240, 320);
        } else {
            DrawFilledRect(dc, 220, 220, 220, 0, 280, 240, 320);
            DrawFilledRect(dc, 170, 170, 170, 0, 280, 240, 282);
        }
    }
    if (keyboardArea)
        DrawWrappedText(dc, u"Keyboard Area", 184, 184, 184, 255, 255, 255, 0, 280, 240, 300, 1,
                        DT_CENTER);

    DrawBox(dc, 322, 323, boxes.homeX, boxes.homeY);
    if (n < m || alwaysShowNext) DrawBox(dc, 324, 325, boxes.nextX, boxes.nextY);
    if (n > 1) DrawBox(dc, 320, 321, boxes.prevX, boxes.prevY);

    SHFullScreen(MainWindow, keyboardArea ? SHFS_SHOWSIPBUTTON : SHFS_HIDESIPBUTTON);
}

}  // namespace innerscope
