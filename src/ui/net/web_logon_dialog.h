#pragma once

#include "store/install_settings.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class UserDialogs;

// "Logg på automatisk WEB-visning": the administrator's user name and password, checked
// against the club's account on the server (off the window's thread, the window waiting).
// Closes with OK when they match.
class TForm_log_paa_WEB_visning : public QDialog {
    Q_OBJECT

  public:
    TForm_log_paa_WEB_visning(UserDialogs &dialogs, QWidget *parent);

    // Clears both fields and shows the window modally.
    int visFor(const InstallSettings &installation);

  private:
    void Button1Click();
    void oppdaterKnapp();

    UserDialogs &dialogs_;
    InstallSettings installation_;
    QLineEdit *Edit_Brukarnamn;
    QLineEdit *Edit_Passord;
    QPushButton *Button1;
    QPushButton *Button2;
};
