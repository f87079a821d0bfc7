// Reads what the build needs from an SVG's root element: its pixel size
// (the width and height attributes, whole pixels) and its colour key
// (data-key="#rrggbb"), if any.  Shared by the build-time tools.
#pragma once

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace lftools {

// Binary mode keeps the bytes as they are on disk. When the file can't be opened, out is left
// untouched; an empty file still counts as read and gives an empty string.
inline bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

struct SvgInfo {
    int width = 0;
    int height = 0;
    // Tells a black key, #000000, from no key at all, since key is 0 in both cases.
    bool keyed = false;
    uint32_t key = 0;  // 0x00RRGGBB
};

// Parses "240", "240px" or "240.0" into whole pixels; anything else fails.
inline std::optional<int> ParsePixels(const std::string& v) {
    size_t i = 0;
    long n = 0;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) {
        n = n * 10 + (v[i] - '0');
        // Checked after each digit, so n is at most 100000 before the next multiplication and a
        // long run of digits can't overflow it.
        if (n > 100000) return std::nullopt;
        ++i;
    }
    if (i == 0) return std::nullopt;
    // Only zeros may follow the point: "240.0" leaves an empty rest and passes, "240.5" leaves "5"
    // and fails. "240." and "240.0px" pass as well.
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && v[i] == '0') ++i;
    }
    std::string rest = v.substr(i);
    if (!rest.empty() && rest != "px") return std::nullopt;
    if (n <= 0) return std::nullopt;
    return int(n);
}

// Accepts exactly '#' and six hex digits in either case. Each digit shifts the earlier ones up by
// four bits, so "#ff8000" gives 0x00FF8000 and the top byte stays zero.
inline std::optional<uint32_t> ParseKey(const std::string& v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    uint32_t c = 0;
    for (size_t i = 1; i < 7; ++i) {
        char ch = char(std::tolower(static_cast<unsigned char>(v[i])));
        int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (d < 0) return std::nullopt;
        c = c * 16 + uint32_t(d);
    }
    return c;
}

// The attributes of the root <svg> element, or nullopt when there is none.
inline std::optional<std::map<std::string, std::string>> RootAttributes(const std::string& text) {
    size_t pos = 0;
    while (true) {
        pos = text.find('<', pos);
        if (pos == std::string::npos) return std::nullopt;
        // Must come before the "<!" test, which also matches a comment but steps just one
        // character on; a tag inside the comment would then be taken for the root.
        if (text.compare(pos, 4, "<!--") == 0) {
            pos = text.find("-->", pos);
            if (pos == std::string::npos) return std::nullopt;
            continue;
        }
        if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 2, "<!") == 0) {
            ++pos;
            continue;
        }
        break;
    }
    size_t i = pos + 1;
    size_t nameEnd = i;
    while (nameEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[nameEnd])) &&
           text[nameEnd] != '>' && text[nameEnd] != '/')
        ++nameEnd;
    std::string name = text.substr(i, nameEnd - i);
    // Only the first element counts; an <svg> nested in some other root is not searched for.
    if (name != "svg" && name != "svg:svg") return std::nullopt;
    std::map<std::string, std::string> attrs;
    i = nameEnd;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] == '>' || text[i] == '/') break;
        size_t a = i;
        while (i < text.size() && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i])) &&
               text[i] != '>')
            ++i;
        std::string attr = text.substr(a, i - a);
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // An attribute without a value is stored as empty, which ParsePixels and ParseKey both
        // reject.
        if (i >= text.size() || text[i] != '=') {
            attrs[attr] = "";
            continue;
        }
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        char quote = text[i++];
        // The value runs to the same kind of quote that opened it, so '>' or the other quote may
        // occur inside. It is stored as written, with entities left undecoded, and a repeated name
        // replaces the earlier value.
        size_t end = text.find(quote, i);
        if (end == std::string::npos) return std::nullopt;
        attrs[attr] = text.substr(i, end - i);
        i = end + 1;
    }
    return attrs;
}

// Reads an SVG's size and key; on failure returns false with a message.
inline bool ReadSvgInfo(const std::string& path, SvgInfo& info, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    auto attrs = RootAttributes(text);
    if (!attrs) {
        error = path + ": no <svg> root element";
        return false;
    }
    auto w = attrs->find("width");
    auto h = attrs->find("height");
    std::optional<int> pw = w == attrs->end() ? std::nullopt : ParsePixels(w->second);
    std::optional<int> ph = h == attrs->end() ? std::nullopt : ParsePixels(h->second);
    if (!pw || !ph) {
        error = path + ": the root element needs width and height in whole pixels";
        return false;
    }
    info.width = *pw;
    info.height = *ph;
    auto k = attrs->find("data-key");
    if (k != attrs->end()) {
        auto key = ParseKey(k->second);
        if (!key) {
            error = path + ": data-key must be a colour #rrggbb";
            return false;
        }
        info.keyed = true;
        info.key = *key;
    }
    return true;
}

// The numeric identifier a resource file is named by ("326.svg" -> 326).
inline std::optional<int> IdFromFileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find('.');
    std::string stem = base.substr(0, dot);
    // Five digits at most keep id below 100000, so the sum can't overflow before the range check.
    // The stem ends at the first dot, so "326.dark.svg" also gives 326.
    if (stem.empty() || stem.size() > 5) return std::nullopt;
    int id = 0;
    for (char c : stem) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id <= 0 || id > 65535) return std::nullopt;
    return id;
}

}  // namespace lftools
