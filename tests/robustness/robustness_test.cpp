// Every program of the build tree survives random use and a kill at any
// instant of its saving: seeded random scripts of taps, drags, keys, typed
// text, rotations and box answers in the six screen modes, and runs killed
// while they save, after which the store reads back sound and the program
// starts again on it; and a start on a damaged store, which is kept aside
// and told to the user.  A failing script is kept in the build tree (its path
// is in the failure) to be run again by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "harness.h"

namespace robust {
namespace {

// Generous: a sanitized program on a busy machine.
constexpr int kTimeoutMs = 60000;
constexpr int kKillRounds = 3;

struct FuzzCase {
    ProgramCase program;
    int mode;  // 1..6
};

struct KillCase {
    ProgramCase program;
    int series;
};

void PrintTo(const FuzzCase& c, std::ostream* out) { *out << c.program.name << " in mode " << c.mode; }
void PrintTo(const KillCase& c, std::ostream* out) { *out << c.program.name << ", series " << c.series; }

std::string Reproduce(const ProgramCase& program, Screen screen, const std::string& kept) {
    return "run it again: LUMENFOLD_SCREEN=" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height) + " LUMENFOLD_SCRIPT=" + kept + " XDG_DATA_HOME=$(mktemp -d) " +
           program.binary;
}

class Fuzz : public ::testing::TestWithParam<FuzzCase> {};

TEST_P(Fuzz, RandomTapsKeysTypingRotationsAndAnswers) {
    const FuzzCase& c = GetParam();
    const Screen screen = kScreens[c.mode - 1];
    TempFolder data(c.program.name);
    ASSERT_FALSE(data.path().empty());
    for (int segment = 0; segment < kFuzzSegments; ++segment) {
        const std::string script = FuzzScript(c.program, c.mode, segment);
        RunResult run = RunProgram(c.program, script, screen, data.path(), KillPlan{}, kTimeoutMs);
        const std::string name = c.program.name + "_mode" + std::to_string(c.mode) + "_" + std::to_string(segment);
        std::string fault = RunFault(run);
        if (fault.empty()) fault = StoreFault(c.program, data.path(), false);
        ASSERT_TRUE(fault.empty()) << fault << "\n" << Reproduce(c.program, screen, KeepScript(name, script));
    }
}

class Kill : public ::testing::TestWithParam<KillCase> {};

TEST_P(Kill, KilledWhileSavingTheStoreStaysSoundAndTheProgramStartsAgain) {
    const KillCase& c = GetParam();
    const Screen screen = kScreens[c.series % 6];
    TempFolder data(c.program.name);
    ASSERT_FALSE(data.path().empty());
    std::mt19937 random(Seed(c.program.name, 100, c.series));

    // A whole run first: the records exist, and its length tells how long
    // a run takes.
    std::string script = RandomScript(random, c.program, screen, 20);
    RunResult clean = RunProgram(c.program, script, screen, data.path(), KillPlan{}, kTimeoutMs);
    std::string fault = RunFault(clean);
    if (fault.empty()) fault = StoreFault(c.program, data.path(), true);
    ASSERT_TRUE(fault.empty()) << fault << "\n"
                               << Reproduce(c.program, screen,
                                            KeepScript(c.program.name + "_kill_first", script));

    for (int round = 0; round < kKillRounds; ++round) {
        script = RandomScript(random, c.program, screen, 20);
        KillPlan plan;
        if (round % 2 == 0) {
            // Inside the first commit, while it writes its temporary file:
            // from the moment it opens it to a few milliseconds later (the
            // commit is held there, so the kill lands in it every time).
            plan.kind = KillPlan::AtCommit;
            plan.microseconds = std::uniform_int_distribution<int64_t>(0, 3000)(random);
        } else {
            plan.kind = KillPlan::AtTime;
            plan.microseconds = std::uniform_int_distribution<int64_t>(0, clean.microseconds)(random);
        }
        RunResult killed = RunProgram(c.program, script, screen, data.path(), plan, kTimeoutMs);
        const std::string name = c.program.name + "_kill" + std::to_string(c.series) + "_" + std::to_string(round);
        fault = killed.killed ? std::string() : RunFault(killed);
        if (fault.empty() && plan.kind == KillPlan::AtCommit && !killed.killedInCommit)
            fault = "the kill did not land inside a commit";
        if (fault.empty()) fault = StoreFault(c.program, data.path(), true);
        ASSERT_TRUE(fault.empty()) << fault << "\nkilled at " << plan.microseconds << " us ("
                                   << (plan.kind == KillPlan::AtCommit ? "after the commit began" : "after the start")
                                   << ")\n" << Reproduce(c.program, screen, KeepScript(name, script));

        // It starts again on what the kill left, and saves once more.
        script = RandomScript(random, c.program, screen, 6);
        RunResult again = RunProgram(c.program, script, screen, data.path(), KillPlan{}, kTimeoutMs);
        fault = RunFault(again);
        if (fault.empty()) fault = StoreFault(c.program, data.path(), true);
        ASSERT_TRUE(fault.empty()) << fault << "\n"
                                   << Reproduce(c.program, screen, KeepScript(name + "_again", script));
    }
}

// A start on a damaged store keeps the file aside, prints its path, and
// tells the user in one box (which the headless host logs); the next start
// finds the store sound and says nothing.
class DamagedStore : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(DamagedStore, IsKeptAsideAndTheUserToldOnce) {
    const ProgramCase& program = GetParam();
    const Screen screen = kScreens[0];
    TempFolder data(program.name);
    ASSERT_FALSE(data.path().empty());
    const Box exit = ScreenBoxes(program.exitBoxes, screen).at(0);
    const std::string quit =
        "tap " + std::to_string((exit.left + exit.right) / 2) + " " + std::to_string((exit.top + exit.bottom) / 2) + "\n";
    const std::string box = "messagebox Saved Data | Your saved data could not be read in full.";
    auto boxes = [&](const std::string& errors) {
        int n = 0;
        for (size_t at = errors.find(box); at != std::string::npos; at = errors.find(box, at + 1)) ++n;
        return n;
    };

