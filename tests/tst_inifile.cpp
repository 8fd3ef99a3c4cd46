/*
 * Checks IniFile, which reads settings files into Line records, edits them and writes them back
 * with every untouched byte kept. parse() splits the bytes into lines carrying text, raw, ending,
 * section, normalised key and value; render() joins them again; set(), unset() and remove() edit
 * them; lookups take keys in any spelling that normalise() maps to the same form. Table rows fix
 * exact bytes for splitting, classifying and editing, and a seeded Generator builds random
 * documents for round trips: an unedited parse renders as the input, setting values and back
 * restores it, and edited output parses to the same live values. Load and save failures are made
 * with real folders, FIFOs, links and sparse files in a temporary folder.
 */
#include "config/inifile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// An edit script: one operation a line, fields split by "|".
//   set|key|value|section    unset|key    remove|key
void apply(IniFile &ini, const QStringList &ops)
{
    // Fields are split on every "|" without trimming, so a value like " v" keeps its leading blank
    // and no value can contain "|". f.value(3) gives an empty section when the field is left out,
    // and an unknown operation aborts the run.
    for (const QString &op : ops) {
        const QStringList f = op.split(QLatin1Char('|'));
        if (f.at(0) == QLatin1String("set"))
            ini.set(f.at(1), f.at(2), f.value(3));
        else if (f.at(0) == QLatin1String("unset"))
            ini.unset(f.at(1));
        else if (f.at(0) == QLatin1String("remove"))
            ini.remove(f.at(1));
        else
            qFatal("unknown operation %s", qPrintable(op));
    }
}

QMap<QString, QString> liveValues(const IniFile &ini)
{
    // The map sorts by key, so two files compare equal whatever order their entries are in.
    QMap<QString, QString> values;
    // liveKeys() gives each normalised key once even when it is live in two sections, and value()
    // then answers with the first live copy.
    for (const QString &key : ini.liveKeys())
        values.insert(key, ini.value(key, QString()));
    return values;
}

// Everything in a folder, with file contents, to see that a failed save
// neither created nor changed anything.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden entries and subfolders are included, so a stray temporary file left by a failed save
    // would show up.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // Folders and files that cannot be opened are recorded as a marker, so only the contents
        // of readable files are compared.
        files.insert(path, QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly) ? QByteArray("<dir>")
                                                                                    : f.readAll());
    }
    return files;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // False if the file cannot be opened for writing or fewer bytes than given were written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Generated pellmell.ini files: the kinds of lines real files hold and the
// awkward ones, in random order, with random endings.
class Generator
{
public:
    // The same seed always gives the same sequence, so a failure message naming the seed is enough
    // to replay it.
    explicit Generator(quint32 seed) : rng(seed) {}

    QByteArray document()
    {
        QByteArray out;
        // Between 0 and 29 lines, each with a random ending.
        const int count = int(rng.bounded(0, 30));
        for (int i = 0; i < count; ++i)
            out += line() + eol();
        // One nonempty document in three gets a last line with no ending.
        if (count > 0 && rng.bounded(3) == 0) {
            out += line();
            // A last line with no ending; a lone CR there stays in the line.
            if (rng.bounded(4) == 0)
                out += '\r';
        }
        return out;
    }

    QByteArray key()
    {
        // Includes spellings that normalise to the same key, a prefixed one, punctuation the
        // parser accepts and keys with non-ASCII bytes.
        static const char *const keys[] = {
            "width", "Height", "PELLMELL_VSYNC", "pellmell_fov", "_hidden", "a.b-c", "x1",
            "cl\xC3\xA9", "gr\xC3\xB6\xC3\x9F" "e", "\xCE\xA9mega", "\xE6\x97\xA5\xE6\x9C\xAC",
            "\xF0\x9D\x90\x80lpha", "Width", "data",
        };
        return keys[rng.bounded(int(std::size(keys)))];
    }

    QByteArray value()
    {
        // Includes empty values, lone and mismatched quotes, comment characters, an equals sign, a
        // CR inside, and bytes that are not valid UTF-8.
        static const char *const values[] = {
            "", "1", "two words", "\"quoted\"", "'single'", "\"", "'", "a;b # note", "#x",
            "\" padded \"", "'mixed\"", "\xC3\xA9t\xC3\xA9", "Gr\xF6\xDF" "e", "\xC3\x28", "=", "a\rb",
            "/games/Pellmell Derby.iso", "\"\"",
        };
        return values[rng.bounded(int(std::size(values)))];
    }

    QByteArray section()
    {
        // Includes a padded header and an empty one.
        static const char *const sections[] = {"Video", " Audio Settings ", "controls", "MISC", "", "advanced"};
        return sections[rng.bounded(int(std::size(sections)))];
    }

    QByteArray blanks()
    {
        // The empty string appears twice, so a third of all blanks are empty.
        static const char *const b[] = {"", "", " ", "\t", "  ", " \t"};
        return b[rng.bounded(int(std::size(b)))];
    }

    QByteArray entry() { return blanks() + key() + blanks() + "=" + blanks() + value() + blanks(); }

