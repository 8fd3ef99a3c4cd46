// The hidden folder an extraction fills before it takes the target's name.
// It exists so that a target never holds a half copy: files land here, under
// a lock that keeps a second run out, and only a complete copy is renamed
// into place; a cancelled or failed run removes it without following links.
#ifndef PM_DISC_WORKFOLDER_H
#define PM_DISC_WORKFOLDER_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/types.h>

// The working folder of one run, held under an advisory lock from its
// creation to its rename or removal. The lock lives on the folder itself and
// dies with the process, so a crashed run's leftover is found unlocked and
// replaced, while a live run's folder is never touched by a second run.
class WorkFolder
{
public:
    enum Claim { Claimed, Busy, Broken };

    explicit WorkFolder(QString path) : m_path(std::move(path)), m_native(QFile::encodeName(m_path)) {}
    ~WorkFolder();
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    const QString &path() const { return m_path; }
    int fd() const { return m_fd; }

    // Creates the folder, or takes over and clears a leftover nobody holds.
    Claim claim();

    // Whether the name still leads to the folder this run holds.
    bool stillAt(const QString &path) const;

    // Puts everything written inside the folder on the disk (the whole file
    // system's pending writes, which is one call instead of one per file).
    // False with errno set when the disk reported a failure.
    bool flush();

    // Renames the held folder to target without replacing anything there,
    // then makes the new name durable in the folder around it.
    bool moveTo(const QString &target);

    enum Removal { Removed, Replaced, Stuck };

    // Removes what this run wrote, through the held folder only. When the name
    // no longer leads there (someone put a link or another folder in its
    // place), nothing is followed or removed at the name: Replaced, with the
    // folder this run made emptied wherever it now is.
    Removal remove();

    void release();

private:
    bool isEmpty() const;

    QString m_path;
    QByteArray m_native;
    int m_fd = -1;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

#endif
