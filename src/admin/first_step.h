#pragma once

#include <QString>

// Where the main window stands before a meet is chosen, as far as the first step
// depends on it.
struct ForsteStegSituasjon {
    bool stevneValt = false;      // a meet is chosen
    bool nyttStevneOpe = false;   // the new-meet panel is open: it says what to do
    bool tidlegareAar = false;    // "Velg tidlegare år" is ticked
    bool aarValt = false;         // a year is chosen in that mode
    int aar = 0;                  // the season whose meets are listed
    int stevne = 0;               // meets listed
    bool klubbErStandard = false; // the club name is still the installation's default
};

// What to do first, in words for the main window; empty once a meet is chosen.
QString forsteSteg(const ForsteStegSituasjon &s);
