/*
 * Holds the small services that hosts call on: real time, PNG output and message-box fallbacks.
 * The functions keep no state between calls, so they can be used in any order. Failures of the PNG
 * writer come back as false, including errors that libpng reports by jumping.
 */
#include "host_util.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <png.h>

namespace lf::hosts {

DWORD BootMillis() {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    // The call after the #endif is this test's body, so the monotonic clock serves as fallback
    // when the boot clock fails, and as the only clock where CLOCK_BOOTTIME is not defined.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
#endif
        clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    // The cast keeps the low 32 bits: an uptime of 4294968 s is 4294968000 ms and comes out as
    // 704.
    return DWORD(ms);
}

void RealSleep(DWORD ms) {
    timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000L};
    // A signal can cut the sleep short; nanosleep then stores the remaining time in ts, so the
    // loop sleeps only the rest.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

bool WritePng(const std::string& path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Allocated before setjmp, so that a jump back from libpng does not skip the vector's
    // construction or destructor.
    std::vector<png_byte> row(size_t(surface.width) * 3);
    // libpng errors in the calls below land here with a nonzero value; the file is closed by its
    // unique_ptr.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(surface.width), png_uint_32(surface.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.height; ++y) {
        const uint32_t* src = surface.Row(y);
        for (int x = 0; x < surface.width; ++x) {
            // Pixels are 0xRRGGBB with the top byte ignored: 0x112233 becomes the bytes 11, 22,
            // 33.
            row[size_t(x) * 3 + 0] = png_byte(src[x] >> 16);
            row[size_t(x) * 3 + 1] = png_byte(src[x] >> 8);
            row[size_t(x) * 3 + 2] = png_byte(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the disk only now, so the flush decides the result too.
    return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

int SafeAnswer(UINT type) {
    // The mask drops icon and default-button flags, so MB_YESNO combined with an icon still
    // matches.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

std::string BoxLine(LPCWSTR caption, LPCWSTR text) {
    auto flat = [](LPCWSTR s) {
        std::string out;
        if (!s) return out;
        std::string utf8 = ToUtf8(s);
        for (size_t i = 0; i < utf8.size(); ++i) {
            char c = utf8[i];
            if (c == '\r') {
                // A CR LF pair counts as one break, so it yields a single \n in the log.
                if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
                out += "\\n";
            } else if (c == '\n') {
                out += "\\n";
            } else {
                out += c;
            }
        }
        return out;
    };
    return flat(caption) + " | " + flat(text);
}

}  // namespace lf::hosts
