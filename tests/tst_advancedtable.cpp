/*
 * Qt tests for the main window's Advanced table of settings the window has no control for. Each
 * test writes an INI into one temporary folder with writeFile, opens it with openFile, and acts
 * through the Advanced helper's cells and Add and Remove buttons. It then saves with onSave and
 * checks the saved bytes, the rows, which are rebuilt from the file, and the clean or dirty title.
 * Typing into a new row needs showGameTab first, and the box toggle must be opened first. cleanup
 * deletes the file and flushes deferred deletions between tests.
 */
#include "ui/window/mainwindow.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// Owned keys live and commented out around keys the window has no control
// for: one live, one live behind the prefix with a commented copy elsewhere,
// two only commented out, with and without a value.
const QByteArray kFile = "# my settings\n"
                         "[display]\n"
                         "msaa = 4\n"
                         "shader_cache = 1\n"
                         "# vsync = 1\n"
                         "# shadow_res = 2\n"
                         "# bloom =\n"
                         "\n"
                         "[input]\n"
                         "PELLMELL_NO_PAD_RUMBLE = 1\n"
                         "# shader_cache = 0\n";

// What the table shows for kFile, as key|value|state. Live rows come first in file order, then
// commented-out ones; the PELLMELL_ prefix is dropped and the key lower-cased. A commented value
// appears as a suggestion, a bare "# bloom =" as plain off, and msaa and vsync have no row.
const QStringList kRows{"shader_cache|1|on", "no_pad_rumble|1|on", "shadow_res||off (suggests 2)", "bloom||off"};

// Shown on the Game tab, so that the box and the cell editor can open.
void showGameTab(MainWindow &w)
{
    // Index 3 is taken to be the Game tab; showing the window lets addRow find a visible cell
    // editor.
    w.findChild<QTabWidget *>()->setCurrentIndex(3);
    w.show();
}

// Removes the first occurrence of each line together with its newline, and skips lines not found.
// The match is on text, so it could also hit the tail of a longer line: without(kFile,
// {"shader_cache = 1"}) drops the [display] line, not "# shader_cache = 0".
QByteArray without(QByteArray file, const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        const int at = file.indexOf(line + "\n");
        if (at >= 0)
            file.remove(at, line.size() + 1);
    }
    return file;
}

// Replaces every occurrence as a substring, not whole lines. For example, "PELLMELL_FOO = 1"
// matches inside "PELLMELL_PELLMELL_FOO = 1", which awkwardKeysAndValues_data relies on.
QByteArray replaced(QByteArray file, const QByteArray &from, const QByteArray &to)
{
    return file.replace(from, to);
}

// Finds the first QTableWidget and the tool and push buttons by their text; when several buttons
// share a text, the last one wins. Anything not found stays null, so callers check complete()
// before touching the members.
struct Advanced
{
    explicit Advanced(MainWindow &w)
        : table(w.findChild<QTableWidget *>())
    {
        for (QToolButton *b : w.findChildren<QToolButton *>()) {
            if (b->text() == QLatin1String("Advanced"))
                toggle = b;
        }
        for (QPushButton *b : w.findChildren<QPushButton *>()) {
            if (b->text() == QLatin1String("Add"))
                add = b;
            else if (b->text() == QLatin1String("Remove"))
                remove = b;
        }
    }

    // The other members dereference these pointers without checking, so each test verifies this
    // first.
    bool complete() const { return table && toggle && add && remove; }

    // "key|value|state" per row, top to bottom.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Exact match on the key cell as displayed, so callers pass the lower-cased key without its
    // prefix; returns the first match, or -1.
    int rowOf(const QString &key) const
    {
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0) && table->item(r, 0)->text() == key)
                return r;
        }
        return -1;
    }

    // The key must have a row, which callers check through rowOf first. The text is set straight
    // on the item, bypassing the cell editor.
    void setValue(const QString &key, const QString &value) { table->item(rowOf(key), 1)->setText(value); }

    // Remove acts on the current row, so it is set first; column 1 is used because column 0 is not
    // editable.
    void removeRow(const QString &key)
    {
        table->setCurrentCell(rowOf(key), 1);
        remove->click();
    }

    // As a user does it: Add opens the new key cell for typing.
    bool addRow(const QString &key, const QString &value)
    {
        // Add must open an editor on the viewport; if the window is not shown, that editor is not
        // visible and this returns false.
        add->click();
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        if (!editor || !editor->isVisible())
            return false;
        QTest::keyClicks(editor, key);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on Return through a queued call.
        QCoreApplication::processEvents();
        // The committed row is taken to be the last one; its value is then set directly.
        const int row = table->rowCount() - 1;
        table->item(row, 1)->setText(value);
        // The key cell still holds the text as typed, so "PELLMELL_Frame_Skip" passes here and
        // only becomes frame_skip after a save.
        return table->item(row, 0)->text() == key;
    }

    QTableWidget *table;
    QToolButton *toggle = nullptr;
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
};

} // namespace

class TestAdvancedTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void box();
    void rowsFromTheFile();
    void edits_data();
    void edits();
    void dirtiedByUserEditsOnly_data();
    void dirtiedByUserEditsOnly();
    void removeWithoutCurrentRow();
    void emptyTableSaysSo_data();
    void emptyTableSaysSo();
    void untouchedRowsKeepTheirLines_data();
    void untouchedRowsKeepTheirLines();
    void awkwardKeysAndValues_data();
    void awkwardKeysAndValues();
    void sequences_data();
    void sequences();

private:
    // One folder for the whole run: every test reuses the same pellmell.ini path.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestAdvancedTable::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestAdvancedTable::cleanup()
{
    // Deletes the file so a test that never writes it starts with no INI.
    QFile::remove(iniPath());
    // Runs pending deleteLater deletions so widgets from this test's windows are gone before the
    // next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks that the box starts collapsed and the arrow follows the toggle, and that opening and
// closing it leaves the title clean. Also checks the header texts, the hidden row numbers, the
// 150-pixel State column and whole-row selection.
void TestAdvancedTable::box()
{
    MainWindow w;
    showGameTab(w);
    Advanced adv(w);
    QVERIFY(adv.complete());

    QVERIFY(adv.toggle->isCheckable());
    QVERIFY(!adv.toggle->isChecked());
    QCOMPARE(adv.toggle->arrowType(), Qt::RightArrow);
    QVERIFY(!adv.table->isVisible());

    adv.toggle->click();
    QCOMPARE(adv.toggle->arrowType(), Qt::DownArrow);
    QVERIFY(adv.table->isVisible());
    QVERIFY(adv.add->isVisible());
    adv.toggle->click();
    QCOMPARE(adv.toggle->arrowType(), Qt::RightArrow);
    QVERIFY(!adv.table->isVisible());
    QCOMPARE(w.windowTitle(), kClean);

    QCOMPARE(adv.table->columnCount(), 3);
    QStringList headers;
    for (int c = 0; c < 3; ++c)
        headers << adv.table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Setting", "Value", "State"}));
    QVERIFY(adv.table->verticalHeader()->isHidden());
    QCOMPARE(adv.table->horizontalHeader()->sectionSize(2), 150);
    QCOMPARE(adv.table->selectionBehavior(), QAbstractItemView::SelectRows);
}

// The window is never shown here: the table fills from the file on openFile alone.
void TestAdvancedTable::rowsFromTheFile()
{
    writeFile(iniPath(), kFile);
    MainWindow w;
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    QCOMPARE(adv.rows(), kRows);
    QCOMPARE(w.windowTitle(), kClean);

    // Only the Value column is editable, and each State cell's tooltip repeats its text.
    for (int r = 0; r < adv.table->rowCount(); ++r) {
        QVERIFY(!(adv.table->item(r, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(adv.table->item(r, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(adv.table->item(r, 2)->flags() & Qt::ItemIsEditable));
        QCOMPARE(adv.table->item(r, 2)->toolTip(), adv.table->item(r, 2)->text());
    }

    // Nothing changed: the file comes back as it was.
    w.onSave();
    QCOMPARE(readFile(iniPath()), kFile);
    QCOMPARE(adv.rows(), kRows);
}

// action is "set", "remove" or "add"; saved is the expected file after onSave, and rowsAfter the
// expected table once it has been rebuilt.
void TestAdvancedTable::edits_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("rowsAfter");

    // The commented line is rewritten where it stands, and the row moves up among the live rows in
    // file order, ahead of no_pad_rumble in [input].
    QTest::newRow("an off row given a value is revived in place")
        << "set" << "shadow_res" << "3" << replaced(kFile, "# shadow_res = 2", "shadow_res = 3")
        << QStringList{"shader_cache|1|on", "shadow_res|3|on", "no_pad_rumble|1|on", "bloom||off"};
    // Clearing comments out the line and keeps 1 as the suggestion. The older "# shader_cache = 0"
    // copy does not become the suggestion.
    QTest::newRow("a cleared on row is commented out")
        << "set" << "shader_cache" << "" << replaced(kFile, "shader_cache = 1", "# shader_cache = 1")
        << QStringList{"no_pad_rumble|1|on", "shader_cache||off (suggests 1)", "shadow_res||off (suggests 2)",
                       "bloom||off"};
    QTest::newRow("a prefixed key is edited in its own line")
        << "set" << "no_pad_rumble" << "0" << replaced(kFile, "PELLMELL_NO_PAD_RUMBLE = 1", "PELLMELL_NO_PAD_RUMBLE = 0")
        << QStringList{"shader_cache|1|on", "no_pad_rumble|0|on", "shadow_res||off (suggests 2)", "bloom||off"};
    // The line break turns into a space, so no msaa line is written.
    QTest::newRow("a pasted line break stays inside the line")
        << "set" << "shader_cache" << "2\nmsaa = 1" << replaced(kFile, "shader_cache = 1", "shader_cache = 2 msaa = 1")
        << QStringList{"shader_cache|2 msaa = 1|on", "no_pad_rumble|1|on", "shadow_res||off (suggests 2)",
                       "bloom||off"};
    // Both lines go, even though they sit in different sections.
    QTest::newRow("removing an on row deletes every line of the key")
        << "remove" << "shader_cache" << "" << without(kFile, {"shader_cache = 1", "# shader_cache = 0"})
        << QStringList{"no_pad_rumble|1|on", "shadow_res||off (suggests 2)", "bloom||off"};
    // An off row's line survives the removal, so rebuilding after the save brings the row back.
    QTest::newRow("removing an off row leaves its line, and it comes back")
        << "remove" << "shadow_res" << "" << kFile << kRows;
    // The new section is appended after a blank line, and its row sorts among the live rows by
    // file position, last.
    QTest::newRow("a new key goes into a new advanced section")
        << "add" << "frame_skip" << "5" << kFile + "\n[advanced]\nframe_skip = 5\n"
        << QStringList{"shader_cache|1|on", "no_pad_rumble|1|on", "frame_skip|5|on", "shadow_res||off (suggests 2)",
                       "bloom||off"};
    // The typed key loses its prefix and is lower-cased on save.
    QTest::newRow("a new key is written without the prefix")
        << "add" << "PELLMELL_Frame_Skip" << "5" << kFile + "\n[advanced]\nframe_skip = 5\n"
        << QStringList{"shader_cache|1|on", "no_pad_rumble|1|on", "frame_skip|5|on", "shadow_res||off (suggests 2)",
                       "bloom||off"};
    QTest::newRow("a new key without a value adds nothing") << "add" << "frame_skip" << "" << kFile << kRows;
    // The text after "=" is replaced with the value and no space is added, giving "bloom =1".
    QTest::newRow("a new row revives an off key where it is")
        << "add" << "bloom" << "1" << replaced(kFile, "# bloom =", "bloom =1")
        << QStringList{"shader_cache|1|on", "bloom|1|on", "no_pad_rumble|1|on", "shadow_res||off (suggests 2)"};
    // Keys the window has its own controls for are not written, typed plainly or with the prefix.
    QTest::newRow("an owned key typed in a new row has no effect") << "add" << "res_scale" << "3" << kFile << kRows;
    QTest::newRow("an owned live key, prefixed, has no effect") << "add" << "PELLMELL_MSAA" << "1" << kFile << kRows;
}

// Each row is checked three ways: the title goes dirty after the action and clean after the save,
// and a fresh window reading the saved file shows the same rows.
void TestAdvancedTable::edits()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, rowsAfter);

    writeFile(iniPath(), kFile);
    MainWindow w;
    showGameTab(w);
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    adv.toggle->click();

    if (action == QLatin1String("set")) {
        QVERIFY(adv.rowOf(key) >= 0);
        adv.setValue(key, value);
    } else if (action == QLatin1String("remove")) {
        QVERIFY(adv.rowOf(key) >= 0);
        adv.removeRow(key);
        QCOMPARE(adv.rowOf(key), -1);
    } else {
        QVERIFY(adv.addRow(key, value));
        // A row added by hand is marked "new" until the file is saved and the rows are rebuilt.
        QCOMPARE(adv.table->item(adv.table->rowCount() - 1, 2)->text(), QStringLiteral("new"));
    }
    QCOMPARE(w.windowTitle(), kDirty);

    w.onSave();
    QCOMPARE(readFile(iniPath()), saved);
    QCOMPARE(adv.rows(), rowsAfter);
    QCOMPARE(w.windowTitle(), kClean);

    // What was saved reads back the same way in a fresh window.
    MainWindow again;
    again.openFile(iniPath());
    QCOMPARE(Advanced(again).rows(), rowsAfter);
}

// Only a change to the table dirties the window; reverting, saving and toggling the box do not.
void TestAdvancedTable::dirtiedByUserEditsOnly_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("revert") << "revert" << false;
    QTest::newRow("save") << "save" << false;
    QTest::newRow("open and close the box") << "toggle" << false;
    QTest::newRow("edit a value") << "edit" << true;
    QTest::newRow("add a row") << "add" << true;
    QTest::newRow("remove a row") << "remove" << true;
}

void TestAdvancedTable::dirtiedByUserEditsOnly()
{
    QFETCH(QString, action);
    QFETCH(bool, dirty);

    writeFile(iniPath(), kFile);
    MainWindow w;
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    QCOMPARE(w.windowTitle(), kClean);

    if (action == QLatin1String("revert")) {
        w.onRevert();
    } else if (action == QLatin1String("save")) {
        w.onSave();
    } else if (action == QLatin1String("toggle")) {
        adv.toggle->click();
    } else if (action == QLatin1String("edit")) {
        adv.setValue(QStringLiteral("bloom"), QStringLiteral("1"));
    } else if (action == QLatin1String("add")) {
        // The window is not shown, so Add opens no visible editor, yet the added blank row alone
        // must mark the window dirty.
        adv.add->click();
    } else {
        adv.removeRow(QStringLiteral("bloom"));
    }
    QCOMPARE(w.windowTitle(), dirty ? kDirty : kClean);
}

// With no current row, Remove must neither change the rows nor dirty the window.
void TestAdvancedTable::removeWithoutCurrentRow()
{
    writeFile(iniPath(), kFile);
    MainWindow w;
    w.openFile(iniPath());
    Advanced adv(w);
    QCOMPARE(adv.table->currentRow(), -1);
    adv.remove->click();
    QCOMPARE(adv.rows(), kRows);
    QCOMPARE(w.windowTitle(), kClean);
}

// Values that trimming would change, and keys whose lower-cased form does not
// lead back to them: a save without edits must leave every line as written.
void TestAdvancedTable::emptyTableSaysSo_data()
{
    // file is the INI written, and rows is how many table rows it should give; aniso and vsync are
    // window-owned, so that file gives none.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::newRow("no keys") << QByteArray() << 0;
    QTest::newRow("only keys the window owns") << QByteArray("[display]\naniso = 4\n# vsync = 1\n") << 0;
    QTest::newRow("one key") << QByteArray("[advanced]\nfoo = 1\n") << 1;
    QTest::newRow("one key, switched off") << QByteArray("[advanced]\n# foo = 1\n") << 1;
}

// An empty table says so across its grid, and stops saying it as soon as it
// has a row: one added by hand, or one from the file.
void TestAdvancedTable::emptyTableSaysSo()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    writeFile(iniPath(), file);
    MainWindow w;
    w.openFile(iniPath());
    showGameTab(w);
    Advanced adv(w);
    QVERIFY(adv.complete());
    adv.toggle->click();
    // The note is a label named advancedEmpty on the table's viewport, and it must lie inside the
    // viewport's rect.
    auto *note = adv.table->viewport()->findChild<QLabel *>(QStringLiteral("advancedEmpty"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("No other settings in this file."));
    QCOMPARE(adv.table->rowCount(), rows);
    QCOMPARE(note->isVisible(), rows == 0);
    if (rows == 0)
        QVERIFY(adv.table->viewport()->rect().contains(note->geometry()));

    // Adding then removing a row by hand must return the note to its state before the add.
    QVERIFY(adv.addRow(QStringLiteral("bar"), QStringLiteral("2")));
    QVERIFY(!note->isVisible());
    adv.removeRow(QStringLiteral("bar"));
    QCOMPARE(note->isVisible(), rows == 0);
    if (rows == 0)
        return;

    // Its last row removed and saved, the table is empty and says so.
    adv.table->setCurrentCell(0, 1);
    adv.remove->click();
    QVERIFY(note->isVisible());
    w.onSave();
    // After the save, a commented-out foo keeps its line and comes back as an off row, so the
    // count is 1. A live foo line is deleted, so the count is 0.
    QCOMPARE(adv.table->rowCount(), file.startsWith("[advanced]\n#") ? 1 : 0);
    QCOMPARE(note->isVisible(), adv.table->rowCount() == 0);
}

void TestAdvancedTable::untouchedRowsKeepTheirLines_data()
{
    // These files must survive a save with no edits byte for byte. Quoted values show without the
    // quotes but with their inner spaces, and the PELLMELL_ prefix is dropped only once.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("spaces inside quotes") << QByteArray("[advanced]\nfoo = \" bar \"\n") << QStringList{"foo| bar |on"};
    QTest::newRow("only spaces inside quotes") << QByteArray("[advanced]\nfoo = \"  \"\n") << QStringList{"foo|  |on"};
    QTest::newRow("an empty live value") << QByteArray("[advanced]\nfoo =\n") << QStringList{"foo||on"};
    QTest::newRow("a carriage return inside the value")
        << QByteArray("[advanced]\nfoo = a\rb\n") << QStringList{"foo|a\rb|on"};
    // PELLMELL_PELLMELL_FOO shows as pellmell_foo, a separate row from foo. Its commented bar twin
    // still sorts after the live rows.
    QTest::newRow("the prefix twice, beside the key without it")
        << QByteArray("[advanced]\nPELLMELL_PELLMELL_FOO = 1\nfoo = 9\n# PELLMELL_PELLMELL_BAR = 2\nbar = 8\n")
        << QStringList{"pellmell_foo|1|on", "foo|9|on", "bar|8|on", "pellmell_bar||off (suggests 2)"};
    // With the prefix twice, msaa is not matched to the window-owned key, so it gets a row.
    QTest::newRow("the prefix twice before an owned key")
        << QByteArray("[display]\nPELLMELL_PELLMELL_MSAA = 4\n") << QStringList{"pellmell_msaa|4|on"};
    // foo and Foo count as one key: one row, holding the first live line's value, and the
    // commented copy adds no off row.
    QTest::newRow("one key live in two sections, with a commented copy")
        << QByteArray("[a]\nfoo = 1\n[b]\nFoo=2\n# foo = 3\n") << QStringList{"foo|1|on"};
    // The prefix alone leaves an empty key.
    QTest::newRow("the prefix alone") << QByteArray("[advanced]\nPELLMELL_ = 1\n") << QStringList{"|1|on"};
    // The Kelvin sign lower-cases to "k", which upper-cases to "K".
    QTest::newRow("a letter whose lower case leads elsewhere")
        << QByteArray("[advanced]\n\xE2\x84\xAA = 1\nk = 2\n") << QStringList{"k|1|on", "k|2|on"};
}

// A save with no edits must rewrite the file exactly as it was read.
void TestAdvancedTable::untouchedRowsKeepTheirLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);

    writeFile(iniPath(), file);
    MainWindow w;
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    QCOMPARE(adv.rows(), rows);

    w.onSave();
    QCOMPARE(readFile(iniPath()), file);
    QCOMPARE(adv.rows(), rows);
}

