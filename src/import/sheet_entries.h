#pragma once

#include "import/column_map.h"
#include "import/xml_entry_reader.h"

// Entry files of rows and columns: comma-separated text and spreadsheets. Each
// shows its first data row in the check dialog, then reads every row into the
// entry table, mapping unknown events as the XML reader does. A row that does not
// fit the columns (too few fields, a birth date or date that cannot be read, no
// event) stops the read with a message naming the line or row and the field, and
// nothing is imported. "Avbryt" in the check dialog or the progress gives a result
// marked `avbrote`.

struct SheetAsk {
    SjekkFormat &format;
    UkjendtOvelseSporsmal &ukjendt;
    Framdrift &framdrift;
};

Result<Pameldingar> Les_gjennom_cvs_fila(const QString &path, SheetAsk ask);
Result<Pameldingar> Les_gjennom_xlsx_fila(const QString &path, SheetAsk ask);

// The entries of the spreadsheet at `path`, already read (a large sheet is read on
// a worker, the check dialog then runs here). The column titles stand in row 1.
class Regneark;
Result<Pameldingar> Les_gjennom_regneark(const QString &path, const Regneark &sheet, SheetAsk ask);
