#include "reports/result_order.h"

#include "admin/class_order.h"
#include "events/field/field_series.h"
#include "events/vertical/series.h"
#include "reports/result_grid.h"
#include "store/text_file.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace K = RapportKolonne;

namespace {

const QString direkteFinale = QStringLiteral("Direkte finale");
const QString finaleheat = QStringLiteral("Finaleheat");
const QString heatMark = QStringLiteral(". heat");

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number of a text; one of at most nine digits is read straight away.
int intOr(const QString &text, int fallback) {
    if (!text.isEmpty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), isDigit)) {
        int value = 0;
        for (QChar c : text)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }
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

// The time as one number: its text without ":", ".", "," and blanks.
int time(const QStringList &row) {
    QString digits;
    digits.reserve(row[K::Tid].size());
    for (QChar c : row[K::Tid])
        if (c != u':' && c != u'.' && c != u',' && c != u' ')
            digits += c;
    return intOr(digits, 9999999);
}

QString heatNumber(const QString &label) {
    return partBefore(label, u'.').toString();
}

enum class HeatSlag { Forsok, Finaleheat, DirekteFinale, Annan };

// What the order and the placing of a row depend on, read once per row.
struct Nokkel {
    KlasseRang klasse; // its text numbered among the classes of all rows
    QString ovelse;
    int ovelseNr = 0; // greater event text, greater number
    QChar type;
    bool harPlass = false;
    int plass = 999;
    bool iPlassertGruppe = false; // its class and event are placed together
    bool plassert = false;        // it earns a place there
    // Vertical jumps
    QString resultat;
    int hoyde = 0;
    Rivingar riv;
    // Horizontal jumps and throws: the valid marks in centimetres, best first.
    QList<int> merker;
    // Running
    HeatSlag heat = HeatSlag::Annan;
    QString heatLabel;
    QString heatNr;
    int tid = 9999999;
};

HeatSlag heatSlag(const QString &label) {
    if (label == finaleheat)
        return HeatSlag::Finaleheat;
    if (label == direkteFinale)
        return HeatSlag::DirekteFinale;
    return label.contains(heatMark) ? HeatSlag::Forsok : HeatSlag::Annan;
}

bool inPlacedGroup(const QStringList &row) {
    const QString &type = row[K::Type];
    return type == u'1' || type == u'2' || (type == u'3' && row[K::Heat] == direkteFinale);
}

// Results that earn no place: none yet, no valid mark, did not start, did not finish
// and disqualified.
bool placedResult(const QString &result) {
    return !result.isEmpty() && result != u"NM" && result != u"DNS" && result != u"DNF" &&
           result != u"DQ";
}

// Recruit and 10-year classes are not placed.
bool placedClass(const QString &klasse) {
    return klasse != u"J-Rekr." && klasse != u"G-Rekr." && klasse != u"J-10" && klasse != u"G-10";
}

Nokkel nokkel(const QStringList &row) {
    Nokkel k;
    k.klasse = klasseRang(row[K::Klasse]);
    k.ovelse = row[K::Ovelse];
    k.type = row[K::Type].size() == 1 ? row[K::Type][0] : QChar();
    k.harPlass = !row[K::Plass].isEmpty();
    k.plass = place(row);
    k.iPlassertGruppe = inPlacedGroup(row);
    k.plassert = k.iPlassertGruppe && placedResult(row[K::Tid]) && placedClass(row[K::Klasse]);
    k.resultat = row[K::Tid];
    if (k.type == u'1') {
        k.hoyde = height(row);
        k.riv = RivingarVedBeste(row[K::FellesKlasse]);
    } else if (k.type == u'2') {
        k.merker = GyldigeCentimeter(row[K::FellesKlasse]);
    } else if (k.type == u'3') {
        k.heatLabel = row[K::Heat];
        k.heat = heatSlag(k.heatLabel);
        k.heatNr = heatNumber(k.heatLabel);
        k.tid = time(row);
    }
    return k;
}

// Numbers every key by the text `tekst` picks from it so that the numbers keep the
// order of the texts: equal texts get equal numbers. Rows of one folder follow each
// other, so the text is looked up only where it changes from the row before.
template <class Tekst, class Nummer> void nummerer(QList<Nokkel> &keys, Tekst tekst, Nummer nr) {
    const auto somFoer = [&](qsizetype i) { return i > 0 && tekst(keys[i]) == tekst(keys[i - 1]); };
    QStringList ulike;
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (!somFoer(i))
            ulike << tekst(keys[i]);
    std::sort(ulike.begin(), ulike.end());
    ulike.erase(std::unique(ulike.begin(), ulike.end()), ulike.end());
    for (qsizetype i = 0; i < keys.size(); ++i)
        nr(keys[i]) =
            somFoer(i)
                ? nr(keys[i - 1])
                : int(std::lower_bound(ulike.begin(), ulike.end(), tekst(keys[i])) - ulike.begin());
}

