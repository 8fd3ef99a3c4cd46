#ifndef PELLMELL_BENCH_BASELINE_H
#define PELLMELL_BENCH_BASELINE_H

// The baselines the benchmarks measure against: the cheapest code that moves
// or decodes the same bytes, with nothing of ours in the way.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Baseline {

constexpr size_t Chunk = 4u << 20;

[[noreturn]] inline void die(const std::string &message)
{
    std::fprintf(stderr, "bench: %s\n", message.c_str());
    std::exit(1);
}

// The options every benchmark takes: --rounds N, --pause SECONDS, --keep and
// the folder to work in; anything else ends the run with the usage line.
struct Options
{
    int rounds;
    int pause;
    bool keep = false;
    std::string dir;
};

inline Options parseOptions(int argc, char **argv, Options options, const std::string &usage)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--pause" && i + 1 < argc)
            options.pause = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--keep")
            options.keep = true;
        else if (!arg.empty() && arg[0] != '-')
            options.dir = arg;
        else
            die("usage: " + usage);
    }
    return options;
}

inline uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint64_t le64(const uint8_t *p)
{
    return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

// One fread loop over the file in chunks into buf (at least Chunk bytes).
inline uint64_t freadAll(const std::string &path, std::vector<uint8_t> &buf)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        die(path + ": cannot open");
    uint64_t total = 0;
    size_t n;
    while ((n = std::fread(buf.data(), 1, Chunk, f)) > 0)
        total += n;
    std::fclose(f);
    return total;
}

// Every block of a GCZ read and decoded into buf (at least Chunk bytes) in one
// pass: zlib's uncompress, or fread for blocks stored raw. Returns the bytes
// decoded.
inline uint64_t inflateGcz(const std::string &path, std::vector<uint8_t> &buf)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        die(path + ": cannot open");
    uint8_t head[32];
    if (std::fread(head, 1, 32, f) != 32)
        die(path + ": short header");
    const uint64_t compressed = le64(head + 8);
    const uint32_t bs = le32(head + 24);
    const uint32_t count = le32(head + 28);
    std::vector<uint8_t> table(size_t(count) * 12);
    if (std::fread(table.data(), 1, table.size(), f) != table.size())
        die(path + ": short table");
    std::vector<uint8_t> packed(bs + bs / 8 + 256);
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t pointer = le64(&table[size_t(i) * 8]);
        const uint64_t start = pointer & ~(1ull << 63);
        const uint64_t end = i + 1 < count ? le64(&table[size_t(i + 1) * 8]) & ~(1ull << 63) : compressed;
        const size_t stored = size_t(end - start);
        uint8_t *out = buf.data() + total % Chunk;
        if (pointer >> 63) {
            total += std::fread(out, 1, stored, f);
        } else {
            if (std::fread(packed.data(), 1, stored, f) != stored)
                die(path + ": short block");
            uLongf len = bs;
            if (uncompress(out, &len, packed.data(), uLong(stored)) != Z_OK)
                die(path + ": bad block");
            total += len;
        }
    }
    std::fclose(f);
    return total;
}

} // namespace Baseline

#endif
