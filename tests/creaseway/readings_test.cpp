// How the readings, the topic summaries and the information text are composed
// from the stored answers: which text each answer and mark selects, in which
// order they are joined and with which line breaks.  Every case runs twice:
// on stub texts such as "<s23v2>" (the structure shows plainly) and on the
// program's own texts.  Then the builder's bound.
#include <gtest/gtest.h>

#include <cstring>
#include <climits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "creaseway.h"
#include "reading_texts.h"

namespace cwtest {
namespace {

using namespace creaseway;

// Each char becomes one 16-bit unit with no decoding, which is right for plain ASCII such as the
// stub keys and for nothing wider.
Text Utf16(const std::string& s) { return Text(s.begin(), s.end()); }

// Stub tables laid out as the prose files are: the single-choice answers in
// slot order, each question's answers 1..k without its None answer; the
// marks by number; the topics by number.
struct StubTables {
    // These strings own the characters; p holds pointers to them, and tables points at the arrays
    // in p. After Point() has run, none of the sets may grow or change without calling it again,
    // and a copy of the object would still point into the one it was copied from.
    std::vector<Text> answerReadings, answerSentences, markReadings, markSentences, introductions;
    std::vector<const WCHAR*> p[5];
    ReadingTextTables tables{};

    StubTables() {
        // The catalogue lists the questions by slot, and the composing code finds a text by its
        // position alone, so one entry too many or too few here would shift every later answer to
        // the wrong text. None answers are skipped because they have no entry in these tables.
        for (const QuestionEntry& q : QuestionCatalogue) {
            if (q.kind != SingleChoice) continue;
            for (int v = 1; v <= q.answerCount; ++v) {
                if (v == q.noneAnswer) continue;
                // Slot 23, answer 2 gives the key "23v2>", hence the reading "<r23v2>" and the
                // sentence "<s23v2>".
                const std::string key = std::to_string(q.slot) + "v" + std::to_string(v) + ">";
                answerReadings.push_back(Utf16("<r" + key));
                answerSentences.push_back(Utf16("<s" + key));
            }
        }
        for (int m = 1; m <= MarkCount; ++m) {
            markReadings.push_back(Utf16("<rm" + std::to_string(m) + ">"));
            markSentences.push_back(Utf16("<sm" + std::to_string(m) + ">"));
        }
        for (int t = 1; t <= TopicCount; ++t) introductions.push_back(Utf16("<i" + std::to_string(t) + ">"));
        // Has to come after the last push_back: a growing vector moves its strings, and a short
        // string keeps its characters inside itself, so pointers taken earlier could be left
        // dangling.
        Point();
    }
    void Point() {
        // The order follows the fields of ReadingTextTables, with mark readings before answer
        // sentences, and not the order in which the sets are declared above. Both initialisers
        // below depend on it.
        std::vector<Text>* sets[5] = {&answerReadings, &markReadings, &answerSentences, &markSentences,
                                      &introductions};
        for (int i = 0; i < 5; ++i) {
            p[i].clear();
            for (const Text& t : *sets[i]) p[i].push_back(t.c_str());
        }
        tables = {p[0].data(), p[1].data(), p[2].data(), p[3].data(), p[4].data()};
    }
};

StubTables& Stubs() {
    // Built on the first call and kept until the program ends, so the pointers that SetUp copies
    // into ReadingTexts stay valid from test to test.
    static StubTables stubs;
    return stubs;
}

// The entry of (slot, value) in the answer tables, as the prose files lay
// them out; -1 when the answer has no text.
int EntryOf(int slot, int value) {
    // Filled once by the same walk as in StubTables, so entry n here is the n-th text there. The
    // pair (1, 1) gets entry 0, and the count runs on from one question to the next without a gap.
    static const std::map<std::pair<int, int>, int> entries = [] {
        std::map<std::pair<int, int>, int> m;
        int n = 0;
        for (const QuestionEntry& q : QuestionCatalogue)
            if (q.kind == SingleChoice)
                for (int v = 1; v <= q.answerCount; ++v)
                    if (v != q.noneAnswer) m[{q.slot, v}] = n++;
        return m;
    }();
    auto it = entries.find({slot, value});
    // Reading and Sentence use the result as an index without a check, so they may be asked only
    // for answers that have a text.
    return it == entries.end() ? -1 : it->second;
}

// Selects the tables a run uses: the stubs show which entry was picked and where it was put, and
// the program's texts show the real wording and its own line breaks.
enum class Content { Stubs, Program };

// The code under test works on globals, so the fixture sets them before each test and puts them
// back after it. The helpers are public and static because the lambdas of kSummaries, which stand
// outside the class, call them through T.
class CompositionTest : public ::testing::TestWithParam<Content> {
public:
    void SetUp() override {
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        GameStatusData[0] = 1;
        // Must follow the memset, which clears this word too. Answer and Tick write to profile 1,
        // so their values count only while that profile is selected.
        WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 1);
        ReadingTexts = GetParam() == Content::Stubs ? Stubs().tables : ProgramReadingTexts;
        PopupShowsSummary = 0;
        PopupTopic = 0;
        ReadingViewCreated = 0;
    }
    void TearDown() override {
        // The globals outlive the test, and a later test without this fixture would otherwise
        // start with the stub texts.
        ReadingTexts = ProgramReadingTexts;
        std::memset(GameStatusData, 0, sizeof GameStatusData);
        ResultTextBuffer[0] = 0;
        TextBuffer[0] = 0;
        PopupShowsSummary = 0;
        PopupTopic = 0;
    }

