// The registry store.
//
// Every key is one text file in the registry editor's export format, under
// <dataDir>/registry/<root>/<component>/.../<last>.reg, so a person can read
// and compare what is stored.  A key that has subkeys also has a folder of
// the same name; a key exists when its file or its folder does.  Names keep
// the case they were created with and are found case-insensitively.
//
// An open key holds the values read when it was opened, with its own writes
// applied on top.  RegCloseKey commits those writes all together: under an
// exclusive lock on "<key>.reg.lock" it re-reads the file, applies the
// handle's changes (so another process's values are kept), writes a
// temporary file, flushes it, renames it over the key file and flushes the
// folder.  Readers take the same lock shared.
//
// A damaged file never changes a value silently: what cannot be read reads
// as missing, the file is kept beside the key as "<key>.reg.damaged-<time>",
// and a sound file with the readable values replaces it.  The key's handle
// tells the kept file's path (lf::RegKeptAside), and a program that cannot
// use a value whole can keep the file aside the same way (lf::RegKeepAside).

#include "registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "internal.h"

namespace lf {
namespace {

// ---------------------------------------------------------------------------
// Strict UTF conversions: anything ill-formed is refused, never replaced.
// ---------------------------------------------------------------------------
bool Utf16ToUtf8(std::u16string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return true;
}

bool Utf8ToUtf16(std::string_view s, std::u16string& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        uint32_t c;
        size_t n;
        if (b < 0x80) {
            c = b, n = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F, n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F, n = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07, n = 4;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            unsigned char t = s[i + k];
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        if (c >= 0x10000) {
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += char16_t(c);
        }
        i += n;
    }
    return true;
}

char16_t FoldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

bool HasControl(std::u16string_view s) {
    for (char16_t c : s)
        if (c < 0x20) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Values and the text format
// ---------------------------------------------------------------------------
using Value = registry::StoredValue;
using Values = std::vector<Value>;

struct Change {
    bool remove = false;
    Value value;  // remove: only the name
};

Value* FindValue(Values& values, std::u16string_view name) {
    for (Value& v : values)
        if (SameName(v.name, name)) return &v;
    return nullptr;
}

void Apply(Values& values, const Change& change) {
    Value* v = FindValue(values, change.value.name);
    if (change.remove) {
        if (v) values.erase(values.begin() + (v - values.data()));
    } else if (v) {
        v->type = change.value.type;  // the name keeps its first spelling
        v->data = change.value.data;
    } else {
        values.push_back(change.value);
    }
}

const char kHeader[] = "Windows Registry Editor Version 5.00";
const size_t kLineWidth = 80;

std::string Quoted(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The text of a REG_SZ value when its bytes are exactly one terminated
// string the format can carry; anything else is written as hex(1).
bool StringText(const std::vector<BYTE>& data, std::string& utf8) {
    if (data.size() < 2 || data.size() % 2) return false;
    std::u16string s;
    for (size_t i = 0; i < data.size(); i += 2) s += char16_t(data[i] | (data[i + 1] << 8));
    if (s.back() != 0) return false;
    s.pop_back();
    for (char16_t c : s)
        if (c < 0x20) return false;
    return Utf16ToUtf8(s, utf8);
}

void AppendValue(std::string& out, const Value& v) {
    std::string name;
    Utf16ToUtf8(v.name, name);  // names were checked when they were set or read
    std::string line = v.name.empty() ? std::string("@=") : Quoted(name) + "=";
    std::string text;
    char buf[32];
    if (v.type == REG_SZ && StringText(v.data, text)) {
        out += line + Quoted(text) + "\n";
        return;
    }
    if (v.type == REG_DWORD && v.data.size() == 4) {
        uint32_t d = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (uint32_t(v.data[3]) << 24);
        std::snprintf(buf, sizeof buf, "dword:%08x", unsigned(d));
        out += line + buf + "\n";
        return;
    }
    if (v.type == REG_BINARY) {
        line += "hex:";
    } else {
        std::snprintf(buf, sizeof buf, "hex(%x):", unsigned(v.type));
        line += buf;
    }
    // Long lists continue on indented lines ending in ",\" like the editor's.
    size_t onLine = 0;
    for (size_t i = 0; i < v.data.size(); ++i) {
        if (onLine > 0 && line.size() + 4 > kLineWidth) {
            out += line + "\\\n";
            line = "  ";
            onLine = 0;
        }
        std::snprintf(buf, sizeof buf, i + 1 < v.data.size() ? "%02x," : "%02x", v.data[i]);
        line += buf;
        ++onLine;
    }
    out += line + "\n";
}

std::string KeyLine(const std::vector<std::u16string>& path) {
    std::u16string joined;
    for (size_t i = 0; i < path.size(); ++i) joined += (i ? u"\\" : u"") + path[i];
    std::string utf8;
    Utf16ToUtf8(joined, utf8);
    return "[" + utf8 + "]";
}

std::string Format(const std::vector<std::u16string>& path, const Values& values) {
    std::string out = std::string(kHeader) + "\n\n" + KeyLine(path) + "\n";
    for (const Value& v : values) AppendValue(out, v);
    return out + "\n";
}

using Parsed = registry::KeyText;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexList(std::string_view s, std::vector<BYTE>& out) {
    out.clear();
    if (s.empty()) return true;
    for (size_t i = 0;; i += 3) {
        if (i + 2 > s.size()) return false;
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(BYTE(hi * 16 + lo));
        if (i + 2 == s.size()) return true;
        if (s[i + 2] != ',') return false;
    }
}

bool ParseHexNumber(std::string_view s, size_t maxDigits, uint32_t& out) {
    if (s.empty() || s.size() > maxDigits) return false;
    out = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return false;
        out = out * 16 + uint32_t(d);
    }
    return true;
}

// Reads a quoted text at `pos` (on the opening quote); leaves `pos` after
// the closing quote.  Only \\ and \" are escapes.
bool ParseQuoted(std::string_view line, size_t& pos, std::u16string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    std::string raw;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return Utf8ToUtf16(raw, out);
        }
        if (c == '\\') {
            if (++pos >= line.size() || (line[pos] != '\\' && line[pos] != '"')) return false;
            c = line[pos];
        }
        raw += c;
    }
    return false;
}

bool SoundLine(std::string_view line) {
    for (unsigned char c : line)
        if (c < 0x20) return false;
    std::u16string ignored;
    return Utf8ToUtf16(line, ignored);
}

// Parses one value whose first line is lines[i]; advances i past every line
// it used (continuations included).  False: the value cannot be read.
bool ParseValue(const std::vector<std::string_view>& lines, size_t& i, Value& v) {
    std::string_view line = lines[i++];
    if (!SoundLine(line)) return false;
    size_t pos = 0;
    if (line[0] == '@') {
        v.name.clear();
        pos = 1;
    } else if (!ParseQuoted(line, pos, v.name) || HasControl(v.name)) {
        return false;
    }
    if (pos >= line.size() || line[pos++] != '=') return false;
    std::string_view rest = line.substr(pos);
    if (!rest.empty() && rest[0] == '"') {
        size_t p = 0;
        std::u16string text;
        if (!ParseQuoted(rest, p, text) || p != rest.size() || HasControl(text)) return false;
        v.type = REG_SZ;
        v.data.clear();
        for (char16_t c : text) v.data.insert(v.data.end(), {BYTE(c & 0xFF), BYTE(c >> 8)});
        v.data.insert(v.data.end(), {0, 0});
        return true;
    }
    if (rest.starts_with("dword:")) {
        uint32_t d;
        if (rest.size() != 14 || !ParseHexNumber(rest.substr(6), 8, d)) return false;
        v.type = REG_DWORD;
        v.data = {BYTE(d), BYTE(d >> 8), BYTE(d >> 16), BYTE(d >> 24)};
        return true;
    }
    if (rest.starts_with("hex:")) {
        v.type = REG_BINARY;
        rest.remove_prefix(4);
    } else if (rest.starts_with("hex(")) {
        size_t close = rest.find("):");
        if (close == std::string_view::npos || !ParseHexNumber(rest.substr(4, close - 4), 8, v.type))
            return false;
        rest.remove_prefix(close + 2);
    } else {
        return false;
    }
    std::string list(rest);
    bool sound = true;
    while (!list.empty() && list.back() == '\\') {
        list.pop_back();
        // A continuation is indented; anything else starts the next entry.
        if (i >= lines.size() || lines[i].empty() || lines[i][0] != ' ') return false;
        std::string_view more = lines[i++];
        sound = sound && SoundLine(more);
        more.remove_prefix(more.find_first_not_of(' ') == std::string_view::npos
                               ? more.size()
                               : more.find_first_not_of(' '));
        list += more;
    }
    return sound && ParseHexList(list, v.data);
}

Parsed Parse(std::string_view text, const std::vector<std::u16string>& path) {
    Parsed out;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A file cut short misses its closing blank line; a value on a line cut
    // short is not trusted.
    bool lastLineCut = !text.empty() && text.back() != '\n';
    if (!text.ends_with("\n\n") && !text.ends_with("\n\r\n")) out.damaged = true;
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    size_t i = 0;
    if (lines.empty() || lines[0] != kHeader) {
        out.damaged = true;
        return out;
    }
    for (++i; i < lines.size() && lines[i].empty(); ++i) {
    }
    std::u16string keyLine, expected;
    std::string expectedUtf8 = KeyLine(path);
    Utf8ToUtf16(expectedUtf8, expected);
    if (i >= lines.size() || !Utf8ToUtf16(lines[i], keyLine) || !SameName(keyLine, expected)) {
        out.damaged = true;
        return out;
    }
    std::vector<std::u16string> unreadable;  // names seen twice
    for (++i; i < lines.size();) {
        std::string_view line = lines[i];
        if (line.empty()) {
            ++i;
            continue;
        }
        if (line[0] == '[') {  // another key's section: not ours to read
            out.damaged = true;
            break;
        }
        if (line[0] != '"' && line[0] != '@') {
            out.damaged = true;
            ++i;
            continue;
        }
        Value v;
        bool ok = ParseValue(lines, i, v);
        if (ok && lastLineCut && i == lines.size()) ok = false;
        if (!ok) {
            out.damaged = true;
            continue;
        }
        if (Value* twice = FindValue(out.values, v.name)) {
            // Two spellings of one value: neither can be trusted.
            out.damaged = true;
            unreadable.push_back(twice->name);
            out.values.erase(out.values.begin() + (twice - out.values.data()));
            continue;
        }
        bool seenTwice = false;
        for (auto& n : unreadable) seenTwice = seenTwice || SameName(n, v.name);
        if (!seenTwice) out.values.push_back(std::move(v));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Files and folders
// ---------------------------------------------------------------------------
LONG ErrorFromErrno(int err, LONG fallback) {
    switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENAMETOOLONG: return ERROR_BAD_PATHNAME;
    case ENOMEM: return ERROR_OUTOFMEMORY;
    default: return fallback;
    }
}

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the folder and every missing parent, owner-only.
bool MakeDirs(const std::string& path) {
    if (path.empty() || IsDir(path)) return true;
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirs(path.substr(0, slash))) return false;
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsDir(path));
}

