#ifndef PELLMELL_PADINPUT_H
#define PELLMELL_PADINPUT_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

struct _SDL_GameController;

// The game controllers SDL sees, read on the GUI thread. SDL's controller
// layer starts on the first start() and events are pumped by a timer only
// while pumping is on, so a window that never shows the Controller page
// never pays for it.
class PadInput : public QObject
{
    Q_OBJECT
public:
    // SDL's own axis order.
    enum Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, AxisCount };
    // SDL's own button order: positions, not what a pad prints. A is the
    // bottom face button, B the right one, X the left one, Y the top one.
    enum Button {
        A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
        DpadUp, DpadDown, DpadLeft, DpadRight
    };
    // Whose labels a pad carries; the Steam Deck and unknown pads use the
    // Xbox letters, as SDL's own names do.
    enum Family { Generic, Xbox, PlayStation, Nintendo };

    explicit PadInput(QObject *parent = nullptr);
    ~PadInput() override;

    // False when SDL's controller layer cannot start; the page then shows
    // no pad, as on a machine without one.
    bool start();
    bool started() const { return running; }
    void setPumping(bool on);
    bool pumping() const { return timer.isActive(); }
    // One round of SDL's events; the timer calls it.
    void pump();

    QStringList padNames() const;
    bool connected() const { return !pads.isEmpty(); }
    // Instance ids of the connected pads, in the order they came.
    QList<int> padIds() const;
    Family family(int pad) const;
    // That pad's axis now, as axis() reads it; 0 for a pad that is gone.
    double axisOf(int pad, Axis a) const;

    // Called from a slot of pressed(): the press is taken (a capture binds
    // it), so no button() follows for it.
    void claimPress() { claimed = true; }

    // The pad the live test follows: the last one a button was pressed on,
    // else the first. Sticks read -1 to 1 (down and right positive),
    // triggers 0 to 1; 0 with no pad.
    double axis(Axis a) const;
    // SDL names of the buttons held on that pad.
    QStringList heldButtons() const;
    bool canRumble() const;
    bool rumble(double strength, int milliseconds);
    // Every pad still. SDL ends a timed rumble only while its events are
    // read, so whoever stops reading them stops the rumble first.
    void stopRumble();

signals:
    void padsChanged();
    // A button went down, or a trigger passed half-way, on any pad: its SDL
    // name as the file stores it. Stick axes never count: the port names no
    // stick direction a pad button could be bound to.
    void pressed(const QString &sdlName);
    // Anything the live test shows may have changed.
    void moved();
    // Every button of every pad going down or up, in the order they came,
    // each after its pressed(); a press claimed there is not reported.
    void button(int pad, int button, bool down);
    // A stick or trigger of a pad moved: -1 to 1, or 0 to 1 for triggers.
    void axisMoved(int pad, int axis, double value);
    void padRemoved(int pad);

private:
    struct Pad
    {
        int id;
        _SDL_GameController *controller;
        bool triggerDown[2];
    };

    // One event taken from SDL's queue, reported once the queue is empty:
    // a slot may open a dialog whose event loop pumps again.
    struct Event
    {
        enum Kind { Button, Axis, Added, Removed } kind;
        int pad;
        int code;
        int value;
        QString pressName;
    };

    void open(int deviceIndex);
    void close(int instanceId);
    const Pad *followed() const;
    const Pad *find(int id) const;
    void adjustInterval();

    QList<Pad> pads;
    int lastPressed = -1;
    bool running = false;
    bool failed = false;
    bool claimed = false;
    QTimer timer;
};

#endif
