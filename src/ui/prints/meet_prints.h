#pragma once

#include <QObject>

#include "store/meet_info.h"

#include <functional>

class QPushButton;
class QWidget;
class Clock;
class UserDialogs;
struct WebSite;
class TForm_LagRaport;
class TForm_Skriv_ut_startliste;
class TForm_Skriv_ut_deltakerliste;
struct MainState;

// The meet-wide prints of the main window: "Lag resultatliste", "Skriv ut
// startliste" and "Skriv ut deltakerliste", each reading the folder files of the
// chosen meet and opening its window. The windows are made once.
class TMeetPrints : public QObject {
    Q_OBJECT

  public:
    // `nettstad` gives where the complete result list is published.
    TMeetPrints(QWidget *mainWindow, const MainState &state, UserDialogs &dialogs,
                const Clock &clock, std::function<WebSite()> nettstad);

    void kople(QPushButton *resultatliste, QPushButton *startliste, QPushButton *deltakarliste);

    void Button_Lag_stemnerapportClick();
    void Button_Skriv_ut_startlisteClick();
    void Button_Skriv_ut_deltakerlisteClick();

  private:
    // The chosen meet's information as its file holds it now.
    TMeetInfo stemneinfo() const;

    const MainState &state_;
    UserDialogs &dialogs_;
    const Clock &clock_;
    std::function<WebSite()> nettstad_;
    TForm_LagRaport *Form_LagRaport;
    TForm_Skriv_ut_startliste *Form_Skriv_ut_startliste;
    TForm_Skriv_ut_deltakerliste *Form_Skriv_ut_deltakerliste;
};
