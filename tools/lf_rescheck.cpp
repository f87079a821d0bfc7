// lf_rescheck --name PROGRAM [--absent FILE] [--stamp FILE]
//             --bitmaps DIR... --sources DIR...
//
// Checks a program's code against its bitmaps before they are embedded.  It
// scans the C++ sources under the source directories for every form that
// names a bitmap with its size (the call forms and the table forms below)
// and fails when a literal identifier has no SVG, or when a literal size
// does not fit the SVG's size.  A size is "whole" (w x h must be the
// bitmap's size), "inside" (w x h must fit inside it) or a source rectangle
// (w x h at (sx, sy) must lie inside it).  LoadBitmapW (..., MAKEINTRESOURCEW(id))
// only needs the bitmap to exist.  A form that draws a small bitmap and a
// large one twice its size checks both; a few program pictures take their
// size from the form itself (DrawBox's 32 x 28 and 64 x 56, for one).
// Arguments that are not plain integer literals are not checked.  Comments
// and string literals are ignored.  A new function that takes a bitmap
// identifier and a size belongs in kCalls, a table of them in kTables.
//
// The optional exception file lists, one a line (`#` starts a comment):
//   ID         a bitmap the code asks for that is deliberately absent;
//   ID WxH     a stated size that is deliberate for that bitmap.
// On success the stamp file is written.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "svg_info.h"

namespace fs = std::filesystem;

namespace {

// What the checks need from one SVG: its stated size, and its path for the messages.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::string path;
};

// Blanks comments, string and character literals (newlines are kept, so line
// numbers stay right).
std::string StripComments(const std::string& s) {
    // The result has the same length as the input, so an offset found in it is also an offset in
    // the file. ScanFile relies on this for its line numbers.
    std::string out = s;
    size_t i = 0, n = s.size();
    // The end is clamped to the text, so callers may pass a position past it, as happens with a
    // literal that is never closed.
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    // Each branch jumps past the whole construct it found. That is why a // inside a string does
    // not start a comment, and a quote inside a comment does not start a string.
    while (i < n) {
        if (s.compare(i, 2, "//") == 0) {
            size_t e = s.find('\n', i);
            if (e == std::string::npos) e = n;
            blank(i, e);
            i = e;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            blank(i, e);
            i = e;
        } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            // A raw string ends only at its own delimiter: R"x( is closed by )x", and quotes or
            // backslashes before that mean nothing. It is therefore handled ahead of ordinary
            // quotes.
            std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t e = s.find(close, open);
            e = e == std::string::npos ? n : e + close.size();
            blank(i, e);
            i = e;
        } else if (s[i] == '"' || s[i] == '\'') {
            // A digit separator (1'000) is not a character literal.
            if (s[i] == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) && i + 1 < n &&
                std::isxdigit(static_cast<unsigned char>(s[i + 1]))) {
                ++i;
                continue;
            }
            char q = s[i];
            // A backslash takes the next character with it, so \" does not end the string. A
            // newline does end the search, so a lone quote cannot blank the lines after it.
            size_t e = i + 1;
            while (e < n && s[e] != q && s[e] != '\n') e += s[e] == '\\' ? 2 : 1;
            blank(i, e + 1);
            i = e + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// A plain decimal or hexadecimal integer literal.
std::optional<long> Literal(const std::string& text) {
    // Signs, suffixes, names and expressions all give nullopt, which the callers take as "not
    // checked": 32 and 0x20 are read, -1, 32u and kWidth are not.
    std::string s = Trim(text);
    if (s.empty()) return std::nullopt;
    int base = 10;
    size_t i = 0;
    // A bare "0x" is too short for this branch; it is then read as decimal and refused at the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        i = 2;
    }
    long v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
        // Digit separators are passed over, so 1'000 reads as 1000. StripComments leaves them in
        // place for this.
        if (c == '\'') continue;
        if (d < 0) return std::nullopt;
        v = v * base + d;
        // The limit also prevents overflow: v is at most 1000000 before the next step, and sixteen
        // times that still fits a 32-bit long.
        if (v > 1000000) return std::nullopt;
    }
    return v;
}