    QByteArray line()
    {
        // bounded(13) gives 0 to 12; 11 and 12 fall to the default, so plain entries come up three
        // times in thirteen.
        switch (rng.bounded(13)) {
        case 0: return blanks();
        case 1: return blanks() + "[" + section() + "]" + blanks();
        case 2: return "[" + section();
        case 3: return "# a comment about " + value();
        case 4: return "#  " + entry();
        case 5: return QByteArray(rng.bounded(2) ? "#" : ";") + (rng.bounded(2) ? " " : "") + entry();
        case 6: return "; Gr\xF6\xDF" "e and \xFF\xFE bytes";
        case 7: return "1bad = 2";
        case 8: return "a\rb";
        case 9: return "key with space = 3";
        case 10: return "# \xEF\xBB\xBF mark inside";
        default: return entry();
        }
    }

    // One ending in three is CRLF, the rest LF.
    QByteArray eol() { return rng.bounded(3) == 0 ? "\r\n" : "\n"; }

    // Draws from the same generator, so edits chosen after the document also depend only on the
    // seed.
    quint32 bounded(quint32 n) { return rng.bounded(n); }

private:
    QRandomGenerator rng;
};

// A key that the editor can write as an entry: the parser reads it back as
// the same key.
bool readsBackAsKey(const QString &key)
{
    IniFile probe;
    // A two-line document; the key is trimmed so it can stand at the start of the entry line.
    probe.parse("[s]\n" + key.trimmed().toUtf8() + "=1\n");
    // Exactly two lines, the second an entry, whose key matches the normalised form of the one
    // given; anything else means the key would be written as a line the parser does not take back
    // as that key.
    return probe.lines.size() == 2 && probe.lines.at(1).isEntry
        && probe.lines.at(1).key == IniFile::normalise(key);
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void unedited_data();
    void unedited();
    void lineEndings_data();
    void lineEndings();
    void classify_data();
    void classify();
    void edits_data();
    void edits();
    void lookups();
    void setToNewAndBack_data();
    void setToNewAndBack();
    void rebuiltValuesReadBack_data();
    void rebuiltValuesReadBack();
    void normalise_data();
    void normalise();
    void loadAndSave();
    void loadFailure_data();
    void loadFailure();
    void saveFailure_data();
    void saveFailure();
    void unpairedSurrogate();
    void generatedRoundTrip();
    void generatedSetAndBack();
    void generatedEditsReadBack();
};

void TestIniFile::unedited_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // Each kind of line the parser knows and some it does not; with no edits, every byte must come
    // back as it was.
    const QByteArray mixed = "[Video]\r\nwidth = 640\n  height\t=\t480  \r\n\n; note\r\nname = \"Jo \" \n# k = 'v'\n[x\nnot an entry\n";
    QTest::newRow("mixed endings, spacing, quotes, plain lines") << mixed << mixed;
    QTest::newRow("no final newline") << QByteArray("[a]\nk = 1") << QByteArray("[a]\nk = 1");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("only line feeds") << QByteArray("\n\n\r\n") << QByteArray("\n\n\r\n");
    // The mark is dropped only at the very start; the next row shows it alone leaves an empty
    // file, and the row after keeps one inside a line.
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF[a]\nk=1\n") << QByteArray("[a]\nk=1\n");
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::newRow("mark inside the file kept") << QByteArray("[a]\n\xEF\xBB\xBF# x\n") << QByteArray("[a]\n\xEF\xBB\xBF# x\n");
    QTest::newRow("lone carriage returns") << QByteArray("a\rb\r\r\nc\r") << QByteArray("a\rb\r\r\nc\r");
    QTest::newRow("Latin-1 comment") << QByteArray("# Gr\xF6\xDF" "e\n[a]\nk = \xE9t\xE9\n") << QByteArray("# Gr\xF6\xDF" "e\n[a]\nk = \xE9t\xE9\n");
    QTest::newRow("malformed UTF-8 at line ends") << QByteArray("\xE2\x82\n\xF0\x9F\x98\r\n\xC3") << QByteArray("\xE2\x82\n\xF0\x9F\x98\r\n\xC3");
    // The length 6 is given because the literal holds a NUL, at which a plain char pointer would
    // end the array.
    QTest::newRow("NUL bytes") << QByteArray("k=a\0b\n", 6) << QByteArray("k=a\0b\n", 6);
}

void TestIniFile::unedited()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    IniFile ini;
    ini.parse(input);
    QCOMPARE(ini.render(), expected);
}

void TestIniFile::lineEndings_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("eols");

    // Lines end at LF; a CR just before the LF belongs to the ending, any other CR stays in the
    // text, and a last line without LF has an empty ending.
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QStringList{"a", "b", "c"} << QStringList{"\n", "\r\n", ""};
    QTest::newRow("no empty last line") << QByteArray("a\n") << QStringList{"a"} << QStringList{"\n"};
    QTest::newRow("CR inside stays") << QByteArray("a\rb\n") << QStringList{"a\rb"} << QStringList{"\n"};
    QTest::newRow("two CRs leave one") << QByteArray("a\r\r\n") << QStringList{"a\r"} << QStringList{"\r\n"};
    QTest::newRow("CR at the very end") << QByteArray("a\r") << QStringList{"a\r"} << QStringList{""};
    QTest::newRow("blank lines") << QByteArray("\n\r\n") << QStringList{"", ""} << QStringList{"\n", "\r\n"};
    // A byte that is not valid UTF-8 becomes a replacement character in the text, while render()
    // still writes the original bytes.
    QTest::newRow("malformed bytes") << QByteArray("G\xF6\n") << QStringList{"G\uFFFD"} << QStringList{"\n"};
}

