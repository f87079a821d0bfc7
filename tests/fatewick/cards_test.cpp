// The card catalogue, the relation table and the texts the card side
// composes: names, pictures, points, the pairs of the Celtic Cross, and the
// Card Details text of every card, level and relation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards.h"
#include "fatewick_texts.h"
#include "shell.h"

namespace {

using namespace fatewick;
using std::u16string;

bool StartsWith(const u16string& text, const u16string& head) { return text.starts_with(head); }
bool EndsWith(const u16string& text, const u16string& tail) { return text.ends_with(tail); }

// A line feed that is not part of "\r\n", or a carriage return without one.
bool HasBareBreak(const u16string& text) {
    // Both halves of a pair have to vouch for each other, so "a\r\nb" passes while "a\nb", "a\rb"
    // and "\n\r" are caught. The size and zero checks come first in each condition, so a break at
    // either end of the text counts as bare and no neighbour outside the text is read.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) return true;
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return true;
    }
    return false;
}

// Card 0 is The World, and the suits follow in blocks of 14 from card 1: Cups 1 to 14, Pentacles
// 15 to 28, Swords 29 to 42, Wands 43 to 56. Within a suit the rank is (card - 1) % 14, so 39
// gives 10, the eleventh rank, which is the Page. The other major cards run on from The Fool at
// 57, so Death is 57 + 13 = 70.
TEST(CardCatalogue, NamesFollowTheSuitsAndTheMajorCards) {
    const struct {
        int card;
        const char16_t* name;
    } cases[] = {
        {0, u"The World"},        {1, u"Ace of Cups"},        {14, u"King of Cups"},
        {15, u"Ace of Pentacles"}, {28, u"King of Pentacles"}, {29, u"Ace of Swords"},
        {39, u"Page of Swords"},  {42, u"King of Swords"},    {43, u"Ace of Wands"},
        {44, u"Two of Wands"},    {56, u"King of Wands"},     {57, u"The Fool"},
        {65, u"Strength"},        {67, u"Wheel Of Fortune"},  {70, u"Death"},
        {76, u"The Sun"},         {77, u"Judgement"},
    };
    for (const auto& c : cases) EXPECT_EQ(u16string(CardName(c.card)), c.name) << c.card;

    // The set drops repeats, so 78 names from 78 cards means that no two cards share one.
    std::set<u16string> distinct;
    for (int card = 0; card < CardCount; ++card) distinct.insert(CardName(card));
    EXPECT_EQ(distinct.size(), 78u);
}

// Cards 1 to 77 use bitmap 437 + card, so The Fool at 57 gives 494. The World, although card 0,
// takes the id after Judgement's 514.
TEST(CardCatalogue, PicturesAreTheCardsBitmaps) {
    EXPECT_EQ(CardPictureId(0), 515);
    EXPECT_EQ(CardPictureId(1), 438);
    EXPECT_EQ(CardPictureId(57), 494);
    EXPECT_EQ(CardPictureId(77), 514);
    std::set<int> ids;
    for (int card = 0; card < CardCount; ++card) ids.insert(CardPictureId(card));
    // 78 different ids between 438 and 515 leave no gap, since that range holds exactly 78
    // numbers.
    EXPECT_EQ(ids.size(), 78u);
    EXPECT_EQ(*ids.begin(), 438);
    EXPECT_EQ(*ids.rbegin(), 515);
}

// The lookups answer a bad index with an empty text or 0 instead of failing. A score of 0 is no
// sign of a bad index, because real cards such as Death score 0 too; IsCardIndex is what tells
// them apart.
TEST(CardCatalogue, IndexesOutsideTheDeckReadNothing) {
    for (int card : {-1, 78, 1000, -100000}) {
        EXPECT_FALSE(IsCardIndex(card));
        EXPECT_EQ(u16string(CardName(card)), u"");
        EXPECT_EQ(CardPictureId(card), 0);
        EXPECT_EQ(CardScore(card), 0);
        EXPECT_EQ(u16string(CardMeaning(card, 1)), u"");
        EXPECT_EQ(u16string(CardDetail(card, 2)), u"");
    }
    // The card is valid here, so the empty text comes from the level alone: 1 and 2 are the levels
    // that have texts.
    for (int level : {0, 3, -1}) {
        EXPECT_EQ(u16string(CardMeaning(5, level)), u"");
        EXPECT_EQ(u16string(CardDetail(5, level)), u"");
    }
}

