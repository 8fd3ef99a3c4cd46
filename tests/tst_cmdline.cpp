/*
 * Tests parseCommandLine and chooseMode in the test process, and the built program by running it.
 * parseCommandLine turns an argument list into a CommandLine holding an outcome, an INI path and
 * option values; chooseMode then picks one Mode from it, and the data rows pin down which option
 * wins when several are given. The other cases run the real executable under the offscreen
 * platform and a C.UTF-8 locale, and compare its exit code, its whole standard output byte for
 * byte and an empty standard error. pathsReport works on a copy of the program in a temporary
 * folder, because the game folder is the folder holding the running program.
 */
#include "app/cmdline.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Lets Mode be used as a QTest data column; the Outcome columns below use int instead.
Q_DECLARE_METATYPE(Mode)

namespace {

// The exact bytes the program prints for help and after an unknown-option line, so any change to
// its help text must be made here too.
const char kUsage[] =
    "usage: pellmell-settings [pellmell.ini] [--paths] [--selftest] [--version]\n"
    "                         [--inspect image] [--extract image dir]\n"
    "                         [--verify image] [--selftest-extract image]\n"
    "                         [--lang xx] [--langs]\n"
    "                         [--screenshot out.png [--screenshot-tab N[.N]]\n"
    "                                              [--screenshot-size WxH]\n"
    "                                              [--screenshot-help key]\n"
    "                                              [--screenshot-expand]]\n"
    "\n"
    "With no path, pellmell.ini in the folder holding the game is used, and\n"
    "created on the first save from pellmell.ini.example if one is there.\n"
    "\n"
    "--lang takes de, es, fr or en and overrides the system locale. It is the\n"
    "interface language of this window only; the game's own language is the\n"
    "Language setting on the Game tab, and the two are unrelated.\n";

// The defaults remain when the program does not finish in time, so such a run fails every
// comparison, starting with the exit code of -1.
struct Run
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen lets the program run without a display; LANG C.UTF-8 with LANGUAGE and LC_ALL
    // removed keeps the system locale from translating the compared output.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A minute is allowed; on timeout the empty Run is returned and no output is read.
    if (!p.waitForFinished(60000))
        return {};
    return { p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError() };
}

// The game folder is the folder holding the running program, so each case
// gets a real copy of it.
QString installCopy(const QString &folder)
{
    // The copy keeps the program's own name inside the folder, which the --paths report then shows
    // as the executable.
    const QString target = folder + QLatin1String("/pellmell-settings");
    if (!QFile::copy(QStringLiteral(PM_EXECUTABLE), target))
        return QString();
    // Adds the owner execute bit in case the copy lost it.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
    return target;
}

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    // A short write counts as failure, so a caller's QVERIFY catches a partly written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    return true;
}

// Maps the field name from a data row to the matching CommandLine member; an unknown name gives
// "?", which fails the comparison unless the expected text is also "?".
QString valueOf(const CommandLine &cl, const QString &field)
{
    if (field == QLatin1String("screenshot"))
        return cl.screenshotFile;
    if (field == QLatin1String("lang"))
        return cl.language;
    if (field == QLatin1String("inspect"))
        return cl.inspectImage;
    if (field == QLatin1String("extractDir"))
        return cl.extractDir;
    if (field == QLatin1String("verify"))
        return cl.verifyImage;
    if (field == QLatin1String("selftestExtract"))
        return cl.selftestExtractImage;
    return QStringLiteral("?");
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void unknownOrIncomplete_data();
    void unknownOrIncomplete();
    void usageText();
    void version_data();
    void version();
    void pathsReport_data();
    void pathsReport();
    void catalogues();
};

