/*
 * Builds GameCube disc images in memory and writes them out in several container formats. Image's
 * constructor lays out the header, bi2, apploader, main.dol, file table and file data as a list of
 * regions, each holding either literal bytes or a fill and seed that fillBytes expands on demand.
 * read() overlays those regions in order onto a zero-filled buffer, and hasData() tells the
 * writers which stretches they may skip. The plain, CISO and GCZ writers pull bytes through those
 * two calls, while the WIA/RVZ, Wii and PSP writers emit only short headers. writeSeeds builds one
 * small disc and runs every writer over it.
 */
#include "discbuilder.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace DiscBuilder {

namespace {

constexpr uint32_t HeaderSize = 0x440;    // boot.bin
constexpr uint32_t Bi2Offset = 0x440;
constexpr uint32_t Bi2Size = 0x2000;
// The apploader follows bi2 directly: 0x440 + 0x2000 = 0x2440.
constexpr uint32_t ApploaderOffset = 0x2440;
constexpr uint32_t DolHeaderSize = 0x100;
// The copy unit of writePlain's loop, 1 MiB.
constexpr size_t Chunk = 1 << 20;

// Writes v most significant byte first into four bytes of s starting at at; s must already be long
// enough, since operator[] never grows it.
void putBe32(std::string &s, size_t at, uint32_t v)
{
    s[at] = char(v >> 24);
    s[at + 1] = char(v >> 16);
    s[at + 2] = char(v >> 8);
    s[at + 3] = char(v);
}

// Two big-endian halves, high word first, so 0x0000000100000002 becomes 00 00 00 01 00 00 00 02.
void putBe64(std::string &s, size_t at, uint64_t v)
{
    putBe32(s, at, uint32_t(v >> 32));
    putBe32(s, at + 4, uint32_t(v));
}

// Little-endian counterpart, lowest byte first, used by the CISO and GCZ headers.
void putLe32(std::string &s, size_t at, uint32_t v)
{
    s[at] = char(v);
    s[at + 1] = char(v >> 8);
    s[at + 2] = char(v >> 16);
    s[at + 3] = char(v >> 24);
}

void putLe64(std::string &s, size_t at, uint64_t v)
{
    putLe32(s, at, uint32_t(v));
    putLe32(s, at + 4, uint32_t(v >> 32));
}

// Rounds v up to a multiple of a, e.g. alignUp(0x3E60, 0x100) = 0x3F00; an alignment of 0 or 1
// leaves v unchanged, so a fileAlign of 0 means no padding.
uint64_t alignUp(uint64_t v, uint64_t a)
{
    return a > 1 ? (v + a - 1) / a * a : v;
}

uint64_t mix(uint64_t x)
{
    // splitmix64's finaliser: every output bit depends on every input bit.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Materialises size bytes of a fill from position 0, for generated pieces of the system area that
// are then stored as literal bytes.
std::string generated(Fill fill, uint32_t seed, uint64_t size)
{
    std::string s(size, '\0');
    fillBytes(fill, seed, 0, reinterpret_cast<uint8_t *>(&s[0]), s.size());
    return s;
}

// Lets FilePtr close a stream it still owns on every early return; finish() releases the stream
// first so that it can check the close itself.
struct FileCloser
{
    void operator()(FILE *f) const
    {
        if (f)
            fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Stores the message only when the caller passed somewhere to put it, and returns false so that
// writers can return its result directly.
bool fail(std::string *error, const std::string &message)
{
    if (error)
        *error = message;
    return false;
}

// Must run right after the failing call, before anything else can overwrite errno.
bool failIo(std::string *error, const std::string &path)
{
    return fail(error, path + ": " + std::strerror(errno));
}

// Mode "wb" truncates an existing file, so a rerun replaces it instead of leaving stale tail
// bytes.
FilePtr create(const std::string &path)
{
    return FilePtr(std::fopen(path.c_str(), "wb"));
}

// Seeks before each write, so writers may emit pieces out of order (CISO and GCZ write their
// header last), and skipped ranges become gaps; the 64-bit offset is narrowed to off_t for fseeko.
bool writeAt(FILE *f, uint64_t offset, const void *data, size_t len)
{
    return fseeko(f, off_t(offset), SEEK_SET) == 0 && std::fwrite(data, 1, len, f) == len;
}

// Takes the stream out of f so that it is closed exactly once; a failing flush, a stream error
// flag or a failing close turns into a message prefixed with the path.
bool finish(FilePtr &f, const std::string &path, std::string *error)
{
    FILE *raw = f.release();
    if (std::fflush(raw) != 0 || std::ferror(raw)) {
        std::fclose(raw);
        return failIo(error, path);
    }
    if (std::fclose(raw) != 0)
        return failIo(error, path);
    return true;
}

// Linear scan; true for n == 0.
bool allZero(const uint8_t *p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i])
            return false;
    return true;
}

// A folder or file of the table while it is being built.
struct Node
{
    std::string name;
    bool isDir = false;
    // Set only for file leaves; it points into the Disc's files vector, which must outlive the
    // tree.
    const File *file = nullptr;
    // Children in the order their paths were first met, which becomes the table order.
    std::vector<Node> children;
};

// Returns the folder child called name, creating it on first sight so that paths sharing a prefix
// share one folder. The pointer aims into parent.children, so the next push_back on that vector
// can invalidate it; the constructor descends through it at once and drops it.
Node *childFolder(Node &parent, const std::string &name)
{
    for (Node &child : parent.children)
        if (child.isDir && child.name == name)
            return &child;
    Node folder;
    folder.name = name;
    folder.isDir = true;
    parent.children.push_back(folder);
    return &parent.children.back();
}

// One table entry: node and path point back into the tree, parent is the parent folder's table
// index, and next, set for folders only, is the index just past the folder's last descendant.
struct FlatEntry
{
    const Node *node;
    std::string path;
    uint32_t parent;
    uint32_t next = 0;
};

// Depth-first, each folder followed by its contents; indices are table indices
// (the root is 0).
void flatten(const Node &folder, const std::string &prefix, uint32_t parentIndex,
             std::vector<FlatEntry> &out)
{
    // Example from writeSeeds: the root holds common.ini, a, e and f.bin, and a holds b (holding
    // c.bin) and d.bin; the indices come out as common.ini 1, a 2, b 3, c.bin 4, d.bin 5, e 6,
    // f.bin 7.
    for (const Node &child : folder.children) {
        const size_t at = out.size();
        // The table index is one more than the position in out because the root takes index 0 and
        // is not in out.
        const uint32_t index = uint32_t(at + 1);
        std::string path = prefix.empty() ? child.name : prefix + "/" + child.name;
        out.push_back({ &child, path, parentIndex });
        if (child.isDir) {
            flatten(child, path, index, out);
            // Runs after the recursion so that out.size() counts every descendant: for a above,
            // out then holds five entries, so next = 6, the index of e. An empty folder gets its
            // own index + 1.
            out[at].next = uint32_t(out.size() + 1);
        }
    }
}

} // namespace

// Makes bytes [pos, pos + len) of a stream without making the earlier ones, so a file's bytes are
// the same whether read in one call or in pieces.
void fillBytes(Fill fill, uint32_t seed, uint64_t pos, uint8_t *dst, size_t len)
{
    switch (fill) {
    case Fill::Zero:
        std::memset(dst, 0, len);
        return;
    case Fill::Random:
        // Each 8-byte group g of the stream is one mix() word, keyed by the seed in the top bits
        // and g below, and emitted low byte first. Example: pos 13, len 5 takes bytes 5 to 7 of
        // word 1, then bytes 0 and 1 of word 2.
        while (len > 0) {
            const uint64_t word = mix(uint64_t(seed) << 40 ^ pos / 8);
            const size_t at = size_t(pos % 8);
            const size_t n = std::min(len, 8 - at);
            for (size_t i = 0; i < n; ++i)
                dst[i] = uint8_t(word >> (8 * (at + i)));
            dst += n;
            pos += n;
            len -= n;
        }
        return;
    case Fill::Text: {
        static const char *const words[16] = { "pass",   "shot",    "tackle", "header", "corner",
                                               "throw",  "keeper",  "volley", "cross",  "dribble",
                                               "foul",   "offside", "save",   "lob",    "sprint",
                                               "whistle" };
        static const char hex[] = "0123456789abcdef";
        while (len > 0) {
            // 64-byte lines: two words, a number, padding, a line feed.
            const uint64_t lineNo = pos / 64;
            // The constant makes this key differ from the Random key for the same seed and index.
            const uint64_t h = mix(uint64_t(seed) << 40 ^ lineNo ^ 0x5A5A5A5A00000000ull);
            char line[64];
            std::memset(line, ' ', sizeof line);
            // The two lowest nibbles of h pick the words. With the longest words (7 letters) at is
            // at most 16, so the 12 hex digits end by column 28, and snprintf's terminating zero
            // at line[at] is overwritten by the first digit. Example: "pass shot " gives at = 10,
            // digits in columns 10 to 21, then spaces up to 62.
            int at = std::snprintf(line, sizeof line, "%s %s ", words[h & 15], words[(h >> 4) & 15]);
            for (int i = 0; i < 12; ++i)
                line[at + i] = hex[(h >> (8 + 4 * i)) & 15];
            line[63] = '\n';
            // The whole line is rebuilt each time and only its part from pos % 64 is copied, so a
            // read that starts mid-line gets the same bytes as a full one.
            const size_t within = size_t(pos % 64);
            const size_t n = std::min(len, 64 - within);
            std::memcpy(dst, line + within, n);
            dst += n;
            pos += n;
            len -= n;
        }
        return;
    }
    }
}

// The size comes from the string, so regions made here always carry literal bytes; an empty string
// yields a zero-size region that overlaps nothing.
void Image::add(uint64_t offset, std::string bytes)
{
    Region r;
    r.offset = offset;
    r.size = bytes.size();
    r.bytes = std::move(bytes);
    m_regions.push_back(std::move(r));
}

// Each step appends to strings whose sizes set the next offsets: the apploader's length places
// main.dol, main.dol's length places the table, and the table's length places the files. Regions
// are added only after every check has passed, so a failed Image reads as zeros.
Image::Image(const Disc &disc)
{
    // Set before any check, so size() reports the requested size even when construction fails.
    m_size = disc.size;
    if (disc.gameId.size() != 6) {
        m_error = "the disc ID must be 6 characters";
        return;
    }
    // The DOL header has 7 text and 11 data slots, used below as slots 0 to 6 and 7 to 17.
    if (disc.textSections.size() > 7 || disc.dataSections.size() > 11) {
        m_error = "main.dol holds at most 7 text and 11 data sections";
        return;
    }

    // Disc header (boot.bin).
    std::string header(HeaderSize, '\0');
    header.replace(0, 6, disc.gameId);
    header[0x1C] = char(0xC2);
    header[0x1D] = char(0x33);
    header[0x1E] = char(0x9F);
    header[0x1F] = char(0x3D);
    // At most 0x3DF name bytes from 0x20, so the copy ends by 0x3FE and byte 0x3FF stays zero; a
    // longer name is cut.
    header.replace(0x20, std::min<size_t>(disc.name.size(), 0x3DF), disc.name, 0, 0x3DF);
    // Written after the name, so a name longer than 0x1E0 bytes has that part overwritten by this
    // block.
    if (disc.nkit) {
        // NKit's own block at 0x200: marker, version, a CRC and the rebuilt size.
        header.replace(0x200, 4, "NKIT");
        putBe32(header, 0x204, 1);
        // Only the low 32 bits of the disc size fit here.
        putBe32(header, 0x20C, uint32_t(disc.size));
    }

    // bi2.bin: simulated memory size and the country code from the region letter.
    std::string bi2(Bi2Size, '\0');
    putBe32(bi2, 0x04, 0x01800000);
    const char region = disc.gameId[3];
    // Example: "GZ8E01" has 'E' at index 3, giving 1; 'J' gives 0 and any other letter 2.
    putBe32(bi2, 0x18, region == 'J' ? 0 : region == 'E' ? 1 : 2);
    putBe32(bi2, 0x1C, 1);

    // Apploader: date, entry point, code size, trailer size, then code and trailer.
    std::string apploader(32, '\0');
    apploader.replace(0, 10, "2003/05/21");
    putBe32(apploader, 0x10, 0x81200000);
    putBe32(apploader, 0x14, disc.apploaderBody);
    putBe32(apploader, 0x18, disc.apploaderTrailer);
    // With the defaults the apploader is 32 + 0x1800 + 0x200 = 0x1A20 bytes, so main.dol starts at
    // alignUp(0x2440 + 0x1A20, 0x100) = 0x3F00.
    apploader += generated(Fill::Random, 0xA99, disc.apploaderBody);
    apploader += generated(Fill::Text, 0xA9A, disc.apploaderTrailer);
    m_apploaderSize = uint32_t(apploader.size());

    // main.dol: the 256-byte header, then the sections, each on a 32-byte boundary.
    std::string dol(DolHeaderSize, '\0');
    uint32_t address = 0x80003100;
    // Appends one section at the next 32-byte file offset and records offset, load address and
    // size in its slot of the three tables; load addresses advance the same way. With the
    // defaults, text sits at file offset 0x100 and address 0x80003100, and the data sections sit
    // at 0x3100 and 0x3900 with addresses 0x80006100 and 0x80006900.
    auto addSection = [&](size_t slot, uint32_t size, uint32_t seed) {
        const uint32_t at = uint32_t(alignUp(dol.size(), 32));
        dol.resize(at);
        dol += generated(Fill::Random, seed, size);
        putBe32(dol, slot * 4, at);                 // file offset
        putBe32(dol, 0x48 + slot * 4, address);     // load address
        putBe32(dol, 0x90 + slot * 4, size);        // size
        address = uint32_t(alignUp(address + size, 32));
    };
    for (size_t i = 0; i < disc.textSections.size(); ++i)
        addSection(i, disc.textSections[i], 0xD0 + uint32_t(i));
    for (size_t i = 0; i < disc.dataSections.size(); ++i)
        addSection(7 + i, disc.dataSections[i], 0xDA + uint32_t(i));
    // bss starts at the first address past the last section, 0x80006D00 with the defaults.
    putBe32(dol, 0xD8, address);     // bss address
    putBe32(dol, 0xDC, 0x20000);     // bss size
    putBe32(dol, 0xE0, 0x80003100);  // entry point
    m_dolSize = uint32_t(dol.size());
    const uint64_t dolAt = alignUp(ApploaderOffset + apploader.size(), 0x100);

    // The file table: entries in depth-first order, then the names.
    Node root;
    root.isDir = true;
    // Each path segment before a slash makes or reuses a folder, and the rest becomes a leaf. A
    // path ending in "/" leaves nothing after its last slash and so makes only folders; two files
    // with the same path become two entries.
    for (const File &f : disc.files) {
        Node *folder = &root;
        size_t start = 0;
        for (;;) {
            const size_t slash = f.path.find('/', start);
            if (slash == std::string::npos)
                break;
            folder = childFolder(*folder, f.path.substr(start, slash - start));
            start = slash + 1;
        }
        if (start < f.path.size()) {
            Node leaf;
            leaf.name = f.path.substr(start);
            leaf.file = &f;
            folder->children.push_back(leaf);
        }
    }
    std::vector<FlatEntry> flat;
    flatten(root, std::string(), 0, flat);

    // With the defaults main.dol is 0x3D00 bytes and ends at 0x7C00, already aligned, so the table
    // starts there.
    const uint64_t fstAt = alignUp(dolAt + dol.size(), 0x100);
    // A non-empty disc.fst is stored verbatim; no entries or file regions are made, and only its
    // size enters the header and the final check.
    std::string fst = disc.fst;
    std::vector<std::pair<const File *, uint64_t>> placements;
    if (fst.empty()) {
        // The root counts too; its third word holds the total count, and its first byte 1 marks a
        // folder.
        const uint32_t count = uint32_t(flat.size() + 1);
        std::string names;
        fst.assign(size_t(count) * 12, '\0');
        fst[0] = 1;
        putBe32(fst, 8, count);
        for (size_t i = 0; i < flat.size(); ++i)
            names += flat[i].node->name + '\0';
        fst += names;
        // Files start past the entries and the name table, rounded to fileAlign. In writeSeeds the
        // table at 0x2C00 holds 8 × 12 + 35 name bytes = 131 bytes, so the first file lands at
        // 0x2CA0.
        uint64_t cursor = alignUp(fstAt + fst.size(), disc.fileAlign);
        uint32_t nameAt = 0;
        for (size_t i = 0; i < flat.size(); ++i) {
            const FlatEntry &e = flat[i];
            const size_t at = (i + 1) * 12;
            // The name offset fills the whole first word; for a folder the next step overwrites
            // its top byte with 1, so name offsets must stay below 2^24.
            putBe32(fst, at, nameAt);
            nameAt += uint32_t(e.node->name.size() + 1);
            if (e.node->isDir) {
                fst[at] = 1;
                putBe32(fst, at + 4, e.parent);
                putBe32(fst, at + 8, e.next);
                m_entries.push_back({ e.path, 0, 0, true });
                continue;
            }
            const File &f = *e.node->file;
            // Literal contents override size, so a file with contents ignores f.size.
            const uint64_t size = f.contents.empty() ? f.size : f.contents.size();
            // A file with its own offset keeps it and leaves the cursor alone; the others follow
            // the previous cursor-placed file. In writeSeeds common.ini (23 bytes) takes 0x2CA0 to
            // 0x2CB7, so c.bin starts at 0x2CC0.
            const uint64_t offset = f.offset ? f.offset : alignUp(cursor, disc.fileAlign);
            if (!f.offset) {
                cursor = offset + size;
                if (cursor > disc.size) {
                    m_error = "the disc is too small for its files";
                    return;
                }
            }
            // The table holds offset and size in 32 bits each, so larger values fail instead of
            // being cut.
            if (offset > 0xFFFFFFFFull || size > 0xFFFFFFFFull) {
                m_error = "a file lies beyond what a 32-bit table entry can say: " + e.path;
                return;
            }
            putBe32(fst, at + 4, uint32_t(offset));
            putBe32(fst, at + 8, uint32_t(size));
            m_entries.push_back({ e.path, offset, size, false });
            placements.emplace_back(&f, offset);
        }
    }
    m_dolOffset = uint32_t(dolAt);
    m_fstOffset = uint32_t(fstAt);
    m_fstSize = uint32_t(fst.size());
    putBe32(header, 0x420, m_dolOffset);
    putBe32(header, 0x424, m_fstOffset);
    putBe32(header, 0x428, m_fstSize);
    putBe32(header, 0x42C, m_fstSize); // the largest table of a multi-disc set
    // Checked after the header fields are set but before any region is added.
    if (fstAt + fst.size() > disc.size) {
        m_error = "the disc is too small for its system area";
        return;
    }

    // The order matters to read(): header, bi2, apploader, main.dol, table, files, then patches,
    // with later regions winning where they overlap.
    add(0, header);
    add(Bi2Offset, bi2);
    add(ApploaderOffset, apploader);
    add(dolAt, dol);
    add(fstAt, fst);
    // Files with literal contents copy their bytes; the others become fill regions generated on
    // read, which costs no memory however large they are.
    for (const auto &[f, offset] : placements) {
        if (!f->contents.empty()) {
            add(offset, f->contents);
            continue;
        }
        Region r;
        r.offset = offset;
        r.size = f->size;
        r.fill = f->fill;
        r.seed = f->seed;
        m_regions.push_back(r);
    }
    // Added last, so each patch overwrites whatever lies beneath it.
    for (const auto &[offset, bytes] : disc.patches)
        add(offset, bytes);
}

// Zeroes dst, clips the request to the disc, then copies or generates each overlapping region in
// m_regions order. Example: a region at 0x100 of 0x40 bytes and a request at 0xF0 for 0x20 give
// from 0x100 and to 0x110, so 16 bytes go to dst + 16 from the region's byte 0.
void Image::read(uint64_t offset, uint8_t *dst, size_t len) const
{
    std::memset(dst, 0, len);
    if (offset >= m_size)
        return;
    const uint64_t end = std::min<uint64_t>(offset + len, m_size);
    for (const Region &r : m_regions) {
        const uint64_t from = std::max(offset, r.offset);
        const uint64_t to = std::min(end, r.offset + r.size);
        if (from >= to)
            continue;
        uint8_t *out = dst + (from - offset);
        // Generated bytes are taken from the region's own start, so a file's stream is the same
        // wherever it is placed.
        if (!r.bytes.empty())
            std::memcpy(out, r.bytes.data() + (from - r.offset), size_t(to - from));
        else
            fillBytes(r.fill, r.seed, from - r.offset, out, size_t(to - from));
    }
}

std::string Image::read(uint64_t offset, size_t len) const
{
    std::string s(len, '\0');
    read(offset, reinterpret_cast<uint8_t *>(&s[0]), len);
    return s;
}

// True if any region with literal bytes or a non-zero fill overlaps [offset, offset + len).
// Literal bytes count even when they are zeros, and the range is not clipped to the disc, so
// callers that need exact emptiness must also read the bytes.
bool Image::hasData(uint64_t offset, uint64_t len) const
{
    for (const Region &r : m_regions)
        if ((!r.bytes.empty() || r.fill != Fill::Zero) && r.offset < offset + len
            && offset < r.offset + r.size)
            return true;
    return false;
}

// Everything else keeps Disc's defaults and every file is placed by the cursor; "teams/" makes an
// empty folder.
Disc demoDisc()
{
    Disc d;
    d.files = {
        { "common.ini", "[common]\nlanguage = en\nreferee = strict\n", 0, Fill::Text, 1, 0 },
        { "opening.bnr", "", 6496, Fill::Random, 2, 0 },
        { "audio/crowd.adp", "", 96 * 1024, Fill::Random, 3, 0 },
        { "audio/whistle.adp", "", 12 * 1024, Fill::Random, 4, 0 },
        { "menu/font.bfn", "", 40 * 1024, Fill::Text, 5, 0 },
        { "menu/strings.txt", "", 3000, Fill::Text, 6, 0 },
        { "stages/pitch/grass.tpl", "", 70 * 1024, Fill::Random, 7, 0 },
        { "stages/pitch/lines.tpl", "", 9 * 1024, Fill::Text, 8, 0 },
        { "stages/stadium.arc", "", 180 * 1024, Fill::Text, 9, 0 },
        { "teams/", "", 0, Fill::Text, 1, 0 },
    };
    return d;
}

bool writePlain(const Image &image, const std::string &path, std::string *error)
{
    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);
    std::vector<uint8_t> buf(Chunk);
    // Stretches without data stay holes, so a full-size disc costs its contents only.
    for (uint64_t at = 0; at < image.size(); at += Chunk) {
        // The last chunk may be shorter: a full disc of 1459978240 bytes has 1392 full chunks and
        // a last one of 360448 bytes.
        const size_t n = size_t(std::min<uint64_t>(Chunk, image.size() - at));
        if (!image.hasData(at, n))
            continue;
        image.read(at, buf.data(), n);
        if (!writeAt(f.get(), at, buf.data(), n))
            return failIo(error, path);
    }
    if (!finish(f, path, error))
        return false;
    // Runs after finish() has flushed and closed the stream, so the file ends exactly at
    // image.size() even when its trailing chunks were skipped.
    std::error_code ec;
    std::filesystem::resize_file(path, image.size(), ec);
    if (ec)
        return fail(error, path + ": " + ec.message());
    return true;
}

