// Creaseway's question catalogue, the position in the questionnaire and the
// answer store over the selected profile's block of the status record.
#include "catalogue.h"

namespace creaseway {

// Sections are numbered from 1, so the empty entry 0 only keeps the index equal to the section
// number.
const LPCWSTR SectionTitles[SectionCount + 1] = {u"", u"PALM LINES", u"FINGERS", u"EXTRAS"};

// Indexed by topic number, 1 to 15 across all sections, with a blank row 0. A row holds the
// section, the topic's place in it, the title, the first answer slot and the question count. The
// slot runs follow one another without gaps: Thumb starts at 30 with 8 questions, so Jupiter
// finger starts at 38. A question added to one topic therefore shifts the first slot of every
// later topic, and the slots in QuestionCatalogue with them.
const TopicEntry Topics[TopicCount + 1] = {
    {0, 0, u"", 0, 0},
    {1, 1, u"Heart Line", 1, 6},
    {1, 2, u"Head Line", 7, 5},
    {1, 3, u"Life Line", 12, 4},
    {1, 4, u"Saturn Line", 16, 4},
    {1, 5, u"Apollo Line", 20, 3},
    {1, 6, u"Mercury Line", 23, 3},
    {2, 1, u"General finger tests", 26, 4},
    {2, 2, u"Thumb", 30, 8},
    {2, 3, u"Jupiter finger", 38, 5},
    {2, 4, u"Saturn finger", 43, 5},
    {2, 5, u"Apollo finger", 48, 4},
    {2, 6, u"Mercury finger", 52, 5},
    {3, 1, u"Gifts and special marks", 57, 6},
    {3, 2, u"Palm and nail shapes", 63, 3},
    {3, 3, u"Compatibility of the user and a mate", 66, 8},
};

// Topic, question, slot, kind, answers, None answer, marks, text.  The texts
// stand as the questionnaire has always shown them.
const QuestionEntry QuestionCatalogue[QuestionCount] = {
    {1, 1, 1, SingleChoice, 4, 0, 0, 0, u"Choose your Heart Line origin:"},
    {1, 2, 2, SingleChoice, 6, 0, 0, 0, u"Choose your Heart Line destination:"},
    {1, 3, 3, MultiSelect, 0, 0, 1, 4, u"Are there breaks in the Heart Line?"},
    {1, 4, 4, MultiSelect, 0, 0, 5, 8, u"Any special marks in the Heart Line?"},
    {1, 5, 5, SingleChoice, 5, 5, 0, 0, u"Any forks at the end of the Line?"},
    {1, 6, 6, MultiSelect, 0, 0, 9, 10, u"Feathered / Weavy Heart Line?"},
    {2, 1, 7, SingleChoice, 6, 0, 0, 0, u"Choose your Head Line origin:"},
    {2, 2, 8, SingleChoice, 4, 0, 0, 0, u"Choose your Head Line destination:"},
    {2, 3, 9, SingleChoice, 2, 0, 0, 0, u"Choose your Head Line length:"},
    {2, 4, 10, SingleChoice, 4, 0, 0, 0, u"Choose your Head Line depth:"},
    {2, 5, 11, MultiSelect, 0, 0, 11, 14, u"Has your line any of these?"},
    {3, 1, 12, SingleChoice, 3, 0, 0, 0, u"Choose your Life Line origin:"},
    {3, 2, 13, SingleChoice, 3, 0, 0, 0, u"Your Life Line destination?"},
    {3, 3, 14, SingleChoice, 2, 0, 0, 0, u"Is your Life Line broken?"},
    {3, 4, 15, MultiSelect, 0, 0, 15, 18, u"Has your line any of these?"},
    {4, 1, 16, SingleChoice, 5, 0, 0, 0, u"Choose your Saturn Line origin:"},
    {4, 2, 17, SingleChoice, 3, 0, 0, 0, u"Your Saturn Line destination?"},
    {4, 3, 18, MultiSelect, 0, 0, 19, 24, u"Has your line any of these?"},
    {4, 4, 19, MultiSelect, 0, 0, 25, 28, u"Has your line any of these?"},
    {5, 1, 20, SingleChoice, 3, 0, 0, 0, u"Choose your Apollo Line origin:"},
    {5, 2, 21, SingleChoice, 3, 0, 0, 0, u"Your Apollo Line destination?"},
    {5, 3, 22, MultiSelect, 0, 0, 29, 32, u"Your Apollo Line Condition?"},
    {6, 1, 23, SingleChoice, 2, 0, 0, 0, u"Choose your Mercury Line origin:"},
    {6, 2, 24, SingleChoice, 2, 0, 0, 0, u"Your Mercury Line destination?"},
    {6, 3, 25, MultiSelect, 0, 0, 33, 33, u"Do you have this arc?"},
    {7, 1, 26, SingleChoice, 2, 0, 0, 0, u"Long fingers or short fingers?"},
    {7, 2, 27, SingleChoice, 2, 0, 0, 0, u"Separated or held close together?"},
    {7, 3, 28, MultiSelect, 0, 0, 34, 35, u"Do you have curled/knotty fingers?"},
    {7, 4, 29, SingleChoice, 4, 0, 0, 0, u"Choose your fingertip Shape:"},
    {8, 1, 30, SingleChoice, 3, 0, 0, 0, u"Your thumb angle of Opposition?"},
    {8, 2, 31, SingleChoice, 3, 0, 0, 0, u"What is your hand set?"},
    {8, 3, 32, SingleChoice, 3, 0, 0, 0, u"Bend the thumbs and compare:"},
    {8, 4, 33, SingleChoice, 3, 0, 0, 0, u"How thick is your thumb End Zone?"},
    {8, 5, 34, SingleChoice, 2, 0, 0, 0, u"End Zone easily bends back?"},
    {8, 6, 35, SingleChoice, 4, 0, 0, 0, u"Choose your thumb tip shape:"},
    {8, 7, 36, MultiSelect, 0, 0, 36, 39, u"Do you have any of these?"},
    {8, 8, 37, SingleChoice, 3, 0, 0, 0, u"Throat Line condition?"},
    {9, 1, 38, SingleChoice, 3, 0, 0, 0, u"Check your fingers as shown below:"},
    {9, 2, 39, MultiSelect, 0, 0, 40, 42, u"How is your Jupiter Upper Zone?"},
    {9, 3, 40, SingleChoice, 4, 0, 0, 0, u"Choose your Jupiter tip shape:"},
    {9, 4, 41, SingleChoice, 4, 0, 0, 0, u"How is your Jupiter Lower Zone?"},
    {9, 5, 42, SingleChoice, 2, 0, 0, 0, u"Leaning Away or Towards Saturn?"},
    {10, 1, 43, SingleChoice, 2, 0, 0, 0, u"The Saturn finger is strong or weak?"},
    {10, 2, 44, SingleChoice, 2, 0, 0, 0, u"Long or short upper zone?"},
    {10, 3, 45, SingleChoice, 4, 0, 0, 0, u"Choose your Saturn tip shape:"},
    {10, 4, 46, SingleChoice, 2, 0, 0, 0, u"Long or short middle zone?"},
    {10, 5, 47, SingleChoice, 2, 0, 0, 0, u"Long or short lower zone?"},
    {11, 1, 48, SingleChoice, 2, 0, 0, 0, u"Long or short upper zone?"},
    {11, 2, 49, SingleChoice, 2, 0, 0, 0, u"Long or short middle zone?"},
    {11, 3, 50, SingleChoice, 2, 0, 0, 0, u"Long or short lower zone?"},
    {11, 4, 51, SingleChoice, 2, 0, 0, 0, u"To which side is Apollo leaning?"},
    {12, 1, 52, MultiSelect, 0, 0, 43, 45, u"These on your upper zone?"},
    {12, 2, 53, SingleChoice, 2, 0, 0, 0, u"Long or short middle zone?"},
    {12, 3, 54, SingleChoice, 2, 0, 0, 0, u"Long or short lower zone?"},
    {12, 4, 55, MultiSelect, 0, 0, 46, 49, u"Do you have any of these?"},
    {12, 5, 56, MultiSelect, 0, 0, 50, 51, u"Leans out or maybe curled?"},
    {13, 1, 57, SingleChoice, 4, 4, 0, 0, u"Do you have a ring of Solomon?"},
    {13, 2, 58, MultiSelect, 0, 0, 52, 57, u"Do you have any Grills?"},
    {13, 3, 59, MultiSelect, 0, 0, 58, 61, u"Do you have these Girdles?"},
    {13, 4, 60, MultiSelect, 0, 0, 62, 65, u"Any 3 line crossings (Stars)?"},
    {13, 5, 61, MultiSelect, 0, 0, 66, 70, u"Any Escape lines?"},
    {13, 6, 62, MultiSelect, 0, 0, 71, 77, u"Any Opportunity lines?"},
    {14, 1, 63, SingleChoice, 6, 0, 0, 0, u"What is your Palm's colour?"},
    {14, 2, 64, SingleChoice, 4, 0, 0, 0, u"What is your Palm's shape?"},
    {14, 3, 65, SingleChoice, 5, 0, 0, 0, u"Choose your nail shape:"},
    {15, 1, 66, SingleChoice, 3, 0, 0, 0, u"What is your thumb's angle?"},
    {15, 2, 67, SingleChoice, 3, 0, 0, 0, u"What is your mate's thumb Angle?"},
    {15, 3, 68, SingleChoice, 6, 0, 0, 0, u"Where does you life line end to?"},
    {15, 4, 69, SingleChoice, 6, 0, 0, 0, u"Where does your mate's line end to?"},
    {15, 5, 70, MultiSelect, 0, 0, 78, 80, u"Do you have selection lines?"},
    {15, 6, 71, MultiSelect, 0, 0, 81, 83, u"Has your mate selection lines?"},
    {15, 7, 72, SingleChoice, 4, 0, 0, 0, u"Your head line destination?"},
    {15, 8, 73, SingleChoice, 4, 0, 0, 0, u"Your mate's line destination?"},
};

// Indexed by section and by topic within the section, both from 1; row 0 and column 0 stay zero.
// These counts repeat those in Topics, and ResetQuestionnaire copies them from there again, so the
// two tables must agree.
int TopicQuestionCounts[SectionCount + 1][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 6, 5, 4, 4, 3, 3},
    {0, 4, 8, 5, 5, 4, 5},
    {0, 6, 3, 8, 0, 0, 0},
};

