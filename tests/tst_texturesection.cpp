/*
 * Tests the texture-pack section of the main window by finding its widgets the way a user would:
 * the list label, the pack menu, the two switches and their Open Folder buttons. Each case lays
 * files under the user's textures folder, the game's textures folder (reached through a link at
 * AppPaths::archiveRoot()/mods) or a free extra folder. It then writes an ini with writeIni, opens
 * it in a MainWindow and checks the widgets, the key values the window would save and whether the
 * window title is clean or dirty. initTestCase sets up the temporary folders, the game link and a
 * way to record opened folders once per run, and init empties the per-case folders before each
 * test. Opening a folder is recorded in opened.txt, either by a fake xdg-open found first on PATH
 * or, under the offscreen platform, by Opener.
 */
#include "config/inifile.h"
#include "paths/apppaths.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// The label text expected whenever no pack is found.
const QString kNoPacks = QStringLiteral("No packs yet. Each pack goes in a folder of its own in the textures folder.");

// The section's widgets, found as a user finds them.
struct Section
{
    // The label is found by object name and the switches by their visible text. The menu is any
    // combo box under the label's parent, so the label and the menu must share that parent.
    explicit Section(MainWindow &w)
        : label(w.findChild<QLabel *>(QStringLiteral("texturePacks")))
    {
        for (QCheckBox *box : w.findChildren<QCheckBox *>()) {
            if (box->text() == QLatin1String("Use texture packs"))
                textures = box;
            else if (box->text() == QLatin1String("Save the game's textures as it loads them"))
                dump = box;
        }
        if (label)
            menu = label->parentWidget()->findChild<QComboBox *>();
        openTextures = buttonBeside(textures);
        openDump = buttonBeside(dump);
    }

    // The row's own button, after the switch and its help button.
    static QPushButton *buttonBeside(QCheckBox *box)
    {
        if (!box)
            return nullptr;
        // Only direct children of the switch's grandparent, the row, are searched, so push buttons
        // nested deeper beside the switch are not taken. An empty name matches any button.
        return box->parentWidget()->parentWidget()->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // menuShown and items use menu without a null check, so tests call complete() first.
    bool complete() const { return label && textures && dump && menu && openTextures && openDump; }
    // isHidden, not isVisible, is used, so the answer holds for a window that was never shown.
    bool menuShown() const { return !menu->parentWidget()->isHidden(); }

    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < menu->count(); ++i)
            out << menu->itemText(i);
        return out;
    }

    QLabel *label;
    QCheckBox *textures = nullptr;
    QCheckBox *dump = nullptr;
    QComboBox *menu = nullptr;
    QPushButton *openTextures = nullptr;
    QPushButton *openDump = nullptr;
};

// The three keys as the window would save them.
QString values(const MainWindow &w)
{
    // The order is textures, texture_pack, texture_dump. For example, "0||0" means switched off,
    // no pack chosen and dump off.
    return QStringList{w.valueByKey(QStringLiteral("textures")), w.valueByKey(QStringLiteral("texture_pack")),
                       w.valueByKey(QStringLiteral("texture_dump"))}
        .join(QLatin1Char('|'));
}

