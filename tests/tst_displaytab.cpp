/*
 * Tests the display tab of the main window: how the render resolution, frame rate and aspect ratio
 * controls read a settings file, show its values and write them back, and how the graphics API
 * menu marks entries. Each test writes an ini file into a temporary folder, opens it in a fresh
 * MainWindow, and finds the widgets by object name through DisplayTab. It then edits the widgets
 * or calls setValueByKey, saves, and compares the saved bytes. The window is never shown, so the
 * window title and the saved file are what show that an edit reached the settings. cleanup removes
 * the file and restores the locale after every test function, so no test depends on the order they
 * run in.
 */
#include "paths/steamdeck.h"
#include "ui/window/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// The note expected for every preset row, and for custom once it returns to a preset. Custom
// scales instead show a row count.
const QString kExact = QStringLiteral("The height is exact. The width follows the aspect ratio.");

// The widgets of the three combined controls, and the graphics API menu.
struct DisplayTab
{
    // Looks each widget up by object name. findChild returns nullptr when no child has that name,
    // so a missing control shows up as complete() returning false rather than as a crash later.
    explicit DisplayTab(MainWindow &w)
        : resolution(w.findChild<QComboBox *>(QStringLiteral("resolutionMenu")))
        , scale(w.findChild<QDoubleSpinBox *>(QStringLiteral("scaleBox")))
        , note(w.findChild<QLabel *>(QStringLiteral("resolutionNote")))
        , follow(w.findChild<QCheckBox *>(QStringLiteral("followBox")))
        , rate(w.findChild<QDoubleSpinBox *>(QStringLiteral("rateBox")))
        , aspect(w.findChild<QComboBox *>(QStringLiteral("aspectMenu")))
        , ratio(w.findChild<QLineEdit *>(QStringLiteral("ratioField")))
    {
        // The graphics API menu has no object name here. It is the combo box that has an item
        // whose data is "d3d12". If several match, the last one found wins, and backend stays
        // nullptr when none does.
        const auto menus = w.findChildren<QComboBox *>();
        for (QComboBox *menu : menus) {
            if (menu->findData(QStringLiteral("d3d12")) >= 0)
                backend = menu;
        }
    }

    // Each test checks this before touching any pointer, since every field may be null.
    bool complete() const { return resolution && scale && note && follow && rate && aspect && ratio && backend; }

    QComboBox *resolution;
    QDoubleSpinBox *scale;
    QLabel *note;
    QCheckBox *follow;
    QDoubleSpinBox *rate;
    QComboBox *aspect;
    QLineEdit *ratio;
    QComboBox *backend = nullptr;
};

// The note as a reader sees it: empty while hidden.
QString shownNote(const DisplayTab &tab)
{
    // isHidden reports only an explicit hide on the label itself. isVisible would be false for
    // every widget here, because no test shows the window.
    return tab.note->isHidden() ? QString() : tab.note->text();
}

// A file with one display line, or none when the line is null.
QByteArray displayFile(const QByteArray &line)
{
    // A null line, made with QByteArray(), means "no key at all" and gives just the section
    // header. Rows pass a null array to check absent keys, and an empty but non-null array would
    // add a blank line instead.
    return line.isNull() ? QByteArray("[display]\n") : "[display]\n" + line + "\n";
}

} // namespace

// Data-driven slots pair with their _data functions through QTest's naming. Each slot builds its
// own MainWindow on the stack, so windows never carry state from one test to the next.
class TestDisplayTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layout();
    void resolutionMenu();
    void resolution_data();
    void resolution();
    void resolutionWordKeepsTheBox();
    void resolutionEdits();
    void scaleBoxShowsWhatSaveWrites();
    void frameRate_data();
    void frameRate();
    void frameRateEdits();
    void typedDecimals_data();
    void typedDecimals();
    void typedScale();
    void aspect_data();
    void aspect();
    void aspectEdits();
    void backendMarking();
    void backendFromFile_data();
    void backendFromFile();
    void untouchedFileComesBackExactly_data();
    void untouchedFileComesBackExactly();

private:
    QTemporaryDir dir;
    // Every test uses this single path, and cleanup deletes it, so a test that opens the file
    // always reads what it wrote itself.
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

// The temporary folder lives as long as the test object and is reused by every test function.
void TestDisplayTab::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

