#include "schema/schema.h"
#include "ui/infobutton.h"
#include "ui/mainwindow.h"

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
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

const QStringList kPadNames{"a",          "b",           "x",            "y",    "back",   "guide",
                            "start",      "leftstick",   "rightstick",   "leftshoulder", "rightshoulder",
                            "dpup",       "dpdown",      "dpleft",       "dpright", "lefttrigger", "righttrigger"};

QFormLayout *controllerForm(MainWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    auto *controls = tabs ? qobject_cast<QTabWidget *>(tabs->widget(2)) : nullptr;
    if (!controls || controls->count() < 2)
        return nullptr;
    auto *area = qobject_cast<QScrollArea *>(controls->widget(1));
    return area && area->widget() ? qobject_cast<QFormLayout *>(area->widget()->layout()) : nullptr;
}

QComboBox *menu(MainWindow &w, const char *key)
{
    return w.findChild<QComboBox *>(QLatin1String(key));
}

QSlider *slider(MainWindow &w, const QString &key)
{
    return w.findChild<QSlider *>(key);
}

QLabel *valueLabel(MainWindow &w, const QString &key)
{
    return w.findChild<QLabel *>(key + QStringLiteral("Value"));
}

QByteArray inputFile(const QByteArray &lines)
{
    return "[input]\n" + lines;
}

} // namespace

class TestGamepadPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

private:
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestGamepadPage::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestGamepadPage::cleanup()
{
    QFile::remove(iniPath());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGamepadPage::layout()
{
    MainWindow w;
    QFormLayout *form = controllerForm(w);
    QVERIFY(form);

    // Headings as "# title", labelled rows by their label, the spanning blocks
    // by what they hold.
    QStringList rows;
    InfoButton *introHelp = nullptr;
    for (int r = 0; r < form->rowCount(); ++r) {
        if (QLayoutItem *span = form->itemAt(r, QFormLayout::SpanningRole)) {
            QWidget *block = span->widget();
            if (!block || block->children().isEmpty())
                continue;
            if (block->findChild<QGroupBox *>())
                rows << QStringLiteral("grid");
            else if (auto *button = block->findChild<QPushButton *>())
                rows << QStringLiteral("button ") + button->text();
            else if (auto *help = block->findChild<InfoButton *>()) {
                introHelp = help;
                rows << QStringLiteral("intro ") + block->findChild<QLabel *>()->text();
            } else
                rows << QStringLiteral("# ") + block->findChild<QLabel *>()->text();
            continue;
        }
        rows << qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget())->text();
    }
    const QStringList expected{
        "# Buttons",
        "intro Choose which button on your controller each GameCube button should come from.",
        "grid",
        "# Sticks and triggers",
        "Sticks",
        "Stick deadzone",
        "Trigger point",
        "Rumble",
        "Rumble strength",
        "button Reset Controller",
    };
    QCOMPARE(rows, expected);

    // The intro's help is the page's own, not a setting's.
    QVERIFY(introHelp);
    QVERIFY(introHelp->toolTip().contains(QStringLiteral("GameCube button should come from")));
    QVERIFY(!w.showHelpFor(QStringLiteral("pad_a")));
    QVERIFY(w.showHelpFor(QStringLiteral("pad_deadzone")));
    QVERIFY(w.showHelpFor(QStringLiteral("pad_rumble")));

    // button_prompts is shown nowhere.
    QVERIFY(w.valueByKey(QStringLiteral("button_prompts")).isNull());
}

void TestGamepadPage::bindingGrid()
{
    MainWindow w;
    const auto boxes = controllerForm(w)->parentWidget()->findChildren<QGroupBox *>();
    QCOMPARE(boxes.size(), 3);

    // Each group: its place in the grid, then "label=menu" per row.
    QStringList groups;
    for (QGroupBox *box : boxes) {
        auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        QString text = QStringLiteral("%1 (%2,%3):").arg(box->title()).arg(row).arg(column);
        auto *form = qobject_cast<QFormLayout *>(box->layout());
        for (int r = 0; r < form->rowCount(); ++r) {
            auto *label = qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget());
            auto *combo = qobject_cast<QComboBox *>(form->itemAt(r, QFormLayout::FieldRole)->widget());
            QVERIFY(label && combo);
            text += QStringLiteral(" %1=%2").arg(label->text(), combo->objectName());
        }
        groups << text;
    }
    QCOMPARE(groups, (QStringList{
                         "Face buttons (0,0): A=pad_a B=pad_b X=pad_x Y=pad_y",
                         "Shoulders and Start (1,0): Z=pad_z Start=pad_start L=pad_l R=pad_r",
                         "D-pad (0,1): Up=pad_dpad_up Down=pad_dpad_down Left=pad_dpad_left Right=pad_dpad_right",
                     }));

    for (const Binding &b : Schema::gamepadBindings()) {
        QComboBox *box = w.findChild<QComboBox *>(b.key);
        QVERIFY2(box, qPrintable(b.key));
        QStringList texts, data;
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
            data << box->itemData(i).toString();
        }
        QCOMPARE(texts, kPadNames);
        QCOMPARE(data, kPadNames);
        QCOMPARE(box->currentData().toString(), b.defaultValue);
        QCOMPARE(box->minimumWidth(), 140);
        QCOMPARE(box->maximumWidth(), 180);
    }
    QCOMPARE(menu(w, "pad_a")->accessibleName(), QStringLiteral("Face buttons, A"));
    QCOMPARE(menu(w, "pad_dpad_left")->accessibleName(), QStringLiteral("D-pad, Left"));
}

