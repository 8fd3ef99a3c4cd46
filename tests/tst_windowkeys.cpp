/*
 * Checks how the settings window treats the mouse wheel, keyboard shortcuts, F1 help and the
 * Advanced table, by driving a real MainWindow over a temporary ini file. Each test opens its
 * window through window(), often adds a LaterTab holding one of every kind of control, brings a
 * control's tab forward, centres or focuses it, and then sends synthetic wheel, key or help
 * events. It then checks the file on disk, the title, the values and the help panel. The helpers
 * in the anonymous namespace find widgets by label, button text or object name, and EnterOnBoxes
 * answers modal boxes. cleanup empties the directory between tests, and the xdotool tests repeat
 * some checks with real X input.
 */
#include "schema/helptext.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/window/mainwindow.h"
#include "ui/widgets/settingspage.h"

#include "support/windowtest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QMessageBox>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// Stands in for a key capture: it claims every key through ShortcutOverride,
// as a capturing button does.
class Claimer : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // Accepting ShortcutOverride tells Qt that the focused widget wants the key itself, so window
    // shortcuts such as Ctrl+S do not fire while it has the focus. Returning true keeps the event
    // from the base handler; every other event goes to QPushButton.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return QPushButton::event(e);
    }
};

// Built by hand, not from Schema, so it exists only for the LaterTab row. helpKey and
// saveKeyKeepsTypedNumber compare against it.
Setting laterSetting()
{
    Setting s;
    s.key = QStringLiteral("later_key");
    s.section = QStringLiteral("later");
    s.label = QStringLiteral("Later setting");
    s.description = QStringLiteral("Added by a tab built after the window.");
    return s;
}

// A tab added after the window is built, as the tabs still to come will be,
// tall enough to scroll, with one of every kind of control.
struct LaterTab
{
    // area is the scroll area around the page. The other pointers are the controls that the tests
    // focus, roll, type into or press.
    QScrollArea *area = nullptr;
    QComboBox *menu = nullptr;
    QSpinBox *number = nullptr;
    QSlider *slider = nullptr;
    QLineEdit *field = nullptr;
    QComboBox *helped = nullptr;
    QPushButton *button = nullptr;
    Claimer *claimer = nullptr;

    explicit LaterTab(MainWindow &w)
    {
        auto *page = new SettingsPage;
        auto filler = [page](int n) {
            for (int i = 0; i < n; ++i)
                page->addSetting(QStringLiteral("Filler"), new QLabel(QStringLiteral("-")), nullptr);
        };
        // Fourteen label rows above and fourteen below put the controls in the middle of a page
        // taller than the window, so the page can scroll both up and down.
        filler(14);
        menu = new QComboBox;
        menu->addItems({"a", "b", "c", "d", "e"});
        // The menu, number box and slider all start mid-range (index 2 of 5, and 50 of 0–100), so
        // one wheel step either way changes their value.
        menu->setCurrentIndex(2);
        page->addSetting(QStringLiteral("Menu"), menu, nullptr);
        number = new QSpinBox;
        number->setRange(0, 100);
        number->setValue(50);
        page->addSetting(QStringLiteral("Number"), number, nullptr);
        slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        page->addSetting(QStringLiteral("Slider"), slider, nullptr);
        field = new QLineEdit;
        page->addSetting(QStringLiteral("Field"), field, nullptr);
        helped = new QComboBox;
        helped->addItem(QStringLiteral("x"));
        // Only this row gets a help button, taken from the window's own infoFor, so F1 on helped
        // shows laterSetting's help.
        page->addSetting(laterSetting().label, helped, w.infoFor(laterSetting()));
        button = new QPushButton(QStringLiteral("Press me"));
        page->addSetting(QStringLiteral("Button"), button, nullptr);
        claimer = new Claimer(QStringLiteral("Capture"));
        page->addSetting(QStringLiteral("Capture"), claimer, nullptr);
        filler(14);
        page->finish();
        area = page->scrollable();
        // The page is added as a new tab after the existing ones; keys_data reaches it as tab 4.
        w.findChild<SettingsTabs *>()->addTab(area, QStringLiteral("Later"));
    }
};

