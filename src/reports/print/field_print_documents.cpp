/*
 * Lays out the paper start cards and the compact start lists of the field events as page
 * documents. kortdokument makes one band per card: it draws the outer frame and the shared top row
 * from a Kortoppsett, then hands the band to a lambda that draws the rest. Vertical jumps get a
 * class field, a height grid, an event cross box and a legend. Horizontal events get six attempt
 * cells instead of the grid. The two kinds differ in colour set and geometry. Start lists also get
 * a title band naming the folder. Every position is in millimetres within the card's band.
 */
#include "reports/print/field_print_documents.h"

#include <functional>

namespace Utskrift {

namespace {

struct Farge {
    QColor fyll;
    QColor tekst;
    QColor ramme;
};

// Each colour set gives the field fill, the caption colour and the start-list frame colour.
const Farge vertikal{QColor(228, 236, 248), Qt::black, QColor(40, 70, 200)};
const Farge horisontal{QColor(222, 245, 222), QColor(0, 120, 0), QColor(0, 140, 0)};

const Font liten{Skrift::Sans, 6};
const Font litenFeit{Skrift::Sans, 6, true};
const Font verdi{Skrift::Sans, 11, true};
const Font stor{Skrift::Sans, 16, true};

// The box has no text, so it draws only a 0.25 mm frame and the fill. An invalid colour leaves it
// unfilled.
Box &ramme(Band &band, const QRectF &r, const QColor &fyll = QColor()) {
    Box &b = band.addText(r, QString());
    b.background = fyll;
    b.frame.width = 0.25;
    return b;
}

// A framed field with its caption at the top left and its value centred below.
void felt(Band &band, const QRectF &r, const QString &tekst, const QString &v, const Farge &f,
          const Font &vf = verdi) {
    // Each caption line takes 2.5 mm. "SLUTT-\nRESULTAT.:" has two lines, so its caption takes 5
    // mm and the value is centred in the remaining height.
    const double caption = 2.5 * (tekst.count(u'\n') + 1);
    ramme(band, r, f.fyll);
    band.addText({r.left(), r.top(), r.width(), caption + 0.5}, tekst, liten,
                 Qt::AlignLeft | Qt::AlignTop)
        .colour = f.tekst;
    band.addText({r.left(), r.top() + caption, r.width(), r.height() - caption}, v, vf,
                 Qt::AlignCenter);
}

// The top row: jump number, start number, name and club; the place and the
// result in a block at the right.
void toppRad(Band &band, const TFeltkort &k, const Farge &f, double blokkHoyde) {
    felt(band, {1, 1, 12, 12}, QStringLiteral("Hoppnr."), k.Hoppnr, f);
    felt(band, {14, 1, 18, 12}, QStringLiteral("Startnr."), k.Startnr, f);
    felt(band, {33, 1, 94, 12}, QStringLiteral("Navn og lag"), k.Namn, f, {Skrift::Sans, 10, true});
    // The result block is split into two equal halves. With a block of 24, "PLASS:" spans 1 to 13
    // mm and the result spans 13 to 25 mm.
    const double h = blokkHoyde / 2;
    felt(band, {128, 1, 21, h}, QStringLiteral("PLASS:"), k.Plassering, f, stor);
    felt(band, {128, 1 + h, 21, h}, QStringLiteral("SLUTT-\nRESULTAT.:"), k.Resultat, f,
         {Skrift::Sans, 13, true});
}

void venstreKolonne(Band &band, const TFeltkort &k, const Farge &f, bool medFodt) {
    felt(band, {1, 15, 18, 11}, QStringLiteral("Konkurr.klasse"), k.Klasse, f);
    if (medFodt)
        felt(band, {1, 28, 18, 12}, QStringLiteral("Deltakerens\nfødselsår"), k.Fodt, f);
}

// The height grid: 14 columns of 7.6 mm, heights above, three attempt cells below
// (the marks in a fixed-pitch font whose advance is one cell).
void hoydeRutenett(Band &band, const TFeltkort &k, double top, bool medTittel) {
    if (medTittel)
        band.addText({20, top - 4, 60, 4}, QStringLiteral("HOPPHØYDER"), litenFeit);
    // 14 columns of 7.6 mm starting at x 20 end at 126.4 mm, just left of the result block at 128.
    for (int j = 0; j < 14; ++j) {
        const double x = 20 + 7.6 * j;
        ramme(band, {x, top, 7.6, 6}, vertikal.fyll);
        // value() returns an empty text past the end of the list, so a card with fewer heights
        // leaves the remaining columns blank.
        band.addText({x, top, 7.6, 6}, k.hoyder.value(j), {Skrift::Sans, 7, true}, Qt::AlignCenter);
        for (int a = 0; a < 3; ++a)
            ramme(band, {x + a * 7.6 / 3, top + 6, 7.6 / 3, 6}, vertikal.fyll);
        // Only the first three marks are printed, one for each of the three 7.6/3 mm cells drawn
        // above.
        Box &merke = band.addText({x, top + 6, 7.6, 6}, k.merker.value(j).left(3),
                                  {Skrift::Mono, 11.8, true}, Qt::AlignLeft | Qt::AlignVCenter);
        merke.rect.adjust(-0.6, 0, 0.6, 0); // the painter keeps 0.6 mm from the edge
    }
}

void kryssboks(Band &band, const QRectF &r, const QString &tittel, const QStringList &namn,
               const QStringList &kryss, const Farge &f) {
    ramme(band, r);
    band.addText({r.left() + 1, r.top(), r.width(), 4}, tittel, {Skrift::Sans, 7, true});
    // The space under the 4 mm title is shared equally among the names. The vertical box is 20 mm
    // with three names, so each row is about 5.3 mm. The horizontal box is 31 mm with nine names,
    // so each row is 3 mm.
    const double rad = (r.height() - 4) / namn.size();
    for (int i = 0; i < namn.size(); ++i) {
        const double y = r.top() + 4 + i * rad;
        band.addText({r.left() + 1, y, r.width() - 8, rad}, namn[i], liten).colour = f.tekst;
        // A missing cross prints as an empty cell.
        band.addText({r.right() - 6, y, 5, rad}, kryss.value(i), {Skrift::Sans, 7, true},
                     Qt::AlignCenter);
    }
}

void forklaring(Band &band, const QRectF &r, const QStringList &linjer, const Farge &f) {
    ramme(band, r, f.fyll);
    band.addText({r.left() + 1, r.top(), r.width(), 4}, QStringLiteral("MARKERING"),
                 {Skrift::Sans, 7, true});
    // The legend lines start 5 mm below the box top and are 4.5 mm apart.
    for (int i = 0; i < linjer.size(); ++i)
        band.addText({r.left() + 1, r.top() + 5 + 4.5 * i, r.width() - 1, 4}, linjer[i], liten);
}

// The six attempts: number, wind caption and wind, and the mark below.
void forsoksRad(Band &band, const TFeltkort &k, double x0, double top, double h) {
    for (int a = 0; a < 6; ++a) {
        // Six 18 mm cells starting at x0 = 1 end at 109 mm, just left of the horizontal cross box
        // at 110.
        const double x = x0 + 18 * a;
        ramme(band, {x, top, 18, h}, horisontal.fyll);
        band.addText({x, top, 5, 4}, QString::number(a + 1), {Skrift::Sans, 8, true},
                     Qt::AlignCenter)
            .colour = horisontal.tekst;
        band.addText({x + 5, top, 7, 4}, QStringLiteral("Vind:"), liten).colour = horisontal.tekst;
        band.addText({x + 11, top, 7, 4}, k.vindar.value(a), liten);
        band.addText({x, top + 4, 18, h - 4}, k.merker.value(a), verdi, Qt::AlignCenter);
    }
}

// How a document lays out its cards: the page, one band per card with a frame
// `rammeBreidd` wide and 1 mm lower than the band, and the top row in `farge`
// with its result block `blokk` high.
struct Kortoppsett {
    QMarginsF marg;
    QString tittel;
    double hoyde;
    double rammeBreidd;
    Frame ramme;
    // This is held by reference, so the colour set must outlive the layout. Only the
    // namespace-level sets are passed here.
    const Farge &farge;
    double blokk;
};

// The paper start cards: 150 mm wide, dotted edges to cut along.
Kortoppsett startkort(const QMarginsF &marg, double hoyde, const Farge &f) {
    // The result block is 24 mm high, which gives two 12 mm halves in the top row.
    return {marg, QStringLiteral("Startkort"), hoyde, 150, {0.3, Qt::black, Qt::DotLine}, f, 24};
}

// The compact cards of a folder's start list, framed in the variant's colour.
Kortoppsett startliste(const QString &mappe, const QMarginsF &marg, double hoyde, double breidd,
                       const Farge &f, double blokk) {
    const Frame farga{0.5, f.ramme, Qt::SolidLine};
    return {marg, QStringLiteral("Startliste ") + mappe, hoyde, breidd, farga, f, blokk};
}

// One band per card: its frame and top row from `o`, the rest drawn by `resten`.
Document kortdokument(const QList<TFeltkort> &kort, const Kortoppsett &o,
                      const std::function<void(Band &, const TFeltkort &)> &resten) {
    Document d;
    d.title = o.tittel;
    d.page.margins = o.marg;
    for (const TFeltkort &k : kort) {
        Band band;
        band.height = o.hoyde;
        // The frame is 1 mm lower than the band, leaving a 1 mm gap between cards. Every other
        // field is drawn after the frame, so it lies on top of it.
        band.addText({0, 0, o.rammeBreidd, o.hoyde - 1}, QString()).frame = o.ramme;
        toppRad(band, k, o.farge, o.blokk);
        resten(band, k);
        d.records << band;
    }
    return d;
}

Band tittelrad(const QString &tekst, const QString &mappe) {
    Band band;
    band.height = 10;
    // The text is 8 mm high inside a 10 mm band, leaving 2 mm before the first card.
    band.addText({0, 0, 150, 8}, tekst + u' ' + mappe, {Skrift::Sans, 13, true});
    return band;
}

} // namespace

Document vertikaleStartkort(const QList<TFeltkort> &kort, const QStringList &kryss) {
    return kortdokument(
        kort, startkort({3, 5, 10, 2}, 58, vertikal), [&kryss](Band &band, const TFeltkort &k) {
            venstreKolonne(band, k, vertikal, true);
            // The grid starts at 19 mm, with its caption in the 4 mm above. The grid ends at 31
            // mm, and the cross box and legend start below it at 35 mm.
            hoydeRutenett(band, k, 19, true);
            kryssboks(band, {20, 35, 33, 20}, QStringLiteral("ØVELSE"),
                      {QStringLiteral("HØYDE"), QStringLiteral("STAV"), QStringLiteral("HØYDE UT")},
                      kryss, vertikal);
            forklaring(band, {56, 35, 41, 20},
                       {QStringLiteral("KLART HØYDEN:  O"), QStringLiteral("UGYLDIG HOPP :  X"),
                        QStringLiteral("STÅTT OVER      :  -")},
                       vertikal);
        });
}

Document vertikalStartliste(const QList<TFeltkort> &kort, const QString &mappe) {
    Document d = kortdokument(
        kort, startliste(mappe, {20, 5, 20, 5}, 27.5, 150, vertikal, 24),
        [](Band &band, const TFeltkort &k) {
            felt(band, {1, 14, 18, 11.5}, QStringLiteral("Konkurr.klasse"), k.Klasse, vertikal);
            hoydeRutenett(band, k, 14, false);
        });
    // The title band heads the first page only, above the first card.
    d.reportTitle = tittelrad(QStringLiteral("ØVELSE:"), mappe);
    return d;
}

Document horisontaleStartkort(const QList<TFeltkort> &kort, const QStringList &kryss) {
    return kortdokument(kort, startkort({2, 2, 10, 2}, 59, horisontal),
                        [&kryss](Band &band, const TFeltkort &k) {
                            venstreKolonne(band, k, horisontal, true);
                            // The attempt row runs from 43 to 57 mm, inside the 58 mm frame. The
                            // legend sits beside the class field, above the attempt row.
                            forsoksRad(band, k, 1, 43, 14);
                            kryssboks(band, {110, 26, 39, 31}, QStringLiteral("ØVELSE"),
                                      {"LENGDE", "TRESTEG", "LENGDE UT", "KULE", "DISKOS", "SLEGGE",
                                       "SPYD", "LITEN BALL", "SLENGBALL"},
                                      kryss, horisontal);
                            forklaring(band, {22, 15, 41, 16},
                                       {QStringLiteral("UGYLDIG HOPP :  D"),
                                        QStringLiteral("STÅTT OVER      :  -")},
                                       horisontal);
                        });
}

Document horisontalStartliste(const QList<TFeltkort> &kort, const QString &mappe) {
    // The block is 22 mm, so its halves are 11 mm each and the top row ends at 23 mm. The attempt
    // cells start at x 20 and end at 128 mm, where the result block begins. They run from 13.5 to
    // 23.5 mm, inside the 24 mm frame.
    Document d = kortdokument(
        kort, startliste(mappe, {20, 10, 10, 10}, 25, 149, horisontal, 22),
        [](Band &band, const TFeltkort &k) {
            felt(band, {1, 13.5, 18, 10}, QStringLiteral("Konkurr.klasse"), k.Klasse, horisontal);
            forsoksRad(band, k, 20, 13.5, 10);
        });
    d.reportTitle = tittelrad(QStringLiteral("Øvelse:"), mappe);
    return d;
}

} // namespace Utskrift
