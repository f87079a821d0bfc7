// The prose of the games, stories and analyses: every entry written and in
// its form (the breaks the pages rely on, the fixed openings), and no colour
// named where the same passage serves pots of different colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "innerscope_texts.h"

namespace {

// Keeps the table's own count beside the number the tests expect, so an added or dropped entry
// shows as a difference.
struct Set {
    const char* name;
    const WCHAR* const* texts;
    int count, expected;
    size_t shortest;  // characters an entry has at least
};

// Each code unit outside ASCII becomes one '?', so the result keeps the length of the input and
// can be searched with narrow literals.
std::string Lower(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 128 ? char(std::tolower(int(c))) : '?';
    return out;
}

// The search resumes one unit after each hit, so overlapping matches count: three CR LF pairs in a
// row hold two double breaks, at offsets 0 and 2.
size_t Count(const std::u16string& text, const std::u16string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

bool EndsWith(const std::u16string& text, const std::u16string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The numbers in a row are the expected count, then the least length. A table gets the general
// checks of the first test only through its row here.
const std::vector<Set>& Sets() {
    static const std::vector<Set> sets = {
        {"PaintTestText", PaintTestText, PaintTestTextCount, 30, 120},
        {"ImageTestText", ImageTestText, ImageTestTextCount, 9, 300},
        {"ChoiceGameText", ChoiceGameText, ChoiceGameTextCount, 30, 80},
        {"StoryPromptText", StoryPromptText, StoryPromptTextCount, 20, 25},
        {"StoryParagraphText", StoryParagraphText, StoryParagraphTextCount, 16, 120},
        {"StoryText", StoryText, StoryTextCount, 9, 180},
        {"StoryOptionText", StoryOptionText, StoryOptionTextCount, 36, 8},
        {"StoryInterpretationText", StoryInterpretationText, StoryInterpretationTextCount, 36, 180},
        {"ColourTestText", ColourTestText, ColourTestTextCount, 9, 350},
        {"TreeText", TreeText, TreeTextCount, 21, 400},
        {"BirthdayColourText", BirthdayColourText, BirthdayColourTextCount, 20, 300},
        {"ChineseSignText", ChineseSignText, ChineseSignTextCount, 24, 200},
        {"PastLifeProfileText", PastLifeProfileText, PastLifeProfileTextCount, 16, 60},
        {"PastLifeLessonText", PastLifeLessonText, PastLifeLessonTextCount, 24, 40},
    };
    return sets;
}

TEST(GamesTexts, EverySetIsCountedAndWrittenThrough) {
    for (const Set& set : Sets()) {
        SCOPED_TRACE(set.name);
        // A wrong count is reported but does not end the test; the loop runs to the table's own
        // count, not to the expected one.
        EXPECT_EQ(set.count, set.expected);
        for (int i = 0; i < set.count; ++i) {
            const std::u16string text = set.texts[i];
            EXPECT_GE(text.size(), set.shortest) << "entry " << i;
            EXPECT_LT(text.size(), 1400u) << "entry " << i;
            const std::string lower = Lower(text);
            for (const char* stand : {"placeholder", "todo", "tbd", "to be written", "will hold", "lorem"})
                EXPECT_EQ(lower.find(stand), std::string::npos) << "entry " << i << ": " << stand;
            // Every break is CR LF, but in the option labels, drawn line by line.
            for (size_t k = 0; k < text.size(); ++k) {
                // A label may hold a bare LF but no CR. Elsewhere an LF needs a CR right before
                // it, and k > 0 keeps an LF at the very start from reading before the text.
                if (std::string(set.name) == "StoryOptionText") {
                    EXPECT_NE(text[k], u'\r');
                } else if (text[k] == u'\n') {
                    EXPECT_TRUE(k > 0 && text[k - 1] == u'\r') << "entry " << i;
                }
            }
        }
    }
}

TEST(GamesTexts, PaintPassagesCarryTheirOwnBreaksAndNameNoColour) {
    // The same passage serves pots of different colours.
    const char* colours[] = {"red",  "green", "blue",  "yellow", "white", "black",  "grey",
                             "gray", "pink",  "brown", "orange", "purple", "silver", "golden"};
    for (int i = 0; i < PaintTestTextCount; ++i) {
        const std::u16string text = PaintTestText[i];
        // Five passages to a table: entries 10 to 14 (table 2) and 25 to 29 (table 5) must not end
        // in an empty line, the others must. Entry 7 falls in table 1 and so needs the break.
        const int table = i / 5;
        const bool endsView = table == 2 || table == 5;
        EXPECT_EQ(EndsWith(text, u"\r\n\r\n"), !endsView) << i;
        EXPECT_NE(text[0], u'\r') << i;
        std::string lower = Lower(text);
        // Punctuation becomes spaces so that colours match as whole words: "Red, then" ends up as
        // " red  then " and is caught, while "covered" passes.
        for (char& c : lower)
            if (!std::isalpha(static_cast<unsigned char>(c))) c = ' ';
        // Without this padding a colour that is the first or last word would lack a space on one
        // side and be missed.
        lower = " " + lower + " ";
        for (const char* colour : colours)
            EXPECT_EQ(lower.find(" " + std::string(colour) + " "), std::string::npos) << i << " " << colour;
    }
}

// The checks go by position in the tables, so reordering entries breaks them even when the texts
// are unchanged.
TEST(GamesTexts, FixedFormsOfTheChoiceGamesAndReadings) {
    // The funeral story: four short lines, an empty line before the last.
    const std::u16string story = ChoiceGameText[23];
    EXPECT_EQ(Count(story, u"\r\n"), 4u);
    EXPECT_EQ(Count(story, u"\r\n\r\n"), 1u);
    EXPECT_LT(story.rfind(u"\r\n\r\n"), story.size());
    EXPECT_NE(story.find(u"sister"), std::u16string::npos);
    const std::u16string model = ChoiceGameText[24];
    EXPECT_TRUE(EndsWith(model, u"'\r\n\r\n"));
    EXPECT_EQ(Count(model, u"\r\n'"), 1u);  // the motive on its own line, in quotes
    EXPECT_EQ(std::u16string(ChoiceGameText[25]).substr(0, 4), u"\r\n\r\n");
    // These open with exactly one break, unlike entry 25 with its two: the third character must
    // not begin another.
    for (int i = 26; i <= 29; ++i) {
        EXPECT_EQ(std::u16string(ChoiceGameText[i]).substr(0, 2), u"\r\n") << i;
        EXPECT_NE(ChoiceGameText[i][2], u'\r') << i;
    }
    // The image readings: two paragraphs; the colour evaluations: their paragraphs.
    for (int i = 0; i < ImageTestTextCount; ++i)
        EXPECT_EQ(Count(ImageTestText[i], u"\r\n\r\n"), 1u) << i;
    for (int i = 0; i < ColourTestTextCount; ++i) {
        const std::u16string text = ColourTestText[i];
        EXPECT_EQ(Count(text, u"Attributes: "), 1u) << i;
        EXPECT_EQ(Count(text, u"\r\n\r\nCharacteristics: "), 1u) << i;
        // Entries 0 to 5 open with a planet or gemstone and carry one musical note; 6 to 8 open
        // with their attributes. Comparing with !spectrum checks both directions, and rfind from
        // position 0 is a prefix test.
        const bool spectrum = i < 6;
        EXPECT_EQ(text.rfind(u"Attributes:", 0) == 0, !spectrum) << i;
        if (spectrum) {
            EXPECT_TRUE(text.rfind(u"Planet:", 0) == 0 || text.rfind(u"Gemstone:", 0) == 0) << i;
            EXPECT_EQ(Count(text, u"Musical Note: "), 1u) << i;
        }
    }
    // Passages the pages frame themselves hold no break.
    for (const auto& [texts, count] : {std::pair{StoryParagraphText, StoryParagraphTextCount},
                                       std::pair{StoryPromptText, StoryPromptTextCount},
                                       std::pair{TreeText, TreeTextCount},
                                       std::pair{BirthdayColourText, BirthdayColourTextCount},
                                       std::pair{PastLifeProfileText, PastLifeProfileTextCount},
                                       std::pair{PastLifeLessonText, PastLifeLessonTextCount}})
        for (int i = 0; i < count; ++i) EXPECT_EQ(std::u16string(texts[i]).find(u'\r'), std::u16string::npos);
}

// The very last character is compared, so a space or break after the question mark fails too.
TEST(GamesTexts, EachOneQuestionStoryEndsInItsQuestion) {
    for (int i = 0; i < StoryTextCount; ++i) {
        const std::u16string text = StoryText[i];
        EXPECT_TRUE(EndsWith(text, u"?")) << i;
        // The search is case-sensitive: "The " in ordinary prose passes, a heading in capitals
        // does not.
        EXPECT_EQ(text.find(u"THE "), std::u16string::npos) << "the page writes the heading: " << i;
    }
}

}  // namespace
