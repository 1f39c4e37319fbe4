/*
 * Builds the log-on dialog with two ways: as administrator with user name and password, or as
 * client with a four-digit code. velg switches between the ways and clears every field. oppdaterOK
 * enables the button from what has been typed, and an event filter switches ways when the user
 * clicks into a field of the other way. The button emits sjekk instead of accepting, so the owner
 * decides the outcome and calls provIgjen after a failed check. kodeEndra_ is set by the code
 * field's edit handler and reset by velg and provIgjen.
 */
#include "ui/net/log_paa_nett_dialog.h"
#include "ui/common/named.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {} // namespace

TForm_Log_paa_nett::TForm_Log_paa_nett(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form_Log_paa_nett"));
    setWindowTitle(QStringLiteral("Logge på Krimfeld - nett"));
    RadioButton_Administrator =
        named(new QRadioButton(QStringLiteral("Logge på som administrator for stemne")),
              "RadioButton_Administrator");
    RadioButton_Klient =
        named(new QRadioButton(QStringLiteral("Koble opp mot administrator for stevne:")),
              "RadioButton_Klient");
    Label_Brukernavn = named(new QLabel(QStringLiteral("Brukernavn:")), "Label_Brukernavn");
    Label_Passord = named(new QLabel(QStringLiteral("Passord:")), "Label_Passord");
    Label_Koblingskode =
        named(new QLabel(QStringLiteral("Koblingskode (4 tall):")), "Label_Koblingskode");
    Edit_Brukernavn = named(new QLineEdit, "Edit_Brukernavn");
    Edit_Passord = named(new QLineEdit, "Edit_Passord");
    Edit_Passord->setEchoMode(QLineEdit::Password);
    Edit_Koblingskode = named(new QLineEdit, "Edit_Koblingskode");
    // The maximum length and the validator together admit at most four digits; oppdaterOK then
    // needs exactly four.
    Edit_Koblingskode->setMaxLength(4);
    Edit_Koblingskode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this));
    QFont bold = Edit_Koblingskode->font();
    bold.setBold(true);
    bold.setPointSize(16);
    Edit_Koblingskode->setFont(bold);
    Edit_Koblingskode->setMaximumWidth(120);
    Button1 = named(new QPushButton(QStringLiteral("Logg på")), "Button1");
    Button_Avbryt = named(new QPushButton(QStringLiteral("Avbryt")), "Button_Avbryt");

    auto *v = new QVBoxLayout(this);
    v->addWidget(RadioButton_Administrator);
    auto *admin = new QGridLayout;
    admin->setContentsMargins(24, 0, 0, 0);
    admin->addWidget(Label_Brukernavn, 0, 0);
    admin->addWidget(Edit_Brukernavn, 0, 1);
    admin->addWidget(Label_Passord, 1, 0);
    admin->addWidget(Edit_Passord, 1, 1);
    v->addLayout(admin);
    v->addSpacing(12);
    v->addWidget(RadioButton_Klient);
    auto *client = new QHBoxLayout;
    client->setContentsMargins(24, 0, 0, 0);
    client->addWidget(Label_Koblingskode);
    client->addWidget(Edit_Koblingskode);
    client->addStretch(1);
    v->addLayout(client);
    v->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button_Avbryt);
    v->addLayout(buttons);

    // clicked, not toggled, so only a user's click calls velg; the setChecked calls inside velg
    // emit no clicked and cannot loop back here.
    connect(RadioButton_Administrator, &QRadioButton::clicked, this, [this] { velg(true); });
    connect(RadioButton_Klient, &QRadioButton::clicked, this, [this] { velg(false); });
    for (QLineEdit *edit : {Edit_Brukernavn, Edit_Passord})
        connect(edit, &QLineEdit::textChanged, this, &TForm_Log_paa_nett::oppdaterOK);
    // textEdited comes only from user typing, not from clear() in velg or provIgjen, so kodeEndra_
    // marks a code the user typed in this round.
    connect(Edit_Koblingskode, &QLineEdit::textEdited, this, [this] {
        kodeEndra_ = true;
        oppdaterOK();
    });
    for (QLineEdit *edit : {Edit_Brukernavn, Edit_Passord, Edit_Koblingskode})
        edit->installEventFilter(this);
    // sjekk is emitted only while the button is enabled; the dialog stays open until the owner
    // accepts it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1->isEnabled())
            Q_EMIT sjekk();
    });
    connect(Button_Avbryt, &QPushButton::clicked, this, &QDialog::reject);
    Button1->setDefault(true);
    // Starts in the administrator way with every field empty.
    nullstill();
}

