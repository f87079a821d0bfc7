/*
 * Feeds the card draw a fixed list of numbers and taps through the pages to position 1.
 * ScriptRandom stores the list and points ReadingRandom at a reader that walks it in order.
 * TearDown puts lf::rand back, so no script outlives its test.
 */
#include "fatewick_fixture.h"

namespace fwtest {

namespace {

std::vector<int> g_script;
size_t g_next = 0;

int ScriptedRandom() {
    if (g_next >= g_script.size()) {
        ADD_FAILURE() << "the draw asked for more than the " << g_script.size()
                      << " scripted numbers";
        // The index stays put here, so ScriptedNumbersUsed never exceeds the script's length.
        return 0;
    }
    return g_script[g_next++];
}

}  // namespace

void ScriptRandom(const std::vector<int>& numbers) {
    g_script = numbers;
    g_next = 0;
    fatewick::ReadingRandom = ScriptedRandom;
}

int ScriptedNumbersUsed() { return int(g_next); }

// Rounds card * 32768 / 78 up to the lowest number that gives the card: for card 1, 32845 / 78 =
// 421, while 420 still gives card 0.
int RandomForCard(int card) { return (card * 32768 + 77) / 78; }

std::vector<int> PlainDraw(const std::vector<int>& cards, const std::vector<int>& flags) {
    std::vector<int> numbers;
    for (int card : cards) numbers.push_back(RandomForCard(card));
    for (int flag : flags) numbers.push_back(flag ? 32767 : 0);
    return numbers;
}

void FatewickTest::TearDown() {
    fatewick::ReadingRandom = lf::rand;
    g_script.clear();
    g_next = 0;
    ProgramTest::TearDown();
}

void FatewickTest::ResetProgram() {
    fatewick::CurrentPosition = 0;
    for (int p = 0; p < fatewick::PositionCount; ++p) {
        fatewick::DrawnCards[p] = 0;
        fatewick::ReversedFlags[p] = 0;
        fatewick::CardScores[p] = 0;
    }
    fatewick::PendingDetailLevel = 0;
}

void FatewickTest::NextToProfiles() {
    ASSERT_EQ(CurrentPage, fatewick::MainMenuPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, ProfilesPage);
}

void FatewickTest::StartToThinking() {
    ASSERT_EQ(CurrentPage, ProfilesPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, fatewick::ThinkingPage);
}

void FatewickTest::OkToPosition() {
    ASSERT_EQ(CurrentPage, fatewick::ThinkingPage);
    Click(IdButton2);
    ASSERT_EQ(CurrentPage, fatewick::PositionPage);
}

// The script is set first because the thinking page draws on its first paint. A failed ASSERT
// leaves only its own step, so the later steps still run.
void FatewickTest::ToFirstPosition(const std::vector<int>& numbers) {
    ScriptRandom(numbers);
    NextToProfiles();
    StartToThinking();
    OkToPosition();
}

}  // namespace fwtest
