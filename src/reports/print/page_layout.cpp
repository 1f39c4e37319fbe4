#include "reports/print/page_layout.h"

namespace Utskrift {

namespace {

// The height that must fit for record i to start where it stands: its own, or
// that of its chain of keep-with-next records when the chain fits on a page.
double neededHeight(const QList<Band> &records, int i, double bodyHeight) {
    double chain = 0;
    int j = i;
    for (; j < records.size(); ++j) {
        chain += records[j].height;
        if (!records[j].keepWithNext && !records[j].isEmpty())
            break;
    }
    return chain <= bodyHeight ? chain : records[i].height;
}

PageOfBands newPage(const Document &d, bool first) {
    PageOfBands page;
    page.withTitle = first;
    page.headerTop = first ? d.reportTitle.height : 0;
    return page;
}

double bodyTop(const Document &d, const PageOfBands &page) {
    return page.headerTop + d.pageHeader.height;
}

} // namespace

double footerTop(const Document &document) {
    return document.page.innerHeight() - document.pageFooter.height;
}

QList<PageOfBands> layOut(const Document &d) {
    QList<PageOfBands> pages{newPage(d, true)};
    const double bottom = footerTop(d);
    const double bodyHeight = bottom - bodyTop(d, newPage(d, false));
    double y = bodyTop(d, pages.last());
    bool inChain = false; // the band placed last keeps with this one
    for (int i = 0; i < d.records.size(); ++i) {
        const Band &band = d.records[i];
        if (band.isEmpty())
            continue;
        const double need = inChain ? band.height : neededHeight(d.records, i, bodyHeight);
        if (!pages.last().bands.isEmpty() && y + need > bottom + 1e-9) {
            pages << newPage(d, false);
            y = bodyTop(d, pages.last());
        }
        pages.last().bands << PlacedBand{i, y};
        y += band.height;
        inChain = band.keepWithNext;
    }
    return pages;
}

} // namespace Utskrift