QList<Nokkel> nokklar(const Table &grid) {
    QList<Nokkel> keys;
    keys.reserve(grid.rowCount() - 1);
    for (int r = 1; r < grid.rowCount(); ++r)
        keys << nokkel(grid.row(r));
    nummerer(
        keys, [](const Nokkel &k) -> const QString & { return k.klasse.klasse; },
        [](Nokkel &k) -> int & { return k.klasse.tekst; });
    nummerer(
        keys, [](const Nokkel &k) -> const QString & { return k.ovelse; },
        [](Nokkel &k) -> int & { return k.ovelseNr; });
    return keys;
}

bool verticalSwap(const Nokkel &x, const Nokkel &y) {
    if (x.hoyde < y.hoyde)
        return true;
    if (x.resultat != y.resultat)
        return false;
    if (y.riv.vedBeste != x.riv.vedBeste)
        return y.riv.vedBeste < x.riv.vedBeste;
    return y.riv.totalt < x.riv.totalt;
}

// Y's marks beat X's: a greater mark at the first difference, or the same marks
// and more of them.
bool horizontalSwap(const Nokkel &x, const Nokkel &y) {
    return std::lexicographical_compare(x.merker.begin(), x.merker.end(), y.merker.begin(),
                                        y.merker.end());
}

bool runningSwap(const Nokkel &x, const Nokkel &y) {
    const bool xFinal = x.heat == HeatSlag::Finaleheat || x.heat == HeatSlag::DirekteFinale;
    if (xFinal && y.heat == HeatSlag::Forsok)
        return true;
    if (x.heat == HeatSlag::Forsok && y.heat == HeatSlag::Forsok) {
        if (x.heatNr > y.heatNr)
            return true;
        return x.heatLabel == y.heatLabel && y.plass < x.plass;
    }
    if (x.heat == HeatSlag::DirekteFinale && y.heat == HeatSlag::DirekteFinale) {
        if (y.tid < x.tid)
            return true;
        return x.resultat == y.resultat && y.plass < x.plass;
    }
    return x.heat == HeatSlag::Finaleheat && y.plass < x.plass;
}

// Whether upper row x must change places with the row y below it.
bool maaByte(const Nokkel &x, const Nokkel &y) {
    if (klasseKjemEtter(x.klasse, y.klasse))
        return true;
    if (x.klasse.tekst != y.klasse.tekst)
        return false;
    if (x.ovelseNr != y.ovelseNr)
        return x.ovelseNr > y.ovelseNr;
    if (x.harPlass && x.type == u'1')
        return verticalSwap(x, y);
    if (x.harPlass && x.type == u'2')
        return horizontalSwap(x, y);
    if (x.type == u'3')
        return runningSwap(x, y);
    return y.plass < x.plass;
}

bool tied(const Nokkel &above, const Nokkel &row) {
    if (row.type == u'1')
        return above.resultat == row.resultat && above.riv.vedBeste == row.riv.vedBeste &&
               above.riv.totalt == row.riv.totalt;
    if (row.type == u'2')
        return above.merker == row.merker;
    return above.resultat == row.resultat;
}

bool sameGroup(const Nokkel &row, const Nokkel &next) {
    return next.klasse.tekst == row.klasse.tekst && next.ovelseNr == row.ovelseNr &&
           row.iPlassertGruppe;
}

// The rows 1 to n in the exchange order, with the keys in that order.
QList<Nokkel> sorter(Table &grid) {
    QList<Nokkel> keys = nokklar(grid);
    const int n = int(keys.size());
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Row b goes above row a exactly when the exchange sort would swap them.
    std::stable_sort(order.begin(), order.end(),
                     [&k = std::as_const(keys)](int a, int b) { return maaByte(k[b], k[a]); });
    // Row order[i] + 1 goes to place i + 1; whole rows move by swaps along each cycle.
    QList<Nokkel> sorted;
    sorted.reserve(n);
    for (int i = 0; i < n; ++i)
        sorted << std::move(keys[order[i]]);
    QList<int> at(n);   // where the row that started at i stands now
    QList<int> from(n); // which starting row stands at i now
    for (int i = 0; i < n; ++i)
        at[i] = from[i] = i;
    for (int i = 0; i < n; ++i) {
        const int j = at[order[i]];
        if (j == i)
            continue;
        grid.swapRows(i + 1, j + 1);
        std::swap(from[i], from[j]);
        at[from[i]] = i;
        at[from[j]] = j;
    }
    return sorted;
}

void settPlassar(Table &grid, const QList<Nokkel> &keys) {
    const int n = int(keys.size());
    int p = 1, q = 0;
    for (int i = 0; i < n; ++i) {
        if (keys[i].plassert) {
            if (q == 0 || !tied(keys[i - 1], keys[i]))
                q = p;
            grid.setCell(i + 1, K::Plass, QString::number(q));
        }
        ++p;
        if (i + 1 < n && !sameGroup(keys[i], keys[i + 1])) {
            p = 1;
            q = 0;
        }
    }
}

} // namespace

void SorterRapport(Table &StringGrid) {
    sorter(StringGrid);
}

void SettPlassar(Table &StringGrid) {
    settPlassar(StringGrid, nokklar(StringGrid));
}

void SorterOgSettPlassar(Table &StringGrid) {
    settPlassar(StringGrid, sorter(StringGrid));
}
