// Inputs from someone else: disc text that tries to forge output lines, a
// FIFO where a file should be, an image renamed over during an extraction,
// names that are not valid UTF-8, a link planted in the shared temporary
// folder, and a relative image path handed from one process to the window.
// Then images and machines that try to make a verdict lie: containers whose
// tables point past what they hold, damaged and cut images, threads and
// memory that are not there, a game folder no text can name, digits of
// another script, and every mode's judgement of one image set side by side.

#include "disc/discimage.h"
#include "paths/apppaths.h"
#include "ui/widgets/pagetools.h"
#include "ui/window/mainwindow.h"
#include "support/gamefixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

QStringList lines(const QString &output)
{
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Where a GCZ stores the block that holds disc byte `at`: its first byte in the file.
qint64 gczBlockAt(const QByteArray &file, quint64 at)
{
    const quint64 bs = qFromLittleEndian<quint32>(file.constData() + 24);
    const quint64 count = qFromLittleEndian<quint32>(file.constData() + 28);
    const quint64 pointer = qFromLittleEndian<quint64>(file.constData() + 32 + 8 * (at / bs)) & ~(1ull << 63);
    return qint64(32 + 12 * count + pointer);
}

// A CISO of the disc with blocks of blockSize, storing what its 32,760-entry
// map reaches, however much of the disc lies beyond (the builder refuses such
// a disc, which is the point here).
bool writeShortCiso(const DiscBuilder::Image &disc, const QString &path, quint32 blockSize)
{
    QByteArray header(0x8000, '\0');
    header.replace(0, 4, "CISO");
    qToLittleEndian<quint32>(blockSize, header.data() + 4);
    QByteArray data;
    for (quint64 i = 0; i < 32760 && i * blockSize < disc.size(); ++i) {
        if (i > 0 && !disc.hasData(i * blockSize, blockSize))
            continue;
        header[qsizetype(8 + i)] = 1;
        data += QByteArray::fromStdString(disc.read(i * blockSize, blockSize));
    }
    return writeBytes(path, header + data);
}

// The demo disc with one more file far beyond 67 MB: past what a CISO of
// 2 KiB blocks can map.
DiscBuilder::Disc farDisc(const std::string &farName = "movies/far.thp")
{
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.size = 100u << 20;
    disc.files.push_back({ farName, "", 0x10000, DiscBuilder::Fill::Text, 9, 96u << 20 });
    return disc;
}

// The largest the program's memory grew to (KiB) while it ran, and its exit code.
QPair<long, int> peakMemory(const QStringList &args)
{
    QList<QByteArray> raw{ QByteArray(PM_EXECUTABLE) };
    for (const QString &a : args)
        raw << QFile::encodeName(a);
    QList<char *> argv;
    for (QByteArray &a : raw)
        argv << a.data();
    argv << nullptr;
    const pid_t child = fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execv(argv.first(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return { -1, -1 };
    return { usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1 };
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

    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void verifyKeepsNamesOnTheirLines_data();
    void verifyKeepsNamesOnTheirLines();
    void cisoWhoseMapEndsBeforeAFile();
    void threadThatCannotStart_data();
    void threadThatCannotStart();
    void verifyReadsOnlyThroughItsHandle();
    void gameFolderNamedInLatin1();
    void checksumDamageIsNamed_data();
    void checksumDamageIsNamed();
    void noMemoryIsNotDamage_data();
    void noMemoryIsNotDamage();
    void numberBoxReadsWhatItShows_data();
    void numberBoxReadsWhatItShows();
    void extractQuestionNamesTheFolderMade();
    void gczHeaderDisagreeingWithItsTable_data();
    void gczHeaderDisagreeingWithItsTable();
    void verifyOfHugeBlocksStaysSmall();
    void cutImageIsIncompleteForVerifyToo();
    void emptyFilePastTheEndNeedsNoBytes();
    void everyModeReadsOneJudgement_data();
    void everyModeReadsOneJudgement();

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

void TestHostile::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("what"); // "fifo" or a path
    QTest::addColumn<QString>("said");
    const QString pipe = QStringLiteral("That is a named pipe (FIFO), not a disc image.");
    QTest::newRow("--verify of a FIFO") << "--verify" << "fifo" << pipe;
    QTest::newRow("--inspect of a FIFO") << "--inspect" << "fifo" << pipe;
    QTest::newRow("--extract of a FIFO") << "--extract" << "fifo" << pipe;
    QTest::newRow("--verify of a device") << "--verify" << "/dev/null" << "That is a device, not a disc image.";
}

void TestHostile::onlyARegularFileIsRead()
{
    QFETCH(QString, mode);
    QFETCH(QString, what);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString target = what;
    if (what == QLatin1String("fifo")) {
        target = dir.filePath("game.iso");
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    }
    QStringList args{ mode, target };
    if (mode == QLatin1String("--extract"))
        args << dir.filePath("out");
    // Nothing ever writes into the pipe: a reader that waits for one hangs.
    const Run r = tool(args, QString(), {}, 20000);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.output.contains(said), qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(dir.filePath("out")));
}

void TestHostile::verifyKeepsNamesOnTheirLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("trimmed plain image, file past its end") << "plain";
    QTest::newRow("CISO whose map ends before the file") << "ciso";
}

void TestHostile::verifyKeepsNamesOnTheirLines()
{
    QFETCH(QString, kind);
    const DiscBuilder::Image disc(farDisc("movies/a\nintact\nb.thp"));
    QVERIFY(disc.isValid());
    const QString image = path("lines." + kind);
    std::string error;
    if (kind == QLatin1String("plain")) {
        QVERIFY(DiscBuilder::writePlain(disc, image.toStdString(), &error));
        QVERIFY(QFile::resize(image, 90 << 20));
    } else {
        QVERIFY(writeShortCiso(disc, image, 2048));
    }
    const Run r = tool({ "--verify", image });
    QCOMPARE(r.code, 1);
    QVERIFY2(!lines(r.output).contains(QStringLiteral("intact")), qPrintable(r.output));
    for (const QString &line : lines(r.output))
        QVERIFY2(!line.startsWith(QLatin1String("b.thp")), qPrintable(r.output));
    if (kind == QLatin1String("ciso"))
        QVERIFY2(r.output.contains(QStringLiteral("movies/a\uFFFDintact\uFFFDb.thp")), qPrintable(r.output));
    // The window's box says the same, as one line.
    DiscImage::Verification found;
    DiscImage::verify(image, {}, std::atomic<bool>(false), &found);
    QVERIFY(!found.intact);
    QVERIFY2(!found.problem.translated().contains(QLatin1Char('\n')), qPrintable(found.problem.translated()));
}

void TestHostile::cisoWhoseMapEndsBeforeAFile()
{
    // 2 KiB blocks: the map's 32,760 entries reach 67,092,480 bytes, and the
    // table names a file at 96 MiB. The game cannot read it; no mode may say
    // the image is fine.
    const DiscBuilder::Image disc(farDisc());
    QVERIFY(disc.isValid());
    const QString image = path("short-map.ciso");
    QVERIFY(writeShortCiso(disc, image, 2048));
    const QString damage = QStringLiteral("The file movies/far.thp does not lie within the disc: it ends at byte "
                                          "100728832, and the disc has 67092480 bytes.");
    const DiscImage::Info info = DiscImage::inspect(image);
    QVERIFY(!info.usable);
    QCOMPARE(info.error, damage);
    const Run inspected = tool({ "--inspect", image });
    QCOMPARE(inspected.code, 1);
    QVERIFY2(inspected.output.endsWith("NOT USABLE: " + damage + "\n"), qPrintable(inspected.output));
    const Run verified = tool({ "--verify", image });
    QCOMPARE(verified.code, 1);
    QVERIFY2(verified.output.endsWith("DAMAGED: " + damage + "\n"), qPrintable(verified.output));
    const Run extracted = tool({ "--extract", image, path("short-map-out") });
    QCOMPARE(extracted.code, 1);
    QVERIFY2(extracted.output.endsWith("FAILED: " + damage + "\n"), qPrintable(extracted.output));
}

void TestHostile::threadThatCannotStart_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failing"); // which thread the system will not start
    QTest::newRow("--verify, first hashing thread") << "--verify" << "plain" << 1;
    QTest::newRow("--verify, second hashing thread") << "--verify" << "gcz" << 2;
    QTest::newRow("--extract, first reading thread") << "--extract" << "gcz" << 1;
    QTest::newRow("--extract, second reading thread") << "--extract" << "gcz" << 2;
}

