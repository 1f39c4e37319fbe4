#pragma once

#include "events/card/card_menu.h"
#include "events/vertical/height_plan_dialog.h"
#include "events/vertical/jump_order.h"
#include "events/vertical/series.h"
#include "store/clock.h"
#include "store/status.h"
#include "store/table.h"
#include "store/user_dialogs.h"

#include <functional>
#include <optional>

enum class Modus { Inntastingsmodus, Redigeringsmodus, Endre_hoyde_modus };

// What the window should do after a key press.
enum class Tastesvar { Ignorert, Registrert, Hjelp, OmhoppHjelp };

enum class Piltast { Venstre, Hogre, Opp, Ned };

// The number field of "Endre hopphøyde".
struct Hoydegrenser {
    int minst = 0;
    int mest = 700;
    int start = 0;
};

// The competition of one vertical-jump folder (high jump, standing high jump,
// pole vault). The table is the whole state: athletes in jumping order, the
// attempt series in the attempt column. The engine keeps the cursor, the mode
// and the few flags that cannot be read from the table; everything else is
// derived from the table after every change. Every recorded change is handed
// to the saver at once.
class VerticalEngine {
  public:
    // Writes the table and the plan text (`Oppflytting`) into the folder file.
    using Lagrar = std::function<Status(const Table &tabell, const QString &oppflytting)>;

    VerticalEngine(UserDialogs &dialogs, const Clock &klokke, Lagrar lagrar);
    // Another folder shown (a tab): its saver.
    void settLagrar(Lagrar lagrar) { lagrar_ = std::move(lagrar); }

    // A folder opened or switched to: its table, plan text and event; activates.
    void lastInn(const Table &tabell, const QString &oppflytting, Hoppoevelse oevelse);
    // Recomputes every flag from the table and finds the due athlete.
    void aktiver();

    const Table &tabell() const { return tabell_; }
    QString Edit_Flytte_Opp() const { return plan_; }
    QString Edit_Hoyder_hoppa_paa() const;
    // "Høyder det er hoppa på" of the "Hopphøyder" dialog: without the final ",".
    QString hoyderDetErHoppaPaa() const;
    Hoppoevelse oevelse() const { return oevelse_; }

    // Cursor: row, 1-based height group and 0-based attempt.
    int SkalHoppeNr() const { return cursor_.Skalhoppenr; }
    int Gjerklarnr() const { return cursor_.Gjerklarnr; }
    int Omgang() const { return cursor_.Omganger_hoppa; }
    int Forsok() const { return cursor_.ForsokNr; }
    Modus modus() const { return modus_; }
    // "Ola Nordmann hoppar" and "Kari Nordmann gjer seg klar" (empty when none).
    QString hopparLinje() const;
    QString gjerKlarLinje() const;

    int HoydenViHopperPaa() const { return hoyde_; }
    int FlyttOppInterval() const { return steg_; }
    bool NyHoyde() const { return nyHoyde_; }
    bool KonkuranseErStarta() const;
    bool KonkuranseErFerdig() const { return ferdig_; }
    bool OmhoppMode() const { return omhopp_; }
    bool Alle_Opp_hoyder_satt() const;
    bool HopphoyderAktiv() const { return planFolgd_; }
    int Alder() const;
    bool Jente() const;

    // Which menu items are enabled.
    bool settHopphoyderPaa() const { return !KonkuranseErStarta(); }
    bool endreHopphoydePaa() const;
    bool klargjerOmhoppPaa() const { return omhoppPaa_; }
    bool redigerStartmappePaa() const { return ferdig_; }
    bool angrePaa() const { return backup_.has_value(); }

    // Options of the "Innstillinger" menu.
    bool VarsleNyHoyde = false;
    bool sekretariatModus() const { return sekretariat_; }
    void settSekretariatModus(bool paa);

    // "Sett hopphøyder": the dialog model prepared from the plan or the defaults,
    // and applying it (every athlete waits at the start height).
    HoydeplanDialog opneHoydeplan() const;
    bool brukHoydeplan(const HoydeplanDialog &plan);

    // A character key ("o", "x", "-" and their substitutes; anything else asks for help).
    Tastesvar tastetrykk(QChar tast);
    // Esc: back to input mode with the due athlete.
    void escape();