void TestCommandLine::parsing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("iniPath");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QString>("value"); // field=text: the one value the case is about

    // Splits on spaces and drops empty parts, so each row can be written as one string.
    auto l = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
    QTest::newRow("nothing") << QStringList() << Mode::Window << QString() << 0 << "screenshot=";
    QTest::newRow("ini path") << l("my.ini") << Mode::Window << "my.ini" << 0 << "screenshot=";
    QTest::newRow("second path wins") << l("a.ini b.ini") << Mode::Window << "b.ini" << 0 << "screenshot=";
    QTest::newRow("paths") << l("--paths x.ini") << Mode::Paths << "x.ini" << 0 << "screenshot=";
    QTest::newRow("langs before paths") << l("--paths --langs") << Mode::Langs << QString() << 0 << "screenshot=";
    // Precedence shown by the rows: --langs beats --paths, and --stress-resize beats --selftest,
    // taking 40 rounds when no number follows.
    QTest::newRow("stress default before selftest") << l("--stress-resize --selftest") << Mode::StressResize << QString() << 40 << "screenshot=";
    QTest::newRow("stress count") << l("--stress-resize 7") << Mode::StressResize << QString() << 7 << "screenshot=";
    // A count of 0, a word or a number too large switches stress mode off and leaves the rounds at
    // 0.
    QTest::newRow("stress zero is off") << l("--stress-resize 0 --selftest") << Mode::Selftest << QString() << 0 << "screenshot=";
    QTest::newRow("stress word is off") << l("--stress-resize many") << Mode::Window << QString() << 0 << "screenshot=";
    QTest::newRow("stress too large is off") << l("--stress-resize 99999999999") << Mode::Window << QString() << 0 << "screenshot=";
    QTest::newRow("screenshot") << l("--screenshot out.png --screenshot-tab 2.1") << Mode::Screenshot << QString() << 0 << "screenshot=out.png";
    QTest::newRow("selftest before screenshot") << l("--screenshot a.png --selftest") << Mode::Selftest << QString() << 0 << "screenshot=a.png";
    // A value is taken whatever it looks like, even another option, so --paths here becomes the
    // screenshot file and no Paths mode results.
    QTest::newRow("value taken whatever it looks like") << l("--screenshot --paths") << Mode::Screenshot << QString() << 0 << "screenshot=--paths";
    QTest::newRow("later value wins") << l("--lang de --lang fr") << Mode::Window << QString() << 0 << "lang=fr";
    // Among the image modes the rows pin this order: inspect beats extract, extract beats verify,
    // and verify beats selftest-extract.
    QTest::newRow("inspect") << l("--inspect d.iso --paths") << Mode::Inspect << QString() << 0 << "inspect=d.iso";
    QTest::newRow("inspect before extract") << l("--extract d.iso out --inspect e.iso") << Mode::Inspect << QString() << 0 << "inspect=e.iso";
    QTest::newRow("extract before selftest-extract") << l("--selftest-extract s.iso --extract d.iso out") << Mode::Extract << QString() << 0 << "extractDir=out";
    QTest::newRow("verify after extract") << l("--verify v.gcz --extract d.iso out") << Mode::Extract << QString() << 0 << "verify=v.gcz";
    QTest::newRow("verify before selftest-extract") << l("--selftest-extract s.iso --verify v.gcz") << Mode::Verify << QString() << 0 << "verify=v.gcz";
    QTest::newRow("selftest-extract") << l("--selftest-extract s.iso") << Mode::SelftestExtract << QString() << 0 << "selftestExtract=s.iso";
    // The rows show three handlings: the -psn_ argument drops the path after it,
    // -NSDocumentRevisionsDebugMode swallows YES but keeps a.ini, and -AppleLanguages takes no
    // value when an option follows.
    QTest::newRow("psn with file ignored") << l("-psn_0_12345 some.ini") << Mode::Window << QString() << 0 << "screenshot=";
    QTest::newRow("NS option with value ignored") << l("-NSDocumentRevisionsDebugMode YES a.ini") << Mode::Window << "a.ini" << 0 << "screenshot=";
    QTest::newRow("Apple option before an option") << l("-AppleLanguages --paths") << Mode::Paths << QString() << 0 << "screenshot=";
}

