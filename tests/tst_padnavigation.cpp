/*
 * Drives the settings window with virtual game pads, checking focus moves, value changes, popups,
 * dialogs, the prompt bar, the focus frame and the saved file. PadScript queues steps and runs
 * them one per tick of a 15 ms timer, so a script keeps going while a popup or modal dialog runs
 * its own event loop. Most tests write a small ini file into a shared temporary folder, open it in
 * a fresh MainWindow, and plug in a VirtualPad. They then wait for ready(), script presses and
 * compare what the window shows or saved. Without virtual pads, every pad-driven test ends at
 * NEED_SDL and its body is compiled out; cleanup removes the ini file and flushes deferred deletes
 * between tests.
 */
#include "input/padinput.h"
#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"
#include "ui/widgets/padnavigator.h"
#include "ui/widgets/padpromptbar.h"
#include "ui/widgets/padwidgets.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QTranslator>
#include <QScreen>
#include <QPixmap>
#include <QDialog>
#include <QImage>

#include <functional>

#include "support/virtualpad.h"
#include "support/windowtest.h"

using namespace WindowTest;

namespace {

#if PM_VIRTUAL_PADS

// Steps run one at a time from a timer, so that they go on while a dialog's
// own event loop runs. Each step answers whether it is done; the window's
// pads are read straight after every change, as a faster timer would.
class PadScript : public QObject
{
public:
    // Looks up the window's PadInput once; set and pressUntil call pump on it straight after each
    // change, so a press is read at once instead of waiting for the next read.
    PadScript(MainWindow &w, VirtualPad &pad)
        : w(w)
        , pad(pad)
        , pads(w.findChild<PadInput *>())
    {
        // The timer only starts in run(), so steps queued before then do nothing until the script
        // is run.
        connect(&timer, &QTimer::timeout, this, &PadScript::tick);
    }

    // Steps run strictly in the order queued; a step that returns false stays current and is
    // called again on the next tick.
    void step(std::function<bool()> s) { steps << std::move(s); }

    // Queues one step that changes a single button and always finishes on the tick it runs.
    void set(int button, bool down)
    {
        step([this, button, down] {
            pad.setButton(button, down);
            pads->pump();
            return true;
        });
    }

    // Down and up are separate steps, so they fall on different ticks at least one timer interval
    // (15 ms) apart, which the window sees as a real press and release.
    void tap(int button)
    {
        set(button, true);
        set(button, false);
    }

