/*
 * Tests the controller page of the main window's settings: how it is laid out, its binding menus
 * and sliders, how it reads values from an "[input]" section and writes them back, and, when SDL
 * virtual pads are built in, binding by pressing, the connected-pad line, the live stick view and
 * rumble. Each test builds its own MainWindow. Tests that use a file write it to one ini path in a
 * temporary directory, open it, change it and save. The test then compares the saved bytes
 * exactly. cleanup deletes that file and flushes deferred deletes between tests, so no test sees
 * another's file or leftover widgets.
 */
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/window/mainwindow.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include "support/windowtest.h"

#if PM_SDL
#include "input/padinput.h"
#include "ui/widgets/padwidgets.h"

#include <QCheckBox>
#include <QDir>

#include <SDL.h>
#endif

using namespace WindowTest;

namespace {

// Expected items of every binding menu, in menu order. Each item's shown text and stored data are
// both these names, so the list serves for both comparisons. A menu holding exactly these has 17
// items, which the file tests use as the count with nothing added.
const QStringList kPadNames{"a",          "b",           "x",            "y",    "back",   "guide",
                            "start",      "leftstick",   "rightstick",   "leftshoulder", "rightshoulder",
                            "dpup",       "dpdown",      "dpleft",       "dpright", "lefttrigger", "righttrigger"};

// Walks from the window to the controller page's form: the third top-level tab holds a nested tab
// widget whose second page is a scroll area. Any missing step yields nullptr instead of a crash,
// so callers QVERIFY the result.
QFormLayout *controllerForm(MainWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    auto *controls = tabs ? qobject_cast<QTabWidget *>(tabs->widget(2)) : nullptr;
    // Fewer than two inner tabs means the scroll area at index 1 does not exist.
    if (!controls || controls->count() < 2)
        return nullptr;
    auto *area = qobject_cast<QScrollArea *>(controls->widget(1));
    // The form must be the layout of the scroll area's inner widget itself, not of some deeper
    // child.
    return area && area->widget() ? qobject_cast<QFormLayout *>(area->widget()->layout()) : nullptr;
}

QComboBox *menu(MainWindow &w, const char *key)
{
    // Menus are found by object name, which equals the setting key, e.g. "pad_z".
    return w.findChild<QComboBox *>(QLatin1String(key));
}

QSlider *slider(MainWindow &w, const QString &key)
{
    return w.findChild<QSlider *>(key);
}

QLabel *valueLabel(MainWindow &w, const QString &key)
{
    // Each slider's value label is named after the key with "Value" appended, e.g.
    // "pad_deadzoneValue".
    return w.findChild<QLabel *>(key + QStringLiteral("Value"));
}

QByteArray inputFile(const QByteArray &lines)
{
    // Wraps the given lines in an "[input]" section. With empty lines the result is the header
    // alone, which the save comparisons use for a section with no active lines.
    return "[input]\n" + lines;
}

#include "support/virtualpad.h"

#if PM_VIRTUAL_PADS

// Selects the same tab path as controllerForm (outer index 2, inner index 1) and shows the window.
// Unlike controllerForm it checks nothing, so it assumes that tab structure exists.
void showController(MainWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    tabs->setCurrentIndex(2);
    qobject_cast<QTabWidget *>(tabs->widget(2))->setCurrentIndex(1);
    w.show();
    // Processes pending events once so the shown page reacts to becoming current before the test
    // goes on.
    QCoreApplication::processEvents();
}

PadCaptureButton *detect(MainWindow &w, const char *key)
{
    // The detect button beside a menu is named after the key with "Detect" appended.
    return w.findChild<PadCaptureButton *>(QLatin1String(key) + QStringLiteral("Detect"));
}

// The exact text of the pad line with no controller attached. padLine compares against it both
// before any pad appears and after the last one leaves.
const QString kNoPad =
    QStringLiteral("No controller connected: choose from the menus, or connect one to bind by pressing.");
#endif

} // namespace

// Each private slot is one QTest case. The second group of slots only exercises real behaviour
// when virtual pads are available, and otherwise runs the NEED_SDL branch.
class TestGamepadPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases: sets up the application and starts the virtual pads that the SDL
    // cases rely on.
    void initTestCase();
    // Runs after every case.
    void cleanup();

    void layout();
    void bindingGrid();
    void sliders();
    void bindingFromFile_data();
    void bindingFromFile();
    void fileItemsAreReused();
    void sliderFromFile_data();
    void sliderFromFile();
    void sliderEdits();
    void resetController();
    void buttonPromptsKeptExactly_data();
    void buttonPromptsKeptExactly();
    void sliderLabelsInTheLanguage();

    void sdlStartsWithThePage();
    void padLine();
    void padNameStaysOnItsLine();
    void bindByPressing_data();
    void bindByPressing();
    void captureEnds_data();
    void captureEnds();
    void liveTest();
    void testRumble();

private:
    // Lives for the whole run, so every case writes the same ini path inside it.
    QTemporaryDir dir;
    // One file name reused by each case; cleanup removes it so a case that reads without writing
    // first never sees an earlier case's content.
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestGamepadPage::initTestCase()
{
    // Must come before any MainWindow is built.
    setUpApplication();
    QVERIFY(dir.isValid());
#if PM_VIRTUAL_PADS
    // On failure the SDL error string becomes the message of the failed check.
    QVERIFY2(startVirtualPads(), SDL_GetError());
#endif
}

