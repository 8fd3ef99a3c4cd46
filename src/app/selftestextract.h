#ifndef PELLMELL_SELFTESTEXTRACT_H
#define PELLMELL_SELFTESTEXTRACT_H

#include <QString>

// "--selftest-extract image": drives the window's whole extraction flow
// unattended against the image, in test-mode paths, and prints one line per
// check. Returns 0 when every check passed, 1 otherwise.
int selftestExtract(const QString &image);

#endif
