// The bodies of two readings on the reading page: the love compatibility of
// IAmSign with LoverSign (three rated pages and the "Outcome:" page) and the
// 2007 forecast of ChosenSign (LIFE, LOVE, LOOT, LUCK and the summary), with
// their fixed rating tables.
#include "skyloom.h"

namespace skyloom {

namespace {

// Row: the I-am sign; column: the lover sign.  The tables are directional.
constexpr int RelationshipRatings[12][12] = {
    {8, 8, 9, 5, 5, 2, 8, 7, 8, 2, 4, 7},     {10, 6, 9, 4, 7, 6, 7, 5, 4, 6, 6, 9},
    {10, 10, 7, 1, 6, 8, 8, 9, 9, 2, 4, 5},   {8, 5, 3, 9, 9, 9, 7, 8, 5, 9, 8, 10},
    {8, 2, 4, 9, 3, 9, 6, 7, 6, 8, 7, 4},     {3, 2, 3, 10, 10, 5, 4, 5, 3, 5, 9, 9},
    {9, 9, 7, 6, 4, 4, 5, 7, 10, 6, 6, 6},    {7, 8, 7, 9, 4, 7, 10, 6, 9, 2, 7, 4},
    {9, 3, 8, 1, 4, 5, 10, 8, 7, 3, 3, 5},    {2, 4, 3, 8, 8, 8, 7, 7, 3, 10, 10, 7},
    {2, 5, 4, 8, 8, 10, 9, 6, 3, 10, 10, 10}, {8, 6, 4, 7, 5, 9, 6, 7, 4, 10, 9, 10},
};
// Indexed like the table above, and just as dependent on the order of the pair: Aries (1) with
// Cancer (10) reads row 0, column 9 and gives 1, while Cancer with Aries reads row 9, column 0 and
// gives 3.
constexpr int SexRatings[12][12] = {
    {7, 8, 8, 8, 8, 7, 6, 5, 6, 1, 7, 7},     {8, 10, 9, 7, 7, 7, 8, 6, 8, 10, 7, 8},
    {9, 10, 9, 7, 6, 7, 9, 6, 9, 9, 3, 8},    {9, 6, 4, 6, 9, 8, 4, 6, 4, 10, 9, 10},
    {9, 3, 3, 7, 6, 9, 5, 7, 6, 8, 9, 10},    {4, 7, 4, 8, 9, 1, 9, 7, 5, 8, 9, 10},
    {9, 8, 7, 9, 6, 7, 9, 9, 10, 7, 8, 6},    {8, 8, 8, 8, 4, 6, 9, 4, 6, 6, 8, 8},
    {7, 5, 8, 3, 2, 3, 7, 8, 8, 4, 6, 5},     {3, 8, 4, 8, 7, 10, 4, 6, 9, 10, 9, 10},
    {4, 7, 4, 9, 8, 7, 6, 9, 6, 10, 10, 10},  {5, 9, 6, 4, 6, 8, 7, 9, 6, 9, 9, 10},
};
constexpr int LifeRatings[12][12] = {
    {10, 4, 6, 4, 3, 4, 4, 6, 7, 7, 3, 7}, {5, 5, 7, 5, 5, 7, 4, 8, 3, 8, 5, 8},
    {5, 8, 7, 2, 2, 3, 8, 7, 7, 7, 1, 6},  {8, 3, 2, 4, 8, 7, 2, 6, 4, 6, 4, 8},
    {6, 2, 6, 9, 4, 7, 5, 7, 4, 5, 5, 9},  {4, 4, 2, 8, 10, 7, 4, 5, 4, 5, 6, 9},
    {5, 7, 7, 2, 5, 7, 7, 8, 9, 5, 5, 5},  {8, 8, 3, 2, 5, 2, 10, 2, 4, 3, 4, 6},
    {8, 2, 4, 2, 8, 4, 10, 7, 8, 7, 7, 7}, {2, 3, 2, 7, 6, 8, 6, 3, 4, 8, 6, 9},
    {3, 6, 2, 4, 8, 9, 8, 3, 1, 5, 5, 7},  {2, 6, 5, 6, 4, 6, 7, 6, 7, 7, 7, 7},
};

// Life, Love, Loot, Luck of each sign.
constexpr int ForecastRatings[4][12] = {
    {9, 6, 9, 8, 6, 3, 7, 9, 10, 7, 8, 10},
    {9, 7, 9, 9, 8, 9, 8, 5, 9, 9, 8, 7},
    {10, 8, 6, 7, 8, 10, 6, 10, 10, 7, 6, 6},
    {9, 10, 10, 10, 10, 8, 9, 3, 9, 8, 6, 10},
};

// Guards each table lookup here: signs count from 1 and the tables from 0, so 0 or 13 would index
// outside a row.
bool IsSign(int sign) { return sign >= 1 && sign <= SignCount; }

// The picture beside a rated page: joined hands, a heart in a circle, a
// smiley, a piggy bank, or a clover and dice.
enum PagePicture { JoinedHands, HeartInCircle, SmileyFace, PiggyBank, CloverAndDice };

// The place (2, y) is the same in both sizes; only the bitmap and its dimensions change, from 48 x
// 50 to 96 x 100.
void DrawPagePicture(HDC dc, PagePicture picture, int y) {
    const bool large = IsLargeMode();
    switch (picture) {
    case JoinedHands:
        if (large) DrawBitmap(dc, 362, 96, 100, 2, y); else DrawBitmap(dc, 361, 48, 50, 2, y);
        break;
    case HeartInCircle:
        if (large) DrawBitmap(dc, 366, 96, 100, 2, y); else DrawBitmap(dc, 378, 48, 50, 2, y);
        break;
    case SmileyFace:
        if (large) DrawBitmap(dc, 363, 96, 100, 2, y); else DrawBitmap(dc, 377, 48, 50, 2, y);
        break;
    case PiggyBank:
        if (large) DrawBitmap(dc, 399, 96, 100, 2, y); else DrawBitmap(dc, 398, 48, 50, 2, y);
        break;
    case CloverAndDice:
        if (large) DrawBitmap(dc, 393, 96, 100, 2, y); else DrawBitmap(dc, 392, 48, 50, 2, y);
        break;
    }
}

// Both readings share these four slots, so slot 1 holds Relationship in one and Life in the other,
// and each paint with valid signs stores its ratings anew. Anything outside 1..3 lands in the
// fourth slot, so callers pass 1..4 only.
int* StoredRating(int page) {
    switch (page) {
    case 1: return &FirstPageRating;
    case 2: return &SecondPageRating;
    case 3: return &ThirdPageRating;
    default: return &FourthPageRating;
    }
}

// The text view of a rated page, or of the compatibility outcome page.
void CreatePageView(HWND window, LPCWSTR text, bool outcome) {
    // PaintReadingPage sets the shift before this runs: 40 in landscape gives 300 of 320 units, 0
    // gives 220 of 240, so a margin of 10 stays on both sides.
    const int width = 220 + 2 * PageLayout.LandscapeShift;
    // In portrait the cut is 0: a rated page's view ends at 270, above the grey bar at 280, and
    // the outcome view may run to 310 because that page has no bar. In the other modes the cuts of
    // 40 and 70 end them at 230 and 240.
    if (outcome)
        CreateReadingTextView(window, text, 10, 205, width, 105 - TextViewHeightCut);
    else
        CreateReadingTextView(window, text, 10, 100, width, 170 - TextViewHeightCut);
}

}  // namespace

int CompatibilityRating(int aspect, int iAmSign, int loverSign) {
    // No table holds a 0, so a 0 result can only mean that there is no rating.
    if (!IsSign(iAmSign) || !IsSign(loverSign)) return 0;
    switch (aspect) {
    case 1: return RelationshipRatings[iAmSign - 1][loverSign - 1];
    case 2: return SexRatings[iAmSign - 1][loverSign - 1];
    case 3: return LifeRatings[iAmSign - 1][loverSign - 1];
    default: return 0;
    }
}

int ForecastRating(int aspect, int sign) {
    if (aspect < 1 || aspect > 4 || !IsSign(sign)) return 0;
    // Life (1) for Capricorn (6) reads row 0, column 5 and gives 3.
    return ForecastRatings[aspect - 1][sign - 1];
}

void PaintCompatibilityReading(HWND window, HDC dc) {
    if (MenuSubPage != MenuChooser || ReadingKind != KindCompatibility) return;
    const int c = ReadingPageCount[1];
    const int page = ReadingPageNumber;
    if (page >= 1 && page <= 3) {
        static constexpr int Bars[3] = {BarRelationship, BarHeart, BarLife};
        static constexpr PagePicture Pictures[3] = {JoinedHands, HeartInCircle, SmileyFace};
        // The header comes first because it fills the whole screen white and would wipe out
        // whatever was drawn before it.
        DrawReadingHeader(dc, page, c);
        // The view outlives a paint, so it is built only while the flag is 0; a repaint would
        // otherwise stack another window on it.
        if (PageControlsCreated == 0 && IsSign(IAmSign))
            CreatePageView(window, GetCompatibilityText(), false);
        int* stored = StoredRating(page);
        // With a sign outside 1..12 the slot keeps its earlier value, and the bar below is drawn
        // with that.
        if (IsSign(IAmSign) && IsSign(LoverSign)) *stored = CompatibilityRating(page, IAmSign, LoverSign);
        DrawRatingBar(dc, Bars[page - 1], *stored);
        DrawPagePicture(dc, Pictures[page - 1], 39);
        DrawReadingNavigationBar(dc, page, c);
    } else if (page == 4) {
        // Page 4 exceeds the count of 3, which is how the header picks the "Outcome:" tab and the
        // navigation bar draws the back button alone.
        DrawReadingHeader(dc, 4, c);
        if (PageControlsCreated == 0 && IsSign(IAmSign))
            CreatePageView(window, GetCompatibilityText(), true);
        // The summary reads the pair's ratings from the tables, whatever
        // pages were painted on the way.
        if (IsSign(IAmSign) && IsSign(LoverSign))
            for (int aspect = 1; aspect <= 3; ++aspect)
                *StoredRating(aspect) = CompatibilityRating(aspect, IAmSign, LoverSign);
        DrawRatingBar(dc, BarCompatibilitySummary, 0);
        // Steps of 55 leave 5 units between the 50-high pictures; the last ends at 199, just above
        // the text view at 205.
        DrawPagePicture(dc, JoinedHands, 39);
        DrawPagePicture(dc, HeartInCircle, 94);
        DrawPagePicture(dc, SmileyFace, 149);
        DrawReadingNavigationBar(dc, 4, c);
    }
}

void PaintForecastReading(HWND window, HDC dc) {
    if (MenuSubPage != MenuForecastGrid || ReadingKind != KindForecast) return;
    const int c = ReadingPageCount[2];
    const int page = ReadingPageNumber;
    if (page >= 1 && page <= 4) {
        static constexpr int Bars[4] = {BarLife, BarHeart, BarLoot, BarLuck};
        static constexpr PagePicture Pictures[4] = {SmileyFace, HeartInCircle, PiggyBank,
                                                    CloverAndDice};
        DrawReadingHeader(dc, page, c);
        if (PageControlsCreated == 0) CreatePageView(window, GetForecastText(), false);
        int* stored = StoredRating(page);
        if (IsSign(ChosenSign)) *stored = ForecastRating(page, ChosenSign);
        DrawRatingBar(dc, Bars[page - 1], *stored);
        DrawPagePicture(dc, Pictures[page - 1], 39);
        DrawReadingNavigationBar(dc, page, c);
    } else if (page == 5) {
        // The gap is 26 in portrait, putting the rows at 39, 115, 191 and 267, and 0 otherwise,
        // putting them at 39, 89, 139 and 189. The last row then ends at 317 of 320 or 239 of 240,
        // which leaves no room for a text view.
        const int g = SummaryRowGap;
        DrawReadingHeader(dc, 5, c);
        DrawPagePicture(dc, SmileyFace, 39);
        DrawPagePicture(dc, HeartInCircle, 89 + g);
        DrawPagePicture(dc, PiggyBank, 139 + 2 * g);
        DrawPagePicture(dc, CloverAndDice, 189 + 3 * g);
        if (IsSign(ChosenSign))
            for (int aspect = 1; aspect <= 4; ++aspect)
                *StoredRating(aspect) = ForecastRating(aspect, ChosenSign);
        DrawRatingBar(dc, BarForecastSummary, 0);
        // Page 5 exceeds the count of 4, so only the back button at the top right is drawn; a grey
        // bar from 280 down would cover the last row in portrait.
        DrawReadingNavigationBar(dc, 5, c);
    }
}

}  // namespace skyloom