// The control in the form row labelled with the setting's label: the first
// widget of the row's field that takes the focus.
QWidget *controlOf(MainWindow &w, const QString &key)
{
    // Matches the label text exactly against the schema's label, and takes the first label found
    // whose parent's layout is a QFormLayout holding it. If the field itself takes no focus, the
    // first focusable widget inside it is returned instead. Returns null when nothing matches.
    const QString label = Schema::get(key).label;
    const auto labels = w.findChildren<QLabel *>();
    for (QLabel *l : labels) {
        if (l->text() != label || !l->parentWidget())
            continue;
        auto *form = qobject_cast<QFormLayout *>(l->parentWidget()->layout());
        int row = -1;
        QFormLayout::ItemRole role;
        // The comma operator fills row first and then tests it; a label that is not in this form
        // leaves row at -1.
        if (!form || (form->getWidgetPosition(l, &row, &role), row < 0))
            continue;
        QLayoutItem *item = form->itemAt(row, QFormLayout::FieldRole);
        QWidget *field = item ? item->widget() : nullptr;
        if (!field)
            continue;
        if (field->focusPolicy() != Qt::NoFocus)
            return field;
        const auto inside = field->findChildren<QWidget *>();
        for (QWidget *c : inside) {
            if (c->focusPolicy() != Qt::NoFocus)
                return c;
        }
    }
    return nullptr;
}

// Makes every tab on the way to the widget the current one.
void bringForward(MainWindow &w, QWidget *widget)
{
    // Covers nested tab widgets too, so a page inside a tab inside a tab is made current at every
    // level.
    const auto tabWidgets = w.findChildren<QTabWidget *>();
    for (QTabWidget *t : tabWidgets) {
        for (int i = 0; i < t->count(); ++i) {
            if (t->widget(i)->isAncestorOf(widget))
                t->setCurrentIndex(i);
        }
    }
    // Lets the newly current pages show and lay out before callers map coordinates or set the
    // focus.
    QCoreApplication::processEvents();
}

QScrollArea *areaOf(QWidget *widget)
{
    // Returns the nearest enclosing scroll area, or null. centre and the tests use the result
    // unchecked, so their widgets must sit inside a scroll area.
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(p))
            return area;
    }
    return nullptr;
}

// Scrolls the page so that the widget sits in the middle, with room to
// scroll both ways.
void centre(QWidget *widget)
{
    QScrollArea *area = areaOf(widget);
    QScrollBar *bar = area->verticalScrollBar();
    // y is the widget's vertical middle in page coordinates. Subtracting half the viewport height
    // puts that middle in the middle of the view. For example, a middle at 900 with a viewport of
    // 300 gives a value of 750, and QScrollBar clamps the value to its range.
    const int y = widget->mapTo(area->widget(), QPoint(0, widget->height() / 2)).y();
    bar->setValue(y - area->viewport()->height() / 2);
}

