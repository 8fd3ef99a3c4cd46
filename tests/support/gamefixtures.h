#ifndef PELLMELL_GAMEFIXTURES_H
#define PELLMELL_GAMEFIXTURES_H

// What the Game tab and extraction tests share: disc images written by the
// disc builder, an extracted folder's marks, and a driver that answers the
// message boxes a slot opens while the test waits for it.

#include "discbuilder.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

namespace GameFixtures {

// kind is "plain", "ciso" or "gcz", with "nkit-" in front for an NKit image.
inline bool writeDisc(DiscBuilder::Disc disc, const QString &path, const QString &kind)
{
    disc.nkit = kind.startsWith(QLatin1String("nkit")) || disc.nkit;
    const DiscBuilder::Image image(disc);
    if (!image.isValid())
        return false;
    std::string error;
    const std::string file = path.toStdString();
    if (kind.endsWith(QLatin1String("ciso")))
        return DiscBuilder::writeCiso(image, file, 0x8000 * 4, &error);
    if (kind.endsWith(QLatin1String("gcz")))
        return DiscBuilder::writeGcz(image, file, DiscBuilder::GczOptions(), &error);
    return DiscBuilder::writePlain(image, file, &error);
}

inline bool writeDisc(const QString &path, const QString &id, const QString &kind = QStringLiteral("plain"),
                      const QString &name = QStringLiteral("Pellmell Derby"))
{
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    disc.gameId = id.toStdString();
    disc.name = name.toStdString();
    return writeDisc(disc, path, kind);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The marks of an extraction at root: files/common.ini (under the given
// name) and, when id is not empty, sys/boot.bin beginning with it.
inline bool writeExtraction(const QString &root, const QString &id,
                            const QString &commonName = QStringLiteral("common.ini"))
{
    bool ok = writeBytes(root + QLatin1String("/files/") + commonName, "[common]\n");
    if (!id.isEmpty())
        ok = ok && writeBytes(root + QLatin1String("/sys/boot.bin"), id.toLatin1() + QByteArray(1082, '\0'));
    return ok;
}

using WindowTest::BoxDriver;
using WindowTest::buttonNamed;

// Picks answer in the next file dialog and notes where it started and what
// it offered.
class FileDialogDriver : public QObject
{
public:
    explicit FileDialogDriver(const QString &answer)
        : answer(answer)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (title.isEmpty()) {
                    title = dialog->windowTitle();
                    start = dialog->directory().absolutePath();
                    filters = dialog->nameFilters();
                }
                if (this->answer.isEmpty()) {
                    dialog->reject();
                } else {
                    if (dialog->fileMode() == QFileDialog::Directory) {
                        dialog->setDirectory(this->answer);
                        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                            name->clear();
                        // A folder the dialog cannot enter (its name is not
                        // what is on disk) is typed in from the one above.
                        if (QDir::cleanPath(dialog->selectedFiles().value(0)) != QDir::cleanPath(this->answer)) {
                            dialog->setDirectory(QFileInfo(this->answer).absolutePath());
                            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                                name->setText(QFileInfo(this->answer).fileName());
                        }
                    } else {
                        dialog->selectFile(this->answer);
                        // While the dialog's folder model is still loading on
                        // its own thread, selectFile can find nothing to
                        // select; typing the name in works regardless.
                        if (dialog->selectedFiles().value(0).isEmpty()) {
                            dialog->setDirectory(QFileInfo(this->answer).absolutePath());
                            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                                name->setText(QFileInfo(this->answer).fileName());
                        }
                    }
                    // Until the dialog has taken the answer in, try again on
                    // the next tick. done() rather than accept(): accept()
                    // would ask questions of its own.
                    if (QDir::cleanPath(dialog->selectedFiles().value(0)) != QDir::cleanPath(this->answer))
                        return;
                    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
                }
                timer.stop();
            }
        });
        timer.start(10);
    }

    QString answer, title, start;
    QStringList filters;

private:
    QTimer timer;
};

} // namespace GameFixtures

#endif
