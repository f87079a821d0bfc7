// Embedded resources: the test set's rendered pixels (the colour-key
// threshold, the white underlay, a family), icons, the accelerator table and
// its translation, and the build-time bitmap check run on small fixtures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "internal.h"
#include "lumenfold/headless.h"

namespace {

// The red, green and blue triple 255, 204, 255 packed as 0xRRGGBB, the form in which decoded
// pixels are compared below. Transparent parts of keyed art hold exactly this value.
constexpr uint32_t kKey = 0xFFCCFF;

TEST(Resources, TheTestSetIsRegisteredWithItsAcceleratorTable) {
    const lf::ResourceSet* set = lf::Resources();
    ASSERT_NE(set, nullptr);
    EXPECT_STREQ(set->name, "testkit");
    // The counts are asserted rather than expected because the lines after them index the arrays;
    // a short table must end the test before entries[1] is read.
    ASSERT_EQ(set->accelCount, 1);
    const lf::EmbeddedAccelTable& t = set->accels[0];
    EXPECT_EQ(t.id, 2);
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.entries[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(t.entries[0].key, 'A');
    EXPECT_EQ(t.entries[0].cmd, 40002);
    EXPECT_EQ(t.entries[1].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(t.entries[1].key, 'Q');
    EXPECT_EQ(t.entries[1].cmd, 40000);
}

TEST(Resources, BitmapsHaveTheirSvgSizes) {
    struct Case {
        int id, width, height;
    } cases[] = {{901, 20, 10}, {902, 40, 24}, {910, 12, 12}, {911, 24, 24}};
    for (const Case& c : cases) {
        auto s = lf::DecodedBitmap(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->width, c.width) << c.id;
        EXPECT_EQ(s->height, c.height) << c.id;
        // One element per pixel with no row padding: 901 gives 20 * 10 = 200.
        EXPECT_EQ(s->pixels.size(), size_t(c.width) * size_t(c.height)) << c.id;
    }
    EXPECT_EQ(lf::DecodedBitmap(905), nullptr);
    EXPECT_EQ(lf::DecodedBitmap(950), nullptr) << "icons are not bitmaps";
}

TEST(Resources, DecodedOnceAndShared) {
    auto a = lf::DecodedBitmap(901);
    auto b = lf::DecodedBitmap(901);
    ASSERT_NE(a, nullptr);
    // Compares addresses, not contents. Both pointers are still held here, so a second decode
    // could not have reused the first one's memory and passed by chance.
    EXPECT_EQ(a.get(), b.get());
}

TEST(Resources, OpaqueBitmapKeepsExactColoursOverWhite) {
    auto s = lf::DecodedBitmap(901);
    ASSERT_NE(s, nullptr);
    // The art splits down the middle: columns 0 to 9 are the colour, 10 to 19 show the white
    // underlay. Equality is exact, so even a slightly blended column at the boundary fails.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(s->Row(y)[x], x < 10 ? 0x336699u : 0xFFFFFFu) << x << "," << y;
}

TEST(Resources, KeyedBitmapHasNoHaloPixels) {
    auto s = lf::DecodedBitmap(902);
    ASSERT_NE(s, nullptr);
    // Red and black shapes over transparency: every pixel is the exact key or
    // an exact colour of the art, never a blend of the two.
    std::set<uint32_t> seen;
    for (uint32_t p : s->pixels) {
        ASSERT_TRUE(p == kKey || p == 0xFF0000u || p == 0x000000u) << std::hex << p;
        seen.insert(p);
    }
    // The loop alone would also accept a bitmap that is all key. Requiring three distinct values
    // proves that key, red and black each occur.
    EXPECT_EQ(seen.size(), 3u);
    // The disc's edge, inside its bounding box but outside the circle, is key.
    EXPECT_EQ(s->Row(2)[2], kKey);
    EXPECT_EQ(s->Row(8)[8], 0xFF0000u);
}

TEST(Resources, KeyThresholdIsHalfCoverage) {
    auto s = lf::DecodedBitmap(902);
    ASSERT_NE(s, nullptr);
    // Two columns stand on either side of the threshold in rows 16 to 23. The 60% one must come
    // out full red and the 40% one full key, with no intermediate shade in either.
    for (int y = 16; y < 24; ++y) {
        EXPECT_EQ(s->Row(y)[3], 0xFF0000u) << "60% coverage is drawn, y " << y;
        EXPECT_EQ(s->Row(y)[11], kKey) << "40% coverage is key, y " << y;
    }
}

TEST(Resources, FamilyMembersComeFromOneTemplate) {
    auto small = lf::DecodedBitmap(910);
    auto large = lf::DecodedBitmap(911);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    // Each member is one flat colour, so a size or colour taken from the other member shows at the
    // first pixel.
    for (uint32_t p : small->pixels) ASSERT_EQ(p, 0xFF0000u);
    for (uint32_t p : large->pixels) ASSERT_EQ(p, 0x0000FFu);
}

TEST(Resources, IconsLoadByIdentifier) {
    auto s = lf::DecodedIcon(950);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 16);
    EXPECT_EQ(s->height, 16);
    EXPECT_EQ(s->Row(8)[8], 0x00FF00u);

    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(950));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(lf::HandleKind(lf::Raw(icon)), lf::Kind::Icon);
    // Loading the same identifier again must return the same handle, not a second icon.
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(950)), icon);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(951)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(901)), nullptr) << "bitmaps are not icons";
    // A real string pointer, unlike MAKEINTRESOURCEW, which carries the number in the pointer
    // value itself. The digits in the text must not be parsed as an identifier.
    EXPECT_EQ(LoadIconW(nullptr, u"950"), nullptr) << "named resources do not exist";
    EXPECT_EQ(LoadIconW(nullptr, nullptr), nullptr);
}

