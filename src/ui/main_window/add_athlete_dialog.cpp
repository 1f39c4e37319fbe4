/*
 * Implements the modal athlete dialog. leggTil and rediger first call start, which points work_ at
 * the register and clears the fields, then run, which shows the chosen mode and blocks in exec
 * until the dialog closes. After each run ends, work_ is null again, and the slots that need it
 * return early. Five radio buttons choose the mode: showMode shows that mode's fields and buttons,
 * and updateButtons enables "Lagre" and "Fullfør" only when their input is complete. Each save,
 * export or import goes straight to the register file through RegisterWork helpers, and changed_
 * records this for the caller.
 */
#include "ui/main_window/add_athlete_dialog.h"

#include "admin/athlete_transfer.h"
#include "import/athlete_sheet.h"
#include "store/clock.h"
#include "store/meet_tree.h"
#include "ui/common/named.h"
#include "ui/import/file_choice.h"
#include "ui/import/format_check_dialogs.h"
#include "ui/main_window/sex_choice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The validator accepts up to `count` digits, including none. For example, with count 4 it accepts
// "", "19" and "2011" but refuses "20111" and "19a".
QValidator *digits(QObject *parent, int count) {
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(count)), parent);
}

// Each path is made absolute before comparing, so a relative and an absolute spelling of one file
// match. Symbolic links are not followed.
bool sameFile(const QString &a, const QString &b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

TForm_LeggTilNyUtover::TForm_LeggTilNyUtover(const Clock &clock, UserDialogs &dialogs,
                                             QWidget *parent)
    : QDialog(parent), clock_(clock), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_LeggTilNyUtover"));
    // The xlsx import window is made once here and reused by every spreadsheet import.
    Form_Legg_til_utover_fra_fil = new TForm_Legg_til_utover_fra_fil(parent);
    buildControls();
}

void TForm_LeggTilNyUtover::buildControls() {
    modeChoice_ = new QWidget;
    auto *modes = new QVBoxLayout(modeChoice_);
    RadioButton_Skriv_inn = radio("Skriv inn enkeltutøvar", "RadioButton_Skriv_inn");
    RadioButton_Eksporter = radio("Eksporter til utøvardatabasen", "RadioButton_Eksporter");
    RadioButton_Importer_database =
        radio("Importer frå utøvardatabasen", "RadioButton_Importer_database");
    RadioButton_Importer_stevne =
        radio("Importer utøvarar frå andre stemne", "RadioButton_Importer_stevne");
    RadioButton_Importer_xlsx = radio("Importer frå xlsx-fil", "RadioButton_Importer_xlsx");
    for (QRadioButton *r :
         {RadioButton_Skriv_inn, RadioButton_Eksporter, RadioButton_Importer_database,
          RadioButton_Importer_stevne, RadioButton_Importer_xlsx}) {
        modes->addWidget(r);
        // Only the button that turns on calls showMode, so a switch between modes lays out the
        // dialog once, not twice.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showMode();
        });
    }

    Button_Lagre = dialogButton("Lagre", "Button_Lagre");
    Button_Fullfor = dialogButton("Fullfør", "Button_Fullfor");
    Button_Avbryt = dialogButton("Avbryt", "Button_Avbryt");
    Button_Sok_fil = dialogButton("Søk fil...", "Button_Sok_fil");
    connect(Button_Sok_fil, &QPushButton::clicked, this,
            &TForm_LeggTilNyUtover::Button_Sok_filClick);
    connect(Button_Lagre, &QPushButton::clicked, this, &TForm_LeggTilNyUtover::Button_LagreClick);
    connect(Button_Fullfor, &QPushButton::clicked, this,
            &TForm_LeggTilNyUtover::Button_FullforClick);
    // "Avbryt" only closes the dialog. Anything already written stays written, and run still
    // returns changed_.
    connect(Button_Avbryt, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {Button_Lagre, Button_Fullfor, Button_Sok_fil, Button_Avbryt})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(modeChoice_);
    layout->addWidget(buildAthleteFields());
    layout->addWidget(buildMeetChoice());
    layout->addLayout(buttons);
}