// Resets the default locale that typedDecimals and typedScale change. It then deletes the ini file
// and runs pending deleteLater deletions, so widgets scheduled for deletion by one test are gone
// before the next test starts.
void TestDisplayTab::cleanup()
{
    QLocale::setDefault(QLocale::system());
    QFile::remove(iniPath());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads back the first tab's form row by row and compares its structure with the expected order of
// headings, labels and notes.
void TestDisplayTab::layout()
{
    MainWindow w;
    auto *tabs = w.findChild<QTabWidget *>();
    QVERIFY(tabs);
    auto *area = qobject_cast<QScrollArea *>(tabs->widget(0));
    QVERIFY(area && area->widget());
    auto *form = qobject_cast<QFormLayout *>(area->widget()->layout());
    QVERIFY(form);

    // Headings as "# title", labelled rows by their label, field notes as "note".
    QStringList rows;
    // A row is classified by which roles it fills: a spanning item is a heading, a QLabel in the
    // label role is a labelled row, and anything else counts as a note.
    for (int r = 0; r < form->rowCount(); ++r) {
        // A spanning row whose widget holds no QLabel adds nothing, but it still skips the label
        // check.
        if (QLayoutItem *span = form->itemAt(r, QFormLayout::SpanningRole)) {
            if (auto *heading = span->widget() ? span->widget()->findChild<QLabel *>() : nullptr)
                rows << QStringLiteral("# ") + heading->text();
            continue;
        }
        // A row with a field but no QLabel in its label role, such as the resolution note under
        // Render resolution, is recorded as "note".
        QLayoutItem *label = form->itemAt(r, QFormLayout::LabelRole);
        if (label && qobject_cast<QLabel *>(label->widget()))
            rows << qobject_cast<QLabel *>(label->widget())->text();
        else
            rows << QStringLiteral("note");
    }
    // The lone "note" sits right after "Render resolution", matching the resolutionNote label that
    // DisplayTab finds.
    const QStringList expected{
        "# Resolution and quality", "Render resolution", "note", "Anti-aliasing", "Texture filtering",
        "# Frame pacing",           "Frame rate limit",  "Vertical sync",
        "# Window",                 "Aspect ratio",      "Graphics API", "Fullscreen", "Pause",
    };
    QCOMPARE(rows, expected);

    // Every display key has a control and a help button.
    for (const char *key : {"res_scale", "msaa", "aniso", "fps_limit", "vsync", "aspect", "backend", "fullscreen",
                            "pause_on_focus_lost"}) {
        // A key with no control would give a null value, and the key is printed on failure.
        QVERIFY2(!w.valueByKey(QLatin1String(key)).isNull(), key);
    }

    // The starting state with no file opened: the scale box and the ratio field are disabled until
    // Custom is chosen, and the note stays hidden while the resolution is automatic.
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    QVERIFY(!tab.scale->isEnabled());
    QVERIFY(tab.note->isHidden());
    QVERIFY(!tab.ratio->isEnabled());
    QCOMPARE(tab.ratio->placeholderText(), QStringLiteral("width : height"));
    QCOMPARE(tab.ratio->maximumWidth(), 140);
    QCOMPARE(tab.follow->text(), QStringLiteral("Follow my display"));
}

// The menu holds 17 items: automatic at index 0, fifteen presets at indices 1 to 15, and Custom at
// index 16. Other tests rely on these indices.
void TestDisplayTab::resolutionMenu()
{
    MainWindow w;
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    QCOMPARE(tab.resolution->count(), 17);
    QCOMPARE(tab.resolution->itemText(0), PortIsSteamDeck() ? QStringLiteral("Automatic (Steam Deck, 1280×800)")
                                                            : QStringLiteral("Automatic (follows the window)"));
    // Automatic carries an empty value, which is what valueByKey reports after choosing it.
    QCOMPARE(tab.resolution->itemData(0).toString(), QString());
    QCOMPARE(tab.resolution->itemText(16), QStringLiteral("Custom…"));

    QStringList texts;
    QStringList values;
    for (int i = 1; i < 16; ++i) {
        texts << tab.resolution->itemText(i);
        values << tab.resolution->itemData(i).toString();
    }
    QCOMPARE(texts, (QStringList{"640×448 (GameCube)", "854×480 (480p)", "960×540 (540p)", "1024×576 (576p)",
                                 "1280×720 (720p)", "1366×768", "1280×800 (Steam Deck)", "1600×900 (900p)",
                                 "1920×1080 (1080p)", "1920×1200", "2560×1440 (1440p)", "2560×1600", "3200×1800",
                                 "3840×2160 (4K)", "5120×2880 (5K)"}));
    // Each preset value is its height divided by 448 and rounded to thousandths. For example, 720
    // / 448 ≈ 1.607 for 720p, and 800 / 448 ≈ 1.786 for the Steam Deck. 448 itself gives exactly
    // 1.
    QCOMPARE(values, (QStringList{"1", "1.071", "1.205", "1.286", "1.607", "1.714", "1.786", "2.009", "2.411",
                                  "2.679", "3.214", "3.571", "4.018", "4.821", "6.429"}));

    // Values read from a file are clamped to this range, with 2 as the starting value. See the
    // "clamped" rows of resolution_data.
    QCOMPARE(tab.scale->minimum(), 0.5);
    QCOMPARE(tab.scale->maximum(), 7.0);
    QCOMPARE(tab.scale->decimals(), 3);
    // A custom choice starts from this value when nothing else has set the box, as in the "2:
    // custom" and "a word" rows.
    QCOMPARE(tab.scale->value(), 2.0);
    QCOMPARE(tab.scale->suffix(), QStringLiteral("×"));
}

// Columns: the file's line, the expected menu index, the box value, the visible note, and the line
// that save writes back.
void TestDisplayTab::resolution_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QByteArray>("saved");

    // A custom note gives scale × 448 rounded: 2 → 896, 7 → 3136, 0.5 → 224, and 1.785 → 799.68 →
    // 800.
    const QString custom = QStringLiteral("Renders %1 rows.");
    QTest::newRow("1.786: the Steam Deck preset")
        << QByteArray("res_scale = 1.786") << 7 << 1.786 << kExact << QByteArray("res_scale = 1.786");
    // Four decimals are rounded to thousandths before presets are matched: 1.7857 → 1.786. Save
    // then writes the rounded value.
    QTest::newRow("1.7857: same thousandth, same preset")
        << QByteArray("res_scale = 1.7857") << 7 << 1.786 << kExact << QByteArray("res_scale = 1.786");
    // 1.785 differs from the preset by one thousandth, so it stays custom with its own value.
    QTest::newRow("1.785: a thousandth off, custom")
        << QByteArray("res_scale = 1.785") << 16 << 1.785 << custom.arg(800) << QByteArray("res_scale = 1.785");
    // Save writes the shortest form of the number, so "1.0" comes back as "1".
    QTest::newRow("1.0: the GameCube preset")
        << QByteArray("res_scale = 1.0") << 1 << 1.0 << kExact << QByteArray("res_scale = 1");
    QTest::newRow("6.429: the last preset")
        << QByteArray("res_scale = 6.429") << 15 << 6.429 << kExact << QByteArray("res_scale = 6.429");
    QTest::newRow("2: custom") << QByteArray("res_scale = 2") << 16 << 2.0 << custom.arg(896)
                               << QByteArray("res_scale = 2");
    // Out-of-range values are clamped both in the box and in what save writes: 9 becomes 7.
    QTest::newRow("9: clamped to 7") << QByteArray("res_scale = 9") << 16 << 7.0 << custom.arg(3136)
                                     << QByteArray("res_scale = 7");
    QTest::newRow("0.1: clamped to 0.5") << QByteArray("res_scale = 0.1") << 16 << 0.5 << custom.arg(224)
                                         << QByteArray("res_scale = 0.5");
    // A word, nan and inf all select Custom but leave the box at its previous value of 2. Save
    // then writes that box value in place of the word.
    QTest::newRow("a word: custom, box as it was")
        << QByteArray("res_scale = sharp") << 16 << 2.0 << custom.arg(896) << QByteArray("res_scale = 2");
    QTest::newRow("nan is no number") << QByteArray("res_scale = nan") << 16 << 2.0 << custom.arg(896)
                                      << QByteArray("res_scale = 2");
    QTest::newRow("inf is no number") << QByteArray("res_scale = inf") << 16 << 2.0 << custom.arg(896)
                                      << QByteArray("res_scale = 2");
    // An empty value counts as automatic, and save keeps the line only as a comment.
    QTest::newRow("empty: automatic, commented out")
        << QByteArray("res_scale =") << 0 << 2.0 << QString() << QByteArray("# res_scale =");
    // With no line in the file, save adds nothing.
    QTest::newRow("absent: automatic") << QByteArray() << 0 << 2.0 << QString() << QByteArray();
}

