// The trait tests' texts: every test's questions in its group's table, each
// one paragraph that fits the question box whole on every screen, and the
// explanations that the Conclusion Details pop-up composes.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "innerscope.h"
#include "innerscope_texts.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// The five groups' tables and the question counts of their tests, in order.
struct Group {
    char letter;
    const WCHAR* const* texts;
    int size;
    std::vector<int> counts;
    bool asks;  // questions to the user; otherwise statements to agree with
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {'A', GroupAQuestionText, GroupAQuestionTextCount, {30, 30, 31, 31, 31, 31, 31}, true},
        {'B', GroupBQuestionText, GroupBQuestionTextCount, {31, 31, 31, 31, 31, 25, 31}, true},
        {'C', GroupCQuestionText, GroupCQuestionTextCount, {31, 31, 31, 31, 31, 31, 31}, true},
        {'D', GroupDQuestionText, GroupDQuestionTextCount, {42, 35, 34, 35}, false},
        {'E', GroupEQuestionText, GroupEQuestionTextCount, {29, 24, 24, 50, 27, 27, 26}, false},
    };
    return groups;
}

struct Question {
    int test;      // 1..32 through all groups
    int number;    // 1..count within the test
    bool asks;
    std::u16string text;
    std::string Where() const { return "test " + std::to_string(test) + " question " + std::to_string(number); }
};

std::vector<Question> AllQuestions() {
    std::vector<Question> all;
    int test = 0;
    for (const Group& g : Groups()) {
        int entry = 0;
        for (int count : g.counts) {
            ++test;
            for (int q = 1; q <= count && entry < g.size; ++q) all.push_back({test, q, g.asks, g.texts[entry++]});
        }
    }
    return all;
}

TEST(InnerscopeTexts, EachGroupHoldsItsTestsQuestionsAndNothingElse) {
    int total = 0;
    for (const Group& g : Groups()) {
        int sum = 0;
        for (int count : g.counts) sum += count;
        EXPECT_EQ(g.size, sum) << "group " << g.letter;
        total += sum;
    }
    EXPECT_EQ(total, 996);
    EXPECT_EQ(AllQuestions().size(), 996u);
}

TEST(InnerscopeTexts, QuestionsAreSingleParagraphsInTheirGroupsVoice) {
    std::set<std::u16string> seen;
    for (const Question& q : AllQuestions()) {
        SCOPED_TRACE(q.Where() + ": " + Narrow(q.text));
        EXPECT_GE(q.text.size(), 16u);
        EXPECT_LE(q.text.size(), 137u);
        EXPECT_EQ(q.text.find_first_of(u"\r\n\t"), std::u16string::npos);
        EXPECT_EQ(q.text.find(u"  "), std::u16string::npos);
        ASSERT_FALSE(q.text.empty());
        EXPECT_NE(q.text.front(), u' ');
        EXPECT_NE(q.text.back(), u' ');
        if (q.asks) {
            EXPECT_EQ(q.text.back(), u'?');
        } else {
            EXPECT_EQ(q.text.find(u'?'), std::u16string::npos);
            EXPECT_TRUE(q.text.back() == u'.' || q.text.back() == u'!');
        }
        EXPECT_TRUE(seen.insert(q.text).second) << "asked twice";
    }
}

// The question box of each screen in device pixels (the logical box doubled on
// the large screens, where the font's height is 2h-1) and the bold Tahoma the
// question page draws in.
struct Box {
    const char* modes;
    int width, height, fontHeight;
};

