// The answer pictures and their hit tests: every picture at its size with
// each choice drawn inside its cell, under its tick and clear of the None
// button, the question band and the buttons; and a tap on every cell and
// every None button of all 73 questions, with the answer, the marks, the
// tick it draws and the repaint it asks for, and a miss that does nothing.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

bool Inside(POINT p, int left, int top, int right, int bottom) {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

// The tick places of a cell (relative, both ends included).
std::vector<RECT> TickRects(int slot, int cell) {
    const AnswerPicture& picture = AnswerPictures[slot - 1];
    std::vector<RECT> out;
    const TickOffset& first = picture.ticks[cell - 1];
    out.push_back(RECT{2 * first.dx, 2 * first.dy, 2 * first.dx + 39, 2 * first.dy + 33});
    const TickOffset& second = picture.secondTicks[cell - 1];
    if (second.dx || second.dy) out.push_back(RECT{2 * second.dx, 2 * second.dy, 2 * second.dx + 39, 2 * second.dy + 33});
    return out;
}

using PicturesTest = CreasewayTest;

TEST_F(PicturesTest, EveryChoiceIsDrawnInItsCellUnderItsTickAndClearOfWhatCoversThePicture) {
    Boot();
    AppInstance = kInstance;
    const auto anchors = ReadAnchors();
    for (int slot = 1; slot <= QuestionCount; ++slot) {
        const AnswerPicture& picture = AnswerPictures[slot - 1];
        SCOPED_TRACE("slot " + std::to_string(slot) + ", picture " + std::to_string(picture.bitmap));
        const SIZE size = BitmapSize(picture.bitmap);
        EXPECT_EQ(size.cx, picture.width);
        EXPECT_EQ(size.cy, PictureHeight);
        auto found = anchors.find(picture.bitmap);
        ASSERT_NE(found, anchors.end()) << "no anchors";
        // A choice drawn for each answer (None aside) or mark, and no cell
        // anywhere on the picture that answers something else.
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        const int cells = q.kind == MultiSelect ? q.lastMark - q.firstMark + 1 : q.answerCount - (q.noneAnswer ? 1 : 0);
        EXPECT_EQ(int(found->second.size()), cells);
        std::vector<bool> hit(size_t(cells) + 1, false);
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const int cell = AnswerCellAt(slot, x, y);
                ASSERT_TRUE(cell >= 0 && cell <= cells) << "cell " << cell << " at " << x << "," << y;
                hit[size_t(cell)] = true;
            }
        for (int cell = 1; cell <= cells; ++cell) {
            EXPECT_TRUE(hit[size_t(cell)]) << "cell " << cell << " answers nowhere";
            auto points = found->second.find(cell);
            ASSERT_NE(points, found->second.end()) << "cell " << cell;
            // A mark drawn in two places carries a tick at each.
            const std::vector<RECT> ticks = TickRects(slot, cell);
            ASSERT_EQ(points->second.size(), ticks.size()) << "cell " << cell;
            for (const POINT& p : points->second) {
                SCOPED_TRACE("cell " + std::to_string(cell) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
                EXPECT_EQ(AnswerCellAt(slot, p.x, p.y), cell);
                bool underTick = false;
                for (const RECT& t : ticks) underTick |= Inside(p, t.left, t.top, t.right, t.bottom);
                EXPECT_TRUE(underTick);
                if (picture.hasNone) {
                    // Where portrait has it, and raised above the question's band.
                    for (const int noneY : {picture.noneY, std::min(picture.noneY, QuestionBandTop - 32)})
                        EXPECT_FALSE(Inside(p, picture.noneX, noneY, picture.noneX + 53, noneY + 31));
                }
                EXPECT_LT(p.y, 205) << "under the question's band in landscape";
                EXPECT_FALSE(p.y <= 8 && p.x > 132) << "under the buttons' row";
            }
        }
        // Every tick and the None button stand inside the picture, so a
        // repaint of the picture takes an old tick away.
        for (int cell = 1; cell <= cells; ++cell)
            for (const RECT& t : TickRects(slot, cell)) {
                EXPECT_GE(t.left, 0);
                EXPECT_LE(t.right, picture.width);
            }
    }
}

// Every match in `text` of literal pieces with a number ([0-9.]+) between
// each two: the numbers as they are written, one vector per match.
std::vector<std::vector<std::string>> Matches(const std::string& text, const std::vector<std::string>& pieces) {
    std::vector<std::vector<std::string>> found;
    for (size_t at = text.find(pieces[0]); at != std::string::npos; at = text.find(pieces[0], at + 1)) {
        std::vector<std::string> numbers;
        size_t pos = at + pieces[0].size();
        bool whole = true;
        for (size_t i = 1; i < pieces.size() && whole; ++i) {
            const size_t end = text.find_first_not_of("0123456789.", pos);
            whole = end != std::string::npos && end > pos && text.compare(end, pieces[i].size(), pieces[i]) == 0;
            if (whole) numbers.push_back(text.substr(pos, end - pos)), pos = end + pieces[i].size();
        }
        if (whole) found.push_back(numbers);
    }
    return found;
}

// The number tags and the labels of every picture: inside it, apart from
// one another and clear of the None button of each question that shows it
// (also where it stands raised above the question), so that no number or
// word hides another.
TEST(PictureLabelsTest, NumbersAndLabelsStandApartInsideThePictureAndClearOfNone) {
    struct Box {
        double left, top, right, bottom;
        std::string what;
    };
    const std::vector<std::string> tag = {R"(<use href="#tag" x=")", R"(" y=")", R"("/>)"};
    const std::vector<std::string> label = {R"(<rect x=")", R"(" y=")", R"(" width=")", R"(" height=")",
                                            R"(" rx="3" fill="#fffdf8" opacity="0.88"/>)"};
    int pictures = 0, tags = 0, labels = 0;
    for (const char* family : {"palm.tsv", "digit.tsv"}) {
        std::ifstream in(std::string(LF_CREASEWAY_FAMILIES) + "/" + family);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> fields;
            std::istringstream cut(line);
            for (std::string f; std::getline(cut, f, '\t');) fields.push_back(f);
            ASSERT_EQ(fields.size(), 4u);
            const int id = std::stoi(fields[0]), width = std::stoi(fields[1]);
            SCOPED_TRACE("picture " + fields[0]);
            ++pictures;
            std::vector<Box> boxes;
            for (const auto& m : Matches(fields[3], tag)) {
                const double x = std::stod(m[0]), y = std::stod(m[1]);
                boxes.push_back({x, y, x + 13, y + 13, "number at " + m[0] + "," + m[1]});
                ++tags;
            }
            for (const auto& m : Matches(fields[3], label)) {
                const double x = std::stod(m[0]), y = std::stod(m[1]);
                boxes.push_back({x, y, x + std::stod(m[2]), y + std::stod(m[3]), "label at " + m[0] + "," + m[1]});
                ++labels;
            }
            for (size_t i = 0; i < boxes.size(); ++i) {
                const Box& a = boxes[i];
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= PictureHeight) << a.what;
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const Box& b = boxes[j];
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                        << a.what << " and " << b.what;
                }
                for (const AnswerPicture& p : AnswerPictures) {
                    if (p.bitmap != id || !p.hasNone) continue;
                    // Where portrait has it, and raised above the question's band.
                    for (const int noneY : {p.noneY, std::min(p.noneY, QuestionBandTop - 32)})
                        EXPECT_FALSE(a.left < p.noneX + 54 && p.noneX < a.right && a.top < noneY + 32 &&
                                     noneY < a.bottom)
                            << a.what << " under the None button";
                }
            }
        }
    }
    EXPECT_EQ(pictures, 63);
    // Every number and label the pictures carry was found and checked.
    EXPECT_EQ(tags, 213);
    EXPECT_EQ(labels, 149);
}