TEST(CardCatalogue, ScoresAddUpAsTheDeckIsBuilt) {
    std::vector<int> scores;
    int sum = 0;
    for (int card = 0; card < CardCount; ++card) {
        EXPECT_GE(CardScore(card), 0);
        EXPECT_LE(CardScore(card), 10);
        scores.push_back(CardScore(card));
        sum += CardScore(card);
    }
    EXPECT_EQ(sum, 509);
    std::sort(scores.begin(), scores.end());
    // The sums of the ten lowest and ten highest scores bound what ten different cards can add up
    // to: from 7 to 100. With scores capped at 10, the 100 also means that at least ten cards have
    // the top score.
    int lowest = 0, highest = 0;
    for (int i = 0; i < 10; ++i) {
        lowest += scores[size_t(i)];
        highest += scores[scores.size() - 1 - size_t(i)];
    }
    EXPECT_EQ(lowest, 7);
    EXPECT_EQ(highest, 100);
    // A few from each part of the table.
    EXPECT_EQ(CardScore(0), 8);    // The World
    EXPECT_EQ(CardScore(5), 1);    // Five of Cups
    EXPECT_EQ(CardScore(19), 0);   // Five of Pentacles
    EXPECT_EQ(CardScore(38), 0);   // Ten of Swords
    EXPECT_EQ(CardScore(42), 10);  // King of Swords
    EXPECT_EQ(CardScore(52), 2);   // Ten of Wands
    EXPECT_EQ(CardScore(70), 0);   // Death
    EXPECT_EQ(CardScore(72), 0);   // The Devil
    EXPECT_EQ(CardScore(76), 10);  // The Sun
    EXPECT_EQ(CardScore(77), 7);   // Judgement
}

// There are 156 texts because each of the 78 cards has one for level 1 and one for level 2. These
// use plain line feeds, unlike the detail passages, which break with "\r\n".
TEST(CardTexts, MeaningsAreFramedForTheKitsWrappedText) {
    ASSERT_EQ(CardMeaningTextCount, 156);
    for (int card = 0; card < CardCount; ++card) {
        for (int level : {1, 2}) {
            const u16string text = CardMeaning(card, level);
            SCOPED_TRACE(testing::Message() << "card " << card << " level " << level);
            // This has to be an ASSERT: the heading is 20 characters plus two line feeds, and the
            // substr(22) below would throw on a shorter text.
            ASSERT_TRUE(StartsWith(text, u"THE CARD REPRESENTS:\n\n"));
            EXPECT_EQ(text.find(u'\r'), u16string::npos);
            EXPECT_FALSE(EndsWith(text, u"\n"));
            const u16string body = text.substr(22);
            EXPECT_FALSE(body.empty());
            if (level == 2) {
                EXPECT_TRUE(StartsWith(body, u"1)"));
            }
        }
    }
}

TEST(CardTexts, DetailPassagesAreFramedForATextView) {
    ASSERT_EQ(CardDetailTextCount, 156);
    for (int card = 0; card < CardCount; ++card) {
        for (int level : {1, 2}) {
            const u16string text = CardDetail(card, level);
            SCOPED_TRACE(testing::Message() << "card " << card << " level " << level);
            EXPECT_TRUE(StartsWith(text, u"\r\n"));
            // Exactly one leading break is wanted. The reversed note ends with a break of its own,
            // so the two together make one empty line between note and passage; a second break
            // here would make two.
            EXPECT_FALSE(StartsWith(text, u"\r\n\r\n"));
            // Relation texts bring their own "\r\n\r\n", so a passage that ended in a break would
            // push the relation down a further line.
            EXPECT_FALSE(EndsWith(text, u"\n"));
            EXPECT_FALSE(HasBareBreak(text));
            if (level == 2) {
                EXPECT_TRUE(StartsWith(text, u"\r\n1)"));
            }
        }
    }
}