void TestDisplayTab::resolution()
{
    QFETCH(QByteArray, line);
    QFETCH(int, index);
    QFETCH(double, scale);
    QFETCH(QString, note);
    QFETCH(QByteArray, saved);

    // The file is written before the window opens, so openFile reads each row's line from disk.
    writeFile(iniPath(), displayFile(line));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    // The menu index shows whether the value matched a preset, automatic or custom.
    QCOMPARE(tab.resolution->currentIndex(), index);
    // Automatic writes no scale, and the box shows none.
    if (index == 0)
        QCOMPARE(tab.scale->text().trimmed(), QString());
    else
        QCOMPARE(tab.scale->value(), scale);
    // Only Custom lets the user edit the scale.
    QCOMPARE(tab.scale->isEnabled(), index == 16);
    // Automatic rows expect an empty note because shownNote returns nothing while the note is
    // hidden.
    QCOMPARE(shownNote(tab), note);
    // Merely loading the file, including its clamping or rounding, must not mark the document as
    // changed.
    QCOMPARE(w.windowTitle(), kClean);

    // The saved bytes are compared whole, with the section header included.
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile(saved));
}

// A word set through setValueByKey after a number selects Custom, keeps the number in the box, and
// leaves valueByKey reporting that number.
void TestDisplayTab::resolutionWordKeepsTheBox()
{
    MainWindow w;
    DisplayTab tab(w);
    // setValueByKey returns true for the word too, so these checks only verify that both calls
    // were accepted.
    QVERIFY(w.setValueByKey(QStringLiteral("res_scale"), QStringLiteral("3")));
    QVERIFY(w.setValueByKey(QStringLiteral("res_scale"), QStringLiteral("sharp")));
    QCOMPARE(tab.resolution->currentIndex(), 16);
    QCOMPARE(tab.scale->value(), 3.0);
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("3"));

    // A preset after custom disables the box again and shows the exact note.
    QVERIFY(w.setValueByKey(QStringLiteral("res_scale"), QStringLiteral("2.411")));
    // 2.411 is the 1080p preset at index 9, and it disables the box that the previous custom value
    // had enabled.
    QCOMPARE(tab.resolution->currentIndex(), 9);
    QVERIFY(!tab.scale->isEnabled());
    QCOMPARE(shownNote(tab), kExact);
    // An empty string returns to automatic and hides the note.
    QVERIFY(w.setValueByKey(QStringLiteral("res_scale"), QString()));
    QCOMPARE(tab.resolution->currentIndex(), 0);
    QVERIFY(tab.note->isHidden());
}

