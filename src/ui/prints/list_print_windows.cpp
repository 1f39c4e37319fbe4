/*
 * Two small print dialogs share a layout built by helpers: title fields on top, then the given
 * buttons, then a Lukk button that accepts. The start-list dialog prints a stored table, sorted
 * unless the drawn-order box is checked. The participant-list dialog prints its table or writes it
 * as a CSV file chosen through velCsvFil. Each vis stores the table and fills the title fields
 * before running its dialog modally.
 */
#include "ui/prints/list_print_windows.h"

#include "reports/print/printed_list_documents.h"
#include "reports/printed_lists.h"
#include "store/meet_info.h"
#include "store/text_file.h"
#include "store/user_dialogs.h"
#include "ui/common/named.h"
#include "ui/common/screen_fit.h"
#include "ui/prints/lag_raport_window.h"
#include "ui/prints/print_preview.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The title fields above the window's buttons.
QFormLayout *tittelfelt(QDialog *window, QLineEdit *namn, QLineEdit *sted, QWidget *dato) {
    // The form is returned so that a caller can add rows below the date.
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stevnenavn:"), namn);
    form->addRow(QStringLiteral("Stevnested:"), sted);
    form->addRow(QStringLiteral("Stevnedato:"), dato);
    // Creating the layout with the window installs it as the window's layout, which leggTilKnappar
    // later finds through layout(); so tittelfelt must run first.
    auto *rot = new QVBoxLayout(window);
    rot->addLayout(form);
    return form;
}

void leggTilKnappar(QDialog *window, const QList<QPushButton *> &knappar) {
    // This relies on tittelfelt having installed a QVBoxLayout as the window's layout.
    auto *rot = qobject_cast<QVBoxLayout *>(window->layout());
    for (QPushButton *b : knappar)
        rot->addWidget(b);
    auto *lukk = named(new QPushButton(QStringLiteral("Lukk")), "Button_Lukk");
    QObject::connect(lukk, &QPushButton::clicked, window, &QDialog::accept);
    rot->addWidget(lukk);
}

void visModalt(QDialog *window, QWidget *fokus) {
    // The dialog starts at a fixed size, which is then fitted to the screen.
    window->resize(480, 220);
    plasserPaaSkjerm(window);
    fokus->setFocus();
    window->exec();
}

} // namespace

TForm_Skriv_ut_startliste::TForm_Skriv_ut_startliste(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), Edit_Stevnenavn(named(new QLineEdit, "Edit_Stevnenavn")),
      Edit_Stevnested(named(new QLineEdit, "Edit_Stevnested")),
      DateTimePicker(named(new QDateEdit, "DateTimePicker")),
      CheckBox_Trekt_rekkefolge(
          named(new QCheckBox(QStringLiteral("I trekt rekkefølge (ikkje etter startnummer)")),
                "CheckBox_Trekt_rekkefolge")),
      Skriv_ut(named(new QPushButton(QStringLiteral("Skriv ut eller lagre som PDF")), "Skriv_ut")) {
    setObjectName(QStringLiteral("Form_Skriv_ut_startliste"));
    setWindowTitle(QStringLiteral("Skriv ut startliste"));
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker->setCalendarPopup(true);
    // Adds the drawn-order checkbox as an extra row under the date.
    tittelfelt(this, Edit_Stevnenavn, Edit_Stevnested, DateTimePicker)
        ->addRow(QString(), CheckBox_Trekt_rekkefolge);
    leggTilKnappar(this, {Skriv_ut});
    connect(Skriv_ut, &QPushButton::clicked, this, &TForm_Skriv_ut_startliste::Skriv_utClick);
}

void TForm_Skriv_ut_startliste::vis(const Table &liste, const TStemnefakta &fakta,
                                    const QString &pdfForslag) {
    // A copy is kept, so each print starts from the stored order.
    liste_ = liste;
    pdfForslag_ = pdfForslag;
    Edit_Stevnenavn->setText(fakta.StemneNamn);
    Edit_Stevnested->setText(fakta.Sted);
    DateTimePicker->setDate(fakta.Dato);
    visModalt(this, Skriv_ut);
}

