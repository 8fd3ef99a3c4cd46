/*
 * Tests MainWindow through Qt Test. Each test builds a fresh window, points it at an ini file in a
 * shared temporary directory, and drives it with clicks, setValueByKey, onSave, onRevert,
 * onResetAll, key presses and close. It then checks the window title, the status-bar tool tip, the
 * control values and the exact bytes left on disk. Message boxes raised during a call are answered
 * by a BoxDriver whose chooser picks the button; the texts, titles, icons, formats and buttons it
 * records are checked afterwards. cleanup empties and recreates the directory after every test, so
 * each test starts with no settings file.
 */
#include "schema/helptext.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/window/mainwindow.h"
#include "ui/widgets/settingspage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <memory>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// Answers with `answer`, or with the box's escape button when it has no such
// button.
BoxDriver::Chooser answering(QMessageBox::StandardButton answer)
{
    // The lambda captures the answer by value, so the returned chooser stays valid after this
    // call. When the box lacks that standard button, it falls back to the escape button, and it
    // returns null only if the box has neither.
    return [answer](QMessageBox *box) {
        QAbstractButton *button = box->button(answer);
        return button ? button : box->escapeButton();
    };
}

// Matches by exact text equality with the setting's switchText from the schema and returns the
// first such box findChildren yields, or nullptr when no check box carries that text.
QCheckBox *checkBoxFor(MainWindow &w, const QString &key)
{
    const QString text = Schema::get(key).switchText;
    const auto boxes = w.findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Returns an empty QString when the status bar has no QLabel, so a comparison then fails as a
// mismatch instead of dereferencing null.
QString statusText(MainWindow &w)
{
    // The label elides; its tool tip holds the whole text.
    auto *label = w.statusBar()->findChild<QLabel *>();
    return label ? label->toolTip() : QString();
}


// Builds a choice Setting in section "test" whose label is the key and whose default is the first
// value; QList::value gives an empty string when values is empty. Labels may be shorter than
// values: with values {"1", "2"} and labels {"Low"}, item 1 shows "2" itself.
Setting composedChoice(const QString &key, const QList<QString> &values, const QList<QString> &labels)
{
    Setting s;
    s.key = key;
    s.section = QStringLiteral("test");
    s.label = key;
    s.defaultValue = values.value(0);
    s.choiceValues = values;
    s.choiceLabels = labels;
    return s;
}

} // namespace

// QTest runs the private slots in declaration order; each slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void frame();
    void defaultSize();
    void editMakesDirtyAndSaveCleans();
    void liveDefaultIsCommentedOutOnSave();
    void newKeysLandAtEndOfSection_data();
    void newKeysLandAtEndOfSection();
    void switchWords_data();
    void switchWords();
    void choiceFromFileSurvivesSave();
    void choiceFromFileGoesBeforeOpenGl();
    void secondRegistrationTakesTheKey();
    void unknownKeys();
    void revertWithOnlyExample();
    void missingExampleIsNoError();
    void unreadableFileWarnsAndStaysUsable();
    void saveMovesUnreadableFileAside_data();
    void saveMovesUnreadableFileAside();
    void fileTextIsNeverMarkup();
    void failedSaveStaysDirtyAndLeavesFile();
    void resetAnsweredNo();
    void resetAnsweredYes();
    void closeAsksWhenDirty_data();
    void closeAsksWhenDirty();
    void closeKeysAsk_data();
    void closeKeysAsk();
    void saveKeepsAnotherProgramsChanges_data();
    void saveKeepsAnotherProgramsChanges();
    void cleanWindowReadsChangedFile();
    void showHelpFor_data();
    void showHelpFor();
    void showHelpForScrollsItsRowIntoView();
    void resizeCountsAndElidesPath();
    void geometryRemembered();

private:
    // One directory for the whole run, shared by every test; QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir dir;
    // Only names the file; tests that need it on disk write it themselves, and several rely on it
    // being absent.
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestMainWindow::initTestCase()
{
    setUpApplication();
    // Checked once here, so a failed temporary directory stops the run before any test writes into
    // it.
    QVERIFY(dir.isValid());
}

void TestMainWindow::cleanup()
{
    // removeRecursively deletes the directory itself too, so mkpath recreates it empty for the
    // next test or data row.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    // Deletes objects whose deleteLater was posted during the test now, so they cannot act during
    // a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindow::frame()
{
    MainWindow w;
    QCOMPARE(w.windowTitle(), kClean);

    auto *tabs = w.findChild<QTabWidget *>();
    QVERIFY(tabs);
    // Four top-level pages, and the third (index 2, Controls) holds a nested tab widget with two
    // pages.
    QCOMPARE(tabs->count(), 4);
    const QStringList names{"Display", "Audio", "Controls", "Game"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tabs->tabText(i), names.at(i));
    auto *inner = qobject_cast<QTabWidget *>(tabs->widget(2));
    QVERIFY(inner);
    QCOMPARE(inner->count(), 2);
    QCOMPARE(inner->tabText(0), QStringLiteral("Keyboard"));
    QCOMPARE(inner->tabText(1), QStringLiteral("Controller"));

    // The button bar, left to right.
    QList<QPushButton *> buttons;
    // Only buttons parented directly by the central widget form the bar; other push buttons in the
    // window are left out.
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        if (b->parentWidget() == w.centralWidget())
            buttons << b;
    }
    // findChildren order says nothing about placement, so sorting by x gives the on-screen
    // left-to-right order the comparison expects.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QPushButton *b : buttons)
        texts << b->text();
    QCOMPARE(texts, (QStringList{"Play", "Reset to Defaults", "Revert", "Save"}));
    // Save, the rightmost button, is the default button and Play, the leftmost, is not.
    QVERIFY(buttons.at(3)->isDefault());
    QVERIFY(!buttons.at(0)->isDefault());
    QVERIFY(buttons.at(3)->isEnabled());
    QVERIFY(w.statusBar()->isSizeGripEnabled());

    // Audio: the sound switch, its note, then the Troubleshooting section.
    QVERIFY(checkBoxFor(w, QStringLiteral("audio")));
    QVERIFY(checkBoxFor(w, QStringLiteral("log_audio")));
}