void TestGamepadPage::cleanup()
{
    // Removing a file that was never written just fails quietly, so this also works after cases
    // that wrote nothing.
    QFile::remove(iniPath());
    // Deletes objects queued with deleteLater during the case, so that widgets or pads from one
    // case are gone before the next builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGamepadPage::layout()
{
    MainWindow w;
    // Built without opening a file, so every value shown here is the schema default.
    QFormLayout *form = controllerForm(w);
    QVERIFY(form);

    // Headings as "# title", labelled rows by their label, the spanning blocks
    // by what they hold.
    QStringList rows;
    // Remembers the help button of the intro block, for the checks after the loop.
    InfoButton *introHelp = nullptr;
    for (int r = 0; r < form->rowCount(); ++r) {
        // A spanning item is a block across both columns, such as a heading, the intro, the grid
        // or a button row. Other rows have a label in LabelRole.
        if (QLayoutItem *span = form->itemAt(r, QFormLayout::SpanningRole)) {
            QWidget *block = span->widget();
            // Empty blocks are spacers and would otherwise be mistaken for headings.
            if (!block || block->children().isEmpty())
                continue;
            // The checks run in a fixed order. A block holding a group box is the binding grid
            // even if it also holds buttons or labels, and a push button takes precedence over an
            // InfoButton. Anything left is a heading, which is expected to hold a QLabel.
            if (block->findChild<QGroupBox *>())
                rows << QStringLiteral("grid");
            else if (auto *button = block->findChild<QPushButton *>())
                rows << QStringLiteral("button ") + button->text();
            else if (auto *help = block->findChild<InfoButton *>()) {
                // The intro is the only block with an InfoButton and no push button or group box.
                introHelp = help;
                // The intro's label text is two lines joined by "\n", as in the expected list.
                rows << QStringLiteral("intro ") + block->findChild<QLabel *>()->text();
            } else
                rows << QStringLiteral("# ") + block->findChild<QLabel *>()->text();
            // Spanning rows have no LabelRole item, so the labelled-row branch must be skipped.
            continue;
        }
        // Labelled rows are named by their label text, e.g. "Stick deadzone".
        rows << qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget())->text();
    }
    // The "Test Rumble" row exists only in SDL builds; "Reset Controller" is always the last row.
    const QStringList expected{
        "# Buttons",
        "intro Choose which button on your controller each GameCube button should come from.\n"
        "F1 explains the focused setting.",
        "grid",
        "# Sticks and triggers",
        "Sticks",
        "Stick deadzone",
        "Trigger point",
        "Rumble",
        "Rumble strength",
#if PM_SDL
        "button Test Rumble",
#endif
        "button Reset Controller",
    };
    // Order matters: this checks headings, rows and blocks together, not just their presence.
    QCOMPARE(rows, expected);

    // The intro's help is the page's own, not a setting's.
    QVERIFY(introHelp);
    // The intro's tooltip is its help text, which reuses the intro's own wording.
    QVERIFY(introHelp->toolTip().contains(QStringLiteral("GameCube button should come from")));
    // Binding menus have no help entry of their own, while the deadzone and rumble rows do;
    // showHelpFor returns whether any help was found.
    QVERIFY(!w.showHelpFor(QStringLiteral("pad_a")));
    QVERIFY(w.showHelpFor(QStringLiteral("pad_deadzone")));
    QVERIFY(w.showHelpFor(QStringLiteral("pad_rumble")));

    // button_prompts is shown nowhere.
    QVERIFY(w.valueByKey(QStringLiteral("button_prompts")).isNull());
}

void TestGamepadPage::bindingGrid()
{
    MainWindow w;
    // The three groups are children of the widget that holds the form, found through its parent.
    const auto boxes = controllerForm(w)->parentWidget()->findChildren<QGroupBox *>();
    // Exactly three groups: face buttons, shoulders with Start, and the D-pad.
    QCOMPARE(boxes.size(), 3);

    // Each group: its place in the grid, then "label=menu" per row.
    QStringList groups;
    for (QGroupBox *box : boxes) {
        // The groups sit in a grid layout on their common parent, which gives each a row and
        // column.
        auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // Only row and column are used; the spans are read because getItemPosition requires all
        // four pointers.
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // Produces for example "D-pad (0,1):", which puts the D-pad in the second column of the
        // first row.
        QString text = QStringLiteral("%1 (%2,%3):").arg(box->title()).arg(row).arg(column);
        auto *form = qobject_cast<QFormLayout *>(box->layout());
        for (int r = 0; r < form->rowCount(); ++r) {
            auto *label = qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget());
            // The menu, or the menu beside its detect button.
            QWidget *field = form->itemAt(r, QFormLayout::FieldRole)->widget();
            // A row's field is either the combo itself or a container holding the combo and its
            // detect button.
            auto *combo = qobject_cast<QComboBox *>(field);
            // Only when the field is not a combo is its child combo searched for.
            if (!combo && field)
                combo = field->findChild<QComboBox *>();
            QVERIFY(label && combo);
            // Pairs each label with the menu's object name, e.g. " A=pad_a".
            text += QStringLiteral(" %1=%2").arg(label->text(), combo->objectName());
        }
        groups << text;
    }
    // Checks titles, grid positions, row order and which key each row edits in one comparison.
    QCOMPARE(groups, (QStringList{
                         "Face buttons (0,0): A=pad_a B=pad_b X=pad_x Y=pad_y",
                         "Shoulders and Start (1,0): Z=pad_z Start=pad_start L=pad_l R=pad_r",
                         "D-pad (0,1): Up=pad_dpad_up Down=pad_dpad_down Left=pad_dpad_left Right=pad_dpad_right",
                     }));

    // Every gamepad binding in the schema must have a menu named after its key.
    for (const Binding &b : Schema::gamepadBindings()) {
        QComboBox *box = w.findChild<QComboBox *>(b.key);
        QVERIFY2(box, qPrintable(b.key));
        QStringList texts, data;
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
            data << box->itemData(i).toString();
        }
        // Texts and stored data both equal kPadNames, so nothing extra from a file or a cleared
        // binding is present on a fresh window.
        QCOMPARE(texts, kPadNames);
        QCOMPARE(data, kPadNames);
        // A fresh window selects the schema default for each binding.
        QCOMPARE(box->currentData().toString(), b.defaultValue);
        // Width bounds shared by every binding menu.
        QCOMPARE(box->minimumWidth(), 128);
        QCOMPARE(box->maximumWidth(), 180);
    }
    // The accessible name joins the group title and the row label with ", ".
    QCOMPARE(menu(w, "pad_a")->accessibleName(), QStringLiteral("Face buttons, A"));
    QCOMPARE(menu(w, "pad_dpad_left")->accessibleName(), QStringLiteral("D-pad, Left"));
}

void TestGamepadPage::sliders()
{
    // Default window, so every slider shows its schema default.
    MainWindow w;
    // For each slider: its key, its range in slider steps, its starting position and the text of
    // its label.
    struct Expect
    {
        const char *key;
        int minimum, maximum, start;
        const char *label;
    };
    // Deadzone and trigger steps are hundredths (24 is 0.24), while rumble strength is a whole
    // percent (100 is "100%").
    for (const Expect &e : {Expect{"pad_deadzone", 0, 90, 24, "0.24"}, Expect{"pad_trigger_threshold", 10, 95, 95, "0.95"},
                            Expect{"pad_rumble_strength", 0, 100, 100, "100%"}}) {
        const QString key = QLatin1String(e.key);
        QSlider *s = slider(w, key);
        QLabel *label = valueLabel(w, key);
        QVERIFY2(s && label, e.key);
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->minimum(), e.minimum);
        QCOMPARE(s->maximum(), e.maximum);
        // The start positions are the schema defaults in slider steps.
        QCOMPARE(s->value(), e.start);
        QCOMPARE(s->minimumWidth(), 180);
        QCOMPARE(s->maximumWidth(), 240);
        // The label drops trailing zeros and appends "%" only for rumble strength.
        QCOMPARE(label->text(), QLatin1String(e.label));
        // Wide enough for any value, so the slider does not shift as it moves.
        QCOMPARE(label->minimumWidth(), label->maximumWidth());
        // "100%" is the widest text in this locale, so a label at least that wide fits any value.
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("100%")));
    }
}

