#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One change of one value in a start-card folder, as a station's journal keeps it.
// A journal is a UTF-8 text file of one entry a line (CR LF), fields separated by ";":
//   time;station;folder;start number;name;field;where;old value;new value;how;check
// The time is ISO 8601 with milliseconds and the offset from UTC. A "\" in a field is
// written "\\", a ";" "\;", a line break "\n" or "\r". `check` is the CRC-16 of the
// line's bytes before ";check", in four hexadecimal digits. Lines beginning with "#"
// are comments (the first line names the columns).
struct JournalEntry {
    QDateTime time;
    QString station;
    QString folder;      // the folder's name; "dd-MM/name" in a meet of several days
    QString startNumber; // the athlete's key in the folder (see folder_changes.h)
    QString name;        // first and last name
    QString field;       // which value: "Resultat", "Hopp", "R1_Tid", ...
    QString where;       // within the attempt field: the bar height or attempt number
    QString oldValue;
    QString newValue;
    QString how; // "tast", "korrigering", "angring", "synk", ...

    bool operator==(const JournalEntry &) const = default;
};

// The first line of a new journal: the names of the columns, as a comment.
QByteArray journalHeading();
// The entry as one line of the journal, CR LF included.
QByteArray journalLine(const JournalEntry &entry);

// What a journal holds: the entries of every whole line, in file order. A line that was
// cut off (no line end, or a check that does not match) is left out and counted.
struct JournalContents {
    QList<JournalEntry> entries;
    int damagedLines = 0;
};
JournalContents parseJournal(const QByteArray &bytes);

// How a change came about, as a journal entry says it.
namespace JournalHow {
inline const QString key = QStringLiteral("tast");
inline const QString correction = QStringLiteral("korrigering");
inline const QString undo = QStringLiteral("angring");
inline const QString deletion = QStringLiteral("sletting");
inline const QString edit = QStringLiteral("redigering");
inline const QString barPlan = QStringLiteral("høgdeplan");
inline const QString jumpOff = QStringLiteral("omhopp");
inline const QString placing = QStringLiteral("plassering");
inline const QString cut = QStringLiteral("finaleuttak");
inline const QString heats = QStringLiteral("heatoppsett");
inline const QString drag = QStringLiteral("flytting");
inline const QString folderWork = QStringLiteral("mappearbeid");
inline const QString import = QStringLiteral("import");
inline const QString sync = QStringLiteral("synk");
inline const QString restore = QStringLiteral("sett tilbake");
inline const QString file = QStringLiteral("fila");
} // namespace JournalHow
