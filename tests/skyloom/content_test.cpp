// The check of Skyloom's content sets: every entry of every set framed as its
// page shows it, in its size range, with its paragraphs, its line breaks and
// its characters; the entries that must be one passage are one, every other
// passage is its own and shares no run of twelve words with another; the
// famous people are born inside their sign's dates; and every composed page
// fits its buffer whole.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "skyloom_fixture.h"
#include "skyloom_texts.h"

namespace sltest {
namespace {

using namespace skyloom;
using Text = std::u16string;

// Sign numbers run from 1 to 12 in this order, which is not the calendar's, and tables are read at
// sign - 1. CompatibilitySets and Dates must keep the same order. The spelling of the ninth sign
// is the one the page headers and the text file names use, so correcting it here alone would break
// both checks.
const char16_t* const SignWords[12] = {u"Aries",  u"Leo",   u"Sagittarius", u"Taurus",
                                       u"Virgo",  u"Capricorn", u"Gemini", u"Libra",
                                       u"Aquarious", u"Cancer", u"Scorpio", u"Pisces"};
constexpr int Sagittarius = 3, Taurus = 4, Virgo = 5, Capricorn = 6, Gemini = 7, Libra = 8,
              Cancer = 10, Leo = 2, Scorpio = 11;

// Each set holds 48 entries, four pages for each of twelve lovers, at (lover - 1) * 4 + page - 1.
// Leo with Scorpio, page 2, is therefore entry (11 - 1) * 4 + 1 = 41 of the second set.
const WCHAR* const* const CompatibilitySets[12] = {
    CompatibilityAriesText,  CompatibilityLeoText,     CompatibilitySagittariusText,
    CompatibilityTaurusText, CompatibilityVirgoText,   CompatibilityCapricornText,
    CompatibilityGeminiText, CompatibilityLibraText,   CompatibilityAquariousText,
    CompatibilityCancerText, CompatibilityScorpioText, CompatibilityPiscesText,
};

// Characters outside ASCII become question marks, which is enough for messages. The sign words are
// pure ASCII and come through unchanged, so the result can also be used in file names and compared
// with headings.
std::string Narrow(const Text& text) {
    std::string s;
    for (char16_t c : text) s += c < 0x80 ? char(c) : '?';
    return s;
}

// The result has at least one part, and separators that touch, or stand at an end, give empty
// parts: an empty text yields one empty part. The separator must not be empty, because the search
// position would then never advance and the loop would not end.
std::vector<Text> Split(const Text& text, const Text& by) {
    std::vector<Text> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == Text::npos ? Text::npos : at - from));
        if (at == Text::npos) return parts;
        from = at + by.size();
    }
}
// A text that ends in an empty line yields an extra empty paragraph at the end. Callers that check
// such texts cut the last four units off first.
std::vector<Text> Paragraphs(const Text& text) { return Split(text, u"\r\n\r\n"); }
std::vector<Text> Lines(const Text& text) { return Split(text, u"\r\n"); }
// Searching backwards from position 0 tests that position alone, so a long text is not scanned
// when it does not match.
bool StartsWith(const Text& text, const Text& start) { return text.rfind(start, 0) == 0; }
bool EndsWith(const Text& text, const Text& end) {
    // The size is compared first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The rules of form every text keeps: breaks only as CR LF, no more than one
// empty line in a row, no tab, no blank or break at either end (a text that
// must end in an empty line says so), and only the characters its set allows.
::testing::AssertionResult WellFormed(const Text& text, const Text& extraCharacters = u"",
                                      bool endsInEmptyLine = false) {
    if (text.empty()) return ::testing::AssertionFailure() << "empty";
    // The limit counts UTF-16 units, and each line break takes two of them.
    if (text.size() > 2047) return ::testing::AssertionFailure() << "over 2047 units";
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The pair is checked from both sides: a CR needs an LF after it and an LF needs a CR
        // before it. A lone one of either kind fails, and so does the reversed pair. The bounds
        // are tested first so that no neighbour outside the text is read.
        if (c == u'\r') {
            if (i + 1 == text.size() || text[i + 1] != u'\n')
                return ::testing::AssertionFailure() << "a CR without LF at " << i;
        } else if (c == u'\n') {
            if (i == 0 || text[i - 1] != u'\r')
                return ::testing::AssertionFailure() << "an LF without CR at " << i;
        } else if (c < 0x20 || c > 0x7E) {
            // Control characters land here as well as those beyond ASCII, so a tab is refused
            // unless the caller lists it among the extra characters.
            if (extraCharacters.find(c) == Text::npos)
                return ::testing::AssertionFailure() << "character " << std::hex << int(c) << " at "
                                                     << std::dec << i;
        }
    }
    // Two breaks in a row make one empty line and three make two, so three is the first forbidden
    // run.
    if (text.find(u"\r\n\r\n\r\n") != Text::npos)
        return ::testing::AssertionFailure() << "two empty lines in a row";
    Text body = text;
    if (endsInEmptyLine) {
        if (!EndsWith(text, u"\r\n\r\n") || EndsWith(text, u"\r\n\r\n\r\n"))
            return ::testing::AssertionFailure() << "does not end in one empty line";
        // The permitted ending is removed before the checks of the edges, which then apply to the
        // remaining text just as they do to a text without such an ending.
        body = text.substr(0, text.size() - 4);
    }
    for (const Text& line : Lines(body))
        if (!line.empty() && (line.front() == u' ' || line.back() == u' '))
            return ::testing::AssertionFailure() << "a line begins or ends with a blank: "
                                                 << Narrow(line);
    // By now each CR is known to be followed by an LF, so looking for CR at the front and LF at
    // the back catches a whole break at either end. The test for empty comes first because front
    // and back need at least one character.
    if (body.empty() || body.front() == u'\r' || body.back() == u'\n')
        return ::testing::AssertionFailure() << "begins or ends with a line break";
    return ::testing::AssertionSuccess();
}

