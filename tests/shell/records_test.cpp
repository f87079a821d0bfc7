// The stored records: first-run values, short and damaged values, the save,
// the checks on loaded records, and a registry that cannot be opened.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "shell_fixture.h"

namespace shelltest {
namespace {

using RecordsTest = ShellTest;

// Copies the characters up to the first zero, so a comparison looks at contents and not at
// addresses. Units behind the terminator go unseen; a test that cares about them reads the array
// itself.
std::u16string Text(const WCHAR* field) { return std::u16string(field); }

// Returns a copy, which later loads and edits of PrefsData leave alone, so the bytes of one start
// can be held against those of the next.
std::vector<BYTE> PrefsBytes() {
    const BYTE* p = reinterpret_cast<const BYTE*>(&PrefsData);
    return std::vector<BYTE>(p, p + PrefsRecordSize);
}
// The length comes from the program installed at the moment of the call, so call this after Boot
// has installed the program in question.
std::vector<BYTE> StatusBytes() {
    return std::vector<BYTE>(GameStatusData, GameStatusData + Program->gameStatusSize);
}

TEST_F(RecordsTest, AFirstRunSeedsBothRecordsOfEachProgram) {
    struct Case {
        ProgramKind kind;
        // A null year marks the program whose profiles are not seeded; last is the text expected
        // in GenderOrBirthTime.
        LPCWSTR year, last;
        // Pairs of byte offset and expected value. Each program has its own layout: the seeded 7
        // sits at 8 in Innerscope, at 40 in Skyloom and at 4 in Fatewick.
        std::vector<std::pair<int, int32_t>> words;  // status words after seeding
        std::vector<std::pair<int, int>> bytes;      // status bytes after seeding
    } cases[] = {
        {ProgramInnerscope, u"2007", u"Male", {{4, 0}, {8, 7}, {16, 1}}, {{0, 1}, {12, 0}, {13, 0}}},
        {ProgramCreaseway, u"2005", u"Male", {{4, 0}, {8, 7}, {16, 1}}, {{0, 1}, {12, 0}, {13, 0}}},
        {ProgramSkyloom, nullptr, nullptr, {{12, 0}, {40, 7}}, {{8, 1}, {46, 0}, {47, 0}}},
        {ProgramFatewick, u"2005", u"", {{4, 7}, {12, 2}, {16, 1}, {20, 0}}, {{0, 1}, {8, 0}, {9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        Boot(ProgramByKind(c.kind));
        // Nothing has been stored for this program yet, so the load finds no value and has to
        // seed.
        ASSERT_TRUE(Launch());
        for (auto [offset, value] : c.words) EXPECT_EQ(ReadRecordInt(GameStatusData, offset), value) << offset;
        for (auto [offset, value] : c.bytes) EXPECT_EQ(GameStatusData[offset], value) << offset;
        if (!c.year) {
            EXPECT_EQ(PrefsData.Initialised, 0);  // Skyloom keeps no profiles
            continue;
        }
        EXPECT_EQ(PrefsData.Initialised, 1);
        EXPECT_EQ(PrefsData.Reserved, 0);
        for (const ProfileRecord& p : PrefsData.Profiles) {
            EXPECT_EQ(Text(p.Name), u"Nobody");
            EXPECT_EQ(Text(p.Surname), u"");
            EXPECT_EQ(Text(p.BirthDay), u"30");
            EXPECT_EQ(Text(p.BirthMonth), u"1");
            EXPECT_EQ(Text(p.BirthYear), c.year);
            EXPECT_EQ(Text(p.GenderOrBirthTime), c.last);
        }
        EXPECT_EQ(SelectedProfile(), 1);
    }
}

TEST_F(RecordsTest, AStatusRecordWithoutItsFlagIsSeededAfreshWhateverItHolds) {
    struct Case {
        ProgramKind kind;
        // The byte offset of the initialised flag, and the length of the whole record.
        int flag, size;
    } cases[] = {{ProgramInnerscope, 0, 416}, {ProgramCreaseway, 0, 2420}, {ProgramSkyloom, 8, 64},
                 {ProgramFatewick, 0, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ProgramName(c.kind));
        Boot(ProgramByKind(c.kind));
        // The fill differs from the seeded values, so a byte that was seeded can be told from one
        // that was merely loaded.
        std::vector<BYTE> stored(size_t(c.size), 0x11);
        stored[size_t(c.flag)] = 0;
        StoreValue(GameStatusValueName, stored);
        ASSERT_TRUE(Launch());
        EXPECT_EQ(GameStatusData[c.flag], 1);
        if (c.kind == ProgramInnerscope) {
            // Four bytes of 0x11 read as a float are about 1.1e-28 and not 0, so the exact
            // comparison catches a score left over from the fill.
            for (int i = 0; i < 99; ++i)
                EXPECT_EQ(ReadRecordFloat(GameStatusData, TestStatus::Scores + 4 * i), 0.0f) << i;
        }
        if (c.kind == ProgramCreaseway) {
            // A first run answers nothing: every word of the three answer blocks is 0.
            for (int offset = PalmStatus::ProfileAnswers; offset < 2420; ++offset)
                ASSERT_EQ(GameStatusData[offset], 0) << offset;
        }
        if (c.kind == ProgramSkyloom) {
            EXPECT_EQ(GameStatusData[0], 0x11);  // a field the seeding does not name stays
            EXPECT_EQ(ReadRecordInt(GameStatusData, 40), 7);
        }
    }
}

TEST_F(RecordsTest, AnInitialisedPrefsValueIsUsedUnchangedEvenWithEmptyTexts) {
    Boot(innerscope::Parameters);
    // The record is 2 leading bytes and three profiles of 80 bytes: 2 + 3 * 80 = 242.
    std::vector<BYTE> prefs(242, 0);
    prefs[0] = 1;
    // Profile 2 starts at 2 + 80 = 82. Only the low byte of the first character is set; the zeros
    // after it complete the character and end the text.
    prefs[82] = 'A';  // profile 2 is called "A", the others have no name
    StoreValue(PrefsValueName, prefs);
    ASSERT_TRUE(Launch());
    EXPECT_EQ(PrefsBytes(), prefs);
    EXPECT_EQ(Text(PrefsData.Profiles[1].Name), u"A");
}

TEST_F(RecordsTest, AShortValueFillsItsFirstBytesAndTheRestStaysZero) {
    Boot(creaseway::Parameters);
    // Only 24 of the record's 2420 bytes are stored, so the value ends right after the word
    // written at 20.
    std::vector<BYTE> stored(24, 0);
    stored[0] = 1;                       // initialised
    WriteRecordInt(stored.data(), 16, 2);  // profile 2 selected
    WriteRecordInt(stored.data(), 20, 5);  // the first answer of profile 1
    StoreValue(GameStatusValueName, stored);
    ASSERT_TRUE(Launch());
    EXPECT_EQ(SelectedProfile(), 2);
    EXPECT_EQ(ReadRecordInt(GameStatusData, 20), 5);
    // Seeding would have put 7 here.
    EXPECT_EQ(ReadRecordInt(GameStatusData, 8), 0);  // not re-seeded: the flag was set
    for (int offset = 24; offset < 2420; ++offset) ASSERT_EQ(GameStatusData[offset], 0) << offset;
}

TEST_F(RecordsTest, AValueOfAnotherTypeIsNotUsed) {
    Boot(fatewick::Parameters);
    // With every byte 1 the flag is set and the length is right, so the type alone can be the
    // reason to refuse this value. The prefs value below is built the same way, with a nonzero
    // first byte.
    StoreValue(GameStatusValueName, std::vector<BYTE>(24, 1), REG_SZ);
    StoreValue(PrefsValueName, std::vector<BYTE>(242, 'x'), REG_SZ);
    ASSERT_TRUE(Launch());
    // Both records are the first-run ones.
    EXPECT_EQ(ReadRecordInt(GameStatusData, 4), 7);
    EXPECT_EQ(ReadRecordInt(GameStatusData, ReadingStatus::DetailLevel), 2);
    EXPECT_EQ(Text(PrefsData.Profiles[0].Name), u"Nobody");
    // A value of the wrong type is passed over silently, unlike a damaged store or an overlong
    // record.
    EXPECT_TRUE(hl::Boxes().empty());
}

// The expected wording is spelled out here and not taken from the program, so a change to the
// message on either side fails the tests.
const char16_t kKeptCaption[] = u"Saved Data";
const char16_t kKeptText[] =
    u"Your saved data could not be read in full. It was kept aside in a file of its own, and the "
    u"program starts afresh with what could be read.";

std::string KeyFileOf(ProgramKind kind) {
    std::u16string word = ProgramByKind(kind).registryKeyPath;
    // Keeps the word after the last backslash, which names the key's file. The return below
    // narrows it unit by unit, which is right only for ASCII names.
    word = word.substr(word.rfind(u'\\') + 1);
    return lf::registry::StoreFolder() + "/HKEY_CURRENT_USER/Software/tidewell/Lumenfold/" +
           std::string(word.begin(), word.end()) + ".reg";
}

// Reads in binary, so sizes and bytes compare exactly. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files kept aside beside a key file.
std::vector<std::string> KeptFiles(const std::string& keyFile) {
    std::vector<std::string> kept;
    // The iterator throws if the folder does not exist, so a store must have been written first.
    // The order of the results is unspecified; callers check the count before using the first one.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(keyFile).parent_path()))
        if (entry.path().string().starts_with(keyFile + ".damaged-")) kept.push_back(entry.path().string());
    return kept;
}

// A start on a store kept aside: the one box, in front of the main window,
// and the kept file's path on standard error.
void ExpectToldOnce(const std::string& errors, const std::string& kept) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].caption, kKeptCaption);
    EXPECT_EQ(hl::Boxes()[0].text, kKeptText);
    EXPECT_EQ(hl::Boxes()[0].type, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(hl::Boxes()[0].owner, MainWindow);
    // The newline ties the match to the end of the path, so a longer file name that merely begins
    // the same does not pass.
    EXPECT_NE(errors.find("kept as " + kept + "\n"), std::string::npos) << errors;
}

TEST_F(RecordsTest, ADamagedStoreIsKeptAsideAndTheUserToldOnceAtStart) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        ASSERT_TRUE(Launch());
        // A negative offset means the record has no selected profile, and byte 12 is marked
        // instead. The mark 2 differs from what a first run leaves there, 1 for a selection and 0
        // at byte 12 of Skyloom, so it shows later whether the record was seeded again.
        GameStatusData[Program->selectedProfileOffset < 0 ? 12 : Program->selectedProfileOffset] = 2;
        // Done for the program without prefs too; its save leaves the text out, so the check after
        // the restart expects an empty name there.
        StoreProfileText(PrefsData.Profiles[0], 0, u"Kept");
        ASSERT_TRUE(SaveStoredRecords());
        // The file cut inside its last value, the status record.
        const std::string keyFile = KeyFileOf(kind);
        std::string damaged = FileText(keyFile);
        damaged.resize(damaged.size() - 40);
        // The temporary stream closes at the end of this statement, so the shortened file is
        // complete on disk before the next start reads it.
        std::ofstream(keyFile, std::ios::binary | std::ios::trunc) << damaged;

        Boot(ProgramByKind(kind));
        // The box opens during Launch, so its answer has to be queued beforehand.
        hl::QueueAnswer(IDOK);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Launch());
        const std::string errors = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> kept = KeptFiles(keyFile);
        ASSERT_EQ(kept.size(), 1u);
        // The kept file must hold the damaged bytes exactly, not a repaired or rewritten form of
        // them.
        EXPECT_EQ(FileText(kept[0]), damaged);
        ExpectToldOnce(errors, kept[0]);
        // What could be read is kept; the status record starts afresh.
        EXPECT_EQ(Text(PrefsData.Profiles[0].Name), Program->hasPrefs ? u"Kept" : u"");
        EXPECT_EQ(GameStatusData[Program->statusInitialisedOffset], 1);
        EXPECT_NE(GameStatusData[Program->selectedProfileOffset < 0 ? 12 : Program->selectedProfileOffset], 2);