// Splits the argument list that starts after the '(' at `open`.
bool Arguments(const std::string& code, size_t open, std::vector<std::string>& args) {
    // Only commas outside nested brackets separate arguments: in (dc, Pick(1, 2), 32, 32) there
    // are four. The pieces keep their spaces, and Literal trims them. Strings were blanked
    // earlier, so brackets or commas in text do not count.
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i < code.size(); ++i) {
        char c = code[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) {
                args.push_back(code.substr(start, i - start));
                return true;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            args.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    // The text ended before the list was closed; the caller skips such a call.
    return false;
}

enum class Rule { Whole, SourceRect, Inside, LoadOnly };

// A size the form states: argument `arg` times `times`, or, with arg < 0,
// the number `times` itself.
struct Size {
    int arg;
    int times;
};
constexpr Size Arg(int arg, int times = 1) { return {arg, times}; }
constexpr Size Fixed(int value) { return {-1, value}; }

// One bitmap a form names: the identifier in argument `idArg` plus
// `idOffset`, its width and height, and for a source rectangle the
// arguments of its corner.
struct Use {
    Rule rule;
    int idArg;
    int idOffset;
    Size width, height;
    int sourceXArg = -1, sourceYArg = -1;
};

// The plain forms: the kit's (dc, id, w, h, ...) calls and the programs'
// own helpers of that shape.
constexpr Use WholeAt1{Rule::Whole, 1, 0, Arg(2), Arg(3)};
// (dc, small, large, w, h, ...): the small one w x h, the large one twice that.
constexpr Use PairSmall{Rule::Whole, 1, 0, Arg(3), Arg(4)};
constexpr Use PairLarge{Rule::Whole, 2, 0, Arg(3, 2), Arg(4, 2)};

struct Call {
    const char* name;
    std::vector<Use> uses;
};
const Call kCalls[] = {
    // The shell's kit.
    {"DrawBitmap", {WholeAt1}},
    {"DrawTransparentBitmap", {WholeAt1}},
    {"DrawKeyed", {WholeAt1}},
    {"StretchBitmap", {WholeAt1}},
    {"TileColumn", {WholeAt1}},
    {"StretchBitmapPart", {{Rule::SourceRect, 1, 0, Arg(2), Arg(3), 4, 5}}},
    {"DrawKeyedPair", {PairSmall, PairLarge}},
    {"LoadBitmapW", {{Rule::LoadOnly, 1, 0, Fixed(0), Fixed(0)}}},
    // Innerscope.
    {"DrawBox", {{Rule::Whole, 1, 0, Fixed(32), Fixed(28)}, {Rule::Whole, 2, 0, Fixed(64), Fixed(56)}}},
    {"DrawArrow", {{Rule::Whole, 1, 0, Fixed(32), Fixed(28)}, {Rule::Whole, 1, 1, Fixed(64), Fixed(56)}}},
    {"DrawMark", {{Rule::Whole, 1, 0, Fixed(44), Fixed(16)}, {Rule::Whole, 2, 0, Fixed(88), Fixed(32)}}},
    {"DrawRowsPaper",
     {{Rule::Whole, 1, 0, Fixed(240), Fixed(10)}, {Rule::Whole, 1, 1, Fixed(480), Fixed(20)},
      {Rule::Whole, 1, 2, Fixed(240), Fixed(30)}, {Rule::Whole, 1, 3, Fixed(480), Fixed(60)}}},
    {"DrawRowsTitle", {{Rule::Whole, 1, 0, Arg(2), Fixed(17)}, {Rule::Whole, 1, 1, Arg(2, 2), Fixed(34)}}},
    {"DrawTiledBackground", {{Rule::Whole, 1, 0, Fixed(64), Fixed(64)}}},
    // Creaseway.
    {"StretchAtScale", {WholeAt1}},
    // Skyloom.
    {"DrawChooserGrid", {{Rule::Whole, 1, 0, Fixed(240), Fixed(83)}, {Rule::Whole, 2, 0, Fixed(480), Fixed(166)}}},
    // Fatewick: the source point of DrawBitmapPart is doubled in the large
    // modes, so only its size is checked.
    {"DrawBitmapUnscaled", {WholeAt1}},
    {"CopyBitmapPart", {{Rule::SourceRect, 1, 0, Arg(2), Arg(3), 4, 5}}},
    {"DrawBitmapPart", {{Rule::Inside, 1, 0, Arg(2), Arg(3)}}},
};

// Tables that name bitmaps with their sizes, by the type of their rows
// (`Type name = {...}`, `Type name{...}` or `Type name[N] = {{...}, ...}`),
// and the shell parameters' bitmap fields (`.field = ...`), whose sizes the
// shell fixes.
struct Table {
    const char* name;
    bool field;  // a designated initializer of the shell parameters
    std::vector<Use> uses;
};
const Table kTables[] = {
    {"ModeBitmap", false, {{Rule::Whole, 0, 0, Arg(2), Arg(3)}, {Rule::Whole, 1, 0, Arg(2, 2), Arg(3, 2)}}},
    {"Overlay", false, {{Rule::Whole, 0, 0, Arg(1), Arg(2)}}},
    // Innerscope's paint objects: a strip of six frames 84 high.
    {"PaintObject", false, {{Rule::Whole, 0, 0, Arg(1, 6), Fixed(84)}}},
    // Creaseway's answer pictures: 220 high.
    {"AnswerPicture", false, {{Rule::Whole, 0, 0, Arg(1), Fixed(220)}}},
    {"panelSmall", true,
     {{Rule::Whole, 0, 0, Fixed(240), Fixed(26)}, {Rule::Whole, 1, 0, Fixed(4), Fixed(30)},
      {Rule::Whole, 2, 0, Fixed(4), Fixed(30)}, {Rule::Whole, 3, 0, Fixed(240), Fixed(4)}}},
    {"panelLarge", true,
     {{Rule::Whole, 0, 0, Fixed(480), Fixed(52)}, {Rule::Whole, 1, 0, Fixed(8), Fixed(60)},
      {Rule::Whole, 2, 0, Fixed(8), Fixed(60)}, {Rule::Whole, 3, 0, Fixed(480), Fixed(8)}}},
    {"tabCorners", true,
     {{Rule::Whole, 0, 0, Fixed(4), Fixed(30)}, {Rule::Whole, 1, 0, Fixed(4), Fixed(30)},
      {Rule::Whole, 2, 0, Fixed(8), Fixed(60)}, {Rule::Whole, 3, 0, Fixed(8), Fixed(60)}}},
    {"iconPairSmall", true, {{Rule::Whole, 0, 0, Fixed(50), Fixed(29)}}},
    {"iconPairLarge", true, {{Rule::Whole, 0, 0, Fixed(100), Fixed(58)}}},
    {"arrowSmall", true, {{Rule::Whole, 0, 0, Fixed(28), Fixed(14)}}},
    {"arrowLarge", true, {{Rule::Whole, 0, 0, Fixed(56), Fixed(28)}}},
    {"backSmall", true, {{Rule::Whole, 0, 0, Fixed(32), Fixed(28)}}},
    {"backLarge", true, {{Rule::Whole, 0, 0, Fixed(64), Fixed(56)}}},
};

struct Checker {
    std::string name;
    std::string absentPath;
    std::map<int, Bitmap> bitmaps;
    std::set<int> absent;
    // Keyed by id, then width and height, so an exception covers that one size of that one bitmap
    // and no other.
    std::set<std::pair<int, std::pair<long, long>>> allowedSizes;
    int errors = 0;

    // Reports and carries on, so one run lists all the problems; main turns the count into the
    // exit status.
    void Error(const std::string& where, const std::string& message) {
        std::fprintf(stderr, "%s: error: %s\n", where.c_str(), message.c_str());
        ++errors;
    }

    // "WxH" of a call's size arguments, "?" for one that is not a literal.
    static std::string Stated(std::optional<long> w, std::optional<long> h) {
        return (w ? std::to_string(*w) : "?") + "x" + (h ? std::to_string(*h) : "?");
    }

    // True when the bitmap exists (or is deliberately absent: then false
    // without an error).
    const Bitmap* Find(const std::string& where, const char* call, int id) {
        auto it = bitmaps.find(id);
        if (it != bitmaps.end()) return &it->second;
        if (absent.count(id)) return nullptr;
        Error(where, std::string(call) + " asks for bitmap " + std::to_string(id) + ", but " + name +
                         " has no such bitmap (add its SVG, or list the id in " +
                         (absentPath.empty() ? std::string("the program's absent.txt") : absentPath) +
                         " if it is left out on purpose)");
        return nullptr;
    }

    // The size a use states: a literal argument times its factor, a fixed
    // number, or nothing (not a literal).
    static std::optional<long> SizeOf(const Size& size, const std::vector<std::string>& args) {
        if (size.arg < 0) return size.times;
        if (size.arg >= int(args.size())) return std::nullopt;
        auto v = Literal(args[size.arg]);
        if (!v) return std::nullopt;
        return *v * size.times;
    }

    // The identifier of a use: a literal, or MAKEINTRESOURCEW(literal).
    static std::optional<long> IdOf(const std::string& arg) {
        std::string a = Trim(arg);
        const std::string macro = "MAKEINTRESOURCEW";
        if (a.compare(0, macro.size(), macro) == 0) {
            std::string rest = Trim(a.substr(macro.size()));
            if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return std::nullopt;
            a = rest.substr(1, rest.size() - 2);
        }
        return Literal(a);
    }

    void Check(const std::string& where, const char* form, const Use& use,
               const std::vector<std::string>& args) {
        if (use.idArg >= int(args.size())) return;
        auto literal = IdOf(args[use.idArg]);
        if (!literal) return;
        const long id = *literal + use.idOffset;
        const Bitmap* b = Find(where, form, int(id));
        if (!b || use.rule == Rule::LoadOnly) return;
        auto w = SizeOf(use.width, args), h = SizeOf(use.height, args);
        if (w && h && allowedSizes.count({int(id), {*w, *h}})) return;
        std::string svg = fs::path(b->path).filename().string();
        std::string actual = std::to_string(b->width) + "x" + std::to_string(b->height);
        switch (use.rule) {
            case Rule::Whole:
                if ((w && *w != b->width) || (h && *h != b->height))
                    Error(where, std::string(form) + " states bitmap " + std::to_string(id) + " as " +
                                     Stated(w, h) + ", but " + svg + " is " + actual);
                break;
            case Rule::SourceRect: {
                auto sx = use.sourceXArg < int(args.size()) ? Literal(args[use.sourceXArg]) : std::nullopt;
                auto sy = use.sourceYArg < int(args.size()) ? Literal(args[use.sourceYArg]) : std::nullopt;
                long x0 = sx.value_or(0), y0 = sy.value_or(0);
                if ((w && x0 + *w > b->width) || (h && y0 + *h > b->height))
                    Error(where, std::string(form) + " reads " + Stated(w, h) + " at (" + std::to_string(x0) +
                                     ", " + std::to_string(y0) + ") of bitmap " + std::to_string(id) +
                                     ", but " + svg + " is " + actual);
                break;
            }
            case Rule::Inside:
                if ((w && *w > b->width) || (h && *h > b->height))
                    Error(where, std::string(form) + " reads " + Stated(w, h) + " of bitmap " +
                                     std::to_string(id) + ", but " + svg + " is only " + actual);
                break;
            case Rule::LoadOnly:
                break;
        }
    }

    static bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // The places where `word` stands as a whole identifier in `code`.
    static std::vector<size_t> Occurrences(const std::string& code, const std::string& word) {
        std::vector<size_t> found;
        for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
            if (at > 0 && IsIdent(code[at - 1])) continue;
            if (at + word.size() < code.size() && IsIdent(code[at + word.size()])) continue;
            found.push_back(at);
        }
        return found;
    }

    static size_t SkipSpace(const std::string& code, size_t p) {
        while (p < code.size() && std::isspace(static_cast<unsigned char>(code[p]))) ++p;
        return p;
    }

    static int LineOf(const std::string& code, size_t at) {
        return 1 + int(std::count(code.begin(), code.begin() + long(at), '\n'));
    }

    void ScanCalls(const std::string& file, const std::string& code) {
        for (const Call& call : kCalls) {
            for (size_t at : Occurrences(code, call.name)) {
                size_t p = SkipSpace(code, at + std::string(call.name).size());
                if (p >= code.size() || code[p] != '(') continue;
                std::vector<std::string> args;
                if (!Arguments(code, p, args)) continue;
                const std::string where = file + ":" + std::to_string(LineOf(code, at));
                for (const Use& use : call.uses) Check(where, call.name, use, args);
            }
        }
    }

    // The rows of a table: `{a, b}` is one row, `{{a, b}, {c, d}}` several;
    // a field's plain value (`.field = 406`) is a row of one.
    void ScanTables(const std::string& file, const std::string& code) {
        for (const Table& table : kTables) {
            for (size_t at : Occurrences(code, table.name)) {
                size_t p = at + std::string(table.name).size();
                if (table.field) {
                    if (at == 0 || code[at - 1] != '.') continue;
                    p = SkipSpace(code, p);
                    if (p >= code.size() || code[p] != '=') continue;
                    p = SkipSpace(code, p + 1);
                } else {
                    // `Type name[...] =` or `Type name{`: skip the name and the extent.
                    p = SkipSpace(code, p);
                    size_t nameStart = p;
                    while (p < code.size() && IsIdent(code[p])) ++p;
                    if (p == nameStart) continue;
                    p = SkipSpace(code, p);
                    if (p < code.size() && code[p] == '[') {
                        size_t close = code.find(']', p);
                        if (close == std::string::npos) continue;
                        p = SkipSpace(code, close + 1);
                    }
                    if (p < code.size() && code[p] == '=') p = SkipSpace(code, p + 1);
                    if (p >= code.size() || code[p] != '{') continue;
                }
                std::vector<std::vector<std::string>> rows;
                if (p < code.size() && code[p] == '{') {
                    std::vector<std::string> items;
                    if (!Arguments(code, p, items)) continue;
                    const bool nested = !items.empty() && !Trim(items[0]).empty() && Trim(items[0])[0] == '{';
                    if (!nested) {
                        rows.push_back(items);
                    } else {
                        for (const std::string& item : items) {
                            std::string row = Trim(item);
                            std::vector<std::string> fields;
                            if (!row.empty() && row[0] == '{' && Arguments(row, 0, fields)) rows.push_back(fields);
                        }
                    }
                } else {
                    size_t end = code.find_first_of(",}", p);
                    rows.push_back({code.substr(p, end == std::string::npos ? std::string::npos : end - p)});
                }
                const std::string where = file + ":" + std::to_string(LineOf(code, at));
                for (const auto& row : rows)
                    for (const Use& use : table.uses) Check(where, table.name, use, row);
            }
        }
    }

    void ScanFile(const fs::path& path) {
        std::string text;
        if (!lftools::ReadFile(path.string(), text)) {
            Error(path.string(), "cannot be read");
            return;
        }
        std::string code = StripComments(text);
        ScanCalls(path.string(), code);
        ScanTables(path.string(), code);
    }

    // Reads the exception file into absent and allowedSizes. The bitmaps must be loaded already,
    // or an id that is both present and listed as absent would go unnoticed.
    bool ReadAbsent() {
        std::ifstream in(absentPath);
        if (!in) {
            Error(absentPath, "cannot be read");
            return false;
        }
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            size_t hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
            line = Trim(line);
            if (line.empty()) continue;
            std::string where = absentPath + ":" + std::to_string(lineNo);
            size_t sp = line.find_first_of(" \t");
            // Without a space sp is npos, and substr then takes the whole line as the id.
            auto id = Literal(line.substr(0, sp));
            if (!id) {
                Error(where, "expected `ID` or `ID WxH`");
                continue;
            }
            if (sp == std::string::npos) {
                // An outdated entry is an error, so the list cannot keep ids whose SVG has since
                // been added.
                if (bitmaps.count(int(*id)))
                    Error(where, "bitmap " + std::to_string(*id) + " is listed as absent but " + name + " has it");
                absent.insert(int(*id));
                continue;
            }
            std::string size = Trim(line.substr(sp));
            // Splits at the first x: "20x18" gives 20 and 18. The sizes must be decimal, since the
            // x of a 0x prefix would be taken for the separator.
            size_t x = size.find('x');
            auto w = x == std::string::npos ? std::nullopt : Literal(size.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : Literal(size.substr(x + 1));
            if (!w || !h) {
                Error(where, "expected `ID` or `ID WxH`");
                continue;
            }
            allowedSizes.insert({int(*id), {*w, *h}});
        }
        // Bad lines do not change the result; they are counted in errors, as an unreadable file
        // is, and main goes by that count.
        return true;
    }
};

