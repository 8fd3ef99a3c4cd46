/*
 * Tests the main window's extraction of a game's files from a disc image and its whole-disc
 * verification, through the dialogs the user sees. Disc images are built by fixture helpers. The
 * message boxes and folder dialog are answered by drivers, and ProgressDriver polls on a timer so
 * that it can click, press Escape or close the window while the progress dialog runs. HOME points
 * at a temporary folder, so the default extraction place, its working folder and the test-mode
 * data folder all lie there, and init empties them before each test. Two tests run the program
 * itself with --selftest-extract in a child process and compare its report line by line.
 */
#include "disc/discimage.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/gamefixtures.h"
#include "support/windowtest.h"

using namespace GameFixtures;
using namespace WindowTest;

namespace {

// Used for the fixture part sizes, the file-size limit in failedExtraction, and the MiB rounding
// in chooseAnotherFolder.
constexpr quint64 MiB = 1024 * 1024;

// The opening sentence of the offer box. failedExtraction and cancel match it with startsWith,
// because the rest of the text names a path and a size.
const QString kOffer = QStringLiteral("Copy the game's files out of the disc image into this folder?");
// The failure box starts with this paragraph and then gives the reason, which
// failedExtraction_data lists by its first words.
const QString kFailed = QStringLiteral("The game's files could not be extracted, and nothing was left behind.\n\n");

// A full-size disc whose files take long enough to copy that its progress
// dialog shows and can be cancelled: parts of 32 MiB each, held sparse. The
// copy runs at the speed of the page cache, so nearly the whole disc is
// filled to leave the dialog's 50 ms ticks time to see it.
DiscBuilder::Disc bigDisc(const std::string &id, int parts = 43)
{
    // Starts from the small demo disc and sets a new game ID and the full disc size, keeping the
    // demo's own files.
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.gameId = id;
    d.size = DiscBuilder::FullDiscSize;
    // 43 parts of 32 MiB make 1376 MiB. That is the total secondClickWhileRunning expects the
    // progress label to show.
    for (int i = 0; i < parts; ++i)
        d.files.push_back({ "movies/part" + std::to_string(i) + ".thp", "", 32 * MiB, DiscBuilder::Fill::Zero,
                            uint32_t(40 + i), 0 });
    return d;
}

// Acts once on the window's progress dialog, when `when` says so.
class ProgressDriver : public QObject
{
public:
    using Test = std::function<bool(QProgressDialog *)>;
    using Act = std::function<void(QProgressDialog *)>;

    // Polls every 5 ms for the window's visible progress dialogs. It can act during a call such as
    // w.onExtract() only because that call keeps processing events while its dialog is up.
    ProgressDriver(QWidget *window, Test when, Act act)
        : when(std::move(when))
        , act(std::move(act))
    {
        // The lambda must use this->when and this->act. The parameters with those names shadow the
        // members and were moved from in the initializer list.
        connect(&timer, &QTimer::timeout, this, [this, window] {
            // Dialogs are found by type among the window's children each tick, because one only
            // exists while an action runs.
            for (QProgressDialog *dialog : window->findChildren<QProgressDialog *>()) {
                if (!dialog->isVisible())
                    continue;
                // The label is recorded on every tick a dialog is visible, so labels.last() holds
                // the text seen on the last tick.
                shown = true;
                labels << dialog->labelText();
                // acted is set before act runs, so an act that re-enters the event loop cannot
                // trigger a second act.
                if (!acted && this->when(dialog)) {
                    acted = true;
                    this->act(dialog);
                }
            }
        });
        timer.start(5);
    }

