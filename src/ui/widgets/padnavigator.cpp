#include "ui/widgets/padnavigator.h"

#include "ui/widgets/bindingmenu.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/keycapturebutton.h"
#include "ui/widgets/padpromptbar.h"
#include "ui/widgets/padwidgets.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Past half-way a stick steers; it lets go below this, so that a stick
// held near half does not flicker between steering and not.
constexpr double kStickOn = 0.5;
constexpr double kStickOff = 0.4;
// Where a stick counts as resting.
constexpr double kCentre = 0.25;
// How far the mouse must travel to take the window back from the pad.
constexpr int kMouseSlack = 8;

// The frame round the focused control: a child of the control itself, so
// that it scrolls and clips with it and needs no following.
class FocusFrame : public QWidget
{
public:
    FocusFrame()
    {
        setObjectName(QStringLiteral("padFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    QColor colour;
    QColor inner;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(colour, 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        // A hairline of the base colour inside it, so that the frame still
        // reads on a selected row, which is drawn in the highlight colour too.
        p.setPen(QPen(inner, 1));
        p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

bool isScrollContainer(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QAbstractItemView *>(w)
        && !qobject_cast<const QTextEdit *>(w) && !qobject_cast<const QPlainTextEdit *>(w);
}

// A widget the focus stops at; anything else is looked into.
bool isControl(const QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled())
        return false;
    if (qobject_cast<const QTabWidget *>(w) || qobject_cast<const QTabBar *>(w) || qobject_cast<const QScrollBar *>(w)
        || qobject_cast<const QStackedWidget *>(w) || isScrollContainer(w))
        return false;
    if (auto *group = qobject_cast<const QGroupBox *>(w); group && !group->isCheckable())
        return false;
    return true;
}

// The children of parent as they are read: in rows from the top, each row
// from the left. A child joins a row when it starts above the middle of the
// row's first child, so fields of different heights side by side stay one
// row and boxes of a grid are read box by box.
QList<QWidget *> inReadingOrder(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && w->isVisible() && w->objectName() != QLatin1String("padFocusFrame"))
            children << w;
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget *a, const QWidget *b) { return a->geometry().top() < b->geometry().top(); });
    QList<QWidget *> ordered;
    for (qsizetype i = 0; i < children.size();) {
        const int middle = children.at(i)->geometry().center().y();
        qsizetype end = i + 1;
        while (end < children.size() && children.at(end)->geometry().top() <= middle)
            ++end;
        QList<QWidget *> row = children.mid(i, end - i);
        std::stable_sort(row.begin(), row.end(),
                         [](const QWidget *a, const QWidget *b) { return a->geometry().left() < b->geometry().left(); });
        ordered << row;
        i = end;
    }
    return ordered;
}

void collect(const QWidget *parent, QList<QWidget *> &out)
{
    for (QWidget *w : inReadingOrder(parent)) {
        if (isControl(w))
            out << w;
        else
            collect(w, out);
    }
}

// The value a press left or right changes, in place.
bool hasValue(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w))
        return true;
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return true;
    auto *tool = qobject_cast<const QToolButton *>(w);
    return tool && tool->isCheckable();
}

bool capturesSomething(const QWidget *w)
{
    return qobject_cast<const KeyCaptureButton *>(w) || qobject_cast<const PadCaptureButton *>(w);
}

QString keyText(int key)
{
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    default:
        return QString();
    }
}

} // namespace

PadNavigator::PadNavigator(QWidget *window, PadInput *pads)
    : QObject(window)
    , window(window)
    , pads(pads)
{
    // Key-like repeat keeps its pace; a coarse timer may run 5% early.
    repeater.setTimerType(Qt::PreciseTimer);
    connect(&repeater, &QTimer::timeout, this, &PadNavigator::repeat);
    connect(pads, &PadInput::button, this, &PadNavigator::onButton);
    connect(pads, &PadInput::axisMoved, this, &PadNavigator::onAxis);
    connect(pads, &PadInput::padRemoved, this, &PadNavigator::onPadRemoved);
    // A pad's stick is judged as it comes: resting past half, it is stuck.
    auto meetPads = [this] {
        for (int id : this->pads->padIds())
            state(id);
    };
    connect(pads, &PadInput::padsChanged, this, meetPads);
    meetPads();
    // Looked at once the change has settled: the focus also moves while a
    // dialog is being taken apart.
    refresher.setSingleShot(true);
    refresher.setInterval(0);
    connect(&refresher, &QTimer::timeout, this, [this] {
        updateFrame();
        updatePrompts();
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (inUse)
            refresher.start();
    });
    qApp->installEventFilter(this);
}

