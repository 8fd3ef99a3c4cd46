#include "ui/window/mainwindow.h"

#include "schema/helptext.h"
#include "schema/schema.h"
#include "ui/widgets/infobutton.h"
#include "ui/widgets/pagetools.h"
#include "ui/widgets/settingspage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column { KeyColumn = 0, ValueColumn = 1, StateColumn = 2 };

// On the key cell of a row read from the file: the key as the document knows
// it. The shown text, lower-cased, need not lead back to it ("pellmell_x",
// letters whose lower case upper-cases to another letter).
const int kDocumentKeyRole = Qt::UserRole;

// How to name a normalised key to the document and the schema, which
// normalise what they are given: a key that still begins with the prefix
// would otherwise lose it a second time and name another key.
QString addressOf(const QString &normalisedKey)
{
    return QStringLiteral("PELLMELL_") + normalisedKey;
}

// A key some control is bound to belongs to that control: listing it here too
// would let a stale copy in the table undo the control's value on save.
bool ownedKey(const QHash<QString, int> &controlIndex, const QString &key)
{
    return Schema::isOwned(key) || controlIndex.contains(IniFile::normalise(key));
}

QTableWidgetItem *fixedItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem *stateItem(const QString &text)
{
    QTableWidgetItem *item = fixedItem(text);
    // Plain text from the file; the table's tool-tip handler shows it as such.
    item->setToolTip(text);
    return item;
}

// Every entry line of each key, live and commented apart, as chains in file
// order: the first line of each kind per key, and for every line the next one
// of the same key and kind (-1 at the end). Plain numbers rather than a list
// per key, so a file of many keys costs few allocations.
struct KeyLines
{
    QHash<QString, int> live;
    QHash<QString, int> commented;
    QList<int> next;

    int firstLive(const QString &key) const { return live.value(key, -1); }
    int firstCommented(const QString &key) const { return commented.value(key, -1); }
};

KeyLines keyLines(const IniFile &ini)
{
    KeyLines index;
    index.next.fill(-1, ini.lines.size());
    // Built from the end, so each line is put in front of the later ones.
    for (int i = int(ini.lines.size()) - 1; i >= 0; --i) {
        const IniFile::Line &line = ini.lines.at(i);
        if (!line.isEntry)
            continue;
        QHash<QString, int> &heads = line.commented ? index.commented : index.live;
        const auto it = heads.find(line.key);
        if (it == heads.end()) {
            heads.insert(line.key, i);
        } else {
            index.next[i] = *it;
            *it = i;
        }
    }
    return index;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? PageTools::oneLine(item->text()).trimmed() : QString();
}

// Keys that share a long beginning differ at their ends, so a key that does
// not fit loses its middle.
class KeyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

// Keeps the Value column, the one the player edits, usable however long the
// keys are: the key column gets what its keys need, but never more than the
// Value column keeps, and a key that does not fit shows whole in its tool
// tip. No column is ever narrower than its heading.
class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QTableWidget *table)
        : QObject(table)
        , table(table)
    {
        // Once per turn of the event loop, not once per row filled.
        pending.setSingleShot(true);
        pending.setInterval(0);
        connect(&pending, &QTimer::timeout, this, &ColumnFitter::fit);
        const auto later = [this] { pending.start(); };
        const QAbstractItemModel *model = table->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        table->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        else if (event->type() == QEvent::ToolTip)
            return showTip(static_cast<QHelpEvent *>(event));
        return false;
    }

private:
    void fit()
    {
        QHeaderView *header = table->horizontalHeader();
        const int keyHeading = header->sectionSizeHint(KeyColumn);
        const int valueHeading = header->sectionSizeHint(ValueColumn);
        const int stateHeading = header->sectionSizeHint(StateColumn);
        // Narrower than this the page scrolls sideways rather than cut a heading.
        table->setMinimumWidth(keyHeading + valueHeading + stateHeading + 2 * table->frameWidth()
                               + table->verticalScrollBar()->sizeHint().width());

        const int width = table->viewport()->width();
        const int state = std::max(stateHeading, std::min(150, width / 3));
        const int keys = std::max(static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(KeyColumn),
                                  keyHeading);
        const int key = std::max(keyHeading, std::min({keys, (width - state) / 2, width - state - valueHeading}));
        header->resizeSection(StateColumn, state);
        header->resizeSection(KeyColumn, key);
    }

    // Texts from the file are shown as they are, never as markup.
    bool showTip(QHelpEvent *event)
    {
        const QModelIndex index = table->indexAt(event->pos());
        QString text = index.data(Qt::ToolTipRole).toString();
        if (index.column() == KeyColumn
            && table->sizeHintForIndex(index).width() > table->columnWidth(KeyColumn))
            text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap),
                           table->viewport(), table->visualRect(index));
        return true;
    }

    QTableWidget *table;
    QTimer pending;
};