void makeFiles(const QString &root, const QStringList &paths)
{
    for (const QString &rel : paths) {
        const QString path = root + QLatin1Char('/') + rel;
        // A failing QVERIFY here returns only from this helper. The failure is still recorded, but
        // the calling test carries on.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// Answers the next message box with OK and keeps its text.
void answerNextBox(QString *text)
{
    // A zero-delay timer fires once an event loop runs, which is inside the modal box's own loop,
    // so text is filled before the click that opened the box returns. If no modal box is active,
    // text stays as it was.
    QTimer::singleShot(0, [text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *text = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// Stands in for the desktop where the platform has none: the offscreen
// platform opens nothing and hands no URL to xdg-open, so under it the test
// takes the URL at QDesktopServices, the step before the platform.
class Opener : public QObject
{
    Q_OBJECT
public:
    // The file each URL is appended to, one encoded URL per line, the same file the fake xdg-open
    // writes, so tests read one file either way.
    QString record;
public slots:
    // setUrlHandler names this slot as "open". noProgramToOpenFolders names a slot that does not
    // exist.
    void open(const QUrl &url)
    {
        QFile f(record);
        if (f.open(QIODevice::Append))
            f.write(url.toEncoded() + '\n');
    }
};

} // namespace

class TestTextureSection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void packs_data();
    void packs();
    void saved_data();
    void saved();
    void untickingKeepsTheListGreyedOut();
    void menuChoiceIsAnEditRefillIsNot();
    void rescansWhenTheWindowIsActivated();
    void countsUseTheLocale();
    void switchRowsLineUp();
    void openFolder_data();
    void openFolder();
    void folderThatCannotBeMade();
    void noProgramToOpenFolders_data();
    void noProgramToOpenFolders();

private:
    // Folders of one case: user/ holds user_dir, extra/ is free for a
    // textures path; game/ is what lies beside the game (linked in from
    // the game folder for the length of the test).
    QString user() const { return tmp.filePath(QStringLiteral("case/user")); }
    // The real folder that the link at archiveRoot()/mods points to for the whole run.
    QString game() const { return tmp.filePath(QStringLiteral("game")); }
    // The record of opened folders, shared by the fake xdg-open and Opener. Tests check whether it
    // exists to tell if anything was opened.
    QString opened() const { return tmp.filePath(QStringLiteral("opened.txt")); }

    // Lays out "user/...", "game/..." and "extra/..." files: user/ and game/
    // name the textures folders of the user and of the game.
    void lay(const QStringList &entries);
    // Writes case/pellmell.ini with a [paths] section whose user_dir is user(), followed by the
    // given lines with @CASE@ replaced, and returns the file's path.
    QString writeIni(const QByteArray &paths);

    // Lives for the whole run and holds case/, game/, bin/, xdg/ and opened.txt.
    QTemporaryDir tmp;
    Opener opener;
    // Stays empty until the link is made, so cleanupTestCase can tell whether there is a link to
    // remove.
    QString gameMods;
    // PATH as found at start, restored by cleanupTestCase.
    QByteArray savedPath;
};

void TestTextureSection::initTestCase()
{
    setUpApplication();
    QVERIFY(tmp.isValid());
    // XDG_DATA_HOME is pointed inside the temporary folder, so anything read or written under the
    // XDG data folder during the run stays there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("xdg"))));

    // The textures folder beside the game is under the folder holding this
    // test; a link there points into the temporary folder.
    gameMods = AppPaths::archiveRoot() + QLatin1String("/mods");
    // isSymLink also catches a dangling link, which exists() misses, so the test never takes the
    // place of, or later removes, anything that was there before.
    if (QFileInfo(gameMods).exists() || QFileInfo(gameMods).isSymLink())
        QFAIL(qPrintable(gameMods + QLatin1String(" is in the way")));
    QVERIFY(QDir().mkpath(game()));
    QVERIFY(QFile::link(game(), gameMods));

    // The desktop opens folders through xdg-open; this one writes down what
    // it was asked to open.
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // The script appends each argument on its own line to opened.txt. The path is single-quoted so
    // spaces in it survive the shell.
    writeFile(bin + QLatin1String("/xdg-open"),
              "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(opened()) + "'\n");
    QVERIFY(QFile::setPermissions(bin + QLatin1String("/xdg-open"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    savedPath = qgetenv("PATH");
    // bin comes first on PATH, so this xdg-open is found before any installed one.
    qputenv("PATH", QFile::encodeName(bin) + ':' + savedPath);
    opener.record = opened();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Under offscreen, file URLs go to Opener::open instead of the platform.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        qInfo("offscreen: folders are taken at QDesktopServices; run under xcb for xdg-open");
    }
}

void TestTextureSection::init()
{
    QVERIFY(QDir(tmp.filePath(QStringLiteral("case"))).removeRecursively());
    // The real game folder is emptied and made again rather than the link, so archiveRoot()/mods
    // keeps pointing at it.
    QVERIFY(QDir(game()).removeRecursively());
    QVERIFY(QDir().mkpath(game()));
    QVERIFY(QDir().mkpath(user()));
    QFile::remove(opened());
    // Undoes the German locale that countsUseTheLocale sets, so later cases see the C locale.
    QLocale::setDefault(QLocale::c());
}

void TestTextureSection::cleanupTestCase()
{
    // The link is removed only while it is still a link, and PATH only when it was saved.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (!gameMods.isEmpty() && QFileInfo(gameMods).isSymLink())
        QFile::remove(gameMods);
    if (!savedPath.isEmpty())
        qputenv("PATH", savedPath);
}

void TestTextureSection::lay(const QStringList &entries)
{
    QStringList files;
    for (QString e : entries) {
        // "user/Stadia/tex1_a.png" becomes "case/user/mods/textures/Stadia/tex1_a.png",
        // "game/b/x.png" becomes "game/textures/b/x.png", and "extra/x/..." becomes
        // "case/extra/x/...".
        if (e.startsWith(QLatin1String("user/")))
            e = QLatin1String("case/user/mods/textures/") + e.mid(5);
        else if (e.startsWith(QLatin1String("game/")))
            e = QLatin1String("game/textures/") + e.mid(5);
        else
            e = QLatin1String("case/") + e;
        files << e;
    }
    makeFiles(tmp.path(), files);
}

QString TestTextureSection::writeIni(const QByteArray &paths)
{
    QByteArray text = paths;
    text.replace("@CASE@", QFile::encodeName(tmp.filePath(QStringLiteral("case"))));
    const QString path = tmp.filePath(QStringLiteral("case/pellmell.ini"));
    writeFile(path, "[paths]\nuser_dir = " + QFile::encodeName(user()) + "\n" + text);
    return path;
}

void TestTextureSection::packs_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("label");
    // An empty menu means the menu is hidden and the label shown, and then current is not checked.
    // values may hold @CASE@.
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("values");

    QTest::newRow("no textures folders") << QStringList{} << QByteArray() << kNoPacks << QStringList{} << QString()
                                         << true << "||0";
    QTest::newRow("one pack of one texture")
        << QStringList{"user/Stadia/tex1_a.png"} << QByteArray() << "Stadia: 1 texture" << QStringList{} << QString()
        << true << "||0";
    // The label lists the user's folder first, then the game's. The menu sorts by exact name, so
    // the capital "Balls" comes before "kits".
    QTest::newRow("two packs: the menu, in exact name order")
        << QStringList{"user/kits/tex1_a.png", "game/Balls/tex1_a.png", "game/Balls/x/tex1_b.dds"} << QByteArray()
        << "kits: 1 texture\nBalls: 2 textures" << QStringList{"All packs", "Balls: 2 textures", "kits: 1 texture"}
        << "All packs" << true << "||0";
    // Only one distinct pack name exists, so no menu is offered, even though the label lists p
    // twice.
    QTest::newRow("one name in both folders, alone: listed twice, no menu")
        << QStringList{"user/p/tex1_a.png", "game/p/tex1_a.png", "game/p/tex1_b.png"} << QByteArray()
        << "p: 1 texture\np: 2 textures" << QStringList{} << QString() << true << "||0";
    // With two names the menu appears and sums p across both folders: 1 + 2 = 3.
    QTest::newRow("one name in both folders, beside another: summed")
        << QStringList{"user/p/tex1_a.png", "game/p/tex1_a.png", "game/p/tex1_b.png", "game/q/tex1_c.png"}
        << QByteArray() << "p: 1 texture\np: 2 textures\nq: 1 texture"
        << QStringList{"All packs", "p: 3 textures", "q: 1 texture"} << "All packs" << true << "||0";
    // The loose "textures" pack is listed but not offered, which leaves only p, so there is no
    // menu.
    QTest::newRow("loose textures listed, never offered")
        << QStringList{"user/tex1_a.png", "user/tex1_b.png", "user/p/tex1_c.png"} << QByteArray()
        << "p: 1 texture\ntextures: 2 textures" << QStringList{} << QString() << true << "||0";
    // A stored pack that is not found gets its own "(not found)" item, which is enough to show the
    // menu with nothing on disk.
    QTest::newRow("stored pack missing, nothing on disk")
        << QStringList{} << QByteArray("texture_pack = gone\n") << kNoPacks
        << QStringList{"All packs", "gone (not found)"} << "gone (not found)" << true << "|gone|0";
    // The stored value "b " is trimmed to b, so it matches the folder b.
    QTest::newRow("stored pack present")
        << QStringList{"user/a/tex1_a.png", "user/b/tex1_a.png"} << QByteArray("texture_pack = b \n")
        << "a: 1 texture\nb: 1 texture" << QStringList{"All packs", "a: 1 texture", "b: 1 texture"}
        << "b: 1 texture" << true << "|b|0";
    QTest::newRow("stored pack in other letter case is not found")
        << QStringList{"user/p/tex1_a.png"} << QByteArray("texture_pack = P\n") << "p: 1 texture"
        << QStringList{"All packs", "p: 1 texture", "P (not found)"} << "P (not found)" << true << "|P|0";
    // Packs from the textures key's folder come last in the label, but the menu still sorts by
    // name. The key keeps the path as given.
    QTest::newRow("extra folder scanned last, path kept")
        << QStringList{"extra/x/tex1_a.png", "user/z/tex1_a.png"} << QByteArray("textures = @CASE@/extra\n")
        << "z: 1 texture\nx: 1 texture" << QStringList{"All packs", "x: 1 texture", "z: 1 texture"} << "All packs"
        << true << "@CASE@/extra||0";
    QTest::newRow("switched off: greyed out, content kept")
        << QStringList{"user/a/tex1_a.png", "user/b/tex1_a.png"} << QByteArray("textures = off\n")
        << "a: 1 texture\nb: 1 texture" << QStringList{"All packs", "a: 1 texture", "b: 1 texture"} << "All packs"
        << false << "0||0";
    // The word "On" is kept as no value at all, so the textures key reads empty.
    QTest::newRow("on word kept as nothing") << QStringList{} << QByteArray("textures = On\n") << kNoPacks
                                             << QStringList{} << QString() << true << "||0";
    // The label is plain text, so markup characters in names appear literally.
    QTest::newRow("pack names with spaces and umlauts, no markup")
        << QStringList{"user/Grüne Wiese/tex1_a.png", "user/<b>A &amp; B/tex1_a.png"} << QByteArray()
        << "<b>A &amp; B: 1 texture\nGrüne Wiese: 1 texture"
        << QStringList{"All packs", "<b>A &amp; B: 1 texture", "Grüne Wiese: 1 texture"} << "All packs" << true
        << "||0";
    QTest::newRow("dump on") << QStringList{} << QByteArray("texture_dump = YES\n") << kNoPacks << QStringList{}
                             << QString() << true << "||1";
    // The dump path is trimmed to "my dumps".
    QTest::newRow("dump to a path") << QStringList{} << QByteArray("texture_dump =  my dumps \n") << kNoPacks
                                    << QStringList{} << QString() << true << "||my dumps";
    QTest::newRow("dump empty") << QStringList{} << QByteArray("texture_dump =\n") << kNoPacks << QStringList{}
                                << QString() << true << "||0";
}

void TestTextureSection::packs()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, ini);
    QFETCH(QString, label);
    QFETCH(QStringList, menu);
    QFETCH(QString, current);
    QFETCH(bool, enabled);
    QFETCH(QString, values);

    lay(entries);
    MainWindow w;
    // The files are laid before the window opens the ini, so the first scan already sees them.
    w.openFile(writeIni(ini));
    Section s(w);
    QVERIFY(s.complete());

    QCOMPARE(s.label->text(), label);
    QCOMPARE(s.label->textFormat(), Qt::PlainText);
    // The list and the menu are never shown together.
    QCOMPARE(s.menuShown(), !menu.isEmpty());
    QCOMPARE(s.label->isHidden(), !menu.isEmpty());
    if (!menu.isEmpty()) {
        QCOMPARE(s.items(), menu);
        QCOMPARE(s.menu->currentText(), current);
    }
    // Switching off greys out both the label and the menu's container.
    QCOMPARE(s.label->isEnabled(), enabled);
    QCOMPARE(s.menu->parentWidget()->isEnabled(), enabled);
    QCOMPARE(s.textures->isChecked(), enabled);
    // @CASE@ is replaced just as writeIni does, so stored paths compare as written.
    values.replace(QLatin1String("@CASE@"), tmp.filePath(QStringLiteral("case")));
    // The :: prefix reaches the free values() function, which the local QString values hides.
    QCOMPARE(::values(w), values);
    // Only opening the ini must leave the window unmarked.
    QCOMPARE(w.windowTitle(), kClean);
}

// What a save leaves live for the three keys ("-" when the key is not live).
void TestTextureSection::saved_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("live");

    QTest::newRow("nothing set") << QByteArray() << "-|-|-";
    QTest::newRow("on saved as unset") << QByteArray("textures = on\n") << "-|-|-";
    QTest::newRow("off saved as 0") << QByteArray("textures = no\n") << "0|-|-";
    QTest::newRow("folder saved trimmed") << QByteArray("textures =  mods/more \n") << "mods/more|-|-";
    QTest::newRow("missing pack saved unchanged") << QByteArray("texture_pack = gone\n") << "-|gone|-";
    QTest::newRow("dump on saved as 1") << QByteArray("texture_dump = true\n") << "-|-|1";
    QTest::newRow("dump off left unset") << QByteArray("texture_dump = off\n") << "-|-|-";
    QTest::newRow("dump path saved") << QByteArray("texture_dump = /srv/dumps\n") << "-|-|/srv/dumps";
}

void TestTextureSection::saved()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, live);

    MainWindow w;
    const QString path = writeIni(ini);
    w.openFile(path);
    QString error;
    // The save goes back to the file just opened. It is then read with IniFile, and "-" marks a
    // key that is not live.
    QVERIFY2(w.saveTo(path, &error), qPrintable(error));

    IniFile file;
    QVERIFY(file.load(path, &error));
    QStringList got;
    for (const char *key : {"textures", "texture_pack", "texture_dump"})
        got << (file.has(QLatin1String(key)) ? file.value(QLatin1String(key)) : QStringLiteral("-"));
    QCOMPARE(got.join(QLatin1Char('|')), live);
}