    void tap(const QString &name)
    {
        // Maps the button names used in the test data to SDL game controller button codes; built
        // once and shared by every script.
        static const QHash<QString, int> buttons{
            {"A", SDL_CONTROLLER_BUTTON_A},          {"B", SDL_CONTROLLER_BUTTON_B},
            {"X", SDL_CONTROLLER_BUTTON_X},          {"Y", SDL_CONTROLLER_BUTTON_Y},
            {"Start", SDL_CONTROLLER_BUTTON_START},  {"L1", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
            {"R1", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
            {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN}, {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
            {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
        // An unknown name records a test failure and returns from tap before anything is queued
        // for it.
        QVERIFY2(buttons.contains(name), qPrintable(name));
        tap(buttons.value(name));
    }

    // Down the page, by pad alone, until target has the focus.
    void downTo(std::function<QWidget *()> target)
    {
        // The target is looked up again on every tick, because it may not exist or be shown until
        // earlier presses change the page; a null target never counts as reached.
        pressUntil(SDL_CONTROLLER_BUTTON_DPAD_DOWN, [target] {
            QWidget *t = target();
            return t && QApplication::focusWidget() == t;
        });
    }

    void pressUntil(int button, std::function<bool()> reached)
    {
        // Checks the goal before pressing, so a goal already met costs no press; otherwise a full
        // press and release happen within the one tick. After 200 presses (at least 3 s at 15 ms a
        // tick) failed is set, the step reports done and the next tick stops the script.
        step([this, button, reached, n = 0]() mutable {
            if (reached())
                return true;
            if (++n > 200)
                failed = true;
            pad.setButton(button, true);
            pads->pump();
            pad.setButton(button, false);
            pads->pump();
            return failed;
        });
    }

    // Waits, but not for ever, for something the last step set going.
    void until(std::function<bool()> condition)
    {
        // The condition is polled once per tick; after 200 unmet ticks, roughly 3 s, failed is set
        // and returned, which ends the script on the next tick.
        step([this, condition, n = 0]() mutable {
            if (condition())
                return true;
            failed = ++n > 200;
            return failed;
        });
    }

    bool run()
    {
        // qWaitFor spins the event loop, so the timer fires here and also inside any dialog or
        // popup loop a step opens; the whole script gets at most 20 s.
        timer.start(15);
        (void)QTest::qWaitFor([this] { return at >= steps.size() || failed; }, 20000);
        timer.stop();
        // Names the step index where the script stopped, which points to the failing step in the
        // test's own list.
        if (at < steps.size())
            qWarning("pad script stopped at step %d of %d", int(at), int(steps.size()));
        // Success needs every step finished and no step having run out its tries.
        return at >= steps.size() && !failed;
    }

    // Set by pressUntil and until when their limit runs out; once set, tick runs no more steps.
    bool failed = false;

private:
    void tick()
    {
        // A dialog left open would hold the test inside its event loop.
        if (failed) {
            // A step's pump can open a modal dialog whose exec loop sits inside that call;
            // rejecting it and closing any popup on each tick lets those loops return so run's
            // wait can see the failure.
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            return;
        }
        // The step counter only moves when a step reports done, so a waiting step holds back every
        // later one.
        if (at < steps.size() && steps.at(at)())
            ++at;
    }

    MainWindow &w;
    VirtualPad &pad;
    PadInput *pads;
    QTimer timer;
    // The queued steps; entries before the index at are finished.
    QList<std::function<bool()>> steps;
    qsizetype at = 0;
};

// Uses the first QTabWidget found in the window. inner picks a tab of that page, so it is only
// valid when the page is itself a QTabWidget; showPage(w, 2, 1) selects the third page, then its
// second tab, and -1 leaves inner tabs alone.
void showPage(MainWindow &w, int tab, int inner = -1)
{
    auto *tabs = w.findChild<QTabWidget *>();
    tabs->setCurrentIndex(tab);
    if (inner >= 0)
        qobject_cast<QTabWidget *>(tabs->widget(tab))->setCurrentIndex(inner);
}

// The window shown, active and reading pads.
bool ready(MainWindow &w)
{
    // Shown and active is not enough: the test also waits, up to qWaitFor's default timeout, for a
    // PadNavigator to exist, since every pad script relies on one.
    w.show();
    if (!QTest::qWaitForWindowActive(&w))
        return false;
    return QTest::qWaitFor([&w] { return w.findChild<PadNavigator *>() != nullptr; });
}

QWidget *byName(MainWindow &w, const QString &name)
{
    // Returns the first descendant with this object name, or null when there is none.
    return w.findChild<QWidget *>(name);
}

QString statusText(MainWindow &w)
{
    // Reads the first QLabel found in the status bar, or an empty string when there is none; tests
    // use it to spot the "Saved to " message.
    QLabel *label = w.statusBar()->findChild<QLabel *>();
    return label ? label->text() : QString();
}

KeyCaptureButton *keyFor(MainWindow &w, const char *key)
{
    // Converts the Latin-1 key and looks it up through keyButton; a null result means no binding
    // button has that key.
    return keyButton(w, QString::fromLatin1(key));
}

#endif

} // namespace

// QTest runs the private slots in declaration order: initTestCase once first, cleanup after each
// test function, and each _data slot before its test with one run per row.
class TestPadNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startsAfterFirstPaint_data();
    void startsAfterFirstPaint();
    void tasks_data();
    void tasks();
    void buttonOnControl_data();
    void buttonOnControl();
    void bNeverClosesTheWindow();
    void capturePrecedence();
    void heldDirectionRepeats();
    void unplugMidRepeat();
    void stuckStickIgnoredUntilCentred();
    void twoPads();
    void promptLabels_data();
    void promptLabels();
    void promptBarFollowsLastInput();
    void focusFrame();
    void dataFieldThroughFileDialog();
    void gameModeMaximised();
    void screenshots();

private:
    // One temporary folder for the whole run; every test that needs a settings file writes the
    // same pellmell.ini inside it.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestPadNavigation::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
#if PM_VIRTUAL_PADS
    // If the virtual pads cannot start, the message SDL reports is shown as the failure.
    QVERIFY2(startVirtualPads(), SDL_GetError());
#endif
}

void TestPadNavigation::cleanup()
{
    // Removes the file so the next test starts from whatever it writes itself.
    QFile::remove(iniPath());
    // Deletes objects queued with deleteLater now, so nothing from one test's window lives on into
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#if !PM_VIRTUAL_PADS
// Without virtual pads, each pad test stops here and the code after it is compiled out.
#define SKIP_WITHOUT_PADS() NEED_SDL()
#else
// With virtual pads the macro expands to nothing and the test body runs.
#define SKIP_WITHOUT_PADS()
#endif

// Rows give the outer tab and inner tab to show before the window appears; -1 leaves the inner tab
// alone.
void TestPadNavigation::startsAfterFirstPaint_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("inner");
    QTest::newRow("opening on the Display tab") << 0 << -1;
    // The page that shows the pads must not start them any earlier.
    QTest::newRow("opening on the Controller page") << 2 << 1;
}

// Checks that the window paints before the pads are started, and that pads start afterwards and a
// pad plugged in later is taken up.
void TestPadNavigation::startsAfterFirstPaint()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    QFETCH(int, tab);
    QFETCH(int, inner);
    // Whether SDL had started when the window first painted: it must not.
    struct FirstPaint : QObject
    {
        MainWindow *w = nullptr;
        int seen = -1;
        // Records only the first paint of any widget in this window: 1 if PadInput had already
        // started then, 0 if not. It returns false so the paint still goes through.
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (seen < 0 && e->type() == QEvent::Paint && o->isWidgetType()
                && static_cast<QWidget *>(o)->window() == w)
                seen = w->findChild<PadInput *>()->started() ? 1 : 0;
            return false;
        }
    } probe;
    MainWindow w;
    showPage(w, tab, inner);
    // The probe is given the window only after showPage, so a paint caused by switching pages
    // before show is not what gets recorded.
    probe.w = &w;
    qApp->installEventFilter(&probe);
    w.show();
    QTRY_VERIFY(probe.seen >= 0);
    qApp->removeEventFilter(&probe);
    // 0 means SDL was not yet running when the window first painted.
    QCOMPARE(probe.seen, 0);
    QTRY_VERIFY(w.findChild<PadInput *>()->started());
    QVERIFY(w.findChild<PadNavigator *>());

    // A pad plugged in afterwards drives the window as soon as it is seen.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The pad is created only after the window is active, so it is a pad arriving after startup.
    VirtualPad pad("Late");
    NEED_PAD(pad);
    QTRY_VERIFY(w.findChild<PadInput *>()->connected());
    PadScript s(w, pad);
    s.tap("down");
    QVERIFY(s.run());
    // One tap on the d-pad is enough for the navigator to report that the pad is in use.
    QTRY_VERIFY(w.findChild<PadNavigator *>()->padInUse());
#endif
}

void TestPadNavigation::tasks_data()
{
    // Each row is a list of step words and the exact bytes the ini file must hold afterwards.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("saved");
    // "to:NAME" goes down by pad until the widget NAME (object name, or a
    // key binding's key) has the focus; "press:BUTTON" is a press the open
    // capture binds; anything else is one press of that pad button.
    QTest::newRow("a whole evening's settings")
        << QStringList{"right", "right", "to:followBox", "A", "R1", "R1", "R1", "to:pad_bDetect", "A",
                       "press:Y", "Y", "panel", "B", "nopanel", "Start"}
        << QByteArray("[display]\nres_scale = 1.071\nfps_limit = 60\n[input]\npad_b = y\n");
    // X opens the binding menu; down then A picks an entry from it, and Start saves an empty value
    // for the key.
    QTest::newRow("a key binding cleared through X")
        << QStringList{"R1", "R1", "to:key_a", "X", "down", "A", "Start"}
        << QByteArray("[display]\n[input]\nkey_a = \n");
    // Right then left leaves the value as it was, R1 then L1 leaves the page and comes back, so
    // Start saves the file unchanged.
    QTest::newRow("back and forth leaves the file as it was")
        << QStringList{"right", "left", "R1", "L1", "Start"} << QByteArray("[display]\n[input]\n");
}

// Turns each step word into script steps, appends a wait for the clean title, then runs it all as
// one script.
void TestPadNavigation::tasks()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, saved);
    // Starts from two empty sections; the expected bytes in the data rows are built on this.
    writeFile(iniPath(), "[display]\n[input]\n");
    MainWindow w;
    w.openFile(iniPath());
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    QVERIFY(ready(w));
    PadScript s(w, pad);
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("to:"))) {
            const QString name = step.mid(3);
            // Prefers a key binding button with that key and falls back to an object name; it is
            // looked up again on each tick.
            s.downTo([&w, name]() -> QWidget * {
                if (QWidget *k = keyButton(w, name))
                    return k;
                return byName(w, name);
            });
        } else if (step.startsWith(QLatin1String("press:"))) {
            // Waits for a pad capture button to be capturing before tapping, so the tap is taken
            // as the binding rather than as navigation.
            s.until([&w] {
                const auto captures = w.findChildren<PadCaptureButton *>();
                return std::any_of(captures.begin(), captures.end(), [](auto *c) { return c->capturing(); });
            });
            s.tap(step.mid(6));
        } else if (step == QLatin1String("panel")) {
            s.until([&w] { return openPanel(w) != nullptr; });
        } else if (step == QLatin1String("nopanel")) {
            // After the panel is seen closed, one more check on the next tick; that check has no
            // try limit, so a panel that stays open holds the script until run's 20 s wait ends.
            s.until([&w] { return openPanel(w) == nullptr; });
            s.step([&w] { return openPanel(w) == nullptr; });
        } else if (step == QLatin1String("X")) {
            s.tap(step);
            // Waits for the menu popup so that later presses go to the menu, not to the page
            // behind it.
            s.until([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; });
        } else {
            s.tap(step);
        }
    }
    // The title turns clean once the save triggered by Start has finished, so the file is complete
    // before it is read.
    s.until([&w] { return w.windowTitle() == kClean; });
    QVERIFY(s.run());
    QCOMPARE(readFile(iniPath()), saved);
    QCOMPARE(w.windowTitle(), kClean);
