#include "ui/keycapturebutton.h"

#include "schema/keynames.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolTip>

KeyCaptureButton::KeyCaptureButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(120);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!capturing)
            beginCapture();
        refresh();
    });
    refresh();
}

void KeyCaptureButton::setBinding(const QString &name)
{
    if (name == bound)
        return;
    bound = name;
    refresh();
}

void KeyCaptureButton::setConflict(bool on)
{
    if (on == conflict)
        return;
    conflict = on;
    refresh();
}

void KeyCaptureButton::beginCapture()
{
    capturing = true;
    grabKeyboard();
    refresh();
}

void KeyCaptureButton::endCapture()
{
    if (!capturing)
        return;
    capturing = false;
    releaseKeyboard();
    refresh();
}

void KeyCaptureButton::refresh()
{
    if (capturing) {
        setText(tr("press a key…"));
        setStyleSheet(QStringLiteral("font-style: italic;"));
        return;
    }
    // A name from the file is shown as it stands; a lone & would otherwise
    // turn into a shortcut underline.
    setText(bound.isEmpty() ? tr("(unbound)") : QString(bound).replace(QLatin1Char('&'), QLatin1String("&&")));
    if (conflict)
        setStyleSheet(QStringLiteral("color: #d64545; font-weight: bold;"));
    else if (bound.isEmpty() || KeyNames::isKnown(bound))
        setStyleSheet(QString());
    else
        setStyleSheet(QStringLiteral("color: #c08a2e;"));
}

bool KeyCaptureButton::event(QEvent *e)
{
    if (!capturing)
        return QPushButton::event(e);

    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // Accepting it tells the application the key is ours, so no shortcut
        // of the window fires in place of the capture.
        e->accept();
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress:
        break;
    default:
        return QPushButton::event(e);
    }

    auto *k = static_cast<QKeyEvent *>(e);
    switch (k->key()) {
    case Qt::Key_Escape:
        endCapture();
        return true;
    // A modifier on the way to another key must not end the capture.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
        return true;
    default:
        break;
    }

    // A binding is one key, never a chord; the keypad flag alone tells the
    // keypad's digits and Enter from the main block's.
    const QString name = KeyNames::fromQt(k->key(), k->modifiers().testFlag(Qt::KeypadModifier));
    if (name.isEmpty()) {
        QToolTip::showText(mapToGlobal(QPoint(0, height() - 1)), tr("No SDL scancode for that key. Try another."),
                           this);
        return true;
    }
    endCapture();
    if (name != bound) {
        bound = name;
        refresh();
        emit bindingChanged(bound);
    }
    return true;
}

void KeyCaptureButton::focusOutEvent(QFocusEvent *e)
{
    endCapture();
    QPushButton::focusOutEvent(e);
}