void TestIniFile::lineEndings()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, eols);
    IniFile ini;
    ini.parse(input);
    QStringList gotTexts, gotEols;
    for (const IniFile::Line &line : ini.lines) {
        // Until a line is edited its text and raw strings are the same.
        QCOMPARE(line.text, line.raw);
        gotTexts << line.text;
        gotEols << line.eol;
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotEols, eols);
}

void TestIniFile::classify_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("section"); // of the last line
    // "plain" is not an entry, "live" is an entry in force, "off" is an entry that is commented
    // out.
    QTest::addColumn<QString>("kind");    // of the last line: plain, live or off
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("quoted");

    // Section names are trimmed and lower-cased; keys are upper-cased.
    QTest::newRow("header with spaces and capitals") << QByteArray("[ Video Settings ]\nk=1") << "video settings" << "live" << "K" << "1" << false;
    QTest::newRow("text after the bracket ignored") << QByteArray("[Audio] junk\n") << "audio" << "plain" << "" << "" << false;
    QTest::newRow("bracket without close is plain") << QByteArray("[a]\n[b\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("empty header empties the section") << QByteArray("[a]\n[]\n# k = 1\n") << "" << "plain" << "" << "" << false;
    // A "#" or ";" followed by at most one blank and an entry is a commented-out entry; with two
    // blanks, or before any header, it counts as prose.
    QTest::newRow("commented with one space") << QByteArray("[a]\n# k = 1\n") << "a" << "off" << "K" << "1" << false;
    QTest::newRow("commented with no space") << QByteArray("[a]\n#k=1\n") << "a" << "off" << "K" << "1" << false;
    QTest::newRow("commented with two spaces is prose") << QByteArray("[a]\n#  k = 1\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("commented before any header is prose") << QByteArray("# k = 1\n") << "" << "plain" << "" << "" << false;
    QTest::newRow("semicolon comments too") << QByteArray("[a]\n; k = 1\n") << "a" << "off" << "K" << "1" << false;
    QTest::newRow("indented marker") << QByteArray("[a]\n  #\tk = 1\n") << "a" << "off" << "K" << "1" << false;
    QTest::newRow("commented non-entry") << QByteArray("[a]\n# just words\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("key starting with a digit") << QByteArray("[a]\n1k = 1\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("key with a space") << QByteArray("[a]\nmy key = 1\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("key with a bang") << QByteArray("[a]\nk! = 1\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("empty key") << QByteArray("[a]\n = 1\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("no equals sign") << QByteArray("[a]\nkey\n") << "a" << "plain" << "" << "" << false;
    QTest::newRow("underscore, dot and dash") << QByteArray("[a]\n_x.y-z = 1\n") << "a" << "live" << "_X.Y-Z" << "1" << false;
    QTest::newRow("Cyrillic key") << QByteArray("[a]\n\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 = 1\n") << "a" << "live" << QString::fromUtf8("\xD0\x9A\xD0\x9B\xD0\xAE\xD0\xA7") << "1" << false;
    QTest::newRow("letter outside the basic plane") << QByteArray("[a]\n\xF0\x9D\x90\x80x = 1\n") << "a" << "live" << QString::fromUtf8("\xF0\x9D\x90\x80X") << "1" << false;
    // The prefix is removed from the key in any letter case.
    QTest::newRow("prefixed key") << QByteArray("[a]\nPellmell_Width=1\n") << "a" << "live" << "WIDTH" << "1" << false;
    QTest::newRow("double quotes") << QByteArray("[a]\nk = \"a b\"\n") << "a" << "live" << "K" << "a b" << true;
    QTest::newRow("single quotes") << QByteArray("[a]\nk = ' a '\n") << "a" << "live" << "K" << " a " << true;
    QTest::newRow("empty quotes") << QByteArray("[a]\nk = \"\"\n") << "a" << "live" << "K" << "" << true;
    // Quotes are stripped only when the same quote closes a value at least two characters long;
    // one quote or a mismatched pair stays in the value with quoted false.
    QTest::newRow("one quote character") << QByteArray("[a]\nk = '\n") << "a" << "live" << "K" << "'" << false;
    QTest::newRow("mismatched quotes") << QByteArray("[a]\nk = \"a'\n") << "a" << "live" << "K" << "\"a'" << false;
    QTest::newRow("nothing after equals") << QByteArray("[a]\nk =\n") << "a" << "live" << "K" << "" << false;
    // Nothing after the equals sign is treated as a comment; all of it is value.
    QTest::newRow("trailing comment is value") << QByteArray("[a]\nk = 1 ; note\n") << "a" << "live" << "K" << "1 ; note" << false;
    QTest::newRow("second equals is value") << QByteArray("[a]\nk = a=b\n") << "a" << "live" << "K" << "a=b" << false;
    QTest::newRow("CR before CRLF trimmed from value") << QByteArray("[a]\nk = 1\r\r\n") << "a" << "live" << "K" << "1" << false;
}

void TestIniFile::classify()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, section);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, quoted);

    IniFile ini;
    ini.parse(input);
    QVERIFY(!ini.lines.isEmpty());
    const IniFile::Line &line = ini.lines.last();
    QCOMPARE(line.section, section);
    // Turns the two flags into the row's three kinds.
    QCOMPARE(line.isEntry ? (line.commented ? "off" : "live") : "plain", kind);
    // Right after parsing, the current and the as-read states agree; edits change commented and
    // value while wasCommented and valueAsRead keep what was read.
    QCOMPARE(line.commented, line.wasCommented);
    QCOMPARE(line.key, key);
    QCOMPARE(line.value, value);
    QCOMPARE(line.valueAsRead, value);
    QCOMPARE(line.quoted, quoted);
    QCOMPARE(line.text, line.raw);
}

void TestIniFile::edits_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QByteArray>("expected");

    // A changed value loses its trailing blanks but keeps those around the key and the equals
    // sign.
    QTest::newRow("set in place keeps spacing")
        << QByteArray("[a]\n  k\t=\t1  \n") << QStringList{"set|k|2|a"} << QByteArray("[a]\n  k\t=\t2\n");
    QTest::newRow("set keeps missing spaces")
        << QByteArray("[a]\nk=1\n") << QStringList{"set|k|2|a"} << QByteArray("[a]\nk=2\n");
    QTest::newRow("set and revive keep any blanks around the key and the equals sign")
        << QByteArray("[a]\n\xC2\xA0k\f=\v1 \n\xE3\x80\x80;\vj\xC2\xA0=\xC2\xA0\"2\"\n") << QStringList{"set|k|2|a", "set|j|3|a"}
        << QByteArray("[a]\n\xC2\xA0k\f=\v2\n\vj\xC2\xA0=\xC2\xA0\"3\"\n");
    QTest::newRow("set keeps the line ending")
        << QByteArray("[a]\r\nk = 1\r\nz = 0") << QStringList{"set|k|2|a", "set|z|1|a"} << QByteArray("[a]\r\nk = 2\r\nz = 1");
    QTest::newRow("prefixed capital key answers to the plain one")
        << QByteArray("[v]\nPELLMELL_WIDTH = 640\n") << QStringList{"set|width|800|v"} << QByteArray("[v]\nPELLMELL_WIDTH = 800\n");
    QTest::newRow("same value leaves quoting alone")
        << QByteArray("[a]\nk = 'x'\n") << QStringList{"set|k|x|a"} << QByteArray("[a]\nk = 'x'\n");
    QTest::newRow("single quotes become double on change")
        << QByteArray("[a]\nk = 'x'\n") << QStringList{"set|k|y|a"} << QByteArray("[a]\nk = \"y\"\n");
    QTest::newRow("new value and back restores the line")
        << QByteArray("[a]\n k = 'x' \r\n") << QStringList{"set|k|y|a", "set|k|x|a"} << QByteArray("[a]\n k = 'x' \r\n");
    QTest::newRow("leading space gets quotes")
        << QByteArray("[a]\nk = 1\n") << QStringList{"set|k| v|a"} << QByteArray("[a]\nk = \" v\"\n");
    QTest::newRow("leading quote gets more quotes")
        << QByteArray("[a]\nk = 1\n") << QStringList{"set|k|\"v|a"} << QByteArray("[a]\nk = \"\"v\"\n");
    // The section passed to set() is used only for a new line; an existing live key is changed in
    // its first live copy wherever it is.
    QTest::newRow("key live in two sections: set changes the first")
        << QByteArray("[a]\nk = 1\n[b]\nk = 2\n") << QStringList{"set|k|3|b"} << QByteArray("[a]\nk = 3\n[b]\nk = 2\n");
    QTest::newRow("unset comments out every live copy")
        << QByteArray("[a]\nk = 1\n[b]\nK=2\n") << QStringList{"unset|k"} << QByteArray("[a]\n# k = 1\n[b]\n# K=2\n");
    QTest::newRow("remove deletes live and commented copies")
        << QByteArray("[a]\nk = 1\n\n# about k\n[b]\n;k=2\npellmell_k = 3\nj = 4\n") << QStringList{"remove|K"}
        << QByteArray("[a]\n\n# about k\n[b]\nj = 4\n");
    QTest::newRow("revive where it is, not in the section passed")
        << QByteArray("[a]\n# k = 1\n[b]\n") << QStringList{"set|k|2|b"} << QByteArray("[a]\nk = 2\n[b]\n");
    QTest::newRow("revive drops the semicolon")
        << QByteArray("[a]\n;k = 1\n") << QStringList{"set|k|2|a"} << QByteArray("[a]\nk = 2\n");
    // Reviving drops the marker and what is before it but keeps the tab after it, and a changed
    // single-quoted value is written in double quotes.
    QTest::newRow("revive keeps indent after the marker and quoting")
        << QByteArray("[a]\n  #\tk='1'\n") << QStringList{"set|k|2|a"} << QByteArray("[a]\n\tk=\"2\"\n");
    QTest::newRow("revived then unset returns to what was read")
        << QByteArray("[a]\n  ;k = 'v'\n") << QStringList{"set|k|2|a", "unset|k"} << QByteArray("[a]\n  ;k = 'v'\n");
    QTest::newRow("unset after a change carries the new value")
        << QByteArray("[a]\nk = 1\n") << QStringList{"set|k|2|a", "unset|k"} << QByteArray("[a]\n# k = 2\n");
    // The marker goes in front of the whole line, indent and all.
    QTest::newRow("unset of an indented entry")
        << QByteArray("[a]\n  k = 1\n") << QStringList{"unset|k"} << QByteArray("[a]\n#   k = 1\n");
    QTest::newRow("unset of what is only commented does nothing")
        << QByteArray("[a]\n;k = 1\n") << QStringList{"unset|k", "unset|j", "remove|j"} << QByteArray("[a]\n;k = 1\n");
    QTest::newRow("new key after the section's last non-blank line")
        << QByteArray("[a]\nx = 1\n\n[b]\ny = 2\n") << QStringList{"set|z|3|A"} << QByteArray("[a]\nx = 1\nz = 3\n\n[b]\ny = 2\n");
    QTest::newRow("comments above the next header end the section")
        << QByteArray("[a]\nx = 1\n\n# about b\n[b]\n") << QStringList{"set|z|3|a"} << QByteArray("[a]\nx = 1\n\n# about b\nz = 3\n[b]\n");
    QTest::newRow("new key is written lower case without prefix")
        << QByteArray("[a]\n") << QStringList{"set| PELLMELL_Full_Screen |1|a"} << QByteArray("[a]\nfull_screen = 1\n");
    QTest::newRow("new key in a new section")
        << QByteArray("[a]\nx = 1\n") << QStringList{"set|z|3|Video"} << QByteArray("[a]\nx = 1\n\n[video]\nz = 3\n");
    QTest::newRow("new section after a blank last line")
        << QByteArray("[a]\nx = 1\n\n") << QStringList{"set|z|3|b"} << QByteArray("[a]\nx = 1\n\n[b]\nz = 3\n");
    QTest::newRow("new section after a last line without ending")
        << QByteArray("[a]\nx = 1") << QStringList{"set|z|3|b"} << QByteArray("[a]\nx = 1\n\n[b]\nz = 3\n");
    QTest::newRow("new key after a last line without ending")
        << QByteArray("[a]\nx = 1") << QStringList{"set|z|3|a"} << QByteArray("[a]\nx = 1\nz = 3\n");
    QTest::newRow("empty section means misc")
        << QByteArray("x = 1\n") << QStringList{"set|z|3|"} << QByteArray("x = 1\n\n[misc]\nz = 3\n");
    QTest::newRow("empty document")
        << QByteArray() << QStringList{"set|z|3|a", "set|y||a"} << QByteArray("[a]\nz = 3\ny = \n");
    QTest::newRow("two new sections")
        << QByteArray() << QStringList{"set|z|3|a", "set|y|4|b"} << QByteArray("[a]\nz = 3\n\n[b]\ny = 4\n");
    QTest::newRow("section of only blank lines after the start")
        << QByteArray("\n\n") << QStringList{"set|z|3|"} << QByteArray("\n\n[misc]\nz = 3\n");
    QTest::newRow("commented key before any header is prose, so a new line")
        << QByteArray("# k = 1\n") << QStringList{"set|k|2|"} << QByteArray("# k = 1\n\n[misc]\nk = 2\n");
    QTest::newRow("two-space comment is prose, so a new line")
        << QByteArray("[a]\n#  k = 1\n") << QStringList{"set|k|2|a"} << QByteArray("[a]\n#  k = 1\nk = 2\n");
    QTest::newRow("Latin-1 lines untouched beside an edit")
        << QByteArray("# Gr\xF6\xDF" "e\n[a]\nk = 1\nn = J\xF6rg\n") << QStringList{"set|k|2|a"}
        << QByteArray("# Gr\xF6\xDF" "e\n[a]\nk = 2\nn = J\xF6rg\n");
    QTest::newRow("edited Latin-1 line is written as UTF-8")
        << QByteArray("[a]\nn = J\xF6rg ; \xE9\n") << QStringList{"set|n|J\xC3\xB6rg|a"} << QByteArray("[a]\nn = J\xC3\xB6rg\n");
    QTest::newRow("Latin-1 line set back restores its bytes")
        << QByteArray("[a]\nn = J\xF6rg\n") << QStringList{"set|n|x|a", "set|n|J\xEF\xBF\xBDrg|a"}
        << QByteArray("[a]\nn = J\xF6rg\n");
    QTest::newRow("line feed in a value stays on the line")
        << QByteArray("[a]\nk = 1\n") << QStringList{"set|k|x\ny = 2|a", "set|j|a\r\nb|a"} << QByteArray("[a]\nk = x y = 2\nj = a\r b\n");
    QTest::newRow("key whose lower case reads as another")
        << QByteArray("[a]\n") << QStringList{"set|PELLMELL_PELLMELL_X|1|a", QString::fromUtf8("set|\u212Aelvin|2|a"), "set|pellmell_|3|a"}
        << QByteArray("[a]\nPELLMELL_PELLMELL_X = 1\n\xE2\x84\xAA" "elvin = 2\npellmell_ = 3\n");
    QTest::newRow("prefix kept when a digit follows it")
        << QByteArray("[a]\n") << QStringList{"set|PELLMELL_2n|1|a", "set|pellmell_x|2|a"}
        << QByteArray("[a]\nPELLMELL_2n = 1\nx = 2\n");
}

