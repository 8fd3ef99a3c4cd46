/*
 * Tests the settings window's Game tab: the verdict line shown for whatever the data field names,
 * the language row that follows it, the folder and image choosers, the Play button and the
 * status-bar path label. Two test classes share the helpers below. TestGameTab runs in the normal
 * process. Each of its inGameFolder rows copies this test program into a fresh temporary folder
 * and reruns it there with PM_IN_GAME_FOLDER set, so that main runs InGameFolder instead. That
 * class holds the cases that need the running program's folder to be the game folder. Disc images
 * and extractions come from GameFixtures, and the WindowTest drivers answer and record message
 * boxes and file dialogs.
 */
#include "disc/discimage.h"
#include "paths/apppaths.h"
#include "schema/schema.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QLocale>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "support/gamefixtures.h"
#include "support/windowtest.h"

using namespace GameFixtures;
using namespace WindowTest;

namespace {

// Style sheets the verdict label must carry: red for a refusal, green for a usable copy.
const QString kRed = QStringLiteral("color: #d64545;");
const QString kGreen = QStringLiteral("color: #3f9142;");
// The neutral verdict has no style sheet; checkVerdict expects the muted placeholder role for it.
const QString kNeutral;

// Indexed by int(Lang) in checkLanguage, so this order must follow the Lang enumerators.
const QString kUnknownNote = QStringLiteral("Read by the European and Japanese releases.");
const QString kEuropeNote = QStringLiteral("This copy is the European release, so this applies.");
const QString kJapanNote = QStringLiteral("This copy is the Japanese release, so this applies.");
const QString kAmericaNote = QStringLiteral("This copy is the American release, which has one language of its own.");

// The Game tab's parts, found the way a user would see them.
struct GameTab
{
    // Looks widgets up by object name, and each pointer stays null if the window has no such
    // child; the layout case checks that all of them were found. The pointers belong to the
    // window, so a GameTab must not outlive it.
    explicit GameTab(MainWindow &w)
        : edit(w.findChild<QLineEdit *>(QStringLiteral("dataEdit")))
        , status(w.findChild<QLabel *>(QStringLiteral("dataStatus")))
        , extractRow(w.findChild<QWidget *>(QStringLiteral("extractRow")))
        , languageNote(w.findChild<QLabel *>(QStringLiteral("languageNote")))
    {
        // The language box is recognised by having an item whose data is "japanese"; if several
        // boxes match, the last one found wins.
        for (QComboBox *box : w.findChildren<QComboBox *>()) {
            if (box->findData(QStringLiteral("japanese")) >= 0)
                language = box;
        }
    }

    // QComboBox keeps its items in a QStandardItemModel by default, and that is what lets one item
    // be disabled while the box itself stays enabled.
    bool japaneseEnabled() const
    {
        auto *model = qobject_cast<QStandardItemModel *>(language->model());
        return model->item(language->findData(QStringLiteral("japanese")))->isEnabled();
    }

    QLineEdit *edit;
    QLabel *status;
    QWidget *extractRow;
    QLabel *languageNote;
    // Stays null when no combo box offers "japanese".
    QComboBox *language = nullptr;
};

// Returns the first push button whose text matches exactly, ellipsis included, or null when none
// does.
QPushButton *buttonText(MainWindow &w, const QString &text)
{
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The enumerator order must match the notes array in checkLanguage.
enum class Lang { Unknown, Europe, Japan, America };

// What the language row must show for a release.
void checkLanguage(const GameTab &tab, Lang lang)
{
    const QString notes[] = { kUnknownNote, kEuropeNote, kJapanNote, kAmericaNote };
    QCOMPARE(tab.languageNote->text(), notes[int(lang)]);
    // The whole box is disabled only for the American release; Japanese is selectable only when
    // the release is unknown or Japanese.
    QCOMPARE(tab.language->isEnabled(), lang != Lang::America);
    QCOMPARE(tab.japaneseEnabled(), lang == Lang::Unknown || lang == Lang::Japan);
}

// Every check of one verdict: line, colour, extract row and language row.
void checkVerdict(MainWindow &w, const QString &text, const QString &style, bool extract, Lang lang)
{
    // Built fresh on each call so that the lookups see the window as it is now.
    const GameTab tab(w);
    QCOMPARE(tab.status->text(), text);
    QCOMPARE(tab.status->styleSheet(), style);
    // Plain text, so a disc title that contains markup (see the verdict rows) is shown literally
    // and not rendered.
    QCOMPARE(tab.status->textFormat(), Qt::PlainText);
    // In colour at full strength; only the neutral line is muted.
    QCOMPARE(tab.status->foregroundRole(), style.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText);
    // isHidden rather than isVisible, because most cases never show the window and isVisible would
    // then be false for every widget.
    QCOMPARE(!tab.extractRow->isHidden(), extract);
    checkLanguage(tab, lang);
}

} // namespace

// Cases that need the game folder, which is the folder of the running
// program: they run in a copy of this test placed in a folder of their own.
class InGameFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyFieldNothingBeside();
    void emptyFieldImageBeside();
    void emptyFieldOtherGameBeside();
    void emptyFieldExtractionBeside();
    void relativePathsCountFromTheGameFolder();
    void playStartsTheGameFromItsFolder();
    void playWithoutTheGame();
    void playWhenSavingFails_data();
    void playWhenSavingFails();
    void gameThatIsNotExecutable();

private:
    // Set in initTestCase from AppPaths::archiveRoot(); in the rerun copy this is the temporary
    // folder that holds the program.
    QString root;
    // Where the window expects the game executable; writeStandIn puts a script there.
    QString game() const { return root + QLatin1String("/pellmell"); }
    QString record() const { return root + QLatin1String("/ran.txt"); }
    void writeStandIn();
};