// The header is 0x8000 bytes: "CISO", the block size, then one map byte per block from offset 8,
// hence at most 32760 blocks. Stored blocks follow the header back to back in map order.
bool writeCiso(const Image &image, const std::string &path, uint32_t blockSize, std::string *error)
{
    constexpr uint32_t headerSize = 0x8000;
    constexpr uint32_t mapSize = headerSize - 8;
    if (blockSize == 0)
        return fail(error, "the CISO block size must not be 0");
    const uint64_t blocks = (image.size() + blockSize - 1) / blockSize;
    // Example: a full disc needs 44555 blocks of 32 KiB, too many, but its 22278 blocks of 64 KiB
    // fit.
    if (blocks > mapSize)
        return fail(error, "a CISO maps at most 32760 blocks; use a larger block size");
    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);

    std::string header(headerSize, '\0');
    header.replace(0, 4, "CISO");
    putLe32(header, 4, blockSize);
    std::vector<uint8_t> block(blockSize);
    uint64_t stored = 0;
    for (uint64_t i = 0; i < blocks; ++i) {
        const uint64_t at = i * blockSize;
        // Block 0 is always stored. The others are read only when hasData says something may be
        // there, then dropped if they turn out all zero, since literal zero bytes also count as
        // data.
        bool keep = i == 0 || image.hasData(at, blockSize);
        if (keep) {
            image.read(at, block.data(), blockSize); // zero past the disc's end
            keep = i == 0 || !allZero(block.data(), blockSize);
        }
        if (!keep)
            continue;
        header[8 + i] = 1;
        // The position depends only on how many blocks were stored before, so the map and the data
        // agree.
        if (!writeAt(f.get(), headerSize + stored * blockSize, block.data(), blockSize))
            return failIo(error, path);
        ++stored;
    }
    // Written last, once every map byte is known.
    if (!writeAt(f.get(), 0, header.data(), header.size()))
        return failIo(error, path);
    return finish(f, path, error);
}

