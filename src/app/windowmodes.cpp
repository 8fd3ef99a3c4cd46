#include "app/windowmodes.h"

#include "app/out.h"
#include "config/inifile.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

void processEvents(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

// The window answers a file it cannot read with a warning box, which nobody
// would close in an unattended mode; say so and stop instead of hanging.
bool readableOrSaid(const QString &iniPath)
{
    IniFile probe;
    QString error;
    if (!QFileInfo::exists(iniPath) || probe.load(iniPath, &error))
        return true;
    out() << "could not read " << error << '\n';
    out().flush();
    return false;
}

} // namespace

int screenshot(const QString &iniPath, const QString &file, const QString &tabs, const QString &size,
               const QString &helpKey, bool expand)
{
    if (!readableOrSaid(iniPath))
        return 1;
    MainWindow window;
    window.openFile(iniPath);
    window.show();

    if (!tabs.isEmpty()) {
        // Depth first in child order: the top-level tabs, then the ones inside
        // the Controls tab.
        const QList<QTabWidget *> widgets = window.findChildren<QTabWidget *>();
        const QStringList parts = tabs.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        const qsizetype n = std::min(widgets.size(), parts.size());
        for (qsizetype i = 0; i < n; ++i)
            widgets.at(i)->setCurrentIndex(parts.at(i).toInt());
    }

    if (!size.isEmpty()) {
        const QStringList parts = size.split(QLatin1Char('x'), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            window.resize(parts.at(0).toInt(), parts.at(1).toInt());
    }

    if (expand) {
        const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
        for (QToolButton *b : buttons) {
            if (b->isCheckable())
                b->setChecked(true);
        }
    }

    processEvents(2);

    if (!helpKey.isEmpty()) {
        if (!window.showHelpFor(helpKey)) {
            out() << "no setting called " << helpKey << '\n';
            out().flush();
            return 1;
        }
        processEvents(2);
    }

    const QPixmap picture = window.grab();
    if (!picture.save(file)) {
        out() << "could not write " << file << '\n';
        out().flush();
        return 1;
    }
    out() << "wrote " << file << " (" << picture.width() << 'x' << picture.height() << ")\n";
    out().flush();
    return 0;
}

int stressResize(const QString &iniPath, int rounds)
{
    if (!readableOrSaid(iniPath))
        return 1;
    MainWindow window;
    window.openFile(iniPath);
    window.show();
    processEvents(1);

    const int start = window.resizeCount;
    int before = start;
    int worst = 0;
    for (int i = 0; i < rounds; ++i) {
        window.resize(620 + (i % 17) * 45, 500 + (i % 11) * 55);
        processEvents(8);
        worst = std::max(worst, window.resizeCount - before);

        if (auto *top = window.findChild<QTabWidget *>(); top && top->count() > 0)
            top->setCurrentIndex(i % top->count());
        processEvents(4);
        before = window.resizeCount;
    }

    const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
    for (QToolButton *b : buttons) {
        if (b->isCheckable()) {
            b->click();
            QCoreApplication::processEvents();
        }
    }

    out() << "rounds " << rounds << "  resize events " << window.resizeCount - start << "  worst single request "
          << worst << '\n';
    if (worst <= 10)
        out() << "PASS\n";
    else
        out() << "FAIL: the layout is feeding back into the geometry\n";
    out().flush();
    return worst <= 10 ? 0 : 1;
}
