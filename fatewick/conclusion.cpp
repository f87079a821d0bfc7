// Page 6: the points of the ten cards and the verdict.
#include "cards.h"

namespace fatewick {

void PaintConclusionPage(HWND, HDC) {}

}  // namespace fatewick
