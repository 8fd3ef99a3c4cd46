#include "ui/window/mainwindow.h"

#include "paths/apppaths.h"
#include "paths/steamdeck.h"
#include "schema/helptext.h"
#if PM_SDL
#include "input/padinput.h"
#endif
#include "schema/schema.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const char *const kGeometryKey = "window/geometry";

// A menu, number box or slider of this window: the kinds of control a wheel
// rolled to scroll the page would otherwise change on its way past. A scroll
// bar is a slider too, but the wheel is what it is for.
QWidget *wheelControl(QObject *object, const QWidget *window)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    const bool control = qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
        || (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w));
    return control && w->window() == window ? w : nullptr;
}

// Hands the wheel to the scroll areas around the control, innermost first,
// until one of them can still move: what it would have reached had the
// control not been under the pointer.
void passWheelOn(QWidget *control, const QWheelEvent *event)
{
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(p);
        if (!area)
            continue;
        QWidget *viewport = area->viewport();
        QWheelEvent copy(viewport->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                         event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                         event->phase(), event->inverted(), event->source(), event->pointingDevice());
        copy.setAccepted(false);
        QCoreApplication::sendEvent(viewport, &copy);
        if (copy.isAccepted())
            return;
    }
}

// Enter or Return on a push button with the focus presses it, as in a
// dialog. Fields and menus keep the key, and so does a button that claims
// it the way a key capture keeps shortcuts away.
bool pressFocusedButton(QObject *watched, const QKeyEvent *event, const QWidget *window)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || button->window() != window || !button->hasFocus() || !button->isEnabled())
        return false;

    QKeyEvent probe(QEvent::ShortcutOverride, event->key(), event->modifiers(), event->text());
    probe.setAccepted(false);
    QCoreApplication::sendEvent(button, &probe);
    if (probe.isAccepted())
        return false;

    // A held key would press Play or Save again and again.
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

// A menu as wide as its longest entry where there is room for it, and
// narrower, its entry cut short, rather than widening a page past a small
// screen.
class ChoiceBox : public QComboBox
{
public:
    QSize minimumSizeHint() const override
    {
        QSize size = QComboBox::minimumSizeHint();
        size.setWidth(std::min(size.width(), fontMetrics().averageCharWidth() * 20 + 40));
        return size;
    }
};

