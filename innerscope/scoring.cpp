// The answer keys of the 32 tests and the scoring: a keyed answer counts 1,
// MAYBE counts one half whatever the key, the opposite answer nothing.
#include <cstring>

#include "innerscope.h"

namespace innerscope {

// Indexed by question number from 1. Only the entries up to the last scored test's question count
// belong to that test; those beyond may remain from a longer one.
int32_t AnswerKey[AnswerSlots]{};

namespace {

// The answer that speaks for the trait's high pole, question by question.
constexpr const char* Keys[TestCount + 1] = {
    nullptr,
    "YYYNYYYYYY" "YYYYNNNNYY" "NYNNNNYYYY",
    "YYNYYNYNNY" "NYYYYNNNYY" "NYNNYYYNYN",
    "YYNYYYYYYY" "YNYNYNNYYN" "NYYNNNYNNN" "N",
    "NYNYYYNNYY" "YYYYYYNYYY" "NNYNYYYYYN" "Y",
    "NYYYNYYNYY" "YNYYYNNNNY" "YYNNNYYYYY" "Y",
    "YYYYNNYYYY" "YYYYYYNNYY" "YYNYNNNNNY" "Y",
    "YYYYNNNNNN" "NNYNYNYYNY" "YNNYNNYNYY" "Y",
    "YNNNYNNNYY" "YNNNNYNNNN" "NYYNNNNNYY" "Y",
    "NNYNYYNYNN" "YNNNNYNNYN" "YNNYNYNNNY" "N",
    "YNNYYYNYYY" "YNYYNNYNYY" "YYYYNYYYNY" "N",
    "YYYYYYYYYY" "YYYYYYYYYY" "YYNYNYYNYY" "N",
    "YYYNYNNNNY" "NYYNNNYYNN" "NNYNNNNNNN" "N",
    "NYYYYYNYYY" "YYYYNYNYYY" "YYYYN",
    "YYYYYYYYYY" "YYNYYYYYYY" "YYYYYNYYYY" "Y",
    "YYNYYYYNNY" "YNYYYNYNYN" "YYYNNYYNYN" "N",
    "YYYYYYYNNN" "NYNNYNYYNN" "NYNYNYNYNY" "N",
    "YNYYNYYYNY" "YYYYYYNYNY" "NYYYYYNYYN" "Y",
    "YYNNYYYYYY" "YYNNNNYYNN" "YNNYYNYYNY" "Y",
    "YYNNYYNYYN" "YNYYYYNYNY" "NYNYYNNNNN" "Y",
    "YYYYNYYYNN" "YYYYYNNYNN" "NYNNYNYYYY" "N",
    "YNNNNNNYYN" "YNNNNYNYNN" "NYNYYNNYYY" "N",
    "NNNYYYNYYN" "YYNYYYYYNY" "YYYYYNYNYY" "NYYNYNNYYN" "YY",
    "YNNNNNNNNN" "NNNNNYNNYN" "NNNYYYNNNN" "NNNNN",
    "NNNYYYYNNY" "NNYNYYNYYY" "YYNNNYNYNY" "NNYN",
    "NNNYYYNYNN" "NYNYNYYYNY" "YYYNYYNYNN" "YYNNN",
    "NYYYYYYNNN" "NNYNNNYNYN" "NYNYNYNYN",
    "YYYYYNYNNN" "NYYNYYYYNY" "YYYY",
    "NYNYNYNNYN" "YNNYYYYYYY" "NYNN",
    "YNNNYYNNNN" "YYYNYNYYYY" "NYYYNYYYNN" "NNYYNNNYYY" "NNNNYYYYNY",
    "YNYYNNYNYY" "YYYNYNYNYN" "YYYYYNY",
    "YYYYYNNYYN" "NYYNYYYNYN" "YYNYYYY",
    "YYYYYYYNNY" "NNYNNYNYYY" "NYNNYN",
};

// Evaluated while compiling, so a key with a missing or extra letter stops the build. ScoreTest
// relies on this, as it reads as many letters as the catalogue has questions.
constexpr bool KeysMatchTheCatalogue() {
    for (int t = 1; t <= TestCount; ++t) {
        int n = 0;
        while (Keys[t][n]) ++n;
        if (n != TestCatalogue[t].questions) return false;
    }
    return true;
}
static_assert(KeysMatchTheCatalogue(), "every key is as long as its test");

}  // namespace

// Returns null for a number outside the catalogue, which callers must check.
const char* TestKey(int test) { return test >= 1 && test <= TestCount ? Keys[test] : nullptr; }

void ScoreTest(int test) {
    const char* key = TestKey(test);
    if (!key) return;
    const int count = TestCatalogue[test].questions;
    // Keys are strings counted from 0 and questions count from 1, hence i - 1. The key is filled
    // in even when no valid profile is selected.
    for (int i = 1; i <= count; ++i) AnswerKey[i] = key[i - 1] == 'Y' ? AnswerYes : AnswerNo;
    const int profile = SelectedProfile();
    // Scores are kept for profiles 1 to 3 only; otherwise nothing is stored.
    if (profile < 1 || profile > 3) return;
    float score = 0.0f;
    for (int i = 1; i <= count; ++i) {
        // MAYBE is tested first, so the key plays no part in it. With 20 keyed answers, 5 MAYBE
        // and 5 opposite ones the score is 20 + 2.5 = 22.5. Halves are exact in a float, so no
        // rounding builds up.
        if (TestAnswers[i] == AnswerMaybe)
            score = float(double(score) + 0.5);
        else if (TestAnswers[i] == AnswerKey[i])
            score += 1.0f;
    }
    // Replaces the profile's earlier score for this test.
    SetProfileScore(profile, test, score);
}

// A score equal to the norm counts as high: with a norm of 15, 15.0 is high and 14.5 is low.
bool IsHighPole(float score, int test) { return score >= TestNorm(test); }

}  // namespace innerscope
