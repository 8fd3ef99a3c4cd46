/*
 * Builds the Display tab from the schema entries of Schema::display(), each looked up by key. Most
 * settings are plain menus and switches made by addChoice and addSwitch. Three get paired widgets
 * instead (a preset menu with a scale box, a checkbox with a rate box, a ratio menu with a text
 * field), each registered through registerControl with a getter that forms the stored text and a
 * setter that reads it back. Those setters pick a menu entry from the file's text and fall back to
 * Custom when nothing matches. Lambdas share state through captured widgets and a shared custom
 * scale.
 */
#include "ui/window/mainwindow.h"

#include "paths/steamdeck.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <memory>

using PageTools::pair;
using PageTools::trimNumber;
using PageTools::trimZeros;

namespace {

// One preset: the size it names and an optional tag; a null tag leaves the bare size in the menu.
struct Resolution
{
    int width;
    int height;
    const char *tag;
};

// Preset render sizes; each is stored as its height over the console's rows.
const Resolution kResolutions[] = {
    {640, 448, "GameCube"},
    {854, 480, "480p"},
    {960, 540, "540p"},
    {1024, 576, "576p"},
    {1280, 720, "720p"},
    {1366, 768, nullptr},
    {1280, 800, "Steam Deck"},
    {1600, 900, "900p"},
    {1920, 1080, "1080p"},
    {1920, 1200, nullptr},
    {2560, 1440, "1440p"},
    {2560, 1600, nullptr},
    {3200, 1800, nullptr},
    {3840, 2160, "4K"},
    {5120, 2880, "5K"},
};

// The port scales the console's 448 rows.
const int kConsoleRows = 448;

// Marks the "Custom…" entry of a preset menu. A control character, so that no
// value read from the file can be mistaken for it.
const QString kCustomChoice = QChar(0x0001) + QStringLiteral("custom");

// Empty but not null: a null value means "no such control" to valueByKey.
const QString kUnset = QStringLiteral("");

// Gives the text stored for a preset, to three decimals: 720/448 = 1.6071… gives 1.607.
QString scaleText(double scale)
{
    return trimZeros(QString::number(scale, 'f', 3));
}

// {1280, 720, "720p"} gives 1280×720 (720p); {1366, 768, nullptr} gives just 1366×768.
QString menuText(const Resolution &r)
{
    const QString size = QStringLiteral("%1×%2").arg(r.width).arg(r.height);
    return r.tag ? QStringLiteral("%1 (%2)").arg(size, QLatin1String(r.tag)) : size;
}

// toDouble also takes "inf" and "nan"; neither is a scale or a rate.
bool readNumber(const QString &text, double *x)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *x = v;
    return true;
}

// Compares at the precision scaleText writes: 1.6071 rounds to 1607 like the 720p preset, while
// 1.6076 rounds to 1608 and matches none.
bool sameThousandth(double a, double b)
{
    // Far outside every preset; also keeps llround within range.
    if (std::fabs(a) > 1e6 || std::fabs(b) > 1e6)
        return false;
    return std::llround(a * 1000.0) == std::llround(b * 1000.0);
}

// Falls back to the list's first entry when no key matches, so the list must not be empty.
const Setting &byKey(const QList<Setting> &list, const QString &key)
{
    for (const Setting &s : list) {
        if (s.key == key)
            return s;
    }
    return list.first();
}

} // namespace

