// A whole reading through the card side, as a person taps it: the card of
// every position with its picture, label and icons, the icons' boxes, the
// Card Details, the conclusion with its verdict, Back and on again, Finish.
#include <cstdlib>
#include <set>
#include <vector>

#include "fatewick_fixture.h"
#include "gdi_private.h"

namespace fwtest {
namespace {

using namespace fatewick;
using std::u16string;

// The spread of the reading: related cards at 1 and 2 (the Ten of Pentacles
// and The World) and at 7 and 8 (the Six and the Ten of Swords), position 10
// (the Four of Pentacles) against position 5 (The Fool), no relation at 3
// to 6, and Temperance at 9, which would relate to The World if position 9
// had a partner.  Position 3 and 8 lie reversed.
constexpr int kCards[10] = {24, 0, 5, 1, 57, 56, 34, 38, 71, 18};
constexpr int kFlags[10] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
// Their points: 7 8 1 10 7 10 6 0 8 3 = 60, and the Outcome card's 3 takes 10 off.
constexpr int kScores[10] = {7, 8, 1, 10, 7, 10, 6, 0, 8, 3};
constexpr int kTotal = 50;

const char16_t* const kReinforcing = u"\r\n\r\nThere is a REINFORCING CARD with:\r\n";
const char16_t* const kOpposing = u"\r\n\r\nThere is an OPPOSING CARD with:\r\n";

// What the card page shows at each position: the partner's card and the
// head of the relation, or none.
struct Expected {
    int partner;
    u16string relation;  // heading and name; empty for none
};

Expected ExpectedAt(int position) {
    switch (position) {
    case 1: return {0, u16string(kReinforcing) + u"World: "};
    case 2: return {24, u16string(kReinforcing) + u"Ten of Pentacles: "};
    case 3: return {57, u""};
    case 4: return {56, u""};
    case 5: return {5, u""};
    case 6: return {1, u""};
    case 7: return {38, u16string(kOpposing) + u"Ten of Swords: "};
    case 8: return {34, u16string(kReinforcing) + u"Six of Swords: "};
    case 9: return {0, u""};
    default: return {57, u16string(kOpposing) + u"Fool: "};
    }
}

class ReadingTest : public FatewickTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        FatewickTest::SetUp();
        Start(GetParam());
    }

    int CardX() const { return IsLandscapeMode() ? 44 : 4; }
    int CardY() const { return Tall() ? 60 : 44; }
    int IconX() const { return Shift() + 2; }
    int Scale() const { return IsLargeMode() ? 2 : 1; }

    void TapNextArrow() { TapAt(HomeX() + 52, HomeY() + 14); }
    void TapBackArrow() { TapAt(HomeX() + 16, HomeY() + 14); }
    void TapMore() { TapAt(HomeX() - 40, HomeY() + 14); }
    void TapReversedIcon() { TapAt(IconX() + 18, HomeY() + 14); }
    void TapPairIcon() { TapAt(IconX() + 54, HomeY() + 14); }

    void ToCardPage() {
        ASSERT_EQ(CurrentPage, PositionPage);
        TapNextArrow();
        ASSERT_EQ(CurrentPage, CardPage);
    }

    // The picture of the card, stretched by the display's factors and
    // squeezed on the screens 240 (480) pixels high.
    void ExpectCardPicture(int card) {
        EXPECT_TRUE(BitmapOnScreen(CardPictureId(card), ScaledX(CardX()), ScaledY(CardY()),
                                   ScaledX(120), ScaledY(Tall() ? 212 : 168)));
    }

    // A small bitmap (doubled in the large modes) at a logical point.
    ::testing::AssertionResult IconAt(int small, int large, int x, int y, bool keyed) {
        return BitmapOnScreen(IsLargeMode() ? large : small, Scale() * x, Scale() * y, 36 * Scale(),
                              28 * Scale(), keyed, 1);
    }
    // The icon's box holds nothing but the page's white.
    bool BlankAt(int x, int y) {
        const int s = Scale();
        return CountColour(0xFFFFFF, s * x, s * y, s * (x + 36), s * (y + 28)) == 36 * 28 * s * s;
    }

    // Opens the Card Details, returns its text, closes it by OK.
    u16string DetailsText() {
        TapMore();
        EXPECT_EQ(PopupPage, CardDetailsPopup);
        EXPECT_NE(PopupWindow, nullptr);
        HWND view = Control(IdText1, PopupWindow);
        EXPECT_NE(view, nullptr);
        EXPECT_EQ(TextViewWindow, view);
        EXPECT_EQ(ResultTextBuffer[0], 0);
        const u16string text = TextOf(view);
        EXPECT_EQ(u16string(ReversedNoteText), ShownReversed == 1 ? ReversedNote : u"");
        Click(IdButton2, PopupWindow);
        EXPECT_EQ(PopupPage, 0);
        EXPECT_EQ(CurrentPage, CardPage);
        return text;
    }

