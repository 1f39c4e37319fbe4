#pragma once

#include "events/card/wind_entry.h"
#include "events/field/horizontal_engine.h"
#include "events/field/mark_entry.h"
#include "store/folder_file.h"
#include "ui/card_windows/card_sheet_window.h"

#include <functional>
#include <memory>

class Clock;
class EventPublishing;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class TForm_Brukarinformasjon_hopp_og_kast;
class TForm_Finaleomganger;
class TForm_Sok_startnummer;

// The start-card window of the horizontal jumps and throws: one card per
// athlete, the mark (and the wind) typed into entry fields placed on the
// attempt box due, Enter stores it and the folder is saved at once. The
// competition is the engine's; this window draws it and turns keys, clicks
// and menu items into engine calls. It is made once and shown modally for
// each folder; its options keep their state meanwhile.
class TForm_StartkortMappe_hopp_og_kast : public CardSheetWindow {
    Q_OBJECT

  public:
    // What the print items of "Fil" > "Skriv ut" ask for.
    enum class Utskrift { Startkort, Startmappe, Resultatliste };

    TForm_StartkortMappe_hopp_og_kast(UserDialogs &dialogs, const Clock &klokke,
                                      QWidget *parent = nullptr);
    ~TForm_StartkortMappe_hopp_og_kast() override;

    // The folder as it stands: the table in the athlete list, the wind flag in the header.
    Folder mappe() const override;
    const HorizontalEngine &motor() const { return motor_; }

    // Printing the folder's cards and lists: "Skriv ut" shows its items once set.
    void settUtskrift(std::function<void(Utskrift)> skrivUt);
    // "Publiser" and "Auto publiser" show while the meet's web display is on.
    EventPublishing *publisering() const { return publisering_; }

  protected:
    // Shows a folder: the athletes go into the table, the folder's wind flag
    // into "Notere vind" (noted only at an outdoor meet), and the window is
    // activated.
    void showFolder(const FolderOpening &opening) override;
    QString valtStartnr() const override;
    bool settTilbakeIMotor(int rad, const QString &felt, const QString &verdi) override;
    bool eventFilter(QObject *objekt, QEvent *hending) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int r) override;
    QWidget *keyTarget() override;

  private:
    // horizontal_window.cpp: loading, activation and drawing.
    void aktiver();
    // Which page the sheet shows after a change.
    enum class Side {
        DenSomSkalHoppe, // the block of pages that holds the due athlete, drawn whole
        Folg,            // paged on until the due athlete is shown
        Behald           // the page as it is
    };
    void teikn(Side side = Side::Folg);
    CardPage sideForDenSomSkalHoppe(const CardPage &side) const;
    void lastFelt();
    void plasserFelt();
    void oppdaterMenyar();
    // horizontal_window_input.cpp: the entry fields, mouse and wheel.
    bool merkeTast(QKeyEvent *tast);
    bool vindTast(QKeyEvent *tast);
    bool fellesTast(QKeyEvent *tast);
    void skrivMerke(QChar c);
    void skrivVind(QChar c);
    void forteiknIMerkefelt(QChar forteikn);
    void settVindforteikn(QChar forteikn);
    void melding(const QString &tekst);
    void lagre();
    void etterSteg();
    void tomMerkefelt();
    void sokStartnummer();
    void FormMouseDown(QPoint punkt, Qt::MouseButton knapp) override;
    void FormMouseWheel(bool ned) override;
    void sheetResized() override;
    const Table &cardTable() const override { return motor_.tabell(); }
    CardMenu cardMenu(int rad) const override { return motor_.cardMenu(rad); }
    QString cardMenuText(int rad) const override { return motor_.cardMenuText(rad); }
    void chooseCardMenu(int rad, CardMenu choice) override;
    bool cardMenuItemActive() const override { return true; }
    void settNotat(int rad, const QString &tekst) override;
    int visDialog(QDialog *dialog) override;
    // horizontal_window_menus.cpp: menus and their dialogs.
    void byggMenyar();
    void Klargjerforfinaleomganger1Click();
    void Finnplassering1Click();
    void Redigerresultatliste1Click();
    // The window's page, built later from a copy of what it shows now.
    std::function<QStringList()> nettside() const;

    UserDialogs &dialogs_;
    const Clock &klokke_;
    HorizontalEngine motor_;
    FolderHeader header_;
    bool redig_modus = false; // a new mark is being typed
    MarkEntry merke_;
    WindEntry vind_;
    std::function<void(Utskrift)> skrivUt_;

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *StatusBar1;
    EventPublishing *publisering_ = nullptr;

    QAction *Publiser1 = nullptr;
    QMenu *Skrivut1 = nullptr;
    QAction *Klargjerforfinaleomganger1 = nullptr;
    QAction *Finnplassering1 = nullptr;
    QAction *Redigerresultatliste1 = nullptr;
    QAction *Infotekst1 = nullptr;
    QAction *Noterevind1 = nullptr;
    QAction *Medvind1 = nullptr;
    QAction *Sekretariat1 = nullptr;
    QAction *Over10meter1 = nullptr;
    QAction *AutoPubliser1 = nullptr;

    TForm_Finaleomganger *finaleomganger_;
    TForm_Sok_startnummer *sok_;
    TForm_Brukarinformasjon_hopp_og_kast *hjelp_;
};
