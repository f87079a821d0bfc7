// Fatewick's card side of the reading: the catalogue of the 78 cards, the
// card page with its pairs and relations, the Card Details pop-up and the
// conclusion.
#pragma once

#include <string>

#include "fatewick.h"

namespace fatewick {

// ---------------------------------------------------------------------------
// The catalogue (cards.cpp).  A card is its CardIndex 0..77: 0 The World;
// 1-14 Cups, 15-28 Pentacles, 29-42 Swords, 43-56 Wands (each Ace, Two ..
// Ten, Page, Knight, Queen, King); 57-77 the major cards 0 (The Fool) to 20
// (Judgement).  Every lookup answers safely for an index outside 0..77.
// ---------------------------------------------------------------------------
bool IsCardIndex(int card);
// "Ace of Cups", "Wheel Of Fortune", "The World"; the empty text outside.
LPCWSTR CardName(int card);
// The card's picture (120 x 212): 437 + card, 515 for The World; 0 outside.
int CardPictureId(int card);
constexpr int CardPictureWidth = 120;
constexpr int CardPictureHeight = 212;
// The card page's meaning at a level (1 Simple, 2 Advanced); the empty text
// for any other card or level.
LPCWSTR CardMeaning(int card, int level);
// The Card Details passage at a level; the empty text for any other.
LPCWSTR CardDetail(int card, int level);
// The card's points for the conclusion, 0..10; 0 outside.
int CardScore(int card);

// The shown card's picture, name label and meaning, at the card origin that
// the card page stored (HeaderX, HeaderY, LandscapeShift).  The caller's
// font draws the label; the meaning is drawn in "Tahoma" 14, which stays
// selected.
void DrawCardContent(HDC dc);

// A bitmap of the card pages in its two sizes: the small one in modes 1, 2
// and 5, the large one (twice the size) in modes 3, 4 and 6.
struct ModeBitmap {
    int small, large;
    int width, height;  // of the small one
};
// Draws it at a logical point, plainly or with the colour key.
void DrawModeBitmap(HDC dc, const ModeBitmap& bitmap, int x, int y, bool keyed);

// ---------------------------------------------------------------------------
// The card view: the shown card, its partner and their relation
// (relations.cpp).  Every paint of the card page recomputes these.
// ---------------------------------------------------------------------------
extern int ShownCard;
extern int PartnerCard;
extern int ShownReversed;
extern int PairFound;
// The relation's text and the reversed note; the empty text when unset.
extern LPCWSTR RelationText;
extern LPCWSTR ReversedNoteText;

// The position whose card a position 1..10 is read with; 0 for position 9
// and for anything outside 1..10.
int PartnerPosition(int position);

enum class RelationKind { Reinforcing, Opposing, OpposingReinforcing, AcePair };

struct RelationEntry {
    int shown;    // the card on the page
    int partner;  // the card at the partner position
    RelationKind kind;
    int phrase;   // RelationKeywordText entry
};
constexpr int RelationEntryCount = 282;
extern const RelationEntry RelationTable[RelationEntryCount];

// The whole text of a table entry: the kind's heading, the partner's name
// as readers write it, ": " and the entry's phrase.  The empty text outside
// the table.
LPCWSTR RelationEntryText(int entry);
// The partner's name in a relation text: "Fool", "Ten of Wands", or
// "Ten Wands" in the opposing-and-reinforcing texts.
std::u16string RelationPartnerName(int card, RelationKind kind);
LPCWSTR RelationHeading(RelationKind kind);
// Points RelationText at the entry (ShownCard, PartnerCard), if the table has
// one; otherwise leaves it unchanged.
void FindCardRelation();
// Below the reading frame: the reversed icon, the pale panel, the card and
// the pair icon; sets the six values above for CurrentPosition.
void DrawCardView(HDC dc);

// The note that opens the Card Details of a reversed card.
extern const LPCWSTR ReversedNote;

// ---------------------------------------------------------------------------
// Page 5 (cardpage.cpp) and pop-up 3 (details.cpp)
// ---------------------------------------------------------------------------
// The card page's taps: the reading frame's, the back arrow to the position
// page, the next arrow to the next position (or the conclusion after the
// tenth), "more" opens the Card Details, and the reversed and pair icons
// explain themselves in a box.
void PaintCardPage(HWND window, HDC dc);
void OnCardPageTap(HWND window, int x, int y);
void PaintCardDetailsPopup(HWND popup, HDC dc);
// The reversed note (for a reversed card), the passage and the relation, in
// ResultTextBuffer.
LPCWSTR BuildCardDetailsText();

// ---------------------------------------------------------------------------
// Page 6, the conclusion (conclusion.cpp)
// ---------------------------------------------------------------------------
// CardScores of DrawnCards.
void ComputeCardScores();
// The sum of CardScores with the Outcome card's adjustment (-10 under 4
// points, +8 at 10), before and after it is held to 0..100.
int RawReadingTotal();
int ReadingTotal();

struct VerdictBand {
    int low, high;  // the totals of the band, inclusive
    int picture;    // 56 x 56
    LPCWSTR verdict;
    int pictureX, textX;
};
constexpr int VerdictPictureSize = 56;
// The band of a total 0..100 (null outside).
const VerdictBand* VerdictFor(int total);

// The close box and "Finish" go back to the main page, "Back" to the card page.
void PaintConclusionPage(HWND window, HDC dc);
void OnConclusionPageTap(HWND window, int x, int y);
void OnConclusionPageCommand(HWND window, int id);
void TearDownConclusionPage(HWND window);

}  // namespace fatewick
