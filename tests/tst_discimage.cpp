/*
 * Exercises DiscImage, the layer that opens GameCube disc images through the port_disc reader,
 * walks their file tables, inspects them and extracts them into a folder, together with the
 * reader's message and inflate helpers. Fixtures are described as DiscBuilder discs; image()
 * writes each named fixture once into the shared temporary folder and returns the cached path, so
 * rows in different test functions reuse one file. Extraction runs go through extractWith, which
 * records every progress call and lets a callback raise the cancel flag or change the disk
 * mid-run. Each test then compares the folder left behind, the file contents, the progress
 * sequence and the exact message text with what the builder placed on the disc.
 */
#include "disc/discimage.h"
#include "discbuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

namespace {

using DiscBuilder::Fill;

// Extraction reports progress per chunk of at most 4 MiB, so chunkCount divides by 4 * MiB; the
// free-space message is checked in whole MB rounded up by this unit.
constexpr qint64 MiB = 1024 * 1024;

// The demo disc grown into everything an extraction meets: folders nested
// five deep, an empty folder, empty files, a file of several 4 MiB chunks,
// noise that deflate cannot shrink, and zeros a CISO does not store.
DiscBuilder::Disc richDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // Raises the disc to 16 MiB for the files added below, one of which is over 9 MiB.
    d.size = 16 * MiB;
    // Fields in order: path, literal contents, size, fill, seed and offset, as endingDisc and
    // notEnoughFreeSpace use them; a size of 0 with empty contents makes an empty file, which must
    // still appear in the extracted tree.
    d.files.push_back({ "menu/empty.txt", "", 0, Fill::Text, 1, 0 });
    d.files.push_back({ "deep/er/and/deeper/still/leaf.bin", "", 5000, Fill::Random, 11, 0 });
    // 9 MiB + 123 bytes splits into three progress chunks, 4 MiB, 4 MiB and 1 MiB + 123, by
    // chunkCount's rounding up; random fill keeps deflate from shrinking it.
    d.files.push_back({ "movies/intro.thp", "", 9 * MiB + 123, Fill::Random, 12, 0 });
    // 3 * 32768 + 100 zero bytes span more than three of the 32 KiB blocks a plain ciso fixture
    // uses, so at least two whole blocks are all zero wherever the file starts.
    d.files.push_back({ "movies/blank.thp", "", 3 * 32768 + 100, Fill::Zero, 1, 0 });
    // cancel checks zz/empty.bin, added last here, to confirm that a finished run made every file,
    // empty ones included.
    d.files.push_back({ "zz/last.bin", "", 70000, Fill::Text, 13, 0 });
    d.files.push_back({ "zz/empty.bin", "", 0, Fill::Text, 1, 0 });
    return d;
}

// The demo disc with one more file listed last, whose data ends at the disc's end.
DiscBuilder::Disc endingDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // 200000 bytes placed at d.size - 200000, so the file's last byte is the disc's last byte and
    // chopping bytes off the end of a written plain image cuts into this file's data.
    d.files.push_back({ "zz/last.bin", "", 200000, Fill::Text, 21, d.size - 200000 });
    return d;
}

// The demo disc plus one file at any path with the given literal contents; the unsafe-name and
// duplicate rows build on it.
DiscBuilder::Disc withFile(const std::string &path, const std::string &contents = "x")
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.files.push_back({ path, contents, 0, Fill::Text, 1, 0 });
    return d;
}

// Writes v big-endian, most significant byte first: v = 0x003C0020 becomes 00 3C 00 20 at b[at] to
// b[at + 3]; b must already reach at + 3.
void putBe32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

// The same four bytes as a std::string, the form DiscBuilder patches take.
std::string be32(quint32 v)
{
    QByteArray b(4, '\0');
    putBe32(b, 0, v);
    return b.toStdString();
}

// Uses the builder's Random fill for the seed, so one seed gives the same bytes each time;
// foreignDisc keeps these arrays as the expected contents of what it patches in.
QByteArray noise(uint32_t seed, qsizetype size)
{
    QByteArray b(size, '\0');
    DiscBuilder::fillBytes(Fill::Random, seed, 0, reinterpret_cast<uint8_t *>(b.data()), size_t(size));
    return b;
}

// A disc laid out as other tools may lay one out, placed by hand over an
// empty builder disc so that nothing depends on where the builder puts
// things: main.dol and the file table at odd offsets behind the files, the
// table's names in reverse order with padding after them, files out of
// offset order (one sharing another's data, one across a 2 MiB boundary), and
// main.dol's sections out of slot order with an empty slot pointing far away.
struct Foreign
{
    // Builder input with no files of its own; its contents come only from the patches foreignDisc
    // adds.
    DiscBuilder::Disc disc;
    // Expected length of sys/apploader.img.
    quint32 apploaderSize = 0;
    // Exact bytes expected in sys/main.dol, so nothing after them may be copied.
    QByteArray dol;
    // Exact bytes expected in sys/fst.bin, name padding included.
    QByteArray fst;
    QList<QPair<QString, QByteArray>> files; // relative name under files/, contents; table order
    // Folder paths under files/, which the extracted tree must show though they hold no data.
    QStringList folders;
};

Foreign foreignDisc()
{
    Foreign f;
    DiscBuilder::Disc &d = f.disc;
    d.gameId = "GZ8P01";
    // With the builder's own files cleared, every byte extraction reads comes from the patches
    // below.
    d.files.clear();
    d.apploaderBody = 0x1235;
    d.apploaderTrailer = 0x1B;
    // A 32-byte apploader header followed by body and trailer: 32 + 0x1235 + 0x1B = 0x1270 bytes,
    // the length expected in sys/apploader.img.
    f.apploaderSize = 32 + 0x1235 + 0x1B;

    // Text 1 ends furthest; the last used slot (data 5) does not.
    f.dol = noise(31, 0x1C00);
    // The first 0x100 bytes become main.dol's header: slot offsets at slot * 4, slot sizes at 0x90
    // + slot * 4.
    f.dol.replace(0, 0x100, QByteArray(0x100, '\0'));
    // Ends: slot 0 at 0x500, slot 1 at 0x1C00, slot 7 at 0x1900, slot 12 at 0x1010, while slot 3
    // has size 0. The largest end, 0x1C00, equals the noise length, so the expected main.dol is
    // exactly f.dol; getting it means taking the furthest end over all slots, not the last used
    // one, and not counting the empty slot's 0xFFFFFF00.
    const struct { int slot; quint32 offset, size; } sections[] = {
        { 0, 0x100, 0x400 }, { 1, 0x1900, 0x300 }, { 3, 0xFFFFFF00, 0 }, { 7, 0x500, 0x1400 }, { 12, 0x1000, 0x10 },
    };
    for (const auto &s : sections) {
        putBe32(f.dol, s.slot * 4, s.offset);
        putBe32(f.dol, 0x90 + s.slot * 4, s.size);
    }

    // 0x5000 bytes of noise stored once at 0x9000; alias.bin reads the first 0x100 bytes of the
    // same place, so two table entries share data.
    const QByteArray zz = noise(33, 0x5000);
    // Table order from index 1, the root being 0: common.ini 1, dir 2, dir/sub 3, deep.bin 4,
    // Empty.BIN 5, zz.bin 6, alias.bin 7. So dir's end index 6 covers entries 3 to 5, and dir/sub,
    // whose parent is 2, covers only 4.
    const struct
    {
        const char *path;
        bool isDir;
        quint32 offset; // a folder: its parent
        quint32 size;   // a folder: the index after its contents
        // deep.bin at 0x1FF000 with 70001 = 0x11171 bytes ends at 0x210171, across 0x200000, a
        // block edge of the ciso-2m form; common.ini starts at the odd 0x3B0001.
        QByteArray data;
    } entries[] = {
        { "common.ini", false, 0x3B0001, 23, "[common]\nlanguage = de\n" },
        { "dir", true, 0, 6, {} },
        { "dir/sub", true, 2, 5, {} },
        { "dir/sub/deep.bin", false, 0x1FF000, 70001, noise(32, 70001) },
        { "dir/Empty.BIN", false, 0, 0, {} },
        { "zz.bin", false, 0x9000, 0x5000, zz },
        { "alias.bin", false, 0x9000, 0x100, zz.left(0x100) },
    };
    // Seven entries plus the root make 8 entries of 12 bytes, 96 bytes before the names.
    const int count = int(std::size(entries)) + 1;
    f.fst = QByteArray(count * 12, '\0');
    // The root is a folder entry, flag byte 1, whose size word holds the entry count.
    f.fst[0] = 1;
    putBe32(f.fst, 8, quint32(count));
    QByteArray names;
    // Walks the entries backwards, so the names come out in reverse: alias.bin's name sits at
    // string offset 0 and common.ini's last.
    for (int i = count - 1; i >= 1; --i) {
        const auto &e = entries[i - 1];
        const QByteArray path(e.path);
        // The name offset fills the low three bytes of the first word; the flag byte is written
        // after it because putBe32 also writes byte i * 12 and would clear the flag.
        putBe32(f.fst, i * 12, quint32(names.size()));
        f.fst[i * 12] = e.isDir ? 1 : 0;
        putBe32(f.fst, i * 12 + 4, e.offset);
        putBe32(f.fst, i * 12 + 8, e.size);
        // Only the last path component is stored; where an entry sits comes from the parent and
        // end-index words.
        names += path.mid(path.lastIndexOf('/') + 1) + '\0';
    }
    // 0x1D zero bytes follow the names and count toward the table size written at 0x428, so the
    // expected fst.bin includes them.
    f.fst += names + QByteArray(0x1D, '\0');

    // Header words 0x420, 0x424 and 0x428 receive main.dol's offset, the table's offset and the
    // table's size; neither offset is aligned.
    const quint32 dolAt = 0x3C0020, fstAt = 0x250003;
    const std::string junk(0x40, char(0xEE)); // right behind both, so an over-long copy shows
    d.patches = {
        { 0x420, be32(dolAt) },
        { 0x424, be32(fstAt) },
        { 0x428, be32(quint32(f.fst.size())) },
        { dolAt, f.dol.toStdString() },
        { dolAt + quint32(f.dol.size()), junk },
        { fstAt, f.fst.toStdString() },
        { fstAt + quint32(f.fst.size()), junk },
    };
    // Folders go only to the expected folder list; each file's data is patched at its offset, and
    // an empty file gets no patch, as Empty.BIN's offset is 0.
    for (const auto &e : entries) {
        if (e.isDir) {
            f.folders << QString::fromLatin1(e.path);
            continue;
        }
        f.files.append({ QString::fromLatin1(e.path), e.data });
        if (!e.data.isEmpty())
            d.patches.push_back({ e.offset, e.data.toStdString() });
    }
    return f;
}

