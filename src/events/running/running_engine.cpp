/*
 * Drives one running event for the user interface. RunningEngine keeps the running table, the
 * settings, the heats made by hand and the selected heat. It answers which round has started or
 * finished and which actions are enabled, and carries out each action with the heat, qualification
 * and seeding functions. Changes to table or settings are saved through LagreTilDisk, which hands
 * both to the saver, and several of them first call aktiver to recompute overall places. Failures
 * are shown through the dialogs, and the selected heat decides which heat lane moves and result
 * entry act on.
 */
#include "events/running/running_engine.h"

#include "events/running/heat_lanes.h"
#include "events/running/heat_table.h"
#include "events/running/qualification.h"
#include "events/running/running_table.h"
#include "events/running/seeding.h"
#include "store/folder_grid.h"
#include "store/word_list.h"

namespace {

// The highest lane that holds an athlete (entry k of `baner` is lane k+1).
int hoegsteBane(const QList<int> &baner) {
    // Returns 0 when no lane is held, including for an empty list.
    for (int k = int(baner.size()) - 1; k >= 0; --k)
        if (baner[k] != 0)
            return k + 1;
    return 0;
}

} // namespace

RunningEngine::RunningEngine(UserDialogs &dialogs, Random &random, Lagrar lagrar)
    : dialogs_(dialogs), random_(random), lagrar_(std::move(lagrar)), tabell_(RunColumn::Count) {}

void RunningEngine::lastInn(const Table &tabell, const Lopsinnstillingar &oppsett) {
    // Hand-made heats and the selection belong to the previous table, so they are reset before
    // aktiver picks the first heat.
    tabell_ = tabell;
    oppsett_ = oppsett;
    tommeHeat_.clear();
    valtHeat_.clear();
    aktiver();
}

void RunningEngine::aktiver() {
    // A stored layout choice that is no longer offered falls back to DirekteFinale, for example
    // the second choice once classes are mixed.
    if (oppsett_.Heatoppsett >= oppsettval().size())
        oppsett_.Heatoppsett = DirekteFinale;
    // value(0) yields an empty name when there is no heat yet.
    if (!heatliste().contains(valtHeat_))
        valtHeat_ = heatliste().value(0);
    for (int r = 1; r < tabell_.rowCount(); ++r) {
        // Overall place and result are cleared first, so they only stand while the event counts as
        // finished.
        tabell_.setCell(r, LopKolonne::Plass, QString());
        tabell_.setCell(r, LopKolonne::Resultat, QString());
    }
    if (!OvelseErFerdig())
        return;
    const Table rangering = Plassering_totalt(tabell_, 1);
    for (int i = 1; i < rangering.rowCount(); ++i) {
        // The ranking is matched back by start number, since its rows are sorted and no longer
        // line up with the running table.
        const int r = radMedStartnr(tabell_, rangering.cell(i, FieldColumn::Stnr));
        tabell_.setCell(r, LopKolonne::Plass, rangering.cell(i, RangKolonne::Totalplass));
        tabell_.setCell(r, LopKolonne::Resultat, rangering.cell(i, RangKolonne::Tid));
    }
}

bool RunningEngine::Blanda_klasse() const {
    return ::Blanda_klasse(tabell_);
}

QString RunningEngine::Felles_Klasse() const {
    return Blanda_klasse() ? QString() : ::Felles_Klasse(tabell_);
}

bool RunningEngine::Aarsbeste_registrert() const {
    return NokonHar(tabell_, LopKolonne::Aarsbeste);
}

bool RunningEngine::Forsoksrunde_Oppretta() const {
    return NokonHar(tabell_, runde(1).heat);
}

bool RunningEngine::Forsoksrunde_Starta() const {
    return NokonHar(tabell_, runde(1).tid);
}

bool RunningEngine::Forsoksrunde_Ferdig() const {
    return Runde_ferdig(tabell_, 1);
}

bool RunningEngine::Finalerunde_Oppretta() const {
    return NokonHar(tabell_, runde(1).kvalik);
}

bool RunningEngine::Finalerunde_Starta() const {
    return NokonHar(tabell_, runde(2).tid);
}

bool RunningEngine::Finalerunde_Ferdig() const {
    return Runde_ferdig(tabell_, 2);
}

