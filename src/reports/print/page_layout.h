#pragma once

#include "reports/print/page_document.h"

#include <QList>

namespace Utskrift {

// Where a record band stands: its index in Document::records and its top, in
// millimetres below the top margin.
struct PlacedBand {
    int record = 0;
    double top = 0;
};

struct PageOfBands {
    bool withTitle = false; // the report title stands at the top (first page)
    double headerTop = 0;   // top of the page header
    QList<PlacedBand> bands;
};

// The records distributed over pages: a record that does not fit under the
// bands before it goes to the next page whole, and a chain of records that keep
// with the next moves whole as long as it fits on one page. Records of height 0
// are left out. Always at least one page.
QList<PageOfBands> layOut(const Document &document);

// Top (below the top margin) of the page footer.
double footerTop(const Document &document);

} // namespace Utskrift