    // Public so tests can check afterwards whether a dialog showed, whether the action happened,
    // and which labels were seen.
    bool shown = false;
    bool acted = false;
    QStringList labels;

private:
    Test when;
    Act act;
    QTimer timer;
};

// What a folder holds at its top, hidden entries included.
QStringList entries(const QString &dir)
{
    // Hidden and system entries are included, so a stray working folder that starts with a dot
    // would still show up.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs --selftest-extract with this test's home; its output and exit code.
QString selftest(const QString &disc, const QString &home, int *code)
{
    // Runs the program headless, with HOME set to the given folder so that its default places fall
    // under this test's home.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    // LANG is fixed and LANGUAGE and LC_ALL removed, because either of those would override LANG.
    // This keeps the report in the untranslated English text the test compares against.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--selftest-extract"), disc });
    // Waits at most two minutes. On a timeout, code keeps the caller's value and the marker text
    // makes the comparison fail.
    if (!p.waitForFinished(120000))
        return QStringLiteral("(did not finish)");
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Extraction offers, refusals, failures, cancels and verification, each run against a fresh work
// folder.
class TestExtraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void selftestOnFullSizeDisc_data();
    void selftestOnFullSizeDisc();
    void selftestStopsOnAnUnusableImage();
    void somethingElseInTheWay();
    void chooseAnotherFolder();
    void chosenFolderNotUtf8IsRefused();
    void imageUnusableAtTheClick_data();
    void imageUnusableAtTheClick();
    void failedExtraction_data();
    void failedExtraction();
    void cancel_data();
    void cancel();
    void verifyShowsSelectableHashes();
    void verifyNamesTheDamage();
    void verifySaysWhatItChecked_data();
    void verifySaysWhatItChecked();
    void verifyCancelSaysSo();
    void secondClickWhileRunning();
    void closingTheWindowMidRun();

private:
    // Serves as HOME for the whole run, set in initTestCase.
    QTemporaryDir home;
    QString image;      // the big disc, GZ8P01
    QString target;     // its default extraction folder
    QString dataFolder; // the test-mode data folder under home
    // Every file a test makes goes under "work", which init recreates empty.
    QString file(const QString &name) const { return home.filePath(QStringLiteral("work/") + name); }
    void openWindow(MainWindow &w, const QString &disc);
    void expectNothingLeft(MainWindow &w, const QString &disc);
};

void TestExtraction::initTestCase()
{
    QVERIFY(home.isValid());
    // The default extraction place lies under the home folder's test area:
    // this test's own, not the user's nor another test's.
    qputenv("HOME", home.path().toLocal8Bit());
    // HOME has to be changed before the application is set up, so that the default extraction
    // folder computed below lies under this home.
    setUpApplication();
    dataFolder = home.filePath(QStringLiteral(".qttest"));
    image = home.filePath(QStringLiteral("big.iso"));
    // The big disc is written once and shared. Tests that change it work on a copy or on a disc of
    // their own.
    QVERIFY(writeDisc(bigDisc("GZ8P01"), image, QStringLiteral("plain")));
    target = DiscImage::defaultExtractDir(QStringLiteral("GZ8P01"));
    // If this fails, extraction tests would write into a folder outside the temporary home.
    QVERIFY(target.startsWith(dataFolder));
}

void TestExtraction::init()
{
    // Each test starts with no data folder and no earlier extraction, so any folder a test finds
    // was made by that test.
    QDir(dataFolder).removeRecursively();
    QDir(file(QString())).removeRecursively();
    QDir().mkpath(file(QString()));
}

void TestExtraction::openWindow(MainWindow &w, const QString &disc)
{
    // The settings file does not exist yet. The window is shown so that its dialogs can appear for
    // ProgressDriver to see.
    w.openFile(file(QStringLiteral("pellmell.ini")));
    w.show();
    w.setValueByKey(QStringLiteral("data"), disc);
    // Setting the disc marks the window dirty, so the flag is cleared and later title checks see
    // only what the action changed.
    w.setDirty(false);
}

// A run that ended without a folder: no message of its own to check here, the
// field still on the image, and neither the target nor its working folder.
void TestExtraction::expectNothingLeft(MainWindow &w, const QString &disc)
{
    // The field still points at the image, and neither folder exists.
    QCOMPARE(w.valueByKey(QStringLiteral("data")), disc);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(DiscImage::workingDir(target)));
    // The extract button is enabled again once the run is over.
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("extractFiles"))->isEnabled());
}

void TestExtraction::selftestOnFullSizeDisc_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain") << "plain";
    QTest::newRow("CISO") << "ciso";
    QTest::newRow("GCZ") << "gcz";
}