// Lays out a 32-byte header, one 64-bit pointer and one 32-bit Adler-32 sum per block, then the
// block data; pointers are relative to the data start, and bit 63 marks a raw block. Blocks are
// written as they are made, and the header and tables go in at the end.
bool writeGcz(const Image &image, const std::string &path, const GczOptions &options,
              std::string *error)
{
    const uint32_t bs = options.blockSize;
    if (bs == 0)
        return fail(error, "the GCZ block size must not be 0");
    const uint64_t blocks = (image.size() + bs - 1) / bs;
    // An empty image gives 0 blocks and is refused.
    if (blocks == 0 || blocks > 0xFFFFFFFFull)
        return fail(error, "a GCZ needs between 1 and 2^32-1 blocks");
    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);

    // Example: the default 4 MiB disc in 32 KiB blocks has 128 blocks, so the data starts at 32 +
    // 12 × 128 = 1568.
    const uint64_t dataStart = 32 + 12 * blocks;
    std::vector<uint64_t> pointers(blocks);
    std::vector<uint32_t> hashes(blocks);
    std::vector<uint8_t> block(bs);
    std::vector<uint8_t> packed(compressBound(bs));
    std::vector<uint8_t> zeroPacked; // every all-zero full block compresses alike
    uint64_t position = 0;
    for (uint64_t i = 0; i < blocks; ++i) {
        const uint64_t at = i * bs;
        const size_t len = size_t(std::min<uint64_t>(bs, image.size() - at));
        // Only full-length blocks can reuse the cached zero block; a short last block is always
        // read and compressed.
        const bool empty = len == bs && !image.hasData(at, len);
        const uint8_t *stored = nullptr;
        size_t storedLen = 0;
        // With rawEvery = 3, blocks 2, 5, 8 and so on are stored raw; 0 turns this off.
        bool raw = options.rawEvery && i % options.rawEvery == options.rawEvery - 1;
        if (empty && !raw && !zeroPacked.empty()) {
            stored = zeroPacked.data();
            storedLen = zeroPacked.size();
        } else {
            image.read(at, block.data(), len);
            if (!raw) {
                uLongf packedLen = uLongf(packed.size());
                if (compress2(packed.data(), &packedLen, block.data(), uLong(len), options.level) != Z_OK)
                    return fail(error, "zlib could not compress a block");
                // Dolphin keeps a block raw when deflate cannot make it smaller.
                raw = packedLen >= len;
                if (!raw) {
                    stored = packed.data();
                    storedLen = packedLen;
                    // The first empty block that compresses fills the cache; until then, and for
                    // empty blocks forced raw, the zeros are read and handled like any other
                    // block.
                    if (empty)
                        zeroPacked.assign(packed.begin(), packed.begin() + long(packedLen));
                }
            }
            if (raw) {
                stored = block.data();
                storedLen = len;
            }
        }
        // The position is relative to the data area, not to the file.
        pointers[i] = position | (raw ? 1ull << 63 : 0);
        // The sum covers the stored bytes, compressed or raw, starting from adler32's initial
        // value.
        hashes[i] = uint32_t(adler32(adler32(0, nullptr, 0), stored, uInt(storedLen)));
        if (!writeAt(f.get(), dataStart + position, stored, storedLen))
            return failIo(error, path);
        position += storedLen;
    }

    std::string head(size_t(dataStart), '\0');
    putLe32(head, 0, 0xB10BC001);
    putLe32(head, 4, 0); // sub-type: a GameCube disc
    // The total bytes of block data, which is the file size minus dataStart.
    putLe64(head, 8, position);
    putLe64(head, 16, image.size());
    putLe32(head, 24, bs);
    putLe32(head, 28, uint32_t(blocks));
    for (uint64_t i = 0; i < blocks; ++i) {
        putLe64(head, size_t(32 + 8 * i), pointers[i]);
        putLe32(head, size_t(32 + 8 * blocks + 4 * i), hashes[i]);
    }
    if (!writeAt(f.get(), 0, head.data(), head.size()))
        return failIo(error, path);
    return finish(f, path, error);
}

