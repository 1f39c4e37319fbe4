#pragma once

#include "import/xml_entry_reader.h"
#include "store/athlete_register.h"
#include "store/meet_info.h"
#include "store/start_numbers.h"
#include "store/table.h"
#include "store/task_progress.h"

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

class Clock;
class UserDialogs;

// The long part of an import (numbering, comparing, writing the folders), which
// reports its steps and may be cancelled before anything is put in place.
using ImportWork = std::function<Status(const TaskProgress &)>;

// The choices the new-meet panel makes before an import.
struct ImportOppsett {
    QString progkat;
    StartNumbering mode = StartNumbering::Fortlopende;
    QList<int> numbers; // the number series in series mode
    QString klubbNamn;  // the installation's club, organiser of the new meet
    bool nySesong = false;
    // Runs the long part, in the window on a worker behind a progress window; when
    // empty it runs here.
    std::function<Status(const ImportWork &)> arbeid = {};
};

// Shows the meet information of the new meet for confirmation; the user may change
// it. False when the user stops the import there.
class StevneinfoStadfesting {
  public:
    virtual ~StevneinfoStadfesting() = default;
    virtual bool stadfest(TMeetInfo &info) = 0;
};

enum class ImportUtfall {
    Oppretta, // the meet was made from the entries
    Avbrote,  // the user declined to import into an existing meet; nothing changed
    Feil      // stopped with a message
};

struct ImportResultat {
    ImportUtfall utfall = ImportUtfall::Feil;
    QString meetFolder;
    TMeetInfo info;
    AthleteRegister register_;
    QStringList folders; // the folder names made, in entry order
};

// Makes the meet of the entries: the meet folder (and its day folders), the register
// with start numbers, Rapport.ini and the start-card folders; then brings classes up
// to date. A new meet is built in a staging folder and put in place by one rename.
// Importing into an existing meet merges the entries into it (import/meet_merge.h)
// after the user has seen the counts, as one change. Dates the meet dialog would
// refuse are refused first. When anything fails the meet is as it was and nothing
// made by the import is left. Messages go through `dialogs`.
ImportResultat Opprett_stevne_fra_pameldingar(Pameldingar pameldingar, const ImportOppsett &oppsett,
                                              StevneinfoStadfesting &stadfesting,
                                              UserDialogs &dialogs, const Clock &clock);

// Writes the athletes of the numbered entry table into their folder files below
// `meetFolder`: a file missing is made with the header of a new folder first. An
// athlete stands once in each folder. With `progress` the rows are counted as they
// go, and a cancel stops before anything is written.
struct Startmapper {
    QStringList names; // folder names in the order first met
    QStringList paths; // the folder files written, in the order first met
};
Result<Startmapper> Opprett_Startmapper_Xml(const Table &entries, const QString &meetFolder,
                                            const TMeetInfo &info,
                                            const TaskProgress *progress = nullptr);