// 0 means that no section is chosen; AnswerSlotOf then finds no slot, whatever the topic and
// question are.
int CurrentSection = 0;
// Counted within the section, unlike the topic number that TopicAt takes.
int CurrentTopic = 0;
// Counted from 1 within the topic, not an answer slot; AnswerSlotOf turns it into one.
int CurrentQuestion = 1;
// 0 while a question itself is shown, 1 while its reading is.
BYTE ReadingMode = 0;
int PopupTopic = 0;
BYTE PopupShowsSummary = 0;
BYTE AnswerAreaOnly = 0;

namespace {

// Must match the rows of Topics for each section. Only the last section may have fewer than six
// topics, since TopicNumberOf steps by six for each section before it.
constexpr int TopicsInSection[SectionCount + 1] = {0, 6, 6, 3};

// The range of values a slot may hold.
int HighestAnswer(const QuestionEntry& q) { return q.kind == MultiSelect ? 2 : q.answerCount; }

}  // namespace

// Turns a place in the menus into an index of Topics, or 0 if there is no such topic. Section 3,
// topic 2 gives 6 * 2 + 2 = 14, Palm and nail shapes; section 3, topic 4 gives 0.
int TopicNumberOf(int section, int topic) {
    if (section < 1 || section > SectionCount) return 0;
    if (topic < 1 || topic > TopicsInSection[section]) return 0;
    return 6 * (section - 1) + topic;
}

