// Test hooks of the registry store (registry.cpp).  The store itself lives
// under <dataDir>/registry, set by lf::ResetRegistry (internal.h), which also
// drops every open key and clears these hooks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lumenfold/platform.h"

namespace lf::registry {

// Make RegCreateKeyExW and RegOpenKeyExW, RegQueryValueExW or RegSetValueExW
// fail with `error`: only the next call, or every call when `always` is set.
// A failing call touches nothing (no handle, no buffer, no pending write).
void FailOpen(LONG error, bool always = false);
void FailQuery(LONG error, bool always = false);
void FailSet(LONG error, bool always = false);
// Clears the failures above and an armed crash.
void ClearFailures();

// Crash simulation: the next commit of a key (at RegCloseKey, or the repair
// of a damaged file at open) stops after `steps` of its steps and returns as
// if the process had died there, leaving on disk what a crash would leave.
// -1 disarms.  CommitCrashed tells whether the armed crash was reached (a
// commit with fewer steps finishes normally and leaves it false).
void CrashCommitAfter(int steps);
bool CommitCrashed();

// The folder that holds the store: <dataDir>/registry.
std::string StoreFolder();

// The text of a key file, as the store reads and writes it (for the tests
// and the fuzzer).  `path` is the key's root name and components, as the
// file's key line names them.
struct StoredValue {
    std::u16string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};
struct KeyText {
    std::vector<StoredValue> values;  // every value that could be read
    bool damaged = false;             // something in the text could not be read
};
KeyText ReadKeyText(std::string_view text, const std::vector<std::u16string>& path);
std::string WriteKeyText(const std::vector<std::u16string>& path, const std::vector<StoredValue>& values);

}  // namespace lf::registry
