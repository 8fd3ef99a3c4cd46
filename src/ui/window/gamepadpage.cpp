/*
 * Builds the controller settings page. It has menus that bind each GameCube button to an SDL
 * button name, switches and sliders for the sticks, triggers and rumble, and a button that resets
 * all of them. Every control is registered with registerControl through a getter and a setter on
 * its text value, so the window loads and saves it through those, and user edits mark the window
 * dirty. When built with PM_SDL, PadInput also drives the page: capture buttons that bind by
 * pressing, row labels lit while their button is held, live stick and trigger views that follow
 * the sliders, and a rumble test that stops when the page is hidden.
 */
#include "ui/window/mainwindow.h"

#include "disc/discimage.h"
#include "schema/schema.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/bindingmenu.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

#if PM_SDL
#include "config/inifile.h"
#include "ui/widgets/infobutton.h"
#include "input/padinput.h"
#include "ui/widgets/padwidgets.h"

#include <QCheckBox>
#include <QVBoxLayout>
#endif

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
    // Slider positions per unit of the value: 100 gives steps of 0.01, and 1 gives whole numbers.
    double scale;
    // When set, the label shows the position itself as a percentage, ignoring scale.
    bool percent;

    // The text of the label beside the slider, formatted for the user's locale.
    QString text(int position) const
    {
        if (percent)
            return MainWindow::tr("%1%", "a percentage; some languages put a space before the sign")
                .arg(QLocale().toString(position));
        if (scale == 1)
            return QLocale().toString(position);
        return PageTools::shownNumber(position / scale);
    }

    // The text stored in the file. With scale 100, position 25 becomes trimNumber(0.25).
    QString value(int position) const
    {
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
    // Adding 0.5 rounds to the nearest position, so "0.25" at scale 100 gives 25.5, which
    // truncates to 25. Clamping happens in double, before the int conversion.
    const double p = std::clamp(x * s.scale + 0.5, double(slider->minimum()), double(slider->maximum()));
    *position = int(p);
    return true;
}

// Copies only the key, section, label and default into a Setting, so a binding can use the
// setting-based help and registration.
Setting fromBinding(const Binding &b)
{
    Setting s;
    s.key = b.key;
    s.section = b.section;
    s.label = b.label;
    s.defaultValue = b.defaultValue;
    return s;
}

#if PM_SDL
// Runs a function each time the watched widget is hidden.
class HideWatch : public QObject
{
public:
    // Parented to the watched widget, so the watcher is deleted along with it.
    HideWatch(QWidget *watched, std::function<void()> onHide)
        : QObject(watched)
        , onHide(std::move(onHide))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            onHide();
        // The event is passed on untouched; the watcher only observes.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onHide;
};

// A live-test view with its caption under it.
QWidget *captioned(QWidget *view, const QString &caption)
{
    // No margins, so the caption sits directly under the view with two pixels between them.
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view, 0, Qt::AlignHCenter);
    QLabel *label = SettingsPage::note(caption);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    return w;
}
#endif

} // namespace