    void ExpectCardPage(int position) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        const int card = kCards[position - 1];
        const bool reversed = kFlags[position - 1] == 1;
        const Expected expected = ExpectedAt(position);
        ASSERT_EQ(CurrentPage, CardPage);
        ASSERT_EQ(CurrentPosition, position);
        EXPECT_EQ(ShownCard, card);
        EXPECT_EQ(PartnerCard, expected.partner);
        EXPECT_EQ(ShownReversed, reversed ? 1 : 0);
        EXPECT_EQ(PairFound != 0, !expected.relation.empty());
        const u16string relation = RelationText;
        if (expected.relation.empty()) {
            EXPECT_EQ(relation, u"");
        } else {
            EXPECT_TRUE(relation.starts_with(expected.relation)) << "relation text differs";
        }

        ExpectCardPicture(card);
        // The label stands above the picture, the meaning on the pale panel beside it.
        const int s = Scale();
        const int drop = Tall() ? 0 : 6;
        EXPECT_GT(CountDark(s * CardX(), s * (CardY() + drop - 20), s * (Shift() + 240),
                            s * (CardY() + drop)),
                  30);
        EXPECT_GT(CountColour(0xFFFF8C, s * (Shift() + 124), s * CardY(), s * (Shift() + 235),
                              s * (CardY() + 160)),
                  1000);
        EXPECT_GT(CountDark(s * (Shift() + 128), s * CardY(), s * (Shift() + 235),
                            s * (CardY() + 40)),
                  30);

        // The reversed icon, opaque, and the pair icon, keyed, in the row at the bottom left.
        if (reversed) {
            EXPECT_TRUE(IconAt(546, 547, IconX(), HomeY(), false));
        } else {
            EXPECT_TRUE(BlankAt(IconX(), HomeY()));
        }
        if (PairFound) {
            EXPECT_TRUE(IconAt(544, 545, IconX() + 36, HomeY(), true));
        } else {
            EXPECT_TRUE(BlankAt(IconX() + 36, HomeY()));
        }

        // The icons answer only for a reversed card and a pair.
        const size_t boxes = hl::Boxes().size();
        if (reversed) hl::QueueAnswer(IDOK);
        TapReversedIcon();
        if (PairFound) hl::QueueAnswer(IDOK);
        TapPairIcon();
        size_t next = boxes;
        if (reversed) {
            ASSERT_GT(hl::Boxes().size(), next);
            EXPECT_EQ(hl::Boxes()[next].caption, u"Reversed Card");
            EXPECT_EQ(hl::Boxes()[next].text,
                      u"This card is REVERSED.\nIf you don't know what this means, click on 'more'.");
            ++next;
        }
        if (PairFound) {
            ASSERT_GT(hl::Boxes().size(), next);
            EXPECT_EQ(hl::Boxes()[next].caption, u"Pair of Cards");
            ++next;
        }
        EXPECT_EQ(hl::Boxes().size(), next);
        EXPECT_EQ(CurrentPage, CardPage);

        // The details: the note of a reversed card, the passage, the relation.
        const u16string details = DetailsText();
        const u16string passage = CardDetail(card, Level());
        EXPECT_EQ(details, u16string(reversed ? ReversedNote : u"") + passage + relation);
        if (reversed) {
            EXPECT_TRUE(details.starts_with(u"YOUR CARD IS REVERSED:\r\n"));
        } else {
            EXPECT_TRUE(details.starts_with(u"\r\n"));
        }
        if (!relation.empty()) {
            EXPECT_TRUE(details.ends_with(relation));
        }
        // The repaint after the pop-up closed forgot the note again.
        EXPECT_EQ(u16string(ReversedNoteText), u"");
    }

    void ExpectConclusion() {
        ASSERT_EQ(CurrentPage, ConclusionPage);
        for (int p = 0; p < 10; ++p) EXPECT_EQ(CardScores[p], kScores[p]) << "position " << p + 1;
        EXPECT_EQ(ReadingTotal(), kTotal);
        const VerdictBand* band = VerdictFor(kTotal);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(u16string(band->verdict), u"Okey!");
        EXPECT_EQ(band->picture, 560);
        EXPECT_TRUE(BitmapOnScreen(560, ScaledX(76), ScaledY(92), ScaledX(56), ScaledY(56)));
        // "Back" and "Finish", lifted on the screens 240 (480) pixels high.
        const int y = Tall() ? 278 : 206;
        for (auto [id, x] : {std::pair{IdButton2, 50}, std::pair{IdButton3, 134}}) {
            HWND button = Control(id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(CountControls(id), 1);
            const RECT r = RectOf(button);
            EXPECT_EQ(r.left, ScaledX(x));
            EXPECT_EQ(r.top, ScaledY(y));
            EXPECT_EQ(r.right - r.left, ScaledX(64));
            EXPECT_EQ(r.bottom - r.top, ScaledY(24));
        }
        EXPECT_EQ(TextOf(Control(IdButton2)), u"Back");
        EXPECT_EQ(TextOf(Control(IdButton3)), u"Finish");
    }
};

