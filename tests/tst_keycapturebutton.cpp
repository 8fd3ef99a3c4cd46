/*
 * Drives KeyCaptureButton with simulated clicks and key events in a shown, active window, then
 * checks what the button stores, shows and emits. A click starts a capture: the button shows the
 * waiting text and grabs the keyboard. A named key ends it with a new binding and one
 * bindingChanged signal. Escape or a loss of focus ends it with the old binding, while a modifier
 * alone or an unnamed key leaves it running. Other tests check the look reported by keyLook, the
 * tooltip, the accessible name, and that window shortcuts stay silent during a capture.
 */
#include "ui/widgets/keycapturebutton.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include "support/windowtest.h"

using WindowTest::keyLook;

namespace {

// The capturing() helper and the looks test compare against this exactly, so it must match the
// widget's waiting text character for character, ellipsis included.
const QString kWaiting = QStringLiteral("press a key…");
// Look for a stored name that is not a known key name, such as "Enter", "x" or " X ".
const QString kAmber = QStringLiteral("amber");
// Look for a conflicting binding; the looks rows show it replaces amber.
const QString kRed = QStringLiteral("red bold");

// Two capture buttons in an active window, so that clicks move the focus as
// they do for a user.
struct Window
{
    // Showing and activating the window is what lets mouse clicks give focus and lets a button
    // take the keyboard grab; ready() must succeed before any input is sent.
    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        first = new KeyCaptureButton;
        second = new KeyCaptureButton;
        layout->addWidget(first);
        layout->addWidget(second);
        top.show();
        top.activateWindow();
    }

    // Returns false if the window is not activated in time; every test checks it with QVERIFY
    // before it sends input.
    bool ready() { return QTest::qWaitForWindowActive(&top); }

    bool capturing(KeyCaptureButton *b) const
    {
        // A capture needs both the waiting text and the keyboard grab, so a button that dropped
        // only one of them does not count as capturing.
        return b->text() == kWaiting && QWidget::keyboardGrabber() == b;
    }

    // The layout parents both buttons to top, so they are destroyed with it when a Window goes out
    // of scope.
    QWidget top;
    KeyCaptureButton *first;
    KeyCaptureButton *second;
};

} // namespace

class TestKeyCaptureButton : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void capture_data();
    void capture();
    void escapeKeepsTheBinding_data();
    void escapeKeepsTheBinding();
    void focusLossEndsTheCapture();
    void clickWhileCapturing();
    void sameKeyIsNoChange();
    void setBindingIsSilent();
    void looks_data();
    void looks();
    void amberGoesOnceCapturedOver();
    void noShortcutWhileCapturing_data();
    void noShortcutWhileCapturing();
    void scanCodesNeedAPlatformThatReportsPositions();
    void toolTipGivesTheStoredName_data();
    void toolTipGivesTheStoredName();
    void accessibleNameSaysTheKey_data();
    void accessibleNameSaysTheKey();
};

