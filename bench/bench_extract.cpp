// Times the command line's --extract of full-size discs against the cheapest
// ways to move or decode the same bytes, each run a separate process:
//   plain image: against cp of the image, and cp -r of a folder extracted
//                before the rounds (the very files extraction writes); and,
//                as extraction puts its files on the disk before the folder
//                takes its name, against cp -r followed by sync (both
//                durable), and against itself without that flush;
//   CISO (2 MiB blocks): against cp of the plain image;
//   GCZ (32 KiB blocks): against the GameCube emulator's own converter
//                (dolphin-tool convert to ISO, when installed), against
//                inflating every block with zlib on one thread, writing
//                nothing, and against itself without its block checksums.
// Two discs: the synthetic one of the tests (text-like and noise files), and
// one whose files are slices of this machine's shared libraries.
// Before every timed run the earlier outputs are removed, the disk is synced
// and the machine left idle for a few seconds, which is the state a user
// starts an extraction in; the contenders take turns within each round. Every
// ratio is taken within a round and given as the min and median over the
// rounds, with each contender's wall, user and system time and peak memory.
//
// With --durable, only the plain image of the synthetic disc and the rows
// that weigh the flush.
//
// usage: bench_extract [--durable] [--rounds N] [--pause S] [--keep] [DIR]

#include "disc/discimage.h"
#include "baseline.h"
#include "runner.h"
#include "discbuilder.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Baseline;
using namespace Runner;

namespace {

constexpr uint32_t GczBlock = 32u << 10;
constexpr uint32_t CisoBlock = 2u << 20;

// Most of the disc is files, as on a real one: some text-like, some noise
// that deflate cannot shrink, zero padding between; or, with holes, files of
// zeros to be filled in afterwards.
DiscBuilder::Disc benchDisc(bool holes)
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    const uint64_t room = d.size - d.size / 8;
    const uint64_t fileSize = room / 48;
    for (int i = 0; uint64_t(i + 1) * fileSize + (8u << 20) < room && i < 48; ++i) {
        DiscBuilder::File f;
        f.path = std::string(i % 3 == 0 ? "audio/stream" : "data/pack") + std::to_string(i) + ".bin";
        f.size = fileSize - uint64_t(i) * 4096;
        f.fill = holes ? DiscBuilder::Fill::Zero : i % 5 < 2 ? DiscBuilder::Fill::Random : DiscBuilder::Fill::Text;
        f.seed = uint32_t(100 + i);
        d.files.push_back(f);
    }
    return d;
}

// Feeds the bytes of this machine's shared libraries, one after another and
// round again, to stand in for real game files.
class LibraryBytes
{
public:
    LibraryBytes()
    {
        for (const char *dir : { "/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib", "/lib" }) {
            std::error_code ec;
            for (const auto &e : std::filesystem::directory_iterator(dir, ec)) {
                const std::string name = e.path().filename().string();
                if (e.is_regular_file(ec) && !e.is_symlink(ec) && name.find(".so") != std::string::npos
                    && e.file_size(ec) > (64u << 10))
                    m_files.push_back(e.path().string());
            }
            if (m_files.size() > 20)
                break;
        }
        std::sort(m_files.begin(), m_files.end());
        if (m_files.empty())
            die("no shared libraries found to fill a disc with");
    }

    void read(uint8_t *dst, size_t len)
    {
        while (len > 0) {
            if (!m_file) {
                m_file = std::fopen(m_files[m_next++ % m_files.size()].c_str(), "rb");
                if (!m_file)
                    continue;
            }
            const size_t n = std::fread(dst, 1, len, m_file);
            dst += n;
            len -= n;
            if (len > 0) {
                std::fclose(m_file);
                m_file = nullptr;
            }
        }
    }

    ~LibraryBytes()
    {
        if (m_file)
            std::fclose(m_file);
    }

private:
    std::vector<std::string> m_files;
    size_t m_next = 0;
    FILE *m_file = nullptr;
};

void writeAt(FILE *f, uint64_t at, const void *data, size_t len, const std::string &path)
{
    if (fseeko(f, off_t(at), SEEK_SET) != 0 || std::fwrite(data, 1, len, f) != len)
        die(path + ": cannot write");
}

