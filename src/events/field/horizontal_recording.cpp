/*
 * Records marks, fouls and passes for the attempt the cursor points at, moves the cursor between
 * athletes and attempts, and keeps the final cut in step with corrections. cursor_ holds a row and
 * an attempt number. tilgode_ remembers where recording was due when the user jumps back to
 * correct an earlier attempt, and registrer resumes there after storing. After a change, the cut
 * is redone while no one has a mark from attempt 4; otherwise the user is warned when the cut
 * would now differ. Rows outside the final are then re-ranked and placed, and each recording ends
 * in a save to disk.
 */
#include "events/card/plausible_marks.h"
#include "events/field/field_ranking.h"
#include "events/field/field_series.h"
#include "events/field/horizontal_engine.h"
#include "store/folder_grid.h"
#include "store/journal_hook.h"

namespace {

// The start numbers of the rows ErMed accepts, sorted, so two tables with the same finalists in
// different row orders compare equal. Row 0 is skipped here as in every loop of this file.
QStringList finalistar(const Table &t) {
    QStringList startnr;
    for (int r = 1; r < t.rowCount(); ++r)
        if (ErMed(t, r))
            startnr << t.cell(r, FieldColumn::Stnr);
    startnr.sort();
    return startnr;
}

// The table as it stood after three attempts: results cleared, final attempts gone.
Table etterTreForsok(const Table &t) {
    // The copy is worked on, so the caller's table is untouched.
    Table tre = t;
    NullstillResultat(tre);
    // For each row, attempts 4 up to AntalForsok are emptied one by one with medForsok; the inner
    // loop stops early once the series is empty.
    for (int r = 1; r < tre.rowCount(); ++r) {
        QString serie = tre.cell(r, FieldColumn::Lister);
        for (int nr = 4; nr <= AntalForsok && !serie.isEmpty(); ++nr)
            serie = medForsok(serie, nr, QString(), QString());
        tre.setCell(r, FieldColumn::Lister, serie);
    }
    return tre;
}

} // namespace

void HorizontalEngine::Register_hopp_Gaa_Til_Neste(const QString &merke, const QString &vind) {
    // The journal cause is a key entry when lagraMerke() is empty and a correction when a mark is
    // already stored.
    const JournalCause cause(lagraMerke().isEmpty() ? JournalHow::key : JournalHow::correction);
    const QString lagra = NormaliserMerke(merke, over10_);
    // A wind belongs only to a measured mark, and only while wind is noted.
    const bool medVind = vindNotert() && ErGyldigMerke(lagra);
    registrer(lagra, medVind ? NormaliserVind(vind) : QString());
}

QString HorizontalEngine::plausibilitetsSporsmal(const QString &merke, const QString &vind,
                                                 int vindTidelar) const {
    const QString lagra = NormaliserMerke(merke, over10_);
    // There is no question when no attempt is due or the text is not a valid measured mark.
    if (!harForsokTilgode() || !ErGyldigMerke(lagra))
        return {};
    const QString klasse = tabell_.cell(cursor_.SkalHoppeNummer, FieldColumn::Klasse);
    const QString sporsmal = plausibilityQuestion(oevelse_, klasse, Centimeter(lagra), lagra);
    // A question about the mark takes precedence; wind is asked about only when the mark raised
    // none, wind is noted and a wind was typed.
    if (!sporsmal.isEmpty() || !vindNotert() || vind.isEmpty())
        return sporsmal;
    return windQuestion(vindTidelar, vind);
}

void HorizontalEngine::UgyldigHopp() {
    const JournalCause cause(lagraMerke().isEmpty() ? JournalHow::key : JournalHow::correction);
    // "x" is stored as an invalid attempt, and only the journal cause differs between a first
    // entry and a correction.
    registrer(QStringLiteral("x"), QString());
}

void HorizontalEngine::Sto_over() {
    const JournalCause cause(lagraMerke().isEmpty() ? JournalHow::key : JournalHow::correction);
    // "-" is stored as a pass by the same path as a mark.
    registrer(QStringLiteral("-"), QString());
}

