// Key capture with the key events of a real X server, sent by xdotool: the
// offscreen platform reports no key positions and no keyboard layout. Keys
// are pressed by X key code (the Linux input code plus 8), so each row names
// a place on the keyboard whatever the layout set with setxkbmap makes it
// type. The test's own connection to the server stays open throughout, so
// the layout it sets holds until the end. Run through under-xvfb.sh.

#include "ui/widgets/keycapturebutton.h"
#include "input/keylayout.h"
#include "ui/window/mainwindow.h"

#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "support/windowtest.h"
#include "support/xkbgroup.h"

using namespace WindowTest;

namespace {

const QString kWaiting = QStringLiteral("press a key…");

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// "38" presses and releases X key code 38, "+50" holds 50 down, "-50" lets
// it go; one xdotool run, so the server sees them in this order.
QStringList keyArgs(const QString &sequence)
{
    QStringList args;
    for (const QString &step : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('+')))
            args << QStringLiteral("keydown") << step.mid(1);
        else if (step.startsWith(QLatin1Char('-')))
            args << QStringLiteral("keyup") << step.mid(1);
        else
            args << QStringLiteral("key") << step;
    }
    return args;
}

// The Qt key of the last key press the button was sent.
class PressWatch : public QObject
{
public:
    int lastKey = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            lastKey = static_cast<QKeyEvent *>(e)->key();
        return false;
    }
};

const int kNumLock = 77;

} // namespace

class TestKeyCaptureX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void capture_data();
    void capture();
    void positions_data();
    void positions();
    void heldControlThenEscape();
    void otherKeycodesFallBackToQtKeys();
    void labels_data();
    void labels();
    void labelsFollowTheLayout();
    void labelsFollowTheGroup();
    void conflictLineShowsLabels();

private:
    // A real pointer click in the middle of the button.
    bool click();
    // The layout as setxkbmap names it; waits for the window to hear of it.
    bool setLayout(const QString &name);
    bool setNumLock(bool on);
    KeyCaptureButton *buttonFor(const QString &accessibleName) const;

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    KeyCaptureButton *button = nullptr;
    KeyCaptureButton *other = nullptr;
    QShortcut *shortcut = nullptr;
    PressWatch watch;
    QString layout = QStringLiteral("us");
};

void TestKeyCaptureX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server and the xcb platform; run it through under-xvfb.sh.");
    for (const char *tool : {"xdotool", "setxkbmap"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed.").arg(QLatin1String(tool))));
    }
    setUpApplication();
    QVERIFY(dir.isValid());
    // Xvfb starts with a US layout; say so rather than trust it.
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}), 0);

    window = std::make_unique<MainWindow>();
    window->openFile(dir.filePath(QStringLiteral("pellmell.ini")));
    auto *tabs = window->findChild<QTabWidget *>();
    tabs->setCurrentIndex(2);
    button = buttonFor(QStringLiteral("Face buttons, A"));
    other = buttonFor(QStringLiteral("Face buttons, B"));
    QVERIFY(button && other);
    button->installEventFilter(&watch);
    // Stands in for any window shortcut a captured key could set off.
    shortcut = new QShortcut(QKeySequence(Qt::Key_F5), window.get());

    window->move(40, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->windowTitle(), kClean);
}

void TestKeyCaptureX11::cleanupTestCase()
{
    window.reset();
}

KeyCaptureButton *TestKeyCaptureX11::buttonFor(const QString &accessibleName) const
{
    const auto buttons = window->findChildren<KeyCaptureButton *>();
    for (KeyCaptureButton *b : buttons) {
        if (b->subject() == accessibleName)
            return b;
    }
    return nullptr;
}

bool TestKeyCaptureX11::click()
{
    const QPoint at = button->mapToGlobal(button->rect().center());
    // No --sync: it waits for a motion that never comes when the pointer is
    // already there. The server handles the move before the click anyway.
    if (!xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}))
        return false;
    return QTest::qWaitFor([this] { return button->text() == kWaiting; });
}

