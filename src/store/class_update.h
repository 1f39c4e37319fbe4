#pragma once

#include "store/clock.h"
#include "store/status.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The register's sex letter ("G"/"J") of the athlete with this start number;
// empty when the start number is not in the register.
using KjonnOppslag = std::function<QString(const QString &startNumber)>;

class Table;
struct TDeltakar;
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

// The class Oppdater_klasse gives `row`; nothing when his birth year is not a number.
std::optional<QString> updatedClass(const TDeltakar &row, const KjonnOppslag &kjonn,
                                    const Clock &clock, bool nySesong);

// The lines of a folder file (read from `path`) with the classes brought up to date
// as Oppdater_klasse does; the athlete lines for which `keep` holds stay as they are.
Result<QStringList> updatedClassLines(const QStringList &lines, const QString &path,
                                      const KjonnOppslag &kjonn, const Clock &clock, bool nySesong,
                                      const std::function<bool(const TDeltakar &)> &keep = {});

// The message for a birth year that is not a number, on `lineNumber` of `path`.
QString birthYearRefusal(const TDeltakar &row, const QString &path, int lineNumber);
