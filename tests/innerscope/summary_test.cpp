// The profile summary composed from score fixtures, text for text.
#include <map>

#include "innerscope_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

using Scores = std::map<int, float>;

// The summary's fixed frame around the five verdicts; an empty verdict is
// the group's "No Data." line, an empty temperament the A & B line.
std::u16string Summary(const std::u16string& a, const std::u16string& b,
                       const std::u16string& temperament, const std::u16string& c,
                       const std::u16string& d, const std::u16string& e, bool none = false) {
    auto or_no_data = [](const std::u16string& verdict, const char16_t* group) {
        return verdict.empty() ? u"No Data. (Finish Group " + std::u16string(group) + u" tests)"
                               : verdict;
    };
    std::u16string text = u"\r\n";
    if (none)
        text += u"You have not started the tests yet. Every time you finish each group of tests "
                u"visit this page for comments.\r\n\r\n";
    text += u"INTROVERSION/EXTRAVERSION:\r\n" + or_no_data(a, u"A");
    text += u"\r\n\r\nNEUROTICISM/STABILITY:\r\n" + or_no_data(b, u"B");
    text += temperament.empty() ? u"\r\n\r\nFinish group A & B and learn more.\r\n" : temperament;
    text += u"\r\nPSYCHOTICISM/SOCIALIZATION:\r\n" + or_no_data(c, u"C");
    text += u"\r\n\r\nSEXUALITY:\r\n" + or_no_data(d, u"D");
    text += u"\r\n\r\nSOCIAL & POLITICAL ATTITUDES:\r\n" + or_no_data(e, u"E");
    return text;
}

// Group B, every test at its norm: 8, 9 and 12 stable, 10, 11, 13, 14 neurotic.
const Scores kGroupBAtNorms = {{8, 18.5f},  {9, 18.5f},  {10, 15.5f}, {11, 10.5f},
                               {12, 15.5f}, {13, 9.5f},  {14, 12.5f}};

Scores Join(Scores a, const Scores& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    Scores scores;
    std::u16string expected;
    LPCWSTR gender = u"Male";
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SummaryTest : public InnerscopeTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SummaryTest, TheTextOfAFixture) {
    const Case& c = GetParam();
    Start();
    SetSelectedProfile(2);
    StoreProfileText(PrefsData.Profiles[1], 5, c.gender);
    for (const auto& [test, score] : c.scores) SetProfileScore(2, test, score);
    SetProfileScore(1, 1, 30.0f);  // another profile's scores play no part
    LPCWSTR text = BuildProfileSummaryText();
    EXPECT_EQ(text, static_cast<LPCWSTR>(TextBuffer));
    EXPECT_EQ(std::u16string(text), c.expected);
    EXPECT_EQ(SummaryScores[1], c.scores.count(1) ? c.scores.at(1) : 0.0f);
}

