// The profile summary: the overall conclusions that the 32 scores of the
// selected profile support together, group by group, and the temperament
// that groups A and B give.  The words are the program's own, as they stand.
#include <cmath>
#include <initializer_list>

#include "innerscope.h"

namespace innerscope {

// Builds one long text in the shared TextBuffer from a snapshot of the selected profile's scores.
// BuildProfileSummaryText fills SummaryScores first, since the helpers read the scores from there,
// and then adds a verdict for each group whose tests are all taken. In groups A to C tests vote
// for a side by lying above or below their norms, and their distances add up to that side's sum.
// The side with more votes wins and its sum picks the strength label, while groups D and E give
// one line per test.
float SummaryScores[TestCount + 1]{};

namespace {

// Text that no longer fits is cut off, and the buffer stays terminated.
void Append(LPCWSTR text) { StringCchCatW(TextBuffer, TextBufferSize, text); }

float Score(int test) { return SummaryScores[test]; }
// A score exactly on the norm counts as high, so no score is both high and low.
bool High(int test) { return Score(test) >= TestNorm(test); }
bool Low(int test) { return !High(test); }
float Distance(int test) { return std::fabs(Score(test) - TestNorm(test)); }

// Both ends are included. A score of 0 means not taken, and the negated comparison makes NaN count
// as not taken too.
bool AllTaken(int first, int last) {
    for (int t = first; t <= last; ++t)
        if (!(Score(t) > 0.0f)) return false;
    return true;
}

// One side of a verdict: how many tests lean to it and their distances' sum.
struct Side {
    // Grows by whole numbers only, so the exact comparisons made on it hold.
    float count = 0.0f;
    float sum = 0.0f;
    void Add(int test) {
        count += 1.0f;
        sum += Distance(test);
    }
};

// Equal counts: the side with the larger sum, or the first side on equal
// sums, gets one more.  Returns whether the first side wins.
bool FirstSideWins(Side& first, Side& second) {
    // With 3 votes each and sums of 12 and 15 the second count becomes 4, so the comparison at the
    // end never meets a tie. The caller's Side is changed by this.
    if (first.count == second.count) {
        if (second.sum > first.sum)
            second.count += 1.0f;
        else
            first.count += 1.0f;
    }
    return first.count > second.count;
}

// The label of the band a value falls in: [0, bounds[0]) is labels[0], and
// so on; the last label takes everything from the last bound up.
template <int N>
LPCWSTR Band(float value, const float (&bounds)[N], const LPCWSTR (&labels)[N + 1]) {
    // The bounds must ascend. A value on a bound belongs to the next band: with bounds 10, 20, 30
    // and 40, a sum of 20 gets the third label.
    for (int i = 0; i < N; ++i)
        if (value < bounds[i]) return labels[i];
    return labels[N];
}

constexpr LPCWSTR SixLabels[6] = {u"(A bit)", u"(Little)", u"(Much)",
                                  u"(Very much)", u"(Too much)", u"(Extremely)"};

// The second verdict of group A: a count of 3 or more with the band of its
// sum, a count of 2, or less.
void AppendLeaning(const Side& side, LPCWSTR is, LPCWSTR almost, LPCWSTR isNot,
                   const LPCWSTR (&labels)[5]) {
    static constexpr float Bounds[4] = {10, 20, 30, 40};
    // Votes beyond three make no difference by themselves; from here on the sum alone sets the
    // band.
    if (side.count >= 3.0f) {
        Append(is);
        Append(Band(side.sum, Bounds, labels));
    } else {
        Append(side.count == 2.0f ? almost : isNot);
    }
}

// Group A; returns whether the extravert side won.
bool AppendGroupA() {
    Side e, i;
    // Test 3 can join either side, extravert when high and introvert when low, so each side can
    // have up to four votes. A low score in 1, 2, 5, 6 or 7 or a high one in 4 gives no vote here;
    // those scores come into play in the second verdict.
    for (int t : {1, 2, 3, 5})
        if (High(t)) e.Add(t);
    for (int t : {7, 6})
        if (High(t)) i.Add(t);
    for (int t : {4, 3})
        if (Low(t)) i.Add(t);
    static constexpr float SideBounds[3] = {15, 25, 40};
    static constexpr LPCWSTR SideLabels[4] = {u"(Normal)", u"(Much)", u"(Very much)",
                                              u"(Extremely)"};
    const float s3 = Score(3), n3 = TestNorm(3), s4 = Score(4), n4 = TestNorm(4);
    if (FirstSideWins(e, i)) {
        Append(u"You are extravert. ");
        Append(Band(e.sum, SideBounds, SideLabels));
        Side neurotic;
        if (High(4)) neurotic.Add(4);
        if (Low(6)) neurotic.Add(6);
        if (Low(7)) neurotic.Add(7);
        // Worth three votes, enough for the full verdict alone: 5 points over the norm with no
        // other vote give count 3 and sum 5, and so the first label.
        if (s3 >= n3 + 5.0f) {
            neurotic.count += 3.0f;
            neurotic.sum += s3 - n3;
        }
        static constexpr LPCWSTR Labels[5] = {
            u"(A bit neuroticall).", u"(Little neuroticall).", u"(Much neuroticall).",
            u"(Really much neuroticall).", u"(Extremely neuroticall)."};
        AppendLeaning(neurotic, u"\r\nYour extravertion is neuroticall.\r\n",
                      u"\r\r\nYour extravertion is almost neuroticall.",
                      u"\r\r\nYour extravertion is not neuroticall.", Labels);
        return true;
    }
    Append(u"You are introvert. ");
    Append(Band(i.sum, SideBounds, SideLabels));
    Side problematic;
    for (int t : {1, 2, 5})
        if (Low(t)) problematic.Add(t);
    // Both tests must lie more than 4 below their norms. At 5 below each, with no other vote, the
    // count is 3 and the sum 10, which falls in the second band.
    if (s4 < n4 - 4.0f && s3 < n3 - 4.0f) {
        problematic.count += 3.0f;
        problematic.sum += (n4 - s4) + (n3 - s3);
    }
    static constexpr LPCWSTR Labels[5] = {
        u"(A bit problematic).", u"(Little problematic).", u"(Much problematic).",
        u"(Really much problematic).", u"(Extremely problematic)."};
    AppendLeaning(problematic, u"\r\nYour introvertion is problematic.\r\n",
                  u"\r\nYour introvertion is almost problematic.",
                  u"\r\nYour introvertion is not problematic.", Labels);
    return false;
}

// Group B; returns whether the neurotic side won.
bool AppendGroupB() {
    // Each of the seven tests votes for exactly one side, so the counts cannot be equal and the
    // tie rule never applies here.
    Side neurotic, stable;
    for (int t : {8, 9, 12}) (Low(t) ? neurotic : stable).Add(t);
    for (int t : {10, 11, 13, 14}) (High(t) ? neurotic : stable).Add(t);
    if (FirstSideWins(neurotic, stable)) {
        static constexpr float Bounds[5] = {20, 30, 40, 60, 80};
        Append(u"You are neurotical. ");
        Append(Band(neurotic.sum, Bounds, SixLabels));
        return true;
    }
    // The stable side has its own bounds: a sum of 55 takes the fifth label here but the fourth on
    // the neurotic side.
    static constexpr float Bounds[5] = {15, 30, 40, 50, 60};
    static constexpr LPCWSTR Labels[6] = {
        u"\r\n(A bit stable)",     u"\r\n(Enough stable)",   u"\r\n(Much stable)",
        u"\r\n(Very much stable)", u"\r\n(Too much stable)", u"\r\n(Extremely stable)"};
    Append(u"You are emotional stable. ");
    Append(Band(stable.sum, Bounds, Labels));
    return false;
}

// Five tests vote, with 16 turned round against the other four, so the counts cannot tie here
// either. The caller checks first that 15 to 21 are all taken.
void AppendGroupC() {
    Side psychotic, social;
    for (int t : {15, 18, 20, 21}) (High(t) ? psychotic : social).Add(t);
    (Low(16) ? psychotic : social).Add(16);
    if (FirstSideWins(psychotic, social)) {
        static constexpr float Bounds[5] = {15, 30, 40, 50, 60};
        Append(u"You are psychotic. ");
        Append(Band(psychotic.sum, Bounds, SixLabels));
    } else {
        static constexpr float Bounds[5] = {10, 20, 30, 40, 50};
        Append(u"You are social. ");
        Append(Band(social.sum, Bounds, SixLabels));
    }
}

// One trait line of groups D and E: the side, then the band of the distance.
struct TraitLine {
    int test;
    LPCWSTR high, low;
    float bounds[4];
};

void AppendTraitLines(const TraitLine* lines, int count) {
    Append(u"You seem to be:\r\n");
    static constexpr LPCWSTR Labels[5] = {u"(Normally)", u"(Quite)", u"(Very)", u"(Too much)",
                                          u"(Extremely)"};
    for (int i = 0; i < count; ++i) {
        const TraitLine& line = lines[i];
        const bool high = High(line.test);
        if (i > 0) Append(u"\r\n");
        Append(high ? line.high : line.low);
        // A local copy, because test 27 replaces the first label and the other lines still need
        // the usual one.
        LPCWSTR labels[5] = {Labels[0], Labels[1], Labels[2], Labels[3], Labels[4]};
        if (line.test == 27) labels[0] = high ? u"(A bit)" : u"(Normal)";
        // For test 28 at 4 points from its norm, the bounds 2, 4, 6 and 7 give the third label,
        // "(Very)".
        Append(Band(Distance(line.test), line.bounds, labels));
    }
}

constexpr TraitLine GroupDLines[4] = {
    {22, u"1)High sexual libido: ", u"1)Low sexual libido: ", {3, 7, 10, 12}},
    {23, u"2)Sexually satisfied: ", u"2)Sexually dissatisfied: ", {3, 7, 10, 12}},
    {24, u"3)Sexua. permissive: ", u"3)Sexua. restrictive: ", {3, 7, 10, 12}},
    {25, u"4)Sexua. masculine: ", u"4)Sexua. feminine: ", {3, 5, 8, 10}},
};

constexpr TraitLine GroupELines[7] = {
    {26, u"1)Social permissive: ", u"1)Social restrictive: ", {3, 7, 10, 12}},
    {27, u"2)A racist: ", u"2)Not a racist: ", {3, 6, 9, 11}},
    {28, u"3)A believer: ", u"3)A non-believer: ", {2, 4, 6, 7}},
    {29, u"4)A socialist: ", u"4)A capitalist: ", {3, 7, 10, 12}},
    {30, u"5)Libertarian: ", u"5)Regimental: ", {3, 7, 10, 12}},
    {31, u"6)Reactionary: ", u"6)Progressive: ", {3, 5, 8, 10}},
    {32, u"7)A pacifist: ", u"7)A militarist: ", {3, 7, 10, 12}},
};

}  // namespace

// Returns the shared TextBuffer itself, so the text lasts only until that buffer is next written.
LPCWSTR BuildProfileSummaryText() {
    // The selected profile's scores; with no valid selection nothing counts
    // as taken, as on every other page.
    const int profile = SelectedProfile();
    for (int t = 0; t <= TestCount; ++t)
        SummaryScores[t] = t >= 1 && profile >= 1 && profile <= 3 ? ProfileScore(profile, t) : 0.0f;

    TextBuffer[0] = 0;
    Append(u"\r\n");
    bool none = true;
    // One score other than 0 is enough to leave out the introduction; the sections below are added
    // in either case.
    for (int t = 1; t <= TestCount; ++t)
        if (Score(t) != 0.0f) none = false;
    if (none)
        Append(u"You have not started the tests yet. Every time you finish each group of tests "
               u"visit this page for comments.\r\n\r\n");

    Append(u"INTROVERSION/EXTRAVERSION:\r\n");
    // The flags are set only when their group is complete, and they are read only inside the check
    // of tests 1 to 14, which covers both groups.
    bool extravert = false, neurotic = false;
    if (AllTaken(1, 7))
        extravert = AppendGroupA();
    else
        Append(u"No Data. (Finish Group A tests)");

    Append(u"\r\n\r\nNEUROTICISM/STABILITY:\r\n");
    if (AllTaken(8, 14))
        neurotic = AppendGroupB();
    else
        Append(u"No Data. (Finish Group B tests)");

    if (AllTaken(1, 14)) {
        if (extravert && !neurotic)
            Append(u"\r\n\r\nYou have sanguine qualities such as: outgoing, talkative, responsive, "
                   u"easygoing, lively, carefree, leadership.\r\n");
        else if (extravert)
            Append(u"\r\n\r\nYou have choleric qualities such as: touchy, restless, exciteable, "
                   u"changeable, impulsive, irresponsible.\r\n");
        else if (!neurotic)
            Append(u"\r\n\r\nYou have phlegmatic qualities such as: calm, even-tempered, reliable, "
                   u"controlled, peaceful, thoughtful, careful, passive.\r\n");
        else
            Append(u"\r\n\r\nYou have melancholic qualities such as: quiet, reserved, pessimistic, "
                   u"sober, rigid, anxious, moody.\r\n");
    } else {
        Append(u"\r\n\r\nFinish group A & B and learn more.\r\n");
    }

    Append(u"\r\nPSYCHOTICISM/SOCIALIZATION:\r\n");
    if (AllTaken(15, 21))
        AppendGroupC();
    else
        Append(u"No Data. (Finish Group C tests)");

    Append(u"\r\n\r\nSEXUALITY:\r\n");
    if (AllTaken(22, 25))
        AppendTraitLines(GroupDLines, 4);
    else
        Append(u"No Data. (Finish Group D tests)");

    Append(u"\r\n\r\nSOCIAL & POLITICAL ATTITUDES:\r\n");
    if (AllTaken(26, 32))
        AppendTraitLines(GroupELines, 7);
    else
        Append(u"No Data. (Finish Group E tests)");
    return TextBuffer;
}

}  // namespace innerscope
