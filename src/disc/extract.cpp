#include "disc/discimage.h"
#include "disc/readahead.h"
#include "disc/workfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkSize = 4194304;
// Bytes move below the chunk in pieces of this size: larger writes make the
// file system back the page cache with large pages, which become several
// times slower to fill once the machine has been idle for a moment.
constexpr size_t PieceSize = 256 * 1024;
constexpr quint32 BootSize = 1088;
constexpr quint32 Bi2Size = 8192;
constexpr quint32 ApploaderAt = BootSize + Bi2Size;
constexpr quint32 DolHeaderSize = 256;
constexpr int DolSections = 18;
constexpr quint64 MaxApploader = 16777216;
constexpr quint64 MaxProgram = 67108864;

quint32 be32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A table name is written under files/ as it stands, so it must not be able to
// leave that folder, name something the file system treats specially, or carry
// bytes that display or compare differently elsewhere.
bool isSafeName(const QByteArray &path)
{
    if (path.isEmpty())
        return false;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
        for (const char c : part) {
            const auto u = uchar(c);
            if (u < 0x20 || u > 0x7E || c == '\\' || c == ':')
                return false;
        }
    }
    return true;
}

bool somethingAt(const QString &path)
{
    // A dangling link counts: a rename onto it would replace it.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Where a CISO stores each disc block: the ordinal of the stored block, or -1
// for one that reads as zeros. Read again here, after the reader accepted the
// same header, so that stored blocks can be copied inside the kernel.
struct CisoMap
{
    quint64 blockSize = 0;
    std::vector<qint32> ordinal;
};

constexpr quint64 CisoBlocks = 32760;
constexpr quint64 CisoDataAt = 0x8000;

bool readCisoMap(int fd, CisoMap *map)
{
    std::vector<uchar> head(8 + CisoBlocks);
    ssize_t got;
    do
        got = pread(fd, head.data(), head.size(), 0);
    while (got < 0 && errno == EINTR);
    if (got != ssize_t(head.size()) || std::memcmp(head.data(), "CISO", 4) != 0)
        return false;
    map->blockSize = quint64(head[4]) | quint64(head[5]) << 8 | quint64(head[6]) << 16 | quint64(head[7]) << 24;
    if (map->blockSize < 2048 || map->blockSize > 67108864)
        return false;
    qint32 stored = 0;
    map->ordinal.resize(CisoBlocks);
    for (quint64 i = 0; i < CisoBlocks; ++i) {
        if (head[8 + i] > 1)
            return false;
        map->ordinal[i] = head[8 + i] ? stored++ : -1;
    }
    return true;
}

// What every piece and file of one extraction shares. A plain image, and the
// stored blocks of a CISO, are copied from the image's own descriptor; a GCZ
// goes through the read-ahead.
struct CopyState
{
    WorkFolder &work;
    DiscImage::Message error;
    const std::atomic<bool> &cancel;
    int imageFd = -1;
    CisoMap ciso;
    bool copyRange = true;
    ReadAhead *readAhead = nullptr;
    quint64 streamAt = 0;
    std::unique_ptr<char[]> buffer;
    qint64 written = 0;
    const DiscImage::Progress &progress;
    qint64 total = 0;
};

bool failWrite(CopyState &s, const QString &name, int code)
{
    s.error = DiscImage::Message(QT_TRANSLATE_NOOP("DiscImage", "Could not write %1: %2"))
                  .arg(QDir::toNativeSeparators(s.work.path() + QLatin1Char('/') + name))
                  .arg(errnoText(code));
    return false;
}

bool writeAll(int fd, const char *data, size_t len)
{
    while (len > 0) {
        const ssize_t n = write(fd, data, std::min(len, PieceSize));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without saying why is a full disc.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        len -= size_t(n);
    }
    return true;
}

// Moves len bytes of the image file at offset into fd. Returns the count
// moved, short where the file ends, or -1 with errno set and *writeError
// raised when writing failed.
qint64 copyRun(CopyState &s, int fd, quint64 offset, quint64 len, bool *writeError)
{
    qint64 moved = 0;
#ifdef __linux__
    while (s.copyRange && quint64(moved) < len) {
        loff_t from = loff_t(offset + quint64(moved));
        const ssize_t n = copy_file_range(s.imageFd, &from, fd, nullptr, size_t(len - quint64(moved)), 0);
        if (n == 0)
            return moved;
        if (n > 0)
            moved += n;
        else if (errno != EINTR)
            // Refused (another file system, no support) or failed: reads and
            // writes take over, and say which side failed and why.
            s.copyRange = false;
    }
#endif
    while (quint64(moved) < len) {
        const size_t want = size_t(std::min<quint64>(len - quint64(moved), PieceSize));
        const ssize_t got = pread(s.imageFd, s.buffer.get(), want, off_t(offset + quint64(moved)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (!writeAll(fd, s.buffer.get(), size_t(got))) {
            *writeError = true;
            return -1;
        }
        moved += got;
    }
    return moved;
}

// Moves up to len disc bytes at offset into fd straight from the image file:
// the same results as copyRun, short also where a CISO's map ends.
qint64 copyDirect(CopyState &s, int fd, quint64 offset, quint64 len, bool *writeError)
{
    if (s.ciso.ordinal.empty())
        return copyRun(s, fd, offset, len, writeError);
    const quint64 bs = s.ciso.blockSize;
    qint64 moved = 0;
    while (quint64(moved) < len) {
        const quint64 at = offset + quint64(moved);
        quint64 block = at / bs;
        if (block >= CisoBlocks)
            break;
        const qint32 first = s.ciso.ordinal[block];
        // One run over the blocks that follow each other in the file too.
        quint64 run = bs - at % bs;
        while (quint64(moved) + run < len && ++block < CisoBlocks
               && (first < 0 ? s.ciso.ordinal[block] < 0 : s.ciso.ordinal[block] == first + qint32(block - at / bs)))
            run += bs;
        run = std::min(run, len - quint64(moved));
        qint64 got;
        if (first < 0) {
            std::memset(s.buffer.get(), 0, PieceSize);
            for (quint64 left = run; left > 0;) {
                const size_t n = size_t(std::min<quint64>(left, PieceSize));
                if (!writeAll(fd, s.buffer.get(), n)) {
                    *writeError = true;
                    return -1;
                }
                left -= n;
            }
            got = qint64(run);
        } else {
            got = copyRun(s, fd, CisoDataAt + quint64(first) * bs + at % bs, run, writeError);
            if (got < 0)
                return -1;
        }
        moved += got;
        if (quint64(got) < run)
            break;
    }
    return moved;
}

// Moves up to len bytes of the read-ahead stream into fd; the same results as
// copyPlain, and *writeError false with s.error set when no reader could open
// the image.
qint64 copyStream(CopyState &s, int fd, quint64 len, bool *writeError)
{
    qint64 moved = 0;
    while (quint64(moved) < len) {
        const char *data = nullptr;
        const qint64 have = s.readAhead->data(s.streamAt, &data, &s.error);
        if (have < 0)
            return -1;
        if (have == 0)
            break;
        const quint64 segmentLeft = SegmentSize - s.streamAt % SegmentSize;
        const size_t n = size_t(std::min({ quint64(have), len - quint64(moved), segmentLeft }));
        if (!writeAll(fd, data, n)) {
            *writeError = true;
            return -1;
        }
        moved += qint64(n);
        s.streamAt += n;
        s.readAhead->consumed(s.streamAt);
    }
    return moved;
}

DiscImage::ExtractResult copyPiece(CopyState &s, const QString &name, quint64 offset, quint64 size)
{
    // O_EXCL: a name the table lists twice fails here instead of overwriting;
    // created through the held folder, never through a name that was swapped.
    const QByteArray rel = QFile::encodeName(name);
    const int fd = openat(s.work.fd(), rel.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        failWrite(s, name, errno);
        return DiscImage::Failed;
    }
    quint64 remaining = size;
    while (remaining > 0) {
        if (s.cancel.load()) {
            close(fd);
            return DiscImage::Cancelled;
        }
        const quint64 want = std::min<quint64>(remaining, quint64(ChunkSize));
        bool writeError = false;
        const quint64 at = offset + size - remaining;
        const qint64 got = s.readAhead ? copyStream(s, fd, want, &writeError) : copyDirect(s, fd, at, want, &writeError);
        if (got < 0 && writeError) {
            failWrite(s, name, errno);
            close(fd);
            return DiscImage::Failed;
        }
        if (got < 0) {
            close(fd);
            return DiscImage::Failed;
        }
        if (got == 0) {
            // A damaged block the read-ahead met is said as such, with the file it belongs to.
            const DiscImage::Message writing =
                DiscImage::Message(QT_TRANSLATE_NOOP("DiscImage", "This stopped the copy of %1.")).arg(name);
            s.error = !s.error.isEmpty()
                ? s.error + writing
                : DiscImage::Message(QT_TRANSLATE_NOOP("DiscImage",
                                                       "The image ends before the end of %1. It is truncated or "
                                                       "damaged."))
                      .arg(name);
            close(fd);
            return DiscImage::Failed;
        }
        s.written += got;
        remaining -= quint64(got);
        if (s.progress)
            s.progress(s.written, s.total);
    }
    // Closing can report what the writes did not (a network file system's
    // delayed write error).
    if (close(fd) != 0 && errno != EINTR) {
        failWrite(s, name, errno);
        return DiscImage::Failed;
    }
    return DiscImage::Done;
}

// Creates a folder and its missing parents inside the held working folder.
bool makeFolders(int dirFd, const QByteArray &rel)
{
    qsizetype slash = 0;
    do {
        slash = rel.indexOf('/', slash + 1);
        const QByteArray part = slash < 0 ? rel : rel.left(slash);
        if (mkdirat(dirFd, part.constData(), 0777) != 0) {
            struct stat st;
            if (errno != EEXIST || fstatat(dirFd, part.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISDIR(st.st_mode))
                return false;
        }
    } while (slash >= 0);
    return true;
}

DiscImage::ExtractResult copyAll(CopyState &s, const QList<Piece> &pieces, const DiscImage::Entries &entries)
{
    for (const Piece &piece : pieces) {
        const DiscImage::ExtractResult result = copyPiece(s, piece.name, piece.offset, piece.size);
        if (result != DiscImage::Done)
            return result;
    }
    for (const DiscImage::Entry &entry : entries) {
        const QString name = QLatin1String("files/") + QString::fromLatin1(entry.path);
        if (entry.isDir) {
            if (!makeFolders(s.work.fd(), QFile::encodeName(name))) {
                s.error = DiscImage::Message(QT_TRANSLATE_NOOP("DiscImage", "Could not create %1."))
                              .arg(QDir::toNativeSeparators(s.work.path() + QLatin1Char('/') + name));
                return DiscImage::Failed;
            }
            continue;
        }
        const DiscImage::ExtractResult result = copyPiece(s, name, entry.offset, entry.size);
        if (result != DiscImage::Done)
            return result;
    }
    return DiscImage::Done;
}

// The image held open for one extraction. Where /proc names the open file,
// that name is the source of every read; elsewhere the path is, and the file
// at the path must still be the one opened when the copy ends.
class ImageFile
{
public:
    explicit ImageFile(const QString &image) : m_source(image)
    {
        m_fd = ::open(QFile::encodeName(image).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) {
            m_why = errnoText(errno);
            return;
        }
        // Anything but a regular file is left to inspect to name and refuse.
        if (::fstat(m_fd, &m_opened) != 0 || !S_ISREG(m_opened.st_mode)) {
            m_why = errnoText(EINVAL);
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        const QString proc = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
        struct stat st;
        if (::stat(QFile::encodeName(proc).constData(), &st) == 0 && st.st_dev == m_opened.st_dev
            && st.st_ino == m_opened.st_ino) {
            m_source = proc;
            m_throughFd = true;
        }
    }
    ~ImageFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ImageFile(const ImageFile &) = delete;
    ImageFile &operator=(const ImageFile &) = delete;

    const QString &source() const { return m_source; }
    int fd() const { return m_fd; }
    const QString &why() const { return m_why; }

    bool unchanged() const
    {
        if (m_throughFd)
            return true;
        struct stat st;
        return m_fd >= 0 && ::stat(QFile::encodeName(m_source).constData(), &st) == 0
            && st.st_dev == m_opened.st_dev && st.st_ino == m_opened.st_ino && st.st_size == m_opened.st_size
            && st.st_mtim.tv_sec == m_opened.st_mtim.tv_sec && st.st_mtim.tv_nsec == m_opened.st_mtim.tv_nsec;
    }

private:
    QString m_source;
    QString m_why;
    int m_fd = -1;
    bool m_throughFd = false;
    struct stat m_opened = {};
};

} // namespace

QString DiscImage::workingDir(const QString &targetDir)
{
    const QFileInfo target(QDir::cleanPath(QFileInfo(targetDir).absoluteFilePath()));
    return QDir::cleanPath(target.path() + QLatin1String("/.") + target.fileName() + QLatin1String(".extracting"));
}

DiscImage::ExtractResult DiscImage::extract(const QString &image, const QString &targetDir, const Progress &progress,
                                            const std::atomic<bool> &cancel, QString *error, Message *message)
{
    // The image is opened once, and every later open goes through that
    // descriptor's /proc name: another file renamed onto the path meanwhile
    // (another dump of the same game) is never read in its place.
    ImageFile imageFile(image);
    const QString source = imageFile.source();
    auto fail = [error, message, &source, &image](const Message &why) {
        // Errors name the file the player gave, not the descriptor's name.
        Message shown = why;
        if (source != image && why.english().contains(source))
            shown = Message(why.english().replace(source, QDir::toNativeSeparators(image)));
        if (error)
            *error = shown.english();
        if (message)
            *message = shown;
        return Failed;
    };

    const Info info = inspect(source);
    if (!info.usable)
        return fail(info.message);
    if (imageFile.fd() < 0)
        return fail(Message(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(image), imageFile.why())));

    const QString target = QDir::cleanPath(QFileInfo(targetDir).absoluteFilePath());
    if (somethingAt(target))
        return fail(Message(QT_TR_NOOP("%1 already exists. Extracting only ever writes a new folder."))
                        .arg(QDir::toNativeSeparators(target)));

    Message why;
    DiscHandle disc(open(source, nullptr, &why));
    if (!disc)
        return fail(why);

    QByteArray head(ApploaderAt + 32, Qt::Uninitialized);
    const Message pastHeader(QT_TR_NOOP("The image could not be read past its header."));
    if (port_disc_read(disc.get(), head.data(), ApploaderAt, 0) != qint64(ApploaderAt)
        || port_disc_read(disc.get(), head.data() + ApploaderAt, 32, ApploaderAt) != 32)
        return fail(shortRead(disc.get(), pastHeader));
    const quint32 dolOffset = be32(head.constData() + 0x420);
    const quint32 fstOffset = be32(head.constData() + 0x424);
    const quint32 fstSize = be32(head.constData() + 0x428);

    char dol[DolHeaderSize];
    if (port_disc_read(disc.get(), dol, sizeof dol, dolOffset) != qint64(sizeof dol))
        return fail(shortRead(disc.get(), pastHeader));
    // The program's extent is where its furthest section ends; sections 0-6
    // are code, 7-17 data, offsets first and sizes at 0x90.
    quint64 dolSize = DolHeaderSize;
    for (int i = 0; i < DolSections; ++i) {
        const quint64 size = be32(dol + 0x90 + 4 * i);
        if (size != 0)
            dolSize = std::max(dolSize, quint64(be32(dol + 4 * i)) + size);
    }
    const quint64 apploaderSize = 32 + quint64(be32(head.constData() + ApploaderAt + 0x14))
        + be32(head.constData() + ApploaderAt + 0x18);
    if (apploaderSize > MaxApploader || dolSize > MaxProgram)
        return fail(
            Message(QT_TR_NOOP("The image's header describes a program far larger than this game's. It is damaged.")));

    Entries entries;
    if (!walk(disc.get(), entries, nullptr, &why))
        return fail(why);
    for (const Entry &entry : entries) {
        if (!isSafeName(entry.path))
            return fail(Message(QT_TR_NOOP("The image names a file \"%1\", which cannot be written safely. No copy "
                                           "of this game has one; the image is damaged or has been altered."))
                            .arg(oneLine(QString::fromLatin1(entry.path))));
    }

    const QList<Piece> pieces{
        { QStringLiteral("sys/boot.bin"), 0, BootSize },
        { QStringLiteral("sys/bi2.bin"), BootSize, Bi2Size },
        { QStringLiteral("sys/apploader.img"), ApploaderAt, apploaderSize },
        { QStringLiteral("sys/main.dol"), dolOffset, dolSize },
        { QStringLiteral("sys/fst.bin"), fstOffset, fstSize },
    };
    qint64 total = info.totalBytes;
    for (const Piece &piece : pieces)
        total += qint64(piece.size);

    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return fail(Message(QT_TR_NOOP("Could not create %1.")).arg(QDir::toNativeSeparators(parent)));

    // Claimed before the free space is judged: a leftover of a killed run is
    // cleared first, so it does not count against this run.
    const QString work = workingDir(target);
    WorkFolder folder(work);
    const Message workFailed = Message(QT_TR_NOOP("Could not create %1.")).arg(QDir::toNativeSeparators(work));
    switch (folder.claim()) {
    case WorkFolder::Claimed:
        break;
    case WorkFolder::Busy:
        return fail(Message(QT_TR_NOOP("Another extraction into %1 is running. Wait for it to finish, or choose "
                                       "another folder."))
                        .arg(QDir::toNativeSeparators(target)));
    case WorkFolder::Broken:
        return fail(workFailed);
    }
    // What this run made and could not remove, said where it is.
    auto discard = [&folder, &work]() {
        switch (folder.remove()) {
        case WorkFolder::Removed:
            break;
        case WorkFolder::Replaced:
            return Message(QT_TR_NOOP("Something else took the place of the working folder %1 during the "
                                      "extraction; it was left as it is."))
                .arg(QDir::toNativeSeparators(work));
        case WorkFolder::Stuck:
            return Message(QT_TR_NOOP("The unfinished copy could not be removed completely; what is left of it is "
                                      "in %1."))
                .arg(QDir::toNativeSeparators(work));
        }
        return Message();
    };
    auto failAndDiscard = [&](const Message &why) {
        const Message left = discard();
        return fail(why + left);
    };

    const QStorageInfo storage(parent);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < total)
        return failAndDiscard(Message(QT_TR_NOOP("There is not enough free space there: the game's files need %1 MB "
                                                 "and the drive has %2 MB free."))
                                  .arg((total + 1048575) / 1048576)
                                  .arg(storage.bytesAvailable() / 1048576));

    if (!makeFolders(folder.fd(), "sys") || !makeFolders(folder.fd(), "files"))
        return failAndDiscard(workFailed);

    CopyState state{ folder, Message(), cancel, -1, CisoMap(), true, nullptr, 0, nullptr, 0, progress, total };
    std::unique_ptr<ReadAhead> readAhead;
    const QByteArray format = port_disc_format(disc.get());
    disc.reset();
    if (format == "raw" || format == "CISO") {
        state.imageFd = imageFile.fd();
        if (state.imageFd < 0)
            return failAndDiscard(
                Message(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(image), imageFile.why())));
        if (format == "CISO" && !readCisoMap(state.imageFd, &state.ciso))
            return failAndDiscard(Message(QT_TR_NOOP("The image could not be read past its header.")));
        state.buffer = std::make_unique<char[]>(PieceSize);
        state.copyRange = qEnvironmentVariableIsEmpty("PELLMELL_EXTRACT_NO_COPY_RANGE");
    } else {
        // Decoding GCZ blocks is the slow part, and its blocks stand alone, so
        // two readers decode while this thread writes.
        try {
            readAhead = std::make_unique<ReadAhead>(source, pieces, entries, 2);
        } catch (const std::system_error &e) {
            return failAndDiscard(threadFailure(e));
        } catch (const std::bad_alloc &) {
            return failAndDiscard(Message(QT_TR_NOOP("There is not enough memory to extract the image.")));
        }
        state.readAhead = readAhead.get();
    }
    ExtractResult result = copyAll(state, pieces, entries);
    readAhead.reset();
    if (result == Done && !imageFile.unchanged()) {
        state.error =
            Message(QT_TR_NOOP("%1 was replaced by another file during the extraction. Nothing was kept; extract again."))
                .arg(QDir::toNativeSeparators(image));
        result = Failed;
    }
    // The target takes its name only once its files are on the disk: a power
    // cut must not leave a folder of the right names and empty files.
    if (result == Done && qEnvironmentVariableIsEmpty("PELLMELL_EXTRACT_NO_FLUSH") && !folder.flush()) {
        state.error = Message(QT_TR_NOOP("The extracted files could not be written to the disk: %1"))
                          .arg(errnoText(errno));
        result = Failed;
    }
    // Qt renames without replacing, so a folder that appeared at the target
    // during the copy, even an empty one, makes this fail instead of vanishing.
    if (result == Done && !folder.moveTo(target)) {
        state.error =
            Message(QT_TR_NOOP("Could not move the extracted files into %1.")).arg(QDir::toNativeSeparators(target));
        result = Failed;
    }
    if (result == Done)
        return Done;
    const Message left = discard();
    if (result == Failed)
        return fail(state.error + left);
    if (!left.isEmpty())
        fail(left);
    return Cancelled;
}