void roll(QWidget *target, int delta)
{
    const QPointF local = QRectF(target->rect()).center();
    // The wheel event sits at the target's centre, with no pixel delta and an angle delta of (0,
    // delta). One notch is 120, and a positive delta rolls up. It is sent straight to the target,
    // so if the control ignores it, Qt passes it on to the parents, where the scroll area can take
    // it.
    QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

QString valueOf(QWidget *control)
{
    // Menus report their index, spin boxes their text, and sliders their value. Any other widget
    // gives an empty string, so two such widgets always compare equal.
    if (auto *menu = qobject_cast<QComboBox *>(control))
        return QString::number(menu->currentIndex());
    if (auto *box = qobject_cast<QAbstractSpinBox *>(control))
        return box->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        return QString::number(slider->value());
    return QString();
}

// As from the keyboard: to the widget with the focus, through the shortcuts.
void press(MainWindow &w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    // When nothing has the focus, the key goes to the window itself, where only its shortcuts can
    // act on it.
    QTest::keyClick(focus ? focus : &w, Qt::Key(key), modifiers);
}

QString panelText(MainWindow &w)
{
    QFrame *panel = openPanel(w);
    // The text of the first label inside the open help panel; an empty string when no panel is
    // open.
    return panel ? panel->findChild<QLabel *>()->text() : QString();
}

QString tipText()
{
    QTextDocument doc;
    // QToolTip::text may hold markup. Rendering it through QTextDocument gives the text a user
    // reads, so markup that was escaped comes back literally and markup that was rendered
    // disappears.
    doc.setHtml(QToolTip::text());
    return doc.toPlainText();
}

QToolButton *advancedToggle(MainWindow &w)
{
    const auto buttons = w.findChildren<QToolButton *>();
    for (QToolButton *b : buttons) {
        // Matches the button's visible text exactly and returns the first one found.
        if (b->text() == QLatin1String("Advanced"))
            return b;
    }
    return nullptr;
}

// The Advanced box of the Game tab, opened; its table.
QTableWidget *openAdvanced(MainWindow &w)
{
    QToolButton *toggle = advancedToggle(w);
    if (!toggle)
        return nullptr;
    bringForward(w, toggle);
    // Checks the toggle rather than clicking it, then waits briefly so the box can show. findChild
    // takes the first table in the window; null comes back when there is none or it is still
    // hidden.
    toggle->setChecked(true);
    auto *table = w.findChild<QTableWidget *>();
    QTest::qWait(20);
    return table && table->isVisible() ? table : nullptr;
}

// As the pointer resting on a cell asks for its tool tip.
void hover(QTableWidget *table, const QModelIndex &index)
{
    const QPoint at = table->visualRect(index).center();
    // The position is in viewport coordinates and the event goes to the viewport, as it would for
    // a real pointer over the cell.
    QHelpEvent tip(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &tip);
}

QPushButton *buttonNamed(MainWindow &w, const QString &text)
{
    const auto buttons = w.findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Three controls of the later tab and one schema control. These names are both the data-row tags
// and the keys wheelTarget switches on; any other name resolves to the aniso control.
const char *const kWheelTargets[] = {"menu", "number box", "slider", "Texture filtering"};

// One of the controls the wheel tests roll over, shown in the middle of its
// page.
QWidget *wheelTarget(MainWindow &w, const LaterTab &later, const QString &name)
{
    // The static_cast gives the conditional's branches a common pointer type.
    QWidget *target = name == QLatin1String("menu") ? later.menu
        : name == QLatin1String("number box")       ? static_cast<QWidget *>(later.number)
        : name == QLatin1String("slider")           ? later.slider
                                                    : controlOf(w, QStringLiteral("aniso"));
    if (target) {
        bringForward(w, target);
        centre(target);
        QCoreApplication::processEvents();
    }
    return target;
}

bool runXdotool(const QStringList &args)
{
    // Blocks until xdotool exits. The result is true only for exit code 0; a program that cannot
    // start gives a negative code.
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// Answers every message box that shows while it lives by pressing Enter in
// it, as a player who takes the box's default would.
class EnterOnBoxes : public QObject
{
public:
    EnterOnBoxes()
    {
        // Every 10 ms, looks for an active modal message box. The timer keeps firing inside the
        // box's own event loop, so the box is answered while exec is still running. Each answered
        // box's title is recorded once per Return press.
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            QWidget *focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
        timer.start(10);
    }

    QStringList titles;

private:
    QTimer timer;
};

// Long enough that the Key column cannot show it whole in a narrow window.
const QString kLongKey = QStringLiteral("experimental_renderer_shadow_cascade_distance_multiplier_abc");
// Each intro also says, on a line of its own, how help is had from the keys.
const QString kKeyboardIntro =
    QStringLiteral("Click a binding and press the key you want. Escape cancels.\nF1 explains the focused setting.");
const QString kPadIntro = QStringLiteral("Choose which button on your controller each GameCube button should come "
                                         "from.\nF1 explains the focused setting.");

// The help button beside the label or button that shows the text.
InfoButton *helpBeside(MainWindow &w, const QString &text)
{
    // Takes the first label or button whose text is exactly text, then looks for an InfoButton
    // that is a direct child of that widget's parent. The result is null when there is none.
    const auto widgets = w.findChildren<QWidget *>();
    for (QWidget *x : widgets) {
        auto *label = qobject_cast<QLabel *>(x);
        auto *button = qobject_cast<QAbstractButton *>(x);
        if ((label && label->text() == text) || (button && button->text() == text))
            return x->parentWidget()->findChild<InfoButton *>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void wheelNeverGivesFocus();
    void wheel_data();
    void wheel();
    void keys_data();
    void keys();
    void saveKeyKeepsOpenCellEdit();
    void saveKeyKeepsTypedNumber();
    void helpKey_data();
    void helpKey();
    void panelCloses_data();
    void panelCloses();
    void advancedColumns_data();
    void advancedColumns();
    void advancedTipsArePlainText();
    void advancedToggleShowsFocus();
    void advancedOpensIntoView();

    // Under a real X server only (tst_windowkeys_xvfb).
    void xdotoolWheel_data();
    void xdotoolWheel();
    void xdotoolKeys();

private:
    // A window on the given file, shown, active, with a later tab added.
    std::unique_ptr<MainWindow> window(const QByteArray &file, QSize size = QSize(640, 340));

    // Holds pellmell.ini for every test; cleanup empties it between tests.
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("pellmell.ini")); }
};

void TestWindowKeys::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestWindowKeys::cleanup()
{
    // Removing and recreating the directory means the next test writes pellmell.ini into an empty
    // folder.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<MainWindow> TestWindowKeys::window(const QByteArray &file, QSize size)
{
    writeFile(iniPath(), file);
    auto w = std::make_unique<MainWindow>();
    w->openFile(iniPath());
    // An invalid size, such as the default-constructed QSize in advancedColumns_data, keeps the
    // window's own size.
    if (size.isValid())
        w->resize(size);
    w->show();
    w->activateWindow();
    // A window that never becomes active only draws a warning, so the test goes on and its own
    // checks decide the outcome.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the window did not become active");
    return w;
}

void TestWindowKeys::wheelNeverGivesFocus()
{
    auto w = window("");
    LaterTab later(*w);
    // Every page is shown once, so every control has met the window.
    const auto tabWidgets = w->findChildren<QTabWidget *>();
    int checked = 0;
    for (QTabWidget *t : tabWidgets) {
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const auto widgets = w->findChildren<QWidget *>();
            for (QWidget *c : widgets) {
                const bool control = qobject_cast<QComboBox *>(c) || qobject_cast<QAbstractSpinBox *>(c)
                    || (qobject_cast<QAbstractSlider *>(c) && !qobject_cast<QScrollBar *>(c));
                if (!control || !c->isVisible())
                    continue;
                ++checked;
                // WheelFocus includes every bit of StrongFocus, so the whole mask is compared.
                // StrongFocus (0xb) passes, because 0xb & 0xf ≠ 0xf; WheelFocus (0xf) fails.
                QVERIFY2((c->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus, qPrintable(c->metaObject()->className()));
                QVERIFY(c->focusPolicy() & Qt::ClickFocus);
                QVERIFY(c->focusPolicy() & Qt::TabFocus);
            }
        }
    }
    // At least five controls shows that the walk really reached the pages and the later tab.
    QVERIFY(checked >= 5);
}

void TestWindowKeys::wheel_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");
    for (const char *c : kWheelTargets) {
        QTest::newRow(qPrintable(QStringLiteral("%1, no focus").arg(QLatin1String(c)))) << c << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, focus").arg(QLatin1String(c)))) << c << true;
    }
}

void TestWindowKeys::wheel()
{
    QFETCH(QString, control);
    QFETCH(bool, focused);
    auto w = window("[display]\naniso = 4\n");
    LaterTab later(*w);
    QWidget *target = wheelTarget(*w, later, control);
    QVERIFY(target);
    QScrollBar *bar = areaOf(target)->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the page must be able to scroll");
    // Towards where the page has room; every control is mid-range.
    const int delta = bar->value() > 0 ? 120 : -120;
    if (focused) {
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
    }
    const QString before = valueOf(target);
    const int scrolled = bar->value();

    roll(target, delta);

    // Exactly one of the two moves: a focused control takes the wheel and the page stays, and an
    // unfocused one leaves the wheel to the page.
    QCOMPARE(valueOf(target) != before, focused);
    QCOMPARE(bar->value() != scrolled, !focused);
    // Without the focus no value changed, so the window must still count as unchanged.
    if (!focused)
        QCOMPARE(w->windowTitle(), kClean);
}

void TestWindowKeys::keys_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");

    const int ctrl = int(Qt::ControlModifier);
    // Tabs 0 to 4, where tab 4 is the LaterTab. An empty focus means the key goes wherever the
    // focus lands after the tab switch.
    for (int tab = 0; tab < 5; ++tab)
        QTest::newRow(qPrintable(QStringLiteral("Ctrl+S on tab %1").arg(tab))) << tab << "" << int(Qt::Key_S) << ctrl
                                                                             << "saved";
    QTest::newRow("Ctrl+S in a menu") << 0 << "menu" << int(Qt::Key_S) << ctrl << "saved";
    QTest::newRow("Return on Save") << 0 << "Save" << int(Qt::Key_Return) << 0 << "saved";
    QTest::newRow("keypad Enter on Save") << 0 << "Save" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "saved";
    QTest::newRow("Return on Revert") << 0 << "Revert" << int(Qt::Key_Return) << 0 << "reverted";
    QTest::newRow("Return on a later button") << 4 << "button" << int(Qt::Key_Return) << 0 << "clicked";
    QTest::newRow("Return in a menu") << 0 << "menu" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("Return in a field") << 4 << "field" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("Return while capturing") << 4 << "capture" << int(Qt::Key_Return) << 0 << "nothing";
    // The question's default answer is No, so Enter resets nothing.
    QTest::newRow("Return on Reset to Defaults") << 0 << "Reset" << int(Qt::Key_Return) << 0 << "nothing";
    QTest::newRow("Ctrl+S while capturing") << 4 << "capture" << int(Qt::Key_S) << ctrl << "nothing";
}

void TestWindowKeys::keys()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);

    const QByteArray file = "[display]\naniso = 4\n";
    auto w = window(file);
    LaterTab later(*w);
    QSignalSpy clicks(later.button, &QPushButton::clicked);
    QSignalSpy captured(later.claimer, &QPushButton::clicked);
    w->findChild<SettingsTabs *>()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    // Makes the window dirty before the key, so a save shows on disk as aniso = 8 and a revert
    // brings back 4.
    QVERIFY(w->setValueByKey(QStringLiteral("aniso"), QStringLiteral("8")));
    QCOMPARE(w->windowTitle(), kDirty);

    // Maps keys_data's focus names to widgets; value() gives null for the empty name, so no focus
    // is set for those rows.
    const QHash<QString, QWidget *> targets{{"menu", controlOf(*w, QStringLiteral("aniso"))},
                                            {"button", later.button},
                                            {"field", later.field},
                                            {"capture", later.claimer},
                                            {"Save", buttonNamed(*w, QStringLiteral("Save"))},
                                            {"Revert", buttonNamed(*w, QStringLiteral("Revert"))},
                                            {"Reset", buttonNamed(*w, QStringLiteral("Reset to Defaults"))}};
    QWidget *target = targets.value(focus);
    // Created before the key press, so the question that Reset to Defaults raises gets its Return.
    EnterOnBoxes boxes;
    if (!focus.isEmpty()) {
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
    }

    press(*w, key, Qt::KeyboardModifiers(modifiers));

    // Whatever the key did, the focus is where it was. After a box, the
    // window's own focus is: the offscreen platform does not hand the
    // activation back to the window.
    if (target)
        QTRY_VERIFY(focus == QLatin1String("Reset") ? w->focusWidget() == target : target->hasFocus());
    const bool saved = outcome == QLatin1String("saved");
    // The file changes only when the row saved. In every other case it still holds what window()
    // wrote.
    QCOMPARE(readFile(iniPath()), saved ? QByteArray("[display]\naniso = 8\n") : file);
    QCOMPARE(w->windowTitle(), saved || outcome == QLatin1String("reverted") ? kClean : kDirty);
    QCOMPARE(w->valueByKey(QStringLiteral("aniso")), outcome == QLatin1String("reverted") ? "4" : "8");
    QCOMPARE(clicks.count(), outcome == QLatin1String("clicked") ? 1 : 0);
    // The capture button never reports a click, whatever the row, even when it holds the focus
    // while Return is pressed.
    QCOMPARE(captured.count(), 0);
    QCOMPARE(boxes.titles, focus == QLatin1String("Reset") ? QStringList{"Reset to Defaults"} : QStringList());
}

