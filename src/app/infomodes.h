#ifndef PELLMELL_INFOMODES_H
#define PELLMELL_INFOMODES_H

#include <QString>

// "--paths": where the tool looks for things. Returns 0.
int paths(const QString &iniPath);

// "--langs": loads each compiled-in catalogue and asks it for the first tab's
// title. Returns the number of catalogues that failed.
int checkCatalogues();

#endif
