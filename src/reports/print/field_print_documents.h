#pragma once

#include "reports/field_prints.h"
#include "reports/print/page_document.h"

namespace Utskrift {

// The paper start cards of a vertical-jump folder, one card per athlete, five
// to a page; `kryss` marks the event ("Ho", "St", "HUT").
Document vertikaleStartkort(const QList<TFeltkort> &kort, const QStringList &kryss);
// The folder's start list: a title with the folder name and one compact card per athlete.
Document vertikalStartliste(const QList<TFeltkort> &kort, const QString &mappe);

// The same for the horizontal jumps and throws; `kryss` holds the nine event crosses.
Document horisontaleStartkort(const QList<TFeltkort> &kort, const QStringList &kryss);
Document horisontalStartliste(const QList<TFeltkort> &kort, const QString &mappe);

} // namespace Utskrift
