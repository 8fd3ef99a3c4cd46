/*
 * Builds the HTML for a setting's help popover from its description, technical note and key.
 * Collapsed, the note is a single link to technicalLink(); expanded, the note is split at blank
 * lines and each paragraph is rendered by noteParagraph(). A final line gives the ini key and its
 * environment variable name from environmentName().
 */
#include "schema/helptext.h"

#include "config/inifile.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The shipped notes wrap running text at fixed columns and indent tables and
// examples by two spaces; only the latter keep their layout.
QString noteParagraph(const QString &paragraph)
{
    const QStringList lines = paragraph.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // A paragraph counts as preformatted only when every line begins with two spaces; an empty
    // paragraph splits into one empty line and so counts as running text.
    bool preformatted = !lines.isEmpty();
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("  "))) {
            preformatted = false;
            break;
        }
    }

    if (preformatted) {
        // Escaping comes before the replacements so the inserted <br> is not escaped; each space
        // becomes &nbsp; so table columns stay aligned.
        QString html = paragraph.toHtmlEscaped();
        html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        html.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        return QStringLiteral("<div style='margin:0 0 8px 0'>%1</div>").arg(html);
    }

    QString text = paragraph;
    // Wrapped lines are joined, and simplified() collapses the runs of spaces left by the
    // fixed-column wrapping.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("<p style='margin:0 0 8px 0'>%1</p>").arg(text.simplified().toHtmlEscaped());
}

} // namespace

QString HelpText::popover(const Setting &setting, bool expanded)
{
    QString html;

    if (!setting.description.isEmpty())
        html += QStringLiteral("<p style='margin:0 0 12px 0'>%1</p>").arg(setting.description.toHtmlEscaped());

    if (!setting.technicalNote.isEmpty()) {
        if (!expanded) {
            html += QStringLiteral("<p style='margin:0'><a href='%1'>%2</a></p>")
                        .arg(QString::fromLatin1(technicalLink()),
                             QCoreApplication::translate("HelpText", "Technical details"));
        } else {
            if (setting.documented) {
                const QString heading = QCoreApplication::translate(
                    "HelpText", "The setting's own documentation, as shipped with the game:");
                html += QStringLiteral("<p style='margin:0 0 8px 0'><i>%1</i></p>").arg(heading.toHtmlEscaped());
            }
            const QStringList paragraphs =
                setting.technicalNote.split(QLatin1String("\n\n"), Qt::KeepEmptyParts, Qt::CaseSensitive);
            for (const QString &paragraph : paragraphs)
                html += noteParagraph(paragraph);
        }
    }

    if (!setting.key.isEmpty()) {
        const QString names =
            QCoreApplication::translate("HelpText", "In pellmell.ini: <b>%1</b> &nbsp;&nbsp; As a variable: <b>%2</b>")
                .arg(setting.key.toHtmlEscaped(), environmentName(setting.key));
        html += QStringLiteral("<p style='margin:16px 0 0 0'><i>%1</i></p>").arg(names);
    }

    return html;
}

QString HelpText::environmentName(const QString &key)
{
    // A key that normalises to "FOO" becomes PELLMELL_FOO.
    return QLatin1String("PELLMELL_") + IniFile::normalise(key);
}

const char *HelpText::technicalLink()
{
    // The href placed on the collapsed popover's "Technical details" link.
    return "pellmell:technical";
}
