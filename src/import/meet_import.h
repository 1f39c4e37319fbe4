#pragma once

#include "import/xml_entry_reader.h"
#include "store/athlete_register.h"
#include "store/meet_info.h"
#include "store/start_numbers.h"
#include "store/table.h"

#include <QList>
#include <QString>
#include <QStringList>

class Clock;
class UserDialogs;

// The choices the new-meet panel makes before an import.
struct ImportOppsett {
    QString progkat;
    StartNumbering mode = StartNumbering::Fortlopende;
    QList<int> numbers; // the number series in series mode
    QString klubbNamn;  // the installation's club, organiser of the new meet
    bool nySesong = false;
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
// to date. Importing into an existing meet asks first and replaces the files directly
// in its folder; in a meet of several days the entries join its day folders and the
// classes of every day folder are brought up to date. Everything is built in a
// staging folder first and put in place only when complete: when anything fails the
// meet is as it was and nothing made by the import is left. Messages go through
// `dialogs`.
ImportResultat Opprett_stevne_fra_pameldingar(Pameldingar pameldingar, const ImportOppsett &oppsett,
                                              StevneinfoStadfesting &stadfesting,
                                              UserDialogs &dialogs, const Clock &clock);

// Writes the athletes of the numbered entry table into their folder files below
// `meetFolder`: a file missing is made with the header of a new folder first.
struct Startmapper {
    QStringList names; // folder names in the order first met
    QStringList paths; // the folder files written, in the order first met
};
Result<Startmapper> Opprett_Startmapper_Xml(const Table &entries, const QString &meetFolder,
                                            const TMeetInfo &info);
