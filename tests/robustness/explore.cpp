// The random runs of the tests, by hand: more series of them, longer
// scripts, and (with --measure) how deep they reach.
//
//   robustness_explore [--series FIRST:COUNT] [--commands N] [--segments N]
//                      [--programs a,b] [--modes 1,2] [--jobs N] [--measure]
//                      [--shots FOLDER]
//
// Each series runs, for every program and mode, a row of processes on one
// data folder, as the tests' random runs do (series 0 is theirs).  A run
// that crashes, hangs, fails, draws a sanitizer report or leaves the store
// unsound is reported with its scripts, kept beside the tests' own.
//
// --measure takes a screenshot after every line of the scripts and tells,
// for each program: how many runs went to the end of their script (or to
// its last line) rather than ending early, how many reached a page other than the main menu, for
// how many of their lines, and how many different screens of such pages
// they saw.  A screen is the main menu when it differs in few pixels from
// one of the main menu's own screenshots (taken at the start of the run,
// and on a fresh store in both orientations): the name of a profile or a
// radio button may change on it, a page shows far more.  And how many runs
// changed the stored records (the first from what a fresh start stores).  --shots FOLDER
// keeps the screenshots, the script that took them and what each showed.
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "harness.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

constexpr int kTimeoutMs = 120000;
// The share of a screen's pixels that may differ from the main menu's and
// still be the main menu: the profile's name and the radio buttons are less.
constexpr double kMainMenuShare = 0.04;

