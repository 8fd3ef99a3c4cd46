#include "ui/widgets/padwidgets.h"

#include "schema/schema.h"
#include "input/padinput.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

QColor muted(const QWidget *w)
{
    QColor c = w->palette().color(QPalette::WindowText);
    c.setAlphaF(0.45f);
    return c;
}

} // namespace

StickView::StickView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StickView::setPosition(double x, double y)
{
    const QPointF p(std::clamp(x, -1.0, 1.0), std::clamp(y, -1.0, 1.0));
    if (p == pos)
        return;
    pos = p;
    update();
}

void StickView::setDeadZone(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == dead)
        return;
    dead = fraction;
    update();
}

double StickView::travelRadius() const
{
    return std::max(0.0, std::min(width(), height()) / 2.0 - 4);
}

QSize StickView::sizeHint() const
{
    return {72, 72};
}

void StickView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double r = travelRadius();

    p.setPen(QPen(palette().color(QPalette::Mid), 1.2));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(centre, r, r);

    QPen dashed(muted(this), 1, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, deadZoneRadius(), deadZoneRadius());

    // Inside the dead zone the dot is drawn muted: the game would not move.
    const bool live = std::hypot(pos.x(), pos.y()) > dead;
    p.setPen(Qt::NoPen);
    p.setBrush(live ? palette().color(QPalette::Highlight) : muted(this));
    p.drawEllipse(centre + pos * r, 4.5, 4.5);
}

TriggerBar::TriggerBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TriggerBar::setValue(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == pull)
        return;
    pull = fraction;
    update();
}

void TriggerBar::setThreshold(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == mark)
        return;
    mark = fraction;
    update();
}

QSize TriggerBar::sizeHint() const
{
    return {18, 72};
}

void TriggerBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(3.5, 4.5, -3.5, -4.5);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRoundedRect(frame, 2, 2);

    const double h = frame.height() * pull;
    p.setPen(Qt::NoPen);
    p.setBrush(pull >= mark ? palette().color(QPalette::Highlight) : muted(this));
    p.drawRect(QRectF(frame.left() + 1, frame.bottom() - h, frame.width() - 2, h));

    const double y = frame.bottom() - frame.height() * mark;
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawLine(QPointF(frame.left() - 3, y), QPointF(frame.right() + 3, y));
}

PadCaptureButton::PadCaptureButton(PadInput *pads, QWidget *parent)
    : QPushButton(parent)
    , pads(pads)
{
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(tr("Click, then press a button or pull a trigger on your controller. Escape cancels."));
    giveUp.setSingleShot(true);
    giveUp.setInterval(5000);
    connect(&giveUp, &QTimer::timeout, this, &PadCaptureButton::endCapture);
    connect(pads, &PadInput::pressed, this, &PadCaptureButton::onPressed);
    // A click while it waits keeps it waiting, and down.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!waiting)
            beginCapture();
        refresh();
    });
    // A drawn sign rather than a word, so that two columns of menus with
    // their buttons still fit a small window (and no font has to be searched
    // for a symbol); the tool tip and the accessible name say what it does.
    // It stays down while it waits.
    setCheckable(true);
    setFixedWidth(std::max(28, QFontMetrics(font()).height() + 14));
    refresh();
}

void PadCaptureButton::beginCapture()
{
    if (waiting)
        return;
    waiting = true;
    // Focus brings Escape here; a grab would also take it from other
    // windows, which the wait has no business with.
    setFocus(Qt::OtherFocusReason);
    qApp->installEventFilter(this);
    giveUp.start();
    refresh();
}

void PadCaptureButton::endCapture()
{
    if (!waiting)
        return;
    waiting = false;
    giveUp.stop();
    qApp->removeEventFilter(this);
    refresh();
}

void PadCaptureButton::refresh()
{
    setChecked(waiting);
    update();
}

void PadCaptureButton::onPressed(const QString &sdlName)
{
    if (!waiting)
        return;
    // The press is the binding, not a move through the window.
    pads->claimPress();
    // A button the port has no name for (a paddle, a touchpad) binds nothing.
    if (!Schema::padButtonNames().contains(sdlName)) {
        QToolTip::showText(mapToGlobal(QPoint(0, height() - 1)),
                           tr("The game has no name for that button. Try another."), this);
        return;
    }
    endCapture();
    emit captured(sdlName);
}

void PadCaptureButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::ButtonText);
    const QPointF c = QRectF(rect()).center();
    const double r = std::max(3.0, std::min(width(), height()) * 0.18);
    if (waiting) {
        // Three dots: waiting for the pad.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(c + QPointF(i * r, 0), r * 0.22, r * 0.22);
        return;
    }
    // A ring round a dot: a button to be pressed.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, r * 0.4, r * 0.4);
}

bool PadCaptureButton::event(QEvent *e)
{
    if (waiting) {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
                endCapture();
            return true;
        }
        if (e->type() == QEvent::KeyRelease)
            return true;
        if (e->type() == QEvent::FocusOut)
            endCapture();
    }
    return QPushButton::event(e);
}

bool PadCaptureButton::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere but on this button ends the wait; the press itself
    // goes on to whatever it was meant for.
    if (waiting && event->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w != this)
            endCapture();
    }
    return QPushButton::eventFilter(watched, event);
}
