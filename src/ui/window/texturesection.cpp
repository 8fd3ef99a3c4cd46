/*
 * Builds the Game tab's texture-pack section: a textures switch, a pack list or pack menu, and a
 * dump switch, each bound by registerControl to one INI key so that loading and saving go through
 * text. The set functions split a value into a switch state plus a remembered folder or pack name
 * (texturesFolder, dumpPath, chosenPack), and the get functions rebuild the text from those.
 * updateTexturePacks rescans the folders on disk each time it runs and shows either a plain list
 * or a menu, with fillingPacks keeping its own refilling of the menu from counting as a user
 * choice. openFolder creates a folder and hands it to the desktop, or shows its path when nothing
 * can open it.
 */
#include "ui/window/mainwindow.h"

#include "paths/apppaths.h"
#include "paths/texturepacks.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only exactly one texture takes the singular text; 0 and 2 or more use the plural, with the count
// written in the current locale's digits.
QString packLine(const QString &name, int textures)
{
    // One pass over both arguments, so a pack named "%2" stays as it is.
    return textures == 1 ? MainWindow::tr("%1: 1 texture").arg(name)
                         : MainWindow::tr("%1: %2 textures").arg(name, QLocale().toString(textures));
}

} // namespace

void MainWindow::buildTextureSection(SettingsPage *page)
{
    page->beginSection(tr("Texture packs"));

    const Setting &textures = Schema::get(QStringLiteral("textures"));
    texturesBox = new QCheckBox(textures.switchText);
    auto *openTextures = new QPushButton(tr("Open Folder"));
    QWidget *texturesInner = nullptr;
    // switchRow fills texturesInner, which is read below to give both switch rows the same width,
    // so it must be set before that step.
    page->addSetting(textures.label, PageTools::switchRow(texturesBox, infoFor(textures), openTextures, &texturesInner),
                     nullptr);

    const Setting &pack = Schema::get(QStringLiteral("texture_pack"));
    packsLabel = SettingsPage::note(QString());
    packsLabel->setObjectName(QStringLiteral("texturePacks"));
    packsLabel->setTextFormat(Qt::PlainText);
    packBox = new QComboBox;
    packBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Below the texture row without a label of its own.
    packBox->setAccessibleName(pack.label);
    packRow = PageTools::withHelp(packBox, infoFor(pack));
    // The note and the menu row share one zero-margin column, and updateTexturePacks shows only
    // one of the two at a time.
    auto *packs = new QWidget;
    auto *packsLayout = new QVBoxLayout(packs);
    packsLayout->setContentsMargins(0, 0, 0, 0);
    packsLayout->setSpacing(0);
    packsLayout->addWidget(packsLabel);
    packsLayout->addWidget(packRow);
    page->addFieldNote(packs);

    const Setting &dump = Schema::get(QStringLiteral("texture_dump"));
    dumpBox = new QCheckBox(dump.switchText);
    auto *openDump = new QPushButton(tr("Open Folder"));
    QWidget *dumpInner = nullptr;
    page->addSetting(dump.label, PageTools::switchRow(dumpBox, infoFor(dump), openDump, &dumpInner), nullptr);

    // One width for both, so the two buttons line up.
    const int inner = std::max(texturesInner->sizeHint().width(), dumpInner->sizeHint().width());
    texturesInner->setMinimumWidth(inner);
    dumpInner->setMinimumWidth(inner);

    connect(texturesBox, &QCheckBox::toggled, this, [this] {
        updateTexturePacks();
        setDirty(true);
    });
    connect(packBox, &QComboBox::currentIndexChanged, this, [this] {
        // clear, addItem and setCurrentIndex inside updateTexturePacks all fire this signal;
        // without the guard, refilling the menu would overwrite chosenPack and mark the window
        // dirty.
        if (fillingPacks)
            return;
        // The "All packs" entry carries an empty string, so picking it clears chosenPack.
        chosenPack = packBox->currentData().toString();
        setDirty(true);
    });
    connect(dumpBox, &QCheckBox::toggled, this, &MainWindow::markDirty);
    connect(openTextures, &QPushButton::clicked, this,
            [this] { openFolder(AppPaths::modsFolder(userFolder(), QStringLiteral("textures"))); });
    connect(openDump, &QPushButton::clicked, this, [this] {
        // With no dump path set, the default folder under the user folder is used; a set path is
        // resolved against the game's folder.
        openFolder(dumpPath.isEmpty() ? userFolder() + QLatin1String("/texture_dumps")
                                      : gamePath(dumpPath));
    });

    registerControl(
        textures, [this] { return texturesBox->isChecked() ? texturesFolder : QStringLiteral("0"); },
        [this](const QString &value) {
            const bool on = PageTools::truthy(value);
            // A value PageTools counts as neither truthy nor falsy is kept as the extra folder and
            // also turns the switch on, because only a falsy value turns it off. For example, "1"
            // gives on with no folder, and "packs" gives on with texturesFolder "packs".
            texturesFolder = on || PageTools::falsy(value) ? QString() : value.trimmed();
            texturesBox->setChecked(!PageTools::falsy(value));
        });
    registerControl(
        pack, [this] { return chosenPack; },
        [this](const QString &value) {
            chosenPack = value.trimmed();
            // Refreshing here makes the menu reflect a loaded pack name at once, including one
            // that no scanned folder holds.
            updateTexturePacks();
        });
    registerControl(
        dump,
        [this] {
            if (!dumpBox->isChecked())
                return QStringLiteral("0");
            // The value is "0" when off, "1" when on with no path, and otherwise the path itself.
            // For example, "dumps" reads back as "dumps".
            return dumpPath.isEmpty() ? QStringLiteral("1") : dumpPath;
        },
        [this](const QString &value) {
            const QString v = value.trimmed();
            // Unlike textures, an empty dump value counts as off.
            const bool off = v.isEmpty() || PageTools::falsy(v);
            dumpPath = off || PageTools::truthy(v) ? QString() : v;
            dumpBox->setChecked(!off);
        });
}