// Runs the program's own self-test on a full-size disc in each of the three image formats.
void TestExtraction::selftestOnFullSizeDisc()
{
    QFETCH(QString, kind);
    const QString disc = file(QStringLiteral("full.") + kind);
    QVERIFY(writeDisc(bigDisc("GZ8E01"), disc, kind));
    const DiscImage::Info info = DiscImage::inspect(disc);
    // The image must be usable before the child process is started, and the reason is printed if
    // it is not.
    QVERIFY2(info.usable, qPrintable(info.error));

    int code = -1;
    const QString output = selftest(disc, home.path(), &code);
    // cleanPath makes the expected path match whatever form the default folder is returned in.
    const QString files = QDir::cleanPath(DiscImage::defaultExtractDir(QStringLiteral("GZ8E01")) + "/files");
    // The final empty string stands for the newline after PASS, which split leaves as a last,
    // empty piece.
    const QStringList expected{
        "ok   the button is hidden with no disc chosen",
        "ok   the button shows for a usable image",
        "ok   the field points at the extracted files: " + files,
        QStringLiteral("ok   %1 files extracted of %1").arg(info.fileCount),
        "ok   the progress dialog moved",
        "ok   no working folder left",
        "ok   and hides again for the folder it made",
        "ok   a second extraction offers the first: \"This disc has already been extracted to:\"",
        "ok   the cancel landed during the extraction",
        "ok   a cancel leaves neither the folder nor the working folder",
        "ok   a cancel leaves the field on the image",
        "PASS",
        "",
    };
    // The report is compared line by line, so one changed wording shows exactly where it is.
    QCOMPARE(output.split(QLatin1Char('\n')), expected);
    QCOMPARE(code, 0);
    // Nothing is left in the test-mode data folder.
    QVERIFY2(!QFileInfo::exists(dataFolder), qPrintable(entries(dataFolder).join(", ")));
}

void TestExtraction::selftestStopsOnAnUnusableImage()
{
    int code = -1;
    // The report and the exit code for an image that does not exist.
    QCOMPARE(selftest(file(QStringLiteral("missing.iso")), home.path(), &code), QStringLiteral("FAIL: There is no such file.\n"));
    // Exit code 1 marks a failed self-test, as opposed to -1 for a crash in selftest().
    QCOMPARE(code, 1);
    // A refused image must not even create the data folder.
    QVERIFY(!QFileInfo::exists(dataFolder));
}

// A folder that is not an extraction already sits where extraction would go. The user cancels and
// nothing is touched.
void TestExtraction::somethingElseInTheWay()
{
    // The file makes the default target a folder with foreign content.
    QVERIFY(writeBytes(target + QLatin1String("/notes.txt"), "mine"));
    MainWindow w;
    openWindow(w, image);
    BoxDriver boxes([](QMessageBox *box) { return box->button(QMessageBox::Cancel); });
    // onExtract returns only after the boxes have been answered by the driver.
    w.onExtract();
    QCOMPARE(boxes.texts,
             QStringList{ QDir::toNativeSeparators(target)
                          + " already exists, and it is not an extraction of this disc. Extracting only ever "
                            "makes a new folder, so choose another place." });
    QCOMPARE(boxes.titles, QStringList{ "Extract Files" });
    QCOMPARE(boxes.icons.value(0), QMessageBox::Warning);
    // Buttons are sorted so the check does not depend on the order the box lays them out in.
    QStringList offered = boxes.buttons.value(0);
    offered.sort();
    QCOMPARE(offered, (QStringList{ "Cancel", "Choose Another Folder…" }));
    // The user's own file is left alone, and the setting and the title stay unchanged.
    QCOMPARE(entries(target), QStringList{ "notes.txt" });
    QCOMPARE(w.valueByKey(QStringLiteral("data")), image);
    QCOMPARE(w.windowTitle(), kClean);
}

