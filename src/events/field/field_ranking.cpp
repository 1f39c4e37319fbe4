/*
 * Ranks attempt series by comparing their valid marks best against best, then second against
 * second, and sorts table rows with a bubble sort driven by those comparisons. Result order goes
 * by class first; the final order puts the best last. Only strict swaps are made, so rows that
 * compare equal keep their order.
 */
#include "events/field/field_ranking.h"

#include "events/card/placing.h"
#include "events/field/field_series.h"
#include "store/folder_grid.h"

#include <functional>

namespace {

// -1 when A ranks above B at the first differing mark, 1 when B does, 0 when all
// compared marks are equal.
int forsteSkilnad(const QString &a, const QString &b) {
    // Both lists come sorted greatest first, so index i pairs the i-th best marks, and comparison
    // stops at the shorter list; example: 5,20 5,10 against 5,20 5,15 first differs at i = 1 and
    // gives 1.
    const QStringList ma = GyldigeMerker(a), mb = GyldigeMerker(b);
    for (qsizetype i = 0; i < qMin(ma.size(), mb.size()); ++i) {
        const int ca = Centimeter(ma[i]), cb = Centimeter(mb[i]);
        if (ca != cb)
            return ca > cb ? -1 : 1;
    }
    return 0;
}

qsizetype antalGyldige(const QString &serie) {
    return GyldigeMerker(serie).size();
}

QString serie(const Table &t, int r) {
    return t.cell(r, FieldColumn::Lister);
}

QString klasse(const Table &t, int r) {
    return t.cell(r, FieldColumn::Klasse);
}

using Bytte = std::function<bool(const Table &, int ovre, int nedre)>;

// Exchange sort of rows fra..til, one row less per pass; a pair is swapped only
// when the upper row sorts strictly after the lower one.
void bobleSorter(Table &t, int fra, int til, const Bytte &skalBytte) {
    // After each pass the row at sist is in place, so the next pass stops one row earlier.
    for (int sist = til; sist > fra; --sist)
        for (int r = fra; r < sist; ++r)
            if (skalBytte(t, r, r + 1))
                t.swapRows(r, r + 1);
}

bool resultatOrdenBytte(const Table &t, int r1, int r2) {
    const int k = QString::compare(klasse(t, r1), klasse(t, r2), Qt::CaseSensitive);
    if (k != 0)
        return k > 0;
    if (!KlasseMedPlassering(klasse(t, r1)))
        return false;
    return BedreEnn(serie(t, r1), serie(t, r2)) || !t.cell(r1, FieldColumn::Resultat).isEmpty();
}

} // namespace

bool BedreEnn(const QString &a, const QString &b) {
    const int skilnad = forsteSkilnad(a, b);
    // When all compared marks agree, the longer list ranks above: A = 5,20 and B = 5,20 5,10 gives
    // true.
    return skilnad != 0 ? skilnad > 0 : antalGyldige(b) > antalGyldige(a);
}

bool KlartBedre(const QString &a, const QString &b) {
    return forsteSkilnad(a, b) < 0;
}

bool LikePlassert(const QString &a, const QString &b) {
    return forsteSkilnad(a, b) == 0 && antalGyldige(a) == antalGyldige(b);
}

void SorterResultatHorisontal(Table &tabell) {
    SorterResultatHorisontal(tabell, 1, tabell.rowCount() - 1);
}

void SorterResultatHorisontal(Table &tabell, int fra, int til) {
    bobleSorter(tabell, fra, til, resultatOrdenBytte);
}

void SorterFinaleRekkefolge(Table &tabell, int tilFinalen) {
    bobleSorter(
        tabell, 1, qMin(tilFinalen, tabell.rowCount() - 1),
        [](const Table &t, int r1, int r2) { return KlartBedre(serie(t, r1), serie(t, r2)); });
}