#endif
}

void TestPadNavigation::buttonOnControl_data()
{
    // page is "outer" or "outer.inner", split on the dot; control is a key binding key, an object
    // name or a push button's text; button is a name in PadScript's table.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("effect");

    // effect: "value KEY=TEXT" (the setting reads so), "popup" (a list is
    // open), "menu" (the binding menu is open), "capturing", "panel" (its
    // help is open), "question" (a message box asks), "nothing" (no value,
    // no popup, no dialog, focus kept).
    QTest::newRow("A on a menu opens it") << "0" << "resolutionMenu" << "A" << "popup";
    QTest::newRow("right on a menu picks the next item") << "0" << "resolutionMenu" << "right" << "value res_scale=1";
    // An empty value after "=" means the setting is still unset after the press.
    QTest::newRow("left on a menu's first item stays") << "0" << "resolutionMenu" << "left" << "value res_scale=";
    QTest::newRow("X on a plain menu") << "0" << "resolutionMenu" << "X" << "nothing";
    QTest::newRow("A on a switch toggles it") << "0" << "followBox" << "A" << "value fps_limit=60";
    QTest::newRow("right on a switch that is on") << "0" << "followBox" << "right" << "nothing";
    QTest::newRow("left on a switch turns it off") << "0" << "followBox" << "left" << "value fps_limit=60";
    QTest::newRow("right on a slider, one step") << "2.1" << "pad_deadzone" << "right" << "value pad_deadzone=0.25";
    QTest::newRow("left on a slider, one step") << "2.1" << "pad_deadzone" << "left" << "value pad_deadzone=0.23";
    QTest::newRow("A on a key button captures") << "2.0" << "key_a" << "A" << "capturing";
    QTest::newRow("X on a key button offers its menu") << "2.0" << "key_a" << "X" << "menu";
    QTest::newRow("X on a pad menu offers its menu") << "2.1" << "pad_a" << "X" << "menu";
    QTest::newRow("A on a detect button waits for a press") << "2.1" << "pad_aDetect" << "A" << "capturing";
    QTest::newRow("Y on a setting opens its help") << "0" << "resolutionMenu" << "Y" << "panel";
    QTest::newRow("A on Reset to Defaults asks first") << "0" << "Reset to Defaults" << "A" << "question";
    QTest::newRow("left on a push button") << "0" << "Reset to Defaults" << "left" << "nothing";
    QTest::newRow("B on a menu") << "0" << "resolutionMenu" << "B" << "nothing";
    QTest::newRow("Start saves") << "0" << "resolutionMenu" << "Start" << "saved";
}

