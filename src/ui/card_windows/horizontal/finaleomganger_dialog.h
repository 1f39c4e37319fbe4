#pragma once

#include "events/field/field_placing.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

// "Finaleomganger": who goes on to the final rounds, and whether they get a
// new order. The dialog has only "OK"; closing it any other way counts as OK.
class TForm_Finaleomganger : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Finaleomganger(QWidget *parent = nullptr);

    // Shown with the eight best chosen; the choice when it closes.
    Finaleval velg();

  private:
    void oppdaterBoks();

    QRadioButton *RadioButton_Berrre8TilFinalen;
    QRadioButton *RadioButton_Alle_til_finale;
    QCheckBox *CheckBox_Sorter_Til_Finale;
};
