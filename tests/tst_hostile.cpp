// Inputs from someone else: disc text that tries to forge output lines, a
// FIFO where a file should be, an image renamed over during an extraction,
// names that are not valid UTF-8, a link planted in the shared temporary
// folder, and a relative image path handed from one process to the window.

#include "disc/discimage.h"
#include "paths/apppaths.h"
#include "ui/window/mainwindow.h"
#include "support/gamefixtures.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace GameFixtures;

namespace {

struct Run
{
    int code = -1;
    QString output;
};

// Runs the tool; extra environment as "NAME=value". Never waits forever: a
// hang is the fault some of these tests look for.
Run tool(const QStringList &args, const QString &workDir = QString(), const QStringList &env = {},
         int waitMs = 60000)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(PM_EXECUTABLE), args);
    Run r;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished();
        r.output = QStringLiteral("(did not finish)");
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discTextStaysOnItsLine_data();
    void discTextStaysOnItsLine();
    void fifoAsBootFileDoesNotHang();
    void imageRenamedOverDuringExtraction_data();
    void imageRenamedOverDuringExtraction();
    void pathsThatAreNotUtf8AreRefused_data();
    void pathsThatAreNotUtf8AreRefused();
    void windowNamesNoOtherPath();
    void selftestNeverWritesThroughAPlantedLink();
    void selftestExtractTakesARelativePath();

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestHostile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestHostile::discTextStaysOnItsLine_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<int>("lines");
    // Another game's title quoted in the verdict, once by --inspect and
    // once by --extract; a name in the table quoted by --extract's refusal.
    QTest::newRow("title in --inspect") << "inspect" << QByteArray("Other game\r\nusable\nfiles:   9") << QByteArray() << 5;
    QTest::newRow("title in --extract") << "extract" << QByteArray("Other\ngame\rusable") << QByteArray() << 1;
    QTest::newRow("file name in --extract") << "extract" << QByteArray("Pellmell Derby") << QByteArray("a\nextracted to x") << 1;
}

void TestHostile::discTextStaysOnItsLine()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, fileName);
    QFETCH(int, lines);
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.name = title.toStdString();
    if (fileName.isEmpty())
        disc.gameId = "XXXE01";
    else
        disc.files.push_back({ fileName.toStdString(), "x", 0, DiscBuilder::Fill::Text, 1, 0 });
    const QString image = path(QStringLiteral("text-%1.iso").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(writeDisc(disc, image, QStringLiteral("plain")));

    const Run r = mode == QLatin1String("inspect") ? tool({ "--inspect", image })
                                                   : tool({ "--extract", image, path("never") });
    QCOMPARE(r.code, 1);
    // Only the tool's own lines: image, disc, format, files and the verdict
    // for --inspect; the one FAILED line for --extract.
    const QStringList got = r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(got.size() == lines, qPrintable(r.output));
    QVERIFY2(!r.output.contains(QLatin1Char('\r')), qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(path("never")));
    // The window shows the same error text: one line too.
    if (fileName.isEmpty()) {
        const DiscImage::Info info = DiscImage::inspect(image);
        QVERIFY(!info.error.contains(QLatin1Char('\n')) && !info.error.contains(QLatin1Char('\r')));
        QVERIFY(info.error.contains(QLatin1String("usable")));
    }
}

void TestHostile::fifoAsBootFileDoesNotHang()
{
    // An extracted folder whose sys/boot.bin is a FIFO, named by the file:
    // the window reads the folder's disc ID while it builds its Game tab.
    const QString root = path("fifo-game");
    QVERIFY(writeExtraction(root, QString()));
    QVERIFY(QDir().mkpath(root + "/sys"));
    QCOMPARE(::mkfifo(QFile::encodeName(root + "/sys/boot.bin").constData(), 0644), 0);
    const QString ini = path("fifo.ini");
    QVERIFY(writeBytes(ini, "[paths]\ndata = " + QFile::encodeName(root + "/files") + "\n"));

    const Run r = tool({ ini, "--screenshot", path("fifo.png"), "--screenshot-tab", "3" }, QString(), {}, 20000);
    QVERIFY2(r.code == 0, qPrintable(r.output));
    QVERIFY(QFileInfo(path("fifo.png")).size() > 0);
    // The folder's verdict, without a release name (there is none to read).
    QCOMPARE(DiscImage::extractedGameId(root + "/files"), QString());
}

