/*
 * Builds a start-number prompt and runs it modally. The constructor lays out the question label, a
 * digits-only field and a single "Avbryt" button. sok clears the field on each call, so one dialog
 * object can be asked again and again, and it turns a cancelled or empty entry into no value.
 */
#include "ui/card_windows/startnummer_sok_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TForm_Sok_startnummer::TForm_Sok_startnummer(QWidget *parent, const QString &sporsmal)
    : QDialog(parent), Edit_Startnummer(new QLineEdit) {
    setObjectName(QStringLiteral("Form_Sok_startnummer"));
    setWindowTitle(QStringLiteral("Startnummer"));
    Edit_Startnummer->setObjectName(QStringLiteral("Edit_Startnummer"));
    Edit_Startnummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    auto *knappar = new QDialogButtonBox;
    knappar->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button_Avbryt"));
    connect(knappar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No accept button is added, so Enter in the field is the only way to accept.
    connect(Edit_Startnummer, &QLineEdit::returnPressed, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(sporsmal));
    layout->addWidget(Edit_Startnummer);
    layout->addWidget(knappar);
}

std::optional<QString> TForm_Sok_startnummer::sok() {
    Edit_Startnummer->clear();
    Edit_Startnummer->setFocus();
    // The empty check is needed because the "[0-9]*" validator also lets an empty field through,
    // and Enter still accepts it.
    if (exec() != QDialog::Accepted || Edit_Startnummer->text().isEmpty())
        return std::nullopt;
    return Edit_Startnummer->text();
}
