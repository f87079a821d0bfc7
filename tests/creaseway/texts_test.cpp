// Creaseway's own texts: the worst case of every reading, summary and
// introduction stays within its buffer, and every text has the shape its
// place asks for (its titles and labels, its leading and closing breaks, the
// sentences shared between a reading and a summary).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "creaseway.h"
#include "creaseway_texts.h"
#include "reading_texts.h"

namespace cwtest {
namespace {

using namespace creaseway;

bool StartsWith(const Text& t, const Text& p) { return t.compare(0, p.size(), p) == 0; }
bool EndsWith(const Text& t, const Text& s) {
    return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
}
std::string Ascii(const Text& t) { return std::string(t.begin(), t.end()); }

std::vector<Text> Lines(const Text& t) {
    std::vector<Text> lines;
    size_t from = 0;
    for (;;) {
        size_t at = t.find(LB, from);
        lines.push_back(t.substr(from, at == Text::npos ? Text::npos : at - from));
        if (at == Text::npos) return lines;
        from = at + 2;
    }
}

// The topic a mark belongs to: that of the multi-select question whose marks
// hold it.
int TopicOfMark(int mark) {
    for (const QuestionEntry& q : QuestionCatalogue)
        if (q.kind == MultiSelect && mark >= q.firstMark && mark <= q.lastMark) return q.topicNumber;
    return 0;
}

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReadingTexts = ProgramReadingTexts;
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 1);
    }
    void TearDown() override {
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        ResultTextBuffer[0] = TextBuffer[0] = 0;
        PopupShowsSummary = 0;
        PopupTopic = 0;
    }
    static void Answer(int slot, int value) {
        WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(1, slot), value);
    }
    static void Mark(int mark, int value) {
        WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, mark), value);
    }
};

// Every text of every set: not empty, CR LF breaks only, no tabs, no blank at
// a line's end.
TEST_F(TextsTest, EveryTextIsCleanProse) {
    struct Set {
        const char* name;
        const WCHAR* const* texts;
        int count;
    } sets[] = {{"ReadingAnswerText", ReadingAnswerText, ReadingAnswerTextCount},
                {"ReadingMarkText", ReadingMarkText, ReadingMarkTextCount},
                {"SummaryAnswerText", SummaryAnswerText, SummaryAnswerTextCount},
                {"SummaryMarkText", SummaryMarkText, SummaryMarkTextCount},
                {"IntroductionText", IntroductionText, IntroductionTextCount}};
    for (const Set& set : sets) {
        for (int i = 0; i < set.count; ++i) {
            SCOPED_TRACE(std::string(set.name) + " " + std::to_string(i));
            const Text t = set.texts[i];
            ASSERT_GT(t.size(), 20u);
            for (size_t k = 0; k < t.size(); ++k) {
                EXPECT_NE(t[k], u'\t');
                EXPECT_FALSE(t[k] == u'\n' && (k == 0 || t[k - 1] != u'\r')) << k;
                EXPECT_FALSE(t[k] == u'\r' && (k + 1 == t.size() || t[k + 1] != u'\n')) << k;
            }
            for (const Text& line : Lines(t)) EXPECT_FALSE(EndsWith(line, u" ")) << Ascii(line);
        }
    }
}