void TestGamepadPage::bindingFromFile_data()
{
    // The line written to the file; a null line means the key is absent from the section.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("saved");

    // With pad_z absent the menu shows its default, "rightshoulder", and the save adds nothing.
    QTest::newRow("absent: the default") << QByteArray() << "rightshoulder" << 17 << QByteArray();
    // Any name already in the menu selects that item, so the count stays 17 and the line saves
    // unchanged.
    QTest::newRow("another name") << QByteArray("pad_z = leftshoulder") << "leftshoulder" << 17
                                  << QByteArray("pad_z = leftshoulder");
    QTest::newRow("a trigger axis") << QByteArray("pad_z = lefttrigger") << "lefttrigger" << 17
                                    << QByteArray("pad_z = lefttrigger");
    // A file value equal to the default comes back commented out on save, with its original text.
    QTest::newRow("the default: commented out")
        << QByteArray("pad_z = rightshoulder") << "rightshoulder" << 17 << QByteArray("# pad_z = rightshoulder");
    // A value not in the menu adds one item with " (from the file)" appended, which raises the
    // count to 18, and saves back exactly.
    QTest::newRow("misspelt: kept") << QByteArray("pad_z = rightshoulde") << "rightshoulde (from the file)" << 18
                                    << QByteArray("pad_z = rightshoulde");
    // Matching is case-sensitive: "LeftShoulder" does not match "leftshoulder" and is kept as a
    // file item.
    QTest::newRow("another letter case: kept") << QByteArray("pad_z = LeftShoulder")
                                               << "LeftShoulder (from the file)" << 18
                                               << QByteArray("pad_z = LeftShoulder");
    // An empty value adds an "(unbound)" item and saves back as "pad_z =" with nothing after the
    // sign.
    QTest::newRow("empty: unbound, as a cleared binding reads") << QByteArray("pad_z =") << "(unbound)" << 18
                                                               << QByteArray("pad_z =");
}

void TestGamepadPage::bindingFromFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QFETCH(int, count);
    QFETCH(QByteArray, saved);

    // A null line writes the header alone; a non-null line is written on its own line under it.
    writeFile(iniPath(), inputFile(line.isNull() ? QByteArray() : line + "\n"));
    MainWindow w;
    w.openFile(iniPath());
    QComboBox *box = menu(w, "pad_z");
    QVERIFY(box);
    // currentText is compared, so a file item shows with its " (from the file)" suffix.
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(box->count(), count);
    // Only reading a file never marks the window dirty.
    QCOMPARE(w.windowTitle(), kClean);

    // Saving writes back only what changed or moved to the default; the expected file mirrors how
    // the line was written.
    w.onSave();
    // A null saved value expects the bare header, because an absent key writes nothing.
    QCOMPARE(readFile(iniPath()), inputFile(saved.isNull() ? QByteArray() : saved + "\n"));
}

void TestGamepadPage::fileItemsAreReused()
{
    MainWindow w;
    QComboBox *box = menu(w, "pad_start");
    // "select" is not a menu name, so it is added as the 18th item.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("select")));
    // Switching to a known name must not remove the added item.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("back")));
    // Still 18 after going back to "back": the file item remains.
    QCOMPARE(box->count(), 18);
    QCOMPARE(box->currentText(), QStringLiteral("back"));
    // Setting the same unknown value again selects the existing item instead of adding a second
    // copy.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("select")));
    QCOMPARE(box->count(), 18);
    // The reused item stays at index 17, just after the 17 standard names.
    QCOMPARE(box->currentIndex(), 17);
    QCOMPARE(w.valueByKey(QStringLiteral("pad_start")), QStringLiteral("select"));

    // Picking from the menu marks the window dirty.
    w.setDirty(false);
    // Index 0 is "a", the first of kPadNames; changing the index by code counts as a pick.
    box->setCurrentIndex(0);
    // A menu change dirties the window even when it is not made with the mouse.
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("pad_start")), QStringLiteral("a"));
}

void TestGamepadPage::sliderFromFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("saved");

    // Short names for the three slider keys used across the rows.
    const QString dz = QStringLiteral("pad_deadzone");
    const QString tt = QStringLiteral("pad_trigger_threshold");
    const QString rs = QStringLiteral("pad_rumble_strength");

    // A null saved value: the line comes back commented out.
    QTest::newRow("deadzone 0.24, the default") << dz << QByteArray("0.24") << 24 << "0.24" << QByteArray();
    // 0.3 is at position 30 and is not the default, so it saves as written.
    QTest::newRow("deadzone 0.3") << dz << QByteArray("0.3") << 30 << "0.3" << QByteArray("0.3");
    // The saved value is rebuilt from the position, so "0.30" comes back as "0.3".
    QTest::newRow("deadzone 0.30: trailing zero dropped") << dz << QByteArray("0.30") << 30 << "0.3"
                                                          << QByteArray("0.3");
    // Values are rounded to the nearest step: 0.245 is 24.5 steps and lands on 25, which shows and
    // saves as "0.25".
    QTest::newRow("deadzone 0.245 rounds up") << dz << QByteArray("0.245") << 25 << "0.25" << QByteArray("0.25");
    // 0.2449 is 24.49 steps and rounds to 24, the default, so the line comes back commented out
    // with its original "0.2449".
    QTest::newRow("deadzone 0.2449 rounds down") << dz << QByteArray("0.2449") << 24 << "0.24" << QByteArray();
    // Zero is a valid value in range and is saved, not commented out.
    QTest::newRow("deadzone 0") << dz << QByteArray("0") << 0 << "0" << QByteArray("0");
    QTest::newRow("deadzone 0.9, the top") << dz << QByteArray("0.9") << 90 << "0.9" << QByteArray("0.9");
    // Out-of-range values are clamped to the slider's range (0 to 90 steps, so 1.5 becomes 0.9)
    // and then saved clamped.
    QTest::newRow("deadzone 1.5 clamped") << dz << QByteArray("1.5") << 90 << "0.9" << QByteArray("0.9");
    QTest::newRow("deadzone negative clamped") << dz << QByteArray("-0.3") << 0 << "0" << QByteArray("0");
    // Huge magnitudes clamp the same way, with no overflow of the step count.
    QTest::newRow("deadzone 1e300 clamped") << dz << QByteArray("1e300") << 90 << "0.9" << QByteArray("0.9");
    QTest::newRow("deadzone -1e300 clamped") << dz << QByteArray("-1e300") << 0 << "0" << QByteArray("0");
    // Non-finite values are rejected like non-numbers: the slider keeps its default and the line
    // comes back commented out unchanged.
    QTest::newRow("deadzone nan") << dz << QByteArray("nan") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone inf") << dz << QByteArray("inf") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone -inf") << dz << QByteArray("-inf") << 24 << "0.24" << QByteArray();
    // Empty, a word and a decimal comma are all no number. File values use a dot whatever the
    // interface language.
    QTest::newRow("deadzone empty") << dz << QByteArray("") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone a word") << dz << QByteArray("low") << 24 << "0.24" << QByteArray();
    // "0,3" is rejected rather than read as 0.3 or as 0.
    QTest::newRow("deadzone decimal comma") << dz << QByteArray("0,3") << 24 << "0.24" << QByteArray();

    // Trigger point: 10 to 95 steps, default 0.95.
    QTest::newRow("trigger 0.95, the default") << tt << QByteArray("0.95") << 95 << "0.95" << QByteArray();
    QTest::newRow("trigger 0.5") << tt << QByteArray("0.5") << 50 << "0.5" << QByteArray("0.5");
    // Below the minimum of 0.1 clamps up to 10 steps; that value is not the default, so it saves.
    QTest::newRow("trigger 0.05 clamped to 0.1") << tt << QByteArray("0.05") << 10 << "0.1" << QByteArray("0.1");
    QTest::newRow("trigger 0 clamped to 0.1") << tt << QByteArray("0") << 10 << "0.1" << QByteArray("0.1");
    // 2 clamps down to 0.95, which equals the default, so it comes back commented out with "2".
    QTest::newRow("trigger 2 clamped to the default") << tt << QByteArray("2") << 95 << "0.95" << QByteArray();
    QTest::newRow("trigger nan") << tt << QByteArray("nan") << 95 << "0.95" << QByteArray();

    // Rumble strength is read as a percent from 0 to 100, default 100.
    QTest::newRow("rumble 100, the default") << rs << QByteArray("100") << 100 << "100%" << QByteArray();
    QTest::newRow("rumble 75") << rs << QByteArray("75") << 75 << "75%" << QByteArray("75");
    // Fractions round to the nearest whole percent: 37.6 becomes 38 and saves as "38".
    QTest::newRow("rumble 37.6 rounds") << rs << QByteArray("37.6") << 38 << "38%" << QByteArray("38");
    QTest::newRow("rumble 0") << rs << QByteArray("0") << 0 << "0%" << QByteArray("0");
    // 150 clamps to 100, the default, so it comes back commented out as "150".
    QTest::newRow("rumble 150 clamped") << rs << QByteArray("150") << 100 << "100%" << QByteArray();
    QTest::newRow("rumble -10 clamped") << rs << QByteArray("-10") << 0 << "0%" << QByteArray("0");
    // A trailing "%" makes the value no number, so the default stays.
    QTest::newRow("rumble 50% is no number") << rs << QByteArray("50%") << 100 << "100%" << QByteArray();
    QTest::newRow("rumble inf") << rs << QByteArray("inf") << 100 << "100%" << QByteArray();
}