// Writes only the two headers: the magic and the compatible version differ between RVZ and WIA,
// the file size recorded is just these headers, and no group or partition data follows.
bool writeWia(const Image &image, const std::string &path, bool rvz, std::string *error)
{
    // Header 1 (0x48 bytes) and header 2 (0xDC bytes), big-endian; SHA-1 fields left zero.
    std::string h1(0x48, '\0');
    std::string h2(0xDC, '\0');
    h1.replace(0, 4, rvz ? std::string("RVZ\x01", 4) : std::string("WIA\x01", 4));
    putBe32(h1, 0x04, 0x01000000);                       // version
    putBe32(h1, 0x08, rvz ? 0x00030000 : 0x00090000);    // oldest compatible version
    putBe32(h1, 0x0C, uint32_t(h2.size()));
    putBe64(h1, 0x24, image.size());                     // iso_file_size
    putBe64(h1, 0x2C, h1.size() + h2.size());            // wia_file_size

    putBe32(h2, 0x00, 1);                                // disc type: GameCube
    putBe32(h2, 0x04, rvz ? 5 : 4);                      // zstd / LZMA2
    putBe32(h2, 0x08, rvz ? 5 : 7);                      // compression level
    putBe32(h2, 0x0C, rvz ? 0x20000 : 0x200000);         // chunk size
    // image.read returns exactly 0x80 bytes, so h2 stays 0xDC bytes long.
    h2.replace(0x10, 0x80, image.read(0, 0x80));         // the disc header's first bytes
    putBe32(h2, 0x94, 0x30);                             // partition entry size

    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);
    // h1 first and h2 directly after it, matching the size stored in h1 at 0x0C.
    const std::string all = h1 + h2;
    if (!writeAt(f.get(), 0, all.data(), all.size()))
        return failIo(error, path);
    return finish(f, path, error);
}

