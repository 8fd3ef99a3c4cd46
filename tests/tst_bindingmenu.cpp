/*
 * Qt Test cases that drive a real MainWindow over a temporary INI file to check the binding menu
 * on key buttons and pad menus, the red conflict marking, switches that grey their rows, and the
 * shared label width of the form columns. Each case builds its window through window(), which
 * writes the given INI bytes, opens them and shows the window. cleanup then closes any leftover
 * popup, deletes the file and flushes deferred deletes, so the next case starts from nothing. The
 * helpers in the anonymous namespace find controls by binding key, object name or button text,
 * raise the tabs that hold a control, and recognise the menu by its object name. Most cases end by
 * saving and comparing the file bytes with the text they expect.
 */
#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"
#include "ui/window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// actionNamed matches entries by exact text, so these must equal the labels the binding menu gives
// its two actions.
const QString kClear = QStringLiteral("Clear");
const QString kReset = QStringLiteral("Reset to Default");

// A key button by its binding key, found by the name a screen reader reads;
// a pad menu, a slider or a button by its object name or text.
QWidget *control(MainWindow &w, const QString &name)
{
    // Lookups run in this order and the first hit wins, so a name such as "Reset Keyboard" that is
    // neither a binding key nor an object name falls through to the button text.
    if (QWidget *button = WindowTest::keyButton(w, name))
        return button;
    if (QWidget *named = w.findChild<QWidget *>(name))
        return named;
    const auto buttons = w.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == name)
            return b;
    }
    return nullptr;
}

// Null when no check box carries the schema's switchText for the key; a mismatch between schema
// and widget text makes the callers' QVERIFY fail rather than pick a wrong box.
QCheckBox *switchFor(MainWindow &w, const QString &key)
{
    const auto boxes = w.findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        if (box->text() == Schema::get(key).switchText)
            return box;
    }
    return nullptr;
}

// What the control shows: a key button's text, a pad menu's current item.
QString shown(QWidget *c)
{
    // The combo box test comes first; anything that is neither, such as a slider, shows as an
    // empty string.
    if (auto *menu = qobject_cast<QComboBox *>(c))
        return menu->currentText();
    if (auto *button = qobject_cast<QPushButton *>(c))
        return button->text();
    return QString();
}

void bringForward(MainWindow &w, QWidget *widget)
{
    // Every tab widget is walked, so nested tabs (an outer page holding an inner tab widget) are
    // both switched to the page containing the widget.
    const auto tabWidgets = w.findChildren<QTabWidget *>();
    for (QTabWidget *t : tabWidgets) {
        for (int i = 0; i < t->count(); ++i) {
            if (t->widget(i)->isAncestorOf(widget))
                t->setCurrentIndex(i);
        }
    }
    // Lets the tab switch lay out and show the page before the caller sends events to the widget.
    QCoreApplication::processEvents();
}

QMenu *openMenu()
{
    // Only the active popup counts, and only when it is a visible QMenu named bindingMenu; a combo
    // box drop-down or any other popup gives null.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == QLatin1String("bindingMenu") && menu->isVisible() ? menu : nullptr;
}

// The menu a right click on the control opens, or null when none opens.
QMenu *rightClickMenu(MainWindow &w, QWidget *c)
{
    bringForward(w, c);
    // The event goes straight to the control with a mouse reason, at (2, 2) in its own coordinates
    // and the matching global point, without passing through the window system.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), c->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(c, &e);
    QMenu *menu = nullptr;
    // The lambda stores each poll's result in menu, so the pointer returned is the one seen when
    // the wait succeeded; on timeout the result is null.
    return QTest::qWaitFor([&menu] { return (menu = openMenu()) != nullptr; }) ? menu : nullptr;
}

QAction *actionNamed(QMenu *menu, const QString &text)
{
    const auto actions = menu->actions();
    for (QAction *a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

bool runXdotool(const QStringList &args)
{
    // QProcess::execute gives a negative value when the program cannot start or crashes, so only
    // exit code 0 counts as success.
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// The label widths of every group box on the page that holds the widget.
QList<int> labelWidths(QWidget *page)
{
    // Group boxes whose layout is not a QFormLayout are skipped, and rows without a label widget
    // add nothing.
    QList<int> widths;
    const auto boxes = page->findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes) {
        auto *form = qobject_cast<QFormLayout *>(box->layout());
        if (!form)
            continue;
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole);
            if (item && item->widget()) {
                widths << item->widget()->width();
                // A label narrower than its size hint adds an extra -1, which can never equal a
                // real width and so fails the equal-width check in labelColumnsShareOneWidth.
                if (item->widget()->width() < item->widget()->sizeHint().width())
                    widths << -1; // cut short
            }
        }
    }
    return widths;
}

} // namespace

class TestBindingMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void contextMenu_data();
    void contextMenu();
    void clearingEndsAConflict();
    void conflictRedStaysOnTheButton();
    void conflictMarksGreyWithTheirRows();
    void switchGreysItsRows_data();
    void switchGreysItsRows();
    void labelColumnsShareOneWidth_data();
    void labelColumnsShareOneWidth();

    // Under a real X server only (tst_bindingmenu_xvfb).
    void xdotoolMenuKeys_data();
    void xdotoolMenuKeys();

private:
    // Builds a shown, active window over the given INI bytes; the caller owns it and it is
    // destroyed when the test function returns, before cleanup runs.
    std::unique_ptr<MainWindow> window(const QByteArray &file);

    // One temporary folder serves the whole test object, so every case reuses the same INI path
    // and relies on cleanup to delete the file between cases.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestBindingMenu::initTestCase()
{
    setUpApplication();
    // A failure here aborts the whole run, since no case can write its INI file.
    QVERIFY(dir.isValid());
}

void TestBindingMenu::cleanup()
{
    // Without this, a menu left open by a failed case would be found by openMenu in the next case.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QFile::remove(iniPath());
    // Runs the pending deleteLater calls, so widgets from the previous window and closed menus are
    // gone before the next case searches with findChild.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<MainWindow> TestBindingMenu::window(const QByteArray &file)
{
    writeFile(iniPath(), file);
    auto w = std::make_unique<MainWindow>();
    w->openFile(iniPath());
    w->resize(800, 600);
    w->show();
    w->activateWindow();
    // A window that does not become active only warns, so focus-dependent checks later in the case
    // are where such a run fails.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the window did not become active");
    return w;
}

void TestBindingMenu::contextMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("clearEnabled");
    QTest::addColumn<bool>("resetEnabled");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QByteArray>("saved"); // empty: the file as it was

    // Clear writes the key with an empty value; Reset comments the line out and shows the default,
    // here X for key_a.
    QTest::newRow("key button, right click, Clear")
        << "key_a" << "mouse" << QByteArray("[input]\nkey_a = F\n") << kClear << true << true << "(unbound)"
        << QByteArray("[input]\nkey_a = \n");
    QTest::newRow("key button, Menu key, Reset")
        << "key_a" << "menu key" << QByteArray("[input]\nkey_a = F\n") << kReset << true << true << "X"
        << QByteArray("[input]\n# key_a = F\n");
    // key_b is at its default, so Reset is greyed, while Clear still writes an explicit empty
    // value.
    QTest::newRow("key button at its default, Shift+F10, Clear")
        << "key_b" << "shift+f10" << QByteArray("[input]\n") << kClear << true << false << "(unbound)"
        << QByteArray("[input]\nkey_b = \n");
    // Clicking the greyed Clear leaves the menu open, so the test closes it with Escape and the
    // file must stay byte for byte as written.
    QTest::newRow("unbound key button: Clear is greyed")
        << "key_b" << "mouse" << QByteArray("[input]\nkey_b = \n") << kClear << false << true << "(unbound)"
        << QByteArray();
    QTest::newRow("pad menu, right click, Clear")
        << "pad_a" << "mouse" << QByteArray("[input]\npad_a = b\n") << kClear << true << true << "(unbound)"
        << QByteArray("[input]\npad_a = \n");
    QTest::newRow("pad menu, Menu key, Reset")
        << "pad_a" << "menu key" << QByteArray("[input]\npad_a = b\n") << kReset << true << true << "a"
        << QByteArray("[input]\n# pad_a = b\n");
    QTest::newRow("pad menu at its default, Shift+F10: Reset is greyed")
        << "pad_start" << "shift+f10" << QByteArray("[input]\n") << kReset << true << false << "start"
        << QByteArray();
    // The file names a pad input that is not pad_x's default; Reset comments the line out and the
    // menu falls back to showing x.
    QTest::newRow("pad menu with a name from the file, Reset")
        << "pad_x" << "shift+f10" << QByteArray("[input]\npad_x = paddle9\n") << kReset << true << true << "x"
        << QByteArray("[input]\n# pad_x = paddle9\n");
}

