// Runs an executable as a child process in a folder of its own, with an
// environment the test chooses, and collects its exit code and its two
// output streams.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lftest {

struct ChildRun {
    int exitCode = -1;  // -1: killed by a signal or by the safety net
    std::string out;
    std::string err;
    std::string dir;  // the working folder, kept for the caller's files
};

inline std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder under the test's temporary folder; empty on failure.
inline std::string FreshFolder(const char* stem) {
    std::string templ = ::testing::TempDir() + "/" + stem + "-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        ADD_FAILURE() << "mkdtemp failed";
        return std::string();
    }
    return buf.data();
}

// Our environment without the variables named in `drop` (whole names, or
// prefixes ending in '*'), then `set` on top.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& drop,
                                                 const std::map<std::string, std::string>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        std::string name = v.substr(0, v.find('='));
        bool dropped = set.count(name) > 0;
        for (const std::string& d : drop) {
            bool prefix = !d.empty() && d.back() == '*';
            dropped = dropped || (prefix ? name.rfind(d.substr(0, d.size() - 1), 0) == 0 : name == d);
        }
        if (!dropped) env.push_back(v);
    }
    for (const auto& [k, v] : set) env.push_back(k + "=" + v);
    return env;
}

// Runs `argv` in `dir` with the environment `env`; standard input is empty.
inline ChildRun RunChild(const std::vector<std::string>& argv, std::vector<std::string> env, const std::string& dir) {
    ChildRun run;
    run.dir = dir;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);

    std::string outPath = dir + "/.out.txt", errPath = dir + "/.err.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int in = open("/dev/null", O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    // A safety net against a hung run, not a measurement.
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << argv[0] << " did not finish";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFileText(outPath);
    run.err = ReadFileText(errPath);
    return run;
}

}  // namespace lftest