void TestMainWindow::defaultSize()
{
    MainWindow w;
    QVERIFY(w.width() >= 620);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 1080;
    // Expected height is the size hint clamped to the screen's available height but never below
    // the minimum size hint. Example: hint 900, screen 800, minimum 500 gives 800; 1080 stands in
    // when no primary screen exists. A 2-pixel slack is allowed.
    const int expected = std::max(std::min(w.sizeHint().height(), screenHeight), w.minimumSizeHint().height());
    QVERIFY2(std::abs(w.height() - expected) <= 2, qPrintable(QString::number(w.height())));
}

void TestMainWindow::editMakesDirtyAndSaveCleans()
{
    // log_audio starts at 0, its default, so the first click moves it off the default and the save
    // writes an active line.
    writeFile(iniPath(), "[audio]\nlog_audio = 0\n");
    MainWindow w;
    w.openFile(iniPath());
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(statusText(w), QDir::toNativeSeparators(iniPath()));

    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    QCOMPARE(w.windowTitle(), kDirty);

    w.onSave();
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(statusText(w), QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(iniPath())));
    QCOMPARE(readFile(iniPath()), QByteArray("[audio]\nlog_audio = 1\n"));

    // Back at the default, the line is commented out, keeping its last value.
    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    w.onSave();
    QCOMPARE(readFile(iniPath()), QByteArray("[audio]\n# log_audio = 1\n"));
}

void TestMainWindow::liveDefaultIsCommentedOutOnSave()
{
    // CRLF endings, the ';' comment, the unspaced "audio=1" and the unrelated volume line all have
    // to come back byte for byte apart from the added "# ".
    const QByteArray before = "; sound\r\n[audio]\r\naudio=1\r\nlog_audio = 0\r\nvolume = 7\r\n";
    writeFile(iniPath(), before);
    MainWindow w;
    w.openFile(iniPath());
    w.onSave();
    // audio=1 and log_audio=0 equal their defaults, so both lines are commented out in their
    // original spelling while volume is left as written.
    QCOMPARE(readFile(iniPath()), QByteArray("; sound\r\n[audio]\r\n# audio=1\r\n# log_audio = 0\r\nvolume = 7\r\n"));
}

void TestMainWindow::newKeysLandAtEndOfSection_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // An existing section gains its new keys after its last non-blank line, ahead of the blank
    // line that separates it from the next section.
    QTest::newRow("section exists, before the blank line that ends it")
        << QByteArray("[audio]\n# Sound settings\n\n[display]\nfoo = 1\n")
        << QByteArray("[audio]\n# Sound settings\naudio = 0\nlog_audio = 1\n\n[display]\nfoo = 1\n");
    // The input lacks a final newline; the output adds one, then a blank line and a new [audio]
    // section at the end of the file.
    QTest::newRow("section missing: made at the end")
        << QByteArray("[display]\nfoo = 1")
        << QByteArray("[display]\nfoo = 1\n\n[audio]\naudio = 0\nlog_audio = 1\n");
}

void TestMainWindow::newKeysLandAtEndOfSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFile(iniPath(), before);
    MainWindow w;
    w.openFile(iniPath());
    // Set in the opposite order: the file follows the order of registration.
    QVERIFY(w.setValueByKey(QStringLiteral("log_audio"), QStringLiteral("1")));
    QVERIFY(w.setValueByKey(QStringLiteral("audio"), QStringLiteral("0")));
    w.onSave();
    QCOMPARE(readFile(iniPath()), after);
}

void TestMainWindow::switchWords_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("saved");
    // The ticked column is what the check box shows after loading; saved is the line the save
    // writes for that key.
    QTest::newRow("yes, default off") << "log_audio" << "yes" << true << QByteArray("log_audio = 1");
    QTest::newRow("On, default off") << "log_audio" << "On" << true << QByteArray("log_audio = 1");
    QTest::newRow("TRUE, default off") << "log_audio" << "TRUE" << true << QByteArray("log_audio = 1");
    // "yes" equals audio's default of on, so the line is commented out keeping the file's own word
    // rather than a 1.
    QTest::newRow("yes, default on: commented out") << "audio" << "yes" << true << QByteArray("# audio = yes");
    // "off" for a default-on switch is a real change, so it is saved active and in the canonical
    // form 0.
    QTest::newRow("off, default on") << "audio" << "off" << false << QByteArray("audio = 0");
    // An unrecognised word reads as off, which is log_audio's default, so the line is commented
    // out with the word kept.
    QTest::newRow("an unknown word is off") << "log_audio" << "maybe" << false << QByteArray("# log_audio = maybe");
}

void TestMainWindow::switchWords()
{
    QFETCH(QString, key);
    QFETCH(QString, word);
    QFETCH(bool, ticked);
    QFETCH(QByteArray, saved);
    // Row "off, default on" writes "[audio]\naudio = off\n" and expects "[audio]\naudio = 0\n"
    // after the save.
    writeFile(iniPath(), "[audio]\n" + key.toUtf8() + " = " + word.toUtf8() + "\n");
    MainWindow w;
    w.openFile(iniPath());
    QCOMPARE(checkBoxFor(w, key)->isChecked(), ticked);
    w.onSave();
    QCOMPARE(readFile(iniPath()), "[audio]\n" + saved + "\n");
}

