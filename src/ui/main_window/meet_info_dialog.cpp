/*
 * Shows and edits the information file of one meet. `visNyttStemne` (a meet being typed in) and
 * `visStemne` (an existing meet) record the meet folder, then call `vis`, which fills every field
 * and runs the dialog modally. While it is open, every finished edit and every clicked box
 * rewrites the whole file through `LagreInfofil`, which uses `info()` to read the fields back.
 * With `chooseDates_` set, the dates are held to the current year and the day folders are made in
 * `done`. Without it, each date change reshapes the existing folders from the stored dates.
 * Switching on web display needs the `web_.loggPaa` callback to succeed; after that, web mode
 * stays set for the meet, and "Lukk" waits for the web fields.
 */
#include "ui/main_window/meet_info_dialog.h"

#include "admin/day_reshape.h"
#include "store/day_names.h"
#include "store/install_settings.h"
#include "store/meet_tree.h"
#include "store/user_dialogs.h"
#include "ui/common/named.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Both date fields come from here, so the from and to pickers share the same format, pop-up
// calendar and width.
QDateEdit *datePicker(const char *name) {
    auto *picker = named(new QDateEdit, name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    // A date is taken when it is complete, not at every digit typed.
    picker->setKeyboardTracking(false);
    // Room for the whole date with its four-digit year beside the pop-up button.
    picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                            picker->style()->pixelMetric(QStyle::PM_ScrollBarExtent) * 2);
    return picker;
}

} // namespace

// Only the controls are built here; nothing is filled or saved until `vis` runs from one of the
// two show methods.
TForm_Info_Nytt_stemne::TForm_Info_Nytt_stemne(const Clock &clock, UserDialogs &dialogs,
                                               QWidget *parent)
    : QDialog(parent), clock_(clock), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Info_Nytt_stemne"));
    setWindowTitle(QStringLiteral("Info nytt stemne"));
    buildControls();
}

// `add` puts the caption in column 0 and the field in column 1, then moves to the next row. `row`
// is passed by reference to `buildWebRows`, which goes on numbering, and the button row goes below
// that.
void TForm_Info_Nytt_stemne::buildControls() {
    auto *grid = new QGridLayout(this);
    int row = 0;
    auto add = [&](const char *caption, QWidget *field) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        grid->addWidget(field, row++, 1);
    };
    Edit_Stevnenavn = named(new QLineEdit, "Edit_Stevnenavn");
    Edit_Sted = named(new QLineEdit, "Edit_Sted");
    Edit_Arrangor = named(new QLineEdit, "Edit_Arrangor");
    // The field only shows the club name that `vis` puts in; `info()` takes the organiser from
    // `klubbNamn_`, so typing here could not change the file anyway.
    Edit_Arrangor->setReadOnly(true);
    Edit_Arrangor->setToolTip(QStringLiteral(
        "Arrangøren er klubben til denne PC-en: endre han med «Endre klubb...» i hovudvindauget."));
    Edit_Kontaktperson = named(new QLineEdit, "Edit_Kontaktperson");
    CheckBox_Erklaering = named(new QCheckBox, "CheckBox_Erklaering");
    Edit_Telefon = named(new QLineEdit, "Edit_Telefon");
    Edit_Epost = named(new QLineEdit, "Edit_Epost");
    CheckBox_Utendors = named(new QCheckBox, "CheckBox_Utendors");
    CheckBox_USB_auto_oppdatering = named(new QCheckBox, "CheckBox_USB_auto_oppdatering");

    add("Stevnenavn:", Edit_Stevnenavn);
    add("Stevnested:", Edit_Sted);
    add("Stevnedato:", buildDateRow());
    add("Arrangør:", Edit_Arrangor);
    add("Kontaktperson:", Edit_Kontaktperson);
    // The check box and its long label share one grid cell; the stretch factor 1 lets the text
    // take the rest of the width.
    auto *declaration = new QWidget;
    auto *d = new QHBoxLayout(declaration);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(CheckBox_Erklaering);
    d->addWidget(
        named(new QLabel(QString::fromUtf8(
                  "Kontaktpersonen innestår for at alle konkurranseregler er fulgt og at \n"
                  "alle dommere har autorisasjon.\n"
                  "Eventuelle avvik fra konkurransereglene er ført opp i resultatlisten.")),
              "Label_Erklaering"),
        1);
    add("Erklæring*:", declaration);
    add("Telefon", Edit_Telefon);
    add("Epost:", Edit_Epost);
    add("Utendørs:", CheckBox_Utendors);
    add("USB-distribusjon over nett:", CheckBox_USB_auto_oppdatering);
    buildWebRows(grid, row);

    // `Button_Slett_heimeside` is created in `buildWebRows`, so that call must come before the
    // pointer is added to the button row here.
    Button_Lukk = named(new QPushButton, "Button_Lukk");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button_Slett_heimeside);
    buttons->addWidget(Button_Lukk);
    grid->addLayout(buttons, row++, 0, 1, 2);
    // `accept` goes through the overridden `done`, so closing with this button makes the day
    // folders and writes the file.
    connect(Button_Lukk, &QPushButton::clicked, this, &QDialog::accept);
    Button_Lukk->setDefault(true); // Enter in a field closes, as Esc does

    // `Edit_WEB_Stevnenavn` exists only after `buildWebRows`, which is why this loop follows it.
    for (QLineEdit *edit : {Edit_Stevnenavn, Edit_Sted, Edit_Kontaktperson, Edit_Telefon,
                            Edit_Epost, Edit_WEB_Stevnenavn})
        connect(edit, &QLineEdit::editingFinished, this, &TForm_Info_Nytt_stemne::LagreInfofil);
    // `clicked` fires only for a user's click, not for `setChecked` calls, so filling the boxes in
    // `vis` does not write the file.
    for (QCheckBox *box : {CheckBox_Erklaering, CheckBox_Utendors, CheckBox_USB_auto_oppdatering})
        connect(box, &QCheckBox::clicked, this, &TForm_Info_Nytt_stemne::LagreInfofil);
}

