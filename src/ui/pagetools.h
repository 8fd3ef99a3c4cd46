#ifndef PELLMELL_PAGETOOLS_H
#define PELLMELL_PAGETOOLS_H

// Helpers that more than one tab builder uses. Internal to the window.

#include <QString>

namespace PageTools {

// The on and off words the port accepts for a switch, in any letter case.
inline bool truthy(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes")
        || t == QLatin1String("on");
}

inline bool falsy(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no")
        || t == QLatin1String("off");
}

} // namespace PageTools

#endif
