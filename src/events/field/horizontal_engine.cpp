/*
 * Implements the engine's loading, table-derived queries and option setters: lastInn and aktiver
 * place the cursor from the table, the state and menu queries read the table on each call, and the
 * setters first check that the event and the state allow them. Saving goes through the injected
 * saver, and a failure is shown through the dialogs.
 */
#include "events/field/horizontal_engine.h"

#include "events/field/entry_masks.h"
#include "events/field/field_series.h"
#include "store/folder_grid.h"

HorizontalEngine::HorizontalEngine(UserDialogs &dialogs, Lagrar lagrar)
    : dialogs_(dialogs), lagrar_(std::move(lagrar)), tabell_(FieldColumn::Count) {}

void HorizontalEngine::lastInn(const Table &tabell, bool noterevind, const QString &oevelse,
                               bool utandors) {
    tabell_ = tabell;
    noterevind_ = noterevind;
    oevelse_ = oevelse;
    utandors_ = utandors;
    const int n = tabell_.rowCount() - 1;
    int medResultat = 0, utanforFinalen = 0;
    for (int r = 1; r <= n; ++r) {
        const QString res = tabell_.cell(r, FieldColumn::Resultat);
        medResultat += res.isEmpty() ? 0 : 1;
        utanforFinalen += res.isEmpty() || res == QLatin1String("DNS") ? 0 : 1;
    }
    // An empty table never counts as finished; a "DNS" result counts as a result here.
    ferdig_ = n > 0 && medResultat == n;
    // Athletes out with a result in a running competition were left out by
    // the cut of the eight best.
    finale_.reset();
    // Example: ten athletes, two with a best mark as result and eight without: not finished, and
    // the cut is taken to have been the eight best.
    if (!ferdig_ && utanforFinalen > 0)
        finale_ = Finaleval{};
    aktiver();
}

void HorizontalEngine::aktiver() {
    over10_ = over10Synleg();
    cursor_ = ForsteForsok(tabell_);
    // Loading or reactivating drops any correction in progress, so Esc has no earlier attempt to
    // return to.
    tilgode_.reset();
}

bool HorizontalEngine::harForsokTilgode() const {
    const int rad = cursor_.SkalHoppeNummer;
    return !OvelseErFerdig() && cursor_.Omgangnummer <= AntalForsok && erRad(rad) &&
           tabell_.cell(rad, FieldColumn::Resultat) != QLatin1String("DNS");
}

int HorizontalEngine::Gjerklarnr() const {
    if (!harForsokTilgode())
        return 0;
    const Forsoksplass neste = NesteForsok(tabell_, cursor_, sekretariat_);
    // A next attempt beyond the sixth means nobody is left, so no one gets ready.
    return neste.Omgangnummer <= AntalForsok ? neste.SkalHoppeNummer : 0;
}

QString HorizontalEngine::lagraMerke() const {
    return merkeAv(serie(cursor_.SkalHoppeNummer), cursor_.Omgangnummer);
}

QString HorizontalEngine::lagraVind() const {
    return vindAv(serie(cursor_.SkalHoppeNummer), cursor_.Omgangnummer);
}

QChar HorizontalEngine::vindforteikn() const {
    return ::vindforteikn(lagraVind(), MedvindDefault);
}

bool HorizontalEngine::Blanda_klasse() const {
    // Each row is compared with row 1; with fewer than two athletes the class is not mixed.
    for (int r = 2; r < tabell_.rowCount(); ++r)
        if (tabell_.cell(r, FieldColumn::Klasse) != tabell_.cell(1, FieldColumn::Klasse))
            return true;
    return false;
}

bool HorizontalEngine::RadioButton_Finaleomganger() const {
    return ForsteForsok(tabell_).Omgangnummer > 3;
}

int HorizontalEngine::Til_finalen() const {
    const int n = tabell_.rowCount() - 1;
    if (!RadioButton_Finaleomganger())
        return n;
    int utanResultat = 0;
    for (int r = 1; r <= n; ++r)
        utanResultat += ErMed(tabell_, r) ? 1 : 0;
    return utanResultat;
}

bool HorizontalEngine::klargjerFinalePaa() const {
    // Enabled only when attempt 4 is next and no athlete has a mark from attempt 4 on, so the cut
    // can still be made again.
    if (OvelseErFerdig() || ForsteForsok(tabell_).Omgangnummer != 4)
        return false;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (HarMerkeFraForsok(serie(r), 4))
            return false;
    return true;
}

bool HorizontalEngine::vindSynleg() const {
    return vindKanNoterast(oevelse_, utandors_);
}

void HorizontalEngine::settNoterevind(bool paa) {
    // The wind flag is written at once, but only when it changes on an event that shows it.
    if (!vindSynleg() || OvelseErFerdig() || paa == noterevind_)
        return;
    noterevind_ = paa;
    LagreTilDisk();
}

bool HorizontalEngine::over10Synleg() const {
    return over10KanVeljast(oevelse_);
}

void HorizontalEngine::settOver10meter(bool paa) {
    if (over10Synleg() && !OvelseErFerdig())
        over10_ = paa;
}

Status HorizontalEngine::LagreTilDisk() {
    // Without a saver nothing is written and success is returned.
    const Status status = lagrar_ ? lagrar_(tabell_, noterevind_) : Status::success();
    if (!status.ok())
        dialogs_.error(status.message);
    return status;
}

QString HorizontalEngine::serie(int rad) const {
    return tabell_.cell(rad, FieldColumn::Lister);
}

QString HorizontalEngine::sitertNamn(int rad) const {
    return u'"' + tabell_.cell(rad, FieldColumn::Fornamn) + u' ' +
           tabell_.cell(rad, FieldColumn::Etternamn) + u'"';
}

Forsoksplass HorizontalEngine::forsteMedFraa(Forsoksplass p) const {
    // Rows without a result are passed over in normal order, never in secretariat order.
    if (p.Omgangnummer > AntalForsok || ErMed(tabell_, p.SkalHoppeNummer))
        return p;
    return NesteForsok(tabell_, p, false);
}
