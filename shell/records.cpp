// The stored records: load at start-up with the first-run values, the one
// save sequence, and the checks that make loaded records safe to use.
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell_internal.h"

// Holds the program's stored state as two in-memory byte images and moves them to and from one
// registry key. A load copies what the key holds over the images, closes the key, seeds first-run
// values where an image's initialised byte is still zero, and then corrects out-of-range values. A
// save writes the images whole, and StoreChangedRecords skips it while they match its last
// successful write. Program must be installed first, since sizes, offsets and defaults come from
// it.
PrefsRecord PrefsData{};
alignas(4) BYTE GameStatusData[GameStatusCapacity]{};
LPCWSTR RegistryKeyPath = nullptr;
HKEY SettingsKey = nullptr;
const LPCWSTR PrefsValueName = u"Prefs";
const LPCWSTR GameStatusValueName = u"GameStatus";

bool RegistryFailureReported = false;
std::string KeptStoreFile;

namespace {

// A file of the store kept aside: its path goes to standard error (once).
void NoteKeptStoreFile(const std::string& path) {
    if (path.empty() || path == KeptStoreFile) return;
    KeptStoreFile = path;
    std::fprintf(stderr, "lumenfold: the saved data could not be read whole; it is kept as %s\n",
                 path.c_str());
    std::fflush(stderr);
}

// Opens the key into SettingsKey; on failure SettingsKey stays null.
bool OpenSettingsKey() {
    DWORD disposition = 0;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RegistryKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return false;
    SettingsKey = key;
    NoteKeptStoreFile(lf::RegKeptAside(key));
    return true;
}

// SettingsKey goes back to null whatever the close returns; a save counts that result as part of
// its success, a load ignores it.
LONG CloseSettingsKey() {
    LONG result = RegCloseKey(SettingsKey);
    SettingsKey = nullptr;
    return result;
}

// Reads a REG_BINARY value into `record` of `size` bytes.  A shorter value
// fills the first bytes and the rest stays zero.  Of a longer one the first
// `size` bytes are used, and the key's file as it is is kept aside, so that
// nothing is lost when the next save writes the record at its own size.
// Anything else (missing, another type) leaves the record as it is.
void ReadRecordValue(HKEY key, LPCWSTR name, BYTE* record, int size) {
    DWORD type = REG_NONE;
    DWORD length = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &length) != ERROR_SUCCESS) return;
    if (type != REG_BINARY) return;
    // The extra byte keeps the buffer non-empty for a zero-length value, because a null data
    // pointer would turn the second query into another size query.
    std::vector<BYTE> image(size_t(length) + 1);
    if (RegQueryValueExW(key, name, nullptr, &type, image.data(), &length) != ERROR_SUCCESS) return;
    // Cleared only after both queries succeeded, so a failed read keeps the old contents. A
    // 100-byte "Prefs" fills bytes 0 to 99 and leaves the other 142 zero.
    std::memset(record, 0, size_t(size));
    std::memcpy(record, image.data(), length < DWORD(size) ? length : DWORD(size));
    if (length > DWORD(size)) NoteKeptStoreFile(lf::RegKeepAside(key));
}

void SeedGameStatus() {
    const ShellParameters& p = *Program;
    BYTE* record = GameStatusData;
    if (record[p.statusInitialisedOffset] != 0) return;
    for (int i = 0; i < p.statusSeedCount; ++i) {
        const StatusSeed& seed = p.statusSeeds[i];
        // Any size other than 4 stores just the low byte: 258 with size 1 becomes 2.
        if (seed.size == 4)
            WriteRecordInt(record, seed.offset, seed.value);
        else
            record[seed.offset] = BYTE(seed.value);
    }
    // Runs after the seeds, so a seed placed inside this range ends up zero; equal bounds clear
    // nothing.
    if (p.statusZeroTo > p.statusZeroFrom)
        std::memset(record + p.statusZeroFrom, 0, size_t(p.statusZeroTo - p.statusZeroFrom));
    // Set last, so neither a seed nor the zeroed range can leave the record marked as fresh.
    record[p.statusInitialisedOffset] = 1;
}

void SeedPrefs() {
    if (PrefsData.Initialised != 0) return;
    for (ProfileRecord& profile : PrefsData.Profiles) SetProfileDefaults(profile);
    PrefsData.Initialised = 1;
}

}  // namespace

void ReportKeptStoreFile() {
    if (KeptStoreFile.empty() || PaintDepth > 0) return;
    MessageBoxW(MainWindow,
                u"Your saved data could not be read in full. It was kept aside in a file of its "
                u"own, and the program starts afresh with what could be read.",
                u"Saved Data", MB_OK | MB_ICONWARNING);
}

void ReportRegistryFailure() {
    // A call during a paint returns without setting the flag, so a later failure can still be
    // shown.
    if (RegistryFailureReported || PaintDepth > 0) return;
    // Set before the box opens, because the box runs its own message loop and a failure during it
    // would otherwise open a second one.
    RegistryFailureReported = true;
    AfxMessageBox(u"Cannot read values", MB_OK | MB_ICONEXCLAMATION);
}

