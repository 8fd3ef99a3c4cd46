#include "disc/discimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <libdeflate.h>

#include <climits>
#include <cstring>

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

} // namespace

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
    info.gameId = QString::fromLatin1(header, 6);
    const char *name = header + 0x20;
    info.title = QString::fromLatin1(name, qsizetype(qstrnlen(name, 64))).trimmed();
    info.nkit = memcmp(header + 0x200, "NKIT", 4) == 0;

    QList<Entry> entries;
    if (!walk(disc, entries, &info.error)) {
        port_disc_close(disc);
        return info;
    }
    bool hasCommonIni = false;
    for (const Entry &entry : entries) {
        if (entry.isDir)
            continue;
        ++info.fileCount;
        info.totalBytes += entry.size;
        // Only at the root, and the disc's own case may differ.
        if (entry.path.toLower() == "common.ini")
            hasCommonIni = true;
    }
    if (info.gameId.startsWith(QLatin1String("GZ8")) && hasCommonIni)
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
    QFile boot(QDir(filesDir).filePath(QStringLiteral("../sys/boot.bin")));
    if (!boot.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray id = boot.read(6);
    if (id.size() != 6 || !id.startsWith("GZ8"))
        return QString();
    return QString::fromLatin1(id);
}
