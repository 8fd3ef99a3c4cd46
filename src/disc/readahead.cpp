/*
 * ReadAhead lays the extraction's pieces and file entries end to end as one byte stream, cut into
 * SegmentSize segments that rotate through SegmentSlots buffers. Each reader thread opens the
 * image on its own, takes the next unclaimed segment, waits until its slot is free, fills it
 * through fill(), and wakes the consumer. The extracting thread calls data() to wait for the
 * segment holding its position, then consumed() once it has moved past, which frees slots for
 * readers. stop() must run before the buffers go, so the destructor calls it.
 */
#include "disc/readahead.h"

#include <algorithm>

#include <pthread.h>
#include <signal.h>

ReadAhead::ReadAhead(const QString &image, const QList<Piece> &pieces, const DiscImage::Entries &entries, int readers)
    : m_image(image)
{
    // Stream position: spans get consecutive starts with no gaps, sorted by at, which fill's
    // search relies on. Folders and empty files add no span.
    quint64 at = 0;
    auto add = [this, &at](quint64 offset, quint64 size) {
        if (size > 0) {
            m_spans.push_back({ at, offset, size });
            at += size;
        }
    };
    for (const Piece &piece : pieces)
        add(piece.offset, piece.size);
    for (const DiscImage::Entry &entry : entries)
        add(entry.offset, entry.isDir ? 0 : entry.size);
    m_length = at;
    // Rounded up: one byte past a segment boundary needs a whole extra segment.
    m_segments = (m_length + SegmentSize - 1) / SegmentSize;
    m_buffers = std::make_unique<char[]>(SegmentSize * SegmentSlots);
    for (Slot &slot : m_slots)
        slot.segment = -1;
    m_readers = readers;
    // A reader that cannot start stops those that did before the failure
    // goes on to the caller: no thread outlives the object it reads for.
    try {
        for (int i = 0; i < readers; ++i)
            m_threads.emplace_back([this] { run(); });
    } catch (...) {
        stop();
        throw;
    }
}

ReadAhead::~ReadAhead()
{
    stop();
}

void ReadAhead::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_freed.notify_all();
    for (std::thread &t : m_threads)
        t.join();
    m_threads.clear();
}

qint64 ReadAhead::data(quint64 at, const char **data, DiscImage::Message *error)
{
    const qint64 segment = qint64(at / SegmentSize);
    Slot &slot = m_slots[segment % SegmentSlots];
    std::unique_lock<std::mutex> lock(m_mutex);
    // When every reader failed to open the image, nobody will fill the slot, so the wait ends and
    // m_error is returned instead.
    m_filled.wait(lock, [&] { return slot.segment == segment || m_failed == m_readers; });
    if (slot.segment != segment) {
        *error = m_error;
        return -1;
    }
    const quint64 within = at - quint64(segment) * SegmentSize;
    *data = m_buffers.get() + quint64(segment % SegmentSlots) * SegmentSize + within;
    // Past the valid bytes of a segment whose read failed: the reader's damage is passed on, and
    // the 0 returned makes copyPiece report it with the file name.
    if (within >= slot.valid && slot.damage.id != PORT_DISC_MSG_NONE)
        *error = DiscImage::Message::reader(slot.damage);
    return within < slot.valid ? qint64(slot.valid - within) : 0;
}

void ReadAhead::consumed(quint64 at)
{
    const qint64 done = qint64(at / SegmentSize);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Positions only move forward; a repeated or earlier position wakes nobody.
        if (done <= m_consumed)
            return;
        m_consumed = done;
    }
    m_freed.notify_all();
}

void ReadAhead::run()
{
    // Interruptions are for the extracting thread, whose cancel flag they
    // raise; here they could only cut a read short.
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &block, nullptr);
    DiscImage::Message message;
    const DiscHandle disc(DiscImage::open(m_image, nullptr, &message));
    if (disc && !qEnvironmentVariableIsEmpty("PELLMELL_EXTRACT_NO_BLOCK_CHECKS"))
        port_disc_check_blocks(disc.get(), 0);
    if (!disc) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_error = message;
            ++m_failed;
        }
        m_filled.notify_all();
        return;
    }
    for (;;) {
        qint64 segment;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            segment = m_next;
            // Segments are handed out under the lock, so each goes to one reader only, in order.
            if (m_stop || quint64(segment) >= m_segments)
                return;
            ++m_next;
            // The slot is reused only after the consumer has passed the segment that held it
            // before: segment k waits until m_consumed exceeds k minus SegmentSlots.
            m_freed.wait(lock, [&] { return m_stop || segment - m_consumed < SegmentSlots; });
            if (m_stop)
                return;
        }
        PortDiscMessage damage{};
        const quint64 valid = fill(disc.get(), quint64(segment), &damage);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            Slot &slot = m_slots[segment % SegmentSlots];
            slot.segment = segment;
            slot.valid = valid;
            slot.damage = damage;
        }
        m_filled.notify_all();
    }
}

quint64 ReadAhead::fill(PortDisc *disc, quint64 segment, PortDiscMessage *damage)
{
    char *buffer = m_buffers.get() + (segment % SegmentSlots) * SegmentSize;
    const quint64 begin = segment * SegmentSize;
    const quint64 end = std::min(m_length, begin + SegmentSize);
    // The first span starting after begin, stepped back once, holds begin; the first span starts
    // at 0, so the step never leaves the list.
    auto span = std::upper_bound(m_spans.begin(), m_spans.end(), begin,
                                 [](quint64 at, const Span &s) { return at < s.at; });
    --span;
    quint64 at = begin;
    while (at < end) {
        while (at >= span->at + span->size)
            ++span;
        const quint64 want = std::min(end, span->at + span->size) - at;
        const qint64 got = port_disc_read(disc, buffer + (at - begin), size_t(want), span->offset + (at - span->at));
        // The bytes read so far stay usable; damage records why reading stopped.
        if (got <= 0) {
            port_disc_read_failure(disc, damage);
            return at - begin;
        }
        at += quint64(got);
    }
    return at - begin;
}