TEST_P(ReadingTest, EveryCardThenTheConclusionBackAndFinish) {
    std::vector<int> cards(kCards, kCards + 10), flags(kFlags, kFlags + 10);
    ToFirstPosition(PlainDraw(cards, flags));
    for (int p = 0; p < 10; ++p) ASSERT_EQ(DrawnCards[p], kCards[p]);

    for (int position = 1; position <= 10; ++position) {
        ASSERT_EQ(CurrentPosition, position);
        ToCardPage();
        ExpectCardPage(position);
        if (HasFatalFailure()) return;
        TapNextArrow();
        if (position < 10) {
            ASSERT_EQ(CurrentPage, PositionPage);
        }
    }

    ExpectConclusion();
    // Back shows the card of position 10; on again, the same scores.
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(CurrentPosition, 10);
    EXPECT_EQ(Control(IdButton2), nullptr);
    EXPECT_EQ(Control(IdButton3), nullptr);
    EXPECT_EQ(ShownCard, 18);
    TapNextArrow();
    ExpectConclusion();

    Click(IdButton3);
    EXPECT_EQ(CurrentPage, MainMenuPage);
    // The main page's own controls; "Back" and "Finish" are gone.
    EXPECT_EQ(CountControls(IdButton3), 1);
    EXPECT_NE(TextOf(Control(IdButton3)), u"Finish");
    EXPECT_NE(TextOf(Control(IdButton2)), u"Back");
    for (int p = 0; p < 10; ++p) EXPECT_EQ(CardScores[p], 0);
    EXPECT_EQ(hl::UnansweredBoxes(), 0);
}

TEST_P(ReadingTest, TheBackArrowAndTheTabsLeaveTheCardPage) {
    std::vector<int> cards(kCards, kCards + 10), flags(kFlags, kFlags + 10);
    ToFirstPosition(PlainDraw(cards, flags));
    ToCardPage();
    // The back arrow leads to the position page of the same position, also at 1.
    TapBackArrow();
    EXPECT_EQ(CurrentPage, PositionPage);
    EXPECT_EQ(CurrentPosition, 1);

    // A relation at position 1, none at position 3 (by its tab): the pair icon goes.
    ToCardPage();
    EXPECT_NE(PairFound, 0);
    TapAt(Shift() + 70 + 15 * 2 + 7, 16);
    ASSERT_EQ(CurrentPage, PositionPage);
    ASSERT_EQ(CurrentPosition, 3);
    ToCardPage();
    EXPECT_EQ(PairFound, 0);
    EXPECT_EQ(u16string(RelationText), u"");
    EXPECT_TRUE(BlankAt(IconX() + 36, HomeY()));
}

