#pragma once

#include "events/running/running_settings.h"
#include "store/random.h"
#include "store/status.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <functional>

// The heat organiser of a running folder with lanes: seeding into heats and
// lanes, heats made and changed by hand, the results of every heat taken in,
// the final chosen and its results, the event's result for a direct final.
// The running table (27 columns) is the whole state besides the three
// settings; the engine keeps only the selected heat and the heats made by hand
// that nobody runs in yet. Every change is handed to the saver at once.
class RunningEngine {
  public:
    // Writes the table and the settings into the folder file.
    using Lagrar = std::function<Status(const Table &tabell, const Lopsinnstillingar &oppsett)>;

    RunningEngine(UserDialogs &dialogs, Random &random, Lagrar lagrar);

    void settLagrar(Lagrar lagrar) { lagrar_ = std::move(lagrar); }
    // A folder opened: its running table and settings; activates.
    void lastInn(const Table &tabell, const Lopsinnstillingar &oppsett);
    // Recomputes the choices from the table; for a finished direct final the
    // overall ranking gives every runner's placing and result, otherwise
    // placings and results are cleared.
    void aktiver();

    const Table &tabell() const { return tabell_; }
    const Lopsinnstillingar &oppsett() const { return oppsett_; }

    // Derived from the table.
    bool Blanda_klasse() const;
    QString Felles_Klasse() const;
    bool Aarsbeste_registrert() const;
    bool Forsoksrunde_Oppretta() const;
    bool Forsoksrunde_Starta() const;
    bool Forsoksrunde_Ferdig() const;
    bool Finalerunde_Oppretta() const;
    bool Finalerunde_Starta() const;
    bool Finalerunde_Ferdig() const;
    bool Alle_er_seeda() const;
    bool OvelseErFerdig() const;

    // The set-up choice ("Direkte finale" alone with mixed classes or fewer
    // athletes than lanes) and the rule choice (empty unless both set-ups are
    // offered).
    QStringList oppsettval() const;
    QStringList regelval() const;
    // Why "Forsøksheat - Finale" is not offered (empty when it is).
    QString utanForsoksheatGrunn() const;

    // Which controls are enabled.
    bool seedingPaa() const;
    bool opprettHeatPaa() const;
    bool oppsettPaa() const; // set-up and lane count
    bool registrerHeatPaa() const;
    bool skrivUtHeatfordelingPaa() const { return Forsoksrunde_Oppretta(); }
    bool skrivUtResultatForsokPaa() const { return Forsoksrunde_Ferdig(); }
    bool regelPaa() const; // rule choice and "Opprett finaleheat"
    bool registrerFinalePaa() const;
    bool skrivUtResultatFinalePaa() const { return Finalerunde_Ferdig(); }

    // Caption of the first round's result button by the set-up.
    QString registrerHeatTekst() const;

    // Changes of the settings; false (nothing changed) while not enabled.
    bool settHeatoppsett(int indeks);
    bool settAntalBanar(int antal);
    bool settFinaleuttak(int indeks);

    // "Seeding av heat"; false when not enabled.
    bool Seeding_av_heat();
    // "Opprett heat": a new empty heat, selected; its name (empty when not enabled).
    QString Opprett_nytt_heat();

    // The heat list, the selected heat and its lanes (entry k: the row in lane
    // k+1, 0 for none). A heat that cannot be shown gives "Feil ved innlesning".
    QStringList heatliste() const;
    QString valtHeat() const { return valtHeat_; }
    void velHeat(const QString &heat) { valtHeat_ = heat; }
    Result<QList<int>> banerIValtHeat();
    // Rows without a first-round heat, in table order.
    QList<int> utanHeat() const;

    // Drag and drop while the first round is not finished: within the selected
    // heat (`til` 0 for a new last lane), into it from the athletes without
    // heat (`bane` 0 for empty space), and out of it. A drop that would leave
    // two athletes in one lane is refused with a message.
    bool bytBane(int fra, int til);
    bool leggInnIHeat(const QList<int> &rader, int bane);
    bool taUtAvHeat(const QList<int> &baner);

    // Time entry of the selected heat and of the final: the heat table handed
    // out, and the results taken back, activated and saved (ignored while the
    // round's result button is not enabled).
    Result<Table> heattabell();
    void registrerHeat(const Table &heattabell);
    Result<Table> finaletabell();
    void registrerFinale(const Table &heattabell);

    // Season bests: the table of the season-best window (start number, class,
    // first name, last name, birth year, club, season best in the time column
    // of a heat table), class by class in text order without regard to case,
    // and the season bests taken back, activated and saved.
    Table aarsbestetabell() const;
    void registrerAarsbeste(const Table &aarsbestetabell);

    // "Opprett finaleheat" with the chosen rule; false when not enabled.
    bool Opprett_finaleheat();
    // The lanes of the final (entry k: the row in lane k+1).
    Result<QList<int>> finalebaner();

    // The table put in heat order or final order for a print of results; the
    // new order is kept and saved.
    void Sorter_heatrekkefolge();
    void Sorter_finalerekkefolge();

    // Writes the folder; a failure is shown and returned.
    Status LagreTilDisk();

  private:
    bool flytt(const std::function<Status(Table &)> &gjer);
    Result<QList<int>> vist(Result<QList<int>> baner);
    Result<Table> vist(Result<Table> tabell);
    bool begge() const { return oppsettval().size() > 1; }

    UserDialogs &dialogs_;
    Random &random_;
    Lagrar lagrar_;

    Table tabell_;
    Lopsinnstillingar oppsett_;
    QStringList tommeHeat_;
    QString valtHeat_;
};
