#include "disc/discimage.h"

#include <QByteArray>
#include <QFile>

#include <libdeflate.h>
#include <openssl/evp.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Small enough that a chunk one thread has hashed is still in the shared
// cache when the other reads it.
constexpr size_t ChunkSize = 1048576;
constexpr int RingSlots = 8;
constexpr quint64 FullDiscSize = 1459978240;
constexpr quint64 CisoMapBlocks = 32760;

struct DiscCloser
{
    void operator()(PortDisc *disc) const { port_disc_close(disc); }
};

struct DigestCloser
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
using Digest = std::unique_ptr<EVP_MD_CTX, DigestCloser>;

QString hex(const unsigned char *bytes, unsigned int length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), int(length)).toHex());
}

// The disc's bytes pass once through a ring of buffers that the reading
// thread fills in turn. MD5 cannot be split and is the slowest of the three,
// so it has a thread of its own; SHA-1 and CRC32 share another. A buffer is
// filled again only when both have been through it, so the slower one sets
// the pace and the reading never waits on the faster.
class HashRing
{
public:
    // Left unset: every byte is written by a read before it is hashed.
    HashRing() : m_buffers(new char[ChunkSize * RingSlots])
    {
        m_md5.reset(EVP_MD_CTX_new());
        m_sha1.reset(EVP_MD_CTX_new());
        m_ok = m_md5 && m_sha1 && EVP_DigestInit_ex(m_md5.get(), EVP_md5(), nullptr) == 1
            && EVP_DigestInit_ex(m_sha1.get(), EVP_sha1(), nullptr) == 1;
        m_threads.emplace_back([this] { run(0); });
        m_threads.emplace_back([this] { run(1); });
    }

    ~HashRing() { stop(); }

    bool ok() const { return m_ok; }

    // The buffer to fill next, once both hashing threads are done with it.
    char *next()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_freed.wait(lock, [this] { return m_filled - std::min(m_done[0], m_done[1]) < RingSlots; });
        return m_buffers.get() + (m_filled % RingSlots) * ChunkSize;
    }

    // The buffer next() gave holds length bytes of the disc.
    void filled(size_t length)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_lengths[m_filled % RingSlots] = length;
            ++m_filled;
        }
        m_ready.notify_all();
    }

    // Waits for both threads to hash what was filled and gives the results.
    void finish(QString *crc32, QString *md5, QString *sha1)
    {
        stop();
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(m_md5.get(), digest, &length) == 1)
            *md5 = hex(digest, length);
        if (EVP_DigestFinal_ex(m_sha1.get(), digest, &length) == 1)
            *sha1 = hex(digest, length);
        const unsigned char crc[4] = { uchar(m_crc >> 24), uchar(m_crc >> 16), uchar(m_crc >> 8), uchar(m_crc) };
        *crc32 = hex(crc, 4);
    }

private:
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_ready.notify_all();
        for (std::thread &t : m_threads)
            t.join();
        m_threads.clear();
    }

    void run(int which)
    {
        for (;;) {
            qint64 slot;
            size_t length;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_ready.wait(lock, [&] { return m_done[which] < m_filled || m_stop; });
                if (m_done[which] == m_filled)
                    return;
                slot = m_done[which] % RingSlots;
                length = m_lengths[slot];
            }
            const auto *data = reinterpret_cast<const unsigned char *>(m_buffers.get() + slot * qint64(ChunkSize));
            if (which == 0) {
                EVP_DigestUpdate(m_md5.get(), data, length);
            } else {
                EVP_DigestUpdate(m_sha1.get(), data, length);
                m_crc = libdeflate_crc32(m_crc, data, length);
            }
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                ++m_done[which];
            }
            m_freed.notify_all();
        }
    }

    std::unique_ptr<char[]> m_buffers;
    size_t m_lengths[RingSlots] = {};
    Digest m_md5, m_sha1;
    quint32 m_crc = 0;
    bool m_ok = false;
    std::mutex m_mutex;
    std::condition_variable m_ready, m_freed;
    qint64 m_filled = 0;
    qint64 m_done[2] = { 0, 0 };
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

// The first file of the table that does not lie within the disc.
struct Outside
{
    quint64 discSize = 0;
    QByteArray path;
    quint64 end = 0;
};

int checkEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *outside = static_cast<Outside *>(user);
    if (!isDir && quint64(offset) + size > outside->discSize) {
        outside->path = path;
        outside->end = quint64(offset) + size;
        return 1;
    }
    return 0;
}

} // namespace

