#pragma once

#include "reports/meet_facts.h"
#include "store/status.h"
#include "store/table.h"

#include <QStringList>

// The statistics file of a meet: semicolon-separated lines in the layout of the
// national template for electronic statistics, made from the sorted and placed
// report table (result_grid.h) and the meet facts. Every value is written in
// double quotes followed by ";"; a double quote inside a value is left out, so
// that a value can never end early.
QStringList statistikklinjer(const Table &StringGrid_Rapport, const TStemnefakta &fakta);

// Writes the lines to `path` (Windows-1252, CR LF), replacing the file whole.
Status skrivStatistikkfil(const QString &path, const Table &StringGrid_Rapport,
                          const TStemnefakta &fakta);

// A result as the statistics want it: whole centimetres or hundredths get their
// comma ("1234" gives "12,34", "45" gives "0,45"), "." and ":" become ",";
// an empty result stays empty.
QString statistikkresultat(const QString &resultat);