    // The texts of the tables in use.
    static Text Reading(int slot, int v) { return ReadingTexts.answerReadings[EntryOf(slot, v)]; }
    // The sentence an answer adds to its topic's summary, as opposed to the longer-standing
    // Reading shown right after the answer.
    static Text Sentence(int slot, int v) { return ReadingTexts.answerSentences[EntryOf(slot, v)]; }
    // Marks count from 1 and the table from 0, so mark 33 is entry 32.
    static Text MarkReading(int m) { return ReadingTexts.markReadings[m - 1]; }
    static Text MarkSentence(int m) { return ReadingTexts.markSentences[m - 1]; }
    // Joins in the order given, with no separator. Expected texts therefore list the marks in
    // ascending order, whatever the order in which they were ticked.
    static Text MarkSentences(std::initializer_list<int> marks) {
        Text t;
        for (int m : marks) t += MarkSentence(m);
        return t;
    }

    // Stores the value as it is, without a range check, so that a test can also write damaged
    // answers. Marks are left alone.
    static void Answer(int slot, int value) {
        WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(1, slot), value);
    }
    // Ticks the marks of a multi-select slot, which then holds 1.
    static void Tick(int slot, std::initializer_list<int> marks) {
        // Only adds marks; those ticked earlier stay, which lets a test tick them one call at a
        // time.
        for (int m : marks) WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, m), 1);
        Answer(slot, 1);
    }
    static Text ReadingOf(int slot) {
        // The composer writes into the shared ResultTextBuffer. The returned Text is a copy, so it
        // survives the next composition.
        ComposeQuestionReading(slot);
        return ResultTextBuffer;
    }
    static Text SummaryOf(int topic) {
        ComposeTopicSummary(topic);
        return ResultTextBuffer;
    }
};

const Text SaturnNone = u"\r\nYou have nothing extra in your Saturn Line.";