struct Options {
    int firstSeries = 0, seriesCount = 1;
    int commands = kFuzzSegmentCommands, segments = kFuzzSegments;
    int jobs = 4;
    bool measure = false;
    std::string shots;  // where to keep the screenshots and what each showed
    std::set<std::string> programs;
    std::set<int> modes;
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

bool ReadImage(const std::string& path, Image* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;
    out->width = int(image.width);
    out->height = int(image.height);
    out->pixels.resize(size_t(out->width) * size_t(out->height));
    if (!png_image_finish_read(&image, nullptr, out->pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

double DifferingShare(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return 1.0;
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
    return double(differ) / double(std::max<size_t>(a.pixels.size(), 1));
}

bool IsMainMenu(const Image& shot, const std::vector<Image>& menus) {
    for (const Image& menu : menus)
        if (DifferingShare(shot, menu) < kMainMenuShare) return true;
    return false;
}

// What one run (one process) did.
struct Depth {
    int lines = 0;      // of its script
    int ran = 0;        // lines it ran before it ended
    int offMenu = 0;    // lines after which a page other than the main menu was up
    std::set<uint64_t> screens;  // the pages' screens it saw
};

uint64_t Hash(const Image& image) {
    uint64_t h = 1469598103934665603ull ^ uint64_t(image.width) << 32 ^ uint64_t(image.height);
    for (uint32_t p : image.pixels) h = (h ^ p) * 1099511628211ull;
    return h;
}

// The script with a screenshot before its first line and after every line.
std::string WithScreenshots(const std::string& script, const std::string& folder, int* lines) {
    std::ostringstream out;
    std::istringstream in(script);
    int n = 0;
    out << "screenshot " << folder << "/0.png\n";
    for (std::string line; std::getline(in, line);)
        out << line << "\nscreenshot " << folder << "/" << ++n << ".png\n";
    *lines = n;
    return out.str();
}

// A fresh start: its main menu in both orientations, and the records it
// stores.
struct Fresh {
    std::vector<Image> menus;
    std::string records;
};

Fresh FreshStart(const ProgramCase& program, Screen screen) {
    TempFolder data(program.name + "-menu");
    const std::string script = "screenshot " + data.path() + "/a.png\nrotate\nscreenshot " + data.path() + "/b.png\n";
    RunProgram(program, script, screen, data.path(), KillPlan{}, kTimeoutMs);
    Fresh fresh;
    for (const char* name : {"/a.png", "/b.png"}) {
        Image image;
        if (ReadImage(data.path() + name, &image)) fresh.menus.push_back(std::move(image));
    }
    fresh.records = ReadBytes(KeyFile(program, data.path()));
    return fresh;
}

Depth Measure(const std::string& folder, int lines, const std::vector<Image>& freshMenus, bool log) {
    Depth depth;
    std::ostringstream seen;
    depth.lines = lines;
    std::vector<Image> menus = freshMenus;
    Image start;
    if (ReadImage(folder + "/0.png", &start)) menus.push_back(std::move(start));
    for (int i = 1; i <= lines; ++i) {
        Image shot;
        if (!ReadImage(folder + "/" + std::to_string(i) + ".png", &shot)) break;
        depth.ran = i;
        const bool menu = IsMainMenu(shot, menus);
        seen << i << (menu ? " main menu\n" : " page\n");
        if (menu) continue;
        ++depth.offMenu;
        depth.screens.insert(Hash(shot));
    }
    if (log) std::ofstream(folder + "/seen.txt") << seen.str();
    return depth;
}

struct Job {
    const ProgramCase* program;
    int mode;
    int series;
};

struct Totals {
    int runs = 0, toTheEnd = 0, offMenu = 0, stored = 0;
    long lines = 0, ran = 0, offMenuLines = 0, screens = 0;
    int faults = 0;
};

std::mutex Lock;  // the store check (the layer's registry is one) and the output

bool RunJob(const Job& job, const Options& options, const Fresh& fresh, Totals* totals) {
    const Screen screen = kScreens[job.mode - 1];
    TempFolder data(job.program->name);
    std::vector<std::string> kept;
    for (int segment = 0; segment < options.segments; ++segment) {
        const std::string script = FuzzScript(*job.program, job.mode, segment, options.commands, job.series);
        const std::string name = job.program->name + "_mode" + std::to_string(job.mode) + "_series" +
                                 std::to_string(job.series) + "_" + std::to_string(segment);
        std::string run = script;
        int lines = 0;
        const std::string shots =
            options.shots.empty() ? data.path() + "/shots" + std::to_string(segment) : options.shots + "/" + name;
        if (options.measure) {
            fs::create_directories(shots);
            run = WithScreenshots(script, shots, &lines);
            if (!options.shots.empty()) std::ofstream(shots + "/script.txt") << run;
        }
        const std::string key = KeyFile(*job.program, data.path());
        const std::string before = fs::exists(key) ? ReadBytes(key) : fresh.records;
        RunResult result = RunProgram(*job.program, run, screen, data.path(), KillPlan{}, kTimeoutMs);
        kept.push_back(KeepScript(name, script));
        std::string fault = RunFault(result);
        std::lock_guard<std::mutex> hold(Lock);
        if (fault.empty()) fault = StoreFault(*job.program, data.path(), false);
        if (options.measure) {
            const Depth depth = Measure(shots, lines, fresh.menus, !options.shots.empty());
            ++totals->runs;
            totals->stored += ReadBytes(key) != before;
            // The last line may be the close the script ends on.
            totals->toTheEnd += depth.ran >= depth.lines - 1;
            totals->offMenu += depth.offMenu > 0;
            totals->lines += depth.lines;
            totals->ran += depth.ran;
            totals->offMenuLines += depth.offMenu;
            totals->screens += long(depth.screens.size());
            if (options.shots.empty()) fs::remove_all(shots);
        }
        if (!fault.empty()) {
            ++totals->faults;
            std::printf("FAULT %s in mode %d, series %d, process %d of the row: %s\n", job.program->name.c_str(),
                        job.mode, job.series, segment + 1, fault.c_str());
            std::printf("run again, in order on one data folder:\n  d=$(mktemp -d); for s in");
            for (const std::string& k : kept) std::printf(" %s", k.c_str());
            std::printf("; do LUMENFOLD_SCREEN=%dx%d LUMENFOLD_SCRIPT=$s XDG_DATA_HOME=$d %s; done\n\n", screen.width,
                        screen.height, job.program->binary.c_str());
            std::fflush(stdout);
            return false;
        }
    }
    for (const std::string& k : kept) fs::remove(k);
    return true;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--measure") {
            o->measure = true;
            continue;
        }
        if (!value) return false;
        ++i;
        if (a == "--shots") {
            o->shots = fs::absolute(value).string();
            o->measure = true;
        } else if (a == "--series") {
            const std::string v = value;
            const size_t colon = v.find(':');
            o->firstSeries = std::atoi(v.substr(0, colon).c_str());
            o->seriesCount = colon == std::string::npos ? 1 : std::atoi(v.substr(colon + 1).c_str());
        } else if (a == "--commands") {
            o->commands = std::atoi(value);
        } else if (a == "--segments") {
            o->segments = std::atoi(value);
        } else if (a == "--jobs") {
            o->jobs = std::max(1, std::atoi(value));
        } else if (a == "--programs") {
            for (const std::string& p : Split(value)) o->programs.insert(p);
        } else if (a == "--modes") {
            for (const std::string& m : Split(value)) o->modes.insert(std::atoi(m.c_str()));
        } else {
            return false;
        }
    }
    return o->commands > 0 && o->segments > 0 && o->seriesCount > 0;
}

int Main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: robustness_explore [--series FIRST:COUNT] [--commands N] [--segments N] "
                     "[--programs a,b] [--modes 1,2] [--jobs N] [--measure] [--shots FOLDER]\n");
        return 2;
    }
    std::vector<Job> jobs;
    std::map<std::string, Totals> totals;
    std::map<std::pair<std::string, int>, Fresh> fresh;
    for (const ProgramCase& p : Programs()) {
        if (!options.programs.empty() && !options.programs.count(p.name)) continue;
        totals[p.name];
        for (int mode = 1; mode <= 6; ++mode) {
            if (!options.modes.empty() && !options.modes.count(mode)) continue;
            fresh[{p.name, mode}] = FreshStart(p, kScreens[mode - 1]);
            for (int s = 0; s < options.seriesCount; ++s) jobs.push_back({&p, mode, options.firstSeries + s});
        }
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < options.jobs; ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();) {
                const Job& job = jobs[i];
                RunJob(job, options, fresh.at({job.program->name, job.mode}), &totals.at(job.program->name));
            }
        });
    for (std::thread& w : workers) w.join();

    int faults = 0;
    for (const auto& [name, t] : totals) {
        faults += t.faults;
        if (!options.measure) {
            std::printf("%-10s %d faults\n", name.c_str(), t.faults);
            continue;
        }
        const double runs = std::max(t.runs, 1);
        std::printf("%-10s %4d runs: %5.1f%% to the end of the script, %5.1f%% of the lines run; "
                    "%5.1f%% reach a page, off the main menu for %5.1f%% of the lines run, "
                    "%5.1f pages' screens a run; %5.1f%% change the stored records; %d faults\n",
                    name.c_str(), t.runs, 100.0 * t.toTheEnd / runs, 100.0 * double(t.ran) / double(std::max(t.lines, 1L)),
                    100.0 * t.offMenu / runs, 100.0 * double(t.offMenuLines) / double(std::max(t.ran, 1L)),
                    double(t.screens) / runs, 100.0 * t.stored / runs, t.faults);
    }
    return faults ? 1 : 0;
}

}  // namespace
}  // namespace robust

int main(int argc, char** argv) { return robust::Main(argc, argv); }
