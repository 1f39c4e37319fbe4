#pragma once

#include "import/column_map.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TColumnRows;

// "Sjekk Format": the first data row of a comma-separated or spreadsheet entry
// file with the columns found; the user corrects the columns and names the meet.
// "OK" is enabled while the meet has a name and a readable date.
class TForm_Sjekk_Format : public QDialog, public SjekkFormat {
    Q_OBJECT

  public:
    explicit TForm_Sjekk_Format(QWidget *parent = nullptr);

    std::optional<Formatval> sjekk(const QStringList &fields, const QString &raw,
                                   const Kolonnar &kolonnar) override;

  private:
    void refresh();
    void updateOk();
    QDate dato() const;

    QLineEdit *Edit_Stevnenavn = nullptr;
    QLineEdit *Edit_Stevnested = nullptr;
    QLineEdit *Edit_Stevnedato = nullptr;
    TColumnRows *rows_ = nullptr;
    QLabel *Label_Linje = nullptr;
    QPushButton *Button_OK = nullptr;
};

// The check dialog of an athlete spreadsheet: the first data row and its columns.
class TForm_Legg_til_utover_fra_fil : public QDialog, public SjekkUtovarFormat {
    Q_OBJECT

  public:
    explicit TForm_Legg_til_utover_fra_fil(QWidget *parent = nullptr);

    std::optional<Kolonnar> sjekk(const QStringList &fields, const QString &raw,
                                  const Kolonnar &kolonnar) override;

  private:
    TColumnRows *rows_ = nullptr;
    QLabel *Label_Linje = nullptr;
};
