#pragma once

#include "store/table.h"

#include <QString>

// Ranking of horizontal jumps and throws: the best marks decide, then the
// second best, and so on; athletes without a valid mark rank below everyone
// with one. The arguments are attempt series.

// B ranks above A: a greater mark at the first difference, or all compared
// marks equal and B has more valid marks.
bool BedreEnn(const QString &a, const QString &b);
// A ranks above B at the first differing mark (not by the number of marks).
bool KlartBedre(const QString &a, const QString &b);
// A and B tie: the same marks and the same number of them.
bool LikePlassert(const QString &a, const QString &b);

// Result order of rows 1..N: by class (ordinal), within a class with placings
// best first and athletes with a result ("DNS") last; a class without placings
// keeps its table order. Equal rows keep their order.
void SorterResultatHorisontal(Table &tabell);

// Rows `fra`..`til` in result order among themselves.
void SorterResultatHorisontal(Table &tabell, int fra, int til);

// Rows 1..`tilFinalen` in the order of the final rounds: the best last, tied
// athletes in their present order.
void SorterFinaleRekkefolge(Table &tabell, int tilFinalen);
