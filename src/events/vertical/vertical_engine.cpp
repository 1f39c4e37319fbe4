/*
 * Holds one vertical-jump competition's table, bar plan and raise step, and drives it through
 * input, secretariat, correction and jump-off handling. Most actions that change data first take a
 * one-level backup, edit series or result cells, recompute the due athlete with finnHoppar, which
 * also sets the current height and the new-height flag, and save through the injected saver.
 * Loading and undo derive the flags ferdig_, omhopp_, omhoppPaa_ and endreHoydePaa_ again from the
 * table.
 */
#include "events/vertical/vertical_engine.h"

#include "events/card/placing.h"
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

VerticalEngine::VerticalEngine(UserDialogs &dialogs, const Clock &klokke, Lagrar lagrar)
    : dialogs_(dialogs), klokke_(klokke), lagrar_(std::move(lagrar)), tabell_(FieldColumn::Count) {}

void VerticalEngine::lastInn(const Table &tabell, const QString &oppflytting, Hoppoevelse oevelse) {
    tabell_ = tabell;
    plan_ = oppflytting;
    oevelse_ = oevelse;
    aktiver();
}

void VerticalEngine::aktiver() {
    modus_ = Modus::Inntastingsmodus;
    backup_.reset();
    endreHoydePaa_ = false;
    omhoppPaa_ = false;
    ferdig_ = AlleHarResultat(tabell_);
    // The plan is followed while the heights jumped so far are a part of it.
    const QString hoppa = hoyderDetErHoppaPaa();
    // The plan stays in force when nothing has been jumped yet or the text of the heights jumped
    // appears within the plan text.
    planFolgd_ = hoppa.isEmpty() || plan_.contains(hoppa);
    // A finished table asks whether first place is shared, an unfinished one whether a jump-off is
    // already running; only the first case offers to start one.
    omhopp_ = ferdig_ ? TrengOmhopp(tabell_) : OmhoppPaagaar(tabell_);
    omhoppPaa_ = ferdig_ && omhopp_;
    // Late groups are written before finnHoppar so that the cursor sees them, and the table is
    // saved only when one was added.
    const bool seine = gjevSeineHoyde();
    finnHoppar();
    if (seine)
        LagreTilDisk();
    // With a jump-off waiting to start, the bar goes to hogasteHoyde instead of the height
    // finnHoppar has just set.
    if (omhoppPaa_)
        hoyde_ = hogasteHoyde(tabell_);
    // The raise step is not stored in the folder: take the one that led to the
    // current height, so that corrections and height changes start from it.
    if (omhopp_)
        steg_ = oevelse_ == Hoppoevelse::Stav ? 5 : 2;
    else if (const int steg = stegTilHoyde(); steg > 0)
        steg_ = steg;
    endreHoydePaa_ = nyHoyde_;
}

QString VerticalEngine::Edit_Hoyder_hoppa_paa() const {
    return HoyderHoppaPaa(tabell_);
}

QString VerticalEngine::hoyderDetErHoppaPaa() const {
    QString hoyder = Edit_Hoyder_hoppa_paa();
    hoyder.chop(1);
    return hoyder;
}

bool VerticalEngine::endreHopphoydePaa() const {
    // A height change is offered only when one is pending, the bar is at a new height, a height is
    // set and the competition is not finished.
    return endreHoydePaa_ && nyHoyde_ && hoyde_ > 0 && !ferdig_;
}

bool VerticalEngine::gjevSeineHoyde() {
    // After a jump-off the competition is decided: nobody joins it any more.
    if (omhopp_ || !nokonHarHoyde(tabell_) || omhoppHaldt(tabell_))
        return false;
    // The lowest height someone still in waits at; when everybody is out, the
    // height the last of them jumped at.
    int hoyde = LavasteAktiveHoyde(tabell_);
    // Nobody still in waits at a height, so the highest last-group height of any row is taken
    // instead.
    if (hoyde == 0)
        for (int r = 1; r < tabell_.rowCount(); ++r)
            hoyde = qMax(hoyde, SisteGruppe(serieAv(tabell_, r)).hoyde);
    bool gjeve = false;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (erAktiv(tabell_, r) && serieAv(tabell_, r).isEmpty()) {
            settSerie(r, leggTilGruppe(QString(), hoyde));
            gjeve = true;
        }
    return gjeve;
}

bool VerticalEngine::KonkuranseErStarta() const {
    return nokonHarMerke(tabell_);
}

bool VerticalEngine::Alle_Opp_hoyder_satt() const {
    return tabell_.rowCount() > 1 && nokonHarHoyde(tabell_);
}

