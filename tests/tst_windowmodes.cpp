/*
 * Tests the window's command-line modes (screenshot, stress resize and self-test) and the line
 * splitting and line diff helpers behind them. Each mode is called in the same process through
 * capture, which points standard output at a temporary file so the exact printed text and exit
 * code can be checked. Screenshot tests mostly go through shoot, which reuses one image file and
 * loads it back for pixel comparison. initTestCase writes the ini file that the screenshot and
 * stress tests read, and QTest runs it before any test slot. The diff is checked against fixed
 * rows, against referenceDiff on random input and on one very long input, and the last test runs
 * the built tool as a separate process.
 */
#include "app/out.h"
#include "app/windowmodes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <vector>
#include <unistd.h>

namespace {

// Exit code and printed text of one mode run; code stays -1 when the temporary file could not be
// opened and the mode never ran.
struct Run
{
    int code = -1;
    QString output;
};

// Runs a mode with standard output sent to a file, and returns what it printed.
Run capture(const std::function<int()> &mode)
{
    Run run;
    QTemporaryFile file;
    if (!file.open())
        return run;
    // Flushing the out() stream and C stdio before the swap keeps earlier buffered text out of the
    // file.
    out().flush();
    std::fflush(stdout);
    // A copy of the real standard output is kept so it can be put back; after dup2, descriptor 1
    // refers to the temporary file, so every layer that writes to standard output lands there.
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    run.code = mode();
    // Flush again so everything the mode printed reaches the file before the descriptor is
    // restored.
    out().flush();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The mode wrote through the same open file description, which leaves the shared offset at the
    // end, so reading needs a seek back to the start.
    file.seek(0);
    run.output = QString::fromUtf8(file.readAll());
    return run;
}

// The file the self-test says it saved to, from its "saved:" line.
QString savedPathIn(const QString &output)
{
    // The leading line feed makes the label match only at the start of a line; the path runs to
    // the next line feed, so "\nsaved:  /t/x.ini\n" gives "/t/x.ini".
    const QLatin1String label("\nsaved:  ");
    const qsizetype at = output.indexOf(label);
    if (at < 0)
        return QString();
    const qsizetype from = at + label.size();
    return output.mid(from, output.indexOf(QLatin1Char('\n'), from) - from);
}

// The diff exactly as described: the whole table, no shortcuts. The mode's
// diff trims equal heads and tails first and must print the same lines.
QStringList referenceDiff(const QStringList &a, const QStringList &b)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // L[i][j] is the length of the longest common subsequence of a[i..] and b[j..]; the extra zero
    // row and column stand for empty tails, and the table takes (n+1)*(m+1) ints.
    std::vector<std::vector<int>> L(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            L[i][j] = a[i] == b[j] ? L[i + 1][j + 1] + 1 : std::max(L[i + 1][j], L[i][j + 1]);
    QStringList lines;
    qsizetype i = 0, j = 0;
    // Equal lines are matched as they come and print nothing, so only changes appear.
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            ++i;
            ++j;
        } else if (L[i + 1][j] < L[i][j + 1]) {
            lines << "  +" + b[j++];
        } else {
            lines << "  -" + a[i++];
        }
    }
    // Once one side is used up, the rest of the other is all removals or all additions.
    while (i < n)
        lines << "  -" + a[i++];
    while (j < m)
        lines << "  +" + b[j++];
    if (lines.isEmpty())
        lines << "  (identical)";
    return lines;
}

} // namespace

class TestWindowModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenshotWritesImage();
    void screenshotSize_data();
    void screenshotSize();
    void screenshotTabs();
    void screenshotHelp();
    void screenshotExpand();
    void screenshotUnknownHelpKey();
    void screenshotCannotWrite_data();
    void screenshotCannotWrite();
    void unreadableFileStopsTheMode();
    void stress_data();
    void stress();
    void splitKeepsEveryLine_data();
    void splitKeepsEveryLine();
    void diff_data();
    void diff();
    void diffMatchesTheFullTable();
    void hugeDiffStaysBounded();
    void selftest_data();
    void selftest();
    void selftestOnTheDemoFolder();

private:
    QImage shoot(const QString &tabs, const QString &size = QString(), const QString &help = QString(),
                 bool expand = false);

    // One temporary folder for the whole run holds the ini and every image, and is deleted with
    // the test object.
    QTemporaryDir dir;
    QString ini;
    // A comment, a section and a value; screenshotWritesImage compares the file against these
    // exact bytes to show it was only read.
    QByteArray iniBytes = "# mine\n[audio]\naudio = 0\n";
};