    RunResult run = RunProgram(program, quit, screen, data.path(), KillPlan{}, kTimeoutMs);
    ASSERT_EQ(RunFault(run), "");
    const std::string keyFile = KeyFile(program, data.path());
    std::string damaged = ReadBytes(keyFile);
    ASSERT_FALSE(damaged.empty());
    damaged.resize(damaged.size() / 2);
    std::ofstream(keyFile, std::ios::binary | std::ios::trunc) << damaged;

    run = RunProgram(program, quit, screen, data.path(), KillPlan{}, kTimeoutMs);
    ASSERT_EQ(RunFault(run), "");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(keyFile).parent_path()))
        if (entry.path().string().starts_with(keyFile + ".damaged-")) kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), damaged);
    EXPECT_NE(run.errors.find("kept as " + kept[0] + "\n"), std::string::npos) << run.errors;
    EXPECT_EQ(boxes(run.errors), 1) << run.errors;

    std::filesystem::remove(kept[0]);
    run = RunProgram(program, quit, screen, data.path(), KillPlan{}, kTimeoutMs);
    ASSERT_EQ(RunFault(run), "");
    EXPECT_EQ(boxes(run.errors), 0) << run.errors;
    EXPECT_EQ(StoreFault(program, data.path(), true), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, DamagedStore, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<ProgramCase>& param) { return param.param.name; });

std::vector<FuzzCase> FuzzCases() {
    std::vector<FuzzCase> cases;
    for (const ProgramCase& p : Programs())
        for (int mode = 1; mode <= 6; ++mode) cases.push_back({p, mode});
    return cases;
}

std::vector<KillCase> KillCases() {
    std::vector<KillCase> cases;
    for (const ProgramCase& p : Programs())
        for (int series = 0; series < 4; ++series) cases.push_back({p, series});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, Fuzz, ::testing::ValuesIn(FuzzCases()),
                         [](const ::testing::TestParamInfo<FuzzCase>& param) {
                             return param.param.program.name + "_mode" + std::to_string(param.param.mode);
                         });
INSTANTIATE_TEST_SUITE_P(Programs, Kill, ::testing::ValuesIn(KillCases()),
                         [](const ::testing::TestParamInfo<KillCase>& param) {
                             return param.param.program.name + "_" + std::to_string(param.param.series);
                         });

}  // namespace
}  // namespace robust