// A paragraph is one line of text.
bool OneLineParagraphs(const Text& text) {
    // An empty paragraph fails too, so a text ending in an empty line does not pass unless its
    // ending has been cut off.
    for (const Text& p : Paragraphs(text))
        if (p.empty() || p.find(u"\r\n") != Text::npos) return false;
    return true;
}

// Sizes and paragraph counts of finished prose.
::testing::AssertionResult Sized(const Text& text, size_t shortest, size_t longest,
                                 size_t fewestParagraphs, size_t mostParagraphs) {
    // Both ranges include their ends. Headings count as paragraphs and line breaks count towards
    // the size, so the limits given by callers cover the text as stored, not just its prose.
    const size_t paragraphs = Paragraphs(text).size();
    if (text.size() < shortest || text.size() > longest)
        return ::testing::AssertionFailure() << text.size() << " characters, not " << shortest
                                             << ".." << longest;
    if (paragraphs < fewestParagraphs || paragraphs > mostParagraphs)
        return ::testing::AssertionFailure() << paragraphs << " paragraphs, not " << fewestParagraphs
                                             << ".." << mostParagraphs;
    return ::testing::AssertionSuccess();
}

// Every passage of every set, each shared one once, with a name for messages.
struct Passage {
    std::string name;
    Text text;
};

// Duplicates are dropped by exact text and the first name is kept. The passages that are shared on
// purpose would otherwise be reported by the check for common word runs. The one Leo and Scorpio
// share appears as Leo's entry 41, because Leo's set is added first.
std::vector<Passage> AllPassages() {
    std::vector<Passage> all;
    std::set<Text> seen;
    auto add = [&](const std::string& name, const Text& text) {
        if (seen.insert(text).second) all.push_back({name, text});
    };
    for (int s = 0; s < 12; ++s)
        for (int e = 0; e < 48; ++e)
            add(Narrow(SignWords[s]) + " compatibility " + std::to_string(e), CompatibilitySets[s][e]);
    for (int e = 0; e < ForecastTextCount; ++e) add("forecast " + std::to_string(e), ForecastText[e]);
    for (int e = 0; e < SignProfileTextCount; ++e)
        add("sign profile " + std::to_string(e), SignProfileText[e]);
    add("problems introduction", ProblemsIntroText[0]);
    struct Set {
        const char* name;
        const WCHAR* const* texts;
        int count;
    } sets[] = {{"life path", LifePathText, LifePathTextCount},
                {"birth day", BirthDayText, BirthDayTextCount},
                {"challenge", ChallengeText, ChallengeTextCount},
                {"pinnacle", PinnacleText, PinnacleTextCount},
                {"period", PeriodText, PeriodTextCount},
                {"personal year", PersonalYearText, PersonalYearTextCount},
                {"pinnacle note", PinnacleNoteText, PinnacleNoteTextCount},
                {"period note", PeriodNoteText, PeriodNoteTextCount}};
    for (const Set& set : sets)
        for (int e = 0; e < set.count; ++e) add(std::string(set.name) + " " + std::to_string(e), set.texts[e]);
    return all;
}

// ---------------------------------------------------------------------------
// Love compatibility
// ---------------------------------------------------------------------------
TEST(ContentTest, CompatibilityPagesAreFramedAndSized) {
    // The loops cover 12 x 12 x 4 = 576 pages, a sign paired with itself included. The ranges for
    // each page number span all pairs, so a new text that is longer or shorter than its kind needs
    // its range changed as well.
    for (int iAm = 1; iAm <= 12; ++iAm)
        for (int lover = 1; lover <= 12; ++lover)
            for (int page = 1; page <= 4; ++page) {
                const Text text = CompatibilitySets[iAm - 1][(lover - 1) * 4 + page - 1];
                SCOPED_TRACE(Narrow(SignWords[iAm - 1]) + " with " + Narrow(SignWords[lover - 1]) +
                             ", page " + std::to_string(page));
                // The two extra characters are the curly single quotation marks; the straight one
                // is already within ASCII.
                EXPECT_TRUE(WellFormed(text, u"\u2018\u2019"));
                EXPECT_TRUE(OneLineParagraphs(text));
                if (page == 1) {
                    const Text header =
                        Text(u"I am ") + SignWords[iAm - 1] + u", My Lover is " + SignWords[lover - 1];
                    // The fixed words take 5 + 14 = 19 units. Leo with Leo adds 3 + 3 and gives
                    // 25, the shortest header; Sagittarius with Sagittarius adds 11 + 11 and gives
                    // 41, the longest. A changed spelling or wording can move these bounds.
                    EXPECT_GE(header.size(), 25u);
                    EXPECT_LE(header.size(), 41u);
                    ASSERT_TRUE(StartsWith(text, header + u"\r\n\r\n")) << Narrow(text.substr(0, 60));
                    // The header is a paragraph of its own, so two to four paragraphs mean one to
                    // three of prose.
                    EXPECT_TRUE(Sized(text, 140, 1637, 2, 4));
                } else {
                    EXPECT_FALSE(StartsWith(text, u"I am ")) << "only page 1 has the header";
                }
                if (page == 2) {
                    EXPECT_TRUE(Sized(text, 127, 1111, 1, 1));
                }
                if (page == 3) {
                    EXPECT_TRUE(Sized(text, 118, 1340, 1, 2));
                }
                if (page == 4) {
                    EXPECT_TRUE(Sized(text, 23, 643, 1, 1));
                }
            }
}

