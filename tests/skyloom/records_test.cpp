// Skyloom's status record: seeded on the first run, written back byte for
// byte only by the main menu's exit box, and the exit when the key cannot
// be opened.
#include "skyloom_fixture.h"

namespace sltest {
namespace {

using namespace skyloom;

class RecordsTest : public SkyloomTest {};

TEST_F(RecordsTest, TheFirstRunSeedsTheRecordAndTheExitBoxWritesIt) {
    Start();
    TapExitBox();
    EXPECT_TRUE(hl::QuitPosted());
    std::vector<BYTE> expected(64, 0);
    expected[8] = 1;
    WriteRecordInt(expected.data(), 40, 7);
    EXPECT_EQ(StoredValue(GameStatusValueName), expected);
    EXPECT_TRUE(StoredValue(PrefsValueName).empty());
}

TEST_F(RecordsTest, AStoredRecordGoesBackAsItCameAfterAReading) {
    Boot();
    std::vector<BYTE> status(64);
    for (int i = 0; i < 64; ++i) status[i] = BYTE(3 * i + 1);
    status[8] = 1;
    StoreValue(GameStatusValueName, status);
    Launch();
    // Nothing before the exit box writes the registry.
    TapMenuRow(2);
    TapGridSign(3);
    Press(VK_RIGHT);
    hl::QueueAnswer(IDYES);
    TapBack();
    ASSERT_EQ(CurrentPage, ForecastMenuPage);
    TapExitBox();
    ASSERT_EQ(CurrentPage, MainMenuPage);
    EXPECT_EQ(std::vector<BYTE>(GameStatusData, GameStatusData + 64), status);
    TapExitBox();
    EXPECT_TRUE(hl::QuitPosted());
    EXPECT_EQ(StoredValue(GameStatusValueName), status);
}

TEST_F(RecordsTest, TheExitBoxWithAKeyThatCannotBeOpenedSaysSoOnceAndStillQuits) {
    Start();
    lf::registry::FailOpen(ERROR_ACCESS_DENIED, true);
    hl::QueueAnswer(IDOK);
    TapExitBox();
    EXPECT_TRUE(hl::QuitPosted());
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Cannot read values");
    lf::registry::ClearFailures();
    EXPECT_TRUE(StoredValue(GameStatusValueName).empty());
}

}  // namespace
}  // namespace sltest
