/*
 * Tests the Keyboard page of the main window: where its capture buttons sit, how values read from
 * the ini file are shown and written back, and how clashing keys are marked red and named in one
 * sentence. The tests also cover captures and the clean or dirty window title, Revert, Reset All
 * and Reset Keyboard, and translated sentences and key names. Each test writes an ini into one
 * temporary directory, builds a MainWindow, wraps it in KeyboardPage before opening the file, then
 * checks widgets and values. cleanup deletes the file between tests, so a test that writes nothing
 * opens a missing file and sees defaults.
 */
#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTimer>
#include <QToolTip>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// Marks that keyLook reports for a button: red for a key shared with another binding, amber for a
// name from the file that the page does not recognise, such as "Enter" or "return".
const QString kRed = QStringLiteral("red bold");
const QString kAmber = QStringLiteral("amber");

// Builds the English conflict line a test expects, from names joined as "Q, W". An empty list
// gives an empty string, because the label is cleared when nothing clashes.
QString sentence(const QString &names)
{
    if (names.isEmpty())
        return QString();
    // A comma means more than one key, so the plural wording is used: "Q, W are each used…",
    // whereas "K" gives "K is used…".
    if (names.contains(QLatin1Char(',')))
        return names + QStringLiteral(" are each used by more than one control. For each, the game takes the first one "
                                      "it reads, so the others will not work.");
    return names + QStringLiteral(" is used by more than one control. The game takes the first one "
                                  "it reads, so the others will not work.");
}

// The Keyboard page of a shown window: its capture buttons by binding key,
// found by the accessible name a screen reader would announce.
struct KeyboardPage
{
    // Switches to the third top-level tab, whose first inner tab is a scroll area holding the
    // keyboard page. Bindings without a button are left out of the hash rather than failing here,
    // so complete() is where a missing one shows.
    explicit KeyboardPage(MainWindow &w)
    {
        auto *tabs = w.findChild<QTabWidget *>();
        tabs->setCurrentIndex(2);
        controls = qobject_cast<QTabWidget *>(tabs->widget(2));
        page = qobject_cast<QScrollArea *>(controls->widget(0))->widget();
        for (const Binding &b : Schema::keyboardBindings()) {
            if (KeyCaptureButton *button = WindowTest::keyButton(*page, b.key))
                buttons.insert(b.key, button);
        }
        conflictLine = page->findChild<QLabel *>(QStringLiteral("keyConflicts"));
        const auto pushButtons = page->findChildren<QPushButton *>();
        for (QPushButton *b : pushButtons) {
            // The reset button is matched on its English text.
            if (b->text() == QLatin1String("Reset Keyboard"))
                reset = b;
        }
    }

    // True only when every schema binding got a button and both the conflict label and the reset
    // button were found.
    bool complete() const
    {
        return buttons.size() == Schema::keyboardBindings().size() && conflictLine && reset;
    }

    // Walks bindings in schema order, not file order, so expected lists follow the schema. For
    // example key_a = K makes key_cstick_down red too, because the tests expect its default to be
    // K.
    QStringList red() const
    {
        QStringList keys;
        for (const Binding &b : Schema::keyboardBindings()) {
            if (keyLook(buttons.value(b.key)) == kRed)
                keys << b.key;
        }
        return keys;
    }

    // The click arms the button and the key press is then taken as the binding; a key sent without
    // the click would not be captured.
    void capture(const QString &key, Qt::Key press)
    {
        QTest::mouseClick(buttons.value(key), Qt::LeftButton);
        QTest::keyClick(buttons.value(key), press);
    }

    QTabWidget *controls = nullptr;
    QWidget *page = nullptr;
    QHash<QString, KeyCaptureButton *> buttons;
    QLabel *conflictLine = nullptr;
    QPushButton *reset = nullptr;
};

// Every value the window shows outside the keyboard page.
QMap<QString, QString> otherValues(const MainWindow &w)
{
    // Snapshot used by resetKeyboard to show that Reset Keyboard changes nothing outside the
    // keyboard bindings. The "keyboard" switch is left out because that test turns it on between
    // the snapshot and the comparison.
    QMap<QString, QString> values;
    for (const Setting &s : Schema::all()) {
        if (s.key != QLatin1String("keyboard"))
            values.insert(s.key, w.valueByKey(s.key));
    }
    for (const Binding &b : Schema::gamepadBindings())
        values.insert(b.key, w.valueByKey(b.key));
    return values;
}

} // namespace

class TestKeyboardPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layout();
    void valuesFromTheFile_data();
    void valuesFromTheFile();
    void conflicts_data();
    void conflicts();
    void captureMarksDirtyAndRechecks();
    void conflictLineInTheCatalogues_data();
    void conflictLineInTheCatalogues();
    void keyNamesInTheLanguage_data();
    void keyNamesInTheLanguage();
    void sameKeyLeavesTheWindowClean();
    void revertAndResetRecheck();
    void resetKeyboard();

private:
    // One directory for the whole run; every test uses the same file name inside it.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestKeyboardPage::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestKeyboardPage::cleanup()
{
    // Flushing deferred deletes here destroys objects queued with deleteLater during the test
    // before the next one starts.
    QFile::remove(iniPath());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestKeyboardPage::layout()
{
    // No file has been written, so the opened path holds only defaults: keyboard on, no clashes
    // and an empty conflict line.
    MainWindow w;
    KeyboardPage page(w);
    QVERIFY(page.complete());
    w.openFile(iniPath());
    QCOMPARE(page.controls->tabText(0), QStringLiteral("Keyboard"));
    QCOMPARE(w.valueByKey(QStringLiteral("keyboard")), QStringLiteral("1"));
    QVERIFY(page.conflictLine->text().isEmpty());
    QVERIFY(page.conflictLine->wordWrap());

    // The groups sit where a controller has them: buttons on the left, sticks on the right.
    const auto boxes = page.page->findChildren<QGroupBox *>();
    // findChildren returns the boxes in creation order, which the expected list below follows:
    // three boxes down column 0, two down column 1.
    QCOMPARE(boxes.size(), 5);
    auto *grid = qobject_cast<QGridLayout *>(boxes.first()->parentWidget()->layout());
    QVERIFY(grid);
    QStringList placed;
    for (QGroupBox *box : boxes) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        placed << QStringLiteral("%1 %2,%3").arg(box->title()).arg(row).arg(column);
    }
    QCOMPARE(placed, (QStringList{"Face buttons 0,0", "Shoulders and Start 1,0", "D-pad 2,0", "Control stick 0,1",
                                  "C-stick 1,1"}));

    // Each binding: in its group's box, labelled, at its default, registered.
    for (const Binding &b : Schema::keyboardBindings()) {
        // Each button must sit in the box named by its binding's group, with its form label giving
        // the binding's label.
        KeyCaptureButton *button = page.buttons.value(b.key);
        auto *box = qobject_cast<QGroupBox *>(button->parentWidget());
        QVERIFY2(box && box->title() == b.group, qPrintable(b.key));
        auto *form = qobject_cast<QFormLayout *>(box->layout());
        auto *label = qobject_cast<QLabel *>(form->labelForField(button));
        QVERIFY2(label && label->text() == b.label, qPrintable(b.key));
        QCOMPARE(button->text(), b.defaultValue);
        QCOMPARE(button->toolTip(), QStringLiteral("Click, then press the key for %1.").arg(b.label));
        QCOMPARE(w.valueByKey(b.key), b.defaultValue);
        // No mark on any default binding, so the defaults hold no clash.
        QCOMPARE(keyLook(button), QString());
    }
}

void TestKeyboardPage::valuesFromTheFile_data()
{
    // shown is the button text and style the expected keyLook. Unrecognised or lower-case names
    // are kept but marked amber, an empty value reads "(unbound)", and an upper-case key name
    // still reaches key_b.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("style");

    QTest::newRow("known name") << QByteArray("key_a = Keypad 7") << "key_a" << "Keypad 7" << "";
    QTest::newRow("modifier name") << QByteArray("key_a = Left Shift") << "key_a" << "Left Shift" << "";
    QTest::newRow("unknown name") << QByteArray("key_a = Enter") << "key_a" << "Enter" << kAmber;
    QTest::newRow("lower case") << QByteArray("key_a = return") << "key_a" << "return" << kAmber;
    QTest::newRow("quoted blanks") << QByteArray("key_a = \" X\"") << "key_a" << " X" << kAmber;
    QTest::newRow("empty") << QByteArray("key_b =") << "key_b" << "(unbound)" << "";
    QTest::newRow("key in upper case") << QByteArray("KEY_B = F2") << "key_b" << "F2" << "";
}

