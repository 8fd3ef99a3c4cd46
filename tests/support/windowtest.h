#ifndef PELLMELL_WINDOWTEST_H
#define PELLMELL_WINDOWTEST_H

// What the window tests share: INI files written and read back as bytes, the
// two titles, and the application identity with test-mode paths (so geometry
// and data never touch the user's own folders).

#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace WindowTest {

// A key button by its binding key, found by what a screen reader names it by.
inline KeyCaptureButton *keyButton(const QWidget &window, const QString &key)
{
    for (const Binding &b : Schema::keyboardBindings()) {
        if (b.key != key)
            continue;
        const QString name = Schema::groupLabel(b.group) + QStringLiteral(", ") + Schema::bindingLabel(b.label);
        const auto buttons = window.findChildren<KeyCaptureButton *>();
        for (KeyCaptureButton *button : buttons) {
            if (button->subject() == name)
                return button;
        }
        return nullptr;
    }
    return nullptr;
}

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

// Answers every message box that shows while it lives: with the button
// chooser's pick, or the default button, or OK, or the escape button. Notes
// each box's text, icon, text format and buttons.
class BoxDriver : public QObject
{
public:
    using Chooser = std::function<QAbstractButton *(QMessageBox *)>;

    explicit BoxDriver(Chooser choose = {})
        : choose(std::move(choose))
    {
        connect(&timer, &QTimer::timeout, this, &BoxDriver::poll);
        timer.start(10);
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<Qt::TextFormat> formats;
    QList<QStringList> buttons;

private:
    void poll()
    {
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget *w : widgets) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            formats << box->textFormat();
            QStringList names;
            for (QAbstractButton *b : box->buttons())
                names << b->text();
            buttons << names;
            QAbstractButton *button = choose ? choose(box) : nullptr;
            if (!button)
                button = box->defaultButton();
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (!button)
                button = box->escapeButton();
            if (button)
                button->click();
            else
                box->reject();
            return;
        }
    }

    Chooser choose;
    QTimer timer;
};

} // namespace WindowTest

#endif