// Null for 0 as well, so the 0 that TopicNumberOf returns for a bad place can be passed straight
// in and the blank row is never handed out.
const TopicEntry* TopicAt(int topicNumber) {
    if (topicNumber < 1 || topicNumber > TopicCount) return nullptr;
    return &Topics[topicNumber];
}

// The place is checked before the table is read, which keeps both indexes inside it.
int QuestionCountOf(int section, int topic) {
    if (TopicNumberOf(section, topic) == 0) return 0;
    return TopicQuestionCounts[section][topic];
}

// Slots count from 1 and the catalogue from 0, so the rows must stay in slot order: slot 62 is
// read from index 61.
const QuestionEntry* QuestionAt(int slot) {
    if (slot < 1 || slot > QuestionCount) return nullptr;
    return &QuestionCatalogue[slot - 1];
}

// The slot of the question now shown, or 0 when the current position names none. Section 3, topic
// 1, question 6 is topic 13, whose first slot is 57, so the slot is 57 + 6 - 1 = 62.
int AnswerSlotOf() {
    const TopicEntry* topic = TopicAt(TopicNumberOf(CurrentSection, CurrentTopic));
    if (!topic || CurrentQuestion < 1 || CurrentQuestion > topic->questionCount) return 0;
    return topic->firstSlot + CurrentQuestion - 1;
}