QWidget *TForm_LeggTilNyUtover::buildAthleteFields() {
    athleteFields_ = new QWidget;
    Edit_Startnummer = named(new QLineEdit, "Edit_Startnummer");
    // Start numbers take up to 7 digits and birth years up to 4.
    Edit_Startnummer->setValidator(digits(this, 7));
    Edit_Fornavn = named(new QLineEdit, "Edit_Fornavn");
    Edit_Etternavn = named(new QLineEdit, "Edit_Etternavn");
    ComboBox_Klubb = named(new QComboBox, "ComboBox_Klubb");
    ComboBox_Klubb->setEditable(true);
    // A typed club is not added to the list, but currentText still returns it for the save.
    ComboBox_Klubb->setInsertPolicy(QComboBox::NoInsert);
    Edit_Faar = named(new QLineEdit, "Edit_Faar");
    Edit_Faar->setValidator(digits(this, 4));
    Kjonn = new SexChoice;

    auto *form = new QFormLayout(athleteFields_);
    form->addRow(QStringLiteral("Startnummer:"), Edit_Startnummer);
    form->addRow(QStringLiteral("Fornavn:"), Edit_Fornavn);
    form->addRow(QStringLiteral("Etternavn"), Edit_Etternavn);
    form->addRow(QStringLiteral("Klubb"), ComboBox_Klubb);
    form->addRow(QStringLiteral("Født år:"), Edit_Faar);
    form->addRow(QStringLiteral("Kjønn"), Kjonn);
    // Said as it is typed: the register file separates its fields by ";".
    Label_Teikn_fjerna =
        named(new QLabel(
                  QStringLiteral("Tegna ; og \" kan ikkje brukast og blir tatt bort ved lagring.")),
              "Label_Teikn_fjerna");
    Label_Teikn_fjerna->setStyleSheet(QStringLiteral("color: #a00000"));
    Label_Teikn_fjerna->setWordWrap(true);
    Label_Teikn_fjerna->hide();
    form->addRow(Label_Teikn_fjerna);

    connect(Edit_Startnummer, &QLineEdit::editingFinished, this,
            &TForm_LeggTilNyUtover::Edit_StartnummerExit);
    connect(Edit_Faar, &QLineEdit::editingFinished, this, &TForm_LeggTilNyUtover::Edit_FaarExit);
    // Any edit of a field re-evaluates the buttons and the removed-character warning.
    for (QLineEdit *edit : {Edit_Startnummer, Edit_Fornavn, Edit_Etternavn, Edit_Faar})
        connect(edit, &QLineEdit::textChanged, this, &TForm_LeggTilNyUtover::updateButtons);
    connect(ComboBox_Klubb, &QComboBox::editTextChanged, this,
            &TForm_LeggTilNyUtover::updateButtons);
    connect(Kjonn, &SexChoice::changed, this, &TForm_LeggTilNyUtover::updateButtons);
    return athleteFields_;
}

QWidget *TForm_LeggTilNyUtover::buildMeetChoice() {
    meetChoice_ = new QWidget;
    ComboBox_Velg_aar = named(new QComboBox, "ComboBox_Velg_aar");
    ComboBox_Stevne = named(new QComboBox, "ComboBox_Stevne");
    auto *form = new QFormLayout(meetChoice_);
    form->addRow(QStringLiteral("Velg år:"), ComboBox_Velg_aar);
    form->addRow(QStringLiteral("Stevne:"), ComboBox_Stevne);
    connect(ComboBox_Velg_aar, &QComboBox::currentTextChanged, this,
            &TForm_LeggTilNyUtover::fillMeets);
    connect(ComboBox_Stevne, &QComboBox::currentTextChanged, this,
            &TForm_LeggTilNyUtover::updateButtons);
    return meetChoice_;
}

bool TForm_LeggTilNyUtover::leggTil(RegisterWork &work, const QString &progkat, LagtTil lagtTil) {
    progkat_ = progkat;
    lagtTil_ = std::move(lagtTil);
    setWindowTitle(QStringLiteral("Legg til nye utøvere"));
    start(work, -1);
    // The next free number is proposed: if Siste_startnr is 57, the field shows "58".
    Edit_Startnummer->setText(QString::number(work.register_.Siste_startnr + 1));
    ComboBox_Velg_aar->clear();
    // clear() and then addItems() change the current text, which fires fillMeets. If the current
    // year is not among the seasons, setCurrentText finds no match and the first season stays
    // chosen.
    ComboBox_Velg_aar->addItems(listSeasons(progkat));
    ComboBox_Velg_aar->setCurrentText(QString::number(clock_.today().year()));
    return run(true);
}

bool TForm_LeggTilNyUtover::rediger(RegisterWork &work, int row) {
    const Table &athletes = work.register_.StringGrid_Deltaktar_arkiv;
    // Only rows from 1 up to the last table row can be edited. Row 0 and rows out of range return
    // false with no dialog shown.
    if (row < 1 || row >= athletes.rowCount())
        return false;
    setWindowTitle(QStringLiteral("Rediger utøver"));
    start(work, row);
    const TUtovernode athlete = TUtovernode::fromRow(athletes.row(row));
    Edit_Startnummer->setText(athlete.Stnr);
    Edit_Fornavn->setText(athlete.Fornamn);
    Edit_Etternavn->setText(athlete.Etternamn);
    ComboBox_Klubb->setEditText(athlete.Klubb);
    Edit_Faar->setText(athlete.Faar);
    // Only "G" is read as boys; any other value opens the dialog with "J" chosen.
    Kjonn->setLetter(athlete.Kjonn == u"G" ? QStringLiteral("G") : QStringLiteral("J"));
    return run(false);
}

