/*
 * Builds the printed result list and a plain-text version from the same TResultatlinje lines.
 * resultatlisteDokument adds a heading band when a line opens a class, event or heat group, sized
 * by maal from which headings are present. It then adds a line band that is taller when an
 * attempts text goes under it. resultatlisteTekst writes the same content as tab-separated text
 * lines.
 */
#include "reports/print/result_list_document.h"

namespace Utskrift {

namespace {

// Columns of the line band (mm from the left margin).
constexpr double plassBreidd = 9;
// Each column runs from its X to X plus width: name 11–79, club 80–125, result 125–152, points
// 152–170. The place column is 0–9.
constexpr double namnX = 11, namnB = 68;
constexpr double klubbX = 80, klubbB = 45;
constexpr double resX = 125, resB = 27;
constexpr double poengX = 152, poengB = 18;

bool harKlasseOverskrift(const TResultatlinje &l) {
    return !l.KlasseOverskr.isEmpty() || !l.OvelseOverskr.isEmpty();
}

bool harHeatOverskrift(const TResultatlinje &l) {
    return !l.HeatOverskrift.isEmpty() || !l.Vind_HeatOverskrift.isEmpty();
}

// Heights and box tops of the heading band in report units, by what it holds.
struct Overskriftsmaal {
    double hoyde, klasseTopp, heatTopp, kolonneTopp;
};

// With both headings the band is 90 high, with class at 30, heat at 50 and columns at 70. With
// class only, heat and column tops coincide at 40, because the heat texts are empty then. The
// all-zero case is never reached from resultatlisteDokument, which calls overskrift only when one
// heading is present.
Overskriftsmaal maal(bool klasse, bool heat) {
    if (klasse && heat)
        return {90, 30, 50, 70};
    if (klasse)
        return {60, 15, 40, 40};
    if (heat)
        return {50, 0, 10, 30};
    return {0, 0, 0, 0};
}

Band overskrift(const TResultatlinje &l, double w) {
    const Overskriftsmaal m = maal(harKlasseOverskrift(l), harHeatOverskrift(l));
    Band band;
    band.height = px(m.hoyde);
    band.keepWithNext = true;
    // The three tops are converted through px like the band height, so all of maal's values share
    // one unit.
    const double k = px(m.klasseTopp), h = px(m.heatTopp), c = px(m.kolonneTopp);
    const Font stor{Skrift::Sans, 12, true};
    band.addText({0, k, 45, 6}, l.KlasseOverskr, stor);
    // The event text is centred in the space between the 45-wide class box at the left and the
    // 45-wide info box at the right.
    band.addText({45, k, w - 90, 6}, l.OvelseOverskr, stor, Qt::AlignCenter);
    band.addText({w - 45, k, 45, 6}, l.OvelseInfo, {Skrift::Sans, 9},
                 Qt::AlignRight | Qt::AlignVCenter);
    const Font heat{Skrift::Sans, 10, true};
    band.addText({0, h, w / 2, 5}, l.HeatOverskrift, heat);
    band.addText({w / 2, h, w / 2, 5}, l.Vind_HeatOverskrift, heat,
                 Qt::AlignRight | Qt::AlignVCenter);
    const Font kolonne{Skrift::Sans, 9, true};
    band.addText({namnX, c, namnB, 5}, l.NamnOverskr, kolonne);
    band.addText({klubbX, c, klubbB, 5}, l.KlubbOverskr, kolonne);
    band.addText({resX, c, resB, 5}, l.ResOverskr, kolonne, Qt::AlignCenter);
    band.addText({poengX, c, poengB, 5}, l.PoengOverskr, kolonne, Qt::AlignCenter);
    // The rule goes in only when column headings exist; at 5.2 below their top it sits just under
    // their 5-high boxes.
    if (!l.NamnOverskr.isEmpty())
        band.addLine({0, c + 5.2, w, c + 5.2}, 0.2);
    return band;
}

Band linje(const TResultatlinje &l) {
    Band band;
    // A plain result row is 22 high. With attempts it is 45, leaving room for the second row at
    // 5.8.
    band.height = px(l.Reslutatliste.isEmpty() ? 22 : 45);
    const Font tekst{Skrift::Sans, 10};
    band.addText({0, 0, plassBreidd, 5.8}, l.Plassering, tekst, Qt::AlignRight | Qt::AlignVCenter);
    band.addText({namnX, 0, namnB, 5.8}, l.Namn_og_Fodaar, tekst);
    band.addText({klubbX, 0, klubbB, 5.8}, l.Klubb, tekst);
    band.addText({resX, 0, resB, 5.8}, l.Res, tekst, Qt::AlignCenter);
    band.addText({poengX, 0, poengB, 5.8}, l.Poent_tyrving, tekst, Qt::AlignCenter);
    if (!l.Reslutatliste.isEmpty())
        band.addText({namnX, 5.8, 170 - namnX, 5.5}, l.Reslutatliste, {Skrift::Sans, 8});
    return band;
}

// Joins only the non-empty parts with two spaces, so a missing part leaves no extra gap: {"A", "",
// "B"} gives "A  B".
QString saman(const QStringList &parts) {
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept << p;
    return kept.join(QStringLiteral("  "));
}

} // namespace

Document resultatlisteDokument(const QList<TResultatlinje> &linjer, const Tittel &tittel) {
    Document d = listedokument(tittel);
    const double w = d.page.innerWidth();
    d.records.reserve(2 * linjer.size());
    for (const TResultatlinje &l : linjer) {
        if (harKlasseOverskrift(l) || harHeatOverskrift(l))
            d.records << overskrift(l, w);
        d.records << linje(l);
    }
    return d;
}

QStringList resultatlisteTekst(const QList<TResultatlinje> &linjer) {
    QStringList text;
    for (const TResultatlinje &l : linjer) {
        if (harKlasseOverskrift(l))
            text << QString() << saman({l.KlasseOverskr, l.OvelseOverskr, l.OvelseInfo});
        if (harHeatOverskrift(l))
            text << saman({l.HeatOverskrift, l.Vind_HeatOverskrift});
        if (!l.NamnOverskr.isEmpty())
            text << QStringList{QString(), l.NamnOverskr, l.KlubbOverskr, l.ResOverskr,
                                l.PoengOverskr}
                        .join(u'\t');
        // Res is trimmed for the text output only; the printed band shows it as given, centred.
        text << QStringList{l.Plassering, l.Namn_og_Fodaar, l.Klubb, l.Res.trimmed(),
                            l.Poent_tyrving}
                    .join(u'\t');
        if (!l.Reslutatliste.isEmpty())
            text << u'\t' + l.Reslutatliste.trimmed();
    }
    return text;
}

} // namespace Utskrift
