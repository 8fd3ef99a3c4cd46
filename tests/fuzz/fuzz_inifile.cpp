// Parses any bytes, edits the document and renders it, aborting when what the
// editor promises breaks: unedited files come back byte for byte, a value set
// and set back restores its line, and what is written reads back with the
// live values the document held.
//
// Input: the edit script is taken from the end of the input (a count, then
// one kind and three numbers per edit), the rest is the file. Keys, values and
// sections are picked from small lists or cut from the file's own text, so
// the fuzzer reaches odd ones through the file bytes.

#include "config/inifile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QByteArray bom("\xEF\xBB\xBF");

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

struct Edit
{
    quint8 kind;
    quint16 key;
    quint16 value;
    quint16 section;
};

// How to name a key that liveKeys or commentedKeys gave back: they are
// normalised, and a key that still begins with the prefix ("PELLMELL_K" of a
// line "PELLMELL_PELLMELL_K") would lose it a second time and name another.
QString address(const QString &normalisedKey)
{
    return QStringLiteral("PELLMELL_") + normalisedKey;
}

QList<QPair<QString, QString>> liveValues(const IniFile &ini)
{
    QList<QPair<QString, QString>> values;
    for (const QString &key : ini.liveKeys())
        values.append({key, ini.value(address(key), QString())});
    return values;
}

// A key the parser reads back as the same key, so a new line made for it is
// an entry again when the file is read.
bool readsBackAsKey(const QString &key)
{
    IniFile probe;
    probe.parse("[s]\n" + key.trimmed().toUtf8() + "=1\n");
    return probe.lines.size() == 2 && probe.lines.at(1).isEntry
        && probe.lines.at(1).key == IniFile::normalise(key);
}

// Cuts between code points only: half a surrogate pair is no text a caller
// could have, and set writes it as U+FFFD, which would read back as a change.
QString slice(const QString &text, quint16 n)
{
    if (text.isEmpty())
        return QString();
    qsizetype from = n % text.size();
    qsizetype to = std::min(text.size(), from + (n >> 10) + 1);
    if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
        --from;
    if (to < text.size() && text.at(to).isLowSurrogate() && text.at(to - 1).isHighSurrogate())
        ++to;
    return text.mid(from, to - from);
}

QString pick(const QStringList &fixed, const QString &text, quint16 n)
{
    return n % 4 == 0 ? slice(text, n) : fixed.at((n >> 2) % fixed.size());
}

void checkInvariants(const IniFile &ini)
{
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const IniFile::Line &line = ini.lines.at(i);
        check(line.eol == QLatin1String("\n") || line.eol == QLatin1String("\r\n")
                  || (line.eol.isEmpty() && i == ini.lines.size() - 1),
              "only the last line may lack an ending");
        if (!line.isEntry) {
            check(line.text == line.raw, "a line that is no entry keeps its text");
            check(line.key.isEmpty() && !line.commented && !line.wasCommented && !line.quoted,
                  "a line that is no entry has no entry fields");
        } else if (line.text != line.raw) {
            IniFile::Line copy = line;
            ini.rebuild(copy);
            check(copy.text == line.text, "an edited entry's text is what rebuild makes");
        }
    }
}

// Parses what was written. A file whose first line starts with U+FEFF cannot
// be written so that it reads back with it: the format takes a leading mark
// for a byte-order mark and drops it. Such output is read as the text it is.
IniFile reread(const QByteArray &written)
{
    IniFile ini;
    ini.parse(written.startsWith(bom) ? bom + written : written);
    return ini;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    std::vector<Edit> edits(fdp.ConsumeIntegralInRange<int>(0, 12));
    for (Edit &e : edits)
        e = {fdp.ConsumeIntegral<quint8>(), fdp.ConsumeIntegral<quint16>(), fdp.ConsumeIntegral<quint16>(),
             fdp.ConsumeIntegral<quint16>()};
    const std::vector<char> rest = fdp.ConsumeRemainingBytes<char>();
    const QByteArray input(rest.data(), qsizetype(rest.size()));

    IniFile ini;
    ini.parse(input);
    checkInvariants(ini);

    const QByteArray rendered = ini.render();
    check(rendered == (input.startsWith(bom) ? input.mid(3) : input), "an unedited file comes back byte for byte");

    // Every live key (the first few) to a new value and back; every key that
    // is only commented out switched on and off again.
    const QStringList live = ini.liveKeys();
    for (qsizetype i = 0; i < live.size() && i < 8; ++i) {
        const QString key = address(live.at(i));
        const QString read = ini.value(key, QString());
        ini.set(key, read + QLatin1Char('x'), QString());
        check(ini.value(key, QString()) == read + QLatin1Char('x'), "set changes the value");
        ini.set(key, read, QString());
    }
    check(ini.render() == rendered, "set to a new value and back restores the bytes");
    const QStringList commented = ini.commentedKeys();
    for (qsizetype i = 0; i < commented.size() && i < 8; ++i) {
        const QString key = address(commented.at(i));
        ini.set(key, QStringLiteral("on"), QString());
        check(ini.has(key), "set revives a commented key");
        ini.unset(key);
    }
    check(ini.render() == rendered, "a revived key switched off again restores the bytes");

    const QString text = QString::fromUtf8(input);
    QStringList keys = {QStringLiteral("width"), QStringLiteral("PELLMELL_VSYNC"), QStringLiteral("new_key"),
                        QStringLiteral(" Pellmell_Fov "), QString::fromUtf8("\xC3\xA9t\xC3\xA9"),
                        QString::fromUtf8("\xE2\x84\xAA" "elvin"), QStringLiteral("pellmell_pellmell_x")};
    for (const IniFile::Line &line : std::as_const(ini.lines)) {
        if (line.isEntry)
            keys.append(line.rawKey);
    }
    const QStringList values = {QString(), QStringLiteral("1"), QStringLiteral(" padded "), QStringLiteral("\"q"),
                                QStringLiteral("'"), QStringLiteral("a ; b"), QStringLiteral("two\nlines"),
                                QStringLiteral("'x'"), QString(QChar(0xD800)) + QLatin1Char('x')};
    const QStringList sections = {QString(), QStringLiteral("Video"), QStringLiteral("misc"),
                                  QStringLiteral("advanced"), QStringLiteral("New Section")};

    for (const Edit &e : edits) {
        const QString key = pick(keys, text, e.key);
        switch (e.kind % 4) {
        case 0:
            ini.unset(key);
            break;
        case 1:
            ini.remove(key);
            break;
        default: {
            // The callers pass keys of the entry grammar and sections from the
            // catalogue or the file, never with a line feed in them.
            if (!readsBackAsKey(key))
                break;
            QString section = pick(sections, text, e.section);
            section.remove(QLatin1Char('\n'));
            ini.set(key, pick(values, text, e.value), section);
            break;
        }
        }
        checkInvariants(ini);
    }

    const QByteArray written = ini.render();
    const IniFile back = reread(written);
    check(liveValues(back) == liveValues(ini), "what is written reads back with the same live values");
    check(back.render() == written, "our own output loads and saves unchanged");
    return 0;
}
