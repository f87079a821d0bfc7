// Page 7 in reading mode: the reading of the current question, or after the
// last question the topic summary.
#include "creaseway.h"

namespace creaseway {

void PaintQuestionReading(HWND window, HDC dc) {
    const int topic = TopicNumberOf(CurrentSection, CurrentTopic);
    const int n = QuestionCountOf(CurrentSection, CurrentTopic);
    const int q = CurrentQuestion;
    if (topic != 0 && q == n + 1) {
        DrawSummaryHeader(window, dc);
        BuildTopicSummary(window, topic);
        return;
    }
    if (q < 1 || q > n) return;
    ResultTextBuffer[0] = 0;
    DrawFilledRect(dc, 255, 255, 255, 0, 0, 320, 320);
    DrawQuestionHeader(dc, u"", q, n);
    StringCchCopyW(ResultTextBuffer, TextBufferSize,
                   u"The reading of your answer to this question will stand here.");
    if (ReadingViewCreated == 0) ShowReadingTextView(window);
    ResultTextBuffer[0] = 0;
    ReadingViewCreated = 1;
    DrawQuestionnaireButtons(dc, q);
}

}  // namespace creaseway
