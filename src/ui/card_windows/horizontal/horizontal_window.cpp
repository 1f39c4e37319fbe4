/*
 * Draws the horizontal engine's state and wires loading, saving, publishing and closing around it.
 * showFolder fills a table from the folder's athletes and installs a saver that emits saved after
 * each successful write. It then loads the engine and activates the sheet. teikn is the single
 * redraw path after any change: it picks the page, shows the cards, reloads the entry fields from
 * the engine and updates the menus. Publishing gets a snapshot function, so pages are built from a
 * copy, not from live state.
 */
#include "ui/card_windows/horizontal/horizontal_window.h"

#include "events/card/card_sheet_painter.h"
#include "events/field/field_saver.h"
#include "net/event_pages.h"
#include "net/web_publishing.h"
#include "store/folder_changes.h"
#include "store/folder_grid.h"
#include "store/implements.h"
#include "store/stopped_clock.h"
#include "ui/card_windows/card_window_parts.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/horizontal/finaleomganger_dialog.h"
#include "ui/card_windows/info_tekst_dialog.h"
#include "ui/card_windows/key_help_dialogs.h"
#include "ui/card_windows/save_notice.h"
#include "ui/card_windows/startnummer_sok_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Converts a sheet-layout field into widget geometry.
QRect rektangel(const TFelt &f) {
    return {f.left, f.top, f.width, f.hight};
}

} // namespace

TForm_StartkortMappe_hopp_og_kast::TForm_StartkortMappe_hopp_og_kast(UserDialogs &dialogs,
                                                                     const Clock &klokke,
                                                                     QWidget *parent)
    : CardSheetWindow(CardVariant::Horizontal, parent), dialogs_(dialogs), klokke_(klokke),
      motor_(dialogs, {}), Edit1(innfelt(ark_, "Edit1", 12)), Edit2(innfelt(ark_, "Edit2", 8)),
      StatusBar1(new QLabel(this)), finaleomganger_(new TForm_Finaleomganger(this)),
      sok_(new TForm_Sok_startnummer(this)),
      hjelp_(new TForm_Brukarinformasjon_hopp_og_kast(this)) {
    setObjectName(QStringLiteral("Form_StartkortMappe_hopp_og_kast"));
    kortvindaugeRamme(this, ark_)->addWidget(StatusBar1);
    resize(1040, 760);
    // Publiser1 and AutoPubliser1 are null until the menus are built, so byggMenyar must run
    // before they are handed to the publishing.
    byggMenyar();
    publisering_ = new EventPublishing(Publiser1, AutoPubliser1, StatusBar1, dialogs, klokke,
                                       [this] { return nettside(); });
    publishAfterSaves(publisering_);
    // The filter routes the keys of both fields to eventFilter, and the focus proxy sends focus
    // given to the window to the mark field.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    setFocusProxy(Edit1);
}

TForm_StartkortMappe_hopp_og_kast::~TForm_StartkortMappe_hopp_og_kast() = default;

QString TForm_StartkortMappe_hopp_og_kast::valtStartnr() const {
    // The start number in the due athlete's row.
    return motor_.tabell().cell(motor_.SkalHoppeNummer(), FieldColumn::Stnr);
}

bool TForm_StartkortMappe_hopp_og_kast::settTilbakeIMotor(int rad, const QString &felt,
                                                          const QString &verdi) {
    // Only the attempt series is restored through the engine; any other field gives false.
    if (felt != AttemptField::attempts)
        return false;
    motor_.settTilbakeSerie(rad, verdi);
    teikn();
    return true;
}

void TForm_StartkortMappe_hopp_og_kast::showFolder(const FolderOpening &o) {
    header_ = o.folder.header;
    Table tabell(FieldColumn::Count);
    Overfor_Deltakarliste_til_Startmappeliste(tabell, o.folder.athletes);
    // The init-capture binds the header and file name as they are at this showing. saved is
    // emitted only after the write succeeded, so a page is made only for marks already on disk.
    motor_.settLagrar(lagringslinje(this)->vakta(HorizontalEngine::Lagrar(
        [lagre = lagreHorisontalMappe(header_, filnamn_), this](const Table &t, bool noterevind) {
            const Status lagra =
                lagre(t, noterevind); // the mark is on disk before its page is made
            if (lagra.ok())
                Q_EMIT saved(0);
            return lagra;
        })));
    // The saver is installed before loading, so the engine has it from its first step.
    motor_.lastInn(tabell, header_.Noterevind, header_.oevelse, o.meet.outdoor);
    aktiver();
}

