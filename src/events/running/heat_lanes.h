#pragma once

#include "store/status.h"
#include "store/table.h"

#include <QList>
#include <QStringList>

// The first-round heats and their lanes as the organiser shows and changes them.

// The distinct first-round heats of the table and the `tomme` heats made by
// hand, in text order without regard to case ("10. heat" before "2. heat").
QStringList Heatliste(const Table &t, const QStringList &tomme = {});
// "n. heat" for the smallest n >= 1 not in the list.
QString NyttHeatnamn(const QStringList &heatliste);

// The lanes of a heat: entry k is the row of the athlete in lane k+1, 0 for an
// empty lane; max(lane count, highest lane used) entries. Fails with "Feil ved
// innlesning" when a lane is not "Bane " and a number, or is held twice.
Result<QList<int>> BanerIHeat(const Table &t, const QString &heat, int antalBanar);
// The lanes of the final: `antalBanar` entries from "R2_Bane" of every row that
// has one; fails as above, and for a lane above the lane count.
Result<QList<int>> BanerIFinalen(const Table &t, int antalBanar);

// Dragging within the lanes of a heat: the athlete of lane `fra` and lane
// `til` change places; `til` 0 (empty space) moves him to a new last lane.
Status BytBane(Table &t, const QString &heat, int antalBanar, int fra, int til);
// Dropping athletes without heat on lane `bane` of a heat (0: empty space):
// each takes the lane reached (the drop lane plus those already placed in empty
// lanes), a new lane before it when held, a new last lane past the end.
Status LeggInnIHeat(Table &t, const QString &heat, int antalBanar, const QList<int> &rader,
                    int bane);
// Dragging athletes out of their heat: heat, lane, time, place and wind of the
// first round are cleared.
void TaUtAvHeat(Table &t, const QList<int> &rader);