void TestTextureSection::untickingKeepsTheListGreyedOut()
{
    lay({"user/a/tex1_a.png", "game/b/tex1_a.png"});
    MainWindow w;
    // The stored pack b lies in the game's folder. The user's a makes a second name, so the menu
    // is shown.
    const QString path = writeIni("texture_pack = b\n");
    w.openFile(path);
    Section s(w);
    QVERIFY(s.complete());
    const QStringList items = s.items();

    // Unticking greys out the list and the menu but keeps their items and the choice. It counts as
    // an edit, and the save writes "textures = 0" while keeping texture_pack.
    s.textures->click();
    QVERIFY(!s.menu->parentWidget()->isEnabled());
    QVERIFY(!s.label->isEnabled());
    QCOMPARE(s.items(), items);
    QCOMPARE(s.menu->currentText(), QStringLiteral("b: 1 texture"));
    QCOMPARE(w.windowTitle(), kDirty);
    QString error;
    QVERIFY(w.saveTo(path, &error));
    QVERIFY(readFile(path).contains("\ntextures = 0\n"));
    QVERIFY(readFile(path).contains("\ntexture_pack = b\n"));

    // Ticking again enables both again.
    s.textures->click();
    QVERIFY(s.menu->parentWidget()->isEnabled());
    QVERIFY(s.label->isEnabled());
}