QWidget *TForm_Info_Nytt_stemne::buildDateRow() {
    auto *dates = new QWidget;
    auto *h = new QHBoxLayout(dates);
    h->setContentsMargins(0, 0, 0, 0);
    // The pickers' `dateChanged` signals reach the two change handlers; `limitDates` and
    // `showDates` block them, so only dates the user enters are handled.
    DateTimePicker_fra = datePicker("DateTimePicker_fra");
    DateTimePicker_til = datePicker("DateTimePicker_til");
    Label_Ukedag_fra = named(new QLabel, "Label_Ukedag_fra");
    Label_Ukedag_til = named(new QLabel, "Label_Ukedag_til");
    for (QLabel *weekday : {Label_Ukedag_fra, Label_Ukedag_til})
        weekday->setMinimumWidth(60);
    CheckBox_Eindagstemne =
        named(new QCheckBox(QStringLiteral("Eindagstevne")), "CheckBox_Eindagstemne");
    // The box stays hidden, but `showDates` still checks it whenever the first and last dates are
    // equal.
    CheckBox_Eindagstemne->hide();
    h->addWidget(new QLabel(QStringLiteral("Fra:")));
    h->addWidget(DateTimePicker_fra);
    h->addWidget(Label_Ukedag_fra);
    h->addWidget(new QLabel(QStringLiteral("Til:")));
    h->addWidget(DateTimePicker_til);
    h->addWidget(Label_Ukedag_til);
    h->addWidget(CheckBox_Eindagstemne);
    h->addStretch(1);
    connect(DateTimePicker_fra, &QDateEdit::dateChanged, this,
            &TForm_Info_Nytt_stemne::DateTimePicker_fraChange);
    connect(DateTimePicker_til, &QDateEdit::dateChanged, this,
            &TForm_Info_Nytt_stemne::DateTimePicker_tilChange);
    return dates;
}

