/*
 * Turns one row of a numbered entry table into what the import writes for it: the directory of its
 * folder file, the message for a date outside the meet, the header of a newly made folder, and the
 * athlete line. Every function reads the row's cells by the EntryColumn indexes.
 */
#include "import/entry_folders.h"

#include "admin/new_folder.h"
#include "import/entry_table.h"
#include "store/day_names.h"

#include <QDir>

QString entryFolderDirectory(const Table &entries, int row, const QString &meetFolder,
                             const TMeetInfo &info) {
    if (info.Eindagstemne())
        return meetFolder;
    // The date must be written as two-digit day and month and a four-digit year. An empty or
    // malformed cell gives an invalid date and so an empty directory, as does a date before
    // firstDate or after lastDate.
    const QDate date = QDate::fromString(entries.cell(row, EntDato), QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid() || date < info.firstDate || date > info.lastDate)
        return {};
    return QDir(meetFolder).filePath(dayFolderName(date));
}

QString entryOutsideMeet(const Table &entries, int row) {
    return QStringLiteral("Påmeldinga av %1 %2 til \"%3\" har ingen dato innenfor stevnet.")
        .arg(entries.cell(row, EntFornavn), entries.cell(row, EntEtternavn),
             entries.cell(row, EntMappenamn));
}

QStringList newEntryFolderHeader(const Table &entries, int row, bool outdoor) {
    NewFolderChoice choice;
    // The table counts card types from 1 and the choice counts groups from 0, so a cell "3" gives
    // group 2. An empty or non-numeric cell gives -1.
    choice.group = entries.cell(row, EntStartkorttype).toInt() - 1;
    choice.event = entries.cell(row, EntOvelse);
    return newFolderHeaderLines(choice, outdoor);
}

TDeltakar entryAthlete(const Table &entries, int row) {
    TDeltakar a;
    a.Starnr = entries.cell(row, EntStartnr);
    a.Fornamn = entries.cell(row, EntFornavn);
    a.Etternamn = entries.cell(row, EntEtternavn);
    a.Klubb = entries.cell(row, EntKlubb);
    a.FAar = entries.cell(row, EntAar);
    a.Klasse = entries.cell(row, EntKlassekode);
    return a;
}

bool hasTyped(const TDeltakar &athlete) {
    return !athlete.Plassering.isEmpty() || !athlete.Resultat.isEmpty() ||
           !athlete.Lister.isEmpty() || !athlete.Notering.isEmpty();
}

bool isFolderFileLines(const QStringList &lines) {
    // A file of fewer than three lines is never taken for a folder, so a short or empty text file
    // does not pass.
    return lines.size() >= 3 && lines[2].startsWith(QLatin1String("Startkorttype="));
}
