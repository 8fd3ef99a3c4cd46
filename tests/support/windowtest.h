#ifndef PELLMELL_WINDOWTEST_H
#define PELLMELL_WINDOWTEST_H

// What the window tests share: INI files written and read back as bytes, the
// two titles, and the application identity with test-mode paths (so geometry
// and data never touch the user's own folders).

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QStandardPaths>
#include <QTest>

namespace WindowTest {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

inline void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("pdpellmell-port"));
    QCoreApplication::setApplicationName(QStringLiteral("pellmell-settings"));
    QStandardPaths::setTestModeEnabled(true);
}

// The help panel open in the window, if any.
inline QFrame *openPanel(const QWidget &window)
{
    const auto panels = window.findChildren<QFrame *>(QStringLiteral("helpPanel"));
    for (QFrame *p : panels) {
        if (p->isVisible())
            return p;
    }
    return nullptr;
}

inline const QString kClean = QStringLiteral("Pellmell Derby Settings");
inline const QString kDirty = QStringLiteral("Pellmell Derby Settings (unsaved changes)");

} // namespace WindowTest

#endif
