#ifndef PELLMELL_PAGETOOLS_H
#define PELLMELL_PAGETOOLS_H

// Helpers that more than one tab builder uses. Internal to the window.

#include "schema/helptext.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace PageTools {

// The on and off words the port accepts for a switch, in any letter case.
inline bool truthy(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes")
        || t == QLatin1String("on");
}

inline bool falsy(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no")
        || t == QLatin1String("off");
}

// A fixed-point number as the file should read it: "60.00" is written 60,
// "59.940" 59.94.
inline QString trimZeros(QString text)
{
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

inline QString trimNumber(double x)
{
    return trimZeros(QString::number(x, 'f', 2));
}

// A number as the player reads it: the interface language's decimal point,
// no digit grouping, trailing zeros dropped ("0,24" in German, "0.9").
inline QString shownNumber(double x, int decimals = 2)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(x, 'f', decimals);
    if (text.contains(locale.decimalPoint())) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(locale.decimalPoint()))
            text.chop(locale.decimalPoint().size());
    }
    return text;
}

// The number box of every page. It shows numbers in the interface language
// and takes typed ones in the only forms that cannot be misread: digits with
// at most one decimal point, which is the language's own or ".". The help,
// the Advanced table and the file all write "75.5", and a stock box in
// German reads that dot as a digit group and makes it 755. A digit group
// separator is never read, so "1,234.5" is no number in any language; a text
// that is no number leaves the value as it was. Too many decimals are
// rounded, a number out of range is clamped.
class NumberBox : public QDoubleSpinBox
{
public:
    // Read when typing ends, not at every key: a text on its way to being
    // no number ("1,234" before ".5") must not replace the value it falls
    // back to.
    explicit NumberBox(QWidget *parent = nullptr)
        : QDoubleSpinBox(parent)
    {
        setKeyboardTracking(false);
    }

    QValidator::State validate(QString &input, int &) const override
    {
        const QString t = bare(input);
        if (!specialValueText().isEmpty() && input == specialValueText())
            return QValidator::Acceptable;
        const QString point = locale().decimalPoint();
        const QString group = locale().groupSeparator();
        for (const QChar c : t) {
            // A separator or a sign is kept while typing so that what shows
            // is what was typed; anything else could never be a number.
            if (!c.isDigit() && !c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char(',')
                && c != QLatin1Char('-') && c != QLatin1Char('+') && !point.contains(c) && !group.contains(c)
                && !locale().negativeSign().contains(c) && c != QChar(0x2212) && c != QChar(0x200E)
                && c != QChar(0x200F) && c != QChar(0x061C))
                return QValidator::Invalid;
        }
        double x = 0;
        if (!read(t, &x))
            return QValidator::Intermediate;
        return x >= minimum() && x <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString &input) const override
    {
        double x = 0;
        if (read(bare(input), &x))
            input = prefix() + textFromValue(std::clamp(x, minimum(), maximum())) + suffix();
    }

    double valueFromText(const QString &text) const override
    {
        double x = 0;
        if (!read(bare(text), &x))
            return minimum();
        return x;
    }

private:
    QString bare(QString text) const
    {
        if (!prefix().isEmpty() && text.startsWith(prefix()))
            text.remove(0, prefix().size());
        if (!suffix().isEmpty() && text.endsWith(suffix()))
            text.chop(suffix().size());
        return text.trimmed();
    }

    // Digits, one optional sign in front, at most one decimal point. The
    // digits may be any script's (the box shows Persian or Devanagari ones
    // in such a locale, and must read back what it shows), and the marks
    // that keep a number's direction in right-to-left text are no part of it.
    bool read(const QString &text, double *x) const
    {
        const QString point = locale().decimalPoint();
        const QString minus = locale().negativeSign();
        QString plain;
        plain.reserve(text.size());
        bool digits = false;
        bool decimal = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C))
                continue;
            if (c.isDigit() && c.digitValue() >= 0 && c.digitValue() <= 9) {
                digits = true;
                plain += QLatin1Char(char('0' + c.digitValue()));
            } else if ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212) || minus == c)
                       && plain.isEmpty() && !digits) {
                plain += c == QLatin1Char('+') ? QLatin1Char('+') : QLatin1Char('-');
            } else if (c == QLatin1Char('.') || (point.size() == 1 && c == point.at(0))) {
                if (decimal)
                    return false;
                decimal = true;
                plain += QLatin1Char('.');
            } else {
                return false;
            }
        }
        if (!digits)
            return false;
        bool ok = false;
        const double v = plain.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        *x = v;
        return true;
    }
};

