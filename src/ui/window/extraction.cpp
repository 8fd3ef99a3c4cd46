/*
 * Runs the window's two long disc jobs, extracting an image's files into a new folder and reading
 * a whole image to verify it, each on a worker thread behind a modal progress dialog. onExtract
 * and onVerify each refuse to start while extractThread is set, then hand runWithProgress a label
 * formatter and a job that calls DiscImage. runWithProgress owns extractThread and shares
 * cancelExtract and two atomic counters with the worker. A timer polls the counters while a local
 * event loop waits for the thread to finish, and the callers read the job's result only after
 * that. extractTarget asks where to extract, looping until a folder is accepted or the user gives
 * up.
 */
#include "ui/window/mainwindow.h"

#include "disc/discimage.h"
#include "ui/widgets/pagetools.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

// Sizes and progress are shown in whole MiB. Integer division truncates, so 1,572,864 bytes shows
// as 1.
constexpr qint64 MiB = 1048576;

} // namespace

void MainWindow::onExtract()
{
    // A non-null extractThread means an extraction or a verification is still running, so a second
    // start is ignored.
    if (extractThread)
        return;

    // Checked again: the image may have changed since the verdict.
    const QString image = verdictImage();
    // inspect is run here on the current image, and its message is what the user sees when the
    // image is not usable.
    const DiscImage::Info info = DiscImage::inspect(image);
    if (!info.usable) {
        PageTools::plainMessage(this, QMessageBox::Warning, tr("Extract Files"), info.message.translated());
        return;
    }
    // An empty target means the user cancelled, or chose an existing extraction of this disc,
    // which extractTarget has already put into dataEdit.
    const QString target = extractTarget(info.gameId, info.totalBytes);
    if (target.isEmpty())
        return;

    // The result and message are read only after the worker ended.
    DiscImage::ExtractResult result = DiscImage::Failed;
    DiscImage::Message error;
    const bool ran = runWithProgress(tr("Extract Files"), tr("Extracting the game's files…"),
                    [](qint64 d, qint64 t) {
                        return tr("Extracting the game's files… %1 of %2 MiB").arg(QLocale().toString(d / MiB), QLocale().toString(t / MiB));
                    },
                    [&](const DiscImage::Progress &progress) {
                        // This lambda runs on the worker thread and writes result and error by
                        // reference. They are read only after runWithProgress has waited for the
                        // thread.
                        result = DiscImage::extract(image, target, progress, cancelExtract, nullptr, &error);
                    });
    // When the thread never started, runWithProgress has already shown its own message. When
    // closingDuringExtract is set, no result is shown either.
    if (closingDuringExtract || !ran)
        return;

    switch (result) {
    // A cancelled extraction gets no message; the user asked for it.
    case DiscImage::Cancelled:
        break;
    case DiscImage::Failed:
        PageTools::plainMessage(
            this, QMessageBox::Critical, tr("Extract Files"),
            tr("The game's files could not be extracted, and nothing was left behind.\n\n%1").arg(error.translated()));
        break;
    case DiscImage::Done:
        // The game's data path now points at the new folder's "files" subfolder, the same place
        // extractTarget looks for an existing extraction.
        dataEdit->setText(QDir(target).filePath(QStringLiteral("files")));
        PageTools::plainMessage(this, QMessageBox::Information, tr("Extract Files"),
                                tr("The game's files are in:\n\n%1\n\nThe game now uses that folder, so the image "
                                   "can be moved or deleted. The change is kept when you save.")
                                    .arg(QDir::toNativeSeparators(target)));
        break;
    }
}

