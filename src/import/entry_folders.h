#pragma once

#include "store/folder_file.h"
#include "store/meet_info.h"
#include "store/table.h"

#include <QString>
#include <QStringList>

// Where the entries of a numbered entry table go: the folder of each row, the
// header of a folder the import makes, and the athlete line it writes.

// The directory of the row's folder file: the meet folder of a one-day meet, else
// the day folder of the row's date; empty when the date lies outside the meet.
QString entryFolderDirectory(const Table &entries, int row, const QString &meetFolder,
                             const TMeetInfo &info);

// The message for a row whose date lies outside the meet.
QString entryOutsideMeet(const Table &entries, int row);

// The four header lines of a new folder for the row's event.
QStringList newEntryFolderHeader(const Table &entries, int row, bool outdoor);

// The row's athlete as a folder line holds him, nothing typed yet.
TDeltakar entryAthlete(const Table &entries, int row);

// Whether a folder line holds anything the secretariat typed: placing, result,
// attempts or note.
bool hasTyped(const TDeltakar &athlete);

// Whether the lines of a text file are those of a start-card folder: the third
// line names the card type.
bool isFolderFileLines(const QStringList &lines);
