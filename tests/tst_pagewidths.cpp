#include "schema/schema.h"
#include "ui/widgets/settingspage.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "support/gamefixtures.h"
#include "support/windowtest.h"

using namespace GameFixtures;
using namespace WindowTest;

// Every page of the window in every language, at the size of a 640 x 480
// screen less a window manager's frame, with everything a page can grow
// shown: the image's Extract and Verify row, the resolution note, the
// Advanced table. No page may scroll sideways.
class TestPageWidths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noPageScrollsSideways_data();
    void noPageScrollsSideways();

private:
    QTemporaryDir dir;
};

void TestPageWidths::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestPageWidths::noPageScrollsSideways_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const char *language : {"en", "de", "es", "fr"}) {
        // A frame of a few pixels on each side of a 640 screen, and a wider one.
        QTest::addRow("%s, 620 wide", language) << QString::fromLatin1(language) << 620;
        QTest::addRow("%s, 1280 wide", language) << QString::fromLatin1(language) << 1280;
    }
}

void TestPageWidths::noPageScrollsSideways()
{
    QFETCH(QString, language);
    QFETCH(int, width);

    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/pellmell-settings_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
    }
    QLocale::setDefault(QLocale(language));
    Schema::retranslate();
    auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        QLocale::setDefault(QLocale::c());
        Schema::retranslate();
    });

    const QString image = dir.filePath(QStringLiteral("Pellmell Derby (Europe).iso"));
    QVERIFY(writeDisc(image, QStringLiteral("GZ8P01")));
    const QString ini = dir.filePath(QStringLiteral("pellmell.ini"));
    writeFile(ini, "[display]\nres_scale = 2\n[paths]\ndata = " + image.toUtf8()
                       + "\n[advanced]\nsome_key_of_the_port = a value of some length\n");

    MainWindow w;
    w.openFile(ini);
    w.resize(width, 480);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.findChild<QWidget *>(QStringLiteral("extractRow"))->isHidden());
    for (QToolButton *b : w.findChildren<QToolButton *>()) {
        if (b->isCheckable())
            b->setChecked(true);
    }

    // Each page is shown in turn, through the tabs that hold it.
    int pages = 0;
    for (QScrollArea *area : w.findChildren<QScrollArea *>()) {
        if (!qobject_cast<SettingsPage *>(area->widget()))
            continue;
        for (QWidget *p = area; p && p != &w; p = p->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                            : nullptr)) {
                const int at = tabs->indexOf(p);
                if (at >= 0)
                    tabs->setCurrentIndex(at);
            }
        }
        QTest::qWait(1);
        QCoreApplication::processEvents();
        QVERIFY(area->isVisible());
        ++pages;
        const int excess = area->horizontalScrollBar()->maximum();
        QVERIFY2(excess == 0, qPrintable(QStringLiteral("page %1 scrolls %2 px sideways at %3 px: needs %4")
                                             .arg(pages)
                                             .arg(excess)
                                             .arg(width)
                                             .arg(area->widget()->minimumSizeHint().width())));
    }
    QCOMPARE(pages, 5);
}

QTEST_MAIN(TestPageWidths)
#include "tst_pagewidths.moc"