void TestHostile::threadThatCannotStart()
{
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    QFETCH(int, failing);
#ifdef PM_SANITIZED
    QSKIP("the shim cannot be preloaded into a sanitizer build");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath("game." + kind);
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), image, kind));
    QStringList args{ mode, image };
    if (mode == QLatin1String("--extract"))
        args << dir.filePath("out");
    const Run r = tool(args, dir.path(),
                       { "LD_PRELOAD=" PM_FAULT_SHIM, "PM_FAULT_DIR=" + dir.path(), "PM_FAULT_ONLY=thread",
                         "PM_FAULT_FAIL=" + QString::number(failing), "PM_FAULT_ERRNO=" + QString::number(EAGAIN) });
    QCOMPARE(r.code, 1);
    QVERIFY2(r.output.endsWith("FAILED: A thread to read the image could not be started: " + QString::fromLocal8Bit(std::strerror(EAGAIN)) + ".\n"),
             qPrintable(r.output));
    // Nothing behind: neither the target nor its working folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{ "game." + kind });
}

void TestHostile::verifyReadsOnlyThroughItsHandle()
{
#ifdef PM_SANITIZED
    QSKIP("the shim cannot be preloaded into a sanitizer build");
#endif
    // A CISO cut in the middle of its stored blocks, and a second open of it
    // (to learn the block size again) refused as by a full descriptor table.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath("cut.ciso");
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), image, QStringLiteral("ciso")));
    QVERIFY(QFile::resize(image, QFileInfo(image).size() - 0x30000));
    for (int open = 1; open <= 3; ++open) {
        const Run r = tool({ "--verify", image }, dir.path(),
                           { "LD_PRELOAD=" PM_FAULT_SHIM, "PM_FAULT_DIR=" + dir.path(), "PM_FAULT_ONLY=open",
                             "PM_FAULT_FAIL=" + QString::number(open), "PM_FAULT_ERRNO=" + QString::number(EMFILE) });
        QCOMPARE(r.code, 1);
        QVERIFY2(!lines(r.output).contains(QStringLiteral("intact")), qPrintable(r.output));
    }
}

