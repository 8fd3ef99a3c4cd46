// makedisc: writes a synthetic GameCube disc image (or a file the reader must
// refuse) for the demo folder, the tests and the fuzzer's seed corpus.

#include "discbuilder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Printed to stdout with exit status 0 for --help, and to stderr with exit status 2 for an unknown
// option, an option missing its value, or no OUTPUT.
const char usage[] =
    "usage: makedisc [options] OUTPUT\n"
    "       makedisc --seeds DIR\n"
    "\n"
    "Writes a small disc of this game (a root common.ini and a few folders) to OUTPUT.\n"
    "\n"
    "  --kind KIND        plain (default), nkit, ciso, gcz, rvz, wia, wii, psp-ciso\n"
    "  --id ID            6-character disc ID (default GZ8E01)\n"
    "  --name NAME        internal game name (default \"Pellmell Derby\")\n"
    "  --size BYTES|full  disc size (default 4194304; full is 1459978240, written sparse)\n"
    "  --block-size N     CISO or GCZ block size (default 32768)\n"
    "  --raw-every N      GCZ: also store every N-th block uncompressed\n"
    "  --movies MIB       add MIB MiB of zero-filled files (32 MiB each, sparse),\n"
    "                     enough to watch an extraction's progress\n"
    "  --movie-fill FILL  what the movies hold: zero (default), text (deflate\n"
    "                     shrinks it to a third) or random (it cannot be shrunk)\n"
    "  --seeds DIR        write one small image of every kind into DIR\n";

// Base 0 lets strtoull take decimal, 0x hex or leading-zero octal, so "0x8000" gives 32768; the
// whole string must be consumed, so "32k" fails with end at 'k', and an empty string fails because
// end == text.
bool number(const char *text, unsigned long long *value)
{
    char *end = nullptr;
    // strtoull only sets errno on overflow, so it is cleared first to tell an ERANGE result from a
    // stale value.
    errno = 0;
    *value = std::strtoull(text, &end, 0);
    return errno == 0 && end && *end == '\0' && end != text;
}

// Returning 1 lets main write `return fail(...)` for every error that ends the run.
int fail(const std::string &message)
{
    std::fprintf(stderr, "makedisc: %s\n", message.c_str());
    return 1;
}

} // namespace

// Options are read left to right and a later one overwrites an earlier one, except --movies, whose
// files accumulate; --seeds, if given, wins over every other option.
int main(int argc, char **argv)
{
    using namespace DiscBuilder;
    Disc disc = demoDisc();
    std::string kind = "plain";
    std::string output;
    std::string seeds;
    GczOptions gcz;
    uint32_t blockSize = 0x8000;
    Fill movieFill = Fill::Zero;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails its else-if test and lands in the
        // final else, which prints usage.
        const bool hasValue = i + 1 < argc;
        unsigned long long n = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else if (arg == "--kind" && hasValue) {
            kind = argv[++i];
        } else if (arg == "--id" && hasValue) {
            disc.gameId = argv[++i];
        } else if (arg == "--name" && hasValue) {
            disc.name = argv[++i];
        } else if (arg == "--size" && hasValue) {
            const std::string v = argv[++i];
            if (v == "full")
                disc.size = FullDiscSize;
            else if (number(v.c_str(), &n))
                disc.size = n;
            else
                return fail("not a size: " + v);
        } else if (arg == "--block-size" && hasValue) {
            // Zero and anything above 32 bits are refused before the narrowing cast.
            if (!number(argv[++i], &n) || n == 0 || n > 0xFFFFFFFFull)
                return fail(std::string("not a block size: ") + argv[i]);
            blockSize = uint32_t(n);
        } else if (arg == "--raw-every" && hasValue) {
            // Zero is accepted here and passed to the GCZ writer unchanged.
            if (!number(argv[++i], &n) || n > 0xFFFFFFFFull)
                return fail(std::string("not a count: ") + argv[i]);
            gcz.rawEvery = uint32_t(n);
        } else if (arg == "--movies" && hasValue) {
            // The disc is split into 32 MiB files, so 70 MiB gives part0 and part1 at 32 MiB and
            // part2 at 6 MiB; mib << 20 turns MiB into bytes, and a repeated --movies restarts the
            // part numbers at 0.
            if (!number(argv[++i], &n) || n > 1392)
                return fail(std::string("not a size in MiB up to 1392: ") + argv[i]);
            for (unsigned long long done = 0, part = 0; done < n; done += 32, ++part) {
                const uint64_t mib = std::min<unsigned long long>(32, n - done);
                disc.files.push_back({"movies/part" + std::to_string(part) + ".thp", "", mib << 20, Fill::Zero,
                                      uint32_t(40 + part), 0});
            }
        } else if (arg == "--movie-fill" && hasValue) {
            const std::string v = argv[++i];
            if (v == "zero")
                movieFill = Fill::Zero;
            else if (v == "text")
                movieFill = Fill::Text;
            else if (v == "random")
                movieFill = Fill::Random;
            else
                return fail("not a fill: " + v);
        } else if (arg == "--seeds" && hasValue) {
            seeds = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            output = arg;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }

    std::string error;
    if (!seeds.empty()) {
        const int written = writeSeeds(seeds, &error);
        if (written < 0)
            return fail(error);
        std::printf("%d seed images in %s\n", written, seeds.c_str());
        return 0;
    }
    if (output.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }

    // The fill is applied after parsing, so --movie-fill works whether it comes before or after
    // --movies; the prefix test also catches any demo file already under movies/.
    disc.nkit = kind == "nkit";
    for (File &file : disc.files) {
        if (file.path.rfind("movies/", 0) == 0)
            file.fill = movieFill;
    }
    // The layout is built once and checked before any writer runs, so a bad ID, name or size ends
    // the run with exit status 1.
    const Image image(disc);
    if (!image.isValid())
        return fail(image.error());
    // One --block-size serves both CISO and GCZ.
    gcz.blockSize = blockSize;
    bool ok;
    // The wii and psp-ciso writers ignore the image and the options parsed above.
    if (kind == "plain" || kind == "nkit")
        ok = writePlain(image, output, &error);
    else if (kind == "ciso")
        ok = writeCiso(image, output, blockSize, &error);
    else if (kind == "gcz")
        ok = writeGcz(image, output, gcz, &error);
    else if (kind == "rvz" || kind == "wia")
        ok = writeWia(image, output, kind == "rvz", &error);
    else if (kind == "wii")
        ok = writeWii(output, &error);
    else if (kind == "psp-ciso")
        ok = writePspCiso(output, &error);
    else
        return fail("unknown kind: " + kind);
    // A writer that returns false leaves its reason in error.
    return ok ? 0 : fail(error);
}
