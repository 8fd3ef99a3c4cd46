/*
 * Loads SDL2 at run time and reads game controllers through it on the GUI thread. sdl() resolves a
 * fixed table of SDL functions once per process. start() brings up the controller subsystem and
 * opens the pads already present, and setPumping() runs a timer that calls pump(). pump() drains
 * SDL's queue into a local list and only then emits signals: removals and pad changes first, then
 * presses, buttons and axes in queue order. The pads list, lastPressed and claimed are shared by
 * these steps. lastPressed picks the pad that axis(), heldButtons() and rumble() follow, and
 * claimed lets a pressed() slot hold back the matching button().
 */
#include "input/padinput.h"

#include <QCoreApplication>
#include <QLibrary>

#include <SDL.h>

#include <algorithm>

namespace {

// Half of a trigger's travel, where a pull counts as a press.
constexpr Sint16 kHalfWay = SDL_JOYSTICK_AXIS_MAX / 2;

// SDL is opened when the Controller page is first shown, not linked: the
// library brings some thirty others (audio, X11, Wayland) whose loading
// would slow every start of the window. Without it, or with one too old,
// the page simply sees no pad.
#define PM_SDL_FUNCTIONS(X)                                                                                            \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_PollEvent)                                                                                                   \
    X(SDL_NumJoysticks)                                                                                                \
    X(SDL_JoystickGetDeviceInstanceID)                                                                                 \
    X(SDL_IsGameController)                                                                                            \
    X(SDL_GameControllerEventState)                                                                                    \
    X(SDL_GameControllerOpen)                                                                                          \
    X(SDL_GameControllerClose)                                                                                         \
    X(SDL_GameControllerName)                                                                                          \
    X(SDL_GameControllerGetAxis)                                                                                       \
    X(SDL_GameControllerGetButton)                                                                                     \
    X(SDL_GameControllerGetStringForAxis)                                                                              \
    X(SDL_GameControllerGetStringForButton)                                                                            \
    X(SDL_GameControllerHasRumble)                                                                                     \
    X(SDL_GameControllerRumble)                                                                                        \
    X(SDL_GameControllerGetType)

// Holds one pointer per name in PM_SDL_FUNCTIONS, each typed by decltype on SDL's own declaration,
// so every call through it is checked against the header's signature; loaded becomes true only
// when every pointer resolved from one library.
struct Sdl
{
#define PM_SDL_POINTER(name) decltype(&::name) name = nullptr;
    PM_SDL_FUNCTIONS(PM_SDL_POINTER)
#undef PM_SDL_POINTER
    bool loaded = false;
};

// The process's one copy, resolved on first use; null when SDL is missing.
const Sdl *sdl()
{
    // A function-local static, so the lambda runs once, on the first call of sdl(), and later
    // calls reuse its result.
    static const Sdl functions = [] {
        Sdl f;
        // The system's first: it knows the newest pads. The self-contained
        // folder carries a copy beside the program, off the run path, for
        // systems without one or with one too old.
        QLibrary installed(QStringLiteral("SDL2-2.0"), 0);
        QLibrary bundled(QCoreApplication::applicationDirPath() + QStringLiteral("/lib/sdl/libSDL2-2.0.so.0"));
        // The system library is tried before the bundled copy, and the first one that yields every
        // function wins.
        for (QLibrary *library : {&installed, &bundled}) {
            if (!library->load())
                continue;
            bool all = true;
#define PM_SDL_RESOLVE(name)                                                                                           \
    f.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                                             \
    all = all && f.name;
            // One null pointer makes all false, so a library lacking any single function is
            // unloaded and the next one tried; if neither succeeds, loaded stays false and no
            // pointer is handed out.
            PM_SDL_FUNCTIONS(PM_SDL_RESOLVE)
#undef PM_SDL_RESOLVE
            if (all) {
                f.loaded = true;
                break;
            }
            library->unload();
        }
        return f;
    }();
    // Callers that run only after a successful start() use the result without a null check.
    return functions.loaded ? &functions : nullptr;
}

// Sticks -1 to 1, triggers 0 to 1.
double scaled(int axis, Sint16 v)
{
    // SDL axes run from -32768 to 32767 and are divided by 32767, so -32768 comes out just below
    // -1 and is clamped to -1. Axes from TRIGGERLEFT on are the triggers and clamp at 0 instead,
    // so on a trigger a value of 16384 gives about 0.5 and a negative value gives 0.
    return std::clamp(v / double(SDL_JOYSTICK_AXIS_MAX), axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0.0 : -1.0, 1.0);
}

} // namespace

// No pad yet, so the interval starts at 200 ms; the timer itself waits for setPumping(true).
PadInput::PadInput(QObject *parent)
    : QObject(parent)
{
    adjustInterval();
    connect(&timer, &QTimer::timeout, this, &PadInput::pump);
}

