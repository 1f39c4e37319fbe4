#pragma once

#include "import/unknown_events.h"
#include "store/status.h"
#include "store/table.h"

#include <QDate>
#include <QString>

class UserDialogs;

// What an entry file yields: the meet's values and the entry table.
struct Pameldingar {
    QString meetName;
    QString place;
    QDate firstDate;
    QDate lastDate;
    Table entries;
    bool avbrote = false; // the user stopped the read; nothing is to be made
};

// Reads an XML entry file into the entry table. Values missing from an entry are
// taken from the entry before; unknown event names go through one mapping memory
// for the whole file. A file that is not well-formed, that ends before its last
// element is closed, or whose meet or folder names could not be file names, gives a
// message naming the line and no entries. A file without an encoding declaration
// that is not valid UTF-8 is read as Windows-1252.
Result<Pameldingar> Les_gjennom_fila(const QString &path, UkjendtOvelseSporsmal &sporsmal,
                                     UserDialogs &dialogs);

// Whether a name read from an entry file may become a file or folder name.
bool isSafeImportName(const QString &name);
