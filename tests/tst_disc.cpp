/*
 * Checks the disc reader's C interface (port_disc_open, port_disc_read, port_disc_walk and their
 * helpers) against images written by DiscBuilder and against containers assembled byte by byte
 * here. initTestCase builds one 1,200,000-byte disc and writes it as a plain image, two CISOs and
 * two GCZs. The read tests compare every container with the plain file, whose bytes are in turn
 * compared with the builder's own view. Other tests write small files into the temporary folder to
 * reach each refusal message, the GCZ block cache, checksums and the file-table walk. Every opened
 * handle is held by a DiscPtr, which closes it through port_disc_close.
 */
#include "disc/disc.h"
#include "discbuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

// The sanitizer's allocator keeps its own books, which mallinfo2 cannot see.
#if defined(__SANITIZE_ADDRESS__)
#define PM_NO_MALLINFO
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PM_NO_MALLINFO
#endif
#endif

namespace {

using DiscPtr = std::unique_ptr<PortDisc, void (*)(PortDisc *)>;

// Printed to stderr at open for an NKit image; nkitNotice compares the capture byte for byte, and
// expects nothing from reads.
const char *const notice =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

// The refusal texts are compared exactly with what port_disc_open or port_disc_walk writes into
// the caller's buffer.
const char *const msgTooSmall = "That file is too small to be a disc image.";
const char *const msgWii =
    "That is a Wii disc image. Pellmell Derby is a GameCube game, the disc\n"
    "this needs has a code beginning GZ8.";
const char *const msgUnknown =
    "That file is not a disc image this port recognises.\n\n"
    "It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and\n"
    ".gcz. It names .rvz and .wia and says to convert them; anything else has no\n"
    "header it knows.";
const char *const msgCisoBlockSize =
    "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\n\n"
    "The PSP uses a different format with the same four-letter magic. Convert the image\n"
    "to a plain .iso.";
const char *const msgCisoHeader = "That .ciso file ends inside its header.";
const char *const msgCisoMap =
    "That .ciso file's block map is not one byte per block, so it is not a GameCube\n"
    "CISO, the PSP's format uses the same magic. Convert the image to a plain .iso.";
const char *const msgCisoFirst =
    "That .ciso file does not store its first block, which holds the disc header.\n"
    "It is not a disc image this can read.";
const char *const msgGczHeader =
    "That .gcz file's header does not make sense (block size or block count out of\n"
    "range). It is probably damaged; re-create it, or use a plain .iso.";
const char *const msgGczTable = "That .gcz file ends inside its block table, it is truncated.";
const char *const msgTruncated =
    "That image could not be read past its own header, it is truncated or damaged.";
const char *const msgNotGameCube =
    "That image decompresses to something that is not a GameCube disc: the disc\n"
    "magic is missing from its header. It is either damaged or an image of\n"
    "something else.";

const char *const msgShortHeader = "That image is too short to hold a disc header.";
const char *const msgFstSize =
    "That image's file table is not a sane size, so it is damaged or is not a\n"
    "GameCube disc.";
const char *const msgFstTruncated =
    "That image ends inside its file table: it is truncated. A part-downloaded\n"
    "image looks exactly like this.";
const char *const msgFstCount =
    "That image's file table claims more entries than it contains. It is damaged.";
const char *const msgPathTooLong = "That image has a path too long to be this game's disc.";

// The RVZ and WIA refusals differ only in the extension they name.
QString rvzMessage(const char *kind)
{
    return QStringLiteral(
               "That is a .%1 disc image, which this port cannot read.\n\n"
               "RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the\n"
               "layout rebuilt around the partitions; which is a much larger reader than the\n"
               "three formats here put together.\n\n"
               "Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File\n"
               "Format..., and set Format to ISO.")
        .arg(QLatin1String(kind));
}

// Container headers here are written little-endian and file-table entries big-endian, hence both
// kinds of helper.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le64(quint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

std::string be32(quint32 v)
{
    std::string b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A plain disc header of this game: ID, magic, name, and an empty file table.
QByteArray gameCubeHeader(int size = 1088)
{
    // Built at 1088 bytes and then resized, so a smaller size cuts the header and a larger one
    // pads it with zeros. gameCubeHeader(32) keeps the ID and the four magic bytes at 0x1C (0x1C +
    // 4 = 32) but drops the name.
    QByteArray h(1088, '\0');
    h.replace(0, 6, "GZ8E01");
    h.replace(0x1C, 4, "\xC2\x33\x9F\x3D");
    h.replace(0x20, 14, "Pellmell Derby");
    h.resize(size, '\0');
    return h;
}

// A GCZ written by hand, for layouts no converter would make.
struct GczBlock
{
    // When raw is set, stored is the block's bytes as they are, marked by the top bit of its
    // pointer; otherwise stored is a zlib stream.
    bool raw;
    QByteArray stored;
};

// Adler-32 as zlib defines it, written out here so the reader's is checked
// against an independent one.
quint32 adler32Of(const QByteArray &bytes)
{
    // Adler-32 starts with a at 1 and b at 0, and reduces both modulo 65521 after every byte.
    quint32 a = 1, b = 0;
    for (const char c : bytes) {
        a = (a + uchar(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Writes a 32-byte header, then one 8-byte pointer and one 4-byte checksum per block, then the
// blocks back to back. The header holds two 32-bit words, the stored data size, the block count
// times the block size, the block size and the count. Pointers are offsets into the data that
// follows the checksums. With two blocks, block 1's checksum starts at 32 + 16 + 4 = 52, the
// offset gczChecksums changes.
QByteArray gczFile(quint32 blockSize, const QList<GczBlock> &blocks)
{
    QByteArray data;
    QByteArray pointers;
    QByteArray sums;
    for (const GczBlock &b : blocks) {
        pointers += le64(quint64(data.size()) | (b.raw ? 1ull << 63 : 0));
        // A raw block's checksum covers what the block holds, at most a block.
        sums += le32(adler32Of(b.raw ? b.stored.left(qsizetype(blockSize)) : b.stored));
        data += b.stored;
    }
    const quint32 n = quint32(blocks.size());
    return le32(0xB10BC001) + le32(0) + le64(quint64(data.size())) + le64(quint64(n) * blockSize)
        + le32(blockSize) + le32(n) + pointers + sums + data;
}

QByteArray zlibOf(const QByteArray &plain)
{
    return qCompress(plain).mid(4); // drop Qt's length prefix, keep the zlib stream
}

QByteArray cisoHeader(quint32 blockSize, const QByteArray &map)
{
    // Magic, block size and block map, padded to 0x8000 bytes. With the 32760-byte maps used here,
    // that is exactly 4 + 4 + 32760 bytes.
    QByteArray h = "CISO" + le32(blockSize) + map;
    h.resize(0x8000, '\0');
    return h;
}

std::string capturedStderr(const std::function<void()> &run)
{
    // Points descriptor 2 at a temporary file while run executes, so anything the reader prints to
    // stderr, through stdio or directly, is captured. The flushes keep earlier stdio output out of
    // the capture and push run's buffered output into it; the saved descriptor is then restored
    // and closed.
    QTemporaryFile capture;
    if (!capture.open())
        return "(no capture file)";
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    capture.seek(0);
    return capture.readAll().toStdString();
}

struct Reported
{
    std::string path;
    quint32 offset;
    quint32 size;
    int isDir;
};

struct WalkLog
{
    std::vector<Reported> entries;
    int stopAfter = 0; // 0: never stop
};

// Walk callback: it keeps each reported entry, and once stopAfter entries are held it returns
// nonzero, which ends the walk.
int record(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *log = static_cast<WalkLog *>(user);
    log->entries.push_back({ path, offset, size, isDir });
    return log->stopAfter && int(log->entries.size()) >= log->stopAfter;
}

using Extents = QList<QPair<quint32, quint32>>;

// A 12-byte table entry: a name offset and two more words. For files the two words are the offset
// and size the walk reports; for a folder the root's use shows the second is the entry count. The
// first byte is then overwritten with the folder flag, leaving 24 bits for the name offset.
std::string fstEntry(bool dir, quint32 nameOffset, quint32 a, quint32 b)
{
    std::string e = be32(nameOffset) + be32(a) + be32(b);
    e[0] = dir ? 1 : 0;
    return e;
}

} // namespace

class TestDisc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsMatchThePlainImage_data();
    void readsMatchThePlainImage();
    void plainImageMatchesTheBuilder();
    void fullSizeDisc();
    void formats();
    void nullAndEmptyArguments();

    void refusals_data();
    void refusals();
    void missingFileNamesThePath();
    void smallestPlainImage();
    void nkitNotice_data();
    void nkitNotice();

    void cisoShortRead();
    void gczStoredLengthLimit_data();
    void gczStoredLengthLimit();
    void gczShortRawBlock();
    void gczDamagedBlocks_data();
    void gczDamagedBlocks();
    void gczChecksums_data();
    void gczChecksums();
    void gczCacheReusesLeastRecentSlot_data();
    void gczCacheReusesLeastRecentSlot();
    void gczShortFileHugeBlocks_data();
    void gczShortFileHugeBlocks();

    void walkReportsTheTable();
    void walkRootOnly();
    void walkSixteenthLevel();
    void walkPathLimit_data();
    void walkPathLimit();
    void walkSkipsUnnamedEntries();
    void walkStopsEarly();
    void walkRefusals_data();
    void walkRefusals();
    void walkKeepsToTheLargestDisc_data();
    void walkKeepsToTheLargestDisc();

private:
    // Every fixture lives in m_dir, which is removed when the test object goes.
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    DiscPtr open(const QString &path, std::string *message = nullptr) const;
    QString build(const char *name, const DiscBuilder::Disc &disc) const;
    std::vector<Reported> walk(const QString &path, int *result, std::string *message) const;

    QTemporaryDir m_dir;
    // m_plain holds ref.iso's bytes, the reference for every container read; m_image is the
    // builder's image all the ref files were written from.
    QByteArray m_plain;
    std::unique_ptr<DiscBuilder::Image> m_image;
};

DiscPtr TestDisc::open(const QString &path, std::string *message) const
{
    char err[PORT_DISC_ERROR_SIZE];
    // Filled with 'x' first, so an empty message after a successful open shows the call itself
    // wrote the empty string.
    std::memset(err, 'x', sizeof err);
    PortDisc *disc = port_disc_open(QFile::encodeName(path).constData(), err, sizeof err);
    if (message)
        *message = err;
    // A failed open still yields a DiscPtr, an empty one, which callers test with bool.
    return DiscPtr(disc, port_disc_close);
}

QString TestDisc::build(const char *name, const DiscBuilder::Disc &disc) const
{
    // Fixtures are the test's own input, so a builder failure ends the whole run with the
    // builder's reason.
    const DiscBuilder::Image image(disc);
    if (!image.isValid())
        qFatal("bad fixture %s: %s", name, image.error().c_str());
    std::string error;
    if (!DiscBuilder::writePlain(image, file(name).toStdString(), &error))
        qFatal("%s", error.c_str());
    return file(name);
}

std::vector<Reported> TestDisc::walk(const QString &path, int *result, std::string *message) const
{
    WalkLog log;
    DiscPtr disc = open(path);
    if (!disc)
        qFatal("cannot open fixture %s", qPrintable(path));
    // Seeded with text, so a walk that succeeds is seen to clear the message.
    char err[PORT_DISC_ERROR_SIZE] = "not cleared";
    *result = port_disc_walk(disc.get(), record, &log, err, sizeof err);
    *message = err;
    return log.entries;
}

void TestDisc::initTestCase()
{
    using namespace DiscBuilder;
    QVERIFY(m_dir.isValid());
    // Files on 64 KiB boundaries leave zero gaps (unstored CISO blocks); noise
    // makes GCZ keep blocks raw; the disc's size is no multiple of any block size.
    Disc d;
    // 1,200,000 bytes, with tail.bin ending on the last byte, so every container's end holds file
    // data. It leaves a 1 KiB GCZ a part-filled last block (1171.875 blocks) and a 32 KiB one
    // likewise (about 36.6).
    d.size = 1200000;
    d.fileAlign = 0x10000;
    d.files = {
        { "common.ini", "[common]\nlanguage = en\n", 0, Fill::Text, 1, 0 },
        { "audio/crowd.adp", "", 100 * 1024, Fill::Random, 2, 0 },
        { "stages/pitch/grass.tpl", "", 150 * 1024, Fill::Text, 3, 0 },
        { "movies/intro.thp", "", 300 * 1024, Fill::Random, 4, 0 },
        { "zero.bin", "", 70 * 1024, Fill::Zero, 5, 0 },
        { "tail.bin", "", 5000, Fill::Text, 6, 1200000 - 5000 },
    };
    m_image = std::make_unique<Image>(d);
    QVERIFY2(m_image->isValid(), m_image->error().c_str());
    std::string error;
    GczOptions small;
    // A 1 KiB GCZ has many small blocks to cross; large uses 32 KiB blocks, the same size as the
    // larger CISO.
    small.blockSize = 1024;
    small.rawEvery = 5;
    GczOptions large;
    large.blockSize = 0x8000;
    QVERIFY2(writePlain(*m_image, file("ref.iso").toStdString(), &error), error.c_str());
    QVERIFY2(writeCiso(*m_image, file("ref2k.ciso").toStdString(), 2048, &error), error.c_str());
    QVERIFY2(writeCiso(*m_image, file("ref32k.ciso").toStdString(), 0x8000, &error), error.c_str());
    QVERIFY2(writeGcz(*m_image, file("ref1k.gcz").toStdString(), small, &error), error.c_str());
    QVERIFY2(writeGcz(*m_image, file("ref32k.gcz").toStdString(), large, &error), error.c_str());
    m_plain = readAll(file("ref.iso"));
    QCOMPARE(m_plain.size(), 1200000);
}

void TestDisc::readsMatchThePlainImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");

    // Cases sit on block edges of 1, 2 and 32 KiB, on the zero file, around and past the disc's
    // end, and at CISO block 32760, where the map ends.
    const qint64 size = 1200000;
    struct Case
    {
        const char *what;
        qint64 offset, length;
    };
    const Case cases[] = {
        { "first byte", 0, 1 },
        { "probe", 0, 544 },
        { "header", 0, 1088 },
        { "across 1 KiB", 1023, 2 },
        { "across 2 KiB", 2047, 2 },
        { "one 2 KiB block", 2048, 2048 },
        { "odd span", 4095, 8193 },
        { "into a zero gap", 0x10000 - 100, 5000 },
        { "zero file", 0xC0000, 70 * 1024 },
        { "noise across 32 KiB", 0x20000 + 0x7FF0, 0x20 },
        { "long span", 100000, 300000 },
        { "to the last byte", size - 10, 10 },
        { "across the end", size - 10, 100 },
        { "at the end", size, 10 },
        { "past the end", size + 5000, 10 },
        { "far past the end", 3000000, 64 },
        { "whole disc", 0, size },
        { "before CISO block 32760", 32760LL * 2048 - 100, 200 },
        { "at CISO block 32760", 32760LL * 2048, 10 },
        { "before CISO block 32760 of 32 KiB", 32760LL * 0x8000 - 100, 200 },
        { "at CISO block 32760 of 32 KiB", 32760LL * 0x8000, 10 },
    };
    const char *names[] = { "ref.iso", "ref2k.ciso", "ref32k.ciso", "ref1k.gcz", "ref32k.gcz" };
    for (const char *name : names) {
        for (const Case &c : cases)
            QTest::addRow("%s %s", name, c.what) << QString::fromLatin1(name) << c.offset << c.length;
        // Scattered reads of scattered lengths, the same for every container.
        quint64 x = 12345;
        for (int i = 0; i < 24; ++i) {
            // A 64-bit linear congruential step from a fixed seed, so the rows are the same on
            // every run. The offset takes bits 20 and up modulo the disc size; the length takes
            // bits 44 and up modulo 70000, plus 1, so it is 1 to 70000.
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            const qint64 offset = qint64((x >> 20) % quint64(size));
            const qint64 length = qint64((x >> 44) % 70000) + 1;
            QTest::addRow("%s scattered %d", name, i) << QString::fromLatin1(name) << offset << length;
        }
    }
}

void TestDisc::readsMatchThePlainImage()
{
    QFETCH(QString, name);
    QFETCH(qint64, offset);
    QFETCH(qint64, length);

    const qint64 size = m_plain.size();
    // What each container answers around and beyond the disc's end: a plain
    // image ends with its file, a GCZ with its last block's data (and fails past
    // its last block), a CISO reads zeros until its map ends at block 32760.
    qint64 expected;
    QByteArray bytes;
    if (name.endsWith(QLatin1String(".ciso"))) {
        const qint64 blockSize = name == QLatin1String("ref2k.ciso") ? 2048 : 0x8000;
        const qint64 mapEnd = 32760 * blockSize;
        expected = qBound<qint64>(0, mapEnd - offset, length);
        bytes = m_plain.mid(offset, expected);
        // A CISO reads zeros past the disc, so the expected bytes are padded to the expected
        // length.
        bytes.resize(expected, '\0');
    } else if (name.endsWith(QLatin1String(".gcz"))) {
        const qint64 blockSize = name == QLatin1String("ref1k.gcz") ? 1024 : 0x8000;
        const qint64 blocks = (size + blockSize - 1) / blockSize;
        expected = offset >= blocks * blockSize ? -1 : qBound<qint64>(0, size - offset, length);
        bytes = m_plain.mid(offset, qMax<qint64>(expected, 0));
    } else {
        expected = qBound<qint64>(0, size - offset, length);
        bytes = m_plain.mid(offset, expected);
    }

    DiscPtr disc = open(file(name.toLatin1().constData()));
    QVERIFY(disc);
    // Filled with 0xAA, so bytes the reader never writes cannot pass for zeros.
    QByteArray got(length, '\xAA');
    const int64_t n = port_disc_read(disc.get(), got.data(), size_t(length), quint64(offset));
    QCOMPARE(qint64(n), expected);
    // A failed read returns -1; truncating to zero then compares nothing further.
    got.truncate(qMax<qint64>(n, 0));
    QVERIFY2(got == bytes, "the bytes read differ from the plain image's");
}

void TestDisc::plainImageMatchesTheBuilder()
{
    // The builder's own view of the disc, so the comparisons above rest on
    // what was meant to be written.
    QCOMPARE(m_plain, QByteArray::fromStdString(m_image->read(0, size_t(m_image->size()))));
    // The plain image starts with the game's ID.
    QCOMPARE(m_plain.mid(0, 6), QByteArray("GZ8E01"));
}

void TestDisc::fullSizeDisc()
{
    using namespace DiscBuilder;
    // A full-size disc with a file at its very end, one across the point where
    // a GCZ reader reads the next stretch of its block table (block 4096 of
    // 32 KiB), and a sparse image past 4 GiB for the reads that need 64-bit
    // file offsets.
    Disc d = demoDisc();
    d.size = FullDiscSize;
    // 4096 blocks of 32 KiB is 134,217,728 bytes; page.bin runs from 50,000 bytes before that
    // point to 50,000 after it.
    const quint64 tablePage = 4096ull * 0x8000;
    d.files.push_back({ "page.bin", "", 100000, Fill::Random, 78, tablePage - 50000 });
    d.files.push_back({ "end.bin", "", 100000, Fill::Random, 77, FullDiscSize - 100000 });
    const Image image(d);
    QVERIFY2(image.isValid(), image.error().c_str());
    std::string error;
    GczOptions gcz;
    QVERIFY2(writePlain(image, file("full.iso").toStdString(), &error), error.c_str());
    // CISO blocks of 4 MiB (2 << 20) here; the GCZ uses the builder's default options.
    QVERIFY2(writeCiso(image, file("full.ciso").toStdString(), 2u << 20, &error), error.c_str());
    QVERIFY2(writeGcz(image, file("full.gcz").toStdString(), gcz, &error), error.c_str());
    QCOMPARE(QFileInfo(file("full.iso")).size(), qint64(FullDiscSize));

    const QByteArray tail = QByteArray::fromStdString(image.read(FullDiscSize - 150000, 150000));
    const QByteArray across = QByteArray::fromStdString(image.read(tablePage - 60000, 120000));
    for (const char *name : { "full.iso", "full.ciso", "full.gcz" }) {
        DiscPtr disc = open(file(name));
        QVERIFY(disc);
        QByteArray got(150000, '\0');
        QCOMPARE(port_disc_read(disc.get(), got.data(), 150000, FullDiscSize - 150000), int64_t(150000));
        QCOMPARE(got, tail);
        got.resize(120000);
        QCOMPARE(port_disc_read(disc.get(), got.data(), 120000, tablePage - 60000), int64_t(120000));
        QCOMPARE(got, across);
        int result = 1;
        std::string message;
        // The walk of each container must succeed and end at end.bin, the file placed at the very
        // end of the disc.
        QCOMPARE(walk(file(name), &result, &message).back().path, std::string("end.bin"));
        QCOMPARE(result, 0);
    }

    Disc big = demoDisc();
    big.size = 5ull << 30;
    // The patch starts 3 bytes before 4.5 GiB. Reading from 6 bytes before gives 3 zeros, the 10
    // patch bytes and 3 more zeros, 16 in all.
    big.patches.push_back({ (9ull << 29) - 3, "past 4 GiB" });
    const Image bigImage(big);
    QVERIFY2(writePlain(bigImage, file("big.iso").toStdString(), &error), error.c_str());
    DiscPtr disc = open(file("big.iso"));
    QVERIFY(disc);
    QByteArray got(16, '\0');
    QCOMPARE(port_disc_read(disc.get(), got.data(), 16, (9ull << 29) - 6), int64_t(16));
    QCOMPARE(got, QByteArray("\0\0\0past 4 GiB\0\0\0", 16));
    // 10 bytes before the 5 GiB end, a 16-byte read returns only those 10.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 16, (5ull << 30) - 10), int64_t(10));
}

void TestDisc::formats()
{
    QCOMPARE(port_disc_format(open(file("ref.iso")).get()), "raw");
    QCOMPARE(port_disc_format(open(file("ref2k.ciso")).get()), "CISO");
    QCOMPARE(port_disc_format(open(file("ref1k.gcz")).get()), "GCZ");
    // A null handle names its format "?".
    QCOMPARE(port_disc_format(nullptr), "?");
}

void TestDisc::nullAndEmptyArguments()
{
    char buf[16];
    DiscPtr disc = open(file("ref1k.gcz"));
    QVERIFY(disc);
    QCOMPARE(port_disc_read(nullptr, buf, sizeof buf, 0), int64_t(-1));
    QCOMPARE(port_disc_read(disc.get(), nullptr, sizeof buf, 0), int64_t(-1));
    // A zero-length read succeeds with 0 bytes, unlike the null handle and the null buffer above
    // it.
    QCOMPARE(port_disc_read(disc.get(), buf, 0, 0), int64_t(0));
    port_disc_close(nullptr);

    // A message buffer of any size, or none, is safe to pass.
    char tiny[8];
    PortDisc *none = port_disc_open(QFile::encodeName(file("does-not-exist")).constData(), tiny, sizeof tiny);
    QVERIFY(!none);
    // An 8-byte buffer takes the first seven characters of the message and its terminator.
    QCOMPARE(tiny, "That fi");
    QVERIFY(!port_disc_open(nullptr, nullptr, 0));
    QCOMPARE(port_disc_walk(nullptr, record, nullptr, tiny, sizeof tiny), -1);
    // A walk on a null handle fails and still leaves an empty, terminated message.
    QCOMPARE(tiny, "");
}

void TestDisc::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty: the image opens

    const QByteArray header = gameCubeHeader();
    const QByteArray header2k = gameCubeHeader(2048);
    // One map byte per block; only block 0 is marked stored.
    QByteArray map(32760, '\0');
    map[0] = 1;

    QTest::newRow("31 bytes") << QByteArray(31, '\0') << msgTooSmall;
    // 31 bytes are refused as too small; from 32 bytes on the header is examined, and 32 zero
    // bytes match no known kind.
    QTest::newRow("32 zero bytes") << QByteArray(32, '\0') << msgUnknown;
    QTest::newRow("RVZ") << (QByteArray("RVZ\x01", 4) + QByteArray(60, '\0')) << rvzMessage("rvz");
    QTest::newRow("WIA") << (QByteArray("WIA\x01", 4) + QByteArray(60, '\0')) << rvzMessage("wia");
    // Only the version byte 1 after RVZ is named as RVZ.
    QTest::newRow("RVZ of another version") << (QByteArray("RVZ\x02", 4) + QByteArray(60, '\0')) << msgUnknown;
    QTest::newRow("text file") << QByteArray(200, 'a') << msgUnknown;

    QByteArray wii = header;
    // The Wii magic goes at 0x18, next to the GameCube magic at 0x1C; clearing the latter leaves a
    // disc that is only Wii.
    wii.replace(0x18, 4, "\x5D\x1C\x9E\xA3");
    QByteArray wiiOnly = wii;
    wiiOnly.replace(0x1C, 4, QByteArray(4, '\0'));
    QTest::newRow("Wii disc") << wiiOnly << msgWii;
    QTest::newRow("Wii magic beside the GameCube magic") << wii << QString();

    // Rows on each side of the accepted block sizes: 2048 and 64 MiB open, while 2047, 64 MiB + 1
    // and 0 are refused.
    QTest::newRow("CISO block size 2047") << (cisoHeader(2047, map) + header2k) << msgCisoBlockSize;
    QTest::newRow("CISO block size 2048") << (cisoHeader(2048, map) + header2k) << QString();
    QTest::newRow("CISO block size 64 MiB") << (cisoHeader(67108864, map) + header2k) << QString();
    QTest::newRow("CISO block size 64 MiB + 1") << (cisoHeader(67108865, map) + header2k) << msgCisoBlockSize;
    QTest::newRow("CISO block size 0") << (cisoHeader(0, map) + header2k) << msgCisoBlockSize;
    // 8 + 100 bytes: past the 32-byte minimum, but short of the full map.
    QTest::newRow("CISO ends in its map") << ("CISO" + le32(2048) + map.left(100)) << msgCisoHeader;
    QTest::newRow("CISO with an 8-byte header") << ("CISO" + le32(2048)) << msgTooSmall;
    QByteArray badMap = map;
    badMap[32759] = 2;
    // A map byte of 2 in the last entry is enough to refuse the file.
    QTest::newRow("CISO map byte 2 at the end") << (cisoHeader(2048, badMap) + header2k) << msgCisoMap;
    QByteArray noFirst = map;
    noFirst[0] = 0;
    noFirst[1] = 1;
    QTest::newRow("CISO without its first block") << (cisoHeader(2048, noFirst) + header2k) << msgCisoFirst;
    // Block 0 needs at least 516 bytes behind the header: 515 are refused as truncated, and 516
    // open.
    QTest::newRow("CISO without block data") << cisoHeader(2048, map) << msgTruncated;
    QTest::newRow("CISO with 515 bytes of data") << (cisoHeader(2048, map) + header.left(515)) << msgTruncated;
    QTest::newRow("CISO with 516 bytes of data") << (cisoHeader(2048, map) + header.left(516)) << QString();
    QTest::newRow("CISO of something else") << (cisoHeader(2048, map) + QByteArray(2048, 'z')) << msgNotGameCube;
    QTest::newRow("CISO of a Wii disc") << (cisoHeader(2048, map) + wiiOnly) << msgNotGameCube;

    auto gczHeader = [](quint32 blockSize, quint32 count) {
        // A header with sizes of 1088 and no table after it, for rows about the header's fields
        // alone.
        return le32(0xB10BC001) + le32(0) + le64(1088) + le64(1088) + le32(blockSize) + le32(count);
    };
    const QList<GczBlock> one{ { true, header } };
    // GCZ block sizes from 1024 to 16 MiB open, and counts from 1 to 2^26 pass the header check,
    // as these rows on each side show.
    QTest::newRow("GCZ block size 1023") << gczFile(1023, one) << msgGczHeader;
    QTest::newRow("GCZ block size 1024") << gczFile(1024, one) << QString();
    QTest::newRow("GCZ block size 16 MiB") << gczFile(16777216, one) << QString();
    QTest::newRow("GCZ block size 16 MiB + 1") << gczFile(16777217, one) << msgGczHeader;
    QTest::newRow("GCZ block count 0") << gczHeader(0x8000, 0) << msgGczHeader;
    QTest::newRow("GCZ block count 2^26 + 1") << gczHeader(0x8000, 67108865) << msgGczHeader;
    // The largest count passes the header check, so the refusal comes from its missing table.
    QTest::newRow("GCZ block count 2^26, no table") << gczHeader(0x8000, 67108864) << msgGczTable;
    QTest::newRow("GCZ table cut short") << (gczHeader(0x8000, 4) + QByteArray(31, '\0')) << msgGczTable;
    QTest::newRow("GCZ header only") << gczHeader(0x8000, 1).left(31) << msgTooSmall;
    QTest::newRow("GCZ compressed block 0")
        << gczFile(2048, { { false, zlibOf(header2k) } }) << QString();
    QTest::newRow("GCZ damaged block 0")
        << gczFile(2048, { { false, zlibOf(header2k).left(20) + QByteArray(30, 'q') } }) << msgTruncated;
    // A raw block 0 of 515 bytes falls one byte short of the 516 needed.
    QTest::newRow("GCZ block 0 of 515 bytes") << gczFile(1024, { { true, header.left(515) } }) << msgTruncated;
    QTest::newRow("GCZ of something else")
        << gczFile(1024, { { false, zlibOf(QByteArray(1024, 'z')) } }) << msgNotGameCube;
    QTest::newRow("GCZ of a Wii disc") << gczFile(1024, { { true, wiiOnly.left(1024) } }) << msgNotGameCube;
}

void TestDisc::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = file("crafted.img");
    QVERIFY(writeAll(path, bytes));
    std::string got;
    DiscPtr disc = open(path, &got);
    QCOMPARE(QString::fromStdString(got), message);
    // The message is empty exactly when the image opens.
    QCOMPARE(bool(disc), message.isEmpty());
    if (disc) {
        char probe[32];
        // An image that opens must read its first 32 bytes whole and show the magic at 0x1C,
        // whatever its container.
        QCOMPARE(port_disc_read(disc.get(), probe, sizeof probe, 0), int64_t(sizeof probe));
        QCOMPARE(QByteArray(probe + 0x1C, 4), QByteArray("\xC2\x33\x9F\x3D"));
    }
}

void TestDisc::missingFileNamesThePath()
{
    const QString path = file("no such image.iso");
    std::string got;
    QVERIFY(!open(path, &got));
    QCOMPARE(QString::fromStdString(got),
             "That file could not be opened:\n\n  " + path
                 + "\n\nCheck the path and that the file is readable.");
    // A folder gets its own message rather than the unreadable-file one.
    QVERIFY(!open(m_dir.path(), &got)); // refused for what it is, without reading
    QCOMPARE(got, std::string("That is a folder, not a disc image."));

    // The builder's refused kinds, written from their own layouts.
    using namespace DiscBuilder;
    std::string error;
    // writeWia's third argument picks RVZ when true and WIA when false, as the file names and
    // expected messages show.
    QVERIFY(writeWia(*m_image, file("disc.rvz").toStdString(), true, &error));
    QVERIFY(writeWia(*m_image, file("disc.wia").toStdString(), false, &error));
    QVERIFY(writeWii(file("wii.iso").toStdString(), &error));
    QVERIFY(writePspCiso(file("psp.ciso").toStdString(), &error));
    open(file("disc.rvz"), &got);
    QCOMPARE(QString::fromStdString(got), rvzMessage("rvz"));
    open(file("disc.wia"), &got);
    QCOMPARE(QString::fromStdString(got), rvzMessage("wia"));
    open(file("wii.iso"), &got);
    QCOMPARE(got, std::string(msgWii));
    open(file("psp.ciso"), &got);
    QCOMPARE(got, std::string(msgCisoBlockSize));
}

void TestDisc::smallestPlainImage()
{
    // 32 bytes with the magic open as raw; the NKit check needs 516, and
    // the header reads that follow come back short.
    QVERIFY(writeAll(file("tiny.iso"), gameCubeHeader(32)));
    std::string message = "unset";
    const std::string printed = capturedStderr([&] {
        DiscPtr disc = open(file("tiny.iso"), &message);
        QVERIFY(disc);
        QCOMPARE(port_disc_format(disc.get()), "raw");
        char header[544];
        // The 544-byte read returns the 32 bytes there are, and a read at the end returns 0 rather
        // than -1.
        QCOMPARE(port_disc_read(disc.get(), header, sizeof header, 0), int64_t(32));
        QCOMPARE(port_disc_read(disc.get(), header, sizeof header, 32), int64_t(0));
    });
    // The open leaves the message empty and prints nothing.
    QCOMPARE(message, std::string());
    QCOMPARE(printed, std::string());

    // NKIT at 0x200 of a file too short to hold it whole is no NKit image.
    QByteArray cut = gameCubeHeader();
    cut.replace(0x200, 4, "NKIT");
    // Truncated to 515 bytes, the NKIT at 512 is one byte short, so no NKit notice may be printed.
    cut.truncate(515);
    QVERIFY(writeAll(file("cut.iso"), cut));
    QCOMPARE(capturedStderr([&] { QVERIFY(open(file("cut.iso"))); }), std::string());
}

void TestDisc::nkitNotice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("nkit");
    for (const char *kind : { "plain", "ciso", "gcz" }) {
        QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s NKit", kind) << QString::fromLatin1(kind) << true;
    }
}

