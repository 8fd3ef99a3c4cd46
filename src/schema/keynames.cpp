/*
 * Translates between keyboard keys and the SDL scancode names the port reads bindings as, using
 * linear searches over fixed tables. kTable pairs Qt key codes with names and serves both fromQt
 * and qtKey. kEvdev pairs Linux input event codes with names, for platforms that report key
 * positions, and serves fromEvdev and evdevCode. Keypad and sided modifier names exist only as
 * strings, so all() merges them with kTable's names into the one list that isKnown checks. all()
 * builds that list on its first call, and nothing changes after that.
 */
#include "schema/keynames.h"

#include <Qt>

namespace {

// One mapping row. key is a Qt key code in kTable and a Linux input event code in kEvdev; name is
// a Latin-1 literal that is always compared case-sensitively.
struct Row {
    int key;
    const char *name;
};

// Searched front to back, so where two keys share a name, as Return and Enter do, qtKey returns
// the earlier key and all() lists the name once.
const Row kTable[] = {
    {Qt::Key_A, "A"}, {Qt::Key_B, "B"}, {Qt::Key_C, "C"}, {Qt::Key_D, "D"}, {Qt::Key_E, "E"},
    {Qt::Key_F, "F"}, {Qt::Key_G, "G"}, {Qt::Key_H, "H"}, {Qt::Key_I, "I"}, {Qt::Key_J, "J"},
    {Qt::Key_K, "K"}, {Qt::Key_L, "L"}, {Qt::Key_M, "M"}, {Qt::Key_N, "N"}, {Qt::Key_O, "O"},
    {Qt::Key_P, "P"}, {Qt::Key_Q, "Q"}, {Qt::Key_R, "R"}, {Qt::Key_S, "S"}, {Qt::Key_T, "T"},
    {Qt::Key_U, "U"}, {Qt::Key_V, "V"}, {Qt::Key_W, "W"}, {Qt::Key_X, "X"}, {Qt::Key_Y, "Y"},
    {Qt::Key_Z, "Z"},
    {Qt::Key_0, "0"}, {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_4, "4"},
    {Qt::Key_5, "5"}, {Qt::Key_6, "6"}, {Qt::Key_7, "7"}, {Qt::Key_8, "8"}, {Qt::Key_9, "9"},
    // Enter on the main block is the same position as Return for SDL.
    {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "Return"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_CapsLock, "CapsLock"},
    {Qt::Key_Print, "PrintScreen"},
    {Qt::Key_ScrollLock, "ScrollLock"},
    {Qt::Key_Pause, "Pause"},
    {Qt::Key_F1, "F1"}, {Qt::Key_F2, "F2"}, {Qt::Key_F3, "F3"}, {Qt::Key_F4, "F4"},
    {Qt::Key_F5, "F5"}, {Qt::Key_F6, "F6"}, {Qt::Key_F7, "F7"}, {Qt::Key_F8, "F8"},
    {Qt::Key_F9, "F9"}, {Qt::Key_F10, "F10"}, {Qt::Key_F11, "F11"}, {Qt::Key_F12, "F12"},
    // Punctuation is named by its character on a US layout.
    {Qt::Key_Minus, "-"},
    {Qt::Key_Equal, "="},
    {Qt::Key_BracketLeft, "["},
    {Qt::Key_BracketRight, "]"},
    {Qt::Key_Backslash, "\\"},
    {Qt::Key_Semicolon, ";"},
    {Qt::Key_Apostrophe, "'"},
    {Qt::Key_Comma, ","},
    {Qt::Key_Period, "."},
    {Qt::Key_Slash, "/"},
    {Qt::Key_QuoteLeft, "`"},
};

// "Keypad =" comes last: only a key position can tell it from the main "=".
const char *const kKeypad[] = {
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5",
    "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad Enter", "Keypad .",
    "Keypad +", "Keypad -", "Keypad *", "Keypad /", "Keypad =",
};

// Qt key codes carry no side for modifier keys, so these are captured only
// where the platform reports key positions.
const char *const kModifiers[] = {
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
};

// Linux input event codes (the X and Wayland key code less 8) to the SDL name
// of the same position; SDL names positions after a US layout. Keys left out
// (Num Lock, the ISO key beside the left Shift, Menu, media keys) have no
// name the port reads or one this tool accepts.
const Row kEvdev[] = {
    {1, "Escape"},
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
    {12, "-"}, {13, "="}, {14, "Backspace"}, {15, "Tab"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "["}, {27, "]"}, {28, "Return"}, {29, "Left Ctrl"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, ";"}, {40, "'"}, {41, "`"}, {42, "Left Shift"}, {43, "\\"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
    {51, ","}, {52, "."}, {53, "/"}, {54, "Right Shift"}, {55, "Keypad *"}, {56, "Left Alt"}, {57, "Space"},
    {58, "CapsLock"},
    {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"},
    {68, "F10"},
    {70, "ScrollLock"},
    {71, "Keypad 7"}, {72, "Keypad 8"}, {73, "Keypad 9"}, {74, "Keypad -"},
    {75, "Keypad 4"}, {76, "Keypad 5"}, {77, "Keypad 6"}, {78, "Keypad +"},
    {79, "Keypad 1"}, {80, "Keypad 2"}, {81, "Keypad 3"}, {82, "Keypad 0"}, {83, "Keypad ."},
    {87, "F11"}, {88, "F12"},
    {96, "Keypad Enter"}, {97, "Right Ctrl"}, {98, "Keypad /"}, {99, "PrintScreen"}, {100, "Right Alt"},
    {102, "Home"}, {103, "Up"}, {104, "PageUp"}, {105, "Left"}, {106, "Right"}, {107, "End"}, {108, "Down"},
    {109, "PageDown"}, {110, "Insert"}, {111, "Delete"},
    {117, "Keypad ="}, {119, "Pause"},
};

// The 79 rows give 78 distinct names because "Return" appears twice, so adding a key here means
// raising this count.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == 79, "key table rows");
// 101 is the size of all(): 78 distinct kTable names, 6 sided modifiers and 17 keypad names. A
// name added to any of those tables also needs a kEvdev row before this assertion holds again.
static_assert(sizeof(kEvdev) / sizeof(kEvdev[0]) == 101, "one position for every name");

} // namespace

// The first match wins, so "Return" gives Qt::Key_Return and never Key_Enter. Keypad and sided
// modifier names are not in kTable and give 0.
int KeyNames::qtKey(const QString &name)
{
    for (const Row &row : kTable) {
        if (name == QLatin1String(row.name))
            return row.key;
    }
    return 0;
}

QString KeyNames::fromQt(int key, bool keypad)
{
    // Without the keypad flag only kTable is searched, so Key_Enter still maps to the main-block
    // "Return".
    if (!keypad) {
        for (const Row &row : kTable) {
            if (row.key == key)
                return QString::fromLatin1(row.name);
        }
        return QString();
    }

    // Qt::Key_0 to Qt::Key_9 are consecutive codes, so the offset is the digit: Key_7 less Key_0
    // is 7, which gives "Keypad 7".
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QStringLiteral("Keypad %1").arg(key - Qt::Key_0);
    // Other keypad keys arrive with the same codes as their main-block characters, and only the
    // flag tells them apart. "Keypad =" is never produced here, and any other key gives an empty
    // string.
    switch (key) {
    case Qt::Key_Asterisk:
        return QStringLiteral("Keypad *");
    case Qt::Key_Plus:
        return QStringLiteral("Keypad +");
    case Qt::Key_Minus:
        return QStringLiteral("Keypad -");
    case Qt::Key_Period:
        return QStringLiteral("Keypad .");
    case Qt::Key_Slash:
        return QStringLiteral("Keypad /");
    // Either code may arrive with the keypad flag, and both name the single keypad Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Keypad Enter");
    default:
        return QString();
    }
}

// code is the native scan code already reduced by 8. For example, 30 gives "A", and 69, which has
// no row, gives an empty string.
QString KeyNames::fromEvdev(int code)
{
    for (const Row &row : kEvdev) {
        if (row.key == code)
            return QString::fromLatin1(row.name);
    }
    return QString();
}

// The inverse of fromEvdev, by first matching name. Any name without a row, such as the lowercase
// "escape", gives -1.
int KeyNames::evdevCode(const QString &name)
{
    for (const Row &row : kEvdev) {
        if (name == QLatin1String(row.name))
            return row.key;
    }
    return -1;
}

// Only the six sided names match; "Shift" or any kTable name gives false.
bool KeyNames::isModifier(const QString &name)
{
    for (const char *modifier : kModifiers) {
        if (name == QLatin1String(modifier))
            return true;
    }
    return false;
}

const QList<QString> &KeyNames::all()
{
    // A function-local static is initialised once, even with concurrent callers, so every call
    // returns this same list.
    static const QList<QString> names = [] {
        QList<QString> list;
        for (const Row &row : kTable) {
            const QString name = QString::fromLatin1(row.name);
            // Skips the second "Return", which comes from Key_Enter.
            if (!list.contains(name))
                list.append(name);
        }
        // Modifier names and then keypad names follow the kTable names, in table order. These two
        // loops have no duplicate check, since neither array repeats a name.
        for (const char *name : kModifiers)
            list.append(QString::fromLatin1(name));
        for (const char *name : kKeypad)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

bool KeyNames::isKnown(const QString &name)
{
    // A linear search over the 101 names, keeping case, so "return" is not known.
    return all().contains(name);
}
