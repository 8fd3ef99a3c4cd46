#include "disc/discimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <libdeflate.h>

#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The reader's inflate hook. The output is bounded by the block size up front:
// a hostile block of a few megabytes can decode to gigabytes, and a decoder
// that grows its buffer to fit (as qUncompress does) would try to hold it all.
// libdeflate decodes a whole block in one call at about twice zlib's speed; a
// decompressor must not be shared between threads, so each has its own.
extern "C" int port_disc_inflate(unsigned char *dst, size_t *dstLen, const unsigned char *src,
                                 size_t srcLen)
{
    if (!dst || !dstLen || !src || *dstLen == 0)
        return -1;
    struct Decompressor
    {
        libdeflate_decompressor *d = libdeflate_alloc_decompressor();
        ~Decompressor() { libdeflate_free_decompressor(d); }
    };
    thread_local const Decompressor decompressor;
    if (!decompressor.d)
        return -1;
    size_t produced = 0;
    // Anything but a complete stream that fits is a failure: damaged,
    // truncated, or larger than a block.
    if (libdeflate_zlib_decompress(decompressor.d, src, srcLen, dst, *dstLen, &produced) != LIBDEFLATE_SUCCESS
        || produced == 0)
        return -1;
    *dstLen = produced;
    return 0;
}

namespace {

// The reader's messages as the window shows them: the reader's English
// reflowed, with %1 where it puts its argument. In PortDiscMessageId order.
const char *const readerSources[PORT_DISC_MSG_COUNT] = {
    "", // PORT_DISC_MSG_NONE
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory."), // PORT_DISC_MSG_OUT_OF_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "That file could not be opened:\n  %1\nCheck the path and that the file is readable."), // PORT_DISC_MSG_CANNOT_OPEN
    QT_TRANSLATE_NOOP("DiscImage", "That file is too small to be a disc image."), // PORT_DISC_MSG_TOO_SMALL
    QT_TRANSLATE_NOOP("DiscImage", "That is a .%1 disc image, which this port cannot read.\nRVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout rebuilt around the partitions; which is a much larger reader than the three formats here put together.\nConvert it to a plain .iso first. In Dolphin: right-click the game, Convert File Format..., and set Format to ISO."), // PORT_DISC_MSG_RVZ_WIA
    QT_TRANSLATE_NOOP("DiscImage", "That is a Wii disc image. Pellmell Derby is a GameCube game, the disc this needs has a code beginning GZ8."), // PORT_DISC_MSG_WII
    QT_TRANSLATE_NOOP("DiscImage", "That file is not a disc image this port recognises.\nIt reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows."), // PORT_DISC_MSG_NOT_AN_IMAGE
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\nThe PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso."), // PORT_DISC_MSG_CISO_BLOCK_SIZE
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file ends inside its header."), // PORT_DISC_MSG_CISO_SHORT_HEADER
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .ciso map."), // PORT_DISC_MSG_CISO_MAP_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file's block map is not one byte per block, so it is not a GameCube CISO, the PSP's format uses the same magic. Convert the image to a plain .iso."), // PORT_DISC_MSG_CISO_MAP_BYTES
    QT_TRANSLATE_NOOP("DiscImage", "That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read."), // PORT_DISC_MSG_CISO_NO_FIRST_BLOCK
    QT_TRANSLATE_NOOP("DiscImage", "That .gcz file's header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso."), // PORT_DISC_MSG_GCZ_HEADER
    QT_TRANSLATE_NOOP("DiscImage", "That .gcz file ends inside its block table, it is truncated."), // PORT_DISC_MSG_GCZ_SHORT_TABLE
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading the .gcz block table."), // PORT_DISC_MSG_GCZ_TABLE_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory sizing the .gcz block cache."), // PORT_DISC_MSG_GCZ_CACHE_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "That image could not be read past its own header, it is truncated or damaged."), // PORT_DISC_MSG_CONTAINER_SHORT
    QT_TRANSLATE_NOOP("DiscImage", "That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else."), // PORT_DISC_MSG_NOT_GAMECUBE
    QT_TRANSLATE_NOOP("DiscImage", "That image is too short to hold a disc header."), // PORT_DISC_MSG_SHORT_HEADER
    QT_TRANSLATE_NOOP("DiscImage", "That image's file table is not a sane size, so it is damaged or is not a GameCube disc."), // PORT_DISC_MSG_TABLE_NOT_SANE
    QT_TRANSLATE_NOOP("DiscImage", "Out of memory reading that image's file table."), // PORT_DISC_MSG_TABLE_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this."), // PORT_DISC_MSG_TABLE_TRUNCATED
    QT_TRANSLATE_NOOP("DiscImage", "That image's file table claims more entries than it contains. It is damaged."), // PORT_DISC_MSG_TABLE_TOO_MANY
    QT_TRANSLATE_NOOP("DiscImage", "That image has a path too long to be this game's disc."), // PORT_DISC_MSG_PATH_TOO_LONG
    QT_TRANSLATE_NOOP("DiscImage", "That image is incomplete: %1 of its %2 are missing from its end. It is most likely an unfinished download or copy; download or copy it again."), // PORT_DISC_MSG_INCOMPLETE
    QT_TRANSLATE_NOOP("DiscImage", "Block %1 of that .gcz file does not match its checksum: the image is damaged."), // PORT_DISC_MSG_BLOCK_DAMAGED
    QT_TRANSLATE_NOOP("DiscImage", "Block %1 of that .gcz file cannot be read or decoded: the image is damaged or truncated."), // PORT_DISC_MSG_BLOCK_UNREADABLE
    QT_TRANSLATE_NOOP("DiscImage", "That is a special file, not a disc image."), // PORT_DISC_MSG_NOT_A_FILE (see notFileSources)
    QT_TRANSLATE_NOOP("DiscImage", "There is not enough memory to read that .gcz file: each of its blocks needs %1. Close other programs and try again."), // PORT_DISC_MSG_BLOCK_MEMORY
    QT_TRANSLATE_NOOP("DiscImage", "That .gcz file's header gives a disc size or a data size that its block table cannot hold. It is damaged; re-create it, or use a plain .iso."), // PORT_DISC_MSG_GCZ_SIZES
};