QWidget *MainWindow::buildDisplayTab()
{
    const QList<Setting> &display = Schema::display();
    auto *page = new SettingsPage;

    page->beginSection(tr("Resolution and quality"));
    {
        const Setting &s = byKey(display, QStringLiteral("res_scale"));
        auto *menu = new QComboBox;
        menu->setObjectName(QStringLiteral("resolutionMenu"));
        // The getter and setter below rely on this order: Automatic first with empty data, then
        // one scale text per preset, Custom last.
        menu->addItem(PortIsSteamDeck() ? tr("Automatic (Steam Deck, 1280×800)") : tr("Automatic (follows the window)"),
                      kUnset);
        for (const Resolution &r : kResolutions)
            menu->addItem(menuText(r), scaleText(double(r.height) / kConsoleRows));
        menu->addItem(tr("Custom…"), kCustomChoice);

        auto *box = new PageTools::NumberBox;
        box->setObjectName(QStringLiteral("scaleBox"));
        // 0.5 to 7.0 spans 224 to 3136 rows, room for the 5K preset's 2880/448 ≈ 6.429.
        box->setRange(0.5, 7.0);
        box->setSingleStep(0.05);
        box->setDecimals(3);
        box->setValue(2.0);
        box->setSuffix(QStringLiteral("×"));
        box->setEnabled(false);

        page->addSetting(s.label, pair(menu, box), infoFor(s));
        QLabel *note = SettingsPage::note(QString());
        note->setObjectName(QStringLiteral("resolutionNote"));
        note->hide();
        page->addFieldNote(note);

        // Enables the box only for Custom and picks the note; a custom 2.0 reads "Renders 896
        // rows."
        auto sync = [menu, box, note] {
            const bool custom = menu->currentData().toString() == kCustomChoice;
            box->setEnabled(custom);
            if (custom)
                note->setText(tr("Renders %1 rows.").arg(std::lround(box->value() * kConsoleRows)));
            else
                note->setText(tr("The height is exact. The width follows the aspect ratio."));
            note->setVisible(menu->currentIndex() > 0);
        };
        // The box shows what Save writes: a preset's scale, nothing for
        // Automatic, and for Custom the scale last typed or picked.
        auto customScale = std::make_shared<double>(box->value());
        // Puts in the box the scale the current choice stands for, with its signals blocked so
        // nothing is marked dirty; for Custom, the value the box accepted is kept as the custom
        // scale.
        auto showScale = [menu, box, customScale] {
            const QSignalBlocker quiet(box);
            const QString data = menu->currentData().toString();
            if (data.isEmpty()) {
                // A blank special text: the box reads as empty at its minimum.
                box->setSpecialValueText(QStringLiteral(" "));
                box->setValue(box->minimum());
                return;
            }
            box->setSpecialValueText(QString());
            box->setValue(data == kCustomChoice ? *customScale : data.toDouble());
            *customScale = data == kCustomChoice ? box->value() : *customScale;
        };
        // Runs before showScale, so the box still shows the previous choice: an empty special text
        // means that was a preset, not Automatic's blank minimum.
        connect(menu, &QComboBox::currentIndexChanged, this, [this, menu, box, customScale, showScale, sync] {
            // Custom after a preset starts from the preset's scale.
            if (menu->currentData().toString() == kCustomChoice && box->specialValueText().isEmpty())
                *customScale = box->value();
            showScale();
            sync();
            setDirty(true);
        });
        // Only while Custom is chosen does a typed or stepped value become the remembered custom
        // scale.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, menu, customScale, sync](double value) {
            if (menu->currentData().toString() == kCustomChoice)
                *customScale = value;
            sync();
            setDirty(true);
        });

        // Getter: Automatic writes kUnset, a preset its scale text, Custom the box's value through
        // scaleText.
        registerControl(
            s,
            [menu, box] {
                const QString data = menu->currentData().toString();
                return data == kCustomChoice ? scaleText(box->value()) : data;
            },
            [menu, box, customScale, showScale, sync](const QString &v) {
                // Empty picks Automatic; a number equal to a preset to the thousandth picks it;
                // another number picks Custom, clamped, so 9 becomes 7; text that is no number
                // also picks Custom and keeps the last custom scale.
                const QString t = v.trimmed();
                const int custom = menu->count() - 1;
                int index = custom;
                double x = 0;
                if (t.isEmpty()) {
                    index = 0;
                } else if (readNumber(t, &x)) {
                    for (int i = 1; i < custom; ++i) {
                        if (sameThousandth(menu->itemData(i).toString().toDouble(), x)) {
                            index = i;
                            break;
                        }
                    }
                    if (index == custom)
                        *customScale = std::clamp(x, box->minimum(), box->maximum());
                }
                {
                    // Blocked so reading the file does not run the change handler and mark the
                    // window dirty; showScale and sync run by hand instead.
                    const QSignalBlocker quiet(menu);
                    menu->setCurrentIndex(index);
                }
                showScale();
                sync();
            });
    }
    addChoice(page, byKey(display, QStringLiteral("msaa")));
    addChoice(page, byKey(display, QStringLiteral("aniso")));

    page->beginSection(tr("Frame pacing"));
    {
        const Setting &s = byKey(display, QStringLiteral("fps_limit"));
        auto *follow = new QCheckBox(tr("Follow my display"));
        follow->setObjectName(QStringLiteral("followBox"));
        auto *rate = new PageTools::NumberBox;
        rate->setObjectName(QStringLiteral("rateBox"));
        rate->setRange(0, 1000);
        rate->setDecimals(2);
        rate->setSingleStep(1);
        rate->setValue(60);
        rate->setSuffix(QStringLiteral(" Hz"));
        rate->setSpecialValueText(tr("No limit"));

        page->addSetting(s.label, pair(follow, rate), infoFor(s));
        connect(follow, &QCheckBox::toggled, rate, &QWidget::setDisabled);
        connect(follow, &QCheckBox::toggled, this, &MainWindow::markDirty);
        connect(rate, &QDoubleSpinBox::valueChanged, this, &MainWindow::markDirty);

        registerControl(
            s, [follow, rate] { return follow->isChecked() ? kUnset : trimNumber(rate->value()); },
            [follow, rate](const QString &v) {
                // Any text that is no finite number, the empty value included, means following the
                // display; a number sets the rate.
                double x = 0;
                const bool number = readNumber(v.trimmed(), &x);
                follow->setChecked(!number);
                if (number)
                    rate->setValue(x);
                // Needed even so: setChecked emits toggled only when the state changes.
                rate->setDisabled(follow->isChecked());
            });
    }
    addChoice(page, byKey(display, QStringLiteral("vsync")));

    page->beginSection(tr("Window"));
    {
        const Setting &s = byKey(display, QStringLiteral("aspect"));
        auto *menu = new QComboBox;
        menu->setObjectName(QStringLiteral("aspectMenu"));
        menu->addItem(tr("Match the window"), kUnset);
        // A ratio's text is its stored value, so findData finds a file's "4:3" directly.
        for (const char *ratio : {"16:9", "4:3", "21:9", "32:9"})
            menu->addItem(QLatin1String(ratio), QLatin1String(ratio));
        menu->addItem(tr("Custom…"), kCustomChoice);

        auto *field = new QLineEdit;
        field->setObjectName(QStringLiteral("ratioField"));
        field->setPlaceholderText(tr("width : height"));
        field->setEnabled(false);
        field->setMaximumWidth(140);

        page->addSetting(s.label, pair(menu, field), infoFor(s));
        connect(field, &QLineEdit::textChanged, this, &MainWindow::markDirty);
        connect(menu, &QComboBox::currentIndexChanged, this, [this, menu, field] {
            field->setEnabled(menu->currentData().toString() == kCustomChoice);
            setDirty(true);
        });

        registerControl(
            s,
            [menu, field] {
                const QString data = menu->currentData().toString();
                return data == kCustomChoice ? PageTools::oneLine(field->text()).trimmed() : data;
            },
            [menu, field](const QString &v) {
                // Empty picks Match the window; an exact listed ratio picks it and empties the
                // field; anything else, " 16:9" with its space included, goes to Custom as read.
                const int custom = menu->count() - 1;
                int index = v.isEmpty() ? 0 : menu->findData(v);
                if (index == custom)
                    index = -1;
                if (index >= 0) {
                    menu->setCurrentIndex(index);
                    field->clear();
                    field->setEnabled(false);
                    return;
                }
                menu->setCurrentIndex(custom);
                field->setEnabled(true);
                field->setText(v);
            });
    }

    {
        QComboBox *backend = addChoice(page, byKey(display, QStringLiteral("backend")));
        // Vulkan is what this system runs; the OpenGL renderers work but are
        // young; the rest belong to other systems.
        for (int i = 0; i < backend->count(); ++i) {
            const QString data = backend->itemData(i).toString();
            if (data.isEmpty() || data == QLatin1String("vulkan"))
                continue;
            // The OpenGL renderers stay selectable; other non-Vulkan backends are disabled below.
            if (data == QLatin1String("opengl") || data == QLatin1String("opengles")) {
                backend->setItemText(i, tr("%1 (experimental)").arg(backend->itemText(i)));
            } else {
                backend->setItemText(i, tr("%1 (not on this computer)").arg(backend->itemText(i)));
                // Qt::UserRole - 1 is the role QStandardItem keeps its flags in; 0 clears them, so
                // the entry shows but can't be chosen.
                backend->setItemData(i, 0, Qt::UserRole - 1);
            }
        }
    }
    addChoice(page, byKey(display, QStringLiteral("fullscreen")));
    addSwitch(page, byKey(display, QStringLiteral("pause_on_focus_lost")));

    page->finish();
    return page->scrollable();
}
