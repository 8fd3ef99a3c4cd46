#ifndef PELLMELL_MAINWINDOW_H
#define PELLMELL_MAINWINDOW_H

#include "config/inifile.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <atomic>
#include <functional>
#include <utility>

class InfoButton;
class KeyCaptureButton;
class PadInput;
class PadNavigator;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;
class SettingsPage;
class SettingsTabs;
struct Setting;

// The settings window. Its frame, control registry and file flow live in
// mainwindow.cpp; each tab's builder, slots and helpers live in the tab's own
// file.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // One on-screen control bound to one INI key. get and set speak INI text,
    // so loading, saving and resetting never need to know the widget.
    struct Control
    {
        QString key;
        QString section;
        QString defaultValue;
        std::function<QString()> get;
        std::function<void(const QString &)> set;
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void registerControl(const Setting &setting, std::function<QString()> get,
                         std::function<void(const QString &)> set);
    QCheckBox *addSwitch(SettingsPage *page, const Setting &setting);
    QComboBox *addChoice(SettingsPage *page, const Setting &setting);
    void setDirty(bool dirty);
    QString valueByKey(const QString &key) const;
    bool setValueByKey(const QString &key, const QString &value);

    InfoButton *infoFor(const Setting &setting);
    bool showHelpFor(const QString &key);
    // The help F1 opens for a control inside area whose row has none.
    void setAreaHelp(QWidget *area, InfoButton *button);
    // The help F1 opens beside a control that has no help button of its
    // own, such as one binding of a grid.
    void setControlHelp(QWidget *control, const Setting &about);

    void openFile(const QString &path);
    void loadIntoUi();
    void collectFromUi();
    bool saveTo(const QString &path, QString *error);

    void rememberGeometry();
    void fitToCurrentTab();
    void keepOnScreen();

    // Views derived from the document and the controls; each does what its
    // widgets allow and nothing before they exist.
    void refreshAdvancedTable();
    void applyAdvancedTable();
    void updateConflicts();
    void updateDataState();
    void updateTexturePacks();
    void updatePlayButton();
    void showPath(const QString &text);

    // Resize events received so far; the stress mode reads it.
    int resizeCount = 0;

public slots:
    void markDirty();
    void onSave();
    void onRevert();
    void onResetAll();
    void onPlay();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildDisplayTab();
    QWidget *buildAudioTab();
    QWidget *buildInputTab();
    QWidget *buildKeyboardPage();
    QWidget *buildGamepadPage();
    QWidget *buildGameTab();
    QWidget *buildAdvancedBox();
    // Adds the Game tab's "Texture packs" section and its rows to the page.
    void buildTextureSection(SettingsPage *page);

    // Game tab (gametab.cpp).
public:
    // A path as written in the INI file, made absolute: relative paths count
    // from the game's folder.
    QString gamePath(const QString &path) const;
    // The disc image the verdict names: the field's, or the one beside the
    // game when the field is empty.
    QString verdictImage() const;
    // The user folder, moved by a live user_dir entry of the file.
    QString userFolder() const;

public slots:
    void onChooseImage();
    void onChooseFolder();

private:
    void updateLanguageState(const QString &discId);
    // False, after telling the user, when a name picked in a file dialog is
    // not the name of what was picked (its bytes are not UTF-8).
    bool takesChosenName(const QString &chosen);

    QLineEdit *dataEdit = nullptr;
    QLabel *dataStatus = nullptr;
    QWidget *extractRow = nullptr;
    QPushButton *extractButton = nullptr;
    QPushButton *verifyButton = nullptr;
    QComboBox *languageBox = nullptr;
    QLabel *languageNote = nullptr;

    // Extraction in the window (extraction.cpp).
public slots:
    void onExtract();
    void onVerify();

private:
    // Asks where to extract the disc; empty when nothing is to be extracted.
    QString extractTarget(const QString &gameId, qint64 totalBytes);
    // Raised when the window closes during an extraction: its outcome is no
    // longer anyone's business.
    bool closingDuringExtract = false;
    // Runs job on the worker thread (extractThread, stopped by cancelExtract)
    // behind a window-modal progress dialog whose label counted() words from
    // the bytes done and the total; returns once the job has ended. False,
    // after saying so in a box, when the worker thread could not be started.
    bool runWithProgress(const QString &title, const QString &label,
                         const std::function<QString(qint64, qint64)> &counted,
                         const std::function<void(const std::function<void(qint64, qint64)> &)> &job);

    // Keyboard page and key capture (keyboardpage.cpp, conflicts.cpp).
    // One button per keyboard binding, in the catalogue's order.
    QList<KeyCaptureButton *> keyButtons;
    // The red line under the grid naming keys bound twice.
    QLabel *keyConflicts = nullptr;

    // Controller page (gamepadpage.cpp).

    // Game pads drive the whole window (padcontrol.cpp). The pad layer starts
    // after the first paint, so that it never delays the window.
    void startPads();
    void stepPage(int step);
    PadInput *pads = nullptr;
    PadNavigator *navigator = nullptr;
    bool padsStarting = false;

    // Texture packs section (texturesection.cpp).
    void openFolder(const QString &path);
    QCheckBox *texturesBox = nullptr;
    // The extra folder named in textures, when it names one.
    QString texturesFolder;
    QLabel *packsLabel = nullptr;
    QWidget *packRow = nullptr;
    QComboBox *packBox = nullptr;
    // The texture_pack value; the menu is rebuilt from disk, the choice is not.
    QString chosenPack;
    bool fillingPacks = false;
    QCheckBox *dumpBox = nullptr;
    QString dumpPath;

    // Window behaviour: keys, wheel and help panel (mainwindow.cpp).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void saveFromKeyboard();
    void helpForFocus();
    InfoButton *helpButtonFor(QWidget *focus) const;

    // File flow (mainwindow.cpp): the file at iniPath exists but could not be
    // read, so a save moves it aside first; where the last save put it.
    bool loadFailed = false;
    QString keptAs;

    // The file as another program may change it (mainwindow.cpp). What the
    // window last read or wrote at iniPath, and the document then: as read
    // (diskIni) and as saving it untouched would write it (untouchedIni), so
    // that the window's own edits are the difference from the latter.
    bool onDisk = false;
    QByteArray diskBytes;
    IniFile diskIni;
    IniFile untouchedIni;
    QFileSystemWatcher *watcher = nullptr;
    QTimer *diskCheck = nullptr;
    // How the last save to iniPath went beyond writing the window's document.
    enum class SaveKind { Written, Merged, Recreated, Cancelled };
    SaveKind lastSave = SaveKind::Written;
    void rememberDisk(bool exists, const QByteArray &bytes);
    IniFile collected();
    void watchFile();
    void checkDisk();
    // Applies the window's edits onto the file as it is now (in *now); false
    // when the user cancelled the question about keys both changed.
    bool mergeInto(IniFile &now);
    // onSave's work: false, with the failure shown, when nothing was saved.
    bool saveNow();

    IniFile ini;
    QString iniPath;
    bool dirty = false;
    QList<Control> controls;
    QHash<QString, int> controlIndex;
    SettingsTabs *tabs = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *playButton = nullptr;
    QLabel *pathLabel = nullptr;
    QString shownPath;
    // Raised while controls are filled from the document, so that change
    // handlers can tell a fill from a user edit.
    bool loading = false;
    bool geometryRemembered = false;
    bool fitting = false;
    // The window manager's frame has been seen and allowed for.
    bool framed = false;
    QHash<QString, InfoButton *> helpButtons;
    QHash<const QWidget *, InfoButton *> areaHelp;
    QHash<const QWidget *, std::pair<QString, QString>> controlHelp;
    // Keys of the file that no control shows; built by buildAdvancedBox.
    QTableWidget *advancedTable = nullptr;

    QThread *extractThread = nullptr;
    std::atomic<bool> cancelExtract{false};
};

#endif
