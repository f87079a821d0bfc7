// Page 6: the points of the ten cards, the verdict with its picture, and the
// "Back" and "Finish" buttons.
#include "cards.h"

namespace fatewick {
namespace {

// Turns the ten drawn cards into a total on a scale of 0..100, finds the band that contains it and
// paints page 6 with that band's picture and words. The first paint creates the two buttons and
// fills CardScores; later paints reuse both while PageControlsCreated stays nonzero.
// RawReadingTotal adds the scores, ReadingTotal holds the sum to the scale and VerdictFor searches
// this table. The bands have to stay contiguous from 0 to 100, since a total in a gap would be
// painted without a verdict.
constexpr VerdictBand Bands[] = {
    {0, 14, 563, u"The worst!", 48, 112},
    {15, 29, 563, u"Very bad!", 48, 112},
    {30, 34, 562, u"Quite bad", 48, 112},
    {35, 39, 562, u"Not Good", 48, 112},
    {40, 44, 561, u"Not quite good", 32, 96},
    {45, 49, 561, u"Okey (Medium)", 32, 96},
    {50, 54, 560, u"Okey!", 76, 140},
    {55, 59, 560, u"Quite Good", 48, 112},
    {60, 64, 559, u"Good", 74, 138},
    {65, 69, 559, u"Really Good", 48, 112},
    {70, 79, 558, u"Very Good", 52, 116},
    {80, 89, 558, u"Almost Excellent", 26, 90},
    {90, 94, 557, u"Excellent!", 52, 116},
    {95, 100, 557, u"Perfect!!!", 52, 116},
};

constexpr int OutcomePosition = 10;
constexpr int MaximumTotal = 100;

// The default serves modes 4 and 6; unsupported modes don't get this far, because the paint
// returns before it asks.
int PageHeightOfMode() {
    switch (ScreenMode) {
    case 1: return 320;
    case 2:
    case 5: return 240;
    case 3: return 640;
    default: return 480;
    }
}

void CreateConclusionButtons(HWND window) {
    // Lifted by 72 on the screens 240 (480) pixels high.
    const int lift = IsTallMode() ? 0 : 72;
    const struct {
        LPCWSTR caption;
        int id, x;
    } buttons[] = {{u"Back", IdButton2, 50}, {u"Finish", IdButton3, 134}};
    // With the lift the tops move from 278 to 206, so the 24-high buttons end at 230 on a screen
    // 240 high.
    for (const auto& button : buttons)
        CreateWindowExW(0, u"button", button.caption, WS_CHILD | WS_VISIBLE, ScaledX(button.x),
                        ScaledY(278 - lift), ScaledX(64), ScaledY(24), window, ControlId(button.id),
                        AppInstance, nullptr);
}

}  // namespace

void ComputeCardScores() {
    for (int p = 0; p < PositionCount; ++p) CardScores[p] = CardScore(DrawnCards[p]);
}

// Reads CardScores only, so ComputeCardScores has to run first. Ten cards of 0 points give -10,
// ten cards of 10 give 108.
int RawReadingTotal() {
    int total = 0;
    for (int p = 0; p < PositionCount; ++p) total += CardScores[p];
    // The Outcome card is already in the sum and the adjustment comes on top: 3 points there count
    // as -7, 10 points as 18, and 4 to 9 as they are.
    const int outcome = CardScores[OutcomePosition - 1];
    if (outcome < 4)
        total -= 10;
    else if (outcome == 10)
        total += 8;
    return total;
}

int ReadingTotal() {
    // The Outcome card can carry the sum past either end of the scale: every
    // reading is still judged, and never "108 out of 100".
    const int total = RawReadingTotal();
    return total < 0 ? 0 : total > MaximumTotal ? MaximumTotal : total;
}

// The pointer leads into the constant table, so the caller must not free it. Both ends belong to a
// band: 14 finds the first, 15 the second.
const VerdictBand* VerdictFor(int total) {
    for (const VerdictBand& band : Bands)
        if (total >= band.low && total <= band.high) return &band;
    return nullptr;
}

void PaintConclusionPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    PanelHeight = PageHeightOfMode();
    DrawFramedPanel(dc, u"Conclusion:");
    // Blackens the 80 columns to the right of the 240 in which the page is laid out.
    if (ScreenMode == 2 || ScreenMode == 4) DrawFilledRect(dc, 0, 0, 0, 240, 0, 320, 240);

    CreatePageFont(u"Tahoma", 15, 900);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Your Celtic Cross Tarot\nReading was:", 156, 0, 49, 0, 0, 0, 10, 42, 230,
                    84, 1, DT_CENTER);

    if (PageControlsCreated == 0) {
        CreateConclusionButtons(window);
        ComputeCardScores();
        PageControlsCreated = 1;
    }

    const int total = ReadingTotal();
    if (const VerdictBand* band = VerdictFor(total)) {
        // The picture follows the display's pixel density, not the doubling.
        StretchBitmap(dc, band->picture, VerdictPictureSize, VerdictPictureSize,
                      ScaledX(band->pictureX), ScaledY(92), ScaledX(VerdictPictureSize),
                      ScaledY(VerdictPictureSize));
        DrawWrappedText(dc, band->verdict, 0, 0, 99, 0, 0, 0, band->textX, 112, 240, 132, 1, 0);
    }
    DrawWrappedText(dc, u"100 points,", 0, 0, 0, 0, 0, 0, 60, 170, 150, 190, 1, 0);
    DrawWrappedNumber(dc, total, 0, 0, 99, 0, 0, 0, 204, 170, 240, 190, 1, 0);

    CreatePageFont(u"Tahoma", 15, 700);
    SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Out of", 0, 0, 0, 0, 0, 0, 14, 170, 60, 190, 1, 0);
    DrawWrappedText(dc, u"you got:", 0, 0, 0, 0, 0, 0, 146, 170, 210, 190, 1, 0);

    // On the lower screens the lifted buttons start at 206, where this text would be.
    if (IsTallMode())
        DrawWrappedText(dc,
                        u"These 10 cards were the answer to the question you thought when you "
                        u"started the Tarot reading.",
                        136, 136, 136, 0, 0, 0, 14, 208, 230, 300, 1, 0);
    SelectObject(dc, previous);
}

namespace {

// The buttons are child windows of the main window, so they go before another page shows.
void LeaveConclusionPage(HWND window, int page) {
    DestroyPageControl(window, IdButton2);
    DestroyPageControl(window, IdButton3);
    ShowPage(window, page);
}

}  // namespace

void OnConclusionPageTap(HWND window, int x, int y) {
    if (InCloseBox(x, y)) LeaveConclusionPage(window, MainMenuPage);
}

void OnConclusionPageCommand(HWND window, int id) {
    if (id == IdButton2)
        LeaveConclusionPage(window, CardPage);
    else if (id == IdButton3)
        LeaveConclusionPage(window, MainMenuPage);
}

// With the flag at 0 the next paint builds the buttons for the new mode and computes the scores
// again from DrawnCards.
void TearDownConclusionPage(HWND window) {
    DestroyPageControl(window, IdButton2);
    DestroyPageControl(window, IdButton3);
    PageControlsCreated = 0;
}

}  // namespace fatewick