void TestWindowModes::initTestCase()
{
    QVERIFY(dir.isValid());
    ini = dir.filePath(QStringLiteral("pellmell.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(iniBytes);
}

// Removing the previous image first means a run that writes nothing cannot hand back an older
// picture. A nonzero exit gives a null image, which the callers check.
QImage TestWindowModes::shoot(const QString &tabs, const QString &size, const QString &help, bool expand)
{
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QFile::remove(file);
    const Run run = capture([&] { return screenshot(ini, file, tabs, size, help, expand); });
    if (run.code != 0)
        return QImage();
    return QImage(file);
}

void TestWindowModes::screenshotWritesImage()
{
    const QString file = dir.filePath(QStringLiteral("window.png"));
    const Run run = capture([&] { return screenshot(ini, file, QString(), QString(), QString(), false); });
    QCOMPARE(run.code, 0);
    // The whole output must be exactly one "wrote <path> (WxH)" line, and its numbers must match
    // the image on disk.
    static const QRegularExpression line(QStringLiteral("^wrote (.*) \\((\\d+)x(\\d+)\\)\n$"));
    const auto m = line.match(run.output);
    QVERIFY2(m.hasMatch(), qPrintable(run.output));
    QCOMPARE(m.captured(1), file);
    const QImage image(file);
    QCOMPARE(image.size(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    QVERIFY(image.width() >= 620);

    // The file it was given is only read.
    QFile f(ini);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), iniBytes);
    // No example file is created beside the ini either.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pellmell.ini.example"))));
}

void TestWindowModes::screenshotSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("width and height") << "700x500" << QSize(700, 500);
    // Empty parts between the x's are skipped, so "x700xx520x" leaves exactly the two numbers 700
    // and 520.
    QTest::newRow("empty parts dropped") << "x700xx520x" << QSize(700, 520);
    QTest::newRow("no x: ignored") << "700" << QSize();
    QTest::newRow("three parts: ignored") << "700x500x3" << QSize();
}

void TestWindowModes::screenshotSize()
{
    QFETCH(QString, size);
    QFETCH(QSize, expected);
    const QImage image = shoot(QString(), size);
    QVERIFY(!image.isNull());
    // Sizes that do not split into two parts must give the same image size as a shot with no size
    // at all.
    if (expected.isValid())
        QCOMPARE(image.size(), expected);
    else
        QCOMPARE(image.size(), shoot(QString()).size());
}

void TestWindowModes::screenshotTabs()
{
    // Images are compared pixel for pixel; the Display picture doubles as the one for tab 0.
    const QImage display = shoot(QString());
    const QImage audio = shoot(QStringLiteral("1"));
    const QImage controls = shoot(QStringLiteral("2"));
    QVERIFY(!display.isNull() && !audio.isNull() && !controls.isNull());
    QVERIFY(audio != display);
    QVERIFY(controls != audio);
    // One number leaves the inner tabs on their first page; a second picks one.
    QCOMPARE(shoot(QStringLiteral("2.0")), controls);
    QVERIFY(shoot(QStringLiteral("2.1")) != controls);
    // A part that is no number counts as 0; a tab that does not exist is not chosen.
    QCOMPARE(shoot(QStringLiteral("x")), display);
    QCOMPARE(shoot(QStringLiteral("9")), display);
    // A leading dot leaves an empty first part, which is read as 0 like any other part that is not
    // a number.
    QCOMPARE(shoot(QStringLiteral(".1")), shoot(QStringLiteral("0.1")));
}

void TestWindowModes::screenshotHelp()
{
    // The help view must keep the window size yet change the picture.
    const QImage plain = shoot(QStringLiteral("1"));
    const QImage help = shoot(QStringLiteral("1"), QString(), QStringLiteral("PELLMELL_AUDIO"));
    QVERIFY(!help.isNull());
    QCOMPARE(help.size(), plain.size());
    QVERIFY(help != plain);
}

void TestWindowModes::screenshotExpand()
{
    // The Game tab's Advanced box opens only when asked to.
    const QImage closed = shoot(QStringLiteral("3"));
    const QImage open = shoot(QStringLiteral("3"), QString(), QString(), true);
    QVERIFY(!closed.isNull() && !open.isNull());
    QCOMPARE(open.size(), closed.size());
    QVERIFY(open != closed);
    // A second closed shot matches the first, so the same arguments give the same picture and the
    // earlier expanded run left nothing behind.
    QCOMPARE(shoot(QStringLiteral("3")), closed);
}

void TestWindowModes::screenshotUnknownHelpKey()
{
    const QString file = dir.filePath(QStringLiteral("nohelp.png"));
    // An unknown setting name fails before anything is drawn: exit 1, one exact line, and no file.
    const Run run = capture([&] { return screenshot(ini, file, QString(), QString(), QStringLiteral("nope"), false); });
    QCOMPARE(run.code, 1);
    QCOMPARE(run.output, QStringLiteral("no setting called nope\n"));
    QVERIFY(!QFile::exists(file));
}

void TestWindowModes::screenshotCannotWrite_data()
{
    QTest::addColumn<QString>("name");
    // A folder that does not exist, and a suffix no image writer handles.
    QTest::newRow("missing folder") << "missing/shot.png";
    QTest::newRow("unknown format") << "shot.notanimage";
}

void TestWindowModes::screenshotCannotWrite()
{
    QFETCH(QString, name);
    const QString file = dir.filePath(name);
    const Run run = capture([&] { return screenshot(ini, file, QString(), QString(), QString(), false); });
    QCOMPARE(run.code, 1);
    QCOMPARE(run.output, QStringLiteral("could not write %1\n").arg(file));
    QVERIFY(!QFile::exists(file));
}

void TestWindowModes::unreadableFileStopsTheMode()
{
    // A folder where the file should be: the window would raise a warning box
    // that nobody closes here.
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = dir.filePath(QStringLiteral("unread.png"));
    // The message names only the file name, and the reason after it varies, so only the start and
    // the final line feed are checked.
    const QString expected = QStringLiteral("could not read folder.ini: ");
    Run run = capture([&] { return screenshot(folder, file, QString(), QString(), QString(), false); });
    QCOMPARE(run.code, 1);
    QVERIFY2(run.output.startsWith(expected) && run.output.endsWith('\n'), qPrintable(run.output));
    QVERIFY(!QFile::exists(file));
    // The same folder also stops stress mode and the self-test; the self-test prints its header
    // first, so its message follows a line feed and the run ends in FAIL.
    run = capture([&] { return stressResize(folder, 2); });
    QCOMPARE(run.code, 1);
    QVERIFY2(run.output.startsWith(expected), qPrintable(run.output));
    run = capture([&] { return ::selftest(folder); });
    QCOMPARE(run.code, 1);
    QVERIFY2(run.output.contains("\n" + expected) && run.output.endsWith("\nFAIL\n"), qPrintable(run.output));
}

void TestWindowModes::stress_data()
{
    QTest::addColumn<int>("rounds");
    QTest::newRow("a few") << 3;
    QTest::newRow("the default forty") << 40;
}

void TestWindowModes::stress()
{
    QFETCH(int, rounds);
    const Run run = capture([&] { return stressResize(ini, rounds); });
    // Anchored at both ends, so the report line and PASS must be the whole output.
    static const QRegularExpression report(
        QStringLiteral("^rounds (\\d+)  resize events (\\d+)  worst single request (\\d+)\nPASS\n$"));
    const auto m = report.match(run.output);
    QVERIFY2(m.hasMatch(), qPrintable(run.output));
    QCOMPARE(run.code, 0);
    QCOMPARE(m.captured(1).toInt(), rounds);
    // Every request resized the window at least once, and none cascaded.
    QVERIFY(m.captured(2).toInt() >= rounds);
    QVERIFY(m.captured(3).toInt() >= 1);
    // Ten is the test's limit on resize events caused by any single size request.
    QVERIFY(m.captured(3).toInt() <= 10);
}

void TestWindowModes::splitKeepsEveryLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Input is split only on line feeds: empty input is one empty line, a trailing line feed adds
    // a final empty line, and carriage returns stay in the line.
    QTest::newRow("nothing: one empty line") << QByteArray() << QStringList{""};
    QTest::newRow("trailing line feed") << QByteArray("a\nb\n") << QStringList{"a", "b", ""};
    QTest::newRow("carriage returns stay") << QByteArray("a\r\nb") << QStringList{"a\r", "b"};
    QTest::newRow("empty lines kept") << QByteArray("\n\n") << QStringList{"", "", ""};
    QTest::newRow("UTF-8") << QByteArray("t\xc3\xa9") << QStringList{QString::fromUtf8("t\xc3\xa9")};
}