// After the refusal, the user picks another parent folder. The game folder is made inside it and
// the setting moves to that folder's files.
void TestExtraction::chooseAnotherFolder()
{
    QVERIFY(writeBytes(target + QLatin1String("/notes.txt"), "mine"));
    const QString elsewhere = file(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // The game's ID becomes the folder name under the chosen parent.
    const QString chosenTarget = elsewhere + QLatin1String("/GZ8P01");

    MainWindow w;
    openWindow(w, image);
    // The second box offers the chosen place; then the success box.
    BoxDriver boxes([](QMessageBox *box) {
        // Only the refusal box gets a chosen button here. The callback returns nullptr for every
        // other box.
        return box->text().contains(QLatin1String("already exists"))
            ? buttonNamed(box, QStringLiteral("Choose Another Folder…"))
            : nullptr;
    });
    FileDialogDriver folders(elsewhere);
    w.onExtract();

    QCOMPARE(folders.title, QStringLiteral("Choose where to put the game's files"));
    // The folder dialog opens on the default target's parent.
    QCOMPARE(folders.start, QFileInfo(target).absolutePath());
    const DiscImage::Info info = DiscImage::inspect(image);
    // The size is rounded up to whole MiB: 5 MiB plus one byte gives 6.
    const qint64 mb = (info.totalBytes + qint64(MiB) - 1) / qint64(MiB);
    // Box 0 is the refusal, box 1 the offer for the chosen place, and box 2 the success box.
    QCOMPARE(boxes.texts.size(), 3);
    QCOMPARE(boxes.texts.at(1), kOffer + "\n\n" + QDir::toNativeSeparators(chosenTarget)
                                    + QStringLiteral("\n\nThey take %1 MiB. The image itself is not changed.")
                                          .arg(QLocale().toString(mb)));
    QStringList offered = boxes.buttons.at(1);
    offered.sort();
    QCOMPARE(offered, (QStringList{ "Cancel", "Choose Another Folder…", "Extract" }));
    QCOMPARE(boxes.icons.at(1), QMessageBox::Question);
    QCOMPARE(boxes.texts.at(2), "The game's files are in:\n\n" + QDir::toNativeSeparators(chosenTarget)
                                    + "\n\nThe game now uses that folder, so the image can be moved or deleted. "
                                      "The change is kept when you save.");
    QCOMPARE(boxes.icons.at(2), QMessageBox::Information);
    // The setting now points at the files folder inside the new extraction, and the window is
    // dirty until saved.
    QCOMPARE(w.valueByKey(QStringLiteral("data")), chosenTarget + QLatin1String("/files"));
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("dataStatus"))->text(),
             QStringLiteral("✓ Pellmell Kickabout (Europe), from an extracted disc."));
    // The extracted folder is recognised as this game again.
    QCOMPARE(DiscImage::extractedGameId(chosenTarget + QLatin1String("/files")), QStringLiteral("GZ8P01"));
    // The old folder keeps only the user's file, and no working folder is left beside the new one.
    QCOMPARE(entries(target), QStringList{ "notes.txt" });
    QVERIFY(!QFileInfo::exists(DiscImage::workingDir(chosenTarget)));
}