// Typed into a cell and saved from the keyboard, the value is not left
// behind in the editor.
void TestWindowKeys::saveKeyKeepsOpenCellEdit()
{
    auto w = window("[advanced]\nfoo = 1\n");
    QTableWidget *table = openAdvanced(*w);
    QVERIFY(table);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("foo"));
    table->setFocus();
    // Opens the line-edit editor in the value cell of row 0, inside the table's viewport.
    table->editItem(table->item(0, 1));
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7"));

    // Ctrl+S arrives while the editor is still open with 7 typed. foo = 7 on disk shows the edit
    // was committed before the write.
    press(*w, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(readFile(iniPath()), QByteArray("[advanced]\nfoo = 7\n"));
    QCOMPARE(w->windowTitle(), kClean);
    QVERIFY(table->hasFocus());
}

// A number box that reads its text only when left, as a click on Save
// would make it.
void TestWindowKeys::saveKeyKeepsTypedNumber()
{
    auto w = window("[later]\n");
    LaterTab later(*w);
    QSpinBox *box = later.number;
    // Without keyboard tracking, the value stays 50 while 77 is typed, and the next check confirms
    // that.
    box->setKeyboardTracking(false);
    // Ties the number box to later_key through a getter and a setter, so a save writes whatever
    // box->value() returns.
    w->registerControl(laterSetting(), [box] { return QString::number(box->value()); },
                       [box](const QString &value) { box->setValue(value.toInt()); });
    bringForward(*w, box);
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("77"));
    QCOMPARE(box->value(), 50);

    // The file showing 77 means the save made the box interpret its typed text before reading it.
    press(*w, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(readFile(iniPath()), QByteArray("[later]\nlater_key = 77\n"));
    QVERIFY(box->hasFocus());
}