// Writes 0x2440 bytes, with the ID, the bytes at 0x18 and a name set and everything else zero; no
// further disc data follows.
bool writeWii(const std::string &path, std::string *error)
{
    // A Wii disc's header and bi2: game code, the Wii magic at 0x18, no GameCube magic.
    std::string header(0x2440, '\0');
    header.replace(0, 6, "RPDE01");
    header[0x18] = char(0x5D);
    header[0x19] = char(0x1C);
    header[0x1A] = char(0x9E);
    header[0x1B] = char(0xA3);
    header.replace(0x20, 12, "Pellmell Wii");
    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);
    if (!writeAt(f.get(), 0, header.data(), header.size()))
        return failIo(error, path);
    return finish(f, path, error);
}

bool writePspCiso(const std::string &path, std::string *error)
{
    // A small UMD image (an ISO 9660 volume descriptor at sector 16) in the PSP's
    // CISO: a 24-byte header, a 32-bit index per 2048-byte sector and raw deflate.
    constexpr uint32_t sector = 2048;
    // 40 sectors of 2048 bytes = 81920 bytes, all zero except the descriptor at sector 16, byte
    // 32768.
    std::string iso(40 * sector, '\0');
    iso.replace(16 * sector, 7, std::string("\x01" "CD001\x01", 7));
    iso.replace(16 * sector + 8, 9, "PSP GAME ");
    iso.replace(16 * sector + 40, 8, "PELLMELL");
    const uint32_t sectors = uint32_t(iso.size() / sector);

    std::string header(0x18, '\0');
    header.replace(0, 4, "CISO");
    putLe32(header, 4, 0x18);         // header size
    putLe64(header, 8, iso.size());   // total bytes
    putLe32(header, 16, sector);      // block size
    header[20] = 1;                   // version
    // Entry i is the file offset of sector i's compressed bytes, and the extra last entry marks
    // the end, so sector i spans entry i to entry i + 1. The data begins after 0x18 + 41 × 4 = 188
    // bytes.
    std::string index(size_t(sectors + 1) * 4, '\0');
    std::string data;
    const uint64_t base = header.size() + index.size();
    // compressBound plus some slack gives Z_FINISH room to complete in a single call.
    std::vector<uint8_t> out(compressBound(sector) + 64);
    for (uint32_t i = 0; i < sectors; ++i) {
        putLe32(index, i * 4, uint32_t(base + data.size()));
        // Each sector gets a fresh stream, so each can be inflated on its own; a windowBits of −15
        // means raw deflate, without a zlib header or checksum.
        z_stream z{};
        if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return fail(error, "zlib could not start");
        z.next_in = reinterpret_cast<Bytef *>(&iso[size_t(i) * sector]);
        z.avail_in = sector;
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        const size_t n = out.size() - z.avail_out;
        deflateEnd(&z);
        data.append(reinterpret_cast<const char *>(out.data()), n);
    }
    putLe32(index, sectors * 4, uint32_t(base + data.size()));
    FilePtr f = create(path);
    if (!f)
        return failIo(error, path);
    const std::string all = header + index + data;
    if (!writeAt(f.get(), 0, all.data(), all.size()))
        return failIo(error, path);
    return finish(f, path, error);
}