void TestWindowModes::splitKeepsEveryLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(bytes), lines);
}

// The last empty string in a row stands for a final line feed, as splitLines produces it.
void TestWindowModes::diff_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("identical") << QStringList{"x", ""} << QStringList{"x", ""} << QStringList{"  (identical)"};
    QTest::newRow("tie: source line first") << QStringList{"x"} << QStringList{"y"}
                                            << QStringList{"  -x", "  +y"};
    QTest::newRow("line added at the end") << QStringList{"[a]", ""} << QStringList{"[a]", "k = 1", ""}
                                           << QStringList{"  +k = 1"};
    QTest::newRow("trailing line feed lost") << QStringList{"a", ""} << QStringList{"a"} << QStringList{"  -"};
    QTest::newRow("carriage return is part of the line")
        << QStringList{"a\r", "b\r", ""} << QStringList{"a\r", "b", ""} << QStringList{"  -b\r", "  +b"};
    QTest::newRow("value changed in the middle")
        << QStringList{"[d]", "k = 1", "z", ""} << QStringList{"[d]", "k = 2", "z", ""}
        << QStringList{"  -k = 1", "  +k = 2"};
    QTest::newRow("missing source: one empty line") << QStringList{""} << QStringList{"[d]", "k = 2", ""}
                                                    << QStringList{"  +[d]", "  +k = 2"};
    // The common run a, b, c (length 3) beats keeping m (length 1), so m is removed at the top and
    // added at the bottom.
    QTest::newRow("moved line: the longer run stays")
        << QStringList{"m", "a", "b", "c"} << QStringList{"a", "b", "c", "m"} << QStringList{"  -m", "  +m"};
}