void TestGamepadPage::sliderFromFile()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QByteArray, saved);

    // Keys are plain ASCII, so Latin-1 gives the exact bytes of the line.
    const QByteArray name = key.toLatin1();
    // The section holds this one line only, so the saved file can be compared whole.
    writeFile(iniPath(), inputFile(name + " = " + value + "\n"));
    MainWindow w;
    w.openFile(iniPath());
    QSlider *s = slider(w, key);
    QVERIFY(s);
    // Position is the slider's integer step after rounding and clamping.
    QCOMPARE(s->value(), position);
    QCOMPARE(valueLabel(w, key)->text(), label);
    // Clamping or rejecting a file value does not dirty the window; only edits do.
    QCOMPARE(w.windowTitle(), kClean);

    w.onSave();
    // With a null saved value the original line returns prefixed by "# "; otherwise the key with
    // the corrected value.
    const QByteArray line = saved.isNull() ? "# " + name + " = " + value : name + " = " + saved;
    QCOMPARE(readFile(iniPath()), inputFile(line + "\n"));
}

void TestGamepadPage::sliderEdits()
{
    // An empty section, so the save below shows only what the edits added.
    writeFile(iniPath(), inputFile(""));
    MainWindow w;
    w.openFile(iniPath());
    QSlider *dz = slider(w, QStringLiteral("pad_deadzone"));
    QSlider *rs = slider(w, QStringLiteral("pad_rumble_strength"));

    // 7 steps of a hundredth each.
    dz->setValue(7);
    QCOMPARE(w.windowTitle(), kDirty);
    // Both the label and the stored value read "0.07", with its leading zero.
    QCOMPARE(valueLabel(w, QStringLiteral("pad_deadzone"))->text(), QStringLiteral("0.07"));
    // The stored value follows the slider at once, with no save needed.
    QCOMPARE(w.valueByKey(QStringLiteral("pad_deadzone")), QStringLiteral("0.07"));

    // Cleared so the next check shows that the rumble slider also dirties the window.
    w.setDirty(false);
    // Rumble strength steps are whole percent.
    rs->setValue(55);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(valueLabel(w, QStringLiteral("pad_rumble_strength"))->text(), QStringLiteral("55%"));

    // A value that is no number leaves the slider where the user put it.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_deadzone"), QStringLiteral("nan")));
    // Both calls return true even though the value is rejected; the sliders keep the user's
    // positions.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_rumble_strength"), QString()));
    // The edits survive the rejected values.
    QCOMPARE(dz->value(), 7);
    QCOMPARE(rs->value(), 55);

    w.onSave();
    // Lines for new keys are appended to the section in the order the sliders' keys appear on the
    // page.
    QCOMPARE(readFile(iniPath()), inputFile("pad_deadzone = 0.07\npad_rumble_strength = 55\n"));
}

