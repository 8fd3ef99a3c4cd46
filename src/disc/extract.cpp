#include "disc/discimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 BufferSize = 4194304;
constexpr quint32 BootSize = 1088;
constexpr quint32 Bi2Size = 8192;
constexpr quint32 ApploaderAt = BootSize + Bi2Size;
constexpr quint32 DolHeaderSize = 256;
constexpr int DolSections = 18;
constexpr quint64 MaxApploader = 16777216;
constexpr quint64 MaxProgram = 67108864;

// One system area of the disc, copied to a file of its own under sys/.
struct Piece
{
    QString name;
    quint64 offset = 0;
    quint64 size = 0;
};

struct DiscCloser
{
    void operator()(PortDisc *disc) const { port_disc_close(disc); }
};
using DiscHandle = std::unique_ptr<PortDisc, DiscCloser>;

quint32 be32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// A table name is written under files/ as it stands, so it must not be able to
// leave that folder, name something the file system treats specially, or carry
// bytes that display or compare differently elsewhere.
bool isSafeName(const QByteArray &path)
{
    if (path.isEmpty())
        return false;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
        for (const char c : part) {
            const auto u = uchar(c);
            if (u < 0x20 || u > 0x7E || c == '\\' || c == ':')
                return false;
        }
    }
    return true;
}

// What every piece and file of one extraction shares.
struct CopyState
{
    QString workDir;
    QString error;
    const std::atomic<bool> &cancel;
    std::unique_ptr<char[]> buffer;
    PortDisc *disc = nullptr;
    qint64 written = 0;
    const DiscImage::Progress &progress;
    qint64 total = 0;
};

bool writeFailed(CopyState &s, const QFile &file)
{
    s.error = DiscImage::tr("Could not write %1: %2")
                  .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    return false;
}

// A short write is retried so that the second attempt reports why (a full
// disc, a file-size limit) instead of an unexplained short count.
bool writeAll(QFile &file, const char *data, qint64 len)
{
    while (len > 0) {
        const qint64 n = file.write(data, len);
        if (n <= 0)
            return false;
        data += n;
        len -= n;
    }
    return true;
}

DiscImage::ExtractResult copyPiece(CopyState &s, const QString &name, quint64 offset, quint64 size)
{
    QFile file(s.workDir + QLatin1Char('/') + name);
    // NewOnly: a name the table lists twice fails here instead of overwriting.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        writeFailed(s, file);
        return DiscImage::Failed;
    }
    quint64 remaining = size;
    while (remaining > 0) {
        if (s.cancel.load())
            return DiscImage::Cancelled;
        const quint64 want = std::min<quint64>(remaining, quint64(BufferSize));
        const qint64 got = port_disc_read(s.disc, s.buffer.get(), size_t(want), offset + size - remaining);
        if (got <= 0) {
            s.error = DiscImage::tr("The image ends before the end of %1. It is truncated or damaged.").arg(name);
            return DiscImage::Failed;
        }
        if (!writeAll(file, s.buffer.get(), got)) {
            writeFailed(s, file);
            return DiscImage::Failed;
        }
        s.written += got;
        remaining -= quint64(got);
        if (s.progress)
            s.progress(s.written, s.total);
    }
    // Closing can report what the flush did not (a network file system's
    // delayed write error).
    if (!file.flush()) {
        writeFailed(s, file);
        return DiscImage::Failed;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        writeFailed(s, file);
        return DiscImage::Failed;
    }
    return DiscImage::Done;
}

DiscImage::ExtractResult copyAll(CopyState &s, const QList<Piece> &pieces, const DiscImage::Entries &entries)
{
    for (const Piece &piece : pieces) {
        const DiscImage::ExtractResult result = copyPiece(s, piece.name, piece.offset, piece.size);
        if (result != DiscImage::Done)
            return result;
    }
    for (const DiscImage::Entry &entry : entries) {
        const QString name = QLatin1String("files/") + QString::fromLatin1(entry.path);
        if (entry.isDir) {
            const QString path = s.workDir + QLatin1Char('/') + name;
            if (!QDir().mkpath(path)) {
                s.error = DiscImage::tr("Could not create %1.").arg(QDir::toNativeSeparators(path));
                return DiscImage::Failed;
            }
            continue;
        }
        const DiscImage::ExtractResult result = copyPiece(s, name, entry.offset, entry.size);
        if (result != DiscImage::Done)
            return result;
    }
    return DiscImage::Done;
}

// Clears what an interrupted run left at the working folder's name. A link
// there is removed itself: following it would empty whatever it points to.
bool removeLeftover(const QString &workDir)
{
    const QFileInfo info(workDir);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(workDir);
    return QDir(workDir).removeRecursively() && !QFileInfo::exists(workDir);
}