void TestHostile::gameFolderNamedInLatin1()
{
    // The tool copied into a folder named "caf\xe9" in Latin-1: no text
    // holds that name, so every path built on it would lead to another
    // folder (or to "/pellmell.ini").
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = QStringLiteral(
        "d=\"$(printf '%1/caf\\351')\" && rm -rf \"$d\" && mkdir \"$d\" && cp \"$0\" \"$d/pellmell-settings\" && "
        "printf '[video]\\n' > \"$d/pellmell.ini\" && \"$d/pellmell-settings\" \"$@\"; s=$?; rm -rf \"$d\"; exit $s")
                               .arg(dir.path());
    for (const QStringList &args : { QStringList{ "--paths" }, QStringList{ "--selftest" } }) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("/bin/sh"), QStringList{ "-c", script, QStringLiteral(PM_EXECUTABLE) } + args);
        QVERIFY(p.waitForFinished(60000));
        const QString output = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(output.startsWith(QLatin1String("cannot use the game folder \"")) && output.contains("not valid UTF-8"),
                 qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("/pellmell.ini")), qPrintable(output));
    }
}

void TestHostile::checksumDamageIsNamed_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the block of the disc header") << "header";
    QTest::newRow("the block of the file table") << "table";
}

void TestHostile::checksumDamageIsNamed()
{
    QFETCH(QString, where);
    const DiscBuilder::Image disc(DiscBuilder::demoDisc());
    QVERIFY(disc.isValid());
    const QString good = path("checksum-" + where + "-good.gcz");
    std::string error;
    DiscBuilder::GczOptions small;
    small.blockSize = 0x4000;
    QVERIFY(DiscBuilder::writeGcz(disc, good.toStdString(), small, &error));
    QByteArray bytes = readAll(good);
    const quint64 at = where == QLatin1String("header") ? 0 : disc.fstOffset();
    // One stored byte of that block flipped: its checksum no longer matches.
    bytes[gczBlockAt(bytes, at) + 5] = char(bytes[gczBlockAt(bytes, at) + 5] ^ 0x10);
    const QString image = path("checksum-" + where + ".gcz");
    QVERIFY(writeBytes(image, bytes));
    const QString damage = QStringLiteral("Block %1 of that .gcz file does not match its checksum: the image is "
                                          "damaged.")
                               .arg(at / 0x4000);
    QCOMPARE(DiscImage::inspect(image).error, damage);
    const Run inspected = tool({ "--inspect", image });
    QVERIFY2(inspected.code == 1 && inspected.output.endsWith("NOT USABLE: " + damage + "\n"), qPrintable(inspected.output));
    const Run verified = tool({ "--verify", image });
    QVERIFY2(verified.code == 1 && verified.output.endsWith(": " + damage + "\n"), qPrintable(verified.output));
    QCOMPARE(verified.output.count(damage), 1);
    const Run extracted = tool({ "--extract", image, path("checksum-out") });
    QVERIFY2(extracted.code == 1 && extracted.output.endsWith("FAILED: " + damage + "\n"), qPrintable(extracted.output));
}