// The web options are kept with the meet; switching web display on needs the
// log-on to the club's web account.
void TForm_Info_Nytt_stemne::buildWebRows(QGridLayout *grid, int &row) {
    // The hidden field holds the installation's web setting, and `updateLukk` tests it. The
    // visible label shows the root address made from the installation.
    CheckBox_WEB_visning = named(new QCheckBox, "CheckBox_WEB_visning");
    Edit_WEB_adresse = named(new QLineEdit, "Edit_WEB_adresse");
    Edit_WEB_adresse->hide();
    Label_WEB_adresse = plain(named(new QLabel, "Label_WEB_adresse"));
    Edit_WEB_arrangoer = named(new QLineEdit, "Edit_WEB_arrangoer");
    Edit_WEB_arrangoer->setReadOnly(true);
    Edit_WEB_Stevnenavn = named(new QLineEdit, "Edit_WEB_Stevnenavn");
    CheckBox_WEB_modus =
        named(new QCheckBox(QStringLiteral("WEB-modus aktivert")), "CheckBox_WEB_modus");
    // The user cannot toggle web mode directly; only `CheckBox_WEB_visningMouseUp`, `vis` and the
    // delete button set it.
    CheckBox_WEB_modus->setEnabled(false);
    Label_WEB_modus =
        named(new QLabel(QStringLiteral("WEB-modus er aktivert og kan ikke deaktiverest.\n"
                                        "Dette betyr at du ikke kan forandre navn startmappene.")),
              "Label_WEB_modus");
    Button_Slett_heimeside = named(new QPushButton(QStringLiteral("Slett heimesiden til stevnet")),
                                   "Button_Slett_heimeside");
    Button_Slett_heimeside->hide();
    const std::pair<const char *, QWidget *> rows[] = {
        {"Automatisk WEB-publisering:", CheckBox_WEB_visning},
        {"WEB-adresse:", Label_WEB_adresse},
        {"WEB-arrangør:", Edit_WEB_arrangoer},
        {"WEB-Stevnenavn:", Edit_WEB_Stevnenavn}};
    for (const auto &[caption, field] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        grid->addWidget(field, row++, 1);
    }
    // The web-mode box and its explanation share one row. The hidden address field and the delete
    // button each take a row of their own in column 1.
    grid->addWidget(CheckBox_WEB_modus, row, 0);
    grid->addWidget(Label_WEB_modus, row++, 1);
    grid->addWidget(Edit_WEB_adresse, row++, 1);
    grid->addWidget(Button_Slett_heimeside, row++, 1);
    // The web meet name can be typed into or cleared, so "Lukk" is weighed again at every
    // keystroke.
    connect(Edit_WEB_Stevnenavn, &QLineEdit::textChanged, this,
            &TForm_Info_Nytt_stemne::updateLukk);
    connect(CheckBox_WEB_visning, &QCheckBox::clicked, this,
            &TForm_Info_Nytt_stemne::CheckBox_WEB_visningMouseUp);
    connect(Button_Slett_heimeside, &QPushButton::clicked, this,
            &TForm_Info_Nytt_stemne::Button_Slett_heimesideClick);
}

// Switching web display on: the first time for a meet only after the log-on; web mode
// then stays set. The clicked box has already toggled.
void TForm_Info_Nytt_stemne::CheckBox_WEB_visningMouseUp() {
    // This only applies when the meet was not loaded in web mode. If web mode is not checked yet,
    // a tick survives only when a `loggPaa` callback exists and returns true. A failed log-on
    // unticks the box again. Once ticked, the meet and organiser names are copied into the web
    // fields, and web mode follows the box. So unticking within the same session, before the file
    // is loaded again, still clears web mode.
    if (!WEB_modus_aktivert) {
        if (!CheckBox_WEB_modus->isChecked()) {
            const bool loggetPaa =
                CheckBox_WEB_visning->isChecked() && web_.loggPaa && web_.loggPaa();
            CheckBox_WEB_visning->setChecked(loggetPaa);
        }
        if (CheckBox_WEB_visning->isChecked() || CheckBox_WEB_modus->isChecked()) {
            Edit_WEB_Stevnenavn->setText(Edit_Stevnenavn->text());
            Edit_WEB_arrangoer->setText(Edit_Arrangor->text());
            CheckBox_WEB_modus->setChecked(CheckBox_WEB_visning->isChecked());
            WEB_modus_endrett = CheckBox_WEB_visning->isChecked();
        }
    }
    LagreInfofil();
    visWebTilstand();
}

void TForm_Info_Nytt_stemne::visWebTilstand() {
    Label_WEB_modus->setVisible(CheckBox_WEB_modus->isChecked());
    // Deleting the home page is offered only while web mode is on and a `loggetPaa` callback
    // reports a log-on.
    Button_Slett_heimeside->setVisible(CheckBox_WEB_modus->isChecked() && web_.loggetPaa &&
                                       web_.loggetPaa());
    updateLukk();
}