void InGameFolder::initTestCase()
{
    setUpApplication();
    // Play hides the window, and without this the last window closing would quit the application
    // while QTRY still waits for the record.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    root = AppPaths::archiveRoot();
}

// Records where it was started from and with what, then leaves.
void InGameFolder::writeStandIn()
{
    // The script writes its working folder, its argument count and each argument to ran.tmp, then
    // renames that file to ran.txt, so the test never reads a record that is only half written.
    QVERIFY(writeBytes(game(), "#!/bin/sh\n"
                               "{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$(dirname \"$0\")/ran.tmp\"\n"
                               "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran.txt\"\n"));
    // The execute bits are added to the existing permissions; without them the Play button would
    // be disabled (see gameThatIsNotExecutable).
    QVERIFY(QFile::setPermissions(game(), QFile::permissions(game()) | QFile::ExeOwner | QFile::ExeUser));
}

void InGameFolder::emptyFieldNothingBeside()
{
    MainWindow w;
    // The INI file need not exist; playStartsTheGameFromItsFolder checks that opening does not
    // create it.
    w.openFile(root + QLatin1String("/pellmell.ini"));
    checkVerdict(w, QStringLiteral("✗ There is no game disc beside the game, and it cannot start without one. "
                                   "Choose your disc image."),
                 kRed, false, Lang::Unknown);
}

void InGameFolder::emptyFieldImageBeside()
{
    // Two images sit beside the game, and the verdict must name A Kickabout.gcz, not b.iso.
    QVERIFY(writeDisc(root + QLatin1String("/b.iso"), QStringLiteral("GZ8E01")));
    QVERIFY(writeDisc(root + QLatin1String("/A Kickabout.gcz"), QStringLiteral("GZ8P01"), QStringLiteral("gcz")));
    MainWindow w;
    w.openFile(root + QLatin1String("/pellmell.ini"));
    // The image the game will use can be verified and extracted like one chosen.
    checkVerdict(w, QStringLiteral("The game will use A Kickabout.gcz, which is beside it."), kNeutral, true,
                 Lang::Europe);
    // Verify runs on the image that was found even though the field is empty, and that leaves the
    // stored data value empty.
    BoxDriver boxes;
    w.findChild<QPushButton *>(QStringLiteral("verifyDisc"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.at(0).startsWith(QStringLiteral("✓ ")), qPrintable(boxes.texts.at(0)));
    QCOMPARE(w.valueByKey(QStringLiteral("data")), QString());
}

void InGameFolder::emptyFieldOtherGameBeside()
{
    // The disc's title differs from the game's, and its ID decides the language row even though
    // the disc cannot be extracted.
    QVERIFY(writeDisc(root + QLatin1String("/other.iso"), QStringLiteral("GALE01"), QStringLiteral("plain"),
                      QStringLiteral("Another Game")));
    MainWindow w;
    w.openFile(root + QLatin1String("/pellmell.ini"));
    // The disc's ID decides the language row even when the disc is not usable.
    checkVerdict(w, QStringLiteral("The game will use other.iso, which is beside it."), kNeutral, false,
                 Lang::America);
}

void InGameFolder::emptyFieldExtractionBeside()
{
    QVERIFY(writeDisc(root + QLatin1String("/a.iso"), QStringLiteral("GZ8E01")));
    // When both an image and an extracted folder sit beside the game, the extraction's files
    // folder is the one named, and its ID sets the language.
    QVERIFY(writeExtraction(root, QStringLiteral("GZ8J01")));
    MainWindow w;
    w.openFile(root + QLatin1String("/pellmell.ini"));
    checkVerdict(w, QStringLiteral("The game will use files, which is beside it."), kNeutral, false, Lang::Japan);
}

void InGameFolder::relativePathsCountFromTheGameFolder()
{
    MainWindow w;
    // gamePath trims blanks, cleans . and .. and resolves relative paths from root: "
    // ./data/../x.iso " gives root + "/x.iso". Absolute paths are cleaned only, and an empty path
    // stays empty.
    const QStringList cases{ "data/x.iso", " ./data/../x.iso ", "/abs/./y/../z.iso", "" };
    const QStringList expected{ root + "/data/x.iso", root + "/x.iso", "/abs/z.iso", "" };
    for (int i = 0; i < cases.size(); ++i)
        QCOMPARE(w.gamePath(cases.at(i)), expected.at(i));

    const QString ini = root + QLatin1String("/pellmell.ini");
    const QString home = AppPaths::userFolder(QString());
    // A commented-out setting leaves the user folder at its default.
    QVERIFY(writeBytes(ini, "[paths]\n# user_dir = elsewhere\n"));
    w.openFile(ini);
    QCOMPARE(w.userFolder(), home);
    // An upper-case key with a relative value and a trailing slash still gives root + "/saves".
    QVERIFY(writeBytes(ini, "[paths]\nPELLMELL_USER_DIR = saves/\n"));
    w.openFile(ini);
    QCOMPARE(w.userFolder(), root + QLatin1String("/saves"));

    // The verdict judges what the game will open, whatever folder this tool
    // was started from.
    QVERIFY(QDir(root).mkpath(QStringLiteral("discs")));
    QVERIFY(writeDisc(root + QLatin1String("/discs/mine.iso"), QStringLiteral("GZ8P01")));
    const QString cwd = QDir::currentPath();
    // The working folder is moved to / only while the text is set. Setting text in code judges it
    // at once, so a verdict that resolved from the working folder would fail here even after the
    // folder is restored.
    QVERIFY(QDir::setCurrent(QDir::rootPath()));
    GameTab(w).edit->setText(QStringLiteral("discs/mine.iso"));
    QDir::setCurrent(cwd);
    QCOMPARE(GameTab(w).status->text(), QStringLiteral("✓ Pellmell Kickabout (Europe), from a disc image (ISO)."));
    QVERIFY(!GameTab(w).extractRow->isHidden());
    // Cleanup, so the folder holds nothing extra afterwards.
    QVERIFY(QDir(root + QLatin1String("/discs")).removeRecursively());
}

void InGameFolder::playStartsTheGameFromItsFolder()
{
    writeStandIn();
    const QString ini = root + QLatin1String("/pellmell.ini");
    MainWindow w;
    w.openFile(ini);
    w.show();
    QPushButton *play = buttonText(w, QStringLiteral("Play"));
    QVERIFY(play && play->isEnabled());
    // The tool tip names the game with native separators.
    QCOMPARE(play->toolTip(), QStringLiteral("Save and start %1.").arg(QDir::toNativeSeparators(game())));

    // Saved first, also with nothing changed.
    QVERIFY(!QFile::exists(ini));
    // The click saves the INI file even with nothing changed, then hides the window and leaves it
    // clean.
    play->click();
    QVERIFY(QFile::exists(ini));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), kClean);
    // The script runs in its own process, so the test polls for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record()), 10000);
    const QStringList lines = QString::fromLocal8Bit(readFile(record())).split(QLatin1Char('\n'));
    // Both sides are made canonical because a temporary folder can be reached through a symbolic
    // link, which would make pwd print another spelling of the same folder.
    QCOMPARE(QDir(lines.value(0)).canonicalPath(), QDir(root).canonicalPath());
    // The game is started with no arguments.
    QCOMPARE(lines.value(1), QStringLiteral("0"));
}