// Moves the file at path to the first of path.bak, path.bak.1, ... that is
// free, never replacing one; a link is moved itself, not followed. Returns the
// name it now has, or an empty string with *error set.
QString moveAside(const QString &path, QString *error)
{
    const QByteArray from = QFile::encodeName(path);
    for (int n = 0; n < 1000; ++n) {
        const QString backup = path + (n == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak.%1").arg(n));
        const QByteArray to = QFile::encodeName(backup);
        int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && errno == EINVAL) {
            // A file system without the no-replace rename: look first.
            struct stat st;
            if (::lstat(to.constData(), &st) == 0)
                continue;
            rc = ::rename(from.constData(), to.constData());
        }
        if (rc == 0)
            return backup;
        if (errno != EEXIST)
            break;
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("Pellmell Derby Settings"));
    // Before any control exists, so that each is presented by the window's own
    // interfaces from the start.
    Accessibility::install();
    // Before any tab is built: the filter also sees controls that tabs add
    // later, when they are first shown.
    qApp->installEventFilter(this);
#if PM_SDL
    // Before the tabs: the Controller page reads the same pads.
    pads = new PadInput(this);
#endif

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // Controls register while their tabs are built, so this order is also the
    // order in which they are filled and collected.
    tabs = new SettingsTabs;
    tabs->addTab(buildDisplayTab(), tr("Display"));
    tabs->addTab(buildAudioTab(), tr("Audio"));
    tabs->addTab(buildInputTab(), tr("Controls"));
    tabs->addTab(buildGameTab(), tr("Game"));
    layout->addWidget(tabs, 1);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 20, 16);
    bar->setSpacing(10);
    playButton = new QPushButton(tr("Play"));
    playButton->setAutoDefault(false);
    auto *resetButton = new QPushButton(tr("Reset to Defaults"));
    auto *revertButton = new QPushButton(tr("Revert"));
    saveButton = new QPushButton(tr("Save"));
    saveButton->setDefault(true);
    bar->addWidget(playButton);
    bar->addStretch(1);
    bar->addWidget(resetButton);
    bar->addWidget(revertButton);
    bar->addWidget(saveButton);
    layout->addLayout(bar);
    connect(playButton, &QPushButton::clicked, this, &MainWindow::onPlay);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::onResetAll);
    connect(revertButton, &QPushButton::clicked, this, &MainWindow::onRevert);
    connect(saveButton, &QPushButton::clicked, this, &MainWindow::onSave);

    pathLabel = new QLabel;
    pathLabel->setTextFormat(Qt::PlainText);
    pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pathLabel->setMinimumWidth(0);
    statusBar()->addWidget(pathLabel, 1);
    statusBar()->setSizeGripEnabled(true);

    updatePlayButton();

    auto *save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &MainWindow::saveFromKeyboard);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &MainWindow::helpForFocus);
    // Ctrl+Q and Ctrl+W whatever the platform's own keys for these are.
    QList<QKeySequence> closeKeys{ QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W) };
    for (const QKeySequence::StandardKey key : { QKeySequence::Quit, QKeySequence::Close }) {
        for (const QKeySequence &keys : QKeySequence::keyBindings(key)) {
            if (!closeKeys.contains(keys))
                closeKeys << keys;
        }
    }
    auto *closing = new QShortcut(this);
    closing->setKeys(closeKeys);
    connect(closing, &QShortcut::activated, this, &QWidget::close);

    // Editors save in steps (a temporary file, a rename), so the file is
    // looked at once they are done.
    watcher = new QFileSystemWatcher(this);
    diskCheck = new QTimer(this);
    diskCheck->setSingleShot(true);
    diskCheck->setInterval(200);
    connect(diskCheck, &QTimer::timeout, this, &MainWindow::checkDisk);
    connect(watcher, &QFileSystemWatcher::fileChanged, diskCheck, qOverload<>(&QTimer::start));
    connect(watcher, &QFileSystemWatcher::directoryChanged, diskCheck, qOverload<>(&QTimer::start));

    // As wide as the pages ask, at least 620, and no wider than the screen
    // has room for: fitToCurrentTab keeps it there.
    adjustSize();
    resize(std::max(sizeHint().width(), 620), height());
    fitToCurrentTab();

    // Steam's Game Mode: the whole screen, and dialogs the pad can drive
    // rather than a desktop portal's.
    if (PortUnderGamescope()) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::registerControl(const Setting &setting, std::function<QString()> get,
                                 std::function<void(const QString &)> set)
{
    controls.append(Control{setting.key, setting.section, setting.defaultValue, std::move(get), std::move(set)});
    controlIndex.insert(IniFile::normalise(setting.key), int(controls.size()) - 1);
}

QCheckBox *MainWindow::addSwitch(SettingsPage *page, const Setting &setting)
{
    auto *box = new QCheckBox(setting.switchText);
    page->addSetting(setting.label, box, infoFor(setting));
    connect(box, &QCheckBox::toggled, this, &MainWindow::markDirty);
    registerControl(
        setting, [box] { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); },
        [box](const QString &value) { box->setChecked(PageTools::truthy(value)); });
    return box;
}

