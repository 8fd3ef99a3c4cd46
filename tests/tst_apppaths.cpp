/*
 * Tests the path helpers: how the archive root and user data folder are resolved, how game data is
 * found beside the game, how the game binary and example INI are found, and the C probes for disc
 * images, Steam Deck hardware and gamescope. Each case builds its files in a temporary folder.
 * Tests that change environment variables set them back before the end. The run creates no
 * application object.
 */
#include "disc/disc.h"
#include "paths/apppaths.h"
#include "paths/steamdeck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates or truncates the file with the given bytes, and optionally adds owner execute. The file
// is closed before permissions change, and any failure returns false.
bool touch(const QString &path, const QByteArray &bytes = QByteArray(), bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace

class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void archiveRootFor_data();
    void archiveRootFor();
    void userFolder_data();
    void userFolder();
    void looksLikeImage_data();
    void looksLikeImage();
    void dataBesideGame_data();
    void dataBesideGame();
    void findGame();
    void findExample();
    void steamDeck_data();
    void steamDeck();
    void gamescope();
};

void TestAppPaths::archiveRootFor_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("root");
    // Trailing slashes are dropped, but a path of only slashes keeps a single "/".
    QTest::newRow("trailing slashes") << "/opt/game///" << "/opt/game";
    QTest::newRow("root stays") << "/" << "/";
    QTest::newRow("several roots") << "///" << "/";
    QTest::newRow("plain") << "/opt/game" << "/opt/game";
}

void TestAppPaths::archiveRootFor()
{
    QFETCH(QString, dir);
    QFETCH(QString, root);
    QCOMPARE(AppPaths::archiveRootFor(dir), root);
}

void TestAppPaths::userFolder_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QString>("expected");
    // A configured folder wins over XDG: it is trimmed of blanks and its trailing slash.
    QTest::newRow("configured, blanks and slash") << "  /data/saves/ " << QByteArray("/x") << "/data/saves";
    // The XDG value is used as given, so "/xdg/" yields a double slash.
    QTest::newRow("xdg data home") << "" << QByteArray("/xdg/") << "/xdg//Pellmell Derby";
    // Blank-only configuration with XDG_DATA_HOME unset falls back to the home folder.
    QTest::newRow("home fallback") << "   " << QByteArray() << QDir::homePath() + "/.local/share/Pellmell Derby";
}

void TestAppPaths::userFolder()
{
    QFETCH(QString, configured);
    QFETCH(QByteArray, xdg);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    if (xdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    const QString got = AppPaths::userFolder(configured);
    // Restored before QCOMPARE, which returns on failure and would otherwise leave the changed
    // value for later tests.
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(got, expected);
}

void TestAppPaths::looksLikeImage_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("image");
    // Extensions match in any case, and rvz and wia count as images here too.
    QTest::newRow("upper case") << QByteArray("game.ISO") << 1;
    QTest::newRow("mixed case gcz") << QByteArray("x.Gcz") << 1;
    QTest::newRow("gcm") << QByteArray("a.gcm") << 1;
    QTest::newRow("ciso") << QByteArray("a.ciso") << 1;
    QTest::newRow("refused rvz") << QByteArray("a.rvz") << 1;
    QTest::newRow("refused wia") << QByteArray("a.WIA") << 1;
    QTest::newRow("nkit") << QByteArray("a.nkit") << 1;
    // An extension with no name before it, a non-final .iso, or no dot at all is not an image.
    QTest::newRow("extension only") << QByteArray(".iso") << 0;
    QTest::newRow("backup") << QByteArray("game.iso.bak") << 0;
    QTest::newRow("zip") << QByteArray("game.zip") << 0;
    QTest::newRow("no dot") << QByteArray("iso") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
}

void TestAppPaths::looksLikeImage()
{
    QFETCH(QByteArray, name);
    QFETCH(int, image);
    QCOMPARE(port_disc_looks_like_image(name.constData()), image);
    // A null name returns 0, checked on every row.
    QCOMPARE(port_disc_looks_like_image(nullptr), 0);
}

void TestAppPaths::dataBesideGame_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    // A "files" folder with common.ini directly inside beats any image. Images are ordered by
    // case-insensitive name, hidden files are skipped, and a folder named d.iso does not count.
    QTest::newRow("extracted folder before images") << QStringList{ "files/common.ini", "a.iso" } << "files";
    QTest::newRow("case-insensitive order") << QStringList{ "B.iso", "a.gcz" } << "a.gcz";
    QTest::newRow("hidden and text skipped") << QStringList{ ".hidden.iso", "notes.txt" } << "";
    QTest::newRow("refused container reported") << QStringList{ "notes.txt", "z.rvz" } << "z.rvz";
    QTest::newRow("common.ini elsewhere is no folder") << QStringList{ "files/sub/common.ini" } << "";
    QTest::newRow("common.ini name is case-sensitive") << QStringList{ "files/COMMON.INI" } << "";
    QTest::newRow("a folder named like an image") << QStringList{ "d.iso/x" } << "";
}