TEST_P(CompositionTest, EverySingleChoiceAnswerReadsItsOwnText) {
    for (const QuestionEntry& q : QuestionCatalogue) {
        if (q.kind != SingleChoice) continue;
        // Runs one step past both ends: 0 is unanswered and answerCount + 1 is no answer at all,
        // and both must give an empty reading.
        for (int v = 0; v <= q.answerCount + 1; ++v) {
            SCOPED_TRACE("slot " + std::to_string(q.slot) + " value " + std::to_string(v));
            Answer(q.slot, v);
            Text want;
            // These two None answers have fixed wording and no table entry, so they must be picked
            // out before the general branch, where EntryOf would return -1. Only the text of slot
            // 57 starts with a line break.
            if (v == 5 && q.slot == 5) want = u"You have no fork marks in your Heart Line.";
            else if (v == 4 && q.slot == 57) want = u"\r\nYou have no ring of Solomon.";
            else if (v >= 1 && v <= q.answerCount) want = Reading(q.slot, v);
            EXPECT_EQ(ReadingOf(q.slot), want);
        }
        Answer(q.slot, -3);  // a damaged value reads as unanswered
        EXPECT_EQ(ReadingOf(q.slot), u"");
        Answer(q.slot, 0);
    }
}

TEST_P(CompositionTest, MarksAreReadInMarkOrderAndNoneAlone) {
    for (const QuestionEntry& q : QuestionCatalogue) {
        if (q.kind != MultiSelect) continue;
        SCOPED_TRACE("slot " + std::to_string(q.slot));
        // Slots 18 and 19 open with the age scale whatever their answer is, even when they are
        // unanswered.
        const Text preamble = q.slot == 18 || q.slot == 19 ? SaturnAgePreamble : u"";
        // Every mark, ticked from the last to the first.
        Text all;
        // One Tick call for each mark, from the last down, so the records are written in the
        // opposite order to the one expected in the reading.
        for (int m = q.lastMark; m >= q.firstMark; --m) Tick(q.slot, {m});
        for (int m = q.firstMark; m <= q.lastMark; ++m) all += MarkReading(m);
        EXPECT_EQ(ReadingOf(q.slot), preamble + all);
        // Only the last mark; a mark holding anything but 1 is not ticked.
        for (int m = q.firstMark; m < q.lastMark; ++m)
            WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, m), m % 2 ? 0 : 7);
        EXPECT_EQ(ReadingOf(q.slot), preamble + MarkReading(q.lastMark));
        // None: the marks are cleared, the slot holds 2.
        for (int m = q.firstMark; m <= q.lastMark; ++m)
            WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, m), 0);
        Answer(q.slot, 2);
        const Text none = ReadingOf(q.slot);
        // NoneReadingText is the program's own function, so this line checks only where its text
        // is placed. The next check and the literal texts after the loop pin down the wording
        // itself.
        EXPECT_EQ(none, preamble + NoneReadingText(q.slot));
        EXPECT_EQ(none.substr(preamble.size(), 2), LB);
        // Unanswered: nothing but the preamble.
        Answer(q.slot, 0);
        EXPECT_EQ(ReadingOf(q.slot), preamble);
    }
    // The cases the readings are known by.
    Tick(3, {3, 1});
    // The loop has left every slot unanswered and its marks cleared, so only the two marks just
    // ticked can appear.
    EXPECT_EQ(ReadingOf(3), MarkReading(1) + MarkReading(3));
    Answer(18, 2);
    EXPECT_EQ(ReadingOf(18), SaturnAgePreamble + SaturnNone);
    Answer(19, 2);
    EXPECT_EQ(ReadingOf(19), SaturnAgePreamble + SaturnNone);
    Answer(25, 2);
    EXPECT_EQ(ReadingOf(25), u"\r\nYour dont have the arc.");
    // Slots 0 and 74 lie just outside the questions. The buffer still holds the text of slot 25 at
    // this point, so an empty result shows that it was cleared and not merely left alone.
    EXPECT_EQ(ReadingOf(0), u"");
    EXPECT_EQ(ReadingOf(74), u"");
}

// One topic's answers and the summary they give.
struct SummaryCase {
    const char* name;
    int topic;
    // Stores the answers when the case runs, after the test has cleared the profile. A lambda
    // without captures converts to this plain function pointer.
    void (*answer)();
    // A function and not a ready Text, because its sentences come from ReadingTexts, which SetUp
    // chooses for each run; a text built at program start would not follow that choice.
    Text (*expected)();
};

