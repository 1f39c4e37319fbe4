#pragma once

#include "reports/print/page_document.h"

namespace Utskrift {

// The title of a meet-wide print: the meet name (large, bold serif, centred on
// grey), the document title under it, the place at the left and the date at
// the right, and a thin black rule.
struct Tittel {
    QString stemne;
    QString dokument; // "Resultatliste", "Startliste", "Deltakerliste"
    QString sted;
    QString dato;
};

Band tittelblokk(const PageSetup &page, const Tittel &tittel);

// A document with this title on its first page (or on every page) and the
// standard footer.
Document listedokument(const Tittel &tittel, bool tittelPaaKvarSide = false);

} // namespace Utskrift
