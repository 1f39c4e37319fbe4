/*
 * Implements HeatEntryEngine over one heat table: the time editor (skriving_, kode_ and endra_),
 * the wind editor (vind_), the place chooser and the card pages. lastInn picks the runner due.
 * Keys go through tidTast and skrivTeikn, and Enter checks the text with sjekk, stores it with
 * lagreTid and opens the next runner without a time. Once every runner has a time, the wind editor
 * opens when wind is measured and missing, then places are set by Finn_Plassering. Clicks and page
 * turns run sjekk first, so a typed time is checked before it is stored or left.
 */
#include "events/running/heat_entry_engine.h"

#include "events/card/plausible_marks.h"
#include "events/running/heat_table.h"
#include "events/running/time_texts.h"

#include <QHash>

namespace {

const QString feilFormat = QStringLiteral("Feilt format på tida");

} // namespace

int KortPerSide(int klienthoyde, int sideknapphoyde) {
    // The height left after the page buttons and 80 more is divided into cards of 48; for example,
    // (600 - 40 - 80) / 48 = 10. The result is never below 1.
    return qMax((klienthoyde - sideknapphoyde - 80) / 48, 1);
}

HeatEntryEngine::HeatEntryEngine(UserDialogs &dialogs, QChar tidsskilje)
    : dialogs_(dialogs), skilje_(tidsskilje), tabell_(HeatKolonne::Count, 1) {}

void HeatEntryEngine::lastInnAarsbeste(const Table &tabell, const QString &oevelse) {
    // Season bests are loaded as a heat that is not outdoors, then the places are switched off.
    lastInn(tabell, oevelse, false);
    aarsbeste_ = true;
    redigerPaa_ = false;
}

void HeatEntryEngine::lastInn(const Table &heattabell, const QString &oevelse, bool utandors) {
    tabell_ = heattabell;
    aarsbeste_ = false;
    oevelse_ = oevelse;
    distanse_ = Distanse(oevelse);
    vindMaalast_ = VindMaalast(oevelse, utandors);
    modus_ = StartModus(distanse_);
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ = 1;
    // The runner due: the first without a time, else the first of the heat.
    const int utanTid = nesteUtanTid(0);
    // When every runner has a time, the first occupied row is current; when no row is occupied,
    // row 1 is.
    const int forste = utanTid > 0 ? utanTid : nesteOppteken(0, 1);
    loepar_ = forste > 0 ? forste : 1;
    // The wind editor starts from the current runner's stored wind, with "+" as the sign when none
    // is stored.
    vind_.reset(tabell_.cell(loepar_, HeatKolonne::Vind), u'+');
    manuell_ = ManuelleTider(tabell_);
    tomtTidsfelt();
    // Editing is on when the loaded heat already has places.
    redigerPaa_ = NokonHarPlass(tabell_);
}

QStringList HeatEntryEngine::plassval() const {
    QStringList val;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (Oppteken(tabell_, r))
            val << QString::number(val.size() + 1);
    return val;
}

bool HeatEntryEngine::tidTast(Tidstast tast) {
    // Keys are swallowed when the time editor is hidden.
    if (!tidsfeltSynleg_)
        return true;
    switch (tast) {
    case Tidstast::Enter:
        if (!sjekk())
            return false;
        // Enter stores only a text sjekk has accepted.
        lagreTid();
        // In a heat the next runner is the next without a time: a stored time
        // is never the target of plain typing. Season bests go row by row.
        if (const int neste = aarsbeste_ ? nesteOppteken(loepar_, 1) : nesteUtanTid(loepar_))
            visLoepar(neste);
        else
            tidsfeltSynleg_ = false;
        if (AlleHarTid(tabell_))
            etterAlleTider();
        return true;
    case Tidstast::Opp:
    case Tidstast::Ned:
        if (!sjekk())
            return false;
        flytt(tast == Tidstast::Opp ? -1 : 1);
        return true;
    case Tidstast::Esc:
        // Esc reopens the runner, which drops what was typed and shows the stored time again.
        visLoepar(loepar_);
        return true;
    case Tidstast::Slett:
        tomtTidsfelt();
        return true;
    default:
        // Season bests take no result codes, so the letter keys are ignored there.
        if (aarsbeste_)
            return true;
        break;
    }
    static const QHash<Tidstast, QString> kodar{{Tidstast::D, QStringLiteral("DNS")},
                                                {Tidstast::S, QStringLiteral("DNS")},
                                                {Tidstast::F, QStringLiteral("DNF")},
                                                {Tidstast::Q, QStringLiteral("DQ")}};
    // A code replaces whatever was typed; "D" and "S" both give "DNS".
    skriving_.clear();
    kode_ = kodar.value(tast);
    endra_ = true;
    return true;
}

