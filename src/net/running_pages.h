#pragma once

#include "net/event_pages.h"

// The live pages of a running folder from its running table (27 columns): the heats of
// the first round (with the overall list of a direct final once every runner has a time)
// and the final. `direkteFinale` is the folder's set-up.
QStringList runningHeatsPage(const EventPage &page, const Table &lop, bool direkteFinale,
                             const Clock &clock);
QStringList runningFinalPage(const EventPage &page, const Table &lop, const Clock &clock);
