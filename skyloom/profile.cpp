// The sign profile on the reading page: ten topics about one sign, one at a
// time or all in turn.  Topics 1-5 and 10 show a heading above a tall text
// view; topics 6-9 show a label and the sign's planet, symbol, colour or
// starstone above a short one.
#include "skyloom.h"
#include "skyloom_texts.h"

namespace skyloom {

namespace {

// Draws one topic of the chosen sign and supplies the text for its scrolling view. The painter
// puts up the header, then a heading, a picture or a colour swatch depending on the topic, creates
// the text view if the page has none yet, and ends with the navigation bar. Signs and topics count
// from 1, while the tables they index start at 0. The assertion holds the text table to one entry
// per sign and topic, which the index arithmetic in GetSignProfileText depends on.
static_assert(SignProfileTextCount == SignCount * TopicCount);
static_assert(ProblemsIntroTextCount == 1);

struct Swatch {
    int red, green, blue;
    LPCWSTR name;
};

struct SignVocabulary {
    int planet;  // 142 x 142
    LPCWSTR planetName;
    int symbol;  // 142 x 142
    LPCWSTR symbolName;
    Swatch colour;
    int stone;  // 100 x 100
    LPCWSTR stoneName;
    LPCWSTR famousHeading;
};

// Row order is the sign numbering: sign 1 is the ram and sign 12 the fish. SignProfileText is
// indexed by the same number, so reordering one table alone would pair a sign with another's text.
// Signs that share a planet share its picture, as rows 5 and 7 do with 408.
constexpr SignVocabulary Vocabulary[SignCount] = {
    {404, u"MARS", 414, u"RAM", {255, 0, 0, u"RED"}, 426, u"DIAMOND", u"Some Famous Arians:"},
    {405, u"The SUN", 415, u"LION", {255, 204, 51, u"GOLD"}, 427, u"RED RUBY", u"Some Famous Leos:"},
    {406, u"JUPITER", 416, u"CENTAUR", {147, 74, 183, u"RICH PURPLE"}, 428, u"TOPAZ",
     u"Some Famous Sagittarians:"},
    {407, u"VENUS", 417, u"BULL", {255, 138, 242, u"PINK"}, 429, u"EMERALD",
     u"Some Famous Taureans:"},
    {408, u"MERCURY", 418, u"VIRGIN", {0, 255, 0, u"GREEN"}, 430, u"SARDONYX",
     u"Some Famous Virgoeans:"},
    {409, u"SATURN", 419, u"GOAT", {128, 64, 0, u"BROWN"}, 431, u"BLACK ONYX",
     u"Some Famous Capricorns:"},
    {408, u"MERCURY", 420, u"TWINS", {0, 255, 0, u"GREEN"}, 432, u"MOSS AGATE",
     u"Some Famous Gemini:"},
    {407, u"VENUS", 421, u"SCALES", {0, 0, 255, u"BLUE"}, 433, u"SAPPHIRE",
     u"Some Famous Librians:"},
    {410, u"URANUS", 422, u"WATER", {0, 204, 204, u"TURQUOISE"}, 434, u"TURKUOISE",
     u"Some Famous Aquarians:"},
    {411, u"MOON", 423, u"CRAB", {204, 204, 153, u"SILVER"}, 435, u"PEARL", u"Some Famous Folks:"},
    {412, u"PLUTO", 424, u"SCORPION", {102, 0, 0, u"DARK RED"}, 436, u"OPAL",
     u"Some Famous Scorpions:"},
    {403, u"NEPTUNE", 413, u"FISH", {102, 153, 102, u"SEAGREEN"}, 425, u"MOONSTONE",
     u"Some Famous Pisceans:"},
};

// The sign number, not the table index: its row is Vocabulary[4].
constexpr int Virgo = 5;

// Headings for topics 1 to 5; topic 10 takes its heading from the sign's own row.
constexpr LPCWSTR Headings[5] = {u"General Information:", u"About Love:", u"About Health:",
                                 u"Likes / Dislikes:", u"Problems / Solutions:"};

bool IsSign(int sign) { return sign >= 1 && sign <= SignCount; }

void DrawDarkRed(HDC dc, LPCWSTR text, int left, int top, int right, int bottom) {
    DrawWrappedText(dc, text, 142, 4, 4, 0, 0, 0, left, top, right, bottom, 1, 0);
}

// Selects the font the painter began with again, then a fresh page font.
void SwitchFont(HDC dc, HGDIOBJ remembered, int height, int weight) {
    // The current font leaves the dc before CreatePageFont sets up a new PageFont, since a font
    // must not be deleted while a dc still holds it.
    SelectObject(dc, remembered);
    CreatePageFont(u"Tahoma", height, weight);
    SelectObject(dc, PageFont);
}

// A planet or symbol picture (142 x 142) at (90, 39), or a starstone
// (100 x 100) at (120, 60); twice their size in the large modes.
void DrawProfilePicture(HDC dc, int bitmapId, bool stone) {
    const int size = stone ? 100 : 142;
    const int x = stone ? 120 : 90, y = stone ? 60 : 39;
    if (IsLargeMode())
        StretchBitmap(dc, bitmapId, size, size, ScaledX(x), ScaledY(y), 2 * size, 2 * size);
    else
        DrawBitmap(dc, bitmapId, size, size, x, y);
}

void DrawPictureTopic(HDC dc, HGDIOBJ remembered, int topic, int sign) {
    static constexpr LPCWSTR Labels[3] = {u"Your\r\nRuling\r\nplanet:", u"Your\r\nsymbol\r\nis the:",
                                          u"Your\r\nstarstone\r\nis the:"};
    SwitchFont(dc, remembered, 15, 700);
    // Topics 6, 7 and 9 arrive here and become 0, 1 and 2; topic 8 is painted by DrawColourTopic.
    const int which = topic == 6 ? 0 : topic == 7 ? 1 : 2;
    DrawWrappedText(dc, Labels[which], 0, 0, 0, 0, 0, 0, 25, 76, 130, 200, 1, 0);
    // With no sign chosen the label stands alone, and the table is not read at index -1.
    if (!IsSign(sign)) return;
    const SignVocabulary& v = Vocabulary[sign - 1];
    const int picture = which == 0 ? v.planet : which == 1 ? v.symbol : v.stone;
    DrawProfilePicture(dc, picture, which == 2);
    DrawDarkRed(dc, which == 0 ? v.planetName : which == 1 ? v.symbolName : v.stoneName, 25, 130,
                130, 150);
}

void DrawSwatch(HDC dc, const Swatch& s, int top, int bottom, int nameTop, int nameBottom) {
    DrawFilledRect(dc, s.red, s.green, s.blue, 90, top, 232, bottom);
    DrawWrappedText(dc, s.name, 255, 255, 255, 0, 0, 0, 90, nameTop, 232, nameBottom, 1, DT_CENTER);
}

void DrawColourTopic(HDC dc, HGDIOBJ remembered, int sign) {
    SwitchFont(dc, remembered, 15, 700);
    DrawWrappedText(dc, u"Your\r\ncolor\r\nof\r\nchoice:", 0, 0, 0, 0, 0, 0, 25, 76, 130, 200, 1, 0);
    SwitchFont(dc, remembered, 17, 900);
    // This sign shows two colours, so its single table colour is not used here. The two bands,
    // 49..105 and 106..161, fill the area that one swatch takes for the other signs.
    if (sign == Virgo) {
        DrawSwatch(dc, {0, 255, 0, u"GREEN"}, 49, 105, 70, 90);
        DrawSwatch(dc, {102, 0, 0, u"DARK BROWN"}, 106, 161, 125, 145);
    } else if (IsSign(sign)) {
        DrawSwatch(dc, Vocabulary[sign - 1].colour, 49, 161, 95, 115);
    }
}

// The room of the heading at (10, 39): reading all topics in the square
// modes, the back button stands at the end of the heading's row.
int HeadingRoom() {
    const PageLayoutRecord& l = PageLayout;
    // True when the button's 18 rows overlap the heading's 39..59 and it stands left of the right
    // edge. At HomeX 200, HomeY 40 the room is 200 - 4 - 10 = 186; otherwise it is the full 230.
    const bool onTheRow = l.HomeX < 240 && l.HomeY < 59 && l.HomeY + 18 > 39;
    return (onTheRow ? l.HomeX - 4 : 240) - 10;
}

bool LowerBand(int topic) { return topic >= 6 && topic <= 9; }

}  // namespace

// Answers only for the topic now being read. The table holds ten texts per sign, so sign 3, topic
// 2 is entry 2 * 10 + 1 = 21. Topic 5 returns the shared TextBuffer, which the rating rows and
// ResetReadingState also overwrite, so its text must be used before either runs.
LPCWSTR GetSignProfileText(int topic) {
    const bool reading = MenuSubPage == MenuTopicList && ReadingKind == KindSignProfile &&
                         topic >= 1 && topic <= TopicCount && ReadingPageNumber == topic;
    if (topic == 5) {
        // Composed: the introduction, then the sign's problems and solutions.
        if (reading) {
            // Copying rather than appending restarts the text on each call, so repeated calls do
            // not pile up introductions. Both calls cut the text at TextBufferSize instead of
            // running past it.
            StringCchCopyW(TextBuffer, TextBufferSize, ProblemsIntroText[0]);
            if (IsSign(ChosenSign))
                StringCchCatW(TextBuffer, TextBufferSize,
                              SignProfileText[(ChosenSign - 1) * TopicCount + 4]);
        }
        return TextBuffer;
    }
    if (!reading || !IsSign(ChosenSign)) return EmptyText;
    const WCHAR* text = SignProfileText[(ChosenSign - 1) * TopicCount + topic - 1];
    return text ? text : EmptyText;
}

void PaintSignProfileReading(HWND window, HDC dc) {
    CreatePageFont(u"Tahoma", 18, 900);
    HGDIOBJ remembered = SelectObject(dc, PageFont);
    const int topic = ReadingPageNumber, sign = ChosenSign;
    if (MenuSubPage != MenuTopicList || ReadingKind != KindSignProfile || topic < 1 ||
        topic > TopicCount) {
        // The page font is already selected at this point, so this early exit has to put the old
        // one back too.
        SelectObject(dc, remembered);
        return;
    }
    DrawReadingHeader(dc, topic, ReadingPageCount[4]);

    if (topic <= 5) {
        DrawFittedLine(dc, Headings[topic - 1], 18, 900, HeadingRoom(), 10, 39, 240, 59);
    } else if (topic == 10) {
        if (IsSign(sign))
            DrawFittedLine(dc, Vocabulary[sign - 1].famousHeading, 18, 900, HeadingRoom(), 10, 39,
                           240, 59);
    } else if (topic == 8) {
        DrawColourTopic(dc, remembered, sign);
    } else {
        DrawPictureTopic(dc, remembered, topic, sign);
    }

    if (PageControlsCreated == 0) {
        const int width = 220 + 2 * PageLayout.LandscapeShift;
        // Both views end at the same height: 190 + 80 and 67 + 203 are both 270, less
        // TextViewHeightCut. The lower one leaves room for the picture or swatch above it.
        if (LowerBand(topic))
            CreateReadingTextView(window, GetSignProfileText(topic), 10, 190, width,
                                  80 - TextViewHeightCut);
        else
            CreateReadingTextView(window, GetSignProfileText(topic), 10, 67, width,
                                  203 - TextViewHeightCut);
    }
    // Holds whichever font was in the dc at the start, so it is right even after SwitchFont has
    // replaced the page font along the way.
    SelectObject(dc, remembered);
    DrawReadingNavigationBar(dc, topic, ReadingPageCount[4]);
}

}  // namespace skyloom
