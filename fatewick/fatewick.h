// Fatewick: its shell parameters, its main window and the reading state that
// the pages share.
#pragma once

#include "shell.h"

namespace fatewick {

extern const ShellParameters Parameters;

// Pages and pop-ups of Fatewick (pages 1 and 2 are the shell's profile pages,
// ProfilesPage and ProfileSetupPage).
constexpr int MainMenuPage = 0;
constexpr int ThinkingPage = 3;
constexpr int PositionPage = 4;
constexpr int CardPage = 5;
constexpr int ConclusionPage = 6;
constexpr int CardDetailsPopup = 3;
constexpr int InformationPopup = 11;

constexpr int PositionCount = 10;
constexpr int CardCount = 78;

// ---------------------------------------------------------------------------
// The reading (mainmenu.cpp, thinking.cpp)
// ---------------------------------------------------------------------------
// The position shown on pages 4 and 5, 1..10.
extern int CurrentPosition;
// Per position 1..10, at index position - 1: the drawn card (CardIndex 0..77),
// whether it lies reversed (1) or upright (0), and its score (the conclusion's).
extern int DrawnCards[PositionCount];
extern int ReversedFlags[PositionCount];
extern int CardScores[PositionCount];

// The level of detail in the status record: 1 Simple, 2 Advanced (any other
// stored value selects no text).
int DetailLevel();
void SetDetailLevel(int level);

// The level the main page's radios showed when a settings change took them
// away (0: none): the rebuilt radios show it until "Next" reads them.
extern int PendingDetailLevel;

// Page 0 and the reset every paint of it performs.  Its taps: the
// information box opens the information pop-up, the close box saves and
// quits; "Next" stores the chosen level and leads to the profiles.  A
// settings change keeps the level the radios show in PendingDetailLevel.
void PaintMainMenuPage(HWND window, HDC dc);
void OnMainMenuPageTap(HWND window, int x, int y);
void OnMainMenuPageCommand(HWND window, int id);
void TearDownMainMenuPage(HWND window);
void ResetReading();

// Page 3; its first paint of a visit draws the cards.  The close box goes
// back to the profiles, "OK" on to the first position.
void PaintThinkingPage(HWND window, HDC dc);
void OnThinkingPageTap(HWND window, int x, int y);
void OnThinkingPageCommand(HWND window, int id);
void TearDownThinkingPage(HWND window);
// Ten distinct cards and their reversed flags, from ReadingRandom.
void DrawReadingCards();
// The source of the draw's random numbers (0..32767): the layer's rand,
// seeded by ResetReading.
extern int (*ReadingRandom)();
// The card index (0..77) and the reversed flag (0, 1) of a random number 0..32767.
int CardIndexOfRandom(int r);
int ReversedFlagOfRandom(int r);

// ---------------------------------------------------------------------------
// The reading frame (frame.cpp) and the position page (position.cpp)
// ---------------------------------------------------------------------------
// Title bar, tab strip with CurrentPosition open, abandon box; reads
// PageLayout.LandscapeShift, which the page stores first.
void DrawReadingFrame(HDC dc);
// The open tab at the logical left edge (before LandscapeShift).
void DrawSelectedTab(HDC dc, LPCWSTR title, int left);
// The tab of the strip under a logical point (x with the shift), 0 for none.
int TabStripHit(int x, int y, int position, int shift);
// Copies the top-left width x height pixels of a bitmap to a device point.
void DrawBitmapUnscaled(HDC dc, int bitmapId, int width, int height, int x, int y);
// Copies width x height pixels from a source point of a bitmap; the source
// and destination points are logical (doubled in the large modes).
void DrawBitmapPart(HDC dc, int bitmapId, int width, int height, int sourceX, int sourceY,
                    int x, int y);

// The taps of the reading frame on pages 4 and 5: a tab of the strip shows
// that position, the abandon box asks before it goes back to the main page.
// True when the tap was the frame's.
bool OnReadingFrameTap(HWND window, int x, int y);
// Whether a logical point lies in the close box of the framed pages.
bool InCloseBox(int x, int y);

// Page 4.  Its back arrow shows the previous position's card, its next arrow
// this position's card.
void PaintPositionPage(HWND window, HDC dc);
void OnPositionPageTap(HWND window, int x, int y);
void TearDownPositionPage(HWND window);
// The fixed four-line summary of a position 1..10 (empty outside).
LPCWSTR PositionSummary(int position);
// The detailed text of a position 1..10 at a level 1..2 (null outside).
LPCWSTR PositionDetail(int position, int level);

}  // namespace fatewick