// Puts the focus on one control and checks what a single button press does there.
void TestPadNavigation::buttonOnControl()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, button);
    QFETCH(QString, effect);

    writeFile(iniPath(), "[display]\n[input]\n");
    MainWindow w;
    w.openFile(iniPath());
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    // For example "2.1" gives showPage(w, 2, 1), and "0" gives showPage(w, 0, -1).
    const QStringList pageParts = page.split(QLatin1Char('.'));
    showPage(w, pageParts.at(0).toInt(), pageParts.size() > 1 ? pageParts.at(1).toInt() : -1);
    QVERIFY(ready(w));
    // Looks up a key binding button first, then an object name, then push buttons by their text;
    // when several buttons have that text, the last one found wins.
    QWidget *target = keyFor(w, qPrintable(control));
    if (!target)
        target = byName(w, control);
    if (!target) {
        for (QPushButton *b : w.findChildren<QPushButton *>()) {
            if (b->text() == control)
                target = b;
        }
    }
    QVERIFY2(target, qPrintable(control));
    // The focus is set directly, so only the one pressed button is under test.
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    // Message boxes are noted and answered No, as B would.
    BoxDriver boxes([](QMessageBox *box) { return box->button(QMessageBox::No); });
    PadScript s(w, pad);
    s.tap(button);
    // Only effects that open something or save need a wait in the script; the others run just the
    // tap.
    if (effect == QLatin1String("popup") || effect == QLatin1String("menu"))
        s.until([] { return QApplication::activePopupWidget() != nullptr; });
    else if (effect == QLatin1String("question"))
        s.until([&boxes] { return !boxes.texts.isEmpty(); });
    else if (effect == QLatin1String("saved"))
        s.until([&w] { return statusText(w).startsWith(QStringLiteral("Saved to ")); });
    QVERIFY(s.run());
    // A short pause lets posted events settle before the effect is checked.
    QTest::qWait(50);

    if (effect.startsWith(QLatin1String("value "))) {
        const QStringList kv = effect.mid(6).split(QLatin1Char('='));
        QCOMPARE(w.valueByKey(kv.at(0)), kv.at(1));
    } else if (effect == QLatin1String("popup")) {
        // Checks that the open popup belongs to the focused combo box rather than to some other
        // list.
        QVERIFY(qobject_cast<QComboBox *>(QApplication::activePopupWidget()->parentWidget()) == target);
    } else if (effect == QLatin1String("menu")) {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("bindingMenu"));
    } else if (effect == QLatin1String("capturing")) {
        auto *key = qobject_cast<KeyCaptureButton *>(target);
        auto *detect = qobject_cast<PadCaptureButton *>(target);
        // Either kind of capture button passes, as long as it is the target and now capturing.
        QVERIFY((key && key->isCapturing()) || (detect && detect->capturing()));
    } else if (effect == QLatin1String("panel")) {
        QVERIFY(openPanel(w));
    } else if (effect == QLatin1String("question")) {
        // Exactly one box with that title was asked; since it was answered No, the window stays
        // clean.
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Reset to Defaults")});
        QCOMPARE(w.windowTitle(), kClean);
    } else if (effect == QLatin1String("saved")) {
        QCOMPARE(w.windowTitle(), kClean);
        QVERIFY(statusText(w).startsWith(QStringLiteral("Saved to ")));
    } else {
        // Any effect word not handled above has to be "nothing", or the row fails here.
        QCOMPARE(effect, QStringLiteral("nothing"));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(w.windowTitle(), kClean);
        QCOMPARE(QApplication::focusWidget(), target);
    }
    // Closes any popup left open, so the next row starts with none.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
#endif
}

void TestPadNavigation::bNeverClosesTheWindow()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    // The file has only the display section, and the test never saves it.
    writeFile(iniPath(), "[display]\n");
    MainWindow w;
    w.openFile(iniPath());
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    QVERIFY(ready(w));
    PadScript s(w, pad);
    // An edit, then B on every kind of place the focus can be.
    s.tap("right");
    // Twelve rounds of B then down reach many kinds of control, and a final B covers the last one.
    for (int i = 0; i < 12; ++i) {
        s.tap("B");
        s.tap("down");
    }
    s.tap("B");
    QVERIFY(s.run());
    QTest::qWait(50);
    QVERIFY(w.isVisible());
    // Still dirty, with the edited value kept: B neither closed the window, saved nor threw the
    // edit away.
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("res_scale")), QStringLiteral("1"));
#endif
}

