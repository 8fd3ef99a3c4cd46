/*
 * Tests the command-line disc tool from end to end. Each case builds a disc image with DiscBuilder
 * in one shared temporary folder, then runs the program as a child process with --inspect,
 * --extract or --verify. It compares the exit code, standard output and standard error with the
 * exact messages expected. image() makes each fixture once per name and later cases reuse it,
 * while caseDir() gives each case a fresh folder whose tree must afterwards hold only what the run
 * should leave. Resource limits and signals sent to the child stand in for full drives, hostile
 * images, interrupts and a second extraction running at once.
 */
#include "disc/discimage.h"
#include "discbuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMap>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <tuple>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using DiscBuilder::Fill;

// The address space a hostile image may make --inspect or --extract use. The
// program itself maps about 100 MiB of it; holding a file-table bomb as paths
// (a gigabyte), a GCZ's claimed block table (512 MiB) or sixteen 16 MiB cache
// blocks each need far more.
constexpr rlim_t kAddressSpaceCap = rlim_t(256) << 20;

// The two lines the tool writes to standard error for an NKit-processed image. inspect() expects
// exactly this text on standard error when a row's nkit column is true, and an empty standard
// error otherwise.
const QByteArray nkitNotice =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

// The outcome of one child run. When the run timed out or did not exit normally, code stays -1 and
// both outputs stay empty, so no expected exit code of 0 or 1 can match.
struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Forces the offscreen platform, so no display is needed. It sets LANG to C.UTF-8 and removes
// LANGUAGE and LC_ALL, so that quoted system error texts such as "File too large" and "No space
// left on device" come out in the C locale's English wording.
void quietEnvironment(QProcess &p)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    p.setProcessEnvironment(env);
}

// Waits up to two minutes for the child. On a timeout it kills the child, reaps it and returns a
// default Run. A crash gives code -1 but keeps whatever output the child wrote, so a failing
// comparison can still show it.
Run finish(QProcess &p)
{
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
             p.readAllStandardError() };
}

// Starts the program under test with the quiet environment and an optional working folder, then
// waits for it through finish(). inChild, when given, is installed as the child process modifier,
// so it runs in the child after the fork and before the program starts. Tests use it to set
// resource limits that bind the tool but not this test.
Run runTool(const QStringList &args, const QString &workingDir = QString(),
            const std::function<void()> &inChild = {})
{
    QProcess p;
    quietEnvironment(p);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    // Without this check, an empty std::function would be installed and then called in the child.
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(QStringLiteral(PM_EXECUTABLE), args);
    return finish(p);
}

// Every folder and file under root, hidden ones included.
QStringList tree(const QString &root)
{
    // The entries are relative paths such as "out/game/sys/main.dol". They are sorted, so the
    // tests can compare them to a QStringList literal; an empty list means nothing at all was left
    // under root.
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A full-size disc whose files are all holes: 1.4 GB to copy, long enough
// that a signal sent at its first progress line lands in the middle.
DiscBuilder::Disc bulkDisc()
{
    // Each of the 38 bulk files is 35 MiB of zero fill, 1330 MiB in total, so a copy takes long
    // enough for a signal or a second process to arrive mid-copy.
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    for (int i = 0; i < 38; ++i)
        d.files.push_back({ "bulk/" + std::to_string(i) + ".bin", "", 35u << 20, Fill::Zero, 1, 0 });
    return d;
}

// Starts --extract and waits for its first progress line, so that the copy
// is under way; false when the run ended or said nothing.
bool startExtract(QProcess &p, const QString &image, const QString &target)
{
    // The caller keeps the QProcess, so it can later signal, stop or kill the child, and finally
    // pass it to finish().
    quietEnvironment(p);
    p.start(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--extract"), image, target });
    // This loop waits for a whole line, not just any bytes, so that the check below sees a
    // complete first line.
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(60000))
            return false;
    }
    // peek leaves the bytes in the buffer, so the output that finish() reads later still begins
    // with this first progress line.
    return p.peek(16).contains('%');
}

} // namespace

// One QTest object. Each slot with a _data twin runs once per row that its twin adds.
class TestDiscTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inspect_data();
    void inspect();
    void extractPrintsTensAndTheFolder();
    void extractOfOneBigFileShowsOnlyTheEnd();
    void extractRefuses_data();
    void extractRefuses();
    void fileSizeLimitInTheMiddle();
    void smallFileSystem_data();
    void smallFileSystem();
    void hostileImages_data();
    void hostileImages();
    void interruptEndsLikeACancel_data();
    void interruptEndsLikeACancel();
    void killedRunIsReplacedByTheNext();
    void secondProcessIsRefusedWhileTheFirstRuns();
    void incompleteImages_data();
    void incompleteImages();
    void damagedGczBlock();
    void verifyGivesTheDiscsHashesWhateverTheContainer();
    void verifySaysWhatCannotMatchADatabase_data();
    void verifySaysWhatCannotMatchADatabase();
    void verifyOfACutImageSaysIncomplete();
    void verifyPipedPrintsTheResultAlone();
    void verifyInterruptedSaysCancelled();

private:
    // Returns the path of a fixture file named name under m_dir. A given name must always stand
    // for the same disc and kind, because a file that already exists is returned without being
    // rebuilt.
    QString image(const QString &name, DiscBuilder::Disc disc, const QString &kind = QStringLiteral("plain"));
    QString caseDir();

    // The shared scratch folder. It holds the fixtures and every case folder, and QTemporaryDir
    // deletes all of it when the test object goes away.
    QTemporaryDir m_dir;
};

// Builds the disc in memory first, so that a fixture the builder rejects stops the whole run at
// once with its name, rather than failing some later comparison.
QString TestDiscTools::image(const QString &name, DiscBuilder::Disc disc, const QString &kind)
{
    const QString path = m_dir.filePath(name);
    // This is the cache that lets demo.iso, bulk.iso and the other fixtures be shared by several
    // cases and data rows without being written again.
    if (QFile::exists(path))
        return path;
    // Any kind that begins with "nkit" marks the disc as NKit-processed. The container is then
    // chosen by the end of the kind, so "nkit gcz" gives an NKit disc in a GCZ file.
    disc.nkit = disc.nkit || kind.startsWith(QLatin1String("nkit"));
    const DiscBuilder::Image built(disc);
    if (!built.isValid())
        qFatal("bad fixture %s: %s", qPrintable(name), built.error().c_str());
    std::string error;
    bool ok;
    // A kind ending in "gcz" gives GCZ, exactly "rvz" gives WIA/RVZ output, and every other kind,
    // "plain" included, gives a plain image.
    if (kind.endsWith(QLatin1String("gcz")))
        ok = DiscBuilder::writeGcz(built, path.toStdString(), DiscBuilder::GczOptions(), &error);
    else if (kind == QLatin1String("rvz"))
        ok = DiscBuilder::writeWia(built, path.toStdString(), true, &error);
    else
        ok = DiscBuilder::writePlain(built, path.toStdString(), &error);
    if (!ok)
        qFatal("fixture %s: %s", qPrintable(name), error.c_str());
    return path;
}

