#pragma once

#include "admin/folder_athletes.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;

// A question with a drop-down list that also takes typed text: the class dialog
// "Endre klasse på utøver" and the hurdle dialog "Endre hekkehøyde på utøver".
class TForm_Endre_verdi : public QDialog {
    Q_OBJECT

  public:
    TForm_Endre_verdi(const QString &title, const QString &question, const QStringList &choices,
                      const QString &current, QWidget *parent = nullptr);

    QString value() const;

  private:
    QLabel *Label_Sporsmal;
    QComboBox *ComboBox_Verdi;
};

// Shows the dialog and returns the value on "OK", nothing on "Avbryt".
std::optional<QString> velgVerdi(QWidget *parent, const QString &title, const QString &question,
                                 const QStringList &choices, const QString &current);

// The choosers the folder operations ask for a new class or hurdle height.
ValueChooser klasseVelgar(QWidget *parent);
ValueChooser hekkehoydeVelgar(QWidget *parent);