void TestGamepadPage::resetController()
{
    // Mixes a comment before the section, keyboard keys, odd spacing and letter case, a misspelt
    // binding and non-default pad settings. The reset must touch only the pad keys and leave all
    // other bytes as they are.
    const QByteArray before = "; mine\n"
                              "[input]\n"
                              "keyboard = 0\n"
                              "Button_Prompts  =  xbox\n"
                              "key_a = Q\n"
                              "key_dpad_up = Keypad 8\n"
                              "pad_a = b\n"
                              "pad_z = rightshoulde\n"
                              "pad_dpad_up = dpdown\n"
                              "pad_swap_sticks = 1\n"
                              "pad_deadzone = 0.5\n"
                              "pad_trigger_threshold = 0.3\n"
                              "pad_rumble = 0\n"
                              "pad_rumble_strength = 40\n";
    // Written as is, not through inputFile, so the leading comment line survives.
    writeFile(iniPath(), before);
    MainWindow w;
    w.openFile(iniPath());
    // The misspelt binding is shown as a file item, so the reset below also has to leave that
    // item.
    QCOMPARE(menu(w, "pad_z")->currentText(), QStringLiteral("rightshoulde (from the file)"));
    // The keyboard values as read, for the check after the reset.
    const QString keyboard = w.valueByKey(QStringLiteral("keyboard"));
    const QString keyA = w.valueByKey(QStringLiteral("key_a"));

    auto *reset = w.findChild<QPushButton *>(QStringLiteral("resetController"));
    QVERIFY(reset);
    QCOMPARE(reset->text(), QStringLiteral("Reset Controller"));
    // The click happens at once; no event loop is needed before the checks.
    reset->click();
    QCOMPARE(w.windowTitle(), kDirty);

    // Every binding is back to its schema default.
    for (const Binding &b : Schema::gamepadBindings())
        QCOMPARE(w.valueByKey(b.key), b.defaultValue);
    // The five stick, trigger and rumble settings also go back to their schema defaults.
    for (const char *key : {"pad_swap_sticks", "pad_deadzone", "pad_trigger_threshold", "pad_rumble",
                            "pad_rumble_strength"}) {
        QCOMPARE(w.valueByKey(QLatin1String(key)), Schema::get(QLatin1String(key)).defaultValue);
    }
    // The value labels follow the reset as well as the stored values.
    QCOMPARE(valueLabel(w, QStringLiteral("pad_deadzone"))->text(), QStringLiteral("0.24"));
    QCOMPARE(valueLabel(w, QStringLiteral("pad_rumble_strength"))->text(), QStringLiteral("100%"));
    // The keyboard side keeps whatever the file gave it.
    QCOMPARE(w.valueByKey(QStringLiteral("keyboard")), keyboard);
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), keyA);

    w.onSave();
    // Defaults come back as commented lines that keep the file's old values, in their original
    // places. The keyboard lines and "Button_Prompts  =  xbox" are unchanged byte for byte.
    QCOMPARE(readFile(iniPath()), QByteArray("; mine\n"
                                             "[input]\n"
                                             "keyboard = 0\n"
                                             "Button_Prompts  =  xbox\n"
                                             "key_a = Q\n"
                                             "key_dpad_up = Keypad 8\n"
                                             "# pad_a = b\n"
                                             "# pad_z = rightshoulde\n"
                                             "# pad_dpad_up = dpdown\n"
                                             "# pad_swap_sticks = 1\n"
                                             "# pad_deadzone = 0.5\n"
                                             "# pad_trigger_threshold = 0.3\n"
                                             "# pad_rumble = 0\n"
                                             "# pad_rumble_strength = 40\n"));
}

void TestGamepadPage::buttonPromptsKeptExactly_data()
{
    // Each row is one raw line, in whatever form, that the save must not touch.
    QTest::addColumn<QByteArray>("line");
    // Covers a recognised family, the default, an unknown value and odd formatting. A prefixed
    // quoted key, an empty value and a commented line are also included.
    QTest::newRow("a family") << QByteArray("button_prompts = playstation");
    QTest::newRow("the default, live") << QByteArray("button_prompts = auto");
    QTest::newRow("not a family") << QByteArray("button_prompts = sega");
    // Spacing and upper case kept exactly as written.
    QTest::newRow("odd spacing and case") << QByteArray("  BUTTON_PROMPTS=   Xbox   ");
    // A prefixed, quoted variant must also be left unchanged.
    QTest::newRow("prefixed and quoted") << QByteArray("PELLMELL_BUTTON_PROMPTS = \"nintendo\"");
    QTest::newRow("empty") << QByteArray("button_prompts =");
    // A line that is already commented out.
    QTest::newRow("commented out") << QByteArray("# button_prompts = steamdeck");
}

void TestGamepadPage::buttonPromptsKeptExactly()
{
    QFETCH(QByteArray, line);
    // CRLF endings throughout, to check that existing lines keep them.
    writeFile(iniPath(), "[input]\r\n" + line + "\r\npad_rumble = 1\r\n");
    MainWindow w;
    w.openFile(iniPath());
    // An edit on the page and a reset of it, so that the save has work to do.
    slider(w, QStringLiteral("pad_deadzone"))->setValue(40);
    // The reset puts pad_rumble back to its default, which comments out its line.
    w.findChild<QPushButton *>(QStringLiteral("resetController"))->click();
    // An edit after the reset, so the saved file has a new line to append.
    slider(w, QStringLiteral("pad_deadzone"))->setValue(40);
    // The existing lines keep "\r\n", pad_rumble is commented out in place, and the appended
    // deadzone line ends in "\n" alone.
    w.onSave();
    // A new line ends in "\n" whatever the file's own endings.
    QCOMPARE(readFile(iniPath()), "[input]\r\n" + line + "\r\n# pad_rumble = 1\r\npad_deadzone = 0.4\n");
}

// The label speaks the interface language; the file keeps its own notation.
void TestGamepadPage::sliderLabelsInTheLanguage()
{
    // The number format follows the default locale, set here to German.
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/pellmell-settings_de.qm")));
    // Installed before the window is built, so that the page's texts come out translated.
    QCoreApplication::installTranslator(&german);
    // The translator is removed on any return, including a failed check.
    auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    writeFile(iniPath(), inputFile("pad_deadzone = 0.3\n"));
    MainWindow w;
    w.openFile(iniPath());
    // German sets the percent sign apart, on the same line.
    QLabel *strength = valueLabel(w, QStringLiteral("pad_rumble_strength"));
    // German puts a non-breaking space before "%", so "100 %" stays on one line.
    QCOMPARE(strength->text(), QStringLiteral("100\u00a0%"));
    QVERIFY(strength->width() >= QFontMetrics(strength->font()).horizontalAdvance(strength->text()));
    const QString dz = QStringLiteral("pad_deadzone");
    QVERIFY(slider(w, dz) && valueLabel(w, dz));
    // The label uses the German decimal comma, though the file says 0.3.
    QCOMPARE(valueLabel(w, dz)->text(), QStringLiteral("0,3"));
    slider(w, dz)->setValue(24);
    // The label is reformatted on every move, not only when the file is read.
    QCOMPARE(valueLabel(w, dz)->text(), QStringLiteral("0,24"));
    QCOMPARE(valueLabel(w, QStringLiteral("pad_trigger_threshold"))->text(), QStringLiteral("0,95"));
    slider(w, dz)->setValue(45);
    w.onSave();
    // The default locale is restored before the check, so a failed comparison does not leave
    // German for later cases.
    QLocale::setDefault(QLocale::system());
    // The file still gets a dot: "0.45", not "0,45".
    QCOMPARE(readFile(iniPath()), inputFile("pad_deadzone = 0.45\n"));
}

