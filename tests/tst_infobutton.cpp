/*
 * Checks the help button and the panel it opens inside its top-level window: the button's size and
 * painting, the panel's text, styling and place, the swap to the full text, and each way the panel
 * closes. Most tests build a Host, a shown window holding one button and a line edit that records
 * keys, then open the panel by a click or showPanel() and find it by its object name "helpPanel".
 * A closed panel stays as a hidden child until deferred deletion runs, so Host::panel() looks only
 * for a visible one and cleanup() flushes pending deletes after every test. Some clicks go
 * straight to a widget and others go through the native QWindow, the way the window system
 * delivers them.
 */
#include "schema/helptext.h"
#include "ui/widgets/infobutton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The brief text ends in the link the panel reacts to; the tests compare the label's text with
// these exact strings, so they must stay identical to what the button was given.
const QString kBrief = QStringLiteral("<p>Brief words.</p><p><a href='pellmell:technical'>Technical details</a></p>");
// Longer than the brief text, so the panel's size after the swap differs from its size before it
// (technicalLinkSwapsInFullText checks this).
const QString kFull = QStringLiteral("<p>Brief words.</p><p>All the technical words.</p>"
                                     "<p>And a second paragraph of them.</p>");

// A line edit that records the keys that reach it.
class KeyRecorder : public QLineEdit
{
public:
    // Key codes in order of arrival; an empty list after Escape shows the key was consumed before
    // it reached the edit.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        // Passes the key on so typing still edits the text; otherKeysPass relies on the "a"
        // appearing.
        QLineEdit::keyPressEvent(event);
    }
};

// A top-level window with a help button placed by hand.
struct Host
{
    // The window owns the button and the edit as children, so destroying the Host destroys all of
    // them and any panel parented to the window.
    std::unique_ptr<QWidget> window{new QWidget};
    InfoButton *button = nullptr;
    KeyRecorder *edit = nullptr;

    // size is the window's size and at is the button's top-left in window coordinates; the edit
    // sits at (4, 4), clear of the button positions the tests use.
    Host(QSize size, QPoint at)
    {
        // The window is resized before it is shown, so every panel opens against its final size.
        window->resize(size);
        button = new InfoButton(kBrief, kFull, window.get());
        button->resize(button->sizeHint());
        button->move(at);
        edit = new KeyRecorder;
        edit->setParent(window.get());
        edit->move(4, 4);
        window->show();
        // Panel placement depends on real geometry, so the window must be exposed before any test
        // opens a panel.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Returns the first visible panel, or null when none is open; a hidden panel found here is one
    // that has closed but is not yet deleted.
    QFrame *panel() const
    {
        // A closed panel lingers, hidden, until the event loop deletes it.
        const auto panels = window->findChildren<QFrame *>(QStringLiteral("helpPanel"));
        for (QFrame *p : panels) {
            if (p->isVisible())
                return p;
        }
        return nullptr;
    }

    // The label is the panel's first QLabel child; callers get null when no panel is open and
    // check for it.
    QLabel *panelLabel() const { return panel() ? panel()->findChild<QLabel *>() : nullptr; }
};

void flushDeletes()
{
    // Delivers every queued deleteLater, so closed panels are really destroyed before a test
    // counts the "helpPanel" children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestInfoButton : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void basics();
    void painting();
    void panelShowsBriefText();
    void labelWidthFollowsWindow_data();
    void labelWidthFollowsWindow();
    void placement_data();
    void placement();
    void fieldAndItsNotesStayInSight_data();
    void fieldAndItsNotesStayInSight();
    void technicalLinkSwapsInFullText();
    void longTextWidensBeforeItFallsOffTheBottom();
    void otherLinkChangesNothing();
    void realClickOnLinkKeepsPanelOpen();
    void escapeClosesAndIsConsumed();
    void otherKeysPass();
    void pressOutsideCloses();
    void pressInsideKeepsPanel();
    void resizeOfWindowCloses();
    void pressOnOwnButtonReopensBrief();
    void onlyOnePanelAtATime();
};

// Runs after each test function, so no test sees panels left over from an earlier one.
void TestInfoButton::cleanup()
{
    flushDeletes();
}

void TestInfoButton::basics()
{
    // Never shown and with no parent: only its properties are read here.
    InfoButton button(kBrief, kFull);
    QCOMPARE(button.toolTip(), kBrief);
    QCOMPARE(button.accessibleName(), QStringLiteral("What this setting does"));
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.testAttribute(Qt::WA_Hover));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);

    // The side is the font height less 2, but never below 14; a font 17 pixels high gives a 15 x
    // 15 button.
    const int side = std::max(14, QFontMetrics(button.font()).height() - 2);
    QCOMPARE(button.sizeHint(), QSize(side, side));

    // A tiny font still gets a button big enough to hit.
    QFont small = button.font();
    // At 6 pixels the font height less 2 falls below 14, so the floor of 14 decides the size.
    small.setPixelSize(6);
    button.setFont(small);
    QCOMPARE(button.sizeHint(), QSize(14, 14));
}