void TestBindingMenu::contextMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, trigger);
    QFETCH(QByteArray, file);
    QFETCH(QString, action);
    QFETCH(bool, clearEnabled);
    QFETCH(bool, resetEnabled);
    QFETCH(QString, shows);
    QFETCH(QByteArray, saved);

    auto w = window(file);
    QWidget *c = control(*w, name);
    QVERIFY(c);
    bringForward(*w, c);
    // The control must hold focus so the Shift+F10 key press is delivered to it.
    c->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c->hasFocus());

    const QPoint inside(c->width() / 2, c->height() / 2);
    if (trigger == QLatin1String("shift+f10")) {
        // Shift+F10 arrives as a plain key press, not as a context-menu event.
        QTest::keyClick(c, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        const bool mouse = trigger == QLatin1String("mouse");
        // The "menu key" case sends a keyboard-reason event, which is what the Menu key produces,
        // at the control's centre.
        QContextMenuEvent e(mouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, inside,
                            c->mapToGlobal(inside));
        QApplication::sendEvent(c, &e);
    }
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = openMenu()));
    QCOMPARE(actionNamed(menu, kClear)->isEnabled(), clearEnabled);
    QCOMPARE(actionNamed(menu, kReset)->isEnabled(), resetEnabled);
    if (trigger != QLatin1String("mouse")) {
        // Opened by key: below the control, not wherever the pointer is.
        QCOMPARE(menu->pos(), c->mapToGlobal(QPoint(0, c->height())));
    }

    QAction *chosen = actionNamed(menu, action);
    // A click on the centre of the action's rectangle; an enabled action closes the menu, a
    // disabled one leaves it open, hence the two branches.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
    if (chosen->isEnabled())
        QTRY_VERIFY(!openMenu());
    else
        QTest::keyClick(menu, Qt::Key_Escape);

    QCOMPARE(shown(c), shows);
    // The title tells whether the window holds unsaved changes; an empty expected file means
    // nothing changed.
    QCOMPARE(w->windowTitle(), saved.isEmpty() ? kClean : kDirty);
    w->onSave();
    // Saving even when nothing changed checks that the writer reproduces the untouched file
    // exactly.
    QCOMPARE(readFile(iniPath()), saved.isEmpty() ? file : saved);
}

void TestBindingMenu::clearingEndsAConflict()
{
    // Z is key_b's default: key_a bound to it too is a conflict.
    auto w = window("[input]\nkey_a = Z\n");
    auto *a = qobject_cast<KeyCaptureButton *>(control(*w, QStringLiteral("key_a")));
    auto *b = qobject_cast<KeyCaptureButton *>(control(*w, QStringLiteral("key_b")));
    QVERIFY(a && b);
    QCOMPARE(keyLook(a), QStringLiteral("red bold"));
    QCOMPARE(keyLook(b), QStringLiteral("red bold"));

    QMenu *menu = rightClickMenu(*w, b);
    QVERIFY(menu);
    // Triggering the action directly tests its effect without depending on menu geometry.
    actionNamed(menu, kClear)->trigger();

    QCOMPARE(b->binding(), QString());
    // Clearing key_b removes the only clash, so both buttons lose the conflict look while key_a
    // keeps Z.
    QCOMPARE(keyLook(a), QString());
    QCOMPARE(keyLook(b), QString());
    QCOMPARE(w->valueByKey(QStringLiteral("key_a")), QStringLiteral("Z"));
}

