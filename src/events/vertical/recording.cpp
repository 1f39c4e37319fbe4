// Recording marks in input mode and secretariat mode, the raise of the bar and
// what follows every key.
#include "events/card/placing.h"
#include "events/vertical/derived.h"
#include "events/vertical/height_plan.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

namespace {

QChar byttTast(QChar tast) {
    if (tast == QLatin1Char('O'))
        return QLatin1Char('o');
    if (tast == QLatin1Char('X'))
        return QLatin1Char('x');
    if (tast == QLatin1Char('_'))
        return QLatin1Char('-');
    return tast;
}

bool erMerke(QChar k) {
    return k == QLatin1Char('o') || k == QLatin1Char('x') || k == QLatin1Char('-');
}

bool hevarLista(QChar k) {
    return k == QLatin1Char('o') || k == QLatin1Char('-');
}

} // namespace

Tastesvar VerticalEngine::tastetrykk(QChar tast) {
    const JournalCause cause(modus_ == Modus::Inntastingsmodus ? JournalHow::key
                                                               : JournalHow::correction);
    if (tast == QChar(0x1b)) {
        escape();
        return Tastesvar::Ignorert;
    }
    if (ferdig_ || modus_ == Modus::Endre_hoyde_modus)
        return Tastesvar::Ignorert;
    const QChar k = byttTast(tast);
    Tastesvar svar = Tastesvar::Registrert;
    if (omhopp_) {
        if (k != QLatin1Char('o') && k != QLatin1Char('x'))
            svar = Tastesvar::OmhoppHjelp;
        else if (modus_ == Modus::Inntastingsmodus)
            omhoppMerke(k);
        else
            omhoppRetting(k);
    } else if (!erMerke(k)) {
        svar = Tastesvar::Hjelp;
    } else if (modus_ == Modus::Redigeringsmodus) {
        retting(k);
        oppdaterHoyde();
    } else if (sekretariat_) {
        registrerSekretariat(k);
    } else {
        registrer(k);
    }
    etterTast(svar == Tastesvar::Registrert);
    return svar;
}

// Writes the mark into the due athlete's series, opening the next height when
// the mark raises the bar for him, and his result when he is out. In secretariat
// mode the card being copied moves the current height with it.
void VerticalEngine::merkSerie(int rad, QChar k, bool flyttHoyde) {
    taBackup();
    QString serie = leggTilMerke(serieAv(tabell_, rad), k);
    settSerie(rad, serie);
    if (hevarLista(k)) {
        oppdaterSteg(hoyde_);
        const int neste = hoyde_ + steg_;
        if (flyttHoyde)
            hoyde_ = neste;
        serie = leggTilGruppe(serie, neste);
    }
    settSerie(rad, serie);
    if (TreRivPaaRad(serie))
        tabell_.setCell(rad, FieldColumn::Resultat, resultatVedUte(serie));
}

void VerticalEngine::registrer(QChar k) {
    const int rad = cursor_.Skalhoppenr;
    if (rad <= 0)
        return;
    merkSerie(rad, k, false);
    finnHoppar();
    nyHoydeSjekk();
}

void VerticalEngine::registrerSekretariat(QChar k) {
    const int rad = cursor_.Skalhoppenr;
    if (rad <= 0)
        return;
    merkSerie(rad, k, true);
    const NesteHoppar neste =
        HoppeNr_Neste(k, tabell_, {rad, cursor_.Omganger_hoppa, cursor_.ForsokNr, hoyde_, false});
    cursor_.Skalhoppenr = neste.Skalhoppenr;
    cursor_.Omganger_hoppa = neste.Omganger_hoppa;
    cursor_.ForsokNr = neste.ForsokNr;
    hoyde_ = neste.HoydenViHopperPaa;
}

// A new height has started: tell the officials if they want it, allow the
// height to be changed, and move the athletes who are out below the others.
void VerticalEngine::nyHoydeSjekk() {
    int besteAktiv = 0;
    int besteUte = 0;
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        if (erAktiv(tabell_, r))
            besteAktiv = qMax(besteAktiv, BesteHoyde(serieAv(tabell_, r)));
        else
            besteUte = qMax(besteUte, talVerdi(tabell_.cell(r, FieldColumn::Resultat)));
    }
    endreHoydePaa_ = nyHoyde_ && besteAktiv > besteUte;
    if (!endreHoydePaa_)
        return;
    if (VarsleNyHoyde)
        dialogs_.information(QStringLiteral("Ny høyde!! ") + QString::number(hoyde_));
    SorterResultat(tabell_);
    finnHoppar();
}

std::optional<int> VerticalEngine::hevingsSteg(int h) const {
    if (planFolgd_)
        return planStegEtter(lesHoydeplan(plan_), h);
    return stegFraHoppaHoyder(hoppaHoyder(tabell_), h);
}

// The raise after h for a correction: the one the bar takes after h (plan or
// heights jumped), so that a corrected athlete meets the heights the others
// meet; the last raise when neither gives one.
int VerticalEngine::stegEtter(int h) const {
    const std::optional<int> steg = hevingsSteg(h);
    return steg && *steg > 0 ? *steg : steg_;
}

void VerticalEngine::oppdaterSteg(int h) {
    if (const std::optional<int> steg = hevingsSteg(h))
        steg_ = *steg;
    // A folder with heights but no plan: never put the bar at the same height again.
    if (steg_ <= 0)
        steg_ = StandardSteg;
}

void VerticalEngine::etterTast(bool lagre) {
    ferdig_ = AlleHarResultat(tabell_);
    if (ferdig_ && !omhopp_)
        ferdigSjekk();
    else if (ferdig_)
        plasserAvbrotneIOmhopp(tabell_);
    if (!lagre)
        return;
    LagreTilDisk();
}

// The competition has just finished: result order, placings, and whether the
// first place is shared so that a jump-off is needed.
void VerticalEngine::ferdigSjekk() {
    plasserFerdig(tabell_);
    omhopp_ = TrengOmhopp(tabell_);
    omhoppPaa_ = omhopp_;
    finnHoppar();
}
