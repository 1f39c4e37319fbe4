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
// Result order and placings of a finished table. Athletes who met in a
// jump-off share the place the competition gave them and keep the order the
// jump-off gave them within it.
void plasserFerdig(Table &tabell);
// Athletes who left the jump-off before it was decided are placed behind
// everyone who made more jump-off attempts than they did; those who left
// together share their place. Then the table is ordered by placing.
void plasserAvbrotneIOmhopp(Table &tabell);

// All athletes are in one class that has placings, and there are at least two.
bool eiKlasseMedPlassering(const Table &tabell);
// The first two share first place after the competition: a jump-off is needed.
bool TrengOmhopp(const Table &tabell);
// An athlete still in the competition is in a jump-off.
bool OmhoppPaagaar(const Table &tabell);
