#pragma once

#include "store/folder_file.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <array>
#include <optional>

// One of the folders kept open as tabs in the vertical-jump window.
struct TAktivStartMappe {
    QString namn;    // caption of the folder
    QString ovelse;  // event name
    QString filnamn; // folder file
    bool aktiv = false;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0; // the tab on the window

    bool ledig() const { return namn.isEmpty(); }
};

using AktiveStartMapper = std::array<TAktivStartMappe, 3>;

// The classes offered as "one class into its own folder": empty while the
// folder holds one class; else sorted and distinct, both ignoring case.
QStringList klasserForEigaMappe(const Table &tabell);
// "Legg alle i klasse "G-13" i egen startmappe ".
QString eigaMappeMenytekst(const QString &klasse);

// Marks the tab `nr` (0..2) as the folder shown; the others are inactive.
void aktiverFane(AktiveStartMapper &faner, int nr);
// The next open folder after the active one, forwards or backwards and round the
// end; -1 when no other folder is open.
int nesteFane(const AktiveStartMapper &faner, bool fram);

struct EigaMappe {
    QString namn;    // the new folder's caption, for the main window's folder list
    QString filnamn; // its file
};

// Moves the athletes of `klasse` from the folder at `filnamn` into a new folder
// file next to it ("<name> - <class>.txt"), rewrites the folder without them,
// reads it back into `mappe` and puts the new folder into the first free tab.
// Nothing is written when three tabs are taken, the user says no or the new
// file exists already.
std::optional<EigaMappe> Legg_klasse_i_eiga_mappe(Folder &mappe, const QString &filnamn,
                                                  const QString &tittel, const QString &klasse,
                                                  AktiveStartMapper &faner, UserDialogs &dialogs);
