#ifndef PELLMELL_WINDOWTEST_H
#define PELLMELL_WINDOWTEST_H

// What the window tests share: INI files written and read back as bytes, the
// two titles, and the application identity with test-mode paths (so geometry
// and data never touch the user's own folders).

#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"

#include <QAbstractButton>
#include <QColor>
#include <QPalette>
#include <QStringList>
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

// How a key button looks, in words: "red bold" for a conflict, "amber" for a
// name the port does not know, "italic" while it waits for a key, else empty.
inline QString keyLook(const QWidget *button)
{
    QStringList parts;
    const QColor c = button->palette().color(QPalette::Active, QPalette::ButtonText);
    if (c == QColor(0xd6, 0x45, 0x45))
        parts << QStringLiteral("red");
    else if (c == QColor(0xc0, 0x8a, 0x2e))
        parts << QStringLiteral("amber");
    if (button->font().bold())
        parts << QStringLiteral("bold");
    if (button->font().italic())
        parts << QStringLiteral("italic");
    return parts.join(QLatin1Char(' '));
}

// The button of a box whose text is exactly text, or null.
inline QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return b;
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
