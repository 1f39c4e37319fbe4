#pragma once

#include "reports/meet_facts.h"
#include "store/status.h"
#include "store/table.h"

#include <QList>
#include <QStringList>

// The start list and the participant list of a meet: a list table with one row
// per athlete and folder, sorted, and the printable lines derived from it.

namespace ListeKolonne {
enum { Startnr, Fornamn, Etternamn, Klubb, FAar, Klasse, Ovelse, Count = 16 };
}

// The list table holding only its title row.
Table nyListeTabell();
// Appends the athletes of one folder file, each with the folder's event. A file
// that cannot be read adds nothing; its message is returned.
Status Les_inn_raport(Table &StringGrid, const QString &Filnamn);
// The list table of these folder files, in this order.
Table listetabell(const QStringList &mappefiler, QStringList *feil = nullptr);

// Stable orders of rows 1 to n: by class, event and start number (the start list),
// by club, start number and event (the participant list). Texts compare by
// character code, start numbers as numbers; a start number that is not a number
// comes after those that are, ordered by its text.
void sorterStartliste(Table &StringGrid);
void sorterDeltakarliste(Table &StringGrid);

// The event as the lists print it: the event name of the class without its
// implement ("Kule - 4kg" gives "Kule").
QString listeovelse(const QString &klasse, const QString &ovelse);

struct TStartlistelinje {
    QString KlasseOverskr, OvelseOverskr, StartnrOverskr, NamnOverskr, KlubbOverskr;
    QString Startnr, Namn_og_Fodaar, Klubb;
    bool operator==(const TStartlistelinje &) const = default;
};
QList<TStartlistelinje> startlistelinjer(const Table &StringGrid);

struct TDeltakarlinje {
    QString Klubb, StartnrOverskr, NamnOverskr, ovelse, klasse; // the club heading
    QString Startnr, Namn_og_Fodaar;                            // the athlete's first row only
    QString KlasseOverskr, OvelseOverskr;
    bool operator==(const TDeltakarlinje &) const = default;
};
QList<TDeltakarlinje> deltakarlinjer(const Table &StringGrid);

// The participant file: the meet's head lines, then per club its athletes with
// their events (lines without quotes; written in Windows-1252 with CR LF).
QStringList deltakarfil(const Table &StringGrid, const QString &stemne, const QString &sted,
                        const QString &dato);

// The date text of the participant list: the first date, and " - " and the last
// for a meet of several days.
QString deltakardato(const TMeetInfo &info);