bool IsSource(const fs::path& p) {
    std::string e = p.extension().string();
    return e == ".cpp" || e == ".cc" || e == ".h" || e == ".hpp";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: lf_rescheck --name PROGRAM [--absent FILE] [--stamp FILE] --bitmaps DIR... "
                 "--sources DIR...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Checker checker;
    std::string stamp;
    std::vector<std::string> bitmapDirs, sourceDirs;
    std::vector<std::string>* list = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--name" || a == "--absent" || a == "--stamp") && i + 1 < argc) {
            (a == "--name" ? checker.name : a == "--absent" ? checker.absentPath : stamp) = argv[++i];
            list = nullptr;
        } else if (a == "--bitmaps") {
            list = &bitmapDirs;
        } else if (a == "--sources") {
            list = &sourceDirs;
        } else if (list && a.compare(0, 2, "--") != 0) {
            list->push_back(a);
        } else {
            return Usage();
        }
    }
    if (checker.name.empty()) return Usage();

    for (const std::string& dir : bitmapDirs) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;  // a program may have no bitmaps yet
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".svg") continue;
            auto id = lftools::IdFromFileName(entry.path().string());
            if (!id) continue;
            lftools::SvgInfo info;
            std::string error;
            if (!lftools::ReadSvgInfo(entry.path().string(), info, error)) {
                checker.Error(entry.path().string(), error);
                continue;
            }
            auto [it, fresh] = checker.bitmaps.try_emplace(*id, Bitmap{info.width, info.height, entry.path().string()});
            if (!fresh)
                checker.Error(entry.path().string(), "bitmap " + std::to_string(*id) + " is also " + it->second.path);
        }
    }
    if (!checker.absentPath.empty()) checker.ReadAbsent();

    std::vector<fs::path> sources;
    for (const std::string& dir : sourceDirs) {
        std::error_code ec;
        if (fs::is_regular_file(dir, ec)) {
            sources.push_back(dir);
            continue;
        }
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && IsSource(entry.path())) sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources) checker.ScanFile(p);

    if (checker.errors) {
        std::fprintf(stderr, "lf_rescheck: %d problem%s in the bitmaps of %s\n", checker.errors,
                     checker.errors == 1 ? "" : "s", checker.name.c_str());
        return 1;
    }
    if (!stamp.empty()) {
        std::ofstream out(stamp, std::ios::trunc);
        out << "checked\n";
    }
    return 0;
}