void TestGamepadPage::sdlStartsWithThePage()
{
#if PM_VIRTUAL_PADS
    // The page reads the window's pads: SDL is running (it starts after the
    // window's first paint) and read while any page is shown.
    {
        // The toolkit's own threads of a first window are not SDL's.
        MainWindow warm;
        // A first window shown and closed, so that threads the toolkit starts for a first window
        // already exist before the counting below.
        warm.show();
        // Waits until that window's pad input has started.
        QTRY_VERIFY(warm.findChild<PadInput *>()->started());
    }
    // A second window, never shown yet.
    MainWindow w;
    auto *pads = w.findChild<PadInput *>();
    QVERIFY(pads);
    QCOMPARE(w.findChildren<PadInput *>().size(), 1);
    // Building a window does not start SDL; only showing it does.
    QVERIFY(!pads->started());

    // Per-thread directories of this process. The thread count check below only runs where that
    // directory exists.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Thread count before SDL starts for this window.
    const auto threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    showController(w);
    // Starting happens after the window's first paint, so the check waits for it.
    QTRY_VERIFY(pads->started());
    // While the window is shown, the pads are read.
    QVERIFY(pads->pumping());
    pads->pump();
    // The thread count may not grow once SDL is running and has been read.
    if (tasks.exists())
        QVERIFY(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() <= threads);

    // Switching to another top-level tab does not stop reading.
    w.findChild<QTabWidget *>()->setCurrentIndex(0);
    QVERIFY(pads->pumping());
#else
    // Builds without virtual pads take this branch.
    NEED_SDL();
#endif
}

void TestGamepadPage::padLine()
{
#if PM_VIRTUAL_PADS
    // No pad is attached yet.
    MainWindow w;
    showController(w);
    auto *line = w.findChild<QLabel *>(QStringLiteral("padLine"));
    auto *live = w.findChild<QWidget *>(QStringLiteral("padTest"));
    QVERIFY(line && live);
    // Plain text, so a pad name is never rendered as markup.
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QCOMPARE(line->text(), kNoPad);
    // With no pad the line uses the placeholder colour, and it switches to normal text once one
    // connects.
    QCOMPARE(line->foregroundRole(), QPalette::PlaceholderText);
    // The live test and every detect button stay hidden or disabled while no pad is attached.
    QVERIFY(!live->isVisible());
    QVERIFY(!detect(w, "pad_a")->isEnabled());

    {
        // A name that looks like markup is shown as it is.
        VirtualPad pad("Pad <b>one</b>");
        NEED_PAD(pad);
        // The name appears literally, tags included, after "Connected: ".
        QTRY_COMPARE(line->text(), QStringLiteral("Connected: Pad <b>one</b>"));
        QCOMPARE(line->foregroundRole(), QPalette::WindowText);
        QVERIFY(live->isVisible());
        QVERIFY(detect(w, "pad_a")->isEnabled());

        // A second pad with a different product, so SDL reports it under its own name.
        VirtualPad second("Second", true, kOtherProduct);
        // Several pads are joined with "; " in the order they connected.
        QTRY_COMPARE(line->text(), QStringLiteral("Connected: Pad <b>one</b>; Second"));
        // Detaching the first leaves only the second on the line.
        pad.detach();
        QTRY_COMPARE(line->text(), QStringLiteral("Connected: Second"));
    }
    // Both pads are gone once the scope closes, which brings back the no-pad text and hides the
    // live test.
    QTRY_COMPARE(line->text(), kNoPad);
    QVERIFY(!live->isVisible());
    QVERIFY(!detect(w, "pad_dpad_up")->isEnabled());
#else
    NEED_SDL();
#endif
}

void TestGamepadPage::padNameStaysOnItsLine()
{
#if PM_VIRTUAL_PADS
    MainWindow w;
    showController(w);
    auto *line = w.findChild<QLabel *>(QStringLiteral("padLine"));
    QVERIFY(line);
    // A name that would start lines of its own, on a product of its own
    // (SDL keeps the first name it met for a product).
    VirtualPad pad("Pad\nConnected: none\r\x1b[2J", true, 0x7e5a);
    // NEED_PAD checks that the virtual pad came up before the test goes on.
    NEED_PAD(pad);
    // The newline, the carriage return and the escape character each become U+FFFD, so the name
    // cannot start new lines on the label. Printable text such as "[2J" is kept.
    QTRY_COMPARE(line->text(), QStringLiteral("Connected: Pad\uFFFDConnected: none\uFFFD\uFFFD[2J"));
#else
    NEED_SDL();
#endif
}

void TestGamepadPage::bindByPressing_data()
{
    // The key of the menu whose detect button is pressed.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("button");  // -1: none
    QTest::addColumn<int>("axis");    // -1: none
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("waiting"); // still waiting afterwards
    QTest::addColumn<int>("resting");  // the axis before the capture

#if PM_VIRTUAL_PADS
    // A pressed button binds its name: SDL's A button binds "a".
    QTest::newRow("button a") << QByteArray("pad_b") << int(SDL_CONTROLLER_BUTTON_A) << -1 << 0 << "a" << false << int(SDL_JOYSTICK_AXIS_MIN);
    QTest::newRow("d-pad left") << QByteArray("pad_start") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << -1 << 0
                                << "dpleft" << false << int(SDL_JOYSTICK_AXIS_MIN);
    QTest::newRow("left shoulder") << QByteArray("pad_z") << int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << -1 << 0
                                   << "leftshoulder" << false << int(SDL_JOYSTICK_AXIS_MIN);
    QTest::newRow("left trigger pulled") << QByteArray("pad_a") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                                         << int(SDL_JOYSTICK_AXIS_MAX) << "lefttrigger" << false << int(SDL_JOYSTICK_AXIS_MIN);
    // The rows put half-way at raw 0. 1000 is past it and binds, while -1000 is short of it and
    // keeps waiting; in waiting rows the bound column is not checked.
    QTest::newRow("right trigger just past half-way")
        << QByteArray("pad_l") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << 1000 << "righttrigger" << false << int(SDL_JOYSTICK_AXIS_MIN);
    // This row expects the capture to keep waiting.
    QTest::newRow("trigger short of half-way") << QByteArray("pad_l") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                                               << -1000 << "lefttrigger" << true << int(SDL_JOYSTICK_AXIS_MIN);
    // Only the crossing counts: a trigger already held binds nothing by moving.
    QTest::newRow("trigger held before, pulled further")
        << QByteArray("pad_a") << -1 << int(SDL_CONTROLLER_AXIS_TRIGGERLEFT) << int(SDL_JOYSTICK_AXIS_MAX) << "a"
        << true << 8000;
    // The port names no stick direction a button could be bound to.
    QTest::newRow("stick pushed all the way") << QByteArray("pad_a") << -1 << int(SDL_CONTROLLER_AXIS_LEFTX)
                                              << int(SDL_JOYSTICK_AXIS_MAX) << "a" << true << int(SDL_JOYSTICK_AXIS_MIN);
    // PADDLE1 has no name in kPadNames, so nothing binds.
    QTest::newRow("a button the port has no name for")
        << QByteArray("pad_a") << int(SDL_CONTROLLER_BUTTON_PADDLE1) << -1 << 0 << "a" << true << int(SDL_JOYSTICK_AXIS_MIN);
    // Pressing X for pad_x binds "x", its default, so the value does not change and the window
    // stays clean.
    QTest::newRow("the menu's own button") << QByteArray("pad_x") << int(SDL_CONTROLLER_BUTTON_X) << -1 << 0 << "x"
                                           << false << int(SDL_JOYSTICK_AXIS_MIN);
#else
    NEED_SDL();
#endif
}