void TestPadNavigation::capturePrecedence()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    writeFile(iniPath(), "[input]\n");
    MainWindow w;
    w.openFile(iniPath());
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    auto *detect = w.findChild<PadCaptureButton *>(QStringLiteral("pad_xDetect"));
    // The detect button is waited on until it becomes enabled, since focus and A would do nothing
    // while it is disabled.
    QTRY_VERIFY(detect->isEnabled());
    detect->setFocus(Qt::OtherFocusReason);

    // A starts the wait; the next press, even the d-pad, binds and does not
    // move the focus.
    PadScript s(w, pad);
    s.tap("A");
    s.until([detect] { return detect->capturing(); });
    s.tap("down");
    QVERIFY(s.run());
    QTRY_VERIFY(!detect->capturing());
    // The d-pad press was bound as the value and did not move the focus.
    QCOMPARE(w.valueByKey(QStringLiteral("pad_x")), QStringLiteral("dpdown"));
    QCOMPARE(QApplication::focusWidget(), detect);

    // A key capture waits for the keyboard: Start, A and the d-pad do
    // nothing, B calls it off.
    showPage(w, 2, 0);
    // The inner tab is switched first so that the key binding button looked up is on the page now
    // shown.
    KeyCaptureButton *key = keyFor(w, "key_a");
    key->setFocus(Qt::OtherFocusReason);
    const QString before = w.valueByKey(QStringLiteral("key_a"));
    // Marks the window clean, so the title check below sees only changes made by the presses while
    // capturing.
    w.setDirty(false);
    PadScript k(w, pad);
    k.tap("A");
    k.until([key] { return key->isCapturing(); });
    // Each of these pad buttons is tapped while the key capture waits; none may save, open help,
    // move focus or end the capture.
    for (const char *b : {"Start", "A", "down", "right", "R1", "Y", "X"})
        k.tap(QString::fromLatin1(b));
    QVERIFY(k.run());
    QTest::qWait(50);
    QVERIFY(key->isCapturing());
    QCOMPARE(QApplication::focusWidget(), key);
    QVERIFY(!openPanel(w));
    QCOMPARE(w.windowTitle(), kClean);
    // The file on disk must still hold exactly the bytes written at the start.
    QCOMPARE(QFile::exists(iniPath()) ? readFile(iniPath()) : QByteArray(), QByteArray("[input]\n"));
    PadScript b(w, pad);
    // B ends the capture, and the key keeps the value it had before.
    b.tap("B");
    QVERIFY(b.run());
    QTRY_VERIFY(!key->isCapturing());
    QCOMPARE(w.valueByKey(QStringLiteral("key_a")), before);
#endif
}

void TestPadNavigation::heldDirectionRepeats()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    auto *slider = w.findChild<QSlider *>(QStringLiteral("pad_deadzone"));
    slider->setFocus(Qt::OtherFocusReason);
    // The starting value, so the first step can be checked as exactly one more.
    const int start = slider->value();
    auto *pads = w.findChild<PadInput *>();

    // One step at once, the next not before 400 ms, then one each 80 ms:
    // only lower bounds, which a busy machine cannot break.
    QElapsedTimer clock;
    QList<qint64> steps;
    // Notes the time since the press of every change in the slider's value.
    connect(slider, &QSlider::valueChanged, this, [&] { steps << clock.elapsed(); });
    clock.start();
    // Pressed and pumped directly rather than through PadScript, so the first step is measured
    // with no timer in between.
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads->pump();
    QCOMPARE(slider->value(), start + 1);
    // Up to 10 s for at least five steps; only lower bounds are checked below.
    QTRY_VERIFY_WITH_TIMEOUT(steps.size() >= 5, 10000);
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    pads->pump();
    // Step i (after the first) is due 400 + (i - 1) × 80 ms after the press;
    // a late one does not make the next one later.
    for (qsizetype i = 1; i < steps.size(); ++i)
        QVERIFY2(steps.at(i) - steps.at(0) >= 400 + (i - 1) * 80 - 2, qPrintable(QString::number(steps.at(i) - steps.at(0))));
    // Let go: no more.
    const int released = slider->value();
    // 300 ms after release, with the button up, the value must not move again.
    QTest::qWait(300);
    QCOMPARE(slider->value(), released);
#endif
}

void TestPadNavigation::unplugMidRepeat()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    // On the heap so that deleting it mid-test unplugs the pad while its stick is held.
    auto *pad = new VirtualPad("Pad");
    NEED_PAD(*pad);
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    auto *slider = w.findChild<QSlider *>(QStringLiteral("pad_deadzone"));
    slider->setFocus(Qt::OtherFocusReason);
    auto *pads = w.findChild<PadInput *>();
    // Full right on the left stick, held, which keeps the slider stepping.
    pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    pads->pump();
    QTRY_VERIFY(slider->value() > 26);
    // Unplugs the pad while the stick is still pushed; the pump lets the window see it go.
    delete pad;
    pads->pump();
    const int left = slider->value();
    // Waits as long as the first repeat delay measured above; no further step may come from the
    // unplugged pad.
    QTest::qWait(400);
    QCOMPARE(slider->value(), left);
    QVERIFY(pads->padIds().isEmpty());

    // The next pad starts afresh, with nothing held.
    VirtualPad again("Again");
    NEED_PAD(again);
    // Waits until the new pad is listed before scripting it.
    QTRY_VERIFY(!pads->padIds().isEmpty());
    PadScript s(w, again);
    s.tap("left");
    QVERIFY(s.run());
    QTest::qWait(200);
    // Exactly one step to the left: the new pad carries no held right over from the unplugged one.
    QCOMPARE(slider->value(), left - 1);