void TestIniFile::edits()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, ops);
    QFETCH(QByteArray, expected);

    IniFile ini;
    ini.parse(input);
    apply(ini, ops);
    QCOMPARE(ini.render(), expected);

    // What was written reads back as what the document held.
    IniFile reread;
    // Whatever render() wrote, parsing it again gives the same live keys and values as the edited
    // document.
    reread.parse(ini.render());
    QCOMPARE(liveValues(reread), liveValues(ini));
}

void TestIniFile::lookups()
{
    IniFile ini;
    ini.parse("[a]\n"
              "# k = old\n"
              "k = \"1\"\n"
              "; only = c\n"
              "; both = c\n"
              "[B]\n"
              "PELLMELL_K = 2\n"
              "both = live\n"
              "; only = d\n"
              "#empty=\n");

    // findLive() and findCommented() take the normalised key and return a line index, or -1 when
    // nothing matches.
    QCOMPARE(ini.findLive("K"), 2);
    QCOMPARE(ini.findCommented("K"), 1);
    QCOMPARE(ini.findLive("k"), -1); // expects the normalised form
    // has() normalises its argument and counts only live entries, so a key that is only commented
    // out is absent.
    QVERIFY(ini.has(" pellmell_k"));
    QVERIFY(!ini.has("only"));
    QCOMPARE(ini.value("k", "x"), QString("1"));
    QCOMPARE(ini.value("missing", "fallback"), QString("fallback"));
    QCOMPARE(ini.commentedValue("only"), QString("c"));
    // A commented entry with no value gives an empty, non-null string; a key with no commented
    // copy gives a null one.
    QCOMPARE(ini.commentedValue("empty"), QString(""));
    QVERIFY(!ini.commentedValue("empty").isNull());
    QVERIFY(ini.commentedValue("missing").isNull());
    // A live copy wins over a commented one; with only commented copies, the first one's section
    // is given.
    QCOMPARE(ini.sectionOf("both"), QString("b"));
    QCOMPARE(ini.sectionOf("only"), QString("a"));
    QVERIFY(ini.sectionOf("missing").isNull());
    // Keys come in order of first appearance, each once.
    QCOMPARE(ini.liveKeys(), (QStringList{"K", "BOTH"}));
    QCOMPARE(ini.commentedKeys(), (QStringList{"ONLY", "EMPTY"}));

    ini.clear();
    QVERIFY(ini.lines.isEmpty());
    QCOMPARE(ini.render(), QByteArray());
}

