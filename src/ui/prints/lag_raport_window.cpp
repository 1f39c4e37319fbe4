/*
 * Builds the result-list dialog: a form of meet facts, a choice between the day and the whole
 * meet, and buttons to print, write the statistics CSV, publish and close. visStemne reads the
 * list through lesListe into rapport_ and info_, fills the form and runs the dialog; toggling the
 * whole-meet choice reads the list again. Printing, the statistics file and the page built by
 * nettside all take their content from rapport_ and the fields at the moment they run. When the
 * dialog finishes, lagreFakta writes the fields back to the meet information file and the
 * publishing object is told to wait.
 */
#include "ui/prints/lag_raport_window.h"

#include "net/result_list_page.h"
#include "net/web_publishing.h"
#include "reports/meet_report.h"
#include "reports/print/result_list_document.h"
#include "reports/result_lines.h"
#include "reports/statistics_file.h"
#include "store/meet_tree.h"
#include "store/stopped_clock.h"
#include "store/user_dialogs.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/common/keep_text_line_edit.h"
#include "ui/common/named.h"
#include "ui/common/save_file_dialog.h"
#include "ui/common/screen_fit.h"
#include "ui/prints/print_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Creates a button with its text and gives it the object name through named.
QPushButton *knapp(const QString &text, const char *name) {
    return named(new QPushButton(text), name);
}

} // namespace