bool somethingAt(const QString &path)
{
    // A dangling link counts: a rename onto it would replace it.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString DiscImage::workingDir(const QString &targetDir)
{
    const QFileInfo target(QDir::cleanPath(QFileInfo(targetDir).absoluteFilePath()));
    return QDir::cleanPath(target.path() + QLatin1String("/.") + target.fileName() + QLatin1String(".extracting"));
}

DiscImage::ExtractResult DiscImage::extract(const QString &image, const QString &targetDir, const Progress &progress,
                                            const std::atomic<bool> &cancel, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return Failed;
    };

    const Info info = inspect(image);
    if (!info.usable)
        return fail(info.error);

    const QString target = QDir::cleanPath(QFileInfo(targetDir).absoluteFilePath());
    if (somethingAt(target))
        return fail(tr("%1 already exists. Extracting only ever writes a new folder.")
                        .arg(QDir::toNativeSeparators(target)));

    QString message;
    const DiscHandle disc(open(image, &message));
    if (!disc)
        return fail(message);

    QByteArray head(ApploaderAt + 32, Qt::Uninitialized);
    if (port_disc_read(disc.get(), head.data(), ApploaderAt, 0) != qint64(ApploaderAt)
        || port_disc_read(disc.get(), head.data() + ApploaderAt, 32, ApploaderAt) != 32)
        return fail(tr("The image could not be read past its header."));
    const quint32 dolOffset = be32(head.constData() + 0x420);
    const quint32 fstOffset = be32(head.constData() + 0x424);
    const quint32 fstSize = be32(head.constData() + 0x428);

    char dol[DolHeaderSize];
    if (port_disc_read(disc.get(), dol, sizeof dol, dolOffset) != qint64(sizeof dol))
        return fail(tr("The image could not be read past its header."));
    // The program's extent is where its furthest section ends; sections 0-6
    // are code, 7-17 data, offsets first and sizes at 0x90.
    quint64 dolSize = DolHeaderSize;
    for (int i = 0; i < DolSections; ++i) {
        const quint64 size = be32(dol + 0x90 + 4 * i);
        if (size != 0)
            dolSize = std::max(dolSize, quint64(be32(dol + 4 * i)) + size);
    }
    const quint64 apploaderSize = 32 + quint64(be32(head.constData() + ApploaderAt + 0x14))
        + be32(head.constData() + ApploaderAt + 0x18);
    if (apploaderSize > MaxApploader || dolSize > MaxProgram)
        return fail(tr("The image's header describes a program far larger than this game's. It is damaged."));

    Entries entries;
    if (!walk(disc.get(), entries, &message))
        return fail(message);
    for (const Entry &entry : entries) {
        if (!isSafeName(entry.path))
            return fail(tr("The image names a file \"%1\", which cannot be written safely. No copy of this game has "
                           "one; the image is damaged or has been altered.")
                            .arg(QString::fromLatin1(entry.path)));
    }

    const QList<Piece> pieces{
        { QStringLiteral("sys/boot.bin"), 0, BootSize },
        { QStringLiteral("sys/bi2.bin"), BootSize, Bi2Size },
        { QStringLiteral("sys/apploader.img"), ApploaderAt, apploaderSize },
        { QStringLiteral("sys/main.dol"), dolOffset, dolSize },
        { QStringLiteral("sys/fst.bin"), fstOffset, fstSize },
    };
    qint64 total = info.totalBytes;
    for (const Piece &piece : pieces)
        total += qint64(piece.size);

    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return fail(tr("Could not create %1.").arg(QDir::toNativeSeparators(parent)));

    const QStorageInfo storage(parent);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < total)
        return fail(tr("There is not enough free space there: the game's files need %1 MB and the drive has %2 MB "
                       "free.")
                        .arg((total + 1048575) / 1048576)
                        .arg(storage.bytesAvailable() / 1048576));

    const QString work = workingDir(target);
    const QString workFailed = tr("Could not create %1.").arg(QDir::toNativeSeparators(work));
    // A leftover that cannot be cleared is not reused: its files would mix
    // with this run's.
    if (!removeLeftover(work))
        return fail(workFailed);
    if (!QDir().mkpath(work + QLatin1String("/sys")) || !QDir().mkpath(work + QLatin1String("/files"))) {
        QDir(work).removeRecursively();
        return fail(workFailed);
    }

    CopyState state{ work, QString(), cancel, std::make_unique<char[]>(size_t(BufferSize)), disc.get(), 0,
                     progress, total };
    ExtractResult result = copyAll(state, pieces, entries);
    // Qt renames without replacing, so a folder that appeared at the target
    // during the copy, even an empty one, makes this fail instead of vanishing.
    if (result == Done && !QDir().rename(work, target)) {
        state.error = tr("Could not move the extracted files into %1.").arg(QDir::toNativeSeparators(target));
        result = Failed;
    }
    if (result != Done) {
        QDir(work).removeRecursively();
        if (result == Failed && error)
            *error = state.error;
    }
    return result;
}
