/*
 * Builds the start list and participant list Documents from prepared lines. Each line adds its row
 * band, preceded by a heading band when the line carries heading text. Heading bands keep with the
 * next band, so the layout never leaves a heading alone at the foot of a page. The participant
 * list puts the title block in the page header, the start list in the report title.
 */
#include "reports/print/printed_list_documents.h"

namespace Utskrift {

namespace {

const Font tekst{Skrift::Sans, 10};
const Font kolonne{Skrift::Sans, 9, true};
const Font gruppe{Skrift::Sans, 12, true};

Band startOverskrift(const TStartlistelinje &l, double w) {
    Band band;
    // Band heights go through px, while box positions are given directly. The column rule at 15.3
    // lies just under the 5-high column headings that start at 10.
    band.height = px(60);
    band.keepWithNext = true;
    band.addText({0, 3, 50, 6}, l.KlasseOverskr, gruppe);
    band.addText({50, 3, w - 100, 6}, l.OvelseOverskr, gruppe, Qt::AlignCenter);
    band.addText({0, 10, 15, 5}, l.StartnrOverskr, kolonne, Qt::AlignRight | Qt::AlignVCenter);
    band.addText({20, 10, 80, 5}, l.NamnOverskr, kolonne);
    band.addText({105, 10, 65, 5}, l.KlubbOverskr, kolonne);
    band.addLine({0, 15.3, w, 15.3}, 0.2);
    return band;
}

Band startLinje(const TStartlistelinje &l) {
    Band band;
    band.height = px(22);
    band.addText({0, 0, 15, 5.8}, l.Startnr, tekst, Qt::AlignRight | Qt::AlignVCenter);
    band.addText({20, 0, 80, 5.8}, l.Namn_og_Fodaar, tekst);
    band.addText({105, 0, 65, 5.8}, l.Klubb, tekst);
    return band;
}

Band klubbOverskrift(const TDeltakarlinje &l, double w) {
    Band band;
    band.height = px(60);
    band.keepWithNext = true;
    band.addText({0, 3, w, 6}, l.Klubb, gruppe);
    band.addText({0, 10, 15, 5}, l.StartnrOverskr, kolonne, Qt::AlignRight | Qt::AlignVCenter);
    band.addText({20, 10, 75, 5}, l.NamnOverskr, kolonne);
    band.addText({100, 10, 45, 5}, l.ovelse, kolonne);
    band.addText({145, 10, 25, 5}, l.klasse, kolonne);
    band.addLine({0, 15.3, w, 15.3}, 0.2);
    return band;
}

Band deltakarLinje(const TDeltakarlinje &l) {
    // A line is tight when it has no start number, meaning a further event of the same athlete, or
    // when it opens a club, because the heading band already gives room. Otherwise the texts move
    // down and the band grows to leave a gap before the new athlete.
    const bool tett = l.Startnr.isEmpty() || !l.Klubb.isEmpty();
    const double top = tett ? 0 : px(30);
    Band band;
    band.height = px(tett ? 20 : 50);
    band.addText({0, top, 15, 5.3}, l.Startnr, tekst, Qt::AlignRight | Qt::AlignVCenter);
    band.addText({20, top, 75, 5.3}, l.Namn_og_Fodaar, tekst);
    band.addText({100, top, 45, 5.3}, l.OvelseOverskr, tekst);
    band.addText({145, top, 25, 5.3}, l.KlasseOverskr, tekst);
    return band;
}

} // namespace

Document startlisteDokument(const QList<TStartlistelinje> &linjer, const Tittel &tittel) {
    Document d = listedokument(tittel);
    for (const TStartlistelinje &l : linjer) {
        // startlistelinjer fills these heading texts only when class or event changes, so a
        // heading band opens each group.
        if (!l.KlasseOverskr.isEmpty() || !l.OvelseOverskr.isEmpty())
            d.records << startOverskrift(l, d.page.innerWidth());
        d.records << startLinje(l);
    }
    return d;
}

Document deltakarlisteDokument(const QList<TDeltakarlinje> &linjer, const Tittel &tittel) {
    Document d = listedokument(tittel, true);
    for (const TDeltakarlinje &l : linjer) {
        // deltakarlinjer sets Klubb only on the first line of each club, so this adds one heading
        // band per club.
        if (!l.Klubb.isEmpty())
            d.records << klubbOverskrift(l, d.page.innerWidth());
        d.records << deltakarLinje(l);
    }
    return d;
}

} // namespace Utskrift
