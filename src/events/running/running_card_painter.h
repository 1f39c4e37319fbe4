#pragma once

#include "events/running/running_cards.h"
#include "store/table.h"

class QPainter;

// What the time-entry and season-best windows draw: the cards of rows `fra`
// to `til` of a heat table (season bests in its time column), the event line
// and the heat label above them, and the wind box.
struct LopskortVisning {
    const Table &tabell;
    TStartkortLop oppsett;
    Lopskortslag slag = Lopskortslag::Heat;
    int fra = 1, til = 0;
    QString ovelseLinje; // the event name, and the common class when not mixed
    QString heatLabel;   // heat name, "Finale" or "Årsbeste"
    QString vind;        // the first wind on the page
    int gjeldande = 0;   // the current row, drawn with a marked card
    QString modus;       // a mode that changes what is stored ("Manuell tid"), in red
    bool fokus = false;  // the sheet has the keyboard focus: the current card shows it
};

// Draws the cards on any paint device, in DejaVu Sans at pixel sizes.
void teiknLopskort(QPainter &p, const LopskortVisning &v);
