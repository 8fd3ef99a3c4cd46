#ifndef PELLMELL_PADPROMPTBAR_H
#define PELLMELL_PADPROMPTBAR_H

#include "input/padinput.h"
#include "ui/widgets/padnavigator.h"

#include <QList>
#include <QWidget>

// The strip along the window's foot that says what the pad's buttons do
// now, each button drawn as the connected pad labels it.
class PadPromptBar : public QWidget
{
    Q_OBJECT
public:
    explicit PadPromptBar(QWidget *parent = nullptr);

    void setPrompts(PadInput::Family family, const QList<PadPrompt> &prompts);
    PadInput::Family family() const { return fam; }
    QList<PadPrompt> prompts() const { return items; }
    // The bar as one line of text, the buttons as characters: what a screen
    // reader reads.
    QString text() const;
    // A button as that family prints it.
    static QString glyphText(PadInput::Family family, PadPrompt::Glyph glyph);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PadInput::Family fam = PadInput::Generic;
    QList<PadPrompt> items;
};

#endif