// One setxkbmap makes the server send several notices, which may reach the
// window over more than one turn of the event loop; the layout is in force
// once the labels of two keys say so.
bool TestKeyCaptureX11::setLayout(const QString &name)
{
    static const QHash<QString, QStringList> probe = {
        {QStringLiteral("us"), {QStringLiteral("Q"), QStringLiteral("Y")}},
        {QStringLiteral("fr"), {QStringLiteral("A"), QStringLiteral("Y")}},
        {QStringLiteral("de"), {QStringLiteral("Q"), QStringLiteral("Z")}},
    };
    if (name == layout)
        return true;
    if (!probe.contains(name) || QProcess::execute(QStringLiteral("setxkbmap"), {name}) != 0)
        return false;
    if (!QTest::qWaitFor([&] {
            return KeyLayout::reportsPositions()
                && QStringList{KeyLayout::instance()->label(QStringLiteral("Q")),
                               KeyLayout::instance()->label(QStringLiteral("Y"))}
                       == probe.value(name);
        }))
        return false;
    layout = name;
    return true;
}

// Asks the keypad: with Num Lock on its 1 key types 1, with it off End. The
// button takes the probe as an ordinary focused button and ignores it.
bool TestKeyCaptureX11::setNumLock(bool on)
{
    const int wanted = on ? Qt::Key_1 : Qt::Key_End;
    button->setFocus();
    for (int attempt = 0; attempt < 2; ++attempt) {
        watch.lastKey = 0;
        if (!xdotool({QStringLiteral("key"), QStringLiteral("87")})
            || !QTest::qWaitFor([this] { return watch.lastKey != 0; }))
            return false;
        if (watch.lastKey == wanted)
            return true;
        if (!xdotool({QStringLiteral("key"), QString::number(kNumLock)}))
            return false;
    }
    return false;
}

// Keys named by their keysym on the US layout the server starts with.
void TestKeyCaptureX11::capture_data()
{
    QTest::addColumn<QString>("keysym");
    QTest::addColumn<QString>("stored");
    QTest::newRow("letter") << "a" << "A";
    QTest::newRow("F5") << "F5" << "F5";
    QTest::newRow("arrow") << "Left" << "Left";
    QTest::newRow("keypad 1") << "KP_1" << "Keypad 1";
    QTest::newRow("keypad Enter") << "KP_Enter" << "Keypad Enter";
    QTest::newRow("Return") << "Return" << "Return";
}

void TestKeyCaptureX11::capture()
{
    QFETCH(QString, keysym);
    QFETCH(QString, stored);

    QSignalSpy fired(shortcut, &QShortcut::activated);
    QVERIFY(click());
    QVERIFY(button->hasFocus());
    QVERIFY(xdotool({QStringLiteral("key"), keysym}));
    QTRY_COMPARE(button->binding(), stored);
    QCOMPARE(button->text(), stored);
    QCOMPARE(window->valueByKey(QStringLiteral("key_a")), stored);
    QCOMPARE(window->windowTitle(), kDirty);
    QVERIFY(!QWidget::keyboardGrabber());
    QCOMPARE(fired.count(), 0);
}