// What stands where a disc image was expected, by PORT_DISC_NOT_FILE_* kind.
const char *const notFileSources[] = {
    QT_TRANSLATE_NOOP("DiscImage", "That is a special file, not a disc image."),
    QT_TRANSLATE_NOOP("DiscImage", "That is a folder, not a disc image."),
    QT_TRANSLATE_NOOP("DiscImage", "That is a named pipe (FIFO), not a disc image."),
    QT_TRANSLATE_NOOP("DiscImage", "That is a device, not a disc image."),
    QT_TRANSLATE_NOOP("DiscImage", "That is a socket, not a disc image."),
};

// Sizes in a message, in the same steps as the reader's own English.
QString sizeText(qint64 bytes, bool translate)
{
    const auto text = [translate](const char *source) {
        return translate ? QCoreApplication::translate("DiscImage", source) : QString::fromUtf8(source);
    };
    const auto number = [translate](qint64 n) { return translate ? QLocale().toString(n) : QString::number(n); };
    if (bytes == 1)
        return text(QT_TRANSLATE_NOOP("DiscImage", "1 byte"));
    if (bytes < 1048576)
        return text(QT_TRANSLATE_NOOP("DiscImage", "%1 bytes")).arg(number(bytes));
    return text(QT_TRANSLATE_NOOP("DiscImage", "%1 MB")).arg(number((bytes + 1048575) / 1048576));
}

} // namespace

DiscImage::Message::Message(const QString &plain)
{
    Part part;
    part.plain = plain;
    m_parts.append(part);
}

DiscImage::Message::Message(const char *source)
{
    Part part;
    part.source = source;
    m_parts.append(part);
}

