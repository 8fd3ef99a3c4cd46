/*
 * Turns stored key names into the labels a user would see on their own keyboard. On X11 with XKB
 * it compiles the server's keymap for the core keyboard, notes the active layout group, and
 * watches XKB events through a native event filter. Layout or keymap changes reload that state and
 * emit changed() once per turn of the event loop. label() maps one-character names through their
 * Linux key code to what the current layout types, and gives other names in the interface
 * language. Without XKB or an X11 connection, the stored names are used as they are.
 */
#include "input/keylayout.h"

#include "schema/keynames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

#if defined(PM_HAVE_XKB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
// Set only when XKB support and Qt's xcb platform are both built; every xkbcommon call below is
// compiled only then.
#define PM_XKB_LABELS 1
#endif

#ifdef PM_XKB_LABELS
// The per-instance X11 state, allocated only once every setup step in the constructor has
// succeeded; keymap and group are replaced by load().
struct KeyLayout::Xkb {
    xcb_connection_t *connection = nullptr;
    int32_t device = -1;
    uint8_t baseEvent = 0;
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    xkb_layout_index_t group = 0;
    // Whether the server numbers keys as Linux does, plus 8; old or exotic
    // keycode sets (xfree86) place the same keys elsewhere.
    bool evdev = true;
};

namespace {

// The head of every XKB event and the group of a state notice, as the protocol
// lays them out (xcb's own xkb.h does not compile as C++).
struct XkbEvent {
    uint8_t responseType;
    uint8_t xkbType;
    uint16_t sequence;
    uint32_t time;
    uint8_t deviceID;
    uint8_t mods;
    uint8_t baseMods;
    uint8_t latchedMods;
    uint8_t lockedMods;
    // With the eight fields before it, this puts group at byte 13 of the event; only deviceID and
    // group are read.
    uint8_t group;
};
// Values of the xkbType byte that the filter tells apart.
enum : uint8_t { NewKeyboardNotify = 0, MapNotify = 1, StateNotify = 2 };

// A dead key types nothing by itself; its keycap shows the accent.
char32_t deadKeyCharacter(xkb_keysym_t sym)
{
    // Any keysym not listed gives 0, which label() treats as no character and answers with the
    // stored name.
    switch (sym) {
    case XKB_KEY_dead_grave:
        return U'`';
    case XKB_KEY_dead_acute:
        return U'\u00b4';
    case XKB_KEY_dead_circumflex:
        return U'^';
    case XKB_KEY_dead_tilde:
        return U'~';
    case XKB_KEY_dead_macron:
        return U'\u00af';
    case XKB_KEY_dead_breve:
        return U'\u02d8';
    case XKB_KEY_dead_abovedot:
        return U'\u02d9';
    case XKB_KEY_dead_diaeresis:
        return U'\u00a8';
    case XKB_KEY_dead_abovering:
        return U'\u00b0';
    case XKB_KEY_dead_doubleacute:
        return U'\u02dd';
    case XKB_KEY_dead_caron:
        return U'\u02c7';
    case XKB_KEY_dead_cedilla:
        return U'\u00b8';
    case XKB_KEY_dead_ogonek:
        return U'\u02db';
    default:
        return 0;
    }
}

char32_t character(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t group, xkb_level_index_t level)
{
    const xkb_keysym_t *syms = nullptr;
    // Only a level holding exactly one keysym yields a character; none or several give 0.
    if (xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &syms) != 1)
        return 0;
    const char32_t c = xkb_keysym_to_utf32(syms[0]);
    // xkb_keysym_to_utf32 gives 0 for keysyms without a character, dead keys among them, so those
    // fall through to the accent table.
    return c ? c : deadKeyCharacter(syms[0]);
}

} // namespace
#else
struct KeyLayout::Xkb {
};
#endif

namespace {

// A key without a character, in the interface language: the toolkit's own
// name where its catalogue has one ("Leertaste", "Haut"), else the stored
// name. The two sides of a modifier and the keypad are this program's words.
QString keyName(const QString &sdlName)
{
    // Compared against the stored name as written, then translated under the KeyLayout context.
    static const char *const sided[] = {
        QT_TRANSLATE_NOOP("KeyLayout", "Left Shift"), QT_TRANSLATE_NOOP("KeyLayout", "Right Shift"),
        QT_TRANSLATE_NOOP("KeyLayout", "Left Ctrl"),  QT_TRANSLATE_NOOP("KeyLayout", "Right Ctrl"),
        QT_TRANSLATE_NOOP("KeyLayout", "Left Alt"),   QT_TRANSLATE_NOOP("KeyLayout", "Right Alt"),
    };
    for (const char *name : sided) {
        if (sdlName == QLatin1String(name))
            return QCoreApplication::translate("KeyLayout", name);
    }
    const auto native = [](int key, const QString &stored) {
        const QKeySequence sequence(key);
        const QString shown = sequence.toString(QKeySequence::NativeText);
        // Native text equal to portable text means the toolkit has no local name, so the stored
        // one is kept.
        return shown == sequence.toString(QKeySequence::PortableText) || shown.isEmpty() ? stored : shown;
    };
    const QLatin1String keypad("Keypad ");
    if (sdlName.startsWith(keypad)) {
        const QString rest = sdlName.mid(keypad.size());
        // "Keypad 7" becomes the translated "Keypad %1" with 7; only Enter is replaced by the
        // toolkit's native name.
        return QCoreApplication::translate("KeyLayout", "Keypad %1", "a key of the numeric keypad")
            .arg(rest == QLatin1String("Enter") ? native(Qt::Key_Enter, rest) : rest);
    }
    const int key = KeyNames::qtKey(sdlName);
    return key ? native(key, sdlName) : sdlName;
}

} // namespace

