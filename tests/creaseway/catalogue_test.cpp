// The question catalogue and the answer store: the catalogue's invariants,
// the slot of a position, the marks' rule, topic completion with its section
// gate, and the store's guards against bad slots, marks, values and profiles.
#include <cstring>
#include <set>

#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 1);
        ResetQuestionnaire();
    }
    void TearDown() override {
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        ResetQuestionnaire();
    }
    void Select(int profile) { WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, profile); }
    std::vector<BYTE> Record() const { return {GameStatusData, GameStatusData + PalmRecord::Size}; }
};

TEST_F(CatalogueTest, FifteenTopicsOwnContiguousSlotsInTheirOrder) {
    const int firstSlots[TopicCount + 1] = {0, 1, 7, 12, 16, 20, 23, 26, 30, 38, 43, 48, 52, 57, 63, 66};
    const int counts[TopicCount + 1] = {0, 6, 5, 4, 4, 3, 3, 4, 8, 5, 5, 4, 5, 6, 3, 8};
    int next = 1;
    for (int n = 1; n <= TopicCount; ++n) {
        SCOPED_TRACE(n);
        const TopicEntry& topic = Topics[n];
        EXPECT_EQ(TopicNumberOf(topic.section, topic.topic), n);
        EXPECT_EQ(topic.firstSlot, firstSlots[n]);
        EXPECT_EQ(topic.firstSlot, next);
        EXPECT_EQ(topic.questionCount, counts[n]);
        EXPECT_EQ(TopicQuestionCounts[topic.section][topic.topic], counts[n]);
        for (int q = 1; q <= topic.questionCount; ++q) {
            const QuestionEntry& entry = QuestionCatalogue[next - 1];
            EXPECT_EQ(entry.slot, next);
            EXPECT_EQ(entry.topicNumber, n);
            EXPECT_EQ(entry.question, q);
            ++next;
        }
    }
    EXPECT_EQ(next - 1, QuestionCount);
    EXPECT_EQ(QuestionCount, 73);
    // Sections A and B have six topics, C three.
    EXPECT_EQ(TopicNumberOf(3, 4), 0);
    EXPECT_EQ(TopicNumberOf(2, 6), 12);
    EXPECT_EQ(QuestionCountOf(3, 3), 8);  // so the C3 summary is question 9
    EXPECT_EQ(QuestionCountOf(3, 4), 0);
}

TEST_F(CatalogueTest, TwentyTwoMultiSelectQuestionsShareMarks1To83WithoutOverlap) {
    const std::vector<int> multiSlots = {3,  4,  6,  11, 15, 18, 19, 22, 25, 28, 36,
                                         39, 52, 55, 56, 58, 59, 60, 61, 62, 70, 71};
    std::vector<int> seen;
    int nextMark = 1;
    for (const QuestionEntry& q : QuestionCatalogue) {
        if (q.kind == SingleChoice) {
            EXPECT_GE(q.answerCount, 2) << "slot " << q.slot;
            EXPECT_EQ(q.firstMark, 0) << "slot " << q.slot;
            continue;
        }
        seen.push_back(q.slot);
        EXPECT_EQ(q.firstMark, nextMark) << "slot " << q.slot;
        EXPECT_GE(q.lastMark, q.firstMark) << "slot " << q.slot;
        nextMark = q.lastMark + 1;
    }
    EXPECT_EQ(seen, multiSlots);
    EXPECT_EQ(int(seen.size()), MultiSelectCount);
    EXPECT_EQ(nextMark - 1, MarkCount);

    // Only A1 q5 and C1 q1 answer None with a value of their own.
    for (const QuestionEntry& q : QuestionCatalogue) {
        const int expected = q.slot == 5 ? 5 : q.slot == 57 ? 4 : 0;
        EXPECT_EQ(q.noneAnswer, expected) << "slot " << q.slot;
        if (q.noneAnswer) {
            EXPECT_EQ(q.noneAnswer, q.answerCount);
        }
    }
}

