#pragma once

#include <QList>
#include <QString>
#include <array>

enum class Hoppoevelse { Hoyde, HoydeUtenTillop, Stav };

// Suggested start height in cm for the youngest athlete's age (clamped into
// 10..19), girls or boys, and the event.
int foreslaattStarthoyde(int alder, bool jente, Hoppoevelse oevelse);

// The model behind "Sett hopphøyder": a start height and up to four stages,
// each raising the bar by a step of 2..20 cm, the steps falling from stage to
// stage. Stage 0 is always on; the last stage that is on is open and its step
// is the plan's final raise. Stages are numbered 0..3 here.
class HoydeplanDialog {
  public:
    static constexpr int AntalSteg = 4;

    // Defaults: steps 5, 4, 3, 2, each end one step above its start, one open stage.
    void settStandard(int starthoyde);
    // Fills the stages from a plan text; false when it is not a plan.
    bool Les_inn_hopphoeyder_fra_fil(const QString &plan);
    // The plan text the stages give, e.g. "120,125,130 +3".
    QString Lag_hopp_hoeydeliste() const;

    int starthoyde() const { return start_; }
    int fra(int steg) const { return steg == 0 ? start_ : stages_[steg - 1].til; }
    int til(int steg) const { return stages_[steg].til; }
    int steg(int steg) const { return stages_[steg].steg; }
    bool aktiv(int steg) const { return steg == 0 || stages_[steg].aktiv; }
    // The stage ends where the next one begins (the next stage is on).
    bool harSlutt(int steg) const { return steg + 1 < AntalSteg && aktiv(steg + 1); }
    QList<int> stegval(int steg) const;

    // Spin button of the start height: moves every stage end along.
    void endreStarthoyde(int endring);
    // Spin button of a stage end (stages 0..2): one step up or down, the later
    // ends moving along; false when down would reach the stage's start.
    bool flyttSlutt(int steg, bool opp);
    // A typed stage end (stages 0..2), taken as the nearest end the spin button
    // reaches (the start + a whole number of steps); the later ends move along.
    // False, and nothing changed, when that end would not lie above the start.
    bool settSlutt(int steg, int til);
    // Another step for a stage: it keeps its number of steps.
    void velgSteg(int steg, int nyttSteg);
    // Check box of stages 1..3; false when the stage cannot be switched on.
    bool settAktiv(int steg, bool paa);

  private:
    struct Steg {
        bool aktiv = false;
        int steg = 2;
        int til = 0;
    };
    void flyttSeinareSlutt(int etter, int endring);
    void rettSlutt();
    void byggStegval(int fraSteg);

    int start_ = 0;
    std::array<Steg, AntalSteg> stages_{};
};
