// Pop-up 3: the Card Details of the card on the card page, in a read-only
// text view under the framed title.
#include "cards.h"

namespace fatewick {

LPCWSTR BuildCardDetailsText() {
    if (ShownReversed == 1) ReversedNoteText = ReversedNote;
    // Bounded copies: a piece that does not fit is cut at the buffer's end.
    StringCchCopyW(ResultTextBuffer, TextBufferSize, ReversedNoteText);
    StringCchCatW(ResultTextBuffer, TextBufferSize, CardDetail(ShownCard, DetailLevel()));
    StringCchCatW(ResultTextBuffer, TextBufferSize, RelationText);
    return ResultTextBuffer;
}

void PaintCardDetailsPopup(HWND popup, HDC dc) {
    DrawFramedPanel(dc, u"Card Details:");
    const bool tall = IsTallMode();
    const int okY = tall ? 226 : 206;
    const int viewHeight = tall ? 180 : 160;
    if (PopupControlsCreated != 0) {
        // Built already; after a settings change the two follow the new mode.
        MoveWindow(GetDlgItem(popup, IdButton2), ScaledX(85), ScaledY(okY), ScaledX(80),
                   ScaledY(22), TRUE);
        MoveWindow(GetDlgItem(popup, IdText1), ScaledX(10), ScaledY(34), ScaledX(220),
                   ScaledY(viewHeight), TRUE);
        return;
    }
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(85), ScaledY(okY),
                    ScaledX(80), ScaledY(22), popup, ControlId(IdButton2), AppInstance, nullptr);
    LPCWSTR text = BuildCardDetailsText();
    TextViewWindow = CreateWindowExW(0, u"EDIT", text,
                                     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY |
                                         ES_AUTOVSCROLL | ES_MULTILINE,
                                     ScaledX(10), ScaledY(34), ScaledX(220), ScaledY(viewHeight),
                                     popup, ControlId(IdText1), AppInstance, nullptr);
    // The view keeps its own copy of the text.
    ResultTextBuffer[0] = 0;
    PopupControlsCreated = 1;
}

}  // namespace fatewick
