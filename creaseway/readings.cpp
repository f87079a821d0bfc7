// Page 7 in reading mode: the reading of the current question, or after the
// last question the topic summary; and the texts every reading is made of.
#include "readings.h"

#include "creaseway_texts.h"

namespace creaseway {

// The reading and summary tables are read with the same indices, so their sizes must agree with
// the catalogue's counts. This checks the number of texts, not their order.
static_assert(ReadingAnswerTextCount == AnswerTextCount && SummaryAnswerTextCount == AnswerTextCount);
static_assert(ReadingMarkTextCount == MarkCount && SummaryMarkTextCount == MarkCount);
static_assert(IntroductionTextCount == TopicCount);

const ReadingTextTables ProgramReadingTexts = {ReadingAnswerText, ReadingMarkText,
                                               SummaryAnswerText, SummaryMarkText,
                                               IntroductionText};
// Readings are taken through this changeable copy, while ProgramReadingTexts keeps the program's
// own tables.
ReadingTextTables ReadingTexts = ProgramReadingTexts;

const WCHAR SaturnAgePreamble[] =
    u"Every point in on this line shows your age. Age is determined symmetrically on the "
    u"line. Age 1 is at the bottom and 60 is at the top, near the fingers.\r\n";

namespace {

struct NoneText {
    int slot;
    LPCWSTR text;
};

// Keyed by the question's slot, counted from 1 through the whole catalogue. The slots match the
// pictures that have a None button; a slot without an entry simply adds no text.
constexpr NoneText NoneTexts[] = {
    {3, u"\r\nYou have no breaks in your Heart Line."},
    {4, u"\r\nYou have no special marks in your Heart Line."},
    {5, u"You have no fork marks in your Heart Line."},
    {6, u"\r\nYou have no Feathered / Wheavy Heart Line."},
    {11, u"\r\nYou have nothing extra in your Head Line."},
    {15, u"\r\nYou have nothing extra in your Life Line."},
    {18, u"\r\nYou have nothing extra in your Saturn Line."},
    {19, u"\r\nYou have nothing extra in your Saturn Line."},
    {22, u"\r\nYour Apollo line condition has nothing extraordinary."},
    {25, u"\r\nYour dont have the arc."},
    {28, u"\r\nYou dont have curled or knotty fingers."},
    {36, u"\r\nYou dont have any thumb extras."},
    {39, u"\r\nYour Jupiter Upper Zone has nothing to describe."},
    {52, u"\r\nYour Mercury Upper Zone has nothing to describe."},
    {55, u"\r\nYou have no extra characteristics."},
    {56, u"\r\nYou have no extra characteristics."},
    {57, u"\r\nYou have no ring of Solomon."},
    {58, u"\r\nYou do not have any Grills!"},
    {59, u"\r\nYou do not have any Girdles!"},
    {60, u"\r\nYou do not have any Stars!"},
    {61, u"\r\nYou do not have any escape lines."},
    {62, u"\r\nYou do not have any opportunity lines."},
    {70, u"\r\nYou might not know what kind of mate you are seeking!"},
    {71, u"\r\nYour mate does not know what kind of person she/he is seeking!"},
};

// The Saturn Line's mark questions open their readings with the age scale.
bool HasAgePreamble(int slot) { return slot == 18 || slot == 19; }

}  // namespace

// Finds an answer's place in the tables, where the texts of the single-choice questions stand back
// to back without their None answers. If the earlier ones have 4 answers, and 5 including a None,
// they take 4 + 4 = 8 places, so value 2 gives 8 + 2 - 1 = 9. This relies on None being a
// question's last answer. Mark questions, None and values out of range give -1.
int AnswerTextIndex(int slot, int value) {
    const QuestionEntry* question = QuestionAt(slot);
    if (!question || question->kind != SingleChoice) return -1;
    if (value < 1 || value > question->answerCount || value == question->noneAnswer) return -1;
    int index = 0;
    for (int s = 1; s < slot; ++s) {
        const QuestionEntry& before = QuestionCatalogue[s - 1];
        if (before.kind == SingleChoice)
            index += before.answerCount - (before.noneAnswer != 0 ? 1 : 0);
    }
    return index + value - 1;
}

LPCWSTR NoneReadingText(int slot) {
    for (const NoneText& none : NoneTexts)
        if (none.slot == slot) return none.text;
    return nullptr;
}

// The buffer must already be terminated and hold TextBufferSize characters. A null text adds
// nothing, so callers can pass a failed lookup straight in.
int AppendText(WCHAR* buffer, LPCWSTR text) {
    if (!text) return 0;
    StringCchCatW(buffer, TextBufferSize, text);
    return lstrlenW(text);
}

int ComposeQuestionReading(int slot) {
    ResultTextBuffer[0] = 0;
    const QuestionEntry* question = QuestionAt(slot);
    if (!question) return 0;
    const int answer = GetAnswer(slot);
    int length = 0;
    if (question->kind == SingleChoice) {
        // Zero means both "not answered" and "this question has no None", so without the first
        // test an unanswered question would count as None.
        if (answer != 0 && answer == question->noneAnswer) {
            length += AppendText(ResultTextBuffer, NoneReadingText(slot));
        } else {
            const int index = AnswerTextIndex(slot, answer);
            if (index >= 0) length += AppendText(ResultTextBuffer, ReadingTexts.answerReadings[index]);
        }
        return length;
    }
    if (HasAgePreamble(slot)) length += AppendText(ResultTextBuffer, SaturnAgePreamble);
    // Marks are numbered from 1 across the questions, hence the - 1 for the table. Several chosen
    // marks give their readings one after another.
    for (int mark = question->firstMark; mark <= question->lastMark; ++mark)
        if (GetMark(mark) == 1) length += AppendText(ResultTextBuffer, ReadingTexts.markReadings[mark - 1]);
    // On a mark question the stored answer 2 stands for None.
    if (answer == 2) length += AppendText(ResultTextBuffer, NoneReadingText(slot));
    return length;
}

void PaintQuestionReading(HWND window, HDC dc) {
    const int topic = TopicNumberOf(CurrentSection, CurrentTopic);
    const int count = QuestionCountOf(CurrentSection, CurrentTopic);
    const int q = CurrentQuestion;
    // The summary is the step after the last reading: with 6 questions it is number 7. It must be
    // tested before the range check below, which would reject it.
    if (topic != 0 && q == count + 1) {
        DrawSummaryHeader(window, dc);
        BuildTopicSummary(window, topic);
        return;
    }
    if (q < 1 || q > count) return;
    ResultTextBuffer[0] = 0;
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
    DrawQuestionHeader(dc, u"", q, count);
    ComposeQuestionReading(AnswerSlotOf());
    // A repaint keeps the existing view, with its scroll position. Whoever changes the question
    // must destroy the view and reset the flag, or the old reading stays.
    if (ReadingViewCreated == 0) ShowReadingTextView(window);
    // The edit control holds its own copy of the text by now, so the shared buffer can be emptied.
    ResultTextBuffer[0] = 0;
    ReadingViewCreated = 1;
    DrawQuestionnaireButtons(dc, q);
}

}  // namespace creaseway
