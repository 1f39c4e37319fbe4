/*
 * Draws one start card per table row onto printer pages with a QPainter. maal works out the card
 * measures once, from the page size, the printer's physical offsets and the height of a 10 pt
 * line. TeiknTestLopStartkort walks the rows from 1 in table order, puts each card in slot k of
 * the current page and asks nySide for a new page when the slots run out. teiknKort draws one
 * card: its titled boxes, their texts and the six-column run grid. Each text sets its font size
 * again, because boks and tekst both change the painter's font.
 */
#include "events/running/simple_card_painter.h"

#include "events/card/card_texts.h"
#include "events/card/print_font.h"
#include "events/field/field_series.h"
#include "store/folder_grid.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Starts from printFont() on every call, so a size set by an earlier call never carries over.
QFont skrift(int punkt) {
    QFont font = printFont();
    font.setPointSize(punkt);
    return font;
}

// A result of digits only gets a comma before its last two digits; one
// beginning with a comma a leading "0".
QString utskriftsResultat(const QString &res) {
    QString r = res;
    // Example: "1234" gives "12,34"; "5" gives ",5", because qMax keeps the insert position at 0,
    // and then "0,5". An empty result stays empty.
    if (!r.isEmpty() && std::all_of(r.begin(), r.end(), [](QChar c) { return c.isDigit(); }))
        r.insert(qMax(0, int(r.size()) - 2), u',');
    if (r.startsWith(u','))
        r.prepend(u'0');
    return r;
}

// The measures of one page of cards, from the page and the font.
struct Maal {
    // From maal: T and L are one vertical and one horizontal page unit, R is the page width less
    // L, f is the 10 pt line height, P is the card pitch of 5.5 lines and q is R split into nine
    // column units.
    int T, L, R, f, P;
    double q;
    int perSide;
};

Maal maal(QPainter &p, const TestLopUtskrift &u) {
    // The page height and width, each widened by twice the physical offset, split into fixed
    // units.
    const double V = (u.side.height() + 2.0 * u.fysiskForskyving.y()) / 28.215;
    const double H = (u.side.width() + 2.0 * u.fysiskForskyving.x()) / 21;
    p.setFont(skrift(10));
    const int f = p.fontMetrics().height();
    Maal m;
    m.T = qRound(V);
    m.L = qRound(H);
    m.R = u.side.width() - m.L;
    m.f = f;
    m.P = qRound(5.5 * f);
    m.q = m.R / 9.0;
    // Cards per page: the height less T at the top and half a unit at the bottom, divided by the
    // pitch, and never below 1. Example: height 3000, V 100, T 100, P 550 gives (3000−50−100)/550
    // = 5.
    m.perSide = qMax(1, (u.side.height() - qRound(0.5 * V) - m.T) / qMax(1, m.P));
    return m;
}

// A framed box with its title in 7 pt 10 pixels right of its left edge.
void boks(QPainter &p, int x1, int y, int x2, int h, const QString &tittel) {
    p.setFont(skrift(7));
    p.drawRect(x1, y, x2 - x1, h);
    // The title baseline is at ascent + 2, so the title sits inside the box under its top edge.
    p.drawText(x1 + 10, y + p.fontMetrics().ascent() + 2, tittel);
}

void tekst(QPainter &p, int x, int y, const QString &t, int punkt = 10) {
    p.setFont(skrift(punkt));
    p.drawText(x, y + p.fontMetrics().ascent(), t);
}