QComboBox *MainWindow::addChoice(SettingsPage *page, const Setting &setting)
{
    auto *box = new ChoiceBox;
    for (int i = 0; i < setting.choiceValues.size(); ++i) {
        const QString &value = setting.choiceValues.at(i);
        box->addItem(i < setting.choiceLabels.size() ? setting.choiceLabels.at(i) : value, value);
    }
    page->addSetting(setting.label, box, infoFor(setting));
    connect(box, &QComboBox::currentIndexChanged, this, &MainWindow::markDirty);

    auto get = [box] { return box->currentData().toString(); };
    auto set = [this, box](const QString &value) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemData(i).toString() == value) {
                box->setCurrentIndex(i);
                return;
            }
        }
        // A value the menu does not offer is kept, so saving writes it back.
        // The OpenGL entries stay at the foot of the menu.
        int at = box->count();
        while (at > 0) {
            const QString data = box->itemData(at - 1).toString();
            if (data != QLatin1String("opengl") && data != QLatin1String("opengles"))
                break;
            --at;
        }
        box->insertItem(at, tr("%1 (from the file)").arg(value), value);
        box->setCurrentIndex(at);
    };
    registerControl(setting, get, set);
    return box;
}

void MainWindow::markDirty()
{
    setDirty(true);
}

void MainWindow::setDirty(bool dirty)
{
    this->dirty = dirty;
    setWindowTitle(dirty ? tr("Pellmell Derby Settings (unsaved changes)") : tr("Pellmell Derby Settings"));
    saveButton->setEnabled(true);
}

QString MainWindow::valueByKey(const QString &key) const
{
    const auto it = controlIndex.constFind(IniFile::normalise(key));
    if (it == controlIndex.constEnd())
        return QString();
    return controls.at(*it).get();
}

bool MainWindow::setValueByKey(const QString &key, const QString &value)
{
    const auto it = controlIndex.constFind(IniFile::normalise(key));
    if (it == controlIndex.constEnd())
        return false;
    controls.at(*it).set(value);
    return true;
}

InfoButton *MainWindow::infoFor(const Setting &setting)
{
    auto *button = new InfoButton(HelpText::popover(setting, false), HelpText::popover(setting, true), nullptr);
    helpButtons.insert(IniFile::normalise(setting.key), button);
    return button;
}

bool MainWindow::showHelpFor(const QString &key)
{
    InfoButton *button = helpButtons.value(IniFile::normalise(key));
    if (!button)
        return false;
    button->showPanel();
    return true;
}

void MainWindow::setAreaHelp(QWidget *area, InfoButton *button)
{
    areaHelp.insert(area, button);
}

void MainWindow::setControlHelp(QWidget *control, const Setting &about)
{
    controlHelp.insert(control, {HelpText::popover(about, false), HelpText::popover(about, true)});
}


namespace {

// The file's own reasons in the interface language, by what they are; the
// system's error texts stay as the system gives them.
QString loadFailureText(const QString &path, const QString &english, IniFile::LoadFailure failure)
{
    const QString name = QFileInfo(path).fileName();
    // Joined in the catalogue, which knows its language's punctuation.
    const auto reason = [&name](const QString &why) {
        return MainWindow::tr("%1: %2", "a file's name, then why it could not be read").arg(name, why);
    };
    switch (failure) {
    case IniFile::LoadFailure::NotRegular:
        return reason(MainWindow::tr("not a regular file"));
    case IniFile::LoadFailure::TooLarge:
        return reason(MainWindow::tr("larger than 16 MiB, too large to be a settings file"));
    default:
        return english;
    }
}

} // namespace

void MainWindow::openFile(const QString &path)
{
    iniPath = path;
    ini.clear();
    watchFile();

    const QString shown = QDir::toNativeSeparators(path);
    loadFailed = false;
    if (QFileInfo::exists(path)) {
        QString error;
        IniFile::LoadFailure failure = IniFile::LoadFailure::None;
        QByteArray bytes;
        // What could not be read is kept: the first save moves it aside.
        loadFailed = !IniFile::read(path, &bytes, &error, &failure);
        if (loadFailed)
            PageTools::plainMessage(this, QMessageBox::Warning, tr("Pellmell Derby Settings"),
                                    loadFailureText(path, error, failure));
        else
            ini.parse(bytes);
        loadIntoUi();
        setDirty(false);
        rememberDisk(true, bytes);
        showPath(shown);
        return;
    }

    // The file is made on the first save, from the example's lines when there
    // is one, so that its comments come along.
    const QString example = AppPaths::findExample(path, AppPaths::archiveRoot());
    const bool seeded = !example.isEmpty() && ini.load(example, nullptr);
    loadIntoUi();
    setDirty(false);
    rememberDisk(false, QByteArray());
    if (seeded)
        showPath(tr("%1 (new, from %2 when you save)").arg(shown, QFileInfo(example).fileName()));
    else
        showPath(tr("%1 (new, created when you save)").arg(shown));
}