TEST(InnerscopeTexts, EveryQuestionFitsTheQuestionBoxOnEveryScreen) {
    const Box boxes[] = {
        {"1 and 5", 224, 84, 16},
        {"2", 304, 84, 16},
        {"3 and 6", 448, 168, 31},
        {"4", 608, 168, 31},
    };
    const std::vector<Question> all = AllQuestions();
    for (const Box& box : boxes) {
        HDC dc = CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight = box.fontHeight;
        lf.lfWeight = 700;
        std::u16string face = u"Tahoma";
        face.copy(lf.lfFaceName, face.size());
        HFONT font = CreateFontIndirectW(&lf);
        HGDIOBJ previous = SelectObject(dc, font);
        for (const Question& q : all) {
            RECT r{0, 0, box.width, 10 * box.height};
            DrawTextW(dc, q.text.c_str(), -1, &r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            EXPECT_LE(r.bottom, box.height) << "modes " << box.modes << ", " << q.Where() << ": " << Narrow(q.text);
            EXPECT_LE(r.right, box.width) << "modes " << box.modes << ", " << q.Where() << ": " << Narrow(q.text);
        }
        SelectObject(dc, previous);
        DeleteObject(font);
        DeleteDC(dc);
    }
}

// The question files beside this test's sources.
std::string QuestionFile(char group) {
    std::string here = __FILE__;
    std::string root = here.substr(0, here.rfind("/tests/innerscope/"));
    return root + "/resources/innerscope/texts/QuestionsGroup" + group + ".txt";
}

// "1-3, 5, 7-9" as question numbers.
std::vector<int> Numbers(const std::string& ranges) {
    std::vector<int> out;
    auto digit = [&](size_t i) { return i < ranges.size() && std::isdigit(static_cast<unsigned char>(ranges[i])); };
    auto number = [&](size_t& i) {
        int n = 0;
        for (; digit(i); ++i) n = n * 10 + (ranges[i] - '0');
        return n;
    };
    for (size_t i = 0; i < ranges.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        const int from = number(i);
        int to = from;
        if (i < ranges.size() && ranges[i] == '-' && digit(i + 1)) to = number(++i);
        for (int n = from; n <= to; ++n) out.push_back(n);
    }
    return out;
}

// Reads a line's parts in order; once a part is not there, it reads nothing.
struct Reader {
    std::string_view rest;
    bool ok = true;

    bool Literal(std::string_view text) {
        ok = ok && rest.substr(0, text.size()) == text;
        if (ok) rest.remove_prefix(text.size());
        return ok;
    }
    int Number() {
        size_t n = 0;
        while (n < rest.size() && std::isdigit(static_cast<unsigned char>(rest[n]))) ++n;
        ok = ok && n > 0 && n < 9;
        if (!ok) return 0;
        const int value = std::stoi(std::string(rest.substr(0, n)));
        rest.remove_prefix(n);
        return value;
    }
    // Some text up to `end`, which is left to read.
    std::string Until(char end) {
        const size_t n = rest.find(end);
        ok = ok && n != 0 && n != std::string_view::npos;
        if (!ok) return std::string();
        std::string text(rest.substr(0, n));
        rest.remove_prefix(n);
        return text;
    }
    // Question numbers, commas, dashes and spaces, up to the space before
    // what follows them.
    std::string Ranges() {
        size_t n = 0;
        while (n < rest.size() && std::string_view("0123456789, -").find(rest[n]) != std::string_view::npos) ++n;
        if (n > 0 && rest[n - 1] == ' ') --n;
        ok = ok && n > 0;
        if (!ok) return std::string();
        std::string text(rest.substr(0, n));
        rest.remove_prefix(n);
        return text;
    }
};

// A test's note on its key: the questions a YES counts for and against,
// and how many of each.
struct KeyNote {
    std::string yes, no;
    int yesCount = 0, noCount = 0;
};

// Finds in a note: a YES points to "..." on RANGES (the N keyed Y) and to
// "..." on RANGES (the N keyed N).
bool FindKeyNote(const std::string& note, KeyNote* out) {
    const std::string start = "a YES points to \"";
    for (size_t at = note.find(start); at != std::string::npos; at = note.find(start, at + 1)) {
        Reader r{std::string_view(note).substr(at + start.size())};
        r.Until('"');
        r.Literal("\" on ");
        out->yes = r.Ranges();
        r.Literal(" (the ");
        out->yesCount = r.Number();
        r.Literal(" keyed Y) and to \"");
        r.Until('"');
        r.Literal("\" on ");
        out->no = r.Ranges();
        r.Literal(" (the ");
        out->noCount = r.Number();
        if (r.Literal(" keyed N)")) return true;
    }
    return false;
}

// "## Test N, ...": the test's number, else 0.
int NoteStart(const std::string& line) {
    Reader r{line};
    r.Literal("## Test ");
    const int test = r.Number();
    return r.Literal(", ") ? test : 0;
}

// "@@ ENTRY TTEST QQUESTION", the whole line.
bool Label(const std::string& line, int* entry, int* test, int* question) {
    Reader r{line};
    r.Literal("@@ ");
    *entry = r.Number();
    r.Literal(" T");
    *test = r.Number();
    r.Literal(" Q");
    *question = r.Number();
    return r.ok && r.rest.empty();
}

// Each test's note in its group's file records the questions a YES was written
// to count for and against; that record must be the key the test is scored by,
// and the entries' labels must follow the tests and questions in order.
TEST(InnerscopeTexts, EachTestsQuestionsWereWrittenAgainstTheKeyItIsScoredBy) {
    std::vector<int> counts{0};
    for (const Group& g : Groups()) counts.insert(counts.end(), g.counts.begin(), g.counts.end());
    int test = 0;
    for (const Group& g : Groups()) {
        std::ifstream in(QuestionFile(g.letter));
        ASSERT_TRUE(in) << QuestionFile(g.letter);
        std::string line, note;
        int entry = 0, question = 0, noted = 0;
        auto checkNote = [&]() {
            KeyNote key;
            ASSERT_TRUE(FindKeyNote(note, &key)) << "test " << noted << ": " << note;
            ASSERT_TRUE(noted >= 1 && noted <= 32);
            std::string written(size_t(counts[size_t(noted)]), '?');
            for (int n : Numbers(key.yes))
                if (n >= 1 && n <= int(written.size())) written[size_t(n - 1)] = written[size_t(n - 1)] == '?' ? 'Y' : '!';
            for (int n : Numbers(key.no))
                if (n >= 1 && n <= int(written.size())) written[size_t(n - 1)] = written[size_t(n - 1)] == '?' ? 'N' : '!';
            EXPECT_EQ(written, std::string(innerscope::TestKey(noted))) << "test " << noted;
            EXPECT_EQ(Numbers(key.yes).size(), size_t(key.yesCount)) << "test " << noted;
            EXPECT_EQ(Numbers(key.no).size(), size_t(key.noCount)) << "test " << noted;
        };
        while (std::getline(in, line)) {
            int labelEntry = 0, labelTest = 0, labelQuestion = 0;
            if (const int started = NoteStart(line)) {
                noted = started;
                EXPECT_EQ(noted, test + 1) << "group " << g.letter;
                test = noted;
                question = 0;
                note = line.substr(3);
            } else if (line.rfind("## ", 0) == 0 && question == 0) {
                note += " " + line.substr(3);
            } else if (Label(line, &labelEntry, &labelTest, &labelQuestion)) {
                if (question == 0) checkNote();
                ++question;
                EXPECT_EQ(labelEntry, entry++) << line;
                EXPECT_EQ(labelTest, test) << line;
                EXPECT_EQ(labelQuestion, question) << line;
            }
        }
        EXPECT_EQ(entry, g.size) << "group " << g.letter;
    }
    EXPECT_EQ(test, 32);
}

bool OnlyCrLfBreaks(const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return false;
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) return false;
    }
    return true;
}