// Rebuilds the pack list of the Game tab's texture section from disk; the
// window calls it on every activation, so packs added meanwhile show up.
void MainWindow::updateTexturePacks()
{
    // The labels exist only after buildTextureSection has run; a call made earlier does nothing.
    if (!packsLabel)
        return;

    // Three folders are scanned: the user folder's, the archive root's, and the extra folder named
    // by the textures value when it names one.
    QStringList folders{AppPaths::modsFolder(userFolder(), QStringLiteral("textures")),
                        AppPaths::modsFolder(AppPaths::archiveRoot(), QStringLiteral("textures"))};
    if (!texturesFolder.isEmpty())
        folders << gamePath(texturesFolder);

    QStringList lines;
    QMap<QString, int> totals;
    for (const QString &folder : std::as_const(folders)) {
        // A pack name found in two folders shows twice in the list but only once in the menu, with
        // its counts added together.
        for (const TexturePack &p : TexturePacks::scan(folder)) {
            lines << packLine(p.name, p.textures);
            // Loose textures are listed but cannot be chosen by name.
            if (p.path != folder)
                totals[p.name] += p.textures;
        }
    }
    packsLabel->setText(lines.isEmpty()
                            ? tr("No packs yet. Each pack goes in a folder of its own in the textures folder.")
                            : lines.join(QLatin1Char('\n')));

    // A single named pack with no saved choice keeps the plain list. Two or more named packs, or
    // any saved choice, switch to the menu.
    const bool menu = totals.size() > 1 || !chosenPack.isEmpty();
    packsLabel->setVisible(!menu);
    packRow->setVisible(menu);
    if (menu) {
        fillingPacks = true;
        packBox->clear();
        // The empty item data matches an empty texture_pack value.
        packBox->addItem(tr("All packs"), QString());
        // QMap iterates in key order, so menu entries are sorted by pack name.
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            packBox->addItem(packLine(it.key(), it.value()), it.key());
        // A saved pack missing from disk gets its own entry, so the menu can select it and saving
        // keeps the value.
        if (!chosenPack.isEmpty() && !totals.contains(chosenPack))
            packBox->addItem(tr("%1 (not found)").arg(chosenPack), chosenPack);
        // Index 0 ("All packs") is the fallback when no entry's data equals chosenPack.
        int current = 0;
        for (int i = 1; i < packBox->count(); ++i) {
            if (packBox->itemData(i).toString() == chosenPack)
                current = i;
        }
        packBox->setCurrentIndex(current);
        fillingPacks = false;
    }

    // The toggled handler calls this function, so the list and menu follow the switch.
    const bool on = texturesBox->isChecked();
    packsLabel->setEnabled(on);
    packRow->setEnabled(on);
}

void MainWindow::openFolder(const QString &path)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(path)) {
        PageTools::plainMessage(this, QMessageBox::Warning, tr("Texture packs"),
                                tr("Could not create %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // No file manager to hand it to, as on a bare system: the path, to copy.
    QMessageBox box(QMessageBox::Warning, tr("Texture packs"),
                    tr("No program could open the folder. It is here:\n\n%1")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, this);
    // Plain text keeps characters in the path from being read as markup, and the selection flags
    // let the user copy the path.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
