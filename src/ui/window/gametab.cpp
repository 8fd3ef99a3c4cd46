#include "ui/window/mainwindow.h"

#include "disc/discimage.h"
#include "paths/apppaths.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

const QString kRed = QStringLiteral("color: #d64545;");
const QString kGreen = QStringLiteral("color: #3f9142;");

// A note draws in the muted placeholder role, which a style sheet's colour
// only tints at half strength; a verdict in colour is drawn as plain text.
void setVerdict(QLabel *label, const QString &text, const QString &style)
{
    label->setText(text);
    label->setStyleSheet(style);
    label->setForegroundRole(style.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText);
}

void setBad(QLabel *label, const QString &text)
{
    setVerdict(label, text, kRed);
}

void setGood(QLabel *label, const QString &text)
{
    setVerdict(label, text, kGreen);
}

// Bytes that are not UTF-8 read as U+FFFD: such text names another file
// than the one picked, and saving it would write that other name.
bool namesAnotherFile(const QString &path)
{
    return path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

// Completes the game-data field as it is typed: folders, and files that are
// disc images. A path typed relative to the game folder, as the file holds
// it, completes there and stays relative.
class GamePathCompleter : public QCompleter
{
public:
    GamePathCompleter(QLineEdit *edit)
        : QCompleter(edit)
        , edit(edit)
    {
        auto *files = new QFileSystemModel(this);
        files->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
        QStringList images;
        for (const QString &pattern : DiscImage::nameFilters())
            images << pattern << pattern.toUpper();
        files->setNameFilters(images);
        files->setNameFilterDisables(false);
        files->setRootPath(QString());
        setModel(files);
        setCompletionMode(QCompleter::PopupCompletion);
        edit->setCompleter(this);
        // The model reads a folder only once asked for it, and the completer
        // asks one level per keystroke: the folder typed so far is read at
        // once, and the completer looks again when it has been.
        connect(edit, &QLineEdit::textEdited, this,
                [files](const QString &text) { files->index(QFileInfo(absolute(text)).path()); });
    }

    QStringList splitPath(const QString &path) const override { return QCompleter::splitPath(absolute(path)); }

    QString pathFromIndex(const QModelIndex &index) const override
    {
        const QString path = QCompleter::pathFromIndex(index);
        return relative(edit->text()) ? QDir(root()).relativeFilePath(path) : path;
    }

private:
    static bool relative(const QString &typed)
    {
        const QString t = typed.trimmed();
        return !t.isEmpty() && QDir::isRelativePath(QDir::fromNativeSeparators(t));
    }
    static QString root() { return AppPaths::archiveRoot(); }
    static QString absolute(const QString &typed) { return relative(typed) ? QDir(root()).filePath(typed) : typed; }

    QLineEdit *edit;
};

// The whole path in the field's tool tip when the field is too narrow for it.
class FullPathTip : public QObject
{
public:
    explicit FullPathTip(QLineEdit *edit)
        : QObject(edit)
        , edit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &FullPathTip::update);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            update();
        return false;
    }

private:
    void update()
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width()
            - edit->textMargins().left() - edit->textMargins().right() - 4;
        const QString text = edit->text();
        const bool cut = edit->fontMetrics().horizontalAdvance(text) > room;
        // A path may hold anything, markup included: shown as it is.
        edit->setToolTip(cut ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : QString());
    }

    QLineEdit *edit;
};

// Buttons with a note beside them, or under them when the row is too narrow
// for the note to be read beside them: the note never makes the page wider.
class ButtonsAndNote : public QWidget
{
public:
    ButtonsAndNote(const QList<QPushButton *> &buttons, QLabel *note)
        : note(note)
    {
        layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        layout->setContentsMargins(0, 2, 0, 0);
        layout->setSpacing(8);
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        for (QPushButton *b : buttons)
            rowLayout->addWidget(b, 0, Qt::AlignTop);
        rowLayout->addStretch(1);
        this->buttons = row;
        layout->addWidget(row, 0, Qt::AlignTop);
        // A note's width is what is left: it wraps, and never squeezes the buttons.
        QSizePolicy policy = note->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        note->setSizePolicy(policy);
        layout->addWidget(note, 1);
    }