// Each call makes a new folder named "case 1", "case 2" and so on under m_dir. The counter is
// static and never reset, so no two cases in one test run share a folder.
QString TestDiscTools::caseDir()
{
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("case %1").arg(++serial));
    if (!QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

void TestDiscTools::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Each row gives the argument passed to --inspect, the output expected after the "image:" line,
// the exit code, and whether the NKit notice must appear on standard error.
void TestDiscTools::inspect_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QByteArray>("expected"); // after the image line
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("nkit");

    DiscBuilder::Disc pal = DiscBuilder::demoDisc();
    pal.gameId = "GZ8P01";
    // This row passes a relative path, so inspect() runs the tool with m_dir as its working
    // folder. The fixture is made here, because the row itself only names "./demo.iso".
    image("demo.iso", DiscBuilder::demoDisc());
    QTest::newRow("usable, by a relative path") << "./demo.iso"
                                                << QByteArray("disc:    GZ8E01  Pellmell Derby\n"
                                                              "format:  raw\n"
                                                              "files:   9, 426304 bytes\n"
                                                              "usable\n")
                                                << 0 << false;
    // pal is the demo disc with only its game ID changed, and it is written as an NKit GCZ. The
    // notice goes to standard error, while standard output names the container as "GCZ (NKit)".
    QTest::newRow("European GCZ, NKit-processed")
        << image("pal.gcz", pal, "nkit gcz")
        << QByteArray("disc:    GZ8P01  Pellmell Derby\n"
                      "format:  GCZ (NKit)\n"
                      "files:   9, 426304 bytes\n"
                      "usable\n")
        << 0 << true;
    // No fixture is made here, so the path never exists and the tool reports the missing file with
    // exit code 1.
    QTest::newRow("missing file") << m_dir.filePath("nothing.iso")
                                  << QByteArray("NOT USABLE: There is no such file.\n") << 1 << false;
    DiscBuilder::Disc other = DiscBuilder::demoDisc();
    other.gameId = "GALE01";
    other.name = "Super Smash";
    QTest::newRow("another game") << image("other.iso", other)
                                  << QByteArray("disc:    GALE01  Super Smash\n"
                                                "format:  raw\n"
                                                "files:   9, 426304 bytes\n"
                                                "NOT USABLE: This is a readable disc image, but of another game "
                                                "(Super Smash).\n")
                                  << 1 << false;
    // The RVZ row expects the tool to refuse the format with its full explanation. No disc, format
    // or file lines come before it.
    QTest::newRow("RVZ") << image("demo.rvz", DiscBuilder::demoDisc(), "rvz")
                         << QByteArray("NOT USABLE: That is a .rvz disc image, which this port cannot read.\n"
                                       "RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with "
                                       "the layout rebuilt around the partitions; which is a much larger reader "
                                       "than the three formats here put together.\n"
                                       "Convert it to a plain .iso first. In Dolphin: right-click the game, "
                                       "Convert File Format..., and set Format to ISO.\n")
                         << 1 << false;
}

void TestDiscTools::inspect()
{
    QFETCH(QString, arg);
    QFETCH(QByteArray, expected);
    QFETCH(int, code);
    QFETCH(bool, nkit);
    // m_dir is the working folder for every row, which is what makes the relative "./demo.iso"
    // resolve.
    const Run r = runTool({ QStringLiteral("--inspect"), arg }, m_dir.path());
    // The tool echoes the argument as given, in native separators, so "./demo.iso" stays relative
    // in the expected first line.
    QCOMPARE(r.out, "image:   " + native(arg).toUtf8() + '\n' + expected);
    QCOMPARE(r.code, code);
    QCOMPARE(r.err, nkit ? nkitNotice : QByteArray());
}

void TestDiscTools::extractPrintsTensAndTheFolder()
{
    const QString dir = caseDir();
    const QString path = image("demo.iso", DiscBuilder::demoDisc());
    const Run r = runTool({ QStringLiteral("--extract"), path, QStringLiteral("out/game") }, dir);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QByteArray());
    // The output ends in a newline, so split leaves an empty last element, which is checked and
    // dropped first. Above it come the "extracted to" line and then the last progress line, which
    // must be 100%.
    QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.takeLast(), QByteArray("extracted to out/game"));
    QCOMPARE(lines.last(), QByteArray("100%"));
    // One line per tens digit reached, in order.
    int lastTens = 0;
    for (const QByteArray &line : lines) {
        QVERIFY2(line.endsWith('%'), line.constData());
        const int percent = line.chopped(1).toInt();
        // Each progress line must reach a new tens digit. For example, 10%, 20%, 35% passes with
        // tens 1, 2 and 3, but 10% then 15% fails, and a first line of 5% fails the >= 10 check.
        QVERIFY2(percent >= 10 && percent / 10 > lastTens, line.constData());
        lastTens = percent / 10;
    }
    QVERIFY(QFile::exists(dir + "/out/game/files/stages/pitch/grass.tpl"));
    // No working folder beside it.
    QCOMPARE(QDir(dir + "/out").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{ "game" });
    // tree() lists hidden entries too, so this also confirms that the system files were extracted
    // under sys beside files.
    QVERIFY(tree(dir + "/out/game").contains(QStringLiteral("sys/main.dol")));
}

void TestDiscTools::extractOfOneBigFileShowsOnlyTheEnd()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // Two files: a short text file and one 3 MiB file of random fill with seed 5. Nearly all the
    // bytes sit in the one big file.
    d.files = { { "common.ini", "[common]\n", 0, Fill::Text, 1, 0 },
                { "movie.thp", "", 3 << 20, Fill::Random, 5, 0 } };
    const QString dir = caseDir();
    const Run r = runTool({ QStringLiteral("--extract"), image("onebig.iso", d), QStringLiteral("game") }, dir);
    // Standard output must be exactly the 100% line and the folder line, with no earlier progress
    // line.
    QCOMPARE(r.out, QByteArray("100%\nextracted to game\n"));
    QCOMPARE(r.code, 0);
}

void TestDiscTools::extractRefuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("message"); // %T: the target, absolute

    DiscBuilder::Disc other = DiscBuilder::demoDisc();
    other.gameId = "GALE01";
    other.name = "Super Smash";
    // The target folder is made empty before the run. Refusing even an empty folder is what the
    // expected message states.
    QTest::newRow("into an existing empty folder")
        << image("demo.iso", DiscBuilder::demoDisc()) << true
        << "%T already exists. Extracting only ever writes a new folder.";
    QTest::newRow("another game's disc") << image("other.iso", other) << false
                                         << "This is a readable disc image, but of another game (Super Smash).";
    QTest::newRow("missing image") << m_dir.filePath("nothing.iso") << false << "There is no such file.";
}

void TestDiscTools::extractRefuses()
{
    QFETCH(QString, path);
    QFETCH(bool, targetExists);
    QFETCH(QString, message);
    const QString dir = caseDir();
    // mkpath creates the target only for this row, so the tree comparison later expects "game" to
    // survive untouched.
    if (targetExists)
        QVERIFY(QDir().mkpath(dir + "/game"));
    const Run r = runTool({ QStringLiteral("--extract"), path, QStringLiteral("game") }, dir);
    // %T in the message becomes the absolute target in native separators, for example "<case
    // folder>/game". The relative argument "game" is resolved against the case folder.
    QCOMPARE(QString::fromUtf8(r.out), "FAILED: " + message.replace("%T", native(dir + "/game")) + '\n');
    QCOMPARE(r.code, 1);
    // A refused extraction must create nothing. The tree is empty, or holds only the folder that
    // the test made itself.
    QCOMPARE(tree(dir), targetExists ? QStringList{ "game" } : QStringList());
}

