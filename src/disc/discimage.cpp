#include "disc/discimage.h"

#include <QFile>

#include <zlib.h>

#include <climits>

// The reader's inflate hook. The output is bounded by the block size up front:
// a hostile block of a few megabytes can decode to gigabytes, and a decoder
// that grows its buffer to fit (as qUncompress does) would try to hold it all.
extern "C" int port_disc_inflate(unsigned char *dst, size_t *dstLen, const unsigned char *src,
                                 size_t srcLen)
{
    if (!dst || !dstLen || !src || *dstLen == 0 || *dstLen > UINT_MAX || srcLen > UINT_MAX)
        return -1;
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return -1;
    stream.next_in = const_cast<Bytef *>(src);
    stream.avail_in = static_cast<uInt>(srcLen);
    stream.next_out = dst;
    stream.avail_out = static_cast<uInt>(*dstLen);
    const int result = inflate(&stream, Z_FINISH);
    const size_t produced = static_cast<size_t>(stream.total_out);
    inflateEnd(&stream);
    // Anything but a complete stream that fit is a failure: damaged, truncated,
    // or larger than a block.
    if (result != Z_STREAM_END || produced == 0)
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
