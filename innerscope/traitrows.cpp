// The body that the test menu and the statistics page share: the group's
// letter and heading and one row per test, with the test's name and its
// Start mark or tick, or its verdict and deviation bar.
#include <cmath>

#include "innerscope.h"

namespace innerscope {

// Draws the table body for two pages, with StatisticsMode choosing between test names with marks
// and verdicts with bars. DrawTraitRows reads PageLayout, CurrentGroup, RowTextColor and the bar
// origin, so these must be set before the call. In the statistics a taken test's score goes
// through ScoreDeviation onto a scale of 0 to 20, and that value sets both the width and the
// colour of its bar. The marks follow in a second pass over the rows.
Colour RowTextColor{0, 0, 0};
int BarOriginX = 0;
int BarOriginY = 0;

// Slot 0 is a filler, so that the test number, from 1 up, is the index. The numbers inside the
// texts start again at 1 for each group.
const TraitRowText TraitRowTexts[TestCount + 1] = {
    {nullptr, nullptr, nullptr},
    {u"1) Activity", u"1) You are Active", u"1) You are Inactive"},
    {u"2) Sociability", u"2) You are Sociable", u"2) You are Unsociable"},
    {u"3) Risk-Taking", u"3) You are Risk-Taking", u"3) You are Carefull"},
    {u"4) Impulsiveness", u"4) You are Impulsive", u"4) You like Control"},
    {u"5) Expressiveness", u"5) You are Expressive", u"5) You like Inhibition"},
    {u"6) Reflectiveness", u"6) You are Reflective", u"6) You are Practical"},
    {u"7) Responsibility", u"7) You are Responsible", u"7) You are Irresponsible"},
    {u"1) Self-Esteem", u"1) You have Self-Esteem", u"1) You feel Inferior"},
    {u"2) Happiness", u"2) You are Happy", u"2) You feel Depressed"},
    {u"3) Anxiety", u"3) You feel Anxiety", u"3) You feel Calm"},
    {u"4) Obsessiveness", u"4) You are Obsessive", u"4) You are Casual"},
    {u"5) Independence", u"5) You are Independent", u"5) You are Dependent"},
    {u"6) Hypochondria", u"6) You feel ill", u"6) You feel Healthy"},
    {u"7) Guilt", u"7) You have Guilt", u"7) You have no Guilt"},
    {u"1) Aggressiveness", u"1) You are Aggressive", u"1) You are Peacefull"},
    {u"2) Assertiveness", u"2) You are Assertive", u"2) You are Submissive"},
    {u"3) Ambition", u"3) You are Ambitious", u"3) You are Unambitious"},
    {u"4) Manipulation", u"4) You are Manipulative", u"4) You are Empathic"},
    {u"5) Sensation-Seeking", u"5) Seeking Sensation", u"5) You: Unadventurous"},
    {u"6) Dogmatism", u"6) You are Dogmatic", u"6) You are Flexible"},
    {u"7) Masculinity/Femininity", u"7) You have Masculinity", u"7) You have Femininity"},
    {u"1) Sexual Libido", u"1) You have High libido", u"1) You have Low libido"},
    {u"2) Sexual Satisfaction", u"2) You are Satisfied", u"2) You are Dissatisfied"},
    {u"3) Sexual Permissiveness", u"3) You are Permissive", u"3) You are Restrictive"},
    {u"4) Sexual Stereotype", u"4) Attitude: Masculine", u"4) Attitude: Feminine"},
    {u"1) Social Permissiveness", u"1) You are Permissive", u"1) You are Restrictive"},
    {u"2) Racism", u"2) You are Racist", u"2) Non-discriminating"},
    {u"3) Belief", u"3) You are Believer", u"3) You are Non-believer"},
    {u"4) Socialism/Capitalism", u"4) You are Socialist", u"4) You are Capitalist"},
    {u"5) Libertarianism", u"5) You are Libertarian", u"5) You are Regimental"},
    {u"6) Reactionism", u"6) You are Reactionary", u"6) You are Progressive"},
    {u"7) Pacifism", u"7) You like Pacifism", u"7) You like Militarism"},
};

namespace {

// The row body's own headings (the question page names group E otherwise).
constexpr LPCWSTR RowHeadings[GroupCount + 1] = {
    nullptr, u"INTROVERSION/EXTRAVERSION", u"EMOTIONAL STABILITY", u"MASTERY/SYMPATHY",
    u"SEXUALITY", u"SOCIAL/POLITICAL ATTITUDES"};

// Replaces the shared PageFont and does not hand back the earlier selection; DrawTraitRows keeps
// that itself and restores it.
void SelectFont(HDC dc, int height, int weight) {
    CreatePageFont(u"Tahoma", height, weight);
    SelectObject(dc, PageFont);
}

// Whether `text` in the selected font stays within `room` logical pixels.
bool Fits(HDC dc, LPCWSTR text, int room) {
    SIZE size{};
    return !GetTextExtentPoint32W(dc, text, lstrlenW(text), &size) ||
           size.cx <= (IsLargeMode() ? 2 * room : room);
}

// Selects Tahoma of `weight` at `height`, or as much smaller (down to
// `least`) as `text` needs to stay within `room` logical pixels.
void SelectFontToFit(HDC dc, LPCWSTR text, int height, int weight, int room, int least) {
    for (SelectFont(dc, height, weight); height > least && !Fits(dc, text, room);)
        SelectFont(dc, --height, weight);
}

void DrawMark(HDC dc, int smallId, int largeId, int x, int y) {
    if (IsLargeMode())
        DrawTransparentBitmap(dc, largeId, 88, 32, x, y, 255, 255, 204);
    else
        DrawTransparentBitmap(dc, smallId, 44, 16, x, y, 255, 255, 204);
}

}  // namespace

void DrawTraitRows(HDC dc) {
    CreatePageFont(u"Tahoma", 15, 700);
    HGDIOBJ previous = SelectObject(dc, PageFont);
    const int group = CurrentGroup;
    if (group < 1 || group > GroupCount) {
        SelectObject(dc, previous);
        return;
    }
    const int x0 = PageLayout.OriginX, y0 = PageLayout.OriginY, p = PageLayout.RowPitch;
    const int top = IsTallMode() ? y0 : y0 + 28;
    const int bottom = IsTallMode() ? y0 + p : y0 + 50;

    SelectFont(dc, 15, 900);
    DrawWrappedText(dc, TestGroups[group].letter, 153, 0, 51, 255, 255, 255, x0, top, x0 + 20,
                    bottom, 1, 0);
    // The heading ends short of the rules' right end.  On the statistics page
    // of the short screens it also passes under the info box, whose foot
    // reaches its line: there it is small enough to end short of the box and
    // stands 2 pixels lower, on the letter's baseline, clear of the box.
    const int s = PageLayout.LandscapeShift;
    const bool underBox = StatisticsMode == 1 && !IsTallMode();
    SelectFontToFit(dc, RowHeadings[group], 15, 700, (underBox ? s + 196 : s + 230) - (x0 + 16), 11);
    const int drop = underBox ? 2 : 0;
    DrawWrappedText(dc, RowHeadings[group], 153, 0, 51, 255, 255, 255, x0 + 16, top + drop, x0 + 222,
                    bottom + drop, 1, 0);

    const int offset = GroupOffset(group), rows = GroupSize(group);
    for (int k = 1; k <= rows; ++k) {
        const int test = k + offset;
        const float score = SelectedScore(test);
        // The column's rule stands at x0 + 162: a name or verdict keeps 3
        // pixels clear of it, starting 2 pixels further left where it must
        // ("7) Masculinity/Femininity"), and smaller if that is not enough.
        const int right = x0 + 162;
        int left = x0 + 4;
        const int rowTop = y0 + (k + 1) * p, rowBottom = y0 + (k + 2) * p;
        const bool taken = StatisticsMode != 0 && score != 0.0f;
        LPCWSTR text = !taken                    ? TraitRowTexts[test].name
                       : IsHighPole(score, test) ? TraitRowTexts[test].high
                                                 : TraitRowTexts[test].low;
        SelectFont(dc, 15, 700);
        if (!Fits(dc, text, right - 3 - left)) left = x0 + 2;
        SelectFontToFit(dc, text, 15, 700, right - 3 - left, 12);
        if (!taken) {
            DrawWrappedText(dc, text, RowTextColor.red, RowTextColor.green, RowTextColor.blue, 255,
                            255, 255, left, rowTop, right, rowBottom, 1, 0);
        } else {
            DrawWrappedText(dc, text, 68, 68, 68, 255, 255, 255, left, rowTop, right, rowBottom, 1, 0);
            DrawDeviationBar(dc, score, test);
        }
    }
    // "not yet" in the rows' own font, whatever the last row needed.
    SelectFont(dc, 15, 700);
    for (int k = 1; k <= rows; ++k) {
        const float score = SelectedScore(k + offset);
        if (score == 0.0f)
            DrawTestStatusMark(dc, k, 0);
        else if (score > 0.0f)
            DrawTestStatusMark(dc, k, 1);
    }
    SelectObject(dc, previous);
}

void DrawTestStatusMark(HDC dc, int row, int taken) {
    const int c = StatisticsMode == 1 && !IsTallMode() ? 48 : 0;
    if (StatisticsMode == 0) {
        const int x = PageLayout.OriginX + 167;
        const int y = PageLayout.OriginY + (row + 1) * PageLayout.RowPitch;
        if (taken == 0)
            DrawMark(dc, 400, 401, x, y);
        else if (taken == 1)
            DrawMark(dc, 402, 403, x, y);
    } else if (StatisticsMode == 1 && taken == 0) {
        // Centred 2 pixels right of the column beside the rule at s + 180,
        // so that it stands clear of the rule.
        const int s = PageLayout.LandscapeShift;
        DrawWrappedText(dc, u"not yet", RowTextColor.red, RowTextColor.green, RowTextColor.blue,
                        255, 255, 255, s + 184, 72 + 24 * row - c, s + 234, 92 + 24 * row - c, 1,
                        DT_CENTER);
    }
}

// Each side of the norm has its own scale, so both ends of the range reach 20. With a norm of 10
// and 30 questions, a score of 20 gives 10 * 20 / 20 = 10, and a score of 5 gives 5 * 20 / 10 =
// 10.
float ScoreDeviation(float score, int test) {
    const float n = TestNorm(test);
    const float count = float(TestQuestionCount(test));
    // Keeps both divisors below, count - n and n, above zero.
    if (n <= 0.0f || count <= n) return 0.0f;
    // A score outside the test's range counts as its nearest end.
    float s = std::isfinite(score) ? score : 0.0f;
    if (s < 0.0f) s = 0.0f;
    if (s > count) s = count;
    if (s > n) return ((s - n) * 20.0f) / (count - n);
    if (s < n) return ((n - s) * 20.0f) / n;
    return 0.0f;
}

// Two pixels per unit, held between 1 and 40: 7.3 becomes 14, while 0.4 would be cut to 0 and is
// raised to 1. The negated comparison sends NaN to 1 as well.
int DeviationBarWidth(float deviation) {
    if (!(deviation > 0.0f)) return 1;
    if (deviation >= 20.0f) return 40;
    // A score off the norm by less than half a unit still shows, as the
    // norm itself does.
    const int width = int(2.0f * deviation);
    return width < 1 ? 1 : width;
}

// A deviation on a bound takes the later colour, so exactly 5 is no longer green.
Colour DeviationBarColour(float deviation) {
    if (deviation < 5.0f) return {51, 153, 51};
    if (deviation < 10.0f) return {255, 153, 51};
    if (deviation < 15.0f) return {255, 102, 51};
    return {255, 0, 0};
}

void DrawDeviationBar(HDC dc, float score, int test) {
    const int row = RowOfTest(test);
    if (row < 1) return;
    const int x = BarOriginX;
    const int y = BarOriginY + 24 * (row - 1) - (IsTallMode() ? 0 : 48);
    DrawFilledRect(dc, 0, 0, 0, x, y, x + 40, y + 16);
    if (IsLargeMode())
        DrawBitmap(dc, 395, 24, 36, x + 40, y - 1);
    else
        DrawBitmap(dc, 394, 12, 18, x + 40, y - 1);
    const float d = ScoreDeviation(score, test);
    const Colour colour = DeviationBarColour(d);
    DrawFilledRect(dc, colour.red, colour.green, colour.blue, x, y, x + DeviationBarWidth(d),
                   y + 16);
}

}  // namespace innerscope
