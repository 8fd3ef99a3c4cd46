/*
 * Derives the tool's paths from the folder of its own executable. It normalises separators and
 * trailing slashes, detects a folder name whose bytes a QString cannot carry, and finds the game
 * executable, its data, the example ini and the user and mods folders. Each function stands alone;
 * callers pass the root from archiveRoot() into the finders.
 */
#include "paths/apppaths.h"

#include "disc/disc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

#include <unistd.h>

namespace {

// A lone "/" is kept: "/a//" becomes "/a", and "/" stays "/".
QString withoutTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

namespace AppPaths {

QString archiveRootFor(const QString &dir)
{
    return withoutTrailingSlashes(QDir::fromNativeSeparators(dir));
}

QString archiveRoot()
{
    return archiveRootFor(QCoreApplication::applicationDirPath());
}

QString unnamableGameFolder()
{
#ifdef __linux__
    char target[PATH_MAX];
    // readlink writes no terminating NUL, and a result that fills the buffer may be truncated, so
    // both cases give an empty answer.
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    if (n <= 0 || size_t(n) >= sizeof target)
        return QString();
    QByteArray raw(target, qsizetype(n));
    // Cuts at the last slash but keeps at least one byte, so "/pellmell" leaves "/".
    raw.truncate(std::max<qsizetype>(1, raw.lastIndexOf('/')));
    const QString decoded = QFile::decodeName(raw);
    // If re-encoding the decoded name does not give back the same bytes, the QString names some
    // other folder, and that decoded text is returned.
    return QFile::encodeName(decoded) == raw ? QString() : decoded;
#else
    return QString();
#endif
}

QString defaultIniPath()
{
    return archiveRoot() + QLatin1String("/pellmell.ini");
}

QString findExample(const QString &iniPath, const QString &gameDir)
{
    QStringList candidates;
    const QString iniFolder = QFileInfo(iniPath).absolutePath();
    if (!iniFolder.isEmpty())
        candidates << iniFolder;
    // The ini's folder is searched first; the game folder is skipped when it is the same folder.
    if (!gameDir.isEmpty() && !candidates.contains(gameDir))
        candidates << gameDir;
    for (const QString &folder : std::as_const(candidates)) {
        const QString path = folder + QLatin1String("/pellmell.ini.example");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString findGame(const QString &root, QString *why)
{
    const QString path = root + QLatin1String("/pellmell");
    const QFileInfo info(path);
    if (info.exists() && info.isExecutable())
        return path;
    if (why) {
        *why = info.exists()
            ? QCoreApplication::translate("AppPaths", "%1 is not executable.").arg(QDir::toNativeSeparators(path))
            : QCoreApplication::translate("AppPaths", "%1 is not in %2.")
                  .arg(QStringLiteral("pellmell"), QDir::toNativeSeparators(root));
    }
    return QString();
}

QString findDataBesideGame(const QString &dir)
{
    // A files folder holding common.ini wins; otherwise the first non-hidden file, in
    // case-insensitive name order, that port_disc_looks_like_image accepts.
    if (QFileInfo::exists(dir + QLatin1String("/files/common.ini")))
        return dir + QLatin1String("/files");

    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::NoDot | QDir::NoDotDot,
                                                  QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (port_disc_looks_like_image(name.toLocal8Bit().constData()))
            return dir + QLatin1Char('/') + name;
    }
    return QString();
}

QString userFolder(const QString &configured)
{
    // An empty setting falls back to XDG_DATA_HOME, or ~/.local/share when that is unset, plus
    // "/Pellmell Derby".
    QString folder = QDir::fromNativeSeparators(configured.trimmed());
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QLatin1String("/.local/share");
        folder = base + QLatin1String("/Pellmell Derby");
    }
    return withoutTrailingSlashes(folder);
}

QString modsFolder(const QString &base, const QString &kind)
{
    return base + QLatin1String("/mods/") + kind;
}

} // namespace AppPaths