void TestGamepadPage::sliders()
{
    MainWindow w;
    struct Expect
    {
        const char *key;
        int minimum, maximum, start;
        const char *label;
    };
    for (const Expect &e : {Expect{"pad_deadzone", 0, 90, 24, "0.24"}, Expect{"pad_trigger_threshold", 10, 95, 95, "0.95"},
                            Expect{"pad_rumble_strength", 0, 100, 100, "100%"}}) {
        const QString key = QLatin1String(e.key);
        QSlider *s = slider(w, key);
        QLabel *label = valueLabel(w, key);
        QVERIFY2(s && label, e.key);
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->minimum(), e.minimum);
        QCOMPARE(s->maximum(), e.maximum);
        QCOMPARE(s->value(), e.start);
        QCOMPARE(s->minimumWidth(), 180);
        QCOMPARE(s->maximumWidth(), 240);
        QCOMPARE(label->text(), QLatin1String(e.label));
        // Wide enough for any value, so the slider does not shift as it moves.
        QCOMPARE(label->minimumWidth(), label->maximumWidth());
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("100%")));
    }
}

void TestGamepadPage::bindingFromFile_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("absent: the default") << QByteArray() << "rightshoulder" << 17 << QByteArray();
    QTest::newRow("another name") << QByteArray("pad_z = leftshoulder") << "leftshoulder" << 17
                                  << QByteArray("pad_z = leftshoulder");
    QTest::newRow("a trigger axis") << QByteArray("pad_z = lefttrigger") << "lefttrigger" << 17
                                    << QByteArray("pad_z = lefttrigger");
    QTest::newRow("the default: commented out")
        << QByteArray("pad_z = rightshoulder") << "rightshoulder" << 17 << QByteArray("# pad_z = rightshoulder");
    QTest::newRow("misspelt: kept") << QByteArray("pad_z = rightshoulde") << "rightshoulde (from the file)" << 18
                                    << QByteArray("pad_z = rightshoulde");
    QTest::newRow("another letter case: kept") << QByteArray("pad_z = LeftShoulder")
                                               << "LeftShoulder (from the file)" << 18
                                               << QByteArray("pad_z = LeftShoulder");
    QTest::newRow("empty: kept") << QByteArray("pad_z =") << " (from the file)" << 18 << QByteArray("pad_z =");
}

void TestGamepadPage::bindingFromFile()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QFETCH(int, count);
    QFETCH(QByteArray, saved);

    writeFile(iniPath(), inputFile(line.isNull() ? QByteArray() : line + "\n"));
    MainWindow w;
    w.openFile(iniPath());
    QComboBox *box = menu(w, "pad_z");
    QVERIFY(box);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(box->count(), count);
    QCOMPARE(w.windowTitle(), kClean);

    w.onSave();
    QCOMPARE(readFile(iniPath()), inputFile(saved.isNull() ? QByteArray() : saved + "\n"));
}

