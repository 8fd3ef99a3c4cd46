/*
 * Checks SettingsPage, the form page that settings are laid out on: its layout metrics, section
 * headings and separator lines, how a setting row is built with or without a help button, spanning
 * notes and blocks, the filler that finish adds, the scroll area from scrollable, and the
 * accessible names and buddies a row gives its controls. Each case builds a page by calling
 * beginSection, addSetting, addNote and the like in order, then finish, and the helpers below read
 * the result back from the page's QFormLayout by row and role. initTestCase installs Accessibility
 * first, as several cases query accessible interfaces.
 */
#include "ui/widgets/settingspage.h"

#include "ui/widgets/accessibility.h"
#include "ui/widgets/infobutton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QHBoxLayout>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

QFormLayout *formOf(SettingsPage &page)
{
    // qobject_cast gives null if the page's layout is not a QFormLayout, which formLayout checks.
    return qobject_cast<QFormLayout *>(page.layout());
}

// The widget spanning both columns in the given row.
QWidget *spanning(SettingsPage &page, int row)
{
    // itemAt gives null for an empty cell, and so does this helper.
    QLayoutItem *item = formOf(page)->itemAt(row, QFormLayout::SpanningRole);
    return item ? item->widget() : nullptr;
}

// QLabel is itself a QFrame, so only direct children shaped as a horizontal line count; the
// heading label is left out.
QList<QFrame *> separators(QWidget *section)
{
    QList<QFrame *> lines;
    const auto frames = section->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame *f : frames) {
        if (f->frameShape() == QFrame::HLine)
            lines.append(f);
    }
    return lines;
}

} // namespace

class TestSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formLayout();
    void noteIsSmallAndMuted();
    void sectionsAndSeparators();
    void untitledFirstSectionStillSeparatesTheNext();
    void settingWithoutHelp();
    void settingWithHelpKeepsButtonBesideField();
    void trailingGapOutsideMacStyle();
    void notesAndBlocksSpanBothColumns();
    void finishKeepsRowsAtTop();
    void scrollAreaAsksForWholePage();
    void tabsSizeHint();
    void rowLabelNamesItsControls();
    void menuNamedAfterItsLabel();
    void helpIsReadWithoutMarkup();
};

void TestSettingsPage::formLayout()
{
    SettingsPage page;
    QFormLayout *form = formOf(page);
    QVERIFY(form);
    QCOMPARE(form->contentsMargins(), QMargins(20, 20, 20, 20));
    QCOMPARE(form->horizontalSpacing(), 8);
    QCOMPARE(form->verticalSpacing(), 6);
    QCOMPARE(form->labelAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(form->formAlignment(), Qt::AlignLeft | Qt::AlignTop);
    // DontWrapRows keeps each label beside its field however narrow the page.
    QCOMPARE(form->rowWrapPolicy(), QFormLayout::DontWrapRows);
    QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::ExpandingFieldsGrow);
}