void InGameFolder::playWithoutTheGame()
{
    const QString ini = root + QLatin1String("/pellmell.ini");
    MainWindow w;
    w.openFile(ini);
    w.show();
    // Makes the window dirty, so the checks below show that nothing was saved and the changes were
    // kept.
    w.setValueByKey(QStringLiteral("unlock_all"), QStringLiteral("1"));
    BoxDriver boxes;
    w.onPlay();
    QCOMPARE(boxes.texts, QStringList{ QStringLiteral("pellmell is not in %1.").arg(QDir::toNativeSeparators(root)) });
    QCOMPARE(boxes.titles, QStringList{ QStringLiteral("Play") });
    QCOMPARE(boxes.icons.value(0), QMessageBox::Warning);
    QVERIFY(!QFile::exists(ini));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), kDirty);
}

void InGameFolder::playWhenSavingFails_data()
{
    // Play must refuse to start the game whether or not there are unsaved changes.
    QTest::addColumn<bool>("dirty");
    QTest::newRow("with changes") << true;
    QTest::newRow("without changes") << false;
}

void InGameFolder::playWhenSavingFails()
{
    QFETCH(bool, dirty);
    writeStandIn();
    // A file where the INI file's folder should be: no user can save there.
    QVERIFY(writeBytes(root + QLatin1String("/notafolder"), "x"));
    MainWindow w;
    // The INI path runs through a plain file, so writing it fails.
    w.openFile(root + QLatin1String("/notafolder/pellmell.ini"));
    w.show();
    if (dirty)
        w.setValueByKey(QStringLiteral("unlock_all"), QStringLiteral("1"));
    BoxDriver boxes;
    w.onPlay();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.at(0).startsWith(QLatin1String("Could not save the settings first: ")),
             qPrintable(boxes.texts.at(0)));
    QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
    QCOMPARE(boxes.titles.value(0), QStringLiteral("Play"));
    // A failed save leaves the dirty state as it was.
    QCOMPARE(w.windowTitle(), dirty ? kDirty : kClean);
    QVERIFY(w.isVisible());
    // Gives a wrongly started game time to leave its record before the check that no record
    // exists.
    QTest::qWait(500);
    QVERIFY(!QFile::exists(record()));
}

