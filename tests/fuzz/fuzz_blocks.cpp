// Builds a GCZ or CISO container around blocks the input describes (raw,
// deflated, damaged, missing, at any block number, with a table long enough to
// need several of the reader's table pages) and reads it back at offsets near
// block edges, in an order that makes the block cache evict and refill. The
// reader must give exactly the bytes the container holds, stop where they
// stop, and accept the container exactly when its first block decodes to a
// disc header. Damaged blocks may read as anything, but never past a bound.
// The verdict and verification of the container must then agree (agreement.h).

#include "agreement.h"
#include "disc/disc.h"
#include "memoryfile.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

libdeflate_compressor *compressor()
{
    static libdeflate_compressor *const c = libdeflate_alloc_compressor(1);
    return c;
}

const uint8_t GameCubeMagic[4] = { 0xC2, 0x33, 0x9F, 0x3D };
constexpr size_t ProbeBytes = 544;
constexpr size_t HeaderNeeds = 516;

void putLe32(std::vector<uint8_t> &out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

void putLe64(std::vector<uint8_t> &out, size_t at, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// What reading one block gives: its bytes, a failure, or (damaged) anything.
struct Expect
{
    enum Kind { Bytes, Fails, Unknown } kind = Fails;
    std::vector<uint8_t> bytes;
};

// The disc as the container should read, block by block; absent blocks of a
// CISO read as zeros, of a GCZ fail.
struct Model
{
    bool gcz = true;
    uint64_t blockSize = 0;
    uint64_t blocks = 0;
    std::map<uint64_t, Expect> present;
    Expect absent;

    const Expect &block(uint64_t b) const
    {
        const auto it = present.find(b);
        return it == present.end() ? absent : it->second;
    }

    // What a read must return: the count (-1 for a failure before any byte),
    // the bytes, and whether a damaged block leaves the rest open.
    int64_t read(uint64_t offset, size_t len, std::vector<uint8_t> &out, bool *open) const
    {
        out.clear();
        *open = false;
        size_t done = 0;
        while (done < len) {
            const uint64_t pos = offset + done;
            const uint64_t b = pos / blockSize;
            const size_t within = size_t(pos % blockSize);
            if (b >= blocks)
                return gcz ? (done ? int64_t(done) : -1) : int64_t(done);
            const Expect &e = block(b);
            if (e.kind == Expect::Unknown) {
                *open = true;
                return int64_t(done);
            }
            if (e.kind == Expect::Fails)
                return done ? int64_t(done) : -1;
            if (within >= e.bytes.size())
                return int64_t(done);
            const size_t n = std::min(len - done, e.bytes.size() - within);
            out.insert(out.end(), e.bytes.begin() + ptrdiff_t(within), e.bytes.begin() + ptrdiff_t(within + n));
            done += n;
            if (within + n < blockSize)
                return int64_t(done);
        }
        return int64_t(done);
    }
};

// Block contents from a short pattern of the input, so that they compress and
// cost little input, with the disc magic put into block 0 when asked.
std::vector<uint8_t> plaintext(FuzzedDataProvider &fdp, size_t length, bool first, bool magic)
{
    std::vector<uint8_t> pattern = fdp.ConsumeBytes<uint8_t>(fdp.ConsumeIntegralInRange<size_t>(1, 48));
    if (pattern.empty())
        pattern.push_back(0);
    // Filled by doubling copies: a loop per byte, with its coverage hooks, was
    // the larger part of each run.
    std::vector<uint8_t> bytes(length);
    size_t filled = std::min(pattern.size(), length);
    if (filled > 0)
        std::memcpy(bytes.data(), pattern.data(), filled);
    while (filled > 0 && filled < length) {
        const size_t more = std::min(filled, length - filled);
        std::memcpy(bytes.data() + filled, bytes.data(), more);
        filled += more;
    }
    if (first && magic && length >= 0x20)
        std::memcpy(bytes.data() + 0x1C, GameCubeMagic, 4);
    return bytes;
}

std::vector<uint8_t> buildGcz(FuzzedDataProvider &fdp, Model &model)
{
    const uint8_t sizeCode = fdp.ConsumeIntegral<uint8_t>();
    uint32_t bs = 1024u << (sizeCode % 4);
    if (sizeCode >= 0xF0)
        bs = fdp.ConsumeIntegralInRange<uint32_t>(900, 70000); // odd sizes, and a few out of range
    const uint32_t blocks = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<uint32_t>(1, 64)
                                              : fdp.ConsumeIntegralInRange<uint32_t>(1, 9000);
    model.gcz = true;
    model.blockSize = bs;
    model.blocks = blocks;
    model.absent.kind = Expect::Fails;
    const bool sane = bs >= 1024 && bs <= 16777216;

    struct Stored
    {
        std::vector<uint8_t> bytes;
        bool raw;
    };
    std::map<uint32_t, Stored> stored;
    const bool magic = fdp.ConsumeIntegral<uint8_t>() != 0;
    const int count = fdp.ConsumeIntegralInRange<int>(1, 24);
    for (int i = 0; i < count && fdp.remaining_bytes() > 0; ++i) {
        const uint32_t b = i == 0 ? 0 : fdp.ConsumeIntegralInRange<uint32_t>(0, blocks - 1);
        if (stored.count(b))
            continue;
        const uint8_t mode = fdp.ConsumeIntegral<uint8_t>();
        const size_t length = mode & 0x80 ? fdp.ConsumeIntegralInRange<size_t>(0, bs) : bs;
        const std::vector<uint8_t> text = plaintext(fdp, length, b == 0, magic);
        Expect expect;
        Stored s;
        s.raw = mode % 4 == 0;
        if (s.raw) {
            s.bytes = text;
            expect.kind = Expect::Bytes;
            expect.bytes = text;
        } else {
            s.bytes.resize(libdeflate_zlib_compress_bound(compressor(), text.size()));
            s.bytes.resize(libdeflate_zlib_compress(compressor(), text.data(), text.size(), s.bytes.data(),
                                                    s.bytes.size()));
            // Nothing decoded is no block: the reader refuses it.
            expect.kind = text.empty() ? Expect::Fails : Expect::Bytes;
            expect.bytes = text;
            if (mode % 4 == 3 && !s.bytes.empty()) {
                // Damaged: a flipped byte or a cut stream.
                const size_t at = fdp.ConsumeIntegralInRange<size_t>(0, s.bytes.size() - 1);
                if (mode & 0x40)
                    s.bytes.resize(at);
                else
                    s.bytes[at] ^= uint8_t(1 + fdp.ConsumeIntegral<uint8_t>() % 255);
                expect.kind = Expect::Unknown;
            }
        }
        stored[b] = std::move(s);
        model.present[b] = std::move(expect);
    }

    // Each block's pointer is where the first stored block at or after it
    // starts, so every block ends where the next stored one begins.
    std::vector<uint8_t> data;
    std::vector<uint64_t> starts(blocks);
    std::vector<uint32_t> sums(blocks, 1);
    for (const auto &[b, s] : stored) {
        starts[b] = data.size() | (s.raw ? uint64_t(1) << 63 : 0);
        sums[b] = libdeflate_adler32(1, s.bytes.data(), s.bytes.size());
        data.insert(data.end(), s.bytes.begin(), s.bytes.end());
    }
    uint64_t next = data.size();
    for (uint32_t b = blocks; b-- > 0;) {
        if (stored.count(b))
            next = starts[b] & ~(uint64_t(1) << 63);
        else
            starts[b] = next;
    }
    uint64_t compressedSize = data.size();
    if (fdp.ConsumeIntegral<uint8_t>() == 0xFF) {
        // A header that lies about where the data ends: only the last block
        // reads up to there.
        compressedSize = fdp.ConsumeIntegral<uint64_t>();
        model.present[blocks - 1].kind = Expect::Unknown;
    }

    std::vector<uint8_t> file(32 + 12 * size_t(blocks));
    const uint8_t gczMagic[4] = { 0x01, 0xC0, 0x0B, 0xB1 };
    std::memcpy(file.data(), gczMagic, 4);
    putLe64(file, 8, compressedSize);
    putLe64(file, 16, uint64_t(blocks) * bs);
    putLe32(file, 24, bs);
    putLe32(file, 28, blocks);
    for (uint32_t b = 0; b < blocks; ++b) {
        putLe64(file, 32 + 8 * size_t(b), starts[b]);
        putLe32(file, 32 + 8 * size_t(blocks) + 4 * size_t(b), sums[b]);
    }
    file.insert(file.end(), data.begin(), data.end());
    // No block is stored longer than a block that deflate could not shrink:
    // a data size beyond all of them is a header that contradicts itself.
    if (!sane || compressedSize > uint64_t(blocks) * (bs + bs / 8 + 256))
        model.blocks = 0;
    return file;
}

constexpr uint32_t CisoBlocks = 32760;
constexpr size_t CisoHeader = 0x8000;

std::vector<uint8_t> buildCiso(FuzzedDataProvider &fdp, Model &model)
{
    const uint8_t sizeCode = fdp.ConsumeIntegral<uint8_t>();
    uint32_t bs = 2048u << (sizeCode % 4);
    if (sizeCode >= 0xF0)
        bs = fdp.ConsumeIntegralInRange<uint32_t>(1500, 70000);
    model.gcz = false;
    model.blockSize = bs;
    model.blocks = CisoBlocks;
    model.absent.kind = Expect::Bytes;
    model.absent.bytes.assign(bs, 0);

    std::vector<uint8_t> file(CisoHeader);
    std::memcpy(file.data(), "CISO", 4);
    putLe32(file, 4, bs);
    std::map<uint32_t, std::vector<uint8_t>> blocks;
    const bool magic = fdp.ConsumeIntegral<uint8_t>() != 0;
    const bool firstStored = fdp.ConsumeIntegral<uint8_t>() != 0;
    const int count = fdp.ConsumeIntegralInRange<int>(1, 24);
    for (int i = 0; i < count && fdp.remaining_bytes() > 0; ++i) {
        uint32_t b = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<uint32_t>(0, 40)
                                       : fdp.ConsumeIntegralInRange<uint32_t>(0, CisoBlocks - 1);
        if (i == 0)
            b = 0;
        if (b == 0 && !firstStored)
            continue;
        blocks[b] = plaintext(fdp, bs, b == 0, magic);
    }
    for (const auto &[b, bytes] : blocks) {
        file[8 + b] = 1;
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    // A file that ends inside its last stored block.
    const size_t cut = fdp.ConsumeIntegral<uint8_t>() == 0xFF ? fdp.ConsumeIntegralInRange<size_t>(0, bs) : 0;
    file.resize(file.size() - std::min(cut, file.size() - CisoHeader));
    const bool badMap = fdp.ConsumeIntegral<uint8_t>() == 0xFF;
    if (badMap)
        file[8 + fdp.ConsumeIntegralInRange<uint32_t>(0, CisoBlocks - 1)] = 2;

    size_t ordinal = 0;
    for (const auto &[b, bytes] : blocks) {
        const size_t at = CisoHeader + ordinal * bs;
        Expect e;
        e.kind = Expect::Bytes;
        if (at < file.size())
            e.bytes.assign(file.begin() + ptrdiff_t(at), file.begin() + ptrdiff_t(std::min(file.size(), at + bs)));
        model.present[b] = std::move(e);
        ++ordinal;
    }
    if (bs < 2048 || bs > 67108864 || badMap || !blocks.count(0))
        model.blocks = 0;
    return file;
}

bool readable(const Model &model)
{
    if (model.blocks == 0)
        return false;
    std::vector<uint8_t> head;
    bool open = false;
    const int64_t got = model.read(0, ProbeBytes, head, &open);
    return !open && got >= int64_t(HeaderNeeds) && std::memcmp(head.data() + 0x1C, GameCubeMagic, 4) == 0;
}

bool damagedHead(const Model &model)
{
    std::vector<uint8_t> head;
    bool open = false;
    model.read(0, ProbeBytes, head, &open);
    return open;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    Model model;
    // A CISO open walks its whole 32,760-entry map, several times the cost of
    // a GCZ run, so CISO takes one input in four.
    const std::vector<uint8_t> file = fdp.ConsumeIntegral<uint8_t>() % 4 ? buildGcz(fdp, model) : buildCiso(fdp, model);

    const std::string &path = MemoryFile::hold(file.data(), file.size());
    if (path.empty())
        return 0;

    char err[PORT_DISC_ERROR_SIZE];
    PortDisc *disc = port_disc_open(path.c_str(), err, sizeof err);
    if (!damagedHead(model))
        check((disc != nullptr) == readable(model), "the container is accepted exactly when its header decodes");
    if (!disc)
        return 0;

    static std::vector<uint8_t> got(4 * 70000 + 64);
    std::vector<uint8_t> want;
    for (int op = 0; op < 16 && fdp.remaining_bytes() > 0; ++op) {
        const uint64_t b = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<uint64_t>(0, 40)
                                             : fdp.ConsumeIntegralInRange<uint64_t>(0, model.blocks + 2);
        const uint64_t within = fdp.ConsumeIntegralInRange<uint64_t>(0, model.blockSize);
        const size_t len = fdp.ConsumeIntegralInRange<size_t>(0, std::min<size_t>(got.size(), 3 * model.blockSize));
        const uint64_t offset = b * model.blockSize + within - (within == model.blockSize ? 1 : 0);
        bool open = false;
        const int64_t expected = model.read(offset, len, want, &open);
        const int64_t n = port_disc_read(disc, got.data(), len, offset);
        check(n >= -1 && n <= int64_t(len), "a read stays within what was asked");
        if (len == 0) {
            check(n == 0, "an empty read reads nothing");
            continue;
        }
        if (open) {
            // Up to the damaged block the bytes are known; from there anything.
            check(n >= expected || (expected == 0 && n == -1), "a damaged block loses no bytes before it");
            check(expected <= 0 || std::memcmp(got.data(), want.data(), size_t(expected)) == 0,
                  "the bytes before a damaged block are the container's");
        } else {
            check(n == expected, "a read returns as many bytes as the container holds there");
            check(n <= 0 || std::memcmp(got.data(), want.data(), size_t(n)) == 0,
                  "a read returns the container's bytes");
        }
    }
    Agreement::check(path, disc);
    port_disc_close(disc);
    return 0;
}