void TestInfoButton::painting()
{
    InfoButton button(kBrief, kFull);
    QPalette pal = button.palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 255));
    button.setPalette(pal);
    button.resize(41, 41);

    // Renders onto white, so a grey above 240 means the painting left that pixel untouched.
    auto render = [&] {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };

    // d = 40, r = 20, ring through (0.5, 20.5); the stem from y 13.6 to 28.4;
    // the dot centred at y 8.4.
    QImage plain = render();
    const QRgb ring = plain.pixel(0, 20);
    QVERIFY2(qGray(ring) < 200, "the ring is drawn at the left edge");
    QVERIFY2(qGray(plain.pixel(20, 20)) < 160, "the stem runs through the centre");
    QVERIFY2(qGray(plain.pixel(20, 8)) < 160, "the dot sits above the stem");
    QVERIFY2(qGray(plain.pixel(20, 12)) > 240, "a gap between the dot and the stem");
    QVERIFY2(qGray(plain.pixel(10, 20)) > 240, "nothing between the ring and the stem");
    QVERIFY2(qGray(plain.pixel(1, 1)) > 240, "nothing outside the ring");
    // Muted, not solid black.
    QVERIFY(qGray(plain.pixel(20, 20)) > 40);

    // Sent straight to the button, this sets the hover state without moving the real cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    QImage hovered = render();
    const QRgb stem = hovered.pixel(20, 20);
    QVERIFY2(qBlue(stem) > 200 && qRed(stem) < 60, "hovered, it takes the highlight colour");

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    // After Leave the image must match the first render pixel for pixel, so no trace of the hover
    // state remains.
    QCOMPARE(render(), plain);
}

void TestInfoButton::panelShowsBriefText()
{
    Host host(QSize(800, 600), QPoint(300, 50));
    // A translucent base must still give the panel a solid background.
    QPalette pal = host.window->palette();
    // An alpha of 100 on Base; the expected style sheet below has a plain rgb() background, so the
    // panel drops the alpha, and it uses the Text colour both for the label and, with alpha 70,
    // for the border.
    pal.setColor(QPalette::Base, QColor(250, 240, 230, 100));
    pal.setColor(QPalette::Text, QColor(10, 20, 30));
    host.window->setPalette(pal);
    QVERIFY(!host.panel());
    QTest::mouseClick(host.button, Qt::LeftButton);
    QFrame *panel = host.panel();
    QVERIFY(panel);
    // The panel is a child widget of the button's window, not a window of its own.
    QCOMPARE(panel->parentWidget(), host.window.get());
    QVERIFY(!panel->isWindow());
    QCOMPARE(host.panelLabel()->text(), kBrief);
    QVERIFY(host.panelLabel()->wordWrap());
    // With external links off, a link click reaches linkActivated instead of opening anything
    // outside.
    QVERIFY(!host.panelLabel()->openExternalLinks());
    QCOMPARE(host.panelLabel()->textFormat(), Qt::RichText);
    QCOMPARE(host.panelLabel()->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QCOMPARE(panel->layout()->contentsMargins(), QMargins(16, 14, 16, 14));
    QCOMPARE(panel->frameShape(), QFrame::NoFrame);
    QCOMPARE(panel->styleSheet(),
             QStringLiteral("#helpPanel { background: rgb(250,240,230); border: 1px solid rgba(10,20,30,70); "
                            "border-radius: 6px; }#helpPanel QLabel { color: rgb(10,20,30); "
                            "background: transparent; border: none; }"));
}

void TestInfoButton::labelWidthFollowsWindow_data()
{
    // The expected widths follow window width less 80, kept between 280 and 520: 300 − 80 = 220
    // rises to 280, 500 − 80 = 420 stands, 1000 − 80 = 920 falls to 520.
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("labelWidth");
    QTest::newRow("narrow window, smallest label") << 300 << 280;
    QTest::newRow("window width less 80") << 500 << 420;
    QTest::newRow("wide window, widest label") << 1000 << 520;
}

void TestInfoButton::labelWidthFollowsWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(int, labelWidth);
    Host host(QSize(windowWidth, 600), QPoint(20, 20));
    // showPanel() opens the panel as a click would, without moving the mouse.
    host.button->showPanel();
    QVERIFY(host.panelLabel());
    QCOMPARE(host.panelLabel()->width(), labelWidth);
}