// Above each pair's four passages a note gives the ratings they are written
// for ("## Pisces with Scorpio: 9 / 9 / 7."); they must be the ones the
// reading shows beside the pages.  The notes spell Aquarius as it is spelt.
TEST(ContentTest, EveryPairsNoteCarriesTheTablesRatings) {
    // The notes spell the ninth sign differently from SignWords, so headings are matched through
    // this function while the file name keeps the SignWords spelling.
    auto noted = [](int sign) { return sign == 9 ? std::string("Aquarius") : Narrow(SignWords[sign - 1]); };
    int pairs = 0;
    for (int iAm = 1; iAm <= 12; ++iAm) {
        const std::string me = Narrow(SignWords[iAm - 1]);
        // The directory comes from the build as a macro. The test reads the text sources
        // themselves, because the notes are compared with the table and are not looked up in the
        // compiled sets.
        std::ifstream file(std::string(LF_SKYLOOM_TEXTS) + "/Compatibility" + me + ".txt");
        ASSERT_TRUE(file) << me;
        for (std::string line; std::getline(file, line);) {
            const std::string start = "## " + noted(iAm) + " with ";
            if (line.rfind(start, 0) != 0) continue;
            std::istringstream note(line.substr(start.size()));
            std::string lover;
            int ratings[3] = {};
            char slash1 = 0, slash2 = 0;
            // For "Scorpio: 9 / 9 / 7." this takes "Scorpio" and swallows the colon. The next line
            // reads 9, a slash, 9, a slash and 7, skipping the blanks, and leaves the full stop
            // unread. A missing number puts the stream in a failed state, which the assertion
            // below catches.
            std::getline(note, lover, ':');
            note >> ratings[0] >> slash1 >> ratings[1] >> slash2 >> ratings[2];
            SCOPED_TRACE(line);
            ASSERT_TRUE(note && slash1 == '/' && slash2 == '/');
            int loverSign = 0;
            for (int s = 1; s <= 12; ++s)
                if (noted(s) == lover) loverSign = s;
            // Zero means the name after "with" matched no sign; going on would ask for the rating
            // of a sign that does not exist.
            ASSERT_NE(loverSign, 0);
            for (int aspect = 1; aspect <= 3; ++aspect)
                EXPECT_EQ(ratings[aspect - 1], CompatibilityRating(aspect, iAm, loverSign)) << aspect;
            ++pairs;
        }
    }
    // There are 12 x 12 pairs. Without this count a changed heading format would match no line,
    // and the test would pass without having compared anything.
    EXPECT_EQ(pairs, 144);
}

TEST(ContentTest, OnlyLeoAndScorpioShareAPassage) {
    // The two signs read the same second page from either side: entry (11 - 1) * 4 + 1 = 41 of
    // Leo's set and entry (2 - 1) * 4 + 1 = 5 of Scorpio's.
    const Text leoScorpio = CompatibilityLeoText[(Scorpio - 1) * 4 + 1];
    EXPECT_EQ(leoScorpio, Text(CompatibilityScorpioText[(Leo - 1) * 4 + 1]));
    std::map<Text, std::string> seen;
    for (int s = 0; s < 12; ++s)
        for (int e = 0; e < 48; ++e) {
            const Text text = CompatibilitySets[s][e];
            const std::string name = Narrow(SignWords[s]) + " " + std::to_string(e);
            // When the text is already there, emplace leaves the map alone and returns the earlier
            // entry, whose name then goes into the message.
            auto [at, fresh] = seen.emplace(text, name);
            if (!fresh) {
                EXPECT_EQ(text, leoScorpio) << name << " repeats " << at->second;
            }
        }
    // 576 entries less the one repeat. The loop accepts any number of copies of the shared
    // passage, so it is this total that limits it to a single repeat.
    EXPECT_EQ(seen.size(), 575u);
}

// ---------------------------------------------------------------------------
// The 2007 forecast
// ---------------------------------------------------------------------------
TEST(ContentTest, ForecastPagesAreFramedAndSized) {
    ASSERT_EQ(ForecastTextCount, 48);
    struct Page {
        const char16_t* heading;
        size_t shortest, longest;
    } pages[4] = {{u"LIFE:", 487, 816}, {u"LOVE:", 510, 715}, {u"LOOT:", 486, 822}, {u"LUCK:", 441, 729}};
    // The compatibility texts are gathered first so that each forecast can also be checked against
    // them, not only against the other forecasts.
    std::set<Text> compatibility;
    for (int s = 0; s < 12; ++s)
        for (int e = 0; e < 48; ++e) compatibility.insert(CompatibilitySets[s][e]);
    std::set<Text> seen;
    for (int sign = 1; sign <= 12; ++sign)
        for (int page = 1; page <= 4; ++page) {
            SCOPED_TRACE(Narrow(SignWords[sign - 1]) + " " + Narrow(pages[page - 1].heading));
            const Text text = ForecastText[(sign - 1) * 4 + page - 1];
            EXPECT_TRUE(WellFormed(text, u"\u2018\u2019"));
            EXPECT_TRUE(StartsWith(text, Text(pages[page - 1].heading) + u"\r\n\r\n"));
            EXPECT_TRUE(OneLineParagraphs(text));
            EXPECT_EQ(Paragraphs(text).size(), 2u);
            // The sizes include the heading and its empty line: "LIFE:" and two breaks make 9
            // units, so the shortest permitted LIFE page has 478 units of prose.
            EXPECT_TRUE(Sized(text, pages[page - 1].shortest, pages[page - 1].longest, 2, 2));
            EXPECT_TRUE(seen.insert(text).second) << "a passage twice";
            EXPECT_EQ(compatibility.count(text), 0u) << "a compatibility passage";
        }
}