// Cuts the text at each separator from left to right and keeps empty pieces, so n separators give
// n + 1 parts and an empty text gives one empty part. The separator must not be empty: find would
// match at the same place each time and the loop would never end.
std::vector<u16string> SplitOn(const u16string& text, const u16string& by) {
    std::vector<u16string> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == u16string::npos ? u16string::npos : at - from));
        if (at == u16string::npos) return parts;
        from = at + by.size();
    }
}

// The card page's meanings: a short sentence or two (lines ending in "." or
// "!") and three to five numbered keywords, in the numbers and lengths the
// deck is written to.
TEST(CardTexts, MeaningsHaveTheirShapeAndLength) {
    // These are histograms: the key is a number of lines and the value is how many cards have that
    // many.
    std::map<size_t, int> sentences, keywords;
    for (int card = 0; card < CardCount; ++card) {
        SCOPED_TRACE(testing::Message() << "card " << card);
        const u16string simple = u16string(CardMeaning(card, 1)).substr(22);
        const u16string advanced = u16string(CardMeaning(card, 2)).substr(22);
        EXPECT_GE(simple.size(), 8u);
        EXPECT_LE(simple.size(), 84u);
        EXPECT_GE(advanced.size(), 22u);
        EXPECT_LE(advanced.size(), 139u);
        const std::vector<u16string> lines = SplitOn(simple, u"\n");
        ++sentences[lines.size()];
        for (const u16string& line : lines) EXPECT_TRUE(EndsWith(line, u".") || EndsWith(line, u"!")) << "simple";
        const std::vector<u16string> words = SplitOn(advanced, u"\n");
        ++keywords[words.size()];
        // The number is built as one character, '1' + i, which works up to nine keywords; the
        // decks's texts have five at most. The keyword follows the bracket directly, as in "1)"
        // and then its first letter, hence the check on index 2.
        for (size_t i = 0; i < words.size(); ++i) {
            const u16string number = std::u16string(1, char16_t(u'1' + i)) + u")";
            EXPECT_TRUE(StartsWith(words[i], number)) << "keyword " << i + 1;
            EXPECT_GT(words[i].size(), 2u);
            EXPECT_NE(words[i][2], u' ');
        }
    }
    // Each row adds up to the 78 cards: 64 + 12 + 2 and 36 + 30 + 12. Rewriting one card's meaning
    // with another number of lines therefore changes two counts here.
    EXPECT_EQ(sentences, (std::map<size_t, int>{{1, 64}, {2, 12}, {3, 2}}));
    EXPECT_EQ(keywords, (std::map<size_t, int>{{3, 36}, {4, 30}, {5, 12}}));
}

