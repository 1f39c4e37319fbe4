/*
 * Builds small vertical-jump tables and reads single columns back as lists, so tests can compare
 * whole columns in one check. Motor holds an engine wired to scripted dialogs, a fixed clock and a
 * saver lambda that counts saves and keeps the last table and plan; tests load through start and
 * type through tast.
 */
#pragma once

#include "store/table.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"

// Small vertical-jump tables for tests: each row {class, series, result, placing},
// start numbers 1, 2, 3, … and names "Fornamn1 Etternamn1", … in table order.
inline Table hoydeTabell(const QList<QStringList> &rader) {
    // One row more than there are athletes: row 0 stays empty, and athletes fill rows 1 onward.
    Table t(FieldColumn::Count, int(rader.size()) + 1);
    for (int i = 0; i < rader.size(); ++i) {
        // value returns an empty string for a missing entry, so a row may give only class and
        // series.
        const QStringList r = rader[i];
        const int rad = i + 1;
        t.setCell(rad, FieldColumn::Stnr, QString::number(rad));
        t.setCell(rad, FieldColumn::Klasse, r.value(0));
        t.setCell(rad, FieldColumn::Fornamn, QStringLiteral("Fornamn%1").arg(rad));
        t.setCell(rad, FieldColumn::Etternamn, QStringLiteral("Etternamn%1").arg(rad));
        t.setCell(rad, FieldColumn::FAar, QStringLiteral("2012"));
        t.setCell(rad, FieldColumn::Klubb, QStringLiteral("IL Krim"));
        t.setCell(rad, FieldColumn::Lister, r.value(1));
        t.setCell(rad, FieldColumn::Resultat, r.value(2));
        t.setCell(rad, FieldColumn::Plassering, r.value(3));
    }
    return t;
}

inline QStringList kolonne(const Table &t, int kolonne) {
    QStringList celler;
    // Rows are read in the table's current order, so after a re-sort the list follows the new
    // order.
    for (int r = 1; r < t.rowCount(); ++r)
        celler << t.cell(r, kolonne);
    return celler;
}

inline QStringList serier(const Table &t) {
    return kolonne(t, FieldColumn::Lister);
}
inline QStringList resultat(const Table &t) {
    return kolonne(t, FieldColumn::Resultat);
}
inline QStringList plasser(const Table &t) {
    return kolonne(t, FieldColumn::Plassering);
}
inline QStringList startnr(const Table &t) {
    return kolonne(t, FieldColumn::Stnr);
}

// An engine with scripted dialogs, a fixed date and a saver that keeps what it got.
struct Motor {
    // dialogs and klokke are declared before motor, so they are built first and exist when motor
    // takes them.
    ScriptedDialogs dialogs;
    FixedClock klokke{QDate(2026, 6, 1)};
    int lagringar = 0;
    Table lagraTabell;
    QString lagraPlan;
    // The saver captures this, so a copied or moved Motor would keep updating the original's
    // counters.
    VerticalEngine motor{dialogs, klokke, [this](const Table &t, const QString &plan) {
                             ++lagringar;
                             lagraTabell = t;
                             lagraPlan = plan;
                             return Status::success();
                         }};

    // Also used to reopen, passing the engine's own table and plan back in.
    void start(const Table &t, const QString &plan, Hoppoevelse o = Hoppoevelse::Hoyde) {
        motor.lastInn(t, plan, o);
    }
    // Presses the keys one by one.
    void tast(const QString &tastar) {
        // Each character goes to tastetrykk in turn, and its answer is ignored.
        for (QChar c : tastar)
            motor.tastetrykk(c);
    }
    QString serie(int rad) const { return motor.tabell().cell(rad, FieldColumn::Lister); }
    QString res(int rad) const { return motor.tabell().cell(rad, FieldColumn::Resultat); }
};
