/*
 * Reads a vertical-jump table, with athletes from row 1, into the values that jumping order and
 * heights depend on. rowStates takes one snapshot of every row, withFailure changes that snapshot
 * as if a failure were recorded, and LavasteAktiveHoyde, ErNyHoyde, FaerrastForsok and ForsteVed
 * answer from the snapshot without reading the table again. The remaining functions scan the
 * table's series directly.
 */
#include "events/vertical/derived.h"

#include "events/vertical/series.h"
#include "store/folder_grid.h"

#include <QStringList>
#include <algorithm>

QString serieAv(const Table &tabell, int rad) {
    return tabell.cell(rad, FieldColumn::Lister);
}

bool erAktiv(const Table &tabell, int rad) {
    return tabell.cell(rad, FieldColumn::Resultat).isEmpty();
}

int talVerdi(const QString &tekst) {
    bool ok = false;
    const int verdi = tekst.toInt(&ok);
    return ok ? verdi : 0;
}

QList<RowState> rowStates(const Table &tabell) {
    QList<RowState> rader;
    // The guard keeps reserve from getting a negative count on a table without rows.
    rader.reserve(qMax(0, tabell.rowCount() - 1));
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QString &serie = tabell.cell(r, FieldColumn::Lister);
        rader << RowState{erAktiv(tabell, r), AntalGrupper(serie) > 0, SisteGruppe(serie),
                          HarMerke(serie)};
    }
    return rader;
}

// A failure goes into the last group of the series; a series without a group stays.
QList<RowState> withFailure(QList<RowState> rader, int rad) {
    // rad is a table row, so its state is at index rad - 1. A row outside the snapshot returns it
    // unchanged.
    if (rad < 1 || rad > rader.size())
        return rader;
    RowState &state = rader[rad - 1];
    // The snapshot only counts marks, so any failure simply adds one to the last group's count.
    if (state.harGruppe) {
        ++state.siste.antalMerke;
        state.harMerke = true;
    }
    return rader;
}

int LavasteAktiveHoyde(const QList<RowState> &rader) {
    int lavaste = 0;
    for (const RowState &rad : rader) {
        const int h = rad.siste.hoyde;
        // A height of 0, meaning no group, is skipped. For example, active athletes at 130, 125
        // and 0 give 125.
        if (rad.aktiv && h > 0 && (lavaste == 0 || h < lavaste))
            lavaste = h;
    }
    return lavaste;
}

int LavasteAktiveHoyde(const Table &tabell) {
    return LavasteAktiveHoyde(rowStates(tabell));
}

bool ErNyHoyde(const QList<RowState> &rader, int h) {
    for (const RowState &rad : rader) {
        // h is no longer new once someone has a mark in a last group at h, or once someone waits
        // above h with any mark in his series.
        if (rad.siste.hoyde == h && rad.siste.antalMerke > 0)
            return false;
        if (rad.siste.hoyde > h && rad.harMerke)
            return false;
    }
    return true;
}

int FaerrastForsok(const QList<RowState> &rader, int h) {
    // Starting at 3 means that a height where no active athlete stands reports 3.
    int faerrast = 3;
    for (const RowState &rad : rader)
        if (rad.aktiv && rad.siste.hoyde == h)
            faerrast = qMin(faerrast, rad.siste.antalMerke);
    return faerrast;
}

// Returns a table row, not an index. For example, with rows inactive, active at 130 with one mark,
// and active at 130 with no mark, h 130 and n 0 give row 3, while n 2 finds nothing and also gives
// row 3, the last active row.
int ForsteVed(const QList<RowState> &rader, int h, int n) {
    int sisteAktive = 0;
    for (int i = 0; i < rader.size(); ++i) {
        if (!rader[i].aktiv)
            continue;
        if (rader[i].siste.hoyde == h && rader[i].siste.antalMerke == n)
            return i + 1;
        sisteAktive = i + 1;
    }
    return sisteAktive;
}

bool AlleHarResultat(const Table &tabell) {
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (erAktiv(tabell, r))
            return false;
    return true;
}

QList<int> hoppaHoyder(const Table &tabell) {
    QList<int> hoyder;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, r));
        // A series whose first group has no mark has not started, so a start height that is only
        // waiting adds nothing. A started series adds all its groups, its waiting group included.
        if (grupper.isEmpty() || grupper.first().merke.isEmpty())
            continue;
        for (const HoppGruppe &g : grupper)
            if (!hoyder.contains(g.hoydeTal()))
                hoyder << g.hoydeTal();
    }
    std::sort(hoyder.begin(), hoyder.end());
    return hoyder;
}

QString HoyderHoppaPaa(const Table &tabell) {
    QString tekst;
    for (int h : hoppaHoyder(tabell))
        tekst += QString::number(h) + QLatin1Char(',');
    return tekst;
}

bool nokonHarMerke(const Table &tabell) {
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (HarMerke(serieAv(tabell, r)))
            return true;
    return false;
}

bool nokonHarHoyde(const Table &tabell) {
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (!serieAv(tabell, r).isEmpty())
            return true;
    return false;
}

bool omhoppHaldt(const Table &tabell) {
    for (int r = 1; r < tabell.rowCount(); ++r)
        if (omhoppStart(lesSerie(serieAv(tabell, r))) >= 0)
            return true;
    return false;
}

// The waiting groups count too, so this can lie above every height jumped so far.
int hogasteHoyde(const Table &tabell) {
    int hogaste = 0;
    for (int r = 1; r < tabell.rowCount(); ++r)
        for (const HoppGruppe &g : lesSerie(serieAv(tabell, r)))
            hogaste = qMax(hogaste, g.hoydeTal());
    return hogaste;
}
