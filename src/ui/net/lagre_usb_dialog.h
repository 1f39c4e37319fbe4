#pragma once

#include "net/usb_copy.h"

#include <QDialog>

class QCheckBox;
class QLabel;

// The copy of a start-card folder to a stick: where from, where to, which folder and
// which of the stick's files may be replaced. Made once; the boxes keep their ticks from
// one copy to the next and are all unticked the first time.
class TForm_Lagre_USB : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Lagre_USB(QWidget *parent);

    // Fills the dialog for a copy to the stick with the caption `pinne` and shows it
    // modally; true on "OK".
    bool vis(const QString &pinne, const QString &kopiereFra, const QString &fraMappe,
             const QString &tilMappe);
    UsbOverskriving overskriving() const;

  private:
    QLabel *Label_Kopiere_fra;
    QLabel *Label_Kopiere_til;
    QLabel *Label_Fra_mappe;
    QLabel *Label_Til_mappe;
    QCheckBox *CheckBox_Overskrive_Rapport;
    QCheckBox *CheckBox_Overskrive_utoverliste;
    QCheckBox *CheckBox_Overskrive_database;
};
