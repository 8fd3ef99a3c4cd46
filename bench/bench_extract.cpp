// Extracts a full-size synthetic disc and compares each figure with the
// cheapest way to move the same bytes in the same run:
//   plain: DiscImage::extract against cp -r of an extracted folder (the very
//          files extraction writes), against cp of the image (both copy
//          inside the kernel), and against dd bs=4M of the image (a copy
//          through user space in chunks of the extraction's size, holes
//          written out);
//   GCZ:   DiscImage::extract against reading and inflating every block into
//          memory, without writing anything.
// Then the command line itself: the peak memory of --extract (from the
// child's rusage) and the time of --inspect against --help.
// Images are read once first so every timed run reads from the page cache;
// written files are flushed (untimed) before each timed run, so no run pays
// for another's writeback. Each figure is the best and the median of
// several rounds (the MB/s are of the files' bytes).
//
// usage: bench_extract [--rounds N] [--keep] [DIR]

#include "disc/discimage.h"
#include "baseline.h"
#include "discbuilder.h"

#include <QCoreApplication>
#include <QDir>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Baseline;

namespace {

constexpr uint32_t GczBlock = 32u << 10;

// Most of the disc is files, as on a real one: some text-like, some noise
// that deflate cannot shrink, zero padding between.
DiscBuilder::Disc benchDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    const uint64_t room = d.size - d.size / 8;
    const uint64_t fileSize = room / 48;
    for (int i = 0; uint64_t(i + 1) * fileSize + (8u << 20) < room && i < 48; ++i) {
        DiscBuilder::File f;
        f.path = std::string(i % 3 == 0 ? "audio/stream" : "data/pack") + std::to_string(i) + ".bin";
        f.size = fileSize - uint64_t(i) * 4096;
        f.fill = i % 5 < 2 ? DiscBuilder::Fill::Random : DiscBuilder::Fill::Text;
        f.seed = uint32_t(100 + i);
        d.files.push_back(f);
    }
    return d;
}

