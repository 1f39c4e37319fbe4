#pragma once

#include "events/card/card_menu.h"
#include "events/field/attempt_order.h"
#include "events/field/field_placing.h"
#include "store/status.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <functional>
#include <optional>

// The competition of one horizontal-jump or throw folder (long and triple jump,
// shot, discus, hammer, javelin, the balls, ...). The table is the whole state:
// athletes in jumping order, six attempts "mark(wind)" in the attempt column.
// The engine keeps the cursor (row and attempt number) and the options;
// everything else is derived from the table. Every stored attempt is handed to
// the saver at once.
class HorizontalEngine {
  public:
    // Writes the table and the wind flag (`Noterevind`) into the folder file.
    using Lagrar = std::function<Status(const Table &tabell, bool noterevind)>;

    HorizontalEngine(UserDialogs &dialogs, Lagrar lagrar);
    void settLagrar(Lagrar lagrar) { lagrar_ = std::move(lagrar); }

    // A folder opened: its table, its wind flag, the event name and whether the
    // meet is held outdoors; activates. The competition counts as finished when
    // every athlete has a result (the folder's finished mark).
    void lastInn(const Table &tabell, bool noterevind, const QString &oevelse, bool utandors);
    // Options set by the event, the due attempt found from the table.
    void aktiver();

    const Table &tabell() const { return tabell_; }
    QString oevelse() const { return oevelse_; }

    // Cursor: the row due and his attempt number (1..6, 7 when all are done).
    int SkalHoppeNummer() const { return cursor_.SkalHoppeNummer; }
    int Omgangnummer() const { return cursor_.Omgangnummer; }
    // An attempt is due (the entry fields are shown on it): the competition
    // runs, the attempt number is at most 6 and the row is an athlete who started.
    bool harForsokTilgode() const;
    // The row of the attempt after the due one (who gets ready), 0 when none.
    int Gjerklarnr() const;
    // The stored mark and wind of the due attempt, and the sign its wind starts with.
    QString lagraMerke() const;
    QString lagraVind() const;
    QChar vindforteikn() const;

    // The result list has been made; nothing can be entered.
    bool OvelseErFerdig() const { return ferdig_; }
    // Derived from the table.
    bool Blanda_klasse() const;
    // The final rounds are reached: the next attempt to begin is above 3.
    bool RadioButton_Finaleomganger() const;
    // Rows in the final: the athletes without result in the final rounds, else all.
    int Til_finalen() const;

    // Which menu items are enabled.
    bool klargjerFinalePaa() const;
    bool lagResultatlistePaa() const { return !OvelseErFerdig(); }
    bool redigerResultatlistePaa() const { return OvelseErFerdig(); }

    // Options of the "Innstillinger" menu.
    bool vindSynleg() const;
    bool Noterevind() const { return noterevind_; }
    // Wind is stored with the marks: "Notere vind" shown and on.
    bool vindNotert() const { return vindSynleg() && noterevind_; }
    void settNoterevind(bool paa);
    bool over10Synleg() const;
    bool Over10meter() const { return over10_; }
    void settOver10meter(bool paa);
    bool sekretariatModus() const { return sekretariat_; }
    void settSekretariatModus(bool paa) { sekretariat_ = paa; }
    bool MedvindDefault = true;

    // The question to ask before a typed mark and wind are stored in the due
    // attempt: a mark outside what the athlete's class plausibly does in the
    // event ("12,40 i kule for J-14 — er du sikker?"), or a wind (in tenths)
    // beyond 9,9. Empty when there is nothing to ask.
    QString plausibilitetsSporsmal(const QString &merke, const QString &vind,
                                   int vindTidelar) const;
    // Enter: stores the typed mark and wind into the due attempt (an empty mark
    // clears it), goes on and saves. Then the first attempt without a mark is
    // due: after a correction the one that was due before it.
    void Register_hopp_Gaa_Til_Neste(const QString &merke, const QString &vind);
    // "D"/"X": a foul; the minus key: a pass. Both go on and save.
    void UgyldigHopp();
    void Sto_over();
    // Down and Up.
    void GaaTilNesteHopper();
    void GaaTilForjeHopper();
    // A click on attempt `nr` (1..6) of a card makes it due, to correct it.
    bool klikkForsok(int rad, int nr);
    // Esc: back from a correction to the attempt that was due before it.
    void tilbakeTilTilgode();
    // "S": the athlete with the start number becomes due (messages otherwise).
    bool sokStartnummer(const QString &startnummer);

    // Pop-up menu of a card.
    CardMenu cardMenu(int rad) const;
    QString cardMenuText(int rad) const;
    void avbrytKonkuransen(int rad);
    void opphevAvbruttKonkuranse(int rad);
    // The note of a card.
    void settNotat(int rad, const QString &tekst);

    // "Klargjer for finaleomganger" with the choice of the "Finaleomganger" dialog.
    bool Klargjerforfinaleomganger1Click(const Finaleval &val);
    // "Lag resultatliste": asks, then results and placings; true when made.
    bool Finnplassering1Click();
    // "Rediger resultatliste": the competition runs again.
    bool Redigerresultatliste1Click();

    // "Set tilbake denne verdien": the athlete's attempts as they stood before, put back
    // as a correction is: the cut to the final rounds is made again while no final
    // attempt is taken, the athletes left out of the final are ranked again, and a result
    // list already made is made again. Then the first attempt not taken is due and the
    // folder is saved.
    void settTilbakeSerie(int rad, const QString &serie);

    // Writes the folder; a failure is shown and returned.
    Status LagreTilDisk();

  private:
    void registrer(const QString &merke, const QString &vind);
    void varsleOmFinalistar(const QStringList &foer);
    void startRetting();
    void etterRegistrering();
    void plasserUtanforFinalenPaaNytt();
    bool klargjerFinalenPaaNytt();
    bool erRad(int rad) const { return rad >= 1 && rad < tabell_.rowCount(); }
    QString serie(int rad) const;
    QString sitertNamn(int rad) const;
    Forsoksplass forsteMedFraa(Forsoksplass p) const;

    UserDialogs &dialogs_;
    Lagrar lagrar_;

    Table tabell_;
    QString oevelse_;
    bool utandors_ = true;
    Forsoksplass cursor_;
    bool noterevind_ = false;
    bool over10_ = false;
    bool sekretariat_ = false;
    bool ferdig_ = false;
    // The choice the final rounds were prepared with, while they are.
    std::optional<Finaleval> finale_;
    // The attempt that was due when a correction began (a click, Up or "S").
    std::optional<Forsoksplass> tilgode_;
};
