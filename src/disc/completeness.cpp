#include "disc/discimage.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limits of the reader's table walk: a table beyond them never made an
// extraction, and its entries are skipped or refused the same way here.
constexpr quint32 EntrySize = 12;
constexpr qint64 MaxTableSize = 16777216;
constexpr quint64 MaxDiscSize = 1459978240;
constexpr int MaxDepth = 15;
constexpr qsizetype MaxPath = 1023;

quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// The whole of a small regular file, without waiting on a FIFO put in its
// place; false when it is not one or cannot be read.
bool readSmallFile(const QByteArray &path, qint64 limit, QByteArray *bytes)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit;
    if (ok) {
        bytes->resize(qsizetype(st.st_size));
        qsizetype got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::pread(fd, bytes->data() + got, size_t(bytes->size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes->truncate(got);
    }
    ::close(fd);
    return ok;
}

// A name extraction would have written: what it refuses is never on disk.
bool writableName(const char *name, size_t length)
{
    if (length == 0)
        return false;
    size_t start = 0;
    for (size_t i = 0; i <= length; ++i) {
        if (i < length && name[i] != '/') {
            const auto u = uchar(name[i]);
            if (u < 0x20 || u > 0x7E || u == '\\' || u == ':')
                return false;
            continue;
        }
        const size_t part = i - start;
        if (part == 0 || (part == 1 && name[start] == '.')
            || (part == 2 && name[start] == '.' && name[start + 1] == '.'))
            return false;
        start = i + 1;
    }
    return true;
}

struct Folder
{
    quint32 end;
    int fd; // -1 when the folder is not there
    qsizetype pathLength;
};

} // namespace

DiscImage::FolderCheck DiscImage::checkExtracted(const QString &filesDir)
{
    FolderCheck check;
    if (filesDir.isEmpty())
        return check;
    const QByteArray files = QFile::encodeName(filesDir);
    QByteArray table;
    if (!readSmallFile(files + "/../sys/fst.bin", MaxTableSize, &table))
        return check;

    // A copy cut short in sys/ shows in the table itself: the header says
    // how long it is.
    QByteArray boot;
    if (readSmallFile(files + "/../sys/boot.bin", 4096, &boot) && boot.size() >= 0x42C) {
        const quint32 tableSize = be32(reinterpret_cast<const uchar *>(boot.constData()) + 0x428);
        if (tableSize <= MaxTableSize && quint32(table.size()) < tableSize) {
            check.checked = true;
            check.listed = 1;
            check.missing = 1;
            check.example = "sys/fst.bin";
            return check;
        }
    }

    const auto *t = reinterpret_cast<const uchar *>(table.constData());
    const quint64 size = quint64(table.size());
    if (size < EntrySize)
        return check;
    const quint32 count = be32(t + 8);
    if (count == 0 || count > size / EntrySize || quint64(count) * EntrySize >= size)
        return check;

    const int root = ::open(files.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return check;

    // Walked as the reader walks it, each folder looked at through its own
    // descriptor: a look-up per file in its folder, not along its whole path.
    Folder stack[MaxDepth];
    int depth = 0;
    QByteArray path;
    path.reserve(MaxPath + 1);
    const quint64 names = quint64(count) * EntrySize;
    quint64 fileBytes = 0;
    bool sane = true;
    auto here = [&] { return depth > 0 ? stack[depth - 1].fd : root; };
    auto miss = [&](const char *name, size_t length) {
        ++check.missing;
        if (check.example.isEmpty()) {
            check.example = "files/" + path;
            if (!path.isEmpty())
                check.example += '/';
            check.example.append(name, qsizetype(length));
        }
    };

    for (quint32 i = 1; i < count && sane; ++i) {
        const uchar *entry = t + quint64(i) * EntrySize;
        while (depth > 0 && i >= stack[depth - 1].end) {
            --depth;
            if (stack[depth].fd >= 0)
                ::close(stack[depth].fd);
            path.truncate(stack[depth].pathLength);
        }

        const quint64 nameAt = names + (quint64(entry[1]) << 16 | quint64(entry[2]) << 8 | entry[3]);
        if (nameAt >= size)
            continue;
        const auto *name = reinterpret_cast<const char *>(t + nameAt);
        const void *nul = std::memchr(name, 0, size_t(size - nameAt));
        if (!nul)
            continue;
        const size_t length = size_t(static_cast<const char *>(nul) - name);
        const bool isDir = entry[0] & 1;
        if (isDir && depth == MaxDepth)
            continue;
        if (!isDir) {
            fileBytes += be32(entry + 8);
            if (quint64(be32(entry + 4)) + be32(entry + 8) > MaxDiscSize || fileBytes > MaxDiscSize)
                sane = false;
        }
        if (path.size() + (path.isEmpty() ? 0 : 1) + qsizetype(length) > MaxPath)
            sane = false;
        if (!sane)
            break;

        const int parent = here();
        const bool writable = writableName(name, length);
        if (isDir) {
            const int fd = parent >= 0 && writable
                ? ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                : -1;
            stack[depth++] = { be32(entry + 8), fd, path.size() };
            if (!path.isEmpty())
                path += '/';
            path.append(name, qsizetype(length));
            continue;
        }
        ++check.listed;
        struct stat st;
        if (parent < 0 || !writable || ::fstatat(parent, name, &st, 0) != 0 || !S_ISREG(st.st_mode)
            || quint64(st.st_size) < be32(entry + 8))
            miss(name, length);
    }
    while (depth > 0) {
        --depth;
        if (stack[depth].fd >= 0)
            ::close(stack[depth].fd);
    }
    ::close(root);
    // A table the reader refuses never made an extraction; nothing is said.
    if (!sane)
        return FolderCheck();
    check.checked = true;
    return check;
}
