// The registry store: results of the calls, the file on disk, atomic commits,
// damaged files, refused names, and two processes writing one key.

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal.h"
#include "registry.h"

namespace {

using Bytes = std::vector<BYTE>;
// KeyDir and KeyFile spell the same path as folders and a file name, so a change here has to be
// made there too.
const char16_t kKey[] = u"Software\\tidewell\\Lumenfold\\Fatewick";
// A marker put into output handles before a call. If it is still there afterwards, the failed call
// did not write the handle. It also serves as a handle that was never opened.
const HKEY kUnset = reinterpret_cast<HKEY>(uintptr_t(0x5EED));

// Bytes depend on both position and seed, so swapped records and shifted data show up. i * 37
// alone repeats every 256 bytes; adding i >> 8 makes the blocks differ. Pattern(8, 3) starts with
// 303 mod 256 = 47, then 84.
Bytes Pattern(size_t n, int seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = BYTE(i * 37 + seed * 101 + (i >> 8));
    return b;
}

// Low byte first, so U+00E9 becomes e9 00. No terminator is added; callers that want one append it
// to the string.
Bytes Utf16Bytes(std::u16string s) {
    Bytes b;
    for (char16_t c : s) b.insert(b.end(), {BYTE(c & 0xFF), BYTE(c >> 8)});
    return b;
}

// Test names: ASCII as is, anything else as '?'.
std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) out += c >= 0x20 && c < 0x7F ? char(c) : '?';
    return out;
}

// Widens char by char, which is right for ASCII only.
std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string ReadText(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const std::string& path, const std::string& text) {
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // text is in place before the next call opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted because readdir gives no fixed order, so results can be compared with a literal list. A
// folder that cannot be opened gives an empty list.
std::vector<std::string> List(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns bare names; callers put KeyDir() in front to open a copy.
std::vector<std::string> DamagedCopies(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& n : List(dir))
        if (n.starts_with("Fatewick.reg.damaged-")) out.push_back(n);
    return out;
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // chose.
        char tmpl[] = "/tmp/lf-registry-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir_ = tmpl;
        lf::ResetRegistry(dataDir_);
    }
    void TearDown() override {
        lf::ResetRegistry("");
        // FTW_DEPTH visits a folder's contents before the folder, which remove needs, as it
        // deletes only empty folders. FTW_PHYS keeps the walk from following links out of the
        // tree. 16 limits the descriptors held open at once.
        nftw(dataDir_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
             FTW_DEPTH | FTW_PHYS);
    }

    // Parent keys are folders, and the last key of the path is a .reg file in the innermost one.
    std::string KeyDir() const { return dataDir_ + "/registry/HKEY_CURRENT_USER/Software/tidewell/Lumenfold"; }
    std::string KeyFile() const { return KeyDir() + "/Fatewick.reg"; }

    // Creates the key when it is missing and opens it otherwise, so a test that needs a missing
    // key must call RegOpenKeyExW itself. The caller closes the handle.
    HKEY Open(const char16_t* path = kKey, DWORD* disposition = nullptr) {
        HKEY key = kUnset;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                  nullptr, &key, disposition),
                  ERROR_SUCCESS);
        return key;
    }

    // All values go through one handle and reach the file together in the commit at the close. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Save(const std::map<std::u16string, Bytes>& values, DWORD type = REG_BINARY) {
        HKEY key = Open();
        for (auto& [name, data] : values)
            ASSERT_EQ(RegSetValueExW(key, name.c_str(), 0, type, data.data(), DWORD(data.size())), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }

    // The value as a fresh open reads it; nullopt when it is missing.
    std::optional<Bytes> Load(const char16_t* name, DWORD* type = nullptr) {
        // A handle of its own, so the result is what has been committed and not what another
        // handle still holds.
        HKEY key = Open();
        DWORD size = 0;
        std::optional<Bytes> out;
        // The first query has no buffer and only fetches the size, the second reads that many
        // bytes. For an empty value data() may be null, which makes the second call another size
        // query with the same result.
        if (RegQueryValueExW(key, name, nullptr, type, nullptr, &size) == ERROR_SUCCESS) {
            Bytes data(size);
            EXPECT_EQ(RegQueryValueExW(key, name, nullptr, type, data.data(), &size), ERROR_SUCCESS);
            out = data;
        }
        RegCloseKey(key);
        return out;
    }

    std::string dataDir_;
};