void TestBindingMenu::conflictRedStaysOnTheButton()
{
    // key_b holds its default, so its Reset to Default is greyed.
    auto w = window("[input]\nkey_a = Z\n");
    auto *b = qobject_cast<KeyCaptureButton *>(control(*w, QStringLiteral("key_b")));
    QVERIFY(b);
    QCOMPARE(keyLook(b), QStringLiteral("red bold"));

    QMenu *menu = rightClickMenu(*w, b);
    QVERIFY(menu);
    QVERIFY(!actionNamed(menu, kReset)->isEnabled());
    // The conflict red; a menu opened from a red button must not take it on in any of these groups
    // and roles, nor take the bold font.
    const QColor red(0xd6, 0x45, 0x45);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QVERIFY(menu->palette().color(group, role) != red);
    }
    QVERIFY(!menu->font().bold());
    // The greyed item is drawn in the disabled colour, which differs from the enabled one.
    QVERIFY(menu->palette().color(QPalette::Disabled, QPalette::Text)
            != menu->palette().color(QPalette::Active, QPalette::Text));
}

void TestBindingMenu::conflictMarksGreyWithTheirRows()
{
    auto w = window("[input]\nkey_a = Z\n");
    auto *b = qobject_cast<KeyCaptureButton *>(control(*w, QStringLiteral("key_b")));
    // The conflict line is found by object name and is drawn in the same red while a clash exists.
    auto *line = w->findChild<QLabel *>(QStringLiteral("keyConflicts"));
    QVERIFY(b && line);
    QVERIFY(!line->text().isEmpty());
    const QColor red(0xd6, 0x45, 0x45);
    QCOMPARE(line->palette().color(QPalette::Active, QPalette::WindowText), red);

    QCheckBox *box = switchFor(*w, QStringLiteral("keyboard"));
    QVERIFY(box);
    // setChecked changes the state without a click; the switch still greys the keyboard rows,
    // including the conflict line.
    box->setChecked(false);
    for (QWidget *marked : {static_cast<QWidget *>(b), static_cast<QWidget *>(line)}) {
        QVERIFY(!marked->isEnabled());
        // What a disabled widget draws with: the style's grey, not the red.
        QVERIFY(marked->palette().color(QPalette::Disabled, QPalette::WindowText) != red);
        QVERIFY(marked->palette().color(QPalette::Disabled, QPalette::ButtonText) != red);
    }
    box->setChecked(true);
    QVERIFY(line->isEnabled());
    // Turning the switch back on restores the red bold, so the conflict look is kept while
    // disabled rather than recomputed away.
    QCOMPARE(keyLook(b), QStringLiteral("red bold"));
}

void TestBindingMenu::switchGreysItsRows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("switchKey");
    QTest::addColumn<QStringList>("greyed");
    QTest::addColumn<QStringList>("untouched");

    QStringList keys;
    // Every keyboard binding from the schema is expected to grey, so a new binding is covered
    // without editing the row.
    for (const Binding &b : Schema::keyboardBindings())
        keys << b.key;
    QTest::newRow("keyboard off")
        << QByteArray("[input]\r\nkeyboard = 0\r\nkey_a = F\r\n# key_b = Q\r\npad_rumble_strength = 40\r\n")
        << "keyboard" << (keys + QStringList{"Reset Keyboard"})
        << QStringList{"pad_a", "pad_rumble_strength", "Reset Controller"};
    QTest::newRow("rumble off")
        << QByteArray("[input]\npad_rumble = 0\npad_rumble_strength = 40\nkey_a = F\n") << "pad_rumble"
        << QStringList{"pad_rumble_strength", "pad_rumble_strengthValue"}
        << QStringList{"key_a", "pad_deadzone", "pad_trigger_threshold", "Reset Controller"};
}

