/*
 * A modal spin box for a new height in centimetres. settGrenser sets its range and start value
 * before exec, and hoyde reads the value back after exec.
 */
#include "ui/card_windows/vertical/endre_hopphoyde_dialog.h"

#include "ui/common/dialog_parts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TForm_Endre_Hopphoyde::TForm_Endre_Hopphoyde(QWidget *parent)
    : QDialog(parent), hoyde_(new QSpinBox) {
    setObjectName(QStringLiteral("Form_Endre_Hopphoyde"));
    setWindowTitle(QStringLiteral("Endre hopphøyde"));
    hoyde_->setObjectName(QStringLiteral("SpinEdit_Hoyde"));
    hoyde_->setSingleStep(1);
    hoyde_->setSuffix(QStringLiteral(" cm"));
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Ny høyde:"), hoyde_);
    layout->addRow(okAvbryt(this));
}

void TForm_Endre_Hopphoyde::settGrenser(const Hoydegrenser &grenser) {
    // The range goes in before the value because QSpinBox clamps setValue to its current range.
    // Under the default 0 to 99, a start of 150 would become 99.
    hoyde_->setRange(grenser.minst, grenser.mest);
    hoyde_->setValue(grenser.start);
}

int TForm_Endre_Hopphoyde::hoyde() const {
    return hoyde_->value();
}
