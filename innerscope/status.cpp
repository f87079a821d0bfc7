// The status record "GameStatus" (416 bytes: the selected profile and the
// three profiles' 33 scores) and the state the pages pass to each other.
#include <cmath>
#include <cstring>

#include "games.h"
#include "innerscope.h"

namespace innerscope {

// Keeps the state that the pages share and reads and writes scores in a flat byte record,
// GameStatusData, at offsets worked out from profile and test. A read outside the valid range
// gives 0, the same value as a test not taken, and a write outside it is dropped. SubMenu,
// CurrentGame and GameStep are references, so setting one also changes CurrentGroup, CurrentTest
// or CurrentQuestion.
int CurrentGroup = 0;
int& SubMenu = CurrentGroup;
int CurrentTest = 0;
int& CurrentGame = CurrentTest;
int CurrentQuestion = 0;
int& GameStep = CurrentQuestion;
int StatisticsMode = 0;
int32_t TestAnswers[AnswerSlots]{};
int ChromePainted = 0;
int AnswerTapped = 0;

namespace {

bool ValidProfile(int profile) { return profile >= 1 && profile <= 3; }
bool ValidTest(int test) { return test >= 1 && test <= TestCount; }

// Both numbers count from 1, but only the profile is shifted down, so test 1 lies 4 bytes past the
// start of its profile's scores.
int ScoreOffset(int profile, int test) {
    return TestStatus::Scores + TestStatus::ScoresStride * (profile - 1) + 4 * test;
}

}  // namespace

void ClearTestAnswers() { std::memset(TestAnswers, 0, sizeof TestAnswers); }

int AnswerOf(int question) {
    return question >= 0 && question < AnswerSlots ? TestAnswers[question] : 0;
}

float ProfileScore(int profile, int test) {
    if (!ValidProfile(profile) || !ValidTest(test)) return 0.0f;
    return ReadRecordFloat(GameStatusData, ScoreOffset(profile, test));
}

void SetProfileScore(int profile, int test, float score) {
    if (!ValidProfile(profile) || !ValidTest(test)) return;
    WriteRecordFloat(GameStatusData, ScoreOffset(profile, test), score);
}

float SelectedScore(int test) { return ProfileScore(SelectedProfile(), test); }

const ProfileRecord& SelectedProfileRecord() { return PrefsData.Profiles[PickedProfile() - 1]; }

// Works on the record passed in, not on GameStatusData; a score out of range becomes 0 and so
// reads as not taken.
void SanitizeScores(BYTE* record) {
    for (int profile = 1; profile <= 3; ++profile) {
        for (int test = 1; test <= TestCount; ++test) {
            int offset = ScoreOffset(profile, test);
            float score = ReadRecordFloat(record, offset);
            // NaN fails both comparisons, so without the isfinite test it would be kept.
            if (!std::isfinite(score) || score < 0.0f ||
                score > float(TestCatalogue[test].questions))
                WriteRecordFloat(record, offset, 0.0f);
        }
    }
}

void ResetInnerscope() {
    CurrentGroup = CurrentTest = CurrentQuestion = 0;
    StatisticsMode = 0;
    ClearTestAnswers();
    ChromePainted = 0;
    AnswerTapped = 0;
    std::memset(AnswerKey, 0, sizeof AnswerKey);
    std::memset(QuestionCounts, 0, sizeof QuestionCounts);
    std::memset(Norms, 0, sizeof Norms);
    RowTextColor = Colour{0, 0, 0};
    BarOriginX = BarOriginY = 0;
    ForgetSavedRecords();
    ResetGameState();
}

}  // namespace innerscope
