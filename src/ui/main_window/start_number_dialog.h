#pragma once

#include "store/athlete_register.h"
#include "store/status.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class UserDialogs;

// "Endere startnummer": one register athlete shown with only the start number
// editable. "Lagre" hands the number to `lagre`; when that fails its message is
// shown and the dialog stays open.
class TForm_Endre_startnummer : public QDialog {
    Q_OBJECT

  public:
    using Lagre = std::function<Status(const QString &newNumber)>;

    TForm_Endre_startnummer(const TUtovernode &athlete, Lagre lagre, UserDialogs &dialogs,
                            QWidget *parent = nullptr);

  private:
    void Button_LagreClick();

    Lagre lagre_;
    UserDialogs &dialogs_;
    QLineEdit *Edit_Startnummer;
};
