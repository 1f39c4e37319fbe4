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

int LavasteAktiveHoyde(const Table &tabell) {
    int lavaste = 0;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const int h = SisteGruppe(serieAv(tabell, r)).hoyde;
        if (erAktiv(tabell, r) && h > 0 && (lavaste == 0 || h < lavaste))
            lavaste = h;
    }
    return lavaste;
}

bool ErNyHoyde(const Table &tabell, int h) {
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QString serie = serieAv(tabell, r);
        const SisteGruppeVerdi siste = SisteGruppe(serie);
        if (siste.hoyde == h && siste.antalMerke > 0)
            return false;
        if (siste.hoyde > h && HarMerke(serie))
            return false;
    }
    return true;
}

int FaerrastForsok(const Table &tabell, int h) {
    int faerrast = 3;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const SisteGruppeVerdi siste = SisteGruppe(serieAv(tabell, r));
        if (erAktiv(tabell, r) && siste.hoyde == h)
            faerrast = qMin(faerrast, siste.antalMerke);
    }
    return faerrast;
}

int ForsteVed(const Table &tabell, int h, int n) {
    int sisteAktive = 0;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        if (!erAktiv(tabell, r))
            continue;
        const SisteGruppeVerdi siste = SisteGruppe(serieAv(tabell, r));
        if (siste.hoyde == h && siste.antalMerke == n)
            return r;
        sisteAktive = r;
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

int hogasteHoyde(const Table &tabell) {
    int hogaste = 0;
    for (int r = 1; r < tabell.rowCount(); ++r)
        for (const HoppGruppe &g : lesSerie(serieAv(tabell, r)))
            hogaste = qMax(hogaste, g.hoydeTal());
    return hogaste;
}
