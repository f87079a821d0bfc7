// Every form the check reads, each with sizes that fit form_bitmaps (and the
// test resources: 901 20x10, 902 40x24).
#include "kit.h"

// Each call states sizes or ids that agree with the bitmaps it names, so a run over this folder
// must print nothing and exit with zero. Any edit that makes one call misfit breaks that.
void PaintPage(HDC dc) {
    DrawBitmap(dc, 901, 20, 10, 0, 0);
    DrawTransparentBitmap(dc, 902, 40, 24, 5, 5, 255, 204, 255);
    DrawKeyed(dc, 902, 40, 24, 0, 0);
    StretchBitmap(dc, 901, 20, 10, 0, 0, 40, 20);
    TileColumn(dc, 1041, 64, 64, 0, 0, 5);
    // A part may reach the edge exactly: 10 wide from x 10 ends at 20, the full width of 901.
    // CopyBitmapPart below does the same with 20 + 20 = 40 on 902.
    StretchBitmapPart(dc, 901, 10, 10, 10, 0, 0, 0, 20, 20);
    DrawKeyedPair(dc, 1001, 1002, 32, 28, 0, 0, 255, 204, 255);
    DrawBox(dc, 1001, 1002, 0, 0);
    DrawArrow(dc, 1001, 0, 0);
    DrawMark(dc, 1011, 1012, 0, 0);
    DrawRowsPaper(dc, 1021);
    DrawRowsTitle(dc, 1031, 100);
    DrawTiledBackground(dc, 1041);
    StretchAtScale(dc, 902, 40, 24, 0, 0);
    DrawChooserGrid(dc, 1051, 1052, 0, 0, 1);
    DrawBitmapUnscaled(dc, 901, 20, 10, 3, 4);
    CopyBitmapPart(dc, 902, 20, 24, 20, 0, 0, 0);
    DrawBitmapPart(dc, 902, 20, 24, 16, 0, 0, 0);
}

constexpr ModeBitmap Arrow = {1001, 1002, 32, 28};
constexpr Overlay Overlays[2] = {{901, 20, 10, 0, 0}, {902, 40, 24, 5, 5}};
const PaintObject PaintObjects[1] = {{1101, 80, {{255, 0, 0}, {0, 0, 255}}}};
const AnswerPicture AnswerPictures[1] = {{1111, 220, false, 0, 0, {{3, 30}}}};

const ShellParameters Parameters = {
    .panelSmall = {1061, 1062, 1062, 1064},
    .panelLarge = {1071, 1072, 1072, 1074},
    .tabCorners = {1062, 1062, 1072, 1072},
    .iconPairSmall = 1081,
    .iconPairLarge = 1082,
    .arrowSmall = 1091,
    .arrowLarge = 1092,
    .backSmall = 1001,
    .backLarge = 1002,
};
