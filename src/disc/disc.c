/* 64-bit file offsets and fseeko/ftello before any system header. */
#ifndef _FILE_OFFSET_BITS
#define _FILE_OFFSET_BITS 64
#endif
#ifndef _POSIX_C_SOURCE
#define _POSIX_C_SOURCE 200809L
#endif

#include "disc.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <libdeflate.h>

#define KIND_PLAIN 0u
#define KIND_CISO 1u
#define KIND_GCZ 2u

/* Enough for the RVZ/WIA, GameCube, Wii and NKit checks in one read. */
#define PROBE_BYTES 544u
#define NKIT_NEEDS 516u
#define HEADER_BYTES 1088u

#define CISO_HEADER_SIZE 0x8000u
#define CISO_MAP_SIZE 32760u
#define CISO_MIN_BLOCK 2048u
#define CISO_MAX_BLOCK 67108864u

#define GCZ_HEADER_SIZE 32u
#define GCZ_MIN_BLOCK 1024u
#define GCZ_MAX_BLOCK 16777216u
#define GCZ_MAX_BLOCKS 67108864u
#define GCZ_RAW_FLAG (UINT64_C(1) << 63)
/* Block pointers read at a time: opening an image to name it needs a handful
   of blocks, not the whole table (a third of a megabyte for a full disc). */
#define GCZ_TABLE_PAGE 4096u
#define GCZ_CACHE_SLOTS 16u
/* Sixteen blocks of the common sizes; fewer of the rare huge ones, down to
   one: every read copies out of one block at a time. */
#define GCZ_CACHE_BUDGET 16777216u
#define GCZ_MIN_CACHE_SLOTS 1u
#define EMPTY_SLOT 0xFFFFFFFFu

#define FST_MAX_SIZE 16777216u
/* The largest GameCube disc: 712,880 sectors of 2048 bytes. */
#define DISC_MAX_SIZE UINT64_C(1459978240)
#define FST_ENTRY 12u
#define WALK_MAX_DEPTH 15
#define WALK_PATH_MAX 1023u

struct PortDisc {
    FILE *file;
    uint32_t kind;
    const char *format;
    uint32_t block_size;
    int16_t *ciso_map; /* ordinals stay below CISO_MAP_SIZE */
    uint32_t ciso_blocks;
    uint64_t *gcz_offsets;
    uint32_t *gcz_sums;
    unsigned char *gcz_page_read;
    uint32_t gcz_blocks;
    uint64_t gcz_data_start;
    uint64_t gcz_compressed_size;
    unsigned char *gcz_packed;
    size_t gcz_packed_size;
    size_t gcz_slot_size;
    unsigned char **cache_data;
    uint32_t *cache_block;
    uint32_t *cache_len;
    uint32_t *cache_stamp;
    uint32_t cache_slots;
    uint32_t cache_clock;
    uint64_t file_size;
    uint64_t gcz_disc_size;
    int check_blocks;
    /* Why the last read came back short, for port_disc_read_failure. */
    PortDiscMessageId read_failure;
    uint64_t failed_block;
};

static const unsigned char gamecube_magic[4] = { 0xC2, 0x33, 0x9F, 0x3D };
static const unsigned char wii_magic[4] = { 0x5D, 0x1C, 0x9E, 0xA3 };
static const unsigned char gcz_magic[4] = { 0x01, 0xC0, 0x0B, 0xB1 };

static const char nkit_notice[] =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

/* Every message the reader can give, by identity: the English text with its
   arguments in printf form. The order follows PortDiscMessageId. */