    QSize minimumSizeHint() const override
    {
        const QSize beside = QWidget::minimumSizeHint();
        return QSize(std::min(beside.width(), buttons->minimumSizeHint().width()), beside.height());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Beside the buttons the note needs room for a few words a line.
        const int room = width() - buttons->sizeHint().width() - layout->spacing();
        const int wanted = std::max(note->minimumSizeHint().width(), note->fontMetrics().averageCharWidth() * 28);
        const auto direction = room >= wanted ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (layout->direction() != direction)
            layout->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout *layout;
    QWidget *buttons;
    QLabel *note;
};

QString releaseName(const QString &discId)
{
    if (discId.startsWith(QLatin1String("GZ8P")))
        return MainWindow::tr("Pellmell Kickabout (Europe)");
    if (discId.startsWith(QLatin1String("GZ8J")))
        return MainWindow::tr("Pellmell Derby (Japan)");
    if (discId.startsWith(QLatin1String("GZ8E")))
        return MainWindow::tr("Pellmell Derby (USA)");
    return discId;
}

} // namespace

QWidget *MainWindow::buildGameTab()
{
    auto *page = new SettingsPage;

    page->beginSection(tr("Game files"));
    const Setting &data = Schema::get(QStringLiteral("data"));
    dataEdit = new QLineEdit;
    dataEdit->setObjectName(QStringLiteral("dataEdit"));
    dataEdit->setPlaceholderText(tr("Found automatically"));
    // Narrow enough that the row fits a 640-pixel screen in every language; a
    // path too long for it is shown whole in the tool tip.
    dataEdit->setMinimumWidth(160);
    new GamePathCompleter(dataEdit);
    new FullPathTip(dataEdit);
    auto *imageButton = new QPushButton(tr("Disc Image…"));
    imageButton->setToolTip(tr("Play straight from your disc image."));
    auto *folderButton = new QPushButton(tr("Folder…"));
    folderButton->setToolTip(tr("Use a folder of files already extracted from the disc."));
    auto *dataField = new QWidget;
    auto *dataLayout = new QHBoxLayout(dataField);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(6);
    dataLayout->addWidget(dataEdit, 1);
    dataLayout->addWidget(imageButton);
    dataLayout->addWidget(folderButton);
    page->addSetting(data.label, dataField, infoFor(data));
    connect(imageButton, &QPushButton::clicked, this, &MainWindow::onChooseImage);
    connect(folderButton, &QPushButton::clicked, this, &MainWindow::onChooseFolder);

    // The verdict quotes disc titles and file names: never read as markup.
    dataStatus = SettingsPage::note(QString());
    dataStatus->setObjectName(QStringLiteral("dataStatus"));
    dataStatus->setTextFormat(Qt::PlainText);
    // A long ✗ message may be given more height than it needs: it starts
    // right under the field all the same, as a one-line ✓ does.
    dataStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->addFieldNote(dataStatus);

    extractButton = new QPushButton(tr("Extract Files…"));
    extractButton->setObjectName(QStringLiteral("extractFiles"));
    verifyButton = new QPushButton(tr("Verify…"));
    verifyButton->setObjectName(QStringLiteral("verifyDisc"));
    verifyButton->setToolTip(tr("Read the whole disc, check it, and show its CRC32, MD5 and SHA-1 to compare with a "
                                "list of good dumps."));
    extractRow = new ButtonsAndNote({extractButton, verifyButton},
                                    SettingsPage::note(tr("Optional. The game plays from the image as it is; "
                                                          "extracting copies its files into a folder, so the image "
                                                          "can be put away.")));
    extractRow->setObjectName(QStringLiteral("extractRow"));
    extractRow->hide();
    page->addFieldNote(extractRow);
    connect(extractButton, &QPushButton::clicked, this, &MainWindow::onExtract);
    connect(verifyButton, &QPushButton::clicked, this, &MainWindow::onVerify);

    // A path being typed is judged once typing pauses or the field is left,
    // so that it is not called missing at every key; a path put in whole
    // (loaded, chosen, completed) is judged at once.
    auto *typing = new QTimer(dataEdit);
    typing->setSingleShot(true);
    typing->setInterval(700);
    connect(typing, &QTimer::timeout, this, &MainWindow::updateDataState);
    connect(dataEdit, &QLineEdit::textChanged, this, [this, typing] {
        if (dataEdit->isModified() && dataEdit->hasFocus()) {
            typing->start();
        } else {
            typing->stop();
            updateDataState();
        }
        setDirty(true);
    });
    const auto typed = [this, typing] {
        if (typing->isActive()) {
            typing->stop();
            updateDataState();
        }
    };
    connect(dataEdit, &QLineEdit::returnPressed, this, typed);
    // Left by a click or Tab, also while its completions are open.
    connect(qApp, &QApplication::focusChanged, typing, [this, typed](QWidget *old, QWidget *now) {
        if (old == dataEdit && now != dataEdit)
            typed();
    });
    QLineEdit *edit = dataEdit;
    registerControl(
        data, [edit] { return edit->text().trimmed(); }, [edit](const QString &value) { edit->setText(value); });

    buildTextureSection(page);

    page->beginSection(tr("Options"));
    languageBox = addChoice(page, Schema::get(QStringLiteral("language")));
    languageNote = SettingsPage::note(QString());
    languageNote->setObjectName(QStringLiteral("languageNote"));
    page->addFieldNote(languageNote);
    addSwitch(page, Schema::get(QStringLiteral("unlock_all")));
    addSwitch(page, Schema::get(QStringLiteral("discord")));

    // Built by hand: the port's on-value is the word "menu", and "1" (the
    // compact heads-up form) shows as on too, so it is saved as "menu".
    const Setting &overlay = Schema::get(QStringLiteral("overlay"));
    auto *overlayBox = new QCheckBox(overlay.switchText);
    page->addSetting(overlay.label, overlayBox, infoFor(overlay));
    connect(overlayBox, &QCheckBox::toggled, this, &MainWindow::markDirty);
    registerControl(
        overlay, [overlayBox] { return overlayBox->isChecked() ? QStringLiteral("menu") : QStringLiteral("0"); },
        [overlayBox](const QString &value) {
            const QString v = value.trimmed();
            overlayBox->setChecked(!v.isEmpty() && v != QLatin1String("0"));
        });
    page->addFieldNote(
        SettingsPage::note(tr("The menu opens as soon as the game starts. F1 opens and closes it while you play.")));

    page->addBlock(buildAdvancedBox());
    page->finish();
    return page->scrollable();
}

