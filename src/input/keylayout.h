#ifndef PELLMELL_KEYLAYOUT_H
#define PELLMELL_KEYLAYOUT_H

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

// What the player's own keyboard layout calls a key position, so that a
// binding stored as "Q" reads "A" on an AZERTY keyboard. Labels come from
// the X server's keymap; elsewhere the stored names are shown as they are.
class KeyLayout : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Made on first use, owned by the application.
    static KeyLayout *instance();

    // Whether QKeyEvent::nativeScanCode() is a Linux input event code plus 8,
    // so that a key can be stored by where it is.
    static bool reportsPositions();

    // The character the key that stores sdlName types on the current layout,
    // upper-cased (the digit where the key types one, as on the AZERTY top
    // row); the name itself wherever the layout cannot be read. Keys without
    // a character are named in the interface language.
    QString label(const QString &sdlName) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The keymap or the layout group in use changed: labels are stale.
    void changed();

private:
    explicit KeyLayout(QObject *parent);
    ~KeyLayout() override;
    void load();
    void announce();

    struct Xkb;
    Xkb *xkb = nullptr;
    bool announcing = false;
};

#endif
