#ifndef PELLMELL_TEXTUREPACKS_H
#define PELLMELL_TEXTUREPACKS_H

#include <QList>
#include <QString>

// One pack found on disk: a sub-folder of a textures folder, or the loose
// textures lying in the textures folder itself.
struct TexturePack
{
    QString name;
    QString path;
    int textures = 0;
};

namespace TexturePacks {

// The packs in one textures folder: its sub-folders by name, ignoring case,
// each counted through all its nested folders, then the loose textures of the
// folder itself as one pack named after it. Packs without textures are left
// out; a missing folder gives an empty list.
QList<TexturePack> scan(const QString &folder);

} // namespace TexturePacks

#endif
