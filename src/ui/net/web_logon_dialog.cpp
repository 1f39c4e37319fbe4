/*
 * Asks for a user name and password and checks them against the server on a worker thread, while a
 * local event loop keeps the window painted but ignores user input. visFor resets the fields and
 * runs the dialog modally. oppdaterKnapp keeps "Logg på" enabled only while both fields are long
 * enough. Button1Click runs the check and then accepts on success, or shows a message and rejects
 * on either failure.
 */
#include "ui/net/web_logon_dialog.h"

#include "net/curl_remote_files.h"
#include "net/web_logon.h"
#include "store/user_dialogs.h"

#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kortaste = 4; // characters each field needs before "Logg på" is enabled

} // namespace

TForm_log_paa_WEB_visning::TForm_log_paa_WEB_visning(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), Edit_Brukarnamn(new QLineEdit),
      Edit_Passord(new QLineEdit), Button1(new QPushButton(QStringLiteral("Logg på"))),
      Button2(new QPushButton(QStringLiteral("Avbryt"))) {
    setObjectName(QStringLiteral("Form_log_paa_WEB_visning"));
    setWindowTitle(QStringLiteral("Logg på automatisk WEB-visning"));
    Edit_Brukarnamn->setObjectName(QStringLiteral("Edit_Brukarnamn"));
    Edit_Passord->setObjectName(QStringLiteral("Edit_Passord"));
    Edit_Passord->setEchoMode(QLineEdit::Password);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Logge på for å aktivere automatisk WEB-visning")));
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Brukernavn:"), Edit_Brukarnamn);
    fields->addRow(QStringLiteral("Passord:"), Edit_Passord);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Edit_Brukarnamn, &QLineEdit::textChanged, this,
            &TForm_log_paa_WEB_visning::oppdaterKnapp);
    connect(Edit_Passord, &QLineEdit::textChanged, this, &TForm_log_paa_WEB_visning::oppdaterKnapp);
    connect(Button1, &QPushButton::clicked, this, &TForm_log_paa_WEB_visning::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

int TForm_log_paa_WEB_visning::visFor(const InstallSettings &installation) {
    // Kept so that Button1Click's thread has the account to check against.
    installation_ = installation;
    Edit_Brukarnamn->clear();
    Edit_Passord->clear();
    // Both fields are empty now, so this turns "Logg på" off until enough is typed.
    oppdaterKnapp();
    Edit_Brukarnamn->setFocus();
    return exec();
}

void TForm_log_paa_WEB_visning::oppdaterKnapp() {
    Button1->setEnabled(Edit_Brukarnamn->text().size() >= kortaste &&
                        Edit_Passord->text().size() >= kortaste);
}

// The check runs on a thread of its own; the window waits with its buttons off.
void TForm_log_paa_WEB_visning::Button1Click() {
    // Does nothing while the fields are too short or while a check is already running and the
    // button is off.
    if (!Button1->isEnabled())
        return;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    setCursor(Qt::WaitCursor);
    // This is the result unless the thread assigns another one.
    WebInnlogging svar = WebInnlogging::IkkjeNett;
    QEventLoop vent;
    QThread *sjekk = QThread::create(
        [&, konto = installation_, namn = Edit_Brukarnamn->text(), passord = Edit_Passord->text()] {
            CurlRemoteFiles remote(konto, dialogs_);
            svar = sjekkWebInnlogging(remote, konto.KlubbNamn, namn, passord);
        });
    connect(sjekk, &QThread::finished, &vent, &QEventLoop::quit);
    sjekk->start();
    // Repaints and the finished signal are still processed, but clicks and key presses are not, so
    // the window cannot be used or closed mid-check.
    vent.exec(QEventLoop::ExcludeUserInputEvents);
    // wait ensures the thread has fully stopped before it is deleted, even though finished has
    // already ended the loop.
    sjekk->wait();
    delete sjekk;
    unsetCursor();
    Button2->setEnabled(true);
    // Re-enables "Logg på" from the field lengths rather than unconditionally.
    oppdaterKnapp();
    switch (svar) {
    case WebInnlogging::OK:
        accept();
        break;
    case WebInnlogging::FeilNamnEllerPassord:
        dialogs_.warning(QStringLiteral("Feilt brukarnamn eller passord!"));
        // Both failures reject, so the caller sees the same result as after "Avbryt", with the
        // message already shown.
        reject();
        break;
    case WebInnlogging::IkkjeNett:
        dialogs_.error(QStringLiteral("Du har ikkje nettilgang!"));
        reject();
        break;
    }
}