// The Card Details: every Simple passage in one order (the picture and the
// meaning, "Upright:", "In love and work:", "Reversed:", the advice, each
// after the first as the card has it), every Advanced one opening with its
// upright and its reversed group, in the numbers and lengths of the deck.
TEST(CardTexts, DetailPassagesFollowOneStructure) {
    std::map<size_t, int> paragraphs, groups;
    for (int card = 0; card < CardCount; ++card) {
        SCOPED_TRACE(testing::Message() << "card " << card);
        const u16string simple = CardDetail(card, 1);
        EXPECT_GE(simple.size(), 38u);
        EXPECT_LE(simple.size(), 295u);
        // The passage's leading break is cut off first, so that the first part starts with the
        // picture itself. Splitting on the double break then separates paragraphs and not single
        // lines.
        const std::vector<u16string> parts = SplitOn(simple.substr(2), u"\r\n\r\n");
        ++paragraphs[parts.size()];
        EXPECT_NE(parts[0].find(u": "), u16string::npos) << "the picture, then what it means";
        // A passage of one paragraph has no "Reversed: " paragraph, so its reversal has to appear
        // as a sentence inside the text.
        if (parts.size() == 1) {
            EXPECT_NE(parts[0].find(u". Reversed, "), u16string::npos);
        } else {
            // The index walks past the optional paragraphs in their fixed order and must then
            // stand on the reversal. In a full passage of five, the picture is 0, "Upright: " is
            // 1, "In love and work: " is 2 and "Reversed: " is 3, which leaves one place for the
            // advice. A paragraph out of order stops the walk early and fails the "Reversed: "
            // check.
            size_t at = 1;
            if (parts[at].starts_with(u"Upright: ")) ++at;
            if (parts[at].starts_with(u"In love and work: ")) ++at;
            ASSERT_LT(at, parts.size());
            EXPECT_TRUE(parts[at].starts_with(u"Reversed: ")) << "paragraph " << at + 1;
            EXPECT_GE(parts.size(), at + 1);
            EXPECT_LE(parts.size(), at + 2) << "only the advice follows the reversal";
        }
        for (const u16string& part : parts) EXPECT_TRUE(EndsWith(part, u".")) << "a paragraph ends a sentence";

        const u16string advanced = CardDetail(card, 2);
        EXPECT_GE(advanced.size(), 325u);
        EXPECT_LE(advanced.size(), 708u);
        // Groups are separated by an empty line and the lines inside a group by a single break, so
        // the text is split twice. Each group is a numbered heading with at least one line below
        // it.
        const std::vector<u16string> blocks = SplitOn(advanced.substr(2), u"\r\n\r\n");
        ++groups[blocks.size()];
        for (size_t g = 0; g < blocks.size(); ++g) {
            const std::vector<u16string> lines = SplitOn(blocks[g], u"\r\n");
            EXPECT_TRUE(StartsWith(lines[0], std::u16string(1, char16_t(u'1' + g)) + u")")) << "group " << g + 1;
            EXPECT_GE(lines.size(), 2u);
            for (size_t l = 1; l < lines.size(); ++l) {
                EXPECT_TRUE(StartsWith(lines[l], u"    "));
                EXPECT_NE(lines[l][4], u' ');
            }
        }
        EXPECT_EQ(SplitOn(blocks[0], u"\r\n")[0], u"1)Upright meaning");
        EXPECT_EQ(SplitOn(blocks[1], u"\r\n")[0], u"2)Reversed meaning");
    }
    EXPECT_EQ(paragraphs, (std::map<size_t, int>{{1, 6}, {2, 25}, {3, 29}, {4, 16}, {5, 2}}));
    EXPECT_EQ(groups, (std::map<size_t, int>{{2, 1}, {3, 35}, {4, 30}, {5, 12}}));
}

// Most pairs work both ways: 1 and 2, 3 and 5, 4 and 6, 7 and 8. Position 10 is the exception, as
// it looks to 5 while 5 answers with 3. A result of 0 means no partner, which holds for 9 and for
// numbers outside 1 to 10.
TEST(Partners, PositionsPairAsTheCrossIsLaid) {
    const int expected[] = {0, 2, 1, 5, 6, 3, 4, 8, 7, 0, 5, 0};
    for (int position = 0; position <= 11; ++position)
        EXPECT_EQ(PartnerPosition(position), expected[position]) << position;
    EXPECT_EQ(PartnerPosition(-1), 0);
}

