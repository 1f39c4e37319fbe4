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
    Edit_Stevnenavn = new QLineEdit;
    Edit_Stevnenavn->setObjectName(QStringLiteral("Edit_Stevnenavn"));
    Edit_Stevnenavn->setMinimumWidth(300);
    v->addWidget(Edit_Stevnenavn);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> TForm_Endre_stevnenavn::sporNyttNamn(const QString &present) {
    Edit_Stevnenavn->setText(present);
    Edit_Stevnenavn->selectAll();
    Edit_Stevnenavn->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Edit_Stevnenavn->text();
}
