#pragma once

#include "events/running/running_settings.h"
#include "store/random.h"
#include "store/table.h"

#include <QList>

// The rows with a season best that is a time, from the fastest to the slowest;
// of equal season bests the row further down the table comes first.
QList<int> Seedingrekkefolge(const Table &t);

// The number of heats for the athletes of the table: athletes / lanes, rounded up.
int AntalHeat(const Table &t, int antalBanar);

// Seeds every athlete with a season best into a first-round heat and lane;
// returns the number of heats. "Direkte finale": heats of sizes as even as the
// athletes allow (counting those without season best), the fastest together
// in heat 1, lanes by `Trekk_banar`. "Forsøksheat - Finale": the athletes dealt
// in turn to the heats, each heat on its middle lanes in random order.
int Seeding_av_heat(Table &t, int heatoppsett, int antalBanar, Random &random);