bool ReadAll(int fd, std::string& out) {
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, size_t(n));
    }
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// 0: read; ENOENT: no file; another errno: the file could not be read.
int ReadFile(const std::string& path, std::string& out) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ReadAll(fd, out) ? 0 : errno;
    close(fd);
    return err;
}

bool SyncDir(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

class Lock {
public:
    Lock(const std::string& keyFile, int how) {
        fd_ = open((keyFile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        while (flock(fd_, how) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~Lock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Keeps a damaged file beside the key under a name of its own, into `kept`.
bool KeepAside(const std::string& file, const std::string& content, std::string& kept) {
    char stamp[32];
    time_t now = time(nullptr);
    struct tm tm;
    localtime_r(&now, &tm);
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    for (int n = 1; n < 1000; ++n) {
        std::string aside = file + ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        if (link(file.c_str(), aside.c_str()) == 0) {
            kept = aside;
            return true;
        }
        if (errno == EEXIST) continue;
        // No hard links here: copy the bytes instead.
        int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        bool ok = WriteAll(fd, content.data(), content.size()) && fsync(fd) == 0;
        close(fd);
        if (ok) kept = aside;
        return ok;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------
struct KeyLoc {
    std::vector<std::u16string> path;  // root name, then components as stored
    std::string dir;                   // the folder holding the key's file
    std::string file;                  // <dir>/<last>.reg
};

struct KeyObject {
    KeyLoc loc;
    Values values;  // as read at open, with this handle's changes applied
    std::vector<Change> changes;
    std::string keptAside;  // the key's file kept aside through this handle
};

struct Failure {
    LONG error = ERROR_SUCCESS;
    bool always = false;
    LONG Take() {
        LONG e = error;
        if (!always) error = ERROR_SUCCESS;
        return e;
    }
};

struct State {
    std::string storeFolder;
    HandleTable<KeyObject> keys{Kind::Key};
    Failure failOpen, failQuery, failSet;
    int crashAfter = -1;
    int stepsDone = 0;
    bool crashed = false;
};

State& S() {
    static State s;
    return s;
}

// A checkpoint between two steps of a commit: true when the armed crash
// strikes here.
bool Dies() {
    State& s = S();
    if (s.crashAfter < 0) return false;
    if (s.stepsDone++ < s.crashAfter) return false;
    s.crashAfter = -1;
    s.crashed = true;
    return true;
}

const char16_t* RootName(HKEY key) {
    if (key == HKEY_CURRENT_USER) return u"HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return u"HKEY_LOCAL_MACHINE";
    return nullptr;
}

// Splits a subkey path into components, refusing any that would leave the
// store or could not be written as a file name and a key line.
LONG SplitPath(LPCWSTR subKey, std::vector<std::u16string>& out) {
    if (!subKey || !*subKey) return ERROR_SUCCESS;
    std::u16string_view rest(subKey);
    for (;;) {
        size_t sep = rest.find(u'\\');
        std::u16string_view comp = rest.substr(0, sep);
        std::string utf8;
        if (comp.empty() || comp == u"." || comp == u".." || comp.find(u'/') != comp.npos ||
            HasControl(comp) || !Utf16ToUtf8(comp, utf8))
            return ERROR_BAD_PATHNAME;
        out.emplace_back(comp);
        if (sep == rest.npos) return ERROR_SUCCESS;
        rest.remove_prefix(sep + 1);
    }
}

struct DirMatch {
    std::string folder;  // a folder named like the component
    std::string file;    // a key file named like the component (without ".reg")
};

DirMatch FindEntry(const std::string& dir, const std::u16string& comp) {
    DirMatch m;
    DIR* d = opendir(dir.c_str());
    if (!d) return m;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());  // one answer when two spellings exist
    for (const std::string& name : names) {
        std::u16string wide;
        if (!Utf8ToUtf16(name, wide)) continue;
        bool asFile = wide.size() == comp.size() + 4 && SameName(wide.substr(comp.size()), u".reg") &&
                      SameName(std::u16string_view(wide).substr(0, comp.size()), comp);
        bool asFolder = SameName(wide, comp);
        if (!asFile && !asFolder) continue;
        struct stat st;
        if (stat((dir + "/" + name).c_str(), &st) != 0) continue;
        if (asFile && S_ISREG(st.st_mode) && m.file.empty()) m.file = name.substr(0, name.size() - 4);
        if (asFolder && S_ISDIR(st.st_mode) && m.folder.empty()) m.folder = name;
    }
    return m;
}

// Finds the key's file and folder case-insensitively; with `create`, makes
// the folders of the parent keys.  `exists`: the key itself exists.
LONG Resolve(const std::vector<std::u16string>& path, bool create, KeyLoc& loc, bool& exists) {
    State& s = S();
    if (s.storeFolder.empty()) return ERROR_REGISTRY_IO_FAILED;
    std::string rootUtf8;
    Utf16ToUtf8(path[0], rootUtf8);
    loc.path = {path[0]};
    exists = true;
    if (path.size() == 1) {
        loc.dir = s.storeFolder;
        loc.file = s.storeFolder + "/" + rootUtf8 + ".reg";
        if (create && !MakeDirs(loc.dir)) return ErrorFromErrno(errno, ERROR_CANTWRITE);
        return ERROR_SUCCESS;
    }
    std::string cur = s.storeFolder + "/" + rootUtf8;
    if (create && !MakeDirs(cur)) return ErrorFromErrno(errno, ERROR_CANTWRITE);
    for (size_t i = 1; i < path.size(); ++i) {
        DirMatch m = FindEntry(cur, path[i]);
        std::string name;
        if (i + 1 < path.size()) {
            if (!m.folder.empty()) {
                name = m.folder;
            } else {
                if (!m.file.empty()) name = m.file; else Utf16ToUtf8(path[i], name);
                if (!create) {
                    exists = false;
                    return ERROR_SUCCESS;
                }
                if (mkdir((cur + "/" + name).c_str(), 0700) != 0 && !(errno == EEXIST && IsDir(cur + "/" + name)))
                    return ErrorFromErrno(errno, ERROR_CANTWRITE);
            }
            cur += "/" + name;
        } else {
            if (!m.file.empty()) name = m.file;
            else if (!m.folder.empty()) name = m.folder;
            else Utf16ToUtf8(path[i], name);
            exists = !m.file.empty() || !m.folder.empty();
            loc.dir = cur;
            loc.file = cur + "/" + name + ".reg";
        }
        std::u16string wide;
        Utf8ToUtf16(name, wide);
        loc.path.push_back(wide);
    }
    return ERROR_SUCCESS;
}

struct CommitResult {
    LONG error = ERROR_SUCCESS;
    bool existed = false;  // the key file was there before
    Values values;         // what the key holds now
    std::string keptAside; // where the damaged file was kept
};

// Commits `changes` to the key's file under the exclusive lock (see the top
// of this file).  Writes when there are changes, when the file is damaged,
// or, with `createFile`, when there is no file yet.
CommitResult Commit(const KeyLoc& loc, const std::vector<Change>& changes, bool createFile) {
    CommitResult r;
    auto dead = [&r] {
        r.error = ERROR_CANTWRITE;
        return r;
    };
    if (Dies()) return dead();
    Lock lock(loc.file, LOCK_EX);
    if (!lock.held()) {
        r.error = ErrorFromErrno(lock.error(), ERROR_CANTWRITE);
        return r;
    }
    if (Dies()) return dead();
    std::string old;
    int err = ReadFile(loc.file, old);
    if (err != 0 && err != ENOENT) {
        r.error = ErrorFromErrno(err, ERROR_CANTREAD);
        return r;
    }
    r.existed = err == 0;
    Parsed parsed;
    if (r.existed) parsed = Parse(old, loc.path);
    r.values = std::move(parsed.values);
    for (const Change& c : changes) Apply(r.values, c);
    if (changes.empty() && !parsed.damaged && (r.existed || !createFile)) return r;
    if (Dies()) return dead();
    if (parsed.damaged && !KeepAside(loc.file, old, r.keptAside)) {
        r.error = ERROR_CANTWRITE;  // the damaged file stays as it is
        return r;
    }
    std::string text = Format(loc.path, r.values);
    std::string tmp = loc.file + ".tmp";
    if (Dies()) return dead();
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        r.error = ErrorFromErrno(errno, ERROR_CANTWRITE);
        return r;
    }
    size_t half = text.size() / 2;
    bool ok = WriteAll(fd, text.data(), half);
    if (ok && Dies()) {
        close(fd);
        return dead();
    }
    ok = ok && WriteAll(fd, text.data() + half, text.size() - half);
    if (ok && Dies()) {
        close(fd);
        return dead();
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    if (ok && Dies()) return dead();
    if (!ok || rename(tmp.c_str(), loc.file.c_str()) != 0) {
        unlink(tmp.c_str());
        r.error = ERROR_CANTWRITE;
        return r;
    }
    if (Dies()) return dead();
    SyncDir(loc.dir);  // the rename is done; a failed flush cannot be undone
    return r;
}

// Reads the key's values under the shared lock; a damaged file is repaired
// at once (kept aside, into `keptAside`, and replaced by a sound file of the
// readable values).
LONG ReadKey(const KeyLoc& loc, Values& values, std::string& keptAside) {
    std::string text;
    int err;
    {
        Lock lock(loc.file, LOCK_SH);  // without a lock file, the rename still keeps reads whole
        err = ReadFile(loc.file, text);
    }
    values.clear();
    if (err == ENOENT) return ERROR_SUCCESS;  // a key with subkeys only
    if (err != 0) return ErrorFromErrno(err, ERROR_CANTREAD);
    Parsed parsed = Parse(text, loc.path);
    values = std::move(parsed.values);
    if (parsed.damaged) {
        CommitResult r = Commit(loc, {}, false);
        if (r.error == ERROR_SUCCESS) values = std::move(r.values);
        keptAside = r.keptAside;
    }
    return ERROR_SUCCESS;
}

LONG OpenKey(HKEY parent, LPCWSTR subKey, bool create, PHKEY result, LPDWORD disposition) {
    State& s = S();
    if (!result) return ERROR_INVALID_PARAMETER;
    if (LONG e = s.failOpen.Take()) return e;
    std::vector<std::u16string> path;
    if (const char16_t* root = RootName(parent)) {
        path.push_back(root);
    } else if (KeyObject* k = s.keys.Get(Raw(parent))) {
        path = k->loc.path;
    } else {
        return ERROR_INVALID_HANDLE;
    }
    if (LONG e = SplitPath(subKey, path)) return e;
    auto key = std::make_unique<KeyObject>();
    bool exists = false;
    if (LONG e = Resolve(path, create, key->loc, exists)) return e;
    if (!exists && !create) return ERROR_FILE_NOT_FOUND;
    bool created = false;
    if (!exists) {
        CommitResult r = Commit(key->loc, {}, true);
        if (r.error) return r.error;
        created = !r.existed;
        key->values = std::move(r.values);
    } else if (LONG e = ReadKey(key->loc, key->values, key->keptAside)) {
        return e;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = As<HKEY>(s.keys.Add(std::move(key)));
    return ERROR_SUCCESS;
}

std::u16string_view NameOf(LPCWSTR name) { return name ? std::u16string_view(name) : std::u16string_view(); }

}  // namespace

void ResetRegistry(const std::string& dataDir) {
    State& s = S();
    s.keys.Clear();
    s.storeFolder = dataDir.empty() ? std::string() : dataDir + "/registry";
    registry::ClearFailures();
}

namespace registry {
void FailOpen(LONG error, bool always) { S().failOpen = {error, always}; }
void FailQuery(LONG error, bool always) { S().failQuery = {error, always}; }
void FailSet(LONG error, bool always) { S().failSet = {error, always}; }
void ClearFailures() {
    State& s = S();
    s.failOpen = s.failQuery = s.failSet = {};
    CrashCommitAfter(-1);
}
void CrashCommitAfter(int steps) {
    State& s = S();
    s.crashAfter = steps;
    s.stepsDone = 0;
    s.crashed = false;
}
bool CommitCrashed() { return S().crashed; }
std::string StoreFolder() { return S().storeFolder; }
KeyText ReadKeyText(std::string_view text, const std::vector<std::u16string>& path) { return Parse(text, path); }
std::string WriteKeyText(const std::vector<std::u16string>& path, const std::vector<StoredValue>& values) {
    return Format(path, values);
}
}  // namespace registry

std::string RegKeptAside(HKEY key) {
    KeyObject* k = S().keys.Get(Raw(key));
    return k ? k->keptAside : std::string();
}

std::string RegKeepAside(HKEY key) {
    KeyObject* k = S().keys.Get(Raw(key));
    if (!k) return std::string();
    if (!k->keptAside.empty()) return k->keptAside;
    std::string text;
    {
        Lock lock(k->loc.file, LOCK_SH);
        if (ReadFile(k->loc.file, text) != 0) return std::string();
        KeepAside(k->loc.file, text, k->keptAside);
    }
    return k->keptAside;
}

}  // namespace lf

using namespace lf;

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, SECURITY_ATTRIBUTES*,
                     PHKEY result, LPDWORD disposition) {
    return OpenKey(key, subKey, true, result, disposition);
}

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
    return OpenKey(key, subKey, false, result, nullptr);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
    State& s = S();
    KeyObject* k = s.keys.Get(Raw(key));
    if (!k) return ERROR_INVALID_HANDLE;
    if (data && !size) return ERROR_INVALID_PARAMETER;
    if (LONG e = s.failQuery.Take()) return e;
    Value* v = FindValue(k->values, NameOf(valueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    if (type) *type = v->type;
    if (!size) return ERROR_SUCCESS;
    DWORD needed = DWORD(v->data.size());
    bool fits = needed <= *size;
    *size = needed;
    if (!data) return ERROR_SUCCESS;
    if (!fits) return ERROR_MORE_DATA;  // the buffer is left as it was
    if (needed) std::memcpy(data, v->data.data(), needed);
    return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    State& s = S();
    KeyObject* k = s.keys.Get(Raw(key));
    if (!k) return ERROR_INVALID_HANDLE;
    std::u16string_view name = NameOf(valueName);
    std::string utf8;
    if ((size && !data) || HasControl(name) || !Utf16ToUtf8(name, utf8)) return ERROR_INVALID_PARAMETER;
    if (LONG e = s.failSet.Take()) return e;
    Change c;
    c.value.name = name;
    c.value.type = type;
    if (size) c.value.data.assign(data, data + size);
    Apply(k->values, c);
    k->changes.push_back(std::move(c));
    return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    KeyObject* k = S().keys.Get(Raw(key));
    if (!k) return ERROR_INVALID_HANDLE;
    Change c;
    c.remove = true;
    c.value.name = NameOf(valueName);
    if (!FindValue(k->values, c.value.name)) return ERROR_FILE_NOT_FOUND;
    Apply(k->values, c);
    k->changes.push_back(std::move(c));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    std::unique_ptr<KeyObject> k = S().keys.Remove(Raw(key));
    if (!k) return ERROR_INVALID_HANDLE;
    if (k->changes.empty()) return ERROR_SUCCESS;
    return Commit(k->loc, k->changes, true).error;
}
