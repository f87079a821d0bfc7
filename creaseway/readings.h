// The texts of Creaseway's readings, summaries and topic introductions: which
// passage each stored answer and mark selects, the program's fixed sentences,
// and the one bounded builder that composes all of them.
#pragma once

#include "creaseway.h"

namespace creaseway {

// The tables the readings and summaries are composed from: the program's own
// texts (creaseway_texts.h) unless a test puts others in place.
struct ReadingTextTables {
    const WCHAR* const* answerReadings;   // by AnswerTextIndex
    const WCHAR* const* markReadings;     // by mark number - 1
    const WCHAR* const* answerSentences;  // by AnswerTextIndex
    const WCHAR* const* markSentences;    // by mark number - 1
    const WCHAR* const* introductions;    // by TopicNumber - 1
};
extern const ReadingTextTables ProgramReadingTexts;
extern ReadingTextTables ReadingTexts;

// How many single-choice answers have a text of their own: every answer of
// the 51 single-choice questions but the None answers of A1 q5 and C1 q1.
constexpr int AnswerTextCount = 166;

// The entry of a single-choice answer in the answer tables, 0..165: the
// single-choice questions in slot order, each with its answers 1..k, the None
// answer left out; -1 for any other slot or value.
int AnswerTextIndex(int slot, int value);

// Shown before the marks of the Saturn Line's two mark questions, in their
// readings and in the topic's summary.
extern const WCHAR SaturnAgePreamble[];
// The fixed text of a None choice: the None text of a multi-select slot, and
// the no-fork (slot 5) and no-ring (slot 57) readings; null for other slots.
LPCWSTR NoneReadingText(int slot);

// Appends `text` to a buffer of TextBufferSize units.  What does not fit is
// cut, so the buffer always keeps its terminator.  Returns the length the
// text has uncut, so that a composer can add up the whole length it meant.
int AppendText(WCHAR* buffer, LPCWSTR text);

// The reading of the question in `slot`, for the selected profile's answers,
// composed into ResultTextBuffer (emptied first).  Returns the whole length
// of the reading: more than TextBufferSize - 1 only when it was cut.
int ComposeQuestionReading(int slot);
// The summary of a topic (1..15) composed the same way into ResultTextBuffer;
// nothing for another topic number.
int ComposeTopicSummary(int topicNumber);

}  // namespace creaseway
