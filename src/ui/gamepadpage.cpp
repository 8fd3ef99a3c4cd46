/*
 * Builds the controller page of the settings window. An intro row with help comes first, then a
 * grid of button groups in which each GameCube button gets a menu of SDL button names. Every menu
 * and slider is handed to registerControl with a getter and a setter, so loading and saving the
 * file go through those lambdas rather than through the widgets directly. A second section holds
 * the stick swap and rumble switches and three sliders, whose file numbers SliderScale maps to
 * whole slider positions. A reset button puts the pad bindings and pad_ switches back to their
 * defaults, and any edit marks the window dirty.
 */
#include "ui/mainwindow.h"

#include "schema/schema.h"
#include "ui/bindingmenu.h"
#include "ui/infobutton.h"
#include "ui/pagetools.h"
#include "ui/settingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>
#include <cmath>

using PageTools::pair;
using PageTools::trimNumber;

namespace {

// The pad has no sticks of its own to bind: only buttons and the d-pad.
const QList<std::pair<QString, std::pair<int, int>>> kPadGroups = {
    {QStringLiteral("Face buttons"), {0, 0}},
    {QStringLiteral("Shoulders and Start"), {1, 0}},
    {QStringLiteral("D-pad"), {0, 1}},
};

// A slider edits a number in whole steps of 1/scale; position = value × scale.
struct SliderScale
{
    // Slider positions per unit of the stored number: with 100, a value of 0.25 sits at position
    // 25.
    double scale;
    QString suffix;

    QString text(int position) const
    {
        // Whole-unit sliders show the position in the user's locale, so rumble strength at 50 with
        // suffix "%" reads "50%".
        if (scale == 1)
            return QLocale().toString(position) + suffix;
        // Other scales divide back first: position 25 at scale 100 is shown as 0.25.
        return PageTools::shownNumber(position / scale) + suffix;
    }

    QString value(int position) const
    {
        // The text written to the file: a plain integer such as "50" at scale 1, otherwise the
        // divided number through trimNumber, so position 25 at scale 100 becomes 0.25.
        return scale == 1 ? QString::number(position) : trimNumber(position / scale);
    }
};

// The slider position for a value from the file, or false when the value is
// nothing the slider can show. toDouble takes "nan" and "inf" too; neither is
// a position, and a huge number is clamped before it can overflow the int.
bool positionFor(const QString &text, const SliderScale &s, const QSlider *slider, int *position)
{
    bool ok = false;
    const double x = text.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return false;
    // Adding 0.5 before the int cast rounds to the nearest position: "0.256" at scale 100 gives
    // 25.6 + 0.5 = 26.1, so 26. The clamp happens first, so "5" on a 0–90 slider becomes 90 and
    // the cast cannot overflow.
    const double p = std::clamp(x * s.scale + 0.5, double(slider->minimum()), double(slider->maximum()));
    *position = int(p);
    return true;
}

// Copies only what registerControl needs from a binding; the group is dropped and the description
// and choices stay empty.
Setting fromBinding(const Binding &b)
{
    Setting s;
    s.key = b.key;
    s.section = b.section;
    s.label = b.label;
    s.defaultValue = b.defaultValue;
    return s;
}

} // namespace

