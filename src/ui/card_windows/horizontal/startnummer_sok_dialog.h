#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// The start-number search of the horizontal window: a digits-only field
// (Enter confirms) and "Avbryt".
class TForm_Sok_startnummer : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Sok_startnummer(QWidget *parent = nullptr);

    // The number typed, or nothing when cancelled or left empty.
    std::optional<QString> sok();

  private:
    QLineEdit *Edit_Startnummer;
};
