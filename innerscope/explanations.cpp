// The trait explanations: three pieces per test and the closing passage that
// every test shares, composed for the conclusion pop-up ("Details" on the
// result page).  The explanation depends only on the test.
#include "innerscope.h"
#include "innerscope_texts.h"

namespace innerscope {
namespace {

static_assert(ExplanationTextCount == 3 * TestCount);
static_assert(CompareClosingTextCount == 1);

// Composes the explanation of CurrentTest when CurrentGroup is `group` and
// the test is one of its own; otherwise TextBuffer stays as it is.
LPCWSTR BuildGroupExplanation(int group) {
    const int test = CurrentTest;
    if (CurrentGroup != group || GroupOfTest(test) != group) return TextBuffer;
    const int first = 3 * (test - 1);
    StringCchCopyW(TextBuffer, TextBufferSize, ExplanationText[first]);
    StringCchCatW(TextBuffer, TextBufferSize, ExplanationText[first + 1]);
    StringCchCatW(TextBuffer, TextBufferSize, ExplanationText[first + 2]);
    StringCchCatW(TextBuffer, TextBufferSize, CompareClosingText[0]);
    return TextBuffer;
}

}  // namespace

LPCWSTR BuildGroupAExplanation() { return BuildGroupExplanation(1); }
LPCWSTR BuildGroupBExplanation() { return BuildGroupExplanation(2); }
LPCWSTR BuildGroupCExplanation() { return BuildGroupExplanation(3); }
LPCWSTR BuildGroupDExplanation() { return BuildGroupExplanation(4); }
LPCWSTR BuildGroupEExplanation() { return BuildGroupExplanation(5); }

void PaintConclusionPopup(HWND popup, HDC dc) {
    if (!SupportedMode()) return;
    DrawFramedPanel(dc, u"Conclusion Details:");
    if (PopupControlsCreated != 0) return;
    CreateWindowExW(0, u"button", u"OK", WS_CHILD | WS_VISIBLE, ScaledX(80), ScaledY(206),
                    ScaledX(80), ScaledY(22), popup, ControlId(IdButton1), AppInstance, nullptr);
    static LPCWSTR (*const Builders[GroupCount + 1])() = {
        nullptr, BuildGroupAExplanation, BuildGroupBExplanation, BuildGroupCExplanation,
        BuildGroupDExplanation, BuildGroupEExplanation};
    if (CurrentGroup >= 1 && CurrentGroup <= GroupCount) {
        LPCWSTR text = Builders[CurrentGroup]();
        TextViewWindow = CreateWindowExW(
            0, u"EDIT", text,
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_READONLY | ES_AUTOVSCROLL |
                ES_MULTILINE,
            ScaledX(10), ScaledY(34), ScaledX(220), ScaledY(160), popup, ControlId(IdText1),
            AppInstance, nullptr);
    }
    TextBuffer[0] = 0;
    PopupControlsCreated = 1;
}

}  // namespace innerscope