DiscImage::Message DiscImage::Message::reader(const PortDiscMessage &message)
{
    Message m;
    if (message.id <= PORT_DISC_MSG_NONE || message.id >= PORT_DISC_MSG_COUNT)
        return m;
    Part part;
    part.reader = message.id;
    part.source = readerSources[message.id];
    switch (message.id) {
    case PORT_DISC_MSG_CANNOT_OPEN:
    case PORT_DISC_MSG_RVZ_WIA:
        part.args.append({ Arg::Text, QString::fromLocal8Bit(message.text), 0 });
        break;
    case PORT_DISC_MSG_INCOMPLETE:
        part.args.append({ Arg::Size, QString(), qint64(message.number[0]) });
        part.args.append({ Arg::Size, QString(), qint64(message.number[1]) });
        break;
    case PORT_DISC_MSG_BLOCK_DAMAGED:
    case PORT_DISC_MSG_BLOCK_UNREADABLE:
        part.args.append({ Arg::Number, QString(), qint64(message.number[0]) });
        break;
    case PORT_DISC_MSG_BLOCK_MEMORY:
        part.args.append({ Arg::Size, QString(), qint64(message.number[0]) });
        break;
    case PORT_DISC_MSG_NOT_A_FILE:
        part.source = notFileSources[message.number[0] <= PORT_DISC_NOT_FILE_SOCKET ? message.number[0] : 0];
        break;
    default:
        break;
    }
    m.m_parts.append(part);
    return m;
}

DiscImage::Message DiscImage::Message::arg(const QString &value) const
{
    Message m = *this;
    if (!m.m_parts.isEmpty())
        m.m_parts.last().args.append({ Arg::Text, value, 0 });
    return m;
}

DiscImage::Message DiscImage::Message::arg(qint64 value) const
{
    Message m = *this;
    if (!m.m_parts.isEmpty())
        m.m_parts.last().args.append({ Arg::Number, QString(), value });
    return m;
}

DiscImage::Message DiscImage::Message::operator+(const Message &more) const
{
    Message m = *this;
    m.m_parts.append(more.m_parts);
    return m;
}

PortDiscMessageId DiscImage::Message::readerId() const
{
    return m_parts.isEmpty() || m_parts.first().reader < 0 ? PORT_DISC_MSG_NONE
                                                           : PortDiscMessageId(m_parts.first().reader);
}

const char *DiscImage::Message::readerSource(PortDiscMessageId id)
{
    return id > PORT_DISC_MSG_NONE && id < PORT_DISC_MSG_COUNT ? readerSources[id] : "";
}

QString DiscImage::Message::english() const
{
    return text(false);
}

QString DiscImage::Message::translated() const
{
    return text(true);
}

QString DiscImage::Message::text(bool translate) const
{
    QStringList sentences;
    for (const Part &part : m_parts) {
        if (!part.source) {
            sentences.append(part.plain);
            continue;
        }
        QString shown = translate ? QCoreApplication::translate("DiscImage", part.source)
                                  : QString::fromUtf8(part.source);
        QStringList values;
        for (const Arg &arg : part.args) {
            switch (arg.kind) {
            case Arg::Text:
                values.append(arg.text);
                break;
            case Arg::Number:
                values.append(translate ? QLocale().toString(arg.number) : QString::number(arg.number));
                break;
            case Arg::Size:
                values.append(sizeText(arg.number, translate));
                break;
            }
        }
        // In one pass, so that a file name holding "%2" stays as it is.
        QString filled;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const qsizetype n = i + 1 < shown.size() ? shown.at(i + 1).digitValue() : -1;
            if (shown.at(i) == QLatin1Char('%') && n >= 1 && n <= values.size()) {
                filled += values.at(n - 1);
                ++i;
            } else {
                filled += shown.at(i);
            }
        }
        sentences.append(filled);
    }
    return sentences.join(QLatin1Char(' '));
}

PortDisc *DiscImage::open(const QString &path, QString *error, Message *message)
{
    char text[PORT_DISC_ERROR_SIZE];
    PortDiscMessage why;
    PortDisc *disc = port_disc_open2(QFile::encodeName(path).constData(), text, sizeof text, &why);
    if (!disc && error)
        *error = reflow(text);
    if (!disc && message)
        *message = Message::reader(why);
    return disc;
}