void TestMainWindow::choiceFromFileSurvivesSave()
{
    const QByteArray before = "[test]\ntest_level = 7\n";
    writeFile(iniPath(), before);
    MainWindow w;
    SettingsPage page;
    // addChoice returns the combo box so the test can inspect its items directly; the page only
    // hosts it.
    QComboBox *box = w.addChoice(&page, composedChoice(QStringLiteral("test_level"), {"1", "2"}, {"Low"}));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Low"));
    QCOMPARE(box->itemText(1), QStringLiteral("2")); // no label: the value itself

    w.openFile(iniPath());
    // 7 is not among the values, so opening the file appends a third item labelled "7 (from the
    // file)" and selects it, while the window stays clean.
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("7 (from the file)"));
    QCOMPARE(w.valueByKey(QStringLiteral("test_level")), QStringLiteral("7"));
    QCOMPARE(w.windowTitle(), kClean);
    w.onSave();
    // The value read is the value written back, so the save leaves the file unchanged byte for
    // byte.
    QCOMPARE(readFile(iniPath()), before);

    // The item stays, and is reused rather than added twice.
    box->setCurrentIndex(1);
    QCOMPARE(w.windowTitle(), kDirty);
    // Reverting reselects the item added for the file's value instead of adding a fourth item, and
    // the window is clean again.
    w.onRevert();
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(w.windowTitle(), kClean);
}

void TestMainWindow::choiceFromFileGoesBeforeOpenGl()
{
    writeFile(iniPath(), "[test]\ntest_api = glide\n");
    MainWindow w;
    SettingsPage page;
    QComboBox *box = w.addChoice(&page, composedChoice(QStringLiteral("test_api"), {"", "vulkan", "opengl", "opengles"},
                                                       {"Automatic", "Vulkan", "OpenGL", "OpenGL ES"}));
    w.openFile(iniPath());
    // "glide" is not a listed value, so a fifth item is inserted at index 2, pushing "opengl" and
    // "opengles" to 3 and 4.
    QCOMPARE(box->count(), 5);
    QCOMPARE(box->itemData(2).toString(), QStringLiteral("glide"));
    QCOMPARE(box->itemText(2), QStringLiteral("glide (from the file)"));
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(box->itemData(3).toString(), QStringLiteral("opengl"));
    QCOMPARE(box->itemData(4).toString(), QStringLiteral("opengles"));

    // Exact match only: another letter case is another value.
    QVERIFY(w.setValueByKey(QStringLiteral("test_api"), QStringLiteral("Vulkan")));
    // "Vulkan" differs from "vulkan" only in case, so it counts as a new file value: a sixth item
    // at index 3 pushes "opengl" to index 4.
    QCOMPARE(box->count(), 6);
    QCOMPARE(box->itemData(3).toString(), QStringLiteral("Vulkan"));
    QCOMPARE(w.valueByKey(QStringLiteral("test_api")), QStringLiteral("Vulkan"));
}

void TestMainWindow::secondRegistrationTakesTheKey()
{
    writeFile(iniPath(), "[test]\ndup = 1\n");
    MainWindow w;
    SettingsPage page;
    // An empty label list makes every item show its own value.
    const Setting s = composedChoice(QStringLiteral("dup"), {"0", "1", "2"}, {});
    QComboBox *older = w.addChoice(&page, s);
    QComboBox *newer = w.addChoice(&page, s);
    w.openFile(iniPath());
    // Both are filled from the file ...
    QCOMPARE(older->currentData().toString(), QStringLiteral("1"));
    QCOMPARE(newer->currentData().toString(), QStringLiteral("1"));
    // ... but the key reaches the newer one, and it is collected last.
    QVERIFY(w.setValueByKey(QStringLiteral("DUP"), QStringLiteral("2")));
    QCOMPARE(older->currentData().toString(), QStringLiteral("1"));
    QCOMPARE(w.valueByKey(QStringLiteral("dup")), QStringLiteral("2"));
    w.onSave();
    // The saved value 2 comes from the newer box, because it is the one collected last.
    QCOMPARE(readFile(iniPath()), QByteArray("[test]\ndup = 2\n"));
}

void TestMainWindow::unknownKeys()
{
    MainWindow w;
    // An unknown key gives a null QString, not merely an empty one, and setValueByKey reports
    // false.
    QVERIFY(w.valueByKey(QStringLiteral("no_such_key")).isNull());
    QVERIFY(!w.setValueByKey(QStringLiteral("no_such_key"), QStringLiteral("1")));
    // A mixed-case key with the prefix still resolves to a registered setting.
    QVERIFY(!w.valueByKey(QStringLiteral("PELLMELL_Audio")).isNull());
}

void TestMainWindow::revertWithOnlyExample()
{
    const QByteArray example = "# Example settings\n[audio]\naudio = 0\n";
    // No ini file exists, only its sibling with the ".example" suffix, so the window takes its
    // values and lines from that example.
    writeFile(dir.filePath(QStringLiteral("pellmell.ini.example")), example);
    MainWindow w;
    w.openFile(iniPath());
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("0"));
    QCOMPARE(w.windowTitle(), kClean);
    // The status line names the missing file and says the example will be its source when saved.
    QCOMPARE(statusText(w), QStringLiteral("%1 (new, from pellmell.ini.example when you save)")
                                .arg(QDir::toNativeSeparators(iniPath())));

    checkBoxFor(w, QStringLiteral("audio"))->click();
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("1"));
    // Revert goes back to the example's values without creating the ini file.
    w.onRevert();
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("0"));
    QCOMPARE(w.windowTitle(), kClean);
    QVERIFY(!QFile::exists(iniPath()));

    // The first save writes the example's lines with the user's values.
    w.setValueByKey(QStringLiteral("log_audio"), QStringLiteral("1"));
    w.onSave();
    // The first save copies the example's comment and lines, keeps audio = 0 because it differs
    // from the default of 1, and appends the newly set log_audio.
    QCOMPARE(readFile(iniPath()), QByteArray("# Example settings\n[audio]\naudio = 0\nlog_audio = 1\n"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("pellmell.ini.example"))), example);
}