void TestDiscTools::fileSizeLimitInTheMiddle()
{
    // A file-size limit stands in for a full disc: the third file of the table
    // (96 KiB) is the first that cannot be written whole.
    const QString dir = caseDir();
    const QString target = dir + "/game";
    // The target is absolute, so no working folder is passed.
    const Run r = runTool({ QStringLiteral("--extract"), image("demo.iso", DiscBuilder::demoDisc()), target },
                          QString(), [] {
                              // The limit caps every file this child writes at 64 KiB, soft and
                              // hard alike, so any write beyond that fails.
                              const rlimit limit{ 64 * 1024, 64 * 1024 };
                              setrlimit(RLIMIT_FSIZE, &limit);
                              // By default, exceeding RLIMIT_FSIZE sends SIGXFSZ, which ends the
                              // process. Ignoring the signal makes the write fail with EFBIG
                              // instead, whose text is "File too large", so the tool can report it
                              // and clean up.
                              signal(SIGXFSZ, SIG_IGN);
                          });
    // The failing path lies inside DiscImage::workingDir(target), not the target itself, so files
    // are written there first. The tree check below then requires that working folder to be gone
    // as well.
    QCOMPARE(QString::fromUtf8(r.out), "FAILED: Could not write " + native(DiscImage::workingDir(target))
                                           + "/files/audio/crowd.adp: File too large\n");
    QCOMPARE(r.code, 1);
    QCOMPARE(tree(dir), QStringList());
}

void TestDiscTools::smallFileSystem_data()
{
    QTest::addColumn<QString>("size");  // of the file system
    QTest::addColumn<QString>("setup"); // shell run first, in it ($2)
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pattern"); // the output, %W the working folder, %T the target
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("left");

    // Hundreds of 100-byte files: their bytes fit the free space, but each
    // takes a whole page of it, so the disc fills up half way through.
    DiscBuilder::Disc many = DiscBuilder::demoDisc();
    // 600 files named f1000.bin to f1599.bin, 100 bytes each, seeded by index. The names keep a
    // fixed width of four digits, so the \d+ in the pattern below matches any of them.
    for (int i = 0; i < 600; ++i)
        many.files.push_back({ "many/f" + std::to_string(1000 + i) + ".bin", "", 100, Fill::Text, uint32_t(i), 0 });
    // A small file alignment keeps the image compact. The disc fills up on the extracted side,
    // where each small file takes a whole page of tmpfs.
    many.fileAlign = 32;
    // Any number of progress lines may come before the failure, then one "No space left on device"
    // line for some many/ file. %W is replaced by the escaped working folder in smallFileSystem().
    const QString full = QStringLiteral("^(\\d+%\\n)*FAILED: Could not write %W/files/many/f\\d+\\.bin: No space left on "
                                        "device\\n$");
    QTest::newRow("full in the middle of the copy") << "1m" << "" << image("many.iso", many) << full << 1 << QStringList();
    // The same from a GCZ, whose blocks are decoded on other threads.
    QTest::newRow("full in the middle of a GCZ's copy")
        << "1m" << "" << image("many.gcz", many, "gcz") << full << 1 << QStringList();

    // 1.4 GB needed, 100 MiB free.
    const DiscBuilder::Image built(bulkDisc());
    // The need is the byte sum of the header and system areas, the apploader, the DOL, the file
    // table and every entry. It is printed in MB rounded up: for example, 1048577 bytes gives
    // (1048577 + 1048575) / 1048576 = 2 MB.
    qint64 total = 1088 + 8192 + built.apploaderSize() + built.dolSize() + built.fstSize();
    for (const DiscBuilder::Placed &e : built.entries())
        total += qint64(e.size);
    // The refusal comes before any copying, so no progress lines are allowed before the FAILED
    // line.
    QTest::newRow("not enough free space")
        << "100m" << "" << image("bulk.iso", bulkDisc())
        << QStringLiteral("^FAILED: There is not enough free space there: the game's files need %1 MB and the drive "
                          "has 100 MB free\\.\\n$")
               .arg((total + 1048575) / 1048576)
        << 1 << QStringList();

    // A killed run left 3 MiB behind on a 4 MiB drive; the 2 MiB this run
    // needs fit once that is gone.
    DiscBuilder::Disc two = DiscBuilder::demoDisc();
    // A single 2 MiB file of random fill added to the demo disc. It fits the 4 MiB tmpfs only if
    // the 3 MiB left over is not counted as used.
    two.files.push_back({ "movie.thp", "", 2 << 20, Fill::Random, 7, 0 });
    // The setup shell line runs through eval with $2 as the mount point. It writes 3 MiB of zeros
    // into a hidden .game.extracting folder, where an interrupted run would have left them. The
    // run must succeed and leave only "game".
    QTest::newRow("a leftover does not count against the free space")
        << "4m"
        << "mkdir -p \"$2/.game.extracting/files\" && head -c 3145728 /dev/zero > \"$2/.game.extracting/files/stale\""
        << image("two.iso", two) << "^(\\d+%\\n)*extracted to %T\\n$" << 0 << QStringList{ "game" };
}

void TestDiscTools::smallFileSystem()
{
    QFETCH(QString, size);
    QFETCH(QString, setup);
    QFETCH(QString, path);
    QFETCH(QString, pattern);
    QFETCH(int, code);
    QFETCH(QStringList, left);
    // Mounting a tmpfs needs root, even inside the new mount namespace that unshare makes here, so
    // the case is skipped for other users.
    if (geteuid() != 0)
        QSKIP("a small file system needs a private mount namespace, which needs root; "
              "fileSizeLimitInTheMiddle covers a failing write instead");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare(1) is not installed, so no private mount namespace for a small file system");

    // The mount lives only as long as the shell in its own namespace, so the
    // shell also reports what the run left behind.
    const QString mount = caseDir();
    // In the script, $1 is the tmpfs size, $2 the mount point, $3 the program, $4 the image and $5
    // the setup. The shell echoes the tool's exit status and then lists the mount with ls -A, so
    // that leftovers are seen before the private mount goes away with the shell.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=\"$1\" pellmell-test \"$2\" || { echo NO-MOUNT; exit 0; }\n"
        "eval \"$5\" || { echo NO-SETUP; exit 0; }\n"
        "\"$3\" --extract \"$4\" \"$2/game\"\n"
        "echo \"exit $?\"\n"
        "echo left:; ls -A \"$2\"\n");
    QProcess p;
    quietEnvironment(p);
    // The "sh" after the script becomes $0 of the inline shell, so the remaining arguments land in
    // $1 to $5 in the order listed above.
    p.start(unshare, { QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                       QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), size, mount,
                       QStringLiteral(PM_EXECUTABLE), path, setup });
    const Run r = finish(p);
    // A failed mount, or unshare failing with no output at all, means the host cannot give a
    // private tmpfs. That is treated as an environment limit, not a test failure.
    if (r.out.startsWith("NO-MOUNT") || (r.code != 0 && r.out.isEmpty()))
        QSKIP(qPrintable("no tmpfs in a private mount namespace here: " + QString::fromUtf8(r.err).trimmed()));

    const QString out = QString::fromUtf8(r.out);
    QVERIFY2(!out.startsWith(QLatin1String("NO-SETUP")), qPrintable(r.err));
    // Everything before "exit " is the tool's own output, and everything from it on is what the
    // script reported afterwards.
    const qsizetype exitAt = out.indexOf(QLatin1String("exit "));
    QVERIFY2(exitAt >= 0, qPrintable(out));
    QString listing;
    for (const QString &name : left)
        listing += name + QLatin1Char('\n');
    // For example, a successful run with left = {"game"} must end with exactly "exit
    // 0\nleft:\ngame\n". A failing one must end with "exit 1\nleft:\n" and nothing listed.
    QCOMPARE(out.mid(exitAt), QStringLiteral("exit %1\nleft:\n").arg(code) + listing);
    // Both substitutions are regex-escaped because the case folder name contains a space and the
    // working folder name begins with a dot.
    const QString work = QRegularExpression::escape(native(DiscImage::workingDir(mount + "/game")));
    pattern.replace(QLatin1String("%W"), work).replace(QLatin1String("%T"), QRegularExpression::escape(native(mount + "/game")));
    const QRegularExpression expected(pattern);
    QVERIFY2(expected.match(out.left(exitAt)).hasMatch(), qPrintable(out));
    // Once the namespace is gone, the host sees the empty mount-point folder, so nothing the run
    // wrote may remain in it.
    QCOMPARE(tree(mount), QStringList());
}

