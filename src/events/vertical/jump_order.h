#pragma once

#include "store/table.h"

// Who jumps now. Rows are table rows (0 = nobody); `Omganger_hoppa` is the
// 1-based height group and `ForsokNr` the 0-based attempt of the due jump.
struct Hoppar {
    int Skalhoppenr = 0;
    int Gjerklarnr = 0;
    int Omganger_hoppa = 1;
    int ForsokNr = 0;
    bool Nyehoyde = false;
    int HoydenViHopperPaa = 0;
};

// Normal order: first attempts at a height in table order, then the second
// attempts, then the third; `Gjerklarnr` is who follows if the due one fails.
Hoppar KvenSkalHoppeNr(const Table &tabell);
// Secretariat mode: the first athlete without result, one card at a time.
Hoppar KvenSkalHoppeNr_sekriteriat_mod(const Table &tabell, int gjerklarnr);
// Jump-off: one attempt per athlete at each height, in table order.
Hoppar KvenSkalHoppeOmhoppNr(const Table &tabell);

struct NesteHoppar {
    int Skalhoppenr = 0;
    int Omganger_hoppa = 1;
    int ForsokNr = 0;
    int HoydenViHopperPaa = 0;
    bool Neste_Hopper = false; // moved on to another athlete
};

// Secretariat mode: the cursor after the mark `key` was recorded for the row
// `hoppar.Skalhoppenr` (HoydenViHopperPaa already raised after "o" or "-").
NesteHoppar HoppeNr_Neste(QChar key, const Table &tabell, const NesteHoppar &hoppar);
