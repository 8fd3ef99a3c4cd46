#ifndef PELLMELL_FUZZ_MEMORYFILE_H
#define PELLMELL_FUZZ_MEMORYFILE_H

// The reader takes a path. A memory file reopened by its /proc name keeps each
// run off the disk: a file on disk cost more than the reader itself (each run
// wrote, and the file system journalled, the whole input).

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace MemoryFile {

// The path of the one memory file, now holding exactly these bytes; empty
// when they could not be written.
inline const std::string &hold(const uint8_t *data, size_t size)
{
    static const int fd = [] {
        const int made = memfd_create("fuzz", MFD_CLOEXEC);
        if (made < 0)
            std::abort();
        return made;
    }();
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    static const std::string none;
    if (ftruncate(fd, 0) != 0 || (size && pwrite(fd, data, size, 0) != ssize_t(size)))
        return none;
    return path;
}

} // namespace MemoryFile

#endif