void TestMainWindow::missingExampleIsNoError()
{
    // The Ok answerer is there only to catch a box; the test expects none to appear.
    BoxDriver answerer(answering(QMessageBox::Ok));
    MainWindow w;
    w.openFile(iniPath());
    // Processing events lets any queued box appear before the check that none did.
    QCoreApplication::processEvents();
    QVERIFY(answerer.texts.isEmpty());
    // With neither file nor example, the values are the defaults: audio 1 and log_audio 0.
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("1"));
    QCOMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("0"));
    QCOMPARE(statusText(w),
             QStringLiteral("%1 (new, created when you save)").arg(QDir::toNativeSeparators(iniPath())));
    QVERIFY(!QFile::exists(iniPath()));

    w.setValueByKey(QStringLiteral("log_audio"), QStringLiteral("1"));
    w.onSave();
    // Only the key that differs from its default is written, under a newly made [audio] section.
    QCOMPARE(readFile(iniPath()), QByteArray("[audio]\nlog_audio = 1\n"));
}

void TestMainWindow::unreadableFileWarnsAndStaysUsable()
{
    // A folder where the file should be cannot be read, even by root.
    QVERIFY(QDir().mkpath(iniPath()));
    MainWindow w;
    {
        BoxDriver answerer(answering(QMessageBox::Ok));
        w.openFile(iniPath());
        // Exactly one Warning box, whose title equals the clean window title and whose text starts
        // with the file name and ": ".
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.titles.first(), kClean);
        QCOMPARE(answerer.icons.first(), QMessageBox::Warning);
        QVERIFY2(answerer.texts.first().startsWith(QStringLiteral("pellmell.ini: ")),
                 qPrintable(answerer.texts.first()));
    }
    // After the failed read the window keeps its defaults and stays clean.
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("1"));
    QCOMPARE(w.windowTitle(), kClean);

    // Still usable: edits and a save to a readable place work.
    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    QCOMPARE(w.windowTitle(), kDirty);
    const QString elsewhere = dir.filePath(QStringLiteral("other.ini"));
    QString error;
    // saveTo returns false and fills error when it fails; the message is printed if this check
    // fails.
    QVERIFY2(w.saveTo(elsewhere, &error), qPrintable(error));
    QCOMPARE(readFile(elsewhere), QByteArray("[audio]\nlog_audio = 1\n"));
}

void TestMainWindow::saveMovesUnreadableFileAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("olderBackup");
    // keptAs is where the unreadable original ends up: ".bak", or ".bak.1" when an older ".bak" is
    // already there.
    QTest::addColumn<QString>("keptAs"); // relative to the file's folder

    QTest::newRow("too large") << "huge" << false << "pellmell.ini.bak";
    QTest::newRow("too large, an older backup stays") << "huge" << true << "pellmell.ini.bak.1";
    QTest::newRow("a FIFO") << "fifo" << false << "pellmell.ini.bak";
}

void TestMainWindow::saveMovesUnreadableFileAside()
{
    QFETCH(QString, kind);
    QFETCH(bool, olderBackup);
    QFETCH(QString, keptAs);

    const QString path = iniPath();
    // The 22 bytes of real settings are padded to 17 MiB, which the window treats as unreadable on
    // open, so the save has to keep the original aside.
    if (kind == QLatin1String("huge")) {
        // Settings the window cannot read, and which a save must not lose.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("[audio]\nlog_audio = 1\n"), qint64(22));
        QVERIFY(f.resize(17 * 1024 * 1024));
    } else {
        // A FIFO at the path is another file the window cannot read; mkfifo must return 0 for the
        // test to go on.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (olderBackup)
        writeFile(path + QStringLiteral(".bak"), "older backup\n");

    MainWindow w;
    {
        BoxDriver answerer(answering(QMessageBox::Ok));
        w.openFile(path);
        // Opening raises exactly one warning box, as in unreadableFileWarnsAndStaysUsable.
        QCOMPARE(answerer.texts.size(), 1);
    }
    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    {
        BoxDriver answerer(answering(QMessageBox::Ok));
        w.onSave();
        // The save itself raises no box: it moves the old file aside and reports the move only in
        // the status line.
        QCOMPARE(answerer.texts, QStringList());
    }
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(readFile(path), QByteArray("[audio]\nlog_audio = 1\n"));
    const QString kept = dir.filePath(keptAs);
    QCOMPARE(statusText(w), QStringLiteral("Saved to %1; the file that could not be read was kept as %2")
                                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
    const QFileInfo info(kept);
    // The huge file is kept whole at its full size; the FIFO is kept as an entry that exists but
    // is not a regular file.
    if (kind == QLatin1String("huge"))
        QCOMPARE(info.size(), qint64(17 * 1024 * 1024));
    else
        QVERIFY(!info.isFile() && info.exists());
    // An existing backup is never overwritten; the kept file took the next free name instead.
    if (olderBackup)
        QCOMPARE(readFile(path + QStringLiteral(".bak")), QByteArray("older backup\n"));

    // The file is the window's own now: the next save replaces it in place.
    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    w.onSave();
    QCOMPARE(statusText(w), QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(path)));
    // QDir::System is needed to list the FIFO; the list proves the second save made no further
    // backup.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("pellmell.ini*")}, QDir::AllEntries | QDir::System),
             olderBackup ? QStringList({"pellmell.ini", "pellmell.ini.bak", "pellmell.ini.bak.1"})
                         : QStringList({"pellmell.ini", "pellmell.ini.bak"}));
}

