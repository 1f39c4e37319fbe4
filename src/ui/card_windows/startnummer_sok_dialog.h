#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// A start number asked for: the search of the horizontal window, or whose
// card menu to open. A digits-only field under `sporsmal` (Enter confirms)
// and "Avbryt".
class TForm_Sok_startnummer : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Sok_startnummer(
        QWidget *parent = nullptr,
        const QString &sporsmal = QStringLiteral("Oppgri startnummeret på den som skal oppe:"));

    // The number typed, or nothing when cancelled or left empty.
    std::optional<QString> sok();

  private:
    QLineEdit *Edit_Startnummer;
};
