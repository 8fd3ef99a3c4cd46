#include "config/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>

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
// carriage return alone stays inside a line, as it does when read.
QString singleLine(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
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

bool IniFile::load(const QString &path, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A read that fails half way would otherwise pass for a shorter file.
        if (file.error() == QFileDevice::NoError) {
            parse(bytes);
            return true;
        }
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), file.errorString());
    return false;
}

bool IniFile::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QByteArray bytes = render();
        // On any failure the temporary file is dropped with `file`, and the
        // file on disk is never replaced.
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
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
    for (const Line &line : lines) {
        if (line.isEntry && !line.commented && !keys.contains(line.key))
            keys.append(line.key);
    }
    return keys;
}

QStringList IniFile::commentedKeys() const
{
    const QStringList live = liveKeys();
    QStringList keys;
    for (const Line &line : lines) {
        if (line.isEntry && line.commented && !live.contains(line.key) && !keys.contains(line.key))
            keys.append(line.key);
    }
    return keys;
}

void IniFile::set(const QString &key, const QString &newValue, const QString &section)
{
    const QString k = normalise(key);
    const QString value = singleLine(newValue);

    int i = findLive(k);
    if (i >= 0) {
        Line &line = lines[i];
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
        return;
    }

    i = findCommented(k);
    if (i >= 0) {
        Line &line = lines[i];
        line.commented = false;
        line.value = value;
        rebuild(line);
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
    // reads back as itself (the prefix alone, a doubled prefix, letters such
    // as the Kelvin sign whose lower case upper-cases to another letter);
    // such a key is written as given.
    if (line.rawKey.isEmpty() || normalise(line.rawKey) != k)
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

void IniFile::unset(const QString &key)
{
    const QString k = normalise(key);
    for (Line &line : lines) {
        if (!line.isEntry || line.commented || line.key != k)
            continue;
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
}

void IniFile::remove(const QString &key)
{
    const QString k = normalise(key);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).isEntry && lines.at(i).key == k)
            lines.removeAt(i);
    }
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
