/*
 * Hosts the vertical-jump engine in a card-sheet window. Loading a folder fills a Table, gives the
 * engine a saver and activates the window. From then on, each handler changes motor_ and calls
 * teikn, which picks the page, draws the sheet and name lines, places the start-height spin button
 * and syncs the menu items from the engine. mappe rebuilds a Folder from the engine's table and
 * plan, and closing saves through the engine before waiting for publishing.
 */
#include "ui/card_windows/vertical/vertical_window.h"

#include "events/card/card_sheet_painter.h"
#include "events/vertical/folder_saver.h"
#include "events/vertical/open_folders.h"
#include "net/event_pages.h"
#include "net/web_publishing.h"
#include "store/folder_changes.h"
#include "store/folder_grid.h"
#include "store/stopped_clock.h"
#include "ui/card_windows/card_window_parts.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/field_print_menu.h"
#include "ui/card_windows/info_tekst_dialog.h"
#include "ui/card_windows/key_help_dialogs.h"
#include "ui/card_windows/save_notice.h"
#include "ui/card_windows/vertical/endre_hopphoyde_dialog.h"
#include "ui/card_windows/vertical/sett_hopphoyder_dialog.h"
#include "ui/card_windows/vertical/vis_hopphoyder_dialog.h"
#include "ui/common/spin_button.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The event boxes are created hidden. lastInn ticks the one matching the folder's event name, and
// hoppoevelse reads them back.
QCheckBox *ovelseBoks(QWidget *parent, const char *namn, const QString &tekst) {
    auto *boks = new QCheckBox(tekst, parent);
    boks->setObjectName(QString::fromLatin1(namn));
    boks->hide();
    return boks;
}

} // namespace

TForm_StartkortMappe_Vertikale_hopp::TForm_StartkortMappe_Vertikale_hopp(UserDialogs &dialogs,
                                                                         const Clock &klokke,
                                                                         QWidget *parent)
    : CardSheetWindow(CardVariant::Vertical, parent), dialogs_(dialogs), klokke_(klokke),
      motor_(dialogs, klokke, {}), spin_(new SpinButton(ark_)),
      ovelse_hoyde(ovelseBoks(this, "ovelse_hoyde", QStringLiteral("Høyde"))),
      ovelse_hoydeUT(ovelseBoks(this, "ovelse_hoydeUT", QStringLiteral("Høyde uten tilløp"))),
      ovelse_stav(ovelseBoks(this, "ovelse_stav", QStringLiteral("Stav"))),
      settHopphoyder_(new TForm_Sett_Hopphoyder(this)),
      visHopphoyder_(new TForm_Vis_Hopphoyder(this)),
      endreHopphoyde_(new TForm_Endre_Hopphoyde(this)), hjelp_(new TForm_Brukarinformasjon(this)),
      omhoppHjelp_(new TForm_Brukarinformasjon_omhopp(this)), StatusBar1(new QLabel(this)) {
    setObjectName(QStringLiteral("Form_StartkortMappe_Vertikale_hopp"));
    kortvindaugeRamme(this, ark_)->addWidget(StatusBar1);
    resize(1100, 760);
    byggMenyar();
    TFeltutskrifter::leggInnVertikal(this, dialogs, klokke);
    // The menus are looked up by object name, so byggMenyar must already have created Fil1 and
    // Innstillinger1. The lambda calls nettside each time, so every page is built from the table
    // as it stands then.
    publisering_ = new EventPublishing(findChild<QMenu *>(QStringLiteral("Fil1")),
                                       findChild<QMenu *>(QStringLiteral("Innstillinger1")),
                                       StatusBar1, dialogs, klokke, [this] { return nettside(); });
    publishAfterSaves(publisering_);
    ark_->setTabs(&faner_);
    ark_->setFocus();
    spin_->setObjectName(QStringLiteral("SpinButton_Starthoyde"));
    spin_->hide();
    // Side::Behald keeps the current page, so the spin button stays beside the card whose start
    // height it changes.
    connect(spin_, &SpinButton::opp, this, [this] {
        motor_.hevStarthoyde();
        teikn(Side::Behald);
    });
    connect(spin_, &SpinButton::ned, this, [this] {
        motor_.senkStarthoyde();
        teikn(Side::Behald);
    });
}

TForm_StartkortMappe_Vertikale_hopp::~TForm_StartkortMappe_Vertikale_hopp() = default;

QString TForm_StartkortMappe_Vertikale_hopp::valtStartnr() const {
    return motor_.tabell().cell(motor_.SkalHoppeNr(), FieldColumn::Stnr);
}

bool TForm_StartkortMappe_Vertikale_hopp::settTilbakeIMotor(int rad, const QString &felt,
                                                            const QString &verdi) {
    // Only the jumps field is handled here; false leaves any other field untouched by the engine.
    if (felt != AttemptField::jumps)
        return false;
    motor_.settTilbakeSerie(rad, verdi);
    teikn(Side::Behald);
    return true;
}