void TestHostile::noMemoryIsNotDamage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("--inspect") << "--inspect" << "NOT USABLE: ";
    QTest::newRow("--verify") << "--verify" << "FAILED: ";
    QTest::newRow("--extract") << "--extract" << "FAILED: ";
}

void TestHostile::noMemoryIsNotDamage()
{
    QFETCH(QString, mode);
    QFETCH(QString, prefix);
#ifdef PM_SANITIZED
    QSKIP("the shim cannot be preloaded into a sanitizer build");
#endif
    // A good GCZ of 16 MiB blocks on a machine that has no 16 MiB to give.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath("huge-blocks.gcz");
    const DiscBuilder::Image disc(DiscBuilder::demoDisc());
    DiscBuilder::GczOptions huge;
    huge.blockSize = 16u << 20;
    std::string error;
    QVERIFY(DiscBuilder::writeGcz(disc, image.toStdString(), huge, &error));
    QVERIFY(DiscImage::inspect(image).usable);
    QStringList args{ mode, image };
    if (mode == QLatin1String("--extract"))
        args << dir.filePath("out");
    const Run r = tool(args, dir.path(), { "LD_PRELOAD=" PM_FAULT_SHIM, "PM_FAULT_MALLOC_FROM=16777216" });
    QCOMPARE(r.code, 1);
    QVERIFY2(r.output.endsWith(prefix + "There is not enough memory to read that .gcz file: each of its blocks needs "
                                        "16 MB. Close other programs and try again.\n"),
             qPrintable(r.output));
    QVERIFY(!QFileInfo::exists(dir.filePath("out")));
}

void TestHostile::numberBoxReadsWhatItShows_data()
{
    QTest::addColumn<QString>("locale");
    // Persian and Arabic digits with their own decimal separator, Devanagari
    // digits with a dot, and two that write ASCII digits.
    for (const char *name : { "fa_IR", "ar_EG", "mr_IN", "de_DE", "en_US" })
        QTest::newRow(name) << name;
}

void TestHostile::numberBoxReadsWhatItShows()
{
    QFETCH(QString, locale);
    PageTools::NumberBox box;
    box.setLocale(QLocale(locale));
    box.setRange(1, 500);
    box.setDecimals(2);
    box.setSuffix(QStringLiteral(" Hz"));
    box.setValue(60);
    // What it shows reads back as the same value.
    QCOMPARE(box.valueFromText(box.text()), 60.0);
    // Typed as the box writes numbers: taken, not dropped.
    auto *edit = box.findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(box.locale().toString(75.5, 'f', 2) + QStringLiteral(" Hz"));
    box.interpretText();
    QCOMPARE(box.value(), 75.5);
    int pos = 0;
    QString negative = box.locale().toString(-2.0, 'f', 1);
    QVERIFY(box.validate(negative, pos) != QValidator::Invalid);
}

void TestHostile::extractQuestionNamesTheFolderMade()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A disc ID holding "%2", where the question puts the size.
    const QString image = dir.filePath("percent.iso");
    QVERIFY(writeDisc(image, QStringLiteral("GZ8%2E")));
    const QString folder = QDir::toNativeSeparators(DiscImage::defaultExtractDir(QStringLiteral("GZ8%2E")));
    QVERIFY(!QFileInfo::exists(folder));
    MainWindow w;
    w.openFile(dir.filePath("pellmell.ini"));
    w.setValueByKey(QStringLiteral("data"), image);
    BoxDriver boxes([](QMessageBox *box) { return box->button(QMessageBox::Cancel); });
    w.findChild<QPushButton *>(QStringLiteral("extractFiles"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.at(0).contains("\n\n" + folder + "\n\n"), qPrintable(boxes.texts.at(0)));
    QVERIFY(!QFileInfo::exists(folder));
    QStandardPaths::setTestModeEnabled(false);
}