void InGameFolder::gameThatIsNotExecutable()
{
    // The file exists but has only owner read and write permission.
    QVERIFY(writeBytes(game(), "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(game(), QFile::ReadOwner | QFile::WriteOwner));
    // No INI file is opened: the Play button's state and tool tip are already set when the window
    // is built.
    MainWindow w;
    QPushButton *play = buttonText(w, QStringLiteral("Play"));
    QVERIFY(play);
    QVERIFY(!play->isEnabled());
    QCOMPARE(play->toolTip(), QStringLiteral("%1 is not executable.").arg(QDir::toNativeSeparators(game())));
}

class TestGameTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void layout();
    void verdict_data();
    void verdict();
    void verdictWaitsForTypingToPause();
    void incompleteImageInGerman();
    void verdictOnLoadAndReset();
    void languageKeepsTheSelection();
    void americanCopyKeepsStoredLanguage();
    void overlayOneIsSavedAsMenu();
    void chooseFolder_data();
    void chooseFolder();
    void chooseImage();
    void chosenNameNotUtf8IsRefused_data();
    void chosenNameNotUtf8IsRefused();
    void pathLabelElidesAndShowsPlainText();
    void inGameFolder_data();
    void inGameFolder();

private:
    // Each case builds its files here; cleanup empties the folder after every case, and after
    // every data row.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    QString layoutFor(const QString &name);
};

void TestGameTab::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestGameTab::cleanup()
{
    QDir(dir.path()).removeRecursively();
    // Recreated at once so that the next case's path() points into an existing folder.
    QDir().mkpath(dir.path());
}

void TestGameTab::layout()
{
    MainWindow w;
    // Shows the tab that holds the data field before showing the window, so its widgets get real
    // geometry.
    w.findChild<QTabWidget *>()->setCurrentIndex(3);
    w.show();
    // Lets the layout run, so that mapTo below compares real positions.
    QCoreApplication::processEvents();
    const GameTab tab(w);
    QVERIFY(tab.edit && tab.status && tab.extractRow && tab.languageNote && tab.language);
    QCOMPARE(tab.edit->placeholderText(), QStringLiteral("Found automatically"));
    QVERIFY(tab.edit->minimumWidth() >= 160);
    auto *extract = w.findChild<QPushButton *>(QStringLiteral("extractFiles"));
    QVERIFY(extract);
    QCOMPARE(extract->text(), QStringLiteral("Extract Files…"));
    QVERIFY(tab.extractRow->isAncestorOf(extract));
    QVERIFY(tab.extractRow->isHidden());

    // Top to bottom: the data row and its notes, then the options, the
    // texture section between them, the Advanced box at the foot.
    const QStringList order{ "Game files", "Game disc", "Options", "Language", "Extras",
                             "Discord (Rich Presence)", "Debug mode" };
    // The edit must belong to this window; from there the loop walks up to the enclosing
    // SettingsPage, whose labels are compared.
    QWidget *page = tab.edit->window() == &w ? tab.edit->parentWidget()->parentWidget() : nullptr;
    QVERIFY(page);
    while (page && !page->inherits("SettingsPage"))
        page = page->parentWidget();
    QVERIFY(page);
    QList<QLabel *> labels;
    for (QLabel *l : page->findChildren<QLabel *>())
        if (order.contains(l->text()))
            labels << l;
    // Sorting the matching labels by their top edge in page coordinates turns the check into one
    // of vertical order; a missing or duplicated label makes the list differ from order.
    std::sort(labels.begin(), labels.end(), [page](QLabel *a, QLabel *b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    QStringList seen;
    for (QLabel *l : labels)
        seen << l->text();
    QCOMPARE(seen, order);

    const QStringList buttons{ "Disc Image…", "Folder…" };
    const QStringList tips{ "Play straight from your disc image.",
                            "Use a folder of files already extracted from the disc." };
    // Each chooser button is found by its visible text, and its tool tip is checked.
    for (int i = 0; i < 2; ++i) {
        QPushButton *found = buttonText(w, buttons.at(i));
        QVERIFY(found);
        QCOMPARE(found->toolTip(), tips.at(i));
    }
}

// Makes the file-system layout a verdict case names and returns the text to
// type into the field.
QString TestGameTab::layoutFor(const QString &name)
{
    // Every layout lives under dir/case, and the names tested below are the data tags of
    // verdict_data.
    const QString base = path(QStringLiteral("case"));
    QDir().mkpath(base);
    // Writes one disc image and returns its full path; a failed write aborts the whole run, since
    // no check could mean anything without it.
    auto disc = [&](const QString &file, const QString &id, const QString &kind, const QString &title) {
        if (!writeDisc(base + QLatin1Char('/') + file, id, kind, title))
            qFatal("cannot write %s", qPrintable(file));
        return base + QLatin1Char('/') + file;
    };
    const QString title = QStringLiteral("Pellmell Derby");
    if (name == "plain europe")
        return disc("eu.iso", "GZ8P01", "plain", title);
    if (name == "ciso nkit europe")
        return disc("eu.ciso", "GZ8P01", "nkit-ciso", title);
    if (name == "gcz japan")
        return disc("jp.gcz", "GZ8J01", "gcz", title);
    if (name == "plain usa")
        return disc("us.gcm", "GZ8E01", "plain", title);
    if (name == "unknown prefix")
        return disc("x.iso", "GZ8X01", "plain", title);
    // Tabs and spaces around the path; the verdict and the saved value must both ignore them.
    if (name == "surrounding blanks")
        return QStringLiteral("  \t") + disc("eu.iso", "GZ8P01", "plain", title) + QStringLiteral("  ");
    if (name == "another game, markup in the title")
        return disc("other.iso", "GALE01", "plain", "<b>Other</b> &amp; Game");
    if (name == "another game, no title")
        return disc("other.iso", "GALE01", "plain", "");
    if (name == "lower-case id")
        return disc("lower.iso", "gz8e01", "plain", "");
    // Returns the files folder inside the extraction, which is the folder a user must choose.
    if (name == "extracted japan") {
        writeExtraction(base + "/GZ8J01", "GZ8J01");
        return base + "/GZ8J01/files";
    }
    if (name == "extracted, capitals, no id") {
        // The INI file name is in capitals and the extraction has no ID, so the verdict cannot
        // name a release.
        writeExtraction(base + "/mine", QString(), "COMMON.INI");
        return base + "/mine/files/";
    }
    if (name == "extracted, a file removed and one cut short") {
        const QString image = disc("eu.iso", "GZ8P01", "plain", title);
        // Never set, so the extraction runs to the end.
        const std::atomic<bool> cancel{false};
        QString error;
        if (DiscImage::extract(image, base + "/GZ8P01", {}, cancel, &error) != DiscImage::Done)
            qFatal("cannot extract: %s", qPrintable(error));
        // One file is removed and one is truncated, which is why the expected verdict counts 2
        // files and gives the truncated one as its example.
        QFile::remove(base + "/GZ8P01/files/menu/strings.txt");
        QFile::resize(base + "/GZ8P01/files/audio/crowd.adp", 1000);
        return base + "/GZ8P01/files";
    }
    if (name == "one level too high") {
        writeExtraction(base + "/GZ8E01", "GZ8E01");
        // Returns the folder above files, which the verdict must point back down from.
        return base + "/GZ8E01";
    }
    if (name == "folder without game files")
        return base;
    if (name == "no such path")
        return base + "/nothing/here.iso";
    if (name == "broken symlink") {
        // The link's target is never created.
        QFile::link(base + "/gone.iso", base + "/link.iso");
        return base + "/link.iso";
    }
    if (name == "fifo") {
        // A named pipe that nothing writes to; the verdict must not open it and wait.
        mkfifo(QFile::encodeName(base + "/pipe.iso").constData(), 0600);
        return base + "/pipe.iso";
    }
    if (name == "character device")
        return QStringLiteral("/dev/null");
    if (name == "empty file" || name == "unreadable file") {
        writeBytes(base + "/empty.iso", name == "empty file" ? QByteArray() : QByteArray(4096, 'x'));
        // With every permission removed the file cannot be opened, unless the test runs as root
        // (see verdict_data).
        if (name == "unreadable file")
            QFile::setPermissions(base + "/empty.iso", QFileDevice::Permissions());
        return base + "/empty.iso";
    }
    if (name == "huge file, not an image") {
        QFile f(base + "/huge.iso");
        f.open(QIODevice::WriteOnly);
        // 8 << 30 bytes, which is 8 GiB of no image at all; the two-second limit in verdict means
        // the check cannot read all of it.
        f.resize(qint64(8) << 30);
        return base + "/huge.iso";
    }
    // A data tag without a layout stops the run instead of testing nothing.
    qFatal("no layout %s", qPrintable(name));
}

void TestGameTab::verdict_data()
{
    // "?" means the expected text is built in verdict from DiscImage::inspect's error, for inputs
    // whose wording belongs to the image reader.
    QTest::addColumn<QString>("text");   // "?" + inspection: "✗ " and that error
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("extract");
    // Holds a Lang stored as int; verdict casts it back.
    QTest::addColumn<int>("lang");

    auto row = [](const char *name, const QString &text, const QString &style, bool extract, Lang lang) {
        QTest::newRow(name) << text << style << extract << int(lang);
    };
    row("plain europe", "✓ Pellmell Kickabout (Europe), from a disc image (ISO).", kGreen, true, Lang::Europe);
    row("ciso nkit europe", "✓ Pellmell Kickabout (Europe), from a disc image (CISO, NKit).", kGreen, true,
        Lang::Europe);
    row("gcz japan", "✓ Pellmell Derby (Japan), from a disc image (GCZ).", kGreen, true, Lang::Japan);
    row("plain usa", "✓ Pellmell Derby (USA), from a disc image (ISO).", kGreen, true, Lang::America);
    // An ID with an unrecognised region still passes, is shown as the raw ID, and gives the
    // American language row.
    row("unknown prefix", "✓ GZ8X01, from a disc image (ISO).", kGreen, true, Lang::America);
    row("surrounding blanks", "✓ Pellmell Kickabout (Europe), from a disc image (ISO).", kGreen, true,
        Lang::Europe);
    // The title must appear exactly as stored, markup included; checkVerdict checks plain text
    // format.
    row("another game, markup in the title",
        "✗ This is a readable disc image, but of another game (<b>Other</b> &amp; Game).", kRed, false,
        Lang::Unknown);
    row("another game, no title", "✗ This is a readable disc image, but of another game (GALE01).", kRed, false,
        Lang::Unknown);
    // The ID is compared with its case intact, so a lower-case ID counts as another game.
    row("lower-case id", "✗ This is a readable disc image, but of another game (gz8e01).", kRed, false,
        Lang::Unknown);
    row("extracted japan", "✓ Pellmell Derby (Japan), from an extracted disc.", kGreen, false, Lang::Japan);
    row("extracted, capitals, no id", "✓ This is the right folder.", kGreen, false, Lang::Unknown);
    row("extracted, a file removed and one cut short",
        "✗ That folder is incomplete: 2 of its files are missing or shorter than the disc's, for example "
        "files/audio/crowd.adp. Extract it again.",
        kRed, false, Lang::Europe);
    row("one level too high", "✗ One level too high: the files folder inside this one is the one to choose.", kRed,
        false, Lang::Unknown);
    row("folder without game files", "✗ No game files here. Look for the folder with common.ini in it.", kRed,
        false, Lang::Unknown);
    row("no such path", "✗ There is no such file or folder.", kRed, false, Lang::Unknown);
    row("broken symlink", "✗ There is no such file or folder.", kRed, false, Lang::Unknown);
    // Never opened: a pipe would wait for a writer, a device could be anything.
    row("fifo", "✗ No game files here. Look for the folder with common.ini in it.", kRed, false, Lang::Unknown);
    row("character device", "✗ No game files here. Look for the folder with common.ini in it.", kRed, false,
        Lang::Unknown);
    row("empty file", "?", kRed, false, Lang::Unknown);
    // Root can read the file despite its permissions, so this row would not fail there and is left
    // out.
    if (geteuid() != 0)
        row("unreadable file", "?", kRed, false, Lang::Unknown);
    row("huge file, not an image", "?", kRed, false, Lang::Unknown);
}

void TestGameTab::verdict()
{
    QFETCH(QString, text);
    QFETCH(QString, style);
    QFETCH(bool, extract);
    QFETCH(int, lang);
    // The data tag names the layout to build.
    const QString typed = layoutFor(QString::fromLatin1(QTest::currentDataTag()));
    if (text == QLatin1String("?")) {
        const QString error = DiscImage::inspect(typed).error;
        // An empty error would make the expected text just "✗ ", so the row would prove nothing.
        QVERIFY(!error.isEmpty());
        text = QStringLiteral("✗ ") + error;
    }

    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);
    // A selection the verdict must never change.
    tab.language->setCurrentIndex(tab.language->findData(QStringLiteral("german")));
    QElapsedTimer clock;
    clock.start();
    // Setting text in code judges it at once, so the timer measures the whole verdict.
    tab.edit->setText(typed);
    QVERIFY2(clock.elapsed() < 2000, "the verdict took seconds");
    checkVerdict(w, text, style, extract, Lang(lang));
    QCOMPARE(tab.language->currentData().toString(), QStringLiteral("german"));
    // The field as typed is what is saved: nothing is refused.
    QCOMPARE(w.valueByKey(QStringLiteral("data")), typed.trimmed());
    QString error;
    // Every row must also save without error.
    QVERIFY2(w.saveTo(path(QStringLiteral("pellmell.ini")), &error), qPrintable(error));
}

void TestGameTab::verdictWaitsForTypingToPause()
{
    const QString image = path(QStringLiteral("eu.iso"));
    QVERIFY(writeDisc(image, QStringLiteral("GZ8P01")));
    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    w.show();
    w.activateWindow();
    // Key clicks and focus changes need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const GameTab tab(w);
    tab.edit->setFocus();
    QTRY_VERIFY(tab.edit->hasFocus());
    // The verdict shown for the empty field, before any typing.
    const QString before = tab.status->text();
    QCOMPARE(w.windowTitle(), kClean);

    // A path half typed is not called missing at every key.
    QTest::keyClicks(tab.edit, image.chopped(1));
    QCOMPARE(tab.status->text(), before);
    QCOMPARE(w.windowTitle(), kDirty);
    QTRY_COMPARE(tab.status->text(), QStringLiteral("✗ There is no such file or folder."));

    // Leaving the field decides at once.
    QTest::keyClicks(tab.edit, QStringLiteral("o"));
    // Right after the last key the earlier verdict still stands, because the pause has not yet
    // passed.
    QCOMPARE(tab.status->text(), QStringLiteral("✗ There is no such file or folder."));
    // Moving focus to another button ends editing and forces the verdict without waiting.
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("Disc Image…"))
            b->setFocus();
    }
    QVERIFY(!tab.edit->hasFocus());
    checkVerdict(w, QStringLiteral("✓ Pellmell Kickabout (Europe), from a disc image (ISO)."), kGreen, true,
                 Lang::Europe);

    tab.edit->setFocus();
    // Deleting one character breaks the path again; the verdict again comes after the pause.
    QTest::keyClick(tab.edit, Qt::Key_Backspace);
    QTRY_COMPARE(tab.status->text(), QStringLiteral("✗ There is no such file or folder."));
    checkVerdict(w, QStringLiteral("✗ There is no such file or folder."), kRed, false, Lang::Unknown);
}

