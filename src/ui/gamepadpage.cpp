#include "ui/mainwindow.h"

#include "ui/settingspage.h"

#include <QScrollArea>

QWidget *MainWindow::buildGamepadPage()
{
    auto *page = new SettingsPage;
    page->finish();
    return page->scrollable();
}