void TForm_Skriv_ut_startliste::Skriv_utClick() {
    const Utskrift::Tittel tittel{Edit_Stevnenavn->text(), QStringLiteral("Startliste"),
                                  Edit_Stevnested->text(), meetDateText(DateTimePicker->date())};
    // As drawn: every folder's athletes in the order of its file, folder after folder.
    Table liste = liste_;
    // Only the local copy is sorted, so checking the box again prints the drawn order once more.
    if (!CheckBox_Trekt_rekkefolge->isChecked())
        sorterStartliste(liste);
    visForhandsvisning(this, Utskrift::startlisteDokument(startlistelinjer(liste), tittel),
                       dialogs_, pdfForslag_);
}

TForm_Skriv_ut_deltakerliste::TForm_Skriv_ut_deltakerliste(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), Edit_Stevnenavn(named(new QLineEdit, "Edit_Stevnenavn")),
      Edit_Stevnested(named(new QLineEdit, "Edit_Stevnested")),
      Edit_Stevnedato(named(new QLineEdit, "Edit_Stevnedato")),
      Skriv_ut(named(new QPushButton(QStringLiteral("Skriv ut eller lagre som PDF")), "Skriv_ut")),
      Button_elektronisk_statistikk(
          named(new QPushButton(QStringLiteral("Skriv ut som CSV-fil for Excel")),
                "Button_elektronisk_statistikk")) {
    setObjectName(QStringLiteral("Form_Skriv_ut_deltakerliste"));
    setWindowTitle(QStringLiteral("Skriv ut deltakerliste"));
    tittelfelt(this, Edit_Stevnenavn, Edit_Stevnested, Edit_Stevnedato);
    leggTilKnappar(this, {Skriv_ut, Button_elektronisk_statistikk});
    connect(Skriv_ut, &QPushButton::clicked, this, &TForm_Skriv_ut_deltakerliste::Skriv_utClick);
    connect(Button_elektronisk_statistikk, &QPushButton::clicked, this,
            &TForm_Skriv_ut_deltakerliste::Button_elektronisk_statistikkClick);
}

void TForm_Skriv_ut_deltakerliste::vis(const Table &liste, const TStemnefakta &fakta,
                                       const QString &dato, const QString &resultatmappe) {
    liste_ = liste;
    resultatmappe_ = resultatmappe;
    Edit_Stevnenavn->setText(fakta.StemneNamn);
    Edit_Stevnested->setText(fakta.Sted);
    // The date is plain text here, because this dialog has a text field instead of a date picker.
    Edit_Stevnedato->setText(dato);
    visModalt(this, Skriv_ut);
}

void TForm_Skriv_ut_deltakerliste::Skriv_utClick() {
    const Utskrift::Tittel tittel{Edit_Stevnenavn->text(), QStringLiteral("Deltakerliste"),
                                  Edit_Stevnested->text(), Edit_Stevnedato->text()};
    visForhandsvisning(
        this, Utskrift::deltakarlisteDokument(deltakarlinjer(liste_), tittel), dialogs_,
        QDir(resultatmappe_).filePath(Edit_Stevnenavn->text() + QStringLiteral(" deltakere.pdf")));
}

void TForm_Skriv_ut_deltakerliste::Button_elektronisk_statistikkClick() {
    const QString path =
        velCsvFil(this, dialogs_,
                  QDir(resultatmappe_).filePath(Edit_Stevnenavn->text() + QStringLiteral(".csv")),
                  velLagringsfil);
    if (path.isEmpty())
        return;
    // The lines are built from the table and the title fields as they read now.
    const Status skrive =
        writeTextLines(path, deltakarfil(liste_, Edit_Stevnenavn->text(), Edit_Stevnested->text(),
                                         Edit_Stevnedato->text()));
    if (!skrive.ok())
        dialogs_.error(skrive.message);
}