void TestExtraction::chosenFolderNotUtf8IsRefused()
{
    QVERIFY(writeBytes(target + QLatin1String("/notes.txt"), "mine"));
    // "caf\xe9" in Latin-1: the dialog gives it back as "caf\uFFFD", a folder
    // that extracting would make beside it.
    const QByteArray raw = QFile::encodeName(file(QStringLiteral("caf"))) + "\xe9";
    QCOMPARE(::mkdir(raw.constData(), 0755), 0);
    // Removes the folder even if a check fails before the explicit rmdir further down.
    const auto removeRaw = qScopeGuard([&] { ::rmdir(raw.constData()); });
    // The decoded name is what the file dialog is made to return.
    const QString shown = QFile::decodeName(raw);

    MainWindow w;
    openWindow(w, image);
    int offers = 0;
    // The refusal box is answered twice: "Choose Another Folder…" the first time, then Cancel when
    // it appears again after the refused choice.
    BoxDriver boxes([&offers](QMessageBox *box) {
        if (!box->text().contains(QLatin1String("already exists")))
            return static_cast<QAbstractButton *>(nullptr);
        return ++offers == 1 ? buttonNamed(box, QStringLiteral("Choose Another Folder…"))
                             : box->button(QMessageBox::Cancel);
    });
    FileDialogDriver folders(shown);
    w.onExtract();

    // Box 0 is the refusal, box 1 the UTF-8 warning, and box 2 the refusal again.
    QCOMPARE(boxes.texts.size(), 3);
    QVERIFY2(boxes.texts.at(1).contains(QLatin1String("not valid UTF-8")), qPrintable(boxes.texts.at(1)));
    QCOMPARE(boxes.icons.at(1), QMessageBox::Warning);
    QVERIFY(boxes.texts.at(2).contains(QLatin1String("already exists")));
    // rmdir succeeds only on an empty folder, so a 0 here proves nothing was made inside the
    // chosen one.
    QCOMPARE(::rmdir(raw.constData()), 0); // still empty
    QVERIFY(!QFileInfo::exists(shown));
    // Neither the decoded name nor a game folder under it was created.
    QVERIFY(!QFileInfo::exists(shown + QLatin1String("/GZ8P01")));
    QCOMPARE(w.valueByKey(QStringLiteral("data")), image);
    QCOMPARE(w.windowTitle(), kClean);
}

// The image was usable when the window showed it, but no longer is when Extract is clicked.
void TestExtraction::imageUnusableAtTheClick_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by another game's disc") << true;
}

// The image is checked again at the click, so a change made after the window opened is caught
// before any folder is made.
void TestExtraction::imageUnusableAtTheClick()
{
    QFETCH(bool, replace);
    const QString disc = file(QStringLiteral("eu.iso"));
    QVERIFY(writeDisc(disc, QStringLiteral("GZ8P01")));
    MainWindow w;
    openWindow(w, disc);
    // The extract row shows while the image is still whole.
    QVERIFY(!w.findChild<QWidget *>(QStringLiteral("extractRow"))->isHidden());
    QVERIFY(QFile::remove(disc));
    if (replace)
        QVERIFY(writeDisc(disc, QStringLiteral("GALE01"), QStringLiteral("plain"), QStringLiteral("Another Game")));
    // The driver is given no callback here.
    BoxDriver boxes;
    // Only the reason for refusing is shown, and the data folder never appears.
    w.onExtract();
    QCOMPARE(boxes.texts, QStringList{ replace ? "This is a readable disc image, but of another game (Another Game)."
                                               : "There is no such file." });
    QCOMPARE(boxes.icons.value(0), QMessageBox::Warning);
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Extract Files"));
    QCOMPARE(w.valueByKey(QStringLiteral("data")), disc);
    QVERIFY(!QFileInfo::exists(dataFolder));
}

// Columns: how to break the run, and the start of the reason shown after kFailed.
void TestExtraction::failedExtraction_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // the start of the reason under the first sentence
    QTest::newRow("image cut after the verdict") << "truncated" << "That image is incomplete: ";
    QTest::newRow("disk full in the middle") << "full" << "Could not write ";
    QTest::newRow("target parent is not a folder") << "parent" << "Could not create ";
}

