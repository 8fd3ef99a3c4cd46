#include "ui/mainwindow.h"

// Rebuilds the pack list of the Game tab's texture section; without that
// section there is nothing to rebuild.
void MainWindow::updateTexturePacks()
{
}
