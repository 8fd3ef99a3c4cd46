#include "ui/widgets/accessibility.h"

#include "schema/helptext.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// A menu as Qt presents it, except that every label whose buddy it is names
// it, wherever that label sits. Qt looks for such labels among the menu's
// siblings only, and a row's menu often shares a container with its help
// button, away from its label. On Linux the menu's name is its current text,
// as the desktop's own menus have it, so a name given to it is passed on as
// its description, where a reader still speaks it.
class MenuAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MenuAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The current choice as read-only text: with a label to name it, Orca
    // takes a menu's value from its text, as Qt's list of choices offers it
    // no selection to read.
    QString text(int startOffset, int endOffset) const override
    {
        return current().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(current().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return QString();
    }

    // The list of choices, and the text field of a menu that takes typing.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *list = child(0);
        return list && box()->view()->isVisible() && list->rect().contains(x, y) ? list : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return current();
        case QAccessible::Name:
#ifdef Q_OS_UNIX
            return current();
#else
            return QAccessibleWidget::text(t);
#endif
        case QAccessible::Description:
#ifdef Q_OS_UNIX
            if (box()->accessibleDescription().isEmpty() && !box()->accessibleName().isEmpty())
                return box()->accessibleName();
#endif
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (action != QAccessibleActionInterface::showMenuAction()
            && action != QAccessibleActionInterface::pressAction())
            return;
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return found;
        const auto labels = box()->window()->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->buddy() != box())
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            const bool known = std::any_of(found.cbegin(), found.cend(), [iface](const auto &r) { return r.first == iface; });
            if (iface && !known)
                found.append({iface, QAccessible::Label});
        }
        return found;
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString current() const { return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType()) {
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new MenuAccessible(box);
    }
    return nullptr;
}

// Controls whose accessible name would otherwise be empty or their value.
bool showsNoText(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The text a label shows: its mnemonic marker is not read.
QString shownText(const QLabel *label)
{
    QString text = label->text();
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void nameRow(QLabel *label, QWidget *field)
{
    if (!label || !field)
        return;
    QList<QWidget *> controls;
    if (takesTab(field))
        controls << field;
    const auto inside = field->findChildren<QWidget *>();
    for (QWidget *w : inside) {
        // The parts of a compound control (a number box's text, a menu's
        // list) are named through the control itself.
        if (!takesTab(w) || w->isWindow() || qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        controls << w;
    }
    if (controls.isEmpty())
        return;
    label->setBuddy(controls.first());
    const QString name = shownText(label);
    for (QWidget *w : std::as_const(controls)) {
        if (showsNoText(w) && w->accessibleName().isEmpty())
            w->setAccessibleName(name);
        // A button further along the row ("Open Folder") says which row it
        // acts for, unless its tool tip already says what it does.
        else if (w != controls.first() && w->accessibleDescription().isEmpty() && w->toolTip().isEmpty())
            w->setAccessibleDescription(name);
        // What a field expects is shown as its placeholder; a reader says it
        // after the name.
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->accessibleDescription().isEmpty())
            edit->setAccessibleDescription(edit->placeholderText());
    }
}

QString plainHelp(const QString &html)
{
    QString text = html;
    const QRegularExpression link(QStringLiteral("<a href='%1'>[^<]*</a>")
                                      .arg(QRegularExpression::escape(QLatin1String(HelpText::technicalLink()))));
    text.remove(link);
    QTextDocument document;
    document.setHtml(text);
    QString plain = document.toPlainText();
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    static const QRegularExpression gaps(QStringLiteral("\\n\\s*\\n+"));
    plain.replace(gaps, QStringLiteral("\n"));
    return plain.trimmed();
}

} // namespace Accessibility
