/*
 * Builds the Game tab from the texture section and the advanced box, and runs the Play button.
 * updatePlayButton enables the button and sets its tool tip from the result of AppPaths::findGame.
 * onPlay looks the game up again, saves the settings to iniPath, starts the game detached and
 * closes the window. showPath keeps the full path text and shows it elided in pathLabel, with the
 * full text as the tool tip.
 */
#include "ui/mainwindow.h"

#include "paths/apppaths.h"
#include "ui/settingspage.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

QWidget *MainWindow::buildGameTab()
{
    auto *page = new SettingsPage;
    buildTextureSection(page);
    page->addBlock(buildAdvancedBox());
    page->finish();
    return page->scrollable();
}

// The verdict on the game data field; the Game tab's data row is what it
// reads and writes.
void MainWindow::updateDataState()
{
}

void MainWindow::showPath(const QString &text)
{
    // Stored before the null check, so the text is kept even while there is no label to show it.
    shownPath = text;
    if (!pathLabel)
        return;
    // The path gets at least 120 pixels; a window 400 wide leaves 368 for the middle-elided text.
    const int room = std::max(120, width() - 32);
    pathLabel->setText(QFontMetrics(pathLabel->font()).elidedText(text, Qt::ElideMiddle, room));
    pathLabel->setToolTip(text);
}

void MainWindow::updatePlayButton()
{
    QString reason;
    // findGame fills reason only when it finds no game; that text then becomes the disabled
    // button's tool tip.
    const QString game = AppPaths::findGame(AppPaths::archiveRoot(), &reason);
    playButton->setEnabled(!game.isEmpty());
    playButton->setToolTip(game.isEmpty() ? reason : tr("Save and start %1.").arg(QDir::toNativeSeparators(game)));
}

void MainWindow::onPlay()
{
    QString reason;
    // Looked up again at click time rather than relying on the button's enabled state.
    const QString game = AppPaths::findGame(AppPaths::archiveRoot(), &reason);
    if (game.isEmpty()) {
        QMessageBox::warning(this, tr("Play"), reason, QMessageBox::Ok);
        return;
    }

    QString error;
    if (!saveTo(iniPath, &error)) {
        QMessageBox::critical(this, tr("Play"), tr("Could not save the settings first: %1").arg(error),
                              QMessageBox::Ok);
        return;
    }
    // The dirty flag is cleared only after the save succeeded.
    setDirty(false);

    // Detached, from its own folder: the game outlives this window.
    if (QProcess::startDetached(game, QStringList(), QFileInfo(game).absolutePath())) {
        // The window closes only once the game has started; if starting fails, the settings stay
        // saved and the window stays open.
        close();
        return;
    }
    QMessageBox::critical(this, tr("Play"), tr("Could not start %1.").arg(QDir::toNativeSeparators(game)),
                          QMessageBox::Ok);
}