void TestHostile::imageRenamedOverDuringExtraction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("open");
    // Every open the extraction makes of anything in the folder, counted by
    // the shim; the other image lands on the path just before that open.
    for (const char *kind : { "plain", "gcz" }) {
        // From the second: before the first, the other file simply is the image.
        for (int open = 2; open <= 8; ++open)
            QTest::newRow(qPrintable(QStringLiteral("%1 before open %2").arg(kind).arg(open))) << kind << open;
    }
}

void TestHostile::imageRenamedOverDuringExtraction()
{
    QFETCH(QString, kind);
    QFETCH(int, open);
#ifdef PM_SANITIZED
    QSKIP("the shim cannot be preloaded into a sanitizer build");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DiscBuilder::Disc other = DiscBuilder::demoDisc();
    other.files.front().contents = "[common]\nlanguage = de\nreferee = lenient\n";
    const QString image = dir.filePath("game." + kind);
    const QString second = dir.filePath("other." + kind);
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), image, kind));
    QVERIFY(writeDisc(other, second, kind));
    const QByteArray mine = "[common]\nlanguage = en\nreferee = strict\n";

    const Run r = tool({ "--extract", image, dir.filePath("out") }, dir.path(),
                       { "LD_PRELOAD=" PM_FAULT_SHIM, "PM_FAULT_DIR=" + dir.path(), "PM_FAULT_ONLY=open",
                         "PM_FAULT_FAIL=" + QString::number(open), "PM_FAULT_RENAME_FROM=" + second,
                         "PM_FAULT_RENAME_TO=" + image });
    if (r.code == 0) {
        // A success is the image as it was when the extraction began.
        QVERIFY2(r.output.contains(QLatin1String("extracted to")), qPrintable(r.output));
        QCOMPARE(readAll(dir.filePath("out/files/common.ini")), mine);
    } else {
        QVERIFY2(r.output.startsWith(QLatin1String("FAILED: ")), qPrintable(r.output));
        QVERIFY(!QFileInfo::exists(dir.filePath("out")));
    }
}

void TestHostile::pathsThatAreNotUtf8AreRefused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("latin1Name");
    // "caf\xe9" in Latin-1: as UTF-8 it decodes to "caf\uFFFD", another name.
    QTest::newRow("--inspect") << QStringList{ "--inspect", "@" } << "café.iso";
    QTest::newRow("--extract folder") << QStringList{ "--extract", "good.iso", "@" } << "café";
    QTest::newRow("INI file of --selftest") << QStringList{ "@", "--selftest" } << "café.ini";
}

void TestHostile::pathsThatAreNotUtf8AreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, latin1Name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeDisc(dir.filePath("good.iso"), QStringLiteral("GZ8E01")));
    const QByteArray name = latin1Name.toLatin1();
    const QByteArray raw = QFile::encodeName(dir.path()) + '/' + name;
    if (name.endsWith(".iso"))
        QCOMPARE(::link(QFile::encodeName(dir.filePath("good.iso")).constData(), raw.constData()), 0);
    if (name.endsWith(".ini"))
        QCOMPARE(::close(::open(raw.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)), 0);
    // QProcess can pass only valid text, so a shell passes the bytes, written
    // as octal escapes for printf.
    QString escaped;
    for (const char c : name)
        escaped += uchar(c) < 0x80 ? QString(QLatin1Char(c)) : QStringLiteral("\\%1").arg(uchar(c), 3, 8, QLatin1Char('0'));
    QStringList shellArgs;
    for (const QString &a : args)
        shellArgs << (a == QLatin1String("@") ? QStringLiteral("\"$(printf '%1')\"").arg(escaped)
                                               : QLatin1Char('\'') + a + QLatin1Char('\''));
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    e.insert(QStringLiteral("TMPDIR"), dir.path());
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("/bin/sh"), { "-c", "exec \"$0\" " + shellArgs.join(' '), QStringLiteral(PM_EXECUTABLE) });
    QVERIFY(p.waitForFinished(60000));
    const QString output = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(output.startsWith(QLatin1String("cannot use \"")) && output.contains(QLatin1String("not valid UTF-8")),
             qPrintable(output));
    // Nothing was made under the name the bytes decode to.
    const QStringList made = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // QTemporaryDir cannot name what it cannot decode; the bytes can.
    ::unlink(raw.constData());
    for (const QString &entry : made)
        QVERIFY2(!entry.contains(QChar::ReplacementCharacter), qPrintable(made.join(", ")));
}

