#pragma once

#include "events/vertical/vertical_engine.h"

#include <QDialog>

class QSpinBox;

// "Endre hopphøyde": a new current height in whole centimetres.
class TForm_Endre_Hopphoyde : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Endre_Hopphoyde(QWidget *parent = nullptr);

    void settGrenser(const Hoydegrenser &grenser);
    int hoyde() const;

  private:
    QSpinBox *hoyde_;
};
