#pragma once

#include "store/table.h"
#include "store/clock.h"

#include <QList>
#include <QString>

// One printable line of the meet result list, derived from one row of the report
// table: the body fields and the headings that open a class, event or heat group.
// The field names are the names the printed report asks for.
struct TResultatlinje {
    QString Plassering;
    QString Namn_og_Fodaar;
    QString Klubb;
    QString Res;
    QString Poent_tyrving;
    QString Reslutatliste; // the attempts line
    QString KlasseOverskr;
    QString OvelseOverskr;
    QString OvelseInfo;
    QString ResOverskr;
    QString PoengOverskr;
    QString NamnOverskr;
    QString KlubbOverskr;
    QString HeatOverskrift;
    QString Vind_HeatOverskrift;

    bool operator==(const TResultatlinje &) const = default;
};

// The result lines of rows 1 to n of a sorted and placed report table. The clock gives
// the ages for the Tyrving points.
QList<TResultatlinje> LagResultatlinjer(const Table &StringGrid_Rapport, const Clock &clock);

// The attempts line of a row: the series of a vertical jump, a horizontal jump or throw,
// or a simple running card (type "1", "2" or "4"); empty for running with heats.
QString forsoksline(const QString &type, const QString &serie);