// Runs before every test function and each data row, so a tip shown by an earlier row cannot
// satisfy a later QToolTip::isVisible check; it polls until the tip is really gone.
void TestKeyCaptureButton::init()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestKeyCaptureButton::capture_data()
{
    // An int column lets any key code fit, including ones Qt has no enum name for.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Empty: the capture is still running.
    QTest::addColumn<QString>("stored");
    // Whether an unnamed key brings up the "no name" tooltip, instead of being ignored silently.
    QTest::addColumn<bool>("refused");

    // Default-constructed, so it holds no modifier flags.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "A" << false;
    QTest::newRow("letter with Shift") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A" << false;
    QTest::newRow("letter with Control") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << "S"
                                         << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << "F5" << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "Left" << false;
    QTest::newRow("digit") << int(Qt::Key_1) << none << "1" << false;
    // The keypad flag changes the name, so Key_1 becomes "Keypad 1"; Shift on top of it changes
    // nothing.
    QTest::newRow("keypad digit") << int(Qt::Key_1) << pad << "Keypad 1" << false;
    QTest::newRow("keypad digit with Shift")
        << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier) << "Keypad 1" << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << "Keypad Enter" << false;
    // Without the keypad flag, Key_Enter is stored as "Return", the same as Key_Return.
    QTest::newRow("main Enter") << int(Qt::Key_Enter) << none << "Return" << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "Return" << false;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << pad << "Keypad +" << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "Tab" << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << "Space" << false;

    // Modifier keys pressed alone bind nothing and show no tooltip; the capture simply keeps
    // waiting.
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString()
                                 << false;
    QTest::newRow("Control alone") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                   << QString() << false;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << QString() << false;
    QTest::newRow("AltGr alone") << int(Qt::Key_AltGr) << none << QString() << false;
    QTest::newRow("Meta alone") << int(Qt::Key_Meta) << Qt::KeyboardModifiers(Qt::MetaModifier) << QString()
                                << false;
    QTest::newRow("left Super") << int(Qt::Key_Super_L) << none << QString() << false;
    QTest::newRow("right Super") << int(Qt::Key_Super_R) << none << QString() << false;
    QTest::newRow("unknown key code") << int(Qt::Key_unknown) << none << QString() << false;

    // Keys with no name are refused out loud: nothing is stored, and the tooltip appears.
    QTest::newRow("shifted character") << int(Qt::Key_Exclam) << none << QString() << true;
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << pad << QString() << true;
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << none << QString() << true;
    QTest::newRow("media key") << int(Qt::Key_VolumeUp) << none << QString() << true;
}

