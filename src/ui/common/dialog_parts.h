#pragma once

#include <QString>

// Parts that several small dialogs are built of.

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

// "OK" (Button_OK) and "Avbryt" (Button_Avbryt), accepting and rejecting `dialog`;
// Tab reaches them in that order, as they stand.
QDialogButtonBox *okAvbryt(QDialog *dialog);

// The whole of a dialog that asks for one line: `tekst` over the field (named
// `feltnamn`, 300 pixels wide at least), then "OK" and "Avbryt" at the right
// (Button_OK_<knappnamn>, Button_Avbryt_<knappnamn>), accepting and rejecting.
struct EinLinje {
    QLineEdit *felt;
    QPushButton *ok;
};
EinLinje einLinjeDialog(QDialog *dialog, const QString &tekst, const char *feltnamn,
                        const char *knappnamn);