        // The next start finds a sound store and says nothing.
        SaveStoredRecords();
        // No answer is queued this time, because no box is expected.
        Boot(ProgramByKind(kind));
        ASSERT_TRUE(Launch());
        EXPECT_TRUE(hl::Boxes().empty());
        // Still the one file from the damaged start; a sound start adds none.
        EXPECT_EQ(KeptFiles(keyFile).size(), 1u);
    }
}

TEST_F(RecordsTest, ARecordLongerThanItsSizeKeepsWhatFitsAndTheFileAside) {
    struct Case {
        ProgramKind kind;
        LPCWSTR value;
    } cases[] = {
        {ProgramInnerscope, u"GameStatus"}, {ProgramInnerscope, u"Prefs"}, {ProgramCreaseway, u"GameStatus"},
        {ProgramCreaseway, u"Prefs"},       {ProgramSkyloom, u"GameStatus"}, {ProgramFatewick, u"GameStatus"},
        {ProgramFatewick, u"Prefs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " " + (c.value[0] == u'P' ? "Prefs" : "GameStatus"));
        const bool prefs = c.value[0] == u'P';
        Boot(ProgramByKind(c.kind));
        // Programs appear in more than one case and share a key file between them. Without the
        // removal, a file kept aside by an earlier case would be counted again below.
        std::filesystem::remove_all(lf::registry::StoreFolder());  // a store of this case alone
        ASSERT_TRUE(Launch());
        // A record of answers, or of a profile, that the first run did not have.
        if (prefs) {
            StoreProfileText(PrefsData.Profiles[1], 0, u"Kept");
        } else if (c.kind == ProgramCreaseway) {
            // Fills the first 100 words of three blocks that lie 800 bytes apart, with 1, 2, 3 in
            // turn. For i = 101 the offset is 800 * 1 + 4 * 1 = 804 past ProfileAnswers and the
            // value is 1 + 101 % 3 = 3.
            for (int i = 0; i < 3 * 100; ++i)
                WriteRecordInt(GameStatusData, PalmStatus::ProfileAnswers + 8 * (i / 100) * 100 + 4 * (i % 100),
                               1 + i % 3);
        } else {
            // The word at each of these offsets is 0 after a first run, so a 0x2A found after the
            // restart can only have come from the stored record.
            GameStatusData[c.kind == ProgramSkyloom ? 12 : c.kind == ProgramFatewick ? 20 : 4] = 0x2A;
        }
        const std::vector<BYTE> record = prefs ? PrefsBytes() : StatusBytes();
        std::vector<BYTE> longer = record;
        // The sixteen surplus bytes run from 0xA0 to 0xAF and follow the intact record, so cutting
        // at the record's size gives back exactly what was there before.
        for (int i = 0; i < 16; ++i) longer.push_back(BYTE(0xA0 + i));
        StoreValue(c.value, longer);
        const std::string keyFile = KeyFileOf(c.kind);
        // Read before the restart, while the file still holds the overlong value; the kept file is
        // compared with this text.
        const std::string before = FileText(keyFile);

        Boot(ProgramByKind(c.kind));
        hl::QueueAnswer(IDOK);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Launch());
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(prefs ? PrefsBytes() : StatusBytes(), record) << "what fits is kept";
        // Both records as this start left them, not just the one under test, for comparison after
        // the save and another start.
        std::vector<BYTE> status = StatusBytes();
        std::vector<BYTE> profiles = PrefsBytes();
        std::vector<std::string> kept = KeptFiles(keyFile);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileText(kept[0]), before);
        ExpectToldOnce(errors, kept[0]);

        // The next save writes the record at its own size, with what it kept.
        ASSERT_TRUE(SaveStoredRecords());
        // Comparing vectors compares lengths too, so this also shows that the sixteen surplus
        // bytes are gone from the store.
        EXPECT_EQ(StoredValue(c.value), record);
        Boot(ProgramByKind(c.kind));
        ASSERT_TRUE(Launch());
        EXPECT_TRUE(hl::Boxes().empty());
        EXPECT_EQ(StatusBytes(), status);
        if (Program->hasPrefs) {
            EXPECT_EQ(PrefsBytes(), profiles);
        }
    }
}

