// Page 6: the results of one section for the selected profile.  Every topic
// of the section has a badge: a completed topic's badge opens its summary in
// the information pop-up, an open topic's badge starts its questionnaire;
// the arrows step through sections A, B and C.
#include "creaseway.h"

namespace creaseway {

namespace {

// Passed as the transparent colour for the page title and the badges. The arrows go through
// DrawTransparent, which uses the TransparentRed, TransparentGreen and TransparentBlue key
// instead, so the two groups of bitmaps are not interchangeable.
constexpr int BadgeKeyRed = 255, BadgeKeyGreen = 204, BadgeKeyBlue = 204;

struct ResultsLabels {
    LPCWSTR letter;
    LPCWSTR name;
    LPCWSTR topics[6];
};
// Entry 0 is empty so that a section number from 1 to 3 can be the index. Section C names three
// topics and leaves the other pointers null; SectionRows keeps the loops from reaching them.
constexpr ResultsLabels SectionLabels[SectionCount + 1] = {
    {},
    {u"A:",
     u"PALM LINES",
     {u"1) Heart Line", u"2) Head Line", u"3) Life Line", u"4) Saturn Line", u"5) Apollo Line",
      u"6) Mercury Line"}},
    {u"B:",
     u"FINGERS",
     {u"1) General tests", u"2) Thumb", u"3) Jupiter", u"4) Saturn", u"5) Apollo", u"6) Mercury"}},
    {u"C:", u"EXTRAS", {u"1) Gifts + Marks", u"2) Hand Shapes", u"3) Compability"}},
};
// Painting and tap handling both loop up to this count, so it must not exceed the number of topic
// labels filled in above.
constexpr int SectionRows[SectionCount + 1] = {0, 6, 6, 3};

// Fills the shared PageLayout that the drawing code and OnStatisticsPageTap both read. The tap
// areas therefore follow the positions stored by the last paint, and this has to run before
// anything is drawn.
void StoreResultsLayout() {
    const int s = IsLandscapeMode() ? 40 : 0;
    const int bottomY = IsTallMode() ? 288 : 208;
    PageLayout.OriginX = s + 18;
    PageLayout.OriginY = IsTallMode() ? 72 : 18;
    PageLayout.RowPitch = 24;
    PageLayout.HomeX = s + 15;
    PageLayout.HomeY = bottomY;
    PageLayout.PrevX = s + 166;
    PageLayout.PrevY = bottomY;
    PageLayout.NextX = s + 200;
    PageLayout.NextY = bottomY;
    PageLayout.LandscapeShift = s;
}

// The background: side bars in landscape, the top strip, the tiles and the
// bottom strip, all in device pixels.
void DrawResultsBackground(HDC dc) {
    const bool large = IsLargeMode();
    const int s = PageLayout.LandscapeShift;
    if (ScreenMode == 2) {
        DrawBitmap(dc, 570, 40, 240, 0, 0);
        DrawBitmap(dc, 570, 40, 240, 280, 0);
    } else if (ScreenMode == 4) {
        StretchBitmap(dc, 570, 40, 240, 0, 0, 80, 480);
        StretchBitmap(dc, 570, 40, 240, 560, 0, 80, 480);
    }
    // On tall screens ten tiles of 30 starting at 10 end at 310, exactly where the bottom strip
    // begins. Eight tiles end at 250, past the strip's top at 230, so the strip is drawn last to
    // lie over them.
    const int tiles = IsTallMode() ? 10 : 8;
    if (large) {
        DrawBitmap(dc, 560, 480, 20, s, 0);
        TileColumn(dc, 562, 480, 60, 2 * s, 20, tiles);
        DrawBitmap(dc, 558, 480, 20, s, IsTallMode() ? 310 : 230);
    } else {
        DrawBitmap(dc, 559, 240, 10, s, 0);
        TileColumn(dc, 561, 240, 30, s, 10, tiles);
        DrawBitmap(dc, 563, 240, 10, s, IsTallMode() ? 310 : 230);
    }
}

// Topic row k begins at oy + (k + 1) * pitch, so rule j = k + 1 runs just above it, and j = 8
// closes row 6. Tall screens have space for two more rules at the top and one at the bottom. The
// vertical bar at s + 124 separates the topic names from the badges, which start at s + 128.
void DrawRules(HDC dc) {
    const int s = PageLayout.LandscapeShift, oy = PageLayout.OriginY, pitch = PageLayout.RowPitch;
    const int first = IsTallMode() ? 0 : 2, last = IsTallMode() ? 9 : 8;
    for (int j = first; j <= last; ++j)
        DrawFilledRect(dc, 156, 156, 156, s + 18, oy + j * pitch - 5, s + 232, oy + j * pitch - 3);
    const int top = IsTallMode() ? oy + pitch - 5 : oy + 2 * pitch - 5;
    const int bottom = IsTallMode() ? oy + 9 * pitch - 3 : oy + 8 * pitch - 3;
    DrawFilledRect(dc, 156, 156, 156, s + 124, top, s + 126, bottom);
}

// Takes the width and height of the small bitmap; the large one must be exactly twice that size.
// The position is passed on unscaled in both cases.
void DrawTransparent(HDC dc, int small, int large, int width, int height, int x, int y) {
    if (IsLargeMode())
        DrawTransparentBitmap(dc, large, 2 * width, 2 * height, x, y, TransparentRed,
                              TransparentGreen, TransparentBlue);
    else
        DrawTransparentBitmap(dc, small, width, height, x, y, TransparentRed, TransparentGreen,
                              TransparentBlue);
}

// Stays on the same page and lets the repaint pick up the new section. The number is not checked
// here: the callers pass 1 to 3.
void ShowSection(HWND window, int section) {
    CurrentSection = section;
    InvalidateScreen(window, ScreenMode);
}

}  // namespace

void PaintStatisticsPage(HWND window, HDC dc) {
    // These resets come before the mode check, so they happen even when nothing can be drawn.
    // Clearing ReadingViewCreated lets BuildTopicSummary create the reading view again.
    CurrentQuestion = 1;
    ReadingViewCreated = 0;
    CurrentTopic = 0;
    ReadingMode = 0;
    if (!SupportedMode()) return;
    StoreResultsLayout();
    DrawResultsBackground(dc);
    DrawRules(dc);

    const int s = PageLayout.LandscapeShift;
    const int titleY = IsTallMode() ? 21 : 8;
    if (IsLargeMode())
        DrawTransparentBitmap(dc, 564, 384, 76, s + 29, titleY, BadgeKeyRed, BadgeKeyGreen,
                              BadgeKeyBlue);
    else
        DrawTransparentBitmap(dc, 565, 192, 38, s + 29, titleY, BadgeKeyRed, BadgeKeyGreen,
                              BadgeKeyBlue);

    DrawSectionResults(window, dc);

    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY, pitch = PageLayout.RowPitch;
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, u"Profile:", 0, 0, 0, 0, 0, 0, hx + 32, hy + 8, hx + 80, hy + pitch, 1, 0);
    // Profile numbers start at 1 while the Profiles array starts at 0; number 0 stands for answers
    // without a profile and is shown as "Unfiled".
    const int profile = AnswerProfile();
    if (profile)
        DrawWrappedText(dc, PrefsData.Profiles[profile - 1].Name, 153, 0, 51, 0, 0, 0, hx + 80,
                        hy + 8, hx + 200, hy + pitch, 1, 0);
    else
        DrawWrappedText(dc, u"Unfiled", 153, 0, 51, 0, 0, 0, hx + 80, hy + 8, hx + 220, hy + pitch,
                        1, 0);
    SelectObject(dc, previous);
}

