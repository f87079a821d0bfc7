// Every form the check reads, each with one size that does not fit
// form_bitmaps (or the test resources: 901 20x10, 902 40x24).
#include "kit.h"

// Calls stand in the same order as in forms_right, with one value changed in each. The test wants
// an error naming each form, so a call corrected here makes it fail.
void PaintPage(HDC dc) {
    DrawBitmap(dc, 901, 20, 11, 0, 0);
    DrawTransparentBitmap(dc, 902, 41, 24, 5, 5, 255, 204, 255);
    DrawKeyed(dc, 902, 40, 25, 0, 0);
    StretchBitmap(dc, 901, 21, 10, 0, 0, 40, 20);
    TileColumn(dc, 1041, 64, 32, 0, 0, 5);
    // Here the part leaves the bitmap: 12 wide from x 10 ends at 22, past 901's width of 20.
    StretchBitmapPart(dc, 901, 12, 10, 10, 0, 0, 0, 20, 20);
    DrawKeyedPair(dc, 1001, 1002, 32, 27, 0, 0, 255, 204, 255);
    DrawBox(dc, 1001, 1001, 0, 0);
    DrawArrow(dc, 1002, 0, 0);
    DrawMark(dc, 1012, 1012, 0, 0);
    DrawRowsPaper(dc, 1022);
    DrawRowsTitle(dc, 1031, 101);
    DrawTiledBackground(dc, 1051);
    StretchAtScale(dc, 902, 40, 23, 0, 0);
    DrawChooserGrid(dc, 1052, 1052, 0, 0, 1);
    DrawBitmapUnscaled(dc, 901, 20, 9, 3, 4);
    CopyBitmapPart(dc, 902, 20, 24, 21, 0, 0, 0);
    DrawBitmapPart(dc, 902, 20, 25, 16, 0, 0, 0);
}

constexpr ModeBitmap Arrow = {1001, 1002, 32, 29};
// The first entry fits and only the second misstates its height, 20 for 24, so the check has to
// read beyond a table's first entry.
constexpr Overlay Overlays[2] = {{901, 20, 10, 0, 0}, {902, 40, 20, 5, 5}};
const PaintObject PaintObjects[1] = {{1101, 81, {{255, 0, 0}, {0, 0, 255}}}};
const AnswerPicture AnswerPictures[1] = {{1111, 240, false, 0, 0, {{3, 30}}}};

const ShellParameters Parameters = {
    .panelSmall = {1061, 1062, 1064, 1064},
    .panelLarge = {1071, 1072, 1072, 1061},
    .tabCorners = {1062, 1072, 1072, 1072},
    .iconPairSmall = 1082,
    .iconPairLarge = 1081,
    .arrowSmall = 1092,
    .arrowLarge = 1091,
    .backSmall = 1002,
    .backLarge = 1001,
};