// SDL is touched only if start() succeeded: the motors are stopped, each pad is closed, then the
// subsystem is shut down.
PadInput::~PadInput()
{
    if (!running)
        return;
    stopRumble();
    const Sdl *api = sdl();
    for (const Pad &p : pads)
        api->SDL_GameControllerClose(p.controller);
    api->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Repeated calls return the first outcome, and failed latches so a start that could not load or
// initialise SDL is never retried.
bool PadInput::start()
{
    if (running || failed)
        return running;
    const Sdl *api = sdl();
    if (!api) {
        failed = true;
        return false;
    }
    // Qt owns the process: SDL must not take over SIGINT and SIGTERM, and it
    // gets no window focus to decide that events are wanted.
    api->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    api->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    api->SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
    // Positions, as the port reads them: SDL would otherwise swap A and B
    // (and X and Y) on Nintendo pads to follow what is printed on them.
    api->SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A nonzero return is a failure, and it also latches failed.
    if (api->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        failed = true;
        return false;
    }
    running = true;
    // Controller events must be enabled for SDL_PollEvent to deliver them to pump().
    api->SDL_GameControllerEventState(SDL_ENABLE);
    // Pads present now are opened here; SDL later reports them as added too, which open() skips by
    // instance id.
    for (int i = 0; i < api->SDL_NumJoysticks(); ++i)
        open(i);
    adjustInterval();
    if (!pads.isEmpty())
        emit padsChanged();
    return true;
}

void PadInput::adjustInterval()
{
    // A pad plugged in is found within a fifth of a second; one in use is
    // read at the screen's pace.
    timer.setInterval(pads.isEmpty() ? 200 : 16);
}

// Stopping works in any state, but starting needs a successful start(), so pumping asked for
// earlier does nothing.
void PadInput::setPumping(bool on)
{
    if (on && running)
        timer.start();
    else
        timer.stop();
}

// Joysticks SDL has no controller mapping for are ignored, as is an instance id already in the
// list.
void PadInput::open(int deviceIndex)
{
    const Sdl *api = sdl();
    if (!api->SDL_IsGameController(deviceIndex))
        return;
    const int id = api->SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL also reports the pads that were there at start as added.
    for (const Pad &p : pads) {
        if (p.id == id)
            return;
    }
    SDL_GameController *c = api->SDL_GameControllerOpen(deviceIndex);
    if (!c)
        return;
    Pad p{id, c, {false, false}};
    // Trigger state is seeded from where the trigger rests, so one already held past half-way when
    // the pad appears does not count as a fresh press on its first motion.
    p.triggerDown[0] = api->SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kHalfWay;
    p.triggerDown[1] = api->SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kHalfWay;
    pads.append(p);
    adjustInterval();
}

// The motors are stopped before closing. lastPressed is cleared even when the id is not in the
// list, so followed() falls back to the first pad.
void PadInput::close(int instanceId)
{
    const Sdl *api = sdl();
    for (int i = 0; i < pads.size(); ++i) {
        if (pads.at(i).id == instanceId) {
            api->SDL_GameControllerRumble(pads.at(i).controller, 0, 0, 0);
            api->SDL_GameControllerClose(pads.at(i).controller);
            pads.removeAt(i);
            adjustInterval();
            break;
        }
    }
    if (lastPressed == instanceId)
        lastPressed = -1;
}

void PadInput::pump()
{
    if (!running)
        return;
    const Sdl *api = sdl();
    QList<Event> events;
    SDL_Event e;
    while (api->SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // open() can decline (not a controller, duplicate, failed open), so Added is queued
            // only when the list grew, and then the new pad is the last one.
            const int before = int(pads.size());
            open(e.cdevice.which);
            if (pads.size() != before)
                events.append({Event::Added, pads.last().id, 0, 0, QString()});
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // Removed is queued even for an id the list never held.
            close(e.cdevice.which);
            events.append({Event::Removed, e.cdevice.which, 0, 0, QString()});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down)
                lastPressed = e.cbutton.which;
            // Only a press gets a name; a release carries an empty one and so never fires
            // pressed().
            const QString name = down ? QString::fromLatin1(api->SDL_GameControllerGetStringForButton(
                                            SDL_GameControllerButton(e.cbutton.button)))
                                      : QString();
            events.append({Event::Button, e.cbutton.which, e.cbutton.button, down ? 1 : 0, name});
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            QString name;
            // Stick axes get -1, so the loop skips every pad for them and name stays empty, but
            // the motion is still queued below.
            const int trigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? 0
                              : e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1
                                                                                  : -1;
            for (Pad &p : pads) {
                if (trigger < 0 || p.id != e.caxis.which)
                    continue;
                // Only the crossing counts, so a trigger resting half-pulled
                // does not bind itself over and over.
                const bool down = e.caxis.value > kHalfWay;
                // kHalfWay is 16383. A trigger going 10000, 20000, 25000 names a press only at
                // 20000, where down turns true while triggerDown was false; at 25000 both are true
                // and nothing is named.
                if (down && !p.triggerDown[trigger]) {
                    lastPressed = p.id;
                    name = QString::fromLatin1(
                        api->SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis)));
                }
                p.triggerDown[trigger] = down;
            }
            events.append({Event::Axis, e.caxis.which, e.caxis.axis, e.caxis.value, name});
            break;
        }
        default:
            break;
        }
    }
    if (events.isEmpty())
        return;

    // First pass: padRemoved for each removal, then a single padsChanged if anything was added or
    // removed, all before any input signal.
    bool changedPads = false;
    for (const Event &ev : std::as_const(events)) {
        if (ev.kind == Event::Removed)
            emit padRemoved(ev.pad);
        changedPads |= ev.kind == Event::Added || ev.kind == Event::Removed;
    }
    if (changedPads) {
        adjustInterval();
        emit padsChanged();
    }
    // claimed is cleared before each pressed() and after each event, so only a claim made inside
    // that event's pressed() slot counts. A claimed button press skips its button(true), while its
    // release and a claimed trigger's axisMoved are still emitted.
    for (const Event &ev : std::as_const(events)) {
        if (!ev.pressName.isEmpty()) {
            claimed = false;
            emit pressed(ev.pressName);
        }
        if (ev.kind == Event::Button && !(ev.value && claimed))
            emit button(ev.pad, ev.code, ev.value != 0);
        else if (ev.kind == Event::Axis)
            emit axisMoved(ev.pad, ev.code, scaled(ev.code, Sint16(ev.value)));
        claimed = false;
    }
    // Emitted once per pump that took any event from SDL.
    emit moved();
}