// A text typed or pasted into a one-line field, as one line. The file has no
// escapes, so a pasted line break would end the entry and start another one.
inline QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Two widgets side by side in one form field.
inline QWidget *pair(QWidget *a, QWidget *b)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(a);
    layout->addSpacing(SettingsPage::trailingGap(a));
    layout->addWidget(b);
    return w;
}

// A field and its help button, kept together at the left.
inline QWidget *withHelp(QWidget *field, QWidget *help)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(field);
    layout->addSpacing(SettingsPage::trailingGap(field));
    layout->addWidget(help, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return w;
}

// A page's one-line introduction with a help button of its own: the text is
// about a group of rows, so the button is not one of the settings' buttons.
inline QWidget *introRow(const Setting &about)
{
    QLabel *note = SettingsPage::note(about.description + QLatin1Char('\n') + SettingsPage::helpHint());
    note->setWordWrap(false);
    return withHelp(note, new InfoButton(HelpText::popover(about, false), HelpText::popover(about, true)));
}

// A switch with a help button and a button of its own. inner receives the
// switch and help part, so that callers can give several such rows one width
// and line their buttons up.
inline QWidget *switchRow(QCheckBox *box, QWidget *help, QPushButton *button, QWidget **inner)
{
    QWidget *left = withHelp(box, help);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(left);
    layout->addWidget(button);
    layout->addStretch(1);
    if (inner)
        *inner = left;
    return row;
}

// A box with one OK button whose text is shown as plain text: it carries file
// names, disc titles and error strings, and one that looks like markup must
// never be rendered as such.
inline void plainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The controller-shaped grid of group boxes both binding pages lay their rows
// in. forms receives each group's form, keyed by the untranslated group name.
inline QGridLayout *bindingGrid(QHash<QString, QFormLayout *> &forms,
                                const QList<std::pair<QString, std::pair<int, int>>> &groups)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    for (const auto &group : groups) {
        auto *box = new QGroupBox(Schema::groupLabel(group.first));
        auto *form = new QFormLayout(box);
        form->setHorizontalSpacing(8);
        form->setVerticalSpacing(6);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms.insert(group.first, form);
        grid->addWidget(box, group.second.first, group.second.second);
    }
    return grid;
}

// Greys the fields that mean nothing while the switch is off, and the row
// labels of those that have one. Their values stay, and are saved as they
// stand.
inline void followSwitch(QCheckBox *box, const QList<QWidget *> &fields)
{
    QList<QWidget *> greyed = fields;
    for (QWidget *field : fields) {
        for (QWidget *w = field; w->parentWidget(); w = w->parentWidget()) {
            if (auto *form = qobject_cast<QFormLayout *>(w->parentWidget()->layout())) {
                if (QWidget *label = form->labelForField(w))
                    greyed << label;
                break;
            }
        }
    }
    const auto follow = [greyed](bool on) {
        for (QWidget *w : greyed)
            w->setEnabled(on);
    };
    QObject::connect(box, &QCheckBox::toggled, box, follow);
    follow(box->isChecked());
}

// One width for the label columns of the forms of a binding grid, so that
// their fields line up whichever label is longest in the language shown.
inline void alignLabels(const QHash<QString, QFormLayout *> &forms)
{
    QList<QWidget *> labels;
    int width = 0;
    for (QFormLayout *form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole);
            if (item && item->widget()) {
                labels << item->widget();
                width = std::max(width, item->widget()->sizeHint().width());
            }
        }
    }
    for (QWidget *label : labels)
        label->setMinimumWidth(width);
}

} // namespace PageTools

#endif
