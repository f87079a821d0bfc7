// The rating rows of the compatibility and forecast readings: a red caption
// with its count ("Relationship: (7 out of 10)") above ten small pictures, of
// which the first N are full; and the summaries of three and four rows.
#include "skyloom.h"

namespace skyloom {

int FirstPageRating = 0;
int SecondPageRating = 0;
int ThirdPageRating = 0;
int FourthPageRating = 0;

namespace {

enum Theme { Hand, Heart, Smiley, Chart, Clover };

struct ThemePictures {
    int smallEmpty, smallFull, largeEmpty, largeFull;
};
// 18 x 24 in the small modes, 36 x 48 in the large ones.
constexpr ThemePictures Pictures[5] = {
    {375, 376, 369, 370},  // a white hand, a red hand
    {373, 374, 367, 368},  // a grey heart, a red heart
    {371, 372, 364, 365},  // a grey smiley, a yellow one
    {400, 402, 401, 391},  // a grey chart, a rising coloured line
    {394, 396, 395, 397},  // a grey clover, a green four-leaf clover
};

constexpr LPCWSTR CountTexts[10] = {
    u"(1 out of 10)", u"(2 out of 10)", u"(3 out of 10)", u"(4 out of 10)", u"(5 out of 10)",
    u"(6 out of 10)", u"(7 out of 10)", u"(8 out of 10)", u"(9 out of 10)", u"(10 out of 10)",
};

void DrawRow(HDC dc, LPCWSTR caption, Theme theme, int rating, int top, int bottom, int pictureY) {
    // A rating outside 1..10 has no count: the caption stands alone.
    StringCchCopyW(TextBuffer, TextBufferSize, caption);
    if (rating >= 1 && rating <= 10) StringCchCatW(TextBuffer, TextBufferSize, CountTexts[rating - 1]);
    DrawWrappedText(dc, TextBuffer, 255, 0, 0, 0, 0, 0, 55, top, 240, bottom, 1, 0);
    if (SupportedMode()) {
        const ThemePictures& p = Pictures[theme];
        const bool large = IsLargeMode();
        const int empty = large ? p.largeEmpty : p.smallEmpty;
        const int full = large ? p.largeFull : p.smallFull;
        const int width = large ? 36 : 18, height = large ? 48 : 24;
        for (int i = 0; i < 10; ++i) DrawBitmap(dc, empty, width, height, 55 + 18 * i, pictureY);
        for (int i = 1; i <= 10 && i <= rating; ++i)
            DrawBitmap(dc, full, width, height, 55 + 18 * (i - 1), pictureY);
    }
    TextBuffer[0] = 0;
}

}  // namespace

void DrawRatingBar(HDC dc, int barType, int rating) {
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    const int g = SummaryRowGap;
    switch (barType) {
    case BarRelationship:
        DrawRow(dc, u"Relationship: ", Hand, rating, 39, 53, 62);
        break;
    case BarHeart:
        DrawRow(dc, ReadingKind == KindCompatibility ? u"Sex: " : u"Love: ", Heart, rating, 39, 53,
                62);
        break;
    case BarLife:
        DrawRow(dc, u"Life: ", Smiley, rating, 39, 53, 62);
        break;
    case BarCompatibilitySummary:
        DrawRow(dc, u"Relationship: ", Hand, FirstPageRating, 39, 53, 62);
        DrawRow(dc, u"Sex: ", Heart, SecondPageRating, 94, 114, 117);
        DrawRow(dc, u"Life: ", Smiley, ThirdPageRating, 149, 169, 172);
        break;
    case BarLoot:
        DrawRow(dc, u"Loot: ", Chart, rating, 39, 53, 62);
        break;
    case BarLuck:
        DrawRow(dc, u"Luck: ", Clover, rating, 39, 53, 62);
        break;
    case BarForecastSummary:
        DrawRow(dc, u"Life: ", Smiley, FirstPageRating, 39, 53, 62);
        DrawRow(dc, u"Love: ", Heart, SecondPageRating, 89 + g, 119 + g, 112 + g);
        DrawRow(dc, u"Loot: ", Chart, ThirdPageRating, 139 + 2 * g, 159 + 2 * g, 162 + 2 * g);
        DrawRow(dc, u"Luck: ", Clover, FourthPageRating, 189 + 3 * g, 219 + 3 * g, 212 + 3 * g);
        break;
    default:
        break;
    }
    SelectObject(dc, previous);
}

}  // namespace skyloom