// "Slett heimesiden til stevnet": the meet leaves the site, and its web options are cleared.
void TForm_Info_Nytt_stemne::Button_Slett_heimesideClick() {
    // The confirmation names the meet by its web name, which is the name the site knows.
    const QString S = Edit_WEB_Stevnenavn->text();
    if (!dialogs_.confirm(
            QStringLiteral("Er du sikker på at du vil slette \"%1\" frå heimesida!?").arg(S)))
        return;
    // `info()` is taken before the fields are cleared, so the callback receives the web names that
    // are being deleted.
    if (web_.slettHeimeside)
        web_.slettHeimeside(info());
    CheckBox_WEB_visning->setChecked(false);
    Edit_WEB_arrangoer->clear();
    Edit_WEB_Stevnenavn->clear();
    CheckBox_WEB_modus->setChecked(false);
    // With both flags cleared, the next tick of web display again needs a log-on.
    WEB_modus_aktivert = false;
    WEB_modus_endrett = false;
    LagreInfofil();
    visWebTilstand();
}

// The `given` info is used only when no file exists yet. If a file exists but cannot be read, the
// error is shown and the dialog goes on with `stored.value`. The method returns true only when the
// dialog was accepted.
bool TForm_Info_Nytt_stemne::visNyttStemne(const QString &meetFolder, const TMeetInfo &given,
                                           const InstallSettings &installation,
                                           const QString &closeCaption, bool chooseDates) {
    meetFolder_ = meetFolder;
    chooseDates_ = chooseDates;
    const QString path = meetInfoPath(meetFolder);
    TMeetInfo info = given;
    if (QFileInfo::exists(path)) {
        const Result<TMeetInfo> stored = readMeetInfo(path, installation.KlubbNamn, clock_);
        if (!stored.ok())
            dialogs_.error(stored.status.message);
        info = stored.value;
    }
    vis(info, installation, chooseDates, closeCaption);
    return result() == QDialog::Accepted;
}

// An existing meet always gets editable dates, but `chooseDates_` is false, so each date change
// reshapes its folders instead of only moving the fields.
void TForm_Info_Nytt_stemne::visStemne(const QString &meetFolder,
                                       const InstallSettings &installation) {
    meetFolder_ = meetFolder;
    chooseDates_ = false;
    const Result<TMeetInfo> stored =
        readMeetInfo(meetInfoPath(meetFolder), installation.KlubbNamn, clock_);
    if (!stored.ok())
        dialogs_.error(stored.status.message);
    vis(stored.value, installation, true, QStringLiteral("Lukk"));
}

// `meetFolder_` and `chooseDates_` must already be set by the caller, because `LagreInfofil`,
// `limitDates` and `done` depend on them. `dayFolders_` is carried through unchanged into every
// later write. Once web mode is on, the web meet name is read-only.
void TForm_Info_Nytt_stemne::vis(const TMeetInfo &info, const InstallSettings &installation,
                                 bool datesEditable, const QString &closeCaption) {
    klubbNamn_ = installation.KlubbNamn;
    dayFolders_ = info.dayFolders;
    Edit_Stevnenavn->setText(info.meetName);
    Edit_Sted->setText(info.place);
    Edit_Arrangor->setText(klubbNamn_);
    Edit_Kontaktperson->setText(info.contactPerson);
    CheckBox_Erklaering->setChecked(info.declaration);
    Edit_Telefon->setText(info.telephone);
    Edit_Epost->setText(info.email);
    CheckBox_Utendors->setChecked(info.outdoor);
    CheckBox_USB_auto_oppdatering->setChecked(info.usbDistribution);
    CheckBox_WEB_visning->setChecked(info.autoWebPublishing);
    Edit_WEB_adresse->setText(installation.krimfeldweb);
    Label_WEB_adresse->setText(webRootAddress(installation));
    Edit_WEB_arrangoer->setText(info.webOrganiser);
    Edit_WEB_Stevnenavn->setText(info.webMeetName);
    Edit_WEB_Stevnenavn->setReadOnly(info.webMode);
    CheckBox_WEB_modus->setChecked(info.webMode);
    WEB_modus_aktivert = info.webMode;
    WEB_modus_endrett = false;
    visWebTilstand();
    for (QDateEdit *picker : {DateTimePicker_fra, DateTimePicker_til}) {
        picker->setReadOnly(!datesEditable);
        picker->setButtonSymbols(datesEditable ? QAbstractSpinBox::UpDownArrows
                                               : QAbstractSpinBox::NoButtons);
    }
    // The year range is set before the dates, and its signals are blocked, so setting the range
    // triggers no date handler.
    limitDates(chooseDates_);
    showDates(info.firstDate, info.lastDate);
    Button_Lukk->setText(closeCaption);
    updateLukk();
    if (parentWidget())
        move(parentWidget()->pos() + QPoint(20, 40));
    // `exec` blocks until `done` has run, so `result()` is final when the caller reads it.
    exec();
}

