#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Logge på Krimfeld - nett": log on as the club's administrator with user name and
// password, or connect to an administered meet with its four-digit code. The OK button
// asks its owner to check (`sjekk`); the owner closes the window with accept() when the
// check succeeds, so a mistyped password can be typed again.
class TForm_Log_paa_nett : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Log_paa_nett(QWidget *parent = nullptr);

    // Opens the window cleared, with the administrator's choice.
    void nullstill();
    bool administratorValt() const;
    QString brukarnamn() const;
    QString passord() const;
    QString koblingskode() const;
    // After a failed check: the password or the code is emptied for a new try.
    void provIgjen();

  Q_SIGNALS:
    void sjekk();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void velg(bool administrator);
    void oppdaterOK();

    QRadioButton *RadioButton_Administrator;
    QRadioButton *RadioButton_Klient;
    QLabel *Label_Brukernavn;
    QLabel *Label_Passord;
    QLabel *Label_Koblingskode;
    QLineEdit *Edit_Brukernavn;
    QLineEdit *Edit_Passord;
    QLineEdit *Edit_Koblingskode;
    QPushButton *Button1;
    QPushButton *Button_Avbryt;
    bool kodeEndra_ = false;
};