DiscImage::ExtractResult DiscImage::verify(const QString &image, const Progress &progress,
                                           const std::atomic<bool> &cancel, Verification *result)
{
    Verification local;
    Verification &out = result ? *result : local;
    out = Verification();

    Message why;
    const std::unique_ptr<PortDisc, DiscCloser> disc(open(image, nullptr, &why));
    if (!disc) {
        out.problem = why;
        return Failed;
    }
    char header[544];
    if (port_disc_read(disc.get(), header, sizeof header, 0) != qint64(sizeof header)) {
        out.problem = Message(QT_TR_NOOP("The image could not be read past its header."));
        return Failed;
    }
    out.format = QString::fromLatin1(port_disc_format(disc.get()));
    out.gameId = QString::fromLatin1(header, 6);
    out.title = QString::fromLatin1(header + 0x20, qsizetype(qstrnlen(header + 0x20, 64))).trimmed();
    out.nkit = std::memcmp(header + 0x200, "NKIT", 4) == 0;
    const quint64 size = port_disc_size(disc.get());
    out.size = qint64(size);
    out.trimmed = size < FullDiscSize;

    // The table first: a file that lies past the disc's end is damage the
    // hashes alone would not show.
    Outside outside;
    outside.discSize = size;
    char text[PORT_DISC_ERROR_SIZE];
    PortDiscMessage walked;
    if (port_disc_walk2(disc.get(), checkEntry, &outside, text, sizeof text, &walked) != 0)
        out.problem = Message::reader(walked);
    else if (!outside.path.isEmpty())
        out.problem = Message(QT_TR_NOOP("The file %1 does not lie within the disc: it ends at byte %2, and the "
                                         "disc has %3 bytes."))
                          .arg(QString::fromLatin1(outside.path))
                          .arg(qint64(outside.end))
                          .arg(qint64(size));

    // A CISO's map reaches 32,760 blocks; with small blocks that is short of
    // a full disc, and the rest reads as zeros like any unstored block.
    const bool ciso = out.format == QLatin1String("CISO");
    quint64 cisoReach = 0;
    if (ciso) {
        QByteArray probe(8, '\0');
        QFile file(image);
        if (file.open(QIODevice::ReadOnly) && file.read(probe.data(), 8) == 8) {
            const auto *p = reinterpret_cast<const uchar *>(probe.constData());
            cisoReach = CisoMapBlocks * (quint64(p[4]) | quint64(p[5]) << 8 | quint64(p[6]) << 16 | quint64(p[7]) << 24);
        }
    }

    HashRing ring;
    if (!ring.ok()) {
        out.problem = Message(QT_TR_NOOP("The hashes could not be computed."));
        return Failed;
    }
    quint64 at = 0;
    while (at < size) {
        if (cancel.load())
            return Cancelled;
        char *buffer = ring.next();
        const size_t want = size_t(std::min<quint64>(ChunkSize, size - at));
        size_t have = 0;
        while (have < want) {
            const qint64 got = port_disc_read(disc.get(), buffer + have, want - have, at + have);
            if (got > 0) {
                have += size_t(got);
                continue;
            }
            if (ciso && at + have >= cisoReach) {
                std::memset(buffer + have, 0, want - have);
                have = want;
                break;
            }
            PortDiscMessage failure;
            port_disc_read_failure(disc.get(), &failure);
            const Message stopped = failure.id != PORT_DISC_MSG_NONE
                ? Message::reader(failure)
                : Message(QT_TR_NOOP("The image could not be read beyond byte %1 of the disc.")).arg(qint64(at + have));
            out.problem = stopped + out.problem;
            ring.filled(0);
            return Done;
        }
        ring.filled(have);
        at += have;
        if (progress)
            progress(qint64(at), qint64(size));
    }
    ring.finish(&out.crc32, &out.md5, &out.sha1);
    out.intact = out.problem.isEmpty();
    return Done;
}

DiscImage::Message DiscImage::hashNote(const Verification &verification)
{
    if (verification.nkit)
        return Message(QT_TR_NOOP("This image is NKit-processed: its padding is not the disc's, so these hashes "
                                  "cannot match a dump database's."));
    if (verification.trimmed)
        return Message(QT_TR_NOOP("This image is trimmed, shorter than a full disc, so these hashes cannot match "
                                  "a dump database's."));
    return Message();
}