// The organiser comes from `klubbNamn_` and the day-folder flag from `dayFolders_`; every other
// value is read from the controls as they stand.
TMeetInfo TForm_Info_Nytt_stemne::info() const {
    TMeetInfo info;
    info.meetName = Edit_Stevnenavn->text();
    info.place = Edit_Sted->text();
    info.firstDate = DateTimePicker_fra->date();
    info.lastDate = DateTimePicker_til->date();
    info.dayFolders = dayFolders_;
    info.organiser = klubbNamn_;
    info.contactPerson = Edit_Kontaktperson->text();
    info.declaration = CheckBox_Erklaering->isChecked();
    info.telephone = Edit_Telefon->text();
    info.email = Edit_Epost->text();
    info.outdoor = CheckBox_Utendors->isChecked();
    info.usbDistribution = CheckBox_USB_auto_oppdatering->isChecked();
    info.autoWebPublishing = CheckBox_WEB_visning->isChecked();
    info.webOrganiser = Edit_WEB_arrangoer->text();
    info.webMeetName = Edit_WEB_Stevnenavn->text();
    info.webMode = CheckBox_WEB_modus->isChecked();
    return info;
}

// A new meet of several days gets its day folders as it is confirmed; closing writes
// the file and, with web display on, has the meet's part of the web tree made. A meet
// typed in that is closed with the window's close button is left to be dropped.
void TForm_Info_Nytt_stemne::done(int result) {
    // A new meet that is rejected (for example with Esc or the window's close button) gets no day
    // folders, and `done` writes nothing more. Clearing the flag keeps a later showing from acting
    // as if it were still a new meet.
    if (chooseDates_ && result != QDialog::Accepted) { // the meet typed in is not made
        chooseDates_ = false;
        QDialog::done(result);
        return;
    }
    // For example, from day 10 to day 12 of a month, folders are made for the meet's days. For a
    // one-day meet, both dates are equal and no folders are made. A failure is only reported; the
    // file is still written below.
    if (chooseDates_ && DateTimePicker_fra->date() != DateTimePicker_til->date()) {
        const Status made =
            makeDayFolders(meetFolder_, DateTimePicker_fra->date(), DateTimePicker_til->date());
        if (!made.ok())
            dialogs_.error(made.message);
    }
    chooseDates_ = false;
    LagreInfofil();
    // `klargjer` gets the fields as just saved, so the web tree matches the file.
    if (CheckBox_WEB_visning->isChecked() && web_.klargjer)
        web_.klargjer(info());
    QDialog::done(result);
}

// A meet typed in lies in the season folder of its year, so its dates stay in that year.
void TForm_Info_Nytt_stemne::limitDates(bool toSeason) {
    // With the clock in year Y, both pickers accept only 1 January to 31 December of Y. Without
    // that limit, both bounds are cleared.
    const int year = clock_.today().year();
    for (QDateEdit *picker : {DateTimePicker_fra, DateTimePicker_til}) {
        const QSignalBlocker blocker(picker);
        if (toSeason) {
            picker->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
        } else {
            picker->clearMinimumDate();
            picker->clearMaximumDate();
        }
    }
}

// Once the folders were reshaped for the dates, the dates alone say where they are.
void TForm_Info_Nytt_stemne::showDates(const DateChange &change) {
    // `change` comes from `changeFirstDate` or `changeLastDate`; once folders were reshaped,
    // `dayFolders_` is cleared for later writes.
    if (change.done)
        dayFolders_ = false;
    showDates(change.first, change.last);
}