TEST_F(RecordsTest, LoadedRecordsAreMadeSafeBeforeUse) {
    Boot(innerscope::Parameters);
    // Each character becomes 0x7A7A, so no field has a zero anywhere and reading one as text would
    // run on into the next.
    std::vector<BYTE> prefs(242, 'z');  // texts without any terminator
    prefs[0] = 1;
    StoreValue(PrefsValueName, prefs);
    std::vector<BYTE> status(416, 0);
    status[0] = 1;
    // Selections run from 1 to 3, so 4 is out of range and is expected to load as 1.
    WriteRecordInt(status.data(), 16, 4);
    struct Score {
        int profile, test;
        // The value written to the store and the one expected after loading. Scores that are not
        // finite, negative or above the test's limit become 0; the others stay as they are.
        float stored, loaded;
    } scores[] = {
        {0, 1, 12.5f, 12.5f},
        {0, 2, std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {0, 3, std::numeric_limits<float>::infinity(), 0.0f},
        {1, 4, -0.5f, 0.0f},
        {1, 29, 50.0f, 50.0f},
        {1, 13, 25.5f, 0.0f},  // above the 25 questions of test 13
        {2, 32, 26.0f, 26.0f},
        {2, 31, 1e30f, 0.0f},
    };
    // The profile index counts from 0 here, while the test number is used directly as the index of
    // a four-byte float.
    auto offset = [](const Score& s) { return TestStatus::Scores + TestStatus::ScoresStride * s.profile + 4 * s.test; };
    for (const Score& s : scores) WriteRecordFloat(status.data(), offset(s), s.stored);
    StoreValue(GameStatusValueName, status);
    ASSERT_TRUE(Launch());

    for (ProfileRecord& p : PrefsData.Profiles) {
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(f);
            const WCHAR* text = ProfileFieldText(p, f);
            EXPECT_EQ(text[ProfileFields[f].capacity - 1], 0);
            // The full length shows that only the last unit was replaced. BirthDay, with 3 units,
            // must read as two characters.
            EXPECT_EQ(std::u16string(text).size(), size_t(ProfileFields[f].capacity - 1));
        }
    }
    EXPECT_EQ(SelectedProfile(), 1);
    for (const Score& s : scores) {
        SCOPED_TRACE(s.test);
        EXPECT_EQ(ReadRecordFloat(GameStatusData, offset(s)), s.loaded);
    }
}

