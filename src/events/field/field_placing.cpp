#include "events/field/field_placing.h"

#include "events/card/placing.h"
#include "events/field/field_ranking.h"
#include "events/field/field_series.h"
#include "store/folder_grid.h"

namespace {

// The final takes the eight best of the table, and all who share the best mark
// of the eighth; everybody when fewer than nine started.
constexpr int Finalistar = 8;

QString serie(const Table &t, int r) {
    return t.cell(r, FieldColumn::Lister);
}

QString klasse(const Table &t, int r) {
    return t.cell(r, FieldColumn::Klasse);
}

bool ikkjeMott(const Table &t, int r) {
    return t.cell(r, FieldColumn::Resultat) == QLatin1String("DNS");
}

int antalSomStarta(const Table &t, int fra) {
    int antal = 0;
    for (int r = fra; r < t.rowCount(); ++r)
        antal += ikkjeMott(t, r) ? 0 : 1;
    return antal;
}

// The athletes of classes without placings are not ranked, so none of them is
// left out: they move to the top, in their order, and all go to the final.
int flyttKlassarUtanPlasseringOpp(Table &t) {
    int antal = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (KlasseMedPlassering(klasse(t, r)))
            continue;
        ++antal;
        for (int opp = r; opp > antal; --opp)
            t.swapRows(opp, opp - 1);
    }
    return antal;
}

// The last row of the final when the ranked athletes begin below row `fra`.
int kutt(const Table &t, int fra) {
    const int n = t.rowCount() - 1;
    if (antalSomStarta(t, fra + 1) <= Finalistar)
        return n;
    int til = fra + Finalistar;
    while (til < n && BesteMerke(serie(t, til + 1)) == BesteMerke(serie(t, til)))
        ++til;
    return til;
}

// A placing is given only for a valid mark in a class with placings.
bool faarPlassering(const Table &t, int r) {
    const QString res = t.cell(r, FieldColumn::Resultat);
    return KlasseMedPlassering(klasse(t, r)) && res != QLatin1String("NM") &&
           res != QLatin1String("DNS");
}

void settResultat(Table &t, int r) {
    if (!ikkjeMott(t, r))
        t.setCell(r, FieldColumn::Resultat, BesteMerke(serie(t, r)));
}

} // namespace

void NullstillResultat(Table &tabell) {
    for (int r = 1; r < tabell.rowCount(); ++r) {
        if (ikkjeMott(tabell, r))
            continue;
        tabell.setCell(r, FieldColumn::Resultat, QString());
        tabell.setCell(r, FieldColumn::Plassering, QString());
    }
}

int KlargjerFinale(Table &tabell, const Finaleval &val) {
    // Those left out by an earlier cut are back before the new one.
    NullstillResultat(tabell);
    const int n = tabell.rowCount() - 1;
    if (!val.Berre8TilFinalen) {
        if (val.SorterTilFinale) {
            SorterResultatHorisontal(tabell);
            SorterFinaleRekkefolge(tabell, n);
        }
        return n;
    }
    SorterResultatHorisontal(tabell);
    const int tilFinalen = kutt(tabell, flyttKlassarUtanPlasseringOpp(tabell));
    SorterFinaleRekkefolge(tabell, tilFinalen);
    PlasserUtanforFinalen(tabell, tilFinalen);
    return tilFinalen;
}

void PlasserUtanforFinalen(Table &tabell, int tilFinalen) {
    QString plass;
    for (int r = tilFinalen + 1; r < tabell.rowCount(); ++r) {
        settResultat(tabell, r);
        if (r == tilFinalen + 1 || !LikePlassert(serie(tabell, r), serie(tabell, r - 1)))
            plass = QString::number(r);
        tabell.setCell(r, FieldColumn::Plassering, faarPlassering(tabell, r) ? plass : QString());
    }
}

void LagResultatliste(Table &tabell) {
    NullstillResultat(tabell);
    SorterResultatHorisontal(tabell);
    int a = 1, b = 1;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        settResultat(tabell, r);
        if (!KlasseMedPlassering(klasse(tabell, r))) {
            tabell.setCell(r, FieldColumn::Plassering, QString());
            continue;
        }
        if (r == 1 || klasse(tabell, r) != klasse(tabell, r - 1))
            a = b = 1;
        else if (!LikePlassert(serie(tabell, r), serie(tabell, r - 1)))
            b = a;
        tabell.setCell(r, FieldColumn::Plassering,
                       faarPlassering(tabell, r) ? QString::number(b) : QString());
        ++a;
    }
}
