// Pop-up 3: the Card Details of the shown card.
#include "cards.h"

namespace fatewick {

void PaintCardDetailsPopup(HWND, HDC) {}

}  // namespace fatewick