// The worst composition of each question (its longest answer, or all its
// marks with the None text too) fits the reading view's buffer; the worst
// summary and every introduction leave room for the pop-up's line break.
TEST_F(TextsTest, TheLongestReadingsSummariesAndIntroductionsFitTheirBuffers) {
    for (const QuestionEntry& q : QuestionCatalogue) {
        SCOPED_TRACE("slot " + std::to_string(q.slot));
        if (q.kind == SingleChoice) {
            for (int v = 1; v <= q.answerCount; ++v) {
                Answer(q.slot, v);
                EXPECT_LE(ComposeQuestionReading(q.slot), TextBufferSize - 1);
            }
        } else {
            for (int m = q.firstMark; m <= q.lastMark; ++m) Mark(m, 1);
            Answer(q.slot, 2);
            const int length = ComposeQuestionReading(q.slot);
            EXPECT_LE(length, TextBufferSize - 1);
            EXPECT_EQ(lstrlenW(ResultTextBuffer), length);
        }
    }
    // The longest sentence of every answer, every mark, every None choice.
    std::memset(GameStatusData + PalmRecord::ProfileAnswers, 0, PalmRecord::BlockSize);
    for (const QuestionEntry& q : QuestionCatalogue) {
        if (q.kind == MultiSelect) {
            Answer(q.slot, 2);
            continue;
        }
        int longest = 1;
        for (int v = 2; v <= q.answerCount; ++v) {
            const int a = AnswerTextIndex(q.slot, v), b = AnswerTextIndex(q.slot, longest);
            if (a >= 0 && lstrlenW(SummaryAnswerText[a]) > lstrlenW(SummaryAnswerText[b])) longest = v;
        }
        Answer(q.slot, longest);
    }
    for (int m = 1; m <= MarkCount; ++m) Mark(m, 1);
    for (int topic = 1; topic <= TopicCount; ++topic) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        const int length = ComposeTopicSummary(topic);
        EXPECT_LE(length, TextBufferSize - 3);
        PopupTopic = topic;
        PopupShowsSummary = 1;
        EXPECT_EQ(lstrlenW(BuildInformationText(nullptr)), length + 2);
        EXPECT_LE(lstrlenW(IntroductionText[topic - 1]), TextBufferSize - 3);
    }
}

TEST_F(TextsTest, HeartLineReadingsOpenWithTheirTitles) {
    const char16_t* const titles[] = {
        u"Origin A: Low Below Mercury",
        u"Origin B: Midway Up Below Mercury",
        u"Origin C: High Below Mercury",
        u"Origin D: Comes From Mercury",
        u"Destination 1: Curved Up to Saturn 'Expressive'",
        u"Destination 2: Ends at Jupiter 'The Nurturer'",
        u"Destination 3: Straight and Short 'The Independent'",
        u"Flat Heart Line Ending Below Jupiter 'Thinker'",
        u"Destination 5: Long, with the End Turning Down to the Life Line 'Pleaser'",
        u"Destination 6: Ends on Edge of Hand Below Jupiter 'Humanitarian'",
        u"Fork at the End of the Heart Line Below Jupiter",
        u"Fork to Jupiter and to the Edge of the Hand",
        u"Fork at the End of the Heart Line Below Saturn",
        u"Triple Pronged Fork",
    };
    const int slots[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5};
    const int values[] = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(Ascii(titles[i]));
        const Text t = ReadingAnswerText[AnswerTextIndex(slots[i], values[i])];
        EXPECT_TRUE(StartsWith(t, Text(titles[i]) + LB + LB));
        EXPECT_EQ(t.find(LB + LB + LB), Text::npos);
        if (slots[i] != 2) continue;
        // The destinations: five labelled parts, each label alone on its line
        // above one line of text, an empty line between the parts.
        const std::vector<Text> lines = Lines(t);
        const char16_t* const labels[] = {u"WANTS:", u"DISLIKES:", u"NATURAL TALENTS:", u"CHALLENGES:",
                                          u"COMMON HEART LINE FOR PARTNER:"};
        ASSERT_EQ(lines.size(), 2u + 5 * 3 - 1);
        for (int part = 0; part < 5; ++part) {
            EXPECT_EQ(lines[2 + 3 * part], labels[part]);
            EXPECT_GT(lines[3 + 3 * part].size(), 60u);
            if (part < 4) {
                EXPECT_EQ(lines[4 + 3 * part], u"");
            }
        }
    }
    const char16_t* const markTitles[] = {
        u"Break Below Mercury",     u"Break Below Apollo",         u"Break Below Saturn",
        u"Break Below Jupiter",     u"Box Around a Break",         u"Drooping Branches",
        u"A Bubble in the Heart Line", u"Chains in the Heart Line", u"Feathered Heart Line Origin",
        u"Wavy Heart Line"};
    for (int m = 1; m <= 10; ++m) {
        const Text t = ReadingMarkText[m - 1];
        EXPECT_TRUE(StartsWith(t, LB + markTitles[m - 1] + LB + LB)) << m;
        EXPECT_TRUE(EndsWith(t, LB)) << m;
    }
}