bool EndsWith(const std::u16string& text, const std::u16string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(InnerscopeTexts, TheClosingPassageIsAHeadingAndOneParagraph) {
    ASSERT_EQ(CompareClosingTextCount, 1);
    const std::u16string closing = CompareClosingText[0];
    const std::u16string heading = u"HOW DO YOU COMPARE?\r\n";
    ASSERT_EQ(closing.rfind(heading, 0), 0u);
    EXPECT_EQ(closing.find(u'\n', heading.size()), std::u16string::npos);
    EXPECT_EQ(closing.find(u'\r', heading.size()), std::u16string::npos);
    EXPECT_GT(closing.size(), heading.size() + 200);
}

// Piece 1 opens on an empty line; every piece ends in one or two line breaks,
// except that test 30's first piece runs on into its second on the same line.
TEST(InnerscopeTexts, ExplanationsAreThreePiecesThatComposeWithinTheBuffer) {
    ASSERT_EQ(ExplanationTextCount, 96);
    const std::u16string closing = CompareClosingText[0];
    std::set<std::u16string> seen;
    for (int test = 1; test <= 32; ++test) {
        std::u16string composed;
        for (int piece = 1; piece <= 3; ++piece) {
            const std::u16string text = ExplanationText[(test - 1) * 3 + piece - 1];
            SCOPED_TRACE("test " + std::to_string(test) + " piece " + std::to_string(piece) + ": " + Narrow(text.substr(0, 60)));
            EXPECT_TRUE(OnlyCrLfBreaks(text));
            EXPECT_GE(text.size(), 53u);
            EXPECT_LE(text.size(), 586u);
            EXPECT_EQ(text.find(u"\r\n\r\n\r\n"), std::u16string::npos);
            if (piece == 1) {
                EXPECT_EQ(text.rfind(u"\r\n", 0), 0u);
                EXPECT_NE(text.rfind(u"\r\n\r\n", 0), 0u);
            } else {
                EXPECT_NE(text.rfind(u"\r\n", 0), 0u);
            }
            if (test == 30 && piece == 1) {
                EXPECT_FALSE(EndsWith(text, u"\n"));
                EXPECT_EQ(ExplanationText[(test - 1) * 3 + 1][0], u' ') << "the run-on piece starts a new sentence";
            } else {
                EXPECT_TRUE(EndsWith(text, u"\r\n"));
            }
            EXPECT_TRUE(seen.insert(text).second) << "a piece given twice";
            composed += text;
        }
        composed += closing;
        EXPECT_LE(composed.size(), 2047u) << "test " << test;
    }
}

}  // namespace
