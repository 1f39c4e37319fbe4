#pragma once

#include "store/status.h"

#include <QList>
#include <QStringList>

// A start-card folder: one event for one group of athletes, stored as
// folder name + ".txt": four header lines, then one line of ten fields per athlete.

enum TStartKortType { HoydeKort, LengdeKort, LopsKort, LopsKort2 };

// One athlete of a folder, the ten fields in file order.
struct TDeltakar {
    QString Starnr, Fornamn, Etternamn, Klubb, FAar, Klasse, Plassering, Resultat, Lister, Notering;

    static constexpr int fieldCount = 10;
    static TDeltakar fromFields(const QStringList &fields);
    // Splits a file line at ";" (double quotes removed, no trimming).
    static TDeltakar fromLine(const QString &line);
    QStringList fields() const;
    // The fields joined by ";", each without ";" and line breaks.
    QString toLine() const;

    bool operator==(const TDeltakar &) const = default;
};

// The header of a folder file as the main window keeps it.
struct FolderHeader {
    QString oevelse;     // line 1: event name
    QString oevelseinfo; // line 2: event comment
    TStartKortType StartKortType = HoydeKort;
    QString Oppflytting; // bar-raising plan of a vertical-jump folder
    bool Noterevind = false;
    int Heatoppsett = 0;
    int AntalBanar = 6;
    int Finaleuttak = 0;

    bool hopphoyder_sett() const { return !Oppflytting.isEmpty(); }
    bool operator==(const FolderHeader &) const = default;
};

struct Folder {
    FolderHeader header;
    QList<TDeltakar> athletes;
};

// The four header lines written for `header`.
QStringList folderHeaderLines(const FolderHeader &header);
// Line 4 of a newly created folder of the card type.
QString newFolderSettingsLine(TStartKortType type, bool noteWind);

// Writes the whole folder file; an empty path writes nothing.
Status Lagre_mappe(const Folder &folder, const QString &path);
// Writes a vertical-jump folder holding only the athletes of `klasse` (onlyClass)
// or only the others (!onlyClass).
Status Lagre_hoydemappe(const Folder &folder, const QString &path, bool onlyClass,
                        const QString &klasse);
// Reads a folder file into `folder`; a header line that is missing leaves that
// part of the header as it was, and an unknown card type keeps the one before.
// A number out of its range (checkFolderValues) fails and leaves `folder` as it was.
Status Opne_mappe(Folder &folder, const QString &path);
// Reads a folder file for the result list: an unknown card type counts as HoydeKort.
// A number out of its range fails, with no folder.
Result<Folder> Les_inn_mappe(const QString &path);

// The folder that a file of these lines holds.
Folder folderFromLines(const QStringList &lines);
// Writes a folder file given as its lines (the import, merges, renumbering); the
// journal notes the change first, as for every folder save.
Status writeFolderLines(const QString &path, const QStringList &lines);

// The attempt field of a horizontal-jump, throw or simple running row as written.
QString normaliseAttemptGroups(const QString &field);