#endif
}

void TestPadNavigation::stuckStickIgnoredUntilCentred()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    auto *slider = w.findChild<QSlider *>(QStringLiteral("pad_deadzone"));
    slider->setFocus(Qt::OtherFocusReason);
    const int start = slider->value();
    auto *pads = w.findChild<PadInput *>();

    // Plugged in with its stick resting far right: no steering.
    VirtualPad pad("Stuck");
    NEED_PAD(pad);
    // The stick is already far right when the window first reads this pad, before any pump.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    QTest::qWait(100);
    pads->pump();
    // Longer than the 400 ms repeat delay, so a held direction would have stepped by now.
    QTest::qWait(600);
    // Moving but still far right does not count as a fresh push.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 29000);
    pads->pump();
    QTest::qWait(100);
    QCOMPARE(slider->value(), start);
    QCOMPARE(QApplication::focusWidget(), slider);

    // Back in the centre once, and it steers.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pads->pump();
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pads->pump();
    QCOMPARE(slider->value(), start + 1);
    // Centred again, so the vertical push that follows is not combined with a held right.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pads->pump();
    // Up the page with the stick too.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    pads->pump();
    QVERIFY(QApplication::focusWidget() != slider);
#endif
}

void TestPadNavigation::twoPads()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    VirtualPad one("One");
    // The second pad uses a different product id, so the two are different kinds of pad.
    VirtualPad two("Two", true, kOtherProduct);
    NEED_PAD(one);
    NEED_PAD(two);
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    auto *slider = w.findChild<QSlider *>(QStringLiteral("pad_deadzone"));
    slider->setFocus(Qt::OtherFocusReason);
    const int start = slider->value();
    PadScript s(w, one);
    s.tap("right");
    QVERIFY(s.run());
    PadScript t(w, two);
    t.tap("right");
    t.tap("right");
    QVERIFY(t.run());
    // One step from the first pad and two from the second: both pads drive the same window.
    QCOMPARE(slider->value(), start + 3);
#endif
}

void TestPadNavigation::promptLabels_data()
{
    // product picks the pad family; onMenu is the bar text with a menu focused, inPopup the text
    // while its list is open.
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("onMenu");
    QTest::addColumn<QString>("inPopup");
#if PM_VIRTUAL_PADS
    QTest::newRow("unknown pad, Xbox letters")
        << int(kProduct) << "Ⓐ Choose  ◀▶ Change  L/R Tabs  Ⓨ Help  ☰ Save" << "Ⓐ Choose  Ⓑ Back";
    QTest::newRow("Xbox") << int(kXboxProduct) << "Ⓐ Choose  ◀▶ Change  LB/RB Tabs  Ⓨ Help  ☰ Save"
                          << "Ⓐ Choose  Ⓑ Back";
    QTest::newRow("PlayStation") << int(kPlayStationProduct) << "✕ Choose  ◀▶ Change  L1/R1 Tabs  △ Help  ☰ Save"
                                 << "✕ Choose  ○ Back";
    // The bottom button is labelled B on a Nintendo pad, the right one A.
    QTest::newRow("Nintendo") << int(kNintendoProduct) << "Ⓑ Choose  ◀▶ Change  L/R Tabs  Ⓧ Help  + Save"
                              << "Ⓑ Choose  Ⓐ Back";
#endif
}

void TestPadNavigation::promptLabels()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    QFETCH(int, product);
    QFETCH(QString, onMenu);
    QFETCH(QString, inPopup);
    MainWindow w;
    VirtualPad pad("Pad", true, Uint16(product));
    NEED_PAD(pad);
    QVERIFY(ready(w));
    auto *bar = w.findChild<PadPromptBar *>();
    QVERIFY(bar);
    // The bar stays hidden until a pad is used.
    QVERIFY(!bar->isVisible());
    byName(w, QStringLiteral("resolutionMenu"))->setFocus(Qt::OtherFocusReason);
    PadScript s(w, pad);
    // Right then left shows the pad is in use and leaves the menu's value where it was.
    s.tap("right");
    s.tap("left");
    QVERIFY(s.run());
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->text(), onMenu);
    // The accessible name carries the same text as the bar shows.
    QCOMPARE(bar->accessibleName(), onMenu);

    PadScript p(w, pad);
    // A opens the list, and the bar switches to the popup prompts; B closes it, and the bar goes
    // back.
    p.tap("A");
    p.until([] { return QApplication::activePopupWidget() != nullptr; });
    QVERIFY(p.run());
    QTRY_COMPARE(bar->text(), inPopup);
    PadScript b(w, pad);
    b.tap("B");
    b.until([] { return QApplication::activePopupWidget() == nullptr; });
    QVERIFY(b.run());
    QTRY_COMPARE(bar->text(), onMenu);
#endif
}