void TestMainWindow::fileTextIsNeverMarkup()
{
    // A file whose name and contents look like markup: the warning, the status
    // line and the Advanced table's tool tips must show them as they are.
    const QString path = dir.filePath(QStringLiteral("<i>x<img src=y>.ini"));
    QVERIFY(QDir().mkpath(path));
    MainWindow w;
    {
        BoxDriver answerer(answering(QMessageBox::Ok));
        w.openFile(path);
        // The box text is set as plain text, so the name appears literally rather than as italics
        // and an image.
        QCOMPARE(answerer.formats, QList<Qt::TextFormat>{Qt::PlainText});
        QVERIFY2(answerer.texts.first().startsWith(QStringLiteral("<i>x<img src=y>.ini: ")), qPrintable(answerer.texts.first()));
    }
    auto *label = w.statusBar()->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);

    // A commented-out key in [misc] is not a known setting, so it shows as the one row in the
    // Advanced table.
    writeFile(iniPath(), "[misc]\n# shown = <b>bold</b> & <i>more</i>\n");
    w.openFile(iniPath());
    const auto tables = w.findChildren<QTableWidget *>();
    QCOMPARE(tables.size(), 1);
    QTableWidget *table = tables.first();
    QCOMPARE(table->rowCount(), 1);
    const QString state = table->item(0, 2)->text();
    // Column 2 shows the state, "off" with the commented value as a suggestion, markup kept as
    // literal characters.
    QCOMPARE(state, QStringLiteral("off (suggests <b>bold</b> & <i>more</i>)"));
    // Kept as plain text; the table's own tool-tip handler never renders it
    // as markup (checked with the tool tip on screen in tst_windowkeys).
    QCOMPARE(table->item(0, 2)->toolTip(), state);
}

// Shows that a failed save keeps the edit pending and leaves the original file untouched with no
// stray file beside it.
void TestMainWindow::failedSaveStaysDirtyAndLeavesFile()
{
    const QString folder = dir.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/pellmell.ini");
    const QByteArray before = "[audio]\nlog_audio = 0\n";
    writeFile(path, before);

    MainWindow w;
    w.openFile(path);
    checkBoxFor(w, QStringLiteral("log_audio"))->click();

    // Pull the folder away and leave a plain file in its place, so nothing can
    // be written there whoever runs the test.
    const QString moved = dir.filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(folder, moved));
    // A regular file with the folder's name makes the path's parent a non-directory, so the write
    // fails for any user, root included.
    writeFile(folder, "not a folder");

    BoxDriver answerer(answering(QMessageBox::Ok));
    w.onSave();
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(answerer.titles.first(), kClean);
    QCOMPARE(answerer.icons.first(), QMessageBox::Critical);
    // The Critical box text starts with "Could not save: ", the full path and ": ", followed by
    // the reason.
    QVERIFY2(answerer.texts.first().startsWith(QStringLiteral("Could not save: %1: ").arg(path)),
             qPrintable(answerer.texts.first()));
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(readFile(moved + QStringLiteral("/pellmell.ini")), before);
    // The moved folder holds only the original file, Hidden entries included, so no temporary file
    // was left behind.
    QCOMPARE(QDir(moved).entryList(QDir::Files | QDir::Hidden), QStringList{"pellmell.ini"});
    QCOMPARE(readFile(folder), QByteArray("not a folder"));
}

void TestMainWindow::resetAnsweredNo()
{
    writeFile(iniPath(), "[audio]\naudio = 0\nlog_audio = 1\n");
    MainWindow w;
    w.openFile(iniPath());
    // Answered with the default button, which is Cancel.
    BoxDriver answerer;
    w.onResetAll();
    QCOMPARE(answerer.titles, QStringList{"Reset to Defaults"});
    QCOMPARE(answerer.buttons.first(), (QStringList{"Reset", "Cancel"}));
    QVERIFY(answerer.texts.first().startsWith(QStringLiteral("Put every setting in this window back")));
    // Cancel leaves audio 0 and log_audio 1 as read, and the window clean.
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("0"));
    QCOMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("1"));
    QCOMPARE(w.windowTitle(), kClean);
}

void TestMainWindow::resetAnsweredYes()
{
    const QByteArray before = "[audio]\naudio = 0\nlog_audio = 1\n";
    writeFile(iniPath(), before);
    MainWindow w;
    w.openFile(iniPath());
    // buttonNamed picks the button by its text, since Reset is not one of the standard buttons
    // checked elsewhere.
    BoxDriver answerer([](QMessageBox *box) { return buttonNamed(box, QStringLiteral("Reset")); });
    w.onResetAll();
    QCOMPARE(answerer.texts.size(), 1);
    // Reset puts both back to their defaults, 1 and 0, which makes the window dirty.
    QCOMPARE(w.valueByKey(QStringLiteral("audio")), QStringLiteral("1"));
    QCOMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("0"));
    QCOMPARE(w.windowTitle(), kDirty);
    // Nothing is written until Save.
    QCOMPARE(readFile(iniPath()), before);
}

void TestMainWindow::closeAsksWhenDirty_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // For the clean row no box appears, so NoButton is never used as an answer.
    QTest::newRow("clean: closes at once") << false << int(QMessageBox::NoButton) << false << true << false;
    QTest::newRow("dirty, Save") << true << int(QMessageBox::Save) << false << true << true;
    QTest::newRow("dirty, Discard") << true << int(QMessageBox::Discard) << false << true << false;
    QTest::newRow("dirty, Cancel") << true << int(QMessageBox::Cancel) << false << false << false;
    // Save is chosen but the write fails, so the close is refused and nothing is written.
    QTest::newRow("dirty, Save fails") << true << int(QMessageBox::Save) << true << false << false;
}