// A failed open gives the marker "<unreadable>", which differs from the empty contents an empty
// file is expected to have, so a missing file fails a comparison rather than passing it.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every folder and file under root, as sorted relative paths; hidden ones included.
QStringList tree(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Paths are relative to root so results compare across case folders; hidden entries are
    // included so a dot-named working folder left behind shows up. A root that does not exist
    // gives an empty list, which the check on "moved" relies on.
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // Sorted so the file system's listing order does not matter.
    found.sort();
    return found;
}

struct Run
{
    // Starts as Failed, so a test expecting Done or Cancelled passes only if extract returned it.
    DiscImage::ExtractResult result = DiscImage::Failed;
    // Tests of runs that end as Done or plainly cancelled expect extract to leave this text as it
    // is.
    QString error = QStringLiteral("untouched");
    // One (done, total) pair per progress call, in call order.
    QList<QPair<qint64, qint64>> calls;
};

// Runs an extraction, recording every progress call; onCall may raise the
// cancel flag or change the disk under the extraction.
Run extractWith(const QString &image, const QString &target,
                const std::function<void(int call, std::atomic<bool> &cancel)> &onCall = {},
                bool cancelFirst = false)
{
    Run run;
    // cancelFirst raises the flag before extract starts, the case of cancelling before the first
    // chunk.
    std::atomic<bool> cancel{ cancelFirst };
    const DiscImage::Progress progress = [&](qint64 done, qint64 total) {
        // The pair is stored before onCall runs, so the call number onCall gets counts from 1 and
        // includes this call.
        run.calls.append({ done, total });
        if (onCall)
            onCall(int(run.calls.size()), cancel);
    };
    // run and cancel are captured by reference and outlive extract, which returns before this
    // function does.
    run.result = DiscImage::extract(image, target, progress, cancel, &run.error);
    return run;
}

} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot of the same name.
// All fixtures and case folders live in m_dir.
class TestDiscImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reflow_data();
    void reflow();
    void openReflowsTheMessage();
    void walkCollectsEntries();
    void walkFailureIsReflowed();
    void everyReaderMessageHasItsEnglishAndGerman();
    void messagesFillTheirArgumentsOnce();
    void compactWalkGivesTheSameEntries_data();
    void compactWalkGivesTheSameEntries();
    void inflateHook_data();
    void inflateHook();

    void inspect_data();
    void inspect();
    void nameFiltersAreTheReadableContainers();
    void defaultExtractDir();
    void extractedGameId_data();
    void extractedGameId();

    void checkExtracted_data();
    void checkExtracted();
    void extractMatchesTheDisc_data();
    void extractMatchesTheDisc();
    void foreignLayout_data();
    void foreignLayout();
    void extractFails_data();
    void extractFails();
    void notEnoughFreeSpace();
    void cancel_data();
    void cancel();
    void aFolderAppearingAtTheTargetIsKept();
    void leftoverWorkingFolderIsReplaced();
    void leftoverLinkIsNotFollowed();
    void secondRunIntoTheSameFolderIsRefused_data();
    void secondRunIntoTheSameFolderIsRefused();
    void replacedWorkingFolderIsNotFollowed_data();
    void replacedWorkingFolderIsNotFollowed();
    void relativeTargetIsTheCurrentFolders();

private:
    // Writes a plain image straight under the temporary folder without caching: each call rebuilds
    // and overwrites the file of that name.
    QString build(const char *name, const DiscBuilder::Disc &disc) const;
    // Writes the disc once per name in the given form: plain, nkit, ciso,
    // ciso-2m (2 MiB blocks), gcz, gcz-raw (every third block stored raw),
    // gcz-16k (16 KiB blocks, level 9), rvz, wia, wii or psp.
    QString image(const QString &name, const DiscBuilder::Disc &disc, const QString &kind = QStringLiteral("plain"));
    // Writes raw bytes under images/, overwriting; used for cut or hand-made files that are not
    // whole discs.
    QString bytes(const QString &name, const QByteArray &contents);
    // A fresh folder for one case.
    QString caseDir(const QString &name);

    // Paths already written by image(); a later call with the same name returns the path as it is
    // and ignores the disc and kind passed, so each name must stand for one disc in one form.
    QSet<QString> m_images;

    // Holds every fixture and case folder and is removed with the test object.
    QTemporaryDir m_dir;
};

QString TestDiscImage::build(const char *name, const DiscBuilder::Disc &disc) const
{
    const DiscBuilder::Image image(disc);
    // A fixture the builder rejects stops the whole run with qFatal, since every check on it would
    // be meaningless.
    if (!image.isValid())
        qFatal("bad fixture %s: %s", name, image.error().c_str());
    const QString path = m_dir.filePath(QLatin1String(name));
    std::string error;
    if (!DiscBuilder::writePlain(image, path.toStdString(), &error))
        qFatal("%s", error.c_str());
    return path;
}

QString TestDiscImage::image(const QString &name, const DiscBuilder::Disc &disc, const QString &kind)
{
    const QString path = m_dir.filePath(QStringLiteral("images/") + name);
    // Cache hit: the file was written earlier in this run.
    if (m_images.contains(path))
        return path;
    // A copy, so setting the nkit flag does not change the caller's disc.
    DiscBuilder::Disc d = disc;
    // The nkit kind sets the flag; a disc already marked nkit keeps it in any form.
    d.nkit = d.nkit || kind == QLatin1String("nkit");
    const DiscBuilder::Image built(d);
    if (!built.isValid())
        qFatal("bad fixture %s: %s", qPrintable(name), built.error().c_str());
    const std::string file = path.toStdString();
    std::string error;
    bool ok = false;
    if (kind == QLatin1String("plain") || kind == QLatin1String("nkit")) {
        ok = DiscBuilder::writePlain(built, file, &error);
    } else if (kind.startsWith(QLatin1String("ciso"))) {
        // ciso-2m uses 2 MiB blocks, every other ciso kind 32 KiB.
        ok = DiscBuilder::writeCiso(built, file, kind == QLatin1String("ciso-2m") ? 0x200000 : 0x8000, &error);
    } else if (kind.startsWith(QLatin1String("gcz"))) {
        DiscBuilder::GczOptions options;
        // Only gcz-raw stores every third block uncompressed.
        options.rawEvery = kind == QLatin1String("gcz-raw") ? 3 : 0;
        if (kind == QLatin1String("gcz-16k")) {
            // gcz-16k: 16 KiB blocks at compression level 9.
            options.blockSize = 0x4000;
            options.level = 9;
        }
        ok = DiscBuilder::writeGcz(built, file, options, &error);
    } else if (kind == QLatin1String("rvz") || kind == QLatin1String("wia")) {
        // RVZ and WIA share one writer; the flag picks RVZ.
        ok = DiscBuilder::writeWia(built, file, kind == QLatin1String("rvz"), &error);
    } else if (kind == QLatin1String("wii")) {
        // The wii and psp forms write their own image and do not use d.
        ok = DiscBuilder::writeWii(file, &error);
    } else if (kind == QLatin1String("psp")) {
        ok = DiscBuilder::writePspCiso(file, &error);
    }
    // An unknown kind leaves ok false and also stops the run.
    if (!ok)
        qFatal("fixture %s: %s", qPrintable(name), error.c_str());
    m_images.insert(path);
    return path;
}

QString TestDiscImage::bytes(const QString &name, const QByteArray &contents)
{
    const QString path = m_dir.filePath(QStringLiteral("images/") + name);
    QFile f(path);
    // A short write counts as a failure, so a fixture is never silently cut.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contents) != contents.size())
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(f.errorString()));
    return path;
}

