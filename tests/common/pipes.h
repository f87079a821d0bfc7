// The tests' side of a pipe to a child process.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace lftest {

// Reads exactly `size` bytes (through interrupted reads); false when the
// pipe ends or fails first.
inline bool ReadAll(int fd, void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    while (size) {
        ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace lftest
