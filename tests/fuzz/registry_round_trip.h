// The property the registry store's text must keep, shared by the fuzz
// target and the normal tests: the values read from any text survive a
// write and a second read whole, and the store writes them the same way
// twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "registry.h"

namespace lffuzz {

// The programs' keys: a file is read as each key its key line may name.
inline const std::vector<std::vector<std::u16string>>& ProgramKeyPaths() {
    static const std::vector<std::vector<std::u16string>> paths = {
        {u"HKEY_CURRENT_USER", u"Software", u"tidewell", u"Lumenfold", u"Innerscope"},
        {u"HKEY_CURRENT_USER", u"Software", u"tidewell", u"Lumenfold", u"Creaseway"},
        {u"HKEY_CURRENT_USER", u"Software", u"tidewell", u"Lumenfold", u"Skyloom"},
        {u"HKEY_CURRENT_USER", u"Software", u"tidewell", u"Lumenfold", u"Fatewick"},
    };
    return paths;
}

// Empty when `text`, read as the key `path`, keeps the property; otherwise
// what went wrong, with the text the store wrote.
inline std::string RoundTripFault(std::string_view text, const std::vector<std::u16string>& path) {
    using namespace lf::registry;
    KeyText first = ReadKeyText(text, path);
    std::string written = WriteKeyText(path, first.values);
    KeyText again = ReadKeyText(written, path);
    std::string fault;
    if (again.damaged) {
        fault = "the written text reads as damaged";
    } else if (again.values.size() != first.values.size()) {
        fault = std::to_string(first.values.size()) + " values read, " + std::to_string(again.values.size()) +
                " read again";
    } else {
        for (size_t i = 0; i < first.values.size() && fault.empty(); ++i) {
            const StoredValue& a = first.values[i];
            const StoredValue& b = again.values[i];
            if (a.name != b.name || a.type != b.type || a.data != b.data)
                fault = "value " + std::to_string(i) + " changed";
        }
    }
    if (fault.empty() && WriteKeyText(path, again.values) != written) fault = "a second write differs";
    return fault.empty() ? fault : fault + "; the written text:\n" + written;
}

}  // namespace lffuzz