// Each fault is set up so that extraction starts and then fails. Every case must end with the
// failure box and no folder left.
void TestExtraction::failedExtraction()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QString disc = image;
    // Truncation works on a copy, because the big image is shared by other tests.
    if (fault == QLatin1String("truncated")) {
        disc = file(QStringLiteral("cut.iso"));
        QVERIFY(QFile::copy(image, disc));
    } else if (fault == QLatin1String("parent")) {
        // A plain file takes the path of the target's parent, so the folder cannot be created
        // under it.
        QVERIFY(writeBytes(QFileInfo(target).absolutePath(), "a file, not a folder"));
    }

    MainWindow w;
    openWindow(w, disc);
    // Cut while the question is open: the verdict and the click saw it whole,
    // the extraction's own check does not.
    BoxDriver boxes([&](QMessageBox *) {
        // The file is cut to half while the offer box is open, after the image was last checked
        // but before extraction reads it.
        if (fault == QLatin1String("truncated"))
            QFile::resize(disc, qint64(DiscImage::inspect(image).totalBytes / 2));
        return nullptr;
    });
    // Holds the previous file-size limit so it can be restored afterwards.
    rlimit saved{};
    if (fault == QLatin1String("full")) {
        // A file may grow to 20 MiB and no further: the disk fills part way.
        signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ is ignored first, so writing past the limit fails with an error instead of
        // ending the test process.
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 20 * MiB;
        // Lowers only the soft limit, which the restore after onExtract can raise back.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    w.onExtract();
    // Restored straight after the run, so later file writes in this process are not cut off.
    if (fault == QLatin1String("full"))
        setrlimit(RLIMIT_FSIZE, &saved);

    // Exactly two boxes: the offer, then the failure.
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts.at(0).startsWith(kOffer));
    QVERIFY2(boxes.texts.at(1).startsWith(kFailed + message), qPrintable(boxes.texts.at(1)));
    QCOMPARE(boxes.icons.at(1), QMessageBox::Critical);
    expectNothingLeft(w, disc);
    QCOMPARE(w.windowTitle(), kClean);
}

// Columns: the per-mille progress at which to cancel, and whether to cancel with Escape.
void TestExtraction::cancel_data()
{
    // Per mille of progress at which to cancel. The dialog's value moves every
    // 50 ms, so "further on" is as late as a cancel can land reliably here;
    // the exact chunk a cancel meets is the disc layer's to test.
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("escape"); // with the Escape key rather than the button
    QTest::newRow("at once") << 0 << false;
    QTest::newRow("at the first progress, Escape") << 1 << true;
    QTest::newRow("further on") << 300 << false;
}

// A cancel at different points of the copy ends with no message beyond the offer and nothing left
// on disk.
void TestExtraction::cancel()
{
    QFETCH(int, at);
    QFETCH(bool, escape);
    const QString disc = file(QStringLiteral("bigger.iso"));
    // A disc of its own, so the shared image's default target is checked the same way the other
    // tests check it.
    QVERIFY(writeDisc(bigDisc("GZ8P01"), disc, QStringLiteral("plain")));
    MainWindow w;
    openWindow(w, disc);
    BoxDriver boxes;
    // Acts once the dialog's value reaches at. With 0, it acts on the first tick the dialog is
    // visible.
    ProgressDriver progress(
        &w, [at](QProgressDialog *d) { return d->value() >= at; },
        [escape](QProgressDialog *d) {
            // The cancel button is the dialog's only push button, so findChild finds it.
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->findChild<QPushButton *>()->click();
        });
    w.onExtract();
    // Fails if the dialog never showed or the threshold was never reached.
    QVERIFY(progress.acted);
    // Only the question before it: a cancel has no message.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).startsWith(kOffer));
    expectNothingLeft(w, disc);
    QCOMPARE(w.windowTitle(), kClean);
}

// Compares the verification box's hashes with MD5 and SHA-1 computed here over the same bytes.
void TestExtraction::verifyShowsSelectableHashes()
{
    const QString disc = file(QStringLiteral("small.iso"));
    QVERIFY(writeDisc(disc, QStringLiteral("GZ8P01")));
    // The image is read whole before the window opens, so the expected hashes come from the
    // unchanged file.
    QFile f(disc);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    MainWindow w;
    openWindow(w, disc);
    auto *verify = w.findChild<QPushButton *>(QStringLiteral("verifyDisc"));
    QVERIFY(verify && !w.findChild<QWidget *>(QStringLiteral("extractRow"))->isHidden());
    Qt::TextInteractionFlags flags;
    // The callback only records the box's flags, returning nullptr for its button.
    BoxDriver boxes([&flags](QMessageBox *box) {
        flags = box->textInteractionFlags();
        return nullptr;
    });
    verify->click();
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.titles.at(0), QStringLiteral("Verify"));
    // Plain text, because a hash line must not be read as markup, and the mouse can select the
    // text to copy a hash.
    QCOMPARE(boxes.formats.at(0), Qt::PlainText);
    QVERIFY(flags & Qt::TextSelectableByMouse);
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    const QString sha1 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    const QString text = boxes.texts.at(0);
    QVERIFY2(text.startsWith(QStringLiteral("✓ The disc is intact")), qPrintable(text));
    // Each hash follows its label after two non-breaking spaces.
    const QString gap(2, QChar::Nbsp);
    QVERIFY2(text.contains("\nMD5:" + gap + md5 + "\nSHA-1:" + gap + sha1), qPrintable(text));
    // The demo disc is far shorter than a real one: its hashes cannot be looked up.
    QVERIFY2(text.endsWith(QStringLiteral("so these hashes cannot match a dump database's.")), qPrintable(text));
    QCOMPARE(w.windowTitle(), kClean);
}