double seconds(const std::function<void()> &run)
{
    sync();
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs a program and waits; its exit code, and its peak resident set in KiB.
int spawn(const std::vector<std::string> &args, long *maxRssKiB = nullptr, bool quiet = true)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        die("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        die("lost " + args[0]);
    if (maxRssKiB)
        *maxRssKiB = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void extractOrDie(const std::string &image, const std::string &target)
{
    const std::atomic<bool> cancel{ false };
    QString error;
    if (DiscImage::extract(QString::fromStdString(image), QString::fromStdString(target), {}, cancel, &error)
        != DiscImage::Done)
        die(image + ": " + error.toStdString());
}

void removeTree(const std::string &path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    bool keep = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep")
            keep = true;
        else if (arg[0] != '-')
            dir = arg;
        else
            die("usage: bench_extract [--rounds N] [--keep] [DIR]");
    }
    if (dir.empty())
        dir = (std::filesystem::temp_directory_path() / "pm-bench-extract").string();
    std::filesystem::create_directories(dir);
    const std::string plain = dir + "/bench.iso";
    const std::string gcz = dir + "/bench.gcz";
    const std::string out = dir + "/out";
    const std::string copy = dir + "/copy";
    removeTree(out);
    removeTree(copy);

    const DiscBuilder::Image image(benchDisc());
    if (!image.isValid())
        die(image.error());
    if (!std::filesystem::exists(plain) || !std::filesystem::exists(gcz)
        || std::filesystem::file_size(plain) != image.size()) {
        std::printf("writing a %llu-byte disc as plain and GCZ into %s ...\n",
                    static_cast<unsigned long long>(image.size()), dir.c_str());
        std::fflush(stdout);
        std::string error;
        DiscBuilder::GczOptions options;
        options.blockSize = GczBlock;
        if (!DiscBuilder::writePlain(image, plain, &error) || !DiscBuilder::writeGcz(image, gcz, options, &error))
            die(error);
    }
    const DiscImage::Info info = DiscImage::inspect(QString::fromStdString(plain));
    if (!info.usable)
        die(info.error.toStdString());
    std::printf("disc %llu bytes, %d files of %lld bytes; GCZ %llu bytes\n",
                static_cast<unsigned long long>(image.size()), info.fileCount, info.totalBytes,
                static_cast<unsigned long long>(std::filesystem::file_size(gcz)));
    std::vector<uint8_t> buf(Chunk);
    freadAll(plain, buf);
    freadAll(gcz, buf);

    // cp -r copies a folder extracted before the rounds, so that every timed
    // run, extraction or copy, reads cached bytes and writes fresh files.
    const std::string ref = dir + "/ref";
    removeTree(ref);
    extractOrDie(plain, ref);
    std::vector<double> extractPlain, cpImage, cpTree, ddImage, extractGcz, inflate;
    for (int r = 0; r < rounds; ++r) {
        extractPlain.push_back(seconds([&] { extractOrDie(plain, out); }));
        removeTree(out);
        cpTree.push_back(seconds([&] {
            if (spawn({ "cp", "-r", ref, copy }) != 0)
                die("cp -r failed");
        }));
        removeTree(copy);
        cpImage.push_back(seconds([&] {
            if (spawn({ "cp", plain, copy }) != 0)
                die("cp failed");
        }));
        removeTree(copy);
        ddImage.push_back(seconds([&] {
            if (spawn({ "dd", "if=" + plain, "of=" + copy, "bs=4M", "status=none" }) != 0)
                die("dd failed");
        }));
        removeTree(copy);
        extractGcz.push_back(seconds([&] { extractOrDie(gcz, out); }));
        removeTree(out);
        inflate.push_back(seconds([&] { inflateGcz(gcz, buf); }));
    }
    removeTree(ref);

    const double mb = double(info.totalBytes) / 1e6;
    std::printf("\n%-30s %8s %8s %8s %8s\n", "", "best s", "median s", "worst s", "best MB/s");
    auto row = [mb](const char *what, std::vector<double> &t) {
        std::sort(t.begin(), t.end());
        std::printf("%-30s %8.3f %8.3f %8.3f %8.0f\n", what, t.front(), t[t.size() / 2], t.back(), mb / t.front());
    };
    row("extract from plain", extractPlain);
    row("cp -r of an extracted folder", cpTree);
    row("cp of the plain image", cpImage);
    row("dd bs=4M of the plain image", ddImage);
    row("extract from GCZ", extractGcz);
    row("inflate every GCZ block", inflate);
    auto ratio = [](const std::vector<double> &a, const std::vector<double> &b) {
        return std::make_pair(a.front() / b.front(), a[a.size() / 2] / b[b.size() / 2]);
    };
    const auto [tree, treeMedian] = ratio(extractPlain, cpTree);
    const auto [img, imgMedian] = ratio(extractPlain, cpImage);
    const auto [z, zMedian] = ratio(extractGcz, inflate);
    std::printf("ratio plain extract / cp -r folder: best %.3f, median %.3f (target <= 1.25)\n", tree, treeMedian);
    std::printf("ratio plain extract / cp image:     best %.3f, median %.3f\n", img, imgMedian);
    const auto [dd, ddMedian] = ratio(extractPlain, ddImage);
    std::printf("ratio plain extract / dd bs=4M:     best %.3f, median %.3f\n", dd, ddMedian);
    std::printf("ratio GCZ extract / inflate:        best %.3f, median %.3f (target <= 1.3)\n", z, zMedian);

    // The command line: peak memory of a whole --extract run.
    const std::string program = PM_EXECUTABLE;
    long rssPlain = 0, rssGcz = 0, rssHelp = 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    sync();
    if (spawn({ program, "--extract", plain, out }, &rssPlain) != 0)
        die("--extract of the plain image failed");
    removeTree(out);
    sync();
    if (spawn({ program, "--extract", gcz, out }, &rssGcz) != 0)
        die("--extract of the GCZ failed");
    removeTree(out);
    spawn({ program, "--help" }, &rssHelp);
    std::printf("\npeak memory: --extract plain %.1f MiB, --extract GCZ %.1f MiB, --help %.1f MiB (target < 64 MiB)\n",
                double(rssPlain) / 1024, double(rssGcz) / 1024, double(rssHelp) / 1024);

    // --inspect reads the header and the table only; --help is the program's
    // own start-up and nothing else.
    double inspect = 1e30, help = 1e30;
    for (int r = 0; r < 10; ++r) {
        inspect = std::min(inspect, seconds([&] {
                               if (spawn({ program, "--inspect", plain }) != 0)
                                   die("--inspect failed");
                           }));
        help = std::min(help, seconds([&] { spawn({ program, "--help" }); }));
    }
    std::printf("--inspect %.4f s, --help %.4f s, ratio %.3f\n", inspect, help, inspect / help);

    if (!keep) {
        std::filesystem::remove(plain);
        std::filesystem::remove(gcz);
        std::filesystem::remove(dir);
    }
    return 0;
}