static const char *const message_formats[PORT_DISC_MSG_COUNT] = {
    /* PORT_DISC_MSG_NONE */ "",
    /* PORT_DISC_MSG_OUT_OF_MEMORY */ "Out of memory.",
    /* PORT_DISC_MSG_CANNOT_OPEN */
    "That file could not be opened:\n\n  %s\n\nCheck the path and that the file is readable.",
    /* PORT_DISC_MSG_TOO_SMALL */ "That file is too small to be a disc image.",
    /* PORT_DISC_MSG_RVZ_WIA */
    "That is a .%s disc image, which this port cannot read.\n\n"
    "RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the\n"
    "layout rebuilt around the partitions; which is a much larger reader than the\n"
    "three formats here put together.\n\n"
    "Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File\n"
    "Format..., and set Format to ISO.",
    /* PORT_DISC_MSG_WII */
    "That is a Wii disc image. Pellmell Derby is a GameCube game, the disc\n"
    "this needs has a code beginning GZ8.",
    /* PORT_DISC_MSG_NOT_AN_IMAGE */
    "That file is not a disc image this port recognises.\n\n"
    "It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and\n"
    ".gcz. It names .rvz and .wia and says to convert them; anything else has no\n"
    "header it knows.",
    /* PORT_DISC_MSG_CISO_BLOCK_SIZE */
    "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\n\n"
    "The PSP uses a different format with the same four-letter magic. Convert the image\n"
    "to a plain .iso.",
    /* PORT_DISC_MSG_CISO_SHORT_HEADER */ "That .ciso file ends inside its header.",
    /* PORT_DISC_MSG_CISO_MAP_MEMORY */ "Out of memory reading the .ciso map.",
    /* PORT_DISC_MSG_CISO_MAP_BYTES */
    "That .ciso file's block map is not one byte per block, so it is not a GameCube\n"
    "CISO, the PSP's format uses the same magic. Convert the image to a plain .iso.",
    /* PORT_DISC_MSG_CISO_NO_FIRST_BLOCK */
    "That .ciso file does not store its first block, which holds the disc header.\n"
    "It is not a disc image this can read.",
    /* PORT_DISC_MSG_GCZ_HEADER */
    "That .gcz file's header does not make sense (block size or block count out of\n"
    "range). It is probably damaged; re-create it, or use a plain .iso.",
    /* PORT_DISC_MSG_GCZ_SHORT_TABLE */ "That .gcz file ends inside its block table, it is truncated.",
    /* PORT_DISC_MSG_GCZ_TABLE_MEMORY */ "Out of memory reading the .gcz block table.",
    /* PORT_DISC_MSG_GCZ_CACHE_MEMORY */ "Out of memory sizing the .gcz block cache.",
    /* PORT_DISC_MSG_CONTAINER_SHORT */
    "That image could not be read past its own header, it is truncated or damaged.",
    /* PORT_DISC_MSG_NOT_GAMECUBE */
    "That image decompresses to something that is not a GameCube disc: the disc\n"
    "magic is missing from its header. It is either damaged or an image of\n"
    "something else.",
    /* PORT_DISC_MSG_SHORT_HEADER */ "That image is too short to hold a disc header.",
    /* PORT_DISC_MSG_TABLE_NOT_SANE */
    "That image's file table is not a sane size, so it is damaged or is not a\n"
    "GameCube disc.",
    /* PORT_DISC_MSG_TABLE_MEMORY */ "Out of memory reading that image's file table.",
    /* PORT_DISC_MSG_TABLE_TRUNCATED */
    "That image ends inside its file table: it is truncated. A part-downloaded\n"
    "image looks exactly like this.",
    /* PORT_DISC_MSG_TABLE_TOO_MANY */
    "That image's file table claims more entries than it contains. It is damaged.",
    /* PORT_DISC_MSG_PATH_TOO_LONG */ "That image has a path too long to be this game's disc.",
    /* PORT_DISC_MSG_INCOMPLETE */
    "That image is incomplete: %s of its %s are missing from its end. It is most\n"
    "likely an unfinished download or copy; download or copy it again.",
    /* PORT_DISC_MSG_BLOCK_DAMAGED */
    "Block %s of that .gcz file does not match its checksum: the image is damaged.",
    /* PORT_DISC_MSG_BLOCK_UNREADABLE */
    "Block %s of that .gcz file cannot be read or decoded: the image is damaged or\n"
    "truncated.",
    /* PORT_DISC_MSG_NOT_A_FILE */ "That is a %s, not a disc image.",
    /* PORT_DISC_MSG_BLOCK_MEMORY */
    "There is not enough memory to read that .gcz file: each of its blocks needs\n"
    "%s. Close other programs and try again.",
    /* PORT_DISC_MSG_GCZ_SIZES */
    "That .gcz file's header gives a disc size or a data size that its block\n"
    "table cannot hold. It is damaged; re-create it, or use a plain .iso.",
};

/* By PORT_DISC_NOT_FILE_* kind. */
static const char *const not_file_words[] = { "special file", "folder", "named pipe (FIFO)", "device", "socket" };

/* A size as the messages give it: bytes below a MiB, else whole MB rounded up. */
static void size_text(char *dst, size_t size, uint64_t bytes)
{
    if (bytes == 1)
        snprintf(dst, size, "1 byte");
    else if (bytes < 1048576u)
        snprintf(dst, size, "%llu bytes", (unsigned long long)bytes);
    else
        snprintf(dst, size, "%llu MB", (unsigned long long)((bytes + 1048575u) / 1048576u));
}

size_t port_disc_message_text(const PortDiscMessage *message, char *dst, size_t size)
{
    char a[32], b[32];
    int n = 0;
    if (!dst || size == 0)
        return 0;
    dst[0] = '\0';
    if (!message || message->id <= PORT_DISC_MSG_NONE || message->id >= PORT_DISC_MSG_COUNT)
        return 0;
    const char *format = message_formats[message->id];
    switch (message->id) {
    case PORT_DISC_MSG_CANNOT_OPEN:
    case PORT_DISC_MSG_RVZ_WIA:
        n = snprintf(dst, size, format, message->text);
        break;
    case PORT_DISC_MSG_NOT_A_FILE:
        n = snprintf(dst, size, format,
                     not_file_words[message->number[0] <= PORT_DISC_NOT_FILE_SOCKET ? message->number[0] : 0]);
        break;
    case PORT_DISC_MSG_BLOCK_MEMORY:
        size_text(a, sizeof a, message->number[0]);
        n = snprintf(dst, size, format, a);
        break;
    case PORT_DISC_MSG_INCOMPLETE:
        size_text(a, sizeof a, message->number[0]);
        size_text(b, sizeof b, message->number[1]);
        n = snprintf(dst, size, format, a, b);
        break;
    case PORT_DISC_MSG_BLOCK_DAMAGED:
    case PORT_DISC_MSG_BLOCK_UNREADABLE:
        snprintf(a, sizeof a, "%llu", (unsigned long long)message->number[0]);
        n = snprintf(dst, size, format, a);
        break;
    default:
        n = snprintf(dst, size, "%s", format);
        break;
    }
    if (n < 0) {
        dst[0] = '\0';
        return 0;
    }
    return strlen(dst);
}

/* The one way a message reaches the caller: its identity and arguments into
   why, its English text into err, cut to fit and terminated. */