using T = CompositionTest;

// Outside topics 4 and 15, an empty line joins two neighbouring sentences and a line break stands
// between a sentence and a run of marks. These separators stay when a question adds no text, which
// is why some expected texts end in bare breaks.
const SummaryCase kSummaries[] = {
    {"heart line with marks", 1,
     [] {
         T::Answer(1, 3), T::Answer(2, 5), T::Tick(3, {4, 1}), T::Tick(4, {6}), T::Answer(5, 2),
             T::Tick(6, {9, 10});
     },
     [] {
         // Slots 3 and 4 follow each other, so their marks 1, 4 and 6 form one run with no break
         // between the questions. The sentence of slot 5 then separates them from marks 9 and 10.
         return T::Sentence(1, 3) + EL + T::Sentence(2, 5) + LB + T::MarkSentences({1, 4, 6}) + LB +
                T::Sentence(5, 2) + LB + T::MarkSentences({9, 10});
     }},
    {"heart line without a fork or marks", 1,
     [] { T::Answer(1, 1), T::Answer(2, 1), T::Answer(3, 2), T::Answer(4, 2), T::Answer(5, 5), T::Answer(6, 2); },
     [] { return T::Sentence(1, 1) + EL + T::Sentence(2, 1) + LB + LB + LB; }},
    {"head line", 2,
     [] { T::Answer(7, 6), T::Answer(8, 4), T::Answer(9, 2), T::Answer(10, 3), T::Tick(11, {14, 12}); },
     [] {
         return T::Sentence(7, 6) + EL + T::Sentence(8, 4) + EL + T::Sentence(9, 2) + EL + T::Sentence(10, 3) +
                LB + T::MarkSentences({12, 14});
     }},
    {"head line with nothing extra", 2,
     [] { T::Answer(7, 1), T::Answer(8, 1), T::Answer(9, 1), T::Answer(10, 1), T::Answer(11, 2); },
     [] { return T::Sentence(7, 1) + EL + T::Sentence(8, 1) + EL + T::Sentence(9, 1) + EL + T::Sentence(10, 1) + LB; }},
    {"life line with marks", 3,
     [] { T::Answer(12, 2), T::Answer(13, 3), T::Answer(14, 1), T::Tick(15, {15, 18}); },
     [] {
         return T::Sentence(12, 2) + EL + T::Sentence(13, 3) + EL + T::Sentence(14, 1) + LB + T::MarkSentences({15, 18});
     }},
    {"life line with nothing extra", 3,
     [] { T::Answer(12, 1), T::Answer(13, 1), T::Answer(14, 2), T::Answer(15, 2); },
     [] {
         // The None text of slot 15 brings its own line break, so together with the separator an
         // empty line appears before it. The head line above adds no such text and ends at the
         // separator.
         return T::Sentence(12, 1) + EL + T::Sentence(13, 1) + EL + T::Sentence(14, 2) + LB +
                u"\r\nYou have nothing extra in your Life Line.";
     }},
    {"saturn line", 4,
     [] { T::Answer(16, 5), T::Answer(17, 3), T::Tick(18, {24, 20, 19}), T::Tick(19, {28}); },
     [] {
         // The age scale stands once here, although slots 18 and 19 each open their own reading
         // with it. The marks of both slots follow it as one run, and with None in both slots the
         // summary ends after the scale.
         return T::Sentence(16, 5) + EL + T::Sentence(17, 3) + EL + SaturnAgePreamble +
                T::MarkSentences({19, 20, 24, 28});
     }},
    {"saturn line with nothing extra", 4,
     [] { T::Answer(16, 1), T::Answer(17, 1), T::Answer(18, 2), T::Answer(19, 2); },
     [] { return T::Sentence(16, 1) + EL + T::Sentence(17, 1) + EL + SaturnAgePreamble; }},
    {"apollo line", 5, [] { T::Answer(20, 3), T::Answer(21, 2), T::Tick(22, {29, 31, 32}); },
     [] { return T::Sentence(20, 3) + EL + T::Sentence(21, 2) + LB + T::MarkSentences({29, 31, 32}); }},
    {"mercury line", 6, [] { T::Answer(23, 2), T::Answer(24, 1), T::Tick(25, {33}); },
     [] { return T::Sentence(23, 2) + EL + T::Sentence(24, 1) + LB + T::MarkSentence(33); }},
    {"general finger tests", 7, [] { T::Answer(26, 2), T::Answer(27, 1), T::Tick(28, {35, 34}), T::Answer(29, 4); },
     [] {
         return T::Sentence(26, 2) + EL + T::Sentence(27, 1) + LB + T::MarkSentences({34, 35}) + LB + T::Sentence(29, 4);
     }},
    {"thumb", 8,
     [] {
         T::Answer(30, 3), T::Answer(31, 1), T::Answer(32, 2), T::Answer(33, 3), T::Answer(34, 2), T::Answer(35, 4),
             T::Tick(36, {39, 36}), T::Answer(37, 2);
     },
     [] {
         // The marks of slot 36 lie between two single-choice questions, so a line break stands on
         // each side of them.
         return T::Sentence(30, 3) + EL + T::Sentence(31, 1) + EL + T::Sentence(32, 2) + EL + T::Sentence(33, 3) + EL +
                T::Sentence(34, 2) + EL + T::Sentence(35, 4) + LB + T::MarkSentences({36, 39}) + LB +
                T::Sentence(37, 2);
     }},
    {"jupiter finger", 9,
     [] { T::Answer(38, 2), T::Tick(39, {42}), T::Answer(40, 3), T::Answer(41, 4), T::Answer(42, 1); },
     [] {
         return T::Sentence(38, 2) + LB + T::MarkSentence(42) + LB + T::Sentence(40, 3) + EL + T::Sentence(41, 4) + EL +
                T::Sentence(42, 1);
     }},
    {"saturn finger", 10,
     [] { T::Answer(43, 1), T::Answer(44, 2), T::Answer(45, 4), T::Answer(46, 1), T::Answer(47, 2); },
     [] {
         return T::Sentence(43, 1) + EL + T::Sentence(44, 2) + EL + T::Sentence(45, 4) + EL + T::Sentence(46, 1) + EL +
                T::Sentence(47, 2);
     }},
    {"apollo finger", 11, [] { T::Answer(48, 2), T::Answer(49, 1), T::Answer(50, 2), T::Answer(51, 1); },
     [] { return T::Sentence(48, 2) + EL + T::Sentence(49, 1) + EL + T::Sentence(50, 2) + EL + T::Sentence(51, 1); }},
    {"mercury finger", 12,
     [] { T::Tick(52, {45, 43}), T::Answer(53, 1), T::Answer(54, 2), T::Tick(55, {47}), T::Tick(56, {51, 50}); },
     [] {
         // The topic opens with a multi-select question, so the summary starts directly with its
         // marks. Slots 55 and 56 share the final run 47, 50, 51.
         return T::MarkSentences({43, 45}) + LB + T::Sentence(53, 1) + EL + T::Sentence(54, 2) + LB +
                T::MarkSentences({47, 50, 51});
     }},
    {"gifts and marks, every mark", 13,
     [] {
         T::Answer(57, 3), T::Tick(58, {52, 53, 54, 55, 56, 57}), T::Tick(59, {58, 59, 60, 61}),
             T::Tick(60, {62, 63, 64, 65}), T::Tick(61, {66, 67, 68, 69, 70}),
             T::Tick(62, {71, 72, 73, 74, 75, 76, 77});
     },
     [] {
         Text marks;
         // Marks 52 to 77 belong to five questions, slots 58 to 62, yet their 26 sentences run on
         // without a break.
         for (int m = 52; m <= 77; ++m) marks += T::MarkSentence(m);
         return T::Sentence(57, 3) + LB + marks;
     }},
    {"gifts and marks without a ring", 13,
     [] { T::Answer(57, 4), T::Answer(58, 2), T::Tick(59, {60}), T::Answer(60, 2), T::Answer(61, 2), T::Answer(62, 2); },
     [] { return LB + T::MarkSentence(60); }},
    {"hand shapes", 14, [] { T::Answer(63, 6), T::Answer(64, 3), T::Answer(65, 5); },
     [] { return T::Sentence(63, 6) + EL + T::Sentence(64, 3) + EL + T::Sentence(65, 5); }},
    {"compatibility", 15,
     [] {
         T::Answer(66, 1), T::Answer(67, 3), T::Answer(68, 2), T::Answer(69, 6), T::Tick(70, {80, 78}),
             T::Tick(71, {82}), T::Answer(72, 4), T::Answer(73, 1);
     },
     [] {
         // Here the answers go in pairs: a line break inside 66/67 and 68/69, an empty line after
         // each pair. The marks of slots 70 and 71 form one run, and single line breaks separate
         // the rest.
         return u"Mate Compatibility:" + EL + T::Sentence(66, 1) + LB + T::Sentence(67, 3) + EL + T::Sentence(68, 2) +
                LB + T::Sentence(69, 6) + EL + T::MarkSentences({78, 80, 82}) + LB + T::Sentence(72, 4) + LB +
                T::Sentence(73, 1);
     }},
    {"compatibility, neither knows what they seek", 15,
     [] {
         T::Answer(66, 2), T::Answer(67, 2), T::Answer(68, 3), T::Answer(69, 3), T::Answer(70, 2), T::Answer(71, 2),
             T::Answer(72, 1), T::Answer(73, 4);
     },
     [] {
         // Each None text of slots 70 and 71 ends with a line break of its own, and the usual
         // separator follows, so two breaks stand before the sentence of slot 72.
         return u"Mate Compatibility:" + EL + T::Sentence(66, 2) + LB + T::Sentence(67, 2) + EL + T::Sentence(68, 3) +
                LB + T::Sentence(69, 3) + EL + u"You might not know what kind of mate you are seeking!" + LB +
                u"Your mate does not know what kind of person she/he is seeking!" + LB + LB + T::Sentence(72, 1) + LB +
                T::Sentence(73, 4);
     }},
};

