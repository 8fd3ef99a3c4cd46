#include "paths/texturepacks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The port's texture names; the smaller mip-map levels travel beside their
// texture and are not textures of their own.
bool matchesTextureName(const QString &name)
{
    static const QRegularExpression texture(QStringLiteral("^tex1_.*\\.(png|dds)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mipmap(QStringLiteral("_mip\\d+\\.(png|dds)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return texture.match(name).hasMatch() && !mipmap.match(name).hasMatch();
}

// The same test straight on the bytes of a name, for the printable ASCII
// names that real packs use: a pack holds tens of thousands of them and the
// scan runs on each window activation. Anything else (Unicode case folding,
// line breaks that "." and "$" treat specially) goes through the expressions.
bool isTexture(const char *name, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c > 0x7e)
            return matchesTextureName(QFile::decodeName(QByteArray(name, qsizetype(length))));
    }
    if (length < 9 || strncasecmp(name, "tex1_", 5) != 0)
        return false;
    const char *ext = name + length - 4;
    if (strncasecmp(ext, ".png", 4) != 0 && strncasecmp(ext, ".dds", 4) != 0)
        return false;
    size_t digits = length - 4;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    const bool mipmap = digits < length - 4 && digits >= 4 && strncasecmp(name + digits - 4, "_mip", 4) == 0;
    return !mipmap;
}

// The plain files with texture names in folder, and with descend in every
// folder below it too, links followed; folders whose names begin with a dot
// stay hidden, as they do from QDirIterator. The type comes from the folder
// entry, so a file costs no call of its own: one per file (for a permission
// check, say) would make a scan of a big pack several times slower than
// listing it. Each real folder is read once, so a link back up the tree ends
// there instead of going round. Folders wait in a list rather than holding a
// descriptor each, however deep the tree.
int count(const QString &folder, bool descend)
{
    int n = 0;
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<std::string> pending{QFile::encodeName(folder).toStdString()};
    while (!pending.empty()) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (fstat(fd, &st) != 0 || !seen.insert({st.st_dev, st.st_ino}).second) {
            close(fd);
            continue;
        }
        DIR *dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            continue;
        }
        while (const dirent *entry = readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                if (fstatat(fd, name, &st, 0) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type == DT_DIR) {
                if (descend && name[0] != '.')
                    pending.push_back(path + '/' + name);
            } else if (type == DT_REG && isTexture(name, strlen(name))) {
                ++n;
            }
        }
        closedir(dir);
    }
    return n;
}

} // namespace

namespace TexturePacks {

QList<TexturePack> scan(const QString &folder)
{
    QList<TexturePack> packs;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return packs;

    const QFileInfoList subs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDot | QDir::NoDotDot,
                                                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : subs) {
        const int n = count(sub.filePath(), true);
        if (n > 0)
            packs.append(TexturePack{sub.fileName(), sub.filePath(), n});
    }

    const int loose = count(folder, false);
    if (loose > 0)
        packs.append(TexturePack{QFileInfo(folder).fileName(), folder, loose});
    return packs;
}

} // namespace TexturePacks