QString velCsvFil(QWidget *parent, UserDialogs &dialogs, const QString &forslag,
                  const std::function<QString(const QString &)> &velLagringsfil) {
    // A set velLagringsfil replaces the dialog. The dialog does not ask about overwriting, because
    // that question is asked below, after the suffix is added.
    QString path = velLagringsfil
                       ? velLagringsfil(forslag)
                       : velLagringsstad(parent, QStringLiteral("Lagre som"), forslag,
                                         QStringLiteral("Tekst, CSV(*.csv);;Alle filer (*.*)"),
                                         QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return {};
    // A name without a suffix, such as "liste", becomes "liste.csv"; "liste.txt" keeps its own
    // suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The existing-file question is asked about the final name; saying no returns empty, just like
    // cancelling.
    if (QFileInfo::exists(path) &&
        !dialogs.confirm(QDir::toNativeSeparators(path) + QStringLiteral(" finnes allerede.") +
                         QStringLiteral("\n\r") + QStringLiteral("Vil du erstatte den?")))
        return {};
    return path;
}

// publisering_ receives nettside as a callback, so the page is built only when publishing runs,
// from the values at that time.
TForm_LagRaport::TForm_LagRaport(UserDialogs &dialogs, const Clock &clock, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), clock_(clock), web_(std::make_unique<WebSite>()),
      Edit_StemneNamn(named(new KeepTextLineEdit, "Edit_StemneNamn")),
      Edit_Sted(named(new KeepTextLineEdit, "Edit_Sted")),
      DateTimePicker(named(new QDateEdit, "DateTimePicker")),
      Edit_Arrangoer(named(new QLineEdit, "Edit_Arrangoer")),
      Edit_Kontaktperson(named(new KeepTextLineEdit, "Edit_Kontaktperson")),
      CheckBox_Erlearing(named(new QCheckBox, "CheckBox_Erlearing")),
      Edit_Telefon(named(new KeepTextLineEdit, "Edit_Telefon")),
      Edit_Epost(named(new KeepTextLineEdit, "Edit_Epost")),
      CheckBox_Utendoers(named(new QCheckBox(QStringLiteral("Utendørs")), "CheckBox_Utendoers")),
      Panel_Omfang(new QWidget), RadioButton_Dagen(named(new QRadioButton, "RadioButton_Dagen")),
      RadioButton_Heile_stevnet(
          named(new QRadioButton(QStringLiteral("Heile stevnet")), "RadioButton_Heile_stevnet")),
      Button_Skriv_ut(knapp(QStringLiteral("Skriv ut eller lagre som PDF"), "Skriv_ut")),
      Button_elektronisk_statistikk(knapp(QStringLiteral("Excel-mal for elektronisk statistikk"),
                                          "Button_elektronisk_statistikk")),
      Button_Publiser(knapp(QStringLiteral("Publiser komplett resultatliste"), "Button_Publiser")),
      Button_Lukk(knapp(QStringLiteral("Lukk"), "Button_Lukk")),
      StatusBar_Publisering(plain(new QLabel(this))),
      publisering_(new EventPublishing(new QAction(QStringLiteral("Publiser"), this), nullptr,
                                       StatusBar_Publisering, dialogs, clock,
                                       [this] { return nettside(); })) {
    setObjectName(QStringLiteral("Form_LagRaport"));
    setWindowTitle(QStringLiteral("Lag resultatliste"));
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker->setCalendarPopup(true);
    Edit_Arrangoer->setReadOnly(true);
    // The publish button triggers the action, and it is enabled only while both the action is
    // enabled and web_ is usable.
    QAction *publiser = publisering_->publiser();
    connect(Button_Publiser, &QPushButton::clicked, publiser, &QAction::trigger);
    connect(publiser, &QAction::changed, Button_Publiser, [this, publiser] {
        Button_Publiser->setEnabled(publiser->isEnabled() && web_->usable());
    });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stevnenavn:"), Edit_StemneNamn);
    form->addRow(QStringLiteral("Stevnested:"), Edit_Sted);
    form->addRow(QStringLiteral("Stevnedato:"), DateTimePicker);
    form->addRow(QStringLiteral("Arrangør:"), Edit_Arrangoer);
    form->addRow(QStringLiteral("Kontaktperson:"), Edit_Kontaktperson);
    auto *erklaering = new QHBoxLayout;
    // Top alignment keeps the checkbox level with the first of the declaration's three lines.
    erklaering->addWidget(CheckBox_Erlearing, 0, Qt::AlignTop);
    erklaering->addWidget(
        new QLabel(QStringLiteral("Kontaktpersonen innestår for at alle konkurranseregler er "
                                  "fulgt \nog at alle dommere har autorisasjon.\nEventuelle "
                                  "avvik fra konkurransereglene er ført opp i resultatlisten.")),
        1);
    form->addRow(QStringLiteral("Erklæring*:"), erklaering);
    form->addRow(QStringLiteral("Telefon:"), Edit_Telefon);
    form->addRow(QStringLiteral("E-post:"), Edit_Epost);
    form->addRow(QString(), CheckBox_Utendoers);
    // A meet of several days: the list of the chosen day or of every day.
    auto *omfang = new QHBoxLayout(Panel_Omfang);
    omfang->setContentsMargins(0, 0, 0, 0);
    omfang->addWidget(new QLabel(QStringLiteral("Resultatliste for:")));
    omfang->addWidget(RadioButton_Dagen);
    omfang->addWidget(RadioButton_Heile_stevnet);
    omfang->addStretch(1);
    form->addRow(Panel_Omfang);
    // toggled fires on both checking and unchecking, so going back to the day also re-reads the
    // list; after a successful read, the date field takes the list's date.
    connect(RadioButton_Heile_stevnet, &QRadioButton::toggled, this, [this] {
        if (lesListe())
            DateTimePicker->setDate(listefakta().Dato);
    });

    auto *knappar = new QVBoxLayout;
    for (QPushButton *b :
         {Button_Skriv_ut, Button_elektronisk_statistikk, Button_Publiser, Button_Lukk}) {
        // Room on both sides of the longest text, so that no text touches its button's edge.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) +
                           4 * b->fontMetrics().averageCharWidth());
        knappar->addWidget(b);
    }
    knappar->addStretch();
    knappar->addWidget(StatusBar_Publisering);
    auto *rot = new QHBoxLayout(this);
    rot->addLayout(form, 1);
    rot->addLayout(knappar);

    // The statistics button depends on these five fields being filled.
    for (QLineEdit *e : {Edit_Sted, Edit_Arrangoer, Edit_Kontaktperson, Edit_Telefon, Edit_Epost})
        connect(e, &QLineEdit::textChanged, this, &TForm_LagRaport::oppdaterStatistikkknapp);
    connect(Button_Skriv_ut, &QPushButton::clicked, this, &TForm_LagRaport::Skriv_utClick);
    connect(Button_elektronisk_statistikk, &QPushButton::clicked, this,
            &TForm_LagRaport::Button_elektronisk_statistikkClick);
    connect(Button_Lukk, &QPushButton::clicked, this, &QDialog::accept);
    // finished fires after both Lukk (accept) and a close or Esc (reject), so the facts are saved
    // either way.
    connect(this, &QDialog::finished, this, &TForm_LagRaport::lagreFakta);
    connect(this, &QDialog::finished, publisering_, &EventPublishing::ventVedLukking);
    oppdaterStatistikkknapp();
}