bool RunningEngine::Alle_er_seeda() const {
    return AlleHar(tabell_, runde(1).heat);
}

bool RunningEngine::OvelseErFerdig() const {
    return oppsett_.Heatoppsett == DirekteFinale && Forsoksrunde_Ferdig();
}

QStringList RunningEngine::oppsettval() const {
    // Example: 8 lanes and 7 athletes leave only the first layout choice, as mixed classes do.
    const bool nokBaner = tabell_.rowCount() - 1 >= oppsett_.AntalBanar;
    return Blanda_klasse() || !nokBaner ? Heatoppsettval().mid(0, 1) : Heatoppsettval();
}

QString RunningEngine::utanForsoksheatGrunn() const {
    if (begge())
        return {};
    // Mixed classes are reported ahead of too few athletes.
    if (Blanda_klasse())
        return QStringLiteral("«Forsøksheat - Finale» krever at alle utøverne er i samme klasse.");
    return QStringLiteral("«Forsøksheat - Finale» krever minst like mange utøvere som baner "
                          "(%1 baner, %2 utøvere): velg færre baner for å få valget.")
        .arg(oppsett_.AntalBanar)
        .arg(tabell_.rowCount() - 1);
}

QStringList RunningEngine::regelval() const {
    return begge() ? Uttaksreglar() : QStringList();
}

bool RunningEngine::seedingPaa() const {
    return !Forsoksrunde_Oppretta() && Aarsbeste_registrert() && !Blanda_klasse();
}

bool RunningEngine::opprettHeatPaa() const {
    return !Alle_er_seeda() && !Forsoksrunde_Ferdig();
}

bool RunningEngine::oppsettPaa() const {
    return !Forsoksrunde_Oppretta();
}

bool RunningEngine::registrerHeatPaa() const {
    return Forsoksrunde_Oppretta() && !Finalerunde_Starta();
}

bool RunningEngine::regelPaa() const {
    return oppsett_.Heatoppsett == ForsoksheatFinale && Forsoksrunde_Ferdig() &&
           !Finalerunde_Starta();
}

bool RunningEngine::registrerFinalePaa() const {
    return Forsoksrunde_Ferdig() && Finalerunde_Oppretta();
}

QString RunningEngine::registrerHeatTekst() const {
    return oppsett_.Heatoppsett == ForsoksheatFinale
               ? QStringLiteral("Registrer resultat forsøksheat")
               : QStringLiteral("Registrer resultat direkte finale");
}

bool RunningEngine::settHeatoppsett(int indeks) {
    if (!oppsettPaa() || indeks < 0 || indeks >= oppsettval().size())
        return false;
    oppsett_.Heatoppsett = indeks;
    // aktiver runs again because whether the event counts as finished depends on the layout.
    aktiver();
    LagreTilDisk();
    return true;
}

bool RunningEngine::settAntalBanar(int antal) {
    if (!oppsettPaa())
        return false;
    // The lane count is kept within 4 to 8: 10 becomes 8 and 2 becomes 4.
    oppsett_.AntalBanar = qBound(4, antal, 8);
    aktiver();
    LagreTilDisk();
    return true;
}

bool RunningEngine::settFinaleuttak(int indeks) {
    if (!regelPaa() || indeks < 0 || indeks >= regelval().size())
        return false;
    // aktiver does not read the final rule, so only saving follows.
    oppsett_.Finaleuttak = indeks;
    LagreTilDisk();
    return true;
}

bool RunningEngine::Seeding_av_heat() {
    if (!seedingPaa())
        return false;
    const int antal =
        ::Seeding_av_heat(tabell_, oppsett_.Heatoppsett, oppsett_.AntalBanar, random_);
    tommeHeat_.clear();
    // The seeding's heats also become hand-made heats, so each appears in the list even if it
    // received nobody.
    for (int k = 1; k <= antal; ++k)
        tommeHeat_ << heatTekst(k);
    valtHeat_ = heatliste().value(0);
    aktiver();
    LagreTilDisk();
    return true;
}

QString RunningEngine::Opprett_nytt_heat() {
    if (!opprettHeatPaa())
        return {};
    // The new heat holds nobody, so it lives only in tommeHeat_ until athletes are dropped in;
    // nothing is saved here.
    valtHeat_ = NyttHeatnamn(heatliste());
    tommeHeat_ << valtHeat_;
    return valtHeat_;
}

