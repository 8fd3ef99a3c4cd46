#include "config/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringView>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Walks code points rather than UTF-16 units, so letters outside the basic
// plane count as letters.
bool isValidKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    const auto points = key.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points.at(i);
        bool ok;
        if (c < 0x80) {
            ok = isAsciiLetter(c) || c == '_' || (i > 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
        } else {
            ok = i == 0 ? QChar::isLetter(c) : QChar::isLetterOrNumber(c);
        }
        if (!ok)
            return false;
    }
    return true;
}

qsizetype firstNonSpace(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return i;
}

bool isBlank(const QString &s)
{
    return firstNonSpace(s) == s.size();
}

// The format has no escapes, so a line feed in a value would end the line
// and let the rest pass for lines of its own (a file name can hold one). A
// carriage return alone stays inside a line, as it does when read. Half of a
// surrogate pair has no UTF-8 form, and the encoder would write it as a bare
// "?"; it becomes U+FFFD instead, which reads back as what was written.
QString writableValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c.isHighSurrogate() && i + 1 < v.size() && v.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            v[i] = QChar::ReplacementCharacter;
    }
    return v;
}

// Far beyond any settings file; a larger one is a mistake or an attack, and
// reading it whole would take the memory of a disc image.
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// Opens without following the path into a FIFO's or a device's wait, and
// takes only a regular file. Returns the descriptor, or -1 with *why set.
int openRegular(const QString &path, QString *why, IniFile::LoadFailure *failure)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a FIFO without a writer cannot hold the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = QStringLiteral("not a regular file");
        *failure = IniFile::LoadFailure::NotRegular;
        return -1;
    }
    if (st.st_size > MaxFileSize) {
        ::close(fd);
        *why = QStringLiteral("larger than 16 MiB, too large to be a settings file");
        *failure = IniFile::LoadFailure::TooLarge;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Makes the file's entry in its folder durable.
void syncFolderOf(const QString &path)
{
    // The rename that put the file in place is only durable once the folder
    // holding it is. A failure here changes nothing about what is on disk
    // now: the new file is in place either way, so it is not reported.
    // QSaveFile writes through a link, so the folder is the one the link leads to.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(real.isEmpty() ? path : real).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Fills the entry fields of `line` from `examined` (the whole line, or what
// follows a comment marker). Returns false when it is no entry.
bool readEntry(IniFile::Line &line, const QString &examined, bool commented)
{
    const qsizetype eq = examined.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    const QString left = examined.left(eq);
    const QString right = examined.mid(eq + 1);

    const QString key = left.trimmed();
    if (!isValidKey(key))
        return false;

    // Everything around the key and before the value is kept as written, so a
    // rebuilt line loses none of it.
    const qsizetype keyStart = firstNonSpace(left);
    line.indent = left.left(keyStart);
    line.rawKey = key;
    line.beforeEq = left.mid(keyStart + key.size());
    line.afterEq = right.left(firstNonSpace(right));

    QString value = right.trimmed();
    bool quoted = false;
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
            value = value.mid(1, value.size() - 2);
            quoted = true;
        }
    }

    line.isEntry = true;
    line.commented = commented;
    line.wasCommented = commented;
    line.key = IniFile::normalise(key);
    line.value = value;
    line.quoted = quoted;
    line.valueAsRead = value;
    line.quotedAsRead = quoted;
    return true;
}

} // namespace

void IniFile::parse(const QByteArray &bytes)
{
    lines.clear();
    // One record per line, made once: growing the list copies every record.
    lines.reserve(bytes.count('\n') + 1);
    const QString decoded = QString::fromUtf8(bytes);

    // The bytes are cut alongside the text so each line keeps what it was
    // read as. A line feed byte always decodes to U+000A and never belongs to
    // a malformed sequence, so both cuts fall at the same places.
    qsizetype bytePos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype pos = 0;
    QString section;

    while (pos < decoded.size()) {
        qsizetype nl = decoded.indexOf(QLatin1Char('\n'), pos);
        qsizetype byteNl = bytes.indexOf('\n', bytePos);
        Line line;
        QString piece;
        QByteArray pieceBytes;
        if (nl < 0) {
            piece = decoded.mid(pos);
            pieceBytes = bytes.mid(bytePos);
            pos = decoded.size();
            bytePos = bytes.size();
        } else {
            piece = decoded.mid(pos, nl - pos);
            pieceBytes = bytes.mid(bytePos, byteNl - bytePos);
            line.eol = QStringLiteral("\n");
            if (piece.endsWith(QLatin1Char('\r'))) {
                piece.chop(1);
                pieceBytes.chop(1);
                line.eol = QStringLiteral("\r\n");
            }
            pos = nl + 1;
            bytePos = byteNl + 1;
        }

        line.raw = piece;
        line.text = piece;
        line.rawBytes = pieceBytes;

        const QString t = piece.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            section = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed().toLower();
            line.section = section;
        } else {
            line.section = section;
            if (t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char(';'))) {
                QString rest = piece.mid(piece.indexOf(t.front()) + 1);
                qsizetype spaces = 0;
                while (spaces < rest.size() && rest.at(spaces) == QLatin1Char(' '))
                    ++spaces;
                // Two spaces after the marker is prose; before the first
                // header nothing is taken for a switched-off setting.
                if (spaces < 2 && !section.isEmpty())
                    readEntry(line, rest.mid(spaces), true);
            } else {
                readEntry(line, piece, false);
            }
        }
        lines.append(line);
    }
}

