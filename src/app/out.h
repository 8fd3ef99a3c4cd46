#ifndef PELLMELL_OUT_H
#define PELLMELL_OUT_H

#include <QTextStream>

// The one stream on standard output that every command-line mode writes to.
// Callers flush before they return.
QTextStream &out();

#endif