void MainWindow::loadIntoUi()
{
    loading = true;
    for (const Control &c : std::as_const(controls))
        c.set(ini.has(c.key) ? ini.value(c.key, c.defaultValue) : c.defaultValue);
    refreshAdvancedTable();
    updateConflicts();
    updateDataState();
    updateTexturePacks();
    loading = false;
}

void MainWindow::collectFromUi()
{
    // A value equal to the default is never written live: the port assumes it
    // anyway, and the file keeps the line commented out as documentation.
    for (const Control &c : std::as_const(controls)) {
        const QString value = c.get();
        if (value != c.defaultValue)
            ini.set(c.key, value, c.section);
        else
            ini.unset(c.key);
    }
    applyAdvancedTable();
}

bool MainWindow::saveTo(const QString &path, QString *error)
{
    collectFromUi();
    keptAs.clear();
    const bool own = path == iniPath;
    if (own)
        lastSave = SaveKind::Written;

    // Another program may have written the file since the window read it:
    // the window's edits then go onto what it holds now, so nothing it wrote
    // is lost. What cannot be read now is moved aside, as at loading.
    bool moveFirst = loadFailed;
    const QFileInfo target(path);
    if (own && !loadFailed) {
        QByteArray now;
        const bool exists = target.exists() && !target.isDir();
        if (exists && !IniFile::read(path, &now, nullptr)) {
            moveFirst = true;
        } else if (exists && (!onDisk || now != diskBytes)) {
            IniFile theirs;
            theirs.parse(now);
            if (!mergeInto(theirs)) {
                lastSave = SaveKind::Cancelled;
                if (error)
                    error->clear();
                return false;
            }
            ini = std::move(theirs);
            lastSave = SaveKind::Merged;
        } else if (!exists && onDisk) {
            lastSave = SaveKind::Recreated;
        }
    }

    // The window never saw what the file holds, so writing its values over it
    // would lose all of it: it is moved aside first.
    // A folder in its place is left alone: saving onto it fails as it would.
    if (moveFirst && own && (target.exists() || target.isSymLink()) && !target.isDir()) {
        keptAs = moveAside(path, error);
        if (keptAs.isEmpty())
            return false;
    }
    if (!ini.save(path, error)) {
        if (!keptAs.isEmpty() && !QFileInfo(path).exists()
            && ::renameat2(AT_FDCWD, QFile::encodeName(keptAs).constData(), AT_FDCWD,
                           QFile::encodeName(path).constData(), RENAME_NOREPLACE) == 0)
            keptAs.clear();
        return false;
    }
    if (own) {
        loadFailed = false;
        // The controls show what was saved, the other program's values too.
        if (lastSave == SaveKind::Merged)
            loadIntoUi();
        rememberDisk(true, ini.render());
        watchFile();
    }
    return true;
}

bool MainWindow::saveNow()
{
    QString error;
    if (!saveTo(iniPath, &error)) {
        if (lastSave != SaveKind::Cancelled)
            PageTools::plainMessage(this, QMessageBox::Critical, tr("Pellmell Derby Settings"),
                                    tr("Could not save: %1").arg(error));
        return false;
    }
    setDirty(false);
    const QString shown = QDir::toNativeSeparators(iniPath);
    if (!keptAs.isEmpty())
        showPath(tr("Saved to %1; the file that could not be read was kept as %2")
                     .arg(shown, QDir::toNativeSeparators(keptAs)));
    else if (lastSave == SaveKind::Merged)
        showPath(tr("Saved to %1, together with the changes another program had made to it").arg(shown));
    else if (lastSave == SaveKind::Recreated)
        showPath(tr("Saved to %1, which had been deleted since it was read: it was written again in full").arg(shown));
    else
        showPath(tr("Saved to %1").arg(shown));
    refreshAdvancedTable();
    return true;
}