void TForm_StartkortMappe_Vertikale_hopp::showFolder(const FolderOpening &o) {
    Forbered_opne_mapper(faner_, opne_fleire_mapper_, o.caption, o.folder.header.oevelse, o.file);
    lastInn(o.folder, o.file, o.caption);
}

void TForm_StartkortMappe_Vertikale_hopp::sheetResized() {
    // A resize can change how many cards fit on a page, so the page is recomputed around the due
    // athlete and fully redrawn.
    teikn(Side::Hoppar, true);
}

// The folder's athletes go into the table, its plan and event into the
// engine, and the window is activated.
void TForm_StartkortMappe_Vertikale_hopp::lastInn(const Folder &mappe, const QString &filnamn,
                                                  const QString &namn) {
    header_ = mappe.header;
    filnamn_ = filnamn;
    setWindowTitle(namn);
    // If the event name matches none of the three, no box is ticked and hoppoevelse falls through
    // to Stav.
    ovelse_hoyde->setChecked(header_.oevelse == QStringLiteral("Høyde"));
    ovelse_hoydeUT->setChecked(header_.oevelse == QStringLiteral("Høyde uten tilløp"));
    ovelse_stav->setChecked(header_.oevelse == QStringLiteral("Stav"));
    Table tabell(FieldColumn::Count);
    Overfor_Deltakarliste_til_Startmappeliste(tabell, mappe.athletes);
    // lagreTilMappe is called here with this folder's header and file name, so each folder gets
    // its own saver. saved(0) is emitted only after a successful write, and vakta makes the save
    // notice show every outcome.
    motor_.settLagrar(lagringslinje(this)->vakta(VerticalEngine::Lagrar(
        [lagre = lagreTilMappe(header_, filnamn_), this](const Table &t, const QString &opp) {
            const Status lagra = lagre(t, opp); // the mark is on disk before its page is made
            if (lagra.ok())
                Q_EMIT saved(0);
            return lagra;
        })));
    // The stored plan comes from header_.Oppflytting, and mappe() writes the engine's
    // Edit_Flytte_Opp back into that same field.
    motor_.lastInn(tabell, header_.Oppflytting, hoppoevelse());
    aktiver();
}

Hoppoevelse TForm_StartkortMappe_Vertikale_hopp::hoppoevelse() const {
    if (ovelse_hoyde->isChecked())
        return Hoppoevelse::Hoyde;
    return ovelse_hoydeUT->isChecked() ? Hoppoevelse::HoydeUtenTillop : Hoppoevelse::Stav;
}

Folder TForm_StartkortMappe_Vertikale_hopp::mappe() const {
    Folder mappe{header_, Overfor_Startmappeliste_til_Deltakarliste(motor_.tabell())};
    mappe.header.Oppflytting = motor_.Edit_Flytte_Opp();
    return mappe;
}

void TForm_StartkortMappe_Vertikale_hopp::aktiver() {
    skjulSpin();
    ark_->setEvent(header_.oevelse);
    byggKlassemeny();
    teikn(Side::Hoppar, true);
}

// Shows the engine's state: the page chosen by `side`, the card colour of
// the mode, the cursor, the name lines and the menu items.
void TForm_StartkortMappe_Vertikale_hopp::teikn(Side side, bool heilt) {
    const Table &tabell = motor_.tabell();
    // Row 0 is no athlete, so a table of 13 rows gives 12 cards.
    const int antal = tabell.rowCount() - 1;
    const int perSide = ark_->sheet().StartkortPerSide;
    const Modus modus = motor_.modus();
    SheetView view{tabell,
                   ark_->view().page,
                   modus == Modus::Redigeringsmodus ? correctionCardColour() : inputCardColour(),
                   modus == Modus::Endre_hoyde_modus ? 0 : motor_.SkalHoppeNr(),
                   motor_.Omgang(),
                   motor_.Forsok()};
    CardPage &page = view.page;
    const int rad = motor_.SkalHoppeNr();
    // A fresh page around the due athlete is taken when asked for, when the shown page ends past
    // the last card, or when no card fits on a page.
    if (side == Side::Hoppar || page.StartKortTil > antal || perSide < 1) {
        page = pageOfDueAthlete(antal, perSide, rad);
    } else if (side == Side::Markor && rad > 0) {
        // The page moves by one card at a time. With cards 1 to 4 shown and the cursor on 6, two
        // steps give 3 to 6, and StartKortTil never goes past antal.
        while (rad > page.StartKortTil && page.StartKortTil < antal)
            page = {page.StartKortFra + 1, page.StartKortTil + 1};
        while (rad < page.StartKortFra)
            page = {page.StartKortFra - 1, page.StartKortTil - 1};
    }
    ark_->showView(view, heilt);
    // melding_ stands in for the jumper line for one drawing only and is cleared right after.
    ark_->setNameLines(melding_.isEmpty() ? motor_.hopparLinje() : melding_,
                       motor_.gjerKlarLinje());
    melding_.clear();
    if (modus == Modus::Endre_hoyde_modus)
        visSpin();
    else
        skjulSpin();
    oppdaterMenyar();
    taFokus();
}

