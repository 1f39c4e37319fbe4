// Corrections: the cursor over all recorded attempts, marks in correction
// mode, deleting the last mark, changing the current height and one athlete's
// start height, and reopening a finished competition.
#include "events/vertical/derived.h"
#include "events/vertical/height_plan.h"
#include "events/vertical/placing.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"

namespace {

const QChar O('o'), X('x'), Pass('-');

QChar merkeVed(const QString &merke, int forsok) {
    return forsok >= 0 && forsok < merke.size() ? merke[forsok] : QLatin1Char(' ');
}

bool klartEllerPass(QChar m) {
    return m == O || m == Pass;
}

bool harGruppe(const QList<HoppGruppe> &grupper, int hoyde) {
    for (const HoppGruppe &g : grupper)
        if (g.hoydeTal() == hoyde)
            return true;
    return false;
}

bool ikkjeHoppa(const Table &tabell, int rad) {
    const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, rad));
    return grupper.size() == 1 && grupper.first().merke.isEmpty();
}

// The height after h in the competition: the group after h in the first series,
// in table order, that has one.
int hoydaEtter(const Table &tabell, int h, int fallback) {
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, r));
        for (int i = 0; i + 1 < grupper.size(); ++i)
            if (grupper[i].hoydeTal() == h)
                return grupper[i + 1].hoydeTal();
    }
    return fallback;
}

} // namespace

void VerticalEngine::retting(QChar k) {
    const QString serie = serieAv(tabell_, cursor_.Skalhoppenr);
    const QList<HoppGruppe> grupper = lesSerie(serie);
    const int i = cursor_.Omganger_hoppa - 1;
    const int h = i >= 0 && i < grupper.size() ? grupper[i].hoydeTal() : 0;
    if (h == 0)
        return;
    if (h == hoyde_)
        rettingVedHoyda(k, serie);
    else if (h < hoyde_)
        rettingTidlegare(k, serie);
    else
        rettingSeinare(k, serie);
}

// The cursor stands at the current competition height.
void VerticalEngine::rettingVedHoyda(QChar k, const QString &serie) {
    const int rad = cursor_.Skalhoppenr;
    const int f = cursor_.ForsokNr;
    const int i = cursor_.Omganger_hoppa - 1;
    QList<HoppGruppe> grupper = lesSerie(serie);
    QString &merke = grupper[i].merke;
    const QChar w = merkeVed(merke, f);
    const int neste = hoyde_ + steg_;
    QString resultat = tabell_.cell(rad, FieldColumn::Resultat);
    if (k == X && klartEllerPass(w)) {
        merke = merke.left(f) + merke.mid(f + 1) + X;
        grupper = grupper.mid(0, i + 1);
        if (TreRivPaaRad(skrivSerie(grupper)))
            resultat = resultatVedUte(skrivSerie(grupper));
    } else if (klartEllerPass(k) && (klartEllerPass(w) || w == X)) {
        merke = merke.left(f) + k;
        if (!harGruppe(grupper, neste))
            grupper << HoppGruppe{QString::number(neste), {}};
        resultat.clear();
    } else if (k == Pass && f == 0) {
        grupper.last().merke += Pass;
        grupper << HoppGruppe{QString::number(neste), {}};
    } else {
        return;
    }
    brukRetting(rad, grupper, resultat);
}

