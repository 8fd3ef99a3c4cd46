#include "ui/widgets/infobutton.h"

#include "schema/helptext.h"
#include "ui/widgets/accessibility.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The open help, floating inside the window rather than as a window of its
// own, so it moves with the window and never outlives it.
class HelpPanel : public QFrame
{
public:
    static void showFor(QWidget *anchor, const QString &brief, const QString &full);
    static void hideAny();
    static bool isOpen() { return s_open; }

    void place(QWidget *anchor);
    bool holds(const QWidget *w, const QPoint &globalPos) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    explicit HelpPanel(QWidget *parent)
        : QFrame(parent)
    {
    }

    // Where the button sat in the window when the panel was placed: a panel
    // left behind by a scroll or a new layout would point at another row.
    bool buttonMoved() const;

    QLabel *label = nullptr;
    QPointer<QWidget> owner;
    QPoint anchor;

    static QPointer<HelpPanel> s_open;
};

QPointer<HelpPanel> HelpPanel::s_open;

void HelpPanel::showFor(QWidget *button, const QString &brief, const QString &full)
{
    hideAny();
    QWidget *window = button->window();
    if (!window)
        return;

    auto *panel = new HelpPanel(window);
    panel->setObjectName(QStringLiteral("helpPanel"));
    panel->setFrameShape(QFrame::NoFrame);

    QColor bg = panel->palette().color(QPalette::Base);
    bg.setAlpha(255);
    const QColor fg = panel->palette().color(QPalette::Text);
    panel->setStyleSheet(
        QStringLiteral("#helpPanel { background: rgb(%1,%2,%3); border: 1px solid rgba(%4,%5,%6,70); "
                       "border-radius: 6px; }#helpPanel QLabel { color: rgb(%4,%5,%6); "
                       "background: transparent; border: none; }")
            .arg(bg.red())
            .arg(bg.green())
            .arg(bg.blue())
            .arg(fg.red())
            .arg(fg.green())
            .arg(fg.blue()));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 14, 16, 14);
    panel->label = new QLabel;
    panel->label->setTextFormat(Qt::RichText);
    panel->label->setWordWrap(true);
    panel->label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    panel->label->setOpenExternalLinks(false);
    layout->addWidget(panel->label);

    s_open = panel;
    panel->owner = button;

    panel->label->setText(brief);
    panel->label->setFixedWidth(std::clamp(window->width() - 80, 280, 520));
    panel->adjustSize();

    QPointer<QWidget> owner(button);
    QObject::connect(panel->label, &QLabel::linkActivated, panel, [panel, full, owner](const QString &link) {
        if (link != QLatin1String(HelpText::technicalLink()))
            return;
        panel->label->setText(full);
        panel->adjustSize();
        if (owner)
            panel->place(owner);
    });

    panel->place(button);
    panel->show();
    panel->raise();
    qApp->installEventFilter(panel);
}

void HelpPanel::hideAny()
{
    if (!s_open)
        return;
    HelpPanel *panel = s_open;
    s_open = nullptr;
    qApp->removeEventFilter(panel);
    panel->hide();
    panel->deleteLater();
}

// Where the anchor's field and the notes under it lie, in the coordinates of
// parent: the field's own label and the rows of the same form that carry no
// label of their own (a verdict, a ✗ message). The panel explains them, so
// it never covers them.
QList<QRect> fieldAndNotes(QWidget *anchor, QWidget *parent)
{
    QList<QRect> rects;
    const auto add = [&](QWidget *w) {
        if (w && w->isVisible())
            rects << QRect(parent->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
    };
    add(anchor);
    for (QWidget *w = anchor; w && w != parent && w->parentWidget(); w = w->parentWidget()) {
        auto *form = qobject_cast<QFormLayout *>(w->parentWidget()->layout());
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        if (form)
            form->getWidgetPosition(w, &row, &role);
        if (row < 0 || role != QFormLayout::FieldRole)
            continue;
        // The row's own widgets rather than the row, which stretches to the
        // far edge of the page.
        const auto parts = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (parts.isEmpty())
            add(w);
        for (QWidget *part : parts)
            add(part);
        add(form->labelForField(w));
        for (int next = row + 1; next < form->rowCount(); ++next) {
            if (form->itemAt(next, QFormLayout::LabelRole))
                break;
            QLayoutItem *note = form->itemAt(next, QFormLayout::FieldRole);
            if (!note || !note->widget())
                break;
            add(note->widget());
        }
        break;
    }
    return rects;
}

void HelpPanel::place(QWidget *button)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;

    const QPoint b = parent->mapFromGlobal(button->mapToGlobal(QPoint(0, 0)));
    const int bw = button->width();
    const int bh = button->height();
    const int PW = parent->width();
    const int PH = parent->height();
    // A long text (a longer language, the technical details) in a small
    // window: widen the panel before any of its lines falls off the bottom.
    if (label && height() > PH - 16) {
        const int room = PW - 16 - (width() - label->width());
        if (label->width() < room) {
            label->setFixedWidth(room);
            adjustSize();
        }
    }
    const int pw = width();
    const int ph = height();

    const QList<QRect> keep = fieldAndNotes(button, parent);
    QRect kept;
    for (const QRect &r : keep)
        kept |= r;
    const auto clear = [&](const QRect &panel) {
        if (panel.top() < 8 || panel.bottom() > PH - 9)
            return false;
        for (const QRect &r : keep) {
            if (r.intersects(panel))
                return false;
        }
        return true;
    };

    // Right edge a little beyond the button's, kept 8 pixels inside the window.
    int x = b.x() + bw - pw + 8;
    const int right = PW - pw - 8;
    x = right <= 8 ? 8 : std::clamp(x, 8, right);

    // Below the field and its notes, else above them, else beside the button.
    QPoint at(x, std::max(b.y() + bh, kept.bottom() + 1) + 4);
    if (!clear(QRect(at, size()))) {
        const QPoint above(x, std::min(b.y(), kept.top()) - ph - 4);
        const QPoint beside(b.x() + bw + 8, std::clamp(b.y() + bh / 2 - ph / 2, 8, std::max(8, PH - ph - 8)));
        if (clear(QRect(above, size())))
            at = above;
        else if (beside.x() + pw <= PW - 8 && clear(QRect(beside, size())))
            at = beside;
        else if (at.y() + ph > PH - 8)
            at = QPoint(x, std::max(8, b.y() - ph - 4));
    }

    move(at);
    anchor = b;
}

