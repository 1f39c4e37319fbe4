/*
 * Suggests a start height from tables by age, girl or boy, and event, and keeps the plan dialog's
 * stages: a start height, then stages that each have an active flag, a raise and an end, each
 * starting where the one before ends. Edits change the start, a step or an end and shift every
 * later end by the same amount through flyttSeinareSlutt, which runs rettSlutt to put ends back on
 * whole steps. Les_inn_hopphoeyder_fra_fil turns stored plan text into stages, and
 * Lag_hopp_hoeydeliste turns stages back into that text.
 */
#include "events/vertical/height_plan_dialog.h"

#include "events/vertical/height_plan.h"

#include <QStringList>

int foreslaattStarthoyde(int alder, bool jente, Hoppoevelse oevelse) {
    static const int gutar[3][10] = {{90, 100, 110, 120, 130, 140, 150, 155, 160, 165},
                                     {65, 75, 85, 95, 105, 110, 115, 120, 125, 125},
                                     {120, 150, 180, 210, 240, 270, 300, 325, 350, 370}};
    static const int jenter[3][10] = {{85, 95, 105, 115, 120, 125, 125, 130, 130, 135},
                                      {65, 75, 85, 95, 100, 105, 105, 105, 110, 110},
                                      {110, 130, 150, 180, 210, 225, 240, 250, 260, 270}};
    // Ages are clamped to 10..19, so 8 reads column 0 and 25 reads column 9. The event's enum
    // value picks the table row.
    const int kolonne = qBound(10, alder, 19) - 10;
    const int rad = int(oevelse);
    return jente ? jenter[rad][kolonne] : gutar[rad][kolonne];
}

void HoydeplanDialog::settStandard(int starthoyde) {
    start_ = starthoyde;
    int h = starthoyde;
    const int steg[AntalSteg] = {5, 4, 3, 2};
    for (int i = 0; i < AntalSteg; ++i) {
        h += steg[i];
        // Only stage 0 is switched on. From start 120, the ends come out as 125, 129, 132 and 134
        // before rettSlutt adjusts them.
        stages_[i] = {i == 0, steg[i], h};
    }
    rettSlutt();
}

bool HoydeplanDialog::Les_inn_hopphoeyder_fra_fil(const QString &tekst) {
    const Hoydeplan plan = lesHoydeplan(tekst);
    if (!plan.gyldig())
        return false;
    start_ = plan.hoyder.first();
    int antal = 0;
    int i = 0;
    // Each run of equal steps becomes a closed stage ending at the run's last height. For
    // "120,125,130,133,136 +2" this gives {5, 130} and {3, 136}, and then an open stage {2, 138}.
    // With "+3" instead, the second run is the open stage: {5, 130} and then {3, 133}. At most
    // AntalSteg - 1 closed stages are made, so the open one always has a place.
    while (i + 1 < plan.hoyder.size() && antal < AntalSteg - 1) {
        const int steg = plan.hoyder[i + 1] - plan.hoyder[i];
        int j = i + 1;
        while (j + 1 < plan.hoyder.size() && plan.hoyder[j + 1] - plan.hoyder[j] == steg)
            ++j;
        if (j + 1 == plan.hoyder.size() && steg == plan.sluttSteg)
            break; // the last run continues with the final raise: it is the open stage
        stages_[antal++] = {true, steg, plan.hoyder[j]};
        i = j;
    }
    const int open = plan.hoyder[i];
    stages_[antal] = {true, plan.sluttSteg, open + plan.sluttSteg};
    for (int k = antal + 1; k < AntalSteg; ++k)
        stages_[k].aktiv = false;
    rettSlutt();
    return true;
}

QString HoydeplanDialog::Lag_hopp_hoeydeliste() const {
    QStringList hoyder{QString::number(start_)};
    int h = start_;
    int sluttSteg = stages_[0].steg;
    // When stage 0 has no end, the list is the start height and three more at stage 0's step, for
    // example "120,125,130,135 +5".
    if (!harSlutt(0)) {
        for (int k = 0; k < 3; ++k)
            hoyder << QString::number(h += sluttSteg);
    } else {
        // Each active stage with an end adds its whole steps. The first active stage without an
        // end supplies the final raise; otherwise the last stage walked does.
        for (int s = 0; s < AntalSteg && aktiv(s); ++s) {
            sluttSteg = stages_[s].steg;
            if (!harSlutt(s))
                break;
            for (int k = (til(s) - fra(s)) / stages_[s].steg; k > 0; --k)
                hoyder << QString::number(h += stages_[s].steg);
        }
    }
    return hoyder.join(QLatin1Char(',')) + QStringLiteral(" +") + QString::number(sluttSteg);
}

