// The catalogue's keys and norms and the scoring: every test answered all
// YES, all NO and all MAYBE, the female norms and the gender texts that
// select them.
#include "innerscope_fixture.h"

namespace istest {
namespace {

using namespace innerscope;

class ScoringTest : public InnerscopeTest {
protected:
    void SetUp() override {
        InnerscopeTest::SetUp();
        Start();
    }
    // Every question of a test answered the same way, then scored.
    float ScoreAll(int test, int answer) {
        ClearTestAnswers();
        for (int q = 1; q <= TestQuestionCount(test); ++q) TestAnswers[q] = answer;
        ScoreTest(test);
        return ProfileScore(SelectedProfile(), test);
    }
    void SetGender(LPCWSTR gender) {
        StoreProfileText(PrefsData.Profiles[PickedProfile() - 1], 5, gender);
    }
};

TEST_F(ScoringTest, EveryTestAnsweredAllYesAllNoAndAllMaybe) {
    // Questions, Y and N of the key, norm (and female norm): the catalogue's
    // table as published with the keys.
    struct Case {
        int questions, yes, no;
        float norm;
    } cases[TestCount + 1] = {
        {},           {30, 20, 10, 16.5f}, {30, 17, 13, 16.5f}, {31, 17, 14, 15.5f},
        {31, 22, 9, 17.5f}, {31, 20, 11, 11.5f}, {31, 21, 10, 17.5f}, {31, 15, 16, 14.5f},
        {31, 11, 20, 18.5f}, {31, 11, 20, 18.5f}, {31, 21, 10, 15.5f}, {31, 27, 4, 10.5f},
        {31, 10, 21, 15.5f}, {25, 20, 5, 9.5f},  {31, 29, 2, 12.5f},  {31, 19, 12, 12.5f},
        {31, 16, 15, 15.5f}, {31, 23, 8, 14.5f}, {31, 19, 12, 12.5f}, {31, 17, 14, 15.5f},
        {31, 19, 12, 15.5f}, {31, 12, 19, 13.5f}, {42, 28, 14, 27.5f}, {35, 6, 29, 21.5f},
        {34, 17, 17, 16.5f}, {35, 18, 17, 24.5f}, {29, 13, 16, 15.5f}, {24, 17, 7, 11.5f},
        {24, 13, 11, 15.5f}, {50, 27, 23, 23.5f}, {27, 18, 9, 11.5f},  {27, 19, 8, 16.5f},
        {26, 15, 11, 10.5f},
    };
    int total = 0;
    for (int t = 1; t <= TestCount; ++t) {
        SCOPED_TRACE(t);
        const Case& c = cases[t];
        ASSERT_EQ(TestQuestionCount(t), c.questions);
        ASSERT_EQ(QuestionCounts[t], c.questions);
        ASSERT_EQ(TestNorm(t), c.norm);
        total += c.questions;
        for (int q = 1; q <= c.questions; ++q) EXPECT_NE(QuestionText(t, q), nullptr) << q;
        EXPECT_EQ(QuestionText(t, 0), nullptr);
        EXPECT_EQ(QuestionText(t, c.questions + 1), nullptr);

        EXPECT_EQ(ScoreAll(t, AnswerYes), float(c.yes));
        EXPECT_EQ(IsHighPole(float(c.yes), t), float(c.yes) >= c.norm);
        EXPECT_EQ(ScoreAll(t, AnswerNo), float(c.no));
        EXPECT_EQ(ScoreAll(t, AnswerMaybe), c.questions / 2.0f);
        // Unanswered questions count nothing.
        EXPECT_EQ(ScoreAll(t, 0), 0.0f);
    }
    EXPECT_EQ(total, 996);
    // The poles of a few worked examples.
    EXPECT_TRUE(IsHighPole(20.0f, 1));
    EXPECT_FALSE(IsHighPole(15.0f, 1));
    EXPECT_TRUE(IsHighPole(16.5f, 1));
    EXPECT_TRUE(IsHighPole(29.0f, 23));
    EXPECT_FALSE(IsHighPole(2.0f, 14));
}

TEST_F(ScoringTest, AReviewThatChangesOneAnswerToMaybeScoresHalfAPointLess) {
    EXPECT_EQ(ScoreAll(1, AnswerYes), 20.0f);
    TestAnswers[1] = AnswerMaybe;  // question 1 of test 1 is keyed YES
    ScoreTest(1);
    EXPECT_EQ(ProfileScore(1, 1), 19.5f);
    EXPECT_EQ(ProfileScore(2, 1), 0.0f);
}

TEST_F(ScoringTest, WithoutAValidProfileNothingIsStored) {
    SetProfileScore(1, 5, 7.5f);
    for (int profile : {0, 4}) {
        SetSelectedProfile(profile);
        ClearTestAnswers();
        for (int q = 1; q <= 31; ++q) TestAnswers[q] = AnswerYes;
        ScoreTest(5);
        EXPECT_EQ(ProfileScore(1, 5), 7.5f);
    }
}

TEST_F(ScoringTest, TheFemaleNormsFollowTheGenderOfTheProfileSelectedNow) {
    struct Case {
        LPCWSTR gender;
        bool female;
    } cases[] = {
        {u"Female", true}, {u"FeMale", true}, {u"female", true}, {u"FEMALE", true},
        {u"fEMALE", true}, {u"female ", true}, {u" Femal", false}, {u"F", false},
        {u"Male", false},  {u"", false},      {u"femal", false}, {u"fe male", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gender, c.gender + std::char_traits<char16_t>::length(c.gender)));
        SetGender(c.gender);
        EXPECT_EQ(IsFemaleGender(c.gender), c.female);
        EXPECT_EQ(TestNorm(22), c.female ? 21.5f : 27.5f);
        EXPECT_EQ(TestNorm(25), c.female ? 16.5f : 24.5f);
        EXPECT_EQ(TestNorm(1), 16.5f);
    }
    EXPECT_TRUE(IsFemaleGender(u"  female\t"));
    EXPECT_FALSE(IsFemaleGender(u"females"));

    // 21.5 on test 22 is the high pole for a woman and the low one for a man,
    // whichever profile the main menu was last painted with.
    StoreProfileText(PrefsData.Profiles[1], 5, u"female");
    SetSelectedProfile(1);
    ResetTestTables();
    SetSelectedProfile(2);
    EXPECT_TRUE(IsHighPole(21.5f, 22));
    SetSelectedProfile(1);
    EXPECT_FALSE(IsHighPole(21.5f, 22));
    EXPECT_FALSE(IsHighPole(16.5f, 25));
}

}  // namespace
}  // namespace istest