bool HelpPanel::buttonMoved() const
{
    QWidget *parent = parentWidget();
    return parent && owner && parent->mapFromGlobal(owner->mapToGlobal(QPoint(0, 0))) != anchor;
}

// A press on the panel's own padding is also passed on to the window beneath
// it, so the place of the press counts as well as the widget.
bool HelpPanel::holds(const QWidget *w, const QPoint &globalPos) const
{
    if (w == this || isAncestorOf(w))
        return true;
    return w->window() == window() && rect().contains(mapFromGlobal(globalPos));
}

bool HelpPanel::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press reaches the native window first and then the widget under
        // the pointer; only the latter says where it landed.
        if (qobject_cast<QWindow *>(object))
            return false;
        auto *w = qobject_cast<QWidget *>(object);
        if (!w || !holds(w, static_cast<QMouseEvent *>(event)->globalPosition().toPoint()))
            hideAny();
        return false;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            hideAny();
            return true;
        }
        return false;
    case QEvent::Resize:
        if (object == window())
            hideAny();
        return false;
    case QEvent::Hide:
        // The row left the screen: its tab was left, or the row was hidden.
        if (object == owner)
            hideAny();
        return false;
    case QEvent::Move:
        // The window moved, or the page under the panel scrolled.
        if (object == window()
            || (owner && object->isWidgetType() && static_cast<QWidget *>(object)->isAncestorOf(owner)
                && buttonMoved()))
            hideAny();
        return false;
    default:
        return QFrame::eventFilter(object, event);
    }
}

} // namespace

InfoButton::InfoButton(const QString &brief, const QString &full, QWidget *parent)
    : QAbstractButton(parent)
    , brief(brief)
    , full(full)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setToolTip(brief);
    setAccessibleName(tr("What this setting does"));
    // Read out with the name; the tool tip would be read as markup.
    setAccessibleDescription(Accessibility::plainHelp(brief));
    connect(this, &QAbstractButton::clicked, this, &InfoButton::showPanel);
}

QSize InfoButton::sizeHint() const
{
    const int side = std::max(14, QFontMetrics(font()).height() - 2);
    return QSize(side, side);
}

void InfoButton::showPanel()
{
    showBeside(this, brief, full);
}

void InfoButton::showBeside(QWidget *anchor, const QString &brief, const QString &full)
{
    // The panel is placed beside its anchor, so a row below the fold (help
    // opened by F1 or by name) comes into view first; scrolling once the
    // panel is open would close it.
    for (QWidget *w = anchor->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(anchor);
            break;
        }
    }
    HelpPanel::showFor(anchor, brief, full);
}

void InfoButton::enterEvent(QEnterEvent *event)
{
    hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InfoButton::leaveEvent(QEvent *event)
{
    hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void InfoButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QColor colour;
    if (hovered || isDown()) {
        colour = palette().color(QPalette::Highlight);
    } else {
        colour = palette().color(QPalette::WindowText);
        colour.setAlphaF(0.62f);
    }

    const qreal d = std::min(width(), height()) - 1;
    const qreal left = (width() - d) / 2;
    const qreal top = (height() - d) / 2;
    p.setPen(QPen(colour, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(left, top, d, d));

    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal r = d / 2;
    const qreal x = left + r;
    const qreal dot = std::max<qreal>(0.8, 0.11 * r);
    p.drawEllipse(QPointF(x, top + 0.42 * r), dot, dot);
    const qreal stem = std::max<qreal>(1.2, 0.2 * r);
    p.drawRoundedRect(QRectF(x - stem / 2, top + 0.68 * r, stem, 0.74 * r), stem / 2, stem / 2);
}

bool InfoButton::panelOpen()
{
    return HelpPanel::isOpen();
}

void InfoButton::closePanel()
{
    HelpPanel::hideAny();
}
