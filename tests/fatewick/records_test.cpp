// Fatewick's records at the exit: what reaches the registry, and when the
// key cannot be opened.
#include "fatewick_fixture.h"

namespace fwtest {
namespace {

using namespace fatewick;

class RecordsTest : public FatewickTest {
protected:
    void TapExitBox() { TapAt((IsLandscapeMode() ? 40 : 0) + 229, 12); }
};

TEST_F(RecordsTest, TheExitBoxWithAKeyThatCannotBeOpenedStillQuits) {
    Start();
    std::vector<BYTE> status(24, 0);
    status[0] = 1;
    StoreValue(GameStatusValueName, status);
    SetDetailLevel(1);
    lf::registry::FailOpen(ERROR_ACCESS_DENIED, true);
    hl::QueueAnswer(IDOK);
    TapExitBox();
    EXPECT_TRUE(hl::QuitPosted());
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Cannot read values");
    lf::registry::ClearFailures();
    EXPECT_EQ(StoredValue(GameStatusValueName), status);
    EXPECT_TRUE(StoredValue(PrefsValueName).empty());
}

TEST_F(RecordsTest, AStoredRecordOutOfRangeIsUsedSafely) {
    // A damaged status record: the shell puts the level and the selection
    // back in range before the first paint.
    Boot();
    std::vector<BYTE> status(24, 0);
    status[0] = 1;
    WriteRecordInt(status.data(), 12, 9);
    WriteRecordInt(status.data(), 16, -4);
    StoreValue(GameStatusValueName, status);
    Launch();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(SelectedProfile(), 1);
    EXPECT_TRUE(Checked(IdOption1));

    // Should one slip through anyway, the pages still pick safe values.
    SetSelectedProfile(0);
    NextToProfiles();
    TapAt(PageLayout.OriginX + 190, PageLayout.OriginY + 10);
    ASSERT_EQ(CurrentPage, ProfileSetupPage);
    EXPECT_EQ(TextOf(Control(IdText1)), u"Nobody");
    SetWindowTextW(Control(IdText1), u"Safe");
    Click(IdButton2);
    EXPECT_EQ(std::u16string(PrefsData.Profiles[0].Name), u"Safe");
}

}  // namespace
}  // namespace fwtest
