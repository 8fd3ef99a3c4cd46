#include "ui/widgets/bindingmenu.h"

#include "ui/widgets/keycapturebutton.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

namespace {

const char *const kHookName = "bindingMenuHook";

// Rides on the control as a child, so the menu lives and dies with it.
class Hook : public QObject
{
public:
    Hook(QWidget *control, const QString &defaultValue, std::function<QString()> value,
         std::function<void(const QString &)> change)
        : QObject(control)
        , control(control)
        , defaultValue(defaultValue)
        , value(std::move(value))
        , change(std::move(change))
    {
        setObjectName(QLatin1String(kHookName));
        control->installEventFilter(this);
        // Shift+F10 as on other desktops. A shortcut rather than a key
        // filter: a capturing key button claims the key for itself first.
        auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), control);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this] { popup(keyboardPoint()); });
    }

    void popup(const QPoint &globalPos)
    {
        auto *menu = new QMenu(control);
        menu->setObjectName(QStringLiteral("bindingMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString now = value();
        QAction *clear = menu->addAction(QCoreApplication::translate("MainWindow", "Clear"));
        clear->setEnabled(!now.isEmpty());
        QAction *reset = menu->addAction(QCoreApplication::translate("MainWindow", "Reset to Default"));
        reset->setEnabled(now != defaultValue);
        QObject::connect(clear, &QAction::triggered, this, [this] { apply(QString()); });
        QObject::connect(reset, &QAction::triggered, this, [this] { apply(defaultValue); });
        menu->popup(globalPos);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != control || event->type() != QEvent::ContextMenu || !control->isEnabled())
            return false;
        // The X server turns the Menu key into a context menu request even
        // while a key button waits for a key; there the key is only refused.
        if (auto *button = qobject_cast<KeyCaptureButton *>(control); button && button->isCapturing())
            return true;
        auto *e = static_cast<QContextMenuEvent *>(event);
        popup(e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : keyboardPoint());
        return true;
    }

private:
    // Below the control's left edge, where a menu opened by key belongs.
    QPoint keyboardPoint() const { return control->mapToGlobal(QPoint(0, control->height())); }

    // The value may have changed while the menu was open.
    void apply(const QString &target)
    {
        if (value() != target)
            change(target);
    }

    QWidget *control;
    QString defaultValue;
    std::function<QString()> value;
    std::function<void(const QString &)> change;
};

} // namespace

namespace BindingMenu {

void install(QWidget *control, const QString &defaultValue, std::function<QString()> value,
             std::function<void(const QString &)> change)
{
    new Hook(control, defaultValue, std::move(value), std::move(change));
}

bool installed(const QWidget *control)
{
    return control && control->findChild<QObject *>(QLatin1String(kHookName), Qt::FindDirectChildrenOnly);
}

void selectUnbound(QComboBox *menu)
{
    int at = menu->findData(QString());
    if (at < 0) {
        menu->addItem(QCoreApplication::translate("MainWindow", "(unbound)", "a controller button bound to nothing"),
                      QString());
        at = menu->count() - 1;
    }
    menu->setCurrentIndex(at);
}

} // namespace BindingMenu