TEST_P(ReadingTest, TheDetailsPopupIsBuiltOnceAndFollowsTheLevel) {
    // Simple this time.
    Click(IdButton3);
    std::vector<int> cards(kCards, kCards + 10), flags(kFlags, kFlags + 10);
    ToFirstPosition(PlainDraw(cards, flags));
    ASSERT_EQ(Level(), 1);
    ToCardPage();
    EXPECT_EQ(ShownCard, 24);

    TapMore();
    ASSERT_EQ(PopupPage, CardDetailsPopup);
    HWND view = Control(IdText1, PopupWindow);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), u16string(CardDetail(24, 1)) + RelationText);
    // The pop-up's place and its controls.
    const bool tall = Tall();
    const RECT popup = RectOf(PopupWindow);
    EXPECT_EQ(popup.top, ScaledY(tall ? 60 : 0));
    EXPECT_EQ(popup.bottom - popup.top, ScaledY(tall ? 260 : 240));
    const RECT ok = RectOf(Control(IdButton2, PopupWindow));
    EXPECT_EQ(ok.left - popup.left, ScaledX(85));
    EXPECT_EQ(ok.top - popup.top, ScaledY(tall ? 226 : 206));
    const RECT v = RectOf(view);
    EXPECT_EQ(v.left - popup.left, ScaledX(10));
    EXPECT_EQ(v.top - popup.top, ScaledY(34));
    EXPECT_EQ(v.bottom - v.top, ScaledY(tall ? 180 : 160));

    // A repaint of the open pop-up builds nothing again.
    InvalidateRect(PopupWindow, nullptr, FALSE);
    hl::RunUntilIdle();
    EXPECT_EQ(CountControls(IdButton2, PopupWindow), 1);
    EXPECT_EQ(CountControls(IdText1, PopupWindow), 1);
    EXPECT_EQ(ResultTextBuffer[0], 0);

    // A tap outside the close box closes nothing.
    TapNextArrow();
    EXPECT_EQ(CurrentPage, CardPage);
    EXPECT_EQ(PopupPage, CardDetailsPopup);

    // The close box closes it too.
    hl::Tap(ScaledX(227), ScaledY(tall ? 60 : 0) + ScaledY(12));
    EXPECT_EQ(PopupPage, 0);
    EXPECT_EQ(CurrentPage, CardPage);
}

TEST_F(FatewickTest, EveryBitmapOfTheCardSideIsThereAtItsSize) {
    Start();
    const auto expectSize = [](int id, int width, int height) {
        const SIZE size = BitmapSize(id);
        EXPECT_EQ(size.cx, width) << "bitmap " << id;
        EXPECT_EQ(size.cy, height) << "bitmap " << id;
    };
    for (int card = 0; card < CardCount; ++card) expectSize(CardPictureId(card), 120, 212);
    for (int id = 557; id <= 563; ++id) expectSize(id, 56, 56);
    for (auto [small, width] : {std::pair{516, 32}, {522, 32}, {520, 68}, {544, 36}, {546, 36}}) {
        expectSize(small, width, 28);
        expectSize(small + 1, 2 * width, 56);
    }
}

// Each card's field holds a scene of its own: no blank field (a scene the
// template lacks draws nothing) and no two cards alike.
TEST_F(FatewickTest, EveryCardPictureIsASceneOfItsOwn) {
    Start();
    std::set<std::vector<uint32_t>> fields;
    for (int card = 0; card < CardCount; ++card) {
        const BitmapPixels picture(CardPictureId(card));
        ASSERT_EQ(picture.width, 120);
        std::vector<uint32_t> field;
        std::set<uint32_t> colours;
        for (int y = 21; y < 182; ++y)
            for (int x = 8; x < 112; ++x) {
                field.push_back(picture.At(x, y));
                colours.insert(picture.At(x, y));
            }
        EXPECT_GE(colours.size(), 12u) << "card " << card << " has hardly a drawing";
        EXPECT_TRUE(fields.insert(field).second) << "card " << card << " repeats another card";
    }
}