void HorizontalEngine::registrer(const QString &merke, const QString &vind) {
    // Nothing is written when no attempt is due.
    if (!harForsokTilgode())
        return;
    const int rad = cursor_.SkalHoppeNummer;
    // The finalists are taken before the write so that varsleOmFinalistar can tell who the
    // correction would add.
    const QStringList finalistarFoer = finalistar(tabell_);
    tabell_.setCell(rad, FieldColumn::Lister,
                    medForsok(serie(rad), cursor_.Omgangnummer, merke, vind));
    // When the cut is redone, the order has changed and recording starts over at the first athlete
    // from row 1, attempt 4.
    if (klargjerFinalenPaaNytt()) {
        cursor_ = forsteMedFraa({1, 4});
    } else {
        // A corrected mark of an athlete left out of the final changes his result.
        if (!tabell_.cell(rad, FieldColumn::Resultat).isEmpty())
            plasserUtanforFinalenPaaNytt();
        // While correcting, recording resumes at the remembered due attempt; otherwise it resumes
        // at the attempt after the one just filled.
        const Forsoksplass neste =
            tilgode_ ? *tilgode_ : NesteForsok(tabell_, cursor_, sekretariat_);
        // ForsteTommeFraa moves on from that place to the first attempt still empty.
        cursor_ = ForsteTommeFraa(tabell_, neste, sekretariat_);
        varsleOmFinalistar(finalistarFoer);
    }
    // The memory is cleared only after use, so the next jump back remembers afresh.
    tilgode_.reset();
    etterRegistrering();
}

void HorizontalEngine::settTilbakeSerie(int rad, const QString &serie) {
    const JournalCause cause(JournalHow::restore);
    if (!erRad(rad))
        return;
    // The row's series is restored as given; when the event is finished the result list is
    // rebuilt, otherwise the same cut and re-ranking as in registrer follows.
    tabell_.setCell(rad, FieldColumn::Lister, serie);
    if (ferdig_)
        LagResultatliste(tabell_);
    else if (!klargjerFinalenPaaNytt() && !tabell_.cell(rad, FieldColumn::Resultat).isEmpty())
        plasserUtanforFinalenPaaNytt();
    aktiver();
    etterRegistrering();
}

// A correction made after the final rounds were prepared and before any
// final attempt, that changes who is among the best, makes the cut again.
bool HorizontalEngine::klargjerFinalenPaaNytt() {
    // Without prepared final rounds there is no cut to redo.
    if (!finale_)
        return false;
    // A mark from attempt 4 on any row means the final has begun, and the cut stays as it is.
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (HarMerkeFraForsok(serie(r), 4))
            return false;
    // The cut runs on a copy and is adopted only when it changes who is in. An unchanged set, for
    // example the same four start numbers in another order, leaves the table and its row order as
    // they were.
    Table ny = tabell_;
    KlargjerFinale(ny, *finale_);
    if (finalistar(ny) == finalistar(tabell_))
        return false;
    tabell_ = ny;
    return true;
}

// A correction once the final attempts have begun does not redo the cut; when
// it would take someone into the final who is not in it, the user is told who.
void HorizontalEngine::varsleOmFinalistar(const QStringList &foer) {
    if (!finale_ || foer.isEmpty())
        return;
    // The cut is simulated on the table as it stood after three attempts, so final-round marks do
    // not count.
    Table tre = etterTreForsok(tabell_);
    KlargjerFinale(tre, *finale_);
    QStringList nye;
    // A simulated finalist whose start number was not among the finalists before the correction is
    // named in the warning.
    for (int r = 1; r < tre.rowCount(); ++r)
        if (ErMed(tre, r) && !foer.contains(tre.cell(r, FieldColumn::Stnr)))
            nye << QStringLiteral("startnummer ") + tre.cell(r, FieldColumn::Stnr) + u' ' + u'"' +
                       tre.cell(r, FieldColumn::Fornamn) + u' ' +
                       tre.cell(r, FieldColumn::Etternamn) + u'"';
    if (nye.isEmpty())
        return;
    // Only a warning is shown; the table and the cut are not changed.
    dialogs_.warning(QStringLiteral("Etter rettingen hører ") + nye.join(QStringLiteral(" og ")) +
                     QStringLiteral(" hjemme blant de beste til finalen, men finaleomgangene er "
                                    "alt i gang. Finaleuttaket er ikke endret: sjekk det og "
                                    "rett opp for hånd."));
}

void HorizontalEngine::etterRegistrering() {
    LagreTilDisk();
}

// The rows below the last finalist are in result order with results and
// placings from the cut; they are ranked and placed again.
void HorizontalEngine::plasserUtanforFinalenPaaNytt() {
    // sisteFinalist is the highest row ErMed accepts, or 0 when none does, so that every row from
    // 1 is then re-ranked.
    int sisteFinalist = 0;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (ErMed(tabell_, r))
            sisteFinalist = r;
    // Results below the last finalist are cleared so they can be ranked again, except "DNS", which
    // stays.
    for (int r = sisteFinalist + 1; r < tabell_.rowCount(); ++r)
        if (tabell_.cell(r, FieldColumn::Resultat) != QLatin1String("DNS"))
            tabell_.setCell(r, FieldColumn::Resultat, QString());
    // Only the rows after the last finalist, up to the last row, are sorted.
    SorterResultatHorisontal(tabell_, sisteFinalist + 1, tabell_.rowCount() - 1);
    PlasserUtanforFinalen(tabell_, sisteFinalist);
}

