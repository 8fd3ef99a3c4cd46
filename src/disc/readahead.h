// Disc reading on threads of its own, so that decoding a compressed image
// and writing its files overlap instead of taking turns.
#ifndef PM_DISC_READAHEAD_H
#define PM_DISC_READAHEAD_H

#include "disc/discimage.h"

#include <QList>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// What the readers decode ahead of the writer: slots of one segment each.
constexpr quint64 SegmentSize = 1u << 20;
constexpr int SegmentSlots = 4;

// One system area of the disc, copied to a file of its own under sys/.
struct Piece
{
    QString name;
    quint64 offset = 0;
    quint64 size = 0;
};

struct DiscCloser
{
    void operator()(PortDisc *disc) const { port_disc_close(disc); }
};
using DiscHandle = std::unique_ptr<PortDisc, DiscCloser>;

// Disc bytes decoded ahead of the writer: the pieces' and files' data laid
// end to end as one stream, cut into segments that reader threads fill in
// turn, each with a disc handle of its own, while the extracting thread writes.
class ReadAhead
{
public:
    // Throws std::system_error when a reader thread cannot be started, and
    // std::bad_alloc when its buffers cannot be had; nothing is left running.
    ReadAhead(const QString &image, const QList<Piece> &pieces, const DiscImage::Entries &entries, int readers);
    ~ReadAhead();

    // The stream's bytes from position at on, as far as the segment holding
    // them reaches and the image could be read: a pointer and a count, the
    // count 0 where the image ended. Waits until the segment is read; a
    // failure to open the image makes every later call fail with *error set.
    qint64 data(quint64 at, const char **data, DiscImage::Message *error);

    // The writer is done with every segment before the one holding position at.
    void consumed(quint64 at);

private:
    struct Span
    {
        quint64 at;     // position in the stream
        quint64 offset; // on the disc
        quint64 size;
    };
    struct Slot
    {
        qint64 segment;
        quint64 valid;
        PortDiscMessage damage; // why the segment ends short, when the reader knows
    };

    void run();
    void stop();

    // Reads one segment; returns how many of its bytes the image holds. A
    // short read is tried again from where it stopped, as a copy chunk by
    // chunk would, and only a read that yields nothing ends the segment.
    quint64 fill(PortDisc *disc, quint64 segment, PortDiscMessage *damage);

    QString m_image;
    std::vector<Span> m_spans;
    quint64 m_length = 0;
    quint64 m_segments = 0;
    std::unique_ptr<char[]> m_buffers;
    Slot m_slots[SegmentSlots];
    std::mutex m_mutex;
    std::condition_variable m_filled, m_freed;
    qint64 m_next = 0;
    qint64 m_consumed = 0;
    bool m_stop = false;
    int m_readers = 0;
    int m_failed = 0;
    DiscImage::Message m_error;
    std::vector<std::thread> m_threads;
};

#endif
