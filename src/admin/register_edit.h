#pragma once

#include "store/athlete_register.h"
#include "store/start_numbers.h"
#include "store/status.h"
#include "store/user_dialogs.h"

#include <QList>
#include <QString>

// Changes to the athlete register in use. Each one writes the register file at
// once (in ascending start-number order) and loads it again, so the table, its
// Siste_startnr and the file always agree. No change can give two athletes one
// start number: such a change is refused with "Nummer <n> er opptatt.".

struct RegisterWork {
    AthleteRegister &register_;
    QString path; // utoverliste_sti
    UserDialogs &dialogs;
};

// "Nummer <n> er opptatt." when an athlete other than the one in row `ownRow`
// has the start number `number` (-1: no row is exempt); empty otherwise.
QString numberTakenMessage(const Table &athletes, const QString &number, int ownRow = -1);

// The question to ask before `athlete` is typed into the register a second time:
// asked when an athlete of the same first and last name, club and birth year
// (letter case and blanks around them aside) stands there already; empty otherwise.
QString sameAthleteQuestion(const Table &athletes, const TUtovernode &athlete);

// Loads the register again from its file.
Status reloadRegister(RegisterWork &work);

// Writes the table and loads the register again from its file.
Status writeAndReload(RegisterWork &work, const Table &athletes);

// Adds one typed athlete. Returns the athlete as written, or a failure with the
// message to show (start number missing, not a number or taken).
Result<TUtovernode> addRegisterAthlete(RegisterWork &work, const TUtovernode &athlete);

// Replaces the athlete in table row `row` by `edited` (start number included).
// Returns the athlete as written. Folder files are not changed here.
Result<TUtovernode> editRegisterAthlete(RegisterWork &work, int row, const TUtovernode &edited);

// After an athlete of the register was edited from `before` to `after`: when he
// stands in folder files of `folderPaths` (same start number, first and last name
// as before), asks whether his name, club, birth year and start number there are
// to change too, and changes them on "Ja"; class, placing, result, attempts and
// note stay. Returns whether folder files were changed, or the failure.
Result<bool> followEditInFolders(const TUtovernode &before, const TUtovernode &after,
                                 const QStringList &folderPaths, UserDialogs &dialogs);

// Deletes the athletes of the table rows after one question for all and one for
// each. Folder files are not changed.
Status deleteRegisterAthletes(RegisterWork &work, QList<int> rows);

// Gives the athlete in table row `row` a new start number in the register and in
// the folder files `folderPaths` of the chosen meet; reloads the register.
Result<StartNumberChange> changeRegisterStartNumber(RegisterWork &work, int row,
                                                    const QString &newNumber,
                                                    const QStringList &folderPaths);

// The order of the register list. `Sortert_Etter` is the column sorted by last (-1
// the start number, 0 to 4 first name to sex) and `RetningNummer` the direction
// (1 ascending, -1 descending); both are the main window's.

// A click on heading `column` (0 start number to 5 sex): the same column again
// turns the direction, another sorts ascending. A heading sorts only when the
// register file's header names the column as the standard header does; returns
// whether it sorts.
bool sortHeadingClicked(int column, const Table &athletes, int &Sortert_Etter, int &RetningNummer);
// Sorts the table rows `rows` by the column and direction given: the start number
// as a number, the other columns by the language's own order, case-sensitive.
void sortRegisterRows(QList<int> &rows, const Table &athletes, int Sortert_Etter,
                      int RetningNummer);