QString TestDiscImage::caseDir(const QString &name)
{
    static int serial = 0;
    // The serial makes each folder new even when rows of one test reuse a name, e.g. "case7
    // fails"; the space after the number puts a space into every path an extraction sees.
    const QString path = m_dir.filePath(QStringLiteral("case%1 ").arg(++serial) + name);
    if (!QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void TestDiscImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // image() and bytes() write under images/, which must exist first.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("images"))));
    // Qt's test mode points QStandardPaths at a test location, which defaultExtractDir checks by
    // looking for ".qttest", and keeps runs off the user's real data folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDiscImage::reflow_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one line") << QByteArray("Out of memory.") << QStringLiteral("Out of memory.");
    QTest::newRow("wrapped sentence")
        << QByteArray("That image's file table is not a sane size, so it is damaged or is not a\nGameCube disc.")
        << QStringLiteral("That image's file table is not a sane size, so it is damaged or is not a GameCube disc.");
    // A single line feed joins lines with a space; a blank line ends a paragraph and is shown as
    // one line feed.
    QTest::newRow("paragraphs") << QByteArray("One\ntwo.\n\nThree\nfour.") << QStringLiteral("One two.\nThree four.");
    // Of three line feeds, the first two make the paragraph break and the third becomes the
    // joining space before b.
    QTest::newRow("three line feeds") << QByteArray("a\n\n\nb") << QStringLiteral("a\n b");
    // An indented line keeps its leading spaces, and the text is read as UTF-8, so \xC3\xA9 shows
    // as é.
    QTest::newRow("UTF-8 path") << QByteArray("opened:\n\n  /tmp/caf\xC3\xA9.iso\n\nCheck")
                                << QStringLiteral("opened:\n  /tmp/caf\u00E9.iso\nCheck");
}

void TestDiscImage::reflow()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QCOMPARE(DiscImage::reflow(text.constData()), shown);
}

void TestDiscImage::openReflowsTheMessage()
{
    // A non-ASCII name checks that the path survives conversion for the reader and back into the
    // message.
    const QString missing = m_dir.filePath(QStringLiteral("missing \u00E9.iso"));
    QString error = QStringLiteral("unchanged");
    QVERIFY(!DiscImage::open(missing, &error));
    // The path stands on its own indented line between the two sentences.
    QCOMPARE(error, "That file could not be opened:\n  " + missing
                 + "\nCheck the path and that the file is readable.");
    // A null error pointer is accepted; the call still fails.
    QVERIFY(!DiscImage::open(missing, nullptr));

    const QString path = build("demo \u00E9.iso", DiscBuilder::demoDisc());
    error = QStringLiteral("unchanged");
    PortDisc *disc = DiscImage::open(path, &error);
    QVERIFY(disc);
    // Success leaves the error string as it was.
    QCOMPARE(error, QStringLiteral("unchanged"));
    // A plain image reports the reader format "raw"; the caller owns the disc and closes it.
    QCOMPARE(port_disc_format(disc), "raw");
    port_disc_close(disc);
}

void TestDiscImage::walkCollectsEntries()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    const DiscBuilder::Image image(d);
    PortDisc *disc = DiscImage::open(build("walk.iso", d), nullptr);
    QVERIFY(disc);
    QList<DiscImage::Entry> entries;
    // A pre-filled entry shows whether walk appends or replaces.
    entries.append(DiscImage::Entry{ "kept", 1, 2, false });
    QString error;
    QVERIFY(DiscImage::walk(disc, entries, &error));
    port_disc_close(disc);
    QVERIFY(error.isEmpty());
    // The walk appends to what the list held.
    QCOMPARE(entries.size(), qsizetype(image.entries().size() + 1));
    QCOMPARE(entries.first().path, QByteArray("kept"));
    // Entries come back in the builder's table order with identical paths, kinds, offsets and
    // sizes.
    for (size_t i = 0; i < image.entries().size(); ++i) {
        const DiscImage::Entry &got = entries.at(qsizetype(i + 1));
        const DiscBuilder::Placed &want = image.entries()[i];
        QCOMPARE(got.path, QByteArray::fromStdString(want.path));
        QCOMPARE(got.isDir, want.isDir);
        QCOMPARE(quint64(got.offset), want.offset);
        QCOMPARE(quint64(got.size), want.size);
    }
}

void TestDiscImage::walkFailureIsReflowed()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // 11 bytes at 0x428, the table size word, is less than one 12-byte entry.
    d.patches.push_back({ 0x428, std::string("\0\0\0\x0B", 4) }); // an 11-byte table
    PortDisc *disc = DiscImage::open(build("bad.iso", d), nullptr);
    QVERIFY(disc);
    QList<DiscImage::Entry> entries;
    QString error;
    QVERIFY(!DiscImage::walk(disc, entries, &error));
    // The same failure with a null error pointer.
    QVERIFY(!DiscImage::walk(disc, entries, nullptr));
    port_disc_close(disc);
    QCOMPARE(error, QStringLiteral("That image's file table is not a sane size, so it is damaged or is not a "
                                   "GameCube disc."));
    // A failed walk appends nothing to the list.
    QVERIFY(entries.isEmpty());
}

void TestDiscImage::everyReaderMessageHasItsEnglishAndGerman()
{
    QTranslator german;
    // The German catalogue is loaded from resources; its context for these messages is
    // "DiscImage".
    QVERIFY(german.load(QStringLiteral(":/i18n/pellmell-settings_de.qm")));
    // Every message id strictly between NONE and COUNT is checked, so a new id needs both texts.
    for (int id = PORT_DISC_MSG_NONE + 1; id < PORT_DISC_MSG_COUNT; ++id) {
        PortDiscMessage sample{};
        sample.id = PortDiscMessageId(id);
        // Two numbers, 3 MiB + 5 and 700, and a path fill whichever arguments a message uses.
        sample.number[0] = 3 * 1048576 + 5;
        sample.number[1] = 700;
        std::strcpy(sample.text, "/games/Pellmell.gcz");
        char english[PORT_DISC_ERROR_SIZE];
        // The reader's own English text must not be empty.
        QVERIFY(port_disc_message_text(&sample, english, sizeof english) > 0);
        const DiscImage::Message message = DiscImage::Message::reader(sample);
        // The Message keeps the reader id it came from.
        QCOMPARE(message.readerId(), sample.id);
        // The window's source text is the reader's own English, reflowed.
        QCOMPARE(message.english(), DiscImage::reflow(english));

        // The German text must exist, differ from the source and use %1 and %2 exactly where the
        // source does.
        const char *source = DiscImage::Message::readerSource(sample.id);
        const QString translated = german.translate("DiscImage", source);
        QVERIFY2(!translated.isEmpty() && translated != QString::fromUtf8(source), source);
        for (const char *place : { "%1", "%2" })
            QCOMPARE(translated.contains(QLatin1String(place)), QByteArray(source).contains(place));
    }
    // NONE yields zero length, an emptied buffer and an empty Message.
    PortDiscMessage none{};
    char text[8] = "x";
    QCOMPARE(port_disc_message_text(&none, text, sizeof text), size_t(0));
    QCOMPARE(text[0], '\0');
    QVERIFY(DiscImage::Message::reader(none).isEmpty());
}

void TestDiscImage::messagesFillTheirArgumentsOnce()
{
    // A path that looks like a placeholder stays as it is.
    const DiscImage::Message m = DiscImage::Message(QT_TRANSLATE_NOOP("DiscImage", "Could not write %1: %2"))
                                     .arg(QStringLiteral("/tmp/100%2 done"))
                                     .arg(QStringLiteral("No space left"));
    // The first argument's own "%2" stays as written: both placeholders are filled from the source
    // text, not from what an earlier arg inserted.
    QCOMPARE(m.english(), QStringLiteral("Could not write /tmp/100%2 done: No space left"));
    // + joins two messages with a single space.
    QCOMPARE((m + DiscImage::Message(QStringLiteral("Plain."))).english(),
             QStringLiteral("Could not write /tmp/100%2 done: No space left Plain."));
}

void TestDiscImage::compactWalkGivesTheSameEntries_data()
{
    QTest::addColumn<QByteArray>("table"); // verbatim, or empty for the demo disc's own

    QTest::newRow("the demo disc") << QByteArray();
    // Name offset in the low 24 bits, folder flag in the top byte, then the parent-or-offset and
    // end-or-size words. The row traces as 0 root with 10 entries; 1 folder a to 4; 2 folder b in
    // 1 to 4; 3 file b; 4 folder a to 6; 5 file b; then root files 6 a/b, 7 b, 8 and 9 common.ini.
    // File sizes 1 to 6 tell the files apart.
    auto entry = [](bool dir, quint32 name, quint32 a, quint32 b) {
        QByteArray e(12, '\0');
        qToBigEndian<quint32>(name | (dir ? 0x01000000u : 0), e.data());
        qToBigEndian<quint32>(a, e.data() + 4);
        qToBigEndian<quint32>(b, e.data() + 8);
        return e;
    };
    // Names: 0 "a", 2 "b", 4 "a/b" (a name with a slash in it), 8 "common.ini".
    const QByteArray names("a\0b\0a/b\0common.ini\0", 19);
    // a/ holding a/b/ holding a file b; a second folder a holding a file b;
    // then at the root a file named "a/b", a file b and common.ini twice.
    QTest::newRow("repeated and slashed names")
        << entry(true, 0, 0, 10) + entry(true, 0, 0, 4) + entry(true, 2, 1, 4) + entry(false, 2, 0x8000, 3)
               + entry(true, 0, 0, 6) + entry(false, 2, 0x8000, 1) + entry(false, 4, 0x8000, 2)
               + entry(false, 2, 0x8000, 4) + entry(false, 8, 0x8000, 5) + entry(false, 8, 0x8000, 6) + names;
}

