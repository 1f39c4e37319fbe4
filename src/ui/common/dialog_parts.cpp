/*
 * Builds pieces for small dialogs. okAvbryt makes a button box whose OK and Avbryt accept and
 * reject the given dialog. einLinjeDialog lays out a whole one-line prompt on the dialog and
 * returns its field and OK button. Because the buttons are wired to the dialog's own accept and
 * reject, the caller only needs the result of exec.
 */
#include "ui/common/dialog_parts.h"
#include "ui/common/named.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QDialogButtonBox *okAvbryt(QDialog *dialog) {
    auto *knappar = new QDialogButtonBox;
    knappar->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("Button_OK"));
    knappar->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button_Avbryt"));
    QObject::connect(knappar, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(knappar, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return knappar;
}

EinLinje einLinjeDialog(QDialog *dialog, const QString &tekst, const char *feltnamn,
                        const char *knappnamn) {
    // This installs the layout on the dialog itself, so the dialog must not have a layout yet; if
    // it does, Qt keeps the old one and warns.
    auto *v = new QVBoxLayout(dialog);
    v->addWidget(plain(new QLabel(tekst)));
    auto *felt = new QLineEdit;
    felt->setObjectName(QString::fromLatin1(feltnamn));
    felt->setMinimumWidth(300);
    v->addWidget(felt);
    auto *knappar = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"));
    // knappnamn is appended to the name; for example, "Gjest" gives Button_OK_Gjest and
    // Button_Avbryt_Gjest.
    ok->setObjectName(QStringLiteral("Button_OK_") + QLatin1String(knappnamn));
    auto *avbryt = new QPushButton(QStringLiteral("Avbryt"));
    avbryt->setObjectName(QStringLiteral("Button_Avbryt_") + QLatin1String(knappnamn));
    knappar->addStretch(1);
    knappar->addWidget(ok);
    knappar->addWidget(avbryt);
    v->addLayout(knappar);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(avbryt, &QPushButton::clicked, dialog, &QDialog::reject);
    return {felt, ok};
}