void TestSettingsPage::noteIsSmallAndMuted()
{
    std::unique_ptr<QLabel> note(SettingsPage::note(QStringLiteral("A note")));
    QLabel plain;
    QCOMPARE(note->text(), QStringLiteral("A note"));
    QVERIFY(note->wordWrap());
    // Minimum expanding across, so the wrapped note takes the width the row offers.
    QCOMPARE(note->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(note->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // The note's point size is 11/13 of a plain label's: a 13 pt default gives 11 pt.
    QCOMPARE(note->font().pointSizeF(), plain.font().pointSizeF() * 11.0 / 13.0);
    // The placeholder-text role takes its muted colour from the palette.
    QCOMPARE(note->foregroundRole(), QPalette::PlaceholderText);
}

void TestSettingsPage::sectionsAndSeparators()
{
    SettingsPage page;
    page.beginSection(QStringLiteral("First"));
    page.addSetting(QStringLiteral("One"), new QLineEdit, nullptr);
    page.beginSection(QStringLiteral("Second"));

    // First's heading is row 0 and the One setting row 1, so Second's heading is row 2; each
    // heading is one widget across both columns.
    QWidget *first = spanning(page, 0);
    QWidget *second = spanning(page, 2);
    QVERIFY(first && second);

    // The first section has no top margin and no line; a later one gets 16 px above it and a
    // separator.
    QCOMPARE(first->layout()->contentsMargins(), QMargins(0, 0, 0, 2));
    QVERIFY(separators(first).isEmpty());
    QCOMPARE(first->findChild<QLabel *>()->text(), QStringLiteral("First"));
    QCOMPARE(first->findChild<QLabel *>()->font().weight(), QFont::Bold);

    QCOMPARE(second->layout()->contentsMargins(), QMargins(0, 16, 0, 2));
    QCOMPARE(qobject_cast<QVBoxLayout *>(second->layout())->spacing(), 6);
    const auto lines = separators(second);
    QCOMPARE(lines.size(), 1);
    QFrame *line = lines.first();
    QCOMPARE(line->frameShadow(), QFrame::Plain);
    QCOMPARE(line->minimumHeight(), 1);
    QCOMPARE(line->maximumHeight(), 1);
    const QColor mid = page.palette().color(QPalette::Mid);
    // The line takes Mid in all three colour groups, so it keeps its colour when the window is
    // inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(line->palette().color(group, QPalette::WindowText), mid);
    // The line comes above the heading.
    QCOMPARE(second->layout()->indexOf(line), 0);
}

void TestSettingsPage::untitledFirstSectionStillSeparatesTheNext()
{
    SettingsPage page;
    page.beginSection(QString());
    // An untitled section adds no row yet still counts: the titled one after it, at row 1, gets
    // the 16 px gap and the line.
    QCOMPARE(formOf(page)->rowCount(), 0);
    page.addSetting(QStringLiteral("One"), new QCheckBox, nullptr);
    page.beginSection(QStringLiteral("Troubleshooting"));
    QWidget *titled = spanning(page, 1);
    QVERIFY(titled);
    QCOMPARE(titled->layout()->contentsMargins().top(), 16);
    QCOMPARE(separators(titled).size(), 1);
}

void TestSettingsPage::settingWithoutHelp()
{
    SettingsPage page;
    auto *field = new QComboBox;
    page.addSetting(QStringLiteral("Label"), field, nullptr);
    QFormLayout *form = formOf(page);
    // Without help the control itself fills the field cell.
    QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget(), field);
    auto *label = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Label"));
}

void TestSettingsPage::settingWithHelpKeepsButtonBesideField()
{
    QWidget window;
    window.resize(900, 300);
    auto *page = new SettingsPage(&window);
    page->resize(900, 300);
    auto *field = new QComboBox;
    field->addItems({QStringLiteral("Short"), QStringLiteral("A longer entry")});
    auto *help = new QPushButton(QStringLiteral("?"));
    page->addSetting(QStringLiteral("Label"), field, help);
    page->finish();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *row = formOf(*page)->itemAt(0, QFormLayout::FieldRole)->widget();
    // With help, the field and button share a container with no margins, and the container fills
    // the field cell.
    QVERIFY(row != field);
    QCOMPARE(field->parentWidget(), row);
    QCOMPARE(row->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // The field keeps its natural width and the help follows it after the
    // spacing, however wide the page.
    QCOMPARE(field->width(), field->sizeHint().width());
    QCOMPARE(help->x(), field->x() + field->width() + 6);
    // The container stretches with the 900 px page while the field keeps its width, so at least
    // 300 px stay empty after the button.
    QVERIFY(row->width() > field->width() + help->width() + 300);
}

void TestSettingsPage::trailingGapOutsideMacStyle()
{
    // Only the macOS style asks for the gap; every style here is another.
    QCheckBox box;
    QLineEdit edit;
    QCOMPARE(SettingsPage::trailingGap(&box), 0);
    QCOMPARE(SettingsPage::trailingGap(&edit), 0);
    // A null widget is accepted and gives 0.
    QCOMPARE(SettingsPage::trailingGap(nullptr), 0);
}

void TestSettingsPage::notesAndBlocksSpanBothColumns()
{
    SettingsPage page;
    auto *fieldNote = new QLabel(QStringLiteral("field note"));
    auto *note = new QLabel(QStringLiteral("note"));
    auto *block = new QWidget;
    page.addFieldNote(fieldNote);
    page.addNote(note);
    page.addBlock(block);
    QFormLayout *form = formOf(page);
    // A field note sits in the field column with an empty label cell, so it lines up under the
    // controls; a note and a block each take a whole row.
    QCOMPARE(form->itemAt(0, QFormLayout::FieldRole)->widget(), fieldNote);
    QVERIFY(!form->itemAt(0, QFormLayout::LabelRole));
    QCOMPARE(spanning(page, 1), note);
    QCOMPARE(spanning(page, 2), block);
}

void TestSettingsPage::finishKeepsRowsAtTop()
{
    SettingsPage page;
    auto *edit = new QLineEdit;
    page.addSetting(QStringLiteral("Label"), edit, nullptr);
    page.finish();
    QWidget *filler = spanning(page, 1);
    QVERIFY(filler);
    // finish adds a filler row that expands only in height and takes the spare space below the
    // rows.
    QCOMPARE(filler->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(filler->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    page.resize(500, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // y 20 is just the form's top margin: the 800 px height adds nothing above the first row.
    QCOMPARE(edit->y(), 20);
}

void TestSettingsPage::scrollAreaAsksForWholePage()
{
    auto *page = new SettingsPage;
    for (int i = 0; i < 30; ++i)
        page->addSetting(QStringLiteral("Row %1").arg(i), new QLineEdit, nullptr);
    page->finish();
    std::unique_ptr<QScrollArea> area(page->scrollable());
    QCOMPARE(area->widget(), page);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    QCOMPARE(area->sizeHint(), page->sizeHint());
    // 30 rows at over 20 px each: the hint is the whole page's height, not a clipped view.
    QVERIFY(area->sizeHint().height() > 30 * 20);
    // The minimum stays 320 x 160 however much the page holds, so the area can be squeezed and
    // scroll.
    QCOMPARE(area->minimumSizeHint(), QSize(320, 160));

    // With a frame, the hint grows by the frame on both sides.
    area->setFrameShape(QFrame::Box);
    area->setLineWidth(3);
    // frameWidth is per side, so the frame adds twice it in each direction.
    const int f = 2 * area->frameWidth();
    QVERIFY(f > 0);
    QCOMPARE(area->sizeHint(), page->sizeHint() + QSize(f, f));

    // Squeezed below its content, it scrolls.
    area->setFrameShape(QFrame::NoFrame);
    area->resize(320, 160);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QCOMPARE(area->size(), QSize(320, 160));
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

void TestSettingsPage::tabsSizeHint()
{
    SettingsTabs tabs;
    auto *page = new SettingsPage;
    page->addSetting(QStringLiteral("Label"), new QLineEdit, nullptr);
    page->finish();
    tabs.addTab(page->scrollable(), QStringLiteral("One"));
    // The tabs widget's hint is the one QTabWidget itself computes.
    QCOMPARE(tabs.sizeHint(), tabs.QTabWidget::sizeHint());
    // The tab bar adds height on top of the page's full hint that the scroll area passes on.
    QVERIFY(tabs.sizeHint().height() > page->sizeHint().height());
}

void TestSettingsPage::initTestCase()
{
    // As the window does, before any control is asked about.
    Accessibility::install();
}

// The label's buddy is the control, not the container that holds it with
// the help button, and the controls that show no text say the row's label.
void TestSettingsPage::rowLabelNamesItsControls()
{
    SettingsPage page;
    auto *menu = new QComboBox;
    auto *box = new QDoubleSpinBox;
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(QStringLiteral("width : height"));
    auto *open = new QPushButton(QStringLiteral("Open Folder"));
    auto *field = new QWidget;
    auto *layout = new QHBoxLayout(field);
    layout->addWidget(menu);
    layout->addWidget(box);
    layout->addWidget(edit);
    layout->addWidget(open);
    page.addSetting(QStringLiteral("&Aspect ratio"), field, new InfoButton(QString(), QString()));

    auto *label = qobject_cast<QLabel *>(formOf(page)->itemAt(0, QFormLayout::LabelRole)->widget());
    QVERIFY(label);
    QCOMPARE(label->buddy(), menu);
    // Controls showing no text of their own get the label with its mnemonic ampersand removed.
    QCOMPARE(box->accessibleName(), QStringLiteral("Aspect ratio"));
    QCOMPARE(edit->accessibleName(), QStringLiteral("Aspect ratio"));
    // The placeholder becomes the line edit's description.
    QCOMPARE(edit->accessibleDescription(), QStringLiteral("width : height"));
    // A button has its own text, and says which row it belongs to.
    QVERIFY(open->accessibleName().isEmpty());
    QCOMPARE(open->accessibleDescription(), QStringLiteral("Aspect ratio"));

    // A row without help, and a name given before, which stays.
    auto *named = new QDoubleSpinBox;
    named->setAccessibleName(QStringLiteral("Scale"));
    page.addSetting(QStringLiteral("Resolution"), named, nullptr);
    // A name set before addSetting is kept, yet the label's buddy is still the control.
    QCOMPARE(named->accessibleName(), QStringLiteral("Scale"));
    auto *second = qobject_cast<QLabel *>(formOf(page)->itemAt(1, QFormLayout::LabelRole)->widget());
    QCOMPARE(second->buddy(), named);

    // Nothing in the scroll area around the page stops the Tab key.
    QCOMPARE(page.scrollable()->focusPolicy(), Qt::NoFocus);
}

// Qt finds a menu's label among its siblings only, and on Linux reads the
// menu's value as its name; the window's own interface finds the label
// wherever it sits and hears a given name as the description.
void TestSettingsPage::menuNamedAfterItsLabel()
{
    SettingsPage page;
    auto *menu = new QComboBox;
    menu->addItems({QStringLiteral("8x"), QStringLiteral("16x")});
    menu->setCurrentIndex(1);
    page.addSetting(QStringLiteral("Texture filtering"), menu, new InfoButton(QString(), QString()));
    auto *label = qobject_cast<QLabel *>(formOf(page)->itemAt(0, QFormLayout::LabelRole)->widget());

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("16x"));
    QList<QAccessibleInterface *> labels;
    // The label is a relation of the menu though it sits in the form, not beside the menu inside
    // the row's container.
    for (const auto &relation : iface->relations(QAccessible::Label))
        labels << relation.first;
    QVERIFY(labels.contains(QAccessible::queryAccessibleInterface(label)));
    // Read as text too: Orca takes a labelled menu's value from there.
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("16x"));
    // The menu's only child is its popup view.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), static_cast<QObject *>(menu->view()));
#ifdef Q_OS_UNIX
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("16x"));
    menu->setAccessibleName(QStringLiteral("Face buttons, A"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Face buttons, A"));
#endif
}

void TestSettingsPage::helpIsReadWithoutMarkup()
{
    const QString brief = QStringLiteral(
        "<p style='margin:0 0 12px 0'>Caps the frame rate &amp; heat.</p><p style='margin:0'><a "
        "href='pellmell:technical'>Technical details</a></p><p style='margin:16px 0 0 0'><i>In pellmell.ini: "
        "<b>fps_limit</b> &nbsp;&nbsp; As a variable: <b>PELLMELL_FPS_LIMIT</b></i></p>");
    InfoButton button(brief, QString());
    // Markup is removed and &amp; becomes &; the link paragraph is dropped and paragraphs join
    // with a line break, while a space, two &nbsp; and a space become four spaces.
    QCOMPARE(button.accessibleDescription(),
             QStringLiteral("Caps the frame rate & heat.\nIn pellmell.ini: fps_limit    As a variable: PELLMELL_FPS_LIMIT"));
}

// Widgets are shown, so the test runs under a QApplication.
QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