void TestHostile::gczHeaderDisagreeingWithItsTable_data()
{
    QTest::addColumn<int>("field"); // offset of the u64 in the header
    QTest::addColumn<quint64>("flip"); // bits flipped in it
    QTest::newRow("disc size one bit larger") << 16 << (quint64(1) << 40);
    QTest::newRow("disc size one bit smaller") << 16 << (quint64(1) << 22);
    QTest::newRow("data size of 2^64 - 1") << 8 << ~quint64(0);
}

void TestHostile::gczHeaderDisagreeingWithItsTable()
{
    QFETCH(int, field);
    QFETCH(quint64, flip);
    const QString good = path("sizes-good.gcz");
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), good, QStringLiteral("gcz")));
    QByteArray bytes = readAll(good);
    quint64 value = qFromLittleEndian<quint64>(bytes.constData() + field);
    value = flip == ~quint64(0) ? flip : value ^ flip;
    qToLittleEndian<quint64>(value, bytes.data() + field);
    const QString image = path(QStringLiteral("sizes-%1.gcz").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(writeBytes(image, bytes));
    const QString damage = QStringLiteral("That .gcz file's header gives a disc size or a data size that its block "
                                          "table cannot hold. It is damaged; re-create it, or use a plain .iso.");
    QCOMPARE(DiscImage::inspect(image).error, damage);
    const Run verified = tool({ "--verify", image });
    QCOMPARE(verified.code, 1);
    QVERIFY2(verified.output.endsWith(": " + damage + "\n"), qPrintable(verified.output));
}

void TestHostile::verifyOfHugeBlocksStaysSmall()
{
    // 16 MiB blocks, every one of them holding data to decode.
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.size = 80u << 20;
    for (uint32_t i = 1; i < 5; ++i)
        disc.files.push_back({ "spread/" + std::to_string(i) + ".bin", "", 12u << 20, DiscBuilder::Fill::Text, i,
                               (uint64_t(i) << 24) });
    const DiscBuilder::Image built(disc);
    QVERIFY(built.isValid());
    const QString image = path("huge-blocks-verify.gcz");
    DiscBuilder::GczOptions huge;
    huge.blockSize = 16u << 20;
    huge.level = 1;
    std::string error;
    QVERIFY(DiscBuilder::writeGcz(built, image.toStdString(), huge, &error));
    const auto [peak, code] = peakMemory({ "--verify", image });
    QCOMPARE(code, 0);
    QVERIFY2(peak < 64 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(peak)));
}

void TestHostile::cutImageIsIncompleteForVerifyToo()
{
    const QString image = path("cut-400000.iso");
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), image, QStringLiteral("plain")));
    QVERIFY(QFile::resize(image, 400000));
    const DiscImage::Info info = DiscImage::inspect(image);
    QVERIFY(info.error.startsWith(QLatin1String("That image is incomplete: ")));
    const Run r = tool({ "--verify", image });
    QCOMPARE(r.code, 1);
    QVERIFY2(r.output.endsWith("\nINCOMPLETE: " + info.error + "\n"), qPrintable(r.output));
    // A cut image is not a trimmed one, and no file is named as outside it.
    QVERIFY2(!r.output.contains(QLatin1String("database")) && !r.output.contains(QLatin1String("DAMAGED")),
             qPrintable(r.output));
}

void TestHostile::emptyFilePastTheEndNeedsNoBytes()
{
    // A trimmed image whose table has an empty file placed 64 KiB past its end.
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.files.push_back({ "empty.bin", "", 0, DiscBuilder::Fill::Zero, 1, 0 });
    const DiscBuilder::Image plain(disc);
    QVERIFY(plain.isValid());
    for (size_t i = 0; i < plain.entries().size(); ++i) {
        if (plain.entries()[i].path != "empty.bin")
            continue;
        std::string field(8, '\0');
        const uint64_t past = plain.size() + 0x10000;
        for (int b = 0; b < 4; ++b)
            field[size_t(b)] = char(past >> (24 - 8 * b));
        disc.patches.push_back({ plain.fstOffset() + 12 * (i + 1) + 4, field });
        break;
    }
    const QString image = path("empty-past-end.iso");
    QVERIFY(writeDisc(disc, image, QStringLiteral("plain")));
    const DiscImage::Info info = DiscImage::inspect(image);
    QVERIFY2(info.usable, qPrintable(info.error));
    const Run r = tool({ "--verify", image });
    QCOMPARE(r.code, 0);
    QVERIFY2(r.output.endsWith("\nintact\n"), qPrintable(r.output));
}