// The box text always shows the value that save will write, in every state of the menu.
void TestDisplayTab::scaleBoxShowsWhatSaveWrites()
{
    writeFile(iniPath(), displayFile("res_scale = 1.786"));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    // Trimmed because the box text is compared without surrounding whitespace, and automatic shows
    // no number at all.
    const auto shown = [&] { return tab.scale->text().trimmed(); };
    QCOMPARE(shown(), QStringLiteral("1.786×"));

    // Chooses a preset by its visible text so that the index does not need to be hard-coded.
    tab.resolution->setCurrentIndex(tab.resolution->findText(QStringLiteral("1920×1080 (1080p)")));
    QCOMPARE(shown(), QStringLiteral("2.411×"));
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("2.411"));

    tab.resolution->setCurrentIndex(0);
    QCOMPARE(shown(), QString());
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QString());

    // Custom starts from the scale it had last, and from a preset's.
    tab.resolution->setCurrentIndex(16);
    // Custom after automatic starts from the box's value of 2, and it also sets the key
    // immediately.
    QCOMPARE(shown(), QStringLiteral("2.000×"));
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("2"));
    // Custom's own value is remembered across a detour through automatic.
    tab.scale->setValue(3.5);
    tab.resolution->setCurrentIndex(0);
    tab.resolution->setCurrentIndex(16);
    QCOMPARE(shown(), QStringLiteral("3.500×"));
    // A preset overwrites the remembered value: custom now starts from the preset's 1.000, and the
    // key becomes "1".
    tab.resolution->setCurrentIndex(1);
    QCOMPARE(shown(), QStringLiteral("1.000×"));
    tab.resolution->setCurrentIndex(16);
    QCOMPARE(shown(), QStringLiteral("1.000×"));
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("1"));
}