TEST_F(CatalogueTest, TheQuestionTextsStandAsWritten) {
    const struct {
        int slot;
        const char16_t* text;
    } cases[] = {
        {1, u"Choose your Heart Line origin:"},
        {6, u"Feathered / Weavy Heart Line?"},
        {18, u"Has your line any of these?"},
        {19, u"Has your line any of these?"},
        {25, u"Do you have this arc?"},
        {28, u"Do you have curled/knotty fingers?"},
        {37, u"Throat Line condition?"},
        {60, u"Any 3 line crossings (Stars)?"},
        {63, u"What is your Palm's colour?"},
        {68, u"Where does you life line end to?"},
        {73, u"Your mate's line destination?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(QuestionCatalogue[c.slot - 1].text), c.text) << "slot " << c.slot;
    EXPECT_EQ(std::u16string(SectionTitles[1]), u"PALM LINES");
    EXPECT_EQ(std::u16string(SectionTitles[2]), u"FINGERS");
    EXPECT_EQ(std::u16string(SectionTitles[3]), u"EXTRAS");
}

TEST_F(CatalogueTest, TheSlotOfAPositionAndNothingOutsideTheCatalogue) {
    const struct {
        int section, topic, question, slot;
    } cases[] = {
        {1, 1, 1, 1},  {1, 1, 6, 6},  {1, 2, 1, 7},  {1, 6, 3, 25}, {2, 2, 8, 37}, {2, 6, 5, 56},
        {3, 1, 1, 57}, {3, 3, 8, 73},
        // The summary, positions outside the topics, and no section at all.
        {3, 3, 9, 0},  {1, 1, 7, 0},  {1, 1, 0, 0},  {1, 7, 1, 0},  {3, 4, 1, 0},  {0, 1, 1, 0},
        {4, 1, 1, 0},  {-1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        CurrentSection = c.section;
        CurrentTopic = c.topic;
        CurrentQuestion = c.question;
        EXPECT_EQ(AnswerSlotOf(), c.slot) << c.section << "/" << c.topic << "/" << c.question;
        EXPECT_EQ(CurrentQuestionEntry(), QuestionAt(c.slot));
    }
}

TEST_F(CatalogueTest, AMultiSelectSlotFollowsItsMarks) {
    // A1 q3: marks 1..4 in slot 3.
    SetMark(2, 1);
    UpdateSlotFromMarks(3);
    EXPECT_EQ(GetAnswer(3), 1);
    SetMark(4, 1);
    SetMark(2, 0);
    UpdateSlotFromMarks(3);
    EXPECT_EQ(GetAnswer(3), 1);
    SetMark(4, 0);
    UpdateSlotFromMarks(3);
    EXPECT_EQ(GetAnswer(3), 0);

    // A None answer gives way to a mark, and clearing that mark leaves the
    // question unanswered.
    SetAnswer(3, 2);
    SetMark(1, 1);
    UpdateSlotFromMarks(3);
    EXPECT_EQ(GetAnswer(3), 1);
    SetMark(1, 0);
    UpdateSlotFromMarks(3);
    EXPECT_EQ(GetAnswer(3), 0);

    // A6 q3's single mark; a mark of another question does not count.
    SetMark(33, 1);
    SetMark(34, 1);
    UpdateSlotFromMarks(25);
    EXPECT_EQ(GetAnswer(25), 1);
    SetMark(33, 0);
    UpdateSlotFromMarks(25);
    EXPECT_EQ(GetAnswer(25), 0);

    // Only a mark of 1 counts; a damaged value reads as unticked.
    SetRawMark(1, 15, 2);
    SetRawMark(1, 16, -1);
    UpdateSlotFromMarks(15);
    EXPECT_EQ(GetAnswer(15), 0);
    EXPECT_EQ(GetMark(15), 0);

    // A single-choice slot, a slot outside the catalogue and a bad profile
    // change nothing.
    SetAnswer(1, 3);
    SetMark(1, 1);
    const std::vector<BYTE> before = Record();
    UpdateSlotFromMarks(1);
    UpdateSlotFromMarks(0);
    UpdateSlotFromMarks(74);
    UpdateSlotFromMarks(-5);
    Select(4);
    UpdateSlotFromMarks(3);
    Select(1);
    EXPECT_EQ(Record(), before);
}

TEST_F(CatalogueTest, ATopicIsCompleteForItsOwnSectionOnly) {
    AnswerTopic(1, 8, true);  // B2, the thumb: every multi-select question None
    CurrentSection = 1;
    EXPECT_EQ(IsTopicComplete(8), 0);
    CurrentSection = 2;
    EXPECT_EQ(IsTopicComplete(8), 1);
    EXPECT_EQ(IsTopicComplete(7), 0);
    CurrentSection = 0;
    EXPECT_EQ(IsTopicComplete(8), 0);

    // One answer missing, or damaged, and the topic is open again.
    CurrentSection = 2;
    SetRawAnswer(1, 37, 0);
    EXPECT_EQ(IsTopicComplete(8), 0);
    SetRawAnswer(1, 37, 4);  // B2 q8 has three answers
    EXPECT_EQ(IsTopicComplete(8), 0);
    SetRawAnswer(1, 37, -1);
    EXPECT_EQ(IsTopicComplete(8), 0);
    SetRawAnswer(1, 37, 3);
    EXPECT_EQ(IsTopicComplete(8), 1);

    // Another profile has answered nothing; a bad profile nothing at all.
    Select(2);
    EXPECT_EQ(IsTopicComplete(8), 0);
    Select(0);
    EXPECT_EQ(IsTopicComplete(8), 0);
    Select(1);
    for (int n : {0, 16, -3}) EXPECT_EQ(IsTopicComplete(n), 0) << n;
}

TEST_F(CatalogueTest, TheStoreUsesTheSelectedProfilesBlockAndRefusesWhatIsOutOfRange) {
    // Each profile writes its own block at the record's offsets.
    for (int profile = 1; profile <= 3; ++profile) {
        Select(profile);
        EXPECT_TRUE(SetAnswer(73, 4));
        EXPECT_TRUE(SetMark(83, 1));
        EXPECT_TRUE(SetAnswer(1, profile));
        EXPECT_EQ(ReadRecordInt(GameStatusData, 20 + 800 * (profile - 1) + 4 * 73), 4);
        EXPECT_EQ(ReadRecordInt(GameStatusData, 420 + 800 * (profile - 1) + 4 * 83), 1);
    }
    for (int profile = 1; profile <= 3; ++profile) {
        Select(profile);
        EXPECT_EQ(GetAnswer(1), profile);
    }

    // Refused writes leave every byte as it was.
    Select(1);
    const std::vector<BYTE> before = Record();
    const struct {
        int slot, value;
    } badAnswers[] = {{0, 1},  {74, 1}, {99, 1}, {100, 1}, {-1, 1}, {1, 5},  {1, -1},
                      {3, 3},  {5, 6},  {57, 5}, {9, 3},   {70, -2}, {25, 99}};
    for (const auto& c : badAnswers) EXPECT_FALSE(SetAnswer(c.slot, c.value)) << c.slot << "=" << c.value;
    const struct {
        int mark, value;
    } badMarks[] = {{0, 1}, {84, 1}, {99, 1}, {-1, 1}, {1, 2}, {1, -1}};
    for (const auto& c : badMarks) EXPECT_FALSE(SetMark(c.mark, c.value)) << c.mark << "=" << c.value;
    for (int profile : {0, 4, -1, 1 << 30}) {
        Select(profile);
        EXPECT_FALSE(SetAnswer(1, 1));
        EXPECT_FALSE(SetMark(1, 1));
        EXPECT_EQ(GetAnswer(73), 0);
        EXPECT_EQ(GetMark(83), 0);
    }
    Select(1);
    EXPECT_EQ(Record(), before);

    // Reads outside the catalogue, and stored values outside their
    // question's range, read as unanswered.
    for (int slot : {0, 74, 99, 100, -1, 1 << 20}) EXPECT_EQ(GetAnswer(slot), 0) << slot;
    for (int mark : {0, 84, 99, 100, -1}) EXPECT_EQ(GetMark(mark), 0) << mark;
    SetRawAnswer(1, 0, 9);
    SetRawAnswer(1, 80, 9);
    SetRawMark(1, 90, 1);
    EXPECT_EQ(GetAnswer(0), 0);
    EXPECT_EQ(GetAnswer(80), 0);
    EXPECT_EQ(GetMark(90), 0);
    SetRawAnswer(1, 2, 7);    // A1 q2 has six answers
    SetRawAnswer(1, 3, 3);    // a multi-select slot holds 0, 1 or 2
    SetRawAnswer(1, 9, 2);    // A2 q3: 2 is its second answer
    EXPECT_EQ(GetAnswer(2), 0);
    EXPECT_EQ(GetAnswer(3), 0);
    EXPECT_EQ(GetAnswer(9), 2);
}

TEST_F(CatalogueTest, AResetForgetsThePositionButNoAnswer) {
    SetAnswer(40, 2);
    CurrentSection = 2;
    CurrentTopic = 3;
    CurrentQuestion = 6;
    ReadingMode = 1;
    PopupTopic = 9;
    PopupShowsSummary = 1;
    AnswerAreaOnly = 1;
    TopicQuestionCounts[2][3] = 0;
    ResetQuestionnaire();
    EXPECT_EQ(CurrentSection, 0);
    EXPECT_EQ(CurrentTopic, 0);
    EXPECT_EQ(CurrentQuestion, 1);
    EXPECT_EQ(ReadingMode, 0);
    EXPECT_EQ(PopupTopic, 0);
    EXPECT_EQ(PopupShowsSummary, 0);
    EXPECT_EQ(AnswerAreaOnly, 0);
    EXPECT_EQ(TopicQuestionCounts[2][3], 5);
    EXPECT_EQ(GetAnswer(40), 2);
}

}  // namespace
}  // namespace cwtest
