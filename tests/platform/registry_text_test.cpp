// The key files' text on its own: every file the fuzz target starts from,
// and a few hand-made ones, read, written and read again without losing or
// changing a value.
#include <dirent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "child.h"
#include "registry_round_trip.h"

namespace {

TEST(RegistryText, EverySeedFileSurvivesAWriteAndARereadWhole) {
    const std::string folder = std::string(LF_SOURCE_ROOT) + "/tests/fuzz/corpus/registry";
    std::vector<std::string> files;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') files.push_back(e->d_name);
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 6u) << folder;
    size_t valuesRead = 0;
    for (const std::string& name : files) {
        std::string text = lftest::ReadFileText(folder + "/" + name);
        for (const auto& path : lffuzz::ProgramKeyPaths()) {
            EXPECT_EQ(lffuzz::RoundTripFault(text, path), "") << name;
            valuesRead += lf::registry::ReadKeyText(text, path).values.size();
        }
    }
    // The four programs' files, the file of every kind of value and the damaged one.
    EXPECT_GE(valuesRead, 14u);
}

TEST(RegistryText, TextThatCannotBeReadWhollyIsDamagedAndKeepsWhatCan) {
    const std::vector<std::u16string>& path = lffuzz::ProgramKeyPaths()[3];
    const std::string head = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\tidewell\\Lumenfold\\Fatewick]\n";
    struct Case {
        std::string text;
        bool damaged;
        size_t values;
    };
    const Case cases[] = {
        {head + "\"A\"=dword:00000001\n\n", false, 1},
        {head + "\"A\"=dword:00000001\n", true, 1},                 // the closing blank line is missing
        {head + "\"A\"=dword:00000001", true, 0},                   // the last value is cut short
        {head + "\"A\"=hex:01,\\\n\"B\"=hex:02\n\n", true, 1},       // a continuation that is none
        {head + "\"A\"=hex:01\n\"a\"=hex:02\n\"B\"=hex:03\n\n", true, 1},  // two spellings of one name
        {head + "\"A\"=\"x\ty\"\n\n", true, 0},                      // a control character in a text
        {head + "\"A\"=hex(1):41,00\n\"B\"=\"\xC3\x28\"\n\n", true, 1},  // ill-formed UTF-8
        {"Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\tidewell\\Lumenfold\\Skyloom]\n"
         "\"A\"=dword:00000001\n\n",
         true, 0},  // another key's file
        {std::string("\0\0\0", 3), true, 0},
    };
    for (const Case& c : cases) {
        lf::registry::KeyText read = lf::registry::ReadKeyText(c.text, path);
        EXPECT_EQ(read.damaged, c.damaged) << c.text;
        EXPECT_EQ(read.values.size(), c.values) << c.text;
        EXPECT_EQ(lffuzz::RoundTripFault(c.text, path), "") << c.text;
    }
}

}  // namespace