void TForm_LeggTilNyUtover::start(RegisterWork &work, int row) {
    // work_ is set before the fields are cleared, because each clear fires updateButtons, which
    // reads work_.
    work_ = &work;
    editedRow_ = row;
    changed_ = false;
    for (QLineEdit *edit : {Edit_Startnummer, Edit_Fornavn, Edit_Etternavn, Edit_Faar})
        edit->clear();
    ComboBox_Klubb->clear();
    ComboBox_Klubb->addItems(clubList(work.register_.StringGrid_Deltaktar_arkiv));
    // No club is preselected, and the sex is set to empty, so "Lagre" stays disabled until every
    // field is filled in.
    ComboBox_Klubb->setCurrentIndex(-1);
    ComboBox_Klubb->clearEditText();
    Kjonn->setLetter({});
}

// Opens on the single-athlete fields, the mode choice shown `withModes`; true
// where the register changed.
bool TForm_LeggTilNyUtover::run(bool withModes) {
    modeChoice_->setVisible(withModes);
    // If Skriv inn was already checked, toggled does not fire, so showMode is called directly as
    // well.
    RadioButton_Skriv_inn->setChecked(true);
    showMode();
    Edit_Fornavn->setFocus(); // typing begins at the first name
    // exec blocks until accept or reject. After that, work_ is cleared so that late signals do not
    // touch the register.
    exec();
    work_ = nullptr;
    return changed_;
}

// The buttons are tested in this order, and SkrivInn is the result when none of the others is
// checked.
TForm_LeggTilNyUtover::Mode TForm_LeggTilNyUtover::mode() const {
    if (RadioButton_Eksporter->isChecked())
        return Eksporter;
    if (RadioButton_Importer_database->isChecked())
        return ImporterDatabase;
    if (RadioButton_Importer_xlsx->isChecked())
        return ImporterXlsx;
    return RadioButton_Importer_stevne->isChecked() ? ImporterStevne : SkrivInn;
}

void TForm_LeggTilNyUtover::showMode() {
    athleteFields_->setVisible(mode() == SkrivInn);
    meetChoice_->setVisible(mode() == ImporterStevne);
    Button_Lagre->setVisible(mode() == SkrivInn);
    // "Fullfør" appears only for export and the two imports. Spreadsheet import uses "Søk fil..."
    // instead.
    Button_Fullfor->setVisible(mode() != SkrivInn && mode() != ImporterXlsx);
    Button_Sok_fil->setVisible(mode() == ImporterXlsx);
    // Enter presses the button of the chosen way.
    (mode() == SkrivInn ? Button_Lagre : Button_Fullfor)->setDefault(true);
    updateButtons();
}

void TForm_LeggTilNyUtover::updateButtons() {
    // "Lagre" needs all six athlete fields to be non-empty, including a chosen sex.
    const bool typed = !Edit_Startnummer->text().isEmpty() && !Edit_Fornavn->text().isEmpty() &&
                       !Edit_Etternavn->text().isEmpty() &&
                       !ComboBox_Klubb->currentText().isEmpty() && !Edit_Faar->text().isEmpty() &&
                       !Kjonn->letter().isEmpty();
    Button_Lagre->setEnabled(typed);
    bool dropped = false;
    // For example, a first name of "Ola;Per" shows the red warning; the start number and year are
    // digits only and are not checked.
    for (const QString &text :
         {Edit_Fornavn->text(), Edit_Etternavn->text(), ComboBox_Klubb->currentText()})
        dropped = dropped || text.contains(u';') || text.contains(u'"');
    Label_Teikn_fjerna->setVisible(dropped);
    // The register in use is never its own source or target.
    const QString inUse = work_ ? work_->path : QString();
    // In every mode other than ImporterStevne, the athlete database is the file that must exist.
    // This holds for export too, and for an empty meet choice the path is empty, so
    // QFileInfo::exists fails and "Fullfør" stays disabled.
    const QString source = mode() == ImporterStevne ? chosenMeetRegister() : databasePath();
    Button_Fullfor->setEnabled(QFileInfo::exists(source) && !sameFile(source, inUse));
}

void TForm_LeggTilNyUtover::Edit_StartnummerExit() {
    // isVisible skips the check when the field loses focus while the dialog is closing.
    if (!work_ || !isVisible())
        return;
    const QString taken = numberTakenMessage(work_->register_.StringGrid_Deltaktar_arkiv,
                                             Edit_Startnummer->text(), editedRow_);
    if (taken.isEmpty())
        return;
    // Clearing the number fires updateButtons, so "Lagre" is disabled before the message appears.
    Edit_Startnummer->clear();
    dialogs_.information(taken);
}

