#ifndef PELLMELL_BINDINGMENU_H
#define PELLMELL_BINDINGMENU_H

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// The context menu of a binding control: right click, the Menu key or
// Shift+F10 offer "Clear" and "Reset to Default".
namespace BindingMenu {

// value reads the binding as INI text; change is called with the empty text
// or the default, and only when that differs from what value reads.
void install(QWidget *control, const QString &defaultValue, std::function<QString()> value,
             std::function<void(const QString &)> change);

// Whether install() gave the control its menu.
bool installed(const QWidget *control);

// Selects a pad menu's empty binding, adding it as "(unbound)" when the menu
// has none.
void selectUnbound(QComboBox *menu);

} // namespace BindingMenu

#endif