PadNavigator::~PadNavigator()
{
    qApp->removeEventFilter(this);
    if (inUse)
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativeDialogsWere);
    delete frame.data();
}

void PadNavigator::setActivator(QWidget *widget, std::function<void()> activate)
{
    activators.insert(widget, std::move(activate));
    connect(widget, &QObject::destroyed, this, [this, widget] { activators.remove(widget); });
}

void PadNavigator::setPromptBar(PadPromptBar *promptBar)
{
    bar = promptBar;
    if (bar)
        bar->setVisible(inUse);
    updatePrompts();
}

PadNavigator::PadState &PadNavigator::state(int pad)
{
    auto it = states.find(pad);
    if (it == states.end()) {
        PadState s;
        s.stickArmed = std::abs(pads->axisOf(pad, PadInput::LeftX)) < kCentre
            && std::abs(pads->axisOf(pad, PadInput::LeftY)) < kCentre;
        it = states.insert(pad, s);
    }
    return *it;
}

void PadNavigator::onPadRemoved(int pad)
{
    states.remove(pad);
    if (repeatFrom.pad == pad)
        stopRepeat();
}

void PadNavigator::padUsed(int pad)
{
    const PadInput::Family f = pads->family(pad);
    const bool changed = f != lastFamily;
    lastFamily = f;
    setInUse(true);
    if (changed)
        updatePrompts();
}

void PadNavigator::onAxis(int pad, int axis, double)
{
    if (axis != PadInput::LeftX && axis != PadInput::LeftY)
        return;
    PadState &s = state(pad);
    const double x = pads->axisOf(pad, PadInput::LeftX);
    const double y = pads->axisOf(pad, PadInput::LeftY);
    const double far = std::max(std::abs(x), std::abs(y));
    if (!s.stickArmed) {
        s.stickArmed = far < kCentre;
        return;
    }
    Direction d = NoDirection;
    if (far > kStickOn)
        d = std::abs(y) >= std::abs(x) ? (y < 0 ? Up : Down) : (x < 0 ? Left : Right);
    else if (far > kStickOff)
        d = s.stick;
    if (d == s.stick)
        return;
    s.stick = d;
    if (d == NoDirection) {
        release({pad, true});
        return;
    }
    padUsed(pad);
    press(d, {pad, true});
}