FILE *openOrDie(const std::string &path, const char *mode)
{
    FILE *f = std::fopen(path.c_str(), mode);
    if (!f)
        die(path + ": cannot open");
    return f;
}

void putLe(std::vector<uint8_t> &b, size_t at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A CISO of the plain image: blocks with any byte set are stored.
void writeCiso(const std::string &plain, const std::string &path)
{
    FILE *in = openOrDie(plain, "rb");
    FILE *out = openOrDie(path, "wb");
    std::vector<uint8_t> head(0x8000, 0);
    std::memcpy(head.data(), "CISO", 4);
    putLe(head, 4, CisoBlock, 4);
    std::vector<uint8_t> block(CisoBlock);
    uint64_t stored = 0;
    for (size_t i = 0; i < 32760; ++i) {
        const size_t n = std::fread(block.data(), 1, CisoBlock, in);
        if (n == 0)
            break;
        std::fill(block.begin() + long(n), block.end(), 0);
        if (i == 0 || std::any_of(block.begin(), block.end(), [](uint8_t b) { return b != 0; })) {
            head[8 + i] = 1;
            writeAt(out, 0x8000 + stored++ * CisoBlock, block.data(), CisoBlock, path);
        }
    }
    writeAt(out, 0, head.data(), head.size(), path);
    std::fclose(in);
    if (std::fclose(out) != 0)
        die(path + ": cannot write");
}

// A GCZ of the plain image, as the emulator writes one: zlib blocks, each
// kept raw where deflate cannot shrink it, with Adler-32 checksums.
void writeGcz(const std::string &plain, const std::string &path)
{
    FILE *in = openOrDie(plain, "rb");
    FILE *out = openOrDie(path, "wb");
    const uint64_t size = std::filesystem::file_size(plain);
    const uint64_t blocks = (size + GczBlock - 1) / GczBlock;
    const uint64_t dataStart = 32 + 12 * blocks;
    std::vector<uint8_t> table(size_t(12 * blocks), 0);
    std::vector<uint8_t> block(GczBlock), packed(compressBound(GczBlock));
    uint64_t position = 0;
    for (uint64_t i = 0; i < blocks; ++i) {
        const size_t n = std::fread(block.data(), 1, GczBlock, in);
        std::fill(block.begin() + long(n), block.end(), 0);
        uLongf packedLen = uLongf(packed.size());
        if (compress2(packed.data(), &packedLen, block.data(), GczBlock, 6) != Z_OK)
            die("zlib could not compress a block");
        const bool raw = packedLen >= GczBlock;
        const uint8_t *stored = raw ? block.data() : packed.data();
        const size_t storedLen = raw ? GczBlock : size_t(packedLen);
        putLe(table, size_t(8 * i), position | (raw ? 1ull << 63 : 0), 8);
        putLe(table, size_t(8 * blocks + 4 * i), adler32(adler32(0, nullptr, 0), stored, uInt(storedLen)), 4);
        writeAt(out, dataStart + position, stored, storedLen, path);
        position += storedLen;
    }
    std::vector<uint8_t> head(32, 0);
    putLe(head, 0, 0xB10BC001, 4);
    putLe(head, 8, position, 8);
    putLe(head, 16, size, 8);
    putLe(head, 24, GczBlock, 4);
    putLe(head, 28, blocks, 4);
    writeAt(out, 0, head.data(), head.size(), path);
    writeAt(out, 32, table.data(), table.size(), path);
    std::fclose(in);
    if (std::fclose(out) != 0)
        die(path + ": cannot write");
}

// The plain image of a disc; with libraries, every file's bytes come from the
// machine's shared libraries instead of the builder's fill.
void writePlain(bool libraries, const std::string &path)
{
    const DiscBuilder::Image used(benchDisc(libraries));
    if (!used.isValid())
        die(used.error());
    std::string error;
    if (!DiscBuilder::writePlain(used, path, &error))
        die(error);
    if (!libraries)
        return;
    FILE *f = openOrDie(path, "r+b");
    LibraryBytes bytes;
    std::vector<uint8_t> buf(Chunk);
    for (const DiscBuilder::Placed &e : used.entries()) {
        for (uint64_t done = 0; done < e.size;) {
            const size_t n = size_t(std::min<uint64_t>(Chunk, e.size - done));
            bytes.read(buf.data(), n);
            writeAt(f, e.offset + done, buf.data(), n, path);
            done += n;
        }
    }
    if (std::fclose(f) != 0)
        die(path + ": cannot write");
}

struct Series
{
    std::vector<Usage> runs;

    double min() const
    {
        double m = 1e30;
        for (const Usage &u : runs)
            m = std::min(m, u.wall);
        return m;
    }
};

void benchDiscKind(bool libraries, const std::string &dir, int rounds, int pause, const std::string &dolphin,
                   bool keep, bool durable)
{
    const std::string program = PM_EXECUTABLE;
    const std::string self = "/proc/self/exe";
    const std::string plain = dir + "/bench.iso";
    const std::string ciso = dir + "/bench.ciso";
    const std::string gcz = dir + "/bench.gcz";
    const std::string out = dir + "/out";
    const std::string copy = dir + "/copy";
    const std::string ref = dir + "/ref";
    for (const std::string &p : { out, copy, ref, plain, ciso, gcz })
        removeTree(p);

    std::printf("\n== %s disc: writing plain, CISO and GCZ images into %s ...\n",
                libraries ? "shared-library" : "synthetic", dir.c_str());
    std::fflush(stdout);
    writePlain(libraries, plain);
    if (!durable) {
        writeCiso(plain, ciso);
        writeGcz(plain, gcz);
    }
    const DiscImage::Info info = DiscImage::inspect(QString::fromStdString(plain));
    if (!info.usable)
        die(info.error.toStdString());
    std::printf("disc %llu bytes, %d files of %lld bytes", static_cast<unsigned long long>(std::filesystem::file_size(plain)),
                info.fileCount, info.totalBytes);
    if (!durable)
        std::printf("; CISO %llu bytes, GCZ %llu bytes", static_cast<unsigned long long>(std::filesystem::file_size(ciso)),
                    static_cast<unsigned long long>(std::filesystem::file_size(gcz)));
    std::printf("\n");
    std::vector<uint8_t> buf(Chunk);
    for (const std::string &p : { plain, ciso, gcz }) {
        if (std::filesystem::exists(p))
            freadAll(p, buf);
    }
    spawn({ program, "--extract", plain, ref });

    // The bench's own binary inflates (see main), so that it is timed as a
    // process like the others.
    const std::string me = std::filesystem::read_symlink(self).string();
    struct Contender
    {
        const char *name;
        std::vector<std::string> args;
        std::string output;
    };
    const std::string copyAndSync = "cp -r '" + ref + "' '" + copy + "' && sync";
    std::vector<Contender> contenders{
        { "--extract plain", { program, "--extract", plain, out }, out },
        { "--extract plain, no flush", { "env", "PELLMELL_EXTRACT_NO_FLUSH=1", program, "--extract", plain, out }, out },
        { "cp -r extracted + sync", { "sh", "-c", copyAndSync }, copy },
        { "cp -r extracted folder", { "cp", "-r", ref, copy }, copy },
        { "cp image", { "cp", plain, copy }, copy },
        { "--extract CISO", { program, "--extract", ciso, out }, out },
        { "--extract GCZ", { program, "--extract", gcz, out }, out },
        { "--extract GCZ, no block checks",
          { "env", "PELLMELL_EXTRACT_NO_BLOCK_CHECKS=1", program, "--extract", gcz, out }, out },
        { "zlib inflate, 1 thread", { me, "--inflate", gcz }, "" },
    };
    if (durable)
        contenders.erase(contenders.begin() + 4, contenders.end());
    if (!dolphin.empty() && !durable)
        contenders.push_back({ "dolphin-tool convert", { dolphin, "convert", "-u", dir + "/dolphin-user", "-i", gcz, "-o", copy, "-f", "iso" },
                               copy });

    std::map<std::string, Series> series;
    for (int r = 0; r < rounds; ++r) {
        for (const Contender &c : contenders) {
            removeTree(out);
            removeTree(copy);
            sync();
            sleep(unsigned(pause));
            series[c.name].runs.push_back(spawn(c.args));
        }
        std::printf("round %d done, load %s\n", r + 1, loadAverage().c_str());
        std::fflush(stdout);
    }
    removeTree(out);
    removeTree(copy);
    removeTree(ref);

    const double mb = double(info.totalBytes) / 1e6;
    std::printf("\n%-26s %8s %8s %8s %8s %9s %9s\n", "", "min s", "median s", "user s", "sys s", "peak MiB",
                "MB/s");
    for (const Contender &c : contenders) {
        const Series &s = series[c.name];
        std::vector<double> wall, user, sys;
        double rss = 0;
        for (const Usage &u : s.runs) {
            wall.push_back(u.wall);
            user.push_back(u.user);
            sys.push_back(u.sys);
            rss = std::max(rss, u.rssMiB);
        }
        std::printf("%-26s %8.3f %8.3f %8.3f %8.3f %9.1f %9.0f\n", c.name, s.min(), median(wall), median(user),
                    median(sys), rss, mb / median(wall));
    }
    auto ratio = [&](const char *what, const char *a, const char *b, const char *target) {
        if (!series.count(b)) {
            std::printf("%-44s skipped: %s is not installed\n", what, b);
            return;
        }
        std::vector<double> per;
        for (int r = 0; r < rounds; ++r)
            per.push_back(series[a].runs[size_t(r)].wall / series[b].runs[size_t(r)].wall);
        std::printf("%-44s min %.3f, median %.3f (target %s)\n", what, *std::min_element(per.begin(), per.end()),
                    median(per), target);
    };
    std::printf("\nratios within each round:\n");
    ratio("--extract plain / cp -r extracted + sync", "--extract plain", "cp -r extracted + sync", "<= 1.1");
    ratio("--extract plain, no flush / cp -r extracted", "--extract plain, no flush", "cp -r extracted folder",
          "<= 1.1");
    ratio("--extract plain / the same without the flush", "--extract plain", "--extract plain, no flush", "none");
    if (!durable) {
        ratio("--extract plain / cp image", "--extract plain", "cp image", "<= 1.0");
        ratio("--extract plain / cp -r extracted folder", "--extract plain", "cp -r extracted folder", "<= 1.1");
        ratio("--extract CISO / cp image", "--extract CISO", "cp image", "<= 1.1");
        ratio("--extract GCZ / dolphin-tool convert", "--extract GCZ", "dolphin-tool convert", "<= 0.4");
        ratio("--extract GCZ / zlib inflate, 1 thread", "--extract GCZ", "zlib inflate, 1 thread", "<= 0.5");
        ratio("--extract GCZ / the same without block checks", "--extract GCZ", "--extract GCZ, no block checks",
              "<= 1.05");
        double peak = 0;
        for (const char *name : { "--extract plain", "--extract CISO", "--extract GCZ" }) {
            if (!series.count(name))
                continue;
            for (const Usage &u : series[name].runs)
                peak = std::max(peak, u.rssMiB);
        }
        std::printf("peak memory of --extract: %.1f MiB (target < 32 MiB)\n", peak);
    }

    if (!keep) {
        for (const std::string &p : { plain, ciso, gcz })
            removeTree(p);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--inflate") == 0) {
        std::vector<uint8_t> buf(Chunk);
        inflateGcz(argv[2], buf);
        return 0;
    }
    // Lines as they come, so a long run shows its rounds when written to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool durable = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--durable") == 0) {
            durable = true;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    QCoreApplication app(argc, argv);
    const Baseline::Options options =
        Baseline::parseOptions(argc, argv, {5, 5, false, {}}, "bench_extract [--durable] [--rounds N] [--pause S] [--keep] [DIR]");
    const int rounds = options.rounds;
    const int pause = options.pause;
    const bool keep = options.keep;
    std::string dir = options.dir;
    if (dir.empty())
        dir = (std::filesystem::temp_directory_path() / "pm-bench-extract").string();
    // A folder given by the caller stays; only one made here goes again.
    const bool madeDir = std::filesystem::create_directories(dir);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::string dolphin = findDolphinTool();
    std::printf("%d rounds, %d s idle before each run; load at the start: %s\n", rounds, pause,
                loadAverage().c_str());
    benchDiscKind(false, dir, rounds, pause, dolphin, keep, durable);
    if (!durable)
        benchDiscKind(true, dir, rounds, pause, dolphin, keep, false);
    std::printf("\nload at the end: %s\n", loadAverage().c_str());
    if (!keep) {
        removeTree(dir + "/dolphin-user");
        std::error_code ignored;
        if (madeDir)
            std::filesystem::remove(dir, ignored);
    }
    return 0;
}