// Says so across the table while it has no rows, rather than an empty grid.
// Owned by its label, so that it goes with the viewport: the model outlives
// both and still signals while the table is destroyed.
class EmptyNote : public QObject
{
public:
    static void add(QTableWidget *table, const QString &text)
    {
        new EmptyNote(table, new QLabel(text, table->viewport()));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            note->setGeometry(table->viewport()->rect().adjusted(8, 8, -8, -8));
        return false;
    }

private:
    EmptyNote(QTableWidget *table, QLabel *note)
        : QObject(note)
        , table(table)
        , note(note)
    {
        note->setObjectName(QStringLiteral("advancedEmpty"));
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        note->setForegroundRole(QPalette::PlaceholderText);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QAbstractItemModel *model = table->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyNote::update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyNote::update);
        connect(model, &QAbstractItemModel::modelReset, this, &EmptyNote::update);
        table->viewport()->installEventFilter(this);
        update();
    }

    void update() { note->setVisible(table->rowCount() == 0); }

    QTableWidget *table;
    QLabel *note;
};

} // namespace

QWidget *MainWindow::buildAdvancedBox()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(6);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette pal = line->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, box->palette().color(QPalette::Mid));
    line->setPalette(pal);
    layout->addWidget(line);

    auto *toggle = new QToolButton;
    toggle->setText(tr("Advanced"));
    toggle->setCheckable(true);
    toggle->setChecked(false);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    // A transparent border where the focus mark goes, so showing it moves nothing.
    toggle->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 3px; "
                                         "padding: 1px 2px; } QToolButton:focus { border-color: palette(highlight); }"));
    QFont font = toggle->font();
    font.setWeight(QFont::Bold);
    toggle->setFont(font);
    {
        Setting about;
        about.description =
            tr("Keys of pellmell.ini that no control in this window shows: settings of newer versions of the game, "
               "and keys added by hand. Each row is one key, and its value is written as you type it.");
        about.technicalNote =
            tr("A key added here goes into the section [advanced] at the end of the file,\n"
               "unless the file already has it, switched on or off. Keys are compared\n"
               "without regard to case or a leading PELLMELL_, so pellmell_foo and FOO\n"
               "are the same key.\n"
               "\n"
               "Keys that a control of this window owns are never listed here, and a row\n"
               "naming one is ignored on saving: the control's value wins.");
        auto *help = new InfoButton(HelpText::popover(about, false), HelpText::popover(about, true));
        layout->addWidget(PageTools::withHelp(toggle, help));
        setAreaHelp(box, help);
    }

    auto *body = new QWidget;
    body->hide();
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 4, 0, 0);
    bodyLayout->setSpacing(6);
    bodyLayout->addWidget(SettingsPage::note(
        tr("Everything else the file says, so editing it here loses nothing. A row that is switched off in the file "
           "starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.")));

    advancedTable = new QTableWidget(0, 3);
    advancedTable->setHorizontalHeaderLabels({tr("Setting"), tr("Value"), tr("State")});
    // Named after the switch that shows it: it has no row label of its own.
    advancedTable->setAccessibleName(toggle->text());
    QHeaderView *header = advancedTable->horizontalHeader();
    header->setSectionResizeMode(KeyColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(StateColumn, QHeaderView::Interactive);
    header->resizeSection(StateColumn, 150);
    advancedTable->setItemDelegateForColumn(KeyColumn, new KeyDelegate(advancedTable));
    new ColumnFitter(advancedTable);
    EmptyNote::add(advancedTable, tr("No other settings in this file."));
    advancedTable->verticalHeader()->hide();
    advancedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A long suggestion is elided; the state's tool tip holds all of it.
    advancedTable->setWordWrap(false);
    advancedTable->setMinimumHeight(140);
    advancedTable->setMaximumHeight(220);
    bodyLayout->addWidget(advancedTable);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *add = new QPushButton(tr("Add"));
    auto *remove = new QPushButton(tr("Remove"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    bodyLayout->addLayout(buttons);
    layout->addWidget(body);

    connect(toggle, &QToolButton::toggled, this, [toggle, body](bool on) {
        toggle->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        body->setVisible(on);
        // Opened at the foot of the page, the table would stay below the fold.
        if (on)
            SettingsPage::bringIntoView(body);
    });
    connect(advancedTable, &QTableWidget::cellChanged, this, [this] {
        if (!loading)
            setDirty(true);
    });
    connect(add, &QPushButton::clicked, this, [this] {
        const int row = advancedTable->rowCount();
        advancedTable->insertRow(row);
        auto *key = new QTableWidgetItem;
        advancedTable->setItem(row, KeyColumn, key);
        advancedTable->setItem(row, ValueColumn, new QTableWidgetItem);
        advancedTable->setItem(row, StateColumn, stateItem(tr("new")));
        advancedTable->setCurrentItem(key);
        advancedTable->editItem(key);
        setDirty(true);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = advancedTable->currentRow();
        if (row < 0)
            return;
        advancedTable->removeRow(row);
        setDirty(true);
    });
    return box;
}

void MainWindow::refreshAdvancedTable()
{
    if (!advancedTable)
        return;
    // Restored rather than lowered: the window may already be filling itself.
    QScopedValueRollback<bool> filling(loading, true);
    advancedTable->setRowCount(0);

    // One pass over the document, so a file of many keys fills in time
    // proportional to its length.
    struct Row
    {
        QString key;
        QString value;
        QString state;
    };
    // Live keys first, then those only commented out, each where it first
    // appears; a key's first line carries the value shown.
    const KeyLines index = keyLines(ini);
    QList<Row> rows;
    for (int i = 0; i < ini.lines.size(); ++i) {
        const IniFile::Line &line = ini.lines.at(i);
        if (line.isEntry && !line.commented && index.firstLive(line.key) == i
            && !ownedKey(controlIndex, addressOf(line.key)))
            rows.append({ line.key, line.value, tr("on") });
    }
    for (int i = 0; i < ini.lines.size(); ++i) {
        const IniFile::Line &line = ini.lines.at(i);
        if (!line.isEntry || !line.commented || index.live.contains(line.key)
            || index.firstCommented(line.key) != i || ownedKey(controlIndex, addressOf(line.key)))
            continue;
        rows.append({ line.key, QString(),
                      line.value.isEmpty() ? tr("off") : tr("off (suggests %1)").arg(line.value) });
    }

    advancedTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const Row &r = rows.at(row);
        QTableWidgetItem *keyItem = fixedItem(r.key.toLower());
        keyItem->setData(kDocumentKeyRole, r.key);
        advancedTable->setItem(row, KeyColumn, keyItem);
        advancedTable->setItem(row, ValueColumn, new QTableWidgetItem(r.value));
        advancedTable->setItem(row, StateColumn, stateItem(r.state));
    }
}

void MainWindow::applyAdvancedTable()
{
    if (!advancedTable)
        return;

    // The lines of every key are found once; the edits below keep that index
    // true, so applying many rows costs one pass, not one per row.
    KeyLines index = keyLines(ini);
    QSet<QString> seen;
    for (int row = 0; row < advancedTable->rowCount(); ++row) {
        const QTableWidgetItem *keyItem = advancedTable->item(row, KeyColumn);
        const QVariant documentKey = keyItem ? keyItem->data(kDocumentKeyRole) : QVariant();
        const QString key =
            documentKey.isValid() ? addressOf(documentKey.toString()) : cellText(advancedTable, row, KeyColumn);
        if (key.isEmpty() || ownedKey(controlIndex, key))
            continue;
        const QString k = IniFile::normalise(key);
        seen.insert(k);
        const int live = index.firstLive(k);

        // A value left as shown leaves its line as written, even where
        // trimming would change it: spaces inside quotes, an empty live value.
        const QTableWidgetItem *valueItem = advancedTable->item(row, ValueColumn);
        if (live >= 0 && (valueItem ? valueItem->text() : QString()) == ini.lines.at(live).value)
            continue;
        const QString value = cellText(advancedTable, row, ValueColumn);
        if (value.isEmpty()) {
            if (live < 0)
                continue;
            // Its live lines are commented now: merged into that chain, in
            // file order.
            QList<int> merged;
            for (int i = live; i >= 0; i = index.next.at(i)) {
                ini.unsetLine(i);
                merged.append(i);
            }
            for (int i = index.firstCommented(k); i >= 0; i = index.next.at(i))
                merged.append(i);
            std::sort(merged.begin(), merged.end());
            for (qsizetype m = 0; m < merged.size(); ++m)
                index.next[merged.at(m)] = m + 1 < merged.size() ? merged.at(m + 1) : -1;
            index.commented.insert(k, merged.first());
            index.live.remove(k);
            continue;
        }
        const int commented = index.firstCommented(k);
        if (live >= 0) {
            ini.setLine(live, value);
        } else if (commented >= 0) {
            ini.setLine(commented, value);
            const int rest = index.next.at(commented);
            if (rest >= 0)
                index.commented.insert(k, rest);
            else
                index.commented.remove(k);
            index.next[commented] = -1;
            index.live.insert(k, commented);
        } else {
            // Only a key typed into the table is new; its line shifts the
            // ones after it, so the index is made again.
            ini.set(key, value, QStringLiteral("advanced"));
            index = keyLines(ini);
        }
    }

    // A live key without a row was removed by the user: all of it goes,
    // commented copies too, or it would come back as an "off" row.
    QSet<QString> removed;
    for (auto it = index.live.cbegin(); it != index.live.cend(); ++it) {
        if (!seen.contains(it.key()) && !ownedKey(controlIndex, addressOf(it.key())))
            removed.insert(it.key());
    }
    ini.removeKeys(removed);
}
