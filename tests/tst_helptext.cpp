/*
 * Tests the HTML help popover built from a Setting record, the environment-variable name derived
 * from a key, and the link target used for technical details. Data rows feed popover(), which
 * fills a Setting and checks both the brief and full forms. Those rows pin down the rules:
 * escaping, how note text reflows, where the link and heading appear, and when the name footer is
 * added. catalogueSetting then checks one real schema entry end to end.
 */
#include "schema/helptext.h"
#include "schema/schema.h"

#include <QTest>

namespace {

// Name footer expected at the end of both forms whenever the key is non-empty; rows with an empty
// key show no footer.
const QString kNamesResScale = QStringLiteral(
    "<p style='margin:16px 0 0 0'><i>In pellmell.ini: <b>res_scale</b> &nbsp;&nbsp; "
    "As a variable: <b>PELLMELL_RES_SCALE</b></i></p>");
// Expected only in the brief form, and only when the note is non-empty, as the "description only"
// row shows.
const QString kLink = QStringLiteral("<p style='margin:0'><a href='pellmell:technical'>Technical details</a></p>");
// Expected only in the full form, before the note, and only for documented settings.
const QString kHeading = QStringLiteral(
    "<p style='margin:0 0 8px 0'><i>The setting's own documentation, as shipped with the game:</i></p>");

// Note paragraphs use an 8px bottom margin; the description paragraph uses 12px instead.
QString para(const QString &text)
{
    return QStringLiteral("<p style='margin:0 0 8px 0'>") + text + QStringLiteral("</p>");
}

} // namespace

class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void popover_data();
    void popover();
    void catalogueSetting();
    void environmentName_data();
    void environmentName();
    void technicalLink();
};

// Each row gives the Setting fields, then the expected brief and full HTML.
void TestHelpText::popover_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("documented");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QString>("full");

    // A record with nothing set must yield an empty string in both forms, with no link or footer.
    QTest::newRow("empty record") << "" << "" << "" << false << "" << "";

    const QString only = QStringLiteral("<p style='margin:0 0 12px 0'>Sharper picture.</p>");
    QTest::newRow("description only") << "" << "Sharper picture." << "" << true << only << only;

    // A single newline inside the note becomes a space, so the two lines join into one paragraph.
    QTest::newRow("brief and full with a note")
        << "res_scale" << "Sharper picture." << "Render scale.\nUnset follows the window." << true
        << QStringLiteral("<p style='margin:0 0 12px 0'>Sharper picture.</p>") + kLink + kNamesResScale
        << QStringLiteral("<p style='margin:0 0 12px 0'>Sharper picture.</p>") + kHeading
               + para("Render scale. Unset follows the window.") + kNamesResScale;

    QTest::newRow("undocumented gets no heading")
        << "res_scale" << "" << "Scancode names." << false << kLink + kNamesResScale
        << para("Scancode names.") + kNamesResScale;

    QTest::newRow("markup is escaped")
        << "" << "Use <b> & \"quotes\"" << "1 < 2 && 3 > 2" << false
        << QStringLiteral("<p style='margin:0 0 12px 0'>Use &lt;b&gt; &amp; &quot;quotes&quot;</p>") + kLink
        << QStringLiteral("<p style='margin:0 0 12px 0'>Use &lt;b&gt; &amp; &quot;quotes&quot;</p>")
               + para("1 &lt; 2 &amp;&amp; 3 &gt; 2");

    // A paragraph whose lines are all indented is kept as typed: "  auto   follows" becomes two
    // &nbsp;, auto, three &nbsp;, follows, and its lines are joined by <br>.
    QTest::newRow("preformatted paragraph")
        << "" << "" << "Values:\n\n  auto   follows\n  1 < 2  &x" << false << kLink
        << para("Values:")
               + QStringLiteral("<div style='margin:0 0 8px 0'>&nbsp;&nbsp;auto&nbsp;&nbsp;&nbsp;follows<br>"
                                "&nbsp;&nbsp;1&nbsp;&lt;&nbsp;2&nbsp;&nbsp;&amp;x</div>");

    QTest::newRow("running text reflows")
        << "" << "" << "  one   wrapped\ncolumn\tof text  " << false << kLink << para("one wrapped column of text");

    // Indentation is kept only when every line is indented; one plain line makes the whole
    // paragraph reflow.
    QTest::newRow("some lines indented reflow")
        << "" << "" << "  indented\nnot indented" << false << kLink << para("indented not indented");

    // Two newlines end a paragraph, and the next two add an empty one.
    QTest::newRow("four line breaks leave an empty paragraph")
        << "" << "" << "one\n\n\n\ntwo" << false << kLink << para("one") + para("") + para("two");

    QTest::newRow("three line breaks act as two")
        << "" << "" << "one\n\n\ntwo" << false << kLink << para("one") + para("two");

    // A literal %2 in the key must come through unchanged rather than be filled in as an argument
    // marker.
    QTest::newRow("markers in the key are not substituted again")
        << "a%2<b" << "" << "" << false
        << QStringLiteral("<p style='margin:16px 0 0 0'><i>In pellmell.ini: <b>a%2&lt;b</b> &nbsp;&nbsp; "
                          "As a variable: <b>PELLMELL_A%2<B</b></i></p>")
        << QStringLiteral("<p style='margin:16px 0 0 0'><i>In pellmell.ini: <b>a%2&lt;b</b> &nbsp;&nbsp; "
                          "As a variable: <b>PELLMELL_A%2<B</b></i></p>");
}

