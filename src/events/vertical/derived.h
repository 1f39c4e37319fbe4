#pragma once

#include "events/vertical/series.h"
#include "store/table.h"

#include <QList>

// Values derived from a vertical-jump table (field layout, athletes from row 1).
// An athlete is active while his result column is empty.

QString serieAv(const Table &tabell, int rad);
bool erAktiv(const Table &tabell, int rad);
// The integer value of a result or placing text; anything else counts as 0.
int talVerdi(const QString &tekst);

// What the jumping order reads from one athlete's row, read once: whether he is
// still in, the last group of his series and whether the series holds a mark.
struct RowState {
    bool aktiv = false;
    bool harGruppe = false;
    SisteGruppeVerdi siste;
    bool harMerke = false;
};
// The states of the athletes' rows; index 0 is row 1.
QList<RowState> rowStates(const Table &tabell);
// The same rows after a failure is added to the series of `rad`.
QList<RowState> withFailure(QList<RowState> rader, int rad);

// The smallest non-zero last-group height of the active athletes; 0 if none.
int LavasteAktiveHoyde(const QList<RowState> &rader);
int LavasteAktiveHoyde(const Table &tabell);
// Nobody has yet acted at the height h.
bool ErNyHoyde(const QList<RowState> &rader, int h);
// Fewest marks in a last group at h among the active athletes; 3 if none.
int FaerrastForsok(const QList<RowState> &rader, int h);
// The first active row whose last group is at h with exactly n marks; if none,
// the last active row; 0 without active rows.
int ForsteVed(const QList<RowState> &rader, int h, int n);
bool AlleHarResultat(const Table &tabell);
// Every height of every series that has started, ascending and distinct.
QList<int> hoppaHoyder(const Table &tabell);
// The same as text, each height followed by ",".
QString HoyderHoppaPaa(const Table &tabell);
// Some athlete has a mark.
bool nokonHarMerke(const Table &tabell);
// Some athlete has a height.
bool nokonHarHoyde(const Table &tabell);
// Some series holds a jump-off.
bool omhoppHaldt(const Table &tabell);
// The greatest height in any series.
int hogasteHoyde(const Table &tabell);
