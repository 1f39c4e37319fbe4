// The jump-off for a shared first place: one attempt per athlete per height,
// the bar going up while more than one clears and down when nobody does.
#include "events/card/placing.h"
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

namespace {

// The first height the tied athletes failed at: the group after the first
// group at row 1's result height.
int omhoppStarthoyde(const Table &tabell) {
    const QString resultat = tabell.cell(1, FieldColumn::Resultat);
    const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, 1));
    for (int i = 0; i + 1 < grupper.size(); ++i)
        if (grupper[i].hoyde == resultat)
            return grupper[i + 1].hoydeTal();
    return 0;
}

QChar forsteMerkeSisteGruppe(const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    return grupper.isEmpty() || grupper.last().merke.isEmpty() ? QChar() : grupper.last().merke[0];
}

} // namespace

void VerticalEngine::Omhopp2Click() {
    const JournalCause cause(JournalHow::jumpOff);
    const int h = omhoppStarthoyde(tabell_);
    if (!omhoppPaa_ || h <= 0)
        return;
    taBackup();
    ferdig_ = false;
    omhoppPaa_ = false;
    omhopp_ = true;
    steg_ = oevelse_ == Hoppoevelse::Stav ? 5 : 2;
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        if (tabell_.cell(r, FieldColumn::Plassering) != QLatin1String("1"))
            continue;
        settSerie(r, leggTilGruppe(serieAv(tabell_, r), h));
        tabell_.setCell(r, FieldColumn::Resultat, QString());
        tabell_.setCell(r, FieldColumn::Plassering, QString());
    }
    finnHoppar();
    LagreTilDisk();
}

void VerticalEngine::omhoppMerke(QChar k) {
    const int rad = cursor_.Skalhoppenr;
    if (rad <= 0)
        return;
    taBackup();
    settSerie(rad, leggTilMerke(serieAv(tabell_, rad), k));
    finnHoppar();
    omhoppRunde();
}

// Once everyone still in has jumped at the height (or left the jump-off), the
// height decides: places for those who failed while others cleared, the
// winner when one cleared, else the next height up or down.
void VerticalEngine::omhoppRunde() {
    if (!nyHoyde_)
        return;
    int klarte = 0, reiv = 0;
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        if (!erAktiv(tabell_, r))
            continue;
        const QChar m = forsteMerkeSisteGruppe(serieAv(tabell_, r));
        klarte += m == QLatin1Char('o');
        reiv += m == QLatin1Char('x');
    }
    const auto plasser = [&](QChar merke, const QString &plass) {
        for (int r = 1; r < tabell_.rowCount(); ++r) {
            const QString serie = serieAv(tabell_, r);
            if (!erAktiv(tabell_, r) || forsteMerkeSisteGruppe(serie) != merke)
                continue;
            tabell_.setCell(r, FieldColumn::Plassering, plass);
            tabell_.setCell(r, FieldColumn::Resultat, resultatVedUte(serie));
        }
    };
    if (klarte > 1 && reiv > 0) {
        plasser(QLatin1Char('x'), QString::number(klarte + 1));
        SorterPlassering(tabell_);
    }
    if (klarte == 1) {
        plasser(QLatin1Char('x'), QStringLiteral("2"));
        plasser(QLatin1Char('o'), QStringLiteral("1"));
        SorterPlassering(tabell_);
        ferdig_ = true;
    }
    const int h = hoyde_;
    const int neste = klarte > 1 ? h + steg_ : klarte == 0 ? h - steg_ : h;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (erAktiv(tabell_, r))
            settSerie(r, leggTilGruppe(serieAv(tabell_, r), neste));
    finnHoppar();
    if (ferdig_)
        nyHoyde_ = false;
}

void VerticalEngine::omhoppRetting(QChar k) {
    const int rad = cursor_.Skalhoppenr;
    QList<HoppGruppe> grupper = lesSerie(serieAv(tabell_, rad));
    if (grupper.isEmpty() || cursor_.Omganger_hoppa != grupper.size() || cursor_.ForsokNr != 0 ||
        !erAktiv(tabell_, rad))
        return;
    taBackup();
    grupper.last().merke = k;
    settSerie(rad, skrivSerie(grupper));
    // A mark given to the last one still to jump completes the height.
    oppdaterHoyde();
    if (nyHoyde_) {
        omhoppRunde();
        modus_ = Modus::Inntastingsmodus;
    }
}