// The form extraction plans with holds each path as its folder and its name;
// every entry must come back as the walk reported it.
void TestDiscImage::compactWalkGivesTheSameEntries()
{
    QFETCH(QByteArray, table);
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // An empty row leaves d.fst empty, and the builder then writes the demo disc's own table.
    d.fst = table.toStdString();
    PortDisc *disc = DiscImage::open(build("compact.iso", d), nullptr);
    QVERIFY(disc);
    QList<DiscImage::Entry> listed;
    DiscImage::Entries compact;
    // The same disc walked into both forms, a plain list and the compact Entries.
    QVERIFY(DiscImage::walk(disc, listed, nullptr));
    QVERIFY(DiscImage::walk(disc, compact, nullptr));
    port_disc_close(disc);
    // More than five entries, so the comparison cannot pass on a near-empty table.
    QVERIFY(listed.size() > 5);
    QCOMPARE(compact.size(), listed.size());
    qsizetype i = 0;
    for (const DiscImage::Entry &got : compact) {
        const DiscImage::Entry &want = listed.at(i++);
        QCOMPARE(got.path, want.path);
        QCOMPARE(got.offset, want.offset);
        QCOMPARE(got.size, want.size);
        QCOMPARE(got.isDir, want.isDir);
    }
    // The compact form visits exactly as many entries as the list holds.
    QCOMPARE(i, listed.size());
}

void TestDiscImage::inflateHook_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("decoded"); // -1: refused
    const QByteArray block(1024, 'k');
    // qCompress prefixes a 4-byte big-endian length; mid(4) leaves the bare zlib stream.
    const QByteArray stream = qCompress(block).mid(4);
    QTest::newRow("fits exactly") << stream << 1024 << 1024;
    QTest::newRow("fits with room") << stream << 4096 << 1024;
    // Output one byte larger than the room is refused, not cut.
    QTest::newRow("one byte too large") << stream << 1023 << -1;
    // A stream that decodes to no bytes is refused.
    QTest::newRow("decodes to nothing") << qCompress(QByteArray()).mid(4) << 1024 << -1;
    // Dropping the last 4 bytes removes the stream's Adler-32 trailer.
    QTest::newRow("cut short") << stream.chopped(4) << 1024 << -1;
    QTest::newRow("not zlib") << QByteArray(64, 'z') << 1024 << -1;
    // Deflate data without the 2-byte zlib header is refused.
    QTest::newRow("raw deflate without the zlib header") << stream.mid(2) << 1024 << -1;
    // 64 MiB of zeros in about 64 KiB: refused without decoding more than the room.
    QTest::newRow("zip bomb") << qCompress(QByteArray(64 << 20, '\0'), 9).mid(4) << 32768 << -1;
    // Bytes after the end of the stream are ignored.
    QTest::newRow("trailing bytes after the stream") << stream + "junk" << 1024 << 1024;
}

void TestDiscImage::inflateHook()
{
    QFETCH(QByteArray, source);
    QFETCH(int, capacity);
    QFETCH(int, decoded);
    QByteArray out(capacity, '\0');
    // len carries the room in and the decoded length out.
    size_t len = size_t(capacity);
    const int result = port_disc_inflate(reinterpret_cast<unsigned char *>(out.data()), &len,
                                         reinterpret_cast<const unsigned char *>(source.constData()),
                                         size_t(source.size()));
    // 0 on success, -1 on refusal; len and output are checked only on success.
    QCOMPARE(result, decoded < 0 ? -1 : 0);
    if (decoded >= 0) {
        QCOMPARE(len, size_t(decoded));
        // Only the decoded part of the buffer is compared.
        QCOMPARE(out.left(decoded), QByteArray(decoded, 'k'));
    }
}

namespace {

// The file count and total file bytes, folders excluded: what inspect reports as fileCount and
// totalBytes.
QPair<int, qint64> fileTotals(const DiscBuilder::Disc &disc)
{
    const DiscBuilder::Image built(disc);
    QPair<int, qint64> totals{ 0, 0 };
    for (const DiscBuilder::Placed &e : built.entries()) {
        if (!e.isDir) {
            ++totals.first;
            totals.second += qint64(e.size);
        }
    }
    return totals;
}

DiscBuilder::Disc renamed(DiscBuilder::Disc d, const std::string &id, const std::string &name)
{
    d.gameId = id;
    d.name = name;
    return d;
}

// The demo disc's first file is common.ini, so this moves or renames it, which decides whether
// inspect accepts the disc as this game.
DiscBuilder::Disc commonIniAt(const std::string &path)
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.files.front().path = path;
    return d;
}

// Overwrites four big-endian bytes of the demo disc at offset.
DiscBuilder::Disc patched(uint64_t offset, uint32_t value)
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    d.patches.push_back({ offset, std::string(bytes, 4) });
    return d;
}

// The 32-byte start of a disc: enough to be recognised, too short for its header.
QByteArray headerStub()
{
    QByteArray b(32, '\0');
    b.replace(0, 6, "GZ8E01");
    b.replace(0x1C, 4, "\xC2\x33\x9F\x3D");
    return b;
}

// %1 is the name as the message shows it.
const QString msgUnsafe = QStringLiteral("The image names a file \"%1\", which cannot be written safely. No copy of this "
                                         "game has one; the image is damaged or has been altered.");

qint64 chunkCount(const DiscBuilder::Image &built)
{
    // boot.bin is 1088 bytes and bi2.bin 8192; each of these and every file counts its size in 4
    // MiB chunks rounded up: 1088 bytes is one chunk, 9 MiB + 123 three, an empty file none.
    const quint64 sizes[] = { 1088, 8192, built.apploaderSize(), built.dolSize(), built.fstSize() };
    qint64 chunks = 0;
    for (quint64 size : sizes)
        chunks += qint64((size + 4 * MiB - 1) / (4 * MiB));
    for (const DiscBuilder::Placed &e : built.entries())
        chunks += qint64((e.size + 4 * MiB - 1) / (4 * MiB));
    return chunks;
}

} // namespace

void TestDiscImage::inspect_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error"); // "<open>": the reader's own refusal
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("nkit");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<qint64>("totalBytes");

    const DiscBuilder::Disc demo = DiscBuilder::demoDisc();
    // Every readable row of the demo disc expects the same counts.
    const auto [files, total] = fileTotals(demo);
    const QString name = QStringLiteral("Pellmell Derby");
    const QString id = QStringLiteral("GZ8E01");
    const QString none;

    QTest::newRow("plain") << image("demo.iso", demo) << none << id << name << "raw" << false << files << total;
    QTest::newRow("NKit") << image("demo-nkit.iso", demo, "nkit") << none << id << name << "raw" << true << files
                          << total;
    QTest::newRow("CISO") << image("demo.ciso", demo, "ciso") << none << id << name << "CISO" << false << files << total;
    QTest::newRow("GCZ") << image("demo.gcz", demo, "gcz") << none << id << name << "GCZ" << false << files << total;
    QTest::newRow("GCZ with raw blocks") << image("demo-raw.gcz", demo, "gcz-raw") << none << id << name << "GCZ"
                                         << false << files << total;
    // An upper-case COMMON.INI at the root is accepted like common.ini.
    QTest::newRow("European disc, upper-case COMMON.INI")
        << image("pal.iso", renamed(commonIniAt("COMMON.INI"), "GZ8P01", "Pellmell Derby")) << none << "GZ8P01"
        << name << "raw" << false << files << total;
    // Leading and trailing spaces and the tab are trimmed from the title.
    QTest::newRow("name padded with spaces")
        << image("padded.iso", renamed(demo, "GZ8J01", "  Pellmell Derby \t")) << none << "GZ8J01" << name << "raw"
        << false << files << total;
    // 70 letters in the name come back as 64: the title is read from a field of that length.
    const std::string longName(70, 'N');
    QTest::newRow("name filling the whole field")
        << image("longname.iso", renamed(demo, "GZ8E01", longName)) << none << id << QString(64, QLatin1Char('N'))
        << "raw" << false << files << total;

    // common.ini only in a sub-folder makes it another game although the ID and name match.
    QTest::newRow("common.ini only in a sub-folder")
        << image("subfolder.iso", commonIniAt("data/common.ini"))
        << "This is a readable disc image, but of another game (Pellmell Derby)." << id << name << "raw" << false
        << files << total;
    QTest::newRow("another game") << image("other.iso", renamed(demo, "GALE01", "Super Smash"))
                                  << "This is a readable disc image, but of another game (Super Smash)."
                                  << "GALE01" << "Super Smash" << "raw" << false << files << total;
    // With no name, the message falls back to the ID and the title is null.
    QTest::newRow("another game without a name")
        << image("other-noname.iso", renamed(demo, "GALE01", ""))
        << "This is a readable disc image, but of another game (GALE01)." << "GALE01" << QString() << "raw" << false
        << files << total;
    // A lower-case ID is not this game's.
    QTest::newRow("lower-case ID") << image("lower.iso", renamed(demo, "gz8e01", "Pellmell Derby"))
                                   << "This is a readable disc image, but of another game (Pellmell Derby)."
                                   << "gz8e01" << name << "raw" << false << files << total;
    // A damaged table still yields ID and title, but no files.
    QTest::newRow("damaged file table")
        << image("badfst.iso", patched(0x428, 11))
        << "That image's file table is not a sane size, so it is damaged or is not a GameCube disc." << id << name
        << "raw" << false << 0 << qint64(0);
    // 32 bytes are enough to be recognised but not to read the header.
    QTest::newRow("header cut short") << bytes("stub.iso", headerStub())
                                      << "The image could not be read past its header." << none << none << none
                                      << false << 0 << qint64(0);

    QTest::newRow("missing") << m_dir.filePath("images/nothing.iso") << "There is no such file." << none << none
                             << none << false << 0 << qint64(0);
    QTest::newRow("folder") << m_dir.filePath("images") << "That is a folder, not a disc image." << none << none
                            << none << false << 0 << qint64(0);
    // The whole GCZ fixture, read back so a 40-byte start of it can be written.
    QByteArray gcz = readFile(image("demo.gcz", demo, "gcz"));
    const QList<QPair<const char *, QString>> refused{
        { "RVZ", image("demo.rvz", demo, "rvz") },
        { "WIA", image("demo.wia", demo, "wia") },
        { "Wii", image("wii.iso", demo, "wii") },
        { "PSP CISO", image("psp.ciso", demo, "psp") },
        { "31 bytes", bytes("tiny.iso", headerStub().left(31)) },
        { "not an image", bytes("notes.iso", QByteArray(4096, 'x')) },
        { "GCZ cut inside its block table", bytes("cut.gcz", gcz.left(40)) },
    };
    // For these rows the expected error is whatever open reports.
    for (const auto &[tag, path] : refused)
        QTest::newRow(tag) << path << "<open>" << none << none << none << false << 0 << qint64(0);
}

