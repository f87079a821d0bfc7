// The harness's own checks: a store it must refuse, a run it must refuse,
// and a kill that lands inside a commit every time, and never in a run that
// does not commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "internal.h"

namespace robust {

// Feeds the harness's checkers inputs whose verdict is known beforehand. Stores are written
// straight through the registry layer, spoiled in one way and handed to StoreFault; generated
// scripts are parsed back line by line; real programs and two system binaries go through
// RunProgram and their results to RunFault. A fault is a string, empty when nothing is wrong, so
// tests compare it with "" or search its text. Stores and runs live in a TempFolder, so one case's
// files don't reach the next. PrintTo stands outside the unnamed namespace because gtest finds it
// by argument-dependent lookup in ProgramCase's own namespace.
void PrintTo(const ProgramCase& p, std::ostream* out) { *out << p.name; }

namespace {

namespace fs = std::filesystem;

// Points into the list that Programs() returns by reference, so nothing is to be freed. Null when
// the build holds no such program: tests assert on it before they, or their lambdas, dereference
// it.
const ProgramCase* Fatewick() {
    for (const ProgramCase& p : Programs())
        if (p.name == "fatewick") return &p;
    return nullptr;
}

// Writes Fatewick's two records (and any extra values) through the layer.
void StoreRecords(const std::string& dataHome, int prefsSize, int statusSize, bool extra = false) {
    // Comes before the key is created, so that the records land under this dataHome.
    lf::ResetRegistry(dataHome + "/lumenfold");
    HKEY key = nullptr;
    DWORD disposition = 0;
    // A fatal assertion leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\tidewell\\Lumenfold\\Fatewick", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    std::vector<BYTE> prefs(size_t(prefsSize), 0), status(size_t(statusSize), 0);
    // Needs prefsSize to be at least 1; the callers pass 242.
    prefs[0] = 1;
    RegSetValueExW(key, u"Prefs", 0, REG_BINARY, prefs.data(), DWORD(prefs.size()));
    RegSetValueExW(key, u"GameStatus", 0, REG_BINARY, status.data(), DWORD(status.size()));
    // Borrows the first four bytes of the status buffer, so statusSize must be at least 4.
    if (extra) RegSetValueExW(key, u"Stray", 0, REG_BINARY, status.data(), 4);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    lf::ResetRegistry(std::string());
}

// Each case builds its store, and the fault must be empty exactly when the case is marked sound.
// The sound case matters as much as the others: without it a check that refused everything would
// pass.
TEST(Harness, TheStoreCheckRefusesWhatASoundSaveNeverLeaves) {
    const ProgramCase* program = Fatewick();
    ASSERT_NE(program, nullptr);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool sound;
    } cases[] = {
        {"both records whole", [](const std::string& d) { StoreRecords(d, 242, 24); }, true},
        {"a status record of another size", [](const std::string& d) { StoreRecords(d, 242, 20); }, false},
        {"a value the program does not own", [](const std::string& d) { StoreRecords(d, 242, 24, true); }, false},
        {"a key file cut in half",
         [](const std::string& d) {
             // Starts from a sound store, so the cut is the only defect. The whole file is read
             // before the stream opens, since opening truncates it; 301 bytes would leave 150.
             StoreRecords(d, 242, 24);
             const std::string file = KeyFile(*Fatewick(), d), whole = ReadBytes(file);
             std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
         },
         false},
        {"a file kept aside as damaged",
         [](const std::string& d) {
             StoreRecords(d, 242, 24);
             // The key file itself stays whole, so only the extra file beside it can cause the
             // refusal.
             fs::copy_file(KeyFile(*Fatewick(), d), KeyFile(*Fatewick(), d) + ".damaged-20070101-000000");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data("harness");
        c.make(data.path());
        const std::string fault = StoreFault(*program, data.path(), true);
        EXPECT_EQ(fault.empty(), c.sound) << fault;
    }
    TempFolder empty("harness");
    // The same empty folder gets both verdicts, so mustExist alone decides whether absent records
    // are a fault.
    EXPECT_EQ(StoreFault(*program, empty.path(), false), "");
    EXPECT_NE(StoreFault(*program, empty.path(), true), "");
}

// Both edges count: a box from 10 to 19 holds 10 and 19 but not 20. An empty list holds no point.
bool InAny(const std::vector<Box>& boxes, int x, int y) {
    for (const Box& b : boxes)
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    return false;
}

// The random scripts never tap nor press the pen down in the exit box but
// at their last line, a tap in the box the main menu draws; rotations are
// followed; part of the taps go where the rows and buttons are, part lands
// anywhere else.
TEST(Harness, TheRandomScriptsKeepOutOfTheExitBoxUntilTheirLastLine) {
    for (const ProgramCase& program : Programs()) {
        int taps = 0, targeted = 0;
        for (int mode = 1; mode <= 6; ++mode) {
            SCOPED_TRACE(program.name + " in mode " + std::to_string(mode));
            Screen screen = kScreens[mode - 1];
            // A fixed seed for each program and mode, so a failure repeats on the next run.
            std::mt19937 random(Seed(program.name, mode, 7));
            std::istringstream lines(RandomScript(random, program, screen, 400));
            std::vector<std::string> all;
            for (std::string line; std::getline(lines, line);) all.push_back(line);
            ASSERT_GE(all.size(), 400u);
            for (size_t i = 0; i < all.size(); ++i) {
                std::istringstream words(all[i]);
                std::string op;
                int x = 0, y = 0;
                words >> op >> x >> y;
                // Swapped before the boxes are looked up, so later lines are judged on the turned
                // screen: after one rotation 240x320 is 320x240, with the boxes of the landscape
                // layout.
                if (op == "rotate") std::swap(screen.width, screen.height);
                if (op != "tap" && op != "down") continue;
                const std::vector<Box> exits = ScreenBoxes(program.exitBoxes, screen);
                ASSERT_FALSE(exits.empty());
                if (i + 1 == all.size()) {
                    EXPECT_EQ(op, "tap");
                    EXPECT_TRUE(InAny({exits.front()}, x, y)) << all[i];
                    continue;
                }
                EXPECT_FALSE(InAny(exits, x, y)) << "line " << i + 1 << ": " << all[i];
                if (op == "tap") {
                    ++taps;
                    // The bool adds 0 or 1. Pen-down lines and the closing tap are left out of
                    // both counts.
                    targeted += InAny(ScreenBoxes(program.targets, screen), x, y);
                }
            }
        }
        SCOPED_TRACE(program.name);
        // Summed over the six modes. With 900 taps, 301 to 809 must be on targets: fewer would
        // seldom reach the controls, more would hardly try the rest of the screen.
        EXPECT_GT(targeted, taps / 3);
        EXPECT_LT(targeted, taps * 9 / 10);
    }
}

// The exit boxes are where the programs' main menus quit: a tap at either
// corner of each ends the program, taps just beside it (where the main
// menus have nothing) do not.
class ExitBox : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ExitBox, IsWhereTheMainMenuQuits) {
    const ProgramCase& program = GetParam();
    auto tap = [](int x, int y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; };
    for (int mode : {1, 2, 6}) {
        const Screen screen = kScreens[mode - 1];
        for (const Box& b : ScreenBoxes(program.exitBoxes, screen)) {
            // The last probe puts both near misses in one script: for a box from 10,10 to 30,20
            // they are 9,15 and 20,21. If either one quit, the probe would fail.
            const struct {
                std::string taps;
                bool quits;
            } probes[] = {
                {tap(b.left, b.top), true},
                {tap(b.right, b.bottom), true},
                {tap(b.left - 1, (b.top + b.bottom) / 2) + tap((b.left + b.right) / 2, b.bottom + 1), false},
            };
            for (const auto& p : probes) {
                SCOPED_TRACE(program.name + " in mode " + std::to_string(mode) + ":\n" + p.taps);
                TempFolder data("harness");
                const std::string shot = data.path() + "/after.png";
                const std::string script = p.taps + "screenshot " + shot + "\n";
                EXPECT_EQ(RunFault(RunProgram(program, script, screen, data.path(), KillPlan{}, 60000)), "");
                // The screenshot line follows the taps, so its file exists only if the program was
                // still running to take it.
                EXPECT_EQ(fs::exists(shot), !p.quits);
            }
        }
    }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ExitBox, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<ProgramCase>& param) { return param.param.name; });

TEST(Harness, ARunThatFailsIsRefused) {
    TempFolder data("harness");
    ProgramCase failing{"false", "/bin/false", u"False", true, 24};
    RunResult run = RunProgram(failing, "", kScreens[0], data.path(), KillPlan{}, 10000);
    EXPECT_NE(RunFault(run).find("exited with 1"), std::string::npos) << RunFault(run);
    // Clears the exit code of the same result, so that only the error text is left to be refused.
    run.exitCode = 0;
    run.errors = "==1==ERROR: AddressSanitizer: heap-buffer-overflow";
    EXPECT_NE(RunFault(run).find("sanitizer"), std::string::npos);
}

TEST(Harness, AKillAtTheCommitLandsWhileTheKeyIsWritten) {
    const ProgramCase* program = Fatewick();
    ASSERT_NE(program, nullptr);
    struct Case {
        const char* what;
        bool stored;  // the records were saved before
        int64_t delay;
    } cases[] = {
        {"creating the key in a fresh store", false, 0},
        {"saving over the records, killed at once", true, 0},
        {"saving over the records, killed a little later", true, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data("harness");
        const std::string key = KeyFile(*program, data.path()), tmp = key + ".tmp";
        if (c.stored) {
            // This run saves the records that the killed run then writes over.
            ASSERT_EQ(RunFault(RunProgram(*program, "", kScreens[0], data.path(), KillPlan{}, 60000)), "");
        }
        const std::string before = fs::exists(key) ? ReadBytes(key) : std::string();

        RunResult killed = RunProgram(*program, "", kScreens[0], data.path(),
                                      KillPlan{KillPlan::AtCommit, c.delay}, 60000);
        EXPECT_TRUE(killed.killed && killed.killedInCommit) << RunFault(killed);
        // The key file is the old one, whole; beside it, a plain temporary
        // file of a first part of the new one (the same records: the same
        // bytes), which is no damage.
        EXPECT_EQ(fs::exists(key) ? ReadBytes(key) : std::string(), before);
        ASSERT_TRUE(fs::is_regular_file(tmp));
        const std::string part = ReadBytes(tmp);
        if (c.stored) {
            EXPECT_LT(part.size(), before.size());
        }
        // Compares only as many bytes as were written: 100 bytes of a 300-byte file must equal its
        // first 100.
        EXPECT_EQ(part, before.substr(0, part.size()));
        // Follows the byte comparisons because StoreFault's reading can repair a key file. Records
        // aren't demanded, since the fresh store has none yet.
        EXPECT_EQ(StoreFault(*program, data.path(), false), "");

        // The next start saves over what the kill left.
        RunResult again = RunProgram(*program, "", kScreens[0], data.path(), KillPlan{}, 60000);
        EXPECT_EQ(RunFault(again), "");
        EXPECT_EQ(StoreFault(*program, data.path(), true), "");
        // A finished save must leave no temporary file, not even the one the kill left.
        EXPECT_FALSE(fs::exists(tmp));
    }
}

TEST(Harness, ARunThatNeverCommitsIsNotHeld) {
    TempFolder data("harness");
    ProgramCase quiet{"true", "/bin/true", u"True", true, 24};
    RunResult run = RunProgram(quiet, "", kScreens[0], data.path(), KillPlan{KillPlan::AtCommit, 0}, 60000);
    EXPECT_EQ(RunFault(run), "");
    EXPECT_FALSE(run.killed || run.killedInCommit);
    // The pipe laid out for the commit must be gone even though no commit came to use it.
    EXPECT_FALSE(fs::exists(KeyFile(quiet, data.path()) + ".tmp"));
}

}  // namespace
}  // namespace robust