// The cursor stands at a height the competition has left behind.
void VerticalEngine::rettingTidlegare(QChar k, const QString &serie) {
    const int rad = cursor_.Skalhoppenr;
    const int f = cursor_.ForsokNr;
    const int i = cursor_.Omganger_hoppa - 1;
    QList<HoppGruppe> grupper = lesSerie(serie);
    const QString gamle = grupper[i].merke;
    const QChar w = merkeVed(gamle, f);
    if (k == w)
        return; // the same mark again changes nothing
    QString ny;
    if (k == X && klartEllerPass(w)) {
        ny = gamle.left(f) + X;
        if (ny.size() <= 2)
            ny += w;
    } else if (klartEllerPass(k) && w == X) {
        ny = gamle.left(f) + k;
    } else if (klartEllerPass(k) && klartEllerPass(w)) {
        ny = gamle;
        ny[f] = k;
        if (k == O && i == grupper.size() - 2)
            grupper.last().merke.clear();
    } else {
        return;
    }
    grupper[i].merke = ny;
    const bool ute = ny.size() == 3 && ny.endsWith(X);
    if (ute)
        grupper = grupper.mid(0, i + 1);
    QString resultat = tabell_.cell(rad, FieldColumn::Resultat);
    if (gamle == QLatin1String("xxx") && klartEllerPass(k) && i == grupper.size() - 1) {
        // He was out at h and is not any more: he meets the next height.
        const int etter = hoydaEtter(tabell_, grupper[i].hoydeTal(), hoyde_);
        QString riv = etter == hoyde_ ? QStringLiteral("x") : QStringLiteral("xxx");
        grupper << HoppGruppe{QString::number(etter), riv};
        while (riv.size() > 1 && MerkeEtterTreRiv(skrivSerie(grupper)))
            riv.chop(1), grupper.last().merke = riv;
        resultat = etter == hoyde_ ? QString() : resultatVedUte(skrivSerie(grupper));
    } else if (ute || (!resultat.isEmpty() && resultat != QLatin1String("DNS"))) {
        // An athlete who is out keeps the result his series gives.
        resultat = resultatVedUte(skrivSerie(grupper));
    }
    brukRetting(rad, grupper, resultat);
}

// Stores a corrected series, unless it would hold marks after three failures
// in a row, which no competition can give.
void VerticalEngine::brukRetting(int rad, const QList<HoppGruppe> &grupper,
                                 const QString &resultat) {
    const QString serie = skrivSerie(grupper);
    if (MerkeEtterTreRiv(serie)) {
        dialogs_.error(QStringLiteral("Uloveleg antal riv på rad!!"));
        return;
    }
    taBackup();
    settSerie(rad, serie);
    tabell_.setCell(rad, FieldColumn::Resultat, resultat);
}

// The cursor stands above the current height: he passes the height he waits at.
void VerticalEngine::rettingSeinare(QChar k, const QString &serie) {
    if (k != Pass || cursor_.ForsokNr != 0)
        return;
    taBackup();
    int hogaste = 0;
    for (const HoppGruppe &g : lesSerie(serie))
        hogaste = qMax(hogaste, g.hoydeTal());
    settSerie(cursor_.Skalhoppenr, leggTilGruppe(leggTilMerke(serie, Pass), hogaste + steg_));
}

void VerticalEngine::piltast(Piltast pil, int antalFelt) {
    if (ferdig_ || !Alle_Opp_hoyder_satt())
        return;
    if (modus_ == Modus::Endre_hoyde_modus) {
        if (pil == Piltast::Venstre)
            senkStarthoyde();
        else if (pil == Piltast::Hogre)
            hevStarthoyde();
        else
            nesteIkkjeHoppa(pil == Piltast::Ned ? 1 : -1);
        return;
    }
    Hoppar &c = cursor_;
    switch (pil) {
    case Piltast::Hogre:
        if (c.ForsokNr < 2)
            ++c.ForsokNr;
        else if (c.Omganger_hoppa < antalFelt)
            ++c.Omganger_hoppa, c.ForsokNr = 0;
        settModusEtterFlytt(false);
        break;
    case Piltast::Venstre:
        if (c.ForsokNr > 0)
            --c.ForsokNr;
        else if (c.Omganger_hoppa > 1)
            --c.Omganger_hoppa, c.ForsokNr = 2;
        settModusEtterFlytt(false);
        break;
    case Piltast::Ned:
        if (c.Skalhoppenr < tabell_.rowCount() - 1) {
            ++c.Skalhoppenr;
            settModusEtterFlytt(true);
        }
        break;
    case Piltast::Opp:
        if (c.Skalhoppenr > 1) {
            --c.Skalhoppenr;
            settModusEtterFlytt(true);
        }
        break;
    }
}

