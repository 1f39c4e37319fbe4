/*
 * Connects the start-numbering choice of the new-meet import to reading an entry file and making a
 * meet. A search click builds ImportOppsett from MainState, adding the parsed series in series
 * mode. It then asks for a file and reads it by suffix in lesFil. The entries go to
 * Opprett_stevne_fra_pameldingar with a progress runner and InfoConfirm, which shows the new-meet
 * info form. Reads report through ProgressShown, whose progress dialog is made on the first
 * report. The import's outcome decides which signal is emitted, if any.
 */
#include "ui/import/meet_import_panel.h"

#include "admin/main_state.h"
#include "import/meet_import.h"
#include "import/sheet_entries.h"
#include "import/xlsx_reader.h"
#include "store/number_range.h"
#include "store/user_dialogs.h"
#include "ui/common/background_task.h"
#include "ui/import/file_choice.h"
#include "ui/import/format_check_dialogs.h"
#include "ui/import/unknown_event_dialog.h"
#include "ui/main_window/meet_info_dialog.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {

// A read that takes more than a moment shows its progress and can be stopped;
// nothing is written before the read is done.
class ProgressShown : public Framdrift {
  public:
    explicit ProgressShown(QWidget *parent) : parent_(parent) {}

    // Returns false once Avbryt has been pressed in the progress dialog.
    bool vidare(int done, int total) override {
        // The dialog is made on the first report, when the total is known. It appears only if the
        // read is estimated to last past 300 ms.
        if (!dialog_) {
            dialog_ =
                std::make_unique<QProgressDialog>(QStringLiteral("Les inn påmeldingsfila …"),
                                                  QStringLiteral("Avbryt"), 0, total, parent_);
            dialog_->setObjectName(QStringLiteral("Form_Framdrift"));
            dialog_->setWindowTitle(QStringLiteral("Importer stevne"));
            dialog_->setWindowModality(Qt::WindowModal);
            dialog_->setMinimumDuration(300);
            dialog_->setValue(done);
            shown_ = done;
        }
        // The bar moves in steps of half a percent: each step lets the window paint.
        if (done == total || done - shown_ >= total / 200 || done < shown_) {
            shown_ = done;
            dialog_->setValue(done);
        }
        return !dialog_->wasCanceled();
    }

  private:
    QWidget *parent_;
    // Owned here, so the progress dialog goes away when this object goes out of scope at the end
    // of lesFil.
    std::unique_ptr<QProgressDialog> dialog_;
    int shown_ = 0;
};

// The meet information of the new meet, shown with "Fullfør" before it is written.
class InfoConfirm : public StevneinfoStadfesting {
  public:
    InfoConfirm(TForm_Info_Nytt_stemne *form, const InstallSettings &installation)
        : form_(form), installation_(installation) {}

    bool stadfest(TMeetInfo &info) override {
        // The folder and anything the form saves in it are deleted when stadfest returns.
        const QTemporaryDir scratch; // the dialog saves where it is shown; the import writes
        const bool confirmed =
            form_->visNyttStemne(scratch.path(), info, installation_, QStringLiteral("Fullfør"));
        // The edited info is copied back even when the form is not confirmed.
        info = form_->info();
        return confirmed;
    }

  private:
    TForm_Info_Nytt_stemne *form_;
    const InstallSettings &installation_;
};

} // namespace