void TestMainWindow::closeAsksWhenDirty()
{
    QFETCH(bool, dirty);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString folder = dir.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/pellmell.ini");
    const QByteArray before = "[audio]\nlog_audio = 0\n";
    writeFile(path, before);

    MainWindow w;
    w.openFile(path);
    // The window is shown so that isVisible after close() tells whether the close went through.
    w.show();
    if (dirty)
        checkBoxFor(w, QStringLiteral("log_audio"))->click();
    const QString moved = dir.filePath(QStringLiteral("moved"));
    // Same trick as failedSaveStaysDirtyAndLeavesFile: a plain file where the folder was makes the
    // save fail.
    if (saveFails) {
        // A plain file where the folder was: nothing can be written there.
        QVERIFY(QDir().rename(folder, moved));
        writeFile(folder, "not a folder");
    }

    QString defaultButton;
    QString escapeButton;
    BoxDriver answerer([&](QMessageBox *box) -> QAbstractButton * {
        // Boxes other than the Question are answered with Ok; only the question records its
        // default and escape button texts.
        if (box->icon() != QMessageBox::Question)
            return box->button(QMessageBox::Ok);
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        // The answer column holds the StandardButton as an int, cast back here to find the button.
        return box->button(QMessageBox::StandardButton(answer));
    });
    // close() returns whether the window accepted the close, and that has to match isVisible.
    QCOMPARE(w.close(), closed);
    QCOMPARE(w.isVisible(), !closed);

    if (!dirty) {
        QVERIFY(answerer.texts.isEmpty());
    } else {
        QVERIFY2(!answerer.texts.isEmpty(), "closed without a question");
        QCOMPARE(answerer.texts.first(), QStringLiteral("Save changes to pellmell.ini before closing?"));
        QCOMPARE(answerer.buttons.first().size(), 3);
        QCOMPARE(defaultButton, QStringLiteral("Save"));
        QCOMPARE(escapeButton, QStringLiteral("Cancel"));
    }
    if (saveFails) {
        // The failure is shown, and the window stays with its edits.
        QCOMPARE(answerer.texts.size(), 2);
        QVERIFY2(answerer.texts.at(1).startsWith(QStringLiteral("Could not save: ")), qPrintable(answerer.texts.at(1)));
        QCOMPARE(w.windowTitle(), kDirty);
        QCOMPARE(readFile(moved + QStringLiteral("/pellmell.ini")), before);
        return;
    }
    // Outside the failure case the question is the only box, and only when the window was dirty.
    QCOMPARE(answerer.texts.size(), dirty ? 1 : 0);
    QCOMPARE(readFile(path), saved ? QByteArray("[audio]\nlog_audio = 1\n") : before);
    QCOMPARE(w.windowTitle(), dirty && !saved ? kDirty : kClean);
}

void TestMainWindow::closeKeysAsk_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestMainWindow::closeKeysAsk()
{
    QFETCH(QKeySequence, keys);
    writeFile(iniPath(), "[audio]\nlog_audio = 0\n");
    MainWindow w;
    w.openFile(iniPath());
    w.show();
    // Shortcuts reach only the active window, so the test waits for activation before sending
    // keys.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    checkBoxFor(w, QStringLiteral("log_audio"))->click();
    {
        BoxDriver answerer(answering(QMessageBox::Cancel));
        // With Cancel answered, the key sequence still asks the question but leaves the window
        // open.
        QTest::keySequence(&w, keys);
        QCOMPARE(answerer.texts, QStringList{ QStringLiteral("Save changes to pellmell.ini before closing?") });
        QVERIFY(w.isVisible());
    }
    // The box took the focus with it.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Answering Discard to the same question lets the key sequence close the window.
    BoxDriver discard(answering(QMessageBox::Discard));
    QTest::keySequence(&w, keys);
    QVERIFY(!w.isVisible());
}

void TestMainWindow::saveKeepsAnotherProgramsChanges_data()
{
    // The window reads kBefore, the player sets aniso to 8, another program
    // writes `theirs` (or deletes the file), then Save.
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("status");
    // The status template has a %1 placeholder that the test fills with the native form of the
    // path.
    const QString merged = QStringLiteral("Saved to %1, together with the changes another program had made to it");
    QTest::newRow("another key")
        << QByteArray("; mine\n[display]\naniso = 4\n\n[misc]\nmystery = 2\n") << false << QString()
        << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 2\n") << merged;
    // A key added by the other program in [misc] is kept next to the window's change.
    QTest::newRow("a key it added")
        << QByteArray("; mine\n[display]\naniso = 4\n\n[misc]\nmystery = 1\nfresh = yes\n") << false << QString()
        << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 1\nfresh = yes\n") << merged;
    QTest::newRow("comments and spacing")
        << QByteArray("; mine, edited\r\n[display]\r\n# filtering\r\naniso=4\r\n[misc]\r\nmystery = 1\r\n") << false
        << QString()
        << QByteArray("; mine, edited\r\n[display]\r\n# filtering\r\naniso=8\r\n[misc]\r\nmystery = 1\r\n")
        << merged;
    // Both sides changed aniso, to 2 and 8, so the window asks; Keep Mine writes 8 and keeps the
    // other program's mystery = 2.
    QTest::newRow("the same key, keep mine")
        << QByteArray("; mine\n[display]\naniso = 2\n\n[misc]\nmystery = 2\n") << false << QStringLiteral("Keep Mine")
        << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 2\n") << merged;
    QTest::newRow("the same key, keep the file's")
        << QByteArray("; mine\n[display]\naniso = 2\n\n[misc]\nmystery = 2\n") << false
        << QStringLiteral("Keep the File's") << QByteArray("; mine\n[display]\naniso = 2\n\n[misc]\nmystery = 2\n")
        << merged;
    // Cancel writes nothing; the empty status marks this row in the test body.
    QTest::newRow("the same key, cancel")
        << QByteArray("; mine\n[display]\naniso = 2\n\n[misc]\nmystery = 2\n") << false << QStringLiteral("Cancel")
        << QByteArray("; mine\n[display]\naniso = 2\n\n[misc]\nmystery = 2\n") << QString();
    // Both sides set aniso to 8, so no question is asked.
    QTest::newRow("the same change on both sides")
        << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 2\n") << false << QString()
        << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 2\n") << merged;
    // An empty theirs means the file is deleted before saving; the window writes its whole view
    // again, including mystery = 1.
    QTest::newRow("deleted")
        << QByteArray() << false << QString() << QByteArray("; mine\n[display]\naniso = 8\n\n[misc]\nmystery = 1\n")
        << QStringLiteral("Saved to %1, which had been deleted since it was read: it was written again in full");
    // The other program removed the [display] section; keeping mine recreates it at the end of the
    // file.
    QTest::newRow("the key removed there, keep mine")
        << QByteArray("; mine\n\n[misc]\nmystery = 1\n") << false << QStringLiteral("Keep Mine")
        << QByteArray("; mine\n\n[misc]\nmystery = 1\n\n[display]\naniso = 8\n") << merged;
    // Replaced by renaming a new file over the old one rather than rewriting it in place; the
    // merge still applies.
    QTest::newRow("replaced by rename")
        << QByteArray("; theirs\n[display]\naniso = 4\n[misc]\nmystery = 3\n") << true << QString()
        << QByteArray("; theirs\n[display]\naniso = 8\n[misc]\nmystery = 3\n") << merged;
}