void VerticalEngine::klikkForsok(int rad, int omgang, int forsok) {
    if (ferdig_ || !Alle_Opp_hoyder_satt() || modus_ == Modus::Endre_hoyde_modus || rad < 1 ||
        rad >= tabell_.rowCount())
        return;
    if (omgang < 1 || forsok < 0 || forsok > 2)
        return;
    if (rad == cursor_.Skalhoppenr && omgang == cursor_.Omganger_hoppa &&
        forsok == cursor_.ForsokNr)
        return;
    const bool fraInntasting = modus_ == Modus::Inntastingsmodus;
    cursor_.Skalhoppenr = rad;
    cursor_.Omganger_hoppa = omgang;
    cursor_.ForsokNr = forsok;
    if (fraInntasting)
        modus_ = Modus::Redigeringsmodus;
    else
        settModusEtterFlytt(false);
}

// Input mode when the cursor stands on the due attempt, else correction mode.
void VerticalEngine::settModusEtterFlytt(bool radByte) {
    const Hoppar due = forventa();
    const bool paaDue = due.Skalhoppenr == cursor_.Skalhoppenr &&
                        (radByte || (due.Omganger_hoppa == cursor_.Omganger_hoppa &&
                                     due.ForsokNr == cursor_.ForsokNr));
    if (paaDue) {
        modus_ = Modus::Inntastingsmodus;
        cursor_ = due;
        return;
    }
    modus_ = Modus::Redigeringsmodus;
    if (radByte)
        cursorPaaSisteMerke();
}

void VerticalEngine::cursorPaaSisteMerke() {
    int grupperMedMerke = 0;
    int sisteForsok = 0;
    for (const HoppGruppe &g : lesSerie(serieAv(tabell_, cursor_.Skalhoppenr)))
        if (!g.merke.isEmpty()) {
            ++grupperMedMerke;
            sisteForsok = int(g.merke.size()) - 1;
        }
    cursor_.Omganger_hoppa = qMax(grupperMedMerke, 1);
    cursor_.ForsokNr = qBound(0, sisteForsok, 2);
}

void VerticalEngine::escape() {
    modus_ = Modus::Inntastingsmodus;
    if (!ferdig_)
        omhopp_ = OmhoppPaagaar(tabell_);
    finnHoppar();
    endreHoydePaa_ = nyHoyde_;
}

void VerticalEngine::slettSisteMerke() {
    if (ferdig_ || modus_ != Modus::Redigeringsmodus)
        return;
    const int rad = cursor_.Skalhoppenr;
    QList<HoppGruppe> grupper = lesSerie(serieAv(tabell_, rad));
    int siste = int(grupper.size()) - 1;
    if (siste >= 0 && grupper[siste].merke.isEmpty())
        --siste;
    if (siste < 0 || cursor_.Omganger_hoppa - 1 != siste ||
        cursor_.ForsokNr != grupper[siste].merke.size() - 1)
        return;
    taBackup();
    grupper[siste].merke.chop(1);
    settSerie(rad, skrivSerie(grupper.mid(0, siste + 1)));
    tabell_.setCell(rad, FieldColumn::Resultat, QString());
    etterTast(true);
}

Hoydegrenser VerticalEngine::endreHoydeGrenser() const {
    return {hoyde_ - steg_ + 1, 700, hoyde_};
}