TEST_F(Registry, RecordsRoundTripByteExactThroughCloseAndReopen) {
    DWORD disposition = 0;
    HKEY key = Open(kKey, &disposition);
    EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
    const Bytes prefs = Pattern(242, 1), status = Pattern(2420, 2);
    ASSERT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, prefs.data(), 242), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, u"GameStatus", 0, REG_BINARY, status.data(), 2420), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Drops what the store knows, so the second open and the reads below have to come from the
    // file.
    lf::ResetRegistry(dataDir_);  // nothing kept in memory
    key = Open(kKey, &disposition);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    for (auto& [name, want] : {std::pair{u"Prefs", prefs}, std::pair{u"GameStatus", status}}) {
        Bytes got(want.size());
        DWORD type = 0, size = DWORD(got.size());
        ASSERT_EQ(RegQueryValueExW(key, name, nullptr, &type, got.data(), &size), ERROR_SUCCESS);
        EXPECT_EQ(type, DWORD(REG_BINARY));
        EXPECT_EQ(size, want.size());
        EXPECT_EQ(got, want);
    }
    RegCloseKey(key);

    struct stat st;
    ASSERT_EQ(stat(KeyFile().c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Climbs from the key's folder by cutting the last path component each time. "/registry" has 9
    // characters, so the last folder checked is the store's root and the temporary folder above it
    // is left out.
    for (std::string dir = KeyDir(); dir.size() >= dataDir_.size() + 9; dir.resize(dir.rfind('/'))) {
        ASSERT_EQ(stat(dir.c_str(), &st), 0) << dir;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
    }
    // The lock file stays after the close, and no temporary file from the commit is left beside
    // it.
    EXPECT_EQ(List(KeyDir()), (std::vector<std::string>{"Fatewick.reg", "Fatewick.reg.lock"}));
}

TEST_F(Registry, QueryResults) {
    Save({{u"Prefs", Pattern(8, 3)}});
    // Fills the buffer before each query, so a byte written past the value, or by a failed query,
    // is noticed.
    const BYTE kFill = 0xCC;
    // A capacity of 7 for the 8-byte value gives ERROR_MORE_DATA, reports the 8 bytes needed and
    // copies nothing, not even the part that fits. A missing value leaves the size at the 16
    // passed in.
    struct Case {
        const char* what;
        const char16_t* name;
        bool withBuffer;
        DWORD capacity;
        LONG result;
        DWORD sizeAfter;
        size_t bytesCopied;  // the rest of the buffer keeps kFill
    } cases[] = {
        {"exact buffer", u"Prefs", true, 8, ERROR_SUCCESS, 8, 8},
        {"larger buffer fills only the value's bytes", u"Prefs", true, 16, ERROR_SUCCESS, 8, 8},
        {"name found case-insensitively", u"PREFS", true, 8, ERROR_SUCCESS, 8, 8},
        {"buffer too small", u"Prefs", true, 7, ERROR_MORE_DATA, 8, 0},
        {"no buffer gives the size", u"Prefs", false, 0, ERROR_SUCCESS, 8, 0},
        {"missing value", u"GameStatus", true, 16, ERROR_FILE_NOT_FOUND, 16, 0},
    };
    HKEY key = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes buf(16, kFill);
        // 0xABCD is none of the types used here, so a type that was not written can be told from
        // one that was.
        DWORD size = c.capacity, type = 0xABCD;
        EXPECT_EQ(RegQueryValueExW(key, c.name, nullptr, &type, c.withBuffer ? buf.data() : nullptr, &size), c.result);
        EXPECT_EQ(size, c.sizeAfter);
        // A buffer that is too small still gets the type; only a missing value leaves it alone.
        EXPECT_EQ(type, c.result == ERROR_FILE_NOT_FOUND ? 0xABCDu : DWORD(REG_BINARY));
        Bytes want(16, kFill);
        std::copy_n(Pattern(8, 3).begin(), c.bytesCopied, want.begin());
        EXPECT_EQ(buf, want);
    }
    RegCloseKey(key);
}