// The questionnaire on one question in mode 1, its picture painted.
class HitTableTest : public CreasewayTest {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(kPortrait);
    }
    void ShowQuestion(int slot) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        const TopicEntry& topic = Topics[q.topicNumber];
        CurrentSection = topic.section;
        CurrentTopic = topic.topic;
        CurrentQuestion = q.question;
        ReadingMode = 0;
        ShowPage(QuestionPage);
    }
    RECT Invalid() {
        RECT r{};
        GetUpdateRect(Main(), &r, FALSE);
        return r;
    }
    // A tap handled and then painted; the repaint it asked for first.
    RECT TapPicture(int x, int y) {
        SendTap(Main(), PictureOriginX + x, PictureOriginY + y);
        const RECT asked = Invalid();
        hl::RunUntilIdle();
        return asked;
    }
    // Tick pixels at a logical point.
    int TickPixels(int x, int y) { return CountColour(kTickGreen, x, y, x + 40, y + 34); }
    int TickPixelsAt(int slot, int cell, int place = 0) {
        const RECT t = TickRects(slot, cell)[size_t(place)];
        return TickPixels(PictureOriginX + t.left, PictureOriginY + t.top);
    }
};

TEST_F(HitTableTest, EveryCellAndNoneButtonOfEveryQuestionAnswersAndTicks) {
    const RECT answerArea{0, 60, 240, 279};
    for (int slot = 1; slot <= QuestionCount; ++slot) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        const AnswerPicture& picture = AnswerPictures[slot - 1];
        SCOPED_TRACE("slot " + std::to_string(slot));
        ShowQuestion(slot);
        EXPECT_EQ(PictureOriginX, picture.width == 240 ? 0 : 10);
        EXPECT_EQ(PictureOriginY, 57);

        // Each choice, at each place the picture draws it.
        const auto& choices = DrawnChoices(slot);
        ASSERT_FALSE(choices.empty());
        for (const auto& [cell, points] : choices) {
            for (size_t i = 0; i < points.size(); ++i) {
                const int x = points[i].x, y = points[i].y;
                const RECT asked = TapPicture(x, y);
                EXPECT_TRUE(EqualRect(&asked, &answerArea)) << "cell " << cell;
                if (q.kind == SingleChoice) {
                    EXPECT_EQ(GetAnswer(slot), cell);
                } else {
                    const int mark = q.firstMark + cell - 1;
                    // A mark drawn twice: the second place takes it off again.
                    EXPECT_EQ(GetMark(mark), i == 0 ? 1 : 0) << "mark " << mark;
                    if (i == 1) TapPicture(x, y);
                    EXPECT_EQ(GetAnswer(slot), 1);
                }
                for (int place = 0; place < int(TickRects(slot, cell).size()); ++place)
                    EXPECT_GT(TickPixelsAt(slot, cell, place), 40) << "the tick of cell " << cell;
            }
        }
        if (q.kind == MultiSelect) {
            for (int mark = q.firstMark; mark <= q.lastMark; ++mark) EXPECT_EQ(GetMark(mark), 1);
        }

        // The None button: None for a multi-select question, its own answer
        // for A1 q5 and C1 q1.
        if (picture.hasNone) {
            const int nx = picture.noneX + 27, ny = picture.noneY + 16;
            TapPicture(nx, ny);
            EXPECT_EQ(NoneButtonX, PictureOriginX + picture.noneX);
            EXPECT_EQ(NoneButtonY, PictureOriginY + picture.noneY);
            if (q.kind == MultiSelect) {
                EXPECT_EQ(GetAnswer(slot), 2);
                for (int mark = q.firstMark; mark <= q.lastMark; ++mark) EXPECT_EQ(GetMark(mark), 0);
                for (const auto& choice : choices)
                    EXPECT_LT(TickPixelsAt(slot, choice.first), 10) << "cell " << choice.first << " still ticked";
            } else {
                EXPECT_EQ(GetAnswer(slot), q.noneAnswer);
            }
            EXPECT_GT(TickPixels(NoneButtonX, NoneButtonY + (slot == 18 ? 3 : 0)), 40);
            if (q.kind == MultiSelect) {
                // A mark after None: that mark, and the slot back to 1.
                const POINT first = choices.at(1)[0];
                TapPicture(first.x, first.y);
                EXPECT_EQ(GetAnswer(slot), 1);
                EXPECT_EQ(GetMark(q.firstMark), 1);
            }
        }

        // A miss, just below the picture, changes and repaints nothing.
        const std::vector<BYTE> before(GameStatusData, GameStatusData + PalmRecord::Size);
        SendTap(Main(), 120, PictureOriginY + PictureHeight + 1);
        const RECT missed = Invalid();
        EXPECT_TRUE(IsRectEmpty(&missed));
        EXPECT_EQ(AnswerAreaOnly, 0);
        EXPECT_EQ(std::vector<BYTE>(GameStatusData, GameStatusData + PalmRecord::Size), before);
    }
}

