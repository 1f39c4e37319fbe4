#pragma once

#include "reports/meet_facts.h"
#include "store/meet_info.h"
#include "store/table.h"

#include <QDialog>

#include <functional>
#include <memory>

class EventPublishing;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Clock;
class UserDialogs;
struct WebSite;

// "Lag resultatliste": the result list of the chosen meet day (or of the whole meet)
// with the meet facts
// that head it. Prints the list (preview, paper, PDF) and writes the statistics
// file; the meet facts go back into the meet information file when it closes.
class TForm_LagRaport : public QDialog {
    Q_OBJECT

  public:
    TForm_LagRaport(UserDialogs &dialogs, const Clock &clock, QWidget *parent = nullptr);
    ~TForm_LagRaport() override;

    // Where "Publiser komplett resultatliste" puts the page, and the new-season option that
    // gives the athletes' own classes; set before the meet is shown.
    void settWeb(const WebSite &site, bool nySesong);
    EventPublishing *publisering() const { return publisering_; }

    // Reads the folders of the meet (of day `dag` of a meet of several days) into the
    // report table and shows the window modally. `resultatmappe` is where the
    // statistics file and the PDF are offered. A meet of several days offers the
    // whole meet as well as the day.
    void visStemne(const QString &meetFolder, const QString &dag, const QString &resultatmappe);

    // The meet facts as the fields hold them.
    TStemnefakta fakta() const;
    // Loads the fields from the meet information (done when a meet is opened).
    void lesFakta(const TStemnefakta &fakta, bool webVisning);
    const Table &StringGrid_Rapport() const { return rapport_; }

    // Chooses the file to write; the save dialog unless a test replaces it.
    std::function<QString(const QString &forslag)> velLagringsfil;

  private:
    void Skriv_utClick();
    void Button_elektronisk_statistikkClick();
    void oppdaterStatistikkknapp();
    void lagreFakta();
    bool lesListe();
    QString valdDag() const;
    TStemnefakta listefakta() const;
    QString stemnefil(const QString &ending) const;
    // The window's page, built later from a copy of what it shows now.
    std::function<QStringList()> nettside() const;

    UserDialogs &dialogs_;
    const Clock &clock_;
    Table rapport_;
    QString meetFolder_;
    QString dag_; // the day chosen in the main window; empty for a one-day meet
    QString resultatmappe_;
    TMeetInfo info_;
    std::unique_ptr<WebSite> web_;
    bool nySesong_ = false;

    QLineEdit *Edit_StemneNamn;
    QLineEdit *Edit_Sted;
    QDateEdit *DateTimePicker;
    QLineEdit *Edit_Arrangoer;
    QLineEdit *Edit_Kontaktperson;
    QCheckBox *CheckBox_Erlearing;
    QLineEdit *Edit_Telefon;
    QLineEdit *Edit_Epost;
    QCheckBox *CheckBox_Utendoers;
    QWidget *Panel_Omfang;
    QRadioButton *RadioButton_Dagen;
    QRadioButton *RadioButton_Heile_stevnet;
    QPushButton *Button_Skriv_ut;
    QPushButton *Button_elektronisk_statistikk;
    QPushButton *Button_Publiser;
    QPushButton *Button_Lukk;
    QLabel *StatusBar_Publisering;
    EventPublishing *publisering_;
};

// Asks for the file through a save dialog (filter "Tekst, CSV"), and when it
// exists whether it may be replaced. Empty when the user gives up.
QString velCsvFil(QWidget *parent, UserDialogs &dialogs, const QString &forslag,
                  const std::function<QString(const QString &)> &velLagringsfil);
