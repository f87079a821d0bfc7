// Scripts for the headless host are files anyone can write.  Whatever the
// bytes, parsing must not crash, and a script is either taken whole or
// refused with the place of its bad line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "script_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string source(reinterpret_cast<const char*>(data), size);
    std::vector<lf::hosts::ScriptCommand> commands;
    std::string error;
    bool ok = lf::hosts::ParseScript(source, "fuzz.txt", &commands, &error);
    if (!ok && error.rfind("fuzz.txt:", 0) != 0) {
        std::fprintf(stderr, "a refused script names no line: %s\n", error.c_str());
        std::abort();
    }
    int last = 0;
    for (const lf::hosts::ScriptCommand& c : commands) {
        if (c.line <= last) {
            std::fprintf(stderr, "commands out of line order\n");
            std::abort();
        }
        last = c.line;
        // A NUL in a taken name or text would cut it short unseen.
        if (c.path.find('\0') != std::string::npos || c.text.find(u'\0') != std::u16string::npos) {
            std::fprintf(stderr, "line %d: a NUL inside a command was taken\n", c.line);
            std::abort();
        }
    }
    return 0;
}