// Needs PageLayout to be filled already. A section outside 1 to SectionCount draws nothing at all,
// not even the home button.
void DrawSectionResults(HWND, HDC dc) {
    const int section = CurrentSection;
    if (section < 1 || section > SectionCount) return;
    const ResultsLabels& labels = SectionLabels[section];
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY, pitch = PageLayout.RowPitch;
    // The heading takes row 0 on tall screens, leaving row 1 blank above the topics; otherwise it
    // takes row 1, directly above the first topic.
    const int t = IsTallMode() ? oy : oy + pitch;

    CreatePageFont(u"Tahoma", 15, 900);
    // Kept from the first selection, because the second SelectObject below returns the page's own
    // font and not the one the caller had.
    HGDIOBJ previous = SelectObject(dc, PageFont);
    DrawWrappedText(dc, labels.letter, 153, 0, 51, 0, 0, 0, ox, t + 2, ox + 20, t + pitch, 1, 0);
    CreatePageFont(u"Tahoma", 15, 700);
    SelectObject(dc, PageFont);
    DrawWrappedText(dc, labels.name, 153, 0, 51, 0, 0, 0, ox + 20, t + 2, ox + 222, t + pitch, 1, 0);
    for (int k = 1; k <= SectionRows[section]; ++k) {
        // On a tall screen topic 1 starts at 72 + 2 * 24 = 120. OnStatisticsPageTap repeats this
        // formula for its badge areas, so a change here must be made there too.
        const int top = oy + (k + 1) * pitch;
        DrawWrappedText(dc, labels.topics[k - 1], 80, 80, 80, 0, 0, 0, ox + 4, top + 2, ox + 158,
                        top + pitch, 1, 0);
        const bool complete = IsTopicComplete(TopicNumberOf(section, k)) != 0;
        if (IsLargeMode())
            DrawTransparentBitmap(dc, complete ? 568 : 569, 208, 36, ox + 110, top - 1, BadgeKeyRed,
                                  BadgeKeyGreen, BadgeKeyBlue);
        else
            DrawTransparentBitmap(dc, complete ? 566 : 567, 104, 18, ox + 110, top - 1, BadgeKeyRed,
                                  BadgeKeyGreen, BadgeKeyBlue);
    }
    SelectObject(dc, previous);

    if (!SupportedMode()) return;
    // No arrow is drawn past the first or last section, and the tap handler ignores its place in
    // those sections.
    if (section > 1) DrawTransparent(dc, 320, 321, 32, 28, PageLayout.PrevX, PageLayout.PrevY);
    if (section < 3) DrawTransparent(dc, 324, 325, 32, 28, PageLayout.NextX, PageLayout.NextY);
    DrawTransparent(dc, 322, 323, 32, 28, PageLayout.HomeX, PageLayout.HomeY);
}

