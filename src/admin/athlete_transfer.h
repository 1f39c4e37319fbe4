#pragma once

#include "admin/register_edit.h"

#include <QString>

// Athletes carried between the register of the chosen meet, the program's athlete
// database (Progkat/utoverliste.csv) and the registers of other meets. An athlete
// is the same athlete when first name, last name and club are equal.

// The birth year typed in the athlete dialog as it is kept: a two-digit year is
// taken in this century when that lies before `currentYear`, else in the last one;
// a year of four digits stays only within the hundred years up to `currentYear`.
// Anything else gives an empty text.
QString normaliseBirthYear(const QString &typed, int currentYear);

// Joins the database's athletes that the meet lacks to the meet's athletes, sorts
// them by club and writes them as the database numbered 1, 2, 3 ...; then loads
// the meet's register again from its file.
Status exportToDatabase(RegisterWork &meet, const QString &databasePath);

// Appends every athlete of the register file `sourcePath` that the meet lacks,
// numbered on from Siste_startnr; returns how many were added.
Result<int> importAthletes(RegisterWork &meet, const QString &sourcePath);