void TestKeyCaptureX11::positions_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("numLock");
    QTest::addColumn<QString>("keys");
    // The Qt key of the last press, where it shows what the row is about;
    // 0 where it does not matter.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("us A") << "us" << false << "38" << int(Qt::Key_A) << "A" << "A";
    QTest::newRow("us Shift held, then A") << "us" << false << "+50 38 -50" << int(Qt::Key_A) << "A" << "A";
    QTest::newRow("us left Shift alone") << "us" << false << "50" << int(Qt::Key_Shift) << "Left Shift"
                                         << "Left Shift";
    QTest::newRow("us right Shift alone") << "us" << false << "62" << int(Qt::Key_Shift) << "Right Shift"
                                          << "Right Shift";
    QTest::newRow("us left Ctrl alone") << "us" << false << "37" << int(Qt::Key_Control) << "Left Ctrl"
                                        << "Left Ctrl";
    QTest::newRow("us right Ctrl alone") << "us" << false << "105" << int(Qt::Key_Control) << "Right Ctrl"
                                         << "Right Ctrl";
    QTest::newRow("us left Alt alone") << "us" << false << "64" << int(Qt::Key_Alt) << "Left Alt" << "Left Alt";
    // Two modifiers at once bind neither; the key after them is taken.
    QTest::newRow("us Ctrl and Shift, then F2") << "us" << false << "+37 +50 -50 -37 68" << int(Qt::Key_F2) << "F2"
                                                << "F2";
    QTest::newRow("us Shift around a refused Menu, then W") << "us" << false << "+50 135 -50 25" << int(Qt::Key_W)
                                                           << "W" << "W";
    QTest::newRow("us Super passed over, then W") << "us" << false << "133 25" << int(Qt::Key_W) << "W" << "W";
    QTest::newRow("us Menu refused, then S") << "us" << false << "135 39" << int(Qt::Key_S) << "S" << "S";
    // Num Lock changes what the keypad types, never where its keys are.
    QTest::newRow("keypad 1, Num Lock off") << "us" << false << "87" << int(Qt::Key_End) << "Keypad 1"
                                            << "Keypad 1";
    QTest::newRow("keypad 7, Num Lock off") << "us" << false << "79" << int(Qt::Key_Home) << "Keypad 7"
                                            << "Keypad 7";
    QTest::newRow("keypad period, Num Lock off") << "us" << false << "91" << int(Qt::Key_Delete) << "Keypad ."
                                                 << "Keypad .";
    QTest::newRow("keypad 0, Num Lock off") << "us" << false << "90" << int(Qt::Key_Insert) << "Keypad 0"
                                            << "Keypad 0";
    QTest::newRow("keypad 1, Num Lock on") << "us" << true << "87" << int(Qt::Key_1) << "Keypad 1" << "Keypad 1";
    QTest::newRow("keypad 9, Num Lock on") << "us" << true << "81" << int(Qt::Key_9) << "Keypad 9" << "Keypad 9";
    QTest::newRow("keypad period, Num Lock on") << "us" << true << "91" << int(Qt::Key_Period) << "Keypad ."
                                                << "Keypad .";
    QTest::newRow("keypad =") << "us" << false << "125" << int(Qt::Key_Equal) << "Keypad =" << "Keypad =";
    QTest::newRow("keypad Enter") << "us" << false << "104" << 0 << "Keypad Enter" << "Keypad Enter";

    QTest::newRow("fr A key") << "fr" << false << "24" << int(Qt::Key_A) << "Q" << "A";
    QTest::newRow("fr Q key") << "fr" << false << "38" << int(Qt::Key_Q) << "A" << "Q";
    QTest::newRow("fr Shift held, then A key") << "fr" << false << "+50 24 -50" << int(Qt::Key_A) << "Q" << "A";
    QTest::newRow("fr M key") << "fr" << false << "47" << int(Qt::Key_M) << ";" << "M";
    QTest::newRow("fr 1 key types &") << "fr" << false << "10" << int(Qt::Key_Ampersand) << "1" << "1";
    QTest::newRow("fr dead circumflex") << "fr" << false << "34" << 0 << "[" << "^";
    QTest::newRow("fr left Ctrl alone") << "fr" << false << "37" << int(Qt::Key_Control) << "Left Ctrl"
                                        << "Left Ctrl";

    QTest::newRow("de Z key") << "de" << false << "29" << int(Qt::Key_Z) << "Y" << "Z";
    QTest::newRow("de Y key") << "de" << false << "52" << int(Qt::Key_Y) << "Z" << "Y";
    QTest::newRow("de sharp s") << "de" << false << "20" << int(Qt::Key_ssharp) << "-" << "ß";
    QTest::newRow("de AltGr alone") << "de" << false << "108" << int(Qt::Key_AltGr) << "Right Alt" << "Right Alt";
    QTest::newRow("de right Shift alone") << "de" << false << "62" << int(Qt::Key_Shift) << "Right Shift"
                                          << "Right Shift";
    // The key between left Shift and Y has no SDL name.
    QTest::newRow("de < > refused, then E") << "de" << false << "94 26" << int(Qt::Key_E) << "E" << "E";
}

