#include "disc/discimage.h"
#include "discbuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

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
    void inflateHook_data();
    void inflateHook();

private:
    QString build(const char *name, const DiscBuilder::Disc &disc) const;

    QTemporaryDir m_dir;
};

QString TestDiscImage::build(const char *name, const DiscBuilder::Disc &disc) const
{
    const DiscBuilder::Image image(disc);
    if (!image.isValid())
        qFatal("bad fixture %s: %s", name, image.error().c_str());
    const QString path = m_dir.filePath(QLatin1String(name));
    std::string error;
    if (!DiscBuilder::writePlain(image, path.toStdString(), &error))
        qFatal("%s", error.c_str());
    return path;
}

void TestDiscImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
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
    QTest::newRow("paragraphs") << QByteArray("One\ntwo.\n\nThree\nfour.") << QStringLiteral("One two.\nThree four.");
    QTest::newRow("three line feeds") << QByteArray("a\n\n\nb") << QStringLiteral("a\n b");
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
    const QString missing = m_dir.filePath(QStringLiteral("missing \u00E9.iso"));
    QString error = QStringLiteral("unchanged");
    QVERIFY(!DiscImage::open(missing, &error));
    QCOMPARE(error, "That file could not be opened:\n  " + missing
                 + "\nCheck the path and that the file is readable.");
    QVERIFY(!DiscImage::open(missing, nullptr));

    const QString path = build("demo \u00E9.iso", DiscBuilder::demoDisc());
    error = QStringLiteral("unchanged");
    PortDisc *disc = DiscImage::open(path, &error);
    QVERIFY(disc);
    QCOMPARE(error, QStringLiteral("unchanged"));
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
    entries.append(DiscImage::Entry{ "kept", 1, 2, false });
    QString error;
    QVERIFY(DiscImage::walk(disc, entries, &error));
    port_disc_close(disc);
    QVERIFY(error.isEmpty());
    // The walk appends to what the list held.
    QCOMPARE(entries.size(), qsizetype(image.entries().size() + 1));
    QCOMPARE(entries.first().path, QByteArray("kept"));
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
    d.patches.push_back({ 0x428, std::string("\0\0\0\x0B", 4) }); // an 11-byte table
    PortDisc *disc = DiscImage::open(build("bad.iso", d), nullptr);
    QVERIFY(disc);
    QList<DiscImage::Entry> entries;
    QString error;
    QVERIFY(!DiscImage::walk(disc, entries, &error));
    QVERIFY(!DiscImage::walk(disc, entries, nullptr));
    port_disc_close(disc);
    QCOMPARE(error, QStringLiteral("That image's file table is not a sane size, so it is damaged or is not a "
                                   "GameCube disc."));
    QVERIFY(entries.isEmpty());
}

void TestDiscImage::inflateHook_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("decoded"); // -1: refused
    const QByteArray block(1024, 'k');
    const QByteArray stream = qCompress(block).mid(4);
    QTest::newRow("fits exactly") << stream << 1024 << 1024;
    QTest::newRow("fits with room") << stream << 4096 << 1024;
    QTest::newRow("one byte too large") << stream << 1023 << -1;
    QTest::newRow("decodes to nothing") << qCompress(QByteArray()).mid(4) << 1024 << -1;
    QTest::newRow("cut short") << stream.chopped(4) << 1024 << -1;
    QTest::newRow("not zlib") << QByteArray(64, 'z') << 1024 << -1;
    QTest::newRow("raw deflate without the zlib header") << stream.mid(2) << 1024 << -1;
    // 64 MiB of zeros in about 64 KiB: refused without decoding more than the room.
    QTest::newRow("zip bomb") << qCompress(QByteArray(64 << 20, '\0'), 9).mid(4) << 32768 << -1;
    QTest::newRow("trailing bytes after the stream") << stream + "junk" << 1024 << 1024;
}

void TestDiscImage::inflateHook()
{
    QFETCH(QByteArray, source);
    QFETCH(int, capacity);
    QFETCH(int, decoded);
    QByteArray out(capacity, '\0');
    size_t len = size_t(capacity);
    const int result = port_disc_inflate(reinterpret_cast<unsigned char *>(out.data()), &len,
                                         reinterpret_cast<const unsigned char *>(source.constData()),
                                         size_t(source.size()));
    QCOMPARE(result, decoded < 0 ? -1 : 0);
    if (decoded >= 0) {
        QCOMPARE(len, size_t(decoded));
        QCOMPARE(out.left(decoded), QByteArray(decoded, 'k'));
    }
}

QTEST_APPLESS_MAIN(TestDiscImage)
#include "tst_discimage.moc"
