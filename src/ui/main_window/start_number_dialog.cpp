/*
 * Shows one register athlete with only the start number editable and passes the number to the
 * caller's Lagre function on "Lagre". Name, club, year and sex are read-only copies of the
 * athlete's fields. The dialog closes only when Lagre returns a Status that is ok; otherwise its
 * message is shown through UserDialogs.
 */
#include "ui/main_window/start_number_dialog.h"

#include "store/user_dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// Read-only line edits keep the look of the form's fields while showing values that can't be
// changed here.
QLineEdit *shown(const QString &text, const char *name) {
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TForm_Endre_startnummer::TForm_Endre_startnummer(const TUtovernode &athlete, Lagre lagre,
                                                 UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), lagre_(std::move(lagre)), dialogs_(dialogs),
      Edit_Startnummer(new QLineEdit(athlete.Stnr)) {
    setObjectName(QStringLiteral("Form_Endre_startnummer"));
    setWindowTitle(QStringLiteral("Endere startnummer"));
    Edit_Startnummer->setObjectName(QStringLiteral("Edit_Startnummer"));
    // The validator allows only digits, at most seven of them, and also the empty text, which
    // disables "Lagre".
    Edit_Startnummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), this));

    auto *boy = new QRadioButton(QStringLiteral("Gutt"));
    boy->setObjectName(QStringLiteral("RadioButton_Gutt"));
    auto *girl = new QRadioButton(QStringLiteral("Jente"));
    girl->setObjectName(QStringLiteral("RadioButton_Jente"));
    (athlete.Kjonn == u"G" ? boy : girl)->setChecked(true);
    boy->setEnabled(false);
    girl->setEnabled(false);
    auto *sex = new QHBoxLayout;
    sex->addWidget(boy);
    sex->addWidget(girl);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Startnummer:"), Edit_Startnummer);
    form->addRow(QStringLiteral("Fornavn:"), shown(athlete.Fornamn, "Edit_Fornavn"));
    form->addRow(QStringLiteral("Etternavn"), shown(athlete.Etternamn, "Edit_Etternavn"));
    form->addRow(QStringLiteral("Klubb"), shown(athlete.Klubb, "Edit_Klubb"));
    form->addRow(QStringLiteral("Født år:"), shown(athlete.Faar, "Edit_Faar"));
    form->addRow(QStringLiteral("Kjønn"), sex);

    auto *save = new QPushButton(QStringLiteral("Lagre"));
    save->setObjectName(QStringLiteral("Button_Lagre"));
    auto *cancel = new QPushButton(QStringLiteral("Avbryt"));
    cancel->setObjectName(QStringLiteral("Button_Avbryt"));
    // With auto-default off neither button becomes the dialog's default, so Enter alone presses
    // neither.
    for (QPushButton *b : {save, cancel})
        b->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TForm_Endre_startnummer::Button_LagreClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged does not fire for the starting number, so "Lagre" starts enabled and is disabled
    // only once the text has become empty.
    connect(Edit_Startnummer, &QLineEdit::textChanged, save,
            [save](const QString &text) { save->setEnabled(!text.isEmpty()); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    form->addRow(buttons);
}

void TForm_Endre_startnummer::Button_LagreClick() {
    const Status saved = lagre_(Edit_Startnummer->text());
    if (!saved.ok()) {
        dialogs_.error(saved.message);
        return;
    }
    accept();
}