// Every other mark reading stands between a leading and a closing line break
// (mark 20 has no leading one), and the labelled marks open with their label.
TEST_F(TextsTest, MarkReadingsHaveTheirBreaksAndLabels) {
    for (int m = 11; m <= MarkCount; ++m) {
        SCOPED_TRACE("mark " + std::to_string(m));
        const Text t = ReadingMarkText[m - 1];
        EXPECT_TRUE(EndsWith(t, LB));
        EXPECT_EQ(StartsWith(t, LB), m != 20);
        const Text body = t.substr(m == 20 ? 0 : 2, t.size() - (m == 20 ? 2 : 4));
        EXPECT_EQ(body.find(LB), Text::npos) << "one paragraph";
    }
    const std::pair<int, const char16_t*> labels[] = {
        {40, u"Upper zone long:"},
        {41, u"Upper zone short:"},
        {42, u"Bent Upper zone:"},
        {52, u"On the Mound of Mercury:"},
        {53, u"On the Mound of Apollo:"},
        {54, u"On the Mound of Saturn:"},
        {55, u"On the Mound of Jupiter:"},
        {56, u"On Mound of Moon:"},
        {57, u"On Mound of Venus:"},
        {71, u"Saturn Opportunity Line."},
        {72, u"Apollo Opportunity Line."},
        {73, u"Intimacy Opportunity Line."},
        {74, u"Relationship Opportunity Line."},
        {75, u"Anger Opportunity Line."},
        {76, u"Fate Opportunity Line (ends on Saturn Line)."},
        {77, u"Moon Opportunity Line."},
    };
    for (auto [m, label] : labels) {
        const Text t = ReadingMarkText[m - 1];
        EXPECT_TRUE(StartsWith(t, LB + label + u" ")) << m;
        if (m >= 52 && m <= 57) {
            EXPECT_EQ(t.find(u". "), Text::npos) << m << ": one sentence";
        }
    }
}

// Summary sentences: one line each (the wants and dislikes two), the mark
// sentences shaped by their topic, and the Heart Line's fixed openings.
TEST_F(TextsTest, SummarySentencesHaveTheirTopicsShapes) {
    for (const QuestionEntry& q : QuestionCatalogue) {
        if (q.kind != SingleChoice) continue;
        for (int v = 1; v <= q.answerCount; ++v) {
            const int index = AnswerTextIndex(q.slot, v);
            if (index < 0) continue;
            SCOPED_TRACE("slot " + std::to_string(q.slot) + " value " + std::to_string(v));
            const std::vector<Text> lines = Lines(SummaryAnswerText[index]);
            if (q.slot == 2) {
                ASSERT_EQ(lines.size(), 2u);
                EXPECT_TRUE(StartsWith(lines[0], u"WANTS: "));
                EXPECT_TRUE(StartsWith(lines[1], u"DISLIKES: "));
            } else {
                EXPECT_EQ(lines.size(), 1u);
            }
            if (q.slot == 1) {
                EXPECT_TRUE(StartsWith(lines[0], Text(u"Origin ") + char16_t(u'A' + v - 1) + u": "));
            }
        }
    }
    for (int m = 1; m <= MarkCount; ++m) {
        SCOPED_TRACE("mark " + std::to_string(m));
        const Text t = SummaryMarkText[m - 1];
        const int topic = TopicOfMark(m);
        const bool lineAbove = topic != 15;
        const bool lineBelow = topic == 15 || !(m == 9 || m == 10 || topic == 2 || topic == 3 || topic == 6);
        EXPECT_EQ(StartsWith(t, LB), lineAbove);
        EXPECT_EQ(EndsWith(t, LB), lineBelow);
        EXPECT_EQ(Lines(t).size(), 1u + lineAbove + lineBelow);
        if (topic == 13) {
            EXPECT_LE(t.size(), 70u) << "26 of them fit one summary";
        }
    }
}