TEST(RelationTableTest, CountsOfEntriesKindsShownCardsAndReversePairs) {
    std::map<RelationKind, int> kinds;
    std::set<int> shown;
    std::set<std::pair<int, int>> pairs;
    for (const RelationEntry& e : RelationTable) {
        ++kinds[e.kind];
        shown.insert(e.shown);
        // The shown card and its partner form the key of the table. A second entry for the same
        // ordered pair would make the relation found depend on table order; the same two cards the
        // other way round are a separate entry.
        EXPECT_TRUE(pairs.insert({e.shown, e.partner}).second)
            << "a second entry for " << e.shown << " > " << e.partner;
        EXPECT_TRUE(IsCardIndex(e.shown));
        EXPECT_TRUE(IsCardIndex(e.partner));
    }
    // The four kinds add up to 132 + 138 + 6 + 6 = 282 entries.
    EXPECT_EQ(kinds[RelationKind::Reinforcing], 132);
    EXPECT_EQ(kinds[RelationKind::Opposing], 138);
    EXPECT_EQ(kinds[RelationKind::OpposingReinforcing], 6);
    EXPECT_EQ(kinds[RelationKind::AcePair], 6);

    // The Ace and the Four to the Ten of Pentacles and of Swords, and the 22 majors.
    std::set<int> expectedShown = {15, 29, 0};
    for (int card = 18; card <= 24; ++card) expectedShown.insert(card);
    for (int card = 32; card <= 38; ++card) expectedShown.insert(card);
    for (int card = 57; card <= 77; ++card) expectedShown.insert(card);
    EXPECT_EQ(shown, expectedShown);

    // Each entry is compared with the whole table, so a pair listed both ways counts twice, once
    // from either side. Of the 132 entries with a reverse, 124 agree on the kind. The other 8 do
    // not, such as 34 > 38, which is opposing while 38 > 34 is reinforcing.
    int reversed = 0, sameKind = 0;
    for (const RelationEntry& e : RelationTable)
        for (const RelationEntry& r : RelationTable)
            if (r.shown == e.partner && r.partner == e.shown) {
                ++reversed;
                if (r.kind == e.kind) ++sameKind;
            }
    EXPECT_EQ(reversed, 132);
    EXPECT_EQ(sameKind, 124);
}

TEST(RelationTableTest, TextsAreAHeadingThePartnersNameAndAPhrase) {
    std::set<u16string> distinct;
    std::map<int, std::set<u16string>> acePhrases;
    for (int i = 0; i < RelationEntryCount; ++i) {
        const RelationEntry& e = RelationTable[i];
        const u16string text = RelationEntryText(i);
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const u16string head = u16string(RelationHeading(e.kind)) +
                               RelationPartnerName(e.partner, e.kind) + u": ";
        ASSERT_TRUE(StartsWith(text, head));
        const u16string phrase = text.substr(head.size());
        EXPECT_GE(phrase.size(), 5u);
        EXPECT_EQ(phrase.find(u'\n'), u16string::npos);
        EXPECT_FALSE(HasBareBreak(text));
        EXPECT_LE(text.size(), 110u);
        distinct.insert(text);
        // Grouped by partner because the text names the partner and not the shown card, so entries
        // with the same partner ace should collapse into one text.
        if (e.kind == RelationKind::AcePair) acePhrases[e.partner].insert(text);
    }
    // 282 entries give 280 texts because the six ace entries share four. The remaining 276 must
    // therefore all differ.
    EXPECT_EQ(distinct.size(), 280u);
    // An ace pair reads the same whichever ace is shown: four texts for six entries.
    ASSERT_EQ(acePhrases.size(), 4u);
    for (const auto& [ace, texts] : acePhrases) EXPECT_EQ(texts.size(), 1u) << ace;
    EXPECT_EQ(u16string(RelationEntryText(-1)), u"");
    EXPECT_EQ(u16string(RelationEntryText(RelationEntryCount)), u"");
}

// Relation texts don't use the catalogue's names as they are: the leading "The" goes, and "Wheel
// Of Fortune" gets a small "of". The kind matters as well, since card 52 loses its "of" under
// OpposingReinforcing only.
TEST(RelationTableTest, PartnerNamesAsReadersWriteThem) {
    EXPECT_EQ(RelationPartnerName(57, RelationKind::Opposing), u"Fool");
    EXPECT_EQ(RelationPartnerName(0, RelationKind::OpposingReinforcing), u"World");
    EXPECT_EQ(RelationPartnerName(67, RelationKind::Reinforcing), u"Wheel of Fortune");
    EXPECT_EQ(RelationPartnerName(65, RelationKind::Reinforcing), u"Strength");
    EXPECT_EQ(RelationPartnerName(52, RelationKind::Reinforcing), u"Ten of Wands");
    EXPECT_EQ(RelationPartnerName(52, RelationKind::OpposingReinforcing), u"Ten Wands");
    EXPECT_EQ(RelationPartnerName(1, RelationKind::AcePair), u"Ace of Cups");
}

