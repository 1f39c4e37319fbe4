/*
 * Builds the final from first-round results, and ranks and reorders the running table. Rows are
 * reordered through bobleSorter, which takes a swap rule and applies it as a stable sort of whole
 * rows. Plassering_totalt copies the rows of a round into a ranking table and sorts it with
 * rangBytte; settTotalplassar then fills overall places, which depend on that order.
 * Opprett_finaleheat picks finalists with finalekandidatar and foran and gives them the lanes of
 * one draw.
 */
#include "events/running/qualification.h"

#include "events/card/placing.h"
#include "events/running/lane_draw.h"
#include "events/running/running_table.h"
#include "store/folder_grid.h"

#include <algorithm>
#include <functional>

namespace {

using Bytte = std::function<bool(const Table &, int ovre, int nedre)>;

// Rows 1..N in the order of an exchange sort that swaps only when the upper
// row sorts strictly after the lower one: a stable sort, so equal rows keep
// their order.
void bobleSorter(Table &t, const Bytte &skalBytte) {
    QList<int> rader;
    for (int r = 1; r < t.rowCount(); ++r)
        rader << r;
    // skalBytte(t, b, a) being true means b must move below a, so a sorts first; the rule has to
    // be a strict ordering for std::stable_sort.
    std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) { return skalBytte(t, b, a); });
    // The copy is read from because setRow overwrites rows that later entries still point to; row
    // 0 is not moved.
    const Table gamal = t;
    for (int i = 0; i < rader.size(); ++i)
        t.setRow(i + 1, gamal.row(rader[i]));
}

struct Kandidat {
    int rad;
    bool direkte;
    int plass;
    qint64 tid;
};

// Qualified by place before qualified by time; by place, then by time.
bool foran(const Kandidat &a, const Kandidat &b) {
    if (a.direkte != b.direkte)
        return a.direkte;
    if (a.direkte && a.plass != b.plass)
        return a.plass < b.plass;
    return a.tid < b.tid;
}

QList<Kandidat> finalekandidatar(const Table &lop, int direktePlassar) {
    const Runde k = runde(1);
    QList<Kandidat> kandidatar;
    // Walking upwards makes the stable sort keep the lower row first among equals.
    for (int r = lop.rowCount() - 1; r >= 1; --r) {
        const QString tid = lop.cell(r, k.tid);
        bool ok = false;
        const int plass = lop.cell(r, k.plass).toInt(&ok);
        // Example with two direct places: place 2 gives a Q candidate, and place 3 gives a q
        // candidate ranked by time. Rows with an invalid time or a place that is not a number are
        // left out.
        if (ErTid(tid) && ok)
            kandidatar << Kandidat{r, plass <= direktePlassar, plass, Tid_som_tal(tid)};
    }
    std::stable_sort(kandidatar.begin(), kandidatar.end(), foran);
    return kandidatar;
}

QString klasse(const Table &t, int r) {
    return t.cell(r, FieldColumn::Klasse);
}

// Invalid runs, and rows without a time yet, rank after every valid time.
bool utanTid(const Table &t, int r) {
    return !ErTid(t.cell(r, RangKolonne::Tid));
}

bool rangBytte(const Table &t, int x, int y) {
    if (klasse(t, x) != klasse(t, y))
        return QString::compare(klasse(t, x), klasse(t, y), Qt::CaseSensitive) > 0;
    // With both runs invalid no swap happens, so they keep their order.
    if (utanTid(t, x) || utanTid(t, y))
        return utanTid(t, x) && !utanTid(t, y);
    if (!KlasseMedPlassering(klasse(t, x)))
        return false;
    const qint64 tx = Tid_som_tal(t.cell(x, RangKolonne::Tid));
    const qint64 ty = Tid_som_tal(t.cell(y, RangKolonne::Tid));
    if (tx != ty)
        return tx > ty;
    // Equal times across heats never swap; within one heat the heat place decides, an empty place
    // reading as 0.
    return t.cell(x, RangKolonne::Heat) == t.cell(y, RangKolonne::Heat) &&
           t.cell(x, RangKolonne::Plass).toInt() > t.cell(y, RangKolonne::Plass).toInt();
}

bool faarTotalplass(const Table &t, int r) {
    return !utanTid(t, r) && KlasseMedPlassering(klasse(t, r));
}

// Same overall place as the row above: the same time in another heat, or the
// same time, heat and heat place.
bool delerPlass(const Table &t, int r) {
    auto lik = [&](int kolonne) { return t.cell(r, kolonne) == t.cell(r - 1, kolonne); };
    const bool likTid =
        Tid_som_tal(t.cell(r, RangKolonne::Tid)) == Tid_som_tal(t.cell(r - 1, RangKolonne::Tid));
    // An equal time in the same heat with a different heat place does not share.
    return lik(FieldColumn::Klasse) && faarTotalplass(t, r - 1) && likTid &&
           (!lik(RangKolonne::Heat) || lik(RangKolonne::Plass));
}

