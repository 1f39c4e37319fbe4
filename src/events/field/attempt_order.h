#pragma once

#include "store/table.h"

// Where the competition stands: the table row of the athlete due and his
// attempt number (1..6; 7 once all six attempts are done).
struct Forsoksplass {
    int SkalHoppeNummer = 1;
    int Omgangnummer = 1;
    bool operator==(const Forsoksplass &) const = default;
};

// The attempt due when a folder is opened: the greatest attempt count over all
// athletes gives the attempt number, and the first athlete without result who
// has not reached it is due; when all have, the next attempt begins.
Forsoksplass ForsteForsok(const Table &tabell);

// The attempt after `fra` (`GaaTilNesteHopper`): in normal order the next row,
// after the last row the next attempt; in secretariat mode the athlete's next
// attempt, after his sixth the next row. Athletes with a result are skipped.
Forsoksplass NesteForsok(const Table &tabell, Forsoksplass fra, bool sekretariat);

// The attempt before `fra` (`GaaTilForjeHopper`), skipping athletes with a
// result; `fra` itself when there is none before it.
Forsoksplass ForrigeForsok(const Table &tabell, Forsoksplass fra, bool sekretariat);

// The first attempt from `fra` on (itself included) that holds no mark yet,
// in the order of NesteForsok: no stored mark is ever due by plain typing.
Forsoksplass ForsteTommeFraa(const Table &tabell, Forsoksplass fra, bool sekretariat);

// The row takes part in the jumping order (no result yet).
bool ErMed(const Table &tabell, int rad);