// Tests the badges first, then the arrows and the home button. A badge hit returns at once,
// whatever it leads to.
void OnStatisticsPageTap(HWND window, int x, int y) {
    const int section = CurrentSection;
    const int ox = PageLayout.OriginX, oy = PageLayout.OriginY, pitch = PageLayout.RowPitch;
    if (section >= 1 && section <= SectionCount) {
        for (int k = 1; k <= SectionRows[section]; ++k) {
            const int top = oy + (k + 1) * pitch - 1;
            // The same 104 by 18 area that the small badge covers. Large screens use it unchanged,
            // since positions are kept in unscaled units.
            if (!Inside(x, y, ox + 110, top, ox + 214, top + 18)) continue;
            const int topic = TopicNumberOf(section, k);
            if (IsTopicComplete(topic)) {
                // Both values are set before the pop-up opens because BuildInformationText reads
                // them to choose the summary; it then clears the flag, so it must be set anew for
                // the next summary.
                PopupShowsSummary = 1;
                PopupTopic = topic;
                OpenPopup(InformationPopup);
            } else {
                // Stores the row within the section, not the running topic number given to the
                // pop-up: the Thumb is topic 8 but row 2 of section B, so 2 is stored.
                CurrentTopic = k;
                ShowPage(window, QuestionPage);
            }
            return;
        }
    }
    const int nx = PageLayout.NextX, ny = PageLayout.NextY;
    const int px = PageLayout.PrevX, py = PageLayout.PrevY;
    const int hx = PageLayout.HomeX, hy = PageLayout.HomeY;
    if (Inside(x, y, nx, ny, nx + 32, ny + 28)) {
        if (section == 1 || section == 2) ShowSection(window, section + 1);
    } else if (Inside(x, y, px, py, px + 32, py + 28)) {
        if (section == 2 || section == 3) ShowSection(window, section - 1);
    } else if (Inside(x, y, hx, hy, hx + 32, hy + 28)) {
        ShowPage(window, MainMenuPage);
    }
}

}  // namespace creaseway