// Builds one tiny disc and writes nine files into dir: plain images with and without the marker
// block, a CISO, two GCZs (one with every third block raw), RVZ, WIA, Wii and PSP CISO. Returns 9
// on success, and -1 with *error set otherwise.
int writeSeeds(const std::string &dir, std::string *error)
{
    Disc d;
    // Laid out, main.dol lands at 0x2700 and the table at 0x2C00, and f.bin ends at 0x4638, inside
    // the 0x6000-byte disc.
    d.size = 24 * 1024;
    d.apploaderBody = 0x200;
    d.apploaderTrailer = 0x40;
    d.textSections = { 0x300 };
    d.dataSections = { 0x80 };
    d.fileAlign = 32;
    d.files = {
        { "common.ini", "[common]\nlanguage = en\n", 0, Fill::Text, 1, 0 },
        { "a/b/c.bin", "", 2000, Fill::Text, 2, 0 },
        { "a/d.bin", "", 1500, Fill::Random, 3, 0 },
        { "e/", "", 0, Fill::Text, 1, 0 },
        { "f.bin", "", 3000, Fill::Text, 4, 0 },
    };
    const Image image(d);
    // Built from the same Disc with only the flag changed, so the two images differ only in the
    // header block at 0x200.
    d.nkit = true;
    const Image nkit(d);
    if (!image.isValid() || !nkit.isValid()) {
        fail(error, image.error());
        return -1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        fail(error, dir + ": " + ec.message());
        return -1;
    }
    const std::string at = dir + "/";
    GczOptions small;
    // The 24 KiB disc makes 24 GCZ blocks here, and 12 blocks in the 2048-byte CISO.
    small.blockSize = 1024;
    GczOptions raw = small;
    raw.rawEvery = 3;
    // && stops at the first failure, leaving that writer's message in *error and the later files
    // unwritten.
    const bool ok = writePlain(image, at + "plain.iso", error) && writePlain(nkit, at + "nkit.iso", error)
        && writeCiso(image, at + "small.ciso", 2048, error)
        && writeGcz(image, at + "small.gcz", small, error) && writeGcz(image, at + "raw.gcz", raw, error)
        && writeWia(image, at + "disc.rvz", true, error) && writeWia(image, at + "disc.wia", false, error)
        && writeWii(at + "wii.iso", error) && writePspCiso(at + "psp.ciso", error);
    // 9 is the number of writers in the chain above.
    return ok ? 9 : -1;
}

} // namespace DiscBuilder