void TestWindowKeys::helpKey_data()
{
    // The help column is a schema key, or empty for no panel at all, or own:key|description for a
    // control with help of its own, or beside:text for the help button beside that label or
    // button.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("help");
    QTest::newRow("menu") << "aniso" << "aniso";
    QTest::newRow("menu beside a number box") << "res_scale" << "res_scale";
    QTest::newRow("switch on another tab") << "audio" << "audio";
    QTest::newRow("row of a later tab") << "later" << "later_key";
    QTest::newRow("button without help") << "Save" << "";
    QTest::newRow("field without help") << "field" << "";
    // A binding of a grid has no help button, but help of its own.
    QTest::newRow("key button") << "key:key_a" << "own:key_a|The key for A.";
    QTest::newRow("key button in another group") << "key:key_cstick_left"
                                                 << "own:key_cstick_left|The key for C-stick Left.";
    QTest::newRow("pad menu") << "pad:pad_start" << "own:pad_start|The controller button for Start.";
    QTest::newRow("pad menu of a trigger") << "pad:pad_l" << "own:pad_l|The controller button for L.";
    QTest::newRow("pad menu of the d-pad") << "pad:pad_dpad_up" << "own:pad_dpad_up|The controller button for D-pad Up.";
    QTest::newRow("slider") << "pad_deadzone" << "pad_deadzone";
    QTest::newRow("switch on a page with help") << "keyboard" << "keyboard";
    QTest::newRow("Advanced table") << "table" << "beside:Advanced";
    QTest::newRow("Advanced toggle") << "toggle" << "beside:Advanced";
}