void TForm_Log_paa_nett::nullstill() {
    RadioButton_Administrator->setChecked(true);
    velg(true);
}

// Choosing one way clears all three fields and leaves only its own fields usable.
void TForm_Log_paa_nett::velg(bool administrator) {
    RadioButton_Administrator->setChecked(administrator);
    RadioButton_Klient->setChecked(!administrator);
    for (QLineEdit *edit : {Edit_Brukernavn, Edit_Passord, Edit_Koblingskode})
        edit->clear();
    kodeEndra_ = false;
    for (QWidget *w : QList<QWidget *>{Label_Brukernavn, Label_Passord})
        w->setEnabled(administrator);
    Label_Koblingskode->setEnabled(!administrator);
    // The inactive way's fields keep ClickFocus, so Tab skips them but a click still reaches them
    // and the event filter can switch ways.
    Edit_Brukernavn->setFocusPolicy(administrator ? Qt::StrongFocus : Qt::ClickFocus);
    Edit_Passord->setFocusPolicy(administrator ? Qt::StrongFocus : Qt::ClickFocus);
    Edit_Koblingskode->setFocusPolicy(administrator ? Qt::ClickFocus : Qt::StrongFocus);
    Button1->setText(administrator ? QStringLiteral("Logg på") : QStringLiteral("Koble til"));
    // Clearing the code field runs no oppdaterOK, so the button is switched off here explicitly.
    Button1->setEnabled(false);
    (administrator ? Edit_Brukernavn : Edit_Koblingskode)->setFocus();
}

void TForm_Log_paa_nett::oppdaterOK() {
    // The administrator needs at least four characters in both fields ("abcd" and "1234" enable
    // it, "abc" does not); a client needs a user-typed code of exactly four digits.
    Button1->setEnabled(administratorValt() ? Edit_Brukernavn->text().size() >= 4 &&
                                                  Edit_Passord->text().size() >= 4
                                            : kodeEndra_ && Edit_Koblingskode->text().size() == 4);
}

// A click into a field of the other way chooses that way.
bool TForm_Log_paa_nett::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const bool adminField = watched == Edit_Brukernavn || watched == Edit_Passord;
        // Only a press in the other way's field switches ways; velg clears every field, so a click
        // within the current way leaves the typed text alone.
        if (adminField != administratorValt())
            velg(adminField);
    }
    // The event is passed on, so the click still places the cursor and focus in the field.
    return QDialog::eventFilter(watched, event);
}

bool TForm_Log_paa_nett::administratorValt() const {
    return RadioButton_Administrator->isChecked();
}

QString TForm_Log_paa_nett::brukarnamn() const {
    return Edit_Brukernavn->text();
}

QString TForm_Log_paa_nett::passord() const {
    return Edit_Passord->text();
}

QString TForm_Log_paa_nett::koblingskode() const {
    return Edit_Koblingskode->text();
}

void TForm_Log_paa_nett::provIgjen() {
    // The user name is kept; only the password or the code is emptied.
    QLineEdit *again = administratorValt() ? Edit_Passord : Edit_Koblingskode;
    again->clear();
    again->setFocus();
    // Reset so an old code cannot enable the button; clear() emits no textEdited to set it again.
    kodeEndra_ = false;
    oppdaterOK();
}
