// The card view: the shown card, its partner and their relation.
#include "cards.h"

namespace fatewick {

int ShownCard = 0;
int PartnerCard = 0;
int ShownReversed = 0;
int PairFound = 0;
LPCWSTR RelationText = u"";
LPCWSTR ReversedNoteText = u"";

}  // namespace fatewick
