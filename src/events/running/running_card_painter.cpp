/*
 * Paints the time-entry and season-best pages. teiknLopskort draws the title lines, an optional
 * red mode text and the wind box, then one card per table row in the page range. kort lays out
 * each card's fields through the layout's paaKort. All sizes are pixels, with point sizes
 * converted at 96 per inch.
 */
#include "events/running/running_card_painter.h"

#include "events/card/card_sheet_painter.h"
#include "events/card/print_font.h"
#include "events/running/heat_table.h"

#include <QPainter>

namespace {

QFont skrift(int punkt, bool feit) {
    QFont f = printFont();
    // Example: 10 points give 13 pixels and 16 give 21, integer division dropping the fraction.
    f.setPixelSize(punkt * 96 / 72);
    f.setBold(feit);
    return f;
}

// A framed field with its title in small type at the top left and its text
// centred below.
void felt(QPainter &p, const TFelt &f, const QString &tittel, const QString &tekst,
          const QFont &tekstskrift) {
    // A field with no width is how a layout leaves it out, so nothing is drawn for it.
    if (f.width <= 0)
        return;
    const QRect r(f.left, f.top, f.width, f.hight);
    p.setPen(Qt::darkGray);
    p.drawRect(r);
    p.setPen(Qt::black);
    p.setFont(skrift(8, false));
    p.drawText(r.adjusted(3, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, tittel);
    p.setFont(tekstskrift);
    p.drawText(r.adjusted(3, 8, -3, 0), Qt::AlignCenter, tekst);
}

void kort(QPainter &p, const LopskortVisning &v, int rad) {
    const TStartkortLop &o = v.oppsett;
    const Table &t = v.tabell;
    const TFelt k = o.kort(rad, v.fra);
    const bool gjeldande = rad == v.gjeldande;
    p.setPen(QPen(Qt::black, gjeldande ? 2 : 1));
    p.setBrush(gjeldande ? QColor(255, 255, 210) : QColor(Qt::white));
    // The half-pixel offset and one-pixel shrink put the border lines on pixel centres inside the
    // card.
    p.drawRoundedRect(QRectF(k.left + 0.5, k.top + 0.5, k.width - 1, k.hight - 1), 4, 4);
    if (gjeldande && v.fokus) {
        // A broad frame along the card's edge, half of it in the gap around the card.
        p.setPen(QPen(focusColour(), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(k.left, k.top, k.width, k.hight), 4, 4);
    }
    p.setBrush(Qt::NoBrush);
    const auto paa = [&](const TFelt &f) { return o.paaKort(f, rad, v.fra); };
    const QFont vanleg = skrift(10, false);
    if (v.slag == Lopskortslag::Heat)
        felt(p, paa(o.Bane), QStringLiteral("Bane"), QString::number(rad), skrift(14, true));
    felt(p, paa(o.Startnr), QStringLiteral("Startnummer"), t.cell(rad, HeatKolonne::Stnr), vanleg);
    // An empty lane has no start number and shows no name, instead of the bare separators
    // NamnOgLag would give.
    const QString namn =
        t.cell(rad, HeatKolonne::Stnr).isEmpty()
            ? QString()
            : NamnOgLag(t.cell(rad, HeatKolonne::Fornamn), t.cell(rad, HeatKolonne::Etternamn),
                        t.cell(rad, HeatKolonne::FAar), t.cell(rad, HeatKolonne::Klubb));
    felt(p, paa(o.Navn_og_lag), QStringLiteral("Navn og lag"), namn, skrift(10, true));
    felt(p, paa(o.Konkurranseklasse), QStringLiteral("Klasse"), t.cell(rad, HeatKolonne::Klasse),
         vanleg);
    felt(p, paa(o.Tid), QStringLiteral("Tid"), t.cell(rad, HeatKolonne::Tid),
         v.slag == Lopskortslag::Aarsbeste ? skrift(12, true) : vanleg);
    if (v.slag == Lopskortslag::Heat)
        felt(p, paa(o.Plass), QStringLiteral("Plass"), t.cell(rad, HeatKolonne::Plass),
             skrift(12, true));
}

} // namespace

void teiknLopskort(QPainter &p, const LopskortVisning &v) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setFont(skrift(16, true));
    p.drawText(QPoint(50, 10 + 20), v.ovelseLinje);
    p.drawText(QPoint(50, 40 + 20), v.heatLabel);
    if (!v.modus.isEmpty()) {
        // The mode starts 40 pixels after the drawn width of the heat label.
        const int etter = 50 + p.fontMetrics().horizontalAdvance(v.heatLabel) + 40;
        p.setPen(QColor(190, 0, 0));
        p.drawText(QPoint(etter, 40 + 20), v.modus);
        p.setPen(Qt::black);
    }
    if (v.oppsett.Vind.width > 0) {
        // Shifting by VMarg lines the box up with the time field of the heat cards, whose left is
        // measured from the card edge.
        const TFelt w = v.oppsett.Vind.moved(v.oppsett.VMarg, 0);
        p.setBrush(Qt::white);
        felt(p, w, QStringLiteral("Vind"), v.vind, skrift(12, true));
        p.setBrush(Qt::NoBrush);
    }
    for (int rad = v.fra; rad <= v.til && rad < v.tabell.rowCount(); ++rad)
        kort(p, v, rad);
    p.restore();
}