TEST_F(RecordsTest, TheSelectionAndTheDetailLevelAreTakenIntoRange) {
    struct Case {
        ProgramKind kind;
        // What is stored, and below it what is expected after loading. In Fatewick a detail level
        // of 0 or 3 becomes 2, while 1 and 2 stay; a selection outside 1 to 3 becomes 1.
        int32_t selected, detail;
        int32_t selectedLoaded, detailLoaded;
    } cases[] = {
        {ProgramFatewick, 0, 0, 1, 2},  {ProgramFatewick, 4, 3, 1, 2},  {ProgramFatewick, 3, 1, 3, 1},
        {ProgramFatewick, -1, 2, 1, 2}, {ProgramCreaseway, 7, 0, 1, 0}, {ProgramCreaseway, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ProgramName(c.kind)) + " " + std::to_string(c.selected) + "/" +
                     std::to_string(c.detail));
        Boot(ProgramByKind(c.kind));
        std::vector<BYTE> status(size_t(Program->gameStatusSize), 0);
        status[0] = 1;
        WriteRecordInt(status.data(), 16, c.selected);
        // Only Fatewick has its detail level at 12. The Creaseway cases store 0 there and expect 0
        // back, so the correction must not be applied to that program.
        WriteRecordInt(status.data(), 12, c.detail);
        StoreValue(GameStatusValueName, status);
        ASSERT_TRUE(Launch());
        EXPECT_EQ(SelectedProfile(), c.selectedLoaded);
        EXPECT_EQ(ReadRecordInt(GameStatusData, 12), c.detailLoaded);
    }
}

