#ifndef PELLMELL_BENCH_RUNNER_H
#define PELLMELL_BENCH_RUNNER_H

// Running the contenders of a benchmark as processes of their own, and
// summing up their times.

#include "baseline.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Runner {

using Baseline::die;

struct Usage
{
    double wall = 0, user = 0, sys = 0;
    double rssMiB = 0;
};

inline double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs a program and waits; its wall, user and system time and peak memory.
inline Usage spawn(const std::vector<std::string> &args, bool mustSucceed = true)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        die("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage r{};
    if (wait4(pid, &status, 0, &r) != pid)
        die("lost " + args[0]);
    Usage u;
    u.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    u.user = seconds(r.ru_utime);
    u.sys = seconds(r.ru_stime);
    u.rssMiB = double(r.ru_maxrss) / 1024;
    if (mustSucceed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        die(args[0] + " " + (args.size() > 1 ? args[1] : "") + " failed");
    return u;
}

inline void removeTree(const std::string &path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

inline std::string loadAverage()
{
    FILE *f = std::fopen("/proc/loadavg", "r");
    char line[128] = "?";
    if (f) {
        if (!std::fgets(line, sizeof line, f))
            std::strcpy(line, "?");
        std::fclose(f);
    }
    std::string s = line;
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The emulator's own disc tool, the yardstick of extraction and verifying.
// Debian installs it among the games, which a PATH may leave out; empty when
// it is not installed.
inline std::string findDolphinTool()
{
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    path += ":/usr/games";
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find(':', start), path.size());
        const std::string candidate = path.substr(start, end - start) + "/dolphin-tool";
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    std::printf("dolphin-tool is not installed (Debian package dolphin-emu): its rows are skipped\n");
    return {};
}

} // namespace Runner

#endif