void TestWindowKeys::helpKey()
{
    QFETCH(QString, focus);
    QFETCH(QString, help);
    auto w = window("[advanced]\nfoo = 1\n");
    LaterTab later(*w);
    QTableWidget *table = focus == QLatin1String("table") ? openAdvanced(*w) : nullptr;
    QWidget *target = focus == QLatin1String("later") ? later.helped
        : focus == QLatin1String("field")             ? static_cast<QWidget *>(later.field)
        : focus == QLatin1String("Save")              ? buttonNamed(*w, focus)
        : focus == QLatin1String("table")             ? table
        : focus == QLatin1String("toggle")            ? advancedToggle(*w)
        : focus.startsWith(QLatin1String("key:"))     ? WindowTest::keyButton(*w, focus.mid(4))
        : focus.startsWith(QLatin1String("pad:"))     ? w->findChild<QComboBox *>(focus.mid(4))
                                                      : controlOf(*w, focus);
    QVERIFY(target);
    bringForward(*w, target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());

    press(*w, Qt::Key_F1);
    QCoreApplication::processEvents();

    if (help.isEmpty()) {
        QVERIFY(!openPanel(*w));
        return;
    }
    if (help.startsWith(QLatin1String("own:"))) {
        Setting own;
        // For own:key_a|The key for A., mid(4) starts at key_a, so section 0 is key_a; section 1
        // of the whole string is The key for A.
        own.key = help.mid(4).section(QLatin1Char('|'), 0, 0);
        own.description = help.section(QLatin1Char('|'), 1);
        QCOMPARE(panelText(*w), HelpText::popover(own, false));
        // The panel names the setting's environment variable, built from PELLMELL_ and the key in
        // upper case.
        QVERIFY(panelText(*w).contains(QStringLiteral("PELLMELL_") + own.key.toUpper()));
        // Beside the control, not over it.
        const QRect control(target->mapTo(w.get(), QPoint(0, 0)), target->size());
        QVERIFY(!openPanel(*w)->geometry().intersects(control));
        // The page's own help is about every row and names none of them.
        for (const QString &intro : {kKeyboardIntro, kPadIntro})
            QVERIFY(!helpBeside(*w, intro)->toolTip().contains(QStringLiteral("pellmell.ini")));
    } else if (help.startsWith(QLatin1String("beside:"))) {
        InfoButton *button = helpBeside(*w, help.mid(7));
        QVERIFY(button);
        QCOMPARE(panelText(*w), button->toolTip());
    } else {
        // later_key exists only in laterSetting, not in the Schema.
        const Setting setting = help == QLatin1String("later_key") ? laterSetting() : Schema::get(help);
        QCOMPARE(panelText(*w), HelpText::popover(setting, false));
    }
    // The focus stays where it was, and Escape closes the panel as ever.
    QVERIFY(target->hasFocus());
    press(*w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!openPanel(*w));
}

void TestWindowKeys::panelCloses_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("another tab") << "tab" << true;
    QTest::newRow("Ctrl+Tab") << "ctrl+tab" << true;
    QTest::newRow("page scrolled") << "scroll" << true;
    QTest::newRow("page scrolled by the wheel") << "wheel" << true;
    QTest::newRow("window moved") << "move" << true;
    QTest::newRow("a control on another tab changes") << "edit" << false;
}

