#ifndef PELLMELL_SETTINGSPAGE_H
#define PELLMELL_SETTINGSPAGE_H

#include <QTabWidget>
#include <QWidget>

class QColor;
class QFormLayout;
class QLabel;
class QScrollArea;

// The tab widget of the window's top-level tabs and of the nested ones.
class SettingsTabs : public QTabWidget
{
    Q_OBJECT
public:
    explicit SettingsTabs(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// A two-column form with optional section headings. Tab builders fill it row
// by row, close it with finish() and add scrollable() as the tab.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget *parent = nullptr);

    static QLabel *note(const QString &text);
    // Colours a widget's own text, and only while it is enabled: unlike a
    // style sheet, nothing cascades into its menus or tool tips, and a
    // greyed row greys the colour too. An invalid colour undoes it.
    static void tint(QWidget *w, const QColor &colour);
    static int trailingGap(const QWidget *field);
    // Scrolls the page around w so that w, just shown or grown, is in sight.
    static void bringIntoView(QWidget *w);
    // Said once on each page, to keyboard and screen reader users.
    static QString helpHint();

    void beginSection(const QString &title);
    void addSetting(const QString &label, QWidget *field, QWidget *help);
    void addFieldNote(QWidget *w);
    void addNote(QWidget *w);
    void addBlock(QWidget *w);
    void finish();
    QScrollArea *scrollable();

private:
    QFormLayout *form;
    bool sectionStarted = false;
};

#endif