// Runs each row twice: false asks for the brief form, true for the full one.
void TestHelpText::popover()
{
    QFETCH(QString, key);
    QFETCH(QString, description);
    QFETCH(QString, note);
    QFETCH(bool, documented);
    QFETCH(QString, brief);
    QFETCH(QString, full);

    Setting s;
    s.key = key;
    s.description = description;
    s.technicalNote = note;
    s.documented = documented;
    QCOMPARE(HelpText::popover(s, false), brief);
    QCOMPARE(HelpText::popover(s, true), full);
}

void TestHelpText::catalogueSetting()
{
    // The lookup uses the variable-style name, so the schema accepts that form.
    const Setting &s = Schema::get("PELLMELL_PAD_DEADZONE");
    const QString names = QStringLiteral(
        "<p style='margin:16px 0 0 0'><i>In pellmell.ini: <b>pad_deadzone</b> &nbsp;&nbsp; "
        "As a variable: <b>PELLMELL_PAD_DEADZONE</b></i></p>");
    const QString description = QStringLiteral(
        "<p style='margin:0 0 12px 0'>How far a stick must travel before input registers. Raise it if a worn stick "
        "drifts at rest.</p>");
    QCOMPARE(HelpText::popover(s, false), description + kLink + names);
    QCOMPARE(HelpText::popover(s, true),
             description + kHeading
                 + para("How far a stick has to move before the game sees it, as a fraction of full travel. Raise it "
                        "on a worn pad that drifts; lower it for finer control.")
                 + names);

    // Unknown keys get the empty record and so no help at all.
    QCOMPARE(HelpText::popover(Schema::get("no_such_key"), true), QString());
}

void TestHelpText::environmentName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "res_scale" << "PELLMELL_RES_SCALE";
    QTest::newRow("already prefixed") << "PELLMELL_res_scale" << "PELLMELL_RES_SCALE";
    QTest::newRow("blanks") << "  pad_a " << "PELLMELL_PAD_A";
    // The prefix is matched without regard to case and removed only once before being added back:
    // pellmell_pellmell_x becomes pellmell_x, then PELLMELL_PELLMELL_X.
    QTest::newRow("prefix removed once") << "pellmell_pellmell_x" << "PELLMELL_PELLMELL_X";
}

void TestHelpText::environmentName()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(HelpText::environmentName(key), expected);
}

void TestHelpText::technicalLink()
{
    // Must match the href in kLink, or the brief form's link would not be recognised.
    QCOMPARE(QByteArray(HelpText::technicalLink()), QByteArray("pellmell:technical"));
}

// No QApplication is created, because these checks only build strings.
QTEST_APPLESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