void TestCommandLine::parsing()
{
    QFETCH(QStringList, args);
    QFETCH(Mode, mode);
    QFETCH(QString, iniPath);
    QFETCH(int, rounds);
    QFETCH(QString, value);

    // The parser runs without any QApplication, as this test binary creates none.
    const CommandLine cl = parseCommandLine(args);
    QCOMPARE(int(cl.outcome), int(CommandLine::Outcome::Run));
    QCOMPARE(int(chooseMode(cl)), int(mode));
    QCOMPARE(cl.iniPath, iniPath);
    QCOMPARE(cl.stressRounds, rounds);
    // The text before the first '=' names the field and the rest is its expected value, so
    // "screenshot=" expects an empty screenshot file.
    QCOMPARE(valueOf(cl, value.section(QLatin1Char('='), 0, 0)), value.section(QLatin1Char('='), 1));
}

void TestCommandLine::unknownOrIncomplete_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reported"); // empty: help

    // A lone dash and wrong case are reported as unknown; of help and an unknown option, whichever
    // comes first decides.
    QTest::newRow("dash alone") << QStringList{ "-" } << "-";
    QTest::newRow("unknown") << QStringList{ "--frobnicate", "--paths" } << "--frobnicate";
    QTest::newRow("case matters") << QStringList{ "--PATHS" } << "--PATHS";
    QTest::newRow("unknown before help") << QStringList{ "--nope", "--help" } << "--nope";
    QTest::newRow("help before unknown") << QStringList{ "-h", "--nope" } << QString();
    // Help stops reading, so the --lang missing its value after it is never reported.
    QTest::newRow("help stops reading") << QStringList{ "--help", "--lang" } << QString();
    for (const char *opt : { "--screenshot", "--lang", "--inspect", "--verify", "--selftest-extract", "--screenshot-tab",
                             "--screenshot-size", "--screenshot-help" })
        QTest::newRow(opt) << QStringList{ "--paths", QString::fromLatin1(opt) } << QString::fromLatin1(opt);
    // --extract needs both the image and the folder, so one value is not enough.
    QTest::newRow("extract with one value") << QStringList{ "--extract", "d.iso" } << "--extract";
}

void TestCommandLine::unknownOrIncomplete()
{
    QFETCH(QStringList, args);
    QFETCH(QString, reported);

    const CommandLine cl = parseCommandLine(args);
    if (reported.isEmpty()) {
        QCOMPARE(int(cl.outcome), int(CommandLine::Outcome::Help));
    } else {
        QCOMPARE(int(cl.outcome), int(CommandLine::Outcome::UnknownOption));
        QCOMPARE(cl.unknownOption, reported);
    }

    // The program itself: exit code, the whole output, and a silent standard error.
    const Run r = runProgram(QStringLiteral(PM_EXECUTABLE), args);
    // Help exits with 0 and an unknown option with 2; both write to standard output only.
    QCOMPARE(r.code, reported.isEmpty() ? 0 : 2);
    const QByteArray expected = reported.isEmpty()
        ? QByteArray(kUsage)
        : "unknown option: " + reported.toUtf8() + '\n' + kUsage;
    QCOMPARE(r.out, expected);
    QCOMPARE(r.err, QByteArray());
}

void TestCommandLine::usageText()
{
    const Run r = runProgram(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--help") });
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QByteArray(kUsage));
    QCOMPARE(r.err, QByteArray());
}

// The name and the version the build was made with, and nothing else runs.
void TestCommandLine::version_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("outcome");

    // Outcome has no metatype declared here, so the column holds its int value.
    const int version = int(CommandLine::Outcome::Version);
    QTest::newRow("alone") << QStringList{ "--version" } << version;
    QTest::newRow("stops reading") << QStringList{ "--version", "--nope", "--paths" } << version;
    QTest::newRow("after a mode") << QStringList{ "--langs", "--version" } << version;
    QTest::newRow("help first") << QStringList{ "--help", "--version" } << int(CommandLine::Outcome::Help);
    QTest::newRow("unknown first") << QStringList{ "--nope", "--version" } << int(CommandLine::Outcome::UnknownOption);
}

