/*
 * Edits a height plan through a HoydeplanDialog model held by value. Each widget signal changes
 * modell_ and then calls Lag_hopp_hoeydeliste, which rewrites every widget and the bold plan label
 * from the model. That redraw sets widgets under signal blockers, so its own updates do not feed
 * back into the model. settModell replaces the whole model and redraws, and modell() returns the
 * edited copy.
 */
#include "ui/card_windows/vertical/sett_hopphoyder_dialog.h"

#include "ui/common/dialog_parts.h"

#include "ui/common/named.h"
#include "ui/common/spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {} // namespace

TForm_Sett_Hopphoyder::TForm_Sett_Hopphoyder(QWidget *parent)
    : QDialog(parent), starthoyde_(named(new QSpinBox, QStringLiteral("SpinEdit_Starthoyde"))),
      plan_(named(new QLabel, QStringLiteral("Label_Hopphoyder"))) {
    setObjectName(QStringLiteral("Form_Sett_Hopphoyder"));
    setWindowTitle(QStringLiteral("Sett hopphøyder"));
    auto *boks = new QGroupBox(QStringLiteral("Hopphøyder"));
    auto *grid = new QGridLayout(boks);
    grid->addWidget(new QLabel(QStringLiteral("Oppgi starthøyde:")), 0, 0, 1, 2);
    starthoyde_->setRange(1, 999);
    grid->addWidget(starthoyde_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("cm")), 0, 3);
    // The spin box value is never written straight into the model; it goes in as a change against
    // the model's own start height.
    connect(starthoyde_, &QSpinBox::valueChanged, this, [this](int h) {
        // For example, going from 150 to 155 passes +5 to endreStarthoyde.
        modell_.endreStarthoyde(h - modell_.starthoyde());
        Lag_hopp_hoeydeliste();
    });
    // Row 0 of the grid holds the start height, and stage s takes grid row s + 1.
    for (int s = 0; s < HoydeplanDialog::AntalSteg; ++s)
        byggSteg(s, grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(boks);
    layout->addWidget(plan_);
    layout->addWidget(okAvbryt(this));
    QFont font = plan_->font();
    font.setBold(true);
    plan_->setFont(font);
}

// One stage: [check box] "Flytte opp" step "cm.    Fra" start "Til" end.
void TForm_Sett_Hopphoyder::byggSteg(int s, QGridLayout *grid) {
    StegRad &r = rader_[s];
    const QString nr = QString::number(s + 1);
    const int rad = s + 1;
    // The first stage gets no check box, so whether it shows depends only on modell_.aktiv(0) in
    // the redraw.
    if (s > 0) {
        r.aktiv = named(new QCheckBox(QStringLiteral("Ny oppflytting frå")),
                        QStringLiteral("CheckBox_Steg") + nr);
        grid->addWidget(r.aktiv, rad, 0);
        connect(r.aktiv, &QCheckBox::toggled, this, [this, s](bool paa) {
            modell_.settAktiv(s, paa);
            Lag_hopp_hoeydeliste();
        });
    }
    r.flytteOpp = new QLabel(QStringLiteral("Flytte opp"));
    r.steg = named(new QComboBox, QStringLiteral("ComboBox_Steg") + nr);
    r.fraTekst = new QLabel(QStringLiteral("cm.    Fra"));
    r.fra = named(new QLabel, QStringLiteral("Label_Fra") + nr);
    grid->addWidget(r.flytteOpp, rad, 1);
    grid->addWidget(r.steg, rad, 2);
    grid->addWidget(r.fraTekst, rad, 3);
    grid->addWidget(r.fra, rad, 4);
    connect(r.steg, &QComboBox::activated, this, [this, s](int i) {
        // The combo index is mapped back to a step through the model's choice list. An index
        // outside that list makes value() fall back to the current step, so nothing changes.
        modell_.velgSteg(s, modell_.stegval(s).value(i, modell_.steg(s)));
        Lag_hopp_hoeydeliste();
    });
    // The last stage gets no end widgets, so its til, tilTekst and tilSpin stay null, and the
    // redraw skips them through the r.til check.
    if (s + 1 == HoydeplanDialog::AntalSteg)
        return;
    r.tilTekst = new QLabel(QStringLiteral("Til"));
    r.til = named(new QLineEdit, QStringLiteral("Edit_Til") + nr);
    r.til->setValidator(new QIntValidator(1, 999, r.til));
    r.til->setMaximumWidth(60);
    // A typed end is taken like the spin button's ends, or the field shows the end again.
    connect(r.til, &QLineEdit::editingFinished, this, [this, s] {
        // editingFinished is only emitted when the QIntValidator accepts the text, so the number
        // here lies within 1 to 999. The redraw then writes back whatever end the model kept.
        modell_.settSlutt(s, rader_[s].til->text().toInt());
        Lag_hopp_hoeydeliste();
    });
    r.tilSpin = named(new SpinButton, QStringLiteral("SpinButton_Til") + nr);
    grid->addWidget(r.tilTekst, rad, 5);
    grid->addWidget(r.til, rad, 6);
    grid->addWidget(r.tilSpin, rad, 7);
    connect(r.tilSpin, &SpinButton::opp, this, [this, s] {
        modell_.flyttSlutt(s, true);
        Lag_hopp_hoeydeliste();
    });
    connect(r.tilSpin, &SpinButton::ned, this, [this, s] {
        modell_.flyttSlutt(s, false);
        Lag_hopp_hoeydeliste();
    });
}