void TestIniFile::setToNewAndBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");

    QTest::newRow("plain") << QByteArray("[a]\nk = 1\n") << "k";
    QTest::newRow("single quoted with spacing") << QByteArray("[a]\n\tk\t='x y'   \r\n") << "k";
    QTest::newRow("double quoted padding") << QByteArray("[a]\nk = \" x \"\n") << "k";
    QTest::newRow("empty value, no ending") << QByteArray("[a]\nk=") << "k";
    QTest::newRow("prefixed key") << QByteArray("[a]\nPELLMELL_K = 1\n") << "k";
    QTest::newRow("non-ASCII key and value") << QByteArray("[a]\n\xC3\xA9t\xC3\xA9 = \xC3\xA9\n") << QString::fromUtf8("\xC3\x89T\xC3\x89");
}

void TestIniFile::setToNewAndBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, key);

    IniFile ini;
    ini.parse(input);
    const QString read = ini.value(key, QString());
    // Any set that changes the value must change the bytes, so the render differs from the input.
    ini.set(key, read + "changed", "a");
    QVERIFY(ini.render() != input);
    ini.set(key, read, "a");
    // Setting the value read back restores the line byte for byte, including quotes, blanks and a
    // missing final ending.
    QCOMPARE(ini.render(), input);
}

