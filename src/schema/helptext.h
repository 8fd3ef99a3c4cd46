#pragma once

#include <QString>

struct Setting;

// The rich text of a setting's help panel.
class HelpText
{
public:
    HelpText() = delete;

    // Brief folds the technical note into a link to technicalLink(); full
    // spells it out. Empty for a record with nothing to say.
    static QString popover(const Setting &setting, bool expanded);

    // The variable form under which the port also reads the key.
    static QString environmentName(const QString &key);

    static const char *technicalLink();
};
