#pragma once

#include <QString>

// A new meet is built whole in a staging folder of its season ("~import-N", which
// the meet list passes over) and put in place by one rename. A staging folder found
// later was left by a program stopped on the way: no change is waiting for it.

// The name of the n-th staging folder of a season.
QString stagingFolderName(int n);

// Removes the staging folders of every season below `progkat`.
void removeStagingFolders(const QString &progkat);