TEST_F(Registry, BadHandlesFailWithoutHarm) {
    HKEY key = Open();
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    BYTE buf[4] = {1, 2, 3, 4};
    DWORD size = 4;
    // Three ways to be wrong: a handle already closed, a null one and one that was never given
    // out. Each call has to notice by itself.
    for (HKEY bad : {key /* closed */, HKEY(nullptr), kUnset}) {
        EXPECT_EQ(RegCloseKey(bad), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueExW(bad, u"Prefs", nullptr, nullptr, buf, &size), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegSetValueExW(bad, u"Prefs", 0, REG_BINARY, buf, 4), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteValueW(bad, u"Prefs"), ERROR_INVALID_HANDLE);
        HKEY sub = kUnset;
        EXPECT_EQ(RegOpenKeyExW(bad, u"x", 0, KEY_READ, &sub), ERROR_INVALID_HANDLE);
        EXPECT_EQ(sub, kUnset);
    }
    // The failed queries must leave the caller's size and buffer as they were.
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(buf[0], 1);
}

TEST_F(Registry, WritesLandAtCloseAndOnlyThen) {
    // Starts with one value to be kept and one to be deleted, so the commit is seen to change only
    // what the writer touched.
    Save({{u"Prefs", Pattern(242, 1)}, {u"Old", {9}}});
    HKEY writer = Open();
    const Bytes status = Pattern(24, 5);
    ASSERT_EQ(RegSetValueExW(writer, u"GameStatus", 0, REG_BINARY, status.data(), 24), ERROR_SUCCESS);
    // Stored as Old and deleted as old: value names match without regard to case.
    ASSERT_EQ(RegDeleteValueW(writer, u"old"), ERROR_SUCCESS);
    // The deletion is still pending, yet the writer's own handle already treats the value as gone.
    EXPECT_EQ(RegDeleteValueW(writer, u"Old"), ERROR_FILE_NOT_FOUND);

    // The writer reads its own writes; nobody else does before the close.
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(writer, u"GameStatus", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 24u);
    // Load opens a second handle in the same process, and even that one does not see the pending
    // write.
    EXPECT_EQ(Load(u"GameStatus"), std::nullopt);
    EXPECT_EQ(Load(u"Old"), Bytes{9});

    ASSERT_EQ(RegCloseKey(writer), ERROR_SUCCESS);
    EXPECT_EQ(Load(u"GameStatus"), status);
    EXPECT_EQ(Load(u"Old"), std::nullopt);
    EXPECT_EQ(Load(u"Prefs"), Pattern(242, 1));
}

TEST_F(Registry, EveryTypeKeepsItsExactBytes) {
    // Several rows do not fit the plain form of their type: a text with an odd number of bytes or
    // no terminator, a dword of two bytes, a type number with no name. They must come back byte
    // for byte and not be padded, cut or completed. The list gives its length because it holds
    // zeros that would end the literal early.
    struct Case {
        const char16_t* name;
        DWORD type;
        Bytes data;
    } cases[] = {
        {u"", REG_SZ, Utf16Bytes(std::u16string(u"default value") + u'\0')},
        {u"Text", REG_SZ, Utf16Bytes(std::u16string(u"a \"quoted\" \\ path \u00e9\U0001F600") + u'\0')},
        {u"Unterminated", REG_SZ, Utf16Bytes(u"abc")},
        {u"Two lines", REG_SZ, Utf16Bytes(std::u16string(u"a\r\nb") + u'\0')},
        {u"Odd", REG_SZ, {0x41, 0x00, 0x42}},
        {u"Count", REG_DWORD, {0x2a, 0, 0, 0x80}},
        {u"Short dword", REG_DWORD, {1, 2}},
        {u"List", REG_MULTI_SZ, Utf16Bytes(std::u16string(u"a\0b\0\0", 5))},
        {u"Empty", REG_BINARY, {}},
        {u"Name \"with\" \\ marks", 0x12345, {0xff, 0x00}},
    };
    HKEY key = Open();
    for (auto& c : cases)
        ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, c.data.data(), DWORD(c.data.size())), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Makes the loop below read from the file, so both the writing and the parsing are tested.
    lf::ResetRegistry(dataDir_);
    for (auto& c : cases) {
        DWORD type = 0;
        EXPECT_EQ(Load(c.name, &type), c.data) << Narrow(c.name);
        EXPECT_EQ(type, c.type) << Narrow(c.name);
    }
    // What the store writes for these odd values must also be accepted by its own reader as
    // undamaged.
    EXPECT_TRUE(DamagedCopies(KeyDir()).empty());
}

