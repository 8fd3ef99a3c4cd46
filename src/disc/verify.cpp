#include "disc/discimage.h"

#include <QByteArray>

#include <libdeflate.h>
#include <openssl/evp.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Small enough that a chunk one thread has hashed is still in the shared
// cache when the other reads it.
constexpr size_t ChunkSize = 1048576;
constexpr int RingSlots = 8;
constexpr quint64 FullDiscSize = 1459978240;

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
        // A thread that cannot start leaves none running behind it.
        try {
            m_threads.emplace_back([this] { run(0); });
            m_threads.emplace_back([this] { run(1); });
        } catch (...) {
            stop();
            throw;
        }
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
    // The same judgement as every other mode first: an image the verdict
    // calls incomplete or damaged is that here too, in the same words.
    const Info judged = judge(disc.get());
    out.gameId = judged.gameId;
    out.title = judged.title;
    out.format = judged.format;
    out.nkit = judged.nkit;
    const quint64 size = port_disc_size(disc.get());
    out.size = qint64(size);
    out.trimmed = size < FullDiscSize;
    if (!judged.usable && !judged.otherGame) {
        out.problem = judged.message;
        out.incomplete = judged.message.readerId() == PORT_DISC_MSG_INCOMPLETE;
        return Done;
    }

    // Every byte the container gives, read through the one handle: a read
    // that fails, anywhere, is damage, never bytes to be made up.
    std::unique_ptr<HashRing> ring;
    try {
        ring = std::make_unique<HashRing>();
    } catch (const std::system_error &e) {
        out.problem = threadFailure(e);
        return Failed;
    } catch (const std::bad_alloc &) {
        out.problem = Message(QT_TR_NOOP("There is not enough memory to verify the image."));
        return Failed;
    }
    if (!ring->ok()) {
        out.problem = Message(QT_TR_NOOP("The hashes could not be computed."));
        return Failed;
    }
    quint64 at = 0;
    while (at < size) {
        if (cancel.load())
            return Cancelled;
        char *buffer = ring->next();
        const size_t want = size_t(std::min<quint64>(ChunkSize, size - at));
        size_t have = 0;
        while (have < want) {
            const qint64 got = port_disc_read(disc.get(), buffer + have, want - have, at + have);
            if (got > 0) {
                have += size_t(got);
                continue;
            }
            PortDiscMessage failure;
            port_disc_read_failure(disc.get(), &failure);
            out.problem = failure.id != PORT_DISC_MSG_NONE
                ? Message::reader(failure)
                : Message(QT_TR_NOOP("The image could not be read beyond byte %1 of the disc.")).arg(qint64(at + have));
            ring->filled(0);
            return Done;
        }
        ring->filled(have);
        at += have;
        if (progress)
            progress(qint64(at), qint64(size));
    }
    ring->finish(&out.crc32, &out.md5, &out.sha1);
    out.intact = true;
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