int VerticalEngine::Alder() const {
    const int aar = klokke_.today().year();
    int yngst = -1;
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        const int fodd = talVerdi(tabell_.cell(r, FieldColumn::FAar));
        // A birth year 14 below the clock's year gives 14; since the minimum is kept, a row with
        // an unreadable year pulls the result to 0.
        const int alder = fodd == 0 ? 0 : aar - fodd; // a year that is no number: age 0
        yngst = yngst < 0 ? alder : qMin(yngst, alder);
    }
    // An empty table leaves yngst at -1, and a birth year after the clock's year gives a negative
    // age; both end as 0.
    return qMax(yngst, 0);
}

bool VerticalEngine::Jente() const {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (tabell_.cell(r, FieldColumn::Klasse).startsWith(QLatin1Char('J'), Qt::CaseInsensitive))
            return true;
    return false;
}

QString VerticalEngine::hopparLinje() const {
    return namnLinje(cursor_.Skalhoppenr, QStringLiteral(" hoppar"));
}

QString VerticalEngine::gjerKlarLinje() const {
    return namnLinje(cursor_.Gjerklarnr, QStringLiteral(" gjer seg klar"));
}

// "<first name> <last name><kva>" of row `r` while marks are typed; empty otherwise.
QString VerticalEngine::namnLinje(int r, const QString &kva) const {
    if (modus_ != Modus::Inntastingsmodus || r <= 0)
        return {};
    return tabell_.cell(r, FieldColumn::Fornamn) + QLatin1Char(' ') +
           tabell_.cell(r, FieldColumn::Etternamn) + kva;
}

void VerticalEngine::settSekretariatModus(bool paa) {
    sekretariat_ = paa;
    // A finished competition keeps its mode and jump-off state; forventa then gives normal order
    // whatever the flag says.
    if (ferdig_)
        return;
    modus_ = Modus::Inntastingsmodus;
    omhopp_ = OmhoppPaagaar(tabell_);
    finnHoppar();
}

HoydeplanDialog VerticalEngine::opneHoydeplan() const {
    HoydeplanDialog dialog;
    // A folder plan that parses is shown as it is; an unreadable plan gets a warning and, like an
    // empty one, the default stages from the suggested start height.
    if (!plan_.isEmpty() && dialog.Les_inn_hopphoeyder_fra_fil(plan_))
        return dialog;
    if (!plan_.isEmpty())
        dialogs_.warning(QStringLiteral("Hopphøgdene i mappa, \"%1\", er ikkje ein plan som kan "
                                        "brukast: høgdene må stige for kvar høgd, og oppflyttinga "
                                        "etter den siste må vere over 0. Sjå over dei foreslåtte "
                                        "høgdene før du trykkjer OK.")
                             .arg(plan_));
    dialog.settStandard(foreslaattStarthoyde(Alder(), Jente(), oevelse_));
    return dialog;
}

bool VerticalEngine::brukHoydeplan(const HoydeplanDialog &dialog) {
    const JournalCause cause(JournalHow::barPlan);
    if (!settHopphoyderPaa())
        return false;
    taBackup();
    plan_ = dialog.Lag_hopp_hoeydeliste();
    planFolgd_ = true;
    // The first stage's step becomes the current raise, and every series is replaced below by a
    // single empty group at the start height.
    steg_ = dialog.steg(0);
    hoyde_ = dialog.starthoyde();
    for (int r = 1; r < tabell_.rowCount(); ++r)
        settSerie(r, leggTilGruppe(QString(), dialog.starthoyde()));
    finnHoppar();
    LagreTilDisk();
    return true;
}

CardMenu VerticalEngine::cardMenu(int rad) const {
    // No menu once the competition is finished, before start heights are set, or for row 0 and
    // rows outside the table.
    if (ferdig_ || !Alle_Opp_hoyder_satt() || rad < 1 || rad >= tabell_.rowCount())
        return CardMenu::None;
    const QString res = tabell_.cell(rad, FieldColumn::Resultat);
    if (res.isEmpty())
        return HarMerke(serieAv(tabell_, rad)) ? CardMenu::Abandon : CardMenu::DidNotStart;
    return res == QLatin1String("DNS") ? CardMenu::UndoDidNotStart : CardMenu::None;
}

QString VerticalEngine::cardMenuText(int rad) const {
    const QString namn = QLatin1Char('"') + tabell_.cell(rad, FieldColumn::Fornamn) +
                         QLatin1Char(' ') + tabell_.cell(rad, FieldColumn::Etternamn) +
                         QLatin1Char('"');
    switch (cardMenu(rad)) {
    case CardMenu::Abandon:
        return QStringLiteral("Avbryt konkuransen til ") + namn;
    case CardMenu::DidNotStart:
        return QStringLiteral("Sett ") + namn + QStringLiteral(" til ikke møtt!");
    case CardMenu::UndoDidNotStart:
        return QStringLiteral("Fjern DNS, da ") + namn + QStringLiteral(" har møtt likevell");
    case CardMenu::None:
        break;
    }
    return {};
}