// Returns false only when the worker thread could not be started. Otherwise it returns true once
// the job has ended, however the job ended. job receives a callback that stores done and total
// bytes, and counted turns those two numbers into the dialog's label.
bool MainWindow::runWithProgress(const QString &title, const QString &label,
                                 const std::function<QString(qint64, qint64)> &counted,
                                 const std::function<void(const std::function<void(qint64, qint64)> &)> &job)
{
    // Shared with the worker: the cancel flag and the two counters.
    cancelExtract = false;
    // The counters live on this stack frame. The worker may still use them until the thread is
    // waited for below, which happens before the function returns.
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    // Everything is captured by reference: job, done and total must outlive the thread.
    extractThread = QThread::create([&] {
        job([&](qint64 d, qint64 t) {
            done = d;
            total = t;
        });
    });

    // The range 0 to 1000 gives steps of a tenth of a percent; the timer maps bytes onto it.
    QProgressDialog dialog(label, tr("Cancel"), 0, 1000, this);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // With either of these left on, reaching the maximum would reset or close the dialog while the
    // thread may still be running. The dialog is closed only after the loop ends.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Both the Cancel button and closing the dialog (Escape) only set the flag. The job sees it
    // through cancelExtract, and the dialog stays up until the thread finishes.
    connect(&dialog, &QProgressDialog::canceled, this, [this] { cancelExtract = true; });
    connect(&dialog, &QDialog::rejected, this, [this] { cancelExtract = true; });

    QTimer timer;
    timer.setInterval(50);
    connect(&timer, &QTimer::timeout, &dialog, [&] {
        const qint64 t = total;
        const qint64 d = done;
        // total is 0 until the first report, which also prevents a division by zero. After a
        // cancel, the label stops changing.
        if (t <= 0 || cancelExtract)
            return;
        // For example, 300 MiB done of 1200 MiB gives 300×1000/1200 = 250, a quarter of the bar.
        dialog.setValue(int(d * 1000 / t));
        dialog.setLabelText(counted(d, t));
    });

    QEventLoop loop;
    connect(extractThread, &QThread::finished, &loop, &QEventLoop::quit);
    // Both job buttons are disabled so that nothing starts a second job while this one runs.
    extractButton->setEnabled(false);
    if (verifyButton)
        verifyButton->setEnabled(false);
    extractThread->start();
    // A thread the system would not start has neither run nor finished, and
    // never will: waiting for it would wait forever.
    if (!extractThread->isRunning() && !extractThread->isFinished()) {
        delete extractThread;
        extractThread = nullptr;
        extractButton->setEnabled(true);
        if (verifyButton)
            verifyButton->setEnabled(true);
        PageTools::plainMessage(this, QMessageBox::Critical, title,
                                tr("The system would not start another thread, so nothing was done. Close other "
                                   "programs and try again."));
        return false;
    }
    timer.start();
    dialog.show();
    // Blocks here while still processing events for the dialog and the timer, until the thread's
    // finished signal quits the loop.
    loop.exec();

    timer.stop();
    dialog.close();
    // wait makes sure the thread has fully returned before it is deleted and before the shared
    // counters go out of scope.
    extractThread->wait();
    delete extractThread;
    extractThread = nullptr;
    extractButton->setEnabled(true);
    if (verifyButton)
        verifyButton->setEnabled(true);
    return true;
}

// Reads the whole image on the worker through runWithProgress. It then shows whether the disc is
// intact, with its CRC32, MD5 and SHA-1 when verify produced them, in a box whose text can be
// selected.
void MainWindow::onVerify()
{
    if (extractThread)
        return;
    const QString image = verdictImage();
    DiscImage::ExtractResult result = DiscImage::Failed;
    DiscImage::Verification found;
    const bool ran = runWithProgress(tr("Verify"), tr("Reading the whole disc…"),
                    [](qint64 d, qint64 t) { return tr("Reading the whole disc… %1 of %2 MiB").arg(QLocale().toString(d / MiB), QLocale().toString(t / MiB)); },
                    [&](const DiscImage::Progress &progress) {
                        // verify fills found with the verdict, the container format, the hashes
                        // and any problem.
                        result = DiscImage::verify(image, progress, cancelExtract, &found);
                    });
    if (closingDuringExtract || !ran)
        return;

    QMessageBox box(this);
    box.setWindowTitle(tr("Verify"));
    box.setObjectName(QStringLiteral("verifyResult"));
    // Hashes are there to be copied into a search; the text comes partly from the disc.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (result == DiscImage::Cancelled) {
        box.setIcon(QMessageBox::Information);
        box.setText(tr("The verification was cancelled. Nothing was changed."));
        box.exec();
        return;
    }
    // What was checked depends on the container: only a GCZ stores checksums.
    QString text = !found.intact ? QStringLiteral("✗ ") + found.problem.translated()
        : found.format == QLatin1String("GCZ")
        ? tr("✓ The disc is intact: every byte could be read, and every block's checksum matched.")
        : tr("✓ The disc is intact: every byte could be read.");
    // Hash lines are added only when verify produced an MD5; the other two hashes are appended
    // with it.
    if (!found.md5.isEmpty()) {
        // Non-breaking spaces: a hash line is never split from its name.
        const QString gap = QString(2, QChar::Nbsp);
        text += QLatin1String("\n\nCRC32:") + gap + found.crc32 + QLatin1String("\nMD5:") + gap + found.md5
            + QLatin1String("\nSHA-1:") + gap + found.sha1;
        // hashNote may add a remark about the hashes; an empty note adds nothing.
        const DiscImage::Message note = DiscImage::hashNote(found);
        if (!note.isEmpty())
            text += QLatin1String("\n\n") + note.translated();
    }
    // A disc that is not intact gets the critical icon. Otherwise the information icon is used.
    box.setIcon(found.intact ? QMessageBox::Information : QMessageBox::Critical);
    box.setText(text);
    box.exec();
}