// The sentences that are the very readings, and the readings that share an
// opening.
TEST_F(TextsTest, SharedSentencesAreTheReadingsThemselves) {
    struct Shared {
        int slot, from, to;
    } shared[] = {{7, 2, 6}, {8, 1, 4}, {66, 1, 3}, {67, 2, 3}, {68, 3, 6}, {69, 3, 6}, {72, 2, 4}, {73, 1, 4}};
    int count = 0;
    for (const Shared& s : shared) {
        for (int v = s.from; v <= s.to; ++v, ++count) {
            const int index = AnswerTextIndex(s.slot, v);
            EXPECT_EQ(Text(SummaryAnswerText[index]), Text(ReadingAnswerText[index])) << s.slot << "/" << v;
        }
    }
    EXPECT_EQ(count + 2, 31);
    EXPECT_EQ(Text(SummaryMarkText[30]), Text(ReadingMarkText[30]));
    EXPECT_EQ(Text(SummaryMarkText[67]), Text(ReadingMarkText[67]));
    // The rest are restatements of their own, shorter than the reading.
    for (int index = 0; index < AnswerTextCount; ++index) {
        if (Text(SummaryAnswerText[index]) == ReadingAnswerText[index]) continue;
        EXPECT_LT(lstrlenW(SummaryAnswerText[index]), lstrlenW(ReadingAnswerText[index])) << index;
    }

    // The three rings of Solomon open with one sentence.
    const Text ring = ReadingAnswerText[AnswerTextIndex(57, 1)];
    const Text opening = ring.substr(0, ring.find(u". ") + 2);
    EXPECT_GT(opening.size(), 30u);
    for (int v = 2; v <= 3; ++v) EXPECT_TRUE(StartsWith(ReadingAnswerText[AnswerTextIndex(57, v)], opening)) << v;
    // The mate's texts speak of the mate, the user's of the user.
    for (int slot : {67, 69, 73})
        for (int v = 1; v <= QuestionAt(slot)->answerCount; ++v)
            EXPECT_TRUE(StartsWith(ReadingAnswerText[AnswerTextIndex(slot, v)], u"Your mate ")) << slot << "/" << v;
    for (int m = 81; m <= 83; ++m) EXPECT_TRUE(StartsWith(ReadingMarkText[m - 1], LB + u"Your mate's ")) << m;
}

TEST_F(TextsTest, IntroductionsOpenWithTheirHeadings) {
    const char16_t* const headings[] = {
        u"THE HEART LINE:",      u"THE HEAD LINE:",       u"THE LIFE LINE:",     u"THE SATURN LINE:",
        u"THE APOLLO LINE:",     u"THE MERCURY LINE:",    u"THE LEFT HAND:",     u"THE THUMB:",
        u"THE JUPITER FINGER:",  u"THE SATURN FINGER:",   u"THE APOLLO FINGER:", u"THE MERCURY FINGER:",
        u"GIFTS & SPECIAL MARKS:", u"HAND SHAPES:",       u"COMPATIBILITY INDICATORS:"};
    for (int t = 1; t <= TopicCount; ++t) {
        SCOPED_TRACE(Ascii(headings[t - 1]));
        const Text text = IntroductionText[t - 1];
        ASSERT_TRUE(StartsWith(text, Text(headings[t - 1]) + LB));
        const char16_t first = text[Text(headings[t - 1]).size() + 2];
        // Topics 7 to 10 go on from the heading in lower case.
        EXPECT_EQ(first >= u'a' && first <= u'z', t >= 7 && t <= 10);
        EXPECT_GE(Lines(text).size(), 4u) << "paragraphs";
    }
}

}  // namespace
}  // namespace cwtest
