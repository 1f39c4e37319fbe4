#pragma once

#include "admin/main_state.h"

class Clock;

// What the main window shows after start-up besides its state.
struct StartupOutcome {
    QStringList meets;    // the meets of the season, none chosen
    QStringList problems; // Norwegian texts to show the user, in order
};

// Start-up of the main window: the installation settings (created on the first
// start), the program-level register (created with its header), the season
// folder of this year with its result-list folder, and the meets of the year.
// `progkat` is taken by value: the state it may come from is reset here.
StartupOutcome Oppstart(MainState &state, QString progkat, const Clock &clock);
