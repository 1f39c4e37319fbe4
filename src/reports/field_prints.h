#pragma once

#include "reports/result_lines.h"
#include "store/clock.h"
#include "store/table.h"

#include <QList>
#include <QStringList>

// The texts of the field events' prints, one entry per athlete row of a
// field-event table (rows 1 to N in table order).

// The athlete's place in the jumping or throwing order while he has no result.
QString hoppnr(const Table &tabell, int rad);

// One start card, or one compact card of the folder's start list.
struct TFeltkort {
    QString Startnr;
    QString Namn; // start card: name "  -  " club; start list: name (year)  -  club
    QString Klasse;
    QString Fodt;
    QString Hoppnr;
    QString Plassering;
    QString Resultat;   // vertical: in metres; horizontal: as stored
    QStringList hoyder; // vertical: "H1" .. "H14", whole centimetres
    QStringList merker; // vertical: "F1" .. "F14"; horizontal: "L1" .. "L6"
    QStringList vindar; // horizontal: "V1" .. "V6"
    bool operator==(const TFeltkort &) const = default;
};

enum class Kortliste { Startkort, Startliste };

// Cards of the vertical jumps: at most 14 height groups, further ones left out.
QList<TFeltkort> vertikaleKort(const Table &tabell, Kortliste slag);
// Cards of the horizontal jumps and throws: six attempts.
QList<TFeltkort> horisontaleKort(const Table &tabell, Kortliste slag);

// The event crosses of a card: vertical "Ho", "St", "HUT" (one of them); horizontal
// "LEN", "TRE", "LUT", "KUL", "DIS", "SLE", "SPY", "LIB", "SLB" by the event name.
enum class VertikalOvelse { Hoyde, Stav, HoydeUtenTillop };
QStringList vertikaleKryss(VertikalOvelse ovelse);
QStringList horisontaleKryss(const QString &ovelse);

// The folder's result list in table order, in the lines of the meet result list.
// Vertical: the event heading is the event name with the comment in brackets;
// horizontal: the event of the class with its implement, and points only when
// the class throws the implement of the athlete's own age.
QList<TResultatlinje> vertikalResultatliste(const Table &tabell, const QString &ovelse,
                                            const QString &kommentar, const Clock &klokke);
QList<TResultatlinje> horisontalResultatliste(const Table &tabell, const QString &ovelse,
                                              bool nySesong, const Clock &klokke);
