#pragma once

#include "store/status.h"
#include "store/table.h"

// The table of one heat in time entry: row n is the runner of lane n (row 0
// and empty lanes hold nobody), one row more than the highest lane used.
namespace HeatKolonne {
enum { Stnr, Klasse, Fornamn, Etternamn, FAar, Klubb, Bane, Tid, Plass, Vind, Count };
}

// The heat table of a first-round heat (`rundeNr` 1, the rows of heat `heat`)
// or of the final (`rundeNr` 2, the rows marked "Q" or "q"). Fails with "Feil
// ved innlesning" when a lane is not "Bane " and a number or is held twice.
Result<Table> FyllHeattabell(const Table &lop, int rundeNr, const QString &heat);
// Lane, time, place and wind of every runner of the heat table back into round
// `rundeNr` of the row with his start number.
void TaTilbakeHeattabell(Table &lop, int rundeNr, const Table &heattabell);

// A row holds a runner.
bool Oppteken(const Table &heattabell, int rad);
// Every runner has a time; some runner has a place.
bool AlleHarTid(const Table &heattabell);
bool NokonHarPlass(const Table &heattabell);
// Places for the runners without one that have a valid time and a class with
// placings: by time, equal times sharing a place (1, 2, 2, 4), the lower lane
// first among equals.
void Finn_Plassering(Table &heattabell);
