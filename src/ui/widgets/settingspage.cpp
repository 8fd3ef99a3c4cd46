#include "ui/widgets/settingspage.h"

#include "ui/widgets/accessibility.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Asks for the whole page, so the window can grow to show it without scroll
// bars, yet lets itself be squeezed far below that and scroll instead.
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint() + QSize(f, f);
    }

    QSize minimumSizeHint() const override { return QSize(320, 160); }
};

} // namespace

SettingsTabs::SettingsTabs(QWidget *parent)
    : QTabWidget(parent)
{
}

QSize SettingsTabs::sizeHint() const
{
    return QTabWidget::sizeHint();
}

SettingsPage::SettingsPage(QWidget *parent)
    : QWidget(parent)
    , form(new QFormLayout(this))
{
    form->setContentsMargins(20, 20, 20, 20);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    setAccessibleDescription(helpHint());
}

QString SettingsPage::helpHint()
{
    return QCoreApplication::translate("MainWindow", "F1 explains the focused setting.");
}

QLabel *SettingsPage::note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 11.0 / 13.0);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

void SettingsPage::tint(QWidget *w, const QColor &colour)
{
    // Back to what the parent hands down, then only the roles that draw text.
    w->setPalette(QPalette());
    if (!colour.isValid())
        return;
    QPalette p = w->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(group, role, colour);
    }
    w->setPalette(p);
}

void SettingsPage::bringIntoView(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget())
            continue;
        // Once the page has been laid out again for what was just shown.
        QTimer::singleShot(0, area, [area, target = QPointer<QWidget>(w)] {
            if (target && target->isVisible())
                area->ensureWidgetVisible(target, 0, 8);
        });
        return;
    }
}

int SettingsPage::trailingGap(const QWidget *field)
{
    // The macOS style draws a check box's focus ring outside its bounds, over
    // whatever sits right after it.
    const bool mac = QApplication::style()->name().compare(QLatin1String("macos"), Qt::CaseInsensitive) == 0;
    return mac && qobject_cast<const QCheckBox *>(field) ? 4 : 0;
}

void SettingsPage::beginSection(const QString &title)
{
    if (title.isEmpty()) {
        sectionStarted = true;
        return;
    }

    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, sectionStarted ? 16 : 0, 0, 2);
    layout->setSpacing(6);

    if (sectionStarted) {
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFixedHeight(1);
        QPalette pal = line->palette();
        pal.setColor(QPalette::All, QPalette::WindowText, palette().color(QPalette::Mid));
        line->setPalette(pal);
        layout->addWidget(line);
    }

    auto *heading = new QLabel(title);
    QFont font = heading->font();
    font.setWeight(QFont::Bold);
    heading->setFont(font);
    layout->addWidget(heading);

    form->addRow(box);
    sectionStarted = true;
}

void SettingsPage::addSetting(const QString &label, QWidget *field, QWidget *help)
{
    if (!help) {
        form->addRow(label, field);
        Accessibility::nameRow(qobject_cast<QLabel *>(form->labelForField(field)), field);
        return;
    }

    // The stretch keeps the help button right after the field instead of at
    // the far edge of a wide window.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(field);
    layout->addSpacing(trailingGap(field));
    layout->addWidget(help, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    form->addRow(label, row);
    Accessibility::nameRow(qobject_cast<QLabel *>(form->labelForField(row)), field);
}

void SettingsPage::addFieldNote(QWidget *w)
{
    form->addRow(static_cast<QWidget *>(nullptr), w);
}

void SettingsPage::addNote(QWidget *w)
{
    form->addRow(w);
}

void SettingsPage::addBlock(QWidget *w)
{
    form->addRow(w);
}

void SettingsPage::finish()
{
    // Soaks up the height of a page taller than its rows, keeping them at the top.
    auto *filler = new QWidget;
    filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    form->addRow(filler);
}

QScrollArea *SettingsPage::scrollable()
{
    auto *area = new FittingScrollArea;
    // The page scrolls to the control that takes the focus; the area itself
    // would only be a Tab stop with nothing to say.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(this);
    return area;
}