void HorizontalEngine::GaaTilNesteHopper() {
    if (harForsokTilgode())
        cursor_ = NesteForsok(tabell_, cursor_, sekretariat_);
}

void HorizontalEngine::GaaTilForjeHopper() {
    if (OvelseErFerdig())
        return;
    // The due attempt is remembered before the cursor moves back.
    startRetting();
    cursor_ = ForrigeForsok(tabell_, cursor_, sekretariat_);
}

bool HorizontalEngine::klikkForsok(int rad, int nr) {
    // A finished event, a row outside the table, an attempt number outside 1 to AntalForsok, or an
    // athlete marked "DNS" refuses the click.
    if (OvelseErFerdig() || !erRad(rad) || nr < 1 || nr > AntalForsok ||
        tabell_.cell(rad, FieldColumn::Resultat) == QLatin1String("DNS"))
        return false;
    startRetting();
    cursor_ = {rad, nr};
    return true;
}

void HorizontalEngine::startRetting() {
    // Only the first jump away is remembered; further navigation keeps the original due attempt,
    // and nothing is kept when no attempt is due.
    if (!tilgode_ && harForsokTilgode())
        tilgode_ = cursor_;
}

void HorizontalEngine::tilbakeTilTilgode() {
    if (tilgode_)
        cursor_ = ForsteTommeFraa(tabell_, *tilgode_, sekretariat_);
    tilgode_.reset();
}

bool HorizontalEngine::sokStartnummer(const QString &startnummer) {
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        if (tabell_.cell(r, FieldColumn::Stnr) != startnummer)
            continue;
        const QString res = tabell_.cell(r, FieldColumn::Resultat);
        const QString kven = QStringLiteral("Startnummer ") + startnummer + u' ' + sitertNamn(r);
        if (res == QLatin1String("DNS")) {
            dialogs_.information(kven + QStringLiteral(" er registrert som ikkje møtt (DNS)."));
            return false;
        }
        if (!res.isEmpty()) {
            dialogs_.information(kven + QStringLiteral(" er ferdig med konkurransen."));
            return false;
        }
        startRetting();
        // The cursor goes to the attempt after the last one taken, capped at AntalForsok: with 2
        // taken it goes to attempt 3, and with all taken it goes to the last.
        cursor_ = {r, qMin(ForsokTeke(serie(r)) + 1, AntalForsok)};
        return true;
    }
    dialogs_.information(QStringLiteral("Startnummer ") + startnummer +
                         QStringLiteral(" eksisterer ikkje."));
    return false;
}

CardMenu HorizontalEngine::cardMenu(int rad) const {
    // Marking or unmarking "DNS" is offered only while the event runs and the athlete has taken no
    // attempt; a row with any other result offers nothing.
    if (!erRad(rad) || OvelseErFerdig() || ForsokTeke(serie(rad)) > 0)
        return CardMenu::None;
    const QString res = tabell_.cell(rad, FieldColumn::Resultat);
    if (res.isEmpty())
        return CardMenu::DidNotStart;
    return res == QLatin1String("DNS") ? CardMenu::UndoDidNotStart : CardMenu::None;
}

QString HorizontalEngine::cardMenuText(int rad) const {
    switch (cardMenu(rad)) {
    case CardMenu::DidNotStart:
        return sitertNamn(rad) + QStringLiteral(" ikke møtt.");
    case CardMenu::UndoDidNotStart:
        return QStringLiteral("Opphev ikke møtt");
    case CardMenu::None:
        break;
    }
    return {};
}

void HorizontalEngine::avbrytKonkuransen(int rad) {
    const JournalCause cause(JournalHow::edit);
    if (cardMenu(rad) != CardMenu::DidNotStart)
        return;
    tabell_.setCell(rad, FieldColumn::Resultat, QStringLiteral("DNS"));
    // When the athlete marked "DNS" is current, the cursor moves on to the next attempt.
    if (rad == cursor_.SkalHoppeNummer)
        cursor_ = NesteForsok(tabell_, cursor_, sekretariat_);
    etterRegistrering();
}

void HorizontalEngine::opphevAvbruttKonkuranse(int rad) {
    const JournalCause cause(JournalHow::edit);
    if (cardMenu(rad) != CardMenu::UndoDidNotStart)
        return;
    tabell_.setCell(rad, FieldColumn::Resultat, QString());
    etterRegistrering();
}

void HorizontalEngine::settNotat(int rad, const QString &tekst) {
    const JournalCause cause(JournalHow::edit);
    if (!erRad(rad))
        return;
    tabell_.setCell(rad, FieldColumn::Notering, tekst);
    LagreTilDisk();
}
