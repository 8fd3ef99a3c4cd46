#ifndef PELLMELL_PADWIDGETS_H
#define PELLMELL_PADWIDGETS_H

#include <QPointF>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class PadInput;

// A stick as a dot in its circle of travel, with the dead zone as an inner
// circle: inside it the game sees nothing.
class StickView : public QWidget
{
    Q_OBJECT
public:
    explicit StickView(QWidget *parent = nullptr);

    // x and y from -1 to 1, right and down positive, as SDL reports them.
    void setPosition(double x, double y);
    QPointF position() const { return pos; }
    // A fraction of full travel.
    void setDeadZone(double fraction);
    double deadZone() const { return dead; }
    // Radii in pixels as drawn now.
    double travelRadius() const;
    double deadZoneRadius() const { return dead * travelRadius(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF pos;
    double dead = 0;
};

// A trigger's pull as a rising bar, with a mark where the game starts to
// count it as pressed.
class TriggerBar : public QWidget
{
    Q_OBJECT
public:
    explicit TriggerBar(QWidget *parent = nullptr);

    void setValue(double fraction);
    double value() const { return pull; }
    void setThreshold(double fraction);
    double threshold() const { return mark; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pull = 0;
    double mark = 1;
};

// The small button beside a pad menu: once clicked, the next button pressed
// or trigger pulled on any pad is offered as captured(). Escape, a click
// elsewhere or the time-out end the wait with nothing.
class PadCaptureButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PadCaptureButton(PadInput *pads, QWidget *parent = nullptr);

    void setTimeout(int milliseconds) { giveUp.setInterval(milliseconds); }
    int timeout() const { return giveUp.interval(); }
    bool capturing() const { return waiting; }
    void beginCapture();
    void endCapture();

signals:
    void captured(const QString &sdlName);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onPressed(const QString &sdlName);
    void refresh();

    PadInput *pads;
    QTimer giveUp;
    bool waiting = false;
};

#endif
