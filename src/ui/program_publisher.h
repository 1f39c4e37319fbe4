#pragma once

#include "net/web_publishing.h"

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
    // Closing the program: waits a few seconds for the pages still waiting, stops, and
    // names those left unpublished.
    void avslutt();

    Publisher *publisher() const { return publisher_; }

  private:
    const MainState &state_;
    UserDialogs &dialogs_;
    Publisher *publisher_;
};