TImportPanel::TImportPanel(const MainState &state, const Clock &clock, UserDialogs &dialogs,
                           TForm_Info_Nytt_stemne *info, QWidget *parent)
    : QWidget(parent), state_(state), clock_(clock), dialogs_(dialogs), info_(info) {
    setObjectName(QStringLiteral("Panel_Importer"));
    // Both dialogs are made once and reused for every file read from this panel.
    Form_ukjendt_ovelse = new TForm_ukjendt_ovelse(this);
    Form_Sjekk_Format = new TForm_Sjekk_Format(this);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    RadioButton_Fortlopende =
        new QRadioButton(QStringLiteral("Opprette startnummer fortløpende fra 1"));
    RadioButton_Fortlopende->setObjectName(QStringLiteral("RadioButton_Fortlopende"));
    RadioButton_Nummerserie =
        new QRadioButton(QStringLiteral("Opprett startnummer med følgende nummerserie"));
    RadioButton_Nummerserie->setObjectName(QStringLiteral("RadioButton_Nummerserie"));
    auto *group = new QButtonGroup(this);
    group->addButton(RadioButton_Fortlopende);
    group->addButton(RadioButton_Nummerserie);
    Edit_Nummerserie = new QLineEdit;
    Edit_Nummerserie->setObjectName(QStringLiteral("Edit_Startnummerserie"));
    Label_Eksempel = new QLabel(QStringLiteral("Eksempel:     34-39,42, 45 , 50-55"));
    Button_Sok_i_Xml = new QPushButton(QStringLiteral("Søk gjennom påmeldingsfila"));
    Button_Sok_i_Xml->setObjectName(QStringLiteral("Button_Sok_i_Xml"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{RadioButton_Fortlopende, RadioButton_Nummerserie,
                                          Edit_Nummerserie, Label_Eksempel, Button_Sok_i_Xml})
        v->addWidget(w);
    connect(RadioButton_Nummerserie, &QRadioButton::toggled, this, &TImportPanel::updateSearch);
    connect(Edit_Nummerserie, &QLineEdit::textChanged, this, &TImportPanel::Edit_NummerserieChange);
    // Enter in the series field presses the search button. The handler also returns at once while
    // the button is disabled.
    connect(Edit_Nummerserie, &QLineEdit::returnPressed, Button_Sok_i_Xml, &QPushButton::click);
    connect(Button_Sok_i_Xml, &QPushButton::clicked, this, &TImportPanel::Button_Sok_i_XmlClick);
}

void TImportPanel::RadioButton_Improter_XMLClick() {
    RadioButton_Fortlopende->setChecked(true);
    {
        // Clearing with signals blocked avoids the messages of Edit_NummerserieChange for the
        // empty text; updateSearch runs directly instead.
        const QSignalBlocker blocker(Edit_Nummerserie);
        Edit_Nummerserie->clear();
    }
    updateSearch();
    show();
    Button_Sok_i_Xml->setFocus();
}

// The checks only inform; the search waits for a series that can be read.
void TImportPanel::Edit_NummerserieChange(const QString &text) {
    for (const QString &message : rangeTypingMessages(text))
        dialogs_.information(message);
    const RangeConfirmState confirm = rangeConfirmState(text);
    if (!confirm.message.isEmpty())
        dialogs_.information(confirm.message);
    updateSearch();
}

void TImportPanel::updateSearch() {
    const bool series = RadioButton_Nummerserie->isChecked();
    Edit_Nummerserie->setEnabled(series);
    Label_Eksempel->setEnabled(series);
    // In series mode, the button needs both the confirm state's enabled flag and a series that
    // parses. Consecutive numbering needs neither.
    Button_Sok_i_Xml->setEnabled(!series || (rangeConfirmState(Edit_Nummerserie->text()).enabled &&
                                             parseNumberRange(Edit_Nummerserie->text()).ok()));
    // Runs on every keystroke too, keeping focus in the series field while series mode is on.
    if (series)
        Edit_Nummerserie->setFocus();
}

Result<Pameldingar> TImportPanel::lesFil(const QString &path) {
    // The suffix includes the dot and is compared case-sensitively, so "A.XLSX" reaches the
    // unknown-format message.
    const QString suffix = path.mid(path.lastIndexOf(u'.'));
    ProgressShown progress(window());
    const SheetAsk ask{*Form_Sjekk_Format, *Form_ukjendt_ovelse, progress};
    // stopped marks a read that ended without entries and without an error; the click handler then
    // returns quietly.
    Pameldingar stopped;
    stopped.avbrote = true;
    if (suffix == QLatin1String(".xml"))
        return Les_gjennom_fila(path, *Form_ukjendt_ovelse, dialogs_);
    if (suffix == QLatin1String(".csv"))
        return Les_gjennom_cvs_fila(path, ask);
    if (suffix == QLatin1String(".xlsx")) {
        // The package is unpacked and the sheet read on a worker; the window keeps
        // painting and "Avbryt" stops the read.
        Result<Regneark> sheet;
        // sheet is filled by the task lambda and read only after kjorMedFramdrift returns.
        const Status read = kjorMedFramdrift(window(), QStringLiteral("Importer stevne"),
                                             [&path, &sheet](const TaskProgress &p) {
                                                 p.step(QStringLiteral("Les regnearket …"));
                                                 sheet = lesRegneark(path, &p);
                                                 return sheet.status;
                                             });
        // A stop by Avbryt is recognised by its message and treated as a quiet stop, not as an
        // error.
        if (read.message == regnearkAvbrote())
            return {stopped, {}};
        if (!read.ok())
            return {{}, read};
        return Les_gjennom_regneark(path, sheet.value, ask);
    }
    dialogs_.information(QStringLiteral("Ukjendt filformat. Oppretting av stevnet ble avbrutt."));
    return {stopped, {}};
}

void TImportPanel::Button_Sok_i_XmlClick() {
    // Guards against Enter or a click arriving while the search is disabled.
    if (!Button_Sok_i_Xml->isEnabled())
        return;
    // Consecutive numbering with an empty number list is the default; series mode replaces both.
    ImportOppsett oppsett{state_.Progkat,
                          StartNumbering::Fortlopende,
                          {},
                          state_.installation.KlubbNamn,
                          state_.newSeason};
    if (RadioButton_Nummerserie->isChecked()) {
        const Result<QList<int>> numbers = parseNumberRange(Edit_Nummerserie->text());
        if (!numbers.ok()) {
            dialogs_.error(numbers.status.message);
            return;
        }
        oppsett.mode = StartNumbering::Nummerserie;
        oppsett.numbers = numbers.value;
    }
    const QString path =
        velgFil(window(), QStringLiteral("OpenDialog_Pamelding"),
                {QStringLiteral("Excel-fil (*.xlsx)"), QStringLiteral("Kommadelt tekstfil (*.csv)"),
                 QStringLiteral("XML-fil (*.xml)"), QStringLiteral("Alle filer (*.*)")});
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        dialogs_.error(QStringLiteral("Filen eksisterer ikke."));
        return;
    }
    const Result<Pameldingar> read = lesFil(path);
    if (!read.ok()) {
        dialogs_.error(read.status.message);
        return;
    }
    // avbrote covers both a user stop and an unknown format; neither emits a signal.
    if (read.value.avbrote)
        return;
    // The import's long work runs under a progress window titled like the sheet read's.
    oppsett.arbeid = [this](const ImportWork &work) {
        return kjorMedFramdrift(window(), QStringLiteral("Importer stevne"), work);
    };
    InfoConfirm confirm(info_, state_.installation);
    // The entries are handed over, not copied: a large entry file is held once.
    const int year = read.value.firstDate.year();
    const ImportResultat made =
        Opprett_stevne_fra_pameldingar(std::move(read.value), oppsett, confirm, dialogs_, clock_);
    // Only a made meet emits stevneImportert, with the entries' first year and the last part of
    // the meet folder path. Any outcome other than Oppretta or Avbrote emits nothing.
    if (made.utfall == ImportUtfall::Oppretta)
        Q_EMIT stevneImportert(year, QFileInfo(made.meetFolder).fileName());
    else if (made.utfall == ImportUtfall::Avbrote)
        Q_EMIT importAvbrote();
}