void TForm_StartkortMappe_hopp_og_kast::sheetResized() {
    teikn(Side::DenSomSkalHoppe);
}

Folder TForm_StartkortMappe_hopp_og_kast::mappe() const {
    return horisontalMappe(header_, motor_.tabell(), motor_.Noterevind());
}

void TForm_StartkortMappe_hopp_og_kast::settUtskrift(std::function<void(Utskrift)> skrivUt) {
    skrivUt_ = std::move(skrivUt);
    oppdaterMenyar();
}

// The folder's web page as the table stands.
std::function<QStringList()> TForm_StartkortMappe_hopp_og_kast::nettside() const {
    // The title, header, a copy of the table and a clock stopped at now are captured, so a page
    // built later shows this moment even after more attempts are stored.
    const EventPage side{windowTitle(), header_.oevelse, header_.oevelseinfo,
                         web().meet.folderListHeader(web().day), motor_.OvelseErFerdig()};
    return [side, tabell = motor_.tabell(), klokke = StoppedClock(klokke_.now())] {
        return horizontalPage(side, tabell, klokke);
    };
}

// The sheet shows the page of the athlete due, with the entry fields on his
// attempt box, empty and ready for the first mark.
void TForm_StartkortMappe_hopp_og_kast::aktiver() {
    const QString oevelse = header_.oevelse;
    ark_->setEvent(oevelse);
    ark_->setEventText([oevelse](const QString &klasse) { return FinnOvelse(klasse, oevelse); });
    teikn(Side::DenSomSkalHoppe);
    Edit1->setFocus();
}

// Shows the engine's state: the page holding the due athlete when he is not
// shown, the cards, the entry fields on his attempt box and the menu items.
void TForm_StartkortMappe_hopp_og_kast::teikn(Side side) {
    SheetView view{motor_.tabell(),    ark_->view().page, inputCardColour(), 0, 1, 0,
                   motor_.vindNotert()};
    // Row 0 holds no athlete, since one row counts as empty in the menus, so this is the athlete
    // count.
    const int antal = motor_.tabell().rowCount() - 1;
    if (side == Side::DenSomSkalHoppe)
        view.page =
            pageOfDueAthlete(antal, ark_->sheet().StartkortPerSide, motor_.SkalHoppeNummer());
    else if (side == Side::Folg)
        view.page = sideForDenSomSkalHoppe(view.page);
    ark_->showView(view, side == Side::DenSomSkalHoppe);
    lastFelt();
    oppdaterMenyar();
}

// The page as it is while the due athlete is on it; otherwise the next pages
// when he is below it, the previous pages when above it.
CardPage TForm_StartkortMappe_hopp_og_kast::sideForDenSomSkalHoppe(const CardPage &side) const {
    const int antal = motor_.tabell().rowCount() - 1;
    const int perSide = ark_->sheet().StartkortPerSide;
    const int rad = motor_.SkalHoppeNummer();
    // A page that makes no sense for the table is replaced by the due athlete's page: no cards per
    // page, past the last athlete, reversed, or wider than a page.
    if (perSide < 1 || side.StartKortTil > antal || side.StartKortTil < side.StartKortFra ||
        (side.StartKortTil - side.StartKortFra + 1 > perSide))
        return pageOfDueAthlete(antal, perSide, rad);
    CardPage ny = side;
    // The loops stop at the table's ends, so they end even when the due row is outside the table.
    // With the page at cards 1–4 and row 7 due, paging goes forward until the last card reaches 7.
    while (rad > ny.StartKortTil && ny.StartKortTil < antal)
        ny = nextPage(ny, antal, perSide);
    while (rad < ny.StartKortFra && ny.StartKortFra > 1)
        ny = previousPage(ny, antal, perSide);
    return ny;
}