namespace {

// Writes v big-endian into four bytes that already exist at at. The string must already be long
// enough, because operator[] does not grow it.
void putBe32(std::string &bytes, size_t at, uint32_t v)
{
    bytes[at] = char(v >> 24);
    bytes[at + 1] = char(v >> 16);
    bytes[at + 2] = char(v >> 8);
    bytes[at + 3] = char(v);
}

// A file table of about a million entries in 12 MB: a root common.ini, 14
// folders inside each other with 60-character names, then files that all
// share one 100-character name, so each path is nearly 1000 bytes long; held
// as paths they would take a gigabyte. The last file is named "..", so an
// extraction plans the whole table and then refuses it.
std::string fileTableBomb(uint32_t count)
{
    // The names blob is one string of NUL-terminated names. Each table entry refers to a name by
    // its byte offset into this blob.
    std::string names = std::string("common.ini") + '\0';
    // The 14 folder names start right after "common.ini" and its NUL, at offset 11, and each takes
    // 61 bytes.
    const uint32_t folderNames = uint32_t(names.size());
    for (int i = 0; i < 14; ++i)
        names += std::string(60, char('a' + i)) + '\0';
    // All ordinary files share this one 100-byte name, so the blob stays tiny while the paths
    // built from it do not.
    const uint32_t fileName = uint32_t(names.size());
    names += std::string(100, 'f') + '\0';
    const uint32_t dotDot = uint32_t(names.size());
    names += std::string("..") + '\0';

    // Each table entry is 12 bytes, so a million entries take 12 MB. Entry 0 is the root, whose
    // first byte 1 marks a folder, and whose third word, count, is where the table ends.
    std::string table(size_t(count) * 12, '\0');
    table[0] = 1;
    putBe32(table, 8, count);
    // Entry 1 is common.ini: name offset 0 with a zero top byte, so a file, with zero offset and
    // size.
    putBe32(table, 12, 0); // common.ini, empty
    // Folder i sits at index 2 + i, and the flag 0x01 goes in the top byte above its name offset.
    // Its parent is 0 for the first folder and i + 1 otherwise, which is the folder just before
    // it. Each one ends at count, so every folder contains all the entries after it and they nest
    // 14 deep.
    for (uint32_t i = 0; i < 14; ++i) {
        const size_t at = size_t(2 + i) * 12;
        putBe32(table, at, 0x01000000 | (folderNames + 61 * i));
        putBe32(table, at + 4, i == 0 ? 0 : i + 1);
        putBe32(table, at + 8, count);
    }
    // Entries 16 to count - 1 are files inside the deepest folder, with zero offset and size. The
    // last one takes the ".." name. With count = 1000000, that is 999984 files plus common.ini,
    // the 999985 files that --inspect reports.
    for (uint32_t i = 16; i < count; ++i)
        putBe32(table, size_t(i) * 12, i + 1 == count ? dotDot : fileName);
    // The string table comes directly after the entries, which is where entry 0's count places it.
    return table + names;
}

// A GCZ header that claims 67 million blocks, in a 4 KB file.
void writeHugeTableGcz(const QString &path)
{
    QByteArray bytes(4096, '\0');
    // These four bytes open the GCZ header.
    const uchar head[] = { 0x01, 0xC0, 0x0B, 0xB1 };
    memcpy(bytes.data(), head, 4);
    // Little-endian header fields: a 64-bit value at 8, the full disc size at 16, the block size
    // 0x8000 at 24 and the block count at 28. The last two are the same offsets that
    // containerOffset() reads from a GCZ.
    qToLittleEndian<quint64>(4096, bytes.data() + 8);
    qToLittleEndian<quint64>(DiscBuilder::FullDiscSize, bytes.data() + 16);
    qToLittleEndian<quint32>(0x8000, bytes.data() + 24);
    // 67108864 blocks of 0x8000 bytes cover far more than a disc, and their pointer table alone
    // would run far past the 4 KB written here.
    qToLittleEndian<quint32>(67108864, bytes.data() + 28);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

void TestDiscTools::hostileImages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("pattern"); // the whole output after any image line, %T the target
    QTest::addColumn<int>("code");

    // Adds two rows for one image, one for --inspect and one for --extract, each with its own
    // expected output pattern and exit code.
    const auto both = [](const char *name, const QString &path, const QString &inspected, int inspectCode,
                         const QString &extracted, int extractCode) {
        QTest::addRow("%s, inspected", name) << path << "--inspect" << inspected << inspectCode;
        QTest::addRow("%s, extracted", name) << path << "--extract" << extracted << extractCode;
    };
    // A regex fragment, with its final dot escaped, shared by both CISO rows.
    const QString notSane = QStringLiteral("That image's file table is not a sane size, so it is damaged or is not "
                                           "a GameCube disc\\.");

    DiscBuilder::Disc bomb = DiscBuilder::demoDisc();
    // 32 MiB is enough room for the file table bomb, whose table and string table together come to
    // just over 12 MB.
    bomb.size = 32u << 20;
    bomb.fst = fileTableBomb(1000000);
    const QString bombPath = m_dir.filePath("bomb.gcz");
    {
        const DiscBuilder::Image built(bomb);
        std::string error;
        if (!built.isValid() || !DiscBuilder::writeGcz(built, bombPath.toStdString(), {}, &error))
            qFatal("bomb: %s %s", built.error().c_str(), error.c_str());
    }
    // Inspecting counts the files without holding their paths, so it reports the bomb as usable.
    // Extraction plans every path and refuses at the final "..", whose quoted path must begin with
    // the 60-letter a and b folders.
    both("file-table bomb", bombPath,
         "disc:    GZ8E01  Pellmell Derby\nformat:  GCZ\nfiles:   999985, 0 bytes\nusable\n", 0,
         "FAILED: The image names a file \"a{60}/b{60}/[c-n/]+\\.\\.\", which cannot be written "
         "safely\\. No copy of this game has one; the image is damaged or has been altered\\.\n",
         1);

    const QString hugeTable = m_dir.filePath("hugetable.gcz");
    writeHugeTableGcz(hugeTable);
    const QString truncated = QStringLiteral("That \\.gcz file ends inside its block table, it is truncated\\.");
    // The tool must notice that the table runs past the end of the file before it reserves room
    // for it. Both modes report truncation with exit code 1.
    both("GCZ block table larger than its file", hugeTable, "NOT USABLE: " + truncated + "\n", 1,
         "FAILED: " + truncated + "\n", 1);

    // 16 MiB blocks and a file in each of twenty of them: a cache of sixteen
    // such blocks would hold 256 MiB.
    DiscBuilder::Disc hugeBlocks = DiscBuilder::demoDisc();
    // 21 blocks of 16 MiB. File i starts 1 MiB into block i, for i = 1 to 20, so reading the files
    // touches twenty different huge blocks.
    hugeBlocks.size = 21u << 24;
    for (uint64_t i = 1; i <= 20; ++i)
        hugeBlocks.files.push_back({ "spread/" + std::to_string(i) + ".bin", "", 4096, Fill::Random, uint32_t(i),
                                     (i << 24) + 0x100000 });
    const QString hugeBlocksPath = m_dir.filePath("hugeblocks.gcz");
    {
        const DiscBuilder::Image built(hugeBlocks);
        std::string error;
        DiscBuilder::GczOptions options;
        // The fixture uses 16 MiB GCZ blocks. The level is set to 1, the same setting that
        // verifyGivesTheDiscsHashes uses as "fast".
        options.blockSize = 16u << 20;
        options.level = 1;
        if (!built.isValid() || !DiscBuilder::writeGcz(built, hugeBlocksPath.toStdString(), options, &error))
            qFatal("huge blocks: %s %s", built.error().c_str(), error.c_str());
    }
    // 29 files is the demo's 9 plus these 20, and 508224 bytes is 426304 + 20 × 4096. The
    // extraction must complete, and hostileImages() then checks that the last spread file exists.
    both("GCZ of 16 MiB blocks", hugeBlocksPath,
         "disc:    GZ8E01  Pellmell Derby\nformat:  GCZ\nfiles:   29, 508224 bytes\nusable\n", 0,
         "(\\d+%\\n)*100%\\nextracted to %T\\n", 0);

    // Files of a gigabyte each out of a 4 MiB CISO: every block but the
    // header's reads as zeros.
    DiscBuilder::Disc ciso = DiscBuilder::demoDisc();
    const QString cisoPath = m_dir.filePath("bomb.ciso");
    {
        // This plain Image is built only to learn the table layout: the entries and fstOffset().
        // The patches then go into ciso before it is built a second time.
        DiscBuilder::Image plain(ciso);
        // Table entries are 12 bytes, and patch i goes to table entry i + 1, whose bytes 4 to 11
        // are overwritten. Every file entry gets the pair 0x8000 and 0x40000000, a 1 GiB span.
        for (size_t i = 0; i < plain.entries().size(); ++i) {
            if (plain.entries()[i].isDir)
                continue;
            std::string field(8, '\0');
            putBe32(field, 0, 0x8000);
            putBe32(field, 4, 0x40000000);
            ciso.patches.push_back({ plain.fstOffset() + 12 * (i + 1) + 4, field });
        }
        const DiscBuilder::Image built(ciso);
        std::string error;
        // 0x10000 is the CISO block size. Blocks that hold only zeros are absent from the file, so
        // the huge claimed files read as zeros.
        if (!built.isValid() || !DiscBuilder::writeCiso(built, cisoPath.toStdString(), 0x10000, &error))
            qFatal("ciso: %s %s", built.error().c_str(), error.c_str());
    }
    // The CISO is read far enough for its header lines, with zero files counted, before the table
    // is judged not sane. Extraction stops with the same judgement.
    both("CISO claiming gigabytes", cisoPath,
         "disc:    GZ8E01  Pellmell Derby\nformat:  CISO\nfiles:   0, 0 bytes\nNOT USABLE: " + notSane + "\n", 1,
         "FAILED: " + notSane + "\n", 1);

    DiscBuilder::Disc escapes = DiscBuilder::demoDisc();
    // The title holds ESC, BEL and CR sequences of the kinds terminals act on. The expected output
    // shows each control byte as U+FFFD, while the printable text around it stays in place.
    escapes.name = "Pellmell \x1b]0;owned\x07" "Derby\x1b[2K\rusable";
    // A one-byte file whose name holds an ESC sequence and the byte 0x9b. It adds one file and one
    // byte to the demo's totals, which gives 10 files and 426305 bytes.
    escapes.files.push_back({ "\x1b[31mred\x9b.bin", "x", 1, Fill::Text, 1, 0 });
    // In the patterns, the brackets and dots left after the replacement characters are
    // regex-escaped. Extraction refuses the name as it refuses "..".
    both("escape sequences in the title and a name", image("escapes.iso", escapes),
         "disc:    GZ8E01  Pellmell \uFFFD\\]0;owned\uFFFDDerby\uFFFD\\[2K\uFFFDusable\n"
         "format:  raw\nfiles:   10, 426305 bytes\nusable\n",
         0,
         "FAILED: The image names a file \"\uFFFD\\[31mred\uFFFD\\.bin\", which cannot be written safely\\. "
         "No copy of this game has one; the image is damaged or has been altered\\.\n",
         1);
}

// Each hostile image is refused (or read) with its message, in a child whose
// address space is capped far below what holding it naively would take, and
// leaves nothing behind.
void TestDiscTools::hostileImages()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);
    QFETCH(QString, pattern);
    QFETCH(int, code);

    const QString dir = caseDir();
    const QString target = dir + "/game";
    QStringList args{ mode, path };
    if (mode == QLatin1String("--extract"))
        args << target;
    // RLIMIT_AS is set in the child only, at kAddressSpaceCap. An image that made the tool try to
    // reserve more fails there, and no longer shows the expected message.
    const Run r = runTool(args, dir, [] {
        const rlimit limit{ kAddressSpaceCap, kAddressSpaceCap };
        setrlimit(RLIMIT_AS, &limit);
    });
    QString out = QString::fromUtf8(r.out);
    // Only --inspect prints the "image:" line. It is checked and stripped, so that patterns cover
    // just what follows.
    if (mode == QLatin1String("--inspect")) {
        const QString imageLine = "image:   " + native(path) + '\n';
        QVERIFY2(out.startsWith(imageLine), qPrintable(out.left(300)));
        out = out.mid(imageLine.size());
    }
    // The pattern is anchored at both ends, so the whole output must match and nothing extra may
    // appear.
    const QRegularExpression expected(
        '^' + pattern.replace(QLatin1String("%T"), QRegularExpression::escape(native(target))) + '$');
    QVERIFY2(expected.match(out).hasMatch(), qPrintable(out.left(2000) + "\nstderr: " + r.err.left(500)));
    QCOMPARE(r.code, code);
    // No character below 0x20 other than a newline may appear, so no raw control byte from a title
    // or name reaches the terminal.
    for (const QChar c : out)
        QVERIFY2(c == QLatin1Char('\n') || c.unicode() >= 0x20, qPrintable(out));
    // Only the successful 16 MiB-block extraction may leave files behind. Every other row must
    // leave the case folder empty.
    if (code == 0 && mode == QLatin1String("--extract"))
        QVERIFY(QFile::exists(target + "/files/spread/20.bin"));
    else
        QCOMPARE(tree(dir), QStringList());
}

