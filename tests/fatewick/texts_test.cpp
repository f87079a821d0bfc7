// The help passage and the twenty position texts: their count, their framing
// and their length.
#include <string>
#include <vector>

#include "fatewick_fixture.h"
#include "fatewick_texts.h"

namespace fwtest {
namespace {

using namespace fatewick;

// Cuts the text at each separator and keeps the empty pieces, so the result has at least one
// element: an empty text gives one empty piece, and a text ending in the separator gives an empty
// last one. With "a\r\nb" and "\r\n" the first find returns 1, "a" is stored, from becomes 3, and
// the next find fails and stores the rest, "b". The separator must not be empty, or from would
// stop advancing and the loop would never end.
std::vector<std::u16string> Split(const std::u16string& text, const std::u16string& by) {
    std::vector<std::u16string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
        if (at == std::u16string::npos) return parts;
        from = at + by.size();
    }
}

// Every line break is CR LF.
bool OnlyCrLf(const std::u16string& text) {
    // Both halves are checked, since a lone CR is as wrong as a lone LF. The tests on i come first
    // so that neither end of the text is overrun; an empty text passes.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return false;
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) return false;
    }
    return true;
}

TEST(TextsTest, TheHelpPassageNamesTheLevelsAndTheSteps) {
    ASSERT_EQ(InfoHelpTextCount, 1);
    const std::u16string help = InfoHelpText[0];
    EXPECT_LE(help.size(), 2047u);
    EXPECT_GT(help.size(), 600u);
    EXPECT_TRUE(OnlyCrLf(help));
    // Four pieces mean at least three blank lines between paragraphs.
    EXPECT_GE(Split(help, u"\r\n\r\n").size(), 4u);
    // A failure is labelled with the first three characters of the word; for u"78" the third is
    // its terminating null, so a longer prefix would read past the array.
    for (const char16_t* word : {u"'Simple'", u"'Advanced'", u"'Start'", u"Celtic Cross", u"78",
                                 u"22", u"56"})
        EXPECT_NE(help.find(word), std::u16string::npos) << std::string(word, word + 3);
    EXPECT_EQ(help.back() == u'\n', false);
}

TEST(TextsTest, PositionTextsHaveTheirHeadingsAndKeywordLines) {
    // Fatal, because the largest index computed below is (10 - 1) * 2 + 2 - 1 = 19.
    ASSERT_EQ(PositionDetailTextCount, 20);
    static const char16_t* const headings[10][4] = {
        {u"1)Heart of the matter", u"2)Present environment (outer)",
         u"3)Present environment (inner)", u"4)Primary factor"},
        {u"1)Opposing factor", u"2)Factor for change", u"3)Secondary factor",
         u"4)Reinforcing factor"},
        {u"1)Root cause", u"2)Unconscious influence", u"3)Deeper meaning", u"4)Unknown factor"},
        {u"1)Something related to the past", u"2)Receding influence", u"3)Resolved factor",
         u"4)Quality to let go"},
        {u"1)Attitudes and beliefs", u"2)Conscious influence", u"3)Goal or purpose",
         u"4)Alternate future"},
        {u"1)Something related to the future", u"2)Approaching influence",
         u"3)Unresolved factor", u"4)Quality to embrace"},
        {u"1)You as you are", u"2)You as you could be", u"3)You as you present yourself",
         u"4)You as you see yourself (trad.)"},
        {u"1)Outside environment", u"2)Another's point of view", u"3)Another's expectations",
         u"4)You as others see you"},
        {u"1)Guidance", u"2)Key factor", u"3)Hopes and fears (traditional)",
         u"4)Overlooked factor"},
        {u"1)Outcome (overall)", u"2)Outcome (inner state)", u"3)Outcome (actions)",
         u"4)Outcome (effects)"},
    };
    // Keyword lines under each heading at level 2, a row per position; at level 1 each heading has
    // just one.
    static const int advancedLines[10][4] = {{5, 4, 5, 2}, {3, 5, 5, 4}, {4, 4, 4, 3},
                                             {5, 4, 4, 4}, {4, 4, 4, 4}, {6, 4, 4, 3},
                                             {5, 4, 4, 4}, {4, 3, 4, 4}, {5, 4, 4, 4},
                                             {4, 4, 3, 5}};
    for (int n = 1; n <= 10; ++n) {
        for (int level : {1, 2}) {
            SCOPED_TRACE("position " + std::to_string(n) + " level " + std::to_string(level));
            const std::u16string text = PositionDetail(n, level);
            // The two levels of a position lie side by side: position 3 has its texts at 4 and 5.
            EXPECT_EQ(text, std::u16string(PositionDetailText[(n - 1) * 2 + level - 1]));
            EXPECT_LT(text.size(), 2048u);
            EXPECT_TRUE(OnlyCrLf(text));
            // rfind from 0 can match only at the start, so this is a prefix test; it is fatal
            // because the prefix is cut off by length next.
            ASSERT_EQ(text.rfind(u"DETAILED:\r\n\r\n", 0), 0u);
            EXPECT_NE(text.back(), u'\n');
            std::vector<std::u16string> sections =
                Split(text.substr(std::u16string(u"DETAILED:\r\n\r\n").size()), u"\r\n\r\n");
            // Fatal, as the loop below indexes four sections.
            ASSERT_EQ(sections.size(), 4u);
            for (int h = 0; h < 4; ++h) {
                std::vector<std::u16string> lines = Split(sections[size_t(h)], u"\r\n");
                EXPECT_EQ(lines[0], headings[n - 1][h]);
                const int expected = level == 1 ? 1 : advancedLines[n - 1][h];
                // The heading is lines[0], hence the minus one.
                EXPECT_EQ(int(lines.size()) - 1, expected) << "heading " << h + 1;
                for (size_t l = 1; l < lines.size(); ++l) {
                    // The indent is exactly four spaces: a fifth, or nothing after them, fails.
                    EXPECT_EQ(lines[l].rfind(u"    ", 0), 0u);
                    EXPECT_GT(lines[l].size(), 4u);
                    EXPECT_NE(lines[l][4], u' ');
                }
            }
        }
        EXPECT_LT(std::u16string(PositionDetail(n, 1)).size(),
                  std::u16string(PositionDetail(n, 2)).size());
    }
}

}  // namespace
}  // namespace fwtest
