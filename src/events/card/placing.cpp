/*
 * Orders and places the athlete rows (1 and up) of a field-event table. SorterResultat puts the
 * rows in result order with an exchange sort that never swaps equal rows. FinnPlassering must run
 * on that order, because it compares each row only with the row above it, and SorterPlassering
 * then reorders by placing within a class. plasserFerdig runs these steps on a copy whose series
 * lack the jump-off and then folds the jump-off placings back in, while TrengOmhopp and
 * OmhoppPaagaar read placings and series to tell whether a jump-off is needed or under way.
 */
#include "events/card/placing.h"

#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "store/folder_grid.h"

#include <QHash>
#include <functional>

namespace {

using Bytte = std::function<bool(const Table &, int ovre, int nedre)>;

// Exchange sort of rows 1..N: a pair is swapped only when the upper row sorts
// strictly after the lower one, so equal rows keep their order.
void bobleSorter(Table &tabell, const Bytte &skalBytte) {
    // Each pass moves the row that sorts last among rows 1..siste down to siste; with fewer than
    // two athlete rows no pass runs.
    for (int siste = tabell.rowCount() - 1; siste > 1; --siste)
        for (int r = 1; r < siste; ++r)
            if (skalBytte(tabell, r, r + 1))
                tabell.swapRows(r, r + 1);
}

QString klasse(const Table &t, int r) {
    return t.cell(r, FieldColumn::Klasse);
}

QString resultat(const Table &t, int r) {
    return t.cell(r, FieldColumn::Resultat);
}

// True for every result other than "NM" and "DNS", the empty result included.
bool utanResultatetNM(const QString &res) {
    return res != QLatin1String("NM") && res != QLatin1String("DNS");
}

// Rules 4 to 6 of the result order within a class with placings: r1 is worse.
bool darlegareEnn(const Table &t, int r1, int r2) {
    const int a = talVerdi(resultat(t, r1));
    const int b = talVerdi(resultat(t, r2));
    // Differing texts with the same value return false, so only identical results go on to the
    // failure tie-breaks: a higher RivVedBeste count of the series, then a higher RivTotalt count,
    // makes r1 worse.
    if (a != b || resultat(t, r1) != resultat(t, r2))
        return a < b;
    const QString s1 = serieAv(t, r1), s2 = serieAv(t, r2);
    if (RivVedBeste(s1) != RivVedBeste(s2))
        return RivVedBeste(s1) > RivVedBeste(s2);
    return RivTotalt(s1) > RivTotalt(s2);
}

bool resultatOrdenBytte(const Table &t, int r1, int r2) {
    // Rows where erAktiv holds come first: a swap happens only when the upper row is finished and
    // the lower one is active, so two active rows keep their order.
    const bool har1 = !erAktiv(t, r1), har2 = !erAktiv(t, r2);
    if (!har1 || !har2)
        return har1 && !har2;
    if (klasse(t, r1) != klasse(t, r2))
        return QString::compare(klasse(t, r1), klasse(t, r2), Qt::CaseSensitive) > 0;
    if (!KlasseMedPlassering(klasse(t, r1)))
        return talVerdi(t.cell(r1, FieldColumn::Stnr)) > talVerdi(t.cell(r2, FieldColumn::Stnr));
    return darlegareEnn(t, r1, r2);
}

bool faarPlassering(const Table &t, int r) {
    return utanResultatetNM(resultat(t, r)) && KlasseMedPlassering(klasse(t, r));
}

} // namespace

bool KlasseMedPlassering(const QString &k) {
    static const QStringList utan{"J-Rekr.", "J-10", "G-Rekr.", "G-10"};
    return !utan.contains(k);
}

void SorterResultat(Table &tabell) {
    bobleSorter(tabell, resultatOrdenBytte);
}

void FinnPlassering(Table &tabell) {
    int teljar = 0;
    int plass = 0;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        // teljar counts the rows of the class so far, and plass jumps to it only when the row is
        // strictly worse than the one above, so results 150, 150, 140 give 1, 1, 3.
        if (r == 1 || klasse(tabell, r) != klasse(tabell, r - 1)) {
            teljar = plass = 1;
        } else {
            ++teljar;
            if (darlegareEnn(tabell, r, r - 1))
                plass = teljar;
        }
        // A placing left from before (the athlete has no valid result now) is cleared.
        tabell.setCell(r, FieldColumn::Plassering,
                       faarPlassering(tabell, r) ? QString::number(plass) : QString());
    }
}

void SorterPlassering(Table &tabell) {
    bobleSorter(tabell, [](const Table &t, int r1, int r2) {
        return klasse(t, r1) == klasse(t, r2) && utanResultatetNM(resultat(t, r1)) &&
               utanResultatetNM(resultat(t, r2)) &&
               talVerdi(t.cell(r2, FieldColumn::Plassering)) <
                   talVerdi(t.cell(r1, FieldColumn::Plassering));
    });
}

bool eiKlasseMedPlassering(const Table &tabell) {
    if (tabell.rowCount() < 3)
        return false;
    for (int r = 2; r < tabell.rowCount(); ++r)
        if (klasse(tabell, r) != klasse(tabell, 1))
            return false;
    return KlasseMedPlassering(klasse(tabell, 1));
}