TEST_P(CompositionTest, EveryTopicSummaryJoinsItsSentencesInOrder) {
    for (const SummaryCase& c : kSummaries) {
        SCOPED_TRACE(c.name);
        // Removes the answers and marks of the case before, which would otherwise show up in this
        // summary when both belong to one topic. The selected profile is kept.
        std::memset(GameStatusData + PalmRecord::ProfileAnswers, 0, PalmRecord::BlockSize);
        c.answer();
        const Text want = c.expected();
        // The length returned equals the text in the buffer only while nothing is cut off, which
        // holds for all these cases.
        EXPECT_EQ(ComposeTopicSummary(c.topic), int(want.size()));
        EXPECT_EQ(Text(ResultTextBuffer), want);
    }
    // An unanswered topic gives its separators alone; no topic gives nothing.
    std::memset(GameStatusData + PalmRecord::ProfileAnswers, 0, PalmRecord::BlockSize);
    // Topic 11 has four single-choice questions, hence three separators between four empty
    // sentences.
    EXPECT_EQ(SummaryOf(11), EL + EL + EL);
    EXPECT_EQ(SummaryOf(0), u"");
    EXPECT_EQ(SummaryOf(16), u"");
    // Another profile's answers are its own; a bad profile reads nothing.
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(2, 63), 2);
    WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 2);
    // Profile 2 holds an answer to slot 63 only, so the other two sentences of topic 14 are empty
    // and their separators remain.
    EXPECT_EQ(SummaryOf(14), Sentence(63, 2) + EL + EL);
    WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 4);
    // Profile 4 gives the same text as a topic without answers, so the stored values of the other
    // profiles do not leak into it.
    EXPECT_EQ(SummaryOf(14), EL + EL);
}

