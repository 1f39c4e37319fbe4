#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// "Endre stevnenavn": asks for a new name of the chosen meet.
class TForm_Endre_stevnenavn : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Endre_stevnenavn(QWidget *parent);

    // Shows the present name; the new name after "OK", nothing after "Avbryt".
    std::optional<QString> sporNyttNamn(const QString &present);

  private:
    QLineEdit *Edit_Nytt_stevnenavn = nullptr;
};
