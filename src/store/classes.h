#pragma once

#include "store/clock.h"

#include <QString>
#include <optional>

// Ages and the rules that turn an age and a sex letter into a class.

// Year of today minus the birth year; 0 when the text is not an integer.
int FinnAlder(const QString &birthYear, const Clock &clock);
// The birth year as a number, or nothing when the text is not an integer from 0 to
// 9999 (so that no age computed from it can overflow).
std::optional<int> tolkFodselsaar(const QString &birthYear);
// Whether an entry file's birth year can be an athlete's: from 1900 to 2099.
bool isPlausibleBirthYear(const QString &birthYear);
// Age in the running season: year of today minus the birth year, plus 1 while the
// new-season option is ticked; nothing when the birth year is not an integer.
std::optional<int> sesongAlder(const QString &birthYear, const Clock &clock, bool nySesong);

// The class an athlete gets when entered in a folder: recruits, one class per
// year 10-17, "18/19", juniors, seniors, five-year veteran bands and "90+".
QString FinnKlasse(int age, const QString &sex);
// The athlete's own class: as at entry but with 20-year-olds in "18/19" and no
// veteran bands.
QString FinnEigenKlasse(int age, const QString &sex);
// The class written when the classes of a whole folder are brought up to date:
// one class per year 10-19 and open-ended veteran bands.
QString FinnKlasseVedOppdatering(int age, const QString &sex);