void TestHostile::windowNamesNoOtherPath()
{
    // An image named in Latin-1 bytes beside the game, and the same name in
    // the file's data line: decoded, both name a file that is not there.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeDisc(dir.filePath("good.iso"), QStringLiteral("GZ8E01")));
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.iso";
    QCOMPARE(::rename(QFile::encodeName(dir.filePath("good.iso")).constData(), raw.constData()), 0);
    const QString beside = AppPaths::findDataBesideGame(dir.path());
    QVERIFY2(beside.isEmpty() || QFileInfo::exists(beside), qPrintable(beside));

    const QString ini = dir.filePath("pellmell.ini");
    QVERIFY(writeBytes(ini, "[paths]\ndata = " + raw + "\n"));
    MainWindow window;
    window.openFile(ini);
    QStringList said;
    for (const QLabel *label : window.findChildren<QLabel *>())
        said << label->text();
    QVERIFY2(said.filter(QStringLiteral("not valid UTF-8")).size() == 1, qPrintable(said.join('\n')));
    ::unlink(raw.constData());
}

void TestHostile::selftestNeverWritesThroughAPlantedLink()
{
#ifdef PM_SANITIZED
    QSKIP("the shim cannot be preloaded into a sanitizer build");
#endif
    // Another user's link in the shared temporary folder: the sticky bit lets
    // nobody else remove it. The shim stands in for the sticky bit (this test
    // may run as root, whom it does not stop) by refusing the removal.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString victim = path("victim.txt");
    QVERIFY(writeBytes(victim, "precious\n"));
    const QString planted = temp.filePath("pellmell-settings-selftest.ini");
    QVERIFY(QFile::link(victim, planted));
    const QString ini = path("linked.ini");
    QVERIFY(writeBytes(ini, "[video]\naniso = 4\n"));

    const Run r = tool({ ini, "--selftest" }, QString(),
                       { "TMPDIR=" + temp.path(), "LD_PRELOAD=" PM_FAULT_SHIM, "PM_FAULT_DIR=" + temp.path(),
                         "PM_FAULT_ONLY=unlink", "PM_FAULT_FAIL=1", "PM_FAULT_ERRNO=" + QString::number(EPERM) });
    QCOMPARE(readAll(victim), QByteArray("precious\n"));
    QVERIFY2(r.code == 0 && r.output.endsWith(QLatin1String("\nPASS\n")), qPrintable(r.output));
    // It says where it wrote, and that is a file of its own.
    const QString saved = r.output.section(QLatin1String("\nsaved:  "), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(saved != planted && QFileInfo(saved).isFile() && !QFileInfo(saved).isSymLink(), qPrintable(r.output));
    QVERIFY(QFileInfo(planted).isSymLink());
}

void TestHostile::selftestExtractTakesARelativePath()
{
    // Big enough that the progress dialog shows and a cancel lands before the
    // copy ends, as in the window's own test: 43 sparse files of 32 MiB.
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.size = DiscBuilder::FullDiscSize;
    for (int i = 0; i < 43; ++i)
        disc.files.push_back({ "movies/part" + std::to_string(i) + ".thp", "", 32u << 20, DiscBuilder::Fill::Zero,
                               uint32_t(40 + i), 0 });
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(writeDisc(disc, home.filePath("full.iso"), QStringLiteral("plain")));
    // Started from the image's folder with the bare name, as a person would.
    const Run r = tool({ "--selftest-extract", "full.iso" }, home.path(), { "HOME=" + home.path() }, 120000);
    QVERIFY2(r.code == 0 && r.output.endsWith(QLatin1String("\nPASS\n")), qPrintable(r.output));
    QVERIFY2(!r.output.contains(QLatin1String("FAIL")), qPrintable(r.output));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
