#include "events/vertical/jump_order.h"

#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "store/folder_grid.h"

namespace {

// Steps 2, 4 and 5 of the normal order: the row due at the lowest active height.
int forsteIRekkja(const Table &tabell, int &forsok) {
    const int h = LavasteAktiveHoyde(tabell);
    forsok = FaerrastForsok(tabell, h);
    return ForsteVed(tabell, h, forsok);
}

// The same table with a failure added for `rad`.
Table medRiv(const Table &tabell, int rad) {
    Table kopi = tabell;
    kopi.setCell(rad, FieldColumn::Lister, leggTilMerke(serieAv(tabell, rad), QLatin1Char('x')));
    return kopi;
}

int utanSegSjolv(int funnen, int rad) {
    return funnen == rad ? 0 : funnen;
}

} // namespace

Hoppar KvenSkalHoppeNr(const Table &tabell) {
    Hoppar h;
    h.HoydenViHopperPaa = LavasteAktiveHoyde(tabell);
    h.Nyehoyde = ErNyHoyde(tabell, h.HoydenViHopperPaa);
    h.Skalhoppenr = forsteIRekkja(tabell, h.ForsokNr);
    if (h.Skalhoppenr == 0) {
        h.ForsokNr = 0; // nobody is due: keep the cursor inside a card
        return h;
    }
    h.Omganger_hoppa = AntalHoyder(serieAv(tabell, h.Skalhoppenr));
    int forsok = 0;
    h.Gjerklarnr =
        utanSegSjolv(forsteIRekkja(medRiv(tabell, h.Skalhoppenr), forsok), h.Skalhoppenr);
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
    Hoppar h;
    h.HoydenViHopperPaa = LavasteAktiveHoyde(tabell);
    h.Nyehoyde = FaerrastForsok(tabell, h.HoydenViHopperPaa) > 0;
    if (h.Nyehoyde)
        return h;
    h.Skalhoppenr = ForsteVed(tabell, h.HoydenViHopperPaa, 0);
    h.Omganger_hoppa = AntalHoyder(serieAv(tabell, h.Skalhoppenr));
    const Table kopi = medRiv(tabell, h.Skalhoppenr);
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
