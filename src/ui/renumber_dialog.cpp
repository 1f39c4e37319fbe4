/*
 * A modal dialog that asks for a series of start numbers as text, in the form shown on its label.
 * Every edit runs the number-range checks, shows any messages they give, and enables OK only when
 * the confirm check allows it. sporNummerserie resets the field, runs the dialog, and returns the
 * text on OK or nothing when cancelled.
 */
#include "ui/renumber_dialog.h"

#include "store/number_range.h"
#include "store/user_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TForm_Tildele_startnummer::TForm_Tildele_startnummer(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Tildele_startnummer"));
    setWindowTitle(QStringLiteral("Tilldele startnummer på ny"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Eksempel:     34-39,42, 45 , 50-55")));
    Edit_Nummerserie = new QLineEdit;
    Edit_Nummerserie->setObjectName(QStringLiteral("Edit_Nummerserie"));
    Edit_Nummerserie->setMinimumWidth(300);
    v->addWidget(Edit_Nummerserie);
    auto *buttons = new QHBoxLayout;
    Button_OK = new QPushButton(QStringLiteral("OK"));
    Button_OK->setObjectName(QStringLiteral("Button_OK_Startnummer"));
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt_Startnummer"));
    buttons->addStretch(1);
    buttons->addWidget(Button_OK);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(Edit_Nummerserie, &QLineEdit::textChanged, this,
            &TForm_Tildele_startnummer::Edit_NummerserieChange);
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> TForm_Tildele_startnummer::sporNummerserie() {
    {
        // Signals are blocked while the field is cleared, so emptying it does not run the checks
        // and show their messages before the dialog opens.
        const QSignalBlocker blocker(Edit_Nummerserie);
        Edit_Nummerserie->clear();
    }
    // OK starts disabled because the empty field has not been checked; the first edit sets its
    // state.
    Button_OK->setEnabled(false);
    Edit_Nummerserie->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed, without being parsed here.
    return Edit_Nummerserie->text();
}

// The checks only inform; the text stays as typed.
void TForm_Tildele_startnummer::Edit_NummerserieChange(const QString &text) {
    // Both checks can give a message on the same keystroke; the typing message is shown first.
    const QString typing = rangeTypingMessage(text);
    if (!typing.isEmpty())
        dialogs_.information(typing);
    const RangeConfirmState confirm = rangeConfirmState(text);
    if (!confirm.message.isEmpty())
        dialogs_.information(confirm.message);
    Button_OK->setEnabled(confirm.enabled);
}
