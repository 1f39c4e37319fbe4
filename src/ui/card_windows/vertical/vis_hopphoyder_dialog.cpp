/*
 * A read-only dialog with two text fields, one for the fixed heights and one for the heights
 * jumped so far, and a Lukk button that accepts it. vis only fills the fields with the caller's
 * texts; showing the dialog is left to the caller.
 */
#include "ui/card_windows/vertical/vis_hopphoyder_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TForm_Vis_Hopphoyder::TForm_Vis_Hopphoyder(QWidget *parent)
    : QDialog(parent), plan_(new QLineEdit), hoppa_(new QLineEdit) {
    setObjectName(QStringLiteral("Form_Vis_Hopphoyder"));
    setWindowTitle(QStringLiteral("Hopphoyder"));
    plan_->setObjectName(QStringLiteral("Edit_Fastsatte_hopphoyder"));
    hoppa_->setObjectName(QStringLiteral("Edit_Hoyder_hoppa_paa"));
    // Read-only fields still let the text be selected and copied, but not changed.
    for (QLineEdit *e : {plan_, hoppa_}) {
        e->setReadOnly(true);
        e->setMinimumWidth(320);
    }
    auto *lukk = new QPushButton(QStringLiteral("Lukk"));
    lukk->setObjectName(QStringLiteral("Button_Lukk"));
    connect(lukk, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Fastsatte hopphøyder"), plan_);
    layout->addRow(QStringLiteral("Høyder det er hoppa på"), hoppa_);
    layout->addRow(lukk);
}

// Each call replaces both texts, so call it before every showing.
void TForm_Vis_Hopphoyder::vis(const QString &plan, const QString &hoppa) {
    plan_->setText(plan);
    hoppa_->setText(hoppa);
}
