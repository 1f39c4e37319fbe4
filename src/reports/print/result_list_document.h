#pragma once

#include "reports/print/title_block.h"
#include "reports/result_lines.h"

namespace Utskrift {

// The printed result list: per line a heading band when the line opens a class,
// event or heat group (kept with the line), and the line band with place, name
// and year, club, result and points, the attempts under them in a smaller font.
Document resultatlisteDokument(const QList<TResultatlinje> &linjer, const Tittel &tittel);

// The same lines as plain text, one text line per printed line (for the text
// output and for comparing with a plain print).
QStringList resultatlisteTekst(const QList<TResultatlinje> &linjer);

} // namespace Utskrift
