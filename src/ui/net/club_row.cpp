/*
 * Shows the installation's club name in a row, with a button that opens a modal name dialog. The
 * dialog's OK runs a check callback: the row's callback calls settKlubb on the state and shows any
 * refusal as a warning, and the dialog closes only when the refusal is empty. After an accepted
 * change the row refreshes and emits klubbEndra. oppdater rereads the name when the row is built,
 * on each show, and whenever the sharing panel reports a change, and it hides the row while
 * klubbLaast gives a non-empty text.
 */
#include "ui/net/club_row.h"

#include "admin/club_setting.h"
#include "admin/main_state.h"
#include "store/user_dialogs.h"
#include "ui/common/elided_label.h"
#include "ui/net/sharing_panel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Makes a push button with its caption and an object name given as Latin-1 text.
QPushButton *button(const QString &caption, const char *name) {
    auto *b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Asks for the club's name; "OK" is pressed only by a name that `taken` accepts.
class TForm_Klubb : public QDialog {
  public:
    TForm_Klubb(QWidget *parent, const QString &present, std::function<bool(QString)> taken)
        : QDialog(parent) {
        setObjectName(QStringLiteral("Form_Klubb"));
        setWindowTitle(QStringLiteral("Klubb"));
        auto *v = new QVBoxLayout(this);
        auto *about = new QLabel(QStringLiteral(
            "Klubben er arrangør av alle stevna på denne PC-en, og namnet hennar er namnet på "
            "klubbens område på FTP-kontoen. Alle PC-ane som deler eit stevne, må ha det same "
            "klubbnamnet."));
        about->setWordWrap(true);
        v->addWidget(about);
        auto *caption = new QLabel(QStringLiteral("&Klubbnamn:"));
        auto *edit = new QLineEdit(present);
        edit->setObjectName(QStringLiteral("Edit_Klubbnamn"));
        edit->setMinimumWidth(300);
        edit->selectAll();
        edit->setFocus();
        caption->setBuddy(edit);
        v->addWidget(caption);
        v->addWidget(edit);
        auto *row = new QHBoxLayout;
        auto *ok = button(QStringLiteral("OK"), "Button_OK_Klubb");
        ok->setDefault(true);
        auto *cancel = button(QStringLiteral("Avbryt"), "Button_Avbryt_Klubb");
        row->addStretch(1);
        row->addWidget(ok);
        row->addWidget(cancel);
        v->addLayout(row);
        // The callback runs on each OK press; a refused name keeps the dialog open with the focus
        // back in the field for another try.
        connect(ok, &QPushButton::clicked, this, [this, edit, taken] {
            if (taken(edit->text()))
                accept();
            else
                edit->setFocus();
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        setMinimumWidth(420);
    }
};

} // namespace

TKlubbRad::TKlubbRad(MainState &state, UserDialogs &dialogs, TSharingPanel *deling)
    : state_(state), dialogs_(dialogs), Label_Klubb(new ElidedLabel(Qt::ElideRight)),
      Button_Endre_klubb(button(QStringLiteral("Endre &klubb..."), "Button_Endre_klubb")) {
    setObjectName(QStringLiteral("Panel_Klubb"));
    Label_Klubb->setObjectName(QStringLiteral("Label_Klubb"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    Label_Klubb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(Label_Klubb, 1);
    row->addWidget(Button_Endre_klubb);
    // As low as the label beside it, so the meet column keeps its room.
    Button_Endre_klubb->setMaximumHeight(Label_Klubb->fontMetrics().height() + 6);
    connect(Button_Endre_klubb, &QPushButton::clicked, this, &TKlubbRad::Button_Endre_klubbClick);
    // A sharing change can lock or unlock the club, so the row is refreshed on each one.
    connect(deling, &TSharingPanel::changed, this, &TKlubbRad::oppdater);
    oppdater();
}

// The settings are read after the window is built.
void TKlubbRad::showEvent(QShowEvent *event) {
    oppdater();
    QWidget::showEvent(event);
}

void TKlubbRad::oppdater() {
    Label_Klubb->setFullText(QStringLiteral("Klubb: ") + state_.installation.KlubbNamn);
    Button_Endre_klubb->setToolTip(QStringLiteral("Namnet på klubben som arrangerer stevna"));
    // Like the choice of an earlier year, it gives way to the sharing controls while the
    // station is logged on; the row then takes no room.
    setVisible(klubbLaast(state_.sharing).isEmpty());
}

void TKlubbRad::Button_Endre_klubbClick() {
    // When exec returns Accepted, the last typed name has already passed settKlubb inside this
    // callback, so nothing more is stored here.
    TForm_Klubb dialog(window(), state_.installation.KlubbNamn, [this](const QString &typed) {
        const QString refusal = settKlubb(state_, typed);
        if (!refusal.isEmpty())
            dialogs_.warning(refusal);
        return refusal.isEmpty();
    });
    // Avbryt leaves the row as it was and emits nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    oppdater();
    Q_EMIT klubbEndra();
}
