// lf_embed PROGRAM OUT.cpp [bitmap=ID=FILE.png | icon=ID=FILE.png | accelerators=FILE]...
//
// Writes the C++ source that carries a program's resources inside its
// executable: the prepared PNG bytes of every bitmap and icon, the
// program's own accelerator tables, and a static initialiser that registers
// the set with the platform layer before main runs.
//
// The accelerator file (resources/<program>/accelerators.txt) has one key a
// line, `TABLE Ctrl+KEY COMMAND` (`#` starts a comment), KEY a capital letter
// or a digit.  A program without the file has no accelerator table.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <vector>

#include "svg_info.h"

namespace {

// Returns the exit status, so main can report and stop in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "lf_embed: %s\n", message.c_str());
    return 1;
}

// One key line of the accelerator file. Lines sharing a table number end up in the same generated
// array.
struct Accelerator {
    int table;
    char key;
    int command;
};

// Reads an accelerator file; false (with `error`) on a line it cannot read.
bool ReadAccelerators(const std::string& path, std::vector<Accelerator>& keys, std::string& error) {
    // Keys are appended to what the caller already holds, so several accelerator arguments add up.
    // An empty file is valid and adds nothing.
    std::string text;
    if (!lftools::ReadFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the end of the text; start then moves past the
        // size and the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        start = end + 1;
        // Cuts at the first # wherever it stands, so a comment may also follow a key on its line.
        if (size_t hash = row.find('#'); hash != std::string::npos) row.erase(hash);
        Accelerator a{};
        char key[16] = {};
        int n = 0;
        // A line such as `1 Ctrl+N 40` fills all three values. The width 15 leaves room for the
        // terminator in key[16], and %n does not count towards the result. Blank lines fail here
        // too and are sorted out below, with \r allowed for CRLF files.
        if (std::sscanf(row.c_str(), " %d Ctrl+%15s %d %n", &a.table, key, &a.command, &n) != 3) {
            if (row.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = path + ":" + std::to_string(line) + ": expected `TABLE Ctrl+KEY COMMAND`";
            return false;
        }
        // Capital letters and digits have virtual-key codes equal to their character codes, which
        // lets the generated FVIRTKEY entry use the character itself. A longer name such as F5 is
        // refused by the key[1] test.
        if (key[1] != 0 || !((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
            error = path + ":" + std::to_string(line) + ": the key is one capital letter or digit";
            return false;
        }
        a.key = key[0];
        keys.push_back(a);
    }
    return true;
}

// The accelerator tables, in the order of their ids, and the set's list of them.
void WriteAccelerators(std::ofstream& out, const std::vector<Accelerator>& keys) {
    // The set sorts the table numbers and drops repeats: keys for tables 2, 1, 2 give tables 1 and
    // 2. Within a table the keys keep their file order.
    std::set<int> tables;
    for (const Accelerator& a : keys) tables.insert(a.table);
    for (int table : tables) {
        out << "const ACCEL kAccel" << table << "[] = {";
        const char* separator = "";
        for (const Accelerator& a : keys) {
            if (a.table != table) continue;
            out << separator << "{FVIRTKEY | FCONTROL, '" << a.key << "', " << a.command << "}";
            separator = ", ";
        }
        out << "};\n";
    }
    // An array without elements is not valid C++, so no list is written; main puts nullptr in the
    // set instead.
    if (tables.empty()) return;
    out << "const lf::EmbeddedAccelTable kAccels[] = {";
    const char* separator = "";
    for (int table : tables) {
        const auto count = std::count_if(keys.begin(), keys.end(), [&](const Accelerator& a) { return a.table == table; });
        out << separator << "{" << table << ", kAccel" << table << ", " << count << "}";
        separator = ", ";
    }
    out << "};\n";
}

// The whole PNG file, with its size as read from the file's own header.
struct Entry {
    bool icon = false;
    int id = 0;
    int width = 0;
    int height = 0;
    std::string bytes;
};

// The caller must make sure four bytes exist at `at`. Going through uint8_t stops a byte above
// 0x7F from being sign-extended; 00 00 01 40 gives 320.
uint32_t BigEndian(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
           uint32_t(uint8_t(s[at + 3]));
}

// The bytes as a string literal, a line at a time; bytes other than plain
// letters and digits are written as three-digit octal escapes.
void WriteLiteral(std::ofstream& out, const std::string& bytes) {
    // Each run of 48 bytes becomes its own literal, and the compiler joins neighbouring literals
    // into one.
    for (size_t i = 0; i < bytes.size(); i += 48) {
        out << "    \"";
        for (size_t j = i; j < bytes.size() && j < i + 48; ++j) {
            unsigned char c = static_cast<unsigned char>(bytes[j]);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
                out << char(c);
            } else {
                char esc[5];
                // An octal escape ends after three digits, so a digit that follows stays separate:
                // byte 1 and then '7' is written \0017. A hex escape would swallow it. The longest
                // text, \377, fills esc with its terminator.
                std::snprintf(esc, sizeof esc, "\\%03o", unsigned(c));
                out << esc;
            }
        }
        out << "\"\n";
    }
}

// Used both to define an array and to refer to it, so the two must agree. The prefix keeps bitmap
// 5 and icon 5 apart.
std::string Name(const Entry& e) { return std::string(e.icon ? "kIcon" : "kBitmap") + std::to_string(e.id); }

void WriteTable(std::ofstream& out, const std::vector<Entry>& entries, bool icons) {
    const char* type = icons ? "lf::EmbeddedIcon" : "lf::EmbeddedBitmap";
    const char* name = icons ? "kIcons" : "kBitmaps";
    bool any = false;
    for (const Entry& e : entries) {
        if (e.icon != icons) continue;
        // The opening is written at the first matching entry, so a kind without entries leaves no
        // array behind.
        if (!any) out << "const " << type << " " << name << "[] = {\n";
        any = true;
        // The length comes from the file, because the array is one byte longer: its string literal
        // ends in a terminator.
        out << "    {" << e.id << ", " << e.width << ", " << e.height << ", reinterpret_cast<const unsigned char*>("
            << Name(e) << "), " << e.bytes.size() << "u},\n";
    }
    if (any) out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Fail("usage: lf_embed PROGRAM OUT.cpp [bitmap=ID=FILE.png | icon=ID=FILE.png | accelerators=FILE]...");
    std::string program = argv[1], outPath = argv[2];
    std::vector<Entry> entries;
    std::vector<Accelerator> accelerators;
    // Ids must be unique within a kind; a bitmap and an icon may share one.
    std::set<std::pair<bool, int>> seen;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        const std::string acceleratorsArg = "accelerators=";
        if (arg.compare(0, acceleratorsArg.size(), acceleratorsArg) == 0) {
            std::string error;
            if (!ReadAccelerators(arg.substr(acceleratorsArg.size()), accelerators, error)) return Fail(error);
            continue;
        }
        // Splits at the first two equals signs, so the path may contain more: `bitmap=5=a=b.png`
        // has the path a=b.png.
        size_t eq1 = arg.find('='), eq2 = eq1 == std::string::npos ? eq1 : arg.find('=', eq1 + 1);
        if (eq2 == std::string::npos) return Fail("bad argument `" + arg + "`");
        std::string kind = arg.substr(0, eq1), path = arg.substr(eq2 + 1);
        Entry e;
        if (kind != "bitmap" && kind != "icon") return Fail("bad argument `" + arg + "`");
        e.icon = kind == "icon";
        auto id = lftools::IdFromFileName(arg.substr(eq1 + 1, eq2 - eq1 - 1));
        if (!id) return Fail("bad id in `" + arg + "`");
        e.id = *id;
        if (!seen.insert({e.icon, e.id}).second) return Fail(kind + " " + std::to_string(e.id) + " is given twice");
        if (!lftools::ReadFile(path, e.bytes)) return Fail(path + ": cannot be read");
        // 24 bytes cover the 8-byte signature, the chunk length, the IHDR name, and the width and
        // height at offsets 16 and 20, so both reads below stay in range.
        if (e.bytes.size() < 24 || e.bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
            e.bytes.compare(12, 4, "IHDR") != 0)
            return Fail(path + ": not a PNG file");
        e.width = int(BigEndian(e.bytes, 16));
        e.height = int(BigEndian(e.bytes, 20));
        entries.push_back(std::move(e));
    }
    // Bitmaps come first, then icons, each by id. No two entries compare equal, so their order in
    // the output does not depend on the order of the arguments.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.icon != b.icon ? !a.icon : a.id < b.id; });
    size_t bitmapCount = size_t(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.icon; }));
    size_t iconCount = entries.size() - bitmapCount;

    // Opened after every input has been read and checked, so a bad argument leaves an earlier
    // output file untouched.
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << "// The resources of " << program << ", generated by lf_embed at build time.\n"
        << "#include \"internal.h\"\n\nnamespace {\n\n";
    for (const Entry& e : entries) {
        out << "const char " << Name(e) << "[] =\n";
        WriteLiteral(out, e.bytes);
        out << "    ;\n";
    }
    out << "\n";
    WriteTable(out, entries, false);
    WriteTable(out, entries, true);
    WriteAccelerators(out, accelerators);
    std::set<int> tables;
    for (const Accelerator& a : accelerators) tables.insert(a.table);
    // Counts and nullptrs must match what the writers above emitted. The program name also becomes
    // part of a function name, so it has to consist of identifier characters.
    out << "\nconst lf::ResourceSet kSet = {\"" << program << "\", " << (bitmapCount ? "kBitmaps" : "nullptr")
        << ", " << bitmapCount << ", " << (iconCount ? "kIcons" : "nullptr") << ", " << iconCount << ", "
        << (tables.empty() ? "nullptr" : "kAccels") << ", " << tables.size() << "};\n\n"
        << "struct Registrar {\n    Registrar() { lf::RegisterResources(&kSet); }\n} registrar;\n\n"
        << "}  // namespace\n\n"
        << "// For a process that links several programs' sets (the benchmark) and\n"
        << "// chooses which one is registered.\n"
        << "const lf::ResourceSet* LfResourceSet_" << program << "() { return &kSet; }\n";
    // Stream errors persist, so this one test also catches a failed open or an earlier failed
    // write.
    if (!out.flush()) return Fail(outPath + ": cannot be written");
    return 0;
}
