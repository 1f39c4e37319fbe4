#pragma once

#include "store/table.h"

// The running table: the 27 columns of the running layout, one row per athlete.
// Round r (1, 2, 3) holds heat, lane, time, place and wind in columns 6r+2 to
// 6r+6 and its qualification mark in column 6r+7.
struct Runde {
    int heat, bane, tid, plass, vind, kvalik;
};
Runde runde(int nr);

namespace LopKolonne {
enum { Plass = 6, Resultat = 7, Aarsbeste = 25 };
}

// "DNS", "DNF" or "DQ": a run without a valid time.
bool UgyldigLop(const QString &tid);
// A text whose digits make a time: up to four groups of digits separated by
// ":", ".", "," (blanks ignored), at least one digit.
bool ErTid(const QString &tid);
// The duration of a time in thousandths of a second, so that times compare as
// the times they are whatever their form: "13.1" after "12.45", "59.80"
// before "1:00.20", "12.3" equal to "12.30". 0 when the text is not a time.
qint64 Tid_som_tal(const QString &tid);

// "3. heat" and "Bane 4", and the numbers read back (0 when not of that form).
QString heatTekst(int nr);
QString baneTekst(int nr);
int baneNummer(const QString &baneTekst);
// The heat number as text: the heat text before its first ".".
QString heatNummerTekst(const QString &heatTekst);

// Classes mixed: not all rows have the class of the first row.
bool Blanda_klasse(const Table &t);
// The class of the first row that has one.
QString Felles_Klasse(const Table &t);
// Some row has a text in the column.
bool NokonHar(const Table &t, int kolonne);
// Every row has a text in the column.
bool AlleHar(const Table &t, int kolonne);
// Every athlete with a heat in the round has a place, an invalid run, or a time
// in a class without placings; and there is at least one such athlete.
bool Runde_ferdig(const Table &t, int rundeNr);

// The row whose start number is `startnr`, 0 when none.
int radMedStartnr(const Table &t, const QString &startnr);