TEST(Resources, OnlyTableTwoExists) {
    HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(2));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(lf::HandleKind(lf::Raw(table)), lf::Kind::Accel);
    for (int id : {431, 32649, 580, 1}) EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(id)), nullptr) << id;
}

// --- accelerator translation ----------------------------------------------

struct Received {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
// Filled by the window procedure and read by the tests. It outlives a single test, so it is
// cleared in SetUp and again before each further step that counts messages.
std::vector<Received> g_received;

LRESULT RecordingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // Only these two kinds are kept, so creation and paint traffic cannot upset the exact counts
    // in the tests. Everything, recorded or not, still goes to the default procedure.
    if (msg == WM_COMMAND || msg == WM_KEYDOWN) g_received.push_back({msg, wp, lp});
    return DefWindowProcW(h, msg, wp, lp);
}

class Accelerators : public ::testing::Test {
protected:
    // Order matters: the headless platform starts before any window exists, and the queue is
    // drained before the list is cleared, so messages left over from creating the window are not
    // counted in the test.
    void SetUp() override {
        lf::headless::Start({.width = 240, .height = 320});
        WNDCLASSW wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = u"AccelTest";
        // Runs before each test of the fixture, so the same class name is registered repeatedly.
        // The result is ignored; the assertion on the window below decides whether setup worked.
        RegisterClassW(&wc);
        window = CreateWindowExW(0, u"AccelTest", u"accel", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(2));
        ASSERT_NE(table, nullptr);
        lf::headless::RunUntilIdle();
        g_received.clear();
    }
    HWND window = nullptr;
    HACCEL table = nullptr;
};

TEST_F(Accelerators, CtrlKeysBecomeCommands) {
    struct Case {
        UINT message;
        WPARAM key;
        bool ctrl;
        int command;  // 0: not translated
    } cases[] = {
        {WM_KEYDOWN, 'A', true, 40002}, {WM_KEYDOWN, 'Q', true, 40000}, {WM_KEYDOWN, 'A', false, 0},
        {WM_KEYDOWN, 'Q', false, 0},    {WM_KEYDOWN, 'B', true, 0},     {WM_KEYUP, 'A', true, 0},
        {WM_CHAR, 'A', true, 0},        {WM_KEYDOWN, VK_CONTROL, true, 0},
    };
    for (const Case& c : cases) {
        g_received.clear();
        // The message is built by hand and never queued, so each row tests the translation alone,
        // without the key input or the message loop.
        MSG m{};
        m.hwnd = window;
        m.message = c.message;
        m.wParam = c.key;
        // The low word is the repeat count, 1. Ctrl travels as a flag in the same lParam, so the
        // rows do not depend on any real keyboard state.
        m.lParam = 1 | (c.ctrl ? LPARAM(LF_KEY_CTRL) : 0);
        int translated = TranslateAcceleratorW(window, table, &m);
        SCOPED_TRACE(std::to_string(c.message) + " key " + std::to_string(c.key) + (c.ctrl ? " ctrl" : ""));
        if (c.command) {
            EXPECT_EQ(translated, 1);
            // Nothing is pumped between the call and this check, so the command must have been
            // sent straight to the window procedure, not posted.
            ASSERT_EQ(g_received.size(), 1u);
            EXPECT_EQ(g_received[0].msg, UINT(WM_COMMAND));
            // The high word 1 marks a command that came from an accelerator; a menu would give 0.
            // For 40002 (0x9C42) the whole value is 0x19C42.
            EXPECT_EQ(g_received[0].wParam, MAKEWPARAM(c.command, 1));
            EXPECT_EQ(g_received[0].lParam, 0);
        } else {
            EXPECT_EQ(translated, 0);
            EXPECT_TRUE(g_received.empty());
        }
    }
}

