#pragma once

#include "admin/register_edit.h"
#include "import/column_map.h"

// Athletes added to the register in use from a spreadsheet: the title row gives
// the columns of first name, last name, birth date, sex and club, the check dialog
// shows the first data row and may change them. Every athlete not yet in the
// register (same first name, last name and club) gets the next start number after
// the register's last. A birth date that cannot be read stops the import with a
// message naming the row, before anything is written.
struct UtovarImport {
    int lagtTil = 0;      // athletes added
    bool avbrote = false; // the user stopped at the check dialog
};

Result<UtovarImport> Les_inn_utovere_xlsx_fila(const QString &path, RegisterWork &work,
                                               SjekkUtovarFormat &sjekk);