const Case kCases[] = {
    {"no test taken", {}, Summary(u"", u"", u"", u"", u"", u"", true)},
    // Tests 1..3 above their norms (3 by less than 5), 4..7 at them: E 4 with
    // a sum of 9; test 4 alone leans neurotic.
    {"only group A",
     {{1, 20.0f}, {2, 18.5f}, {3, 19.0f}, {4, 17.5f}, {5, 11.5f}, {6, 17.5f}, {7, 14.5f}},
     Summary(u"You are extravert. (Normal)\r\r\nYour extravertion is not neuroticall.", u"", u"",
             u"", u"", u"")},
    // E 1, 2, 5 against I 3, 6, 7, all one point off: on equal sums the
    // extravert side wins.
    {"a tie with equal sums",
     {{1, 17.5f}, {2, 17.5f}, {3, 14.5f}, {4, 18.5f}, {5, 12.5f}, {6, 18.5f}, {7, 15.5f}},
     Summary(u"You are extravert. (Normal)\r\r\nYour extravertion is not neuroticall.", u"", u"",
             u"", u"", u"")},
    {"a tie with a larger introvert sum",
     {{1, 17.5f}, {2, 17.5f}, {3, 14.5f}, {4, 18.5f}, {5, 12.5f}, {6, 20.5f}, {7, 15.5f}},
     Summary(u"You are introvert. (Normal)\r\nYour introvertion is not problematic.", u"", u"",
             u"", u"", u"")},
    // Extravert (sum 35) with test 3 exactly 5 over its norm: weight 3, and
    // 4 high, 6 and 7 low: count 6, sum 17.  Group B at its norms leans
    // neurotic; group C psychotic with a sum of 25.
    {"an extravert with the neurotic weight and group B at its norms",
     Join(Join({{1, 26.5f}, {2, 26.5f}, {3, 20.5f}, {4, 20.5f}, {5, 21.5f}, {6, 12.5f}, {7, 10.5f}},
               kGroupBAtNorms),
          {{15, 20.5f}, {16, 10.5f}, {17, 10.0f}, {18, 16.5f}, {19, 10.0f}, {20, 19.5f},
           {21, 17.5f}}),
     Summary(u"You are extravert. (Very much)\r\nYour extravertion is neuroticall.\r\n(Little "
             u"neuroticall).",
             u"You are neurotical. (A bit)",
             u"\r\n\r\nYou have choleric qualities such as: touchy, restless, exciteable, "
             u"changeable, impulsive, irresponsible.\r\n",
             u"You are psychotic. (Little)", u"", u"")},
    // Introvert (sum 20) with tests 4 and 3 each 4.5 under their norms:
    // weight 3, and 1, 2, 5 low: count 6, sum 23.5.  Group B stable (38),
    // group C social (50).
    {"an introvert with the problematic weight",
     {{1, 10.0f},  {2, 12.0f},  {3, 11.0f},  {4, 13.0f},  {5, 8.0f},   {6, 22.5f},  {7, 20.5f},
      {8, 25.5f},  {9, 24.5f},  {10, 10.5f}, {11, 5.5f},  {12, 20.5f}, {13, 4.5f},  {14, 7.5f},
      {15, 2.5f},  {16, 25.5f}, {17, 1.0f},  {18, 2.5f},  {19, 1.0f},  {20, 5.5f},  {21, 3.5f}},
     Summary(u"You are introvert. (Much)\r\nYour introvertion is problematic.\r\n(Much "
             u"problematic).",
             u"You are emotional stable. \r\n(Much stable)",
             u"\r\n\r\nYou have phlegmatic qualities such as: calm, even-tempered, reliable, "
             u"controlled, peaceful, thoughtful, careful, passive.\r\n",
             u"You are social. (Extremely)", u"", u"")},
    // Test 4 exactly 4 under its norm: no weight, however low test 3 is.
    {"an introvert just short of the weight",
     {{1, 10.0f}, {2, 12.0f}, {3, 1.0f}, {4, 13.5f}, {5, 14.0f}, {6, 22.5f}, {7, 20.5f}},
     Summary(u"You are introvert. (Very much)\r\nYour introvertion is almost problematic.", u"",
             u"", u"", u"", u"")},
    {"only group B",
     kGroupBAtNorms,
     Summary(u"", u"You are neurotical. (A bit)", u"", u"", u"", u"")},
    // The band edges of groups D and E.
    {"groups D and E at their band edges",
     {{22, 30.5f}, {23, 19.0f}, {24, 28.5f}, {25, 15.0f}, {26, 15.5f}, {27, 8.5f}, {28, 22.5f},
      {29, 13.5f}, {30, 18.5f}, {31, 11.5f}, {32, 13.0f}},
     Summary(u"", u"", u"", u"",
             u"You seem to be:\r\n1)High sexual libido: (Quite)\r\n2)Sexually dissatisfied: "
             u"(Normally)\r\n3)Sexua. permissive: (Extremely)\r\n4)Sexua. feminine: (Too much)",
             u"You seem to be:\r\n1)Social permissive: (Normally)\r\n2)Not a racist: (Quite)\r\n3)A "
             u"believer: (Extremely)\r\n4)A capitalist: (Too much)\r\n5)Libertarian: "
             u"(Very)\r\n6)Progressive: (Very)\r\n7)A pacifist: (Normally)")},
    // Test 27 2.5 under its norm reads "(Normal)", one over "(A bit)"; test
    // 28 6.5 over "(Too much)".
    {"test 27's own first labels",
     {{26, 1.0f}, {27, 9.0f}, {28, 22.0f}, {29, 1.0f}, {30, 1.0f}, {31, 1.0f}, {32, 1.0f}},
     Summary(u"", u"", u"", u"", u"",
             u"You seem to be:\r\n1)Social restrictive: (Extremely)\r\n2)Not a racist: (Normal)\r\n3)A "
             u"believer: (Too much)\r\n4)A capitalist: (Extremely)\r\n5)Regimental: (Too much)\r\n6)"
             u"Progressive: (Extremely)\r\n7)A militarist: (Very)")},
    {"test 27 just above its norm",
     {{26, 1.0f}, {27, 12.5f}, {28, 1.0f}, {29, 1.0f}, {30, 1.0f}, {31, 1.0f}, {32, 1.0f}},
     Summary(u"", u"", u"", u"", u"",
             u"You seem to be:\r\n1)Social restrictive: (Extremely)\r\n2)A racist: (A bit)\r\n3)A "
             u"non-believer: (Extremely)\r\n4)A capitalist: (Extremely)\r\n5)Regimental: "
             u"(Too much)\r\n6)Progressive: (Extremely)\r\n7)A militarist: (Very)")},
    // A test scored 0 counts as not taken; a woman's libido norm is 21.5.
    {"a woman with one test of group D at 0",
     {{22, 21.5f}, {23, 0.0f}, {24, 16.5f}, {25, 16.5f}},
     Summary(u"", u"", u"", u"", u"", u""), u"female"},
    {"a woman's group D",
     {{22, 21.5f}, {23, 21.5f}, {24, 16.5f}, {25, 16.5f}},
     Summary(u"", u"", u"", u"",
             u"You seem to be:\r\n1)High sexual libido: (Normally)\r\n2)Sexually satisfied: "
             u"(Normally)\r\n3)Sexua. permissive: (Normally)\r\n4)Sexua. masculine: (Normally)",
             u""),
     u"Female"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, SummaryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return TestNameOf(param.param.name);
                         });

TEST_F(InnerscopeTest, TheSummaryOfAnInvalidSelectionCountsNothingAsTaken) {
    Start();
    SetProfileScore(1, 1, 20.0f);
    BuildProfileSummaryText();
    SetSelectedProfile(4);
    EXPECT_EQ(std::u16string(BuildProfileSummaryText()), Summary(u"", u"", u"", u"", u"", u"", true));
    EXPECT_EQ(SummaryScores[1], 0.0f);
}

}  // namespace
}  // namespace istest