void TestGameTab::incompleteImageInGerman()
{
    DiscBuilder::Disc disc = DiscBuilder::demoDisc();
    // A 200000-byte file placed at the disc's very end, so that cutting the image short takes
    // bytes from a file the disc lists.
    disc.files.push_back({ "zz/last.bin", "", 200000, DiscBuilder::Fill::Text, 21, disc.size - 200000 });
    const QString image = path(QStringLiteral("cut.iso"));
    QVERIFY(writeDisc(disc, image, QStringLiteral("plain")));
    // Removes the last 30000 bytes of the image.
    QVERIFY(QFile::resize(image, qint64(disc.size) - 30000));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/pellmell-settings_de.qm")));
    QCoreApplication::installTranslator(&german);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Undoes the translator and the locale even when a check fails and returns early, so later
    // cases stay in English.
    const auto restore = qScopeGuard([&german] {
        QCoreApplication::removeTranslator(&german);
        QLocale::setDefault(QLocale::c());
    });
    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);
    tab.edit->setText(image);
    // The German text writes the byte count with the German thousands separator.
    QCOMPARE(tab.status->text(),
             QStringLiteral("✗ Dieses Disc-Image ist unvollständig: Von seinen 4 MB fehlen am Ende 30.000 Bytes. "
                            "Wahrscheinlich ist ein Download oder eine Kopie nicht fertig geworden; lade oder kopiere "
                            "es noch einmal."));
    QCOMPARE(tab.status->styleSheet(), kRed);
    QVERIFY(tab.extractRow->isHidden());
    // The command line's text stays English.
    QVERIFY(DiscImage::inspect(image).error.startsWith(QStringLiteral("That image is incomplete: 30000 bytes of its 4 MB")));
}

