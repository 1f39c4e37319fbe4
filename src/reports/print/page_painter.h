#pragma once

#include "reports/print/page_document.h"
#include "reports/print/page_layout.h"

#include <QFont>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace Utskrift {

// Paints the pages of a laid-out document on a painter whose device has the
// size of an A4 page at `dotsPerInch` (a PDF page, a printer page, an image).
// Fonts are sized from the resolution, so every device shows the same page.
class PagePainter {
  public:
    PagePainter(QPainter &painter, const Document &document, double dotsPerInch);

    int pageCount() const { return int(pages_.size()); }
    // Paints page `index` (from 0) with the painter's origin at the paper's corner.
    void paintPage(int index);

  private:
    void paintBand(const Band &band, double top, int page);
    void paintBox(const Box &box, double left, double top, int page);
    const QFont &font(const Font &wanted);
    double dots(double mm) const { return mm * dotsPerMm_; }

    QPainter &p_;
    const Document &document_;
    const QList<PageOfBands> pages_;
    const double dotsPerMm_;
    const double dotsPerInch_;
    Font lastWanted_; // the font made last, kept for the boxes that follow
    QFont lastFont_;
    bool haveFont_ = false;
};

// Called after each page with the pages done and their count; returning false
// stops the painting.
using Framdrift = std::function<bool(int done, int count)>;

// Paints every page on a paged device (a QPdfWriter, a QPrinter), set to A4
// portrait without the device's own margins. False when the device could not be
// painted on or the progress call stopped it.
bool paintDocument(QPagedPaintDevice &device, const Document &document,
                   const Framdrift &progress = {});

} // namespace Utskrift