void TestDiscTools::interruptEndsLikeACancel_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    // Each row gives the signal number to send and the name the tool must report for it.
    QTest::newRow("Ctrl-C") << int(SIGINT) << "SIGINT";
    QTest::newRow("a termination request") << int(SIGTERM) << "SIGTERM";
}

void TestDiscTools::interruptEndsLikeACancel()
{
    QFETCH(int, signal);
    QFETCH(QString, name);
    const QString dir = caseDir();
    QProcess p;
    // The signal is sent after the first progress line, so it arrives while files are being
    // copied.
    QVERIFY(startExtract(p, image("bulk.iso", bulkDisc()), dir + "/game"));
    ::kill(pid_t(p.processId()), signal);
    const Run r = finish(p);
    // Exit code 0 means the whole copy finished before the signal arrived, so the case is skipped
    // rather than failed.
    if (r.code == 0)
        QSKIP("the copy ended before the signal landed");
    // Every line before the final FAILED line must be a progress line. The tree check then
    // requires the partial copy and its working folder to be gone.
    QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(QString::fromUtf8(lines.takeLast()), "FAILED: interrupted by " + name + ", nothing was left behind");
    for (const QByteArray &line : lines)
        QVERIFY2(line.endsWith('%'), line.constData());
    QCOMPARE(r.code, 1);
    QCOMPARE(tree(dir), QStringList());
}