void TestHostile::everyModeReadsOneJudgement_data()
{
    QTest::addColumn<QString>("image");
    const auto add = [](const QString &name, const QString &file) { QTest::newRow(qPrintable(name)) << file; };
    const QString dir = path("judgement");
    QVERIFY(QDir().mkpath(dir));
    for (const QString kind : { "plain", "ciso", "gcz" }) {
        const QString good = dir + "/good." + kind;
        QVERIFY(writeDisc(DiscBuilder::demoDisc(), good, kind));
        add("good " + kind, good);
        const QString other = dir + "/other." + kind;
        QVERIFY(writeDisc(other, QStringLiteral("GXXE01"), kind, QStringLiteral("Another Game")));
        add("another game's " + kind, other);
        const QString cut = dir + "/cut." + kind;
        const QByteArray whole = readAll(good);
        QVERIFY(writeBytes(cut, whole.left(kind == QLatin1String("plain") ? 400000 : whole.size() / 2)));
        add("cut " + kind, cut);
    }
    const DiscBuilder::Image far(farDisc());
    QVERIFY(writeShortCiso(far, dir + "/short-map.ciso", 2048));
    add("CISO whose map ends before a file", dir + "/short-map.ciso");
    QByteArray gcz = readAll(dir + "/good.gcz");
    QByteArray sized = gcz;
    qToLittleEndian<quint64>(qFromLittleEndian<quint64>(sized.constData() + 16) ^ (1ull << 40), sized.data() + 16);
    QVERIFY(writeBytes(dir + "/sized.gcz", sized));
    add("GCZ whose disc size is one bit off", dir + "/sized.gcz");
    QByteArray last = gcz;
    last[last.size() - 3] = char(last[last.size() - 3] ^ 0x20);
    QVERIFY(writeBytes(dir + "/last-block.gcz", last));
    add("GCZ with its last block damaged", dir + "/last-block.gcz");
    const DiscBuilder::Image demo(DiscBuilder::demoDisc());
    QByteArray table = gcz;
    table[gczBlockAt(table, demo.fstOffset()) + 5] = char(table[gczBlockAt(table, demo.fstOffset()) + 5] ^ 0x10);
    QVERIFY(writeBytes(dir + "/table-block.gcz", table));
    add("GCZ with its table's block damaged", dir + "/table-block.gcz");
}

void TestHostile::everyModeReadsOneJudgement()
{
    QFETCH(QString, image);
    const DiscImage::Info info = DiscImage::inspect(image);
    DiscImage::Verification found;
    DiscImage::verify(image, {}, std::atomic<bool>(false), &found);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const DiscImage::ExtractResult extracted =
        DiscImage::extract(image, out.filePath("game"), {}, std::atomic<bool>(false), nullptr);

    // Verified intact: nothing stands in the way but another game's ID, and
    // this game's disc extracts whole.
    if (found.intact) {
        QVERIFY2(info.usable || info.otherGame, qPrintable(info.error));
        QVERIFY(!info.usable || extracted == DiscImage::Done);
    }
    // Judged incomplete or damaged: verification says so, in the same words.
    if (!info.usable && !info.otherGame) {
        QVERIFY(!found.intact);
        QCOMPARE(found.problem.english(), info.error);
        QVERIFY(extracted != DiscImage::Done);
    }
    QVERIFY(extracted != DiscImage::Done || info.usable);

    // The window's verdict and --inspect read the same judgement.
    MainWindow w;
    w.openFile(out.filePath("pellmell.ini"));
    w.setValueByKey(QStringLiteral("data"), image);
    const QString verdict = w.findChild<QLabel *>(QStringLiteral("dataStatus"))->text();
    QVERIFY2(verdict.startsWith(info.usable ? QStringLiteral("✓") : QStringLiteral("✗")), qPrintable(verdict));
    const Run inspected = tool({ "--inspect", image });
    QCOMPARE(inspected.code, info.usable ? 0 : 1);
    QVERIFY2(inspected.output.endsWith(info.usable ? QStringLiteral("\nusable\n") : "NOT USABLE: " + info.error + "\n"),
             qPrintable(inspected.output));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
