#pragma once

#include <QString>

// Where the main window stands once a meet is chosen, as far as the next step of
// setting it up depends on it.
struct NextStepSituation {
    bool meetChosen = false;
    bool panelOpen = false;    // a panel that says what to do itself is open
    bool dayToChoose = false;  // a meet of several days with no day chosen
    int folders = 0;           // folders listed for the meet or the day
    bool folderChosen = false; // one folder is chosen
    int athletes = 0;          // athletes in the chosen folder
};

// What to do next with the chosen meet, in words for the main window: a day, a first
// folder, athletes to put in a folder; empty when nothing is missing.
QString nextStep(const NextStepSituation &s);