void TestIniFile::rebuiltValuesReadBack_data()
{
    QTest::addColumn<QString>("value");

    // Each value would be read back wrongly if written bare, since blanks around a value are
    // trimmed and matching quotes stripped, so the writer must quote them.
    QTest::newRow("leading space") << " v";
    QTest::newRow("trailing tab") << "v\t";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("leading double quote") << "\"v";
    QTest::newRow("wrapped in double quotes") << "\"v\"";
    QTest::newRow("wrapped in single quotes") << "'v'";
    QTest::newRow("one quote") << "'";
    QTest::newRow("ends with a quote") << "v\"";
    QTest::newRow("comment characters") << "a ; b # c";
    QTest::newRow("equals sign") << "=";
    QTest::newRow("empty") << "";
    // A CR at the end would otherwise be taken as part of the line ending.
    QTest::newRow("trailing carriage return") << "v\r";
    QTest::newRow("non-ASCII") << QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80");
}

void TestIniFile::rebuiltValuesReadBack()
{
    QFETCH(QString, value);
    // A changed line, a revived one and a new one must all read back as set.
    IniFile ini;
    // One key to change, one commented key to revive, and one missing key to add as a new line.
    ini.parse("[a]\nchanged = 1\n# revived = 2\n");
    ini.set("changed", value, "a");
    ini.set("revived", value, "a");
    ini.set("new", value, "a");
    IniFile reread;
    reread.parse(ini.render());
    for (const char *key : {"changed", "revived", "new"})
        QCOMPARE(reread.value(key, "<none>"), value);
}

void TestIniFile::normalise_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lower case") << "res_scale" << "RES_SCALE";
    // normalise() trims blanks, upper-cases, and removes one leading prefix in any letter case.
    QTest::newRow("blanks around") << " \tvsync " << "VSYNC";
    QTest::newRow("prefix") << "pellmell_vsync" << "VSYNC";
    // Only one prefix is removed, and a prefix later in the key is left alone.
    QTest::newRow("prefix removed once") << "PELLMELL_PELLMELL_X" << "PELLMELL_X";
    QTest::newRow("prefix only") << "PELLMELL_" << "";
    QTest::newRow("prefix not at the start") << "X_PELLMELL_Y" << "X_PELLMELL_Y";
    QTest::newRow("blanks before the prefix") << "  Pellmell_fov" << "FOV";
}

