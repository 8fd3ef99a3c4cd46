/*
 * Builds the Audio tab: an untitled section with the audio switch and a note sending volumes to
 * the game's options screen, then a Troubleshooting section holding the log_audio switch.
 */
#include "ui/window/mainwindow.h"

#include "schema/schema.h"
#include "ui/widgets/settingspage.h"

#include <QLabel>
#include <QScrollArea>

QWidget *MainWindow::buildAudioTab()
{
    auto *page = new SettingsPage;
    page->beginSection(QString());
    addSwitch(page, Schema::get(QStringLiteral("audio")));
    page->addFieldNote(SettingsPage::note(tr("Music, effects and commentary volumes are the game's own settings, "
                                             "and live in its options screen rather than here.")));

    page->beginSection(tr("Troubleshooting"));
    addSwitch(page, Schema::get(QStringLiteral("log_audio")));

    page->finish();
    return page->scrollable();
}
