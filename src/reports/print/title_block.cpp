/*
 * Builds the title block band and listedokument, which gives a Document the title "document -
 * meet", the standard footer, and the block either as the first-page report title or as the header
 * on every page.
 */
#include "reports/print/title_block.h"

namespace Utskrift {

Band tittelblokk(const PageSetup &page, const Tittel &tittel) {
    const double w = page.innerWidth();
    Band band;
    // The band is 34 high: the rule at 32 lies under the place and date row, which runs from 24 to
    // 31.
    band.height = 34;
    Box &stemne =
        band.addText({0, 0, w, 13}, tittel.stemne, {Skrift::Serif, 24, true}, Qt::AlignCenter);
    stemne.background = QColor(210, 210, 210);
    band.addText({0, 14, w, 9}, tittel.dokument, {Skrift::Sans, 17, true}, Qt::AlignCenter);
    const Font fakta{Skrift::Sans, 11, true};
    band.addText({0, 24, w / 2, 7}, tittel.sted, fakta, Qt::AlignLeft | Qt::AlignVCenter);
    band.addText({w / 2, 24, w / 2, 7}, tittel.dato, fakta, Qt::AlignRight | Qt::AlignVCenter);
    band.addLine({0, 32, w, 32}, 0.4);
    return band;
}

Document listedokument(const Tittel &tittel, bool tittelPaaKvarSide) {
    Document d;
    d.title = tittel.dokument + QStringLiteral(" - ") + tittel.stemne;
    (tittelPaaKvarSide ? d.pageHeader : d.reportTitle) = tittelblokk(d.page, tittel);
    d.pageFooter = standardFooter(d.page);
    return d;
}

} // namespace Utskrift