void MainWindow::updateDataState()
{
    if (!dataEdit || !dataStatus)
        return;
    extractRow->hide();
    const QString text = dataEdit->text().trimmed();

    if (text.isEmpty()) {
        const QString found = AppPaths::findDataBesideGame(AppPaths::archiveRoot());
        if (found.isEmpty()) {
            setBad(dataStatus, tr("✗ There is no game disc beside the game, and it cannot start without one. "
                                  "Choose your disc image."));
            updateLanguageState(QString());
            return;
        }
        setVerdict(dataStatus, tr("The game will use %1, which is beside it.").arg(QFileInfo(found).fileName()),
                   QString());
        if (QFileInfo(found).isFile()) {
            // The image the game will use can be checked and extracted as one chosen.
            const DiscImage::Info disc = DiscImage::inspect(found);
            extractRow->setVisible(disc.usable);
            updateLanguageState(disc.gameId);
        } else {
            updateLanguageState(DiscImage::extractedGameId(found));
        }
        return;
    }

    // Resolved as the game resolves it: a relative path counts from the
    // game's folder, not from wherever this tool was started.
    const QString path = gamePath(text);
    const QFileInfo info(path);
    if (info.isFile()) {
        const DiscImage::Info disc = DiscImage::inspect(path);
        if (!disc.usable) {
            // By identity, so the reader's English never reaches the window.
            setBad(dataStatus, QStringLiteral("✗ ") + (disc.message.isEmpty() ? disc.error : disc.message.translated()));
            updateLanguageState(QString());
            return;
        }
        QString format = disc.format == QLatin1String("raw") ? QStringLiteral("ISO") : disc.format;
        if (disc.nkit)
            format += QLatin1String(", NKit");
        setGood(dataStatus, tr("✓ %1, from a disc image (%2).").arg(releaseName(disc.gameId), format));
        extractRow->show();
        updateLanguageState(disc.gameId);
        return;
    }

    const QDir dir(path);
    if (info.isDir() && (dir.exists(QStringLiteral("common.ini")) || dir.exists(QStringLiteral("COMMON.INI")))) {
        const QString id = DiscImage::extractedGameId(path);
        updateLanguageState(id);
        // A cut copy, a crash before the files reached the disk, a file
        // deleted by hand: the names may all be there and still not the game.
        const DiscImage::FolderCheck check = DiscImage::checkExtracted(path);
        if (check.missing > 0) {
            setBad(dataStatus,
                   tr("✗ That folder is incomplete: %n of its files are missing or shorter than the disc's, for "
                      "example %1. Extract it again.",
                      nullptr, check.missing)
                       .arg(DiscImage::oneLine(QString::fromLatin1(check.example))));
            return;
        }
        setGood(dataStatus, id.isEmpty() ? tr("✓ This is the right folder.")
                                         : tr("✓ %1, from an extracted disc.").arg(releaseName(id)));
        return;
    }

    updateLanguageState(QString());
    if (info.isDir() && dir.exists(QStringLiteral("files/common.ini")))
        setBad(dataStatus, tr("✗ One level too high: the files folder inside this one is the one to choose."));
    else if (namesAnotherFile(path))
        setBad(dataStatus, tr("✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or "
                              "folder."));
    else if (info.exists())
        // A folder without the game's files, or a device, pipe or socket:
        // nothing here to play from, and nothing that may be opened to look.
        setBad(dataStatus, tr("✗ No game files here. Look for the folder with common.ini in it."));
    else
        setBad(dataStatus, tr("✗ There is no such file or folder."));
}

