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

private:
    struct Pad
    {
        int id;
        _SDL_GameController *controller;
        bool triggerDown[2];
    };

    void open(int deviceIndex);
    void close(int instanceId);
    const Pad *followed() const;

    QList<Pad> pads;
    int lastPressed = -1;
    bool running = false;
    bool failed = false;
    QTimer timer;
};

#endif
