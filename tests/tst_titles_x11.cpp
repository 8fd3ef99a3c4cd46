// The title bars as the window system sees them: what a window manager reads
// from _NET_WM_NAME, where the toolkit may have added to the title the window
// set. Run through under-xvfb.sh; skipped (77) without an X server or xprop.

#include "app/language.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>

#include "support/windowtest.h"

using namespace WindowTest;

namespace {

// The title as xprop prints it: _NET_WM_NAME = "…", with \ and " escaped.
QString netWmName(const QWidget *w)
{
    // Runs xprop on the widget's native window id and unquotes the value it prints. Every failure
    // path returns xprop's own text in angle brackets, so a failed QCOMPARE shows what xprop said
    // instead of an empty title.
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Fixes xprop's locale, so the output decoded as UTF-8 below does not depend on the caller's
    // environment.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    // A hung xprop gives up after five seconds with a marker string instead of blocking the whole
    // run.
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("<xprop did not finish>");
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // A found property prints as _NET_WM_NAME = "title". Any line without an opening quote, or
    // that does not end in a quote, comes back whole in brackets.
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    if (open < 0 || !line.endsWith(QLatin1Char('"')))
        return QStringLiteral("<") + line + QStringLiteral(">");
    QString title;
    for (qsizetype i = open + 1; i < line.size() - 1; ++i) {
        if (line.at(i) == QLatin1Char('\\') && i + 1 < line.size() - 1)
            ++i;
        title += line.at(i);
    }
    return title;
}

} // namespace

class TestTitlesX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void titles_data();
    void titles();

private:
    // Holds the ini file that each row writes and opens; it lasts for the whole test case.
    QTemporaryDir dir;
};

void TestTitlesX11::initTestCase()
{
    setUpApplication();
    QVERIFY(dir.isValid());
}

void TestTitlesX11::cleanup()
{
    // The next language starts from none.
    qDeleteAll(qApp->findChildren<QTranslator *>());
    QLocale::setDefault(QLocale::system());
    // Runs the pending deleteLater requests now, before the next row builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTitlesX11::titles_data()
{
    // One row per language: its code, the title before any edit, the title with unsaved changes,
    // and the title of the reset question.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<QString>("dirty");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("en") << "en" << "Pellmell Derby Settings" << "Pellmell Derby Settings (unsaved changes)"
                        << "Reset to Defaults";
    QTest::newRow("de") << "de" << "Pellmell Derby – Einstellungen"
                        << "Pellmell Derby – Einstellungen (ungespeicherte Änderungen)" << "Standardwerte";
}

void TestTitlesX11::titles()
{
    QFETCH(QString, language);
    QFETCH(QString, clean);
    QFETCH(QString, dirty);
    QFETCH(QString, dialog);

    installLanguage(language);
    const QString ini = dir.filePath(QStringLiteral("pellmell.ini"));
    writeFile(ini, "[display]\nfps_limit = 90\n");
    MainWindow w;
    w.openFile(ini);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Retries, because the title reaches the X server's property asynchronously and may lag the
    // window being exposed.
    QTRY_COMPARE(netWmName(&w), clean);

    auto *follow = w.findChild<QCheckBox *>(QStringLiteral("followBox"));
    QVERIFY(follow);
    // Clicking the check box is an edit, so the title should gain its unsaved-changes suffix.
    follow->click();
    QTRY_COMPARE(netWmName(&w), dirty);

    // Reset to Defaults asks first; cancelled, nothing changes.
    QString boxTitle;
    {
        // Waits up to 100 × 20 ms, about 2 s, for the box's X title to match its Qt title, because
        // the property can lag the box showing. It then records that title and hands back the
        // Cancel button.
        BoxDriver driver([&boxTitle](QMessageBox *box) {
            for (int i = 0; i < 100 && netWmName(box) != box->windowTitle(); ++i)
                QTest::qWait(20);
            boxTitle = netWmName(box);
            return box->button(QMessageBox::Cancel);
        });
        // The driver exists only within this block, so it answers just the box that onResetAll
        // raises.
        w.onResetAll();
    }
    QCOMPARE(boxTitle, dialog);
    QCOMPARE(netWmName(&w), dirty);

    // Saving writes the file, so the title loses the suffix again.
    w.onSave();
    QTRY_COMPARE(netWmName(&w), clean);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // xprop needs an X window id, and winId gives one only on the xcb platform. Exit code 77 tells
    // the runner the test was skipped.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::puts("SKIP: needs an X server and the xcb platform; run it through under-xvfb.sh");
        return 77;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        std::puts("SKIP: xprop is not installed (x11-utils)");
        return 77;
    }
    TestTitlesX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titles_x11.moc"