void TestWindowModes::diff()
{
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QFETCH(QStringList, expected);
    // The mode's diff and the full-table reference must both give each row.
    QCOMPARE(lineDiff(a, b), expected);
    QCOMPARE(referenceDiff(a, b), expected);
}

void TestWindowModes::diffMatchesTheFullTable()
{
    // Small alphabets make many ties and repeated lines, where a shortcut
    // would show.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 3000; ++round) {
        auto make = [&] {
            QStringList lines;
            const int n = int(random.bounded(9));
            for (int i = 0; i < n; ++i)
                lines << QString(QChar('a' + random.bounded(3)));
            return lines;
        };
        const QStringList a = make();
        const QStringList b = make();
        QCOMPARE(lineDiff(a, b), referenceDiff(a, b));
    }
}

void TestWindowModes::hugeDiffStaysBounded()
{
    // Every line changed in a long file: a full table would take gigabytes.
    QStringList a, b;
    // Only the last line is shared, so the reference table would need about 30001 × 30001 ints,
    // roughly 3.6 GB. Each step before the shared line is a tie, which removes first, so all 30000
    // removals come before all 30000 additions and the equal tail adds nothing.
    for (int i = 0; i < 30000; ++i) {
        a << QStringLiteral("a%1").arg(i);
        b << QStringLiteral("b%1").arg(i);
    }
    a << "same";
    b << "same";
    const QStringList diff = lineDiff(a, b);
    QCOMPARE(diff.size(), 60000);
    QCOMPARE(diff.first(), QStringLiteral("  -a0"));
    QCOMPARE(diff.last(), QStringLiteral("  +b29999"));
}

void TestWindowModes::selftest_data()
{
    QTest::addColumn<QByteArray>("source"); // empty: no file at all
    QTest::addColumn<bool>("tempWritable");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("expected"); // lines that must be in the output, in order

    // The ten values the self-test sets, each expected to read back as ok after its reload.
    const QStringList reloadedOk{"  res_scale = 2.5  ok",      "  aniso = 16  ok",
                                 "  key_a = Q  ok",            "  pad_deadzone = 0.25  ok",
                                 "  overlay = menu  ok",       "  aspect = 5:4  ok",
                                 "  fullscreen = 0  ok",       "  textures = packs/hd pitch  ok",
                                 "  texture_pack = hd pitch  ok", "  texture_dump = 1  ok"};

    // With no file the source side of the diff is empty, so saved lines appear as additions; only
    // the first two are checked.
    QTest::newRow("no file yet: the diff adds every line")
        << QByteArray() << true << 0
        << (QStringList{"before:", "  key_a = X", "  overlay = 0", "after reload:"} + reloadedOk
            + QStringList{"diff (source -> saved):", "  +[display]", "  +res_scale = 2.5", "PASS"});

    // aniso is at its default, so it is not written and the file is unchanged.
    QTest::newRow("all ten values already there")
        << QByteArray("[display]\nres_scale = 2.5\naspect = 5:4\nfullscreen = 0\n"
                      "[input]\nkey_a = Q\npad_deadzone = 0.25\n[debug]\noverlay = menu\n"
                      "[paths]\ntextures = packs/hd pitch\ntexture_pack = hd pitch\ntexture_dump = 1\n")
        << true << 0
        << (QStringList{"  res_scale = 2.5", "  texture_dump = 1", "after reload:"} + reloadedOk
            + QStringList{"diff (source -> saved):", "  (identical)", "PASS"});

    // Carriage returns and bytes that are not UTF-8 must survive: the diff shows only res_scale,
    // still ending in its carriage return.
    QTest::newRow("unknown keys and legacy bytes kept")
        << QByteArray("; caf\xe9 au lait\r\n[display]\r\nmystery = \xff\xfe\r\nres_scale = 1\r\n"
                      "[elsewhere]\r\nwho = knows\r\n")
        << true << 0
        << (QStringList{"  res_scale = 1", "after reload:"} + reloadedOk
            + QStringList{"diff (source -> saved):", "  -res_scale = 1\r", "  +res_scale = 2.5\r", "PASS"});

    // The temporary folder is placed under the ini, which is a regular file, so the save fails
    // with exit 1.
    QTest::newRow("temporary folder cannot be written")
        << QByteArray("[display]\nres_scale = 1\n") << false << 1 << QStringList{"before:", "FAIL: save: "};
}