void TestWindowKeys::panelCloses()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);
    auto w = window("");
    QWidget *menu = controlOf(*w, QStringLiteral("aniso"));
    QVERIFY(menu);
    bringForward(*w, menu);
    centre(menu);
    menu->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(menu->hasFocus());
    // Opens the panel directly for aniso, with no F1 press.
    QVERIFY(w->showHelpFor(QStringLiteral("aniso")));
    QCoreApplication::processEvents();
    QVERIFY(openPanel(*w));

    QScrollBar *bar = areaOf(menu)->verticalScrollBar();
    if (action == QLatin1String("tab"))
        w->findChild<SettingsTabs *>()->setCurrentIndex(1);
    else if (action == QLatin1String("ctrl+tab")) {
        // From a check box: a menu takes Ctrl+Tab for its type-ahead search.
        auto *box = areaOf(menu)->widget()->findChild<QCheckBox *>();
        QVERIFY(box);
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(openPanel(*w));
        press(*w, Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab from the first tab must land on the second one.
        QCOMPARE(w->findChild<SettingsTabs *>()->currentIndex(), 1);
    }
    else if (action == QLatin1String("scroll"))
        bar->setValue(bar->value() + 30);
    else if (action == QLatin1String("wheel"))
        roll(areaOf(menu)->viewport(), -120);
    else if (action == QLatin1String("move"))
        w->move(w->pos() + QPoint(40, 30));
    else
        QVERIFY(w->setValueByKey(QStringLiteral("audio"), QStringLiteral("0")));

    if (closes) {
        QTRY_VERIFY(!openPanel(*w));
    } else {
        // There is nothing to poll for in the negative case, so this waits a fixed 50 ms and then
        // checks that the panel is still open.
        QTest::qWait(50);
        QVERIFY(openPanel(*w));
    }
}

void TestWindowKeys::advancedColumns_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("default size") << QSize();
    QTest::newRow("narrow") << QSize(440, 480);
    QTest::newRow("wide") << QSize(1200, 600);
}

void TestWindowKeys::advancedColumns()
{
    QFETCH(QSize, size);
    // Two rows: the long key first, then a short key that always fits.
    auto w = window("[advanced]\n" + kLongKey.toLatin1() + " = 1.25\nshort = yes\n", size);
    QTableWidget *table = openAdvanced(*w);
    QVERIFY(table);

    QHeaderView *header = table->horizontalHeader();
    const int key = table->columnWidth(0);
    const int value = table->columnWidth(1);
    const int state = table->columnWidth(2);
    // Nothing scrolls sideways and no heading is cut.
    QVERIFY2(key + value + state <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1+%2+%3 > %4").arg(key).arg(value).arg(state).arg(table->viewport()->width())));
    for (int c = 0; c < 3; ++c)
        QVERIFY2(table->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(QString::number(c)));

    const QModelIndex longKey = table->model()->index(0, 0);
    QCOMPARE(longKey.data().toString(), kLongKey);
    const bool fits = table->sizeHintForIndex(longKey).width() <= key;
    // The Value column is never the one that gives way to a long key.
    if (!fits)
        QVERIFY2(value >= key, qPrintable(QStringLiteral("value %1, key %2").arg(value).arg(key)));

    // A key cut short shows whole in its tool tip; a key that fits needs none.
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        hover(table, index);
        const bool cut = table->sizeHintForIndex(index).width() > key;
        // Only row 0 can be cut, and only when the long key does not fit the Key column.
        QCOMPARE(cut, row == 0 && !fits);
        if (cut)
            QTRY_COMPARE(tipText(), kLongKey);
        else
            QTRY_VERIFY(!QToolTip::isVisible());
    }
}

void TestWindowKeys::advancedTipsArePlainText()
{
    // A commented-out key appears in the table as off, with the suggested value shown beside it.
    auto w = window("[advanced]\n# odd = <b>2</b>\n", QSize(900, 600));
    QTableWidget *table = openAdvanced(*w);
    QVERIFY(table);
    const QModelIndex state = table->model()->index(0, 2);
    QCOMPARE(state.data().toString(), QStringLiteral("off (suggests <b>2</b>)"));
    hover(table, state);
    // Had the tip been rendered as rich text, tipText would return 2 without the tags; equality
    // shows the markup was escaped.
    QTRY_COMPARE(tipText(), QStringLiteral("off (suggests <b>2</b>)"));
}

void TestWindowKeys::advancedToggleShowsFocus()
{
    auto w = window("");
    QToolButton *toggle = advancedToggle(*w);
    QVERIFY(toggle);
    bringForward(*w, toggle);
    QVERIFY(toggle->focusPolicy() & Qt::TabFocus);
    QWidget *other = buttonNamed(*w, QStringLiteral("Save"));
    // Save takes the focus first, so the first grab shows the toggle without it.
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QImage plain = toggle->grab().toImage();

    toggle->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(toggle->hasFocus());
    const QImage focused = toggle->grab().toImage();

    QCOMPARE(focused.size(), plain.size());
    // The images differ only if focusing the toggle changed how it is drawn.
    QVERIFY(focused != plain);
}

