/*
 * Copies one heat between the running table and a per-lane heat table for time entry, and computes
 * heat places in that table. FyllHeattabell puts each runner at the row of his lane. After
 * editing, TaTilbakeHeattabell writes lane, time, place and wind back by start number, so the row
 * order of the heat table does not matter on the way back.
 */
#include "events/running/heat_table.h"

#include <algorithm>

#include "events/card/placing.h"
#include "events/running/running_table.h"
#include "store/folder_grid.h"

namespace {

bool iHeatet(const Table &lop, int rad, int rundeNr, const QString &heat) {
    if (rundeNr == 1)
        return lop.cell(rad, runde(1).heat) == heat;
    const QString merke = lop.cell(rad, runde(1).kvalik);
    return merke == QLatin1String("Q") || merke == QLatin1String("q");
}

bool faarPlass(const Table &h, int rad) {
    const QString tid = h.cell(rad, HeatKolonne::Tid);
    return Oppteken(h, rad) && h.cell(rad, HeatKolonne::Plass).isEmpty() && ErTid(tid) &&
           KlasseMedPlassering(h.cell(rad, HeatKolonne::Klasse));
}

} // namespace

Result<Table> FyllHeattabell(const Table &lop, int rundeNr, const QString &heat) {
    const Runde k = runde(rundeNr);
    Table h(HeatKolonne::Count, 1);
    for (int r = 1; r < lop.rowCount(); ++r) {
        if (!iHeatet(lop, r, rundeNr, heat))
            continue;
        const int bane = baneNummer(lop.cell(r, k.bane));
        // Oppteken on the lane row catches a second runner in a lane already filled.
        if (bane == 0 || Oppteken(h, bane))
            return {{}, Status::failure(QStringLiteral("Feil ved innlesning"))};
        // Example: runners in lanes 3 and 5 give six rows, with rows 1, 2 and 4 empty.
        if (bane >= h.rowCount())
            h.setRowCount(bane + 1);
        h.setRow(bane, lop.row(r).mid(0, 6) << lop.cell(r, k.bane) << lop.cell(r, k.tid)
                                            << lop.cell(r, k.plass) << lop.cell(r, k.vind));
    }
    return {h, {}};
}

void TaTilbakeHeattabell(Table &lop, int rundeNr, const Table &h) {
    const Runde k = runde(rundeNr);
    for (int rad = 1; rad < h.rowCount(); ++rad) {
        const int r = radMedStartnr(lop, h.cell(rad, HeatKolonne::Stnr));
        // Empty lane rows and start numbers not found in the running table are skipped.
        if (!Oppteken(h, rad) || r == 0)
            continue;
        lop.setCell(r, k.bane, h.cell(rad, HeatKolonne::Bane));
        lop.setCell(r, k.tid, h.cell(rad, HeatKolonne::Tid));
        lop.setCell(r, k.plass, h.cell(rad, HeatKolonne::Plass));
        lop.setCell(r, k.vind, h.cell(rad, HeatKolonne::Vind));
    }
}

bool Oppteken(const Table &h, int rad) {
    return rad >= 1 && !h.cell(rad, HeatKolonne::Stnr).isEmpty();
}

bool AlleHarTid(const Table &h) {
    for (int r = 1; r < h.rowCount(); ++r)
        if (Oppteken(h, r) && h.cell(r, HeatKolonne::Tid).isEmpty())
            return false;
    return true;
}

bool NokonHarPlass(const Table &h) {
    for (int r = 1; r < h.rowCount(); ++r)
        if (Oppteken(h, r) && !h.cell(r, HeatKolonne::Plass).isEmpty())
            return true;
    return false;
}

void Finn_Plassering(Table &h) {
    QList<int> rader;
    for (int r = 1; r < h.rowCount(); ++r)
        if (faarPlass(h, r))
            rader << r;
    const auto tal = [&h](int r) { return Tid_som_tal(h.cell(r, HeatKolonne::Tid)); };
    // Rows are collected in lane order and the sort is stable, so lane order decides among equal
    // times; rows that already have a place are neither changed nor counted.
    std::stable_sort(rader.begin(), rader.end(), [&](int a, int b) { return tal(a) < tal(b); });
    int plass = 0;
    for (int i = 0; i < rader.size(); ++i) {
        // A tie keeps the place of the first of its times; the next different time takes its
        // position i+1.
        if (i == 0 || tal(rader[i]) != tal(rader[i - 1]))
            plass = i + 1;
        h.setCell(rader[i], HeatKolonne::Plass, QString::number(plass));
    }
}
