// lf_texts: turns a program's prose files into C++ tables of wide texts.
//
//   lf_texts <out.h> <out.cpp> <set.txt>...
//
// A set file is UTF-8 prose:
//
//   # comment lines (only before the first entry)
//   %name PositionDetailText     the C++ name of the table (default: the file name)
//   %count 20                    how many entries the set must have
//   %break crlf                  what a line break of the file becomes: crlf or lf
//   @@ 0                         entry 0 starts; its text is the lines up to the
//   First line of the text.      next "@@" line, trailing blank lines dropped
//   @@ 1
//   ## a note beside an entry  lines starting "##" are notes anywhere in the
//   ...                         file (sources, checks) and never part of a text
//   \                           a line of one backslash is an empty line that is
//                               kept, also at the end of a text (a text that ends
//                               in a line break)
//
// Each entry number 0..count-1 appears exactly once.  The header declares
// `extern const WCHAR* const <name>[<count>];` and `<name>Count`; the source
// defines them as u"" literals.  A text longer than 2047 units fails the build,
// since every text must fit the programs' 2048-unit buffers.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Set {
    std::string file;
    std::string name;
    int count = -1;
    std::string breakSeq = "\r\n";
    std::map<int, std::string> entries;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": error: " << what << "\n";
    std::exit(1);
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = b.find('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

bool ValidIdentifier(const std::string& s) {
    if (s.empty() || !(isalpha((unsigned char)s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!(isalnum((unsigned char)c) || c == '_')) return false;
    return true;
}

// UTF-8 to UTF-16 code units; invalid input fails the build.
std::u16string Utf16(const std::string& s, const std::string& where) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        uint32_t cp;
        int extra;
        if (c < 0x80) cp = c, extra = 0;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0) cp = c & 0x07, extra = 3;
        else Fail(where, "invalid UTF-8");
        if (extra && i + extra >= s.size()) Fail(where, "invalid UTF-8");
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80) Fail(where, "invalid UTF-8");
            cp = (cp << 6) | (d & 0x3F);
        }
        i += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

Set Parse(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "cannot read");
    Set set;
    set.file = path;
    set.name = BaseName(path);
    std::string line;
    int lineNo = 0;
    int current = -1;
    std::vector<std::string> lines;
    auto finish = [&]() {
        if (current < 0) return;
        while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
            lines.pop_back();
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) text += set.breakSeq;
            if (lines[i] != "\\") text += lines[i];
        }
        set.entries[current] = text;
        lines.clear();
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::string where = path + ":" + std::to_string(lineNo);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("##", 0) == 0) continue;
        if (line.rfind("@@", 0) == 0) {
            finish();
            std::string num = line.substr(2);
            size_t a = num.find_first_not_of(" \t");
            if (a == std::string::npos) Fail(where, "an entry needs its number");
            num = num.substr(a);
            char* end = nullptr;
            long n = std::strtol(num.c_str(), &end, 10);
            if (end == num.c_str() || (*end && *end != ' ' && *end != '\t') || n < 0)
                Fail(where, "bad entry number '" + num + "'");
            if (set.entries.count(int(n))) Fail(where, "entry " + num + " given twice");
            current = int(n);
            continue;
        }
        if (current < 0) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string key, value;
            words >> key >> value;
            if (key == "%name") {
                if (!ValidIdentifier(value)) Fail(where, "bad name '" + value + "'");
                set.name = value;
            } else if (key == "%count") {
                set.count = std::atoi(value.c_str());
            } else if (key == "%break") {
                if (value == "crlf") set.breakSeq = "\r\n";
                else if (value == "lf") set.breakSeq = "\n";
                else Fail(where, "%break is crlf or lf");
            } else {
                Fail(where, "text before the first entry (start entries with '@@ <number>')");
            }
            continue;
        }
        lines.push_back(line);
    }
    finish();
    if (set.count < 0) Fail(path, "%count is missing");
    if (int(set.entries.size()) != set.count)
        Fail(path, "has " + std::to_string(set.entries.size()) + " entries, %count says " +
                       std::to_string(set.count));
    for (auto& [n, text] : set.entries) {
        if (n >= set.count) Fail(path, "entry " + std::to_string(n) + " is past %count");
        if (Utf16(text, path).size() > 2047)
            Fail(path, "entry " + std::to_string(n) + " is longer than 2047 units");
    }
    return set;
}

std::string Literal(const std::u16string& s) {
    std::string out = "u\"";
    char buf[16];
    for (char16_t c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
            out += buf;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lf_texts <out.h> <out.cpp> <set.txt>...\n";
        return 2;
    }
    std::vector<Set> sets;
    for (int i = 3; i < argc; ++i) sets.push_back(Parse(argv[i]));
    std::ostringstream h, cpp;
    h << "// Generated by lf_texts from the program's prose files; edit those instead.\n"
         "#pragma once\n#include \"lumenfold/platform.h\"\n\n";
    cpp << "// Generated by lf_texts from the program's prose files; edit those instead.\n"
           "#include \"" << BaseName(argv[1]) << ".h\"\n\n";
    for (const Set& s : sets) {
        h << "constexpr int " << s.name << "Count = " << s.count << ";\n";
        h << "extern const WCHAR* const " << s.name << "[" << s.count << "];\n";
        cpp << "const WCHAR* const " << s.name << "[" << s.count << "] = {\n";
        for (auto& [n, text] : s.entries) cpp << "    " << Literal(Utf16(text, s.file)) << ",\n";
        cpp << "};\n\n";
    }
    for (int k = 1; k <= 2; ++k) {
        std::string content = k == 1 ? h.str() : cpp.str();
        std::ifstream old(argv[k], std::ios::binary);
        std::stringstream was;
        was << old.rdbuf();
        if (old && was.str() == content) continue;  // unchanged: keep the timestamp
        std::ofstream out(argv[k], std::ios::binary);
        out << content;
        if (!out) Fail(argv[k], "cannot write");
    }
    return 0;
}