void TestWindowModes::selftest()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, tempWritable);
    QFETCH(int, code);
    QFETCH(QStringList, expected);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("pellmell.ini"));
    // An empty source row creates no file, and the check that the file was never written then
    // expects no bytes.
    if (!source.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
    // A file where the temporary folder should be fails even for root.
    const QString temp = tempWritable ? scratch.filePath(QStringLiteral("tmp"))
                                      : scratch.filePath(QStringLiteral("pellmell.ini/tmp"));
    QVERIFY(!tempWritable || QDir().mkpath(temp));
    // Only the mode sees the other temporary folder; capture's own file does not.
    const Run run = capture([&] {
        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.toUtf8());
        const int code = ::selftest(path);
        qputenv("TMPDIR", oldTemp);
        return code;
    });

    QCOMPARE(run.code, code);
    // Output starts with the mode's header and the source path.
    QVERIFY2(run.output.startsWith(QStringLiteral("pellmell-settings --selftest\nsource: %1\n").arg(path)),
             qPrintable(run.output));
    const QStringList lines = run.output.split('\n');
    qsizetype at = 0;
    // Each wanted entry is matched as a prefix, searching forward from just past the previous
    // match, so order matters but other lines may come between.
    for (const QString &want : expected) {
        while (at < lines.size() && !lines.at(at).startsWith(want))
            ++at;
        QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(want, run.output)));
        ++at;
    }

    // The file it was given is never written.
    QCOMPARE(readAll(path), source);
    if (!tempWritable)
        return;
    // Written into a fresh folder of its own inside the temporary folder,
    // under the name it reports.
    const QString savedPath = savedPathIn(run.output);
    QVERIFY2(savedPath.startsWith(temp + QLatin1String("/pellmell-settings-selftest-"))
                 && savedPath.endsWith(QLatin1String("/pellmell-settings-selftest.ini")),
             qPrintable(run.output));
    const QByteArray saved = readAll(savedPath);
    QVERIFY(!saved.isEmpty());
    // Every line the window does not own comes through byte for byte.
    for (const QByteArray &line : source.split('\n')) {
        // res_scale is the one line these rows expect to change; split keeps carriage returns, so
        // every other line must come back with the same line ending.
        if (!line.startsWith("res_scale"))
            QVERIFY2(saved.contains(line), line.constData());
    }
}

void TestWindowModes::selftestOnTheDemoFolder()
{
    // The shipped layout: no pellmell.ini yet, the window starts from the
    // example beside the tool, and the source side of the diff is empty.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TMPDIR points at a fresh folder, so the saved copy lands there and is deleted with it.
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PM_DEMO_DIR "/pellmell-settings"), {QStringLiteral("--selftest")});
    // The child process gets up to a minute to finish.
    QVERIFY(p.waitForFinished(60000));
    const QString output = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY2(output.endsWith(QStringLiteral("\nPASS\n")), qPrintable(output));
    QVERIFY(output.contains(QStringLiteral("  pad_deadzone = 0.24\n"))); // the example's default
    QVERIFY(!output.contains(QStringLiteral("WRONG")));
    // The run must not create a pellmell.ini in the demo folder.
    QVERIFY(!QFile::exists(QStringLiteral(PM_DEMO_DIR "/pellmell.ini")));
    const QString saved = savedPathIn(output);
    QVERIFY2(saved.startsWith(temp.path() + QLatin1String("/pellmell-settings-selftest-")), qPrintable(output));
    QVERIFY(QFile::exists(saved));
}

QTEST_MAIN(TestWindowModes)
#include "tst_windowmodes.moc"
