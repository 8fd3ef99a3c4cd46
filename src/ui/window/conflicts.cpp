#include "ui/window/mainwindow.h"

#include "schema/schema.h"
#include "ui/widgets/keycapturebutton.h"
#include "input/keylayout.h"

#include <QLabel>

#include <algorithm>

// The game takes the first binding of a key it reads and drops the rest, so
// every button holding a name that another one holds is marked.
void MainWindow::updateConflicts()
{
    const qsizetype n = std::min(Schema::keyboardBindings().size(), keyButtons.size());

    QHash<QString, int> count;
    for (qsizetype i = 0; i < n; ++i)
        ++count[keyButtons.at(i)->binding()];

    // Stored names decide; the sentence names the keys as the buttons show them.
    QStringList listed;
    QStringList names;
    for (qsizetype i = 0; i < n; ++i) {
        KeyCaptureButton *button = keyButtons.at(i);
        const QString name = button->binding();
        const bool conflicting = !name.isEmpty() && count.value(name) > 1;
        button->setConflict(conflicting);
        if (conflicting && !listed.contains(name)) {
            listed.append(name);
            names.append(KeyLayout::instance()->label(name));
        }
    }

    if (!keyConflicts)
        return;
    // English has no catalogue, so the count picks the sentence; the
    // catalogues carry the plural forms of their languages.
    if (names.isEmpty())
        keyConflicts->clear();
    else if (names.size() == 1)
        keyConflicts->setText(tr("%1 is used by more than one control. The game takes the first one it reads, so the "
                                 "others will not work.")
                                  .arg(names.first()));
    else
        keyConflicts->setText(tr("%1 are each used by more than one control. For each, the game takes the first one it "
                                 "reads, so the others will not work.",
                                 "%1 is a list of keys", int(names.size()))
                                  .arg(names.join(QStringLiteral(", "))));
}
