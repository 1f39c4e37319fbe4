#pragma once

#include <QObject>

struct MainState;
class QWidget;
class Clock;
class Random;
class UserDialogs;
class RunningPublishing;
class TForm_StartkortMappe_Lop;
struct WebSite;

// Opens the chosen running folder with lanes in the heat organiser, made once
// and shown modally, and takes the folder back into the main state when it
// closes: the table as the folder's athletes, set-up, lane count and rule in
// its header, written to the file.
class LopsmappeOpnar : public QObject {
    Q_OBJECT

  public:
    LopsmappeOpnar(UserDialogs &dialogs, Random &random, const Clock &klokke,
                   QWidget *hovudvindauge);

    // False (nothing shown) when the chosen folder is not a running folder with lanes.
    // `site` is where the folder's pages go.
    bool opne(MainState &state, const WebSite &site);
    // The start cards of the chosen running folder in the print preview,
    // without showing the organiser; false for any other folder.
    bool skrivUtStartkort(const MainState &state);
    TForm_StartkortMappe_Lop *vindauge() const { return vindauge_; }
    RunningPublishing *publisering() const { return publisering_; }

  private:
    UserDialogs &dialogs_;
    TForm_StartkortMappe_Lop *vindauge_;
    RunningPublishing *publisering_;
};