// FindCardRelation for a shown card and its partner: the text found, or "".
u16string RelationOf(int shown, int partner) {
    // FindCardRelation takes its input from these globals and leaves its result in RelationText.
    // The text is emptied first because a search without a match doesn't touch it, and the
    // previous case's relation would otherwise be returned.
    ShownCard = shown;
    PartnerCard = partner;
    RelationText = u"";
    FindCardRelation();
    return RelationText;
}

// Relations are looked up from the shown card's side, so swapping the two cards can change the
// kind or find nothing. The heads include the two leading breaks, which set the relation apart
// from the passage before it.
TEST(RelationTableTest, ThePairsOfTheExamples) {
    const struct {
        int shown, partner;
        const char16_t* head;  // "" for no relation
    } cases[] = {
        {24, 0, u"\r\n\r\nThere is a REINFORCING CARD with:\r\nWorld: "},
        {0, 24, u"\r\n\r\nThere is a REINFORCING CARD with:\r\nTen of Pentacles: "},
        {34, 38, u"\r\n\r\nThere is an OPPOSING CARD with:\r\nTen of Swords: "},
        {38, 34, u"\r\n\r\nThere is a REINFORCING CARD with:\r\nSix of Swords: "},
        {18, 57, u"\r\n\r\nThere is an OPPOSING CARD with:\r\nFool: "},
        {15, 29, u"\r\n\r\nThere is an ACE-ACE PAIR with:\r\nAce of Swords: "},
        {29, 15, u"\r\n\r\nThere is an ACE-ACE PAIR with:\r\nAce of Pentacles: "},
        {20, 52, u"\r\n\r\nThere is an OPPOSING & REINFORCING CARD:\r\nTen Wands: "},
        // Only one way: the Cups and Wands cards have no entries of their own.
        {1, 15, u""},
        {57, 18, u"\r\n\r\nThere is an OPPOSING CARD with:\r\nFour of Pentacles: "},
        // Pairs the table leaves out.
        {62, 2, u""},
        {72, 36, u""},
        {33, 33, u""},
        // Court cards and the Two and Three of Pentacles and Swords.
        {16, 71, u""},
        {31, 63, u""},
        {39, 57, u""},
        {-1, 0, u""},
        {78, 24, u""},
    };
    for (const auto& c : cases) {
        const u16string text = RelationOf(c.shown, c.partner);
        // An empty head needs its own exact comparison: every text starts with "", so the prefix
        // check would pass whatever was found.
        if (u16string(c.head).empty()) {
            EXPECT_EQ(text, u"") << c.shown << " > " << c.partner;
        } else {
            EXPECT_TRUE(StartsWith(text, c.head)) << c.shown << " > " << c.partner;
        }
    }
    // A miss leaves an earlier text alone.
    RelationText = u"earlier";
    ShownCard = 1;
    PartnerCard = 2;
    FindCardRelation();
    EXPECT_EQ(u16string(RelationText), u"earlier");
}

TEST(RelationTableTest, CupsWandsAndCourtCardsNeverRelate) {
    for (const RelationEntry& e : RelationTable) {
        const bool cupsOrWands = (e.shown >= 1 && e.shown <= 14) || (e.shown >= 43 && e.shown <= 56);
        // Gives the rank within a suit, from 0 for the Ace to 13 for the King, and -1 for a major
        // card. Card 18 gives 17 % 14 = 3, the Four. The check below allows 0 and 3 to 9, which
        // leaves out the Two, the Three and the four court cards.
        const int value = e.shown >= 1 && e.shown <= 56 ? (e.shown - 1) % 14 : -1;
        EXPECT_FALSE(cupsOrWands) << e.shown;
        EXPECT_TRUE(value == -1 || value == 0 || (value >= 3 && value <= 9)) << e.shown;
    }
}

// The details text is built from globals that the other tests also use, so the fixture clears them
// on both sides of a test. The detail level is saved and put back instead, since its value before
// the test need not be a fixed one.
class DetailsText : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DetailLevel();
        ShownCard = ShownReversed = PairFound = 0;
        RelationText = ReversedNoteText = u"";
    }
    void TearDown() override {
        SetDetailLevel(saved_);
        ShownCard = ShownReversed = PairFound = 0;
        RelationText = ReversedNoteText = u"";
    }
    int saved_ = 0;
};

