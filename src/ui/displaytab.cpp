/*
 * Builds the Display tab: an empty settings page, made scrollable.
 */
#include "ui/mainwindow.h"

#include "ui/settingspage.h"

#include <QScrollArea>

QWidget *MainWindow::buildDisplayTab()
{
    auto *page = new SettingsPage;
    page->finish();
    return page->scrollable();
}