void TestDisc::nkitNotice()
{
    QFETCH(QString, kind);
    QFETCH(bool, nkit);
    using namespace DiscBuilder;
    Disc d = demoDisc();
    d.nkit = nkit;
    const Image image(d);
    const std::string path = file("notice.img").toStdString();
    std::string error;
    // The same demo disc in each container, with or without NKit processing, so only the notice
    // differs.
    const bool written = kind == QLatin1String("plain") ? writePlain(image, path, &error)
        : kind == QLatin1String("ciso")                 ? writeCiso(image, path, 0x8000, &error)
                                                        : writeGcz(image, path, GczOptions(), &error);
    QVERIFY2(written, error.c_str());
    const std::string printed = capturedStderr([&] {
        DiscPtr disc = open(QString::fromStdString(path));
        QVERIFY(disc);
        char header[1088];
        // The result is ignored; what counts is that the read prints nothing.
        port_disc_read(disc.get(), header, sizeof header, 0); // reads never print
    });
    QCOMPARE(printed, std::string(nkit ? notice : ""));
}

void TestDisc::cisoShortRead()
{
    // The file ends 100 bytes into its second stored block.
    QByteArray map(32760, '\0');
    map[0] = 1;
    map[2] = 1;
    const QByteArray data = gameCubeHeader(2048) + QByteArray(100, 'b');
    QVERIFY(writeAll(file("short.ciso"), cisoHeader(2048, map) + data));
    DiscPtr disc = open(file("short.ciso"));
    QVERIFY(disc);
    QByteArray got(6000, '\xAA');
    // Blocks 0 and 2 are stored and block 1 is not, so 6000 bytes from 0 give 2048 header bytes,
    // 2048 zeros and the 100 bytes there are: 4196.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 6000, 0), int64_t(4096 + 100));
    QCOMPARE(got.mid(2048, 2048), QByteArray(2048, '\0')); // block 1 is not stored
    QCOMPARE(got.mid(4096, 100), QByteArray(100, 'b'));
    // At the file's end the read returns 0.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 10, 4096 + 100), int64_t(0));
}

