#include "ui/mainwindow.h"

#include "ui/settingspage.h"

void MainWindow::buildTextureSection(SettingsPage *)
{
}

// Rebuilds the pack list of the Game tab's texture section; without that
// section there is nothing to rebuild.
void MainWindow::updateTexturePacks()
{
}