TEST_P(CompositionTest, TheInformationTextIsTheIntroductionOrTheSummary) {
    // From a section menu: a line break, then the topic's introduction.
    for (int t = 1; t <= TopicCount; ++t) {
        PopupTopic = t;
        // SetUp left PopupShowsSummary at 0, which selects the introduction.
        EXPECT_EQ(Text(BuildInformationText(nullptr)), LB + ReadingTexts.introductions[t - 1]);
    }
    // From the results page: a line break and the summary, which stays in
    // ResultTextBuffer; the flag is used once.
    Answer(63, 1), Answer(64, 2), Answer(65, 3);
    const Text summary = Sentence(63, 1) + EL + Sentence(64, 2) + EL + Sentence(65, 3);
    PopupTopic = 14;
    PopupShowsSummary = 1;
    EXPECT_EQ(Text(BuildInformationText(nullptr)), LB + summary);
    // The leading line break is only in the returned text, so the two results must lie in separate
    // buffers.
    EXPECT_EQ(Text(ResultTextBuffer), summary);
    EXPECT_EQ(PopupShowsSummary, 0);
    EXPECT_EQ(ReadingViewCreated, 0);
    // The same topic asked again gives its introduction, because the call before used up the flag.
    EXPECT_EQ(Text(BuildInformationText(nullptr)), LB + ReadingTexts.introductions[13]);
    // A topic outside 1..15: the line break alone, and the flag is cleared.
    for (int topic : {0, 16, -1}) {
        PopupTopic = topic;
        PopupShowsSummary = 1;
        EXPECT_EQ(Text(BuildInformationText(nullptr)), LB);
        // Were the flag to survive a rejected topic, the next introduction asked for would come
        // out as a summary.
        EXPECT_EQ(PopupShowsSummary, 0);
    }
}