void TestDisc::gczStoredLengthLimit_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<qint64>("expected");
    // Block size 1024: a stored block may be at most 1024 + 128 + 256 bytes.
    const int stream = zlibOf(QByteArray(1024, 'c')).size();
    // Padding makes block 1's stored length exactly 1408 (1024 + 128 + 256) or one byte more.
    QTest::newRow("at the limit") << 1408 - stream << qint64(1024);
    QTest::newRow("one past the limit") << 1409 - stream << qint64(-1);
}

void TestDisc::gczStoredLengthLimit()
{
    QFETCH(int, padding);
    QFETCH(qint64, expected);
    // Bytes after a complete zlib stream are never looked at, so only the
    // stored length decides.
    const QByteArray block1 = zlibOf(QByteArray(1024, 'c')) + QByteArray(padding, '\0');
    // Block 1 is the last, so its stored length runs from its pointer to the end of the data and
    // includes the padding.
    QVERIFY(writeAll(file("limit.gcz"),
                     gczFile(1024, { { true, gameCubeHeader(1024) }, { false, block1 } })));
    DiscPtr disc = open(file("limit.gcz"));
    QVERIFY(disc);
    QByteArray got(1024, '\0');
    QCOMPARE(qint64(port_disc_read(disc.get(), got.data(), 1024, 1024)), expected);
    if (expected > 0)
        QCOMPARE(got, QByteArray(1024, 'c'));
}

