#pragma once

#include "net/web_publishing.h"
#include "ui/main_window/meet_info_dialog.h"

#include <QObject>

struct MainState;
class UserDialogs;

// The program's one publisher, with the FTP account of the installation settings as they
// stand when it is made (after start-up has read them), and the web site of the chosen
// meet and day.
class ProgramPublisher : public QObject {
    Q_OBJECT

  public:
    ProgramPublisher(const MainState &state, UserDialogs &dialogs, QObject *parent);

    // Where the pages of the chosen meet and day go.
    WebSite nettstad() const;
    // The meet's part of the web tree made, or the meet taken off the site, by the
    // publisher's thread before the pages handed over later.
    void klargjer(const TMeetInfo &info);
    void slettHeimeside(const TMeetInfo &info);
    // The web options of the meet-information window: log-on (setting `loggetPaa`, then
    // `paalogga`), tree preparation and removal through this publisher.
    TForm_Info_Nytt_stemne::WebHooks infoHooks(bool &loggetPaa, QWidget *parent);
    // Closing the program: waits a few seconds for the pages still waiting, stops, and
    // names those left unpublished.
    void avslutt();

    Publisher *publisher() const { return publisher_; }

  Q_SIGNALS:
    // The meet-information window's log-on made this station administrator.
    void paalogga();

  private:
    const MainState &state_;
    UserDialogs &dialogs_;
    Publisher *publisher_;
};
