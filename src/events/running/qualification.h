#pragma once

#include "store/random.h"
#include "store/table.h"

#include <QStringList>

// The rules for the final, by their index in the rule choice; the folder header
// stores the index plus one.
enum Finaleuttak { Heatvinnar = 0, ToBesteIHeatet = 1 };
// The texts of the rule choice.
QStringList Uttaksreglar();

// Makes the final of `antalBanar` lanes from the first round: the marks and
// lanes of an earlier final are cleared; the candidates (a valid time and a
// place) are ordered with the `d` best of every heat ("Q", by place) before the
// others ("q", by time), the row further down first among equals; the first
// `antalBanar` get their mark, "1. heat" and the lanes of one `Trekk_banar`
// draw in that order. Returns the number of finalists.
int Opprett_finaleheat(Table &lop, int finaleuttak, int antalBanar, Random &random);

// The ranking table of a round over all heats, 13 columns: start number,
// class, first name, last name, birth year, club, heat, lane, time, place in
// heat, wind, overall place, note.
namespace RangKolonne {
enum { Heat = 6, Bane, Tid, Plass, Vind, Totalplass, Info, Count };
}
// "Plassering totalt": the rows with a heat in the round, by class, then valid
// times fastest first (equal times in one heat by heat place), then the invalid
// runs; classes without placings keep their order and get no place. Equal times
// share a place (1, 2, 2, 4).
Table Plassering_totalt(const Table &lop, int rundeNr);

// The running table in heat order (no heat first, then by heat number as
// text, lanes in order) and in final order (by "Kvalik", then final time).
void Sorter_heatrekkefolge(Table &lop);
void Sorter_finalerekkefolge(Table &lop);
