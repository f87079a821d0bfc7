// Page 3: the user thinks of a question while the ten cards of the reading
// are drawn (on the page's first paint of each visit).
#include "fatewick.h"

namespace fatewick {

// Fixes a tarot reading and shows the page that asks for the user's question. The first paint with
// PageControlsCreated at 0 fills DrawnCards and ReversedFlags, makes the OK button and sets the
// flag, so later repaints leave the reading alone. Entry p of both arrays describes the same
// position. OK leads to PositionPage and the close box to ProfilesPage, each after the button is
// destroyed.
int DrawnCards[PositionCount]{};
int ReversedFlags[PositionCount]{};
// Cards and flags both take their numbers through this pointer; whatever it points to must return
// 0..32767 for the scaling below to stay in range.
int (*ReadingRandom)() = lf::rand;

namespace {

int NextCard() { return CardIndexOfRandom(ReadingRandom()); }

bool CollidesWithAnother(int p) {
    for (int q = 0; q < PositionCount; ++q)
        if (q != p && DrawnCards[q] == DrawnCards[p]) return true;
    return false;
}

void CreateThinkingPageControls(HWND window) {
    const bool tall = IsTallMode();
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(tall ? 140 : 88),
                    ScaledY(tall ? 270 : 206), ScaledX(64), ScaledY(24), window,
                    ControlId(IdButton2), AppInstance, nullptr);
}

}  // namespace

int CardIndexOfRandom(int r) { return r * CardCount / 32768; }
// Splits the range in half: 16383 gives 32766 / 32768 = 0, 16384 gives 32768 / 32768 = 1.
int ReversedFlagOfRandom(int r) { return r * 2 / 32768; }

void DrawReadingCards() {
    // The order of use is fixed: ten cards, ten flags, then the redraws
    // position by position, so one seed always gives one reading.
    for (int& card : DrawnCards) card = NextCard();
    for (int& flag : ReversedFlags) flag = ReversedFlagOfRandom(ReadingRandom());
    // One pass is enough, since a new card is accepted only when it differs from all other
    // positions, settled or not. If positions 2 and 5 both hold card 7, position 2 is redrawn and
    // 5 keeps its 7. The loop can end only if there are at least PositionCount different cards.
    for (int p = 0; p < PositionCount; ++p)
        while (CollidesWithAnother(p)) DrawnCards[p] = NextCard();
}

void PaintThinkingPage(HWND window, HDC dc) {
    const bool tall = IsTallMode();
    if (SupportedMode()) {
        static constexpr int PageHeights[7] = {0, 320, 240, 640, 480, 240, 480};
        PanelHeight = PageHeights[ScreenMode];
        DrawFramedPanel(dc, u"Celtic Cross Pattern");
        if (IsLargeMode()) {
            DrawBitmap(dc, 541, 292, 224, 84, 40);
            if (tall) DrawBitmap(dc, 571, 200, 280, 10, 166);
        } else {
            DrawBitmap(dc, 540, 146, 112, 84, 40);
            if (tall) DrawBitmap(dc, 570, 100, 140, 10, 166);
        }
        if (IsLandscapeMode()) DrawFilledRect(dc, 0, 0, 0, 240, 0, 320, 240);
    }

    CreatePageFont(u"Tahoma", 13, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc,
                    u"It is probably the oldest and most popular pattern for reading the tarot.", 0,
                    0, 0, 0, 0, 0, 12, 42, 76, 160, 1, 0);
    CreatePageFont(u"Tahoma", 15, 700);
    SelectObject(dc, PageFont);
    LPCWSTR ask =
        u"Please think about a question that you expect an 'Answer' from the Tarot Cards.";
    if (tall)
        DrawWrappedText(dc, ask, 143, 0, 45, 0, 0, 0, 120, 176, 230, 300, 1, 0);
    else
        DrawWrappedText(dc, ask, 143, 0, 45, 0, 0, 0, 12, 156, 230, 240, 1, 0);
    DrawWrappedText(dc, u"-Thinking-", 0, 0, 0, 0, 0, 0, 140, 274, 206, 294, 1, DT_CENTER);
    SelectObject(dc, previous);

    if (PageControlsCreated == 0) {
        DrawReadingCards();
        CreateThinkingPageControls(window);
        PageControlsCreated = 1;
    }
}

void OnThinkingPageTap(HWND window, int x, int y) {
    if (!InCloseBox(x, y)) return;
    DestroyPageControl(window, IdButton2);
    ShowPage(window, ProfilesPage);
}

void OnThinkingPageCommand(HWND window, int id) {
    if (id != IdButton2) return;
    DestroyPageControl(window, IdButton2);
    ShowPage(window, PositionPage);
}

// Clearing the flag makes the next paint create the button again, which also draws a new reading.
void TearDownThinkingPage(HWND window) {
    DestroyPageControl(window, IdButton2);
    PageControlsCreated = 0;
}

}  // namespace fatewick
