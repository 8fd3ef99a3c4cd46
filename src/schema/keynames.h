#pragma once

#include <QList>
#include <QString>

// Qt key codes to the SDL scancode names the port reads keyboard bindings as.
class KeyNames
{
public:
    KeyNames() = delete;

    // key as QKeyEvent::key(), keypad whether Qt::KeypadModifier was set.
    // Empty when the key has no name the port understands.
    static QString fromQt(int key, bool keypad);

    // Every name a keyboard binding may hold, including the modifiers that a
    // key press never yields here.
    static const QList<QString> &all();

    // Case-sensitive, as the port compares them.
    static bool isKnown(const QString &name);
};