bool VerticalEngine::endreHopphoyde(int nyHoyde) {
    const Hoydegrenser g = endreHoydeGrenser();
    if (!endreHoydePaa_ || ferdig_ || nyHoyde < g.minst || nyHoyde > g.mest)
        return false;
    const int h = hoyde_;
    const auto bytt = [&](int rad) {
        if (rad < 1)
            return;
        QList<HoppGruppe> grupper = lesSerie(serieAv(tabell_, rad));
        if (grupper.isEmpty())
            grupper << HoppGruppe{QString::number(h), {}};
        for (HoppGruppe &gr : grupper)
            if (gr.hoydeTal() == h && gr.merke.isEmpty()) {
                gr.hoyde = QString::number(nyHoyde);
                break;
            }
        settSerie(rad, skrivSerie(grupper));
    };
    taBackup();
    if (sekretariat_) {
        bytt(cursor_.Skalhoppenr);
    } else {
        // Athletes who wait at a higher start height keep it.
        for (int r = 1; r < tabell_.rowCount(); ++r)
            if (erAktiv(tabell_, r))
                bytt(r);
    }
    planFolgd_ = false;
    steg_ = nyHoyde - h + steg_;
    finnHoppar();
    LagreTilDisk();
    return true;
}

bool VerticalEngine::startEndreStarthoyde(int rad) {
    if (ferdig_ || rad < 1 || rad >= tabell_.rowCount() || !ikkjeHoppa(tabell_, rad))
        return false;
    modus_ = Modus::Endre_hoyde_modus;
    cursor_.Skalhoppenr = rad;
    cursor_.Omganger_hoppa = 1;
    cursor_.ForsokNr = 0;
    return true;
}

namespace {

int starthoydaAv(const Table &tabell, int rad) {
    bool ok = false;
    const int t = lesSerie(serieAv(tabell, rad)).value(0).hoyde.toInt(&ok);
    return ok ? t : 100;
}

} // namespace

bool VerticalEngine::hevStarthoyde() {
    const int rad = cursor_.Skalhoppenr;
    if (modus_ != Modus::Endre_hoyde_modus || !ikkjeHoppa(tabell_, rad))
        return false;
    const int t = starthoydaAv(tabell_, rad);
    const std::optional<int> steg = planStegEtter(lesHoydeplan(plan_), t);
    if (!steg)
        return false;
    taBackup();
    settSerie(rad, leggTilGruppe(QString(), t + *steg));
    LagreTilDisk();
    return true;
}

bool VerticalEngine::senkStarthoyde() {
    const int rad = cursor_.Skalhoppenr;
    if (modus_ != Modus::Endre_hoyde_modus || !ikkjeHoppa(tabell_, rad))
        return false;
    const int t = starthoydaAv(tabell_, rad);
    const Hoydeplan plan = lesHoydeplan(plan_);
    const std::optional<int> steg = planStegUnder(plan, t);
    if (!steg || t - *steg <= 0)
        return false;
    const int ny = t - *steg;
    const bool fritt = !nokonHarMerke(tabell_) || sekretariat_;
    if (ny < hoyde_ && !fritt)
        return false;
    taBackup();
    if (fritt && ny < plan.hoyder.first())
        plan_ = QString::number(ny) + QLatin1Char(',') + plan_;
    settSerie(rad, leggTilGruppe(QString(), ny));
    LagreTilDisk();
    return true;
}

void VerticalEngine::nesteIkkjeHoppa(int retning) {
    for (int r = cursor_.Skalhoppenr + retning; r >= 1 && r < tabell_.rowCount(); r += retning)
        if (ikkjeHoppa(tabell_, r)) {
            cursor_.Skalhoppenr = r;
            return;
        }
}

void VerticalEngine::Redigerstartmappe1Click() {
    if (!ferdig_)
        return;
    ferdig_ = false;
    // Corrections are made as in the main competition, also after a tie or a
    // jump-off; the placing is found again when it is finished.
    omhopp_ = false;
    omhoppPaa_ = false;
    dialogs_.warning(
        QStringLiteral("For å gjera endringar på ein utøvar så må du først sletta siste "
                       "riv på utøvaren!"));
}