// Breaks a GCZ file's last block checksum after the window has accepted the image. Only the
// verification, which reads everything, finds it.
void TestExtraction::verifyNamesTheDamage()
{
    const QString disc = file(QStringLiteral("damaged.gcz"));
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), disc, QStringLiteral("gcz")));
    MainWindow w;
    openWindow(w, disc);
    // Damaged after the verdict: the checksum of the last block, which only
    // a reading of the whole disc meets.
    QFile f(disc);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The block count is the little-endian 32-bit value at offset 28 of the 32-byte header.
    const QByteArray head = f.read(32);
    const quint32 blocks = qFromLittleEndian<quint32>(head.constData() + 28);
    // After the header come an 8-byte entry per block and then a 4-byte checksum per block, so the
    // last checksum starts at 32 + 8 × blocks + 4 × (blocks − 1). For 10 blocks that is 32 + 80 +
    // 36 = 148.
    QVERIFY(f.seek(32 + 8 * qint64(blocks) + 4 * qint64(blocks - 1)));
    // Overwrites that checksum with 0xff bytes.
    QVERIFY(f.write("\xff\xff\xff\xff", 4) == 4);
    f.close();
    BoxDriver boxes;
    w.findChild<QPushButton *>(QStringLiteral("verifyDisc"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.icons.at(0), QMessageBox::Critical);
    // Blocks are counted from zero, so the last block is blocks − 1.
    QCOMPARE(boxes.texts.at(0), QStringLiteral("✗ Block %1 of that .gcz file does not match its checksum: the image "
                                               "is damaged.")
                                    .arg(blocks - 1));
}

// Columns: the image format and the verdict paragraph expected first.
void TestExtraction::verifySaysWhatItChecked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("verdict");
    const QString read = QStringLiteral("✓ The disc is intact: every byte could be read.");
    QTest::newRow("plain: nothing to check but the reading") << "plain" << read;
    QTest::newRow("CISO: nothing to check but the reading") << "ciso" << read;
    QTest::newRow("GCZ: and its blocks' checksums")
        << "gcz" << QStringLiteral("✓ The disc is intact: every byte could be read, and every block's checksum matched.");
}