TEST_F(RecordsTest, TheSaveWritesBothRecordsByteForByte) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramCreaseway, ProgramSkyloom, ProgramFatewick}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        ASSERT_TRUE(Launch());
        EXPECT_TRUE(StoredValue(GameStatusValueName).empty());  // loading writes nothing
        // Gives neighbouring bytes different changes, so a shifted or shortened write shows. Byte
        // 0 is left as it was, byte 1 is changed by 7, and byte 37 by 259, cut to 3.
        for (int i = 0; i < Program->gameStatusSize; ++i) GameStatusData[i] ^= BYTE(i * 7);
        StoreProfileText(PrefsData.Profiles[2], 0, u"Zed");
        SaveStoredRecords();
        std::vector<BYTE> status = StoredValue(GameStatusValueName);
        EXPECT_EQ(status, StatusBytes());
        // A program without prefs must not create the value at all; a missing value reads back as
        // an empty vector.
        EXPECT_EQ(StoredValue(PrefsValueName), Program->hasPrefs ? PrefsBytes() : std::vector<BYTE>{});
        SaveStoredRecords();
        EXPECT_EQ(StoredValue(GameStatusValueName), status);
        EXPECT_TRUE(hl::Boxes().empty());
        EXPECT_EQ(SettingsKey, nullptr);  // the key is open only inside a save
    }
}