void TestDisc::gczShortRawBlock()
{
    QVERIFY(writeAll(file("shortraw.gcz"), gczFile(1024, { { true, gameCubeHeader(1024) },
                                                             { true, QByteArray(100, 'r') } })));
    DiscPtr disc = open(file("shortraw.gcz"));
    QVERIFY(disc);
    QByteArray got(300, '\0');
    // Block 1 holds only 100 bytes. A 200-byte read at 1024 returns those 100, and a 300-byte read
    // at 1000 returns 24 bytes of block 0 plus the 100: 124.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 200, 1024), int64_t(100));
    QCOMPARE(got.left(100), QByteArray(100, 'r'));
    QCOMPARE(port_disc_read(disc.get(), got.data(), 300, 1000), int64_t(124));
    QCOMPARE(got.mid(24, 100), QByteArray(100, 'r'));
    QCOMPARE(port_disc_read(disc.get(), got.data(), 10, 1124), int64_t(0));
    // Past the last block a read fails rather than returning 0.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 10, 2048), int64_t(-1)); // no block 2
    // Block 0xFFFFFFFF is the empty slot's marker, and no more a block than block 2.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 10, 0xFFFFFFFFull * 1024), int64_t(-1));
}

void TestDisc::gczDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray header = gameCubeHeader(1024);
    QTest::newRow("damaged zlib") << gczFile(1024, { { true, header }, { false, QByteArray(40, 'q') } });
    QTest::newRow("decodes larger than a block")
        << gczFile(1024, { { true, header }, { false, zlibOf(QByteArray(1025, 'c')) } });
    QTest::newRow("decodes to nothing") << gczFile(1024, { { true, header }, { false, zlibOf(QByteArray()) } });
    QTest::newRow("cut short") << gczFile(1024, { { true, header }, { false, zlibOf(QByteArray(1024, 'c')) } })
                                      .chopped(3);
    // Block 1 ends before it starts: the compressed size points before its start.
    QByteArray backwards = gczFile(1024, { { true, header }, { false, zlibOf(QByteArray(1024, 'c')) } });
    // Offset 8 is the header's stored data size. At 1000, it ends block 1's data before block 1's
    // pointer at 1024.
    backwards.replace(8, 8, le64(1000));
    QTest::newRow("ends before it starts") << backwards;
    // (Within the data size a header can give for two blocks of 1 KiB.)
    QByteArray far = gczFile(1024, { { true, header }, { true, QByteArray(1024, 'c') } });
    // A data size of 2816 is twice 1408, the most two 1 KiB blocks may store. Offset 40 is block
    // 1's pointer: raw, at 2100, beyond the 2048 bytes of data actually written.
    far.replace(8, 8, le64(2816));
    far.replace(40, 8, le64(quint64(1) << 63 | 2100));
    QTest::newRow("starts past the file") << far;
}