void TestTextureSection::menuChoiceIsAnEditRefillIsNot()
{
    lay({"user/a/tex1_a.png", "user/b/tex1_a.png", "user/b/tex1_b.png"});
    MainWindow w;
    w.openFile(writeIni(QByteArray()));
    Section s(w);
    QVERIFY(s.complete());

    // A refill that changes nothing must neither dirty the window nor set texture_pack.
    w.updateTexturePacks();
    QCOMPARE(w.windowTitle(), kClean);
    QCOMPARE(w.valueByKey(QStringLiteral("texture_pack")), QString());

    // Index 2 is "b: 2 textures", after "All packs" and a. Choosing it is an edit that sets the
    // key to b.
    s.menu->setCurrentIndex(2);
    QCOMPARE(w.windowTitle(), kDirty);
    QCOMPARE(w.valueByKey(QStringLiteral("texture_pack")), QStringLiteral("b"));

    // The chosen pack goes away on disk: still chosen, marked, saved as it is.
    QVERIFY(QDir(user() + QLatin1String("/mods/textures/b")).removeRecursively());
    w.updateTexturePacks();
    QCOMPARE(s.items(), (QStringList{"All packs", "a: 1 texture", "b (not found)"}));
    QCOMPARE(s.menu->currentText(), QStringLiteral("b (not found)"));
    QCOMPARE(w.valueByKey(QStringLiteral("texture_pack")), QStringLiteral("b"));

    // Index 0 is "All packs", which clears the key.
    s.menu->setCurrentIndex(0);
    QCOMPARE(w.valueByKey(QStringLiteral("texture_pack")), QString());
}