bool HeatEntryEngine::skrivTeikn(QChar teikn) {
    if (!tidsfeltSynleg_)
        return false;
    // A new typing starts when the editor still shows the stored time or a code, so the first
    // digit replaces them.
    if (!endra_ || !kode_.isEmpty())
        skriving_.start(maskar(), modus_);
    kode_.clear();
    endra_ = true;
    if (skriving_.type(teikn))
        return true;
    // A key refused without a reason is rejected silently.
    if (!skriving_.refusal().isEmpty())
        dialogs_.warning(skriving_.refusal());
    return false;
}

bool HeatEntryEngine::skriv(const QString &tekst) {
    tomtTidsfelt();
    for (QChar c : tekst) {
        // Blanks are skipped because masked editors show them for positions not typed.
        if (c == u' ')
            continue;
        if (c.isLetter()) {
            static const QHash<QChar, Tidstast> bokstavar{
                {u'D', Tidstast::D}, {u'S', Tidstast::S}, {u'F', Tidstast::F}, {u'Q', Tidstast::Q}};
            // A letter is taken as its result key and ends the text; a letter other than D, S, F
            // or Q makes the whole text fail.
            if (!bokstavar.contains(c.toUpper()) || !tidTast(bokstavar.value(c.toUpper())))
                return false;
            break;
        }
        if (!skrivTeikn(c))
            return false;
    }
    return true;
}

QString HeatEntryEngine::tidsfelt() const {
    // The editor shows a chosen code first, then the stored time until a key is typed, then the
    // typing.
    if (!kode_.isEmpty())
        return kode_;
    if (!endra_)
        return tabell_.cell(loepar_, HeatKolonne::Tid);
    return skriving_.isEmpty() ? QString() : skriving_.shown();
}

QString HeatEntryEngine::tidsmaske() const {
    if (!kode_.isEmpty())
        return {};
    const QString lagra = tabell_.cell(loepar_, HeatKolonne::Tid);
    // An unedited stored time gets the mask that fits its own form.
    if (!endra_ && !lagra.isEmpty())
        return MaskeFraTid(lagra);
    return skriving_.mask();
}

QStringList HeatEntryEngine::maskar() const {
    QStringList m;
    // One mask for each mode from 0 to 4, all for the current manual setting.
    for (int modus = 0; modus <= 4; ++modus)
        m << InnMaske(modus, manuell_);
    return m;
}

QString HeatEntryEngine::vindTast(QChar tast) {
    if (tast != u'+' && tast != u'-')
        return vind_.type(tast);
    // A sign restarts the wind, and digits typed afterwards follow it.
    vind_.begin(); // a sign typed begins a new wind here too
    vind_.setSign(tast);
    return {};
}

void HeatEntryEngine::vindBackspace() {
    vind_.backspace();
}

bool HeatEntryEngine::vindEnter() {
    lagreTid();
    // A wind refused at its question keeps the editor open, but the time has already been stored.
    if (!lagreVind())
        return false;
    vindfeltSynleg_ = false;
    // With every time in, places follow; otherwise the first occupied row opens.
    if (AlleHarTid(tabell_)) {
        Finn_Plassering();
    } else if (nesteOppteken(0, 1) > 0) {
        visLoepar(nesteOppteken(0, 1));
    }
    return true;
}

void HeatEntryEngine::velLoepar(int steg) {
    if (tidsfeltSynleg_ || vindfeltSynleg_)
        return;
    const int ny = nesteOppteken(loepar_, steg);
    if (ny == 0)
        return;
    loepar_ = ny;
    // The page follows the runner in either direction until he is on it or no further page exists.
    while (loepar_ > StartKortTil() && sideOppPaa())
        fra_ += perSide_;
    while (loepar_ < fra_ && sideNedPaa())
        fra_ = qMax(fra_ - perSide_, 1);
}

bool HeatEntryEngine::lagreFoerLukking() {
    if (!sjekk())
        return false;
    lagreTid();
    visLoepar(loepar_);
    if (AlleHarTid(tabell_))
        etterAlleTider();
    return true;
}

QString HeatEntryEngine::ulagraSpoersmaal() const {
    const QString hvem =
        aarsbeste_ ? QStringLiteral("startnummer %1").arg(tabell_.cell(loepar_, HeatKolonne::Stnr))
                   : QStringLiteral("bane %1").arg(loepar_);
    return QStringLiteral("Tida %1 for %2 er skrevet inn, men ikke lagret. Vil du lagre den?")
        .arg(tidsfelt().trimmed(), hvem);
}

