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
#include "ui/common/named.h"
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
#include <QVBoxLayout>

namespace {

QPushButton *knapp(const QString &text, const char *name) {
    return named(new QPushButton(text), name);
}

} // namespace

QString velCsvFil(QWidget *parent, UserDialogs &dialogs, const QString &forslag,
                  const std::function<QString(const QString &)> &velLagringsfil) {
    QString path =
        velLagringsfil
            ? velLagringsfil(forslag)
            : QFileDialog::getSaveFileName(parent, QStringLiteral("Lagre som"), forslag,
                                           QStringLiteral("Tekst, CSV(*.csv);;Alle filer (*.*)"),
                                           nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (QFileInfo::exists(path) &&
        !dialogs.confirm(QDir::toNativeSeparators(path) + QStringLiteral(" finnes allerede.") +
                         QStringLiteral("\n\r") + QStringLiteral("Vil du erstatte den?")))
        return {};
    return path;
}

TForm_LagRaport::TForm_LagRaport(UserDialogs &dialogs, const Clock &clock, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), clock_(clock), web_(std::make_unique<WebSite>()),
      Edit_StemneNamn(named(new QLineEdit, "Edit_StemneNamn")),
      Edit_Sted(named(new QLineEdit, "Edit_Sted")),
      DateTimePicker(named(new QDateEdit, "DateTimePicker")),
      Edit_Arrangoer(named(new QLineEdit, "Edit_Arrangoer")),
      Edit_Kontaktperson(named(new QLineEdit, "Edit_Kontaktperson")),
      CheckBox_Erlearing(named(new QCheckBox, "CheckBox_Erlearing")),
      Edit_Telefon(named(new QLineEdit, "Edit_Telefon")),
      Edit_Epost(named(new QLineEdit, "Edit_Epost")),
      CheckBox_Utendoers(named(new QCheckBox(QStringLiteral("Utendørs")), "CheckBox_Utendoers")),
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

    auto *knappar = new QVBoxLayout;
    for (QPushButton *b :
         {Button_Skriv_ut, Button_elektronisk_statistikk, Button_Publiser, Button_Lukk})
        knappar->addWidget(b);
    knappar->addStretch();
    knappar->addWidget(StatusBar_Publisering);
    auto *rot = new QHBoxLayout(this);
    rot->addLayout(form, 1);
    rot->addLayout(knappar);

    for (QLineEdit *e : {Edit_Sted, Edit_Arrangoer, Edit_Kontaktperson, Edit_Telefon, Edit_Epost})
        connect(e, &QLineEdit::textChanged, this, &TForm_LagRaport::oppdaterStatistikkknapp);
    connect(Button_Skriv_ut, &QPushButton::clicked, this, &TForm_LagRaport::Skriv_utClick);
    connect(Button_elektronisk_statistikk, &QPushButton::clicked, this,
            &TForm_LagRaport::Button_elektronisk_statistikkClick);
    connect(Button_Lukk, &QPushButton::clicked, this, &QDialog::accept);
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
    return [header = resultListHeader(info_, Edit_Sted->text(), DateTimePicker->date()),
            rapport = rapport_, nySesong = nySesong_, clock = StoppedClock(clock_.now())] {
        return completeResultListPage(header, rapport, nySesong, clock);
    };
}

TStemnefakta TForm_LagRaport::fakta() const {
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
    Button_Publiser->setVisible(webVisning);
}

void TForm_LagRaport::visStemne(const QString &meetFolder, const QString &dag,
                                const QString &resultatmappe) {
    meetFolder_ = meetFolder;
    resultatmappe_ = resultatmappe;
    const Result<TStemneliste> liste = lesStemneliste(meetFolder, dag, clock_);
    if (!liste.ok()) {
        dialogs_.error(liste.status.message);
        return;
    }
    if (!liste.value.rapport.feil.isEmpty())
        dialogs_.warning(QStringLiteral("Desse startkortmappene kunne ikke leses og er ikke med "
                                        "i resultatlisten:\n") +
                         liste.value.rapport.feil.join(u'\n'));
    rapport_ = liste.value.rapport.StringGrid_Rapport;
    info_ = liste.value.info;
    publisering_->settSide(*web_, completeResultListName(web_->meet.meetName),
                           QString()); // the list has no event of its own
    Button_Publiser->setEnabled(web_->usable());
    lesFakta(liste.value.fakta, liste.value.info.webMode);
    resize(760, 420);
    plasserPaaSkjerm(this);
    activateWindow();
    Button_Skriv_ut->setFocus();
    exec();
}

QString TForm_LagRaport::stemnefil(const QString &ending) const {
    return QDir(resultatmappe_).filePath(Edit_StemneNamn->text() + ending);
}

void TForm_LagRaport::Skriv_utClick() {
    const TStemnefakta f = fakta();
    const Utskrift::Tittel tittel{f.StemneNamn, QStringLiteral("Resultatliste"), f.Sted,
                                  meetDateText(f.Dato)};
    const Utskrift::Document d =
        Utskrift::resultatlisteDokument(LagResultatlinjer(rapport_, clock_), tittel);
    visForhandsvisning(this, d, dialogs_, stemnefil(QStringLiteral(".pdf")));
}

void TForm_LagRaport::Button_elektronisk_statistikkClick() {
    const QString path =
        velCsvFil(this, dialogs_, stemnefil(QStringLiteral(".csv")), velLagringsfil);
    if (path.isEmpty())
        return;
    const Status skrive = skrivStatistikkfil(path, rapport_, fakta());
    if (!skrive.ok())
        dialogs_.error(skrive.message);
}

void TForm_LagRaport::oppdaterStatistikkknapp() {
    bool alle = true;
    for (QLineEdit *e : {Edit_Sted, Edit_Arrangoer, Edit_Kontaktperson, Edit_Telefon, Edit_Epost})
        alle = alle && !e->text().isEmpty();
    Button_elektronisk_statistikk->setEnabled(alle);
}

// The fields go back into the meet information file; its dates stay as stored.
void TForm_LagRaport::lagreFakta() {
    if (meetFolder_.isEmpty())
        return;
    const QString path = meetInfoPath(meetFolder_);
    Result<TMeetInfo> info = readMeetInfo(path, Edit_Arrangoer->text(), clock_);
    if (!info.ok())
        return;
    const TStemnefakta f = fakta();
    info.value.meetName = f.StemneNamn;
    info.value.place = f.Sted;
    info.value.contactPerson = f.Kontaktperson;
    info.value.declaration = f.Erklaering;
    info.value.telephone = f.Telefon;
    info.value.email = f.Epost;
    info.value.outdoor = f.Utendoers;
    const Status skrive = writeMeetInfo(path, info.value);
    if (!skrive.ok())
        dialogs_.error(skrive.message);
}