void TestTextureSection::rescansWhenTheWindowIsActivated()
{
    MainWindow w;
    w.openFile(writeIni(QByteArray()));
    Section s(w);
    QVERIFY(s.complete());
    QCOMPARE(s.label->text(), kNoPacks);

    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Another window is activated so that w loses focus before the files appear.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    lay({"user/new/tex1_a.png"});
    // The label does not change while w is inactive, because there is no scan until w is
    // activated.
    QCOMPARE(s.label->text(), kNoPacks);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // QTRY_COMPARE waits, since the new label may arrive only after activation is handled.
    QTRY_COMPARE(s.label->text(), QStringLiteral("new: 1 texture"));
}

void TestTextureSection::countsUseTheLocale()
{
    QStringList many;
    for (int i = 0; i < 1234; ++i)
        many << QStringLiteral("user/big/tex1_%1.png").arg(i);
    lay(many);
    // The default locale is set before the window is made. German groups thousands with a dot, so
    // 1234 shows as "1.234".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MainWindow w;
    w.openFile(writeIni(QByteArray()));
    QCOMPARE(Section(w).label->text(), QStringLiteral("big: 1.234 textures"));
}

void TestTextureSection::switchRowsLineUp()
{
    MainWindow w;
    w.openFile(writeIni(QByteArray()));
    Section s(w);
    QVERIFY(s.complete());
    w.show();
    // The window must be shown and exposed before the layout places the buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The two Open Folder buttons share one x position in window coordinates.
    QCOMPARE(s.openTextures->mapTo(&w, QPoint()).x(), s.openDump->mapTo(&w, QPoint()).x());
    QCOMPARE(s.openTextures->text(), QStringLiteral("Open Folder"));
}

