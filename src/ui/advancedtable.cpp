#include "ui/mainwindow.h"

// Both work on the advanced table at the foot of the Game tab; without the
// table there are no rows to show or to apply.
void MainWindow::refreshAdvancedTable()
{
}

void MainWindow::applyAdvancedTable()
{
}