void TestIniFile::normalise()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniFile::normalise(key), expected);
}

void TestIniFile::loadAndSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("pellmell.ini");
    // A byte-order mark, a Latin-1 comment, CRLF endings and no final newline, all of which a save
    // must keep except the mark.
    const QByteArray original = "\xEF\xBB\xBF# Gr\xF6\xDF" "e\r\n[video]\r\nwidth = 640\r\nheight=480";
    QVERIFY(writeFile(path, original));
    // An owner and group mode other than the usual default, so saving must keep the file's
    // permissions rather than set new ones.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(path);

    IniFile ini;
    // A sentinel: success must not write to the error string.
    QString error = "untouched";
    QVERIFY(ini.load(path, &error));
    QCOMPARE(error, QString("untouched"));
    QCOMPARE(ini.value("width", ""), QString("640"));

    ini.set("width", "800", "video");
    QVERIFY(ini.save(path, &error));
    QCOMPARE(error, QString("untouched"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The mark is gone and only the width line changed.
    QCOMPARE(f.readAll(), QByteArray("# Gr\xF6\xDF" "e\r\n[video]\r\nwidth = 800\r\nheight=480"));
    f.close();
    QCOMPARE(QFile::permissions(path), permissions);
    // No temporary or backup file is left beside the saved one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"pellmell.ini"});

    // Saving does not forget what was read: going back restores the line.
    ini.set("width", "640", "video");
    // Saving with a null error pointer is allowed.
    QVERIFY(ini.save(path, nullptr));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // mid(3) skips the three-byte mark, the only part of the original not written back.
    QCOMPARE(f.readAll(), original.mid(3));
}

void TestIniFile::loadFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make");
    // An empty reason means the system's own message, whose wording varies, so only its shape is
    // checked.
    QTest::addColumn<QString>("reason"); // after "name: "; empty for the system's own words

    QTest::newRow("missing file") << "absent.ini" << "" << "";
    QTest::newRow("a folder") << "folder.ini" << "folder" << "not a regular file";
    // Neither may wait for a writer or read without end.
    QTest::newRow("a FIFO") << "fifo.ini" << "fifo" << "not a regular file";
    QTest::newRow("a link to a FIFO") << "fifolink.ini" << "fifo link" << "not a regular file";
    QTest::newRow("a link to a device") << "zero.ini" << "device link" << "not a regular file";
    QTest::newRow("too large") << "huge.ini" << "huge"
                               << "larger than 16 MiB, too large to be a settings file";
}

void TestIniFile::loadFailure()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    const QByteArray native = QFile::encodeName(path);
    if (make == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    if (make == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (make == QLatin1String("fifo link")) {
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("pipe"), path));
    }
    if (make == QLatin1String("device link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (make == QLatin1String("huge")) {
        // Sparse: one byte more than the limit costs no disc space.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 16 MiB is 16 * 1024 * 1024 = 16777216 bytes; one more crosses the limit.
        QVERIFY(f.resize(16 * 1024 * 1024 + 1));
    }

    IniFile ini;
    ini.parse("[a]\nk = 1\n");
    // An edited state, to show a failed load leaves the document exactly as it was.
    ini.set("k", "2", "a");
    const QByteArray before = ini.render();

    QString error;
    QVERIFY(!ini.load(path, &error));
    // The message starts with the file's name and ": " and has more after it.
    QVERIFY2(error.startsWith(name + ": ") && error.size() > name.size() + 2, qPrintable(error));
    if (!reason.isEmpty())
        QCOMPARE(error, name + ": " + reason);
    // Only the file name is shown, never the folder it is in.
    QVERIFY(!error.contains(dir.path()));
    QCOMPARE(ini.render(), before);
    QCOMPARE(ini.lines.size(), 2);
    QVERIFY(!ini.load(path, nullptr));
    // The window shows the file's own reasons in its language, by what they are.
    IniFile::LoadFailure failure = IniFile::LoadFailure::None;
    QVERIFY(!ini.load(path, nullptr, &failure));
    // An empty reason maps to System, "not a regular" to NotRegular, the rest to TooLarge.
    const IniFile::LoadFailure expected = reason.isEmpty()   ? IniFile::LoadFailure::System
        : reason.startsWith(QLatin1String("not a regular")) ? IniFile::LoadFailure::NotRegular
                                                             : IniFile::LoadFailure::TooLarge;
    QCOMPARE(failure, expected);
}

void TestIniFile::saveFailure_data()
{
    QTest::addColumn<QString>("target"); // relative to the temporary folder
    QTest::addColumn<QString>("setup");

    QTest::newRow("missing folder") << "missing/pellmell.ini" << "";
    QTest::newRow("path is a folder") << "folder" << "folder";
    QTest::newRow("read-only folder") << "locked/pellmell.ini" << "locked";
    QTest::newRow("parent is a file") << "plain.txt/pellmell.ini" << "";
    // A 300-character name, longer than common file systems allow for one name.
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "";
}