void TForm_StartkortMappe_Vertikale_hopp::oppdaterMenyar() {
    Setthopphoeyder->setEnabled(motor_.settHopphoyderPaa());
    // "Endre hopphøyder" also stays on while some athlete still lacks heights.
    Endrehopphyder1->setEnabled(motor_.endreHopphoydePaa() || !motor_.Alle_Opp_hoyder_satt());
    Omhopp2->setEnabled(motor_.klargjerOmhoppPaa());
    Redigerstartmappe1->setEnabled(motor_.redigerStartmappePaa());
    // kort means the heights are set, the competition is not finished and there is a due athlete.
    // The card-related items depend on it.
    const bool kort =
        motor_.Alle_Opp_hoyder_satt() && !motor_.KonkuranseErFerdig() && motor_.SkalHoppeNr() > 0;
    Endrestarthoyde1->setEnabled(kort && motor_.modus() != Modus::Endre_hoyde_modus &&
                                 motor_.starthoydeKanEndrast(motor_.SkalHoppeNr()));
    Infotekst1->setEnabled(kort);
    Angre1->setEnabled(motor_.angrePaa());
    VarsleNyHoyde1->setChecked(motor_.VarsleNyHoyde);
    Sekretariat1->setChecked(motor_.sekretariatModus());
}

// The spin button of one athlete's start height, right of his first height field.
void TForm_StartkortMappe_Vertikale_hopp::visSpin() {
    const int k = ark_->view().page.cardOf(motor_.SkalHoppeNr());
    // If the due athlete's card is not on the current page, the button is hidden rather than
    // placed off the sheet.
    if (!ark_->sheet().onPage(k)) {
        skjulSpin();
        return;
    }
    const TFelt felt = heightField(ark_->sheet(), k, 0);
    // The button is 16 by 20 pixels and sits one pixel right of the first height field.
    spin_->setGeometry(felt.right() + 1, felt.top, 16, 20);
    spin_->show();
    spin_->raise();
}

void TForm_StartkortMappe_Vertikale_hopp::skjulSpin() {
    spin_->hide();
}

// The folder's web page as the table stands.
std::function<QStringList()> TForm_StartkortMappe_Vertikale_hopp::nettside() const {
    EventPage page{windowTitle(), header_.oevelse, header_.oevelseinfo,
                   web().meet.folderListHeader(web().day), motor_.KonkuranseErFerdig()};
    // The init-capture copies the table and freezes the clock at this moment, so a page built
    // later shows the state at the time of the call, not later edits.
    return [page, tabell = motor_.tabell(), klokke = StoppedClock(klokke_.now())] {
        return verticalJumpPage(page, tabell, klokke);
    };
}

void TForm_StartkortMappe_Vertikale_hopp::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The zero timer runs focus and the heights prompt after the show has finished. The visibility
    // check covers a window that was closed in between.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        taFokus();
        bedOmHoyder();
    });
}

void TForm_StartkortMappe_Vertikale_hopp::taFokus() {
    if (!isVisible())
        return;
    if (!isActiveWindow())
        activateWindow();
    if (QApplication::focusWidget() != ark_)
        ark_->setFocus(Qt::ActiveWindowFocusReason);
}

int TForm_StartkortMappe_Vertikale_hopp::visDialog(QDialog *dialog) {
    const int svar = dialog->exec();
    taFokus();
    return svar;
}

bool TForm_StartkortMappe_Vertikale_hopp::utanHoyder() const {
    // The prompt needs at least one athlete, meaning more than row 0, and some heights not yet
    // set.
    return motor_.tabell().rowCount() > 1 && !motor_.Alle_Opp_hoyder_satt();
}

void TForm_StartkortMappe_Vertikale_hopp::bedOmHoyder() {
    if (utanHoyder())
        SetthopphoeyderClick();
}

// Closing saves the folder as it stands, and waits a moment for its page.
void TForm_StartkortMappe_Vertikale_hopp::done(int r) {
    // Only a window with a file saves on closing. mayClose judges that save's status, and
    // returning here keeps the window open.
    if (!filnamn_.isEmpty() && !mayClose(motor_.LagreTilDisk(), dialogs_))
        return;
    // Closing waits for the publishing started by the last save before the dialog ends.
    publisering_->ventVedLukking();
    QDialog::done(r);
}