void TForm_LeggTilNyUtover::Edit_FaarExit() {
    if (!Edit_Faar->text().isEmpty())
        Edit_Faar->setText(normaliseBirthYear(Edit_Faar->text(), clock_.today().year()));
}

void TForm_LeggTilNyUtover::fillMeets() {
    ComboBox_Stevne->clear();
    bool ok = false;
    const int year = ComboBox_Velg_aar->currentText().toInt(&ok);
    // A year that is not a number leaves the meet list empty.
    if (ok)
        ComboBox_Stevne->addItems(listMeets(progkat_, year));
    updateButtons();
}

QString TForm_LeggTilNyUtover::databasePath() const {
    return registerPath(progkat_);
}

QString TForm_LeggTilNyUtover::chosenMeetRegister() const {
    if (ComboBox_Stevne->currentText().isEmpty())
        return {};
    return registerPath(meetPath(progkat_, ComboBox_Velg_aar->currentText().toInt(),
                                 ComboBox_Stevne->currentText()));
}

TUtovernode TForm_LeggTilNyUtover::typedAthlete() const {
    return {Edit_Startnummer->text(),      Edit_Fornavn->text(), Edit_Etternavn->text(),
            ComboBox_Klubb->currentText(), Edit_Faar->text(),    Kjonn->letter()};
}

void TForm_LeggTilNyUtover::Button_LagreClick() {
    // The year is normalised here as well, so the saved year is the normalised form even if the
    // field's editingFinished has not fired.
    Edit_FaarExit();
    if (!Button_Lagre->isEnabled() || !work_)
        return;
    // A row of 1 or more means rediger started the dialog; -1 means a new athlete is being added.
    if (editedRow_ >= 1) {
        const Result<TUtovernode> saved = editRegisterAthlete(*work_, editedRow_, typedAthlete());
        if (!saved.ok()) {
            dialogs_.error(saved.status.message);
            return;
        }
        redigert_ = saved.value;
    } else {
        const QString twice =
            sameAthleteQuestion(work_->register_.StringGrid_Deltaktar_arkiv, typedAthlete());
        // A non-empty question marks a possible duplicate. If the user declines, the dialog stays
        // open with the typed data.
        if (!twice.isEmpty() && !dialogs_.confirm(twice))
            return;
        const Result<TUtovernode> added = addRegisterAthlete(*work_, typedAthlete());
        if (!added.ok()) {
            dialogs_.error(added.status.message);
            return;
        }
        // The callback runs only for athletes added here, never for edits.
        if (lagtTil_)
            lagtTil_(added.value);
    }
    changed_ = true;
    finish();
}

// Closes after a change; the register is not looked at any more, so that leaving
// the start-number field on the way out finds the saved athlete's number unremarked.
void TForm_LeggTilNyUtover::finish() {
    work_ = nullptr;
    accept();
}

void TForm_LeggTilNyUtover::Button_FullforClick() {
    if (!Button_Fullfor->isEnabled() || !work_)
        return;
    Status done;
    switch (mode()) {
    case Eksporter:
        done = exportToDatabase(*work_, databasePath());
        break;
    case ImporterDatabase:
        done = importAthletes(*work_, databasePath()).status;
        break;
    case ImporterStevne:
        done = importAthletes(*work_, chosenMeetRegister()).status;
        break;
    case SkrivInn:
    case ImporterXlsx:
        return;
    }
    // changed_ is set before the status is checked, so a failed export or import still counts as a
    // change, and the dialog stays open for another try.
    changed_ = true;
    if (!done.ok()) {
        dialogs_.error(done.message);
        return;
    }
    finish();
}

// Athletes from a spreadsheet: the file is asked for, its columns checked, and the
// athletes not yet in the register added after its last start number.
void TForm_LeggTilNyUtover::Button_Sok_filClick() {
    if (!work_)
        return;
    const QString path =
        velgFil(this, QStringLiteral("OpenDialog_Utovarar"),
                {QStringLiteral("Excel-fil (*.xlsx)"), QStringLiteral("Alle filer (*.*)")});
    if (path.isEmpty())
        return;
    // The extension test is case sensitive, so a file ending in ".XLSX" is refused.
    if (!path.endsWith(QLatin1String(".xlsx"))) {
        dialogs_.information(
            QStringLiteral("Ukjendt filformat. Oppretting av stevnet ble avbrutt."));
        return;
    }
    const Result<UtovarImport> read =
        Les_inn_utovere_xlsx_fila(path, *work_, *Form_Legg_til_utover_fra_fil);
    if (!read.ok()) {
        dialogs_.error(read.status.message);
        return;
    }
    // A cancelled import returns without setting changed_ and leaves the dialog open.
    if (read.value.avbrote)
        return;
    changed_ = true;
    finish();
}