void TestInfoButton::placement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("button");
    // "aligned": the panel's right edge is 8 past the button's; "left": the panel's x is 8;
    // "right": the panel's right edge is 8 inside the window. above false means the panel opens 4
    // below the button.
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<bool>("above");

    QTest::newRow("room everywhere: right edges line up, below") << QSize(900, 700) << QPoint(600, 40) << "aligned" << false;
    QTest::newRow("button near the left: kept 8 in") << QSize(900, 700) << QPoint(30, 40) << "left" << false;
    QTest::newRow("button at the right edge: kept 8 in") << QSize(900, 700) << QPoint(890, 40) << "right" << false;
    QTest::newRow("near the bottom: opens above") << QSize(900, 700) << QPoint(600, 660) << "aligned" << true;
    // A 120-high window with the button at y 60 has room neither below nor above, so the panel's
    // top is pinned at 8.
    QTest::newRow("no room below or above: top at 8") << QSize(900, 120) << QPoint(600, 60) << "aligned" << true;
    QTest::newRow("window no wider than panel plus 16: x is 8") << QSize(300, 700) << QPoint(250, 40) << "left" << false;
}

void TestInfoButton::placement()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, button);
    QFETCH(QString, horizontal);
    QFETCH(bool, above);

    Host host(window, button);
    host.button->showPanel();
    QFrame *panel = host.panel();
    QVERIFY(panel);
    const QRect p = panel->geometry();
    const QRect b = host.button->geometry();

    // x + width is one past the right edge for both rects, so the two sides compare like with
    // like.
    if (horizontal == QLatin1String("aligned"))
        QCOMPARE(p.x() + p.width(), b.x() + b.width() + 8);
    else if (horizontal == QLatin1String("left"))
        QCOMPARE(p.x(), 8);
    else
        QCOMPARE(p.x() + p.width(), window.width() - 8);

    // When the panel opens above, it sits with its bottom 4 over the button if that keeps its top
    // at least 8 from the window's top; otherwise its top is 8.
    if (!above)
        QCOMPARE(p.y(), b.y() + b.height() + 4);
    else if (b.y() - p.height() - 4 >= 8)
        QCOMPARE(p.y() + p.height(), b.y() - 4);
    else
        QCOMPARE(p.y(), 8);
}

void TestInfoButton::fieldAndItsNotesStayInSight_data()
{
    // Counts of plain rows before the field and after its notes, and the window height that
    // decides whether the panel goes below or above.
    QTest::addColumn<int>("rowsAbove");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<QString>("where");

    QTest::newRow("room below the notes") << 0 << 3 << 600 << "below";
    // The window as small as its rows let it be: the notes end at its foot.
    QTest::newRow("no room below: above the field") << 12 << 0 << 10 << "above";
}