// Signals are blocked so that setting the dates does not start the change handlers again.
// `shownFirst_` and `shownLast_` keep the pair last shown, which `storedDates` restores when the
// file cannot be read.
void TForm_Info_Nytt_stemne::showDates(QDate first, QDate last) {
    const QSignalBlocker fra(DateTimePicker_fra);
    const QSignalBlocker til(DateTimePicker_til);
    DateTimePicker_fra->setDate(first);
    DateTimePicker_til->setDate(last);
    showWeekdays();
    CheckBox_Eindagstemne->setChecked(first == last);
    shownFirst_ = first;
    shownLast_ = last;
}

// The weekdays of the dates the fields show, also while a message about a change is open.
void TForm_Info_Nytt_stemne::showWeekdays() {
    Label_Ukedag_fra->setText(weekdayName(DateTimePicker_fra->date()));
    Label_Ukedag_til->setText(weekdayName(DateTimePicker_til->date()));
}

// The dates of line 3 of Rapport.ini as it stands before the change.
bool TForm_Info_Nytt_stemne::storedDates(QDate &first, QDate &last) {
    // When the read fails, the fields go back to the last shown dates, and the caller skips the
    // reshape.
    const Result<TMeetInfo> stored = readMeetInfo(meetInfoPath(meetFolder_), klubbNamn_, clock_);
    if (!stored.ok()) {
        dialogs_.error(stored.status.message);
        showDates(shownFirst_, shownLast_);
        return false;
    }
    first = stored.value.firstDate;
    last = stored.value.lastDate;
    return true;
}

// A new meet has no folders to reshape: a first date after the last one takes
// the last one along.
void TForm_Info_Nytt_stemne::DateTimePicker_fraChange() {
    // The weekday labels are updated first, so they are right while any message from the reshape
    // is open.
    showWeekdays();
    if (chooseDates_) {
        // Example: with "til" on day 12 and "fra" moved to day 14, both become day 14, which makes
        // a one-day meet.
        showDates(DateTimePicker_fra->date(),
                  qMax(DateTimePicker_fra->date(), DateTimePicker_til->date()));
        LagreInfofil();
        return;
    }
    QDate first, last;
    // The stored pair is the state before the edit; `changeFirstDate` gets it along with the new
    // field values and the saver, and its `DateChange` result is shown.
    if (storedDates(first, last))
        showDates(changeFirstDate(meetFolder_, first, last, DateTimePicker_fra->date(),
                                  DateTimePicker_til->date(), saveDates(), dialogs_));
}

void TForm_Info_Nytt_stemne::DateTimePicker_tilChange() {
    showWeekdays();
    if (chooseDates_) {
        // This mirrors the first-date case: a last date moved before the first one pulls the first
        // date back to it.
        showDates(qMin(DateTimePicker_fra->date(), DateTimePicker_til->date()),
                  DateTimePicker_til->date());
        LagreInfofil();
        return;
    }
    QDate first, last;
    if (storedDates(first, last))
        showDates(changeLastDate(meetFolder_, first, last, DateTimePicker_fra->date(),
                                 DateTimePicker_til->date(), saveDates(), dialogs_));
}

// Rewrites Rapport.ini from the fields with the dates the folders were shaped for.
SaveDates TForm_Info_Nytt_stemne::saveDates() const {
    // The function captures `this`, so it may only be called while the dialog exists. It writes
    // `dayFolders` as false because the folders now match the given dates.
    return [this](QDate first, QDate last) {
        TMeetInfo fields = info();
        fields.firstDate = first;
        fields.lastDate = last;
        fields.dayFolders = false;
        return writeMeetInfo(meetInfoPath(meetFolder_), fields);
    };
}

// "Lukk" waits for the web root, web organiser and web meet name while web
// display is on.
void TForm_Info_Nytt_stemne::updateLukk() {
    // With web display off, "Lukk" is always enabled. With it on, the hidden address, the
    // organiser and the web meet name must all be non-empty.
    Button_Lukk->setEnabled(!CheckBox_WEB_visning->isChecked() ||
                            (!Edit_WEB_adresse->text().isEmpty() &&
                             !Edit_WEB_arrangoer->text().isEmpty() &&
                             !Edit_WEB_Stevnenavn->text().isEmpty()));
}

void TForm_Info_Nytt_stemne::LagreInfofil() {
    // With no meet folder recorded yet, for example before either show method has run, nothing is
    // written and no error is shown.
    if (meetFolder_.isEmpty())
        return;
    const Status written = writeMeetInfo(meetInfoPath(meetFolder_), info());
    if (!written.ok())
        dialogs_.error(written.message);
}
