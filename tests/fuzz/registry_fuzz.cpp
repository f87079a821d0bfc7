// The registry store's key files are text anyone can edit.  Whatever the
// bytes, reading them must not crash, and every value read must come back
// whole after the store writes the key and reads it again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "registry_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& path : lffuzz::ProgramKeyPaths()) {
        if (std::string fault = lffuzz::RoundTripFault(text, path); !fault.empty()) {
            std::fprintf(stderr, "registry round trip: %s\n", fault.c_str());
            std::abort();
        }
    }
    return 0;
}
