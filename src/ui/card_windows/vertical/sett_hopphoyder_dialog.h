#pragma once

#include "events/vertical/height_plan_dialog.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class SpinButton;

// "Sett hopphøyder": the start height and up to four stages of raises; the
// plan text below them follows every change. The logic is the model's; this
// dialog shows it and passes the changes on.
class TForm_Sett_Hopphoyder : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Sett_Hopphoyder(QWidget *parent = nullptr);

    void settModell(const HoydeplanDialog &modell);
    const HoydeplanDialog &modell() const { return modell_; }

  private:
    struct StegRad {
        QCheckBox *aktiv = nullptr; // none for the first stage
        QLabel *flytteOpp = nullptr;
        QComboBox *steg = nullptr;
        QLabel *fraTekst = nullptr;
        QLabel *fra = nullptr;
        QLabel *tilTekst = nullptr;
        QLineEdit *til = nullptr;
        SpinButton *tilSpin = nullptr;
    };
    void byggSteg(int s, class QGridLayout *grid);
    void Lag_hopp_hoeydeliste();

    HoydeplanDialog modell_;
    QSpinBox *starthoyde_;
    std::array<StegRad, HoydeplanDialog::AntalSteg> rader_;
    QLabel *plan_;
};
