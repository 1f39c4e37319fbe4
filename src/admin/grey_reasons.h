#pragma once

#include <QString>

struct MainState;

// The main window's choices that are greyed in some states.
enum class HovudVal {
    NyttStevne,
    Stevneliste,
    NyStartmappe,
    VisStartkortmappe,
    TrekkStartrekkefolge, // the button and the folder menu's item
    Resultatliste,
    Startliste,
    Deltakerliste,
    LeggTilUtovarar,
    UtovararIMappa,
    EndreMappenavn,
    SplitteOpp,
};

// What the window shows beside its state.
struct HovudVisning {
    bool nyttStevneOpe = false; // the new-meet panel is open
    bool nyMappeOpe = false;    // the new-folder panel is open
    int mapper = 0;             // folders in the folder list
    int valdeMapper = 0;        // folders chosen in it
};

// Why the choice is greyed, in the words of its tool tip: what the user does first to
// have it. Empty when nothing in the state holds it back.
QString kviforGraa(HovudVal val, const MainState &state, const HovudVisning &visning);