TEST_F(Registry, FileReadsAsTheEditorsExportText) {
    HKEY key = Open();
    // Forty bytes are enough to force a wrap. The first line holds 12 characters of name and kind,
    // 22 bytes of 3 characters each and a backslash, 79 in all; one more byte would make 82. The
    // other 18 bytes go on the continuation line.
    Bytes prefs(40);
    for (int i = 0; i < 40; ++i) prefs[size_t(i)] = BYTE(i);
    // The bytes are stored low first, while the file shows the number itself, 0000002a.
    const Bytes count = {0x2a, 0, 0, 0};
    const Bytes text = Utf16Bytes(std::u16string(u"C:\\a \"b\"") + u'\0');
    // The length of 3 keeps both zeros that end the list, which gives the six bytes of the hex(7)
    // line.
    const Bytes list = Utf16Bytes(std::u16string(u"x\0\0", 3));
    RegSetValueExW(key, u"Prefs", 0, REG_BINARY, prefs.data(), 40);
    RegSetValueExW(key, u"Count", 0, REG_DWORD, count.data(), 4);
    RegSetValueExW(key, u"Path", 0, REG_SZ, text.data(), DWORD(text.size()));
    RegSetValueExW(key, u"List", 0, REG_MULTI_SZ, list.data(), DWORD(list.size()));
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Values appear in the order they were set, not sorted by name, and a blank line ends the
    // file.
    EXPECT_EQ(ReadText(KeyFile()),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\tidewell\\Lumenfold\\Fatewick]\n"
              "\"Prefs\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
              "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\n"
              "\"Count\"=dword:0000002a\n"
              "\"Path\"=\"C:\\\\a \\\"b\\\"\"\n"
              "\"List\"=hex(7):78,00,00,00,00,00\n"
              "\n");
    std::istringstream lines(ReadText(KeyFile()));
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST_F(Registry, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
    Save({{u"Prefs", {1}}});
    DWORD disposition = 0;
    // Every part of the path differs in case from the stored one, and no second key may come of
    // it.
    HKEY key = Open(u"SOFTWARE\\TideWell\\lumenfold\\FATEWICK", &disposition);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    BYTE b = 7;
    ASSERT_EQ(RegSetValueExW(key, u"PREFS", 0, REG_BINARY, &b, 1), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A new subkey under a differently spelt parent lands in the same folder.
    RegCloseKey(Open(u"software\\TIDEWELL\\Lumenfold\\Skyloom"));

    // A single entry shows that no second folder spelt "software" was made.
    EXPECT_EQ(List(dataDir_ + "/registry/HKEY_CURRENT_USER"), (std::vector<std::string>{"Software"}));
    EXPECT_EQ(List(KeyDir()), (std::vector<std::string>{"Fatewick.reg", "Fatewick.reg.lock", "Skyloom.reg",
                                                        "Skyloom.reg.lock"}));
    std::string file = ReadText(KeyFile());
    // The value has the new byte 07 but keeps the name Prefs from the first save, and the header
    // keeps the key's first spelling.
    EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Software\\tidewell\\Lumenfold\\Fatewick]\n\"Prefs\"=hex:07\n"),
              std::string::npos)
        << file;

    // A parent key exists through its folder and can be opened.
    HKEY parent = kUnset;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\tidewell", 0, KEY_READ, &parent), ERROR_SUCCESS);
    HKEY sub = kUnset;
    // The path is relative to the open parent handle, and here too case does not matter.
    EXPECT_EQ(RegOpenKeyExW(parent, u"lumenfold\\fatewick", 0, KEY_READ, &sub), ERROR_SUCCESS);
    DWORD size = 1;
    EXPECT_EQ(RegQueryValueExW(sub, u"prefs", nullptr, nullptr, &b, &size), ERROR_SUCCESS);
    RegCloseKey(sub);
    RegCloseKey(parent);
}