TEST_F(HitTableTest, TheMissingCellsOfALayoutAreMisses) {
    const struct {
        int slot, x, y;
    } misses[] = {
        {12, 165, 165},  // ThreeQuadrants: the lower right quarter
        {65, 200, 165},  // Grid5: the sixth cell
        {8, 100, 60},    // FourSpots: between the spots
        {13, 60, 150},   // the Life Line's three ends
        {58, 30, 40},    // the grills' six mounts
        {61, 120, 120},  // the escape lines' places
    };
    for (const auto& m : misses) {
        SCOPED_TRACE("slot " + std::to_string(m.slot));
        ShowQuestion(m.slot);
        const std::vector<BYTE> before(GameStatusData, GameStatusData + PalmRecord::Size);
        SendTap(Main(), PictureOriginX + m.x, PictureOriginY + m.y);
        RECT r = Invalid();
        EXPECT_TRUE(IsRectEmpty(&r));
        EXPECT_EQ(std::vector<BYTE>(GameStatusData, GameStatusData + PalmRecord::Size), before);
    }
    // A3 q2: the column x 74 belongs to answer 1 above y 206 and to answer 2 below.
    ShowQuestion(13);
    TapPicture(74, 200);
    EXPECT_EQ(GetAnswer(13), 1);
    TapPicture(74, 210);
    EXPECT_EQ(GetAnswer(13), 2);
}