void TestDisc::gczDamagedBlocks()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeAll(file("damaged.gcz"), bytes));
    DiscPtr disc = open(file("damaged.gcz"));
    QVERIFY(disc);
    QByteArray got(2048, '\0');
    // Reading the damaged block alone fails outright.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 1024, 1024), int64_t(-1));
    // A read that starts in the sound block stops where the damage begins.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 2048, 0), int64_t(1024));
    QCOMPARE(got.left(6), QByteArray("GZ8E01"));
}

void TestDisc::gczChecksums_data()
{
    QTest::addColumn<bool>("raw");
    QTest::newRow("stored raw") << true;
    QTest::newRow("compressed") << false;
}

void TestDisc::gczChecksums()
{
    QFETCH(bool, raw);
    const QByteArray plain(1024, 'c');
    QByteArray bytes = gczFile(1024, { { true, gameCubeHeader(1024) }, { raw, raw ? plain : zlibOf(plain) } });
    // The last checksum (block 1's) no longer matches its data.
    const qsizetype sumAt = 32 + 8 * 2 + 4;
    bytes[sumAt] = char(bytes.at(sumAt) ^ 1);
    QVERIFY(writeAll(file("badsum.gcz"), bytes));
    DiscPtr disc = open(file("badsum.gcz"));
    QVERIFY(disc);
    QByteArray got(2048, '\0');
    // The read stops at the damaged block and returns block 0's 1024 bytes; port_disc_read_failure
    // then names block 1 as the cause.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 2048, 0), int64_t(1024));
    PortDiscMessage why;
    port_disc_read_failure(disc.get(), &why);
    QCOMPARE(why.id, PORT_DISC_MSG_BLOCK_DAMAGED);
    QCOMPARE(why.number[0], uint64_t(1));
    char text[PORT_DISC_ERROR_SIZE];
    port_disc_message_text(&why, text, sizeof text);
    QCOMPARE(QByteArray(text), QByteArray("Block 1 of that .gcz file does not match its checksum: the image is damaged."));

    // A read that meets no damage clears the reason; without the check the block reads.
    QCOMPARE(port_disc_read(disc.get(), got.data(), 1024, 0), int64_t(1024));
    port_disc_read_failure(disc.get(), &why);
    QCOMPARE(why.id, PORT_DISC_MSG_NONE);
    // Turning the check off lets the read return the damaged block's data.
    port_disc_check_blocks(disc.get(), 0);
    QCOMPARE(port_disc_read(disc.get(), got.data(), 1024, 1024), int64_t(1024));
    QCOMPARE(got.left(1024), plain);
}