void TestAppPaths::dataBesideGame()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &f : files) {
        // Creates parent folders for nested entries such as files/sub/common.ini before touching
        // the file.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.path() + '/' + f).absolutePath()));
        QVERIFY(touch(dir.path() + '/' + f));
    }
    // An empty expected name means the result must be a null QString.
    QCOMPARE(AppPaths::findDataBesideGame(dir.path()), found.isEmpty() ? QString() : dir.path() + '/' + found);
}

void TestAppPaths::findGame()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString why;
    // why explains each failure: first the missing file, then the file that is not executable.
    QCOMPARE(AppPaths::findGame(dir.path(), &why), QString());
    QCOMPARE(why, QStringLiteral("pellmell is not in %1.").arg(dir.path()));

    QVERIFY(touch(dir.path() + "/pellmell", "#!/bin/sh\n"));
    QCOMPARE(AppPaths::findGame(dir.path(), &why), QString());
    QCOMPARE(why, QStringLiteral("%1/pellmell is not executable.").arg(dir.path()));
    QCOMPARE(AppPaths::findGame(dir.path()), QString()); // no out-parameter is fine

    // Sets the permissions outright, adding owner execute to read and write.
    QVERIFY(QFile::setPermissions(dir.path() + "/pellmell", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(AppPaths::findGame(dir.path(), &why), dir.path() + "/pellmell");
}

void TestAppPaths::findExample()
{
    QTemporaryDir game;
    QTemporaryDir other;
    QVERIFY(game.isValid() && other.isValid());
    const QString ini = game.path() + "/pellmell.ini";
    // With no example file anywhere, the result is empty.
    QCOMPARE(AppPaths::findExample(ini, game.path()), QString());

    QVERIFY(touch(game.path() + "/pellmell.ini.example"));
    QCOMPARE(AppPaths::findExample(ini, game.path()), game.path() + "/pellmell.ini.example");
    // An INI elsewhere falls back to the game folder, and prefers its own folder.
    QCOMPARE(AppPaths::findExample(other.path() + "/my.ini", game.path()), game.path() + "/pellmell.ini.example");
    QVERIFY(touch(other.path() + "/pellmell.ini.example"));
    QCOMPARE(AppPaths::findExample(other.path() + "/my.ini", game.path()), other.path() + "/pellmell.ini.example");
    QCOMPARE(AppPaths::findExample(other.path() + "/my.ini", QString()), other.path() + "/pellmell.ini.example");
}

void TestAppPaths::steamDeck_data()
{
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<int>("deck");
    // The vendor must be exactly Valve once trailing whitespace is trimmed, and the product
    // Jupiter or Galileo. A missing product_name file gives 0.
    QTest::newRow("Jupiter with line feeds") << QByteArray("Valve\n") << QByteArray("Jupiter\n") << 1;
    QTest::newRow("Galileo with trailing blanks") << QByteArray("Valve \n") << QByteArray("Galileo  ") << 1;
    QTest::newRow("longer vendor name") << QByteArray("Valve Corporation\n") << QByteArray("Jupiter\n") << 0;
    QTest::newRow("another product") << QByteArray("Valve\n") << QByteArray("Index\n") << 0;
    QTest::newRow("no product file") << QByteArray("Valve\n") << QByteArray() << 0;
}

void TestAppPaths::steamDeck()
{
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, product);
    QFETCH(int, deck);
    // A short folder of its own: the probe builds paths in 64 bytes.
    QTemporaryDir dir(QStringLiteral("/tmp/pmdeck-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(touch(dir.path() + "/sys_vendor", vendor));
    if (!product.isEmpty())
        QVERIFY(touch(dir.path() + "/product_name", product));
    // The probe gets the folder in local file-name encoding with a trailing slash, since it
    // appends the file names.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    QCOMPARE(PortIsSteamDeckIn(folder.constData()), deck);
    // A null folder returns 0.
    QCOMPARE(PortIsSteamDeckIn(nullptr), 0);
}

void TestAppPaths::gamescope()
{
    const QByteArray saved = qgetenv("GAMESCOPE_WAYLAND_DISPLAY");
    // An empty value counts as not running under gamescope.
    qputenv("GAMESCOPE_WAYLAND_DISPLAY", "");
    QCOMPARE(PortUnderGamescope(), 0);
    qputenv("GAMESCOPE_WAYLAND_DISPLAY", "gamescope-0");
    QCOMPARE(PortUnderGamescope(), 1);
    qunsetenv("GAMESCOPE_WAYLAND_DISPLAY");
    QCOMPARE(PortUnderGamescope(), 0);
    // The old value is put back only if one was read.
    if (!saved.isNull())
        qputenv("GAMESCOPE_WAYLAND_DISPLAY", saved);
}

// Runs without a QApplication, as none of these helpers needs one.
QTEST_APPLESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