// Edits from the user's side: each change marks the window dirty and updates the key immediately.
void TestDisplayTab::resolutionEdits()
{
    // The file holds only the section header, so the resolution starts out automatic.
    writeFile(iniPath(), displayFile(QByteArray()));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);

    // Index 5 is 1280×720, whose value is 720 / 448 ≈ 1.607.
    tab.resolution->setCurrentIndex(5);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("1.607"));
    QVERIFY(!tab.scale->isEnabled());
    QCOMPARE(shownNote(tab), kExact);

    // Reopening the file discards the unsaved preset and makes the title clean again.
    w.openFile(iniPath());
    QCOMPARE(w.windowTitle(), kClean);
    // From automatic, Custom starts at 2, which is 896 rows.
    tab.resolution->setCurrentIndex(16);
    QVERIFY(tab.scale->isEnabled());
    QCOMPARE(shownNote(tab), QStringLiteral("Renders 896 rows."));
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("2"));

    // Clearing the dirty flag first shows that the scale edit on its own marks the window dirty.
    w.setDirty(false);
    // 1.25 × 448 = 560 rows, and the key takes the shortest form of the number, "1.25".
    tab.scale->setValue(1.25);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(shownNote(tab), QStringLiteral("Renders 560 rows."));
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("1.25"));
    w.onSave();
    QCOMPARE(readFile(iniPath()), QByteArray("[display]\nres_scale = 1.25\n"));

    // Back to automatic: the live line is commented out, keeping its value.
    tab.resolution->setCurrentIndex(0);
    // Automatic hides the note and disables the box again.
    QVERIFY(tab.note->isHidden());
    QVERIFY(!tab.scale->isEnabled());
    w.onSave();
    // Save turns the existing line into a comment rather than deleting it, so its 1.25 survives in
    // the file.
    QCOMPARE(readFile(iniPath()), QByteArray("[display]\n# res_scale = 1.25\n"));
}

// Columns: the file's line, whether "Follow my display" should be checked, the box value, the box
// text, and the line that save writes.
void TestDisplayTab::frameRate_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");

    // A value of 0 shows the words "No limit" in place of a number.
    QTest::newRow("0: no limit") << QByteArray("fps_limit = 0") << false << 0.0 << "No limit"
                                 << QByteArray("fps_limit = 0");
    // The box shows two decimals, but save writes the shortest form of the number.
    QTest::newRow("59.940: trailing zero dropped")
        << QByteArray("fps_limit = 59.940") << false << 59.94 << "59.94 Hz" << QByteArray("fps_limit = 59.94");
    QTest::newRow("144") << QByteArray("fps_limit = 144") << false << 144.0 << "144.00 Hz"
                         << QByteArray("fps_limit = 144");
    // The frame rate is clamped to 0–1000 both on display and on save, as the 5000 and -5 rows
    // show.
    QTest::newRow("5000: clamped") << QByteArray("fps_limit = 5000") << false << 1000.0 << "1000.00 Hz"
                                   << QByteArray("fps_limit = 1000");
    QTest::newRow("-5: clamped to no limit")
        << QByteArray("fps_limit = -5") << false << 0.0 << "No limit" << QByteArray("fps_limit = 0");
    // An unset rate follows the display, and the disabled box still shows 60.
    QTest::newRow("unset: follows the display") << QByteArray() << true << 60.0 << "60.00 Hz" << QByteArray();
    // A word or an empty value also means "follow", and save keeps the line only as a comment.
    QTest::newRow("a word: follows, commented out")
        << QByteArray("fps_limit = vsync") << true << 60.0 << "60.00 Hz" << QByteArray("# fps_limit = vsync");
    QTest::newRow("empty: follows, commented out")
        << QByteArray("fps_limit =") << true << 60.0 << "60.00 Hz" << QByteArray("# fps_limit =");
}

void TestDisplayTab::frameRate()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, follow);
    QFETCH(double, rate);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    writeFile(iniPath(), displayFile(line));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    // The rate box is enabled exactly when the checkbox is clear.
    QCOMPARE(tab.follow->isChecked(), follow);
    QCOMPARE(tab.rate->isEnabled(), !follow);
    QCOMPARE(tab.rate->value(), rate);
    // text() returns the full visible text, including the suffix or the "No limit" words.
    QCOMPARE(tab.rate->text(), shown);
    QCOMPARE(w.windowTitle(), kClean);

    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile(saved));
}

// Toggling "Follow my display" off and on keeps the typed rate in the box between the two states.
void TestDisplayTab::frameRateEdits()
{
    writeFile(iniPath(), displayFile("fps_limit = 90"));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);

    // Following clears the key, so save comments out the 90 rather than losing it.
    tab.follow->click();
    QCOMPARE(w.windowTitle(), kDirty);
    QVERIFY(!tab.rate->isEnabled());
    QCOMPARE(w.valueByKey(QStringLiteral("fps_limit")), QString());
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile("# fps_limit = 90"));

    // Unchecking brings back the 90 that stayed in the box, now enabled again.
    tab.follow->click();
    QVERIFY(tab.rate->isEnabled());
    QCOMPARE(tab.rate->value(), 90.0);
    w.setDirty(false);
    // Save keeps one decimal here: 120.5.
    tab.rate->setValue(120.5);
    QCOMPARE(w.windowTitle(), kDirty);
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile("fps_limit = 120.5"));
}