// Null when the position names no question, because slot 0 lies outside the catalogue.
const QuestionEntry* CurrentQuestionEntry() { return QuestionAt(AnswerSlotOf()); }

// Puts the position and the page flags back to their starting values. The stored answers and marks
// are not touched.
void ResetQuestionnaire() {
    for (int section = 1; section <= SectionCount; ++section)
        for (int topic = 1; topic <= 6; ++topic) {
            // Section 3 has three topics, so its topics 4 to 6 come back null and get a count of
            // 0.
            const TopicEntry* entry = TopicAt(TopicNumberOf(section, topic));
            TopicQuestionCounts[section][topic] = entry ? entry->questionCount : 0;
        }
    ReadingMode = 0;
    PopupTopic = 0;
    CurrentSection = 0;
    CurrentTopic = 0;
    CurrentQuestion = 1;
    PopupShowsSummary = 0;
    AnswerAreaOnly = 0;
}

// The selected profile, 1 to 3, or 0 when the record holds anything else. It is read again on each
// call, so the answer functions follow a change of profile at once; on 0 the getters return 0 and
// the setters refuse.
int AnswerProfile() {
    const int profile = ReadRecordInt(GameStatusData, PalmRecord::SelectedProfile);
    return profile >= 1 && profile <= 3 ? profile : 0;
}

// 0 stands for unanswered, and also for a bad slot or no selected profile.
int GetAnswer(int slot) {
    const QuestionEntry* q = QuestionAt(slot);
    const int profile = AnswerProfile();
    if (!q || !profile) return 0;
    const int value = ReadRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot));
    // A stored value beyond the question's range counts as unanswered. Slot 9 has two answers, so
    // a stored 3 reads as 0.
    return value >= 0 && value <= HighestAnswer(*q) ? value : 0;
}

int GetMark(int mark) {
    const int profile = AnswerProfile();
    if (mark < 1 || mark > MarkCount || !profile) return 0;
    const int value = ReadRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark));
    // Anything but an exact 1 in the record reads as not set.
    return value == 1 ? 1 : 0;
}

// Refuses a value outside the question's range and leaves the record as it was: 0 to the answer
// count for a single choice, 0 to 2 for a multi-select. Writing 0 clears the answer.
bool SetAnswer(int slot, int value) {
    const QuestionEntry* q = QuestionAt(slot);
    const int profile = AnswerProfile();
    if (!q || !profile || value < 0 || value > HighestAnswer(*q)) return false;
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot), value);
    return true;
}

// Changes the mark alone. The slot of the question it belongs to keeps its old value until
// UpdateSlotFromMarks is called for it.
bool SetMark(int mark, int value) {
    const int profile = AnswerProfile();
    if (mark < 1 || mark > MarkCount || !profile || (value != 0 && value != 1)) return false;
    WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark), value);
    return true;
}

// Derives a multi-select answer from its marks: 1 if at least one is set, otherwise 0. Slot 62,
// for example, looks at marks 71 to 77. Single-choice slots are left alone, as they have no marks
// to derive from.
void UpdateSlotFromMarks(int slot) {
    const QuestionEntry* q = QuestionAt(slot);
    if (!q || q->kind != MultiSelect || !AnswerProfile()) return;
    int any = 0;
    for (int mark = q->firstMark; mark <= q->lastMark; ++mark)
        if (GetMark(mark) == 1) any = 1;
    // Overwrites whatever the slot held, a 2 included, so a question with no mark set becomes
    // unanswered again.
    SetAnswer(slot, any);
}

// Returns 1 only for a topic of the current section with every slot answered. A topic of another
// section gives 0 even if it is fully answered, so CurrentSection must be set first.
int IsTopicComplete(int topicNumber) {
    const TopicEntry* topic = TopicAt(topicNumber);
    if (!topic || topic->section != CurrentSection || !AnswerProfile()) return 0;
    // Only slots are looked at, not marks: topic 7 needs a nonzero answer in each of slots 26 to
    // 29.
    for (int slot = topic->firstSlot; slot < topic->firstSlot + topic->questionCount; ++slot)
        if (GetAnswer(slot) == 0) return 0;
    return 1;
}

}  // namespace creaseway