void TestDiscImage::inspect()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QString, gameId);
    QFETCH(QString, title);
    QFETCH(QString, format);
    QFETCH(bool, nkit);
    QFETCH(int, fileCount);
    QFETCH(qint64, totalBytes);

    // The reader's own refusal replaces "<open>", so inspect must give the same text as open.
    if (error == QLatin1String("<open>")) {
        QVERIFY(!DiscImage::open(path, &error));
        QVERIFY(!error.isEmpty());
    }
    const DiscImage::Info info = DiscImage::inspect(path);
    QCOMPARE(info.error, error);
    // An image is usable exactly when there is no error.
    QCOMPARE(info.usable, error.isEmpty());
    QCOMPARE(info.gameId, gameId);
    QCOMPARE(info.title, title);
    QCOMPARE(info.format, format);
    QCOMPARE(info.nkit, nkit);
    QCOMPARE(info.fileCount, fileCount);
    QCOMPARE(info.totalBytes, totalBytes);
}

void TestDiscImage::nameFiltersAreTheReadableContainers()
{
    // Only these four containers; RVZ and WIA are refused on open anyway.
    QCOMPARE(DiscImage::nameFilters(), QStringList({ "*.iso", "*.gcm", "*.ciso", "*.gcz" }));
}

void TestDiscImage::defaultExtractDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Test mode puts the base under a ".qttest" folder.
    QVERIFY(base.contains(QLatin1String(".qttest")));
    // The base, then "Pellmell Derby/Game Data", then the game ID.
    QCOMPARE(DiscImage::defaultExtractDir(QStringLiteral("GZ8E01")), base + "/Pellmell Derby/Game Data/GZ8E01");
}

void TestDiscImage::extractedGameId_data()
{
    QTest::addColumn<QByteArray>("boot"); // "<none>": no sys/boot.bin
    QTest::addColumn<QString>("id");      // empty: a null answer

    // Six ID bytes plus 1082 zeros make a whole 1088-byte boot.bin.
    QTest::newRow("a whole header") << QByteArray("GZ8P01").append(1082, '\0') << "GZ8P01";
    // Six bytes, just the ID, are enough.
    QTest::newRow("exactly six bytes") << QByteArray("GZ8J01") << "GZ8J01";
    // Five bytes are not.
    QTest::newRow("five bytes") << QByteArray("GZ8E0") << QString();
    QTest::newRow("another game") << QByteArray("GALE01").append(1082, '\0') << QString();
    QTest::newRow("lower case") << QByteArray("gz8e01").append(1082, '\0') << QString();
    QTest::newRow("no boot.bin") << QByteArray("<none>") << QString();
}

void TestDiscImage::extractedGameId()
{
    QFETCH(QByteArray, boot);
    QFETCH(QString, id);
    const QString dir = caseDir(QStringLiteral("extracted"));
    // extractedGameId is given the files folder and reads boot.bin from the sys folder beside it.
    QVERIFY(QDir().mkpath(dir + "/files") && QDir().mkpath(dir + "/sys"));
    if (boot != "<none>") {
        QFile f(dir + "/sys/boot.bin");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(boot) == boot.size());
    }
    const QString got = DiscImage::extractedGameId(dir + "/files");
    QCOMPARE(got, id);
    // A refusal is a null string, not just an empty one.
    QCOMPARE(got.isNull(), id.isEmpty());
    // A null path is refused too.
    QVERIFY(DiscImage::extractedGameId(QString()).isNull());
}

void TestDiscImage::checkExtracted_data()
{
    // What is done to a whole extraction of the rich disc, then what the
    // check finds: the count, and the first of them in table order.
    QTest::addColumn<QStringList>("removed");
    // Each cut file loses one byte; a name with "+" gets a folder made at it after the removal.
    QTest::addColumn<QStringList>("cut");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QByteArray>("example");
    QTest::newRow("whole") << QStringList() << QStringList() << 0 << QByteArray();
    QTest::newRow("a file removed") << QStringList{ "files/menu/font.bfn" } << QStringList() << 1
                                    << QByteArray("files/menu/font.bfn");
    QTest::newRow("a file cut short") << QStringList() << QStringList{ "files/movies/intro.thp" } << 1
                                      << QByteArray("files/movies/intro.thp");
    QTest::newRow("removed and cut") << QStringList{ "files/deep/er/and/deeper/still/leaf.bin" }
                                     << QStringList{ "files/menu/font.bfn" } << 2 << QByteArray("files/menu/font.bfn");
    // Every file in it is missing, the empty one too.
    QTest::newRow("a folder removed") << QStringList{ "files/menu" } << QStringList() << 3
                                      << QByteArray("files/menu/font.bfn");
    // An empty file counts as missing when it is gone.
    QTest::newRow("an empty file removed") << QStringList{ "files/menu/empty.txt" } << QStringList() << 1
                                           << QByteArray("files/menu/empty.txt");
    QTest::newRow("a folder in a file's place") << QStringList{ "files/opening.bnr" }
                                                << QStringList{ "+files/opening.bnr" } << 1
                                                << QByteArray("files/opening.bnr");
    // The table itself cut short: the header says how long it was.
    QTest::newRow("the table cut short") << QStringList() << QStringList{ "sys/fst.bin" } << 1
                                         << QByteArray("sys/fst.bin");
    // No table: nothing to check against, nothing said.
    QTest::newRow("no table") << QStringList{ "sys/fst.bin", "files/menu/font.bfn" } << QStringList() << 0
                              << QByteArray();
}

void TestDiscImage::checkExtracted()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, cut);
    QFETCH(int, missing);
    QFETCH(QByteArray, example);
    const QString path = image(QStringLiteral("check.iso"), richDisc(), QStringLiteral("plain"));
    const QString target = caseDir(QStringLiteral("check")) + "/GZ8E01";
    // A whole extraction of the rich disc first, then the damage listed in the row.
    QCOMPARE(extractWith(path, target).result, DiscImage::Done);

    for (const QString &name : removed) {
        const QString at = target + '/' + name;
        // Folders are removed with their contents, files singly.
        QVERIFY(QFileInfo(at).isDir() ? QDir(at).removeRecursively() : QFile::remove(at));
    }
    for (const QString &name : cut) {
        if (name.startsWith('+'))
            QVERIFY(QDir().mkdir(target + '/' + name.mid(1)));
        else
            QVERIFY(QFile::resize(target + '/' + name, QFileInfo(target + '/' + name).size() - 1));
    }
    const DiscImage::FolderCheck check = DiscImage::checkExtracted(target + "/files");
    QCOMPARE(check.missing, missing);
    QCOMPARE(check.example, example);
    // Without fst.bin there is nothing to check against.
    QCOMPARE(check.checked, !removed.contains(QStringLiteral("sys/fst.bin")));
    // With the whole table, the check lists as many files as inspect counts on the image.
    if (check.checked && !cut.contains(QStringLiteral("sys/fst.bin")))
        QCOMPARE(check.listed, DiscImage::inspect(path).fileCount);
}

