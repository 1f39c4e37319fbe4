#pragma once

#include "events/running/running_engine.h"
#include "store/folder_file.h"
#include "store/meet_info.h"
#include "ui/card_windows/card_window.h"

namespace Utskrift {
struct Document;
struct Tittel;
} // namespace Utskrift
class Clock;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class SaveNotice;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;
class TAthleteListView;
class TForm_Registrere_arsbeste_Lop;
class TForm_Registrere_resultat_Lop;

// The heat organiser of a running folder with lanes: set-up, lane count and
// the rule for the final; seeding by season best; heats built and changed by
// drag and drop (or from the keyboard); time entry per heat and for the final;
// season bests. The competition is the engine's; this window shows it and
// turns clicks, drops and keys into engine calls. Every change is saved at once.
class TForm_StartkortMappe_Lop : public CardWindow {
    Q_OBJECT

  public:
    TForm_StartkortMappe_Lop(UserDialogs &dialogs, Random &random, const Clock &klokke,
                             QWidget *parent = nullptr);
    ~TForm_StartkortMappe_Lop() override;

    // The folder as it stands: the table in the athlete list, the settings in its header.
    Folder mappe() const override;
    const RunningEngine &motor() const { return motor_; }
    // The start cards of every heat in the print preview (also for the main window).
    void skrivUtStartkort() { Button_Skriv_ut_startkortlisterClick(); }

  Q_SIGNALS:
    // "WEB - Publiser" for the first round (1) or the final (2).
    void publiser(int runde);

  protected:
    // Shows the folder in its meet (the meet's name and place head the result
    // lists; outdoors, wind is measured; with web publishing the publishing
    // buttons are shown).
    void showFolder(const FolderOpening &opening) override;
    void showEvent(QShowEvent *event) override;
    // A change not on disk (a full disk) is saved once more before the window closes.
    void done(int r) override;

  private:
    // running_window.cpp: controls and showing the engine's state.
    QWidget *byggOppsett();
    QWidget *byggHeat();
    QWidget *byggFinale();
    QWidget *byggStatus();
    void oppdater();
    void visVal();
    void visLister();
    void visFinale();
    void visStatus();
    void visBaner(QTreeWidget *liste, const QList<int> &baner, const QList<int> &kolonnar) const;
    void aktiverKontrollar();
    // running_window_lists.cpp: heats, drops and their keyboard paths.
    void koplaLister();
    void ListBox_heat_runde1Click();
    void sleppPaaHeat(const QString &kjelde, int rad);
    void sleppPaaUtanHeat(const QString &kjelde);
    void leggValdeIHeat();
    void flyttBane(int steg);
    // running_window_prints.cpp: the six prints, each in the print preview.
    void koplaUtskrifter();
    void Button_Skriv_ut_avkryssningslisteClick();
    void Button_Skriv_ut_heatfordeling_runde_1Click();
    void Button_Skriv_ut_heatfordeling_runde_2Click();
    void Button_Skriv_ut_startkortlisterClick();
    void Button_Skriv_ut_forsksheatClick();
    void Button_Skriv_ut_finaleheatClick();
    void forhandsvis(const Utskrift::Document &d, const QString &namn);
    Utskrift::Tittel resultatTittel() const;
    // running_window_rounds.cpp: time entry, the final and season bests.
    void koplaRunder();
    void Button_Registrere_Runde_1Click();
    void Button_Registrere_Runde_2Click();
    void Button_Opprett_Andre_rundeClick();
    void Button1Click();

    UserDialogs &dialogs_;
    const Clock &klokke_;
    RunningEngine motor_;
    FolderHeader header_;
    TMeetInfo stemne_;

    QLabel *Label_ovelse;
    QComboBox *ComboBox_Heatoppsett;
    QLabel *Label_oppsett; // why "Forsøksheat - Finale" is not offered
    QSpinBox *SpinEdit_antal_i_heatet;
    QPushButton *Button_Seeding_av_heat;
    QPushButton *Button_Opprett_nytt_heat;
    QPushButton *Button1;
    QListWidget *ListBox_heat_runde1;
    TAthleteListView *ListView;
    TAthleteListView *ListView1;
    QPushButton *Button_Registrere_Runde_1;
    QPushButton *Button_Publiser_Runde_1;
    QWidget *Panel2;
    QLabel *Label_Regler;
    QComboBox *ComboBox_Regler_Uttak2;
    QPushButton *Button_Opprett_Andre_runde;
    QTreeWidget *ListView2;
    QPushButton *Button_Registrere_Runde_2;
    QPushButton *Button_Publiser_Runde_2;
    QPushButton *Button_Skriv_ut_avkryssningsliste;
    QPushButton *Button_Skriv_ut_heatfordeling_runde_1;
    QPushButton *Button_Skriv_ut_startkortlister;
    QPushButton *Button_Skriv_ut_forsksheat;
    QPushButton *Button_Skriv_ut_heatfordeling_runde_2;
    QPushButton *Button_Skriv_ut_finaleheat;
    QCheckBox *CheckBox1;
    QGroupBox *Ferdig;
    QLabel *Label_status;
    SaveNotice *lagring_;
    QTableWidget *StringGrid1;

    TForm_Registrere_resultat_Lop *tidsinntasting_;
    TForm_Registrere_arsbeste_Lop *aarsbeste_;
};
