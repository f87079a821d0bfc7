// Creaseway's question catalogue and answer store.
//
// The palm reading is a fixed questionnaire: three sections (A "PALM LINES",
// B "FINGERS", C "EXTRAS"), fifteen topics, 73 questions.  Every question owns
// one answer slot (1..73, contiguous in topic and question order) in the
// selected profile's block of the status record; a multi-select question also
// owns a run of marks (1..83), one per thing that can be ticked on its
// picture.
//
// A topic is addressed by section and topic within the section, or by its
// TopicNumber 1..15 = 6 x (section - 1) + topic.
//
// Answer values: 0 unanswered; a single-choice slot holds the chosen answer
// 1..k (A1 q5 and C1 q1 have a None answer, 5 and 4, chosen with the None
// button); a multi-select slot holds 1 (at least one mark set) or 2 (None).
// A mark is 1 when ticked and 0 otherwise.
//
// Every access to answers and marks goes through the store below, which
// never uses a slot outside 1..73, a mark outside 1..83, a value outside its
// question's range or a profile outside 1..3 as an index: such a read gives 0
// (unanswered, unticked) and such a write is refused.
#pragma once

#include "shell.h"

namespace creaseway {

constexpr int SectionCount = 3;
constexpr int TopicCount = 15;
constexpr int QuestionCount = 73;
constexpr int MarkCount = 83;
constexpr int MultiSelectCount = 22;

// ---------------------------------------------------------------------------
// The status record ("GameStatus", 2420 bytes, little-endian int32 fields)
// ---------------------------------------------------------------------------
//   0  Initialised (byte)          1..15 reserved (the word at 8 is 7)
//  16  SelectedProfile 1..3
//  20  profile 1: Answers[100] (index = slot), then Marks[100] (index = mark)
// 820  profile 2, 1620 profile 3: the same 800-byte ProfileAnswers block
namespace PalmRecord {
constexpr int Initialised = PalmStatus::Initialised;
constexpr int SelectedProfile = PalmStatus::SelectedProfile;
constexpr int ProfileAnswers = PalmStatus::ProfileAnswers;
constexpr int BlockSize = PalmStatus::ProfileAnswersStride;
constexpr int Entries = 100;                       // int32 entries of each array
constexpr int MarksInBlock = 4 * Entries;          // the Marks array's offset in a block
constexpr int Size = PalmStatusRecordSize;
// Byte offsets of one profile's answer and mark (no range check).
constexpr int AnswerOffset(int profile, int slot) {
    return ProfileAnswers + BlockSize * (profile - 1) + 4 * slot;
}
constexpr int MarkOffset(int profile, int mark) {
    return ProfileAnswers + BlockSize * (profile - 1) + MarksInBlock + 4 * mark;
}
}  // namespace PalmRecord
static_assert(PalmRecord::BlockSize == 2 * PalmRecord::MarksInBlock);
static_assert(PalmRecord::AnswerOffset(1, 73) == 312);
static_assert(PalmRecord::MarkOffset(3, 83) == 2352);
static_assert(PalmRecord::ProfileAnswers + 3 * PalmRecord::BlockSize == PalmRecord::Size);

// ---------------------------------------------------------------------------
// The catalogue
// ---------------------------------------------------------------------------
struct TopicEntry {
    int section;        // 1 A, 2 B, 3 C
    int topic;          // within the section
    LPCWSTR name;
    int firstSlot;
    int questionCount;
};
// Index = TopicNumber; entry 0 is empty.
extern const TopicEntry Topics[TopicCount + 1];
// "PALM LINES", "FINGERS", "EXTRAS" at index 1..3.
extern const LPCWSTR SectionTitles[SectionCount + 1];

enum QuestionKind { SingleChoice, MultiSelect };

struct QuestionEntry {
    int topicNumber;   // 1..15
    int question;      // 1..N within the topic
    int slot;          // 1..73
    QuestionKind kind;
    int answerCount;   // single choice: answers 1..answerCount, the None answer included
    int noneAnswer;    // single choice with a None button: its answer; otherwise 0
    int firstMark;     // multi-select: the run firstMark..lastMark; otherwise 0
    int lastMark;
    LPCWSTR text;      // shown with the picture
};
// Index = slot - 1.
extern const QuestionEntry QuestionCatalogue[QuestionCount];

// The number of questions of each topic, [section][topic] (index 0 unused).
// The counts are in place from the start; ResetQuestionnaire writes them
// again.
extern int TopicQuestionCounts[SectionCount + 1][7];

// TopicNumber of a section and topic, 0 when there is no such topic.
int TopicNumberOf(int section, int topic);
// A topic's entry, null outside 1..15.
const TopicEntry* TopicAt(int topicNumber);
// The question count of a section's topic, 0 when there is no such topic.
int QuestionCountOf(int section, int topic);
// A question's entry by slot, null outside 1..73.
const QuestionEntry* QuestionAt(int slot);
// The question given by CurrentSection, CurrentTopic and CurrentQuestion;
// null on the summary or outside the catalogue.
const QuestionEntry* CurrentQuestionEntry();

// ---------------------------------------------------------------------------
// Position in the questionnaire (memory only)
// ---------------------------------------------------------------------------
extern int CurrentSection;       // 1..3 while a section's pages are in use, 0 after a reset
extern int CurrentTopic;         // within the section, 0 after a reset
extern int CurrentQuestion;      // 1..N, N + 1 on the topic summary; 1 after a reset
extern BYTE ReadingMode;         // 0 the question is shown, 1 its reading or the summary
extern int PopupTopic;           // the TopicNumber whose information the pop-up shows
extern BYTE PopupShowsSummary;   // the pop-up shows the summary instead of the introduction
extern BYTE AnswerAreaOnly;      // the next paint of page 7 redraws the answer picture alone

// The slot of the current question; 0 on the summary or outside the
// catalogue (nothing to do).
int AnswerSlotOf();
// Puts the counts in place and forgets the position: no section, topic or
// pop-up topic, question 1 in question mode, no pending partial repaint.
void ResetQuestionnaire();

// ---------------------------------------------------------------------------
// The answer store (always the block of SelectedProfile)
// ---------------------------------------------------------------------------
// The selected profile when it is 1..3, else 0.
int AnswerProfile();
// The stored answer of a slot; 0 for a bad slot or profile, or a stored
// value outside the question's range.
int GetAnswer(int slot);
// The stored mark; 0 for a bad mark or profile, or any value but 0 and 1.
int GetMark(int mark);
// Writes an answer (0..answerCount for a single choice, 0..2 for a
// multi-select question); false when refused.
bool SetAnswer(int slot, int value);
// Writes a mark (0 or 1); false when refused.
bool SetMark(int mark, int value);
// A multi-select slot := 1 when one of its marks is 1, else 0; any other
// slot, or a bad profile, changes nothing.
void UpdateSlotFromMarks(int slot);
// 1 when the topic belongs to CurrentSection and every one of its slots is
// answered by the selected profile, else 0.
int IsTopicComplete(int topicNumber);

}  // namespace creaseway
