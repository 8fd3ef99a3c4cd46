#ifndef PELLMELL_DISCTOOLS_H
#define PELLMELL_DISCTOOLS_H

#include <QString>

// "--inspect image": what the disc holds and whether it is usable. Returns 0
// when usable, 1 when not.
int inspectImage(const QString &image);

// "--extract image dir": copies the disc into the new folder dir, printing
// its progress in steps of ten per cent. Returns 0 when extracted, 1 when not.
int extractImage(const QString &image, const QString &dir);

// "--verify image": reads the whole disc through its container, checks it and
// prints its CRC32, MD5 and SHA-1. Returns 0 when intact, 1 when not.
int verifyImage(const QString &image);

#endif