void MainWindow::updateLanguageState(const QString &discId)
{
    if (!languageBox || !languageNote)
        return;
    const bool american = !discId.isEmpty() && !discId.startsWith(QLatin1String("GZ8P"))
        && !discId.startsWith(QLatin1String("GZ8J"));
    languageBox->setEnabled(!american);

    if (auto *model = qobject_cast<QStandardItemModel *>(languageBox->model())) {
        const int at = languageBox->findData(QStringLiteral("japanese"), Qt::UserRole,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (QStandardItem *item = at >= 0 ? model->item(at) : nullptr)
            item->setEnabled(!american && !discId.startsWith(QLatin1String("GZ8P")));
    }

    if (discId.isEmpty())
        languageNote->setText(tr("Read by the European and Japanese releases."));
    else if (discId.startsWith(QLatin1String("GZ8P")))
        languageNote->setText(tr("This copy is the European release, so this applies."));
    else if (discId.startsWith(QLatin1String("GZ8J")))
        languageNote->setText(tr("This copy is the Japanese release, so this applies."));
    else
        languageNote->setText(
            tr("This copy is the American release, which has one language of its own."));
}

void MainWindow::onChooseImage()
{
    const QString current = dataEdit->text().trimmed();
    const QString start = current.isEmpty() ? AppPaths::archiveRoot() : QFileInfo(current).absolutePath();
    const QStringList filters{
        tr("GameCube disc images (%1)").arg(DiscImage::nameFilters().join(QLatin1Char(' '))),
        tr("ISO or GCM image, NKit included (*.iso *.gcm)"),
        tr("Compressed ISO (*.ciso)"),
        tr("Dolphin GCZ (*.gcz)"),
        tr("All files (*)"),
    };
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Choose your Pellmell Derby disc image"), start,
                                                        filters.join(QLatin1String(";;")));
    if (!chosen.isEmpty() && takesChosenName(chosen))
        dataEdit->setText(chosen);
}

