/*
 * Tests the game-data path field on the main window's fourth tab: what its completer offers for a
 * typed path and what taking an offer writes back, and when the field's tool tip shows the whole
 * path. initTestCase writes a small tree of disc images, other files and folders into a temporary
 * folder, and a second folder under AppPaths::archiveRoot() for relative paths; cleanupTestCase
 * removes that second folder. Each test row builds a fresh MainWindow and drives the field through
 * key events or setText.
 */
#include "paths/apppaths.h"
#include "ui/window/mainwindow.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// Every completion the field's completer offers for what is typed now.
QStringList completions(QLineEdit *edit)
{
    QCompleter *completer = edit->completer();
    QStringList out;
    if (!completer)
        return out;
    // setCurrentRow returns false once i passes the last match, so the loop collects every
    // completion for the prefix. Sorting lets the result be compared with the rows' lists, which
    // are written in sorted order.
    completer->setCompletionPrefix(edit->text());
    for (int i = 0; completer->setCurrentRow(i); ++i)
        out << completer->currentCompletion();
    out.sort();
    return out;
}

// A tool tip is rich text. Parsing it as HTML and taking the plain text gives back the exact path
// only if characters such as < and & in it were escaped, which the markup row checks.
QString plain(const QString &tip)
{
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

// Creates an empty file, making its parent folders first.
void touch(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestDataField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void completes_data();
    void completes();
    void toolTipShowsACutPath_data();
    void toolTipShowsACutPath();

private:
    // Root of the fixture; every @ in the completion rows is replaced by its path.
    QTemporaryDir dir;
    // A folder beside the game, for paths typed as the file holds them.
    QString besideGame;
};

void TestDataField::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
    const QString games = dir.filePath(QStringLiteral("Games"));
    // Mixed-case image names, a text file and an .rvz: the rows expect the .iso, .ciso and .gcz
    // names whatever their case, and never notes.txt or the .rvz.
    touch(games + QLatin1String("/Pellmell.iso"));
    touch(games + QLatin1String("/PELLMELL.GCZ"));
    touch(games + QLatin1String("/Pellmell.ciso"));
    touch(games + QLatin1String("/notes.txt"));
    touch(games + QLatin1String("/Pellmell.rvz"));
    QVERIFY(QDir().mkpath(games + QLatin1String("/Extracted/files")));
    QVERIFY(QDir().mkpath(games + QLatin1String("/Pellmell Other")));

    besideGame = AppPaths::archiveRoot() + QLatin1String("/datafield-fixture");
    // Stops setup when the folder already exists, so the fixture is never mixed into files that
    // were there before.
    QVERIFY2(!QFileInfo::exists(besideGame), qPrintable(besideGame + QLatin1String(" is in the way")));
    touch(besideGame + QLatin1String("/disc.gcm"));
    QVERIFY(QDir().mkpath(besideGame + QLatin1String("/dumps")));
}

void TestDataField::cleanupTestCase()
{
    // Empty only when setup stopped before the path was set.
    if (!besideGame.isEmpty())
        QDir(besideGame).removeRecursively();
}

void TestDataField::completes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("folders and images, in any case")
        << "@/Games/" << QStringList{"@/Games/Extracted", "@/Games/PELLMELL.GCZ", "@/Games/Pellmell Other",
                                     "@/Games/Pellmell.ciso", "@/Games/Pellmell.iso"};
    // PELLMELL.GCZ is left out here although the row above offers it: the typed prefix is compared
    // case-sensitively.
    QTest::newRow("by prefix, as file names compare")
        << "@/Games/Pell" << QStringList{"@/Games/Pellmell Other", "@/Games/Pellmell.ciso", "@/Games/Pellmell.iso"};
    QTest::newRow("a folder inside") << "@/Games/Extracted/" << QStringList{"@/Games/Extracted/files"};
    QTest::newRow("other files are not offered") << "@/Games/no" << QStringList();
    // Typed with no leading folder, the path is looked up under AppPaths::archiveRoot(), where
    // initTestCase put the fixture, and the offers keep the relative form.
    QTest::newRow("relative to the game folder, and stays so")
        << "datafield-fixture/" << QStringList{"datafield-fixture/disc.gcm", "datafield-fixture/dumps"};
}

