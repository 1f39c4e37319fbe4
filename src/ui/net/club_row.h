#pragma once

#include <QWidget>

class ElidedLabel;
class QPushButton;
class TSharingPanel;
class UserDialogs;
struct MainState;

// The installation's club in the main window, "Klubb: " + name, and "Endre klubb...",
// which asks for a new name in the dialog "Klubb" and keeps it (admin/club_setting.h).
// Hidden while the station is logged on to the club's FTP area, which the club names.
class TKlubbRad : public QWidget {
    Q_OBJECT

  public:
    // The state, the dialogs and the sharing panel belong to the main window.
    TKlubbRad(MainState &state, UserDialogs &dialogs, TSharingPanel *deling);

  Q_SIGNALS:
    void klubbEndra();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void oppdater();
    void Button_Endre_klubbClick();

    MainState &state_;
    UserDialogs &dialogs_;
    ElidedLabel *Label_Klubb;
    QPushButton *Button_Endre_klubb;
};
