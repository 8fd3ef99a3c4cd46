#ifndef PELLMELL_PADNAVIGATOR_H
#define PELLMELL_PADNAVIGATOR_H

#include "input/padinput.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class PadPromptBar;
class QWidget;

// One hint of the prompt bar: a pad button and what it does now.
struct PadPrompt
{
    enum Glyph { A, B, X, Y, Shoulders, Start, LeftRight, None };
    Glyph glyph;
    QString text;
};

// Drives a window from game pads, the console way: the d-pad or left stick
// moves the focus up and down through the controls in the order they are
// seen and changes a value left and right; A activates, B goes back, and
// inside a list, menu or dialog the pad acts as the arrow keys, Return,
// Escape and Tab would. While the pad is the last thing used, the focused
// control is framed and kept in view and the prompt bar says what the
// buttons do; mouse or keyboard hand the window back.
class PadNavigator : public QObject
{
    Q_OBJECT
public:
    PadNavigator(QWidget *window, PadInput *pads);
    ~PadNavigator() override;

    // What A does on that widget instead of its usual action.
    void setActivator(QWidget *widget, std::function<void()> activate);
    // Kept up to date while the pad is in use, hidden otherwise.
    void setPromptBar(PadPromptBar *bar);

    bool padInUse() const { return inUse; }
    // The controls up and down move through, in that order.
    QList<QWidget *> controls() const;
    // The focus to the first control of what is shown.
    void focusFirst();
    QList<PadPrompt> prompts() const;
    PadInput::Family family() const { return lastFamily; }

    // Milliseconds until a held direction repeats, then between repeats.
    static constexpr int kFirstRepeat = 400;
    static constexpr int kRepeat = 80;

signals:
    // L1 and R1 on the window: -1 or +1.
    void pageStep(int step);
    // Start: the window's Save.
    void saveRequested();
    // Y with no help open: the focused control's help.
    void helpRequested();
    void padInUseChanged(bool inUse);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Direction { NoDirection, Up, Down, Left, Right };
    enum class Context { None, Window, Popup, Dialog };

    // Where a held direction comes from: a pad's d-pad or its stick.
    struct Source
    {
        int pad;
        bool stick;
        bool operator==(const Source &o) const { return pad == o.pad && stick == o.stick; }
    };
    struct PadState
    {
        // The stick's direction now, and whether it has been seen in the
        // centre since the pad came: one resting past half never steers.
        Direction stick = NoDirection;
        bool stickArmed = false;
    };

    void onButton(int pad, int button, bool down);
    void onAxis(int pad, int axis, double value);
    void onPadRemoved(int pad);
    void padUsed(int pad);
    void press(Direction d, const Source &from);
    void release(const Source &from);
    void repeat();
    void stopRepeat();
    PadState &state(int pad);

    Context context(QWidget **target) const;
    void move(Direction d);
    void moveInWindow(Direction d);
    void changeValue(QWidget *control, int step);
    void activate();
    void back();
    void option();
    void sendKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keyLater(QWidget *to, int key);
    QWidget *popupFocus(QWidget *popup) const;
    bool waitingCapture(QWidget **keyCapture) const;
    bool belongs(const QWidget *w) const;
    QWidget *focused() const;

    void setInUse(bool on);
    void updateFrame();
    void updatePrompts();
    void later(std::function<void()> action);

    QWidget *window;
    PadInput *pads;
    QPointer<PadPromptBar> bar;
    QPointer<QWidget> frame;
    QHash<const QWidget *, std::function<void()>> activators;
    QHash<int, PadState> states;
    QTimer repeater;
    QTimer refresher;
    Direction repeating = NoDirection;
    Source repeatFrom{-1, false};
    bool inUse = false;
    QPoint mouseAtTakeover;
    PadInput::Family lastFamily = PadInput::Generic;
    bool nativeDialogsWere = false;
};

#endif