QStringList RunningEngine::heatliste() const {
    return Heatliste(tabell_, tommeHeat_);
}

Result<QList<int>> RunningEngine::banerIValtHeat() {
    return vist(BanerIHeat(tabell_, valtHeat_, oppsett_.AntalBanar));
}

QList<int> RunningEngine::utanHeat() const {
    QList<int> rader;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        if (tabell_.cell(r, runde(1).heat).isEmpty())
            rader << r;
    return rader;
}

bool RunningEngine::bytBane(int fra, int til) {
    if (Forsoksrunde_Ferdig() || valtHeat_.isEmpty())
        return false;
    return flytt([&](Table &t) { return BytBane(t, valtHeat_, oppsett_.AntalBanar, fra, til); });
}

bool RunningEngine::leggInnIHeat(const QList<int> &rader, int bane) {
    if (Forsoksrunde_Ferdig() || valtHeat_.isEmpty())
        return false;
    QList<int> utan;
    // Only rows still without a heat are kept, each once, so a row already in a heat or listed
    // twice is not placed again.
    for (int rad : rader)
        if (utanHeat().contains(rad) && !utan.contains(rad))
            utan << rad;
    return flytt(
        [&](Table &t) { return LeggInnIHeat(t, valtHeat_, oppsett_.AntalBanar, utan, bane); });
}

// A drop is made on a copy of the table and kept only when every lane of the
// heat still holds one athlete at most; otherwise it is refused with a message.
// A drop never puts an athlete beyond the track's lanes either.
bool RunningEngine::flytt(const std::function<Status(Table &)> &gjer) {
    // The change is made on a copy; the real table changes only when every check passes.
    Table ny = tabell_;
    Status status = gjer(ny);
    // This read is not passed through vist, so a clash yields one message rather than two.
    const Result<QList<int>> etter = BanerIHeat(ny, valtHeat_, oppsett_.AntalBanar);
    if (status.ok() && !etter.ok())
        status = Status::failure(QStringLiteral(
            "To utøvarar kan ikkje stå i same bane i eit heat. Flyttinga er ikkje gjort."));
    // A failed read gives an empty list and so a highest lane of 0.
    const int foer = hoegsteBane(BanerIHeat(tabell_, valtHeat_, oppsett_.AntalBanar).value);
    const int no = hoegsteBane(etter.value);
    // Lanes past the lane count are refused only when the move raises the highest lane. With 8
    // lanes, going from 8 to 9 is refused, while a heat already reaching lane 9 may still be
    // rearranged up to 9.
    if (status.ok() && no > oppsett_.AntalBanar && no > foer)
        status = Status::failure(
            QStringLiteral("Heatet har %1 baner: flyttinga ville sette en utøver i bane %2. "
                           "Flyttinga er ikke gjort.")
                .arg(oppsett_.AntalBanar)
                .arg(no));
    if (!status.ok()) {
        dialogs_.error(status.message);
        return false;
    }
    tabell_ = ny;
    LagreTilDisk();
    return true;
}

// An athlete with a time is taken out of the heat only when the user says so.
bool RunningEngine::taUtAvHeat(const QList<int> &baner) {
    const Result<QList<int>> plassar = banerIValtHeat();
    if (Forsoksrunde_Ferdig() || !plassar.ok())
        return false;
    QList<int> rader;
    QStringList medTid;
    for (int bane : baner) {
        // value() gives 0 for a lane past the list, so such a lane is skipped like an empty one.
        const int r = plassar.value.value(bane - 1);
        if (r == 0)
            continue;
        rader << r;
        if (!tabell_.cell(r, runde(1).tid).isEmpty())
            medTid << QStringLiteral("%1 %2 (%3)")
                          .arg(tabell_.cell(r, FieldColumn::Fornamn),
                               tabell_.cell(r, FieldColumn::Etternamn),
                               tabell_.cell(r, runde(1).tid));
    }
    // Declining the question leaves every athlete in the heat.
    if (!medTid.isEmpty() &&
        !dialogs_.confirm(QStringLiteral("%1 har tid i %2. Tida blir slettet når utøveren tas ut "
                                         "av heatet. Vil du ta utøveren ut?")
                              .arg(medTid.join(QStringLiteral(", ")), valtHeat_)))
        return false;
    TaUtAvHeat(tabell_, rader);
    // The heat is remembered as hand-made, so it stays in the list after its last athlete leaves.
    if (!tommeHeat_.contains(valtHeat_))
        tommeHeat_ << valtHeat_;
    LagreTilDisk();
    return true;
}