TEST_F(HitTableTest, NothingIsAnsweredInReadingModeOrOnTheSummary) {
    SetRawAnswer(1, 26, 1);
    ShowQuestion(26);
    ReadingMode = 1;
    ShowPage(QuestionPage);
    TapPicture(160, 100);
    EXPECT_EQ(GetAnswer(26), 1);
    CurrentQuestion = 5;  // the summary of B1
    ShowPage(QuestionPage);
    TapPicture(160, 100);
    EXPECT_EQ(GetAnswer(26), 1);
    EXPECT_EQ(GetAnswer(29), 0);
}

// The same on another screen.
class ScreenHitTableTest : public HitTableTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        CreasewayTest::SetUp();
        Start(GetParam());
    }
};

// After a tap on the picture only the answer area is painted again; the
// screen it leaves is the one a whole repaint draws, header and question
// included, on every question (its first cell, then its None button).
class PartialRepaintTest : public ScreenHitTableTest {
protected:
    std::vector<uint32_t> Screen() const {
        std::vector<uint32_t> pixels;
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.push_back(hl::Pixel(x, y));
        return pixels;
    }
    // A tap at a logical point of the page; then the screen is painted whole.
    void TapAndCompare(int x, int y) {
        SendTap(Main(), Device(x), Device(y));
        ASSERT_EQ(AnswerAreaOnly, 1);
        hl::RunUntilIdle();
        const std::vector<uint32_t> partial = Screen();
        Repaint();
        EXPECT_TRUE(partial == Screen()) << "the partial repaint differs from a whole one";
    }
};

