// The chooser repaints only the grid of a tapped sign: whatever the scaling,
// what it shows then is what a whole paint shows, the old ring gone.
#include "skyloom_fixture.h"

namespace sltest {
namespace {

using namespace skyloom;

class ChooserRepaintTest : public SkyloomTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ChooserRepaintTest, ASignTapLeavesTheScreenAsAWholePaint) {
    Start(GetParam());
    TapMenuRow(1);
    ASSERT_EQ(CurrentPage, CompatibilityChooserPage);
    const struct {
        int grid, sign;
    } taps[] = {{1, 2}, {1, 12}, {2, 7}, {2, 6}, {1, 1}};
    for (const auto& t : taps) {
        SCOPED_TRACE("grid " + std::to_string(t.grid) + " sign " + std::to_string(t.sign));
        TapChooserCell(t.grid, t.sign);
        ASSERT_EQ(t.grid == 1 ? ChooserIAmSign : ChooserLoverSign, t.sign);
        const std::vector<uint32_t> shown = lftest::ScreenPixels();
        Repaint();
        EXPECT_EQ(lftest::ScreenDifference(shown, lftest::ScreenPixels()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChooserRepaintTest,
                         ::testing::Values(lftest::kMode1, lftest::kMode2, lftest::kMode3,
                                           lftest::kMode4, lftest::kMode5, lftest::kMode6,
                                           lftest::kMode3At96),
                         ScreenCaseName);

}  // namespace
}  // namespace sltest