KeyLayout *KeyLayout::instance()
{
    // Parented to the application; the QPointer turns null if that object is destroyed, so a later
    // call builds a new one.
    static QPointer<KeyLayout> layout;
    if (!layout)
        layout = new KeyLayout(QCoreApplication::instance());
    return layout;
}

bool KeyLayout::reportsPositions()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
#ifdef PM_XKB_LABELS
    // Going through instance() makes sure XKB setup has been tried. True unless a keymap was
    // loaded whose codes are not Linux's.
    const Xkb *x = instance()->xkb;
    return !x || !x->keymap || x->evdev;
#else
    return true;
#endif
}

KeyLayout::KeyLayout(QObject *parent)
    : QObject(parent)
{
#ifdef PM_XKB_LABELS
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    uint8_t baseEvent = 0;
    // baseEvent receives the first event code of the extension, which the filter matches incoming
    // events against.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &baseEvent, nullptr))
        return;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return;
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return;
    xkb = new Xkb;
    xkb->connection = connection;
    xkb->device = device;
    xkb->baseEvent = baseEvent;
    xkb->context = context;
    load();
    // Qt's own keyboard code has the server send layout changes already.
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

KeyLayout::~KeyLayout()
{
#ifdef PM_XKB_LABELS
    if (xkb) {
        xkb_keymap_unref(xkb->keymap);
        xkb_context_unref(xkb->context);
    }
#endif
    // xkb stays null whenever setup stopped early, and deleting null does nothing.
    delete xkb;
}

void KeyLayout::load()
{
#ifdef PM_XKB_LABELS
    xkb_keymap_unref(xkb->keymap);
    // A failed compile leaves keymap null, and label() then returns stored names until the next
    // notice reloads it.
    xkb->keymap = xkb_x11_keymap_new_from_device(xkb->context, xkb->connection, xkb->device,
                                                 XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb->group = 0;
    if (!xkb->keymap)
        return;
    // Linux numbers KEY_A 30 and KEY_UP 103, so an evdev server reports AC01 as 38 and UP as 111.
    xkb->evdev = xkb_keymap_key_by_name(xkb->keymap, "AC01") == 38 && xkb_keymap_key_by_name(xkb->keymap, "UP") == 111;
    if (xkb_state *state = xkb_x11_state_new_from_device(xkb->keymap, xkb->connection, xkb->device)) {
        // The effective group combines base, latched and locked groups.
        xkb->group = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
        xkb_state_unref(state);
    }
#endif
}

// Once per turn of the event loop, however many notices the server sent.
void KeyLayout::announce()
{
    // Several notices arriving before the timer fires set the flag once and produce a single
    // changed().
    if (announcing)
        return;
    announcing = true;
    QTimer::singleShot(0, this, [this] {
        announcing = false;
        emit changed();
    });
}

bool KeyLayout::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef PM_XKB_LABELS
    if (!xkb || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events delivered through SendEvent, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7f) != xkb->baseEvent)
        return false;
    const auto *any = reinterpret_cast<const XkbEvent *>(event);
    if (any->deviceID != xkb->device)
        return false;
    switch (any->xkbType) {
    case NewKeyboardNotify:
    case MapNotify:
        load();
        announce();
        break;
    case StateNotify:
        // State notices also come for modifier presses; only a change of group alters the labels.
        if (any->group != xkb->group) {
            xkb->group = any->group;
            announce();
        }
        break;
    default:
        break;
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    // Qt needs every one of these itself.
    return false;
}

QString KeyLayout::label(const QString &sdlName) const
{
#ifdef PM_XKB_LABELS
    // Only the one-character names are keys that type something; the others
    // (F1, Return, Left Shift, Keypad 7) are named, in the interface language.
    if (sdlName.size() != 1)
        return keyName(sdlName);
    if (!xkb || !xkb->keymap || !xkb->evdev)
        return sdlName;
    const int code = KeyNames::evdevCode(sdlName);
    if (code < 0)
        return sdlName;
    // Linux code plus 8 is the X keycode, valid here because evdev was checked above.
    const xkb_keycode_t key = xkb_keycode_t(code) + 8;
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(xkb->keymap, key);
    if (groups == 0)
        return sdlName;
    // A key with fewer layouts than the active group index falls back to its first one.
    const xkb_layout_index_t group = xkb->group < groups ? xkb->group : 0;
    const char32_t plain = character(xkb->keymap, key, group, 0);
    const char32_t shifted = character(xkb->keymap, key, group, 1);
    // A digit on either level wins, so a key that types a symbol unshifted and '1' shifted is
    // still labelled 1.
    for (char32_t c : {plain, shifted}) {
        if (c >= U'0' && c <= U'9')
            return QString(QChar(char16_t(c)));
    }
    if (!QChar::isPrint(plain) || QChar::isSpace(plain))
        return sdlName;
    // Letters are shown in upper case, as keycaps print them.
    const char32_t upper = QChar::toUpper(plain);
    return QString::fromUcs4(&upper, 1);
#else
    return sdlName.size() == 1 ? sdlName : keyName(sdlName);
#endif
}