bool IniFile::read(const QString &path, QByteArray *bytes, QString *error, LoadFailure *failure)
{
    QString why;
    LoadFailure kind = LoadFailure::System;
    if (failure)
        *failure = LoadFailure::None;
    const int fd = openRegular(path, &why, &kind);
    if (fd >= 0) {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            // One more byte than allowed, so a file that grew since it was
            // looked at is still caught.
            QByteArray got = file.read(MaxFileSize + 1);
            // A read that fails half way would otherwise pass for a shorter file.
            if (file.error() == QFileDevice::NoError && got.size() <= MaxFileSize) {
                *bytes = std::move(got);
                return true;
            }
            const bool tooLarge = file.error() == QFileDevice::NoError;
            why = tooLarge ? QStringLiteral("larger than 16 MiB, too large to be a settings file") : file.errorString();
            kind = tooLarge ? LoadFailure::TooLarge : LoadFailure::System;
        } else {
            ::close(fd);
            why = file.errorString();
        }
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), why);
    if (failure)
        *failure = kind;
    return false;
}

bool IniFile::load(const QString &path, QString *error, LoadFailure *failure)
{
    QByteArray bytes;
    if (!read(path, &bytes, error, failure))
        return false;
    parse(bytes);
    return true;
}

bool IniFile::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    // Unbuffered, so a write that fails (a full disk) fails here: through the
    // buffer it failed only inside commit, which then replaced the file with
    // what little had been written and reported success.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QByteArray bytes = render();
        // On any failure the temporary file is dropped with `file`, and the
        // file on disk is never replaced.
        if (file.write(bytes) == bytes.size() && file.commit()) {
            syncFolderOf(path);
            return true;
        }
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

QByteArray IniFile::render() const
{
    QByteArray out;
    for (const Line &line : lines) {
        if (!line.rawBytes.isEmpty() && line.text == line.raw)
            out += line.rawBytes;
        else
            out += line.text.toUtf8();
        out += line.eol.toLatin1();
    }
    return out;
}

void IniFile::rebuild(Line &line) const
{
    QString value = line.value;
    const bool needsQuotes = line.quoted
        || (!value.isEmpty()
            && (value != value.trimmed() || value.startsWith(QLatin1Char('"'))
                || value.startsWith(QLatin1Char('\''))));
    if (needsQuotes)
        value = QLatin1Char('"') + value + QLatin1Char('"');

    const QString space = QStringLiteral(" ");
    QString before = line.beforeEq;
    QString after = line.afterEq;
    if (line.raw.isEmpty()) {
        if (before.isEmpty())
            before = space;
        if (after.isEmpty())
            after = space;
    }

    line.text = line.indent + line.rawKey + before + QLatin1Char('=') + after + value;
    if (line.commented)
        line.text.prepend(QStringLiteral("# "));
}

void IniFile::clear()
{
    lines.clear();
}

QString IniFile::normalise(const QString &key)
{
    QString k = key.trimmed().toUpper();
    static const QString prefix = QStringLiteral("PELLMELL_");
    if (k.startsWith(prefix))
        k.remove(0, prefix.size());
    return k;
}

int IniFile::findLive(const QString &normalisedKey) const
{
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (line.isEntry && !line.commented && line.key == normalisedKey)
            return i;
    }
    return -1;
}

int IniFile::findCommented(const QString &normalisedKey) const
{
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (line.isEntry && line.commented && line.key == normalisedKey)
            return i;
    }
    return -1;
}

bool IniFile::has(const QString &key) const
{
    return findLive(normalise(key)) >= 0;
}

QString IniFile::value(const QString &key, const QString &fallback) const
{
    const int i = findLive(normalise(key));
    return i >= 0 ? lines.at(i).value : fallback;
}

QString IniFile::commentedValue(const QString &key) const
{
    const int i = findCommented(normalise(key));
    return i >= 0 ? lines.at(i).value : QString();
}

