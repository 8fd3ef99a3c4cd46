// Feeds the disc reader arbitrary files: open, reads at offsets and lengths the
// input chooses (taken from its last bytes, so a plain disc image is a seed as
// it stands), the file-table walk, why reads fell short, and the incomplete-
// image check; then the verdict and verification of the same file, which
// must agree (agreement.h). Any crash, out-of-bounds access or broken promise
// of disc.h aborts.

#include "agreement.h"
#include "disc/disc.h"
#include "memoryfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkMessage(const char *err, size_t size)
{
    check(std::memchr(err, '\0', size) != nullptr);
}

// Reads the input's last bytes as operations, back to front.
struct Tail
{
    const uint8_t *data;
    size_t left;

    bool take(void *out, size_t n)
    {
        if (left < n)
            return false;
        left -= n;
        std::memcpy(out, data + left, n);
        return true;
    }
};

struct WalkState
{
    int calls = 0;
    int stopAt = 0;
    uint64_t fileBytes = 0;
    uint64_t furthest = 0;
};

// The largest GameCube disc: no file the walk reports may end past it, nor
// may the files add up to more.
constexpr uint64_t LargestDisc = 1459978240;

int onEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *state = static_cast<WalkState *>(user);
    check(std::strlen(path) <= 1023);
    check(isDir == 0 || isDir == 1);
    if (isDir) {
        check(offset == 0 && size == 0);
    } else {
        check(uint64_t(offset) + size <= LargestDisc);
        state->fileBytes += size;
        check(state->fileBytes <= LargestDisc);
        state->furthest = std::max(state->furthest, uint64_t(offset) + size);
    }
    ++state->calls;
    return state->stopAt && state->calls >= state->stopAt;
}

constexpr size_t LargestRead = 256u << 10;

void readAt(PortDisc *disc, uint64_t offset, size_t len)
{
    // One buffer for every run (a fresh one of up to 256 KiB per read was most
    // of the run time), with everything past len poisoned, so the sanitizer
    // still sees any write past the bytes asked for.
    static uint8_t *const buf = static_cast<uint8_t *>(std::malloc(LargestRead));
    ASAN_POISON_MEMORY_REGION(buf + len, LargestRead - len);
    const int64_t got = port_disc_read(disc, buf, len, offset);
    ASAN_UNPOISON_MEMORY_REGION(buf + len, LargestRead - len);
    check(got >= -1 && got <= int64_t(len));
    if (len == 0)
        check(got == 0);

    // Only a GCZ block can be why a read fell short, and only a short read has a why.
    PortDiscMessage why;
    port_disc_read_failure(disc, &why);
    char text[PORT_DISC_ERROR_SIZE];
    const size_t written = port_disc_message_text(&why, text, sizeof text);
    check(written < sizeof text && std::strlen(text) == written);
    if (why.id == PORT_DISC_MSG_NONE) {
        check(written == 0);
    } else {
        check(why.id == PORT_DISC_MSG_BLOCK_DAMAGED || why.id == PORT_DISC_MSG_BLOCK_UNREADABLE
              || why.id == PORT_DISC_MSG_BLOCK_MEMORY);
        check(!std::strcmp(port_disc_format(disc), "GCZ") && got < int64_t(len) && written > 0);
    }
}

// What the incomplete-image check says must add up: the file lacks exactly
// what it needs beyond its length, and a plain image needs just the end.
void checkMissing(PortDisc *disc, uint64_t end, size_t fileSize)
{
    uint64_t missing = 1, needed = 1;
    if (port_disc_missing(disc, end, &missing, &needed) != 0) {
        check(!std::strcmp(port_disc_format(disc), "GCZ"));
        return;
    }
    check(missing == (needed > fileSize ? needed - fileSize : 0));
    if (!std::strcmp(port_disc_format(disc), "raw")) {
        check(needed == end);
        check(port_disc_size(disc) == fileSize);
    } else if (!std::strcmp(port_disc_format(disc), "CISO")) {
        // A whole disc, or as much as the map's blocks reach: at least 32,760 of 2 KiB.
        check(port_disc_size(disc) <= LargestDisc && port_disc_size(disc) >= uint64_t(32760) * 2048);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &path = MemoryFile::hold(data, size);
    if (path.empty())
        return 0;

    char err[PORT_DISC_ERROR_SIZE];
    std::memset(err, 'x', sizeof err);
    PortDisc *disc = port_disc_open(path.c_str(), err, sizeof err);
    checkMessage(err, sizeof err);
    if (!disc) {
        check(err[0] != '\0');
        check(std::strcmp(port_disc_format(disc), "?") == 0);
        return 0;
    }
    check(err[0] == '\0');
    const char *format = port_disc_format(disc);
    check(!std::strcmp(format, "raw") || !std::strcmp(format, "CISO") || !std::strcmp(format, "GCZ"));

    Tail tail{ data, size };
    uint8_t stopAt = 0;
    tail.take(&stopAt, 1);
    for (int op = 0; op < 8; ++op) {
        uint8_t mode;
        uint64_t offset;
        uint32_t len;
        if (!tail.take(&mode, 1) || !tail.take(&offset, 8) || !tail.take(&len, 4))
            break;
        switch (mode & 3) {
        case 0: offset %= uint64_t(size) * 2 + 65536; break; // around the file's own size
        case 1: offset %= uint64_t(1) << 32; break;          // anywhere a table can point
        case 2: offset %= uint64_t(64) << 20; break;         // around CISO block 32760
        default: break;                                      // any 64-bit offset
        }
        len %= (mode & 4) ? LargestRead : 4096u;
        readAt(disc, offset, len);
    }

    WalkState state;
    state.stopAt = stopAt % 8;
    std::memset(err, 'x', sizeof err);
    const int walked = port_disc_walk(disc, onEntry, &state, err, sizeof err);
    checkMessage(err, sizeof err);
    check(walked == 0 || walked == -1);
    check((walked == 0) == (err[0] == '\0'));
    if (walked == 0 && state.stopAt)
        check(state.calls <= state.stopAt);
    readAt(disc, 0, 1088); // the handle stays usable after a walk
    checkMissing(disc, state.furthest, size);
    uint64_t end = 0;
    if (tail.take(&end, 8))
        checkMissing(disc, end, size);

    Agreement::check(path, disc);
    port_disc_close(disc);
    return 0;
}