QString DiscImage::reflow(const char *text)
{
    QString flowed = QString::fromUtf8(text);
    flowed.replace(QLatin1String("\n\n"), QString(QChar(0x0001)));
    flowed.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flowed.replace(QChar(0x0001), QLatin1Char('\n'));
    return flowed;
}

QString DiscImage::oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            c = QChar::ReplacementCharacter;
    }
    return line;
}

namespace {

int collectEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *entries = static_cast<QList<DiscImage::Entry> *>(user);
    DiscImage::Entry entry;
    entry.path = QByteArray(path);
    entry.offset = offset;
    entry.size = size;
    entry.isDir = isDir != 0;
    entries->append(entry);
    return 0;
}

struct Tally
{
    int files = 0;
    qint64 bytes = 0;
    quint64 end = 0;      // where the furthest file ends on the disc
    qint64 endEntry = -1; // the walk's count of the entry that ends there
    qint64 entries = 0;
    bool hasCommonIni = false;
};

int tallyEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    auto *tally = static_cast<Tally *>(user);
    ++tally->entries;
    if (isDir)
        return 0;
    ++tally->files;
    tally->bytes += size;
    // An empty file needs no byte of the disc, wherever its offset points.
    if (size > 0 && quint64(offset) + size > tally->end) {
        tally->end = quint64(offset) + size;
        tally->endEntry = tally->entries;
    }
    // Only at the root, and the disc's own case may differ.
    if (std::strlen(path) == 10 && QByteArray(path).toLower() == "common.ini")
        tally->hasCommonIni = true;
    return 0;
}

// The biggest a table can be, so names that need more room than this overlap
// in ways no disc-mastering tool writes.
constexpr qsizetype MaxNameBytes = 16777216;

// Builds the compact table from the walk's full paths. A path is its parent
// folder's path, "/" and its name; the parent is the deepest folder met so far
// whose path leads to it, which keeps the open folders one chain of prefixes.
struct Compactor
{
    struct Open
    {
        qint32 index;
        qsizetype pathLength;
    };

    QList<DiscImage::Entries::Item> &out;
    QByteArray &names;
    QList<Open> open;
    QByteArray folderPath; // the path of open.last()
    // Names already stored, by where they start and their length.
    std::unordered_set<quint64, std::function<size_t(quint64)>, std::function<bool(quint64, quint64)>> known;
    bool overflow = false;

    Compactor(QList<DiscImage::Entries::Item> &items, QByteArray &nameBytes)
        : out(items), names(nameBytes),
          known(64, [this](quint64 key) { return qHash(view(key)); },
                [this](quint64 a, quint64 b) { return view(a) == view(b); })
    {
    }

    QByteArrayView view(quint64 key) const
    {
        return QByteArrayView(names.constData() + (key >> 16), qsizetype(key & 0xFFFF));
    }

    // The name's place in `names`, storing it when it is new.
    quint64 intern(const char *name, qsizetype length)
    {
        const qsizetype at = names.size();
        names.append(name, length);
        const quint64 key = quint64(at) << 16 | quint64(length);
        const auto [it, added] = known.insert(key);
        if (!added)
            names.truncate(at);
        return *it;
    }

    int add(const char *path, uint32_t offset, uint32_t size, int isDir)
    {
        const qsizetype length = qsizetype(std::strlen(path));
        while (!open.isEmpty()) {
            const qsizetype parentLength = open.last().pathLength;
            if (length > parentLength && path[parentLength] == '/'
                && std::memcmp(path, folderPath.constData(), size_t(parentLength)) == 0)
                break;
            open.removeLast();
            folderPath.truncate(open.isEmpty() ? 0 : open.last().pathLength);
        }
        const qsizetype skip = open.isEmpty() ? 0 : open.last().pathLength + 1;
        const quint64 name = intern(path + skip, length - skip);
        if (names.size() > MaxNameBytes) {
            overflow = true;
            return 1;
        }
        out.append({ open.isEmpty() ? -1 : open.last().index, quint32(name >> 16), offset, size,
                     quint16(name & 0xFFFF), isDir != 0 });
        if (isDir) {
            open.append({ qint32(out.size() - 1), length });
            folderPath = QByteArray(path, length);
        }
        return 0;
    }
};

