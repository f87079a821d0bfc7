// The reading texts of the love compatibility and the 2007 forecast, picked
// by the reading state, and the sign words that headers and headings use.
// The passages are the content sets of resources/skyloom/texts.
#include "skyloom.h"
#include "skyloom_texts.h"

namespace skyloom {

// The lookups below return this one empty string when there is nothing to show, so they give a
// readable string even when no reading is open.
const WCHAR EmptyText[1] = {0};

namespace {

// One block of 48 per I-am sign: entry (lover - 1) * 4 + (page - 1).
constexpr int PagesPerPair = 4;
constexpr int CompatibilityBlockSize = SignCount * PagesPerPair;
// The lookups check the sign and page numbers but not the table lengths, so a table with an entry
// too few or too many has to stop the build here rather than shift the passages or be read past
// its end.
static_assert(CompatibilityAriesTextCount == CompatibilityBlockSize);
static_assert(CompatibilityLeoTextCount == CompatibilityBlockSize);
static_assert(CompatibilitySagittariusTextCount == CompatibilityBlockSize);
static_assert(CompatibilityTaurusTextCount == CompatibilityBlockSize);
static_assert(CompatibilityVirgoTextCount == CompatibilityBlockSize);
static_assert(CompatibilityCapricornTextCount == CompatibilityBlockSize);
static_assert(CompatibilityGeminiTextCount == CompatibilityBlockSize);
static_assert(CompatibilityLibraTextCount == CompatibilityBlockSize);
static_assert(CompatibilityAquariousTextCount == CompatibilityBlockSize);
static_assert(CompatibilityCancerTextCount == CompatibilityBlockSize);
static_assert(CompatibilityScorpioTextCount == CompatibilityBlockSize);
static_assert(CompatibilityPiscesTextCount == CompatibilityBlockSize);
static_assert(ForecastTextCount == SignCount * PagesPerPair);

// The order is the sign numbering: Aries 1, Leo 2, Sagittarius 3, Taurus 4 and so on. SignTitles
// follows the same order, and reordering one alone would put a heading over another sign's text.
const WCHAR* const* const CompatibilityBlocks[SignCount] = {
    CompatibilityAriesText,  CompatibilityLeoText,       CompatibilitySagittariusText,
    CompatibilityTaurusText, CompatibilityVirgoText,     CompatibilityCapricornText,
    CompatibilityGeminiText, CompatibilityLibraText,     CompatibilityAquariousText,
    CompatibilityCancerText, CompatibilityScorpioText,   CompatibilityPiscesText,
};

constexpr LPCWSTR SignTitles[SignCount] = {
    u"About Aries:",  u"About Leo:",   u"About Sagittarius:", u"About Taurus:",
    u"About Virgo:",  u"About Capricorn:", u"About Gemini:",  u"About Libra:",
    u"About Aquarious:", u"About Cancer:", u"About Scorpio:", u"About Pisces:",
};

bool IsSign(int sign) { return sign >= 1 && sign <= SignCount; }

}  // namespace

LPCWSTR SignTitle(int sign) { return IsSign(sign) ? SignTitles[sign - 1] : EmptyText; }

LPCWSTR GetCompatibilityText() {
    if (MenuSubPage != MenuChooser || ReadingKind != KindCompatibility) return EmptyText;
    if (ReadingPageNumber < 1 || ReadingPageNumber > PagesPerPair) return EmptyText;
    if (!IsSign(IAmSign) || !IsSign(LoverSign)) return EmptyText;
    // Signs and pages count from 1, the tables from 0. IAmSign 2, LoverSign 4 and page 3 read
    // entry 3 * 4 + 2 = 14 of the Leo block.
    const WCHAR* text = CompatibilityBlocks[IAmSign - 1][(LoverSign - 1) * PagesPerPair + ReadingPageNumber - 1];
    return text ? text : EmptyText;
}

LPCWSTR GetForecastText() {
    if (MenuSubPage != MenuForecastGrid || ReadingKind != KindForecast) return EmptyText;
    if (ReadingPageNumber < 1 || ReadingPageNumber > PagesPerPair || !IsSign(ChosenSign)) return EmptyText;
    // No lover takes part, so one table serves all signs: sign 12, page 4 reads entry 47, the
    // last.
    const WCHAR* text = ForecastText[(ChosenSign - 1) * PagesPerPair + ReadingPageNumber - 1];
    return text ? text : EmptyText;
}

}  // namespace skyloom
