#ifndef PELLMELL_KEYCAPTUREBUTTON_H
#define PELLMELL_KEYCAPTUREBUTTON_H

#include <QPushButton>
#include <QSet>
#include <QString>

class QFocusEvent;
class QKeyEvent;

// A push button that, once clicked, takes the next key press and holds it as
// the SDL scancode name the port reads. It never stores Qt key codes. Where
// the platform reports key positions the name is the position's, shown with
// the label the player's layout gives that key.
class KeyCaptureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KeyCaptureButton(QWidget *parent = nullptr);

    // Shows a name read from the file or a default; never emits bindingChanged.
    void setBinding(const QString &name);
    QString binding() const { return bound; }
    void setConflict(bool on);
    // What the button binds ("Face buttons, A"): its accessible name is this
    // followed by the key, or by the wait for one.
    void setSubject(const QString &subject);
    QString subject() const { return what; }

    void beginCapture();
    bool isCapturing() const { return capturing; }
    void endCapture();
    void refresh();

signals:
    // Only a captured key that changed the binding.
    void bindingChanged(const QString &sdlName);

protected:
    bool event(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void take(const QString &name);
    // The key has no name: say so and keep waiting.
    void refuse();
    bool positionEvent(QKeyEvent *k);

    // Names the button for a screen reader from its subject and its state;
    // extra is a sentence about the last key pressed.
    void announce(const QString &extra = QString());

    // The SDL name stored; empty means unbound.
    QString bound;
    QString what;
    bool capturing = false;
    bool conflict = false;
    // Native scan codes of the modifiers held during a capture, and the one
    // that binds when released, as long as it was the only key pressed.
    QSet<quint32> heldModifiers;
    quint32 loneModifier = 0;
};

#endif
