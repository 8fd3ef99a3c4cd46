/*
 * Turns the program's arguments into a CommandLine record, picks one Mode from that record, prints
 * the usage and version texts, and screens raw arguments for bytes that do not survive decoding.
 * parseCommandLine reads left to right and overwrites fields, so a repeated option keeps its later
 * value. "--help", "--version" and any unknown option end the walk at once and set the Outcome.
 * chooseMode reads only the filled record, by a fixed precedence. In main.cpp both run once before
 * the application exists, to choose a headless platform, and again on the application's arguments.
 */
#include "app/cmdline.h"

#include "app/out.h"

#include <QFile>

namespace {

// For these names, a following argument that does not start with '-' is taken as their value and
// skipped, so neither one becomes the ini path.
bool isMacLaunchArgument(const QString &arg)
{
    return arg.startsWith(QLatin1String("-Apple")) || arg.startsWith(QLatin1String("-NS"))
        || arg.startsWith(QLatin1String("-psn_"));
}

} // namespace

CommandLine parseCommandLine(const QStringList &args)
{
    CommandLine cl;
    const int n = int(args.size());
    // An option that takes values consumes the next arguments whatever they look
    // like; without enough of them it is not recognised at all.
    auto has = [&](int i, int count) { return i + count < n; };

    // has(i, count) holds when count more arguments follow position i. An option short of its
    // values falls through to the '-' test below and ends the walk as unknown: with ["--extract",
    // "a.iso"], 0 + 2 < 2 is false.
    for (int i = 0; i < n; ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--paths")) {
            cl.paths = true;
        } else if (a == QLatin1String("--selftest")) {
            cl.selftest = true;
        } else if (a == QLatin1String("--screenshot") && has(i, 1)) {
            cl.screenshotFile = args.at(++i);
        } else if (a == QLatin1String("--screenshot-tab") && has(i, 1)) {
            cl.screenshotTabs = args.at(++i);
        } else if (a == QLatin1String("--screenshot-size") && has(i, 1)) {
            cl.screenshotSize = args.at(++i);
        } else if (a == QLatin1String("--screenshot-help") && has(i, 1)) {
            cl.screenshotHelp = args.at(++i);
        } else if (a == QLatin1String("--screenshot-expand")) {
            cl.screenshotExpand = true;
        } else if (a == QLatin1String("--stress-resize")) {
            // Given alone, 40 rounds. A following non-option is read as the count, and text that
            // is not a base-10 integer gives 0, which chooseMode reads as not asked. "-5" starts
            // with '-', so it is not taken as the count and then ends the walk as unknown.
            cl.stressRounds = 40;
            if (has(i, 1) && !args.at(i + 1).startsWith(QLatin1Char('-'))) {
                bool ok = false;
                const int rounds = args.at(++i).toInt(&ok, 10);
                cl.stressRounds = ok ? rounds : 0;
            }
        } else if (a == QLatin1String("--lang") && has(i, 1)) {
            cl.language = args.at(++i);
        } else if (a == QLatin1String("--langs")) {
            cl.langs = true;
        } else if (a == QLatin1String("--inspect") && has(i, 1)) {
            cl.inspectImage = args.at(++i);
        } else if (a == QLatin1String("--extract") && has(i, 2)) {
            cl.extractImage = args.at(++i);
            cl.extractDir = args.at(++i);
        } else if (a == QLatin1String("--verify") && has(i, 1)) {
            cl.verifyImage = args.at(++i);
        } else if (a == QLatin1String("--selftest-extract") && has(i, 1)) {
            cl.selftestExtractImage = args.at(++i);
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Returns at once: arguments after it are never read, so an unknown option after
            // "--help" still shows help.
            cl.outcome = CommandLine::Outcome::Help;
            return cl;
        } else if (a == QLatin1String("--version")) {
            cl.outcome = CommandLine::Outcome::Version;
            return cl;
        } else if (isMacLaunchArgument(a)) {
            if (has(i, 1) && !args.at(i + 1).startsWith(QLatin1Char('-')))
                ++i;
        } else if (a.startsWith(QLatin1Char('-'))) {
            cl.outcome = CommandLine::Outcome::UnknownOption;
            cl.unknownOption = a;
            return cl;
        } else {
            // Any argument without a leading '-' is the ini path; with several, the last one wins.
            cl.iniPath = a;
        }
    }
    return cl;
}

Mode chooseMode(const CommandLine &cl)
{
    // Earlier tests win: "--langs --inspect x" runs Langs, and "--paths --selftest" runs Paths.
    if (cl.langs)
        return Mode::Langs;
    if (!cl.inspectImage.isEmpty())
        return Mode::Inspect;
    if (!cl.extractImage.isEmpty() || !cl.extractDir.isEmpty())
        return Mode::Extract;
    if (!cl.verifyImage.isEmpty())
        return Mode::Verify;
    if (!cl.selftestExtractImage.isEmpty())
        return Mode::SelftestExtract;
    if (cl.paths)
        return Mode::Paths;
    // Only a count above zero selects this mode, so "--stress-resize 0" or a count that failed to
    // parse falls on to the tests below.
    if (cl.stressRounds > 0)
        return Mode::StressResize;
    if (cl.selftest)
        return Mode::Selftest;
    if (!cl.screenshotFile.isEmpty())
        return Mode::Screenshot;
    return Mode::Window;
}

void usage()
{
    out() << "usage: pellmell-settings [pellmell.ini] [--paths] [--selftest] [--version]\n"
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
    out().flush();
}

void version()
{
    out() << "pellmell-settings " << PM_VERSION << '\n';
    out().flush();
}

QString argumentWithForeignBytes(int argc, const char *const argv[])
{
    // argv[0] is skipped. Each argument is decoded and encoded again, and a mismatch with the raw
    // bytes means the decoded text would name a different file.
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) != raw)
            return decoded;
    }
    return QString();
}
