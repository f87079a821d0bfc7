// The catalogue of the 78 cards (names, pictures, meanings, points) and the
// drawing of the shown card on the card page.
#include <array>

#include "cards.h"
#include "fatewick_texts.h"

namespace fatewick {
namespace {

// Card numbers run: 0 for The World, 1 to 56 for the four suits of 14, then 57 to 77 for The Fool
// to Judgement. Scores and the picture ids follow the same order.
constexpr int FirstMajorCard = 57;
constexpr int CardsPerSuit = 14;

constexpr LPCWSTR SuitNames[4] = {u"Cups", u"Pentacles", u"Swords", u"Wands"};
constexpr LPCWSTR ValueNames[CardsPerSuit] = {u"Ace",  u"Two",  u"Three", u"Four",   u"Five",
                                              u"Six",  u"Seven", u"Eight", u"Nine",  u"Ten",
                                              u"Page", u"Knight", u"Queen", u"King"};
// The major cards 0 (The Fool) to 21 (The World).
constexpr LPCWSTR MajorNames[22] = {
    u"The Fool",     u"The Magician", u"The High Priestess", u"The Empress",
    u"The Emperor",  u"The Hierophant", u"The Lovers",       u"The Chariot",
    u"Strength",     u"The Hermit",   u"Wheel Of Fortune",   u"Justice",
    u"The Hanged Man", u"Death",      u"Temperance",         u"The Devil",
    u"The Tower",    u"The Star",     u"The Moon",           u"The Sun",
    u"Judgement",    u"The World"};

// Points by CardIndex.
constexpr int Scores[CardCount] = {
    8,                                               // The World
    10, 8, 7, 3, 1, 8, 7, 8, 10, 9, 9, 5, 10, 9,     // Cups
    8,  7, 6, 3, 0, 7, 6, 6, 8,  7, 9, 5, 9,  8,     // Pentacles
    10, 1, 1, 6, 4, 6, 5, 2, 1,  0, 8, 5, 9,  10,    // Swords
    10, 7, 6, 8, 4, 9, 5, 8, 7,  2, 9, 6, 10, 10,    // Wands
    7,  9, 7, 8, 7, 9, 10, 9, 10, 6, 8, 8, 5, 0, 8,  // The Fool .. Temperance
    0,  2, 8, 1, 10, 7};                             // The Devil .. Judgement

// Builds the names once, on the first call. The array is static and never changes afterwards, so
// the pointers CardName hands out stay valid while the program runs.
const std::array<std::u16string, CardCount>& Names() {
    static const std::array<std::u16string, CardCount> names = [] {
        std::array<std::u16string, CardCount> all;
        all[0] = MajorNames[21];
        for (int card = 1; card < FirstMajorCard; ++card) {
            // Card 16 gives suit 15 / 14 = 1 and value 15 % 14 = 1, the Two of Pentacles.
            // Subtracting 1 first makes up for The World holding number 0.
            const int suit = (card - 1) / CardsPerSuit, value = (card - 1) % CardsPerSuit;
            all[card] = std::u16string(ValueNames[value]) + u" of " + SuitNames[suit];
        }
        // Ends with card 77 at MajorNames[20], Judgement; entry 21 has already gone to card 0.
        for (int card = FirstMajorCard; card < CardCount; ++card)
            all[card] = MajorNames[card - FirstMajorCard];
        return all;
    }();
    return names;
}

// The passage of a card at a level in a table of two passages per card.
LPCWSTR PassageOf(const WCHAR* const* table, int count, int card, int level) {
    // A wrong card or level gives an empty text rather than null, so callers can draw the result
    // unchecked.
    if (!IsCardIndex(card) || (level != 1 && level != 2)) return u"";
    // Card 3 at level 2 reads entry 3 * 2 + 1 = 7. The comparison with count covers a table that
    // ends before the last card.
    const int entry = card * 2 + (level - 1);
    return entry < count ? table[entry] : u"";
}

}  // namespace

bool IsCardIndex(int card) { return card >= 0 && card < CardCount; }

LPCWSTR CardName(int card) { return IsCardIndex(card) ? Names()[card].c_str() : u""; }

// Cards 1 to 77 map to ids 438 to 514 and The World follows at 515; 0 means no such card.
int CardPictureId(int card) {
    if (!IsCardIndex(card)) return 0;
    return card == 0 ? 515 : 437 + card;
}

LPCWSTR CardMeaning(int card, int level) {
    return PassageOf(CardMeaningText, CardMeaningTextCount, card, level);
}

LPCWSTR CardDetail(int card, int level) {
    return PassageOf(CardDetailText, CardDetailTextCount, card, level);
}

// A result of 0 does not prove the number invalid, since Death and The Devil also score 0.
int CardScore(int card) { return IsCardIndex(card) ? Scores[card] : 0; }

// Bitmap sizes are doubled in the large modes, but x and y are passed on as they are, so callers
// give unscaled positions.
void DrawModeBitmap(HDC dc, const ModeBitmap& bitmap, int x, int y, bool keyed) {
    const int scale = IsLargeMode() ? 2 : 1;
    const int id = IsLargeMode() ? bitmap.large : bitmap.small;
    if (keyed)
        DrawTransparentBitmap(dc, id, bitmap.width * scale, bitmap.height * scale, x, y,
                              TransparentRed, TransparentGreen, TransparentBlue);
    else
        DrawBitmap(dc, id, bitmap.width * scale, bitmap.height * scale, x, y);
}

// Reads its position from PageLayout, which PaintCardPage fills before drawing. An invalid
// ShownCard leaves the area untouched.
void DrawCardContent(HDC dc) {
    const int card = ShownCard;
    if (!IsCardIndex(card)) return;
    // The screens 240 (480) pixels high squeeze the picture and lower the label.
    const bool shortScreen = !IsTallMode();
    // Taken off the drawn height alone: the whole source picture is still used, and the meaning's
    // box below shrinks by the same amount.
    const int cut = shortScreen ? 44 : 0;
    const int drop = shortScreen ? 6 : 0;
    const int x = PageLayout.HeaderX, y = PageLayout.HeaderY, shift = PageLayout.LandscapeShift;

    // The picture follows the display's pixel density, not the doubling.
    StretchBitmap(dc, CardPictureId(card), CardPictureWidth, CardPictureHeight, ScaledX(x),
                  ScaledY(y), ScaledX(CardPictureWidth), ScaledY(CardPictureHeight - cut));

    std::u16string label = u"Card: ";
    label += CardName(card);
    // With drop at 6 the label's box runs from y - 14 to y + 6 and overlaps the top of the
    // picture, so it must be drawn after it.
    DrawWrappedText(dc, label.c_str(), 0, 0, 0, 0, 0, 0, x, y + drop - 20, shift + 240, y + drop, 1,
                    0);

    CreatePageFont(u"Tahoma", 14, 400);
    SelectObject(dc, PageFont);
    // The text column lies right of the picture and ends level with its bottom edge. DetailLevel
    // picks which of the card's two passages is shown.
    DrawWrappedText(dc, CardMeaning(card, DetailLevel()), 0, 0, 0, 0, 0, 0, shift + 128, y,
                    shift + 235, y + CardPictureHeight - cut, 1, 0);
}

}  // namespace fatewick