TEST_F(RecordsTest, ATextWrittenIntoAFieldLeavesNoFragmentOfTheOldOne) {
    Boot(innerscope::Parameters);
    ASSERT_TRUE(Launch());
    ProfileRecord& p = PrefsData.Profiles[0];
    // Ten letters and the terminator fill the 11 units of the field, leaving the longest possible
    // remainder for the next, shorter text.
    StoreProfileText(p, 0, u"Maximilian");
    StoreProfileText(p, 0, u"Al");
    // Starts at 2, the terminator of "Al", and runs to the end of the field. The save writes whole
    // records, so remains of an old name would reach the store.
    for (int i = 2; i < 11; ++i) EXPECT_EQ(p.Name[i], 0) << i;
    StoreProfileText(p, 2, u"123");  // cut to the field
    EXPECT_EQ(Text(p.BirthDay), u"12");
    // The cut text must not have spilled into another field.
    EXPECT_EQ(Text(p.BirthMonth), u"1");
    SetProfileDefaults(p);
    EXPECT_EQ(Text(p.Name), u"Nobody");
    // "Nobody" has six letters, so units 6 to 10 must be zero.
    for (int i = 6; i < 11; ++i) EXPECT_EQ(p.Name[i], 0) << i;
}

TEST_F(RecordsTest, ARegistryThatCannotBeOpenedIsReportedOnceAndNeverUsed) {
    for (ProgramKind kind : {ProgramInnerscope, ProgramSkyloom}) {
        SCOPED_TRACE(ProgramName(kind));
        Boot(ProgramByKind(kind));
        // Only the flag is set. If this record were read despite the failure, the word checked
        // below would be 0 and not the seeded 7.
        std::vector<BYTE> stored(size_t(Program->gameStatusSize), 0);
        stored[size_t(Program->statusInitialisedOffset)] = 1;
        StoreValue(GameStatusValueName, stored);
        lf::registry::FailOpen(ERROR_ACCESS_DENIED, true);
        // One answer for one box: a second box would find none, which the count of unanswered
        // boxes below would show.
        hl::QueueAnswer(IDOK);
        ASSERT_TRUE(Launch());
        // Loaded before the window exists: the box had no window to belong to.
        ASSERT_EQ(hl::Boxes().size(), 1u);
        EXPECT_EQ(hl::Boxes()[0].text, u"Cannot read values");
        EXPECT_EQ(hl::Boxes()[0].owner, nullptr);
        EXPECT_EQ(hl::Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        // The defaults stand in for what could not be read.
        EXPECT_EQ(ReadRecordInt(GameStatusData, Program->registryKeyPath == ProgramByKind(ProgramSkyloom).registryKeyPath ? 40 : 8), 7);

        // Saves from a paint, an activation and a tap show nothing more.
        TestPainter = [](HWND, HDC) { SaveStoredRecords(); };
        ShowPage(kDrawPage);
        SendMessageW(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
        SaveStoredRecords();
        // Lets pending messages run, so a box put off until later would have appeared before the
        // count.
        hl::RunUntilIdle();
        EXPECT_EQ(hl::Boxes().size(), 1u);
        EXPECT_EQ(hl::UnansweredBoxes(), 0);
        EXPECT_EQ(SettingsKey, nullptr);  // no failed handle is kept

        // Lifted before the read-back, so the failure meant for the shell does not stand in the
        // way of the check.
        lf::registry::ClearFailures();
        EXPECT_EQ(StoredValue(GameStatusValueName), stored);  // nothing was written
    }
}

TEST_F(RecordsTest, AFailureFirstMetInAPaintWaitsForASaveOutsideIt) {
    Boot(creaseway::Parameters);
    ASSERT_TRUE(Launch());
    // Set only after the launch, so loading succeeds and the first failure is met by the save
    // inside the paint.
    lf::registry::FailOpen(ERROR_ACCESS_DENIED, true);
    TestPainter = [](HWND, HDC) { SaveStoredRecords(); };
    ShowPage(kDrawPage);
    // No answer is queued yet: a box opened here would interrupt the paint that is still going on.
    EXPECT_TRUE(hl::Boxes().empty());
    hl::QueueAnswer(IDOK);
    SaveStoredRecords();  // the exit box
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].owner, Main());
    // The failure has now been reported, so a further save stays silent.
    SaveStoredRecords();
    EXPECT_EQ(hl::Boxes().size(), 1u);
}