void TestDisc::gczCacheReusesLeastRecentSlot_data()
{
    QTest::addColumn<QList<int>>("reads"); // blocks read after opening (which reads block 0)
    QTest::addColumn<int>("evicted");
    QList<int> inTurn;
    for (int b = 1; b <= 16; ++b)
        inTurn << b;
    // Opening loads block 0, and blocks 1 to 16 follow. The row expects block 0 to be evicted,
    // which implies a cache of sixteen slots that reuses the least recently used one.
    QTest::newRow("seventeen blocks in turn") << inTurn << 0;
    QList<int> touched;
    for (int b = 1; b <= 15; ++b)
        touched << b;
    touched << 0 << 16;
    // Reading block 0 again just before block 16 makes block 1 the least recently used, so block 1
    // is evicted instead.
    QTest::newRow("a hit keeps block 0") << touched << 1;
    // Repeated and earlier blocks hit the cache, and seven reads of four blocks evict nothing.
    QTest::newRow("repeated hits load nothing") << (QList<int>{ 1, 1, 1, 2, 2, 0, 3 }) << -1;
}

void TestDisc::gczCacheReusesLeastRecentSlot()
{
    QFETCH(QList<int>, reads);
    QFETCH(int, evicted);
    using namespace DiscBuilder;
    // Noise in raw blocks larger than stdio's buffer: once the file is cut
    // back to its tables, only cached blocks can still be read.
    const uint32_t bs = 16384;
    Disc d;
    d.size = 20 * bs;
    d.apploaderBody = 0x100;
    d.textSections = { 0x100 };
    d.dataSections = {};
    // Random data fills blocks 1 to 19; with rawEvery at 1 the blocks stay raw.
    d.files = { { "noise.bin", "", 19 * bs, Fill::Random, 9, bs } };
    const Image image(d);
    QVERIFY2(image.isValid(), image.error().c_str());
    GczOptions options;
    options.blockSize = bs;
    options.rawEvery = 1;
    std::string error;
    const QString path = file("cache.gcz");
    QVERIFY2(writeGcz(image, path.toStdString(), options, &error), error.c_str());

    DiscPtr disc = open(path);
    QVERIFY(disc);
    QByteArray got(int(bs), '\0');
    for (int b : reads)
        QCOMPARE(port_disc_read(disc.get(), got.data(), bs, quint64(b) * bs), int64_t(bs));
    // 32 header bytes plus 12 table bytes for each of the 20 blocks, 272 in all: every block's
    // data is cut away, while its pointer and checksum stay.
    QVERIFY(QFile::resize(path, 32 + 12 * 20));

    // Expected still in the cache: every block read, plus block 0 from opening, less the row's
    // evicted one.
    QSet<int> cached(reads.begin(), reads.end());
    cached << 0;
    cached.remove(evicted);
    for (int b : cached) {
        QCOMPARE(port_disc_read(disc.get(), got.data(), bs, quint64(b) * bs), int64_t(bs));
        QCOMPARE(got, QByteArray::fromStdString(image.read(quint64(b) * bs, bs)));
    }
    if (evicted >= 0)
        QCOMPARE(port_disc_read(disc.get(), got.data(), bs, quint64(evicted) * bs), int64_t(-1));
}

