#pragma once

#include "store/athlete_register.h"
#include "store/folder_file.h"
#include "store/status.h"
#include "store/table.h"

#include <QList>
#include <QString>
#include <QStringList>

// The three ways athletes get their start numbers: when a meet's register is made
// from an entry list, when every athlete of a meet is numbered anew, and when one
// athlete's number is changed. Each checks everything first (start numbers in the
// register, every folder file readable, no number given twice) and writes nothing
// when a check fails.

enum class StartNumbering {
    Fortlopende, // "Opprette startnummer fortløpende fra 1"
    Nummerserie  // "Opprett startnummer med følgende nummerserie"
};

// Numbers the entry table (row 0 titles; columns 1 first name, 2 last name,
// 3 club, 4 birth year, 5 sex) into column 0 and writes the meet's register from
// it. Rows with the same first name, last name, birth year and club as an earlier
// row share its number and are written once. In series mode the athletes take the
// list's numbers in turn and, when it is used up, go on from its last number + 1;
// a number the series repeats is given only the first time. The register is not
// read back here: a caller holding a large entry table lets it go first.
Status Lag_startnummer(Table &entries, StartNumbering mode, const QList<int> &numbers,
                       const QString &registerPath);

// Numbers every athlete of the meet's register anew from the range text: athletes
// standing in any of the meet's folder files (same first name, last name and club)
// first, grouped by club, then the others; after the list each athlete gets the
// number before + 1. Every folder row with an athlete's first name, last name and
// club gets that athlete's number; files without such a row are left alone. The
// register and the folder files change as one (a cut-off change is finished or
// rolled back by completeFileTransaction). Returns the register as loaded afterwards.
Result<AthleteRegister> renumberMeet(const QString &registerPath, const QString &rangeText,
                                     const QStringList &folderPaths);

// What changed when one athlete got a new number, for updating an open folder.
struct StartNumberChange {
    QString oldNumber, newNumber, Fornamn, Etternamn, Klubb;
};

// Gives the athlete in `row` of the register table the number `newNumber`,
// refusing with "Nummer <n> er opptatt." when another athlete has it, rewrites the
// register and the folder rows with the athlete's first name, last name and club,
// as one change. The table is changed only when everything succeeded.
Result<StartNumberChange> changeStartNumber(Table &athletes, int row, const QString &newNumber,
                                            const QString &registerPath,
                                            const QStringList &folderPaths);

// Puts the new number into the open folder's rows that have the athlete's old
// number, first name, last name and club; returns whether any row changed.
bool updateOpenFolderRows(QList<TDeltakar> &rows, const StartNumberChange &change);