// Returns the folder to extract into. It returns an empty string when the user cancels, or when
// they accept an existing extraction of this disc, in which case dataEdit is set here instead.
// Each pass of the loop shows one box about the current candidate, and choosing another folder
// starts a new pass.
QString MainWindow::extractTarget(const QString &gameId, qint64 totalBytes)
{
    QString candidate = DiscImage::defaultExtractDir(gameId);
    // Rounds up to whole MiB, so 1,048,577 bytes is shown as 2 MiB.
    const qint64 size = (totalBytes + MiB - 1) / MiB;
    for (;;) {
        const QString shown = QDir::toNativeSeparators(candidate);
        const QString files = QDir(candidate).filePath(QStringLiteral("files"));
        QMessageBox box(this);
        box.setTextFormat(Qt::PlainText);
        box.setWindowTitle(tr("Extract Files"));
        QPushButton *accept = nullptr;
        bool useIt = false;
        // A folder counts as an earlier extraction of this disc only when its files folder has
        // common.ini and extractedGameId reads the same game id.
        if (QFileInfo::exists(files + QLatin1String("/common.ini")) && DiscImage::extractedGameId(files) == gameId) {
            box.setIcon(QMessageBox::Question);
            box.setText(tr("This disc has already been extracted to:\n\n%1\n\nUse that folder?").arg(shown));
            accept = box.addButton(tr("Use It"), QMessageBox::AcceptRole);
            useIt = true;
        } else if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) {
            box.setIcon(QMessageBox::Warning);
            // This case adds no accept button. Only "Choose Another Folder…" and Cancel are
            // offered.
            box.setText(tr("%1 already exists, and it is not an extraction of this disc. Extracting only ever "
                           "makes a new folder, so choose another place.")
                            .arg(shown));
        } else {
            box.setIcon(QMessageBox::Question);
            // In one pass: a "%2" in the folder's name stays as it is.
            box.setText(tr("Copy the game's files out of the disc image into this folder?\n\n%1\n\nThey take %2 MiB. "
                           "The image itself is not changed.")
                            .arg(shown, QLocale().toString(size)));
            accept = box.addButton(tr("Extract"), QMessageBox::AcceptRole);
        }
        if (accept)
            box.setDefaultButton(accept);
        QPushButton *another = box.addButton(tr("Choose Another Folder…"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();

        const QAbstractButton *clicked = box.clickedButton();
        // In the warning case accept is null, so no click can match it here.
        if (accept && clicked == accept) {
            if (!useIt)
                return candidate;
            dataEdit->setText(files);
            return QString();
        }
        // Cancel, closing the box, or anything else but "Choose Another Folder…" ends without a
        // target.
        if (clicked != another)
            return QString();
        const QString chosen =
            QFileDialog::getExistingDirectory(this, tr("Choose where to put the game's files"),
                                              QFileInfo(candidate).absolutePath(), QFileDialog::ShowDirsOnly);
        if (chosen.isEmpty())
            return QString();
        // When takesChosenName refuses the choice, the loop asks again about the same candidate.
        if (!takesChosenName(chosen))
            continue;
        // The extraction goes into a new folder named after the game id inside the chosen folder.
        candidate = QDir(chosen).filePath(gameId);
    }
}