void TestGameTab::verdictOnLoadAndReset()
{
    const QString image = path(QStringLiteral("jp.ciso"));
    QVERIFY(writeDisc(image, QStringLiteral("GZ8J01"), QStringLiteral("ciso")));
    const QString ini = path(QStringLiteral("pellmell.ini"));
    // The data path is stored in the INI file, so the verdict must appear on load while the title
    // stays clean.
    QVERIFY(writeBytes(ini, "[paths]\ndata = " + image.toUtf8() + "\n"));
    MainWindow w;
    w.openFile(ini);
    QCOMPARE(w.windowTitle(), kClean);
    checkVerdict(w, QStringLiteral("✓ Pellmell Derby (Japan), from a disc image (CISO)."), kGreen, true,
                 Lang::Japan);

    // Answers the confirmation by pressing its Reset button.
    BoxDriver yes([](QMessageBox *box) { return buttonNamed(box, QStringLiteral("Reset")); });
    w.onResetAll();
    QCOMPARE(yes.texts.size(), 1);
    QCOMPARE(w.valueByKey(QStringLiteral("data")), QString(""));
    // The test's own folder is the game folder, with no game data in it.
    QCOMPARE(GameTab(w).status->styleSheet(), kRed);
    QVERIFY(GameTab(w).extractRow->isHidden());
    checkLanguage(GameTab(w), Lang::Unknown);
}