void TestKeyCaptureButton::capture()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, stored);
    QFETCH(bool, refused);

    Window w;
    QVERIFY(w.ready());
    // "X" differs from every expected stored value, so a taken key always emits exactly one
    // signal.
    w.first->setBinding(QStringLiteral("X"));
    QSignalSpy changed(w.first, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(w.first, Qt::LeftButton);
    QVERIFY(w.capturing(w.first));

    // keyClick cannot spell every key (AltGr, Super) as text; none is needed.
    QTest::sendKeyEvent(QTest::Click, w.first, Qt::Key(key), QString(), modifiers);

    // For example, "Shift alone" leaves the capture running with no tooltip; then F1 ends it, and
    // the shared checks below expect "F1" and one signal.
    if (stored.isEmpty()) {
        QVERIFY(w.capturing(w.first));
        QCOMPARE(w.first->binding(), QStringLiteral("X"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(QToolTip::isVisible(), refused);
        if (refused)
            QCOMPARE(QToolTip::text(), QStringLiteral("The game has no name for that key. Try another."));
        // Still listening: the next key with a name is taken.
        QTest::keyClick(w.first, Qt::Key_F1);
        stored = QStringLiteral("F1");
    }
    QVERIFY(!w.capturing(w.first));
    QVERIFY(!QWidget::keyboardGrabber());
    QCOMPARE(w.first->binding(), stored);
    QCOMPARE(w.first->text(), stored);
    QCOMPARE(changed.count(), 1);
    // The first argument of the first emission is the new binding string.
    QCOMPARE(changed.first().first().toString(), stored);
}

void TestKeyCaptureButton::escapeKeepsTheBinding_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bound") << "Space" << "Space";
    // An empty binding is shown as "(unbound)" and must come back empty after Escape.
    QTest::newRow("unbound") << "" << "(unbound)";
    QTest::newRow("not a key name") << "Enter" << "Enter";
}

void TestKeyCaptureButton::escapeKeepsTheBinding()
{
    QFETCH(QString, binding);
    QFETCH(QString, shown);

    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(binding);
    // The look is taken before the capture, so the "Enter" row proves that Escape brings amber
    // back.
    const QString style = keyLook(w.first);
    QSignalSpy changed(w.first, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(w.first, Qt::LeftButton);
    // Shift comes first to show that a modifier does not end the capture; only Escape does.
    QTest::keyClick(w.first, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(w.first, Qt::Key_Escape);

    QVERIFY(!w.capturing(w.first));
    QVERIFY(!QWidget::keyboardGrabber());
    QCOMPARE(w.first->binding(), binding);
    QCOMPARE(w.first->text(), shown);
    QCOMPARE(keyLook(w.first), style);
    QCOMPARE(changed.count(), 0);
}

// The spy watches only the first button, so binding "E" on the second must not count as a change
// to the first.
void TestKeyCaptureButton::focusLossEndsTheCapture()
{
    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(QStringLiteral("Q"));
    QSignalSpy changed(w.first, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(w.first, Qt::LeftButton);
    QVERIFY(w.capturing(w.first));

    // Clicking the second button takes the focus, which ends the first capture and starts a new
    // one there.
    QTest::mouseClick(w.second, Qt::LeftButton);
    QVERIFY(!w.first->hasFocus());
    QCOMPARE(w.first->text(), QStringLiteral("Q"));
    QVERIFY(w.capturing(w.second));

    // The key now goes to the button that is capturing, not the first one.
    QTest::keyClick(w.second, Qt::Key_E);
    QCOMPARE(w.first->binding(), QStringLiteral("Q"));
    QCOMPARE(w.second->binding(), QStringLiteral("E"));
    QCOMPARE(changed.count(), 0);
}

// A second click on a button that is already capturing keeps the capture going rather than
// toggling it off.
void TestKeyCaptureButton::clickWhileCapturing()
{
    Window w;
    QVERIFY(w.ready());
    QTest::mouseClick(w.first, Qt::LeftButton);
    QTest::mouseClick(w.first, Qt::LeftButton);
    QVERIFY(w.capturing(w.first));
    QTest::keyClick(w.first, Qt::Key_Up);
    QCOMPARE(w.first->binding(), QStringLiteral("Up"));
}

// Capturing the key that is already stored ends the capture without a signal, because the binding
// did not change.
void TestKeyCaptureButton::sameKeyIsNoChange()
{
    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(QStringLiteral("F5"));
    QSignalSpy changed(w.first, &KeyCaptureButton::bindingChanged);
    QTest::mouseClick(w.first, Qt::LeftButton);
    QTest::keyClick(w.first, Qt::Key_F5);
    QVERIFY(!w.capturing(w.first));
    QCOMPARE(w.first->binding(), QStringLiteral("F5"));
    QCOMPARE(w.first->text(), QStringLiteral("F5"));
    QCOMPARE(changed.count(), 0);
}

// No window is needed, since setBinding is called directly and no input is simulated.
void TestKeyCaptureButton::setBindingIsSilent()
{
    KeyCaptureButton b;
    QSignalSpy changed(&b, &KeyCaptureButton::bindingChanged);
    QCOMPARE(b.text(), QStringLiteral("(unbound)"));
    b.setBinding(QStringLiteral("Return"));
    // The binding is kept exactly as given: "return" is not normalised to "Return", and neither
    // call emits.
    b.setBinding(QStringLiteral("return"));
    QCOMPARE(b.binding(), QStringLiteral("return"));
    QCOMPARE(changed.count(), 0);
}

void TestKeyCaptureButton::looks_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    // An empty style means the button has no special look.
    QTest::newRow("plain") << "X" << false << "X" << "";
    QTest::newRow("unbound") << "" << false << "(unbound)" << "";
    QTest::newRow("modifier name from the file") << "Right Ctrl" << false << "Right Ctrl" << "";
    QTest::newRow("keypad name") << "Keypad Enter" << false << "Keypad Enter" << "";
    QTest::newRow("not a key name") << "Enter" << false << "Enter" << kAmber;
    QTest::newRow("wrong letter case") << "x" << false << "x" << kAmber;
    QTest::newRow("blanks around it") << " X " << false << " X " << kAmber;
    // Doubled, a button draws the & itself instead of underlining the B.
    QTest::newRow("ampersand") << "A&B" << false << "A&&B" << kAmber;
    QTest::newRow("conflict") << "X" << true << "X" << kRed;
    QTest::newRow("conflict beats amber") << "Enter" << true << "Enter" << kRed;
}

void TestKeyCaptureButton::looks()
{
    QFETCH(QString, binding);
    QFETCH(bool, conflict);
    QFETCH(QString, text);
    QFETCH(QString, style);

    // beginCapture and endCapture are called directly, so no focus or grab is involved here.
    KeyCaptureButton b;
    b.setBinding(binding);
    b.setConflict(conflict);
    QCOMPARE(b.text(), text);
    QCOMPARE(keyLook(&b), style);

    // Capturing looks the same whatever the state; ending it restores the look.
    b.beginCapture();
    QCOMPARE(b.text(), kWaiting);
    QCOMPARE(keyLook(&b), QStringLiteral("italic"));
    b.endCapture();
    QCOMPARE(b.text(), text);
    QCOMPARE(keyLook(&b), style);

    // Flipping the conflict off and back on shows that the look follows the current state only.
    b.setConflict(!conflict);
    b.setConflict(conflict);
    QCOMPARE(keyLook(&b), style);
}

// "Enter" starts amber; capturing Return stores the known name "Return", and the look clears to
// empty.
void TestKeyCaptureButton::amberGoesOnceCapturedOver()
{
    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(QStringLiteral("Enter"));
    QCOMPARE(keyLook(w.first), kAmber);
    QTest::mouseClick(w.first, Qt::LeftButton);
    QTest::keyClick(w.first, Qt::Key_Return);
    QCOMPARE(w.first->binding(), QStringLiteral("Return"));
    QCOMPARE(keyLook(w.first), QString());
}

void TestKeyCaptureButton::noShortcutWhileCapturing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("stored");
    QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers() << "F5";
    // Modifiers are dropped from the binding, so Ctrl+S is stored as "S".
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << "S";
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "Return";
}

void TestKeyCaptureButton::noShortcutWhileCapturing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, stored);

    Window w;
    QVERIFY(w.ready());
    // OR-ing the key with the modifier flags builds the sequence, for example Key_S |
    // ControlModifier for Ctrl+S; the shortcut is parented to top and dies with it.
    auto *shortcut = new QShortcut(QKeySequence(key | int(modifiers)), &w.top);
    QSignalSpy fired(shortcut, &QShortcut::activated);

    // The shortcut works while the button only has the focus...
    w.first->setFocus();
    // With focus alone, the window shortcut still fires.
    QTest::keyClick(w.first, Qt::Key(key), modifiers);
    QCOMPARE(fired.count(), 1);

    // ...and not while it is capturing: the key becomes the binding.
    QTest::mouseClick(w.first, Qt::LeftButton);
    // Once the click has started a capture, the same key is taken as the binding and the count
    // stays at 1.
    QTest::keyClick(w.first, Qt::Key(key), modifiers);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(w.first->binding(), stored);
}

