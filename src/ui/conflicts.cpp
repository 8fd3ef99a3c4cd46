#include "ui/mainwindow.h"

// Marks keyboard bindings that share a key; with no key buttons on the
// keyboard page there is nothing to compare.
void MainWindow::updateConflicts()
{
}