void TestDisc::gczShortFileHugeBlocks_data()
{
    QTest::addColumn<bool>("raw");
    QTest::addColumn<QByteArray>("block1");
    QTest::addColumn<int>("decoded");
    QTest::newRow("raw") << true << QByteArray(3000, 'r') << 3000;
    QTest::newRow("deflated") << false << zlibOf(QByteArray(40000, 'c')) << 40000;
    // 2 MiB from a few kilobytes: still within what deflate can give.
    QTest::newRow("deflated far") << false << zlibOf(QByteArray(2 << 20, 'c')) << (2 << 20);
}

void TestDisc::gczShortFileHugeBlocks()
{
    QFETCH(bool, raw);
    QFETCH(QByteArray, block1);
    QFETCH(int, decoded);
    // A few kilobytes whose header claims 16 MiB blocks: the reader must read
    // them exactly without holding buffers the size of the claim.
    const quint32 bs = 16u << 20;
    // Block 0 is a 1088-byte raw header; block 1 is the row's data.
    QVERIFY(writeAll(file("huge.gcz"), gczFile(bs, { { true, gameCubeHeader(1088) }, { raw, block1 } })));
    QVERIFY(QFileInfo(file("huge.gcz")).size() < 64 * 1024);
#ifndef PM_NO_MALLINFO
    const struct mallinfo2 before = mallinfo2();
#endif
    DiscPtr disc = open(file("huge.gcz"));
    QVERIFY(disc);
    QByteArray got(decoded + 10, '\0');
    // Offset bs is where block 1 starts. The buffer is 10 bytes longer than the data, so the read
    // must stop at what the block actually holds.
    QCOMPARE(port_disc_read(disc.get(), got.data(), size_t(got.size()), bs), int64_t(decoded));
    QCOMPARE(got.left(decoded), raw ? block1 : QByteArray(decoded, 'c'));
    QCOMPARE(port_disc_read(disc.get(), got.data(), 1088, 0), int64_t(1088));
#ifndef PM_NO_MALLINFO
    const struct mallinfo2 after = mallinfo2();
    // uordblks and hblkhd are glibc's bytes in use from the heap and from mmap; their growth over
    // the open and both reads is what the reader kept allocated.
    const size_t held = (after.uordblks + after.hblkhd) - (before.uordblks + before.hblkhd);
    // The claim would have the reader hold three buffers of 16 MiB and more.
    QVERIFY2(held < (16u << 20), qPrintable(QString::number(held)));
#endif
}

void TestDisc::walkReportsTheTable()
{
    using namespace DiscBuilder;
    Disc d = demoDisc();
    // Put first, so the walk must descend two folders and then come back to the root for
    // common.ini.
    d.files.insert(d.files.begin(), { "a/b/c.bin", "c", 0, Fill::Text, 1, 0 });
    const Image image(d);
    const QString path = build("walk.iso", d);
    int result = 1;
    std::string message;
    const std::vector<Reported> got = walk(path, &result, &message);
    QCOMPARE(result, 0);
    QCOMPARE(message, std::string());
    // Each entry must match the builder's placement in order: path, folder flag, offset and size.
    QCOMPARE(got.size(), image.entries().size());
    for (size_t i = 0; i < got.size(); ++i) {
        const Placed &want = image.entries()[i];
        QCOMPARE(got[i].path, want.path);
        QCOMPARE(got[i].isDir, int(want.isDir));
        QCOMPARE(quint64(got[i].offset), want.offset);
        QCOMPARE(quint64(got[i].size), want.size);
    }
    // The nesting and the return to the root, spelled out.
    QCOMPARE(got[0].path, std::string("a"));
    QCOMPARE(got[1].path, std::string("a/b"));
    QCOMPARE(got[2].path, std::string("a/b/c.bin"));
    QCOMPARE(got[3].path, std::string("common.ini"));
    QCOMPARE(got[3].isDir, 0);
    QCOMPARE(got.back().path, std::string("teams"));

    // The handle walks again, and reads still work between walks.
    DiscPtr disc = open(path);
    WalkLog first, second;
    char err[PORT_DISC_ERROR_SIZE];
    QCOMPARE(port_disc_walk(disc.get(), record, &first, err, sizeof err), 0);
    char id[6];
    QCOMPARE(port_disc_read(disc.get(), id, 6, 0), int64_t(6));
    QCOMPARE(port_disc_walk(disc.get(), record, &second, err, sizeof err), 0);
    QCOMPARE(second.entries.size(), first.entries.size());
    // A walk without a callback still succeeds.
    QCOMPARE(port_disc_walk(disc.get(), nullptr, nullptr, err, sizeof err), 0);
}

void TestDisc::walkRootOnly()
{
    DiscBuilder::Disc d;
    // A root entry with a count of 1 and one NUL name byte: no entries to report.
    d.fst = fstEntry(true, 0, 0, 1) + std::string("\0", 1);
    int result = 1;
    std::string message;
    QVERIFY(walk(build("root.iso", d), &result, &message).empty());
    QCOMPARE(result, 0);
}

void TestDisc::walkSixteenthLevel()
{
    DiscBuilder::Disc d;
    std::string deep;
    for (int level = 1; level <= 16; ++level)
        deep += QStringLiteral("d%1/").arg(level, 2, 10, QLatin1Char('0')).toStdString();
    // Each level is 4 characters, so the first 59 characters name folders d01 to d15 without the
    // final slash.
    const std::string fifteen = deep.substr(0, 15 * 4 - 1);
    d.files = { { deep + "deep.bin", "x", 0, DiscBuilder::Fill::Text, 1, 0 },
                { fifteen + "/side.bin", "y", 0, DiscBuilder::Fill::Text, 1, 0 },
                { "top.bin", "z", 0, DiscBuilder::Fill::Text, 1, 0 } };
    int result = 1;
    std::string message;
    const std::vector<Reported> got = walk(build("deep.iso", d), &result, &message);
    QCOMPARE(result, 0);
    // 15 folders and 3 files: the sixteenth folder is never reported, and deep.bin is reported
    // under the fifteenth level.
    QCOMPARE(got.size(), size_t(15 + 3));
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(got[i].path, fifteen.substr(0, size_t(i + 1) * 4 - 1));
        QCOMPARE(got[i].isDir, 1);
    }
    QCOMPARE(got[15].path, fifteen + "/deep.bin");
    QCOMPARE(got[16].path, fifteen + "/side.bin");
    QCOMPARE(got[17].path, std::string("top.bin"));
}

void TestDisc::walkPathLimit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("fits");
    // "a/" plus 1021 characters gives a 1023-character path, which is reported; at 1024 the walk
    // fails with msgPathTooLong.
    QTest::newRow("file path of 1023") << ("a/" + QString(1021, 'n')) << true;
    QTest::newRow("file path of 1024") << ("a/" + QString(1022, 'n')) << false;
    QTest::newRow("root file of 1023") << QString(1023, 'n') << true;
    QTest::newRow("folder path of 1023") << ("a/" + QString(1021, 'f') + "/") << true;
    QTest::newRow("folder path of 1024") << ("a/" + QString(1022, 'f') + "/") << false;
}

void TestDisc::walkPathLimit()
{
    QFETCH(QString, entry);
    QFETCH(bool, fits);
    DiscBuilder::Disc d;
    d.files = { { "first.bin", "1", 0, DiscBuilder::Fill::Text, 1, 0 },
                { entry.toStdString(), "x", 0, DiscBuilder::Fill::Text, 1, 0 } };
    int result = 1;
    std::string message;
    const std::vector<Reported> got = walk(build("long.iso", d), &result, &message);
    QCOMPARE(result, fits ? 0 : -1);
    QCOMPARE(message, std::string(fits ? "" : msgPathTooLong));
    QString path = entry;
    // Folders are reported without their trailing slash.
    if (path.endsWith('/'))
        path.chop(1);
    if (fits)
        QCOMPARE(got.back().path, path.toStdString());
    else
        QVERIFY(got.back().path.size() < 1024);
}

