#pragma once

#include "store/table.h"

// How many go to the final rounds.
struct Finaleval {
    // "Bare de 8 beste i klassen til finale" (else "Alle utøverne til finale").
    bool Berre8TilFinalen = true;
    // "Lage ny rekkefølge i finalen"; always on with the eight best.
    bool SorterTilFinale = true;
};

// Every athlete who did not start ("DNS") loses his result and placing.
void NullstillResultat(Table &tabell);

// Takes the final rounds in a table: result order, the cut and the final order.
// Returns `Til_finalen`, the number of rows in the final. Athletes below the cut
// leave the competition with their best mark (or "NM") and a placing.
int KlargjerFinale(Table &tabell, const Finaleval &val);

// The rows of a table in result order below `tilFinalen` get their best mark as
// result and a placing from `tilFinalen` + 1 on, shared when tied.
void PlasserUtanforFinalen(Table &tabell, int tilFinalen);

// Ends the competition: result order, every athlete's best mark (or "NM") as
// result, placings counted within each class; ties share (1, 2, 2, 4).
void LagResultatliste(Table &tabell);