// Whatever the file holds is shown, and an untouched file is saved as it was.
void TestKeyboardPage::valuesFromTheFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, style);

    // The comment line and section header are part of the file, so the save below must reproduce
    // the file byte for byte when nothing was edited.
    const QByteArray file = "# keys\n[input]\n" + line + "\n";
    writeFile(iniPath(), file);
    MainWindow w;
    KeyboardPage page(w);
    w.openFile(iniPath());
    QCOMPARE(page.buttons.value(key)->text(), shown);
    QCOMPARE(keyLook(page.buttons.value(key)), style);
    // Loading never dirties the window, even when a value is marked amber.
    QCOMPARE(w.windowTitle(), kClean);

    w.onSave();
    QCOMPARE(readFile(iniPath()), file);
}

void TestKeyboardPage::conflicts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QString>("names");

    QTest::newRow("defaults") << QByteArray() << QStringList() << QString();
    QTest::newRow("three on one key") << QByteArray("key_a = K\nkey_dpad_up = K\n")
                                      << QStringList{"key_a", "key_dpad_up", "key_cstick_down"} << "K";
    // Listed in the order of the first button involved, not of the file.
    QTest::newRow("two names") << QByteArray("key_r = W\nkey_b = Q\n")
                               << QStringList{"key_b", "key_l", "key_r", "key_stick_up"} << "Q, W";
    // Unbound bindings do not clash with one another.
    QTest::newRow("unbound twice") << QByteArray("key_a =\nkey_b =\nkey_x =\n") << QStringList() << QString();
    // Matching is case-sensitive: "k" does not clash with the default K of key_cstick_down.
    QTest::newRow("letter case differs") << QByteArray("key_a = k\n") << QStringList() << QString();
    // Unrecognised names still count when two bindings share them.
    QTest::newRow("unknown name twice") << QByteArray("key_a = Enter\nkey_b = Enter\n")
                                        << QStringList{"key_a", "key_b"} << "Enter";
    // Gamepad bindings are not checked for clashes.
    QTest::newRow("pad bindings") << QByteArray("pad_a = b\npad_b = b\npad_x = X\n") << QStringList() << QString();
}

void TestKeyboardPage::conflicts()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, red);
    QFETCH(QString, names);

    writeFile(iniPath(), "[input]\n" + input);
    MainWindow w;
    KeyboardPage page(w);
    w.openFile(iniPath());
    QCOMPARE(page.red(), red);
    QCOMPARE(page.conflictLine->text(), sentence(names));
}

void TestKeyboardPage::captureMarksDirtyAndRechecks()
{
    MainWindow w;
    KeyboardPage page(w);
    // The click and key press go through the real widget, so the window must be shown and active
    // first.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.openFile(iniPath());
    QCOMPARE(w.windowTitle(), kClean);

    page.capture(QStringLiteral("key_a"), Qt::Key_K);
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), QStringLiteral("K"));
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(page.red(), (QStringList{"key_a", "key_cstick_down"}));
    QCOMPARE(page.conflictLine->text(), sentence(QStringLiteral("K")));

    // Moving the other half of the clash to M clears both red marks and the line.
    page.capture(QStringLiteral("key_cstick_down"), Qt::Key_M);
    QCOMPARE(page.red(), QStringList());
    QCOMPARE(page.conflictLine->text(), QString());

    w.onSave();
    QVERIFY(readFile(iniPath()).contains("key_a = K\n"));
    QVERIFY(readFile(iniPath()).contains("key_cstick_down = M\n"));
}

void TestKeyboardPage::sameKeyLeavesTheWindowClean()
{
    writeFile(iniPath(), "[input]\nkey_a = Enter\n");
    MainWindow w;
    KeyboardPage page(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.openFile(iniPath());

    // Z is taken to be key_b's default, so capturing it changes nothing and the title stays clean.
    page.capture(QStringLiteral("key_b"), Qt::Key_Z);
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(page.buttons.value(QStringLiteral("key_b"))->text(), QStringLiteral("Z"));

    // Escape leaves an amber name from the file as it was.
    QTest::mouseClick(page.buttons.value(QStringLiteral("key_a")), Qt::LeftButton);
    // Escape cancels the capture: the stored value and its amber mark stay, and the window stays
    // clean.
    QTest::keyClick(page.buttons.value(QStringLiteral("key_a")), Qt::Key_Escape);
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), QStringLiteral("Enter"));
    QCOMPARE(keyLook(page.buttons.value(QStringLiteral("key_a"))), kAmber);
}