    // Pop-up menu of a card.
    CardMenu cardMenu(int rad) const;
    QString cardMenuText(int rad) const;
    void avbrytKonkuransen(int rad);
    void fjernDNS(int rad);

    // "Angre": one level back.
    void Angre();
    // Writes the folder; a failure is shown and returned.
    Status LagreTilDisk();

    // "Klargjør for omhopping".
    void Omhopp2Click();

    // Cursor keys and clicks; `antalFelt` is the number of height fields on a card.
    void piltast(Piltast pil, int antalFelt);
    void klikkForsok(int rad, int omgang, int forsok);
    // Delete: the last mark of the athlete under the cursor.
    void slettSisteMerke();

    // "Endre hopphøyde".
    Hoydegrenser endreHoydeGrenser() const;
    bool endreHopphoyde(int nyHoyde);

    // One athlete's start height: click on his first height field, then the
    // spin button or the Left/Right keys.
    bool startEndreStarthoyde(int rad);
    // The athlete has not jumped yet and the competition runs.
    bool starthoydeKanEndrast(int rad) const;
    bool hevStarthoyde();
    bool senkStarthoyde();

    // "Rediger startmappe".
    void Redigerstartmappe1Click();

    // "Set tilbake denne verdien": the athlete's series as it stood before, put back as a
    // correction is (three failures in a row end it, his result follows it), after which
    // the order, the height and, when every athlete is done, the placing are found again
    // and the folder is saved. A series no competition can give is refused (told).
    void settTilbakeSerie(int rad, const QString &serie);

    // The note of a card ("Info tekst").
    void settNotat(int rad, const QString &tekst);

  private:
    // The raise when neither a plan nor the heights jumped give one.
    static constexpr int StandardSteg = 5;

    QString namnLinje(int r, const QString &kva) const;

    // Recording (recording.cpp).
    void merkSerie(int rad, QChar k, bool flyttHoyde);
    void registrer(QChar k);
    void registrerSekretariat(QChar k);
    void nyHoydeSjekk();
    std::optional<int> hevingsSteg(int h) const;
    int stegEtter(int h) const;
    void oppdaterSteg(int h);
    void etterTast(bool lagre);
    void ferdigSjekk();
    // Ordering.
    Hoppar forventa() const;
    void finnHoppar();
    // The current height is the one of the athlete due; the cursor stays.
    void oppdaterHoyde();
    // Athletes entered into a running competition wait at its current height.
    bool gjevSeineHoyde();
    void taBackup();
    void settSerie(int rad, const QString &serie);
    int stegTilHoyde() const;
    // Jump-off (jump_off.cpp).
    void omhoppMerke(QChar k);
    void omhoppRunde();
    void omhoppRetting(QChar k);
    // Corrections (corrections.cpp), cursor (cursor.cpp), heights (height_changes.cpp).
    void retting(QChar k);
    void rettingVedHoyda(QChar k, const QString &serie);
    void rettingTidlegare(QChar k, const QString &serie);
    void rettingSeinare(QChar k, const QString &serie);
    void brukRetting(int rad, QList<HoppGruppe> grupper, QString resultat);
    void cursorPaaSisteMerke();
    void settModusEtterFlytt(bool radByte);
    void nesteIkkjeHoppa(int retning);

    UserDialogs &dialogs_;
    const Clock &klokke_;
    Lagrar lagrar_;

    Table tabell_;
    QString plan_;
    Hoppoevelse oevelse_ = Hoppoevelse::Hoyde;
    // The state before the last change ("Angre"): the table and the plan with it.
    struct Angrekopi {
        Table tabell;
        QString plan;
        bool planFolgd = false;
        int steg = 0;
    };
    std::optional<Angrekopi> backup_;

    Hoppar cursor_;
    Modus modus_ = Modus::Inntastingsmodus;
    int hoyde_ = 0;
    int steg_ = 0;
    bool nyHoyde_ = false;
    bool ferdig_ = false;
    bool omhopp_ = false;
    bool planFolgd_ = false;
    bool sekretariat_ = false;
    bool endreHoydePaa_ = false;
    bool omhoppPaa_ = false;
};