void PadNavigator::onButton(int pad, int button, bool down)
{
    static const QHash<int, Direction> dpad{{PadInput::DpadUp, Up},
                                           {PadInput::DpadDown, Down},
                                           {PadInput::DpadLeft, Left},
                                           {PadInput::DpadRight, Right}};
    const Direction d = dpad.value(button, NoDirection);
    if (!down) {
        if (d != NoDirection && repeating == d)
            release({pad, false});
        return;
    }
    if (button == PadInput::Guide || button == PadInput::Back)
        return;
    padUsed(pad);
    if (d != NoDirection) {
        press(d, {pad, false});
        return;
    }

    QWidget *target = nullptr;
    const Context c = context(&target);
    if (c == Context::None)
        return;
    // A key capture waits for the keyboard: the pad can only call it off.
    QWidget *keyCapture = nullptr;
    if (waitingCapture(&keyCapture)) {
        if (keyCapture && button == PadInput::B)
            static_cast<KeyCaptureButton *>(keyCapture)->endCapture();
        updatePrompts();
        return;
    }

    switch (button) {
    case PadInput::A:
        activate();
        break;
    case PadInput::B:
        back();
        break;
    case PadInput::X:
        option();
        break;
    case PadInput::Y:
        if (c != Context::Window)
            break;
        if (InfoButton::panelOpen())
            InfoButton::closePanel();
        else
            emit helpRequested();
        break;
    case PadInput::Start:
        if (c == Context::Window)
            emit saveRequested();
        break;
    case PadInput::LeftShoulder:
    case PadInput::RightShoulder: {
        const bool next = button == PadInput::RightShoulder;
        if (c == Context::Window) {
            emit pageStep(next ? 1 : -1);
        } else if (c == Context::Dialog) {
            if (QWidget *f = QApplication::focusWidget())
                sendKey(f, next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
        }
        break;
    }
    default:
        break;
    }
    updateFrame();
    updatePrompts();
}

void PadNavigator::press(Direction d, const Source &from)
{
    QWidget *target = nullptr;
    if (context(&target) == Context::None || waitingCapture(nullptr))
        return;
    repeating = d;
    repeatFrom = from;
    repeater.start(kFirstRepeat);
    move(d);
}

void PadNavigator::release(const Source &from)
{
    if (repeatFrom == from)
        stopRepeat();
}

void PadNavigator::stopRepeat()
{
    repeater.stop();
    repeating = NoDirection;
    repeatFrom = {-1, false};
}

void PadNavigator::repeat()
{
    QWidget *target = nullptr;
    if (repeating == NoDirection || context(&target) == Context::None || waitingCapture(nullptr)) {
        stopRepeat();
        return;
    }
    if (repeater.interval() != kRepeat)
        repeater.start(kRepeat);
    move(repeating);
}

bool PadNavigator::belongs(const QWidget *w) const
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p == window)
            return true;
    }
    return false;
}

PadNavigator::Context PadNavigator::context(QWidget **target) const
{
    *target = nullptr;
    if (QWidget *popup = QApplication::activePopupWidget()) {
        *target = popup;
        return belongs(popup) ? Context::Popup : Context::None;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window) {
        *target = modal;
        return belongs(modal) ? Context::Dialog : Context::None;
    }
    QWidget *active = QApplication::activeWindow();
    if (active == window) {
        *target = window;
        return Context::Window;
    }
    if (active && belongs(active)) {
        *target = active;
        return Context::Dialog;
    }
    return Context::None;
}

bool PadNavigator::waitingCapture(QWidget **keyCapture) const
{
    QWidget *f = QApplication::focusWidget();
    if (auto *key = qobject_cast<KeyCaptureButton *>(f); key && key->isCapturing() && belongs(key)) {
        if (keyCapture)
            *keyCapture = key;
        return true;
    }
    // A pad capture holds the focus while it waits; losing it ends the wait.
    auto *pad = qobject_cast<PadCaptureButton *>(f);
    return pad && pad->capturing() && belongs(pad);
}

QList<QWidget *> PadNavigator::controls() const
{
    // A page shown a moment ago may not be laid out yet: its order is read
    // from where its rows are.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget *> out;
    collect(window, out);
    return out;
}

// The control that holds the focus, as up and down count them.
QWidget *PadNavigator::focused() const
{
    QWidget *f = QApplication::focusWidget();
    if (!f || f->window() != window)
        return nullptr;
    const QList<QWidget *> list = controls();
    for (QWidget *w = f; w && w != window; w = w->parentWidget()) {
        if (list.contains(w))
            return w;
    }
    return nullptr;
}

void PadNavigator::focusFirst()
{
    const QList<QWidget *> list = controls();
    if (!list.isEmpty())
        list.first()->setFocus(Qt::OtherFocusReason);
    updateFrame();
    updatePrompts();
}

void PadNavigator::sendKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers)
{
    if (!to)
        return;
    QPointer<QWidget> guard(to);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keyText(key));
    QCoreApplication::sendEvent(to, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, keyText(key));
        QCoreApplication::sendEvent(guard, &release);
    }
}

// Runs an action that may open a dialog or a menu once this pad event is
// done with, so that the dialog's own event loop does not run inside it.
void PadNavigator::later(std::function<void()> action)
{
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        updateFrame();
        updatePrompts();
    });
}

// Where keys for an open list or menu go: its focused part, else itself.
QWidget *PadNavigator::popupFocus(QWidget *popup) const
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == popup || popup->isAncestorOf(f)) ? f : popup;
}

