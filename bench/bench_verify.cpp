// Times --verify of a full-size disc of poorly compressible data, as a plain
// image and as a GCZ, against md5sum of the plain image: MD5 is the slowest
// of the three hashes --verify computes and cannot be split, so md5sum is
// what reading and hashing the disc costs at the least. Each run is a process
// of its own; before every one the disk is synced and the machine left idle
// for a few seconds, and the contenders take turns within each round. Ratios
// are taken within a round; the min and median over the rounds are given,
// with each contender's times and peak memory.
//
// usage: bench_verify [--rounds N] [--pause S] [--keep] [DIR]

#include "baseline.h"
#include "discbuilder.h"
#include "runner.h"

#include <map>

using namespace Baseline;
using namespace Runner;

namespace {

// Nearly all of the disc is noise that deflate cannot shrink, so a GCZ of it
// holds its blocks raw, like a GCZ of a real disc's compressed video and audio.
DiscBuilder::Disc noiseDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    const uint64_t fileSize = 40u << 20;
    for (int i = 0; uint64_t(i + 1) * fileSize + (16u << 20) < d.size; ++i) {
        DiscBuilder::File f;
        f.path = "stream/part" + std::to_string(i) + ".bin";
        f.size = fileSize - 4096;
        f.fill = DiscBuilder::Fill::Random;
        f.seed = uint32_t(200 + i);
        d.files.push_back(f);
    }
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options =
        parseOptions(argc, argv, { 5, 5, false, {} }, "bench_verify [--rounds N] [--pause S] [--keep] [DIR]");
    std::string dir = options.dir;
    if (dir.empty())
        dir = (std::filesystem::temp_directory_path() / "pm-bench-verify").string();
    // A folder given by the caller stays; only one made here goes again.
    const bool madeDir = std::filesystem::create_directories(dir);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = PM_EXECUTABLE;
    const std::string plain = dir + "/noise.iso";
    const std::string gcz = dir + "/noise.gcz";

    std::printf("%d rounds, %d s idle before each run; load at the start: %s\n", options.rounds, options.pause,
                loadAverage().c_str());
    if (!std::filesystem::exists(plain) || !std::filesystem::exists(gcz)) {
        std::printf("writing a full-size plain image and its GCZ into %s ...\n", dir.c_str());
        std::fflush(stdout);
        const DiscBuilder::Image image(noiseDisc());
        if (!image.isValid())
            die(image.error());
        DiscBuilder::GczOptions gczOptions;
        gczOptions.level = 1;
        std::string error;
        if (!DiscBuilder::writePlain(image, plain, &error) || !DiscBuilder::writeGcz(image, gcz, gczOptions, &error))
            die(error);
    }
    std::printf("plain %llu bytes, GCZ %llu bytes\n",
                static_cast<unsigned long long>(std::filesystem::file_size(plain)),
                static_cast<unsigned long long>(std::filesystem::file_size(gcz)));
    std::vector<uint8_t> buf(Chunk);
    freadAll(plain, buf);
    freadAll(gcz, buf);

    struct Contender
    {
        const char *name;
        std::vector<std::string> args;
    };
    std::vector<Contender> contenders{
        { "md5sum plain", { "md5sum", plain } },
        { "--verify plain", { program, "--verify", plain } },
        { "--verify GCZ", { program, "--verify", gcz } },
    };
    const std::string dolphin = findDolphinTool();
    if (!dolphin.empty())
        contenders.push_back({ "dolphin-tool GCZ", { dolphin, "verify", "-u", dir + "/dolphin-user", "-i", gcz } });
    std::map<std::string, std::vector<Usage>> runs;
    for (int r = 0; r < options.rounds; ++r) {
        for (const Contender &c : contenders) {
            sync();
            sleep(unsigned(options.pause));
            runs[c.name].push_back(spawn(c.args));
        }
        std::printf("round %d done, load %s\n", r + 1, loadAverage().c_str());
        std::fflush(stdout);
    }

    std::printf("\n%-16s %8s %8s %8s %8s %9s\n", "", "min s", "median s", "user s", "sys s", "peak MiB");
    for (const Contender &c : contenders) {
        std::vector<double> wall, user, sys;
        double rss = 0;
        for (const Usage &u : runs[c.name]) {
            wall.push_back(u.wall);
            user.push_back(u.user);
            sys.push_back(u.sys);
            rss = std::max(rss, u.rssMiB);
        }
        std::printf("%-16s %8.3f %8.3f %8.3f %8.3f %9.1f\n", c.name, *std::min_element(wall.begin(), wall.end()),
                    median(wall), median(user), median(sys), rss);
    }
    auto ratio = [&](const char *a, const char *b, const char *target) {
        std::vector<double> per;
        for (int r = 0; r < options.rounds; ++r)
            per.push_back(runs[a][size_t(r)].wall / runs[b][size_t(r)].wall);
        std::printf("%-30s min %.3f, median %.3f (target %s)\n", (std::string(a) + " / " + b).c_str(),
                    *std::min_element(per.begin(), per.end()), median(per), target);
    };
    std::printf("\nratios within each round:\n");
    ratio("--verify plain", "md5sum plain", "<= 1.15");
    // 0.45 of the emulator's verifier on this disc, which was measured at
    // 13.0 s against md5sum's 2.8 s on the same machine: 0.45 * 13.0 / 2.8.
    ratio("--verify GCZ", "md5sum plain", "<= 2.09");
    if (!dolphin.empty())
        ratio("--verify GCZ", "dolphin-tool GCZ", "<= 0.45");
    double peak = 0;
    for (const char *name : { "--verify plain", "--verify GCZ" }) {
        for (const Usage &u : runs[name])
            peak = std::max(peak, u.rssMiB);
    }
    std::printf("peak memory of --verify: %.1f MiB (target < 64 MiB)\n", peak);
    std::printf("load at the end: %s\n", loadAverage().c_str());
    if (!options.keep) {
        removeTree(plain);
        removeTree(gcz);
        removeTree(dir + "/dolphin-user");
        std::error_code ignored;
        if (madeDir)
            std::filesystem::remove(dir, ignored);
    }
    return 0;
}