void TestDiscTools::killedRunIsReplacedByTheNext()
{
    const QString dir = caseDir();
    const QString target = dir + "/game";
    QProcess p;
    // kill() sends SIGKILL, which the tool cannot catch. Its working folder therefore stays
    // behind, and the line after the skip checks that it does.
    QVERIFY(startExtract(p, image("bulk.iso", bulkDisc()), target));
    p.kill();
    const Run killed = finish(p);
    if (killed.code == 0)
        QSKIP("the copy ended before the kill landed");
    QVERIFY(QFileInfo(DiscImage::workingDir(target)).isDir());

    // Its lock died with it, so the leftover is cleared, not refused.
    const Run r = runTool({ QStringLiteral("--extract"), image("demo.iso", DiscBuilder::demoDisc()), target });
    QVERIFY2(r.out.endsWith("extracted to " + native(target).toUtf8() + '\n'), r.out.constData());
    QCOMPARE(r.code, 0);
    // Only "game" may remain in the case folder, and the hidden working folder must be gone.
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "game" });
    QVERIFY(!QFileInfo::exists(target + "/files/bulk"));
}

void TestDiscTools::secondProcessIsRefusedWhileTheFirstRuns()
{
    const QString dir = caseDir();
    const QString target = dir + "/game";
    QProcess first;
    QVERIFY(startExtract(first, image("bulk.iso", bulkDisc()), target));
    ::kill(pid_t(first.processId()), SIGSTOP);
    // The first run is stopped with SIGSTOP while this one runs, and is only continued afterwards.
    // The second run therefore sees the first one still alive, partway through its copy.
    const Run second = runTool({ QStringLiteral("--extract"), image("demo.iso", DiscBuilder::demoDisc()), target });
    ::kill(pid_t(first.processId()), SIGCONT);
    const Run done = finish(first);
    // If the first run had already finished, the target exists and the second run refuses it for
    // that reason instead, so the case is skipped.
    if (second.code == 1 && second.out.contains("already exists"))
        QSKIP("the first copy ended before the second started");
    QCOMPARE(QString::fromUtf8(second.out), "FAILED: Another extraction into " + native(target)
                                                + " is running. Wait for it to finish, or choose another folder.\n");
    QCOMPARE(second.code, 1);

    // The first run went on undisturbed and put every byte in place.
    QVERIFY2(done.out.endsWith("extracted to " + native(target).toUtf8() + '\n'), done.out.constData());
    QCOMPARE(done.code, 0);
    // Building the same bulk disc again gives the expected size of every file, which each
    // extracted file must match exactly.
    const DiscBuilder::Image built(bulkDisc());
    for (const DiscBuilder::Placed &e : built.entries()) {
        if (!e.isDir)
            QCOMPARE(QFileInfo(target + "/files/" + QString::fromStdString(e.path)).size(), qint64(e.size));
    }
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "game" });
    QVERIFY(QDir(target).removeRecursively());
}

namespace {

// Reads a little-endian 32-bit value at byte at. Both the CISO and GCZ headers store their fields
// that way.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Where disc byte `at` lies in the container's file: the byte itself in a
// plain image or a CISO, the first byte of the block holding it in a GCZ.
qint64 containerOffset(const QByteArray &file, const QString &kind, quint64 at)
{
    // The CISO block size is at offset 4, and a one-byte-per-block map starts at 8, where 1 marks
    // a stored block. Stored blocks are packed from 0x8000 on, so the position is 0x8000 + (stored
    // blocks before this one) × bs + (at % bs). For example, with bs = 0x10000, at = 0x25000 and
    // blocks 0 and 1 both stored, it is 0x8000 + 2 × 0x10000 + 0x5000 = 0x2D000.
    if (kind == QLatin1String("ciso")) {
        const quint64 bs = le32(file, 4);
        qint64 ordinal = 0;
        for (quint64 i = 0; i < at / bs; ++i)
            ordinal += file.at(qsizetype(8 + i)) == 1;
        return 0x8000 + ordinal * qint64(bs) + qint64(at % bs);
    }
    if (kind == QLatin1String("gcz")) {
        // For a GCZ, the block size is at 24 and the count at 28. The 64-bit pointers start at 32,
        // one per block, and their top bit is masked off.
        const quint64 bs = le32(file, 24);
        const quint64 count = le32(file, 28);
        const quint64 pointer = qFromLittleEndian<quint64>(file.constData() + 32 + 8 * (at / bs)) & ~(1ull << 63);
        // Data begins after the 32-byte header and 12 bytes per block. For example, with count 100
        // and pointer 0x400, the block starts at 32 + 1200 + 1024 = 2256.
        return qint64(32 + 12 * count + pointer);
    }
    return qint64(at);
}

// A size as the messages give it.
QString sizeWords(qint64 bytes)
{
    // Below 1 MiB the size is given in bytes, and from there in MB rounded up. For example,
    // 1048576 gives "1 MB" and 1048577 gives "2 MB".
    if (bytes == 1)
        return QStringLiteral("1 byte");
    if (bytes < 1048576)
        return QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("%1 MB").arg((bytes + 1048575) / 1048576);
}

// The demo disc with one more file of noise that ends where the disc does,
// so that its end is the end of every container of it.
DiscBuilder::Disc endToEndDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    // The file's offset is d.size - 3 MiB, so its last byte is the disc's last byte.
    // incompleteImages_data checks this with QCOMPARE(lastEnd, disc.size).
    d.files.push_back({ "zz/last.bin", "", 3u << 20, Fill::Random, 9, d.size - (3u << 20) });
    return d;
}

