// Process-wide state of the layer: configuration, the host, the screen,
// time, the pseudo-random generator, and the wide-string helpers.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "internal.h"

namespace lf {

namespace {
PlatformConfig g_config;
// Borrowed, not owned: ResetPlatform replaces the pointer without deleting the old host, and it
// may be null.
Host* g_host = nullptr;
Surface g_screen;
uint32_t g_randState = 1;
}  // namespace

// The one deferred fill of the screen: a pixel value and the rectangles it covers, kept until
// FinishErase writes them out.
PendingErase& WaitingErase() {
    static PendingErase erase;
    return erase;
}

// Fills the first row of each rectangle pixel by pixel and copies it to the rows below, at four
// bytes a pixel. Nothing is clipped here and the first row is written before any test of height,
// so the rectangles must lie within the screen and have at least one row.
void FinishErase() {
    PendingErase& e = WaitingErase();
    if (!e.pending) return;
    // The flag alone says whether the record counts; the rectangles stay in the list after the
    // fill.
    e.pending = false;
    for (const RECT& r : e.rects) {
        const size_t n = size_t(r.right - r.left);
        uint32_t* first = g_screen.Row(r.top) + r.left;
        std::fill_n(first, n, e.pixel);
        for (int y = r.top + 1; y < r.bottom; ++y) std::memcpy(g_screen.Row(y) + r.left, first, n * 4);
    }
}

// Reads the surface directly, so asking for the size does not force a waiting erase to be carried
// out.
SIZE ScreenSize() { return SIZE{g_screen.width, g_screen.height}; }

// The way to the pixels: a waiting erase is carried out first, so that drawing lands on top of it
// and readers see its result. A reference kept while a new erase is put off does not show that
// erase until the next call.
Surface& Screen() {
    FinishErase();
    return g_screen;
}
int ScreenDpiX() { return g_config.dpiX; }
int ScreenDpiY() { return g_config.dpiY; }
Host* CurrentHost() { return g_host; }
const PlatformConfig& Config() { return g_config; }

// The colour where no window covers the screen: distinct, so that uncovered
// areas show up in screenshots and tests.
constexpr COLORREF kDesktopColor = RGB(0, 128, 128);

void ResetPlatform(const PlatformConfig& config, Host* host) {
    g_config = config;
    g_host = host;
    g_randState = 1;
    // Dropped before the resize: its rectangles were meant for the old screen and could reach
    // outside the new one.
    WaitingErase().pending = false;
    g_screen.Resize(config.width, config.height, PixelFromColor(kDesktopColor));
    ResetInstance();
    ResetWindows();
    ResetGdi();
    ResetFonts();
    ResetRegistry(config.dataDir);
    RegisterBuiltinClasses();
}

void srand(unsigned int seed) { g_randState = seed; }

int rand() {
    // Unsigned arithmetic wraps modulo 2^32. The result is bits 16 to 30 of the state, 0 to 32767:
    // from state 1 the next state is 2745024 and the result 41.
    g_randState = g_randState * 214013u + 2531011u;
    return int((g_randState >> 16) & 0x7FFF);
}

// Decodes up to the terminator; null gives an empty string, and ill-formed input becomes U+FFFD
// instead of stopping the conversion.
std::u16string ToU16(const char* utf8) {
    std::u16string out;
    if (!utf8) return out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        uint32_t cp;
        int extra;
        if (*s < 0x80) {
            cp = *s;
            extra = 0;
        } else if ((*s & 0xE0) == 0xC0) {
            cp = *s & 0x1F;
            extra = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            cp = *s & 0x0F;
            extra = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            cp = *s & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte, or one that can't begin a sequence, is replaced by
            // itself.
            out.push_back(0xFFFD);
            ++s;
            continue;
        }
        ++s;
        bool bad = false;
        for (int i = 0; i < extra; ++i) {
            // The offending byte is not consumed, so it is decoded afresh: C3 41 gives U+FFFD and
            // then 'A'. The terminator fails this test too, which keeps a sequence cut short from
            // reading past the end.
            if ((*s & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
            ++s;
        }
        // Overlong forms (a NUL written in three bytes, say) and surrogates
        // are ill-formed: each stands for no character.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (bad || cp > 0x10FFFF || cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            continue;
        }
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string ToUtf8(LPCWSTR s) {
    std::string out;
    if (!s) return out;
    for (; *s; ++s) {
        uint32_t cp = *s;
        // Looking at s[1] stays in bounds, since *s is not the terminator. A surrogate without its
        // partner becomes U+FFFD below.
        if (cp >= 0xD800 && cp < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (uint32_t(s[1]) - 0xDC00);
            ++s;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Goes through the terminated form, so the text ends at the first embedded NUL.
std::string ToUtf8(const std::u16string& s) { return ToUtf8(s.c_str()); }

}  // namespace lf

// ---------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------
DWORD GetTickCount() {
    lf::Host* h = lf::CurrentHost();
    return h ? h->Tick() : 0;
}

void Sleep(DWORD milliseconds) {
    if (lf::Host* h = lf::CurrentHost()) h->Sleep(milliseconds);
}

// ---------------------------------------------------------------------------
// Wide strings
// ---------------------------------------------------------------------------
int lstrlenW(LPCWSTR text) {
    if (!text) return 0;
    int n = 0;
    while (text[n]) ++n;
    return n;
}

// The capacity includes the terminator: 1 stores just an empty string. A null source also gives an
// empty string.
LPWSTR lstrcpynW(LPWSTR dst, LPCWSTR src, int capacity) {
    if (!dst || capacity <= 0) return dst;
    int i = 0;
    if (src)
        for (; i < capacity - 1 && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

// Orders by code unit value, with no locale; null compares as an empty string.
int lstrcmpW(LPCWSTR a, LPCWSTR b) {
    if (!a) a = u"";
    if (!b) b = u"";
    while (*a && *a == *b) ++a, ++b;
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

// Folds ASCII letters alone; accented letters still differ by case.
static char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// The order is that of the lower-case forms, so '_' sorts before 'A' here but after it in
// lstrcmpW.
int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
    if (!a) a = u"";
    if (!b) b = u"";
    while (*a && FoldCase(*a) == FoldCase(*b)) ++a, ++b;
    char16_t x = FoldCase(*a), y = FoldCase(*b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Empties the destination and appends, so truncation and its error code come from StringCchCatW.
// The source must not overlap the destination, whose first unit is cleared before the copy.
HRESULT StringCchCopyW(LPWSTR dst, size_t capacity, LPCWSTR src) {
    if (!dst || capacity == 0) return STRSAFE_E_INVALID_PARAMETER;
    dst[0] = 0;
    return StringCchCatW(dst, capacity, src);
}

HRESULT StringCchCatW(LPWSTR dst, size_t capacity, LPCWSTR src) {
    if (!dst || capacity == 0) return STRSAFE_E_INVALID_PARAMETER;
    size_t n = 0;
    while (n < capacity && dst[n]) ++n;
    if (n == capacity) {  // unterminated destination: terminate it and refuse
        dst[capacity - 1] = 0;
        return STRSAFE_E_INVALID_PARAMETER;
    }
    if (!src) return S_OK;
    while (*src) {
        // Keeps room for the terminator. With capacity 4, appending "cd" to "ab" leaves "abc" and
        // reports the insufficient buffer.
        if (n + 1 >= capacity) {
            dst[n] = 0;
            return STRSAFE_E_INSUFFICIENT_BUFFER;
        }
        dst[n++] = *src++;
    }
    dst[n] = 0;
    return S_OK;
}

HRESULT StringCchLengthW(LPCWSTR text, size_t maxLength, size_t* length) {
    if (!text) return STRSAFE_E_INVALID_PARAMETER;
    size_t n = 0;
    while (n < maxLength && text[n]) ++n;
    // Stored on failure too, where it equals maxLength. The terminator must lie within the limit:
    // "abc" needs a maxLength of 4.
    if (length) *length = n;
    return n < maxLength ? S_OK : STRSAFE_E_INVALID_PARAMETER;
}

// A small formatter: %d %i %u %x %X %c %s %%, with an optional '0' flag and width.
// Callers give buffers of at least 1024 units, as on the device.
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
    if (!buffer) return 0;
    constexpr int kLimit = 1024;
    va_list args;
    va_start(args, format);
    int n = 0;
    auto put = [&](char16_t c) {
        // Output past 1023 units is dropped, so the terminator below has a place and the returned
        // count is what was stored.
        if (n < kLimit - 1) buffer[n++] = c;
    };
    for (const WCHAR* f = format ? format : u""; *f; ++f) {
        if (*f != u'%') {
            put(*f);
            continue;
        }
        ++f;
        if (*f == u'%') {
            put(u'%');
            continue;
        }
        bool zero = false, left = false;
        while (*f == u'0' || *f == u'-') {
            if (*f == u'0') zero = true;
            if (*f == u'-') left = true;
            ++f;
        }
        int width = 0;
        while (*f >= u'0' && *f <= u'9') width = width * 10 + (*f++ - u'0');
        // The size letter does not change the argument read: %ld takes an int, as %d does.
        if (*f == u'l' || *f == u'h') ++f;
        char16_t tmp[40];
        int len = 0;
        const WCHAR* str = tmp;
        switch (*f) {
            case u'd':
            case u'i': {
                // Widened so that the most negative int can be negated.
                long long v = va_arg(args, int);
                bool neg = v < 0;
                unsigned long long u = neg ? (unsigned long long)(-v) : (unsigned long long)v;
                char16_t rev[24];
                int r = 0;
                // Digits come out lowest first and are reversed below; the loop runs at least
                // once, so 0 prints as "0".
                do {
                    rev[r++] = char16_t(u'0' + u % 10);
                    u /= 10;
                } while (u);
                if (neg) tmp[len++] = u'-';
                while (r) tmp[len++] = rev[--r];
                break;
            }
            case u'u':
            case u'x':
            case u'X': {
                unsigned int u = va_arg(args, unsigned int);
                unsigned base = *f == u'u' ? 10 : 16;
                const char* digits = *f == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";
                char16_t rev[24];
                int r = 0;
                do {
                    rev[r++] = char16_t(digits[u % base]);
                    u /= base;
                } while (u);
                while (r) tmp[len++] = rev[--r];
                break;
            }
            case u'c':
                tmp[len++] = char16_t(va_arg(args, int));
                break;
            case u's': {
                // Printed from where it lies, not through tmp, so its length is not bound by tmp's
                // size.
                str = va_arg(args, const WCHAR*);
                if (!str) str = u"(null)";
                len = lstrlenW(str);
                break;
            }
            case 0:
                // The format ended inside a specification: step back so that the loop's increment
                // lands on the terminator again, not beyond it.
                --f;
                continue;
            default:
                // An unknown letter is printed alone, without its width, and takes no argument.
                put(*f);
                continue;
        }
        int pad = width > len ? width - len : 0;
        if (!left) {
            // Zero padding goes after a minus sign.
            int start = 0;
            // "%05d" with -42 has a pad of 2 and gives "-0042". Comparing str with tmp keeps a %s
            // text that begins with a minus in one piece.
            if (zero && str == tmp && len > 0 && tmp[0] == u'-') {
                put(u'-');
                start = 1;
            }
            for (int i = 0; i < pad; ++i) put(zero ? u'0' : u' ');
            for (int i = start; i < len; ++i) put(str[i]);
        } else {
            for (int i = 0; i < len; ++i) put(str[i]);
            // Spaces even with the '0' flag, since zeros after a number would change its value.
            for (int i = 0; i < pad; ++i) put(u' ');
        }
    }
    va_end(args);
    buffer[n] = 0;
    return n;
}