TEST_P(PartialRepaintTest, AnAnswerRepaintsTheAreaAsAWholeRepaintDrawsIt) {
    for (int slot = 1; slot <= QuestionCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ShowQuestion(slot);
        const POINT first = DrawnChoices(slot).at(1)[0];
        TapAndCompare(PictureOriginX + first.x, PictureOriginY + first.y);
        if (AnswerPictures[slot - 1].hasNone) TapAndCompare(NoneButtonX + 27, NoneButtonY + 16);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PartialRepaintTest, ::testing::Values(kPortrait, kLandscape, kLargeSquare),
                         ScreenCaseName);

// Where the question stands over the picture's foot (landscape and square
// screens), every None button stands above it, answers there and carries
// its tick there.
class NoneAboveTheBandTest : public ScreenHitTableTest {
protected:
    // Taps and pixels in logical units, as the page takes and draws them.
    RECT TapLogical(int x, int y) {
        SendTap(Main(), Device(x), Device(y));
        const RECT asked = Invalid();
        hl::RunUntilIdle();
        return asked;
    }
};

TEST_P(NoneAboveTheBandTest, EveryNoneButtonStandsAboveTheQuestionAndAnswers) {
    const int bandTop = PictureOriginY + QuestionBandTop;
    int raised = 0;
    for (int slot = 1; slot <= QuestionCount; ++slot) {
        const AnswerPicture& picture = AnswerPictures[slot - 1];
        if (!picture.hasNone) continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        ShowQuestion(slot);
        ASSERT_EQ(PictureOriginY, 20);
        EXPECT_EQ(NoneButtonX, PictureOriginX + picture.noneX);
        EXPECT_LE(NoneButtonY + 32, PictureOriginY + QuestionBandTop);
        raised += NoneButtonY != PictureOriginY + picture.noneY;
        EXPECT_TRUE(PictureOnScreen(NoneButtonBitmap, ScaledX(NoneButtonX), ScaledY(NoneButtonY),
                                    ScaledX(54), ScaledY(32)));
        TapLogical(NoneButtonX + 27, NoneButtonY + 16);
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        EXPECT_EQ(GetAnswer(slot), q.kind == MultiSelect ? 2 : q.noneAnswer);
        const int tickY = NoneButtonY + (slot == 18 ? 3 : 0);
        EXPECT_GT(CountColour(kTickGreen, Device(NoneButtonX), Device(tickY), Device(NoneButtonX + 40),
                              Device(tickY + 34)),
                  40);
        // The question's band keeps its text clear of the picture.
        EXPECT_EQ(CountColour(kSkin, Device(PageLayout.LandscapeShift), Device(bandTop),
                              Device(PageLayout.LandscapeShift + 240), Device(bandTop + 15)),
                  0);
    }
    EXPECT_EQ(raised, 9) << "the None buttons at the picture's foot";
}

INSTANTIATE_TEST_SUITE_P(Screens, NoneAboveTheBandTest, ::testing::Values(kLandscape, kLargeSquare),
                         ScreenCaseName);

// Every question with every one of its ticks (one answer at a time, or all
// marks and None at once), on a screen.
class TickedQuestionTest : public ScreenHitTableTest {
protected:
    // The tick choices of a question: answers 1..k of a single choice (its
    // None answer included), or 1 for all marks and None at once.
    static std::vector<int> Choices(const QuestionEntry& q) {
        std::vector<int> out;
        if (q.kind == MultiSelect) return {1};
        for (int a = 1; a <= q.answerCount; ++a) out.push_back(a);
        return out;
    }
    void Tick(const QuestionEntry& q, int choice) {
        if (q.kind == MultiSelect) {
            for (int m = q.firstMark; m <= q.lastMark; ++m) SetRawMark(1, m, choice);
            SetRawAnswer(1, q.slot, choice ? 2 : 0);
        } else {
            SetRawAnswer(1, q.slot, choice);
        }
    }
    std::vector<uint32_t> Pixels(RECT device) const {
        std::vector<uint32_t> out;
        for (int y = device.top; y < device.bottom; ++y)
            for (int x = device.left; x < device.right; ++x) out.push_back(hl::Pixel(x, y));
        return out;
    }
    RECT DeviceRect(RECT logical) const {
        return RECT{Device(logical.left), Device(logical.top), Device(logical.right), Device(logical.bottom)};
    }
};

constexpr uint32_t kQuestionRed = 0xFF0000;

// Where the question stands over the picture's foot, it stands clear of
// every tick the question can show, and no tick covers any of its letters.
using QuestionClearOfTicksTest = TickedQuestionTest;

TEST_P(QuestionClearOfTicksTest, TheQuestionAndEveryTickAreDrawnWhole) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // The questions with a tick place at the picture's foot: A3 q2, A4 q1,
    // A5 q1, B2 q2, B2 q8, B3 q1, B6 q4, C1 q1, C1 q4, C1 q5.
    const std::vector<int> beside = {13, 16, 20, 31, 37, 38, 55, 57, 60, 61};
    std::vector<int> found;
    const auto anchors = ReadAnchors();
    for (int slot = 1; slot <= QuestionCount; ++slot) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        SCOPED_TRACE("slot " + std::to_string(slot));
        Tick(q, 0);
        ShowQuestion(slot);
        const int letters = CountColour(kQuestionRed, 0, 0, w, h);
        EXPECT_GT(letters, 100);
        RECT places[16];
        const int count = TickPlaces(q, places);
        const RECT band{Shift(), 225, Shift() + 240, 240};
        bool crossed = false;
        for (int i = 0; i < count; ++i)
            crossed |= places[i].left < band.right && band.left < places[i].right && places[i].top < band.bottom &&
                       band.top < places[i].bottom;
        if (crossed) {
            found.push_back(slot);
            // Beside the ticks it hides none of the choices.
            RECT box{w, h, -1, -1};
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (hl::Pixel(x, y) == kQuestionRed)
                        box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                                   std::max<LONG>(box.bottom, y)};
            for (const auto& cell : anchors.at(AnswerPictures[slot - 1].bitmap))
                for (const POINT& p : cell.second)
                    EXPECT_FALSE(Inside(POINT{Device(PictureOriginX + p.x), Device(PictureOriginY + p.y)}, box.left,
                                        box.top, box.right, box.bottom))
                        << "the question hides the choice at " << p.x << "," << p.y;
        } else {
            // Elsewhere the question stands centred on the band.
            EXPECT_EQ(CountColour(kQuestionRed, Device(band.left), Device(band.top), Device(band.right), h), letters);
        }
        for (const int choice : Choices(q)) {
            SCOPED_TRACE("choice " + std::to_string(choice));
            Tick(q, choice);
            Repaint();
            EXPECT_EQ(CountColour(kQuestionRed, 0, 0, w, h), letters) << "a tick covers the question";
            for (int i = 0; i < count; ++i) {
                const RECT d = DeviceRect(places[i]);
                EXPECT_EQ(CountColour(kQuestionRed, d.left, d.top, d.right, d.bottom), 0)
                    << "the question crosses the tick place at " << places[i].left << "," << places[i].top;
            }
        }
        Tick(q, 0);
    }
    EXPECT_EQ(found, beside);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestionClearOfTicksTest,
                         ::testing::Values(kLandscape, kLargeLandscape, kSquare, kLargeSquare), ScreenCaseName);

