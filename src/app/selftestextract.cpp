/*
 * Runs a real MainWindow's extraction flow three times against one disc image: a full extraction,
 * a repeat, and a cancelled run. It prints one line per check. A 20 ms timer calls driveDialogs,
 * which answers message boxes and records their first lines in the shared Driver. When cancelNow
 * is set, it also presses the buttons of a moving progress dialog. Extraction happens only under
 * test-mode paths, and folders the run created above the target are removed at the end.
 */
#include "app/selftestextract.h"

#include "app/out.h"
#include "disc/discimage.h"
#include "ui/window/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The state the dialog driver and the checks share.
struct Driver
{
    // Set once a visible progress dialog reports a value above zero.
    bool progressSeen = false;
    bool cancelNow = false;
    bool allPassed = true;
    // The first line of each answered message box, in the order answered.
    QStringList seen;
};

// Answers whatever the extraction flow puts up, one thing per tick: a message
// box with its default button (or OK), and, once a progress dialog has moved,
// its buttons when a cancel is wanted.
void driveDialogs(MainWindow &window, Driver &d)
{
    const auto boxes = window.findChildren<QMessageBox *>();
    for (QMessageBox *box : boxes) {
        if (!box->isVisible())
            continue;
        // Only the first line is kept; the repeat check looks for "already" in it.
        d.seen << box->text().section(QLatin1Char('\n'), 0, 0);
        QAbstractButton *button = box->defaultButton();
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
        // One box per tick, so the next box is handled on a later tick.
        return;
    }
    const auto dialogs = window.findChildren<QProgressDialog *>();
    for (QProgressDialog *dialog : dialogs) {
        // A dialog still at zero is skipped, so a cancel lands only after extraction has begun.
        if (!dialog->isVisible() || dialog->value() <= 0)
            continue;
        d.progressSeen = true;
        if (d.cancelNow) {
            const auto buttons = dialog->findChildren<QPushButton *>();
            for (QPushButton *b : buttons)
                b->click();
        }
    }
}

void check(Driver &d, bool passed, const QString &text)
{
    out() << (passed ? "ok   " : "FAIL ") << text << '\n';
    out().flush();
    if (!passed)
        d.allPassed = false;
}

// Counts files under root, hidden ones included; a missing root gives 0.
int countFiles(const QString &root)
{
    int n = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

int fail(const QString &line)
{
    out() << "FAIL: " << line << '\n';
    out().flush();
    return 1;
}

} // namespace

int selftestExtract(const QString &image)
{
    // Test mode redirects the standard locations, and the check below refuses any target outside
    // them before removeRecursively deletes it.
    QStandardPaths::setTestModeEnabled(true);
    const DiscImage::Info info = DiscImage::inspect(image);
    if (!info.usable)
        return fail(info.error);
    const QString target = DiscImage::defaultExtractDir(info.gameId);
    if (!target.contains(QLatin1String(".qttest")))
        return fail(QStringLiteral("test mode did not move the extraction folder: ") + target);

    // The folders above the target that the run makes; removed again at the
    // end while empty, so the test area is left as it was found.
    QStringList made;
    // Records each missing ancestor, nearest first, until an existing folder is reached. For
    // example, with only a existing, target a/b/c/id gives [a/b/c, a/b], so rmdir later removes
    // children before parents.
    for (QString up = QFileInfo(target).absolutePath(); !QFileInfo::exists(up); up = QFileInfo(up).absolutePath())
        made << up;

    QDir(target).removeRecursively();
    const QString files = QDir(target).filePath(QStringLiteral("files"));
    const QString working = DiscImage::workingDir(target);

    QTemporaryDir temp;
    MainWindow window;
    // The settings file lives in a temporary folder that is deleted with temp.
    window.openFile(QDir(temp.path()).filePath(QStringLiteral("pellmell.ini")));
    window.show();

    auto *button = window.findChild<QPushButton *>(QStringLiteral("extractFiles"));
    auto *row = window.findChild<QWidget *>(QStringLiteral("extractRow"));
    if (!button || !row) {
        out() << "FAIL: no Extract button\n";
        out().flush();
        return 1;
    }
    const QString data = QStringLiteral("data");
    auto rowHidden = [row] { return row->isHidden(); };

    Driver d;
    QTimer driver;
    driver.setInterval(20);
    // The window is the context, so the connection ends with it.
    QObject::connect(&driver, &QTimer::timeout, &window, [&] { driveDialogs(window, d); });
    driver.start();

    check(d, rowHidden(), QStringLiteral("the button is hidden with no disc chosen"));

    window.setValueByKey(data, image);
    // Gives the window an event-loop turn before its row is checked.
    QCoreApplication::processEvents();
    check(d, !rowHidden(), QStringLiteral("the button shows for a usable image"));

    // The checks that follow read the result at once, so the flow runs inside this click while the
    // timer answers its dialogs.
    button->click();
    const int count = countFiles(files);
    check(d, window.valueByKey(data) == files,
          QStringLiteral("the field points at the extracted files: %1").arg(window.valueByKey(data)));
    check(d, count == info.fileCount, QStringLiteral("%1 files extracted of %2").arg(count).arg(info.fileCount));
    check(d, d.progressSeen, QStringLiteral("the progress dialog moved"));
    check(d, !QFileInfo::exists(working), QStringLiteral("no working folder left"));
    check(d, rowHidden(), QStringLiteral("and hides again for the folder it made"));

    d.seen.clear();
    window.setValueByKey(data, image);
    button->click();
    // value(0) gives an empty string when no box appeared.
    const QString first = d.seen.value(0);
    check(d, window.valueByKey(data) == files && !d.seen.isEmpty() && first.contains(QLatin1String("already")),
          QStringLiteral("a second extraction offers the first: \"%1\"").arg(first));

    // The folder is removed so this run extracts again and reaches the progress dialog. Resetting
    // progressSeen makes the check below count only this run.
    QDir(target).removeRecursively();
    d.seen.clear();
    d.progressSeen = false;
    d.cancelNow = true;
    window.setValueByKey(data, image);
    button->click();
    check(d, d.progressSeen, QStringLiteral("the cancel landed during the extraction"));
    check(d, !QFileInfo::exists(target) && !QFileInfo::exists(working),
          QStringLiteral("a cancel leaves neither the folder nor the working folder"));
    check(d, window.valueByKey(data) == image, QStringLiteral("a cancel leaves the field on the image"));

    // Stopped before cleanup, so no late tick clicks anything.
    driver.stop();
    QDir(target).removeRecursively();
    for (const QString &folder : std::as_const(made))
        QDir().rmdir(folder);
    out() << (d.allPassed ? "PASS" : "FAIL") << '\n';
    out().flush();
    return d.allPassed ? 0 : 1;
}
