#pragma once

#include "store/table.h"

#include <QMap>
#include <QStringList>

#include <functional>

class Clock;

// The print lists of the running prints: one record per printed line (or
// card), each holding the values of the template's variables by name. A
// variable a record does not hold prints empty. Heading variables (names
// beginning with "O" or ending in "Overskr"/"Overskrift") are filled only on
// the record that starts a group, which the page layout prints a heading
// above.
using Utskriftspost = QMap<QString, QString>;

struct Lopsutskrift {
    QString tittel; // the report title of the heat lists
    QList<Utskriftspost> poster;
};

// The printed form of a time: digits alone get a comma before the last two
// ("1052" prints "10,52"), a leading "," gets a "0"; other texts unchanged.
QString Utskriftstid(const QString &tid);
// First name, last name and the birth year's last two digits: "Ola Nordmann (09)".
QString NamnMedAar(const Table &t, int rad);

// The Tyrving points of a running result, or empty: the event with " - " and
// the hurdle height for hurdle races, the sex from the class, the age from
// the birth year.
using Lopspoeng = std::function<QString(const QString &resultat, const Table &t, int rad)>;
Lopspoeng tyrvingpoeng(const QString &ovelse, const Clock &klokke);

// Check-in list: class by class (text order without regard to case), the
// athletes of each in table order.
Lopsutskrift Avkryssingsliste(const Table &t, const QString &ovelse);
// The heat list of the first round: every lane of every heat, empty lanes too.
Lopsutskrift Heatfordeling(const Table &t, const QStringList &heatliste, int antalBanar,
                           const QString &tittel);
// The lanes of the final.
Lopsutskrift Finaleheatliste(const Table &t, int antalBanar, const QString &ovelse,
                             const QString &fellesKlasse);
// One start card per runner of every heat, with the sections of the rounds by set-up.
Lopsutskrift Startkortliste(const Table &t, const QStringList &heatliste, int antalBanar,
                            int heatoppsett, const QString &ovelse);
// First-round results of a table in heat order, and for a direct final the
// overall placing ("Plassering totalt").
Lopsutskrift Resultat_forsok(const Table &t, int heatoppsett, const QString &ovelse,
                             bool blandaKlasse, const QString &fellesKlasse,
                             const Lopspoeng &poeng);
// Final results of a table in final order.
Lopsutskrift Resultat_finale(const Table &t, const QString &ovelse, const QString &fellesKlasse,
                             const Lopspoeng &poeng);
