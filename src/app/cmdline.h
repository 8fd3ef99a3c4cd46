#ifndef PELLMELL_CMDLINE_H
#define PELLMELL_CMDLINE_H

#include <QString>
#include <QStringList>

// What the command line asked for. Everything starts empty, false or zero; a
// value given twice keeps the later one.
struct CommandLine
{
    enum class Outcome { Run, Help, Version, UnknownOption };

    Outcome outcome = Outcome::Run;
    QString unknownOption;

    QString iniPath;
    bool paths = false;
    bool selftest = false;
    QString screenshotFile;
    QString screenshotTabs;
    QString screenshotSize;
    QString screenshotHelp;
    bool screenshotExpand = false;
    int stressRounds = 0;
    QString language;
    bool langs = false;
    QString inspectImage;
    QString extractImage;
    QString extractDir;
    QString verifyImage;
    QString selftestExtractImage;
};

enum class Mode {
    Langs,
    Inspect,
    Extract,
    Verify,
    SelftestExtract,
    Paths,
    StressResize,
    Selftest,
    Screenshot,
    Window,
};

// Reads the arguments after the program name, in order. Reading stops at
// "--help"/"-h", "--version" and at the first unrecognised option.
CommandLine parseCommandLine(const QStringList &args);

// The mode that runs, in the order of precedence; Window when none applies.
Mode chooseMode(const CommandLine &cl);

// The first argument (argv[1] on) whose bytes do not read back from the text
// they decode to, shown as decoded; empty when every one does. Such a name
// would silently become another path.
QString argumentWithForeignBytes(int argc, const char *const argv[]);

// Writes the usage text to out() and flushes.
void usage();

// Writes the program's name and version to out() and flushes.
void version();

#endif