TEST_F(RecordsTest, AFailedWriteIsReported) {
    Boot(fatewick::Parameters);
    ASSERT_TRUE(Launch());
    // Here the key opens and only the write fails, yet the box carries the same text as a failed
    // open.
    lf::registry::FailSet(ERROR_CANTWRITE);
    hl::QueueAnswer(IDOK);
    SaveStoredRecords();
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_EQ(hl::Boxes()[0].text, u"Cannot read values");
}

TEST_F(RecordsTest, StoringWhatChangedWritesOnlyChangesAndRetriesAFailedWrite) {
    Boot(creaseway::Parameters);
    ASSERT_TRUE(Launch());
    // Takes a new copy at each call, so each comparison sees the record as it is at that point.
    auto status = [] { return std::vector<BYTE>(GameStatusData, GameStatusData + PalmStatusRecordSize); };
    // Loading does not count as storing, so the first call writes although nothing has changed
    // since the launch.
    EXPECT_TRUE(StoreChangedRecords());
    EXPECT_EQ(StoredValue(GameStatusValueName), status());
    // Unchanged records are not written again.
    StoreValue(GameStatusValueName, std::vector<BYTE>(4, 9));
    EXPECT_TRUE(StoreChangedRecords());
    // The four planted bytes serve as a marker: they survive only if the call wrote nothing.
    EXPECT_EQ(StoredValue(GameStatusValueName), std::vector<BYTE>(4, 9));
    // A change in either record is.
    GameStatusData[30] = 5;
    EXPECT_TRUE(StoreChangedRecords());
    EXPECT_EQ(StoredValue(GameStatusValueName), status());
    StoreProfileText(PrefsData.Profiles[0], 0, u"Changed");
    EXPECT_TRUE(StoreChangedRecords());
    const BYTE* prefs = reinterpret_cast<const BYTE*>(&PrefsData);
    EXPECT_EQ(StoredValue(PrefsValueName), std::vector<BYTE>(prefs, prefs + PrefsRecordSize));
    // A failed write is tried again by the next call.
    GameStatusData[30] = 6;
    lf::registry::FailSet(ERROR_CANTWRITE);
    hl::QueueAnswer(IDOK);
    // The failed call must not count the record as stored; otherwise the next call would see no
    // change and skip it.
    EXPECT_FALSE(StoreChangedRecords());
    lf::registry::ClearFailures();
    EXPECT_TRUE(StoreChangedRecords());
    EXPECT_EQ(StoredValue(GameStatusValueName), status());
    // After a forget, the next call writes.
    StoreValue(GameStatusValueName, std::vector<BYTE>(4, 9));
    // The record itself has not changed since the last write, so without this call the planted
    // bytes would stay.
    ForgetStoredRecords();
    EXPECT_TRUE(StoreChangedRecords());
    EXPECT_EQ(StoredValue(GameStatusValueName), status());
}

}  // namespace
}  // namespace shelltest