// A form row of a field and its help button, with two notes of its own under
// it (a verdict and a row of buttons) and other settings around it.
void TestInfoButton::fieldAndItsNotesStayInSight()
{
    QFETCH(int, rowsAbove);
    QFETCH(int, rowsAfter);
    QFETCH(int, windowHeight);
    QFETCH(QString, where);

    QWidget window;
    window.resize(640, windowHeight);
    auto *form = new QFormLayout(&window);
    for (int i = 0; i < rowsAbove; ++i)
        form->addRow(QStringLiteral("Before %1").arg(i), new QLineEdit);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *field = new QLineEdit;
    auto *button = new InfoButton(kBrief, kFull);
    rowLayout->addWidget(field);
    rowLayout->addWidget(button);
    rowLayout->addStretch(1);
    form->addRow(QStringLiteral("Field"), row);
    auto *verdict = new QLabel(QStringLiteral("✗ The message the help explains, long enough to reach well past the "
                                              "help button on its line."));
    verdict->setWordWrap(true);
    // A null label puts the note in the field column with nothing beside it, under the field like
    // a verdict on it.
    form->addRow(static_cast<QWidget *>(nullptr), verdict);
    auto *buttons = new QPushButton(QStringLiteral("Verify…"));
    form->addRow(static_cast<QWidget *>(nullptr), buttons);
    for (int i = 0; i < rowsAfter; ++i)
        form->addRow(QStringLiteral("After %1").arg(i), new QLineEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button->showPanel();
    QFrame *panel = window.findChild<QFrame *>(QStringLiteral("helpPanel"));
    QVERIFY(panel && panel->isVisible());
    const QRect p = panel->geometry();
    // None of the field, its button, the verdict or the row of buttons may be covered by the
    // panel.
    for (QWidget *kept : {static_cast<QWidget *>(field), static_cast<QWidget *>(button),
                          static_cast<QWidget *>(verdict), static_cast<QWidget *>(buttons)}) {
        const QRect r(kept->mapTo(&window, QPoint(0, 0)), kept->size());
        QVERIFY2(!p.intersects(r), qPrintable(QStringLiteral("%1 covered").arg(kept->metaObject()->className())));
    }
    // The panel stays inside the window: its top at least 8 down, and bottom(), which is
    // inclusive, at most the height less 8.
    QVERIFY(p.top() >= 8 && p.bottom() < window.height() - 7);
    const int fieldTop = row->mapTo(&window, QPoint(0, 0)).y();
    if (where == QLatin1String("below"))
        QVERIFY(p.top() > fieldTop);
    else
        QVERIFY(p.bottom() < fieldTop);
}

void TestInfoButton::longTextWidensBeforeItFallsOffTheBottom()
{
    // A help text as long as a translated one with its details open, in a
    // 640 x 480 window.
    QWidget window;
    window.resize(640, 480);
    QString text;
    // 56 repeats of the sentence give a text far taller than the panel's usual width could hold in
    // a 480-high window.
    for (int i = 0; i < 56; ++i)
        text += QStringLiteral("Ein ziemlich langer Satz der Hilfe, der umbricht. ");
    auto *button = new InfoButton(text, text, &window);
    button->resize(button->sizeHint());
    button->move(560, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->showPanel();
    QFrame *panel = window.findChild<QFrame *>(QStringLiteral("helpPanel"));
    QVERIFY(panel && panel->isVisible());
    // Even this long text ends inside the window, so the panel must grow wider rather than run off
    // the bottom.
    QVERIFY2(panel->geometry().bottom() < window.height(), qPrintable(QString::number(panel->height())));
    // The wider panel still keeps the 8-pixel margins at both sides.
    QVERIFY(panel->x() >= 8 && panel->geometry().right() < window.width() - 7);
}

void TestInfoButton::technicalLinkSwapsInFullText()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    host.button->showPanel();
    QFrame *panel = host.panel();
    const QSize before = panel->size();
    // Emitting the label's signal stands for a click on the link without needing its position.
    emit host.panelLabel()->linkActivated(QString::fromLatin1(HelpText::technicalLink()));
    // The same panel object is kept and only its text changes.
    QCOMPARE(host.panel(), panel);
    QCOMPARE(host.panelLabel()->text(), kFull);
    // Re-fitted and placed again after the longer text.
    QCOMPARE(panel->size(), panel->sizeHint());
    QVERIFY(panel->size() != before);
    const QRect b = host.button->geometry();
    // right() + 1 is the exclusive right edge, so this is the "aligned" rule again: the panel was
    // placed afresh after growing.
    QCOMPARE(panel->geometry().right() + 1, b.right() + 1 + 8);
}

void TestInfoButton::otherLinkChangesNothing()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    host.button->showPanel();
    const QRect geometry = host.panel()->geometry();
    emit host.panelLabel()->linkActivated(QStringLiteral("https://example.invalid/"));
    // The same link with a different letter case is ignored too, so the match is exact.
    emit host.panelLabel()->linkActivated(QStringLiteral("pellmell:Technical"));
    QCOMPARE(host.panelLabel()->text(), kBrief);
    QCOMPARE(host.panel()->geometry(), geometry);
}

void TestInfoButton::realClickOnLinkKeepsPanelOpen()
{
    // Through the window system, as a user's click arrives: the press reaches
    // the native window before the label, and must not close the panel.
    Host host(QSize(900, 700), QPoint(600, 40));
    host.button->showPanel();
    QLabel *label = host.panelLabel();
    QWindow *native = host.window->windowHandle();
    QVERIFY(native);
    // Window coordinates of a point 4 pixels into the label's top, halfway across.
    const QPoint inLabel = label->mapTo(host.window.get(), QPoint(label->width() / 2, 4));
    // Sent to the native window, the press is routed as a user's would be, so anything watching
    // the whole window sees it before the label does.
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, inLabel);
    QVERIFY(host.panel());

    // Far below and left of a panel opened by a button near the top right, so well outside it.
    const QPoint outside(20, 600);
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, outside);
    QVERIFY(!host.panel());
}

