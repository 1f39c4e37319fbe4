#pragma once

#include "events/running/running_table.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"

// Running tables for tests: each row {class, season best}, start numbers 1, 2,
// 3, … and names "Fornamn1 Etternamn1", … in table order.
inline Table lopTabell(const QList<QStringList> &rader) {
    Table t(RunColumn::Count, int(rader.size()) + 1);
    t.setRow(0, runningHeadings());
    for (int i = 0; i < rader.size(); ++i) {
        const int rad = i + 1;
        t.setCell(rad, FieldColumn::Stnr, QString::number(rad));
        t.setCell(rad, FieldColumn::Klasse, rader[i].value(0));
        t.setCell(rad, FieldColumn::Fornamn, QStringLiteral("Fornamn%1").arg(rad));
        t.setCell(rad, FieldColumn::Etternamn, QStringLiteral("Etternamn%1").arg(rad));
        t.setCell(rad, FieldColumn::FAar, QStringLiteral("2011"));
        t.setCell(rad, FieldColumn::Klubb, QStringLiteral("IL Krim"));
        t.setCell(rad, LopKolonne::Aarsbeste, rader[i].value(1));
    }
    return t;
}

// `antal` athletes of one class with the given season bests (empty for none).
inline Table klasseTabell(const QString &klasse, const QStringList &aarsbeste) {
    QList<QStringList> rader;
    for (const QString &a : aarsbeste)
        rader << QStringList{klasse, a};
    return lopTabell(rader);
}

inline QStringList lopKolonne(const Table &t, int kolonne) {
    QStringList celler;
    for (int r = 1; r < t.rowCount(); ++r)
        celler << t.cell(r, kolonne);
    return celler;
}

// A first-round result written straight into the table: heat, lane, time, place.
inline void settForsok(Table &t, int rad, int heat, int bane, const QString &tid,
                       const QString &plass) {
    const Runde k = runde(1);
    t.setCell(rad, k.heat, heatTekst(heat));
    t.setCell(rad, k.bane, baneTekst(bane));
    t.setCell(rad, k.tid, tid);
    t.setCell(rad, k.plass, plass);
}
