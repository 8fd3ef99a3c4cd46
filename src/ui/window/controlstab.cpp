/*
 * Builds the input tab as nested tabs holding the keyboard and controller pages.
 */
#include "ui/window/mainwindow.h"

#include "ui/widgets/settingspage.h"

QWidget *MainWindow::buildInputTab()
{
    auto *inner = new SettingsTabs;
    inner->addTab(buildKeyboardPage(), tr("Keyboard"));
    inner->addTab(buildGamepadPage(), tr("Controller"));
    return inner;
}
