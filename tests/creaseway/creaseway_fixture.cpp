/*
 * Supplies the tests' expected picture positions, their direct access to the status record and
 * their taps. The raw writers go past the range checks of SetAnswer and SetMark, so a test can
 * plant a damaged value and then see how GetAnswer or IsTopicComplete reads it. The tap helpers
 * take their origins from PageLayout at the moment of the call, so the page they aim at must
 * already be up.
 */
#include "creaseway_fixture.h"

#include <fstream>
#include <sstream>

namespace cwtest {

using namespace creaseway;

::testing::AssertionResult PictureOnScreen(int bitmapId, int x, int y, int width, int height,
                                           const std::vector<RECT>& covered) {
    // Samples sit at sixteenths with both edges left out: a width of 240 gives columns 15, 30 and
    // so on to 225.
    std::vector<int> columns, rows;
    for (int i = 1; i < 16; ++i) {
        columns.push_back(width * i / 16);
        rows.push_back(height * i / 16);
    }
    return lftest::StretchedOnScreen(bitmapId, x, y, width, height, columns, rows, true, covered);
}

Anchors ReadAnchors() {
    Anchors all;
    for (const char* family : {"palm.tsv", "digit.tsv"}) {
        std::ifstream in(std::string(LF_CREASEWAY_FAMILIES) + "/" + family);
        EXPECT_TRUE(in.good()) << family;
        std::string line;
        std::getline(in, line);  // the column names
        // A row such as id, width, "3:10,20;30,40" gives cell 3 of that bitmap two points; the
        // width is read only to step over it. A file that failed to open ends this loop at once
        // and adds nothing.
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string id, width, anchors;
            std::getline(fields, id, '\t');
            std::getline(fields, width, '\t');
            std::getline(fields, anchors, '\t');
            std::istringstream cells(anchors);
            std::string cell;
            while (cells >> cell) {
                const size_t colon = cell.find(':');
                std::vector<POINT>& points = all[std::stoi(id)][std::stoi(cell.substr(0, colon))];
                std::istringstream places(cell.substr(colon + 1));
                std::string place;
                while (std::getline(places, place, ';')) {
                    const size_t comma = place.find(',');
                    points.push_back(POINT{std::stoi(place.substr(0, comma)), std::stoi(place.substr(comma + 1))});
                }
            }
        }
    }
    return all;
}

// The tables are read once, on the first call, and the returned references stay valid afterwards.
// Slots count from 1, so 0 must not be passed.
const std::map<int, std::vector<POINT>>& DrawnChoices(int slot) {
    static const Anchors all = ReadAnchors();
    static const std::map<int, std::vector<POINT>> none;
    const auto found = all.find(AnswerPictures[slot - 1].bitmap);
    return found == all.end() ? none : found->second;
}

// Slot 73 of profile 2 lies at byte 20 + 800 + 4 * 73 = 1112.
int32_t RawAnswer(int profile, int slot) {
    return ReadRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot));
}
int32_t RawMark(int profile, int mark) {
    return ReadRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark));
}
void SetRawAnswer(int profile, int slot, int32_t value) {
    WriteRecordInt(GameStatusData, PalmRecord::AnswerOffset(profile, slot), value);
}
void SetRawMark(int profile, int mark, int32_t value) {
    WriteRecordInt(GameStatusData, PalmRecord::MarkOffset(profile, mark), value);
}

std::vector<BYTE> SeededRecord(int selectedProfile) {
    std::vector<BYTE> record(PalmRecord::Size, 0);
    record[0] = 1;
    WriteRecordInt(record.data(), 8, 7);
    WriteRecordInt(record.data(), PalmRecord::SelectedProfile, selectedProfile);
    return record;
}

void AnswerTopic(int profile, int topicNumber, bool none) {
    const TopicEntry& topic = Topics[topicNumber];
    for (int slot = topic.firstSlot; slot < topic.firstSlot + topic.questionCount; ++slot) {
        const QuestionEntry& q = QuestionCatalogue[slot - 1];
        if (q.kind == SingleChoice) {
            SetRawAnswer(profile, slot, 1);
        } else if (none) {
            // Marks are not cleared here, so any set earlier remain beside the None answer.
            SetRawAnswer(profile, slot, 2);
        } else {
            // Mark and slot are written as a pair, because a slot of 1 without a mark would fall
            // back to 0 at the next UpdateSlotFromMarks.
            SetRawMark(profile, q.firstMark, 1);
            SetRawAnswer(profile, slot, 1);
        }
    }
}

void CreasewayTest::TapMainMenuRow(int row) {
    // Rows count from 1; entry 0 is only a filler.
    static constexpr int RowMiddle[6] = {0, 10, 34, 55, 75, 96};
    TapAt(PageLayout.OriginX + 40, PageLayout.OriginY + RowMiddle[row]);
}

// Section 1 is row 2, since row 1 opens the profiles. A failed ASSERT leaves this helper only, and
// the caller runs on.
void CreasewayTest::ToSectionMenu(int section) {
    ASSERT_EQ(CurrentPage, MainMenuPage);
    TapMainMenuRow(section + 1);
    ASSERT_EQ(CurrentPage, PalmLinesMenuPage + section - 1);
    ASSERT_EQ(CurrentSection, section);
}

void CreasewayTest::TapMenuRow(int row) {
    TapAt(PageLayout.OriginX + 120, PageLayout.OriginY + 32 * (row - 1) + 16);
}

void CreasewayTest::TapInfoIcon(int row) {
    TapAt(PageLayout.OriginX + 11, PageLayout.OriginY + 32 * (row - 1) + 16);
}

void CreasewayTest::ToTopic(int section, int topic) {
    ToSectionMenu(section);
    TapMenuRow(topic);
    ASSERT_EQ(CurrentPage, QuestionPage);
    ASSERT_EQ(CurrentTopic, topic);
    ASSERT_EQ(CurrentQuestion, 1);
    ASSERT_EQ(ReadingMode, 0);
}

void CreasewayTest::TapPrevious() { TapAt(PageLayout.PrevX + 16, PageLayout.PrevY + 9); }
void CreasewayTest::TapNext() { TapAt(PageLayout.NextX + 16, PageLayout.NextY + 9); }
void CreasewayTest::TapMenuButton() { TapAt(PageLayout.HomeX + 12, PageLayout.HomeY + 9); }

}  // namespace cwtest
