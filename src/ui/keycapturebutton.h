#ifndef PELLMELL_KEYCAPTUREBUTTON_H
#define PELLMELL_KEYCAPTUREBUTTON_H

#include <QPushButton>
#include <QString>

class QFocusEvent;

// A push button that, once clicked, takes the next key press and holds it as
// the SDL scancode name the port reads. It never stores Qt key codes.
class KeyCaptureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KeyCaptureButton(QWidget *parent = nullptr);

    // Shows a name read from the file or a default; never emits bindingChanged.
    void setBinding(const QString &name);
    QString binding() const { return bound; }
    void setConflict(bool on);

    void beginCapture();
    void endCapture();
    void refresh();

signals:
    // Only a captured key that changed the binding.
    void bindingChanged(const QString &sdlName);

protected:
    bool event(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // The SDL name shown and stored; empty means unbound.
    QString bound;
    bool capturing = false;
    bool conflict = false;
};

#endif
