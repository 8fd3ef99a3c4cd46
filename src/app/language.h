#ifndef PELLMELL_LANGUAGE_H
#define PELLMELL_LANGUAGE_H

#include <QString>

// Installs the toolkit's and the program's catalogues for language ("de",
// "es", "fr", "en"; empty: the system's) and makes numbers and window titles
// follow it. The translators are children of the application.
void installLanguage(const QString &language);

#endif