// The entry fields hold the stored mark and wind of the due attempt (the
// wind's sign when none is stored) and stand on its box.
void TForm_StartkortMappe_hopp_og_kast::lastFelt() {
    // Leaving edit mode makes the field show the stored mark; the first digit typed then starts a
    // new one.
    redig_modus = false;
    Edit1->setText(motor_.lagraMerke());
    vind_.reset(motor_.lagraVind(), motor_.vindforteikn());
    Edit2->setText(vind_.shown());
    plasserFelt();
}

void TForm_StartkortMappe_hopp_og_kast::plasserFelt() {
    // The due athlete's card position on the page as currently shown, which decides where the
    // fields land.
    const int k = ark_->view().page.cardOf(motor_.SkalHoppeNummer());
    const bool tilgode = motor_.harForsokTilgode();
    const EntryFields felt = Flytt_intasting_til_den_som_skal_hoppe(
        ark_->sheet(), motor_.Omgangnummer(), k, motor_.vindNotert(), !tilgode,
        motor_.tabell().rowCount() - 1);
    // Focus is read before the fields move or hide, because hiding the focused field would lose
    // it. The wind field keeps focus only if it had it and stays shown. Without a mark field, the
    // sheet takes the keys for paging and the pop-up.
    const bool vindFokus = Edit2->hasFocus();
    Edit1->setGeometry(rektangel(felt.mark));
    Edit1->setVisible(felt.markShown);
    Edit2->setGeometry(rektangel(felt.wind));
    Edit2->setVisible(felt.windShown);
    if (!felt.markShown)
        ark_->setFocus();
    else if (!(vindFokus && felt.windShown))
        Edit1->setFocus();
}

void TForm_StartkortMappe_hopp_og_kast::oppdaterMenyar() {
    const bool ferdig = motor_.OvelseErFerdig();
    // Row 0 alone means no athletes.
    const bool utovarar = motor_.tabell().rowCount() > 1;
    Klargjerforfinaleomganger1->setEnabled(motor_.klargjerFinalePaa());
    Finnplassering1->setEnabled(motor_.lagResultatlistePaa() && utovarar);
    Redigerresultatliste1->setEnabled(motor_.redigerResultatlistePaa());
    // The info text needs a due athlete, that is, a row above 0.
    Infotekst1->setEnabled(motor_.SkalHoppeNummer() > 0);
    Noterevind1->setVisible(motor_.vindSynleg());
    Noterevind1->setEnabled(!ferdig);
    Noterevind1->setChecked(motor_.vindNotert());
    Medvind1->setVisible(motor_.vindNotert());
    Medvind1->setChecked(motor_.MedvindDefault);
    Sekretariat1->setChecked(motor_.sekretariatModus());
    Over10meter1->setVisible(motor_.over10Synleg());
    Over10meter1->setEnabled(!ferdig);
    Over10meter1->setChecked(motor_.Over10meter());
    // "Skriv ut" stays hidden until settUtskrift gives it a callback.
    Skrivut1->menuAction()->setVisible(bool(skrivUt_));
    Skrivut1->setEnabled(utovarar);
}

// Closing saves the folder as it stands, and waits a moment for its page.
void TForm_StartkortMappe_hopp_og_kast::done(int r) {
    // With a file, closing goes ahead only as mayClose decides on the result of the disk save.
    // Without a file, nothing is saved.
    if (!filnamn_.isEmpty() && !mayClose(motor_.LagreTilDisk(), dialogs_))
        return;
    // The wait happens before the dialog closes, so the last page can still be published.
    publisering_->ventVedLukking();
    QDialog::done(r);
}

QWidget *TForm_StartkortMappe_hopp_og_kast::keyTarget() {
    // Keys go to the mark field while it is shown, otherwise to the sheet.
    return Edit1->isVisible() ? static_cast<QWidget *>(Edit1) : ark_;
}