// Covers the order of the three pieces and what happens when one is absent: it drops out and the
// others join up unchanged.
TEST_F(DetailsText, NoteThenPassageThenRelation) {
    EXPECT_EQ(u16string(ReversedNote).size(), 177u);
    SetDetailLevel(2);
    ShownCard = 24;
    PartnerCard = 0;
    FindCardRelation();
    const u16string relation = RelationText;
    // An empty relation would let the comparisons below pass without showing where the relation
    // goes.
    ASSERT_FALSE(relation.empty());

    ShownReversed = 1;
    u16string text = BuildCardDetailsText();
    EXPECT_EQ(text, u16string(ReversedNote) + CardDetail(24, 2) + relation);
    EXPECT_TRUE(StartsWith(text, u"YOUR CARD IS REVERSED:\r\nA reversed card"));
    // The note's sentence, an empty line, then the passage's first group.
    EXPECT_NE(text.find(u"completely.\r\n\r\n1)"), u16string::npos);
    // Building the text also stores the note in ReversedNoteText, which SetUp had left empty.
    EXPECT_EQ(u16string(ReversedNoteText), ReversedNote);

    // Upright, after a paint of the card view emptied the note: the passage's empty first line.
    ShownReversed = 0;
    ReversedNoteText = u"";
    SetDetailLevel(1);
    text = BuildCardDetailsText();
    EXPECT_EQ(text, u16string(CardDetail(24, 1)) + relation);
    EXPECT_TRUE(StartsWith(text, u"\r\n"));

    // Without a relation the text ends with the passage.
    RelationText = u"";
    EXPECT_EQ(u16string(BuildCardDetailsText()), CardDetail(24, 1));

    // A card or level outside the tables gives no passage.
    ShownCard = 78;
    // A missing passage doesn't suppress the rest. The relation is taken as it stands in
    // RelationText and isn't looked up again for the new card, so the text is the note followed
    // directly by the relation.
    ShownReversed = 1;
    RelationText = relation.c_str();
    EXPECT_EQ(u16string(BuildCardDetailsText()), u16string(ReversedNote) + relation);
    ShownCard = 24;
    // Level 3 isn't brought back into range: with a valid card the passage is still left out.
    SetDetailLevel(3);
    EXPECT_EQ(u16string(BuildCardDetailsText()), u16string(ReversedNote) + relation);
}

// Builds each combination that the tables allow. The 282 relations and one empty relation for each
// of 78 cards make 360, and two levels and two orientations bring that to 1440 texts.
TEST_F(DetailsText, EveryCompositionFitsTheBuffer) {
    // Every card at both levels, reversed or not, with no relation and with
    // each relation it can have.
    size_t longest = 0;
    for (int card = 0; card < CardCount; ++card) {
        // The list starts with an empty relation, so cards without entries, such as the Cups, are
        // built as well.
        std::vector<LPCWSTR> relations = {u""};
        for (int i = 0; i < RelationEntryCount; ++i)
            if (RelationTable[i].shown == card) relations.push_back(RelationEntryText(i));
        for (int level : {1, 2})
            for (int reversed : {0, 1})
                for (LPCWSTR relation : relations) {
                    ShownCard = card;
                    ShownReversed = reversed;
                    // Cleared on each pass because building a reversed card fills it. The upright
                    // cards of level 2 come right after the reversed ones of level 1 and must not
                    // inherit their note.
                    ReversedNoteText = u"";
                    RelationText = relation;
                    SetDetailLevel(level);
                    const u16string expected = u16string(reversed ? ReversedNote : u"") +
                                               CardDetail(card, level) + relation;
                    const u16string text = BuildCardDetailsText();
                    ASSERT_EQ(text, expected) << "card " << card << " level " << level;
                    ASSERT_LE(text.size(), 2047u);
                    longest = std::max(longest, text.size());
                }
    }
    // The pieces keep well inside the buffer: note, longest passage, longest relation.
    EXPECT_LE(longest, 995u);
}

}  // namespace
