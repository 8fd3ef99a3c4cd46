/*
 * Wraps SDL's game-controller subsystem for Qt. start() initialises it once and opens every
 * controller already present. A 16 ms QTimer, running only while pumping is on, drains SDL's event
 * queue in pump() and turns it into the padsChanged, pressed and moved signals. Open controllers
 * are kept by SDL instance id, and lastPressed decides which one followed() returns for the axis,
 * held-button and rumble queries, falling back to the first pad. The destructor closes the pads
 * and quits the subsystem only if start() succeeded.
 */
#include "ui/padinput.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Half of a trigger's travel, where a pull counts as a press.
constexpr Sint16 kHalfWay = SDL_JOYSTICK_AXIS_MAX / 2;

} // namespace

PadInput::PadInput(QObject *parent)
    : QObject(parent)
{
    // 16 ms is about sixty polls a second.
    timer.setInterval(16);
    connect(&timer, &QTimer::timeout, this, &PadInput::pump);
}

PadInput::~PadInput()
{
    if (!running)
        return;
    for (const Pad &p : pads)
        SDL_GameControllerClose(p.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool PadInput::start()
{
    // Calling it again returns the first outcome, so after a failed initialisation SDL is never
    // tried again.
    if (running || failed)
        return running;
    // Qt owns the process: SDL must not take over SIGINT and SIGTERM, and it
    // gets no window focus to decide that events are wanted.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        failed = true;
        return false;
    }
    running = true;
    // Controller events must be enabled for pump() to receive them.
    SDL_GameControllerEventState(SDL_ENABLE);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        open(i);
    // padsChanged is emitted only if at least one controller was actually opened.
    if (!pads.isEmpty())
        emit padsChanged();
    return true;
}

void PadInput::setPumping(bool on)
{
    // The timer runs only when pumping is wanted and SDL is running, so setPumping(true) before a
    // successful start() leaves it stopped until it is called again.
    if (on && running)
        timer.start();
    else
        timer.stop();
}

void PadInput::open(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex))
        return;
    // Pads are keyed by instance id, which removal events carry, while added events and this
    // function take a device index.
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also reports the pads that were there at start as added.
    for (const Pad &p : pads) {
        if (p.id == id)
            return;
    }
    SDL_GameController *c = SDL_GameControllerOpen(deviceIndex);
    if (!c)
        return;
    // Trigger state is seeded from the current axes, so a trigger already held at plug-in is not
    // reported as a fresh press.
    Pad p{id, c, {false, false}};
    p.triggerDown[0] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kHalfWay;
    p.triggerDown[1] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kHalfWay;
    pads.append(p);
}

void PadInput::close(int instanceId)
{
    for (int i = 0; i < pads.size(); ++i) {
        if (pads.at(i).id == instanceId) {
            SDL_GameControllerClose(pads.at(i).controller);
            pads.removeAt(i);
            break;
        }
    }
    // Forgetting the removed pad makes followed() fall back to the first pad that remains.
    if (lastPressed == instanceId)
        lastPressed = -1;
}

void PadInput::pump()
{
    if (!running)
        return;
    bool changedPads = false;
    bool changedState = false;
    QStringList presses;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // The count is compared because open() skips duplicates and devices that are not
            // controllers.
            const int before = int(pads.size());
            open(e.cdevice.which);
            changedPads |= pads.size() != before;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            close(e.cdevice.which);
            // padsChanged is set even when the removed id was never opened here.
            changedPads = true;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            lastPressed = e.cbutton.which;
            // Names are SDL's button strings, collected and emitted only after the queue is
            // drained.
            presses << QString::fromLatin1(
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button)));
            changedState = true;
            break;
        case SDL_CONTROLLERBUTTONUP:
            changedState = true;
            break;
        case SDL_CONTROLLERAXISMOTION: {
            changedState = true;
            // Index 0 is the left trigger and 1 the right; any other axis only counts as movement.
            const int trigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? 0
                              : e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1
                                                                                  : -1;
            if (trigger < 0)
                break;
            for (Pad &p : pads) {
                if (p.id != e.caxis.which)
                    continue;
                // Only the crossing counts, so a trigger resting half-pulled
                // does not bind itself over and over.
                const bool down = e.caxis.value > kHalfWay;
                // kHalfWay is 32767 / 2 = 16383. A trigger going from 0 to 20000 is a press; 21000
                // next adds nothing; dropping to 10000 re-arms it; 20000 again is another press.
                if (down && !p.triggerDown[trigger]) {
                    lastPressed = p.id;
                    presses << QString::fromLatin1(
                        SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis)));
                }
                p.triggerDown[trigger] = down;
            }
            break;
        }
        default:
            break;
        }
    }
    // Signals go out in a fixed order: pad list changes, then presses, then a single moved.
    if (changedPads)
        emit padsChanged();
    for (const QString &name : std::as_const(presses))
        emit pressed(name);
    if (changedState || changedPads)
        emit moved();
}

QStringList PadInput::padNames() const
{
    QStringList names;
    for (const Pad &p : pads) {
        const char *name = SDL_GameControllerName(p.controller);
        // An unnamed controller still gets an entry, so the list stays parallel to pads.
        names << (name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

const PadInput::Pad *PadInput::followed() const
{
    for (const Pad &p : pads) {
        if (p.id == lastPressed)
            return &p;
    }
    // Null only when no pad is open. The pointer refers into pads and is valid until the list next
    // changes.
    return pads.isEmpty() ? nullptr : &pads.first();
}

double PadInput::axis(Axis a) const
{
    const Pad *p = followed();
    if (!p || a < 0 || a >= AxisCount)
        return 0;
    const Sint16 v = SDL_GameControllerGetAxis(p->controller, SDL_GameControllerAxis(a));
    // Axis values are passed to SDL as they stand, so their numbering must match SDL's axis order.
    // Sticks are scaled by the axis maximum into −1..1, with −32768 clamped to −1, and triggers
    // are clamped into 0..1.
    return std::clamp(v / double(SDL_JOYSTICK_AXIS_MAX), a >= LeftTrigger ? 0.0 : -1.0, 1.0);
}

QStringList PadInput::heldButtons() const
{
    QStringList held;
    const Pad *p = followed();
    if (!p)
        return held;
    // Checks every SDL button on the followed pad only, not on other pads.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (SDL_GameControllerGetButton(p->controller, SDL_GameControllerButton(b)))
            held << QString::fromLatin1(SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b)));
    }
    return held;
}

bool PadInput::canRumble() const
{
    const Pad *p = followed();
    return p && SDL_GameControllerHasRumble(p->controller);
}

bool PadInput::rumble(double strength, int milliseconds)
{
    const Pad *p = followed();
    if (!p)
        return false;
    // Strength 0.5 becomes 0.5 × 65535 + 0.5 = 32768, used for both motors. A negative duration is
    // sent as 0, and true means SDL reported success.
    const auto level = Uint16(std::clamp(strength, 0.0, 1.0) * 0xFFFF + 0.5);
    return SDL_GameControllerRumble(p->controller, level, level, Uint32(std::max(0, milliseconds))) == 0;
}
