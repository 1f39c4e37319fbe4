/*
 * Orders the athletes by season best and writes first-round heat and lane labels into the table,
 * putting the fastest together in the first heats or dealing them evenly over all heats.
 */
#include "events/running/seeding.h"

#include "events/running/lane_draw.h"
#include "events/running/running_table.h"

#include <algorithm>

// The rows are collected from the bottom up, so that the stable sort puts the lower row first
// among equal times; rows whose season best is not a time are left out.
QList<int> Seedingrekkefolge(const Table &t) {
    QList<int> rader;
    for (int r = t.rowCount() - 1; r >= 1; --r)
        if (ErTid(t.cell(r, LopKolonne::Aarsbeste)))
            rader << r;
    std::stable_sort(rader.begin(), rader.end(), [&t](int a, int b) {
        return Tid_som_tal(t.cell(a, LopKolonne::Aarsbeste)) <
               Tid_som_tal(t.cell(b, LopKolonne::Aarsbeste));
    });
    return rader;
}

int AntalHeat(const Table &t, int antalBanar) {
    // 17 athletes on 8 lanes give (17 + 7) / 8 = 3 heats.
    const int utovarar = t.rowCount() - 1;
    return antalBanar > 0 ? (utovarar + antalBanar - 1) / antalBanar : 0;
}

namespace {

void settHeat(Table &t, int rad, int heat, int bane) {
    t.setCell(rad, runde(1).heat, heatTekst(heat));
    t.setCell(rad, runde(1).bane, baneTekst(bane));
}

void seedDirekteFinale(Table &t, const QList<int> &rekkefolge, int antalHeat, int antalBanar,
                       Random &random) {
    const int utovarar = t.rowCount() - 1;
    // The sizes count every athlete, seeded or not: 17 athletes in 3 heats give 6, 6 and 5; with
    // fewer seeded, the last heats stay short or empty.
    const int basis = utovarar / antalHeat, ekstra = utovarar % antalHeat;
    int heat = 1, plass = 0;
    QList<int> baner;
    for (int rad : rekkefolge) {
        const int storleik = basis + (heat <= ekstra ? 1 : 0);
        if (plass == storleik) {
            ++heat;
            plass = 0;
        }
        if (plass == 0)
            baner = Trekk_banar(random, antalBanar);
        settHeat(t, rad, heat, baner.value(plass));
        ++plass;
    }
}

void seedForsoksheat(Table &t, const QList<int> &rekkefolge, int antalHeat, int antalBanar,
                     Random &random) {
    QList<QList<int>> heat(antalHeat);
    // Dealt in turn: with 3 heats, the 1st, 4th and 7th fastest go to heat 1.
    for (int i = 0; i < rekkefolge.size(); ++i)
        heat[i % antalHeat] << rekkefolge[i];
    for (int k = 0; k < antalHeat; ++k) {
        QList<int> baner = midtbaner(antalBanar, int(heat[k].size()));
        stokk(baner, random);
        for (int p = 0; p < heat[k].size(); ++p)
            settHeat(t, heat[k][p], k + 1, baner[p]);
    }
}

} // namespace

int Seeding_av_heat(Table &t, int heatoppsett, int antalBanar, Random &random) {
    const int antalHeat = AntalHeat(t, antalBanar);
    // With no lanes or no athletes, the table is left as it is.
    if (antalHeat == 0)
        return 0;
    const QList<int> rekkefolge = Seedingrekkefolge(t);
    if (heatoppsett == DirekteFinale)
        seedDirekteFinale(t, rekkefolge, antalHeat, antalBanar, random);
    else
        seedForsoksheat(t, rekkefolge, antalHeat, antalBanar, random);
    return antalHeat;
}