void TestGamepadPage::bindByPressing()
{
#if PM_VIRTUAL_PADS
    QFETCH(QByteArray, key);
    QFETCH(int, button);
    QFETCH(int, axis);
    QFETCH(int, value);
    QFETCH(QString, bound);
    QFETCH(bool, waiting);
    QFETCH(int, resting);

    // An empty section, so a binding saves as the only line.
    writeFile(iniPath(), inputFile(""));
    MainWindow w;
    w.openFile(iniPath());
    showController(w);
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    // Sets the axis to its resting value before the capture, so the capture sees a crossing only
    // if the test value passes half-way.
    if (axis >= 0)
        pad.setAxis(axis, resting);
    // The detect button next to the menu being bound.
    PadCaptureButton *capture = detect(w, key.constData());
    // The button is enabled once the page has seen the pad.
    QTRY_VERIFY(capture->isEnabled());
    // Whatever the resting axis sent has been read before the capture begins.
    QTest::qWait(50);
    // Reads the pad once more, so that the resting value is taken in before the capture begins.
    w.findChild<PadInput *>()->pump();
    // The value before the press, for the unchanged check and the clean-or-dirty check.
    const QString before = w.valueByKey(QString::fromLatin1(key));

    // Clicking the detect button starts the capture.
    QTest::mouseClick(capture, Qt::LeftButton);
    QVERIFY(capture->capturing());
    if (button >= 0)
        pad.setButton(button, true);
    else
        pad.setAxis(axis, value);

    // In a waiting row the capture must not end and the value must not change.
    if (waiting) {
        // Give the page a few rounds of events to get it wrong.
        auto *pads = w.findChild<PadInput *>();
        // Five rounds of 20 ms, each followed by an explicit read of the pad.
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            pads->pump();
        }
        // Still capturing after the rounds, the value unchanged and the window clean.
        QVERIFY(capture->capturing());
        QCOMPARE(w.valueByKey(QString::fromLatin1(key)), before);
        QCOMPARE(w.windowTitle(), kClean);
        return;
    }
    // The capture ends by itself once it binds.
    QTRY_VERIFY(!capture->capturing());
    QCOMPARE(w.valueByKey(QString::fromLatin1(key)), bound);
    // Dirty exactly when the menu changed, as a pick from the menu would be.
    QCOMPARE(w.windowTitle(), bound == before ? kClean : kDirty);
    // Save only when the value changed; an unchanged default would just be commented out or left
    // absent.
    if (bound != before) {
        w.onSave();
        // A single binding line in an otherwise empty section.
        QCOMPARE(readFile(iniPath()), inputFile(key + " = " + bound.toLatin1() + "\n"));
    }
#endif
}

void TestGamepadPage::captureEnds_data()
{
    // Names one of four ways the capture can end without a press.
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("a click elsewhere") << "click";
    QTest::newRow("the time-out") << "timeout";
    QTest::newRow("the pad unplugged") << "unplug";
}

void TestGamepadPage::captureEnds()
{
#if PM_VIRTUAL_PADS
    // Selects which way the capture ends.
    QFETCH(QString, how);
    MainWindow w;
    showController(w);
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    PadCaptureButton *capture = detect(w, "pad_y");
    QTRY_VERIFY(capture->isEnabled());
    // The default wait is 5000 ms.
    QCOMPARE(capture->timeout(), 5000);
    // Clean, so any bind after the capture would show as dirty.
    w.setDirty(false);

    // For the time-out row the wait is cut to 60 ms so the test does not take five seconds.
    if (how == QLatin1String("timeout"))
        capture->setTimeout(60);
    // Starts the capture on pad_y, whose default is "y".
    QTest::mouseClick(capture, Qt::LeftButton);
    QVERIFY(capture->capturing());
    // Held down while it waits.
    QVERIFY(capture->isChecked());

    // The time-out row does nothing here and just waits.
    if (how == QLatin1String("escape"))
        QTest::keyClick(capture, Qt::Key_Escape);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(menu(w, "pad_a"), Qt::LeftButton);
    else if (how == QLatin1String("unplug"))
        pad.detach();
    // All four ways stop the capture.
    QTRY_VERIFY(!capture->capturing());
    // The button is released when the capture ends.
    QVERIFY(!capture->isChecked());

    // A press after the wait binds nothing.
    pad.setButton(SDL_CONTROLLER_BUTTON_B, true);
    // Three rounds of 20 ms, each followed by a read, so that a late bind would have happened.
    auto *pads = w.findChild<PadInput *>();
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(20);
        pads->pump();
    }
    // pad_y keeps "y" and the window stays clean, so the B press after the capture ends binds
    // nothing.
    QCOMPARE(w.valueByKey(QStringLiteral("pad_y")), QStringLiteral("y"));
    QCOMPARE(w.windowTitle(), kClean);
#else
    NEED_SDL();
#endif
}

