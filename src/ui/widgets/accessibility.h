#ifndef PELLMELL_ACCESSIBILITY_H
#define PELLMELL_ACCESSIBILITY_H

#include <QString>

class QLabel;
class QWidget;

// What a screen reader is told about the window's controls, beyond what Qt
// tells it by itself.
namespace Accessibility {

// Puts the window's own accessible interfaces before Qt's. Call before the
// first control is shown; calling again does nothing.
void install();

// Makes label the buddy of the first control in field (field itself, or the
// first that takes the Tab key inside it), and gives the label's text as the
// name of every control there that shows no text of its own and has no name
// yet: menus, number boxes, text fields, sliders and tables.
void nameRow(QLabel *label, QWidget *field);

// Rich help as a reader speaks it: plain text, without the link that only
// opens more of it.
QString plainHelp(const QString &html);

} // namespace Accessibility

#endif