TForm_LagRaport::~TForm_LagRaport() = default;

void TForm_LagRaport::settWeb(const WebSite &site, bool nySesong) {
    *web_ = site;
    nySesong_ = nySesong;
}

// The complete result list as the fields and the report stand.
std::function<QStringList()> TForm_LagRaport::nettside() const {
    // Everything is captured by value now, and the clock is frozen at the current time, so the
    // page shows this moment's fields, table and time even if it is built later.
    return [header = resultListHeader(info_, Edit_Sted->text(), DateTimePicker->date()),
            rapport = rapport_, nySesong = nySesong_, clock = StoppedClock(clock_.now())] {
        return completeResultListPage(header, rapport, nySesong, clock);
    };
}

TStemnefakta TForm_LagRaport::fakta() const {
    // The nine values are given in the order TStemnefakta takes them.
    return {Edit_StemneNamn->text(), Edit_Sted->text(),          DateTimePicker->date(),
            Edit_Arrangoer->text(),  Edit_Kontaktperson->text(), CheckBox_Erlearing->isChecked(),
            Edit_Telefon->text(),    Edit_Epost->text(),         CheckBox_Utendoers->isChecked()};
}

void TForm_LagRaport::lesFakta(const TStemnefakta &f, bool webVisning) {
    Edit_StemneNamn->setText(f.StemneNamn);
    Edit_Sted->setText(f.Sted);
    DateTimePicker->setDate(f.Dato);
    Edit_Arrangoer->setText(f.Arrangoer);
    Edit_Kontaktperson->setText(f.Kontaktperson);
    CheckBox_Erlearing->setChecked(f.Erklaering);
    Edit_Telefon->setText(f.Telefon);
    Edit_Epost->setText(f.Epost);
    CheckBox_Utendoers->setChecked(f.Utendoers);
    // The publish button appears only for a meet with web display on.
    Button_Publiser->setVisible(webVisning);
}

void TForm_LagRaport::visStemne(const QString &meetFolder, const QString &dag,
                                const QString &resultatmappe) {
    meetFolder_ = meetFolder;
    dag_ = dag;
    resultatmappe_ = resultatmappe;
    {
        // The blocker keeps the toggled handler from reading the list a second time, with a second
        // round of messages, when the day is selected here.
        const QSignalBlocker blocker(RadioButton_Heile_stevnet);
        RadioButton_Dagen->setChecked(true);
    }
    // If the read fails, the error has been shown and the dialog is not opened.
    if (!lesListe())
        return;
    // The day/whole-meet choice appears only when a day was given and the meet lasts more than one
    // day.
    Panel_Omfang->setVisible(!dag.isEmpty() && !info_.Eindagstemne());
    RadioButton_Dagen->setText(QStringLiteral("Dagen ") + meetDateText(listefakta().Dato));
    // The publisher gets the site and the complete-list page name built from the meet name.
    publisering_->settSide(*web_, completeResultListName(web_->meet.meetName),
                           QString()); // the list has no event of its own
    // This sets the starting state; the action's changed handler keeps the button updated
    // afterwards.
    Button_Publiser->setEnabled(web_->usable());
    lesFakta(listefakta(), info_.webMode);
    // The dialog starts at a fixed size, which is then fitted to the screen.
    resize(760, 420);
    plasserPaaSkjerm(this);
    activateWindow();
    Button_Skriv_ut->setFocus();
    exec();
}

// The day of the list: the main window's day, unless the whole meet is chosen.
QString TForm_LagRaport::valdDag() const {
    // An empty day means the whole meet to lesStemneliste and listefakta.
    return RadioButton_Heile_stevnet->isChecked() ? QString() : dag_;
}

// The meet facts of the list: dated the chosen day, or the first day for the whole meet.
TStemnefakta TForm_LagRaport::listefakta() const {
    // dag_ is used only when valdDag is not empty, so it is the same day valdDag returned.
    return valdDag().isEmpty() ? stemnefakta(info_) : stemnefaktaForDag(info_, dag_);
}

