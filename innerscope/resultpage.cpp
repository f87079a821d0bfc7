// Page 5, the test result: the pole the score falls on, the score against a
// scale from 0 to 40 with the norm marked, and the buttons that open the
// trait's explanation, the statistics, or go back.
#include <cmath>

#include "innerscope.h"

namespace innerscope {

// Indexed by test number from 1, in the same order as TraitRowTexts. Row 0 holds null pointers, so
// the number must be checked before a text is drawn.
const ResultPageText ResultPageTexts[TestCount + 1] = {
    {nullptr, nullptr, nullptr, nullptr},
    {u"You are Active", u"You are Inactive", u"Activity", u"Inactivity"},
    {u"You are Sociable", u"You are Unsociable", u"Sociability", u"Unsociability"},
    {u"You are Risk-Taking", u"You are Carefull", u"Risk-Taking", u"Carefulness"},
    {u"You are Impulsive", u"You like Control", u"Impulsiveness", u"Control"},
    {u"You are Expressive", u"You like Inhibition", u"Expressiveness", u"Inhibition"},
    {u"You are Reflective", u"You are Practical", u"Reflectiveness", u"Practicality"},
    {u"You are Responsible", u"You are Irresponsible", u"Responsibility", u"Irresponsibility"},
    {u"You have Self-Esteem", u"You feel Inferior", u"Self-esteem", u"Inferiority"},
    {u"You are Happy", u"You feel Depressed", u"Happy", u"Depressed"},
    {u"You feel Anxiety", u"You feel Calm", u"Anxiety", u"Calm"},
    {u"You are Obsessive", u"You are Casual", u"Obsessive", u"Casual"},
    {u"You are Independent", u"You are Dependent", u"Independence", u"Dependency"},
    {u"You feel ill", u"You feel Healthy", u"Hypochondria", u"Sense of Health"},
    {u"You have Guilt", u"You have no Guilt", u"Guilt", u"No Guilt"},
    {u"You are Aggressive", u"You are Peacefull", u"Aggressiveness", u"Peacefulness"},
    {u"You are Assertive", u"You are Submissive", u"Assertiveness", u"Submissiveness"},
    {u"You are Ambitious", u"You are Unambitious", u"Ambitious", u"Unambitious"},
    {u"You are Manipulative", u"You are Empathic", u"Manipulation", u"Empathy"},
    {u"You are Seeking Sensation", u"You are Unadventurous", u"Sensation Seek", u"Unadventurous"},
    {u"You are Dogmatic", u"You are Flexible", u"Dogmatism", u"Flexibility"},
    {u"You have Masculinity", u"You have Femininity", u"Masculinity", u"Femininity"},
    {u"You have High libido", u"You have Low libido", u"High libido", u"Low libido"},
    {u"You are Satisfied", u"You are Dissatisfied", u"Satisfaction", u"Dissatisfaction"},
    {u"You are Permissive", u"You are Restrictive", u"Permissive", u"Restrictive"},
    {u"Attitude: Masculine", u"Attitude: Feminine", u"Masculine", u"Feminine"},
    {u"You are Permissive", u"You are Restrictive", u"Permissive", u"Restrictive"},
    {u"You are Racist", u"You are Non-discriminating", u"Racist", u"Not Racist"},
    {u"You are Believer", u"You are Non-believer", u"Believer", u"Non-believer"},
    {u"You are Socialist", u"You are Capitalist", u"Socialist", u"Capitalist"},
    {u"You are Libertarian", u"You are Regimental", u"Libertarianism", u"Regimentation"},
    {u"You are Reactionary", u"You are Progressive", u"Reactionary", u"Progressive"},
    {u"You like Pacifism", u"You like Militarism", u"Pacifism", u"Militarism"},
};

namespace {

// Two units are mixed here: the button fields go straight to the window calls as device pixels,
// while a and panelHeight are logical.
struct ResultLayout {
    int a;  // the lift of everything below the title lines
    int detailsY, statisticsY, backY;  // device pixels, at x `buttonX`
    int buttonX, buttonWidth, buttonHeight;
    int panelHeight;  // logical, scaled by ScaleY
};

// Modes 3, 4 and 6 hold exactly twice the button numbers of their small counterparts, such as 436
// for 218. A lift of 66 goes with the panels that are 240 high.
ResultLayout LayoutOfMode() {
    switch (ScreenMode) {
    case 2:
    case 5:
        return {66, 138, 172, 206, 164, 68, 24, 240};
    case 3:
        return {0, 436, 504, 572, 328, 136, 48, 320};
    case 4:
    case 6:
        return {66, 276, 344, 412, 328, 136, 48, 240};
    default:
        return {0, 218, 252, 286, 164, 68, 24, 320};
    }
}

// The font that was selected before is not returned. The painter keeps the first one itself and
// restores it after its last drawing call.
void SelectFont(HDC dc, int height, int weight) {
    CreatePageFont(u"Tahoma", height, weight);
    SelectObject(dc, PageFont);
}

// The buttons of the page in device pixels: created once a visit, and moved
// to the mode's places when a rotation finds them.
void PlaceButtons(HWND window, const ResultLayout& l) {
    struct Button {
        int id;
        LPCWSTR label;
        int y;
        // With StatisticsMode set, the Statistics button is left out and Details moves down into
        // its place, so no gap remains above Back.
        bool wanted;
    } buttons[] = {
        {IdButton1, u"Details", StatisticsMode == 0 ? l.detailsY : l.statisticsY, true},
        {IdButton2, u"Statistics", l.statisticsY, StatisticsMode == 0},
        {IdOption1, u"Back", l.backY, true},
    };
    for (const Button& b : buttons) {
        if (!b.wanted) continue;
        // The first paint of a visit creates the buttons; later ones only move them. GetDlgItem
        // gives null for a button that was not created, and that one is skipped.
        if (PageControlsCreated == 0)
            CreateWindowExW(0, u"button", b.label, WS_CHILD | WS_VISIBLE, l.buttonX, b.y,
                            l.buttonWidth, l.buttonHeight, window, ControlId(b.id), AppInstance,
                            nullptr);
        else if (HWND button = GetDlgItem(window, b.id))
            MoveWindow(button, l.buttonX, b.y, l.buttonWidth, l.buttonHeight, TRUE);
    }
    // Set after the loop, since setting it inside would send the second button down the move
    // branch before it exists.
    PageControlsCreated = 1;
}

void DestroyButtons(HWND window) {
    DestroyPageControl(window, IdButton1);
    DestroyPageControl(window, IdButton2);
    DestroyPageControl(window, IdOption1);
}

// The scale's lower end, moved up within the window where the screen ends
// at 240, and the strip under it.
void LiftScaleEnd(HDC dc) {
    // This copies pixels already in dc, so the scale bitmap must be drawn first. With a lift of 66
    // the scale runs from 30 to 244, 4 units past the window; the copy moves its end up by those 4
    // units, and the strip then covers 236 to 240.
    BitBlt(dc, ScaledX(8), ScaledY(225), ScaledX(31), ScaledY(17), dc, ScaledX(8), ScaledY(229),
           SRCCOPY);
    if (IsLargeMode())
        DrawBitmap(dc, 425, 480, 8, 0, 236);
    else
        DrawBitmap(dc, 424, 240, 4, 0, 236);
}

}  // namespace

float ClampedScore(float score, int test) {
    // The finite test has to be explicit: NaN compares false with everything and would pass both
    // range checks. NaN, infinities and negative scores become 0, and a score above the number of
    // questions is cut to that number.
    if (!std::isfinite(score) || score < 0.0f) return 0.0f;
    const float top = float(TestQuestionCount(test));
    return score > top ? top : score;
}

void FormatScore(float score, int test, WCHAR* out, int room) {
    const float s = ClampedScore(score, test);
    const int whole = int(s);
    // wsprintfW has no floating-point format, so the half is chosen through the format string.
    // Scores are cut down to halves, not rounded: 17.75 gives "17.5" and 17.4 gives "17.0".
    wsprintfW(out, s - float(whole) >= 0.5f ? u"%d.5" : u"%d.0", whole);
    out[room - 1] = 0;
}

// Needs the score's font already selected and the scale bitmap already drawn, as the two markers
// are laid over it. The argument a is the lift from the page's layout.
void DrawScoreScale(HDC dc, int a) {
    const int test = CurrentTest;
    const float s = ClampedScore(SelectedScore(test), test);
    const float norm = TestNorm(test);
    WCHAR text[16];
    FormatScore(s, test, text, 16);
    DrawWrappedText(dc, text, 156, 0, 49, 255, 255, 255, 164, 140 - a, 232, 170 - a, 1, DT_CENTER);
    // Straight device pixels, so that the large modes keep the half point.
    const int k = IsLargeMode() ? 2 : 1;
    // Draws columns from up to to of a marker bitmap at the same columns on the page, so a marker
    // drawn in pieces still lines up. All its arguments except the id are device pixels.
    auto marker = [&](int id, int height, int from, int to, int y) {
        HBITMAP bitmap = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(id));
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        TransparentImage(dc, 8 * k + from, y, to - from, height, memory, from, 0, to - from, height,
                         RGB(TransparentRed, TransparentGreen, TransparentBlue));
        // The bitmap must leave the memory DC before it is deleted, because GDI does not delete a
        // bitmap that is still selected.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    };
    int normY = 0, scoreY = 0;
    // A point is 4 units high and zero lies at 280 - a. Without lift a norm of 20 gives 280 - 80 =
    // 200. Scores above 41 would stop at 112, the place of 42.
    if (k == 1) {
        normY = 280 - a - 4 * int(norm);
        scoreY = s <= 41.0f ? 280 - a - 4 * int(s) : 112 - a;
    } else {
        // Multiplying before the cut to int keeps halves: 17.5 without lift gives 560 - 140 = 420
        // device pixels, whereas the small modes cut it to 17 and give 280 - 68 = 212.
        normY = 2 * (280 - a) - int(8.0f * norm);
        scoreY = s <= 41.0f ? 2 * (280 - a) - int(8.0f * s) : 2 * (112 - a);
    }
    const int normId = k == 1 ? 410 : 411, scoreId = k == 1 ? 412 : 413;
    marker(normId, 14 * k, 0, 75 * k, normY);
    // The score's red line (its rows 5 to 7) would cross out the caption
    // "Normal" (rows 2 to 11, columns 36 to 72) when the two points are
    // near: the line then breaks off from 34 to 74 around the caption.
    const bool crossing = scoreY + 5 * k < normY + 12 * k && normY + 2 * k < scoreY + 8 * k;
    if (crossing) {
        marker(scoreId, 12 * k, 0, 34 * k, scoreY);
        marker(scoreId, 12 * k, 74 * k, 157 * k, scoreY);
    } else {
        marker(scoreId, 12 * k, 0, 157 * k, scoreY);
    }
}

void PaintTestResultPage(HWND window, HDC dc) {
    if (!SupportedMode()) return;
    const ResultLayout l = LayoutOfMode();
    const int a = l.a;
    // PageLayout is shared with the pages that have arrows. Here it holds button places in device
    // pixels, so those pages must store their own layout again before they test a tap.
    PageLayout.HomeX = PageLayout.NextX = PageLayout.PrevX = l.buttonX;
    PageLayout.HomeY = StatisticsMode == 0 ? l.detailsY : l.statisticsY;
    PageLayout.NextY = l.statisticsY;
    PageLayout.PrevY = l.backY;
    PageLayout.OriginX = PageLayout.OriginY = 0;
    PanelHeight = ScaledY(l.panelHeight);

    DrawFramedPanel(dc, StatisticsMode == 0 ? u"Conclusion:" : u"Details..");
    // The panel takes the left 240 units; the remaining 80 of a landscape screen are filled black.
    if (IsLandscapeMode()) DrawFilledRect(dc, 0, 0, 0, 240, 0, 320, 240);
    DrawFilledRect(dc, 255, 255, 204, 8, 96 - a, 160, 310 - a);
    if (IsLargeMode())
        DrawBitmap(dc, 409, 62, 428, 8, 96 - a);
    else
        DrawBitmap(dc, 408, 31, 214, 8, 96 - a);
    if (!IsTallMode()) LiftScaleEnd(dc);

    const int test = CurrentTest;
    // Guards every lookup in the text tables. With a number out of range the frame, scale and
    // buttons are still drawn, but no names, captions or markers.
    const bool known = test >= 1 && test <= TestCount;
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    const float score = SelectedScore(test);
    const bool high = known && IsHighPole(ClampedScore(score, test), test);
    // Only the tall modes have room for these lines, which run from 34 to 90. Elsewhere the lift
    // moves the scale up to 96 - 66 = 30, into the same space.
    if (IsTallMode() && known) {
        DrawWrappedText(dc,
                        StatisticsMode == 0 ? u"You just completed the test:"
                                            : u"These are details of the test:",
                        0, 0, 0, 255, 255, 255, 10, 34, 232, 50, 0, 0);
        SelectFont(dc, 15, 900);
        // Test 19 shows this fixed text in place of its name from the row table.
        DrawWrappedText(dc, test == 19 ? u"5) Sensation Seeking" : TraitRowTexts[test].name, 153,
                        0, 51, 255, 255, 255, 10, 52, 232, 70, 0, 0);
        DrawWrappedText(dc, high ? ResultPageTexts[test].high : ResultPageTexts[test].low, 0, 0, 0,
                        255, 255, 255, 10, 70, 232, 90, 0, 0);
    }

    SelectFont(dc, 15, 700);
    DrawFilledRect(dc, 187, 187, 187, 164, 96 - a, 232, 130 - a);
    DrawFilledRect(dc, 221, 221, 221, 164, 130 - a, 232, 200 - a);
    DrawWrappedText(dc, u"You scored:", 0, 0, 0, 255, 255, 255, 164, 98 - a, 232, 130 - a, 1,
                    DT_CENTER);
    DrawWrappedText(dc, u"..out of", 156, 0, 49, 255, 255, 255, 168, 168 - a, 232, 200 - a, 1,
                    DT_CENTER);
    DrawWrappedNumber(dc, TestQuestionCount(test), 156, 0, 49, 255, 255, 255, 164, 182 - a, 232,
                      200 - a, 1, DT_CENTER);

    if (known) {
        // DrawScoreScale writes the score in whatever font is selected, so the larger one must be
        // set before the call and the caption font after it.
        SelectFont(dc, 22, 700);
        DrawScoreScale(dc, a);
        SelectFont(dc, 15, 900);
        DrawWrappedText(dc, ResultPageTexts[test].top, 51, 0, 102, 255, 255, 255, 42, 98 - a, 232,
                        120 - a, 1, 0);
        // With a lift of 66, the tall position would put this caption at 226 to 244, beyond a 240
        // high window. Starting from 284 it ends at 236.
        if (IsTallMode())
            DrawWrappedText(dc, ResultPageTexts[test].bottom, 51, 0, 102, 255, 255, 255, 42,
                            292 - a, 232, 310 - a, 1, 0);
        else
            DrawWrappedText(dc, ResultPageTexts[test].bottom, 51, 0, 102, 255, 255, 255, 42,
                            284 - a, 232, 302 - a, 1, 0);
    }
    PlaceButtons(window, l);
    SelectObject(dc, previous);
}

void OnTestResultPageCommand(HWND window, int id) {
    // While a popup is open, the buttons of the page beneath do nothing.
    if (PopupPage != 0) return;
    switch (id) {
    case IdButton1:
        OpenPopup(ConclusionPopup);
        break;
    case IdButton2:
        if (StatisticsMode != 0) break;
        // The buttons go before the page changes. The answers can be cleared here because
        // FinishTest has already scored the test and saved the record.
        DestroyButtons(window);
        StatisticsMode = 1;
        ClearTestAnswers();
        ShowPage(window, StatisticsPage);
        break;
    case IdOption1:
        DestroyButtons(window);
        // Forces the question page to paint its full background again. In the conclusion form
        // CurrentQuestion is not touched, so that page opens on the question it was left at.
        ChromePainted = 0;
        if (StatisticsMode == 0) {
            // Back to the last question with the answers as given, for a review.
            ShowPage(window, QuestionPage);
        } else {
            CurrentQuestion = 0;
            ShowPage(window, StatisticsPage);
        }
        break;
    default:
        break;
    }
}

void OnTestResultPageTap(HWND window, int x, int y) {
    // The corner box is inclusive on all four sides. It leaves the result for good: to the test
    // menu with the test dropped after a finished test, or back to the statistics when the details
    // were opened from there.
    if (x < 218 || x > 236 || y < 5 || y > 22) return;
    DestroyButtons(window);
    CurrentQuestion = 0;
    if (StatisticsMode == 0) {
        CurrentTest = 0;
        ShowPage(window, TestMenuPage);
    } else {
        ChromePainted = 0;
        ShowPage(window, StatisticsPage);
    }
}

}  // namespace innerscope