// Each button makes its folder and hands it to the desktop.
void TestTextureSection::openFolder_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("dumpButton");
    QTest::addColumn<QString>("folder");

    QTest::newRow("textures folder of the user") << QByteArray() << false << "@USER@/mods/textures";
    // The default dump folder lies in user_dir, and its button opens it even when dumping is off.
    QTest::newRow("default dump folder") << QByteArray("texture_dump = 1\n") << true << "@USER@/texture_dumps";
    QTest::newRow("dump switched off still opens the default")
        << QByteArray() << true << "@USER@/texture_dumps";
    // A relative dump path is read from the game folder, which archiveRoot()/mods links to game(),
    // so the folder lands at game()/dumps here.
    QTest::newRow("dump path relative to the game folder")
        << QByteArray("texture_dump = mods/../mods/dumps here\n") << true << "@GAME@/dumps here";
    QTest::newRow("dump path absolute, spaces and umlauts")
        << QByteArray("texture_dump = @CASE@/Müll/ab zug\n") << true << "@CASE@/Müll/ab zug";
}

void TestTextureSection::openFolder()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, dumpButton);
    QFETCH(QString, folder);
    folder.replace(QLatin1String("@USER@"), user())
        .replace(QLatin1String("@GAME@"), game())
        .replace(QLatin1String("@CASE@"), tmp.filePath(QStringLiteral("case")));

    MainWindow w;
    w.openFile(writeIni(ini));
    Section s(w);
    QVERIFY(s.complete());
    // The folder must not exist beforehand, so the click is shown to create it.
    QVERIFY(!QFileInfo::exists(folder));

    (dumpButton ? s.openDump : s.openTextures)->click();
    QVERIFY(QFileInfo(folder).isDir());
    // QTRY_VERIFY waits for a complete line, because xdg-open may write after the click returns.
    QTRY_VERIFY(readFile(opened()).endsWith('\n'));
    const QByteArray arg = readFile(opened()).trimmed();
    // Canonical paths are compared because the URL may reach the folder through the game link, and
    // its encoding differs from the plain path.
    QCOMPARE(QFileInfo(QUrl::fromEncoded(arg).toLocalFile()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
    QCOMPARE(w.windowTitle(), kClean);
}

void TestTextureSection::folderThatCannotBeMade()
{
    // "plain file" is a file, so no folder can be made below it.
    makeFiles(tmp.path(), {"case/plain file"});
    MainWindow w;
    const QString path = writeIni("texture_dump = @CASE@/plain file/dumps\n");
    w.openFile(path);
    Section s(w);
    QVERIFY(s.complete());
    const QString before = values(w);

    QString shown;
    // The answer is armed before the click because the box runs modally inside the click.
    answerNextBox(&shown);
    s.openDump->click();
    // The message shows the folder that could not be made, in native separators.
    QCOMPARE(shown, QStringLiteral("Texture packs|Could not create %1.")
                        .arg(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("case/plain file/dumps")))));
    // Waits in case anything was still handed off to be opened, before checking that nothing was.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(opened()));
    // A failed open changes no value and does not dirty the window.
    QCOMPARE(values(w), before);
    QCOMPARE(w.windowTitle(), kClean);
}