void MainWindow::onSave()
{
    saveNow();
}

namespace {

// One key of a document as the port reads it: its first live value, and
// whether any line names it at all.
struct KeyState
{
    QString live; // null when no line of it is live
    bool named = false;

    bool operator==(const KeyState &o) const
    {
        return live.isNull() == o.live.isNull() && live == o.live && named == o.named;
    }
    bool operator!=(const KeyState &o) const { return !(*this == o); }
};

// Every key's state in one pass, so a long file costs its length once.
QHash<QString, KeyState> keyStates(const IniFile &doc)
{
    QHash<QString, KeyState> states;
    for (const IniFile::Line &line : doc.lines) {
        if (!line.isEntry)
            continue;
        KeyState &state = states[line.key];
        state.named = true;
        if (!line.commented && state.live.isNull())
            state.live = line.value.isNull() ? QStringLiteral("") : line.value;
    }
    return states;
}

} // namespace

bool MainWindow::mergeInto(IniFile &now)
{
    const QHash<QString, KeyState> mine = keyStates(ini);
    const QHash<QString, KeyState> untouched = keyStates(untouchedIni);
    const QHash<QString, KeyState> read = keyStates(diskIni);
    const QHash<QString, KeyState> theirs = keyStates(now);

    // The window's edits in the order of its document, and those the other
    // program changed too, to another value.
    QStringList edits;
    QStringList clashes;
    QSet<QString> seen;
    auto consider = [&](const QString &key) {
        if (seen.contains(key))
            return;
        seen.insert(key);
        const KeyState m = mine.value(key);
        if (m == untouched.value(key))
            return;
        edits << key;
        const KeyState t = theirs.value(key);
        if (t != read.value(key) && t != m)
            clashes << key;
    };
    for (const IniFile::Line &line : std::as_const(ini.lines)) {
        if (line.isEntry)
            consider(line.key);
    }
    for (const IniFile::Line &line : std::as_const(untouchedIni.lines)) {
        if (line.isEntry)
            consider(line.key);
    }

    QSet<QString> keepTheirs;
    if (!clashes.isEmpty()) {
        QStringList names;
        for (const QString &key : std::as_const(clashes))
            names << key.toLower();
        if (names.size() > 12)
            names = names.mid(0, 12) << QStringLiteral("…");
        QMessageBox box(QMessageBox::Question, tr("Pellmell Derby Settings"),
                        tr("Another program changed %1 since this window read it, and it changed settings that "
                           "were changed here too: %2.\n\nKeep the values of this window, or those in the file?")
                            .arg(QFileInfo(iniPath).fileName(), names.join(QStringLiteral(", "))),
                        QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton *keepMine = box.addButton(tr("Keep Mine"), QMessageBox::AcceptRole);
        QPushButton *keepFile = box.addButton(tr("Keep the File's"), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(keepMine);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == keepFile)
            keepTheirs = QSet<QString>(clashes.cbegin(), clashes.cend());
        else if (box.clickedButton() != keepMine)
            return false;
    }

    for (const QString &key : std::as_const(edits)) {
        if (keepTheirs.contains(key))
            continue;
        const KeyState m = mine.value(key);
        if (!m.live.isNull()) {
            // Written as the window would have: its own spelling of the key,
            // into its section when the file lacks the key.
            const IniFile::Line &line = ini.lines.at(ini.findLive(key));
            now.set(line.rawKey, m.live, line.section);
        } else if (m.named) {
            now.unset(key);
        } else {
            now.remove(key);
        }
    }
    return true;
}

IniFile MainWindow::collected()
{
    IniFile kept = ini;
    collectFromUi();
    IniFile result = std::move(ini);
    ini = std::move(kept);
    return result;
}

void MainWindow::rememberDisk(bool exists, const QByteArray &bytes)
{
    onDisk = exists;
    diskBytes = bytes;
    diskIni = ini;
    untouchedIni = collected();
}

void MainWindow::watchFile()
{
    if (!watcher)
        return;
    const QStringList old = watcher->files() + watcher->directories();
    if (!old.isEmpty())
        watcher->removePaths(old);
    if (iniPath.isEmpty())
        return;
    // The folder too: an editor that saves by renaming a new file into place
    // leaves the old one, and its watch, behind.
    const QFileInfo file(iniPath);
    watcher->addPath(file.absolutePath());
    if (file.exists())
        watcher->addPath(file.absoluteFilePath());
}

void MainWindow::checkDisk()
{
    if (iniPath.isEmpty() || loadFailed)
        return;
    const QFileInfo file(iniPath);
    if (file.exists() && !watcher->files().contains(file.absoluteFilePath()))
        watcher->addPath(file.absoluteFilePath());

    const QString shown = QDir::toNativeSeparators(iniPath);
    if (!file.exists()) {
        if (onDisk)
            showPath(tr("%1 was deleted by another program; Save writes it again").arg(shown));
        return;
    }
    QByteArray now;
    if (!IniFile::read(iniPath, &now, nullptr) || (onDisk && now == diskBytes))
        return;
    if (dirty) {
        showPath(tr("%1 was changed by another program; Save keeps its changes along with yours").arg(shown));
        return;
    }
    ini.clear();
    ini.parse(now);
    loadIntoUi();
    setDirty(false);
    rememberDisk(true, now);
    showPath(tr("%1 was changed by another program and has been read again").arg(shown));
}

void MainWindow::onRevert()
{
    openFile(iniPath);
}

void MainWindow::onResetAll()
{
    // The buttons say what they do; the harmless one is the default.
    QMessageBox box(QMessageBox::Question, tr("Reset to Defaults"),
                    tr("Put every setting in this window back to the way it came?\n\nAnything under Advanced is left "
                       "alone: those are not this window's to reset. Nothing is written until you press Save."),
                    QMessageBox::NoButton, this);
    QPushButton *reset = box.addButton(tr("Reset", "button: put every setting back to its default"),
                                       QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != reset)
        return;
    for (const Control &c : std::as_const(controls))
        c.set(c.defaultValue);
    updateConflicts();
    updateDataState();
    setDirty(true);
}

void MainWindow::rememberGeometry()
{
    geometryRemembered = true;
    const QByteArray bytes = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    if (!bytes.isEmpty())
        restoreGeometry(bytes);
    if (PortUnderGamescope())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (dirty) {
        QMessageBox box(QMessageBox::Question, tr("Pellmell Derby Settings"),
                        tr("Save changes to %1 before closing?").arg(QFileInfo(iniPath).fileName()),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        if (answer != QMessageBox::Discard && (answer != QMessageBox::Save || !saveNow())) {
            event->ignore();
            return;
        }
    }
    if (extractThread) {
        closingDuringExtract = true;
        cancelExtract = true;
        extractThread->wait();
    }
    if (geometryRemembered)
        QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    // Packs dropped into a folder while the user was in a file manager show up
    // on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateTexturePacks();
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    ++resizeCount;
    QMainWindow::resizeEvent(event);
    showPath(shownPath);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager's frame is known only once it has framed the
    // window; the window is fitted to the screen again then, frame and all.
    if (watched == this && !framed && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && frameGeometry().size() != size()) {
        framed = true;
        QTimer::singleShot(0, this, &MainWindow::keepOnScreen);
    }
    switch (event->type()) {
    case QEvent::Show:
        // A control that took the focus from a passing wheel would then keep
        // the wheel; it still takes the focus from a click or Tab.
        if (QWidget *control = wheelControl(watched, this); control && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        break;
    case QEvent::Wheel:
        if (QWidget *control = wheelControl(watched, this); control && !control->hasFocus()) {
            passWheelOn(control, static_cast<QWheelEvent *>(event));
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (pressFocusedButton(watched, static_cast<QKeyEvent *>(event), this))
            return true;
        break;
    case QEvent::Paint:
        if (!padsStarting && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            padsStarting = true;
            QTimer::singleShot(0, this, &MainWindow::startPads);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::saveFromKeyboard()
{
    // A click on Save takes the focus, and a field still being typed in
    // hands its text over as it loses it: a cell editor of the Advanced table
    // commits, a number box reads what was typed. Do the same, then give the
    // focus back, to the table when the editor has closed.
    QPointer<QWidget> focus = QApplication::focusWidget();
    const bool hop = focus && focus != saveButton && focus->window() == this;
    if (hop)
        saveButton->setFocus(Qt::OtherFocusReason);
    saveButton->click();
    if (!hop)
        return;
    for (QWidget *back = focus; back && back != this; back = back->parentWidget()) {
        if (back->isVisible() && back->focusPolicy() != Qt::NoFocus) {
            back->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void MainWindow::helpForFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return;
    for (QWidget *w = focus; w && w != this; w = w->parentWidget()) {
        const auto own = controlHelp.constFind(w);
        if (own != controlHelp.constEnd()) {
            InfoButton::showBeside(w, own->first, own->second);
            return;
        }
    }
    if (InfoButton *button = helpButtonFor(focus))
        button->showPanel();
}

// The help button on the focused control's row: the nearest enclosing widget
// that holds a registered help button level with the control. This holds for
// rows laid out by SettingsPage::addSetting and for grids alike. A row without
// one takes the help of the nearest area around it that has help of its own.
InfoButton *MainWindow::helpButtonFor(QWidget *focus) const
{
    for (QWidget *level = focus; level && level != this; level = level->parentWidget()) {
        const QRect field(focus->mapTo(level, QPoint(0, 0)), focus->size());
        InfoButton *best = nullptr;
        int bestDistance = 0;
        for (InfoButton *button : helpButtons) {
            if (!button || button->parentWidget() != level || !button->isVisible())
                continue;
            const QRect b = button->geometry();
            if (b.bottom() < field.top() || b.top() > field.bottom())
                continue;
            const int distance = std::abs(b.center().y() - field.center().y());
            if (!best || distance < bestDistance) {
                best = button;
                bestDistance = distance;
            }
        }
        if (best)
            return best;
        if (InfoButton *area = areaHelp.value(level))
            return area;
    }
    return nullptr;
}

void MainWindow::fitToCurrentTab()
{
    if (fitting)
        return;
    fitting = true;

    tabs->updateGeometry();
    if (tabs->layout())
        tabs->layout()->invalidate();
    if (centralWidget()->layout())
        centralWidget()->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();

    const QScreen *screen = QGuiApplication::primaryScreen();
    // The frame a window manager adds takes room too (known once shown).
    const int frame = frameGeometry().height() - height();
    const int screenHeight = screen ? screen->availableGeometry().height() - frame : 1080;
    const int target = std::max(std::min(sizeHint().height(), screenHeight), minimumSizeHint().height());
    if (std::abs(target - height()) > 2)
        resize(width(), target);
    keepOnScreen();

    fitting = false;
}

// The whole window, frame included, inside the screen's available area: a
// status bar below the screen's edge would hide what Save reports.
void MainWindow::keepOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize room(std::max(area.width() - frame.width(), minimumSizeHint().width()),
                     std::max(area.height() - frame.height(), minimumSizeHint().height()));
    if (width() > room.width() || height() > room.height())
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    if (!isVisible())
        return;
    QRect outer = frameGeometry();
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    if (outer.topLeft() != frameGeometry().topLeft())
        move(outer.topLeft());
}
