#pragma once

#include "store/table.h"

// The entry table an entry file is read into: row 0 the titles, then one row per
// athlete in one event.
enum EntryColumn {
    EntStartnr,
    EntFornavn,
    EntEtternavn,
    EntKlubb,
    EntAar,
    EntKjonn,
    EntKlasse,
    EntKlassekode,
    EntOvelse,
    EntMappenamn,
    EntStartkorttype,
    EntDato
};
constexpr int entryColumnCount = 12;

// An empty entry table holding only its title row.
Table newEntryTable();
// Orders the entries by club (ordinal comparison), keeping the order within a club.
void sortEntriesByClub(Table &entries);