int compactEntry(void *user, const char *path, uint32_t offset, uint32_t size, int isDir)
{
    return static_cast<Compactor *>(user)->add(path, offset, size, isDir);
}

// The path of the walk's n-th entry (from 1): kept only when asked for, so a
// table of many long paths is never copied path by path.
struct NthEntry
{
    qint64 wanted = 0;
    qint64 seen = 0;
    QByteArray path;
};

int findNth(void *user, const char *path, uint32_t, uint32_t, int)
{
    auto *nth = static_cast<NthEntry *>(user);
    if (++nth->seen < nth->wanted)
        return 0;
    nth->path = path;
    return 1;
}


} // namespace

DiscImage::Entry DiscImage::Entries::at(qsizetype i) const
{
    const Item &item = m_items.at(i);
    Entry entry;
    entry.offset = item.offset;
    entry.size = item.size;
    entry.isDir = item.isDir;
    QVarLengthArray<qint32, 16> chain;
    for (qint32 at = qint32(i); at >= 0; at = m_items.at(at).parent)
        chain.append(at);
    for (qsizetype k = chain.size() - 1; k >= 0; --k) {
        const Item &part = m_items.at(chain.at(k));
        if (!entry.path.isEmpty())
            entry.path += '/';
        entry.path.append(m_names.constData() + part.nameAt, part.nameLength);
    }
    return entry;
}

bool DiscImage::walk(PortDisc *disc, Entries &entries, QString *error, Message *message)
{
    char text[PORT_DISC_ERROR_SIZE];
    PortDiscMessage why;
    Compactor compactor(entries.m_items, entries.m_names);
    if (port_disc_walk2(disc, compactEntry, &compactor, text, sizeof text, &why) != 0) {
        if (error)
            *error = reflow(text);
        if (message)
            *message = Message::reader(why);
        return false;
    }
    if (compactor.overflow) {
        const Message overflow(QT_TR_NOOP("That image's file table names more than any table can hold. It is "
                                          "damaged or has been altered."));
        if (error)
            *error = overflow.english();
        if (message)
            *message = overflow;
        return false;
    }
    return true;
}

bool DiscImage::walk(PortDisc *disc, QList<Entry> &entries, QString *error)
{
    char message[PORT_DISC_ERROR_SIZE];
    if (port_disc_walk(disc, collectEntry, &entries, message, sizeof message) == 0)
        return true;
    if (error)
        *error = reflow(message);
    return false;
}

DiscImage::Info DiscImage::inspect(const QString &path)
{
    Info info;
    // A dangling link too: there is nothing to read at the end of it.
    if (!QFileInfo::exists(path)) {
        info.message = Message(QT_TR_NOOP("There is no such file."));
        info.error = info.message.english();
        return info;
    }
    // The reader takes only a regular file, and says what else stands there.
    PortDisc *disc = open(path, &info.error, &info.message);
    if (!disc)
        return info;
    info = judge(disc);
    port_disc_close(disc);
    return info;
}