void TestInfoButton::escapeClosesAndIsConsumed()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    // The edit has focus, so Escape is sent to it and the panel must take it first.
    host.edit->setFocus();
    host.button->showPanel();
    QTest::keyClick(host.edit, Qt::Key_Escape);
    QVERIFY(!host.panel());
    QVERIFY(host.edit->keys.isEmpty());

    // With no panel open, Escape goes where it always went.
    QTest::keyClick(host.edit, Qt::Key_Escape);
    // With no panel open, Escape reaches the edit and is recorded once.
    QCOMPARE(host.edit->keys, QList<int>{Qt::Key_Escape});
}

void TestInfoButton::otherKeysPass()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    host.edit->setFocus();
    host.button->showPanel();
    // Any key other than Escape reaches the focused edit and leaves the panel open.
    QTest::keyClick(host.edit, Qt::Key_A);
    QVERIFY(host.panel());
    QCOMPARE(host.edit->text(), QStringLiteral("a"));
}

void TestInfoButton::pressOutsideCloses()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    auto *other = new QPushButton(QStringLiteral("Other"), host.window.get());
    other->move(20, 500);
    other->show();
    int clicks = 0;
    // Counts clicks, to prove the press that closed the panel still worked the other button.
    connect(other, &QPushButton::clicked, this, [&] { ++clicks; });

    host.button->showPanel();
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!host.panel());
    QCOMPARE(clicks, 1); // the press was let through
}

void TestInfoButton::pressInsideKeepsPanel()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    host.button->showPanel();
    QFrame *panel = host.panel();
    // On the padding (the press travels on to the window underneath), on the
    // text, and both again as the window system delivers them.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(host.panel(), panel);
    QTest::mouseClick(host.panelLabel(), Qt::LeftButton);
    QCOMPARE(host.panel(), panel);
    QWindow *native = host.window->windowHandle();
    // The same two presses, now routed through the native window in window coordinates.
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, panel->geometry().topLeft() + QPoint(3, 3));
    QCOMPARE(host.panel(), panel);
    QTest::mouseClick(native, Qt::LeftButton, Qt::NoModifier, panel->geometry().center());
    QCOMPARE(host.panel(), panel);
}

void TestInfoButton::resizeOfWindowCloses()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    host.button->showPanel();
    // The panel's own resizes, when it fits its text, do not count.
    emit host.panelLabel()->linkActivated(QString::fromLatin1(HelpText::technicalLink()));
    QVERIFY(host.panel());
    // A size different from the 900 x 700 the Host set, so the window really resizes.
    host.window->resize(880, 690);
    // The shown window's resize arrives as an event, so the loop must run before the panel can
    // react to it.
    QCoreApplication::processEvents();
    QVERIFY(!host.panel());
}

void TestInfoButton::pressOnOwnButtonReopensBrief()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    QTest::mouseClick(host.button, Qt::LeftButton);
    emit host.panelLabel()->linkActivated(QString::fromLatin1(HelpText::technicalLink()));
    QCOMPARE(host.panelLabel()->text(), kFull);

    // Pressing the button that owns the open panel closes it on the press.
    QTest::mousePress(host.button, Qt::LeftButton);
    QVERIFY(!host.panel());
    QTest::mouseRelease(host.button, Qt::LeftButton);
    // The release opens a fresh panel showing the brief text again, not the full text last shown.
    QVERIFY(host.panel());
    QCOMPARE(host.panelLabel()->text(), kBrief);
    flushDeletes();
    // After deferred deletes run only one panel remains, so the closed one was deleted rather than
    // reused.
    QCOMPARE(host.window->findChildren<QFrame *>(QStringLiteral("helpPanel")).size(), 1);
}

void TestInfoButton::onlyOnePanelAtATime()
{
    Host host(QSize(900, 700), QPoint(600, 40));
    auto *second = new InfoButton(QStringLiteral("<p>Second</p>"), QStringLiteral("<p>Second, full</p>"),
                                  host.window.get());
    second->move(100, 300);
    second->resize(second->sizeHint());
    second->show();

    host.button->showPanel();
    // Clicking a second button while the first's panel is open closes that panel and opens the
    // second's own.
    QTest::mouseClick(second, Qt::LeftButton);
    flushDeletes();
    const auto panels = host.window->findChildren<QFrame *>(QStringLiteral("helpPanel"));
    QCOMPARE(panels.size(), 1);
    // The one panel left shows the second button's brief text.
    QCOMPARE(panels.first()->findChild<QLabel *>()->text(), QStringLiteral("<p>Second</p>"));
}

// QTEST_MAIN creates the QApplication the widgets need before running the test object.
QTEST_MAIN(TestInfoButton)
#include "tst_infobutton.moc"
