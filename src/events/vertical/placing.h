#pragma once

#include "store/table.h"

// The children's classes get results but no placings and no jump-off.
bool KlasseMedPlassering(const QString &klasse);

// Result order: athletes still in first (order kept), then by class, within a
// class by result with the failure tie-breaks, or by start number in a class
// without placings. Equal rows keep their order.
void SorterResultat(Table &tabell);
// Writes the placings of a table in result order; ties share a placing (1, 1, 3).
void FinnPlassering(Table &tabell);
// Order by placing within a class; athletes without placing move up.
void SorterPlassering(Table &tabell);

// All athletes are in one class that has placings, and there are at least two.
bool eiKlasseMedPlassering(const Table &tabell);
// The first two share first place after the competition: a jump-off is needed.
bool TrengOmhopp(const Table &tabell);
// A height occurs twice in row 1's series: a jump-off is running or was held.
bool OmhoppPaagaar(const Table &tabell);