void TestGameTab::languageKeepsTheSelection()
{
    const QString eu = path(QStringLiteral("eu.iso")), us = path(QStringLiteral("us.iso"));
    QVERIFY(writeDisc(eu, QStringLiteral("GZ8P01")));
    QVERIFY(writeDisc(us, QStringLiteral("GZ8E01")));
    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);
    tab.language->setCurrentIndex(tab.language->findData(QStringLiteral("japanese")));
    // The European, American and empty paths and a return to the European one; the American disc
    // disables the box but must not move its selection.
    for (const QString &image : { eu, us, QString() , eu }) {
        tab.edit->setText(image);
        QCOMPARE(tab.language->currentData().toString(), QStringLiteral("japanese"));
    }
    // The stored value follows the selection, not the disc.
    QCOMPARE(w.valueByKey(QStringLiteral("language")), QStringLiteral("japanese"));
}

void TestGameTab::americanCopyKeepsStoredLanguage()
{
    const QString us = path(QStringLiteral("us.iso"));
    QVERIFY(writeDisc(us, QStringLiteral("GZ8E01")));
    const QString ini = path(QStringLiteral("pellmell.ini"));
    // A key in mixed case with extra blanks around the value; the stored language must be read
    // anyway.
    const QByteArray bytes = "[paths]\ndata = " + us.toUtf8() + "\nLanguage =  german \n";
    QVERIFY(writeBytes(ini, bytes));
    MainWindow w;
    w.openFile(ini);
    const GameTab tab(w);
    checkLanguage(tab, Lang::America);
    QCOMPARE(tab.language->currentData().toString(), QStringLiteral("german"));
    QString error;
    QVERIFY2(w.saveTo(ini, &error), qPrintable(error));
    // Saving with nothing changed writes the file back byte for byte, odd spacing included.
    QCOMPARE(readFile(ini), bytes);
}

void TestGameTab::overlayOneIsSavedAsMenu()
{
    const QString ini = path(QStringLiteral("pellmell.ini"));
    QVERIFY(writeBytes(ini, "[debug]\noverlay = 1\n"));
    MainWindow w;
    w.openFile(ini);
    QCheckBox *box = nullptr;
    // The check box is found by the switch text that the schema gives the overlay key.
    for (QCheckBox *b : w.findChildren<QCheckBox *>())
        if (b->text() == Schema::get(QStringLiteral("overlay")).switchText)
            box = b;
    QVERIFY(box && box->isChecked());
    QCOMPARE(w.windowTitle(), kClean);
    QString error;
    QVERIFY2(w.saveTo(ini, &error), qPrintable(error));
    // A loaded "1" checks the box and leaves the title clean, but is saved as "menu".
    QCOMPARE(readFile(ini), QByteArray("[debug]\noverlay = menu\n"));

    // Off is "0", which is the default: the live line goes.
    box->setChecked(false);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("overlay")), QStringLiteral("0"));
    // Blank-padded "menu", "yes" and "1" all check the box.
    for (const char *value : { " menu ", "yes", "1" }) {
        w.setValueByKey(QStringLiteral("overlay"), QLatin1String(value));
        QVERIFY2(box->isChecked(), value);
    }
    // An empty value and a blank-padded "0" both uncheck it.
    for (const char *value : { "", " 0 " }) {
        w.setValueByKey(QStringLiteral("overlay"), QLatin1String(value));
        QVERIFY2(!box->isChecked(), value);
    }
}

void TestGameTab::chooseFolder_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("field");
    // Picking the files folder or the folder above it both give the files folder; any other folder
    // is taken as it is; cancelling keeps the field.
    QTest::newRow("the files folder") << "ex/files" << "ex/files";
    QTest::newRow("the folder above it") << "ex" << "ex/files";
    QTest::newRow("something else") << "ex/sys" << "ex/sys";
    QTest::newRow("cancelled") << "" << "before";
}

void TestGameTab::chooseFolder()
{
    QFETCH(QString, picked);
    QFETCH(QString, field);
    QVERIFY(writeExtraction(path(QStringLiteral("ex")), QStringLiteral("GZ8E01")));
    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);
    tab.edit->setText(path(QStringLiteral("before")));
    // An empty pick stands for cancelling the dialog.
    FileDialogDriver driver(picked.isEmpty() ? QString() : path(picked));
    w.onChooseFolder();
    QCOMPARE(driver.title, QStringLiteral("Choose the folder holding the game's files"));
    // cleanPath drops any trailing slash the chooser may add.
    QCOMPARE(QDir::cleanPath(tab.edit->text()), path(field));
}

void TestGameTab::chooseImage()
{
    const QString image = path(QStringLiteral("discs/eu.gcz"));
    QDir().mkpath(path(QStringLiteral("discs")));
    QVERIFY(writeDisc(image, QStringLiteral("GZ8P01"), QStringLiteral("gcz")));
    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);

    // Empty field: the dialog starts in the game folder.
    {
        // Cancelled with an empty field: the dialog opens in the game folder and nothing changes,
        // not even the dirty state.
        FileDialogDriver cancel{ QString() };
        w.onChooseImage();
        QCOMPARE(cancel.start, QDir(AppPaths::archiveRoot()).absolutePath());
        QCOMPARE(cancel.title, QStringLiteral("Choose your Pellmell Derby disc image"));
        QCOMPARE(cancel.filters,
                 (QStringList{ "GameCube disc images (*.iso *.gcm *.ciso *.gcz)",
                               "ISO or GCM image, NKit included (*.iso *.gcm)", "Compressed ISO (*.ciso)",
                               "Dolphin GCZ (*.gcz)", "All files (*)" }));
        QCOMPARE(tab.edit->text(), QString());
        QCOMPARE(w.windowTitle(), kClean);
    }
    // A path in the field, even one that is gone: its folder.
    tab.edit->setText(path(QStringLiteral("discs/old.iso")));
    FileDialogDriver pick(image);
    w.onChooseImage();
    QCOMPARE(pick.start, path(QStringLiteral("discs")));
    QCOMPARE(tab.edit->text(), image);
    // A chosen image is judged at once.
    QCOMPARE(tab.status->text(), QStringLiteral("✓ Pellmell Kickabout (Europe), from a disc image (GCZ)."));
}