void TestAdvancedTable::awkwardKeysAndValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("action");
    // row is a table index rather than a key, because keys here repeat or are empty.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("saved");

    // Its rows are pellmell_foo (0) and foo (1); "# foo = 7" is a commented copy of foo.
    const QByteArray twice = "[advanced]\nPELLMELL_PELLMELL_FOO = 1\nfoo = 9\n# foo = 7\n";
    QTest::newRow("the prefix twice: edited in its own line")
        << twice << "set" << 0 << "2" << replaced(twice, "PELLMELL_FOO = 1", "PELLMELL_FOO = 2");
    QTest::newRow("the prefix twice: cleared in its own line")
        << twice << "set" << 0 << "" << replaced(twice, "PELLMELL_PELLMELL_FOO = 1", "# PELLMELL_PELLMELL_FOO = 1");
    QTest::newRow("the prefix twice: removed alone")
        << twice << "remove" << 0 << "" << without(twice, {"PELLMELL_PELLMELL_FOO = 1"});
    // Removing foo deletes its live line and its commented copy, but leaves the prefixed key's
    // line.
    QTest::newRow("the key without it: removed with its copy")
        << twice << "remove" << 1 << "" << QByteArray("[advanced]\nPELLMELL_PELLMELL_FOO = 1\n");
    QTest::newRow("the prefix alone: edited")
        << QByteArray("[advanced]\nPELLMELL_ = 1\n") << "set" << 0 << "2" << QByteArray("[advanced]\nPELLMELL_ = 2\n");
    const QByteArray two = "[a]\nfoo = 1\n[b]\nFoo=2\n# foo = 3\n";
    QTest::newRow("two sections: an edit changes the first line only")
        << two << "set" << 0 << "5" << replaced(two, "foo = 1", "foo = 5");
    // Clearing comments out every live line of the key, each by adding "# " before the line as
    // written.
    QTest::newRow("two sections: clearing comments out both")
        << two << "set" << 0 << "" << QByteArray("[a]\n# foo = 1\n[b]\n# Foo=2\n# foo = 3\n");
    // Every line of the key goes, leaving only the section headers.
    QTest::newRow("two sections: removing deletes every line")
        << two << "remove" << 0 << "" << QByteArray("[a]\n[b]\n");
    QTest::newRow("spaces inside quotes: cleared")
        << QByteArray("[advanced]\nfoo = \" bar \"\n") << "set" << 0 << ""
        << QByteArray("[advanced]\n# foo = \" bar \"\n");
    // The quotes are kept around the retyped value.
    QTest::newRow("spaces inside quotes: retyped without them")
        << QByteArray("[advanced]\nfoo = \" bar \"\n") << "set" << 0 << "bar"
        << QByteArray("[advanced]\nfoo = \"bar\"\n");
    // As with bloom, the value goes straight after "=", giving "foo =3".
    QTest::newRow("an empty live value: given one")
        << QByteArray("[advanced]\nfoo =\n") << "set" << 0 << "3" << QByteArray("[advanced]\nfoo =3\n");
}

