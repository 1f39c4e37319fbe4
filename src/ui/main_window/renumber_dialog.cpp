/*
 * Asks for a start-number range as text in a one-line dialog and checks it on every edit. Each
 * change runs the typing checks and the confirm check, shows their messages through UserDialogs,
 * and enables "OK" by the confirm state.
 */
#include "ui/main_window/renumber_dialog.h"

#include "store/number_range.h"
#include "store/user_dialogs.h"
#include "ui/common/dialog_parts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TForm_Tildele_startnummer::TForm_Tildele_startnummer(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Tildele_startnummer"));
    setWindowTitle(QStringLiteral("Tilldele startnummer på ny"));
    const EinLinje linje =
        einLinjeDialog(this, QStringLiteral("Eksempel:     34-39,42, 45 , 50-55"),
                       "Edit_Nummerserie", "Startnummer");
    Edit_Nummerserie = linje.felt;
    Button_OK = linje.ok;
    connect(Edit_Nummerserie, &QLineEdit::textChanged, this,
            &TForm_Tildele_startnummer::Edit_NummerserieChange);
}

std::optional<QString> TForm_Tildele_startnummer::sporNummerserie() {
    {
        // Signals are blocked so that wiping an old text raises no messages; OK is then disabled
        // by hand until typing enables it.
        const QSignalBlocker blocker(Edit_Nummerserie);
        Edit_Nummerserie->clear();
    }
    Button_OK->setEnabled(false);
    Edit_Nummerserie->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Edit_Nummerserie->text();
}

// The checks only inform; the text stays as typed.
void TForm_Tildele_startnummer::Edit_NummerserieChange(const QString &text) {
    for (const QString &message : rangeTypingMessages(text))
        dialogs_.information(message);
    const RangeConfirmState confirm = rangeConfirmState(text);
    if (!confirm.message.isEmpty())
        dialogs_.information(confirm.message);
    // Only rangeConfirmState decides whether OK can be pressed; the typing messages never disable
    // it.
    Button_OK->setEnabled(confirm.enabled);
}
