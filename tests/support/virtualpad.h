#ifndef PELLMELL_VIRTUALPAD_H
#define PELLMELL_VIRTUALPAD_H

// SDL's virtual pads, for the tests of everything that reads pads: the only
// pads the tests see. Include after the Qt headers; PM_VIRTUAL_PADS says
// whether this SDL can make them.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#if PM_SDL
#include <SDL.h>
#endif

#if PM_SDL
#if SDL_VERSION_ATLEAST(2, 24, 0)
#define PM_VIRTUAL_PADS 1
#endif
#endif

#if PM_VIRTUAL_PADS

// The only pads the tests see: real ones on the machine are ignored by
// their USB ids, so that nothing depends on what is plugged in.
// Two models, since SDL names a pad after the first of its model it saw.
constexpr Uint16 kVendor = 0x1209;
constexpr Uint16 kProduct = 0x7e57;
constexpr Uint16 kOtherProduct = 0x7e58;

// A pad with SDL's standard layout, seen as a game controller: button i is
// SDL_GameControllerButton i, axis i is SDL_GameControllerAxis i.
class VirtualPad
{
public:
    explicit VirtualPad(const QByteArray &name, bool rumble = true, Uint16 product = kProduct)
        : name(name)
    {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = kVendor;
        d.product_id = product;
        d.name = this->name.constData();
        d.userdata = this;
        if (rumble) {
            d.Rumble = [](void *self, Uint16 low, Uint16 high) {
                static_cast<VirtualPad *>(self)->rumbles << qMakePair(int(low), int(high));
                return 0;
            };
        }
        const int index = SDL_JoystickAttachVirtualEx(&d);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        // A trigger of a plain joystick rests at the low end of its axis.
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }

    ~VirtualPad() { detach(); }

    bool isValid() const { return joystick; }

    void detach()
    {
        if (!joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

    void setButton(int button, bool down)
    {
        if (joystick)
            SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }

    void setAxis(int axis, int value)
    {
        if (joystick)
            SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(value));
    }

    QList<QPair<int, int>> rumbles;

private:
    QByteArray name;
    SDL_Joystick *joystick = nullptr;
};

// Models the family tests use: SDL is told which type each one is.
constexpr Uint16 kXboxProduct = 0x7e59;
constexpr Uint16 kPlayStationProduct = 0x7e5a;
constexpr Uint16 kNintendoProduct = 0x7e5b;

// SDL started for the whole run with only the test models visible, so that
// a pad attached before a window starts SDL is still there when it does.
inline bool startVirtualPads()
{
    QStringList models;
    for (Uint16 product : {kProduct, kOtherProduct, kXboxProduct, kPlayStationProduct, kNintendoProduct})
        models << QStringLiteral("0x%1/0x%2").arg(kVendor, 4, 16, QLatin1Char('0')).arg(product, 4, 16, QLatin1Char('0'));
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, qPrintable(models.join(QLatin1Char(','))));
    const QString typed = QStringLiteral("0x%1/0x%2=XboxOne,0x%1/0x%3=PS4,0x%1/0x%4=SwitchPro")
                              .arg(kVendor, 4, 16, QLatin1Char('0'))
                              .arg(kXboxProduct, 4, 16, QLatin1Char('0'))
                              .arg(kPlayStationProduct, 4, 16, QLatin1Char('0'))
                              .arg(kNintendoProduct, 4, 16, QLatin1Char('0'));
    SDL_SetHint(SDL_HINT_GAMECONTROLLERTYPE, qPrintable(typed));
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

#endif

#if PM_VIRTUAL_PADS
#define NEED_PAD(pad)                                                                                                  \
    if (!(pad).isValid())                                                                                              \
        QSKIP(qPrintable(QStringLiteral("no virtual pad: ") + QString::fromUtf8(SDL_GetError())));
#else
#define NEED_SDL() QSKIP("built without SDL 2.24 or newer: no virtual pads to test with")
#endif

#endif
