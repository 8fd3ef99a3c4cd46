#include "disc/workfolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lists a held folder through a description of its own (a duplicate would
// share, and move, the holder's read position).
DIR *listFolder(int dirFd)
{
    const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
    if (!dir && listFd >= 0)
        close(listFd);
    return dir;
}

// Removes everything inside the folder open as dirFd without following a
// link anywhere: a link is removed itself, never what it points to.
bool emptyFolder(int dirFd)
{
    DIR *dir = listFolder(dirFd);
    if (!dir)
        return false;
    // Names first, so that only one descriptor per level stays open.
    std::vector<std::string> names;
    while (const dirent *e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    closedir(dir);
    bool ok = true;
    for (const std::string &name : names) {
        struct stat st;
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0 || !emptyFolder(sub))
                ok = false;
            if (sub >= 0)
                close(sub);
            if (unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                ok = false;
        } else if (unlinkat(dirFd, name.c_str(), 0) != 0) {
            ok = false;
        }
    }
    return ok;
}

} // namespace

WorkFolder::~WorkFolder()
{
    if (m_fd >= 0)
        close(m_fd);
}

WorkFolder::Claim WorkFolder::claim()
{
    // A folder this run made and then could not take goes again (rmdir
    // takes only an empty one, so never another run's).
    bool made = false;
    auto broken = [this, &made] {
        if (made)
            rmdir(m_native.constData());
        return Broken;
    };
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int fd = open(m_native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) {
                if (mkdir(m_native.constData(), 0777) == 0)
                    made = true;
                else if (errno != EEXIST)
                    return broken();
            } else if (errno == ELOOP || errno == ENOTDIR) {
                // A link or a file at the name: removed itself, never followed.
                if (unlink(m_native.constData()) != 0 && errno != ENOENT)
                    return broken();
            } else {
                return broken();
            }
            continue;
        }
        // A file system without locks (some network and FUSE ones) still
        // gets its extraction, only without this protection.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
            const int code = errno;
            close(fd);
            return code == EWOULDBLOCK ? Busy : broken();
        }
        struct stat st;
        if (fstat(fd, &st) != 0) {
            close(fd);
            return broken();
        }
        m_fd = fd;
        m_dev = st.st_dev;
        m_ino = st.st_ino;
        // Locked, but the name may have moved on to another folder since it
        // was opened (the holder renamed it into place and let go).
        if (!stillAt(m_path)) {
            release();
            continue;
        }
        if (st.st_uid == geteuid() && isEmpty())
            return Claimed;
        // A leftover of a run that died: it is not reused, its files would
        // mix with this run's.
        const bool cleared = emptyFolder(m_fd) && stillAt(m_path) && rmdir(m_native.constData()) == 0;
        release();
        if (!cleared)
            return Broken;
    }
    return Broken;
}

bool WorkFolder::stillAt(const QString &path) const
{
    struct stat st;
    return m_fd >= 0 && lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_dev == m_dev && st.st_ino == m_ino;
}

bool WorkFolder::flush()
{
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    int rc;
    do
        rc = syncfs(m_fd);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool WorkFolder::moveTo(const QString &target)
{
    if (!stillAt(m_path))
        return false;
    if (!QDir().rename(m_path, target))
        return false;
    m_path = target;
    m_native = QFile::encodeName(target);
    // Without this a power cut can still undo the rename. Its failure is not
    // one of the copy's: the files are complete and already on the disk.
    const QByteArray parent = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dirFd = open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return stillAt(target);
}

WorkFolder::Removal WorkFolder::remove()
{
    if (m_fd < 0)
        return Removed;
    const bool emptied = emptyFolder(m_fd);
    Removal result = Stuck;
    if (!stillAt(m_path))
        result = Replaced;
    else if (emptied && rmdir(m_native.constData()) == 0)
        result = Removed;
    release();
    return result;
}

void WorkFolder::release()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool WorkFolder::isEmpty() const
{
    DIR *dir = listFolder(m_fd);
    if (!dir)
        return false;
    bool empty = true;
    while (const dirent *e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    closedir(dir);
    return empty;
}