void teiknKort(QPainter &p, const Maal &m, int k, const Table &t, int rad,
               const TestLopUtskrift &u) {
    // Card k starts k pitches below the top margin; x(d) is d column units right of the left
    // margin.
    const int y0 = m.T + m.P * k;
    const auto x = [&](double deler) { return m.L + qRound(deler * m.q); };
    // A line across the whole page, 25 pixels above the card, separates each card from the one
    // above it on the page.
    if (k > 0)
        p.drawLine(0, y0 - 25, u.side.width(), y0 - 25);
    const int h1 = 2 * m.f;
    boks(p, m.L, y0, m.L + qRound(0.9 * m.q) - 20, h1, QStringLiteral("Startnummer"));
    boks(p, x(0.9), y0, x(4) - 20, h1, QStringLiteral("Navn"));
    boks(p, x(4), y0, x(6.3) - 20, h1, QStringLiteral("Klubb"));
    boks(p, x(6.3), y0, x(7.8) - 20, h1, QStringLiteral("Øvelse"));
    boks(p, x(7.8), y0, m.R, h1, QStringLiteral("Plass"));
    const int ty = y0 + qRound(0.7 * m.f);
    const QString klasse = t.cell(rad, FieldColumn::Klasse);
    tekst(p, m.L + 60, ty, t.cell(rad, FieldColumn::Stnr));
    tekst(p, x(0.9) + 60, ty, cardName(t, rad));
    tekst(p, x(4) + 60, ty, t.cell(rad, FieldColumn::Klubb));
    // The event text appears only when the hendingstekst callback is set, and it is drawn in 8 pt.
    tekst(p, x(6.3) + 60, ty, u.hendingstekst ? u.hendingstekst(klasse) : QString(), 8);
    // The place starts at the middle of the Plass box.
    tekst(p, (x(7.8) + m.R) / 2, ty, t.cell(rad, FieldColumn::Plassering));

    const int y1 = m.T + qRound(2.5 * m.f) + m.P * k;
    const int h2 = qRound(2.5 * m.f);
    boks(p, m.L, y1, m.L + qRound(0.8 * m.q) - 20, h2, QStringLiteral("Klasse"));
    boks(p, x(7.6), y1, m.R, h2, QStringLiteral("Resultat"));
    tekst(p, m.L + 60, y1 + m.f, klasse);
    tekst(p, x(7.6) + 60, y1 + m.f, utskriftsResultat(t.cell(rad, FieldColumn::Resultat)));

    // The run grid: left, bottom and right sides, a line at a third of its
    // height, six titled columns with the times below the line.
    const int gx = x(0.8), gy = m.T + 2 * m.f + m.P * k + 20;
    const int gw = (x(7.6) - x(0.8)) - 20, gh = 3 * m.f - 20;
    p.drawLine(gx, gy, gx, gy + gh);
    p.drawLine(gx, gy + gh, gx + gw, gy + gh);
    p.drawLine(gx + gw, gy, gx + gw, gy + gh);
    const int tredjedel = gy + gh / 3;
    p.drawLine(gx, tredjedel, gx + gw, tredjedel);
    const QString serie = t.cell(rad, FieldColumn::Lister);
    for (int i = 0; i < 6; ++i) {
        // Column i starts i sixths of the way across the grid; its time is the mark merkeAv gives
        // for run i+1.
        const int cx = gx + qRound(i * gw / 6.0);
        p.drawLine(cx, gy, cx, gy + gh);
        tekst(p, cx + 10, gy + 2, QString::number(i + 1) + QStringLiteral(". løp"), 7);
        tekst(p, cx + 20, tredjedel + m.f / 2, merkeAv(serie, i + 1));
    }
}

} // namespace

bool TeiknTestLopStartkort(QPainter &p, const Table &tabell, const TestLopUtskrift &utskrift) {
    const Maal m = maal(p, utskrift);
    p.setPen(QPen(Qt::black, 1));
    for (int rad = 1; rad < tabell.rowCount(); ++rad) {
        const int k = (rad - 1) % m.perSide;
        // At row 1, k is 0 but the first page is already open. Later, k == 0 means the page is
        // full. If nySide is unset or returns false, drawing stops there and the remaining rows
        // get no card.
        if (rad > 1 && k == 0 && !(utskrift.nySide && utskrift.nySide()))
            return false;
        teiknKort(p, m, k, tabell, rad, utskrift);
    }
    return true;
}