// What a card's Card Details say its picture shows is there, where the scene
// has it: a colour of the thing inside a small box of the picture (card
// pixels, 120 x 212), within the shading of its smoothed edges.
TEST_F(FatewickTest, ThePicturesShowWhatTheirDetailsDescribe) {
    Start();
    const auto Near = [](uint32_t a, uint32_t b) {
        for (int shift : {16, 8, 0})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
        return true;
    };
    constexpr uint32_t Skin = 0xF4D8B8, Steel = 0xC8D4E4, Water = 0x3D7FC4, Sun = 0xF0CF6A,
                       Coat = 0xFFFFFF, Gold = 0xD4A838, Mane = 0xE08A30, Leaf = 0x7FC070,
                       Hood = 0xB03A2E, Bark = 0x6B3F1F, DarkGold = 0x8A6D22, Green = 0x4F9A48,
                       Spray = 0xCFE6F5;
    const struct {
        int card;
        const char* what;
        uint32_t colour;
        int left, top, right, bottom, least;
    } sights[] = {
        {1, "the hand from the cloud holds the cup by its stem", Skin, 54, 102, 62, 110, 6},
        {34, "the six swords stand in the bow, down to the hull", Steel, 22, 108, 56, 119, 60},
        {71, "the water runs from cup to cup over the robe", Water, 50, 112, 70, 124, 6},
        {71, "the sun rises at the end of the path", Sun, 90, 114, 102, 126, 40},
        {24, "the old man's two dogs stand at his feet", Coat, 8, 166, 56, 181, 150},
        {40, "the knight's horse gallops, forelegs reaching out", Coat, 78, 152, 92, 172, 6},
        {73, "the lightning strikes the crown off the tower's top", Gold, 40, 38, 66, 60, 38},
        {72, "the two wear collars chained to the Devil's pedestal", Steel, 28, 136, 46, 146, 12},
        {61, "rams' heads with curled gold horns top the throne", Gold, 66, 86, 84, 100, 20},
        {55, "lions' heads on the queen's throne", Mane, 38, 100, 54, 116, 24},
        {48, "a laurel wreath hangs from the rider's raised wand", Leaf, 66, 91, 82, 107, 6},
        {23, "the hooded falcon sits on the lady's raised glove", Hood, 71, 90, 77, 97, 10},
        {69, "the man hangs from a tree in leaf at its branch's end", Leaf, 8, 28, 28, 50, 5},
        {69, "the tree's trunk stands under him, in the middle", Bark, 56, 140, 68, 156, 80},
        {69, "a gold halo rings his head", Gold, 54, 110, 70, 116, 5},
        {65, "the sign of infinity over her head is gold", DarkGold, 34, 45, 54, 55, 26},
        {29, "a green wreath crowns the sword", Green, 33, 56, 65, 82, 25},
        {16, "a green ribbon loops round the two coins", Green, 28, 104, 42, 136, 20},
        {46, "a green garland hangs between the wands", Green, 24, 92, 44, 102, 16},
        {1, "the water overflows from the cup", Spray, 60, 100, 84, 145, 50},
        {74, "the water pours from the jugs", Spray, 80, 140, 94, 162, 15},
    };
    for (const auto& s : sights) {
        const BitmapPixels picture(CardPictureId(s.card));
        ASSERT_EQ(picture.width, CardPictureWidth);
        int n = 0;
        for (int y = s.top; y < s.bottom; ++y)
            for (int x = s.left; x < s.right; ++x) n += Near(picture.At(x, y), s.colour);
        EXPECT_GE(n, s.least) << "card " << s.card << ": " << s.what;
    }
}

TEST_F(FatewickTest, TheMeaningIsInTahoma14WhateverFontCameBefore) {
    for (const ScreenCase& screen : {kPortrait, kLarge}) {
        SCOPED_TRACE(screen.name);
        Start(screen);
        PageLayout.HeaderX = 4;
        PageLayout.HeaderY = 60;
        PageLayout.LandscapeShift = 0;
        LOGFONTW wide{};
        wide.lfHeight = 30;
        wide.lfWeight = 900;
        HFONT caller = CreateFontIndirectW(&wide);
        DrawNow([&](HDC dc) {
            HGDIOBJ original = SelectObject(dc, caller);
            ShownCard = 14;
            DrawCardContent(dc);
            // PageFont is left selected: Tahoma 14 (27 in the large modes), weight 400.
            EXPECT_EQ(SelectObject(dc, caller), PageFont);
            const lf::GdiObject* object = lf::GetGdiObject(PageFont);
            ASSERT_TRUE(object && object->type == lf::GdiObject::Font);
            const LOGFONTW& font = static_cast<const lf::FontObject*>(object)->log;
            EXPECT_EQ(u16string(font.lfFaceName), u"Tahoma");
            EXPECT_EQ(font.lfHeight, IsLargeMode() ? 27 : 14);
            EXPECT_EQ(font.lfWeight, 400);
            EXPECT_TRUE(BitmapOnScreen(CardPictureId(14), ScaledX(4), ScaledY(60), ScaledX(120),
                                       ScaledY(212)));

            // A card outside the deck draws nothing and leaves the font alone
            // (the page's buttons stand right of x 156).
            const int s = IsLargeMode() ? 2 : 1;
            const RECT area{0, 0, 156 * s, 300 * s};
            FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            HFONT pageFont = PageFont;
            ShownCard = 78;
            DrawCardContent(dc);
            EXPECT_EQ(PageFont, pageFont);
            EXPECT_EQ(SelectObject(dc, original), caller);
            EXPECT_EQ(CountColour(0xFFFFFF, 0, 0, 156 * s, 300 * s), 156 * s * 300 * s);
        });
        ShownCard = 0;
        DeleteObject(caller);
    }
}

const ScreenCase kSquare{"mode 5", 240, 240, 96};

INSTANTIATE_TEST_SUITE_P(Screens, ReadingTest,
                         ::testing::Values(kPortrait, kLandscape, kLarge, kSquare),
                         ScreenCaseName);

}  // namespace
}  // namespace fwtest
