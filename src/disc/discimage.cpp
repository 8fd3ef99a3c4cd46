#include "disc/discimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <libdeflate.h>

#include <QVarLengthArray>

#include <climits>
#include <cstring>
#include <functional>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The reader's inflate hook. The output is bounded by the block size up front:
// a hostile block of a few megabytes can decode to gigabytes, and a decoder
// that grows its buffer to fit (as qUncompress does) would try to hold it all.
// libdeflate decodes a whole block in one call at about twice zlib's speed; a
// decompressor must not be shared between threads, so each has its own.
extern "C" int port_disc_inflate(unsigned char *dst, size_t *dstLen, const unsigned char *src,
                                 size_t srcLen)
{
    if (!dst || !dstLen || !src || *dstLen == 0)
        return -1;
    struct Decompressor
    {
        libdeflate_decompressor *d = libdeflate_alloc_decompressor();
        ~Decompressor() { libdeflate_free_decompressor(d); }
    };
    thread_local const Decompressor decompressor;
    if (!decompressor.d)
        return -1;
    size_t produced = 0;
    // Anything but a complete stream that fits is a failure: damaged,
    // truncated, or larger than a block.
    if (libdeflate_zlib_decompress(decompressor.d, src, srcLen, dst, *dstLen, &produced) != LIBDEFLATE_SUCCESS
        || produced == 0)
        return -1;
    *dstLen = produced;
    return 0;
}

PortDisc *DiscImage::open(const QString &path, QString *error)
{
    char message[PORT_DISC_ERROR_SIZE];
    PortDisc *disc = port_disc_open(QFile::encodeName(path).constData(), message, sizeof message);
    if (!disc && error)
        *error = reflow(message);
    return disc;
}

QString DiscImage::reflow(const char *text)
{
    QString flowed = QString::fromUtf8(text);
    flowed.replace(QLatin1String("\n\n"), QString(QChar(0x0001)));
    flowed.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flowed.replace(QChar(0x0001), QLatin1Char('\n'));
    return flowed;
}

QString DiscImage::oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            c = QChar::ReplacementCharacter;
    }
    return line;
}

namespace {

int collectEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *entries = static_cast<QList<DiscImage::Entry> *>(user);
    DiscImage::Entry entry;
    entry.path = QByteArray(path);
    entry.offset = offset;
    entry.size = size;
    entry.isDir = isDir != 0;
    entries->append(entry);
    return 0;
}

struct Tally
{
    int files = 0;
    qint64 bytes = 0;
    bool hasCommonIni = false;
};

int tallyEntry(void *user, const char *path, uint32_t, uint32_t size, int isDir)
{
    auto *tally = static_cast<Tally *>(user);
    if (isDir)
        return 0;
    ++tally->files;
    tally->bytes += size;
    // Only at the root, and the disc's own case may differ.
    if (std::strlen(path) == 10 && QByteArray(path).toLower() == "common.ini")
        tally->hasCommonIni = true;
    return 0;
}

// The biggest a table can be, so names that need more room than this overlap
// in ways no disc-mastering tool writes.
constexpr qsizetype MaxNameBytes = 16777216;

// Builds the compact table from the walk's full paths. A path is its parent
// folder's path, "/" and its name; the parent is the deepest folder met so far
// whose path leads to it, which keeps the open folders one chain of prefixes.
struct Compactor
{
    struct Open
    {
        qint32 index;
        qsizetype pathLength;
    };

    QList<DiscImage::Entries::Item> &out;
    QByteArray &names;
    QList<Open> open;
    QByteArray folderPath; // the path of open.last()
    // Names already stored, by where they start and their length.
    std::unordered_set<quint64, std::function<size_t(quint64)>, std::function<bool(quint64, quint64)>> known;
    bool overflow = false;

    Compactor(QList<DiscImage::Entries::Item> &items, QByteArray &nameBytes)
        : out(items), names(nameBytes),
          known(64, [this](quint64 key) { return qHash(view(key)); },
                [this](quint64 a, quint64 b) { return view(a) == view(b); })
    {
    }

    QByteArrayView view(quint64 key) const
    {
        return QByteArrayView(names.constData() + (key >> 16), qsizetype(key & 0xFFFF));
    }

    // The name's place in `names`, storing it when it is new.
    quint64 intern(const char *name, qsizetype length)
    {
        const qsizetype at = names.size();
        names.append(name, length);
        const quint64 key = quint64(at) << 16 | quint64(length);
        const auto [it, added] = known.insert(key);
        if (!added)
            names.truncate(at);
        return *it;
    }

    int add(const char *path, uint32_t offset, uint32_t size, int isDir)
    {
        const qsizetype length = qsizetype(std::strlen(path));
        while (!open.isEmpty()) {
            const qsizetype parentLength = open.last().pathLength;
            if (length > parentLength && path[parentLength] == '/'
                && std::memcmp(path, folderPath.constData(), size_t(parentLength)) == 0)
                break;
            open.removeLast();
            folderPath.truncate(open.isEmpty() ? 0 : open.last().pathLength);
        }
        const qsizetype skip = open.isEmpty() ? 0 : open.last().pathLength + 1;
        const quint64 name = intern(path + skip, length - skip);
        if (names.size() > MaxNameBytes) {
            overflow = true;
            return 1;
        }
        out.append({ open.isEmpty() ? -1 : open.last().index, quint32(name >> 16), offset, size,
                     quint16(name & 0xFFFF), isDir != 0 });
        if (isDir) {
            open.append({ qint32(out.size() - 1), length });
            folderPath = QByteArray(path, length);
        }
        return 0;
    }
};

int compactEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    return static_cast<Compactor *>(user)->add(path, offset, size, isDir);
}

} // namespace

DiscImage::Entry DiscImage::Entries::at(qsizetype i) const
{
    const Item &item = m_items.at(i);
    Entry entry;
    entry.offset = item.offset;
    entry.size = item.size;
    entry.isDir = item.isDir;
    QVarLengthArray<qint32, 16> chain;
    for (qint32 at = qint32(i); at >= 0; at = m_items.at(at).parent)
        chain.append(at);
    for (qsizetype k = chain.size() - 1; k >= 0; --k) {
        const Item &part = m_items.at(chain.at(k));
        if (!entry.path.isEmpty())
            entry.path += '/';
        entry.path.append(m_names.constData() + part.nameAt, part.nameLength);
    }
    return entry;
}

bool DiscImage::walk(PortDisc *disc, Entries &entries, QString *error)
{
    char message[PORT_DISC_ERROR_SIZE];
    Compactor compactor(entries.m_items, entries.m_names);
    if (port_disc_walk(disc, compactEntry, &compactor, message, sizeof message) != 0) {
        if (error)
            *error = reflow(message);
        return false;
    }
    if (compactor.overflow) {
        if (error)
            *error = tr("That image's file table names more than any table can hold. It is damaged or has been "
                        "altered.");
        return false;
    }
    return true;
}

bool DiscImage::walk(PortDisc *disc, QList<Entry> &entries, QString *error)
{
    char message[PORT_DISC_ERROR_SIZE];
    if (port_disc_walk(disc, collectEntry, &entries, message, sizeof message) == 0)
        return true;
    if (error)
        *error = reflow(message);
    return false;
}

DiscImage::Info DiscImage::inspect(const QString &path)
{
    Info info;
    const QFileInfo file(path);
    if (!file.exists()) {
        info.error = tr("There is no such file.");
        return info;
    }
    // Anything but a regular file (a folder, a pipe, a device) is refused here:
    // opening a pipe would wait for a writer that never comes.
    if (!file.isFile()) {
        info.error = tr("That is a folder, not a disc image.");
        return info;
    }
    PortDisc *disc = open(path, &info.error);
    if (!disc)
        return info;

    char header[544];
    if (port_disc_read(disc, header, sizeof header, 0) != qint64(sizeof header)) {
        info.error = tr("The image could not be read past its header.");
        port_disc_close(disc);
        return info;
    }
    info.format = QString::fromLatin1(port_disc_format(disc));
    info.gameId = oneLine(QString::fromLatin1(header, 6));
    const char *name = header + 0x20;
    info.title = oneLine(QString::fromLatin1(name, qsizetype(qstrnlen(name, 64))).trimmed());
    info.nkit = memcmp(header + 0x200, "NKIT", 4) == 0;

    // Counted as the walk reports them: holding every path would let a small
    // table of long, deep paths take gigabytes.
    Tally tally;
    char message[PORT_DISC_ERROR_SIZE];
    if (port_disc_walk(disc, tallyEntry, &tally, message, sizeof message) != 0) {
        info.error = reflow(message);
        port_disc_close(disc);
        return info;
    }
    info.fileCount = tally.files;
    info.totalBytes = tally.bytes;
    if (info.gameId.startsWith(QLatin1String("GZ8")) && tally.hasCommonIni)
        info.usable = true;
    else
        info.error = tr("This is a readable disc image, but of another game (%1).")
                         .arg(info.title.isEmpty() ? info.gameId : info.title);
    port_disc_close(disc);
    return info;
}

QStringList DiscImage::nameFilters()
{
    return { QStringLiteral("*.iso"), QStringLiteral("*.gcm"), QStringLiteral("*.ciso"), QStringLiteral("*.gcz") };
}

QString DiscImage::defaultExtractDir(const QString &gameId)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + QLatin1String("/Pellmell Derby/Game Data/") + gameId);
}

QString DiscImage::extractedGameId(const QString &filesDir)
{
    if (filesDir.isEmpty())
        return QString();
    // Without waiting, and a regular file only: a FIFO in its place (a tar
    // archive can carry one) would hold a blocking open, and the window with it.
    const QByteArray boot = QFile::encodeName(QDir(filesDir).filePath(QStringLiteral("../sys/boot.bin")));
    const int fd = ::open(boot.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QString();
    struct stat st;
    char id[6];
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, id, sizeof id, 0) == sizeof id;
    ::close(fd);
    if (!read || std::memcmp(id, "GZ8", 3) != 0)
        return QString();
    return QString::fromLatin1(id, sizeof id);
}
