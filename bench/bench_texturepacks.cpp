// Scans a generated textures folder as the window does on each activation
// and compares it with `find DIR -type f` over the same tree in the same run:
// 200 packs of 250 textures each (50,000), spread over nested folders, with
// mip-map levels, notes and other files beside them that the scan must look
// at and leave out. The tree is made once; every timed run reads it from the
// page cache. Runs alternate between the two contenders; before each one the
// disk is synced and the machine left alone for a moment. Each figure is the
// best and the median of the rounds.
//
// usage: bench_texturepacks [--rounds N] [--pause SECONDS] [--keep] [DIR]

#include "paths/texturepacks.h"
#include "baseline.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using Baseline::die;

namespace {

constexpr int Packs = 200;
constexpr int TexturesPerPack = 250;

void touch(const std::filesystem::path &path)
{
    std::ofstream f(path);
    if (!f)
        die(path.string() + ": cannot create");
    f << 'x';
}

// Returns the number of plain files made.
int makeTree(const std::filesystem::path &root)
{
    int files = 0;
    for (int p = 0; p < Packs; ++p) {
        const std::filesystem::path pack = root / ("Pack " + std::to_string(p));
        for (int t = 0; t < TexturesPerPack; ++t) {
            // Five folders per pack, one level deeper every other one.
            const int bucket = t % 5;
            std::filesystem::path folder = pack / ("part" + std::to_string(bucket));
            if (bucket % 2)
                folder /= "nested";
            std::filesystem::create_directories(folder);
            char name[64];
            std::snprintf(name, sizeof name, "tex1_%dx%d_%08x_%d.%s", 64 << (t % 3), 64, p * 1000 + t, t % 14,
                          t % 7 ? "png" : "dds");
            touch(folder / name);
            ++files;
            if (t % 4 == 0) {
                std::snprintf(name, sizeof name, "tex1_%dx%d_%08x_%d_mip1.png", 64, 64, p * 1000 + t, t % 14);
                touch(folder / name);
                ++files;
            }
        }
        touch(pack / "README.txt");
        touch(pack / "preview.jpg");
        touch(pack / "part0" / "tex1_backup.png.bak");
        files += 3;
    }
    return files;
}

void settle(int pauseSeconds)
{
    sync();
    if (pauseSeconds > 0)
        sleep(unsigned(pauseSeconds));
}

double timed(void (*run)(const std::string &), const std::string &dir)
{
    const auto start = std::chrono::steady_clock::now();
    run(dir);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void runFind(const std::string &dir)
{
    const pid_t pid = fork();
    if (pid < 0)
        die("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, 1) < 0)
            _exit(127);
        execlp("find", "find", dir.c_str(), "-type", "f", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die("find failed");
}

int scanned = 0;

void runScan(const std::string &dir)
{
    scanned = 0;
    for (const TexturePack &pack : TexturePacks::scan(QString::fromStdString(dir)))
        scanned += pack.textures;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Baseline::Options options = Baseline::parseOptions(
        argc, argv, {7, 3, false, {}}, "bench_texturepacks [--rounds N] [--pause SECONDS] [--keep] [DIR]");
    const int rounds = options.rounds;
    const int pause = options.pause;
    const bool keep = options.keep;
    std::string dir = options.dir;
    if (dir.empty())
        dir = (std::filesystem::temp_directory_path() / "pm-bench-textures").string();
    const std::string tree = dir + "/textures";
    std::error_code ec;
    std::filesystem::remove_all(tree, ec);
    std::filesystem::create_directories(tree);
    const int files = makeTree(tree);
    std::printf("tree: %d packs, %d textures, %d files in all\n", Packs, Packs * TexturesPerPack, files);

    // Once each untimed, so both start from a warm cache.
    runFind(tree);
    runScan(tree);
    if (scanned != Packs * TexturesPerPack)
        die("the scan counted " + std::to_string(scanned) + " textures");

    std::vector<double> findTimes, scanTimes;
    for (int r = 0; r < rounds; ++r) {
        settle(pause);
        findTimes.push_back(timed(runFind, tree));
        settle(pause);
        scanTimes.push_back(timed(runScan, tree));
    }

    const double findBest = *std::min_element(findTimes.begin(), findTimes.end());
    const double scanBest = *std::min_element(scanTimes.begin(), scanTimes.end());
    std::printf("find -type f:        best %7.1f ms, median %7.1f ms\n", findBest * 1e3, median(findTimes) * 1e3);
    std::printf("TexturePacks::scan:  best %7.1f ms, median %7.1f ms\n", scanBest * 1e3, median(scanTimes) * 1e3);
    std::printf("ratio scan/find:     best %.2f, median %.2f (target at most 1.5)\n", scanBest / findBest,
                median(scanTimes) / median(findTimes));

    if (!keep)
        std::filesystem::remove_all(tree, ec);
    return 0;
}
