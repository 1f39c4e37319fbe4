#pragma once

#include "import/column_map.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLineEdit;
class QSpinBox;

// The rows of a check dialog: per field a label, a read-only box showing that
// column of the first data row, a number control (0-100, 0 = not in the file)
// choosing the column, and a hint. Every change of a number control refreshes its
// box at once.
class TColumnRows : public QWidget {
    Q_OBJECT

  public:
    struct Rad {
        Felt felt;
        const char *label;
        const char *name; // object names "Edit_Kolonne_<name>" and "SpinEdit_<name>"
        const char *hint;
    };

    TColumnRows(const QList<Rad> &rader, QWidget *parent = nullptr);

    // Shows the fields of the first data row with the columns found.
    void vis(const QStringList &fields, const Kolonnar &kolonnar);
    Kolonnar kolonnar() const;
    // The value the row shows for `felt` (empty when the field is not chosen).
    QString verdi(Felt felt) const;
    QSpinBox *spin(Felt felt) const;

  Q_SIGNALS:
    void endra();

  private:
    void refresh(int index);

    QList<Rad> rader_;
    QStringList fields_;
    QList<QLineEdit *> boxes_;
    QList<QSpinBox *> spins_;
};