bool MainWindow::takesChosenName(const QString &chosen)
{
    if (!namesAnotherFile(chosen))
        return true;
    PageTools::plainMessage(this, QMessageBox::Warning, tr("Pellmell Derby Settings"),
                            tr("The name %1 is not valid UTF-8, so it cannot be used as it is. Rename the file or "
                               "folder, then choose it again.")
                                .arg(QDir::toNativeSeparators(chosen)));
    return false;
}

void MainWindow::onChooseFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose the folder holding the game's files"),
                                          dataEdit->text().trimmed(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty() || !takesChosenName(chosen))
        return;
    // Players often pick the extraction itself rather than its files folder.
    const QDir dir(chosen);
    if (!dir.exists(QStringLiteral("common.ini")) && dir.exists(QStringLiteral("files/common.ini")))
        dataEdit->setText(dir.filePath(QStringLiteral("files")));
    else
        dataEdit->setText(chosen);
}

QString MainWindow::verdictImage() const
{
    const QString text = dataEdit->text().trimmed();
    return text.isEmpty() ? AppPaths::findDataBesideGame(AppPaths::archiveRoot()) : gamePath(text);
}

QString MainWindow::gamePath(const QString &path) const
{
    const QString p = QDir::fromNativeSeparators(path.trimmed());
    if (p.isEmpty())
        return p;
    return QDir::cleanPath(QDir(AppPaths::archiveRoot()).absoluteFilePath(p));
}

QString MainWindow::userFolder() const
{
    if (ini.has(QStringLiteral("USER_DIR")))
        return AppPaths::userFolder(gamePath(ini.value(QStringLiteral("USER_DIR"))));
    return AppPaths::userFolder(QString());
}

void MainWindow::showPath(const QString &text)
{
    shownPath = text;
    if (!pathLabel)
        return;
    // The path may come from anywhere; a name that looks like markup stays text.
    pathLabel->setTextFormat(Qt::PlainText);
    const int room = std::max(120, width() - 32);
    pathLabel->setText(QFontMetrics(pathLabel->font()).elidedText(text, Qt::ElideMiddle, room));
    pathLabel->setToolTip(Qt::mightBeRichText(text) ? QStringLiteral("<p style='white-space:pre'>%1</p>")
                                                          .arg(text.toHtmlEscaped())
                                                    : text);
}

void MainWindow::updatePlayButton()
{
    QString reason;
    const QString game = AppPaths::findGame(AppPaths::archiveRoot(), &reason);
    playButton->setEnabled(!game.isEmpty());
    playButton->setToolTip(game.isEmpty() ? reason : tr("Save and start %1.").arg(QDir::toNativeSeparators(game)));
}

void MainWindow::onPlay()
{
    QString reason;
    const QString game = AppPaths::findGame(AppPaths::archiveRoot(), &reason);
    if (game.isEmpty()) {
        PageTools::plainMessage(this, QMessageBox::Warning, tr("Play"), reason);
        return;
    }

    QString error;
    if (!saveTo(iniPath, &error)) {
        if (lastSave != SaveKind::Cancelled)
            PageTools::plainMessage(this, QMessageBox::Critical, tr("Play"),
                                    tr("Could not save the settings first: %1").arg(error));
        return;
    }
    setDirty(false);

    // Detached, from its own folder: the game outlives this window.
    if (QProcess::startDetached(game, QStringList(), QFileInfo(game).absolutePath())) {
        close();
        return;
    }
    PageTools::plainMessage(this, QMessageBox::Critical, tr("Play"),
                            tr("Could not start %1.").arg(QDir::toNativeSeparators(game)));
}