// Where choices stand close together, their numbers and spots show through
// the ticks: with any tick drawn, each looks as it does without one.
using CloseChoicesTest = TickedQuestionTest;

TEST_P(CloseChoicesTest, NumbersAndSpotsShowThroughTheTicks) {
    // A2 q1, A3 q2, A4 q1, C1 q2, C1 q5, C1 q6.
    for (const int slot : {7, 13, 16, 58, 61, 62}) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        SCOPED_TRACE("slot " + std::to_string(slot));
        RECT parts[32];
        const int count = CloseChoicePartCount(AnswerPictures[slot - 1].bitmap, parts, 32);
        ASSERT_GE(count, 2 * int(DrawnChoices(slot).size()));
        Tick(q, 0);
        ShowQuestion(slot);
        auto partRect = [&](const RECT& r) {
            return DeviceRect(RECT{PictureOriginX + r.left, PictureOriginY + r.top, PictureOriginX + r.right,
                                   PictureOriginY + r.bottom});
        };
        std::vector<std::vector<uint32_t>> plain;
        for (int i = 0; i < count; ++i) plain.push_back(Pixels(partRect(parts[i])));
        for (const int choice : Choices(q)) {
            SCOPED_TRACE("choice " + std::to_string(choice));
            Tick(q, choice);
            Repaint();
            int ticked = 0;
            for (const RECT& t : [&] {
                     RECT places[16];
                     return std::vector<RECT>(places, places + TickPlaces(q, places));
                 }())
                ticked += CountColour(kTickGreen, Device(t.left), Device(t.top), Device(t.right), Device(t.bottom));
            EXPECT_GT(ticked, 40);
            for (int i = 0; i < count; ++i)
                EXPECT_TRUE(Pixels(partRect(parts[i])) == plain[size_t(i)])
                    << "a tick hides the part at " << parts[i].left << "," << parts[i].top;
        }
        Tick(q, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseChoicesTest, ::testing::Values(kPortrait, kLarge, kSquare),
                         ScreenCaseName);

// The parts drawn again over the ticks hold every number and choice of
// those pictures, as the pictures draw them.
TEST(CloseChoicePartsTest, HoldEveryNumberAndChoiceOfTheirPictures) {
    const auto anchors = ReadAnchors();
    const std::vector<std::string> tag = {R"(<use href="#tag" x=")", R"(" y=")", R"("/>)"};
    std::ifstream in(std::string(LF_CREASEWAY_FAMILIES) + "/palm.tsv");
    std::map<int, std::string> bodies;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            bodies[std::stoi(line)] = line.substr(line.rfind('\t') + 1);
    for (const int bitmap : {500, 506, 509, 548, 551, 552}) {
        SCOPED_TRACE("picture " + std::to_string(bitmap));
        RECT parts[32];
        const int count = CloseChoicePartCount(bitmap, parts, 32);
        auto covered = [&](double left, double top, double right, double bottom) {
            for (int i = 0; i < count; ++i)
                if (parts[i].left <= left && parts[i].top <= top && parts[i].right >= right &&
                    parts[i].bottom >= bottom)
                    return true;
            return false;
        };
        int tags = 0;
        for (const auto& m : Matches(bodies[bitmap], tag)) {
            const double x = std::stod(m[0]), y = std::stod(m[1]);
            EXPECT_TRUE(covered(x, y, x + 13, y + 13)) << "the number at " << m[0] << "," << m[1];
            ++tags;
        }
        int points = 0;
        for (const auto& cell : anchors.at(bitmap))
            for (const POINT& p : cell.second) {
                EXPECT_TRUE(covered(p.x - 4, p.y - 4, p.x + 5, std::min(int(p.y) + 5, QuestionBandTop)))
                    << "the choice at " << p.x << "," << p.y;
                ++points;
            }
        EXPECT_EQ(tags, points) << "a number to each place";
        EXPECT_EQ(count, tags + points);
    }
}

}  // namespace
}  // namespace cwtest
