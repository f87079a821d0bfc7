// The headless host as the real executables use it: a script drives a small
// program (script_probe) through main(), and the run's exit code, its
// standard output (the probe's log), standard error (message boxes, faults)
// and its screenshots are checked.
#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child.h"
#include "script_host.h"

namespace {

using ProbeRun = lftest::ChildRun;

// Runs the probe in a fresh directory with `script` as script.txt (relative
// to the working directory) and the given LUMENFOLD_* settings; the
// caller's own LUMENFOLD_* variables and XDG_DATA_HOME are left out.
ProbeRun RunProbe(const std::string& script, const std::map<std::string, std::string>& settings = {},
             bool withScript = true) {
    std::string dir = lftest::FreshFolder("lf-script");
    if (dir.empty()) return ProbeRun{};
    std::ofstream(dir + "/script.txt") << script;
    std::map<std::string, std::string> set{{"XDG_DATA_HOME", dir + "/data"}};
    if (withScript) set["LUMENFOLD_SCRIPT"] = "script.txt";
    for (auto& [k, v] : settings) set["LUMENFOLD_" + k] = v;
    return lftest::RunChild({LF_SCRIPT_PROBE}, lftest::ChildEnvironment({"LUMENFOLD_*", "XDG_DATA_HOME"}, set), dir);
}

struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    // Returns 0xRRGGBB, comparable with the colour constants below. In a picture 480 wide, (100,
    // 200) starts at byte (200 * 480 + 100) * 3 = 288300. The caller must keep x and y inside the
    // picture.
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

// Reads through libpng's simplified interface. The first call fetches the header and so the size;
// the format must be set before PNG_IMAGE_SIZE, which depends on it. On failure the contents of
// out are not meaningful.
bool ReadPng(const std::string& path, Png* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out->width = int(image.width);
    out->height = int(image.height);
    out->rgb.resize(PNG_IMAGE_SIZE(image));
    // A stride of 0 asks for rows packed without gaps, which is the layout At computes with.
    if (!png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// The lines of `text` that appear in `log` in this order.
::testing::AssertionResult InOrder(const std::string& log, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        // The added newline pins the end of a line, so "command 1" cannot match "command 12". The
        // start is not pinned: a log line that merely ends in the wanted text counts too.
        size_t found = log.find(line + "\n", at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << line << "\" missing (in order) from:\n" << log;
        // The next search begins behind this match. Other lines may stand between, but a line
        // listed twice must also occur twice.
        at = found + line.size() + 1;
    }
    return ::testing::AssertionSuccess();
}

// Exact colours the probe paints with: red marks at touched points, a green or blue band for a box
// answered Yes or No, all on white.
constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF, kGreen = 0x00A000, kBlue = 0x0000C8;

TEST(ScriptRun, DrivesTheProgramAndTheScreenshotShowsWhatItDrew) {
    // The answer comes before "key m" because the box takes one that is already queued. After
    // "type", a # is text and not a comment. The bytes C3 A9 arrive as the single unit 00e9, while
    // the four bytes of the emoji become the surrogate pair d83d de00.
    ProbeRun run = RunProbe(
        "# a comment line\n"
        "\n"
        "tap 100 200\n"
        "down 30 40\n"
        "move 35 45   # a trailing comment\n"
        "up 35 45\n"
        "key ctrl+q\n"
        "key Enter\n"
        "answer yes\n"
        "key m\n"
        "type h\xC3\xA9\xF0\x9F\x98\x80 #x\r\n"
        "screenshot shot.png\n");
    // No script line closes the probe, so 7 shows that the end of the script does it and that the
    // program's own code is passed on.
    EXPECT_EQ(run.exitCode, 7) << run.err;
    // A tap is released only after the press was processed and painted.
    EXPECT_TRUE(InOrder(run.out, {"start 480x640 dpi 192", "down 100 200", "paint", "up 100 200", "down 30 40",
                                  "move 35 45", "up 35 45", "keydown 81 ctrl", "keyup 81 ctrl",
                                  "keydown 13", "keyup 13", "keydown 77", "keyup 77", "answer 6",
                                  "char 0068", "char 00e9", "char d83d", "char de00", "char 0020",
                                  "char 0023", "char 0078", "quit 7"}));
    // The box text contains a line break, which is reported as a backslash and an n so that each
    // box stays on one line.
    EXPECT_NE(run.err.find("messagebox Probe | Line one\\nLine two\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("no queued answer"), std::string::npos) << run.err;

    Png shot;
    ASSERT_TRUE(ReadPng(run.dir + "/shot.png", &shot));
    ASSERT_EQ(shot.width, 480);
    ASSERT_EQ(shot.height, 640);
    EXPECT_EQ(shot.At(100, 200), kRed);
    // A mark starts 5 pixels left of the point and stops before 5 pixels right of it: for x = 100
    // it covers 95 to 104.
    EXPECT_EQ(shot.At(95, 195), kRed);
    EXPECT_EQ(shot.At(105, 200), kWhite);  // right edge exclusive
    // A mark of that size around the press at (30, 40) would stop at (34, 44), so this pixel
    // proves that a later point of the drag was drawn too.
    EXPECT_EQ(shot.At(35, 45), kRed);
    EXPECT_EQ(shot.At(300, 300), kWhite);
    EXPECT_EQ(shot.At(10, 10), kGreen);  // the band painted for the answer Yes
}

TEST(ScriptRun, TapControlTapsTheMiddleOfTheNthControl) {
    // The probe's buttons 11 and 12, counted modulo two; turned, 12 lies
    // off the 320x240 screen and 11 is the only control.
    ProbeRun run = RunProbe("tapcontrol 1\ntapcontrol 2\nrotate\ntapcontrol 1\n",
                            {{"SCREEN", "240x320"}});
    EXPECT_EQ(run.exitCode, 7) << run.err;
    // Index 1 is button 12, and 2 modulo 2 = 0 is button 11. With one control left after the turn,
    // 1 modulo 1 = 0 is 11 again.
    EXPECT_TRUE(InOrder(run.out, {"command 12", "command 11", "setting 320x240", "command 11", "quit 7"}))
        << run.out;
    // InOrder tolerates extra lines, so a stray command 12 after the turn has to be ruled out
    // separately.
    EXPECT_EQ(run.out.find("command 12", run.out.find("setting")), std::string::npos) << run.out;
}

TEST(ScriptRun, BoxWithoutQueuedAnswerTakesNoAndIsReported) {
    ProbeRun run = RunProbe("key m\nscreenshot shot.png\n");
    EXPECT_EQ(run.exitCode, 7) << run.err;
    // 7 is IDNO; the queued Yes in the first test is logged as 6, IDYES.
    EXPECT_TRUE(InOrder(run.out, {"answer 7"}));
    EXPECT_TRUE(InOrder(run.err, {"messagebox Probe | Line one\\nLine two",
                                  "messagebox had no queued answer: took No"}));
    Png shot;
    ASSERT_TRUE(ReadPng(run.dir + "/shot.png", &shot));
    EXPECT_EQ(shot.At(10, 10), kBlue);
}

TEST(ScriptRun, RotateTurnsTheScreenAndRefitsTheWindow) {
    // The point (300, 100) lies outside 240x320 but inside 320x240, so the tap works only if the
    // turn has already taken effect.
    ProbeRun run = RunProbe("rotate\ntap 300 100\nscreenshot turned.png\n", {{"SCREEN", "240x320"}});
    EXPECT_EQ(run.exitCode, 7) << run.err;
    EXPECT_TRUE(InOrder(run.out, {"start 240x320 dpi 96", "setting 320x240", "up 300 100"}));
    Png shot;
    ASSERT_TRUE(ReadPng(run.dir + "/turned.png", &shot));
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 240);
    EXPECT_EQ(shot.At(300, 100), kRed);
    EXPECT_EQ(shot.At(250, 200), kWhite);  // the window covers the whole turned screen
}

TEST(ScriptRun, WaitLetsRealTimePass) {
    ProbeRun run = RunProbe("key t\nwait 120\nkey t\n");
    EXPECT_EQ(run.exitCode, 7) << run.err;
    std::vector<unsigned long> ticks;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("tick ", 0) == 0) ticks.push_back(std::stoul(line.substr(5)));
    ASSERT_EQ(ticks.size(), 2u) << run.out;
    // The difference is taken in 32 bits, so it survives a wrap of the counter: from 0xFFFFFFF0 to
    // 0x00000070 is 128. Only a lower bound is checked, since a busy machine may take longer.
    EXPECT_GE(uint32_t(ticks[1] - ticks[0]), 120u);
}

TEST(ScriptRun, ProgramThatIgnoresCloseEndsWithZero) {
    ProbeRun run = RunProbe("key i\n");
    // The program never supplies a code of its own, so the run ends with 0 and the reason goes to
    // standard error.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(InOrder(run.out, {"close ignored"}));
    EXPECT_EQ(run.out.find("quit"), std::string::npos);
    EXPECT_NE(run.err.find("did not quit"), std::string::npos) << run.err;
}

TEST(ScriptRun, ScreenAndPixelsPerInchComeFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> settings;
        const char* start;
    };
    const Case cases[] = {
        {{}, "start 480x640 dpi 192"},
        {{{"SCREEN", "240x320"}}, "start 240x320 dpi 96"},
        {{{"SCREEN", "320x240"}}, "start 320x240 dpi 96"},
        {{{"SCREEN", "640x480"}}, "start 640x480 dpi 192"},
        {{{"SCREEN", "800x480"}}, "start 800x480 dpi 96"},
        {{{"SCREEN", "240x320"}, {"DPI", "131"}}, "start 240x320 dpi 131"},
        {{{"SCREEN", "240x240"}, {"DPI", "96"}}, "start 240x240 dpi 96"},
        {{{"SCREEN", "480x480"}, {"DPI", "192"}}, "start 480x480 dpi 192"},
        {{{"SCREEN", "480x640"}, {"DPI", "96"}}, "start 480x640 dpi 96"},
        {{{"HOST", "headless"}}, "start 480x640 dpi 192"},
    };
    for (const Case& c : cases) {
        bool withScript = !c.settings.count("HOST");
        ProbeRun run = RunProbe("", c.settings, withScript);
        EXPECT_EQ(run.exitCode, 7) << c.start << "\n" << run.err;
        EXPECT_TRUE(InOrder(run.out, {c.start, "quit 7"})) << c.start;
    }
}

TEST(ScriptRun, AScriptRunsHeadlessWhateverTheHostSetting) {
    // Both variables are set and the script wins. That holds for a known host name only: the next
    // test has a script too, and "x11" is still refused.
    ProbeRun run = RunProbe("", {{"HOST", "sdl"}}, true);
    EXPECT_EQ(run.exitCode, 7) << run.err;
    EXPECT_TRUE(InOrder(run.out, {"start 480x640 dpi 192", "quit 7"})) << run.out;
}

TEST(ScriptRun, BadSettingsStopBeforeTheProgramStartsWithALineNamingWhatIsAccepted) {
    const std::string screen =
        "LUMENFOLD_SCREEN must be WIDTHxHEIGHT in pixels, each side from 1 to 8192 (the programs run on "
        "240x320, 320x240, 480x640, 640x480, 240x240 and 480x480), not ";
    const std::string small = " screen must be 96 or 131 pixels per inch, what its page layouts are drawn for, not ";
    const std::string large = " screen must be 96, 131 or 192 pixels per inch, what its page layouts are drawn for, not ";
    struct Case {
        std::map<std::string, std::string> settings;
        std::string line;
    };
    const Case cases[] = {
        {{{"SCREEN", "480by640"}}, screen + "\"480by640\""},
        {{{"SCREEN", "0x640"}}, screen + "\"0x640\""},
        {{{"SCREEN", "480x"}}, screen + "\"480x\""},
        {{{"SCREEN", "100000x100000"}}, screen + "\"100000x100000\""},
        {{{"SCREEN", "480x640x2"}}, screen + "\"480x640x2\""},
        {{{"DPI", "0"}}, "LUMENFOLD_DPI on a 480x640" + large + "\"0\""},
        {{{"DPI", "96dpi"}}, "LUMENFOLD_DPI on a 480x640" + large + "\"96dpi\""},
        {{{"DPI", "65535"}}, "LUMENFOLD_DPI on a 480x640" + large + "\"65535\""},
        {{{"DPI", "120"}}, "LUMENFOLD_DPI on a 480x640" + large + "\"120\""},
        {{{"SCREEN", "640x480"}, {"DPI", "144"}}, "LUMENFOLD_DPI on a 640x480" + large + "\"144\""},
        {{{"SCREEN", "240x320"}, {"DPI", "1"}}, "LUMENFOLD_DPI on a 240x320" + small + "\"1\""},
        {{{"SCREEN", "320x240"}, {"DPI", "192"}}, "LUMENFOLD_DPI on a 320x240" + small + "\"192\""},
        {{{"SCREEN", "240x240"}, {"DPI", "1000"}}, "LUMENFOLD_DPI on a 240x240" + small + "\"1000\""},
        {{{"SCREEN", "800x480"}, {"DPI", "192"}}, "LUMENFOLD_DPI on a 800x480" + small + "\"192\""},
        {{{"ZOOM", "-1"}}, "LUMENFOLD_ZOOM must be a whole factor from 1 to 64, not \"-1\""},
        {{{"ZOOM", "65"}}, "LUMENFOLD_ZOOM must be a whole factor from 1 to 64, not \"65\""},
        {{{"HOST", "x11"}}, "LUMENFOLD_HOST must be \"sdl\" or \"headless\", not \"x11\""},
        {{{"SCRIPT", "."}}, "LUMENFOLD_SCRIPT must name a script file, and \".\" is a folder"},
        {{{"SCRIPT", "no-such-script.txt"}}, "cannot read the script \"no-such-script.txt\""},
    };
    for (const Case& c : cases) {
        ProbeRun run = RunProbe("tap 1 1\n", c.settings, !c.settings.count("SCRIPT"));
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.err, "script_probe: " + c.line + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(ScriptRun, BadScriptLineIsReportedWithItsPlace) {
    // Parse errors stop the run before the program starts.
    ProbeRun parse = RunProbe("tap 1 2\n\nfrobnicate 3\n");
    EXPECT_EQ(parse.exitCode, 2);
    EXPECT_NE(parse.err.find("script.txt:3: unknown command \"frobnicate\""), std::string::npos) << parse.err;
    EXPECT_EQ(parse.out, "");

    // A point off the screen or an unwritable screenshot stops it where it happens.
    ProbeRun offScreen = RunProbe("tap 10 10\ntap 480 10\n");
    EXPECT_EQ(offScreen.exitCode, 2);
    EXPECT_NE(offScreen.err.find("script.txt:2: (480, 10) is outside the 480x640 screen"),
              std::string::npos) << offScreen.err;
    ProbeRun shot = RunProbe("screenshot missing/dir/shot.png\n");
    EXPECT_EQ(shot.exitCode, 2);
    EXPECT_NE(shot.err.find("script.txt:1: cannot write the screenshot"), std::string::npos) << shot.err;

}

TEST(ScriptParse, CommandsAndTheirArguments) {
    std::vector<lf::hosts::ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(lf::hosts::ParseScript("  tap 3 4\nkey CTRL+A\nkey z\nkey backspace\nanswer No\n"
                                       "wait 0\ntype  two  spaces\nscreenshot a b.png # shot\n",
                                       "s", &cmds, &error))
        << error;
    ASSERT_EQ(cmds.size(), 8u);
    EXPECT_EQ(cmds[0].op, lf::hosts::ScriptCommand::Tap);
    EXPECT_EQ(cmds[0].x, 3);
    EXPECT_EQ(cmds[0].y, 4);
    EXPECT_EQ(cmds[0].line, 1);
    // Key names ignore case, and letters become upper-case virtual key codes: both "CTRL+A" and
    // "z" parse.
    EXPECT_EQ(cmds[1].vk, UINT('A'));
    EXPECT_TRUE(cmds[1].ctrl);
    EXPECT_EQ(cmds[2].vk, UINT('Z'));
    EXPECT_FALSE(cmds[2].ctrl);
    EXPECT_EQ(cmds[3].vk, UINT(VK_BACK));
    EXPECT_EQ(cmds[4].answer, IDNO);
    // One space separates the command from its text; the second one already belongs to the text.
    EXPECT_EQ(cmds[6].text, u" two  spaces");
    // A path may contain spaces, but unlike the text of "type" it ends before a comment, without
    // the space in front of it.
    EXPECT_EQ(cmds[7].path, "a b.png");
}

TEST(ScriptParse, TypedTextIsUtf8AndIllFormedBytesTypeNoCharacter) {
    // The fuzzer's find: "type \xE0\x80\x80", a NUL written in three bytes,
    // typed a NUL character that the line does not show.
    struct Case {
        const char* line;
        std::u16string text;
    };
    const Case cases[] = {
        {"type \xE0\x80\x80", u"\uFFFD"},
        {"type a\xC0\x80" "b", u"a\uFFFDb"},         // a two-byte NUL
        {"type \xE0\x81\x81", u"\uFFFD"},              // an overlong 'A'
        {"type \xF0\x80\x81\x81", u"\uFFFD"},          // the same in four bytes
        {"type \xED\xA0\x80!", u"\uFFFD!"},            // a surrogate
        {"type \xF4\x90\x80\x80", u"\uFFFD"},          // past U+10FFFF
        {"type \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"\u00E9\u20AC\U0001F600"},
    };
    for (const Case& c : cases) {
        std::vector<lf::hosts::ScriptCommand> cmds;
        std::string error;
        ASSERT_TRUE(lf::hosts::ParseScript(std::string(c.line) + "\n", "s", &cmds, &error)) << c.line << error;
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0].text, c.text) << c.line;
    }
}

TEST(ScriptParse, BadLinesNameTheirLine) {
    using namespace std::string_literals;
    const std::string bad[] = {"tapcontrol",   "tapcontrol -1", "tapcontrol x",
                               "tap 1",        "tap 1 2 3",   "tap -1 2",     "move a b",   "key",
                               "key f1",       "key ctrl+1",  "key ctrl+up",  "answer maybe", "answer",
                               "wait",         "wait -5",     "wait soon",    "type",       "rotate now",
                               "close 1",      "screenshot",  "screenshot #", "Tap 1 2",
                               // What followed a NUL or another control character was dropped unseen.
                               "tap 1\0x 2"s, "screenshot a\0b.png"s, "type a\0b"s, "wait 5\x1b"};
    for (const std::string& line : bad) {
        std::vector<lf::hosts::ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(lf::hosts::ParseScript(std::string("# first\n") + line + "\n", "s.txt", &cmds, &error))
            << line;
        EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << line << " -> " << error;
    }
}

}  // namespace