// Columns: the locale name, the keystrokes, the expected box text after Return, and the line save
// writes. Every row starts from a file that holds 90.
void TestDisplayTab::typedDecimals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");

    // The file holds 90; a text that is no number leaves it there.
    struct Row
    {
        const char *typed;
        const char *shown;
        const char *saved;
    };
    // English accepts only "." as the decimal mark. German, Spanish and French accept both "." and
    // ",". In every language "1.234" is read as a decimal and rounded to two places, 1.23, while
    // any text with a group separator, such as "1,234.5", is refused and leaves 90. The saved
    // value always uses ".", whatever the language.
    const QList<std::pair<QString, QList<Row>>> languages{
        {"en",
         {{"75.5", "75.50 Hz", "75.5"},
          {"75,5", "90.00 Hz", "90"},
          {"1.234", "1.23 Hz", "1.23"},
          {"1,234.5", "90.00 Hz", "90"},
          {" 60 ", "60.00 Hz", "60"},
          {"abc", "90.00 Hz", "90"},
          {"2500", "1000.00 Hz", "1000"}}},
        {"de",
         {{"75.5", "75,50 Hz", "75.5"},
          {"75,5", "75,50 Hz", "75.5"},
          {"1.234", "1,23 Hz", "1.23"},
          {"1,234.5", "90,00 Hz", "90"},
          {" 60 ", "60,00 Hz", "60"},
          {"abc", "90,00 Hz", "90"},
          {"1.000,5", "90,00 Hz", "90"}}},
        {"es",
         {{"75.5", "75,50 Hz", "75.5"},
          {"75,5", "75,50 Hz", "75.5"},
          {"1.234", "1,23 Hz", "1.23"},
          {"1,234.5", "90,00 Hz", "90"},
          {" 60 ", "60,00 Hz", "60"},
          {"abc", "90,00 Hz", "90"}}},
        {"fr",
         {{"75.5", "75,50 Hz", "75.5"},
          {"75,5", "75,50 Hz", "75.5"},
          {"1.234", "1,23 Hz", "1.23"},
          {"1,234.5", "90,00 Hz", "90"},
          {" 60 ", "60,00 Hz", "60"},
          {"abc", "90,00 Hz", "90"}}},
    };
    // Each language and keystroke pair becomes one named row, for example en "75,5".
    for (const auto &language : languages) {
        for (const Row &row : language.second) {
            QTest::addRow("%s \"%s\"", qPrintable(language.first), row.typed)
                << language.first << QString::fromUtf8(row.typed) << QString::fromUtf8(row.shown)
                << QByteArray("fps_limit = ") + row.saved;
        }
    }
}

void TestDisplayTab::typedDecimals()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    // The default locale must be set before the window is built, so that its boxes read and show
    // numbers in that language. cleanup puts the system locale back.
    QLocale::setDefault(QLocale(language));
    writeFile(iniPath(), displayFile("fps_limit = 90"));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QVERIFY(tab.complete());

    // Selecting the whole text first makes the keystrokes replace the shown value, suffix
    // included.
    tab.rate->selectAll();
    QTest::keyClicks(tab.rate, typed);
    // Return commits the typed text. A refused text falls back to the previous value, 90.
    QTest::keyClick(tab.rate, Qt::Key_Return);
    // The shown text uses the language's decimal mark, while the saved line always uses "."
    QCOMPARE(tab.rate->text(), shown);
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile(saved));
}

// The scale box is the same kind of box with three decimals and a suffix
// written against the number.
void TestDisplayTab::typedScale()
{
    // German is used because it writes "," as the decimal mark, so the box shows 2,000× while the
    // file keeps "2".
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    writeFile(iniPath(), displayFile("res_scale = 2"));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    QCOMPARE(tab.scale->text(), QStringLiteral("2,000×"));

    // Both decimal marks give the same value, and each pass overwrites the file saved by the
    // previous one.
    for (const char *typed : {"1.25", "1,25"}) {
        tab.scale->selectAll();
        QTest::keyClicks(tab.scale, QLatin1String(typed));
        QTest::keyClick(tab.scale, Qt::Key_Return);
        QCOMPARE(tab.scale->text(), QStringLiteral("1,250×"));
        // 1.25 × 448 = 560 rows, as in resolutionEdits.
        QCOMPARE(shownNote(tab), QStringLiteral("Renders 560 rows."));
        w.onSave();
        QCOMPARE(readFile(iniPath()), displayFile("res_scale = 1.25"));
    }
}

