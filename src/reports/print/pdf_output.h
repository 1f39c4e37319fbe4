#pragma once

#include "reports/print/page_painter.h"
#include "store/status.h"

namespace Utskrift {

// Writes the document as a PDF file (A4, the DejaVu fonts embedded). The file is
// replaced only when it was written whole.
Status skrivPdf(const Document &document, const QString &path, const Framdrift &progress = {});

} // namespace Utskrift