void PadNavigator::keyLater(QWidget *to, int key)
{
    later([this, to = QPointer<QWidget>(to), key] {
        if (to)
            sendKey(to, key);
    });
}

void PadNavigator::move(Direction d)
{
    QWidget *target = nullptr;
    const Context c = context(&target);
    static const QHash<int, int> keys{{Up, Qt::Key_Up}, {Down, Qt::Key_Down}, {Left, Qt::Key_Left}, {Right, Qt::Key_Right}};
    if (c == Context::Popup) {
        sendKey(popupFocus(target), keys.value(d));
    } else if (c == Context::Dialog) {
        QWidget *f = QApplication::focusWidget();
        if (!f || !belongs(f))
            f = target;
        // A dialog's buttons take left and right only; up and down go the
        // same way, so that a message box answers to the whole d-pad.
        if (qobject_cast<QAbstractButton *>(f) && (d == Up || d == Down))
            d = d == Up ? Left : Right;
        sendKey(f, keys.value(d));
    } else if (c == Context::Window) {
        moveInWindow(d);
    }
    updateFrame();
    updatePrompts();
}

void PadNavigator::moveInWindow(Direction d)
{
    QWidget *f = focused();
    if (d == Left || d == Right) {
        if (f)
            changeValue(f, d == Right ? 1 : -1);
        else
            focusFirst();
        return;
    }
    // A list moves its own current row and lets go at either end.
    if (auto *view = qobject_cast<QAbstractItemView *>(f)) {
        const QModelIndex before = view->currentIndex();
        sendKey(view, d == Up ? Qt::Key_Up : Qt::Key_Down);
        if (before.isValid() && view->currentIndex() != before)
            return;
    }
    const QList<QWidget *> list = controls();
    if (list.isEmpty())
        return;
    const qsizetype at = f ? list.indexOf(f) : -1;
    QWidget *next = list.first();
    if (at >= 0)
        next = list.at(std::clamp<qsizetype>(at + (d == Down ? 1 : -1), 0, list.size() - 1));
    if (next == f)
        return;
    next->setFocus(Qt::OtherFocusReason);
    // Entering a list from below starts on its last row.
    if (auto *view = qobject_cast<QAbstractItemView *>(next); view && view->model()) {
        const int rows = view->model()->rowCount(view->rootIndex());
        if (rows > 0 && !view->currentIndex().isValid())
            view->setCurrentIndex(view->model()->index(d == Down ? 0 : rows - 1, 0, view->rootIndex()));
    }
}