QString IniFile::sectionOf(const QString &key) const
{
    const QString k = normalise(key);
    int i = findLive(k);
    if (i < 0)
        i = findCommented(k);
    return i >= 0 ? lines.at(i).section : QString();
}

QStringList IniFile::liveKeys() const
{
    QStringList keys;
    QSet<QString> seen;
    seen.reserve(lines.size());
    for (const Line &line : lines) {
        if (line.isEntry && !line.commented && !seen.contains(line.key)) {
            seen.insert(line.key);
            keys.append(line.key);
        }
    }
    return keys;
}

QStringList IniFile::commentedKeys() const
{
    QSet<QString> seen;
    seen.reserve(lines.size());
    for (const Line &line : lines) {
        if (line.isEntry && !line.commented)
            seen.insert(line.key);
    }
    QStringList keys;
    for (const Line &line : lines) {
        if (line.isEntry && line.commented && !seen.contains(line.key)) {
            seen.insert(line.key);
            keys.append(line.key);
        }
    }
    return keys;
}

void IniFile::set(const QString &key, const QString &newValue, const QString &section)
{
    const QString k = normalise(key);
    const QString value = writableValue(newValue);

    int i = findLive(k);
    if (i < 0)
        i = findCommented(k);
    if (i >= 0) {
        setLine(i, value);
        return;
    }

    const QString sectionName = section.isEmpty() ? QStringLiteral("misc") : section.toLower();
    const int at = insertionPointFor(sectionName);

    Line line;
    line.isEntry = true;
    line.section = sectionName;
    line.key = k;
    line.rawKey = key.trimmed().toLower();
    static const QString prefix = QStringLiteral("pellmell_");
    if (line.rawKey.startsWith(prefix))
        line.rawKey.remove(0, prefix.size());
    // Lower-casing and dropping the prefix can leave a key that no longer
    // reads back as itself (the prefix alone, a doubled prefix, a digit that
    // the prefix kept from leading, letters such as the Kelvin sign whose
    // lower case upper-cases to another letter); such a key is written as given.
    if (!isValidKey(line.rawKey) || normalise(line.rawKey) != k)
        line.rawKey = key.trimmed();
    line.beforeEq = QStringLiteral(" ");
    line.afterEq = QStringLiteral(" ");
    line.value = value;
    line.eol = QStringLiteral("\n");
    rebuild(line);

    lines.insert(at, line);
    if (at > 0 && lines.at(at - 1).eol.isEmpty())
        lines[at - 1].eol = QStringLiteral("\n");
}

void IniFile::setLine(int i, const QString &newValue)
{
    const QString value = writableValue(newValue);
    Line &line = lines[i];
    if (line.commented) {
        line.commented = false;
        line.value = value;
        rebuild(line);
        return;
    }
    if (value == line.value)
        return;
    if (!line.raw.isEmpty() && !line.wasCommented && value == line.valueAsRead) {
        line.value = line.valueAsRead;
        line.quoted = line.quotedAsRead;
        line.text = line.raw;
        return;
    }
    line.value = value;
    rebuild(line);
}

void IniFile::unsetLine(int i)
{
    Line &line = lines[i];
    if (!line.isEntry || line.commented)
        return;
    if (line.wasCommented) {
        line.value = line.valueAsRead;
        line.quoted = line.quotedAsRead;
        line.commented = true;
        line.text = line.raw;
    } else {
        line.commented = true;
        rebuild(line);
    }
}

void IniFile::unset(const QString &key)
{
    const QString k = normalise(key);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).key == k)
            unsetLine(i);
    }
}

void IniFile::remove(const QString &key)
{
    removeKeys({ normalise(key) });
}

void IniFile::removeKeys(const QSet<QString> &normalisedKeys)
{
    lines.removeIf([&normalisedKeys](const Line &line) { return line.isEntry && normalisedKeys.contains(line.key); });
}

int IniFile::insertionPointFor(const QString &section)
{
    const QString name = section.toLower();

    int last = -1;
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).section == name) {
            last = i;
            break;
        }
    }

    if (last >= 0) {
        for (int i = last; i >= 0; --i) {
            if (!isBlank(lines.at(i).text))
                return i + 1;
        }
        return 0;
    }

    if (!lines.isEmpty()) {
        Line &tail = lines.last();
        if (tail.eol.isEmpty())
            tail.eol = QStringLiteral("\n");
        if (!isBlank(tail.text)) {
            Line blank;
            blank.eol = QStringLiteral("\n");
            blank.section = tail.section;
            lines.append(blank);
        }
    }

    Line header;
    header.raw = QLatin1Char('[') + name + QLatin1Char(']');
    header.text = header.raw;
    header.eol = QStringLiteral("\n");
    header.section = name;
    lines.append(header);
    return lines.size();
}
