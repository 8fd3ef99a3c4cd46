#ifndef PELLMELL_INFOBUTTON_H
#define PELLMELL_INFOBUTTON_H

#include <QAbstractButton>

// The small ringed "i" after a setting's control. Hovering shows the brief
// help as a tool tip; clicking opens it in a panel floating in the window,
// where a "Technical details" link swaps in the full text.
class InfoButton : public QAbstractButton
{
    Q_OBJECT
public:
    InfoButton(const QString &brief, const QString &full, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    void showPanel();
    // The same panel for a control that has no button of its own, placed
    // beside the control.
    static void showBeside(QWidget *anchor, const QString &brief, const QString &full);
    // The one help panel that can be open, in any window.
    static bool panelOpen();
    static void closePanel();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString brief;
    QString full;
    bool hovered = false;
};

#endif
