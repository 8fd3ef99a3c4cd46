/*
 * Builds the keyboard page: a switch for keyboard input, a help row, a grid of key-capture buttons
 * grouped by controller part, a red line for conflicts and a reset button. Each binding from
 * Schema::keyboardBindings gets its own button, registered as a control, so the window's load and
 * collect loops fill and read it by its key like any other setting. A capture and a pick from a
 * button's menu both mark the window dirty and recheck conflicts. The grid, conflict line and
 * reset button are handed to PageTools::followSwitch with the keyboard switch.
 */
#include "ui/window/mainwindow.h"

#include "schema/schema.h"
#include "ui/widgets/bindingmenu.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/keycapturebutton.h"
#include "input/keylayout.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QColor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

QWidget *MainWindow::buildKeyboardPage()
{
    auto *page = new SettingsPage;

    page->beginSection(QString());
    QCheckBox *keyboardSwitch = addSwitch(page, Schema::get(QStringLiteral("keyboard")));

    {
        // About every row, so it names no one key.
        Setting about;
        about.description = tr("Click a binding and press the key you want. Escape cancels.");
        about.technicalNote =
            tr("Bindings are stored as SDL scancode names, which are physical key\n"
               "positions rather than letters: what is stored is where the key sits,\n"
               "named as on a US layout, and each button shows it with your own\n"
               "layout's label. On AZERTY the key labelled A is stored as Q and shown\n"
               "as A; the game answers to that same key.\n"
               "\n"
               "Left and right Shift, Ctrl and Alt bind when pressed and released\n"
               "alone. Keys with no name, the Command and Menu keys and media keys\n"
               "are refused rather than guessed at. Where the system does not report\n"
               "key positions, the letter your layout types is stored instead.");
        QWidget *intro = PageTools::introRow(about);
        page->addFieldNote(intro);
        setAreaHelp(page, intro->findChild<InfoButton *>());
    }

    // bindingGrid fills this with one form per group name; each binding's row is added to
    // forms.value(b.group), so every binding's group must be one of the five names below.
    QHash<QString, QFormLayout *> forms;
    auto *gridHolder = new QWidget;
    gridHolder->setLayout(PageTools::bindingGrid(forms, {
                                                            {QStringLiteral("Face buttons"), {0, 0}},
                                                            {QStringLiteral("Shoulders and Start"), {1, 0}},
                                                            {QStringLiteral("D-pad"), {2, 0}},
                                                            {QStringLiteral("Control stick"), {0, 1}},
                                                            {QStringLiteral("C-stick"), {1, 1}},
                                                        }));
    page->addBlock(gridHolder);

    // Rows register in the schema's order, which is also the order in which loading fills them and
    // saving collects them.
    for (const Binding &b : Schema::keyboardBindings()) {
        auto *button = new KeyCaptureButton;
        button->setMinimumWidth(96);
        button->setMaximumWidth(150);
        button->setBinding(b.defaultValue);
        const QString label = Schema::bindingLabel(b.label);
        button->setToolTip(tr("Click, then press the key for %1.").arg(label));
        button->setSubject(
            tr("%1, %2", "controller group, then the button in it").arg(Schema::groupLabel(b.group), label));
        forms.value(b.group)->addRow(label, button);
        keyButtons.append(button);

        // A Setting is built from the binding's own fields, so that registerControl can index it
        // by key and loadIntoUi and collectFromUi treat it as they treat any other setting.
        Setting s;
        s.key = b.key;
        s.section = b.section;
        s.label = b.label;
        s.defaultValue = b.defaultValue;
        registerControl(
            s, [button] { return button->binding(); }, [button](const QString &value) { button->setBinding(value); });
        // Kept for F1: helpForFocus walks up from the focused widget and finds this text on the
        // button itself.
        Setting about = s;
        about.description = tr("The key for %1.").arg(Schema::bindingName(b));
        setControlHelp(button, about);
        connect(button, &KeyCaptureButton::bindingChanged, this, [this] {
            setDirty(true);
            updateConflicts();
        });
        // The menu takes the same path as a capture: the new value goes onto the button, then the
        // window is marked dirty and conflicts are recounted.
        BindingMenu::install(button, b.defaultValue, [button] { return button->binding(); },
                             [this, button](const QString &value) {
                                 button->setBinding(value);
                                 setDirty(true);
                                 updateConflicts();
                             });
    }
    // Run only once every row is in, so that all the forms' labels can be lined up together.
    PageTools::alignLabels(forms);

    // The text quotes key names, so it is kept as plain text and never read as markup.
    keyConflicts = new QLabel;
    keyConflicts->setWordWrap(true);
    keyConflicts->setTextFormat(Qt::PlainText);
    keyConflicts->setObjectName(QStringLiteral("keyConflicts"));
    SettingsPage::tint(keyConflicts, QColor(0xd6, 0x45, 0x45));
    page->addBlock(keyConflicts);
    // The conflict line names keys by the layout's labels.
    connect(KeyLayout::instance(), &KeyLayout::changed, this, &MainWindow::updateConflicts);

    auto *resetRow = new QWidget;
    auto *resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setContentsMargins(0, 4, 0, 0);
    resetLayout->addStretch(1);
    auto *reset = new QPushButton(tr("Reset Keyboard"));
    resetLayout->addWidget(reset);
    page->addBlock(resetRow);
    PageTools::followSwitch(keyboardSwitch, {gridHolder, keyConflicts, reset});
    // Defaults go through setValueByKey, the same setters used at loading, and the keyboard switch
    // is reset along with the keys; nothing is written until Save.
    connect(reset, &QPushButton::clicked, this, [this] {
        for (const Binding &b : Schema::keyboardBindings())
            setValueByKey(b.key, b.defaultValue);
        setValueByKey(QStringLiteral("keyboard"), Schema::get(QStringLiteral("keyboard")).defaultValue);
        updateConflicts();
        setDirty(true);
    });

    page->finish();
    return page->scrollable();
}