// Each injected failure must stop the call before it changes the disk, the caller's variables or
// the pending writes.
TEST_F(Registry, MissingKeysAndInjectedFailuresTouchNothing) {
    HKEY key = kUnset;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, kUnset);
    // Looking for a missing key must not leave folders or a lock file behind.
    EXPECT_TRUE(List(dataDir_).empty());

    lf::registry::FailOpen(ERROR_ACCESS_DENIED);  // the next open only
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(key, kUnset);
    EXPECT_TRUE(List(dataDir_).empty());
    Save({{u"Prefs", {1, 2}}});

    lf::registry::FailOpen(ERROR_CANTREAD, true);  // every open until cleared
    // Tried twice to show that the failure stays in force after its first use, unlike the one
    // above.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key), ERROR_CANTREAD);
    EXPECT_EQ(key, kUnset);
    lf::registry::ClearFailures();

    key = Open();
    BYTE buf[2] = {9, 9};
    DWORD size = 2;
    // Meant for one query: the next one fails and leaves the buffer alone, the one after it reads
    // 1, 2.
    lf::registry::FailQuery(ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, nullptr, buf, &size), ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(buf[0], 9);
    EXPECT_EQ(RegQueryValueExW(key, u"Prefs", nullptr, nullptr, buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(buf[1], 2);

    // Stays in force for both sets below. As neither is recorded, the close has nothing to commit
    // and still succeeds.
    lf::registry::FailSet(ERROR_CANTWRITE, true);
    BYTE b = 5;
    EXPECT_EQ(RegSetValueExW(key, u"Prefs", 0, REG_BINARY, &b, 1), ERROR_CANTWRITE);
    EXPECT_EQ(RegSetValueExW(key, u"Other", 0, REG_BINARY, &b, 1), ERROR_CANTWRITE);
    lf::registry::ClearFailures();
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(Load(u"Prefs"), (Bytes{1, 2}));
    EXPECT_EQ(Load(u"Other"), std::nullopt);
}

TEST_F(Registry, KeyNamesThatWouldLeaveTheStoreAreRefused) {
    // Covers empty parts (doubled, leading or trailing backslash), the dot names, a slash, a
    // control character, and halves of a surrogate pair, which have no valid UTF-8 form for a file
    // name.
    const std::u16string cases[] = {
        u"Software\\\\Fatewick", u"\\Software", u"Software\\", u".", u"..", u"Software\\..\\..\\..\\x",
        u"Software\\.\\x", u"a/b", u"../x", std::u16string(u"a") + char16_t(0xD800) + u"b",
        std::u16string(u"a") + char16_t(0xDC00), u"a\nb",
    };
    for (const std::u16string& name : cases) {
        SCOPED_TRACE(Narrow(name));
        HKEY key = kUnset;
        // 77 is neither of the two disposition values, so any write to it would show.
        DWORD disposition = 77;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  &disposition),
                  ERROR_BAD_PATHNAME);
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
        EXPECT_EQ(key, kUnset);
        EXPECT_EQ(disposition, 77u);
        EXPECT_TRUE(List(dataDir_).empty());
    }
    // Refused below an open key as well.
    HKEY parent = Open(u"Software");
    HKEY key = kUnset;
    EXPECT_EQ(RegOpenKeyExW(parent, u"..\\..", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
    EXPECT_EQ(key, kUnset);
    RegCloseKey(parent);
}

// A save is cut off after every one of its steps in turn: the key then holds
// either the whole old pair of records or the whole new pair, and the next
// save works.
TEST_F(Registry, ACrashAtAnyStepOfASaveLeavesTheOldOrTheNewKey) {
    const Bytes oldPrefs = Pattern(242, 1), oldStatus = Pattern(24, 2);
    const Bytes newPrefs = Pattern(242, 3), newStatus = Pattern(24, 4);
    int steps = 0;
    bool sawOld = false, sawNew = false;
    // Has no upper bound: the cut moves one step later in each round until it lies beyond the
    // commit's last step, and the commit then completes and ends the loop.
    for (;; ++steps) {
        SCOPED_TRACE(steps);
        // Puts the old pair back, since the previous round ended with the new one on disk.
        Save({{u"Prefs", oldPrefs}, {u"GameStatus", oldStatus}});
        HKEY key = Open();
        RegSetValueExW(key, u"Prefs", 0, REG_BINARY, newPrefs.data(), 242);
        RegSetValueExW(key, u"GameStatus", 0, REG_BINARY, newStatus.data(), 24);
        // Armed after the save and both sets, so the cut falls in the commit made by this close.
        lf::registry::CrashCommitAfter(steps);
        LONG closed = RegCloseKey(key);
        // Read before ClearFailures resets the injected state.
        bool crashed = lf::registry::CommitCrashed();
        lf::registry::ClearFailures();
        lf::ResetRegistry(dataDir_);  // a new process

        auto prefs = Load(u"Prefs");
        auto status = Load(u"GameStatus");
        // Both records have to come from the same save. New Prefs with old GameStatus counts as
        // neither, and the check below fails.
        bool isOld = prefs == oldPrefs && status == oldStatus;
        bool isNew = prefs == newPrefs && status == newStatus;
        EXPECT_TRUE(isOld || isNew);
        sawOld |= isOld;
        sawNew |= isNew;
        // What a cut commit leaves on disk must not be taken for a damaged key.
        EXPECT_TRUE(DamagedCopies(KeyDir()).empty());
        if (!crashed) {
            EXPECT_EQ(closed, ERROR_SUCCESS);
            EXPECT_TRUE(isNew);
            break;
        }
        // A cut commit has to report failure, whichever pair is then read back.
        EXPECT_NE(closed, ERROR_SUCCESS);
        // Runs over whatever the cut commit left behind, which must not block it.
        Save({{u"Prefs", newPrefs}, {u"GameStatus", newStatus}});  // the next save is whole
        EXPECT_EQ(Load(u"Prefs"), newPrefs);
    }
    // The loop ends with steps equal to the number of rounds that were cut. Too few would mean
    // that the injection hardly reached the commit.
    EXPECT_GE(steps, 6);
    EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(Registry, DamagedFilesLoseOnlyWhatCannotBeReadAndAreKeptAside) {
    const std::string head =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\tidewell\\Lumenfold\\Fatewick]\n";
    // The bytes and the text lines below describe the same two values; a case puts the lines into
    // a file and expects the bytes back.
    const Bytes A = {1, 2, 3}, B = {0x2a, 0, 0, 0};
    const std::string a = "\"A\"=hex:01,02,03\n", b = "\"B\"=dword:0000002a\n";
    // Some rows are stricter than they look. Of a name given twice neither value is kept, as
    // nothing tells which is right. A file cut after a whole line gives both values but still
    // counts as damaged, because the closing blank line is missing. A wrong header or another
    // key's name gives up every value. Texts with embedded zeros pass their length.
    struct Case {
        const char* what;
        std::string text;
        bool readsA, readsB, damaged;
    } cases[] = {
        {"sound", head + a + b + "\n", true, true, false},
        {"from the editor: BOM, CRLF, upper case, wrapped",
         "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_CURRENT_USER\\SOFTWARE\\tidewell\\Lumenfold\\Fatewick]\r\n"
         "\"A\"=hex:01,\\\r\n  02,03\r\n\"B\"=dword:0000002A\r\n\r\n",
         true, true, false},
        {"bad header", "Windows Registry Editor Version 4.00\n\n" + head.substr(head.find('[')) + a + b + "\n",
         false, false, true},
        {"another key's file", head.substr(0, head.find("Fatewick")) + "Skyloom]\n" + a + b + "\n", false, false,
         true},
        {"bad line", head + a + "this is not a value\n" + b + "\n", true, true, true},
        {"bad hex", head + "\"A\"=hex:01,0g,03\n" + b + "\n", false, true, true},
        {"odd digit", head + "\"A\"=hex:01,2,03\n" + b + "\n", false, true, true},
        {"list ends in a comma", head + "\"A\"=hex:01,02,03,\n" + b + "\n", false, true, true},
        {"bad dword", head + a + "\"B\"=dword:2a\n\n", true, false, true},
        {"bad escape", head + a + "\"B\"=\"x\\q\"\n\n", true, false, true},
        {"unknown kind", head + a + "\"B\"=qword:2a\n\n", true, false, true},
        {"one name twice", head + a + b + "\"a\"=hex:09\n\n", false, true, true},
        {"cut inside the last value", head + b + "\"A\"=hex:01,02", false, true, true},
        {"cut before a continuation", head + b + "\"A\"=hex:01,02,\\\n", false, true, true},
        {"continuation missing", head + "\"A\"=hex:01,02,\\\n" + b + "\n", false, true, true},
        {"cut after a whole line", head + a + b, true, true, true},
        {"garbage line", head + a + std::string("\0\xff\xfe\x01garbage\n", 12) + b + "\n", true, true, true},
        {"garbage inside a value", head + std::string("\"A\"=hex:01,\xff,03\n") + b + "\n", false, true, true},
        {"invalid UTF-8 in a name", head + a + "\"B\xC3\x28\"=dword:0000002a\n\n", true, false, true},
        {"invalid UTF-8 in a text", head + a + "\"B\"=\"\xED\xA0\x80\"\n\n", true, false, true},
        {"all garbage", std::string("\x7f" "ELF\0\0\x01\x02\xff\n\n", 11), false, false, true},
        {"empty file", "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lf::ResetRegistry(dataDir_);
        RegCloseKey(Open());  // the key's folders
        // Removes the copies of the previous case, so the count below belongs to this one.
        for (auto& n : DamagedCopies(KeyDir())) std::remove((KeyDir() + "/" + n).c_str());
        WriteText(KeyFile(), c.text);

        // This first open finds the damage, sets the copy aside and rewrites the file. The load of
        // B then opens the rewritten file.
        EXPECT_EQ(Load(u"A"), c.readsA ? std::optional(A) : std::nullopt);
        EXPECT_EQ(Load(u"B"), c.readsB ? std::optional(B) : std::nullopt);
        auto copies = DamagedCopies(KeyDir());
        // Two opens but at most one copy: the second open finds a sound file.
        ASSERT_EQ(copies.size(), c.damaged ? 1u : 0u);
        if (!c.damaged) continue;
        // The copy holds the damaged text byte for byte, so nothing that could not be read is
        // lost.
        EXPECT_EQ(ReadText(KeyDir() + "/" + copies[0]), c.text);
        // The rewritten file holds the header and the lines that could be read. For "bad hex" that
        // is the header, B and the blank line.
        std::string sound = head + (c.readsA ? a : "") + (c.readsB ? b : "") + "\n";
        EXPECT_EQ(ReadText(KeyFile()), sound);

        // The key must be usable at once after the repair, and a further save must not set another
        // copy aside.
        Save({{u"C", {7}}});
        EXPECT_EQ(Load(u"C"), Bytes{7});
        EXPECT_EQ(Load(u"A"), c.readsA ? std::optional(A) : std::nullopt);
        EXPECT_EQ(DamagedCopies(KeyDir()).size(), 1u);
    }
}

// The handle names the file kept aside at its open; a sound file is kept
// aside only when asked, once per handle, as it stands.
TEST_F(Registry, TheHandleNamesTheFileKeptAsideAndKeepsASoundOneWhenAsked) {
    Save({{u"A", {1, 2, 3}}});
    const std::string sound = ReadText(KeyFile());
    // The sound text ends in 03 and two newlines. Without those four characters the value breaks
    // off after "02,", so the open has to treat the file as damaged.
    const std::string damaged = sound.substr(0, sound.size() - 4);
    WriteText(KeyFile(), damaged);
    HKEY key = Open();
    std::vector<std::string> copies = DamagedCopies(KeyDir());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(lf::RegKeptAside(key), KeyDir() + "/" + copies[0]);
    EXPECT_EQ(lf::RegKeepAside(key), KeyDir() + "/" + copies[0]) << "one file kept per handle";
    EXPECT_EQ(ReadText(KeyDir() + "/" + copies[0]), damaged);
    // The temporary vector lives until the whole statement ends, so the pointer is valid during
    // the call.
    ASSERT_EQ(RegSetValueExW(key, u"A", 0, REG_BINARY, Bytes{9}.data(), 1), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    key = Open();
    // The name belongs to the handle, not to the key: a new handle on the now sound file has none,
    // though the earlier copy still lies in the folder.
    EXPECT_EQ(lf::RegKeptAside(key), "");
    // Read before the copy is made, to show below that both the copy and the key's file equal it.
    const std::string now = ReadText(KeyFile());
    const std::string kept = lf::RegKeepAside(key);
    EXPECT_EQ(lf::RegKeepAside(key), kept);
    EXPECT_EQ(lf::RegKeptAside(key), kept);
    // One copy from the damaged open and one asked for here; the repeated request added none.
    ASSERT_EQ(DamagedCopies(KeyDir()).size(), 2u);
    EXPECT_TRUE(kept.starts_with(KeyFile() + ".damaged-")) << kept;
    EXPECT_EQ(ReadText(kept), now);
    EXPECT_EQ(ReadText(KeyFile()), now) << "keeping a file aside leaves the key as it is";
    RegCloseKey(key);
    EXPECT_EQ(lf::RegKeptAside(key), "") << "a closed handle";
}

// Both processes open the key before either commits; each commit re-reads
// the file under the lock, so neither loses the other's value.
TEST_F(Registry, TwoProcessesWritingOneKeyKeepBothValues) {
    Save({{u"Prefs", {1}}});
    // Opened before the fork and held across the child's commit, so this handle's view of the file
    // is out of date when it commits.
    HKEY mine = Open();
    BYTE p = 0x50;
    ASSERT_EQ(RegSetValueExW(mine, u"Parent", 0, REG_BINARY, &p, 1), ERROR_SUCCESS);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child inherits the parent's store in memory, with the open handle and its pending
        // value. The reset gives it a state of its own, as a separate process would have.
        lf::ResetRegistry(dataDir_);
        HKEY theirs = kUnset;
        BYTE c = 0x43;
        bool ok = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &theirs,
                                  nullptr) == ERROR_SUCCESS &&
                  RegSetValueExW(theirs, u"Child", 0, REG_BINARY, &c, 1) == ERROR_SUCCESS &&
                  RegCloseKey(theirs) == ERROR_SUCCESS;
        // _exit skips the fixture's TearDown and the exit handlers, which would otherwise run in
        // the child as well and delete the folder the parent still uses.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Waiting here fixes the order: the child's value is on disk before the parent commits over
    // it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(RegCloseKey(mine), ERROR_SUCCESS);
    EXPECT_EQ(Load(u"Parent"), Bytes{0x50});
    EXPECT_EQ(Load(u"Child"), Bytes{0x43});
    EXPECT_EQ(Load(u"Prefs"), Bytes{1});
}

// Several processes commit at once, many times over: the lock serialises the
// commits, so every value of every process survives.
TEST_F(Registry, ConcurrentCommitsUnderTheLockLoseNothing) {
    const int kProcesses = 4, kRounds = 25;
    // A starting gate: each child blocks on a read until the parent has forked all of them, so
    // that their commits overlap.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < kProcesses; ++n) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With its own write end closed, a child sees end of file and fails if the parent goes
            // away, instead of waiting for ever.
            close(gate[1]);
            char go;
            bool ok = read(gate[0], &go, 1) == 1;
            lf::ResetRegistry(dataDir_);
            for (int r = 0; ok && r < kRounds; ++r) {
                HKEY key = kUnset;
                // n * 100 + r is unique while there are at most 100 rounds: process 3 writes p300
                // to p324. The value keeps only the low byte, so p324 holds 324 - 256 = 68.
                std::u16string name = Widen("p" + std::to_string(n * 100 + r));
                BYTE value = BYTE(n * 100 + r);
                ok = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                     nullptr) == ERROR_SUCCESS &&
                     RegSetValueExW(key, name.c_str(), 0, REG_BINARY, &value, 1) == ERROR_SUCCESS &&
                     RegCloseKey(key) == ERROR_SUCCESS;
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    close(gate[0]);
    // One byte releases one child, so the string must have at least kProcesses characters; it has
    // four.
    ASSERT_EQ(write(gate[1], "gogo", kProcesses), kProcesses);
    close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        // All children must have ended before the values are read, or a commit still to come would
        // look like a loss.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Looks for all 100 values by name, since a commit based on an old copy of the file would drop
    // values written by others.
    for (int n = 0; n < kProcesses; ++n)
        for (int r = 0; r < kRounds; ++r) {
            std::u16string name = Widen("p" + std::to_string(n * 100 + r));
            EXPECT_EQ(Load(name.c_str()), Bytes{BYTE(n * 100 + r)}) << n << "/" << r;
        }
    EXPECT_TRUE(DamagedCopies(KeyDir()).empty());
}

}  // namespace