void PadNavigator::changeValue(QWidget *control, int step)
{
    if (auto *menu = qobject_cast<QComboBox *>(control)) {
        // The next item that can be chosen; none past either end.
        for (int i = menu->currentIndex() + step; i >= 0 && i < menu->count(); i += step) {
            const QModelIndex index = menu->model()->index(i, menu->modelColumn(), menu->rootModelIndex());
            if (index.flags() & Qt::ItemIsEnabled) {
                menu->setCurrentIndex(i);
                return;
            }
        }
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        slider->triggerAction(step > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        if (!spin->isReadOnly())
            spin->stepBy(step);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
        sendKey(view, step > 0 ? Qt::Key_Right : Qt::Key_Left);
    } else if (hasValue(control)) {
        auto *button = static_cast<QAbstractButton *>(control);
        // Right is on, left is off; clicked as the mouse would, so that
        // whatever listens to clicks hears it.
        if (button->isChecked() != (step > 0))
            button->click();
    }
}

void PadNavigator::activate()
{
    QWidget *target = nullptr;
    const Context c = context(&target);
    if (c == Context::Popup) {
        keyLater(popupFocus(target), Qt::Key_Return);
        return;
    }
    QPointer<QWidget> f = c == Context::Window ? focused() : QApplication::focusWidget();
    if (!f || !belongs(f)) {
        if (c == Context::Window)
            focusFirst();
        return;
    }
    if (c == Context::Window && activators.contains(f)) {
        later([this, f] {
            if (f && activators.contains(f))
                activators.value(f)();
        });
    } else if (qobject_cast<QComboBox *>(f)) {
        later([f] {
            if (f)
                static_cast<QComboBox *>(f.data())->showPopup();
        });
    } else if (qobject_cast<QAbstractButton *>(f)) {
        later([f] {
            if (f && f->isEnabled())
                static_cast<QAbstractButton *>(f.data())->click();
        });
    } else if (auto *view = qobject_cast<QAbstractItemView *>(f.data());
               view && c == Context::Window && view->currentIndex().isValid()
               && (view->currentIndex().flags() & Qt::ItemIsEditable)) {
        view->edit(view->currentIndex());
    } else if (c == Context::Dialog) {
        keyLater(f, Qt::Key_Return);
    }
}

void PadNavigator::back()
{
    QWidget *target = nullptr;
    const Context c = context(&target);
    if (c == Context::Popup) {
        keyLater(popupFocus(target), Qt::Key_Escape);
    } else if (c == Context::Dialog) {
        // To the dialog itself: a field in it could take Escape for its own.
        keyLater(target, Qt::Key_Escape);
    } else if (c == Context::Window) {
        // On the window itself B only closes what the pad opened on it; it
        // never closes the window or drops an edit.
        if (InfoButton::panelOpen()) {
            InfoButton::closePanel();
            return;
        }
        QWidget *f = QApplication::focusWidget();
        for (QWidget *w = f; w && w != window; w = w->parentWidget()) {
            auto *view = qobject_cast<QAbstractItemView *>(w);
            // Focus inside a list but not on it: a cell's editor is open.
            if (view && view != f) {
                sendKey(f, Qt::Key_Escape);
                return;
            }
        }
    }
}

void PadNavigator::option()
{
    QWidget *target = nullptr;
    const Context c = context(&target);
    if (c == Context::Dialog) {
        if (qobject_cast<QFileDialog *>(target)) {
            if (auto *up = target->findChild<QToolButton *>(QStringLiteral("toParentButton")); up && up->isEnabled())
                later([up = QPointer<QToolButton>(up)] {
                    if (up)
                        up->click();
                });
        }
        return;
    }
    QPointer<QWidget> f = c == Context::Window ? focused() : nullptr;
    if (!f || !BindingMenu::installed(f))
        return;
    later([f] {
        if (!f)
            return;
        const QPoint at(0, f->height());
        QContextMenuEvent e(QContextMenuEvent::Keyboard, at, f->mapToGlobal(at));
        QCoreApplication::sendEvent(f, &e);
    });
}

void PadNavigator::setInUse(bool on)
{
    if (on == inUse)
        return;
    inUse = on;
    if (on) {
        mouseAtTakeover = QCursor::pos();
        // A dialog opened from the pad must be one the pad can drive: the
        // toolkit's own, not the desktop's.
        nativeDialogsWere = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        // A console shows its cursor at once: with the focus on no control
        // (the tab bar, nothing) the pad starts at the page's first one.
        QWidget *target = nullptr;
        if (context(&target) == Context::Window && !focused())
            focusFirst();
    } else {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativeDialogsWere);
        stopRepeat();
    }
    if (bar)
        bar->setVisible(on);
    updateFrame();
    updatePrompts();
    emit padInUseChanged(on);
}

void PadNavigator::updateFrame()
{
    QWidget *f = nullptr;
    if (inUse) {
        QWidget *target = nullptr;
        const Context c = context(&target);
        if (c == Context::Window)
            f = focused();
        else if (c == Context::Dialog && QApplication::focusWidget() && belongs(QApplication::focusWidget()))
            f = QApplication::focusWidget();
    }
    if (!f) {
        if (frame)
            frame->hide();
        return;
    }

    QWidget *host = f;
    QRect r = f->rect();
    if (auto *view = qobject_cast<QAbstractItemView *>(f)) {
        // Inside a list the current row's cell carries the frame.
        if (view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &PadNavigator::updateFrame,
                    Qt::UniqueConnection);
        const QRect cell = view->currentIndex().isValid() ? view->visualRect(view->currentIndex()) : QRect();
        if (!cell.isEmpty() && cell.intersects(view->viewport()->rect())) {
            host = view->viewport();
            r = cell.intersected(host->rect());
        }
    }
    if (!frame)
        frame = new FocusFrame;
    if (frame->parentWidget() != host)
        frame->setParent(host);
    static_cast<FocusFrame *>(frame.data())->colour = window->palette().color(QPalette::Highlight);
    static_cast<FocusFrame *>(frame.data())->inner = window->palette().color(QPalette::Base);
    frame->setGeometry(r);
    frame->raise();
    frame->show();
    frame->update();

    // Always in sight: every scroll area round it brings it in.
    for (QWidget *p = f->parentWidget(); p; p = p->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(f, 16, 16);
    }
}

