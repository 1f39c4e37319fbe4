/*
 * Builds the dialog that asks for a meet's new name: a label, one edit field, and OK and Avbryt
 * wired to accept and reject. sporNyttNamn fills the field with the present name, runs the dialog
 * modally, and returns the typed text on OK or nothing on Avbryt.
 */
#include "ui/meet_name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Endre_stevnenavn::TForm_Endre_stevnenavn(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Endre_stevnenavn"));
    setWindowTitle(QStringLiteral("Endre stevnenavn"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Stevnenavn:")));
    Edit_Nytt_stevnenavn = new QLineEdit;
    Edit_Nytt_stevnenavn->setObjectName(QStringLiteral("Edit_Nytt_stevnenavn"));
    Edit_Nytt_stevnenavn->setMinimumWidth(300);
    v->addWidget(Edit_Nytt_stevnenavn);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OK_Stevnenavn"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt_Stevnenavn"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> TForm_Endre_stevnenavn::sporNyttNamn(const QString &present) {
    Edit_Nytt_stevnenavn->setText(present);
    // The text is selected and focused, so typing replaces the whole present name at once.
    Edit_Nytt_stevnenavn->selectAll();
    Edit_Nytt_stevnenavn->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed; an empty field is returned too, not refused.
    return Edit_Nytt_stevnenavn->text();
}
