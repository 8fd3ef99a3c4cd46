#pragma once

#include <QList>
#include <QString>

// Key positions and Qt key codes to the SDL scancode names the port reads
// keyboard bindings as.
class KeyNames
{
public:
    KeyNames() = delete;

    // key as QKeyEvent::key(), keypad whether Qt::KeypadModifier was set.
    // Empty when the key has no name the port understands.
    static QString fromQt(int key, bool keypad);

    // code as a Linux input event code: QKeyEvent::nativeScanCode() less 8
    // under xcb and Wayland. Empty for a position without a name here.
    static QString fromEvdev(int code);
    // The position a name stands for, as fromEvdev takes it; -1 for none.
    static int evdevCode(const QString &name);

    // Left and right Shift, Ctrl and Alt: keys that bind only when pressed
    // and released alone, and only where positions are reported.
    static bool isModifier(const QString &name);

    // The Qt key a name stands for, as fromQt maps it; 0 for names that
    // have none (the keypad's, the sided modifiers).
    static int qtKey(const QString &name);

    // Every name a keyboard binding may hold.
    static const QList<QString> &all();

    // Case-sensitive, as the port compares them.
    static bool isKnown(const QString &name);
};