QWidget *MainWindow::buildGamepadPage()
{
    auto *page = new SettingsPage;

    page->beginSection(tr("Buttons"));
    {
        // introRow reads its description and technical note from a Setting, so one is built here
        // by hand rather than taken from Schema.
        const QString intro = tr("Choose which button on your controller each GameCube button should come from.");
        Setting s;
        s.key = QStringLiteral("pad_a");
        s.description = intro;
        s.technicalNote =
            tr("The names are SDL's, and they are positions on SDL's idea of a\n"
               "controller rather than whatever your own controller prints on itself:\n"
               "`a` is the bottom face button on every pad, wherever its label sits.\n\n"
               "There is nothing here to press because Qt has no controller API. Run the\n"
               "game with the pad probe switched on to see the bindings that are actually\n"
               "in force, which is also the answer to \"what are my controls\".");
        QWidget *introRow = PageTools::introRow(s);
        page->addNote(introRow);
        // setAreaHelp receives the InfoButton that introRow placed inside the row.
        setAreaHelp(page, introRow->findChild<InfoButton *>());
    }

    // bindingGrid fills this with one form per group name in kPadGroups, placed by each group's
    // number pair; the bindings below find their form by group name.
    QHash<QString, QFormLayout *> forms;
    {
        auto *grid = new QWidget;
        grid->setLayout(PageTools::bindingGrid(forms, kPadGroups));
        page->addBlock(grid);
    }

    for (const Binding &b : Schema::gamepadBindings()) {
        auto *menu = new QComboBox;
        menu->setObjectName(b.key);
        menu->setMinimumWidth(140);
        menu->setMaximumWidth(180);
        for (const QString &name : Schema::padButtonNames())
            menu->addItem(name, name);
        // findData gives -1 when the default is not among SDL's names, and index -1 leaves the
        // menu with nothing selected.
        menu->setCurrentIndex(menu->findData(b.defaultValue));
        menu->setAccessibleName(tr("%1, %2", "controller group, then the button in it")
                                    .arg(Schema::groupLabel(b.group), Schema::bindingLabel(b.label)));
        // Each gamepad binding's group must be one of kPadGroups' names, since value() gives a
        // null form for any other.
        forms.value(b.group)->addRow(Schema::bindingLabel(b.label), menu);
        connect(menu, &QComboBox::currentIndexChanged, this, &MainWindow::markDirty);

        // With nothing selected, currentData is an empty variant and the getter yields an empty
        // string.
        registerControl(
            fromBinding(b), [menu] { return menu->currentData().toString(); },
            [menu](const QString &value) {
                // Matching is on the item data and exact, so a value differing only in case is not
                // found here.
                for (int i = 0; i < menu->count(); ++i) {
                    if (menu->itemData(i).toString() == value) {
                        menu->setCurrentIndex(i);
                        return;
                    }
                }
                // Kept as read, so a name this list lacks survives a save.
                menu->addItem(tr("%1 (from the file)").arg(value), value);
                // Reading the same unknown name a second time finds the added item by its data, so
                // no duplicate entry is made.
                menu->setCurrentIndex(menu->count() - 1);
            });
        // A chosen empty value clears the menu through selectUnbound; any other value is routed
        // through setValueByKey with this binding's key rather than being set on the menu
        // directly.
        BindingMenu::install(menu, b.defaultValue, [menu] { return menu->currentData().toString(); },
                             [this, key = b.key, menu](const QString &value) {
                                 if (value.isEmpty())
                                     BindingMenu::selectUnbound(menu);
                                 else
                                     setValueByKey(key, value);
                             });
    }
    // Runs only after every binding row exists, so it sees all the labels of all groups.
    PageTools::alignLabels(forms);

    auto sliderRow = [this, page](const Setting &s, double minimum, double maximum, double scale,
                                  const QString &suffix) {
        const SliderScale units{scale, suffix};
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(s.key);
        // Range in positions, rounded: 0.95 × 100 is just under 95 in floating point, and adding
        // 0.5 keeps it from truncating to 94.
        slider->setRange(int(minimum * scale + 0.5), int(maximum * scale + 0.5));
        slider->setMinimumWidth(180);
        slider->setMaximumWidth(240);
        // An empty or unreadable default leaves the slider at its minimum.
        int start = slider->minimum();
        if (positionFor(s.defaultValue, units, slider, &start))
            slider->setValue(start);

        auto *label = new QLabel(units.text(slider->value()));
        label->setObjectName(s.key + QStringLiteral("Value"));
        const QFontMetrics metrics(label->font());
        // The label's width is fixed to the widest of the end values and "100%", so the slider
        // does not shift as the text changes.
        label->setFixedWidth(std::max({metrics.horizontalAdvance(units.text(slider->maximum())),
                                       metrics.horizontalAdvance(units.text(slider->minimum())),
                                       metrics.horizontalAdvance(QStringLiteral("100%"))}));

        // valueChanged also fires when the setter moves the slider, so the label follows values
        // loaded from the file.
        connect(slider, &QSlider::valueChanged, this, [this, label, units](int v) {
            label->setText(units.text(v));
            markDirty();
        });
        QWidget *field = pair(slider, label);
        page->addSetting(s.label, field, infoFor(s));
        registerControl(
            s, [slider, units] { return units.value(slider->value()); },
            [slider, units](const QString &value) {
                int position = 0;
                if (positionFor(value, units, slider, &position))
                    slider->setValue(position);
            });
        // The field is returned so that a switch can control it, as the rumble switch does below.
        return field;
    };

    page->beginSection(tr("Sticks and triggers"));
    addSwitch(page, Schema::get(QStringLiteral("pad_swap_sticks")));
    // Deadzone 0–0.9 becomes positions 0–90, and the trigger threshold 0.1–0.95 becomes 10–95.
    // Rumble strength uses scale 1 over 0–100 with a "%" suffix.
    sliderRow(Schema::get(QStringLiteral("pad_deadzone")), 0, 0.9, 100, QString());
    sliderRow(Schema::get(QStringLiteral("pad_trigger_threshold")), 0.1, 0.95, 100, QString());
    QCheckBox *rumble = addSwitch(page, Schema::get(QStringLiteral("pad_rumble")));
    QWidget *strength = sliderRow(Schema::get(QStringLiteral("pad_rumble_strength")), 0, 100, 1, QStringLiteral("%"));
    PageTools::followSwitch(rumble, {strength});

    {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 4, 0, 0);
        layout->addStretch(1);
        auto *reset = new QPushButton(tr("Reset Controller"));
        reset->setObjectName(QStringLiteral("resetController"));
        layout->addWidget(reset);
        page->addBlock(row);
        // keyboard and button_prompts share the input section but are not the
        // pad's to reset.
        connect(reset, &QPushButton::clicked, this, [this] {
            // Defaults are written through setValueByKey, so each control's registered setter
            // updates its widget.
            for (const Binding &b : Schema::gamepadBindings())
                setValueByKey(b.key, b.defaultValue);
            for (const Setting &s : Schema::inputSwitches()) {
                if (s.key.startsWith(QLatin1String("pad_")))
                    setValueByKey(s.key, s.defaultValue);
            }
            // The window is marked dirty even when every value already held its default.
            setDirty(true);
        });
    }

    page->finish();
    return page->scrollable();
}
