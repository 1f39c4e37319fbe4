#pragma once

#include "store/table.h"
#include "store/folder_file.h"
#include "store/meet_info.h"

#include <QStringList>

// The meet result list as a table of 17 text columns: row 0 the titles, then
// one row per result of every start-card folder read into it.

namespace RapportKolonne {
enum {
    Ovelse, // event name, line 1 of the folder file
    Fornamn,
    Etternamn,
    Klubb,
    FAar,
    Klasse,
    Plass,
    Tid,          // result as stored: time, distance, height, "NM", "DNS"
    FellesKlasse, // attempt series; running: "Alle i samme klasse" or "Ulike klasser"
    Type,         // card type digit "1" to "4"
    Notering,     // note (the hurdle height of a hurdle race)
    OvelseInfo,   // event info, line 2 of the folder file
    Finale,       // running: "1" heats and final, "0" direct final
    Heat,         // running: heat label, "Finaleheat" or "Direkte finale"
    Bane,
    Vind,
    Kval,
    Count
};
}

// The report table holding only its title row.
Table nyRapportTabell();

// Whether every athlete has the class of the first one, and the folder's classes
// without duplicates (case ignored, first spelling kept), sorted case-insensitively
// and joined with " - ".
struct TKlassesamandrag {
    bool KlasseErFelles = true;
    QString klassestr;
};
TKlassesamandrag AlleISammeKlasse(const QList<TDeltakar> &athletes);
// Whether every running athlete has the same round-1 heat label.
bool BerreEitHeat(const QList<TDeltakar> &athletes);

// Appends the result rows of the folder file `Filnamn` to the report table.
// A file that cannot be read adds nothing; its message is returned.
Status Les_inn_mappe(Table &StringGrid, const QString &Filnamn);

// The folder files the result list reads: those of the chosen day folder `dag` of a meet
// of several days, or, with `dag` empty or for a one-day meet, every folder of the meet.
QStringList rapportMappefiler(const QString &meetFolder, const TMeetInfo &info, const QString &dag);

// The report table of the folder files in this order, sorted and placed.
struct TStemnerapport {
    Table StringGrid_Rapport;
    QStringList feil; // messages of folder files that could not be read
};
TStemnerapport Lag_stemnerapport(const QStringList &mappefiler);
