#pragma once

#include "events/vertical/class_split.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_file.h"
#include "ui/card_windows/card_sheet_window.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class EventPublishing;
class QMenu;
class SpinButton;
class TForm_Brukarinformasjon;
class TForm_Brukarinformasjon_omhopp;
class TForm_Endre_Hopphoyde;
class TForm_Sett_Hopphoyder;
class TForm_Vis_Hopphoyder;

// The start-card window of high jump, standing high jump and pole vault: one
// card per athlete, the marks typed with single keys and saved at once. The
// competition is the engine's; this window draws it and turns keys, clicks
// and menu items into engine calls. It is created once and shown modally for
// each folder; its options and open-folder tabs keep their state meanwhile.
class TForm_StartkortMappe_Vertikale_hopp : public CardSheetWindow {
    Q_OBJECT

  public:
    TForm_StartkortMappe_Vertikale_hopp(UserDialogs &dialogs, const Clock &klokke,
                                        QWidget *parent = nullptr);
    ~TForm_StartkortMappe_Vertikale_hopp() override;

    EventPublishing *publisering() const { return publisering_; }

    // The folder as it stands: the table in the athlete list, the plan in the header.
    Folder mappe() const override;
    const VerticalEngine &motor() const { return motor_; }

    // Several folders kept open as tabs ("Åpne fleire mapper ...").
    bool opneFleireMapper() const { return opne_fleire_mapper_; }
    void settOpneFleireMapper(bool paa) { opne_fleire_mapper_ = paa; }
    const AktiveStartMapper &AktivStartMappe() const { return faner_; }
    // Folders made by "Legg alle i klasse ..." while the window was open.
    QStringList nyeMapper() const { return nyeMapper_; }

  protected:
    // Shows a folder: its tab entry is prepared, the athletes go into the
    // table, the event check boxes follow the event name and the window is
    // activated.
    void showFolder(const FolderOpening &opening) override;
    QString valtStartnr() const override;
    bool settTilbakeIMotor(int rad, const QString &felt, const QString &verdi) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    QWidget *keyTarget() override { return ark_; }

  private:
    // Which page the sheet shows after a change.
    enum class Side {
        Hoppar, // the page of the due athlete
        Markor, // scrolled by single cards until the cursor's card is shown
        Behald  // the page as it is
    };
    // vertical_window.cpp: loading, activation and drawing.
    void lastInn(const Folder &mappe, const QString &filnamn, const QString &namn);
    Hoppoevelse hoppoevelse() const;
    void aktiver();
    void teikn(Side side, bool heilt = false);
    void oppdaterMenyar();
    void skjulSpin();
    void visSpin();
    // Keyboard focus on the sheet, the window active: after opening and after
    // every dialog, so that keys and shortcuts work without a click first.
    void taFokus();
    int visDialog(QDialog *dialog) override;
    // A folder whose athletes have no heights yet asks for them at once.
    bool utanHoyder() const;
    void bedOmHoyder();
    // vertical_window_input.cpp: keys, mouse and wheel.
    void FormKeyPress(QChar tast);
    void FormKeyDown(int tast);
    void FormMouseDown(QPoint punkt, Qt::MouseButton knapp) override;
    void FormMouseWheel(bool ned) override;
    void sheetResized() override;
    const Table &cardTable() const override { return motor_.tabell(); }
    std::optional<QPoint> markorFelt(const TFelt &felt) const;
    void sprettoppMedTast();
    void notatMedTast();
    void starthoydeMedTast();
    CardMenu cardMenu(int rad) const override { return motor_.cardMenu(rad); }
    QString cardMenuText(int rad) const override { return motor_.cardMenuText(rad); }
    void chooseCardMenu(int rad, CardMenu choice) override;
    void settNotat(int rad, const QString &tekst) override;
    // vertical_window_menus.cpp: menus and their dialogs.
    void byggMenyar();
    void SetthopphoeyderClick();
    void Endrehopphyder1Click();
    void Hopphyder1Click();
    void visHjelp(Tastesvar svar);
    void byggKlassemeny();
    // vertical_window_tabs.cpp: tabs and one class into its own folder.
    bool faneKlikk(QPoint punkt);
    void byttFane(int nr);
    void MyShow(const QString &klasse);

    // The window's page, built later from a copy of what it shows now.
    std::function<QStringList()> nettside() const;

    UserDialogs &dialogs_;
    const Clock &klokke_;
    VerticalEngine motor_;
    FolderHeader header_;
    AktiveStartMapper faner_;
    bool opne_fleire_mapper_ = false;
    QStringList nyeMapper_;
    QString melding_; // shown once in the jumper's line by the next drawing

    SpinButton *spin_;
    QCheckBox *ovelse_hoyde;
    QCheckBox *ovelse_hoydeUT;
    QCheckBox *ovelse_stav;

    QAction *Setthopphoeyder = nullptr;
    QAction *Endrehopphyder1 = nullptr;
    QAction *Omhopp2 = nullptr;
    QAction *Redigerstartmappe1 = nullptr;
    QAction *Endrestarthoyde1 = nullptr;
    QAction *Infotekst1 = nullptr;
    QAction *Angre1 = nullptr;
    QAction *VarsleNyHoyde1 = nullptr;
    QAction *Sekretariat1 = nullptr;
    QMenu *Startmappe1 = nullptr;
    QAction *klasseSkilje_ = nullptr;
    QList<QAction *> klasseHandlingar_;

    TForm_Sett_Hopphoyder *settHopphoyder_;
    TForm_Vis_Hopphoyder *visHopphoyder_;
    TForm_Endre_Hopphoyde *endreHopphoyde_;
    TForm_Brukarinformasjon *hjelp_;
    TForm_Brukarinformasjon_omhopp *omhoppHjelp_;
    QLabel *StatusBar1;
    EventPublishing *publisering_;
};