void StoreProfileText(ProfileRecord& profile, int field, LPCWSTR text) {
    WCHAR* target = ProfileFieldText(profile, field);
    int capacity = ProfileFields[field].capacity;
    // The text must not point into this same field, which is emptied before the copy. A null text
    // leaves it empty; "19845" in BirthYear (capacity 5) is cut to "1984".
    std::memset(target, 0, sizeof(WCHAR) * size_t(capacity));
    for (int i = 0; text && i < capacity - 1 && text[i]; ++i) target[i] = text[i];
}

void SetProfileDefaults(ProfileRecord& profile) {
    for (int field = 0; field < 6; ++field)
        StoreProfileText(profile, field, Program->profileDefaults.fields[field]);
}

int SelectedProfile() {
    if (Program->selectedProfileOffset < 0) return 1;
    return ReadRecordInt(GameStatusData, Program->selectedProfileOffset);
}

int PickedProfile() {
    // The stored number is only read, not corrected: 0 or 4 gives profile 1 here while the record
    // keeps its value.
    int profile = SelectedProfile();
    return (profile >= 1 && profile <= 3) ? profile : 1;
}

void SetSelectedProfile(int profile) {
    if (Program->selectedProfileOffset < 0) return;
    WriteRecordInt(GameStatusData, Program->selectedProfileOffset, profile);
}

void SanitizeStoredRecords() {
    const ShellParameters& p = *Program;
    if (p.hasPrefs) {
        for (ProfileRecord& profile : PrefsData.Profiles)
            for (int field = 0; field < 6; ++field)
                ProfileFieldText(profile, field)[ProfileFields[field].capacity - 1] = 0;
    }
    if (p.selectedProfileOffset >= 0) {
        int profile = SelectedProfile();
        if (profile < 1 || profile > 3) SetSelectedProfile(1);
    }
    if (p.detailLevelOffset >= 0) {
        int level = ReadRecordInt(GameStatusData, p.detailLevelOffset);
        if (level < 1 || level > 2) WriteRecordInt(GameStatusData, p.detailLevelOffset, 2);
    }
    // Comes last, so the program's own check sees the selection and detail level already
    // corrected.
    if (p.sanitizeGameStatus) p.sanitizeGameStatus(GameStatusData);
}

void LoadStoredRecords() {
    const ShellParameters& p = *Program;
    if (!OpenSettingsKey()) {
        // A failed open does not end the load: the records are still seeded and checked below, in
        // memory only.
        ReportRegistryFailure();
    } else {
        if (p.hasPrefs)
            ReadRecordValue(SettingsKey, PrefsValueName, reinterpret_cast<BYTE*>(&PrefsData),
                            PrefsRecordSize);
        ReadRecordValue(SettingsKey, GameStatusValueName, GameStatusData, p.gameStatusSize);
        CloseSettingsKey();
    }
    SeedGameStatus();
    if (p.hasPrefs) SeedPrefs();
    // Follows the seeding so that seeded values pass the same range checks as loaded ones.
    SanitizeStoredRecords();
}

namespace {

// The records as StoreChangedRecords last wrote them.
struct SavedRecords {
    bool valid = false;
    PrefsRecord prefs{};
    BYTE status[GameStatusCapacity]{};
};
SavedRecords LastSaved;

}  // namespace

bool StoreChangedRecords() {
    const size_t size = size_t(Program->gameStatusSize);
    // PrefsRecord has no padding (2 + 3 x 80 = 242 bytes), so comparing raw bytes compares just
    // its fields. Of the status image only the program's own size counts.
    if (LastSaved.valid && std::memcmp(&LastSaved.prefs, &PrefsData, sizeof PrefsData) == 0 &&
        std::memcmp(LastSaved.status, GameStatusData, size) == 0)
        return true;
    // A failed save leaves valid false, so the next call writes again even if nothing changed.
    // Calling SaveStoredRecords directly does not update this snapshot.
    LastSaved.valid = SaveStoredRecords();
    LastSaved.prefs = PrefsData;
    std::memcpy(LastSaved.status, GameStatusData, size);
    return LastSaved.valid;
}

void ForgetStoredRecords() { LastSaved = SavedRecords{}; }

bool SaveStoredRecords() {
    const ShellParameters& p = *Program;
    if (!OpenSettingsKey()) {
        ReportRegistryFailure();
        return false;
    }
    bool written = true;
    if (p.hasPrefs)
        written = RegSetValueExW(SettingsKey, PrefsValueName, 0, REG_BINARY,
                                 reinterpret_cast<const BYTE*>(&PrefsData),
                                 PrefsRecordSize) == ERROR_SUCCESS;
    // Tried even when "Prefs" failed, so one bad write does not hold back the other record.
    if (RegSetValueExW(SettingsKey, GameStatusValueName, 0, REG_BINARY, GameStatusData,
                       DWORD(p.gameStatusSize)) != ERROR_SUCCESS)
        written = false;
    if (CloseSettingsKey() != ERROR_SUCCESS) written = false;
    // Reported only once the key is closed, so SettingsKey is already null while the message box
    // handles messages.
    if (!written) ReportRegistryFailure();
    return written;
}
