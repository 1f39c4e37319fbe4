#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The attempt series of a horizontal jump or throw: six groups "mark(wind)".
// A mark is empty (not taken), "x" (foul), "-" (passed) or metres with a comma
// and two decimals ("5,23"); a wind is empty or "+1,2" / "-0,4".

// Attempts per athlete: three for everyone and three final attempts.
constexpr int AntalForsok = 6;

// A mark counts as valid when it contains a digit.
bool ErGyldigMerke(const QString &merke);

// The series with attempt `nr` (1..6) set to the mark and wind; always six groups.
QString medForsok(const QString &serie, int nr, const QString &merke, const QString &vind);
// The mark and the wind of attempt `nr` (1..6).
QString merkeAv(const QString &serie, int nr);
QString vindAv(const QString &serie, int nr);

// The number of the last attempt that holds a mark (0 when none does).
int ForsokTeke(const QString &serie);
// Any attempt from `fraNr` (1..6) on holds a mark.
bool HarMerkeFraForsok(const QString &serie, int fraNr);

// A mark in whole centimetres: "5,23" gives 523, "12,07" gives 1207.
int Centimeter(QStringView merke);
// The valid marks, best (greatest) first.
QStringList GyldigeMerker(const QString &serie);
// The same marks in centimetres, greatest first.
QList<int> GyldigeCentimeter(const QString &serie);
// The greatest valid mark as stored, or "NM" when there is none.
QString BesteMerke(const QString &serie);

// A typed mark as it is stored: "-" and "x" stay; a number loses its blanks and
// leading zeros, gets "0" before a bare comma and two decimals ("05,2" gives
// "5,20"). Digits without a comma fill the entry mask: one digit before the
// comma, or two with `over10`. Empty when nothing meaningful was typed.
QString NormaliserMerke(const QString &tekst, bool over10);
// A typed wind as it is stored: the sign in front, "0" before a bare comma, one
// decimal ("+,5" gives "+0,5"). Empty without a leading sign or without digits.
QString NormaliserVind(const QString &tekst);