void TestMainWindow::saveKeepsAnotherProgramsChanges()
{
    QFETCH(QByteArray, theirs);
    QFETCH(bool, byRename);
    QFETCH(QString, answer);
    QFETCH(QByteArray, after);
    QFETCH(QString, status);
    writeFile(iniPath(), "; mine\n[display]\naniso = 4\n\n[misc]\nmystery = 1\n");
    MainWindow w;
    w.openFile(iniPath());
    QVERIFY(w.setValueByKey(QStringLiteral("aniso"), QStringLiteral("8")));
    QCOMPARE(w.windowTitle(), kDirty);

    if (theirs.isEmpty()) {
        QVERIFY(QFile::remove(iniPath()));
    } else if (byRename) {
        const QString fresh = dir.filePath(QStringLiteral("pellmell.ini.new"));
        writeFile(fresh, theirs);
        // POSIX rename swaps the file atomically under the same name, the way editors that save by
        // rename do.
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(iniPath()).constData()) == 0);
    } else {
        writeFile(iniPath(), theirs);
    }

    // Finds the button whose text equals the row's answer; for rows with an empty answer no box is
    // expected at all.
    BoxDriver answerer([&answer](QMessageBox *box) -> QAbstractButton * {
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == answer)
                return b;
        }
        return nullptr;
    });
    w.onSave();
    QCOMPARE(readFile(iniPath()), after);
    if (answer.isEmpty()) {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    } else {
        QCOMPARE(answerer.texts.size(), 1);
        // The question names the conflicting key, aniso, and offers the window's values or the
        // file's.
        QCOMPARE(answerer.texts.constFirst(),
                 QStringLiteral("Another program changed pellmell.ini since this window read it, and it changed "
                                "settings that were changed here too: aniso.\n\nKeep the values of this window, "
                                "or those in the file?"));
    }
    if (status.isEmpty()) {
        // Cancelled: nothing written, the edit still waiting.
        QCOMPARE(w.windowTitle(), kDirty);
        QCOMPARE(w.valueByKey(QStringLiteral("aniso")), QStringLiteral("8"));
        return;
    }
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(statusText(w), status.arg(QDir::toNativeSeparators(iniPath())));
    // The controls show the file as saved, so saving again changes nothing.
    QCOMPARE(w.valueByKey(QStringLiteral("aniso")), QString(after.contains("aniso = 2") ? "2" : "8"));
    w.onSave();
    // Saving again writes the same bytes, which shows the window now matches the merged file.
    QCOMPARE(readFile(iniPath()), after);
}

void TestMainWindow::cleanWindowReadsChangedFile()
{
    writeFile(iniPath(), "[audio]\nlog_audio = 0\n");
    MainWindow w;
    w.openFile(iniPath());
    QCOMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("0"));

    // An editor that saves by renaming a new file over the old one.
    const QString fresh = dir.filePath(QStringLiteral("pellmell.ini.new"));
    writeFile(fresh, "[audio]\nlog_audio = 1\n");
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(iniPath()).constData()) == 0);
    // QTRY_COMPARE polls with event processing until the watcher has reread the file or the
    // default timeout runs out.
    QTRY_COMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("1"));
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(statusText(w), QStringLiteral("%1 was changed by another program and has been read again")
                                .arg(QDir::toNativeSeparators(iniPath())));

    // Still watched after the rename: a second change is read too.
    writeFile(iniPath(), "[audio]\nlog_audio = 0\n");
    QTRY_COMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("0"));

    // A dirty window keeps its edits and says what Save will do.
    checkBoxFor(w, QStringLiteral("audio"))->click();
    writeFile(iniPath(), "[audio]\nlog_audio = 1\n");
    QTRY_COMPARE(statusText(w), QStringLiteral("%1 was changed by another program; Save keeps its changes along "
                                               "with yours")
                                    .arg(QDir::toNativeSeparators(iniPath())));
    // The dirty window does not reread: log_audio keeps 0 and only the status line reports the
    // change.
    QCOMPARE(w.valueByKey(QStringLiteral("log_audio")), QStringLiteral("0"));
    QCOMPARE(w.windowTitle(), kDirty);
}