std::string ContentName(const ::testing::TestParamInfo<Content>& param) {
    // GoogleTest puts this at the end of each test's name in place of an index; it must be unique
    // and made of letters and digits.
    return param.param == Content::Stubs ? "Stubs" : "Program";
}

INSTANTIATE_TEST_SUITE_P(Content, CompositionTest, ::testing::Values(Content::Stubs, Content::Program),
                         ContentName);

// Texts far longer than the buffers: every composition stops at 2047
// characters with its terminator in place, and tells how long it meant to be.
TEST(TextBuilderTest, CompositionsStopAtTheBufferWithTheirTerminator) {
    const Text long400(400, u'x');
    // Every entry points to the same string, so a composed length tells how many texts were
    // joined. The vectors have a full entry count, so any valid index finds a text.
    std::vector<const WCHAR*> answers(AnswerTextCount, long400.c_str());
    std::vector<const WCHAR*> marks(MarkCount, long400.c_str());
    std::vector<const WCHAR*> intros(TopicCount, long400.c_str());
    // This test has no fixture, and the tables point into local vectors, so ReadingTexts must be
    // set back before they go out of scope.
    ReadingTexts = {answers.data(), marks.data(), answers.data(), marks.data(), intros.data()};
    std::memset(GameStatusData, 0, sizeof GameStatusData);
    WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, 1);
    // Slots 58 to 62 keep the value 0 here. Their marks are still read, so the tick itself counts
    // and not the value of the slot.
    for (int m = 52; m <= 77; ++m) WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(1, m), 1);
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(1, 57), 1);

    // Slot 62 has marks 71 to 77, so seven texts of 400 make 2800 characters meant, of which the
    // buffer keeps 2047.
    EXPECT_EQ(ComposeQuestionReading(62), 7 * 400);
    EXPECT_EQ(lstrlenW(ResultTextBuffer), TextBufferSize - 1);
    // One sentence for slot 57, 26 mark sentences and one line break: 27 * 400 + 2 = 10802.
    EXPECT_EQ(ComposeTopicSummary(13), 27 * 400 + 2);
    EXPECT_EQ(lstrlenW(ResultTextBuffer), TextBufferSize - 1);
    EXPECT_EQ(Text(ResultTextBuffer).substr(400, 2), LB);

    PopupTopic = 13;
    PopupShowsSummary = 1;
    const Text info = BuildInformationText(nullptr);
    // The summary is already cut to 2047 characters; the line break in front would make it 2049,
    // so the second copy is cut again.
    EXPECT_EQ(int(info.size()), TextBufferSize - 1);
    EXPECT_EQ(info.substr(0, 3), u"\r\nx");

    // The builder on its own: a full buffer takes nothing more.
    TextBuffer[0] = 0;
    // The return value is the length of the piece offered, not of the part that fitted; this is
    // how a composition can report more than the buffer holds.
    EXPECT_EQ(AppendText(TextBuffer, Text(3000, u'y').c_str()), 3000);
    EXPECT_EQ(AppendText(TextBuffer, u"z"), 1);
    EXPECT_EQ(lstrlenW(TextBuffer), TextBufferSize - 1);
    // The last place before the terminator still holds a y, so the z was dropped and did not
    // overwrite anything.
    EXPECT_EQ(TextBuffer[TextBufferSize - 2], u'y');
    EXPECT_EQ(AppendText(TextBuffer, nullptr), 0);

    ReadingTexts = ProgramReadingTexts;
    std::memset(GameStatusData, 0, sizeof GameStatusData);
    ResultTextBuffer[0] = TextBuffer[0] = 0;
    PopupShowsSummary = 0;
    PopupTopic = 0;
}

