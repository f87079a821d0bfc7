// lf_rescheck --name DELIVERABLE [--absent FILE] [--stamp FILE]
//             --bitmaps DIR... --sources DIR...
//
// Checks a deliverable's code against its bitmaps before they are embedded.
// It scans the C++ sources under the source directories for drawing calls
// whose identifier is a literal and fails when that bitmap has no SVG, or
// when a literal size the call states does not fit the SVG's size:
//   DrawBitmap, DrawTransparentBitmap, DrawBitmapUnscaled (dc, id, w, h, ...)
//   and StretchBitmap (dc, id, sw, sh, ...) draw the whole bitmap: w x h must
//   be its size;
//   StretchBitmapPart (dc, id, sw, sh, sx, sy, ...) reads a source rectangle:
//   it must lie inside the bitmap;
//   DrawBitmapPart (dc, id, w, h, ...) reads a part whose source point the kit
//   doubles in the large modes: w x h must fit inside the bitmap;
//   LoadBitmapW (..., MAKEINTRESOURCEW(id)): the bitmap must exist.
// Arguments that are not plain integer literals are not checked.  Comments
// and string literals are ignored.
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

// How the size a call states is compared with the bitmap: equal to it, a rectangle inside it, no
// larger than it, or not at all.
enum class Rule { Whole, SourceRect, Part, LoadOnly };

struct Call {
    const char* name;
    Rule rule;
};
// For every entry but the LoadOnly one, CheckCall takes argument 2 as the id and arguments 3 and 4
// as the size. A function added here must have that order.
const Call kCalls[] = {
    {"DrawBitmap", Rule::Whole},           {"DrawTransparentBitmap", Rule::Whole},
    {"DrawBitmapUnscaled", Rule::Whole},   {"StretchBitmap", Rule::Whole},
    {"StretchBitmapPart", Rule::SourceRect}, {"DrawBitmapPart", Rule::Part},
    {"LoadBitmapW", Rule::LoadOnly},
};

