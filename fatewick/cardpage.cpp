// Page 5: the card of the current position.
#include "cards.h"

namespace fatewick {

void PaintCardPage(HWND, HDC dc) {
    if (ScreenMode < 1 || ScreenMode > 6) return;
    const bool landscape = ScreenMode == 2 || ScreenMode == 4;
    const bool tall = ScreenMode == 1 || ScreenMode == 3;
    PageLayout.LandscapeShift = landscape ? 40 : 0;
    PageLayout.HomeX = landscape ? 206 : 166;
    PageLayout.HomeY = tall ? 286 : 212;
    DrawReadingFrame(dc);
    const bool large = IsLargeMode();
    DrawTransparentBitmap(dc, large ? 523 : 522, large ? 64 : 32, large ? 56 : 28,
                          PageLayout.HomeX + 36, PageLayout.HomeY, 255, 204, 255);
    DrawTransparentBitmap(dc, large ? 517 : 516, large ? 64 : 32, large ? 56 : 28,
                          PageLayout.HomeX, PageLayout.HomeY, 255, 204, 255);
}

}  // namespace fatewick
