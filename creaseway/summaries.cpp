// The topic summaries and the information pop-up's text.
#include "creaseway.h"

namespace creaseway {

namespace {

constexpr LPCWSTR IntroductionHeadings[TopicCount + 1] = {
    u"",
    u"THE HEART LINE:",
    u"THE HEAD LINE:",
    u"THE LIFE LINE:",
    u"THE SATURN LINE:",
    u"THE APOLLO LINE:",
    u"THE MERCURY LINE:",
    u"THE LEFT HAND:",
    u"THE THUMB:",
    u"THE JUPITER FINGER:",
    u"THE SATURN FINGER:",
    u"THE APOLLO FINGER:",
    u"THE MERCURY FINGER:",
    u"GIFTS & SPECIAL MARKS:",
    u"HAND SHAPES:",
    u"COMPATIBILITY INDICATORS:",
};

}  // namespace

void BuildTopicSummary(HWND window, int topicNumber) {
    if (topicNumber < 1 || topicNumber > TopicCount) return;
    StringCchCopyW(ResultTextBuffer, TextBufferSize,
                   u"The summary of this topic will stand here: one sentence for each of your "
                   u"answers.");
    if (PopupShowsSummary) return;
    if (ReadingViewCreated == 0) ShowReadingTextView(window);
    ResultTextBuffer[0] = 0;
    ReadingViewCreated = 1;
}

LPCWSTR BuildInformationText(HWND popup) {
    StringCchCopyW(TextBuffer, TextBufferSize, u"\r\n");
    if (PopupShowsSummary) {
        if (PopupTopic >= 1 && PopupTopic <= TopicCount) {
            BuildTopicSummary(popup, PopupTopic);
            StringCchCatW(TextBuffer, TextBufferSize, ResultTextBuffer);
        }
        PopupShowsSummary = 0;
    } else if (PopupTopic >= 1 && PopupTopic <= TopicCount) {
        StringCchCatW(TextBuffer, TextBufferSize, IntroductionHeadings[PopupTopic]);
        StringCchCatW(TextBuffer, TextBufferSize,
                      u"\r\nThe introduction to this topic will stand here.");
    }
    return TextBuffer;
}

}  // namespace creaseway