void TestBindingMenu::switchGreysItsRows()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, switchKey);
    QFETCH(QStringList, greyed);
    QFETCH(QStringList, untouched);

    auto w = window(file);
    QCheckBox *box = switchFor(*w, switchKey);
    QVERIFY(box);
    // The file sets the switch to 0, so it starts unchecked, yet the switch itself must stay
    // enabled to be turned back on.
    QVERIFY(!box->isChecked());
    QVERIFY(box->isEnabled());
    for (const QString &name : greyed) {
        QWidget *c = control(*w, name);
        QVERIFY2(c, qPrintable(name));
        QVERIFY2(!c->isEnabled(), qPrintable(name));
    }
    for (const QString &name : untouched)
        QVERIFY2(control(*w, name)->isEnabled(), qPrintable(name));
    // The row's label goes grey with it; a help button stays usable.
    const QString label = switchKey == QLatin1String("pad_rumble") ? Schema::get("pad_rumble_strength").label
                                                                   : QString();
    if (!label.isEmpty()) {
        const auto labels = w->findChildren<QLabel *>();
        bool found = false;
        for (QLabel *l : labels) {
            if (l->text() == label) {
                found = true;
                QVERIFY(!l->isEnabled());
            }
        }
        QVERIFY(found);
    }

    // Values are kept and saved as they stand.
    w->onSave();
    QCOMPARE(readFile(iniPath()), file);

    bringForward(*w, box);
    // click() acts like a user click, unlike setChecked; two clicks return to off, and the file
    // must again save unchanged.
    box->click();
    for (const QString &name : greyed)
        QVERIFY2(control(*w, name)->isEnabled(), qPrintable(name));
    box->click();
    for (const QString &name : greyed)
        QVERIFY2(!control(*w, name)->isEnabled(), qPrintable(name));
    w->onSave();
    QCOMPARE(readFile(iniPath()), file);
}

void TestBindingMenu::labelColumnsShareOneWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page"); // 0 Keyboard, 1 Controller
    // Each language gets one row per page; en loads no catalogue and uses the built-in texts.
    for (const char *language : {"en", "de", "es", "fr"}) {
        QTest::newRow(qPrintable(QStringLiteral("Keyboard, %1").arg(QLatin1String(language)))) << language << 0;
        QTest::newRow(qPrintable(QStringLiteral("Controller, %1").arg(QLatin1String(language)))) << language << 1;
    }
}

void TestBindingMenu::labelColumnsShareOneWidth()
{
    QFETCH(QString, language);
    QFETCH(int, page);

    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Refreshes the schema's texts for the installed catalogue; the scope guard removes the
    // catalogue and retranslates again even when a check returns early, so later cases see
    // English.
    Schema::retranslate();
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        Schema::retranslate();
    });

    auto w = window("");
    auto *tabs = w->findChild<QTabWidget *>();
    // Tab 2 is taken to be a tab widget whose pages, Keyboard and Controller, each sit inside a
    // scroll area.
    tabs->setCurrentIndex(2);
    auto *controls = qobject_cast<QTabWidget *>(tabs->widget(2));
    controls->setCurrentIndex(page);
    QCoreApplication::processEvents();
    QWidget *shownPage = qobject_cast<QScrollArea *>(controls->widget(page))->widget();

    const QList<int> widths = labelWidths(shownPage);
    // At least twelve entries, so a page that finds few labels cannot pass trivially; every entry
    // must equal the first, so any -1 marker fails.
    QVERIFY(widths.size() >= 12);
    for (int width : widths)
        QCOMPARE(width, widths.first());
}

void TestBindingMenu::xdotoolMenuKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::newRow("key button, Menu key") << "key_a" << "Menu";
    QTest::newRow("key button, Shift+F10") << "key_a" << "shift+F10";
    QTest::newRow("pad menu, Menu key") << "pad_a" << "Menu";
    QTest::newRow("pad menu, Shift+F10") << "pad_a" << "shift+F10";
}

void TestBindingMenu::xdotoolMenuKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    // Other platforms, such as offscreen, have no X server for xdotool to send keys to, so the
    // case is skipped rather than failed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server; tst_bindingmenu_xvfb runs this under Xvfb");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");

    auto w = window("[input]\nkey_a = F\npad_a = b\n");
    QWidget *c = control(*w, name);
    QVERIFY(c);
    bringForward(*w, c);
    c->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c->hasFocus());

    // xdotool sends real key events through the X server, so the path through the window system's
    // key handling is tested, unlike the synthetic events in contextMenu.
    QVERIFY(runXdotool({"key", keys}));
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = openMenu()));
    // The keyboard goes on into the menu: Clear is its first entry.
    QVERIFY(runXdotool({"key", "Down", "Return"}));
    QTRY_VERIFY(!openMenu());
    QCOMPARE(shown(c), QStringLiteral("(unbound)"));
    QCOMPARE(w->windowTitle(), kDirty);
    // The key capture did not take the keys as a binding on the way.
    QCOMPARE(w->valueByKey(name), QString());
}

// Creates the QApplication these widget tests need and runs every private slot in turn.
QTEST_MAIN(TestBindingMenu)
#include "tst_bindingmenu.moc"
