/*
 * Gives every caller one shared text stream on standard output, made on first use.
 */
#include "app/out.h"

#include <QIODevice>

#include <cstdio>

QTextStream &out()
{
    static QTextStream stream(stdout, QIODevice::ReadWrite);
    return stream;
}