void TestPadNavigation::promptBarFollowsLastInput()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    QVERIFY(ready(w));
    auto *bar = w.findChild<PadPromptBar *>();
    auto *nav = w.findChild<PadNavigator *>();
    auto *menu = byName(w, QStringLiteral("resolutionMenu"));
    menu->setFocus(Qt::OtherFocusReason);

    // Taps left on the focused menu and checks that the bar is shown and the navigator counts the
    // pad as in use.
    const auto padAgain = [&] {
        PadScript s(w, pad);
        s.tap("left");
        QVERIFY(s.run());
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(nav->padInUse());
    };
    padAgain();
    // A keyboard key hides the bar and clears pad use.
    QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(!bar->isVisible());
    QVERIFY(!nav->padInUse());
    padAgain();
    // A mouse click on the tab bar, 5 px in from its corner, hides the bar as well.
    QTest::mouseClick(w.findChild<QTabWidget *>()->tabBar(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!bar->isVisible());
    padAgain();
    // The pad's own keys to a list or dialog are not the keyboard.
    PadScript s(w, pad);
    s.tap("A");
    s.until([] { return QApplication::activePopupWidget() != nullptr; });
    s.tap("down");
    s.tap("B");
    QVERIFY(s.run());
    QVERIFY(bar->isVisible());
#endif
}

void TestPadNavigation::focusFrame()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    MainWindow w;
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    // A small window, so the page has to scroll to reach its last control.
    w.resize(700, 360);
    showPage(w, 2, 1);
    QVERIFY(ready(w));
    w.findChild<QWidget *>(QStringLiteral("pad_a"))->setFocus(Qt::OtherFocusReason);

    // Down to the last control of the page: the frame goes along, round the
    // focused control, and the page scrolls to keep it in sight.
    QPushButton *last = nullptr;
    // Finds the button by its text; if several match, the last one found is used.
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("Reset Controller"))
            last = b;
    }
    QVERIFY(last);
    PadScript s(w, pad);
    s.downTo([last] { return last; });
    QVERIFY(s.run());
    QWidget *f = QApplication::focusWidget();
    QCOMPARE(f, last);
    auto *frame = w.findChild<QWidget *>(QStringLiteral("padFocusFrame"));
    QVERIFY(frame && frame->isVisible());
    // The frame is a child of the focused control and covers its whole rect.
    QCOMPARE(frame->parentWidget(), f);
    QCOMPARE(frame->geometry(), f->rect());
    // Two pixels wide, in the highlight colour, over whatever the control draws.
    const QImage look = f->grab().toImage();
    const QColor highlight = w.palette().color(QPalette::Highlight);
    // Samples the left edge at x 0 and 1, the top at y 0, the right at x width-1 and the bottom at
    // y height-2; for a 100 by 30 control that is (0,15), (1,15), (50,0), (99,15) and (50,28).
    for (const QPoint &p : {QPoint(0, f->height() / 2), QPoint(1, f->height() / 2), QPoint(f->width() / 2, 0),
                            QPoint(f->width() - 1, f->height() / 2), QPoint(f->width() / 2, f->height() - 2)})
        QCOMPARE(look.pixelColor(p).rgb(), highlight.rgb());
    // The control's rect in window coordinates, to compare with the scroll area's viewport.
    const QRect shown(f->mapTo(&w, QPoint(0, 0)), f->size());
    QScrollArea *area = nullptr;
    // Walks up from the control to the nearest scroll area.
    for (QWidget *p = f->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea *>(p);
    QVERIFY(area);
    // The page has scrolled down, and the whole control lies inside the visible viewport.
    QVERIFY(area->verticalScrollBar()->value() > 0);
    const QRect viewport(area->viewport()->mapTo(&w, QPoint(0, 0)), area->viewport()->size());
    QVERIFY2(viewport.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));

    // The mouse takes over: no frame.
    QTest::mouseClick(w.findChild<QTabWidget *>()->tabBar(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!frame->isVisible());
#endif
}

void TestPadNavigation::dataFieldThroughFileDialog()
{
    SKIP_WITHOUT_PADS();
#if PM_VIRTUAL_PADS
    // A folder with one image in it, chosen with the pad alone.
    QTemporaryDir games;
    QVERIFY(games.isValid());
    // A subfolder holding one 64-byte image; the data setting names a file in the temporary folder
    // that is never created.
    QDir(games.path()).mkdir(QStringLiteral("games"));
    writeFile(games.filePath(QStringLiteral("games/derby.iso")), QByteArray(64, 'x'));
    writeFile(iniPath(), QByteArray("[main]\ndata = ") + games.filePath(QStringLiteral("none.iso")).toUtf8() + "\n");
    MainWindow w;
    w.openFile(iniPath());
    VirtualPad pad("Pad");
    NEED_PAD(pad);
    showPage(w, 3);
    QVERIFY(ready(w));
    auto *edit = w.findChild<QLineEdit *>(QStringLiteral("dataEdit"));
    edit->setFocus(Qt::OtherFocusReason);

    PadScript s(w, pad);
    // A opens a menu on the field; down then A picks its second entry, which opens a file dialog.
    s.tap("A");
    s.until([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; });
    s.tap("down");
    s.tap("A");
    s.until([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr; });
    // The window's own dialog, not the desktop's: it has widgets to drive.
    s.until([] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        return d && d->isVisible();
    });
    // R1 through the dialog's fields to its list of files; down to "games",
    // A; then down to the image, A.
    const auto listRows = [] {
        auto *list = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
        return list && list->model() ? list->model()->rowCount(list->rootIndex()) : -1;
    };
    // R1 until the focus is on the dialog's own list or tree of files, past the other fields.
    s.pressUntil(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, [] {
        auto *list = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
        // Past the places on the left, to the folder's own list.
        return list && qobject_cast<QFileDialog *>(list->window())
            && (list->objectName() == QLatin1String("listView") || list->objectName() == QLatin1String("treeView"));
    });
    // Waits for rows, since they appear only once the folder has been read.
    s.until([listRows] { return listRows() > 0; });
    s.tap("down");
    s.tap("A");
    s.until([&games] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Down and A on the list entered the games folder; the dialog's directory confirms it.
        return d && d->directory().path() == games.filePath(QStringLiteral("games"));
    });
    s.until([listRows] { return listRows() > 0; });
    s.tap("down");
    s.tap("A");
    // A on the image accepts the dialog, so no modal widget is left.
    s.until([] { return QApplication::activeModalWidget() == nullptr; });
    QVERIFY(s.run());
    // The field takes the chosen path, and the window turns dirty.
    QTRY_COMPARE(edit->text(), games.filePath(QStringLiteral("games/derby.iso")));
    QCOMPARE(w.windowTitle(), kDirty);