// The verification box has paragraphs separated by blank lines: the verdict, the hashes starting
// with CRC32, and for plain and GCZ a third paragraph about the database.
void TestExtraction::verifySaysWhatItChecked()
{
    QFETCH(QString, kind);
    QFETCH(QString, verdict);
    const QString disc = file("checked." + kind);
    QVERIFY(writeDisc(DiscBuilder::demoDisc(), disc, kind));
    MainWindow w;
    openWindow(w, disc);
    BoxDriver boxes;
    w.findChild<QPushButton *>(QStringLiteral("verifyDisc"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    // Splitting on blank lines gives one entry per paragraph.
    const QStringList paragraphs = boxes.texts.at(0).split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.first(), verdict);
    // The note on the hashes stands apart, after them: it is about the
    // hashes and a database, not about whether the disc is whole.
    // (A CISO of the demo disc reads as a whole disc: no note.)
    QVERIFY2(paragraphs.size() >= 2 && paragraphs.at(1).startsWith(QLatin1String("CRC32:")), qPrintable(boxes.texts.at(0)));
    // CISO rows are not required to have the note paragraph.
    if (kind != QLatin1String("ciso"))
        QVERIFY2(paragraphs.size() == 3 && paragraphs.at(2).endsWith(QLatin1String("cannot match a dump database's.")),
                 qPrintable(boxes.texts.at(0)));
}

// Cancelling a verification once it has made progress gives its own message and changes nothing.
void TestExtraction::verifyCancelSaysSo()
{
    MainWindow w;
    openWindow(w, image);
    BoxDriver boxes;
    // Clicks the cancel button as soon as the value rises above 0.
    ProgressDriver progress(
        &w, [](QProgressDialog *d) { return d->value() > 0; },
        [](QProgressDialog *d) { d->findChild<QPushButton *>()->click(); });
    // A listing of home before the run, to show that verification created nothing there.
    const QStringList before = entries(home.path());
    w.findChild<QPushButton *>(QStringLiteral("verifyDisc"))->click();
    QVERIFY(progress.acted);
    // The last label seen before the cancel is the whole-disc reading.
    QVERIFY(progress.labels.last().startsWith(QStringLiteral("Reading the whole disc…")));
    QCOMPARE(boxes.texts, QStringList{ QStringLiteral("The verification was cancelled. Nothing was changed.") });
    QCOMPARE(entries(home.path()), before);
    QCOMPARE(w.valueByKey(QStringLiteral("data")), image);
    QCOMPARE(w.windowTitle(), kClean);
}

// While an extraction runs, the button is disabled and a second call to onExtract does nothing.
// The first run still completes.
void TestExtraction::secondClickWhileRunning()
{
    MainWindow w;
    openWindow(w, image);
    BoxDriver boxes;
    auto *button = w.findChild<QPushButton *>(QStringLiteral("extractFiles"));
    // Filled in from inside the progress callback, while the first run is still going.
    int boxesBefore = -1;
    bool disabled = false;
    ProgressDriver progress(
        &w, [](QProgressDialog *d) { return d->value() > 0; },
        [&](QProgressDialog *) {
            // Checks the button while the run is still in progress.
            disabled = !button->isEnabled();
            // By then only the offer box has been shown.
            boxesBefore = boxes.texts.size();
            w.onExtract(); // returns at once: no question, no second run
        });
    // This call returns only after the whole copy and the success box are done.
    w.onExtract();
    QVERIFY(progress.acted);
    QVERIFY(disabled);
    // The re-entrant call added no box of its own.
    QCOMPARE(boxesBefore, 1);
    // The offer, then the one success box.
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts.at(1).startsWith(QLatin1String("The game's files are in:")));
    QCOMPARE(w.valueByKey(QStringLiteral("data")), target + QLatin1String("/files"));
    // The button is enabled again once the run is over.
    QVERIFY(button->isEnabled());
    // The label counts the copy in MiB, grouped as the language groups digits.
    QVERIFY2(progress.labels.last().contains(QRegularExpression(
                 QStringLiteral("… [\\d%1]+ of %2 MiB$")
                     .arg(QRegularExpression::escape(QLocale().groupSeparator()), QLocale().toString(1376)))),
             qPrintable(progress.labels.last()));
}

// Closing the window while the copy runs hides it and leaves nothing behind.
void TestExtraction::closingTheWindowMidRun()
{
    MainWindow w;
    openWindow(w, image);
    BoxDriver boxes;
    // Closes the window on the first progress past 0.
    ProgressDriver progress(
        &w, [](QProgressDialog *d) { return d->value() > 0; }, [&](QProgressDialog *) { w.close(); });
    w.onExtract();
    QVERIFY(progress.acted);
    // The window is hidden, with only the offer box shown and no folder left.
    QVERIFY(!w.isVisible());
    QCOMPARE(boxes.texts.size(), 1);
    expectNothingLeft(w, image);
}

// The test builds its own main instead of QTEST_MAIN so that the quit setting can be changed
// before any test runs.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Without this, closing the window in closingTheWindowMidRun, the only top-level window, would
    // make the application quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    TestExtraction t;
    // qExec runs the private slots in declaration order, with init before each one.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_extraction.moc"
