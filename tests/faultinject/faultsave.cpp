// Saves an INI file the way the window's Save button does, for the fault
// injection test: opens it, changes two settings, presses Save, and prints
// what a person would have seen, one line each: "box: " and a message box's
// text (answered at once), "status: " and the status line after saving.
// Exit code 0 when the status says it saved, 1 when a box said it did not,
// 2 for anything else.

#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: faultsave pellmell.ini\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    QStringList boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&boxes] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                boxes << box->text();
                std::printf("box: %s\n", qPrintable(oneLine(box->text())));
                box->accept();
            }
        }
    });
    answer.start(5);

    MainWindow window;
    window.openFile(path);
    window.setValueByKey(QStringLiteral("aniso"), QStringLiteral("8"));
    window.setValueByKey(QStringLiteral("res_scale"), QStringLiteral("2"));
    window.onSave();
    QString status;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().startsWith(QLatin1String("Saved to ")))
            status = label->text();
    }
    std::printf("status: %s\n", qPrintable(oneLine(status)));
    std::fflush(stdout);
    if (!status.isEmpty())
        return 0;
    for (const QString &box : std::as_const(boxes)) {
        if (box.startsWith(QLatin1String("Could not save: ")))
            return 1;
    }
    return 2;
}
