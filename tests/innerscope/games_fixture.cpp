/*
 * Turns test steps on the game, story and analysis pages into taps at logical points, choosing
 * each point by screen mode so one test can run in all of them. The openers start from the main
 * menu and assert the page they reach. A failed ASSERT returns only from its own helper, so the
 * caller carries on.
 */
#include "games_fixture.h"

namespace istest {

using namespace innerscope;

namespace {

bool Square() { return ScreenMode == 5 || ScreenMode == 6; }

struct Box {
    int x, y;
};

// The boxes of the game page header by mode (left, top).
Box HomeBox(bool keyboardArea) {
    if (IsLandscapeMode()) return {222, 2};
    if (Square()) {
        const bool story = CurrentGame >= 20 && CurrentGame <= 33;
        // With the keyboard area in use, only the stories' home box moves down here; the next and
        // previous boxes stay at the top.
        return keyboardArea && story ? Box{2, 212} : Box{142, 2};
    }
    return keyboardArea ? Box{15, 220} : Box{15, 288};
}

Box NextBox(bool keyboardArea) {
    if (IsLandscapeMode()) return {288, 0};
    if (Square()) return {208, 0};
    return keyboardArea ? Box{200, 220} : Box{200, 288};
}

Box PreviousBox(bool keyboardArea) {
    if (IsLandscapeMode()) return {254, 0};
    if (Square()) return {174, 0};
    return keyboardArea ? Box{166, 220} : Box{166, 288};
}

}  // namespace

// Wraps after z: Letters(28) ends in "zab", and a count of 0 gives an empty string.
std::u16string Letters(int n) {
    std::u16string text;
    for (int i = 0; i < n; ++i) text += char16_t(u'a' + i % 26);
    return text;
}

int GamesTest::MenuX() { return IsLandscapeMode() ? 90 : 50; }
int GamesTest::MenuY() { return IsTallMode() ? 172 : 120; }

void GamesTest::OpenGamesMenu() {
    TapAt(MenuX() + 20, MenuY() + 50);
    ASSERT_EQ(CurrentPage, GamesMenuPage);
}

void GamesTest::OpenAnalysisMenu() {
    TapAt(MenuX() + 20, MenuY() + 70);
    ASSERT_EQ(CurrentPage, AnalysisMenuPage);
}

// Rows count from 1 and stand in three blocks; outside the tall modes the lower two sit 3 higher.
// Row 5 there has its top at 24 - 3 + 64 + 36 = 121 and is tapped at 129.
void GamesTest::TapGameRow(int row) {
    const int originX = IsLandscapeMode() ? 50 : 10;
    const int originY = IsTallMode() ? 66 : 24;
    const int b = IsTallMode() ? 0 : 3;
    int top = row == 1 ? originY : row == 2 ? originY + 18
              : row <= 8 ? originY - b + 64 + 18 * (row - 3) : originY - b + 200;
    TapAt(originX + 100, top + 8);
}

void GamesTest::TapStoryRow(int k) {
    const int originX = IsLandscapeMode() ? 43 : Square() ? 3 : 10;
    const int originY = IsTallMode() ? 46 : 4;
    TapAt(originX + 100, originY + 18 * k + 8);
}

void GamesTest::TapAnalysisRow(int k) {
    const int originX = IsLandscapeMode() ? 50 : 10;
    TapAt(originX + 100, 66 + 18 * k + 8);
}

// Takes types 1 to 8, which are menu rows, or stories from 20 up, which lie behind row 9: type 22
// is story row 2, counted from 0.
void GamesTest::StartFromMenu(int type) {
    OpenGamesMenu();
    if (type <= 8) {
        TapGameRow(type);
    } else {
        TapGameRow(9);
        ASSERT_EQ(SubMenu, 1);
        TapStoryRow(type - 20);
    }
    ASSERT_EQ(CurrentPage, GamePage);
    ASSERT_EQ(CurrentGame, type);
    ASSERT_EQ(GameStep, 1);
}

void GamesTest::TapNext(bool keyboardArea) {
    Box b = NextBox(keyboardArea);
    TapAt(b.x + 16, b.y + 14);
}

void GamesTest::TapPrevious(bool keyboardArea) {
    Box b = PreviousBox(keyboardArea);
    TapAt(b.x + 16, b.y + 14);
}

void GamesTest::TapHome(bool keyboardArea) {
    Box b = HomeBox(keyboardArea);
    TapAt(b.x + 16, b.y + 14);
}

void GamesTest::TapMenuHome() {
    // Right of the stories' rows, which reach into the home box.
    if (IsLandscapeMode()) TapAt(272, 10);
    else if (Square()) TapAt(232, 10);
    else TapAt(31, 302);
}

void GamesTest::TapAnalysisHome() {
    if (IsLandscapeMode()) TapAt(71, 226);
    else if (Square()) TapAt(31, 226);
    else TapAt(31, 302);
}

void GamesTest::TapBirthDateHome() {
    if (IsLandscapeMode()) TapAt(262, 14);
    else if (Square()) TapAt(222, 14);
    else TapAt(31, 302);
}

void GamesTest::Abandon(bool keyboardArea) {
    // Queued before the tap, because the box opens and takes its answer while the tap is being
    // handled.
    hl::QueueAnswer(IDYES);
    TapHome(keyboardArea);
}

void GamesTest::Fill(int id, const std::u16string& text) {
    HWND field = Control(id);
    ASSERT_NE(field, nullptr) << "no field " << id;
    SetWindowTextW(field, text.c_str());
}

// The fields' ids must be consecutive; a missing one is reported and the rest are still filled.
void GamesTest::FillAll(int firstId, const std::vector<std::u16string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) Fill(firstId + int(i), texts[i]);
}

void GamesTest::Choose(int id) { Click(id); }

std::u16string GamesTest::LastBoxText() const {
    const auto& boxes = hl::Boxes();
    // Empty when no box has been shown, as back() needs at least one record.
    return boxes.empty() ? std::u16string() : boxes.back().text;
}

}  // namespace istest
