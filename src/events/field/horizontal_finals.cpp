/*
 * Three menu actions that move a horizontal event between stages: preparing the final rounds,
 * closing the event with a result list, and reopening that list for editing. Each action opens a
 * journal cause first. It then returns false, changing nothing, when its enabling check fails.
 */
#include "events/field/field_series.h"
#include "events/field/horizontal_engine.h"
#include "store/journal_hook.h"

bool HorizontalEngine::Klargjerforfinaleomganger1Click(const Finaleval &val) {
    const JournalCause cause(JournalHow::cut);
    if (!klargjerFinalePaa())
        return false;
    // The cut runs on the live table using the chosen Finaleval, and finale_ keeps that choice.
    // klargjerFinalenPaaNytt and varsleOmFinalistar later re-run the cut with it.
    KlargjerFinale(tabell_, val);
    finale_ = val;
    // The cursor goes to the first athlete forsteMedFraa finds from row 1 at attempt 4, which is
    // the first final round.
    cursor_ = forsteMedFraa({1, 4});
    // A remembered due attempt refers to the order before the cut, so it is dropped.
    tilgode_.reset();
    // The new order and the results of those left out are kept at once.
    LagreTilDisk();
    return true;
}

bool HorizontalEngine::Finnplassering1Click() {
    const JournalCause cause(JournalHow::placing);
    if (!lagResultatlistePaa() ||
        !dialogs_.confirm(QStringLiteral("Vil du lage resultatliste og avslutte konkuransen?")))
        return false;
    LagResultatliste(tabell_);
    ferdig_ = true;
    // With finale_ empty, later corrections neither redo the cut nor warn about finalists.
    finale_.reset();
    etterRegistrering();
    return true;
}

bool HorizontalEngine::Redigerresultatliste1Click() {
    const JournalCause cause(JournalHow::edit);
    if (!redigerResultatlistePaa())
        return false;
    NullstillResultat(tabell_);
    ferdig_ = false;
    finale_.reset();
    // After the results are cleared, recording resumes at ForsteForsok rather than at the old
    // cursor.
    cursor_ = ForsteForsok(tabell_);
    tilgode_.reset();
    LagreTilDisk();
    return true;
}
