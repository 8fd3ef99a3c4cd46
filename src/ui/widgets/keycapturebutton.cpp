#include "ui/widgets/keycapturebutton.h"

#include "schema/keynames.h"
#include "input/keylayout.h"
#include "ui/widgets/settingspage.h"

#include <QColor>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Keys that only ever modify another one; with no position to bind they are
// passed over rather than refused.
bool modifierKey(int key)
{
    switch (key) {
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
        return false;
    }
}

} // namespace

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
    connect(KeyLayout::instance(), &KeyLayout::changed, this, &KeyCaptureButton::refresh);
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

void KeyCaptureButton::setSubject(const QString &subject)
{
    what = subject;
    announce();
}

void KeyCaptureButton::beginCapture()
{
    capturing = true;
    heldModifiers.clear();
    loneModifier = 0;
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
    // The button's own text only: a style sheet would cascade into its
    // context menu and keep its colour on a greyed row.
    QFont f = font();
    f.setItalic(capturing);
    f.setBold(!capturing && conflict);
    setFont(f);
    announce();
    if (capturing) {
        setText(tr("press a key…"));
        SettingsPage::tint(this, QColor());
        return;
    }
    // A name from the file is shown as it stands; a lone & would otherwise
    // turn into a shortcut underline.
    setText(bound.isEmpty() ? tr("(unbound)")
                            : KeyLayout::instance()->label(bound).replace(QLatin1Char('&'), QLatin1String("&&")));
    if (conflict)
        SettingsPage::tint(this, QColor(0xd6, 0x45, 0x45));
    else if (bound.isEmpty() || KeyNames::isKnown(bound))
        SettingsPage::tint(this, QColor());
    else
        SettingsPage::tint(this, QColor(0xc0, 0x8a, 0x2e));
}

bool KeyCaptureButton::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && !bound.isEmpty()) {
        // The label may be the layout's; the file holds the position's name.
        const QString stored = tr("In pellmell.ini: %1").arg(bound);
        const QString text = toolTip().isEmpty() ? stored : toolTip() + QLatin1Char('\n') + stored;
        // Rich text so that a name from the file is never read as markup;
        // unwrapped like the page's own plain tips.
        QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(),
                           QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()), this);
        return true;
    }
    if (!capturing)
        return QPushButton::event(e);

    switch (e->type()) {
    case QEvent::ShortcutOverride:
        // Accepting it tells the application the key is ours, so no shortcut
        // of the window fires in place of the capture.
        e->accept();
        return true;
    case QEvent::KeyRelease:
    case QEvent::KeyPress:
        break;
    default:
        return QPushButton::event(e);
    }

    auto *k = static_cast<QKeyEvent *>(e);
    if (e->type() == QEvent::KeyPress && k->key() == Qt::Key_Escape) {
        endCapture();
        return true;
    }
    if (KeyLayout::reportsPositions() && k->nativeScanCode() > 8)
        return positionEvent(k);
    if (e->type() == QEvent::KeyRelease)
        return true;
    // A modifier on the way to another key must not end the capture.
    if (modifierKey(k->key()))
        return true;

    // A binding is one key, never a chord; the keypad flag alone tells the
    // keypad's digits and Enter from the main block's.
    const QString name = KeyNames::fromQt(k->key(), k->modifiers().testFlag(Qt::KeypadModifier));
    if (name.isEmpty()) {
        refuse();
        return true;
    }
    take(name);
    return true;
}

// The key's place decides, not what the layout or Num Lock make it type.
// Shift, Ctrl and Alt bind when released without another key in between, so
// that holding one on the way to another key still binds that key.
bool KeyCaptureButton::positionEvent(QKeyEvent *k)
{
    const quint32 code = k->nativeScanCode();
    const QString name = KeyNames::fromEvdev(int(code - 8));
    if (k->type() == QEvent::KeyRelease) {
        if (!k->isAutoRepeat() && code == loneModifier)
            take(name);
        heldModifiers.remove(code);
        return true;
    }
    if (KeyNames::isModifier(name)) {
        if (!k->isAutoRepeat()) {
            heldModifiers.insert(code);
            loneModifier = heldModifiers.size() == 1 ? code : 0;
        }
        return true;
    }
    // Any other key, even one passed over or refused, spoils a lone modifier.
    loneModifier = 0;
    if (name.isEmpty() && modifierKey(k->key()))
        return true;
    if (name.isEmpty()) {
        refuse();
        return true;
    }
    take(name);
    return true;
}

// Setting the name tells a reader at once: Qt sends the name change on.
void KeyCaptureButton::announce(const QString &extra)
{
    if (what.isEmpty())
        return;
    QString state;
    if (capturing) {
        state = tr("press a key…");
    } else if (bound.isEmpty()) {
        state = tr("(unbound)");
    } else {
        state = KeyLayout::instance()->label(bound);
        // The layout's label first; the file's name too where it differs.
        if (state != bound)
            state += QStringLiteral(", ") + tr("In pellmell.ini: %1").arg(bound);
    }
    QString name = what + QStringLiteral(": ") + state;
    if (!extra.isEmpty())
        name += QLatin1Char(' ') + extra;
    setAccessibleName(name);
}

void KeyCaptureButton::refuse()
{
    const QString why = tr("The game has no name for that key. Try another.");
    announce(why);
    QToolTip::showText(mapToGlobal(QPoint(0, height() - 1)), why, this);
}

void KeyCaptureButton::take(const QString &name)
{
    endCapture();
    if (name != bound) {
        bound = name;
        refresh();
        emit bindingChanged(bound);
    }
}

void KeyCaptureButton::focusOutEvent(QFocusEvent *e)
{
    endCapture();
    QPushButton::focusOutEvent(e);
}
