/*
 * Two informational modes. paths prints where the tool finds its executable, game folder, ini
 * file, example file and game. checkCatalogues installs each compiled-in translation catalogue in
 * turn and asks it for the word "Display".
 */
#include "app/infomodes.h"

#include "app/out.h"
#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

int paths(const QString &iniPath)
{
    const QString gameFolder = AppPaths::archiveRoot();
    QTextStream &o = out();
    o << "executable:   " << QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) << '\n';
    o << "game folder:  " << QDir::toNativeSeparators(gameFolder) << '\n';
    o << "pellmell.ini: " << QDir::toNativeSeparators(iniPath);
    // A missing ini file is only noted: the mode still returns 0.
    if (!QFileInfo::exists(iniPath))
        o << "   (not there yet)";
    o << '\n';
    const QString example = AppPaths::findExample(iniPath, gameFolder);
    o << "seed from:    "
      << (example.isEmpty() ? QStringLiteral("(no pellmell.ini.example found)")
                            : QDir::toNativeSeparators(example))
      << '\n';
    QString why;
    const QString game = AppPaths::findGame(gameFolder, &why);
    // When no game is found, findGame's reason is printed in place of a path.
    o << "game:         " << (game.isEmpty() ? why : QDir::toNativeSeparators(game)) << '\n';
    o.flush();
    return 0;
}

int checkCatalogues()
{
    QTextStream &o = out();
    int failing = 0;
    // English has no catalogue: its source text is already the answer.
    const QStringList codes = QStringLiteral("de,es,fr").split(QLatin1Char(','));
    for (const QString &code : codes) {
        QTranslator catalogue;
        const bool loaded = catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(code));
        if (loaded)
            QCoreApplication::installTranslator(&catalogue);
        // Installed last, the catalogue under test is asked first.
        const QString answer = QCoreApplication::translate("MainWindow", "Display");
        // Removed before catalogue leaves scope at the end of the iteration, so no destroyed
        // translator stays installed and each code is tested on its own.
        if (loaded)
            QCoreApplication::removeTranslator(&catalogue);

        o << "  " << code << (loaded ? "  loaded" : "  FAILED TO LOAD");
        if (answer == QLatin1String("Display"))
            o << "  \"Display\" IS STILL ENGLISH";
        else
            o << "  \"Display\" -> \"" << answer << '"';
        o << '\n';
        // A catalogue that fails to load and one that loads but answers in English each count
        // once.
        if (!loaded || answer == QLatin1String("Display"))
            ++failing;
    }
    if (failing)
        o << "\nFAIL: " << failing << " catalogue(s) did not answer\n";
    else
        o << "\nPASS\n";
    o.flush();
    return failing;
}