static void report(char *err, size_t errSize, PortDiscMessage *why, PortDiscMessageId id, const char *text,
                   uint64_t n0, uint64_t n1)
{
    PortDiscMessage local;
    PortDiscMessage *m = why ? why : &local;
    memset(m, 0, sizeof *m);
    m->id = id;
    m->number[0] = n0;
    m->number[1] = n1;
    if (text) {
        strncpy(m->text, text, sizeof m->text - 1);
        m->text[sizeof m->text - 1] = '\0';
    }
    if (err && errSize > 0) {
        /* The path of an unopenable file is given whole, not cut to the argument's room. */
        if (id == PORT_DISC_MSG_CANNOT_OPEN && text) {
            if (snprintf(err, errSize, message_formats[id], text) < 0)
                err[0] = '\0';
        } else {
            port_disc_message_text(m, err, errSize);
        }
    }
}

static void clear_report(char *err, size_t errSize, PortDiscMessage *why)
{
    report(err, errSize, why, PORT_DISC_MSG_NONE, NULL, 0, 0);
}

static uint32_t get_le32(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static uint64_t get_le64(const unsigned char *p)
{
    return (uint64_t)get_le32(p) | (uint64_t)get_le32(p + 4) << 32;
}

static uint32_t get_be32(const unsigned char *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | (uint32_t)p[3];
}

/* fseeko takes a signed offset; anything past its range is a failed seek. */
static int seek_to(FILE *file, uint64_t offset)
{
    if (offset > (uint64_t)INT64_MAX)
        return -1;
#ifdef _WIN32
    return _fseeki64(file, (long long)offset, SEEK_SET);
#else
    return fseeko(file, (off_t)offset, SEEK_SET);
#endif
}

static int file_size_of(FILE *file, uint64_t *size)
{
#ifdef _WIN32
    if (_fseeki64(file, 0, SEEK_END) != 0)
        return -1;
    long long end = _ftelli64(file);
#else
    if (fseeko(file, 0, SEEK_END) != 0)
        return -1;
    off_t end = ftello(file);
#endif
    if (end < 0)
        return -1;
    *size = (uint64_t)end;
    return 0;
}

static int is_nkit(const unsigned char *header, size_t got)
{
    return got >= NKIT_NEEDS && memcmp(header + 0x200, "NKIT", 4) == 0;
}

void port_disc_close(PortDisc *disc)
{
    if (!disc)
        return;
    if (disc->file)
        fclose(disc->file);
    free(disc->ciso_map);
    free(disc->gcz_offsets);
    free(disc->gcz_sums);
    free(disc->gcz_page_read);
    free(disc->gcz_packed);
    if (disc->cache_data) {
        for (uint32_t i = 0; i < disc->cache_slots; ++i)
            free(disc->cache_data[i]);
        free(disc->cache_data);
    }
    free(disc->cache_block);
    free(disc->cache_len);
    free(disc->cache_stamp);
    free(disc);
}

const char *port_disc_format(const PortDisc *disc)
{
    if (!disc || !disc->format)
        return "?";
    return disc->format;
}

static int ciso_open(PortDisc *disc, const unsigned char *probe, char *err, size_t errSize,
                     PortDiscMessage *why)
{
    unsigned char map[CISO_MAP_SIZE];
    int32_t stored = 0;

    disc->kind = KIND_CISO;
    disc->format = "CISO";
    disc->block_size = get_le32(probe + 4);
    if (disc->block_size < CISO_MIN_BLOCK || disc->block_size > CISO_MAX_BLOCK) {
        report(err, errSize, why, PORT_DISC_MSG_CISO_BLOCK_SIZE, NULL, 0, 0);
        return -1;
    }
    if (seek_to(disc->file, 8) != 0 || fread(map, 1, sizeof map, disc->file) != sizeof map) {
        report(err, errSize, why, PORT_DISC_MSG_CISO_SHORT_HEADER, NULL, 0, 0);
        return -1;
    }
    /* Two bytes an entry keep the map small enough for the allocator's reused
       chunks: at four it took fresh pages at every open. */
    disc->ciso_map = (int16_t *)malloc(CISO_MAP_SIZE * sizeof *disc->ciso_map);
    if (!disc->ciso_map) {
        report(err, errSize, why, PORT_DISC_MSG_CISO_MAP_MEMORY, NULL, 0, 0);
        return -1;
    }
    disc->ciso_blocks = CISO_MAP_SIZE;
    /* Every open of a CISO walks its whole map, so it is walked lightly: one
       test per eight bytes for anything but 0 and 1 (the map is a multiple of
       eight long), then no test at all per byte. */
    for (uint32_t i = 0; i < CISO_MAP_SIZE; i += 8) {
        uint64_t word;
        memcpy(&word, map + i, sizeof word);
        if (word & UINT64_C(0xFEFEFEFEFEFEFEFE)) {
            report(err, errSize, why, PORT_DISC_MSG_CISO_MAP_BYTES, NULL, 0, 0);
            return -1;
        }
    }
    /* Expanded once into ordinals, so a read never has to count 1-bytes: a
       stored block gets the count before it, an unstored one -1. */
    for (uint32_t i = 0; i < CISO_MAP_SIZE; ++i) {
        disc->ciso_map[i] = (int16_t)((stored + 1) * map[i] - 1);
        stored += map[i];
    }
    if (disc->ciso_map[0] < 0) {
        report(err, errSize, why, PORT_DISC_MSG_CISO_NO_FIRST_BLOCK, NULL, 0, 0);
        return -1;
    }
    return 0;
}

static int gcz_open(PortDisc *disc, const unsigned char *probe, char *err, size_t errSize,
                    PortDiscMessage *why)
{
    disc->kind = KIND_GCZ;
    disc->format = "GCZ";
    disc->block_size = get_le32(probe + 24);
    disc->gcz_blocks = get_le32(probe + 28);
    disc->gcz_compressed_size = get_le64(probe + 8);
    disc->gcz_disc_size = get_le64(probe + 16);
    if (disc->block_size < GCZ_MIN_BLOCK || disc->block_size > GCZ_MAX_BLOCK
        || disc->gcz_blocks < 1 || disc->gcz_blocks > GCZ_MAX_BLOCKS) {
        report(err, errSize, why, PORT_DISC_MSG_GCZ_HEADER, NULL, 0, 0);
        return -1;
    }

    /* The pointers and checksums must fit in the file before they are
       allocated: a few header bytes can otherwise claim half a gigabyte. */
    uint64_t file_size;
    if (file_size_of(disc->file, &file_size) != 0
        || file_size < GCZ_HEADER_SIZE + (uint64_t)12 * disc->gcz_blocks) {
        report(err, errSize, why, PORT_DISC_MSG_GCZ_SHORT_TABLE, NULL, 0, 0);
        return -1;
    }

    /* Pointers, then one 4-byte checksum per block, then the data. */
    disc->gcz_data_start = GCZ_HEADER_SIZE + (uint64_t)12 * disc->gcz_blocks;

    /* The disc ends in the last block, and no block is stored longer than the
       most a block can take; a header that says otherwise would have reads
       pad the disc with zeros or reach past any file. */
    uint64_t blocks_hold = (uint64_t)disc->gcz_blocks * disc->block_size;
    uint64_t most_stored = (uint64_t)disc->gcz_blocks * (disc->block_size + disc->block_size / 8 + 256);
    if (disc->gcz_disc_size > blocks_hold || disc->gcz_disc_size <= blocks_hold - disc->block_size
        || disc->gcz_compressed_size > most_stored) {
        report(err, errSize, why, PORT_DISC_MSG_GCZ_SIZES, NULL, 0, 0);
        return -1;
    }

    size_t table = (size_t)disc->gcz_blocks * sizeof *disc->gcz_offsets;
    disc->gcz_offsets = (uint64_t *)malloc(table);
    disc->gcz_sums = (uint32_t *)malloc((size_t)disc->gcz_blocks * sizeof *disc->gcz_sums);
    disc->gcz_page_read = (unsigned char *)calloc(disc->gcz_blocks / GCZ_TABLE_PAGE + 1, 1);
    /* Room for a block that deflate could not shrink, and then some; but no
       stored block can be longer than the data the file holds. */
    uint64_t packed = (uint64_t)disc->block_size + disc->block_size / 8 + 256;
    uint64_t room = file_size - disc->gcz_data_start;
    disc->gcz_packed_size = (size_t)(packed < room ? packed : room > 0 ? room : 1);
    /* Deflate gives at most 258 bytes for two bits, so a file this short cannot
       fill a huge block; any real image fills its blocks. */
    uint64_t fill = room < UINT64_MAX / 1032 ? room * 1032 + 1032 : UINT64_MAX;
    disc->gcz_slot_size = fill < disc->block_size ? (size_t)fill : disc->block_size;
    disc->gcz_packed = (unsigned char *)malloc(disc->gcz_packed_size);
    if (!disc->gcz_offsets || !disc->gcz_sums || !disc->gcz_page_read || !disc->gcz_packed) {
        report(err, errSize, why, PORT_DISC_MSG_GCZ_TABLE_MEMORY, NULL, 0, 0);
        return -1;
    }

    /* Huge blocks get fewer slots, so the cache never holds much more than
       its budget whatever block size the header names. */
    disc->cache_slots = GCZ_CACHE_BUDGET / disc->block_size;
    if (disc->cache_slots > GCZ_CACHE_SLOTS)
        disc->cache_slots = GCZ_CACHE_SLOTS;
    if (disc->cache_slots < GCZ_MIN_CACHE_SLOTS)
        disc->cache_slots = GCZ_MIN_CACHE_SLOTS;
    disc->cache_data = (unsigned char **)calloc(disc->cache_slots, sizeof *disc->cache_data);
    disc->cache_block = (uint32_t *)calloc(disc->cache_slots, sizeof *disc->cache_block);
    disc->cache_len = (uint32_t *)calloc(disc->cache_slots, sizeof *disc->cache_len);
    disc->cache_stamp = (uint32_t *)calloc(disc->cache_slots, sizeof *disc->cache_stamp);
    if (!disc->cache_data || !disc->cache_block || !disc->cache_len || !disc->cache_stamp) {
        report(err, errSize, why, PORT_DISC_MSG_GCZ_CACHE_MEMORY, NULL, 0, 0);
        return -1;
    }
    for (uint32_t i = 0; i < disc->cache_slots; ++i)
        disc->cache_block[i] = EMPTY_SLOT;
    disc->cache_clock = 0;
    return 0;
}

/* A read that came back short: a GCZ block that fails its checksum, or no
   memory for one, is said as such; anything else (a block cut off, one that
   does not decode) is the caller's own message, which names truncation. */
static void report_short_read(const PortDisc *disc, char *err, size_t errSize, PortDiscMessage *why,
                              PortDiscMessageId otherwise)
{
    if (disc->read_failure == PORT_DISC_MSG_BLOCK_DAMAGED || disc->read_failure == PORT_DISC_MSG_BLOCK_MEMORY)
        report(err, errSize, why, disc->read_failure, NULL,
               disc->read_failure == PORT_DISC_MSG_BLOCK_MEMORY ? disc->gcz_slot_size : disc->failed_block, 0);
    else
        report(err, errSize, why, otherwise, NULL, 0, 0);
}

#ifndef _WIN32
static uint64_t not_file_kind(mode_t mode)
{
    return S_ISDIR(mode)                     ? PORT_DISC_NOT_FILE_FOLDER
        : S_ISFIFO(mode)                     ? PORT_DISC_NOT_FILE_PIPE
        : S_ISCHR(mode) || S_ISBLK(mode)     ? PORT_DISC_NOT_FILE_DEVICE
        : S_ISSOCK(mode)                     ? PORT_DISC_NOT_FILE_SOCKET
                                             : PORT_DISC_NOT_FILE_OTHER;
}
#endif

/* Opens path for reading only if it is a regular file, without waiting: a
   named pipe would hold a blocking open until something writes into it, and
   a terminal until someone types. Anything else is named from its status and
   never opened (opening some devices does something); the status of what was
   opened is checked again, for a file swapped in between. */
static FILE *open_regular(const char *path, char *err, size_t errSize, PortDiscMessage *why)
{
#ifdef _WIN32
    struct _stat64 st;
    if (_stat64(path, &st) == 0 && !(st.st_mode & _S_IFREG)) {
        report(err, errSize, why, PORT_DISC_MSG_NOT_A_FILE, NULL,
               (st.st_mode & _S_IFDIR) ? PORT_DISC_NOT_FILE_FOLDER : PORT_DISC_NOT_FILE_DEVICE, 0);
        return NULL;
    }
    FILE *file = fopen(path, "rb");
#else
    struct stat st;
    if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
        report(err, errSize, why, PORT_DISC_MSG_NOT_A_FILE, NULL, not_file_kind(st.st_mode), 0);
        return NULL;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    FILE *file = NULL;
    if (fd >= 0 && fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        close(fd);
        report(err, errSize, why, PORT_DISC_MSG_NOT_A_FILE, NULL, not_file_kind(st.st_mode), 0);
        return NULL;
    }
    /* Reads of a regular file never wait for a writer; the flag only mattered for the open. */
    if (fd >= 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(fd, "rb");
    if (!file && fd >= 0)
        close(fd);
#endif
    if (!file)
        report(err, errSize, why, PORT_DISC_MSG_CANNOT_OPEN, path, 0, 0);
    return file;
}

/* A container's first disc bytes must be a GameCube header, like a plain image's. */
static int verify_container(PortDisc *disc, char *err, size_t errSize, PortDiscMessage *why)
{
    unsigned char header[PROBE_BYTES];
    int64_t got = port_disc_read(disc, header, sizeof header, 0);
    if (got < (int64_t)NKIT_NEEDS) {
        report_short_read(disc, err, errSize, why, PORT_DISC_MSG_CONTAINER_SHORT);
        return -1;
    }
    if (memcmp(header + 0x1C, gamecube_magic, 4) != 0) {
        report(err, errSize, why, PORT_DISC_MSG_NOT_GAMECUBE, NULL, 0, 0);
        return -1;
    }
    if (is_nkit(header, (size_t)got))
        fputs(nkit_notice, stderr);
    return 0;
}

PortDisc *port_disc_open2(const char *path, char *err, size_t errSize, PortDiscMessage *why)
{
    unsigned char probe[PROBE_BYTES];
    size_t got;
    PortDisc *disc;

    clear_report(err, errSize, why);
    disc = (PortDisc *)calloc(1, sizeof *disc);
    if (!disc) {
        report(err, errSize, why, PORT_DISC_MSG_OUT_OF_MEMORY, NULL, 0, 0);
        return NULL;
    }
    disc->check_blocks = 1;
    disc->file = path ? open_regular(path, err, errSize, why) : NULL;
    if (!disc->file) {
        if (!path)
            report(err, errSize, why, PORT_DISC_MSG_CANNOT_OPEN, "", 0, 0);
        free(disc);
        return NULL;
    }

    got = fread(probe, 1, sizeof probe, disc->file);
    if (file_size_of(disc->file, &disc->file_size) != 0)
        disc->file_size = 0;
    if (got < 32) {
        report(err, errSize, why, PORT_DISC_MSG_TOO_SMALL, NULL, 0, 0);
        goto fail;
    }
    if ((memcmp(probe, "RVZ", 3) == 0 || memcmp(probe, "WIA", 3) == 0) && probe[3] == 0x01) {
        report(err, errSize, why, PORT_DISC_MSG_RVZ_WIA, probe[0] == 'R' ? "rvz" : "wia", 0, 0);
        goto fail;
    }
    if (memcmp(probe + 0x1C, gamecube_magic, 4) == 0) {
        disc->kind = KIND_PLAIN;
        disc->format = "raw";
        if (is_nkit(probe, got))
            fputs(nkit_notice, stderr);
        return disc;
    }
    if (memcmp(probe + 0x18, wii_magic, 4) == 0) {
        report(err, errSize, why, PORT_DISC_MSG_WII, NULL, 0, 0);
        goto fail;
    }
    if (memcmp(probe, "CISO", 4) == 0) {
        if (ciso_open(disc, probe, err, errSize, why) != 0 || verify_container(disc, err, errSize, why) != 0)
            goto fail;
        return disc;
    }
    if (memcmp(probe, gcz_magic, 4) == 0) {
        if (gcz_open(disc, probe, err, errSize, why) != 0 || verify_container(disc, err, errSize, why) != 0)
            goto fail;
        return disc;
    }
    report(err, errSize, why, PORT_DISC_MSG_NOT_AN_IMAGE, NULL, 0, 0);
fail:
    port_disc_close(disc);
    return NULL;
}

/* The stored pointer of a block, reading its page of the table on first use. */
static int gcz_pointer(PortDisc *disc, uint32_t block, uint64_t *pointer)
{
    uint32_t page = block / GCZ_TABLE_PAGE;
    if (!disc->gcz_page_read[page]) {
        uint32_t first = page * GCZ_TABLE_PAGE;
        uint32_t count = disc->gcz_blocks - first < GCZ_TABLE_PAGE ? disc->gcz_blocks - first : GCZ_TABLE_PAGE;
        uint64_t *dst = disc->gcz_offsets + first;
        if (seek_to(disc->file, GCZ_HEADER_SIZE + (uint64_t)first * sizeof *dst) != 0
            || fread(dst, sizeof *dst, count, disc->file) != count)
            return -1;
        for (uint32_t i = 0; i < count; ++i)
            dst[i] = get_le64((const unsigned char *)&dst[i]);
        uint32_t *sums = disc->gcz_sums + first;
        if (seek_to(disc->file, GCZ_HEADER_SIZE + (uint64_t)8 * disc->gcz_blocks + (uint64_t)first * 4) != 0
            || fread(sums, sizeof *sums, count, disc->file) != count)
            return -1;
        for (uint32_t i = 0; i < count; ++i)
            sums[i] = get_le32((const unsigned char *)&sums[i]);
        disc->gcz_page_read[page] = 1;
    }
    *pointer = disc->gcz_offsets[block];
    return 0;
}

/* Returns the slot holding the block, loading it if need be, or -1. */
static int gcz_slot(PortDisc *disc, uint32_t block)
{
    uint32_t slot = 0;

    /* Block 0xFFFFFFFF would match every empty slot; it is past any block count. */
    for (uint32_t i = 0; block != EMPTY_SLOT && i < disc->cache_slots; ++i) {
        if (disc->cache_block[i] == block) {
            disc->cache_stamp[i] = ++disc->cache_clock;
            return (int)i;
        }
    }
    /* Least recently used; of equal stamps the lowest slot, so an empty cache fills in order. */
    for (uint32_t i = 1; i < disc->cache_slots; ++i)
        if (disc->cache_stamp[i] < disc->cache_stamp[slot])
            slot = i;
    if (!disc->cache_data[slot]) {
        disc->cache_data[slot] = (unsigned char *)malloc(disc->gcz_slot_size);
        if (!disc->cache_data[slot]) {
            disc->read_failure = PORT_DISC_MSG_BLOCK_MEMORY;
            return -1;
        }
    }
    disc->cache_block[slot] = EMPTY_SLOT;

    if (block >= disc->gcz_blocks)
        return -1;
    /* Any failure from here on is this block's. */
    disc->read_failure = PORT_DISC_MSG_BLOCK_UNREADABLE;
    disc->failed_block = block;
    uint64_t pointer, end;
    if (gcz_pointer(disc, block, &pointer) != 0)
        return -1;
    if (block + 1 < disc->gcz_blocks) {
        if (gcz_pointer(disc, block + 1, &end) != 0)
            return -1;
        end &= ~GCZ_RAW_FLAG;
    } else {
        end = disc->gcz_compressed_size;
    }
    uint64_t start = pointer & ~GCZ_RAW_FLAG;
    if (end < start)
        return -1;
    uint64_t stored = end - start;
    if (start > UINT64_MAX - disc->gcz_data_start
        || seek_to(disc->file, disc->gcz_data_start + start) != 0)
        return -1;

    size_t valid;
    /* The checksum covers the bytes as stored, compressed or not. */
    const unsigned char *checked;
    size_t checked_len;
    if (pointer & GCZ_RAW_FLAG) {
        /* A raw block is at most a block long; a longer stored length (which
           no writer makes) is read, and checked, as far as the block goes. */
        size_t want = stored < disc->gcz_slot_size ? (size_t)stored : disc->gcz_slot_size;
        if (fread(disc->cache_data[slot], 1, want, disc->file) != want)
            return -1;
        checked = disc->cache_data[slot];
        checked_len = want;
        valid = want;
    } else {
        if (stored > disc->gcz_packed_size)
            return -1;
        if (fread(disc->gcz_packed, 1, (size_t)stored, disc->file) != (size_t)stored)
            return -1;
        checked = disc->gcz_packed;
        checked_len = (size_t)stored;
    }
    if (disc->check_blocks && libdeflate_adler32(1, checked, checked_len) != disc->gcz_sums[block]) {
        disc->read_failure = PORT_DISC_MSG_BLOCK_DAMAGED;
        return -1;
    }
    if (!(pointer & GCZ_RAW_FLAG)) {
        valid = disc->gcz_slot_size;
        if (port_disc_inflate(disc->cache_data[slot], &valid, disc->gcz_packed, (size_t)stored) != 0
            || valid > disc->gcz_slot_size)
            return -1;
    }
    disc->read_failure = PORT_DISC_MSG_NONE;
    disc->cache_block[slot] = block;
    disc->cache_len[slot] = (uint32_t)valid;
    disc->cache_stamp[slot] = ++disc->cache_clock;
    return (int)slot;
}

static int64_t read_plain(PortDisc *disc, unsigned char *dst, size_t len, uint64_t offset)
{
    if (seek_to(disc->file, offset) != 0)
        return -1;
    return (int64_t)fread(dst, 1, len, disc->file);
}

static int64_t read_blocks(PortDisc *disc, unsigned char *dst, size_t len, uint64_t offset)
{
    size_t done = 0;

    while (done < len) {
        uint64_t pos = offset + done;
        if (pos < offset)
            break; /* past the end of a 64-bit disc */
        uint64_t block = pos / disc->block_size;
        size_t within = (size_t)(pos % disc->block_size);
        size_t want = len - done;
        if (want > disc->block_size - within)
            want = disc->block_size - within;

        if (disc->kind == KIND_CISO) {
            if (block >= disc->ciso_blocks)
                break;
            int32_t ordinal = disc->ciso_map[block];
            if (ordinal < 0) {
                memset(dst + done, 0, want);
            } else {
                uint64_t at = CISO_HEADER_SIZE + (uint64_t)ordinal * disc->block_size + within;
                if (seek_to(disc->file, at) != 0)
                    return done ? (int64_t)done : -1;
                size_t got = fread(dst + done, 1, want, disc->file);
                done += got;
                if (got < want)
                    break;
                continue;
            }
        } else {
            if (block > UINT32_MAX)
                return done ? (int64_t)done : -1;
            int slot = gcz_slot(disc, (uint32_t)block);
            if (slot < 0)
                return done ? (int64_t)done : -1;
            uint32_t valid = disc->cache_len[slot];
            if (within >= valid)
                break;
            if (want > valid - within)
                want = valid - within;
            memcpy(dst + done, disc->cache_data[slot] + within, want);
        }
        done += want;
    }
    return (int64_t)done;
}

int64_t port_disc_read(PortDisc *disc, void *dst, size_t len, uint64_t offset)
{
    if (!disc || !dst)
        return -1;
    disc->read_failure = PORT_DISC_MSG_NONE;
    if (len == 0)
        return 0;
    /* The count must fit the signed result. */
    if (len > (size_t)INT64_MAX)
        len = (size_t)INT64_MAX;
    if (disc->kind == KIND_PLAIN)
        return read_plain(disc, (unsigned char *)dst, len, offset);
    return read_blocks(disc, (unsigned char *)dst, len, offset);
}

/* How far reads can go: past this every read comes back short. */
static uint64_t reach(const PortDisc *disc)
{
    if (disc->kind == KIND_PLAIN) /* 0: a file whose size could not be told */
        return disc->file_size ? disc->file_size : UINT64_MAX;
    if (disc->kind == KIND_CISO)
        return (uint64_t)disc->ciso_blocks * disc->block_size;
    return (uint64_t)disc->gcz_blocks * disc->block_size;
}

struct OpenFolder {
    uint32_t end;
    size_t path_len;
};

int port_disc_walk2(PortDisc *disc, port_disc_walk_fn callback, void *user, char *err,
                    size_t errSize, PortDiscMessage *why)
{
    unsigned char header[HEADER_BYTES];
    char path[WALK_PATH_MAX + 1];
    size_t path_len = 0;
    struct OpenFolder stack[WALK_MAX_DEPTH];
    int depth = 0;
    uint64_t files_bytes = 0;

    clear_report(err, errSize, why);
    if (!disc)
        return -1;
    if (port_disc_read(disc, header, sizeof header, 0) != (int64_t)sizeof header) {
        report_short_read(disc, err, errSize, why, PORT_DISC_MSG_SHORT_HEADER);
        return -1;
    }
    uint32_t fst_offset = get_be32(header + 0x424);
    uint32_t fst_size = get_be32(header + 0x428);
    if (fst_size < FST_ENTRY || fst_size > FST_MAX_SIZE || (uint64_t)fst_offset + fst_size > DISC_MAX_SIZE) {
        report(err, errSize, why, PORT_DISC_MSG_TABLE_NOT_SANE, NULL, 0, 0);
        return -1;
    }
    /* A table the disc cannot reach would fail its read anyway; failing first
       spares allocating what a few header bytes claim. */
    if ((uint64_t)fst_offset + fst_size > reach(disc)) {
        report(err, errSize, why, PORT_DISC_MSG_TABLE_TRUNCATED, NULL, 0, 0);
        return -1;
    }
    unsigned char *table = (unsigned char *)malloc(fst_size);
    if (!table) {
        report(err, errSize, why, PORT_DISC_MSG_TABLE_MEMORY, NULL, 0, 0);
        return -1;
    }
    if (port_disc_read(disc, table, fst_size, fst_offset) != (int64_t)fst_size) {
        report_short_read(disc, err, errSize, why, PORT_DISC_MSG_TABLE_TRUNCATED);
        free(table);
        return -1;
    }
    uint32_t count = get_be32(table + 8);
    if (count == 0 || count > fst_size / FST_ENTRY || (uint64_t)count * FST_ENTRY >= fst_size) {
        report(err, errSize, why, PORT_DISC_MSG_TABLE_TOO_MANY, NULL, 0, 0);
        free(table);
        return -1;
    }

    size_t names = (size_t)count * FST_ENTRY;
    path[0] = '\0';
    for (uint32_t i = 1; i < count; ++i) {
        const unsigned char *entry = table + (size_t)i * FST_ENTRY;

        while (depth > 0 && i >= stack[depth - 1].end) {
            --depth;
            path_len = stack[depth].path_len;
            path[path_len] = '\0';
        }

        size_t name_at = names + ((size_t)entry[1] << 16 | (size_t)entry[2] << 8 | entry[3]);
        if (name_at >= fst_size)
            continue;
        const unsigned char *nul = (const unsigned char *)memchr(table + name_at, 0, fst_size - name_at);
        if (!nul)
            continue;
        size_t name_len = (size_t)(nul - (table + name_at));
        int is_dir = entry[0] & 1;
        if (is_dir && depth == WALK_MAX_DEPTH)
            continue;
        /* No disc holds a file past its end, nor more file bytes than it has
           (files do not overlap): a table that claims either would have
           extraction write gigabytes of zeros from a tiny container. */
        if (!is_dir)
            files_bytes += get_be32(entry + 8);
        if (!is_dir && ((uint64_t)get_be32(entry + 4) + get_be32(entry + 8) > DISC_MAX_SIZE
                        || files_bytes > DISC_MAX_SIZE)) {
            report(err, errSize, why, PORT_DISC_MSG_TABLE_NOT_SANE, NULL, 0, 0);
            free(table);
            return -1;
        }

        size_t sep = path_len > 0 ? 1 : 0;
        if (path_len + sep + name_len > WALK_PATH_MAX) {
            report(err, errSize, why, PORT_DISC_MSG_PATH_TOO_LONG, NULL, 0, 0);
            free(table);
            return -1;
        }
        /* Files borrow the folder's buffer and give it back after the call. */
        size_t full_len = path_len + sep + name_len;
        if (sep)
            path[path_len] = '/';
        memcpy(path + path_len + sep, table + name_at, name_len);
        path[full_len] = '\0';

        int stop;
        if (is_dir) {
            stack[depth].end = get_be32(entry + 8);
            stack[depth].path_len = path_len;
            ++depth;
            path_len = full_len;
            stop = callback ? callback(user, path, 0, 0, 1) : 0;
        } else {
            stop = callback ? callback(user, path, get_be32(entry + 4), get_be32(entry + 8), 0) : 0;
            path[path_len] = '\0';
        }
        if (stop)
            break;
    }
    free(table);
    return 0;
}

void port_disc_read_failure(const PortDisc *disc, PortDiscMessage *why)
{
    if (!why)
        return;
    memset(why, 0, sizeof *why);
    if (!disc)
        return;
    why->id = disc->read_failure;
    why->number[0] = disc->read_failure == PORT_DISC_MSG_NONE ? 0
        : disc->read_failure == PORT_DISC_MSG_BLOCK_MEMORY    ? disc->gcz_slot_size
                                                              : disc->failed_block;
}

void port_disc_check_blocks(PortDisc *disc, int on)
{
    if (disc)
        disc->check_blocks = on != 0;
}

uint64_t port_disc_size(const PortDisc *disc)
{
    if (!disc)
        return 0;
    if (disc->kind == KIND_PLAIN)
        return disc->file_size;
    if (disc->kind == KIND_CISO)
        return reach(disc) < DISC_MAX_SIZE ? reach(disc) : DISC_MAX_SIZE;
    return disc->gcz_disc_size;
}

int port_disc_missing(PortDisc *disc, uint64_t end, uint64_t *missing, uint64_t *needed)
{
    uint64_t need = 0;
    if (!disc)
        return -1;
    if (disc->kind == KIND_PLAIN) {
        need = end;
    } else if (disc->kind == KIND_CISO) {
        if (end > 0) {
            uint64_t last = (end - 1) / disc->block_size;
            uint64_t before = 0;
            uint64_t limit = last < disc->ciso_blocks ? last : disc->ciso_blocks;
            for (uint64_t i = 0; i < limit; ++i)
                before += disc->ciso_map[i] >= 0;
            need = CISO_HEADER_SIZE + before * disc->block_size;
            /* Stored blocks lie in disc order, so the last byte wanted is the furthest. */
            if (last < disc->ciso_blocks && disc->ciso_map[last] >= 0)
                need += (end - 1) % disc->block_size + 1;
        }
    } else {
        /* The container is whole only when its last block is. */
        if (disc->gcz_compressed_size > UINT64_MAX - disc->gcz_data_start)
            return -1;
        need = disc->gcz_data_start + disc->gcz_compressed_size;
    }
    if (missing)
        *missing = need > disc->file_size ? need - disc->file_size : 0;
    if (needed)
        *needed = need;
    return 0;
}

PortDisc *port_disc_open(const char *path, char *err, size_t errSize)
{
    return port_disc_open2(path, err, errSize, NULL);
}

int port_disc_walk(PortDisc *disc, port_disc_walk_fn callback, void *user, char *err, size_t errSize)
{
    return port_disc_walk2(disc, callback, user, err, errSize, NULL);
}

/*
 * Name-based guess used by the game-folder scan; kept apart from the reader,
 * which decides by content.
 */
static int ends_with_ignoring_case(const char *name, size_t len, const char *ext)
{
    size_t n = strlen(ext);
    /* The extension alone (".iso") is a hidden file, not an image. */
    if (len <= n)
        return 0;
    for (size_t i = 0; i < n; ++i) {
        char c = name[len - n + i];
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c != ext[i])
            return 0;
    }
    return 1;
}

int port_disc_looks_like_image(const char *name)
{
    static const char *const exts[] = { ".iso", ".gcm", ".ciso", ".gcz", ".rvz", ".wia", ".nkit" };
    if (!name)
        return 0;
    size_t len = strlen(name);
    for (size_t i = 0; i < sizeof exts / sizeof exts[0]; ++i)
        if (ends_with_ignoring_case(name, len, exts[i]))
            return 1;
    return 0;
}