void TestDisc::walkSkipsUnnamedEntries()
{
    // Names: "good.bin", "in.bin", "after.bin", then "tail" without its NUL.
    const std::string names = std::string("good.bin\0in.bin\0after.bin\0tail", 30);
    std::string fst = fstEntry(true, 0, 0, 6);
    fst += fstEntry(false, 0, 0x8000, 4);          // good.bin
    // 0xFFFFFF is the largest name offset the 24 bits allow. This folder is skipped, while its
    // entry still counts up to index 4, which places in.bin inside it.
    fst += fstEntry(true, 0xFFFFFF, 0, 4);         // a folder whose name lies past the table
    fst += fstEntry(false, 9, 0x8000, 2);          // in.bin, reported at the root
    fst += fstEntry(false, 26, 0x8000, 3);         // "tail" runs off the table's end
    fst += fstEntry(false, 16, 0x8000, 5);         // after.bin
    DiscBuilder::Disc d;
    d.fst = fst + names;
    int result = 1;
    std::string message;
    const std::vector<Reported> got = walk(build("names.iso", d), &result, &message);
    QCOMPARE(result, 0);
    // Only three of the five entries have readable names.
    QCOMPARE(got.size(), size_t(3));
    QCOMPARE(got[0].path, std::string("good.bin"));
    QCOMPARE(got[1].path, std::string("in.bin"));
    QCOMPARE(got[2].path, std::string("after.bin"));
    QCOMPARE(got[2].size, quint32(5));
}

void TestDisc::walkStopsEarly()
{
    const QString path = build("stop.iso", DiscBuilder::demoDisc());
    for (int stopAfter : { 1, 3 }) {
        DiscPtr disc = open(path);
        WalkLog log;
        log.stopAfter = stopAfter;
        char err[PORT_DISC_ERROR_SIZE];
        // Stopping early through the callback is a success, not an error, and no entry is reported
        // after the stop.
        QCOMPARE(port_disc_walk(disc.get(), record, &log, err, sizeof err), 0);
        QCOMPARE(int(log.entries.size()), stopAfter);
    }
}

void TestDisc::walkRefusals_data()
{
    QTest::addColumn<QByteArray>("fstPatch");   // written at the header's 0x424 (offset, size)
    QTest::addColumn<QByteArray>("rootCount");  // written over the root entry's count, if any
    QTest::addColumn<QString>("message");

    auto be = [](quint32 v) { return QByteArray::fromStdString(be32(v)); };
    // The disc is 4 MiB; its table is put at 3 MiB, past the demo's files.
    QTest::newRow("table of 11 bytes") << be(0x300000) + be(11) << QByteArray() << msgFstSize;
    QTest::newRow("table of 16 MiB + 1") << be(0x300000) + be(16777217) << QByteArray() << msgFstSize;
    // A sane size, so the walk goes on to read it, and runs out of disc.
    QTest::newRow("table of 16 MiB") << be(0x300000) + be(16777216) << QByteArray() << msgFstTruncated;
    // 12 bytes hold one entry and no name byte, and this is refused as a count fault.
    QTest::newRow("table of 12 bytes") << be(0x300000) + be(12) << be(1) << msgFstCount;
    QTest::newRow("table past the disc's end") << be(4 * 1024 * 1024 - 10) + be(24) << QByteArray()
                                               << msgFstTruncated;
    QTest::newRow("table past the largest disc's end")
        << be(quint32(DiscBuilder::FullDiscSize) - 23) + be(24) << QByteArray() << msgFstSize;
    // 36 bytes are three 12-byte entries: counts of 0 and 4 are refused, and so is 3, which leaves
    // no byte for names; at 37 bytes a count of 3 opens.
    QTest::newRow("no entries") << be(0x300000) + be(36) << be(0) << msgFstCount;
    QTest::newRow("more entries than fit") << be(0x300000) + be(36) << be(4) << msgFstCount;
    QTest::newRow("no room for names") << be(0x300000) + be(36) << be(3) << msgFstCount;
    QTest::newRow("room for one name byte") << be(0x300000) + be(37) << be(3) << QString();
}

void TestDisc::walkRefusals()
{
    QFETCH(QByteArray, fstPatch);
    QFETCH(QByteArray, rootCount);
    QFETCH(QString, message);
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.patches.push_back({ 0x424, fstPatch.toStdString() });
    // A root entry at 3 MiB whose count the row chooses.
    d.patches.push_back({ 0x300000, fstEntry(true, 0, 0, 1) + std::string(40, '\0') });
    if (!rootCount.isEmpty())
        d.patches.push_back({ 0x300000 + 8, rootCount.toStdString() });
    int result = 1;
    std::string got;
    walk(build("badfst.iso", d), &result, &got);
    QCOMPARE(result, message.isEmpty() ? 0 : -1);
    QCOMPARE(QString::fromStdString(got), message);

    // One byte short of the 1088 bytes the header fixtures use, so the walk refuses before it
    // looks at any table.
    QVERIFY(writeAll(file("short.iso"), gameCubeHeader(1087)));
    walk(file("short.iso"), &result, &got);
    QCOMPARE(result, -1);
    QCOMPARE(got, std::string(msgShortHeader));
}

void TestDisc::walkKeepsToTheLargestDisc_data()
{
    QTest::addColumn<Extents>("files"); // offset, size
    QTest::addColumn<int>("reported");                         // before the walk stops
    QTest::addColumn<bool>("refused");

    const quint32 max = quint32(DiscBuilder::FullDiscSize);
    const quint32 half = max / 2;
    using Files = Extents;
    // A file may end exactly at the largest disc's size, but not one byte past it.
    QTest::newRow("a file ending where the largest disc ends") << Files{ { max - 16, 16 } } << 1 << false;
    QTest::newRow("a file ending a byte past it") << Files{ { max - 16, 17 } } << 0 << true;
    // The walk refuses at the offending entry, after reporting the valid one before it.
    QTest::newRow("a file past it, after one inside") << Files{ { 0, 1 }, { 0xFFFFFF00, 0x100 } } << 1 << true;
    QTest::newRow("files adding up to the largest disc") << Files{ { 0, half }, { half, half } } << 2 << false;
    // Each lies inside the disc, but together they claim more than it holds.
    QTest::newRow("files adding up to a byte more")
        << Files{ { 0, half }, { half, half }, { 0, 1 } } << 2 << true;
}

void TestDisc::walkKeepsToTheLargestDisc()
{
    QFETCH(Extents, files);
    QFETCH(int, reported);
    QFETCH(bool, refused);
    // The root's count includes itself, hence the extra entry.
    const quint32 count = quint32(files.size()) + 1;
    std::string table = fstEntry(true, 0, 0, count);
    std::string names;
    for (const auto &f : files) {
        table += fstEntry(false, quint32(names.size()), f.first, f.second);
        // Each name's offset is the names' length before it is added, and the same number goes
        // into the name, giving f0, f3 and so on.
        names += "f" + std::to_string(names.size()) + '\0';
    }
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.files.clear();
    d.fst = table + names;
    int result = 1;
    std::string message;
    const std::vector<Reported> got = walk(build("limit.iso", d),
                                           &result, &message);
    QCOMPARE(result, refused ? -1 : 0);
    QCOMPARE(QString::fromStdString(message), refused ? QString(msgFstSize) : QString());
    QCOMPARE(int(got.size()), reported);
}

QTEST_APPLESS_MAIN(TestDisc)
#include "tst_disc.moc"
