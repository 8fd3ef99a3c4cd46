#ifndef PELLMELL_APPPATHS_H
#define PELLMELL_APPPATHS_H

#include <QString>

// Where things are, all from one fact: the tool sits in the game folder.
// Paths use "/" separators; an empty result means "not found". Nothing here
// touches the disk beyond looking.
namespace AppPaths {

QString archiveRootFor(const QString &dir);
QString archiveRoot();
// The game folder as its text decodes, when that text names another folder
// (its bytes are not valid UTF-8, so no QString holds them): every path built
// on archiveRoot() would then lead elsewhere. Empty when the name is sound.
QString unnamableGameFolder();
QString defaultIniPath();
QString findExample(const QString &iniPath, const QString &gameDir);
QString findGame(const QString &root, QString *why = nullptr);
QString findDataBesideGame(const QString &dir);
QString userFolder(const QString &configured);
QString modsFolder(const QString &base, const QString &kind);

} // namespace AppPaths

#endif
