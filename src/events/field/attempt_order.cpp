/*
 * Moves through the attempt positions (row, round) of a field-event table. Without sekretariat a
 * step goes to the next row in the same round; with it, a step goes through one row's rounds
 * before moving to the next row. A round above AntalForsok marks every attempt as done, and the
 * public functions skip rows that already have a result.
 */
#include "events/field/attempt_order.h"

#include "events/field/field_series.h"
#include "store/folder_grid.h"

#include <optional>

namespace {

bool ferdigMedAlt(Forsoksplass p) {
    return p.Omgangnummer > AntalForsok;
}

int siste(const Table &t) {
    return t.rowCount() - 1;
}

int forsokTeke(const Table &t, int rad) {
    return ForsokTeke(t.cell(rad, FieldColumn::Lister));
}

// One step forward without regard to results.
Forsoksplass steg(const Table &t, Forsoksplass p, bool sekretariat) {
    // After the last round of the last row the position becomes {1, AntalForsok + 1}, the finished
    // mark.
    if (sekretariat) {
        if (p.Omgangnummer < AntalForsok)
            return {p.SkalHoppeNummer, p.Omgangnummer + 1};
        return p.SkalHoppeNummer < siste(t) ? Forsoksplass{p.SkalHoppeNummer + 1, 1}
                                            : Forsoksplass{1, AntalForsok + 1};
    }
    if (p.SkalHoppeNummer < siste(t))
        return {p.SkalHoppeNummer + 1, p.Omgangnummer};
    return {1, p.Omgangnummer + 1};
}

// One step back without regard to results; nullopt before the first attempt.
std::optional<Forsoksplass> stegTilbake(const Table &t, Forsoksplass p, bool sekretariat) {
    // From a finished position both orders step back to the last row's last round.
    if (ferdigMedAlt(p))
        return Forsoksplass{siste(t), AntalForsok};
    if (sekretariat) {
        if (p.Omgangnummer > 1)
            return Forsoksplass{p.SkalHoppeNummer, p.Omgangnummer - 1};
        if (p.SkalHoppeNummer > 1)
            return Forsoksplass{p.SkalHoppeNummer - 1, AntalForsok};
        return std::nullopt;
    }
    if (p.SkalHoppeNummer > 1)
        return Forsoksplass{p.SkalHoppeNummer - 1, p.Omgangnummer};
    if (p.Omgangnummer > 1)
        return Forsoksplass{siste(t), p.Omgangnummer - 1};
    return std::nullopt;
}

} // namespace

bool ErMed(const Table &tabell, int rad) {
    return rad >= 1 && rad < tabell.rowCount() && tabell.cell(rad, FieldColumn::Resultat).isEmpty();
}

Forsoksplass ForsteForsok(const Table &tabell) {
    // The due round is the highest number of attempts taken by any row, and the first active row
    // behind it is due: counts 2, 1, 2 put row 2 in round 2, while counts of 2 in every row give
    // {1, 3}.
    int omgang = 0;
    for (int r = 1; r < tabell.rowCount(); ++r)
        omgang = qMax(omgang, forsokTeke(tabell, r));
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (ErMed(tabell, r) && forsokTeke(tabell, r) < omgang)
            return {r, omgang};
    const Forsoksplass start{1, omgang + 1};
    // An athlete with a result is never due, not even in row 1.
    return ErMed(tabell, 1) || ferdigMedAlt(start) ? start : NesteForsok(tabell, start, false);
}

Forsoksplass NesteForsok(const Table &tabell, Forsoksplass fra, bool sekretariat) {
    if (siste(tabell) < 1)
        return {1, qMax(fra.Omgangnummer, AntalForsok + 1)};
    Forsoksplass p = steg(tabell, fra, sekretariat);
    // Each step moves forward, so the loop ends at an active row or at the finished mark.
    while (!ferdigMedAlt(p) && !ErMed(tabell, p.SkalHoppeNummer))
        p = steg(tabell, p, sekretariat);
    return p;
}

Forsoksplass ForrigeForsok(const Table &tabell, Forsoksplass fra, bool sekretariat) {
    for (auto p = stegTilbake(tabell, fra, sekretariat); p;
         p = stegTilbake(tabell, *p, sekretariat))
        if (ErMed(tabell, p->SkalHoppeNummer))
            return *p;
    // With no active row before it, fra is returned unchanged.
    return fra;
}

Forsoksplass ForsteTommeFraa(const Table &tabell, Forsoksplass fra, bool sekretariat) {
    Forsoksplass p = fra;
    const auto tatt = [&tabell](Forsoksplass q) {
        // A position is taken when its row has a result or already has a mark in that round.
        return !ErMed(tabell, q.SkalHoppeNummer) ||
               !merkeAv(tabell.cell(q.SkalHoppeNummer, FieldColumn::Lister), q.Omgangnummer)
                    .isEmpty();
    };
    while (!ferdigMedAlt(p) && siste(tabell) >= 1 && tatt(p))
        p = NesteForsok(tabell, p, sekretariat);
    return p;
}
