#pragma once

#include "store/journal_entry.h"
#include "store/status.h"

#include <QList>
#include <QString>
#include <QStringList>

// The journals of a meet as its readers see them: every station's entries merged by
// time, and each entry as a row of texts for the screen, the print and the text report.

// Every whole entry of every station's journal in the meet folder and its day folders,
// by time (a station's entries of one moment stay in their order). In a meet of several
// days a folder is named "dd-MM/name". `damagedLines` counts the lines left out.
struct MeetJournal {
    QList<JournalEntry> entries;
    int damagedLines = 0;
    Status status;
};
MeetJournal readMeetJournal(const QString &meetFolder);

// The entries of the folder whose file is `folderFile`, from every station's journal
// beside it, by time.
MeetJournal readFolderJournal(const QString &folderFile);

// The entries of one folder ("name", or "dd-MM/name" in a meet of several days; a bare
// name also finds it in every day), among `entries` by time; renames are followed back.
QList<JournalEntry> entriesOfFolder(const QList<JournalEntry> &entries, const QString &folder);
// The entries of one athlete of a folder.
QList<JournalEntry> entriesOfAthlete(const QList<JournalEntry> &entries, const QString &folder,
                                     const QString &startNumber);

// One entry as shown.
struct JournalRow {
    QString time; // "13.06.2026 18:04:05"
    QString station;
    QString folder;
    QString athlete; // "14 Åse Ødegård"
    QString what;    // "Hopp 1,45", "3. forsøk", "Resultat", "R1_Tid"
    QString oldValue;
    QString newValue;
    QString how;
};
JournalRow journalRow(const JournalEntry &entry);

// The headings of the columns, in the order of `journalRowTexts`.
QStringList journalHeadings();
QStringList journalRowTexts(const JournalRow &row);

// The entries as lines of text: a heading, then one padded line per entry.
QStringList journalText(const QList<JournalEntry> &entries);