void VerticalEngine::avbrytKonkuransen(int rad) {
    const JournalCause cause(JournalHow::edit);
    const CardMenu valg = cardMenu(rad);
    if (valg != CardMenu::Abandon && valg != CardMenu::DidNotStart)
        return;
    taBackup();
    const QString serie = serieAv(tabell_, rad);
    // Abandoning keeps the best height, or NM; an athlete who never made a mark gets DNS.
    tabell_.setCell(rad, FieldColumn::Resultat,
                    HarMerke(serie) ? resultatVedUte(serie) : QStringLiteral("DNS"));
    // The next key must go to the right athlete: recompute and save at once.
    finnHoppar();
    // Leaving a jump-off may complete its height.
    if (omhopp_ && !ferdig_)
        omhoppRunde();
    etterTast(true);
}

void VerticalEngine::fjernDNS(int rad) {
    const JournalCause cause(JournalHow::edit);
    if (cardMenu(rad) != CardMenu::UndoDidNotStart)
        return;
    taBackup();
    tabell_.setCell(rad, FieldColumn::Resultat, QString());
    finnHoppar();
    etterTast(true);
}

void VerticalEngine::Angre() {
    const JournalCause cause(JournalHow::undo);
    if (!backup_)
        return;
    // The backup is dropped once it is used, so undo goes back one action only; the flags are then
    // derived as in aktiver.
    tabell_ = backup_->tabell;
    plan_ = backup_->plan;
    planFolgd_ = backup_->planFolgd;
    steg_ = backup_->steg;
    backup_.reset();
    modus_ = Modus::Inntastingsmodus;
    ferdig_ = AlleHarResultat(tabell_);
    omhopp_ = ferdig_ ? TrengOmhopp(tabell_) : OmhoppPaagaar(tabell_);
    omhoppPaa_ = ferdig_ && omhopp_;
    finnHoppar();
    endreHoydePaa_ = nyHoyde_;
    LagreTilDisk();
}

void VerticalEngine::settNotat(int rad, const QString &tekst) {
    const JournalCause cause(JournalHow::edit);
    if (rad < 1 || rad >= tabell_.rowCount())
        return;
    tabell_.setCell(rad, FieldColumn::Notering, tekst);
    LagreTilDisk();
}

Status VerticalEngine::LagreTilDisk() {
    // Without a saver the save counts as a success; a failed save is shown as an error and
    // returned all the same.
    const Status status = lagrar_ ? lagrar_(tabell_, plan_) : Status::success();
    if (!status.ok())
        dialogs_.error(status.message);
    return status;
}

Hoppar VerticalEngine::forventa() const {
    // A running jump-off comes first, then secretariat mode; a finished competition always uses
    // the normal order.
    if (!ferdig_ && omhopp_)
        return KvenSkalHoppeOmhoppNr(tabell_);
    if (!ferdig_ && sekretariat_)
        return KvenSkalHoppeNr_sekriteriat_mod(tabell_, cursor_.Gjerklarnr);
    return KvenSkalHoppeNr(tabell_);
}

void VerticalEngine::finnHoppar() {
    cursor_ = forventa();
    hoyde_ = cursor_.HoydenViHopperPaa;
    nyHoyde_ = cursor_.Nyehoyde;
}

// Sets the height and the new-height flag as finnHoppar does, but leaves cursor_ unchanged.
void VerticalEngine::oppdaterHoyde() {
    const Hoppar due = forventa();
    hoyde_ = due.HoydenViHopperPaa;
    nyHoyde_ = due.Nyehoyde;
}

void VerticalEngine::taBackup() {
    // Each call replaces the earlier backup.
    backup_ = Angrekopi{tabell_, plan_, planFolgd_, steg_};
}

void VerticalEngine::settSerie(int rad, const QString &serie) {
    tabell_.setCell(rad, FieldColumn::Lister, serie);
}

int VerticalEngine::stegTilHoyde() const {
    // Keeps the last height in hoppaHoyder's order that lies below hoyde_ and asks for the raise
    // after it: heights 120, 125, 130 with the bar at 130 ask after 125. With none below, it asks
    // after hoyde_ itself; no raise gives 0, which aktiver ignores.
    int forrige = 0;
    for (int h : hoppaHoyder(tabell_))
        if (h < hoyde_)
            forrige = h;
    return hevingsSteg(forrige > 0 ? forrige : hoyde_).value_or(0);
}