Result<Table> RunningEngine::heattabell() {
    return vist(FyllHeattabell(tabell_, 1, valtHeat_));
}

void RunningEngine::registrerHeat(const Table &heattabell) {
    if (!registrerHeatPaa())
        return;
    // aktiver follows because a complete first round in a direct final fills overall places.
    TaTilbakeHeattabell(tabell_, 1, heattabell);
    aktiver();
    LagreTilDisk();
}

Result<Table> RunningEngine::finaletabell() {
    // For the final the heat name is not used; the rows marked Q or q are read.
    return vist(FyllHeattabell(tabell_, 2, QString()));
}

void RunningEngine::registrerFinale(const Table &heattabell) {
    if (!registrerFinalePaa())
        return;
    TaTilbakeHeattabell(tabell_, 2, heattabell);
    aktiver();
    LagreTilDisk();
}

Table RunningEngine::aarsbestetabell() const {
    TOrdnode klassar;
    for (int r = 1; r < tabell_.rowCount(); ++r)
        klassar.insert(tabell_.cell(r, FieldColumn::Klasse));
    Table t(HeatKolonne::Count, 1);
    // Classes come in the word list's order, and rows are matched to a class ignoring case.
    for (const QString &klasse : klassar.words())
        for (int r = 1; r < tabell_.rowCount(); ++r)
            if (tabell_.cell(r, FieldColumn::Klasse).compare(klasse, Qt::CaseInsensitive) == 0) {
                QStringList rad = tabell_.row(r).mid(0, 6);
                // The lane stays empty and the season best goes in the time column, matching the
                // heat-table columns the card painter reads.
                rad << QString() << tabell_.cell(r, LopKolonne::Aarsbeste);
                t.insertRow(t.rowCount(), rad);
            }
    return t;
}

void RunningEngine::registrerAarsbeste(const Table &aarsbeste) {
    for (int i = 1; i < aarsbeste.rowCount(); ++i) {
        const int r = radMedStartnr(tabell_, aarsbeste.cell(i, HeatKolonne::Stnr));
        // Start numbers not found in the running table are skipped.
        if (r > 0)
            tabell_.setCell(r, LopKolonne::Aarsbeste, aarsbeste.cell(i, HeatKolonne::Tid));
    }
    aktiver();
    LagreTilDisk();
}

bool RunningEngine::Opprett_finaleheat() {
    if (!regelPaa())
        return false;
    ::Opprett_finaleheat(tabell_, oppsett_.Finaleuttak, oppsett_.AntalBanar, random_);
    LagreTilDisk();
    // The lanes of the new final are read back at once so a lane clash is reported; the result is
    // not kept.
    finalebaner();
    return true;
}

Result<QList<int>> RunningEngine::finalebaner() {
    return vist(BanerIFinalen(tabell_, oppsett_.AntalBanar));
}

void RunningEngine::Sorter_heatrekkefolge() {
    ::Sorter_heatrekkefolge(tabell_);
    LagreTilDisk();
}

void RunningEngine::Sorter_finalerekkefolge() {
    ::Sorter_finalerekkefolge(tabell_);
    LagreTilDisk();
}

Status RunningEngine::LagreTilDisk() {
    // Without a saver the state counts as saved.
    const Status status = lagrar_ ? lagrar_(tabell_, oppsett_) : Status::success();
    if (!status.ok())
        dialogs_.error(status.message);
    return status;
}

Result<QList<int>> RunningEngine::vist(Result<QList<int>> baner) {
    // Passes the result on unchanged after showing any failure.
    if (!baner.ok())
        dialogs_.error(baner.status.message);
    return baner;
}

Result<Table> RunningEngine::vist(Result<Table> tabell) {
    if (!tabell.ok())
        dialogs_.error(tabell.status.message);
    return tabell;
}
