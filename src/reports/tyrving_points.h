#pragma once

#include "reports/tyrving_table.h"

#include <QChar>
#include <QString>
#include <optional>

// Tyrving points of one result. Resultat_streng is the result as stored (a time as typed through
// the entry masks, "5,23" metres, "145" centimetres); IAlder the age (10 to 19 score); kjonn "J"
// or "G" (lower case accepted); StrOvelse the event name, for hurdle races followed by " - " and
// the hurdle height; Erlop is set for running events with heats, whose one-decimal results are
// hand times. Returns true when the points are to be shown (above 400); Poengsum then holds them.
// When a sum was computed but is 400 or less, Poengsum holds it and the result is false; when no
// sum could be computed (unreadable result, no row or reference for the age) Poengsum is 0.
bool Poeng_i_tyrvingtabellen(int &Poengsum, const QString &Resultat_streng, int IAlder, QChar kjonn,
                             const QString &StrOvelse, bool Erlop);

// The sex letter callers pass for a class: its first character, with "K" as "J" and "M" as "G".
QChar TyrvingKjonn(const QString &klasse);

// Index in Tyrvingtabell(kjonn) of the row that scores StrOvelse at the age, or nothing when
// the event gets no points at that age. kjonn must be "J" or "G".
std::optional<int> TyrvingRad(QChar kjonn, const QString &StrOvelse, int alder);

// Value of a reference text: seconds or metres times 100, or minutes-and-seconds in tenths of
// a second; an empty text gives 0. Nothing when the text cannot be read.
std::optional<int> TyrvingReferanse(const QString &tekst);

// Result value R in the unit of the row's reference at the age: hundredths of a second where
// the reference is in seconds, tenths where it holds minutes, centimetres for marks. 0 when
// the text cannot be read.
int TyrvingResultat(const QString &resultat, const TTyrvingRad &rad, int alder,
                    const QString &StrOvelse, bool Erlop);
