// Corrections in correction mode: a mark over a recorded attempt, deleting
// the last mark, and reopening a finished competition.
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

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

// Out at his third failure in a row: a pass or a waiting height after it goes.
void kuttEtterTreRiv(QList<HoppGruppe> &grupper) {
    int riv = 0;
    for (int i = 0; i < grupper.size(); ++i)
        for (int f = 0; f < grupper[i].merke.size(); ++f) {
            const QChar m = grupper[i].merke[f];
            riv = m == X ? riv + 1 : m == O ? 0 : riv;
            if (riv == 3) {
                grupper[i].merke.truncate(f + 1);
                grupper = grupper.mid(0, i + 1);
                return;
            }
        }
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
    const int neste = hoyde_ + stegEtter(hoyde_);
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
    } else if (k == Pass && f == 0 && i == grupper.size() - 1) {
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
// in a row, which no competition can give. A clearance or pass in the last
// group opens the next height; three failures in a row put the athlete out;
// an athlete who has left the competition keeps the result his series gives.
void VerticalEngine::brukRetting(int rad, QList<HoppGruppe> grupper, QString resultat) {
    if (MerkeEtterTreRiv(skrivSerie(grupper))) {
        dialogs_.error(QStringLiteral("Uloveleg antal riv på rad!!"));
        return;
    }
    if (omhoppStart(grupper) < 0 && !grupper.isEmpty() && !grupper.last().merke.isEmpty() &&
        klartEllerPass(grupper.last().merke.back())) {
        const int h = grupper.last().hoydeTal();
        grupper << HoppGruppe{QString::number(h + stegEtter(h)), {}};
    }
    if (omhoppStart(grupper) < 0)
        kuttEtterTreRiv(grupper);
    const QString serie = skrivSerie(grupper);
    if (TreRivPaaRad(serie) || (!resultat.isEmpty() && resultat != QLatin1String("DNS")))
        resultat = resultatVedUte(serie);
    taBackup();
    settSerie(rad, serie);
    tabell_.setCell(rad, FieldColumn::Resultat, resultat);
}

// The cursor stands above the current height: he passes the height he waits at.
void VerticalEngine::rettingSeinare(QChar k, const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    if (k != Pass || cursor_.ForsokNr != 0 || !grupper.last().merke.isEmpty() ||
        cursor_.Omganger_hoppa != grupper.size())
        return;
    taBackup();
    int hogaste = 0;
    for (const HoppGruppe &g : lesSerie(serie))
        hogaste = qMax(hogaste, g.hoydeTal());
    settSerie(cursor_.Skalhoppenr,
              leggTilGruppe(leggTilMerke(serie, Pass), hogaste + stegEtter(hogaste)));
}
void VerticalEngine::slettSisteMerke() {
    const JournalCause cause(JournalHow::deletion);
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
    const QString serie = skrivSerie(grupper.mid(0, siste + 1));
    settSerie(rad, serie);
    // Back in, unless three failures in a row remain.
    tabell_.setCell(rad, FieldColumn::Resultat,
                    TreRivPaaRad(serie) ? resultatVedUte(serie) : QString());
    oppdaterHoyde();
    etterTast(true);
}
void VerticalEngine::Redigerstartmappe1Click() {
    const JournalCause cause(JournalHow::edit);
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

void VerticalEngine::settTilbakeSerie(int rad, const QString &serie) {
    const JournalCause cause(JournalHow::restore);
    if (rad < 1 || rad >= tabell_.rowCount())
        return;
    brukRetting(rad, lesSerie(serie), tabell_.cell(rad, FieldColumn::Resultat));
    oppdaterHoyde();
    etterTast(true);
}
