#pragma once

#include <QDialog>

class LiveFeed;
class LocalServer;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class UserDialogs;
struct MainState;

// "Resultat på stadionnettet": starts and stops the results server on the stadium's own
// network (off until the user starts it), on the address and port the user chooses (all
// IPv4 addresses of the PC and port 8080 to begin with), and shows the address people
// open, as text and as a QR code that can be printed for the notice board.
class StadiumServerWindow : public QDialog {
    Q_OBJECT

  public:
    StadiumServerWindow(const MainState &state, UserDialogs &dialogs, QWidget *parent);
    ~StadiumServerWindow() override;

    // Where the event windows hand their pages over.
    LiveFeed *feed() const;
    // After the chosen meet, day or folder list changed: the server shows that day.
    void oppdaterDag();
    // The address people open ("http://192.168.1.20:8080/"), empty while stopped.
    QString adresse() const { return address_; }

  private:
    void startStopp();
    void started(quint16 port);
    void failed(const QString &message);
    void showAddress();
    void skrivUtOppslag();
    QString chosenAddress() const;

    const MainState &state_;
    UserDialogs &dialogs_;
    LocalServer *server_;
    QString address_;
    QComboBox *addressChoice_;
    QSpinBox *portBox_;
    QPushButton *startStop_;
    QPushButton *printSheet_;
    QLabel *status_;
    QLabel *addressLabel_;
    QLabel *qrLabel_;
};
