#pragma once

#include "store/table.h"
#include "store/folder_file.h"

// Moving a folder's athletes between the main window's list and an event
// window's grid. Row 0 of a grid is the window's heading; athletes from row 1.
//
// Field layout (vertical, horizontal and throws, simple running), 10 columns:
// start number, class, first name, last name, birth year, club, placing,
// result, attempt field, note.
// Running layout, 27 columns: the same first eight, the 18 values of the
// attempt field (heat, lane, time, place, wind of three rounds, the two
// qualification marks and the season best), then the note.

namespace FieldColumn {
enum {
    Stnr,
    Klasse,
    Fornamn,
    Etternamn,
    FAar,
    Klubb,
    Plassering,
    Resultat,
    Lister,
    Notering,
    Count
};
}

namespace RunColumn {
enum { FirstAttemptValue = 8, AttemptValueCount = 18, Info = 26, Count = 27 };
}

// The 27 headings of a running grid.
QStringList runningHeadings();

void Overfor_Deltakarliste_til_Startmappeliste(Table &grid, const QList<TDeltakar> &athletes);
void Overfor_Deltakarliste_til_Startmappeliste_lop(Table &grid, const QList<TDeltakar> &athletes);
QList<TDeltakar> Overfor_Startmappeliste_til_Deltakarliste(const Table &grid);
QList<TDeltakar> Overfor_Startmappeliste_til_Deltakarliste_Lop(const Table &grid);