void settTotalplassar(Table &t) {
    int posisjon = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        // The position counts every row of the class from 1, since rows of a class are contiguous
        // after the sort. Example: times 10.0, 10.1, 10.1, 10.2 give positions 1 to 4 and places
        // 1, 2, 2, 4, the third row copying the place above.
        posisjon = r > 1 && klasse(t, r) == klasse(t, r - 1) ? posisjon + 1 : 1;
        QString plass;
        if (faarTotalplass(t, r))
            plass = r > 1 && delerPlass(t, r) ? t.cell(r - 1, RangKolonne::Totalplass)
                                              : QString::number(posisjon);
        t.setCell(r, RangKolonne::Totalplass, plass);
    }
}

} // namespace

QStringList Uttaksreglar() {
    return {QStringLiteral("Heatvinner + de beste tidene"),
            QStringLiteral("1. og 2. plass i kvart heat + de beste tidene")};
}

int Opprett_finaleheat(Table &lop, int finaleuttak, int antalBanar, Random &random) {
    for (int r = 1; r < lop.rowCount(); ++r)
        for (int kolonne : {runde(1).kvalik, runde(2).heat, runde(2).bane})
            lop.setCell(r, kolonne, QString());
    // ToBesteIHeatet counts places 1 and 2 as direct, the other rule place 1 only.
    const QList<Kandidat> kandidatar = finalekandidatar(lop, finaleuttak == ToBesteIHeatet ? 2 : 1);
    const QList<int> baner = Trekk_banar(random, antalBanar);
    // Example: 10 candidates and 8 drawn lanes give 8 finalists; candidate k gets baner[k], so the
    // best candidates get the lanes drawn first.
    const int finalistar = int(qMin<qsizetype>(kandidatar.size(), baner.size()));
    for (int k = 0; k < finalistar; ++k) {
        const int r = kandidatar[k].rad;
        lop.setCell(r, runde(1).kvalik, kandidatar[k].direkte ? "Q" : "q");
        lop.setCell(r, runde(2).heat, heatTekst(1));
        lop.setCell(r, runde(2).bane, baneTekst(baner[k]));
    }
    return finalistar;
}

Table Plassering_totalt(const Table &lop, int rundeNr) {
    const Runde k = runde(rundeNr);
    Table t(RangKolonne::Count, 1);
    t.setRow(0, lop.row(0).mid(0, RangKolonne::Count));
    for (int r = 1; r < lop.rowCount(); ++r) {
        if (lop.cell(r, k.heat).isEmpty())
            continue;
        t.insertRow(t.rowCount(), lop.row(r).mid(0, 6) << lop.cell(r, k.heat) << lop.cell(r, k.bane)
                                                       << lop.cell(r, k.tid) << lop.cell(r, k.plass)
                                                       << lop.cell(r, k.vind) << QString()
                                                       << lop.cell(r, RunColumn::Info));
    }
    bobleSorter(t, rangBytte);
    settTotalplassar(t);
    return t;
}

void Sorter_heatrekkefolge(Table &lop) {
    const Runde k = runde(1);
    bobleSorter(lop, [k](const Table &t, int r1, int r2) {
        const QString h1 = t.cell(r1, k.heat), h2 = t.cell(r2, k.heat);
        // A row without a heat never moves below another, so such rows stay ahead.
        if (h1.isEmpty())
            return false;
        if (h1 == h2)
            return baneNummer(t.cell(r1, k.bane)) > baneNummer(t.cell(r2, k.bane));
        return QString::compare(heatNummerTekst(h1), heatNummerTekst(h2), Qt::CaseSensitive) > 0;
    });
}

// Valid times by their duration, then the other texts ("DNF", "DNS", "DQ", empty)
// in upper-case text order.
bool senareFinaletid(const QString &a, const QString &b) {
    // A valid time sorts before any invalid text.
    if (ErTid(a) != ErTid(b))
        return ErTid(b);
    if (ErTid(a))
        return Tid_som_tal(a) > Tid_som_tal(b);
    return QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive) > 0;
}

void Sorter_finalerekkefolge(Table &lop) {
    bobleSorter(lop, [](const Table &t, int r1, int r2) {
        const QString k1 = t.cell(r1, runde(1).kvalik), k2 = t.cell(r2, runde(1).kvalik);
        // Case-sensitive comparison puts rows without a mark first, then "Q", then "q".
        if (k1 != k2)
            return QString::compare(k1, k2, Qt::CaseSensitive) > 0;
        return senareFinaletid(t.cell(r1, runde(2).tid), t.cell(r2, runde(2).tid));
    });
}