void TestDataField::completes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    typed.replace(QLatin1Char('@'), dir.path());
    offered.replaceInStrings(QStringLiteral("@"), dir.path());

    MainWindow w;
    w.openFile(dir.filePath(QStringLiteral("pellmell.ini")));
    w.findChild<QTabWidget *>()->setCurrentIndex(3);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *edit = w.findChild<QLineEdit *>(QStringLiteral("dataEdit"));
    QVERIFY(edit);
    QVERIFY(edit->completer());
    edit->setFocus();
    // Typed through key events rather than setText, so the completer reacts as it does to typing.
    QTest::keyClicks(edit, typed);

    // The folder is read in the background.
    if (offered.isEmpty()) {
        // QTRY_COMPARE would pass at once against an empty list, so an empty result is only
        // checked after the folder has had time to load.
        QTest::qWait(200);
        QCOMPARE(completions(edit), offered);
    } else {
        QTRY_COMPARE(completions(edit), offered);
    }

    // Taking one puts it in the field, as typed: relative stays relative.
    if (!offered.isEmpty()) {
        QCompleter *completer = edit->completer();
        // Row 0 is made current in both the completer and its popup, so Return takes that row.
        // Afterwards the field and the window's data value must both hold the completion exactly
        // as offered, relative or absolute.
        completer->setCompletionPrefix(edit->text());
        QVERIFY(completer->setCurrentRow(0));
        QAbstractItemView *popup = completer->popup();
        completer->complete();
        QTRY_VERIFY(popup->isVisible());
        popup->setCurrentIndex(completer->currentIndex());
        const QString taken = completer->currentCompletion();
        QVERIFY(offered.contains(taken));
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_COMPARE(edit->text(), taken);
        QCOMPARE(w.valueByKey(QStringLiteral("data")), taken);
    }
}

void TestDataField::toolTipShowsACutPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("tip");

    // Long enough to be cut in the field at its normal width, which the cut and markup rows depend
    // on.
    const QString longPath = QStringLiteral("/media/games/GameCube/Sports/Football/Pellmell Derby (Europe) "
                                            "[Kickabout] rev 1 - backup of the backup/Pellmell.iso");
    QTest::newRow("fits") << "/g/a.iso" << false;
    QTest::newRow("cut") << longPath << true;
    // Angle brackets and an entity that must come back from the tip as literal text.
    QTest::newRow("markup in the path") << "/g/<b>bold</b> &amp; " + longPath << true;
    QTest::newRow("empty") << QString() << false;
}

void TestDataField::toolTipShowsACutPath()
{
    QFETCH(QString, path);
    QFETCH(bool, tip);

    MainWindow w;
    w.openFile(dir.filePath(QStringLiteral("pellmell.ini")));
    w.findChild<QTabWidget *>()->setCurrentIndex(3);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *edit = w.findChild<QLineEdit *>(QStringLiteral("dataEdit"));
    QVERIFY(edit);
    edit->setText(path);
    // Lets the field update its tip for the new text before it is read.
    QCoreApplication::processEvents();

    // A tip exists exactly when the path is cut; an empty field has none.
    QCOMPARE(!edit->toolTip().isEmpty(), tip);
    if (!tip)
        return;
    QCOMPARE(plain(edit->toolTip()), path);

    // A field wide enough for it drops the tip; a narrower one brings it back.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(path) + 40);
    QTRY_VERIFY(edit->toolTip().isEmpty());
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(path) / 2);
    QTRY_COMPARE(plain(edit->toolTip()), path);
}

QTEST_MAIN(TestDataField)
#include "tst_datafield.moc"
