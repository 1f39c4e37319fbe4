/*
 * Asks for a new meet name in a one-line dialog made by einLinjeDialog. The constructor builds it
 * once, and sporNyttNamn fills it, runs it modally and reads it, returning nothing unless the
 * dialog is accepted.
 */
#include "ui/main_window/meet_name_dialog.h"

#include "ui/common/dialog_parts.h"

#include <QLineEdit>
#include <QPushButton>

TForm_Endre_stevnenavn::TForm_Endre_stevnenavn(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Endre_stevnenavn"));
    setWindowTitle(QStringLiteral("Endre stevnenavn"));
    const EinLinje linje =
        einLinjeDialog(this, QStringLiteral("Stevnenavn:"), "Edit_Nytt_stevnenavn", "Stevnenavn");
    Edit_Nytt_stevnenavn = linje.felt;
    linje.ok->setDefault(true);
}

std::optional<QString> TForm_Endre_stevnenavn::sporNyttNamn(const QString &present) {
    Edit_Nytt_stevnenavn->setText(present);
    // The present name is selected so that typing replaces it whole.
    Edit_Nytt_stevnenavn->selectAll();
    Edit_Nytt_stevnenavn->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Edit_Nytt_stevnenavn->text();
}
