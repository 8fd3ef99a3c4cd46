#include "app/cmdline.h"
#include "app/disctools.h"
#include "app/infomodes.h"
#include "app/language.h"
#include "app/out.h"
#include "app/selftestextract.h"
#include "app/windowmodes.h"
#include "disc/discimage.h"
#include "paths/apppaths.h"
#include "schema/schema.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// Standard error stays quiet: the toolkit's own notices (a missing runtime
// folder, an offscreen platform) are no business of a player or a script. A
// fatal one (no display for the window) still says why the program stops.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// The command-line modes need no screen: without a display they run on the
// offscreen platform instead of failing to start.
void chooseHeadlessPlatform(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CommandLine cl = parseCommandLine(args);
    if (cl.outcome != CommandLine::Outcome::Run || chooseMode(cl) != Mode::Window)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // Refused before anything reads the arguments: the decoded text names
    // another file, and acting on it would be acting on the wrong path.
    const QString foreign = argumentWithForeignBytes(argc, argv);
    if (!foreign.isEmpty()) {
        out() << "cannot use \"" << DiscImage::oneLine(foreign) << "\": its bytes are not valid UTF-8, so it cannot be passed on "
              << "unchanged; rename the file, or give a path that is valid UTF-8\n";
        out().flush();
        return 2;
    }
    // Every path the tool uses is built on its own folder: one whose name no
    // text can hold would have it read, and save, another folder's file.
    const QString gameFolder = AppPaths::unnamableGameFolder();
    if (!gameFolder.isEmpty()) {
        out() << "cannot use the game folder \"" << DiscImage::oneLine(gameFolder)
              << "\": its name is not valid UTF-8, so its files cannot be named; rename the folder\n";
        out().flush();
        return 2;
    }
    chooseHeadlessPlatform(argc, argv);
    QApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/settings.png")));
    QCoreApplication::setApplicationName(QStringLiteral("pellmell-settings"));
    QCoreApplication::setOrganizationName(QStringLiteral("pdpellmell-port"));

    CommandLine cl = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (cl.outcome == CommandLine::Outcome::Help) {
        usage();
        return 0;
    }
    if (cl.outcome == CommandLine::Outcome::Version) {
        version();
        return 0;
    }
    if (cl.outcome == CommandLine::Outcome::UnknownOption) {
        out() << "unknown option: " << cl.unknownOption << '\n';
        usage();
        return 2;
    }

    installLanguage(cl.language);
    Schema::retranslate();

    const Mode mode = chooseMode(cl);
    switch (mode) {
    case Mode::Langs:
        return checkCatalogues();
    case Mode::Inspect:
        return inspectImage(cl.inspectImage);
    case Mode::Extract:
        return extractImage(cl.extractImage, cl.extractDir);
    case Mode::Verify:
        return verifyImage(cl.verifyImage);
    case Mode::SelftestExtract:
        // The window resolves a relative path from the game folder, this
        // process from the current one: one absolute path serves both.
        return selftestExtract(QFileInfo(cl.selftestExtractImage).absoluteFilePath());
    default:
        break;
    }

    if (cl.iniPath.isEmpty())
        cl.iniPath = AppPaths::defaultIniPath();
    switch (mode) {
    case Mode::Paths:
        return paths(cl.iniPath);
    case Mode::StressResize:
        return stressResize(cl.iniPath, cl.stressRounds);
    case Mode::Selftest:
        return selftest(cl.iniPath);
    case Mode::Screenshot:
        return screenshot(cl.iniPath, cl.screenshotFile, cl.screenshotTabs, cl.screenshotSize,
                          cl.screenshotHelp, cl.screenshotExpand);
    default:
        break;
    }

    MainWindow window;
    window.rememberGeometry();
    window.openFile(cl.iniPath);
    window.show();
    return app.exec();
}