void TestKeyCaptureX11::positions()
{
    QFETCH(QString, layout);
    QFETCH(bool, numLock);
    QFETCH(QString, keys);
    QFETCH(int, qtKey);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QVERIFY(setLayout(layout));
    QVERIFY(setNumLock(numLock));
    // Something else first, so that every row changes the binding.
    button->setBinding(QStringLiteral("F12"));
    QSignalSpy changed(button, &KeyCaptureButton::bindingChanged);
    QVERIFY(click());
    QVERIFY(xdotool(keyArgs(keys)));
    QTRY_COMPARE(button->binding(), stored);
    if (qtKey)
        QCOMPARE(watch.lastKey, qtKey);
    QCOMPARE(button->text(), shown);
    QCOMPARE(window->valueByKey(QStringLiteral("key_a")), stored);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!QWidget::keyboardGrabber());
    // Releases that arrive after the capture change nothing.
    QTest::qWait(100);
    QCOMPARE(button->binding(), stored);
}

void TestKeyCaptureX11::heldControlThenEscape()
{
    QVERIFY(setLayout(QStringLiteral("us")));
    QVERIFY(setNumLock(false));
    button->setBinding(QStringLiteral("K"));
    QVERIFY(click());

    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("105")}));
    QTest::qWait(300);
    QCOMPARE(button->text(), kWaiting);
    QCOMPARE(QWidget::keyboardGrabber(), button);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("keyup"), QStringLiteral("105")}));
    QTRY_COMPARE(button->text(), QStringLiteral("K"));
    QTest::qWait(100);
    QCOMPARE(button->binding(), QStringLiteral("K"));
    QVERIFY(!QWidget::keyboardGrabber());
    // The window is still there: Escape went to the capture, nothing else.
    QVERIFY(window->isVisible());
}

// A server that numbers its keys otherwise (the old xfree86 set puts Up at
// 98, where Linux has the keypad's 2) gets the Qt key table, and no labels.
void TestKeyCaptureX11::otherKeycodesFallBackToQtKeys()
{
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"),
                               {QStringLiteral("-keycodes"), QStringLiteral("xfree86"), QStringLiteral("-layout"),
                                QStringLiteral("fr")}),
             0);
    layout = QStringLiteral("fr with xfree86 keycodes");
    QTRY_VERIFY(!KeyLayout::reportsPositions());
    other->setBinding(QStringLiteral("Q"));
    QCOMPARE(other->text(), QStringLiteral("Q"));

    button->setBinding(QStringLiteral("F12"));
    QVERIFY(click());
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("98")}));
    QTRY_COMPARE(button->binding(), QStringLiteral("Up"));
    QCOMPARE(watch.lastKey, int(Qt::Key_Up));

    QVERIFY(setLayout(QStringLiteral("us")));
}

// What a button reads for a stored name on each layout; its tool tip always
// gives the name as stored.
void TestKeyCaptureX11::labels_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("us Q") << "us" << "Q" << "Q";
    QTest::newRow("us backslash") << "us" << "\\" << "\\";
    QTest::newRow("fr Q") << "fr" << "Q" << "A";
    QTest::newRow("fr W") << "fr" << "W" << "Z";
    QTest::newRow("fr semicolon") << "fr" << ";" << "M";
    QTest::newRow("fr 2, é on the key") << "fr" << "2" << "2";
    QTest::newRow("fr grave") << "fr" << "`" << "²";
    QTest::newRow("fr apostrophe") << "fr" << "'" << "Ù";
    QTest::newRow("fr M") << "fr" << "M" << ",";
    QTest::newRow("de Y") << "de" << "Y" << "Z";
    QTest::newRow("de semicolon") << "de" << ";" << "Ö";
    QTest::newRow("de grave, dead circumflex") << "de" << "`" << "^";
    QTest::newRow("de equals, dead acute") << "de" << "=" << "´";
    QTest::newRow("de F1") << "de" << "F1" << "F1";
    QTest::newRow("de keypad") << "de" << "Keypad 7" << "Keypad 7";
    QTest::newRow("de modifier") << "de" << "Right Alt" << "Right Alt";
    // Names that are no key position stay as the file has them.
    QTest::newRow("de lower case") << "de" << "y" << "y";
    QTest::newRow("de not a name") << "de" << "Enter" << "Enter";
}