void TestWindowKeys::advancedOpensIntoView()
{
    // The table opens at the foot of a page taller than the window.
    auto w = window("[advanced]\nfoo = 1\n", QSize(640, 400));
    QTableWidget *table = openAdvanced(*w);
    QVERIFY(table);
    QTRY_VERIFY(!table->visibleRegion().isEmpty());
    const QRect shown = table->visibleRegion().boundingRect();
    // Most of it, not a sliver at the edge.
    QVERIFY2(shown.height() >= std::min(table->height(), 80), qPrintable(QString::number(shown.height())));
}

void TestWindowKeys::xdotoolWheel_data()
{
    QTest::addColumn<QString>("control");
    for (const char *c : kWheelTargets)
        QTest::newRow(c) << c;
}

void TestWindowKeys::xdotoolWheel()
{
    QFETCH(QString, control);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server; tst_windowkeys_xvfb runs this under Xvfb");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");

    auto w = window("[display]\naniso = 4\n");
    LaterTab later(*w);
    QWidget *target = wheelTarget(*w, later, control);
    QVERIFY(target);
    QScrollBar *bar = areaOf(target)->verticalScrollBar();
    // Wheel down where the page has room below, else up.
    const bool down = bar->value() < bar->maximum();
    const QString wheel = down ? QStringLiteral("5") : QStringLiteral("4");

    // Rolled over the control without the focus: the page scrolls, the
    // control keeps its value and does not take the focus.
    const QPoint at = target->mapToGlobal(target->rect().center());
    const QString before = valueOf(target);
    const int scrolled = bar->value();
    QVERIFY(runXdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}));
    QVERIFY(runXdotool({"click", wheel}));
    QTRY_VERIFY(bar->value() != scrolled);
    QCOMPARE(valueOf(target), before);
    QVERIFY(!target->hasFocus());
    QCOMPARE(w->windowTitle(), kClean);

    // With the focus the control takes the wheel and the page stays put.
    centre(target);
    QCoreApplication::processEvents();
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    const QPoint again = target->mapToGlobal(target->rect().center());
    const int still = bar->value();
    QVERIFY(runXdotool({"mousemove", QString::number(again.x()), QString::number(again.y())}));
    QVERIFY(runXdotool({"click", wheel}));
    // before is still the starting value, since the first half confirmed the control did not
    // change.
    QTRY_VERIFY(valueOf(target) != before);
    QCOMPARE(bar->value(), still);
}

void TestWindowKeys::xdotoolKeys()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server; tst_windowkeys_xvfb runs this under Xvfb");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");

    auto w = window("[display]\naniso = 4\n");
    QWidget *menu = controlOf(*w, QStringLiteral("aniso"));
    bringForward(*w, menu);
    menu->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(menu->hasFocus());

    // F1 opens the focused setting's help; Escape closes it.
    QVERIFY(runXdotool({"key", "F1"}));
    QTRY_COMPARE(panelText(*w), HelpText::popover(Schema::get(QStringLiteral("aniso")), false));
    QVERIFY(runXdotool({"key", "Escape"}));
    QTRY_VERIFY(!openPanel(*w));

    // Ctrl+S saves from a menu.
    QVERIFY(w->setValueByKey(QStringLiteral("aniso"), QStringLiteral("8")));
    QVERIFY(runXdotool({"key", "ctrl+s"}));
    // aniso = 8 is now the saved value, so the Revert step later must bring back 8, not 4.
    QTRY_COMPARE(readFile(iniPath()), QByteArray("[display]\naniso = 8\n"));
    QCOMPARE(w->windowTitle(), kClean);

    // F1 on a key button, whose row has no help button, opens its own help.
    QWidget *key = WindowTest::keyButton(*w, QStringLiteral("key_a"));
    bringForward(*w, key);
    key->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(key->hasFocus());
    QVERIFY(runXdotool({"key", "F1"}));
    QTRY_VERIFY(panelText(*w).contains(QStringLiteral("The key for A.")));
    QVERIFY(key->hasFocus());
    QVERIFY(runXdotool({"key", "Escape"}));
    QTRY_VERIFY(!openPanel(*w));
    // The binding is unchanged, so neither F1 nor Escape was taken as a new key.
    QCOMPARE(w->valueByKey(QStringLiteral("key_a")), QStringLiteral("X"));

    // Return on the focused Revert button presses it.
    QVERIFY(w->setValueByKey(QStringLiteral("aniso"), QStringLiteral("16")));
    QPushButton *revert = buttonNamed(*w, QStringLiteral("Revert"));
    revert->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(revert->hasFocus());
    QVERIFY(runXdotool({"key", "Return"}));
    // Revert goes back to the file saved above, so aniso returns from 16 to 8.
    QTRY_COMPARE(w->valueByKey(QStringLiteral("aniso")), QStringLiteral("8"));
    QCOMPARE(w->windowTitle(), kClean);
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
