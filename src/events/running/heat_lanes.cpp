/*
 * Reads and rewrites the first-round lane placing of a heat as a list with one row per lane. The
 * template helper builds the list from the lane cells, and skrivBaner writes it back. BytBane and
 * LeggInnIHeat each read the list, change it in memory and rewrite every held lane, so moving one
 * athlete can renumber others. TaUtAvHeat instead clears the round-one cells directly.
 */
#include "events/running/heat_lanes.h"

#include "events/running/running_table.h"
#include "store/word_list.h"

namespace {

const QString feilVedInnlesning = QStringLiteral("Feil ved innlesning");

// Rows whose heat column `heatKolonne` passes `medIHeat`, placed by the lane in
// `baneKolonne`; at least `antalBanar` lanes, more when `fleireBaner`.
template <class MedIHeat>
Result<QList<int>> baner(const Table &t, int baneKolonne, int antalBanar, bool fleireBaner,
                         MedIHeat medIHeat) {
    // Starts with one empty entry per lane; row 0 is never stored, so 0 can mark an empty lane.
    // Example: 6 lanes with athletes in lanes 2 and 8 (fleireBaner) end as 8 entries, rows in
    // entries 1 and 7.
    QList<int> plassar(qMax(antalBanar, 0), 0);
    for (int r = 1; r < t.rowCount(); ++r) {
        if (!medIHeat(r))
            continue;
        const int bane = baneNummer(t.cell(r, baneKolonne));
        if (bane == 0 || (!fleireBaner && bane > antalBanar))
            return {{}, Status::failure(feilVedInnlesning)};
        if (bane > plassar.size())
            plassar.resize(bane, 0);
        if (plassar[bane - 1] != 0)
            return {{}, Status::failure(feilVedInnlesning)};
        plassar[bane - 1] = r;
    }
    return {plassar, {}};
}

void skrivBaner(Table &t, const QList<int> &plassar) {
    for (int k = 0; k < plassar.size(); ++k)
        if (plassar[k] != 0)
            t.setCell(plassar[k], runde(1).bane, baneTekst(k + 1));
}

} // namespace

QStringList Heatliste(const Table &t, const QStringList &tomme) {
    TOrdnode tre;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.cell(r, runde(1).heat).isEmpty())
            tre.insert(t.cell(r, runde(1).heat));
    for (const QString &heat : tomme)
        tre.insert(heat);
    return tre.words();
}

QString NyttHeatnamn(const QStringList &heatliste) {
    int n = 1;
    while (heatliste.contains(heatTekst(n)))
        ++n;
    return heatTekst(n);
}

Result<QList<int>> BanerIHeat(const Table &t, const QString &heat, int antalBanar) {
    return baner(t, runde(1).bane, antalBanar, true,
                 [&](int r) { return t.cell(r, runde(1).heat) == heat; });
}

Result<QList<int>> BanerIFinalen(const Table &t, int antalBanar) {
    return baner(t, runde(2).bane, antalBanar, false,
                 [&](int r) { return !t.cell(r, runde(2).bane).isEmpty(); });
}

Status BytBane(Table &t, const QString &heat, int antalBanar, int fra, int til) {
    Result<QList<int>> plassar = BanerIHeat(t, heat, antalBanar);
    if (!plassar.ok())
        return plassar.status;
    QList<int> &p = plassar.value;
    // An empty or out-of-range source lane, or a target past the last entry, returns as on success
    // without changing the table.
    if (fra < 1 || fra > p.size() || p[fra - 1] == 0 || til > p.size())
        return {};
    if (til < 1) {
        p << p[fra - 1];
        p[fra - 1] = 0;
    } else {
        p.swapItemsAt(fra - 1, til - 1);
    }
    skrivBaner(t, p);
    return {};
}

Status LeggInnIHeat(Table &t, const QString &heat, int antalBanar, const QList<int> &rader,
                    int bane) {
    Result<QList<int>> plassar = BanerIHeat(t, heat, antalBanar);
    if (!plassar.ok())
        return plassar.status;
    QList<int> &p = plassar.value;
    int iTommeBaner = 0;
    for (int rad : rader) {
        // Worked case: lanes [a, 0, 0, b] and two rows dropped on lane 2: the first fills lane 2
        // and raises iTommeBaner to 1, so the second aims at lane 3 and fills it, giving [a, x, y,
        // b].
        const int mal = bane < 1 ? int(p.size()) + 1 : bane + iTommeBaner;
        if (mal > p.size()) {
            p << rad;
        } else if (p[mal - 1] != 0) {
            // Inserting shifts every later athlete up one lane; iTommeBaner does not grow, so the
            // next row aims at the same lane and goes in before this one.
            p.insert(mal - 1, rad);
        } else {
            p[mal - 1] = rad;
            ++iTommeBaner;
        }
        t.setCell(rad, runde(1).heat, heat);
    }
    skrivBaner(t, p);
    return {};
}

void TaUtAvHeat(Table &t, const QList<int> &rader) {
    const Runde k = runde(1);
    for (int rad : rader)
        for (int kolonne : {k.heat, k.bane, k.tid, k.plass, k.vind})
            t.setCell(rad, kolonne, QString());
}