void TestKeyboardPage::revertAndResetRecheck()
{
    writeFile(iniPath(), "[input]\nkey_a = K\n");
    MainWindow w;
    KeyboardPage page(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.openFile(iniPath());
    const QStringList fromFile{"key_a", "key_cstick_down"};
    QCOMPARE(page.red(), fromFile);

    page.capture(QStringLiteral("key_a"), Qt::Key_X);
    QCOMPARE(page.red(), QStringList());
    // Revert reloads K from the file, so the clash and its line come back.
    w.onRevert();
    QCOMPARE(page.red(), fromFile);
    QCOMPARE(page.conflictLine->text(), sentence(QStringLiteral("K")));

    // onResetAll opens a modal box and waits; this zero-delay timer runs inside that box's event
    // loop and presses Reset. Without it the call would not return.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            buttonNamed(box, QStringLiteral("Reset"))->click();
    });
    w.onResetAll();
    // X is key_a's default here, so Reset All also clears the clash with key_cstick_down.
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), QStringLiteral("X"));
    QCOMPARE(page.red(), QStringList());
    QCOMPARE(page.conflictLine->text(), QString());
}

void TestKeyboardPage::resetKeyboard()
{
    writeFile(iniPath(), "[display]\nfullscreen = 1\nres_scale = 2.5\n"
                         "[audio]\naudio = 0\n"
                         "[input]\nkeyboard = 0\nkey_a = K\nkey_start = Keypad Enter\nkey_b = Enter\n"
                         "pad_a = b\nbutton_prompts = xbox\n");
    MainWindow w;
    KeyboardPage page(w);
    w.openFile(iniPath());
    QCOMPARE(w.valueByKey(QStringLiteral("keyboard")), QStringLiteral("0"));
    // The file turns the keyboard off and holds a clash on K and an amber "Enter", so the reset
    // below has something to clear.
    QVERIFY(!page.red().isEmpty());
    const QMap<QString, QString> others = otherValues(w);

    // Greyed while the keyboard is off: the player switches it on first.
    QVERIFY(!page.reset->isEnabled());
    QVERIFY(w.setValueByKey(QStringLiteral("keyboard"), QStringLiteral("1")));
    QVERIFY(page.reset->isEnabled());
    page.reset->click();
    for (const Binding &b : Schema::keyboardBindings())
        QCOMPARE(w.valueByKey(b.key), b.defaultValue);
    QCOMPARE(w.valueByKey(QStringLiteral("keyboard")), QStringLiteral("1"));
    QCOMPARE(page.red(), QStringList());
    QCOMPARE(page.conflictLine->text(), QString());
    QCOMPARE(keyLook(page.buttons.value(QStringLiteral("key_b"))), QString());
    // The reset dirties the window, but only keyboard bindings differ from the snapshot.
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(otherValues(w), others);

    w.onSave();
    const QByteArray saved = readFile(iniPath());
    for (const char *line : {"fullscreen = 1\n", "res_scale = 2.5\n", "audio = 0\n", "button_prompts = xbox\n"})
        QVERIFY2(saved.contains(line), line);
    // Each needle starts with a newline so it matches only a whole line, not the end of a longer
    // one.
    for (const char *line : {"\nkeyboard = 0\n", "\nkey_a = K\n", "\nkey_start = Keypad Enter\n", "\nkey_b = Enter\n"})
        QVERIFY2(!saved.contains(line), line);
}

