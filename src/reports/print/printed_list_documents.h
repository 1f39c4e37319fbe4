#pragma once

#include "reports/print/title_block.h"
#include "reports/printed_lists.h"

namespace Utskrift {

// The start list: a heading band (class, event, column headings) kept with the
// first athlete of each class and event, then one band per athlete.
Document startlisteDokument(const QList<TStartlistelinje> &linjer, const Tittel &tittel);

// The participant list: the title on every page, a heading band per club, one
// band per event of an athlete with a gap before each new athlete.
Document deltakarlisteDokument(const QList<TDeltakarlinje> &linjer, const Tittel &tittel);

} // namespace Utskrift