void TestDiscImage::extractMatchesTheDisc_data()
{
    QTest::addColumn<QString>("kind");
    // -read: the image copied by reads and writes, as where the file system
    // refuses an in-kernel copy.
    for (const char *kind : { "plain", "plain-read", "nkit", "ciso", "ciso-read", "ciso-2m", "gcz", "gcz-raw", "gcz-16k" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestDiscImage::extractMatchesTheDisc()
{
    QFETCH(QString, kind);
    DiscBuilder::Disc disc = richDisc();
    // "-read" rows reuse the image of the form without the suffix: chopped(5) removes "-read".
    const bool readWrite = kind.endsWith(QLatin1String("-read"));
    const QString form = readWrite ? kind.chopped(5) : kind;
    const QString path = image("rich." + form, disc, form);
    // image() set the flag on its own copy; setting it here makes built describe the same layout
    // as the nkit image.
    disc.nkit = kind == QLatin1String("nkit");
    // The variable makes extraction copy by reads and writes instead of an in-kernel copy.
    if (readWrite)
        qputenv("PELLMELL_EXTRACT_NO_COPY_RANGE", "1");
    // The guard unsets the variable on any exit, including a QCOMPARE that returns early, so later
    // rows are not affected.
    const auto restore = qScopeGuard([] { qunsetenv("PELLMELL_EXTRACT_NO_COPY_RANGE"); });
    const DiscBuilder::Image built(disc);

    // The parent folders do not exist yet either.
    const QString target = caseDir(kind) + "/Pellmell Derby/Game Data/GZ8E01";
    // The target's parent folders do not exist yet.
    const Run run = extractWith(path, target);
    QCOMPARE(run.result, DiscImage::Done);
    QCOMPARE(run.error, QStringLiteral("untouched"));
    // The working folder is gone once the run is Done.
    QVERIFY(!QFileInfo::exists(DiscImage::workingDir(target)));

    struct Want
    {
        QString name;
        quint64 offset, size;
    };
    // boot.bin covers 0 to 1088 and bi2.bin the next 8192, ending at 1088 + 8192 = 0x2440, where
    // the apploader starts.
    QList<Want> wanted{
        { "sys/boot.bin", 0, 1088 },
        { "sys/bi2.bin", 1088, 8192 },
        { "sys/apploader.img", 0x2440, built.apploaderSize() },
        { "sys/main.dol", built.dolOffset(), built.dolSize() },
        { "sys/fst.bin", built.fstOffset(), built.fstSize() },
    };
    // The expected tree: every folder and file under files/, plus the system files below.
    QStringList names{ "files", "sys" };
    for (const DiscBuilder::Placed &e : built.entries()) {
        names << "files/" + QString::fromStdString(e.path);
        if (!e.isDir)
            wanted.append({ names.last(), e.offset, e.size });
    }
    qint64 total = 0;
    for (const Want &w : wanted) {
        names << w.name;
        total += qint64(w.size);
        // The expected bytes are read from the builder's image at each file's offset.
        const QByteArray expected = QByteArray::fromStdString(built.read(w.offset, size_t(w.size)));
        QVERIFY2(readFile(target + "/" + w.name) == expected, qPrintable(w.name));
    }
    // File paths were added twice, once from the entries and once from wanted.
    names.removeDuplicates();
    names.sort();
    QCOMPARE(tree(target), names);

    // One call per chunk of at most 4 MiB, counting up to the total.
    QCOMPARE(run.calls.size(), chunkCount(built));
    // The last call reports done equal to total, and total counts system files as well as game
    // files.
    QCOMPARE(run.calls.last(), qMakePair(total, total));
    for (qsizetype i = 0; i < run.calls.size(); ++i) {
        QCOMPARE(run.calls[i].second, total);
        // done rises strictly from call to call and total stays fixed.
        QVERIFY(run.calls[i].first > (i ? run.calls[i - 1].first : 0));
    }
}

void TestDiscImage::foreignLayout_data()
{
    QTest::addColumn<QString>("kind");
    // A 2 MiB ciso puts deep.bin across a block edge; the two GCZ forms use small blocks and raw
    // blocks.
    for (const char *kind : { "plain", "ciso-2m", "gcz-16k", "gcz-raw" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestDiscImage::foreignLayout()
{
    QFETCH(QString, kind);
    const Foreign foreign = foreignDisc();
    const DiscBuilder::Image built(foreign.disc);
    const QString path = image("foreign." + kind, foreign.disc, kind);

    // boot.bin, bi2.bin and the apploader come from the builder; main.dol and fst.bin must equal
    // the hand-built bytes, so the 0xEE bytes after them must not appear.
    QMap<QString, QByteArray> wanted{
        { "sys/boot.bin", QByteArray::fromStdString(built.read(0, 1088)) },
        { "sys/bi2.bin", QByteArray::fromStdString(built.read(1088, 8192)) },
        { "sys/apploader.img", QByteArray::fromStdString(built.read(0x2440, foreign.apploaderSize)) },
        { "sys/main.dol", foreign.dol },
        { "sys/fst.bin", foreign.fst },
    };
    qint64 fileBytes = 0;
    for (const auto &[name, data] : foreign.files) {
        wanted.insert("files/" + name, data);
        fileBytes += data.size();
    }

    const DiscImage::Info info = DiscImage::inspect(path);
    QCOMPARE(info.error, QString());
    QVERIFY(info.usable);
    QCOMPARE(info.gameId, QStringLiteral("GZ8P01"));
    // Every file counts, the empty one and alias.bin included.
    QCOMPARE(info.fileCount, int(foreign.files.size()));
    // alias.bin's 0x100 bytes count although it shares zz.bin's data.
    QCOMPARE(info.totalBytes, fileBytes);

    const QString target = caseDir("foreign " + kind) + "/game";
    const Run run = extractWith(path, target);
    QCOMPARE(run.result, DiscImage::Done);
    QStringList names = wanted.keys();
    names << "files" << "sys";
    for (const QString &folder : foreign.folders)
        names << "files/" + folder;
    names.sort();
    QCOMPARE(tree(target), names);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        QVERIFY2(readFile(target + "/" + it.key()) == it.value(), qPrintable(it.key()));
    qint64 total = 0;
    for (const QByteArray &data : wanted)
        total += data.size();
    // The final progress total covers system files and game files alike.
    QCOMPARE(run.calls.last(), qMakePair(total, total));
}

void TestDiscImage::extractFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("setup");   // what stands in the way before the run
    QTest::addColumn<QString>("message"); // %T target, %W working folder, %P parent; "<open>" the reader's refusal
    QTest::addColumn<bool>("parentMade");  // the run got as far as making the target's parent

    const DiscBuilder::Disc demo = DiscBuilder::demoDisc();
    const QString plain = image("demo.iso", demo);
    const QString none;

    QTest::newRow("missing file") << m_dir.filePath("images/nothing.iso") << none << "There is no such file." << false;
    QTest::newRow("folder") << m_dir.filePath("images") << none << "That is a folder, not a disc image." << false;
    QTest::newRow("another game's disc") << image("other.iso", renamed(demo, "GALE01", "Super Smash")) << none
                                         << "This is a readable disc image, but of another game (Super Smash)."
                                         << false;
    QTest::newRow("lower-case ID") << image("lower.iso", renamed(demo, "gz8e01", "Pellmell Derby")) << none
                                   << "This is a readable disc image, but of another game (Pellmell Derby)." << false;
    QTest::newRow("common.ini only in a sub-folder")
        << image("subfolder.iso", commonIniAt("data/common.ini")) << none
        << "This is a readable disc image, but of another game (Pellmell Derby)." << false;
    const QByteArray gcz = readFile(image("demo.gcz", demo, "gcz"));
    const QList<QPair<const char *, QString>> refused{
        { "RVZ", image("demo.rvz", demo, "rvz") },
        { "WIA", image("demo.wia", demo, "wia") },
        { "Wii", image("wii.iso", demo, "wii") },
        { "PSP CISO", image("psp.ciso", demo, "psp") },
        { "31 bytes", bytes("tiny.iso", headerStub().left(31)) },
        { "not an image", bytes("notes.iso", QByteArray(4096, 'x')) },
        { "GCZ cut inside its block table", bytes("cut.gcz", gcz.left(40)) },
    };
    for (const auto &[tag, path] : refused)
        QTest::newRow(tag) << path << none << "<open>" << false;
    QTest::newRow("header cut short") << bytes("stub.iso", headerStub()) << none
                                      << "The image could not be read past its header." << false;
    QTest::newRow("damaged file table")
        << image("badfst.iso", patched(0x428, 11)) << none
        << "That image's file table is not a sane size, so it is damaged or is not a GameCube disc." << false;

    const DiscBuilder::Image demoBuilt(demo);
    // Slot 0's size word in main.dol's header becomes 0x04000000, 64 MiB.
    QTest::newRow("program far too large")
        << image("bigdol.iso", patched(demoBuilt.dolOffset() + 0x90, 0x04000000)) << none
        << "The image's header describes a program far larger than this game's. It is damaged." << false;
    // A size word in the apploader's header becomes 0x01000000, 16 MiB.
    QTest::newRow("apploader far too large")
        << image("bigapploader.iso", patched(0x2440 + 0x14, 0x01000000)) << none
        << "The image's header describes a program far larger than this game's. It is damaged." << false;
    // The file table and main.dol's header lie early, so only the read of
    // bi2.bin and the apploader's header runs short.
    Foreign early = foreignDisc();
    early.disc.patches.push_back({ 0x424, be32(0x600) });
    early.disc.patches.push_back({ 0x600, early.fst.toStdString() });
    early.disc.patches.push_back({ 0x420, be32(0x1000) });
    // The table moves to 0x600 and main.dol's first 0x100 bytes to 0x1000, both inside the 0x2000
    // bytes the cut keeps.
    early.disc.patches.push_back({ 0x1000, early.dol.left(0x100).toStdString() });
    // Its files lie further on, so the inspection finds the image incomplete first.
    QTest::newRow("system area cut short")
        << bytes("earlycut.iso", readFile(image("early.iso", early.disc)).left(0x2000)) << none
        << "That image is incomplete: 4 MB of its 4 MB are missing from its end. It is most likely an unfinished "
           "download or copy; download or copy it again."
        << false;
    // main.dol's offset 0x7FFFFF00 lies past the image's end.
    QTest::newRow("program header past the end") << image("lostdol.iso", patched(0x420, 0x7FFFFF00)) << none
                                                 << "The image could not be read past its header." << false;

    // A part-downloaded image: the last file's data runs past the end. It is
    // refused before anything is made; the last file ends where each file does.
    for (const char *kind : { "plain", "ciso", "gcz" }) {
        const QString whole = image(QStringLiteral("ending.") + kind, endingDisc(), QString::fromLatin1(kind));
        QByteArray cut = readFile(whole);
        const qint64 size = cut.size();
        cut.chop(30000);
        // size is the whole image before the chop: under 1 MiB it is shown in bytes, otherwise in
        // MB rounded up, e.g. 2,000,000 bytes gives (2000000 + 1048575) / 1048576 = 2 MB.
        const QString of = size < 1048576 ? QStringLiteral("%1 bytes").arg(size)
                                          : QStringLiteral("%1 MB").arg((size + 1048575) / 1048576);
        QTest::newRow(qPrintable(QStringLiteral("truncated %1").arg(kind)))
            << bytes(QStringLiteral("truncated.") + kind, cut) << none
            << QStringLiteral("That image is incomplete: 30000 bytes of its %1 are missing from its end. It is most "
                              "likely an unfinished download or copy; download or copy it again.")
                   .arg(of)
            << false;
    }

    // The second column is the part of the name the message shows.
    const QList<QPair<std::string, QString>> unsafe{
        { "../escape.bin", ".." },
        { "./here.bin", "." },
        { "drive:file.bin", "drive:file.bin" },
        { "dir\\evil.bin", "dir\\evil.bin" },
        { "a//b.bin", "a/" },
        { "/rooted.bin", "" },
        // Control characters are shown as U+FFFD: the message stays one line.
        { "bell\x07.bin", QStringLiteral("bell\uFFFD.bin") },
        { "delete\x7F.bin", QStringLiteral("delete\uFFFD.bin") },
        { "caf\xE9.bin", QStringLiteral("caf\u00E9.bin") },
    };
    // Row names are percent-encoded and fixture names hex-encoded, so neither carries the raw
    // characters.
    for (const auto &[name, shown] : unsafe)
        QTest::newRow(qPrintable("unsafe name " + QString::fromLatin1(name.c_str()).toLatin1().toPercentEncoding()))
            << image("unsafe " + QString::fromLatin1(QByteArray::fromStdString(name).toHex()) + ".iso", withFile(name))
            << none << msgUnsafe.arg(shown) << false;

    // The second dup.bin is refused as existing rather than overwriting the first; the run has
    // made the parent by then.
    DiscBuilder::Disc twice = withFile("dup.bin", "one");
    twice.files.push_back({ "dup.bin", "two", 0, Fill::Text, 1, 0 });
    QTest::newRow("one file listed twice") << image("twice.iso", twice) << none
                                           << "Could not write %W/files/dup.bin: File exists" << true;
    // x is written as a file, so the folder x needed for x/y.bin cannot be created.
    DiscBuilder::Disc clash = withFile("x", "a file");
    clash.files.push_back({ "x/y.bin", "in a folder", 0, Fill::Text, 1, 0 });
    QTest::newRow("a file and a folder of one name") << image("clash.iso", clash) << none
                                                     << "Could not create %W/files/x." << true;

    const QString exists = QStringLiteral("%T already exists. Extracting only ever writes a new folder.");
    // An empty folder, a file and a dangling link at the target are each refused and left as they
    // were.
    QTest::newRow("target is an empty folder") << plain << "empty folder" << exists << true;
    QTest::newRow("target is a file") << plain << "file" << exists << true;
    QTest::newRow("target is a dangling link") << plain << "dangling link" << exists << true;
    // A file where the parent folder should go blocks its creation.
    QTest::newRow("parent cannot be created") << plain << "file in the way" << "Could not create %P." << false;
}

void TestDiscImage::extractFails()
{
    QFETCH(QString, path);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(bool, parentMade);

    const QString dir = caseDir(QStringLiteral("fails"));
    const QString parent = dir + "/parent";
    const QString target = parent + "/target";
    // The working folder's name, to check that no run leaves it behind.
    const QString work = DiscImage::workingDir(target);
    auto writeKeep = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("keep") == 4;
    };
    if (setup == QLatin1String("empty folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (setup == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(parent) && writeKeep(target));
    } else if (setup == QLatin1String("dangling link")) {
        QVERIFY(QDir().mkpath(parent) && QFile::link(dir + "/nowhere", target));
    } else if (setup == QLatin1String("file in the way")) {
        QVERIFY(writeKeep(parent));
    }
    // Everything under the case folder before the run, to compare after it.
    const QStringList before = tree(dir);

    // The expected text becomes the reader's own refusal.
    if (message == QLatin1String("<open>"))
        QVERIFY(!DiscImage::open(path, &message));
    // Messages show paths with native separators.
    message.replace("%T", QDir::toNativeSeparators(target))
        .replace("%W", QDir::toNativeSeparators(work))
        .replace("%P", QDir::toNativeSeparators(parent));

    const Run run = extractWith(path, target);
    QCOMPARE(run.result, DiscImage::Failed);
    QCOMPARE(run.error, message);
    QVERIFY(!QFileInfo::exists(work));
    // Nothing of the run is left; what stood there before is untouched.
    if (setup.isEmpty())
        QCOMPARE(tree(dir), parentMade ? QStringList{ "parent" } : QStringList());
    else
        QCOMPARE(tree(dir), before);
    // A file that stood in the way still holds its bytes.
    if (setup == QLatin1String("file") || setup == QLatin1String("file in the way"))
        QCOMPARE(readFile(setup == QLatin1String("file") ? target : parent), QByteArray("keep"));
}

void TestDiscImage::notEnoughFreeSpace()
{
    // Files that claim nearly all a disc can hold, 1.3 GB, all at one place
    // past the file table, so the image stays small; their data is never read.
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // 38 files of 35 MiB, 1330 MiB in all, share one offset, 0x300000.
    for (int i = 0; i < 38; ++i)
        d.files.push_back({ "huge/f" + std::to_string(i), "", 35u << 20, Fill::Zero, 1, 0x300000 });
    const QString path = image("huge.iso", d);
    const DiscBuilder::Image built(d);
    // What extraction must write: the system files plus every game file.
    const qint64 total = 1088 + 8192 + built.apploaderSize() + built.dolSize() + built.fstSize() + fileTotals(d).second;

    const QString dir = caseDir(QStringLiteral("space"));
    const QStorageInfo storage(dir);
    // The check can only fail a run when the drive has less free space than the total.
    if (!storage.isValid() || storage.bytesAvailable() < 0 || storage.bytesAvailable() >= total)
        QSKIP("the temporary folder's drive reports no free space or more than 1.3 GB");
    const Run run = extractWith(path, dir + "/target");
    QCOMPARE(run.result, DiscImage::Failed);
    const QRegularExpression pattern(QStringLiteral(
        "^There is not enough free space there: the game's files need (\\d+) MB and the drive has (\\d+) MB free\\.$"));
    const QRegularExpressionMatch match = pattern.match(run.error);
    QVERIFY2(match.hasMatch(), qPrintable(run.error));
    // The need is shown in MB rounded up.
    QCOMPARE(match.captured(1).toLongLong(), (total + MiB - 1) / MiB);
    // Free space can move while the test runs, so within 1024 MB is enough.
    QVERIFY(qAbs(match.captured(2).toLongLong() - QStorageInfo(dir).bytesAvailable() / MiB) < 1024);
    // The run stops before any progress call or any folder is made.
    QVERIFY(run.calls.isEmpty());
    QCOMPARE(tree(dir), QStringList());
}

void TestDiscImage::cancel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("when");
    // The plain image is copied in the kernel; a GCZ is decoded ahead on
    // other threads, which must stop too.
    for (const char *kind : { "plain", "ciso", "gcz" }) {
        // Four points in each of three forms, twelve rows.
        for (const char *when :
             { "before the first chunk", "in the middle", "before the last chunk", "after the last chunk" })
            QTest::addRow("%s, %s", kind, when) << QString::fromLatin1(kind) << QString::fromLatin1(when);
    }
}

void TestDiscImage::cancel()
{
    QFETCH(QString, kind);
    QFETCH(QString, when);
    const DiscBuilder::Disc disc = richDisc();
    const QString path = image("rich." + kind, disc, kind);
    // The number of progress calls a whole run makes.
    const int chunks = int(chunkCount(DiscBuilder::Image(disc)));
    // The flag is raised in the progress call of this chunk, so the check
    // before the next one sees it; 0 raises it before the run.
    const int raiseAt = when.startsWith(QLatin1String("before the first")) ? 0
        : when == QLatin1String("in the middle")                          ? chunks / 2
        : when.startsWith(QLatin1String("before the last"))               ? chunks - 1
                                                                          : chunks;
    // Everything the run makes must go inside this case folder.
    const QString dir = caseDir(QStringLiteral("cancel"));
    const QString target = dir + "/target";
    // The flag is raised in the call numbered raiseAt; raiseAt 0 raises it before the run through
    // cancelFirst.
    const Run run = extractWith(
        path, target,
        [raiseAt](int call, std::atomic<bool> &cancel) {
            if (call == raiseAt)
                cancel = true;
        },
        raiseAt == 0);

    // raiseAt == chunks raises the flag in the last call.
    if (raiseAt == chunks) {
        // Nothing is left to stop once the last byte is written.
        QCOMPARE(run.result, DiscImage::Done);
        QVERIFY(QFileInfo::exists(target + "/files/zz/empty.bin"));
        return;
    }
    QCOMPARE(run.result, DiscImage::Cancelled);
    QCOMPARE(run.error, QStringLiteral("untouched"));
    // The run stops right after the call that raised the flag, e.g. at chunks / 2 with that many
    // calls.
    QCOMPARE(run.calls.size(), raiseAt);
    // Nothing of a cancelled run is left, not even the target's parent contents.
    QCOMPARE(tree(dir), QStringList());
}

void TestDiscImage::aFolderAppearingAtTheTargetIsKept()
{
    const QString dir = caseDir(QStringLiteral("appearing"));
    const QString target = dir + "/target";
    const Run run = extractWith(image("demo.iso", DiscBuilder::demoDisc()), target,
                                [&target](int call, std::atomic<bool> &) {
                                    // The target appears during the first progress call, so the
                                    // final move into it has to fail.
                                    if (call == 1)
                                        QDir().mkpath(target);
                                });
    QCOMPARE(run.result, DiscImage::Failed);
    QCOMPARE(run.error, "Could not move the extracted files into " + QDir::toNativeSeparators(target) + ".");
    // The folder that appeared is kept, empty, and the working folder is gone.
    QCOMPARE(tree(dir), QStringList{ "target" });
}

void TestDiscImage::leftoverWorkingFolderIsReplaced()
{
    const DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    const QString dir = caseDir(QStringLiteral("leftover"));
    const QString target = dir + "/GZ8E01";
    const QString work = DiscImage::workingDir(target);
    // The working folder is the target's name with a leading dot and ".extracting", beside the
    // target.
    QCOMPARE(work, dir + "/.GZ8E01.extracting");
    // A stale tree with one file the disc has and one it does not.
    QVERIFY(QDir().mkpath(work + "/files/stale") && QDir().mkpath(work + "/sys"));
    for (const char *name : { "/files/common.ini", "/files/stale/old.bin", "/sys/boot.bin" }) {
        QFile f(work + name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("stale") == 5);
    }
    const Run run = extractWith(image("demo.iso", disc), target);
    QCOMPARE(run.result, DiscImage::Done);
    QVERIFY(!QFileInfo::exists(work));
    // The stale folder is gone: the leftover is replaced, not merged.
    QVERIFY(!QFileInfo::exists(target + "/files/stale"));
    // The files hold the disc's contents, not "stale".
    QCOMPARE(readFile(target + "/files/common.ini"), QByteArray::fromStdString(disc.files.front().contents));
    QCOMPARE(readFile(target + "/sys/boot.bin").left(6), QByteArray("GZ8E01"));
}

void TestDiscImage::leftoverLinkIsNotFollowed()
{
    const QString dir = caseDir(QStringLiteral("link"));
    const QString target = dir + "/GZ8E01";
    QVERIFY(QDir().mkpath(dir + "/precious"));
    QFile keep(dir + "/precious/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("keep") == 4);
    keep.close();
    // A link at the working folder's name points at a folder that must survive.
    QVERIFY(QFile::link(dir + "/precious", DiscImage::workingDir(target)));

    const Run run = extractWith(image("demo.iso", DiscBuilder::demoDisc()), target);
    QCOMPARE(run.result, DiscImage::Done);
    // The linked folder's contents are untouched.
    QCOMPARE(readFile(dir + "/precious/keep.txt"), QByteArray("keep"));
    // No link stays at the working folder's name.
    QVERIFY(!QFileInfo(DiscImage::workingDir(target)).isSymLink());
    QVERIFY(QFileInfo::exists(target + "/sys/fst.bin"));
}

void TestDiscImage::secondRunIntoTheSameFolderIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "plain", "gcz" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestDiscImage::secondRunIntoTheSameFolderIsRefused()
{
    // The second run starts while the first is half way; a lock is held per
    // open folder, so this holds between processes as well as here.
    QFETCH(QString, kind);
    // The rich disc, so the first run makes several progress calls.
    const DiscBuilder::Disc disc = richDisc();
    const QString path = image("rich." + kind, disc, kind);
    const QString dir = caseDir(QStringLiteral("twice"));
    const QString target = dir + "/GZ8E01";
    Run second;
    // The second run starts inside the first run's second progress call, on the same thread.
    const Run first = extractWith(path, target, [&](int call, std::atomic<bool> &) {
        if (call == 2)
            second = extractWith(path, target);
    });
    QCOMPARE(second.result, DiscImage::Failed);
    QCOMPARE(second.error, "Another extraction into " + QDir::toNativeSeparators(target)
                               + " is running. Wait for it to finish, or choose another folder.");
    // The refusal comes before any progress call.
    QVERIFY(second.calls.isEmpty());
    QCOMPARE(first.result, DiscImage::Done);
    const DiscBuilder::Image built(disc);
    for (const DiscBuilder::Placed &e : built.entries()) {
        if (!e.isDir)
            QVERIFY2(readFile(target + "/files/" + QString::fromStdString(e.path))
                         == QByteArray::fromStdString(built.read(e.offset, size_t(e.size))),
                     e.path.c_str());
    }
    // Only the target is left in the case folder, hidden names included: neither run left a
    // working folder.
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "GZ8E01" });
}

void TestDiscImage::replacedWorkingFolderIsNotFollowed_data()
{
    QTest::addColumn<bool>("link"); // a link to another folder, or another folder
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("a link, then a cancel") << true << true;
    QTest::newRow("a link, then the end of the copy") << true << false;
    QTest::newRow("another folder, then a cancel") << false << true;
    QTest::newRow("another folder, then the end of the copy") << false << false;
}

void TestDiscImage::replacedWorkingFolderIsNotFollowed()
{
    QFETCH(bool, link);
    QFETCH(bool, cancelled);
    const QString dir = caseDir(QStringLiteral("swapped"));
    const QString target = dir + "/GZ8E01";
    const QString work = DiscImage::workingDir(target);
    QVERIFY(QDir().mkpath(dir + "/precious"));
    QFile keep(dir + "/precious/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("keep") == 4);
    keep.close();

    const Run run = extractWith(image("rich.plain", richDisc()), target, [&](int call, std::atomic<bool> &cancel) {
        // At the third progress call the working folder is moved to "moved" and a link or another
        // folder takes its name.
        if (call != 3)
            return;
        QVERIFY(QDir().rename(work, dir + "/moved"));
        if (link) {
            QVERIFY(QFile::link(dir + "/precious", work));
        } else {
            QVERIFY(QDir().mkpath(work + "/sys"));
            QFile theirs(work + "/sys/theirs.txt");
            QVERIFY(theirs.open(QIODevice::WriteOnly) && theirs.write("theirs") == 6);
        }
        // Then either cancel or let the copy run to its end.
        cancel = cancelled;
    });
    // The text reporting that the name was left as found.
    const QString left = "Something else took the place of the working folder " + QDir::toNativeSeparators(work)
        + " during the extraction; it was left as it is.";
    if (cancelled) {
        QCOMPARE(run.result, DiscImage::Cancelled);
        QCOMPARE(run.error, left);
    } else {
        QCOMPARE(run.result, DiscImage::Failed);
        // At the end of the copy the move fails, and the note on the working folder follows it.
        QCOMPARE(run.error, "Could not move the extracted files into " + QDir::toNativeSeparators(target) + ". " + left);
    }
    // What stands at the name is untouched, what this run wrote is gone from
    // where it was moved, and nothing took the target's name.
    QCOMPARE(tree(dir + "/precious"), QStringList{ "keep.txt" });
    // The link stays as a link; the other folder keeps its own contents.
    QCOMPARE(QFileInfo(work).isSymLink(), link);
    if (!link)
        QCOMPARE(tree(work), (QStringList{ "sys", "sys/theirs.txt" }));
    // Nothing of what this run wrote is left under "moved".
    QCOMPARE(tree(dir + "/moved"), QStringList());
    // Neither a folder nor a link takes the target's name.
    QVERIFY(!QFileInfo(target).exists() && !QFileInfo(target).isSymLink());
}

void TestDiscImage::relativeTargetIsTheCurrentFolders()
{
    const QString dir = caseDir(QStringLiteral("relative"));
    const QString before = QDir::currentPath();
    // A relative target resolves against the current folder.
    QVERIFY(QDir::setCurrent(dir));
    // The fixture path is under m_dir, so the change of current folder does not affect it.
    const QString path = image("demo.iso", DiscBuilder::demoDisc());
    // "sub/../game" works although sub does not exist.
    const Run first = extractWith(path, QStringLiteral("sub/../game"));
    const Run again = extractWith(path, QStringLiteral("./game"));
    // The current folder is restored before any comparison, since a failed QCOMPARE returns at
    // once.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(first.result, DiscImage::Done);
    // game is made directly in the case folder.
    QCOMPARE(tree(dir).first(), QStringLiteral("game"));
    QVERIFY(QFileInfo::exists(dir + "/game/sys/boot.bin"));
    QCOMPARE(again.result, DiscImage::Failed);
    // The refusal names the absolute native path of the existing target.
    QCOMPARE(again.error, QDir::toNativeSeparators(dir + "/game")
                              + " already exists. Extracting only ever writes a new folder.");
}

// Runs without an application object; the tests use the file, translator and path classes
// directly.
QTEST_APPLESS_MAIN(TestDiscImage)
#include "tst_discimage.moc"
