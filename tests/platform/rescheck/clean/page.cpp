// Calls that fit the test resources (901: 20x10, 902: 40x24).
#include "kit.h"

void PaintPage(HDC dc, int id, int w) {
    DrawBitmap(dc, 901, 20, 10, 0, 0);
    DrawTransparentBitmap(dc, 902, 40, 24, 5, 5, 255, 204, 255);
    DrawBitmapUnscaled(dc, 0x385, 20, 10, 3, 4);
    StretchBitmap(dc, 901, 20, 10, 0, 0, 40, 20);
    StretchBitmapPart(dc, 901, 10, 10, 10, 0, 0, 0, 20, 20);
    DrawBitmapPart(dc, 902, 20, 24, 16, 0, 0, 0);
    HBITMAP b = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(902));
    // Not literal: not checked.
    DrawBitmap(dc, id, 99, 99, 0, 0);
    DrawBitmap(dc, IsLargeMode ? 948 : 947, w, 17, 0, 0);
    DrawBitmap(dc, 901, w, 10, 0, 0);
    // Comments and strings are not code: DrawBitmap(dc, 999, 1, 1, 0, 0);
    /* DrawTransparentBitmap(dc, 998, 1, 1, 0, 0, 0, 0, 0); */
    const char* s = "DrawBitmap(dc, 997, 1, 1, 0, 0)";
    MyDrawBitmap(dc, 996, 1, 1);
    (void)b, (void)s;
}

void DrawBitmap(HDC dc, int id, int width, int height, int x, int y);