QList<PadPrompt> PadNavigator::prompts() const
{
    QList<PadPrompt> out;
    QWidget *target = nullptr;
    const Context c = context(&target);
    QWidget *keyCapture = nullptr;
    if (c != Context::None && waitingCapture(&keyCapture)) {
        if (keyCapture)
            out << PadPrompt{PadPrompt::B, tr("Cancel")};
        else
            out << PadPrompt{PadPrompt::None, tr("Press the button to bind")};
        return out;
    }
    switch (c) {
    case Context::Popup:
        out << PadPrompt{PadPrompt::A, tr("Choose")} << PadPrompt{PadPrompt::B, tr("Back")};
        break;
    case Context::Dialog: {
        QWidget *f = QApplication::focusWidget();
        out << PadPrompt{PadPrompt::A, qobject_cast<QAbstractButton *>(f) ? tr("Press") : tr("Choose")}
            << PadPrompt{PadPrompt::B, tr("Cancel")};
        if (qobject_cast<QFileDialog *>(target))
            out << PadPrompt{PadPrompt::X, tr("Up a folder")};
        out << PadPrompt{PadPrompt::Shoulders, tr("Next field")};
        break;
    }
    case Context::Window: {
        QWidget *f = focused();
        if (f && activators.contains(f))
            out << PadPrompt{PadPrompt::A, tr("Choose")};
        else if (qobject_cast<QComboBox *>(f))
            out << PadPrompt{PadPrompt::A, tr("Choose")};
        else if (f && capturesSomething(f))
            out << PadPrompt{PadPrompt::A, tr("Bind")};
        else if (f && hasValue(f) && qobject_cast<QAbstractButton *>(f))
            out << PadPrompt{PadPrompt::A, tr("Switch")};
        else if (qobject_cast<QAbstractButton *>(f))
            out << PadPrompt{PadPrompt::A, tr("Press")};
        else if (auto *view = qobject_cast<QAbstractItemView *>(f);
                 view && (view->currentIndex().flags() & Qt::ItemIsEditable))
            out << PadPrompt{PadPrompt::A, tr("Edit")};
        if (InfoButton::panelOpen())
            out << PadPrompt{PadPrompt::B, tr("Close help")};
        if (f && hasValue(f))
            out << PadPrompt{PadPrompt::LeftRight, tr("Change")};
        if (f && BindingMenu::installed(f))
            out << PadPrompt{PadPrompt::X, tr("Clear or reset")};
        out << PadPrompt{PadPrompt::Shoulders, tr("Tabs")};
        if (!InfoButton::panelOpen())
            out << PadPrompt{PadPrompt::Y, tr("Help")};
        out << PadPrompt{PadPrompt::Start, tr("Save")};
        break;
    }
    case Context::None:
        break;
    }
    return out;
}

void PadNavigator::updatePrompts()
{
    if (bar && inUse)
        bar->setPrompts(lastFamily, prompts());
}

bool PadNavigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        // The keyboard or the mouse takes the window back; the keys this
        // navigator sends itself are not spontaneous and do not count.
        if (inUse && event->spontaneous())
            setInUse(false);
        break;
    case QEvent::MouseMove:
        if (inUse && event->spontaneous()
            && (QCursor::pos() - mouseAtTakeover).manhattanLength() > kMouseSlack)
            setInUse(false);
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // A dialog or menu came or went: other buttons act now.
        if (inUse && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
            && belongs(static_cast<QWidget *>(watched)))
            refresher.start();
        break;
    case QEvent::ActivationChange:
        if (watched == window && !window->isActiveWindow())
            stopRepeat();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