// One key and several read as a sentence each in every catalogue.
void TestKeyboardPage::conflictLineInTheCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("line");

    QTest::newRow("de, one key") << "de" << QByteArray("key_a = K\n")
        << "Mehrfach belegt: K. Das Spiel verwendet nur die erste Belegung, die es liest; die anderen funktionieren "
           "nicht.";
    QTest::newRow("de, two keys") << "de" << QByteArray("key_r = W\nkey_b = Q\n")
        << "Mehrfach belegt: Q, W. Das Spiel verwendet für jede Taste nur die erste Belegung, die es liest; die "
           "anderen funktionieren nicht.";
    QTest::newRow("es, two keys") << "es" << QByteArray("key_r = W\nkey_b = Q\n")
        << "Más de un control usa cada una de estas teclas: Q, W. En cada caso, el juego solo tiene en cuenta el "
           "primero que lee, así que los demás no funcionarán.";
    QTest::newRow("fr, one key") << "fr" << QByteArray("key_a = K\n")
        << "Plusieurs commandes utilisent K. Le jeu ne retient que la première qu'il lit\u00a0; les autres ne "
           "fonctionneront pas.";
    QTest::newRow("fr, two keys") << "fr" << QByteArray("key_r = W\nkey_b = Q\n")
        << "Chacune de ces touches est utilisée par plusieurs commandes\u00a0: Q, W. Pour chacune, le jeu ne retient "
           "que la première qu'il lit\u00a0; les autres ne fonctionneront pas.";
}

void TestKeyboardPage::conflictLineInTheCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, input);
    QFETCH(QString, line);

    QTranslator catalogue;
    // The catalogue is installed before the window is built, so its strings are translated from
    // the start.
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&catalogue);
    writeFile(iniPath(), "[input]\n" + input);
    MainWindow w;
    KeyboardPage page(w);
    w.openFile(iniPath());
    // The text is read before the translator is removed, and compared after. A failing compare
    // returns at once, so removing first means the catalogue never stays installed into later
    // tests.
    const QString shown = page.conflictLine->text();
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, line);
}

void TestKeyboardPage::keyNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // English rows load no catalogue, and names are shown as stored.
    QTest::newRow("en: as stored") << "en" << "Space" << "Space";
    QTest::newRow("en: Escape is not shortened") << "en" << "Escape" << "Escape";
    QTest::newRow("en: keypad") << "en" << "Keypad Enter" << "Keypad Enter";
    QTest::newRow("en: a side of Shift") << "en" << "Left Shift" << "Left Shift";
    QTest::newRow("de: Space") << "de" << "Space" << "Leertaste";
    QTest::newRow("de: a side of Shift") << "de" << "Left Shift" << "Umschalt links";
    QTest::newRow("de: keypad digit") << "de" << "Keypad 1" << "Ziffernblock 1";
    QTest::newRow("es: Return") << "es" << "Return" << "Retorno";
    QTest::newRow("es: a side of Ctrl") << "es" << "Right Ctrl" << "Control derecho";
    QTest::newRow("fr: Up") << "fr" << "Up" << "Haut";
    QTest::newRow("fr: Escape") << "fr" << "Escape" << "Échap";
    QTest::newRow("fr: keypad Enter") << "fr" << "Keypad Enter" << "Pavé num. Entrée";
    QTest::newRow("fr: a letter stays") << "fr" << "X" << "X";
}

// Names of keys without a character follow the interface language; the file
// and the tool tip keep the stored name.
void TestKeyboardPage::keyNamesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
    }
    // The guard removes the translator on every exit, including a failed QVERIFY or QCOMPARE.
    auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    // Both bindings get the same name, so they clash and the conflict line must name the key.
    writeFile(iniPath(), "[input]\nkey_a = " + stored.toUtf8() + "\nkey_b = " + stored.toUtf8() + "\n");
    MainWindow w;
    KeyboardPage page(w);
    w.openFile(iniPath());
    KeyCaptureButton *button = page.buttons.value(QStringLiteral("key_a"));
    QCOMPARE(button->text(), shown);
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), stored);
    // The conflict line names the key as the buttons show it.
    QVERIFY2(page.conflictLine->text().contains(shown), qPrintable(page.conflictLine->text()));

    // A synthetic tool-tip event inside the button stands in for hovering. The tip must carry the
    // stored name, not the translated one, HTML-escaped because tool tips are shown as rich text.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &tip);
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral(": ") + stored.toHtmlEscaped()), qPrintable(QToolTip::text()));
    QToolTip::hideText();

    w.onSave();
    // The file keeps the stored name whatever language the button shows.
    QVERIFY(readFile(iniPath()).contains("key_a = " + stored.toUtf8() + "\n"));
}

QTEST_MAIN(TestKeyboardPage)
#include "tst_keyboardpage.moc"
