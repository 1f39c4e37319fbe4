#pragma once

#include "reports/print/page_document.h"
#include "reports/print/title_block.h"
#include "reports/running_print_lists.h"

// The four page layouts of the running prints, filled from their print lists:
// a heading band above every record that starts a group, then the record.

// Check-in list: start number, name and club, a square to tick and a rule for
// the season best; a heading per class.
Utskrift::Document AvkryssingDokument(const Lopsutskrift &u);
// Heat list of the first round or of the final: framed lane boxes, a heading per heat.
Utskrift::Document HeatlisteDokument(const Lopsutskrift &u);
// Start cards, 150 x 59 mm each, with the sections of heat, intermediate heat and final.
Utskrift::Document StartkortDokument(const Lopsutskrift &u);
// Result list under the meet's title block.
Utskrift::Document ResultatDokument(const Lopsutskrift &u, const Utskrift::Tittel &tittel);
