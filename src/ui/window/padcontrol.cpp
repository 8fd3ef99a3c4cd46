#include "ui/window/mainwindow.h"

#if PM_SDL
#include "input/padinput.h"
#include "ui/widgets/padnavigator.h"
#include "ui/widgets/padpromptbar.h"
#include "ui/widgets/settingspage.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#endif

void MainWindow::startPads()
{
#if PM_SDL
    // Without SDL the window simply has no pad.
    if (navigator || !pads->start())
        return;
    pads->setPumping(true);
    navigator = new PadNavigator(this, pads);
    auto *bar = new PadPromptBar;
    bar->hide();
    if (auto *column = qobject_cast<QBoxLayout *>(centralWidget()->layout()))
        column->addWidget(bar);
    navigator->setPromptBar(bar);
    connect(navigator, &PadNavigator::pageStep, this, &MainWindow::stepPage);
    connect(navigator, &PadNavigator::saveRequested, this, &MainWindow::saveFromKeyboard);
    connect(navigator, &PadNavigator::helpRequested, this, &MainWindow::helpForFocus);
    // A pad cannot type a path: A on the data field offers the two choosers.
    navigator->setActivator(dataEdit, [this] {
        auto *menu = new QMenu(dataEdit);
        menu->setObjectName(QStringLiteral("dataMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(tr("Disc Image…"), this, &MainWindow::onChooseImage);
        menu->addAction(tr("Folder…"), this, &MainWindow::onChooseFolder);
        menu->popup(dataEdit->mapToGlobal(QPoint(0, dataEdit->height())));
    });
#endif
}

void MainWindow::stepPage(int step)
{
#if PM_SDL
    // The pages in the order their tabs show them, the Controls tab's two in
    // turn; no wrapping round at either end.
    QList<std::pair<int, int>> pages;
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto *inner = qobject_cast<QTabWidget *>(tabs->widget(i))) {
            for (int j = 0; j < inner->count(); ++j)
                pages.append({i, j});
        } else {
            pages.append({i, -1});
        }
    }
    auto *inner = qobject_cast<QTabWidget *>(tabs->currentWidget());
    const qsizetype at = pages.indexOf(std::pair<int, int>(tabs->currentIndex(), inner ? inner->currentIndex() : -1));
    const qsizetype to = at + step;
    if (at < 0 || to < 0 || to >= pages.size())
        return;
    tabs->setCurrentIndex(pages.at(to).first);
    if (pages.at(to).second >= 0)
        qobject_cast<QTabWidget *>(tabs->widget(pages.at(to).first))->setCurrentIndex(pages.at(to).second);
    navigator->focusFirst();
#else
    Q_UNUSED(step);
#endif
}
