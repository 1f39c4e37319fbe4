#pragma once

#include <QDialog>

class QLineEdit;

// "Info tekst": the note of one start card.
class TForm_Info_tekst : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Info_tekst(QWidget *parent = nullptr);

    void settTekst(const QString &tekst);
    QString tekst() const;

  private:
    QLineEdit *tekst_;
};
