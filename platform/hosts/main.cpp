// The process entry point of every program: reads the device settings from
// the environment, opens the host they name, starts a fresh platform and
// runs the program's WinMain.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "script_host.h"
#include "sdl_host.h"
#include "settings.h"

int main(int argc, char** argv) {
    using namespace lf::hosts;
    Settings settings;
    std::string error;
    const EnvLookup env = [](const char* name) { return std::getenv(name); };
    if (!ReadSettings(env, argc > 0 ? argv[0] : nullptr, &settings, &error)) {
        std::fprintf(stderr, "%s: %s\n", ProgramName(argc > 0 ? argv[0] : nullptr).c_str(), error.c_str());
        return 2;
    }
    const char* self = settings.config.programName.c_str();

    std::unique_ptr<lf::Host> host;
    if (settings.headless) {
        std::vector<ScriptCommand> commands;
        std::string name = settings.script.empty() ? std::string("(no script)") : settings.script;
        if (!settings.script.empty() && !ReadScript(settings.script, &commands, &error)) {
            std::fprintf(stderr, "%s: %s\n", self, error.c_str());
            return 2;
        }
        host = std::make_unique<ScriptHost>(std::move(commands), name);
    } else {
        if (!DesktopNamed(env, &error)) {
            std::fprintf(stderr, "%s: %s\n", self, error.c_str());
            return 1;
        }
        auto sdl = std::make_unique<SdlHost>();
        if (!sdl->Open(settings.config, settings.zoom, &error)) {
            std::fprintf(stderr, "%s: %s\n", self, error.c_str());
            return 1;
        }
        host = std::move(sdl);
    }

    lf::ResetPlatform(settings.config, host.get());

    // The programs take no arguments; they get the command line as the device
    // would pass it, and ignore it.
    std::string args;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) args += ' ';
        args += argv[i];
    }
    std::u16string commandLine = lf::ToU16(args.c_str());
    int result = WinMain(reinterpret_cast<HINSTANCE>(uintptr_t(1)), nullptr, commandLine.data(), SW_SHOW);
    std::fflush(stdout);
    std::fflush(stderr);
    return result;
}