TEST_F(Accelerators, NoTableOrNoWindowTranslatesNothing) {
    // Ctrl+A is in the table, so this message would translate if everything were present. Each 0
    // below therefore comes from the one thing taken away: the table, the message or the window.
    MSG m{};
    m.hwnd = window;
    m.message = WM_KEYDOWN;
    m.wParam = 'A';
    m.lParam = 1 | LPARAM(LF_KEY_CTRL);
    EXPECT_EQ(TranslateAcceleratorW(window, nullptr, &m), 0);
    EXPECT_EQ(TranslateAcceleratorW(window, table, nullptr), 0);
    // Destroyed last, since the two calls above need a live window to show that it is the other
    // argument that stops them.
    DestroyWindow(window);
    EXPECT_EQ(TranslateAcceleratorW(window, table, &m), 0);
    EXPECT_TRUE(g_received.empty());
}

TEST_F(Accelerators, HostKeyWithCtrlReachesTheWindowAsCommand) {
    lf::headless::Key('Q', true);
    // Passing the table makes the loop try translation before dispatch. Exactly one message must
    // arrive: had the key been dispatched too, WM_KEYDOWN would have been recorded as a second.
    lf::headless::RunUntilIdle(table);
    ASSERT_EQ(g_received.size(), 1u) << "the key itself is not dispatched";
    EXPECT_EQ(g_received[0].msg, UINT(WM_COMMAND));
    EXPECT_EQ(g_received[0].wParam, MAKEWPARAM(40000, 1));

    g_received.clear();
    // The same key without Ctrl matches no entry, so it must pass through the same loop untouched
    // and arrive as an ordinary key press.
    lf::headless::Key('Q', false);
    lf::headless::RunUntilIdle(table);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].msg, UINT(WM_KEYDOWN));
}

// --- the build-time bitmap check ------------------------------------------

struct CheckRun {
    // Holds what pclose returned, or -1 if the command could not be started. It is a wait status,
    // not a plain exit code, so callers only compare it with zero.
    int status;
    std::string output;
};

CheckRun RunCheck(const std::string& fixture, bool withAbsent) {
    std::string dir = std::string(LF_TEST_SOURCE_DIR) + "/rescheck/" + fixture;
    std::string cmd = std::string(LF_RESCHECK) + " --name testkit --bitmaps " + LF_TEST_SOURCE_DIR +
                      "/resources/bitmaps " + LF_TEST_SOURCE_DIR + "/rescheck/form_bitmaps --sources " + dir;
    if (withAbsent) cmd += " --absent " + dir + "/absent.txt";
    // popen captures standard output only; without this, messages written to standard error would
    // be lost to the searches below.
    cmd += " 2>&1";
    CheckRun run{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) run.output += buf;
    // Reached only after reading to the end of the output, so the tool is not cut off while
    // writing. pclose waits for it and yields its status.
    run.status = pclose(p);
    return run;
}

