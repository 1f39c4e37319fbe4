#pragma once

#include "admin/main_state.h"
#include "store/status.h"

#include <QStringList>

class Clock;

// Choosing a meet, a day and a start-card folder, without the widgets: each sets
// the main window's state and returns what the window is to show.

// What the window lists once a meet is chosen.
struct MeetChoice {
    QStringList folders;  // the folders of a one-day meet
    QStringList days;     // one line per date of a meet of several days
    QStringList problems; // Norwegian texts for the user
};

// Removes what interrupted saves left in the meet folder and its day folders,
// finishes or rolls back a renumbering that was cut off, reads the meet's information, makes its
// register the register in use (creating it with its header when missing) and leaves no day and no
// folder chosen.
MeetChoice chooseMeet(MainState &state, const QString &meet, const Clock &clock);

// Chooses a day of a meet of several days from its line in the day list
// ("Lørdag 05/06"); returns the folders of that day.
QStringList chooseDay(MainState &state, const QString &dayLine);

// No meet: the program-level register is the register in use again. Returns the
// problems met while loading it.
QStringList leaveMeet(MainState &state);

// Forgets the chosen folder.
void clearFolderChoice(MainState &state);

// What choosing a folder offers.
struct FolderChoiceView {
    bool single = false;              // at most one folder selected
    bool trekkEnabled = false;        // draw order and split: the event has not started
    bool trekkButtonVisible = false;  // single choice and not started, not a client
    bool athleteListEnabled = false;  // the event is not finished
    bool tilbakestillVisible = false; // some athlete is not in his own class
    bool fellesVisible = false;       // "Sett felles klasse til " + FellesKlasse, not a client
    bool hekkehoyde = false;          // "Ender hekkehøyde" in the athlete pop-up
    bool printStartmappe = false;     // "Startmappe..." in the print menu
    bool usbUpload = false;           // "Laste opp startmappe frå USB"
};

// Reads folder `name` of the folder directory into the state: its path, its
// header and its athletes, the common class and the jump-off mode. A folder that
// cannot be read leaves no folder chosen and a failed status.
Result<FolderChoiceView> chooseFolder(MainState &state, const QString &name, bool single,
                                      const Clock &clock);

// "Vis startkortmappe" and the double click: one folder chosen alone, with athletes to show.
bool canShowFolder(const MainState &state, bool single);

// A vertical-jump folder is in a jump-off when its athletes share one class that
// gets placings, there are at least two, and the first athlete's attempt field
// holds the same bar height twice in a row.
bool omhoppTest(const QList<TDeltakar> &athletes);