// CRC-32 (the zip polynomial) of a file, computed here rather than by the
// library the program uses.
quint32 crc32Of(const QString &path)
{
    // The standard reflected table-driven CRC-32, with 0xEDB88320 and an initial and final XOR of
    // all ones.
    quint32 table[256];
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    QFile f(path);
    // A file that cannot be opened gives 0, which then fails the comparison with the tool's CRC
    // line.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    quint32 crc = 0xFFFFFFFFu;
    QByteArray chunk;
    // The file is read in 4 MiB chunks, so a full-size image is never held whole in memory.
    while (!(chunk = f.read(1 << 22)).isEmpty()) {
        for (const char c : std::as_const(chunk))
            crc = table[(crc ^ uchar(c)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// The hash lines --verify printed, by name.
QMap<QString, QString> hashLines(const QByteArray &out)
{
    QMap<QString, QString> found;
    for (const QByteArray &line : out.split('\n')) {
        // A line counts when it begins with a label. Its value is the rest of the line, trimmed.
        // An output with no such lines gives an empty map, which the damaged and incomplete cases
        // require.
        for (const char *name : { "CRC32:", "MD5:", "SHA-1:" }) {
            if (line.startsWith(name))
                found.insert(QString::fromLatin1(name), QString::fromLatin1(line.mid(qsizetype(strlen(name)))).trimmed());
        }
    }
    return found;
}

QString firstWordOf(const QString &program, const QString &file)
{
    // Runs a checksum program on one file and keeps the text before its first space. A failure or
    // a two-minute timeout gives an empty string.
    QProcess p;
    p.start(program, { file });
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

void TestDiscTools::incompleteImages_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("error"); // empty: usable

    const DiscBuilder::Disc disc = endToEndDisc();
    const DiscBuilder::Image built(disc);
    QVERIFY(built.isValid());
    // firstAt and firstSize come from the first file entry in table order, and lastEnd is the
    // furthest end of any file entry.
    quint64 firstAt = 0, firstSize = 0, lastEnd = 0;
    for (const DiscBuilder::Placed &e : built.entries()) {
        if (e.isDir)
            continue;
        if (firstSize == 0) {
            firstAt = e.offset;
            firstSize = e.size;
        }
        lastEnd = std::max<quint64>(lastEnd, e.offset + e.size);
    }
    // The whole case rests on the last file ending exactly at the disc's end, as endToEndDisc
    // arranges.
    QCOMPARE(lastEnd, disc.size);
    // The middle byte of the file table, where a cut counts as inside the table.
    const quint64 tableAt = built.fstOffset() + built.fstSize() / 2;

    const QString truncatedTable = QStringLiteral("That image ends inside its file table: it is truncated. A "
                                                  "part-downloaded image looks exactly like this.");
    // Each container gives its own message for a file cut at 0x100 bytes, within its header.
    const QList<QPair<QString, QString>> kinds{
        { "plain", "The image could not be read past its header." },
        { "ciso", "That .ciso file ends inside its header." },
        { "gcz", "That .gcz file ends inside its block table, it is truncated." },
    };
    // Each kind is written whole once and read back. Five cut copies are then made from it, and
    // each becomes one data row.
    for (const auto &[kind, cutHeader] : kinds) {
        const QString whole = m_dir.filePath("whole." + kind);
        std::string error;
        bool ok = false;
        if (kind == QLatin1String("plain")) {
            ok = DiscBuilder::writePlain(built, whole.toStdString(), &error);
        } else if (kind == QLatin1String("ciso")) {
            ok = DiscBuilder::writeCiso(built, whole.toStdString(), 0x8000, &error);
        } else {
            // Small blocks, so that the file table has a block of its own after the header's.
            DiscBuilder::GczOptions options;
            options.blockSize = 0x4000;
            ok = DiscBuilder::writeGcz(built, whole.toStdString(), options, &error);
        }
        QVERIFY2(ok, error.c_str());
        QFile f(whole);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The length every file needs: to the last file's last byte, or the whole GCZ.
        const qint64 full = kind == QLatin1String("gcz") ? bytes.size() : containerOffset(bytes, kind, lastEnd - 1) + 1;
        // containerOffset gives the first byte of a GCZ block. Adding 1 makes the cut fall inside
        // that block rather than just before it.
        const qint64 gczInside = kind == QLatin1String("gcz") ? 1 : 0;
        // Builds the expected message from the cut length. For example, for a plain image whose
        // full length is 5 MiB, a cut one byte short reads "1 byte of its 5 MB are missing".
        auto incomplete = [full](qint64 cut) {
            return QStringLiteral("That image is incomplete: %1 of its %2 are missing from its end. It is most likely "
                                  "an unfinished download or copy; download or copy it again.")
                .arg(sizeWords(full - cut), sizeWords(full));
        };
        // The cuts go from shortest to longest. Only the cut of exactly full length is expected to
        // be usable, and its empty message means no error.
        const QList<std::tuple<QString, qint64, QString>> cuts{
            { "cut at the header", 0x100, cutHeader },
            { "cut inside the file table", containerOffset(bytes, kind, tableAt) + gczInside, truncatedTable },
            { "cut inside the first file", containerOffset(bytes, kind, firstAt + firstSize / 2) + gczInside,
              incomplete(containerOffset(bytes, kind, firstAt + firstSize / 2) + gczInside) },
            { "cut one byte before the end of the last file", full - 1, incomplete(full - 1) },
            { "cut exactly at the end of the last file", full, QString() },
        };
        for (const auto &[what, length, expected] : cuts) {
            // The length goes into the file name, so each cut keeps a distinct file within one
            // run.
            const QString cut = m_dir.filePath(QStringLiteral("%1 %2.%3").arg(what).arg(length).arg(kind));
            QFile out(cut);
            // Writes the first length bytes of the whole image as this row's cut copy.
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes.left(length)) == length);
            QTest::newRow(qPrintable(kind + ", " + what)) << cut << expected;
        }
    }
}

void TestDiscTools::incompleteImages()
{
    QFETCH(QString, image);
    QFETCH(QString, error);
    // The library's own verdict must equal the expected message, and usable must hold exactly when
    // there is no message.
    const DiscImage::Info info = DiscImage::inspect(image);
    QCOMPARE(info.error, error);
    QCOMPARE(info.usable, error.isEmpty());

    // The command line must agree. Exit code 0 with "usable" last, or 1 with the same message
    // after "NOT USABLE: ".
    const Run r = runTool({ QStringLiteral("--inspect"), image });
    QCOMPARE(r.code, error.isEmpty() ? 0 : 1);
    QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(QString::fromUtf8(lines.takeLast()), error.isEmpty() ? QStringLiteral("usable") : "NOT USABLE: " + error);
}

void TestDiscTools::damagedGczBlock()
{
    const DiscBuilder::Disc disc = endToEndDisc();
    const QString good = image("damaged-source.gcz", disc, "gcz");
    QFile f(good);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // One byte flipped in the middle of the block that holds the middle of
    // the last file: noise, so the block is stored as it is.
    const quint64 at = disc.size - (1u << 20) - 10;
    const qint64 blockSize = le32(bytes, 24);
    // block is the index of the GCZ block that holds at. The tool must name it in its checksum
    // message.
    const qint64 block = qint64(at) / blockSize;
    // The byte flipped is half a block past the start of that block's stored data, so it lands
    // inside the block. The comment above notes the block is stored as it is, since it holds
    // noise.
    bytes[containerOffset(bytes, QStringLiteral("gcz"), at) + blockSize / 2] ^= 0x40;
    const QString damaged = m_dir.filePath("damaged.gcz");
    QFile out(damaged);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    const QString problem = QStringLiteral("Block %1 of that .gcz file does not match its checksum: the image is "
                                           "damaged.")
                                .arg(block);

    // Inspection reads no file data: the damage shows only where it is read.
    QVERIFY(DiscImage::inspect(damaged).usable);

    const QString dir = caseDir();
    // The extraction must stop on the bad block, name the file whose copy it stopped, and leave
    // nothing in the case folder.
    const Run extracted = runTool({ QStringLiteral("--extract"), damaged, dir + "/game" });
    QCOMPARE(extracted.code, 1);
    QList<QByteArray> lines = extracted.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(QString::fromUtf8(lines.takeLast()),
             "FAILED: " + problem + " This stopped the copy of files/zz/last.bin.");
    QCOMPARE(tree(dir), QStringList());

    // --verify must report the damage with exit code 1 and print no hash lines, so no hashes of
    // wrong data appear.
    const Run verified = runTool({ QStringLiteral("--verify"), damaged });
    QCOMPARE(verified.code, 1);
    QVERIFY2(verified.out.endsWith(("DAMAGED: " + problem + '\n').toUtf8()), verified.out.constData());
    QVERIFY(hashLines(verified.out).isEmpty());

    // The same image undamaged verifies.
    QCOMPARE(runTool({ QStringLiteral("--verify"), good }).code, 0);
}

void TestDiscTools::verifyGivesTheDiscsHashesWhateverTheContainer()
{
    // A full-size disc: a CISO always reads as one, so its plain image must be one too.
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    // Files in the middle and at the very end of the disc give all three containers real data to
    // store at both places.
    disc.size = DiscBuilder::FullDiscSize;
    disc.files.push_back({ "noise/middle.bin", "", 5u << 20, Fill::Random, 3, 700u << 20 });
    disc.files.push_back({ "noise/end.bin", "", 1u << 20, Fill::Random, 4, disc.size - (1u << 20) });
    const DiscBuilder::Image built(disc);
    QVERIFY(built.isValid());
    const QString plain = m_dir.filePath("full.iso");
    const QString ciso = m_dir.filePath("full.ciso");
    const QString gcz = m_dir.filePath("full.gcz");
    std::string error;
    DiscBuilder::GczOptions fast;
    fast.level = 1;
    QVERIFY2(DiscBuilder::writePlain(built, plain.toStdString(), &error)
                 && DiscBuilder::writeCiso(built, ciso.toStdString(), 0x10000, &error)
                 && DiscBuilder::writeGcz(built, gcz.toStdString(), fast, &error),
             error.c_str());

    // md5sum and sha1sum on the plain image give the reference hashes, and crc32Of gives the CRC.
    // Each container must then report the same three values.
    const QString md5 = firstWordOf(QStringLiteral("md5sum"), plain);
    const QString sha1 = firstWordOf(QStringLiteral("sha1sum"), plain);
    QVERIFY2(!md5.isEmpty() && !sha1.isEmpty(), "md5sum and sha1sum are part of coreutils");
    // The CRC is written as eight lowercase hex digits, zero-padded, which is how the tool's CRC32
    // line is compared.
    const QMap<QString, QString> expected{
        { "CRC32:", QStringLiteral("%1").arg(crc32Of(plain), 8, 16, QLatin1Char('0')) },
        { "MD5:", md5 },
        { "SHA-1:", sha1 },
    };
    // The same hashes, full size and "intact" verdict are required for every container, with no
    // note, since the image is neither trimmed nor NKit.
    for (const QString &image : { plain, ciso, gcz }) {
        const Run r = runTool({ QStringLiteral("--verify"), image });
        QCOMPARE(r.code, 0);
        QCOMPARE(hashLines(r.out), expected);
        // Each container must report the same total byte count, the full disc's size.
        QVERIFY2(r.out.contains("size:    1459978240 bytes\n"), r.out.constData());
        QVERIFY2(r.out.endsWith("\nintact\n"), r.out.constData());
        QVERIFY2(!r.out.contains("note:"), r.out.constData());
    }
    // The three full-size images are deleted here, rather than left in m_dir until the end.
    QVERIFY(QFile::remove(plain) && QFile::remove(ciso) && QFile::remove(gcz));
}

void TestDiscTools::verifySaysWhatCannotMatchADatabase_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QByteArray>("note");
    // The demo disc is shorter than a full disc, so --verify still succeeds but adds the trimmed
    // note just before "intact".
    QTest::newRow("trimmed") << image("demo.iso", DiscBuilder::demoDisc())
                             << QByteArray("note:    This image is trimmed, shorter than a full disc, so these hashes "
                                           "cannot match a dump database's.\n");
    // The NKit GCZ gets the NKit note instead. Its fixture name differs from pal.gcz because its
    // disc differs.
    QTest::newRow("NKit") << image("nkit.gcz", DiscBuilder::demoDisc(), "nkit gcz")
                          << QByteArray("note:    This image is NKit-processed: its padding is not the disc's, so "
                                        "these hashes cannot match a dump database's.\n");
}

void TestDiscTools::verifySaysWhatCannotMatchADatabase()
{
    QFETCH(QString, image);
    QFETCH(QByteArray, note);
    const Run r = runTool({ QStringLiteral("--verify"), image });
    QCOMPARE(r.code, 0);
    // The note must be the next-to-last line, followed directly by the verdict.
    QVERIFY2(r.out.endsWith(note + "intact\n"), r.out.constData());
}

void TestDiscTools::verifyOfACutImageSaysIncomplete()
{
    // An image one byte short of its last file: the verdict's judgement,
    // with its numbers, not a file said to lie outside a shorter disc.
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    const DiscBuilder::Image built(disc);
    // last ends up as the file entry whose end lies furthest out, starting from a
    // default-constructed Placed.
    DiscBuilder::Placed last;
    for (const DiscBuilder::Placed &e : built.entries()) {
        if (!e.isDir && e.offset + e.size > last.offset + last.size)
            last = e;
    }
    const QString path = image("outside.iso", disc);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The image is cut to one byte short of that end.
    QVERIFY(f.resize(qint64(last.offset + last.size - 1)));
    f.close();
    // The message comes from the library's own verdict. The --verify output must end with it,
    // after "INCOMPLETE: ".
    const QString judged = DiscImage::inspect(path).error;
    QCOMPARE(judged, QStringLiteral("That image is incomplete: 1 byte of its %1 are missing from its end. It is "
                                    "most likely an unfinished download or copy; download or copy it again.")
                         .arg(sizeWords(qint64(last.offset + last.size))));
    const Run r = runTool({ QStringLiteral("--verify"), path });
    QCOMPARE(r.code, 1);
    // The leading newline requires the verdict to sit on its own line, and hashLines requires that
    // no hash was printed.
    QVERIFY2(r.out.endsWith(("\nINCOMPLETE: " + judged + "\n").toUtf8()), r.out.constData());
    QVERIFY(hashLines(r.out).isEmpty());
}

void TestDiscTools::verifyPipedPrintsTheResultAlone()
{
    // Standard output and standard error both go to pipes: no progress in
    // either, only the result.
    const Run r = runTool({ QStringLiteral("--verify"), image("piped.iso", DiscBuilder::demoDisc()) });
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith("image:   ") && r.out.endsWith("\nintact\n"), r.out.constData());
    // No line may end in '%', so no progress is printed when standard output is a pipe, and
    // standard error must stay empty.
    for (const QByteArray &line : r.out.split('\n'))
        QVERIFY2(!line.endsWith('%'), r.out.constData());
    QCOMPARE(r.err, QByteArray());
}

void TestDiscTools::verifyInterruptedSaysCancelled()
{
    QProcess p;
    quietEnvironment(p);
    // The bulk image is used here so that reading it takes long enough for the signal to land.
    p.start(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--verify"), image("bulk.iso", bulkDisc()) });
    // Piped, it prints nothing until the end: the signal lands while it reads.
    QVERIFY(p.waitForStarted());
    // The 300 ms pause lets the reading get under way before SIGINT is sent.
    QTest::qWait(300);
    ::kill(pid_t(p.processId()), SIGINT);
    const Run r = finish(p);
    // Exit code 0 means the reading finished first, so the case is skipped.
    if (r.code == 0)
        QSKIP("the reading ended before the signal landed");
    QCOMPARE(r.code, 1);
    // An interrupted --verify ends its output with "cancelled" and the signal's name, not a FAILED
    // or DAMAGED verdict.
    QVERIFY2(r.out.endsWith("cancelled: interrupted by SIGINT\n"), r.out.constData());
}

// The macro makes a main that creates no QApplication and runs all the slots above on one
// TestDiscTools object.
QTEST_APPLESS_MAIN(TestDiscTools)
#include "tst_disctools.moc"