// Returns the page wrapped for scrolling. Sections are added in the order they appear on screen:
// buttons, sticks and triggers, then, with PM_SDL, the live test and finally the reset row.
QWidget *MainWindow::buildGamepadPage()
{
    auto *page = new SettingsPage;

    page->beginSection(tr("Buttons"));
    {
        const QString intro = tr("Choose which button on your controller each GameCube button should come from.");
        // About every row, so it names no one button.
        Setting s;
        s.description = intro;
        s.technicalNote =
            tr("The names are SDL's, and they are positions on SDL's idea of a\n"
               "controller rather than whatever your own controller prints on itself:\n"
               "`a` is the bottom face button on every pad, wherever its label sits.\n\n"
               "With a pad connected, the button beside a menu binds the next button\n"
               "you press on it, and each row lights up while the button it names is\n"
               "held.");
        QWidget *introRow = PageTools::introRow(s);
        page->addNote(introRow);
        // The intro row's info button becomes the help shown for the page as a whole.
        setAreaHelp(page, introRow->findChild<InfoButton *>());
    }

#if PM_SDL
    // The pads SDL sees, named as SDL names them; the line is filled once
    // the page is first shown and SDL has started.
    PadInput *pads = this->pads;
    QLabel *padLine = SettingsPage::note(QString());
    padLine->setObjectName(QStringLiteral("padLine"));
    // Plain text, because the pad names shown here come from the devices themselves.
    padLine->setTextFormat(Qt::PlainText);
    page->addNote(padLine);
    {
        // The console convention, so that a player on the couch can find it.
        QLabel *drive = SettingsPage::note(
            tr("A controller also drives this whole window: the d-pad or left stick moves up and down and changes "
               "a setting left and right; A chooses, B goes back; L1 and R1 change tabs; Y shows a setting's "
               "help; X clears or resets a binding; Start saves. A is the bottom face button on every pad."));
        drive->setObjectName(QStringLiteral("padDriveNote"));
        page->addNote(drive);
    }
    QList<PadCaptureButton *> captureButtons;
    // Each pad menu with its row's label, lit while its button is held.
    QList<std::pair<QComboBox *, QWidget *>> heldRows;
#endif

    // Filled by bindingGrid with one form per group name in kPadGroups. Each binding row goes into
    // the form of its group.
    QHash<QString, QFormLayout *> forms;
    {
        auto *grid = new QWidget;
        grid->setLayout(PageTools::bindingGrid(forms, kPadGroups));
        page->addBlock(grid);
    }

    for (const Binding &b : Schema::gamepadBindings()) {
        auto *menu = new QComboBox;
        menu->setObjectName(b.key);
        // As narrow as the longest name allows: two groups side by side fit a
        // 640-pixel screen in every language.
        menu->setMinimumWidth(128);
        menu->setMaximumWidth(180);
        // Each item's data is the SDL name itself; the data, not the shown text, is what gets
        // saved.
        for (const QString &name : Schema::padButtonNames())
            menu->addItem(name, name);
        // If the default is not among the names, findData gives -1 and the menu starts with
        // nothing selected.
        menu->setCurrentIndex(menu->findData(b.defaultValue));
        menu->setAccessibleName(tr("%1, %2", "controller group, then the button in it")
                                    .arg(Schema::groupLabel(b.group), Schema::bindingLabel(b.label)));
        QWidget *field = menu;
#if PM_SDL
        {
            auto *capture = new PadCaptureButton(pads);
            capture->setObjectName(b.key + QStringLiteral("Detect"));
            capture->setAccessibleName(tr("Detect by pressing: %1").arg(menu->accessibleName()));
            // A captured name is selected only when the menu lists it. Otherwise the capture is
            // dropped.
            connect(capture, &PadCaptureButton::captured, menu, [menu](const QString &name) {
                const int i = menu->findData(name);
                if (i >= 0)
                    menu->setCurrentIndex(i);
            });
            field = PageTools::withHelp(menu, capture);
            captureButtons << capture;
        }
#endif
        forms.value(b.group)->addRow(Schema::bindingLabel(b.label), field);
        {
            Setting about = fromBinding(b);
            about.description = tr("The controller button for %1.").arg(Schema::bindingName(b));
            setControlHelp(field, about);
        }
        Accessibility::nameRow(qobject_cast<QLabel *>(forms.value(b.group)->labelForField(field)), field);
#if PM_SDL
        if (QWidget *label = forms.value(b.group)->labelForField(field)) {
            // Room around the letter, so that a lit label reads as a lit row.
            label->setContentsMargins(4, 0, 4, 0);
            // Only rows whose label was found can light up while their button is held.
            heldRows.append({menu, label});
        }
#endif
        connect(menu, &QComboBox::currentIndexChanged, this, &MainWindow::markDirty);

        // The getter returns the selected item's data. The setter selects a listed name, marks an
        // empty value as unbound, and otherwise adds an item for the unknown name.
        registerControl(
            fromBinding(b), [menu] { return menu->currentData().toString(); },
            [menu](const QString &value) {
                // However it became empty, an empty binding reads as one.
                if (value.isEmpty()) {
                    BindingMenu::selectUnbound(menu);
                    return;
                }
                for (int i = 0; i < menu->count(); ++i) {
                    if (menu->itemData(i).toString() == value) {
                        menu->setCurrentIndex(i);
                        return;
                    }
                }
                // Kept as read, so a name this list lacks survives a save.
                menu->addItem(tr("%1 (from the file)").arg(value), value);
                menu->setCurrentIndex(menu->count() - 1);
            });
        // Values chosen through BindingMenu go through setValueByKey rather than straight to the
        // menu, except that an empty value selects unbound directly.
        BindingMenu::install(menu, b.defaultValue, [menu] { return menu->currentData().toString(); },
                             [this, key = b.key, menu](const QString &value) {
                                 if (value.isEmpty())
                                     BindingMenu::selectUnbound(menu);
                                 else
                                     setValueByKey(key, value);
                             });
    }
    PageTools::alignLabels(forms);

    // Adds one slider row and registers it. The range is the bounds times scale, rounded, so 0 to
    // 0.9 at scale 100 becomes positions 0 to 90. The field is returned so that a switch can
    // enable and disable it.
    auto sliderRow = [this, page](const Setting &s, double minimum, double maximum, double scale, bool percent) {
        const SliderScale units{scale, percent};
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(s.key);
        slider->setRange(int(minimum * scale + 0.5), int(maximum * scale + 0.5));
        slider->setMinimumWidth(180);
        slider->setMaximumWidth(240);
        // If the default cannot be read, the slider keeps its minimum position.
        int start = slider->minimum();
        if (positionFor(s.defaultValue, units, slider, &start))
            slider->setValue(start);

        auto *label = new QLabel(units.text(slider->value()));
        label->setObjectName(s.key + QStringLiteral("Value"));
        const QFontMetrics metrics(label->font());
        // The label is as wide as the widest of the minimum, the maximum and "100%". Its width
        // stays fixed while the value changes, so the row does not shift.
        label->setFixedWidth(std::max({metrics.horizontalAdvance(units.text(slider->maximum())),
                                       metrics.horizontalAdvance(units.text(slider->minimum())),
                                       metrics.horizontalAdvance(SliderScale{1, true}.text(100))}));

        // A reader would say the slider's step; the text shown is the value.
        slider->setAccessibleDescription(label->text());
        connect(slider, &QSlider::valueChanged, this, [this, slider, label, units](int v) {
            label->setText(units.text(v));
            slider->setAccessibleDescription(label->text());
            markDirty();
        });
        QWidget *field = pair(slider, label);
        page->addSetting(s.label, field, infoFor(s));
        // A value from the file that is not a finite number leaves the slider where it is.
        registerControl(
            s, [slider, units] { return units.value(slider->value()); },
            [slider, units](const QString &value) {
                int position = 0;
                if (positionFor(value, units, slider, &position))
                    slider->setValue(position);
            });
        return field;
    };

    page->beginSection(tr("Sticks and triggers"));
    addSwitch(page, Schema::get(QStringLiteral("pad_swap_sticks")));
    sliderRow(Schema::get(QStringLiteral("pad_deadzone")), 0, 0.9, 100, false);
    sliderRow(Schema::get(QStringLiteral("pad_trigger_threshold")), 0.1, 0.95, 100, false);
    QCheckBox *rumble = addSwitch(page, Schema::get(QStringLiteral("pad_rumble")));
    // Rumble strength is a whole percentage from 0 to 100: scale 1 with the percent label.
    QWidget *strength = sliderRow(Schema::get(QStringLiteral("pad_rumble_strength")), 0, 100, 1, true);
    // The strength row follows the rumble switch.
    PageTools::followSwitch(rumble, {strength});

#if PM_SDL
    {
        // The live test: shown only while a pad is connected.
        auto *live = new QWidget;
        live->setObjectName(QStringLiteral("padTest"));
        auto *row = new QHBoxLayout(live);
        row->setContentsMargins(0, 8, 0, 0);
        row->setSpacing(14);
        auto *leftStick = new StickView;
        leftStick->setObjectName(QStringLiteral("leftStick"));
        auto *rightStick = new StickView;
        rightStick->setObjectName(QStringLiteral("rightStick"));
        auto *leftTrigger = new TriggerBar;
        leftTrigger->setObjectName(QStringLiteral("leftTrigger"));
        auto *rightTrigger = new TriggerBar;
        rightTrigger->setObjectName(QStringLiteral("rightTrigger"));
        row->addWidget(captioned(leftTrigger, tr("L", "left trigger")));
        row->addWidget(captioned(leftStick, tr("Left stick")));
        row->addWidget(captioned(rightStick, tr("Right stick")));
        row->addWidget(captioned(rightTrigger, tr("R", "right trigger")));
        auto *rumbleButton = new QPushButton(tr("Test Rumble"));
        rumbleButton->setObjectName(QStringLiteral("testRumble"));
        row->addWidget(rumbleButton, 0, Qt::AlignVCenter);
        row->addStretch(1);
        live->hide();
        page->addBlock(live);

        // These are found by the object names sliderRow gave them, which are the setting keys.
        auto *deadZone = page->findChild<QSlider *>(QStringLiteral("pad_deadzone"));
        auto *threshold = page->findChild<QSlider *>(QStringLiteral("pad_trigger_threshold"));
        auto *strength = page->findChild<QSlider *>(QStringLiteral("pad_rumble_strength"));
        // The rumble checkbox is reached through its help button's parent. Without it, rumbleBox
        // is null and the test button stays disabled.
        InfoButton *rumbleHelp = helpButtons.value(IniFile::normalise(QStringLiteral("pad_rumble")));
        QCheckBox *rumbleBox = rumbleHelp ? rumbleHelp->parentWidget()->findChild<QCheckBox *>() : nullptr;

        // Positions are hundredths, so 15 becomes a dead zone of 0.15 on both sticks.
        auto followDeadZone = [leftStick, rightStick](int v) {
            leftStick->setDeadZone(v / 100.0);
            rightStick->setDeadZone(v / 100.0);
        };
        auto followThreshold = [leftTrigger, rightTrigger](int v) {
            leftTrigger->setThreshold(v / 100.0);
            rightTrigger->setThreshold(v / 100.0);
        };
        // Synced once here because valueChanged fires only on later changes.
        followDeadZone(deadZone->value());
        followThreshold(threshold->value());
        connect(deadZone, &QSlider::valueChanged, live, followDeadZone);
        connect(threshold, &QSlider::valueChanged, live, followThreshold);
        // The live test shows what the slider does: both stay in sight.
        for (QSlider *s : {deadZone, threshold}) {
            // actionTriggered fires for the user's own slider moves, not for values set by
            // loading, so only the user's edits scroll the view.
            connect(s, &QSlider::actionTriggered, live, [live, s] {
                if (live->isVisible()) {
                    SettingsPage::bringIntoView(live);
                    SettingsPage::bringIntoView(s);
                }
            });
        }

        auto updateRumble = [pads, rumbleBox, rumbleButton] {
            // The test needs a pad that can rumble and the rumble switch turned on.
            rumbleButton->setEnabled(pads->canRumble() && rumbleBox && rumbleBox->isChecked());
        };
        if (rumbleBox)
            connect(rumbleBox, &QCheckBox::toggled, live, updateRumble);
        connect(rumbleButton, &QPushButton::clicked, live, [pads, strength] {
            // A half-second rumble at the strength slider's fraction, for example 75 → 0.75.
            pads->rumble(strength->value() / 100.0, 500);
        });

        // Rebuilt whenever pads come or go. It updates the name line, shows the live test only
        // while a pad is connected, enables the capture buttons, and updates the rumble button.
        auto showPads = [=] {
            const QStringList names = pads->padNames();
            if (names.isEmpty()) {
                padLine->setText(tr("No controller connected: choose from the menus, or connect one to bind by pressing."));
                padLine->setForegroundRole(QPalette::PlaceholderText);
            } else {
                // A pad names itself: its name stays on this one line, whatever it holds.
                QStringList shown;
                for (const QString &name : names)
                    shown << DiscImage::oneLine(name);
                padLine->setText(tr("Connected: %1").arg(shown.join(QStringLiteral("; "))));
                padLine->setForegroundRole(QPalette::WindowText);
            }
            // Computed before setVisible, so the page scrolls to the test only when it goes from
            // hidden to shown.
            const bool appears = live->isHidden() && !names.isEmpty();
            live->setVisible(!names.isEmpty());
            if (appears && live->isVisible())
                SettingsPage::bringIntoView(live);
            for (PadCaptureButton *c : captureButtons) {
                // With no pad left, a capture in progress is ended and every capture button is
                // disabled.
                if (names.isEmpty())
                    c->endCapture();
                c->setEnabled(!names.isEmpty());
            }
            updateRumble();
        };
        // Mirrors the pad's axes in the views and lights each row whose selected button is held.
        auto showState = [=] {
            leftStick->setPosition(pads->axis(PadInput::LeftX), pads->axis(PadInput::LeftY));
            rightStick->setPosition(pads->axis(PadInput::RightX), pads->axis(PadInput::RightY));
            leftTrigger->setValue(pads->axis(PadInput::LeftTrigger));
            rightTrigger->setValue(pads->axis(PadInput::RightTrigger));
            QStringList held = pads->heldButtons();
            // A trigger counts as held at or above the threshold slider's value. It is added under
            // the names "lefttrigger" and "righttrigger" so that it can match a menu's data.
            if (pads->connected() && leftTrigger->value() >= leftTrigger->threshold())
                held << QStringLiteral("lefttrigger");
            if (pads->connected() && rightTrigger->value() >= rightTrigger->threshold())
                held << QStringLiteral("righttrigger");
            for (const auto &[menu, label] : heldRows) {
                const bool on = held.contains(menu->currentData().toString());
                // The "held" property remembers each label's state, so the palette is touched only
                // when that state changes.
                if (label->property("held").toBool() == on)
                    continue;
                label->setProperty("held", on);
                label->setAutoFillBackground(on);
                label->setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
                label->setForegroundRole(on ? QPalette::HighlightedText : QPalette::WindowText);
            }
        };
        // Called once now, so the page starts out matching the pads that are already connected.
        showPads();
        connect(pads, &PadInput::padsChanged, live, showPads);
        connect(pads, &PadInput::moved, live, showState);
        // A menu changed while its new button is held lights at once.
        for (const auto &row : heldRows)
            connect(row.first, &QComboBox::currentIndexChanged, live, showState);

        // A test rumble left playing would go on until the page is back (SDL
        // ends a timed rumble only while it reads that pad's events).
        new HideWatch(page, [pads] { pads->stopRumble(); });
    }
#endif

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
            // Restores every button binding and only the switches whose keys start with pad_, then
            // marks the window dirty even if nothing differed.
            for (const Binding &b : Schema::gamepadBindings())
                setValueByKey(b.key, b.defaultValue);
            for (const Setting &s : Schema::inputSwitches()) {
                if (s.key.startsWith(QLatin1String("pad_")))
                    setValueByKey(s.key, s.defaultValue);
            }
            setDirty(true);
        });
    }

    page->finish();
    // The page itself is finished first, then returned inside its scroll area.
    return page->scrollable();
}
