#include "reports/result_order.h"

#include "admin/class_order.h"
#include "events/field/field_ranking.h"
#include "events/vertical/series.h"
#include "reports/result_grid.h"

namespace K = RapportKolonne;

namespace {

const QString direkteFinale = QStringLiteral("Direkte finale");
const QString finaleheat = QStringLiteral("Finaleheat");
const QString heatMark = QStringLiteral(". heat");

int intOr(const QString &text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

int height(const QStringList &row) {
    return intOr(row[K::Tid], 0);
}

int place(const QStringList &row) {
    return intOr(row[K::Plass], 999);
}

int time(const QStringList &row) {
    QString digits = row[K::Tid];
    digits.remove(u':').remove(u'.').remove(u',').remove(u' ');
    return intOr(digits, 9999999);
}

bool sameVerticalResult(const QStringList &x, const QStringList &y) {
    return x[K::Tid] == y[K::Tid] &&
           RivVedBeste(x[K::FellesKlasse]) == RivVedBeste(y[K::FellesKlasse]) &&
           RivTotalt(x[K::FellesKlasse]) == RivTotalt(y[K::FellesKlasse]);
}

bool verticalSwap(const QStringList &x, const QStringList &y) {
    if (height(x) < height(y))
        return true;
    if (x[K::Tid] != y[K::Tid])
        return false;
    const int lastX = RivVedBeste(x[K::FellesKlasse]);
    const int lastY = RivVedBeste(y[K::FellesKlasse]);
    if (lastY != lastX)
        return lastY < lastX;
    return RivTotalt(y[K::FellesKlasse]) < RivTotalt(x[K::FellesKlasse]);
}

QString heatNumber(const QString &label) {
    return label.section(u'.', 0, 0);
}

bool runningSwap(const QStringList &x, const QStringList &y) {
    const QString &lx = x[K::Heat], &ly = y[K::Heat];
    if ((lx == finaleheat || lx == direkteFinale) && ly.contains(heatMark))
        return true;
    if (lx.contains(heatMark) && ly.contains(heatMark)) {
        if (heatNumber(lx) > heatNumber(ly))
            return true;
        return lx == ly && place(y) < place(x);
    }
    if (lx == direkteFinale && ly == direkteFinale) {
        if (time(y) < time(x))
            return true;
        return x[K::Tid] == y[K::Tid] && place(y) < place(x);
    }
    return lx == finaleheat && place(y) < place(x);
}

// Whether upper row x must change places with the row y below it.
bool maaByte(const QStringList &x, const QStringList &y) {
    if (klasseKjemEtter(x[K::Klasse], y[K::Klasse]))
        return true;
    if (x[K::Klasse] != y[K::Klasse])
        return false;
    if (x[K::Ovelse] != y[K::Ovelse])
        return x[K::Ovelse] > y[K::Ovelse];
    const QString &type = x[K::Type];
    if (!x[K::Plass].isEmpty() && type == u'1')
        return verticalSwap(x, y);
    if (!x[K::Plass].isEmpty() && type == u'2')
        return BedreEnn(x[K::FellesKlasse], y[K::FellesKlasse]);
    if (type == u'3')
        return runningSwap(x, y);
    return place(y) < place(x);
}

bool inPlacedGroup(const QStringList &row) {
    const QString &type = row[K::Type];
    return type == u'1' || type == u'2' || (type == u'3' && row[K::Heat] == direkteFinale);
}

// Results that earn no place: none yet, no valid mark, did not start, did not finish
// and disqualified.
bool placedResult(const QString &result) {
    static const QStringList without{QString(), QStringLiteral("NM"), QStringLiteral("DNS"),
                                     QStringLiteral("DNF"), QStringLiteral("DQ")};
    return !without.contains(result);
}

bool isPlaced(const QStringList &row) {
    static const QStringList unplacedClasses{QStringLiteral("J-Rekr."), QStringLiteral("G-Rekr."),
                                             QStringLiteral("J-10"), QStringLiteral("G-10")};
    return placedResult(row[K::Tid]) && !unplacedClasses.contains(row[K::Klasse]) &&
           inPlacedGroup(row);
}

bool tied(const QStringList &above, const QStringList &row) {
    if (row[K::Type] == u'1')
        return sameVerticalResult(above, row);
    if (row[K::Type] == u'2')
        return LikePlassert(above[K::FellesKlasse], row[K::FellesKlasse]);
    return above[K::Tid] == row[K::Tid];
}

bool sameGroup(const QStringList &row, const QStringList &next) {
    return next[K::Klasse] == row[K::Klasse] && next[K::Ovelse] == row[K::Ovelse] &&
           inPlacedGroup(row);
}

} // namespace

void SorterRapport(Table &StringGrid) {
    const int n = StringGrid.rowCount() - 1;
    for (int k = 1; k < n; ++k)
        for (int i = 1; i <= n - k; ++i)
            if (maaByte(StringGrid.row(i), StringGrid.row(i + 1)))
                StringGrid.swapRows(i, i + 1);
}

void SettPlassar(Table &StringGrid) {
    const int n = StringGrid.rowCount() - 1;
    int p = 1, q = 0;
    for (int r = 1; r <= n; ++r) {
        const QStringList row = StringGrid.row(r);
        if (isPlaced(row)) {
            if (q == 0 || !tied(StringGrid.row(r - 1), row))
                q = p;
            StringGrid.setCell(r, K::Plass, QString::number(q));
        }
        if (r == n)
            break;
        ++p;
        if (!sameGroup(row, StringGrid.row(r + 1))) {
            p = 1;
            q = 0;
        }
    }
}
