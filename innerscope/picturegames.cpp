// Games 1 and 2: the paint test (six objects painted from five pots, and two
// result steps of three readings each) and the image test (nine pictures
// and the reading of the one picked).
#include "gamesteps.h"

namespace innerscope {
namespace {

// The six frames lie side by side in the bitmap, so frame n starts at n * frameWidth. Frame 0 is
// the unpainted object and frame n shows it in the colour of pots[n - 1], given as red, green,
// blue.
struct PaintObject {
    int bitmap;
    int frameWidth;
    int pots[5][3];
};

// Objects 1..6: the strip of six frames (the unpainted object, then the
// object in each pot's colour) and the colours of the five pots.
const PaintObject PaintObjects[6] = {
    {372, 80, {{255, 0, 0}, {255, 204, 102}, {153, 51, 0}, {192, 192, 192}, {153, 255, 204}}},
    {375, 82, {{255, 51, 0}, {255, 204, 0}, {51, 102, 255}, {34, 34, 34}, {153, 204, 0}}},
    {374, 80, {{153, 255, 153}, {255, 0, 0}, {255, 255, 153}, {255, 255, 255}, {255, 153, 204}}},
    {369, 84, {{204, 204, 204}, {255, 0, 0}, {255, 204, 0}, {51, 51, 51}, {153, 204, 255}}},
    {373, 80, {{204, 204, 204}, {51, 51, 51}, {255, 51, 0}, {51, 102, 255}, {255, 102, 0}}},
    {368, 80, {{153, 204, 0}, {153, 102, 51}, {255, 204, 153}, {204, 153, 255}, {255, 153, 204}}},
};
// Left and right x of each pot's swatch, measured on the 240-wide pots picture.
constexpr int PotColumns[5][2] = {{7, 41}, {55, 89}, {103, 137}, {152, 185}, {199, 234}};
constexpr int FrameHeight = 84;

// The five pots over swatches of the object's colours, from a surface the
// size of the pots picture, copied to the page origin.
void DrawPots(HDC dc, const PaintObject& object) {
    const bool large = IsLargeMode();
    const int width = large ? 480 : 240, height = large ? 98 : 49;
    HDC surface = CreateCompatibleDC(dc);
    HBITMAP surfaceBitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previousSurface = SelectObject(surface, surfaceBitmap);
    // The swatches must be down before the pots picture goes over them: TransparentImage skips the
    // pixels of its key colour, and the swatches show through there.
    for (int pot = 0; pot < 5; ++pot)
        DrawFilledRect(surface, object.pots[pot][0], object.pots[pot][1], object.pots[pot][2],
                       PotColumns[pot][0], 0, PotColumns[pot][1], 49);
    const int potsId = large ? 371 : 370;
    HBITMAP pots = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(potsId));
    HDC potsDC = CreateCompatibleDC(dc);
    HGDIOBJ previousPots = SelectObject(potsDC, pots);
    TransparentImage(surface, 0, 0, width, height, potsDC, 0, 0, width, height, RGB(252, 3, 252));
    // A bitmap still selected into a device context can't be deleted, so the old one goes back
    // first; the surface below is released in the same order.
    SelectObject(potsDC, previousPots);
    DeleteObject(pots);
    DeleteDC(potsDC);
    // BitBlt works in device pixels, so the page origin is doubled by hand on the large screens:
    // an origin y of 150 becomes 300.
    const int scale = large ? 2 : 1;
    BitBlt(dc, scale * PageLayout.OriginX, scale * PageLayout.OriginY, width, height, surface, 0, 0,
           SRCCOPY);
    SelectObject(surface, previousSurface);
    DeleteObject(surfaceBitmap);
    DeleteDC(surface);
}

void DrawObjectFrame(HDC dc, const PaintObject& object, int frame, int x, int y, int width,
                     int height) {
    // The frame is a stored answer, 0 while nothing is picked. A value outside 0..5 would address
    // pixels beyond the strip, so nothing is drawn.
    if (frame < 0 || frame > 5) return;
    StretchBitmapPart(dc, object.bitmap, object.frameWidth, FrameHeight, frame * object.frameWidth,
                      0, x, y, width, height);
}

void CreatePaintViews(HWND window, int firstIndex) {
    const bool portrait = IsTallMode();
    // Rows are 80 apart with views 78 high on tall screens, and 68 apart with views 65 high on the
    // others, so neighbouring views never overlap.
    const int tops[3] = {38, portrait ? 118 : 106, portrait ? 198 : 174};
    const int height = portrait ? 78 : 65;
    HWND first = nullptr;
    for (int i = 0; i < 3; ++i) {
        // BuildPaintTestResultText refills the one shared TextBuffer on every pass. With no
        // landscape shift the width is 164, which ends the view at x 234.
        HWND view =
            CreateTextView(window, IdText1 + i, 70, tops[i], 2 * (PageLayout.LandscapeShift + 82),
                           height, BuildPaintTestResultText(firstIndex + i));
        if (i == 0) first = view;
    }
    // Only the first view's handle is kept; the other two are reached by their ids, IdText1 + 1
    // and IdText1 + 2.
    TextViewWindow = first;
    TextBuffer[0] = 0;
}

}  // namespace

