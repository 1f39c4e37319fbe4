#pragma once

#include "store/status.h"
#include "ui/net/share_work.h"

#include <QWidget>

#include <functional>

class Clock;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Random;
class ShareStation;
class TForm_Hent_mapper;
class TForm_Log_paa_nett;
class UserDialogs;
struct MainState;

// The main window's sharing buttons and what they do: log-on as administrator or
// client, becoming the administrator of the chosen meet, synchronising it, taking and
// giving back folders, sharing the athlete register and logging off. Every network call
// runs on a worker behind a progress dialog that can cancel (share_work.h); the state is
// the main window's `MainState::deling`. The main window shows its own controls from
// that state when `changed` is emitted.
class TSharingPanel : public QWidget {
    Q_OBJECT

  public:
    TSharingPanel(MainState &state, UserDialogs &dialogs, const Clock &clock, Random &random,
                  QWidget *mainWindow);
    ~TSharingPanel() override;

    QPushButton *Button_Koble_til_som_administrator;
    QAction *Avsluttstartkortmappe1; // the folder menu's "Avslutt startkortmappe"

    // Puts a main-window button first in the row of the meet buttons, the row's room
    // being shared by the buttons shown.
    void leggFremstIStemnerada(QWidget *button);
    // The buttons from the state; emits `changed`.
    void oppdater();
    // Before another meet is chosen: while this station administers a meet, asks whether
    // to end that; false keeps the administered meet.
    bool forlatStemne(const QString &meet);
    // After a folder is chosen: whether this station may write it.
    void sjekkSkrivetilgang();
    // After an event window closed on the chosen folder: a client sends it up.
    void mappeLukka();
    // The main window closes: a client gives its folders back, administration ends.
    void FormClose();
    // "Hent startmappe frå nett": a client takes a folder.
    void Button_Hent_startmappeClick();

  Q_SIGNALS:
    void changed();
    // The client's copy of its meet is ready: list it alone and choose it.
    void klientStemne(const QString &kopi);
    // The station is on its own again: list the season's meets.
    void stasjonAttende();
    // Folders came or went: read the folder list again and choose the folder again.
    void mapperEndra();

  private:
    void Button_Koble_til_som_administratorClick();
    void sjekkPaalogging();
    void Button_Bli_administrator_paa_stemneClick();
    void Button_Synkroniser_stemneClick();
    void Avsluttstartkortmappe1Click();
    void Button_Dele_UtoverlisteClick();
    void Button_Koble_fra_nettClick();
    void AvsluttSynk();
    bool loggAvKlient();
    void settOppKlient();

    Status kjor(const QString &title, const std::function<Status(ShareStation &)> &job);
    QString valdMappe() const;

    MainState &state_;
    UserDialogs &dialogs_;
    const Clock &clock_;
    Random &random_;
    const QString stationId_;
    TForm_Log_paa_nett *Form_Log_paa_nett;
    TForm_Hent_mapper *Form_Hent_mapper;
    QPushButton *Button_Koble_fra_nett;
    QPushButton *Button_Bli_administrator_paa_stemne;
    QPushButton *Button_Synkroniser_stemne;
    QLabel *Label_koblings_kode;
    QLineEdit *Edit_koblings_kode;
    QPushButton *Button_Dele_Utoverliste;
    QHBoxLayout *Rad_Stemne;
};