void TForm_Sett_Hopphoyder::settModell(const HoydeplanDialog &modell) {
    modell_ = modell;
    Lag_hopp_hoeydeliste();
}

// Shows the model: which stages are on, their steps, starts and ends, and
// the plan text they give.
void TForm_Sett_Hopphoyder::Lag_hopp_hoeydeliste() {
    {
        // Without the blocker, setValue would reach the valueChanged handler, call endreStarthoyde
        // with a zero change and redraw again inside this redraw.
        const QSignalBlocker blokk(starthoyde_);
        starthoyde_->setValue(modell_.starthoyde());
    }
    for (int s = 0; s < HoydeplanDialog::AntalSteg; ++s) {
        StegRad &r = rader_[s];
        const bool paa = modell_.aktiv(s);
        if (r.aktiv) {
            const QSignalBlocker blokk(r.aktiv);
            r.aktiv->setChecked(paa);
            // A stage's check box shows only while the stage before it is on. r.aktiv exists only
            // for s > 0, so s - 1 is never negative here.
            r.aktiv->setVisible(modell_.aktiv(s - 1));
        }
        for (QWidget *w : {static_cast<QWidget *>(r.flytteOpp), static_cast<QWidget *>(r.steg),
                           static_cast<QWidget *>(r.fraTekst), static_cast<QWidget *>(r.fra)})
            w->setVisible(paa);
        {
            const QSignalBlocker blokk(r.steg);
            // The step list is rebuilt from the model on every redraw. Signals stay blocked so
            // that clear and setCurrentText do not pass for a choice made by the user.
            r.steg->clear();
            for (int steg : modell_.stegval(s))
                r.steg->addItem(QString::number(steg));
            r.steg->setCurrentText(QString::number(modell_.steg(s)));
        }
        r.fra->setText(QString::number(modell_.fra(s)));
        if (r.til) {
            // The end widgets show only when the stage is on and the model gives it an end.
            const bool slutt = paa && modell_.harSlutt(s);
            r.til->setText(QString::number(modell_.til(s)));
            for (QWidget *w : {static_cast<QWidget *>(r.tilTekst), static_cast<QWidget *>(r.til),
                               static_cast<QWidget *>(r.tilSpin)})
                w->setVisible(slutt);
        }
    }
    plan_->setText(modell_.Lag_hopp_hoeydeliste());
}