void TestGameTab::chosenNameNotUtf8IsRefused_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("disc image") << false;
    QTest::newRow("folder") << true;
}

void TestGameTab::chosenNameNotUtf8IsRefused()
{
    QFETCH(bool, folder);
    // "caf\xe9" in Latin-1: the dialog can only give it back as "caf\uFFFD",
    // another name, which Save would then write.
    QVERIFY(writeExtraction(path(QStringLiteral("ex")), QStringLiteral("GZ8E01")));
    QVERIFY(writeDisc(path(QStringLiteral("good.iso")), QStringLiteral("GZ8E01")));
    // The Latin-1 é byte cannot be decoded as UTF-8, so the name has no exact Unicode form.
    const QByteArray raw = QFile::encodeName(dir.path()) + (folder ? "/caf\xe9" : "/caf\xe9.iso");
    const QByteArray from = QFile::encodeName(path(folder ? QStringLiteral("ex/files") : QStringLiteral("good.iso")));
    QCOMPARE(::rename(from.constData(), raw.constData()), 0);
    // Renames the entry back when the case ends, so cleanup finds it under a name it can decode.
    const auto removeRaw = qScopeGuard([&] { ::rename(raw.constData(), from.constData()); });
    const QString shown = QFile::decodeName(raw);
    // The decoded name, with its replacement character, names a file that does not exist.
    QVERIFY(shown.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(shown));

    MainWindow w;
    w.openFile(path(QStringLiteral("pellmell.ini")));
    const GameTab tab(w);
    tab.edit->setText(path(QStringLiteral("before")));
    // Cleared after setText, so the title check below shows that the refused choice did not make
    // the window dirty.
    w.setDirty(false);
    BoxDriver boxes;
    FileDialogDriver driver(shown);
    if (folder)
        w.onChooseFolder();
    else
        w.onChooseImage();
    // The refused name never reaches the field; there is one warning box that mentions UTF-8.
    QCOMPARE(tab.edit->text(), path(QStringLiteral("before")));
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.at(0).contains(QLatin1String("not valid UTF-8")), qPrintable(boxes.texts.at(0)));
    QCOMPARE(boxes.icons.at(0), QMessageBox::Warning);
}

void TestGameTab::pathLabelElidesAndShowsPlainText()
{
    MainWindow w;
    w.show();
    // Markup and three hundred x's make the path too long for any of the widths below.
    const QString shown = QStringLiteral("/very/long/<b>folder</b>/") + QString(300, QLatin1Char('x'))
        + QStringLiteral("/pellmell.ini");
    w.showPath(shown);
    auto *label = w.statusBar()->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // At each width the label must end up elided with a horizontal ellipsis, fit the room the test
    // allows, and keep the start and end of the path.
    for (int width : { 1200, 300, 130 }) {
        w.resize(width, w.height());
        QCoreApplication::processEvents();
        // Uses the window's actual width, which can stay larger than asked because of its minimum
        // size.
        const int room = std::max(120, w.width() - 32);
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room, qPrintable(label->text()));
        // At the narrowest the path still shows its two ends.
        QVERIFY(label->text().startsWith(QLatin1String("/very")));
        QVERIFY(label->text().endsWith(QLatin1String("ini")));
    }
    // The tool tip holds the whole path, as text.
    QTextDocument doc;
    // The tool tip is read as HTML, so getting the exact path back as plain text shows that its
    // markup was escaped.
    doc.setHtml(label->toolTip());
    QCOMPARE(doc.toPlainText(), shown);
}

void TestGameTab::inGameFolder_data()
{
    QTest::addColumn<QString>("function");
    // Each name must match a slot of InGameFolder; the rerun runs only the slot named in its row.
    const QStringList functions{ "emptyFieldNothingBeside", "emptyFieldImageBeside", "emptyFieldOtherGameBeside",
                                 "emptyFieldExtractionBeside", "relativePathsCountFromTheGameFolder",
                                 "playStartsTheGameFromItsFolder", "playWithoutTheGame", "playWhenSavingFails",
                                 "gameThatIsNotExecutable" };
    for (const QString &f : functions)
        QTest::newRow(qPrintable(f)) << f;
}

void TestGameTab::inGameFolder()
{
    QFETCH(QString, function);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The copy's folder becomes the game folder, because the game folder is the folder of the
    // running program.
    const QString copy = folder.filePath(QStringLiteral("pellmell-settings"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells main in the copy to run InGameFolder.
    env.insert(QStringLiteral("PM_IN_GAME_FOLDER"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // QTest takes a function name on the command line and runs only that function, with all its
    // data rows.
    p.start(copy, { function });
    QVERIFY(p.waitForFinished(60000));
    const QByteArray output = p.readAll();
    // The merged output is shown as the failure message, so the child's own failures are visible
    // here.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, output.constData());
    // A zero exit alone is not enough: the named case must also appear as passed, which shows that
    // it really ran.
    QVERIFY2(output.contains("PASS   : InGameFolder::" + function.toLatin1()), output.constData());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The environment variable, set only by inGameFolder, decides which test class this process
    // runs.
    if (qEnvironmentVariableIsSet("PM_IN_GAME_FOLDER")) {
        InGameFolder t;
        return QTest::qExec(&t, argc, argv);
    }
    TestGameTab t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gametab.moc"