// Reads the folders of the chosen day, or of the whole meet, into the report table.
bool TForm_LagRaport::lesListe() {
    // A read that fails as a whole stops here. Folders that could not be read are only listed in a
    // warning, and the rest of the list is still used.
    const Result<TStemneliste> liste = lesStemneliste(meetFolder_, valdDag(), clock_);
    if (!liste.ok()) {
        dialogs_.error(liste.status.message);
        return false;
    }
    if (!liste.value.rapport.feil.isEmpty())
        dialogs_.warning(QStringLiteral("Desse startkortmappene kunne ikke leses og er ikke med "
                                        "i resultatlisten:\n") +
                         liste.value.rapport.feil.join(u'\n'));
    // rapport_ and info_ change only after a successful read, so a failure keeps the earlier list.
    rapport_ = liste.value.rapport.StringGrid_Rapport;
    info_ = liste.value.info;
    return true;
}

// The file offered for the list: the day of a day's list is in its name, so that the
// lists of two days do not take each other's place.
QString TForm_LagRaport::stemnefil(const QString &ending) const {
    // A meet named "Cup" with day "D2" and ending ".csv" gives "Cup D2.csv" in resultatmappe_; a
    // one-day meet, or the whole meet, gives "Cup.csv".
    const QString dag = info_.Eindagstemne() ? QString() : valdDag();
    return QDir(resultatmappe_)
        .filePath(Edit_StemneNamn->text() + (dag.isEmpty() ? QString() : u' ' + dag) + ending);
}

void TForm_LagRaport::Skriv_utClick() {
    const TStemnefakta f = fakta();
    // The title comes from the fields as edited, not from the stored meet facts.
    const Utskrift::Tittel tittel{f.StemneNamn, QStringLiteral("Resultatliste"), f.Sted,
                                  meetDateText(f.Dato)};
    const Utskrift::Document d =
        Utskrift::resultatlisteDokument(LagResultatlinjer(rapport_, clock_), tittel);
    visForhandsvisning(this, d, dialogs_, stemnefil(QStringLiteral(".pdf")));
}

void TForm_LagRaport::Button_elektronisk_statistikkClick() {
    // velLagringsfil is passed on, so a test can choose the file without a dialog.
    const QString path =
        velCsvFil(this, dialogs_, stemnefil(QStringLiteral(".csv")), velLagringsfil);
    if (path.isEmpty())
        return;
    // The file is written from the current table and the current fields.
    const Status skrive = skrivStatistikkfil(path, rapport_, fakta());
    if (!skrive.ok())
        dialogs_.error(skrive.message);
}

void TForm_LagRaport::oppdaterStatistikkknapp() {
    // All five fields must be non-empty; an empty phone field alone keeps the button off.
    bool alle = true;
    for (QLineEdit *e : {Edit_Sted, Edit_Arrangoer, Edit_Kontaktperson, Edit_Telefon, Edit_Epost})
        alle = alle && !e->text().isEmpty();
    Button_elektronisk_statistikk->setEnabled(alle);
}

// The fields go back into the meet information file; its dates stay as stored.
void TForm_LagRaport::lagreFakta() {
    // When no meet has been shown, there is no file to write to.
    if (meetFolder_.isEmpty())
        return;
    const QString path = meetInfoPath(meetFolder_);
    // The stored file is read again, so its values that the form does not set stay as stored.
    Result<TMeetInfo> info = readMeetInfo(path, Edit_Arrangoer->text(), clock_);
    // If the file cannot be read, nothing is written and no message is shown.
    if (!info.ok())
        return;
    const TStemnefakta f = fakta();
    // Text fields are written trimmed; the organiser and the date are not written back.
    info.value.meetName = f.StemneNamn.trimmed();
    info.value.place = f.Sted.trimmed();
    info.value.contactPerson = f.Kontaktperson.trimmed();
    info.value.declaration = f.Erklaering;
    info.value.telephone = f.Telefon.trimmed();
    info.value.email = f.Epost.trimmed();
    info.value.outdoor = f.Utendoers;
    const Status skrive = writeMeetInfo(path, info.value);
    if (!skrive.ok())
        dialogs_.error(skrive.message);
}