#endif
}

void TestPadNavigation::gameModeMaximised()
{
    // Saved so the attribute can be put back after the game-mode window.
    const bool nativeBefore = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    // With this variable set, the window must open maximised and native dialogs are switched off.
    qputenv("GAMESCOPE_WAYLAND_DISPLAY", "gamescope-0");
    {
        MainWindow w;
        // Called before show, as the normal startup would do.
        w.rememberGeometry();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }
    // The first window is already destroyed at the end of its block; unsetting the variable and
    // restoring the attribute means the second window shows the default.
    qunsetenv("GAMESCOPE_WAYLAND_DISPLAY");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativeBefore);
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!(w.windowState() & Qt::WindowMaximized));
}

// Pictures of the pad at work, for a person to look at: written only when
// PM_PAD_SHOTS names a folder. Under a real X server the whole screen is
// taken, so that menus and dialogs show where they are.
void TestPadNavigation::screenshots()
{
    // Without a folder the test is skipped, whether or not virtual pads are built.
    const QString folder = qEnvironmentVariable("PM_PAD_SHOTS");
    if (folder.isEmpty())
        QSKIP("set PM_PAD_SHOTS to a folder to write the pictures");
#if PM_VIRTUAL_PADS
    // Under xcb, window 0 is the root window, so the whole screen is grabbed; other platforms grab
    // only the widget.
    const bool screen = QGuiApplication::platformName() == QLatin1String("xcb");
    auto shoot = [&](QWidget &w, const QString &name) {
        QTest::qWait(300);
        const QPixmap p = screen ? QGuiApplication::primaryScreen()->grabWindow(0) : w.grab();
        QVERIFY(p.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    };
    // Same file for every picture; pad_b is already bound.
    writeFile(iniPath(), "[display]\n[input]\npad_b = y\n");
    const QList<std::pair<QString, Uint16>> families{{QStringLiteral("xbox"), kXboxProduct},
                                                      {QStringLiteral("playstation"), kPlayStationProduct}};
    // English runs with no translator; other languages load a catalogue from the resources.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        QTranslator catalogue;
        if (language != QLatin1String("en")) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        // Called after every change of translator, and again at the end once the last one is
        // removed.
        Schema::retranslate();
        for (const auto &[family, product] : families) {
            MainWindow w;
            w.openFile(iniPath());
            VirtualPad pad("Pad", true, product);
            NEED_PAD(pad);
            w.resize(1280, 800);
            w.move(0, 0);
            QVERIFY(ready(w));
            PadScript s(w, pad);
            // Three R1 to move across pages, then four downs, before the first picture.
            for (const char *b : {"R1", "R1", "R1", "down", "down", "down", "down"})
                s.tap(QString::fromLatin1(b));
            QVERIFY(s.run());
            shoot(w, QStringLiteral("controller-%1-%2").arg(family, language));

            PadScript d(w, pad);
            d.tap("R1");
            // R1 once more, then the script waits until the data field holds the focus.
            d.until([&w] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String("dataEdit"); });
            d.tap("A");
            d.until([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; });
            d.tap("down");
            // The picture is a step of its own, so it is taken while the menu is still open inside
            // its event loop.
            d.step([&] { shoot(w, QStringLiteral("datamenu-%1-%2").arg(family, language)); return true; });
            d.tap("A");
            d.until([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr; });
            // R1 until the focus reaches the file dialog's own list or tree of files.
            d.pressUntil(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, [] {
                QWidget *f = QApplication::focusWidget();
                return f && (f->objectName() == QLatin1String("listView") || f->objectName() == QLatin1String("treeView"));
            });
            d.tap("down");
            d.tap("down");
            // The dialog itself is passed, so off xcb the picture shows the dialog rather than the
            // window.
            d.step([&] {
                auto *dialog = QApplication::activeModalWidget();
                shoot(*dialog, QStringLiteral("filedialog-%1-%2").arg(family, language));
                return true;
            });
            // B closes the dialog, and the script waits for it to be gone before the window goes
            // out of scope.
            d.tap("B");
            d.until([] { return QApplication::activeModalWidget() == nullptr; });
            QVERIFY(d.run());
        }
        // Removed before the translator is destroyed at the end of this loop body.
        QCoreApplication::removeTranslator(&catalogue);
    }
    Schema::retranslate();
#endif
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestPadNavigation)
#include "tst_padnavigation.moc"
