#ifndef DISCBUILDER_H
#define DISCBUILDER_H

// Synthetic GameCube disc images for the tests, the benchmarks and the demo
// folder. The layouts written here follow the public descriptions of each
// format (the GameCube disc header, apploader, DOL and file table; CISO;
// Dolphin's GCZ; the WIA/RVZ, Wii and PSP CISO headers), not the reader in
// src/disc, so that a test can catch a reader that only agrees with itself.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DiscBuilder {

constexpr uint64_t FullDiscSize = 1459978240; // a GameCube disc, 712,880 sectors of 2048 bytes

// How a generated file's bytes are made. Each is deterministic from the seed
// and the position inside the file, so any part can be made on its own.
enum class Fill {
    Zero,    // all zero bytes (holes in a plain image, unstored CISO blocks)
    Text,    // text-like lines: deflate shrinks them to about a third
    Random,  // noise: deflate cannot shrink it (GCZ stores such blocks raw)
};

struct File
{
    std::string path;     // "folder/sub/name"; a path ending in "/" is an empty folder
    std::string contents; // the file's bytes; when empty, size bytes of fill are made
    uint64_t size = 0;
    Fill fill = Fill::Text;
    uint32_t seed = 1;
    uint64_t offset = 0;  // 0: placed by the builder after the previous file
};

struct Disc
{
    std::string gameId = "GZ8E01";     // game code and maker code, 6 ASCII bytes
    std::string name = "Pellmell Derby";
    uint64_t size = 4 * 1024 * 1024;   // the disc's byte size
    uint32_t apploaderBody = 0x1800;   // apploader code size (header +0x14)
    uint32_t apploaderTrailer = 0x200; // apploader trailer size (header +0x18)
    std::vector<uint32_t> textSections{ 0x3000 }; // main.dol sections, at most 7 text and 11 data
    std::vector<uint32_t> dataSections{ 0x800, 0x400 };
    std::vector<File> files;           // the file table in this order, folders made as met
    uint32_t fileAlign = 0x8000;       // where placed files start
    bool nkit = false;                 // write NKit's marker at 0x200
    std::string fst;                   // when not empty, written verbatim as the file table
    // Bytes written over the finished disc at the given offsets, last of all
    // (to damage a header or a table on purpose).
    std::vector<std::pair<uint64_t, std::string>> patches;
};

// Where a file of the table ended up.
struct Placed
{
    std::string path;
    uint64_t offset = 0;
    uint64_t size = 0;
    bool isDir = false;
};

// A disc laid out in memory, read by offset; the big files are generated as
// they are read, so a full-size disc costs only its headers.
class Image
{
public:
    // Lays the disc out. On failure (a disc too small for its contents, more
    // than 7 text or 11 data sections, an ID that is not 6 bytes) isValid() is
    // false and error() says why.
    explicit Image(const Disc &disc);

    bool isValid() const { return m_error.empty(); }
    const std::string &error() const { return m_error; }

    uint64_t size() const { return m_size; }
    // Copies len disc bytes at offset into dst; zeros past the disc's end.
    void read(uint64_t offset, uint8_t *dst, size_t len) const;
    std::string read(uint64_t offset, size_t len) const;
    // Whether anything but zero fill lies in the range (holes and unstored blocks need not).
    bool hasData(uint64_t offset, uint64_t len) const;

    uint32_t dolOffset() const { return m_dolOffset; }
    uint32_t dolSize() const { return m_dolSize; }
    uint32_t fstOffset() const { return m_fstOffset; }
    uint32_t fstSize() const { return m_fstSize; }
    uint32_t apploaderSize() const { return m_apploaderSize; }
    // Folders and files of the table in table order (empty with a verbatim table).
    const std::vector<Placed> &entries() const { return m_entries; }

private:
    struct Region
    {
        uint64_t offset = 0;
        uint64_t size = 0;
        std::string bytes; // explicit contents, or empty for generated ones
        Fill fill = Fill::Zero;
        uint32_t seed = 0;
    };
    void add(uint64_t offset, std::string bytes);

    std::string m_error;
    uint64_t m_size = 0;
    uint32_t m_dolOffset = 0, m_dolSize = 0, m_fstOffset = 0, m_fstSize = 0, m_apploaderSize = 0;
    std::vector<Region> m_regions; // in the order they are applied; later ones win
    std::vector<Placed> m_entries;
};

// Makes len bytes of a generated file from position pos inside it.
void fillBytes(Fill fill, uint32_t seed, uint64_t pos, uint8_t *dst, size_t len);

// A small disc of this game with a root common.ini and a few nested folders.
Disc demoDisc();

struct GczOptions
{
    uint32_t blockSize = 0x8000;
    int level = 6;          // zlib level
    uint32_t rawEvery = 0;  // also store every n-th block raw although it compresses (0: none)
};

// Each writer creates or replaces the file at path; false with *error set on failure.
bool writePlain(const Image &image, const std::string &path, std::string *error);
bool writeCiso(const Image &image, const std::string &path, uint32_t blockSize, std::string *error);
bool writeGcz(const Image &image, const std::string &path, const GczOptions &options,
              std::string *error);

// Files the reader must refuse: WIA and RVZ (their headers, disc header copy
// included, with zero hashes), a Wii disc's header, a PSP CISO.
bool writeWia(const Image &image, const std::string &path, bool rvz, std::string *error);
bool writeWii(const std::string &path, std::string *error);
bool writePspCiso(const std::string &path, std::string *error);

// Small images of every kind, for a fuzzer's seed corpus. Returns the number written.
int writeSeeds(const std::string &dir, std::string *error);

} // namespace DiscBuilder

#endif
