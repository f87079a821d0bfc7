// Fatewick's card side of the reading: the catalogue of the 78 cards, the
// card page with its pairs and relations, the Card Details pop-up and the
// conclusion.
#pragma once

#include "fatewick.h"

namespace fatewick {

// ---------------------------------------------------------------------------
// The card shown on the card page (relations.cpp); every paint of the card
// page recomputes these.
// ---------------------------------------------------------------------------
extern int ShownCard;
extern int PartnerCard;
extern int ShownReversed;
extern int PairFound;
// The relation's text and the reversed note; the empty text when unset.
extern LPCWSTR RelationText;
extern LPCWSTR ReversedNoteText;

// Page 5 (cardpage.cpp), page 6 (conclusion.cpp), pop-up 3 (details.cpp).
void PaintCardPage(HWND window, HDC dc);
void PaintConclusionPage(HWND window, HDC dc);
void PaintCardDetailsPopup(HWND popup, HDC dc);

}  // namespace fatewick