// ---------------------------------------------------------------------------
// The sign profile
// ---------------------------------------------------------------------------
Text Profile(int sign, int topic) { return SignProfileText[(sign - 1) * 10 + topic - 1]; }

// The signs' dates (month, day), as the sign grids show them.
struct SignDates {
    int fromMonth, fromDay, toMonth, toDay;
};
// The rows follow the sign numbers, not the calendar. Row 6, Capricorn, runs from 22 December to
// 19 January, so its first month is greater than its last, and a day has to be checked within its
// own month and not against one ordered range.
constexpr SignDates Dates[12] = {
    {3, 21, 4, 19},  {7, 23, 8, 22},  {11, 22, 12, 21}, {4, 20, 5, 20},
    {8, 23, 9, 22},  {12, 22, 1, 19}, {5, 21, 6, 20},   {9, 23, 10, 22},
    {1, 20, 2, 18},  {6, 21, 7, 22},  {10, 23, 11, 21}, {2, 19, 3, 20},
};
const char16_t* const Months[12] = {u"January", u"February", u"March",     u"April",
                                    u"May",     u"June",     u"July",      u"August",
                                    u"September", u"October", u"November", u"December"};
// Only a to z change; accented letters and other characters stay as they are, which suffices for
// the month names it is used on.
Text Upper(const Text& text) {
    Text t = text;
    for (char16_t& c : t)
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    return t;
}
// Accented letters and apostrophes do not count, so for the functions that use this they mark the
// edge of a word.
bool IsWordCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
// A plain search would find the day "20" inside "2007". Here the character after the match is a
// digit, so the match is rejected and the search goes on one position later. The start and the end
// of the text count as edges.
bool HasWord(const Text& text, const Text& word) {
    for (size_t at = text.find(word); at != Text::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !IsWordCharacter(text[at - 1]);
        const size_t end = at + word.size();
        const bool after = end == text.size() || !IsWordCharacter(text[end]);
        if (before && after) return true;
    }
    return false;
}
// Nothing but one to four digits is accepted, so "12" gives 12 while an empty part, a blank or a
// fifth digit gives -1. That value fails the callers' lower bound of 1, so a malformed line is
// reported without a check of its own.
int Number(const Text& text) {
    if (text.empty() || text.size() > 4) return -1;
    int n = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

TEST(ContentTest, SignProfileTopicsAreFramedAndSized) {
    // Twelve signs with ten topics each; Profile finds an entry at (sign - 1) * 10 + topic - 1, so
    // a missing entry would shift all those behind it.
    ASSERT_EQ(SignProfileTextCount, 120);
    for (int sign = 1; sign <= 12; ++sign)
        for (int topic = 1; topic <= 10; ++topic) {
            const Text text = Profile(sign, topic);
            SCOPED_TRACE(Narrow(SignWords[sign - 1]) + " topic " + std::to_string(topic));
            // One text of the 120 may hold an accented e; in the others the same character is an
            // error.
            const bool accent = sign == Sagittarius && topic == 2;
            EXPECT_TRUE(WellFormed(text, accent ? u"\u00e9" : u""));
            const std::vector<Text> blocks = Paragraphs(text);
            switch (topic) {
            case 1: {
                EXPECT_TRUE(Sized(text, 745, 1504, 4, 4));
                // Symbol and dates; the traditional traits; the dark side; a paragraph.
                ASSERT_EQ(blocks.size(), 4u);
                // The first block must be two lines, with the dates on the second. The count is
                // asserted because head[1] is read next.
                const std::vector<Text> head = Lines(blocks[0]);
                ASSERT_EQ(head.size(), 2u);
                const SignDates& d = Dates[sign - 1];
                EXPECT_TRUE(HasWord(head[1], Months[d.fromMonth - 1])) << Narrow(head[1]);
                EXPECT_TRUE(HasWord(head[1], Months[d.toMonth - 1])) << Narrow(head[1]);
                // The digits are ASCII, so copying them one by one into a UTF-16 string is a
                // complete conversion.
                const std::string from = std::to_string(d.fromDay), to = std::to_string(d.toDay);
                EXPECT_TRUE(HasWord(head[1], Text(from.begin(), from.end()))) << Narrow(head[1]);
                EXPECT_TRUE(HasWord(head[1], Text(to.begin(), to.end()))) << Narrow(head[1]);
                EXPECT_EQ(Lines(blocks[1]).size(), 5u);
                EXPECT_EQ(Lines(blocks[2]).size(), sign == Capricorn ? 3u : 4u);
                EXPECT_EQ(Lines(blocks[3]).size(), 1u);
                break;
            }
            case 2:
                EXPECT_TRUE(OneLineParagraphs(text));
                EXPECT_TRUE(Sized(text, 821, 1471, 1, 3));
                break;
            case 3:
                EXPECT_TRUE(OneLineParagraphs(text));
                EXPECT_TRUE(Sized(text, 239, 1488, 1, 4));
                break;
            case 4: {
                EXPECT_TRUE(Sized(text, 140, 239, 2, 2));
                ASSERT_EQ(blocks.size(), 2u);
                // Each list opens with its heading, so its line count is the number of items plus
                // one: five lines for Libra and six for the other signs.
                const size_t items = sign == Libra ? 4 : 5;
                const std::vector<Text> likes = Lines(blocks[0]), dislikes = Lines(blocks[1]);
                EXPECT_EQ(likes.front(), u"LIKES:");
                EXPECT_EQ(dislikes.front(), u"DISLIKES:");
                EXPECT_EQ(likes.size(), items + 1);
                EXPECT_EQ(dislikes.size(), items + 1);
                break;
            }
            case 5: {
                // Each problem and its solution are separate paragraphs, which gives 2 x 3 = 6 for
                // Leo, Gemini and Cancer and 8 for the rest. Even positions must be problems and
                // odd ones solutions, so a swapped or missing half shows up at its position.
                const size_t pairs = sign == Leo || sign == Gemini || sign == Cancer ? 3 : 4;
                EXPECT_TRUE(OneLineParagraphs(text));
                EXPECT_TRUE(Sized(text, 766, 1582, 2 * pairs, 2 * pairs));
                for (size_t p = 0; p < blocks.size(); ++p)
                    EXPECT_TRUE(StartsWith(blocks[p], p % 2 ? u"SOLUTION:" : u"PROBLEM:"))
                        << Narrow(blocks[p].substr(0, 20));
                break;
            }
            case 6: {
                EXPECT_TRUE(Sized(text, 78, 362, 1, 2));
                // A data sheet, one labelled value a line; the Sun is a paragraph.
                const bool sun = sign == Leo, moon = sign == Cancer;
                const bool pluto = sign == Scorpio, mars = sign == 1;
                // Leo's text is a single line without labels, so the case ends here, before the
                // sheet checks that it could not meet.
                if (sun) {
                    EXPECT_EQ(Lines(text).size(), 1u);
                    break;
                }
                // Aries and Scorpio have a second block after the sheet; only the first block is
                // held to the line count and the labels.
                ASSERT_EQ(blocks.size(), mars || pluto ? 2u : 1u);
                const std::vector<Text> sheet = Lines(blocks[0]);
                EXPECT_EQ(sheet.size(), moon ? 3u : pluto ? 6u : 7u);
                for (const Text& line : sheet) EXPECT_NE(line.find(u": "), Text::npos) << Narrow(line);
                break;
            }
            case 7:
                EXPECT_TRUE(Sized(text, 176, 449, 1, 1));
                EXPECT_TRUE(OneLineParagraphs(text));
                break;
            case 8:
                EXPECT_TRUE(Sized(text, 36, 66, 1, 1));
                EXPECT_EQ(Lines(text).size(), 1u);
                break;
            case 9:
                EXPECT_TRUE(Sized(text, 203, 729, 1, 1));
                EXPECT_TRUE(OneLineParagraphs(text));
                break;
            // Topic 10 gets just its size and block count here. Its headings, dates and names are
            // checked line by line in the test of the famous people.
            default:
                EXPECT_TRUE(Sized(text, 948, 1171, 4, 4));
                break;
            }
        }
}

// Topic 6 sits at offset 5 of a sign's ten entries. Taurus and Libra share entries 35 and 75,
// Virgo and Gemini share 45 and 65, and any other repeat is an error.
TEST(ContentTest, SharedRulingPlanetsAndNothingElse) {
    EXPECT_EQ(Profile(Taurus, 6), Profile(Libra, 6));
    EXPECT_EQ(Profile(Gemini, 6), Profile(Virgo, 6));
    std::map<Text, int> seen;
    for (int e = 0; e < 120; ++e) {
        const Text text = SignProfileText[e];
        auto [at, fresh] = seen.emplace(text, e);
        if (fresh) continue;
        // The map keeps the entry met first, so the stored index is the lower one of the pair.
        // Hence Taurus stands before Libra and Virgo before Gemini in this condition; turned
        // round, it would reject the permitted repeats.
        const bool shared = e % 10 == 5 && ((at->second == (Taurus - 1) * 10 + 5 && e == (Libra - 1) * 10 + 5) ||
                                            (at->second == (Virgo - 1) * 10 + 5 && e == (Gemini - 1) * 10 + 5));
        EXPECT_TRUE(shared) << "entry " << e << " repeats entry " << at->second;
    }
    EXPECT_EQ(seen.size(), 118u);  // 108 of their own, and 10 ruling-planet sheets
}

// The ruling bodies' sheets carry the figures a reader of 2007 found in the
// planetary fact sheets: a few of them, as they are written.
TEST(ContentTest, TheRulingBodiesSheetsHoldTheirFigures) {
    // Signs 7 and 8 have no row because their sheets equal those of signs 5 and 4, which the test
    // of the shared sheets ensures. Figures are found as plain pieces of text, so the thousands
    // commas and decimal points must match exactly.
    struct Sheet {
        int sign;
        std::vector<Text> figures;
    } sheets[] = {
        {1, {u"227.9", u"686.98", u"3,396", u"3,376", u"25.19", u"Phobos", u"Deimos"}},
        {2, {u"696,000", u"149.6", u"99.8%"}},
        {3, {u"778.6", u"11.86", u"71,492", u"66,854", u"63"}},
        {4, {u"108.2", u"224.70", u"6,052", u"177.4"}},
        {5, {u"57.9", u"87.97", u"2,440", u"58.65"}},
        {6, {u"1,433.5", u"29.46", u"60,268", u"54,364", u"60"}},
        {9, {u"2,872.5", u"84.01", u"25,559", u"24,973", u"97.77", u"27"}},
        {10, {u"1,737", u"384,400", u"27.32"}},
        {11, {u"5,906.4", u"247.9", u"1,195", u"119.6", u"Charon", u"Nix", u"Hydra"}},
        {12, {u"4,495.1", u"164.79", u"24,764", u"24,341", u"28.32", u"13"}},
    };
    for (const Sheet& s : sheets) {
        const Text text = Profile(s.sign, 6);
        for (const Text& figure : s.figures)
            EXPECT_NE(text.find(figure), Text::npos)
                << Narrow(SignWords[s.sign - 1]) << " lacks " << Narrow(figure);
    }
}

// Topic 10: the two months of the sign in the order of its dates, each with
// its people, every one born inside the sign's dates and named once.
TEST(ContentTest, FamousPeopleAreBornUnderTheirSign) {
    // The names are collected across all signs, not for each one, so a person listed under two
    // signs is caught and the message gives the earlier sign.
    std::map<Text, int> names;
    for (int sign = 1; sign <= 12; ++sign) {
        const Text text = Profile(sign, 10);
        SCOPED_TRACE(Narrow(SignWords[sign - 1]));
        const SignDates& d = Dates[sign - 1];
        const std::vector<Text> blocks = Paragraphs(text);
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(blocks[0], Upper(Months[d.fromMonth - 1]) + u":");
        EXPECT_EQ(blocks[2], Upper(Months[d.toMonth - 1]) + u":");
        // The blocks alternate between a month heading and its people, so section 0 reads block 1
        // and section 1 reads block 3. The day order starts afresh with each month.
        for (int section = 0; section < 2; ++section) {
            const int month = section == 0 ? d.fromMonth : d.toMonth;
            int previousDay = 0;
            for (const Text& line : Lines(blocks[2 * section + 1])) {
                SCOPED_TRACE(Narrow(line));
                // A line has the form day/year-name-occupation. In one that starts "21/1950-" the
                // slash is at 2 and the dash at 7, so the day is the first two characters and the
                // year the 7 - 2 - 1 = 4 after the slash. The next dash ends the name, so a name
                // that itself contains a dash would be cut there.
                const size_t slash = line.find(u'/'), dash = line.find(u'-');
                ASSERT_NE(slash, Text::npos);
                ASSERT_NE(dash, Text::npos);
                ASSERT_LT(slash, dash);
                const int day = Number(line.substr(0, slash));
                const int year = Number(line.substr(slash + 1, dash - slash - 1));
                const size_t second = line.find(u'-', dash + 1);
                ASSERT_NE(second, Text::npos) << "name and occupation";
                // These two checks keep the name and the occupation from being empty.
                EXPECT_GT(second, dash + 1);
                EXPECT_LT(second + 1, line.size());
                EXPECT_GE(year, 1);
                EXPECT_LE(year, 2007);
                // Only one end of the range matters in each month: for Capricorn, December days
                // must be 22 or later and January days 19 or earlier.
                if (month == d.fromMonth) {
                    EXPECT_GE(day, d.fromDay);
                }
                if (month == d.toMonth) {
                    EXPECT_LE(day, d.toDay);
                }
                EXPECT_GE(day, 1);
                EXPECT_LE(day, 31);
                // Equal days are allowed, since two people may share a birthday.
                EXPECT_GE(day, previousDay) << "in the order of the days";
                previousDay = day;
                const Text name = line.substr(dash + 1, second - dash - 1);
                auto [at, fresh] = names.emplace(name, sign);
                EXPECT_TRUE(fresh) << Narrow(name) << " also under sign " << at->second;
            }
        }
    }
}

// Each sign names 30 to 36 people.
TEST(ContentTest, EachSignNamesThirtyToThirtySixFamousPeople) {
    for (int sign = 1; sign <= 12; ++sign) {
        SCOPED_TRACE(Narrow(SignWords[sign - 1]));
        const Text text = Profile(sign, 10);
        const std::vector<Text> blocks = Paragraphs(text);
        ASSERT_EQ(blocks.size(), 4u);
        // Each person takes one line, so the lines of both months add up to the number of people.
        const size_t people = Lines(blocks[1]).size() + Lines(blocks[3]).size();
        EXPECT_GE(people, 30u);
        EXPECT_LE(people, 36u);
    }
}

TEST(ContentTest, TheProblemsIntroductionAndTheComposedTopicFive) {
    ASSERT_EQ(ProblemsIntroTextCount, 1);
    const Text intro = ProblemsIntroText[0];
    EXPECT_TRUE(WellFormed(intro, u"", true));
    // The closing empty line is cut off before counting; left in place, it would add two empty
    // lines to the one sentence.
    EXPECT_EQ(Lines(intro.substr(0, intro.size() - 4)).size(), 1u);
    EXPECT_EQ(intro.size(), 91u);
    EXPECT_TRUE(EndsWith(intro, u".\r\n\r\n"));
    // What the page shows: the introduction, then the sign's text, whole.
    MenuSubPage = MenuTopicList;
    // The page functions take their input from the program's globals, so the reading has to be set
    // up as if it were open before the text is asked for.
    ReadingKind = KindSignProfile;
    ReadingPageNumber = 5;
    for (int sign = 1; sign <= 12; ++sign) {
        ChosenSign = sign;
        const Text shown = GetSignProfileText(5);
        EXPECT_EQ(shown, intro + Profile(sign, 5));
        EXPECT_LE(shown.size(), 2047u);
        // The bounds are those of topic 5 plus the 91 units of the introduction: 766 + 91 = 857
        // and 1582 + 91 = 1673. A change to either range or to the introduction moves them.
        EXPECT_GE(shown.size(), 857u);
        EXPECT_LE(shown.size(), 1673u);
    }
    // These tests have no fixture to restore the globals, so the state is put back by hand before
    // another test runs.
    ResetProgramState();
}

// ---------------------------------------------------------------------------
// Numerology
// ---------------------------------------------------------------------------
TEST(ContentTest, NumerologyPassagesAndNotes) {
    struct Set {
        const char* name;
        const WCHAR* const* texts;
        // The table's own count is held against a number written here, so an entry added or lost
        // is noticed before the loop runs to that count.
        int count, expected;
        size_t shortest, longest, mostParagraphs;
    } sets[] = {
        {"life path", LifePathText, LifePathTextCount, 11, 653, 1294, 2},
        {"birth day", BirthDayText, BirthDayTextCount, 31, 506, 810, 6},
        {"challenge", ChallengeText, ChallengeTextCount, 9, 388, 737, 1},
        {"pinnacle", PinnacleText, PinnacleTextCount, 11, 563, 1102, 1},
        {"period", PeriodText, PeriodTextCount, 11, 524, 961, 1},
        {"personal year", PersonalYearText, PersonalYearTextCount, 9, 760, 1261, 1},
    };
    std::set<Text> seen;
    for (const Set& set : sets) {
        ASSERT_EQ(set.count, set.expected) << set.name;
        for (int e = 0; e < set.count; ++e) {
            const Text text = set.texts[e];
            SCOPED_TRACE(std::string(set.name) + " " + std::to_string(e));
            EXPECT_TRUE(WellFormed(text));
            EXPECT_TRUE(OneLineParagraphs(text));
            EXPECT_TRUE(Sized(text, set.shortest, set.longest, 1, set.mostParagraphs));
            EXPECT_TRUE(EndsWith(text, u"."));
            // Entries 26 and 30 are days 27 and 31, which repeat days 18 and 13. Only the later
            // day of each pair is left out of the uniqueness check; the earlier one is still
            // inserted and must be new.
            const bool shared = set.texts == BirthDayText && (e == 30 || e == 26);
            if (!shared) {
                EXPECT_TRUE(seen.insert(text).second) << "a passage twice";
            }
        }
    }
    // Days 13 and 31 share a passage, and so do days 18 and 27.
    EXPECT_EQ(Text(BirthDayText[12]), Text(BirthDayText[30]));
    EXPECT_EQ(Text(BirthDayText[17]), Text(BirthDayText[26]));

    struct Notes {
        const WCHAR* const* texts;
        int count;
        // Notes are held to exact sizes rather than ranges, so any change in wording, even by one
        // character, needs a new number here.
        size_t sizes[3];
    } notes[] = {{PinnacleNoteText, PinnacleNoteTextCount, {207, 130, 46}},
                 {PeriodNoteText, PeriodNoteTextCount, {223, 165, 173}}};
    for (const Notes& n : notes) {
        ASSERT_EQ(n.count, 3);
        for (int e = 0; e < 3; ++e) {
            const Text text = n.texts[e];
            SCOPED_TRACE(Narrow(text.substr(0, 40)));
            EXPECT_TRUE(WellFormed(text, u"", true));
            // The four units of the closing empty line are removed first, since Paragraphs would
            // otherwise count an empty second paragraph.
            EXPECT_EQ(Paragraphs(text.substr(0, text.size() - 4)).size(), 1u);
            EXPECT_EQ(text.size(), n.sizes[e]);
            EXPECT_TRUE(seen.insert(text).second);
        }
    }
    // The sentence has 42 characters and the two breaks add 4, which gives the 46 in the table
    // above.
    EXPECT_EQ(Text(PinnacleNoteText[2]), u"It is possible to repeat a Pinnacle Cycle.\r\n\r\n");
}

// Every page a numerology reading can compose, for the date with the
// longest prefix that gives each of its numbers, fits TextBuffer whole.
TEST(ContentTest, EveryComposedNumerologyPageFits) {
    struct Page {
        int topic, sub;
        // One builder serves all sub-pages of its topic; it takes no arguments and depends on the
        // globals set before each call.
        LPCWSTR (*build)();
    };
    const Page pages[] = {{1, 1, BuildLifePathText},   {2, 1, BuildBirthDayText},
                          {3, 1, BuildChallengeText},  {3, 2, BuildChallengeText},
                          {3, 3, BuildChallengeText},  {3, 4, BuildChallengeText},
                          {4, 1, BuildPinnacleText},   {4, 2, BuildPinnacleText},
                          {4, 3, BuildPinnacleText},   {4, 4, BuildPinnacleText},
                          {5, 1, BuildPeriodText},     {5, 2, BuildPeriodText},
                          {5, 3, BuildPeriodText},     {6, 1, BuildPersonalYearText}};
    // Sub-pages count from 1 while the arrays start at 0. Topics 1, 2 and 6 have a single number
    // and ignore the sub-page.
    auto number = [](const NumerologyNumbers& n, int topic, int sub) {
        switch (topic) {
        case 1: return n.lifePath;
        case 2: return n.birthDay;
        case 3: return n.challenges[sub - 1];
        case 4: return n.pinnacles[sub - 1];
        case 5: return n.periods[sub - 1];
        default: return n.personalYear;
        }
    };
    // One date (with the longest "Birthday: D/M/Y") for each number of each page.
    std::map<std::pair<int, int>, std::map<int, std::array<int, 3>>> dates;
    for (int year = 1925; year <= 2007; ++year)
        for (int month = 12; month >= 1; --month)
            for (int day = 31; day >= 1; --day) {
                // The loops offer 31 days for each month, so dates such as 31 February have to be
                // dropped before the numbers are computed.
                if (!DateExists(day, month, year)) continue;
                const NumerologyNumbers n = ComputeNumerology(day, month, year);
                for (const Page& p : pages) {
                    auto& byNumber = dates[{p.topic, p.sub}];
                    const int k = number(n, p.topic, p.sub);
                    const bool longer = day >= 10 && month >= 10;
                    // The first date that gives a number is kept until one with two digits in both
                    // day and month turns up: 9/12 gives way to 10/10, and after that nothing
                    // replaces it. The test for a missing number comes first so that the stored
                    // date is read only where there is one.
                    if (!byNumber.count(k) || (longer && (byNumber[k][0] < 10 || byNumber[k][1] < 10)))
                        byNumber[k] = {day, month, year};
                }
            }
    MenuSubPage = MenuNumerologyTopics;
    ReadingKind = KindNumerology;
    int composed = 0;
    for (const Page& p : pages)
        for (const auto& [k, date] : dates[{p.topic, p.sub}]) {
            SCOPED_TRACE("topic " + std::to_string(p.topic) + "." + std::to_string(p.sub) + ", number " +
                         std::to_string(k));
            ReadingPageNumber = p.topic;
            NumerologySubPage = p.sub;
            BirthDayIndex = date[0] - 1;
            BirthMonthIndex = date[1] - 1;
            // Day and month indices start at 0, and the year index counts back from 2007, so 1925
            // is index 82.
            BirthYearIndex = 2007 - date[2];
            const Text text = p.build();
            // The builder sets NumerologyNumber, so it is compared after the call. Equality shows
            // that the page used the number for which this date was chosen, and only then is k the
            // right key for the passage below.
            EXPECT_EQ(NumerologyNumber, k);
            EXPECT_LT(text.size(), 2047u);
            EXPECT_TRUE(WellFormed(text));
            // The passage stands whole at the end.
            const WCHAR* passage = nullptr;
            switch (p.topic) {
            // Numbers 1 to 9 use entries 0 to 8, 11 uses entry 9 and the one remaining number uses
            // entry 10. Challenges can be 0 and index their table directly, while days and
            // personal years start at 1.
            case 1: passage = LifePathText[k <= 9 ? k - 1 : k == 11 ? 9 : 10]; break;
            case 2: passage = BirthDayText[k - 1]; break;
            case 3: passage = ChallengeText[k]; break;
            case 4: passage = PinnacleText[k <= 9 ? k - 1 : k == 11 ? 9 : 10]; break;
            case 5: passage = PeriodText[k <= 9 ? k - 1 : k == 11 ? 9 : 10]; break;
            default: passage = PersonalYearText[k - 1]; break;
            }
            // The passage comes last on the page, so a text cut short for lack of room would fail
            // here even if its length looked right.
            EXPECT_TRUE(EndsWith(text, passage));
            ++composed;
        }
    // A lower bound on the pages built, so that an empty table of dates cannot let the test pass
    // with nothing composed.
    EXPECT_GT(composed, 60);
    ResetProgramState();
}

// ---------------------------------------------------------------------------
// Every set together
// ---------------------------------------------------------------------------
// No two finished passages share a run of twelve words: none is another
// with the names changed.
TEST(ContentTest, NoTwoPassagesShareARunOfTwelveWords) {
    constexpr size_t Run = 12;
    // Each run of twelve words maps to the first passage that contained it, so every later passage
    // is checked against all earlier ones in a single pass.
    std::map<std::u16string, size_t> runs;
    const std::vector<Passage> passages = AllPassages();
    int checked = 0;
    for (size_t p = 0; p < passages.size(); ++p) {
        ++checked;
        // Words in lower case without the punctuation around them.
        std::vector<Text> words;
        Text word;
        // Punctuation is stripped from both ends but kept inside, so an apostrophe within a word
        // stays. A piece made of punctuation alone, such as a lone dash, is dropped and does not
        // break a run.
        auto flush = [&] {
            while (!word.empty() && !IsWordCharacter(word.back())) word.pop_back();
            size_t lead = 0;
            while (lead < word.size() && !IsWordCharacter(word[lead])) ++lead;
            if (lead < word.size()) words.push_back(word.substr(lead));
            word.clear();
        };
        for (char16_t c : passages[p].text) {
            // Line breaks separate words just as blanks do, so a run may reach across paragraphs
            // and a different division of the same text does not hide it.
            if (c == u' ' || c == u'\r' || c == u'\n') {
                flush();
            } else {
                word += (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
            }
        }
        // The last word has no separator after it and would be lost without this call.
        flush();
        std::set<Text> own;
        // Twenty words give 20 - 12 + 1 = 9 runs, and fewer than twelve give none. The sum stands
        // on the left because subtracting from an unsigned size would wrap for short passages.
        for (size_t i = 0; i + Run <= words.size(); ++i) {
            Text key;
            // The blank after each word keeps different divisions apart; without it, "a bc" and
            // "ab c" would give the same key.
            for (size_t j = 0; j < Run; ++j) key += words[i + j] + u' ';
            // A run that occurs twice within one passage is skipped, as it would otherwise be
            // found in the map and reported as shared by the passage with itself.
            if (!own.insert(key).second) continue;
            auto [at, fresh] = runs.emplace(key, p);
            if (!fresh)
                ADD_FAILURE() << passages[p].name << " shares \"" << Narrow(key) << "\" with "
                              << passages[at->second].name;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace sltest