void TestGamepadPage::fileItemsAreReused()
{
    MainWindow w;
    QComboBox *box = menu(w, "pad_start");
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("select")));
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("back")));
    QCOMPARE(box->count(), 18);
    QCOMPARE(box->currentText(), QStringLiteral("back"));
    QVERIFY(w.setValueByKey(QStringLiteral("pad_start"), QStringLiteral("select")));
    QCOMPARE(box->count(), 18);
    QCOMPARE(box->currentIndex(), 17);
    QCOMPARE(w.valueByKey(QStringLiteral("pad_start")), QStringLiteral("select"));

    // Picking from the menu marks the window dirty.
    w.setDirty(false);
    box->setCurrentIndex(0);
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

    const QString dz = QStringLiteral("pad_deadzone");
    const QString tt = QStringLiteral("pad_trigger_threshold");
    const QString rs = QStringLiteral("pad_rumble_strength");

    // A null saved value: the line comes back commented out.
    QTest::newRow("deadzone 0.24, the default") << dz << QByteArray("0.24") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone 0.3") << dz << QByteArray("0.3") << 30 << "0.3" << QByteArray("0.3");
    QTest::newRow("deadzone 0.30: trailing zero dropped") << dz << QByteArray("0.30") << 30 << "0.3"
                                                          << QByteArray("0.3");
    QTest::newRow("deadzone 0.245 rounds up") << dz << QByteArray("0.245") << 25 << "0.25" << QByteArray("0.25");
    QTest::newRow("deadzone 0.2449 rounds down") << dz << QByteArray("0.2449") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone 0") << dz << QByteArray("0") << 0 << "0" << QByteArray("0");
    QTest::newRow("deadzone 0.9, the top") << dz << QByteArray("0.9") << 90 << "0.9" << QByteArray("0.9");
    QTest::newRow("deadzone 1.5 clamped") << dz << QByteArray("1.5") << 90 << "0.9" << QByteArray("0.9");
    QTest::newRow("deadzone negative clamped") << dz << QByteArray("-0.3") << 0 << "0" << QByteArray("0");
    QTest::newRow("deadzone 1e300 clamped") << dz << QByteArray("1e300") << 90 << "0.9" << QByteArray("0.9");
    QTest::newRow("deadzone -1e300 clamped") << dz << QByteArray("-1e300") << 0 << "0" << QByteArray("0");
    QTest::newRow("deadzone nan") << dz << QByteArray("nan") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone inf") << dz << QByteArray("inf") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone -inf") << dz << QByteArray("-inf") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone empty") << dz << QByteArray("") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone a word") << dz << QByteArray("low") << 24 << "0.24" << QByteArray();
    QTest::newRow("deadzone decimal comma") << dz << QByteArray("0,3") << 24 << "0.24" << QByteArray();

    QTest::newRow("trigger 0.95, the default") << tt << QByteArray("0.95") << 95 << "0.95" << QByteArray();
    QTest::newRow("trigger 0.5") << tt << QByteArray("0.5") << 50 << "0.5" << QByteArray("0.5");
    QTest::newRow("trigger 0.05 clamped to 0.1") << tt << QByteArray("0.05") << 10 << "0.1" << QByteArray("0.1");
    QTest::newRow("trigger 0 clamped to 0.1") << tt << QByteArray("0") << 10 << "0.1" << QByteArray("0.1");
    QTest::newRow("trigger 2 clamped to the default") << tt << QByteArray("2") << 95 << "0.95" << QByteArray();
    QTest::newRow("trigger nan") << tt << QByteArray("nan") << 95 << "0.95" << QByteArray();

    QTest::newRow("rumble 100, the default") << rs << QByteArray("100") << 100 << "100%" << QByteArray();
    QTest::newRow("rumble 75") << rs << QByteArray("75") << 75 << "75%" << QByteArray("75");
    QTest::newRow("rumble 37.6 rounds") << rs << QByteArray("37.6") << 38 << "38%" << QByteArray("38");
    QTest::newRow("rumble 0") << rs << QByteArray("0") << 0 << "0%" << QByteArray("0");
    QTest::newRow("rumble 150 clamped") << rs << QByteArray("150") << 100 << "100%" << QByteArray();
    QTest::newRow("rumble -10 clamped") << rs << QByteArray("-10") << 0 << "0%" << QByteArray("0");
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

    const QByteArray name = key.toLatin1();
    writeFile(iniPath(), inputFile(name + " = " + value + "\n"));
    MainWindow w;
    w.openFile(iniPath());
    QSlider *s = slider(w, key);
    QVERIFY(s);
    QCOMPARE(s->value(), position);
    QCOMPARE(valueLabel(w, key)->text(), label);
    QCOMPARE(w.windowTitle(), kClean);

    w.onSave();
    const QByteArray line = saved.isNull() ? "# " + name + " = " + value : name + " = " + saved;
    QCOMPARE(readFile(iniPath()), inputFile(line + "\n"));
}

void TestGamepadPage::sliderEdits()
{
    writeFile(iniPath(), inputFile(""));
    MainWindow w;
    w.openFile(iniPath());
    QSlider *dz = slider(w, QStringLiteral("pad_deadzone"));
    QSlider *rs = slider(w, QStringLiteral("pad_rumble_strength"));

    dz->setValue(7);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(valueLabel(w, QStringLiteral("pad_deadzone"))->text(), QStringLiteral("0.07"));
    QCOMPARE(w.valueByKey(QStringLiteral("pad_deadzone")), QStringLiteral("0.07"));

    w.setDirty(false);
    rs->setValue(55);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(valueLabel(w, QStringLiteral("pad_rumble_strength"))->text(), QStringLiteral("55%"));

    // A value that is no number leaves the slider where the user put it.
    QVERIFY(w.setValueByKey(QStringLiteral("pad_deadzone"), QStringLiteral("nan")));
    QVERIFY(w.setValueByKey(QStringLiteral("pad_rumble_strength"), QString()));
    QCOMPARE(dz->value(), 7);
    QCOMPARE(rs->value(), 55);

    w.onSave();
    QCOMPARE(readFile(iniPath()), inputFile("pad_deadzone = 0.07\npad_rumble_strength = 55\n"));
}