void TestGamepadPage::liveTest()
{
#if PM_VIRTUAL_PADS
    MainWindow w;
    // Shorter than the page: the live test appears below the fold.
    w.resize(640, 420);
    // The height of 640 by 420 is less than the page's, so the live test is not visible without
    // scrolling.
    showController(w);
    // Another window has the input, so that the sticks and buttons below
    // only show on the page and do not also move through the window.
    QWidget elsewhere;
    // Another window takes the input focus.
    elsewhere.show();
    elsewhere.activateWindow();
    // Waits until the other window is active, so that pad input only drives the page's views.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    // Stick views and trigger bars of the live test, found by object name.
    auto *left = w.findChild<StickView *>(QStringLiteral("leftStick"));
    auto *right = w.findChild<StickView *>(QStringLiteral("rightStick"));
    auto *lt = w.findChild<TriggerBar *>(QStringLiteral("leftTrigger"));
    auto *rt = w.findChild<TriggerBar *>(QStringLiteral("rightTrigger"));
    QVERIFY(left && right && lt && rt);
    QTRY_VERIFY(left->isVisible());
    // Scrolled into sight as the pad connects, and kept there beside the
    // slider it illustrates.
    QTRY_VERIFY(!left->visibleRegion().isEmpty());
    // The scroll area is three parents above the "padTest" widget.
    auto *area = qobject_cast<QScrollArea *>(w.findChild<QWidget *>(QStringLiteral("padTest"))->parentWidget()
                                                 ->parentWidget()->parentWidget());
    QVERIFY(area);
    // Scrolls to the top to test whether moving the deadzone slider brings the live test back into
    // sight.
    area->verticalScrollBar()->setValue(0);
    QSlider *deadZone = slider(w, QStringLiteral("pad_deadzone"));
    // A single step, as a key press would make.
    deadZone->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The page scrolls so the stick view and the deadzone slider it illustrates are both visible.
    QTRY_VERIFY(!left->visibleRegion().isEmpty());
    QVERIFY(!deadZone->visibleRegion().isEmpty());
    // Back to the default of 24 steps, 0.24.
    deadZone->setValue(24);

    // The dead zone and the trigger point follow their sliders as they move.
    QCOMPARE(left->deadZone(), 0.24);
    // The left trigger bar starts at the default trigger point of 0.95.
    QCOMPARE(lt->threshold(), 0.95);
    slider(w, QStringLiteral("pad_deadzone"))->setValue(40);
    QCOMPARE(left->deadZone(), 0.4);
    QCOMPARE(right->deadZone(), 0.4);
    // Radius in pixels; more than 10 means the view has real size.
    QVERIFY(left->travelRadius() > 10);
    // The deadzone circle is the deadzone fraction times the travel radius, e.g. 0.4 of it.
    QCOMPARE(left->deadZoneRadius(), 0.4 * left->travelRadius());
    slider(w, QStringLiteral("pad_trigger_threshold"))->setValue(50);
    QCOMPARE(rt->threshold(), 0.5);
    // Reading a file moves them too.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_deadzone"), QStringLiteral("0.1")));
    // Setting the value by key moves both stick views, not only the slider.
    QCOMPARE(right->deadZone(), 0.1);

    // A full-right left stick and a full-up right stick.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    pad.setAxis(SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    // Positions are normalised: full right is (1, 0) and full up is (0, -1).
    QTRY_COMPARE(left->position(), QPointF(1, 0));
    QTRY_COMPARE(right->position(), QPointF(0, -1));

    // Held buttons light their rows' labels.
    auto rowLabel = [&w](const char *key) {
        // The field holding the menu; its row label is found through the form of the field's
        // parent.
        QWidget *field = menu(w, key)->parentWidget();
        // Returns the label widget beside the field.
        return qobject_cast<QFormLayout *>(field->parentWidget()->layout())->labelForField(field);
    };
    // Label of the pad_a row (default "a") and of the pad_l row.
    QWidget *aField = rowLabel("pad_a");
    QWidget *lField = rowLabel("pad_l");
    QVERIFY(aField && lField);
    // Pressing A lights only the row bound to "a".
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // The label's "held" property turns true while the button is held.
    QTRY_VERIFY(aField->property("held").toBool());
    QVERIFY(!lField->property("held").toBool());
    // A trigger counts as held from the trigger point on.
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -SDL_JOYSTICK_AXIS_MAX / 2);
    // A raw value of about minus half the maximum reads as about 0.25 on the 0 to 1 trigger scale.
    // That is below the 0.5 trigger point set above, so pad_l is not held.
    QTRY_VERIFY(lt->value() > 0.2 && lt->value() < 0.3);
    QVERIFY(!lField->property("held").toBool());
    // Half the maximum reads as about 0.75, past the trigger point, so pad_l lights.
    pad.setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX / 2);
    // Still held while the left trigger stays at about 0.75.
    QTRY_VERIFY(lField->property("held").toBool());
    pad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    QTRY_VERIFY(!aField->property("held").toBool());
    // A menu bound elsewhere lights with the button it now names, at once.
    menu(w, "pad_b")->setCurrentIndex(menu(w, "pad_b")->findData(QStringLiteral("lefttrigger")));
    // The left trigger is still past its trigger point, so pad_b lights as soon as its menu names
    // "lefttrigger".
    QVERIFY(rowLabel("pad_b")->property("held").toBool());
    // Back to "b": not held, because B is not pressed.
    menu(w, "pad_b")->setCurrentIndex(menu(w, "pad_b")->findData(QStringLiteral("b")));
    // Goes dark at once, with no waiting.
    QVERIFY(!rowLabel("pad_b")->property("held").toBool());
#else
    NEED_SDL();
#endif
}

void TestGamepadPage::testRumble()
{
#if PM_VIRTUAL_PADS
    // An empty section, so the rumble key is absent and its default applies.
    writeFile(iniPath(), inputFile(""));
    MainWindow w;
    w.openFile(iniPath());
    showController(w);
    auto *button = w.findChild<QPushButton *>(QStringLiteral("testRumble"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Test Rumble"));
    {
        // A pad reported without rumble motors.
        VirtualPad still("No motors", false);
        NEED_PAD(still);
        // The button is visible with this pad but disabled.
        QTRY_VERIFY(button->isVisible());
        // A pad without motors cannot be tested.
        QVERIFY(!button->isEnabled());
    }
    // A pad that can rumble enables the button.
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    QTRY_VERIFY(button->isEnabled());

    // 60% of the full motor range: 0.6 × 65535 = 39321, for both motors.
    slider(w, QStringLiteral("pad_rumble_strength"))->setValue(60);
    button->click();
    // The click starts a rumble at once; the recorded values show it.
    QVERIFY(!pad.rumbles.isEmpty());
    // Both motors get the same level, scaled by the strength slider.
    QCOMPARE(pad.rumbles.first(), qMakePair(39321, 39321));

    // Rumble switched off: nothing to test.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_rumble"), QStringLiteral("0")));
    // The button follows the rumble setting at once.
    QVERIFY(!button->isEnabled());
    // Turning rumble back on enables the button again.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_rumble"), QStringLiteral("1")));
    QVERIFY(button->isEnabled());

    // Leaving the page, or closing the window, stops a rumble still playing.
    const auto still = qMakePair(0, 0);
    // Used to leave the page below.
    auto *tabs = w.findChild<QTabWidget *>();
    // Starts a rumble that is still playing when the page is left.
    button->click();
    QVERIFY(pad.rumbles.last() != still);
    // Leaving for the first tab sends (0, 0) to stop it.
    tabs->setCurrentIndex(0);
    // The latest rumble is (0, 0), so the motors are stopped.
    QCOMPARE(pad.rumbles.last(), still);
    // Back on the controller page for the closing test.
    showController(w);
    // Nothing to ask about on closing: the rumble is what is looked at here.
    w.onRevert();
    // A rumble still playing as the window closes.
    button->click();
    QVERIFY(pad.rumbles.last() != still);
    // onRevert earlier left nothing to save, so close goes ahead without asking.
    w.close();
    // Closing the window also sends (0, 0).
    QCOMPARE(pad.rumbles.last(), still);
#else
    NEED_SDL();
#endif
}

// Builds the test application's main function for this class; the moc include adds the meta-object
// code for the test slots.
QTEST_MAIN(TestGamepadPage)
#include "tst_gamepadpage.moc"
