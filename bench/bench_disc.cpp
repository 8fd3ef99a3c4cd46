// Reads a whole full-size disc through port_disc_read in 4 MiB chunks from a
// plain image, a CISO and a GCZ, and compares each with the cheapest code that
// produces the same bytes in the same run:
//   plain: one fread loop over the image;
//   CISO:  one fread loop over the stored blocks, memset for the unstored ones;
//   GCZ:   one pass over the blocks, zlib's uncompress (or fread for raw
//          blocks) straight into the output.
// Files are read once first, so every timed run reads from the page cache;
// each figure is the best of several runs.
//
// usage: bench_disc [--size BYTES] [--rounds N] [--keep] [DIR]

#include "disc/disc.h"
#include "baseline.h"
#include "discbuilder.h"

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

using namespace Baseline;

namespace {

constexpr uint32_t CisoBlock = 2u << 20;
constexpr uint32_t GczBlock = 32u << 10;

// A disc filled the way a game's is: most of it files, some text-like and
// compressible, some already compressed (noise), with zero padding between.
DiscBuilder::Disc benchDisc(uint64_t size)
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = size;
    const uint64_t room = size - size / 8;
    const uint64_t fileSize = std::max<uint64_t>(room / 48, 64 << 10);
    for (int i = 0; uint64_t(i + 1) * fileSize + (8u << 20) < room && i < 48; ++i) {
        DiscBuilder::File f;
        f.path = "bulk/" + std::string(i % 3 == 0 ? "audio" : "data") + std::to_string(i) + ".bin";
        f.size = fileSize - uint64_t(i) * 4096;
        f.fill = i % 5 < 2 ? DiscBuilder::Fill::Random : DiscBuilder::Fill::Text;
        f.seed = uint32_t(100 + i);
        d.files.push_back(f);
    }
    return d;
}

double seconds(const std::function<uint64_t()> &run, uint64_t expect, const char *what)
{
    const auto start = std::chrono::steady_clock::now();
    const uint64_t got = run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (got != expect)
        die(std::string(what) + ": read " + std::to_string(got) + " bytes, expected " + std::to_string(expect));
    return took.count();
}

uint64_t readerAll(const std::string &path, uint64_t size, std::vector<uint8_t> &buf)
{
    char err[PORT_DISC_ERROR_SIZE];
    PortDisc *disc = port_disc_open(path.c_str(), err, sizeof err);
    if (!disc)
        die(path + ": " + err);
    uint64_t total = 0;
    while (total < size) {
        const size_t want = size_t(std::min<uint64_t>(Chunk, size - total));
        const int64_t n = port_disc_read(disc, buf.data(), want, total);
        if (n <= 0)
            break;
        total += uint64_t(n);
    }
    port_disc_close(disc);
    return total;
}

uint64_t cisoBaseline(const std::string &path, uint64_t size, std::vector<uint8_t> &buf)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        die(path + ": cannot open");
    std::vector<uint8_t> header(0x8000);
    if (std::fread(header.data(), 1, header.size(), f) != header.size())
        die(path + ": short header");
    const uint32_t bs = le32(&header[4]);
    uint64_t total = 0;
    for (uint64_t block = 0; total < size; ++block) {
        const size_t at = size_t(total % Chunk);
        const size_t n = size_t(std::min<uint64_t>(bs, size - total));
        if (header[8 + block])
            std::fread(buf.data() + at, 1, n, f);
        else
            std::memset(buf.data() + at, 0, n);
        total += n;
        if (n < bs && header[8 + block])
            std::fseek(f, long(bs - n), SEEK_CUR);
    }
    std::fclose(f);
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    uint64_t size = DiscBuilder::FullDiscSize;
    int rounds = 3;
    bool keep = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc)
            size = std::strtoull(argv[++i], nullptr, 0);
        else if (arg == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep")
            keep = true;
        else if (arg[0] != '-')
            dir = arg;
        else
            die("usage: bench_disc [--size BYTES] [--rounds N] [--keep] [DIR]");
    }
    if (dir.empty())
        dir = (std::filesystem::temp_directory_path() / "pm-bench-disc").string();
    std::filesystem::create_directories(dir);
    // The chunk-aligned output positions below rely on this.
    if (Chunk % CisoBlock || Chunk % GczBlock)
        die("block sizes must divide the chunk size");

    const std::string plain = dir + "/bench.iso";
    const std::string ciso = dir + "/bench.ciso";
    const std::string gcz = dir + "/bench.gcz";
    const DiscBuilder::Image image(benchDisc(size));
    if (!image.isValid())
        die(image.error());
    const bool reuse = std::filesystem::exists(plain) && std::filesystem::exists(ciso)
        && std::filesystem::exists(gcz) && std::filesystem::file_size(plain) == size;
    if (!reuse) {
        std::printf("writing a %llu-byte disc as plain, CISO and GCZ into %s ...\n",
                    static_cast<unsigned long long>(size), dir.c_str());
        std::fflush(stdout);
        std::string error;
        DiscBuilder::GczOptions options;
        options.blockSize = GczBlock;
        if (!DiscBuilder::writePlain(image, plain, &error) || !DiscBuilder::writeCiso(image, ciso, CisoBlock, &error)
            || !DiscBuilder::writeGcz(image, gcz, options, &error))
            die(error);
    }
    std::printf("plain %llu bytes, CISO %llu bytes, GCZ %llu bytes\n",
                static_cast<unsigned long long>(std::filesystem::file_size(plain)),
                static_cast<unsigned long long>(std::filesystem::file_size(ciso)),
                static_cast<unsigned long long>(std::filesystem::file_size(gcz)));

    std::vector<uint8_t> buf(Chunk);
    const uint64_t plainSize = std::filesystem::file_size(plain);
    // Warm the page cache.
    freadAll(plain, buf);
    freadAll(ciso, buf);
    freadAll(gcz, buf);

    struct Row
    {
        const char *name;
        std::function<uint64_t()> baseline, reader;
        double base = 1e30, read = 1e30;
    };
    std::vector<Row> rows{
        { "plain", [&] { return freadAll(plain, buf); }, [&] { return readerAll(plain, size, buf); } },
        { "CISO", [&] { return cisoBaseline(ciso, size, buf); }, [&] { return readerAll(ciso, size, buf); } },
        { "GCZ", [&] { return inflateGcz(gcz, buf); }, [&] { return readerAll(gcz, size, buf); } },
    };
    for (int r = 0; r < rounds; ++r) {
        for (Row &row : rows) {
            row.base = std::min(row.base, seconds(row.baseline, row.name == std::string("plain") ? plainSize : size, row.name));
            row.read = std::min(row.read, seconds(row.reader, size, row.name));
        }
    }
    std::printf("%-6s %12s %12s %10s %10s %7s\n", "kind", "baseline s", "reader s", "base MB/s", "read MB/s", "ratio");
    for (const Row &row : rows)
        std::printf("%-6s %12.3f %12.3f %10.0f %10.0f %7.3f\n", row.name, row.base, row.read,
                    double(size) / row.base / 1e6, double(size) / row.read / 1e6, row.read / row.base);
    if (!keep) {
        std::filesystem::remove(plain);
        std::filesystem::remove(ciso);
        std::filesystem::remove(gcz);
    }
    return 0;
}