TEST(ResourceCheck, FindsMissingIdsAndWrongSizes) {
    struct Case {
        const char* fixture;
        bool absentList;
        bool passes;
        // Fragments to be found anywhere in the output. Paths begin at the fixture's folder
        // because what precedes it depends on where the sources lie.
        std::vector<std::string> messages;
    } cases[] = {
        {"clean", false, true, {}},
        {"missing", false, false, {"missing/page.cpp:3: error: DrawBitmap asks for bitmap 905"}},
        {"missing_load", false, false, {"missing_load/page.cpp:2: error: LoadBitmapW asks for bitmap 906"}},
        {"wrong_size", false, false,
         {"wrong_size/page.cpp:3: error: DrawTransparentBitmap states bitmap 902 as 40x25, but 902.svg is 40x24"}},
        {"part_outside", false, false, {"reads 12x10 at (10, 0) of bitmap 901, but 901.svg is 20x10"}},
        {"absent", false, false, {"bitmap 905", "bitmap 901 as 40x10"}},
        {"absent", true, true, {}},
    };
    for (const Case& c : cases) {
        CheckRun run = RunCheck(c.fixture, c.absentList);
        SCOPED_TRACE(std::string(c.fixture) + (c.absentList ? " with its absent list" : "") + "\n" + run.output);
        EXPECT_EQ(run.status == 0, c.passes);
        for (const std::string& m : c.messages) EXPECT_NE(run.output.find(m), std::string::npos) << m;
        if (c.passes) {
            EXPECT_EQ(run.output, "");
        } else {
            EXPECT_NE(run.output.find("in the bitmaps of testkit"), std::string::npos);
        }
    }
}

// Every form that names a bitmap with its size is checked: the kit's calls,
// the programs' own drawing helpers, their bitmap tables and the shell
// parameters' bitmap fields.  forms_right uses each form with sizes that fit,
// forms_wrong each with a size that does not.
TEST(ResourceCheck, SeesAWrongSizeInEveryForm) {
    const char* forms[] = {
        "DrawBitmap", "DrawTransparentBitmap", "DrawKeyed", "StretchBitmap", "TileColumn",
        "StretchBitmapPart", "DrawKeyedPair", "DrawBox", "DrawArrow", "DrawMark", "DrawRowsPaper",
        "DrawRowsTitle", "DrawTiledBackground", "StretchAtScale", "DrawChooserGrid",
        "DrawBitmapUnscaled", "CopyBitmapPart", "DrawBitmapPart", "ModeBitmap", "Overlay",
        "PaintObject", "AnswerPicture", "panelSmall", "panelLarge", "tabCorners", "iconPairSmall",
        "iconPairLarge", "arrowSmall", "arrowLarge", "backSmall", "backLarge",
    };
    // The right forms run first: their silence shows that the errors in the second run come from
    // the changed values, not from a form the check misreads.
    const CheckRun right = RunCheck("forms_right", false);
    EXPECT_EQ(right.status, 0) << right.output;
    EXPECT_EQ(right.output, "");
    const CheckRun wrong = RunCheck("forms_wrong", false);
    EXPECT_NE(wrong.status, 0);
    for (const char* form : forms) {
        // The trailing space keeps names apart that begin alike: an error for StretchBitmapPart
        // does not count as one for StretchBitmap. The prefix ties the name to the start of the
        // message.
        const std::string message = std::string(": error: ") + form + " ";
        EXPECT_NE(wrong.output.find(message), std::string::npos) << form << "\n" << wrong.output;
    }
}

}  // namespace

// The prose compiler: notes are dropped, trailing blank lines are dropped,
// and a lone backslash keeps an empty line (also at the end of a text).
TEST(ProseCompiler, NotesKeptEmptyLinesAndBreaks) {
    std::string dir = ::testing::TempDir();
    std::string h = dir + "/prose_fixture.h", cpp = dir + "/prose_fixture.cpp";
    std::string cmd = std::string(LF_TEXTS) + " " + h + " " + cpp + " " + LF_TEST_SOURCE_DIR +
                      "/texts/ProseFixture.txt 2>&1";
    // The output is read only if the compiler succeeded.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(cpp);
    std::stringstream all;
    all << in.rdbuf();
    std::string source = all.str();
    // Raw strings, so \r\n here is four typed characters, as they stand in the generated source,
    // not a line break. An empty line between two paragraphs shows as two such pairs.
    EXPECT_NE(source.find(R"(u"One line.\r\n\r\nAnother, after an empty line.")"), std::string::npos) << source;
    EXPECT_NE(source.find(R"(u"\r\nStarts with a break and ends with two.\r\n\r\n")"), std::string::npos) << source;
    EXPECT_NE(source.find(R"(u"Plain.")"), std::string::npos) << source;
    // Searches the whole generated file, so the fixture's kept prose must not contain this word
    // either.
    EXPECT_EQ(source.find("note"), std::string::npos) << source;
}