// Damaged records (any words in the answers and marks, any profile number)
// compose the program's texts within the buffers and never read past a table.
TEST(TextBuilderTest, DamagedRecordsComposeWithinTheBuffers) {
    ReadingTexts = ProgramReadingTexts;
    // A fixed seed gives the same records in every run, so a failure can be repeated.
    std::mt19937 random(20050130);
    const int32_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, -1, 100, INT32_MIN, INT32_MAX};
    for (int round = 0; round < 200; ++round) {
        // Fills the whole record in 4-byte words; the bound keeps the last write inside it.
        for (int offset = 0; offset + 4 <= PalmRecord::Size; offset += 4)
            WriteRecordInt(GameStatusData, offset, values[random() % 12]);
        // Must come after the fill, which overwrites this word as well. The range 0 to 4 mixes
        // usable profiles with numbers such as 4 that select none.
        WriteRecordInt(GameStatusData, PalmRecord::SelectedProfile, int(random() % 5));
        for (int slot = -1; slot <= QuestionCount + 1; ++slot) {
            const int length = ComposeQuestionReading(slot);
            ASSERT_LE(length, TextBufferSize - 1) << slot;
            // The returned length can equal the stored one only if nothing was cut, so this also
            // shows that the program's readings fit the buffer whatever the record holds.
            ASSERT_EQ(lstrlenW(ResultTextBuffer), length) << slot;
        }
        for (int topic = -1; topic <= TopicCount + 1; ++topic) {
            PopupTopic = topic;
            PopupShowsSummary = BYTE(random() % 2);
            ASSERT_LE(lstrlenW(BuildInformationText(nullptr)), TextBufferSize - 1) << topic;
            // The flag must be down after each call, whether it was set or not and whether the
            // topic exists or not.
            ASSERT_EQ(PopupShowsSummary, 0);
        }
    }
    std::memset(GameStatusData, 0, sizeof GameStatusData);
    ResultTextBuffer[0] = TextBuffer[0] = 0;
    PopupTopic = 0;
}

}  // namespace
}  // namespace cwtest