void TestAdvancedTable::awkwardKeysAndValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QByteArray, saved);

    writeFile(iniPath(), file);
    MainWindow w;
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    QVERIFY(row < adv.table->rowCount());
    // The window is not shown, so values are set on the items and rows removed through the current
    // cell.
    if (action == QLatin1String("set")) {
        adv.table->item(row, 1)->setText(value);
    } else {
        adv.table->setCurrentCell(row, 1);
        adv.remove->click();
    }
    w.onSave();
    QCOMPARE(readFile(iniPath()), saved);
}

// Steps as "set key value", "remove key", "add key value", "revert".
void TestAdvancedTable::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("saved");

    // Revert must restore kRows and the clean title even after mixed edits, so the save then
    // writes kFile unchanged.
    QTest::newRow("revert drops every table edit")
        << QStringList{"set bloom 1", "remove shader_cache", "add frame_skip 5", "revert"} << kFile;
    QTest::newRow("a new row removed again adds nothing") << QStringList{"add frame_skip 5", "remove frame_skip"}
                                                          << kFile;
    // Added back, the key returns to its original line; its commented copy stays.
    QTest::newRow("removed, then added back with a value: changed in place")
        << QStringList{"remove shader_cache", "add shader_cache 7"}
        << replaced(kFile, "shader_cache = 1", "shader_cache = 7");
    QTest::newRow("edited, then removed: every line goes")
        << QStringList{"set shader_cache 4", "remove shader_cache"}
        << without(kFile, {"shader_cache = 1", "# shader_cache = 0"});
}

void TestAdvancedTable::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, saved);

    writeFile(iniPath(), kFile);
    MainWindow w;
    showGameTab(w);
    w.openFile(iniPath());
    Advanced adv(w);
    QVERIFY(adv.complete());
    adv.toggle->click();
    for (const QString &step : std::as_const(steps)) {
        // Steps split on single spaces, so keys and values in them cannot contain spaces.
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("set")) {
            adv.setValue(words.at(1), words.at(2));
        } else if (words.at(0) == QLatin1String("remove")) {
            QVERIFY(adv.rowOf(words.at(1)) >= 0);
            adv.removeRow(words.at(1));
        } else if (words.at(0) == QLatin1String("add")) {
            QVERIFY(adv.addRow(words.at(1), words.at(2)));
        } else {
            w.onRevert();
            QCOMPARE(adv.rows(), kRows);
            QCOMPARE(w.windowTitle(), kClean);
        }
    }
    w.onSave();
    QCOMPARE(readFile(iniPath()), saved);
}

QTEST_MAIN(TestAdvancedTable)
#include "tst_advancedtable.moc"