DiscImage::Info DiscImage::judge(PortDisc *disc)
{
    Info info;
    const auto refuse = [&info](const Message &why) {
        info.message = why;
        info.error = why.english();
        return info;
    };
    char header[544];
    if (port_disc_read(disc, header, sizeof header, 0) != qint64(sizeof header))
        return refuse(shortRead(disc, Message(QT_TR_NOOP("The image could not be read past its header."))));
    info.format = QString::fromLatin1(port_disc_format(disc));
    info.gameId = oneLine(QString::fromLatin1(header, 6));
    const char *name = header + 0x20;
    info.title = oneLine(QString::fromLatin1(name, qsizetype(qstrnlen(name, 64))).trimmed());
    info.nkit = memcmp(header + 0x200, "NKIT", 4) == 0;

    // Counted as the walk reports them: holding every path would let a small
    // table of long, deep paths take gigabytes.
    Tally tally;
    PortDiscMessage why;
    if (port_disc_walk2(disc, tallyEntry, &tally, nullptr, 0, &why) != 0)
        return refuse(Message::reader(why));
    info.fileCount = tally.files;
    info.totalBytes = tally.bytes;
    // A download that stopped early keeps its header and table; only the
    // file's length shows that the files are not all there.
    uint64_t missing = 0, needed = 0;
    if (port_disc_missing(disc, tally.end, &missing, &needed) == 0 && missing > 0) {
        PortDiscMessage incomplete{};
        incomplete.id = PORT_DISC_MSG_INCOMPLETE;
        incomplete.number[0] = missing;
        incomplete.number[1] = needed;
        return refuse(Message::reader(incomplete));
    }
    // A whole container whose table points past what it can hold: a CISO
    // whose small blocks leave its map short of the file, a GCZ whose blocks
    // end first. The game could not read that file either.
    const quint64 size = port_disc_size(disc);
    if (tally.end > size) {
        NthEntry nth;
        nth.wanted = tally.endEntry;
        port_disc_walk2(disc, findNth, &nth, nullptr, 0, nullptr);
        return refuse(outsideTheDisc(nth.path, tally.end, size));
    }
    if (info.gameId.startsWith(QLatin1String("GZ8")) && tally.hasCommonIni) {
        info.usable = true;
        return info;
    }
    info.otherGame = true;
    return refuse(Message(QT_TR_NOOP("This is a readable disc image, but of another game (%1)."))
                      .arg(info.title.isEmpty() ? info.gameId : info.title));
}

DiscImage::Message DiscImage::shortRead(PortDisc *disc, const DiscImage::Message &otherwise)
{
    PortDiscMessage failure;
    port_disc_read_failure(disc, &failure);
    return failure.id == PORT_DISC_MSG_BLOCK_DAMAGED || failure.id == PORT_DISC_MSG_BLOCK_MEMORY
        ? DiscImage::Message::reader(failure)
        : otherwise;
}

DiscImage::Message DiscImage::threadFailure(const std::system_error &error)
{
    return Message(QT_TR_NOOP("A thread to read the image could not be started: %1."))
        .arg(QString::fromLocal8Bit(error.code().message().c_str()));
}

DiscImage::Message DiscImage::outsideTheDisc(const QByteArray &path, quint64 end, quint64 discSize)
{
    return Message(QT_TR_NOOP("The file %1 does not lie within the disc: it ends at byte %2, and the disc has %3 "
                              "bytes."))
        .arg(oneLine(QString::fromLatin1(path)))
        .arg(qint64(end))
        .arg(qint64(discSize));
}

QStringList DiscImage::nameFilters()
{
    return { QStringLiteral("*.iso"), QStringLiteral("*.gcm"), QStringLiteral("*.ciso"), QStringLiteral("*.gcz") };
}

QString DiscImage::defaultExtractDir(const QString &gameId)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + QLatin1String("/Pellmell Derby/Game Data/") + gameId);
}

QString DiscImage::extractedGameId(const QString &filesDir)
{
    if (filesDir.isEmpty())
        return QString();
    // Without waiting, and a regular file only: a FIFO in its place (a tar
    // archive can carry one) would hold a blocking open, and the window with it.
    const QByteArray boot = QFile::encodeName(QDir(filesDir).filePath(QStringLiteral("../sys/boot.bin")));
    const int fd = ::open(boot.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QString();
    struct stat st;
    char id[6];
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, id, sizeof id, 0) == sizeof id;
    ::close(fd);
    if (!read || std::memcmp(id, "GZ8", 3) != 0)
        return QString();
    return QString::fromLatin1(id, sizeof id);
}