bool HeatEntryEngine::klikkTid(int rad) {
    // Once places exist, a time click acts as a click elsewhere.
    if (NokonHarPlass(tabell_))
        return klikkAnnan();
    if (!sjekk())
        return false;
    lagreEditorar();
    // A click on an empty row stores the editors but opens nothing.
    if (Oppteken(tabell_, rad)) {
        vindfeltSynleg_ = false;
        visLoepar(rad);
    }
    return true;
}

bool HeatEntryEngine::klikkPlass(int rad) {
    if (!sjekk())
        return false;
    lagreEditorar();
    // The chooser opens only on an occupied row that already has a place.
    if (Oppteken(tabell_, rad) && !tabell_.cell(rad, HeatKolonne::Plass).isEmpty())
        plassvalRad_ = rad;
    return true;
}

bool HeatEntryEngine::klikkVind() {
    if (NokonHarPlass(tabell_))
        return klikkAnnan();
    if (!sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    if (vindMaalast_)
        visVindfelt();
    return true;
}

bool HeatEntryEngine::klikkAnnan() {
    if (!sjekk())
        return false;
    lagreEditorar();
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
    if (AlleHarTid(tabell_) && !aarsbeste_)
        Finn_Plassering();
    return true;
}

void HeatEntryEngine::velPlass(const QString &plass) {
    // This expects the chooser to be open, and closes it after the place is written.
    tabell_.setCell(plassvalRad_, HeatKolonne::Plass, plass);
    plassvalRad_ = 0;
}

// A new mask empties what is typed; a stored time stays until a key is typed.
void HeatEntryEngine::forandreInntastingsmaske() {
    modus_ = NesteModus(distanse_, modus_);
    nyMaske();
}

void HeatEntryEngine::settManuellTid(bool paa) {
    manuell_ = paa;
    nyMaske();
}

void HeatEntryEngine::nyMaske() {
    skriving_.start(maskar(), modus_);
    kode_.clear();
}

void HeatEntryEngine::Rediger_inntasting() {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        tabell_.setCell(r, HeatKolonne::Plass, QString());
    redigerPaa_ = false;
}

void HeatEntryEngine::settKortPerSide(int antal) {
    // The page size is at least 1, and the view returns to the first page.
    perSide_ = qMax(antal, 1);
    fra_ = 1;
}

int HeatEntryEngine::StartKortTil() const {
    // The last row on the page, capped by the table: with fra_ 11, 10 per page and 15 rows, it is
    // min(14, 20) = 14.
    return qMin(tabell_.rowCount() - 1, fra_ + perSide_ - 1);
}

bool HeatEntryEngine::sideOpp() {
    if (!sideOppPaa() || !sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ += perSide_;
    return true;
}

bool HeatEntryEngine::sideNed() {
    if (!sideNedPaa() || !sjekk())
        return false;
    lagreTid();
    tidsfeltSynleg_ = false;
    plassvalRad_ = 0;
    fra_ = qMax(fra_ - perSide_, 1);
    return true;
}

QString HeatEntryEngine::sideTekst() const {
    // With fra_ 11 and 10 per page, this gives page 2; with 16 rows it gives a total of (16 - 2) /
    // 10 + 1 = 2.
    return QStringLiteral("Side %1/%2")
        .arg((fra_ - 1) / perSide_ + 1)
        .arg(qMax(tabell_.rowCount() - 2, 0) / perSide_ + 1);
}

// What the time editor holds may be stored: a whole time in a right format,
// asked about when the event's times seldom look like it.
bool HeatEntryEngine::sjekk() {
    // A hidden editor, or one still showing the stored time, has nothing to check.
    if (!tidsfeltSynleg_ || !endra_)
        return true;
    // A code is complete in itself, so only typing is checked for missing positions.
    if (const QString manglar = kode_.isEmpty() ? skriving_.missing() : QString();
        !manglar.isEmpty()) {
        dialogs_.error(manglar);
        return false;
    }
    if (!TidOK(tidsfelt())) {
        dialogs_.error(feilFormat);
        return false;
    }
    return kode_.isEmpty() ? trulegTid() : true;
}

// A time outside what the event's runners of the class can run is stored
// only when the user says it is right.
bool HeatEntryEngine::trulegTid() {
    const QString tid = LagraTid(tidsfelt(), distanse_, skilje_);
    const std::optional<int> h = Hundredeler(tid);
    // A time that Hundredeler cannot turn into hundredths raises no question.
    if (!h)
        return true;
    const QString spoersmaal =
        plausibilityQuestion(oevelse_, tabell_.cell(loepar_, HeatKolonne::Klasse), *h, tid);
    return spoersmaal.isEmpty() || dialogs_.confirm(spoersmaal);
}

void HeatEntryEngine::lagreTid() {
    // Only an edited, visible editor on an occupied row is stored, in the form LagraTid gives for
    // the distance and separator.
    if (tidsfeltSynleg_ && endra_ && Oppteken(tabell_, loepar_))
        tabell_.setCell(loepar_, HeatKolonne::Tid, LagraTid(tidsfelt(), distanse_, skilje_));
}

void HeatEntryEngine::lagreEditorar() {
    lagreTid();
    lagreVind();
}

bool HeatEntryEngine::lagreVind() {
    if (!vindfeltSynleg_)
        return true;
    // The question is asked only when digits were typed; answering no keeps the editor and stores
    // nothing.
    if (const QString spoersmaal = windQuestion(vind_.tenths(), vind_.wind());
        vind_.hasDigits() && !spoersmaal.isEmpty() && !dialogs_.confirmNo(spoersmaal))
        return false;
    const QString vind = vind_.wind();
    // The one wind is written to every row with a class, so the whole heat shares it.
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (!tabell_.cell(r, HeatKolonne::Klasse).isEmpty())
            tabell_.setCell(r, HeatKolonne::Vind, vind);
    return true;
}

void HeatEntryEngine::visLoepar(int rad) {
    loepar_ = rad;
    // The page is moved to the runner, and the editor restarts showing his stored time.
    while (rad > StartKortTil() && sideOppPaa())
        fra_ += perSide_;
    while (rad < fra_ && sideNedPaa())
        fra_ = qMax(fra_ - perSide_, 1);
    skriving_.start(maskar(), modus_);
    kode_.clear();
    endra_ = false;
    tidsfeltSynleg_ = true;
}

void HeatEntryEngine::flytt(int steg) {
    lagreTid();
    const int ny = nesteOppteken(loepar_, steg);
    // Where there is no neighbour in that direction, the runner stays and his editor reopens.
    visLoepar(ny > 0 ? ny : loepar_);
}

// The next runner after row `fra` who has no time yet, from the top again
// when there is none below; 0 when every runner has a time.
int HeatEntryEngine::nesteUtanTid(int fra) const {
    // The rows below fra are searched first.
    for (int r = nesteOppteken(fra, 1); r > 0; r = nesteOppteken(r, 1))
        if (tabell_.cell(r, HeatKolonne::Tid).isEmpty())
            return r;
    // The search then wraps to the top, up to and including fra. For example, with rows 1 to 4
    // occupied, times on rows 3 and 4, and fra at 3, the first pass finds nothing and the second
    // returns 1.
    for (int r = nesteOppteken(0, 1); r > 0 && r <= fra; r = nesteOppteken(r, 1))
        if (tabell_.cell(r, HeatKolonne::Tid).isEmpty())
            return r;
    return 0;
}

int HeatEntryEngine::nesteOppteken(int fra, int steg) const {
    // Rows are walked in steps of steg over rows with a class; the result is 0 once the walk
    // leaves the table.
    for (int r = fra + steg; r >= 1 && r < tabell_.rowCount(); r += steg)
        if (!tabell_.cell(r, HeatKolonne::Klasse).isEmpty())
            return r;
    return 0;
}

void HeatEntryEngine::etterAlleTider() {
    // Season bests end with the times; they get no wind and no places.
    if (aarsbeste_)
        return;
    if (vindMaalast_ && !alleHarVind()) {
        tidsfeltSynleg_ = false;
        visVindfelt();
    } else {
        Finn_Plassering();
    }
}

void HeatEntryEngine::Finn_Plassering() {
    // With places set, later time and wind clicks are routed to klikkAnnan.
    redigerPaa_ = true;
    ::Finn_Plassering(tabell_);
    tidsfeltSynleg_ = vindfeltSynleg_ = false;
}

QString HeatEntryEngine::heatetsVind() const {
    // The heat's wind is the first non-empty wind, since lagreVind writes the same wind to every
    // occupied row.
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (!tabell_.cell(r, HeatKolonne::Vind).isEmpty())
            return tabell_.cell(r, HeatKolonne::Vind);
    return {};
}

bool HeatEntryEngine::alleHarVind() const {
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (Oppteken(tabell_, r) && tabell_.cell(r, HeatKolonne::Vind).isEmpty())
            return false;
    return true;
}

void HeatEntryEngine::visVindfelt() {
    vind_.reset(heatetsVind(), u'+');
    vindfeltSynleg_ = true;
}

void HeatEntryEngine::tomtTidsfelt() {
    skriving_.start(maskar(), modus_);
    kode_.clear();
    // endra_ is set so the empty editor is shown rather than the stored time.
    endra_ = true;
}