QList<int> HoydeplanDialog::stegval(int steg) const {
    // Choices run from 2 up to, but not including, the previous stage's step, and at most 20. A
    // previous step of 4 gives {2, 3}; a previous step of 2 gives none, so that stage cannot be
    // switched on.
    const int over = steg == 0 ? 21 : stages_[steg - 1].steg;
    QList<int> val;
    for (int s = 2; s < over && s <= 20; ++s)
        val << s;
    return val;
}

void HoydeplanDialog::endreStarthoyde(int endring) {
    start_ += endring;
    // Passing -1 shifts every stage's end, stage 0 included.
    flyttSeinareSlutt(-1, endring);
}

bool HoydeplanDialog::flyttSlutt(int steg, bool opp) {
    const int s = stages_[steg].steg;
    // Lowering is refused while only one step remains. The move is one step, and it shifts this
    // stage's end and every later one.
    if (!opp && fra(steg) + s >= til(steg))
        return false;
    flyttSeinareSlutt(steg - 1, opp ? s : -s);
    return true;
}

bool HoydeplanDialog::settSlutt(int steg, int til) {
    const int s = stages_[steg].steg;
    // Rounds to the nearest whole number of steps: from 120 with step 5, an end of 132 gives (12 +
    // 2) / 5 = 2, so the end is 130.
    const int antal = (til - fra(steg) + s / 2) / s;
    if (til <= fra(steg) || antal < 1)
        return false;
    flyttSeinareSlutt(steg - 1, fra(steg) + antal * s - stages_[steg].til);
    return true;
}

void HoydeplanDialog::velgSteg(int steg, int nyttSteg) {
    Steg &st = stages_[steg];
    // Keeps the number of steps: from 120 to 130 with step 5 is 2 steps, so a new step of 4 ends
    // at 128 and later ends move down by 2. Later stages then get their choices checked again.
    const int antal = (st.til - fra(steg)) / st.steg;
    const int nyttTil = fra(steg) + antal * nyttSteg;
    st.steg = nyttSteg;
    flyttSeinareSlutt(steg - 1, nyttTil - st.til);
    byggStegval(steg + 1);
    rettSlutt();
}

bool HoydeplanDialog::settAktiv(int steg, bool paa) {
    // Stage 0 cannot be switched off: switching it on is accepted, switching it off is refused.
    if (steg == 0)
        return paa;
    if (!paa) {
        // Switching a stage off also switches off every stage after it.
        for (int s = steg; s < AntalSteg; ++s)
            stages_[s].aktiv = false;
        rettSlutt();
        return true;
    }
    if (!aktiv(steg - 1) || stegval(steg).isEmpty())
        return false;
    stages_[steg].aktiv = true;
    byggStegval(steg);
    rettSlutt();
    return true;
}

void HoydeplanDialog::flyttSeinareSlutt(int etter, int endring) {
    for (int s = etter + 1; s < AntalSteg; ++s)
        stages_[s].til += endring;
    rettSlutt();
}

// Each stage starts where the one before ends. A stage with an end keeps its
// number of steps, at least one, so its end lies above its start; an open or
// unused stage ends one step above its start, so that switching the next stage
// on gives this one a real end.
void HoydeplanDialog::rettSlutt() {
    // The stages are fixed in order, because each fra(s) depends on the end that was just fixed
    // for the stage before.
    for (int s = 0; s < AntalSteg; ++s) {
        Steg &st = stages_[s];
        const int antal = aktiv(s) && harSlutt(s) ? qMax(1, (st.til - fra(s)) / st.steg) : 1;
        st.til = fra(s) + antal * st.steg;
    }
}

void HoydeplanDialog::byggStegval(int fraSteg) {
    // A stage with no step left to choose is switched off, together with the stages after it. A
    // step that is no longer allowed becomes the largest one that is.
    for (int s = qMax(fraSteg, 1); s < AntalSteg; ++s) {
        const QList<int> val = stegval(s);
        if (val.isEmpty()) {
            settAktiv(s, false);
            return;
        }
        if (!val.contains(stages_[s].steg))
            stages_[s].steg = val.last();
    }
}