// Holds the known bitmaps and exceptions, and counts the problems found. main fills bitmaps first,
// then reads the exception file, then scans the sources; each step uses what the one before it
// stored.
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
        // The pointer returned refers into the map. It stays valid because map entries do not move
        // and nothing is added while sources are scanned.
        auto it = bitmaps.find(id);
        if (it != bitmaps.end()) return &it->second;
        if (absent.count(id)) return nullptr;
        Error(where, std::string(call) + " asks for bitmap " + std::to_string(id) + ", but " + name +
                         " has no such bitmap (add its SVG, or list the id in " +
                         (absentPath.empty() ? std::string("the deliverable's absent.txt") : absentPath) +
                         " if it is left out on purpose)");
        return nullptr;
    }

    void CheckCall(const std::string& where, const Call& call, const std::vector<std::string>& args) {
        // The id is taken out of the macro: MAKEINTRESOURCEW(375) leaves "(375)", then 375. A
        // resource given in another form, or an id that is not a literal, is passed over.
        if (call.rule == Rule::LoadOnly) {
            if (args.size() != 2) return;
            std::string a = Trim(args[1]);
            const std::string macro = "MAKEINTRESOURCEW";
            if (a.compare(0, macro.size(), macro) != 0) return;
            std::string rest = Trim(a.substr(macro.size()));
            if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return;
            auto id = Literal(rest.substr(1, rest.size() - 2));
            if (id) Find(where, call.name, int(*id));
            return;
        }
        if (args.size() < 4) return;
        auto id = Literal(args[1]);
        // Declarations end here too: their second argument reads something like "int id", which is
        // not a literal.
        if (!id) return;
        const Bitmap* b = Find(where, call.name, int(*id));
        if (!b) return;
        auto w = Literal(args[2]), h = Literal(args[3]);
        // An exception applies only when both width and height are literals, and it is looked up
        // before any rule is applied.
        if (w && h && allowedSizes.count({int(*id), {*w, *h}})) return;
        std::string svg = fs::path(b->path).filename().string();
        std::string actual = std::to_string(b->width) + "x" + std::to_string(b->height);
        switch (call.rule) {
            case Rule::Whole:
                // Width and height are judged separately, so a literal width is still checked when
                // the height is a variable.
                if ((w && *w != b->width) || (h && *h != b->height))
                    Error(where, std::string(call.name) + " states bitmap " + std::to_string(*id) + " as " + Stated(w, h) + ", but " + svg + " is " + actual);
                break;
            case Rule::SourceRect: {
                auto sx = args.size() > 4 ? Literal(args[4]) : std::nullopt;
                auto sy = args.size() > 5 ? Literal(args[5]) : std::nullopt;
                // A source point that is missing or not a literal counts as 0, the position that
                // asks least, so an error is raised only if the size could not fit even there.
                // With literals, a width of 40 at x 30 needs 70 and fails on a bitmap 64 wide.
                long x0 = sx.value_or(0), y0 = sy.value_or(0);
                if ((w && x0 + *w > b->width) || (h && y0 + *h > b->height))
                    Error(where, std::string(call.name) + " reads " + Stated(w, h) + " at (" + std::to_string(x0) + ", " +
                                     std::to_string(y0) + ") of bitmap " + std::to_string(*id) + ", but " + svg +
                                     " is " + actual);
                break;
            }
            case Rule::Part:
                // Only too large a part is an error. The source point is not looked at, because
                // the value in the code is not always the one used.
                if ((w && *w > b->width) || (h && *h > b->height))
                    Error(where, std::string(call.name) + " reads " + Stated(w, h) + " of bitmap " + std::to_string(*id) + ", but " +
                                     svg + " is only " + actual);
                break;
            // Returned at the top of the function; the case is here so that the switch names every
            // rule.
            case Rule::LoadOnly:
                break;
        }
    }

    void ScanFile(const fs::path& path) {
        std::string text;
        if (!lftools::ReadFile(path.string(), text)) {
            Error(path.string(), "cannot be read");
            return;
        }
        // Done once for the file, before the loop, so that calls in comments or strings are not
        // found under any name.
        std::string code = StripComments(text);
        for (const Call& call : kCalls) {
            std::string fn = call.name;
            for (size_t at = code.find(fn); at != std::string::npos; at = code.find(fn, at + 1)) {
                auto isIdent = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
                // The characters on both sides must not belong to an identifier. Otherwise
                // "DrawBitmap" would also match the start of DrawBitmapPart and apply the wrong
                // rule to it.
                if (at > 0 && isIdent(code[at - 1])) continue;
                size_t p = at + fn.size();
                if (p < code.size() && isIdent(code[p])) continue;
                while (p < code.size() && std::isspace(static_cast<unsigned char>(code[p]))) ++p;
                // A name without an opening bracket, such as one whose address is taken, is not a
                // call.
                if (p >= code.size() || code[p] != '(') continue;
                std::vector<std::string> args;
                if (!Arguments(code, p, args)) continue;
                // Counts the newlines before the call, which StripComments left where they were;
                // the first line is 1.
                int line = 1 + int(std::count(code.begin(), code.begin() + long(at), '\n'));
                CheckCall(path.string() + ":" + std::to_string(line), call, args);
            }
        }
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

// Status 2 sets a wrong command line apart from status 1, which means problems were found.
int Usage() {
    std::fprintf(stderr,
                 "usage: lf_rescheck --name DELIVERABLE [--absent FILE] [--stamp FILE] --bitmaps DIR... "
                 "--sources DIR...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Checker checker;
    std::string stamp;
    std::vector<std::string> bitmapDirs, sourceDirs;
    // The directory list that plain arguments currently go to. --bitmaps and --sources select one,
    // and an option with a value clears it, so a stray argument after that value is a usage error.
    std::vector<std::string>* list = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that is last on the line has no value; it fails this test and all those below,
        // and ends in Usage.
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
        if (!fs::is_directory(dir, ec)) continue;  // a deliverable may have no bitmaps yet
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".svg") continue;
            auto id = lftools::IdFromFileName(entry.path().string());
            // An SVG whose name does not yield an id is left out without an error.
            if (!id) continue;
            lftools::SvgInfo info;
            std::string error;
            if (!lftools::ReadSvgInfo(entry.path().string(), info, error)) {
                checker.Error(entry.path().string(), error);
                continue;
            }
            // The first SVG found for an id is kept. A second one for the same id, perhaps from
            // another directory, is an error that names both paths.
            auto [it, fresh] = checker.bitmaps.try_emplace(*id, Bitmap{info.width, info.height, entry.path().string()});
            if (!fresh)
                checker.Error(entry.path().string(), "bitmap " + std::to_string(*id) + " is also " + it->second.path);
        }
    }
    if (!checker.absentPath.empty()) checker.ReadAbsent();

    std::vector<fs::path> sources;
    for (const std::string& dir : sourceDirs) {
        std::error_code ec;
        // A source may also be named as a single file, which is then scanned whatever its
        // extension.
        if (fs::is_regular_file(dir, ec)) {
            sources.push_back(dir);
            continue;
        }
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && IsSource(entry.path())) sources.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting makes the messages come out in the same
    // order on every run.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources) checker.ScanFile(p);

    // Returns before the stamp is touched, so a failed check neither creates a stamp nor renews an
    // old one.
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
