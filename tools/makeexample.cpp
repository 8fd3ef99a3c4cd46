// Writes the demo game folder's pellmell.ini.example from the settings
// catalogue: every key the tool knows, in its section, commented out at its
// default with a one-line note, the way the game documents its own file.
#include "schema/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace {

// One commented-out key in the output, with the note written above it.
struct Entry
{
    QString key;
    QString defaultValue;
    QString note;
};

// simplified() trims the text and collapses every run of whitespace, newlines included, into one
// space, so a multi-paragraph description still fits one "##" line.
QString oneLine(const QString &text)
{
    return text.simplified();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: makeexample pellmell.ini.example\n");
        return 2;
    }

    // QMap iterates in key order, so order keeps sections as first seen; entries within a section
    // keep insertion order.
    QStringList order;
    QMap<QString, QList<Entry>> sections;
    auto add = [&](const QString &section, const Entry &e) {
        if (!order.contains(section))
            order << section;
        sections[section] << e;
    };
    for (const Setting &s : Schema::all()) {
        QString note = oneLine(s.description);
        // A setting with no description falls back to its technical note, and one with neither
        // gets no "##" line.
        if (note.isEmpty())
            note = oneLine(s.technicalNote);
        add(s.section, { s.key, s.defaultValue, note });
    }
    // Bindings come after the settings, so in a shared section they follow that section's
    // settings.
    for (const Binding &b : Schema::keyboardBindings())
        add(b.section, { b.key, b.defaultValue, QStringLiteral("Keyboard key for %1 (%2), an SDL scancode name.").arg(b.label, b.group) });
    for (const Binding &b : Schema::gamepadBindings())
        add(b.section, { b.key, b.defaultValue, QStringLiteral("Pad button for %1 (%2), an SDL game-controller name.").arg(b.label, b.group) });

    QByteArray text = "## pellmell.ini.example: every setting the game reads, at its default.\n"
                      "## Copy it to pellmell.ini and remove the \"# \" in front of a key to change it.\n";
    for (const QString &section : std::as_const(order)) {
        text += "\n[" + section.toUtf8() + "]\n";
        for (const Entry &e : std::as_const(sections[section])) {
            if (!e.note.isEmpty())
                text += "## " + e.note.toUtf8() + '\n'; // "##" never reads as a commented-out key
            text += "# " + e.key.toUtf8() + " = " + e.defaultValue.toUtf8() + '\n';
        }
    }

    QFile f(QString::fromLocal8Bit(argv[1]));
    // A failed open and a short write are reported alike, with exit status 1.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
        fprintf(stderr, "makeexample: %s: %s\n", argv[1], qPrintable(f.errorString()));
        return 1;
    }
    return 0;
}