void TestGamepadPage::resetController()
{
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
    writeFile(iniPath(), before);
    MainWindow w;
    w.openFile(iniPath());
    QCOMPARE(menu(w, "pad_z")->currentText(), QStringLiteral("rightshoulde (from the file)"));
    const QString keyboard = w.valueByKey(QStringLiteral("keyboard"));
    const QString keyA = w.valueByKey(QStringLiteral("key_a"));

    auto *reset = w.findChild<QPushButton *>(QStringLiteral("resetController"));
    QVERIFY(reset);
    QCOMPARE(reset->text(), QStringLiteral("Reset Controller"));
    reset->click();
    QCOMPARE(w.windowTitle(), kDirty);

    for (const Binding &b : Schema::gamepadBindings())
        QCOMPARE(w.valueByKey(b.key), b.defaultValue);
    for (const char *key : {"pad_swap_sticks", "pad_deadzone", "pad_trigger_threshold", "pad_rumble",
                            "pad_rumble_strength"}) {
        QCOMPARE(w.valueByKey(QLatin1String(key)), Schema::get(QLatin1String(key)).defaultValue);
    }
    QCOMPARE(valueLabel(w, QStringLiteral("pad_deadzone"))->text(), QStringLiteral("0.24"));
    QCOMPARE(valueLabel(w, QStringLiteral("pad_rumble_strength"))->text(), QStringLiteral("100%"));
    // The keyboard side keeps whatever the file gave it.
    QCOMPARE(w.valueByKey(QStringLiteral("keyboard")), keyboard);
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), keyA);

    w.onSave();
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
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a family") << QByteArray("button_prompts = playstation");
    QTest::newRow("the default, live") << QByteArray("button_prompts = auto");
    QTest::newRow("not a family") << QByteArray("button_prompts = sega");
    QTest::newRow("odd spacing and case") << QByteArray("  BUTTON_PROMPTS=   Xbox   ");
    QTest::newRow("prefixed and quoted") << QByteArray("PELLMELL_BUTTON_PROMPTS = \"nintendo\"");
    QTest::newRow("empty") << QByteArray("button_prompts =");
    QTest::newRow("commented out") << QByteArray("# button_prompts = steamdeck");
}

void TestGamepadPage::buttonPromptsKeptExactly()
{
    QFETCH(QByteArray, line);
    writeFile(iniPath(), "[input]\r\n" + line + "\r\npad_rumble = 1\r\n");
    MainWindow w;
    w.openFile(iniPath());
    // An edit on the page and a reset of it, so that the save has work to do.
    slider(w, QStringLiteral("pad_deadzone"))->setValue(40);
    w.findChild<QPushButton *>(QStringLiteral("resetController"))->click();
    slider(w, QStringLiteral("pad_deadzone"))->setValue(40);
    w.onSave();
    // A new line ends in "\n" whatever the file's own endings.
    QCOMPARE(readFile(iniPath()), "[input]\r\n" + line + "\r\n# pad_rumble = 1\r\npad_deadzone = 0.4\n");
}

// The label speaks the interface language; the file keeps its own notation.
void TestGamepadPage::sliderLabelsInTheLanguage()
{
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    writeFile(iniPath(), inputFile("pad_deadzone = 0.3\n"));
    MainWindow w;
    w.openFile(iniPath());
    const QString dz = QStringLiteral("pad_deadzone");
    QVERIFY(slider(w, dz) && valueLabel(w, dz));
    QCOMPARE(valueLabel(w, dz)->text(), QStringLiteral("0,3"));
    slider(w, dz)->setValue(24);
    QCOMPARE(valueLabel(w, dz)->text(), QStringLiteral("0,24"));
    QCOMPARE(valueLabel(w, QStringLiteral("pad_trigger_threshold"))->text(), QStringLiteral("0,95"));
    slider(w, dz)->setValue(45);
    w.onSave();
    QLocale::setDefault(QLocale::system());
    QCOMPARE(readFile(iniPath()), inputFile("pad_deadzone = 0.45\n"));
}

QTEST_MAIN(TestGamepadPage)
#include "tst_gamepadpage.moc"
