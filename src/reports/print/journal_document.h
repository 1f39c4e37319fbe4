#pragma once

#include "reports/print/title_block.h"
#include "store/journal_entry.h"

namespace Utskrift {

// "Endringslogg" for the jury: the title, then one line per change in the order given
// (time, station, athlete, what, before, after, how) under column headings repeated on
// every page; the folder is named in the title's place line when the list is one
// folder's, else in the athlete column.
Document endringsloggDokument(const QList<JournalEntry> &entries, const Tittel &tittel,
                              bool oneFolder);

} // namespace Utskrift
