// Creaseway's status record through start-up and the main menu's saves: the
// first run, a record whose flag byte is 0, and a round trip that keeps every
// stored byte, damaged values included.
#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

using RecordsTest = CreasewayTest;

TEST_F(RecordsTest, TheFirstRunSeedsBothRecordsAndTheMainMenuSavesThem) {
    Start();
    EXPECT_EQ(StoredValue(GameStatusValueName), SeededRecord(1));
    const std::vector<BYTE> prefs = StoredValue(PrefsValueName);
    ASSERT_EQ(prefs.size(), 242u);
    EXPECT_EQ(prefs[0], 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(std::u16string(PrefsData.Profiles[p].Name), u"Nobody");
        EXPECT_EQ(std::u16string(PrefsData.Profiles[p].BirthYear), u"2005");
        EXPECT_EQ(std::u16string(PrefsData.Profiles[p].GenderOrBirthTime), u"Male");
    }
    // Every profile reads as unanswered.
    for (int p = 1; p <= 3; ++p)
        for (int slot = 1; slot <= QuestionCount; ++slot) ASSERT_EQ(RawAnswer(p, slot), 0);
}

TEST_F(RecordsTest, ARecordWhoseFlagIsZeroIsSeededWhole) {
    std::vector<BYTE> stale(PalmRecord::Size, 0);
    for (int offset : {1, 2, 3, 14, 15}) stale[size_t(offset)] = 0xAA;
    WriteRecordInt(stale.data(), 4, 99);
    WriteRecordInt(stale.data(), PalmRecord::SelectedProfile, 3);
    WriteRecordInt(stale.data(), PalmRecord::AnswerOffset(1, 40), 3);
    WriteRecordInt(stale.data(), PalmRecord::MarkOffset(2, 5), 1);
    WriteRecordInt(stale.data(), PalmRecord::AnswerOffset(3, 99), -7);
    Boot();
    StoreValue(GameStatusValueName, stale);
    Launch();
    EXPECT_EQ(StoredValue(GameStatusValueName), SeededRecord(1));
}

TEST_F(RecordsTest, StoredAnswersComeBackByteForByteAndDamagedOnesReadAsUnanswered) {
    std::vector<BYTE> stored = SeededRecord(2);
    auto put = [&](int offset, int32_t value) { WriteRecordInt(stored.data(), offset, value); };
    put(PalmRecord::AnswerOffset(2, 23), 2);
    put(PalmRecord::AnswerOffset(2, 25), 1);
    put(PalmRecord::MarkOffset(2, 33), 1);
    put(PalmRecord::AnswerOffset(2, 24), 9);   // A6 q2 has two answers
    put(PalmRecord::AnswerOffset(2, 80), 5);   // beyond the catalogue
    put(PalmRecord::MarkOffset(2, 34), 3);     // neither 0 nor 1
    put(PalmRecord::AnswerOffset(1, 1), 4);    // another profile's block
    Boot();
    StoreValue(GameStatusValueName, stored);
    Launch();
    EXPECT_EQ(GetAnswer(23), 2);
    EXPECT_EQ(GetAnswer(25), 1);
    EXPECT_EQ(GetMark(33), 1);
    EXPECT_EQ(GetAnswer(24), 0);
    EXPECT_EQ(GetAnswer(80), 0);
    EXPECT_EQ(GetMark(34), 0);
    EXPECT_EQ(GetAnswer(1), 0);
    // The main menu's save writes back what it read.
    EXPECT_EQ(StoredValue(GameStatusValueName), stored);
}

}  // namespace
}  // namespace cwtest

namespace cwtest {
namespace {

TEST_F(RecordsTest, EveryPaintOfTheMainMenuStoresWhatChangedAPartialOneToo) {
    Start();
    SetRawAnswer(1, 40, 3);
    const RECT corner{0, 0, 20, 20};
    InvalidateRect(Main(), &corner, FALSE);
    hl::RunUntilIdle();
    std::vector<BYTE> stored = StoredValue(GameStatusValueName);
    ASSERT_EQ(stored.size(), size_t(PalmRecord::Size));
    EXPECT_EQ(ReadRecordInt(stored.data(), PalmRecord::AnswerOffset(1, 40)), 3);
    // Activation paints the page directly, and stores as well.
    StoreProfileText(PrefsData.Profiles[2], 0, u"Third");
    SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
    const std::vector<BYTE> prefs = StoredValue(PrefsValueName);
    ASSERT_EQ(prefs.size(), 242u);
    EXPECT_EQ(prefs[162], BYTE('T'));
}

}  // namespace
}  // namespace cwtest