QStringList PadInput::padNames() const
{
    QStringList names;
    // Not a call into SDL before there is a pad: that would open the library.
    if (pads.isEmpty())
        return names;
    const Sdl *api = sdl();
    for (const Pad &p : pads) {
        // A null name becomes an empty string, so names stay aligned with padIds().
        const char *name = api->SDL_GameControllerName(p.controller);
        names << (name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

QList<int> PadInput::padIds() const
{
    QList<int> ids;
    for (const Pad &p : pads)
        ids << p.id;
    return ids;
}

// The pointer points into pads and is valid only until the list next changes.
const PadInput::Pad *PadInput::find(int id) const
{
    for (const Pad &p : pads) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

PadInput::Family PadInput::family(int pad) const
{
    const Pad *p = find(pad);
    if (!p)
        return Generic;
    // A pad exists only after start() loaded SDL, so sdl() is not null here. The Joy-Con cases are
    // compiled only against SDL headers of 2.24 or later.
    switch (sdl()->SDL_GameControllerGetType(p->controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
#if SDL_VERSION_ATLEAST(2, 24, 0)
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
#endif
        return Nintendo;
    default:
        return Generic;
    }
}

double PadInput::axisOf(int pad, Axis a) const
{
    const Pad *p = find(pad);
    if (!p || a < 0 || a >= AxisCount)
        return 0;
    return scaled(a, sdl()->SDL_GameControllerGetAxis(p->controller, SDL_GameControllerAxis(a)));
}

// The last pad pressed while it is still connected, else the first pad, else null.
const PadInput::Pad *PadInput::followed() const
{
    for (const Pad &p : pads) {
        if (p.id == lastPressed)
            return &p;
    }
    return pads.isEmpty() ? nullptr : &pads.first();
}

double PadInput::axis(Axis a) const
{
    const Pad *p = followed();
    if (!p || a < 0 || a >= AxisCount)
        return 0;
    return axisOf(p->id, a);
}

QStringList PadInput::heldButtons() const
{
    QStringList held;
    const Pad *p = followed();
    if (!p)
        return held;
    const Sdl *api = sdl();
    // Reads the current state of every button index below SDL_CONTROLLER_BUTTON_MAX rather than
    // relying on queued events.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (api->SDL_GameControllerGetButton(p->controller, SDL_GameControllerButton(b)))
            held << QString::fromLatin1(api->SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b)));
    }
    return held;
}

bool PadInput::canRumble() const
{
    const Pad *p = followed();
    return p && sdl()->SDL_GameControllerHasRumble(p->controller);
}

bool PadInput::rumble(double strength, int milliseconds)
{
    const Pad *p = followed();
    if (!p)
        return false;
    const Sdl *api = sdl();
    // strength is clamped to 0 to 1, scaled to 0 to 65535 and rounded: 0.5 gives 32767.5 + 0.5,
    // which is 32768. The same level drives both motors, and a negative duration becomes 0.
    const auto level = Uint16(std::clamp(strength, 0.0, 1.0) * 0xFFFF + 0.5);
    // True only when SDL reports success with 0.
    return api->SDL_GameControllerRumble(p->controller, level, level, Uint32(std::max(0, milliseconds))) == 0;
}

// Zero strength and zero duration on each pad; nothing happens before start().
void PadInput::stopRumble()
{
    if (!running)
        return;
    const Sdl *api = sdl();
    for (const Pad &p : pads)
        api->SDL_GameControllerRumble(p.controller, 0, 0, 0);
}
