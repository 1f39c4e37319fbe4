#include "events/vertical/jump_order.h"

#include "events/vertical/derived.h"
#include "events/vertical/series.h"

namespace {

// Steps 2, 4 and 5 of the normal order: the row due at the lowest active height.
int forsteIRekkja(const QList<RowState> &rader, int &forsok) {
    const int h = LavasteAktiveHoyde(rader);
    forsok = FaerrastForsok(rader, h);
    return ForsteVed(rader, h, forsok);
}

int utanSegSjolv(int funnen, int rad) {
    return funnen == rad ? 0 : funnen;
}

} // namespace

// The series are read once; who follows is found from the same rows with a failure
// added for the one due, not from a changed copy of the table.
Hoppar KvenSkalHoppeNr(const Table &tabell) {
    const QList<RowState> rader = rowStates(tabell);
    Hoppar h;
    h.HoydenViHopperPaa = LavasteAktiveHoyde(rader);
    h.Nyehoyde = ErNyHoyde(rader, h.HoydenViHopperPaa);
    h.Skalhoppenr = forsteIRekkja(rader, h.ForsokNr);
    if (h.Skalhoppenr == 0) {
        h.ForsokNr = 0; // nobody is due: keep the cursor inside a card
        return h;
    }
    h.Omganger_hoppa = AntalHoyder(serieAv(tabell, h.Skalhoppenr));
    int forsok = 0;
    h.Gjerklarnr =
        utanSegSjolv(forsteIRekkja(withFailure(rader, h.Skalhoppenr), forsok), h.Skalhoppenr);
    if (serieAv(tabell, h.Skalhoppenr).isEmpty())
        h.Skalhoppenr = 0;
    return h;
}

Hoppar KvenSkalHoppeNr_sekriteriat_mod(const Table &tabell, int gjerklarnr) {
    Hoppar h;
    h.Gjerklarnr = gjerklarnr;
    h.Nyehoyde = true;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        if (!erAktiv(tabell, r))
            continue;
        const QString serie = serieAv(tabell, r);
        h.Skalhoppenr = r;
        h.HoydenViHopperPaa = SisteGruppe(serie).hoyde;
        // The cursor follows the athlete's own marks at his height.
        h.ForsokNr = qMin(SisteGruppe(serie).antalMerke, 2);
        h.Omganger_hoppa = AntalHoyder(serie);
        break;
    }
    return h;
}

Hoppar KvenSkalHoppeOmhoppNr(const Table &tabell) {
    const QList<RowState> rader = rowStates(tabell);
    Hoppar h;
    h.HoydenViHopperPaa = LavasteAktiveHoyde(rader);
    h.Nyehoyde = FaerrastForsok(rader, h.HoydenViHopperPaa) > 0;
    if (h.Nyehoyde)
        return h;
    h.Skalhoppenr = ForsteVed(rader, h.HoydenViHopperPaa, 0);
    h.Omganger_hoppa = AntalHoyder(serieAv(tabell, h.Skalhoppenr));
    const QList<RowState> kopi = withFailure(rader, h.Skalhoppenr);
    const int neste =
        FaerrastForsok(kopi, h.HoydenViHopperPaa) > 0 ? 0 : ForsteVed(kopi, h.HoydenViHopperPaa, 0);
    h.Gjerklarnr = utanSegSjolv(neste, h.Skalhoppenr);
    if (serieAv(tabell, h.Skalhoppenr).isEmpty())
        h.Skalhoppenr = 0;
    return h;
}

NesteHoppar HoppeNr_Neste(QChar key, const Table &tabell, const NesteHoppar &hoppar) {
    NesteHoppar neste = hoppar;
    neste.Neste_Hopper = false;
    if (TreRivPaaRad(serieAv(tabell, hoppar.Skalhoppenr))) {
        neste.Skalhoppenr = 0;
        for (int r = hoppar.Skalhoppenr + 1; r < tabell.rowCount() && neste.Skalhoppenr == 0; ++r)
            if (erAktiv(tabell, r))
                neste.Skalhoppenr = r;
        neste.Neste_Hopper = true;
        const QString serie = serieAv(tabell, neste.Skalhoppenr);
        neste.HoydenViHopperPaa = SisteGruppe(serie).hoyde;
        neste.ForsokNr = qMin(SisteGruppe(serie).antalMerke, 2);
        neste.Omganger_hoppa = AntalHoyder(serie);
    } else if (key == QLatin1Char('-') || key == QLatin1Char('o')) {
        neste.Omganger_hoppa += 1;
        neste.ForsokNr = 0;
    } else {
        neste.ForsokNr += 1;
    }
    return neste;
}
