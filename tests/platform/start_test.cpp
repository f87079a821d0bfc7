// Starts of the real program binaries that end before the program runs: no
// desktop for the window, and device settings the layouts are not made for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "child.h"

namespace {

std::vector<std::string> ProgramBinaries() {
    std::vector<std::string> out;
    std::istringstream in(LF_PROGRAM_BINARIES);
    for (std::string path; std::getline(in, path, ',');)
        if (!path.empty()) out.push_back(path);
    return out;
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A program started with `set` on top of our environment, without any
// desktop, video driver or LUMENFOLD_* setting of ours.
lftest::ChildRun StartProgram(const std::string& binary, std::map<std::string, std::string> set) {
    std::string dir = lftest::FreshFolder("lf-start");
    set.emplace("XDG_DATA_HOME", dir + "/data");
    return lftest::RunChild(
        {binary},
        lftest::ChildEnvironment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LUMENFOLD_*", "XDG_DATA_HOME"},
                                 set),
        dir);
}

TEST(ProgramStart, WithoutADesktopEndsAtOnceSayingHowToRunHeadless) {
    std::vector<std::string> programs = ProgramBinaries();
    ASSERT_EQ(programs.size(), 4u);
    for (const std::string& binary : programs) {
        const std::string name = BaseName(binary);
        struct Case {
            std::map<std::string, std::string> set;
            const char* why;
        };
        // A DISPLAY nobody answers at makes SDL fall back to drawing into memory.
        const Case cases[] = {
            {{}, "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
            {{{"DISPLAY", ":4093"}}, "(none answers at DISPLAY=:4093)"},
        };
        for (const Case& c : cases) {
            lftest::ChildRun run = StartProgram(binary, c.set);
            EXPECT_EQ(run.exitCode, 1) << name << " " << c.why << "\n" << run.err;
            const std::string line = name + ": there is no desktop to open a window on " + c.why +
                                     "; to run without a window set LUMENFOLD_HOST=headless, or "
                                     "LUMENFOLD_SCRIPT=FILE to drive the program by a script\n";
            EXPECT_NE(run.err.find(line), std::string::npos) << name << "\n" << run.err;
            EXPECT_EQ(run.out, "") << name;
        }
    }
}

TEST(ProgramStart, TheHeadlessHostNeedsNoDesktop) {
    const std::string binary = ProgramBinaries().at(3);
    // Headless without a script: the program starts and is closed at once.
    lftest::ChildRun headless = StartProgram(binary, {{"LUMENFOLD_HOST", "headless"}});
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_EQ(headless.err.find("no desktop"), std::string::npos) << headless.err;
}

TEST(LumenfoldScript, AWordItDoesNotKnowIsNamedBeforeTheUsage) {
    const std::string usage = "usage: ./lumenfold build\n";
    struct Case {
        std::vector<std::string> words;
        const char* line;
    };
    const Case cases[] = {
        {{"frob"}, "lumenfold: unknown command 'frob'\n"},
        {{"run", "frob"}, "lumenfold: unknown program 'frob'\n"},
        {{"run"}, "lumenfold: run needs the name of a program\n"},
        {{"run", "fatewick", "now"}, "lumenfold: run fatewick takes nothing after it, not 'now'\n"},
        {{"build", "all"}, "lumenfold: build takes nothing after it, not 'all'\n"},
        {{"test", "a", "b"}, "lumenfold: test takes nothing after it, not 'a b'\n"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{std::string(LF_SOURCE_ROOT) + "/lumenfold"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        lftest::ChildRun run = lftest::RunChild(argv, lftest::ChildEnvironment({}, {}), lftest::FreshFolder("lf-words"));
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.err.rfind(std::string(c.line) + usage, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
