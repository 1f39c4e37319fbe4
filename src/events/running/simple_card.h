#pragma once

#include "store/status.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <QString>
#include <functional>
#include <optional>

// The simple running card: six runs per runner, a time typed for each, runner
// by runner through a round and round by round; then the runners of each
// class ranked by their best time. The run series in the attempt column is
// six groups "time()" (the wind always empty); a time is empty (not run),
// "-" (no valid time) or a time text as typed ("12,34", "1:05.20").

// Runs per runner.
constexpr int AntalLop = 6;

// The duration of a time in hundredths of a second: hours and minutes before
// the colons, then seconds and the fraction at "," or ".". Nothing when the
// time cannot be read (empty, "-", or a part without digits such as "1:.").
std::optional<long long> Varigheit(const QString &tid);
// A time counts when its duration can be read.
bool ErGyldigTid(const QString &tid);
// A typed time as it is stored: "-" for a text beginning with "-", for an
// empty one and for one without digits; otherwise without blanks, without a
// leading "0" before a single digit and the comma, "0" before a leading
// comma and two digits after a comma ("05,2" gives "5,20").
QString NormaliserTid(const QString &tekst);
// The best (shortest) valid time of a series, or "-" when there is none.
QString BesteTid(const QString &serie);

// Result order of rows 1..N: classes in descending text order; within a class
// with places the best times first (then the second best, …); runners without
// a valid time below those with one; classes without places, and runners
// who tie, keep their table order. Then results and places per class.
void SorterOgPlasserTestLop(Table &tabell);

// The running of one folder: the table is the state, the cursor (row due and
// round) and the finished mark are kept here.
class TestLopEngine {
  public:
    // Writes the table into the folder file.
    using Lagrar = std::function<Status(const Table &tabell)>;

    TestLopEngine(UserDialogs &dialogs, Lagrar lagrar);
    void settLagrar(Lagrar lagrar) { lagrar_ = std::move(lagrar); }

    // A folder opened: its table and its finished mark; the start position found.
    void lastInn(const Table &tabell, bool ferdig);
    const Table &tabell() const { return tabell_; }

    int SkalLoepeNummer() const { return rad_; }
    int Omgangnummer() const { return omgang_; }
    bool OvelseErFerdig() const { return ferdig_; }
    // A run is due: the event runs, the round is at most 6 and there are runners.
    bool harLopTilgode() const;
    // The stored time of the run due.
    QString lagraTid() const;

    // Enter: stores the typed time (an empty field stores "-"), moves on past
    // runs that hold a time, finishes after round 6, and saves.
    void Register_loep_og_gaa_til_neste(const QString &tekst);
    // Down and Up.
    void GaaTilNesteLoep();
    void GaaTilForjeLoep();
    // A click on run `nr` (1..6) of a runner's card makes it due.
    bool klikkLoep(int rad, int nr);
    void settNotat(int rad, const QString &tekst);

    // "Lag resultatliste": asks, then results and places; true when made.
    bool Finnplassering1Click();
    // "Rediger resultatliste": the event runs again, results and places emptied.
    bool Redigerresultatliste1Click();

    Status LagreTilDisk();

  private:
    int siste() const { return tabell_.rowCount() - 1; }
    QString tidAv(int rad, int nr) const;
    void gaaTilNeste();
    void avslutt();

    UserDialogs &dialogs_;
    Lagrar lagrar_;
    Table tabell_;
    int rad_ = 1;
    int omgang_ = 1;
    bool ferdig_ = false;
};