void TestIniFile::saveFailure()
{
    QFETCH(QString, target);
    QFETCH(QString, setup);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Used both as content that must stay unchanged and as the "folder" in
    // "plain.txt/pellmell.ini".
    QVERIFY(writeFile(dir.filePath("plain.txt"), "keep me\n"));
    if (!setup.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(setup));
        // An existing file in the setup folder; for "folder" the target is that folder itself.
        QVERIFY(writeFile(dir.filePath(setup + "/pellmell.ini"), "[old]\nk = 1\n"));
    }
    const bool locked = setup == QLatin1String("locked");
    if (locked) {
        QVERIFY(QFile::setPermissions(dir.filePath(setup), QFile::ReadOwner | QFile::ExeOwner));
        // Root, or anyone with CAP_DAC_OVERRIDE, writes into it anyway.
        if (::access(QFile::encodeName(dir.filePath(setup)).constData(), W_OK) == 0) {
            QFile::setPermissions(dir.filePath(setup), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("running with permission to write into read-only folders (as root?)");
        }
    }

    const QMap<QString, QByteArray> before = snapshot(dir.path());
    IniFile ini;
    ini.parse("[new]\nk = 2\n");
    const QString path = dir.filePath(target);
    QString error;
    const bool saved = ini.save(path, &error);
    // Write permission is restored before any check, so a failing check cannot leave a folder the
    // temporary folder cannot delete and the second snapshot can read it as the first did.
    if (locked)
        QFile::setPermissions(dir.filePath(setup), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    // Unlike load(), save() puts the full path before ": ".
    QVERIFY2(error.startsWith(path + ": ") && error.size() > path.size() + 2, qPrintable(error));
    // A failed save neither creates, removes nor changes anything in the folder.
    QCOMPARE(snapshot(dir.path()), before);
}

void TestIniFile::unpairedSurrogate()
{
    // Half a pair has no UTF-8 form; it must not turn into a bare "?".
    IniFile ini;
    ini.parse("[a]\nk = 1\n");
    // A lone low half at the start and a lone high half at the end of the changed value.
    ini.set("k", QString(QChar(0xDC00)) + "x" + QChar(0xD83D), "a");
    ini.set("new", QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xD800) + "y", "a");
    QCOMPARE(ini.render(), QByteArray("[a]\nk = \xEF\xBF\xBDx\xEF\xBF\xBD\n"
                                      "new = \xF0\x9F\x98\x80\xEF\xBF\xBDy\n"));
    IniFile back;
    back.parse(ini.render());
    // The value read back equals value() of the edited document, so set() stores the replaced
    // form, not the lone half.
    QCOMPARE(back.value("k"), ini.value("k"));
    QCOMPARE(back.value("new"), ini.value("new"));
}

void TestIniFile::generatedRoundTrip()
{
    // 500 seeds each give a fixed document; the seed in the message is enough to rebuild it.
    for (quint32 seed = 1; seed <= 500; ++seed) {
        Generator gen(seed);
        const QByteArray input = gen.document();
        IniFile ini;
        ini.parse(input);
        QVERIFY2(ini.render() == input, qPrintable(QString("seed %1").arg(seed)));
    }
}

void TestIniFile::generatedSetAndBack()
{
    for (quint32 seed = 1; seed <= 500; ++seed) {
        Generator gen(seed);
        const QByteArray input = gen.document();
        IniFile ini;
        ini.parse(input);
        const QString context = QString("seed %1").arg(seed);

        // Every live key to a new value and back, then every commented-only
        // key revived and switched off again.
        for (const QString &key : ini.liveKeys()) {
            const QString read = ini.value(key, QString());
            // "video" is ignored here, since the key is already live.
            ini.set(key, read + "x", "video");
            QVERIFY2(ini.value(key, QString()) == read + "x", qPrintable(context));
            ini.set(key, read, "video");
        }
        QVERIFY2(ini.render() == input, qPrintable(context));

        // Taken before any revival, which turns these keys live and changes the list.
        const QStringList commented = ini.commentedKeys();
        for (const QString &key : commented) {
            ini.set(key, "on", "video");
            QVERIFY2(ini.has(key), qPrintable(context));
        }
        for (const QString &key : commented)
            ini.unset(key);
        QVERIFY2(ini.render() == input, qPrintable(context));
    }
}

void TestIniFile::generatedEditsReadBack()
{
    for (quint32 seed = 1; seed <= 500; ++seed) {
        Generator gen(seed);
        IniFile ini;
        ini.parse(gen.document());
        const QString context = QString("seed %1").arg(seed);

        // Up to 11 edits, drawn from the same generator as the document.
        const int ops = int(gen.bounded(12));
        for (int i = 0; i < ops; ++i) {
            const QString key = QString::fromUtf8(gen.key());
            switch (gen.bounded(4)) {
            case 0: ini.unset(key); break;
            case 1: ini.remove(key); break;
            default: ini.set(key, QString::fromUtf8(gen.value()), QString::fromUtf8(gen.section())); break;
            }
            // Every generated key, whatever was done with it, must be one the parser reads back as
            // that key.
            QVERIFY2(readsBackAsKey(key), qPrintable(context));
        }

        const QMap<QString, QString> expected = liveValues(ini);
        const QByteArray written = ini.render();
        IniFile reread;
        reread.parse(written);
        QVERIFY2(liveValues(reread) == expected, qPrintable(context));
        // The order of live keys survives writing and reading back.
        QVERIFY2(reread.liveKeys() == ini.liveKeys(), qPrintable(context));
        // Saving what was loaded from our own output changes nothing.
        QVERIFY2(reread.render() == written, qPrintable(context));
    }
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
