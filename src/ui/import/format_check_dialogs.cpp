/*
 * Holds the two modal column-check dialogs used by the import. One also asks for the meet's name,
 * place and date; the other handles athlete files with five columns. Both show the raw first data
 * line in a wrapping plain-text label and delegate the per-column rows to TColumnRows. Each is run
 * through sjekk, which fills it, places it under the parent window and returns the result only on
 * OK. In the meet dialog, endra from the rows and changes to the meet name run refresh, which may
 * copy the date from the file and then rechecks OK.
 */
#include "ui/import/format_check_dialogs.h"

#include "ui/common/screen_place.h"
#include "ui/import/column_rows.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Hint shared by the Fdato row of both dialogs.
const char *fdatoHint = "01.01.2012 eller berre 2012";

QLabel *rawLineLabel() {
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("Label_Linje"));
    // Plain text keeps markup-like characters in the file line from being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameShape(QFrame::Panel);
    return label;
}

// "OK" and "Avbryt"; Enter presses "OK" when it is enabled, Esc cancels.
QPushButton *addButtons(QDialog *dialog, QVBoxLayout *layout) {
    // Returns the OK button so the meet dialog can switch it on and off. The box's accept and
    // reject roles end the dialog.
    auto *box = new QDialogButtonBox;
    auto *ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button_OK_Format"));
    ok->setDefault(true);
    auto *cancel = box->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Button_Avbryt_Format"));
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(box);
    return ok;
}

// Places the dialog `down` pixels below and 20 pixels right of the parent window's top left.
// Without a parent, it goes to (20, down) on the screen there.
void placeBelowParent(QWidget *dialog, int down) {
    const QWidget *main = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    placeOnScreen(dialog, main ? main->geometry().topLeft() + QPoint(20, down) : QPoint(20, down));
}

} // namespace

TForm_Sjekk_Format::TForm_Sjekk_Format(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Sjekk_Format"));
    setWindowTitle(QStringLiteral("Sjekk Format"));
    auto *v = new QVBoxLayout(this);
    auto *meet = new QFormLayout;
    Edit_Stevnenavn = new QLineEdit;
    Edit_Stevnenavn->setObjectName(QStringLiteral("Edit_Format_Stevnenavn"));
    Edit_Stevnested = new QLineEdit;
    Edit_Stevnested->setObjectName(QStringLiteral("Edit_Format_Stevnested"));
    Edit_Stevnedato = new QLineEdit;
    Edit_Stevnedato->setObjectName(QStringLiteral("Edit_Format_Stevnedato"));
    Edit_Stevnedato->setPlaceholderText(QStringLiteral("dd.mm.åååå"));
    meet->addRow(QStringLiteral("Stevnenavn:"), Edit_Stevnenavn);
    meet->addRow(QStringLiteral("Stevnested:"), Edit_Stevnested);
    meet->addRow(QStringLiteral("Stevnedato:"), Edit_Stevnedato);
    v->addLayout(meet);
    // The row order fixes both the grid rows and the index order of the spin boxes inside
    // TColumnRows.
    rows_ = new TColumnRows({{Felt::Fornavn, "Fornavn", "Fornavn", ""},
                             {Felt::Etternavn, "Etternavn", "Etternavn", ""},
                             {Felt::Klubb, "Klubb", "Klubb", ""},
                             {Felt::Fdato, "Fdato", "Fdato", fdatoHint},
                             {Felt::Kjonn, "Kjønn", "Kjonn", "K , M eller J, G"},
                             {Felt::Klasse, "Klasse", "Klasse", "Jenter 12"},
                             {Felt::Ovelse, "Øvelse", "Ovelse", "Høyde/60 meter"},
                             {Felt::Dato, "Dato", "Dato", "dd.mm.åååå"}});
    v->addWidget(rows_);
    Label_Linje = rawLineLabel();
    v->addWidget(Label_Linje);
    Button_OK = addButtons(this, v);
    connect(rows_, &TColumnRows::endra, this, &TForm_Sjekk_Format::refresh);
    connect(Edit_Stevnenavn, &QLineEdit::textChanged, this, &TForm_Sjekk_Format::refresh);
    // A change to the date field only rechecks OK. The place never affects OK, so it has no
    // connection.
    connect(Edit_Stevnedato, &QLineEdit::textChanged, this, &TForm_Sjekk_Format::updateOk);
}

QDate TForm_Sjekk_Format::dato() const {
    return lesDato(Edit_Stevnedato->text());
}

// The meet date comes from the chosen date column; without one the user types it.
void TForm_Sjekk_Format::refresh() {
    // A column number of 0 means the date is not in the file. The field then becomes editable
    // again but keeps whatever text it held.
    const bool fromFile = rows_->kolonnar()[Felt::Dato] > 0;
    Edit_Stevnedato->setReadOnly(fromFile);
    if (fromFile)
        Edit_Stevnedato->setText(rows_->verdi(Felt::Dato));
    updateOk();
}

void TForm_Sjekk_Format::updateOk() {
    // A name of only spaces counts as empty: "  " trims to "" and OK stays disabled.
    Button_OK->setEnabled(!Edit_Stevnenavn->text().trimmed().isEmpty() && dato().isValid());
}

std::optional<Formatval> TForm_Sjekk_Format::sjekk(const QStringList &fields, const QString &raw,
                                                   const Kolonnar &kolonnar) {
    // The fields are cleared on every run. vis then emits endra, which runs refresh and sets the
    // date and the OK state.
    Edit_Stevnenavn->clear();
    Edit_Stevnested->clear();
    Edit_Stevnedato->clear();
    Label_Linje->setText(raw);
    rows_->vis(fields, kolonnar);
    placeBelowParent(this, 50);
    Edit_Stevnenavn->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Name and place are trimmed, and the date is read again from the field.
    return Formatval{rows_->kolonnar(), Edit_Stevnenavn->text().trimmed(),
                     Edit_Stevnested->text().trimmed(), dato()};
}

TForm_Legg_til_utover_fra_fil::TForm_Legg_til_utover_fra_fil(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Legg_til_utover_fra_fil"));
    setWindowTitle(QStringLiteral("Legg til utøvere fra fil"));
    auto *v = new QVBoxLayout(this);
    Label_Linje = rawLineLabel();
    v->addWidget(Label_Linje);
    rows_ = new TColumnRows({{Felt::Fornavn, "Fornavn", "Fornavn", ""},
                             {Felt::Etternavn, "Etternavn", "Etternavn", ""},
                             {Felt::Klubb, "Klubb", "Klubb", ""},
                             {Felt::Fdato, "Fdato", "Fdato", fdatoHint},
                             {Felt::Kjonn, "Kjønn", "Kjonn", "K, M eller J, G"}});
    v->addWidget(rows_);
    // The OK button is not kept, because nothing in this dialog disables it.
    addButtons(this, v);
}

std::optional<Kolonnar> TForm_Legg_til_utover_fra_fil::sjekk(const QStringList &fields,
                                                             const QString &raw,
                                                             const Kolonnar &kolonnar) {
    Label_Linje->setText(raw);
    rows_->vis(fields, kolonnar);
    placeBelowParent(this, 100);
    // spin(Felt::Fornavn) is found because the rows above include Fornavn.
    rows_->spin(Felt::Fornavn)->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return rows_->kolonnar();
}
