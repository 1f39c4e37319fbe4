#pragma once

#include "store/clock.h"
#include "store/status.h"

#include <QString>
#include <functional>

// The register's sex letter ("G"/"J") of the athlete with this start number;
// empty when the start number is not in the register.
using KjonnOppslag = std::function<QString(const QString &startNumber)>;

class Table;
// The lookup in a register table (start number in column 0, sex in column 5),
// through an index built once; of rows sharing a number the first one counts.
KjonnOppslag kjonnFraRegister(const Table &athletes);

// Rewrites the class of every athlete in the folder file at `path` from his birth
// year (season correction included) and his sex in the register. An athlete
// missing from the register keeps the sex of his present class. The header lines
// are kept and the rows keep their order. A birth year that is not a number stops
// the update with a message and leaves the file as it was.
Status Oppdater_klasse(const QString &path, const KjonnOppslag &kjonn, const Clock &clock,
                       bool nySesong);
