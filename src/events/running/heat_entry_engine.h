#pragma once

#include "events/card/wind_entry.h"
#include "events/running/time_typing.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <QStringList>

// Keys of the time field.
enum class Tidstast { Enter, Opp, Ned, Esc, Slett, D, S, F, Q };

// Cards per page of the time-entry window for its client height.
int KortPerSide(int klienthoyde, int sideknapphoyde);

// The time entry of one heat: a time (or "DNS", "DNF", "DQ") for every runner,
// the heat's wind and the places. The heat table (see heat_table.h) is the
// whole state; the engine keeps the current runner, the mask mode and what the
// time, wind and place editors show. Texts come in as the masked editors show
// them (blanks for positions not typed) and are stored in the forms the
// running table keeps. The opener takes the table back when the window closes.
class HeatEntryEngine {
  public:
    // `tidsskilje`: the system's time separator, written between minutes and
    // seconds when a 300 or 400 m time typed in seconds is stored.
    explicit HeatEntryEngine(UserDialogs &dialogs, QChar tidsskilje = u'.');

    // A heat handed in: its table, the event name and whether the meet is
    // held outdoors; the first runner is current, the editors hidden.
    void lastInn(const Table &heattabell, const QString &oevelse, bool utandors);
    // Season bests instead of a heat: the time column holds each athlete's
    // season best; no wind, no places and no "DNS", "DNF" or "DQ".
    void lastInnAarsbeste(const Table &tabell, const QString &oevelse);
    bool aarsbeste() const { return aarsbeste_; }
    const Table &tabell() const { return tabell_; }
    UserDialogs &dialogar() const { return dialogs_; }

    int LoeperNummer() const { return loepar_; }
    int Input_maske_modus() const { return modus_; }
    bool manuellTid() const { return manuell_; }
    bool vindMaalast() const { return vindMaalast_; }
    bool redigerInntastingPaa() const { return redigerPaa_; }

    // The editors: shown or not, text and mask. The time editor shows the
    // stored time of the runner until a key is typed, then what is typed in
    // the mask it needs.
    bool tidsfeltSynleg() const { return tidsfeltSynleg_; }
    QString tidsfelt() const;
    QString tidsmaske() const;
    // Something typed that is not stored yet.
    bool harUlagraTid() const {
        return tidsfeltSynleg_ && endra_ && (!skriving_.isEmpty() || !kode_.isEmpty());
    }
    bool vindfeltSynleg() const { return vindfeltSynleg_; }
    // The wind editor as shown: its sign and what was typed ("+1,2", "-").
    QString vindfelt() const { return vind_.shown(); }
    // The row whose place chooser is open (0: closed) and its choices.
    int plassvalRad() const { return plassvalRad_; }
    QStringList plassval() const;

    // A digit or separator typed into the time editor: false when it fits no
    // mask (the reason is shown, nothing changes).
    bool skrivTeikn(QChar teikn);
    // The editor emptied, then `tekst` typed key by key.
    bool skriv(const QString &tekst);
    // A key in the time editor; false when the time was rejected ("Feilt
    // format på tida" shown, the editor keeps its text).
    bool tidTast(Tidstast tast);
    // The wind editor: "+" and "-" set the sign, digits and a typed comma the
    // wind (the first key of a new wind empties it); empty when taken, else why
    // it was refused. Digits are never shifted behind a comma nobody typed.
    QString vindTast(QChar tast);
    void vindBackspace();
    // Enter in the wind editor: the wind for the whole heat, after a question
    // when it is beyond what a wind can be; false when "Nei" keeps the editor.
    bool vindEnter();

    // Up or Down on the sheet while no editor is open: the previous or next
    // runner becomes current (Enter then opens his time).
    void velLoepar(int steg);
    // The runner due: the first without a time (0 when every runner has one).
    int ventar() const { return nesteUtanTid(0); }
    // What is typed, stored for the current runner before the window closes;
    // false when it cannot be (the reason shown).
    bool lagreFoerLukking();
    // The question asked before the window closes over a time not stored.
    QString ulagraSpoersmaal() const;

    // Clicks; each first checks the time editor (false when rejected).
    bool klikkTid(int rad);
    bool klikkPlass(int rad);
    bool klikkVind();
    bool klikkAnnan();
    // A place chosen in the open place chooser; Enter closes it.
    void velPlass(const QString &plass);
    void lukkPlassval() { plassvalRad_ = 0; }

    // "Forandre inntastingsmaske", "Manuell tid", "Rediger inntasting". Manual
    // timing belongs to the heat: it is on when the heat opens only when its
    // stored times are manual ones.
    void forandreInntastingsmaske();
    void settManuellTid(bool paa);
    void Rediger_inntasting();

    // Pages of cards.
    void settKortPerSide(int antal);
    int StartKortFra() const { return fra_; }
    int StartKortTil() const;
    bool sideOppPaa() const { return fra_ + perSide_ < tabell_.rowCount(); }
    bool sideNedPaa() const { return fra_ > 1; }
    bool sideOpp();
    bool sideNed();
    QString sideTekst() const;

  private:
    bool sjekk();
    bool trulegTid();
    QStringList maskar() const;
    void lagreTid();
    void lagreEditorar();
    void visLoepar(int rad);
    void flytt(int steg);
    int nesteOppteken(int fra, int steg) const;
    void etterAlleTider();
    void Finn_Plassering();
    QString heatetsVind() const;
    bool alleHarVind() const;
    void visVindfelt();
    void tomtTidsfelt();
    void nyMaske();
    int nesteUtanTid(int fra) const;

    UserDialogs &dialogs_;
    QChar skilje_;
    Table tabell_;
    QString oevelse_;
    int distanse_ = 0;
    bool aarsbeste_ = false;
    bool vindMaalast_ = false;
    int loepar_ = 1;
    int modus_ = 0;
    bool manuell_ = false;
    bool redigerPaa_ = false;
    bool tidsfeltSynleg_ = false;
    TimeTyping skriving_;
    QString kode_;       // "DNS", "DNF" or "DQ" chosen by its key
    bool endra_ = false; // the editor no longer shows the stored time
    bool vindfeltSynleg_ = false;
    // The wind typed, for every runner of the heat; false when an implausible
    // wind was not confirmed (nothing stored).
    bool lagreVind();

    WindEntry vind_;
    int plassvalRad_ = 0;
    int perSide_ = 1;
    int fra_ = 1;
};
