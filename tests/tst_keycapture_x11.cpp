// Key capture with the key events of a real X server, sent by xdotool: the
// offscreen platform cannot show how keypad keys and right-hand modifiers
// arrive. Run through run-under-xvfb.sh.

#include "ui/keycapturebutton.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

const QString kWaiting = QStringLiteral("press a key…");

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

} // namespace

class TestKeyCaptureX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void capture_data();
    void capture();
    void rightControlThenEscape();

private:
    // A real pointer click in the middle of the button.
    bool click();

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    KeyCaptureButton *button = nullptr;
    QShortcut *shortcut = nullptr;
};

void TestKeyCaptureX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server and the xcb platform; run it through run-under-xvfb.sh.");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed.");
    setUpApplication();
    QVERIFY(dir.isValid());

    window = std::make_unique<MainWindow>();
    window->openFile(dir.filePath(QStringLiteral("pellmell.ini")));
    auto *tabs = window->findChild<QTabWidget *>();
    tabs->setCurrentIndex(2);
    // The first binding on the page is key_a, the top of "Face buttons".
    const auto buttons = window->findChildren<KeyCaptureButton *>();
    for (KeyCaptureButton *b : buttons) {
        if (b->accessibleName() == QLatin1String("Face buttons, A"))
            button = b;
    }
    QVERIFY(button);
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

void TestKeyCaptureX11::rightControlThenEscape()
{
    const QString before = button->binding();
    QVERIFY(!before.isEmpty());
    QVERIFY(click());

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Control_R")}));
    QTest::qWait(300);
    QCOMPARE(button->text(), kWaiting);
    QCOMPARE(QWidget::keyboardGrabber(), button);

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_COMPARE(button->text(), before);
    QCOMPARE(button->binding(), before);
    QVERIFY(!QWidget::keyboardGrabber());
    // The window is still there: Escape went to the capture, nothing else.
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestKeyCaptureX11)
#include "tst_keycapture_x11.moc"