// Offscreen a native scan code is no key position: the Qt key decides, and
// a modifier alone still binds nothing.
void TestKeyCaptureButton::scanCodesNeedAPlatformThatReportsPositions()
{
    Window w;
    QVERIFY(w.ready());
    QTest::mouseClick(w.first, Qt::LeftButton);
    // The AZERTY A key: X key code 24, the position SDL calls "Q".
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0);
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 50, 0xffe1, 0);
    QApplication::sendEvent(w.first, &shift);
    QApplication::sendEvent(w.first, &shiftUp);
    QVERIFY(w.capturing(w.first));
    // Scan code 24 less 8 gives position 16, which fromEvdev names "Q"; storing "A" shows that the
    // Qt key, not the position, decided.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 24, 0x61, 0, QStringLiteral("a"));
    QApplication::sendEvent(w.first, &press);
    QVERIFY(!w.capturing(w.first));
    QCOMPARE(w.first->binding(), QStringLiteral("A"));
}

void TestKeyCaptureButton::toolTipGivesTheStoredName_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");

    // The stored name is added on a line after the page's own tip, inside a pre-whitespace
    // paragraph so the newline shows.
    QTest::newRow("bound") << "Q" << "Click for A." << "<p style='white-space:pre'>Click for A.\nIn pellmell.ini: Q</p>";
    QTest::newRow("no tip of its own") << "Keypad =" << "" << "<p style='white-space:pre'>In pellmell.ini: Keypad =</p>";
    // A name from the file is text, never markup.
    QTest::newRow("markup in the file") << "<b>x&y</b>" << "Click."
                                        << "<p style='white-space:pre'>Click.\nIn pellmell.ini: &lt;b&gt;x&amp;y&lt;/b&gt;</p>";
    // With no binding, the page's tip is shown unchanged and without the wrapper.
    QTest::newRow("unbound") << "" << "Click for A." << "Click for A.";
}