void TestTextureSection::noProgramToOpenFolders_data()
{
    QTest::addColumn<bool>("dumpButton");
    QTest::addColumn<QString>("folder");
    QTest::newRow("textures folder") << false << "@USER@/mods/textures";
    // The folder name holds markup characters, so the box must show it as plain text.
    QTest::newRow("dump folder named like markup") << true << "@CASE@/<b>dumps</b> & more";
}

// A desktop that cannot open folders (no file manager): a box holds the
// folder's path, as text to select and copy.
void TestTextureSection::noProgramToOpenFolders()
{
    QFETCH(bool, dumpButton);
    QFETCH(QString, folder);
    folder.replace(QLatin1String("@USER@"), user()).replace(QLatin1String("@CASE@"), tmp.filePath(QStringLiteral("case")));

    // A handler that cannot be called makes QDesktopServices::openUrl fail,
    // as it does on a system with nothing to open folders with.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "missing");
    // The guard puts back the handler that fits the platform, even when a check fails and the test
    // returns early.
    const auto restore = qScopeGuard([this] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
        else
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    });

    MainWindow w;
    // For the dump button the folder is given as an absolute texture_dump path. The textures
    // button uses the user's default folder.
    w.openFile(writeIni(dumpButton ? "texture_dump = " + QFile::encodeName(folder) + "\n" : QByteArray()));
    Section s(w);
    QVERIFY(s.complete());

    Qt::TextInteractionFlags flags;
    // Records the box's text interaction flags, so the path can be shown to be selectable.
    BoxDriver boxes([&flags](QMessageBox *box) {
        flags = box->textInteractionFlags();
        return nullptr;
    });
    (dumpButton ? s.openDump : s.openTextures)->click();

    // The folder is still made before the box reports that nothing could open it.
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(boxes.titles, QStringList{"Texture packs"});
    QCOMPARE(boxes.texts,
             QStringList{"No program could open the folder. It is here:\n\n" + QDir::toNativeSeparators(folder)});
    QCOMPARE(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QVERIFY(flags & Qt::TextSelectableByMouse);
    QVERIFY(flags & Qt::TextSelectableByKeyboard);
    // opened.txt must stay absent, so nothing reached xdg-open or Opener.
    QVERIFY(!QFileInfo::exists(opened()));
    QCOMPARE(w.windowTitle(), kClean);
}

QTEST_MAIN(TestTextureSection)
#include "tst_texturesection.moc"
