#pragma once

#include "events/card/card_sheet.h"

#include <QString>

// The start cards of the time-entry window (one card per lane) and of the
// season-best window (one card per athlete): where each field lies on the
// screen. A field absent from a kind of card has zero width.
struct TStartkortLop {
    TFelt Bane, Startkort, Startnr, Navn_og_lag, Plass, Konkurranseklasse, Tid, Vind;
    int Avstand = 3; // gap between cards
    int TMarg = 80;  // top of the first card
    int VMarg = 10;  // left edge of the cards

    // The card of row `rad` when the page starts at row `fra`.
    TFelt kort(int rad, int fra) const;
    // A field moved onto that card.
    TFelt paaKort(const TFelt &felt, int rad, int fra) const;
};

enum class Lopskortslag { Heat, Aarsbeste };

// The layout for the window's client width: heat cards min(width - 20, 1000)
// wide from 10,80; season-best cards min(width - 60, 800) wide from 50,80;
// both 45 high and 3 apart. With mixed classes the name field is narrower and
// the class field is shown. The wind box is laid out only when wind is measured.
TStartkortLop LopskortOppsett(Lopskortslag slag, int klientbreidd, bool blandaKlasse,
                              bool vindMaalast);

// The name line of a card: first name, " ", last name, " (", the last two
// digits of the birth year, ") - ", club.
QString NamnOgLag(const QString &fornamn, const QString &etternamn, const QString &faar,
                  const QString &klubb);