void TestKeyCaptureButton::toolTipGivesTheStoredName()
{
    QFETCH(QString, binding);
    QFETCH(QString, tip);
    QFETCH(QString, shown);

    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(binding);
    w.first->setToolTip(tip);
    // A help event at local point (4,4), with its global position, is sent straight to the widget,
    // as a hover would send it.
    const QPoint at(4, 4);
    QHelpEvent help(QEvent::ToolTip, at, w.first->mapToGlobal(at));
    QApplication::sendEvent(w.first, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), shown);
    // The page's own tip is left as it was set.
    QCOMPARE(w.first->toolTip(), tip);
}

// What a screen reader hears: what the button binds, then its key, or that
// it waits for one, or why the last key was not taken.
void TestKeyCaptureButton::accessibleNameSaysTheKey_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("name");

    // In keys, 0 stands for a mouse click; any other value is clicked as that key.
    QTest::newRow("bound") << "X" << QList<int>() << "Face buttons, A: X";
    QTest::newRow("unbound") << "" << QList<int>() << "Face buttons, A: (unbound)";
    QTest::newRow("waiting") << "X" << QList<int>{0} << "Face buttons, A: press a key…";
    // MediaPlay has no name, so the refusal reason is appended after the waiting text.
    QTest::newRow("a key with no name") << "X" << QList<int>{0, Qt::Key_MediaPlay}
                                        << "Face buttons, A: press a key… The game has no name for that key. Try another.";
    QTest::newRow("taken") << "X" << QList<int>{0, Qt::Key_MediaPlay, Qt::Key_F1} << "Face buttons, A: F1";
    // Escape restores the old key in the name, just as it does in the text.
    QTest::newRow("cancelled") << "X" << QList<int>{0, Qt::Key_Escape} << "Face buttons, A: X";
}

void TestKeyCaptureButton::accessibleNameSaysTheKey()
{
    QFETCH(QString, binding);
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);

    Window w;
    QVERIFY(w.ready());
    w.first->setBinding(binding);
    w.first->setSubject(QStringLiteral("Face buttons, A"));
    // std::as_const stops the range-for from detaching the QList.
    for (int key : std::as_const(keys)) {
        if (key == 0)
            QTest::mouseClick(w.first, Qt::LeftButton);
        else
            QTest::sendKeyEvent(QTest::Click, w.first, Qt::Key(key), QString(), Qt::NoModifier);
    }
    QCOMPARE(w.first->accessibleName(), name);
    // Updating the accessible name must leave the subject exactly as it was set.
    QCOMPARE(w.first->subject(), QStringLiteral("Face buttons, A"));
}

QTEST_MAIN(TestKeyCaptureButton)
#include "tst_keycapturebutton.moc"
