// The catalogue of the 32 trait tests in five groups: labels, trait names,
// question counts, norms (with the female norms of tests 22 and 25), the
// question texts, and the drawing of the current question on the question page.
#include "innerscope.h"
#include "innerscope_texts.h"

namespace innerscope {

// Answers lookups about the trait tests from a fixed catalogue and draws the current question.
// Tests are numbered from 1 across all groups, and a text is found by adding up the question
// counts of the tests before it in its group. ResetTestTables copies counts and norms into
// QuestionCounts and Norms and must run before those arrays are read, while the lookup functions
// go straight to the catalogue. An unknown test or group gives 0 or null.
int32_t QuestionCounts[TestCount + 1]{};
float Norms[TestCount + 1]{};

namespace {

// Each group's questions, its tests one after another.
const WCHAR* const* const GroupQuestionTexts[GroupCount + 1] = {
    nullptr, GroupAQuestionText, GroupBQuestionText, GroupCQuestionText,
    GroupDQuestionText, GroupEQuestionText};
constexpr int GroupQuestionTotals[GroupCount + 1] = {
    0, GroupAQuestionTextCount, GroupBQuestionTextCount, GroupCQuestionTextCount,
    GroupDQuestionTextCount, GroupEQuestionTextCount};

// Evaluated at compile time by the asserts below: a question added to a group's texts without
// raising its test's count stops the build instead of shifting the later texts.
constexpr int TotalOfGroup(int group) {
    int total = 0;
    for (int t = 1; t <= TestCount; ++t)
        if (TestCatalogue[t].group == group) total += TestCatalogue[t].questions;
    return total;
}
static_assert(TotalOfGroup(1) == GroupAQuestionTextCount);
static_assert(TotalOfGroup(2) == GroupBQuestionTextCount);
static_assert(TotalOfGroup(3) == GroupCQuestionTextCount);
static_assert(TotalOfGroup(4) == GroupDQuestionTextCount);
static_assert(TotalOfGroup(5) == GroupEQuestionTextCount);

bool IsBlank(WCHAR c) { return c == u' ' || c == u'\t'; }
WCHAR Lower(WCHAR c) { return c >= u'A' && c <= u'Z' ? WCHAR(c - u'A' + u'a') : c; }

// The two norms that follow the gender, as the selected profile stands now.
void ApplyGenderRule() {
    // Norms holds copies, so a later change of profile or gender reaches these two entries only
    // when this runs again; TestNorm looks at the profile on each call.
    Norms[22] = TestNorm(22);
    Norms[25] = TestNorm(25);
}

void SelectFont(HDC dc, int height, int weight) {
    CreatePageFont(u"Tahoma", height, weight);
    SelectObject(dc, PageFont);
}

void DrawGroupQuestion(HDC dc, int group) {
    // Nothing is drawn unless both the current group and the current test belong to `group`. A
    // question number out of range leaves out the text but still draws the header.
    if (CurrentGroup != group) return;
    const int test = CurrentTest;
    if (GroupOfTest(test) != group) return;
    if (LPCWSTR text = QuestionText(test, CurrentQuestion)) DrawQuestionText(dc, text);
    const TestGroup& g = TestGroups[group];
    DrawTestHeader(dc, g.letter, g.heading, TestCatalogue[test].label, TestCatalogue[test].traitName);
}

}  // namespace

void ResetTestTables() {
    for (int t = 1; t <= TestCount; ++t) {
        QuestionCounts[t] = TestCatalogue[t].questions;
        Norms[t] = TestCatalogue[t].norm;
    }
    CurrentGroup = 1;
    CurrentTest = 1;
    StatisticsMode = 0;
    ChromePainted = 0;
    // Must follow the loop, which would overwrite both entries with the general norm.
    ApplyGenderRule();
}

bool IsFemaleGender(LPCWSTR gender) {
    if (!gender) return false;
    static constexpr char16_t Word[] = u"female";
    int i = 0;
    while (IsBlank(gender[i])) ++i;
    // The terminator matches no letter of the word, so a short string ends the comparison here. "
    // Female " passes, while "females" fails on the s left over.
    for (int k = 0; Word[k]; ++k, ++i)
        if (Lower(gender[i]) != Word[k]) return false;
    while (IsBlank(gender[i])) ++i;
    return gender[i] == 0;
}

// A femaleNorm of 0 marks a test with a single norm. Profiles count from 1, so profile 3 reads
// Profiles[2]; with no profile in 1..3 selected the general norm applies.
float TestNorm(int test) {
    if (test < 1 || test > TestCount) return 0.0f;
    const TestEntry& entry = TestCatalogue[test];
    const int profile = SelectedProfile();
    if (entry.femaleNorm != 0.0f && profile >= 1 && profile <= 3 &&
        IsFemaleGender(PrefsData.Profiles[profile - 1].GenderOrBirthTime))
        return entry.femaleNorm;
    return entry.norm;
}

int TestQuestionCount(int test) {
    return test >= 1 && test <= TestCount ? TestCatalogue[test].questions : 0;
}

int GroupOfTest(int test) { return test >= 1 && test <= TestCount ? TestCatalogue[test].group : 0; }

// If a group starts at test 7 its offset is 6, so test 9 is row 3.
int RowOfTest(int test) {
    int group = GroupOfTest(test);
    return group ? test - GroupOffset(group) : 0;
}

int GroupOffset(int group) {
    return group >= 1 && group <= GroupCount ? TestGroups[group].firstTest - 1 : 0;
}

int GroupSize(int group) {
    return group >= 1 && group <= GroupCount
               ? TestGroups[group].lastTest - TestGroups[group].firstTest + 1
               : 0;
}

LPCWSTR QuestionText(int test, int question) {
    const int group = GroupOfTest(test);
    if (!group || question < 1 || question > TestCatalogue[test].questions) return nullptr;
    int index = question - 1;
    // Needs a group's tests to be numbered without gaps. If its first two tests had 10 and 12
    // questions, question 3 of the third would be index 2 + 10 + 12 = 24.
    for (int t = TestGroups[group].firstTest; t < test; ++t) index += TestCatalogue[t].questions;
    return index < GroupQuestionTotals[group] ? GroupQuestionTexts[group][index] : nullptr;
}

void DrawGroupAQuestion(HDC dc) { DrawGroupQuestion(dc, 1); }
void DrawGroupBQuestion(HDC dc) { DrawGroupQuestion(dc, 2); }
void DrawGroupCQuestion(HDC dc) { DrawGroupQuestion(dc, 3); }
void DrawGroupDQuestion(HDC dc) { DrawGroupQuestion(dc, 4); }
void DrawGroupEQuestion(HDC dc) { DrawGroupQuestion(dc, 5); }

void DrawQuestionText(HDC dc, LPCWSTR text) {
    if (!SupportedMode()) return;
    // Outside the tall layout the right edge follows the stored shift: 2 * (0 + 116) = 232, or 312
    // with a shift of 40.
    if (IsTallMode())
        DrawWrappedText(dc, text, 0, 0, 0, 255, 255, 255, 8, 114, 232, 198, 1, 0);
    else
        DrawWrappedText(dc, text, 0, 0, 0, 255, 255, 255, 8, 84,
                        2 * (PageLayout.LandscapeShift + 116), 168, 1, 0);
}

void DrawTestHeader(HDC dc, LPCWSTR letterLabel, LPCWSTR heading, LPCWSTR testLabel,
                    LPCWSTR traitName) {
    const bool draw = SupportedMode();
    const bool tall = IsTallMode();
    SelectFont(dc, 16, 900);
    if (draw)
        DrawWrappedText(dc, letterLabel, 153, 0, 51, 255, 255, 255, 8, tall ? 54 : 38, 40,
                        tall ? 78 : 58, 1, 0);
    // The heading is 15 high in the large modes and 16 in the small ones,
    // unless it would not fit its line at 16 (group E's): then 15 there too.
    SelectFont(dc, IsLargeMode() ? 15 : 16, 700);
    // Measured with the 16-high font just selected; the room is 240 - 26 = 214. If the measurement
    // fails, that font stays.
    SIZE size{};
    if (!IsLargeMode() && heading &&
        GetTextExtentPoint32W(dc, heading, lstrlenW(heading), &size) && size.cx > 240 - 26)
        SelectFont(dc, 15, 700);
    if (draw)
        DrawWrappedText(dc, heading, 153, 0, 51, 255, 255, 255, 26, tall ? 54 : 38, 240,
                        tall ? 78 : 58, 1, 0);
    SelectFont(dc, 16, 900);
    if (draw)
        DrawWrappedText(dc, testLabel, 119, 119, 119, 255, 255, 255, 8, tall ? 80 : 57, 100,
                        tall ? 100 : 80, 1, 0);
    SelectFont(dc, 16, 700);
    if (draw)
        DrawWrappedText(dc, traitName, 119, 119, 119, 255, 255, 255, 70, tall ? 80 : 57, 240,
                        tall ? 100 : 80, 1, 0);
}

}  // namespace innerscope