void TestMainWindow::showHelpFor_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("setting");
    // key is what is passed to showHelpFor; setting is the key whose help is expected, or empty
    // when none should open.
    QTest::newRow("as written") << "log_audio" << "log_audio";
    QTest::newRow("capitals") << "LOG_AUDIO" << "log_audio";
    // Surrounding blanks are trimmed and case is ignored, so "  Audio " finds audio.
    QTest::newRow("mixed case, blanks") << "  Audio " << "audio";
    QTest::newRow("prefix") << "PELLMELL_audio" << "audio";
    QTest::newRow("prefix in lower case") << "pellmell_Log_Audio" << "log_audio";
    QTest::newRow("no such setting") << "no_such_key" << "";
    // The prefix with nothing after it names no setting, so showHelpFor returns false and no panel
    // opens.
    QTest::newRow("prefix alone") << "PELLMELL_" << "";
}

void TestMainWindow::showHelpFor()
{
    QFETCH(QString, key);
    QFETCH(QString, setting);
    MainWindow w;
    // The panel is drawn beside a visible button, so the window has to be exposed before asking
    // for help.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.showHelpFor(key), !setting.isEmpty());
    QFrame *panel = openPanel(w);
    if (setting.isEmpty()) {
        QVERIFY(!panel);
        return;
    }
    QVERIFY(panel);
    // The panel's label must show exactly the popover text built for that setting.
    QCOMPARE(panel->findChild<QLabel *>()->text(), HelpText::popover(Schema::get(setting), false));
}

void TestMainWindow::showHelpForScrollsItsRowIntoView()
{
    // The panel is drawn beside its button: in a small window the last row of
    // the first page is below the fold until the page scrolls to it.
    MainWindow w;
    // A small window puts the first page's lowest row below the visible part of the scroll area.
    w.resize(640, 360);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto areas = w.findChildren<QScrollArea *>();
    // Only the scroll area on the current tab is visible; the last info button is the one lowest
    // in its content.
    const auto shown = std::find_if(areas.begin(), areas.end(), [](QScrollArea *a) { return a->isVisible(); });
    QVERIFY(shown != areas.end());
    QScrollArea *area = *shown;
    const auto buttons = area->widget()->findChildren<InfoButton *>();
    QVERIFY(!buttons.isEmpty());
    InfoButton *last = *std::max_element(buttons.begin(), buttons.end(), [area](InfoButton *a, InfoButton *b) {
        return a->mapTo(area->widget(), QPoint()).y() < b->mapTo(area->widget(), QPoint()).y();
    });
    const auto inView = [area](QWidget *widget) {
        // A widget counts as in view only when its whole rectangle lies inside the viewport.
        return area->viewport()->rect().contains(QRect(widget->mapTo(area->viewport(), QPoint()), widget->size()));
    };
    QVERIFY(!inView(last));

    // The last Display setting is taken as the lowest row, since Display is the first tab.
    const Setting &setting = Schema::display().last();
    QVERIFY(w.showHelpFor(setting.key));
    // Events are processed so the scroll to the row takes effect before checking visibility.
    QApplication::processEvents();
    QVERIFY(inView(last));
    QFrame *panel = openPanel(w);
    QVERIFY(panel);
    QCOMPARE(panel->findChild<QLabel *>()->text(), HelpText::popover(setting, false));
}

void TestMainWindow::resizeCountsAndElidesPath()
{
    const QString deep = dir.filePath(QStringLiteral("a-rather-long-folder-name/another-long-folder-name/and-more"));
    QVERIFY(QDir().mkpath(deep));
    const QString path = deep + QStringLiteral("/pellmell.ini");
    writeFile(path, "");
    MainWindow w;
    w.openFile(path);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();

    // resizeCount is read before and after, so the check needs only that the resize was handled,
    // not how often.
    const int before = w.resizeCount;
    w.resize(300, w.height());
    QCoreApplication::processEvents();
    QVERIFY(w.resizeCount > before);
    auto *label = w.statusBar()->findChild<QLabel *>();
    // The tool tip keeps the full native path even while the text is cut short.
    QCOMPARE(label->toolTip(), QDir::toNativeSeparators(path));
    QVERIFY(label->text().contains(QChar(0x2026)));
    // The elided text contains U+2026 and fits within the window width less 32, but in no less
    // than 120 pixels: at width 300 the limit is 268.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= std::max(120, w.width() - 32));
}

void TestMainWindow::geometryRemembered()
{
    // Cleared first so a geometry stored by an earlier run cannot decide the sizes checked below.
    QSettings().remove(QStringLiteral("window/geometry"));
    {
        MainWindow first;
        // Geometry is restored and stored only for windows that call rememberGeometry.
        first.rememberGeometry();
        first.show();
        first.resize(733, 456);
        QCoreApplication::processEvents();
        // Closing the first window stores its 733 by 456 geometry under window/geometry.
        first.close();
    }
    QVERIFY(!QSettings().value(QStringLiteral("window/geometry")).toByteArray().isEmpty());
    {
        MainWindow second;
        second.rememberGeometry();
        // The second window restores that size, then stores 700 by 500 when it closes.
        QCOMPARE(second.size(), QSize(733, 456));
        second.resize(700, 500);
        second.close();
    }
    {
        // Windows of the command-line modes neither restore nor store.
        MainWindow third;
        QVERIFY(third.size() != QSize(700, 500));
        third.resize(650, 420);
        third.close();
    }
    // A restored 700 by 500 shows that the third window's 650 by 420 was not stored.
    MainWindow fourth;
    fourth.rememberGeometry();
    QCOMPARE(fourth.size(), QSize(700, 500));
    // Removed again so the stored geometry does not carry into later runs.
    QSettings().remove(QStringLiteral("window/geometry"));
}

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