// Columns: the file's line, the expected menu index, and the text expected in the custom field.
void TestDisplayTab::aspect_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");

    QTest::newRow("16:9 from the menu") << QByteArray("aspect = 16:9") << 1 << QString();
    QTest::newRow("32:9 from the menu") << QByteArray("aspect = 32:9") << 4 << QString();
    // Anything that does not match a menu entry exactly, including a different letter case,
    // selects Custom at index 5 and goes into the field as written.
    QTest::newRow("5:4 is custom") << QByteArray("aspect = 5:4") << 5 << "5:4";
    QTest::newRow("a decimal is custom") << QByteArray("aspect = 2.35") << 5 << "2.35";
    QTest::newRow("another letter case is custom") << QByteArray("aspect = AUTO") << 5 << "AUTO";
    QTest::newRow("a value like the menu's own marker") << QByteArray("aspect = \x01" "custom") << 5
                                                        << QString(QChar(1)) + "custom";
    // With no line, the menu shows "Match the window" and the field stays empty.
    QTest::newRow("unset: match the window") << QByteArray() << 0 << QString();
}

void TestDisplayTab::aspect()
{
    QFETCH(QByteArray, line);
    QFETCH(int, index);
    QFETCH(QString, field);

    writeFile(iniPath(), displayFile(line));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    // The menu has six items: "Match the window", four ratios, and Custom.
    QCOMPARE(tab.aspect->count(), 6);
    QCOMPARE(tab.aspect->itemText(0), QStringLiteral("Match the window"));
    QCOMPARE(tab.aspect->itemText(5), QStringLiteral("Custom…"));
    QCOMPARE(tab.aspect->currentIndex(), index);
    QCOMPARE(tab.ratio->text(), field);
    // The field is editable only while Custom is selected.
    QCOMPARE(tab.ratio->isEnabled(), index == 5);
    QCOMPARE(w.windowTitle(), kClean);

    // Whatever the file says comes back unchanged.
    w.onSave();
    // Even values that fall back to custom are written back byte for byte.
    QCOMPARE(readFile(iniPath()), displayFile(line));
}

// Switching between menu values and typed custom ratios.
void TestDisplayTab::aspectEdits()
{
    writeFile(iniPath(), displayFile("aspect = 5:4"));
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);

    // A menu value clears the field left over from custom.
    QVERIFY(w.setValueByKey(QStringLiteral("aspect"), QStringLiteral("4:3")));
    // A menu value set after a custom one empties the field and disables it.
    QCOMPARE(tab.ratio->text(), QString());
    QVERIFY(!tab.ratio->isEnabled());

    w.setDirty(false);
    // Choosing Custom from the menu marks the window dirty but leaves the key empty until
    // something is typed.
    tab.aspect->setCurrentIndex(5);
    QCOMPARE(w.windowTitle(), kDirty);
    QVERIFY(tab.ratio->isEnabled());
    QCOMPARE(w.valueByKey(QStringLiteral("aspect")), QString());
    w.setDirty(false);
    // The typed text is trimmed before it becomes the key's value.
    QTest::keyClicks(tab.ratio, QStringLiteral(" 1.6 "));
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("aspect")), QStringLiteral("1.6"));
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile("aspect = 1.6"));

    // A pasted line break would start a line of its own in the file.
    tab.ratio->setText(QStringLiteral("21:9\nbackend = d3d12"));
    // The line break is saved as a space, so the text stays on the aspect line and never becomes a
    // backend key of its own.
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile("aspect = 21:9 backend = d3d12"));

    // Returning to "Match the window" comments out the line and keeps the custom text in it.
    tab.aspect->setCurrentIndex(0);
    w.onSave();
    QCOMPARE(readFile(iniPath()), displayFile("# aspect = 21:9 backend = d3d12"));
}

