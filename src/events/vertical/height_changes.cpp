// Changing the current height and one athlete's start height.
#include "events/vertical/derived.h"
#include "events/vertical/height_plan.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

namespace {

// Exactly one group and no mark in it. Any mark, or a second group such as one a pass adds, counts
// as having jumped.
bool ikkjeHoppa(const Table &tabell, int rad) {
    const QList<HoppGruppe> grupper = lesSerie(serieAv(tabell, rad));
    return grupper.size() == 1 && grupper.first().merke.isEmpty();
}

} // namespace

// From just above the height before the current one, never below the plan's
// first height.
Hoydegrenser VerticalEngine::endreHoydeGrenser() const {
    const Hoydeplan plan = lesHoydeplan(plan_);
    // For example, current height 130 with step 5 and plan starting at 120 gives a minimum of 126;
    // if the plan starts at 128, the minimum is 128. The qMin keeps the current height itself
    // always allowed, and heights go up to 700.
    int minst = qMax(hoyde_ - steg_ + 1, 1);
    if (plan.gyldig())
        minst = qMax(minst, plan.hoyder.first());
    return {qMin(minst, hoyde_), 700, hoyde_};
}

bool VerticalEngine::endreHopphoyde(int nyHoyde) {
    const JournalCause cause(JournalHow::barPlan);
    const Hoydegrenser g = endreHoydeGrenser();
    if (!endreHopphoydePaa() || nyHoyde < g.minst || nyHoyde > g.mest)
        return false;
    const int h = hoyde_;
    // The waiting group at the current height moves; an athlete who has not
    // jumped yet waits at the new height whatever his own start height was.
    const auto bytt = [&](int rad) {
        if (rad < 1)
            return;
        QList<HoppGruppe> grupper = lesSerie(serieAv(tabell_, rad));
        // The series is read before this check, so an athlete without marks loses any groups he
        // had and is rebuilt with one waiting group, renamed just below.
        if (!HarMerke(serieAv(tabell_, rad)))
            grupper = {HoppGruppe{QString::number(h), {}}};
        // Only the first empty group at h is renamed. A group at h that already holds marks stays
        // where it is.
        for (HoppGruppe &gr : grupper)
            if (gr.hoydeTal() == h && gr.merke.isEmpty()) {
                gr.hoyde = QString::number(nyHoyde);
                break;
            }
        settSerie(rad, skrivSerie(grupper));
    };
    taBackup();
    // In secretariat mode only the cursor's row is changed; otherwise every athlete whose result
    // is still empty.
    if (sekretariat_) {
        bytt(cursor_.Skalhoppenr);
    } else {
        for (int r = 1; r < tabell_.rowCount(); ++r)
            if (erAktiv(tabell_, r))
                bytt(r);
    }
    planFolgd_ = false;
    // steg_ grows by the move, so nyHoyde - steg_ still gives the height before. For example, 130
    // with step 5 moved to 132 gives step 7, still from 125.
    steg_ = nyHoyde - h + steg_;
    finnHoppar();
    LagreTilDisk();
    return true;
}

bool VerticalEngine::starthoydeKanEndrast(int rad) const {
    return !ferdig_ && rad >= 1 && rad < tabell_.rowCount() && ikkjeHoppa(tabell_, rad);
}

bool VerticalEngine::startEndreStarthoyde(int rad) {
    if (!starthoydeKanEndrast(rad))
        return false;
    // The row is only selected; left, right, up and down in piltast then act on it.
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
    // A missing or unreadable first height is taken as 100.
    return ok ? t : 100;
}

} // namespace

bool VerticalEngine::hevStarthoyde() {
    const JournalCause cause(JournalHow::barPlan);
    const int rad = cursor_.Skalhoppenr;
    if (modus_ != Modus::Endre_hoyde_modus || !ikkjeHoppa(tabell_, rad))
        return false;
    const int t = starthoydaAv(tabell_, rad);
    // With plan "120,125,130 +3": a start of 125 goes to 130, 130 goes to 133, and 110, below the
    // plan, goes up by the first step to 115. An invalid plan changes nothing.
    const std::optional<int> steg = planStegEtter(lesHoydeplan(plan_), t);
    if (!steg)
        return false;
    taBackup();
    // The series is rebuilt from empty, so the row ends with one waiting group at the new height.
    settSerie(rad, leggTilGruppe(QString(), t + *steg));
    LagreTilDisk();
    return true;
}

bool VerticalEngine::senkStarthoyde() {
    const JournalCause cause(JournalHow::barPlan);
    const int rad = cursor_.Skalhoppenr;
    if (modus_ != Modus::Endre_hoyde_modus || !ikkjeHoppa(tabell_, rad))
        return false;
    const int t = starthoydaAv(tabell_, rad);
    const Hoydeplan plan = lesHoydeplan(plan_);
    const std::optional<int> steg = planStegUnder(plan, t);
    // With the same plan, 125 goes to 120 and 120 goes to 115, but never to 0 or below.
    if (!steg || t - *steg <= 0)
        return false;
    const int ny = t - *steg;
    // Once anyone has a mark, only the secretariat may put a start height below the current
    // height.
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
    // The search starts at the neighbouring row and stops at row 1 or the last row. When nothing
    // is found, the cursor stays.
    for (int r = cursor_.Skalhoppenr + retning; r >= 1 && r < tabell_.rowCount(); r += retning)
        if (ikkjeHoppa(tabell_, r)) {
            cursor_.Skalhoppenr = r;
            return;
        }
}