void TestKeyCaptureX11::labels()
{
    QFETCH(QString, layout);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QVERIFY(setLayout(layout));
    other->setBinding(stored);
    QCOMPARE(other->text(), shown);
    QCOMPARE(other->binding(), stored);

    QToolTip::hideText();
    const QPoint at(4, 4);
    QHelpEvent help(QEvent::ToolTip, at, other->mapToGlobal(at));
    QCoreApplication::sendEvent(other, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("In pellmell.ini: ") + stored.toHtmlEscaped()),
             qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Click, then press the key for B.")));
    QToolTip::hideText();
}

// Buttons relabel themselves when the layout changes under them.
void TestKeyCaptureX11::labelsFollowTheLayout()
{
    QVERIFY(setLayout(QStringLiteral("us")));
    other->setBinding(QStringLiteral("Y"));
    QCOMPARE(other->text(), QStringLiteral("Y"));
    QVERIFY(setLayout(QStringLiteral("de")));
    QTRY_COMPARE(other->text(), QStringLiteral("Z"));
    QVERIFY(setLayout(QStringLiteral("fr")));
    QTRY_COMPARE(other->text(), QStringLiteral("Y"));
    other->setBinding(QStringLiteral("Q"));
    QCOMPARE(other->text(), QStringLiteral("A"));
    QVERIFY(setLayout(QStringLiteral("us")));
    QTRY_COMPARE(other->text(), QStringLiteral("Q"));
    QCOMPARE(other->binding(), QStringLiteral("Q"));
}

// Two layouts in one keymap: switching between them changes only the group
// in use, not the keymap.
void TestKeyCaptureX11::labelsFollowTheGroup()
{
#ifdef PM_HAVE_XCB_XKB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 && x11->connection());
    QVERIFY(setLayout(QStringLiteral("us")));
    other->setBinding(QStringLiteral("Y"));
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us,de")}), 0);
    layout = QStringLiteral("us,de");

    // The server has the new keymap by now, so the lock takes, however late
    // the window hears of either.
    QCOMPARE(pm_lock_xkb_group(x11->connection(), 1), 0);
    QTRY_COMPARE(other->text(), QStringLiteral("Z"));
    QCOMPARE(pm_lock_xkb_group(x11->connection(), 0), 0);
    QTRY_COMPARE(other->text(), QStringLiteral("Y"));
    QVERIFY(setLayout(QStringLiteral("us")));
#else
    QSKIP("Built without xcb-xkb, which switches the group.");
#endif
}

void TestKeyCaptureX11::conflictLineShowsLabels()
{
    auto *line = window->findChild<QLabel *>(QStringLiteral("keyConflicts"));
    QVERIFY(line);

    QVERIFY(setLayout(QStringLiteral("fr")));
    QVERIFY(window->setValueByKey(QStringLiteral("key_a"), QStringLiteral("Q")));
    QVERIFY(window->setValueByKey(QStringLiteral("key_b"), QStringLiteral("Q")));
    QVERIFY(window->setValueByKey(QStringLiteral("key_x"), QStringLiteral("`")));
    QVERIFY(window->setValueByKey(QStringLiteral("key_y"), QStringLiteral("`")));
    window->updateConflicts();
    QVERIFY2(line->text().startsWith(QStringLiteral("A, ² are each used by more than one control.")),
             qPrintable(line->text()));

    QVERIFY(setLayout(QStringLiteral("us")));
    QTRY_VERIFY2(line->text().startsWith(QStringLiteral("Q, ` are each used by more than one control.")),
                 qPrintable(line->text()));
}

QTEST_MAIN(TestKeyCaptureX11)
#include "tst_keycapture_x11.moc"