// Entries for APIs not on this computer stay listed, but are greyed out and cannot be chosen.
void TestDisplayTab::backendMarking()
{
    MainWindow w;
    DisplayTab tab(w);
    QVERIFY(tab.complete());
    // Item flags are read through the combo box's QStandardItemModel, which holds one item per
    // entry.
    auto *model = qobject_cast<QStandardItemModel *>(tab.backend->model());
    QVERIFY(model);

    QStringList texts;
    QList<bool> enabled;
    for (int i = 0; i < tab.backend->count(); ++i) {
        texts << tab.backend->itemText(i);
        enabled << model->item(i)->isEnabled();
    }
    QCOMPARE(texts, (QStringList{"Automatic (recommended)", "Direct3D 12 (not on this computer)", "Vulkan",
                                 "Metal (not on this computer)", "OpenGL (experimental)", "OpenGL ES (experimental)"}));
    QCOMPARE(enabled, (QList<bool>{true, false, true, false, true, true}));
    // Direct3D 12 lacks the selectable flag as well as being disabled.
    QVERIFY(!(model->item(1)->flags() & Qt::ItemIsSelectable));
}

// Columns: the file's value, the expected index and text, and whether that entry is enabled.
void TestDisplayTab::backendFromFile_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    // A known value selects its own entry.
    QTest::newRow("vulkan") << QByteArray("vulkan") << 2 << "Vulkan" << true;
    QTest::newRow("a disabled entry stays selected")
        << QByteArray("metal") << 3 << "Metal (not on this computer)" << false;
    QTest::newRow("opengles") << QByteArray("opengles") << 5 << "OpenGL ES (experimental)" << true;
    // Added by the frame after the marking ran, before the OpenGL entries.
    QTest::newRow("unknown: unmarked, before OpenGL") << QByteArray("glide") << 4 << "glide (from the file)" << true;
}

// A file's backend value is selected even when its entry is disabled or unknown, and save writes
// it back unchanged.
void TestDisplayTab::backendFromFile()
{
    QFETCH(QByteArray, value);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    // The file is kept whole so that save can be compared with it byte for byte.
    const QByteArray file = displayFile("backend = " + value);
    writeFile(iniPath(), file);
    MainWindow w;
    w.openFile(iniPath());
    DisplayTab tab(w);
    QCOMPARE(tab.backend->currentIndex(), index);
    QCOMPARE(tab.backend->currentText(), text);
    // Reads the enabled state of whichever entry the file selected.
    QCOMPARE(qobject_cast<QStandardItemModel *>(tab.backend->model())->item(index)->isEnabled(), enabled);
    w.onSave();
    QCOMPARE(readFile(iniPath()), file);
}

// Files in unusual but accepted forms, which must survive an open and save with no edits.
void TestDisplayTab::untouchedFileComesBackExactly_data()
{
    QTest::addColumn<QByteArray>("file");
    // CRLF line endings, a comment before the section, "key=value" without spaces, quoting, and no
    // newline at the end.
    QTest::newRow("every key set, CRLF, no final newline")
        << QByteArray("; display\r\n[display]\r\nres_scale=2.411\r\nmsaa = 4\r\naniso = 2\r\n"
                      "fps_limit = 144\r\nvsync = 1\r\naspect = \"21:9\"\r\nbackend = opengl\r\n"
                      "fullscreen = 0\r\npause_on_focus_lost = 1");
    // Keys can carry a prefix in any letter case, and values can be in single or double quotes.
    QTest::newRow("prefixed and quoted")
        << QByteArray("[display]\nPELLMELL_RES_SCALE = '1.786'\nPellmell_Fps_Limit=\"60\"\nPELLMELL_ASPECT = 5:4\n");
    // Commented-out lines, with "#" or ";", are kept as they are.
    QTest::newRow("only commented out")
        << QByteArray("[display]\n# res_scale = 2\n;fps_limit=30\n# aspect = 16:9\n# msaa = 4\n");
    // Keys in a later section must not be mistaken for the display section's keys.
    QTest::newRow("a copy in a second section")
        << QByteArray("[display]\nres_scale = 2\nfps_limit = 0\naspect = 4:3\n[other]\nres_scale = 3\n"
                      "fps_limit = 30\naspect = 5:4\n");
}

void TestDisplayTab::untouchedFileComesBackExactly()
{
    QFETCH(QByteArray, file);
    writeFile(iniPath(), file);
    MainWindow w;
    w.openFile(iniPath());
    // Opening the file must not mark it changed, or the window would ask to save a file that
    // nobody edited.
    QCOMPARE(w.windowTitle(), kClean);
    w.onSave();
    // The file is compared as raw bytes, so line endings, quoting and key case all count.
    QCOMPARE(readFile(iniPath()), file);
}

// QTEST_MAIN builds the application object and runs every private slot in declaration order.
QTEST_MAIN(TestDisplayTab)
#include "tst_displaytab.moc"