bool TrengOmhopp(const Table &tabell) {
    // Only a shared first place: athletes who cleared nothing share no place,
    // and a jump-off that was held (also one everybody left) is not held again.
    return eiKlasseMedPlassering(tabell) && TreRivPaaRad(serieAv(tabell, 1)) &&
           omhoppStart(lesSerie(serieAv(tabell, 1))) < 0 &&
           !tabell.cell(1, FieldColumn::Plassering).isEmpty() &&
           tabell.cell(1, FieldColumn::Plassering) == tabell.cell(2, FieldColumn::Plassering);
}

bool OmhoppPaagaar(const Table &tabell) {
    if (!eiKlasseMedPlassering(tabell))
        return false;
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (erAktiv(tabell, r) && omhoppStart(lesSerie(serieAv(tabell, r))) >= 0)
            return true;
    return false;
}

namespace {

// The jump-off groups of a series (empty when it holds no jump-off).
QList<HoppGruppe> omhoppGrupper(const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    const int start = omhoppStart(grupper);
    return start < 0 ? QList<HoppGruppe>() : grupper.mid(start);
}

int omhoppForsok(const QString &serie) {
    int forsok = 0;
    for (const HoppGruppe &g : omhoppGrupper(serie))
        forsok += g.merke.isEmpty() ? 0 : 1;
    return forsok;
}

} // namespace

void plasserAvbrotneIOmhopp(Table &tabell) {
    QList<int> deltakarar;
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (!omhoppGrupper(serieAv(tabell, r)).isEmpty())
            deltakarar << r;
    QList<QPair<int, int>> plassar; // row, placing
    // Only jump-off participants without a placing who can get one are placed. Each gets 1 plus
    // the number of participants, placed ones included, with more jump-off attempts, so with
    // attempts 3, 2 and 2 the two with 2 both get 2.
    for (int r : deltakarar) {
        if (!tabell.cell(r, FieldColumn::Plassering).isEmpty() || !faarPlassering(tabell, r))
            continue;
        const int forsok = omhoppForsok(serieAv(tabell, r));
        int framfor = 0;
        for (int d : deltakarar)
            framfor += omhoppForsok(serieAv(tabell, d)) > forsok ? 1 : 0;
        plassar << qMakePair(r, framfor + 1);
    }
    for (const auto &[rad, plass] : plassar)
        tabell.setCell(rad, FieldColumn::Plassering, QString::number(plass));
    SorterPlassering(tabell);
}

void plasserFerdig(Table &tabell) {
    // Sort and place a copy in which the jump-off is left out of every series;
    // the copy's note column remembers each row.
    Table kopi = tabell;
    // Holds the placing a row already had, set only for rows whose series hold a jump-off and who
    // can get a placing; -1 elsewhere.
    QList<int> omhoppPlass(tabell.rowCount(), -1);
    for (int r = 1; r < tabell.rowCount(); ++r) {
        kopi.setCell(r, FieldColumn::Notering, QString::number(r));
        const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, r));
        const int start = omhoppStart(grupper);
        if (start < 0 || !faarPlassering(tabell, r))
            continue;
        omhoppPlass[r] = talVerdi(tabell.cell(r, FieldColumn::Plassering));
        const QString hovud = skrivSerie(grupper.mid(0, start));
        // The copy's series is cut before the jump-off, and its result is recomputed from that
        // shorter series with resultatVedUte.
        kopi.setCell(r, FieldColumn::Lister, hovud);
        kopi.setCell(r, FieldColumn::Resultat, resultatVedUte(hovud));
    }
    SorterResultat(kopi);
    FinnPlassering(kopi);
    // Within a shared place the jump-off's order stands: place + (jump-off place - best).
    QHash<int, int> besteIPlass;
    // Maps each competition placing in the copy to the smallest jump-off placing among its rows.
    for (int k = 1; k < kopi.rowCount(); ++k) {
        const int r = kopi.cell(k, FieldColumn::Notering).toInt();
        const int plass = talVerdi(kopi.cell(k, FieldColumn::Plassering));
        if (omhoppPlass[r] > 0 && plass > 0)
            besteIPlass[plass] = besteIPlass.contains(plass)
                                     ? qMin(besteIPlass[plass], omhoppPlass[r])
                                     : omhoppPlass[r];
    }
    Table ferdig = tabell;
    for (int k = 1; k < kopi.rowCount(); ++k) {
        const int r = kopi.cell(k, FieldColumn::Notering).toInt();
        // Row k of the result takes every column of original row r, so the copy's cut series and
        // note numbers do not carry over.
        for (int c = 0; c < FieldColumn::Count; ++c)
            ferdig.setCell(k, c, tabell.cell(r, c));
        QString plass = kopi.cell(k, FieldColumn::Plassering);
        if (omhoppPlass[r] > 0 && !plass.isEmpty())
            plass = QString::number(plass.toInt() + omhoppPlass[r] - besteIPlass[plass.toInt()]);
        ferdig.setCell(k, FieldColumn::Plassering, plass);
    }
    SorterPlassering(ferdig);
    tabell = ferdig;
}
