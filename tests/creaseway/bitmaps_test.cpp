// The bitmaps of Creaseway's pages at their sizes.
#include "creaseway_fixture.h"

namespace cwtest {
namespace {

using namespace creaseway;

using BitmapsTest = CreasewayTest;

TEST_F(BitmapsTest, EveryBitmapOfThePagesHasItsSize) {
    Boot();
    AppInstance = kInstance;
    const struct {
        int id, width, height;
    } bitmaps[] = {
        // main menu, side strip, exit boxes, section menu background
        {439, 240, 320}, {444, 480, 640}, {570, 40, 240}, {347, 17, 17}, {348, 34, 34},
        {467, 17, 17}, {466, 34, 34}, {437, 240, 320},
        // section menus: titles, info icons, topic names, tick boxes, ticks
        {448, 156, 36}, {454, 312, 72}, {459, 108, 36}, {460, 216, 72}, {470, 95, 34}, {471, 190, 68},
        {449, 53, 190}, {455, 106, 380}, {461, 53, 190}, {462, 106, 380}, {472, 53, 95}, {473, 106, 190},
        {341, 134, 190}, {456, 268, 380}, {463, 134, 190}, {464, 268, 380}, {474, 134, 95}, {475, 268, 190},
        {452, 23, 190}, {453, 46, 380}, {465, 23, 190}, {458, 46, 380}, {476, 23, 95}, {469, 46, 190},
        {499, 23, 32}, {498, 46, 64},
        // results page
        {559, 240, 10}, {560, 480, 20}, {561, 240, 30}, {562, 480, 60}, {563, 240, 10}, {558, 480, 20},
        {565, 192, 38}, {564, 384, 76}, {566, 104, 18}, {568, 208, 36}, {567, 104, 18}, {569, 208, 36},
        // keys, tab corners, banner, ticks and None of the questionnaire
        {320, 32, 28}, {321, 64, 56}, {324, 32, 28}, {325, 64, 56}, {322, 32, 28}, {323, 64, 56},
        {486, 32, 18}, {487, 64, 36}, {488, 32, 18}, {489, 64, 36}, {491, 32, 18}, {490, 64, 36},
        {414, 4, 30}, {415, 8, 60}, {416, 4, 30}, {417, 8, 60}, {483, 4, 20}, {484, 8, 40},
        {485, 4, 20}, {482, 8, 40}, {477, 240, 30}, {481, 40, 34}, {480, 80, 68}, {497, 54, 32},
    };
    for (const auto& b : bitmaps) {
        const SIZE size = BitmapSize(b.id);
        EXPECT_EQ(size.cx, b.width) << "bitmap " << b.id;
        EXPECT_EQ(size.cy, b.height) << "bitmap " << b.id;
    }
}

}  // namespace
}  // namespace cwtest
