#pragma once

#include <QDialog>

class QLineEdit;

// "Info tekst": the note of one start card.
class TForm_Info_tekst : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Info_tekst(QWidget *parent = nullptr);

    void settTekst(const QString &tekst);
    // `tekst` in the field and the dialog left of the click at `klikk` (global),
    // no lower than the bottom of `vindauge`.
    void leggVed(const QString &tekst, QPoint klikk, const QWidget &vindauge);
    QString tekst() const;

  private:
    QLineEdit *tekst_;
};