LPCWSTR BuildPaintTestResultText(int index) {
    TextBuffer[0] = 0;
    // Outside the two result steps, or for an object without a valid pot, the result is an empty
    // string, never null.
    if (index < 1 || index > 6 || (GameStep != 7 && GameStep != 8)) return TextBuffer;
    const int pot = TestAnswers[index];
    if (pot < 1 || pot > 5) return TextBuffer;
    const int firstTable = GameStep == 7 ? 0 : 3;
    for (int table = firstTable; table < firstTable + 3; ++table)
        AppendText(TextBuffer, PaintTestText[table * 5 + pot - 1]);
    return TextBuffer;
}

void PaintPaintTestGame(HWND window, HDC dc) {
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    // Screens that aren't tall pull the object up by 16 and the prompt by 32, to y 198.
    const int c = IsTallMode() ? 0 : 16;
    const int shift = PageLayout.LandscapeShift;
    const int step = GameStep;
    if (step >= 1 && step <= 6) {
        DrawNavigationHeader(dc, u"Painting:", 12, true, step, 6, 0, 1);
        const PaintObject& object = PaintObjects[step - 1];
        // The caller doubles sizes for the large screens but passes positions unscaled.
        const int scale = IsLargeMode() ? 2 : 1;
        DrawObjectFrame(dc, object, TestAnswers[step], shift + 80, 56 - c,
                        scale * object.frameWidth, scale * FrameHeight);
        DrawPots(dc, object);
        // The result isn't stored, as previous must keep what the first call returned for the
        // restore at the end.
        SelectPageFont(dc, 15, 700);
        DrawWrappedText(
            dc, u"Paint this object with your favorite colour by clicking on the paint.", 119, 119,
            119, 255, 255, 255, shift, 230 - 2 * c, shift + 240, 300 - 2 * c, 1, DT_CENTER);
    } else if (step == 7 || step == 8) {
        DrawNavigationHeader(dc, u"Profile:", 12, true, step - 6, 2, 0, 0);
        // The views come with the first result step, and again after a
        // rotation tore them down at either step.
        if (PageControlsCreated == 0) {
            // Repaints come repeatedly, and the flag keeps each from creating three more views.
            // The first index must match the one used for the pictures below, or texts and objects
            // would part.
            CreatePaintViews(window, step == 7 ? 1 : 4);
            PageControlsCreated = 1;
        }
        const int w = IsTallMode() ? 0 : 16;
        // Tops are 50, 130, 210 or 50, 114, 178. Small pictures are 53 high and end by x 63, left
        // of the views at x 70.
        const int tops[3] = {50, 130 - w, 210 - 2 * w};
        for (int row = 0; row < 3; ++row) {
            const int index = (step == 7 ? 1 : 4) + row;
            const PaintObject& object = PaintObjects[index - 1];
            int width, height;
            if (IsLargeMode()) {
                width = object.frameWidth;
                height = FrameHeight;
            } else {
                // Widths shrink roughly with the height, 84 to 53: a frame of 80 gives 80 * 53 /
                // 84 = 50.5, taken as 50.
                width = object.frameWidth == 80 ? 50 : object.frameWidth == 82 ? 51 : 53;
                height = 53;
            }
            DrawObjectFrame(dc, object, TestAnswers[index], 10, tops[row], width, height);
        }
    }
    SelectObject(dc, previous);
}

void PaintImageTestGame(HWND window, HDC dc) {
    HGDIOBJ previous = SelectPageFont(dc, 15, 700);
    if (GameStep == 1) {
        DrawNavigationHeader(dc, u"Choose an Image:", 24, false, 0, 0, 0, 0);
        const int a = IsTallMode() ? 0 : 10;
        // Rows are 77 apart on tall screens, leaving gaps of 10, but 67 apart on the others (34,
        // 101, 168), where the pictures touch.
        const int tops[3] = {44 - a, 121 - 2 * a, 198 - 3 * a};
        const int size = IsLargeMode() ? 134 : 67;
        for (int k = 1; k <= 9; ++k) {
            // Pictures run left to right, then down: k = 6 gives row 1, column 2, so bitmap 364 at
            // x 164 plus the shift.
            const int row = (k - 1) / 3, column = (k - 1) % 3;
            StretchBitmapPart(dc, 358 + k, 67, 67, 0, 0,
                              PageLayout.LandscapeShift + 10 + 77 * column, tops[row], size, size);
        }
    } else if (GameStep == 2) {
        PaintResultStep(window, dc, TextBuffer, [](WCHAR* out) {
            const int picture = TestAnswers[1];
            // Picks count from 1 and the texts from 0; with no valid pick nothing is appended.
            if (picture >= 1 && picture <= 9) AppendText(out, ImageTestText[picture - 1]);
        });
    }
    SelectObject(dc, previous);
}

}  // namespace innerscope