void TestCommandLine::version()
{
    QFETCH(QStringList, args);
    QFETCH(int, outcome);

    QCOMPARE(int(parseCommandLine(args).outcome), outcome);
    // Only Version rows run the program; the other rows just check that help or the unknown option
    // comes first.
    if (outcome != int(CommandLine::Outcome::Version))
        return;
    const Run r = runProgram(QStringLiteral(PM_EXECUTABLE), args);
    QCOMPARE(r.code, 0);
    // The expected line joins the program name with the build's PM_VERSION by string literal
    // concatenation.
    QCOMPARE(r.out, QByteArray("pellmell-settings " PM_VERSION "\n"));
    QCOMPARE(r.err, QByteArray());
}

void TestCommandLine::pathsReport_data()
{
    QTest::addColumn<bool>("withIni");
    QTest::addColumn<bool>("withExample");
    // With 0 no game file is written; 1 writes a script without the execute bit and 2 with it.
    QTest::addColumn<int>("game"); // 0 none, 1 not executable, 2 executable

    QTest::newRow("bare folder") << false << false << 0;
    QTest::newRow("example, game not executable") << false << true << 1;
    QTest::newRow("everything") << true << true << 2;
}

void TestCommandLine::pathsReport()
{
    QFETCH(bool, withIni);
    QFETCH(bool, withExample);
    QFETCH(int, game);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Symbolic links in the temporary path are resolved, so the expected text is built from the
    // resolved folder.
    const QString root = QDir(dir.path()).canonicalPath();
    const QString exe = installCopy(root);
    QVERIFY(!exe.isEmpty());
    if (withIni)
        QVERIFY(writeFile(root + "/pellmell.ini", "[display]\n"));
    if (withExample)
        QVERIFY(writeFile(root + "/pellmell.ini.example", "# example\n"));
    if (game)
        QVERIFY(writeFile(root + "/pellmell", "#!/bin/sh\n", game == 2));

    const Run r = runProgram(exe, { QStringLiteral("--paths") });
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QByteArray());

    QByteArray expected;
    expected += "executable:   " + root.toUtf8() + '\n';
    expected += "game folder:  " + root.toUtf8() + '\n';
    // A missing INI file is still reported at its path, followed by three spaces and the note.
    expected += "pellmell.ini: " + root.toUtf8() + "/pellmell.ini" + (withIni ? "" : "   (not there yet)") + '\n';
    expected += "seed from:    "
        + (withExample ? root.toUtf8() + "/pellmell.ini.example" : QByteArray("(no pellmell.ini.example found)")) + '\n';
    // Each game state has its own line: the path when executable, a note when not executable, and
    // a note naming the folder when absent.
    if (game == 2)
        expected += "game:         " + root.toUtf8() + "/pellmell\n";
    else if (game == 1)
        expected += "game:         " + root.toUtf8() + "/pellmell is not executable.\n";
    else
        expected += "game:         pellmell is not in " + root.toUtf8() + ".\n";
    QCOMPARE(r.out, expected);

    // An INI path given on the command line is reported as given, and the
    // example is looked for beside it first.
    QVERIFY(QDir(root).mkdir("elsewhere"));
    QVERIFY(writeFile(root + "/elsewhere/pellmell.ini.example", "# near\n"));
    const Run r2 = runProgram(exe, { root + "/elsewhere/my.ini", QStringLiteral("--paths") });
    // Only these two lines are checked for the second run, so the rest of its report is not
    // compared.
    QVERIFY(r2.out.contains("pellmell.ini: " + root.toUtf8() + "/elsewhere/my.ini   (not there yet)\n"));
    QVERIFY(r2.out.contains("seed from:    " + root.toUtf8() + "/elsewhere/pellmell.ini.example\n"));
}

void TestCommandLine::catalogues()
{
    const Run r = runProgram(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--langs") });
    // Each bundled catalogue is listed with a sample translation and the list ends with PASS; en
    // has no catalogue and does not appear.
    QCOMPARE(r.out,
             QByteArray("  de  loaded  \"Display\" -> \"Anzeige\"\n"
                        "  es  loaded  \"Display\" -> \"Pantalla\"\n"
                        "  fr  loaded  \"Display\" -> \"Affichage\"\n"
                        "\nPASS\n"));
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QByteArray());
}

// No QApplication is created in this process; the program runs start their own.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_cmdline.moc"
