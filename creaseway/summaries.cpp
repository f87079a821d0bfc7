// The topic summaries and the information pop-up's text.
//
// A summary gathers one sentence for every answer and every ticked mark of a
// topic, in the topic's fixed order, with fixed line breaks between them; the
// sentences carry their own breaks where their shape asks for them.
#include "readings.h"

namespace creaseway {

namespace {

enum SummaryPieceKind {
    AnswerSentence,  // the sentence of the stored answer of slot `from`
    MarkSentences,   // the sentence of each ticked mark from..to, in mark order
    LineBreak,
    EmptyLine,
    AgePreamble,
    NoneSentence,    // `text` when slot `from` holds the None choice (2)
    FixedText,       // `text`
    EndOfSummary,
};

struct SummaryPiece {
    SummaryPieceKind kind;
    int from = 0, to = 0;
    LPCWSTR text = nullptr;
};

constexpr SummaryPiece Answer(int slot) { return {AnswerSentence, slot}; }
constexpr SummaryPiece Marks(int from, int to) { return {MarkSentences, from, to}; }
constexpr SummaryPiece Break{LineBreak};
constexpr SummaryPiece Empty{EmptyLine};
constexpr SummaryPiece End{EndOfSummary};

constexpr SummaryPiece Summaries[TopicCount + 1][20] = {
    {End},
    // 1 Heart Line
    {Answer(1), Empty, Answer(2), Break, Marks(1, 8), Break, Answer(5), Break, Marks(9, 10), End},
    // 2 Head Line
    {Answer(7), Empty, Answer(8), Empty, Answer(9), Empty, Answer(10), Break, Marks(11, 14), End},
    // 3 Life Line
    {Answer(12), Empty, Answer(13), Empty, Answer(14), Break, Marks(15, 18),
     {NoneSentence, 15, 0, u"\r\nYou have nothing extra in your Life Line."}, End},
    // 4 Saturn Line
    {Answer(16), Empty, Answer(17), Empty, {AgePreamble}, Marks(19, 24), Marks(25, 28), End},
    // 5 Apollo Line
    {Answer(20), Empty, Answer(21), Break, Marks(29, 32), End},
    // 6 Mercury Line
    {Answer(23), Empty, Answer(24), Break, Marks(33, 33), End},
    // 7 general finger tests
    {Answer(26), Empty, Answer(27), Break, Marks(34, 35), Break, Answer(29), End},
    // 8 Thumb
    {Answer(30), Empty, Answer(31), Empty, Answer(32), Empty, Answer(33), Empty, Answer(34), Empty,
     Answer(35), Break, Marks(36, 39), Break, Answer(37), End},
    // 9 Jupiter finger
    {Answer(38), Break, Marks(40, 42), Break, Answer(40), Empty, Answer(41), Empty, Answer(42), End},
    // 10 Saturn finger
    {Answer(43), Empty, Answer(44), Empty, Answer(45), Empty, Answer(46), Empty, Answer(47), End},
    // 11 Apollo finger
    {Answer(48), Empty, Answer(49), Empty, Answer(50), Empty, Answer(51), End},
    // 12 Mercury finger
    {Marks(43, 45), Break, Answer(53), Empty, Answer(54), Break, Marks(46, 49), Marks(50, 51), End},
    // 13 gifts and special marks
    {Answer(57), Break, Marks(52, 77), End},
    // 14 palm and nail shapes
    {Answer(63), Empty, Answer(64), Empty, Answer(65), End},
    // 15 compatibility of the user and a mate
    {{FixedText, 0, 0, u"Mate Compatibility:\r\n\r\n"}, Answer(66), Break, Answer(67), Empty,
     Answer(68), Break, Answer(69), Empty, Marks(78, 80),
     {NoneSentence, 70, 0, u"You might not know what kind of mate you are seeking!\r\n"},
     Marks(81, 83),
     {NoneSentence, 71, 0, u"Your mate does not know what kind of person she/he is seeking!\r\n"},
     Break, Answer(72), Break, Answer(73), End},
};

}  // namespace

int ComposeTopicSummary(int topicNumber) {
    ResultTextBuffer[0] = 0;
    if (topicNumber < 1 || topicNumber > TopicCount) return 0;
    int length = 0;
    for (const SummaryPiece* piece = Summaries[topicNumber]; piece->kind != EndOfSummary; ++piece) {
        switch (piece->kind) {
        case AnswerSentence: {
            const int index = AnswerTextIndex(piece->from, GetAnswer(piece->from));
            if (index >= 0) length += AppendText(ResultTextBuffer, ReadingTexts.answerSentences[index]);
            break;
        }
        case MarkSentences:
            for (int mark = piece->from; mark <= piece->to; ++mark)
                if (GetMark(mark) == 1)
                    length += AppendText(ResultTextBuffer, ReadingTexts.markSentences[mark - 1]);
            break;
        case LineBreak:
            length += AppendText(ResultTextBuffer, u"\r\n");
            break;
        case EmptyLine:
            length += AppendText(ResultTextBuffer, u"\r\n\r\n");
            break;
        case AgePreamble:
            length += AppendText(ResultTextBuffer, SaturnAgePreamble);
            break;
        case NoneSentence:
            if (GetAnswer(piece->from) == 2) length += AppendText(ResultTextBuffer, piece->text);
            break;
        case FixedText:
            length += AppendText(ResultTextBuffer, piece->text);
            break;
        case EndOfSummary:
            break;
        }
    }
    return length;
}

void BuildTopicSummary(HWND window, int topicNumber) {
    if (topicNumber < 1 || topicNumber > TopicCount) return;
    ComposeTopicSummary(topicNumber);
    if (PopupShowsSummary) return;  // the pop-up's text takes it from here
    if (ReadingViewCreated == 0) ShowReadingTextView(window);
    ResultTextBuffer[0] = 0;
    ReadingViewCreated = 1;
}

LPCWSTR BuildInformationText(HWND popup) {
    StringCchCopyW(TextBuffer, TextBufferSize, u"\r\n");
    if (PopupShowsSummary) {
        if (PopupTopic >= 1 && PopupTopic <= TopicCount) {
            BuildTopicSummary(popup, PopupTopic);
            AppendText(TextBuffer, ResultTextBuffer);
        }
        PopupShowsSummary = 0;
    } else if (PopupTopic >= 1 && PopupTopic <= TopicCount) {
        AppendText(TextBuffer, ReadingTexts.introductions[PopupTopic - 1]);
    }
    return TextBuffer;
}

}  // namespace creaseway
